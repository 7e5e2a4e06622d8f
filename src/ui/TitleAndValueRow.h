#pragma once

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <string>

class QLabel;

// One booking row of the bookkeeper window: what is booked (a title) and how much (a value), struck
// through once booked. The texts are kept here; the row's labels, when it has a widget, follow them.
class TitleAndValueRow {
public:
    void Setup(int32_t index, const std::string& title, int32_t value, const std::string& unit, bool sign, bool done);
    void SetTitle(const std::string& title);
    // A "+" in front of a positive value when `sign` is set; money without a unit, else the grouped
    // number, a no-break space and the unit.
    void SetValue(int32_t value, const std::string& unit, bool sign);
    void SetValue(const std::string& text);

    bool isDone() const { return _isDone; }
    // Shows the strike line exactly when the row is booked.
    void setIsDone(bool done);
    int32_t Index() const { return index_; }
    const std::string& title() const { return title_; }
    const std::string& value() const { return value_; }

    // The row's widgets, when the window has any.
    QPointer<QLabel> titleText;
    QPointer<QLabel> valueText;
    QPointer<QWidget> strikeLine;

private:
    bool _isDone = false;
    int32_t index_ = 0;
    std::string title_;
    std::string value_;
};
