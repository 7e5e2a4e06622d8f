#include "ui/GraphView.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// The widgets need an application; the benchmark main does not make one.
QApplication& App() {
    static int argc = 1;
    static char name[] = "bench_GraphViewBench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

// A 50-year monthly history that rises and dips.
std::vector<int64_t> History() {
    std::vector<int64_t> values;
    for (int month = 0; month < 600; ++month)
        values.push_back(100000 + month * 1500 - (month % 7) * 9000);
    return values;
}

void BM_GraphSetupAndPaint(benchmark::State& state) {
    App();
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
