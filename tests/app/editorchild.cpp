// The editor as main() starts it, with one edit made after the project on the command line is
// open: a running editor holding unsaved work, for tests that kill it. The text the edited
// document would be saved as is written to the second argument, for the test to compare with.
#include "brochurescene.h"
#include "mainwindow.h"
#include "startup.h"

#include <QApplication>
#include <QFile>
#include <QStringList>

int main(int argc, char *argv[])
{
    Startup::prepareEnvironment();
    QApplication application(argc, argv);
    Startup::setApplicationIdentity(QStringLiteral("1.0.0.0"));
    if (argc != 3)
        return 2;
    MainWindow window;
    Startup::showWindow(window, { QString::fromUtf8(argv[0]), QString::fromLocal8Bit(argv[1]) });
    window.scene()->addText(QStringLiteral("Written after the last save"));
    QFile expected(QString::fromLocal8Bit(argv[2]));
    if (!expected.open(QIODevice::WriteOnly) || expected.write(window.scene()->saveToXmlUtf8()) < 0)
        return 3;
    expected.close();
    return application.exec();
}
