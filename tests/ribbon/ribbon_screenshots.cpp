// Not a test: draws a ribbon with two tabs and the open backstage menu into PNG files, so the look
// can be judged by eye. Usage: ribbon_screenshots [output folder], run with -platform offscreen.
#include "qribbontabs.h"
#include "ribbonfilemenu.h"
#include "ribbonsection.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QMainWindow>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>

namespace {
// The rules the application's own style sheet gives the ribbon.
const char *const s_StyleSheet = R"(
QRibbonTabs QTabWidget::pane { padding-top: 2px; padding-left: 2px; border-top: 1px solid #D4D8DA;
    background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #F9FCFD, stop: 1.0 #F5F7F9); }
QRibbonTabs QTabWidget::tab-bar { left: 60px; top: 0px; }
QRibbonTabs QTabBar::tab { padding: 8px 15px 3px 15px; margin-top: -3px; color: #1E395B; border-radius: 0px; }
QRibbonTabs QTabBar::tab:hover { background: #E8F0F8; border: 1px solid #CDD9E2; }
QRibbonTabs QTabBar::tab:!selected { border-bottom: none; }
QRibbonTabs QTabBar::tab:selected { background: #FBFDFF; border: 1px solid #D5D9DB; border-bottom: 1px solid #FBFDFF; }
QRibbonTabs QPushButton, QRibbonTabs QToolButton { border-radius: 0px; }
QRibbonTabs QPushButton:flat, QRibbonTabs QToolButton:flat { border: none; background: none; }
QRibbonTabs QPushButton:hover, QRibbonTabs QToolButton:hover { border: 1px solid #A7D1FC; background-color: #EDF4FC; }
QRibbonTabs QPushButton:pressed, QRibbonTabs QToolButton:pressed { border: 1px solid #65A6E8; background-color: #CCE5FD; }
#collapseButton { image: url(://images/ribbon_hide.png); }
#collapseButton:checked { image: url(://images/ribbon_show.png); }
#fileButton { background-color: #1979CA; border: none; }
#fileButton:hover { background-color: #298CE1; }
#fileButton:pressed { background-color: #1268B3; }
QPushButton:checked { border: 1px solid #65A6E8; background-color: #CCE5FD; }
#sectionSplitter { margin: 1px; background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,
    stop: 0 #F9FCFD, stop: 0.1 #D4D8DA, stop: 0.9 #D4D8DA, stop: 1 #F9FCFD); }
RibbonSection QLabel { color: #788399; margin-top: 3px; }
)";

// Writes a grab to a file. A failed write only gives a warning, so the remaining shots are still
// taken.
void save(const QPixmap &p_Pixmap, const QString &p_Path)
{
    if (!p_Pixmap.save(p_Path))
        qWarning("could not write %s", qPrintable(p_Path));
}
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The first argument, if given, names the output folder; otherwise a fixed folder is used.
    // mkpath creates it together with any missing parents.
    const QString folder
        = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/work/notes");
    QDir().mkpath(folder);

    QMainWindow window;
    // Set on the main window so the selectors reach the ribbon and the widgets inside it.
    window.setStyleSheet(QString::fromLatin1(s_StyleSheet));
    auto *ribbon = new QRibbonTabs(&window);
    ribbon->setObjectName(QStringLiteral("ribbon"));
    // Collapsing must be allowed for the collapse at the end to run, and the 200 ms time bounds
    // the wait there.
    ribbon->setCollapsable();
    ribbon->setCollapseTime(200);
    ribbon->setIconSize(QSize(32, 32));
    QStyle *style = app.style();

    QWidget *text = ribbon->addTab(QStringLiteral("Text"));
    RibbonSection *edit = ribbon->addSection(text, QStringLiteral("Edit"));
    edit->addButton(style->standardIcon(QStyle::SP_FileIcon), true, QStringLiteral("Add"));
    edit->addButton(style->standardIcon(QStyle::SP_TrashIcon), false, QStringLiteral("Remove"));
    RibbonSection *font = ribbon->addSection(text, QStringLiteral("Font"));
    auto *family = new QComboBox;
    family->addItem(QStringLiteral("Calibri"));
    font->addWidget(family);
    font->addMenuButton(new QTextEdit, style->standardIcon(QStyle::SP_DialogApplyButton), true,
                        QStringLiteral("Colour"));
    RibbonSection *view = ribbon->addSection(text, QStringLiteral("View"));
    view->addButton(style->standardIcon(QStyle::SP_ArrowLeft), true, QStringLiteral("Left"));
    view->addButton(style->standardIcon(QStyle::SP_ArrowRight), true, QStringLiteral("Right"));
    QWidget *image = ribbon->addTab(QStringLiteral("Image"));
    ribbon->addSection(image, QStringLiteral("Picture"))
        ->addButton(style->standardIcon(QStyle::SP_DirOpenIcon), true, QStringLiteral("Add"));
    // A top button with an icon and no text, lined up to the left of the collapse button.
    ribbon->addTopButton(style->standardIcon(QStyle::SP_MessageBoxQuestion), QString());

    window.addToolBar(ribbon);
    window.setCentralWidget(new QWidget);
    window.resize(720, 320);
    window.show();
    // Grabbing before the window is exposed would give an empty or partial picture, so the program
    // stops with exit status 1.
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    save(window.grab(), folder + QStringLiteral("/ribbon.png"));

    RibbonFileMenu *menu = ribbon->getFileMenuWidget();
    // Three paths split at semicolons. Two of them share a file name in different folders, so the
    // shot shows how the menu presents such names.
    menu->setLastFilesString(QStringLiteral("/home/user/spring.brc;/home/user/old/spring.brc;"
                                            "/home/user/concert flyer.brc"));
    ribbon->openFileMenu();
    // Waits until the menu is on screen before grabbing it.
    if (!QTest::qWaitForWindowExposed(menu))
        return 1;
    QPixmap both = window.grab();
    {
        // The menu is a window of its own: paint it where it stands over the main window.
        QPainter painter(&both);
        // menu->pos() is in screen coordinates for a top-level window. Mapped into the main
        // window's coordinates, it places the menu's picture over the grab where the menu stood.
        painter.drawPixmap(window.mapFromGlobal(menu->pos()), menu->grab());
    }
    save(both, folder + QStringLiteral("/filemenu.png"));
    // Switches the menu to its Save As page before the next grab.
    menu->showSaveAs();
    save(menu->grab(), folder + QStringLiteral("/filemenu_saveas.png"));
    // Moving the pointer onto the button gives it its hover look in the grab.
    QTest::mouseMove(menu->findChild<QWidget *>(QStringLiteral("new_button")));
    save(menu->grab(), folder + QStringLiteral("/filemenu_new.png"));

    ribbon->collapse();
    // The animation ends by disabling the tab bar.
    auto *tabBar = ribbon->findChild<QTabBar *>();
    // Polls every 20 ms for up to 100 rounds, about 2 s, well beyond the 200 ms collapse time. The
    // shot is saved even if the tab bar never turns disabled.
    for (int i = 0; i < 100 && tabBar->isEnabled(); ++i)
        QTest::qWait(20);
    save(window.grab(), folder + QStringLiteral("/ribbon_collapsed.png"));
    return 0;
}
