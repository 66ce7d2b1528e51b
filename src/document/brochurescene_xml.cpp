// The project XML of a brochure: the writer, and loadFromXML, which hands the text to the one
// project reader (projectreader.h) as the UTF-8 bytes a file would give it. The file bytes around
// it (UTF-8, zlib) and the checks made before a file replaces a document live in the persistence
// library.
#include "brochurescene.h"

#include "documentitem.h"
#include "paper.h"
#include "projectnumber.h"
#include "projectreader.h"

#include <QByteArray>
#include <QRect>
#include <QXmlStreamWriter>

void BrochureScene::loadFromXML(QString p_XML)
{
    // The same reading as a file's: a text in memory has no folder, so pictures named by a
    // relative file name find nothing, and none outside is read.
    const QByteArray utf8 = p_XML.toUtf8();
    ProjectReader reader;
    reader.addUtf8(utf8.constData(), utf8.size());
    reader.apply(*this);
}

namespace {
// A written text cut into stretches that alternate between markup (even indices) and the PNG bytes
// of the pictures listed, in the order they were written.
QList<QByteArray> partsOf(const QByteArray &p_Skeleton,
                          const QList<const DocumentItem *> &p_Pictures)
{
    // Attribute values have their angle brackets escaped, so the only CDATA openings in the
    // skeleton are the pictures' own, in the order they were written.
    static const QByteArray Open("<![CDATA[");
    QList<QByteArray> parts;
    int from = 0;
    for (const DocumentItem *picture : p_Pictures) {
        const int section = p_Skeleton.indexOf(Open, from) + Open.size();
        parts << p_Skeleton.mid(from, section - from) << picture->embeddedData();
        from = section;
    }
    parts << p_Skeleton.mid(from);
    return parts;
}

QByteArray joinedParts(const QByteArray &p_Skeleton, const QList<const DocumentItem *> &p_Pictures)
{
    QByteArray utf8;
    const QList<QByteArray> parts = partsOf(p_Skeleton, p_Pictures);
    for (int i = 0; i < parts.size(); ++i)
        utf8 += i % 2 == 0 ? parts.at(i) : parts.at(i).toBase64();
    return utf8;
}
} // namespace

QString BrochureScene::saveToXML()
{
    return xmlText(nullptr);
}

QByteArray BrochureScene::itemsToXmlUtf8(const QList<QGraphicsItem *> &p_Items)
{
    QList<const DocumentItem *> pictures;
    const QByteArray skeleton = xmlText(&pictures, &p_Items).toUtf8();
    return joinedParts(skeleton, pictures);
}

QList<QByteArray> BrochureScene::saveToXmlParts()
{
    QList<const DocumentItem *> pictures;
    const QByteArray skeleton = xmlText(&pictures).toUtf8();
    return partsOf(skeleton, pictures);
}

QByteArray BrochureScene::saveToXmlUtf8()
{
    QList<const DocumentItem *> pictures;
    const QByteArray skeleton = xmlText(&pictures).toUtf8();
    return joinedParts(skeleton, pictures);
}

QString BrochureScene::xmlText(QList<const DocumentItem *> *p_Pictures,
                               const QList<QGraphicsItem *> *p_Only)
{
    QString xml;
    QXmlStreamWriter writer(&xml);
    writer.setAutoFormatting(true);
    writer.writeStartDocument(QStringLiteral("1.0"));
    writer.writeStartElement(QStringLiteral("BROCHURE"));
    if (m_BleedMm)
        writer.writeAttribute(QStringLiteral("BLEED"), projectNumber(*m_BleedMm));
    // The layout aids a document chose; one that chose none is written as it always was. A
    // clipboard text carries none: they belong to the document pasted into.
    if (!p_Only) {
        if (m_Folds.kind() != FoldGeometry::EqualThirds) {
            writer.writeAttribute(QStringLiteral("FOLD"), FoldGeometry::fileName(m_Folds.kind()));
            if (FoldGeometry::hasInset(m_Folds.kind()))
                writer.writeAttribute(QStringLiteral("FOLD_INSET"), projectNumber(m_Folds.inset()));
        }
        if (m_SafeMargin)
            writer.writeAttribute(QStringLiteral("SAFE_MARGIN"), projectNumber(*m_SafeMargin));
    }

    // A document without a paper (just cleared, or read from a text without one) is written
    // without PAPER, so that it reads back without one instead of with an invented size.
    if (!p_Only && m_CurrentPaper >= 0 && m_CurrentPaper < m_Papers.size()) {
        const Paper *paper = m_Papers.at(m_CurrentPaper);
        writer.writeStartElement(QStringLiteral("PAPER"));
        writer.writeAttribute(QStringLiteral("NAME"), paper->m_Name);
        writer.writeAttribute(QStringLiteral("WIDTH"), projectNumber(paper->m_Size.width()));
        writer.writeAttribute(QStringLiteral("HEIGHT"), projectNumber(paper->m_Size.height()));
        writer.writeEndElement();
    }

    const auto writeSide = [&](const QString &p_Element, Qt::Orientation p_Orientation,
                               const QColor &p_Color, const QList<QGraphicsItem *> &p_Items,
                               const QList<qreal>(&p_Guides)[2]) {
        writer.writeStartElement(p_Element);
        writer.writeAttribute(QStringLiteral("ORIENTATION"),
                              QString::number(static_cast<int>(p_Orientation), 10));
        writer.writeAttribute(QStringLiteral("COLOR"), p_Color.name());
        for (QGraphicsItem *item : p_Items) {
            if (p_Only && !p_Only->contains(item))
                continue;
            if (const DocumentItem *document = DocumentItem::of(item))
                document->writeXml(writer, p_Pictures);
        }
        // The face's guides after its items: X for a guide at an x, Y for one at a y.
        if (!p_Only) {
            for (int axis = 0; axis < 2; ++axis) {
                for (qreal at : p_Guides[axis]) {
                    writer.writeStartElement(QStringLiteral("GUIDE"));
                    writer.writeAttribute(axis == 0 ? QStringLiteral("X") : QStringLiteral("Y"),
                                          projectNumber(at));
                    writer.writeEndElement();
                }
            }
        }
        writer.writeEndElement();
    };
    writeSide(QStringLiteral("INSIDE"), m_InsideOrientation, m_InsideColor, m_InsideItems,
              m_Guides[Inside]);
    writeSide(QStringLiteral("OUTSIDE"), m_OutsideOrientation, m_OutsideColor, m_OutsideItems,
              m_Guides[Outside]);
    // The palette after the faces, one SWATCH each; a document without one is written as before,
    // and a clipboard text carries none.
    if (!p_Only) {
        for (const CmykSwatch &swatch : m_Palette) {
            writer.writeStartElement(QStringLiteral("SWATCH"));
            writer.writeAttribute(QStringLiteral("NAME"), swatch.m_Name);
            writer.writeAttribute(QStringLiteral("COLOR"), swatch.m_Color.name());
            const char *const inks[] = { "C", "M", "Y", "K" };
            for (size_t i = 0; i < 4; ++i)
                writer.writeAttribute(QLatin1String(inks[i]), projectNumber(swatch.m_Cmyk[i]));
            writer.writeEndElement();
        }
    }

    writer.writeEndElement();
    writer.writeEndDocument();
    return xml;
}
