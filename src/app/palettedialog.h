#pragma once
#include "cmykswatch.h"

#include <QDialog>
#include <QVector>

class QTableWidget;

// The document's palette as a table the user edits: one row a swatch, its name and its inks in
// per cent, with rows to add and remove. The screen colour of a swatch whose inks changed is
// derived from them; that of one left alone stays as it was.
class PaletteDialog : public QDialog
{
    Q_OBJECT
public:
    explicit PaletteDialog(const QVector<CmykSwatch> &p_Palette, QWidget *p_Parent = nullptr);

    // The palette as the table has it: rows without a name are left out.
    QVector<CmykSwatch> palette() const;
    // The screen colour of inks in per cent, for a swatch that has no other.
    static QColor screenColor(const std::array<double, 4> &p_Cmyk);

private:
    void addRow(const CmykSwatch &p_Swatch);

    QVector<CmykSwatch> m_Given;
    QTableWidget *m_Table;
};
