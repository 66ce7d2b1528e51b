#pragma once
// What Qt's PDF engine cannot write, added to a PDF it wrote: pages of any size (Qt's are whole
// points) with their media box at the origin, trim and bleed boxes, the document's title and
// producer, an sRGB output intent, pictures in JPEG at a chosen quality, and for print a PDF/X-4
// file: press colour through a CMYK output profile, marks in registration colour and the flip of
// the sheet. The work is qpdf's and LittleCMS's; nothing here writes PDF syntax.
#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QRgb>
#include <QString>
#include <QVector>

#include <array>

class PdfFinisher
{
public:
    // In points, in the page's own coordinates (y upwards from the bottom of Qt's page). A null
    // rectangle leaves that box out.
    struct PageBoxes
    {
        QRectF media;
        QRectF bleed;
        QRectF trim;
    };

    // A colour the user gave in CMYK (0 to 1 each): where the page has its screen colour, the
    // file has exactly these inks.
    struct CmykSwatch
    {
        QRgb m_Rgb = 0;
        std::array<double, 4> m_Cmyk {};
    };

    // A PDF/X-4 file for the press: a GTS_PDFX output intent of m_OutputProfile (a printer-class
    // CMYK ICC profile), its XMP identification, every RGB colour tagged as sRGB, black text and
    // lines in black ink alone, overprinting.
    struct PressColour
    {
        QByteArray m_OutputProfile;
        // Text whose every channel is at most this (0 to 1) prints as black ink too; below 0, only
        // pure black does.
        double m_NearBlack = 0.2;
        // Every colour and picture in DeviceCMYK through the profile, none left in RGB.
        bool m_AllCmyk = false;
        QVector<CmykSwatch> m_Palette;
    };

    // Lines in the page's own coordinates (as the boxes), stroked 0.25 pt wide in registration
    // colour, on top of everything: crop marks solid, fold marks dashed.
    struct PageMarks
    {
        QVector<QLineF> m_Solid;
        QVector<QLineF> m_Dashed;
    };

    // How the sheet turns over between its pages when printed on both sides.
    enum class Duplex { None, FlipShortEdge, FlipLongEdge };

    void setTitle(const QString &p_Title) { m_Title = p_Title; }
    void setProducer(const QString &p_Producer) { m_Producer = p_Producer; }
    // One entry per page, in order; pages beyond the list keep their boxes.
    void setPageBoxes(const QVector<PageBoxes> &p_Boxes) { m_Boxes = p_Boxes; }
    void setSrgbOutputIntent(bool p_On) { m_OutputIntent = p_On; }
    // 1 to 100 re-encodes every opaque colour picture as JPEG at that quality (a picture's
    // transparency stays lossless); 0, the default, leaves the pictures lossless.
    void setJpegQuality(int p_Quality) { m_JpegQuality = p_Quality; }
    // Unset (empty profile): no PDF/X. Replaces the sRGB output intent.
    void setPressColour(const PressColour &p_Colour) { m_PressColour = p_Colour; }
    void setPageMarks(const QVector<PageMarks> &p_Marks) { m_Marks = p_Marks; }
    void setDuplex(Duplex p_Duplex) { m_Duplex = p_Duplex; }
    // When the file was made, in the PDF/X information; invalid: now.
    void setModified(const QDateTime &p_When) { m_Modified = p_When; }

    QString title() const { return m_Title; }
    QString producer() const { return m_Producer; }
    QVector<PageBoxes> pageBoxes() const { return m_Boxes; }
    bool srgbOutputIntent() const { return m_OutputIntent; }
    int jpegQuality() const { return m_JpegQuality; }
    const PressColour &pressColour() const { return m_PressColour; }
    bool pdfX() const { return !m_PressColour.m_OutputProfile.isEmpty(); }
    const QVector<PageMarks> &pageMarks() const { return m_Marks; }
    Duplex duplex() const { return m_Duplex; }
    QDateTime modified() const { return m_Modified; }

    // The finished file from the one Qt wrote, or false with the reason. The work is done by a
    // module loaded on first use (pdffinishermodule.cpp), so that a process that writes no PDF
    // never maps qpdf.
    bool finish(const QByteArray &p_Pdf, QByteArray *p_Result, QString *p_Error) const;
    // p_Image (RGB32) shown as the press prints it through p_Profile, the colours it cannot
    // print in grey: the editor's soft proof. In the same module, so that only a proof or a PDF
    // maps LittleCMS.
    static bool proof(QImage *p_Image, const QByteArray &p_Profile, QString *p_Error);

private:
    QString m_Title;
    QString m_Producer;
    QVector<PageBoxes> m_Boxes;
    bool m_OutputIntent = false;
    int m_JpegQuality = 0;
    PressColour m_PressColour;
    QVector<PageMarks> m_Marks;
    Duplex m_Duplex = Duplex::None;
    QDateTime m_Modified;
};
