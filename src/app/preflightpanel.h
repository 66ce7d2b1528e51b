#pragma once
// The findings of the check before printing, one row each, warnings marked; clicking a row asks
// the window to show that finding's item.
#include <QDockWidget>
#include <QStringList>

class QListWidget;

class PreflightPanel : public QDockWidget
{
    Q_OBJECT
public:
    explicit PreflightPanel(QWidget *p_Parent = nullptr);

    // One row per message; p_Warnings tells which are warnings.
    void setFindings(const QStringList &p_Messages, const QList<bool> &p_Warnings);
    QListWidget *list() const { return m_List; }

signals:
    void findingClicked(int p_Index);

private:
    QListWidget *m_List;
};
