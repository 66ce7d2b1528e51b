/*
 * Checks the about dialog from the outside: its labels, icon, fixed size, modal and
 * delete-on-close behaviour, the link in its notice, and the licence and library pages in its
 * credits tabs. initTestCase sets the application name, version and a 256-pixel green window icon
 * first, and the later checks expect the dialog to show exactly those values. Each test builds its
 * own dialog and finds the parts by object name, through the label helper or findChild, so
 * renaming a child in the dialog breaks these tests. Dialogs that are shown are closed or deleted
 * before their test ends.
 */
#include "aboutdialog.h"

#include <QApplication>
#include <QDesktopServices>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

#include <algorithm>

// Stands in for the system browser: the link of the notice arrives here instead.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Every URL handed over, in arrival order; the link test expects exactly one.
    QList<QUrl> m_Urls;

public slots:
    // setUrlHandler names this slot as a string, so it must stay a slot with this signature for
    // QDesktopServices to find it by name.
    void openUrl(const QUrl &p_Url) { m_Urls.append(p_Url); }
};

class tst_AboutDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void showsNameVersionAndIcon();
    void noticeLinksToTheMakersSite();
    void sizeIsFixedToTheContent();
    void linkGoesToTheBrowserAndTheDialogStays();
    void closeDeletesAndTheNextIsNew();
    void showsTheLicence();
    void namesTheLibrariesAndTheirLicences_data();
    void namesTheLibrariesAndTheirLicences();
    void creditsSitBetweenTheLogoAndTheNotice();

private:
    // Returns the first QLabel under the dialog with this object name, or null when no label has
    // it.
    static QLabel *label(QWidget *p_Dialog, const char *p_Name)
    {
        return p_Dialog->findChild<QLabel *>(QString::fromLatin1(p_Name));
    }
};

void tst_AboutDialog::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("Plexafold"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0.0"));
    // The icon is twice the 128-pixel size the dialog shows, so the dialog's pixmap must be scaled
    // down; the plain green fill lets the check test a single pixel.
    QPixmap icon(256, 256);
    icon.fill(Qt::green);
    QApplication::setWindowIcon(QIcon(icon));
}

void tst_AboutDialog::showsNameVersionAndIcon()
{
    QPointer<AboutDialog> dialog = new AboutDialog;
    QCOMPARE(dialog->objectName(), QStringLiteral("AboutDialog"));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("About..."));
    // The dialog keeps US English whatever locale the test machine uses.
    QCOMPARE(dialog->locale(), QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(dialog->testAttribute(Qt::WA_ShowModal));
    QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));

    QCOMPARE(label(dialog, "name_label")->text(),
             QStringLiteral("<span style=\" font-size:24pt;\">Plexafold</span>"));
    QCOMPARE(label(dialog, "version_label")->text(),
             QStringLiteral("<span style=\" font-size:18pt;\">1.0.0.0</span>"));
    QCOMPARE(label(dialog, "name_label")->alignment(), Qt::AlignCenter);
    QCOMPARE(label(dialog, "date_label")->text(), QString());

    // The 256-pixel window icon must come back scaled to 128 by 128; its centre pixel at 64,64 is
    // green however it is scaled.
    const QPixmap icon = label(dialog, "icon_label")->pixmap(Qt::ReturnByValue);
    QCOMPARE(icon.size(), QSize(128, 128));
    QCOMPARE(icon.toImage().pixelColor(64, 64), QColor(Qt::green));
    QVERIFY(label(dialog, "icon_label")->minimumSize() == QSize(128, 128));
    QCOMPARE(dialog->findChild<QPushButton *>(QStringLiteral("close_button"))->text(),
             QStringLiteral("Close"));
    delete dialog;
}

void tst_AboutDialog::noticeLinksToTheMakersSite()
{
    AboutDialog *dialog = new AboutDialog;
    QLabel *notice = label(dialog, "label_2");
    const QString address = QStringLiteral(PLEXAFOLD_WEB_ADDRESS);
    // The address comes from a build-time macro; if it were empty, the contains checks below would
    // match far too easily, so emptiness fails first.
    QVERIFY(!address.isEmpty());
    QVERIFY(notice->openExternalLinks());
    QVERIFY(!notice->wordWrap());
    QVERIFY(notice->text().contains(QStringLiteral("Quorvane")));
    QVERIFY(notice->text().contains(QStringLiteral("<a href=\"%1\">").arg(address)));
    QVERIFY(notice->text().contains(QStringLiteral("color:#0000ff;\">%1</span></a>").arg(address)));
    // A placeholder left in the text would mean the address was never substituted into the notice.
    QVERIFY(!notice->text().contains(QStringLiteral("%1")));
    delete dialog;
}

void tst_AboutDialog::sizeIsFixedToTheContent()
{
    QPointer<AboutDialog> dialog = new AboutDialog;
    const QSize size = dialog->size();
    // The dialog is laid out at its size hint and pinned there by equal minimum and maximum sizes,
    // so the resize to double below must have no effect.
    QCOMPARE(size, dialog->sizeHint());
    QCOMPARE(dialog->minimumSize(), size);
    QCOMPARE(dialog->maximumSize(), size);

    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    dialog->resize(size * 2);
    QCOMPARE(dialog->size(), size);
    dialog->close();
}

void tst_AboutDialog::linkGoesToTheBrowserAndTheDialogStays()
{
    UrlCatcher browser;
    // Both schemes go to the catcher, so whichever one the address uses, the click lands in m_Urls
    // and no real browser opens.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "openUrl");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &browser, "openUrl");
    QPointer<AboutDialog> dialog = new AboutDialog;
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QLabel *notice = label(dialog, "label_2");

    // Find the link the way a user does: by moving over the notice until the hand cursor shows.
    QPoint onLink(-1, -1);
    // Steps of 3 pixels down and 6 across keep the scan short; both loops stop at the first point
    // where the label shows a pointing hand.
    for (int y = 1; y < notice->height() && onLink.x() < 0; y += 3) {
        for (int x = 1; x < notice->width() && onLink.x() < 0; x += 6) {
            QTest::mouseMove(notice, QPoint(x, y));
            if (notice->cursor().shape() == Qt::PointingHandCursor)
                onLink = QPoint(x, y);
        }
    }
    // No point with the hand cursor means the notice offers no clickable link.
    QVERIFY(onLink.x() >= 0);
    QTest::mouseClick(notice, Qt::LeftButton, Qt::NoModifier, onLink);

    // QTRY_COMPARE polls while processing events, giving the click time to reach the handler;
    // exactly one URL, the macro's address, must arrive.
    QTRY_COMPARE(browser.m_Urls, QList<QUrl> { QUrl(QStringLiteral(PLEXAFOLD_WEB_ADDRESS)) });
    // The QPointer stays non-null only if following the link did not close and delete the dialog.
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    // The handlers are removed before the catcher on the stack goes out of scope.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    dialog->close();
}

void tst_AboutDialog::closeDeletesAndTheNextIsNew()
{
    QPointer<AboutDialog> first = new AboutDialog;
    first->show();
    QVERIFY(QTest::qWaitForWindowExposed(first));
    // WA_ShowModal makes the shown dialog the application's active modal widget.
    QCOMPARE(QApplication::activeModalWidget(), first.data());
    QTest::mouseClick(first->findChild<QPushButton *>(QStringLiteral("close_button")),
                      Qt::LeftButton);
    // WA_DeleteOnClose deletes the dialog through a later event, so the QPointer is polled until
    // it turns null.
    QTRY_VERIFY(!first);

    // A second dialog, made after the first is gone, must open and close the same way.
    QPointer<AboutDialog> second = new AboutDialog;
    second->show();
    QVERIFY(QTest::qWaitForWindowExposed(second));
    QVERIFY(second->isVisible());
    // Closed through the title bar this time.
    second->close();
    QTRY_VERIFY(!second);
}

void tst_AboutDialog::showsTheLicence()
{
    QPointer<AboutDialog> dialog = new AboutDialog;
    auto *tabs = dialog->findChild<QTabWidget *>(QStringLiteral("credits_tabs"));
    QVERIFY(tabs);
    // The licence is the first tab.
    QCOMPARE(tabs->tabText(0), QStringLiteral("Licence"));
    const QString licence
        = dialog->findChild<QTextBrowser *>(QStringLiteral("licence_page"))->toPlainText();
    QVERIFY(licence.contains(QLatin1String("Quorvane")));
    QVERIFY(licence.contains(QLatin1String("Oxygen")));
    QVERIFY(licence.contains(QLatin1String("LGPL-3+")));
    // The full texts, as the LGPL asks them to go with the icons.
    QVERIFY(licence.contains(QLatin1String("GNU LESSER GENERAL PUBLIC LICENSE")));
    QVERIFY(licence.contains(QLatin1String("GNU GENERAL PUBLIC LICENSE")));
    QVERIFY(licence.contains(QLatin1String("Version 3, 29 June 2007")));
    delete dialog;
}

void tst_AboutDialog::namesTheLibrariesAndTheirLicences_data()
{
    QTest::addColumn<QString>("library");
    QTest::addColumn<QString>("licence");
    // The Qt row uses the running library's version string; the other rows give only a major
    // version and a trailing point, so any minor version matches.
    QTest::newRow("Qt") << QStringLiteral("Qt %1").arg(QString::fromLatin1(qVersion()))
                        << "GNU LGPL version 3";
    QTest::newRow("Sonnet") << "KDE Frameworks: Sonnet 5."
                            << "GNU LGPL version 2.1 or later";
    QTest::newRow("Hunspell") << "Hunspell"
                              << "GNU LGPL version 2.1 or later, GNU GPL version 2 or later, "
                                 "or MPL 1.1";
    QTest::newRow("qpdf") << "qpdf 11."
                          << "Apache License 2.0";
    QTest::newRow("zlib") << "zlib 1."
                          << "zlib licence";
    QTest::newRow("ISA-L") << "Intel ISA-L 2."
                           << "BSD 3-Clause licence";
    QTest::newRow("GLib") << "GLib 2."
                          << "GNU LGPL version 2.1 or later";
}

void tst_AboutDialog::namesTheLibrariesAndTheirLicences()
{
    QFETCH(QString, library);
    QFETCH(QString, licence);
    QPointer<AboutDialog> dialog = new AboutDialog;
    auto *page = dialog->findChild<QTextBrowser *>(QStringLiteral("libraries_page"));
    QVERIFY(page);
    QVERIFY(page->openExternalLinks());
    const QStringList lines = page->toPlainText().split(QLatin1Char('\n'));
    // Only the first line that names the library counts, and it must carry the licence itself; a
    // licence on another line does not pass.
    const auto line = std::find_if(lines.cbegin(), lines.cend(),
                                   [&](const QString &p_Line) { return p_Line.contains(library); });
    // On failure the whole page text is printed, showing what the page does list.
    QVERIFY2(line != lines.cend(), qPrintable(page->toPlainText()));
    QVERIFY2(line->contains(QStringLiteral("Licence: ") + licence), qPrintable(*line));
    // Each name links to the library's home.
    QVERIFY(page->toHtml().contains(QLatin1String("<a href=\"http")));
    delete dialog;
}

void tst_AboutDialog::creditsSitBetweenTheLogoAndTheNotice()
{
    QPointer<AboutDialog> dialog = new AboutDialog;
    auto *grid = dialog->findChild<QGridLayout *>(QStringLiteral("gridLayout"));
    auto *tabs = dialog->findChild<QTabWidget *>(QStringLiteral("credits_tabs"));
    int row = -1, column = -1, rows = 0, columns = 0;
    // getItemPosition fills row, column and both spans; the expected 3, 0, 1, 3 puts the tabs on
    // row 3, from column 0, spanning three columns.
    grid->getItemPosition(grid->indexOf(tabs), &row, &column, &rows, &columns);
    QCOMPARE(QList<int>({ row, column, rows, columns }), QList<int>({ 3, 0, 1, 3 }));
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    // Once shown and laid out, the tabs must start no higher than the date label's bottom and end
    // above the notice, whose top is mapped into dialog coordinates.
    QVERIFY(tabs->geometry().top() >= label(dialog, "date_label")->geometry().bottom());
    QVERIFY(tabs->geometry().bottom() <= label(dialog, "label_2")->mapTo(dialog, QPoint()).y());
    // PLEXAFOLD_GRAB=folder keeps a grab of each tab there, for a look by eye.
    if (qEnvironmentVariableIsSet("PLEXAFOLD_GRAB"))
        for (int tab = 0; tab < tabs->count(); ++tab) {
            // Each tab is made current before its grab, so the files about-0.png, about-1.png and
            // on each show a different page.
            tabs->setCurrentIndex(tab);
            dialog->grab().save(QStringLiteral("%1/about-%2.png")
                                    .arg(qEnvironmentVariable("PLEXAFOLD_GRAB"))
                                    .arg(tab));
        }
    delete dialog;
}

QTEST_MAIN(tst_AboutDialog)
#include "tst_aboutdialog.moc"
