#pragma once

#include "engine/Component.h"

#include <QLabel>
#include <QPointer>

class StockDebugView;

// The face of the stock debug panel: the market's trends as the panel's component writes them,
// in a text panel at the top right of the window layer while the panel's object is on.
class StockDebugPanel : public Component {
public:
    explicit StockDebugPanel(StockDebugView& source) : source_(source) {}

    QLabel* label() const { return label_; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    void Place();

    StockDebugView& source_;
    QPointer<QLabel> label_;
};
