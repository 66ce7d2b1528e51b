#include "clicommands.h"

#include <QApplication>
#include <QFile>
#include <QtGlobal>

namespace {

// Scripts read stderr as the one line that explains a failure; Qt's own chatter (a missing
// runtime folder, a font fallback) would bury it. Only critical messages get through.
void quietMessages(QtMsgType p_Type, const QMessageLogContext &p_Context, const QString &p_Text)
{
    Q_UNUSED(p_Context)
    if (p_Type == QtCriticalMsg || p_Type == QtFatalMsg)
        fprintf(stderr, "%s\n", qPrintable(p_Text));
}

} // namespace

int main(int argc, char *argv[])
{
    qInstallMessageHandler(quietMessages);
    // Graphics items need a QApplication, but the tool never shows a window: unless the caller
    // chose a platform, it runs without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("plexafold-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PLEXAFOLD_VERSION));

    QFile out;
    out.open(stdout, QIODevice::WriteOnly);
    QFile err;
    err.open(stderr, QIODevice::WriteOnly);
    return runCli(QCoreApplication::arguments().mid(1), out, err);
}
