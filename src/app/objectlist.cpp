#include "objectlist.h"

#include "brochurescene.h"
#include "brochuretextitem.h"
#include "listitemwidget.h"
#include "pixmapitem.h"
#include "shapecontrols.h"
#include "shapeitem.h"

#include <QCoreApplication>
#include <QGraphicsItem>
#include <QListWidget>
#include <QListWidgetItem>
#include <QSignalBlocker>
#include <QStringList>
#include <QToolButton>
#include <QVariant>
#include <QVector>

namespace {

// Where an item keeps the number of its default title. It lives and dies with the item, so that
// an item an undo brings back is the one it was, title and all; no file holds it.
constexpr int TitleNumberKey = 0x504c;

int titleNumber(const QGraphicsItem *p_Item)
{
    const QVariant number = p_Item->data(TitleNumberKey);
    return number.isValid() ? number.toInt() : -1;
}

bool isItemVisible(const QGraphicsItem *p_Item)
{
    if (auto *text = dynamic_cast<const BrochureTextItem *>(p_Item))
        return text->isItemVisible();
    if (auto *image = dynamic_cast<const PixmapItem *>(p_Item))
        return image->isItemVisible();
    if (auto *shape = dynamic_cast<const ShapeItem *>(p_Item))
        return shape->isItemVisible();
    return true;
}

} // namespace

ObjectList::ObjectList(QListWidget *p_List, BrochureScene *p_Scene, QObject *p_Parent)
    : QObject(p_Parent)
    , m_List(p_List)
    , m_Scene(p_Scene)
{
}

void ObjectList::makeRow(QGraphicsItem *p_Item, int p_Number, QListWidgetItem *p_Row)
{
    p_Item->setData(TitleNumberKey, p_Number);
    // The window's text, with the window's translations.
    auto *row
        = new ListItemWidget(QCoreApplication::translate("MainWindow", "Item %1").arg(p_Number),
                             p_Item, !m_Scene->m_OutsideItems.contains(p_Item), m_List);
    row->setIsImage(!dynamic_cast<BrochureTextItem *>(p_Item));
    if (auto *shape = dynamic_cast<ShapeItem *>(p_Item))
        row->setKindIcon(shapeIcon(shape->kind()));
    QListWidgetItem *listItem = p_Row ? p_Row : new QListWidgetItem(m_List);
    connect(row, &ListItemWidget::moveItemToInside, m_Scene, &BrochureScene::moveItemToInside);
    connect(row, &ListItemWidget::moveItemToOutside, m_Scene, &BrochureScene::moveItemToOutside);
    connect(row, qOverload<QGraphicsItem *, bool>(&ListItemWidget::setItemVisible), m_Scene,
            &BrochureScene::setItemVisible);
    connect(row, &ListItemWidget::renameItem, this, &ObjectList::renameItem);
    listItem->setSizeHint(QSize(100, 33));
    m_List->setItemWidget(listItem, row);
    m_Rows.insert(p_Item, listItem);
}

void ObjectList::addRows(const QList<QGraphicsItem *> &p_Items)
{
    for (QGraphicsItem *item : p_Items) {
        if (m_Rows.contains(item))
            continue;
        const int kept = titleNumber(item);
        makeRow(item, kept >= 0 ? kept : m_List->count());
    }
}

void ObjectList::rebuild(bool p_Renumber)
{
    // A row may be the sender of the signal that led here, so it goes only when this is done.
    for (QListWidgetItem *row : qAsConst(m_Rows)) {
        if (QWidget *widget = m_List->itemWidget(row))
            widget->deleteLater();
    }
    m_List->clear();
    m_Rows.clear();

    // All rows go into the list at once. A visible list lays itself out again and moves every
    // row widget after each row inserted on its own, which made a rebuild grow with the square of
    // the number of items; rows given their widgets after the insertion are laid out once.
    const QList<QGraphicsItem *> items = m_Scene->m_InsideItems + m_Scene->m_OutsideItems;
    m_List->addItems(QStringList(QVector<QString>(items.size()).toList()));
    for (int i = 0; i < items.size(); ++i) {
        const int kept = p_Renumber ? -1 : titleNumber(items.at(i));
        makeRow(items.at(i), kept >= 0 ? kept : i + 1, m_List->item(i));
    }
}

void ObjectList::removeRow(QGraphicsItem *p_Item)
{
    QListWidgetItem *row = m_Rows.take(p_Item);
    if (!row)
        return;
    {
        // A single-selection list marks a neighbour of a selected row it loses, which may be an
        // item of the other face: the list must not choose the selection, the scene's stays.
        const QSignalBlocker blocker(m_List);
        if (QWidget *widget = m_List->itemWidget(row))
            widget->deleteLater();
        delete m_List->takeItem(m_List->row(row));
    }
    markSceneSelection();
}

ListItemWidget *ObjectList::rowOf(const QGraphicsItem *p_Item) const
{
    QListWidgetItem *row = m_Rows.value(p_Item);
    return row ? qobject_cast<ListItemWidget *>(m_List->itemWidget(row)) : nullptr;
}

QGraphicsItem *ObjectList::itemOf(const QListWidgetItem *p_Row) const
{
    auto *widget = p_Row
        ? qobject_cast<ListItemWidget *>(m_List->itemWidget(const_cast<QListWidgetItem *>(p_Row)))
        : nullptr;
    return widget ? widget->item() : nullptr;
}

QList<QGraphicsItem *> ObjectList::items() const
{
    QList<QGraphicsItem *> items;
    items.reserve(m_List->count());
    for (int i = 0; i < m_List->count(); ++i)
        items.append(itemOf(m_List->item(i)));
    return items;
}

QList<QGraphicsItem *> ObjectList::selectedItems() const
{
    QList<QGraphicsItem *> items;
    const QList<QListWidgetItem *> rows = m_List->selectedItems();
    for (const QListWidgetItem *row : rows) {
        if (QGraphicsItem *item = itemOf(row))
            items.append(item);
    }
    return items;
}

void ObjectList::markSceneSelection()
{
    const QSignalBlocker blocker(m_List);
    const QList<QGraphicsItem *> selected = m_Scene->selectedInOrder();
    QListWidgetItem *last = selected.isEmpty() ? nullptr : m_Rows.value(selected.last());
    if (last) {
        m_List->setCurrentItem(last, QItemSelectionModel::ClearAndSelect);
    } else {
        m_List->clearSelection();
    }
}

void ObjectList::setMarked(QGraphicsItem *p_Item, bool p_Marked)
{
    if (QListWidgetItem *row = m_Rows.value(p_Item))
        row->setSelected(p_Marked);
}

void ObjectList::showState(ListItemWidget *p_Row)
{
    QGraphicsItem *item = p_Row->item();
    // setChecked() sends no clicked(), which alone reaches the scene.
    if (auto *button = p_Row->findChild<QToolButton *>(QStringLiteral("visible_button")))
        button->setChecked(isItemVisible(item));
    if (auto *button = p_Row->findChild<QToolButton *>(QStringLiteral("side_button")))
        button->setChecked(m_Scene->m_OutsideItems.contains(item));
}

void ObjectList::showStates()
{
    for (int i = 0; i < m_List->count(); ++i) {
        if (auto *row = qobject_cast<ListItemWidget *>(m_List->itemWidget(m_List->item(i))))
            showState(row);
    }
}

void ObjectList::showName(QGraphicsItem *p_Item, const QString &p_Name)
{
    if (ListItemWidget *row = rowOf(p_Item))
        row->showName(p_Name);
}
