#include "mainwindow.h"
#include "startup.h"

#include <QApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char *argv[])
{
    Startup::prepareEnvironment();
    const int answered = Startup::answerWithoutWindow(argc, argv);
    if (answered >= 0)
        return answered;
    QApplication application(argc, argv);
    Startup::installTranslations();
    const QString version = Startup::readOwnVersion();
    Startup::setApplicationIdentity(version);

    // Qt has taken its own options out of the arguments by now; what is left is the program's.
    const QStringList arguments = QCoreApplication::arguments();
    const Startup::CommandLine line = Startup::parseCommandLine(arguments);
    if (line.m_Answered) {
        fputs(line.m_Output.toLocal8Bit().constData(), stdout);
        fputs(line.m_Errors.toLocal8Bit().constData(), stderr);
        return line.m_ExitCode;
    }
    MainWindow window;
    Startup::showWindow(window, arguments);
    return application.exec();
}
