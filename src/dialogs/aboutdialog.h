#pragma once
#include <QDialog>

namespace Ui {
class AboutDialog;
}

// Shows the application's icon, name, version and logo and the maker's notice with a link to its
// web site. It is modal and deletes itself when closed.
class AboutDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AboutDialog(QWidget *p_Parent = nullptr);
    ~AboutDialog() override;

private:
    Ui::AboutDialog *ui;
};
