#pragma once

#include "ui/BaseView.h"

#include <cstdint>
#include <functional>
#include <string>

class DialogFace;
class QPushButton;

// The display currency chosen by example: sample salaries (per hour, per month, per year) shown in
// the current currency, confirmed or cancelled. Either answer marks the currency as set up in the
// profile, so the first new party asks only once.
class CurrencySetupView : public BaseView {
public:
    // The base hourly pay in game money, and the working hours of a month and of a year.
    static constexpr int64_t kPerHourValue = 50;
    static constexpr int64_t kHoursPerMonth = 170;
    static constexpr int64_t kHoursPerYear = 2080;

    // Fills and shows the window; `onClosed` runs once, as soon as the window starts to close.
    void Show(std::function<void()> onClosed);
    void OnDone();
    void OnCancel();
    // The base hide, then the stored callback at once.
    void Hide() override;
    using BaseView::Hide;

    // The sample salaries as shown, one per line.
    std::string SamplesText() const;

protected:
    QWidget* MakeWidget(QWidget* canvas) override;
    void OnUpdate() override;

private:
    using BaseView::Show;

    std::function<void()> onClosed_;
    DialogFace* face_ = nullptr;
};
