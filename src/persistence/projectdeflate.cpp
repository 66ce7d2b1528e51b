#include "projectdeflate.h"

#include "rawdeflater.h"

#include <QByteArray>
#include <QtConcurrent>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <utility>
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
    // A larger memory level means longer blocks, and so fewer Huffman tables to store.
    RawDeflater m_Deflater { 9, 9, Z_DEFAULT_STRATEGY };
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

// Base64 of compressed data uses its 64 letters about evenly, so one fixed Huffman code serves
// every picture: 63 letters of 6 bits, the 64th and the end-of-block code of 7 (a complete code, as
// inflate requires). Writing it directly is several times faster than zlib's Huffman-only mode,
// which counts the letters and builds a code per block to arrive at the same 6 bits. It also codes
// straight from the picture's bytes, summing the Adler-32 in the same pass: ISA-L's level 1 deflate
// reaches the same size, but needs the Base64 text and a checksum pass of its own first, and in
// bench_save its saves took 0.08 to 0.11 of the zlib-9 floor where this coder's took 0.06 to 0.07
// (interleaved runs on a busy two-core machine).
class Base64Coder
{
public:
    Base64Coder()
    {
        std::array<int, 259> lengths {}; // 257 literal/length codes, then 2 distance codes
        for (int i = 0; i < 64; ++i)
            lengths[static_cast<uchar>(Base64Letters[i])] = 6;
        lengths['/'] = 7;
        lengths[256] = 7;
        // zlib's own rule: two distance codes of one bit, though none is used.
        lengths[257] = 1;
        lengths[258] = 1;
        const std::array<quint32, 259> codes = canonicalCodes(lengths.data(), 257);
        for (int symbol = 0; symbol < 257; ++symbol) {
            m_Codes[symbol] = reversed(codes[symbol], lengths[symbol]);
            m_Lengths[symbol] = lengths[symbol];
        }

        // The code lengths, run-length coded with the code-length alphabet: pairs of a symbol
        // (16 repeats the previous length, 17 and 18 repeat zero) and its extra bits' value.
        const int runs[][2]
            = { { 18, 43 - 11 },  { 6, 0 }, { 17, 0 }, { 7, 0 },  { 6, 0 },  { 16, 3 }, { 16, 0 },
                { 17, 4 },        { 6, 0 }, { 16, 3 }, { 16, 3 }, { 16, 3 }, { 16, 3 }, { 6, 0 },
                { 17, 3 },        { 6, 0 }, { 16, 3 }, { 16, 3 }, { 16, 3 }, { 16, 3 }, { 6, 0 },
                { 18, 133 - 11 }, { 7, 0 }, { 1, 0 },  { 1, 0 } };
        // Code lengths of the code-length alphabet: 6 and 16 of 2 bits, 1, 7, 17 and 18 of 3.
        std::array<int, 19> lengthLengths {};
        lengthLengths[6] = lengthLengths[16] = 2;
        lengthLengths[1] = lengthLengths[7] = lengthLengths[17] = lengthLengths[18] = 3;
        const std::array<quint32, 259> lengthCodes = canonicalCodes(lengthLengths.data(), 19);
        static const int Order[19]
            = { 16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15 };
        const int sent = 18; // up to symbol 1, the last used in that order

        m_Header.push_back({ 2, 2 }); // dynamic Huffman block; the final-block bit comes first
        m_Header.push_back({ 257 - 257, 5 });
        m_Header.push_back({ 2 - 1, 5 });
        m_Header.push_back({ sent - 4, 4 });
        for (int i = 0; i < sent; ++i)
            m_Header.push_back({ static_cast<quint32>(lengthLengths[Order[i]]), 3 });
        for (const auto &run : runs) {
            const int symbol = run[0];
            m_Header.push_back(
                { reversed(lengthCodes[symbol], lengthLengths[symbol]), lengthLengths[symbol] });
            const int extra = symbol == 16 ? 2 : symbol == 17 ? 3 : symbol == 18 ? 7 : 0;
            if (extra)
                m_Header.push_back({ static_cast<quint32>(run[1]), extra });
        }
        // Two letters per lookup when coding straight from the picture's bytes.
        for (int pair = 0; pair < 4096; ++pair) {
            const auto first = static_cast<uchar>(Base64Letters[pair >> 6]);
            const auto second = static_cast<uchar>(Base64Letters[pair & 63]);
            m_PairCodes[static_cast<size_t>(pair)]
                = m_Codes[first] | m_Codes[second] << m_Lengths[first];
            m_PairLengths[static_cast<size_t>(pair)] = m_Lengths[first] + m_Lengths[second];
        }
    }

    // True when every character is a letter of the alphabet, so that the code covers the text.
    static bool covers(const char *p_Text, int p_Size)
    {
        for (int i = 0; i < p_Size; ++i) {
            const auto c = static_cast<uchar>(p_Text[i]);
            if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')
                  || c == '+' || c == '/'))
                return false;
        }
        return true;
    }

    // One block of the text; a piece that is not the last closes with an empty stored block, on a
    // byte boundary. Returns the bytes written; p_Out must hold p_Size + 64 bytes.
    int write(const char *p_Text, int p_Size, bool p_Last, char *p_Out) const
    {
        Bits bits(p_Out);
        writeHeader(bits, p_Last);
        const auto *text = reinterpret_cast<const uchar *>(p_Text);
        for (int i = 0; i < p_Size; ++i)
            bits.put(m_Codes[text[i]], m_Lengths[text[i]]);
        return writeEnd(bits, p_Last);
    }

    // The same for the Base64 of p_Groups groups of three bytes, coded straight from the bytes in
    // one pass that also sums the text's Adler-32 (zlib's checksum, its sums reduced before they
    // can overflow). p_Out must hold 4 * p_Groups + 64 bytes.
    int writeFromBytes(const char *p_Bytes, int p_Groups, bool p_Last, char *p_Out,
                       uLong *p_Adler) const
    {
        Bits bits(p_Out);
        writeHeader(bits, p_Last);
        const auto *in = reinterpret_cast<const uchar *>(p_Bytes);
        constexpr quint32 Base = 65521;
        quint32 a = 1;
        quint32 b = 0;
        int unreduced = 0;
        for (int group = 0; group < p_Groups; ++group, in += 3) {
            const quint32 value = quint32(in[0]) << 16 | quint32(in[1]) << 8 | in[2];
            for (int shift = 18; shift >= 0; shift -= 6) {
                a += static_cast<uchar>(Base64Letters[(value >> shift) & 63]);
                b += a;
            }
            // 5200 letters between reductions stay below zlib's bound of 5552.
            if (++unreduced == 1300) {
                a %= Base;
                b %= Base;
                unreduced = 0;
            }
            bits.put(m_PairCodes[value >> 12], m_PairLengths[value >> 12]);
            bits.put(m_PairCodes[value & 4095], m_PairLengths[value & 4095]);
        }
        *p_Adler = (b % Base) << 16 | (a % Base);
        return writeEnd(bits, p_Last);
    }

private:
    class Bits;

    void writeHeader(Bits &p_Bits, bool p_Last) const
    {
        p_Bits.put(p_Last ? 1 : 0, 1);
        for (const auto &field : m_Header)
            p_Bits.put(field.first, field.second);
    }

    int writeEnd(Bits &bits, bool p_Last) const
    {
        bits.put(m_Codes[256], m_Lengths[256]);
        if (!p_Last) {
            bits.put(0, 3); // a stored block, not the last
            bits.alignToByte();
            bits.putByte(0x00);
            bits.putByte(0x00);
            bits.putByte(0xff);
            bits.putByte(0xff);
        }
        return bits.finish();
    }

    static constexpr const char *Base64Letters
        = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

    // Deflate's bit order: fields from their lowest bit, Huffman codes from their highest.
    class Bits
    {
    public:
        explicit Bits(char *p_Out)
            : m_Start(p_Out)
            , m_Out(p_Out)
        {
        }
        void put(quint32 p_Bits, int p_Count)
        {
            m_Buffer |= quint64(p_Bits) << m_Count;
            m_Count += p_Count;
            if (m_Count >= 32) {
                qToLittleEndian(static_cast<quint32>(m_Buffer), m_Out);
                m_Out += 4;
                m_Buffer >>= 32;
                m_Count -= 32;
            }
        }
        void alignToByte()
        {
            if (m_Count % 8)
                put(0, 8 - m_Count % 8);
        }
        void putByte(quint32 p_Byte) { put(p_Byte, 8); }
        int finish()
        {
            alignToByte();
            while (m_Count > 0) {
                *m_Out++ = static_cast<char>(m_Buffer);
                m_Buffer >>= 8;
                m_Count -= 8;
            }
            return static_cast<int>(m_Out - m_Start);
        }

    private:
        char *m_Start;
        char *m_Out;
        quint64 m_Buffer = 0;
        int m_Count = 0;
    };

    static quint32 reversed(quint32 p_Code, int p_Length)
    {
        quint32 result = 0;
        for (int i = 0; i < p_Length; ++i)
            result |= ((p_Code >> i) & 1u) << (p_Length - 1 - i);
        return result;
    }

    // Deflate's canonical Huffman codes of the given lengths.
    static std::array<quint32, 259> canonicalCodes(const int *p_Lengths, int p_Count)
    {
        std::array<int, 16> counts {};
        for (int i = 0; i < p_Count; ++i)
            ++counts[static_cast<size_t>(p_Lengths[i])];
        counts[0] = 0;
        std::array<quint32, 16> next {};
        quint32 code = 0;
        for (int bits = 1; bits < 16; ++bits) {
            code = (code + static_cast<quint32>(counts[static_cast<size_t>(bits) - 1])) << 1;
            next[static_cast<size_t>(bits)] = code;
        }
        std::array<quint32, 259> codes {};
        for (int i = 0; i < p_Count; ++i) {
            if (p_Lengths[i])
                codes[static_cast<size_t>(i)] = next[static_cast<size_t>(p_Lengths[i])]++;
        }
        return codes;
    }

    std::array<quint32, 257> m_Codes {};
    std::array<int, 257> m_Lengths {};
    std::array<quint32, 4096> m_PairCodes {};
    std::array<int, 4096> m_PairLengths {};
    std::vector<std::pair<quint32, int>> m_Header;
};

const Base64Coder &base64Coder()
{
    static const Base64Coder Coder;
    return Coder;
}

// A raw deflate stream of the piece. Every piece but the last ends on a byte boundary with an empty
// stored block and no final-block bit, so the pieces read as one stream when laid end to end.
void deflatePiece(Piece &p_Piece)
{
    thread_local Compressor compressor;
    if (!compressor.m_Deflater.isReady())
        return;
    if (p_Piece.m_Kind == Kind::Base64Source && p_Piece.m_Size % 3 == 0
        && p_Piece.m_OutRoom >= p_Piece.m_TextSize + 64) {
        p_Piece.m_OutSize = base64Coder().writeFromBytes(
            p_Piece.m_Data, p_Piece.m_Size / 3, p_Piece.m_Last, p_Piece.m_Out, &p_Piece.m_Adler);
        p_Piece.m_Ok = true;
        return;
    }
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

    const bool markup = p_Piece.m_Kind == Kind::Markup;
    if (!markup && p_Piece.m_OutRoom >= size + 64 && Base64Coder::covers(text, size)) {
        p_Piece.m_OutSize = base64Coder().write(text, size, p_Piece.m_Last, p_Piece.m_Out);
        p_Piece.m_Ok = true;
        return;
    }
    z_stream &stream = compressor.m_Deflater.stream();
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
