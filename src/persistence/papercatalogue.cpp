#include "papercatalogue.h"

#include "brochurescene.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamAttributes>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>
#include <limits>

namespace {

QString tr(const char *p_Text)
{
    return QCoreApplication::translate("PaperCatalogue", p_Text);
}

// Single precision like every number the program reads from its XML files, so a size compares
// equal to the same size read back from a project. Infinity, NaN and sizes beyond int's range are
// no size a sheet can have and read as 0, as a side that is no number does: the editor shows its
// start-up paper at once, a sheet of infinite size made the view's scroll bars divide by zero,
// and the fold guides are drawn at whole-number places.
double readNumber(const QXmlStreamAttributes &p_Attributes, const QString &p_Name)
{
    const double side = static_cast<double>(p_Attributes.value(p_Name).toString().toFloat());
    return std::abs(side) <= std::numeric_limits<int>::max() ? side : 0;
}

// The catalogue is read in single precision. Six digits, as earlier versions wrote, when they
// read back as the same number; otherwise as many more as that takes, at most nine.
QString writtenNumber(double p_Value)
{
    const float value = static_cast<float>(p_Value);
    QString text;
    for (int digits = 6; digits <= 9; ++digits) {
        text = QString::number(p_Value, 'g', digits);
        if (text.toFloat() == value)
            break;
    }
    return text;
}

} // namespace

QString paperCatalogueFile()
{
    const QString writable
        = QCoreApplication::applicationDirPath() + QStringLiteral("/settings.xml");
    return QFile::exists(writable) ? writable : QStringLiteral(":/settings.xml");
}

PaperCatalogue readPaperCatalogue(const QString &p_Path)
{
    PaperCatalogue catalogue;
    // The catalogue is read at start-up: a pipe would keep the editor from starting, and a device
    // or an enormous file would be read into memory whole.
    const QFileInfo info(p_Path);
    if (info.isDir()) {
        catalogue.m_Error = tr("%1: it is a folder, not a catalogue").arg(p_Path);
        return catalogue;
    }
    if (info.exists() && !info.isFile()) {
        catalogue.m_Error = tr("%1: it is not a regular file").arg(p_Path);
        return catalogue;
    }
    QFile file(p_Path);
    if (!file.open(QIODevice::ReadOnly)) {
        catalogue.m_Error = tr("%1: %2").arg(p_Path, file.errorString());
        return catalogue;
    }
    if (file.size() > MaxPaperCatalogueBytes) {
        catalogue.m_Error = tr("%1: the file is larger than any catalogue can be (%2 KiB at most)")
                                .arg(p_Path)
                                .arg(MaxPaperCatalogueBytes / 1024);
        return catalogue;
    }
    // Read no more than the bound even when the file grows while it is read.
    const QByteArray bytes = file.read(MaxPaperCatalogueBytes);
    const QString text = QString::fromUtf8(
        bytes.constData(), static_cast<int>(qstrnlen(bytes.constData(), bytes.size())));
    if (text.isEmpty()) {
        catalogue.m_Error = tr("%1: the catalogue is empty").arg(p_Path);
        return catalogue;
    }
    catalogue.m_Read = true;

    QXmlStreamReader reader(text);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement
            || reader.name() != QLatin1String("PAPER"))
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        catalogue.m_Papers.append({ attributes.value(QLatin1String("NAME")).toString(),
                                    QSizeF(readNumber(attributes, QStringLiteral("WIDTH")),
                                           readNumber(attributes, QStringLiteral("HEIGHT"))) });
    }
    catalogue.m_Complete = !reader.hasError();
    if (reader.hasError())
        catalogue.m_Error
            = tr("%1: line %2: %3").arg(p_Path).arg(reader.lineNumber()).arg(reader.errorString());
    return catalogue;
}

bool writePaperCatalogue(const QString &p_Path, const QVector<CataloguePaper> &p_Papers,
                         QString *p_Error)
{
    QString text;
    QXmlStreamWriter writer(&text);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("SETTINGS"));
    for (const CataloguePaper &paper : p_Papers) {
        writer.writeEmptyElement(QStringLiteral("PAPER"));
        writer.writeAttribute(QStringLiteral("NAME"), paper.m_Name);
        writer.writeAttribute(QStringLiteral("WIDTH"), writtenNumber(paper.m_Size.width()));
        writer.writeAttribute(QStringLiteral("HEIGHT"), writtenNumber(paper.m_Size.height()));
    }
    writer.writeEndElement();
    writer.writeEndDocument();

    QSaveFile file(p_Path);
    const QByteArray bytes = text.toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (p_Error)
            *p_Error = tr("%1: %2").arg(p_Path, file.errorString());
        return false;
    }
    return true;
}

void addCataloguePapers(BrochureScene &p_Scene, const PaperCatalogue &p_Catalogue)
{
    for (const CataloguePaper &paper : p_Catalogue.m_Papers)
        p_Scene.addPaper(paper.m_Name, paper.m_Size);
}
