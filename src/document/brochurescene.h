#pragma once
#include "cmykswatch.h"
#include "foldgeometry.h"
#include "sidetype.h"
#include "snapper.h"

#include <QColor>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QList>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVector>

#include <memory>
#include <optional>

class BrochureItem;
class BrochureTextItem;
class Paper;
class PixmapItem;
class DocumentItem;
class QUndoStack;
class QWidget;
class SceneHistory;
class ShapeItem;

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
    // The same without the frame the face exports draw around the sheet (it would print as a
    // hairline at the trim), the source rectangle stretched onto the target: a print page shows
    // what lies around the sheet too.
    void renderForPrint(QPainter *p_Painter, const QRectF &p_Target, const QRectF &p_Source);

    Qt::Orientation orientation(SideType p_Side) const;
    QColor sceneColor(SideType p_Side) const;
    int currentPaper() const { return m_CurrentPaper; }
    // The bleed a print export adds around the sheet, in millimetres, when the document sets one;
    // a document that never does keeps no such setting and is saved as it always was.
    std::optional<double> bleedMm() const { return m_BleedMm; }
    // Kept between 0 and MaxBleedMm; an edit.
    void setBleedMm(double p_Mm);
    static constexpr double MaxBleedMm = 10;
    // The bleed of a document that sets none.
    static constexpr double DefaultBleedMm = 3;
    // Where the faces fold, and so where their panels lie.
    const FoldGeometry &foldGeometry() const { return m_Folds; }
    // An edit; equal thirds is what a document that never chose keeps, and is saved as before.
    void setFoldGeometry(const FoldGeometry &p_Folds);
    // The user's change of fold: as setFoldGeometry, and every item on either face moves with
    // the panel that holds its centre, keeping its place within it in proportion. One step.
    void refold(const FoldGeometry &p_Folds);
    // How far inside the trim and on either side of each fold nothing important should lie, in
    // scene units: the document's own once it set one, else the default. A document keeps it
    // because the paper and the print shop it is made for decide it, and whoever opens the file
    // must see the same safe area.
    qreal safeMargin() const { return m_SafeMargin.value_or(DefaultSafeMargin); }
    bool hasSafeMarginSet() const { return m_SafeMargin.has_value(); }
    // Kept between 0 and MaxSafeMargin; an edit.
    void setSafeMargin(qreal p_Units);
    static constexpr qreal DefaultSafeMargin = 4 / 25.4 * 300;
    static constexpr qreal MaxSafeMargin = 50 / 25.4 * 300;
    // The guide lines of the face shown, in scene units: those of Qt::Vertical run up and down and
    // are given by their x, those of Qt::Horizontal by their y. Each face has its own, since the
    // two faces are laid out apart (and may differ in orientation). They print nowhere.
    QList<qreal> guides(Qt::Orientation p_Orientation) const;
    QList<qreal> guides(SideType p_Side, Qt::Orientation p_Orientation) const;
    // Edits of the face shown. addGuide returns the new guide's index.
    int addGuide(Qt::Orientation p_Orientation, qreal p_Position);
    void moveGuide(Qt::Orientation p_Orientation, int p_Index, qreal p_Position);
    void removeGuide(Qt::Orientation p_Orientation, int p_Index);
    void removeAllGuides();
    // More than this per face and direction is no layout but a file made to hurt.
    static constexpr int MaxGuides = 1000;
    // The document's CMYK colours, each printing as exactly its inks; empty for most documents.
    const QVector<CmykSwatch> &palette() const { return m_Palette; }
    void setPalette(const QVector<CmykSwatch> &p_Palette) { m_Palette = p_Palette; }
    static constexpr int MaxSwatches = 256;
    BrochureItem *sheet() const { return m_Sheet; }
    // The items of one kind on both faces, in the order they came to the document.
    template <class Kind> QList<Kind *> itemsOf() const
    {
        QList<Kind *> items;
        for (QGraphicsItem *item : m_DocumentItems)
            if (auto *ofKind = qgraphicsitem_cast<Kind *>(item))
                items.append(ofKind);
        return items;
    }
    // The selected items of one kind, in the order they were selected: what a command of that
    // kind's panel acts on.
    template <class Kind> QList<Kind *> selectedOf() const
    {
        QList<Kind *> items;
        for (QGraphicsItem *item : m_SelectedItems)
            if (auto *ofKind = qgraphicsitem_cast<Kind *>(item))
                items.append(ofKind);
        return items;
    }
    // Adds an item of any kind on top of the face shown, connected as every kind is (the kind's
    // signals itemSeleced, itemDeseleced and itemModified): what a kind's reader and its add
    // command call. The scene owns the item.
    template <class Item> Item *addDocumentItem(Item *p_Item)
    {
        connectItem(p_Item);
        placeNewItem(p_Item);
        return p_Item;
    }
    QList<BrochureTextItem *> textItems() const;
    QList<PixmapItem *> imageItems() const;
    QList<ShapeItem *> shapeItems() const;
    QList<QGraphicsItem *> selectedInOrder() const { return m_SelectedItems; }
    // The undo history of the document. Every edit is one step: wrap edits in a SceneChange
    // (scenechange.h); an edit nobody wrapped becomes a step of its own. Undo and redo through the
    // scene's slots, which first finish the edit under way.
    QUndoStack *undoStack() const;
    // saveToXML().toUtf8() as stretches that alternate between markup (even indices) and the PNG
    // bytes of a picture (odd indices), which the text holds in Base64: a camera picture's Base64
    // as UTF-16 text would be tens of megabytes, copied and converted several times over, and the
    // file writer encodes it piece by piece on every core instead.
    QList<QByteArray> saveToXmlParts();
    // The parts joined: exactly saveToXML().toUtf8().
    QByteArray saveToXmlUtf8();
    // The project text of these items alone, as saveToXmlUtf8() writes them (pictures included):
    // no paper, each face with the listed items it holds, in its stacking order.
    QByteArray itemsToXmlUtf8(const QList<QGraphicsItem *> &p_Items);
    // Adding the items of such a text to the face shown is ProjectReader::addItems().

    // The items of the face shown, bottom of the stack first.
    QList<QGraphicsItem *> shownItems() const;
    // Stacking order of the selected items within their face: the order of the face's list, which
    // is the order saved. Returns whether anything moved.
    enum StackMove { ToFront, Forward, Backward, ToBack };
    bool restackSelected(StackMove p_Move);
    // Moves every selected item by p_Delta; true when there was one to move.
    bool moveSelectedBy(const QPointF &p_Delta);

    // Snapping (brochurescene_snap.cpp): while the mouse drags items or a picture's handle, their
    // edges and centres come to rest on the lines of the face within SnapPixels on screen, unless
    // Alt is held. It changes only where the mouse lands, so the drag itself is the usual one.
    static constexpr qreal SnapPixels = 6;
    bool isSnapping() const { return m_Snapping; }
    void setSnapping(bool p_Snapping);
    // The lines of the face shown that items snap to, those of p_Moving left out.
    Snapper snapper(const QList<QGraphicsItem *> &p_Moving) const;
    // The lines the gesture under way has snapped to, as drawn over the sheet.
    QVector<QLineF> snapLines() const { return m_SnapLines; }
    // What a key move of the selection by p_Delta becomes with snapping on: along each axis it
    // stops on the first line of the face it would reach or pass, and never goes further than
    // the key asks, so a run of presses rests on each line in turn and leaves it with the next.
    QPointF snappedKeyMove(const QPointF &p_Delta) const;
    // Where an item lies on the sheet: its position and its displayed size.
    static QRectF outlineOf(const QGraphicsItem *p_Item);

    // Aligning and distributing the selection (brochurescene_arrange.cpp), each one step. Several
    // items align to the bounds of them all, a single one to the panel it lies on. Distributing
    // keeps the two outermost of three or more items and gives the others equal gaps between.
    enum Alignment { AlignLeft, AlignHCenter, AlignRight, AlignTop, AlignVCenter, AlignBottom };
    bool alignSelected(Alignment p_Alignment);
    bool distributeSelected(Qt::Orientation p_Orientation);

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
    // Every change to what a saved project holds ends here, items' changes included. The flag
    // follows the undo history: false marks the document as it stands as the saved one, and
    // undoing or redoing back to it clears the flag again.
    void setModyfied(bool p_Value);
    void setModyfied();
    // False while a mouse button is held on an item or an edit is under way.
    bool undo();
    bool redo();
    // The document as it stands starts an empty history, unmodified (a new or opened document).
    void resetHistory();
    // Draws the items of each face in the order a save writes them, bottom first: after the order
    // of m_InsideItems or m_OutsideItems changed, and for items that came back.
    void stackInFaceOrder();
    // The last step takes no more merges: the gesture that made it (a slider's movement, a value
    // typed into a box) is over.
    void endGesture();

    QString saveToXML();
    // Reads as a project file is read (projectreader.h), from the text's UTF-8 bytes. The text
    // comes from no file: a picture it names by a relative file name finds nothing, and one named
    // by an absolute name lies in no project's folder and is not read.
    void loadFromXML(QString p_XML);

    BrochureTextItem *addText(QString p_Text);
    PixmapItem *addImage(QString p_FileName);
    PixmapItem *addImage(QPixmap p_Pixmap);
    // A rectangle, ellipse or line (a ShapeItem::Kind) of its default size and look at (0, 0).
    ShapeItem *addShape(int p_Kind);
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
    // The look and size of the selected shapes (brochurescene_shapes.cpp). A colour with no
    // alpha is none.
    void setShapeFill(QColor p_Color);
    void setShapeStroke(QColor p_Color);
    void setShapeStrokeWidth(double p_Width);
    void setShapeDash(int p_Dash); // a ShapeStyle::Dash
    void setShapeRadius(double p_Radius);
    // With the proportions kept (the shape's lock), the other side follows.
    void resizeShapeW(double p_Value);
    void resizeShapeH(double p_Value);

signals:
    void paperSelected(int p_Id);
    void paperAdded();
    void sceneLoaded();
    void itemSeleced(QGraphicsItem *p_Item);
    void itemDeseleced(QGraphicsItem *p_Item);
    void itemRemoved(QGraphicsItem *p_Item);
    // The unsaved-changes flag changed (through setModyfied).
    void modifiedChanged(bool p_Modified);
    // The stacking order of a face's items changed.
    void itemsRestacked();
    // Undo or redo changed the document: items may have come back (without a signal of their
    // own), gone (itemRemoved), moved between faces or changed any property, and the paper, an
    // orientation or a sheet colour may differ.
    void documentRestored();
    // The fold or the safe margin changed through the scene's setters (undo and redo say
    // documentRestored instead).
    void layoutAidsChanged();
    // A text of the document began or ended being typed in.
    void textEditingChanged(BrochureTextItem *p_Text, bool p_Editing);

protected:
    void drawForeground(QPainter *p_Painter, const QRectF &p_Rect) override;
    // A drag or a handle resize becomes one undoable step when the button is released.
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *p_Event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *p_Event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *p_Event) override;
    // The safe margin and the guides of the face shown, as the snapping sees them.
    virtual SnapLayout snapLayout() const;

private:
    friend class SceneChange;
    friend class SceneHistory;
    // The reader builds the document it read through the scene's own members.
    friend class ProjectReader;
    void itemWasModified();
    // The XML text; with p_Pictures given, each picture's CDATA is left empty and its item listed
    // instead, in the order of the sections.
    QString xmlText(QList<const DocumentItem *> *p_Pictures,
                    const QList<QGraphicsItem *> *p_Only = nullptr);
    template <typename Item> void connectItem(Item *p_Item)
    {
        connect(p_Item, &Item::itemSeleced, this, &BrochureScene::itemWasSeleced);
        connect(p_Item, &Item::itemDeseleced, this, &BrochureScene::itemWasDeseleced);
        connect(p_Item, &Item::itemModified, this, &BrochureScene::itemWasModified);
    }
    // The rest of adding an item of any kind: one step of the history, on top of the face shown.
    void placeNewItem(QGraphicsItem *p_Item);
    void placeOnShownFace(QGraphicsItem *p_Item);
    void showItem(QGraphicsItem *p_Item);
    void applySheetRect();
    // The safe margin and the guides: drawn in the editor only, never in an export.
    void drawLayoutAids(QPainter *p_Painter, const QRectF &p_Sheet,
                        const std::array<QLineF, 2> &p_Folds);
    void renderSheet(QPainter *p_Painter, const QRectF &p_Target, const QRectF &p_Source,
                     Qt::AspectRatioMode p_Mode, bool p_Frame);
    void snapMouse(QGraphicsSceneMouseEvent *p_Event);
    void setSnapLines(const QVector<QLineF> &p_Lines);
    void endSnapGesture();
    void drawSnapLines(QPainter *p_Painter);

    QList<Paper *> m_Papers;
    BrochureItem *m_Sheet;
    // Every item of either face, in the order they came to the document (the faces' lists keep
    // the stacking order).
    QList<QGraphicsItem *> m_DocumentItems;
    int m_Side; // a SideType
    QList<QGraphicsItem *> m_SelectedItems;
    Qt::Orientation m_InsideOrientation;
    Qt::Orientation m_OutsideOrientation;
    QColor m_InsideColor;
    QColor m_OutsideColor;
    int m_CurrentPaper;
    bool m_Exporting;
    std::optional<double> m_BleedMm;
    FoldGeometry m_Folds;
    std::optional<qreal> m_SafeMargin;
    // By SideType, then 0 for guides at an x (Qt::Vertical), 1 for guides at a y.
    QList<qreal> m_Guides[2][2];
    QVector<CmykSwatch> m_Palette;
    std::unique_ptr<SceneHistory> m_History;
    bool m_Snapping = false;
    // The gesture under way: the lines gathered at its first move, and the outline of what it
    // moves as it was then.
    std::optional<Snapper> m_GestureSnapper;
    QRectF m_GestureStart;
    QVector<QLineF> m_SnapLines;
};
