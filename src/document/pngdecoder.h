#pragma once
// PNG pictures decoded at the pace of ISA-L's inflate, which is several times zlib's, for the kind
// a project holds: 8-bit RGB or RGBA, not interlaced, with no colour space, text or transparency
// chunk. A file that records restart points (the "pfRS" chunk, see docs/FILE-FORMAT.md) is inflated
// in bands on every core. Anything else, and anything not exactly as the format says, is left to
// Qt's reader, which then decides as it always has: this decoder never accepts what Qt refuses.
#include <QByteArray>
#include <QImage>

struct PngDecoding
{
    // False: the bytes are not of the kind decoded here, or not clean; Qt's reader must read them.
    bool m_Decoded = false;
    QImage m_Image; // null when the picture is beyond MaxPicturePixels or got no memory
    bool m_OutOfMemory = false;
    int m_Bands = 0; // how many bands were inflated side by side; 1 for one stream read through
};

// The picture of p_Png as Qt's PNG reader gives it: the same format, pixels and resolution.
PngDecoding decodePngQuickly(const QByteArray &p_Png);
