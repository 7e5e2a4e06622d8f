/*
 * Turns a course card into caption and value rows for display, and leads back to the education
 * choice. Rows whose figure is zero are left out, so the list may be empty.
 */
#include "ui/turn/CourseDetails.h"

#include "config/AmountText.h"
#include "config/Localization.h"
#include "ui/UIManager.h"
#include "ui/turn/ChoiceView.h"

namespace {

// The no-break space keeps number and unit on one line; an empty unit leaves the bare number.
std::string WithUnit(int64_t value, const std::string& unit) {
    return Helpers::GroupedNumber(value) + (unit.empty() ? "" : "\u00a0" + unit);
}

}  // namespace

int32_t CourseDetails::Hours(const Card& course) {
    // With its own time 0, a delay of 2 and a first delayed event of -10, a time-management course
    // gives -10.
    if (course.time == 0 && course.delay() > 0 && course.isTimeManagement() && !course.delayed.empty())
        return course.delayed.front().time;
    return course.time;
}

std::vector<CourseDetails::Row> CourseDetails::Of(const Card& course) {
    std::vector<Row> rows;
    if (course.price() != 0)
        rows.push_back({Localization::StringForKey("card_priceEducation"),
                        Localization::units::CurrencyFormat(-int64_t{course.price()})});
    if (course.income() != 0)
        rows.push_back({Localization::StringForKey("card_expenseEducation"),
                        Localization::units::CurrencyFormat(-int64_t{course.income()})});
    const int32_t hours = Hours(course);
    if (hours != 0)
        rows.push_back({Localization::StringForKey(hours > 0 ? "card_timePositive" : "card_timeNegative"),
                        WithUnit(hours, Localization::units::time())});
    if (course.delay() > 0)
        rows.push_back({Localization::StringForKey("card_durationEducationBefore"),
                        WithUnit(course.delay(), Localization::units::month())});
    return rows;
}

void CourseDetails::BackToChoice() {
    if (UIManager* ui = UIManager::instance())
        ui->choiceView->Show(ChoiceType::Education);
}
