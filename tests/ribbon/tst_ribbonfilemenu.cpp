/*
 * Qt Test cases for RibbonFileMenu, driven through its setters, slots and signals and through
 * child widgets looked up by object name. init makes a fresh temporary folder and menu before
 * every test and cleanup deletes both, so no test sees another's recent files. Helpers create real
 * files in that folder, read the recent-file buttons off the page named last_files_page in layout
 * order, and read the stacked widget's current index. The tests treat page 0 as recent files, 1 as
 * save formats and 2 as papers. showMenu puts the cursor outside the menu and shows it, so hover
 * tests start from a known position.
 */
#include "qhoverbutton.h"
#include "ribbonfilemenu.h"

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QLayout>
#include <QMetaMethod>
#include <QPointer>
#include <QSignalSpy>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

class tst_RibbonFileMenu : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void filesStringBuildsThePage_data();
    void filesStringBuildsThePage();
    void addLastFileFollowsTheListRules_data();
    void addLastFileFollowsTheListRules();
    void addLastFileLeavesThePageUntilRebuilt();
    void recentButtonOpensItsOwnPathAndHides();
    void buttonsStayAtTheTopAfterRebuilds();
    void rebuildFromInsideAClickIsSafe();
    void pageFollowsTheMouse_data();
    void pageFollowsTheMouse();
    void newPaperChoiceSurvivesTheWayAcross();
    void newButtonsTellPaperAndOrientation_data();
    void newButtonsTellPaperAndOrientation();
    void onlyTheMenusOwnButtonsCreateDocuments();
    void commandButtonsEmitTheirSignal_data();
    void commandButtonsEmitTheirSignal();
    void addedExportButtonsFollowTheExports();
    void showStartsOnTheRecentFiles();

private:
    QString makeFile(const QString &p_Name);
    QList<QToolButton *> recentButtons();
    QToolButton *button(const QString &p_Name);
    int currentPage();
    void showMenu();

    QTemporaryDir *m_Dir = nullptr;
    RibbonFileMenu *m_Menu = nullptr;
};

void tst_RibbonFileMenu::init()
{
    // A new temporary folder for each test; deleting it in cleanup removes the files made in it.
    m_Dir = new QTemporaryDir;
    QVERIFY(m_Dir->isValid());
    m_Menu = new RibbonFileMenu;
}

void tst_RibbonFileMenu::cleanup()
{
    delete m_Menu;
    delete m_Dir;
}

QString tst_RibbonFileMenu::makeFile(const QString &p_Name)
{
    const QString path = m_Dir->filePath(p_Name);
    // Parent folders are created first, so names such as one/same.brc work.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // On failure an empty path is returned, which makes the later path comparisons fail.
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    // The content does not matter; the file only has to exist for addLastFile to list it.
    file.write("brochure");
    return path;
}

// The recent-file buttons in the order the page shows them.
QList<QToolButton *> tst_RibbonFileMenu::recentButtons()
{
    QList<QToolButton *> buttons;
    // Walking the layout instead of the children keeps on-screen order and skips buttons already
    // taken off the page but not yet deleted.
    QLayout *layout = m_Menu->findChild<QWidget *>(QStringLiteral("last_files_page"))->layout();
    for (int i = 0; i < layout->count(); ++i) {
        if (auto *button = qobject_cast<QToolButton *>(layout->itemAt(i)->widget()))
            buttons.append(button);
    }
    return buttons;
}

QToolButton *tst_RibbonFileMenu::button(const QString &p_Name)
{
    return m_Menu->findChild<QToolButton *>(p_Name);
}

int tst_RibbonFileMenu::currentPage()
{
    return m_Menu->findChild<QStackedWidget *>(QStringLiteral("scrollAreaWidgetContents"))
        ->currentIndex();
}

void tst_RibbonFileMenu::showMenu()
{
    // The mouse starts outside the menu, so that moving onto a button is always an entry.
    QCursor::setPos(QPoint(790, 590));
    m_Menu->move(10, 10);
    m_Menu->show();
    // Waiting for exposure means later mouse events reach widgets that are placed on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_Menu));
}

namespace {
// Texts in the given order, so comparisons check both the names and their order.
QStringList texts(const QList<QToolButton *> &p_Buttons)
{
    QStringList result;
    for (QToolButton *button : p_Buttons)
        result << button->text();
    return result;
}
}

void tst_RibbonFileMenu::filesStringBuildsThePage_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QStringList>("buttonTexts");
    // An empty string gives no buttons and is stored as empty.
    QTest::newRow("empty string") << ""
                                  << "" << QStringList();
    // Empty parts between or after separators are dropped from both the stored string and the
    // page.
    QTest::newRow("empty parts and a trailing separator")
        << "/docs/one.brc;;/other/two.brc;"
        << "/docs/one.brc;/other/two.brc" << QStringList { "one.brc", "two.brc" };
    // setLastFilesString neither checks that files exist nor cuts the list to five; those rules
    // only show up through addLastFile in the next data set.
    QTest::newRow("more than five, none of them existing")
        << "/a/1.brc;/a/2.brc;/a/3.brc;/a/4.brc;/a/5.brc;/a/6.brc;/a/7.brc"
        << "/a/1.brc;/a/2.brc;/a/3.brc;/a/4.brc;/a/5.brc;/a/6.brc;/a/7.brc"
        << QStringList { "1.brc", "2.brc", "3.brc", "4.brc", "5.brc", "6.brc", "7.brc" };
    // Buttons show only the file name, so two folders give two equal texts;
    // recentButtonOpensItsOwnPathAndHides checks that each still opens its own path.
    QTest::newRow("same name in two folders")
        << "/a/same.brc;/b/same.brc"
        << "/a/same.brc;/b/same.brc" << QStringList { "same.brc", "same.brc" };
}

void tst_RibbonFileMenu::filesStringBuildsThePage()
{
    QFETCH(QString, given);
    QFETCH(QString, kept);
    QFETCH(QStringList, buttonTexts);

    m_Menu->setLastFilesString(given);

    QCOMPARE(m_Menu->getLastFilesString(), kept);
    const QList<QToolButton *> buttons = recentButtons();
    QCOMPARE(texts(buttons), buttonTexts);
    for (QToolButton *recent : buttons) {
        // Every recent button is fixed at 35 pixels high, which is why the second button sits at y
        // 35 in buttonsStayAtTheTopAfterRebuilds.
        QCOMPARE(recent->minimumHeight(), 35);
        QCOMPARE(recent->maximumHeight(), 35);
    }
    // The page ends with exactly one spacer, whatever it holds.
    QLayout *layout = m_Menu->findChild<QWidget *>(QStringLiteral("last_files_page"))->layout();
    // Example: two paths give three layout items, two buttons and the spacer.
    QCOMPARE(layout->count(), buttonTexts.size() + 1);
    QVERIFY(layout->itemAt(layout->count() - 1)->spacerItem());
}

void tst_RibbonFileMenu::addLastFileFollowsTheListRules_data()
{
    // Paths are names inside the test's temporary folder; "*" marks a file that is not made.
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("added");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("new file goes in front")
        << QStringList { "a.brc", "b.brc" } << "c.brc" << QStringList { "c.brc", "a.brc", "b.brc" };
    QTest::newRow("first file of an empty list")
        << QStringList() << "a.brc" << QStringList { "a.brc" };
    QTest::newRow("listed file moves to the front")
        << QStringList { "a.brc", "b.brc", "c.brc" } << "c.brc"
        << QStringList { "c.brc", "a.brc", "b.brc" };
    QTest::newRow("front file stays in front, listed once")
        << QStringList { "a.brc", "b.brc" } << "a.brc" << QStringList { "a.brc", "b.brc" };
    QTest::newRow("missing file is not listed")
        << QStringList { "a.brc" } << "*gone.brc" << QStringList { "a.brc" };
    // Paths compare with their letter case, so Case.brc goes in front instead of replacing
    // case.brc.
    QTest::newRow("other letter case is another file")
        << QStringList { "case.brc" } << "Case.brc" << QStringList { "Case.brc", "case.brc" };
    // Six entries exceed the limit of five, so after the new file goes in front the oldest, 5.brc,
    // is dropped.
    QTest::newRow("a sixth file drops the oldest")
        << QStringList { "1.brc", "2.brc", "3.brc", "4.brc", "5.brc" } << "6.brc"
        << QStringList { "6.brc", "1.brc", "2.brc", "3.brc", "4.brc" };
    // The cut to five happens on an addition: 8 in front, then 1 to 4 kept, 5 to 7 dropped.
    QTest::newRow("seven given, five kept after an addition")
        << QStringList { "1.brc", "2.brc", "3.brc", "4.brc", "5.brc", "6.brc", "7.brc" } << "8.brc"
        << QStringList { "8.brc", "1.brc", "2.brc", "3.brc", "4.brc" };
    // Moving 3 to the front leaves 1, 2, 4 and 5 behind it once the list is cut to five.
    QTest::newRow("seven given, a listed one moved to the front, five kept")
        << QStringList { "1.brc", "2.brc", "3.brc", "4.brc", "5.brc", "6.brc", "7.brc" } << "3.brc"
        << QStringList { "3.brc", "1.brc", "2.brc", "4.brc", "5.brc" };
    // A missing file leaves the list untouched, even its seven entries above the limit.
    QTest::newRow("seven given, nothing cut when the addition fails")
        << QStringList { "1.brc", "2.brc", "3.brc", "4.brc", "5.brc", "6.brc", "7.brc" }
        << "*gone.brc"
        << QStringList { "1.brc", "2.brc", "3.brc", "4.brc", "5.brc", "6.brc", "7.brc" };
}

void tst_RibbonFileMenu::addLastFileFollowsTheListRules()
{
    QFETCH(QStringList, listed);
    QFETCH(QString, added);
    QFETCH(QStringList, expected);

    QStringList listedPaths;
    // Each listed name becomes a real file, so it passes the existence check.
    for (const QString &name : listed)
        listedPaths << makeFile(name);
    // A leading star gives a path that is never created; a name already made as a listed file is
    // reused; any other name is made into a new file.
    const QString addedPath = added.startsWith(QLatin1Char('*'))
        ? m_Dir->filePath(added.mid(1))
        : (QFile::exists(m_Dir->filePath(added)) ? m_Dir->filePath(added) : makeFile(added));
    // Paths are joined with ';', the separator the stored string uses.
    m_Menu->setLastFilesString(listedPaths.join(QLatin1Char(';')));

    m_Menu->addLastFile(addedPath);

    QStringList expectedPaths;
    for (const QString &name : expected)
        expectedPaths << m_Dir->filePath(name);
    QCOMPARE(m_Menu->getLastFilesString(), expectedPaths.join(QLatin1Char(';')));
}

void tst_RibbonFileMenu::addLastFileLeavesThePageUntilRebuilt()
{
    // addLastFile changes only the stored list; the page keeps its single button until
    // updateLastFiles rebuilds it.
    m_Menu->setLastFilesString(makeFile("a.brc"));
    m_Menu->addLastFile(makeFile("b.brc"));
    QCOMPARE(texts(recentButtons()), QStringList { "a.brc" });

    m_Menu->updateLastFiles();
    QCOMPARE(texts(recentButtons()), (QStringList { "b.brc", "a.brc" }));
}

void tst_RibbonFileMenu::recentButtonOpensItsOwnPathAndHides()
{
    // Equal names in two folders, so only the emitted path tells the buttons apart.
    const QString first = makeFile("one/same.brc");
    const QString second = makeFile("two/same.brc");
    m_Menu->setLastFilesString(first + ';' + second);
    QSignalSpy opened(m_Menu, &RibbonFileMenu::recentFileClicked);

    // Second button first, then the first; the menu is shown again each round because a
    // recent-file click hides it.
    for (int i : { 1, 0 }) {
        showMenu();
        QTest::mouseClick(recentButtons().at(i), Qt::LeftButton);
        QCOMPARE(opened.count(), 1);
        // takeFirst empties the spy, so each round's count of one covers that click alone.
        QCOMPARE(opened.takeFirst().at(0).toString(), i == 0 ? first : second);
        QVERIFY(!m_Menu->isVisible());
    }
    // Opening is no use: the order stays as it was.
    QCOMPARE(m_Menu->getLastFilesString(), first + ';' + second);

    // A file added since the page was built must not shift what the old buttons open.
    m_Menu->addLastFile(makeFile("new.brc"));
    // The page was not rebuilt after addLastFile, so button 0 still emits the first file, not
    // new.brc.
    showMenu();
    QTest::mouseClick(recentButtons().at(0), Qt::LeftButton);
    QCOMPARE(opened.count(), 1);
    QCOMPARE(opened.takeFirst().at(0).toString(), first);
}

void tst_RibbonFileMenu::buttonsStayAtTheTopAfterRebuilds()
{
    showMenu();
    // Three rebuilds in a row while the menu is visible; only the last one's two buttons may
    // remain.
    m_Menu->setLastFilesString("/a/1.brc;/a/2.brc;/a/3.brc");
    m_Menu->setLastFilesString("/b/1.brc");
    m_Menu->updateLastFiles();
    m_Menu->setLastFilesString("/c/1.brc;/c/2.brc");

    // Right after a rebuild the old buttons are already gone from the page.
    QCOMPARE(recentButtons().size(), 2);
    // Flushing deferred deletions destroys the buttons taken off the page, so the page's children
    // are then only the two live buttons.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QList<QToolButton *> children
        = m_Menu->findChild<QWidget *>(QStringLiteral("last_files_page"))
              ->findChildren<QToolButton *>();
    QCOMPARE(children.size(), 2);

    const QList<QToolButton *> buttons = recentButtons();
    // QTRY waits until the layout is applied; with 35-pixel buttons the second sits at y 35 and
    // the first at 0, so removed buttons leave no gap at the top.
    QTRY_COMPARE(buttons.at(1)->y(), 35);
    QCOMPARE(buttons.at(0)->y(), 0);
}

void tst_RibbonFileMenu::rebuildFromInsideAClickIsSafe()
{
    m_Menu->setLastFilesString("/a/1.brc;/a/2.brc");
    // The QPointer shows when the clicked button has been deleted.
    QPointer<QToolButton> clicked = recentButtons().at(0);
    // The handler rebuilds the page while the clicked button is still emitting its click; the test
    // expects the button gone only once events have been processed.
    connect(m_Menu, &RibbonFileMenu::recentFileClicked, m_Menu,
            [this](const QString &p_File) { m_Menu->setLastFilesString(p_File); });
    showMenu();

    QTest::mouseClick(clicked, Qt::LeftButton);
    // The new stored string takes effect at once, even before the old button is gone.
    QCOMPARE(m_Menu->getLastFilesString(), QStringLiteral("/a/1.brc"));
    QTRY_VERIFY(!clicked);
    QCOMPARE(texts(recentButtons()), QStringList { "1.brc" });
}

void tst_RibbonFileMenu::pageFollowsTheMouse_data()
{
    QTest::addColumn<QString>("hovered");
    QTest::addColumn<int>("page");
    // Hovering Save as shows page 1, New shows page 2, and each other command here falls back to
    // page 0.
    QTest::newRow("save as shows the formats") << "save_as_button" << 1;
    QTest::newRow("new shows the papers") << "new_button" << 2;
    QTest::newRow("open shows recent files") << "open_button" << 0;
    QTest::newRow("save shows recent files") << "save_button" << 0;
    QTest::newRow("exit shows recent files") << "close_button" << 0;
}

void tst_RibbonFileMenu::pageFollowsTheMouse()
{
    QFETCH(QString, hovered);
    QFETCH(int, page);
    showMenu();
    // Start from a page that differs from the expected one.
    const QString start
        = page == 1 ? QStringLiteral("new_button") : QStringLiteral("save_as_button");
    QTest::mouseMove(button(start));
    QTRY_VERIFY(currentPage() != page);

    QTest::mouseMove(button(hovered));
    QTRY_COMPARE(currentPage(), page);
}

void tst_RibbonFileMenu::newPaperChoiceSurvivesTheWayAcross()
{
    showMenu();
    QTest::mouseMove(button("new_button"));
    QTRY_COMPARE(currentPage(), 2);

    // Straight to the right: leaving "New" must not take the papers away.
    QTest::mouseMove(button("new_letter_p_button"));
    // Waiting until the letter button is under the mouse puts the page check after the mouse has
    // left New.
    QTRY_VERIFY(button("new_letter_p_button")->underMouse());
    QCOMPARE(currentPage(), 2);

    QSignalSpy created(m_Menu, &RibbonFileMenu::newClicked);
    QTest::mouseClick(button("new_letter_p_button"), Qt::LeftButton);
    QCOMPARE(created.count(), 1);
    // newClicked carries paper size then orientation; Letter Portrait gives Letter and Vertical.
    QCOMPARE(created.at(0).at(0).value<QPagedPaintDevice::PageSize>(), QPagedPaintDevice::Letter);
    QCOMPARE(created.at(0).at(1).value<Qt::Orientation>(), Qt::Vertical);
    // Creating a document leaves the menu open.
    QVERIFY(m_Menu->isVisible());
}

void tst_RibbonFileMenu::newButtonsTellPaperAndOrientation_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPagedPaintDevice::PageSize>("size");
    QTest::addColumn<Qt::Orientation>("orientation");
    // The plain New button reports A4 with Horizontal.
    QTest::newRow("New") << "new_button"
                         << "New" << QPagedPaintDevice::A4 << Qt::Horizontal;
    QTest::newRow("Letter Landscape")
        << "new_letter_l_button"
        << "Letter Landscape" << QPagedPaintDevice::Letter << Qt::Horizontal;
    QTest::newRow("Letter Portrait")
        << "new_letter_p_button"
        << "Letter Portrait" << QPagedPaintDevice::Letter << Qt::Vertical;
    QTest::newRow("Legal Landscape")
        << "new_legal_l_button"
        << "Legal Landscape" << QPagedPaintDevice::Legal << Qt::Horizontal;
    QTest::newRow("Legal Portrait") << "new_legal_p_button"
                                    << "Legal Portrait" << QPagedPaintDevice::Legal << Qt::Vertical;
}

void tst_RibbonFileMenu::newButtonsTellPaperAndOrientation()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QPagedPaintDevice::PageSize, size);
    QFETCH(Qt::Orientation, orientation);
    showMenu();
    // The paper buttons are reached by hovering New, which brings up page 2.
    QTest::mouseMove(button("new_button"));
    QTRY_COMPARE(currentPage(), 2);
    QSignalSpy created(m_Menu, &RibbonFileMenu::newClicked);

    QCOMPARE(button(name)->text(), text);
    QTest::mouseClick(button(name), Qt::LeftButton);

    QCOMPARE(created.count(), 1);
    QCOMPARE(created.at(0).at(0).value<QPagedPaintDevice::PageSize>(), size);
    QCOMPARE(created.at(0).at(1).value<Qt::Orientation>(), orientation);
    QVERIFY(m_Menu->isVisible());
}

void tst_RibbonFileMenu::onlyTheMenusOwnButtonsCreateDocuments()
{
    QSignalSpy created(m_Menu, &RibbonFileMenu::newClicked);
    // Neither a direct call without a sender nor a click from a button outside the menu emits
    // newClicked.
    m_Menu->newItemClicked();
    QToolButton stranger;
    connect(&stranger, &QToolButton::clicked, m_Menu, &RibbonFileMenu::newItemClicked);
    stranger.click();
    QCOMPARE(created.count(), 0);

    // The named slot still serves the menu's own buttons when connected from outside.
    connect(button("new_legal_l_button"), &QToolButton::clicked, m_Menu,
            &RibbonFileMenu::newItemClicked);
    button("new_legal_l_button")->click();
    // Two emissions: one from the menu's own handling of the click and one from the extra
    // connection, both with a menu button as sender.
    QCOMPARE(created.count(), 2);
}

void tst_RibbonFileMenu::commandButtonsEmitTheirSignal_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // Signals are given as normalized signatures, the form methodSignature returns, so each row
    // matches one spy key.
    QTest::addColumn<QByteArray>("signal");
    QTest::newRow("Open") << "open_button"
                          << "Open..." << QByteArray("openFileClicked()");
    QTest::newRow("Save") << "save_button"
                          << "Save" << QByteArray("saveFileClicked()");
    QTest::newRow("Save as") << "save_as_button"
                             << "Save as..." << QByteArray("saveAsFileClicked()");
    QTest::newRow("Exit") << "close_button"
                          << "Exit" << QByteArray("exitClicked()");
    QTest::newRow("Image") << "save_image_button"
                           << "Save as Image..." << QByteArray("saveAsImageClicked()");
    QTest::newRow("PDF") << "save_pdf_button"
                         << "Save as PDF..." << QByteArray("saveAsPDFClicked()");
    QTest::newRow("SVG") << "save_svg_button"
                         << "Save as SVG..." << QByteArray("saveAsSVGClicked()");
    QTest::newRow("Export for print")
        << "export_print_button"
        << "Export for print..." << QByteArray("exportForPrintClicked()");
    QTest::newRow("Check for print") << "check_print_button"
                                     << "Check for print" << QByteArray("checkForPrintClicked()");
    QTest::newRow("Print") << "print_button"
                           << "Print..." << QByteArray("printClicked()");
    QTest::newRow("From template") << "new_template_button"
                                   << "From template..." << QByteArray("newFromTemplateClicked()");
    QTest::newRow("Save as template")
        << "save_template_button"
        << "Save as template..." << QByteArray("saveAsTemplateClicked()");
}

void tst_RibbonFileMenu::addedExportButtonsFollowTheExports()
{
    // Buttons of further export formats come after the SVG button, in the order they were added,
    // and before the print commands; each tells its own id.
    QToolButton *first = m_Menu->addExportButton(QStringLiteral("first"), QStringLiteral("One"));
    QToolButton *second = m_Menu->addExportButton(QStringLiteral("second"), QStringLiteral("Two"));
    // The object name is built as export_, then the id, then _button.
    QCOMPARE(first->objectName(), QStringLiteral("export_first_button"));
    QCOMPARE(second->text(), QStringLiteral("Two"));
    auto *layout = button(QStringLiteral("save_svg_button"))->parentWidget()->layout();
    const int svg = layout->indexOf(button(QStringLiteral("save_svg_button")));
    QCOMPARE(layout->indexOf(first), svg + 1);
    QCOMPARE(layout->indexOf(second), svg + 2);
    // Added buttons go between the SVG and print-export buttons, in the order of the calls.
    QCOMPARE(layout->indexOf(button(QStringLiteral("export_print_button"))), svg + 3);

    showMenu();
    QSignalSpy clicked(m_Menu, &RibbonFileMenu::exportClicked);
    QSignalSpy svgClicked(m_Menu, &RibbonFileMenu::saveAsSVGClicked);
    QTest::mouseClick(second, Qt::LeftButton);
    QCOMPARE(clicked.size(), 1);
    // exportClicked carries the id passed to addExportButton, not the button's text.
    QCOMPARE(clicked.first().first().toString(), QStringLiteral("second"));
    // The added button does not emit the SVG signal.
    QCOMPARE(svgClicked.size(), 0);
}

void tst_RibbonFileMenu::commandButtonsEmitTheirSignal()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QByteArray, signal);
    m_Menu->setLastFilesString("/a/1.brc");
    showMenu();

    // Spy on every signal of the menu, so a wrong or an extra one shows.
    QMap<QByteArray, QSignalSpy *> spies;
    const QMetaObject *meta = m_Menu->metaObject();
    // methodOffset skips the methods of the base classes, so only signals declared by the menu's
    // own class get spies.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Signal)
            spies.insert(method.methodSignature(), new QSignalSpy(m_Menu, method));
    }
    // The count pins the menu's set of own signals, so a new signal changes this number.
    QCOMPARE(spies.size(), 16);
    QVERIFY(spies.contains(signal));

    QCOMPARE(button(name)->text(), text);
    // click() emits without moving the mouse, so no hover-driven page change takes part.
    button(name)->click();

    for (auto it = spies.cbegin(); it != spies.cend(); ++it)
        QCOMPARE(qMakePair(it.key(), it.value()->count()),
                 qMakePair(it.key(), it.key() == signal ? 1 : 0));
    // The spies were made with new and are deleted here.
    qDeleteAll(spies);
    // Only a recent file closes the menu.
    QVERIFY(m_Menu->isVisible());
}

void tst_RibbonFileMenu::showStartsOnTheRecentFiles()
{
    // The menu is a frameless popup window.
    QVERIFY(m_Menu->windowFlags().testFlag(Qt::Popup));
    QVERIFY(m_Menu->windowFlags().testFlag(Qt::FramelessWindowHint));
    showMenu();
    QCOMPARE(currentPage(), 0);
    // showSaveAs switches to page 1 directly, and hideAllPanels does not change the page.
    m_Menu->showSaveAs();
    QCOMPARE(currentPage(), 1);
    m_Menu->hideAllPanels();
    QCOMPARE(currentPage(), 1);

    m_Menu->hide();
    // Each show starts again on the recent-file page, whatever page was showing when the menu was
    // hidden.
    m_Menu->show();
    QCOMPARE(currentPage(), 0);
}

QTEST_MAIN(tst_RibbonFileMenu)
#include "tst_ribbonfilemenu.moc"
