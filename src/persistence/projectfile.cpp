#include "projectfile.h"

#include "brochurescene.h"
#include "projectdeflate.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>
#include <QXmlStreamReader>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <memory>

namespace {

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

// qUncompress() allocates what the length header claims and, when the stream turns out longer,
// keeps doubling its buffer up to 2 GiB. Inflating ourselves stops at the header's length, which
// the caller has bounded.
bool inflateBounded(const char *p_Data, qint64 p_Size, quint32 p_Expected, QByteArray *p_Out,
                    QString *p_Error)
{
    z_stream stream {};
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(p_Data));
    stream.avail_in = static_cast<uInt>(p_Size);
    if (inflateInit(&stream) != Z_OK) {
        setError(p_Error, tr("the decompressor could not be started"));
        return false;
    }

    // One byte beyond the header's length is room enough to notice a stream that lies about it.
    const qint64 limit = qint64(p_Expected) + 1;
    QByteArray out;
    qint64 produced = 0;
    int result = Z_OK;
    QString failure;
    // The whole length at once: memory that no data reaches is only reserved, never touched, so
    // a header that lies costs nothing, while growing step by step copied the text over and over.
    out.resize(static_cast<int>(limit));
    while (failure.isEmpty()) {
        if (produced == out.size()) {
            failure = tr("the data is longer than its length header says");
            break;
        }
        stream.next_out = reinterpret_cast<Bytef *>(out.data() + produced);
        stream.avail_out = static_cast<uInt>(out.size() - produced);
        result = inflate(&stream, Z_NO_FLUSH);
        produced = static_cast<qint64>(stream.total_out);
        if (result == Z_STREAM_END)
            break;
        if (result == Z_BUF_ERROR && stream.avail_in == 0)
            failure = tr("the compressed data is cut short");
        else if (result != Z_OK && result != Z_BUF_ERROR)
            failure = tr("the compressed data is corrupt");
    }
    inflateEnd(&stream);

    if (failure.isEmpty() && produced > p_Expected)
        failure = tr("the data is longer than its length header says");
    if (!failure.isEmpty()) {
        setError(p_Error, failure);
        return false;
    }
    out.resize(static_cast<int>(produced));
    *p_Out = out;
    return true;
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
    if (p_Bytes.size() < 4) {
        setError(p_Error, tr("the file is too short to be a project"));
        return false;
    }
    const quint32 expected = qFromBigEndian<quint32>(p_Bytes.constData());
    // A zlib stream starts with deflate as its method and a header that is a multiple of 31: an
    // image, a plain XML file or any other file opened by mistake is told apart by its first bytes
    // instead of by a length header that makes no sense.
    if (p_Bytes.size() > 4) {
        const auto method = static_cast<quint8>(p_Bytes.at(4));
        const bool zlib = p_Bytes.size() >= 6 && (method & 0x0f) == 8 && (method >> 4) <= 7
            && (method * 256 + static_cast<quint8>(p_Bytes.at(5))) % 31 == 0;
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
    QByteArray utf8;
    if (p_Bytes.size() == 4) {
        // qCompress() of nothing is the four zero bytes alone.
        if (expected != 0) {
            setError(p_Error, tr("the compressed data is cut short"));
            return false;
        }
    } else if (!inflateBounded(p_Bytes.constData() + 4, p_Bytes.size() - 4, expected, &utf8,
                               p_Error)) {
        return false;
    }
    utf8.truncate(static_cast<int>(qstrnlen(utf8.constData(), utf8.size())));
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

// The UTF-8 text of a project file, not yet checked as XML.
bool readProjectFileUtf8(const QString &p_Path, QByteArray *p_Utf8, QString *p_Error)
{
    const QFileInfo info(p_Path);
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
    QFile file(p_Path);
    if (!file.open(QIODevice::ReadOnly)) {
        setError(p_Error, file.errorString());
        return false;
    }
    // Compressed data is never much larger than what it holds, so a larger file cannot be valid.
    const qint64 size = file.size();
    if (size > MaxProjectTextBytes + MaxProjectTextBytes / 64 + 1024) {
        setError(p_Error, tr("the file is larger than any project can be"));
        return false;
    }
    const QByteArray bytes = file.read(size);
    if (bytes.size() != size) {
        setError(p_Error, file.errorString());
        return false;
    }
    return projectUtf8(bytes, p_Utf8, p_Error);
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

bool loadProject(BrochureScene &p_Scene, const QString &p_Path, QString *p_Error)
{
    QByteArray utf8;
    if (!readProjectFileUtf8(p_Path, &utf8, p_Error))
        return false;
    if (utf8.isEmpty())
        return checkProjectText(QString(), p_Error);
    // One reading of the text serves both the check and the load: a text the reader went through
    // without an XML error is one the check takes. The reader also stops inside an IMAGE that holds
    // an element, which the check allows, so when it stopped the check decides and says why.
    bool readWhole = false;
    const std::shared_ptr<BrochureScene::PreparedXml> prepared
        = p_Scene.prepareXmlUtf8(utf8, &readWhole);
    if (!readWhole && !checkProjectText(QString::fromUtf8(utf8), p_Error))
        return false;
    p_Scene.setProjectFolder(QFileInfo(p_Path).absolutePath());
    p_Scene.applyPreparedXML(*prepared);
    p_Scene.setProjectFolder(QString());
    p_Scene.m_FileName = p_Path;
    return true;
}

bool saveProject(BrochureScene &p_Scene, const QString &p_Path, QString *p_Error)
{
    if (!writeParts(p_Path, p_Scene.saveToXmlParts(), p_Error))
        return false;
    p_Scene.m_Modified = false;
    p_Scene.m_FileName = p_Path;
    return true;
}
