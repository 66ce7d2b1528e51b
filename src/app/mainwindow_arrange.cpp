// Placing items precisely: the snapping switch (kept between runs), aligning and distributing the
// selection, their ribbon buttons.
#include "mainwindow.h"

#include "brochurescene.h"
#include "qribbontabs.h"
#include "ribbonsection.h"

#include <QAction>
#include <QGraphicsItem>
#include <QGridLayout>
#include <QIcon>
#include <QSettings>
#include <QToolButton>
#include <QWidget>

namespace {
// Key under which the snapping switch is kept between runs; when it is absent, snapping starts on.
const QString s_SnapKey = QStringLiteral("Plexafold/mainwindow/snap");
// The arrange buttons are half the size of the ribbon's others, two rows of them in a section.
const QSize s_SmallButton(24, 24);
const QSize s_SmallIcon(16, 16);
}

// The arrange section reads m_AlignActions by index 0 to 5 and m_DistributeActions by 0 and 1, so
// this must run before addArrangeSection and keep the table order: left, horizontal center, right,
// then top, middle, bottom.
void MainWindow::buildArrangeActions()
{
    m_SnapAction = makeAction("snap_action", tr("Snap to the sheet, guides and objects"),
                              QStringLiteral("Actions-snap-guideline.ico"), {});
    m_SnapAction->setCheckable(true);
    m_SnapAction->setToolTip(tr("Snap dragged objects to the sheet's edges, folds, panel centers, "
                                "margins, guides and other objects; hold Alt to drag freely"));
    // The stored state is checked before the toggled handler is connected, so nothing is written
    // back here and the scene is told the state directly on the next line.
    m_SnapAction->setChecked(QSettings().value(s_SnapKey, true).toBool());
    m_Scene->setSnapping(m_SnapAction->isChecked());
    connect(m_SnapAction, &QAction::toggled, this, [this](bool p_On) {
        m_Scene->setSnapping(p_On);
        // Each toggle is stored at once, so the next run starts with the state last chosen.
        QSettings().setValue(s_SnapKey, p_On);
    });

    // One row per alignment; the name, text and icon go to makeAction and the alignment is handed
    // to the scene when the action is triggered.
    const struct
    {
        const char *m_Name;
        QString m_Text;
        const char *m_Icon;
        BrochureScene::Alignment m_Alignment;
    } alignments[] = {
        { "align_left_action", tr("Align left edges"), "Actions-align-horizontal-left.ico",
          BrochureScene::AlignLeft },
        { "align_center_action", tr("Align horizontal centers"),
          "Actions-align-horizontal-center.ico", BrochureScene::AlignHCenter },
        { "align_right_action", tr("Align right edges"), "Actions-align-horizontal-right.ico",
          BrochureScene::AlignRight },
        { "align_top_action", tr("Align top edges"), "Actions-align-vertical-top.ico",
          BrochureScene::AlignTop },
        { "align_middle_action", tr("Align vertical centers"), "Actions-align-vertical-center.ico",
          BrochureScene::AlignVCenter },
        { "align_bottom_action", tr("Align bottom edges"), "Actions-align-vertical-bottom.ico",
          BrochureScene::AlignBottom },
    };
    for (const auto &alignment : alignments) {
        QAction *action
            = makeAction(alignment.m_Name, alignment.m_Text, QLatin1String(alignment.m_Icon), {});
        // The tooltip repeats the action's text and says how the target is chosen: the common
        // bounds of several objects, or the panel of a single one.
        action->setToolTip(tr("%1: of several objects, to their common bounds; of one, to its "
                              "panel")
                               .arg(alignment.m_Text));
        // The lambda captures this enum value by copy, so each action keeps its own alignment
        // after the loop moves on.
        const BrochureScene::Alignment to = alignment.m_Alignment;
        connect(action, &QAction::triggered, this, [this, to] { m_Scene->alignSelected(to); });
        m_AlignActions.append(action);
    }
    // Two passes, horizontal then vertical; that order puts horizontal distribution at index 0 and
    // vertical at index 1, which the section's rows rely on.
    for (const Qt::Orientation orientation : { Qt::Horizontal, Qt::Vertical }) {
        const bool horizontal = orientation == Qt::Horizontal;
        QAction *action = makeAction(
            horizontal ? "distribute_horizontally_action" : "distribute_vertically_action",
            horizontal ? tr("Distribute horizontally") : tr("Distribute vertically"),
            horizontal ? QStringLiteral("Actions-distribute-horizontal-gaps.ico")
                       : QStringLiteral("Actions-distribute-vertical-gaps.ico"),
            {});
        action->setToolTip(horizontal ? tr("Give three or more objects equal gaps from left to "
                                           "right; the outermost two stay")
                                      : tr("Give three or more objects equal gaps from top to "
                                           "bottom; the outermost two stay"));
        connect(action, &QAction::triggered, this,
                [this, orientation] { m_Scene->distributeSelected(orientation); });
        m_DistributeActions.append(action);
    }
    // Selecting, deselecting and removing items all change the selected count that enables these
    // actions.
    for (const auto signal : { &BrochureScene::itemSeleced, &BrochureScene::itemDeseleced,
                               &BrochureScene::itemRemoved })
        connect(m_Scene, signal, this, &MainWindow::updateArrangeActions);
    connect(m_Scene, &BrochureScene::sceneLoaded, this, &MainWindow::updateArrangeActions);
    // Called once here so the actions match the scene's selection from the start; with nothing
    // selected, all eight are disabled.
    updateArrangeActions();
}

void MainWindow::addArrangeSection(QRibbonTabs *p_Ribbon, QWidget *p_Tab)
{
    // Called once per tab; any tab other than m_TextTab gets the "_image" suffix, which keeps the
    // object names of the two copies apart.
    const QString tab = p_Tab == m_TextTab ? QStringLiteral("_text") : QStringLiteral("_image");
    RibbonSection *section = p_Ribbon->addSection(p_Tab, tr("Arrange"));
    auto *grid = new QWidget(section);
    grid->setObjectName(QStringLiteral("arrange_grid") + tab);
    auto *layout = new QGridLayout(grid);
    // With no margins and no spacing, two rows of 24-pixel buttons make a grid 48 pixels tall.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Horizontal placement on the top row, vertical underneath, each row ending in its
    // distribution.
    const QList<QAction *> rows[] = {
        { m_AlignActions.at(0), m_AlignActions.at(1), m_AlignActions.at(2),
          m_DistributeActions.at(0) },
        { m_AlignActions.at(3), m_AlignActions.at(4), m_AlignActions.at(5),
          m_DistributeActions.at(1) },
    };
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < rows[row].size(); ++column) {
            QAction *action = rows[row].at(column);
            auto *button = new QToolButton(grid);
            // The object name is the action's name without its "_action" ending, plus the tab and
            // "_button": "align_left_action" on the text tab gives "align_left_text_button".
            button->setObjectName(action->objectName().chopped(int(qstrlen("_action"))) + tab
                                  + QStringLiteral("_button"));
            // Because the button takes its default action, it shows that action's icon, follows
            // its enabled state and triggers it when clicked.
            button->setDefaultAction(action);
            button->setToolButtonStyle(Qt::ToolButtonIconOnly);
            button->setAutoRaise(true);
            button->setFixedSize(s_SmallButton);
            button->setIconSize(s_SmallIcon);
            layout->addWidget(button, row, column);
        }
    }
    section->addWidget(grid);
    // The switch sits beside them, a large button as the ribbon's other toggles.
    QToolButton *snap = section->addButton(m_SnapAction->icon(), true, QString(), QString());
    snap->setObjectName(QStringLiteral("snap") + tab + QStringLiteral("_button"));
    snap->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // With the default action set, the button follows the checked state of m_SnapAction, and a
    // click toggles the action, which runs the handler that updates the scene and the setting.
    snap->setDefaultAction(m_SnapAction);
}

void MainWindow::updateArrangeActions()
{
    // Example: with two items selected, the align actions are enabled and the distribute actions
    // stay disabled until a third item is selected.
    const int selected = m_Scene->selectedCount();
    for (QAction *action : qAsConst(m_AlignActions))
        action->setEnabled(selected >= 1);
    // Two items have nothing between them to share out.
    for (QAction *action : qAsConst(m_DistributeActions))
        action->setEnabled(selected >= 3);
}
