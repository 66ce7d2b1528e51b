/*
 * Keeps a snapshot of the document (capture) and, at each commit, compares the scene with it to
 * push a SceneCommand that holds only what differs, named after what changed. Edits open and close
 * through beginChange and endChange, which nest by a depth counter, while itemChanged commits a
 * lone change made outside any change and outside any drag. Undo and redo commit pending changes
 * first, then let the stack call restore(), which rewrites the scene's lists, items and sheet from
 * a state and then takes a fresh snapshot. Item handles are shared pointers whose deleter removes
 * an item only when it is in no scene.
 */
#include "scenehistory.h"
#include "brochureitem.h"
#include "brochurescene.h"
#include "documentitem.h"
#include "itemkind.h"
#include "paper.h"
#include "scenechange.h"
#include "scenecommand.h"
#include "sidetype.h"

#include <QSet>
#include <QUndoStack>

#include <algorithm>

SceneHistory::SceneHistory(BrochureScene &p_Scene)
    : m_Scene(p_Scene)
    , m_Stack(new QUndoStack(&p_Scene))
{
    // Both signals lead to followStack(), so the scene's modified flag tracks the stack's clean
    // state; the first capture is what the first commit compares against.
    QObject::connect(m_Stack, &QUndoStack::indexChanged, &m_Scene, [this] { followStack(); });
    QObject::connect(m_Stack, &QUndoStack::cleanChanged, &m_Scene, [this] { followStack(); });
    m_Recorded = capture();
}

SceneHistory::~SceneHistory()
{
    // The stack outlives this history by a little, as a child of the scene, and whoever listens to
    // it must not hear of a document on its way out.
    m_Stack->blockSignals(true);
    clear();
}

void SceneHistory::followStack()
{
    // Skipped while restore() rewrites the scene; undo() and redo() call it again afterwards.
    // modifiedChanged goes out only when the flag actually flips.
    if (m_Restoring)
        return;
    const bool modified = !m_Stack->isClean();
    if (m_Scene.m_Modified == modified)
        return;
    m_Scene.m_Modified = modified;
    emit m_Scene.modifiedChanged(modified);
}

ItemHandle SceneHistory::handleOf(QGraphicsItem *p_Item)
{
    // There is one shared handle per item for as long as any copy lives. The map holds only weak
    // references, so it never keeps an item alive by itself, and an expired entry is refilled
    // here. When the last copy goes, the item is deleted only if it is in no scene.
    std::weak_ptr<QGraphicsItem> &known = m_Handles[p_Item];
    ItemHandle handle = known.lock();
    if (!handle) {
        handle = ItemHandle(p_Item, [](QGraphicsItem *p_Kept) {
            if (!p_Kept->scene())
                delete p_Kept;
        });
        known = handle;
    }
    return handle;
}

SceneState SceneHistory::capture()
{
    // The items recorded are those of the two face lists, each once with its own state; the lists
    // keep their order, which restore() reuses for stacking.
    SceneState state;
    state.m_Paper = m_Scene.m_CurrentPaper;
    state.m_BleedMm = m_Scene.m_BleedMm;
    state.m_Folds = m_Scene.m_Folds;
    state.m_SafeMargin = m_Scene.m_SafeMargin;
    state.m_Palette = m_Scene.m_Palette;
    for (int face = 0; face < 2; ++face) {
        state.m_Guides[face][0] = m_Scene.m_Guides[face][0];
        state.m_Guides[face][1] = m_Scene.m_Guides[face][1];
    }
    state.m_Orientation[Inside] = m_Scene.m_InsideOrientation;
    state.m_Orientation[Outside] = m_Scene.m_OutsideOrientation;
    state.m_SheetColor[Inside] = m_Scene.m_InsideColor;
    state.m_SheetColor[Outside] = m_Scene.m_OutsideColor;
    state.m_Faces[Inside] = m_Scene.m_InsideItems.toVector();
    state.m_Faces[Outside] = m_Scene.m_OutsideItems.toVector();
    for (const QVector<QGraphicsItem *> &face : state.m_Faces)
        for (QGraphicsItem *item : face)
            state.m_Items.insert(item, ItemState::of(handleOf(item)));
    return state;
}

void SceneHistory::beginChange()
{
    // Whatever changed before this edit began is no part of it.
    if (m_Depth++ == 0)
        commit();
}

void SceneHistory::endChange(const QString &p_Name, int p_MergeKey)
{
    // Only the outermost change ends last and reaches zero, so its name and merge key are the ones
    // the step gets.
    if (--m_Depth == 0)
        commit(p_Name, p_MergeKey);
}

void SceneHistory::itemChanged()
{
    // A change made outside any SceneChange becomes a step at once, but not while an item holds
    // the mouse: a drag's many changes wait for a later commit and so make a single step.
    if (m_Depth == 0 && isRecording() && !m_Scene.mouseGrabberItem())
        commit();
}

void SceneHistory::commit(const QString &p_Name, int p_MergeKey)
{
    if (!isRecording())
        return;
    SceneState now = capture();
    const bool faces = !m_Recorded.sameFaces(now);
    const bool sheet = !m_Recorded.sameSheet(now);
    SceneState before;
    SceneState after;
    QList<QGraphicsItem *> touched;
    // Example: with A and B recorded, then B moved, C pasted and A deleted, A is touched with only
    // a before state, B with both states, and C with only an after state; the faces flag is set
    // because the lists differ.
    for (auto it = m_Recorded.m_Items.cbegin(); it != m_Recorded.m_Items.cend(); ++it) {
        const auto there = now.m_Items.constFind(it.key());
        if (there == now.m_Items.cend() || it->differences(*there) != 0) {
            touched.append(it.key());
            before.m_Items.insert(it.key(), *it);
            if (there != now.m_Items.cend())
                after.m_Items.insert(it.key(), *there);
        }
    }
    for (auto it = now.m_Items.cbegin(); it != now.m_Items.cend(); ++it) {
        if (!m_Recorded.m_Items.contains(it.key())) {
            touched.append(it.key());
            after.m_Items.insert(it.key(), *it);
        }
    }
    if (!faces && !sheet && touched.isEmpty()) {
        // Nothing a save writes changed. The modified flag stays as it is: the commands that mark
        // the document even then (an orientation chosen again) keep doing so.
        m_Recorded = std::move(now);
        return;
    }
    // The sheet goes into both states every time, but restore() applies it only when the sheet
    // flag is set; the face lists go in only when they changed.
    for (SceneState *side : { &before, &after }) {
        const SceneState &from = side == &before ? m_Recorded : now;
        side->takeSheetOf(from);
        for (int face = 0; face < 2; ++face) {
            if (faces)
                side->m_Faces[face] = from.m_Faces[face];
        }
    }
    // nameOf() may turn a missing merge key into Typing; a name the caller gave replaces the
    // computed name but keeps that key.
    int mergeKey = p_MergeKey;
    QString name = nameOf(m_Recorded, now, faces, sheet, touched, &mergeKey);
    if (!p_Name.isEmpty())
        name = p_Name;
    // The snapshot moves on before the push, and the push's first redo() does nothing because the
    // scene already holds the after state.
    m_Recorded = std::move(now);
    m_Stack->push(
        new SceneCommand(*this, std::move(before), std::move(after), faces, sheet, name, mergeKey));
    followStack();
}

QString SceneHistory::nameOf(const SceneState &p_Before, const SceneState &p_After, bool p_Faces,
                             bool p_Sheet, const QList<QGraphicsItem *> &p_Touched,
                             int *p_MergeKey) const
{
    // Example: deleting two pictures names the step Delete, while pasting and deleting in one
    // change names it Edit.
    if (p_Faces) {
        QList<QGraphicsItem *> added;
        QList<QGraphicsItem *> removed;
        for (QGraphicsItem *item : p_Touched) {
            if (!p_Before.contains(item))
                added.append(item);
            else if (!p_After.contains(item))
                removed.append(item);
        }
        if (!removed.isEmpty())
            return added.isEmpty() ? tr("Delete") : tr("Edit");
        if (!added.isEmpty()) {
            // Named by the kind when all are of one.
            const DocumentItem *first = DocumentItem::of(added.first());
            // Kinds are compared by address; any added item that is no DocumentItem makes the name
            // Add items.
            const bool oneKind
                = first && std::all_of(added.begin(), added.end(), [first](QGraphicsItem *p) {
                      const DocumentItem *item = DocumentItem::of(p);
                      return item && &item->itemKind() == &first->itemKind();
                  });
            return oneKind ? tr(first->itemKind().m_AddStep) : tr("Add items");
        }
        // With nothing added or removed, the faces changed either by order or by items crossing
        // between faces. Comparing the inside face as sets tells the two apart, and any item or
        // sheet change besides makes the step Edit.
        const QSet<QGraphicsItem *> insideBefore(p_Before.m_Faces[Inside].begin(),
                                                 p_Before.m_Faces[Inside].end());
        const QSet<QGraphicsItem *> insideAfter(p_After.m_Faces[Inside].begin(),
                                                p_After.m_Faces[Inside].end());
        if (insideBefore != insideAfter)
            return p_Touched.isEmpty() && !p_Sheet ? tr("Move to other face") : tr("Edit");
        return p_Touched.isEmpty() && !p_Sheet ? tr("Change order") : tr("Edit");
    }
    // Each touched item adds its difference bits. Example: one item moved and another resized give
    // Size and Position together, which names the step Resize.
    int aspects = 0;
    for (QGraphicsItem *item : p_Touched)
        aspects |= p_Before.m_Items.value(item).differences(p_After.m_Items.value(item));
    // Sheet fields are tried in a fixed order, and the first that differs names the step, so a
    // step that changes both the paper and the bleed reads Change paper.
    if (p_Sheet) {
        if (aspects != 0)
            return tr("Edit");
        if (p_Before.m_Paper != p_After.m_Paper)
            return tr("Change paper");
        if (p_Before.m_BleedMm != p_After.m_BleedMm)
            return tr("Change bleed");
        if (p_Before.m_Folds != p_After.m_Folds)
            return tr("Change fold");
        if (p_Before.m_SafeMargin != p_After.m_SafeMargin)
            return tr("Change safe margin");
        if (p_Before.m_Palette != p_After.m_Palette)
            return tr("Change palette");
        if (!p_Before.sameGuides(p_After, Inside) || !p_Before.sameGuides(p_After, Outside)) {
            // Counted over both faces and both lists of each face; an equal count means the guides
            // moved.
            const auto count = [](const SceneState &p_State) {
                int guides = 0;
                for (const auto &face : p_State.m_Guides)
                    guides += int(face[0].size() + face[1].size());
                return guides;
            };
            const int before = count(p_Before);
            const int after = count(p_After);
            return after > before ? tr("Add guide")
                : after < before  ? tr("Delete guide")
                                  : tr("Move guide");
        }
        const bool orientation = p_Before.m_Orientation[Inside] != p_After.m_Orientation[Inside]
            || p_Before.m_Orientation[Outside] != p_After.m_Orientation[Outside];
        const bool color = p_Before.m_SheetColor[Inside] != p_After.m_SheetColor[Inside]
            || p_Before.m_SheetColor[Outside] != p_After.m_SheetColor[Outside];
        if (orientation && color)
            return tr("Edit");
        return orientation ? tr("Change orientation") : tr("Change sheet color");
    }
    // Moving a crop's edges moves and resizes the frame too; all of it is the crop.
    if ((aspects & ItemState::Crop)
        && (aspects & ~(ItemState::Crop | ItemState::Size | ItemState::Position)) == 0)
        return tr("Crop picture");
    // Only the exact combinations below get a name of their own; any other mix of aspects is Edit.
    switch (aspects) {
    case ItemState::Position:
        return tr("Move");
    case ItemState::Size:
    case ItemState::Size | ItemState::Position:
        return tr("Resize");
    case ItemState::Opacity:
        return tr("Change opacity");
    case ItemState::Lock:
        return tr("Change proportions lock");
    case ItemState::Visibility: {
        // Show only when every touched item is visible afterwards; otherwise Hide.
        const bool shown = std::all_of(p_Touched.begin(), p_Touched.end(), [&](QGraphicsItem *p) {
            return p_After.m_Items.value(p).m_Visible;
        });
        return shown ? tr("Show") : tr("Hide");
    }
    case ItemState::Name:
        return tr("Rename");
    case ItemState::Font:
        return tr("Change font");
    case ItemState::Color:
        return tr("Change color");
    // Typing takes the Typing merge key only when the caller gave no key and a single item was
    // touched; otherwise the key stays as given.
    case ItemState::Text:
    case ItemState::Text | ItemState::Formatting:
        // The typing of one editing session is one step.
        if (*p_MergeKey == SceneChange::NoMerge && p_Touched.size() == 1)
            *p_MergeKey = SceneChange::Typing;
        return tr("Edit text");
    case ItemState::Formatting: {
        // Formatting characters while typing belongs to the editing session's one step.
        const DocumentItem *text
            = p_Touched.size() == 1 ? DocumentItem::of(p_Touched.first()) : nullptr;
        if (text && text->isEditing()) {
            if (*p_MergeKey == SceneChange::NoMerge)
                *p_MergeKey = SceneChange::Typing;
            return tr("Edit text");
        }
        return tr("Format text");
    }
    case ItemState::Frame:
    case ItemState::Frame | ItemState::Position:
        return tr("Change frame width");
    case ItemState::Picture:
        return tr("Change picture");
    case ItemState::Look:
        return tr("Change shape");
    default:
        return tr("Edit");
    }
}

void SceneHistory::endGesture()
{
    // index() counts the steps done, so the last done step sits just below it even when later ones
    // were undone; with none done there is nothing to seal.
    const int last = m_Stack->index() - 1;
    if (last < 0)
        return;
    // A step is only ever changed by merging into it; sealing it is part of that.
    if (auto *command
        = dynamic_cast<SceneCommand *>(const_cast<QUndoCommand *>(m_Stack->command(last))))
        command->seal();
}

bool SceneHistory::undo()
{
    // A drag under way becomes its step when the button is released; an edit in progress first.
    if (m_Depth != 0 || !isRecording() || m_Scene.mouseGrabberItem())
        return false;
    // A pending change becomes a step of its own first, so undoing reverts that change rather than
    // the step before it.
    commit();
    if (!m_Stack->canUndo())
        return false;
    m_Stack->undo();
    followStack();
    return true;
}

bool SceneHistory::redo()
{
    if (m_Depth != 0 || !isRecording() || m_Scene.mouseGrabberItem())
        return false;
    // Committing a pending change pushes a step, and a push drops every undone step above it, so
    // in that case redo finds nothing to redo.
    commit();
    if (!m_Stack->canRedo())
        return false;
    m_Stack->redo();
    followStack();
    return true;
}

void SceneHistory::reset()
{
    // The document as it stands becomes both the baseline and the clean state, with no steps left
    // to undo.
    m_Stack->clear();
    m_Recorded = capture();
    m_Stack->setClean();
    followStack();
}

void SceneHistory::clear()
{
    m_Stack->clear();
    // With an empty snapshot, keeps() is false for every item until the next capture.
    m_Recorded = SceneState();
    m_Handles.clear();
}

bool SceneHistory::keeps(QGraphicsItem *p_Item) const
{
    return isRecording() && m_Recorded.m_Items.contains(p_Item);
}

void SceneHistory::paperGiven(int p_Paper)
{
    // Only the snapshot learns the new paper, so the next commit sees no paper change and makes no
    // step for it.
    m_Recorded.m_Paper = p_Paper;
}

void SceneHistory::markSaved()
{
    // Pending changes become a step first, so the state marked clean includes them.
    commit();
    m_Stack->setClean();
    followStack();
}

int SceneHistory::facesChangedBy(const SceneState &p_Target, bool p_Faces, bool p_Sheet) const
{
    // Gives a bit per face, 1 << Inside or 1 << Outside, for each face the target would alter: a
    // face holding any of the target's items, a face list that would change, or that face's sheet
    // settings. Paper, bleed, folds and safe margin mark both faces. Example: restyling one
    // outside item gives 1 << Outside.
    const BrochureScene &scene = m_Scene;
    const QList<QGraphicsItem *> *lists[2] = { &scene.m_InsideItems, &scene.m_OutsideItems };
    int faces = 0;
    for (int side = 0; side < 2; ++side) {
        const int bit = 1 << side;
        for (auto it = p_Target.m_Items.cbegin(); it != p_Target.m_Items.cend(); ++it) {
            if (lists[side]->contains(it.key())
                || (p_Faces && p_Target.m_Faces[side].contains(it.key())))
                faces |= bit;
        }
        if (p_Faces && p_Target.m_Faces[side] != lists[side]->toVector())
            faces |= bit;
    }
    if (p_Sheet) {
        if (p_Target.m_Paper != scene.m_CurrentPaper || p_Target.m_BleedMm != scene.m_BleedMm
            || p_Target.m_Folds != scene.m_Folds || p_Target.m_SafeMargin != scene.m_SafeMargin)
            faces |= 1 << Inside | 1 << Outside;
        for (int side = 0; side < 2; ++side)
            if (p_Target.m_Guides[side][0] != scene.m_Guides[side][0]
                || p_Target.m_Guides[side][1] != scene.m_Guides[side][1])
                faces |= 1 << side;
        if (p_Target.m_Orientation[Inside] != scene.m_InsideOrientation
            || p_Target.m_SheetColor[Inside] != scene.m_InsideColor)
            faces |= 1 << Inside;
        if (p_Target.m_Orientation[Outside] != scene.m_OutsideOrientation
            || p_Target.m_SheetColor[Outside] != scene.m_OutsideColor)
            faces |= 1 << Outside;
    }
    return faces;
}

void SceneHistory::restore(const SceneState &p_Target, bool p_Faces, bool p_Sheet)
{
    BrochureScene &scene = m_Scene;
    m_Restoring = true;
    // Worked out before anything changes, since it compares the target with the scene as it still
    // is.
    const int changedFaces = facesChangedBy(p_Target, p_Faces, p_Sheet);
    if (p_Faces) {
        // Items the target does not hold leave the scene and every list; restore() deletes none of
        // them.
        const QList<QGraphicsItem *> present = scene.m_InsideItems + scene.m_OutsideItems;
        for (QGraphicsItem *item : present) {
            if (p_Target.contains(item))
                continue;
            item->setSelected(false);
            scene.removeItem(item);
            scene.m_SelectedItems.removeAll(item);
            scene.m_InsideItems.removeAll(item);
            scene.m_OutsideItems.removeAll(item);
            scene.m_DocumentItems.removeAll(item);
            emit scene.itemRemoved(item);
        }
        // Items that come back are added to the scene and to the document list; the face lists are
        // then replaced whole, and stacking follows their order.
        for (const QVector<QGraphicsItem *> &face : p_Target.m_Faces) {
            for (QGraphicsItem *item : face) {
                if (item->scene() == &scene)
                    continue;
                scene.addItem(item);
                scene.m_DocumentItems.append(item);
            }
        }
        scene.m_InsideItems = p_Target.m_Faces[Inside].toList();
        scene.m_OutsideItems = p_Target.m_Faces[Outside].toList();
        scene.stackInFaceOrder();
    }
    // Item states are applied only to items now in the scene, so the items just removed are
    // skipped.
    for (auto it = p_Target.m_Items.cbegin(); it != p_Target.m_Items.cend(); ++it) {
        if (it.key()->scene() == &scene)
            it->applyTo(it.key());
    }
    if (p_Sheet) {
        scene.m_InsideOrientation = p_Target.m_Orientation[Inside];
        scene.m_OutsideOrientation = p_Target.m_Orientation[Outside];
        scene.m_InsideColor = p_Target.m_SheetColor[Inside];
        scene.m_OutsideColor = p_Target.m_SheetColor[Outside];
        scene.m_BleedMm = p_Target.m_BleedMm;
        scene.m_Folds = p_Target.m_Folds;
        scene.m_SafeMargin = p_Target.m_SafeMargin;
        scene.m_Palette = p_Target.m_Palette;
        for (int face = 0; face < 2; ++face) {
            scene.m_Guides[face][0] = p_Target.m_Guides[face][0];
            scene.m_Guides[face][1] = p_Target.m_Guides[face][1];
        }
        scene.update(); // the bleed band, the folds, the safe margin and the guides
        // Compared before the assignment, so that paperSelected goes out only for a real change.
        const bool newPaper = scene.m_CurrentPaper != p_Target.m_Paper;
        scene.m_CurrentPaper = p_Target.m_Paper;
        const SideType side = scene.isInside() ? Inside : Outside;
        scene.m_Sheet->setOrientation(scene.orientation(side));
        scene.m_Sheet->setSceneColor(scene.sceneColor(side));
        // An index outside the paper list leaves the sheet's rectangle as it was; any orientation
        // other than vertical swaps the paper's width and height.
        if (p_Target.m_Paper >= 0 && p_Target.m_Paper < scene.m_Papers.size()) {
            const QSizeF size = scene.m_Papers.at(p_Target.m_Paper)->m_Size;
            if (scene.orientation(side) == Qt::Vertical)
                scene.m_Sheet->setRect(QRectF(0, 0, size.width(), size.height()));
            else
                scene.m_Sheet->setRect(QRectF(0, 0, size.height(), size.width()));
        }
        scene.applySheetRect();
        if (newPaper && p_Target.m_Paper >= 0)
            emit scene.paperSelected(p_Target.m_Paper);
    }
    // A step that changed the other face alone shows that face, so that undoing it is seen.
    const int shown = 1 << (scene.isInside() ? Inside : Outside);
    // Example: undoing a change to an outside item while the inside is shown gives changedFaces 1
    // << Outside, which misses the shown bit, so the view switches to the outside.
    if (changedFaces != 0 && (changedFaces & shown) == 0)
        scene.switchSide(scene.isInside() ? Outside : Inside);
    // Only the items of the face shown are drawn, each as its own visibility says.
    const bool inside = scene.isInside();
    for (QGraphicsItem *item : qAsConst(scene.m_InsideItems))
        item->setVisible(inside && DocumentItem::isShownByUser(item));
    for (QGraphicsItem *item : qAsConst(scene.m_OutsideItems))
        item->setVisible(!inside && DocumentItem::isShownByUser(item));
    // The window brings its controls up to date while nothing is recorded: whatever they send back
    // is part of the document as restored, not a step made in the middle of undoing one.
    emit scene.documentRestored();
    // Recording resumes with a fresh snapshot, so the next commit compares against the restored
    // document and the restoring itself makes no step.
    m_Restoring = false;
    m_Recorded = capture();
}
