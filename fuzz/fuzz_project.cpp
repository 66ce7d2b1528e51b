// A project file as the editor opens it: the bytes are decompressed and checked, and only a text
// that passes is loaded into a document, which is then saved and opened again.
//
// Almost any change to compressed bytes breaks the zlib stream's checksum, so most inputs would
// stop at the first check. The custom mutator therefore mostly edits the XML inside and compresses
// it again, and now and then edits the raw bytes so the header and stream checks stay exercised.
#include "brochurescene.h"
#include "fuzzsupport.h"
#include "projectfile.h"
#include "projectreader.h"

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" size_t LLVMFuzzerMutate(uint8_t *p_Data, size_t p_Size, size_t p_MaxSize);

extern "C" int LLVMFuzzerInitialize(int *p_Argc, char ***p_Argv)
{
    startFuzzApplication(p_Argc, p_Argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *p_Data, size_t p_Size)
{
    const QByteArray bytes
        = QByteArray::fromRawData(reinterpret_cast<const char *>(p_Data), static_cast<int>(p_Size));
    QString xml;
    QString error;
    if (!projectText(bytes, &xml, &error) || !checkProjectText(xml, &error)) {
        fuzzCheck(!error.isEmpty(), "a refused file says why");
        return 0;
    }
    BrochureScene scene;
    addDefaultPapers(scene);
    scene.addText(QStringLiteral("replaced by the project"));
    scene.loadFromXML(xml);
    fuzzCheck(!scene.m_Modified, "a loaded document is not modified");

    // An opened file reaches the reader in pieces as it is inflated; cut anywhere, the pieces read
    // as the whole text does and give it back unchanged.
    const QByteArray utf8 = xml.toUtf8();
    const int pieceSize = 1 + (p_Size > 0 ? p_Data[p_Size - 1] % 61 : 0);
    ProjectReader reader;
    for (int at = 0; at < utf8.size(); at += pieceSize)
        reader.addUtf8(utf8.constData() + at, qMin(pieceSize, utf8.size() - at));
    reader.read();
    fuzzCheck(reader.text() == utf8, "pieces give the text back");
    BrochureScene inPieces;
    addDefaultPapers(inPieces);
    reader.apply(inPieces);
    fuzzCheck(inPieces.saveToXML() == scene.saveToXML(), "pieces read as the whole text");

    showDocument(scene);
    checkSavedDocumentReopens(scene);
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t *p_Data, size_t p_Size, size_t p_MaxSize,
                                          unsigned int p_Seed)
{
    if (p_Seed % 8 == 0)
        return LLVMFuzzerMutate(p_Data, p_Size, p_MaxSize);

    // qUncompress() allocates whatever the length header claims; the fuzzer's own inputs may claim
    // anything, and the mutator is no place to find that out.
    const QByteArray bytes
        = QByteArray::fromRawData(reinterpret_cast<const char *>(p_Data), static_cast<int>(p_Size));
    if (p_Size < 4 || qFromBigEndian<quint32>(bytes.constData()) > 4 * p_MaxSize)
        return LLVMFuzzerMutate(p_Data, p_Size, p_MaxSize);
    QByteArray text = qUncompress(bytes);
    const size_t size = static_cast<size_t>(text.size());
    if (text.isEmpty() || size > p_MaxSize)
        return LLVMFuzzerMutate(p_Data, p_Size, p_MaxSize);
    text.resize(static_cast<int>(p_MaxSize));
    text.resize(static_cast<int>(
        LLVMFuzzerMutate(reinterpret_cast<uint8_t *>(text.data()), size, p_MaxSize)));
    // Level 1: the fuzzer only needs a valid stream, and fast.
    const QByteArray packed = qCompress(text, 1);
    if (static_cast<size_t>(packed.size()) > p_MaxSize)
        return LLVMFuzzerMutate(p_Data, p_Size, p_MaxSize);
    std::memcpy(p_Data, packed.constData(), static_cast<size_t>(packed.size()));
    return static_cast<size_t>(packed.size());
}
