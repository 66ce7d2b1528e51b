#pragma once
// PNG files of exported pages, written on every core: the rows are cut into bands, each band is
// filtered and deflated on its own, and the bands' streams are joined into the one zlib stream the
// format wants (each band ends on a byte boundary with an empty stored block; the Adler-32 sums are
// combined). Each band's first row is filtered without the row above, and a private "pfRS" chunk
// records where the bands begin, so that a reader may inflate them side by side. The file holds
// what Qt's own PNG writer puts in one of these images: the same colour type, the same pixels and
// the resolution record, so every reader sees the same picture.
#include <atomic>

class QImage;
class QIODevice;

// How far a writePng running on another thread has got, and the caller's wish to stop it. The
// window reads it between its own steps; the writer checks m_Stop before every band and write.
struct PngProgress
{
    std::atomic<int> m_BandsDone { 0 };
    std::atomic<int> m_Bands { 0 };
    std::atomic<bool> m_Stop { false };
};

// True for the images writePng codes itself: 32-bit RGB(A) and 24-bit RGB images without text,
// offset or colour space, which Qt writes as 8-bit RGB or RGBA. Others go through Qt's writer.
bool pngWriterTakes(const QImage &p_Image);

// Writes p_Image, one pngWriterTakes() accepts, to p_Device. False when the device fails or memory
// runs out; the device's errorString() then says why, if it knows.
// With p_Progress given, a stop asked for ends it early with false and nothing more written.
// The bands are coded on every core of Qt's thread pool, or with p_OnEveryCore false one after
// another on the calling thread, which gives the same bytes.
bool writePng(const QImage &p_Image, QIODevice &p_Device, PngProgress *p_Progress = nullptr,
              bool p_OnEveryCore = true);
