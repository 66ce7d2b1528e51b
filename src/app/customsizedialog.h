#pragma once

#include "lengthunit.h"
#include "prompts.h"

#include <QDialog>

namespace Ui {
class CustomSizeDialog;
}

// Asks for the name and size of a paper the catalogue lacks. It reports a valid size through
// sizeAdd and deletes itself when closed.
class CustomSizeDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CustomSizeDialog(QWidget *p_Parent = nullptr);
    ~CustomSizeDialog() override;

    // The warning about incorrect input goes through here, so tests can answer it.
    void setPrompts(const Prompts &p_Prompts);
    // The unit the sizes are shown and typed in; they are pixels at 300 dots per inch until set.
    void setUnit(const LengthUnit &p_Unit);

signals:
    void sizeAdd(QString p_Title, int p_Width, int p_Height);

public slots:
    void accept() override;

private:
    Ui::CustomSizeDialog *ui;
    Prompts m_Prompts;
};
