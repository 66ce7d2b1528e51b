// The view and what the window says about the document: zoom commands, the title and the names
// proposed for exports.
#include "mainwindow.h"

#include "brochurescene.h"
#include "brochureview.h"
#include "graphics_view_zoom.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>

namespace {
// The angle of one ordinary wheel notch: the zoom keys step as the wheel does.
const int s_WheelNotch = 120;
}

void MainWindow::buildViewActions()
{
    m_ZoomInAction = makeAction(
        "zoom_in_action", tr("Zoom in"), QStringLiteral("Actions-zoom-in.ico"),
        { QKeySequence(Qt::CTRL + Qt::Key_Equal), QKeySequence(Qt::CTRL + Qt::Key_Plus) });
    m_ZoomOutAction
        = makeAction("zoom_out_action", tr("Zoom out"), QStringLiteral("Actions-zoom-out.ico"),
                     { QKeySequence(Qt::CTRL + Qt::Key_Minus) });
    m_FitAction = makeAction("fit_sheet_action", tr("Fit the sheet in the window"),
                             QStringLiteral("Actions-zoom-fit-best.ico"),
                             { QKeySequence(Qt::CTRL + Qt::Key_0) });
    m_ActualSizeAction = makeAction("actual_size_action", tr("Actual size"),
                                    QStringLiteral("Actions-zoom-original.ico"),
                                    { QKeySequence(Qt::CTRL + Qt::Key_1) });
    connect(m_ZoomInAction, &QAction::triggered, this, &MainWindow::zoomIn);
    connect(m_ZoomOutAction, &QAction::triggered, this, &MainWindow::zoomOut);
    connect(m_FitAction, &QAction::triggered, this, &MainWindow::fitSheet);
    connect(m_ActualSizeAction, &QAction::triggered, this, &MainWindow::actualSize);
}

void MainWindow::zoomIn()
{
    m_Zoom->zoomAroundCentre(s_WheelNotch);
}

void MainWindow::zoomOut()
{
    m_Zoom->zoomAroundCentre(-s_WheelNotch);
}

void MainWindow::fitSheet()
{
    m_Zoom->fitScene();
}

void MainWindow::actualSize()
{
    m_Zoom->showActualSize();
}

QString MainWindow::documentName() const
{
    return m_Scene->m_FileName.isEmpty() ? tr("Untitled")
                                         : QFileInfo(m_Scene->m_FileName).fileName();
}

void MainWindow::updateWindowTitle()
{
    setWindowTitle(tr("%1[*] - %2").arg(documentName(), QCoreApplication::applicationName()));
    setWindowModified(m_Scene->m_Modified);
}

QString MainWindow::exportName(const QString &p_Suffix) const
{
    // A document never saved has no name of its own yet; its exports keep the old default.
    if (m_Scene->m_FileName.isEmpty())
        return QStringLiteral("brochure.") + p_Suffix;
    const QFileInfo project(m_Scene->m_FileName);
    return QDir(project.absolutePath())
        .filePath(project.completeBaseName() + QLatin1Char('.') + p_Suffix);
}
