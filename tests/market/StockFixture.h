#pragma once

#include "cards/Card.h"
#include "engine/Scene.h"
#include "market/StockManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A market in every case (the scene is fresh and the generator seeded) and stocks built by hand.
class StockFixture : public testing::Test {
protected:
    void SetUp() override { market = Scene::current().createObject("Stocks")->addComponent<StockManager>(); }

    // A market copy: category Stock, the given history (last entry the current price, entry 1 the
    // original), no offsets, no trend chance and the default price cap.
    static std::shared_ptr<Card> Stock(const std::string& id, std::vector<int32_t> history) {
        auto stock = std::make_shared<Card>(id);
        stock->category = CardCategory::Stock;
        stock->stockMaxPrice = -10;
        stock->stockHistory = std::move(history);
        return stock;
    }
    std::shared_ptr<Card> AddStock(const std::string& id, std::vector<int32_t> history) {
        market->stockCards.push_back(Stock(id, std::move(history)));
        return market->stockCards.back();
    }

    StockManager* market = nullptr;
};
