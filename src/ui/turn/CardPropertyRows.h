#pragma once

#include <QRgb>

#include <cstdint>
#include <string>

class QLabel;
class QVBoxLayout;
class QWidget;

// The property list of a card window, shared by the offered-card and the owned-card windows: the
// texts of a row's value and the row widget itself (title left, value right and bold).
class CardPropertyRows {
public:
    CardPropertyRows() = delete;

    // The object name of every row widget, so a rebuild finds the rows among the list's children.
    static constexpr const char* kRowName = "Row";

    // "(+…)", "(…)" or nothing beside a figure, after the sign of the bonus.
    static std::string BonusSuffix(float bonus, const std::string& value);
    // The yearly return of a monthly amount on the cost, in steps of ten percent.
    static float YearlyReturn(int64_t monthly, int64_t cost);
    // A number and its unit.
    static std::string WithUnit(const std::string& value, const std::string& unit);

    // A row made under the content and put at the index of its layout.
    static QWidget* AddRow(QWidget* content, QVBoxLayout* list, int at, const std::string& title,
                           const std::string& value);
    // Takes every row off the list; they go once control is back in the event loop, as the press
    // being handled may come from inside the list.
    static void RemoveRows(QWidget* content, QVBoxLayout* list);
    // A rich-text label of a card window.
    static QLabel* Label(QWidget* parent, const char* objectName, bool wrap = true);
    // A notice of a card window: a hidden label on a rounded band of that colour.
    static QLabel* Notice(QWidget* parent, const char* objectName, QRgb colour);
};
