// A handle drag on a picture with a 24-megapixel original: one resize step (the mouse move a drag
// delivers, through the view and the handle to the picture) against one full smooth rescale of the
// original to the same width, which is what every step cost when each rescaled the original. The
// same for a step of a crop drag, which must not rescale the original either.
#include "referencebrochure.h"

#include "brochurescene.h"
#include "brochureview.h"
#include "pixmapitem.h"
#include "sizeritem.h"

#include <QApplication>
#include <QImage>
#include <QImageReader>
#include <QMouseEvent>
#include <QPixmap>
#include <QRect>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int ShownWidth = 1009; // a picture across one panel of the reference brochure
constexpr qreal Zoom = 0.5; // so that the whole picture and its handles fit the view

// 6000 x 4000 pixels of a real photograph: the reference brochure's largest one (6028 x 3391),
// smoothly enlarged to 4000 pixels high and cut to 6000 wide around its centre.
const QPixmap &original()
{
    static const QPixmap picture = [] {
        const QString path = referencebrochure::photoPaths().first();
        QImage photo = QImageReader(path).read();
        if (photo.isNull())
            return QPixmap();
        photo = photo.scaledToHeight(4000, Qt::SmoothTransformation);
        return QPixmap::fromImage(photo.copy((photo.width() - 6000) / 2, 0, 6000, 4000));
    }();
    return picture;
}

// The picture shown across a panel, selected, in a view; its right handle is pressed. With
// p_Crop, the picture shows the middle of its original (a border of 1000 pixels cropped away) and
// is in crop mode, so the handle moves the crop's right edge.
struct Drag
{
    explicit Drag(benchmark::State &p_State, bool p_Crop = false)
    {
        if (original().isNull()) {
            const QString missing = referencebrochure::missingPhotos();
            p_State.SkipWithError(missing.isEmpty() ? "the photograph cannot be read"
                                                    : qPrintable(missing));
            return;
        }
        scene.addPaper(QStringLiteral("A4"), QSizeF(3508, 2480));
        scene.selectPaperSize(0);
        item = scene.addImage(original());
        if (p_Crop)
            item->setCrop(QRect(1000, 1000, 4000, 2000));
        item->scaleToWidth(ShownWidth);
        item->setSelected(true);
        if (p_Crop)
            item->startCropping();
        view.setScene(&scene);
        view.resize(1200, 800);
        view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view.setTransform(QTransform::fromScale(Zoom, Zoom));
        view.show();
        QApplication::setActiveWindow(&view);
        if (!QTest::qWaitForWindowExposed(&view))
            p_State.SkipWithError("the view is not shown");
        SizerItem *handle = item->sizer(PixmapItem::Right);
        from = handle->deviceTransform(view.viewportTransform())
                   .mapRect(handle->rect())
                   .center()
                   .toPoint();
        QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, from);
    }

    // One step of the drag: the mouse p_Pixels to the right of where the handle was pressed.
    void step(int p_Pixels)
    {
        const QPoint at = from + QPoint(p_Pixels, 0);
        QMouseEvent event(QEvent::MouseMove, at, view.viewport()->mapToGlobal(at), Qt::NoButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &event);
    }

    void release(int p_Pixels)
    {
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier,
                            from + QPoint(p_Pixels, 0));
    }

    BrochureScene scene;
    BrochureView view;
    PixmapItem *item = nullptr;
    QPoint from;
};

void drag_fullSmoothRescale(benchmark::State &p_State)
{
    if (original().isNull()) {
        p_State.SkipWithError("the photograph cannot be read");
        return;
    }
    int i = 0;
    for (auto _ : p_State) {
        // The widths a step to either side gives, as the editor's steps alternate below.
        const int width = ShownWidth + (i++ % 2 ? 4 : 12) - 1;
        const QPixmap shown = original().scaledToWidth(width, Qt::SmoothTransformation);
        benchmark::DoNotOptimize(shown.cacheKey());
    }
}

void drag_plexafoldStep(benchmark::State &p_State)
{
    Drag drag(p_State);
    if (!drag.item)
        return;
    drag.step(3); // the first step of a drag prepares what the following ones use
    int i = 0;
    for (auto _ : p_State) {
        // 2 and 6 pixels at half size: 4 and 12 units wider than the picture was pressed at.
        drag.step(i++ % 2 ? 2 : 6);
    }
    drag.step(2);
    drag.release(2);
    if (drag.item->pixmap().width() != ShownWidth + 4 - 1)
        p_State.SkipWithError("the drag did not resize the picture as expected");
}

// The same mouse moves in crop mode: each moves the crop's right edge, the picture keeping its
// scale.
void drag_plexafoldCropStep(benchmark::State &p_State)
{
    Drag drag(p_State, true);
    if (!drag.item)
        return;
    const int before = drag.item->cropRect().width();
    drag.step(3);
    int i = 0;
    for (auto _ : p_State)
        drag.step(i++ % 2 ? 2 : 6);
    drag.step(2);
    drag.release(2);
    // 4 units at a scale of about a quarter: some 16 pixels more of the original.
    const int gained = drag.item->cropRect().width() - before;
    if (gained < 12 || gained > 20 || drag.item->pixmap().width() != ShownWidth + 4 - 1)
        p_State.SkipWithError("the drag did not crop the picture as expected");
}

// The parts of a drag, to see where its time goes; not in the table.
void dragPart_pressAndFirstStep(benchmark::State &p_State)
{
    for (auto _ : p_State) {
        p_State.PauseTiming();
        auto drag = std::make_unique<Drag>(p_State);
        p_State.ResumeTiming();
        if (!drag->item)
            return;
        drag->step(3);
        p_State.PauseTiming();
        drag->release(3);
        drag.reset();
        p_State.ResumeTiming();
    }
}

void dragPart_release(benchmark::State &p_State)
{
    for (auto _ : p_State) {
        p_State.PauseTiming();
        auto drag = std::make_unique<Drag>(p_State);
        if (!drag->item)
            return;
        drag->step(3);
        p_State.ResumeTiming();
        drag->release(3);
        p_State.PauseTiming();
        drag.reset();
        p_State.ResumeTiming();
    }
}

BENCHMARK(dragPart_pressAndFirstStep)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(dragPart_release)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(drag_fullSmoothRescale)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(drag_plexafoldStep)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(drag_plexafoldCropStep)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace
