#pragma once
#include <QColor>
#include <QString>
#include <QVector>

class QTextCharFormat;
class QTextDocument;
class QXmlStreamAttributes;
class QXmlStreamWriter;

// The formatting of a text block beyond its one font and colour: each paragraph's alignment,
// spacing and list, and the runs of characters whose font or colour differ from the block's. A
// plain value, so that the undo history can compare two and the project file can hold one
// without depending on Qt's HTML, which changes between versions and has no bounds.
class TextFormatting
{
public:
    enum Alignment { AlignLeft, AlignCenter, AlignRight, AlignJustify };
    enum ListStyle {
        NoList,
        Disc,
        Circle,
        Square,
        Decimal,
        LowerAlpha,
        UpperAlpha,
        LowerRoman,
        UpperRoman
    };

    // Bounds of what a file may ask for; a value outside them reads as not set.
    static constexpr int MinLineHeight = 10; // percent
    static constexpr int MaxLineHeight = 1000;
    static constexpr double MaxSpaceAfter = 10000; // text units
    static constexpr int MaxListLevel = 9;
    static constexpr int MaxPixelSize = 4000;
    static constexpr int MaxFamilyLength = 200;
    static constexpr int MaxRuns = 100000;

    struct Paragraph
    {
        int m_Alignment = AlignLeft;
        int m_LineHeight = 100; // percent of the font's line height
        double m_SpaceAfter = 0; // in the text's unscaled units
        int m_List = NoList;
        int m_ListLevel = 1;

        bool isPlain() const { return *this == Paragraph(); }
        bool operator==(const Paragraph &p_Other) const;
        bool operator!=(const Paragraph &p_Other) const { return !(*this == p_Other); }
    };

    // Characters [m_Start, m_Start + m_Length) of the plain text; each property not set (empty,
    // 0, -1, an invalid colour) is the block's own.
    struct Run
    {
        int m_Start = 0;
        int m_Length = 0;
        QString m_Family;
        int m_PixelSize = 0;
        int m_Weight = -1;
        int m_Italic = -1;
        int m_Underline = -1;
        int m_StrikeOut = -1;
        QColor m_Color;

        bool isPlain() const;
        bool sameLook(const Run &p_Other) const;
        bool operator==(const Run &p_Other) const;
        bool operator!=(const Run &p_Other) const { return !(*this == p_Other); }
        QTextCharFormat charFormat() const;
        static Run of(const QTextCharFormat &p_Format);
    };

    // Paragraphs in the order of the text's; those past the last one listed are plain.
    QVector<Paragraph> m_Paragraphs;
    // In the order of the text, not overlapping, none plain.
    QVector<Run> m_Runs;

    static TextFormatting of(const QTextDocument *p_Document);
    // Replaces all formatting of p_Document by this, as one step of the document's own undo.
    void applyTo(QTextDocument *p_Document) const;
    bool isPlain() const { return m_Paragraphs.isEmpty() && m_Runs.isEmpty(); }
    // The paragraph p_Index, plain when none is listed.
    Paragraph paragraph(int p_Index) const;
    void setParagraph(int p_Index, const Paragraph &p_Paragraph);

    bool operator==(const TextFormatting &p_Other) const;
    bool operator!=(const TextFormatting &p_Other) const { return !(*this == p_Other); }

    // The elements inside TEXT; nothing when plain.
    void write(QXmlStreamWriter &p_Writer) const;
    // One TEXT_PARAGRAPH or TEXT_RUN element of a text of p_TextLength characters and
    // p_Paragraphs paragraphs. What lies outside the text or the bounds is passed over.
    void readParagraph(const QXmlStreamAttributes &p_Attributes, int p_Paragraphs);
    void readRun(const QXmlStreamAttributes &p_Attributes, int p_TextLength);

    static QString alignmentName(int p_Alignment);
    static QString listName(int p_List);
};
