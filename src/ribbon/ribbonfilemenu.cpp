#include "ribbonfilemenu.h"

#include "ui_ribbonfilemenu.h"

#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QSizePolicy>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const int s_MaxLastFiles = 5;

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
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);

    m_LastFilesLayout = new QVBoxLayout(ui->last_files_page);
    m_LastFilesLayout->setContentsMargins(0, 0, 0, 0);
    m_LastFilesLayout->setSpacing(0);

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
    for (QToolButton *button :
         { static_cast<QToolButton *>(ui->new_button), ui->new_legal_l_button,
           ui->new_legal_p_button, ui->new_letter_l_button, ui->new_letter_p_button })
        connect(button, &QToolButton::clicked, this, [this, button] { newFromButton(button); });
    connect(ui->open_button, &QToolButton::clicked, this, &RibbonFileMenu::openFileClicked);
}

RibbonFileMenu::~RibbonFileMenu()
{
    delete ui;
}

void RibbonFileMenu::addLastFile(const QString &p_File)
{
    if (!QFile::exists(p_File))
        return;
    // The file just used comes first, also when it was listed further down.
    m_LastFiles.removeAll(p_File);
    m_LastFiles.prepend(p_File);
    while (m_LastFiles.size() > s_MaxLastFiles)
        m_LastFiles.removeLast();
}

void RibbonFileMenu::updateLastFiles()
{
    for (QToolButton *button : qAsConst(m_RecentButtons)) {
        // The button may be the one whose click led here, so it is only deleted later; it leaves
        // the page now so that the size computed below does not count it.
        m_LastFilesLayout->removeWidget(button);
        button->hide();
        button->deleteLater();
    }
    m_RecentButtons.clear();
    m_RecentPaths.clear();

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
        connect(button, &QToolButton::clicked, this, [this, button] { openRecentFile(button); });
        m_RecentButtons.append(button);
        m_RecentPaths.append(path);
        m_LastFilesLayout->addWidget(button);
    }

    // Keeps the buttons at the top of the page however few there are.
    m_LastFilesSpacer = new QSpacerItem(-1, -1, QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_LastFilesLayout->addItem(m_LastFilesSpacer);
    adjustSize();
}

QString RibbonFileMenu::getLastFilesString()
{
    return m_LastFiles.join(QLatin1Char(';'));
}

void RibbonFileMenu::show()
{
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
    m_LastFiles = p_Files.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    updateLastFiles();
}

void RibbonFileMenu::loadLastFile()
{
    openRecentFile(qobject_cast<QToolButton *>(sender()));
}

void RibbonFileMenu::newItemClicked()
{
    newFromButton(qobject_cast<QToolButton *>(sender()));
}

void RibbonFileMenu::openRecentFile(QToolButton *p_Button)
{
    const int index = m_RecentButtons.indexOf(p_Button);
    if (index < 0)
        return;
    emit recentFileClicked(m_RecentPaths.at(index));
    hide();
}

void RibbonFileMenu::addPrintButtons()
{
    // Made like the Designer's save-as buttons, below them.
    const auto add = [this](const QString &p_Name, const QString &p_Text, const QIcon &p_Icon) {
        auto *button = new QToolButton(ui->save_as_page);
        button->setObjectName(p_Name);
        button->setText(p_Text);
        button->setIcon(p_Icon);
        button->setIconSize(ui->save_svg_button->iconSize());
        button->setSizePolicy(ui->save_svg_button->sizePolicy());
        button->setMaximumSize(ui->save_svg_button->maximumSize());
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        ui->verticalLayout->insertWidget(ui->verticalLayout->indexOf(ui->save_svg_button) + 1,
                                         button);
        return button;
    };
    const QIcon pdf = ui->save_pdf_button->icon();
    // Inserted after the SVG button one by one, so the last comes first.
    QToolButton *print = add(QStringLiteral("print_button"), tr("Print..."), pdf);
    QToolButton *check = add(QStringLiteral("check_print_button"), tr("Check for print"), pdf);
    QToolButton *exportButton
        = add(QStringLiteral("export_print_button"), tr("Export for print..."), pdf);
    connect(exportButton, &QToolButton::clicked, this, &RibbonFileMenu::exportForPrintClicked);
    connect(check, &QToolButton::clicked, this, &RibbonFileMenu::checkForPrintClicked);
    connect(print, &QToolButton::clicked, this, &RibbonFileMenu::printClicked);
}

void RibbonFileMenu::newFromButton(QToolButton *p_Button)
{
    if (!p_Button)
        return;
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
