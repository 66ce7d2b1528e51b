#pragma once
// The bounds a project is read within, in one place for the file reader, the XML reader and the
// picture decoding: each keeps a file of a few bytes from claiming memory many times its size.
#include <QtGlobal>

// The uncompressed XML text a project may hold. A file claiming more is refused before anything is
// allocated, and the writer refuses to make a file that could not be opened again.
constexpr qint64 MaxProjectTextBytes = qint64(512) * 1024 * 1024;

// Deeper nesting than this is refused: the format needs three levels, and the XML reader keeps a
// record per open element, so a file of nothing but start tags would otherwise cost memory many
// times its size.
constexpr int MaxProjectXmlDepth = 256;

// A picture is read only when its declared size stays within this many pixels (512 MiB as 32-bit
// pixels, room for any camera); larger ones, and pictures that do not say their size, become null
// pictures before a pixel is allocated. A displayed size beyond it is not applied either.
constexpr qint64 MaxPicturePixels = qint64(1) << 27;

// All pictures of one document together, as read and as shown: 4 GiB as 32-bit pixels, room for
// eight pictures at the bound above, or some forty camera pictures with their shown copies. Each
// picture counts its declared size when it is decoded (the decoder allocates all of it first) and
// the size it is shown at. Without this a project of a few hundred bytes, many copies of a 1 x 1
// picture each shown at the bound, claimed 512 MiB per copy.
constexpr qint64 MaxDocumentPicturePixels = qint64(1) << 30;

// Whether a picture of this size stays within MaxPicturePixels. A size with a side below one pixel
// gives a null picture and costs nothing.
constexpr bool withinPictureBound(double p_Width, double p_Height)
{
    return p_Width < 1 || p_Height < 1 || p_Width * p_Height <= MaxPicturePixels;
}

// What one text may lay out. Qt's text layout never finishes once a text grows past about 2^23
// units, and it takes the square of a word's length to break a word wider than its frame; a
// brochure's texts stay far below both. A text whose paragraph formats and character runs could
// lay it out taller than MaxTextHeight (counted generously: every line at twice the largest
// letter size, at its paragraph's line height, with the spacing after it) is read without them,
// and a text with a run of more than MaxUnbrokenRun characters without a place to break a line
// is read without its frame, on one line per paragraph.
constexpr double MaxTextHeight = 1 << 22;
constexpr int MaxUnbrokenRun = 10000;

// Where an item may stand and how far a text may be scaled: ten times the largest sheet's side
// and a text 10000 times its size either way. Qt's PDF writer prints numbers of 2^32 or more as
// bytes that are no number, and a text WIDTH of 2^32 made a page that renders blank; within these
// bounds every number a painter sees stays far below. A position beyond them reads as 0, a scale
// beyond them as none (the text at its natural size). Shapes, frames and pictures have bounds of
// their own.
constexpr double MaxItemPosition = 10000000;
constexpr double MaxTextScale = 10000;

// Items (texts, pictures, shapes) of one document, both faces together: more is no brochure, and
// beyond some thousands opening and exporting take minutes (ten thousand large overlapping
// shapes took 5 GB to export as PDF). Those past it are not read
// (not kept while reading either), and a paste that would pass it adds only up to it.
constexpr int MaxDocumentItems = 5000;
