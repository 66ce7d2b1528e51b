// The project XML of a brochure: the writer, and loadFromXML, which hands the text to the one
// project reader (projectreader.h) as the UTF-8 bytes a file would give it. The file bytes around
// it (UTF-8, zlib) and the checks made before a file replaces a document live in the persistence
// library.
#include "brochurescene.h"

#include "brochuretextitem.h"
#include "paper.h"
#include "pixmapitem.h"
#include "projectnumber.h"
#include "projectreader.h"
#include "shapeitem.h"

#include <QByteArray>
#include <QRect>
#include <QXmlStreamWriter>

namespace {

QString flag(bool p_Value)
{
    return QString::number(static_cast<int>(p_Value));
}

// A shape's fill or stroke: "none" when it has none.
QString shapeColor(const QColor &p_Color)
{
    return p_Color.alpha() == 0 ? QStringLiteral("none") : p_Color.name();
}

} // namespace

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
QList<QByteArray> partsOf(const QByteArray &p_Skeleton, const QList<PixmapItem *> &p_Pictures)
{
    // Attribute values have their angle brackets escaped, so the only CDATA openings in the
    // skeleton are the pictures' own, in the order they were written.
    static const QByteArray Open("<![CDATA[");
    QList<QByteArray> parts;
    int from = 0;
    for (const PixmapItem *picture : p_Pictures) {
        const int section = p_Skeleton.indexOf(Open, from) + Open.size();
        parts << p_Skeleton.mid(from, section - from) << picture->sourcePng();
        from = section;
    }
    parts << p_Skeleton.mid(from);
    return parts;
}

QByteArray joinedParts(const QByteArray &p_Skeleton, const QList<PixmapItem *> &p_Pictures)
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
    QList<PixmapItem *> pictures;
    const QByteArray skeleton = xmlText(&pictures, &p_Items).toUtf8();
    return joinedParts(skeleton, pictures);
}

QList<QByteArray> BrochureScene::saveToXmlParts()
{
    QList<PixmapItem *> pictures;
    const QByteArray skeleton = xmlText(&pictures).toUtf8();
    return partsOf(skeleton, pictures);
}

QByteArray BrochureScene::saveToXmlUtf8()
{
    QList<PixmapItem *> pictures;
    const QByteArray skeleton = xmlText(&pictures).toUtf8();
    return joinedParts(skeleton, pictures);
}

QString BrochureScene::xmlText(QList<PixmapItem *> *p_Pictures,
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
        if (m_Folds.kind() == FoldGeometry::RollFold) {
            writer.writeAttribute(QStringLiteral("FOLD"), QStringLiteral("roll"));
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
            if (auto *text = dynamic_cast<BrochureTextItem *>(item)) {
                // The displayed size: the reader scales the text back to this width.
                const QRectF rect = text->boundingRect();
                writer.writeStartElement(QStringLiteral("TEXT"));
                writer.writeAttribute(QStringLiteral("VALUE"), text->toPlainText());
                writer.writeAttribute(QStringLiteral("X_POS"), projectNumber(text->scenePos().x()));
                writer.writeAttribute(QStringLiteral("Y_POS"), projectNumber(text->scenePos().y()));
                writer.writeAttribute(QStringLiteral("WIDTH"),
                                      projectNumber(rect.width() * text->scale()));
                writer.writeAttribute(QStringLiteral("HEIGHT"),
                                      projectNumber(rect.height() * text->scale()));
                writer.writeAttribute(QStringLiteral("OPACITY"), projectNumber(text->opacity()));
                writer.writeAttribute(QStringLiteral("LOCKEDSCALE"), flag(text->isScaleLocked()));
                writer.writeAttribute(QStringLiteral("FONT"), text->font().toString());
                writer.writeAttribute(QStringLiteral("VISIBLE"), flag(text->isItemVisible()));
                writer.writeAttribute(QStringLiteral("NAME"), text->itemName());
                writer.writeAttribute(QStringLiteral("COLOR"), text->defaultTextColor().name());
                // Body text: written only when used, so other texts are written as before.
                if (text->frameWidth() > 0)
                    writer.writeAttribute(QStringLiteral("FRAME_WIDTH"),
                                          projectNumber(text->frameWidth()));
                text->formatting().write(writer);
                writer.writeEndElement();
            } else if (auto *image = dynamic_cast<PixmapItem *>(item)) {
                const QRectF rect = image->boundingRect();
                writer.writeStartElement(QStringLiteral("IMAGE"));
                writer.writeAttribute(QStringLiteral("FILE"), image->fileName());
                writer.writeAttribute(QStringLiteral("X_POS"),
                                      projectNumber(image->scenePos().x()));
                writer.writeAttribute(QStringLiteral("Y_POS"),
                                      projectNumber(image->scenePos().y()));
                writer.writeAttribute(QStringLiteral("WIDTH"), projectNumber(rect.width()));
                writer.writeAttribute(QStringLiteral("HEIGHT"), projectNumber(rect.height()));
                writer.writeAttribute(QStringLiteral("OPACITY"), projectNumber(image->opacity()));
                writer.writeAttribute(QStringLiteral("LOCKEDSCALE"), flag(image->isScaleLocked()));
                writer.writeAttribute(QStringLiteral("VISIBLE"), flag(image->isItemVisible()));
                writer.writeAttribute(QStringLiteral("NAME"), image->itemName());
                // The part shown, in the original's pixels; the whole original stays in the file,
                // so the crop can be changed later, and an older version shows it uncropped.
                if (image->isCropped()) {
                    const QRect crop = image->cropRect();
                    writer.writeAttribute(QStringLiteral("CROP_X"), QString::number(crop.x()));
                    writer.writeAttribute(QStringLiteral("CROP_Y"), QString::number(crop.y()));
                    writer.writeAttribute(QStringLiteral("CROP_WIDTH"),
                                          QString::number(crop.width()));
                    writer.writeAttribute(QStringLiteral("CROP_HEIGHT"),
                                          QString::number(crop.height()));
                }
                // The PNG the item keeps, never a new encoding: saving a document with camera
                // pictures then costs little more than compressing its text.
                if (p_Pictures)
                    p_Pictures->append(image);
                writer.writeCDATA(p_Pictures ? QString()
                                             : QString::fromLatin1(image->sourcePng().toBase64()));
                writer.writeEndElement();
            } else if (auto *shape = dynamic_cast<ShapeItem *>(item)) {
                const QSizeF size = shape->size();
                writer.writeStartElement(QStringLiteral("SHAPE"));
                writer.writeAttribute(QStringLiteral("KIND"), ShapeItem::kindName(shape->kind()));
                writer.writeAttribute(QStringLiteral("X_POS"),
                                      projectNumber(shape->scenePos().x()));
                writer.writeAttribute(QStringLiteral("Y_POS"),
                                      projectNumber(shape->scenePos().y()));
                writer.writeAttribute(QStringLiteral("WIDTH"), projectNumber(size.width()));
                writer.writeAttribute(QStringLiteral("HEIGHT"), projectNumber(size.height()));
                writer.writeAttribute(QStringLiteral("OPACITY"), projectNumber(shape->opacity()));
                writer.writeAttribute(QStringLiteral("LOCKEDSCALE"), flag(shape->isScaleLocked()));
                writer.writeAttribute(QStringLiteral("VISIBLE"), flag(shape->isItemVisible()));
                writer.writeAttribute(QStringLiteral("NAME"), shape->itemName());
                writer.writeAttribute(QStringLiteral("FILL"), shapeColor(shape->fillColor()));
                writer.writeAttribute(QStringLiteral("STROKE"), shapeColor(shape->strokeColor()));
                writer.writeAttribute(QStringLiteral("STROKE_WIDTH"),
                                      projectNumber(shape->strokeWidth()));
                writer.writeAttribute(QStringLiteral("DASH"), ShapeStyle::dashName(shape->dash()));
                writer.writeAttribute(QStringLiteral("RADIUS"),
                                      projectNumber(shape->cornerRadius()));
                writer.writeAttribute(QStringLiteral("RISING"), flag(shape->isRising()));
                writer.writeEndElement();
            }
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
