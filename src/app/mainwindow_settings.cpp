// What the window keeps between runs: its geometry, its docks and tool bars, the recent files,
// and (only when this run added custom sizes) the writable paper catalogue.
#include "mainwindow.h"

#include "qribbontabs.h"
#include "ribbonfilemenu.h"

#include <QByteArray>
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
    // The ribbon's tabs ask for no width (a window wider than the screen helps nobody), so the
    // first window is made as wide as the widest tab wants, as far as the screen allows, and never
    // narrower than the form's own width.
    if (m_GeometryRestored)
        return;
    int wanted = width();
    for (QTabWidget *tabs : m_Ribbon->findChildren<QTabWidget *>())
        for (int i = 0; i < tabs->count(); ++i)
            wanted = qMax(wanted, tabs->widget(i)->sizeHint().width() + 12);
    if (const QScreen *screen = this->screen())
        wanted = qMin(wanted, screen->availableGeometry().width());
    resize(qMax(width(), wanted), height());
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
