// The editing commands on the selection, driven as a user drives them: keys, clicks, the view's
// context menu and the object list; the clipboard between two windows and with other programs'
// data.
#include "brochuretextitem.h"
#include "itemclipboard.h"
#include "listitemwidget.h"
#include "pixmapitem.h"
#include "startup.h"
#include "windowfixture.h"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QRadioButton>
#include <QStatusBar>
#include <QToolButton>
#include <QUndoStack>
#include <QUrl>

#include <cmath>

#include <functional>

using namespace windowfixture;

namespace {

// Focus goes to the view first, so the key reaches the window's commands and not whatever widget
// held focus before; the key is then sent to the viewport.
void press(Fixture &p_Fixture, int p_Key, Qt::KeyboardModifiers p_Modifiers = Qt::NoModifier)
{
    p_Fixture.view().setFocus();
    QTest::keyClick(p_Fixture.viewport(), Qt::Key(p_Key), p_Modifiers);
}

// The platform's binding for the standard key is used, so the test presses whatever the user's
// system calls Copy, Paste and so on.
void pressSequence(Fixture &p_Fixture, QKeySequence::StandardKey p_Key)
{
    const QKeySequence keys(p_Key);
    p_Fixture.view().setFocus();
    QTest::keySequence(p_Fixture.viewport(), keys);
}

// A text item at a place of the inside face, as a user makes one: the add button, then a drag.
BrochureTextItem *addText(Fixture &p_Fixture, const QString &p_Text, QPointF p_Pos)
{
    // The cast relies on the ribbon's add command returning a text item.
    auto *text = static_cast<BrochureTextItem *>(p_Fixture.addTextFromRibbon());
    text->setPlainText(p_Text);
    text->setPos(p_Pos);
    return text;
}

// Items that are not texts are skipped, so a list holding text, picture, text gives two strings in
// list order.
QStringList textsIn(const QList<QGraphicsItem *> &p_Items)
{
    QStringList texts;
    for (QGraphicsItem *item : p_Items)
        if (auto *text = dynamic_cast<BrochureTextItem *>(item))
            texts << text->toPlainText();
    return texts;
}

// Gives the items the object list shows, one for each row, top row first. Every row must carry a
// ListItemWidget, since the cast result is used without a check.
QList<QGraphicsItem *> rowItems(Fixture &p_Fixture)
{
    QList<QGraphicsItem *> items;
    QListWidget *list = p_Fixture.objectList();
    for (int row = 0; row < list->count(); ++row)
        items << qobject_cast<ListItemWidget *>(list->itemWidget(list->item(row)))->item();
    return items;
}

QString statusMessage(Fixture &p_Fixture)
{
    return p_Fixture.window().statusBar()->currentMessage();
}

// Encodes the picture into bytes in memory, in the way a program that copies a picture in that
// format would hand it over.
QByteArray encoded(const QImage &p_Image, const char *p_Format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    p_Image.save(&buffer, p_Format);
    return bytes;
}

// A solid fill with a diagonal line that wraps at the bottom edge. For 60 by 40, column 45 is
// marked on row 5, so comparisons fail if pixels are moved or resized.
QImage testPicture(QSize p_Size)
{
    QImage image(p_Size, QImage::Format_RGB32);
    image.fill(QColor(10, 120, 200));
    for (int x = 0; x < p_Size.width(); ++x)
        image.setPixel(x, x % p_Size.height(), qRgb(250, 200, 0));
    return image;
}

// The rectangle of the sheet's panel that holds p_Point, for a landscape face folded in thirds:
// the fold guides lie at whole units.
QRectF panelOf(BrochureScene &p_Scene, QPointF p_Point)
{
    // Fold positions are truncated thirds of the width; for a width of 1000 they are 333 and 666,
    // so a point at x 700 falls in panel 2, spanning 666 to 1000. Left and top are taken as 0, so
    // the sheet's rectangle has to start at the origin.
    const QRectF sheet = p_Scene.sceneRect();
    const double folds[] = { std::trunc(sheet.width() / 3), std::trunc(sheet.width() / 3 * 2) };
    const int index = p_Point.x() < folds[0] ? 0 : p_Point.x() < folds[1] ? 1 : 2;
    const double left = index == 0 ? 0 : folds[index - 1];
    const double right = index == 2 ? sheet.width() : folds[index];
    return QRectF(left, 0, right - left, sheet.height());
}

// The scene point under the middle of the viewport, which decides the panel "in view".
QPointF viewCentre(Fixture &p_Fixture)
{
    return p_Fixture.view().mapToScene(p_Fixture.viewport()->rect().center());
}

// The context menu event is sent straight to the viewport as a mouse request, with its global
// position worked out from the viewport.
void openContextMenu(Fixture &p_Fixture, const QPoint &p_Pos)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, p_Pos,
                            p_Fixture.viewport()->mapToGlobal(p_Pos));
    QApplication::sendEvent(p_Fixture.viewport(), &event);
}

// Looks the menu up by object name among the window's children; the tests expect null once a
// chosen entry has closed it.
QMenu *contextMenu(Fixture &p_Fixture)
{
    return p_Fixture.window().findChild<QMenu *>(QStringLiteral("view_menu"));
}

// Separators have no text worth comparing and are left out, so expected lists name only commands.
QStringList menuTexts(QMenu *p_Menu)
{
    QStringList texts;
    for (QAction *action : p_Menu->actions())
        if (!action->isSeparator())
            texts << action->text();
    return texts;
}

// The click goes to the centre of the entry's rectangle, as a user would click it.
void clickMenuEntry(QMenu *p_Menu, const QString &p_Text)
{
    for (QAction *action : p_Menu->actions()) {
        if (action->text() == p_Text) {
            QTest::mouseClick(p_Menu, Qt::LeftButton, Qt::NoModifier,
                              p_Menu->actionGeometry(action).center());
            return;
        }
    }
    // QFAIL returns only from this helper; the calling test carries on, but it is already marked
    // as failed.
    QFAIL(qPrintable(p_Text + " is not in the menu"));
}

}

// Every test makes its own Fixture, so items, undo history and selection never carry over; only
// the settings directory and the system clipboard are shared.
class tst_EditCommands : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void copyAndPasteInOneWindow();
    void pasteOnTheOtherFaceKeepsThePlace();
    void cutAndPasteBringsTheItemsBack();
    void duplicateOffsetsEachCopy();
    void clipboardBetweenTwoWindows();
    void foreignData_data();
    void foreignData();
    void stackingOrder_data();
    void stackingOrder();
    void stackingOrderSurvivesSaving();
    void arrowKeysMoveTheSelection_data();
    void arrowKeysMoveTheSelection();
    void keysWhileTypingGoToTheText();
    void selectAllTakesTheFaceShown();
    void escapeLeavesTypingThenClearsTheSelection();
    void escapeEndsTheTypingStep();
    void deleteKeyRemovesTheSelectionOnAnyTab();
    void renameFromTheObjectList();
    void contextMenuOnAnItem();
    void contextMenuOnTheEmptySheet();
    void keysAreNamedInTooltips();
    void eachCommandIsOneUndoableStep_data();
    void eachCommandIsOneUndoableStep();

private:
    QTemporaryDir m_Settings;
};

void tst_EditCommands::initTestCase()
{
    QVERIFY(m_Settings.isValid());
    keepSettingsIn(m_Settings);
    // Set before any window is made, together with the settings directory.
    Startup::setApplicationIdentity(QStringLiteral("1.0.0.0"));
}

void tst_EditCommands::copyAndPasteInOneWindow()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    BrochureTextItem *text = addText(fixture, QStringLiteral("Summer sale"), QPointF(300, 200));
    QGraphicsItem *picture = fixture.addImageFromRibbon(
        writePicture(fixture.m_Files, QStringLiteral("p.png"), QSize(120, 80)));
    picture->setPos(900, 400);
    pressSequence(fixture, QKeySequence::SelectAll);
    QCOMPARE(fixture.scene().selectedCount(), 2);

    pressSequence(fixture, QKeySequence::Copy);
    // The clipboard holds both the editor's own item format and plain text; the text part is just
    // "Summer sale" because only one of the two items is a text.
    QVERIFY(QApplication::clipboard()->mimeData()->hasFormat(itemsMimeType()));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Summer sale"));
    // Clearing the flag here means the check further down sees only what the paste itself changed.
    fixture.scene().setModyfied(false);
    pressSequence(fixture, QKeySequence::Paste);

    // Face lists run from bottom to top: the originals stay at 0 and 1, and the copies follow at 2
    // and 3.
    const QList<QGraphicsItem *> items = fixture.scene().m_InsideItems;
    QCOMPARE(items.size(), 4);
    QCOMPARE(textsIn(items), QStringList({ "Summer sale", "Summer sale" }));
    // The copies lie a step away from their originals, on top, and are the selection now.
    QCOMPARE(items.at(2)->pos(), text->pos() + QPointF(40, 40));
    QCOMPARE(items.at(3)->pos(), picture->pos() + QPointF(40, 40));
    QCOMPARE(fixture.scene().selectedInOrder(), items.mid(2));
    QCOMPARE(static_cast<PixmapItem *>(items.at(3))->originalPixmap().toImage(),
             static_cast<PixmapItem *>(picture)->originalPixmap().toImage());
    QCOMPARE(rowItems(fixture), items);
    QVERIFY(fixture.scene().m_Modified);

    // Pasting again does not hide the first copies either.
    pressSequence(fixture, QKeySequence::Paste);
    QCOMPARE(fixture.scene().m_InsideItems.size(), 6);
    // The second paste lands a further step away: index 4 is the text copy, at (380, 280).
    QCOMPARE(fixture.scene().m_InsideItems.at(4)->pos(), text->pos() + QPointF(80, 80));
}

void tst_EditCommands::pasteOnTheOtherFaceKeepsThePlace()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    // A fractional x shows that the position crosses to the other face without rounding.
    BrochureTextItem *text = addText(fixture, QStringLiteral("Cover"), QPointF(512.25, 300));
    fixture.clickItem(text);
    pressSequence(fixture, QKeySequence::Copy);

    // Ribbon tab 2's face choice switches the shown face to the outside before pasting.
    fixture.ribbon()->setCurrentTab(2);
    QTest::mouseClick(fixture.find<QRadioButton>("outside_box"), Qt::LeftButton);
    pressSequence(fixture, QKeySequence::Paste);
    QCOMPARE(fixture.scene().m_OutsideItems.size(), 1);
    QCOMPARE(fixture.scene().m_OutsideItems.first()->pos(), QPointF(512.25, 300));
    QVERIFY(fixture.scene().m_OutsideItems.first()->isSelected());
    // The inside face still holds only the original; nothing was pasted there.
    QCOMPARE(fixture.scene().m_InsideItems, QList<QGraphicsItem *>({ text }));
}

void tst_EditCommands::cutAndPasteBringsTheItemsBack()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    addText(fixture, QStringLiteral("one"), QPointF(100, 100));
    BrochureTextItem *two = addText(fixture, QStringLiteral("two"), QPointF(400, 100));
    fixture.clickItem(two);
    // The item's project XML before the cut is kept, so the pasted copy can be compared with it
    // byte for byte.
    const QByteArray before = fixture.scene().itemsToXmlUtf8({ two });

    pressSequence(fixture, QKeySequence::Cut);
    QCOMPARE(textsIn(fixture.scene().m_InsideItems), QStringList({ "one" }));
    QCOMPARE(fixture.objectList()->count(), 1);
    pressSequence(fixture, QKeySequence::Paste);
    const QList<QGraphicsItem *> items = fixture.scene().m_InsideItems;
    QCOMPARE(textsIn(items), QStringList({ "one", "two" }));
    // Nothing hides the place it was cut from, so it comes back exactly there.
    QCOMPARE(fixture.scene().itemsToXmlUtf8({ items.last() }), before);
}

void tst_EditCommands::duplicateOffsetsEachCopy()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    BrochureTextItem *text = addText(fixture, QStringLiteral("again"), QPointF(200, 150));
    fixture.clickItem(text);
    // The second duplicate acts on the first copy, which is now the selection, so each copy sits
    // 40 units past the one before: (200, 150), (240, 190), (280, 230).
    press(fixture, Qt::Key_D, Qt::ControlModifier);
    press(fixture, Qt::Key_D, Qt::ControlModifier);
    const QList<QGraphicsItem *> items = fixture.scene().m_InsideItems;
    QCOMPARE(items.size(), 3);
    QCOMPARE(items.at(1)->pos(), QPointF(240, 190));
    QCOMPARE(items.at(2)->pos(), QPointF(280, 230));
    QCOMPARE(fixture.scene().selectedInOrder(), items.mid(2));
    QCOMPARE(textsIn(items), QStringList({ "again", "again", "again" }));
    // The clipboard is not touched by a duplicate.
    QVERIFY(!QApplication::clipboard()->mimeData()
            || !QApplication::clipboard()->text().contains(QStringLiteral("again")));
}

void tst_EditCommands::clipboardBetweenTwoWindows()
{
    // Cleared so nothing left on the clipboard by earlier tests can stand in for the copy.
    QApplication::clipboard()->clear();
    Fixture from;
    Fixture to;
    QVERIFY(from.show());
    BrochureTextItem *text
        = addText(from, QStringLiteral("Über uns\nzweite Zeile"), QPointF(10, 20));
    // Font, colour, name, free scale and opacity are all set away from a new item's values, so the
    // XML comparison below covers them.
    QFont font(QStringLiteral("Carlito"));
    font.setPixelSize(48);
    font.setItalic(true);
    text->setFont(font);
    text->setDefaultTextColor(QColor(200, 30, 30));
    text->setItemName(QStringLiteral("Heading"));
    const QString file = from.m_Files.filePath(QStringLiteral("photo.png"));
    QVERIFY(testPicture(QSize(70, 50)).save(file));
    auto *picture = static_cast<PixmapItem *>(from.addImageFromRibbon(file));
    // Unlocked so that scaleToSize can take 200 by 40, which differs from the 70 by 50 picture's
    // proportions.
    picture->setScaleLocked(false);
    picture->scaleToSize(200, 40);
    picture->setOpacity(0.5);
    picture->setPos(600, 700);
    pressSequence(from, QKeySequence::SelectAll);
    pressSequence(from, QKeySequence::Copy);
    // Taken from the source window after copying; the pasted items have to produce the same text.
    const QByteArray copied = from.scene().itemsToXmlUtf8(from.scene().m_InsideItems);

    QVERIFY(to.show());
    pressSequence(to, QKeySequence::Paste);
    QCOMPARE(to.scene().m_InsideItems.size(), 2);
    // Everything a project keeps of the items came across: the same project text, pixels and all.
    QCOMPARE(to.scene().itemsToXmlUtf8(to.scene().m_InsideItems), copied);
    auto *pasted = static_cast<PixmapItem *>(to.scene().m_InsideItems.last());
    // Converted first because the pixmap may come back in another pixel format; only the pixels
    // are compared.
    QCOMPARE(pasted->originalPixmap().toImage().convertToFormat(QImage::Format_RGB32),
             testPicture(QSize(70, 50)));
    QCOMPARE(to.objectList()->count(), 2);
    QVERIFY(to.scene().m_Modified);
    QVERIFY(to.window().isWindowModified());
}

void tst_EditCommands::foreignData_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("added"); // "text", "picture" or "" for nothing
    QTest::addColumn<QString>("message");

    // One picture feeds the PNG, JPEG and file rows, and the test body rebuilds it at the same
    // size for comparison.
    const QImage image = testPicture(QSize(60, 40));
    QTest::newRow("PNG bytes") << "image/png" << encoded(image, "PNG") << "picture"
                               << "";
    QTest::newRow("JPEG bytes") << "image/jpeg" << encoded(image, "JPEG") << "picture"
                                << "";
    // This row's bytes are empty; the test body puts a decoded image on the clipboard instead.
    QTest::newRow("an image of another program") << "image" << QByteArray() << "picture"
                                                 << "";
    // For "file" rows the bytes are written to a file named copied.png and only its URL goes on
    // the clipboard, so the second file row is words under a picture's name.
    QTest::newRow("a picture file") << "file" << encoded(image, "PNG") << "picture"
                                    << "";
    QTest::newRow("plain text") << "text/plain" << QByteArray("Hello\nworld") << "text"
                                << "";
    QTest::newRow("a file that is no picture")
        << "file" << QByteArray("just words") << ""
        << "Nothing was pasted: the files named hold no picture that can be read.";
    QTest::newRow("PNG bytes that are broken")
        << "image/png" << QByteArray("\x89PNG\r\n\x1a\nbroken") << ""
        << "Nothing was pasted: the picture cannot be read.";
    QTest::newRow("a type the editor does not know")
        << "application/x-other" << QByteArray("data") << ""
        << "Nothing was pasted: the clipboard holds nothing the editor can paste.";
    // The editor's own item format holding XML that is never closed.
    QTest::newRow("our items, damaged")
        << "application/x-plexafold-items" << QByteArray("<BROCHURE><INSIDE>") << ""
        << "Nothing was pasted: the project is not well-formed XML";
}

void tst_EditCommands::foreignData()
{
    QFETCH(QString, format);
    QFETCH(QByteArray, data);
    QFETCH(QString, added);
    QFETCH(QString, message);
    Fixture fixture;
    QVERIFY(fixture.show());
    // Created with new because the clipboard takes ownership of the data given to setMimeData.
    auto *mime = new QMimeData;
    if (format == QLatin1String("image")) {
        mime->setImageData(testPicture(QSize(60, 40)));
    } else if (format == QLatin1String("file")) {
        const QString path = fixture.m_Files.filePath(QStringLiteral("copied.png"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(data);
        file.close();
        mime->setUrls({ QUrl::fromLocalFile(path) });
    } else {
        mime->setData(format, data);
    }
    QApplication::clipboard()->setMimeData(mime);
    // Taken before the paste; a pasted item is expected in the middle of the panel this point
    // falls in.
    const QPointF centre = viewCentre(fixture);

    pressSequence(fixture, QKeySequence::Paste);
    const QList<QGraphicsItem *> items = fixture.scene().m_InsideItems;
    // A refused paste must add nothing, leave the document unmodified and explain itself; the
    // expected message is a prefix, so detail after it may vary.
    if (added.isEmpty()) {
        QVERIFY(items.isEmpty());
        QVERIFY2(statusMessage(fixture).startsWith(message), qPrintable(statusMessage(fixture)));
        QVERIFY(!fixture.scene().m_Modified);
        return;
    }
    QCOMPARE(items.size(), 1);
    QGraphicsItem *item = items.first();
    if (added == QLatin1String("text")) {
        QCOMPARE(textsIn(items), QStringList({ "Hello\nworld" }));
    } else {
        auto *picture = dynamic_cast<PixmapItem *>(item);
        QVERIFY(picture);
        QCOMPARE(picture->originalPixmap().size(), QSize(60, 40));
        // JPEG is lossy, so for that row only the size is compared, not the pixels.
        if (format != QLatin1String("image/jpeg"))
            QCOMPARE(picture->originalPixmap().toImage().convertToFormat(QImage::Format_RGB32),
                     testPicture(QSize(60, 40)));
    }
    // Another program's data arrives as a new item does: in the middle of the panel in view.
    QCOMPARE(item->sceneBoundingRect().center(), panelOf(fixture.scene(), centre).center());
    // The new item is selected and gets its row in the object list.
    QVERIFY(item->isSelected());
    QCOMPARE(fixture.objectList()->count(), 1);
    QVERIFY(fixture.scene().m_Modified);
}

void tst_EditCommands::stackingOrder_data()
{
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QStringList>("order");
    const int ctrl = Qt::ControlModifier;
    const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    // Four texts A to D are stacked bottom to top in that order. Ctrl with ] or [ moves the
    // selection one place up or down, and adding Shift moves it all the way.
    QTest::newRow("bring to front") << QStringList { "B" } << int(Qt::Key_BracketRight) << ctrlShift
                                    << QStringList { "A", "C", "D", "B" };
    QTest::newRow("bring forward") << QStringList { "B" } << int(Qt::Key_BracketRight) << ctrl
                                   << QStringList { "A", "C", "B", "D" };
    QTest::newRow("send backward") << QStringList { "C" } << int(Qt::Key_BracketLeft) << ctrl
                                   << QStringList { "A", "C", "B", "D" };
    QTest::newRow("send to back") << QStringList { "C" } << int(Qt::Key_BracketLeft) << ctrlShift
                                  << QStringList { "C", "A", "B", "D" };
    // A and B move up together past C, keeping their order; two items apart sent to the back also
    // keep their order, B under D.
    QTest::newRow("two together, one step forward")
        << QStringList { "A", "B" } << int(Qt::Key_BracketRight) << ctrl
        << QStringList { "C", "A", "B", "D" };
    QTest::newRow("two apart, to the back") << QStringList { "B", "D" } << int(Qt::Key_BracketLeft)
                                            << ctrlShift << QStringList { "B", "D", "A", "C" };
    // D is already on top, so the order and the modified flag stay as they were.
    QTest::newRow("the top one forward: nothing changes")
        << QStringList { "D" } << int(Qt::Key_BracketRight) << ctrl
        << QStringList { "A", "B", "C", "D" };
}

void tst_EditCommands::stackingOrder()
{
    QFETCH(QStringList, selected);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QStringList, order);
    Fixture fixture;
    QVERIFY(fixture.show());
    QMap<QString, BrochureTextItem *> items;
    for (const char *name : { "A", "B", "C", "D" })
        items[name] = addText(fixture, name, QPointF(100 + 300 * items.size(), 100));
    fixture.scene().deselectAll();
    for (const QString &name : selected)
        fixture.clickItem(items[name], Qt::ControlModifier);
    QCOMPARE(fixture.scene().selectedCount(), selected.size());
    // Cleared so the modified flag checked below comes from the key press alone.
    fixture.scene().setModyfied(false);

    press(fixture, key, Qt::KeyboardModifiers(modifiers));
    const QList<QGraphicsItem *> face = fixture.scene().m_InsideItems;
    QCOMPARE(textsIn(face), order);
    // The document counts as changed only when the order really changed.
    QCOMPARE(fixture.scene().m_Modified, order != QStringList({ "A", "B", "C", "D" }));
    // What is drawn on top is what the list says, and the object list shows that order.
    for (int i = 1; i < face.size(); ++i)
        QVERIFY(face.at(i)->zValue() > face.at(i - 1)->zValue());
    QCOMPARE(rowItems(fixture), face);
    // The selection stays, so a second step goes on from there.
    QCOMPARE(fixture.scene().selectedCount(), selected.size());
}

void tst_EditCommands::stackingOrderSurvivesSaving()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    BrochureTextItem *below = addText(fixture, QStringLiteral("below"), QPointF(100, 100));
    addText(fixture, QStringLiteral("above"), QPointF(120, 110));
    // Row 0 is the bottom item, as rowItems shows elsewhere, so this selects "below".
    fixture.clickRow(0);
    QCOMPARE(fixture.scene().selectedInOrder(), QList<QGraphicsItem *>({ below }));
    fixture.find<QToolButton>("bring_to_front_text_button")->click();
    QCOMPARE(textsIn(fixture.scene().m_InsideItems), QStringList({ "above", "below" }));

    fixture.m_NextSaveFile = fixture.m_Files.filePath(QStringLiteral("order.brc"));
    // Saved straight to the file, and the file is then opened in a second, fresh window.
    QVERIFY(saveProject(fixture.scene(), fixture.m_NextSaveFile, nullptr));
    Fixture reopened;
    QVERIFY(reopened.show());
    reopened.window().openFile(fixture.m_NextSaveFile);
    const QList<QGraphicsItem *> face = reopened.scene().m_InsideItems;
    QCOMPARE(textsIn(face), QStringList({ "above", "below" }));
    // Reopening keeps the order as z values, not only as list order.
    QVERIFY(face.at(1)->zValue() > face.at(0)->zValue());
    // Where they overlap, the one on top is the one a click reaches.
    QCOMPARE(reopened.view().items(reopened.pointOn(face.at(1))).first(), face.at(1));
}

void tst_EditCommands::arrowKeysMoveTheSelection_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QPointF>("moved");
    // One unit for each plain press, ten with Shift.
    QTest::newRow("left") << int(Qt::Key_Left) << false << QPointF(-1, 0);
    QTest::newRow("right") << int(Qt::Key_Right) << false << QPointF(1, 0);
    QTest::newRow("up") << int(Qt::Key_Up) << false << QPointF(0, -1);
    QTest::newRow("down") << int(Qt::Key_Down) << false << QPointF(0, 1);
    QTest::newRow("shift left") << int(Qt::Key_Left) << true << QPointF(-10, 0);
    QTest::newRow("shift down") << int(Qt::Key_Down) << true << QPointF(0, 10);
}

void tst_EditCommands::arrowKeysMoveTheSelection()
{
    QFETCH(int, key);
    QFETCH(bool, shift);
    QFETCH(QPointF, moved);
    Fixture fixture;
    QVERIFY(fixture.show());
    BrochureTextItem *text = addText(fixture, QStringLiteral("text"), QPointF(500, 400));
    QGraphicsItem *picture = fixture.addImageFromRibbon(
        writePicture(fixture.m_Files, QStringLiteral("p.png"), QSize(50, 50)));
    picture->setPos(900, 900);
    BrochureTextItem *other = addText(fixture, QStringLiteral("other"), QPointF(100, 100));
    fixture.scene().deselectAll();
    fixture.clickItem(text);
    // Text and picture are selected; "other" must stay where it is.
    fixture.clickItem(picture, Qt::ControlModifier);
    fixture.scene().setModyfied(false);

    press(fixture, key, shift ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(text->pos(), QPointF(500, 400) + moved);
    QCOMPARE(picture->pos(), QPointF(900, 900) + moved);
    QCOMPARE(other->pos(), QPointF(100, 100));
    QVERIFY(fixture.scene().m_Modified);
    // The panel follows the item it shows, the first one selected.
    QCOMPARE(fixture.find<QDoubleSpinBox>("text_x_box")->value(), text->x());
    QCOMPARE(fixture.find<QDoubleSpinBox>("text_y_box")->value(), text->y());
}

void tst_EditCommands::keysWhileTypingGoToTheText()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    BrochureTextItem *text = addText(fixture, QStringLiteral("abc"), QPointF(500, 400));
    const QPoint point = fixture.pointOn(text);
    QTest::mouseClick(fixture.viewport(), Qt::LeftButton, Qt::NoModifier, point);
    // A click, then a double-click and a release at the same point, puts the text into typing
    // mode.
    QTest::mouseDClick(fixture.viewport(), Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseRelease(fixture.viewport(), Qt::LeftButton, Qt::NoModifier, point);
    QVERIFY(text->isEditing());
    QApplication::clipboard()->setText(QStringLiteral("XY"));

    // From here keys go straight to the viewport instead of through press, which first gives the
    // view focus.
    QTest::keyClick(fixture.viewport(), Qt::Key_End);
    QTest::keyClick(fixture.viewport(), Qt::Key_Left);
    // The arrow moved the caret, not the item.
    QCOMPARE(text->pos(), QPointF(500, 400));
    QTest::keySequence(fixture.viewport(), QKeySequence(QKeySequence::Paste));
    // The caret sat before "c", so "XY" is inserted between "ab" and "c".
    QCOMPARE(text->toPlainText(), QStringLiteral("abXYc"));
    QTest::keySequence(fixture.viewport(), QKeySequence(QKeySequence::SelectAll));
    QTest::keySequence(fixture.viewport(), QKeySequence(QKeySequence::Copy));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("abXYc"));
    // A copy while typing copies only text, without the item format.
    QVERIFY(!QApplication::clipboard()->mimeData()->hasFormat(itemsMimeType()));
    // Ctrl+D while typing makes no duplicate: one item and one row stay.
    QTest::keyClick(fixture.viewport(), Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(fixture.scene().m_InsideItems.size(), 1);
    QCOMPARE(fixture.objectList()->count(), 1);
}

void tst_EditCommands::selectAllTakesTheFaceShown()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    BrochureTextItem *one = addText(fixture, QStringLiteral("one"), QPointF(100, 100));
    BrochureTextItem *hidden = addText(fixture, QStringLiteral("hidden"), QPointF(400, 100));
    BrochureTextItem *two = addText(fixture, QStringLiteral("two"), QPointF(700, 100));
    // The hidden text and the one on the outside face both have to stay out of Select All.
    fixture.scene().setItemVisible(hidden, false);
    fixture.scene().switchSide(Outside);
    BrochureTextItem *outside = addText(fixture, QStringLiteral("outside"), QPointF(100, 100));
    fixture.scene().switchSide(Inside);

    pressSequence(fixture, QKeySequence::SelectAll);
    QCOMPARE(fixture.scene().selectedInOrder(), QList<QGraphicsItem *>({ one, two }));
    QVERIFY(!outside->isSelected());
}

void tst_EditCommands::escapeLeavesTypingThenClearsTheSelection()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    BrochureTextItem *text = addText(fixture, QStringLiteral("abc"), QPointF(500, 400));
    const QPoint point = fixture.pointOn(text);
    QTest::mouseClick(fixture.viewport(), Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseDClick(fixture.viewport(), Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseRelease(fixture.viewport(), Qt::LeftButton, Qt::NoModifier, point);
    QVERIFY(text->isEditing());

    QTest::keyClick(fixture.viewport(), Qt::Key_Escape);
    // The first Escape only ends typing and keeps the item selected.
    QVERIFY(!text->isEditing());
    QVERIFY(text->isSelected());
    // Keys reach the window's commands again: the arrows move the item.
    press(fixture, Qt::Key_Right);
    QCOMPARE(text->pos(), QPointF(501, 400));
    press(fixture, Qt::Key_Escape);
    // A second Escape, with no typing going on, clears the selection.
    QCOMPARE(fixture.scene().selectedCount(), 0);
}

void tst_EditCommands::escapeEndsTheTypingStep()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    BrochureTextItem *text = addText(fixture, QStringLiteral("abc"), QPointF(500, 400));
    // Two separate typing sessions on the same text, each ended by Escape.
    for (const QString &typed : { QStringLiteral("X"), QStringLiteral("Y") }) {
        const QPoint point = fixture.pointOn(text);
        QTest::mouseClick(fixture.viewport(), Qt::LeftButton, Qt::NoModifier, point);
        QTest::mouseDClick(fixture.viewport(), Qt::LeftButton, Qt::NoModifier, point);
        QTest::mouseRelease(fixture.viewport(), Qt::LeftButton, Qt::NoModifier, point);
        QVERIFY(text->isEditing());
        QTest::keyClick(fixture.viewport(), Qt::Key_End);
        QTest::keyClicks(fixture.viewport(), typed);
        QTest::keyClick(fixture.viewport(), Qt::Key_Escape);
        QVERIFY(text->isSelected());
    }
    QCOMPARE(text->toPlainText(), QStringLiteral("abcXY"));
    // Each editing session is a step of its own, although the text stayed selected.
    pressSequence(fixture, QKeySequence::Undo);
    QCOMPARE(text->toPlainText(), QStringLiteral("abcX"));
    pressSequence(fixture, QKeySequence::Undo);
    QCOMPARE(text->toPlainText(), QStringLiteral("abc"));
}

void tst_EditCommands::deleteKeyRemovesTheSelectionOnAnyTab()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    BrochureTextItem *text = addText(fixture, QStringLiteral("text"), QPointF(100, 100));
    QGraphicsItem *picture = fixture.addImageFromRibbon(
        writePicture(fixture.m_Files, QStringLiteral("p.png"), QSize(50, 50)));
    fixture.scene().deselectAll();
    fixture.clickItem(text);
    // The ribbon is moved to tab 2 before the key, so Delete is checked away from the text tab.
    fixture.ribbon()->setCurrentTab(2);
    press(fixture, Qt::Key_Delete);
    QCOMPARE(fixture.scene().m_InsideItems, QList<QGraphicsItem *>({ picture }));
    QCOMPARE(fixture.objectList()->count(), 1);
    // With nothing selected the key does nothing.
    press(fixture, Qt::Key_Delete);
    QCOMPARE(fixture.scene().m_InsideItems, QList<QGraphicsItem *>({ picture }));
}

void tst_EditCommands::renameFromTheObjectList()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    addText(fixture, QStringLiteral("text"), QPointF(100, 100));
    QGraphicsItem *picture = fixture.addImageFromRibbon(
        writePicture(fixture.m_Files, QStringLiteral("p.png"), QSize(50, 50)));
    QListWidget *list = fixture.objectList();
    // Row 1 belongs to the picture, which was added second.
    auto *row = qobject_cast<ListItemWidget *>(list->itemWidget(list->item(1)));
    auto *title = row->findChild<QLabel *>(QStringLiteral("title_label"));
    // The title shown before any name is set; an empty name is expected to bring it back.
    const QString numbered = title->text();
    fixture.scene().setModyfied(false);

    QTest::mouseDClick(title, Qt::LeftButton, Qt::NoModifier, title->rect().center());
    auto *editor = row->findChild<QLineEdit *>(QStringLiteral("name_editor"));
    QVERIFY(editor);
    QTRY_VERIFY(editor->hasFocus());
    QTest::keyClicks(editor, QStringLiteral("Beach"));
    // Escape throws the typed name away: the item stays unnamed and nothing is marked modified.
    QTest::keyClick(editor, Qt::Key_Escape);
    QCOMPARE(static_cast<PixmapItem *>(picture)->itemName(), QString());
    QCOMPARE(title->text(), numbered);
    QVERIFY(!fixture.scene().m_Modified);

    QTest::mouseDClick(title, Qt::LeftButton, Qt::NoModifier, title->rect().center());
    // The editor is looked up again for each session instead of reusing the pointer from the first
    // one.
    QTRY_VERIFY((editor = row->findChild<QLineEdit *>(QStringLiteral("name_editor")))
                && editor->isVisible());
    QTest::keyClicks(editor, QStringLiteral("Beach <photo>"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(static_cast<PixmapItem *>(picture)->itemName(), QStringLiteral("Beach <photo>"));
    QCOMPARE(title->text(), QStringLiteral("Beach <photo>"));
    QVERIFY(fixture.scene().m_Modified);
    // The angle brackets are stored escaped in the project XML, as XML requires.
    QVERIFY(fixture.scene().saveToXML().contains(QStringLiteral("NAME=\"Beach &lt;photo&gt;\"")));

    // An empty name gives the row its number back.
    QTest::mouseDClick(title, Qt::LeftButton, Qt::NoModifier, title->rect().center());
    QTRY_VERIFY((editor = row->findChild<QLineEdit *>(QStringLiteral("name_editor")))
                && editor->isVisible());
    editor->clear();
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(title->text(), numbered);
}

void tst_EditCommands::contextMenuOnAnItem()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    BrochureTextItem *below = addText(fixture, QStringLiteral("below"), QPointF(100, 100));
    BrochureTextItem *above = addText(fixture, QStringLiteral("above"), QPointF(800, 100));
    fixture.scene().deselectAll();
    fixture.clickItem(above);

    // A right click on an item not selected makes it the selection.
    openContextMenu(fixture, fixture.pointOn(below));
    QMenu *menu = contextMenu(fixture);
    QVERIFY(menu);
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(fixture.scene().selectedInOrder(), QList<QGraphicsItem *>({ below }));
    QCOMPARE(menuTexts(menu),
             QStringList({ "Undo Move", "Redo", "Cut", "Copy", "Paste", "Duplicate", "Delete",
                           "Bring to front", "Bring forward", "Send backward", "Send to back",
                           "Keep proportions", "Move to the outside face" }));
    // Every entry except Redo is enabled, since nothing has been undone yet.
    for (QAction *action : menu->actions())
        QVERIFY2(action->isEnabled() || action->text() == QLatin1String("Redo"),
                 qPrintable(action->text()));

    clickMenuEntry(menu, QStringLiteral("Bring to front"));
    QCOMPARE(textsIn(fixture.scene().m_InsideItems), QStringList({ "above", "below" }));
    // Choosing an entry closes the menu, and the lookup then finds none.
    QTRY_VERIFY(!contextMenu(fixture));

    openContextMenu(fixture, fixture.pointOn(below));
    QTRY_VERIFY(contextMenu(fixture) && contextMenu(fixture)->isVisible());
    clickMenuEntry(contextMenu(fixture), QStringLiteral("Keep proportions"));
    // The entry toggles, so afterwards the text is no longer scale-locked.
    QVERIFY(!below->isScaleLocked());
    openContextMenu(fixture, fixture.pointOn(below));
    QTRY_VERIFY(contextMenu(fixture) && contextMenu(fixture)->isVisible());
    clickMenuEntry(contextMenu(fixture), QStringLiteral("Move to the outside face"));
    QCOMPARE(fixture.scene().m_OutsideItems, QList<QGraphicsItem *>({ below }));
    // Moved to the outside face, it is hidden while the inside face is shown, yet it keeps its
    // row: the list covers both faces.
    QVERIFY(!below->isVisible());
    QCOMPARE(fixture.objectList()->count(), 2);
}

void tst_EditCommands::contextMenuOnTheEmptySheet()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    BrochureTextItem *text = addText(fixture, QStringLiteral("text"), QPointF(100, 100));
    fixture.scene().deselectAll();
    press(fixture, Qt::Key_1, Qt::ControlModifier);

    // A point well away from the only item, at (100, 100), so the menu offers only sheet commands.
    openContextMenu(fixture, fixture.view().mapFromScene(QPointF(2000, 1500)));
    QMenu *menu = contextMenu(fixture);
    QVERIFY(menu);
    QCOMPARE(menuTexts(menu),
             QStringList({ "Undo Move", "Redo", "Paste", "Select all on this face",
                           "Fit the sheet in the window" }));
    clickMenuEntry(menu, QStringLiteral("Select all on this face"));
    QVERIFY(text->isSelected());

    openContextMenu(fixture, fixture.view().mapFromScene(QPointF(2000, 1500)));
    QTRY_VERIFY(contextMenu(fixture) && contextMenu(fixture)->isVisible());
    clickMenuEntry(contextMenu(fixture), QStringLiteral("Fit the sheet in the window"));
    // The sheet's extent in viewport pixels must fit inside the viewport.
    const QRect sheet = fixture.view().mapFromScene(fixture.scene().sceneRect()).boundingRect();
    QVERIFY(fixture.viewport()->rect().contains(sheet));
}

void tst_EditCommands::keysAreNamedInTooltips()
{
    Fixture fixture;
    // The window is never shown; its actions and buttons are checked as built.
    const QList<QAction *> actions = fixture.window().actions();
    QVERIFY(actions.size() >= 10);
    for (QAction *action : actions) {
        if (action->shortcut().isEmpty())
            continue;
        // Any action with a shortcut names it in its tooltip, written the way the platform shows
        // keys.
        QVERIFY2(action->toolTip().contains(action->shortcut().toString(QKeySequence::NativeText)),
                 qPrintable(action->toolTip()));
    }
    QCOMPARE(fixture.find<QToolButton>("copy_text_button")->toolTip(),
             QStringLiteral("Copy (Ctrl+C)"));
    QCOMPARE(fixture.find<QToolButton>("duplicate_image_button")->toolTip(),
             QStringLiteral("Duplicate (Ctrl+D)"));
    QCOMPARE(fixture.find<QToolButton>("remove_text_button")->toolTip(),
             QStringLiteral("Delete (Del)"));
}

// The commands' own steps, each given as the keys or clicks a user makes on a document of a
// picture and two texts with the picture and one text selected.
using Command = std::function<void(Fixture &)>;
// Registers the std::function type, so commands can be passed as a data column.
Q_DECLARE_METATYPE(Command)

void tst_EditCommands::eachCommandIsOneUndoableStep_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("name");
    // Wraps a standard key in a Command, so a row can name a shortcut directly.
    const auto keys = [](QKeySequence::StandardKey p_Key) {
        return Command([p_Key](Fixture &p_Fixture) { pressSequence(p_Fixture, p_Key); });
    };
    const auto key = [](int p_Key, Qt::KeyboardModifiers p_Modifiers) {
        return Command([=](Fixture &p_Fixture) { press(p_Fixture, p_Key, p_Modifiers); });
    };
    QTest::newRow("cut") << keys(QKeySequence::Cut) << "Cut";
    // Copies first so that the paste has the selected items on the clipboard.
    QTest::newRow("paste") << Command([](Fixture &p_Fixture) {
        pressSequence(p_Fixture, QKeySequence::Copy);
        pressSequence(p_Fixture, QKeySequence::Paste);
    }) << "Paste";
    QTest::newRow("paste of another program's picture") << Command([](Fixture &p_Fixture) {
        // Puts another program's kind of picture on the clipboard, replacing anything copied
        // earlier.
        QApplication::clipboard()->setImage(testPicture(QSize(30, 20)));
        pressSequence(p_Fixture, QKeySequence::Paste);
    }) << "Paste";
    QTest::newRow("duplicate") << key(Qt::Key_D, Qt::ControlModifier) << "Duplicate";
    QTest::newRow("delete") << key(Qt::Key_Delete, Qt::NoModifier) << "Delete";
    QTest::newRow("bring to front")
        << key(Qt::Key_BracketRight, Qt::ControlModifier | Qt::ShiftModifier) << "Bring to front";
    QTest::newRow("send backward")
        << key(Qt::Key_BracketLeft, Qt::ControlModifier) << "Send backward";
    // Three presses, one with Shift, still have to leave exactly one "Move" step.
    QTest::newRow("arrow keys, several presses") << Command([](Fixture &p_Fixture) {
        press(p_Fixture, Qt::Key_Right);
        press(p_Fixture, Qt::Key_Right, Qt::ShiftModifier);
        press(p_Fixture, Qt::Key_Up);
    }) << "Move";
    QTest::newRow("to the other face") << Command([](Fixture &p_Fixture) {
        openContextMenu(p_Fixture, p_Fixture.pointOn(p_Fixture.scene().selectedItem()));
        QTRY_VERIFY(contextMenu(p_Fixture) && contextMenu(p_Fixture)->isVisible());
        clickMenuEntry(contextMenu(p_Fixture), QStringLiteral("Move to the outside face"));
    }) << "Move to the outside face";
    QTest::newRow("free proportions") << Command([](Fixture &p_Fixture) {
        openContextMenu(p_Fixture, p_Fixture.pointOn(p_Fixture.scene().selectedItem()));
        QTRY_VERIFY(contextMenu(p_Fixture) && contextMenu(p_Fixture)->isVisible());
        clickMenuEntry(contextMenu(p_Fixture), QStringLiteral("Keep proportions"));
    }) << "Free proportions";
    QTest::newRow("rename") << Command([](Fixture &p_Fixture) {
        QListWidget *list = p_Fixture.objectList();
        auto *row = qobject_cast<ListItemWidget *>(list->itemWidget(list->item(0)));
        auto *title = row->findChild<QLabel *>(QStringLiteral("title_label"));
        QTest::mouseDClick(title, Qt::LeftButton, Qt::NoModifier, title->rect().center());
        QLineEdit *editor = nullptr;
        // On a timeout QTRY_VERIFY returns from this lambda only, with the test marked as failed.
        QTRY_VERIFY((editor = row->findChild<QLineEdit *>(QStringLiteral("name_editor"))));
        QTest::keyClicks(editor, QStringLiteral("Cover"));
        QTest::keyClick(editor, Qt::Key_Return);
    }) << "Rename";
    QTest::newRow("add text") << Command([](Fixture &p_Fixture) { p_Fixture.addTextFromRibbon(); })
                              << "Add text";
    QTest::newRow("add picture") << Command([](Fixture &p_Fixture) {
        // A large picture added through the ribbon still has to be one step.
        p_Fixture.addImageFromRibbon(
            writePicture(p_Fixture.m_Files, QStringLiteral("big.png"), QSize(4000, 3000)));
    }) << "Add picture";
}

void tst_EditCommands::eachCommandIsOneUndoableStep()
{
    QFETCH(Command, command);
    QFETCH(QString, name);
    Fixture fixture;
    QVERIFY(fixture.show());
    QGraphicsItem *picture = fixture.addImageFromRibbon(
        writePicture(fixture.m_Files, QStringLiteral("p.png"), QSize(120, 80)));
    picture->setPos(300, 300);
    addText(fixture, QStringLiteral("one"), QPointF(900, 200));
    BrochureTextItem *two = addText(fixture, QStringLiteral("two"), QPointF(1500, 600));
    fixture.scene().deselectAll();
    fixture.clickItem(picture);
    fixture.clickItem(two, Qt::ControlModifier);
    // After this, the XML text and the step count are the baseline that the command, undo and redo
    // are measured against.
    fixture.scene().setModyfied(false);
    const QString before = fixture.scene().saveToXML();
    const int steps = fixture.scene().undoStack()->count();

    command(fixture);
    const QString after = fixture.scene().saveToXML();
    QVERIFY(after != before);
    QVERIFY(fixture.scene().m_Modified);
    QCOMPARE(fixture.scene().undoStack()->count(), steps + 1);
    // The undo action names the command's step, which makes sure the one new step is this
    // command's.
    QCOMPARE(fixture.window().undoAction()->text(), QStringLiteral("Undo ") + name);

    pressSequence(fixture, QKeySequence::Undo);
    // Undo has to restore the document exactly and clear both the scene's and the window's
    // modified marks.
    QCOMPARE(fixture.scene().saveToXML(), before);
    QVERIFY(!fixture.scene().m_Modified);
    QVERIFY(!fixture.window().isWindowModified());
    // The object list's rows follow the inside face, then the outside face, after undo rebuilds
    // them.
    QCOMPARE(rowItems(fixture), fixture.scene().m_InsideItems + fixture.scene().m_OutsideItems);
    // Redo goes through the window's action, not a key, and must give back exactly the document
    // after the command.
    fixture.window().redoAction()->trigger();
    QCOMPARE(fixture.scene().saveToXML(), after);
    QVERIFY(fixture.window().isWindowModified());
}

QTEST_MAIN(tst_EditCommands)
#include "tst_editcommands.moc"
