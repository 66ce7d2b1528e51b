#include "customsizedialog.h"

#include "ui_customsizedialog.h"

#include <QLineEdit>
#include <QSpinBox>

CustomSizeDialog::CustomSizeDialog(QWidget *p_Parent)
    : QDialog(p_Parent)
    , ui(new Ui::CustomSizeDialog)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose, true);
}

CustomSizeDialog::~CustomSizeDialog()
{
    delete ui;
}

void CustomSizeDialog::setPrompts(const Prompts &p_Prompts)
{
    m_Prompts = p_Prompts;
}

void CustomSizeDialog::accept()
{
    // The title is taken as typed: a name of blanks is still a name.
    const QString title = ui->title_edit->text();
    const int width = ui->w_box->value();
    const int height = ui->h_box->value();
    if (title.isEmpty() || width < 1 || height < 1) {
        m_Prompts.warning(this, tr("Attenetion"), tr("Some of parameters are incorrect!"));
        return;
    }
    emit sizeAdd(title, width, height);
    done(QDialog::Accepted);
}
