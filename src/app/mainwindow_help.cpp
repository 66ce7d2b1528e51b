// Keys that reach the commands a newcomer looks for first: the help, the File menu and printing.
#include "mainwindow.h"

#include "qribbontabs.h"
#include "ribbonfilemenu.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QSaveFile>
#include <QStandardPaths>
#include <QToolButton>
#include <QUrl>

void MainWindow::connectHelpCommands()
{
    QAction *help = makeAction("help_action", tr("Help"), QString(),
                               QKeySequence::keyBindings(QKeySequence::HelpContents));
    if (help->shortcuts().isEmpty())
        help->setShortcut(QKeySequence(Qt::Key_F1));
    connect(help, &QAction::triggered, this, &MainWindow::showHelp);

    // Alt+F as in most programs with a File menu, F10 as the key that opens a window's menu.
    QAction *fileMenu
        = makeAction("file_menu_action", tr("Open the File menu"), QString(),
                     { QKeySequence(Qt::ALT | Qt::Key_F), QKeySequence(Qt::Key_F10) });
    connect(fileMenu, &QAction::triggered, this, [this] {
        m_Ribbon->openFileMenu();
        // Opened by a key, the menu is used by keys: its first button takes the focus.
        if (auto *first = m_FileMenu->findChild<QToolButton *>(QStringLiteral("new_button")))
            first->setFocus(Qt::ShortcutFocusReason);
    });

    QAction *print = makeAction("print_action", tr("Print"), QString(),
                                QKeySequence::keyBindings(QKeySequence::Print));
    if (print->shortcuts().isEmpty())
        print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(print, &QAction::triggered, this, &MainWindow::printBrochure);
}

void MainWindow::showHelp()
{
    // The desktop's browser shows our page; it cannot read the program's resources, so the page
    // is handed over as a file, written afresh so that it is always this version's.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    const QString path = QDir(folder).filePath(QStringLiteral("plexafold-help.html"));
    QFile page(QStringLiteral(":/help/plexafold-help.html"));
    QSaveFile copy(path);
    if (!QDir().mkpath(folder) || !page.open(QIODevice::ReadOnly)
        || !copy.open(QIODevice::WriteOnly) || copy.write(page.readAll()) < 0 || !copy.commit()) {
        m_Prompts.warning(
            this, tr("Help"),
            tr("The help page could not be written to %1.").arg(QDir::toNativeSeparators(path)));
        return;
    }
    if (!m_Prompts.openUrl(QUrl::fromLocalFile(path)))
        m_Prompts.warning(this, tr("Help"),
                          tr("No program to show the help page was found. The page is %1.")
                              .arg(QDir::toNativeSeparators(path)));
}
