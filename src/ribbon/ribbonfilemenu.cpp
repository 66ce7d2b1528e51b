/*
 * Builds the File menu popup: a column of hover buttons beside a stacked widget of pages, where
 * pointing at a button switches the page without a click. Clicks become the menu's signals. The
 * new-document buttons go through newFromButton and the recent files through openRecentFile, both
 * of which map the clicked button back to a paper size or a path. The recent list lives in
 * m_LastFiles, fed by addLastFile or setLastFiles, and updateLastFiles rebuilds the page's buttons
 * from it. Buttons added in code copy the look of the form's buttons and are spliced into the tab
 * order by hand.
 */
#include "ribbonfilemenu.h"

#include "ribbonpalette.h"
#include "schemefollower.h"
#include "ui_ribbonfilemenu.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QSizePolicy>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// addLastFile keeps at most this many paths.
const int s_MaxLastFiles = 5;

// Indices into the stacked widget of pages.
enum Page {
    LastFilesPage = 0,
    SaveAsPage = 1,
    NewFilePage = 2,
};
}

RibbonFileMenu::RibbonFileMenu(QWidget *p_Parent)
    : QWidget(p_Parent)
    , ui(new Ui::RibbonFileMenu)
{
    // Spies and queued receivers of newClicked() need both argument types by name.
    qRegisterMetaType<QPagedPaintDevice::PageSize>();
    qRegisterMetaType<Qt::Orientation>();
    ui->setupUi(this);
    // The form's sheet is kept as the source that every palette change adapts from, so repeated
    // changes do not build on each other.
    m_DesignedStyleSheet = styleSheet();
    // applyPaletteColours runs with each scheme the follower reports.
    new SchemeFollower(this, [this](const QPalette &p_Scheme) { applyPaletteColours(p_Scheme); });
    // As a popup the menu closes when the user clicks outside it.
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);

    // The recent-files page gets its layout here, and updateLastFiles fills it.
    m_LastFilesLayout = new QVBoxLayout(ui->last_files_page);
    m_LastFilesLayout->setContentsMargins(0, 0, 0, 0);
    m_LastFilesLayout->setSpacing(0);

    // Pointing at Save as shows the exports and pointing at New shows the paper choices; Save,
    // Open and Close bring back the recent files.
    connect(ui->save_as_button, &QHoverButton::onEnter, this, &RibbonFileMenu::showSaveAs);
    connect(ui->save_button, &QHoverButton::onEnter, this, &RibbonFileMenu::showLastFiles);
    connect(ui->open_button, &QHoverButton::onEnter, this, &RibbonFileMenu::showLastFiles);
    connect(ui->close_button, &QHoverButton::onEnter, this, &RibbonFileMenu::showLastFiles);
    connect(ui->new_button, &QHoverButton::onEnter, this, &RibbonFileMenu::showNewFiles);

    connect(ui->save_image_button, &QToolButton::clicked, this,
            &RibbonFileMenu::saveAsImageClicked);
    connect(ui->save_pdf_button, &QToolButton::clicked, this, &RibbonFileMenu::saveAsPDFClicked);
    connect(ui->save_svg_button, &QToolButton::clicked, this, &RibbonFileMenu::saveAsSVGClicked);
    addPrintButtons();
    connect(ui->close_button, &QToolButton::clicked, this, &RibbonFileMenu::exitClicked);
    connect(ui->save_as_button, &QToolButton::clicked, this, &RibbonFileMenu::saveAsFileClicked);
    connect(ui->save_button, &QToolButton::clicked, this, &RibbonFileMenu::saveFileClicked);
    // All five new-document buttons share newFromButton, which tells them apart by pointer. The
    // cast gives the braced list a single element type.
    for (QToolButton *button :
         { static_cast<QToolButton *>(ui->new_button), ui->new_legal_l_button,
           ui->new_legal_p_button, ui->new_letter_l_button, ui->new_letter_p_button })
        connect(button, &QToolButton::clicked, this, [this, button] { newFromButton(button); });
    connect(ui->open_button, &QToolButton::clicked, this, &RibbonFileMenu::openFileClicked);
    describeButtons();
    orderTabStops();
    addTemplateButtons();
    addCommandsPanel();
}

void RibbonFileMenu::orderTabStops()
{
    // The scroll area only frames the pages; its buttons take the focus.
    ui->scrollArea->setFocusPolicy(Qt::NoFocus);
    const QList<QWidget *> order
        = { ui->new_button,         ui->new_letter_l_button, ui->new_letter_p_button,
            ui->new_legal_l_button, ui->new_legal_p_button,  ui->open_button,
            ui->save_button,        ui->save_as_button,      ui->save_image_button,
            ui->save_pdf_button,    ui->save_svg_button,     ui->close_button };
    // Each adjacent pair is chained, so Tab runs from the first entry to the last. updateLastFiles
    // and addTemplateButtons later splice more buttons into this chain.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
}

void RibbonFileMenu::describeButtons()
{
    const struct
    {
        QToolButton *m_Button;
        QString m_ToolTip;
    } buttons[] = {
        { ui->new_button, tr("Start a new document; point at it for more paper choices") },
        { ui->open_button, tr("Open a document from a file") },
        { ui->save_button, tr("Save the document") },
        { ui->save_as_button,
          tr("Save the document under another name; point at it for the export choices") },
        { ui->close_button, tr("Close the window and quit") },
        { ui->save_image_button, tr("Export the face shown as a picture") },
        { ui->save_pdf_button, tr("Export the face shown as a one-page PDF file") },
        { ui->save_svg_button, tr("Export the face shown as an SVG drawing") },
        { ui->new_letter_l_button, tr("Start a new document on Letter paper, landscape") },
        { ui->new_letter_p_button, tr("Start a new document on Letter paper, portrait") },
        { ui->new_legal_l_button, tr("Start a new document on Legal paper, landscape") },
        { ui->new_legal_p_button, tr("Start a new document on Legal paper, portrait") },
    };
    for (const auto &button : buttons) {
        button.m_Button->setToolTip(button.m_ToolTip);
        // The description repeats the tooltip for screen readers.
        button.m_Button->setAccessibleDescription(button.m_ToolTip);
    }
}

void RibbonFileMenu::applyPaletteColours(const QPalette &p_Scheme)
{
    // The sheet's colours are drawn for the default light palette, where it is kept as it is.
    const QPalette &scheme = p_Scheme;
    // Nothing would change for the design palette while the sheet is still as designed, so the
    // work is skipped.
    if (RibbonPalette::isDesignPalette(scheme) && styleSheet() == m_DesignedStyleSheet)
        return;
    // Emptied first: a widget not yet polished keeps the rules it has read of its former sheet.
    setStyleSheet(QString());
    setStyleSheet(RibbonPalette::adaptStyleSheet(m_DesignedStyleSheet, scheme));
}

RibbonFileMenu::~RibbonFileMenu()
{
    delete ui;
}

void RibbonFileMenu::addLastFile(const QString &p_File)
{
    // Paths that do not exist now are dropped. The page is not redrawn until updateLastFiles runs.
    if (!QFile::exists(p_File))
        return;
    // A name relative to the folder this run started in means another file in the next run.
    const QString file = QFileInfo(p_File).absoluteFilePath();
    // The file just used comes first, also when it was listed further down.
    m_LastFiles.removeAll(file);
    // For example, [a, b, c] with b used again becomes [b, a, c]; a sixth distinct file pushes the
    // oldest off the end.
    m_LastFiles.prepend(file);
    while (m_LastFiles.size() > s_MaxLastFiles)
        m_LastFiles.removeLast();
}

void RibbonFileMenu::updateLastFiles()
{
    // Each call starts from an empty page, so it can follow any change to m_LastFiles.
    for (QToolButton *button : qAsConst(m_RecentButtons)) {
        // The button may be the one whose click led here, so it is only deleted later; it leaves
        // the page now so that the size computed below does not count it.
        m_LastFilesLayout->removeWidget(button);
        button->hide();
        button->deleteLater();
    }
    m_RecentButtons.clear();
    m_RecentPaths.clear();

    // The old spacer is removed, so there is only ever one spacer, as the last item.
    if (m_LastFilesSpacer) {
        m_LastFilesLayout->removeItem(m_LastFilesSpacer);
        delete m_LastFilesSpacer;
        m_LastFilesSpacer = nullptr;
    }

    for (const QString &path : qAsConst(m_LastFiles)) {
        auto *button = new QToolButton(ui->last_files_page);
        button->setIconSize(QSize(32, 32));
        button->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred));
        button->setMinimumHeight(35);
        button->setMaximumHeight(35);
        button->setText(QFileInfo(path).fileName());
        // Only the tooltip shows the full path, in the platform's separators; the text shows just
        // the file name.
        button->setToolTip(tr("Open %1").arg(QDir::toNativeSeparators(path)));
        button->setAccessibleDescription(button->toolTip());
        // The click passes the button itself, and openRecentFile finds its path by index, so
        // m_RecentButtons and m_RecentPaths must stay in step.
        connect(button, &QToolButton::clicked, this, [this, button] { openRecentFile(button); });
        m_RecentButtons.append(button);
        m_RecentPaths.append(path);
        m_LastFilesLayout->addWidget(button);
    }

    // The recent-file buttons join the Tab chain between Open and Save, in list order.
    QWidget *previous = ui->open_button;
    for (QToolButton *button : qAsConst(m_RecentButtons)) {
        setTabOrder(previous, button);
        previous = button;
    }
    setTabOrder(previous, ui->save_button);

    // Keeps the buttons at the top of the page however few there are.
    m_LastFilesSpacer = new QSpacerItem(-1, -1, QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_LastFilesLayout->addItem(m_LastFilesSpacer);
    // The popup takes the size of its new content.
    adjustSize();
}

QString RibbonFileMenu::getLastFilesString()
{
    // setLastFilesString splits on the same character and drops empty parts.
    return m_LastFiles.join(QLatin1Char(';'));
}

void RibbonFileMenu::show()
{
    // Every opening starts on the recent-files page, whatever page was shown last.
    showLastFiles();
    QWidget::show();
}

void RibbonFileMenu::hideAllPanels() { }

void RibbonFileMenu::showSaveAs()
{
    ui->scrollAreaWidgetContents->setCurrentIndex(SaveAsPage);
}

void RibbonFileMenu::showLastFiles()
{
    ui->scrollAreaWidgetContents->setCurrentIndex(LastFilesPage);
}

void RibbonFileMenu::showNewFiles()
{
    ui->scrollAreaWidgetContents->setCurrentIndex(NewFilePage);
}

void RibbonFileMenu::setLastFilesString(const QString &p_Files)
{
    // Empty parts are skipped, so an empty string gives an empty list.
    setLastFiles(p_Files.split(QLatin1Char(';'), Qt::SkipEmptyParts));
}

QStringList RibbonFileMenu::lastFiles() const
{
    return m_LastFiles;
}

// Unlike addLastFile, this takes paths as given: it does not check that they exist, make them
// absolute, remove duplicates or cap them at s_MaxLastFiles.
void RibbonFileMenu::setLastFiles(const QStringList &p_Files)
{
    m_LastFiles.clear();
    for (const QString &file : p_Files)
        if (!file.isEmpty())
            m_LastFiles.append(file);
    updateLastFiles();
}

void RibbonFileMenu::loadLastFile()
{
    // For connections made by signal. A sender that is not a QToolButton gives null, which
    // openRecentFile ignores.
    openRecentFile(qobject_cast<QToolButton *>(sender()));
}

void RibbonFileMenu::newItemClicked()
{
    newFromButton(qobject_cast<QToolButton *>(sender()));
}

void RibbonFileMenu::openRecentFile(QToolButton *p_Button)
{
    const int index = m_RecentButtons.indexOf(p_Button);
    // A button no longer in the list, such as one waiting for deletion after updateLastFiles, does
    // nothing.
    if (index < 0)
        return;
    emit recentFileClicked(m_RecentPaths.at(index));
    // The menu is hidden only after the signal, so directly connected receivers run while it is
    // still shown.
    hide();
}

QToolButton *RibbonFileMenu::addSaveAsButton(const QString &p_Name, const QString &p_Text,
                                             const QString &p_ToolTip, const QIcon &p_Icon,
                                             QWidget *p_After)
{
    QToolButton *button = makePageButton(ui->save_as_page, p_Name, p_Text, p_ToolTip, p_Icon);
    // Placed right after p_After in the save-as column; when p_After is not in it, indexOf gives
    // -1 and the button goes to the top.
    ui->verticalLayout->insertWidget(ui->verticalLayout->indexOf(p_After) + 1, button);
    return button;
}

// p_Page only parents the button; each caller inserts it into a layout itself.
QToolButton *RibbonFileMenu::makePageButton(QWidget *p_Page, const QString &p_Name,
                                            const QString &p_Text, const QString &p_ToolTip,
                                            const QIcon &p_Icon)
{
    // Made like the Designer's page buttons.
    auto *button = new QToolButton(p_Page);
    button->setObjectName(p_Name);
    button->setText(p_Text);
    button->setToolTip(p_ToolTip);
    button->setAccessibleDescription(p_ToolTip);
    button->setIcon(p_Icon);
    // Size and policy are copied from the SVG button, so added buttons match the form's buttons.
    button->setIconSize(ui->save_svg_button->iconSize());
    button->setSizePolicy(ui->save_svg_button->sizePolicy());
    button->setMaximumSize(ui->save_svg_button->maximumSize());
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return button;
}

QToolButton *RibbonFileMenu::addExportButton(const QString &p_Id, const QString &p_Text)
{
    // Each export goes after the previous one, so exports keep the order in which they were added;
    // the first one follows the SVG button.
    QWidget *after = m_LastExportButton ? m_LastExportButton : ui->save_svg_button;
    QToolButton *button = addSaveAsButton(QStringLiteral("export_%1_button").arg(p_Id), p_Text,
                                          p_Text, ui->save_image_button->icon(), after);
    // It follows the same widget in the Tab order as in the column.
    setTabOrder(after, button);
    // p_Id is captured by value and sent back with every click.
    connect(button, &QToolButton::clicked, this, [this, p_Id] { emit exportClicked(p_Id); });
    // In the panel too, after the exports already there (the last item is its stretch).
    QToolButton *twin = twinOf(button);
    m_ExportColumn->insertWidget(m_ExportColumn->count() - 1, twin);
    m_LastExportButton = button;
    return button;
}

void RibbonFileMenu::addPrintButtons()
{
    const auto add = [this](const QString &p_Name, const QString &p_Text, const QString &p_ToolTip,
                            const QIcon &p_Icon) {
        return addSaveAsButton(p_Name, p_Text, p_ToolTip, p_Icon, ui->save_svg_button);
    };
    // All three print buttons reuse the PDF button's icon.
    const QIcon pdf = ui->save_pdf_button->icon();
    // Inserted after the SVG button one by one, so the last comes first.
    QToolButton *print
        = add(QStringLiteral("print_button"), tr("Print..."),
              tr("Print both faces of the brochure on a printer, after a check for print"), pdf);
    QToolButton *check = add(QStringLiteral("check_print_button"), tr("Check for print"),
                             tr("Look for what would spoil the print, such as blurred pictures or "
                                "objects near a fold, and list it beside the brochure"),
                             pdf);
    // After this call the column reads SVG, Export for print, Check for print, Print.
    QToolButton *exportButton = add(
        QStringLiteral("export_print_button"), tr("Export for print..."),
        tr("Export both faces as a PDF file for a print shop, with bleed and crop marks"), pdf);
    connect(exportButton, &QToolButton::clicked, this, &RibbonFileMenu::exportForPrintClicked);
    connect(check, &QToolButton::clicked, this, &RibbonFileMenu::checkForPrintClicked);
    connect(print, &QToolButton::clicked, this, &RibbonFileMenu::printClicked);
}

void RibbonFileMenu::newFromButton(QToolButton *p_Button)
{
    if (!p_Button)
        return;
    // The plain New button means A4 landscape; a button that is not one of the five emits nothing.
    if (p_Button == ui->new_button)
        emit newClicked(QPagedPaintDevice::A4, Qt::Horizontal);
    else if (p_Button == ui->new_letter_l_button)
        emit newClicked(QPagedPaintDevice::Letter, Qt::Horizontal);
    else if (p_Button == ui->new_letter_p_button)
        emit newClicked(QPagedPaintDevice::Letter, Qt::Vertical);
    else if (p_Button == ui->new_legal_l_button)
        emit newClicked(QPagedPaintDevice::Legal, Qt::Horizontal);
    else if (p_Button == ui->new_legal_p_button)
        emit newClicked(QPagedPaintDevice::Legal, Qt::Vertical);
}

void RibbonFileMenu::addTemplateButtons()
{
    // The first of the new-document page, and the last of the save-as page's saving commands
    // before its exports.
    QToolButton *fromTemplate = makePageButton(
        ui->new_file_page, QStringLiteral("new_template_button"), tr("From template..."),
        tr("Start a new brochure from a ready-made design or from one of your own templates"),
        ui->new_button->icon());
    // Index 0 puts it above the form's buttons on the New page.
    ui->verticalLayout1->insertWidget(0, fromTemplate);
    QToolButton *saveTemplate = makePageButton(
        ui->save_as_page, QStringLiteral("save_template_button"), tr("Save as template..."),
        tr("Keep the brochure as a template of your own, offered by \"From template...\""),
        ui->save_as_button->icon());
    // Index 0 puts it at the top of the save-as column, above the form's buttons.
    ui->verticalLayout->insertWidget(0, saveTemplate);
    connect(fromTemplate, &QToolButton::clicked, this, &RibbonFileMenu::newFromTemplateClicked);
    connect(saveTemplate, &QToolButton::clicked, this, &RibbonFileMenu::saveAsTemplateClicked);
    // In the tab order, each comes first on its page.
    setTabOrder(ui->new_button, fromTemplate);
    setTabOrder(fromTemplate, ui->new_letter_l_button);
    setTabOrder(ui->save_as_button, saveTemplate);
    setTabOrder(saveTemplate, ui->save_image_button);
}
