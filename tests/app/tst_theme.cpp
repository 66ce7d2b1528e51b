// The window under the desktop's colour scheme and icon theme: every text it shows reads on its
// background under a dark scheme, its look under the default light palette is the one it was drawn
// with, and its icons come from the desktop's theme once the window is on the screen.
#include "darkpalette.h"
#include "desktopicons.h"
#include "ribbonpalette.h"
#include "windowfixture.h"

#include <QDockWidget>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// The most common colour of the rectangle is its background; its text is the pixel that stands
// out from it most.
double contrastIn(const QImage &p_Grab, const QRect &p_Rect, QColor *p_Background = nullptr)
{
    const QRect rect = p_Rect.intersected(p_Grab.rect());
    QHash<QRgb, int> counts;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            ++counts[p_Grab.pixel(x, y)];
    QRgb background = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    double best = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = qMax(best, RibbonPalette::contrast(QColor(it.key()), QColor(background)));
    if (p_Background)
        *p_Background = QColor(background);
    return best;
}

// A window grab in the window's own pixels.
// A new application palette, told to every widget as QApplication tells them once its event loop
// runs (a test's does not).
void changeScheme(const QPalette &p_Palette)
{
    QApplication::setPalette(p_Palette);
    QEvent change(QEvent::ApplicationPaletteChange);
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget *widget : widgets)
        QApplication::sendEvent(widget, &change);
    // The window restyles itself once the change has reached every widget.
    QApplication::processEvents();
}

QImage grab(QWidget &p_Window)
{
    return p_Window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}

class TestTheme : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void iconsFromTheTheme();
    void designedLookUnderTheDefaultPalette();
    void textsReadUnderADarkScheme_data();
    void textsReadUnderADarkScheme();
    void newTextsAreInkUnderADarkScheme();
    void followsASchemeChangedWhileRunning();

private:
    QTemporaryDir m_Settings;
    QTemporaryDir m_Theme;
};

void TestTheme::initTestCase()
{
    windowfixture::keepSettingsIn(m_Settings);
    // A small icon theme holding one of the window's icons, red, and nothing else.
    QVERIFY(QDir(m_Theme.path()).mkpath(QStringLiteral("plexafoldtest/32x32/actions")));
    QFile index(m_Theme.filePath(QStringLiteral("plexafoldtest/index.theme")));
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=plexafoldtest\nDirectories=32x32/actions\n\n"
                "[32x32/actions]\nSize=32\nContext=Actions\nType=Fixed\n");
    index.close();
    QImage red(32, 32, QImage::Format_ARGB32);
    red.fill(Qt::red);
    QVERIFY(
        red.save(m_Theme.filePath(QStringLiteral("plexafoldtest/32x32/actions/insert-text.png"))));
    QIcon::setThemeSearchPaths({ m_Theme.path() });
    QIcon::setThemeName(QStringLiteral("plexafoldtest"));
}

void TestTheme::iconsFromTheTheme()
{
    QVERIFY(!DesktopIcons::themeUsed());
    windowfixture::Fixture fixture;
    auto *add = fixture.find<QToolButton>("add_text_button");
    auto *remove = fixture.find<QToolButton>("remove_text_button");
    QVERIFY(remove && add);
    const QImage ownAdd = add->icon().pixmap(32).toImage();
    const QImage ownRemove = remove->icon().pixmap(32).toImage();
    QVERIFY(ownAdd.pixelColor(16, 16) != QColor(Qt::red));
    QVERIFY(fixture.show());
    // Once the window is on the screen and its events have turned, the theme's icon, where it has
    // one; our own where it has none.
    QTRY_COMPARE(add->icon().pixmap(32).toImage().pixelColor(16, 16), QColor(Qt::red));
    QVERIFY(DesktopIcons::themeUsed());
    QCOMPARE(remove->icon().pixmap(32).toImage(), ownRemove);
    // The drawn button shows it too.
    const QImage drawn = add->grab().toImage();
    QCOMPARE(drawn.pixelColor(drawn.rect().center()), QColor(Qt::red));
    QIcon::setThemeName(QString());
}

void TestTheme::designedLookUnderTheDefaultPalette()
{
    // The palette a plain Qt application starts with is the one the colours were drawn for: there
    // the window keeps the style sheet of its form unchanged.
    QVERIFY(RibbonPalette::isDesignPalette(QGuiApplication::palette()));
    const QString sheet = QStringLiteral("QLabel { color: #788399; background-color: #F9FCFD; }");
    QCOMPARE(RibbonPalette::adaptStyleSheet(sheet, QGuiApplication::palette()), sheet);
    windowfixture::Fixture fixture;
    QVERIFY(fixture.window().styleSheet().contains(QLatin1String("#1E395B")));
    // Under a dark scheme no colour of the sheet is the one drawn for the light palette.
    const QString dark
        = RibbonPalette::adaptStyleSheet(fixture.window().styleSheet(), darkPalette());
    for (const char *light : { "#DBE8F3", "#F9FCFD", "#1E395B", "#788399", "#FBFDFF" })
        QVERIFY2(!dark.contains(QLatin1String(light), Qt::CaseInsensitive), light);
}

void TestTheme::textsReadUnderADarkScheme_data()
{
    QTest::addColumn<int>("tab");
    for (int tab = 0; tab < 4; ++tab)
        QTest::addRow("tab %d", tab) << tab;
}

void TestTheme::textsReadUnderADarkScheme()
{
    QFETCH(int, tab);
    const QPalette light = QGuiApplication::palette();
    QApplication::setPalette(darkPalette());
    auto restore = qScopeGuard([&light] { QApplication::setPalette(light); });
    windowfixture::Fixture fixture;
    fixture.window().resize(1400, 800);
    QVERIFY(fixture.show());
    QRibbonTabs *ribbon = fixture.ribbon();
    if (tab >= ribbon->findChild<QTabWidget *>()->count())
        QSKIP("no such tab");
    ribbon->setCurrentTab(tab);
    fixture.window().statusBar()->clearMessage();
    QApplication::processEvents();
    QWidget &window = fixture.window();
    const QImage image = grab(window);

    int looked = 0;
    // Every label with a text that shows and takes input (a disabled one is not read as text).
    for (QLabel *label : window.findChildren<QLabel *>()) {
        if (label->text().isEmpty() || !label->isVisibleTo(&window) || !label->isEnabled()
            || label->window() != &window)
            continue;
        const QRect rect(label->mapTo(&window, label->contentsRect().topLeft()),
                         label->contentsRect().size());
        if (!window.rect().contains(rect.center()))
            continue;
        QColor background;
        const double contrast = contrastIn(image, rect, &background);
        QVERIFY2(contrast >= RibbonPalette::MinimumContrast,
                 qPrintable(QStringLiteral("\"%1\" (%2): %3 on %4")
                                .arg(label->text(), label->objectName())
                                .arg(contrast, 0, 'f', 2)
                                .arg(background.name())));
        ++looked;
    }
    QVERIFY(looked >= 5);

    // The tab names, selected and not.
    QTabBar *tabs = ribbon->findChild<QTabBar *>();
    for (int i = 0; i < tabs->count(); ++i) {
        const QRect rect = tabs->tabRect(i).adjusted(4, 4, -4, -3);
        const QRect inWindow(tabs->mapTo(&window, rect.topLeft()), rect.size());
        const double contrast = contrastIn(image, inWindow);
        QVERIFY2(contrast >= RibbonPalette::MinimumContrast,
                 qPrintable(tabs->tabText(i) + QStringLiteral(": %1").arg(contrast)));
    }

    // The object list's dock title.
    for (QDockWidget *dock : window.findChildren<QDockWidget *>()) {
        if (!dock->isVisible())
            continue;
        const int titleHeight = dock->widget()->geometry().top();
        QVERIFY(titleHeight > 8);
        const QRect title(dock->mapTo(&window, QPoint(3, 3)),
                          QSize(dock->width() / 2, titleHeight - 6));
        const double contrast = contrastIn(image, title);
        QVERIFY2(contrast >= RibbonPalette::MinimumContrast,
                 qPrintable(dock->windowTitle() + QStringLiteral(": %1").arg(contrast)));
    }

    // PLEXAFOLD_GRAB=folder keeps the window and its file menu under the dark scheme there.
    if (tab == 0 && qEnvironmentVariableIsSet("PLEXAFOLD_GRAB")) {
        const QString folder = qEnvironmentVariable("PLEXAFOLD_GRAB");
        image.save(folder + QStringLiteral("/theme-dark-window.png"));
        ribbon->openFileMenu();
        auto *menu = window.findChild<RibbonFileMenu *>();
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        menu->grab().save(folder + QStringLiteral("/theme-dark-filemenu.png"));
        menu->hide();
    }

    // The File button's name on its blue.
    auto *file = fixture.find<QWidget>("fileButton");
    const QRect fileRect(file->mapTo(&window, QPoint(2, 2)), file->size() - QSize(4, 4));
    QVERIFY(contrastIn(image, fileRect) >= RibbonPalette::MinimumContrast);
}

void TestTheme::newTextsAreInkUnderADarkScheme()
{
    const QPalette light = QGuiApplication::palette();
    QApplication::setPalette(darkPalette());
    auto restore = qScopeGuard([&light] { QApplication::setPalette(light); });
    BrochureTextItem text(QString(), nullptr);
    QCOMPARE(text.defaultTextColor(), QColor(Qt::black));
}

void TestTheme::followsASchemeChangedWhileRunning()
{
    const QPalette light = QGuiApplication::palette();
    auto restore = qScopeGuard([&light] { QApplication::setPalette(light); });
    windowfixture::Fixture fixture;
    QVERIFY(fixture.show());
    MainWindow &window = fixture.window();
    auto *menu = window.findChild<RibbonFileMenu *>();
    auto *arrow = window.findChild<QToolButton *>(QStringLiteral("ribbon_scroll_left"));
    QVERIFY(menu && arrow);
    const QString windowSheet = window.styleSheet();
    const QString menuSheet = menu->styleSheet();
    const QString arrowSheet = arrow->styleSheet();

    changeScheme(darkPalette());
    QVERIFY(!window.styleSheet().contains(QLatin1String("#1E395B")));
    QVERIFY(!menu->styleSheet().contains(QLatin1String("white")));
    QVERIFY(!arrow->styleSheet().contains(QLatin1String("#EEF2F5")));
    const QImage dark = grab(window);
    QVERIFY(contrastIn(
                dark,
                QRect(window.statusBar()->mapTo(&window, QPoint(0, 0)), window.statusBar()->size()))
            >= RibbonPalette::MinimumContrast);

    // Back to the light scheme: the sheets are the ones drawn for it, letter for letter.
    changeScheme(light);
    QCOMPARE(window.styleSheet(), windowSheet);
    QCOMPARE(menu->styleSheet(), menuSheet);
    QCOMPARE(arrow->styleSheet(), arrowSheet);
}

QTEST_MAIN(TestTheme)
#include "tst_theme.moc"
