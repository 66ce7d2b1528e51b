#pragma once
#include <QByteArray>
#include <QFuture>
#include <QGraphicsPixmapItem>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QVector>

#include "documentitem.h"
#include "itemkind.h"
#include "resizehandles.h"

#include <memory>

class BackgroundJob;
class CropGhostItem;
class SizerItem;

// A picture on one face of the brochure. It keeps the picture it was made from, unscaled, and
// always displays a copy scaled from that original, so resizing never degrades it. While selected
// it shows eight handles that resize it.
class PixmapItem : public QObject, public QGraphicsPixmapItem, public DocumentItem
{
    Q_OBJECT
public:
    enum { Type = UserType + 2 };
    static const ItemKind DocumentKind;

    PixmapItem(QGraphicsItem *p_Parent, QPixmap p_Pixmap);
    ~PixmapItem() override;

    int type() const override { return Type; }
    QGraphicsItem *graphicsItem() override { return this; }
    const ItemKind &itemKind() const override { return DocumentKind; }
    // The picture itself: a selectable picture's bounding rectangle has half a pixel of room
    // around it for its selection frame.
    QRectF inkRect() const override;
    bool handleDragEdges(SizerItem *p_Sizer, const QPointF &p_Travel,
                         Qt::KeyboardModifiers p_Modifiers, QVector<qreal> *p_Xs,
                         QVector<qreal> *p_Ys) const override;
    void writeXml(QXmlStreamWriter &p_Writer,
                  QList<const DocumentItem *> *p_Deferred) const override;
    QByteArray embeddedData() const override { return sourcePng(); }
    std::shared_ptr<const ItemSnapshot> snapshot() const override;
    void restore(const ItemSnapshot &p_Snapshot) override;
    QString rowLabel() const override;
    QString describe() const override;
    QJsonObject infoJson() const override;
    // A picture may run across a fold on purpose.
    bool keepsClearOfFolds() const override { return false; }
    QVector<ItemFinding> preflightFindings(const ItemCheckContext &p_Context) const override;
    static DocumentItem *readXml(ItemReading &p_Reading);

    QString fileName() const { return m_FileName; }
    QPixmap originalPixmap() const { return m_OriginalPixmap; }
    SizerItem *sizer(int p_Index) const { return m_Handles.at(p_Index); }

    // The part of the original the picture shows, in the original's pixels: the whole original
    // unless it is cropped. The displayed picture is always a rescale of that part, so a crop can
    // be changed or taken away later without loss.
    QRect cropRect() const;
    bool isCropped() const { return !m_Crop.isNull(); }
    // The original's pixels within cropRect(): the original itself when it is not cropped.
    QPixmap shownPart() const;
    // While cropping, the handles move the crop's edges and dragging inside the frame moves the
    // picture under it; the picture stays where it lies on the sheet.
    bool isCropping() const override { return m_Cropping; }

    // PNG bytes of the unscaled original, so that saving never re-encodes a picture it read. Bytes
    // handed in by setSourcePng are kept as they are; otherwise the original is encoded once (on a
    // worker started by prepareSourcePng, else on the first request) and the result kept until
    // the original changes.
    QByteArray sourcePng() const;
    // What encodes an original into PNG bytes; Qt's PNG writer until one is set, and whenever
    // the one set gives no bytes. Set once at start-up, before any picture is encoded.
    using PngEncoder = QByteArray (*)(const QImage &p_Image);
    static void setPngEncoder(PngEncoder p_Encoder);
    void setSourcePng(const QByteArray &p_Png);
    // For a picture just read from a file (readPicture): keeps the file's own PNG bytes when there
    // are any, and otherwise starts encoding the original at once on a worker thread, so that
    // neither adding the picture nor the first save spends seconds encoding a camera photograph on
    // the GUI thread. sourcePng() waits for the worker's bytes, which are exactly the ones it
    // would have made itself.
    void prepareSourcePng(const QByteArray &p_FilePng = QByteArray());
    // The PNG bytes when they are at hand without waiting: empty while an encoding is under way
    // (the history records the bytes at every step and must not hold up an edit for them).
    QByteArray readySourcePng() const;
    // The picture of the file, read as readBoundedImage() reads it: null beyond MaxPicturePixels,
    // and an SVG is drawn without reading the files it names. When the file is a PNG the picture is
    // decoded from the bytes read, which p_Png then receives: the project reader decodes a
    // picture's PNG bytes in the same way, so those bytes stand for this picture exactly. Otherwise
    // p_Png is emptied.
    static QPixmap readPicture(const QString &p_FileName, QByteArray *p_Png);
    // The three smooth rescales of the original that the scaling slots make.
    enum Scaling { ToWidth, ToHeight, ToSize };
    // The size of the rescale of an original of size p_Original to the picture size p_Width
    // (ToWidth; p_Height unused), p_Height (ToHeight) or both (ToSize), computed as Qt computes it:
    // a side is the scale factor times the original's side, plus 0.9999, truncated. Empty where the
    // rescale gives a null picture. The slots ask for one unit less than their arguments.
    static QSize smoothScaledSize(const QSize &p_Original, Scaling p_Scaling, int p_Width,
                                  int p_Height);

    // Where the edges that handle p_Sizer drags end when the mouse has travelled p_Travel (scene
    // units) since the press, in scene coordinates, as the resize steps below put them: the
    // snapping aims these at its lines. An axis the handle does not drive is left empty, as is the
    // side that a kept-proportions corner drag only lets follow. False outside a handle drag.
    bool draggedEdges(SizerItem *p_Sizer, const QPointF &p_Travel, QVector<qreal> *p_Xs,
                      QVector<qreal> *p_Ys) const;

public slots:
    void scaleToWidth(int p_Width);
    void scaleToHeight(int p_Height);
    void scaleToSize(int p_Width, int p_Height);
    void setX(double p_Value);
    void setY(double p_Value);
    void setScaleLocked(bool p_Value) override;
    void placeSizers();
    void resizeBySizer(SizerItem *p_Sizer);
    void sizerClicked(SizerItem *p_Sizer);
    void sizerReleased(SizerItem *p_Sizer);
    void setVisibleSizers(bool p_Visible);
    void setVisibleSizers();
    void setItemVisible(bool p_Value) override;
    void setFileName(QString p_Value);
    // Qt's show() through any pointer does the same: itemChange keeps an item the user hid hidden.
    void show();
    void setItemName(QString p_Value) override;
    void setOriginalPixmap(QPixmap p_Value);
    // Shows the part p_Crop of the original (clipped to it; an empty or whole rectangle takes the
    // crop away). The displayed picture is not changed until the next scaling, as with a new
    // original.
    void setCrop(const QRect &p_Crop);
    // Changes the crop and shows it at once, the picture keeping its scale and its place on the
    // sheet: the frame grows or shrinks around it. A null rectangle shows the whole original.
    void cropInPlace(const QRect &p_Crop);
    // Crop mode, on a picture that shows anything; false when there is nothing to crop.
    bool startCropping();
    void finishCropping();

    // While set, the item draws this picture into its displayed rectangle instead of the copy
    // scaled to 300 dots per inch: a print file embeds the picture's own pixels. A null picture
    // returns to the displayed copy.
    void setPrintPicture(const QPixmap &p_Picture);
    void paint(QPainter *p_Painter, const QStyleOptionGraphicsItem *p_Option,
               QWidget *p_Widget) override;

signals:
    void itemSeleced(QGraphicsItem *p_Item);
    void itemDeseleced(QGraphicsItem *p_Item);
    void itemMoved(QGraphicsItem *p_Item);
    // The displayed size changed (a scaling call or a handle drag step).
    void itemResized(QGraphicsItem *p_Item);
    // Something a saved project holds has changed; the scene marks the document modified.
    void itemModified(QGraphicsItem *p_Item);
    // Crop mode began or ended.
    void croppingChanged(bool p_Cropping);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *p_Event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *p_Event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *p_Event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *p_Event) override;
    void keyPressEvent(QKeyEvent *p_Event) override;
    QVariant itemChange(GraphicsItemChange p_Change, const QVariant &p_Value) override;

private:
    void showScaled(const QPixmap &p_Pixmap);
    QPixmap scaledOriginal(Scaling p_Scaling, int p_Width, int p_Height) const;
    void scaleFromOriginal(Scaling p_Scaling, int p_Width, int p_Height);
    void startDrag(int p_Id);
    void resizeKeepingProportions(int p_Id, const QPointF &p_Travel);
    QPixmap dragPreview(const QSize &p_Size);
    // Rung 0 is the original; every second rung halves it again, and each odd rung lies between
    // its neighbours (a factor of the square root of two from the one above), so the copy a step
    // scales from is never more than twice the pixels it makes.
    static QSize dragCopySize(const QSize &p_Original, int p_Rung);
    const QImage &dragCopy(int p_Rung);
    void finishDragPreview();
    void cancelPngEncoding() const;
    QRect boundedCrop(const QRect &p_Crop) const;
    void cropBySizer(int p_Id, const QPointF &p_Travel);
    void panCrop(const QPointF &p_Travel);
    void showCropStep(const QRect &p_Crop, const QPointF &p_FramePos);
    const QImage &cropCopy(int p_Rung);
    int cropRung() const;
    void updateGhost();
    void finishCropPreview();

    QString m_FileName;
    QPointF m_SizerPressPos;
    QSizeF m_PressSize;
    // The outline (position and size, parent coordinates) and the dragged handle's position when
    // the handle was pressed; a proportional drag is measured from these. Invalid outside a drag.
    QRectF m_DragStartRect;
    QPointF m_DragHandleStart;
    QPixmap m_OriginalPixmap;
    // Null while the whole original is shown; otherwise within the original, never all of it.
    QRect m_Crop;
    // The original's pixels in m_Crop, cut out when first needed (m_ShownPartOf says of which
    // crop): a step of a crop drag shows a copy made from m_CropCopies and never needs them.
    mutable QPixmap m_ShownPart;
    mutable QRect m_ShownPartOf;
    QPixmap m_PrintPicture;
    mutable QByteArray m_SourcePng;
    ResizeHandles m_Handles;
    // While a handle is dragged, each step scales the picture from the smallest of the original's
    // smaller copies that still covers the size asked for, to exactly the size the original would
    // give; the release then shows the full rescale of the original. A step thus costs a fraction
    // of rescaling a camera picture, and what stays on the sheet is the same as ever.
    QVector<QImage> m_DragCopies; // by rung (dragCopySize); null where no step needed one yet
    bool m_DragStep; // within resizeBySizer, for a move of the mouse that holds a handle
    bool m_PreviewShown; // the picture shown is a drag step's; the full rescale is still to come
    Scaling m_PreviewScaling; // the rescale that picture stands for
    int m_PreviewWidth;
    int m_PreviewHeight;
    // Crop mode. The scale (displayed units per original pixel, across and down) is the one the
    // picture had when crop mode began, so that many small steps never drift from it.
    bool m_Cropping;
    bool m_Panning; // the button went down inside the frame in crop mode
    QPointF m_CropScale;
    QRect m_CropAtPress; // the crop when the handle or the picture was pressed
    CropGhostItem *m_Ghost;
    // Halvings of the whole original (rung 0 is the original), made as crop mode needs them: a
    // crop step cuts the part it shows from the smallest that still has the pixels the screen
    // needs, so it costs what the frame's size costs, whatever the original's.
    QVector<QImage> m_CropCopies;
    bool m_CropPreviewShown; // the picture shown is a crop step's; the exact rescale is to come
    // The worker encoding m_SourcePng (prepareSourcePng), at a low priority until sourcePng()
    // waits for it. Cancelling the job tells it its bytes are no longer wanted: it does not start,
    // and nobody reads its result.
    mutable QFuture<QByteArray> m_PngEncoding;
    mutable std::shared_ptr<BackgroundJob> m_PngJob;
};
