// The object list: one row per item of the document, and the commands that create items.
#include "mainwindow.h"

#include "brochurescene.h"
#include "brochuretextitem.h"
#include "colorlisteditor.h"
#include "decodedpicture.h"
#include "documentpictures.h"
#include "listitemwidget.h"
#include "pixmapitem.h"
#include "projectlimits.h"
#include "scenechange.h"
#include "shapeitem.h"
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
#include <QStringList>
#include <QVector>

void MainWindow::addRow(int p_Number, QGraphicsItem *p_Item, bool p_Inside, bool p_IsImage,
                        QListWidgetItem *p_ListItem)
{
    auto *row = new ListItemWidget(tr("Item %1").arg(p_Number), p_Item, p_Inside, ui->object_list);
    row->setIsImage(p_IsImage);
    if (auto *shape = dynamic_cast<ShapeItem *>(p_Item))
        row->setKindIcon(shapeIcon(shape->kind()));
    QListWidgetItem *listItem = p_ListItem ? p_ListItem : new QListWidgetItem(ui->object_list);
    connect(row, &ListItemWidget::moveItemToInside, m_Scene, &BrochureScene::moveItemToInside);
    connect(row, &ListItemWidget::moveItemToOutside, m_Scene, &BrochureScene::moveItemToOutside);
    connect(row, qOverload<QGraphicsItem *, bool>(&ListItemWidget::setItemVisible), m_Scene,
            &BrochureScene::setItemVisible);
    connect(row, &ListItemWidget::renameItem, this, &MainWindow::renameItem);
    m_ItemWidgets.append(row);
    listItem->setSizeHint(QSize(100, 33));
    ui->object_list->setItemWidget(listItem, row);
}

void MainWindow::selectRowsOf(QGraphicsItem *p_Item, bool p_Selected)
{
    for (ListItemWidget *row : qAsConst(m_ItemWidgets)) {
        if (row->item() == p_Item)
            ui->object_list->item(m_ItemWidgets.indexOf(row))->setSelected(p_Selected);
    }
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
    ui->object_list->clear();
    // A row may be the sender of the signal that led here, so it goes only when this is done.
    for (ListItemWidget *row : qAsConst(m_ItemWidgets))
        row->deleteLater();
    m_ItemWidgets.clear();

    // Items of the old document are gone; the panel must not keep naming one of them.
    if (m_SelectedItem && !m_Scene->m_InsideItems.contains(m_SelectedItem)
        && !m_Scene->m_OutsideItems.contains(m_SelectedItem))
        m_SelectedItem = nullptr;

    // All rows go into the list at once. A visible list lays itself out again and moves every
    // row widget after each row inserted on its own, which made a rebuild grow with the square of
    // the number of items; rows given their widgets after the insertion are laid out once.
    const int insideCount = m_Scene->m_InsideItems.size();
    const int count = insideCount + m_Scene->m_OutsideItems.size();
    ui->object_list->addItems(QStringList(QVector<QString>(count).toList()));
    for (int i = 0; i < count; ++i) {
        const bool inside = i < insideCount;
        QGraphicsItem *item
            = inside ? m_Scene->m_InsideItems.at(i) : m_Scene->m_OutsideItems.at(i - insideCount);
        addRow(i + 1, item, inside, !dynamic_cast<BrochureTextItem *>(item),
               ui->object_list->item(i));
    }
    showSheetColor();
}

void MainWindow::itemRemoved(QGraphicsItem *p_Item)
{
    const QList<ListItemWidget *> rows = m_ItemWidgets;
    for (ListItemWidget *row : rows) {
        if (row->item() != p_Item)
            continue;
        const int index = m_ItemWidgets.indexOf(row);
        m_ItemWidgets.removeAll(row);
        row->deleteLater();
        delete ui->object_list->takeItem(index);
    }
    // The item is deleted right after this signal.
    if (m_SelectedItem == p_Item)
        m_SelectedItem = nullptr;
}

void MainWindow::selectItemsOfSelectedRows()
{
    const QList<QListWidgetItem *> rows = ui->object_list->selectedItems();
    for (QListWidgetItem *row : rows) {
        QGraphicsItem *item = m_ItemWidgets.at(ui->object_list->row(row))->item();
        item->setSelected(!item->isSelected());
    }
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
    const QList<QListWidgetItem *> rows = ui->object_list->selectedItems();
    // An item of the other face is hidden; selecting it there would let a Delete remove what
    // nobody sees, so its face is shown first.
    if (rows.size() == 1)
        showFaceOf(m_ItemWidgets.at(ui->object_list->row(rows.first()))->item());
    selectItemsOfSelectedRows();
    if (rows.size() == 1)
        itemSeleced(m_ItemWidgets.at(ui->object_list->row(rows.first()))->item(), true);
    else if (rows.isEmpty())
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
