#pragma once
// Pictures as a project holds them, decoded off the GUI thread: only QPixmap must be made on it.
#include <QByteArray>
#include <QImage>
#include <QSize>

class PictureBudget;
class QImageReader;

// An IMAGE element's picture.
struct DecodedPicture
{
    QByteArray m_Png; // the PNG bytes, kept so that a save writes them back unchanged
    QImage m_Image; // null when the bytes are no picture, or one beyond the bounds
    // The picture is within the bounds but its pixels could not be allocated.
    bool m_OutOfMemory = false;
};

// The picture of PNG bytes, within MaxPicturePixels.
DecodedPicture decodePng(const QByteArray &p_Png);

// The reader's picture, null when it does not say its size or is beyond MaxPicturePixels, or, with
// p_Budget, when the document's budget has no room left for it.
// p_OutOfMemory, when given, is set when a picture within the bounds got no memory for its pixels.
// An SVG is drawn without reading any file it names (SvgPicture). Every way a picture comes in
// (a project, a file added or pasted, pasted bytes) reads it through here.
QImage readBoundedImage(QImageReader &p_Reader, bool *p_OutOfMemory = nullptr);
QImage readBoundedImage(QImageReader &p_Reader, PictureBudget &p_Budget);

// The size the reader's picture declares, read without decoding it (nor reading what an SVG
// names); empty when it says none.
QSize declaredImageSize(QImageReader &p_Reader);
// A picture beyond MaxPicturePixels may be added reduced, with the user's consent, when it can be
// decoded reduced (JPEG, SVG), or decoded whole within twice the bound and then reduced; anything
// larger is refused before a pixel is allocated.
bool canReadReduced(QImageReader &p_Reader);
// The size such a picture is reduced to, its proportions kept: a quarter of MaxPicturePixels,
// more than an A3 sheet holds at 300 dots per inch, so the document's budget keeps room for more.
QSize reducedPictureSize(const QSize &p_Declared);
// The reader's picture at reducedPictureSize(); null when it cannot be read so (canReadReduced).
QImage readReducedImage(QImageReader &p_Reader);

// The width and height a PNG's header declares, from its first 24 bytes; empty for anything else.
QSize declaredPngSize(const QByteArray &p_Head);

// Memory is made present a 4 KiB page at a time as it is first written, and on the virtual
// machines this runs on every such fault costs as much as writing the page several times over:
// a camera picture's pixels spent more time in faults than in decoding. Its pixels and its bytes
// ask for 2 MiB pages instead, where the system gives them to regions that ask.
void preferLargePages(void *p_Data, qint64 p_Size);
