// The object list: one row per item of the document, and the commands that create items.
#include "mainwindow.h"

#include "brochurescene.h"
#include "brochuretextitem.h"
#include "colorlisteditor.h"
#include "decodedpicture.h"
#include "documentpictures.h"
#include "listitemwidget.h"
#include "objectlist.h"
#include "pixmapitem.h"
#include "projectlimits.h"
#include "scenechange.h"
#include "sidetype.h"
#include "ui_mainwindow.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsItem>
#include <QImageReader>
#include <QListWidget>
#include <QListWidgetItem>
#include <QPixmap>
#include <QScopedValueRollback>

void MainWindow::selectRowsOf(QGraphicsItem *p_Item, bool p_Selected)
{
    m_ObjectList->setMarked(p_Item, p_Selected);
}

void MainWindow::addTextClicked()
{
    // Added, placed and selected: one step.
    const SceneChange change(m_Scene, tr("Add text"));
    BrochureTextItem *text = m_Scene->addText(QString());
    placeInPanel(text);
    showAddedItems({ text });
}

void MainWindow::browseForImage()
{
    const QString fileName = m_Prompts.openFileName(
        this, tr("Open image"), QString(),
        tr("Images (*.png *.jpg *.jpeg *.gif *.tif *.tiff *.mng);;All files (*.*)"));
    if (fileName.isEmpty())
        return;
    // A file that holds no picture would become an invisible, empty item that still counts as an
    // edit; the user hears why nothing was added instead.
    QByteArray png;
    QPixmap picture = PixmapItem::readPicture(fileName, &png);
    if (picture.isNull() && !readTooLargePicture(fileName, &picture))
        return;
    if (picture.isNull()) {
        m_Prompts.warning(this, tr("Open image"),
                          tr("\"%1\" is not a picture that can be read.\r\nNothing was added.")
                              .arg(QDir::toNativeSeparators(fileName)));
        return;
    }
    if (!fitsDocumentPictures(*m_Scene, picture.size())) {
        m_Prompts.warning(this, tr("Open image"),
                          tr("\"%1\" does not fit in this brochure: its pictures together may "
                             "hold up to %2 megapixels.\r\nNothing was added.")
                              .arg(QDir::toNativeSeparators(fileName))
                              .arg(MaxDocumentPicturePixels / 1000000));
        return;
    }
    const SceneChange change(m_Scene, tr("Add picture"));
    PixmapItem *image = m_Scene->addImage(picture);
    image->prepareSourcePng(png);
    placeInPanel(image);
    showAddedItems({ image });
}

bool MainWindow::readTooLargePicture(const QString &p_FileName, QPixmap *p_Picture)
{
    if (!QFileInfo(p_FileName).isFile())
        return true;
    QImageReader reader(p_FileName);
    const QSize declared = declaredImageSize(reader);
    if (declared.isEmpty() || withinPictureBound(declared.width(), declared.height()))
        return true; // not a question of size
    // A project holds no larger picture: one added as it is would be gone when the brochure is
    // opened again.
    const QString shown = QDir::toNativeSeparators(p_FileName);
    const QString size = tr("%1 x %2 pixels").arg(declared.width()).arg(declared.height());
    const QString bound
        = tr("A brochure holds pictures of up to %1 megapixels.").arg(MaxPicturePixels / 1000000);
    if (!canReadReduced(reader)) {
        m_Prompts.warning(this, tr("Open image"),
                          tr("\"%1\" is %2, too large to be added.\r\n%3\r\nNothing was added.")
                              .arg(shown, size, bound));
        return false;
    }
    const QSize reduced = reducedPictureSize(declared);
    if (m_Prompts.question(
            this, tr("Open image"),
            tr("\"%1\" is %2, too large to be added as it is.\r\n%3\r\nDo you "
               "want to add it reduced to %4?")
                .arg(shown, size, bound,
                     tr("%1 x %2 pixels").arg(reduced.width()).arg(reduced.height())),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
        != QMessageBox::Yes)
        return false;
    *p_Picture = QPixmap::fromImage(readReducedImage(reader));
    return true;
}

void MainWindow::fillItemList()
{
    fillRows(true);
}

void MainWindow::fillRows(bool p_Renumber)
{
    m_ObjectList->rebuild(p_Renumber);
    // Items of the old document are gone; the panel must not keep naming one of them.
    if (m_SelectedItem && !m_Scene->m_InsideItems.contains(m_SelectedItem)
        && !m_Scene->m_OutsideItems.contains(m_SelectedItem))
        m_SelectedItem = nullptr;
    showSheetColor();
}

void MainWindow::itemRemoved(QGraphicsItem *p_Item)
{
    m_ObjectList->removeRow(p_Item);
    // The item is deleted right after this signal.
    if (m_SelectedItem == p_Item)
        m_SelectedItem = nullptr;
}

void MainWindow::selectItemsOfSelectedRows()
{
    const QList<QGraphicsItem *> items = m_ObjectList->selectedItems();
    for (QGraphicsItem *item : items)
        item->setSelected(!item->isSelected());
}

QGraphicsItem *MainWindow::itemAfterDelete() const
{
    const QList<QGraphicsItem *> selected = m_Scene->selectedInOrder();
    if (selected.isEmpty())
        return nullptr;
    const QList<QGraphicsItem *> &face = m_Scene->m_OutsideItems.contains(selected.last())
        ? m_Scene->m_OutsideItems
        : m_Scene->m_InsideItems;
    const QList<QGraphicsItem *> rows = m_ObjectList->items();
    const int from = rows.indexOf(selected.last());
    // A hidden item is passed over: a second Delete must not remove what the sheet does not show.
    const auto kept = [&](QGraphicsItem *p_Item) {
        return p_Item->isVisible() && face.contains(p_Item) && !selected.contains(p_Item);
    };
    for (int i = from + 1; i < rows.size(); ++i) {
        if (kept(rows.at(i)))
            return rows.at(i);
    }
    for (int i = from - 1; i >= 0; --i) {
        if (kept(rows.at(i)))
            return rows.at(i);
    }
    return nullptr;
}

void MainWindow::showFaceOf(QGraphicsItem *p_Item)
{
    const bool inside = m_Scene->m_InsideItems.contains(p_Item);
    if (!inside && !m_Scene->m_OutsideItems.contains(p_Item))
        return;
    if (inside == m_Scene->isInside())
        return;
    m_Scene->switchSide(inside ? Inside : Outside);
    showDocumentState();
}

void MainWindow::itemSelectionChanged()
{
    if (m_Updating)
        return;
    const QScopedValueRollback<bool> updating(m_Updating, true);
    // The scene's deselections and the selection below reach the panel while the guard is held,
    // so they change nothing there; the panel is filled or cleared once, below.
    m_Scene->deselectAll();
    const QList<QGraphicsItem *> items = m_ObjectList->selectedItems();
    // An item of the other face is hidden; selecting it there would let a Delete remove what
    // nobody sees, so its face is shown first.
    if (items.size() == 1)
        showFaceOf(items.first());
    selectItemsOfSelectedRows();
    m_ObjectList->setLeads(!items.isEmpty());
    if (items.size() == 1)
        itemSeleced(items.first(), true);
    else if (items.isEmpty())
        clearPanel();
}

void MainWindow::itemObjectClicked(int p_Id)
{
    Q_UNUSED(p_Id)
    m_Scene->deselectAll();
    selectItemsOfSelectedRows();
}

void MainWindow::itemObjectClicked(QListWidgetItem *p_Item)
{
    Q_UNUSED(p_Item)
    m_Scene->deselectAll();
    selectItemsOfSelectedRows();
}
