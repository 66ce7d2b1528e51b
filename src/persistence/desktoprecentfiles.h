#pragma once

#include <QString>

// The desktop's list of recently used files (the freedesktop recent-files list,
// recently-used.xbel in the user's data folder), which file managers, launchers and file dialogs
// of KDE and GNOME show. Written through GLib's GBookmarkFile, as GTK's recent manager writes it.
class DesktopRecentFiles
{
public:
    // Adds p_Path (a file that exists) with the brochure's MIME type and the editor as the
    // application that used it, or marks it used now if it is listed; false with a reason if the
    // list cannot be read or written. A list that cannot be read is left as it is.
    static bool add(const QString &p_Path, QString *p_Error = nullptr);
    // The list's file: recently-used.xbel in the user's data folder ($XDG_DATA_HOME).
    static QString listPath();
};
