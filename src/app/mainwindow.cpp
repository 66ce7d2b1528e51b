#include "mainwindow.h"

#include "brochurescene.h"
#include "brochureview.h"

#include <QSizeF>

MainWindow::MainWindow(QWidget *p_Parent)
    : QMainWindow(p_Parent)
{
    m_View = new BrochureView(this);
    setCentralWidget(m_View);
    m_Scene = new BrochureScene(m_View);
    m_View->setScene(m_Scene);

    // Until the paper catalogue is read at start-up, the window offers A4 so a sheet shows.
    m_Scene->addPaper(QStringLiteral("A4"), QSizeF(2480, 3508));
    m_Scene->selectPaperSize(0);
}
