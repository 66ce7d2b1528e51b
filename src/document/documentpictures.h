#pragma once
#include <QSize>
#include <QtGlobal>

class BrochureScene;

// The pixels a document's pictures take from MaxDocumentPicturePixels when the document is read
// again: each picture's original, and the size it is shown at when that is another. A picture
// added beyond what is left would be gone when the brochure is opened again, so Add image and
// paste ask here first. Counted generously (a cropped picture's shown size as well), so that what
// fits here always fits when read.
qint64 documentPicturePixels(const BrochureScene &p_Scene);

// Whether a picture of this size, shown at its own size, still fits beside the document's.
bool fitsDocumentPictures(const BrochureScene &p_Scene, const QSize &p_Picture);
