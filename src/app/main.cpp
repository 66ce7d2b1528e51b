#include "mainwindow.h"
#include "startup.h"

#include <QApplication>
#include <QTime>

#include <cstdlib>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QString version = Startup::readOwnVersion();
    std::srand(uint(QTime::currentTime().msec()));
    Startup::setApplicationIdentity(version);

    MainWindow window;
    window.setWindowTitle(QCoreApplication::applicationName());
    window.show();
    return application.exec();
}
