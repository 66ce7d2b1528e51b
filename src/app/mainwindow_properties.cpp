// The property panel: the ribbon controls that show and edit the item selected in the view or in
// the object list.
#include "mainwindow.h"

#include "brochurescene.h"
#include "brochuretextitem.h"
#include "colorchooserbutton.h"
#include "colorlisteditor.h"
#include "decimalspinbox.h"
#include "fontpoints.h"
#include "objectlist.h"
#include "panelvalue.h"
#include "pixmapitem.h"
#include "qribbontabs.h"
#include "scenechange.h"
#include "shapeitem.h"
#include "ui_mainwindow.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDial>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QGraphicsItem>
#include <QListWidget>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTextCharFormat>
#include <QTimer>
#include <QToolButton>
#include <QtMath>

#include <algorithm>

// Used for selection coming from the view. It passes fromList as false, so the m_Updating guard
// applies to it.
void MainWindow::itemSeleced(QGraphicsItem *p_Item)
{
    itemSeleced(p_Item, false);
}

// fromList is true only when the call comes from itemSelectionChanged, which already holds
// m_Updating. The rollback below then restores that caller's true value on return.
void MainWindow::itemSeleced(QGraphicsItem *p_Item, bool fromList)
{
    // The object list selects items while it holds the guard and fills the panel itself.
    if (m_Updating && !fromList)
        return;
    const QScopedValueRollback<bool> updating(m_Updating, true);
    // A selection made in the view takes the lead away from the list and marks the item's row.
    if (!fromList) {
        m_ObjectList->setLeads(false);
        selectRowsOf(p_Item, true);
    }

    // With several items selected the panel keeps showing the first.
    if (m_Scene->selectedCount() < 2) {
        // m_SelectedItem and the panel change only while fewer than two items are selected. A
        // second selected item therefore leaves both as they were, and only showSharedGeometry
        // below runs.
        m_SelectedItem = p_Item;
        // The checks run in order (text, then picture, then shape), and anything else disables the
        // panel's groups.
        if (auto *text = dynamic_cast<BrochureTextItem *>(p_Item)) {
            ui->opacity_slider_text->setValue(dialValue(text->opacity()));
            ui->opacity_slider_text->setEnabled(true);
            ui->opacity_slider_image->setEnabled(false);
            ui->picture_box->setEnabled(false);
            ui->font_group->setEnabled(true);
            ui->font_box->setCurrentText(text->font().family());
            ui->font_size_box->setCurrentText(fontpoints::pointsText(text->font().pixelSize()));
            m_SelectedText = text;
            ui->widget->setEnabled(true);
            // Tab 0 holds the text controls; a picture switches to tab 1 below.
            m_Ribbon->setCurrentTab(0);
            m_RemoveTextButton->setEnabled(true);
            {
                // The blocker keeps the colour box from reporting the shown colour as a new
                // choice, which would otherwise be applied to the text.
                const QSignalBlocker blocker(m_TextColorBox);
                m_TextColorBox->setColor(text->defaultTextColor());
            }
            m_TextColorMore->setColor(text->defaultTextColor());
            const QFont font = text->font();
            ui->b_button->setChecked(font.weight() > QFont::Normal);
            ui->i_button->setChecked(font.style() != QFont::StyleNormal);
            ui->u_button->setChecked(font.underline());
            ui->s_button->setChecked(font.strikeOut());
            m_RemoveImageButton->setEnabled(false);
            m_FitWidthButton->setEnabled(false);
            m_FitHeightButton->setEnabled(false);
            m_FillButton->setEnabled(false);
            ui->text_geometry_widget->setEnabled(true);
            showTextSize(text);
            showValue(ui->text_x_box, text->pos().x());
            showValue(ui->text_y_box, text->pos().y());
            ui->lock_text_scale->setChecked(text->isScaleLocked());
            m_ParagraphWidget->setEnabled(true);
            showTextFormat(text);
            // UniqueConnection keeps selecting the same item again from connecting twice, which
            // would run each handler twice per signal. itemDeseleced removes these connections.
            connect(text, &BrochureTextItem::cursorFormatChanged, this, &MainWindow::showTextFormat,
                    Qt::UniqueConnection);
            connect(text, &BrochureTextItem::itemMoved, this, &MainWindow::textMoved,
                    Qt::UniqueConnection);
            // A new font size, typing or a scale of the selection changes what is drawn.
            connect(text, &BrochureTextItem::itemResized, this, &MainWindow::textResized,
                    Qt::UniqueConnection);
        } else if (auto *image = dynamic_cast<PixmapItem *>(p_Item)) {
            ui->opacity_slider_image->setValue(dialValue(image->opacity()));
            ui->opacity_slider_text->setEnabled(false);
            ui->opacity_slider_image->setEnabled(true);
            ui->font_group->setEnabled(false);
            m_ParagraphWidget->setEnabled(false);
            ui->picture_box->setEnabled(true);
            m_Ribbon->setCurrentTab(1);
            m_RemoveImageButton->setEnabled(true);
            m_FitWidthButton->setEnabled(true);
            m_FitHeightButton->setEnabled(true);
            m_FillButton->setEnabled(true);
            ui->image_geometry_widget->setEnabled(true);
            const QRectF bounds = image->boundingRect();
            showValue(ui->image_h_box, bounds.height());
            showValue(ui->image_w_box, bounds.width());
            showValue(ui->image_x_box, image->pos().x());
            showValue(ui->image_y_box, image->pos().y());
            ui->lock_image_scale->setChecked(image->isScaleLocked());
            connect(image, &PixmapItem::itemMoved, this, &MainWindow::imageMoved,
                    Qt::UniqueConnection);
            // A resize through a handle or through one size box changes the other size too.
            connect(image, &PixmapItem::itemResized, this, &MainWindow::imageResized,
                    Qt::UniqueConnection);
        } else if (auto *shape = dynamic_cast<ShapeItem *>(p_Item)) {
            ui->opacity_slider_text->setEnabled(false);
            ui->opacity_slider_image->setEnabled(false);
            ui->font_group->setEnabled(false);
            ui->picture_box->setEnabled(false);
            showShape(shape);
        } else {
            ui->opacity_slider_text->setEnabled(false);
            ui->opacity_slider_image->setEnabled(false);
            ui->font_group->setEnabled(false);
            ui->picture_box->setEnabled(false);
            ui->text_geometry_widget->setEnabled(false);
            ui->image_geometry_widget->setEnabled(false);
        }
    }
    // Runs on every path, but returns at once unless two or more items are selected.
    showSharedGeometry();
}

void MainWindow::showSharedGeometry()
{
    // With several items selected the boxes of the kind shown speak for all of that kind: a value
    // they share shows, one they differ in is blank, and what is typed applies to every one.
    if (m_Scene->selectedCount() < 2)
        return;
    QList<BrochureTextItem *> texts;
    QList<PixmapItem *> images;
    for (QGraphicsItem *item : m_Scene->selectedItems()) {
        if (auto *text = dynamic_cast<BrochureTextItem *>(item))
            texts.append(text);
        else if (auto *image = dynamic_cast<PixmapItem *>(item))
            images.append(image);
    }
    // Values are compared after rounding to the box's decimals. With one decimal, 10.04 and 9.96
    // both give 10.0 and show as 10.0, while 10.04 and 10.06 give 10.0 and 10.1 and leave the box
    // blank. An empty list leaves the box as it was.
    const auto show = [](LengthSpinBox *p_Box, const QList<double> &p_Values) {
        if (p_Values.isEmpty())
            return;
        const double first = QString::number(p_Values.first(), 'f', p_Box->decimals()).toDouble();
        for (const double value : p_Values) {
            if (QString::number(value, 'f', p_Box->decimals()).toDouble() != first) {
                // The blocker keeps the blank from reaching the box's change handlers as a typed
                // value.
                const QSignalBlocker blocker(p_Box);
                p_Box->showBlank();
                return;
            }
        }
        showValue(p_Box, first);
    };
    QList<double> xs, ys, ws, hs;
    for (const BrochureTextItem *text : qAsConst(texts)) {
        xs << text->x();
        ys << text->y();
        // For texts, width and height are the laid-out bounds times scale(), the same measure
        // showTextSize and resizeTextW use.
        ws << text->boundingRect().width() * text->scale();
        hs << text->boundingRect().height() * text->scale();
    }
    show(ui->text_x_box, xs);
    show(ui->text_y_box, ys);
    show(ui->text_w_box, ws);
    show(ui->text_h_box, hs);
    // A style shows as set when every selected text has it; a click sets or clears it for all.
    if (texts.size() > 1) {
        // Each style starts as true and is cleared by the first text that lacks it.
        bool bold = true, italic = true, underline = true, strikeOut = true;
        for (const BrochureTextItem *text : qAsConst(texts)) {
            const QFont font = text->font();
            bold &= font.weight() > QFont::Normal;
            italic &= font.style() != QFont::StyleNormal;
            underline &= font.underline();
            strikeOut &= font.strikeOut();
        }
        ui->b_button->setChecked(bold);
        ui->i_button->setChecked(italic);
        ui->u_button->setChecked(underline);
        ui->s_button->setChecked(strikeOut);
        showSharedTextFormat();
    }
    // A dial has no blank: one the pictures differ in keeps what it showed.
    if (images.size() > 1) {
        const double opacity = images.first()->opacity();
        // Opacities are compared through dialValue, so two pictures whose opacities fall on the
        // same dial step count as equal.
        if (std::all_of(images.cbegin(), images.cend(), [opacity](const PixmapItem *p_Image) {
                return dialValue(p_Image->opacity()) == dialValue(opacity);
            }))
            ui->opacity_slider_image->setValue(dialValue(opacity));
    }
    // The four lists are reused for pictures and then for shapes, so they must be emptied between
    // the kinds.
    xs.clear();
    ys.clear();
    ws.clear();
    hs.clear();
    for (const PixmapItem *image : qAsConst(images)) {
        xs << image->x();
        ys << image->y();
        ws << image->boundingRect().width();
        hs << image->boundingRect().height();
    }
    show(ui->image_x_box, xs);
    show(ui->image_y_box, ys);
    show(ui->image_w_box, ws);
    show(ui->image_h_box, hs);
    xs.clear();
    ys.clear();
    ws.clear();
    hs.clear();
    // Shapes are collected here from the selection because the first loop sorts only texts and
    // pictures.
    for (QGraphicsItem *item : m_Scene->selectedItems()) {
        if (const auto *shape = dynamic_cast<ShapeItem *>(item)) {
            xs << shape->x();
            ys << shape->y();
            ws << shape->size().width();
            hs << shape->size().height();
        }
    }
    show(m_Shape.m_X, xs);
    show(m_Shape.m_Y, ys);
    show(m_Shape.m_Width, ws);
    show(m_Shape.m_Height, hs);
}

void MainWindow::showSharedTextFormat()
{
    // The font, size, colour and paragraph the selected texts share show; one they differ in shows
    // as none chosen, and what is chosen then applies to every one of them.
    const QList<BrochureTextItem *> texts = selectedTexts();
    if (texts.size() < 2)
        return;
    const BrochureTextItem *first = texts.first();
    // p_Value is a getter; a property counts as shared when every selected text returns a value
    // equal to the first text's value.
    const auto shared = [&texts, first](const auto &p_Value) {
        return std::all_of(texts.cbegin(), texts.cend(), [&](const BrochureTextItem *p_Text) {
            return p_Value(p_Text) == p_Value(first);
        });
    };
    if (shared([](const BrochureTextItem *p_Text) { return p_Text->font().family(); })) {
        ui->font_box->setCurrentText(first->font().family());
    } else {
        // Index -1 together with an empty edit text shows that no font is chosen.
        ui->font_box->setCurrentIndex(-1);
        ui->font_box->setEditText(QString());
    }
    if (shared([](const BrochureTextItem *p_Text) { return p_Text->font().pixelSize(); })) {
        ui->font_size_box->setCurrentText(fontpoints::pointsText(first->font().pixelSize()));
    } else {
        ui->font_size_box->setCurrentIndex(-1);
        ui->font_size_box->setEditText(QString());
    }
    const bool oneColor
        = shared([](const BrochureTextItem *p_Text) { return p_Text->defaultTextColor(); });
    {
        // With the signals blocked, showing the shared colour or clearing the box applies nothing
        // to the texts.
        const QSignalBlocker blocker(m_TextColorBox);
        if (oneColor)
            m_TextColorBox->setColor(first->defaultTextColor());
        else
            m_TextColorBox->setCurrentIndex(-1);
    }
    // An invalid QColor is shown when the texts' colours differ.
    m_TextColorMore->setColor(oneColor ? first->defaultTextColor() : QColor());
    if (shared([](const BrochureTextItem *p_Text) { return dialValue(p_Text->opacity()); }))
        ui->opacity_slider_text->setValue(dialValue(first->opacity()));

    const TextFormatting::Paragraph paragraph = first->paragraphAtCursor();
    if (shared([](const BrochureTextItem *p_Text) {
            return p_Text->paragraphAtCursor().m_Alignment;
        })) {
        // Buttons are looked up by the alignment value used as their id; if no button has that id,
        // nothing is checked.
        if (QAbstractButton *button = m_AlignGroup->button(paragraph.m_Alignment))
            button->setChecked(true);
    } else if (QAbstractButton *checked = m_AlignGroup->checkedButton()) {
        // An exclusive group keeps one button checked; none is, for alignments that differ.
        m_AlignGroup->setExclusive(false);
        checked->setChecked(false);
        m_AlignGroup->setExclusive(true);
    }
    // The spin boxes have no blank; one the texts differ in keeps what it showed.
    if (shared([](const BrochureTextItem *p_Text) {
            return p_Text->paragraphAtCursor().m_LineHeight;
        }))
        m_LineHeightBox->setValue(paragraph.m_LineHeight);
    if (shared([](const BrochureTextItem *p_Text) {
            return p_Text->paragraphAtCursor().m_SpaceAfter;
        }))
        m_SpaceAfterBox->setValue(paragraph.m_SpaceAfter);
}

// The texts come in the order of the scene's selectedItems; callers use the first of them as the
// reference.
QList<BrochureTextItem *> MainWindow::selectedTexts() const
{
    QList<BrochureTextItem *> texts;
    for (QGraphicsItem *item : m_Scene->selectedItems())
        if (auto *text = dynamic_cast<BrochureTextItem *>(item))
            texts.append(text);
    return texts;
}

// m_SharedGeometryPending merges every move or resize reported in one pass of the event loop into
// one refresh. The refresh runs with the guard held, so the boxes it fills do not write back to
// the items.
void MainWindow::laterShowSharedGeometry()
{
    // Only the item shown reports its moves here; the others of a selection moved by one command
    // or one drag have moved too once the event loop turns.
    if (m_Scene->selectedCount() < 2 || m_SharedGeometryPending)
        return;
    m_SharedGeometryPending = true;
    QTimer::singleShot(0, this, [this] {
        m_SharedGeometryPending = false;
        const QScopedValueRollback<bool> updating(m_Updating, true);
        showSharedGeometry();
    });
}

// The same guard as in itemSeleced: a deselection caused while the list or the panel is updating
// does not clear the panel.
void MainWindow::itemDeseleced(QGraphicsItem *p_Item)
{
    if (m_Updating)
        return;
    const QScopedValueRollback<bool> updating(m_Updating, true);
    m_ObjectList->setLeads(false);
    selectRowsOf(p_Item, false);
    ui->font_group->setEnabled(false);
    ui->picture_box->setEnabled(false);
    if (auto *text = dynamic_cast<BrochureTextItem *>(p_Item)) {
        m_RemoveTextButton->setEnabled(false);
        ui->opacity_slider_text->setEnabled(false);
        ui->text_geometry_widget->setEnabled(false);
        for (QPushButton *button : { ui->b_button, ui->i_button, ui->u_button, ui->s_button })
            button->setChecked(false);
        // These calls undo the connections itemSeleced made for this item, so a deselected item no
        // longer updates the boxes.
        disconnect(text, &BrochureTextItem::itemMoved, this, &MainWindow::textMoved);
        disconnect(text, &BrochureTextItem::itemResized, this, &MainWindow::textResized);
        disconnect(text, &BrochureTextItem::cursorFormatChanged, this, &MainWindow::showTextFormat);
        m_ParagraphWidget->setEnabled(false);
    } else if (auto *image = dynamic_cast<PixmapItem *>(p_Item)) {
        disconnect(image, &PixmapItem::itemMoved, this, &MainWindow::imageMoved);
        disconnect(image, &PixmapItem::itemResized, this, &MainWindow::imageResized);
        m_RemoveImageButton->setEnabled(false);
        ui->opacity_slider_image->setEnabled(false);
        ui->image_geometry_widget->setEnabled(false);
        m_FitWidthButton->setEnabled(false);
        m_FitHeightButton->setEnabled(false);
        m_FillButton->setEnabled(false);
    } else if (auto *shape = dynamic_cast<ShapeItem *>(p_Item)) {
        disconnect(shape, &ShapeItem::itemMoved, this, &MainWindow::shapeGeometryChanged);
        disconnect(shape, &ShapeItem::itemResized, this, &MainWindow::shapeGeometryChanged);
        clearShapePanel();
    }
    // Both are cleared for every kind of item, so the check below starts from nothing being shown.
    m_SelectedText = nullptr;
    m_SelectedItem = nullptr;
    // What stays selected is shown again once the selection has settled: the one item left, or
    // what the several left share.
    if (m_Scene->selectedCount() > 0)
        QTimer::singleShot(0, this, [this] {
            // The check runs after the whole selection change has finished and the guard is
            // released. If exactly one item is left it is shown in full; if several are left, what
            // they share is shown.
            if (m_Scene->selectedCount() == 1 && !m_SelectedItem)
                itemSeleced(m_Scene->selectedItem());
            else
                laterShowSharedGeometry();
        });
}

// Returns every control group to its disabled, unset state and forgets the shown item.
// itemSelectionChanged calls it when no row is selected.
void MainWindow::clearPanel()
{
    ui->font_group->setEnabled(false);
    m_ParagraphWidget->setEnabled(false);
    ui->picture_box->setEnabled(false);
    m_RemoveTextButton->setEnabled(false);
    ui->opacity_slider_text->setEnabled(false);
    ui->text_geometry_widget->setEnabled(false);
    for (QPushButton *button : { ui->b_button, ui->i_button, ui->u_button, ui->s_button })
        button->setChecked(false);
    m_RemoveImageButton->setEnabled(false);
    ui->opacity_slider_image->setEnabled(false);
    ui->image_geometry_widget->setEnabled(false);
    m_FitWidthButton->setEnabled(false);
    m_FitHeightButton->setEnabled(false);
    m_FillButton->setEnabled(false);
    clearShapePanel();
    m_SelectedText = nullptr;
    m_SelectedItem = nullptr;
}

// When formatEditedText reports that it handled the change, only the edited characters change.
// Otherwise every selected text takes the family in one recorded change.
void MainWindow::currentFontChanged(QFont p_Font)
{
    if (m_Updating || !m_SelectedText)
        return;
    QTextCharFormat format;
    format.setFontFamily(p_Font.family());
    if (formatEditedText(format))
        return;
    const SceneChange change(m_Scene, QString(), SceneChange::FontFamily);
    // Only the family: size, weight and the other attributes are each item's own.
    for (BrochureTextItem *text : selectedTexts()) {
        QFont font = text->font();
        font.setFamily(p_Font.family());
        text->setFont(font);
        text->clearRunProperties(QFont::FamilyResolved);
    }
}

void MainWindow::fontSizeChanged(QString p_Size)
{
    if (m_Updating || !m_SelectedText)
        return;
    // Typed and shown in points; the document keeps the pixels of its 300-dpi sheet.
    const int pixels = fontpoints::pixelsOfPoints(p_Size);
    // While editing, the method returns on every path, so whole items are never resized during
    // editing.
    if (m_SelectedText->isEditing()) {
        // The selected characters take each size typed that QFont would take.
        if (pixels > 0) {
            QTextCharFormat format;
            format.setProperty(QTextFormat::FontPixelSize, pixels);
            formatEditedText(format);
        }
        return;
    }
    // Text that forms no size (half typed, say) leaves the item as it is.
    if (pixels <= 0)
        return;
    // One SceneChange covers every selected text, so all of their new sizes are recorded as one
    // change.
    const SceneChange change(m_Scene, QString(), SceneChange::FontSize);
    for (BrochureTextItem *text : selectedTexts()) {
        QFont font = text->font();
        font.setPixelSize(pixels);
        text->setFont(font);
        text->clearRunProperties(QFont::SizeResolved);
    }
}

void MainWindow::opacityChanged(int p_Opacity)
{
    if (m_Updating || !m_SelectedItem)
        return;
    // The dial value is divided by 255, so 255 gives full opacity and 128 gives about 0.5. The
    // scene applies it to all selected items.
    m_Scene->setItemsOpacity(p_Opacity / 255.0);
}

void MainWindow::scaleImageClick()
{
    // sender() is null or not a button when the method is called directly; then no branch in
    // scaleImageFrom matches and nothing is scaled.
    scaleImageFrom(qobject_cast<QPushButton *>(sender()));
}

void MainWindow::scaleImageFrom(QPushButton *p_Button)
{
    auto *image = dynamic_cast<PixmapItem *>(m_SelectedItem);
    if (m_Updating || !image)
        return;
    const QRectF sheet = m_Scene->sceneRect();
    // The fill button scales to the height, exactly like fit height, here; scaleImageToFill is the
    // method that covers the whole sheet.
    if (p_Button == ui->fit_width)
        image->scaleToWidth(int(sheet.width()));
    else if (p_Button == ui->fit_height || p_Button == ui->fill)
        image->scaleToHeight(int(sheet.height()));
}

void MainWindow::scaleImageToWidth()
{
    auto *image = dynamic_cast<PixmapItem *>(m_SelectedItem);
    if (m_Updating || !image)
        return;
    // The guard keeps the showValue calls below from reaching resizeImageW and resizeImageH and
    // scaling the picture again.
    const QScopedValueRollback<bool> updating(m_Updating, true);
    image->scaleToWidth(int(m_Scene->sceneRect().width()));
    showValue(ui->image_h_box, image->boundingRect().height());
    showValue(ui->image_w_box, image->boundingRect().width());
}

void MainWindow::scaleImageToHeight()
{
    auto *image = dynamic_cast<PixmapItem *>(m_SelectedItem);
    if (m_Updating || !image)
        return;
    const QScopedValueRollback<bool> updating(m_Updating, true);
    image->scaleToHeight(int(m_Scene->sceneRect().height()));
    showValue(ui->image_h_box, image->boundingRect().height());
    showValue(ui->image_w_box, image->boundingRect().width());
}

void MainWindow::scaleImageToFill()
{
    auto *image = dynamic_cast<PixmapItem *>(m_SelectedItem);
    if (m_Updating || !image)
        return;
    const QRectF sheet = m_Scene->sceneRect();
    // The fill is measured from the cropped part of the picture, not from the full pixmap.
    const QSizeF picture = image->cropRect().size();
    if (picture.isEmpty() || sheet.isEmpty())
        return;
    // The guard is let go before the change is recorded, as the change may reach the panel.
    const SceneChange change(m_Scene);
    const QScopedValueRollback<bool> updating(m_Updating, true);
    // The picture covers the whole sheet. With its proportions kept it is scaled until the sheet
    // has no uncovered edge and centred, so equal parts overhang on either side; without them it
    // takes the sheet's size exactly.
    if (image->isScaleLocked()) {
        // Example: a sheet of 2480 x 3508 and a 1000 x 1000 crop give max(2.48, 3.508) = 3.508, so
        // the picture becomes 3508 x 3508 and is placed at x = (2480 - 3508) / 2 = -514. qCeil
        // rounds up so that no uncovered strip is left.
        const double factor
            = qMax(sheet.width() / picture.width(), sheet.height() / picture.height());
        image->scaleToSize(qCeil(picture.width() * factor), qCeil(picture.height() * factor));
    } else {
        // The sheet's size is cut to whole pixels.
        image->scaleToSize(int(sheet.width()), int(sheet.height()));
    }
    const QSizeF filled = image->boundingRect().size();
    image->setPos(sheet.left() + (sheet.width() - filled.width()) / 2,
                  sheet.top() + (sheet.height() - filled.height()) / 2);
    showValue(ui->image_h_box, filled.height());
    showValue(ui->image_w_box, filled.width());
    showValue(ui->image_x_box, image->pos().x());
    showValue(ui->image_y_box, image->pos().y());
}

void MainWindow::textMoved(QGraphicsItem *p_Item)
{
    auto *text = dynamic_cast<BrochureTextItem *>(p_Item);
    // Only a selected text updates the boxes; the moves of the other selected items are picked up
    // by the deferred shared refresh.
    if (m_Updating || !text || !text->isSelected())
        return;
    const QScopedValueRollback<bool> updating(m_Updating, true);
    showValue(ui->text_x_box, text->pos().x());
    showValue(ui->text_y_box, text->pos().y());
    laterShowSharedGeometry();
}

void MainWindow::imageMoved(QGraphicsItem *p_Item)
{
    auto *image = dynamic_cast<PixmapItem *>(p_Item);
    if (m_Updating || !image || !image->isSelected())
        return;
    const QScopedValueRollback<bool> updating(m_Updating, true);
    showValue(ui->image_x_box, image->pos().x());
    showValue(ui->image_y_box, image->pos().y());
    laterShowSharedGeometry();
}

// Also shows the frame width through showFrameWidth, so the three values always agree.
void MainWindow::showTextSize(BrochureTextItem *p_Text)
{
    // What is drawn: the laid-out text times the item's scale, which the size boxes also set.
    const QRectF bounds = p_Text->boundingRect();
    showValue(ui->text_h_box, bounds.height() * p_Text->scale());
    showValue(ui->text_w_box, bounds.width() * p_Text->scale());
    showFrameWidth(p_Text);
}

// Unlike the other handlers this one does not check m_Updating, so the size boxes follow resizes
// made while the guard is held. It reacts only to the text the panel shows.
void MainWindow::textResized(QGraphicsItem *p_Item)
{
    auto *text = dynamic_cast<BrochureTextItem *>(p_Item);
    if (!text || !text->isSelected() || text != m_SelectedItem)
        return;
    showTextSize(text);
}

void MainWindow::imageResized(QGraphicsItem *p_Item)
{
    auto *image = dynamic_cast<PixmapItem *>(p_Item);
    if (m_Updating || !image || !image->isSelected())
        return;
    const QScopedValueRollback<bool> updating(m_Updating, true);
    showValue(ui->image_w_box, image->boundingRect().width());
    showValue(ui->image_h_box, image->boundingRect().height());
    laterShowSharedGeometry();
}

// With the lock on, the height follows the width and is shown. With the lock off, the picture
// takes both boxes' values; the width box already holds p_Value.
void MainWindow::resizeImageW(double p_Value)
{
    auto *image = dynamic_cast<PixmapItem *>(m_SelectedItem);
    if (m_Updating || !image)
        return;
    const SceneChange change(m_Scene, QString(), SceneChange::PictureWidth);
    const QScopedValueRollback<bool> updating(m_Updating, true);
    if (ui->lock_image_scale->isChecked()) {
        image->scaleToWidth(int(p_Value));
        showValue(ui->image_h_box, image->boundingRect().height());
    } else {
        image->scaleToSize(int(ui->image_w_box->value()), int(ui->image_h_box->value()));
    }
}

void MainWindow::resizeImageH(double p_Value)
{
    auto *image = dynamic_cast<PixmapItem *>(m_SelectedItem);
    if (m_Updating || !image)
        return;
    // Same as resizeImageW, with the roles of width and height swapped.
    const SceneChange change(m_Scene, QString(), SceneChange::PictureHeight);
    const QScopedValueRollback<bool> updating(m_Updating, true);
    if (ui->lock_image_scale->isChecked()) {
        image->scaleToHeight(int(p_Value));
        showValue(ui->image_w_box, image->boundingRect().width());
    } else {
        image->scaleToSize(int(ui->image_w_box->value()), int(ui->image_h_box->value()));
    }
}

// With the lock off, typing a size changes nothing: a text is sized only through its uniform
// scale.
void MainWindow::resizeTextW(double p_Value)
{
    auto *text = dynamic_cast<BrochureTextItem *>(m_SelectedItem);
    if (m_Updating || !text || !ui->lock_text_scale->isChecked())
        return;
    const SceneChange change(m_Scene, QString(), SceneChange::TextWidth);
    const QScopedValueRollback<bool> updating(m_Updating, true);
    // resetTransform clears any transform set through setTransform, so the scale alone sets the
    // drawn size.
    text->resetTransform();
    // Example: unscaled bounds 400 wide and a typed 600 give a scale of 1.5, and the height box
    // then shows 1.5 times the unscaled height.
    text->setScale(p_Value / text->boundingRect().width());
    showValue(ui->text_h_box, text->scale() * text->boundingRect().height());
}

void MainWindow::resizeTextH(double p_Value)
{
    auto *text = dynamic_cast<BrochureTextItem *>(m_SelectedItem);
    if (m_Updating || !text || !ui->lock_text_scale->isChecked())
        return;
    const SceneChange change(m_Scene, QString(), SceneChange::TextHeight);
    const QScopedValueRollback<bool> updating(m_Updating, true);
    // Same as resizeTextW, with width and height swapped: the typed height sets the scale and the
    // width box shows the result.
    text->resetTransform();
    text->setScale(p_Value / text->boundingRect().height());
    showValue(ui->text_w_box, text->scale() * text->boundingRect().width());
}
