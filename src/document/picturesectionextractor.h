#pragma once
#include "decodedpicture.h"
#include "picturebudget.h"

#include <QByteArray>
#include <QFuture>
#include <QVector>

#include <atomic>
#include <memory>

// Takes a project's UTF-8 text in pieces as it is made (a project file is inflated in steps) and
// takes the pictures out of it on the way. The XML reader copies every character of a CDATA
// section, twice over when it gives an element's text: for camera pictures that was most of an
// open. So each section that holds nothing but canonical Base64 becomes, as its letters arrive,
// the bytes they encode, and stands in the text as a marker; Base64 holds none of the characters
// that end a comment, a processing instruction or an element, so taking it out changes nothing
// else the XML reader sees. A section that right after an IMAGE start tag proves to be a PNG of a
// permitted size starts decoding at once, while the rest of the text is still being inflated.
// The whole text is never held at once; text() gives it back exactly as it was handed over.
class PictureSectionExtractor
{
public:
    PictureSectionExtractor() = default;
    PictureSectionExtractor(const PictureSectionExtractor &) = delete;
    PictureSectionExtractor &operator=(const PictureSectionExtractor &) = delete;
    ~PictureSectionExtractor();

    // What stands in the markup for section N: marker() + N + "@@".
    static const QByteArray &marker();

    // How long the whole text is said to be; only a hint, so that a picture's bytes get their room
    // at once instead of growing step by step.
    void expectSize(qint64 p_Size) { m_Expected = p_Size; }
    // The text ends at its first zero byte; what follows is ignored.
    void add(const char *p_Data, int p_Size);
    // No more text comes: a section still open is an unfinished one, kept as text.
    void end();

    // The text with each picture section taken out, a marker standing in its place.
    const QByteArray &markup() const { return m_Markup; }
    // The PNG bytes of each section taken out, by marker number; toBase64() gives the section's
    // text back exactly.
    const QVector<QByteArray> &sectionPngs() const { return m_SectionPngs; }
    // The whole text as it was handed over.
    QByteArray text() const;

    // The decodings started early, by section (empty where none was), each with a flag that, set
    // before it begins, spares decoding a picture no element took. Handed over once: from then on
    // whoever took them decides, and the extractor no longer sets the flags when it goes.
    void takeDecodings(QVector<QFuture<DecodedPicture>> *p_Decodings,
                       QVector<std::shared_ptr<std::atomic<bool>>> *p_Unwanted);

private:
    enum State { Markup, Section, OtherSection, Ended };

    void readMarkup();
    int readSection(const char *p_Data, int p_Size);
    void endSection();
    // The section read so far goes back into the markup as the text it was, followed by p_Extra.
    void keepSectionAsText(const QByteArray &p_Extra);

    QByteArray m_Markup;
    QVector<int> m_MarkerAt; // where each marker starts in m_Markup
    QVector<QByteArray> m_SectionPngs;
    QVector<QFuture<DecodedPicture>> m_Decodings;
    QVector<std::shared_ptr<std::atomic<bool>>> m_Unwanted;
    PictureBudget m_EarlyPixels;
    bool m_Handed = false;
    qint64 m_Expected = 0; // the whole text's length, as far as it is known
    qint64 m_Added = 0; // how much of it has been added
    State m_State = Markup;
    int m_Scan = 0; // where the search for the next opening or closing resumes in m_Markup

    // The section being read: its whole groups of four letters decoded, the letters of the group
    // begun, then perhaps padding, then perhaps the first brackets of its end.
    QByteArray m_Bytes;
    int m_BytesSize = 0;
    char m_Letters[4] = {};
    int m_Count = 0;
    quint32 m_Group = 0;
    int m_Padding = 0;
    int m_Brackets = 0;
    qint64 m_Length = 0;
    bool m_InImage = false;
};
