/*
 * Checks words against a Sonnet speller for one language and accepts anything in the user's word
 * list or ignored this session. The speller is loaded on first use and dropped when the language
 * changes. Every change to what counts as misspelt emits wordsChanged, so highlighters mark their
 * text again. The static helpers list the installed dictionaries, pick one for a locale and split
 * a text into the words to check.
 */
#include "spellchecker.h"

#include <QDir>
#include <QStandardPaths>
#include <QTextBoundaryFinder>

#include <Sonnet/Speller>

SpellChecker::SpellChecker(const QString &p_WordListFile, QObject *p_Parent)
    : QObject(p_Parent)
    , m_WordList(p_WordListFile.isEmpty() ? defaultWordListFile() : p_WordListFile)
{
}

SpellChecker::~SpellChecker() = default;

QString SpellChecker::defaultWordListFile()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // With no writable data folder the name is empty. The list then reads nothing, and every added
    // word fails to be written and is only ignored.
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("dictionary.txt"));
}

QMap<QString, QString> SpellChecker::installedDictionaries()
{
    // Any speller lists them; one of no language loads no dictionary (Sonnet's log says it has
    // none for "-"). Sonnet names them the other way round, name to code.
    QMap<QString, QString> dictionaries;
    const QMap<QString, QString> byName
        = Sonnet::Speller(QStringLiteral("-")).availableDictionaries();
    for (auto it = byName.cbegin(); it != byName.cend(); ++it)
        dictionaries.insert(it.value(), it.key());
    return dictionaries;
}

QString SpellChecker::dictionaryFor(const QLocale &p_Locale, const QStringList &p_Available)
{
    QString name = p_Locale.name();
    if (p_Locale.language() == QLocale::C)
        name = QStringLiteral("en_US");
    if (p_Available.contains(name))
        return name;
    const QString language = name.section(QLatin1Char('_'), 0, 0);
    if (p_Available.contains(language))
        return language;
    // For example, with locale de_AT and de_DE and de_CH available, neither de_AT nor de matches,
    // so the sorted list yields de_CH. Sorting keeps the choice independent of the order given.
    QStringList sorted = p_Available;
    sorted.sort();
    for (const QString &code : qAsConst(sorted))
        if (code.startsWith(language + QLatin1Char('_'))
            || code.startsWith(language + QLatin1Char('-')))
            return code;
    return QString();
}

void SpellChecker::setLanguage(const QString &p_Language)
{
    if (p_Language == m_Language)
        return;
    m_Language = p_Language;
    // speller() makes the speller again, for the new language, the next time it is asked.
    m_Speller.reset();
    m_SpellerMade = false;
    emit wordsChanged();
}

Sonnet::Speller *SpellChecker::speller() const
{
    if (!m_SpellerMade) {
        m_SpellerMade = true;
        // Sonnet takes an empty language for its own default one; ours means no checking.
        if (!m_Language.isEmpty()) {
            auto speller = std::make_unique<Sonnet::Speller>(m_Language);
            // A speller that is not valid, or that reports another language than the one asked
            // for, is dropped, and checking stays off.
            if (speller->isValid() && speller->language() == m_Language)
                m_Speller = std::move(speller);
        }
    }
    return m_Speller.get();
}

bool SpellChecker::isChecking() const
{
    return speller() != nullptr;
}

bool SpellChecker::isMisspelled(const QString &p_Word) const
{
    Sonnet::Speller *dictionary = speller();
    if (!dictionary || p_Word.isEmpty())
        return false;
    // A word added in lower case is also right at the start of a sentence or in capitals.
    for (const QString &form : { p_Word, p_Word.toLower() })
        if (m_WordList.contains(form) || m_Ignored.contains(form))
            return false;
    return dictionary->isMisspelled(p_Word);
}

QStringList SpellChecker::suggestions(const QString &p_Word, int p_Count) const
{
    Sonnet::Speller *dictionary = speller();
    if (!dictionary)
        return QStringList();
    return dictionary->suggest(p_Word).mid(0, p_Count);
}

bool SpellChecker::addToDictionary(const QString &p_Word, QString *p_Error)
{
    const bool written = m_WordList.add(p_Word, p_Error);
    // add() also returns false when the list refuses the word, for example one holding a space. In
    // either case the word is accepted for the rest of the session.
    if (!written)
        m_Ignored.insert(p_Word);
    emit wordsChanged();
    return written;
}

void SpellChecker::ignore(const QString &p_Word)
{
    m_Ignored.insert(p_Word);
    emit wordsChanged();
}

void SpellChecker::setWordListFile(const QString &p_FileName)
{
    // The new list reads its file in its constructor.
    m_WordList = PersonalWordList(p_FileName);
    emit wordsChanged();
}

QList<SpellChecker::Word> SpellChecker::wordsIn(const QString &p_Text)
{
    QList<Word> words;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, p_Text);
    int start = 0;
    // For example, in "it's 3rd", "it's" is kept, the space has neither letters nor digits, and
    // "3rd" holds both, so it is left out.
    while (finder.toNextBoundary() >= 0) {
        const int end = finder.position();
        // Between two boundaries lies a word, a number, spaces or punctuation.
        bool letters = false;
        bool digits = false;
        for (int i = start; i < end; ++i) {
            letters = letters || p_Text.at(i).isLetter();
            digits = digits || p_Text.at(i).isDigit();
        }
        if (letters && !digits)
            words.append({ start, end - start });
        start = end;
    }
    return words;
}
