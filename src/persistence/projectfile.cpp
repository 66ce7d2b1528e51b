#include "projectfile.h"

#include "brochurescene.h"
#include "pixmapitem.h"
#include "pngwriter.h"
#include "projectdeflate.h"
#include "projectreader.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>
#include <QXmlStreamReader>
#include <QtEndian>

#include <isa-l/igzip_lib.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>

namespace {

// A picture added to a document is encoded by the banded PNG writer when it takes the image, with
// restart points that let every later open inflate it on every core. The encoding runs on the
// picture's low-priority worker, band after band: on every core it would take the threads that
// the window's own smooth rescale of the new picture waits for (bench_addphoto).
// Bytes a picture was read with are never encoded again, so files already saved keep theirs.
QByteArray bandedPng(const QImage &p_Image)
{
    if (!pngWriterTakes(p_Image))
        return QByteArray();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    return writePng(p_Image, buffer, nullptr, false) ? png : QByteArray();
}

// Every program that saves a project links this file.
[[maybe_unused]] const bool BandedPngSet = (PixmapItem::setPngEncoder(bandedPng), true);

QString tr(const char *p_Text)
{
    return QCoreApplication::translate("ProjectFile", p_Text);
}

void setError(QString *p_Error, const QString &p_Text)
{
    if (p_Error)
        *p_Error = p_Text;
}

QString mebibytes(qint64 p_Bytes)
{
    return QString::number(p_Bytes / (1024 * 1024));
}

// Where a project's compressed bytes come from: each call fills the buffer with the next block and
// says how much it filled, 0 at the end, or -1 when reading failed (the source's own error then).
using ByteSource = std::function<qint64(char *p_Buffer, qint64 p_Size)>;
// Where its text goes, piece by piece.
using TextSink = std::function<void(const char *p_Data, int p_Size)>;
// Told the text's length as the header gives it, once the header has passed its checks.
using LengthSink = std::function<void(quint32 p_Length)>;

// Inflated text is handed on in pieces of this size: small enough to stay in the cache while it
// is read again, large enough that handing them on costs nothing.
constexpr int TextPieceBytes = 256 * 1024;
constexpr qint64 ReadBlockBytes = 1024 * 1024;

// qUncompress() allocates what the length header claims and, when the stream turns out longer,
// keeps doubling its buffer up to 2 GiB. Inflating ourselves stops at the header's length, which
// the caller has bounded; and inflating in steps hands the text on as it is made, so neither the
// compressed bytes nor the whole text need to be held at once. ISA-L's inflate reads the zlib
// stream (header and Adler-32 checksum included) about three times as fast as zlib's: an open
// inflates its text while the pictures decode, so the inflate is what an open waits for.
// Whether the stream turns out corrupt within the next 4 MiB of text. ISA-L takes some damaged
// streams further than zlib did, past the text's length; a stream that is damaged is still called
// so rather than longer than it says.
bool corruptWithin(inflate_state &p_Stream, const std::function<bool()> &p_MoreInput,
                   char *p_Scratch)
{
    for (int step = 0; step < 4 * 1024 * 1024 / TextPieceBytes; ++step) {
        if (p_Stream.avail_in == 0 && !p_MoreInput())
            return false;
        const quint32 given = p_Stream.avail_in;
        p_Stream.next_out = reinterpret_cast<uint8_t *>(p_Scratch);
        p_Stream.avail_out = TextPieceBytes;
        if (isal_inflate(&p_Stream) != ISAL_DECOMP_OK)
            return true;
        if (p_Stream.block_state == ISAL_BLOCK_FINISH
            || (p_Stream.avail_out == TextPieceBytes && p_Stream.avail_in == given))
            return false;
    }
    return false;
}

bool inflateBounded(inflate_state &p_Stream, const std::function<bool()> &p_MoreInput,
                    quint32 p_Expected, const TextSink &p_Sink, QString *p_Error)
{
    // One byte beyond the header's length is room enough to notice a stream that lies about it.
    const qint64 limit = qint64(p_Expected) + 1;
    std::unique_ptr<char[]> piece(new char[TextPieceBytes]);
    qint64 produced = 0;
    QString failure;
    bool readFailed = false;
    while (failure.isEmpty()) {
        if (produced == limit) {
            failure = corruptWithin(p_Stream, p_MoreInput, piece.get())
                ? tr("the compressed data is corrupt")
                : tr("the data is longer than its length header says");
            break;
        }
        if (p_Stream.avail_in == 0 && !p_MoreInput()) {
            readFailed = true;
            break;
        }
        const quint32 given = p_Stream.avail_in;
        p_Stream.next_out = reinterpret_cast<uint8_t *>(piece.get());
        p_Stream.avail_out = static_cast<quint32>(qMin(qint64(TextPieceBytes), limit - produced));
        const int result = isal_inflate(&p_Stream);
        const int made
            = static_cast<int>(reinterpret_cast<char *>(p_Stream.next_out) - piece.get());
        produced += made;
        if (made > 0)
            p_Sink(piece.get(), made);
        // The inflate keeps what it cannot use yet, so a call that takes nothing and makes
        // nothing had nothing left to work with.
        if (result != ISAL_DECOMP_OK)
            failure = tr("the compressed data is corrupt");
        else if (p_Stream.block_state == ISAL_BLOCK_FINISH)
            break;
        else if (made == 0 && p_Stream.avail_in == given)
            failure = given == 0 ? tr("the compressed data is cut short")
                                 : tr("the compressed data is corrupt");
    }

    if (failure.isEmpty() && produced > p_Expected)
        failure = tr("the data is longer than its length header says");
    if (readFailed)
        return false; // the caller knows why
    if (!failure.isEmpty()) {
        setError(p_Error, failure);
        return false;
    }
    return true;
}

// The UTF-8 text of a project's bytes, p_Size of them in all, handed to p_Sink in pieces (up to
// and including a zero byte, where the text ends; the sink stops there).
bool projectPieces(qint64 p_Size, const ByteSource &p_Read, const TextSink &p_Sink,
                   QString *p_Error, const LengthSink &p_Length = LengthSink())
{
    if (p_Size < 4) {
        setError(p_Error, tr("the file is too short to be a project"));
        return false;
    }
    QByteArray block(static_cast<int>(qMin(p_Size, ReadBlockBytes)), Qt::Uninitialized);
    qint64 total = 0;
    int filled = 0;
    const auto readBlock = [&] {
        filled = 0;
        while (filled < block.size() && total < p_Size) {
            const qint64 got = p_Read(block.data() + filled,
                                      qMin(qint64(block.size() - filled), p_Size - total));
            if (got <= 0)
                return false;
            filled += static_cast<int>(got);
            total += got;
        }
        return true;
    };
    if (!readBlock())
        return false;
    const quint32 expected = qFromBigEndian<quint32>(block.constData());
    // A zlib stream starts with deflate as its method and a header that is a multiple of 31: an
    // image, a plain XML file or any other file opened by mistake is told apart by its first bytes
    // instead of by a length header that makes no sense.
    if (p_Size > 4) {
        const auto method = static_cast<quint8>(block.at(4));
        const bool zlib = p_Size >= 6 && (method & 0x0f) == 8 && (method >> 4) <= 7
            && (method * 256 + static_cast<quint8>(block.at(5))) % 31 == 0;
        if (!zlib) {
            setError(p_Error,
                     tr("it is not a project file: its data is not compressed as a "
                        "project's is"));
            return false;
        }
    }
    if (expected > MaxProjectTextBytes) {
        setError(p_Error,
                 tr("the file claims %1 MiB of project text, more than the %2 MiB a project may "
                    "hold")
                     .arg(mebibytes(expected), mebibytes(MaxProjectTextBytes)));
        return false;
    }
    if (p_Length)
        p_Length(expected);
    if (p_Size == 4) {
        // qCompress() of nothing is the four zero bytes alone.
        if (expected != 0) {
            setError(p_Error, tr("the compressed data is cut short"));
            return false;
        }
        return true;
    }
    // The state holds the window and the tables: far too large for the stack.
    const auto state = std::make_unique<inflate_state>();
    inflate_state &stream = *state;
    isal_inflate_init(&stream);
    stream.crc_flag = ISAL_ZLIB;
    stream.next_in = reinterpret_cast<uint8_t *>(block.data() + 4);
    stream.avail_in = static_cast<quint32>(filled - 4);
    bool readFailed = false;
    const auto moreInput = [&] {
        if (total == p_Size)
            return true; // nothing more: inflate says the stream is cut short
        if (!readBlock()) {
            readFailed = true;
            return false;
        }
        stream.next_in = reinterpret_cast<uint8_t *>(block.data());
        stream.avail_in = static_cast<quint32>(filled);
        return true;
    };
    if (!inflateBounded(stream, moreInput, expected, p_Sink, p_Error)) {
        if (readFailed)
            setError(p_Error, tr("the file could not be read"));
        return false;
    }
    return true;
}

// The project bytes of a byte array, read block by block.
ByteSource arraySource(const QByteArray &p_Bytes)
{
    auto at = std::make_shared<qint64>(0);
    return [&p_Bytes, at](char *p_Buffer, qint64 p_Size) {
        const qint64 size = qMin(p_Size, p_Bytes.size() - *at);
        std::memcpy(p_Buffer, p_Bytes.constData() + *at, size_t(size));
        *at += size;
        return size;
    };
}

// A sink that collects the text up to its first zero byte.
TextSink collectText(QByteArray *p_Utf8)
{
    p_Utf8->clear();
    auto ended = std::make_shared<bool>(false);
    return [p_Utf8, ended](const char *p_Data, int p_Size) {
        if (*ended)
            return;
        const int size = static_cast<int>(qstrnlen(p_Data, uint(p_Size)));
        p_Utf8->append(p_Data, size);
        *ended = size < p_Size;
    };
}

// Room for the whole collected text at once, once the header's length has passed its checks:
// memory that no data reaches is only reserved, never touched, while growing copied the text.
LengthSink makeRoom(QByteArray *p_Utf8)
{
    return [p_Utf8](quint32 p_Length) { p_Utf8->reserve(static_cast<int>(p_Length)); };
}

} // namespace

QByteArray projectBytes(const QString &p_Xml)
{
    return deflateProjectText(p_Xml.toUtf8());
}

namespace {

// The UTF-8 text of file bytes, up to its first zero byte.
bool projectUtf8(const QByteArray &p_Bytes, QByteArray *p_Utf8, QString *p_Error)
{
    QByteArray utf8;
    if (!projectPieces(p_Bytes.size(), arraySource(p_Bytes), collectText(&utf8), p_Error,
                       makeRoom(&utf8)))
        return false;
    *p_Utf8 = utf8;
    return true;
}

} // namespace

bool projectText(const QByteArray &p_Bytes, QString *p_Xml, QString *p_Error)
{
    QByteArray utf8;
    if (!projectUtf8(p_Bytes, &utf8, p_Error))
        return false;
    *p_Xml = QString::fromUtf8(utf8);
    return true;
}

bool checkProjectText(const QString &p_Xml, QString *p_Error)
{
    if (p_Xml.isEmpty()) {
        setError(p_Error, tr("the project holds no text"));
        return false;
    }
    QXmlStreamReader reader(p_Xml);
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth > MaxProjectXmlDepth) {
                setError(p_Error,
                         tr("the project's XML is nested more than %1 levels deep")
                             .arg(MaxProjectXmlDepth));
                return false;
            }
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    if (reader.hasError()) {
        setError(p_Error,
                 tr("the project is not well-formed XML (line %1, column %2: %3)")
                     .arg(reader.lineNumber())
                     .arg(reader.columnNumber())
                     .arg(reader.errorString()));
        return false;
    }
    return true;
}

namespace {

// Opens a project file for reading, refusing what cannot be one; p_Size is then its size.
bool openProjectFile(QFile &p_File, qint64 *p_Size, QString *p_Error)
{
    const QFileInfo info(p_File.fileName());
    if (!info.exists()) {
        setError(p_Error, tr("the file does not exist"));
        return false;
    }
    // A device or a pipe could block the reader or never end; only plain files are projects.
    if (info.isDir()) {
        setError(p_Error, tr("it is a folder, not a project file"));
        return false;
    }
    if (!info.isFile()) {
        setError(p_Error, tr("it is not a regular file"));
        return false;
    }
    if (!p_File.open(QIODevice::ReadOnly)) {
        setError(p_Error, p_File.errorString());
        return false;
    }
    // Compressed data is never much larger than what it holds, so a larger file cannot be valid.
    *p_Size = p_File.size();
    if (*p_Size > MaxProjectTextBytes + MaxProjectTextBytes / 64 + 1024) {
        setError(p_Error, tr("the file is larger than any project can be"));
        return false;
    }
    return true;
}

// The text of a project file, not yet checked as XML, handed to p_Sink as it is inflated: the
// compressed bytes are read a block at a time and never held whole.
bool readProjectFilePieces(const QString &p_Path, const TextSink &p_Sink, QString *p_Error,
                           const LengthSink &p_Length = LengthSink())
{
    QFile file(p_Path);
    qint64 size = 0;
    if (!openProjectFile(file, &size, p_Error))
        return false;
    const ByteSource read
        = [&file](char *p_Buffer, qint64 p_Size) { return file.read(p_Buffer, p_Size); };
    QString error;
    if (projectPieces(size, read, p_Sink, &error, p_Length))
        return true;
    // A failed read tells its own reason.
    setError(p_Error, file.error() != QFileDevice::NoError ? file.errorString() : error);
    return false;
}

// The UTF-8 text of a project file, not yet checked as XML.
bool readProjectFileUtf8(const QString &p_Path, QByteArray *p_Utf8, QString *p_Error)
{
    QByteArray utf8;
    if (!readProjectFilePieces(p_Path, collectText(&utf8), p_Error, makeRoom(&utf8)))
        return false;
    *p_Utf8 = utf8;
    return true;
}

} // namespace

bool readProjectFile(const QString &p_Path, QString *p_Xml, QString *p_Error)
{
    QByteArray utf8;
    if (!readProjectFileUtf8(p_Path, &utf8, p_Error))
        return false;
    const QString xml = QString::fromUtf8(utf8);
    if (!checkProjectText(xml, p_Error))
        return false;
    *p_Xml = xml;
    return true;
}

namespace {

bool refuseOversizedText(qint64 p_Size, QString *p_Error)
{
    if (p_Size <= MaxProjectTextBytes)
        return false;
    setError(p_Error,
             tr("the project is larger than the %1 MiB a project file may hold")
                 .arg(mebibytes(MaxProjectTextBytes)));
    return true;
}

bool writeFileBytes(const QString &p_Path, const QByteArray &p_Bytes, QString *p_Error)
{
    QSaveFile file(p_Path);
    if (!file.open(QIODevice::WriteOnly)) {
        setError(p_Error, file.errorString());
        return false;
    }
    // A write that runs out of room (a full disk, a file size limit) first returns a short count
    // without an error; only the next write fails with the system's reason. And commit() closes
    // the file before it reports a failed flush, which clears the reason, so the buffer is flushed
    // here first. Either way the user hears the cause instead of "Unknown error".
    qint64 written = 0;
    while (written < p_Bytes.size()) {
        const qint64 chunk = file.write(p_Bytes.constData() + written, p_Bytes.size() - written);
        if (chunk <= 0)
            break;
        written += chunk;
    }
    if (written != p_Bytes.size() || !file.flush() || !file.commit()) {
        const QString reason = file.errorString();
        setError(p_Error,
                 file.error() != QFileDevice::NoError && !reason.isEmpty()
                     ? reason
                     : tr("the file could not be written completely"));
        file.cancelWriting();
        return false;
    }
    return true;
}

// The text as BrochureScene::saveToXmlParts() gives it: markup, then a picture's bytes to be
// written in Base64, and so on.
bool writeParts(const QString &p_Path, const QList<QByteArray> &p_Parts, QString *p_Error)
{
    qint64 textSize = 0;
    for (int i = 0; i < p_Parts.size(); ++i)
        textSize += i % 2 == 0 ? p_Parts.at(i).size() : (p_Parts.at(i).size() + 2) / 3 * 4;
    if (refuseOversizedText(textSize, p_Error))
        return false;
    return writeFileBytes(p_Path, deflateProjectParts(p_Parts), p_Error);
}

} // namespace

bool writeProjectFile(const QString &p_Path, const QString &p_Xml, QString *p_Error)
{
    const QByteArray utf8 = p_Xml.toUtf8();
    if (refuseOversizedText(utf8.size(), p_Error))
        return false;
    return writeFileBytes(p_Path, deflateProjectText(utf8), p_Error);
}

bool writeProjectParts(const QString &p_Path, const QList<QByteArray> &p_Parts, QString *p_Error)
{
    return writeParts(p_Path, p_Parts, p_Error);
}

bool loadProject(BrochureScene &p_Scene, const QString &p_Path, QString *p_Error,
                 const std::function<bool(const QString &p_Path)> &p_OutsideFiles)
{
    // The text goes to the reader as it is inflated: the pictures start decoding while the rest of
    // the file is still being read, and only their bytes are kept, never their text.
    ProjectReader reader;
    bool empty = true;
    const TextSink sink = [&](const char *p_Data, int p_Size) {
        if (empty)
            empty = p_Data[0] == 0;
        reader.addUtf8(p_Data, p_Size);
    };
    // The length the header claims is a hint for how much room a picture's bytes may need.
    const LengthSink length = [&reader](quint32 p_Length) { reader.expectSize(p_Length); };
    if (!readProjectFilePieces(p_Path, sink, p_Error, length))
        return false;
    if (empty)
        return checkProjectText(QString(), p_Error);
    // One reading of the text serves both the check and the load: a text the reader went through
    // without an XML error is one the check takes. The reader also stops inside an IMAGE that holds
    // an element, which the check allows, so when it stopped the check decides and says why.
    if (!reader.read() && !checkProjectText(QString::fromUtf8(reader.text()), p_Error))
        return false;
    // Refused before the document is touched: opening it would show pictures as empty frames.
    if (reader.picturesOutOfMemory()) {
        setError(p_Error,
                 tr("there is not enough memory to open it: a picture could not be "
                    "decoded"));
        return false;
    }
    reader.setProjectFolder(QFileInfo(p_Path).absolutePath());
    reader.setOutsideFiles(p_OutsideFiles);
    reader.apply(p_Scene);
    p_Scene.m_FileName = p_Path;
    return true;
}

bool saveProject(BrochureScene &p_Scene, const QString &p_Path, QString *p_Error)
{
    if (!writeParts(p_Path, p_Scene.saveToXmlParts(), p_Error))
        return false;
    p_Scene.m_FileName = p_Path;
    p_Scene.setModyfied(false);
    return true;
}
