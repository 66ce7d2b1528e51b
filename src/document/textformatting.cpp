/*
 * Converts the formatting of a QTextDocument to and from TextFormatting, a bounded plain value,
 * and that value to and from XML elements. of() walks each block and its fragments, keeping
 * paragraph formats and merging neighbouring fragments of one look into runs; applyTo() wipes the
 * document's character formats and rebuilds block formats, lists and runs inside one edit block.
 * write() puts out every listed paragraph element first, then every run element, leaving out
 * default properties. readParagraph() and readRun() take them back one element at a time, dropping
 * or clamping whatever lies outside the text or the bounds, so they must be called in the order
 * the elements were written.
 */
#include "textformatting.h"
#include "projectnumber.h"

#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QXmlStreamAttributes>
#include <QXmlStreamWriter>

#include <cmath>

namespace {

// Indexed by the Alignment value: alignmentName() and readParagraph() turn index and value into
// each other, so the order must match the enum.
const char *const AlignmentNames[] = { "left", "center", "right", "justify" };
// Indexed by the ListStyle value, from "none" for NoList at 0 to UpperRoman at 8.
const char *const ListNames[]
    = { "none",        "disc",        "circle",      "square",     "decimal",
        "lower-alpha", "upper-alpha", "lower-roman", "upper-roman" };

// NoList and any unknown value fall to a disc, so callers decide on NoList first, as applyTo()
// does.
QTextListFormat::Style listFormatStyle(int p_List)
{
    switch (p_List) {
    case TextFormatting::Circle:
        return QTextListFormat::ListCircle;
    case TextFormatting::Square:
        return QTextListFormat::ListSquare;
    case TextFormatting::Decimal:
        return QTextListFormat::ListDecimal;
    case TextFormatting::LowerAlpha:
        return QTextListFormat::ListLowerAlpha;
    case TextFormatting::UpperAlpha:
        return QTextListFormat::ListUpperAlpha;
    case TextFormatting::LowerRoman:
        return QTextListFormat::ListLowerRoman;
    case TextFormatting::UpperRoman:
        return QTextListFormat::ListUpperRoman;
    default:
        return QTextListFormat::ListDisc;
    }
}

// Any Qt style without a counterpart reads as Disc, so a paragraph inside a list never reads as
// NoList.
int listOf(QTextListFormat::Style p_Style)
{
    switch (p_Style) {
    case QTextListFormat::ListCircle:
        return TextFormatting::Circle;
    case QTextListFormat::ListSquare:
        return TextFormatting::Square;
    case QTextListFormat::ListDecimal:
        return TextFormatting::Decimal;
    case QTextListFormat::ListLowerAlpha:
        return TextFormatting::LowerAlpha;
    case QTextListFormat::ListUpperAlpha:
        return TextFormatting::UpperAlpha;
    case QTextListFormat::ListLowerRoman:
        return TextFormatting::LowerRoman;
    case QTextListFormat::ListUpperRoman:
        return TextFormatting::UpperRoman;
    default:
        return TextFormatting::Disc;
    }
}

// AlignLeft and any value out of range both give left alignment.
Qt::Alignment qtAlignment(int p_Alignment)
{
    switch (p_Alignment) {
    case TextFormatting::AlignCenter:
        return Qt::AlignHCenter;
    case TextFormatting::AlignRight:
        return Qt::AlignRight;
    case TextFormatting::AlignJustify:
        return Qt::AlignJustify;
    default:
        return Qt::AlignLeft;
    }
}

// The vertical bits are masked off first; justify is tested before centre and right, and
// AlignTrailing counts as right. Example: AlignRight | AlignVCenter keeps AlignRight and gives
// AlignRight, while AlignLeading or no horizontal bit gives AlignLeft.
int alignmentOf(Qt::Alignment p_Alignment)
{
    const Qt::Alignment horizontal = p_Alignment & Qt::AlignHorizontal_Mask;
    if (horizontal & Qt::AlignJustify)
        return TextFormatting::AlignJustify;
    if (horizontal & Qt::AlignHCenter)
        return TextFormatting::AlignCenter;
    if (horizontal & (Qt::AlignRight | Qt::AlignTrailing))
        return TextFormatting::AlignRight;
    return TextFormatting::AlignLeft;
}

// Any non-zero value is written as "1".
QString flagText(int p_Value)
{
    return QString::number(p_Value != 0 ? 1 : 0);
}

// An integer attribute within [p_Low, p_High]; p_Absent when missing or out of range.
int boundedInt(const QXmlStreamAttributes &p_Attributes, QLatin1String p_Name, int p_Low,
               int p_High, int p_Absent)
{
    bool ok = false;
    const int value = p_Attributes.value(p_Name).toInt(&ok);
    // Text that is no integer, such as "12.5", fails toInt() and gives p_Absent, just as a missing
    // attribute does.
    return ok && value >= p_Low && value <= p_High ? value : p_Absent;
}

// A flag attribute: -1 when missing, else 0 or 1 (any non-zero integer is set, as elsewhere).
int optionalFlag(const QXmlStreamAttributes &p_Attributes, QLatin1String p_Name)
{
    if (!p_Attributes.hasAttribute(p_Name))
        return -1;
    // A flag whose text is no integer, such as "yes", reads as 0: present but cleared, not
    // missing.
    return p_Attributes.value(p_Name).toInt() != 0 ? 1 : 0;
}

// Linear search over the table; a missing attribute gives an empty name, which matches no entry
// and so gives p_Absent.
int indexOfName(const QStringRef &p_Name, const char *const *p_Names, int p_Count, int p_Absent)
{
    for (int i = 0; i < p_Count; ++i)
        if (p_Name == QLatin1String(p_Names[i]))
            return i;
    return p_Absent;
}

} // namespace

// The level counts only inside a list, so a paragraph outside any list with a stray level still
// equals the default and stays plain.
bool TextFormatting::Paragraph::operator==(const Paragraph &p_Other) const
{
    return m_Alignment == p_Other.m_Alignment && m_LineHeight == p_Other.m_LineHeight
        && m_SpaceAfter == p_Other.m_SpaceAfter && m_List == p_Other.m_List
        && (m_List == NoList || m_ListLevel == p_Other.m_ListLevel);
}

// A plain run defers every property to the block; of() and readRun() never keep one.
bool TextFormatting::Run::isPlain() const
{
    return m_Family.isEmpty() && m_PixelSize == 0 && m_Weight < 0 && m_Italic < 0 && m_Underline < 0
        && m_StrikeOut < 0 && !m_Color.isValid();
}

// Compares the look only, not the position, so of() can join adjacent fragments that look alike.
bool TextFormatting::Run::sameLook(const Run &p_Other) const
{
    return m_Family == p_Other.m_Family && m_PixelSize == p_Other.m_PixelSize
        && m_Weight == p_Other.m_Weight && m_Italic == p_Other.m_Italic
        && m_Underline == p_Other.m_Underline && m_StrikeOut == p_Other.m_StrikeOut
        && m_Color == p_Other.m_Color;
}

bool TextFormatting::Run::operator==(const Run &p_Other) const
{
    return m_Start == p_Other.m_Start && m_Length == p_Other.m_Length && sameLook(p_Other);
}

// Only set properties enter the format, so mergeCharFormat() in applyTo() leaves every other
// property at the block's.
QTextCharFormat TextFormatting::Run::charFormat() const
{
    QTextCharFormat format;
    if (!m_Family.isEmpty())
        format.setFontFamily(m_Family);
    if (m_PixelSize > 0)
        format.setProperty(QTextFormat::FontPixelSize, m_PixelSize);
    if (m_Weight >= 0)
        format.setFontWeight(m_Weight);
    if (m_Italic >= 0)
        format.setFontItalic(m_Italic != 0);
    if (m_Underline >= 0)
        format.setFontUnderline(m_Underline != 0);
    if (m_StrikeOut >= 0)
        format.setFontStrikeOut(m_StrikeOut != 0);
    if (m_Color.isValid())
        format.setForeground(m_Color);
    return format;
}

// Each property is taken only when the format carries it, and is clamped to the bounds readRun()
// uses, so a run taken from a document reads back unchanged after a save.
TextFormatting::Run TextFormatting::Run::of(const QTextCharFormat &p_Format)
{
    Run run;
    if (p_Format.hasProperty(QTextFormat::FontFamily))
        run.m_Family = p_Format.fontFamily().left(MaxFamilyLength);
    if (p_Format.hasProperty(QTextFormat::FontPixelSize))
        run.m_PixelSize = qBound(0, p_Format.intProperty(QTextFormat::FontPixelSize), MaxPixelSize);
    if (p_Format.hasProperty(QTextFormat::FontWeight))
        run.m_Weight = qBound(0, p_Format.fontWeight(), 99);
    if (p_Format.hasProperty(QTextFormat::FontItalic))
        run.m_Italic = p_Format.fontItalic() ? 1 : 0;
    // An underline may be set through its style or through the flag property; either one counts as
    // set.
    if (p_Format.hasProperty(QTextFormat::TextUnderlineStyle)
        || p_Format.hasProperty(QTextFormat::FontUnderline))
        run.m_Underline = p_Format.fontUnderline() ? 1 : 0;
    if (p_Format.hasProperty(QTextFormat::FontStrikeOut))
        run.m_StrikeOut = p_Format.fontStrikeOut() ? 1 : 0;
    if (p_Format.hasProperty(QTextFormat::ForegroundBrush)
        && p_Format.foreground().style() != Qt::NoBrush) {
        // The file keeps colours without alpha, and so does the value compared for undo.
        run.m_Color = QColor(p_Format.foreground().color().rgb());
    }
    return run;
}

// index counts blocks; setParagraph() leaves out trailing plain paragraphs, so a document without
// formatting gives an empty value.
TextFormatting TextFormatting::of(const QTextDocument *p_Document)
{
    TextFormatting formatting;
    int index = 0;
    for (QTextBlock block = p_Document->begin(); block.isValid(); block = block.next(), ++index) {
        const QTextBlockFormat format = block.blockFormat();
        Paragraph paragraph;
        paragraph.m_Alignment = alignmentOf(format.alignment());
        // Only proportional line heights are kept; a fixed or minimum height reads as the default
        // 100 percent.
        if (format.lineHeightType() == QTextBlockFormat::ProportionalHeight)
            paragraph.m_LineHeight
                = qBound(MinLineHeight, qRound(format.lineHeight()), MaxLineHeight);
        paragraph.m_SpaceAfter = qBound(0.0, format.bottomMargin(), MaxSpaceAfter);
        if (const QTextList *list = block.textList()) {
            paragraph.m_List = listOf(list->format().style());
            paragraph.m_ListLevel = qBound(1, list->format().indent(), MaxListLevel);
        }
        formatting.setParagraph(index, paragraph);

        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            Run run = Run::of(fragment.charFormat());
            if (run.isPlain())
                continue;
            run.m_Start = fragment.position();
            run.m_Length = fragment.length();
            // Qt splits text at each format change, including changes in properties this value
            // ignores, so touching runs of one look are joined. Example: fragments [0,5) and
            // [5,8), both bold, become one run [0,8). Fragments of consecutive blocks have the
            // separator between them, so they do not touch and stay apart.
            if (!formatting.m_Runs.isEmpty()) {
                Run &last = formatting.m_Runs.last();
                if (last.m_Start + last.m_Length == run.m_Start && last.sameLook(run)) {
                    last.m_Length += run.m_Length;
                    continue;
                }
            }
            formatting.m_Runs.append(run);
        }
    }
    return formatting;
}

void TextFormatting::applyTo(QTextDocument *p_Document) const
{
    QTextCursor cursor(p_Document);
    // One edit block makes the whole replacement a single undo step of the document.
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    // With every character format cleared first, each run only needs merging on top, and
    // characters outside any run keep the block's look.
    cursor.setCharFormat(QTextCharFormat());

    QTextList *list = nullptr;
    Paragraph previous;
    int index = 0;
    for (QTextBlock block = p_Document->begin(); block.isValid(); block = block.next(), ++index) {
        const Paragraph paragraph = this->paragraph(index);
        // Each block leaves its old list first, so list membership is rebuilt from this value
        // alone.
        if (QTextList *old = block.textList())
            old->remove(block);
        QTextCursor at(block);
        // A fresh block format holding only the non-default properties replaces the old format
        // entirely.
        QTextBlockFormat format;
        if (paragraph.m_Alignment != AlignLeft)
            format.setAlignment(qtAlignment(paragraph.m_Alignment));
        if (paragraph.m_LineHeight != 100)
            format.setLineHeight(paragraph.m_LineHeight, QTextBlockFormat::ProportionalHeight);
        if (paragraph.m_SpaceAfter != 0)
            format.setBottomMargin(paragraph.m_SpaceAfter);
        at.setBlockFormat(format);
        // A paragraph outside any list ends the current list. Example: decimal, plain, decimal
        // makes two lists, each numbered from 1.
        if (paragraph.m_List == NoList) {
            list = nullptr;
        } else if (list && previous.m_List == paragraph.m_List
                   && previous.m_ListLevel == paragraph.m_ListLevel) {
            // Neighbouring paragraphs of one style are one list, numbered on.
            list->add(block);
        } else {
            QTextListFormat listFormat;
            listFormat.setStyle(listFormatStyle(paragraph.m_List));
            listFormat.setIndent(paragraph.m_ListLevel);
            // A new list starts on a change of style or level, or when no list runs yet.
            list = at.createList(listFormat);
        }
        previous = paragraph;
    }

    // characterCount() counts the closing paragraph separator, so end is one past the last
    // character of text; runs are clipped to it.
    const int end = p_Document->characterCount() - 1;
    for (const Run &run : m_Runs) {
        // A run that begins at or past the end of the text, or is empty, is skipped; one that
        // reaches past the end is shortened.
        if (run.m_Start < 0 || run.m_Length <= 0 || run.m_Start >= end)
            continue;
        cursor.setPosition(run.m_Start);
        cursor.setPosition(qMin(end, run.m_Start + run.m_Length), QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(run.charFormat());
    }
    cursor.endEditBlock();
}

TextFormatting::Paragraph TextFormatting::paragraph(int p_Index) const
{
    // An index outside the list gives a default, plain paragraph.
    return p_Index >= 0 && p_Index < m_Paragraphs.size() ? m_Paragraphs.at(p_Index) : Paragraph();
}

void TextFormatting::setParagraph(int p_Index, const Paragraph &p_Paragraph)
{
    // Negative indexes are ignored.
    if (p_Index < 0)
        return;
    if (p_Index < m_Paragraphs.size()) {
        m_Paragraphs[p_Index] = p_Paragraph;
    } else if (!p_Paragraph.isPlain()) {
        m_Paragraphs.resize(p_Index + 1);
        m_Paragraphs[p_Index] = p_Paragraph;
    }
    // Plain paragraphs at the end are not listed, so that one formatting has one description.
    while (!m_Paragraphs.isEmpty() && m_Paragraphs.last().isPlain())
        m_Paragraphs.removeLast();
}

// Compares element by element; paragraph equality ignores the list level outside lists.
bool TextFormatting::operator==(const TextFormatting &p_Other) const
{
    return m_Paragraphs == p_Other.m_Paragraphs && m_Runs == p_Other.m_Runs;
}

QString TextFormatting::alignmentName(int p_Alignment)
{
    // Values out of range are clamped to the nearest name, e.g. 7 gives "justify".
    return QLatin1String(AlignmentNames[qBound(0, p_Alignment, 3)]);
}

QString TextFormatting::listName(int p_List)
{
    // Clamped as well: -1 gives "none", 20 gives "upper-roman".
    return QLatin1String(ListNames[qBound(0, p_List, int(UpperRoman))]);
}

void TextFormatting::write(QXmlStreamWriter &p_Writer) const
{
    // Each listed paragraph is written, plain ones too, because its place in the sequence is what
    // says which paragraph it describes.
    for (const Paragraph &paragraph : m_Paragraphs) {
        p_Writer.writeStartElement(QStringLiteral("TEXT_PARAGRAPH"));
        if (paragraph.m_Alignment != AlignLeft)
            p_Writer.writeAttribute(QStringLiteral("ALIGN"), alignmentName(paragraph.m_Alignment));
        if (paragraph.m_LineHeight != 100)
            p_Writer.writeAttribute(QStringLiteral("LINE_HEIGHT"),
                                    QString::number(paragraph.m_LineHeight));
        if (paragraph.m_SpaceAfter != 0)
            p_Writer.writeAttribute(QStringLiteral("SPACE_AFTER"),
                                    projectNumber(paragraph.m_SpaceAfter));
        // LIST_LEVEL is written only together with LIST, matching equality, which ignores the
        // level outside lists.
        if (paragraph.m_List != NoList) {
            p_Writer.writeAttribute(QStringLiteral("LIST"), listName(paragraph.m_List));
            p_Writer.writeAttribute(QStringLiteral("LIST_LEVEL"),
                                    QString::number(paragraph.m_ListLevel));
        }
        p_Writer.writeEndElement();
    }
    for (const Run &run : m_Runs) {
        p_Writer.writeStartElement(QStringLiteral("TEXT_RUN"));
        p_Writer.writeAttribute(QStringLiteral("START"), QString::number(run.m_Start));
        p_Writer.writeAttribute(QStringLiteral("LENGTH"), QString::number(run.m_Length));
        if (!run.m_Family.isEmpty())
            p_Writer.writeAttribute(QStringLiteral("FAMILY"), run.m_Family);
        if (run.m_PixelSize > 0)
            p_Writer.writeAttribute(QStringLiteral("SIZE"), QString::number(run.m_PixelSize));
        if (run.m_Weight >= 0)
            p_Writer.writeAttribute(QStringLiteral("WEIGHT"), QString::number(run.m_Weight));
        if (run.m_Italic >= 0)
            p_Writer.writeAttribute(QStringLiteral("ITALIC"), flagText(run.m_Italic));
        if (run.m_Underline >= 0)
            p_Writer.writeAttribute(QStringLiteral("UNDERLINE"), flagText(run.m_Underline));
        if (run.m_StrikeOut >= 0)
            p_Writer.writeAttribute(QStringLiteral("STRIKEOUT"), flagText(run.m_StrikeOut));
        if (run.m_Color.isValid())
            p_Writer.writeAttribute(QStringLiteral("COLOR"), run.m_Color.name());
        p_Writer.writeEndElement();
    }
}

void TextFormatting::readParagraph(const QXmlStreamAttributes &p_Attributes, int p_Paragraphs)
{
    // Paragraphs are listed in order; one more than the text has describes nothing.
    int index = m_Paragraphs.size();
    // Once there are as many entries as the text has paragraphs, further elements are dropped.
    if (index >= p_Paragraphs)
        return;
    Paragraph paragraph;
    // A missing or unknown name falls to left alignment.
    paragraph.m_Alignment
        = indexOfName(p_Attributes.value(QLatin1String("ALIGN")), AlignmentNames, 4, AlignLeft);
    paragraph.m_LineHeight
        = boundedInt(p_Attributes, QLatin1String("LINE_HEIGHT"), MinLineHeight, MaxLineHeight, 100);
    bool ok = false;
    const double after = p_Attributes.value(QLatin1String("SPACE_AFTER")).toDouble(&ok);
    // Only a finite positive value within the bound is kept; zero, a negative value, NaN, "inf" or
    // too large a value stays 0.
    if (ok && std::isfinite(after) && after > 0 && after <= MaxSpaceAfter)
        paragraph.m_SpaceAfter = after;
    // "none" sits at index 0, which is NoList; a missing or unknown name gives NoList as well.
    paragraph.m_List = indexOfName(p_Attributes.value(QLatin1String("LIST")), ListNames,
                                   int(UpperRoman) + 1, NoList);
    paragraph.m_ListLevel
        = boundedInt(p_Attributes, QLatin1String("LIST_LEVEL"), 1, MaxListLevel, 1);
    // Listed even when plain: the next element describes the next paragraph.
    m_Paragraphs.append(paragraph);
}

void TextFormatting::readRun(const QXmlStreamAttributes &p_Attributes, int p_TextLength)
{
    bool startRead = false;
    bool lengthRead = false;
    const qint64 start = p_Attributes.value(QLatin1String("START")).toLongLong(&startRead);
    const qint64 length = p_Attributes.value(QLatin1String("LENGTH")).toLongLong(&lengthRead);
    // Runs lie inside the text, in order, and do not overlap: a text of n characters holds at
    // most n of them, whatever a file says.
    const qint64 previousEnd
        = m_Runs.isEmpty() ? 0 : qint64(m_Runs.last().m_Start) + m_Runs.last().m_Length;
    // Parsing to 64 bits keeps huge values from wrapping into int, and comparing length against
    // p_TextLength - start cannot overflow. start >= previousEnd keeps runs in order and apart.
    // Example: text of 10 characters after run [0,4): START 3 is dropped, START 4 with LENGTH 6 is
    // kept, LENGTH 7 is dropped.
    if (m_Runs.size() >= MaxRuns || !startRead || !lengthRead || length <= 0 || start < previousEnd
        || start > p_TextLength || length > p_TextLength - start)
        return;
    Run run;
    // Both values are bounded by p_TextLength, an int, so these casts keep them.
    run.m_Start = int(start);
    run.m_Length = int(length);
    run.m_Family = p_Attributes.value(QLatin1String("FAMILY")).toString().left(MaxFamilyLength);
    run.m_PixelSize = boundedInt(p_Attributes, QLatin1String("SIZE"), 1, MaxPixelSize, 0);
    run.m_Weight = boundedInt(p_Attributes, QLatin1String("WEIGHT"), 0, 99, -1);
    run.m_Italic = optionalFlag(p_Attributes, QLatin1String("ITALIC"));
    run.m_Underline = optionalFlag(p_Attributes, QLatin1String("UNDERLINE"));
    run.m_StrikeOut = optionalFlag(p_Attributes, QLatin1String("STRIKEOUT"));
    if (p_Attributes.hasAttribute(QLatin1String("COLOR"))) {
        QColor color;
        color.setNamedColor(p_Attributes.value(QLatin1String("COLOR")).toString());
        // rgb() drops the alpha, as Run::of() does, so read and taken colours compare equal.
        if (color.isValid())
            run.m_Color = QColor(color.rgb());
    }
    // A run with a position but no property is dropped and so does not move previousEnd for the
    // next run.
    if (!run.isPlain())
        m_Runs.append(run);
}
