// The window as a citizen of the desktop: the style sheet's colours follow the palette (light,
// dark or high contrast), the icons the desktop's icon theme, and the files opened and saved reach
// the desktop's recent documents.
#include "mainwindow.h"

#include "desktopicons.h"
#include "desktoprecentfiles.h"
#include "ribbonfilemenu.h"
#include "ribbonpalette.h"

#include <QAbstractButton>
#include <QDebug>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>

void MainWindow::applyPaletteColours(const QPalette &p_Scheme)
{
    // The application's palette is the desktop's scheme; the window's own has the sheet's colours
    // in it. Under the default palette the sheet stands as it is.
    const QPalette &scheme = p_Scheme;
    if (RibbonPalette::isDesignPalette(scheme)) {
        if (styleSheet() != m_DesignedStyleSheet)
            setStyleSheet(m_DesignedStyleSheet);
        return;
    }
    // Emptied first: a widget not yet polished keeps the rules it has read of its former sheet.
    setStyleSheet(QString());
    // The File button keeps its blue's hue but is darkened or lightened towards the window until
    // the palette's text reads on it.
    const QColor text = scheme.color(QPalette::WindowText);
    const QColor window = scheme.color(QPalette::Window);
    QColor file = RibbonPalette::adapt(QColor(0x19, 0x79, 0xCA), scheme);
    for (int step = 1;
         step <= 10 && RibbonPalette::contrast(text, file) < RibbonPalette::TextContrast; ++step) {
        const QColor blue = RibbonPalette::adapt(QColor(0x19, 0x79, 0xCA), scheme);
        const double share = step / 10.0;
        file = QColor::fromRgbF(blue.redF() + (window.redF() - blue.redF()) * share,
                                blue.greenF() + (window.greenF() - blue.greenF()) * share,
                                blue.blueF() + (window.blueF() - blue.blueF()) * share);
    }
    setStyleSheet(RibbonPalette::adaptStyleSheet(m_DesignedStyleSheet, scheme)
                  + QStringLiteral("\n#fileButton { color: %1; background-color: %2; }\n")
                        .arg(text.name(), file.name()));
}

void MainWindow::themeFileMenuIcons()
{
    static const struct
    {
        const char *m_Button;
        const char *m_ThemeName;
    } names[] = {
        { "new_button", "document-new" },         { "open_button", "document-open" },
        { "save_button", "document-save" },       { "save_as_button", "document-save-as" },
        { "close_button", "application-exit" },   { "save_image_button", "image-x-generic" },
        { "save_pdf_button", "application-pdf" }, { "save_svg_button", "image-svg+xml" },
    };
    for (const auto &name : names) {
        auto *button = m_FileMenu->findChild<QAbstractButton *>(QLatin1String(name.m_Button));
        if (button)
            button->setIcon(DesktopIcons::icon(QLatin1String(name.m_ThemeName), button->icon()));
    }
}

void MainWindow::useDesktopIcons()
{
    DesktopIcons::useTheme(this);
    DesktopIcons::useTheme(m_FileMenu);
}

void MainWindow::shareRecentFile(const QString &p_FileName)
{
    // The desktop's list is a courtesy to other programs: a list that cannot be written is no
    // reason to trouble the user, who has the file.
    QString error;
    if (!DesktopRecentFiles::add(p_FileName, &error))
        qWarning().noquote() << "The desktop's recent files do not list" << p_FileName << ":"
                             << error;
}
