#pragma once
// The compressed form of a project's text, made fast: a project's bulk is its pictures, Base64 of
// PNG data that is compressed already, where deflate's string matching costs seconds and gains
// nothing over Huffman coding the 64 letters. Those stretches are Huffman-coded only, the markup
// around them gets full compression, and independent pieces are compressed on every core and joined
// into one zlib stream. The result is the layout qCompress() makes (4-byte big-endian length, then
// a zlib stream), so qUncompress() and every zlib reader take it.
class QByteArray;

QByteArray deflateProjectText(const QByteArray &p_Utf8);
