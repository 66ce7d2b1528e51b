// Editing commands on the selection: the clipboard, duplicate, delete, select all, the stacking
// order, moving by keys, the face, renaming; their keys, their ribbon buttons and the view's
// context menu.
#include "mainwindow.h"

#include "brochurescene.h"
#include "brochuretextitem.h"
#include "brochureview.h"
#include "documentitem.h"
#include "itemclipboard.h"
#include "objectlist.h"
#include "pixmapitem.h"
#include "qribbontabs.h"
#include "ribbonsection.h"
#include "scenechange.h"
#include "shapeitem.h"
#include "sidetype.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGraphicsItem>
#include <QIcon>
#include <QMenu>
#include <QMimeData>
#include <QShortcut>
#include <QStatusBar>
#include <QToolButton>

#include <cmath>

namespace {
// How far pasted or duplicated items move from items they would otherwise hide: about 3 mm at
// 300 dpi, enough to see both at a glance.
const double s_PasteStep = 40;
// How long a command's message stays in the status bar.
const int s_MessageTime = 8000;
// The merge key of moves by the arrow keys.
const int s_ArrowMoves = SceneChange::FirstFreeKey + 1;

QGraphicsItem *brochureItemOf(QGraphicsItem *p_Item)
{
    // A picture's handles belong to it.
    QGraphicsItem *top = p_Item->topLevelItem();
    return DocumentItem::of(top) ? top : nullptr;
}

bool isScaleLocked(QGraphicsItem *p_Item)
{
    const DocumentItem *item = DocumentItem::of(p_Item);
    return item && item->isScaleLocked();
}
}

QList<QKeySequence> MainWindow::freeKeys(const QList<QKeySequence> &p_Keys) const
{
    // A key that two commands share runs neither of them (Qt's "Ambiguous shortcut overload").
    // The standard keys differ by desktop: X11 binds Ctrl+D to Delete as well as Del, and Ctrl+D
    // is Duplicate's. So a key goes to the command that named it first, and a later command's
    // standard binding goes without it.
    QList<QKeySequence> taken;
    for (const QAction *action : findChildren<QAction *>())
        taken += action->shortcuts();
    for (const QShortcut *shortcut : findChildren<QShortcut *>())
        taken += shortcut->key();
    QList<QKeySequence> free;
    for (const QKeySequence &key : p_Keys)
        if (!key.isEmpty() && !taken.contains(key) && !free.contains(key))
            free.append(key);
    return free;
}

QAction *MainWindow::makeAction(const char *p_Name, const QString &p_Text, const QString &p_Icon,
                                const QList<QKeySequence> &p_WantedKeys)
{
    const QList<QKeySequence> keys = freeKeys(p_WantedKeys);
    auto *action = new QAction(p_Text, this);
    action->setObjectName(QLatin1String(p_Name));
    if (!p_Icon.isEmpty())
        action->setIcon(QIcon(QStringLiteral("://images/") + p_Icon));
    action->setShortcuts(keys);
    // Buttons show icons only; the tooltip says what a button does and which key does it too.
    if (!keys.isEmpty())
        action->setToolTip(
            tr("%1 (%2)").arg(p_Text, keys.first().toString(QKeySequence::NativeText)));
    else
        action->setToolTip(p_Text);
    // The keys work wherever the focus is in the window, unless the focused control (a text being
    // typed in, a spin box) takes the same key itself.
    addAction(action);
    return action;
}

void MainWindow::buildEditActions()
{
    m_CutAction = makeAction("cut_action", tr("Cut"), QStringLiteral("Actions-edit-cut.ico"),
                             QKeySequence::keyBindings(QKeySequence::Cut));
    m_CopyAction = makeAction("copy_action", tr("Copy"), QStringLiteral("Actions-edit-copy.ico"),
                              QKeySequence::keyBindings(QKeySequence::Copy));
    m_PasteAction
        = makeAction("paste_action", tr("Paste"), QStringLiteral("Actions-edit-paste.ico"),
                     QKeySequence::keyBindings(QKeySequence::Paste));
    m_DuplicateAction
        = makeAction("duplicate_action", tr("Duplicate"), QStringLiteral("duplicate.ico"),
                     { QKeySequence(Qt::CTRL + Qt::Key_D) });
    m_DeleteAction
        = makeAction("delete_action", tr("Delete"), QStringLiteral("Actions-edit-delete.ico"),
                     QKeySequence::keyBindings(QKeySequence::Delete));
    m_SelectAllAction = makeAction("select_all_action", tr("Select all on this face"),
                                   QStringLiteral("Actions-edit-select-all.ico"),
                                   QKeySequence::keyBindings(QKeySequence::SelectAll));
    m_FrontAction = makeAction("bring_to_front_action", tr("Bring to front"),
                               QStringLiteral("Actions-go-top.ico"),
                               { QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_BracketRight) });
    m_ForwardAction = makeAction("bring_forward_action", tr("Bring forward"),
                                 QStringLiteral("Actions-go-up.ico"),
                                 { QKeySequence(Qt::CTRL + Qt::Key_BracketRight) });
    m_BackwardAction = makeAction("send_backward_action", tr("Send backward"),
                                  QStringLiteral("Actions-go-down.ico"),
                                  { QKeySequence(Qt::CTRL + Qt::Key_BracketLeft) });
    m_BackAction = makeAction("send_to_back_action", tr("Send to back"),
                              QStringLiteral("Actions-go-bottom.ico"),
                              { QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_BracketLeft) });
    m_LockAction = makeAction("keep_proportions_action", tr("Keep proportions"),
                              QStringLiteral("Actions-document-encrypt.ico"), {});
    m_LockAction->setCheckable(true);
    m_OtherFaceAction = makeAction("other_face_action", tr("Move to the other face"),
                                   QStringLiteral("out.ico"), {});

    // The document commands of the file menu, on their standard keys.
    QAction *newAction
        = makeAction("new_action", tr("New brochure"), QStringLiteral("Actions-document-new.ico"),
                     QKeySequence::keyBindings(QKeySequence::New));
    QAction *openAction
        = makeAction("open_action", tr("Open project"), QStringLiteral("Actions-document-open.ico"),
                     QKeySequence::keyBindings(QKeySequence::Open));
    QAction *saveAction
        = makeAction("save_action", tr("Save project"), QStringLiteral("Actions-document-save.ico"),
                     QKeySequence::keyBindings(QKeySequence::Save));
    // Some desktops bind no key to Save As; Ctrl+Shift+S is what most programs use then.
    QList<QKeySequence> saveAsKeys = QKeySequence::keyBindings(QKeySequence::SaveAs);
    if (saveAsKeys.isEmpty())
        saveAsKeys << QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_S);
    QAction *saveAsAction = makeAction("save_as_action", tr("Save project as"),
                                       QStringLiteral("Actions-document-save-as.ico"), saveAsKeys);
    QAction *quitAction
        = makeAction("quit_action", tr("Quit"), QStringLiteral("Actions-dialog-close.ico"),
                     QKeySequence::keyBindings(QKeySequence::Quit));
    // As the file menu's first New button: an A4 landscape brochure.
    connect(newAction, &QAction::triggered, this,
            [this] { newClicked(QPagedPaintDevice::A4, Qt::Horizontal); });
    connect(openAction, &QAction::triggered, this, qOverload<>(&MainWindow::openFile));
    connect(saveAction, &QAction::triggered, this, &MainWindow::saveToFile);
    connect(saveAsAction, &QAction::triggered, this, &MainWindow::saveToNewFile);
    connect(quitAction, &QAction::triggered, this, &MainWindow::close);

    connect(m_CutAction, &QAction::triggered, this, &MainWindow::cutSelection);
    connect(m_CopyAction, &QAction::triggered, this, &MainWindow::copySelection);
    connect(m_PasteAction, &QAction::triggered, this, &MainWindow::paste);
    connect(m_DuplicateAction, &QAction::triggered, this, &MainWindow::duplicateSelection);
    connect(m_DeleteAction, &QAction::triggered, this, &MainWindow::deleteSelection);
    connect(m_SelectAllAction, &QAction::triggered, this, &MainWindow::selectAllOnFace);
    connect(m_FrontAction, &QAction::triggered, this, &MainWindow::bringToFront);
    connect(m_ForwardAction, &QAction::triggered, this, &MainWindow::bringForward);
    connect(m_BackwardAction, &QAction::triggered, this, &MainWindow::sendBackward);
    connect(m_BackAction, &QAction::triggered, this, &MainWindow::sendToBack);
    connect(m_LockAction, &QAction::triggered, this, &MainWindow::setSelectionScaleLocked);
    connect(m_OtherFaceAction, &QAction::triggered, this, &MainWindow::moveSelectionToOtherFace);

    // Escape and the arrow keys belong to the view: in the object list, a spin box or a name being
    // typed they keep their own meaning.
    auto *escape = new QAction(tr("Stop editing, then clear the selection"), m_View);
    escape->setObjectName(QStringLiteral("escape_action"));
    escape->setShortcut(QKeySequence(Qt::Key_Escape));
    escape->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    m_View->addAction(escape);
    connect(escape, &QAction::triggered, this, &MainWindow::escapePressed);
    struct Nudge
    {
        int m_Key;
        double m_Dx;
        double m_Dy;
    };
    for (const Nudge &nudge : { Nudge { Qt::Key_Left, -1, 0 }, Nudge { Qt::Key_Right, 1, 0 },
                                Nudge { Qt::Key_Up, 0, -1 }, Nudge { Qt::Key_Down, 0, 1 } }) {
        // Shift moves ten units at a time.
        for (const int factor : { 1, 10 }) {
            auto *action = new QAction(tr("Move the selection"), m_View);
            action->setShortcut(QKeySequence(nudge.m_Key | (factor == 10 ? int(Qt::SHIFT) : 0)));
            action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            m_View->addAction(action);
            const double dx = nudge.m_Dx * factor;
            const double dy = nudge.m_Dy * factor;
            connect(action, &QAction::triggered, this, [this, dx, dy] { moveSelectionBy(dx, dy); });
            m_NudgeActions.append(action);
            // Alt moves past the lines the snapping would stop at, as it drags freely.
            auto *freely = new QAction(tr("Move the selection without snapping"), m_View);
            freely->setShortcut(QKeySequence(action->shortcut()[0] | int(Qt::ALT)));
            freely->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            m_View->addAction(freely);
            connect(freely, &QAction::triggered, this,
                    [this, dx, dy] { moveSelectionFreelyBy(dx, dy); });
            m_NudgeActions.append(freely);
        }
    }

    // While a text is typed in, these keys are the text's, not the selection's.
    QList<QKeySequence> typing;
    for (QAction *action :
         { m_DuplicateAction, m_FrontAction, m_ForwardAction, m_BackwardAction, m_BackAction })
        typing += action->shortcuts();
    // Alt with an arrow moves the selection; in a text being typed in the arrows are the text's.
    for (QAction *action : qAsConst(m_NudgeActions))
        if (action->shortcut()[0] & int(Qt::ALT))
            typing += action->shortcut();
    m_View->setTypingKeys(typing);

    m_View->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_View, &QWidget::customContextMenuRequested, this, &MainWindow::showViewMenu);
    for (const auto signal : { &BrochureScene::itemSeleced, &BrochureScene::itemDeseleced,
                               &BrochureScene::itemRemoved })
        connect(m_Scene, signal, this, &MainWindow::updateEditActions);
    connect(m_Scene, &BrochureScene::sceneLoaded, this, &MainWindow::updateEditActions);
    connect(m_Scene, &BrochureScene::itemsRestacked, this, &MainWindow::rebuildItemList);
    updateEditActions();
}

void MainWindow::addActionSection(QRibbonTabs *p_Ribbon, QWidget *p_Tab, const QString &p_Title,
                                  const QList<QAction *> &p_Actions)
{
    // An action may have a button on more than one tab; the tab tells them apart.
    const QString tab = p_Tab == m_TextTab ? QStringLiteral("_text")
        : p_Tab == m_ImageTab              ? QStringLiteral("_image")
                                           : QString();
    RibbonSection *section = p_Ribbon->addSection(p_Tab, p_Title);
    for (QAction *action : p_Actions) {
        QToolButton *button
            = section->addButton(action->icon(), action->isEnabled(), QString(), QString());
        button->setObjectName(action->objectName().chopped(int(qstrlen("_action"))) + tab
                              + QStringLiteral("_button"));
        // The button is the action's: it triggers it, follows its state and tooltip, and a
        // screen reader and the tests learn its key from it. Icons only, as the ribbon's others.
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setDefaultAction(action);
    }
}

void MainWindow::updateEditActions()
{
    const bool any = m_Scene->selectedCount() > 0;
    for (QAction *action :
         { m_CutAction, m_CopyAction, m_DuplicateAction, m_DeleteAction, m_FrontAction,
           m_ForwardAction, m_BackwardAction, m_BackAction, m_LockAction, m_OtherFaceAction })
        action->setEnabled(any);
    for (QAction *action : qAsConst(m_NudgeActions))
        action->setEnabled(any);
    m_LockAction->setChecked(any && isScaleLocked(m_Scene->selectedItem()));
    m_OtherFaceAction->setText(m_Scene->isInside() ? tr("Move to the outside face")
                                                   : tr("Move to the inside face"));
}

void MainWindow::copySelection()
{
    const QList<QGraphicsItem *> selection = m_Scene->selectedInOrder();
    if (selection.isEmpty())
        return;
    QApplication::clipboard()->setMimeData(itemsMimeData(*m_Scene, selection));
    statusBar()->showMessage(selection.size() == 1 ? tr("Copied 1 item.")
                                                   : tr("Copied %1 items.").arg(selection.size()),
                             s_MessageTime);
}

void MainWindow::cutSelection()
{
    if (m_Scene->selectedCount() == 0)
        return;
    const SceneChange change(m_Scene, tr("Cut"));
    copySelection();
    deleteSelection();
}

void MainWindow::deleteSelection()
{
    if (m_Scene->selectedCount() == 0)
        return;
    // Working in the object list, the user goes on from the deleted row to its neighbour on the
    // same face; on the canvas the selection is gone with the items. The face shown stays.
    QGraphicsItem *next = m_ObjectList->leads() ? itemAfterDelete() : nullptr;
    {
        const SceneChange change(m_Scene, tr("Delete"));
        m_Scene->removeSelected();
    }
    if (next) {
        next->setSelected(true);
        m_ObjectList->setLeads(true);
    }
}

void MainWindow::paste()
{
    const QMimeData *data = QApplication::clipboard()->mimeData();
    if (!data || data->formats().isEmpty()) {
        statusBar()->showMessage(tr("Nothing was pasted: the clipboard is empty."), s_MessageTime);
        return;
    }
    const SceneChange change(m_Scene, tr("Paste"));
    const QList<QGraphicsItem *> before = m_Scene->shownItems();
    const bool ours = data->hasFormat(itemsMimeType());
    QList<QGraphicsItem *> added;
    QString error;
    if (!pasteMimeData(*m_Scene, *data, &added, &error)) {
        statusBar()->showMessage(tr("Nothing was pasted: %1.").arg(error), s_MessageTime);
        return;
    }
    if (ours) {
        // Where they were copied from, unless that hides what is there.
        moveClearOf(added, before);
    } else {
        for (QGraphicsItem *item : qAsConst(added))
            placeInPanel(item);
        moveClearOf(added.mid(1), before + added.mid(0, 1));
    }
    showAddedItems(added);
}

void MainWindow::duplicateSelection()
{
    const QList<QGraphicsItem *> selection = m_Scene->selectedInOrder();
    if (selection.isEmpty())
        return;
    const SceneChange change(m_Scene, tr("Duplicate"));
    const QList<QGraphicsItem *> before = m_Scene->shownItems();
    QList<QGraphicsItem *> added;
    QString error;
    if (!pasteItemsText(*m_Scene, m_Scene->itemsToXmlUtf8(selection), &added, &error)) {
        statusBar()->showMessage(tr("Nothing was duplicated: %1.").arg(error), s_MessageTime);
        return;
    }
    moveClearOf(added, before);
    showAddedItems(added);
}

void MainWindow::moveClearOf(const QList<QGraphicsItem *> &p_Added,
                             const QList<QGraphicsItem *> &p_Before)
{
    // Positions pass through the project text with six significant digits, so "exactly on" allows
    // for that rounding.
    const auto hides = [&] {
        for (const QGraphicsItem *added : p_Added)
            for (const QGraphicsItem *item : p_Before)
                if (std::abs(added->x() - item->x()) < 0.5
                    && std::abs(added->y() - item->y()) < 0.5)
                    return true;
        return false;
    };
    for (int step = 0; step < p_Before.size() + 1 && hides(); ++step)
        for (QGraphicsItem *added : p_Added)
            added->moveBy(s_PasteStep, s_PasteStep);
}

void MainWindow::rebuildItemList()
{
    // Emptying the list must not read as the user clearing the selection there.
    const bool updating = m_Updating;
    m_Updating = true;
    fillRows(false);
    const QList<QGraphicsItem *> selected = m_Scene->selectedInOrder();
    for (QGraphicsItem *item : selected)
        selectRowsOf(item, true);
    m_Updating = updating;
}

void MainWindow::showAddedItems(const QList<QGraphicsItem *> &p_Added)
{
    m_Scene->deselectAll();
    m_ObjectList->addRows(p_Added);
    for (QGraphicsItem *item : p_Added)
        item->setSelected(true);
}

void MainWindow::placeInPanel(QGraphicsItem *p_Item)
{
    const QRectF sheet = m_Scene->sceneRect();
    if (sheet.isEmpty())
        return;
    const QPointF centre = m_View->mapToScene(m_View->viewport()->rect().center());
    const SideType side = m_Scene->isInside() ? Inside : Outside;
    const Qt::Orientation orientation = m_Scene->orientation(side);
    const FoldGeometry &folds = m_Scene->foldGeometry();
    const QRectF panel
        = folds.panels(sheet, orientation, side)[folds.panelAt(sheet, orientation, side, centre)];
    if (auto *image = dynamic_cast<PixmapItem *>(p_Item)) {
        const QSizeF size = image->boundingRect().size();
        // Shown smaller, the picture keeps all its pixels: every scaling starts from the original.
        if (size.width() > panel.width() || size.height() > panel.height()) {
            if (size.width() / panel.width() >= size.height() / panel.height())
                image->scaleToWidth(int(panel.width()));
            else
                image->scaleToHeight(int(panel.height()));
        }
    }
    p_Item->setPos(p_Item->pos() + panel.center() - p_Item->sceneBoundingRect().center());
}

void MainWindow::selectAllOnFace()
{
    const QList<QGraphicsItem *> items = m_Scene->shownItems();
    for (QGraphicsItem *item : items)
        if (item->isVisible() && !item->isSelected())
            item->setSelected(true);
}

void MainWindow::escapePressed()
{
    const QList<BrochureTextItem *> texts = m_Scene->textItems();
    for (BrochureTextItem *text : texts) {
        if (text->isEditing()) {
            text->stopEditing();
            // The typing of this session is one step, whatever is typed in the next.
            m_Scene->endGesture();
            return;
        }
    }
    m_Scene->deselectAll();
}

void MainWindow::restack(int p_Move, const QString &p_Name)
{
    const SceneChange change(m_Scene, p_Name);
    m_Scene->restackSelected(static_cast<BrochureScene::StackMove>(p_Move));
}

void MainWindow::bringToFront()
{
    restack(BrochureScene::ToFront, m_FrontAction->text());
}

void MainWindow::bringForward()
{
    restack(BrochureScene::Forward, m_ForwardAction->text());
}

void MainWindow::sendBackward()
{
    restack(BrochureScene::Backward, m_BackwardAction->text());
}

void MainWindow::sendToBack()
{
    restack(BrochureScene::ToBack, m_BackAction->text());
}

void MainWindow::setSelectionScaleLocked(bool p_Locked)
{
    const SceneChange change(m_Scene, p_Locked ? tr("Keep proportions") : tr("Free proportions"));
    m_Scene->setScaleLocked(p_Locked);
    // The panel's lock buttons show the item they describe; setChecked() sends no click.
    ui->lock_text_scale->setChecked(p_Locked);
    ui->lock_image_scale->setChecked(p_Locked);
}

void MainWindow::moveSelectionToOtherFace()
{
    const QList<QGraphicsItem *> selection = m_Scene->selectedInOrder();
    if (selection.isEmpty())
        return;
    const bool toOutside = m_Scene->isInside();
    const SceneChange change(m_Scene, m_OtherFaceAction->text());
    for (QGraphicsItem *item : selection) {
        if (toOutside)
            m_Scene->moveItemToOutside(item);
        else
            m_Scene->moveItemToInside(item);
    }
    // The rows' face buttons show where each item is.
    rebuildItemList();
    statusBar()->showMessage(toOutside ? tr("Moved to the outside face.")
                                       : tr("Moved to the inside face."),
                             s_MessageTime);
}

void MainWindow::moveSelectionBy(double p_Dx, double p_Dy)
{
    // With snapping on, the keys stop at each line of the face they reach; Alt moves freely.
    const QPointF delta = m_Scene->snappedKeyMove(QPointF(p_Dx, p_Dy));
    moveSelectionFreelyBy(delta.x(), delta.y());
}

void MainWindow::moveSelectionFreelyBy(double p_Dx, double p_Dy)
{
    // A run of presses of the arrow keys on one selection is one step.
    const SceneChange change(m_Scene, tr("Move"), s_ArrowMoves);
    m_Scene->moveSelectedBy(QPointF(p_Dx, p_Dy));
}

void MainWindow::renameItem(QGraphicsItem *p_Item, const QString &p_Name)
{
    const SceneChange change(m_Scene, tr("Rename"));
    DocumentItem *item = DocumentItem::of(p_Item);
    if (!item)
        return;
    item->setItemName(p_Name);
    m_ObjectList->showName(p_Item, p_Name);
}

void MainWindow::showViewMenu(const QPoint &p_Pos)
{
    QGraphicsItem *hit = nullptr;
    const QList<QGraphicsItem *> under = m_View->items(p_Pos);
    for (QGraphicsItem *item : under) {
        if ((hit = brochureItemOf(item)))
            break;
    }
    // A right click on an item that is not selected makes it the selection, as a left click does.
    if (hit && !hit->isSelected()) {
        m_Scene->deselectAll();
        hit->setSelected(true);
    }
    if (m_ViewMenu)
        m_ViewMenu->close();
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("view_menu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addActions({ undoAction(), redoAction() });
    menu->addSeparator();
    // Over a misspelt word of a text being typed in, its corrections come first.
    addSpellingEntries(menu, hit, p_Pos);
    if (hit) {
        menu->addActions(
            { m_CutAction, m_CopyAction, m_PasteAction, m_DuplicateAction, m_DeleteAction });
        menu->addSeparator();
        menu->addActions({ m_FrontAction, m_ForwardAction, m_BackwardAction, m_BackAction });
        menu->addSeparator();
        menu->addActions({ m_LockAction, m_OtherFaceAction });
    } else {
        menu->addActions({ m_PasteAction, m_SelectAllAction, m_FitAction });
        if (!m_Scene->guides(Qt::Vertical).isEmpty() || !m_Scene->guides(Qt::Horizontal).isEmpty())
            menu->addAction(tr("Delete the guides of this face"), m_Scene,
                            &BrochureScene::removeAllGuides);
    }
    m_ViewMenu = menu;
    menu->popup(m_View->viewport()->mapToGlobal(p_Pos));
}
