#include "spellinghighlighter.h"

#include "spellchecker.h"

#include <QColor>
#include <QSignalBlocker>
#include <QTextDocument>

SpellingHighlighter::SpellingHighlighter(QTextDocument *p_Document, SpellChecker *p_Checker)
    : QSyntaxHighlighter(static_cast<QObject *>(p_Document))
    , m_Checker(p_Checker)
{
    connect(p_Checker, &SpellChecker::wordsChanged, this, &SpellingHighlighter::recheck);
    // Given the document through setDocument(), the base class would mark it only later, from
    // the event loop, and in a way the document reports as an edit of its contents.
    QSignalBlocker quiet(p_Document);
    setDocument(p_Document);
    rehighlight();
}

SpellingHighlighter::~SpellingHighlighter()
{
    // The base class takes the marks off in its own destructor as well, but reporting it as an
    // edit: a text whose document reports an edit counts as changed.
    if (QTextDocument *text = document()) {
        QSignalBlocker quiet(text);
        setDocument(nullptr);
    }
}

SpellingHighlighter *SpellingHighlighter::of(QTextDocument *p_Document)
{
    return p_Document
        ? p_Document->findChild<SpellingHighlighter *>(QString(), Qt::FindDirectChildrenOnly)
        : nullptr;
}

void SpellingHighlighter::remove(QTextDocument *p_Document)
{
    delete of(p_Document);
}

QTextCharFormat SpellingHighlighter::markFormat()
{
    QTextCharFormat format;
    format.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    format.setUnderlineColor(QColor(Qt::red));
    return format;
}

void SpellingHighlighter::recheck()
{
    QSignalBlocker quiet(document());
    rehighlight();
}

void SpellingHighlighter::highlightBlock(const QString &p_Text)
{
    if (!m_Checker || !m_Checker->isChecking())
        return;
    const QTextCharFormat mark = markFormat();
    const QList<SpellChecker::Word> words = SpellChecker::wordsIn(p_Text);
    for (const SpellChecker::Word &word : words)
        if (m_Checker->isMisspelled(p_Text.mid(word.m_Start, word.m_Length)))
            setFormat(word.m_Start, word.m_Length, mark);
}
