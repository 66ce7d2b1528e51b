/*
 * Lists the preflight findings in a dock, each with a warning or an information icon. A click
 * emits the row's index, which matches the message's position in the last setFindings call.
 */
#include "preflightpanel.h"

#include <QApplication>
#include <QListWidget>
#include <QStyle>

PreflightPanel::PreflightPanel(QWidget *p_Parent)
    : QDockWidget(tr("Check for print"), p_Parent)
    , m_List(new QListWidget(this))
{
    setObjectName(QStringLiteral("preflight_panel"));
    m_List->setObjectName(QStringLiteral("preflight_list"));
    m_List->setWordWrap(true);
    setWidget(m_List);
    connect(m_List, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *p_Item) { emit findingClicked(m_List->row(p_Item)); });
}

void PreflightPanel::setFindings(const QStringList &p_Messages, const QList<bool> &p_Warnings)
{
    m_List->clear();
    const QIcon warning = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    const QIcon information = style()->standardIcon(QStyle::SP_MessageBoxInformation);
    // QList::value gives false past the end of p_Warnings, so a message without a flag shows as
    // information.
    for (int i = 0; i < p_Messages.size(); ++i)
        new QListWidgetItem(p_Warnings.value(i) ? warning : information, p_Messages.at(i), m_List);
    if (p_Messages.isEmpty()) {
        auto *none = new QListWidgetItem(tr("Nothing to look at: the brochure is ready to print."),
                                         m_List);
        // With only the enabled flag set, the placeholder row cannot be selected.
        none->setFlags(Qt::ItemIsEnabled);
    }
}
