#pragma once
// What Qt's PDF engine cannot write, added to a PDF it wrote: pages of any size (Qt's are whole
// points), trim and bleed boxes, the document's title and producer, an sRGB output intent, and
// pictures in JPEG at a chosen quality. The work is qpdf's; nothing here writes PDF syntax.
#include <QByteArray>
#include <QRectF>
#include <QString>
#include <QVector>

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

    void setTitle(const QString &p_Title) { m_Title = p_Title; }
    void setProducer(const QString &p_Producer) { m_Producer = p_Producer; }
    // One entry per page, in order; pages beyond the list keep their boxes.
    void setPageBoxes(const QVector<PageBoxes> &p_Boxes) { m_Boxes = p_Boxes; }
    void setSrgbOutputIntent(bool p_On) { m_OutputIntent = p_On; }
    // 1 to 100 re-encodes every opaque colour picture as JPEG at that quality (a picture's
    // transparency stays lossless); 0, the default, leaves the pictures lossless.
    void setJpegQuality(int p_Quality) { m_JpegQuality = p_Quality; }

    QString title() const { return m_Title; }
    QString producer() const { return m_Producer; }
    QVector<PageBoxes> pageBoxes() const { return m_Boxes; }
    bool srgbOutputIntent() const { return m_OutputIntent; }
    int jpegQuality() const { return m_JpegQuality; }

    // The finished file from the one Qt wrote, or false with the reason. The work is done by a
    // module loaded on first use (pdffinishermodule.cpp), so that a process that writes no PDF
    // never maps qpdf.
    bool finish(const QByteArray &p_Pdf, QByteArray *p_Result, QString *p_Error) const;

private:
    QString m_Title;
    QString m_Producer;
    QVector<PageBoxes> m_Boxes;
    bool m_OutputIntent = false;
    int m_JpegQuality = 0;
};
