#pragma once

#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <vector>

// The chart as numbers, in the plot's own coordinates: x from the left, y up from the bottom edge.
struct GraphChart {
    struct Label {
        double value = 0;
        QString text;
        // Height above the bottom edge.
        double y = 0;
    };
    struct Segment {
        QPointF start;
        QPointF end;
    };

    int stepXCount = 0;
    int stepYCount = 0;
    double stepXPixels = 0;
    double stepYPixels = 0;
    double stepYSize = 0;
    int64_t bottom = 0;
    int64_t height = 0;
    int64_t stepYOffset = 0;
    int64_t baseValue = 0;
    std::vector<Label> labels;
    std::vector<Segment> segments;
};

// A line chart of 64-bit values: value labels in a column left of the plot, one 3-pixel segment
// between each pair of neighbouring values. The stock window draws price histories with it, the
// game-over screen a player's monthly series.
class GraphView : public QWidget {
public:
    static constexpr int kLabelColumnWidth = 90;
    static constexpr int kLabelGap = 15;

    explicit GraphView(QWidget* parent = nullptr);

    // Redraws the chart. Step counts of 0 or less take the settings; stepAddition marks a series of
    // hours, which the display currency does not scale. Fewer than 2 values clear the chart.
    void Setup(const std::vector<int64_t>& series, bool percents, int stepXCount, int stepYCount, bool stepAddition);

    // The chart of a series in a plot of that size; empty for fewer than 2 values.
    static GraphChart Compute(const std::vector<int64_t>& series, bool percents, int stepXCount, int stepYCount,
                              bool stepAddition, QSizeF plot);

    const GraphChart& chart() const { return chart_; }
    QSizeF plotSize() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // What the last Setup was given, drawn again at every size.
    struct Request {
        std::vector<int64_t> series;
        bool percents = false;
        int stepXCount = 0;
        int stepYCount = 0;
        bool stepAddition = false;
    };

    Request request_;
    GraphChart chart_;
};
