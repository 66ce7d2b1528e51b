// Drops from other programs: pictures (files, addresses of files, picture data) dropped on the
// sheet become pictures where they fall; a brochure dropped anywhere on the window is opened as
// Open opens it; anything else is refused with the reason in the status bar. The view's event
// filter also notes its first paint, after which the desktop's icons are looked up.
#include "mainwindow.h"

#include "brochurescene.h"
#include "brochureview.h"
#include "itemclipboard.h"
#include "scenechange.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGraphicsItem>
#include <QMimeData>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace {

const int s_DropMessageTime = 8000;
// Successive pictures of one drop are laid over each other this far apart, in scene units.
const double s_DropStep = 40;

// The one brochure named by a drop, or nothing.
QString droppedProject(const QMimeData &p_Data)
{
    const QList<QUrl> urls = p_Data.urls();
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return QString();
    const QString path = urls.first().toLocalFile();
    return QFileInfo(path).suffix().compare(QLatin1String("brc"), Qt::CaseInsensitive) == 0
        ? path
        : QString();
}

bool mayHoldPictures(const QMimeData &p_Data)
{
    return p_Data.hasUrls() || p_Data.hasImage() || p_Data.hasFormat(QStringLiteral("image/png"))
        || p_Data.hasFormat(QStringLiteral("image/jpeg"));
}

}

void MainWindow::setUpDrops()
{
    setAcceptDrops(true);
    m_View->setAcceptDrops(true);
    m_View->viewport()->setAcceptDrops(true);
    m_View->viewport()->installEventFilter(this);
}

bool MainWindow::eventFilter(QObject *p_Watched, QEvent *p_Event)
{
    if (p_Watched != m_View->viewport())
        return QMainWindow::eventFilter(p_Watched, p_Event);
    switch (p_Event->type()) {
    case QEvent::Paint:
        // The first paint follows the window's mapping on the screen: only then is the desktop's
        // icon theme looked up (bench_startup).
        if (!m_DesktopIconsAsked) {
            m_DesktopIconsAsked = true;
            QTimer::singleShot(0, this, &MainWindow::useDesktopIcons);
        }
        return false;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDragMoveEvent *>(p_Event);
        // Taken, so that a refused drop reaches dropped() and is told why.
        drag->setDropAction(Qt::CopyAction);
        drag->accept();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(p_Event);
        const QPointF scenePos = m_View->mapToScene(drop->pos());
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        dropped(*drop->mimeData(), &scenePos);
        return true;
    }
    default:
        return QMainWindow::eventFilter(p_Watched, p_Event);
    }
}

void MainWindow::dragEnterEvent(QDragEnterEvent *p_Event)
{
    p_Event->setDropAction(Qt::CopyAction);
    p_Event->accept();
}

void MainWindow::dragMoveEvent(QDragMoveEvent *p_Event)
{
    p_Event->setDropAction(Qt::CopyAction);
    p_Event->accept();
}

void MainWindow::dropEvent(QDropEvent *p_Event)
{
    p_Event->setDropAction(Qt::CopyAction);
    p_Event->accept();
    dropped(*p_Event->mimeData(), nullptr);
}

void MainWindow::dropped(const QMimeData &p_Data, const QPointF *p_ScenePos)
{
    const QString project = droppedProject(p_Data);
    if (!project.isEmpty()) {
        openFile(project);
        return;
    }
    const QRectF sheet = m_Scene->sceneRect();
    if (!p_ScenePos || sheet.isEmpty() || !sheet.contains(*p_ScenePos)) {
        statusBar()->showMessage(mayHoldPictures(p_Data)
                                     ? tr("Nothing was dropped: pictures go on the sheet, and "
                                          "only a brochure (.brc) opens from anywhere else.")
                                     : tr("Nothing was dropped: only pictures and brochures "
                                          "(.brc) can be dropped on the window."),
                                 s_DropMessageTime);
        return;
    }
    if (!mayHoldPictures(p_Data)) {
        statusBar()->showMessage(tr("Nothing was dropped: only pictures and brochures (.brc) "
                                    "can be dropped on the window."),
                                 s_DropMessageTime);
        return;
    }
    const QList<QUrl> urls = p_Data.urls();
    const bool anyLocal = std::any_of(urls.cbegin(), urls.cend(),
                                      [](const QUrl &p_Url) { return p_Url.isLocalFile(); });
    if (!urls.isEmpty() && !anyLocal && !p_Data.hasImage()
        && !p_Data.hasFormat(QStringLiteral("image/png"))
        && !p_Data.hasFormat(QStringLiteral("image/jpeg"))) {
        statusBar()->showMessage(tr("Nothing was dropped: %1 is not on this computer; save the "
                                    "picture and drop its file.")
                                     .arg(urls.first().toDisplayString()),
                                 s_DropMessageTime);
        return;
    }
    // Only pictures: a dropped text is not made a text block, nor files their names.
    QMimeData pictures;
    for (const QString &format : p_Data.formats())
        if (format.startsWith(QLatin1String("image/")) || format == QLatin1String("text/uri-list")
            || format == QLatin1String("application/x-qt-image"))
            pictures.setData(format, p_Data.data(format));
    if (p_Data.hasImage())
        pictures.setImageData(p_Data.imageData());
    const SceneChange change(m_Scene, tr("Drop"));
    QList<QGraphicsItem *> added;
    QString error;
    if (!pasteMimeData(*m_Scene, pictures, &added, &error) || added.isEmpty()) {
        statusBar()->showMessage(
            tr("Nothing was dropped: %1.")
                .arg(error.isEmpty() ? tr("the picture cannot be read") : error),
            s_DropMessageTime);
        return;
    }
    // Centred where the pointer let go; further pictures of the same drop a step apart.
    for (int i = 0; i < added.size(); ++i) {
        QGraphicsItem *item = added.at(i);
        const QPointF centre = item->sceneBoundingRect().center() - item->pos();
        item->setPos(*p_ScenePos - centre + QPointF(s_DropStep * i, s_DropStep * i));
    }
    showAddedItems(added);
}
