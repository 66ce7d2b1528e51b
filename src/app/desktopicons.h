#pragma once

#include <QIcon>

class QWidget;

// Icons that follow the desktop's icon theme where it has them (the freedesktop standard icon
// names), our own otherwise. Until useTheme() every such icon shows our own: the
// first lookup in a theme reads its index files, a tenth of the start-up's instructions
// (bench_startup), so the window asks once it is on the screen. Every copy of an icon made here
// changes with it.
class DesktopIcons
{
public:
    static QIcon icon(const QString &p_ThemeName, const QIcon &p_Own);
    static QIcon icon(const QString &p_ThemeName, const QString &p_OwnFile);
    // Looks every icon made here up in the desktop's theme, now and from now on, and repaints
    // p_Window's widgets.
    static void useTheme(QWidget *p_Window);
    static bool themeUsed();
};
