// The window in German and in French: every text it shows (labels, buttons, tabs, tooltips, names
// for screen readers, its dialogs) differs from the English one unless the translation says the
// word is the same in that language, and Qt's own dialogs speak the language too. A failure names
// each untranslated text by the widget's path, so that new texts are easy to find and add
// (tools/update-translations.sh).
#include "aboutdialog.h"
#include "customsizedialog.h"
#include "startup.h"
#include "widgetwalk.h"
#include "windowfixture.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTextDocumentFragment>
#include <QTranslator>
#include <QXmlStreamReader>

using namespace windowfixture;

namespace {

// Where each text was seen: the widget's path and the property, e.g.
// "MainWindow/ribbon/.../add_text_button toolTip".
using Texts = QMap<QString, QString>;

// The names of the keys of p_Window's commands as the tooltips write them, e.g. "Ctrl+X", each
// a pattern that matches the name alone, not as part of a word ("Del" in "Delete").
QList<QRegularExpression> keyNames(const QWidget *p_Window)
{
    QList<QRegularExpression> names;
    for (const QAction *action : p_Window->findChildren<QAction *>()) {
        for (const QKeySequence &keys : action->shortcuts()) {
            names << QRegularExpression(
                QStringLiteral("(?<![\\w+])%1(?![\\w+])")
                    .arg(QRegularExpression::escape(keys.toString(QKeySequence::NativeText))));
        }
    }
    return names;
}

// Qt's own translation names the keys ("Strg+X" in German): a tooltip such as "Cut (Ctrl+X)"
// would then differ from the English one with its own words left untranslated, so the key names
// are taken out before the texts are compared.
void collect(QWidget *p_Window, const QList<QRegularExpression> &p_Keys, Texts &p_Texts)
{
    QList<QWidget *> widgets = p_Window->findChildren<QWidget *>();
    widgets.prepend(p_Window);
    for (QWidget *widget : qAsConst(widgets)) {
        if (!widget->isVisible() || widget->window() != p_Window)
            continue;
        const QString path = widgetwalk::pathOf(widget);
        for (auto text : widgetwalk::textsOf(widget)) {
            for (const QRegularExpression &key : p_Keys)
                text.second.replace(key, QStringLiteral("<key>"));
            p_Texts.insert(path + QLatin1Char(' ') + text.first, text.second);
        }
    }
}

// Everything the window shows: each ribbon tab, each page of the File menu, an object-list row,
// and the two dialogs it opens.
Texts windowTexts()
{
    Fixture fixture;
    Texts texts;
    if (!fixture.show())
        return texts;
    fixture.window().addTextClicked();
    const QList<QRegularExpression> keys = keyNames(&fixture.window());
    const int tabs = fixture.ribbon()->findChild<QTabBar *>()->count();
    for (int tab = 0; tab < tabs; ++tab) {
        fixture.ribbon()->setCurrentTab(tab);
        QApplication::processEvents();
        collect(&fixture.window(), keys, texts);
    }
    RibbonFileMenu *menu = fixture.fileMenu();
    menu->show();
    collect(menu, keys, texts);
    for (const char *opener : { "save_as_button", "new_button" }) {
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(menu->findChild<QWidget *>(QLatin1String(opener)), &enter);
        collect(menu, keys, texts);
    }
    menu->hide();

    auto *sizeDialog = new CustomSizeDialog(&fixture.window());
    sizeDialog->show();
    collect(sizeDialog, keys, texts);
    sizeDialog->close();
    auto *about = new AboutDialog(&fixture.window());
    about->show();
    collect(about, keys, texts);
    about->close();
    return texts;
}

// Sources whose translation is the same word in this language ("Text" in German, "Image" in
// French), as patterns in which %1 to %9 stand for anything.
QList<QRegularExpression> sameInLanguage(const QString &p_Language)
{
    QList<QRegularExpression> patterns;
    QFile file(QStringLiteral(PLEXAFOLD_TRANSLATIONS_DIR "/plexafold_%1.ts").arg(p_Language));
    if (!file.open(QIODevice::ReadOnly))
        return patterns;
    QXmlStreamReader reader(&file);
    QString source;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == QLatin1String("source")) {
            source = reader.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (reader.name() == QLatin1String("translation")) {
            const bool finished = reader.attributes().value(QLatin1String("type")).isEmpty();
            if (finished
                && reader.readElementText(QXmlStreamReader::IncludeChildElements) == source) {
                QStringList pieces;
                for (const QString &piece :
                     source.trimmed().split(QRegularExpression(QStringLiteral("%[1-9]"))))
                    pieces << QRegularExpression::escape(piece);
                // "%1 (%2)" or "%1: %2" would pass any text of that shape, translated or not.
                if (!pieces.join(QString()).contains(
                        QRegularExpression(QStringLiteral("[A-Za-z]"))))
                    continue;
                const QString pattern = pieces.join(QStringLiteral(".*"));
                patterns.append(
                    QRegularExpression(QStringLiteral("\\A") + pattern + QStringLiteral("\\z"),
                                       QRegularExpression::DotMatchesEverythingOption));
            }
        }
    }
    return patterns;
}

// Texts that are data, not the program's words: names of fonts, colours and papers, the program's
// name and version, numbers.
bool isData(const QString &p_Key, const QString &p_Text)
{
    if (!p_Text.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))))
        return true;
    const QString plain = QTextDocumentFragment::fromHtml(p_Text).toPlainText().trimmed();
    if (plain == QCoreApplication::applicationName()
        || plain == QCoreApplication::applicationVersion())
        return true;
    for (const char *box :
         { "/font_box item", "/text_color_box item", "/scene_color_box item",
           "/shape_fill_box item", "/shape_stroke_box item", "/font_box accessibleName",
           "/text_color_box accessibleName", "/scene_color_box accessibleName" }) {
        if (p_Key.contains(QLatin1String(box)))
            return true;
    }
    // The installed dictionaries, which name their languages in those languages; only the first
    // item, no checking, is the program's.
    if (p_Key.contains(QLatin1String("/spelling_language_box item "))
        && !p_Key.endsWith(QLatin1String(" item 0")))
        return true;
    // The paper names of the catalogue; only "Custom..." among the box's items is the program's.
    return p_Key.contains(QLatin1String("/size_box item"))
        && !p_Text.endsWith(QLatin1String("..."));
}

void removeTranslators()
{
    for (QTranslator *translator : qApp->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

} // namespace

class tst_Translations : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void windowSpeaksTheLanguage_data();
    void windowSpeaksTheLanguage();
    void messagesSpeakTheLanguage_data();
    void messagesSpeakTheLanguage();
    void qtDialogsSpeakTheLanguage_data();
    void qtDialogsSpeakTheLanguage();
    void exportsAndRowsSpeakTheLanguage_data();
    void exportsAndRowsSpeakTheLanguage();
    void otherLanguagesFallBackToEnglish();

private:
    QTemporaryDir m_Settings;
    Texts m_English;
};

void tst_Translations::initTestCase()
{
    keepSettingsIn(m_Settings);
    Startup::setApplicationIdentity(QStringLiteral("1.0.0.0"));
    m_English = windowTexts();
    QVERIFY(m_English.size() > 100);
}

void tst_Translations::cleanup()
{
    removeTranslators();
}

void tst_Translations::windowSpeaksTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << QStringLiteral("de");
    QTest::newRow("French") << QStringLiteral("fr");
}

void tst_Translations::windowSpeaksTheLanguage()
{
    QFETCH(QString, language);
    Startup::installTranslations(QLocale(language));
    QCOMPARE(qApp->findChildren<QTranslator *>().size(), 2);
    const QList<QRegularExpression> same = sameInLanguage(language);
    QVERIFY(!same.isEmpty());

    const Texts translated = windowTexts();
    QStringList untranslated;
    int compared = 0;
    for (auto it = translated.cbegin(); it != translated.cend(); ++it) {
        const auto english = m_English.constFind(it.key());
        if (english == m_English.cend())
            continue;
        ++compared;
        if (it.value() != english.value() || isData(it.key(), it.value()))
            continue;
        const bool intended = std::any_of(same.cbegin(), same.cend(), [&](const auto &p_Same) {
            return p_Same.match(it.value()).hasMatch();
        });
        // OK stays OK in both languages; Qt's own translation says so.
        const bool qtButton = it.key().contains(QLatin1String("buttonBox/"))
            && it.value() == QCoreApplication::translate("QPlatformTheme", "OK");
        if (!intended && !qtButton)
            untranslated << QStringLiteral("%1: \"%2\"").arg(it.key(), it.value());
    }
    // One line each as well: Qt Test cuts a long failure message short.
    for (const QString &text : qAsConst(untranslated))
        qWarning("untranslated (%s): %s", qPrintable(language), qPrintable(text));
    QVERIFY2(compared > 100, qPrintable(QString::number(compared)));
    QVERIFY2(untranslated.isEmpty(),
             qPrintable(QStringLiteral("%1 untranslated text(s) in %2 (add them to "
                                       "resources/translations with "
                                       "tools/update-translations.sh):\n  %3")
                            .arg(untranslated.size())
                            .arg(language, untranslated.join(QStringLiteral("\n  ")))));
}

void tst_Translations::messagesSpeakTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("emptyTitle");
    QTest::addColumn<QString>("notOpened");
    QTest::addColumn<QString>("reason");
    QTest::newRow("German") << QStringLiteral("de") << QStringLiteral("Leere Broschüre")
                            << QStringLiteral("konnte nicht geöffnet werden")
                            << QStringLiteral("die Datei existiert nicht");
    QTest::newRow("French") << QStringLiteral("fr") << QStringLiteral("Dépliant vide")
                            << QStringLiteral("n’a pas pu être ouvert")
                            << QStringLiteral("le fichier n’existe pas");
}

// The questions and warnings, down to the reason the project reader gives.
void tst_Translations::messagesSpeakTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, emptyTitle);
    QFETCH(QString, notOpened);
    QFETCH(QString, reason);
    Startup::installTranslations(QLocale(language));
    Fixture fixture;
    fixture.window().saveToFile();
    QCOMPARE(fixture.m_Questions.size(), 1);
    QCOMPARE(fixture.m_Questions.first().m_Title, emptyTitle);

    fixture.window().recentFileClicked(fixture.m_Files.filePath(QStringLiteral("gone.brc")));
    QCOMPARE(fixture.m_Warnings.size(), 1);
    QVERIFY2(fixture.m_Warnings.first().m_Text.contains(notOpened),
             qPrintable(fixture.m_Warnings.first().m_Text));
    QVERIFY2(fixture.m_Warnings.first().m_Text.contains(reason),
             qPrintable(fixture.m_Warnings.first().m_Text));
}

void tst_Translations::exportsAndRowsSpeakTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("emptyTitle");
    QTest::addColumn<QString>("row");
    QTest::newRow("German") << QStringLiteral("de") << QStringLiteral("Bild speichern")
                            << QStringLiteral("Bilder (*.png") << QStringLiteral("Leeres Bild")
                            << QStringLiteral("Objekt 0");
    QTest::newRow("French") << QStringLiteral("fr") << QStringLiteral("Enregistrer l’image")
                            << QStringLiteral("Images (*.png") << QStringLiteral("Image vide")
                            << QStringLiteral("Objet 0");
}

// The export formats' texts and the object list's default titles are the window's, with its
// translations, although they are made outside it.
void tst_Translations::exportsAndRowsSpeakTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, caption);
    QFETCH(QString, filter);
    QFETCH(QString, emptyTitle);
    QFETCH(QString, row);
    Startup::installTranslations(QLocale(language));
    Fixture fixture;
    QGraphicsItem *text = fixture.addTextFromRibbon();
    QVERIFY(text);
    QListWidget *list = fixture.objectList();
    QCOMPARE(
        list->itemWidget(list->item(0))->findChild<QLabel *>(QStringLiteral("title_label"))->text(),
        row);
    fixture.scene().setItemVisible(text, false);
    fixture.m_Answers << QMessageBox::Yes;
    fixture.clickFileMenu("save_image_button");
    QCOMPARE(fixture.m_Questions.size(), 1);
    QCOMPARE(fixture.m_Questions.first().m_Title, emptyTitle);
    QCOMPARE(fixture.m_FileDialogs.size(), 1);
    const QStringList parts = fixture.m_FileDialogs.first().split(QLatin1Char('|'));
    QCOMPARE(parts.at(0), caption);
    QVERIFY2(parts.at(2).startsWith(filter), qPrintable(parts.at(2)));
}

void tst_Translations::qtDialogsSpeakTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("yes");
    QTest::newRow("German") << QStringLiteral("de") << QStringLiteral("Abbrechen")
                            << QStringLiteral("&Ja");
    QTest::newRow("French") << QStringLiteral("fr") << QStringLiteral("Annuler")
                            << QStringLiteral("&Oui");
}

// The buttons of message boxes and of the custom size dialog come from Qt's own translations.
void tst_Translations::qtDialogsSpeakTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, cancel);
    QFETCH(QString, yes);
    Startup::installTranslations(QLocale(language));
    QDialogButtonBox box(QDialogButtonBox::Cancel | QDialogButtonBox::Yes);
    QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), cancel);
    QCOMPARE(box.button(QDialogButtonBox::Yes)->text(), yes);
}

void tst_Translations::otherLanguagesFallBackToEnglish()
{
    // Neither the program nor Qt has Welsh.
    Startup::installTranslations(QLocale(QLocale::Welsh, QLocale::UnitedKingdom));
    QVERIFY(qApp->findChildren<QTranslator *>().isEmpty());
    const Texts texts = windowTexts();
    QCOMPARE(texts, m_English);
}

QTEST_MAIN(tst_Translations)
#include "tst_translations.moc"
