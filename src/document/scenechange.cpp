/*
 * Opens a change in the scene's history on construction and closes it, with this name and merge
 * key, on destruction.
 */
#include "scenechange.h"
#include "brochurescene.h"
#include "scenehistory.h"

SceneChange::SceneChange(BrochureScene *p_Scene, const QString &p_Name, int p_MergeKey)
    : m_Scene(p_Scene)
    , m_Name(p_Name)
    , m_MergeKey(p_MergeKey)
{
    m_Scene->m_History->beginChange();
}

SceneChange::~SceneChange()
{
    m_Scene->m_History->endChange(m_Name, m_MergeKey);
}
