#pragma once
#include "scenestate.h"

#include <QList>
#include <QUndoCommand>

class SceneHistory;

// One step of the history: the document's state before and after it, for the items it touched,
// and for the faces and the sheet only when they changed. Items it took off the sheet stay alive
// in it, so that undoing brings back the same item with its pixels.
class SceneCommand : public QUndoCommand
{
public:
    SceneCommand(SceneHistory &p_History, SceneState p_Before, SceneState p_After, bool p_Faces,
                 bool p_Sheet, const QString &p_Name, int p_MergeKey);

    int id() const override { return m_MergeKey != 0 ? m_MergeKey : -1; }
    bool mergeWith(const QUndoCommand *p_Other) override;
    void undo() override;
    void redo() override;
    void seal() { m_Sealed = true; }

private:
    SceneHistory &m_History;
    SceneState m_Before;
    SceneState m_After;
    bool m_Faces;
    bool m_Sheet;
    int m_MergeKey;
    bool m_Sealed = false;
    bool m_Pushed = false; // the first redo comes from the push, after the change was made
};
