#pragma once

#include "engine/Component.h"
#include "market/StockManager.h"

#include <string>

// The stock debug panel: while it is active it shows the market's trends, refreshed every frame.
// The screen that draws the panel shows `text`.
class StockDebugView : public Component {
public:
    StockManager* stockManager = nullptr;
    std::string text;

protected:
    void OnUpdate() override {
        if (stockManager)
            text = stockManager->GetDebugInfo();
    }
};
