#pragma once
#include "sidetype.h"

#include <QColor>
#include <QGraphicsScene>
#include <QList>
#include <QPixmap>
#include <QRectF>
#include <QSizeF>
#include <QString>

class BrochureItem;
class BrochureTextItem;
class Paper;
class PixmapItem;

// The document: one folded sheet with two faces, the text and image items on them, the paper sizes
// to choose from, the selection in the order it was made, and the unsaved-changes flag. Only the
// face shown is drawn; the items of the other face stay in the scene, hidden.
class BrochureScene : public QGraphicsScene
{
    Q_OBJECT
public:
    explicit BrochureScene(QObject *p_Parent = nullptr);
    ~BrochureScene() override;

    QString fileName();
    bool hasNoVisibleItems();
    // Draws the document without outline, fold guides or selection (the selection is dropped).
    void renderForExport(QPainter *p_Painter, const QRectF &p_Target = QRectF(),
                         const QRectF &p_Source = QRectF(),
                         Qt::AspectRatioMode p_Mode = Qt::KeepAspectRatio);

    Qt::Orientation orientation(SideType p_Side) const;
    QColor sceneColor(SideType p_Side) const;
    int currentPaper() const { return m_CurrentPaper; }
    BrochureItem *sheet() const { return m_Sheet; }
    QList<BrochureTextItem *> textItems() const { return m_TextItems; }
    QList<PixmapItem *> imageItems() const { return m_ImageItems; }
    QList<QGraphicsItem *> selectedInOrder() const { return m_SelectedItems; }
    // saveToXML().toUtf8() as stretches that alternate between markup (even indices) and the PNG
    // bytes of a picture (odd indices), which the text holds in Base64: a camera picture's Base64
    // as UTF-16 text would be tens of megabytes, copied and converted several times over, and the
    // file writer encodes it piece by piece on every core instead.
    QList<QByteArray> saveToXmlParts();
    // The parts joined: exactly saveToXML().toUtf8().
    QByteArray saveToXmlUtf8();

    QString m_FileName;
    bool m_Modified;
    QList<QGraphicsItem *> m_InsideItems;
    QList<QGraphicsItem *> m_OutsideItems;

public slots:
    Paper *addPaper(QString p_Name, QSizeF p_Size);
    Paper *getPaper(int p_Id);
    int getPaperCount();
    // Changing from one paper to another is an edit; giving a document that has none its first
    // paper (start-up, a new document, loading) is not.
    void selectPaperSize(int p_Id);
    void switchSide(SideType p_Side);
    QColor getSceneColor();
    void setOrientation(Qt::Orientation p_Orientation);
    bool isInside();
    // Every change to what a saved project holds ends here, items' changes included.
    void setModyfied(bool p_Value);
    void setModyfied();

    QString saveToXML();
    // Reads as a project file is read (projectreader.h), from the text's UTF-8 bytes. The text
    // comes from no file: a picture it names by a relative file name finds nothing, and one named
    // by an absolute name lies in no project's folder and is not read.
    void loadFromXML(QString p_XML);

    BrochureTextItem *addText(QString p_Text);
    PixmapItem *addImage(QString p_FileName);
    PixmapItem *addImage(QPixmap p_Pixmap);
    void itemWasSeleced(QGraphicsItem *p_Item);
    void itemWasDeseleced(QGraphicsItem *p_Item);
    QGraphicsItem *selectedItem();
    int selectedCount();
    void leveLastSelected();
    void removeSelected();
    int insideCount();
    int outsideCount();
    QGraphicsItem *insideItem(int p_Id);
    QGraphicsItem *outsideItem(int p_Id);
    void deselectAll();
    void clearScene();
    bool hasPressed();

    void moveItemToInside(QGraphicsItem *p_Item);
    void moveItemToOutside(QGraphicsItem *p_Item);
    void setItemVisible(QGraphicsItem *p_Item, bool p_Visible);
    void setX(double p_X);
    void setY(double p_X);
    void setScaleLocked(bool p_Lock);
    void resizeImageW(double p_Value);
    void resizeImageH(double p_Value);
    void resizeTextW(double p_Value);
    void resizeTextH(double p_Value);
    void setItemsOpacity(double p_Opacity);
    void setColor(QColor p_Color);
    void setSceneColor(QColor p_Color);
    void setBold(bool p_Bold);
    void setItalic(bool p_Italic);
    void setUnderline(bool p_Underline);
    void setStrikeOut(bool p_StrikeOut);

signals:
    void paperSelected(int p_Id);
    void paperAdded();
    void sceneLoaded();
    void itemSeleced(QGraphicsItem *p_Item);
    void itemDeseleced(QGraphicsItem *p_Item);
    void itemRemoved(QGraphicsItem *p_Item);

protected:
    void drawForeground(QPainter *p_Painter, const QRectF &p_Rect) override;

private:
    // The reader builds the document it read through the scene's own members.
    friend class ProjectReader;

    // The XML text; with p_Pictures given, each picture's CDATA is left empty and its item listed
    // instead, in the order of the sections.
    QString xmlText(QList<PixmapItem *> *p_Pictures);
    template <typename Item> void connectItem(Item *p_Item);
    void placeOnShownFace(QGraphicsItem *p_Item);
    void showItem(QGraphicsItem *p_Item);
    void applySheetRect();

    QList<Paper *> m_Papers;
    BrochureItem *m_Sheet;
    QList<BrochureTextItem *> m_TextItems;
    QList<PixmapItem *> m_ImageItems;
    int m_Side; // a SideType
    QList<QGraphicsItem *> m_SelectedItems;
    Qt::Orientation m_InsideOrientation;
    Qt::Orientation m_OutsideOrientation;
    QColor m_InsideColor;
    QColor m_OutsideColor;
    int m_CurrentPaper;
    bool m_Exporting;
};
