/*
 * Builds one titled group of ribbon controls: a frame with a horizontal row of buttons and
 * widgets, and a title label centred under it. Plain buttons and the main buttons of menu buttons
 * are kept in m_Buttons, so later calls to setIconSize and setButtonSize can reach them. Widgets
 * added by addWidget are not kept there. A new button takes the icon size stored at the time it is
 * added, but always takes the fixed default button size.
 */
#include "ribbonsection.h"

#include "qmenupushbutton.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Every plain section button has this fixed size; setButtonSize() changes only existing ones.
const QSize s_ButtonSize(48, 48);
}

RibbonSection::RibbonSection(const QString &p_Title, QWidget *p_Parent)
    : QWidget(p_Parent)
{
    // Zero spacing and zero margins keep the title directly under the row.
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    setObjectName(QStringLiteral("section"));

    m_SectionArea = new QFrame(this);
    auto *areaLayout = new QHBoxLayout(m_SectionArea);
    areaLayout->setSpacing(0);
    areaLayout->setContentsMargins(0, 0, 0, 0);
    m_SectionArea->setObjectName(QStringLiteral("sectionArea"));

    m_TitleLabel = new QLabel(p_Title, this);
    layout->addWidget(m_SectionArea);
    layout->addWidget(m_TitleLabel);
    m_TitleLabel->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
}

QToolButton *RibbonSection::addButton(const QIcon &p_Icon, bool p_Enabled, const QString &p_Title,
                                      const QString &p_StatusTip)
{
    auto *button = new QToolButton(m_SectionArea);
    button->setIcon(p_Icon);
    button->setText(p_Title);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // Setting the maximum and the minimum to the same size fixes the button at 48 by 48.
    button->setMaximumSize(s_ButtonSize);
    button->setMinimumSize(s_ButtonSize);
    // This uses the icon size from the last setIconSize call, or the default if there was none.
    button->setIconSize(m_IconSize);
    button->setEnabled(p_Enabled);
    button->setStatusTip(p_StatusTip);
    m_SectionArea->layout()->addWidget(button);
    m_Buttons.append(button);
    return button;
}

QToolButton *RibbonSection::addMenuButton(QWidget *p_MenuWidget, const QIcon &p_Icon,
                                          bool p_Enabled, const QString &p_Title,
                                          const QString &p_StatusTip)
{
    auto *menuButton = new QMenuPushButton(p_Icon, p_Title, m_SectionArea);
    // Only a minimum: unlike a plain button the split button may grow with its content.
    menuButton->setSize(s_ButtonSize);
    menuButton->setMenuWidget(p_MenuWidget);
    menuButton->getMainButton()->setIconSize(m_IconSize);
    menuButton->setEnabled(p_Enabled);
    menuButton->setStatusTip(p_StatusTip);
    m_SectionArea->layout()->addWidget(menuButton);
    // Keeping the main button here means a later setButtonSize fixes that button's size too, even
    // though the split button itself was given only a minimum.
    m_Buttons.append(menuButton->getMainButton());
    return menuButton->getMainButton();
}

QToolButton *RibbonSection::lastButton()
{
    // Returns null when the section has no buttons yet.
    return m_Buttons.isEmpty() ? nullptr : m_Buttons.last();
}

void RibbonSection::addWidget(QWidget *p_Widget)
{
    // Widgets added this way are never resized by setIconSize or setButtonSize.
    m_SectionArea->layout()->addWidget(p_Widget);
}

void RibbonSection::setIconSize(QSize p_IconSize)
{
    // The size is stored so that buttons added later get it as well.
    m_IconSize = p_IconSize;
    for (QToolButton *button : qAsConst(m_Buttons))
        button->setIconSize(p_IconSize);
}

void RibbonSection::setButtonSize(QSize p_ButtonSize)
{
    // s_ButtonSize stays the same, so buttons added after this call are 48 by 48 again.
    for (QToolButton *button : qAsConst(m_Buttons)) {
        button->setMaximumSize(p_ButtonSize);
        button->setMinimumSize(p_ButtonSize);
    }
}
