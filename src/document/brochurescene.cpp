/*
 * Holds both faces of a brochure in one scene: the sheet item at the bottom and two lists of
 * items, inside and outside, of which only the shown face's items are visible. Orientation, colour
 * and guides are kept per face and picked by m_Side, while the paper, bleed, folds and safe margin
 * are shared. Most edits run inside a SceneChange scope and then call setModyfied(); undo, redo
 * and the saved state go through m_History, which exists from the end of the constructor until the
 * destructor resets it first. Export and print set m_Exporting and swap brushes and pens around
 * render(), so only the sheet and its items reach the output.
 */
#include "brochurescene.h"
#include "brochureitem.h"
#include "brochuretextitem.h"
#include "documentitem.h"
#include "paper.h"
#include "pixmapitem.h"
#include "scenechange.h"
#include "scenehistory.h"
#include "shapeitem.h"

#include <QBrush>
#include <QByteArray>
#include <QFont>
#include <QGraphicsSceneMouseEvent>
#include <QLineF>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

BrochureScene::BrochureScene(QObject *p_Parent)
    : QGraphicsScene(p_Parent)
    , m_Modified(false)
    , m_Sheet(nullptr)
    , m_Side(Inside)
    , m_InsideOrientation(Qt::Horizontal)
    , m_OutsideOrientation(Qt::Horizontal)
    , m_CurrentPaper(-1)
    , m_Exporting(false)
{
    // Document items get z-values from 1 up in placeOnShownFace, so the sheet, left at the default
    // z of 0, stays under all of them.
    m_Sheet = new BrochureItem;
    setBackgroundBrush(QBrush(Qt::lightGray, Qt::SolidPattern));
    m_InsideColor = m_OutsideColor = QColor(Qt::white);
    m_Sheet->setBrush(QBrush(Qt::white, Qt::SolidPattern));
    m_Sheet->setPen(QPen(QColor(Qt::gray)));
    addItem(m_Sheet);
    m_Sheet->setVisible(true);
    // SceneHistory takes the scene by reference; nearly every editing method below calls into it.
    m_History = std::make_unique<SceneHistory>(*this);
}

// QGraphicsScene's destructor deletes the items after this class is gone; an item deselected or
// moved on the way out must not call back into a half-destroyed scene or its window.
BrochureScene::~BrochureScene()
{
    // Items the history kept off the sheet go with it, before the scene deletes its own.
    m_History.reset();
    blockSignals(true);
    for (QGraphicsItem *item : qAsConst(m_DocumentItems))
        if (auto *object = dynamic_cast<QObject *>(item))
            object->disconnect(this);
}

QList<BrochureTextItem *> BrochureScene::textItems() const
{
    return itemsOf<BrochureTextItem>();
}

QList<PixmapItem *> BrochureScene::imageItems() const
{
    return itemsOf<PixmapItem>();
}

QList<ShapeItem *> BrochureScene::shapeItems() const
{
    return itemsOf<ShapeItem>();
}

QString BrochureScene::fileName()
{
    return m_FileName;
}

Qt::Orientation BrochureScene::orientation(SideType p_Side) const
{
    return p_Side == Inside ? m_InsideOrientation : m_OutsideOrientation;
}

QColor BrochureScene::sceneColor(SideType p_Side) const
{
    return p_Side == Inside ? m_InsideColor : m_OutsideColor;
}

// Papers are only appended, so a paper's place in m_Papers is the id that getPaper and
// selectPaperSize take.
Paper *BrochureScene::addPaper(QString p_Name, QSizeF p_Size)
{
    Paper *paper = new Paper(p_Name, this, p_Size);
    m_Papers.append(paper);
    return paper;
}

Paper *BrochureScene::getPaper(int p_Id)
{
    return m_Papers.at(p_Id);
}

int BrochureScene::getPaperCount()
{
    return m_Papers.size();
}

void BrochureScene::selectPaperSize(int p_Id)
{
    // Only a change from one chosen paper to another is an edit. The first choice after
    // construction or clearScene (m_CurrentPaper is -1), or choosing the current paper again, goes
    // to the history as the starting paper and leaves the modified flag alone.
    const bool edit = m_CurrentPaper != -1 && m_CurrentPaper != p_Id;
    {
        SceneChange change(this);
        const QSizeF size = m_Papers.at(p_Id)->m_Size;
        // Vertical keeps the paper upright, horizontal lays it on its side: a 2480 by 3508 paper
        // becomes a sheet 3508 wide and 2480 high.
        if (m_Sheet->orientation() == Qt::Vertical)
            m_Sheet->setRect(QRectF(0, 0, size.width(), size.height()));
        else
            m_Sheet->setRect(QRectF(0, 0, size.height(), size.width()));
        m_CurrentPaper = p_Id;
        applySheetRect();
        // The first paper is part of the document as it starts, not a step.
        if (!edit)
            m_History->paperGiven(p_Id);
    }
    if (edit)
        setModyfied();
    emit paperSelected(p_Id);
}

void BrochureScene::applySheetRect()
{
    // The scene rect is exactly the sheet; drawForeground draws the trim from sceneRect(), so
    // every change of the sheet's rect must be followed by this call.
    setSceneRect(m_Sheet->rect());
}

void BrochureScene::switchSide(SideType p_Side)
{
    m_Side = p_Side;
    // The other face is hidden outright; the shown face goes through showItem, which respects an
    // item the user hid.
    const QList<QGraphicsItem *> &other = p_Side == Inside ? m_OutsideItems : m_InsideItems;
    for (QGraphicsItem *item : other)
        item->setVisible(false);
    // The sheet takes the new face's own orientation and colour before the scene rect is taken
    // from it; guides and later edits follow m_Side.
    m_Sheet->setOrientation(orientation(p_Side));
    m_Sheet->setSceneColor(sceneColor(p_Side));
    applySheetRect();
    const QList<QGraphicsItem *> &shown = p_Side == Inside ? m_InsideItems : m_OutsideItems;
    for (QGraphicsItem *item : shown)
        showItem(item);
}

void BrochureScene::showItem(QGraphicsItem *p_Item)
{
    // Qt's show(): a document item the user hid stays hidden (DocumentItem::filteredVisibility);
    // anything else on a face is not the scene's to show.
    if (DocumentItem::of(p_Item))
        p_Item->show();
}

QColor BrochureScene::getSceneColor()
{
    return m_Side == Inside ? m_InsideColor : m_OutsideColor;
}

void BrochureScene::setOrientation(Qt::Orientation p_Orientation)
{
    {
        SceneChange change(this);
        // Only the shown face turns; the other keeps its orientation until switchSide applies it
        // to the sheet.
        if (m_Side == Inside)
            m_InsideOrientation = p_Orientation;
        else
            m_OutsideOrientation = p_Orientation;
        m_Sheet->setOrientation(p_Orientation);
        applySheetRect();
    }
    setModyfied();
}

bool BrochureScene::isInside()
{
    return m_Side == Inside;
}

void BrochureScene::setBleedMm(double p_Mm)
{
    // NaN or infinity counts as 0 and the rest is clamped to 0..MaxBleedMm, so -2 stores 0.
    // m_BleedMm stays empty until first set, and drawForeground then uses DefaultBleedMm; an empty
    // value never equals a number, so the first call always records a change.
    const double mm = qBound(0.0, std::isfinite(p_Mm) ? p_Mm : 0.0, MaxBleedMm);
    if (m_BleedMm == mm)
        return;
    {
        SceneChange change(this, QString(), SceneChange::Bleed);
        m_BleedMm = mm;
    }
    setModyfied();
}

void BrochureScene::setFoldGeometry(const FoldGeometry &p_Folds)
{
    // Equal folds change nothing and emit nothing; otherwise layoutAidsChanged follows the
    // modified flag.
    if (m_Folds == p_Folds)
        return;
    {
        SceneChange change(this);
        m_Folds = p_Folds;
        update();
    }
    setModyfied();
    emit layoutAidsChanged();
}

void BrochureScene::refold(const FoldGeometry &p_Folds)
{
    if (m_Folds == p_Folds)
        return;
    SceneChange change(this, tr("Change fold"));
    // Every item goes with the panel that holds its centre, keeping its place within it in
    // proportion, so that a layout made for one fold still reads folded the other way.
    const QRectF shown = m_Sheet->rect();
    for (SideType side : { Inside, Outside }) {
        const Qt::Orientation orientation = this->orientation(side);
        // The face not shown may lie the other way; its sheet is then the shown rect turned on the
        // same corner.
        const QRectF sheet = orientation == m_Sheet->orientation()
            ? shown
            : QRectF(shown.topLeft(), shown.size().transposed());
        // With no paper chosen the sheet is empty and there are no panels to move items between.
        if (sheet.isEmpty())
            continue;
        const bool portrait = orientation == Qt::Vertical;
        const auto before = m_Folds.panels(sheet, orientation, side);
        const auto after = p_Folds.panels(sheet, orientation, side);
        for (QGraphicsItem *item : side == Inside ? m_InsideItems : m_OutsideItems) {
            const QPointF centre = outlineOf(item).center();
            const qreal at = portrait ? centre.y() : centre.x();
            // The panel number found under the old folds picks the matching panel in both lists.
            const int panel = m_Folds.panelAt(sheet, orientation, side, centre);
            const QRectF from = before.at(panel);
            const QRectF to = after.at(panel);
            const qreal fromStart = portrait ? from.top() : from.left();
            const qreal fromLength = portrait ? from.height() : from.width();
            const qreal toStart = portrait ? to.top() : to.left();
            const qreal toLength = portrait ? to.height() : to.width();
            // share is the centre's place along its panel, 0 to 1. A centre at x 1000 in a panel
            // from 0 to 1200 has share 0.833; if the panel becomes 0 to 1100, the item moves by
            // about -83.3. A panel of no length puts the centre in the middle.
            const qreal share = fromLength > 0 ? (at - fromStart) / fromLength : 0.5;
            const qreal by = toStart + share * toLength - at;
            // Items whose place does not change are not moved at all.
            if (std::abs(by) > 1e-9)
                item->moveBy(portrait ? 0 : by, portrait ? by : 0);
        }
    }
    // Comes last because panelAt and the loop read the old folds from m_Folds; it also runs before
    // this method's SceneChange closes.
    setFoldGeometry(p_Folds);
}

void BrochureScene::setSafeMargin(qreal p_Units)
{
    // Same guard as the bleed: non-finite input counts as 0, the rest is clamped to
    // 0..MaxSafeMargin.
    const qreal margin = qBound<qreal>(0, std::isfinite(p_Units) ? p_Units : 0, MaxSafeMargin);
    if (m_SafeMargin == margin)
        return;
    {
        SceneChange change(this, QString(), SceneChange::SafeMargin);
        m_SafeMargin = margin;
        update();
    }
    setModyfied();
    emit layoutAidsChanged();
}

namespace {
int axisOf(Qt::Orientation p_Orientation)
{
    // Index 0 holds vertical guide lines (x positions) and 1 horizontal ones (y positions), as
    // drawLayoutAids draws them.
    return p_Orientation == Qt::Vertical ? 0 : 1;
}
}

QList<qreal> BrochureScene::guides(Qt::Orientation p_Orientation) const
{
    return guides(static_cast<SideType>(m_Side), p_Orientation);
}

QList<qreal> BrochureScene::guides(SideType p_Side, Qt::Orientation p_Orientation) const
{
    // Any side that is not Inside reads the outside's guides.
    return m_Guides[p_Side == Inside ? Inside : Outside][axisOf(p_Orientation)];
}

int BrochureScene::addGuide(Qt::Orientation p_Orientation, qreal p_Position)
{
    QList<qreal> &guides = m_Guides[m_Side][axisOf(p_Orientation)];
    // Returns the new guide's index, or -1 for a non-finite position or a full list; guides always
    // go to the shown face.
    if (!std::isfinite(p_Position) || guides.size() >= MaxGuides)
        return -1;
    {
        SceneChange change(this);
        guides.append(p_Position);
        update();
    }
    setModyfied();
    return int(guides.size()) - 1;
}

void BrochureScene::moveGuide(Qt::Orientation p_Orientation, int p_Index, qreal p_Position)
{
    QList<qreal> &guides = m_Guides[m_Side][axisOf(p_Orientation)];
    // A bad index, a non-finite position or no movement records nothing and leaves the modified
    // flag alone.
    if (p_Index < 0 || p_Index >= guides.size() || !std::isfinite(p_Position)
        || guides.at(p_Index) == p_Position)
        return;
    {
        SceneChange change(this);
        guides[p_Index] = p_Position;
        update();
    }
    setModyfied();
}

void BrochureScene::removeGuide(Qt::Orientation p_Orientation, int p_Index)
{
    QList<qreal> &guides = m_Guides[m_Side][axisOf(p_Orientation)];
    if (p_Index < 0 || p_Index >= guides.size())
        return;
    {
        SceneChange change(this);
        // Guides after the removed one move down one index, so an index held elsewhere may then
        // name another guide.
        guides.removeAt(p_Index);
        update();
    }
    setModyfied();
}

void BrochureScene::removeAllGuides()
{
    // Clears both axes of the shown face only; the other face keeps its guides.
    auto &guides = m_Guides[m_Side];
    if (guides[0].isEmpty() && guides[1].isEmpty())
        return;
    {
        SceneChange change(this);
        guides[0].clear();
        guides[1].clear();
        update();
    }
    setModyfied();
}

void BrochureScene::setModyfied(bool p_Value)
{
    // Clearing the flag marks the history saved every time, but modifiedChanged fires only when
    // the flag actually flips.
    if (!p_Value)
        m_History->markSaved();
    const bool changed = m_Modified != p_Value;
    m_Modified = p_Value;
    if (changed)
        emit modifiedChanged(p_Value);
}

void BrochureScene::setModyfied()
{
    setModyfied(true);
}

void BrochureScene::itemWasModified()
{
    setModyfied();
    m_History->itemChanged();
}

QUndoStack *BrochureScene::undoStack() const
{
    return m_History->stack();
}

bool BrochureScene::undo()
{
    return m_History->undo();
}

bool BrochureScene::redo()
{
    return m_History->redo();
}

void BrochureScene::resetHistory()
{
    m_History->reset();
}

void BrochureScene::endGesture()
{
    m_History->endGesture();
}

void BrochureScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *p_Event)
{
    // The base class finishes the release first; then the snap gesture ends and the history takes
    // the change the drag made.
    QGraphicsScene::mouseReleaseEvent(p_Event);
    endSnapGesture();
    m_History->itemChanged();
}

void BrochureScene::drawForeground(QPainter *p_Painter, const QRectF &p_Rect)
{
    Q_UNUSED(p_Rect)
    if (m_Exporting)
        return;
    const QRectF r = sceneRect();
    p_Painter->drawRect(r);
    // The bleed a print export adds around the sheet, where items may reach past the trim.
    {
        // Millimetres to scene units at 300 dpi: 3 mm gives about 35.4 units outside each edge. A
        // pen width of 0 draws one pixel at any zoom.
        const qreal bleed = m_BleedMm.value_or(DefaultBleedMm) / 25.4 * 300;
        p_Painter->save();
        QPen band(QColor(200, 0, 0), 0, Qt::DashLine);
        p_Painter->setPen(band);
        p_Painter->setBrush(Qt::NoBrush);
        p_Painter->drawRect(r.adjusted(-bleed, -bleed, bleed, bleed));
        p_Painter->restore();
    }
    const SideType side = static_cast<SideType>(m_Side);
    const Qt::Orientation orientation = m_Sheet->orientation();
    // Fold lines come from the sheet's current orientation and the shown side, and use whatever
    // pen the painter holds.
    const std::array<QLineF, 2> folds = m_Folds.foldLines(r, orientation, side);
    for (const QLineF &fold : folds)
        p_Painter->drawLine(fold);
    drawLayoutAids(p_Painter, r, folds);
    drawSnapLines(p_Painter);
}

void BrochureScene::drawLayoutAids(QPainter *p_Painter, const QRectF &p_Sheet,
                                   const std::array<QLineF, 2> &p_Folds)
{
    p_Painter->save();
    p_Painter->setBrush(Qt::NoBrush);
    // The safe area: inside the trim, and on both sides of each fold. Faint, so that it guides the
    // eye without being taken for part of the design; cosmetic, so it stays one pixel at any zoom.
    const qreal margin = safeMargin();
    if (margin > 0) {
        QPen safe(QColor(255, 0, 160, 110), 0, Qt::DashLine);
        safe.setCosmetic(true);
        p_Painter->setPen(safe);
        p_Painter->drawRect(p_Sheet.adjusted(margin, margin, -margin, -margin));
        for (const QLineF &fold : p_Folds) {
            // Equal x ends make a vertical fold, whose safe lines lie a margin to its left and
            // right; a horizontal fold's lie above and below.
            const bool across = fold.x1() == fold.x2(); // a vertical fold line
            const QPointF shift = across ? QPointF(margin, 0) : QPointF(0, margin);
            for (const QPointF &by : { shift, -shift }) {
                QLineF line = fold.translated(by);
                // Only as far as the margin along the trim.
                if (across)
                    line = QLineF(line.x1(), p_Sheet.top() + margin, line.x2(),
                                  p_Sheet.bottom() - margin);
                else
                    line = QLineF(p_Sheet.left() + margin, line.y1(), p_Sheet.right() - margin,
                                  line.y2());
                p_Painter->drawLine(line);
            }
        }
    }
    // Guides run across the whole view, beyond the sheet, as a ruler's line does.
    const QRectF reach = p_Sheet.united(sceneRect()).adjusted(-1e5, -1e5, 1e5, 1e5);
    QPen guide(QColor(0, 150, 220), 0);
    guide.setCosmetic(true);
    p_Painter->setPen(guide);
    for (qreal x : qAsConst(m_Guides[m_Side][0]))
        p_Painter->drawLine(QLineF(x, reach.top(), x, reach.bottom()));
    for (qreal y : qAsConst(m_Guides[m_Side][1]))
        p_Painter->drawLine(QLineF(reach.left(), y, reach.right(), y));
    p_Painter->restore();
}

// ---- Items on the faces and selection ----

void BrochureScene::placeNewItem(QGraphicsItem *p_Item)
{
    // The item goes into the scene, into m_DocumentItems and onto the face shown now, within one
    // change.
    SceneChange change(this);
    addItem(p_Item);
    m_DocumentItems.append(p_Item);
    placeOnShownFace(p_Item);
    setModyfied();
}

void BrochureScene::placeOnShownFace(QGraphicsItem *p_Item)
{
    // With two items already on the face, the new one gets z 3.
    QList<QGraphicsItem *> &face = m_Side == Inside ? m_InsideItems : m_OutsideItems;
    face.append(p_Item);
    // On top of its face: above every item there, whatever z-values a reordering gave them.
    p_Item->setZValue(face.size());
}

BrochureTextItem *BrochureScene::addText(QString p_Text)
{
    SceneChange change(this);
    auto *item = new BrochureTextItem(p_Text, nullptr);
    connectItem(item);
    // The window learns which item started or stopped editing its text.
    connect(item, &BrochureTextItem::editingChanged, this,
            [this, item](bool p_Editing) { emit textEditingChanged(item, p_Editing); });
    addItem(item);
    m_DocumentItems.append(item);
    placeOnShownFace(item);
    setModyfied();
    return item;
}

PixmapItem *BrochureScene::addImage(QString p_FileName)
{
    SceneChange change(this);
    QByteArray png;
    // The other overload adds and places the picture; the source bytes that readPicture fills in
    // png are then handed to the item.
    PixmapItem *item = addImage(PixmapItem::readPicture(p_FileName, &png));
    item->prepareSourcePng(png);
    return item;
}

PixmapItem *BrochureScene::addImage(QPixmap p_Pixmap)
{
    SceneChange change(this);
    auto *item = new PixmapItem(nullptr, p_Pixmap);
    connectItem(item);
    addItem(item);
    m_DocumentItems.append(item);
    placeOnShownFace(item);
    setModyfied();
    return item;
}

ShapeItem *BrochureScene::addShape(int p_Kind)
{
    // Any int gives a valid kind: 7 becomes 2 and -1 becomes 0.
    return addDocumentItem(new ShapeItem(static_cast<ShapeItem::Kind>(qBound(0, p_Kind, 2))));
}

void BrochureScene::itemWasSeleced(QGraphicsItem *p_Item)
{
    // Appended at the end, so selectedItem() returns the most recent selection.
    m_SelectedItems.append(p_Item);
    emit itemSeleced(p_Item);
}

void BrochureScene::itemWasDeseleced(QGraphicsItem *p_Item)
{
    // Leaving an item ends the gesture on it: the typing of an editing session above all.
    m_History->endGesture();
    m_SelectedItems.removeAll(p_Item);
    emit itemDeseleced(p_Item);
}

QGraphicsItem *BrochureScene::selectedItem()
{
    return m_SelectedItems.isEmpty() ? nullptr : m_SelectedItems.last();
}

int BrochureScene::selectedCount()
{
    return m_SelectedItems.size();
}

// Keeps the most recent selection only. The older items are deselected rather than just dropped
// from the list: an item left selected on screen but missing from the list would be skipped by
// every command, and the window hears of each through itemDeseleced as usual.
void BrochureScene::leveLastSelected()
{
    // The older items are copied out first, since deselecting one may change m_SelectedItems while
    // the loop runs. An empty or one-item list gives no older items.
    const QList<QGraphicsItem *> older = m_SelectedItems.mid(0, m_SelectedItems.size() - 1);
    for (QGraphicsItem *item : older)
        item->setSelected(false);
    // Drops whatever older entries remain, leaving only the last.
    while (m_SelectedItems.size() > 1)
        m_SelectedItems.removeFirst();
}

void BrochureScene::removeSelected()
{
    {
        SceneChange change(this, tr("Delete"));
        // Iterates a copy, since setSelected(false) may remove items from m_SelectedItems.
        const QList<QGraphicsItem *> selected = m_SelectedItems;
        for (QGraphicsItem *item : selected) {
            // Deselected before it leaves the scene, and dropped from every list before it may be
            // deleted, so no list keeps a dangling pointer.
            item->setSelected(false);
            removeItem(item);
            emit itemRemoved(item);
            m_SelectedItems.removeAll(item);
            m_InsideItems.removeAll(item);
            m_OutsideItems.removeAll(item);
            m_DocumentItems.removeAll(item);
            // The step that removes an item keeps it, so that undoing brings back the same one.
            if (!m_History->keeps(item))
                delete item;
        }
    }
    setModyfied();
}

int BrochureScene::insideCount()
{
    return m_InsideItems.size();
}

int BrochureScene::outsideCount()
{
    return m_OutsideItems.size();
}

QGraphicsItem *BrochureScene::insideItem(int p_Id)
{
    return m_InsideItems.at(p_Id);
}

QGraphicsItem *BrochureScene::outsideItem(int p_Id)
{
    return m_OutsideItems.at(p_Id);
}

void BrochureScene::deselectAll()
{
    const QList<QGraphicsItem *> selected = m_SelectedItems;
    for (QGraphicsItem *item : selected)
        item->setSelected(false);
}

void BrochureScene::clearScene()
{
    // Deselecting first lets the selection list empty through the usual path before any item is
    // deleted.
    deselectAll();
    // The history is cleared before the face items are deleted, and reset once every field is back
    // to its start.
    m_History->clear();
    for (QGraphicsItem *item : qAsConst(m_OutsideItems)) {
        removeItem(item);
        delete item;
    }
    for (QGraphicsItem *item : qAsConst(m_InsideItems)) {
        removeItem(item);
        delete item;
    }
    m_InsideColor = m_OutsideColor = QColor(Qt::white);
    m_OutsideItems.clear();
    m_InsideItems.clear();
    m_DocumentItems.clear();
    m_FileName.clear();
    // m_Papers is kept, so the paper list outlives the document; with -1 the next selectPaperSize
    // is again the first choice and not an edit.
    m_CurrentPaper = -1;
    m_Exporting = false;
    m_BleedMm.reset();
    m_Folds = FoldGeometry();
    m_SafeMargin.reset();
    for (auto &face : m_Guides)
        for (QList<qreal> &guides : face)
            guides.clear();
    m_Palette.clear();
    m_InsideOrientation = m_OutsideOrientation = Qt::Horizontal;
    m_History->reset();
    // Set directly, so no modifiedChanged is emitted here.
    m_Modified = false;
}

bool BrochureScene::hasPressed()
{
    // True when any selected document item is pressed; setX and setY do nothing then.
    return std::any_of(m_SelectedItems.begin(), m_SelectedItems.end(), [](QGraphicsItem *p_Item) {
        const DocumentItem *item = DocumentItem::of(p_Item);
        return item && item->isPressed();
    });
}

bool BrochureScene::hasNoVisibleItems()
{
    for (QGraphicsItem *item : qAsConst(m_InsideItems))
        if (item->isVisible())
            return false;
    for (QGraphicsItem *item : qAsConst(m_OutsideItems))
        if (item->isVisible())
            return false;
    return true;
}

void BrochureScene::renderForExport(QPainter *p_Painter, const QRectF &p_Target,
                                    const QRectF &p_Source, Qt::AspectRatioMode p_Mode)
{
    // Export keeps the caller's aspect mode and frames an opaque sheet; print stretches to the
    // target and draws no frame.
    renderSheet(p_Painter, p_Target, p_Source, p_Mode, true);
}

void BrochureScene::renderForPrint(QPainter *p_Painter, const QRectF &p_Target,
                                   const QRectF &p_Source)
{
    renderSheet(p_Painter, p_Target, p_Source, Qt::IgnoreAspectRatio, false);
}

void BrochureScene::renderSheet(QPainter *p_Painter, const QRectF &p_Target, const QRectF &p_Source,
                                Qt::AspectRatioMode p_Mode, bool p_Frame)
{
    // drawForeground checks this flag and draws nothing while it is set.
    m_Exporting = true;
    // The grey around the sheet belongs to the view; a file gets only the sheet. A transparent
    // sheet is drawn not at all, so a picture's background stays transparent and a PDF or SVG has
    // nothing under the items, not even the frame.
    const QBrush background = backgroundBrush();
    const QBrush sheetBrush = m_Sheet->brush();
    setBackgroundBrush(Qt::NoBrush);
    const bool transparent = sheetBrush.color().alpha() == 0;
    if (transparent)
        m_Sheet->setBrush(Qt::NoBrush);
    // A white frame only for export of an opaque sheet; otherwise no outline at all.
    m_Sheet->setPen(p_Frame && !transparent ? QPen(QColor(Qt::white)) : QPen(Qt::NoPen));
    // Items render unselected; the selection is not restored afterwards.
    deselectAll();
    render(p_Painter, p_Target, p_Source, p_Mode);
    // The pen goes back to the view's grey, not to whatever pen the sheet had before.
    m_Sheet->setPen(QPen(QColor(Qt::gray)));
    m_Sheet->setBrush(sheetBrush);
    setBackgroundBrush(background);
    m_Exporting = false;
}

// ---- Commands on the selection ----

void BrochureScene::setX(double p_X)
{
    // While an item is being dragged its position comes from the mouse, and a typed value is
    // ignored.
    if (hasPressed())
        return;
    SceneChange change(this, QString(), SceneChange::PositionX);
    const QList<QGraphicsItem *> selected = m_SelectedItems;
    for (QGraphicsItem *item : selected)
        item->setX(p_X);
}

void BrochureScene::setY(double p_X)
{
    if (hasPressed())
        return;
    SceneChange change(this, QString(), SceneChange::PositionY);
    const QList<QGraphicsItem *> selected = m_SelectedItems;
    for (QGraphicsItem *item : selected)
        item->setY(p_X);
}

void BrochureScene::setScaleLocked(bool p_Lock)
{
    SceneChange change(this);
    const QList<QGraphicsItem *> selected = m_SelectedItems;
    for (QGraphicsItem *item : selected)
        if (DocumentItem *document = DocumentItem::of(item))
            document->setScaleLocked(p_Lock);
}

void BrochureScene::resizeImageW(double p_Value)
{
    SceneChange change(this, QString(), SceneChange::PictureWidth);
    for (PixmapItem *image : selectedOf<PixmapItem>()) {
        // The value is truncated to a whole number, so 120.9 becomes 120. Unlocked, the image
        // keeps its current bounding height, likewise truncated.
        if (image->isScaleLocked())
            image->scaleToWidth(static_cast<int>(p_Value));
        else
            image->scaleToSize(static_cast<int>(p_Value),
                               static_cast<int>(image->boundingRect().height()));
    }
}

void BrochureScene::resizeImageH(double p_Value)
{
    SceneChange change(this, QString(), SceneChange::PictureHeight);
    for (PixmapItem *image : selectedOf<PixmapItem>()) {
        // As resizeImageW with the axes swapped: unlocked, the image keeps its current bounding
        // width.
        if (image->isScaleLocked())
            image->scaleToHeight(static_cast<int>(p_Value));
        else
            image->scaleToSize(static_cast<int>(image->boundingRect().width()),
                               static_cast<int>(p_Value));
    }
}

void BrochureScene::resizeTextW(double p_Value)
{
    SceneChange change(this, QString(), SceneChange::TextWidth);
    for (BrochureTextItem *text : selectedOf<BrochureTextItem>())
        text->scaleToWidth(p_Value);
}

void BrochureScene::resizeTextH(double p_Value)
{
    SceneChange change(this, QString(), SceneChange::TextHeight);
    for (BrochureTextItem *text : selectedOf<BrochureTextItem>())
        text->scaleToHeight(p_Value);
}

void BrochureScene::setItemsOpacity(double p_Opacity)
{
    SceneChange change(this, QString(), SceneChange::Opacity);
    const QList<QGraphicsItem *> selected = m_SelectedItems;
    for (QGraphicsItem *item : selected)
        item->setOpacity(p_Opacity);
}

void BrochureScene::setColor(QColor p_Color)
{
    SceneChange change(this);
    // Only text items take a colour; other selected items are left alone.
    for (BrochureTextItem *text : selectedOf<BrochureTextItem>())
        text->setColor(p_Color);
}

void BrochureScene::setSceneColor(QColor p_Color)
{
    SceneChange change(this);
    QColor &target = m_Side == Inside ? m_InsideColor : m_OutsideColor;
    // The change scope is already open here, but an unchanged colour marks nothing modified. Only
    // the shown face's colour changes, and the sheet shows it at once.
    if (target == p_Color)
        return;
    target = p_Color;
    m_Sheet->setSceneColor(p_Color);
    setModyfied();
}

namespace {
// Changes one attribute of each selected text item's own font, so a mixed selection keeps its
// different families and sizes. The selection is taken by value: an item deselected on the way is
// still visited.
template <typename Change> void changeFonts(QList<BrochureTextItem *> p_Selected, Change p_Change)
{
    for (BrochureTextItem *text : p_Selected) {
        QFont font = text->font();
        p_Change(font);
        text->setFont(font);
        // All of the block, also characters formatted otherwise.
        QFont touched;
        p_Change(touched);
        text->clearRunProperties(touched.resolve());
    }
}
}

void BrochureScene::setBold(bool p_Bold)
{
    SceneChange change(this);
    changeFonts(selectedOf<BrochureTextItem>(), [p_Bold](QFont &p_Font) {
        // Turning bold off gives Normal weight, not the weight the font had before.
        p_Font.setWeight(p_Bold ? QFont::Bold : QFont::Normal);
    });
}

void BrochureScene::setItalic(bool p_Italic)
{
    SceneChange change(this);
    changeFonts(selectedOf<BrochureTextItem>(),
                [p_Italic](QFont &p_Font) { p_Font.setItalic(p_Italic); });
}

void BrochureScene::setUnderline(bool p_Underline)
{
    SceneChange change(this);
    changeFonts(selectedOf<BrochureTextItem>(),
                [p_Underline](QFont &p_Font) { p_Font.setUnderline(p_Underline); });
}

void BrochureScene::setStrikeOut(bool p_StrikeOut)
{
    SceneChange change(this);
    changeFonts(selectedOf<BrochureTextItem>(),
                [p_StrikeOut](QFont &p_Font) { p_Font.setStrikeOut(p_StrikeOut); });
}

void BrochureScene::moveItemToInside(QGraphicsItem *p_Item)
{
    SceneChange change(this);
    // An item not on the outside, whether already inside or on neither face, is left as it is.
    if (!m_OutsideItems.contains(p_Item))
        return;
    m_OutsideItems.removeAll(p_Item);
    m_InsideItems.append(p_Item);
    // The item has just been appended to the inside list, and stackInFaceOrder runs before the
    // face's visibility is applied to it.
    stackInFaceOrder();
    if (m_Side == Inside)
        showItem(p_Item);
    else
        p_Item->setVisible(false);
    setModyfied();
}

void BrochureScene::moveItemToOutside(QGraphicsItem *p_Item)
{
    SceneChange change(this);
    // Mirror of moveItemToInside: only an item on the inside moves, and it is shown only when the
    // outside is the face on screen.
    if (!m_InsideItems.contains(p_Item))
        return;
    m_InsideItems.removeAll(p_Item);
    m_OutsideItems.append(p_Item);
    stackInFaceOrder();
    if (m_Side == Outside)
        showItem(p_Item);
    else
        p_Item->setVisible(false);
    setModyfied();
}

void BrochureScene::setItemVisible(QGraphicsItem *p_Item, bool p_Visible)
{
    SceneChange change(this);
    // Any item not in m_InsideItems is treated as an outside item.
    const bool onInside = m_InsideItems.contains(p_Item);
    DocumentItem *item = DocumentItem::of(p_Item);
    if (!item)
        return;
    item->setItemVisible(p_Visible);
    // On the shown face, showItem shows it again unless setItemVisible(false) has just hidden it;
    // on the other face it stays hidden with its face.
    if ((m_Side == Inside && onInside) || (m_Side == Outside && !onInside))
        showItem(p_Item);
}
