/*
 * Collects a title, width and height for a new paper size, labels each control for tooltips and
 * screen readers, and shows sizes in the unit given to setUnit. accept() checks the input and
 * either warns through the stored Prompts, keeping the dialog open, or emits sizeAdd and closes.
 * The dialog deletes itself on close, and the destructor frees the generated form.
 */
#include "customsizedialog.h"

#include "ui_customsizedialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

CustomSizeDialog::CustomSizeDialog(QWidget *p_Parent)
    : QDialog(p_Parent)
    , ui(new Ui::CustomSizeDialog)
{
    ui->setupUi(this);
    // With this flag Qt deletes the dialog once it closes, so no one may keep a pointer to it past
    // that point.
    setAttribute(Qt::WA_DeleteOnClose, true);

    const QString title = tr("The name the paper box shows for the new size");
    const QString width = tr("Width of the new paper, upright, in the unit shown (or typed after "
                             "the number: mm, in, pt, px)");
    const QString height = tr("Height of the new paper, upright, in the unit shown (or typed "
                              "after the number: mm, in, pt, px)");
    const QString add = tr("Add the new paper size and make it the brochure's paper");
    const QString cancel = tr("Close this window without adding a paper size");
    const struct
    {
        QWidget *m_Widget;
        QString m_Name;
        QString m_ToolTip;
    } controls[] = {
        { ui->title_edit, tr("Title"), title },
        { ui->w_box, tr("Width"), width },
        { ui->h_box, tr("Height"), height },
        { ui->buttonBox->button(QDialogButtonBox::Ok), QString(), add },
        { ui->buttonBox->button(QDialogButtonBox::Cancel), QString(), cancel },
    };
    for (const auto &control : controls) {
        // QDialogButtonBox::button returns null for a standard button the box lacks; that entry is
        // skipped.
        if (!control.m_Widget)
            continue;
        // An empty name leaves the widget's existing accessible name unchanged, as for the two
        // buttons.
        if (!control.m_Name.isEmpty())
            control.m_Widget->setAccessibleName(control.m_Name);
        control.m_Widget->setToolTip(control.m_ToolTip);
        // The tooltip also serves as the accessible description.
        control.m_Widget->setAccessibleDescription(control.m_ToolTip);
    }
}

CustomSizeDialog::~CustomSizeDialog()
{
    delete ui;
}

void CustomSizeDialog::setPrompts(const Prompts &p_Prompts)
{
    m_Prompts = p_Prompts;
}

void CustomSizeDialog::setUnit(const LengthUnit &p_Unit)
{
    ui->w_box->setUnit(p_Unit);
    ui->h_box->setUnit(p_Unit);
    // A unit whose symbol is "mm" gives "Width (mm):".
    ui->label_2->setText(tr("Width (%1):").arg(p_Unit.symbol()));
    ui->label_3->setText(tr("Height (%1):").arg(p_Unit.symbol()));
}

void CustomSizeDialog::accept()
{
    // The title is taken as typed: a name of blanks is still a name.
    const QString title = ui->title_edit->text();
    const int width = ui->w_box->value();
    const int height = ui->h_box->value();
    // An empty title, or a side under 1 such as a width of 0, brings up the warning and leaves the
    // dialog open for correction.
    if (title.isEmpty() || width < 1 || height < 1) {
        m_Prompts.warning(this, tr("Attenetion"), tr("Some of parameters are incorrect!"));
        return;
    }
    emit sizeAdd(title, width, height);
    // The signal goes out before the dialog closes and deletes itself.
    done(QDialog::Accepted);
}
