// The project reader: the XML read through ahead of acting on it, every picture decoding side by
// side, then the document built in document order. The text's pictures are taken out by the
// PictureSectionExtractor as the text arrives; what stands in their place is a marker.
#include "projectreader.h"

#include "brochurescene.h"
#include "decodedpicture.h"
#include "documentitem.h"
#include "itemkind.h"
#include "itemreading.h"
#include "paper.h"
#include "picturebudget.h"
#include "picturesectionextractor.h"
#include "projectlimits.h"
#include "projectnumber.h"
#include "scenehistory.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFuture>
#include <QHash>
#include <QImageReader>
#include <QPixmap>
#include <QPointF>
#include <QRect>
#include <QTextDocument>
#include <QXmlStreamAttributes>
#include <QXmlStreamReader>
#include <QtConcurrent>

#include <algorithm>
#include <any>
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

// Qt::Orientation has no value for anything but 1 and 2; everything that is not portrait is shown
// as landscape anyway.
Qt::Orientation readOrientation(const QXmlStreamAttributes &p_Attributes)
{
    return p_Attributes.value(QLatin1String("ORIENTATION")).toInt() == Qt::Vertical
        ? Qt::Vertical
        : Qt::Horizontal;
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
    QFuture<DecodedPicture> m_Picture; // kinds that embed a picture only
    bool m_HasPicture = false;
    // Items only: what the kind's m_ReadChild made of the elements directly inside this one, read
    // as they came. Those elements are not kept themselves.
    std::any m_Collected;
};

// The element names the reader acts on: the document's own and every item kind's. Any other is
// passed over as it is read, and so are the elements a kind reads anywhere but directly in its
// own element.
bool isKept(const QString &p_Name)
{
    static const QLatin1String Names[]
        = { QLatin1String("BROCHURE"), QLatin1String("PAPER"), QLatin1String("INSIDE"),
            QLatin1String("OUTSIDE"),  QLatin1String("GUIDE"), QLatin1String("SWATCH") };
    return std::any_of(std::begin(Names), std::end(Names),
                       [&](QLatin1String p_Kept) { return p_Name == p_Kept; })
        || ItemKind::ofElement(p_Name);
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

// A swatch as the file describes it, when its colour and inks are understood.
bool readSwatch(const QXmlStreamAttributes &p_Attributes, CmykSwatch *p_Swatch)
{
    p_Swatch->m_Name = p_Attributes.value(QLatin1String("NAME")).toString();
    p_Swatch->m_Color = QColor(p_Attributes.value(QLatin1String("COLOR")).toString());
    bool ok = p_Swatch->m_Color.isValid() && p_Attributes.value(QLatin1String("COLOR")).size() == 7;
    const char *const inks[] = { "C", "M", "Y", "K" };
    for (size_t i = 0; i < 4 && ok; ++i) {
        const double ink = p_Attributes.value(QLatin1String(inks[i])).toDouble(&ok);
        ok = ok && ink >= 0 && ink <= 100;
        p_Swatch->m_Cmyk[i] = ok ? ink : 0;
    }
    return ok;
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
    // Only what will be acted on is kept, and guides and swatches only as many as the document
    // takes, so that the memory read() takes is bounded by the document it makes rather than by
    // the file's length (three million empty elements of an unknown name, 12 KB compressed, took
    // 5 GB).
    std::vector<Element> &elements = reading.m_Elements;
    QXmlStreamReader reader(markup);
    int depth = 0;
    // The elements the reader stands in: each one's index among those kept, -1 for one not kept.
    std::vector<int> open;
    // Guides kept, by the face named last (none yet, inside, outside) and direction.
    int face = 0;
    int guides[3][2] = {};
    int swatches = 0;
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
        // Copies: the reader reuses the storage its names point into.
        const QString name = reader.name().toString();
        const ItemKind *parentKind
            = parent >= 0 ? ItemKind::ofElement(elements.at(parent).m_Name) : nullptr;
        if (parentKind && parentKind->m_ReadChild
            && std::any_of(parentKind->m_ChildElements.begin(), parentKind->m_ChildElements.end(),
                           [&](QLatin1String p_Child) { return name == p_Child; })) {
            Element &item = elements.at(parent);
            parentKind->m_ReadChild(item.m_Collected, item.m_Attributes, reader.name(),
                                    reader.attributes());
            open.push_back(-1);
            continue;
        }
        if (!isKept(name)) {
            open.push_back(-1);
            continue;
        }
        const ItemKind *kind = ItemKind::ofElement(name);
        if (kind) {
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
        } else if (name == QLatin1String("SWATCH")) {
            CmykSwatch swatch;
            if (swatches == BrochureScene::MaxSwatches
                || !readSwatch(reader.attributes(), &swatch)) {
                open.push_back(-1);
                continue;
            }
            ++swatches;
        }
        Element element;
        element.m_Name = name;
        element.m_Attributes = reader.attributes();
        if (kind && kind->m_EmbedsPicture) {
            element.m_HasPicture = true;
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
        if (element.m_HasPicture && element.m_Picture.result().m_OutOfMemory)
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
        if (!element.m_HasPicture)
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

        // Only items are added; the paper and the faces belong to the document added to.
        const ItemKind *kind = ItemKind::ofElement(name);
        if ((adding && !kind) || (kind && room <= 0))
            continue;
        if (name == QLatin1String("BROCHURE")) {
            // A bleed that is no number or out of range is left unset, as in a file without one.
            bool ok = false;
            const double bleed = attributes.value(QLatin1String("BLEED")).toDouble(&ok);
            if (ok && bleed >= 0 && bleed <= BrochureScene::MaxBleedMm)
                p_Scene.m_BleedMm = bleed;
            // A fold, inset or margin that is not understood leaves the document with the
            // default, as a file without one has.
            const FoldGeometry::Kind fold
                = FoldGeometry::kindOfFileName(attributes.value(QLatin1String("FOLD")).toString());
            if (FoldGeometry::hasInset(fold)) {
                const double inset = attributes.value(QLatin1String("FOLD_INSET")).toDouble(&ok);
                p_Scene.m_Folds = FoldGeometry(fold,
                                               ok && inset >= 0 && inset <= FoldGeometry::MaxInset
                                                   ? static_cast<double>(static_cast<float>(inset))
                                                   : FoldGeometry::defaultInset(fold));
            } else if (fold != FoldGeometry::EqualThirds) {
                p_Scene.m_Folds = FoldGeometry(fold, 0);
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
        } else if (name == QLatin1String("SWATCH")) {
            // A swatch whose colour or inks are not understood is left out rather than guessed.
            CmykSwatch swatch;
            if (readSwatch(attributes, &swatch)
                && p_Scene.m_Palette.size() < BrochureScene::MaxSwatches)
                p_Scene.m_Palette.append(swatch);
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
        } else if (kind) {
            ItemReading item(p_Scene, attributes, pictures);
            item.m_Adding = adding;
            item.m_Picture = element.m_Picture;
            item.m_HasPicture = element.m_HasPicture;
            item.m_ProjectFolder = reading.m_ProjectFolder;
            item.m_OutsideFiles = &p_OutsideFiles;
            item.m_Collected = &element.m_Collected;
            DocumentItem *made = kind->m_Read(item);
            if (made)
                --room;
            if (made && adding)
                p_Added->append(made->graphicsItem());
        }
    }
}

QString ItemReading::text(QLatin1String p_Name) const
{
    return m_Attributes.value(p_Name).toString();
}

double ItemReading::number(QLatin1String p_Name) const
{
    return readNumber(m_Attributes, p_Name);
}

bool ItemReading::flag(QLatin1String p_Name) const
{
    return readFlag(m_Attributes, p_Name);
}

QColor ItemReading::color(QLatin1String p_Name) const
{
    return readColor(m_Attributes, p_Name);
}

QPointF ItemReading::position() const
{
    return readPosition(m_Attributes);
}

DecodedPicture ItemReading::picture() const
{
    return m_HasPicture ? m_Picture.result() : DecodedPicture();
}

QPixmap ItemReading::pictureFromFile(const QString &p_FileName) const
{
    if (m_Adding)
        return QPixmap();
    const QString path = pictureFilePath(p_FileName, m_ProjectFolder);
    const bool allowed
        = !m_OutsideFiles || m_OutsideFiles->value(QFileInfo(path).canonicalFilePath(), true);
    return ::pictureFromFile(allowed ? path : QString(), m_Budget);
}
