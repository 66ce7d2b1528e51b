// Spelling while a text is typed in, driven as a user drives it: the marks come with a double-click
// and go when typing ends (and so never reach an export), the context menu corrects, adds and
// ignores, the language is chosen in the ribbon and kept, and without a dictionary the editor works
// as before and marks nothing.
#include "pdfreaders.h"
#include "spellchecker.h"
#include "spellinghighlighter.h"
#include "startup.h"
#include "windowfixture.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QMenu>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QUndoStack>

using namespace windowfixture;

namespace {

const QString s_English = QStringLiteral("en_US");

void startTyping(Fixture &p_Fixture, BrochureTextItem *p_Text)
{
    const QPoint point = p_Fixture.pointOn(p_Text);
    QTest::mouseClick(p_Fixture.viewport(), Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseDClick(p_Fixture.viewport(), Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseRelease(p_Fixture.viewport(), Qt::LeftButton, Qt::NoModifier, point);
}

// A text on the inside face, being typed in after a double-click, in a window with a clean history.
BrochureTextItem *editText(Fixture &p_Fixture, const QString &p_Text,
                           QPointF p_Pos = QPointF(300, 400))
{
    auto *text = static_cast<BrochureTextItem *>(p_Fixture.addTextFromRibbon());
    text->setPlainText(p_Text);
    text->setPos(p_Pos);
    p_Fixture.scene().resetHistory();
    p_Fixture.scene().setModyfied(false);
    startTyping(p_Fixture, text);
    return text;
}

QStringList marked(BrochureTextItem *p_Text)
{
    QStringList words;
    for (QTextBlock block = p_Text->document()->begin(); block.isValid(); block = block.next()) {
        const QVector<QTextLayout::FormatRange> ranges = block.layout()->formats();
        for (const QTextLayout::FormatRange &range : ranges)
            if (range.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline)
                words << block.text().mid(range.start, range.length);
    }
    return words;
}

// The view point in the middle of the first p_Word of the text.
QPoint pointOnWord(Fixture &p_Fixture, BrochureTextItem *p_Text, const QString &p_Word)
{
    const int at = p_Text->toPlainText().indexOf(p_Word);
    const QTextBlock block = p_Text->document()->findBlock(at);
    const QTextLayout *layout = block.layout();
    const int from = at - block.position();
    const QTextLine line = layout->lineForTextPosition(from);
    const double x = (line.cursorToX(from) + line.cursorToX(from + p_Word.size())) / 2;
    const QPointF inText = layout->position() + QPointF(x, line.y() + line.height() / 2);
    return p_Fixture.view().mapFromScene(p_Text->mapToScene(inText));
}

QMenu *openContextMenu(Fixture &p_Fixture, const QPoint &p_Pos)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, p_Pos,
                            p_Fixture.viewport()->mapToGlobal(p_Pos));
    QApplication::sendEvent(p_Fixture.viewport(), &event);
    return p_Fixture.window().findChild<QMenu *>(QStringLiteral("view_menu"));
}

QStringList menuTexts(QMenu *p_Menu)
{
    QStringList texts;
    for (QAction *action : p_Menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("--") : action->text());
    return texts;
}

void clickMenuEntry(QMenu *p_Menu, const QString &p_Text)
{
    QTRY_VERIFY(p_Menu->isVisible());
    for (QAction *action : p_Menu->actions()) {
        if (action->text() == p_Text) {
            QTest::mouseClick(p_Menu, Qt::LeftButton, Qt::NoModifier,
                              p_Menu->actionGeometry(action).center());
            return;
        }
    }
    QFAIL(qPrintable(p_Text + " is not in the menu"));
}

// Pixels drawn in the red of the marks (smoothed over white), within p_Area.
int redPixels(const QImage &p_Image, const QRect &p_Area)
{
    const QImage image = p_Image.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    const QRect area = p_Area.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += c.red() > 150 && c.green() < c.red() - 80 && c.blue() < c.red() - 80;
        }
    return count;
}

// Picks an entry of the ribbon's language box with the mouse, as a user does.
void chooseLanguage(Fixture &p_Fixture, const QString &p_Name)
{
    p_Fixture.ribbon()->setCurrentTab(0);
    auto *box = p_Fixture.find<QComboBox>("spelling_language_box");
    const int index = box->findText(p_Name);
    QVERIFY2(index >= 0, qPrintable(p_Name));
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
    QAbstractItemView *list = box->view();
    QTRY_VERIFY(list->isVisible());
    const QRect row = list->visualRect(list->model()->index(index, 0));
    // The list ignores a release that comes too soon after it opened, as the end of the click that
    // opened it.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mouseMove(list->viewport(), row.center());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(box->currentIndex(), index);
}

}

class tst_Spelling : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void marksWhileTypingOnly();
    void exportsShowNoMarks();
    void correctionIsPartOfTheTypingStep();
    void addOrIgnoreAWord_data();
    void addOrIgnoreAWord();
    void withoutDictionaryNothingIsMarked_data();
    void withoutDictionaryNothingIsMarked();
    void languageChoiceIsKept();

private:
    QTemporaryDir m_Settings;
    QString m_WordList;
};

void tst_Spelling::initTestCase()
{
    QVERIFY(m_Settings.isValid());
    keepSettingsIn(m_Settings);
    Startup::setApplicationIdentity(QStringLiteral("1.0.0.0"));
    QVERIFY2(SpellChecker::installedDictionaries().contains(s_English),
             "The English dictionary is missing: install hunspell-en-us and sonnet-plugins");
}

void tst_Spelling::init()
{
    // Each test starts in English with an empty word list of its own.
    QSettings().setValue(QStringLiteral("Plexafold/spelling/language"), s_English);
    m_WordList = m_Settings.filePath(QStringLiteral("%1.txt").arg(QTest::currentTestFunction()));
    QFile::remove(m_WordList);
}

void tst_Spelling::marksWhileTypingOnly()
{
    Fixture fixture;
    fixture.window().spellChecker()->setWordListFile(m_WordList);
    QVERIFY(fixture.show());
    BrochureTextItem *text = editText(fixture, QStringLiteral("Our brochre"));
    QVERIFY(text->isEditing());
    QCOMPARE(marked(text), QStringList({ "brochre" }));
    // Marking changes nothing of the document.
    QVERIFY(!fixture.scene().m_Modified);
    QCOMPARE(fixture.scene().undoStack()->count(), 0);

    // Typing a word marks it too.
    QTest::keyClick(fixture.viewport(), Qt::Key_End);
    QTest::keyClicks(fixture.viewport(), QStringLiteral(" is reddy"));
    QCOMPARE(marked(text), QStringList({ "brochre", "reddy" }));
    const QRect area = fixture.view().mapFromScene(text->sceneBoundingRect()).boundingRect();
    QVERIFY(redPixels(fixture.view().viewport()->grab().toImage(), area) > 0);

    // Ending the typing takes the marks away, with the document as typed.
    fixture.clickEmptySheet(QPointF(2500, 2000));
    QVERIFY(!text->isEditing());
    QCOMPARE(marked(text), QStringList());
    QCOMPARE(text->toPlainText(), QStringLiteral("Our brochre is reddy"));
    QCOMPARE(fixture.scene().undoStack()->count(), 1);
    QVERIFY(redPixels(fixture.view().viewport()->grab().toImage(), area) == 0);

    // Escape ends typing as well.
    editText(fixture, QStringLiteral("Anothr text"), QPointF(300, 1200));
    QCOMPARE(marked(fixture.scene().textItems().last()), QStringList({ "Anothr" }));
    QTest::keyClick(fixture.viewport(), Qt::Key_Escape);
    QCOMPARE(marked(fixture.scene().textItems().last()), QStringList());
}

void tst_Spelling::exportsShowNoMarks()
{
    Fixture fixture;
    fixture.window().spellChecker()->setWordListFile(m_WordList);
    QVERIFY(fixture.show());
    BrochureTextItem *text = editText(fixture, QStringLiteral("Brochre of the parc"));
    QCOMPARE(marked(text), QStringList({ "Brochre", "parc" }));
    // Drawn as it stands, at the resolution the export is read at below, the marks would show.
    const QRectF area = text->sceneBoundingRect();
    QImage drawn((area.size() / 3).toSize(), QImage::Format_RGB32);
    drawn.fill(Qt::white);
    {
        QPainter painter(&drawn);
        painter.setRenderHint(QPainter::Antialiasing);
        fixture.scene().render(&painter, QRectF(drawn.rect()), area);
    }
    QVERIFY(redPixels(drawn, drawn.rect()) > 0);

    // Exporting ends the typing first, as clicking away does.
    fixture.m_NextSaveFile = fixture.m_Files.filePath(QStringLiteral("typed.pdf"));
    fixture.clickFileMenu("save_pdf_button");
    QVERIFY(QFile::exists(fixture.m_NextSaveFile));
    QVERIFY(!text->isEditing());
    const QImage page = pdfreaders::render(fixture.m_NextSaveFile, 1, 100);
    QVERIFY(!page.isNull());
    QCOMPARE(redPixels(page, page.rect()), 0);
    // The text itself is there, black.
    int dark = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            dark += qGray(page.pixel(x, y)) < 100;
    QVERIFY(dark > 0);
}

void tst_Spelling::correctionIsPartOfTheTypingStep()
{
    Fixture fixture;
    fixture.window().spellChecker()->setWordListFile(m_WordList);
    QVERIFY(fixture.show());
    BrochureTextItem *text = editText(fixture, QStringLiteral("Our brochre"));
    const QString before = fixture.scene().saveToXML();
    QTest::keyClick(fixture.viewport(), Qt::Key_End);
    QTest::keyClicks(fixture.viewport(), QStringLiteral(" here"));

    QMenu *menu = openContextMenu(fixture, pointOnWord(fixture, text, QStringLiteral("brochre")));
    QVERIFY(menu);
    const QStringList entries = menuTexts(menu);
    // The corrections first, then the two choices, then the menu as it always is.
    const int add = entries.indexOf(QStringLiteral("Add to dictionary"));
    QVERIFY2(add > 1, qPrintable(entries.join('|')));
    QVERIFY(entries.mid(0, add).contains(QStringLiteral("brochure")));
    QCOMPARE(entries.mid(add - 1, 4), QStringList({ "--", "Add to dictionary", "Ignore", "--" }));
    QCOMPARE(entries.mid(add + 3, 3), QStringList({ "Undo Edit text", "Redo", "--" }));
    QVERIFY(entries.contains(QStringLiteral("Cut")));

    clickMenuEntry(menu, QStringLiteral("brochure"));
    QCOMPARE(text->toPlainText(), QStringLiteral("Our brochure here"));
    QVERIFY(text->isEditing());
    QCOMPARE(marked(text), QStringList());
    // One step for the typing and the correction together, which undo takes back as one.
    fixture.clickEmptySheet(QPointF(2500, 2000));
    QCOMPARE(fixture.scene().undoStack()->count(), 1);
    QVERIFY(fixture.scene().undo());
    QCOMPARE(fixture.scene().saveToXML(), before);
}

void tst_Spelling::addOrIgnoreAWord_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("kept");
    QTest::newRow("add to dictionary") << "Add to dictionary" << true;
    QTest::newRow("ignore") << "Ignore" << false;
}

void tst_Spelling::addOrIgnoreAWord()
{
    QFETCH(QString, entry);
    QFETCH(bool, kept);
    Fixture fixture;
    fixture.window().spellChecker()->setWordListFile(m_WordList);
    QVERIFY(fixture.show());
    BrochureTextItem *other
        = editText(fixture, QStringLiteral("Plexafold leaflet"), QPointF(300, 1200));
    BrochureTextItem *text = editText(fixture, QStringLiteral("Fold a Plexafold leaflet"));
    QCOMPARE(marked(text), QStringList({ "Plexafold" }));
    const QString document = fixture.scene().saveToXML();

    clickMenuEntry(
        openContextMenu(fixture, pointOnWord(fixture, text, QStringLiteral("Plexafold"))), entry);
    QCOMPARE(marked(text), QStringList());
    // Not an edit of the document.
    QCOMPARE(fixture.scene().saveToXML(), document);
    QVERIFY(!fixture.scene().m_Modified);
    QCOMPARE(QFile::exists(m_WordList), kept);

    // The other text knows it too, and so does the next run only when it was added.
    startTyping(fixture, other);
    QVERIFY(other->isEditing());
    QCOMPARE(marked(other), QStringList());
    SpellChecker next(m_WordList);
    next.setLanguage(s_English);
    QCOMPARE(next.isMisspelled(QStringLiteral("Plexafold")), !kept);
}

void tst_Spelling::withoutDictionaryNothingIsMarked_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("language without a dictionary") << "xx_XX";
    QTest::newRow("checking switched off") << "";
}

void tst_Spelling::withoutDictionaryNothingIsMarked()
{
    QFETCH(QString, language);
    QSettings().setValue(QStringLiteral("Plexafold/spelling/language"), language);
    Fixture fixture;
    if (!language.isEmpty())
        fixture.window().spellChecker()->setLanguage(language);
    QVERIFY(fixture.show());
    QVERIFY(!fixture.window().spellChecker()->isChecking());
    BrochureTextItem *text = editText(fixture, QStringLiteral("Our brochre"));
    QTest::keyClick(fixture.viewport(), Qt::Key_End);
    QTest::keyClicks(fixture.viewport(), QStringLiteral(" is reddy"));
    QCOMPARE(text->toPlainText(), QStringLiteral("Our brochre is reddy"));
    QCOMPARE(marked(text), QStringList());
    QVERIFY(SpellingHighlighter::of(text->document()));

    // The context menu is the usual one.
    QMenu *menu = openContextMenu(fixture, pointOnWord(fixture, text, QStringLiteral("brochre")));
    QVERIFY(menu);
    QCOMPARE(menuTexts(menu).mid(0, 4), QStringList({ "Undo Edit text", "Redo", "--", "Cut" }));
    menu->close();
    fixture.clickEmptySheet(QPointF(2500, 2000));
    QCOMPARE(fixture.scene().undoStack()->count(), 1);
}

void tst_Spelling::languageChoiceIsKept()
{
    QSettings().remove(QStringLiteral("Plexafold/spelling/language"));
    {
        // Without a choice the system's language decides; English in the tests' C or English
        // locale.
        Fixture fixture;
        QVERIFY(fixture.show());
        auto *box = fixture.find<QComboBox>("spelling_language_box");
        QVERIFY(!box->toolTip().isEmpty() && !box->accessibleName().isEmpty());
        QCOMPARE(box->itemText(0), QStringLiteral("No spelling check"));
        if (QLocale::system().language() == QLocale::C
            || QLocale::system().language() == QLocale::English)
            QCOMPARE(fixture.window().spellChecker()->language().left(2), QStringLiteral("en"));

        BrochureTextItem *text = editText(fixture, QStringLiteral("Our brochre"));
        chooseLanguage(fixture, QStringLiteral("No spelling check"));
        QCOMPARE(marked(text), QStringList());
        QCOMPARE(QSettings().value(QStringLiteral("Plexafold/spelling/language")), QVariant(""));
    }
    {
        Fixture fixture;
        QVERIFY(fixture.show());
        auto *box = fixture.find<QComboBox>("spelling_language_box");
        QCOMPARE(box->currentIndex(), 0);
        QVERIFY(!fixture.window().spellChecker()->isChecking());
        chooseLanguage(fixture, box->itemText(box->findData(s_English)));
        QCOMPARE(fixture.window().spellChecker()->language(), s_English);
        QCOMPARE(QSettings().value(QStringLiteral("Plexafold/spelling/language")),
                 QVariant(s_English));
    }
    Fixture fixture;
    QCOMPARE(fixture.window().spellChecker()->language(), s_English);
}

QTEST_MAIN(tst_Spelling)
#include "tst_spelling.moc"
