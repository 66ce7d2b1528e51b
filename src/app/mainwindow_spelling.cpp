// Spelling while a text is typed in: the marks under misspelt words, the language chosen in the
// ribbon (kept in the settings), and the corrections, "Add to dictionary" and "Ignore" in the
// view's context menu.
#include "mainwindow.h"

#include "brochurescene.h"
#include "brochuretextitem.h"
#include "brochureview.h"
#include "qribbontabs.h"
#include "ribbonsection.h"
#include "spellchecker.h"
#include "spellinghighlighter.h"

#include <QAbstractItemView>
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QComboBox>
#include <QLocale>
#include <QMenu>
#include <QPointer>
#include <QSettings>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

namespace {
// A dictionary's language code; an empty value switches checking off; none stored follows the
// system's language.
const QString s_LanguageKey = QStringLiteral("Plexafold/spelling/language");
const int s_MessageTime = 8000;
}

void MainWindow::buildSpelling(QRibbonTabs *p_Ribbon)
{
    m_SpellChecker = new SpellChecker(QString(), this);
    m_SpellingBox = new QComboBox(this);
    m_SpellingBox->setObjectName(QStringLiteral("spelling_language_box"));
    m_SpellingBox->addItem(tr("No spelling check"), QString());
    // Names such as "American English (United States)" would make the box as wide as two sections;
    // the box shows their start, and its list shows them whole.
    m_SpellingBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_SpellingBox->setMinimumContentsLength(18);
    m_SpellingBox->setToolTip(
        tr("The language in which misspelt words are underlined while a text is typed in"));
    m_SpellingBox->setAccessibleName(tr("Spelling language"));
    m_SpellingBox->setAccessibleDescription(m_SpellingBox->toolTip());
    p_Ribbon->addSection(m_TextTab, tr("Spelling"))->addWidget(m_SpellingBox);

    connect(m_SpellingBox, qOverload<int>(&QComboBox::activated), this, [this](int p_Index) {
        const QString chosen = m_SpellingBox->itemData(p_Index).toString();
        m_SpellChecker->setLanguage(chosen);
        QSettings().setValue(s_LanguageKey, chosen);
    });
    connect(m_Scene, &BrochureScene::textEditingChanged, this, &MainWindow::markSpelling);
    // Listing the dictionaries loads every spelling plug-in Sonnet has (Aspell, Hspell, Hunspell,
    // Voikko) with its libraries, a tenth of the start-up (bench_startup): it is done as soon as
    // the event loop runs, once the window is on the screen.
    QTimer::singleShot(0, this, &MainWindow::listSpellingLanguages);
}

SpellChecker *MainWindow::spellChecker()
{
    listSpellingLanguages();
    return m_SpellChecker;
}

void MainWindow::listSpellingLanguages()
{
    if (m_SpellingListed)
        return;
    m_SpellingListed = true;
    const QMap<QString, QString> dictionaries = SpellChecker::installedDictionaries();
    // By the languages' names, as a reader looks for them.
    QMap<QString, QString> byName;
    for (auto it = dictionaries.cbegin(); it != dictionaries.cend(); ++it)
        byName.insert(it.value(), it.key());
    for (auto it = byName.cbegin(); it != byName.cend(); ++it)
        m_SpellingBox->addItem(it.key(), it.value());
    m_SpellingBox->view()->setMinimumWidth(m_SpellingBox->view()->sizeHintForColumn(0) + 24);

    // A stored language whose dictionary has gone since is as none stored.
    const QSettings settings;
    QString language = settings.value(s_LanguageKey).toString();
    if (!settings.contains(s_LanguageKey)
        || (!language.isEmpty() && !dictionaries.contains(language)))
        language = SpellChecker::dictionaryFor(QLocale::system(), dictionaries.keys());
    m_SpellChecker->setLanguage(language);
    m_SpellingBox->setCurrentIndex(qMax(0, m_SpellingBox->findData(language)));
}

void MainWindow::markSpelling(BrochureTextItem *p_Text, bool p_Editing)
{
    listSpellingLanguages();
    // The marks belong to typing only: a text not typed in, and so every export and print, shows
    // none.
    QTextDocument *document = p_Text->document();
    if (!p_Editing)
        SpellingHighlighter::remove(document);
    else if (!SpellingHighlighter::of(document))
        new SpellingHighlighter(document, m_SpellChecker);
}

bool MainWindow::addSpellingEntries(QMenu *p_Menu, QGraphicsItem *p_Hit, const QPoint &p_Pos)
{
    auto *text = dynamic_cast<BrochureTextItem *>(p_Hit);
    if (!text || !text->isEditing() || !m_SpellChecker->isChecking())
        return false;
    const QPointF point = text->mapFromScene(m_View->mapToScene(p_Pos));
    QTextDocument *document = text->document();
    const int position = document->documentLayout()->hitTest(point, Qt::FuzzyHit);
    const QTextBlock block = document->findBlock(position);
    if (position < 0 || !block.isValid())
        return false;
    const QString blockText = block.text();
    const int inBlock = position - block.position();
    const QList<SpellChecker::Word> words = SpellChecker::wordsIn(blockText);
    for (const SpellChecker::Word &found : words) {
        // A click just after a word's last letter is on the word, as the I-beam shows it.
        if (inBlock < found.m_Start || inBlock > found.m_Start + found.m_Length)
            continue;
        const QString word = blockText.mid(found.m_Start, found.m_Length);
        if (!m_SpellChecker->isMisspelled(word))
            return false;
        const int start = block.position() + found.m_Start;
        QAction *first = p_Menu->actions().value(0);
        const QStringList suggestions = m_SpellChecker->suggestions(word);
        for (const QString &suggestion : suggestions) {
            auto *replace = new QAction(suggestion, p_Menu);
            replace->setToolTip(tr("Replace \"%1\" by \"%2\"").arg(word, suggestion));
            p_Menu->insertAction(first, replace);
            QPointer<BrochureTextItem> target(text);
            connect(replace, &QAction::triggered, this, [target, start, word, suggestion] {
                if (!target)
                    return;
                // An ordinary edit of the text being typed in: the text's own undo takes it
                // back, and it is part of the document's step of this typing session.
                QTextCursor cursor(target->document());
                cursor.setPosition(start);
                cursor.setPosition(start + word.size(), QTextCursor::KeepAnchor);
                if (cursor.selectedText() == word)
                    cursor.insertText(suggestion);
            });
        }
        if (suggestions.isEmpty()) {
            auto *none = new QAction(tr("No suggestions"), p_Menu);
            none->setEnabled(false);
            p_Menu->insertAction(first, none);
        }
        p_Menu->insertSeparator(first);
        auto *add = new QAction(tr("Add to dictionary"), p_Menu);
        add->setObjectName(QStringLiteral("add_to_dictionary_action"));
        add->setToolTip(tr("Never mark \"%1\" as misspelt again").arg(word));
        auto *ignore = new QAction(tr("Ignore"), p_Menu);
        ignore->setObjectName(QStringLiteral("ignore_word_action"));
        ignore->setToolTip(tr("Do not mark \"%1\" until the program ends").arg(word));
        p_Menu->insertActions(first, { add, ignore });
        p_Menu->insertSeparator(first);
        connect(add, &QAction::triggered, this, [this, word] {
            QString error;
            if (!m_SpellChecker->addToDictionary(word, &error))
                statusBar()->showMessage(tr("\"%1\" is accepted until the program ends, but could "
                                            "not be kept in %2: %3.")
                                             .arg(word, m_SpellChecker->wordListFile(), error),
                                         s_MessageTime);
        });
        connect(ignore, &QAction::triggered, this, [this, word] { m_SpellChecker->ignore(word); });
        return true;
    }
    return false;
}
