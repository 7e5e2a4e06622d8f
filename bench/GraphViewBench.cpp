/*
 * Times a graph's set-up and its paint together, drawing into an image in memory. The series, the
 * view and the image are made once, before the timed loop.
 */
#include "BenchApplication.h"
#include "ui/GraphView.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// A 50-year monthly history that rises and dips.
std::vector<int64_t> History() {
    std::vector<int64_t> values;
    // Each seven months fall by 7500 a month, then jump: month 6 gives 55000, month 7 gives
    // 110500.
    for (int month = 0; month < 600; ++month)
        values.push_back(100000 + month * 1500 - (month % 7) * 9000);
    return values;
}

void BM_GraphSetupAndPaint(benchmark::State& state) {
    EnsureBenchApplication<QApplication>();
    GraphView view;
    view.resize(800, 400);
    const std::vector<int64_t> series = History();
    QImage target(view.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        view.Setup(series, false, static_cast<int>(series.size()), 10, false);
        view.render(&target);
        benchmark::DoNotOptimize(target.bits());
    }
}
BENCHMARK(BM_GraphSetupAndPaint)->Unit(benchmark::kMicrosecond);

}  // namespace
