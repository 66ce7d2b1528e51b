// The project reader: the XML read through ahead of acting on it, every picture decoding side by
// side, then the document built in document order. The text's pictures are taken out by the
// PictureSectionExtractor as the text arrives; what stands in their place is a marker.
#include "projectreader.h"

#include "brochurescene.h"
#include "brochuretextitem.h"
#include "decodedpicture.h"
#include "paper.h"
#include "picturebudget.h"
#include "picturesectionextractor.h"
#include "pixmapitem.h"
#include "projectlimits.h"
#include "projectnumber.h"
#include "scenehistory.h"
#include "shapeitem.h"
#include "textformatting.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QFuture>
#include <QHash>
#include <QImageReader>
#include <QPixmap>
#include <QPointF>
#include <QRect>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QXmlStreamAttributes>
#include <QXmlStreamReader>
#include <QtConcurrent>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <new>
#include <utility>
#include <vector>

namespace {

// Every number is read in single precision, as the files have always been read.
double readNumber(const QXmlStreamAttributes &p_Attributes, QLatin1String p_Name)
{
    return static_cast<double>(p_Attributes.value(p_Name).toString().toFloat());
}

// A paper side of infinity (written as "inf", or a number beyond single precision), NaN, or a
// size beyond int's range is no size the sheet can have: it reads as 0, like a side that is no
// number. A sheet of infinite size made the view's scroll bars divide by zero as soon as the
// document was shown, and the fold guides are drawn at whole-number places.
double readPaperSide(const QXmlStreamAttributes &p_Attributes, QLatin1String p_Name)
{
    const double side = readNumber(p_Attributes, p_Name);
    return std::abs(side) <= std::numeric_limits<int>::max() ? side : 0;
}

// The same for a position: an item at an infinite place, on a sheet whose size is 0 (so that the
// scene takes its size from the items), made the view's scroll bars divide by zero too; and one
// beyond MaxItemPosition (which NaN is too) is no place on any sheet.
QPointF readPosition(const QXmlStreamAttributes &p_Attributes)
{
    const double x = readNumber(p_Attributes, QLatin1String("X_POS"));
    const double y = readNumber(p_Attributes, QLatin1String("Y_POS"));
    return QPointF(std::abs(x) <= MaxItemPosition ? x : 0, std::abs(y) <= MaxItemPosition ? y : 0);
}

// The part of a picture a crop shows: all four numbers must be there, and the rectangle is clipped
// to the picture, in whole pixels covering it. Anything else (a number missing or not finite, a
// rectangle of no area or outside the picture) shows the whole picture, as older files do.
QRect readCrop(const QXmlStreamAttributes &p_Attributes, const QSize &p_Picture)
{
    static const QLatin1String Names[]
        = { QLatin1String("CROP_X"), QLatin1String("CROP_Y"), QLatin1String("CROP_WIDTH"),
            QLatin1String("CROP_HEIGHT") };
    double values[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = p_Attributes.value(Names[i]).toDouble(&ok);
        if (!ok || !std::isfinite(values[i]))
            return QRect();
    }
    const double width = p_Picture.width();
    const double height = p_Picture.height();
    const double left = qBound(0.0, values[0], width);
    const double top = qBound(0.0, values[1], height);
    const double right = qBound(0.0, values[0] + values[2], width);
    const double bottom = qBound(0.0, values[1] + values[3], height);
    if (!(right > left && bottom > top))
        return QRect();
    const int x = static_cast<int>(std::floor(left));
    const int y = static_cast<int>(std::floor(top));
    return QRect(x, y, static_cast<int>(std::ceil(right)) - x,
                 static_cast<int>(std::ceil(bottom)) - y);
}

// Half a unit of the last of the six significant digits projectNumber() keeps of p_Value: how far
// the number read back may lie from the value that was written.
double writtenRounding(double p_Value)
{
    if (p_Value == 0 || !std::isfinite(p_Value))
        return 0;
    return std::pow(10.0, std::floor(std::log10(std::abs(p_Value))) - 5) / 2;
}

// The scale a text is read at, from the displayed size the file gives (WIDTH, HEIGHT) and its
// natural size. The file keeps only six digits of the displayed size, so WIDTH / natural width is
// a few millionths off the scale that was saved, and the next save then wrote another HEIGHT. A
// WIDTH within the rounding of the natural width is scale 1 exactly (also the unscaled width that
// older files store); otherwise the scale is the one with the fewest digits at which both sizes
// are written as the file has them (2 for a text shown at twice its size), so that saving again
// gives the same text.
double readTextScale(const QXmlStreamAttributes &p_Attributes, const QSizeF &p_Natural)
{
    const QString widthText = p_Attributes.value(QLatin1String("WIDTH")).toString();
    const QString heightText = p_Attributes.value(QLatin1String("HEIGHT")).toString();
    // In double precision: a float of the written width is itself up to a few tenths of the last
    // digit off.
    const double width = widthText.toDouble();
    const double natural = p_Natural.width();
    const double slack = std::numeric_limits<float>::epsilon() * natural;
    if (std::abs(width - natural) <= writtenRounding(natural) + slack)
        return 1;
    const double byWidth = width / natural;
    // The scales at which each side is written as it stands in the file; their overlap holds the
    // scale that was saved.
    double low = (width - writtenRounding(width)) / natural;
    double high = (width + writtenRounding(width)) / natural;
    bool heightRead = false;
    const double height = heightText.toDouble(&heightRead);
    const double naturalHeight = p_Natural.height();
    const bool withHeight = heightRead && height > 0 && std::isfinite(height) && naturalHeight > 0;
    if (withHeight) {
        low = std::max(low, (height - writtenRounding(height)) / naturalHeight);
        high = std::min(high, (height + writtenRounding(height)) / naturalHeight);
    }
    const auto writtenAsRead = [&](double p_Scale) {
        return projectNumber(natural * p_Scale) == widthText
            && (!withHeight || projectNumber(naturalHeight * p_Scale) == heightText);
    };
    if (!(low <= high))
        return byWidth;
    const double middle = (low + high) / 2;
    for (int digits = 1; digits <= 17; ++digits) {
        const double candidate = QString::number(middle, 'g', digits).toDouble();
        if (candidate >= low && candidate <= high && writtenAsRead(candidate))
            return candidate;
    }
    return byWidth;
}

bool readFlag(const QXmlStreamAttributes &p_Attributes, QLatin1String p_Name)
{
    return p_Attributes.value(p_Name).toInt() != 0;
}

QColor readColor(const QXmlStreamAttributes &p_Attributes, QLatin1String p_Name)
{
    QColor color;
    color.setNamedColor(p_Attributes.value(p_Name).toString());
    return color;
}

// A shape's fill or stroke: "none", a colour, or p_Otherwise for a value that is neither (no fill
// rather than an invented one; a black stroke, so that the shape still shows).
QColor readShapeColor(const QXmlStreamAttributes &p_Attributes, QLatin1String p_Name,
                      const QColor &p_Otherwise)
{
    const QString value = p_Attributes.value(p_Name).toString();
    if (value == QLatin1String("none"))
        return QColor(Qt::transparent);
    QColor color;
    color.setNamedColor(value);
    return color.isValid() ? color : p_Otherwise;
}

// Qt::Orientation has no value for anything but 1 and 2; everything that is not portrait is shown
// as landscape anyway.
Qt::Orientation readOrientation(const QXmlStreamAttributes &p_Attributes)
{
    return p_Attributes.value(QLatin1String("ORIENTATION")).toInt() == Qt::Vertical
        ? Qt::Vertical
        : Qt::Horizontal;
}

// A float truncated toward zero, kept inside int's range so the conversion is defined.
int truncated(double p_Value)
{
    if (std::isnan(p_Value))
        return 0;
    const double limit = std::numeric_limits<int>::max();
    return static_cast<int>(std::max(-limit, std::min(limit, p_Value)));
}

// Whether a picture that has pixels would show none at the size a file gives: such a picture is
// read at its own size, as one without a size is. Shown at no size it was written WIDTH="0", read
// back at its own size, and written otherwise on the next save.
bool noPixels(const QSize &p_Source, const QSize &p_Shown)
{
    return !p_Source.isEmpty() && p_Shown.isEmpty();
}

const QString &marker()
{
    static const QString Marker = QString::fromLatin1(PictureSectionExtractor::marker());
    return Marker;
}

// The section the element's text is made of, when it is a marker and nothing else; else -1.
int wholeSection(const QString &p_Text, const QVector<QByteArray> &p_Sections)
{
    if (!p_Text.startsWith(marker()) || !p_Text.endsWith(QLatin1String("@@")))
        return -1;
    bool ok = false;
    const int index
        = p_Text.midRef(marker().size(), p_Text.size() - marker().size() - 2).toInt(&ok);
    if (!ok || index < 0 || index >= p_Sections.size())
        return -1;
    return index;
}

// The element's text in Latin-1, with the sections taken out put back.
QByteArray elementLatin1(const QString &p_Text, const QVector<QByteArray> &p_Sections)
{
    if (p_Sections.isEmpty())
        return p_Text.toLatin1();
    QByteArray latin1;
    int from = 0;
    while (true) {
        const int at = p_Text.indexOf(marker(), from);
        const int end = at < 0 ? -1 : p_Text.indexOf(QLatin1String("@@"), at + marker().size());
        if (end < 0)
            break;
        bool ok = false;
        const int index
            = p_Text.midRef(at + marker().size(), end - at - marker().size()).toInt(&ok);
        if (!ok || index < 0 || index >= p_Sections.size()) {
            latin1 += p_Text.midRef(from, end + 2 - from).toLatin1();
        } else {
            latin1 += p_Text.midRef(from, at - from).toLatin1();
            latin1 += p_Sections.at(index).toBase64();
        }
        from = end + 2;
    }
    latin1 += p_Text.midRef(from).toLatin1();
    return latin1;
}

// The PNG bytes an IMAGE element's text stands for. The usual element is one section and nothing
// around it; anything else (spaces or line breaks in the Base64, several sections, text beside
// them) is left to Qt's decoder, which skips what is not in the alphabet.
QByteArray elementPng(const QString &p_Text, const QVector<QByteArray> &p_Sections)
{
    const int whole = wholeSection(p_Text, p_Sections);
    if (whole >= 0)
        return p_Sections.at(whole);
    return QByteArray::fromBase64(elementLatin1(p_Text, p_Sections));
}

// The head of an IMAGE element's picture: enough of its bytes for the PNG header.
QByteArray pictureHead(const QString &p_Text, const QVector<QByteArray> &p_Sections)
{
    const int whole = wholeSection(p_Text, p_Sections);
    if (whole >= 0)
        return p_Sections.at(whole).left(192);
    return QByteArray::fromBase64(elementLatin1(p_Text, p_Sections).left(256));
}

// p_Permitted false: the document's budget has no room for the picture's pixels, so only its bytes
// are kept.
DecodedPicture decodePicture(const QString &p_Text, const QVector<QByteArray> &p_Sections,
                             bool p_Permitted)
{
    try {
        const QByteArray png = elementPng(p_Text, p_Sections);
        if (!p_Permitted) {
            DecodedPicture picture;
            picture.m_Png = png;
            return picture;
        }
        return decodePng(png);
    } catch (const std::bad_alloc &) {
        DecodedPicture picture;
        picture.m_OutOfMemory = true;
        return picture;
    }
}

// The file a picture's FILE name stands for: a relative name means beside the project, and
// without a known project folder it means nothing. Empty when there is no such regular file (a
// device, a pipe or a folder could block the reader or never end).
QString pictureFilePath(const QString &p_FileName, const QString &p_ProjectFolder)
{
    if (p_FileName.isEmpty())
        return QString();
    QString path = p_FileName;
    if (QFileInfo(path).isRelative()) {
        if (p_ProjectFolder.isEmpty())
            return QString();
        path = QDir(p_ProjectFolder).filePath(path);
    }
    return QFileInfo(path).isFile() ? path : QString();
}

// Whether the file, its links followed, lies in the project's folder or below it. A project from
// someone else must not pull any picture of this machine into a document that is then saved or
// exported and sent back: only pictures that came with the project are loaded without asking.
bool insideProjectFolder(const QString &p_Path, const QString &p_ProjectFolder)
{
    if (p_ProjectFolder.isEmpty())
        return false;
    QString folder = QFileInfo(p_ProjectFolder).canonicalFilePath();
    const QString file = QFileInfo(p_Path).canonicalFilePath();
    if (folder.isEmpty() || file.isEmpty())
        return false;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
#ifdef Q_OS_WIN
    return file.startsWith(folder, Qt::CaseInsensitive);
#else
    return file.startsWith(folder);
#endif
}

QPixmap pictureFromFile(const QString &p_Path, PictureBudget &p_Budget)
{
    if (p_Path.isEmpty())
        return QPixmap();
    QImageReader reader(p_Path);
    return QPixmap::fromImage(readBoundedImage(reader, p_Budget));
}

// One start tag the reader acts on, read ahead of acting on any, so that every picture's decoding
// can start before the first item is made; items and signals still come in document order.
struct Element
{
    QString m_Name;
    QXmlStreamAttributes m_Attributes;
    QFuture<DecodedPicture> m_Picture; // IMAGE only
    // TEXT only: what its own TEXT_PARAGRAPH and TEXT_RUN elements say, read as they come, for a
    // text of VALUE's length. Those elements are not kept themselves.
    TextFormatting m_Formatting;
};

// The element names the reader acts on; any other is passed over as it is read, and so are the
// elements of a text's formatting anywhere but directly in a TEXT.
bool isKept(const QStringRef &p_Name)
{
    static const QLatin1String Names[]
        = { QLatin1String("BROCHURE"), QLatin1String("PAPER"), QLatin1String("INSIDE"),
            QLatin1String("OUTSIDE"),  QLatin1String("GUIDE"), QLatin1String("TEXT"),
            QLatin1String("IMAGE"),    QLatin1String("SHAPE") };
    return std::any_of(std::begin(Names), std::end(Names),
                       [&](QLatin1String p_Kept) { return p_Name == p_Kept; });
}

// Whether a guide position reads as one: a number within what any sheet can hold.
bool readGuidePosition(const QXmlStreamAttributes &p_Attributes, int p_Axis, double *p_At)
{
    bool ok = false;
    const QStringRef text
        = p_Attributes.value(p_Axis == 0 ? QLatin1String("X") : QLatin1String("Y"));
    *p_At = static_cast<double>(text.toString().toFloat(&ok));
    return ok && std::abs(*p_At) <= std::numeric_limits<int>::max();
}

// The most characters between two places where a line may break.
int longestUnbrokenRun(const QString &p_Text)
{
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, p_Text);
    int longest = 0;
    int previous = 0;
    for (int at = breaks.toNextBoundary(); at >= 0; at = breaks.toNextBoundary()) {
        longest = std::max(longest, at - previous);
        previous = at;
    }
    return std::max(longest, int(p_Text.size()) - previous);
}

// More than the height the text can take when laid out with this formatting in a frame of
// p_Frame (0 for none): each paragraph has at most a line per place to break plus as many as its
// letters fill at their widest, each line twice the largest letter size high at the paragraph's
// line height, and the spacing after it. Reckoned from the text alone, before Qt lays it out.
double laidOutHeightBound(const QString &p_Text, const QFont &p_Font,
                          const TextFormatting &p_Formatting, double p_Frame)
{
    double letter = 2 * QFontMetricsF(p_Font).lineSpacing();
    for (const TextFormatting::Run &run : p_Formatting.m_Runs)
        letter = std::max(letter, 2.0 * run.m_PixelSize);
    letter = std::max(letter, 1.0);
    double height = 0;
    int paragraph = 0;
    double lines = 1;
    int letters = 0;
    const auto endParagraph = [&] {
        const TextFormatting::Paragraph format = p_Formatting.paragraph(paragraph);
        if (p_Frame > 0)
            lines += letters * letter / p_Frame;
        height += lines * letter * std::max(1, format.m_LineHeight) / 100.0 + format.m_SpaceAfter;
        ++paragraph;
        lines = 1;
        letters = 0;
    };
    for (const QChar c : p_Text) {
        if (c == QLatin1Char('\n') || c == QChar::ParagraphSeparator) {
            endParagraph();
            continue;
        }
        ++letters;
        if (c == QChar::LineSeparator || (p_Frame > 0 && c.isSpace()))
            ++lines;
    }
    endParagraph();
    return height;
}

// A text's frame (FRAME_WIDTH) and the paragraph formats and character runs read from the
// elements inside it. A frame that is no number, not positive or wider than any sheet is no
// frame; the bounds of projectlimits.h may leave out the frame or the formatting.
void readBodyText(BrochureTextItem &p_Item, const Element &p_Text)
{
    const QString text = p_Item.toPlainText();
    double frame = readNumber(p_Text.m_Attributes, QLatin1String("FRAME_WIDTH"));
    if (!(frame > 0 && frame <= BrochureTextItem::MaxFrameWidth)
        || longestUnbrokenRun(text) > MaxUnbrokenRun)
        frame = 0;
    if (frame > 0)
        p_Item.setFrameWidth(frame);
    TextFormatting formatting = p_Text.m_Formatting;
    // Read for VALUE as it stands; the document may count the text otherwise (a "\r\n" is one
    // paragraph break), and what lies beyond its paragraphs or characters describes nothing.
    const int paragraphs = p_Item.document()->blockCount();
    if (formatting.m_Paragraphs.size() > paragraphs)
        formatting.m_Paragraphs.resize(paragraphs);
    const int length = text.size();
    while (!formatting.m_Runs.isEmpty()
           && qint64(formatting.m_Runs.last().m_Start) + formatting.m_Runs.last().m_Length > length)
        formatting.m_Runs.removeLast();
    if (formatting.isPlain()
        || laidOutHeightBound(text, p_Item.font(), formatting, frame) > MaxTextHeight)
        return;
    p_Item.setFormatting(formatting);
    // What the document keeps of it is what will be written; anything else (a run over nothing
    // but paragraph breaks, which the layout shows and the writer cannot say) is let go, so that
    // the text shown is the text saved, and a resave of what was read gives the same text.
    // Applying it to the text as it was read clears what is left over (the run's format stays on
    // the paragraph breaks when only what was kept is applied over it).
    // What is kept meets the bound too, as it will when read again.
    const TextFormatting kept = p_Item.formatting();
    if (kept != formatting) {
        p_Item.setPlainText(text);
        if (!kept.isPlain()
            && laidOutHeightBound(text, p_Item.font(), kept, frame) <= MaxTextHeight)
            p_Item.setFormatting(kept);
    }
}

} // namespace

struct ProjectReader::Reading
{
    std::unique_ptr<PictureSectionExtractor> m_Extractor
        = std::make_unique<PictureSectionExtractor>();
    QString m_ProjectFolder;
    OutsideFiles m_OutsideFiles;
    bool m_Read = false;
    bool m_ReadWhole = false;
    std::vector<Element> m_Elements;
    // What the embedded pictures left for the pictures named by file and for the shown sizes.
    PictureBudget m_Pictures;
};

ProjectReader::ProjectReader()
    : m_Reading(std::make_unique<Reading>())
{
}

ProjectReader::~ProjectReader() = default;

void ProjectReader::setProjectFolder(const QString &p_Folder)
{
    m_Reading->m_ProjectFolder = p_Folder;
}

void ProjectReader::setOutsideFiles(const OutsideFiles &p_Allow)
{
    m_Reading->m_OutsideFiles = p_Allow;
}

void ProjectReader::expectSize(qint64 p_Size)
{
    if (m_Reading->m_Extractor)
        m_Reading->m_Extractor->expectSize(p_Size);
}

void ProjectReader::addUtf8(const char *p_Data, int p_Size)
{
    if (m_Reading->m_Extractor && !m_Reading->m_Read)
        m_Reading->m_Extractor->add(p_Data, p_Size);
}

QByteArray ProjectReader::text() const
{
    if (!m_Reading->m_Extractor)
        return QByteArray();
    m_Reading->m_Extractor->end();
    return m_Reading->m_Extractor->text();
}

bool ProjectReader::read()
{
    Reading &reading = *m_Reading;
    if (reading.m_Read || !reading.m_Extractor)
        return reading.m_ReadWhole;
    reading.m_Read = true;
    PictureSectionExtractor &extractor = *reading.m_Extractor;
    extractor.end();
    QVector<QFuture<DecodedPicture>> started;
    QVector<std::shared_ptr<std::atomic<bool>>> unwanted;
    extractor.takeDecodings(&started, &unwanted);
    QString markup;
    QVector<QByteArray> sections;
    if (extractor.markup().count(PictureSectionExtractor::marker())
        != extractor.sectionPngs().size()) {
        // A text that holds the marker already is read as it is, none of its sections taken out.
        markup = QString::fromUtf8(extractor.text());
    } else {
        markup = QString::fromUtf8(extractor.markup());
        sections = extractor.sectionPngs();
    }
    // The reader meets the sections in the order they were numbered, so one it has passed is no
    // element's: its decoding, if it has not begun, is not done at all.
    int passed = 0;
    const auto passTo = [&](int p_Section) {
        for (; passed < p_Section && passed < unwanted.size(); ++passed) {
            if (unwanted.at(passed)) {
                unwanted.at(passed)->store(true);
                unwanted[passed].reset();
                started[passed] = QFuture<DecodedPicture>();
            }
        }
    };
    // Only what will be acted on is kept, and guides only as many as a face takes, so that the
    // memory read() takes is bounded by the document it makes rather than by the file's length
    // (three million empty elements of an unknown name, 12 KB compressed, took 5 GB).
    std::vector<Element> &elements = reading.m_Elements;
    QXmlStreamReader reader(markup);
    int depth = 0;
    // The elements the reader stands in: each one's index among those kept, -1 for one not kept.
    std::vector<int> open;
    // Guides kept, by the face named last (none yet, inside, outside) and direction.
    int face = 0;
    int guides[3][2] = {};
    int items = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement) {
            --depth;
            if (!open.empty())
                open.pop_back();
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (++depth > MaxProjectXmlDepth) {
            reader.raiseError(QStringLiteral("nested too deeply"));
            break;
        }
        const int parent = open.empty() ? -1 : open.back();
        const QStringRef name = reader.name();
        if (parent >= 0 && elements.at(parent).m_Name == QLatin1String("TEXT")
            && (name == QLatin1String("TEXT_PARAGRAPH") || name == QLatin1String("TEXT_RUN"))) {
            Element &text = elements.at(parent);
            const int length = text.m_Attributes.value(QLatin1String("VALUE")).size();
            if (name == QLatin1String("TEXT_RUN"))
                text.m_Formatting.readRun(reader.attributes(), length);
            else
                text.m_Formatting.readParagraph(reader.attributes(), length + 1);
            open.push_back(-1);
            continue;
        }
        if (!isKept(name)) {
            open.push_back(-1);
            continue;
        }
        if (name == QLatin1String("TEXT") || name == QLatin1String("IMAGE")
            || name == QLatin1String("SHAPE")) {
            if (items == MaxDocumentItems) {
                // Its picture's section, if any, is passed with the next picture read.
                reader.skipCurrentElement();
                --depth;
                continue;
            }
            ++items;
        }
        if (name == QLatin1String("INSIDE") || name == QLatin1String("OUTSIDE")) {
            face = name == QLatin1String("INSIDE") ? 1 : 2;
        } else if (name == QLatin1String("GUIDE")) {
            bool wanted = false;
            for (int axis = 0; axis < 2; ++axis) {
                double at = 0;
                if (readGuidePosition(reader.attributes(), axis, &at)
                    && guides[face][axis] < BrochureScene::MaxGuides) {
                    ++guides[face][axis];
                    wanted = true;
                }
            }
            if (!wanted) {
                open.push_back(-1);
                continue;
            }
        }
        Element element;
        // Copies: the reader reuses the storage its names point into.
        element.m_Name = name.toString();
        element.m_Attributes = reader.attributes();
        if (element.m_Name == QLatin1String("IMAGE")) {
            const QString text = reader.readElementText();
            const QSize declared = declaredPngSize(pictureHead(text, sections));
            const bool permitted = declared.isEmpty()
                || !withinPictureBound(declared.width(), declared.height())
                || reading.m_Pictures.take(declared.width(), declared.height());
            // A decoding started early decoded just these bytes, with the same bound.
            const int whole = wholeSection(text, sections);
            if (whole >= 0)
                passTo(whole);
            if (permitted && whole >= 0 && whole < unwanted.size() && unwanted.at(whole)) {
                element.m_Picture = started.at(whole);
                started[whole] = QFuture<DecodedPicture>();
                unwanted[whole].reset();
            } else {
                element.m_Picture = QtConcurrent::run(decodePicture, text, sections, permitted);
            }
            if (whole >= 0)
                passTo(whole + 1);
            --depth; // readElementText() went past the end tag
        } else {
            open.push_back(int(elements.size()));
        }
        elements.push_back(element);
    }
    passTo(unwanted.size());
    reading.m_ReadWhole = !reader.hasError();
    return reading.m_ReadWhole;
}

int ProjectReader::keptElements() const
{
    return int(m_Reading->m_Elements.size());
}

bool ProjectReader::picturesOutOfMemory() const
{
    for (const Element &element : m_Reading->m_Elements) {
        if (element.m_Name == QLatin1String("IMAGE") && element.m_Picture.result().m_OutOfMemory)
            return true;
    }
    return false;
}

void ProjectReader::apply(BrochureScene &p_Scene)
{
    read();
    Reading &reading = *m_Reading;
    // What the extractor still holds is not needed any more.
    reading.m_Extractor.reset();
    // Every picture file outside the project's folder is asked about once, before the document
    // changes: the question may run an event loop, which must not show a half-read document.
    QHash<QString, bool> outsideFiles; // by path: whether it may be read
    for (const Element &element : reading.m_Elements) {
        if (element.m_Name != QLatin1String("IMAGE"))
            continue;
        const QString path = pictureFilePath(
            element.m_Attributes.value(QLatin1String("FILE")).toString(), reading.m_ProjectFolder);
        // Named by where it really is: two names of one file are one question.
        const QString file = QFileInfo(path).canonicalFilePath();
        if (path.isEmpty() || outsideFiles.contains(file)
            || insideProjectFolder(path, reading.m_ProjectFolder))
            continue;
        // Only a picture without data of its own is read from its file. The name is looked at
        // first: the program's own files name no file that exists, so an open of one never waits
        // here for a decoding.
        if (!element.m_Picture.result().m_Png.isEmpty())
            continue;
        outsideFiles.insert(file, reading.m_OutsideFiles && reading.m_OutsideFiles(file));
    }
    // A document read in is where its history starts, not a row of steps.
    p_Scene.m_History->suspend();
    p_Scene.clearScene();
    readElements(p_Scene, outsideFiles, nullptr);
    p_Scene.switchSide(Inside);
    p_Scene.m_History->resume();
    p_Scene.m_History->reset();
    p_Scene.setModyfied(false);
    emit p_Scene.sceneLoaded();
}

QList<QGraphicsItem *> ProjectReader::addItems(BrochureScene &p_Scene)
{
    read();
    m_Reading->m_Extractor.reset();
    QList<QGraphicsItem *> added;
    readElements(p_Scene, QHash<QString, bool>(), &added);
    return added;
}

void ProjectReader::readElements(BrochureScene &p_Scene, const QHash<QString, bool> &p_OutsideFiles,
                                 QList<QGraphicsItem *> *p_Added)
{
    Reading &reading = *m_Reading;
    PictureBudget pictures = reading.m_Pictures;
    // Items added to a document (pasted) all land on the face shown, in the order they come; the
    // text's paper and faces are the document's own business and are passed over.
    const bool adding = p_Added != nullptr;
    // Pasted items join those already there within the bound.
    int room = MaxDocumentItems - (adding ? p_Scene.insideCount() + p_Scene.outsideCount() : 0);
    for (const Element &element : reading.m_Elements) {
        const QString &name = element.m_Name;
        const QXmlStreamAttributes &attributes = element.m_Attributes;

        const bool isItem = name == QLatin1String("TEXT") || name == QLatin1String("IMAGE")
            || name == QLatin1String("SHAPE");
        if ((adding && !isItem) || (isItem && room <= 0))
            continue;
        if (name == QLatin1String("BROCHURE")) {
            // A bleed that is no number or out of range is left unset, as in a file without one.
            bool ok = false;
            const double bleed = attributes.value(QLatin1String("BLEED")).toDouble(&ok);
            if (ok && bleed >= 0 && bleed <= BrochureScene::MaxBleedMm)
                p_Scene.m_BleedMm = bleed;
            // A fold, inset or margin that is not understood leaves the document with the
            // default, as a file without one has.
            if (attributes.value(QLatin1String("FOLD")) == QLatin1String("roll")) {
                const double inset = attributes.value(QLatin1String("FOLD_INSET")).toDouble(&ok);
                p_Scene.m_Folds = FoldGeometry(FoldGeometry::RollFold,
                                               ok && inset >= 0 && inset <= FoldGeometry::MaxInset
                                                   ? static_cast<double>(static_cast<float>(inset))
                                                   : FoldGeometry::DefaultRollInset);
            }
            const double margin = attributes.value(QLatin1String("SAFE_MARGIN")).toDouble(&ok);
            if (ok && margin >= 0 && margin <= BrochureScene::MaxSafeMargin)
                p_Scene.m_SafeMargin = static_cast<double>(static_cast<float>(margin));
        } else if (name == QLatin1String("PAPER")) {
            const QString paperName = attributes.value(QLatin1String("NAME")).toString();
            const double width = readPaperSide(attributes, QLatin1String("WIDTH"));
            const double height = readPaperSide(attributes, QLatin1String("HEIGHT"));
            bool matched = false;
            for (int i = 0; i < p_Scene.m_Papers.size(); ++i) {
                const Paper *paper = p_Scene.m_Papers.at(i);
                if (paper->m_Name == paperName && paper->m_Size.width() == width
                    && paper->m_Size.height() == height) {
                    p_Scene.selectPaperSize(i);
                    emit p_Scene.paperSelected(i);
                    matched = true;
                }
            }
            if (!matched) {
                p_Scene.addPaper(paperName, QSizeF(width, height));
                p_Scene.selectPaperSize(p_Scene.m_Papers.size() - 1);
                emit p_Scene.paperAdded();
            }
        } else if (name == QLatin1String("INSIDE")) {
            p_Scene.switchSide(Inside);
            p_Scene.m_InsideOrientation = readOrientation(attributes);
            p_Scene.m_InsideColor = readColor(attributes, QLatin1String("COLOR"));
        } else if (name == QLatin1String("OUTSIDE")) {
            p_Scene.switchSide(Outside);
            p_Scene.m_OutsideOrientation = readOrientation(attributes);
            p_Scene.m_OutsideColor = readColor(attributes, QLatin1String("COLOR"));
        } else if (name == QLatin1String("GUIDE")) {
            // Belongs to the face named last, as an item does. A position that is no number, or
            // beyond anything a sheet can hold, is no guide.
            for (int axis = 0; axis < 2; ++axis) {
                double at = 0;
                QList<qreal> &guides = p_Scene.m_Guides[p_Scene.m_Side][axis];
                if (readGuidePosition(attributes, axis, &at)
                    && guides.size() < BrochureScene::MaxGuides)
                    guides.append(at);
            }
        } else if (name == QLatin1String("TEXT")) {
            const QString value = attributes.value(QLatin1String("VALUE")).toString();
            BrochureTextItem *item = p_Scene.addText(value);
            // The text as it will be written, letter for letter: a line separator is written as
            // the paragraph break toPlainText() makes of it, so that the next reading made other
            // paragraphs of it and gave them other formats.
            const QString written = item->toPlainText();
            if (!value.isEmpty() && written != value)
                item->setPlainText(written);
            const double width = readNumber(attributes, QLatin1String("WIDTH"));
            item->setItemVisible(readFlag(attributes, QLatin1String("VISIBLE")));
            item->setItemName(attributes.value(QLatin1String("NAME")).toString());
            // fromString() leaves a default font as it is when the description is empty; asking
            // it only spares a warning per text.
            QFont font;
            const QString fontText = attributes.value(QLatin1String("FONT")).toString();
            if (!fontText.isEmpty())
                font.fromString(fontText);
            item->setFont(font);
            item->setPos(readPosition(attributes));
            item->setScaleLocked(readFlag(attributes, QLatin1String("LOCKEDSCALE")));
            item->setOpacity(readNumber(attributes, QLatin1String("OPACITY")));
            item->setDefaultTextColor(readColor(attributes, QLatin1String("COLOR")));
            // The frame and the formatting before the scale: they make the natural size.
            readBodyText(*item, element);
            // WIDTH is the displayed width and text always scales uniformly, so the scale follows
            // from it whatever the lock says. Without a usable WIDTH the text keeps its natural
            // size rather than a scale of 0.
            const QSizeF natural = item->boundingRect().size();
            if (width > 0 && std::isfinite(width) && natural.width() > 0) {
                const double scale = readTextScale(attributes, natural);
                item->resetTransform();
                if (scale >= 1 / MaxTextScale && scale <= MaxTextScale)
                    item->setScale(scale);
            }
            --room;
            if (adding)
                p_Added->append(item);
        } else if (name == QLatin1String("IMAGE")) {
            const QString file = attributes.value(QLatin1String("FILE")).toString();
            const double width = readNumber(attributes, QLatin1String("WIDTH"));
            const double height = readNumber(attributes, QLatin1String("HEIGHT"));
            const bool locked = readFlag(attributes, QLatin1String("LOCKEDSCALE"));
            DecodedPicture picture = element.m_Picture.result();
            PixmapItem *item = nullptr;
            if (!picture.m_Png.isEmpty()) {
                item = p_Scene.addImage(QPixmap::fromImage(std::move(picture.m_Image)));
                // Kept as read, so saving again writes exactly these bytes.
                item->setSourcePng(picture.m_Png);
            } else if (adding) {
                // Added items carry their pictures; one without would be an empty frame, and a
                // name of a file on this computer is not for pasted data to open.
                continue;
            } else {
                const QString path = pictureFilePath(file, reading.m_ProjectFolder);
                const bool allowed
                    = p_OutsideFiles.value(QFileInfo(path).canonicalFilePath(), true);
                item = p_Scene.addImage(pictureFromFile(allowed ? path : QString(), pictures));
            }
            item->setItemVisible(readFlag(attributes, QLatin1String("VISIBLE")));
            item->setItemName(attributes.value(QLatin1String("NAME")).toString());
            item->setPos(readPosition(attributes));
            item->setScaleLocked(locked);
            item->setOpacity(readNumber(attributes, QLatin1String("OPACITY")));
            // WIDTH and HEIGHT are the displayed size of the part shown, so the crop comes first.
            item->setCrop(readCrop(attributes, item->originalPixmap().size()));
            const QSize source = item->cropRect().size();
            // The part at its own size, sharing its pixels, until a scaling below says otherwise.
            if (item->isCropped())
                item->scaleToSize(source.width() + 1, source.height() + 1);
            // Shown at its own size the picture shares the original's pixels and costs nothing
            // more; every file the program writes says so for an unscaled picture.
            if (locked) {
                const double shownHeight
                    = source.width() > 0 ? (width - 1) * source.height() / source.width() : 0;
                const bool resized = truncated(width) - 1 != source.width();
                // A picture resized by its height may be a row off from the one its width gives;
                // the file's two sides then say which of the two it was, so that it reads back at
                // the size that was saved.
                const QSize saved(truncated(width) - 1, truncated(height) - 1);
                const bool byHeight
                    = PixmapItem::smoothScaledSize(source, PixmapItem::ToWidth, saved.width(), 0)
                        != saved
                    && PixmapItem::smoothScaledSize(source, PixmapItem::ToHeight, 0, saved.height())
                        == saved;
                const QSize shown = byHeight
                    ? PixmapItem::smoothScaledSize(source, PixmapItem::ToHeight, 0, saved.height())
                    : PixmapItem::smoothScaledSize(source, PixmapItem::ToWidth, saved.width(), 0);
                if (!noPixels(source, shown) && withinPictureBound(width - 1, shownHeight)
                    && (!resized || pictures.take(width - 1, shownHeight))) {
                    if (byHeight)
                        item->scaleToHeight(truncated(height));
                    else
                        item->scaleToWidth(truncated(width));
                }
            } else {
                const QSize saved(truncated(width) - 1, truncated(height) - 1);
                const bool resized = saved != source;
                const QSize shown = PixmapItem::smoothScaledSize(source, PixmapItem::ToSize,
                                                                 saved.width(), saved.height());
                if (!noPixels(source, shown) && withinPictureBound(width - 1, height - 1)
                    && (!resized || pictures.take(width - 1, height - 1)))
                    item->scaleToSize(truncated(width), truncated(height));
            }
            --room;
            if (adding)
                p_Added->append(item);
        } else if (name == QLatin1String("SHAPE")) {
            // A kind this version does not draw is passed over, as an unknown element is.
            const std::optional<ShapeItem::Kind> kind
                = ShapeItem::kindFromName(attributes.value(QLatin1String("KIND")).toString());
            if (!kind)
                continue;
            ShapeItem *item = p_Scene.addShape(*kind);
            item->setItemVisible(readFlag(attributes, QLatin1String("VISIBLE")));
            item->setItemName(attributes.value(QLatin1String("NAME")).toString());
            item->setPos(readPosition(attributes));
            item->setScaleLocked(readFlag(attributes, QLatin1String("LOCKEDSCALE")));
            item->setOpacity(readNumber(attributes, QLatin1String("OPACITY")));
            // The item keeps sizes, widths and radii within its bounds; one that is no number or
            // negative is 0.
            item->setSize(QSizeF(readNumber(attributes, QLatin1String("WIDTH")),
                                 readNumber(attributes, QLatin1String("HEIGHT"))));
            ShapeStyle style;
            style.m_Fill
                = readShapeColor(attributes, QLatin1String("FILL"), QColor(Qt::transparent));
            style.m_Stroke = readShapeColor(attributes, QLatin1String("STROKE"), QColor(Qt::black));
            style.m_StrokeWidth = readNumber(attributes, QLatin1String("STROKE_WIDTH"));
            style.m_Dash
                = ShapeStyle::dashFromName(attributes.value(QLatin1String("DASH")).toString());
            style.m_Radius = readNumber(attributes, QLatin1String("RADIUS"));
            style.m_Rising = readFlag(attributes, QLatin1String("RISING"));
            item->setStyle(style);
            --room;
            if (adding)
                p_Added->append(item);
        }
    }
}
