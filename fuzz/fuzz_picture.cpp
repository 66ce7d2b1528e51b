// Picture data as the project reader decodes it: the input is what an IMAGE element's CDATA holds
// once Base64 is undone. It is read locked and unlocked, with and without a stored size, and the
// document is then saved and opened again.
//
// Every PNG chunk carries a CRC, and a picture with a wrong one is refused at that chunk; the
// custom mutator mends the CRCs after each change so the decoder sees the changed chunk itself.
#include "brochurescene.h"
#include "fuzzsupport.h"
#include "pixmapitem.h"
#include "pngdecoder.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QtEndian>

#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" size_t LLVMFuzzerMutate(uint8_t *p_Data, size_t p_Size, size_t p_MaxSize);

namespace {

const char PngSignature[] = "\x89PNG\r\n\x1a\n";
constexpr size_t PngSignatureSize = 8;

// Each IMAGE element as the writer makes them, plus the sizes a hand-edited file may hold.
const char *const Attributes[] = {
    R"(FILE="from_pixmap" X_POS="10" Y_POS="20" OPACITY="1" LOCKEDSCALE="1" VISIBLE="1")",
    R"(FILE="from_pixmap" WIDTH="41" HEIGHT="17" OPACITY="0.5" LOCKEDSCALE="0" VISIBLE="1")",
    R"(FILE="from_pixmap" WIDTH="300" HEIGHT="2" LOCKEDSCALE="1" VISIBLE="0")",
    R"(FILE="from_pixmap" WIDTH="1e9" HEIGHT="1e9" LOCKEDSCALE="0" VISIBLE="1")",
};

void mendPngChecksums(uint8_t *p_Data, size_t p_Size)
{
    if (p_Size < PngSignatureSize || std::memcmp(p_Data, PngSignature, PngSignatureSize) != 0)
        return;
    size_t at = PngSignatureSize;
    while (at + 12 <= p_Size) {
        const quint32 length = qFromBigEndian<quint32>(p_Data + at);
        if (length > p_Size - at - 12)
            return;
        const uLong crc = crc32(0, p_Data + at + 4, static_cast<uInt>(length + 4));
        qToBigEndian(static_cast<quint32>(crc), p_Data + at + 8 + length);
        at += 12 + length;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *p_Argc, char ***p_Argv)
{
    startFuzzApplication(p_Argc, p_Argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *p_Data, size_t p_Size)
{
    const QByteArray data
        = QByteArray::fromRawData(reinterpret_cast<const char *>(p_Data), static_cast<int>(p_Size));
    const QString base64 = QString::fromLatin1(data.toBase64());
    QString xml = QStringLiteral("<?xml version=\"1.0\"?>\n<BROCHURE>\n"
                                 "<PAPER NAME=\"A4\" WIDTH=\"2480\" HEIGHT=\"3508\"/>\n<INSIDE>\n");
    for (const char *attributes : Attributes)
        xml += QStringLiteral("<IMAGE %1><![CDATA[%2]]></IMAGE>\n")
                   .arg(QLatin1String(attributes), base64);
    xml += QStringLiteral("</INSIDE>\n</BROCHURE>\n");

    // The quick decoder gives Qt's own picture whenever it decodes one.
    const PngDecoding quick = decodePngQuickly(data);
    if (quick.m_Decoded && !quick.m_Image.isNull()) {
        const QImage qt = QImage::fromData(data, "PNG");
        fuzzCheck(quick.m_Image.format() == qt.format() && quick.m_Image == qt,
                  "the quick decoder gives Qt's picture");
    }

    BrochureScene scene;
    addDefaultPapers(scene);
    scene.loadFromXML(xml);
    fuzzCheck(scene.insideCount() == int(sizeof Attributes / sizeof *Attributes),
              "every picture is read");
    // The picture is kept as it came, whatever its decoder made of it, so nothing is lost by a
    // save.
    for (int i = 0; i < scene.insideCount(); ++i) {
        const auto *item = dynamic_cast<PixmapItem *>(scene.insideItem(i));
        fuzzCheck(item && item->sourcePng() == data, "the picture's bytes are kept");
    }
    showDocument(scene);
    checkSavedDocumentReopens(scene);
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t *p_Data, size_t p_Size, size_t p_MaxSize,
                                          unsigned int p_Seed)
{
    const size_t size = LLVMFuzzerMutate(p_Data, p_Size, p_MaxSize);
    // Now and then a wrong checksum stays, so the refusal of one is exercised too.
    if (p_Seed % 16 != 0)
        mendPngChecksums(p_Data, size);
    return size;
}
