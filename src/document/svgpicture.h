#pragma once
#include <QByteArray>
#include <QImage>
#include <QSize>

class QIODevice;

// An SVG read as a picture. Qt's SVG reader loads every file an `<image>` names and every style
// sheet a processing instruction names, absolute or relative, so an SVG that came with a project,
// a template or a pasted file could pull any picture of this machine into a document that is then
// saved, exported and sent back. The SVG is read here with every reference to another file taken
// out first (only pictures held in data: addresses, and references within the SVG, are kept), so
// nothing but its own bytes is ever read.
class SvgPicture
{
public:
    // The SVG (or gzip-compressed SVG) in these bytes; invalid when it cannot be read.
    explicit SvgPicture(const QByteArray &p_Bytes);
    // Reads the rest of the device, at most MaxSvgBytes.
    explicit SvgPicture(QIODevice *p_Device);

    bool isValid() const { return !m_Svg.isEmpty(); }
    // The size it is drawn at, as Qt's SVG picture reader draws it.
    QSize size() const { return m_Size; }
    // The picture at size(), transparent where the SVG draws nothing; null when invalid.
    // p_OutOfMemory, when given, is set when its pixels could not be allocated.
    QImage render(bool *p_OutOfMemory = nullptr) const;
    // The picture drawn at another size, within MaxPicturePixels; null when invalid or beyond.
    QImage render(const QSize &p_Size, bool *p_OutOfMemory = nullptr) const;
    // The SVG text that is drawn: the bytes without their references to other files.
    QByteArray text() const { return m_Svg; }

    // Whether Qt's image reader took these bytes for an SVG (its format names "svg" and "svgz").
    static bool isSvgFormat(const QByteArray &p_Format);

    // An SVG's text beyond this (compressed or not) is no picture for a brochure.
    static constexpr qint64 MaxSvgBytes = qint64(64) * 1024 * 1024;

private:
    void load(const QByteArray &p_Bytes);

    QByteArray m_Svg;
    QSize m_Size;
};
