#pragma once
#include <QColor>
#include <QFont>
#include <QGraphicsTextItem>
#include <QString>
#include <QTextCharFormat>

#include "documentitem.h"
#include "itemkind.h"
#include "textformatting.h"

#include <array>
#include <functional>

class SizerItem;

// A block of text on one face of the brochure: dragged with the mouse, edited in place after a
// double click, scaled uniformly. The scene, not the item, knows which face it is on.
class QPainter;
class QTextBlock;
class QTextLine;

class BrochureTextItem : public QGraphicsTextItem, public DocumentItem
{
    Q_OBJECT
public:
    enum { Type = UserType + 1 };
    static const ItemKind DocumentKind;

    explicit BrochureTextItem(QString p_Text, QGraphicsItem *p_Parent = nullptr);

    int type() const override { return Type; }
    QGraphicsItem *graphicsItem() override { return this; }
    const ItemKind &itemKind() const override { return DocumentKind; }
    QRectF inkRect() const override { return sceneBoundingRect(); }
    void writeXml(QXmlStreamWriter &p_Writer,
                  QList<const DocumentItem *> *p_Deferred) const override;
    std::shared_ptr<const ItemSnapshot> snapshot() const override;
    void restore(const ItemSnapshot &p_Snapshot) override;
    QString rowLabel() const override;
    QVector<QColor> colors() const override { return { defaultTextColor() }; }
    std::optional<QString> clipboardText() const override { return toPlainText(); }
    QString describe() const override;
    QJsonObject infoJson() const override;
    QVector<ItemFinding> preflightFindings(const ItemCheckContext &p_Context) const override;
    static DocumentItem *readXml(ItemReading &p_Reading);
    // A TEXT_PARAGRAPH or TEXT_RUN directly in a TEXT, read into its TextFormatting as it comes.
    static void readXmlChild(std::any &p_Collected, const QXmlStreamAttributes &p_Item,
                             const QStringRef &p_Name, const QXmlStreamAttributes &p_Child);
    // The text is being typed in (a double-click started it).
    bool isEditing() const override { return textInteractionFlags() & Qt::TextEditable; }
    // Ends typing in the text; the item stays selected and movable.
    void stopEditing();

    // QGraphicsTextItem's own setters change nothing Qt reports, so these shadow them to report the
    // change to the document; every caller holds a BrochureTextItem pointer.
    void setFont(const QFont &p_Font);
    void setDefaultTextColor(const QColor &p_Color);

    // The width the text wraps inside, in its own unscaled units; 0 when it has no frame and
    // grows sideways, one line per paragraph.
    double frameWidth() const;
    void setFrameWidth(double p_Width);
    // Paragraph formats and character runs beyond the block's one font and colour.
    TextFormatting formatting() const;
    void setFormatting(const TextFormatting &p_Formatting);
    // While the text is edited: gives the selected characters (else the word at the cursor) the
    // properties set in p_Format and returns true. Returns false, changing nothing, when the text
    // is not being edited: the whole block's font is then the one to change.
    bool mergeEditedCharFormat(const QTextCharFormat &p_Format);
    // What the panel shows: the character format at the cursor while editing (empty otherwise)
    // and the paragraph at the cursor (the first one when not editing).
    QTextCharFormat charFormatAtCursor() const;
    TextFormatting::Paragraph paragraphAtCursor() const;
    // Changes the paragraphs the user means: those the selection touches while editing, else all.
    void changeParagraphs(const std::function<void(TextFormatting::Paragraph &)> &p_Change);
    // Drops from every run the font properties named in p_FontProperties (QFont's resolve bits)
    // and, with p_Color, the colour: a font or colour given to the whole block shows on all of it.
    void clearRunProperties(uint p_FontProperties, bool p_Color = false);
    // The frame handles on the left and right edges, shown while the block is selected; null
    // until it first is.
    SizerItem *frameHandle(int p_Edge) const { return m_FrameHandles.at(p_Edge); }
    enum FrameEdge { LeftEdge, RightEdge };
    // The narrowest frame a handle makes, in unscaled units.
    static constexpr double MinFrameWidth = 20;
    // The widest frame a file may give, about eight metres at 300 dots per inch.
    static constexpr double MaxFrameWidth = 100000;

public slots:
    void scaleToWidth(double p_Width);
    void scaleToHeight(double p_Height);
    void scaleToSize(double p_Width, double p_Height);
    void setX(double p_Value);
    void setY(double p_Value);
    void setScaleLocked(bool p_Value) override;
    void setItemVisible(bool p_Value) override;
    // Qt's show() through any pointer does the same: itemChange keeps an item the user hid hidden.
    void show();
    void setItemName(QString p_Value) override;
    void setColor(QColor p_Color);

signals:
    void itemSeleced(QGraphicsItem *p_Item);
    void itemDeseleced(QGraphicsItem *p_Item);
    void itemMoved(QGraphicsItem *p_Item);
    // The displayed size changed: the text was laid out anew (font, typing) or scaled.
    void itemResized(QGraphicsItem *p_Item);
    // Something a saved project holds has changed; the scene marks the document modified.
    void itemModified(QGraphicsItem *p_Item);
    // While editing, the cursor moved or the format at it changed: the panel shows it anew.
    void cursorFormatChanged(QGraphicsItem *p_Item);
    // Typing in the text began (a double-click) or ended: helpers that only serve the typing, such
    // as the spelling marks, come and go with it.
    void editingChanged(bool p_Editing);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *p_Event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *p_Event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *p_Event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *p_Event) override;
    QVariant itemChange(GraphicsItemChange p_Change, const QVariant &p_Value) override;
    void keyPressEvent(QKeyEvent *p_Event) override;
    void paint(QPainter *p_Painter, const QStyleOptionGraphicsItem *p_Option,
               QWidget *p_Widget) override;

private:
    void setUniformScale(double p_Scale);
    void makeFrameHandles();
    void placeFrameHandles();
    void showFrameHandles();
    void frameHandlePressed(SizerItem *p_Handle);
    void frameHandleMoved(SizerItem *p_Handle);
    void placeCursorAt(const QPointF &p_Pos);
    // An SVG holds a line's text as one string that a viewer spaces out by itself, which undoes
    // justification: there justified paragraphs are drawn word by word where the layout puts each.
    void paintForSvg(QPainter *p_Painter);
    bool hasJustifiedLines() const;
    static bool justifiedWordByWord(const QTextBlock &p_Block);
    static QFont laidOutFont(const QTextLine &p_Line, int p_From, int p_Length,
                             const QTextCharFormat &p_Format, const QPainter &p_Painter);

    std::array<SizerItem *, 2> m_FrameHandles {};
    double m_DragStartWidth = 0;
    QPointF m_DragStartPos;
};
