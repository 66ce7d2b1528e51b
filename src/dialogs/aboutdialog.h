#pragma once
#include <QDialog>

namespace Ui {
class AboutDialog;
}

// Shows the application's icon, name, version and logo and the maker's notice with a link to its
// web site, and below them, as a KDE About dialog does, the licence (the program's terms and the
// LGPL of the icons taken from Oxygen) and the libraries used with their licences. It is modal
// and deletes itself when closed.
class AboutDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AboutDialog(QWidget *p_Parent = nullptr);
    ~AboutDialog() override;

private:
    void addCredits();

    Ui::AboutDialog *ui;
};
