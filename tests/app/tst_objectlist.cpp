/*
 * Drives a real main window through windowfixture's Fixture to check the object list. The list has
 * one row per scene item, titled with a number, with an icon by kind and toggles for face and
 * visibility, and its selection is kept in step with the canvas, the face shown and the ribbon.
 * Helpers in the anonymous namespaces read rows through their ListItemWidget children and build
 * test files in the fixture's temporary folder. The files include pictures whose headers declare a
 * huge size, an SVG that refers to another file, and detailed photos whose encoding is still
 * running when a save follows. Every test makes a fresh Fixture, and initTestCase must run first
 * so that settings and identity are in place.
 */
#include "brochuretextitem.h"
#include "hostilesvg.h"
#include "listitemwidget.h"
#include "pixmapitem.h"
#include "pngwriter.h"
#include "projectlimits.h"
#include "startup.h"
#include "windowfixture.h"

#include <QBuffer>
#include <QDoubleSpinBox>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>
#include <QToolButton>

using namespace windowfixture;

namespace {

// Rows carry their content as item widgets, so the title and item are read from the widget. The
// result is null if the row's widget is not a ListItemWidget.
ListItemWidget *rowWidget(Fixture &p_Fixture, int p_Row)
{
    QListWidget *list = p_Fixture.objectList();
    return qobject_cast<ListItemWidget *>(list->itemWidget(list->item(p_Row)));
}

// Dereferences without checks, so every row must hold a ListItemWidget with a child named
// title_label.
QStringList rowTitles(Fixture &p_Fixture)
{
    QStringList titles;
    for (int row = 0; row < p_Fixture.objectList()->count(); ++row)
        titles << rowWidget(p_Fixture, row)
                      ->findChild<QLabel *>(QStringLiteral("title_label"))
                      ->text();
    return titles;
}

// Row indices of the list's selected items, in the order selectedItems returns them.
QList<int> selectedRows(Fixture &p_Fixture)
{
    QList<int> rows;
    for (QListWidgetItem *item : p_Fixture.objectList()->selectedItems())
        rows << p_Fixture.objectList()->row(item);
    return rows;
}

// The items whose rows the list marks.
QList<QGraphicsItem *> markedItems(Fixture &p_Fixture)
{
    QList<QGraphicsItem *> items;
    for (int row : selectedRows(p_Fixture))
        items << rowWidget(p_Fixture, row)->item();
    return items;
}

// The selection on the canvas, the rows marked, the face shown and the face controls agree.
bool listAndCanvasAgree(Fixture &p_Fixture, bool p_Inside, QString *p_Why)
{
    // Each failed check stores its reason in p_Why and returns false through the comma operator,
    // so a caller can print why.
    BrochureScene &scene = p_Fixture.scene();
    const QList<QGraphicsItem *> selected = scene.selectedInOrder();
    // Both of the scene's selection lists describe one selection; differing sizes mean one of them
    // went stale.
    if (QList<QGraphicsItem *>(scene.selectedItems()).size() != selected.size())
        return *p_Why = QStringLiteral("the scene's selection lists disagree"), false;
    // A single-selection list marks the last selected item.
    const QList<QGraphicsItem *> marked = markedItems(p_Fixture);
    // For a selection [a, b], mid(1) gives [b], the last item selected; an empty selection expects
    // no marked row.
    if (marked
        != (selected.isEmpty() ? QList<QGraphicsItem *>() : selected.mid(selected.size() - 1)))
        return *p_Why = QStringLiteral("the list marks another row than the canvas selects"), false;
    // Both the scene's flag and the matching radio button must show the expected face, so a Delete
    // that switched faces fails here.
    if (scene.isInside() != p_Inside
        || p_Fixture.find<QRadioButton>(p_Inside ? "inside_box" : "outside_box")->isChecked()
            != true)
        return *p_Why = QStringLiteral("the face shown changed"), false;
    // Every selected item must belong to the face shown and be visible, so a hidden item or one of
    // the other face is never left selected.
    const QList<QGraphicsItem *> &face = p_Inside ? scene.m_InsideItems : scene.m_OutsideItems;
    for (QGraphicsItem *item : selected)
        if (!face.contains(item) || !item->isVisible())
            return *p_Why = QStringLiteral("an item not shown is selected"), false;
    // The ribbon's remove button acts on the selection, and only while there is one.
    if (p_Fixture.find<QWidget>("remove_text_button")->isEnabled() != !selected.isEmpty())
        return *p_Why = QStringLiteral("the ribbon does not follow the selection"), false;
    return true;
}

// The icon as an image, so that two rows can be compared pixel by pixel to tell item kinds apart.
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
    void addedSvgNeverReadsWhatItNames();
    void tooLargePictureIsRefusedOrReducedWithConsent_data();
    void tooLargePictureIsRefusedOrReducedWithConsent();
    void reducedPictureOpensAgainAsShown();
    void fileThatIsNoPictureAddsNothing();
    void photoSavedRightAfterItsAddHoldsItsPicture_data();
    void photoSavedRightAfterItsAddHoldsItsPicture();
    void photoRemovedRightAfterItsAdd();
    void clickingARowSelectsItsItem();
    void ctrlClickingTheSelectedRowClearsTheSelection();
    void clickingAnItemMarksItsRow();
    void imageFromTheListLeavesTheTextControls();
    void removingAnItemRemovesExactlyItsRow();
    void deleteKeepsListCanvasAndFaceTogether_data();
    void deleteKeepsListCanvasAndFaceTogether();
    void defaultTitleIsKeptThroughDeleteAndUndo();
    void rowTogglesMoveAndHideTheItem();
    void rowTogglesSayWhatTheyDo();
    void clickingARowOfTheOtherFaceShowsThatFace_data();
    void clickingARowOfTheOtherFaceShowsThatFace();
    void rebuildNumbersFromOneInsideFirst();
    void rebuildAfterLoadingAProject();

private:
    // Lives for the whole run, so every fixture reads and writes its settings in this temporary
    // folder and not in the user's.
    QTemporaryDir m_Settings;
};

void tst_ObjectList::initTestCase()
{
    // keepSettingsIn needs a usable folder; if the temporary folder could not be made, the run
    // stops here.
    QVERIFY(m_Settings.isValid());
    keepSettingsIn(m_Settings);
    // Identity is set once, before any Fixture makes a window.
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

    // Numbering starts from 0 and counts the rows already there, whatever kind the item is.
    QCOMPARE(rowTitles(fixture),
             QStringList(
                 { QStringLiteral("Item 0"), QStringLiteral("Item 1"), QStringLiteral("Item 2") }));
    QCOMPARE(rowWidget(fixture, 0)->item(), first);
    QCOMPARE(rowWidget(fixture, 1)->item(), picture);
    QCOMPARE(rowWidget(fixture, 2)->item(), second);
    // The two texts share an icon and the picture's differs, so the icon shows the kind of item.
    QCOMPARE(kindIcon(rowWidget(fixture, 0)), kindIcon(rowWidget(fixture, 2)));
    QVERIFY(kindIcon(rowWidget(fixture, 0)) != kindIcon(rowWidget(fixture, 1)));
    QCOMPARE(fixture.objectList()->visualItemRect(fixture.objectList()->item(0)).height(), 33);
    // A new item arrives selected, alone, and so does its row.
    QCOMPARE(fixture.scene().selectedInOrder(), QList<QGraphicsItem *>({ second }));
    QCOMPARE(selectedRows(fixture), QList<int>({ 2 }));
    QCOMPARE(static_cast<PixmapItem *>(picture)->originalPixmap().size(), QSize(120, 80));
    // The last dialog the fixture recorded, seen as its caption, a bar, then its filter.
    QCOMPARE(fixture.m_FileDialogs.last(),
             QStringLiteral("Open image|Images (*.png *.jpg *.jpeg *.gif *.tif *.tiff *.mng);;"
                            "All files (*.*)"));
}

void tst_ObjectList::cancelledImageDialogAddsNothing()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    // An empty path plays a cancelled dialog: no item and no row are made, and the document stays
    // unmodified.
    QVERIFY(!fixture.addImageFromRibbon(QString()));
    // The dialog was still shown, exactly once.
    QCOMPARE(fixture.m_FileDialogs.size(), 1);
    QCOMPARE(fixture.objectList()->count(), 0);
    QVERIFY(!fixture.scene().m_Modified);
}

void tst_ObjectList::addedSvgNeverReadsWhatItNames()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    // A file the SVG names is written beside it; no pixel of that file may reach the item.
    const QString secret = hostilesvg::writeSecret(fixture.m_Files.path());
    const QString svg = fixture.m_Files.filePath(QStringLiteral("pic.svg"));
    QVERIFY(hostilesvg::writeFile(svg, hostilesvg::svgNaming(secret)));
    auto *picture = dynamic_cast<PixmapItem *>(fixture.addImageFromRibbon(svg));
    QVERIFY(picture);
    // Checked in three places, the decoded pixmap, the kept PNG bytes and the grabbed viewport,
    // since any of them could hold what the SVG names.
    QCOMPARE(hostilesvg::secretPixels(picture->originalPixmap().toImage()), 0);
    QVERIFY(hostilesvg::ownPixels(picture->originalPixmap().toImage()) > 0);
    QImage kept;
    // The kept PNG is decoded and checked on its own, apart from the pixmap shown.
    QVERIFY(kept.loadFromData(picture->sourcePng(), "PNG"));
    QCOMPARE(hostilesvg::secretPixels(kept), 0);
    // Nor is the window's picture of the sheet.
    QCOMPARE(hostilesvg::secretPixels(fixture.viewport()->grab().toImage()), 0);
}

namespace {

// A picture file of a few hundred bytes whose header declares a huge size.
QByteArray declaringHugeSize(const QByteArray &p_Format)
{
    // Starts from a valid 8 x 8 file, so everything but the size fields stays well formed and
    // decodes as usual.
    QImage small(8, 8, QImage::Format_RGB32);
    small.fill(Qt::gray);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    small.save(&buffer, p_Format.constData());
    // Writes a 16-bit value big-endian at p_At, the byte order both PNG and JPEG use for sizes.
    const auto put16 = [&bytes](int p_At, int p_Value) {
        bytes[p_At] = char(p_Value >> 8);
        bytes[p_At + 1] = char(p_Value & 0xff);
    };
    // After the 8-byte PNG signature, the IHDR length and type fill bytes 8 to 15. So width is
    // bytes 16 to 19 and height 20 to 23, each written as a 0 high half and a 65000 low half.
    if (p_Format == "PNG") {
        // IHDR: width and height, big-endian, then its checksum.
        put16(16, 0);
        put16(18, 65000);
        put16(20, 0);
        put16(22, 65000);
        // CRC-32 of the chunk's type and data.
        quint32 crc = 0xffffffffu;
        // The checksum covers the chunk's 4-byte type and 13 data bytes, 17 bytes from offset 12
        // to 28, so it is written at 29 to 32. Without a fresh checksum the reader would reject
        // the file and the size would never be read.
        for (const char byte : bytes.mid(12, 17)) {
            crc ^= quint8(byte);
            // Bitwise CRC-32: 0u - (crc & 1u) is all ones when the low bit is set and zero
            // otherwise, so the polynomial is XORed in only on a set bit.
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
        // Final inversion, then the 32-bit checksum is written big-endian as two 16-bit halves.
        crc = ~crc;
        put16(29, int(crc >> 16));
        put16(31, int(crc & 0xffff));
    } else {
        // The start of frame: length, precision, height, width.
        const int at = bytes.indexOf("\xff\xc0");
        // After the marker come a 2-byte length at at + 2 and a 1-byte precision at at + 4, so
        // height sits at at + 5 and width at at + 7.
        put16(at + 5, 65000);
        put16(at + 7, 65000);
    }
    return bytes;
}

} // namespace

void tst_ObjectList::tooLargePictureIsRefusedOrReducedWithConsent_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<bool>("reducible");
    // Decoded whole it would take 16 GB: refused with the reason.
    QTest::newRow("PNG of 65000 x 65000") << QByteArray("PNG") << false;
    // JPEG decodes reduced: asked, and here the answer is No.
    QTest::newRow("JPEG of 65000 x 65000") << QByteArray("JPEG") << true;
}

void tst_ObjectList::tooLargePictureIsRefusedOrReducedWithConsent()
{
    QFETCH(QByteArray, format);
    QFETCH(bool, reducible);
    Fixture fixture;
    QVERIFY(fixture.show());
    const QString path
        = fixture.m_Files.filePath(QStringLiteral("huge.") + QString::fromLatin1(format).toLower());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(declaringHugeSize(format));
    file.close();
    QImageReader probe(path);
    // The reader reports the declared size without decoding pixels, which proves the file really
    // claims 65000 x 65000.
    QCOMPARE(probe.size(), QSize(65000, 65000));

    // No answer is queued, and the JPEG question is answered No, so in both rows nothing is added.
    QVERIFY(!fixture.addImageFromRibbon(path));
    const QList<Prompted> &said = reducible ? fixture.m_Questions : fixture.m_Warnings;
    QCOMPARE(said.size(), 1);
    QVERIFY2(said.first().m_Text.contains(QStringLiteral("65000 x 65000 pixels")),
             qPrintable(said.first().m_Text));
    QVERIFY(said.first().m_Text.contains(QStringLiteral("up to 134 megapixels")));
    // Exactly one prompt in all: a refusal must not also ask, and a question must not also warn.
    QCOMPARE(fixture.m_Questions.size() + fixture.m_Warnings.size(), 1);
    QCOMPARE(fixture.scene().imageItems().size(), 0);
    QVERIFY(!fixture.scene().m_Modified);
}

void tst_ObjectList::reducedPictureOpensAgainAsShown()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    const QString path = fixture.m_Files.filePath(QStringLiteral("poster.svg"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // At 20000 x 10000 the SVG is too large to take whole, but it can be drawn smaller, so the
    // user is asked.
    file.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20000\" height=\"10000\">"
               "<rect width=\"20000\" height=\"10000\" fill=\"#00ff00\"/></svg>");
    file.close();
    // Queues Yes as the answer to the reduction question.
    fixture.m_Answers << QMessageBox::Yes;
    auto *picture = dynamic_cast<PixmapItem *>(fixture.addImageFromRibbon(path));
    QVERIFY(picture);
    QCOMPARE(fixture.m_Questions.size(), 1);
    QVERIFY(fixture.m_Questions.first().m_Text.contains(QStringLiteral("20000 x 10000 pixels")));
    const QSize reduced = picture->originalPixmap().size();
    QVERIFY(withinPictureBound(reduced.width(), reduced.height()));
    // The SVG's 2:1 shape survives the reduction.
    QCOMPARE(reduced.width(), 2 * reduced.height());
    // The question already named the reduced size the picture ended with, so the user agreed to
    // what they got.
    QVERIFY(fixture.m_Questions.first().m_Text.contains(
        QStringLiteral("%1 x %2 pixels").arg(reduced.width()).arg(reduced.height())));

    // Saved and opened again, the picture is the one the user saw.
    const QString project = fixture.m_Files.filePath(QStringLiteral("poster.brc"));
    QString error;
    // A round trip through a file into a fresh scene: the reopened picture has the reduced size,
    // not the 20000 x 10000 the SVG declares.
    QVERIFY2(saveProject(fixture.scene(), project, &error), qPrintable(error));
    BrochureScene reopened;
    QVERIFY2(loadProject(reopened, project, &error), qPrintable(error));
    QCOMPARE(reopened.imageItems().size(), 1);
    QCOMPARE(reopened.imageItems().first()->originalPixmap().size(), reduced);
}

void tst_ObjectList::fileThatIsNoPictureAddsNothing()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    QFile notes(fixture.m_Files.filePath(QStringLiteral("notes.png")));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    // A .png name on plain text: the name alone does not make a picture.
    notes.write("these are words, not pixels");
    notes.close();

    QVERIFY(!fixture.addImageFromRibbon(notes.fileName()));
    // One warning, titled like the dialog and naming the file, and nothing else changes.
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
    // 1600 x 1200 with many coloured stripes gives the encoder real work; a flat picture would
    // encode before the save could overlap it.
    QImage photo(1600, 1200, QImage::Format_RGB32);
    photo.fill(Qt::white);
    QPainter painter(&photo);
    // Every 6 pixels a 3-pixel-wide stripe whose top steps by x * 7 modulo 1200 and whose hue
    // cycles every 360 pixels.
    for (int x = 0; x < photo.width(); x += 6)
        painter.fillRect(x, (x * 7) % 1200, 3, 400, QColor::fromHsv(x % 360, 200, 180));
    painter.end();
    // An empty path means the save failed, which the caller checks.
    const QString path = p_Folder.filePath(p_Name);
    // Compressed harder than Qt's default, so that a new encoding of a PNG would show.
    return photo.save(path, p_Format, 0) ? path : QString();
}

QByteArray fileBytes(const QString &p_Path)
{
    QFile file(p_Path);
    // An unreadable file gives empty bytes, which then fail the comparison.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The editor's encoding of an original: its banded writer where it takes the image, else Qt's.
QByteArray pngOf(const QPixmap &p_Picture)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    const QImage image = p_Picture.toImage();
    // The expected bytes are compared exactly, so they must come from the same writer the editor
    // picks for this image.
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
    // JPEG is re-encoded as PNG, while a PNG file is kept as its own bytes; writePhoto's harder
    // compression makes those bytes differ from a fresh encoding.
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
    // Expected kept bytes: the file itself for PNG, and a new encoding of the decoded picture for
    // JPEG.
    const QByteArray bytes = format == "PNG" ? fileBytes(photo) : pngOf(expected);
    const QString project = fixture.m_Files.filePath(QStringLiteral("saved.brc"));
    // The fixture gives this path to the save dialog when it opens.
    fixture.m_NextSaveFile = project;

    auto *added = static_cast<PixmapItem *>(fixture.addImageFromRibbon(photo));
    QVERIFY(added);
    QCOMPARE(added->originalPixmap().toImage(), expected.toImage());
    // The save follows the add with no wait in between, so it must collect the encoding still
    // running.
    fixture.clickFileMenu("save_button");
    QVERIFY(!fixture.scene().m_Modified);

    BrochureScene opened;
    QString error;
    QVERIFY2(loadProject(opened, project, &error), qPrintable(error));
    QCOMPARE(opened.imageItems().size(), 1);
    // Compared byte for byte, so a save that wrote no encoding or only part of one fails here.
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
    // Selected so that the remove button acts on it.
    added->setSelected(true);
    fixture.clickButton("remove_image_button");
    // QTRY_VERIFY keeps processing events until the removal shows, since it may complete after the
    // click returns.
    QTRY_VERIFY(fixture.scene().imageItems().isEmpty());
    QCOMPARE(fixture.objectList()->count(), 0);

    // The next picture's encoding comes after the one given up.
    auto *next = static_cast<PixmapItem *>(fixture.addImageFromRibbon(photo));
    QVERIFY(next);
    // The new item's bytes equal a fresh encoding of the same file, so nothing of the abandoned
    // encoding ended up on it.
    QCOMPARE(next->sourcePng(), pngOf(QPixmap(photo)));
}

void tst_ObjectList::clickingARowSelectsItsItem()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    QGraphicsItem *text = fixture.addTextFromRibbon();
    QGraphicsItem *picture = fixture.addImageFromRibbon(
        writePicture(fixture.m_Files, QStringLiteral("a.png"), QSize(120, 80)));
    // Moved off the text, since new items arrive in the same place.
    picture->setPos(700, 500);
    // New items arrive selected; this starts from no selection.
    fixture.scene().deselectAll();
    // Starts on a tab neither item uses, so each switch below can be seen.
    fixture.ribbon()->setCurrentTab(2);

    fixture.clickRow(1);
    QVERIFY(picture->isSelected());
    QVERIFY(!text->isSelected());
    // A picture's row brings tab 1 and fills the geometry controls with the picture's position.
    QCOMPARE(fixture.ribbon()->currentTab(), 1);
    QVERIFY(fixture.find<QWidget>("image_geometry_widget")->isEnabled());
    QCOMPARE(fixture.find<QDoubleSpinBox>("image_x_box")->value(), 700.0);

    fixture.clickRow(0);
    QVERIFY(text->isSelected());
    QVERIFY(!picture->isSelected());
    // A text's row brings tab 0 and enables the font controls; the list marks that row alone.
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

    // Ctrl on the one selected row deselects it in both the list and the scene.
    fixture.clickRow(0, Qt::ControlModifier);
    QVERIFY(selectedRows(fixture).isEmpty());
    QCOMPARE(fixture.scene().selectedCount(), 0);
    // With nothing selected, each of these text controls is disabled.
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

    // Clicks on the canvas drive the list here, the reverse of the row tests.
    fixture.clickItem(text);
    QCOMPARE(selectedRows(fixture), QList<int>({ 0 }));
    // Both items selected, and so both rows.
    fixture.clickItem(picture, Qt::ControlModifier);
    QCOMPARE(fixture.scene().selectedCount(), 2);
    QCOMPARE(selectedRows(fixture), QList<int>({ 0, 1 }));
    // The list only followed: it did not select anything in the scene by itself.
    QVERIFY(text->isSelected());

    // A click on bare sheet, away from both items, clears the scene's selection and so every row.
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
    // The text is selected first, so its controls are filled and enabled before the row click.
    fixture.clickItem(text);
    // Choosing the picture's row deselects the text while the list is acting.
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
    // A QPointer turns null once the row widget is destroyed, which is how its removal is seen.
    QPointer<ListItemWidget> middleRow = rowWidget(fixture, 1);

    fixture.clickItem(middle);
    fixture.clickButton("remove_text_button");
    QCOMPARE(rowTitles(fixture),
             QStringList({ QStringLiteral("Item 0"), QStringLiteral("Item 2") }));
    QCOMPARE(fixture.scene().textItems().size(), 2);
    // QTRY_VERIFY, because the widget may be destroyed only after events are processed and not at
    // once.
    QTRY_VERIFY(middleRow.isNull());
    QVERIFY(!fixture.find<QWidget>("remove_text_button")->isEnabled());

    // The numbering goes on from the number of rows, so titles can repeat.
    fixture.addTextFromRibbon();
    // Two rows are left, so the new one is titled Item 2, the same title an existing row has.
    QCOMPARE(rowTitles(fixture).last(), QStringLiteral("Item 2"));
}

void tst_ObjectList::deleteKeepsListCanvasAndFaceTogether_data()
{
    // Rows: three texts on the inside (rows 0 to 2), then two on the outside (rows 3 and 4).
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("next"); // the row selected after the Delete, -1 for none
    for (const char *how : { "key", "button", "menu" }) {
        // On the inside, deleting the first or middle row selects the row after it on the same
        // face.
        QTest::addRow("inside, first row, %s", how) << 0 << how << 1;
        QTest::addRow("inside, middle row, %s", how) << 1 << how << 2;
        // The next row is of the outside face: the row before is taken, the face stays.
        QTest::addRow("inside, last row, %s", how) << 2 << how << 1;
        // Row 1 is hidden: the Delete passes it over.
        QTest::addRow("inside, last row, the one before hidden, %s", how) << 2 << how << 0;
        // On the outside, the first row passes the selection to the next row, and the last row
        // passes it back to the one before.
        QTest::addRow("outside, first row, %s", how) << 3 << how << 4;
        QTest::addRow("outside, last row, %s", how) << 4 << how << 3;
    }
}

void tst_ObjectList::deleteKeepsListCanvasAndFaceTogether()
{
    QFETCH(int, row);
    QFETCH(QString, how);
    QFETCH(int, next);

    Fixture fixture;
    QVERIFY(fixture.show());
    BrochureScene &scene = fixture.scene();
    QList<QGraphicsItem *> items;
    // Items 0 to 2 are made on the inside; the outside face is then shown, and items 3 and 4 are
    // made there.
    for (int i = 0; i < 5; ++i) {
        if (i == 3)
            QTest::mouseClick(fixture.find<QRadioButton>("outside_box"), Qt::LeftButton);
        QGraphicsItem *item = fixture.addTextFromRibbon();
        QVERIFY(item);
        // i % 3 spreads one face's items apart at (300, 300), (800, 700) and (1300, 1100), so a
        // click at one item hits only that item.
        item->setPos(300 + 500 * (i % 3), 300 + 400 * (i % 3));
        items << item;
    }
    // The other face is shown when the row is clicked, as a click on a row of it shows it.
    QTest::mouseClick(fixture.find<QRadioButton>(row < 3 ? "outside_box" : "inside_box"),
                      Qt::LeftButton);
    const bool inside = row < 3;
    // Only the rows tagged hidden hide item 1, which is on the inside face.
    const bool hideOne = QByteArray(QTest::currentDataTag()).contains("hidden");
    if (hideOne)
        scene.setItemVisible(items.at(1), false);
    const QStringList titles = rowTitles(fixture);
    fixture.clickRow(row);
    // The list must hold focus for the Delete and Ctrl+Z keys sent to it.
    QVERIFY(fixture.objectList()->hasFocus());
    QCOMPARE(scene.selectedInOrder(), QList<QGraphicsItem *>({ items.at(row) }));
    QString why;
    QVERIFY2(listAndCanvasAgree(fixture, inside, &why), qPrintable(why));

    // Deletes the selection in one of three ways: the key on the list, the ribbon button, or the
    // Delete entry of the view's context menu opened at the selected item.
    const auto remove = [&] {
        if (how == QLatin1String("key")) {
            QTest::keyClick(fixture.objectList(), Qt::Key_Delete);
        } else if (how == QLatin1String("button")) {
            fixture.clickButton("remove_text_button");
        } else if (!scene.selectedInOrder().isEmpty()) {
            // The menu route aims at the first selected item, so it does nothing when nothing is
            // selected.
            QGraphicsItem *target = scene.selectedInOrder().first();
            const QPoint point = fixture.pointOn(target);
            QContextMenuEvent event(QContextMenuEvent::Mouse, point,
                                    fixture.viewport()->mapToGlobal(point));
            // Sent straight to the viewport, so the context menu opens as for a right click at the
            // item.
            QApplication::sendEvent(fixture.viewport(), &event);
            // The menu of an earlier Delete may still wait for its deletion.
            QMenu *menu = nullptr;
            for (QMenu *open : fixture.window().findChildren<QMenu *>(QStringLiteral("view_menu")))
                if (open->isVisible())
                    menu = open;
            QVERIFY(menu);
            QAction *action
                = fixture.window().findChild<QAction *>(QStringLiteral("delete_action"));
            QVERIFY(menu->actions().contains(action));
            // Clicks the Delete entry at its own place in the menu.
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                              menu->actionGeometry(action).center());
        }
    };
    remove();
    // One of the five items is gone, and it is the clicked row's item.
    QCOMPARE(scene.m_InsideItems.size() + scene.m_OutsideItems.size(), 4);
    QVERIFY(!scene.m_InsideItems.contains(items.at(row))
            && !scene.m_OutsideItems.contains(items.at(row)));
    QVERIFY2(listAndCanvasAgree(fixture, inside, &why), qPrintable(why));
    QCOMPARE(scene.selectedInOrder(), QList<QGraphicsItem *>({ items.at(next) }));

    // Deleting on until the face shows nothing removes only items of that face, each one shown
    // selected first; then nothing is selected and the other face is untouched.
    const int otherCount = inside ? 2 : 3;
    // The other face holds 2 items when deleting inside and 3 when deleting outside, and that
    // count must not change. Each Delete selects the next shown item of the same face, so the loop
    // ends when the face has nothing left to select.
    while (!scene.selectedInOrder().isEmpty()) {
        remove();
        QVERIFY2(listAndCanvasAgree(fixture, inside, &why), qPrintable(why));
        QCOMPARE((inside ? scene.m_OutsideItems : scene.m_InsideItems).size(), otherCount);
    }
    // With item 1 hidden it alone remains on the inside, never selected and so never deleted.
    QCOMPARE(inside ? scene.m_InsideItems : scene.m_OutsideItems,
             hideOne ? QList<QGraphicsItem *>({ items.at(1) }) : QList<QGraphicsItem *>());
    // One more Delete with nothing selected must leave the other face as it was.
    remove();
    QCOMPARE((inside ? scene.m_OutsideItems : scene.m_InsideItems).size(), otherCount);

    // Undo, by its keys or its button, brings every item back with the title it had, and the
    // face stays.
    for (int i = 0; i < 5 - otherCount - (hideOne ? 1 : 0); ++i) {
        // The number of undos equals the number of Deletes, which is 3 inside or 2 outside, less
        // one when the hidden item was never deleted. For example, inside with item 1 hidden gives
        // 5 - 2 - 1 = 2 undos.
        if (how == QLatin1String("key"))
            QTest::keyClick(fixture.objectList(), Qt::Key_Z, Qt::ControlModifier);
        else
            fixture.clickButton("undo_button");
    }
    // The two faces joined equal the original list, so each item came back to its face and its
    // place.
    QCOMPARE(scene.m_InsideItems + scene.m_OutsideItems, items);
    QCOMPARE(rowTitles(fixture), titles);
    QVERIFY2(listAndCanvasAgree(fixture, inside, &why), qPrintable(why));
}

void tst_ObjectList::defaultTitleIsKeptThroughDeleteAndUndo()
{
    // Titles once given stay with their items through a delete and its undo, and through the
    // rebuilds of the list that restacking and moving to the other face make.
    Fixture fixture;
    QVERIFY(fixture.show());
    QList<QGraphicsItem *> items;
    for (int i = 0; i < 4; ++i) {
        items << fixture.addTextFromRibbon();
        items.last()->setPos(200 + 400 * i, 300);
    }
    QCOMPARE(rowTitles(fixture),
             QStringList({ QStringLiteral("Item 0"), QStringLiteral("Item 1"),
                           QStringLiteral("Item 2"), QStringLiteral("Item 3") }));
    // Deleting row 1 leaves the other titles as they were; they are not renumbered.
    fixture.clickRow(1);
    QTest::keyClick(fixture.objectList(), Qt::Key_Delete);
    QCOMPARE(rowTitles(fixture),
             QStringList(
                 { QStringLiteral("Item 0"), QStringLiteral("Item 2"), QStringLiteral("Item 3") }));
    QTest::keyClick(fixture.objectList(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(fixture.scene().m_InsideItems, items);
    QCOMPARE(rowTitles(fixture),
             QStringList({ QStringLiteral("Item 0"), QStringLiteral("Item 1"),
                           QStringLiteral("Item 2"), QStringLiteral("Item 3") }));
    QCOMPARE(rowWidget(fixture, 1)->item(), items.at(1));

    // Brought to the front: the rows follow the stacking, each with its own title.
    fixture.clickItem(items.at(0));
    // Ctrl+Shift+] brings the clicked item to the front, which reorders m_InsideItems and rebuilds
    // the rows.
    QTest::keyClick(fixture.objectList(), Qt::Key_BracketRight,
                    Qt::ControlModifier | Qt::ShiftModifier);
    QStringList titles;
    // Expected titles follow the new stacking, each taken from its item's index at creation.
    for (QGraphicsItem *item : fixture.scene().m_InsideItems)
        titles << QStringLiteral("Item %1").arg(items.indexOf(item));
    QCOMPARE(rowTitles(fixture), titles);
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
    // Clears the modified flag so that the toggle's effect on it can be seen.
    fixture.scene().setModyfied(false);

    // The side toggle moves the item to the outside face, and since the inside is shown, it leaves
    // the view.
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
    // Hidden in both Qt's visibility and the item's own flag.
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
    // Each tip names what a click would do, not the item's current state.
    QCOMPARE(side->toolTip(), QStringLiteral("Show on the outside"));
    QCOMPARE(visible->toolTip(), QStringLiteral("Hide"));

    QTest::mouseClick(side, Qt::LeftButton);
    QTest::mouseClick(visible, Qt::LeftButton);
    QCOMPARE(side->toolTip(), QStringLiteral("Show on the inside"));
    QCOMPARE(visible->toolTip(), QStringLiteral("Show"));

    // Rows made by a rebuild start with the tips of their item's state.
    fixture.window().fillItemList();
    // fillItemList has replaced every row, so the row widget is read again.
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

    // Row 1 belongs to the outside face, which is not shown; clicking it shows that face, hides
    // the inside, and selects only that item.
    fixture.clickRow(1);
    QVERIFY(!fixture.scene().isInside());
    QVERIFY(fixture.find<QRadioButton>("outside_box")->isChecked());
    QVERIFY(outside->isVisible());
    QVERIFY(!inside->isVisible());
    QVERIFY(outside->isSelected());
    QCOMPARE(fixture.scene().selectedCount(), 1);
    // The ribbon tab follows the item's kind: 1 for a picture, 0 for text.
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
    // Made in the order: an outside text, a hidden picture, an inside text, then one text through
    // the ribbon.
    BrochureTextItem *outside = scene.addText(QString());
    scene.moveItemToOutside(outside);
    PixmapItem *hidden = scene.addImage(QPixmap(40, 40));
    scene.setItemVisible(hidden, false);
    BrochureTextItem *inside = scene.addText(QString());
    QPointer<ListItemWidget> oldRow;
    fixture.addTextFromRibbon();
    oldRow = rowWidget(fixture, 0);

    // sceneLoaded brings a full rebuild, which numbers from 1 and lists inside items before
    // outside ones.
    emit scene.sceneLoaded();
    QCOMPARE(rowTitles(fixture),
             QStringList({ QStringLiteral("Item 1"), QStringLiteral("Item 2"),
                           QStringLiteral("Item 3"), QStringLiteral("Item 4") }));
    // Inside items in scene order (hidden picture, inside text, ribbon text) come first, and the
    // outside text is last at row 3.
    QCOMPARE(rowWidget(fixture, 0)->item(), hidden);
    QCOMPARE(rowWidget(fixture, 1)->item(), inside);
    QCOMPARE(rowWidget(fixture, 3)->item(), outside);
    auto toggle = [&](int p_Row, const char *p_Name) {
        return rowWidget(fixture, p_Row)->findChild<QToolButton *>(QLatin1String(p_Name));
    };
    // Toggle states come from each item: the hidden inside picture has neither toggle checked, and
    // the visible outside text has both checked.
    QVERIFY(!toggle(0, "visible_button")->isChecked());
    QVERIFY(!toggle(0, "side_button")->isChecked());
    QVERIFY(toggle(3, "visible_button")->isChecked());
    QVERIFY(toggle(3, "side_button")->isChecked());
    QVERIFY(kindIcon(rowWidget(fixture, 0)) != kindIcon(rowWidget(fixture, 1)));
    // The rows from before the rebuild are destroyed, not reused.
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
    // Selects the picture, so its controls are enabled before the load.
    fixture.clickRow(1);

    // The document goes through an XML string and back, and every item is replaced by a new one.
    const QString project = fixture.scene().saveToXML();
    fixture.scene().loadFromXML(project);
    // After a load, numbering starts from 1, unlike the adds, which numbered from 0.
    QCOMPARE(rowTitles(fixture),
             QStringList(
                 { QStringLiteral("Item 1"), QStringLiteral("Item 2"), QStringLiteral("Item 3") }));
    QCOMPARE(fixture.scene().m_InsideItems.size(), 3);
    for (int row = 0; row < 3; ++row)
        QCOMPARE(rowWidget(fixture, row)->item(), fixture.scene().m_InsideItems.at(row));
    // Nothing of the old document is shown; its items are gone.
    QVERIFY(!fixture.find<QWidget>("image_geometry_widget")->isEnabled());
    // Rows of the loaded document are live: clicking one selects its new item.
    fixture.clickRow(2);
    QVERIFY(fixture.scene().m_InsideItems.at(2)->isSelected());
}

QTEST_MAIN(tst_ObjectList)
#include "tst_objectlist.moc"
