// The floor of start-up and of memory: the least a Qt Widgets program does to put a window on the
// screen. bench_startup times it like the editor; with --quit-when-shown it leaves as soon as its
// window is shown and the events that follow are handled, so that bench_memory can take its peak.
#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(800, 600);
    window.show();
    if (QCoreApplication::arguments().contains(QStringLiteral("--quit-when-shown")))
        QTimer::singleShot(0, &application, &QCoreApplication::quit);
    return application.exec();
}
