#pragma once
#include <QPointer>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

class QTextDocument;
class SpellChecker;

// Puts a red wavy line under the misspelt words of a document while it is typed in. The marks are
// formats of the layout only: the document's text and formatting, and so what is saved, are not
// touched, and they go with the highlighter. Made for one typing session and deleted at its end.
class SpellingHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT
public:
    SpellingHighlighter(QTextDocument *p_Document, SpellChecker *p_Checker);
    ~SpellingHighlighter() override;

    // The highlighter a document has, if any.
    static SpellingHighlighter *of(QTextDocument *p_Document);
    // Takes the marks off and deletes the highlighter.
    static void remove(QTextDocument *p_Document);

    static QTextCharFormat markFormat();

protected:
    void highlightBlock(const QString &p_Text) override;

private:
    // Marks every block anew: the dictionary, the added words or the language changed.
    void recheck();

    // The window's checker may go first when the window closes during typing.
    QPointer<SpellChecker> m_Checker;
};
