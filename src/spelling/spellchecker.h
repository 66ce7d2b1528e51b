#pragma once
#include "personalwordlist.h"

#include <QList>
#include <QLocale>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

namespace Sonnet {
class Speller;
}

// Tells misspelt words in one language, with KDE's Sonnet and the dictionaries installed on the
// system (Hunspell's, for one), and offers corrections. Words the user added to the dictionary
// (kept in a word list of our own, in the user's data folder) and words ignored in this session
// are never misspelt. Without a dictionary for the language, or with checking off, nothing is.
class SpellChecker : public QObject
{
    Q_OBJECT
public:
    // A word of a text: where it starts and how many characters it has.
    struct Word
    {
        int m_Start;
        int m_Length;
    };

    // p_WordListFile: the user's added words; empty for the user's data folder's.
    explicit SpellChecker(const QString &p_WordListFile = QString(), QObject *p_Parent = nullptr);
    ~SpellChecker() override;

    // The dictionaries installed, language code to the language's name, e.g. "en_US" to
    // "English (United States)".
    static QMap<QString, QString> installedDictionaries();
    // The dictionary that fits a locale best among p_Available: the same language and country,
    // the language alone, the language in another country; English for the C locale; none (empty)
    // when nothing fits.
    static QString dictionaryFor(const QLocale &p_Locale, const QStringList &p_Available);
    static QString defaultWordListFile();

    // Empty switches checking off; a language without a dictionary does too, in effect.
    void setLanguage(const QString &p_Language);
    QString language() const { return m_Language; }
    // A dictionary for the language is there: words are checked.
    bool isChecking() const;

    bool isMisspelled(const QString &p_Word) const;
    // The dictionary's corrections, best first, at most p_Count.
    QStringList suggestions(const QString &p_Word, int p_Count = 8) const;
    // Into the user's word list for good; false with the reason when the list could not be
    // written (the word is then accepted for this session).
    bool addToDictionary(const QString &p_Word, QString *p_Error = nullptr);
    // Accepted until the program ends.
    void ignore(const QString &p_Word);

    QString wordListFile() const { return m_WordList.fileName(); }
    // Another word list file, read at once (the tests keep theirs in a temporary folder).
    void setWordListFile(const QString &p_FileName);

    // The words of a text, as a reader sees them (an apostrophe inside belongs to the word, a
    // hyphen parts two), leaving out those holding a digit.
    static QList<Word> wordsIn(const QString &p_Text);

signals:
    // What counts as misspelt changed: the language, or a word added or ignored.
    void wordsChanged();

private:
    Sonnet::Speller *speller() const;

    QString m_Language;
    PersonalWordList m_WordList;
    QSet<QString> m_Ignored;
    // Made when first asked: loading a dictionary takes a moment that a window nobody types in
    // should not pay.
    mutable std::unique_ptr<Sonnet::Speller> m_Speller;
    mutable bool m_SpellerMade = false;
};
