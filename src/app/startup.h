#pragma once

#include <QString>
#include <QStringList>

class MainWindow;

// What main() does before the window exists, kept apart so that tests can run it.
namespace Startup {

// Settings of the process that Qt reads when the application object is made, so called before it.
// On X11, Qt loads its OpenGL integration (and with it the whole OpenGL driver) when the first
// window is made, which takes more of the start-up than building the window itself; the editor
// paints everything with the raster engine and never asks for OpenGL, so it is not loaded. A
// QT_XCB_GL_INTEGRATION the user has set is kept.
void prepareEnvironment();

// The application's version, read from the executable's own version record.
QString readOwnVersion();

// Name, version, organization and the window icon every window of the program carries.
void setApplicationIdentity(const QString &p_Version);

// Shows the window, offers the unsaved work of editors that crashed, then opens the project named
// by the one argument after the program's name. With none, or with more than one, the window keeps
// the empty document it started with.
void showWindow(MainWindow &p_Window, const QStringList &p_Arguments);

}
