// The memory an open of the reference brochure takes at its peak, against the decoded pixels it
// ends up holding. Not a Google Benchmark: the peak (VmHWM) is the process's, so one open in a
// fresh process is measured, e.g. `bench_openmemory` several times in a row.
#include "referencebrochure.h"

#include "brochurescene.h"
#include "pixmapitem.h"
#include "projectfile.h"

#include <QApplication>
#include <QFile>
#include <QPixmap>
#include <QString>

#include <cstdio>

namespace {

// A line of /proc/self/status in KiB, e.g. "VmHWM".
qint64 statusKib(const char *p_Field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray field = QByteArray(p_Field) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString error;
    const QString path = referencebrochure::projectPath(&error);
    if (path.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    const qint64 before = statusKib("VmHWM");
    BrochureScene scene;
    if (!loadProject(scene, path, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    const qint64 peak = statusKib("VmHWM");
    const qint64 held = statusKib("VmRSS");
    qint64 pixelBytes = 0;
    for (const PixmapItem *item : scene.imageItems()) {
        const QPixmap original = item->originalPixmap();
        pixelBytes += qint64(original.width()) * original.height() * original.depth() / 8;
    }
    std::printf("before open %lld KiB, peak %lld KiB, held after %lld KiB; the open's peak above "
                "before: %lld KiB = %.3f x the pictures' decoded pixels (%lld KiB)\n",
                before, peak, held, peak - before, double(peak - before) * 1024 / pixelBytes,
                pixelBytes / 1024);
    return 0;
}
