// Body text: the character formats of the text being edited, the paragraph formats (alignment,
// line spacing, space after, lists) and the text frame, in the Text tab's Paragraph section.
#include "mainwindow.h"

#include "brochurescene.h"
#include "brochuretextitem.h"
#include "colorlisteditor.h"
#include "decimalspinbox.h"
#include "foldgeometry.h"
#include "fontpoints.h"
#include "lengthspinbox.h"
#include "qribbontabs.h"
#include "ribbonsection.h"
#include "scenechange.h"
#include "ui_mainwindow.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTextCharFormat>
#include <QToolButton>

#include <functional>

namespace {

// Merge keys of the paragraph and frame boxes: a value typed or stepped through is one step.
enum BodyTextKey { LineHeightKey = SceneChange::FirstFreeKey + 10, SpaceAfterKey, FrameWidthKey };

// The safe margin inside each panel that a panel-wide frame keeps clear, in millimetres.
constexpr double PanelMarginMm = 4;

// The same text serves as the hover tip and the accessible description, so what a screen reader
// says and what the mouse shows cannot drift apart.
void describeControl(QWidget *p_Widget, const QString &p_Name, const QString &p_ToolTip)
{
    p_Widget->setAccessibleName(p_Name);
    p_Widget->setToolTip(p_ToolTip);
    p_Widget->setAccessibleDescription(p_ToolTip);
}

} // namespace

// Builds a two-row grid. Row 0 holds the alignment buttons in columns 0 to 3 and the list box in
// columns 4 and 5. Row 1 holds line spacing, space after and frame width. The panel-width button
// spans both rows in column 6.
void MainWindow::addParagraphSection(QRibbonTabs *p_Ribbon)
{
    m_ParagraphWidget = new QWidget(this);
    m_ParagraphWidget->setObjectName(QStringLiteral("paragraph_widget"));
    auto *grid = new QGridLayout(m_ParagraphWidget);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setSpacing(3);

    auto *alignRow = new QHBoxLayout;
    alignRow->setSpacing(1);
    m_AlignGroup = new QButtonGroup(m_ParagraphWidget);
    m_AlignGroup->setExclusive(true);
    // One alignment button: its alignment value, object name, label, accessible name and tip.
    struct Choice
    {
        int m_Alignment;
        const char *m_Object;
        QString m_Text;
        QString m_Name;
        QString m_Tip;
    };
    const Choice choices[] = {
        { TextFormatting::AlignLeft, "align_left_button", tr("Left"), tr("Align left"),
          tr("Align the paragraphs at the left edge") },
        { TextFormatting::AlignCenter, "align_center_button", tr("Centre"), tr("Centre"),
          tr("Centre the paragraphs") },
        { TextFormatting::AlignRight, "align_right_button", tr("Right"), tr("Align right"),
          tr("Align the paragraphs at the right edge") },
        { TextFormatting::AlignJustify, "align_justify_button", tr("Justify"), tr("Justify"),
          tr("Justify the paragraphs: each full line reaches both edges of the frame") },
    };
    for (const Choice &choice : choices) {
        // Push buttons, shown checked as the font row's B, I, U and S are.
        auto *button = new QPushButton(m_ParagraphWidget);
        button->setObjectName(QLatin1String(choice.m_Object));
        button->setText(choice.m_Text);
        button->setCheckable(true);
        describeControl(button, choice.m_Name, choice.m_Tip);
        // The button's id is the alignment value itself. idClicked can then pass it straight to
        // alignParagraphs, and showTextFormat can find the button to check with button(alignment).
        m_AlignGroup->addButton(button, choice.m_Alignment);
        alignRow->addWidget(button);
    }
    // Left is checked until a text's own paragraph format is shown.
    m_AlignGroup->button(TextFormatting::AlignLeft)->setChecked(true);
    // idClicked comes only from clicks, not from setChecked. Checking a button in showTextFormat
    // therefore does not apply the alignment again.
    connect(m_AlignGroup, &QButtonGroup::idClicked, this, &MainWindow::alignParagraphs);
    grid->addLayout(alignRow, 0, 0, 1, 4);

    auto *listLabel = new QLabel(tr("List"), m_ParagraphWidget);
    m_ListBox = new QComboBox(m_ParagraphWidget);
    m_ListBox->setObjectName(QStringLiteral("list_box"));
    // Each item carries its list style as an int. chooseListStyle reads it back, and
    // showTextFormat looks up the index by it.
    m_ListBox->addItem(tr("None"), int(TextFormatting::NoList));
    m_ListBox->addItem(tr("Bullets"), int(TextFormatting::Disc));
    m_ListBox->addItem(tr("Circles"), int(TextFormatting::Circle));
    m_ListBox->addItem(tr("Squares"), int(TextFormatting::Square));
    m_ListBox->addItem(tr("Numbers"), int(TextFormatting::Decimal));
    m_ListBox->addItem(tr("Letters"), int(TextFormatting::LowerAlpha));
    m_ListBox->addItem(tr("Capital letters"), int(TextFormatting::UpperAlpha));
    m_ListBox->addItem(tr("Roman numerals"), int(TextFormatting::LowerRoman));
    m_ListBox->addItem(tr("Capital Roman numerals"), int(TextFormatting::UpperRoman));
    listLabel->setBuddy(m_ListBox);
    describeControl(m_ListBox, tr("List"),
                    tr("Make the paragraphs a bulleted or numbered list, or plain paragraphs"));
    // activated fires for a user's choice only, not for setCurrentIndex in showTextFormat.
    connect(m_ListBox, qOverload<int>(&QComboBox::activated), this, &MainWindow::chooseListStyle);
    grid->addWidget(listLabel, 0, 4);
    grid->addWidget(m_ListBox, 0, 5);

    auto *lineLabel = new QLabel(tr("Line spacing"), m_ParagraphWidget);
    m_LineHeightBox = new QSpinBox(m_ParagraphWidget);
    m_LineHeightBox->setObjectName(QStringLiteral("line_spacing_box"));
    // 100 % is the font's own line height. The range allows half spacing up to triple spacing, in
    // steps of 10 %.
    m_LineHeightBox->setRange(50, 300);
    m_LineHeightBox->setSingleStep(10);
    m_LineHeightBox->setValue(100);
    m_LineHeightBox->setSuffix(tr(" %"));
    lineLabel->setBuddy(m_LineHeightBox);
    describeControl(m_LineHeightBox, tr("Line spacing"),
                    tr("The distance between the lines of a paragraph, in percent of the "
                       "font's line height"));
    // valueChanged also fires when showTextFormat calls setValue. The m_Updating check in
    // changeParagraphs keeps that from being applied as an edit.
    connect(m_LineHeightBox, qOverload<int>(&QSpinBox::valueChanged), this,
            &MainWindow::setLineHeight);
    grid->addWidget(lineLabel, 1, 0);
    grid->addWidget(m_LineHeightBox, 1, 1);

    auto *afterLabel = new QLabel(tr("Space after"), m_ParagraphWidget);
    m_SpaceAfterBox = new DecimalSpinBox(m_ParagraphWidget);
    m_SpaceAfterBox->setObjectName(QStringLiteral("space_after_box"));
    // Whole units only, from 0 to 500, stepped by 10.
    m_SpaceAfterBox->setRange(0, 500);
    m_SpaceAfterBox->setDecimals(0);
    m_SpaceAfterBox->setSingleStep(10);
    afterLabel->setBuddy(m_SpaceAfterBox);
    describeControl(m_SpaceAfterBox, tr("Space after"),
                    tr("The space below each paragraph, in the text's own units"));
    connect(m_SpaceAfterBox, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &MainWindow::setSpaceAfter);
    grid->addWidget(afterLabel, 1, 2);
    grid->addWidget(m_SpaceAfterBox, 1, 3);

    auto *frameLabel = new QLabel(tr("Frame width"), m_ParagraphWidget);
    m_FrameWidthBox = new LengthSpinBox(m_ParagraphWidget);
    m_FrameWidthBox->setObjectName(QStringLiteral("frame_width_box"));
    // The minimum, 0, is shown as "None": no frame, so each paragraph runs on one line.
    m_FrameWidthBox->setRange(0, BrochureTextItem::MaxFrameWidth);
    m_FrameWidthBox->setDecimals(0);
    m_FrameWidthBox->setSingleStep(10);
    m_FrameWidthBox->setSpecialValueText(tr("None"));
    frameLabel->setBuddy(m_FrameWidthBox);
    describeControl(m_FrameWidthBox, tr("Frame width"),
                    tr("The width the text wraps inside, in the text's own units; none lets "
                       "each paragraph run on one line. The handles on the text's left and "
                       "right edges set it too"));
    connect(m_FrameWidthBox, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &MainWindow::setFrameWidth);
    grid->addWidget(frameLabel, 1, 4);
    grid->addWidget(m_FrameWidthBox, 1, 5);

    m_PanelWidthButton = new QToolButton(m_ParagraphWidget);
    m_PanelWidthButton->setObjectName(QStringLiteral("panel_width_button"));
    m_PanelWidthButton->setText(tr("Panel width"));
    describeControl(m_PanelWidthButton, tr("Panel width"),
                    tr("Make the text's frame as wide as the panel it stands on, less the safe "
                       "margins, and move it there"));
    connect(m_PanelWidthButton, &QToolButton::clicked, this, &MainWindow::makeFramePanelWide);
    grid->addWidget(m_PanelWidthButton, 0, 6, 2, 1);

    // A value typed or stepped through is one step of the history.
    const auto endGesture = [this] { m_Scene->endGesture(); };
    connect(m_LineHeightBox, &QSpinBox::editingFinished, this, endGesture);
    connect(m_SpaceAfterBox, &QDoubleSpinBox::editingFinished, this, endGesture);
    connect(m_FrameWidthBox, &QDoubleSpinBox::editingFinished, this, endGesture);

    // The section starts disabled.
    m_ParagraphWidget->setEnabled(false);
    p_Ribbon->addSection(m_TextTab, tr("Paragraph"))->addWidget(m_ParagraphWidget);
}

// Applies the format only to the characters of a text being typed in. It returns false when the
// ribbon is only being updated, when no text is selected, or when the text is not being edited.
// Callers take false to mean the change is for whole texts instead.
bool MainWindow::formatEditedText(const QTextCharFormat &p_Format)
{
    if (m_Updating || !m_SelectedText || !m_SelectedText->isEditing())
        return false;
    // Part of the editing session's one step.
    const SceneChange change(m_Scene, QString(), SceneChange::Typing);
    // Merged rather than set, so only the properties in p_Format change; a bold change keeps the
    // italic and the size.
    m_SelectedText->mergeEditedCharFormat(p_Format);
    return true;
}

// Two paths: while typing, the format goes to the edited characters and the ribbon is refreshed
// from the cursor; otherwise p_WholeBlock changes the whole texts through the scene.
void MainWindow::setCharacterStyle(const QTextCharFormat &p_Format,
                                   const std::function<void()> &p_WholeBlock)
{
    if (formatEditedText(p_Format))
        showTextFormat(m_SelectedText); // what the characters at the cursor now have
    else
        p_WholeBlock();
}

// The four setters below share this pattern. Each builds a format with one property, and its
// lambda is the whole-text fallback used when no text is being typed in.
void MainWindow::setTextBold(bool p_Bold)
{
    QTextCharFormat format;
    // Unchecking sets Normal weight, not the font's former weight.
    format.setFontWeight(p_Bold ? QFont::Bold : QFont::Normal);
    setCharacterStyle(format, [this, p_Bold] { m_Scene->setBold(p_Bold); });
}

void MainWindow::setTextItalic(bool p_Italic)
{
    QTextCharFormat format;
    format.setFontItalic(p_Italic);
    setCharacterStyle(format, [this, p_Italic] { m_Scene->setItalic(p_Italic); });
}

void MainWindow::setTextUnderline(bool p_Underline)
{
    QTextCharFormat format;
    format.setFontUnderline(p_Underline);
    setCharacterStyle(format, [this, p_Underline] { m_Scene->setUnderline(p_Underline); });
}

void MainWindow::setTextStrikeOut(bool p_StrikeOut)
{
    QTextCharFormat format;
    format.setFontStrikeOut(p_StrikeOut);
    setCharacterStyle(format, [this, p_StrikeOut] { m_Scene->setStrikeOut(p_StrikeOut); });
}

// The paragraphs meant: those of the edited text the selection touches, else every paragraph of
// every selected text.
void MainWindow::changeParagraphs(const QString &p_Name, int p_MergeKey,
                                  const std::function<void(TextFormatting::Paragraph &)> &p_Change)
{
    // Ignored while showTextFormat fills the boxes, so showing a paragraph's values never writes
    // them back.
    if (m_Updating || !m_SelectedText)
        return;
    // While typing, only the edited text's paragraphs change, as part of the typing session's
    // step.
    if (m_SelectedText->isEditing()) {
        const SceneChange change(m_Scene, QString(), SceneChange::Typing);
        m_SelectedText->changeParagraphs(p_Change);
        return;
    }
    // One SceneChange around the loop: changing all the selected texts is a single undo step under
    // p_Name.
    const SceneChange change(m_Scene, p_Name, p_MergeKey);
    for (BrochureTextItem *text : selectedTexts())
        text->changeParagraphs(p_Change);
}

void MainWindow::alignParagraphs(int p_Alignment)
{
    // NoMerge: each click on an alignment button is its own step.
    changeParagraphs(tr("Align paragraphs"), SceneChange::NoMerge,
                     [p_Alignment](TextFormatting::Paragraph &p_Paragraph) {
                         p_Paragraph.m_Alignment = p_Alignment;
                     });
}

void MainWindow::setLineHeight(int p_Percent)
{
    // Shares LineHeightKey, so stepping from 100 through 110 to 120 is one step until editing
    // finishes.
    changeParagraphs(tr("Change line spacing"), LineHeightKey,
                     [p_Percent](TextFormatting::Paragraph &p_Paragraph) {
                         p_Paragraph.m_LineHeight = p_Percent;
                     });
}

void MainWindow::setSpaceAfter(double p_Space)
{
    changeParagraphs(
        tr("Change space after paragraphs"), SpaceAfterKey,
        [p_Space](TextFormatting::Paragraph &p_Paragraph) { p_Paragraph.m_SpaceAfter = p_Space; });
}

void MainWindow::chooseListStyle(int p_Index)
{
    // The item data is the list style; for example, index 4, "Numbers", gives Decimal.
    const int list = m_ListBox->itemData(p_Index).toInt();
    changeParagraphs(tr("Change list"), SceneChange::NoMerge,
                     [list](TextFormatting::Paragraph &p_Paragraph) { p_Paragraph.m_List = list; });
}

void MainWindow::setFrameWidth(double p_Width)
{
    // Unlike the paragraph formats, this changes only m_SelectedText, whether or not it is being
    // typed in.
    if (m_Updating || !m_SelectedText)
        return;
    const SceneChange change(m_Scene, tr("Change frame width"), FrameWidthKey);
    m_SelectedText->setFrameWidth(p_Width);
}

void MainWindow::makeFramePanelWide()
{
    BrochureTextItem *text = m_SelectedText;
    if (m_Updating || !text)
        return;
    // The panel is looked up on the side of the sheet the scene now shows.
    const SideType side = m_Scene->isInside() ? Inside : Outside;
    const QRectF sheet = m_Scene->sceneRect();
    const FoldGeometry &folds = m_Scene->foldGeometry();
    const Qt::Orientation orientation = m_Scene->orientation(side);
    const QRectF block = text->sceneBoundingRect();
    // The panel is the one under the middle of the text's top edge. A text straddling a fold goes
    // to the panel holding its centre.
    const QRectF panel = folds.panels(sheet, orientation, side)
                             .at(folds.panelAt(sheet, orientation, side,
                                               QPointF(block.center().x(), block.top())));
    // 4 mm at 300 units per inch: 4 / 25.4 × 300 ≈ 47.2 units per side.
    const double margin = PanelMarginMm / 25.4 * 300;
    const double width = panel.width() - 2 * margin;
    // Stops when the margins leave no width, or when the scale would make the division below fail.
    if (width <= 0 || text->scale() <= 0)
        return;
    const SceneChange change(m_Scene, tr("Make the frame panel wide"));
    // The frame width is in the text's own units. A panel 1169 units wide gives 1169 − 94.5 =
    // 1074.5 in the scene, and 537.25 at scale 2.
    text->setFrameWidth(width / text->scale());
    // Only the horizontal position moves; the text stays at its height.
    text->setPos(panel.left() + margin, text->pos().y());
}

// Fills the Text tab from one text. Items other than the selected text are ignored. m_Updating
// stays true until the method returns, even on an early return, so every box signal this causes is
// ignored by the setters.
void MainWindow::showTextFormat(QGraphicsItem *p_Item)
{
    auto *text = dynamic_cast<BrochureTextItem *>(p_Item);
    if (!text || text != m_SelectedText)
        return;
    const QScopedValueRollback<bool> updating(m_Updating, true);
    // The characters at the cursor while editing, else the block's font and colour.
    const QTextCharFormat at = text->charFormatAtCursor();
    const QFont font = text->font();
    // Each value comes from the characters at the cursor when they set it, else from the text's
    // font; a property left unset means "as the text".
    const QString family
        = at.hasProperty(QTextFormat::FontFamily) ? at.fontFamily() : font.family();
    const int size = at.hasProperty(QTextFormat::FontPixelSize)
        ? at.intProperty(QTextFormat::FontPixelSize)
        : font.pixelSize();
    const int weight = at.hasProperty(QTextFormat::FontWeight) ? at.fontWeight() : font.weight();
    const bool italic = at.hasProperty(QTextFormat::FontItalic) ? at.fontItalic() : font.italic();
    // Either underline property on the characters decides it.
    const bool underline = at.hasProperty(QTextFormat::TextUnderlineStyle)
            || at.hasProperty(QTextFormat::FontUnderline)
        ? at.fontUnderline()
        : font.underline();
    const bool strikeOut
        = at.hasProperty(QTextFormat::FontStrikeOut) ? at.fontStrikeOut() : font.strikeOut();
    const QColor color = at.hasProperty(QTextFormat::ForegroundBrush) ? at.foreground().color()
                                                                      : text->defaultTextColor();
    ui->font_box->setCurrentText(family);
    // The stored size is in pixels; the box shows it in points.
    ui->font_size_box->setCurrentText(fontpoints::pointsText(size));
    // Any weight above Normal, such as DemiBold, shows B checked.
    ui->b_button->setChecked(weight > QFont::Normal);
    ui->i_button->setChecked(italic);
    ui->u_button->setChecked(underline);
    ui->s_button->setChecked(strikeOut);
    {
        // The colour box's signals are held back while it is set, so showing a colour never sends
        // one as a change.
        const QSignalBlocker blocker(m_TextColorBox);
        m_TextColorBox->setColor(color);
    }

    const TextFormatting::Paragraph paragraph = text->paragraphAtCursor();
    // An alignment value without a button leaves the previous button checked.
    if (QAbstractButton *button = m_AlignGroup->button(paragraph.m_Alignment))
        button->setChecked(true);
    m_LineHeightBox->setValue(paragraph.m_LineHeight);
    m_SpaceAfterBox->setValue(paragraph.m_SpaceAfter);
    // A list value not in the box shows index 0, "None".
    m_ListBox->setCurrentIndex(qMax(0, m_ListBox->findData(paragraph.m_List)));
    showFrameWidth(text);
    // Runs only when the text is not being typed in.
    if (!text->isEditing())
        showSharedTextFormat();
}

void MainWindow::showFrameWidth(BrochureTextItem *p_Text)
{
    // Shown, not applied: the box holds whole units, the frame may not.
    const QSignalBlocker blocker(m_FrameWidthBox);
    // A frame 537.25 units wide shows as 537 and stays 537.25, since the blocked signal never
    // reaches setFrameWidth.
    m_FrameWidthBox->setValue(p_Text->frameWidth());
}
