/*
 * Steps the scene and checks that the debug view rebuilds its text from the market's stocks while
 * its panel is active, and keeps the old text once the panel is switched off.
 */
#include "engine/Scene.h"
#include "market/StockDebugView.h"

#include <gtest/gtest.h>

namespace {

TEST(StockDebugViewTest, ShowsTheMarketsTrendsEveryFrameWhileActive) {
    StockManager* market = Scene::current().createObject("Stocks")->addComponent<StockManager>();
    auto gold = std::make_shared<Card>("золото");
    gold->category = CardCategory::Stock;
    market->stockCards.push_back(gold);
    GameObject* panel = Scene::current().createObject("Stock debug");
    StockDebugView* view = panel->addComponent<StockDebugView>();
    view->stockManager = market;

    Scene::current().step(0.025);
    Scene::current().step(0.025);
    // The card has no title, so its id appears behind "#ru:".
    EXPECT_EQ(view->text, "#ru:золото Trend: Free, factor=1.00 duration=-1\n");
    gold->duration = 4;
    Scene::current().step(0.025);
    EXPECT_EQ(view->text, "#ru:золото Trend: Free, factor=1.00 duration=4\n");
    panel->setActive(false);
    // Changed while the panel is off: a view that still updated would show 7.
    gold->duration = 7;
    Scene::current().step(0.025);
    EXPECT_EQ(view->text, "#ru:золото Trend: Free, factor=1.00 duration=4\n");
}

}  // namespace
