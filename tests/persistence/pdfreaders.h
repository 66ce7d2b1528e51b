#pragma once
// Outside readers of the PDFs the exporters write: poppler's pdfinfo, pdfimages and pdftoppm, and
// qpdf. A test that asks them sees the file as a print shop's tools do, not as our writer meant it.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QRectF>
#include <QStringList>
#include <QTemporaryDir>

namespace pdfreaders {

struct Output
{
    bool m_Ok = false; // ran and exited with 0
    QString m_Text;
    QByteArray m_Raw; // the standard output's bytes, for binary output
};

inline Output run(const QString &p_Program, const QStringList &p_Arguments)
{
    QProcess process;
    process.start(p_Program, p_Arguments);
    Output output;
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return output;
    output.m_Ok = process.exitCode() == 0;
    output.m_Raw = process.readAllStandardOutput();
    output.m_Text
        = QString::fromUtf8(output.m_Raw) + QString::fromUtf8(process.readAllStandardError());
    return output;
}

// "Title", "Producer", "Pages" ... as pdfinfo prints them.
inline QMap<QString, QString> info(const QString &p_Pdf)
{
    QMap<QString, QString> fields;
    const Output output = run(QStringLiteral("pdfinfo"),
                              { QStringLiteral("-enc"), QStringLiteral("UTF-8"), p_Pdf });
    for (const QString &line : output.m_Text.split(QLatin1Char('\n'))) {
        const int colon = line.indexOf(QLatin1Char(':'));
        if (colon > 0)
            fields.insert(line.left(colon), line.mid(colon + 1).trimmed());
    }
    return fields;
}

// A page's box in points as pdfinfo -box gives it ("MediaBox", "TrimBox", ...): left, bottom,
// width and height (QRectF's top is the box's lower edge here).
inline QRectF box(const QString &p_Pdf, int p_Page, const QString &p_Box)
{
    const Output output
        = run(QStringLiteral("pdfinfo"),
              { QStringLiteral("-box"), QStringLiteral("-f"), QString::number(p_Page),
                QStringLiteral("-l"), QString::number(p_Page), p_Pdf });
    for (const QString &line : output.m_Text.split(QLatin1Char('\n'))) {
        if (!line.startsWith(QStringLiteral("Page %1 %2:").arg(p_Page, 4).arg(p_Box))
            && !line.startsWith(p_Box + QLatin1Char(':')))
            continue;
        const QStringList numbers = line.mid(line.indexOf(QLatin1Char(':')) + 1)
                                        .split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (numbers.size() != 4)
            return QRectF();
        const double left = numbers.at(0).toDouble();
        const double bottom = numbers.at(1).toDouble();
        return QRectF(left, bottom, numbers.at(2).toDouble() - left,
                      numbers.at(3).toDouble() - bottom);
    }
    return QRectF();
}

// The rows of pdfimages -list: one map per picture, keyed by the header's column names ("page",
// "type", "width", "height", "enc", ...).
inline QList<QMap<QString, QString>> images(const QString &p_Pdf)
{
    const Output output = run(QStringLiteral("pdfimages"), { QStringLiteral("-list"), p_Pdf });
    const QStringList lines = output.m_Text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QList<QMap<QString, QString>> rows;
    if (lines.size() < 2)
        return rows;
    const QStringList names = lines.at(0).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int i = 2; i < lines.size(); ++i) {
        const QStringList values = lines.at(i).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QMap<QString, QString> row;
        for (int j = 0; j < names.size() && j < values.size(); ++j)
            row.insert(names.at(j), values.at(j));
        rows.append(row);
    }
    return rows;
}

// One page rendered by poppler at p_Dpi, or the part of it given in pixels at that resolution.
inline QImage render(const QString &p_Pdf, int p_Page, int p_Dpi, const QRect &p_Part = QRect())
{
    QTemporaryDir dir;
    QStringList arguments { QStringLiteral("-png"),  QStringLiteral("-r"),
                            QString::number(p_Dpi),  QStringLiteral("-f"),
                            QString::number(p_Page), QStringLiteral("-l"),
                            QString::number(p_Page), QStringLiteral("-singlefile") };
    if (!p_Part.isNull())
        arguments << QStringLiteral("-x") << QString::number(p_Part.x()) << QStringLiteral("-y")
                  << QString::number(p_Part.y()) << QStringLiteral("-W")
                  << QString::number(p_Part.width()) << QStringLiteral("-H")
                  << QString::number(p_Part.height());
    arguments << p_Pdf << dir.filePath(QStringLiteral("page"));
    if (!run(QStringLiteral("pdftoppm"), arguments).m_Ok)
        return QImage();
    return QImage(dir.filePath(QStringLiteral("page.png")));
}

// One page rendered by poppler onto exactly p_Pixels: a standard paper's page, whose points are
// not whole pixels at 300 dots per inch, then lies on the pixels of the PNG export.
inline QImage renderOnto(const QString &p_Pdf, int p_Page, const QSize &p_Pixels,
                         const QString &p_Program = QStringLiteral("pdftoppm"))
{
    const QRectF media = box(p_Pdf, p_Page, QStringLiteral("MediaBox"));
    if (media.isEmpty())
        return QImage();
    QTemporaryDir dir;
    const QStringList arguments {
        QStringLiteral("-png"),
        QStringLiteral("-f"),
        QString::number(p_Page),
        QStringLiteral("-l"),
        QString::number(p_Page),
        QStringLiteral("-singlefile"),
        QStringLiteral("-rx"),
        QString::number(p_Pixels.width() * 72.0 / media.width(), 'f', 6),
        QStringLiteral("-ry"),
        QString::number(p_Pixels.height() * 72.0 / media.height(), 'f', 6),
        p_Pdf,
        dir.filePath(QStringLiteral("page")),
    };
    if (!run(p_Program, arguments).m_Ok)
        return QImage();
    // A renderer rounds the page's pixels up: the part beyond holds nothing of the page.
    return QImage(dir.filePath(QStringLiteral("page.png"))).copy(QRect(QPoint(0, 0), p_Pixels));
}

// The same through poppler's cairo back end. With p_Transparent there is no paper under the page:
// what the PDF leaves unpainted stays transparent.
inline QImage renderCairo(const QString &p_Pdf, int p_Dpi, bool p_Transparent = false)
{
    QTemporaryDir dir;
    QStringList arguments { QStringLiteral("-png"), QStringLiteral("-singlefile"),
                            QStringLiteral("-r"), QString::number(p_Dpi) };
    if (p_Transparent)
        arguments << QStringLiteral("-transp");
    arguments << p_Pdf << dir.filePath(QStringLiteral("page"));
    if (!run(QStringLiteral("pdftocairo"), arguments).m_Ok)
        return QImage();
    return QImage(dir.filePath(QStringLiteral("page.png")));
}

// qpdf's structural check: true when it finds no error and no warning.
inline bool qpdfCheck(const QString &p_Pdf, QString *p_Report)
{
    const Output output = run(QStringLiteral("qpdf"), { QStringLiteral("--check"), p_Pdf });
    if (p_Report)
        *p_Report = output.m_Text;
    return output.m_Ok && !output.m_Text.contains(QLatin1String("WARNING"));
}

// The largest difference of any channel between two images of one size, over p_Area.
inline int largestDifference(const QImage &p_A, const QImage &p_B, const QRect &p_Area)
{
    const QImage a = p_A.convertToFormat(QImage::Format_ARGB32);
    const QImage b = p_B.convertToFormat(QImage::Format_ARGB32);
    int largest = 0;
    for (int y = p_Area.top(); y <= p_Area.bottom(); ++y) {
        for (int x = p_Area.left(); x <= p_Area.right(); ++x) {
            const QRgb pa = a.pixel(x, y);
            const QRgb pb = b.pixel(x, y);
            largest = qMax(largest, qAbs(qRed(pa) - qRed(pb)));
            largest = qMax(largest, qAbs(qGreen(pa) - qGreen(pb)));
            largest = qMax(largest, qAbs(qBlue(pa) - qBlue(pb)));
            largest = qMax(largest, qAbs(qAlpha(pa) - qAlpha(pb)));
        }
    }
    return largest;
}

} // namespace pdfreaders
