/*
 * Counts the pixels a scene's pictures will take from the document's limit when the document is
 * read back, and checks whether a new picture still fits in what is left.
 */
#include "documentpictures.h"

#include "brochurescene.h"
#include "pixmapitem.h"
#include "projectlimits.h"

namespace {

// Zero for an empty or negative size. The product is 64-bit, so 50000 by 50000 does not overflow
// int.
qint64 pixelsOf(const QSize &p_Size)
{
    return p_Size.width() < 1 || p_Size.height() < 1 ? 0 : qint64(p_Size.width()) * p_Size.height();
}

} // namespace

qint64 documentPicturePixels(const BrochureScene &p_Scene)
{
    qint64 pixels = 0;
    for (const PixmapItem *picture : p_Scene.imageItems()) {
        const QSize original = picture->originalPixmap().size();
        const QSize shown = picture->pixmap().size();
        pixels += pixelsOf(original);
        if (shown != original)
            pixels += pixelsOf(shown);
    }
    return pixels;
}

bool fitsDocumentPictures(const BrochureScene &p_Scene, const QSize &p_Picture)
{
    return documentPicturePixels(p_Scene) + pixelsOf(p_Picture) <= MaxDocumentPicturePixels;
}
