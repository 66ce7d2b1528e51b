// The checker with the system's English dictionary, with a language that has none and with
// checking off; the user's word list on disk; the marks a document gets while it is typed in.
#include "personalwordlist.h"
#include "spellchecker.h"
#include "spellinghighlighter.h"

#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {

const QString s_English = QStringLiteral("en_US");

// The stretches of the document marked as misspelt, as text.
QStringList marked(QTextDocument &p_Document)
{
    QStringList words;
    for (QTextBlock block = p_Document.begin(); block.isValid(); block = block.next()) {
        const QVector<QTextLayout::FormatRange> ranges = block.layout()->formats();
        for (const QTextLayout::FormatRange &range : ranges) {
            if (range.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline
                && range.format.underlineColor() == QColor(Qt::red))
                words << block.text().mid(range.start, range.length);
        }
    }
    return words;
}

QByteArray readAll(const QString &p_File)
{
    QFile file(p_File);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString &p_File, const QByteArray &p_Bytes)
{
    QFile file(p_File);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(p_Bytes), p_Bytes.size());
}

}

class tst_SpellChecker : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void knownMisspelling_data();
    void knownMisspelling();
    void dictionaryForLocale_data();
    void dictionaryForLocale();
    void wordsOfAText_data();
    void wordsOfAText();
    void addedWordsAreKeptInTheWordList();
    void ignoredWordsLastTheSession();
    void wordListIsReadWithinBounds();
    void marksFollowTheChecker();
    void marksAreNoEditOfTheDocument();

private:
    QTemporaryDir m_Folder;
    QString m_WordList;
};

void tst_SpellChecker::initTestCase()
{
    QVERIFY(m_Folder.isValid());
    QStandardPaths::setTestModeEnabled(true);
    // A missing dictionary fails here, with the reason, rather than as a wrong answer below.
    QVERIFY2(SpellChecker::installedDictionaries().contains(s_English),
             "The English dictionary is missing: install hunspell-en-us and sonnet-plugins");
}

void tst_SpellChecker::init()
{
    m_WordList = m_Folder.filePath(QStringLiteral("%1.txt").arg(QTest::currentTestFunction()));
    QFile::remove(m_WordList);
}

void tst_SpellChecker::knownMisspelling_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("checking");
    QTest::addColumn<bool>("misspelt");
    QTest::addColumn<QString>("suggestion");

    QTest::newRow("misspelt") << s_English << "brochre" << true << true << "brochure";
    QTest::newRow("right") << s_English << "brochure" << true << false << "";
    QTest::newRow("capitalised") << s_English << "Brochure" << true << false << "";
    QTest::newRow("apostrophe") << s_English << "doesn't" << true << false << "";
    // Without a dictionary for the language nothing is misspelt and nothing is offered.
    QTest::newRow("no dictionary") << "xx_XX"
                                   << "brochre" << false << false << "";
    QTest::newRow("checking off") << ""
                                  << "brochre" << false << false << "";
}

void tst_SpellChecker::knownMisspelling()
{
    QFETCH(QString, language);
    QFETCH(QString, word);
    QFETCH(bool, checking);
    QFETCH(bool, misspelt);
    QFETCH(QString, suggestion);

    SpellChecker checker(m_WordList);
    checker.setLanguage(language);
    QCOMPARE(checker.language(), language);
    QCOMPARE(checker.isChecking(), checking);
    QCOMPARE(checker.isMisspelled(word), misspelt);
    const QStringList suggestions = checker.suggestions(word);
    QVERIFY(suggestions.size() <= 8);
    if (suggestion.isEmpty())
        QVERIFY(!misspelt || !checking);
    else
        QVERIFY2(suggestions.contains(suggestion), qPrintable(suggestions.join(", ")));
    if (!checking)
        QVERIFY(suggestions.isEmpty());
}

void tst_SpellChecker::dictionaryForLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("available");
    QTest::addColumn<QString>("expected");

    const QStringList some = { "de_DE", "en_GB", "en_US", "fr" };
    QTest::newRow("language and country") << "en_GB" << some << "en_GB";
    QTest::newRow("language alone") << "fr_CA" << some << "fr";
    QTest::newRow("another country") << "de_AT" << some << "de_DE";
    QTest::newRow("C locale") << "C" << some << "en_US";
    QTest::newRow("no fitting dictionary") << "it_IT" << some << "";
    QTest::newRow("no dictionary at all") << "en_US" << QStringList() << "";
}

void tst_SpellChecker::dictionaryForLocale()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, available);
    QFETCH(QString, expected);
    QCOMPARE(SpellChecker::dictionaryFor(QLocale(locale), available), expected);
}

void tst_SpellChecker::wordsOfAText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");

    QTest::newRow("sentence") << "Don't miss it!" << QStringList({ "Don't", "miss", "it" });
    QTest::newRow("numbers") << "2nd-hand 300 dpi" << QStringList({ "hand", "dpi" });
    QTest::newRow("accents") << "Café, Straße." << QStringList({ "Café", "Straße" });
    QTest::newRow("empty") << "" << QStringList();
}

void tst_SpellChecker::wordsOfAText()
{
    QFETCH(QString, text);
    QFETCH(QStringList, words);
    QStringList found;
    const QList<SpellChecker::Word> parts = SpellChecker::wordsIn(text);
    for (const SpellChecker::Word &word : parts)
        found << text.mid(word.m_Start, word.m_Length);
    QCOMPARE(found, words);
}

void tst_SpellChecker::addedWordsAreKeptInTheWordList()
{
    // By default the list lives in the user's data folder.
    QVERIFY(SpellChecker::defaultWordListFile().startsWith(
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));

    const QString file = m_Folder.filePath(QStringLiteral("new folder/dictionary.txt"));
    SpellChecker checker(file);
    checker.setLanguage(s_English);
    QVERIFY(checker.isMisspelled(QStringLiteral("plexafold")));
    QSignalSpy changed(&checker, &SpellChecker::wordsChanged);
    QVERIFY(checker.addToDictionary(QStringLiteral("plexafold")));
    QCOMPARE(changed.count(), 1);
    QVERIFY(!checker.isMisspelled(QStringLiteral("plexafold")));
    // A word added in lower case is right at the start of a sentence too.
    QVERIFY(!checker.isMisspelled(QStringLiteral("Plexafold")));
    QVERIFY(checker.addToDictionary(QStringLiteral("Quorvane")));
    QCOMPARE(readAll(file), QByteArray("plexafold\nQuorvane\n"));

    // The next run knows them.
    SpellChecker next(file);
    next.setLanguage(s_English);
    QVERIFY(!next.isMisspelled(QStringLiteral("Plexafold")));
    QVERIFY(!next.isMisspelled(QStringLiteral("Quorvane")));
    // A name added with its capital stays one.
    QVERIFY(next.isMisspelled(QStringLiteral("quorvane")));
}

void tst_SpellChecker::ignoredWordsLastTheSession()
{
    SpellChecker checker(m_WordList);
    checker.setLanguage(s_English);
    checker.ignore(QStringLiteral("brochre"));
    QVERIFY(!checker.isMisspelled(QStringLiteral("brochre")));
    QVERIFY(!QFile::exists(m_WordList));

    SpellChecker next(m_WordList);
    next.setLanguage(s_English);
    QVERIFY(next.isMisspelled(QStringLiteral("brochre")));
}

void tst_SpellChecker::wordListIsReadWithinBounds()
{
    // A word without its line break at the end, a line that is no word, and a line far longer
    // than any word, then more than the bound holds.
    QByteArray bytes = "alpha\n  beta  \ntwo words\n" + QByteArray(500, 'x') + "\ngamma";
    writeAll(m_WordList, bytes);
    PersonalWordList list(m_WordList);
    QCOMPARE(list.size(), 3);
    QVERIFY(list.contains(QStringLiteral("alpha")) && list.contains(QStringLiteral("beta"))
            && list.contains(QStringLiteral("gamma")));

    // Adding keeps the last word on a line of its own.
    QVERIFY(list.add(QStringLiteral("delta")));
    QVERIFY(readAll(m_WordList).endsWith("\ngamma\ndelta\n"));

    // Past the bound nothing is read, not even the half line where it falls, but adding keeps
    // what lies there.
    bytes = "first\n" + QByteArray(PersonalWordList::MaxFileBytes, 'y') + "\nlast\n";
    writeAll(m_WordList, bytes);
    list.load();
    QCOMPARE(list.size(), 1);
    QVERIFY(list.contains(QStringLiteral("first")));
    QVERIFY(list.add(QStringLiteral("added")));
    QCOMPARE(readAll(m_WordList), bytes + "added\n");

    // Bytes that are no UTF-8 cost only their own line.
    writeAll(m_WordList, QByteArray("\xff\xfe\x80\nword\n"));
    list.load();
    QVERIFY(list.contains(QStringLiteral("word")));
}

void tst_SpellChecker::marksFollowTheChecker()
{
    SpellChecker checker(m_WordList);
    checker.setLanguage(s_English);
    QTextDocument document(QStringLiteral("Our brochre shows\nthe parc in summer."));
    auto *highlighter = new SpellingHighlighter(&document, &checker);
    QCOMPARE(SpellingHighlighter::of(&document), highlighter);
    QCOMPARE(marked(document), QStringList({ "brochre", "parc" }));

    checker.ignore(QStringLiteral("parc"));
    QCOMPARE(marked(document), QStringList({ "brochre" }));
    checker.setLanguage(QStringLiteral("xx_XX"));
    QCOMPARE(marked(document), QStringList());
    checker.setLanguage(s_English);
    QCOMPARE(marked(document), QStringList({ "brochre" }));

    SpellingHighlighter::remove(&document);
    QVERIFY(!SpellingHighlighter::of(&document));
    QCOMPARE(marked(document), QStringList());
}

void tst_SpellChecker::marksAreNoEditOfTheDocument()
{
    SpellChecker checker(m_WordList);
    checker.setLanguage(s_English);
    QTextDocument document(QStringLiteral("A brochre"));
    const QString html = document.toHtml();
    const int undoSteps = document.availableUndoSteps();
    QSignalSpy edits(&document, &QTextDocument::contentsChanged);
    new SpellingHighlighter(&document, &checker);
    checker.addToDictionary(QStringLiteral("brochre"));
    checker.setLanguage(QString());
    checker.setLanguage(s_English);
    // The base class's own late marking, had it been left to it, would come from the event loop.
    QTest::qWait(10);
    SpellingHighlighter::remove(&document);
    QCOMPARE(edits.count(), 0);
    QCOMPARE(document.toHtml(), html);
    QCOMPARE(document.availableUndoSteps(), undoSteps);
}

QTEST_MAIN(tst_SpellChecker)
#include "tst_spellchecker.moc"
