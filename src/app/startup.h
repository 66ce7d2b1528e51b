#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class MainWindow;

// What main() does before the window exists, kept apart so that tests can run it.
namespace Startup {

// Settings of the process that Qt reads when the application object is made, so called before it.
// Pictures are drawn at the screen's own density: icons, the ribbon's arrows and the sheet stay
// sharp where a device pixel is smaller than a logical one (QT_SCALE_FACTOR=2, high-density
// screens).
// On X11, Qt loads its OpenGL integration (and with it the whole OpenGL driver) when the first
// window is made, which takes more of the start-up than building the window itself; the editor
// paints everything with the raster engine and never asks for OpenGL, so it is not loaded. A
// QT_XCB_GL_INTEGRATION the user has set is kept.
void prepareEnvironment();

// The window's texts and those of Qt's own dialogs in the language of p_Locale (the system's by
// default), when a translation for it is at hand; English, the texts as written, otherwise. The
// translators belong to the application object, which must exist.
void installTranslations(const QLocale &p_Locale = QLocale());

// The application's version: on Windows read from the executable's own version resource, elsewhere
// the one the build compiled in.
QString readOwnVersion();

// Name, version, organization and the window icon every window of the program carries.
void setApplicationIdentity(const QString &p_Version);

// What the command line asks of this run: the projects it names, or an answer printed instead of a
// window (the help, the version, a mistake in the options).
struct CommandLine
{
    QStringList m_Files;
    bool m_Answered = false;
    int m_ExitCode = 0;
    QString m_Output;
    QString m_Errors;
};

// p_Arguments as QCoreApplication::arguments() gives them, the program's name first; an
// application object must exist.
CommandLine parseCommandLine(const QStringList &p_Arguments);

// Answers --help and --version before the window's application object exists, so without a
// display and without a window: the exit code, or -1 when the window is to start. Qt's own options
// (-platform and the like) and mistakes are left to the window's application, which knows them.
int answerWithoutWindow(int &p_Argc, char **p_Argv);

// Shows the window, offers the unsaved work of editors that crashed, then opens the first project
// the command line names (p_Arguments as parseCommandLine takes them). The window holds one
// brochure: any further projects are put at the top of the recent files, and the status bar says
// so.
void showWindow(MainWindow &p_Window, const QStringList &p_Arguments);

}
