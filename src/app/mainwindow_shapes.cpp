// Shapes and colours: the ribbon's Shape tab that adds rectangles, ellipses and lines and shows
// and edits the selected shapes, and the full colour choosers beside the named colour lists of
// text, sheet, fill and stroke.
#include "mainwindow.h"

#include "brochurescene.h"
#include "brochuretextitem.h"
#include "colorchooserbutton.h"
#include "colorlisteditor.h"
#include "desktopicons.h"
#include "documentitem.h"
#include "lengthspinbox.h"
#include "panelvalue.h"
#include "qribbontabs.h"
#include "ribbonsection.h"
#include "scenechange.h"
#include "shapeitem.h"
#include "ui_mainwindow.h"

#include <QComboBox>
#include <QDial>
#include <QDoubleSpinBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPixmap>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QtMath>

#include <functional>

namespace {

// The full chooser offers this many swatches, as many as Qt's colour dialog keeps.
constexpr int SwatchCount = 16;

// A length, shown and typed in the unit the user chose (the window sets it).
LengthSpinBox *makeBox(QWidget *p_Parent, const char *p_Name, double p_Least, double p_Most)
{
    // Each geometry box of the Shape tab is built here, with two decimals and the range the caller
    // gives, such as 0 up to ShapeItem::MaxStrokeWidth for the stroke.
    auto *box = new LengthSpinBox(p_Parent);
    box->setObjectName(QLatin1String(p_Name));
    box->setRange(p_Least, p_Most);
    box->setDecimals(2);
    // A value typed is applied when it is complete, as in the other geometry boxes.
    box->setKeyboardTracking(false);
    return box;
}

// The buddy ties the label to its control, so Qt moves focus to that control when the label's
// shortcut is used.
QLabel *makeLabel(const QString &p_Text, QWidget *p_Buddy, QWidget *p_Parent)
{
    auto *label = new QLabel(p_Text, p_Parent);
    label->setBuddy(p_Buddy);
    return label;
}

} // namespace

// The ribbon stores shape kinds as plain ints; the cast hands them to ShapeItem as its Kind.
QIcon shapeIcon(int p_Kind)
{
    return ShapeItem::kindIcon(static_cast<ShapeItem::Kind>(p_Kind));
}

void MainWindow::buildShapeTab(QRibbonTabs *p_Ribbon)
{
    m_Shape.m_Tab = p_Ribbon->addTab(tr("Shape"));
    RibbonSection *section = p_Ribbon->addSection(m_Shape.m_Tab, tr("Shapes"));
    // Each row pairs a kind with the object name its button gets; describeShapeControls later
    // finds the buttons by these names.
    const struct
    {
        int m_Kind;
        const char *m_Name;
    } kinds[] = { { ShapeItem::Rectangle, "add_rectangle_button" },
                  { ShapeItem::Ellipse, "add_ellipse_button" },
                  { ShapeItem::Line, "add_line_button" } };
    for (const auto &kind : kinds) {
        QToolButton *add = section->addButton(shapeIcon(kind.m_Kind), true, QString(), QString());
        add->setObjectName(QLatin1String(kind.m_Name));
        // The init-capture copies the kind into each lambda, so every button adds its own kind
        // rather than the loop's last one.
        connect(add, &QToolButton::clicked, this,
                [this, shape = kind.m_Kind] { addShapeClicked(shape); });
    }
    m_Shape.m_Remove = section->addButton(
        DesktopIcons::icon(QStringLiteral("edit-delete"),
                           QStringLiteral("://images/Actions-edit-delete.ico")),
        false, QString(), QString());
    m_Shape.m_Remove->setObjectName(QStringLiteral("remove_shape_button"));
    connect(m_Shape.m_Remove, &QToolButton::clicked, this, &MainWindow::deleteSelection);
    // The Clipboard and Order sections use the window's existing actions, so their enabled state
    // and shortcuts are the same as on the other tabs.
    addActionSection(p_Ribbon, m_Shape.m_Tab, tr("Clipboard"),
                     { m_CutAction, m_CopyAction, m_PasteAction, m_DuplicateAction });
    addActionSection(p_Ribbon, m_Shape.m_Tab, tr("Order"),
                     { m_FrontAction, m_ForwardAction, m_BackwardAction, m_BackAction });

    // Fill and stroke: the named colours with a full chooser beside each, the stroke's width and
    // pattern, a rectangle's corners.
    m_Shape.m_Look = new QWidget(m_Shape.m_Tab);
    m_Shape.m_Look->setObjectName(QStringLiteral("shape_look_widget"));
    auto *look = new QGridLayout(m_Shape.m_Look);
    look->setContentsMargins(0, 0, 0, 0);
    m_Shape.m_FillBox = makeColorBox(m_Shape.m_Look, "shape_fill_box");
    m_Shape.m_FillMore = makeColorChooser(m_Shape.m_Look, "shape_fill_more", tr("Fill color"));
    m_Shape.m_StrokeBox = makeColorBox(m_Shape.m_Look, "shape_stroke_box");
    m_Shape.m_StrokeMore
        = makeColorChooser(m_Shape.m_Look, "shape_stroke_more", tr("Stroke color"));
    // A width of 0 is allowed, the least the box takes.
    m_Shape.m_StrokeWidth
        = makeBox(m_Shape.m_Look, "shape_stroke_width_box", 0, ShapeItem::MaxStrokeWidth);
    m_Shape.m_Dash = new QComboBox(m_Shape.m_Look);
    m_Shape.m_Dash->setObjectName(QStringLiteral("shape_dash_box"));
    // In the order of ShapeStyle::Dash.
    m_Shape.m_Dash->addItems({ tr("Solid"), tr("Dashed"), tr("Dotted"), tr("Dash and dot") });
    // Only rectangles use the corner radius; showShape disables this box for the other kinds.
    m_Shape.m_Radius = makeBox(m_Shape.m_Look, "shape_radius_box", 0, ShapeItem::MaxSide);
    // The grid has two rows: fill and stroke colours with their choosers in columns 0 to 2, width
    // and dash in 3 and 4, and corners in the first row at 5 and 6.
    look->addWidget(makeLabel(tr("Fill:"), m_Shape.m_FillBox, m_Shape.m_Look), 0, 0);
    look->addWidget(m_Shape.m_FillBox, 0, 1);
    look->addWidget(m_Shape.m_FillMore, 0, 2);
    look->addWidget(makeLabel(tr("Stroke:"), m_Shape.m_StrokeBox, m_Shape.m_Look), 1, 0);
    look->addWidget(m_Shape.m_StrokeBox, 1, 1);
    look->addWidget(m_Shape.m_StrokeMore, 1, 2);
    look->addWidget(makeLabel(tr("Width:"), m_Shape.m_StrokeWidth, m_Shape.m_Look), 0, 3);
    look->addWidget(m_Shape.m_StrokeWidth, 0, 4);
    look->addWidget(makeLabel(tr("Dash:"), m_Shape.m_Dash, m_Shape.m_Look), 1, 3);
    look->addWidget(m_Shape.m_Dash, 1, 4);
    look->addWidget(makeLabel(tr("Corners:"), m_Shape.m_Radius, m_Shape.m_Look), 0, 5);
    look->addWidget(m_Shape.m_Radius, 0, 6);
    p_Ribbon->addSection(m_Shape.m_Tab, tr("Fill and stroke"))->addWidget(m_Shape.m_Look);

    m_Shape.m_Geometry = new QWidget(m_Shape.m_Tab);
    m_Shape.m_Geometry->setObjectName(QStringLiteral("shape_geometry_widget"));
    auto *geometry = new QGridLayout(m_Shape.m_Geometry);
    geometry->setContentsMargins(0, 0, 0, 0);
    m_Shape.m_X = makeBox(m_Shape.m_Geometry, "shape_x_box", -16777200, 16777200);
    m_Shape.m_Y = makeBox(m_Shape.m_Geometry, "shape_y_box", -16777200, 16777200);
    m_Shape.m_Width = makeBox(m_Shape.m_Geometry, "shape_w_box", 0, ShapeItem::MaxSide);
    m_Shape.m_Height = makeBox(m_Shape.m_Geometry, "shape_h_box", 0, ShapeItem::MaxSide);
    // The lock borrows the icon and icon size of the image panel's lock button, so both look
    // alike.
    m_Shape.m_Lock = new QToolButton(m_Shape.m_Geometry);
    m_Shape.m_Lock->setObjectName(QStringLiteral("lock_shape_scale"));
    m_Shape.m_Lock->setCheckable(true);
    m_Shape.m_Lock->setIcon(ui->lock_image_scale->icon());
    m_Shape.m_Lock->setIconSize(ui->lock_image_scale->iconSize());
    geometry->addWidget(makeLabel(tr("X:"), m_Shape.m_X, m_Shape.m_Geometry), 0, 0);
    geometry->addWidget(m_Shape.m_X, 0, 1);
    geometry->addWidget(makeLabel(tr("Y:"), m_Shape.m_Y, m_Shape.m_Geometry), 1, 0);
    geometry->addWidget(m_Shape.m_Y, 1, 1);
    geometry->addWidget(makeLabel(tr("Width:"), m_Shape.m_Width, m_Shape.m_Geometry), 0, 2);
    geometry->addWidget(m_Shape.m_Width, 0, 3);
    geometry->addWidget(makeLabel(tr("Height:"), m_Shape.m_Height, m_Shape.m_Geometry), 1, 2);
    geometry->addWidget(m_Shape.m_Height, 1, 3);
    // The lock spans both rows in column 4, beside the width and the height it ties together.
    geometry->addWidget(m_Shape.m_Lock, 0, 4, 2, 1);
    p_Ribbon->addSection(m_Shape.m_Tab, tr("Geometry"))->addWidget(m_Shape.m_Geometry);

    m_Shape.m_Opacity = new QDial(m_Shape.m_Tab);
    m_Shape.m_Opacity->setObjectName(QStringLiteral("opacity_slider_shape"));
    // The dial starts at its maximum, 255; showShape sets it from the shape through dialValue.
    m_Shape.m_Opacity->setRange(0, 255);
    m_Shape.m_Opacity->setValue(255);
    // It is capped at the size of the image panel's opacity slider.
    m_Shape.m_Opacity->setMaximumSize(ui->opacity_slider_image->maximumSize());
    p_Ribbon->addSection(m_Shape.m_Tab, tr("Opacity"))->addWidget(m_Shape.m_Opacity);

    // The boxes act on every selected shape; what the window only shows reaches them with their
    // signals blocked.
    const auto chosenFrom = [this](ColorListEditor *p_Box, ColorChooserButton *p_More,
                                   const std::function<void(const QColor &)> &p_Apply) {
        // Picking a named colour updates the chooser's face and then applies the colour, unless
        // the window is only showing values (m_Updating) or the item has no valid colour.
        connect(p_Box, qOverload<int>(&QComboBox::currentIndexChanged), this,
                [this, p_Box, p_More, p_Apply] {
                    const QColor color = p_Box->color();
                    if (m_Updating || !color.isValid())
                        return;
                    p_More->setColor(color);
                    p_Apply(color);
                });
        // A colour from the full chooser is remembered first, so the next dialog offers it among
        // its swatches.
        connect(p_More, &ColorChooserButton::colorChosen, this,
                [this, p_Box, p_Apply](const QColor &p_Color) {
                    rememberColor(p_Color);
                    {
                        // Blocking the box keeps its own currentIndexChanged handler from applying
                        // the same colour a second time.
                        const QSignalBlocker blocker(p_Box);
                        p_Box->setColor(p_Color);
                    }
                    p_Apply(p_Color);
                });
    };
    // Fill and stroke share the helper and differ only in the scene call that applies the colour.
    chosenFrom(m_Shape.m_FillBox, m_Shape.m_FillMore,
               [this](const QColor &p_Color) { m_Scene->setShapeFill(p_Color); });
    chosenFrom(m_Shape.m_StrokeBox, m_Shape.m_StrokeMore,
               [this](const QColor &p_Color) { m_Scene->setShapeStroke(p_Color); });
    // The overload pointer is taken once and reused for every double box below.
    const auto valueChanged = qOverload<double>(&QDoubleSpinBox::valueChanged);
    // These boxes reach the scene directly, with no m_Updating check of their own; when the window
    // only shows values, they must be updated with their signals blocked.
    connect(m_Shape.m_StrokeWidth, valueChanged, m_Scene, &BrochureScene::setShapeStrokeWidth);
    connect(m_Shape.m_Dash, qOverload<int>(&QComboBox::currentIndexChanged), m_Scene,
            &BrochureScene::setShapeDash);
    connect(m_Shape.m_Radius, valueChanged, m_Scene, &BrochureScene::setShapeRadius);
    connect(m_Shape.m_X, valueChanged, m_Scene, &BrochureScene::setX);
    connect(m_Shape.m_Y, valueChanged, m_Scene, &BrochureScene::setY);
    connect(m_Shape.m_Width, valueChanged, m_Scene, &BrochureScene::resizeShapeW);
    connect(m_Shape.m_Height, valueChanged, m_Scene, &BrochureScene::resizeShapeH);
    connect(m_Shape.m_Lock, &QToolButton::clicked, m_Scene, &BrochureScene::setScaleLocked);
    connect(m_Shape.m_Opacity, &QDial::valueChanged, this, &MainWindow::opacityChanged);
    // A movement of the dial, a value typed, a choice made is one step.
    const auto endGesture = [this] { m_Scene->endGesture(); };
    // The dial ends its step on release, and each box ends it when editing finishes, so the values
    // passed on the way make up one step.
    connect(m_Shape.m_Opacity, &QDial::sliderReleased, this, endGesture);
    for (QDoubleSpinBox *box : { m_Shape.m_StrokeWidth, m_Shape.m_Radius, m_Shape.m_X, m_Shape.m_Y,
                                 m_Shape.m_Width, m_Shape.m_Height })
        connect(box, &QDoubleSpinBox::editingFinished, this, endGesture);
    // The panel starts disabled until showShape is called for a selected shape.
    clearShapePanel();
}

ColorChooserButton *MainWindow::makeColorChooser(QWidget *p_Parent, const char *p_Name,
                                                 const QString &p_Title)
{
    auto *button = new ColorChooserButton(p_Parent);
    button->setObjectName(QLatin1String(p_Name));
    // The chooser asks for documentColors each time it opens, so its swatches follow the document
    // as it is then, not as it was when the button was made.
    button->setChooser([this, p_Title](QWidget *p_DialogParent, const QColor &p_Initial) {
        return m_Prompts.color(p_DialogParent, p_Initial, p_Title, documentColors());
    });
    return button;
}

ColorListEditor *MainWindow::makeColorBox(QWidget *p_Parent, const char *p_Name)
{
    auto *box = new ColorListEditor(p_Parent);
    box->setObjectName(QLatin1String(p_Name));
    // Left to itself a box finds its width by measuring the text of every item, twice: for the
    // 148 names of four boxes that was a twelfth of the start-up's instructions (bench_startup).
    // The name of most letters stands for them all. The policy saves room for an icon, which these
    // items lack, so that room is taken off.
    QString longest;
    // The first item with the most characters wins; a later item of equal length does not replace
    // it.
    for (int i = 0; i < box->count(); ++i) {
        if (box->itemText(i).size() > longest.size())
            longest = box->itemText(i);
    }
    const QFontMetrics metrics = box->fontMetrics();
    // Example: a longest name 120 pixels wide, a 16-pixel icon (room 20) and an X 10 pixels wide
    // give ceil((120 - 20) / 10) = 10 characters, and the icon room Qt adds back brings the width
    // near the 120 pixels of the name.
    const int iconRoom = box->iconSize().width() + 4;
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(qCeil(qreal(metrics.horizontalAdvance(longest) - iconRoom)
                                        / metrics.horizontalAdvance(QLatin1Char('X'))));
    return box;
}

void MainWindow::buildColorChoosers()
{
    // The text colour chooser is appended to the layout of the text panel's widget, and its face
    // starts from the colour list's current colour.
    m_TextColorMore = makeColorChooser(ui->widget, "text_color_more", tr("Text color"));
    ui->widget->layout()->addWidget(m_TextColorMore);
    m_TextColorMore->setColor(m_TextColorBox->color());
    connect(m_TextColorMore, &ColorChooserButton::colorChosen, this, [this](const QColor &p_Color) {
        rememberColor(p_Color);
        {
            const QSignalBlocker blocker(m_TextColorBox);
            m_TextColorBox->setColor(p_Color);
        }
        m_Scene->setColor(p_Color);
    });
    // The chooser's face follows the list, except for items without a valid colour.
    connect(m_TextColorBox, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        if (m_TextColorBox->color().isValid())
            m_TextColorMore->setColor(m_TextColorBox->color());
    });

    // A sheet colour from the full chooser is set on the scene first and then shown in the list
    // and chooser, while m_Updating is true; the rollback restores the earlier value when the
    // lambda ends.
    connect(m_SceneColorMore, &ColorChooserButton::colorChosen, this,
            [this](const QColor &p_Color) {
                rememberColor(p_Color);
                m_Scene->setSceneColor(p_Color);
                const QScopedValueRollback<bool> updating(m_Updating, true);
                showSheetColor();
            });
    // After the list's own connection, which gives the face its colour.
    connect(m_SceneColorBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this] { m_SceneColorMore->setColor(m_Scene->getSceneColor()); });
    // Both the list and the chooser show the sheet's colour from the start.
    showSheetColor();
}

void MainWindow::showSheetColor()
{
    m_SceneColorBox->setColor(m_Scene->getSceneColor());
    // The check lets this run while the sheet chooser is not yet set.
    if (m_SceneColorMore)
        m_SceneColorMore->setColor(m_Scene->getSceneColor());
}

// Swatches are filled in priority order: recent choices, then the palette, then colours of items
// on both faces, then the two sheet colours, until 16 are taken.
QVector<QColor> MainWindow::documentColors() const
{
    QVector<QColor> colors;
    const auto add = [&colors](const QColor &p_Color) {
        // Invalid and fully transparent colours take no swatch, and once 16 are held every later
        // colour is dropped; for example 16 recent colours leave no room for the palette.
        if (!p_Color.isValid() || p_Color.alpha() == 0 || colors.size() >= SwatchCount)
            return;
        // QColor equality also compares the colour spec, so converting to RGB first lets one
        // colour given in CMYK and in RGB take a single swatch.
        const QColor color = p_Color.toRgb();
        if (!colors.contains(color))
            colors.append(color);
    };
    for (const QColor &color : m_RecentColors)
        add(color);
    for (const CmykSwatch &swatch : m_Scene->palette())
        add(swatch.m_Color);
    for (const QList<QGraphicsItem *> &face : { m_Scene->m_InsideItems, m_Scene->m_OutsideItems }) {
        for (QGraphicsItem *item : face)
            if (const DocumentItem *document = DocumentItem::of(item))
                for (const QColor &color : document->colors())
                    add(color);
    }
    add(m_Scene->sceneColor(Inside));
    add(m_Scene->sceneColor(Outside));
    return colors;
}

// Each list gets the palette's names and colours in palette order.
void MainWindow::showPaletteInColorBoxes()
{
    QVector<QPair<QString, QColor>> swatches;
    for (const CmykSwatch &swatch : m_Scene->palette())
        swatches.append({ swatch.m_Name, swatch.m_Color });
    // Boxes not yet made are skipped.
    for (ColorListEditor *box :
         { m_TextColorBox, m_SceneColorBox, m_Shape.m_FillBox, m_Shape.m_StrokeBox })
        if (box)
            box->setSwatches(swatches);
}

// A chosen colour moves to the front of the recent list; choosing one already there keeps the size
// the same.
void MainWindow::rememberColor(const QColor &p_Color)
{
    m_RecentColors.removeAll(p_Color);
    m_RecentColors.prepend(p_Color);
    // The list never holds more than the 16 swatches the chooser can offer.
    if (m_RecentColors.size() > SwatchCount)
        m_RecentColors.resize(SwatchCount);
}

void MainWindow::addShapeClicked(int p_Kind)
{
    // Added, placed and selected: one step.
    const SceneChange change(m_Scene, tr("Add shape"));
    ShapeItem *shape = m_Scene->addShape(p_Kind);
    placeInPanel(shape);
    showAddedItems({ shape });
}

void MainWindow::showShape(ShapeItem *p_Shape)
{
    // The ribbon switches to the Shape tab, found by its index in the first tab widget among the
    // ribbon's children.
    m_Ribbon->setCurrentTab(m_Ribbon->findChild<QTabWidget *>()->indexOf(m_Shape.m_Tab));
    for (QWidget *control : { static_cast<QWidget *>(m_Shape.m_Remove), m_Shape.m_Look,
                              m_Shape.m_Geometry, static_cast<QWidget *>(m_Shape.m_Opacity) })
        control->setEnabled(true);
    // A line's fill controls are disabled, and the radius box is enabled only for a rectangle.
    const bool line = p_Shape->kind() == ShapeItem::Line;
    // A line has no inside to fill, and only a rectangle has corners to round.
    for (QWidget *control :
         { static_cast<QWidget *>(m_Shape.m_FillBox), static_cast<QWidget *>(m_Shape.m_FillMore) })
        control->setEnabled(!line);
    m_Shape.m_Radius->setEnabled(p_Shape->kind() == ShapeItem::Rectangle);
    {
        // The blockers are released when this block ends, before the chooser faces and the boxes
        // are set.
        const QSignalBlocker blockers[]
            = { QSignalBlocker(m_Shape.m_Opacity), QSignalBlocker(m_Shape.m_FillBox),
                QSignalBlocker(m_Shape.m_StrokeBox), QSignalBlocker(m_Shape.m_Dash) };
        Q_UNUSED(blockers)
        m_Shape.m_Opacity->setValue(dialValue(p_Shape->opacity()));
        m_Shape.m_FillBox->setColor(p_Shape->fillColor());
        m_Shape.m_StrokeBox->setColor(p_Shape->strokeColor());
        m_Shape.m_Dash->setCurrentIndex(p_Shape->dash());
    }
    m_Shape.m_FillMore->setColor(p_Shape->fillColor());
    m_Shape.m_StrokeMore->setColor(p_Shape->strokeColor());
    // The boxes are updated through showValue, as the comment at the connections requires, since
    // they are wired to the scene.
    showValue(m_Shape.m_StrokeWidth, p_Shape->strokeWidth());
    showValue(m_Shape.m_Radius, p_Shape->cornerRadius());
    showValue(m_Shape.m_X, p_Shape->pos().x());
    showValue(m_Shape.m_Y, p_Shape->pos().y());
    showValue(m_Shape.m_Width, p_Shape->size().width());
    showValue(m_Shape.m_Height, p_Shape->size().height());
    m_Shape.m_Lock->setChecked(p_Shape->isScaleLocked());
    // UniqueConnection stops a shape shown again from being connected twice, which would run
    // shapeGeometryChanged twice per move.
    connect(p_Shape, &ShapeItem::itemMoved, this, &MainWindow::shapeGeometryChanged,
            Qt::UniqueConnection);
    connect(p_Shape, &ShapeItem::itemResized, this, &MainWindow::shapeGeometryChanged,
            Qt::UniqueConnection);
}

void MainWindow::clearShapePanel()
{
    // Disabling the look group also disables the fill and radius controls inside it, whatever
    // showShape left them as; the values shown stay as they were.
    for (QWidget *control : { static_cast<QWidget *>(m_Shape.m_Remove), m_Shape.m_Look,
                              m_Shape.m_Geometry, static_cast<QWidget *>(m_Shape.m_Opacity) })
        control->setEnabled(false);
}

void MainWindow::shapeGeometryChanged(QGraphicsItem *p_Item)
{
    auto *shape = dynamic_cast<ShapeItem *>(p_Item);
    // Only the shape that is both selected and the window's current item updates the boxes, and
    // not while the window is already showing values.
    if (m_Updating || !shape || !shape->isSelected() || shape != m_SelectedItem)
        return;
    // m_Updating stays true while the four boxes are updated and is restored when the method
    // returns.
    const QScopedValueRollback<bool> updating(m_Updating, true);
    showValue(m_Shape.m_X, shape->pos().x());
    showValue(m_Shape.m_Y, shape->pos().y());
    showValue(m_Shape.m_Width, shape->size().width());
    showValue(m_Shape.m_Height, shape->size().height());
    laterShowSharedGeometry();
}

// This must run after buildShapeTab and buildColorChoosers, since it finds the add buttons by the
// object names set there and uses the choosers made there.
void MainWindow::describeShapeControls()
{
    // The accessible description is the tooltip, as for the window's other controls.
    const auto describe = [](QWidget *p_Widget, const QString &p_Name, const QString &p_ToolTip) {
        p_Widget->setAccessibleName(p_Name);
        p_Widget->setToolTip(p_ToolTip);
        p_Widget->setAccessibleDescription(p_ToolTip);
    };
    describe(findChild<QToolButton *>(QStringLiteral("add_rectangle_button")), tr("Add rectangle"),
             tr("Add a rectangle to the face shown: a colored band, a box or a frame"));
    describe(findChild<QToolButton *>(QStringLiteral("add_ellipse_button")), tr("Add ellipse"),
             tr("Add an ellipse or a circle to the face shown"));
    describe(findChild<QToolButton *>(QStringLiteral("add_line_button")), tr("Add line"),
             tr("Add a straight line to the face shown: a divider or a rule"));
    // The remove button runs deleteSelection, so it takes the delete action's text and tooltip.
    describe(m_Shape.m_Remove, m_DeleteAction->text(), m_DeleteAction->toolTip());
    describe(m_Shape.m_FillBox, tr("Fill color"),
             tr("Color inside the selected shapes; \"transparent\" for no fill"));
    describe(m_Shape.m_StrokeBox, tr("Stroke color"),
             tr("Color of the outline or line of the selected shapes; \"transparent\" for none"));
    const QString more = tr("Choose any color, also by its hex code, with the colors the "
                            "brochure uses at hand");
    describe(m_Shape.m_FillMore, tr("More fill colors"), more);
    describe(m_Shape.m_StrokeMore, tr("More stroke colors"), more);
    describe(m_TextColorMore, tr("More text colors"), more);
    describe(m_SceneColorMore, tr("More sheet colors"), more);
    describe(m_Shape.m_StrokeWidth, tr("Stroke width"),
             tr("Width of the outline or line, in the unit chosen"));
    describe(m_Shape.m_Dash, tr("Dash"), tr("Pattern of the outline or line"));
    describe(m_Shape.m_Radius, tr("Corner radius"),
             tr("Radius of a rectangle's rounded corners, in the unit chosen; 0 for sharp "
                "corners"));
    describe(m_Shape.m_X, tr("X position"),
             tr("Distance of the selected object from the sheet's left edge, in the unit chosen"));
    describe(m_Shape.m_Y, tr("Y position"),
             tr("Distance of the selected object from the sheet's top edge, in the unit chosen"));
    describe(m_Shape.m_Width, tr("Width"),
             tr("Width of the selected shape's box, in the unit chosen, without its stroke"));
    describe(m_Shape.m_Height, tr("Height"),
             tr("Height of the selected shape's box, in the unit chosen, without its stroke"));
    describe(m_Shape.m_Lock, tr("Keep proportions"),
             tr("Keep width and height in proportion when either is changed; Shift does the "
                "same while a handle is dragged"));
    describe(m_Shape.m_Opacity, tr("Opacity"),
             tr("Opacity of the selected shape: turn left to make it more transparent"));
    // The tab's tooltip is set through the first tab bar, at the index of the Shape tab in the
    // first tab widget.
    QTabBar *tabs = m_Ribbon->findChild<QTabBar *>();
    tabs->setTabToolTip(m_Ribbon->findChild<QTabWidget *>()->indexOf(m_Shape.m_Tab),
                        tr("Add and style rectangles, ellipses and lines"));
}
