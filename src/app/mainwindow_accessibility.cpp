// What a newcomer and a screen reader learn about each control, and how the window is worked with
// the keyboard alone: Tab through the controls of an area, F6 and Shift+F6 from area to area.
#include "mainwindow.h"

#include "brochureview.h"
#include "colorlisteditor.h"
#include "qribbontabs.h"
#include "ribbonfilemenu.h"
#include "ui_mainwindow.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHash>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>
#include <tuple>

namespace {

// The accessible description is the tooltip, so a screen reader says what a sighted user reads.
void describe(QWidget *p_Widget, const QString &p_Name, const QString &p_ToolTip)
{
    p_Widget->setAccessibleName(p_Name);
    p_Widget->setToolTip(p_ToolTip);
    p_Widget->setAccessibleDescription(p_ToolTip);
}

// A grid of labels and controls reads as groups side by side, each a label column and what
// follows it up to the next label column: X and Y, then Width and Height. Tab goes through a group
// top to bottom, then on to the next group; a control spanning several rows (the proportion lock)
// comes after the group it stands beside. Grids that hold layouts of their own keep the order the
// controls were made in.
struct GridPlace
{
    int m_Group;
    int m_Row;
    int m_Column;
    bool operator<(const GridPlace &p_Other) const
    {
        return std::tie(m_Group, m_Row, m_Column)
            < std::tie(p_Other.m_Group, p_Other.m_Row, p_Other.m_Column);
    }
};

QGridLayout *plainGridOf(QWidget *p_Widget)
{
    QWidget *parent = p_Widget->parentWidget();
    auto *grid = parent ? qobject_cast<QGridLayout *>(parent->layout()) : nullptr;
    if (!grid || grid->indexOf(p_Widget) < 0)
        return nullptr;
    for (int i = 0; i < grid->count(); ++i)
        if (grid->itemAt(i)->layout())
            return nullptr;
    return grid;
}

GridPlace placeIn(QGridLayout *p_Grid, QWidget *p_Widget)
{
    QSet<int> labelColumns;
    for (int i = 0; i < p_Grid->count(); ++i) {
        int row = 0, column = 0, rows = 0, columns = 0;
        p_Grid->getItemPosition(i, &row, &column, &rows, &columns);
        if (qobject_cast<QLabel *>(p_Grid->itemAt(i)->widget()))
            labelColumns.insert(column);
    }
    int row = 0, column = 0, rows = 0, columns = 0;
    p_Grid->getItemPosition(p_Grid->indexOf(p_Widget), &row, &column, &rows, &columns);
    int group = 0;
    for (const int labelColumn : labelColumns)
        group += labelColumn <= column ? 2 : 0;
    if (rows > 1)
        ++group;
    return { group, row, column };
}

void inGridGroups(QList<QWidget *> &p_Stops)
{
    QHash<QGridLayout *, QList<int>> indicesOfGrid;
    for (int i = 0; i < p_Stops.size(); ++i)
        if (QGridLayout *grid = plainGridOf(p_Stops.at(i)))
            indicesOfGrid[grid].append(i);
    for (auto grid = indicesOfGrid.cbegin(); grid != indicesOfGrid.cend(); ++grid) {
        QList<QWidget *> widgets;
        for (const int index : grid.value())
            widgets.append(p_Stops.at(index));
        std::stable_sort(widgets.begin(), widgets.end(), [&](QWidget *p_A, QWidget *p_B) {
            return placeIn(grid.key(), p_A) < placeIn(grid.key(), p_B);
        });
        for (int i = 0; i < widgets.size(); ++i)
            p_Stops[grid.value().at(i)] = widgets.at(i);
    }
}

// The controls of a ribbon page that Tab stops at, left to right: sections and their content
// come in the order they were added. Editors inside combo and spin boxes are parts of those.
QList<QWidget *> tabStops(QWidget *p_Page)
{
    QList<QWidget *> stops;
    for (QWidget *widget : p_Page->findChildren<QWidget *>()) {
        QWidget *parent = widget->parentWidget();
        // A combo box's list pops up in a window of its own.
        if (widget->window() != p_Page->window())
            continue;
        if ((widget->focusPolicy() & Qt::TabFocus) && !qobject_cast<QComboBox *>(parent)
            && !qobject_cast<QAbstractSpinBox *>(parent))
            stops.append(widget);
    }
    inGridGroups(stops);
    return stops;
}

} // namespace

void MainWindow::describeControls()
{
    // The Remove buttons do what the window's Delete command does, and say so with its key.
    const QString remove = m_DeleteAction->toolTip();

    describe(findChild<QToolButton *>(QStringLiteral("add_text_button")), tr("Add text"),
             tr("Add a text block to the face shown"));
    describe(m_RemoveTextButton, m_DeleteAction->text(), remove);
    describe(ui->font_box, tr("Font"), tr("Font family of the selected text"));
    describe(ui->font_size_box, tr("Font size"), tr("Size of the selected text, in points"));
    describe(ui->b_button, tr("Bold"), tr("Make the selected text bold"));
    describe(ui->i_button, tr("Italic"), tr("Make the selected text italic"));
    describe(ui->u_button, tr("Underline"), tr("Underline the selected text"));
    describe(ui->s_button, tr("Strike out"), tr("Strike out the selected text"));
    describe(m_TextColorBox, tr("Text color"), tr("Color of the selected text"));

    const struct
    {
        QWidget *m_Box;
        QString m_Name;
        QString m_ToolTip;
    } geometry[] = {
        { ui->text_x_box, tr("X position"),
          tr("Distance of the selected object from the sheet's left edge, in the unit chosen") },
        { ui->text_y_box, tr("Y position"),
          tr("Distance of the selected object from the sheet's top edge, in the unit chosen") },
        { ui->text_w_box, tr("Width"), tr("Width of the selected object, in the unit chosen") },
        { ui->text_h_box, tr("Height"), tr("Height of the selected object, in the unit chosen") },
    };
    for (const auto &box : geometry)
        describe(box.m_Box, box.m_Name, box.m_ToolTip);
    describe(ui->image_x_box, geometry[0].m_Name, geometry[0].m_ToolTip);
    describe(ui->image_y_box, geometry[1].m_Name, geometry[1].m_ToolTip);
    describe(ui->image_w_box, geometry[2].m_Name, geometry[2].m_ToolTip);
    describe(ui->image_h_box, geometry[3].m_Name, geometry[3].m_ToolTip);
    for (QToolButton *lock : { ui->lock_text_scale, ui->lock_image_scale })
        describe(lock, tr("Keep proportions"),
                 tr("Keep width and height in proportion when either is changed"));
    describe(ui->opacity_slider_text, tr("Opacity"),
             tr("Opacity of the selected text: turn left to make it more transparent"));
    describe(ui->opacity_slider_image, tr("Opacity"),
             tr("Opacity of the selected picture: turn left to make it more transparent"));

    describe(findChild<QToolButton *>(QStringLiteral("add_image_button")), tr("Add image"),
             tr("Add a picture from a file to the face shown"));
    describe(m_RemoveImageButton, m_DeleteAction->text(), remove);
    const QString fitWidth = tr("Scale the selected picture to the width of the sheet");
    const QString fitHeight = tr("Scale the selected picture to the height of the sheet");
    const QString fill = tr("Make the selected picture cover the whole sheet");
    describe(m_FitWidthButton, tr("Fit to width"), fitWidth);
    describe(m_FitHeightButton, tr("Fit to height"), fitHeight);
    describe(m_FillButton, tr("Fill the sheet"), fill);
    // The same three in the Properties dock, which the dock's context menu can bring back.
    describe(ui->fit_width, tr("Fit to width"), fitWidth);
    describe(ui->fit_height, tr("Fit to height"), fitHeight);
    describe(ui->fill, tr("Fill the sheet"), fill);
    describe(ui->opacity_slider_o, tr("Opacity"), tr("Opacity"));

    describe(ui->size_box, tr("Paper size"),
             tr("Paper size of the brochure; \"Custom...\" adds a size of your own"));
    describe(ui->landscape_box, tr("Landscape"), tr("Lay the face shown on its long side"));
    describe(ui->portrait_box, tr("Portrait"), tr("Stand the face shown upright"));
    describe(ui->inside_box, tr("Inside"), tr("Show and edit the inside face of the sheet"));
    describe(ui->outside_box, tr("Outside"), tr("Show and edit the outside face of the sheet"));
    describe(m_SceneColorBox, tr("Sheet color"), tr("Color of the sheet on the face shown"));
    describe(m_AboutButton, tr("About Plexafold"),
             tr("Show the program's version and who makes it"));

    describe(ui->object_list, tr("Objects"),
             tr("The texts and pictures of the brochure: select one to edit it"));
    describe(m_View, tr("Brochure sheet"),
             tr("The face shown: click an object to select it, drag to move it, double-click a "
                "text to edit it, turn the mouse wheel to zoom; drag from a ruler to make a "
                "guide, and drag a guide back onto a ruler to delete it"));

    // The ribbon's buttons of the window's commands speak for their action, whose tooltip names
    // its key.
    for (QToolButton *button : m_Ribbon->findChildren<QToolButton *>()) {
        if (QAction *action = button->defaultAction()) {
            button->setAccessibleName(action->text());
            button->setAccessibleDescription(action->toolTip());
        }
    }

    // The File menu's buttons do what the window's document commands do; their tooltips name
    // the commands' keys too.
    const struct
    {
        const char *m_Button;
        const char *m_Action;
    } fileKeys[] = { { "new_button", "new_action" },
                     { "open_button", "open_action" },
                     { "save_button", "save_action" },
                     { "save_as_button", "save_as_action" },
                     { "close_button", "quit_action" } };
    for (const auto &fileKey : fileKeys) {
        auto *button = m_FileMenu->findChild<QWidget *>(QLatin1String(fileKey.m_Button));
        auto *action = findChild<QAction *>(QLatin1String(fileKey.m_Action));
        if (!button || !action || action->shortcut().isEmpty())
            continue;
        button->setToolTip(tr("%1 (%2)").arg(
            button->toolTip(), action->shortcut().toString(QKeySequence::NativeText)));
        button->setAccessibleDescription(button->toolTip());
    }

    const QStringList tabTips = { tr("Add and style text blocks"), tr("Add and place pictures"),
                                  tr("Paper, orientation, face, sheet color, fold and layout") };
    QTabBar *tabs = m_Ribbon->findChild<QTabBar *>();
    for (int tab = 0; tab < qMin(tabs->count(), tabTips.size()); ++tab)
        tabs->setTabToolTip(tab, tabTips.at(tab));
    describeShapeControls();
}

void MainWindow::setUpKeyboard()
{
    // Tab runs through the File button, the ribbon's tabs and the controls of the page shown, the
    // About button, then the object list and the sheet. Controls of hidden pages and disabled
    // ones are passed over by Qt.
    QList<QWidget *> order;
    order << m_Ribbon->findChild<QPushButton *>(QStringLiteral("fileButton"))
          << m_Ribbon->findChild<QTabBar *>();
    for (QWidget *page : { m_TextTab, m_ImageTab, m_BrochureTab, m_Shape.m_Tab })
        order << tabStops(page);
    order << m_AboutButton << ui->object_list << m_View;
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));

    auto *next = new QShortcut(QKeySequence(Qt::Key_F6), this);
    auto *previous = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F6), this);
    connect(next, &QShortcut::activated, this, [this] { focusArea(1); });
    connect(previous, &QShortcut::activated, this, [this] { focusArea(-1); });
}

QList<QWidget *> MainWindow::focusAreas() const
{
    return { m_Ribbon, m_Ribbon->findChild<QTabWidget *>()->currentWidget(), ui->object_list,
             m_View };
}

void MainWindow::focusArea(int p_Step)
{
    const QList<QWidget *> areas = focusAreas();
    // The area holding the focus now; the ribbon's page lies inside the ribbon, so it is asked
    // first.
    int current = -1;
    QWidget *focus = QApplication::focusWidget();
    for (int i : { 1, 0, 2, 3 }) {
        if (focus && (focus == areas.at(i) || areas.at(i)->isAncestorOf(focus))) {
            current = i;
            break;
        }
    }
    const int count = int(areas.size());
    int area = current < 0 ? (p_Step > 0 ? 0 : count - 1) : (current + p_Step + count) % count;
    // An area with nothing to focus (a page whose controls are all disabled) is passed over.
    for (int tries = 0; tries < count; ++tries, area = (area + p_Step + count) % count) {
        QWidget *target = nullptr;
        if (area == 0)
            target = m_Ribbon->findChild<QTabBar *>();
        else if (area == 1) {
            for (QWidget *control : tabStops(areas.at(1))) {
                if (control->isVisible() && control->isEnabled()) {
                    target = control;
                    break;
                }
            }
        } else
            target = areas.at(area);
        if (target && target->isVisible() && target->isEnabled()) {
            target->setFocus(Qt::ShortcutFocusReason);
            return;
        }
    }
}
