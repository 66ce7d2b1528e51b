#pragma once
// SVG pictures that name a "private" picture elsewhere on the machine, for the tests of every way
// a picture comes in: none of them may ever show the private picture's pixels.

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>

namespace hostilesvg {

// The private picture's colour, which no SVG here draws itself.
inline QColor secretColor()
{
    return QColor(255, 0, 255);
}

// Writes the private picture, p_Folder/secret/private.png, and returns its absolute path.
inline QString writeSecret(const QString &p_Folder)
{
    QDir(p_Folder).mkpath(QStringLiteral("secret"));
    QImage secret(40, 40, QImage::Format_RGB32);
    secret.fill(secretColor());
    const QString path = QDir(p_Folder).filePath(QStringLiteral("secret/private.png"));
    secret.save(path);
    return path;
}

// An SVG of 40 x 40 that draws a green square and names p_Reference in an <image> over it.
inline QByteArray svgNaming(const QString &p_Reference, const QByteArray &p_Prefix = "xlink")
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:" + p_Prefix
        + "=\"http://www.w3.org/1999/xlink\" width=\"40\" height=\"40\">"
          "<rect width=\"40\" height=\"40\" fill=\"#00ff00\"/>"
          "<image "
        + p_Prefix + ":href=\"" + p_Reference.toUtf8()
        + "\" x=\"0\" y=\"0\" width=\"40\" height=\"40\"/></svg>";
}

// The same SVG held in a data: address of an <image> of an outer SVG.
inline QByteArray svgInData(const QString &p_Reference)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
           "width=\"40\" height=\"40\"><rect width=\"40\" height=\"40\" fill=\"#00ff00\"/>"
           "<image xlink:href=\"data:image/png;base64,"
        + svgNaming(p_Reference).toBase64() + "\" width=\"40\" height=\"40\"/></svg>";
}

inline bool writeFile(const QString &p_Path, const QByteArray &p_Bytes)
{
    QFile file(p_Path);
    return file.open(QIODevice::WriteOnly) && file.write(p_Bytes) == p_Bytes.size();
}

// How many pixels of the image are of the private picture's colour (or close to it).
inline int secretPixels(const QImage &p_Image)
{
    const QImage image = p_Image.convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = QColor::fromRgba(image.pixel(x, y));
            if (pixel.alpha() > 128 && pixel.red() > 200 && pixel.blue() > 200
                && pixel.green() < 60)
                ++count;
        }
    return count;
}

// How many pixels are the green the SVG draws itself: the SVG was read, only its reference not.
inline int ownPixels(const QImage &p_Image)
{
    const QImage image = p_Image.convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = QColor::fromRgba(image.pixel(x, y));
            if (pixel.alpha() > 128 && pixel.green() > 200 && pixel.red() < 60 && pixel.blue() < 60)
                ++count;
        }
    return count;
}

} // namespace hostilesvg
