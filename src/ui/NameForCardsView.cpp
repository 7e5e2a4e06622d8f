#include "ui/NameForCardsView.h"

#include "config/Localization.h"
#include "engine/Random.h"
#include "utils/UnicodeText.h"

#include <QChar>
#include <QString>

#include <algorithm>
#include <utility>

void NameForCardsView::FillData(int32_t namesFields, NamesCallback onClosed) {
    onClosed_ = std::move(onClosed);
    doneInteractable = false;
    ResetView();
    if (namesFields <= 2)
        fieldOn[2] = false;
    if (namesFields <= 1)
        fieldOn[1] = false;
    // Read at every opening, so a changed list is seen without a restart.
    rndNames_ = RandomNames::Load().value_or(RandomNames{});
}

void NameForCardsView::ResetView() {
    names.fill({});
    fieldOn.fill(true);
}

bool NameForCardsView::AcceptsFirstFieldCharacter(int32_t position, char32_t character) {
    if (position != 0)
        return true;
    const QChar::Category category = QChar::category(character);
    const bool separator = category == QChar::Separator_Space || category == QChar::Separator_Line ||
                           category == QChar::Separator_Paragraph;
    return !QChar::isSpace(character) && !separator && !QChar::isPunct(character);
}

void NameForCardsView::SetText(int32_t field, const std::string& text) {
    if (field < 0 || field >= kFields)
        return;
    std::string accepted = text;
    if (field == 0) {
        // The filter refuses each leading character it does not take, so what remains starts with one it does.
        const QString typed = UnicodeText::ToQString(text);
        const std::u32string codePoints = typed.toStdU32String();
        std::size_t first = 0;
        while (first < codePoints.size() && !AcceptsFirstFieldCharacter(0, codePoints[first]))
            ++first;
        accepted = UnicodeText::FromQString(QString::fromStdU32String(codePoints.substr(first)));
    }
    names[field] = accepted;
    OnTextChanged();
}

void NameForCardsView::OnTextChanged() {
    bool filled = !names[0].empty();
    for (int32_t field = 1; field < kFields; ++field)
        if (fieldOn[field] && names[field].empty())
            filled = false;
    doneInteractable = filled;
}

void NameForCardsView::Random() {
    const std::vector<std::string>& list = rndNames_.ForLanguage(Localization::currentLanguage());
    // The last name of the list is never drawn.
    const int32_t drawable = static_cast<int32_t>(list.size()) - 1;
    if (drawable <= 0)
        return;
    std::vector<int32_t> taken;
    for (int32_t field = 0; field < kFields; ++field) {
        if (!fieldOn[field])
            continue;
        // A list too short to give a new, distinct name keeps what the field holds.
        int32_t candidates = 0;
        for (int32_t index = 0; index < drawable; ++index)
            if (std::find(taken.begin(), taken.end(), index) == taken.end() && list[index] != names[field])
                ++candidates;
        if (candidates == 0)
            continue;
        int32_t index = 0;
        do {
            index = Random::Range(0, drawable);
        } while (std::find(taken.begin(), taken.end(), index) != taken.end() || list[index] == names[field]);
        taken.push_back(index);
        names[field] = list[index];
    }
    OnTextChanged();
}

void NameForCardsView::Done() {
    if (!isOn() || !doneInteractable)
        return;
    std::vector<std::string> entered{names[0]};
    for (int32_t field = 1; field < kFields; ++field)
        if (fieldOn[field])
            entered.push_back(names[field]);
    if (onClosed_)
        onClosed_(entered);
    Hide();
}
