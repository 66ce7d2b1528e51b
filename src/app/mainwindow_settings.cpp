// What the window keeps between runs: its geometry, its docks and tool bars, the recent files,
// and (only when this run added custom sizes) the writable paper catalogue.
#include "mainwindow.h"

#include "qribbontabs.h"
#include "ribbonfilemenu.h"

#include <QByteArray>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QSettings>
#include <QTabWidget>

namespace {
const QString s_GeometryKey = QStringLiteral("Plexafold/mainwindow/geometry");
const QString s_StateKey = QStringLiteral("Plexafold/mainwindow/state");
// The recent files as a list, so that a name holding ";" stays one name; the joined string under
// the older key is read when a run of an older version wrote it.
const QString s_RecentFilesKey = QStringLiteral("Plexafold/mainwindow/recentFiles");
const QString s_LastFilesKey = QStringLiteral("Plexafold/mainwindow/lastFiles");
}

void MainWindow::loadSettings()
{
    // Values that are absent or not Qt's own are refused by the restore calls, which then leave
    // the default layout.
    QSettings settings;
    m_GeometryRestored = restoreGeometry(settings.value(s_GeometryKey).toByteArray());
    restoreState(settings.value(s_StateKey).toByteArray(), 0);
}

void MainWindow::fitRibbonOnFirstRun()
{
    // The first window takes the room the screen has, less what its window manager puts around
    // it: a brochure is easier to lay out the larger it shows, and the form's own 617 pixels were
    // too small on a large screen and taller than a small or doubly scaled one, whose status bar
    // they pushed off it. Later runs restore the user's own size.
    if (m_GeometryRestored)
        return;
    // The ribbon's tabs ask for no width (a window wider than the screen helps nobody), so the
    // window is never narrower than the widest tab wants, as far as the screen allows.
    int wanted = width();
    for (QTabWidget *tabs : m_Ribbon->findChildren<QTabWidget *>())
        for (int i = 0; i < tabs->count(); ++i)
            wanted = qMax(wanted, tabs->widget(i)->sizeHint().width() + 12);
    const QScreen *screen = this->screen();
    if (!screen) {
        resize(qMax(width(), wanted), height());
        return;
    }
    const QRect available = screen->availableGeometry();
    // Before the window is shown its frame is not known; a title bar and borders of a usual
    // desktop.
    const QMargins frame(8, 40, 8, 8);
    const QRect room = available.marginsRemoved(frame);
    const QSize size = QSize(qMax(wanted, room.width()), room.height())
                           .boundedTo(room.size())
                           .expandedTo(minimumSizeHint().boundedTo(room.size()));
    resize(size);
    // A top-level window's position is its frame's.
    move(available.left() + (room.width() - size.width()) / 2, available.top());
}

void MainWindow::readRecentFiles()
{
    QSettings settings;
    if (settings.contains(s_RecentFilesKey))
        m_FileMenu->setLastFiles(settings.value(s_RecentFilesKey).toStringList());
    else
        m_FileMenu->setLastFilesString(settings.value(s_LastFilesKey).toString());
}

void MainWindow::writeSettings()
{
    {
        QSettings settings;
        settings.setValue(s_GeometryKey, saveGeometry());
        settings.setValue(s_StateKey, saveState(0));
        settings.setValue(s_RecentFilesKey, m_FileMenu->lastFiles());
        settings.remove(s_LastFilesKey);
    }
    if (m_PapersChanged)
        writePaperCatalogue();
}
