#pragma once

#include "ui/BaseView.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

class DialogFace;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

// The display currency chosen by example: a slider of the multiplier in tenths, three sample
// salaries (per hour, per month, per year) that may be typed to move the slider, the symbol and
// its side. The window works on its own copy until Done. Either answer marks the currency as set
// up, and both the profile and the settings file are written at once, so that a restart neither
// loses the choice nor asks again.
class CurrencySetupView : public BaseView {
public:
    // The base hourly pay in game money, and the working hours of a month and of a year.
    static constexpr int64_t kPerHourValue = 50;
    static constexpr int64_t kHoursPerMonth = 170;
    static constexpr int64_t kHoursPerYear = 2080;
    // A longer typed symbol is refused, in code points.
    static constexpr int kSymbolMaxLength = 5;
    // Currency patterns: symbol, blank, amount; amount, blank, symbol.
    static constexpr int32_t kSymbolLeft = 2;
    static constexpr int32_t kSymbolRight = 3;

    enum class Salary { PerHour = 0, PerMonth = 1, PerYear = 2 };

    // Fills and shows the window; `onClosed` runs once, as soon as the window starts to close.
    void Show(std::function<void()> onClosed);
    void OnCurrencyModChanged(int sliderValue);
    // Edit starters: the field's text hides and its input opens with the focus; every other input closes.
    void OnChangeSalary(Salary salary);
    void OnChangePerHour() { OnChangeSalary(Salary::PerHour); }
    void OnChangePerMonth() { OnChangeSalary(Salary::PerMonth); }
    void OnChangePerYear() { OnChangeSalary(Salary::PerYear); }
    void OnCurrencySymbolPressed();
    // Edit finishers, given the typed text.
    void OnSalaryChanged(Salary salary, const std::string& typed);
    void OnPerHourChanged(const std::string& typed) { OnSalaryChanged(Salary::PerHour, typed); }
    void OnPerMonthChanged(const std::string& typed) { OnSalaryChanged(Salary::PerMonth, typed); }
    void OnPerYearChanged(const std::string& typed) { OnSalaryChanged(Salary::PerYear, typed); }
    void OnCurrencySymbolEntered(const std::string& typed);
    // "L" or "R".
    void OnSymbolPositionPressed(const std::string& side);
    void OnDone();
    void OnCancel();
    // The base hide, then the stored callback at once.
    void Hide() override;
    using BaseView::Hide;
    void Relabel() override;

    // The working values.
    float mod() const { return mod_; }
    int32_t currencyPosition() const { return currencyPosition_; }
    const std::string& symbol() const { return symbol_; }
    // The sample salaries as shown, one per line.
    std::string SamplesText() const;

    // The symbol as typed, trimmed and without control characters.
    static std::string CleanSymbol(const std::string& typed);

protected:
    QWidget* MakeWidget(QWidget* canvas) override;
    bool AnswerKeys() override;

private:
    using BaseView::Show;

    void CloseInputs();
    void RelabelSideButtons();
    bool AnyInputOpen() const;
    void EditEnded();
    void MarkSetUp();

    std::function<void()> onClosed_;
    float mod_ = 0.1f;
    int32_t currencyPosition_ = kSymbolRight;
    std::string symbol_;
    std::array<std::string, 3> samples_;
    // The frame whose keys belong to an input's Return, not to the window.
    int64_t editEndedFrame_ = -1;

    DialogFace* face_ = nullptr;
    QSlider* modificator_ = nullptr;
    QLabel* modValue_ = nullptr;
    std::array<QPushButton*, 3> salaryTexts_{};
    std::array<QLineEdit*, 3> salaryInputs_{};
    QPushButton* symbolText_ = nullptr;
    QLineEdit* symbolInput_ = nullptr;
    QLabel* symbolRefused_ = nullptr;
    QPushButton* leftButton_ = nullptr;
    QPushButton* rightButton_ = nullptr;
};
