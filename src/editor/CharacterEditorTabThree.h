#pragma once

#include "editor/BaseCharacterEditorTab.h"

#include <cstdint>
#include <memory>
#include <string>

// The editor's third page: other cards and bad habits, each a list of held cards with add and
// remove. Cards of one default group exclude each other; an other card of a group gives way to
// the group's first card when removed.
class CharacterEditorTabThree : public BaseCharacterEditorTab {
public:
    static constexpr int32_t kOtherView = 1;
    static constexpr int32_t kBadHabitView = 2;

    void FillData(CharacterCard& character, CharacterEditorSettings& settings, PointsCalculator& calculator) override;
    void Clear() override { ClearView(); }
    bool OnCardSelected(const std::string& cardId, int32_t viewId) override;

    void AddOtherBtnPressed();
    void RemoveOtherBtnPressed();
    void AddBadHabitPressed();
    void RemoveBadHabitBtnPressed();
    void OnOtherSelected(const std::shared_ptr<Card>& card);
    void OnBadHabitSelected(const std::shared_ptr<Card>& card);

    const CardList& others() const { return otherViews_; }
    const CardList& badHabits() const { return badHabitViews_; }
    const std::shared_ptr<Card>& selectedOther() const { return selectedOther_; }
    const std::shared_ptr<Card>& selectedBadHabit() const { return selectedBadHabit_; }

private:
    void ClearView();
    void RemoveKindCard(std::shared_ptr<Card> card, CardList& rows);
    const DefaultCardsGroup* GroupOf(const std::string& id) const;

    CardList otherViews_, badHabitViews_;
    std::shared_ptr<Card> selectedOther_, selectedBadHabit_;
};
