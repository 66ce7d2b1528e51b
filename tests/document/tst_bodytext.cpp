// Body text in a text block: wrapping inside a frame as the user types, paragraph alignment, the
// frame's edge handles, the cursor placed by a double click, and the undo steps an editing
// session makes.
#include "brochurescene.h"
#include "brochuretextitem.h"
#include "sizeritem.h"
#include "textformatting.h"
#include "viewhelpers.h"

#include <QFontMetricsF>
#include <QGraphicsView>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QUndoStack>

#include <cmath>

using namespace viewhelpers;

namespace {

const QString Word = QStringLiteral("panel");
constexpr int Words = 12;

// A text of a small font at (50, 50) in a shown view where a scene unit is a viewport pixel.
BrochureTextItem *smallText(BrochureScene &p_Scene, const QString &p_Text)
{
    BrochureTextItem *text = p_Scene.addText(p_Text);
    QFont font = text->font();
    font.setPixelSize(20);
    text->setFont(font);
    text->setPos(50, 50);
    return text;
}

int lineCount(const QTextDocument *p_Document)
{
    int lines = 0;
    for (QTextBlock block = p_Document->begin(); block.isValid(); block = block.next())
        lines += block.layout()->lineCount();
    return lines;
}

// Where the last word of a line ends, in the layout's coordinates.
qreal lineEnd(const QTextBlock &p_Block, const QTextLine &p_Line)
{
    int end = p_Line.textStart() + p_Line.textLength();
    while (end > p_Line.textStart() && p_Block.text().at(end - 1).isSpace())
        --end;
    return p_Line.cursorToX(end);
}

void editAt(QGraphicsView &p_View, BrochureTextItem *p_Text, const QPointF &p_ItemPos)
{
    doubleClick(p_View, viewPoint(p_View, p_Text->mapToScene(p_ItemPos)));
}

} // namespace

class tst_BodyText : public QObject
{
    Q_OBJECT
private slots:
    void typingWrapsInsideTheFrame_data();
    void typingWrapsInsideTheFrame();
    void withoutAFrameEachParagraphIsOneLine();
    void doubleClickPutsTheCursorWhereClicked();
    void edgeHandlesSetTheFrameWidth();
    void anEditingSessionIsOneStep();
    void aFontForTheWholeBlockShowsOnAllOfIt();
};

void tst_BodyText::typingWrapsInsideTheFrame_data()
{
    QTest::addColumn<int>("wordsPerLine");
    QTest::addColumn<int>("alignment");
    const struct
    {
        const char *m_Name;
        int m_Alignment;
    } alignments[] = { { "left", TextFormatting::AlignLeft },
                       { "centre", TextFormatting::AlignCenter },
                       { "right", TextFormatting::AlignRight },
                       { "justify", TextFormatting::AlignJustify } };
    for (int wordsPerLine : { 1, 5, 7 })
        for (const auto &alignment : alignments)
            QTest::addRow("%d words a line, %s", wordsPerLine, alignment.m_Name)
                << wordsPerLine << alignment.m_Alignment;
}

// The frame is made just wide enough for a number of words; typing them with real keys fills the
// lines word by word, and each line sits where its alignment puts it.
void tst_BodyText::typingWrapsInsideTheFrame()
{
    QFETCH(int, wordsPerLine);
    QFETCH(int, alignment);
    BrochureScene scene;
    giveSmallPaper(scene);
    BrochureTextItem *text = smallText(scene, QStringLiteral("x"));
    const QFontMetricsF metrics(text->font());
    const qreal word = metrics.horizontalAdvance(Word);
    const qreal space = metrics.horizontalAdvance(QLatin1Char(' '));
    const qreal margin = text->document()->documentMargin();
    // Room for the words and half a space more: one word more does not fit.
    const qreal room = wordsPerLine * word + (wordsPerLine - 1) * space + space / 2;
    text->setFrameWidth(room + 2 * margin);
    QGraphicsView view(&scene);
    QVERIFY(showView(view));

    editAt(view, text, text->boundingRect().center());
    QVERIFY(text->isEditing());
    text->changeParagraphs([alignment](TextFormatting::Paragraph &p_Paragraph) {
        p_Paragraph.m_Alignment = alignment;
    });
    QTest::keyClick(view.viewport(), Qt::Key_A, Qt::ControlModifier);
    QStringList words;
    for (int i = 0; i < Words; ++i)
        words << Word;
    QTest::keyClicks(view.viewport(), words.join(QLatin1Char(' ')));
    QCOMPARE(text->toPlainText(), words.join(QLatin1Char(' ')));

    const int lines = (Words + wordsPerLine - 1) / wordsPerLine;
    QCOMPARE(lineCount(text->document()), lines);
    // The layout keeps widths in 64ths of a unit.
    QVERIFY(std::abs(text->boundingRect().width() - text->frameWidth()) <= 1.0 / 64);

    const QTextBlock block = text->document()->begin();
    QTextLayout *layout = block.layout();
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        const int inLine = i == layout->lineCount() - 1 ? Words - i * wordsPerLine : wordsPerLine;
        const qreal natural = inLine * word + (inLine - 1) * space;
        const qreal start = line.cursorToX(line.textStart());
        const qreal end = lineEnd(block, line);
        QVERIFY2(std::abs(end - start - natural) < 1.5 || alignment == TextFormatting::AlignJustify,
                 qPrintable(QStringLiteral("line %1 is %2 wide").arg(i).arg(end - start)));
        const bool last = i == layout->lineCount() - 1;
        qreal expectedEnd = natural;
        if (alignment == TextFormatting::AlignRight)
            expectedEnd = room;
        else if (alignment == TextFormatting::AlignCenter)
            expectedEnd = (room + natural) / 2;
        else if (alignment == TextFormatting::AlignJustify && !last)
            expectedEnd = room;
        QVERIFY2(
            std::abs(end - expectedEnd) < 1.5,
            qPrintable(
                QStringLiteral("line %1 ends at %2, not %3").arg(i).arg(end).arg(expectedEnd)));
    }
}

void tst_BodyText::withoutAFrameEachParagraphIsOneLine()
{
    BrochureScene scene;
    giveSmallPaper(scene);
    BrochureTextItem *text = smallText(scene, QStringLiteral("one two three four five six seven"));
    QCOMPARE(text->frameWidth(), 0.0);
    QCOMPARE(lineCount(text->document()), 1);
    text->setFrameWidth(60);
    QVERIFY(lineCount(text->document()) > 1);
    text->setFrameWidth(0);
    QCOMPARE(text->textWidth(), -1.0);
    QCOMPARE(lineCount(text->document()), 1);
}

void tst_BodyText::doubleClickPutsTheCursorWhereClicked()
{
    BrochureScene scene;
    giveSmallPaper(scene);
    BrochureTextItem *text = smallText(scene, QStringLiteral("Hello world"));
    QGraphicsView view(&scene);
    QVERIFY(showView(view));

    const QTextLine line = text->document()->begin().layout()->lineAt(0);
    const int at = 6; // before "world"
    const QPointF point(line.cursorToX(at) + 2, line.y() + line.height() / 2);
    editAt(view, text, point);
    QCOMPARE(text->textCursor().position(), at);
    QTest::keyClicks(view.viewport(), QStringLiteral("big "));
    QCOMPARE(text->toPlainText(), QStringLiteral("Hello big world"));
}

// The handles follow the mouse: the right one widens the frame, the left one narrows it and moves
// the text so that its right edge stays; the scale is left alone and each drag is one step.
void tst_BodyText::edgeHandlesSetTheFrameWidth()
{
    BrochureScene scene;
    giveSmallPaper(scene);
    BrochureTextItem *text = smallText(scene, QStringLiteral("Some words to wrap in a frame"));
    QGraphicsView view(&scene);
    QVERIFY(showView(view));
    click(view, centreOf(view, text));
    QVERIFY(text->isSelected());
    SizerItem *right = text->frameHandle(BrochureTextItem::RightEdge);
    SizerItem *left = text->frameHandle(BrochureTextItem::LeftEdge);
    QVERIFY(right->isVisible() && left->isVisible());
    const qreal natural = text->boundingRect().width();
    const int steps = scene.undoStack()->count();

    const QPoint rightAt = viewPoint(view, right->scenePos());
    drag(view, rightAt, { QPoint(-40, 0), QPoint(-100, 3) });
    QCOMPARE(text->frameWidth(), natural - 100);
    QCOMPARE(text->pos(), QPointF(50, 50));
    QCOMPARE(scene.undoStack()->count(), steps + 1);

    const QPoint leftAt = viewPoint(view, left->scenePos());
    drag(view, leftAt, { QPoint(30, 0) });
    QCOMPARE(text->frameWidth(), natural - 130);
    QCOMPARE(text->pos(), QPointF(80, 50));
    QCOMPARE(text->scale(), 1.0);
    QCOMPARE(scene.undoStack()->count(), steps + 2);
    QVERIFY(lineCount(text->document()) > 1);

    QVERIFY(scene.undo());
    QCOMPARE(text->frameWidth(), natural - 100);
    QCOMPARE(text->pos(), QPointF(50, 50));
    QVERIFY(scene.undo());
    QCOMPARE(text->frameWidth(), 0.0);
}

// Typing, formatting a word and typing on while the text is edited is Qt's own undo inside the
// text, and one step of the document once the editing ends.
void tst_BodyText::anEditingSessionIsOneStep()
{
    BrochureScene scene;
    giveSmallPaper(scene);
    BrochureTextItem *text = smallText(scene, QStringLiteral("Plain"));
    QGraphicsView view(&scene);
    QVERIFY(showView(view));
    const int steps = scene.undoStack()->count();

    editAt(view, text, text->boundingRect().center());
    QTest::keyClick(view.viewport(), Qt::Key_End);
    QTest::keyClicks(view.viewport(), QStringLiteral(" bold"));
    QTest::keyClick(view.viewport(), Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(text->textCursor().selectedText(), QStringLiteral("bold"));
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    QVERIFY(text->mergeEditedCharFormat(bold));
    QTest::keyClick(view.viewport(), Qt::Key_End);
    QTest::keyClicks(view.viewport(), QStringLiteral(" more"));
    // Qt's own undo takes back the last typing, inside the text.
    QTest::keyClick(view.viewport(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(text->toPlainText(), QStringLiteral("Plain bold"));

    const TextFormatting formatting = text->formatting();
    QCOMPARE(formatting.m_Runs.size(), 1);
    QCOMPARE(formatting.m_Runs.at(0).m_Start, 6);
    QCOMPARE(formatting.m_Runs.at(0).m_Length, 4);
    QCOMPARE(formatting.m_Runs.at(0).m_Weight, int(QFont::Bold));

    click(view, viewPoint(view, QPointF(700, 500))); // the empty sheet ends the editing
    QVERIFY(!text->isEditing());
    QCOMPARE(scene.undoStack()->count(), steps + 1);
    QVERIFY(scene.undo());
    QCOMPARE(text->toPlainText(), QStringLiteral("Plain"));
    QVERIFY(text->formatting().isPlain());
    QVERIFY(scene.redo());
    QCOMPARE(text->toPlainText(), QStringLiteral("Plain bold"));
    QCOMPARE(text->formatting(), formatting);
}

void tst_BodyText::aFontForTheWholeBlockShowsOnAllOfIt()
{
    BrochureScene scene;
    BrochureTextItem *text = scene.addText(QStringLiteral("one two three"));
    TextFormatting formatting;
    TextFormatting::Run run;
    run.m_Start = 4;
    run.m_Length = 3;
    run.m_Weight = QFont::Bold;
    run.m_Italic = 1;
    run.m_Color = QColor(200, 0, 0);
    formatting.m_Runs << run;
    text->setFormatting(formatting);
    QCOMPARE(text->formatting(), formatting);

    text->setSelected(true);
    scene.setBold(false);
    QCOMPARE(text->formatting().m_Runs.size(), 1);
    QCOMPARE(text->formatting().m_Runs.at(0).m_Weight, -1); // the block's weight now
    QCOMPARE(text->formatting().m_Runs.at(0).m_Italic, 1);
    scene.setColor(QColor(0, 0, 200));
    QCOMPARE(text->formatting().m_Runs.at(0).m_Color, QColor());
    scene.setItalic(true);
    QVERIFY(text->formatting().isPlain());
}

QTEST_MAIN(tst_BodyText)
#include "tst_bodytext.moc"
