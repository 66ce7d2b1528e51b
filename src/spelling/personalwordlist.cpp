#include "personalwordlist.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

PersonalWordList::PersonalWordList(const QString &p_FileName)
    : m_FileName(p_FileName)
{
    load();
}

bool PersonalWordList::isAcceptable(const QString &p_Word)
{
    if (p_Word.isEmpty() || p_Word.size() > MaxWordLength)
        return false;
    for (const QChar c : p_Word)
        if (c.isSpace() || c.category() == QChar::Other_Control)
            return false;
    return true;
}

void PersonalWordList::load()
{
    m_Words.clear();
    QFile file(m_FileName);
    if (m_FileName.isEmpty() || !file.open(QIODevice::ReadOnly))
        return;
    QByteArray bytes = file.read(MaxFileBytes);
    // A line cut by the bound is not a word.
    if (!file.atEnd()) {
        const int lastBreak = bytes.lastIndexOf('\n');
        bytes.truncate(lastBreak < 0 ? 0 : lastBreak);
    }
    const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QString word = line.trimmed();
        if (isAcceptable(word))
            m_Words.insert(word);
    }
}

bool PersonalWordList::add(const QString &p_Word, QString *p_Error)
{
    // Only words of a text reach here; anything else would not read back as one word.
    if (!isAcceptable(p_Word))
        return false;
    if (m_Words.contains(p_Word))
        return true;
    m_Words.insert(p_Word);
    // Appended rather than rewritten: the part of a large file that was not read stays in it.
    QByteArray line = p_Word.toUtf8() + '\n';
    QFile file(m_FileName);
    if (file.open(QIODevice::ReadOnly) && file.size() > 0) {
        // The last word written by hand may lack its line break.
        file.seek(file.size() - 1);
        if (file.read(1) != "\n")
            line.prepend('\n');
    }
    file.close();
    const bool written = !m_FileName.isEmpty()
        && QDir().mkpath(QFileInfo(m_FileName).absolutePath())
        && file.open(QIODevice::WriteOnly | QIODevice::Append) && file.write(line) == line.size()
        && file.flush();
    if (!written && p_Error)
        *p_Error = file.errorString();
    return written;
}
