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

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QScopedValueRollback>
#include <QSettings>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStatusBar>

namespace {
// Keys under which the chosen unit, whether the other face shows, and its opacity are kept in
// QSettings from one start to the next.
const QString s_UnitKey = QStringLiteral("Plexafold/view/unit");
const QString s_OtherFaceKey = QStringLiteral("Plexafold/view/otherFace");
const QString s_OtherFaceOpacityKey = QStringLiteral("Plexafold/view/otherFaceOpacity");

// The tooltip text also serves as the accessible description, so a screen reader gives the same
// explanation the tooltip shows.
void describeControl(QWidget *p_Widget, const QString &p_Name, const QString &p_ToolTip)
{
    p_Widget->setAccessibleName(p_Name);
    p_Widget->setToolTip(p_ToolTip);
    p_Widget->setAccessibleDescription(p_ToolTip);
}
} // namespace

// Builds the Layout section in three steps: the controls and their grid, then the connections,
// then the state restored from settings with signals blocked, ending with showLayoutState so every
// box matches the scene before the user touches it.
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
    m_FoldBox->addItem(tr("Z fold"), int(FoldGeometry::ZFold));
    m_FoldBox->addItem(tr("Gate fold"), int(FoldGeometry::GateFold));
    describeControl(m_FoldBox, tr("Fold"),
                    tr("How the sheet is folded: in equal thirds; as a roll fold whose panel "
                       "that folds in is narrower, so that the brochure closes flat; as a Z fold "
                       "of three equal panels folded like a Z; or as a gate fold, whose two "
                       "outer flaps fold in to meet over a centre twice as wide"));
    m_FoldInsetBox = new LengthSpinBox(controls);
    m_FoldInsetBox->setObjectName(QStringLiteral("fold_inset_box"));
    // Keyboard tracking is off, so the value changes only when typing is confirmed and each typed
    // digit does not refold the sheet.
    m_FoldInsetBox->setRange(0, FoldGeometry::MaxInset);
    m_FoldInsetBox->setKeyboardTracking(false);
    describeControl(m_FoldInsetBox, tr("Fold inset"),
                    tr("How much narrower the panel that folds in is than the other two (roll "
                       "fold), or each gate than half the centre (gate fold)"));
    m_FoldStockBox = new QComboBox(controls);
    m_FoldStockBox->setObjectName(QStringLiteral("fold_stock_box"));
    // Free entry is index 0 with data -1; elsewhere "currentIndex() > 0" is the test for a paper
    // weight being chosen, so it must stay first.
    m_FoldStockBox->addItem(tr("Free entry"), -1);
    m_FoldStockBox->addItem(tr("Text weight"), int(FoldGeometry::TextWeight));
    m_FoldStockBox->addItem(tr("Cover weight"), int(FoldGeometry::CoverWeight));
    m_FoldStockBox->addItem(tr("Thickness"), int(FoldGeometry::Thickness));
    describeControl(m_FoldStockBox, tr("Paper for the inset"),
                    tr("The paper the brochure is folded from: the inset print shops fold it "
                       "with is offered (A4 roll fold 100/100/97 mm, Letter 3.6875/3.6875/"
                       "3.625 in; 1/16 in for text weight, 1/8 in for cover weight)"));
    // Used only with the Thickness stock; it stays disabled at any other time.
    m_FoldThicknessBox = new QDoubleSpinBox(controls);
    m_FoldThicknessBox->setObjectName(QStringLiteral("fold_thickness_box"));
    m_FoldThicknessBox->setRange(0.02, 1);
    m_FoldThicknessBox->setDecimals(2);
    m_FoldThicknessBox->setSingleStep(0.01);
    m_FoldThicknessBox->setValue(0.1);
    m_FoldThicknessBox->setSuffix(tr(" mm"));
    m_FoldThicknessBox->setKeyboardTracking(false);
    describeControl(m_FoldThicknessBox, tr("Paper thickness"),
                    tr("How thick the paper is: the thicker, the larger the inset offered"));
    m_OtherFaceBox = new QCheckBox(tr("Other face"), controls);
    m_OtherFaceBox->setObjectName(QStringLiteral("other_face_box"));
    describeControl(m_OtherFaceBox, tr("Show the other face"),
                    tr("Shows the other face faintly, mirrored as it lies behind the sheet, so "
                       "that you see what backs each panel; it never prints"));
    m_OtherFaceOpacityBox = new QSpinBox(controls);
    m_OtherFaceOpacityBox->setObjectName(QStringLiteral("other_face_opacity_box"));
    // A percentage from 5 to 80, divided by 100 before it reaches the view: 25 becomes an opacity
    // of 0.25.
    m_OtherFaceOpacityBox->setRange(5, 80);
    m_OtherFaceOpacityBox->setSuffix(tr(" %"));
    describeControl(m_OtherFaceOpacityBox, tr("Opacity of the other face"),
                    tr("How strongly the other face shows behind the face being edited"));
    m_SafeMarginBox = new LengthSpinBox(controls);
    m_SafeMarginBox->setObjectName(QStringLiteral("safe_margin_box"));
    m_SafeMarginBox->setRange(0, BrochureScene::MaxSafeMargin);
    m_SafeMarginBox->setKeyboardTracking(false);
    describeControl(m_SafeMarginBox, tr("Safe margin"),
                    tr("Keep text and important pictures this far inside the trim and away from "
                       "the folds; shown as a faint line that never prints"));
    m_UnitBox = new QComboBox(controls);
    m_UnitBox->setObjectName(QStringLiteral("unit_box"));
    // Each item's data is the unit's key, which setLengthUnit finds with findData and the change
    // handler reads back through LengthUnit::fromKey.
    for (const LengthUnit &unit : LengthUnit::all())
        m_UnitBox->addItem(unit.name(), unit.key());
    describeControl(m_UnitBox, tr("Unit"),
                    tr("The unit of every size shown and typed: positions, sizes, rulers, paper"));

    // Each entry puts its label in column m_Column and its control in the next one, so columns 0,
    // 2, 4 and 6 hold labels and each row has up to four label and control pairs.
    const struct
    {
        QString m_Text;
        QWidget *m_Control;
        int m_Row;
        int m_Column;
    } rows[] = { { tr("Fold:"), m_FoldBox, 0, 0 },
                 { tr("Inset:"), m_FoldInsetBox, 0, 2 },
                 { tr("Paper:"), m_FoldStockBox, 0, 4 },
                 { tr("Unit:"), m_UnitBox, 1, 0 },
                 { tr("Margin:"), m_SafeMarginBox, 1, 2 },
                 { tr("Thickness:"), m_FoldThicknessBox, 1, 4 },
                 { tr("Opacity:"), m_OtherFaceOpacityBox, 1, 6 } };
    for (const auto &row : rows) {
        auto *label = new QLabel(row.m_Text, controls);
        // The buddy ties each label to its control, so focus given through the label lands on the
        // control.
        label->setBuddy(row.m_Control);
        grid->addWidget(label, row.m_Row, row.m_Column);
        grid->addWidget(row.m_Control, row.m_Row, row.m_Column + 1);
    }
    // The checkbox carries its own text, so it takes both columns of the last pair on row 0,
    // across from the opacity box below it.
    grid->addWidget(m_OtherFaceBox, 0, 6, 1, 2);
    section->addWidget(controls);

    // The pointer's place on the sheet, between the paper and the link.
    m_PointerLabel = new QLabel(QString(), this);
    m_PointerLabel->setObjectName(QStringLiteral("pointer_label"));
    m_PointerLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_PointerLabel->setToolTip(tr("Where the pointer is on the sheet, from its top left corner"));
    // Position 1 among the permanent widgets of the status bar.
    statusBar()->insertPermanentWidget(1, m_PointerLabel, 0);
    connect(m_View, &BrochureView::pointerMoved, this, &MainWindow::showPointer);
    connect(m_View, &BrochureView::pointerLeft, m_PointerLabel, &QLabel::clear);

    connect(m_FoldBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &MainWindow::foldChosen);
    // A value typed in is the user's own: the paper no longer decides it.
    connect(m_FoldInsetBox, qOverload<double>(&QDoubleSpinBox::valueChanged), this, [this] {
        // showLayoutState raises m_Updating while it mirrors the scene; a change made then is not
        // the user's and must not refold.
        if (m_Updating)
            return;
        {
            // Blocked so foldStockChosen does not run and replace the typed value with the paper's
            // suggestion.
            const QSignalBlocker blocker(m_FoldStockBox);
            m_FoldStockBox->setCurrentIndex(0);
        }
        m_FoldThicknessBox->setEnabled(false);
        // Refolds with the value just typed, since the stock is now Free entry.
        foldChosen();
    });
    connect(m_FoldStockBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &MainWindow::foldStockChosen);
    connect(m_FoldThicknessBox, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &MainWindow::foldStockChosen);
    // The inset offered was for the paper before: another paper (chosen, or read with a
    // document) keeps the document's inset, as typed in, until a paper weight is chosen again.
    connect(m_Scene, &BrochureScene::paperSelected, this, [this] {
        // Blocked so foldStockChosen does not run; the inset itself is left as the document has
        // it.
        const QSignalBlocker blocker(m_FoldStockBox);
        m_FoldStockBox->setCurrentIndex(0);
        m_FoldThicknessBox->setEnabled(false);
    });
    connect(m_OtherFaceBox, &QCheckBox::toggled, this, &MainWindow::setOtherFaceShown);
    connect(m_OtherFaceOpacityBox, qOverload<int>(&QSpinBox::valueChanged), this,
            &MainWindow::setOtherFaceOpacity);
    connect(m_SafeMarginBox, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            [this](double p_Units) {
                // Values set by showLayoutState under m_Updating are not sent back to the scene.
                if (!m_Updating)
                    m_Scene->setSafeMargin(p_Units);
            });
    // Ends the scene's gesture once editing of the margin is finished.
    connect(m_SafeMarginBox, &QDoubleSpinBox::editingFinished, m_Scene, &BrochureScene::endGesture);
    // The user's choice is kept for the next start; a unit only shown is not written.
    connect(m_UnitBox, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int p_Index) {
        // A key that matches no unit falls back to the unit already in use.
        const LengthUnit unit
            = LengthUnit::fromKey(m_UnitBox->itemData(p_Index).toString(), m_Unit);
        // Settings are written only here, on the user's choice; setLengthUnit writes nothing, so a
        // unit set at start-up is not stored.
        QSettings().setValue(s_UnitKey, unit.key());
        setLengthUnit(unit);
    });
    // All three signals mean the scene's folds or margin may have changed, and each refreshes the
    // controls from the scene.
    for (const auto signal : { &BrochureScene::sceneLoaded, &BrochureScene::documentRestored,
                               &BrochureScene::layoutAidsChanged })
        connect(m_Scene, signal, this, &MainWindow::showLayoutState);

    // The stored unit, or the system's default when none is stored or the key is unknown.
    setLengthUnit(
        LengthUnit::fromKey(QSettings().value(s_UnitKey).toString(), LengthUnit::systemDefault()));
    {
        const QSettings settings;
        // Blocked so restoring the two values does not call setOtherFaceOpacity and
        // setOtherFaceShown, which would write the same settings back and update the view twice;
        // the view is set once below.
        const QSignalBlocker opacity(m_OtherFaceOpacityBox);
        m_OtherFaceOpacityBox->setValue(settings.value(s_OtherFaceOpacityKey, 25).toInt());
        const QSignalBlocker shown(m_OtherFaceBox);
        m_OtherFaceBox->setChecked(settings.value(s_OtherFaceKey, false).toBool());
    }
    m_View->setOtherFace(m_OtherFaceBox->isChecked(), m_OtherFaceOpacityBox->value() / 100.0);
    // At start the stock is Free entry, so thickness has nothing to apply to.
    m_FoldThicknessBox->setEnabled(false);
    showLayoutState();
}

// Every length box whose display follows the unit; a length box left out of this list keeps
// showing the previous unit.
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
        // Blocked so the unit box's handler does not store the unit or call back into this method.
        m_UnitBox->setCurrentIndex(m_UnitBox->findData(p_Unit.key()));
    }
    // Showing a value in another unit changes no value: nothing reaches the document.
    for (LengthSpinBox *box : lengthBoxes()) {
        // Converting the display changes the box's value; the blocker keeps that from refolding or
        // moving items.
        const QSignalBlocker blocker(box);
        box->setUnit(p_Unit);
    }
    m_View->setUnit(p_Unit);
    for (CustomSizeDialog *dialog : findChildren<CustomSizeDialog *>())
        dialog->setUnit(p_Unit);
    // A current paper of -1 means none, and then nothing is selected again.
    if (m_Scene->currentPaper() >= 0)
        selectCurrentPaper(m_Scene->currentPaper());
}

void MainWindow::showLayoutState()
{
    // The rollback restores m_Updating on return, so a handler reached during the refresh sees it
    // set and does nothing.
    const QScopedValueRollback<bool> updating(m_Updating, true);
    const FoldGeometry &folds = m_Scene->foldGeometry();
    const bool inset = FoldGeometry::hasInset(folds.kind());
    {
        const QSignalBlocker blocker(m_FoldBox);
        m_FoldBox->setCurrentIndex(m_FoldBox->findData(int(folds.kind())));
    }
    {
        const QSignalBlocker blocker(m_FoldInsetBox);
        // A fold without an inset still shows a value, the default roll inset, but the box is
        // disabled.
        m_FoldInsetBox->setValue(inset ? folds.inset() : FoldGeometry::DefaultRollInset);
        m_FoldInsetBox->setEnabled(inset);
    }
    {
        // A document read or restored keeps the inset it has until a paper is chosen again.
        const QSignalBlocker blocker(m_FoldStockBox);
        // A paper weight stays chosen only while the document's inset equals what that weight
        // suggests; a document read or restored with another inset turns the stock back to Free
        // entry.
        if (m_FoldStockBox->currentIndex() > 0 && inset
            && folds.inset() != suggestedFoldInset(folds.kind()))
            m_FoldStockBox->setCurrentIndex(0);
        m_FoldStockBox->setEnabled(inset);
        // Thickness is editable only when the fold has an inset and the Thickness stock is chosen.
        m_FoldThicknessBox->setEnabled(inset
                                       && m_FoldStockBox->currentData() == FoldGeometry::Thickness);
    }
    const QSignalBlocker blocker(m_SafeMarginBox);
    m_SafeMarginBox->setValue(m_Scene->safeMargin());
}

// Every caller here asks only with a paper weight chosen (index above 0), so the -1 of Free entry
// is never cast to a stock; with no current paper the size is an empty QSizeF.
qreal MainWindow::suggestedFoldInset(FoldGeometry::Kind p_Kind) const
{
    const int paper = m_Scene->currentPaper();
    const QSizeF size = paper >= 0 ? m_Scene->getPaper(paper)->m_Size : QSizeF();
    const auto stock = static_cast<FoldGeometry::Stock>(m_FoldStockBox->currentData().toInt());
    return FoldGeometry::suggestedInset(p_Kind, size, stock, m_FoldThicknessBox->value());
}

void MainWindow::foldChosen()
{
    if (m_Updating)
        return;
    // Reads the fold from the combo box, not from the scene, which still holds the fold from
    // before.
    const auto kind = static_cast<FoldGeometry::Kind>(m_FoldBox->currentData().toInt());
    const bool inset = FoldGeometry::hasInset(kind);
    qreal value = m_FoldInsetBox->value();
    // When the fold stays the same, the inset in the box is used as it is, typed or not.
    if (inset && kind != m_Scene->foldGeometry().kind()) {
        // Another fold starts from the inset its paper asks for, or from its own default. Kept
        // exact: the box shows it rounded to its unit.
        const QSignalBlocker blocker(m_FoldInsetBox);
        if (m_FoldStockBox->currentIndex() > 0) {
            value = suggestedFoldInset(kind);
            // The suggestion is refolded exact while the box only shows it rounded to its unit.
            m_FoldInsetBox->setValue(value);
        } else {
            m_FoldInsetBox->setValue(FoldGeometry::defaultInset(kind));
            // The default is read back from the box, so the refold uses the value the box shows
            // and holds.
            value = m_FoldInsetBox->value();
        }
    }
    m_FoldInsetBox->setEnabled(inset);
    m_FoldStockBox->setEnabled(inset);
    m_FoldThicknessBox->setEnabled(inset
                                   && m_FoldStockBox->currentData() == FoldGeometry::Thickness);
    // Folds without an inset are refolded with an inset of 0.
    m_Scene->refold(FoldGeometry(kind, inset ? value : 0));
}

void MainWindow::foldStockChosen()
{
    if (m_Updating)
        return;
    // Going back to Free entry only disables thickness; the inset already in place is kept.
    const bool chosen = m_FoldStockBox->currentIndex() > 0;
    m_FoldThicknessBox->setEnabled(chosen
                                   && m_FoldStockBox->currentData() == FoldGeometry::Thickness);
    if (!chosen)
        return;
    const auto kind = static_cast<FoldGeometry::Kind>(m_FoldBox->currentData().toInt());
    if (!FoldGeometry::hasInset(kind))
        return;
    const qreal value = suggestedFoldInset(kind);
    {
        // Blocked so the inset box's handler does not take this as a typed value and reset the
        // stock to Free entry.
        const QSignalBlocker blocker(m_FoldInsetBox);
        m_FoldInsetBox->setValue(value);
    }
    m_Scene->refold(FoldGeometry(kind, value));
}

void MainWindow::setOtherFaceShown(bool p_Shown)
{
    // Each toggle is stored at once and shown with the opacity currently in its box.
    QSettings().setValue(s_OtherFaceKey, p_Shown);
    m_View->setOtherFace(p_Shown, m_OtherFaceOpacityBox->value() / 100.0);
}

void MainWindow::setOtherFaceOpacity(int p_Percent)
{
    // Stored as a percentage and passed to the view as a fraction, so 40 becomes 0.4.
    QSettings().setValue(s_OtherFaceOpacityKey, p_Percent);
    m_View->setOtherFace(m_OtherFaceBox->isChecked(), p_Percent / 100.0);
}

void MainWindow::showPointer(const QPointF &p_ScenePos)
{
    // Both coordinates are formatted in the unit in use, with two spaces between them.
    m_PointerLabel->setText(
        tr("X: %1  Y: %2").arg(m_Unit.format(p_ScenePos.x()), m_Unit.format(p_ScenePos.y())));
}
