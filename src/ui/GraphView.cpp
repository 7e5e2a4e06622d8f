#include "ui/GraphView.h"

#include "config/AmountText.h"
#include "config/SettingsManager.h"
#include "engine/Debug.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// What a label shows of a value: in percent of the base value, in hours as they are, or in money
// of the display currency.
double Shown(double value, bool percents, int64_t baseValue, bool stepAddition) {
    if (percents)
        return baseValue == 0 ? 0 : value / static_cast<double>(baseValue) * 100;
    if (stepAddition)
        return value;
    const SettingsManager* settings = SettingsManager::instance();
    return value * (settings ? settings->currentCurrencyMod : 1.0f);
}

// The fewest decimals that keep labels a step apart distinct: none for a step of 1 or more.
int DecimalsFor(double shownStep) {
    constexpr int kMostDecimals = 6;
    int decimals = 0;
    while (shownStep > 0 && shownStep * std::pow(10.0, decimals) < 1 - 1e-9 && decimals < kMostDecimals)
        ++decimals;
    return decimals;
}

QString LabelText(double shown, int decimals) {
    return QString::fromStdString(Helpers::GroupedNumber(std::llround(shown * std::pow(10.0, decimals)), decimals));
}

}  // namespace

GraphView::GraphView(QWidget* parent) : QWidget(parent) {
    setMinimumSize(kLabelColumnWidth + 120, 120);
}

QSizeF GraphView::plotSize() const {
    return QSizeF(std::max(1, width() - kLabelColumnWidth - 10), std::max(1, height() - 20));
}

GraphChart GraphView::Compute(const std::vector<int64_t>& series, bool percents, int stepXCount, int stepYCount,
                              bool stepAddition, QSizeF plot) {
    GraphChart chart;
    if (series.size() < 2) {
        Debug::Log("intData == null || intData.Count < 2");
        return chart;
    }
    chart.stepXCount = stepXCount > 0 ? stepXCount : SettingsManager::graphStepsX;
    chart.stepYCount = std::max(1, stepYCount > 0 ? stepYCount : SettingsManager::graphStepsY);
    chart.baseValue = series[1];
    if (percents && chart.baseValue == 0)
        Debug::LogWarning("GraphView: the percent base is 0; the labels read 0");

    // A series shorter than the step count is drawn whole across the width.
    const std::size_t drawnCount =
        std::min<std::size_t>(series.size(), static_cast<std::size_t>(std::max(2, chart.stepXCount)));
    const std::vector<int64_t> drawn(series.end() - static_cast<std::ptrdiff_t>(drawnCount), series.end());
    const double H = plot.height();
    chart.stepXPixels = plot.width() / static_cast<double>(drawnCount - 1);
    chart.stepYPixels = H / chart.stepYCount;

    chart.height = *std::max_element(drawn.begin(), drawn.end());
    chart.bottom = *std::min_element(drawn.begin(), drawn.end());
    // A flat series spans its own magnitude, so a flat negative one still gets a rising scale; an
    // all-zero one keeps a range of 1 and reads 0 everywhere.
    double range = static_cast<double>(chart.height) - static_cast<double>(chart.bottom);
    const bool allZero = chart.height == 0 && chart.bottom == 0;
    if (range == 0)
        range = allZero ? 1 : std::fabs(static_cast<double>(chart.height));
    chart.stepYSize = allZero ? 0 : range / chart.stepYCount;
    chart.stepYOffset =
        allZero ? 0 : static_cast<int64_t>(std::ceil(static_cast<double>(chart.bottom) / chart.stepYSize));

    // The labels start at the first step at or above the smallest value, so the last one can
    // stand up to a step above the largest: the plot spans both, or the top label is cut off.
    const double topLabel = chart.stepYSize * static_cast<double>(chart.stepYCount + chart.stepYOffset);
    const double span = allZero ? range : std::max(range, topLabel - static_cast<double>(chart.bottom));
    const auto heightOf = [&](double value) { return H * (value - static_cast<double>(chart.bottom)) / span; };
    const int decimals = DecimalsFor(std::fabs(Shown(chart.stepYSize, percents, chart.baseValue, stepAddition)));
    for (int i = 0; i <= chart.stepYCount; ++i) {
        GraphChart::Label label;
        label.value = chart.stepYSize * static_cast<double>(i + chart.stepYOffset);
        label.text = LabelText(Shown(label.value, percents, chart.baseValue, stepAddition), decimals);
        label.y = allZero ? chart.stepYPixels * i : heightOf(label.value);
        chart.labels.push_back(label);
    }
    for (std::size_t i = 1; i < drawn.size(); ++i) {
        const double x = chart.stepXPixels * static_cast<double>(i - 1);
        chart.segments.push_back({QPointF(x, heightOf(static_cast<double>(drawn[i - 1]))),
                                  QPointF(x + chart.stepXPixels, heightOf(static_cast<double>(drawn[i])))});
    }
    return chart;
}

void GraphView::Setup(const std::vector<int64_t>& series, bool percents, int stepXCount, int stepYCount,
                      bool stepAddition) {
    request_ = {series, percents, stepXCount, stepYCount, stepAddition};
    chart_ = Compute(series, percents, stepXCount, stepYCount, stepAddition, plotSize());
    update();
}

void GraphView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A window sets its chart up before its layout gives the chart its size: drawn for the size
    // it had, the line would run past the axes of the size it has.
    if (request_.series.size() >= 2)
        chart_ = Compute(request_.series, request_.percents, request_.stepXCount, request_.stepYCount,
                         request_.stepAddition, plotSize());
}

void GraphView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QSizeF plot = plotSize();
    const double left = kLabelColumnWidth;
    const double top = 10;
    // The chart's y runs up from the bottom edge; the widget's runs down.
    const auto toWidget = [&](QPointF point) { return QPointF(left + point.x(), top + plot.height() - point.y()); };

    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(toWidget({0, 0}), toWidget({plot.width(), 0}));
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics metrics(font());
    for (const GraphChart::Label& label : chart_.labels) {
        const QPointF at = toWidget({0, label.y});
        const QRectF box(0, at.y() - metrics.height() / 2.0, left - kLabelGap, metrics.height());
        painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, label.text);
    }
    QPen line(palette().color(QPalette::Highlight), 3);
    line.setCapStyle(Qt::RoundCap);
    painter.setPen(line);
    for (const GraphChart::Segment& segment : chart_.segments)
        painter.drawLine(toWidget(segment.start), toWidget(segment.end));
}
