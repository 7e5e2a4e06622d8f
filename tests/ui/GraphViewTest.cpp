#include "ui/GraphView.h"

#include "config/SettingsManager.h"
#include "engine/Debug.h"
#include "engine/Scene.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <string>
#include <vector>

namespace {

constexpr double kWidth = 400;
constexpr double kHeight = 200;

std::vector<int64_t> Range(int64_t from, int64_t to) {
    std::vector<int64_t> values(static_cast<std::size_t>(to - from + 1));
    std::iota(values.begin(), values.end(), from);
    return values;
}

std::vector<std::string> Texts(const GraphChart& chart) {
    std::vector<std::string> texts;
    for (const auto& label : chart.labels)
        texts.push_back(label.text.toStdString());
    return texts;
}

class GraphViewTest : public testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale::c()); }
    GraphChart Chart(const std::vector<int64_t>& series, int stepX, int stepY = 10, bool percents = false,
                     bool hours = false) const {
        return GraphView::Compute(series, percents, stepX, stepY, hours, QSizeF(kWidth, kHeight));
    }
};

TEST_F(GraphViewTest, ChartsAsDataFollowTheirSeries) {
    const struct Case {
        const char* name;
        std::vector<int64_t> series;
        int stepX;
        bool percents;
        std::size_t segments;
        int64_t bottom, height, baseValue;
        std::string firstLabel, lastLabel;
        double firstSegmentY;
    } cases[] = {
        {"two values", {100, 200}, 2, false, 1, 100, 200, 200, "100", "200", 0},
        {"the last 20 of 30", Range(1, 30), 20, false, 19, 11, 30, 2, "11", "30", 0},
        {"flat fives", {5, 5, 5, 5, 5}, 5, false, 4, 5, 5, 5, "5.0", "10.0", 0},
        {"flat minus fives", {-5, -5, -5}, 3, false, 2, -5, -5, -5, "-5.0", "0.0", 0},
        {"all zeros", {0, 0, 0}, 3, false, 2, 0, 0, 0, "0", "0", 0},
        {"mixed negatives", {-100, 50, -30, 20}, 4, false, 3, -100, 50, 50, "-90", "60", 0},
        {"percent of 200", {250, 200, 300, 220}, 4, true, 3, 200, 300, 200, "100", "150", kHeight / 2},
        {"percent of 0", {10, 0, 20}, 3, true, 2, 0, 20, 0, "0", "0", kHeight / 2},
        {"5 values at 20 steps", Range(1, 5), 20, false, 4, 1, 5, 2, "1.2", "5.2", 0},
    };
    for (const Case& c : cases) {
        const GraphChart chart = Chart(c.series, c.stepX, 10, c.percents);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(chart.segments.size(), c.segments);
        EXPECT_EQ(chart.labels.size(), 11u);
        EXPECT_EQ(chart.bottom, c.bottom);
        EXPECT_EQ(chart.height, c.height);
        EXPECT_EQ(chart.baseValue, c.baseValue);
        EXPECT_EQ(Texts(chart).front(), c.firstLabel);
        EXPECT_EQ(Texts(chart).back(), c.lastLabel);
        ASSERT_FALSE(chart.segments.empty());
        EXPECT_DOUBLE_EQ(chart.segments.front().start.y(), c.firstSegmentY);
        // The segments span the whole width and stay within the plot.
        EXPECT_DOUBLE_EQ(chart.segments.back().end.x(), kWidth);
        for (const auto& segment : chart.segments) {
            EXPECT_FALSE(std::isnan(segment.start.y()) || std::isnan(segment.end.y()));
            EXPECT_GE(segment.end.y(), 0);
            EXPECT_LE(segment.end.y(), kHeight);
        }
        // So do the labels, the top one too: above the plot it would be cut off.
        for (const auto& label : chart.labels) {
            EXPECT_GE(label.y, 0) << label.text.toStdString();
            EXPECT_LE(label.y, kHeight) << label.text.toStdString();
        }
    }
}

TEST_F(GraphViewTest, EachLabelStandsAtItsTrueHeightOnTheLinesScaleAndTheTopLabelInsideThePlot) {
    const GraphChart chart = Chart({-100, 50, -30, 20}, 4);
    // Range 150 over 10 steps of 15: the labels run from -90 to 60, above the largest value, so
    // the plot spans -100 to 60. The first label stands 10/160 of the height up.
    EXPECT_DOUBLE_EQ(chart.labels.front().value, -90);
    EXPECT_DOUBLE_EQ(chart.labels.front().y, kHeight * 10 / 160);
    EXPECT_DOUBLE_EQ(chart.labels.back().value, 60);
    EXPECT_DOUBLE_EQ(chart.labels.back().y, kHeight);
    // The line's smallest value sits on the bottom edge, its largest at its height below the top.
    EXPECT_DOUBLE_EQ(chart.segments.front().start.y(), 0);
    EXPECT_DOUBLE_EQ(chart.segments.front().end.y(), kHeight * 150 / 160);
    // Where the labels end at the largest value, the line reaches the top.
    EXPECT_DOUBLE_EQ(Chart({0, 100}, 2).segments.front().end.y(), kHeight);
}

TEST_F(GraphViewTest, HoursSkipTheDisplayCurrencyFactorAndMoneyTakesIt) {
    SettingsManager* settings = Scene::current().createObject("Settings")->addComponent<SettingsManager>();
    settings->currentCurrencyMod = 0.3f;
    EXPECT_EQ(Texts(Chart({100, 200}, 2, 10, false, /*hours=*/true)).back(), "200");
    EXPECT_EQ(Texts(Chart({100, 200}, 2, 10, false, /*hours=*/false)).back(), "60");
}

TEST_F(GraphViewTest, NeighbouringLabelsNeverReadTheSame) {
    SettingsManager* settings = Scene::current().createObject("Settings")->addComponent<SettingsManager>();
    settings->currentCurrencyMod = 0.1f;
    const struct Case {
        const char* name;
        std::vector<int64_t> series;
        bool percents;
        bool hours;
        std::string firstLabel;
    } cases[] = {
        // Prices of 140 to 160 in a currency of a tenth: 14 to 16 on the screen, a step of 0.2.
        {"a tenth of a small range", {150, 140, 160, 150}, false, false, "14.0"},
        {"hours 0 to 5", {0, 5, 3}, false, true, "0.0"},
        {"percent of 1000 from 990 to 1010", {990, 1000, 1010}, true, false, "99.0"},
        // A step of a whole shown unit or more keeps whole numbers.
        {"a tenth of 100 to 200", {100, 200}, false, false, "10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> texts =
            Texts(Chart(c.series, static_cast<int>(c.series.size()), 10, c.percents, c.hours));
        ASSERT_EQ(texts.size(), 11u);
        EXPECT_EQ(texts.front(), c.firstLabel);
        for (std::size_t i = 1; i < texts.size(); ++i)
            EXPECT_NE(texts[i], texts[i - 1]) << "labels " << i - 1 << " and " << i;
    }
}

TEST_F(GraphViewTest, TheLineStaysInsideThePlotOfTheSizeTheChartIsGivenAfterItsSetup) {
    GraphView view;
    view.resize(600, 400);
    view.Setup({300, 100, 500, 200, 400}, false, 5, 10, false);
    // The window's layout gives the shown chart its size after the window set it up.
    view.show();
    view.resize(300, 150);
    const QSizeF plot = view.plotSize();
    ASSERT_EQ(view.chart().segments.size(), 4u);
    for (const auto& segment : view.chart().segments)
        for (const QPointF& end : {segment.start, segment.end}) {
            EXPECT_GE(end.x(), 0);
            EXPECT_LE(end.x(), plot.width() + 1e-9);
            EXPECT_GE(end.y(), 0);
            EXPECT_LE(end.y(), plot.height() + 1e-9);
        }
    EXPECT_DOUBLE_EQ(view.chart().segments.back().end.x(), plot.width());
    // The top label, 520 a step over the largest value, stands at the plot's top edge at its new size.
    EXPECT_DOUBLE_EQ(view.chart().labels.back().y, plot.height());
}

TEST_F(GraphViewTest, FewerThanTwoValuesLogAndClearTheChartOnShow) {
    GraphView view;
    view.resize(600, 300);
    view.Setup({1, 2, 3}, false, 3, 10, false);
    ASSERT_FALSE(view.chart().segments.empty());
    Debug::Capture capture;
    view.Setup({7}, false, 3, 10, false);
    EXPECT_TRUE(capture.contains("intData == null || intData.Count < 2"));
    EXPECT_TRUE(view.chart().segments.empty());
    EXPECT_TRUE(view.chart().labels.empty());
}

}  // namespace
