#pragma once

#include "player/MarketLot.h"
#include "ui/BaseView.h"

#include <QSize>

#include <QLabel>
#include <QPointer>
#include <QScrollArea>

#include <memory>
#include <vector>

class MarketRow;
class QScrollArea;
class QVBoxLayout;
class QWidget;

// The marketplace list: one row per lot of every player that is not already sold, in the players'
// turn order and each player's order of offering.
class MarketView : public BaseView {
public:
    // The face's size where the layer has room for it.
    static constexpr QSize kFaceSize{760, 480};

    void MoveToOrigin() override;
    // The lots listed by the last rebuild, in list order (kept without a face too).
    std::vector<std::shared_ptr<MarketLot>> lots;

    void Show() override;
    // Rebuilds the rows, shown or not; the flag is not read.
    void Setup(bool inBackground);
    // The open list's rows in the new language.
    void Relabel() override;

    // The rows as listed; empty without a face.
    std::vector<MarketRow*> rows() const;
    QScrollArea* scroll() const { return scroll_; }
    // The line that says the list is empty, shown while no lot is listed; null without a face.
    QLabel* emptyNotice() const;

protected:
    QWidget* MakeWidget(QWidget* canvas) override;

private:
    QPointer<QScrollArea> scroll_;
    QPointer<QWidget> content_;
    QVBoxLayout* list_ = nullptr;
    QPointer<QLabel> emptyNotice_;
    std::vector<QPointer<MarketRow>> rows_;
};
