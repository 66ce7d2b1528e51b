#include "mainwindow.h"
#include "startup.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char *argv[])
{
    Startup::prepareEnvironment();
    QApplication application(argc, argv);
    Startup::installTranslations();
    const QString version = Startup::readOwnVersion();
    Startup::setApplicationIdentity(version);

    MainWindow window;
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromUtf8(argv[i]));
    Startup::showWindow(window, arguments);
    return application.exec();
}
