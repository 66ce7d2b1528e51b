#include "scenestate.h"
#include "brochuretextitem.h"
#include "pixmapitem.h"
#include "shapeitem.h"

ItemState ItemState::of(const ItemHandle &p_Item)
{
    ItemState state;
    state.m_Item = p_Item;
    QGraphicsItem *item = p_Item.get();
    state.m_Pos = item->pos();
    state.m_Opacity = item->opacity();
    if (auto *text = dynamic_cast<BrochureTextItem *>(item)) {
        state.m_IsText = true;
        state.m_ScaleLocked = text->isScaleLocked();
        state.m_Visible = text->isItemVisible();
        state.m_Name = text->itemName();
        state.m_Text = text->toPlainText();
        state.m_Font = text->font();
        state.m_Color = text->defaultTextColor();
        state.m_Scale = text->scale();
        state.m_FrameWidth = text->frameWidth();
        state.m_Formatting = text->formatting();
    } else if (auto *image = dynamic_cast<PixmapItem *>(item)) {
        state.m_ScaleLocked = image->isScaleLocked();
        state.m_Visible = image->isItemVisible();
        state.m_Name = image->itemName();
        state.m_ShownSize = image->pixmap().size();
        state.m_Original = image->originalPixmap();
        if (image->isCropped())
            state.m_Crop = image->cropRect();
        state.m_Png = image->readySourcePng();
        state.m_FileName = image->fileName();
    } else if (auto *shape = dynamic_cast<ShapeItem *>(item)) {
        state.m_ScaleLocked = shape->isScaleLocked();
        state.m_Visible = shape->isItemVisible();
        state.m_Name = shape->itemName();
        state.m_BoxSize = shape->size();
        state.m_Shape = shape->style();
    }
    return state;
}

int ItemState::differences(const ItemState &p_Other) const
{
    int aspects = 0;
    if (m_Pos != p_Other.m_Pos)
        aspects |= Position;
    if (m_Opacity != p_Other.m_Opacity)
        aspects |= Opacity;
    if (m_ScaleLocked != p_Other.m_ScaleLocked)
        aspects |= Lock;
    if (m_Visible != p_Other.m_Visible)
        aspects |= Visibility;
    if (m_Name != p_Other.m_Name)
        aspects |= Name;
    if (m_Text != p_Other.m_Text)
        aspects |= Text;
    if (m_Font != p_Other.m_Font)
        aspects |= Font;
    if (m_Color != p_Other.m_Color)
        aspects |= Color;
    if (m_FrameWidth != p_Other.m_FrameWidth)
        aspects |= Frame;
    if (m_Formatting != p_Other.m_Formatting)
        aspects |= Formatting;
    if (m_Scale != p_Other.m_Scale || m_ShownSize != p_Other.m_ShownSize
        || m_BoxSize != p_Other.m_BoxSize)
        aspects |= Size;
    if (m_Original.cacheKey() != p_Other.m_Original.cacheKey() || m_FileName != p_Other.m_FileName)
        aspects |= Picture;
    if (m_Crop != p_Other.m_Crop)
        aspects |= Crop;
    if (m_Shape != p_Other.m_Shape)
        aspects |= Look;
    return aspects;
}

void ItemState::applyTo(QGraphicsItem *p_Item) const
{
    if (auto *text = dynamic_cast<BrochureTextItem *>(p_Item)) {
        // setPlainText() starts the text's own editing history afresh, so only a text that
        // differs is set.
        if (text->toPlainText() != m_Text)
            text->setPlainText(m_Text);
        text->setFont(m_Font);
        text->setDefaultTextColor(m_Color);
        // After the font and colour, which drop what the runs say of them.
        text->setFrameWidth(m_FrameWidth);
        text->setFormatting(m_Formatting);
        if (text->scale() != m_Scale || !text->transform().isIdentity()) {
            text->resetTransform();
            text->setScale(m_Scale);
        }
        text->setScaleLocked(m_ScaleLocked);
        text->setItemName(m_Name);
        text->setItemVisible(m_Visible);
    } else if (auto *image = dynamic_cast<PixmapItem *>(p_Item)) {
        if (image->originalPixmap().cacheKey() != m_Original.cacheKey()) {
            image->setOriginalPixmap(m_Original);
            // Bytes that were still being encoded are made again from the same pixels.
            if (m_Png.isEmpty())
                image->prepareSourcePng();
            else
                image->setSourcePng(m_Png);
        }
        image->setFileName(m_FileName);
        const QRect crop = image->isCropped() ? image->cropRect() : QRect();
        if (crop != m_Crop)
            image->setCrop(m_Crop);
        if (crop != m_Crop || image->pixmap().size() != m_ShownSize) {
            // The picture shown is the part of the original shown at its own size, else a
            // rescale of it: rescaled to exactly the size recorded, whichever of the scalings made
            // it.
            const QPixmap part = image->shownPart();
            if (m_ShownSize == part.size())
                image->setPixmap(part);
            else if (m_ShownSize.isEmpty())
                image->setPixmap(QPixmap());
            else
                image->scaleToSize(m_ShownSize.width() + 1, m_ShownSize.height() + 1);
            image->placeSizers();
        }
        image->setScaleLocked(m_ScaleLocked);
        image->setItemName(m_Name);
        image->setItemVisible(m_Visible);
    } else if (auto *shape = dynamic_cast<ShapeItem *>(p_Item)) {
        shape->setSize(m_BoxSize);
        shape->setStyle(m_Shape);
        shape->setScaleLocked(m_ScaleLocked);
        shape->setItemName(m_Name);
        shape->setItemVisible(m_Visible);
    }
    p_Item->setPos(m_Pos);
    p_Item->setOpacity(m_Opacity);
}

bool SceneState::sameSheet(const SceneState &p_Other) const
{
    return m_Paper == p_Other.m_Paper && m_Orientation[0] == p_Other.m_Orientation[0]
        && m_Orientation[1] == p_Other.m_Orientation[1]
        && m_SheetColor[0] == p_Other.m_SheetColor[0] && m_SheetColor[1] == p_Other.m_SheetColor[1]
        && m_BleedMm == p_Other.m_BleedMm && m_Folds == p_Other.m_Folds
        && m_SafeMargin == p_Other.m_SafeMargin && sameGuides(p_Other, 0) && sameGuides(p_Other, 1);
}

bool SceneState::sameGuides(const SceneState &p_Other, int p_Side) const
{
    return m_Guides[p_Side][0] == p_Other.m_Guides[p_Side][0]
        && m_Guides[p_Side][1] == p_Other.m_Guides[p_Side][1];
}

void SceneState::takeSheetOf(const SceneState &p_From)
{
    m_Paper = p_From.m_Paper;
    m_BleedMm = p_From.m_BleedMm;
    m_Folds = p_From.m_Folds;
    m_SafeMargin = p_From.m_SafeMargin;
    for (int face = 0; face < 2; ++face) {
        m_Orientation[face] = p_From.m_Orientation[face];
        m_SheetColor[face] = p_From.m_SheetColor[face];
        m_Guides[face][0] = p_From.m_Guides[face][0];
        m_Guides[face][1] = p_From.m_Guides[face][1];
    }
}

bool SceneState::sameFaces(const SceneState &p_Other) const
{
    return m_Faces[0] == p_Other.m_Faces[0] && m_Faces[1] == p_Other.m_Faces[1];
}

bool SceneState::contains(QGraphicsItem *p_Item) const
{
    return m_Faces[0].contains(p_Item) || m_Faces[1].contains(p_Item);
}
