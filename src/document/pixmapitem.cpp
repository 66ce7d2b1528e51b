#include "pixmapitem.h"
#include "backgroundjob.h"
#include "cropghostitem.h"
#include "decodedpicture.h"
#include "projectlimits.h"
#include "receiverrecord.h"
#include "sizeritem.h"

#include <QBuffer>
#include <QCursor>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QImageReader>
#include <QKeyEvent>
#include <QPainter>
#include <QThreadPool>
#include <QtConcurrent>
#include <QtGlobal>
#include <QtMath>

#include <atomic>
#include <cmath>
#include <limits>

namespace {

// Encodings of camera pictures take seconds each: they run one after another on a thread of their
// own, so that they never hold up the pool that opening and saving a project share out.
struct SerialThreadPool : QThreadPool
{
    SerialThreadPool() { setMaxThreadCount(1); }
};
Q_GLOBAL_STATIC(SerialThreadPool, pngEncodingThreads)

std::atomic<PixmapItem::PngEncoder> g_PngEncoder { nullptr };

// The encoder set, else Qt's PNG writer with its default settings, as every picture of a project
// was written before.
QByteArray pngBytes(const QImage &p_Image)
{
    if (const PixmapItem::PngEncoder encoder = g_PngEncoder.load()) {
        QByteArray png = encoder(p_Image);
        if (!png.isEmpty())
            return png;
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!p_Image.save(&buffer, "PNG"))
        return QByteArray();
    return png;
}

// The image shares the original's pixels; neither side ever writes to them. An encoding given up
// before it started is skipped; one under way runs to its end, as Qt's PNG writer leaks its table
// of rows when a write fails halfway.
QByteArray encodePng(QImage p_Image, std::shared_ptr<BackgroundJob> p_Job)
{
    if (p_Job->m_Cancelled.load(std::memory_order_relaxed))
        return QByteArray();
    p_Job->begin();
    QByteArray png = pngBytes(p_Image);
    p_Job->end();
    return png;
}

} // namespace

void PixmapItem::setPngEncoder(PngEncoder p_Encoder)
{
    g_PngEncoder.store(p_Encoder);
}

PixmapItem::PixmapItem(QGraphicsItem *p_Parent, QPixmap p_Pixmap)
    : QObject(nullptr)
    , QGraphicsPixmapItem(p_Parent)
    , m_FileName(QStringLiteral("from_pixmap"))
    , m_SizerPressPos(0, 0)
    , m_PressSize(-1, -1)
    , m_OriginalPixmap(p_Pixmap)
    , m_Handles(this)
    , m_DragStep(false)
    , m_PreviewShown(false)
    , m_PreviewScaling(ToWidth)
    , m_PreviewWidth(0)
    , m_PreviewHeight(0)
    , m_Cropping(false)
    , m_Panning(false)
    , m_Ghost(nullptr)
    , m_CropPreviewShown(false)
{
    m_ScaleLocked = true;
    makeReceiverRecord(this);
    setPixmap(m_OriginalPixmap);
    setFlag(ItemIsMovable, true);
    setFlag(ItemIsSelectable, true);
    setFlag(ItemSendsScenePositionChanges, true);
    setFlag(ItemSendsGeometryChanges, true);

    for (SizerItem *sizer : m_Handles)
        connect(sizer, &SizerItem::moved, this, &PixmapItem::resizeBySizer);
    for (SizerItem *sizer : m_Handles)
        connect(sizer, &SizerItem::clicked, this, &PixmapItem::sizerClicked);
    for (SizerItem *sizer : m_Handles)
        connect(sizer, &SizerItem::released, this, &PixmapItem::sizerReleased);

    for (SizerItem *sizer : m_Handles)
        connect(sizer, &SizerItem::grabEnded, this, &PixmapItem::finishDragPreview);

    setVisibleSizers(false);
    placeSizers();
}

PixmapItem::~PixmapItem()
{
    cancelPngEncoding();
}

QByteArray PixmapItem::sourcePng() const
{
    if (m_PngJob) {
        if (m_PngJob->hurry()) {
            m_SourcePng = m_PngEncoding.result();
            m_PngEncoding = QFuture<QByteArray>();
            m_PngJob.reset();
        } else {
            // The worker is stuck at the lowest priority: the same bytes are made here instead.
            cancelPngEncoding();
        }
    }
    // Also the way out should the worker have failed: the encoding is made here after all.
    if (m_SourcePng.isEmpty() && !m_OriginalPixmap.isNull())
        m_SourcePng = pngBytes(m_OriginalPixmap.toImage());
    return m_SourcePng;
}

QByteArray PixmapItem::readySourcePng() const
{
    if (!m_PngJob)
        return m_SourcePng;
    return m_PngEncoding.isFinished() ? m_PngEncoding.result() : QByteArray();
}

void PixmapItem::setSourcePng(const QByteArray &p_Png)
{
    cancelPngEncoding();
    m_SourcePng = p_Png;
}

void PixmapItem::prepareSourcePng(const QByteArray &p_FilePng)
{
    cancelPngEncoding();
    m_SourcePng = p_FilePng;
    if (!m_SourcePng.isEmpty() || m_OriginalPixmap.isNull())
        return;
    m_PngJob = std::make_shared<BackgroundJob>();
    m_PngEncoding
        = QtConcurrent::run(pngEncodingThreads(), encodePng, m_OriginalPixmap.toImage(), m_PngJob);
}

void PixmapItem::cancelPngEncoding() const
{
    if (!m_PngJob)
        return;
    m_PngJob->m_Cancelled.store(true, std::memory_order_relaxed);
    m_PngJob.reset();
    m_PngEncoding = QFuture<QByteArray>();
}

QPixmap PixmapItem::readPicture(const QString &p_FileName, QByteArray *p_Png)
{
    static const QByteArray PngSignature("\x89PNG\r\n\x1a\n", 8);
    p_Png->clear();
    // Only a regular file that Qt itself would read as PNG; anything else is read as before.
    if (QFileInfo(p_FileName).isFile() && QImageReader(p_FileName).format() == "png") {
        QFile file(p_FileName);
        if (file.open(QIODevice::ReadOnly)) {
            QByteArray bytes = file.readAll();
            // Decoded exactly as the project reader decodes the bytes a project holds.
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::ReadOnly);
            QImageReader reader(&buffer, "PNG");
            const QPixmap picture = bytes.startsWith(PngSignature)
                ? QPixmap::fromImage(readBoundedImage(reader))
                : QPixmap();
            if (!picture.isNull()) {
                *p_Png = bytes;
                return picture;
            }
        }
    }
    // A device, a pipe or a folder could block the reader or never end.
    if (!QFileInfo(p_FileName).isFile())
        return QPixmap();
    QImageReader reader(p_FileName);
    return QPixmap::fromImage(readBoundedImage(reader));
}

void PixmapItem::setPrintPicture(const QPixmap &p_Picture)
{
    m_PrintPicture = p_Picture;
    update();
}

void PixmapItem::paint(QPainter *p_Painter, const QStyleOptionGraphicsItem *p_Option,
                       QWidget *p_Widget)
{
    if (m_PrintPicture.isNull()) {
        QGraphicsPixmapItem::paint(p_Painter, p_Option, p_Widget);
        return;
    }
    p_Painter->setRenderHint(QPainter::SmoothPixmapTransform,
                             transformationMode() == Qt::SmoothTransformation);
    p_Painter->drawPixmap(QRectF(offset(), QSizeF(pixmap().size())), m_PrintPicture,
                          QRectF(m_PrintPicture.rect()));
}

void PixmapItem::showScaled(const QPixmap &p_Pixmap)
{
    const QSizeF before = boundingRect().size();
    prepareGeometryChange();
    setPixmap(p_Pixmap);
    placeSizers();
    if (boundingRect().size() != before) {
        emit itemResized(this);
        emit itemModified(this);
    }
}

void PixmapItem::scaleToWidth(int p_Width)
{
    if (p_Width == 0)
        return;
    scaleFromOriginal(ToWidth, p_Width - 1, 0);
}

void PixmapItem::scaleToHeight(int p_Height)
{
    if (p_Height == 0)
        return;
    scaleFromOriginal(ToHeight, 0, p_Height - 1);
}

void PixmapItem::scaleToSize(int p_Width, int p_Height)
{
    if (p_Width == 0 || p_Height == 0)
        return;
    scaleFromOriginal(ToSize, p_Width - 1, p_Height - 1);
}

QSize PixmapItem::smoothScaledSize(const QSize &p_Original, Scaling p_Scaling, int p_Width,
                                   int p_Height)
{
    if (p_Original.isEmpty())
        return QSize();
    // QPixmap's scaledToWidth, scaledToHeight and scaled: the factors they hand to transformed().
    double factorX = 0;
    double factorY = 0;
    switch (p_Scaling) {
    case ToWidth:
        if (p_Width <= 0)
            return QSize();
        factorX = factorY = double(p_Width) / p_Original.width();
        break;
    case ToHeight:
        if (p_Height <= 0)
            return QSize();
        factorX = factorY = double(p_Height) / p_Original.height();
        break;
    case ToSize:
        if (p_Width <= 0 || p_Height <= 0)
            return QSize();
        if (QSize(p_Width, p_Height) == p_Original)
            return p_Original;
        factorX = double(p_Width) / p_Original.width();
        factorY = double(p_Height) / p_Original.height();
        break;
    }
    // QImage::transformed() with SmoothTransformation. A side beyond int's range is no size that
    // picture can have (QImage refuses it too); converting it would be undefined.
    const double width = std::abs(factorX) * p_Original.width() + 0.9999;
    const double height = std::abs(factorY) * p_Original.height() + 0.9999;
    const double most = std::numeric_limits<int>::max();
    if (!(width < most && height < most) || int(width) == 0 || int(height) == 0)
        return QSize();
    return QSize(int(width), int(height));
}

QPixmap PixmapItem::scaledOriginal(Scaling p_Scaling, int p_Width, int p_Height) const
{
    const QPixmap part = shownPart();
    switch (p_Scaling) {
    case ToWidth:
        return part.scaledToWidth(p_Width, Qt::SmoothTransformation);
    case ToHeight:
        return part.scaledToHeight(p_Height, Qt::SmoothTransformation);
    case ToSize:
        break;
    }
    return part.scaled(p_Width, p_Height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void PixmapItem::scaleFromOriginal(Scaling p_Scaling, int p_Width, int p_Height)
{
    // A project does not keep a picture shown beyond the bound it is read within: it would be
    // back at its own size when the brochure is opened again, so it is not shown so either.
    const QSize shown = smoothScaledSize(cropRect().size(), p_Scaling, p_Width, p_Height);
    if (!withinPictureBound(shown.width(), shown.height()))
        return;
    if (m_DragStep && !m_OriginalPixmap.isNull()) {
        const QSize size = smoothScaledSize(cropRect().size(), p_Scaling, p_Width, p_Height);
        const QPixmap preview = size.isEmpty() ? QPixmap() : dragPreview(size);
        // Made from a halving, and of the very size the original gives (anything else, which
        // would be a fault of this arithmetic, takes the full rescale below).
        if (!preview.isNull() && preview.size() == size) {
            m_PreviewShown = true;
            m_PreviewScaling = p_Scaling;
            m_PreviewWidth = p_Width;
            m_PreviewHeight = p_Height;
            showScaled(preview);
            return;
        }
    }
    m_PreviewShown = false;
    showScaled(scaledOriginal(p_Scaling, p_Width, p_Height));
}

// Null when no smaller copy covers p_Size: the original itself is then the one to scale.
QPixmap PixmapItem::dragPreview(const QSize &p_Size)
{
    const QSize original = cropRect().size();
    int rung = 0;
    for (;;) {
        const QSize next = dragCopySize(original, rung + 1);
        if (next.width() < p_Size.width() || next.height() < p_Size.height()
            || next == dragCopySize(original, rung))
            break;
        ++rung;
    }
    if (rung == 0)
        return QPixmap();
    // The copy was scaled smoothly and is at most a factor of the square root of two larger than
    // the picture asked for, so picking the nearest pixel (several times cheaper than any
    // filtering) drops no more than every third row or column of it. The view shrinks the sheet
    // further at every usual zoom, and the release replaces the picture anyway.
    return QPixmap::fromImage(
        dragCopy(rung).scaled(p_Size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

QSize PixmapItem::dragCopySize(const QSize &p_Original, int p_Rung)
{
    QSize size = p_Original;
    for (int i = 0; i < p_Rung / 2; ++i)
        size = QSize((size.width() + 1) / 2, (size.height() + 1) / 2);
    if (p_Rung % 2) {
        size = QSize(int(std::ceil(size.width() / M_SQRT2)),
                     int(std::ceil(size.height() / M_SQRT2)));
    }
    return size;
}

const QImage &PixmapItem::dragCopy(int p_Rung)
{
    if (m_DragCopies.size() <= p_Rung)
        m_DragCopies.resize(p_Rung + 1);
    if (m_DragCopies.at(p_Rung).isNull()) {
        QImage copy;
        if (p_Rung == 0) {
            copy = shownPart().toImage();
        } else {
            // Halvings from halvings, and each rung between two of them from the one above it:
            // the first step of a drag pays little more than one rescale of the original.
            const QImage &from = dragCopy(p_Rung % 2 ? p_Rung - 1 : p_Rung - 2);
            copy = from.scaled(dragCopySize(cropRect().size(), p_Rung), Qt::IgnoreAspectRatio,
                               Qt::SmoothTransformation);
        }
        m_DragCopies[p_Rung] = copy;
    }
    return m_DragCopies.at(p_Rung);
}

void PixmapItem::finishDragPreview()
{
    finishCropPreview();
    m_DragCopies.clear();
    if (!m_PreviewShown)
        return;
    m_PreviewShown = false;
    showScaled(scaledOriginal(m_PreviewScaling, m_PreviewWidth, m_PreviewHeight));
}

// The slots are Qt's own setters under a slot's name (a move changes no bounding rectangle);
// through a QGraphicsItem pointer nothing is skipped.
void PixmapItem::setX(double p_Value)
{
    QGraphicsItem::setX(p_Value);
}

void PixmapItem::setY(double p_Value)
{
    QGraphicsItem::setY(p_Value);
}

void PixmapItem::setScaleLocked(bool p_Value)
{
    if (changeScaleLocked(p_Value))
        emit itemModified(this);
}

void PixmapItem::placeSizers()
{
    m_Handles.place(QRectF(QPointF(0, 0), boundingRect().size()));
}

void PixmapItem::resizeBySizer(SizerItem *p_Sizer)
{
    const int id = m_Handles.idOf(p_Sizer);
    if (id < 0)
        return;
    const qreal sx = p_Sizer->pos().x();
    const qreal sy = p_Sizer->pos().y();
    const qreal dx = m_SizerPressPos.x() - sx;
    const qreal dy = m_SizerPressPos.y() - sy;
    const QSizeF current = boundingRect().size();
    // Only a step the mouse makes is shown from the drag's copies: a call made otherwise (a test,
    // a command) gets the full rescale at once, as there may be no release to complete it.
    m_DragStep = m_Handles.isDragging();

    if (m_Cropping) {
        if (!m_DragStartRect.isValid())
            startDrag(id);
        const bool dragged = m_DragStep;
        m_DragStep = false;
        cropBySizer(id, p_Sizer->pos() - m_DragHandleStart);
        // Without a release to come, the exact picture is shown at once.
        if (!dragged)
            finishCropPreview();
        return;
    }

    if (m_ScaleLocked) {
        // A step made without a press starts from where the handle rests on the outline.
        if (!m_DragStartRect.isValid())
            startDrag(id);
        resizeKeepingProportions(id, p_Sizer->pos() - m_DragHandleStart);
        m_DragStep = false;
        return;
    }

    // The handles on the top and left edges move the item, so they measure each step from the
    // previous one; the others measure from the item's own corner and need no reference.
    if (id != Right && id != Bottom && id != BottomRight) {
        m_SizerPressPos = QPointF(sx, sy);
        m_PressSize = current;
    }
    const qreal W = m_PressSize.width();
    const qreal H = m_PressSize.height();
    // Sizes are truncated toward zero, as the int conversion does.
    auto toInt = [](qreal p_Value) { return static_cast<int>(p_Value); };

    switch (id) {
    case TopLeft:
        scaleToSize(toInt(W + dx), toInt(H + dy));
        moveBy(-dx, -dy);
        break;
    case Top:
        scaleToSize(toInt(W), toInt(H + dy));
        moveBy(0, -dy);
        break;
    case TopRight:
        scaleToSize(toInt(W - dx), toInt(H + dy));
        moveBy(0, -dy);
        break;
    case Left:
        scaleToSize(toInt(W + dx), toInt(H));
        moveBy(-dx, 0);
        break;
    case Right:
        scaleToSize(toInt(sx), toInt(current.height()));
        break;
    case BottomLeft:
        scaleToSize(toInt(W + dx), toInt(H - dy));
        moveBy(-dx, 0);
        break;
    case Bottom:
        scaleToSize(toInt(current.width()), toInt(sy));
        break;
    case BottomRight:
        scaleToSize(toInt(sx), toInt(sy));
        break;
    }
    m_DragStep = false;
}

bool PixmapItem::draggedEdges(SizerItem *p_Sizer, const QPointF &p_Travel, QVector<qreal> *p_Xs,
                              QVector<qreal> *p_Ys) const
{
    p_Xs->clear();
    p_Ys->clear();
    const int id = m_Handles.idOf(p_Sizer);
    if (id < 0 || !m_DragStartRect.isValid())
        return false;
    const QRectF start = m_DragStartRect;
    const bool left = id == TopLeft || id == Left || id == BottomLeft;
    const bool right = id == TopRight || id == Right || id == BottomRight;
    const bool top = id == TopLeft || id == Top || id == TopRight;
    const bool bottom = id == BottomLeft || id == Bottom || id == BottomRight;
    bool alongX = left || right;
    bool alongY = top || bottom;
    if (m_ScaleLocked && alongX && alongY) {
        // The side resizeKeepingProportions follows.
        alongX = ResizeHandles::followsWidth(start, id,
                                             ResizeHandles::draggedSize(start, id, p_Travel));
        alongY = !alongX;
    }
    // The left and top edges follow the mouse. So do the others with kept proportions; without,
    // the handle's own position is the new size, two units short of the edge it sat on.
    const QPointF handle = m_DragHandleStart + p_Travel;
    if (alongX)
        p_Xs->append(left                ? start.left() + p_Travel.x()
                         : m_ScaleLocked ? start.right() + p_Travel.x()
                                         : start.left() + handle.x());
    if (alongY)
        p_Ys->append(top                 ? start.top() + p_Travel.y()
                         : m_ScaleLocked ? start.bottom() + p_Travel.y()
                                         : start.top() + handle.y());
    ResizeHandles::edgesToScene(this, p_Xs, p_Ys);
    return true;
}

void PixmapItem::startDrag(int p_Id)
{
    m_DragStartRect = QRectF(pos(), boundingRect().size());
    m_DragHandleStart = m_Handles.at(p_Id)->pos();
    m_CropAtPress = cropRect();
}

// The whole drag is measured from the press: the outline the picture had then, and the handle's
// travel since. The dragged side (or, for a corner, the one of the two sides that grows by the
// larger ratio) ends where the pointer took it, the other side follows in proportion, and the
// opposite side or corner stays where it was. A corner following the other ratio would fall
// short of the pointer; measuring from the previous step would add up each step's rounding.
void PixmapItem::resizeKeepingProportions(int p_Id, const QPointF &p_Travel)
{
    const QRectF start = m_DragStartRect;
    const QSizeF wanted = ResizeHandles::draggedSize(start, p_Id, p_Travel);
    // Pushed past the opposite side, the picture keeps one pixel rather than vanishing.
    const int smallest = 2;
    if (ResizeHandles::followsWidth(start, p_Id, wanted))
        scaleToWidth(qMax(smallest, qRound(wanted.width())));
    else
        scaleToHeight(qMax(smallest, qRound(wanted.height())));
    setPos(ResizeHandles::anchoredPos(start, p_Id, boundingRect().size()));
}

void PixmapItem::sizerClicked(SizerItem *p_Sizer)
{
    m_SizerPressPos = p_Sizer->pos();
    m_PressSize = boundingRect().size();
    const int id = m_Handles.idOf(p_Sizer);
    if (id >= 0)
        startDrag(id);
    setFlag(ItemIsMovable, false);
}

void PixmapItem::sizerReleased(SizerItem *p_Sizer)
{
    Q_UNUSED(p_Sizer)
    m_SizerPressPos = QPointF(0, 0);
    m_DragStartRect = QRectF();
    setFlag(ItemIsMovable, !m_Cropping);
    finishDragPreview();
    // A press on a handle outside the picture takes the focus from it; Enter and Escape must still
    // reach it.
    if (m_Cropping)
        setFocus(Qt::OtherFocusReason);
}

void PixmapItem::setVisibleSizers(bool p_Visible)
{
    m_Handles.setVisible(p_Visible);
}

void PixmapItem::setVisibleSizers()
{
    setVisibleSizers(true);
}

void PixmapItem::setItemVisible(bool p_Value)
{
    if (changeItemVisible(p_Value))
        emit itemModified(this);
}

void PixmapItem::setFileName(QString p_Value)
{
    if (m_FileName == p_Value)
        return;
    m_FileName = p_Value;
    emit itemModified(this);
}

void PixmapItem::show()
{
    QGraphicsItem::show();
}

void PixmapItem::setItemName(QString p_Value)
{
    if (changeItemName(p_Value))
        emit itemModified(this);
}

void PixmapItem::setOriginalPixmap(QPixmap p_Value)
{
    // A drag step's picture stands for a rescale of the original it was made from, and a crop is
    // a part of that original.
    finishDragPreview();
    finishCropping();
    cancelPngEncoding();
    m_OriginalPixmap = p_Value;
    m_Crop = QRect();
    m_ShownPart = QPixmap();
    m_ShownPartOf = QRect();
    m_SourcePng.clear();
    emit itemModified(this);
}

void PixmapItem::mousePressEvent(QGraphicsSceneMouseEvent *p_Event)
{
    QGraphicsItem::mousePressEvent(p_Event);
    m_Pressed = true;
    m_Panning = m_Cropping && p_Event->button() == Qt::LeftButton;
    if (m_Panning)
        m_CropAtPress = cropRect();
}

void PixmapItem::mouseMoveEvent(QGraphicsSceneMouseEvent *p_Event)
{
    if (m_Panning && m_Cropping && (p_Event->buttons() & Qt::LeftButton)) {
        panCrop(p_Event->scenePos() - p_Event->buttonDownScenePos(Qt::LeftButton));
        return;
    }
    QGraphicsItem::mouseMoveEvent(p_Event);
}

void PixmapItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *p_Event)
{
    QGraphicsItem::mouseReleaseEvent(p_Event);
    m_Pressed = false;
    m_Panning = false;
    finishCropPreview();
}

// A double click crops the picture, and a second one ends cropping; the click goes on as a press,
// so that a drag may follow it at once.
void PixmapItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *p_Event)
{
    if (m_Cropping)
        finishCropping();
    else if (p_Event->button() == Qt::LeftButton)
        startCropping();
    QGraphicsItem::mouseDoubleClickEvent(p_Event);
}

void PixmapItem::keyPressEvent(QKeyEvent *p_Event)
{
    if (m_Cropping
        && (p_Event->key() == Qt::Key_Return || p_Event->key() == Qt::Key_Enter
            || p_Event->key() == Qt::Key_Escape)) {
        finishCropping();
        p_Event->accept();
        return;
    }
    QGraphicsItem::keyPressEvent(p_Event);
}

QVariant PixmapItem::itemChange(GraphicsItemChange p_Change, const QVariant &p_Value)
{
    switch (p_Change) {
    case ItemVisibleChange:
        return filteredVisibility(p_Value);
    case ItemSelectedHasChanged: {
        if (p_Value == QVariant(true))
            emit itemSeleced(this);
        else
            emit itemDeseleced(this);
        const bool selected = p_Value.toBool();
        m_Handles.setActive(selected);
        // Cropping is done on the picture selected; leaving it ends crop mode.
        if (!selected)
            finishCropping();
        break;
    }
    case ItemVisibleHasChanged:
        if (!p_Value.toBool())
            finishCropping();
        break;
    case ItemScenePositionHasChanged:
        emit itemMoved(this);
        break;
    case ItemPositionHasChanged:
    case ItemOpacityHasChanged:
        emit itemModified(this);
        break;
    default:
        break;
    }
    return p_Value;
}

// ---- Cropping ----

QRect PixmapItem::cropRect() const
{
    return m_Crop.isNull() ? m_OriginalPixmap.rect() : m_Crop;
}

QPixmap PixmapItem::shownPart() const
{
    if (m_Crop.isNull())
        return m_OriginalPixmap;
    if (m_ShownPartOf != m_Crop) {
        m_ShownPart = m_OriginalPixmap.copy(m_Crop);
        m_ShownPartOf = m_Crop;
    }
    return m_ShownPart;
}

QRect PixmapItem::boundedCrop(const QRect &p_Crop) const
{
    const QRect whole = m_OriginalPixmap.rect();
    const QRect crop = p_Crop.intersected(whole);
    return crop.isEmpty() || crop == whole ? QRect() : crop;
}

void PixmapItem::setCrop(const QRect &p_Crop)
{
    const QRect crop = boundedCrop(p_Crop);
    if (crop == m_Crop)
        return;
    // A resize step's picture and copies are of the part shown until now.
    finishDragPreview();
    m_DragCopies.clear();
    m_Crop = crop;
    updateGhost();
    emit itemModified(this);
}

void PixmapItem::cropInPlace(const QRect &p_Crop)
{
    const QRect before = cropRect();
    const QRect after = boundedCrop(p_Crop.isNull() ? m_OriginalPixmap.rect() : p_Crop);
    const QRect shown = after.isNull() ? m_OriginalPixmap.rect() : after;
    if (shown == before || pixmap().isNull() || before.isEmpty()) {
        setCrop(after);
        return;
    }
    finishCropPreview();
    const QPointF scale = m_Cropping ? m_CropScale
                                     : QPointF(qreal(pixmap().width()) / before.width(),
                                               qreal(pixmap().height()) / before.height());
    const QPointF at = pos()
        + QPointF((shown.x() - before.x()) * scale.x(), (shown.y() - before.y()) * scale.y());
    setCrop(after);
    const int width = qMax(1, qRound(shown.width() * scale.x()));
    const int height = qMax(1, qRound(shown.height() * scale.y()));
    // A locked picture keeps its proportions through its width, as the project reader restores it.
    if (m_ScaleLocked)
        scaleFromOriginal(ToWidth, width, 0);
    else
        scaleFromOriginal(ToSize, width, height);
    setPos(at);
}

bool PixmapItem::startCropping()
{
    if (m_Cropping)
        return true;
    const QRect crop = cropRect();
    if (pixmap().isNull() || crop.isEmpty())
        return false;
    finishDragPreview();
    m_CropScale
        = QPointF(qreal(pixmap().width()) / crop.width(), qreal(pixmap().height()) / crop.height());
    m_Cropping = true;
    // The frame stays where it is: a drag inside it moves the picture under it.
    setFlag(ItemIsMovable, false);
    setFlag(ItemIsFocusable, true);
    setCursor(QCursor(Qt::OpenHandCursor));
    if (!isSelected())
        setSelected(true);
    setFocus(Qt::OtherFocusReason);
    m_Ghost = new CropGhostItem(this);
    updateGhost();
    emit croppingChanged(true);
    return true;
}

void PixmapItem::finishCropping()
{
    if (!m_Cropping)
        return;
    finishCropPreview();
    m_Cropping = false;
    m_Panning = false;
    delete m_Ghost;
    m_Ghost = nullptr;
    m_CropCopies.clear();
    clearFocus();
    setFlag(ItemIsFocusable, false);
    unsetCursor();
    setFlag(ItemIsMovable, !m_DragStartRect.isValid());
    emit croppingChanged(false);
}

// The rung of m_CropCopies that a crop step cuts from: the smallest halving that still has at
// least one pixel for each displayed unit, across and down.
int PixmapItem::cropRung() const
{
    QSize size = m_OriginalPixmap.size();
    int rung = 0;
    for (;;) {
        const QSize next((size.width() + 1) / 2, (size.height() + 1) / 2);
        if (next == size || next.width() < m_CropScale.x() * m_OriginalPixmap.width()
            || next.height() < m_CropScale.y() * m_OriginalPixmap.height())
            return rung;
        size = next;
        ++rung;
    }
}

const QImage &PixmapItem::cropCopy(int p_Rung)
{
    if (m_CropCopies.size() <= p_Rung)
        m_CropCopies.resize(p_Rung + 1);
    if (m_CropCopies.at(p_Rung).isNull()) {
        if (p_Rung == 0) {
            m_CropCopies[0] = m_OriginalPixmap.toImage();
        } else {
            const QImage &from = cropCopy(p_Rung - 1);
            m_CropCopies[p_Rung] = from.scaled((from.width() + 1) / 2, (from.height() + 1) / 2,
                                               Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
    }
    return m_CropCopies.at(p_Rung);
}

void PixmapItem::updateGhost()
{
    if (!m_Ghost)
        return;
    const QRect crop = cropRect();
    const QSizeF whole(m_OriginalPixmap.width() * m_CropScale.x(),
                       m_OriginalPixmap.height() * m_CropScale.y());
    const QPointF at(-crop.x() * m_CropScale.x(), -crop.y() * m_CropScale.y());
    m_Ghost->show(cropCopy(cropRung()), QRectF(at, whole));
}

// The edges the dragged handle takes along move by the handle's travel since the press, in whole
// pixels of the original, within the original and never closer than two displayed units to the
// opposite edge; the picture keeps its scale and its place, so the frame follows the edges.
void PixmapItem::cropBySizer(int p_Id, const QPointF &p_Travel)
{
    const bool left = p_Id == TopLeft || p_Id == Left || p_Id == BottomLeft;
    const bool right = p_Id == TopRight || p_Id == Right || p_Id == BottomRight;
    const bool top = p_Id == TopLeft || p_Id == Top || p_Id == TopRight;
    const bool bottom = p_Id == BottomLeft || p_Id == Bottom || p_Id == BottomRight;
    const QRect start = m_CropAtPress;
    const QSize whole = m_OriginalPixmap.size();
    const int narrowest = qMax(1, qCeil(2 / m_CropScale.x()));
    const int lowest = qMax(1, qCeil(2 / m_CropScale.y()));
    const int dx = qRound(p_Travel.x() / m_CropScale.x());
    const int dy = qRound(p_Travel.y() / m_CropScale.y());
    int x1 = start.left();
    int y1 = start.top();
    int x2 = start.left() + start.width();
    int y2 = start.top() + start.height();
    if (left)
        x1 = qMax(0, qMin(x1 + dx, x2 - narrowest));
    if (right)
        x2 = qMin(whole.width(), qMax(x2 + dx, x1 + narrowest));
    if (top)
        y1 = qMax(0, qMin(y1 + dy, y2 - lowest));
    if (bottom)
        y2 = qMin(whole.height(), qMax(y2 + dy, y1 + lowest));
    const QRect crop(x1, y1, x2 - x1, y2 - y1);
    const QPointF framePos = m_DragStartRect.topLeft()
        + QPointF((x1 - start.left()) * m_CropScale.x(), (y1 - start.top()) * m_CropScale.y());
    showCropStep(crop, framePos);
}

// The picture moves under the frame with the pointer, as far as the original reaches.
void PixmapItem::panCrop(const QPointF &p_Travel)
{
    const QRect start = m_CropAtPress;
    const QSize whole = m_OriginalPixmap.size();
    const int x = qBound(0, start.x() - qRound(p_Travel.x() / m_CropScale.x()),
                         whole.width() - start.width());
    const int y = qBound(0, start.y() - qRound(p_Travel.y() / m_CropScale.y()),
                         whole.height() - start.height());
    showCropStep(QRect(QPoint(x, y), start.size()), pos());
}

// One step of a crop drag: the part is cut from a halving of the original and brought to the
// frame's size by picking pixels, which costs about what the frame's own pixels cost; the release
// shows the smooth rescale of the original's part (finishCropPreview). Guarded by bench_drag.
void PixmapItem::showCropStep(const QRect &p_Crop, const QPointF &p_FramePos)
{
    const QRect before = cropRect();
    const QRect crop = p_Crop.intersected(m_OriginalPixmap.rect());
    if (crop.isEmpty())
        return;
    const QSize frame(qMax(1, qRound(crop.width() * m_CropScale.x())),
                      qMax(1, qRound(crop.height() * m_CropScale.y())));
    if (crop == before && frame == pixmap().size() && p_FramePos == pos())
        return;
    const QImage &copy = cropCopy(cropRung());
    const qreal rx = qreal(copy.width()) / m_OriginalPixmap.width();
    const qreal ry = qreal(copy.height()) / m_OriginalPixmap.height();
    const QRect from = QRect(QPoint(qFloor(crop.x() * rx), qFloor(crop.y() * ry)),
                             QPoint(qCeil((crop.x() + crop.width()) * rx) - 1,
                                    qCeil((crop.y() + crop.height()) * ry) - 1))
                           .intersected(copy.rect());
    // The part is read where it lies in the copy, without copying it out first: picking pixels
    // reads only those it keeps.
    const QImage part = copy.depth() % 8 == 0
        ? QImage(copy.constBits() + from.y() * copy.bytesPerLine() + from.x() * (copy.depth() / 8),
                 from.width(), from.height(), copy.bytesPerLine(), copy.format())
        : copy.copy(from);
    m_Crop = boundedCrop(crop);
    m_DragCopies.clear();
    m_CropPreviewShown = true;
    showScaled(
        QPixmap::fromImage(part.scaled(frame, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    setPos(p_FramePos);
    updateGhost();
    if (crop != before)
        emit itemModified(this);
}

void PixmapItem::finishCropPreview()
{
    if (!m_CropPreviewShown)
        return;
    m_CropPreviewShown = false;
    const QSize frame = pixmap().size();
    // Rescaled as the project reader will rescale it: a locked picture by its width.
    if (m_ScaleLocked)
        scaleFromOriginal(ToWidth, frame.width(), 0);
    else
        scaleFromOriginal(ToSize, frame.width(), frame.height());
}
