// Layout aids: the unit lengths are shown and typed in, the rulers, the pointer's position, and the
// document's fold and safe margin.
#include "mainwindow.h"

#include "brochurescene.h"
#include "brochureview.h"
#include "customsizedialog.h"
#include "foldgeometry.h"
#include "lengthspinbox.h"
#include "paper.h"
#include "qribbontabs.h"
#include "ribbonsection.h"
#include "ui_mainwindow.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QScopedValueRollback>
#include <QSettings>
#include <QSignalBlocker>
#include <QStatusBar>

namespace {
const QString s_UnitKey = QStringLiteral("Plexafold/view/unit");

void describeControl(QWidget *p_Widget, const QString &p_Name, const QString &p_ToolTip)
{
    p_Widget->setAccessibleName(p_Name);
    p_Widget->setToolTip(p_ToolTip);
    p_Widget->setAccessibleDescription(p_ToolTip);
}
} // namespace

void MainWindow::buildLayoutControls()
{
    RibbonSection *section = m_Ribbon->addSection(m_BrochureTab, tr("Layout"));
    auto *controls = new QWidget(section);
    controls->setObjectName(QStringLiteral("layout_widget"));
    auto *grid = new QGridLayout(controls);
    grid->setContentsMargins(0, 6, 0, 0);
    grid->setVerticalSpacing(3);

    m_FoldBox = new QComboBox(controls);
    m_FoldBox->setObjectName(QStringLiteral("fold_box"));
    m_FoldBox->addItem(tr("Equal thirds"), int(FoldGeometry::EqualThirds));
    m_FoldBox->addItem(tr("Roll fold"), int(FoldGeometry::RollFold));
    describeControl(m_FoldBox, tr("Fold"),
                    tr("How the sheet is folded: in equal thirds, or as a roll fold whose panel "
                       "that folds in is narrower, so that the brochure closes flat"));
    m_FoldInsetBox = new LengthSpinBox(controls);
    m_FoldInsetBox->setObjectName(QStringLiteral("fold_inset_box"));
    m_FoldInsetBox->setRange(0, FoldGeometry::MaxInset);
    m_FoldInsetBox->setKeyboardTracking(false);
    describeControl(m_FoldInsetBox, tr("Fold inset"),
                    tr("How much narrower the panel that folds in is than the other two"));
    m_SafeMarginBox = new LengthSpinBox(controls);
    m_SafeMarginBox->setObjectName(QStringLiteral("safe_margin_box"));
    m_SafeMarginBox->setRange(0, BrochureScene::MaxSafeMargin);
    m_SafeMarginBox->setKeyboardTracking(false);
    describeControl(m_SafeMarginBox, tr("Safe margin"),
                    tr("Keep text and important pictures this far inside the trim and away from "
                       "the folds; shown as a faint line that never prints"));
    m_UnitBox = new QComboBox(controls);
    m_UnitBox->setObjectName(QStringLiteral("unit_box"));
    for (const LengthUnit &unit : LengthUnit::all())
        m_UnitBox->addItem(unit.name(), unit.key());
    describeControl(m_UnitBox, tr("Unit"),
                    tr("The unit of every size shown and typed: positions, sizes, rulers, paper"));

    const struct
    {
        QString m_Text;
        QWidget *m_Control;
        int m_Row;
        int m_Column;
    } rows[] = { { tr("Fold:"), m_FoldBox, 0, 0 },
                 { tr("Inset:"), m_FoldInsetBox, 0, 2 },
                 { tr("Unit:"), m_UnitBox, 1, 0 },
                 { tr("Margin:"), m_SafeMarginBox, 1, 2 } };
    for (const auto &row : rows) {
        auto *label = new QLabel(row.m_Text, controls);
        label->setBuddy(row.m_Control);
        grid->addWidget(label, row.m_Row, row.m_Column);
        grid->addWidget(row.m_Control, row.m_Row, row.m_Column + 1);
    }
    section->addWidget(controls);

    // The pointer's place on the sheet, between the paper and the link.
    m_PointerLabel = new QLabel(QString(), this);
    m_PointerLabel->setObjectName(QStringLiteral("pointer_label"));
    m_PointerLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_PointerLabel->setToolTip(tr("Where the pointer is on the sheet, from its top left corner"));
    statusBar()->insertPermanentWidget(1, m_PointerLabel, 0);
    connect(m_View, &BrochureView::pointerMoved, this, &MainWindow::showPointer);
    connect(m_View, &BrochureView::pointerLeft, m_PointerLabel, &QLabel::clear);

    connect(m_FoldBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &MainWindow::foldChosen);
    connect(m_FoldInsetBox, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &MainWindow::foldChosen);
    connect(m_SafeMarginBox, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            [this](double p_Units) {
                if (!m_Updating)
                    m_Scene->setSafeMargin(p_Units);
            });
    connect(m_SafeMarginBox, &QDoubleSpinBox::editingFinished, m_Scene, &BrochureScene::endGesture);
    // The user's choice is kept for the next start; a unit only shown is not written.
    connect(m_UnitBox, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int p_Index) {
        const LengthUnit unit
            = LengthUnit::fromKey(m_UnitBox->itemData(p_Index).toString(), m_Unit);
        QSettings().setValue(s_UnitKey, unit.key());
        setLengthUnit(unit);
    });
    for (const auto signal : { &BrochureScene::sceneLoaded, &BrochureScene::documentRestored,
                               &BrochureScene::layoutAidsChanged })
        connect(m_Scene, signal, this, &MainWindow::showLayoutState);

    setLengthUnit(
        LengthUnit::fromKey(QSettings().value(s_UnitKey).toString(), LengthUnit::systemDefault()));
    showLayoutState();
}

QList<LengthSpinBox *> MainWindow::lengthBoxes() const
{
    return { ui->text_x_box,  ui->text_y_box,  ui->text_w_box,   ui->text_h_box,
             ui->image_x_box, ui->image_y_box, ui->image_w_box,  ui->image_h_box,
             m_FoldInsetBox,  m_SafeMarginBox, m_FrameWidthBox,  m_Shape.m_X,
             m_Shape.m_Y,     m_Shape.m_Width, m_Shape.m_Height, m_Shape.m_StrokeWidth,
             m_Shape.m_Radius };
}

void MainWindow::setLengthUnit(const LengthUnit &p_Unit)
{
    m_Unit = p_Unit;
    {
        const QSignalBlocker blocker(m_UnitBox);
        m_UnitBox->setCurrentIndex(m_UnitBox->findData(p_Unit.key()));
    }
    // Showing a value in another unit changes no value: nothing reaches the document.
    for (LengthSpinBox *box : lengthBoxes()) {
        const QSignalBlocker blocker(box);
        box->setUnit(p_Unit);
    }
    m_View->setUnit(p_Unit);
    for (CustomSizeDialog *dialog : findChildren<CustomSizeDialog *>())
        dialog->setUnit(p_Unit);
    if (m_Scene->currentPaper() >= 0)
        selectCurrentPaper(m_Scene->currentPaper());
}

void MainWindow::showLayoutState()
{
    const QScopedValueRollback<bool> updating(m_Updating, true);
    const FoldGeometry &folds = m_Scene->foldGeometry();
    const bool roll = folds.kind() == FoldGeometry::RollFold;
    {
        const QSignalBlocker blocker(m_FoldBox);
        m_FoldBox->setCurrentIndex(m_FoldBox->findData(int(folds.kind())));
    }
    {
        const QSignalBlocker blocker(m_FoldInsetBox);
        m_FoldInsetBox->setValue(roll ? folds.inset() : FoldGeometry::DefaultRollInset);
        m_FoldInsetBox->setEnabled(roll);
    }
    const QSignalBlocker blocker(m_SafeMarginBox);
    m_SafeMarginBox->setValue(m_Scene->safeMargin());
}

void MainWindow::foldChosen()
{
    if (m_Updating)
        return;
    const bool roll = m_FoldBox->currentData().toInt() == FoldGeometry::RollFold;
    m_FoldInsetBox->setEnabled(roll);
    m_Scene->setFoldGeometry(roll ? FoldGeometry(FoldGeometry::RollFold, m_FoldInsetBox->value())
                                  : FoldGeometry());
}

void MainWindow::showPointer(const QPointF &p_ScenePos)
{
    m_PointerLabel->setText(
        tr("X: %1  Y: %2").arg(m_Unit.format(p_ScenePos.x()), m_Unit.format(p_ScenePos.y())));
}
