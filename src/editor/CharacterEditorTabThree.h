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

    // Whether the kind's remove button acts on its selected card: something is selected and no
    // default group keeps it.
    bool CanRemove(int32_t viewId) const;
    // The default group that keeps the kind's selected card from the remove button, or null: the
    // group's first other card, which the others give way to, and every bad habit of a group,
    // which leaves only when another card of its group is picked.
    const DefaultCardsGroup* GroupKeeping(int32_t viewId) const;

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
