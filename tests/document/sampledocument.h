#pragma once
// The small document the table-driven document tests start from: a catalogue of papers with paper
// 4 chosen, as the window does at start-up, a text and a picture on the inside and a text on the
// outside, shown in a real view so that rows can drag and click; unmodified, with no history.
#include "brochurescene.h"
#include "brochuretextitem.h"
#include "pixmapitem.h"
#include "sizeritem.h"

#include <QGraphicsView>
#include <QPixmap>
#include <QPoint>
#include <QSizeF>

struct SampleDocument
{
    SampleDocument()
    {
        const QSizeF sizes[]
            = { { 600, 800 }, { 500, 700 }, { 550, 750 }, { 400, 600 }, { 620, 820 } };
        for (const QSizeF &size : sizes)
            scene.addPaper(QStringLiteral("Paper %1").arg(scene.getPaperCount()), size);
        scene.selectPaperSize(4);
        text = scene.addText(QStringLiteral("Text"));
        text->setPos(100, 100);
        QPixmap pixmap(200, 150);
        pixmap.fill(Qt::darkCyan);
        picture = scene.addImage(pixmap);
        picture->setPos(400, 300);
        scene.switchSide(Outside);
        outside = scene.addText(QStringLiteral("Back"));
        scene.switchSide(Inside);
        scene.resetHistory();
        scene.setModyfied(false);
    }
    QPoint handle(int p_Id)
    {
        SizerItem *sizer = picture->sizer(p_Id);
        return sizer->deviceTransform(view.viewportTransform())
            .mapRect(sizer->rect())
            .center()
            .toPoint();
    }
    QPoint emptySheet() { return view.mapFromScene(QPointF(750, 50)); }

    BrochureScene scene;
    QGraphicsView view { &scene };
    BrochureTextItem *text = nullptr;
    PixmapItem *picture = nullptr;
    BrochureTextItem *outside = nullptr;
};
