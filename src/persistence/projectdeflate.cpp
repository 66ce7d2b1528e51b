#include "projectdeflate.h"

#include <QByteArray>
#include <QVector>
#include <QtConcurrent>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>

namespace {

// Pieces are compressed independently, each without the window of the one before; this size keeps
// both cores busy to the end while the lost matches at the joins stay unmeasurable.
constexpr int PieceBytes = 2 * 1024 * 1024;
// Below this the threads cost more than they save.
constexpr int ParallelBytes = 4 * 1024 * 1024;

struct Piece
{
    int m_Begin = 0;
    int m_End = 0;
    bool m_Picture = false;
    bool m_Last = false;
    QByteArray m_Deflated;
    uLong m_Adler = 1;
    bool m_Ok = false;
};

// Markup outside CDATA is compressed as well as deflate can; the CDATA sections (the pictures) only
// Huffman-coded. A misjudged stretch would only cost size or time, never correctness.
QVector<Piece> splitIntoPieces(const QByteArray &p_Text)
{
    static const QByteArray Open("<![CDATA[");
    static const QByteArray Close("]]>");
    QVector<Piece> pieces;
    const auto add = [&pieces](int p_Begin, int p_End, bool p_Picture) {
        for (int begin = p_Begin; begin < p_End; begin += PieceBytes) {
            Piece piece;
            piece.m_Begin = begin;
            piece.m_End = std::min(p_End, begin + PieceBytes);
            piece.m_Picture = p_Picture;
            pieces.append(piece);
        }
    };
    int from = 0;
    while (from < p_Text.size()) {
        int open = p_Text.indexOf(Open, from);
        int close = open < 0 ? -1 : p_Text.indexOf(Close, open + Open.size());
        if (close < 0) {
            add(from, p_Text.size(), false);
            break;
        }
        open += Open.size();
        add(from, open, false);
        add(open, close, true);
        from = close;
    }
    if (!pieces.isEmpty())
        pieces.last().m_Last = true;
    return pieces;
}

// A raw deflate stream of the piece. Every piece but the last ends on a byte boundary with an empty
// stored block and no final-block bit, so the pieces read as one stream when laid end to end.
void deflatePiece(const char *p_Text, Piece &p_Piece)
{
    const char *data = p_Text + p_Piece.m_Begin;
    const int size = p_Piece.m_End - p_Piece.m_Begin;
    p_Piece.m_Adler = adler32(0L, Z_NULL, 0);
    p_Piece.m_Adler
        = adler32(p_Piece.m_Adler, reinterpret_cast<const Bytef *>(data), static_cast<uInt>(size));

    z_stream stream {};
    const int level = p_Piece.m_Picture ? 1 : 9;
    const int strategy = p_Piece.m_Picture ? Z_HUFFMAN_ONLY : Z_DEFAULT_STRATEGY;
    // A larger memory level means longer blocks, and so fewer Huffman tables to store.
    if (deflateInit2(&stream, level, Z_DEFLATED, -MAX_WBITS, 9, strategy) != Z_OK)
        return;
    // Room for the worst case plus the closing empty stored block, so one call does it all.
    QByteArray out(static_cast<int>(deflateBound(&stream, static_cast<uLong>(size))) + 16,
                   Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data));
    stream.avail_in = static_cast<uInt>(size);
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, p_Piece.m_Last ? Z_FINISH : Z_SYNC_FLUSH);
    const bool done
        = p_Piece.m_Last ? result == Z_STREAM_END : result == Z_OK && stream.avail_in == 0;
    out.resize(static_cast<int>(stream.total_out));
    deflateEnd(&stream);
    if (done) {
        p_Piece.m_Deflated = out;
        p_Piece.m_Ok = true;
    }
}

} // namespace

QByteArray deflateProjectText(const QByteArray &p_Utf8)
{
    // What qCompress() makes of nothing, and what the reader expects of an empty project.
    if (p_Utf8.isEmpty())
        return QByteArray(4, '\0');

    QVector<Piece> pieces = splitIntoPieces(p_Utf8);
    const char *text = p_Utf8.constData();
    const auto work = [text](Piece &p_Piece) { deflatePiece(text, p_Piece); };
    if (p_Utf8.size() >= ParallelBytes)
        QtConcurrent::blockingMap(pieces, work);
    else
        std::for_each(pieces.begin(), pieces.end(), work);

    qint64 total = 4 + 2 + 4;
    for (const Piece &piece : pieces) {
        if (!piece.m_Ok) // out of memory in zlib: the plain way still works
            return qCompress(p_Utf8, 9);
        total += piece.m_Deflated.size();
    }

    QByteArray bytes;
    bytes.reserve(static_cast<int>(total));
    char length[4];
    qToBigEndian(static_cast<quint32>(p_Utf8.size()), length);
    bytes.append(length, 4);
    // Deflate with a 32 KiB window, and the "maximum compression" level hint qCompress(9) gives.
    bytes.append(char(0x78));
    bytes.append(char(0xda));
    uLong adler = adler32(0L, Z_NULL, 0);
    for (const Piece &piece : pieces) {
        bytes.append(piece.m_Deflated);
        adler = adler32_combine(adler, piece.m_Adler, piece.m_End - piece.m_Begin);
    }
    char checksum[4];
    qToBigEndian(static_cast<quint32>(adler), checksum);
    bytes.append(checksum, 4);
    return bytes;
}
