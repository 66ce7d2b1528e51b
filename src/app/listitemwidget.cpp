#include "listitemwidget.h"

#include "brochuretextitem.h"
#include "pixmapitem.h"
#include "ui_listitemwidget.h"

#include <QPixmap>
#include <QToolButton>

ListItemWidget::ListItemWidget(const QString &p_Title, QGraphicsItem *p_Item, bool p_Inside,
                               QWidget *p_Parent)
    : QWidget(p_Parent)
    , ui(new Ui::ListItemWidget)
{
    ui->setupUi(this);
    ui->title_label->setText(p_Title);
    m_Item = p_Item;

    if (auto *image = dynamic_cast<PixmapItem *>(p_Item))
        ui->visible_button->setChecked(image->isItemVisible());
    else if (auto *text = dynamic_cast<BrochureTextItem *>(p_Item))
        ui->visible_button->setChecked(text->isItemVisible());
    ui->side_button->setChecked(!p_Inside);

    // The tips say what a click does, so they follow the toggles.
    connect(ui->side_button, &QToolButton::toggled, this, &ListItemWidget::showToolTips);
    connect(ui->visible_button, &QToolButton::toggled, this, &ListItemWidget::showToolTips);
    showToolTips();

    connect(ui->side_button, &QToolButton::clicked, this, &ListItemWidget::moveItem);
    connect(ui->visible_button, &QToolButton::clicked, this,
            qOverload<bool>(&ListItemWidget::setItemVisible));
}

ListItemWidget::~ListItemWidget()
{
    delete ui;
}

void ListItemWidget::showToolTips()
{
    ui->side_button->setToolTip(ui->side_button->isChecked() ? tr("Show on the inside")
                                                             : tr("Show on the outside"));
    ui->visible_button->setToolTip(ui->visible_button->isChecked() ? tr("Hide") : tr("Show"));
}

void ListItemWidget::setItem(QGraphicsItem *value)
{
    m_Item = value;
}

void ListItemWidget::setIsImage(bool p_IsImage)
{
    ui->icon_label->setPixmap(
        QPixmap(p_IsImage ? QStringLiteral("://images/image_icon.ico")
                          : QStringLiteral("://images/Apps-preferences-desktop-font.ico")));
}

void ListItemWidget::setIsImage()
{
    setIsImage(true);
}

void ListItemWidget::moveItem(bool p_Outside)
{
    if (p_Outside)
        emit moveItemToOutside(m_Item);
    else
        emit moveItemToInside(m_Item);
}

void ListItemWidget::setItemVisible(bool p_Visible)
{
    emit setItemVisible(m_Item, p_Visible);
}
