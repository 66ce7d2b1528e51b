#include "foldedpreview.h"

#include "brochureitem.h"
#include "brochurescene.h"
#include "brochuretextitem.h"
#include "documentitem.h"
#include "foldgeometry.h"
#include "pixmapitem.h"
#include "shapeitem.h"

#include <QGraphicsItem>
#include <QGridLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionGraphicsItem>
#include <QUndoStack>
#include <QtMath>

#include <cmath>

namespace {

// How far the edge of a panel turned away from the eye shrinks, as a share of the panel's height
// across: enough to read as a turn, little enough to read the panel.
const qreal s_Turn = 0.07;
// How dark the paper gets right at a fold (alpha of black) and over what share of the panel the
// shade fades out.
const qreal s_FoldShade = 0.22;
const qreal s_ShadeReach = 0.3;
// How much of its width a gate half open shows.
const qreal s_HalfOpen = 0.6;
const int s_Margin = 18;
const QColor s_Background(0xe4, 0xe7, 0xeb);
// The time the document must be still before the views are drawn anew.
const int s_RefreshDelayMs = 250;

// The items a face prints: each one's own visibility choice, whichever face is shown.
bool printsItem(QGraphicsItem *p_Item, bool p_OnShownFace)
{
    if (const DocumentItem *item = DocumentItem::of(p_Item))
        return item->isItemVisible();
    return p_OnShownFace ? p_Item->isVisible() : true;
}

// One panel of a view before it is placed: its picture, where it starts and ends along the view
// (in pixels, from the view's first panel edge), how far each end is turned away, and how dark
// each end is shaded.
struct Layer
{
    SideType m_Side;
    int m_Panel;
    qreal m_From;
    qreal m_To;
    qreal m_TurnStart;
    qreal m_TurnEnd;
    qreal m_ShadeStart;
    qreal m_ShadeEnd;
};

QPolygonF quadOf(const Layer &p_Layer, qreal p_Across, bool p_Portrait)
{
    const qreal i0 = p_Layer.m_TurnStart * p_Across / 2;
    const qreal i1 = p_Layer.m_TurnEnd * p_Across / 2;
    const qreal a0 = p_Layer.m_From + s_Margin;
    const qreal a1 = p_Layer.m_To + s_Margin;
    const qreal c = p_Across + s_Margin;
    if (p_Portrait)
        return QPolygonF({ QPointF(s_Margin + i0, a0), QPointF(c - i0, a0), QPointF(c - i1, a1),
                           QPointF(s_Margin + i1, a1) });
    return QPolygonF({ QPointF(a0, s_Margin + i0), QPointF(a1, s_Margin + i1), QPointF(a1, c - i1),
                       QPointF(a0, c - i0) });
}

// The inside face opened out flat: both outer panels rise a little from the middle one, as a
// brochure opened out does.
QVector<Layer> openedOut(qreal p_First, qreal p_Second, qreal p_Third)
{
    const qreal a = p_First;
    const qreal b = p_Second;
    return { { Inside, 0, 0, a, s_Turn / 2, 0, 0, s_FoldShade },
             { Inside, 1, a, a + b, 0, 0, s_FoldShade, s_FoldShade },
             { Inside, 2, a + b, a + b + p_Third, 0, s_Turn / 2, s_FoldShade, 0 } };
}

QVector<Layer> rollLayers(FoldedPreview::View p_View, const std::array<QImage, 3> &p_Outside,
                          const std::array<QImage, 3> &p_Inside, bool p_Portrait)
{
    const auto along = [p_Portrait](const QImage &p_Image) {
        return qreal(p_Portrait ? p_Image.height() : p_Image.width());
    };
    QVector<Layer> layers;
    switch (p_View) {
    case FoldedPreview::ClosedFront: {
        // The cover's fold with the back lies at its start; its free edge turns away.
        const qreal length = along(p_Outside[2]);
        layers.append({ Outside, 2, 0, length, 0, s_Turn, s_FoldShade, 0 });
        break;
    }
    case FoldedPreview::ClosedBack: {
        // Seen from behind the brochure turns the other way; both its edges are folds.
        const qreal length = along(p_Outside[1]);
        layers.append({ Outside, 1, 0, length, s_Turn, 0, s_FoldShade / 2, s_FoldShade / 2 });
        break;
    }
    case FoldedPreview::FirstOpening: {
        // The cover swung open: its back (the inside panel behind it) stands a little up from
        // the table, and the flap still lies folded over the middle, its outside up.
        const qreal first = along(p_Inside[0]);
        const qreal second = along(p_Outside[0]);
        layers.append({ Inside, 0, 0, first, s_Turn, 0, 0, s_FoldShade });
        layers.append({ Outside, 0, first, first + second, 0, 0, s_FoldShade, 0 });
        break;
    }
    case FoldedPreview::FullyOpen:
        layers = openedOut(along(p_Inside[0]), along(p_Inside[1]), along(p_Inside[2]));
        break;
    }
    return layers;
}

// A Z fold stacks like a Z: the cover on top, the back (the inside face's last panel) below;
// opening the cover shows its inside beside the middle panel.
QVector<Layer> zLayers(FoldedPreview::View p_View, qreal p_Inside0, qreal p_Inside1,
                       qreal p_Inside2, qreal p_Cover)
{
    QVector<Layer> layers;
    switch (p_View) {
    case FoldedPreview::ClosedFront:
        layers.append({ Outside, 2, 0, p_Cover, 0, s_Turn, s_FoldShade, 0 });
        break;
    case FoldedPreview::ClosedBack:
        // Seen from behind, its fold with the middle panel at the start.
        layers.append({ Inside, 2, 0, p_Inside2, 0, s_Turn, s_FoldShade, 0 });
        break;
    case FoldedPreview::FirstOpening:
        layers.append({ Inside, 0, 0, p_Inside0, s_Turn, 0, 0, s_FoldShade });
        layers.append(
            { Inside, 1, p_Inside0, p_Inside0 + p_Inside1, 0, 0, s_FoldShade, s_FoldShade });
        break;
    case FoldedPreview::FullyOpen:
        layers = openedOut(p_Inside0, p_Inside1, p_Inside2);
        break;
    }
    return layers;
}

// A gate fold closed shows both gates side by side over the centre, the outside's last panel on
// the left; the gates open like doors.
QVector<Layer> gateLayers(FoldedPreview::View p_View, qreal p_Outside0, qreal p_Outside1,
                          qreal p_Outside2, qreal p_Inside0, qreal p_Inside1, qreal p_Inside2)
{
    QVector<Layer> layers;
    switch (p_View) {
    case FoldedPreview::ClosedFront: {
        // The gates meet where the centre's middle is; what they leave between them shows.
        const qreal centre = qMax(p_Outside1, p_Outside0 + p_Outside2);
        layers.append({ Outside, 2, 0, p_Outside2, 0, s_Turn / 2, s_FoldShade, 0 });
        layers.append({ Outside, 0, centre - p_Outside0, centre, s_Turn / 2, 0, 0, s_FoldShade });
        break;
    }
    case FoldedPreview::ClosedBack:
        layers.append(
            { Outside, 1, 0, p_Outside1, s_Turn, s_Turn, s_FoldShade / 2, s_FoldShade / 2 });
        break;
    case FoldedPreview::FirstOpening: {
        // Half open, each gate stands up from the centre and shows foreshortened.
        const qreal left = p_Inside0 * s_HalfOpen;
        const qreal right = p_Inside2 * s_HalfOpen;
        layers.append({ Inside, 0, 0, left, s_Turn * 3, 0, 0, s_FoldShade });
        layers.append({ Inside, 1, left, left + p_Inside1, 0, 0, s_FoldShade, s_FoldShade });
        layers.append({ Inside, 2, left + p_Inside1, left + p_Inside1 + right, 0, s_Turn * 3,
                        s_FoldShade, 0 });
        break;
    }
    case FoldedPreview::FullyOpen:
        layers = openedOut(p_Inside0, p_Inside1, p_Inside2);
        break;
    }
    return layers;
}

void drawPiece(QPainter &p_Painter, const QImage &p_Panel, const QPolygonF &p_Quad,
               const Layer &p_Layer, bool p_Portrait)
{
    const QRectF source(p_Panel.rect());
    const QPolygonF corners(
        { source.topLeft(), source.topRight(), source.bottomRight(), source.bottomLeft() });
    QTransform toQuad;
    if (!QTransform::quadToQuad(corners, p_Quad, toQuad))
        return;
    p_Painter.save();
    p_Painter.setTransform(toQuad);
    p_Painter.drawImage(QPointF(0, 0), p_Panel);
    // Paper bent at a fold turns away from the light there.
    const QPointF end = p_Portrait ? source.bottomLeft() : source.topRight();
    QLinearGradient shade(QPointF(0, 0), end);
    shade.setColorAt(0, QColor(0, 0, 0, qRound(255 * p_Layer.m_ShadeStart)));
    shade.setColorAt(s_ShadeReach, Qt::transparent);
    shade.setColorAt(1 - s_ShadeReach, Qt::transparent);
    shade.setColorAt(1, QColor(0, 0, 0, qRound(255 * p_Layer.m_ShadeEnd)));
    p_Painter.fillRect(source, shade);
    p_Painter.restore();
}

}

FoldedPreview::FoldedPreview(BrochureScene *p_Scene, QWidget *p_Parent)
    : QWidget(p_Parent, Qt::Window)
    , m_Scene(p_Scene)
{
    setObjectName(QStringLiteral("folded_preview"));
    setWindowTitle(tr("Folded preview"));
    setAccessibleName(tr("Folded preview"));
    setAccessibleDescription(tr("The brochure as it will be held: closed, with the cover "
                                "opened, and opened out"));
    auto *grid = new QGridLayout(this);
    const QString captions[ViewCount]
        = { tr("Closed, front"), tr("Closed, back"), tr("Cover opened"), tr("Opened out") };
    const QString descriptions[ViewCount]
        = { tr("The cover, as the folded brochure is first seen"),
            tr("The back of the folded brochure"),
            tr("The cover opened: the inside of the cover beside the flap that folds in"),
            tr("The whole inside face, opened out") };
    const char *names[ViewCount]
        = { "closed_front_view", "closed_back_view", "first_opening_view", "fully_open_view" };
    for (int i = 0; i < ViewCount; ++i) {
        auto *caption = new QLabel(captions[i], this);
        auto *picture = new QLabel(this);
        picture->setObjectName(QLatin1String(names[i]));
        picture->setAlignment(Qt::AlignCenter);
        picture->setToolTip(descriptions[i]);
        picture->setAccessibleName(captions[i]);
        picture->setAccessibleDescription(descriptions[i]);
        caption->setBuddy(picture);
        grid->addWidget(caption, (i / 2) * 2, i % 2, Qt::AlignHCenter);
        grid->addWidget(picture, (i / 2) * 2 + 1, i % 2);
        m_Labels[i] = picture;
        m_Captions[i] = caption;
    }

    m_Timer.setSingleShot(true);
    m_Timer.setInterval(s_RefreshDelayMs);
    // A closed preview draws nothing; showing it again draws the document as it then is.
    connect(&m_Timer, &QTimer::timeout, this, [this] {
        if (isVisible())
            refresh();
    });
    const auto schedule = [this] { scheduleRefresh(); };
    // Every edit is a step of the history (merged steps included); loading, undoing and the
    // paper bring the rest.
    connect(m_Scene->undoStack(), &QUndoStack::indexChanged, this, schedule);
    connect(m_Scene, &BrochureScene::modifiedChanged, this, schedule);
    connect(m_Scene, &BrochureScene::documentRestored, this, schedule);
    connect(m_Scene, &BrochureScene::sceneLoaded, this, schedule);
    connect(m_Scene, &BrochureScene::paperSelected, this, schedule);
    connect(m_Scene, &BrochureScene::itemRemoved, this, schedule);
    connect(m_Scene, &BrochureScene::itemsRestacked, this, schedule);
    refresh();
}

std::array<QImage, 3> FoldedPreview::facePanels(BrochureScene &p_Scene, SideType p_Side,
                                                qreal p_Scale)
{
    std::array<QImage, 3> images;
    const SideType shown = p_Scene.isInside() ? Inside : Outside;
    const Qt::Orientation orientation = p_Scene.orientation(p_Side);
    // The sheet item is the face shown; the other face has the same paper, turned when its
    // orientation differs.
    QRectF sheet = p_Scene.sheet()->rect();
    if (orientation != p_Scene.orientation(shown))
        sheet = QRectF(sheet.topLeft(), sheet.size().transposed());
    if (sheet.isEmpty() || !(p_Scale > 0))
        return images;
    const std::array<QRectF, 3> panels = p_Scene.foldGeometry().panels(sheet, orientation, p_Side);
    QColor paper = p_Scene.sceneColor(p_Side);
    // A transparent sheet prints on white paper.
    if (paper.alpha() == 0)
        paper = Qt::white;
    for (int i = 0; i < 3; ++i) {
        const QRectF panel = panels.at(i);
        const QSize size(qMax(1, qRound(panel.width() * p_Scale)),
                         qMax(1, qRound(panel.height() * p_Scale)));
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(paper);
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                               | QPainter::SmoothPixmapTransform);
        painter.scale(size.width() / panel.width(), size.height() / panel.height());
        painter.translate(-panel.topLeft());
        painter.setClipRect(panel);
        // Each item paints itself as the export draws it, without selection marks or text cursor;
        // the document is neither switched to the face nor deselected, so the user's work goes on
        // undisturbed while the preview follows it.
        paintFace(p_Scene, p_Side, painter, panel);
        painter.end();
        images[i] = image;
    }
    return images;
}

void FoldedPreview::paintFace(BrochureScene &p_Scene, SideType p_Side, QPainter &p_Painter,
                              const QRectF &p_Clip)
{
    const SideType shown = p_Scene.isInside() ? Inside : Outside;
    const QList<QGraphicsItem *> &items
        = p_Side == Inside ? p_Scene.m_InsideItems : p_Scene.m_OutsideItems;
    for (QGraphicsItem *item : items) {
        if (!printsItem(item, p_Side == shown))
            continue;
        const QRectF bounds = item->sceneBoundingRect();
        if (!bounds.intersects(p_Clip))
            continue;
        p_Painter.save();
        p_Painter.setTransform(item->sceneTransform(), true);
        p_Painter.setOpacity(p_Painter.opacity() * item->opacity());
        QStyleOptionGraphicsItem option;
        option.state = QStyle::State_None;
        option.rect = item->boundingRect().toAlignedRect();
        option.exposedRect = item->boundingRect();
        item->paint(&p_Painter, &option, nullptr);
        p_Painter.restore();
    }
}

void FoldedPreview::setPanelSize(int p_Pixels)
{
    m_PanelSize = qMax(40, p_Pixels);
    refresh();
}

void FoldedPreview::scheduleRefresh()
{
    m_Timer.start();
}

void FoldedPreview::showEvent(QShowEvent *p_Event)
{
    QWidget::showEvent(p_Event);
    refresh();
}

void FoldedPreview::refresh()
{
    m_Timer.stop();
    const Qt::Orientation orientation = m_Scene->orientation(Outside);
    const bool portrait = orientation == Qt::Vertical;
    // The panels across the fold keep m_PanelSize pixels: the height of a landscape brochure, the
    // width of a portrait one.
    QRectF sheet = m_Scene->sheet()->rect();
    if (m_Scene->orientation(m_Scene->isInside() ? Inside : Outside) != orientation)
        sheet = QRectF(sheet.topLeft(), sheet.size().transposed());
    const qreal across = portrait ? sheet.width() : sheet.height();
    const qreal scale = across > 0 ? m_PanelSize / across : 0;
    const std::array<QImage, 3> outside = facePanels(*m_Scene, Outside, scale);
    const std::array<QImage, 3> inside = facePanels(*m_Scene, Inside, scale);
    // The third view is the first opening: the cover of a roll or Z fold, both gates of a gate
    // fold.
    const bool gate = m_Scene->foldGeometry().kind() == FoldGeometry::GateFold;
    const QString opening = gate ? tr("Gates opening") : tr("Cover opened");
    m_Captions[FirstOpening]->setText(opening);
    m_Labels[FirstOpening]->setAccessibleName(opening);
    m_Labels[FirstOpening]->setToolTip(
        gate ? tr("The two gates half open over the centre spread")
            : m_Scene->foldGeometry().kind() == FoldGeometry::ZFold
            ? tr("The cover opened: the inside of the cover beside the middle panel")
            : tr("The cover opened: the inside of the cover beside the flap that folds in"));
    m_Labels[FirstOpening]->setAccessibleDescription(m_Labels[FirstOpening]->toolTip());
    for (int view = 0; view < ViewCount; ++view) {
        compose(static_cast<View>(view), outside, inside, portrait);
        m_Labels[view]->setPixmap(QPixmap::fromImage(m_Views[view]));
    }
}

void FoldedPreview::compose(View p_View, const std::array<QImage, 3> &p_Outside,
                            const std::array<QImage, 3> &p_Inside, bool p_Portrait)
{
    m_Pieces[p_View].clear();
    if (p_Outside[0].isNull() || p_Inside[0].isNull()) {
        m_Views[p_View] = QImage();
        return;
    }
    const auto along = [p_Portrait](const QImage &p_Image) {
        return qreal(p_Portrait ? p_Image.height() : p_Image.width());
    };
    const auto image = [&](SideType p_Side, int p_Panel) -> const QImage & {
        return p_Side == Inside ? p_Inside[p_Panel] : p_Outside[p_Panel];
    };
    // Panels are given start (towards the sheet's left or top edge) to end.
    QVector<Layer> layers;
    switch (m_Scene->foldGeometry().kind()) {
    case FoldGeometry::ZFold:
        layers = zLayers(p_View, along(p_Inside[0]), along(p_Inside[1]), along(p_Inside[2]),
                         along(p_Outside[2]));
        break;
    case FoldGeometry::GateFold:
        layers = gateLayers(p_View, along(p_Outside[0]), along(p_Outside[1]), along(p_Outside[2]),
                            along(p_Inside[0]), along(p_Inside[1]), along(p_Inside[2]));
        break;
    case FoldGeometry::EqualThirds:
    case FoldGeometry::RollFold:
        layers = rollLayers(p_View, p_Outside, p_Inside, p_Portrait);
        break;
    }
    const qreal across = m_PanelSize;
    const qreal length = layers.last().m_To;
    const QSize size = p_Portrait
        ? QSize(qCeil(across) + 2 * s_Margin, qCeil(length) + 2 * s_Margin)
        : QSize(qCeil(length) + 2 * s_Margin, qCeil(across) + 2 * s_Margin);
    QImage result(size, QImage::Format_ARGB32_Premultiplied);
    result.fill(s_Background);
    QPainter painter(&result);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QVector<QPolygonF> quads;
    for (const Layer &layer : qAsConst(layers))
        quads.append(quadOf(layer, across, p_Portrait));
    // A soft shadow on the table under the paper.
    painter.setPen(Qt::NoPen);
    for (int spread = 6; spread >= 2; spread -= 2) {
        painter.setBrush(QColor(0, 0, 0, 18));
        for (const QPolygonF &quad : qAsConst(quads))
            painter.drawPolygon(quad.translated(spread, spread));
    }
    for (int i = 0; i < layers.size(); ++i) {
        const Layer &layer = layers.at(i);
        drawPiece(painter, image(layer.m_Side, layer.m_Panel), quads.at(i), layer, p_Portrait);
        m_Pieces[p_View].append({ layer.m_Side, layer.m_Panel, quads.at(i) });
    }
    painter.end();
    m_Views[p_View] = result;
}
