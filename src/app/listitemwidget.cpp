#include "listitemwidget.h"

#include "brochuretextitem.h"
#include "pixmapitem.h"
#include "ui_listitemwidget.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPixmap>
#include <QToolButton>

ListItemWidget::ListItemWidget(const QString &p_Title, QGraphicsItem *p_Item, bool p_Inside,
                               QWidget *p_Parent)
    : QWidget(p_Parent)
    , ui(new Ui::ListItemWidget)
{
    ui->setupUi(this);
    m_NumberTitle = p_Title;
    m_Item = p_Item;
    ui->title_label->setText(p_Title);
    ui->title_label->installEventFilter(this);

    if (auto *image = dynamic_cast<PixmapItem *>(p_Item))
        ui->visible_button->setChecked(image->isItemVisible());
    else if (auto *text = dynamic_cast<BrochureTextItem *>(p_Item))
        ui->visible_button->setChecked(text->isItemVisible());
    ui->side_button->setChecked(!p_Inside);
    if (auto *image = dynamic_cast<PixmapItem *>(p_Item))
        showName(image->itemName());
    else if (auto *text = dynamic_cast<BrochureTextItem *>(p_Item))
        showName(text->itemName());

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

void ListItemWidget::showName(const QString &p_Name)
{
    ui->title_label->setText(p_Name.isEmpty() ? m_NumberTitle : p_Name);
}

QString ListItemWidget::title() const
{
    return ui->title_label->text();
}

bool ListItemWidget::eventFilter(QObject *p_Watched, QEvent *p_Event)
{
    if (p_Watched == ui->title_label && p_Event->type() == QEvent::MouseButtonDblClick) {
        startRenaming();
        return true;
    }
    if (p_Watched == m_NameEditor && p_Event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(p_Event)->key() == Qt::Key_Escape) {
        finishRenaming(false);
        return true;
    }
    return QWidget::eventFilter(p_Watched, p_Event);
}

void ListItemWidget::startRenaming()
{
    if (m_NameEditor)
        return;
    QString name;
    if (auto *image = dynamic_cast<PixmapItem *>(m_Item))
        name = image->itemName();
    else if (auto *text = dynamic_cast<BrochureTextItem *>(m_Item))
        name = text->itemName();
    m_NameEditor = new QLineEdit(name, this);
    m_NameEditor->setObjectName(QStringLiteral("name_editor"));
    m_NameEditor->setPlaceholderText(m_NumberTitle);
    m_NameEditor->setGeometry(ui->title_label->geometry());
    m_NameEditor->selectAll();
    m_NameEditor->installEventFilter(this);
    connect(m_NameEditor, &QLineEdit::editingFinished, this, [this] { finishRenaming(true); });
    m_NameEditor->show();
    m_NameEditor->setFocus(Qt::OtherFocusReason);
}

void ListItemWidget::finishRenaming(bool p_Keep)
{
    if (!m_NameEditor)
        return;
    const QString name = m_NameEditor->text().trimmed();
    // Taken first: hiding the editor finishes editing once more.
    QLineEdit *editor = m_NameEditor;
    m_NameEditor.clear();
    editor->hide();
    editor->deleteLater();
    if (p_Keep)
        emit renameItem(m_Item, name);
}
