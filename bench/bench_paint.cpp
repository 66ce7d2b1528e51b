// Painting the view of the opened reference brochure at zoom 0.25, as the window repaints it
// (the view's own paint event, with its render hints, into an image of the view's size), against
// painting the same sheet with its pictures hidden.
#include "referencebrochure.h"

#include "brochureitem.h"
#include "brochurescene.h"
#include "brochureview.h"
#include "pixmapitem.h"
#include "projectfile.h"

#include <QApplication>
#include <QImage>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The opened brochure, kept for the whole run: opening it takes seconds.
BrochureScene *reference(benchmark::State &p_State)
{
    static std::unique_ptr<BrochureScene> scene = [] {
        QString error;
        const QString path = referencebrochure::projectPath(&error);
        auto opened = std::make_unique<BrochureScene>();
        if (path.isEmpty() || !loadProject(*opened, path, &error))
            return std::unique_ptr<BrochureScene>();
        return opened;
    }();
    if (!scene)
        p_State.SkipWithError("the reference brochure cannot be opened");
    return scene.get();
}

void paint(benchmark::State &p_State, bool p_WithPictures)
{
    BrochureScene *scene = reference(p_State);
    if (!scene)
        return;
    for (PixmapItem *picture : scene->imageItems())
        picture->setVisible(p_WithPictures);
    BrochureView view;
    view.setScene(scene);
    view.resize(1200, 800);
    view.setTransform(QTransform::fromScale(0.25, 0.25));
    view.show();
    if (!QTest::qWaitForWindowExposed(&view)) {
        p_State.SkipWithError("the view is not shown");
        return;
    }
    view.centerOn(scene->sheet());
    QImage target(view.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : p_State) {
        view.viewport()->render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
    for (PixmapItem *picture : scene->imageItems())
        picture->setVisible(true);
}

void paint_plexafold(benchmark::State &p_State)
{
    paint(p_State, true);
}

void paint_withoutPictures(benchmark::State &p_State)
{
    paint(p_State, false);
}

BENCHMARK(paint_withoutPictures)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(paint_plexafold)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace
