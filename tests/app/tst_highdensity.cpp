// The window on a high-density screen (QT_SCALE_FACTOR=2): it is drawn with two device
// pixels to a logical one, and the ribbon's icons and the sheet use them instead of being scaled up
// from pictures made for one.
#include "startup.h"
#include "windowfixture.h"

#include <QLabel>
#include <QToolButton>
#include <QWindow>

using namespace windowfixture;

class tst_HighDensity : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void windowIsDrawnAtTheScreensDensity();
    void iconsHaveTheirOwnPixels_data();
    void iconsHaveTheirOwnPixels();
    void sheetIsDrawnWithEveryPixel();
    void objectListIconsHaveTheirOwnPixels();

private:
    QTemporaryDir m_Settings;
};

void tst_HighDensity::initTestCase()
{
    keepSettingsIn(m_Settings);
    QVERIFY(QCoreApplication::testAttribute(Qt::AA_UseHighDpiPixmaps));
}

void tst_HighDensity::windowIsDrawnAtTheScreensDensity()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    QCOMPARE(fixture.window().devicePixelRatioF(), 2.0);
    const QPixmap grab = fixture.window().grab();
    QCOMPARE(grab.devicePixelRatioF(), 2.0);
    QCOMPARE(grab.size(), fixture.window().size() * 2);
}

void tst_HighDensity::iconsHaveTheirOwnPixels_data()
{
    QTest::addColumn<QString>("button");
    for (const char *name :
         { "add_text_button", "remove_text_button", "add_image_button", "remove_image_button",
           "fit_width_button", "fit_height_button", "fill_button", "add_rectangle_button",
           "add_ellipse_button", "add_line_button" })
        QTest::newRow(name) << QString::fromLatin1(name);
}

// A 32-pixel ribbon icon is painted from a 64-pixel picture, not from a 32-pixel one enlarged.
void tst_HighDensity::iconsHaveTheirOwnPixels()
{
    QFETCH(QString, button);
    Fixture fixture;
    QVERIFY(fixture.show());
    auto *control = fixture.window().findChild<QToolButton *>(button);
    QVERIFY(control);
    const QSize size = control->iconSize();
    const QPixmap pixmap = control->icon().pixmap(fixture.window().windowHandle(), size);
    QCOMPARE(pixmap.devicePixelRatioF(), 2.0);
    QCOMPARE(pixmap.size(), size * 2);
    bool ownPixels = false;
    for (const QSize &available : control->icon().availableSizes())
        ownPixels = ownPixels || available.width() >= 2 * size.width();
    QVERIFY2(ownPixels, qPrintable(button));
}

// The view paints the sheet straight onto the screen's device pixels.
void tst_HighDensity::sheetIsDrawnWithEveryPixel()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    const QImage image = fixture.viewport()->grab().toImage();
    QCOMPARE(image.devicePixelRatioF(), 2.0);
    QCOMPARE(image.size(), fixture.viewport()->size() * 2);
}

// The kind of each row (text or picture) is shown from the icon file's 48-pixel picture.
void tst_HighDensity::objectListIconsHaveTheirOwnPixels()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    fixture.window().addTextClicked();
    const auto *label = fixture.objectList()->findChild<QLabel *>(QStringLiteral("icon_label"));
    QVERIFY(label);
    const QPixmap pixmap = label->pixmap(Qt::ReturnByValue);
    QCOMPARE(pixmap.devicePixelRatioF(), 2.0);
    QCOMPARE(pixmap.size(), QSize(48, 48));
}

int main(int argc, char *argv[])
{
    // Every window at twice the density, as on a high-density screen.
    qputenv("QT_SCALE_FACTOR", "2");
    Startup::prepareEnvironment();
    QApplication application(argc, argv);
    tst_HighDensity test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_highdensity.moc"
