/*
 * Builds the palette table, with one row per swatch: a name editor and four ink spin boxes. Rows
 * are added up to the scene's swatch limit and removed by selection. palette() reads the rows back
 * and skips any row without a name. Each row records the given swatch it started from. A swatch
 * whose inks still match that swatch keeps its given screen colour, and any other swatch gets
 * screenColor's conversion.
 */
#include "palettedialog.h"

#include "brochurescene.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

// The table starts with no rows and five columns: the name, then cyan, magenta, yellow and black
// in that order. palette() and addRow rely on that column order.
PaletteDialog::PaletteDialog(const QVector<CmykSwatch> &p_Palette, QWidget *p_Parent)
    : QDialog(p_Parent)
    , m_Given(p_Palette)
    , m_Table(new QTableWidget(0, 5, this))
{
    setWindowTitle(tr("Palette"));
    m_Table->setObjectName(QStringLiteral("palette_table"));
    m_Table->setHorizontalHeaderLabels(
        { tr("Name"), tr("Cyan %"), tr("Magenta %"), tr("Yellow %"), tr("Black %") });
    m_Table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The name column takes the spare width, and the ink columns only as much as their boxes need.
    m_Table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_Table->verticalHeader()->hide();
    // Whole-row selection makes the current row the one that Remove deletes.
    m_Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (const CmykSwatch &swatch : p_Palette)
        addRow(swatch);
    auto *add = new QPushButton(tr("Add swatch"), this);
    add->setObjectName(QStringLiteral("palette_add_button"));
    auto *remove = new QPushButton(tr("Remove swatch"), this);
    remove->setObjectName(QStringLiteral("palette_remove_button"));
    connect(add, &QPushButton::clicked, this, [this] {
        // At the scene's swatch limit, Add does nothing.
        if (m_Table->rowCount() >= BrochureScene::MaxSwatches)
            return;
        CmykSwatch swatch;
        // The default name counts the new row: with three rows in the table, the new one is
        // "Swatch 4".
        swatch.m_Name = tr("Swatch %1").arg(m_Table->rowCount() + 1);
        addRow(swatch);
        m_Table->setCurrentCell(m_Table->rowCount() - 1, 0);
        // Column 0 always holds the QLineEdit that addRow put there, which makes this cast hold.
        // Focusing and selecting the name lets the user type over it at once.
        auto *name = static_cast<QLineEdit *>(m_Table->cellWidget(m_Table->rowCount() - 1, 0));
        name->setFocus();
        name->selectAll();
    });
    connect(remove, &QPushButton::clicked, this, [this] {
        // currentRow() is -1 when no row is current, and then nothing is removed.
        if (m_Table->currentRow() >= 0)
            m_Table->removeRow(m_Table->currentRow());
    });
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *rows = new QHBoxLayout;
    rows->addWidget(add);
    rows->addWidget(remove);
    rows->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_Table);
    layout->addLayout(rows);
    layout->addWidget(buttons);
    resize(680, 320);
}

void PaletteDialog::addRow(const CmykSwatch &p_Swatch)
{
    const int row = m_Table->rowCount();
    m_Table->insertRow(row);
    auto *name = new QLineEdit(p_Swatch.m_Name, m_Table);
    // Names longer than 200 characters cannot be typed.
    name->setMaxLength(200);
    // Which given swatch the row began as, so that its screen colour survives a rename.
    name->setProperty("given", row < m_Given.size() ? row : -1);
    m_Table->setCellWidget(row, 0, name);
    for (int ink = 0; ink < 4; ++ink) {
        auto *box = new QDoubleSpinBox(m_Table);
        // Ink values outside 0 to 100 are clamped by the spin box and shown to one decimal. A
        // given ink with more decimals therefore reads back rounded, and its swatch then counts as
        // changed.
        box->setRange(0, 100);
        box->setDecimals(1);
        box->setValue(p_Swatch.m_Cmyk[ink]);
        m_Table->setCellWidget(row, ink + 1, box);
    }
}

QVector<CmykSwatch> PaletteDialog::palette() const
{
    QVector<CmykSwatch> palette;
    for (int row = 0; row < m_Table->rowCount(); ++row) {
        CmykSwatch swatch;
        const auto *name = static_cast<const QLineEdit *>(m_Table->cellWidget(row, 0));
        // A name of only spaces trims to empty, so that row is left out of the palette.
        swatch.m_Name = name->text().trimmed();
        if (swatch.m_Name.isEmpty())
            continue;
        for (int ink = 0; ink < 4; ++ink)
            swatch.m_Cmyk[ink]
                = static_cast<QDoubleSpinBox *>(m_Table->cellWidget(row, ink + 1))->value();
        const int given = name->property("given").toInt();
        // The four inks are compared as a whole array; any one that differs makes the screen
        // colour be derived anew.
        swatch.m_Color = given >= 0 && m_Given.at(given).m_Cmyk == swatch.m_Cmyk
            ? m_Given.at(given).m_Color
            : screenColor(swatch.m_Cmyk);
        palette.append(swatch);
    }
    return palette;
}

QColor PaletteDialog::screenColor(const std::array<double, 4> &p_Cmyk)
{
    // The naive conversion: no press profile at hand here, and the screen colour only stands for
    // the inks, which print as they are.
    const auto channel = [&p_Cmyk](int p_Ink) {
        // Each of red, green and blue is darkened by its own ink and by black. For example,
        // magenta 20 with black 50 gives green 255 × 0.8 × 0.5 = 102, and pure cyan 100 gives (0,
        // 255, 255).
        return qRound(255 * (1 - p_Cmyk[p_Ink] / 100) * (1 - p_Cmyk[3] / 100));
    };
    return QColor(channel(0), channel(1), channel(2));
}
