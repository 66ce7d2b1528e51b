// The Image tab's Crop and Remove crop buttons, and the window's keys in crop mode.
#include "scenechange.h"
#include "startup.h"
#include "windowfixture.h"

#include <QRect>
#include <QToolButton>
#include <QUndoStack>

using namespace windowfixture;

// Each test builds its own Picture, so the window, the scene and its undo stack never carry over
// from one test to the next.
class tst_CropButtons : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cropButtonStartsAndEndsCropMode();
    void escapeEndsCroppingAndKeepsTheSelection();
    void removeCropIsOneStep();

private:
    // Settings folder kept for the whole run; initTestCase checks that it was created and hands it
    // to keepSettingsIn before any window is built.
    QTemporaryDir m_Settings;
};

namespace {

// A shown-ready Fixture holding one 300×200 picture added through the ribbon. Members are
// destroyed in reverse order, so the fixture and its window go before m_Pictures removes the
// folder holding the image file.
struct Picture
{
    Picture()
    {
        // dynamic_cast yields null if the ribbon added something other than a PixmapItem; the
        // first test checks for that before it uses the picture.
        picture = dynamic_cast<PixmapItem *>(fixture.addImageFromRibbon(
            writePicture(m_Pictures, QStringLiteral("photo.png"), QSize(300, 200))));
    }
    QTemporaryDir m_Pictures;
    Fixture fixture;
    PixmapItem *picture = nullptr;
};

} // namespace

void tst_CropButtons::initTestCase()
{
    QVERIFY(m_Settings.isValid());
    keepSettingsIn(m_Settings);
    Startup::setApplicationIdentity(QStringLiteral("1.0.0.0"));
}

void tst_CropButtons::cropButtonStartsAndEndsCropMode()
{
    Picture p;
    Fixture &f = p.fixture;
    QVERIFY(f.show());
    QVERIFY(p.picture);
    auto *crop = f.find<QToolButton>("crop_button");
    auto *remove = f.find<QToolButton>("remove_crop_button");
    // Counted before any click, so the final comparison shows that selecting, toggling crop mode
    // and double clicking added no undo step.
    const int steps = f.scene().undoStack()->count();
    // A click on the empty sheet leaves nothing selected, and with no selection both buttons are
    // disabled.
    f.clickEmptySheet(QPointF(3000, 2000));
    QVERIFY(!crop->isEnabled());
    QVERIFY(!remove->isEnabled());

    f.clickItem(p.picture);
    QVERIFY(crop->isEnabled());
    // An uncropped picture has no crop to remove, so only Crop is enabled.
    QVERIFY(!remove->isEnabled());
    f.clickButton("crop_button");
    QVERIFY(p.picture->isCropping());
    QVERIFY(crop->isChecked());
    // The keys that end cropping reach the picture from the sheet.
    QVERIFY(f.view().hasFocus());
    // A second click on the checked button leaves crop mode again.
    f.clickButton("crop_button");
    QVERIFY(!p.picture->isCropping());
    QVERIFY(!crop->isChecked());

    // A double click on the picture starts it too, and the button follows.
    f.clickItem(p.picture);
    const QPoint centre = f.pointOn(p.picture);
    QTest::mouseDClick(f.viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseRelease(f.viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    QVERIFY(p.picture->isCropping());
    QVERIFY(crop->isChecked());
    // Cropping without moving an edge changes nothing.
    QCOMPARE(f.scene().undoStack()->count(), steps);
}

// Escape means two things: in crop mode it only ends cropping, and otherwise it clears the
// selection.
void tst_CropButtons::escapeEndsCroppingAndKeepsTheSelection()
{
    Picture p;
    Fixture &f = p.fixture;
    QVERIFY(f.show());
    f.clickItem(p.picture);
    f.clickButton("crop_button");
    QVERIFY(p.picture->isCropping());
    QTest::keyClick(&f.view(), Qt::Key_Escape);
    QVERIFY(!p.picture->isCropping());
    QVERIFY(p.picture->isSelected());
    QVERIFY(!f.find<QToolButton>("crop_button")->isChecked());
    // Out of crop mode, Escape clears the selection as ever.
    QTest::keyClick(&f.view(), Qt::Key_Escape);
    QVERIFY(!p.picture->isSelected());
}

void tst_CropButtons::removeCropIsOneStep()
{
    Picture p;
    Fixture &f = p.fixture;
    QVERIFY(f.show());
    f.clickItem(p.picture);
    // Kept so the test can show that Remove crop puts the picture back where it stood before the
    // crop.
    const QPointF place = p.picture->pos();
    {
        // The block ends the SceneChange right after the crop, before the Remove crop button and
        // the undo count are read.
        const SceneChange change(&f.scene());
        p.picture->cropInPlace(QRect(50, 40, 200, 100));
    }
    auto *remove = f.find<QToolButton>("remove_crop_button");
    QVERIFY(remove->isEnabled());
    // Read after the crop, so the expected count of steps + 1 is the Remove crop step alone.
    const int steps = f.scene().undoStack()->count();
    f.clickButton("remove_crop_button");
    QVERIFY(!p.picture->isCropped());
    QCOMPARE(p.picture->pos(), place);
    QCOMPARE(p.picture->pixmap().size(), QSize(300, 200));
    QVERIFY(!remove->isEnabled());
    QCOMPARE(f.scene().undoStack()->count(), steps + 1);
    QCOMPARE(f.scene().undoStack()->undoText(), QStringLiteral("Remove crop"));
    // Undo restores the exact rectangle (50, 40, 200, 100), not just a cropped flag, and Remove
    // crop is enabled again.
    QVERIFY(f.scene().undo());
    QCOMPARE(p.picture->cropRect(), QRect(50, 40, 200, 100));
    QVERIFY(remove->isEnabled());
}

QTEST_MAIN(tst_CropButtons)
#include "tst_cropbuttons.moc"
