#include "listitemwidget.h"

#include "brochuretextitem.h"
#include "pixmapitem.h"
#include "ui_listitemwidget.h"

#include <QIcon>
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
    ui->visible_button->setAccessibleName(tr("Visible"));
    ui->visible_button->setToolTip(tr("Show or hide this object on the sheet"));
    ui->visible_button->setAccessibleDescription(ui->visible_button->toolTip());
    ui->side_button->setAccessibleName(tr("On the outside face"));
    ui->side_button->setToolTip(
        tr("Move this object to the other face: pressed, it lies on the outside face"));
    ui->side_button->setAccessibleDescription(ui->side_button->toolTip());

    connect(ui->side_button, &QToolButton::clicked, this, &ListItemWidget::moveItem);
    connect(ui->visible_button, &QToolButton::clicked, this,
            qOverload<bool>(&ListItemWidget::setItemVisible));
}

ListItemWidget::~ListItemWidget()
{
    delete ui;
}

void ListItemWidget::setItem(QGraphicsItem *value)
{
    m_Item = value;
}

void ListItemWidget::setIsImage(bool p_IsImage)
{
    // Through QIcon, so that a high-density screen gets the file's larger picture instead of the
    // 24-pixel one enlarged.
    const QIcon icon(p_IsImage ? QStringLiteral("://images/image_icon.ico")
                               : QStringLiteral("://images/Apps-preferences-desktop-font.ico"));
    ui->icon_label->setPixmap(icon.pixmap(QSize(24, 24)));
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
