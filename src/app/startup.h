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

// Shows the window, offers the unsaved work of editors that crashed, then opens the project named
// by the one argument after the program's name. With none, or with more than one, the window keeps
// the empty document it started with.
void showWindow(MainWindow &p_Window, const QStringList &p_Arguments);

}
