/*
 * Builds the About dialog from its designer form: the constructor fills in the name, version, icon
 * and the address set by the build, then addCredits adds a credits tab widget below the logo
 * before the size is fixed. One tab holds licence paragraphs followed by two licence texts read
 * from resources, the other a linked list of libraries; both are HTML shown in link-opening text
 * browsers, with every inserted string escaped first.
 */
#include "aboutdialog.h"

#include "ui_aboutdialog.h"

#include <QCoreApplication>
#include <QFile>
#include <QGridLayout>
#include <QGuiApplication>
#include <QIcon>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>

#include <initializer_list>

#ifndef PLEXAFOLD_WEB_ADDRESS
#error "PLEXAFOLD_WEB_ADDRESS, the maker's web address, is set by the build"
#endif

AboutDialog::AboutDialog(QWidget *p_Parent)
    : QDialog(p_Parent)
    , ui(new Ui::AboutDialog)
{
    // The form's widgets exist only after setupUi, so every use of ui below must follow it.
    ui->setupUi(this);
    // The main window opens the dialog with show(), yet the rest of the program must wait.
    setAttribute(Qt::WA_ShowModal, true);
    // Closing deletes the dialog, so whoever opened it must not use the pointer after it is
    // closed.
    setAttribute(Qt::WA_DeleteOnClose, true);

    // The form's notice leaves the address open because it is a setting of the build.
    const QString address = QStringLiteral(PLEXAFOLD_WEB_ADDRESS).toHtmlEscaped();
    // arg() fills the lowest-numbered placeholder in the form's text; the address is escaped so
    // that characters such as & or < in it are not read as markup.
    ui->label_2->setText(ui->label_2->text().arg(address));

    ui->name_label->setText(QStringLiteral("<span style=\" font-size:24pt;\">%1</span>")
                                .arg(QCoreApplication::applicationName()));
    ui->version_label->setText(QStringLiteral("<span style=\" font-size:18pt;\">%1</span>")
                                   .arg(QCoreApplication::applicationVersion()));
    ui->icon_label->setPixmap(QGuiApplication::windowIcon().pixmap(128, 128));

    ui->close_button->setToolTip(tr("Close this window"));
    ui->close_button->setAccessibleDescription(ui->close_button->toolTip());
    connect(ui->close_button, &QPushButton::clicked, this, &AboutDialog::close);
    // Added before adjustSize so that the size computed next includes the tabs.
    addCredits();

    adjustSize();
    // The size the layout reaches becomes fixed; because the tabs have a fixed height, long
    // licence texts scroll inside them instead of growing the window.
    setFixedSize(width(), height());
}

namespace {

QTextBrowser *makePage(QWidget *p_Parent, const QString &p_Name, const QString &p_Html)
{
    auto *page = new QTextBrowser(p_Parent);
    page->setObjectName(p_Name);
    // Links in the pages, such as the library addresses, open in the desktop's browser instead of
    // inside the page.
    page->setOpenExternalLinks(true);
    page->setHtml(p_Html);
    return page;
}

// A resource that cannot be opened yields an empty string, which leaves an empty preformatted
// block after its rule.
QString licenceText(const QString &p_Resource)
{
    QFile file(p_Resource);
    return file.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(file.readAll())
                                                            : QString();
}

// Use and licence hold untranslated source text marked with QT_TR_NOOP and are translated with tr
// when the list is written; an empty version is left out of the line.
struct Library
{
    const char *m_Name;
    QString m_Version;
    const char *m_Use;
    const char *m_Licence;
    const char *m_Address;
};

}

void AboutDialog::addCredits()
{
    auto *tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("credits_tabs"));
    // Small enough for the dialog to keep its size on a 800 x 600 screen, where a window is given
    // two thirds of it at most.
    tabs->setMinimumWidth(460);
    tabs->setFixedHeight(180);

    // The program's own terms, then what the icons taken from others come under, with the full
    // texts the LGPL asks to be passed on with them.
    QString licence;
    for (const QString &paragraph :
         { tr("Copyright © 2026 Quorvane. Plexafold is passed on under the terms Quorvane gives "
              "with it."),
           tr("Most of the command icons are taken from KDE's Oxygen icon theme (copyright 2007 "
              "the Oxygen team: David Miller, David Vignoni, Johann Ollivier Lapeyre, Kenneth "
              "Wimer, Nuno Pinheiro, Riccardo Iaconelli) and are licensed under the GNU Lesser "
              "General Public License, version 3 or (at your option) any later version "
              "(LGPL-3+)."),
           tr("The full texts of the GNU LGPL version 3 and of the GNU GPL version 3 it builds "
              "on follow.") })
        licence += QStringLiteral("<p>%1</p>").arg(paragraph.toHtmlEscaped());
    // Each licence file follows a rule in a preformatted block, so its line layout stays as
    // written.
    for (const char *text : { ":/images/LGPL-3.txt", ":/images/GPL-3.txt" })
        licence += QStringLiteral("<hr/><pre>%1</pre>")
                       .arg(licenceText(QLatin1String(text)).toHtmlEscaped());
    tabs->addTab(makePage(tabs, QStringLiteral("licence_page"), licence), tr("Licence"));

    const QList<Library> libraries {
        { "Qt", QString::fromLatin1(qVersion()), QT_TR_NOOP("the window, pictures, PDF and SVG"),
          QT_TR_NOOP("GNU LGPL version 3"), "https://www.qt.io/" },
        { "KDE Frameworks: Sonnet", QStringLiteral(PLEXAFOLD_SONNET_VERSION),
          QT_TR_NOOP("spell checking"), QT_TR_NOOP("GNU LGPL version 2.1 or later"),
          "https://api.kde.org/frameworks/sonnet/html/" },
        { "Hunspell", QString(), QT_TR_NOOP("the dictionaries, through Sonnet"),
          QT_TR_NOOP("GNU LGPL version 2.1 or later, GNU GPL version 2 or later, or MPL 1.1"),
          "https://hunspell.github.io/" },
        { "qpdf", QStringLiteral(PLEXAFOLD_QPDF_VERSION), QT_TR_NOOP("finishing PDF files"),
          QT_TR_NOOP("Apache License 2.0"), "https://qpdf.sourceforge.io/" },
        { "zlib", QStringLiteral(PLEXAFOLD_ZLIB_VERSION),
          QT_TR_NOOP("compressing projects and pictures"), QT_TR_NOOP("zlib licence"),
          "https://zlib.net/" },
        { "Intel ISA-L", QStringLiteral(PLEXAFOLD_ISAL_VERSION), QT_TR_NOOP("reading projects"),
          QT_TR_NOOP("BSD 3-Clause licence"), "https://github.com/intel/isa-l" },
        { "GLib", QStringLiteral(PLEXAFOLD_GLIB_VERSION),
          QT_TR_NOOP("the desktop's recent documents"), QT_TR_NOOP("GNU LGPL version 2.1 or later"),
          "https://docs.gtk.org/glib/" },
    };
    QString list
        = QStringLiteral("<p>%1</p><ul>").arg(tr("Plexafold is built with:").toHtmlEscaped());
    for (const Library &library : libraries) {
        const QString name = QString::fromLatin1(library.m_Name).toHtmlEscaped();
        // An empty version adds nothing; a version "5.15" adds " 5.15" right after the linked
        // name.
        const QString version = library.m_Version.isEmpty()
            ? QString()
            : QLatin1Char(' ') + library.m_Version.toHtmlEscaped();
        // All six values are filled in one arg call, so a % sign inside a value is not taken as a
        // placeholder; each entry becomes a linked name, its version, then its use and licence.
        list += QStringLiteral("<li><a href=\"%1\">%2</a>%3: %4. %5: %6.</li>")
                    .arg(QString::fromLatin1(library.m_Address), name, version,
                         tr(library.m_Use).toHtmlEscaped(), tr("Licence").toHtmlEscaped(),
                         tr(library.m_Licence).toHtmlEscaped());
    }
    list += QStringLiteral("</ul>");
    tabs->addTab(makePage(tabs, QStringLiteral("libraries_page"), list), tr("Libraries"));

    // Between the program's name and logo and the maker's notice.
    ui->gridLayout->addWidget(tabs, 3, 0, 1, 3);
}

AboutDialog::~AboutDialog()
{
    delete ui;
}
