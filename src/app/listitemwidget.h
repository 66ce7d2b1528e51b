#pragma once

#include <QPointer>
#include <QWidget>

class QGraphicsItem;
class QIcon;
class QLineEdit;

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
    // The title shows the item's name; without one, the title the row was made with.
    void showName(const QString &p_Name);
    // An editor over the title, holding the item's name; Enter or leaving it asks for the rename,
    // Escape drops it. A double click on the title starts it too.
    void startRenaming();
    QString title() const;

protected:
    bool eventFilter(QObject *p_Watched, QEvent *p_Event) override;

signals:
    void moveItemToInside(QGraphicsItem *p_Item);
    void moveItemToOutside(QGraphicsItem *p_Item);
    void setItemVisible(QGraphicsItem *p_Item, bool p_Visible);
    void renameItem(QGraphicsItem *p_Item, const QString &p_Name);

public slots:
    void setItem(QGraphicsItem *value);
    void setIsImage(bool p_IsImage);
    void setIsImage();
    // The kind icon at the row's end: a picture, a text, or a kind of shape.
    void setKindIcon(const QIcon &p_Icon);
    void moveItem(bool p_Outside);
    void setItemVisible(bool p_Visible);

private:
    void showToolTips();
    void finishRenaming(bool p_Keep);

    Ui::ListItemWidget *ui;
    QString m_NumberTitle;
    QPointer<QLineEdit> m_NameEditor;
    QGraphicsItem *m_Item; // not owned: the scene owns its items
};
