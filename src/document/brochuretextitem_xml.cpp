// What a text item is to the document beside its editing: its project element, its undo
// snapshot, how reports and the object list name it, and its preflight checks.
#include "brochuretextitem.h"

#include "brochurescene.h"
#include "itemreading.h"
#include "itemsnapshot.h"
#include "metriccompatiblefonts.h"
#include "projectlimits.h"
#include "projectnumber.h"
#include "scenestate.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>
#include <limits>

const ItemKind BrochureTextItem::DocumentKind { BrochureTextItem::Type,
                                                QStringLiteral("TEXT"),
                                                QStringLiteral("text"),
                                                false,
                                                QT_TRANSLATE_NOOP("SceneHistory", "Add text"),
                                                &BrochureTextItem::readXml,
                                                { QLatin1String("TEXT_PARAGRAPH"),
                                                  QLatin1String("TEXT_RUN") },
                                                &BrochureTextItem::readXmlChild };

namespace {

// Half a unit of the last of the six significant digits projectNumber() keeps of p_Value: how far
// the number read back may lie from the value that was written.
double writtenRounding(double p_Value)
{
    if (p_Value == 0 || !std::isfinite(p_Value))
        return 0;
    return std::pow(10.0, std::floor(std::log10(std::abs(p_Value))) - 5) / 2;
}

// The scale a text is read at, from the displayed size the file gives (WIDTH, HEIGHT) and its
// natural size. The file keeps only six digits of the displayed size, so WIDTH / natural width is
// a few millionths off the scale that was saved, and the next save then wrote another HEIGHT. A
// WIDTH within the rounding of the natural width is scale 1 exactly (also the unscaled width that
// older files store); otherwise the scale is the one with the fewest digits at which both sizes
// are written as the file has them (2 for a text shown at twice its size), so that saving again
// gives the same text.
double readTextScale(const QXmlStreamAttributes &p_Attributes, const QSizeF &p_Natural)
{
    const QString widthText = p_Attributes.value(QLatin1String("WIDTH")).toString();
    const QString heightText = p_Attributes.value(QLatin1String("HEIGHT")).toString();
    // In double precision: a float of the written width is itself up to a few tenths of the last
    // digit off.
    const double width = widthText.toDouble();
    const double natural = p_Natural.width();
    const double slack = std::numeric_limits<float>::epsilon() * natural;
    if (std::abs(width - natural) <= writtenRounding(natural) + slack)
        return 1;
    const double byWidth = width / natural;
    // The scales at which each side is written as it stands in the file; their overlap holds the
    // scale that was saved.
    double low = (width - writtenRounding(width)) / natural;
    double high = (width + writtenRounding(width)) / natural;
    bool heightRead = false;
    const double height = heightText.toDouble(&heightRead);
    const double naturalHeight = p_Natural.height();
    const bool withHeight = heightRead && height > 0 && std::isfinite(height) && naturalHeight > 0;
    if (withHeight) {
        low = std::max(low, (height - writtenRounding(height)) / naturalHeight);
        high = std::min(high, (height + writtenRounding(height)) / naturalHeight);
    }
    const auto writtenAsRead = [&](double p_Scale) {
        return projectNumber(natural * p_Scale) == widthText
            && (!withHeight || projectNumber(naturalHeight * p_Scale) == heightText);
    };
    if (!(low <= high))
        return byWidth;
    const double middle = (low + high) / 2;
    for (int digits = 1; digits <= 17; ++digits) {
        const double candidate = QString::number(middle, 'g', digits).toDouble();
        if (candidate >= low && candidate <= high && writtenAsRead(candidate))
            return candidate;
    }
    return byWidth;
}

// The most characters between two places where a line may break.
int longestUnbrokenRun(const QString &p_Text)
{
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, p_Text);
    int longest = 0;
    int previous = 0;
    for (int at = breaks.toNextBoundary(); at >= 0; at = breaks.toNextBoundary()) {
        longest = std::max(longest, at - previous);
        previous = at;
    }
    return std::max(longest, int(p_Text.size()) - previous);
}

// More than the height the text can take when laid out with this formatting in a frame of
// p_Frame (0 for none): each paragraph has at most a line per place to break plus as many as its
// letters fill at their widest, each line twice the largest letter size high at the paragraph's
// line height, and the spacing after it. Reckoned from the text alone, before Qt lays it out.
double laidOutHeightBound(const QString &p_Text, const QFont &p_Font,
                          const TextFormatting &p_Formatting, double p_Frame)
{
    double letter = 2 * QFontMetricsF(p_Font).lineSpacing();
    for (const TextFormatting::Run &run : p_Formatting.m_Runs)
        letter = std::max(letter, 2.0 * run.m_PixelSize);
    letter = std::max(letter, 1.0);
    double height = 0;
    int paragraph = 0;
    double lines = 1;
    int letters = 0;
    const auto endParagraph = [&] {
        const TextFormatting::Paragraph format = p_Formatting.paragraph(paragraph);
        if (p_Frame > 0)
            lines += letters * letter / p_Frame;
        height += lines * letter * std::max(1, format.m_LineHeight) / 100.0 + format.m_SpaceAfter;
        ++paragraph;
        lines = 1;
        letters = 0;
    };
    for (const QChar c : p_Text) {
        if (c == QLatin1Char('\n') || c == QChar::ParagraphSeparator) {
            endParagraph();
            continue;
        }
        ++letters;
        if (c == QChar::LineSeparator || (p_Frame > 0 && c.isSpace()))
            ++lines;
    }
    endParagraph();
    return height;
}

// A text's frame (FRAME_WIDTH) and the paragraph formats and character runs read from the
// elements inside it (readXmlChild). A frame that is no number, not positive or wider than any
// sheet is no frame; the bounds of projectlimits.h may leave out the frame or the formatting.
void readBodyText(BrochureTextItem &p_Item, const ItemReading &p_Reading)
{
    const QString text = p_Item.toPlainText();
    double frame = p_Reading.number(QLatin1String("FRAME_WIDTH"));
    if (!(frame > 0 && frame <= BrochureTextItem::MaxFrameWidth)
        || longestUnbrokenRun(text) > MaxUnbrokenRun)
        frame = 0;
    if (frame > 0)
        p_Item.setFrameWidth(frame);
    const auto *read = std::any_cast<TextFormatting>(&p_Reading.collected());
    TextFormatting formatting = read ? *read : TextFormatting();
    // Read for VALUE as it stands; the document may count the text otherwise (a "\r\n" is one
    // paragraph break), and what lies beyond its paragraphs or characters describes nothing.
    const int paragraphs = p_Item.document()->blockCount();
    if (formatting.m_Paragraphs.size() > paragraphs)
        formatting.m_Paragraphs.resize(paragraphs);
    const int length = text.size();
    while (!formatting.m_Runs.isEmpty()
           && qint64(formatting.m_Runs.last().m_Start) + formatting.m_Runs.last().m_Length > length)
        formatting.m_Runs.removeLast();
    if (formatting.isPlain()
        || laidOutHeightBound(text, p_Item.font(), formatting, frame) > MaxTextHeight)
        return;
    p_Item.setFormatting(formatting);
    // What the document keeps of it is what will be written; anything else (a run over nothing
    // but paragraph breaks, which the layout shows and the writer cannot say) is let go, so that
    // the text shown is the text saved, and a resave of what was read gives the same text.
    // Applying it to the text as it was read clears what is left over (the run's format stays on
    // the paragraph breaks when only what was kept is applied over it).
    // What is kept meets the bound too, as it will when read again.
    const TextFormatting kept = p_Item.formatting();
    if (kept != formatting) {
        p_Item.setPlainText(text);
        if (!kept.isPlain()
            && laidOutHeightBound(text, p_Item.font(), kept, frame) <= MaxTextHeight)
            p_Item.setFormatting(kept);
    }
}

struct TextSnapshot : ItemSnapshot
{
    QString m_Text;
    QFont m_Font;
    QColor m_Color;
    double m_Scale = 1;
    double m_FrameWidth = 0; // 0 without a frame
    TextFormatting m_Formatting;

    int differences(const ItemSnapshot &p_Other) const override
    {
        const auto &other = static_cast<const TextSnapshot &>(p_Other);
        int aspects = 0;
        if (m_Text != other.m_Text)
            aspects |= ItemState::Text;
        if (m_Font != other.m_Font)
            aspects |= ItemState::Font;
        if (m_Color != other.m_Color)
            aspects |= ItemState::Color;
        if (m_FrameWidth != other.m_FrameWidth)
            aspects |= ItemState::Frame;
        if (m_Formatting != other.m_Formatting)
            aspects |= ItemState::Formatting;
        if (m_Scale != other.m_Scale)
            aspects |= ItemState::Size;
        return aspects;
    }
};

} // namespace

void BrochureTextItem::writeXml(QXmlStreamWriter &p_Writer, QList<const DocumentItem *> *) const
{
    // The displayed size: the reader scales the text back to this width.
    const QRectF rect = boundingRect();
    p_Writer.writeStartElement(DocumentKind.m_Element);
    p_Writer.writeAttribute(QStringLiteral("VALUE"), toPlainText());
    writePlacement(p_Writer, rect.size() * scale());
    p_Writer.writeAttribute(QStringLiteral("FONT"), font().toString());
    writeVisibleAndName(p_Writer);
    p_Writer.writeAttribute(QStringLiteral("COLOR"), defaultTextColor().name());
    // Body text: written only when used, so other texts are written as before.
    if (frameWidth() > 0)
        p_Writer.writeAttribute(QStringLiteral("FRAME_WIDTH"), projectNumber(frameWidth()));
    formatting().write(p_Writer);
    p_Writer.writeEndElement();
}

void BrochureTextItem::readXmlChild(std::any &p_Collected, const QXmlStreamAttributes &p_Item,
                                    const QStringRef &p_Name, const QXmlStreamAttributes &p_Child)
{
    // Read for a text of VALUE's length; readBodyText() trims what the document counts otherwise.
    if (!p_Collected.has_value())
        p_Collected = TextFormatting();
    TextFormatting &formatting = std::any_cast<TextFormatting &>(p_Collected);
    const int length = p_Item.value(QLatin1String("VALUE")).size();
    if (p_Name == QLatin1String("TEXT_RUN"))
        formatting.readRun(p_Child, length);
    else
        formatting.readParagraph(p_Child, length + 1);
}

DocumentItem *BrochureTextItem::readXml(ItemReading &p_Reading)
{
    const QString value = p_Reading.text(QLatin1String("VALUE"));
    BrochureTextItem *item = p_Reading.scene().addText(value);
    // The text as it will be written, letter for letter: a line separator is written as the
    // paragraph break toPlainText() makes of it, so that the next reading made other paragraphs
    // of it and gave them other formats.
    const QString written = item->toPlainText();
    if (!value.isEmpty() && written != value)
        item->setPlainText(written);
    const double width = p_Reading.number(QLatin1String("WIDTH"));
    item->readVisibleAndName(p_Reading);
    // fromString() leaves a default font as it is when the description is empty; asking it only
    // spares a warning per text.
    QFont font;
    const QString fontText = p_Reading.text(QLatin1String("FONT"));
    if (!fontText.isEmpty())
        font.fromString(fontText);
    item->setFont(font);
    item->readPlacement(p_Reading);
    item->setDefaultTextColor(p_Reading.color(QLatin1String("COLOR")));
    // The frame and the formatting before the scale: they make the natural size.
    readBodyText(*item, p_Reading);
    // WIDTH is the displayed width and text always scales uniformly, so the scale follows from it
    // whatever the lock says. Without a usable WIDTH the text keeps its natural size rather than
    // a scale of 0.
    const QSizeF natural = item->boundingRect().size();
    if (width > 0 && std::isfinite(width) && natural.width() > 0) {
        const double scale = readTextScale(p_Reading.attributes(), natural);
        item->resetTransform();
        if (scale >= 1 / MaxTextScale && scale <= MaxTextScale)
            item->setScale(scale);
    }
    return item;
}

std::shared_ptr<const ItemSnapshot> BrochureTextItem::snapshot() const
{
    auto state = std::make_shared<TextSnapshot>();
    state->m_Text = toPlainText();
    state->m_Font = font();
    state->m_Color = defaultTextColor();
    state->m_Scale = scale();
    state->m_FrameWidth = frameWidth();
    state->m_Formatting = formatting();
    return state;
}

void BrochureTextItem::restore(const ItemSnapshot &p_Snapshot)
{
    const auto &state = static_cast<const TextSnapshot &>(p_Snapshot);
    // setPlainText() starts the text's own editing history afresh, so only a text that differs
    // is set.
    if (toPlainText() != state.m_Text)
        setPlainText(state.m_Text);
    setFont(state.m_Font);
    setDefaultTextColor(state.m_Color);
    // After the font and colour, which drop what the runs say of them.
    setFrameWidth(state.m_FrameWidth);
    setFormatting(state.m_Formatting);
    if (scale() != state.m_Scale || !transform().isIdentity()) {
        resetTransform();
        setScale(state.m_Scale);
    }
}

QString BrochureTextItem::rowLabel() const
{
    return QCoreApplication::translate("BrochureTextItem", "Text");
}

QString BrochureTextItem::describe() const
{
    if (!itemName().isEmpty())
        return QCoreApplication::translate("Preflight", "Text \"%1\"").arg(itemName());
    QString words = toPlainText().simplified();
    if (words.size() > 30)
        words = words.left(29) + QChar(0x2026);
    return QCoreApplication::translate("Preflight", "Text \"%1\"").arg(words);
}

QJsonObject BrochureTextItem::infoJson() const
{
    // Numbers as the loaded document holds them: QJsonDocument writes a double in its shortest
    // form that reads back to the same value.
    const QRectF rect = boundingRect();
    return { { QStringLiteral("kind"), DocumentKind.m_Name },
             { QStringLiteral("text"), toPlainText() },
             { QStringLiteral("x"), scenePos().x() },
             { QStringLiteral("y"), scenePos().y() },
             { QStringLiteral("width"), rect.width() * scale() },
             { QStringLiteral("height"), rect.height() * scale() },
             { QStringLiteral("scale"), scale() },
             { QStringLiteral("opacity"), opacity() },
             { QStringLiteral("visible"), isItemVisible() },
             { QStringLiteral("locked"), isScaleLocked() },
             { QStringLiteral("name"), itemName() },
             { QStringLiteral("font"), font().toString() },
             { QStringLiteral("color"), defaultTextColor().name() } };
}

QVector<ItemFinding> BrochureTextItem::preflightFindings(const ItemCheckContext &p_Context) const
{
    QVector<ItemFinding> findings;
    const QFont shown = font();
    const QString substitute = QFontInfo(shown).family();
    if (substitute.compare(shown.family(), Qt::CaseInsensitive) != 0) {
        // A stand-in of the same widths breaks every line where the missing face would: the
        // brochure prints as laid out, only the letter shapes differ a little.
        if (areMetricCompatible(shown.family(), substitute))
            findings.append(
                { false, QStringLiteral("font"),
                  QCoreApplication::translate(
                      "Preflight",
                      "%1 on the %2 uses the font \"%3\", which is not installed; \"%4\", "
                      "which has the same letter widths, is used instead")
                      .arg(p_Context.m_Where, p_Context.m_Face, shown.family(), substitute) });
        else
            findings.append(
                { true, QStringLiteral("font"),
                  QCoreApplication::translate(
                      "Preflight",
                      "%1 on the %2 uses the font \"%3\", which is not installed; \"%4\" "
                      "is used instead")
                      .arg(p_Context.m_Where, p_Context.m_Face, shown.family(), substitute) });
    }
    // A framed text grows downward as it is typed, so its end may slip off the sheet unseen.
    if (frameWidth() > 0 && !p_Context.m_Trim.isEmpty()) {
        const QRectF box = inkRect();
        if (box.top() < p_Context.m_Trim.bottom() && box.bottom() > p_Context.m_Trim.bottom())
            findings.append({ true, QStringLiteral("overflow"),
                              QCoreApplication::translate(
                                  "Preflight", "%1 on the %2 runs past the bottom of the sheet")
                                  .arg(p_Context.m_Where, p_Context.m_Face) });
    }
    return findings;
}
