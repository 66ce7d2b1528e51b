#pragma once
// The compressed form of a project's text, made fast: a project's bulk is its pictures, Base64 of
// PNG data that is compressed already, where deflate's string matching costs seconds and gains
// nothing over Huffman coding the 64 letters. Those stretches are Huffman-coded only, the markup
// around them gets full compression, and independent pieces are compressed on every core and joined
// into one zlib stream. The result is the layout qCompress() makes (4-byte big-endian length, then
// a zlib stream), so qUncompress() and every zlib reader take it.
#include <QList>

class QByteArray;

// The text in UTF-8; its CDATA sections are taken for pictures.
QByteArray deflateProjectText(const QByteArray &p_Utf8);

// The text given as stretches that alternate between markup (even indices) and bytes that the text
// holds in Base64 (odd indices), as BrochureScene::saveToXmlParts() gives it: the pictures are then
// Base64-encoded piece by piece on the cores that compress them, never as a whole.
QByteArray deflateProjectParts(const QList<QByteArray> &p_Parts);

// QByteArray::toBase64() with the standard alphabet and padding, a few times faster.
void encodeBase64(const char *p_Data, int p_Size, char *p_Out);
