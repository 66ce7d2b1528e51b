#pragma once
#include <QSet>
#include <QString>

// The words the user added to the dictionary: a plain UTF-8 file, one word a line, that other
// programs and the user may edit too. Only its start is read when it is very large, and lines that
// cannot be words are passed over, so a damaged file costs nothing but its own words.
class PersonalWordList
{
public:
    // How much of the file is read, and the longest word taken.
    static constexpr qint64 MaxFileBytes = 1024 * 1024;
    static constexpr int MaxWordLength = 100;

    PersonalWordList() = default;
    explicit PersonalWordList(const QString &p_FileName);

    QString fileName() const { return m_FileName; }
    // Reads the file anew; a missing file is an empty list.
    void load();
    bool contains(const QString &p_Word) const { return m_Words.contains(p_Word); }
    int size() const { return int(m_Words.size()); }
    // Adds the word and appends it to the file (made with its folder when missing); false with the
    // reason when the file cannot be written, in which case the word is still known until the end
    // of the session.
    bool add(const QString &p_Word, QString *p_Error = nullptr);
    static bool isAcceptable(const QString &p_Word);

private:
    QString m_FileName;
    QSet<QString> m_Words;
};
