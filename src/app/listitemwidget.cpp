/*
 * Builds one row of the object list around a scene item it does not own. The row shows the item's
 * visibility and face as two checkable buttons and its name as a title, and turns clicks on them
 * into signals that carry the item. The kind of item is found by trying dynamic_cast against
 * PixmapItem, BrochureTextItem and ShapeItem in turn; an item of any other class leaves the
 * visibility button as the form set it and the title as given. Renaming uses a short-lived
 * QLineEdit laid over the title: startRenaming makes it, and both Escape and editingFinished lead
 * to finishRenaming, which lets go of the editor before it emits renameItem.
 */
#include "listitemwidget.h"

#include "brochuretextitem.h"
#include "pixmapitem.h"
#include "shapeitem.h"
#include "ui_listitemwidget.h"

#include <QCoreApplication>
#include <QEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QSize>
#include <QToolButton>

namespace {

// The toggles' pictures, read once and shared by every row (QIcon is implicitly shared): a
// project of thousands of items would otherwise read the same icon files for each of its rows.
// They go with the application object.
class RowIcons : public QObject
{
public:
    // Each QIcon holds two files under its Off and On states, so a checkable button shows the
    // second picture while checked and the first while unchecked.
    explicit RowIcons(QObject *p_Parent)
        : QObject(p_Parent)
    {
        m_Visible.addFile(QStringLiteral(":/images/Actions-layer-visible-off.ico"), QSize(),
                          QIcon::Normal, QIcon::Off);
        m_Visible.addFile(QStringLiteral(":/images/Actions-layer-visible-on.ico"), QSize(),
                          QIcon::Normal, QIcon::On);
        m_Side.addFile(QStringLiteral(":/images/in.ico"), QSize(), QIcon::Normal, QIcon::Off);
        m_Side.addFile(QStringLiteral(":/images/out.ico"), QSize(), QIcon::Normal, QIcon::On);
    }

    // The QPointer reads null once the application object has deleted its children, so a later
    // call builds a fresh set instead of returning a destroyed one.
    static const RowIcons &instance()
    {
        static QPointer<RowIcons> s_Icons;
        if (!s_Icons)
            s_Icons = new RowIcons(QCoreApplication::instance());
        return *s_Icons;
    }

    QIcon m_Visible;
    QIcon m_Side;
};

}

// p_Title is kept as the fallback title for an item without a name. p_Inside true leaves the side
// button unchecked, because a checked side button means the outside face.
ListItemWidget::ListItemWidget(const QString &p_Title, QGraphicsItem *p_Item, bool p_Inside,
                               QWidget *p_Parent)
    : QWidget(p_Parent)
    , ui(new Ui::ListItemWidget)
{
    ui->setupUi(this);
    ui->visible_button->setIcon(RowIcons::instance().m_Visible);
    ui->side_button->setIcon(RowIcons::instance().m_Side);
    m_NumberTitle = p_Title;
    m_Item = p_Item;
    ui->title_label->setText(p_Title);
    ui->title_label->installEventFilter(this);

    // Only the first cast that succeeds is used; the three branches read the same flag from
    // classes that share no base shown here.
    if (auto *image = dynamic_cast<PixmapItem *>(p_Item))
        ui->visible_button->setChecked(image->isItemVisible());
    else if (auto *text = dynamic_cast<BrochureTextItem *>(p_Item))
        ui->visible_button->setChecked(text->isItemVisible());
    else if (auto *shape = dynamic_cast<ShapeItem *>(p_Item))
        ui->visible_button->setChecked(shape->isItemVisible());
    ui->side_button->setChecked(!p_Inside);
    if (auto *image = dynamic_cast<PixmapItem *>(p_Item))
        showName(image->itemName());
    else if (auto *text = dynamic_cast<BrochureTextItem *>(p_Item))
        showName(text->itemName());
    else if (auto *shape = dynamic_cast<ShapeItem *>(p_Item))
        showName(shape->itemName());
    ui->visible_button->setAccessibleName(tr("Visible"));
    ui->visible_button->setToolTip(tr("Show or hide this object on the sheet"));
    ui->visible_button->setAccessibleDescription(ui->visible_button->toolTip());
    ui->side_button->setAccessibleName(tr("On the outside face"));
    ui->side_button->setToolTip(
        tr("Move this object to the other face: pressed, it lies on the outside face"));
    ui->side_button->setAccessibleDescription(ui->side_button->toolTip());

    // The tips say what a click does, so they follow the toggles.
    connect(ui->side_button, &QToolButton::toggled, this, &ListItemWidget::showToolTips);
    connect(ui->visible_button, &QToolButton::toggled, this, &ListItemWidget::showToolTips);
    // Run once so that the tips match the starting state before any toggle fires.
    showToolTips();

    // Connected to clicked rather than toggled, so the setChecked calls above and any later change
    // made from code send no move or visibility request; only a click does.
    connect(ui->side_button, &QToolButton::clicked, this, &ListItemWidget::moveItem);
    connect(ui->visible_button, &QToolButton::clicked, this,
            qOverload<bool>(&ListItemWidget::setItemVisible));
}

ListItemWidget::~ListItemWidget()
{
    delete ui;
}

// These short tips replace the longer ones set in the constructor, while the accessible
// descriptions keep the longer text.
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
    // Through QIcon, so that a high-density screen gets the file's larger picture instead of the
    // 24-pixel one enlarged.
    setKindIcon(QIcon(p_IsImage ? QStringLiteral("://images/image_icon.ico")
                                : QStringLiteral("://images/Apps-preferences-desktop-font.ico")));
}

void ListItemWidget::setKindIcon(const QIcon &p_Icon)
{
    // QIcon picks its closest image for 24 x 24 and scales it for the screen's density.
    ui->icon_label->setPixmap(p_Icon.pixmap(QSize(24, 24)));
}

void ListItemWidget::setIsImage()
{
    setIsImage(true);
}

// p_Outside is the side button's checked state after the click: checked sends moveItemToOutside,
// unchecked sends moveItemToInside.
void ListItemWidget::moveItem(bool p_Outside)
{
    if (p_Outside)
        emit moveItemToOutside(m_Item);
    else
        emit moveItemToInside(m_Item);
}

// The slot and the signal share the name setItemVisible, which is why the constructor's connect
// names the bool-only overload with qOverload.
void ListItemWidget::setItemVisible(bool p_Visible)
{
    emit setItemVisible(m_Item, p_Visible);
}

void ListItemWidget::showName(const QString &p_Name)
{
    // For example, a row made with a numbered title whose item's name is empty shows that numbered
    // title again.
    ui->title_label->setText(p_Name.isEmpty() ? m_NumberTitle : p_Name);
}

QString ListItemWidget::title() const
{
    return ui->title_label->text();
}

bool ListItemWidget::eventFilter(QObject *p_Watched, QEvent *p_Event)
{
    // The double click is consumed, so the label never sees it. Escape is consumed as well, so the
    // line edit does not handle it itself.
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
    // A second double click while the editor is open does nothing, so editors never pile up.
    if (m_NameEditor)
        return;
    QString name;
    if (auto *image = dynamic_cast<PixmapItem *>(m_Item))
        name = image->itemName();
    else if (auto *text = dynamic_cast<BrochureTextItem *>(m_Item))
        name = text->itemName();
    else if (auto *shape = dynamic_cast<ShapeItem *>(m_Item))
        name = shape->itemName();
    // The editor is a child of the row and is placed over the title's geometry, outside the
    // layout, so it covers the label without moving the toggles.
    m_NameEditor = new QLineEdit(name, this);
    m_NameEditor->setObjectName(QStringLiteral("name_editor"));
    // The placeholder shows the title the row falls back to when the field is left empty.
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
    // Trimmed, so a name of only spaces goes out as an empty string.
    const QString name = m_NameEditor->text().trimmed();
    // Taken first: hiding the editor finishes editing once more.
    QLineEdit *editor = m_NameEditor;
    // Cleared before the editor is hidden: with the pointer null, the editingFinished that hiding
    // sends returns at once, and an Escape cannot turn into a rename.
    m_NameEditor.clear();
    editor->hide();
    // Deleted later, because this may run inside the editor's own signal or key event.
    editor->deleteLater();
    if (p_Keep)
        emit renameItem(m_Item, name);
}
