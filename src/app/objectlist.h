#pragma once
// The object list's rows, one per item of the document: the one owner of the mapping from items
// to rows, and the one place a row is made. The window tells it what changed; the scene does not
// know it.
#include <QHash>
#include <QList>
#include <QObject>

class BrochureScene;
class ListItemWidget;
class QGraphicsItem;
class QListWidget;
class QListWidgetItem;
class QString;

class ObjectList : public QObject
{
    Q_OBJECT
public:
    ObjectList(QListWidget *p_List, BrochureScene *p_Scene, QObject *p_Parent = nullptr);

    // A last row for each item, made one at a time: an item that never had a row is titled with
    // the number of rows before it, one that had (brought back by an undo) keeps its title.
    void addRows(const QList<QGraphicsItem *> &p_Items);
    // Every row again, the inside face's items first. p_Renumber gives the items the numbers 1, 2,
    // 3 ... in row order, as for a document just read; otherwise each item keeps its title and
    // only one that never had a row is numbered by its place.
    void rebuild(bool p_Renumber);
    void removeRow(QGraphicsItem *p_Item);

    ListItemWidget *rowOf(const QGraphicsItem *p_Item) const;
    QGraphicsItem *itemOf(const QListWidgetItem *p_Row) const;
    // In row order.
    QList<QGraphicsItem *> items() const;
    QList<QGraphicsItem *> selectedItems() const;
    // Marks the rows of exactly the scene's selection (single selection: its last item), without
    // the list reporting a change of selection.
    void markSceneSelection();
    void setMarked(QGraphicsItem *p_Item, bool p_Marked);
    // The rows' toggles show each item's face and visibility as they are now.
    void showStates();
    void showName(QGraphicsItem *p_Item, const QString &p_Name);
    // Whether the selection was made in the list, where a Delete goes on to the next row, rather
    // than on the canvas.
    bool leads() const { return m_Leads; }
    void setLeads(bool p_Leads) { m_Leads = p_Leads; }

signals:
    void renameItem(QGraphicsItem *p_Item, const QString &p_Name);

private:
    // The one place a row is made; p_Row is the list's row to use, a new last row when null.
    void makeRow(QGraphicsItem *p_Item, int p_Number, QListWidgetItem *p_Row = nullptr);
    void showState(ListItemWidget *p_Row);

    QListWidget *m_List;
    BrochureScene *m_Scene;
    QHash<const QGraphicsItem *, QListWidgetItem *> m_Rows;
    bool m_Leads = false;
};
