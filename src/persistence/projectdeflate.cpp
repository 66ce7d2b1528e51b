#include "projectdeflate.h"

#include <QByteArray>
#include <QtConcurrent>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

namespace {

// Pieces are compressed independently, each without the window of the one before; this size keeps
// both cores busy to the end while the matches lost at the joins stay unmeasurable. A multiple of
// 3, so that a picture's pieces encode to Base64 that joins without padding in between.
constexpr int PieceBytes = 3 * 512 * 1024;
// Below this the threads cost more than they save.
constexpr qint64 ParallelBytes = 4 * 1024 * 1024;

enum class Kind {
    Markup, // compressed as well as deflate can
    Base64Text, // Base64 already: Huffman coding only
    Base64Source, // bytes to be written as Base64 first, then Huffman coding only
};

struct Piece
{
    const char *m_Data = nullptr;
    int m_Size = 0;
    Kind m_Kind = Kind::Markup;
    bool m_Last = false;
    int m_TextSize = 0; // of the text this piece stands for
    char *m_Out = nullptr; // its slot in the output, room for the worst case
    int m_OutRoom = 0;
    int m_OutSize = 0;
    uLong m_Adler = 1;
    bool m_Ok = false;
};

// Fresh memory costs a page fault per page, which on these machines costs more than the Huffman
// coding of it: each thread keeps its compressor and its Base64 buffer from piece to piece and from
// save to save.
struct Compressor
{
    Compressor()
    {
        // A larger memory level means longer blocks, and so fewer Huffman tables to store.
        m_Ready = deflateInit2(&m_Stream, 9, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY) == Z_OK;
    }
    ~Compressor()
    {
        if (m_Ready)
            deflateEnd(&m_Stream);
    }
    Compressor(const Compressor &) = delete;
    Compressor &operator=(const Compressor &) = delete;

    z_stream m_Stream {};
    bool m_Ready = false;
    QByteArray m_Encoded;
};

// The worst case deflate can make of p_Size bytes in the raw format with the closing empty stored
// block: zlib's own bound for stored blocks, generously.
int outputRoom(int p_Size)
{
    return p_Size + p_Size / 1000 + 64;
}

int base64Size(qint64 p_Bytes)
{
    return static_cast<int>((p_Bytes + 2) / 3 * 4);
}

void addPieces(std::vector<Piece> &p_Pieces, const char *p_Data, int p_Size, Kind p_Kind)
{
    for (int begin = 0; begin < p_Size; begin += PieceBytes) {
        Piece piece;
        piece.m_Data = p_Data + begin;
        piece.m_Size = std::min(p_Size - begin, PieceBytes);
        piece.m_Kind = p_Kind;
        piece.m_TextSize = p_Kind == Kind::Base64Source ? base64Size(piece.m_Size) : piece.m_Size;
        p_Pieces.push_back(piece);
    }
}

// The CDATA sections are the pictures; a misjudged stretch would only cost size or time, never
// correctness.
void addTextPieces(std::vector<Piece> &p_Pieces, const QByteArray &p_Text)
{
    static const QByteArray Open("<![CDATA[");
    static const QByteArray Close("]]>");
    const char *text = p_Text.constData();
    int from = 0;
    while (from < p_Text.size()) {
        int open = p_Text.indexOf(Open, from);
        const int close = open < 0 ? -1 : p_Text.indexOf(Close, open + Open.size());
        if (close < 0) {
            addPieces(p_Pieces, text + from, p_Text.size() - from, Kind::Markup);
            break;
        }
        open += Open.size();
        addPieces(p_Pieces, text + from, open - from, Kind::Markup);
        addPieces(p_Pieces, text + open, close - open, Kind::Base64Text);
        from = close;
    }
}

// A raw deflate stream of the piece. Every piece but the last ends on a byte boundary with an empty
// stored block and no final-block bit, so the pieces read as one stream when laid end to end.
void deflatePiece(Piece &p_Piece)
{
    thread_local Compressor compressor;
    if (!compressor.m_Ready)
        return;
    const char *text = p_Piece.m_Data;
    if (p_Piece.m_Kind == Kind::Base64Source) {
        if (compressor.m_Encoded.size() < p_Piece.m_TextSize)
            compressor.m_Encoded.resize(p_Piece.m_TextSize);
        encodeBase64(p_Piece.m_Data, p_Piece.m_Size, compressor.m_Encoded.data());
        text = compressor.m_Encoded.constData();
    }
    const int size = p_Piece.m_TextSize;
    p_Piece.m_Adler = adler32(adler32(0L, Z_NULL, 0), reinterpret_cast<const Bytef *>(text),
                              static_cast<uInt>(size));

    z_stream &stream = compressor.m_Stream;
    const bool markup = p_Piece.m_Kind == Kind::Markup;
    // Right after a reset, new parameters take effect without flushing anything.
    if (deflateReset(&stream) != Z_OK
        || deflateParams(&stream, markup ? 9 : 1, markup ? Z_DEFAULT_STRATEGY : Z_HUFFMAN_ONLY)
            != Z_OK)
        return;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(text));
    stream.avail_in = static_cast<uInt>(size);
    stream.next_out = reinterpret_cast<Bytef *>(p_Piece.m_Out);
    stream.avail_out = static_cast<uInt>(p_Piece.m_OutRoom);
    const int result = deflate(&stream, p_Piece.m_Last ? Z_FINISH : Z_SYNC_FLUSH);
    p_Piece.m_Ok = p_Piece.m_Last ? result == Z_STREAM_END
                                  : result == Z_OK && stream.avail_in == 0 && stream.avail_out > 0;
    p_Piece.m_OutSize = static_cast<int>(stream.total_out);
}

QByteArray deflatePieces(std::vector<Piece> &p_Pieces)
{
    qint64 textSize = 0;
    qint64 room = 4 + 2 + 4;
    for (const Piece &piece : p_Pieces) {
        textSize += piece.m_TextSize;
        room += outputRoom(piece.m_TextSize);
    }
    // What qCompress() makes of nothing, and what the reader expects of an empty project.
    if (textSize == 0)
        return QByteArray(4, '\0');
    if (room > std::numeric_limits<int>::max())
        return QByteArray();
    p_Pieces.back().m_Last = true;

    // One buffer with a slot for each piece; the pieces are moved together afterwards.
    QByteArray bytes(static_cast<int>(room), Qt::Uninitialized);
    char *slot = bytes.data() + 6;
    for (Piece &piece : p_Pieces) {
        piece.m_Out = slot;
        piece.m_OutRoom = outputRoom(piece.m_TextSize);
        slot += piece.m_OutRoom;
    }
    if (textSize >= ParallelBytes)
        QtConcurrent::blockingMap(p_Pieces, deflatePiece);
    else
        std::for_each(p_Pieces.begin(), p_Pieces.end(), deflatePiece);

    qToBigEndian(static_cast<quint32>(textSize), bytes.data());
    // Deflate with a 32 KiB window, and the "maximum compression" level hint qCompress(9) gives.
    bytes[4] = char(0x78);
    bytes[5] = char(0xda);
    char *end = bytes.data() + 6;
    uLong adler = adler32(0L, Z_NULL, 0);
    for (const Piece &piece : p_Pieces) {
        if (!piece.m_Ok) // zlib ran out of memory
            return QByteArray();
        memmove(end, piece.m_Out, static_cast<size_t>(piece.m_OutSize));
        end += piece.m_OutSize;
        adler = adler32_combine(adler, piece.m_Adler, piece.m_TextSize);
    }
    qToBigEndian(static_cast<quint32>(adler), end);
    bytes.resize(static_cast<int>(end + 4 - bytes.constData()));
    return bytes;
}

} // namespace

void encodeBase64(const char *p_Data, int p_Size, char *p_Out)
{
    static const char Alphabet[]
        = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const auto *in = reinterpret_cast<const unsigned char *>(p_Data);
    int i = 0;
    for (; i + 3 <= p_Size; i += 3) {
        const quint32 group = quint32(in[i]) << 16 | quint32(in[i + 1]) << 8 | in[i + 2];
        *p_Out++ = Alphabet[group >> 18];
        *p_Out++ = Alphabet[(group >> 12) & 63];
        *p_Out++ = Alphabet[(group >> 6) & 63];
        *p_Out++ = Alphabet[group & 63];
    }
    if (i < p_Size) {
        const bool two = i + 1 < p_Size;
        const quint32 group = quint32(in[i]) << 16 | (two ? quint32(in[i + 1]) << 8 : 0);
        *p_Out++ = Alphabet[group >> 18];
        *p_Out++ = Alphabet[(group >> 12) & 63];
        *p_Out++ = two ? Alphabet[(group >> 6) & 63] : '=';
        *p_Out++ = '=';
    }
}

QByteArray deflateProjectText(const QByteArray &p_Utf8)
{
    std::vector<Piece> pieces;
    addTextPieces(pieces, p_Utf8);
    const QByteArray bytes = deflatePieces(pieces);
    // Only a failure of zlib itself lands here; the plain way may still manage.
    return bytes.isEmpty() ? qCompress(p_Utf8, 9) : bytes;
}

QByteArray deflateProjectParts(const QList<QByteArray> &p_Parts)
{
    std::vector<Piece> pieces;
    for (int i = 0; i < p_Parts.size(); ++i) {
        const QByteArray &part = p_Parts.at(i);
        addPieces(pieces, part.constData(), part.size(),
                  i % 2 == 0 ? Kind::Markup : Kind::Base64Source);
    }
    const QByteArray bytes = deflatePieces(pieces);
    if (!bytes.isEmpty())
        return bytes;
    QByteArray text;
    for (int i = 0; i < p_Parts.size(); ++i)
        text += i % 2 == 0 ? p_Parts.at(i) : p_Parts.at(i).toBase64();
    return qCompress(text, 9);
}
