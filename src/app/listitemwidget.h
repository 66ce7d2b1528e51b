#pragma once

#include <QWidget>

class QGraphicsItem;

namespace Ui {
class ListItemWidget;
}

// One row of the object list: a visibility toggle, a face toggle, the row's title and an icon
// telling text from picture. The row only reports the user's toggles; the window connects them to
// the scene.
class ListItemWidget : public QWidget
{
    Q_OBJECT
public:
    ListItemWidget(const QString &p_Title, QGraphicsItem *p_Item, bool p_Inside,
                   QWidget *p_Parent = nullptr);
    ~ListItemWidget() override;

    QGraphicsItem *item() const { return m_Item; }

signals:
    void moveItemToInside(QGraphicsItem *p_Item);
    void moveItemToOutside(QGraphicsItem *p_Item);
    void setItemVisible(QGraphicsItem *p_Item, bool p_Visible);

public slots:
    void setItem(QGraphicsItem *value);
    void setIsImage(bool p_IsImage);
    void setIsImage();
    void moveItem(bool p_Outside);
    void setItemVisible(bool p_Visible);

private:
    void showToolTips();

    Ui::ListItemWidget *ui;
    QGraphicsItem *m_Item; // not owned: the scene owns its items
};
