#pragma once
#include <QString>

class BrochureScene;

// Makes every edit of the document made during its lifetime one step of the scene's undo history:
//
//     SceneChange change(scene, tr("Paste"));
//     ... add, remove, move, restyle items, change the paper or the faces ...
//
// When the outermost change ends, the history compares the document with its state before and
// pushes a step holding only the differences (nothing when nothing a save writes changed). Items
// removed meanwhile are kept by the step, so undoing brings back the same items. Changes nest: only
// the outermost counts, with its name. Without a name the step is named after what changed ("Move",
// "Change font", ...). Consecutive steps with the same non-zero merge key that touch the same items
// merge into one, until BrochureScene::endGesture() closes the last one: a slider's movement, a
// value typed into a box, the typing of one editing session each make a single step.
class SceneChange
{
public:
    // Merge keys used by the editor itself; callers pick their own from FirstFreeKey on.
    enum MergeKey {
        NoMerge = 0,
        Typing,
        Opacity,
        PositionX,
        PositionY,
        PictureWidth,
        PictureHeight,
        TextWidth,
        TextHeight,
        FontSize,
        FontFamily,
        Bleed,
        SafeMargin,
        FirstFreeKey = 100
    };

    explicit SceneChange(BrochureScene *p_Scene, const QString &p_Name = QString(),
                         int p_MergeKey = NoMerge);
    ~SceneChange();
    SceneChange(const SceneChange &) = delete;
    SceneChange &operator=(const SceneChange &) = delete;

private:
    BrochureScene *m_Scene;
    QString m_Name;
    int m_MergeKey;
};
