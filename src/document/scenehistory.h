#pragma once
#include "scenestate.h"

#include <QCoreApplication>
#include <QHash>
#include <QString>

#include <memory>

class BrochureScene;
class QGraphicsItem;
class QUndoStack;

// The scene's undo history. It keeps the document's state as of the last step and, when an edit
// ends, compares the document with it and pushes a step holding only the differences; undoing and
// redoing a step gives the document back the state on one side of it. An edit ends when the
// outermost SceneChange around it ends, or, for a change nobody wrapped, at once, unless the mouse
// is held on an item: a drag or a handle resize becomes one step when the button is released.
class SceneHistory
{
    Q_DECLARE_TR_FUNCTIONS(SceneHistory)
public:
    explicit SceneHistory(BrochureScene &p_Scene);
    ~SceneHistory();
    Q_DISABLE_COPY(SceneHistory)

    QUndoStack *stack() const { return m_Stack; }

    void beginChange();
    void endChange(const QString &p_Name, int p_MergeKey);
    // An item reported a change of something a save writes.
    void itemChanged();
    // Records what changed since the last step as a step of its own (or merged into the last).
    void commit(const QString &p_Name = QString(), int p_MergeKey = 0);
    // The last step takes no more merges: the gesture that made it is over.
    void endGesture();
    bool undo();
    bool redo();
    // The document as it stands starts a history of its own, unmodified.
    void reset();
    // Drops every step and the state recorded, before the scene deletes its items.
    void clear();
    void suspend() { ++m_Suspended; }
    void resume() { --m_Suspended; }
    bool isRecording() const { return m_Suspended == 0 && !m_Restoring; }
    // Whether a step will hold p_Item once it is taken off the sheet: not when it came and went
    // within one edit, or while nothing is recorded.
    bool keeps(QGraphicsItem *p_Item) const;
    // The document got its first paper, which is no edit.
    void paperGiven(int p_Paper);
    void markSaved();

    // Gives the document the state p_Target holds (a step's partial state).
    void restore(const SceneState &p_Target, bool p_Faces, bool p_Sheet);

private:
    SceneState capture();
    ItemHandle handleOf(QGraphicsItem *p_Item);
    QString nameOf(const SceneState &p_Before, const SceneState &p_After, bool p_Faces,
                   bool p_Sheet, const QList<QGraphicsItem *> &p_Touched, int *p_MergeKey) const;
    void followStack();
    // The faces (bits 1 << SideType) whose sheet, items or order differ from p_Target.
    int facesChangedBy(const SceneState &p_Target, bool p_Faces, bool p_Sheet) const;

    BrochureScene &m_Scene;
    QUndoStack *m_Stack;
    SceneState m_Recorded;
    int m_Depth = 0;
    int m_Suspended = 0;
    bool m_Restoring = false;
    QHash<QGraphicsItem *, std::weak_ptr<QGraphicsItem>> m_Handles;
};
