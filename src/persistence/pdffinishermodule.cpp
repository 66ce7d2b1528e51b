// qpdf's part of finishing a PDF, built as a module of its own: qpdf and the cryptography it
// brings (gnutls and its companions) take some 4 MB and a good part of the start-up when every
// process maps them, and only a PDF export needs them. pdffinisher.cpp loads this on first use.
#include "pdffinisher.h"
#include "pdfpresscolour.h"
#include "pdftounicode.h"

#include <QtGlobal>

#include <QBuffer>
#include <QColorSpace>
#include <QCoreApplication>
#include <QImage>
#include <QImageWriter>

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFMatrix.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

namespace {

QString tr(const char *p_Text)
{
    return QCoreApplication::translate("PdfFinisher", p_Text);
}

std::string utf8(const QString &p_Text)
{
    const QByteArray bytes = p_Text.toUtf8();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

QPDFObjectHandle rectangle(const QRectF &p_Rect)
{
    return QPDFObjectHandle::newFromRectangle(
        QPDFObjectHandle::Rectangle(p_Rect.left(), p_Rect.top(), p_Rect.right(), p_Rect.bottom()));
}

// The page cut down to its boxes, with the media box's corner at the origin as prepress tools
// expect: the content moves with it, and what was drawn stays in the inner q ... Q, so that marks
// added later start from a clean graphics state.
void setBoxes(QPDF &p_Pdf, QPDFPageObjectHelper &p_Page, const PdfFinisher::PageBoxes &p_Boxes)
{
    QPDFObjectHandle page = p_Page.getObjectHandle();
    const QPointF shift = p_Boxes.media.isNull() ? QPointF() : -p_Boxes.media.topLeft();
    std::string start = "q\n";
    if (!shift.isNull()) {
        start += QPDFMatrix(1, 0, 0, 1, shift.x(), shift.y()).unparse() + " cm\n";
    }
    p_Page.addPageContents(QPDFObjectHandle::newStream(&p_Pdf, start + "q\n"), true);
    p_Page.addPageContents(QPDFObjectHandle::newStream(&p_Pdf, "Q\n"), false);
    if (!p_Boxes.media.isNull()) {
        page.replaceKey("/MediaBox", rectangle(p_Boxes.media.translated(shift)));
        // A crop box Qt may have written would show a part of the old page.
        page.removeKey("/CropBox");
    }
    if (!p_Boxes.bleed.isNull())
        page.replaceKey("/BleedBox", rectangle(p_Boxes.bleed.translated(shift)));
    if (!p_Boxes.trim.isNull())
        page.replaceKey("/TrimBox", rectangle(p_Boxes.trim.translated(shift)));
}

void closeBoxes(QPDF &p_Pdf, QPDFPageObjectHelper &p_Page)
{
    p_Page.addPageContents(QPDFObjectHandle::newStream(&p_Pdf, "Q\n"), false);
}

void setInfo(QPDF &p_Pdf, const QString &p_Title, const QString &p_Producer)
{
    QPDFObjectHandle trailer = p_Pdf.getTrailer();
    QPDFObjectHandle info = trailer.getKey("/Info");
    if (!info.isDictionary()) {
        info = p_Pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
        trailer.replaceKey("/Info", info);
    }
    if (!p_Title.isNull())
        info.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(utf8(p_Title)));
    if (!p_Producer.isNull())
        info.replaceKey("/Producer", QPDFObjectHandle::newUnicodeString(utf8(p_Producer)));
    // Qt's XMP packet names Qt as the producer and the old title; readers that prefer it would
    // contradict the information dictionary.
    p_Pdf.getRoot().removeKey("/Metadata");
}

void addSrgbOutputIntent(QPDF &p_Pdf)
{
    const QByteArray icc = QColorSpace(QColorSpace::SRgb).iccProfile();
    QPDFObjectHandle profile = QPDFObjectHandle::newStream(
        &p_Pdf, std::string(icc.constData(), static_cast<size_t>(icc.size())));
    profile.getDict().replaceKey("/N", QPDFObjectHandle::newInteger(3));
    QPDFObjectHandle intent = QPDFObjectHandle::newDictionary();
    intent.replaceKey("/Type", QPDFObjectHandle::newName("/OutputIntent"));
    intent.replaceKey("/S", QPDFObjectHandle::newName("/GTS_PDFA1"));
    intent.replaceKey("/OutputConditionIdentifier",
                      QPDFObjectHandle::newUnicodeString("sRGB IEC61966-2.1"));
    intent.replaceKey("/Info", QPDFObjectHandle::newUnicodeString("sRGB IEC61966-2.1"));
    intent.replaceKey("/DestOutputProfile", profile);
    p_Pdf.getRoot().replaceKey("/OutputIntents",
                               QPDFObjectHandle::newArray(std::vector<QPDFObjectHandle> {
                                   p_Pdf.makeIndirectObject(intent) }));
}

// An 8-bit RGB picture as Qt writes it (Flate, no predictor) becomes a JPEG of that quality; any
// other picture (a mask, a grey or 1-bit one) is left as it is.
void toJpeg(QPDFObjectHandle &p_Image, int p_Quality)
{
    QPDFObjectHandle dict = p_Image.getDict();
    if (!dict.getKey("/ColorSpace").isNameAndEquals("/DeviceRGB")
        || !dict.getKey("/BitsPerComponent").isInteger()
        || dict.getKey("/BitsPerComponent").getIntValue() != 8 || !dict.getKey("/Width").isInteger()
        || !dict.getKey("/Height").isInteger()
        || dict.getKey("/Filter").isNameAndEquals("/DCTDecode"))
        return;
    const long long width = dict.getKey("/Width").getIntValue();
    const long long height = dict.getKey("/Height").getIntValue();
    if (width <= 0 || height <= 0 || width > 32767 || height > 32767)
        return;
    std::shared_ptr<Buffer> raw = p_Image.getStreamData(qpdf_dl_generalized);
    if (raw->getSize() < static_cast<size_t>(width * height * 3))
        return;
    const QImage rgb(raw->getBuffer(), static_cast<int>(width), static_cast<int>(height),
                     static_cast<int>(width * 3), QImage::Format_RGB888);
    QByteArray jpeg;
    QBuffer device(&jpeg);
    device.open(QIODevice::WriteOnly);
    QImageWriter writer(&device, "jpeg");
    writer.setQuality(p_Quality);
    if (!writer.write(rgb))
        return;
    p_Image.replaceStreamData(std::string(jpeg.constData(), static_cast<size_t>(jpeg.size())),
                              QPDFObjectHandle::newName("/DCTDecode"), QPDFObjectHandle::newNull());
}

long long integerKey(QPDFObjectHandle p_Dict, const char *p_Key)
{
    QPDFObjectHandle value = p_Dict.getKey(p_Key);
    return value.isInteger() ? value.getIntValue() : -1;
}

// Which pixels of a picture's mask show the picture: a soft mask's non-zero samples, a stencil
// mask's painting samples (0 unless its Decode array is [1 0]). Empty when the mask is not one
// Qt writes for a picture of that size.
std::vector<bool> shownPixels(QPDFObjectHandle p_Mask, long long p_Width, long long p_Height,
                              bool p_Soft)
{
    QPDFObjectHandle dict = p_Mask.getDict();
    if (integerKey(dict, "/Width") != p_Width || integerKey(dict, "/Height") != p_Height)
        return {};
    const std::shared_ptr<Buffer> data = p_Mask.getStreamData(qpdf_dl_generalized);
    const unsigned char *bytes = data->getBuffer();
    std::vector<bool> shown(static_cast<size_t>(p_Width * p_Height));
    if (p_Soft) {
        if (integerKey(dict, "/BitsPerComponent") != 8
            || data->getSize() < static_cast<size_t>(p_Width * p_Height))
            return {};
        for (size_t i = 0; i < shown.size(); ++i)
            shown[i] = bytes[i] != 0;
        return shown;
    }
    const long long stride = (p_Width + 7) / 8;
    if (data->getSize() < static_cast<size_t>(stride * p_Height))
        return {};
    QPDFObjectHandle decode = dict.getKey("/Decode");
    const bool paintsOne = decode.isArray() && decode.getArrayNItems() == 2
        && decode.getArrayItem(0).isInteger() && decode.getArrayItem(0).getIntValue() == 1;
    for (long long y = 0; y < p_Height; ++y) {
        for (long long x = 0; x < p_Width; ++x) {
            const bool one = (bytes[y * stride + x / 8] >> (7 - x % 8)) & 1;
            shown[static_cast<size_t>(y * p_Width + x)] = one == paintsOne;
        }
    }
    return shown;
}

// Under a picture's mask Qt leaves the colour of a fully transparent pixel black. A renderer that
// smooths the picture and its mask each on its own (poppler does, even at one pixel per pixel)
// then mixes that black into the edge: the dark fringe around a logo. Each hidden pixel takes the
// colour of the nearest shown one instead, so any mixing stays within the picture's own colours;
// what is shown does not change by a single value.
void spreadColourUnderMask(QPDFObjectHandle &p_Image)
{
    QPDFObjectHandle dict = p_Image.getDict();
    QPDFObjectHandle mask = dict.getKey("/SMask");
    const bool soft = mask.isStream();
    if (!soft)
        mask = dict.getKey("/Mask");
    if (!mask.isStream())
        return;
    const long long width = integerKey(dict, "/Width");
    const long long height = integerKey(dict, "/Height");
    const bool rgb = dict.getKey("/ColorSpace").isNameAndEquals("/DeviceRGB");
    const bool grey = dict.getKey("/ColorSpace").isNameAndEquals("/DeviceGray");
    if (width <= 0 || height <= 0 || width > 32767 || height > 32767
        || integerKey(dict, "/BitsPerComponent") != 8 || !(rgb || grey))
        return;
    const size_t channels = rgb ? 3 : 1;
    const size_t pixels = static_cast<size_t>(width * height);
    std::vector<bool> shown = shownPixels(mask, width, height, soft);
    if (shown.empty())
        return;
    const std::shared_ptr<Buffer> data = p_Image.getStreamData(qpdf_dl_generalized);
    if (data->getSize() < pixels * channels)
        return;
    std::string colours(reinterpret_cast<const char *>(data->getBuffer()), pixels * channels);

    // Breadth first from every shown pixel: each hidden one gets its colour from a neighbour that
    // already has one.
    std::vector<size_t> front;
    for (size_t i = 0; i < pixels; ++i) {
        if (shown[i])
            front.push_back(i);
    }
    if (front.empty() || front.size() == pixels)
        return;
    for (size_t next = 0; next < front.size(); ++next) {
        const size_t from = front[next];
        const long long x = static_cast<long long>(from) % width;
        const long long y = static_cast<long long>(from) / width;
        const long long neighbours[4][2]
            = { { x - 1, y }, { x + 1, y }, { x, y - 1 }, { x, y + 1 } };
        for (const auto &n : neighbours) {
            if (n[0] < 0 || n[1] < 0 || n[0] >= width || n[1] >= height)
                continue;
            const size_t to = static_cast<size_t>(n[1] * width + n[0]);
            if (shown[to])
                continue;
            shown[to] = true;
            colours.replace(to * channels, channels, colours, from * channels, channels);
            front.push_back(to);
        }
    }
    // Left unfiltered here; the writer deflates it.
    p_Image.replaceStreamData(colours, QPDFObjectHandle::newNull(), QPDFObjectHandle::newNull());
}

// What qpdf --check reads of a finished file: its structure and every page's content stream. Qt's
// PDF writer prints a number of 2^32 or more as bytes that are no number; such a page renders
// blank, so the export is a failure rather than a file that looks written. Empty when it reads
// without a warning, else the first warning.
QString damageOf(const Buffer &p_Pdf)
{
    struct Discard : QPDFObjectHandle::ParserCallbacks
    {
        void handleObject(QPDFObjectHandle) override { }
        void handleEOF() override { }
    };
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    pdf.processMemoryFile("the finished PDF", reinterpret_cast<const char *>(p_Pdf.getBuffer()),
                          p_Pdf.getSize());
    Discard discard;
    for (QPDFPageObjectHelper &page : QPDFPageDocumentHelper(pdf).getAllPages())
        page.parseContents(&discard);
    if (!pdf.anyWarnings())
        return QString();
    return QString::fromLocal8Bit(pdf.getWarnings().front().what());
}

} // namespace

// The one entry point the editor resolves by name when it first finishes a PDF.
extern "C" Q_DECL_EXPORT bool plexafoldFinishPdf(const PdfFinisher &p_Settings,
                                                 const QByteArray &p_Pdf, QByteArray *p_Result,
                                                 QString *p_Error)
{
    // qpdf reports failures by exceptions; none leaves this function.
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.processMemoryFile("Qt's PDF", p_Pdf.constData(), static_cast<size_t>(p_Pdf.size()));
        std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(pdf).getAllPages();
        const size_t boxed
            = std::min(pages.size(), static_cast<size_t>(p_Settings.pageBoxes().size()));
        for (size_t i = 0; i < boxed; ++i)
            setBoxes(pdf, pages[i], p_Settings.pageBoxes().at(static_cast<int>(i)));
        pdfpresscolour::addMarks(pdf, p_Settings.pageMarks());
        for (size_t i = 0; i < boxed; ++i)
            closeBoxes(pdf, pages[i]);
        for (QPDFPageObjectHelper &page : pages) {
            for (auto &image : page.getImages()) {
                spreadColourUnderMask(image.second);
                if (p_Settings.jpegQuality() > 0)
                    toJpeg(image.second, p_Settings.jpegQuality());
            }
        }
        setInfo(pdf, p_Settings.title(), p_Settings.producer());
        pdftounicode::mapEveryGlyph(pdf);
        if (p_Settings.pdfX())
            pdfpresscolour::makePdfX(pdf, p_Settings);
        else if (p_Settings.srgbOutputIntent())
            addSrgbOutputIntent(pdf);
        if (p_Settings.duplex() != PdfFinisher::Duplex::None) {
            QPDFObjectHandle preferences = pdf.getRoot().getKey("/ViewerPreferences");
            if (!preferences.isDictionary()) {
                preferences = QPDFObjectHandle::newDictionary();
                pdf.getRoot().replaceKey("/ViewerPreferences", preferences);
            }
            preferences.replaceKey(
                "/Duplex",
                QPDFObjectHandle::newName(p_Settings.duplex() == PdfFinisher::Duplex::FlipShortEdge
                                              ? "/DuplexFlipShortEdge"
                                              : "/DuplexFlipLongEdge"));
        }

        QPDFWriter writer(pdf);
        writer.setOutputMemory();
        // Streams Qt left uncompressed are deflated; pictures already in Flate or JPEG stay
        // exactly as they are.
        writer.setCompressStreams(true);
        writer.setDecodeLevel(qpdf_dl_none);
        writer.setDeterministicID(true);
        // PDF/X-4 is PDF 1.6, and its transparency and ICC tagging need it.
        if (p_Settings.pdfX())
            writer.setMinimumPDFVersion("1.6");
        writer.write();
        std::shared_ptr<Buffer> buffer = writer.getBufferSharedPointer();
        const QString damage = damageOf(*buffer);
        if (!damage.isEmpty()) {
            if (p_Error)
                *p_Error = tr("the PDF written is damaged: %1").arg(damage);
            return false;
        }
        *p_Result = QByteArray(reinterpret_cast<const char *>(buffer->getBuffer()),
                               static_cast<int>(buffer->getSize()));
        return true;
    } catch (const std::exception &p_Failure) {
        if (p_Error)
            *p_Error = tr("the PDF could not be completed: %1")
                           .arg(QString::fromLocal8Bit(p_Failure.what()));
        return false;
    }
}
