#include "aboutdialog.h"

#include "ui_aboutdialog.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QPushButton>

#ifndef PLEXAFOLD_WEB_ADDRESS
#error "PLEXAFOLD_WEB_ADDRESS, the maker's web address, is set by the build"
#endif

AboutDialog::AboutDialog(QWidget *p_Parent)
    : QDialog(p_Parent)
    , ui(new Ui::AboutDialog)
{
    ui->setupUi(this);
    // The main window opens the dialog with show(), yet the rest of the program must wait.
    setAttribute(Qt::WA_ShowModal, true);
    setAttribute(Qt::WA_DeleteOnClose, true);

    // The form's notice leaves the address open because it is a setting of the build.
    const QString address = QStringLiteral(PLEXAFOLD_WEB_ADDRESS).toHtmlEscaped();
    ui->label_2->setText(ui->label_2->text().arg(address));

    ui->name_label->setText(QStringLiteral("<span style=\" font-size:24pt;\">%1</span>")
                                .arg(QCoreApplication::applicationName()));
    ui->version_label->setText(QStringLiteral("<span style=\" font-size:18pt;\">%1</span>")
                                   .arg(QCoreApplication::applicationVersion()));
    ui->icon_label->setPixmap(QGuiApplication::windowIcon().pixmap(128, 128));

    ui->close_button->setToolTip(tr("Close this window"));
    ui->close_button->setAccessibleDescription(ui->close_button->toolTip());
    connect(ui->close_button, &QPushButton::clicked, this, &AboutDialog::close);

    adjustSize();
    setFixedSize(width(), height());
}

AboutDialog::~AboutDialog()
{
    delete ui;
}
