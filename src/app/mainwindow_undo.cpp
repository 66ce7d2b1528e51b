// Undo and redo: the window's two actions, their ribbon buttons, the ends of gestures that make one
// step of many small changes, and the controls following a document that undo or redo changed.
#include "mainwindow.h"

#include "brochurescene.h"
#include "desktopicons.h"
#include "documentitem.h"
#include "objectlist.h"
#include "qribbontabs.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QComboBox>
#include <QDial>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QGraphicsItem>
#include <QIcon>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QToolButton>
#include <QUndoStack>

void MainWindow::buildUndoRedo()
{
    // Window-wide shortcuts; a text being edited in place, or a box being typed into, takes the
    // keys for its own undo first (it asks for them through the shortcut override).
    m_UndoAction
        = new QAction(DesktopIcons::icon(QStringLiteral("edit-undo"),
                                         QStringLiteral("://images/Actions-edit-undo.ico")),
                      tr("Undo"), this);
    m_UndoAction->setObjectName(QStringLiteral("undo_action"));
    m_UndoAction->setShortcuts(freeKeys(QKeySequence::keyBindings(QKeySequence::Undo)));
    m_RedoAction
        = new QAction(DesktopIcons::icon(QStringLiteral("edit-redo"),
                                         QStringLiteral("://images/Actions-edit-redo.ico")),
                      tr("Redo"), this);
    m_RedoAction->setObjectName(QStringLiteral("redo_action"));
    m_RedoAction->setShortcuts(freeKeys(QKeySequence::keyBindings(QKeySequence::Redo)));
    addAction(m_UndoAction);
    addAction(m_RedoAction);
    connect(m_UndoAction, &QAction::triggered, m_Scene, &BrochureScene::undo);
    connect(m_RedoAction, &QAction::triggered, m_Scene, &BrochureScene::redo);

    // Top buttons are placed from the right: redo first puts undo to its left.
    m_RedoButton = m_Ribbon->addTopButton(m_RedoAction->icon(), QString());
    m_RedoButton->setObjectName(QStringLiteral("redo_button"));
    m_UndoButton = m_Ribbon->addTopButton(m_UndoAction->icon(), QString());
    m_UndoButton->setObjectName(QStringLiteral("undo_button"));
    connect(m_UndoButton, &QPushButton::clicked, m_UndoAction, &QAction::trigger);
    connect(m_RedoButton, &QPushButton::clicked, m_RedoAction, &QAction::trigger);

    QUndoStack *stack = m_Scene->undoStack();
    for (auto signal : { &QUndoStack::canUndoChanged, &QUndoStack::canRedoChanged })
        connect(stack, signal, this, &MainWindow::showUndoRedoState);
    for (auto signal : { &QUndoStack::undoTextChanged, &QUndoStack::redoTextChanged })
        connect(stack, signal, this, &MainWindow::showUndoRedoState);
    connect(m_Scene, &BrochureScene::documentRestored, this, &MainWindow::documentRestored);

    // A movement of a dial, a value typed into a box, a choice in a list is one step however many
    // values it passed through.
    const auto endGesture = [this] { m_Scene->endGesture(); };
    for (QDial *dial : { ui->opacity_slider_text, ui->opacity_slider_image })
        connect(dial, &QDial::sliderReleased, this, endGesture);
    for (QDoubleSpinBox *box : { ui->image_x_box, ui->image_y_box, ui->image_w_box, ui->image_h_box,
                                 ui->text_x_box, ui->text_y_box, ui->text_w_box, ui->text_h_box })
        connect(box, &QDoubleSpinBox::editingFinished, this, endGesture);
    for (QComboBox *box : { static_cast<QComboBox *>(ui->font_box), ui->font_size_box }) {
        connect(box, qOverload<int>(&QComboBox::activated), this, endGesture);
        if (box->lineEdit())
            connect(box->lineEdit(), &QLineEdit::editingFinished, this, endGesture);
    }
    showUndoRedoState();
}

void MainWindow::showUndoRedoState()
{
    const QUndoStack *stack = m_Scene->undoStack();
    const auto show = [](QAction *p_Action, QPushButton *p_Button, bool p_Possible,
                         const QString &p_Text) {
        p_Action->setEnabled(p_Possible);
        p_Action->setText(p_Text);
        const QString tip
            = tr("%1 (%2)").arg(p_Text, p_Action->shortcut().toString(QKeySequence::NativeText));
        p_Action->setToolTip(tip);
        p_Button->setEnabled(p_Possible);
        p_Button->setToolTip(tip);
        // The button shows an icon alone; a screen reader says what the next step would undo.
        p_Button->setAccessibleName(p_Text);
        p_Button->setAccessibleDescription(tip);
    };
    show(m_UndoAction, m_UndoButton, stack->canUndo(),
         stack->canUndo() ? tr("Undo %1").arg(stack->undoText()) : tr("Undo"));
    show(m_RedoAction, m_RedoButton, stack->canRedo(),
         stack->canRedo() ? tr("Redo %1").arg(stack->redoText()) : tr("Redo"));
}

void MainWindow::documentRestored()
{
    // The selection keeps its rows marked, and nothing done to the rows may reach the scene as a
    // change of selection.
    {
        const QScopedValueRollback<bool> guard(m_Updating, true);
        const int tab = m_Ribbon->currentTab();
        const QList<QGraphicsItem *> items = m_Scene->m_InsideItems + m_Scene->m_OutsideItems;
        if (m_ObjectList->items() == items) {
            // The same items in the same order: the rows show the face and visibility the step
            // gave back.
            m_ObjectList->showStates();
        } else {
            // Every item keeps its title, one an undo brought back included.
            fillRows(false);
        }
        const QList<QGraphicsItem *> selected = m_Scene->selectedInOrder();
        for (QGraphicsItem *item : selected)
            selectRowsOf(item, true);
        m_Ribbon->setCurrentTab(tab);
    }
    showDocumentState();
    QGraphicsItem *shown
        = m_Scene->selectedInOrder().isEmpty() ? nullptr : m_Scene->selectedInOrder().first();
    if (shown) {
        // The panel shows the item's values as they are now, on the tab the user is on.
        const int tab = m_Ribbon->currentTab();
        itemSeleced(shown);
        m_Ribbon->setCurrentTab(tab);
    } else {
        clearPanel();
    }
}
