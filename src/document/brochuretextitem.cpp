#include "brochuretextitem.h"
#include "receiverrecord.h"
#include "sizeritem.h"

#include <QAbstractTextDocumentLayout>
#include <QCursor>
#include <QGlyphRun>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QRawFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QtGlobal>

#include <algorithm>
#include <cmath>

// Made without a parent, which takes it only once it is whole: QGraphicsTextItem's constructor
// allocates after it has joined its parent, so that running out of memory there left the parent
// a child that was never made.
BrochureTextItem::BrochureTextItem(QString p_Text, QGraphicsItem *p_Parent)
    : QGraphicsTextItem(nullptr)
{
    makeReceiverRecord(this);
    setPlainText(p_Text.isEmpty() ? QStringLiteral("New Text Item") : p_Text);
    m_ScaleLocked = true;
    QFont f = font();
    f.setPixelSize(96);
    f.setFamily(QStringLiteral("Calibri"));
    QGraphicsTextItem::setFont(f);
    // Ink on paper, black: left unset it would be the desktop scheme's text colour, white under a
    // dark one, on the white sheet and in the file.
    QGraphicsTextItem::setDefaultTextColor(Qt::black);
    setFlag(ItemIsMovable, true);
    setFlag(ItemIsSelectable, true);
    setFlag(ItemSendsScenePositionChanges, true);
    setFlag(ItemSendsGeometryChanges, true);
    m_ItemVisible = true;

    // Typing in place and setPlainText both reach the document; nothing else changes its content.
    connect(document(), &QTextDocument::contentsChanged, this, [this] { emit itemModified(this); });
    // A new font, bold letters or typing change the size of the laid-out text.
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            [this] { emit itemResized(this); });
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            &BrochureTextItem::placeFrameHandles);
    setParentItem(p_Parent);
}

void BrochureTextItem::setFont(const QFont &p_Font)
{
    if (font() == p_Font)
        return;
    QGraphicsTextItem::setFont(p_Font);
    emit itemModified(this);
}

void BrochureTextItem::setDefaultTextColor(const QColor &p_Color)
{
    if (defaultTextColor() == p_Color)
        return;
    QGraphicsTextItem::setDefaultTextColor(p_Color);
    emit itemModified(this);
}

void BrochureTextItem::setUniformScale(double p_Scale)
{
    resetTransform();
    setScale(p_Scale);
}

void BrochureTextItem::scaleToWidth(double p_Width)
{
    setUniformScale(p_Width / boundingRect().width());
}

void BrochureTextItem::scaleToHeight(double p_Height)
{
    setUniformScale(p_Height / boundingRect().height());
}

// Text is only ever scaled uniformly (the project file keeps one scale), so the text is fitted
// inside the given box: the smaller of the two factors wins and the other side falls short.
void BrochureTextItem::scaleToSize(double p_Width, double p_Height)
{
    if (p_Width <= 0 || p_Height <= 0)
        return;
    const QRectF natural = boundingRect();
    setUniformScale(qMin(p_Width / natural.width(), p_Height / natural.height()));
}

// The slots are Qt's own setters under a slot's name; through a QGraphicsItem pointer nothing is
// skipped.
void BrochureTextItem::setX(double p_Value)
{
    QGraphicsItem::setX(p_Value);
}

void BrochureTextItem::setY(double p_Value)
{
    QGraphicsItem::setY(p_Value);
}

void BrochureTextItem::setScaleLocked(bool p_Value)
{
    if (changeScaleLocked(p_Value))
        emit itemModified(this);
}

void BrochureTextItem::setItemVisible(bool p_Value)
{
    if (changeItemVisible(p_Value))
        emit itemModified(this);
}

void BrochureTextItem::show()
{
    QGraphicsItem::show();
}

void BrochureTextItem::setItemName(QString p_Value)
{
    if (changeItemName(p_Value))
        emit itemModified(this);
}

void BrochureTextItem::setColor(QColor p_Color)
{
    // A colour given to the whole block colours all of it.
    clearRunProperties(0, true);
    setDefaultTextColor(p_Color);
}

void BrochureTextItem::mousePressEvent(QGraphicsSceneMouseEvent *p_Event)
{
    QGraphicsTextItem::mousePressEvent(p_Event);
    m_Pressed = true;
}

void BrochureTextItem::mouseMoveEvent(QGraphicsSceneMouseEvent *p_Event)
{
    QGraphicsTextItem::mouseMoveEvent(p_Event);
    if (isEditing())
        emit cursorFormatChanged(this);
}

void BrochureTextItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *p_Event)
{
    QGraphicsTextItem::mouseReleaseEvent(p_Event);
    m_Pressed = false;
    if (isEditing())
        emit cursorFormatChanged(this);
}

void BrochureTextItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *p_Event)
{
    const bool wasEditing = isEditing();
    // Qt's own undo inside the text covers this editing session only; what came before is the
    // document's history.
    if (!wasEditing)
        document()->clearUndoRedoStacks();
    setFlag(ItemIsMovable, false);
    setTextInteractionFlags(Qt::TextEditorInteraction);
    setFocus(Qt::OtherFocusReason);
    setCursor(QCursor(Qt::IBeamCursor));
    placeCursorAt(p_Event->pos());
    showFrameHandles();
    emit cursorFormatChanged(this);
    if (!wasEditing)
        emit editingChanged(true);
}

void BrochureTextItem::stopEditing()
{
    const bool wasEditing = isEditing();
    setFlag(ItemIsMovable, true);
    setTextInteractionFlags(Qt::NoTextInteraction);
    QTextCursor cursor = textCursor();
    cursor.clearSelection();
    setTextCursor(cursor);
    unsetCursor();
    // Keys go to the view's commands again, not to a text that no longer takes them.
    if (hasFocus())
        clearFocus();
    showFrameHandles();
    // The panel shows the block's formatting again.
    emit cursorFormatChanged(this);
    if (wasEditing)
        emit editingChanged(false);
}

QVariant BrochureTextItem::itemChange(GraphicsItemChange p_Change, const QVariant &p_Value)
{
    switch (p_Change) {
    case ItemVisibleChange:
        return filteredVisibility(p_Value);
    case ItemSelectedHasChanged:
        if (p_Value == QVariant(true)) {
            emit itemSeleced(this);
            showFrameHandles();
        } else {
            emit itemDeseleced(this);
            stopEditing();
        }
        break;
    case ItemPositionHasChanged:
        emit itemMoved(this);
        emit itemModified(this);
        break;
    case ItemOpacityHasChanged:
        emit itemModified(this);
        break;
    case ItemScaleHasChanged:
    case ItemTransformHasChanged:
        emit itemResized(this);
        emit itemModified(this);
        break;
    default:
        break;
    }
    return p_Value;
}

void BrochureTextItem::keyPressEvent(QKeyEvent *p_Event)
{
    QGraphicsTextItem::keyPressEvent(p_Event);
    if (isEditing())
        emit cursorFormatChanged(this);
}

// The editing starts where the user double-clicked, not at the start of the text.
void BrochureTextItem::placeCursorAt(const QPointF &p_Pos)
{
    const int position = document()->documentLayout()->hitTest(p_Pos, Qt::FuzzyHit);
    if (position < 0)
        return;
    QTextCursor cursor = textCursor();
    cursor.setPosition(position);
    setTextCursor(cursor);
}

double BrochureTextItem::frameWidth() const
{
    return textWidth() > 0 ? textWidth() : 0;
}

void BrochureTextItem::setFrameWidth(double p_Width)
{
    const double width = p_Width > 0 && std::isfinite(p_Width) ? p_Width : -1;
    if (textWidth() == width)
        return;
    setTextWidth(width);
    placeFrameHandles();
    emit itemModified(this);
}

TextFormatting BrochureTextItem::formatting() const
{
    return TextFormatting::of(document());
}

void BrochureTextItem::setFormatting(const TextFormatting &p_Formatting)
{
    if (formatting() == p_Formatting)
        return;
    p_Formatting.applyTo(document());
}

bool BrochureTextItem::mergeEditedCharFormat(const QTextCharFormat &p_Format)
{
    if (!isEditing())
        return false;
    QTextCursor cursor = textCursor();
    if (!cursor.hasSelection())
        cursor.select(QTextCursor::WordUnderCursor);
    if (cursor.hasSelection())
        cursor.mergeCharFormat(p_Format);
    return true;
}

QTextCharFormat BrochureTextItem::charFormatAtCursor() const
{
    return isEditing() ? textCursor().charFormat() : QTextCharFormat();
}

TextFormatting::Paragraph BrochureTextItem::paragraphAtCursor() const
{
    const int block = isEditing() ? textCursor().blockNumber() : 0;
    return formatting().paragraph(block);
}

void BrochureTextItem::changeParagraphs(
    const std::function<void(TextFormatting::Paragraph &)> &p_Change)
{
    int first = 0;
    int last = document()->blockCount() - 1;
    if (isEditing()) {
        const QTextCursor cursor = textCursor();
        first = document()->findBlock(cursor.selectionStart()).blockNumber();
        last = document()->findBlock(cursor.selectionEnd()).blockNumber();
    }
    TextFormatting formatting = this->formatting();
    for (int i = first; i <= last; ++i) {
        TextFormatting::Paragraph paragraph = formatting.paragraph(i);
        p_Change(paragraph);
        formatting.setParagraph(i, paragraph);
    }
    setFormatting(formatting);
    if (isEditing())
        emit cursorFormatChanged(this);
}

void BrochureTextItem::clearRunProperties(uint p_FontProperties, bool p_Color)
{
    TextFormatting formatting = this->formatting();
    if (formatting.m_Runs.isEmpty())
        return;
    for (TextFormatting::Run &run : formatting.m_Runs) {
        if (p_FontProperties & (QFont::FamilyResolved | QFont::FamiliesResolved))
            run.m_Family.clear();
        if (p_FontProperties & QFont::SizeResolved)
            run.m_PixelSize = 0;
        if (p_FontProperties & QFont::WeightResolved)
            run.m_Weight = -1;
        if (p_FontProperties & QFont::StyleResolved)
            run.m_Italic = -1;
        if (p_FontProperties & QFont::UnderlineResolved)
            run.m_Underline = -1;
        if (p_FontProperties & QFont::StrikeOutResolved)
            run.m_StrikeOut = -1;
        if (p_Color)
            run.m_Color = QColor();
    }
    formatting.m_Runs.erase(
        std::remove_if(formatting.m_Runs.begin(), formatting.m_Runs.end(),
                       [](const TextFormatting::Run &p_Run) { return p_Run.isPlain(); }),
        formatting.m_Runs.end());
    setFormatting(formatting);
}

void BrochureTextItem::makeFrameHandles()
{
    for (SizerItem *&handle : m_FrameHandles) {
        handle = new SizerItem(this);
        // Centred on the edge, the same size on screen at every zoom.
        handle->setRect(QRectF(-4, -4, 8, 8));
        handle->setCursor(QCursor(Qt::SizeHorCursor));
        handle->setVisible(false);
        connect(handle, &SizerItem::clicked, this, &BrochureTextItem::frameHandlePressed);
        connect(handle, &SizerItem::moved, this, &BrochureTextItem::frameHandleMoved);
    }
    placeFrameHandles();
}

void BrochureTextItem::placeFrameHandles()
{
    if (!m_FrameHandles[LeftEdge])
        return;
    const QRectF bounds = boundingRect();
    m_FrameHandles[LeftEdge]->setPos(bounds.left(), bounds.center().y());
    m_FrameHandles[RightEdge]->setPos(bounds.right(), bounds.center().y());
}

void BrochureTextItem::showFrameHandles()
{
    // Not while typing: a press near the edge then places the cursor.
    const bool shown = isSelected() && !isEditing();
    // Made when first shown: a text never selected has no items of its own on the sheet.
    if (!m_FrameHandles[LeftEdge]) {
        if (!shown)
            return;
        makeFrameHandles();
    }
    for (SizerItem *handle : m_FrameHandles) {
        handle->setVisible(shown);
        handle->setFlag(ItemIsMovable, shown);
    }
}

void BrochureTextItem::frameHandlePressed(SizerItem *p_Handle)
{
    Q_UNUSED(p_Handle)
    // A text without a frame gets one as wide as it is.
    m_DragStartWidth = frameWidth() > 0 ? frameWidth() : boundingRect().width();
    m_DragStartPos = pos();
}

// The handle follows the mouse in the text's unscaled units; the text keeps its scale and only
// its frame changes, the left handle moving the text so that its right edge stays.
void BrochureTextItem::frameHandleMoved(SizerItem *p_Handle)
{
    if (m_DragStartWidth <= 0)
        frameHandlePressed(p_Handle);
    const double x = p_Handle->pos().x();
    if (p_Handle == m_FrameHandles[RightEdge]) {
        setFrameWidth(std::max(MinFrameWidth, x));
    } else {
        const double moved = std::min(x, m_DragStartWidth - MinFrameWidth);
        setFrameWidth(m_DragStartWidth - moved);
        setPos(m_DragStartPos + QPointF(moved * scale(), 0));
    }
    placeFrameHandles();
}

void BrochureTextItem::paint(QPainter *p_Painter, const QStyleOptionGraphicsItem *p_Option,
                             QWidget *p_Widget)
{
    if (p_Painter->paintEngine() && p_Painter->paintEngine()->type() == QPaintEngine::SVG
        && hasJustifiedLines())
        paintForSvg(p_Painter);
    else
        QGraphicsTextItem::paint(p_Painter, p_Option, p_Widget);
}

bool BrochureTextItem::hasJustifiedLines() const
{
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (justifiedWordByWord(block))
            return true;
    }
    return false;
}

bool BrochureTextItem::justifiedWordByWord(const QTextBlock &p_Block)
{
    // A list item's marker is drawn by the document's layout with its text; such a paragraph
    // keeps Qt's drawing, and the viewer's spacing.
    return (p_Block.blockFormat().alignment() & Qt::AlignJustify) && !p_Block.textList();
}

// The font the layout drew these characters in, as the painter's device measures it: the format's
// own font may leave out what the document's default gives, and the layout's sizes are its
// device's pixels.
QFont BrochureTextItem::laidOutFont(const QTextLine &p_Line, int p_From, int p_Length,
                                    const QTextCharFormat &p_Format, const QPainter &p_Painter)
{
    QFont font = p_Format.font();
    const QList<QGlyphRun> runs = p_Line.glyphRuns(p_From, p_Length);
    if (runs.isEmpty())
        return font;
    const QRawFont raw = runs.first().rawFont();
    font.setFamily(raw.familyName());
    font.setStyle(raw.style());
    font.setWeight(raw.weight());
    const int dpi = p_Painter.device() ? p_Painter.device()->logicalDpiY() : 72;
    font.setPointSizeF(raw.pixelSize() * 72 / qMax(1, dpi));
    return font;
}

void BrochureTextItem::paintForSvg(QPainter *p_Painter)
{
    QAbstractTextDocumentLayout *layout = document()->documentLayout();
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, defaultTextColor());
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const QRectF bounds = layout->blockBoundingRect(block);
        if (!justifiedWordByWord(block)) {
            // Qt's own drawing of this paragraph alone: the layout skips every block outside
            // the clip, and the neighbours only touch it.
            context.clip = bounds.adjusted(0, 0.5, 0, -0.5);
            layout->draw(p_Painter, context);
            continue;
        }
        const QTextLayout *lines = block.layout();
        const QPointF origin = lines->position();
        const QString text = block.text();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            const int lineEnd = line.textStart() + line.textLength();
            for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                const int start = fragment.position() - block.position();
                const int from = qMax(start, line.textStart());
                const int to = qMin(start + fragment.length(), lineEnd);
                if (from >= to)
                    continue;
                const QTextCharFormat format = fragment.charFormat();
                p_Painter->setFont(laidOutFont(line, from, to - from, format, *p_Painter));
                p_Painter->setPen(format.hasProperty(QTextFormat::ForegroundBrush)
                                      ? format.foreground().color()
                                      : defaultTextColor());
                int word = from;
                while (word < to) {
                    while (word < to && text.at(word).isSpace())
                        ++word;
                    int end = word;
                    while (end < to && !text.at(end).isSpace())
                        ++end;
                    if (end > word)
                        p_Painter->drawText(
                            origin + QPointF(line.cursorToX(word), line.y() + line.ascent()),
                            text.mid(word, end - word));
                    word = end;
                }
            }
        }
    }
}
