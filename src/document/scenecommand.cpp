#include "scenecommand.h"
#include "scenehistory.h"

#include <QSet>

SceneCommand::SceneCommand(SceneHistory &p_History, SceneState p_Before, SceneState p_After,
                           bool p_Faces, bool p_Sheet, const QString &p_Name, int p_MergeKey)
    : QUndoCommand(p_Name)
    , m_History(p_History)
    , m_Before(std::move(p_Before))
    , m_After(std::move(p_After))
    , m_Faces(p_Faces)
    , m_Sheet(p_Sheet)
    , m_MergeKey(p_MergeKey)
{
}

bool SceneCommand::mergeWith(const QUndoCommand *p_Other)
{
    const auto *other = dynamic_cast<const SceneCommand *>(p_Other);
    // Items coming and going, or a step over other items, stay steps of their own.
    if (!other || m_Sealed || m_Faces || other->m_Faces || m_Sheet != other->m_Sheet)
        return false;
    const QList<QGraphicsItem *> mine = m_After.m_Items.keys();
    const QList<QGraphicsItem *> theirs = other->m_After.m_Items.keys();
    if (QSet<QGraphicsItem *>(mine.begin(), mine.end())
        != QSet<QGraphicsItem *>(theirs.begin(), theirs.end()))
        return false;
    m_After.m_Items = other->m_After.m_Items;
    if (m_Sheet)
        m_After.takeSheetOf(other->m_After);
    // A gesture that ended where it began (a slider moved and brought back) is no step at all.
    bool unchanged = !m_Sheet || m_Before.sameSheet(m_After);
    for (auto it = m_Before.m_Items.cbegin(); unchanged && it != m_Before.m_Items.cend(); ++it)
        unchanged = it->differences(m_After.m_Items.value(it.key())) == 0;
    setObsolete(unchanged);
    return true;
}

void SceneCommand::undo()
{
    m_History.restore(m_Before, m_Faces, m_Sheet);
}

void SceneCommand::redo()
{
    if (!m_Pushed) {
        m_Pushed = true;
        return;
    }
    m_History.restore(m_After, m_Faces, m_Sheet);
}
