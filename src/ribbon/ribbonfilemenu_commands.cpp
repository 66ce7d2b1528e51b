// The menu's panel of every command in sight: the pages beside the left column show their
// buttons only while the mouse rests on the button that opens them, and the save-as page needs
// scrolling for its last ones. Here each of them is one click away as soon as the menu opens.
#include "ribbonfilemenu.h"

#include "ui_ribbonfilemenu.h"

#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// A heading over a group of the panel, in the menu's blue on its white, whatever the palette.
QLabel *makeHeading(const QString &p_Text, QWidget *p_Parent)
{
    auto *heading = new QLabel(p_Text, p_Parent);
    heading->setObjectName(QStringLiteral("commands_heading"));
    heading->setStyleSheet(QStringLiteral("color: #1F4E79; font-weight: bold; padding: 4px 2px;"));
    return heading;
}
} // namespace

void RibbonFileMenu::addCommandsPanel()
{
    m_CommandsPanel = new QWidget(this);
    m_CommandsPanel->setObjectName(QStringLiteral("commands_panel"));
    m_CommandsPanel->setAttribute(Qt::WA_StyledBackground);
    // The menu is white whatever the palette, so its text is dark whatever the palette: a dark
    // desktop's light text would vanish on it.
    m_CommandsPanel->setStyleSheet(
        QStringLiteral("#commands_panel { background-color: white; border: 1px solid #65A6E8; }"
                       "#commands_panel QToolButton { color: #1B1B1B; }"));
    auto *columns = new QHBoxLayout(m_CommandsPanel);
    columns->setContentsMargins(6, 2, 6, 6);
    columns->setSpacing(12);
    const auto column = [this, columns] {
        auto *layout = new QVBoxLayout;
        layout->setSpacing(0);
        columns->addLayout(layout);
        return layout;
    };
    QVBoxLayout *newColumn = column();
    newColumn->addWidget(makeHeading(tr("Templates"), m_CommandsPanel));
    for (const char *name : { "new_template_button", "save_template_button" })
        newColumn->addWidget(twinOf(findChild<QToolButton *>(QLatin1String(name))));
    newColumn->addWidget(makeHeading(tr("New on paper"), m_CommandsPanel));
    for (QToolButton *button : { ui->new_letter_l_button, ui->new_letter_p_button,
                                 ui->new_legal_l_button, ui->new_legal_p_button })
        newColumn->addWidget(twinOf(button));
    newColumn->addStretch();

    m_ExportColumn = column();
    m_ExportColumn->addWidget(makeHeading(tr("Export the face shown"), m_CommandsPanel));
    for (QToolButton *button : { ui->save_image_button, ui->save_pdf_button, ui->save_svg_button })
        m_ExportColumn->addWidget(twinOf(button));
    m_ExportColumn->addStretch();

    QVBoxLayout *printColumn = column();
    printColumn->addWidget(makeHeading(tr("Print"), m_CommandsPanel));
    for (const char *name : { "export_print_button", "check_print_button", "print_button" })
        printColumn->addWidget(twinOf(findChild<QToolButton *>(QLatin1String(name))));
    printColumn->addStretch();

    // Under the column and its pages, so that the menu stays within a 1024 pixels wide screen.
    ui->gridLayout->addWidget(m_CommandsPanel, 1, 0, 1, 1);
    // Tab goes through the panel after the left column and its pages, top to bottom, column by
    // column.
    QWidget *previous = ui->close_button;
    for (QToolButton *twin : qAsConst(m_Twins)) {
        setTabOrder(previous, twin);
        previous = twin;
    }
}

QToolButton *RibbonFileMenu::twinOf(QToolButton *p_Button)
{
    auto *twin = new QToolButton(m_CommandsPanel);
    twin->setObjectName(QStringLiteral("all_") + p_Button->objectName());
    twin->setText(p_Button->text());
    twin->setToolTip(p_Button->toolTip());
    twin->setAccessibleDescription(p_Button->accessibleDescription());
    twin->setIcon(p_Button->icon());
    twin->setIconSize(QSize(24, 24));
    twin->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    twin->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    twin->setMinimumHeight(32);
    twin->setAutoRaise(true);
    // The page's button does the work, so the two can never do different things.
    connect(twin, &QToolButton::clicked, p_Button, &QToolButton::click);
    m_Twins.append(twin);
    return twin;
}
