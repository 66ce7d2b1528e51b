#include "brochuretextitem.h"
#include "listitemwidget.h"
#include "pixmapitem.h"
#include "pngwriter.h"
#include "startup.h"
#include "windowfixture.h"

#include <QBuffer>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>
#include <QToolButton>

using namespace windowfixture;

namespace {

ListItemWidget *rowWidget(Fixture &p_Fixture, int p_Row)
{
    QListWidget *list = p_Fixture.objectList();
    return qobject_cast<ListItemWidget *>(list->itemWidget(list->item(p_Row)));
}

QStringList rowTitles(Fixture &p_Fixture)
{
    QStringList titles;
    for (int row = 0; row < p_Fixture.objectList()->count(); ++row)
        titles << rowWidget(p_Fixture, row)
                      ->findChild<QLabel *>(QStringLiteral("title_label"))
                      ->text();
    return titles;
}

QList<int> selectedRows(Fixture &p_Fixture)
{
    QList<int> rows;
    for (QListWidgetItem *item : p_Fixture.objectList()->selectedItems())
        rows << p_Fixture.objectList()->row(item);
    return rows;
}

QImage kindIcon(ListItemWidget *p_Row)
{
    return p_Row->findChild<QLabel *>(QStringLiteral("icon_label"))
        ->pixmap(Qt::ReturnByValue)
        .toImage();
}

}

class tst_ObjectList : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void rowsAreAddedInOrder();
    void cancelledImageDialogAddsNothing();
    void fileThatIsNoPictureAddsNothing();
    void photoSavedRightAfterItsAddHoldsItsPicture_data();
    void photoSavedRightAfterItsAddHoldsItsPicture();
    void photoRemovedRightAfterItsAdd();
    void clickingARowSelectsItsItem();
    void ctrlClickingTheSelectedRowClearsTheSelection();
    void clickingAnItemMarksItsRow();
    void imageFromTheListLeavesTheTextControls();
    void removingAnItemRemovesExactlyItsRow();
    void rowTogglesMoveAndHideTheItem();
    void rowTogglesSayWhatTheyDo();
    void clickingARowOfTheOtherFaceShowsThatFace_data();
    void clickingARowOfTheOtherFaceShowsThatFace();
    void rebuildNumbersFromOneInsideFirst();
    void rebuildAfterLoadingAProject();

private:
    QTemporaryDir m_Settings;
};

void tst_ObjectList::initTestCase()
{
    QVERIFY(m_Settings.isValid());
    keepSettingsIn(m_Settings);
    Startup::setApplicationIdentity(QStringLiteral("1.0.0.0"));
}

void tst_ObjectList::rowsAreAddedInOrder()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    QGraphicsItem *first = fixture.addTextFromRibbon();
    QGraphicsItem *picture = fixture.addImageFromRibbon(
        writePicture(fixture.m_Files, QStringLiteral("a.png"), QSize(120, 80)));
    QGraphicsItem *second = fixture.addTextFromRibbon();
    QVERIFY(first && picture && second);

    QCOMPARE(rowTitles(fixture),
             QStringList(
                 { QStringLiteral("Item 0"), QStringLiteral("Item 1"), QStringLiteral("Item 2") }));
    QCOMPARE(rowWidget(fixture, 0)->item(), first);
    QCOMPARE(rowWidget(fixture, 1)->item(), picture);
    QCOMPARE(rowWidget(fixture, 2)->item(), second);
    QCOMPARE(kindIcon(rowWidget(fixture, 0)), kindIcon(rowWidget(fixture, 2)));
    QVERIFY(kindIcon(rowWidget(fixture, 0)) != kindIcon(rowWidget(fixture, 1)));
    QCOMPARE(fixture.objectList()->visualItemRect(fixture.objectList()->item(0)).height(), 33);
    // A new item arrives selected, alone, and so does its row.
    QCOMPARE(fixture.scene().selectedInOrder(), QList<QGraphicsItem *>({ second }));
    QCOMPARE(selectedRows(fixture), QList<int>({ 2 }));
    QCOMPARE(static_cast<PixmapItem *>(picture)->originalPixmap().size(), QSize(120, 80));
    QCOMPARE(fixture.m_FileDialogs.last(),
             QStringLiteral("Open image|Images (*.png *.jpg *.jpeg *.gif *.tif *.tiff *.mng);;"
                            "All files (*.*)"));
}

void tst_ObjectList::cancelledImageDialogAddsNothing()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    QVERIFY(!fixture.addImageFromRibbon(QString()));
    QCOMPARE(fixture.m_FileDialogs.size(), 1);
    QCOMPARE(fixture.objectList()->count(), 0);
    QVERIFY(!fixture.scene().m_Modified);
}

void tst_ObjectList::fileThatIsNoPictureAddsNothing()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    QFile notes(fixture.m_Files.filePath(QStringLiteral("notes.png")));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("these are words, not pixels");
    notes.close();

    QVERIFY(!fixture.addImageFromRibbon(notes.fileName()));
    QCOMPARE(fixture.m_Warnings.size(), 1);
    QCOMPARE(fixture.m_Warnings.first().m_Title, QStringLiteral("Open image"));
    QVERIFY(fixture.m_Warnings.first().m_Text.contains(QStringLiteral("notes.png")));
    QCOMPARE(fixture.scene().imageItems().size(), 0);
    QCOMPARE(fixture.objectList()->count(), 0);
    QVERIFY(!fixture.scene().m_Modified);
}

namespace {

// A picture with detail, large enough that its encoding as PNG is still running when the save
// that follows at once asks for it.
QString writePhoto(const QTemporaryDir &p_Folder, const QString &p_Name, const char *p_Format)
{
    QImage photo(1600, 1200, QImage::Format_RGB32);
    photo.fill(Qt::white);
    QPainter painter(&photo);
    for (int x = 0; x < photo.width(); x += 6)
        painter.fillRect(x, (x * 7) % 1200, 3, 400, QColor::fromHsv(x % 360, 200, 180));
    painter.end();
    const QString path = p_Folder.filePath(p_Name);
    // Compressed harder than Qt's default, so that a new encoding of a PNG would show.
    return photo.save(path, p_Format, 0) ? path : QString();
}

QByteArray fileBytes(const QString &p_Path)
{
    QFile file(p_Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The editor's encoding of an original: its banded writer where it takes the image, else Qt's.
QByteArray pngOf(const QPixmap &p_Picture)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    const QImage image = p_Picture.toImage();
    if (pngWriterTakes(image))
        writePng(image, buffer);
    else
        p_Picture.save(&buffer, "PNG");
    return png;
}

} // namespace

void tst_ObjectList::photoSavedRightAfterItsAddHoldsItsPicture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("JPEG: the original encoded as ever") << "photo.jpg" << QByteArray("JPEG");
    QTest::newRow("PNG: the file's own bytes") << "photo.png" << QByteArray("PNG");
}

// The encoding of an added photograph runs beside the window; a save made at once waits for it.
void tst_ObjectList::photoSavedRightAfterItsAddHoldsItsPicture()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    Fixture fixture;
    QVERIFY(fixture.show());
    const QString photo = writePhoto(fixture.m_Files, name, format.constData());
    QVERIFY(!photo.isEmpty());
    const QPixmap expected(photo);
    const QByteArray bytes = format == "PNG" ? fileBytes(photo) : pngOf(expected);
    const QString project = fixture.m_Files.filePath(QStringLiteral("saved.brc"));
    fixture.m_NextSaveFile = project;

    auto *added = static_cast<PixmapItem *>(fixture.addImageFromRibbon(photo));
    QVERIFY(added);
    QCOMPARE(added->originalPixmap().toImage(), expected.toImage());
    fixture.clickFileMenu("save_button");
    QVERIFY(!fixture.scene().m_Modified);

    BrochureScene opened;
    QString error;
    QVERIFY2(loadProject(opened, project, &error), qPrintable(error));
    QCOMPARE(opened.imageItems().size(), 1);
    QCOMPARE(opened.imageItems().first()->sourcePng(), bytes);
    QCOMPARE(opened.imageItems().first()->originalPixmap().toImage(), expected.toImage());
}

void tst_ObjectList::photoRemovedRightAfterItsAdd()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    const QString photo = writePhoto(fixture.m_Files, QStringLiteral("photo.jpg"), "JPEG");
    QGraphicsItem *added = fixture.addImageFromRibbon(photo);
    QVERIFY(added);
    added->setSelected(true);
    fixture.clickButton("remove_image_button");
    QTRY_VERIFY(fixture.scene().imageItems().isEmpty());
    QCOMPARE(fixture.objectList()->count(), 0);

    // The next picture's encoding comes after the one given up.
    auto *next = static_cast<PixmapItem *>(fixture.addImageFromRibbon(photo));
    QVERIFY(next);
    QCOMPARE(next->sourcePng(), pngOf(QPixmap(photo)));
}

void tst_ObjectList::clickingARowSelectsItsItem()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    QGraphicsItem *text = fixture.addTextFromRibbon();
    QGraphicsItem *picture = fixture.addImageFromRibbon(
        writePicture(fixture.m_Files, QStringLiteral("a.png"), QSize(120, 80)));
    picture->setPos(700, 500);
    // New items arrive selected; this starts from no selection.
    fixture.scene().deselectAll();
    fixture.ribbon()->setCurrentTab(2);

    fixture.clickRow(1);
    QVERIFY(picture->isSelected());
    QVERIFY(!text->isSelected());
    QCOMPARE(fixture.ribbon()->currentTab(), 1);
    QVERIFY(fixture.find<QWidget>("image_geometry_widget")->isEnabled());
    QCOMPARE(fixture.find<QDoubleSpinBox>("image_x_box")->value(), 700.0);

    fixture.clickRow(0);
    QVERIFY(text->isSelected());
    QVERIFY(!picture->isSelected());
    QCOMPARE(fixture.ribbon()->currentTab(), 0);
    QVERIFY(fixture.find<QWidget>("font_group")->isEnabled());
    QCOMPARE(selectedRows(fixture), QList<int>({ 0 }));
}

void tst_ObjectList::ctrlClickingTheSelectedRowClearsTheSelection()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    QGraphicsItem *text = fixture.addTextFromRibbon();
    fixture.clickRow(0);
    QVERIFY(text->isSelected());

    fixture.clickRow(0, Qt::ControlModifier);
    QVERIFY(selectedRows(fixture).isEmpty());
    QCOMPARE(fixture.scene().selectedCount(), 0);
    for (const char *name :
         { "font_group", "text_geometry_widget", "opacity_slider_text", "remove_text_button" })
        QVERIFY2(!fixture.find<QWidget>(name)->isEnabled(), name);
}

void tst_ObjectList::clickingAnItemMarksItsRow()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    QGraphicsItem *text = fixture.addTextFromRibbon();
    QGraphicsItem *picture = fixture.addImageFromRibbon(
        writePicture(fixture.m_Files, QStringLiteral("a.png"), QSize(120, 80)));
    picture->setPos(900, 600);

    fixture.clickItem(text);
    QCOMPARE(selectedRows(fixture), QList<int>({ 0 }));
    // Both items selected, yet the list selects one row: the last one selected.
    fixture.clickItem(picture, Qt::ControlModifier);
    QCOMPARE(fixture.scene().selectedCount(), 2);
    QCOMPARE(selectedRows(fixture), QList<int>({ 1 }));
    // The list only followed: it did not select anything in the scene by itself.
    QVERIFY(text->isSelected());

    fixture.clickEmptySheet(QPointF(3000, 2000));
    QVERIFY(selectedRows(fixture).isEmpty());
}

void tst_ObjectList::imageFromTheListLeavesTheTextControls()
{
    // The text's deselection arrives while the list holds the guard, so the text controls stay
    // as they were while the picture's controls are filled.
    Fixture fixture;
    QVERIFY(fixture.show());
    QGraphicsItem *text = fixture.addTextFromRibbon();
    // New items arrive in the same place; the picture moves off the text.
    fixture
        .addImageFromRibbon(writePicture(fixture.m_Files, QStringLiteral("a.png"), QSize(120, 80)))
        ->setPos(1500, 1000);
    fixture.clickItem(text);
    fixture.clickRow(1);
    QCOMPARE(fixture.ribbon()->currentTab(), 1);
    QVERIFY(fixture.find<QWidget>("image_geometry_widget")->isEnabled());
    QVERIFY(fixture.find<QWidget>("text_geometry_widget")->isEnabled());
    QVERIFY(fixture.find<QWidget>("remove_text_button")->isEnabled());
    QVERIFY(!fixture.find<QWidget>("font_group")->isEnabled());
}

void tst_ObjectList::removingAnItemRemovesExactlyItsRow()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    fixture.addTextFromRibbon();
    QGraphicsItem *middle = fixture.addTextFromRibbon();
    middle->setPos(800, 800);
    fixture.addTextFromRibbon()->setPos(1600, 1600);
    QPointer<ListItemWidget> middleRow = rowWidget(fixture, 1);

    fixture.clickItem(middle);
    fixture.clickButton("remove_text_button");
    QCOMPARE(rowTitles(fixture),
             QStringList({ QStringLiteral("Item 0"), QStringLiteral("Item 2") }));
    QCOMPARE(fixture.scene().textItems().size(), 2);
    QTRY_VERIFY(middleRow.isNull());
    QVERIFY(!fixture.find<QWidget>("remove_text_button")->isEnabled());

    // The numbering goes on from the number of rows, so titles can repeat.
    fixture.addTextFromRibbon();
    QCOMPARE(rowTitles(fixture).last(), QStringLiteral("Item 2"));
}

void tst_ObjectList::rowTogglesMoveAndHideTheItem()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    QGraphicsItem *kept = fixture.addTextFromRibbon();
    QGraphicsItem *moved = fixture.addTextFromRibbon();
    ListItemWidget *row = rowWidget(fixture, 1);
    auto *side = row->findChild<QToolButton *>(QStringLiteral("side_button"));
    auto *visible = row->findChild<QToolButton *>(QStringLiteral("visible_button"));
    fixture.scene().setModyfied(false);

    QTest::mouseClick(side, Qt::LeftButton);
    QVERIFY(side->isChecked());
    QCOMPARE(fixture.scene().m_OutsideItems, QList<QGraphicsItem *>({ moved }));
    QVERIFY(!moved->isVisible());
    QVERIFY(fixture.scene().m_Modified);
    QTest::mouseClick(side, Qt::LeftButton);
    QCOMPARE(fixture.scene().m_InsideItems, QList<QGraphicsItem *>({ kept, moved }));
    QVERIFY(moved->isVisible());

    QTest::mouseClick(visible, Qt::LeftButton);
    QVERIFY(!visible->isChecked());
    QVERIFY(!moved->isVisible());
    QVERIFY(!static_cast<BrochureTextItem *>(moved)->isItemVisible());
    QTest::mouseClick(visible, Qt::LeftButton);
    QVERIFY(moved->isVisible());
    // The row kept its place and title throughout.
    QCOMPARE(rowWidget(fixture, 1), row);
    QCOMPARE(rowTitles(fixture).last(), QStringLiteral("Item 1"));
}

void tst_ObjectList::rowTogglesSayWhatTheyDo()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    fixture.addTextFromRibbon();
    ListItemWidget *row = rowWidget(fixture, 0);
    auto *side = row->findChild<QToolButton *>(QStringLiteral("side_button"));
    auto *visible = row->findChild<QToolButton *>(QStringLiteral("visible_button"));
    QCOMPARE(side->toolTip(), QStringLiteral("Show on the outside"));
    QCOMPARE(visible->toolTip(), QStringLiteral("Hide"));

    QTest::mouseClick(side, Qt::LeftButton);
    QTest::mouseClick(visible, Qt::LeftButton);
    QCOMPARE(side->toolTip(), QStringLiteral("Show on the inside"));
    QCOMPARE(visible->toolTip(), QStringLiteral("Show"));

    // Rows made by a rebuild start with the tips of their item's state.
    fixture.window().fillItemList();
    row = rowWidget(fixture, 0);
    QCOMPARE(row->findChild<QToolButton *>(QStringLiteral("side_button"))->toolTip(),
             QStringLiteral("Show on the inside"));
    QCOMPARE(row->findChild<QToolButton *>(QStringLiteral("visible_button"))->toolTip(),
             QStringLiteral("Show"));
}

void tst_ObjectList::clickingARowOfTheOtherFaceShowsThatFace_data()
{
    QTest::addColumn<bool>("image");
    QTest::newRow("text") << false;
    QTest::newRow("picture") << true;
}

void tst_ObjectList::clickingARowOfTheOtherFaceShowsThatFace()
{
    QFETCH(bool, image);
    Fixture fixture;
    QVERIFY(fixture.show());
    QGraphicsItem *inside = fixture.addTextFromRibbon();
    // Made on the outside face, then the inside face is shown again, as a user would do it.
    QTest::mouseClick(fixture.find<QWidget>("outside_box"), Qt::LeftButton);
    QVERIFY(!fixture.scene().isInside());
    QGraphicsItem *outside = image ? fixture.addImageFromRibbon(writePicture(
                                 fixture.m_Files, QStringLiteral("a.png"), QSize(120, 80)))
                                   : fixture.addTextFromRibbon();
    QVERIFY(outside);
    outside->setPos(600, 400);
    QTest::mouseClick(fixture.find<QWidget>("inside_box"), Qt::LeftButton);
    QVERIFY(fixture.scene().isInside());
    QVERIFY(!outside->isVisible());

    fixture.clickRow(1);
    QVERIFY(!fixture.scene().isInside());
    QVERIFY(fixture.find<QRadioButton>("outside_box")->isChecked());
    QVERIFY(outside->isVisible());
    QVERIFY(!inside->isVisible());
    QVERIFY(outside->isSelected());
    QCOMPARE(fixture.scene().selectedCount(), 1);
    QCOMPARE(fixture.ribbon()->currentTab(), image ? 1 : 0);

    // Back to the first row: its face comes back with it.
    fixture.clickRow(0);
    QVERIFY(fixture.scene().isInside());
    QVERIFY(fixture.find<QRadioButton>("inside_box")->isChecked());
    QVERIFY(inside->isVisible());
    QVERIFY(inside->isSelected());
    QVERIFY(!outside->isVisible());
    QCOMPARE(selectedRows(fixture), QList<int>({ 0 }));
}

void tst_ObjectList::rebuildNumbersFromOneInsideFirst()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    BrochureScene &scene = fixture.scene();
    BrochureTextItem *outside = scene.addText(QString());
    scene.moveItemToOutside(outside);
    PixmapItem *hidden = scene.addImage(QPixmap(40, 40));
    scene.setItemVisible(hidden, false);
    BrochureTextItem *inside = scene.addText(QString());
    QPointer<ListItemWidget> oldRow;
    fixture.addTextFromRibbon();
    oldRow = rowWidget(fixture, 0);

    emit scene.sceneLoaded();
    QCOMPARE(rowTitles(fixture),
             QStringList({ QStringLiteral("Item 1"), QStringLiteral("Item 2"),
                           QStringLiteral("Item 3"), QStringLiteral("Item 4") }));
    QCOMPARE(rowWidget(fixture, 0)->item(), hidden);
    QCOMPARE(rowWidget(fixture, 1)->item(), inside);
    QCOMPARE(rowWidget(fixture, 3)->item(), outside);
    auto toggle = [&](int p_Row, const char *p_Name) {
        return rowWidget(fixture, p_Row)->findChild<QToolButton *>(QLatin1String(p_Name));
    };
    QVERIFY(!toggle(0, "visible_button")->isChecked());
    QVERIFY(!toggle(0, "side_button")->isChecked());
    QVERIFY(toggle(3, "visible_button")->isChecked());
    QVERIFY(toggle(3, "side_button")->isChecked());
    QVERIFY(kindIcon(rowWidget(fixture, 0)) != kindIcon(rowWidget(fixture, 1)));
    QTRY_VERIFY(oldRow.isNull());
}

void tst_ObjectList::rebuildAfterLoadingAProject()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    fixture.addTextFromRibbon();
    fixture.addImageFromRibbon(
        writePicture(fixture.m_Files, QStringLiteral("a.png"), QSize(60, 40)));
    fixture.addTextFromRibbon();
    QCOMPARE(rowTitles(fixture),
             QStringList(
                 { QStringLiteral("Item 0"), QStringLiteral("Item 1"), QStringLiteral("Item 2") }));
    fixture.clickRow(1);

    const QString project = fixture.scene().saveToXML();
    fixture.scene().loadFromXML(project);
    QCOMPARE(rowTitles(fixture),
             QStringList(
                 { QStringLiteral("Item 1"), QStringLiteral("Item 2"), QStringLiteral("Item 3") }));
    QCOMPARE(fixture.scene().m_InsideItems.size(), 3);
    for (int row = 0; row < 3; ++row)
        QCOMPARE(rowWidget(fixture, row)->item(), fixture.scene().m_InsideItems.at(row));
    // Nothing of the old document is shown; its items are gone.
    QVERIFY(!fixture.find<QWidget>("image_geometry_widget")->isEnabled());
    fixture.clickRow(2);
    QVERIFY(fixture.scene().m_InsideItems.at(2)->isSelected());
}

QTEST_MAIN(tst_ObjectList)
#include "tst_objectlist.moc"
