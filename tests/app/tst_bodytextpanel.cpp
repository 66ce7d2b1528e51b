// The body-text controls of the window: the font row formats the selected characters of a text
// being edited and shows the format at the cursor; the Paragraph section aligns, spaces and lists
// paragraphs and sets the text's frame, one undoable step each.
#include "brochuretextitem.h"
#include "foldgeometry.h"
#include "textformatting.h"
#include "windowfixture.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QToolButton>
#include <QUndoStack>

using namespace windowfixture;

namespace {

// A text on the inside face, shown at a size the view can click into.
BrochureTextItem *addBodyText(Fixture &p_Fixture, const QString &p_Text)
{
    BrochureTextItem *text = p_Fixture.scene().addText(p_Text);
    text->setPos(1300, 600);
    p_Fixture.scene().resetHistory();
    return text;
}

// What a platform delivers for a double click on the view.
void doubleClickItem(Fixture &p_Fixture, BrochureTextItem *p_Text, const QPointF &p_ItemPos)
{
    p_Fixture.view().centerOn(p_Text);
    const QPoint at = p_Fixture.view().mapFromScene(p_Text->mapToScene(p_ItemPos));
    QWidget *viewport = p_Fixture.viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, at);
}

} // namespace

class tst_BodyTextPanel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void boldGoesToTheSelectedWordWhileEditing();
    void theFontRowShowsTheFormatAtTheCursor();
    void paragraphControlsReachEverySelectedText();
    void frameWidthBoxAndPanelWidthButton();

private:
    QTemporaryDir m_Settings;
};

// Lengths typed in pixels, in settings of the test's own.
void tst_BodyTextPanel::initTestCase()
{
    keepSettingsIn(m_Settings);
    usePixels();
}

void tst_BodyTextPanel::boldGoesToTheSelectedWordWhileEditing()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    BrochureTextItem *text = addBodyText(fixture, QStringLiteral("Fold along the lines"));
    const int steps = fixture.scene().undoStack()->count();

    // The cursor goes where the double click is: inside "along".
    const QTextLine line = text->document()->begin().layout()->lineAt(0);
    doubleClickItem(fixture, text, QPointF(line.cursorToX(7), line.y() + line.height() / 2));
    QVERIFY(text->isEditing());
    QCOMPARE(text->textCursor().position(), 7);
    // A real selection of the word by keys: to its start, then a word to the right.
    QTest::keyClick(fixture.viewport(), Qt::Key_Left, Qt::ControlModifier);
    QTest::keyClick(fixture.viewport(), Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(text->textCursor().selectedText().trimmed(), QStringLiteral("along"));

    auto *bold = fixture.find<QPushButton>("b_button");
    QTest::mouseClick(bold, Qt::LeftButton);
    QVERIFY(text->isEditing());
    QCOMPARE(text->font().weight(), int(QFont::Normal)); // the block keeps its weight
    const TextFormatting formatting = text->formatting();
    QCOMPARE(formatting.m_Runs.size(), 1);
    QCOMPARE(text->toPlainText()
                 .mid(formatting.m_Runs.at(0).m_Start, formatting.m_Runs.at(0).m_Length)
                 .trimmed(),
             QStringLiteral("along"));
    QCOMPARE(formatting.m_Runs.at(0).m_Weight, int(QFont::Bold));
    QVERIFY(bold->isChecked());

    // Leaving the text makes the editing one step, and undoing it takes the bold word back.
    fixture.clickEmptySheet(QPointF(200, 2000));
    QVERIFY(!text->isSelected());
    QCOMPARE(fixture.scene().undoStack()->count(), steps + 1);
    QVERIFY(fixture.scene().undo());
    QVERIFY(text->formatting().isPlain());

    // With the block selected and not edited, the button makes all of it bold, as before.
    fixture.clickItem(text);
    QVERIFY(text->isSelected() && !text->isEditing());
    QTest::mouseClick(bold, Qt::LeftButton);
    QCOMPARE(text->font().weight(), int(QFont::Bold));
    QVERIFY(text->formatting().isPlain());
}

void tst_BodyTextPanel::theFontRowShowsTheFormatAtTheCursor()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    BrochureTextItem *text = addBodyText(fixture, QStringLiteral("plain bold plain"));
    TextFormatting formatting;
    TextFormatting::Run run;
    run.m_Start = 6;
    run.m_Length = 4;
    run.m_Weight = QFont::Bold;
    run.m_PixelSize = 120;
    run.m_Color = QColor(Qt::red);
    formatting.m_Runs << run;
    text->setFormatting(formatting);

    // Inside the first word, clear of the frame handle on the left edge.
    doubleClickItem(fixture, text, QPointF(60, text->boundingRect().center().y()));
    QVERIFY(text->isEditing());
    auto *bold = fixture.find<QPushButton>("b_button");
    auto *size = fixture.find<QComboBox>("font_size_box");
    QTest::keyClick(fixture.viewport(), Qt::Key_Home);
    QVERIFY(!bold->isChecked());
    QCOMPARE(size->currentText(), QStringLiteral("23")); // 96 pixels
    for (int i = 0; i < 8; ++i)
        QTest::keyClick(fixture.viewport(), Qt::Key_Right);
    QVERIFY(bold->isChecked());
    QCOMPARE(size->currentText(), QStringLiteral("28.8")); // 120 pixels
    QTest::keyClick(fixture.viewport(), Qt::Key_End);
    QVERIFY(!bold->isChecked());
    // Showing the format changed nothing.
    QCOMPARE(text->formatting(), formatting);
}

void tst_BodyTextPanel::paragraphControlsReachEverySelectedText()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    BrochureTextItem *first = addBodyText(fixture, QStringLiteral("One\nTwo\nThree"));
    BrochureTextItem *second = fixture.scene().addText(QStringLiteral("Other"));
    second->setPos(1300, 1200);
    fixture.scene().resetHistory();
    fixture.clickItem(first);
    fixture.clickItem(second, Qt::ControlModifier);
    QVERIFY(first->isSelected() && second->isSelected());
    QVERIFY(fixture.find<QWidget>("paragraph_widget")->isEnabled());
    QUndoStack *history = fixture.scene().undoStack();

    fixture.clickButton("align_justify_button");
    for (BrochureTextItem *text : { first, second })
        for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next())
            QCOMPARE(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask,
                     Qt::Alignment(Qt::AlignJustify));
    QCOMPARE(history->count(), 1);

    auto *list = fixture.find<QComboBox>("list_box");
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down); // Bullets
    QTest::keyClick(list, Qt::Key_Down); // Circles
    QCOMPARE(history->count(), 3);
    QVERIFY(first->document()->begin().textList());
    QCOMPARE(first->document()->begin().textList()->count(), 3);
    QCOMPARE(first->document()->begin().textList()->format().style(), QTextListFormat::ListCircle);

    typeInto(fixture.find<QSpinBox>("line_spacing_box"), QStringLiteral("150"));
    QCOMPARE(first->formatting().paragraph(2).m_LineHeight, 150);
    QCOMPARE(second->formatting().paragraph(0).m_LineHeight, 150);
    QCOMPARE(history->count(), 4); // one step however many values were typed

    QVERIFY(fixture.scene().undo());
    QCOMPARE(first->formatting().paragraph(2).m_LineHeight, 100);
    QVERIFY(first->document()->begin().textList());
}

void tst_BodyTextPanel::frameWidthBoxAndPanelWidthButton()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    BrochureTextItem *text
        = addBodyText(fixture, QStringLiteral("Body text that becomes as wide as its panel"));
    fixture.clickItem(text);
    auto *frame = fixture.find<QDoubleSpinBox>("frame_width_box");
    QCOMPARE(frame->value(), 0.0);
    QCOMPARE(frame->text(), QStringLiteral("None"));
    typeInto(frame, QStringLiteral("700"));
    QCOMPARE(text->frameWidth(), 700.0);
    QCOMPARE(text->boundingRect().width(), 700.0);

    text->setScale(2);
    fixture.clickButton("panel_width_button");
    BrochureScene &scene = fixture.scene();
    const QRectF sheet = scene.sceneRect();
    const auto panels = scene.foldGeometry().panels(sheet, scene.orientation(Inside), Inside);
    const QRectF panel = panels.at(1); // the block stands on the middle panel
    const double margin = 4 / 25.4 * 300;
    QCOMPARE(text->pos().x(), panel.left() + margin);
    QCOMPARE(text->frameWidth(), (panel.width() - 2 * margin) / 2);
    QCOMPARE(frame->value(), qRound(text->frameWidth()) * 1.0);
    QVERIFY(scene.undo());
    QCOMPARE(text->frameWidth(), 700.0);
    QCOMPARE(text->pos(), QPointF(1300, 600));
}

QTEST_MAIN(tst_BodyTextPanel)
#include "tst_bodytextpanel.moc"
