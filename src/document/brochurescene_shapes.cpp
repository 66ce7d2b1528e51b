// Editing commands on the selected shapes: their look and their size. Each is one step of the
// history; a value typed or a spin box held down on the same shapes merges into one.
#include "brochurescene.h"

#include "scenechange.h"
#include "shapeitem.h"

#include <QGraphicsItem>

namespace {

// Each key starts 40 past SceneChange::FirstFreeKey; a SceneChange given a key may merge with the
// step before it that has the same key, so width, height, stroke width and radius edits never
// merge with one another.
enum MergeKey {
    ShapeWidth = SceneChange::FirstFreeKey + 40,
    ShapeHeight,
    StrokeWidth,
    CornerRadius
};

// Applies the change to each selected shape in turn; an empty selection changes nothing.
template <typename Change> void changeShapes(const QList<ShapeItem *> p_Selected, Change p_Change)
{
    for (ShapeItem *shape : p_Selected)
        p_Change(shape);
}

} // namespace

void BrochureScene::setShapeFill(QColor p_Color)
{
    // The change is opened before the edits below and stays in scope until they are done, so all
    // of them land in the one step.
    SceneChange change(this, tr("Change fill"));
    changeShapes(selectedOf<ShapeItem>(),
                 [&](ShapeItem *p_Shape) { p_Shape->setFillColor(p_Color); });
}

void BrochureScene::setShapeStroke(QColor p_Color)
{
    SceneChange change(this, tr("Change stroke"));
    changeShapes(selectedOf<ShapeItem>(),
                 [&](ShapeItem *p_Shape) { p_Shape->setStrokeColor(p_Color); });
}

void BrochureScene::setShapeStrokeWidth(double p_Width)
{
    // Only stroke width carries a key; stroke colour and dash pass none.
    SceneChange change(this, tr("Change stroke"), StrokeWidth);
    changeShapes(selectedOf<ShapeItem>(),
                 [&](ShapeItem *p_Shape) { p_Shape->setStrokeWidth(p_Width); });
}

void BrochureScene::setShapeDash(int p_Dash)
{
    // Out-of-range indices are clamped to 0..3, so 7 becomes 3 and -1 becomes 0.
    const auto dash = static_cast<ShapeStyle::Dash>(qBound(0, p_Dash, 3));
    SceneChange change(this, tr("Change stroke"));
    changeShapes(selectedOf<ShapeItem>(), [&](ShapeItem *p_Shape) { p_Shape->setDash(dash); });
}

void BrochureScene::setShapeRadius(double p_Radius)
{
    SceneChange change(this, tr("Change corners"), CornerRadius);
    changeShapes(selectedOf<ShapeItem>(),
                 [&](ShapeItem *p_Shape) { p_Shape->setCornerRadius(p_Radius); });
}

void BrochureScene::resizeShapeW(double p_Value)
{
    SceneChange change(this, tr("Resize"), ShapeWidth);
    changeShapes(selectedOf<ShapeItem>(), [&](ShapeItem *p_Shape) {
        // With the scale locked, a 200×100 shape given width 300 gets height 300·100/200 = 150.
        const QSizeF size = p_Shape->size();
        // A box without width has no proportions to keep.
        if (p_Shape->isScaleLocked() && size.width() > 0)
            p_Shape->setSize(QSizeF(p_Value, p_Value * size.height() / size.width()));
        else
            p_Shape->setWidth(p_Value);
    });
}

void BrochureScene::resizeShapeH(double p_Value)
{
    SceneChange change(this, tr("Resize"), ShapeHeight);
    changeShapes(selectedOf<ShapeItem>(), [&](ShapeItem *p_Shape) {
        const QSizeF size = p_Shape->size();
        // Mirror of the width case: a locked 200×100 shape given height 50 gets width 50·200/100 =
        // 100.
        if (p_Shape->isScaleLocked() && size.height() > 0)
            p_Shape->setSize(QSizeF(p_Value * size.width() / size.height(), p_Value));
        else
            p_Shape->setHeight(p_Value);
    });
}
