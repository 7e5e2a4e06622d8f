/*
 * Keeps the third page's two lists, other cards and bad habits, in step with the cards held in
 * CustomCharacterData. Both the fill and the player's picks go through OnCardSelected, which first
 * evicts the other members of the card's default group, then adds the row and charges the card if
 * it was not held. RemoveKindCard is the counterpart that takes away row, selection, card and cost
 * together. The view id chooses which list, selection and deck pile a call works on.
 */
#include "editor/CharacterEditorTabThree.h"

#include "cards/CardsDeck.h"
#include "editor/CustomCharacterData.h"

#include <algorithm>

namespace {

bool Listed(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

void CharacterEditorTabThree::FillData(CharacterCard& character, CharacterEditorSettings& settings,
                                       PointsCalculator& calculator) {
    // Has to come first, since OnCardSelected returns at once without settings_.
    BaseCharacterEditorTab::FillData(character, settings, calculator);
    ClearView();
    if (const CardsDeck* deck = CardsDeck::instance()) {
        // Held cards are passed through OnCardSelected to rebuild their rows, which charges
        // nothing for them. Hidden cards stay held but get no row. Each call also moves the
        // selection, so the last card rebuilt ends up selected.
        for (const std::shared_ptr<Card>& card : deck->othersCards)
            if (CustomCharacterData::HasCard(card->id()) && !Listed(settings.hiddenCards, card->id()))
                OnCardSelected(card->id(), kOtherView);
        for (const std::shared_ptr<Card>& card : deck->badHabbitCards)
            if (CustomCharacterData::HasCard(card->id()) && !Listed(settings.hiddenCards, card->id()))
                OnCardSelected(card->id(), kBadHabitView);
    }
    NotifyChanged();
}

// Empties only what the page shows. The cards stay held and their points stay spent, so no refund
// belongs here.
void CharacterEditorTabThree::ClearView() {
    selectedOther_.reset();
    selectedBadHabit_.reset();
    otherViews_.clear();
    badHabitViews_.clear();
    NotifyChanged();
}

bool CharacterEditorTabThree::OnCardSelected(const std::string& cardId, int32_t viewId) {
    const CardsDeck* deck = CardsDeck::instance();
    if (!settings_ || !deck)
        return true;
    for (const DefaultCardsGroup& group : settings_->defaultCards) {
        if (!Listed(group.cards, cardId))
            continue;
        // The rest of the group goes before the new card is added: with a group of A, B and C and
        // B held, picking C refunds B and then charges C.
        for (const std::string& id : group.cards)
            if (id != cardId && CustomCharacterData::HasCard(id))
                RemoveKindCard(GetCard(id), viewId == kOtherView ? otherViews_ : badHabitViews_);
    }
    if (viewId != kOtherView && viewId != kBadHabitView)
        return true;
    const std::vector<std::shared_ptr<Card>>& pickList =
        viewId == kOtherView ? deck->othersCards : deck->badHabbitCards;
    const auto found = std::find_if(pickList.begin(), pickList.end(),
                                    [&](const std::shared_ptr<Card>& card) { return card->id() == cardId; });
    if (found == pickList.end())
        return true;
    const std::shared_ptr<Card> card = *found;
    (viewId == kOtherView ? selectedOther_ : selectedBadHabit_) = card;
    CardList& rows = viewId == kOtherView ? otherViews_ : badHabitViews_;
    // Picking a card that already has a row selects it again without listing it twice.
    if (std::find(rows.begin(), rows.end(), card) == rows.end())
        rows.push_back(card);
    // Asked before AddCard, since afterwards the card would count as held and never be charged.
    const bool held = CustomCharacterData::HasCard(card->id());
    CustomCharacterData::AddCard(card);
    // A card held already (the fill rebuilding its row) was charged when it was added.
    if (!held) {
        UpdateTime(0, card->time, card->id());
        UpdatePoints(0, PointsOf(card), card->id());
    }
    UpdateCashFlow(CustomCharacterData::GetCashFlow());
    NotifyChanged();
    return true;
}

// Takes the card by value because callers pass selectedOther_ or selectedBadHabit_ itself. Through
// a reference, the reset below would null the card before its hours and points are refunded.
void CharacterEditorTabThree::RemoveKindCard(std::shared_ptr<Card> card, CardList& rows) {
    // A held member without a row (a hidden card) goes too, with its refund: two members of a
    // group are never held together.
    if (!card || !CustomCharacterData::HasCard(card->id()))
        return;
    std::erase(rows, card);
    if (selectedOther_ == card)
        selectedOther_.reset();
    if (selectedBadHabit_ == card)
        selectedBadHabit_.reset();
    CustomCharacterData::RemoveCard(card);
    UpdateTime(card->time, 0, card->id());
    UpdatePoints(PointsOf(card), 0, card->id());
    UpdateCashFlow(CustomCharacterData::GetCashFlow());
}

// Returns the first group listing the id, as a pointer into the settings, so it is valid only
// while they stay unchanged. It reads settings_ unchecked; callers test it first.
const DefaultCardsGroup* CharacterEditorTabThree::GroupOf(const std::string& id) const {
    for (const DefaultCardsGroup& group : settings_->defaultCards)
        if (Listed(group.cards, id))
            return &group;
    return nullptr;
}

void CharacterEditorTabThree::AddOtherBtnPressed() {
    if (const CardsDeck* deck = CardsDeck::instance())
        CardSelector(deck->othersCards, nullptr, kOtherView);
}

void CharacterEditorTabThree::AddBadHabitPressed() {
    if (const CardsDeck* deck = CardsDeck::instance())
        CardSelector(deck->badHabbitCards, nullptr, kBadHabitView);
}

const DefaultCardsGroup* CharacterEditorTabThree::GroupKeeping(int32_t viewId) const {
    const std::shared_ptr<Card>& selected = viewId == kOtherView ? selectedOther_ : selectedBadHabit_;
    if (!selected || !settings_ || (viewId != kOtherView && viewId != kBadHabitView))
        return nullptr;
    const DefaultCardsGroup* group = GroupOf(selected->id());
    // Calling front() is fine here, as GroupOf only returns a group that contains the id. For
    // other cards just the first member is kept; for bad habits any member is.
    if (!group || (viewId == kOtherView && group->cards.front() != selected->id()))
        return nullptr;
    return group;
}

bool CharacterEditorTabThree::CanRemove(int32_t viewId) const {
    const std::shared_ptr<Card>& selected = viewId == kOtherView ? selectedOther_ : selectedBadHabit_;
    return selected && settings_ && !GroupKeeping(viewId);
}

void CharacterEditorTabThree::RemoveOtherBtnPressed() {
    if (!CanRemove(kOtherView))
        return;
    // An other card of a group gives way to the group's first card.
    if (const DefaultCardsGroup* group = GroupOf(selectedOther_->id())) {
        // CanRemove has ruled out the first card itself, so this pick evicts the selected one with
        // a refund and charges the first: in a group of A and B, removing B leaves A.
        OnCardSelected(group->cards.front(), kOtherView);
        return;
    }
    RemoveKindCard(selectedOther_, otherViews_);
    // RemoveKindCard returns early for a card that is not held, without clearing the selection, so
    // it is cleared here as well.
    selectedOther_.reset();
    NotifyChanged();
}

void CharacterEditorTabThree::RemoveBadHabitBtnPressed() {
    if (!CanRemove(kBadHabitView))
        return;
    // Only a bad habit outside every group gets this far, so nothing has to take its place.
    RemoveKindCard(selectedBadHabit_, badHabitViews_);
    selectedBadHabit_.reset();
    NotifyChanged();
}

// Only moves the selection that the remove button acts on; no card is added or charged.
void CharacterEditorTabThree::OnOtherSelected(const std::shared_ptr<Card>& card) {
    selectedOther_ = card;
    NotifyChanged();
}

void CharacterEditorTabThree::OnBadHabitSelected(const std::shared_ptr<Card>& card) {
    selectedBadHabit_ = card;
    NotifyChanged();
}
