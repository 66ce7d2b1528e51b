// Picture cropping: the Crop and Remove crop buttons of the Image tab. Crop mode itself (the
// handles moving the crop's edges, a drag inside the frame moving the picture under it, Enter or
// Escape leaving it) is the picture's own; a double click on the picture starts it too.
#include "mainwindow.h"

#include "brochurescene.h"
#include "brochureview.h"
#include "pixmapitem.h"
#include "qribbontabs.h"
#include "ribbonsection.h"
#include "scenechange.h"

#include <QIcon>
#include <QRect>
#include <QToolButton>

namespace {

// The one picture selected, which the crop buttons work on.
PixmapItem *selectedPicture(BrochureScene *p_Scene)
{
    if (p_Scene->selectedCount() != 1)
        return nullptr;
    return dynamic_cast<PixmapItem *>(p_Scene->selectedItem());
}

} // namespace

void MainWindow::buildCropSection(QRibbonTabs *p_Ribbon)
{
    RibbonSection *section = p_Ribbon->addSection(m_ImageTab, tr("Crop"));
    m_CropButton = section->addButton(QIcon(QStringLiteral("://images/crop.ico")), false, QString(),
                                      QString());
    m_CropButton->setObjectName(QStringLiteral("crop_button"));
    m_CropButton->setCheckable(true);
    m_CropButton->setAccessibleName(tr("Crop"));
    m_CropButton->setToolTip(tr(
        "Crop the selected picture: drag its handles to move the edges, drag inside it to move "
        "the picture in its frame; Enter or Escape ends cropping (or double-click the picture)"));
    m_CropButton->setAccessibleDescription(m_CropButton->toolTip());
    m_RemoveCropButton = section->addButton(QIcon(QStringLiteral("://images/uncrop.ico")), false,
                                            QString(), QString());
    m_RemoveCropButton->setObjectName(QStringLiteral("remove_crop_button"));
    m_RemoveCropButton->setAccessibleName(tr("Remove crop"));
    m_RemoveCropButton->setToolTip(
        tr("Show the whole selected picture again, at its scale and where it lies"));
    m_RemoveCropButton->setAccessibleDescription(m_RemoveCropButton->toolTip());
    connect(m_CropButton, &QToolButton::clicked, this, &MainWindow::cropPicture);
    connect(m_RemoveCropButton, &QToolButton::clicked, this, &MainWindow::removeCrop);

    // A picture selected reports its crop mode and its crop changes to the buttons.
    connect(m_Scene, &BrochureScene::itemSeleced, this, [this](QGraphicsItem *p_Item) {
        if (auto *image = dynamic_cast<PixmapItem *>(p_Item)) {
            connect(image, &PixmapItem::croppingChanged, this, &MainWindow::updateCropButtons,
                    Qt::UniqueConnection);
            connect(image, &PixmapItem::itemModified, this, &MainWindow::updateCropButtons,
                    Qt::UniqueConnection);
        }
        updateCropButtons();
    });
    for (const auto signal : { &BrochureScene::itemDeseleced, &BrochureScene::itemRemoved })
        connect(m_Scene, signal, this, &MainWindow::updateCropButtons);
    connect(m_Scene, &BrochureScene::documentRestored, this, &MainWindow::updateCropButtons);
    connect(m_Scene, &BrochureScene::sceneLoaded, this, &MainWindow::updateCropButtons);
}

void MainWindow::updateCropButtons()
{
    PixmapItem *image = selectedPicture(m_Scene);
    m_CropButton->setEnabled(image && !image->pixmap().isNull());
    m_CropButton->setChecked(image && image->isCropping());
    m_RemoveCropButton->setEnabled(image && image->isCropped());
}

void MainWindow::cropPicture(bool p_On)
{
    PixmapItem *image = selectedPicture(m_Scene);
    if (image && p_On) {
        image->startCropping();
        // Enter and Escape end cropping from the sheet, where the picture takes the keys.
        m_View->setFocus(Qt::OtherFocusReason);
    } else if (image) {
        image->finishCropping();
    }
    updateCropButtons();
}

void MainWindow::removeCrop()
{
    PixmapItem *image = selectedPicture(m_Scene);
    if (!image || !image->isCropped())
        return;
    {
        const SceneChange change(m_Scene, tr("Remove crop"));
        image->cropInPlace(QRect());
    }
    updateCropButtons();
}
