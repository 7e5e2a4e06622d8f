/*
 * Turns the first page's input into changes of the shared CustomCharacterData and reports what
 * each change costs as an old and a new value, through UpdatePoints and UpdateTime. FillData
 * builds the page from the cards and values already held there, so it has to restore state without
 * charging for it again. Clear drops the settings and the calculator, after which the toggle and
 * pick handlers return at once. Picking a job is the longest path: OnCardSelected refunds the old
 * job and its needs, charges the new one, then either charges its needs too or leaves the
 * educations to OnEducationSelectViewClosed.
 */
#include "editor/CharacterEditorTabOne.h"

#include "cards/CardsDeck.h"
#include "config/AgeIntervalUtils.h"
#include "editor/CustomCharacterData.h"
#include "editor/EditorCashList.h"
#include "engine/Debug.h"

#include <algorithm>

namespace {

// Searches the deck's work cards only, so an id of another kind gives null, as does a deck that is
// not there. OnCardSelected then leaves the character as it was.
std::shared_ptr<Card> WorkOfId(const std::string& cardId) {
    if (const CardsDeck* deck = CardsDeck::instance())
        for (const std::shared_ptr<Card>& card : deck->workCards)
            if (card->id() == cardId)
                return card;
    return nullptr;
}

}  // namespace

void CharacterEditorTabOne::FillData(CharacterCard& character, CharacterEditorSettings& settings,
                                     PointsCalculator& calculator) {
    BaseCharacterEditorTab::FillData(character, settings, calculator);
    // An empty avatar, an age interval of 0 and money of -1 stand for values not chosen yet. Only
    // those are taken from the character, so filling the page again keeps the player's choices.
    if (CustomCharacterData::AvatarId.empty())
        CustomCharacterData::AvatarId = character.avatarName;
    if (CustomCharacterData::AgeInterval == 0)
        CustomCharacterData::AgeInterval = AgeIntervalUtils::CalculateAgeInterval(character.age);
    if (CustomCharacterData::Money == -1)
        CustomCharacterData::Money = character.money;
    familyCard_ = GetCard(settings.familyCardId);
    guardianshipCard_ = GetCard(settings.guardianshipCardId);

    realCash_ = EditorCashList::Build(settings);
    // Reset so that SetCashIndex cannot mistake the nearest entry for the current one and return.
    // It moves Money onto a value of the list and charges the difference in points. With an empty
    // list it does nothing, and the score below is worked out from Money as it stands.
    cashIndex_ = -1;
    SetCashIndex(static_cast<int32_t>(EditorCashList::NearestIndex(realCash_, CustomCharacterData::Money)));
    cashScore.SetMode(Mode);
    cashScore.FillData(calculator.CalculateCashPoints(CustomCharacterData::Money), 0);

    // The flags are read straight from the held cards. Going through the toggle handlers would
    // charge the points and hours again.
    family_ = CustomCharacterData::HasCard(settings.familyCardId);
    familyScore.SetMode(Mode);
    familyScore.FillData(settings.familyPoints, familyCard_ ? familyCard_->time : 0);
    familyScoreShown = family_;
    guardianship_ = CustomCharacterData::HasCard(settings.guardianshipCardId);
    guardianshipScore.SetMode(Mode);
    guardianshipScore.FillData(settings.guardianshipPoints, guardianshipCard_ ? guardianshipCard_->time : 0);
    guardianshipScoreShown = guardianship_;

    // Here -1 means that no count was applied yet: OnChildBtnPressed below then sets cards and
    // flags but charges nothing. Starting from 0 would charge the children already held as if they
    // were new.
    lastChildCount_ = -1;
    int32_t count = 0;
    for (int32_t k = 1; k <= 3; ++k)
        if (CustomCharacterData::HasCard(settings.ChildrenCardId(k))) {
            // Children cards are held cumulatively, so the highest number found is the count:
            // holding cards one and two gives 2.
            count = k;
            childrenScore.SetMode(Mode);
            childrenScore.FillData(settings.ChildrenPoints(k), settings.ChildrenTime(k));
        }
    childrenScoreShown = count != 0;

    excludeAddEducation_.clear();
    // Kept for OnCardSelected, which hands these ids to RemoveEducationCards. A setting that
    // resolves to no card adds no id.
    for (const std::string* give : {&settings.managerialGive, &settings.marketingGive, &settings.mbaGive})
        if (std::shared_ptr<Card> card = GetEducationCard(*give))
            excludeAddEducation_.push_back(card->id());
    OnChildBtnPressed(count);

    // The held job is only shown here, with no UpdatePoints or UpdateTime call.
    const std::shared_ptr<Card>& work = CustomCharacterData::Work();
    careerScore.SetMode(Mode);
    careerScore.FillData(PointsOf(work), work ? work->time : 0);
    NotifyChanged();
}

void CharacterEditorTabOne::Clear() {
    family_ = guardianship_ = children_ = false;
    for (ScoreInfoView* score : {&cashScore, &careerScore, &familyScore, &childrenScore, &guardianshipScore})
        score->FillData(0, 0);
    excludeAddEducation_.clear();
    lastChildCount_ = -1;
    // With both pointers null the handlers that charge points return early. The choices in
    // CustomCharacterData are not touched.
    settings_ = nullptr;
    calculator_ = nullptr;
    NotifyChanged();
}

void CharacterEditorTabOne::OnViewModeChanged() {
    for (ScoreInfoView* score : {&cashScore, &careerScore, &familyScore, &childrenScore, &guardianshipScore})
        score->SetMode(Mode);
}

void CharacterEditorTabOne::ChangeAvatar(bool prev) {
    if (CustomCharacterData::AvatarId.empty())
        return;
    // The id is a number from 1 to 16 and wraps at both ends: next after 16 gives 17 and becomes
    // 1, previous from 1 gives 0 and becomes 16. A text that is no number reads as 0, so next
    // leads to 1 and previous to 16.
    int32_t n = std::atoi(CustomCharacterData::AvatarId.c_str()) + (prev ? -1 : 1);
    if (n > 16)
        n = 1;
    if (n < 1)
        n = 16;
    CustomCharacterData::AvatarId = std::to_string(n);
    NotifyChanged();
}

void CharacterEditorTabOne::ChangeAgeInterval(int32_t ageInterval) {
    if (CustomCharacterData::AvatarId.empty())
        return;
    CustomCharacterData::AgeInterval = ageInterval;
    NotifyChanged();
}

// Moves i entries back. A step that would leave the list is ignored, not clamped: from index 2 a
// step of 5 stays at 2.
void CharacterEditorTabOne::CashDropDownPrev(int32_t i) {
    if (cashIndex_ - i >= 0)
        SetCashIndex(cashIndex_ - i);
}

void CharacterEditorTabOne::CashDropDownNext(int32_t i) {
    // The same rule at the far end: with 10 values, a step of 5 from index 8 would reach 13 and
    // does nothing.
    if (cashIndex_ + i < static_cast<int32_t>(realCash_.size()))
        SetCashIndex(cashIndex_ + i);
}

void CharacterEditorTabOne::SetCashIndex(int32_t index) {
    if (index == cashIndex_ || index < 0 || index >= static_cast<int32_t>(realCash_.size()))
        return;
    cashIndex_ = index;
    OnMoneyChanged(index);
}

// Both the list's direct choice and SetCashIndex end here, so the index is checked again.
void CharacterEditorTabOne::OnMoneyChanged(int32_t cashIndex) {
    if (!calculator_ || cashIndex < 0 || cashIndex >= static_cast<int32_t>(realCash_.size()))
        return;
    cashIndex_ = cashIndex;
    const int64_t cash = realCash_[static_cast<std::size_t>(cashIndex)];
    // Must be read before Money is overwritten, or the old and the new points would be equal and
    // the change would cost nothing.
    const int32_t oldPoints = calculator_->CalculateCashPoints(CustomCharacterData::Money);
    CustomCharacterData::Money = cash;
    const int32_t newPoints = calculator_->CalculateCashPoints(cash);
    cashScore.SetMode(Mode);
    cashScore.FillData(newPoints, 0);
    UpdatePoints(oldPoints, newPoints, "наличные");
    NotifyChanged();
}

// Switches a card whose points come from the settings and whose hours come from the card itself.
// Turning on reports 0 to the full value, turning off the full value to 0, so the two cancel out.
// Without a card the hours are 0 and the id is empty, but the points still count.
void CharacterEditorTabOne::ToggleRuleCard(bool isOn, const std::shared_ptr<Card>& card, int32_t points,
                                           ScoreInfoView& score, bool& scoreShown) {
    score.SetMode(Mode);
    scoreShown = isOn;
    const int32_t time = card ? card->time : 0;
    const std::string id = card ? card->id() : std::string();
    UpdateTime(isOn ? 0 : time, isOn ? time : 0, id);
    UpdatePoints(isOn ? 0 : points, isOn ? points : 0, id);
    if (isOn)
        CustomCharacterData::AddCard(card);
    else
        CustomCharacterData::RemoveCard(card);
    // Read after the card was added or removed, so that the new cash flow reflects it.
    UpdateCashFlow(CustomCharacterData::GetCashFlow());
}

void CharacterEditorTabOne::OnFamilyToggleChanged(bool isOn) {
    // A repeated signal for the state already set must stop here, or the card would be charged or
    // refunded twice.
    if (!settings_ || isOn == family_)
        return;
    family_ = isOn;
    ToggleRuleCard(isOn, familyCard_, settings_->familyPoints, familyScore, familyScoreShown);
    NotifyChanged();
}

void CharacterEditorTabOne::OnGuardianshipToggleChanged(bool isOn) {
    if (!settings_ || isOn == guardianship_)
        return;
    guardianship_ = isOn;
    ToggleRuleCard(isOn, guardianshipCard_, settings_->guardianshipPoints, guardianshipScore, guardianshipScoreShown);
    NotifyChanged();
}

void CharacterEditorTabOne::OnChildrenToggleChanged(bool isOn) {
    if (!settings_ || isOn == children_)
        return;
    Debug::Log(std::string("OnChildrenToggleChanged ") + (isOn ? "True" : "False"));
    // Turning off presses 0, and turning on after a count of 0 presses 1. Both go through
    // OnChildBtnPressed, so charging stays in one place.
    const int32_t count = !isOn ? 0 : (lastChildCount_ > 0 ? lastChildCount_ : 1);
    OnChildBtnPressed(count);
}

// Sets the whole count at once. The settings give each count's total, not a price per child, so
// going from 1 to 3 replaces the total for one with the total for three.
void CharacterEditorTabOne::OnChildBtnPressed(int32_t childCount) {
    if (!settings_)
        return;
    if (childCount == lastChildCount_) {
        // The chosen count pressed again clears the children.
        if (children_)
            OnChildBtnPressed(0);
        return;
    }
    children_ = childCount > 0;
    for (int32_t k = 1; k <= 3; ++k) {
        const std::shared_ptr<Card> card = GetCard(settings_->ChildrenCardId(k));
        // Keeps exactly the cards up to the count: 2 adds cards one and two and removes card
        // three.
        if (k <= childCount)
            CustomCharacterData::AddCard(card);
        else
            CustomCharacterData::RemoveCard(card);
    }
    childrenScoreShown = childCount != 0;
    if (childCount != 0) {
        childrenScore.SetMode(Mode);
        childrenScore.FillData(settings_->ChildrenPoints(childCount), settings_->ChildrenTime(childCount));
    }
    if (lastChildCount_ >= 0) {
        // When the count drops to 0 there is no card for it, so the change is reported under the
        // card of the count being left.
        const std::string& id = settings_->ChildrenCardId(childCount != 0 ? childCount : lastChildCount_);
        UpdateTime(settings_->ChildrenTime(lastChildCount_), settings_->ChildrenTime(childCount), id);
        UpdatePoints(settings_->ChildrenPoints(lastChildCount_), settings_->ChildrenPoints(childCount), id);
    }
    lastChildCount_ = childCount;
    UpdateCashFlow(CustomCharacterData::GetCashFlow());
    NotifyChanged();
}

void CharacterEditorTabOne::OnCareerBtnDown() {
    if (const CardsDeck* deck = CardsDeck::instance())
        CardSelector(deck->workCards, CustomCharacterData::Work(), 0);
}

// Adds every card the job needs and charges those not held before. A need without a point cost is
// still added, with an error line and no charge.
void CharacterEditorTabOne::ChargeNeeds(const std::shared_ptr<Card>& work) {
    for (const std::shared_ptr<Card>& card : CardInVars(work->need())) {
        // Has to be asked before AddCard, after which the card would count as held and its points
        // would be skipped.
        const bool held = CustomCharacterData::HasCard(card->id());
        CustomCharacterData::AddCard(card);
        if (!card->costInPoints)
            Debug::LogError("Карта " + card->id() + " не имеет очков, но нужна для работы " + work->id());
        // A card held already was charged when it was added: charging it again would count it twice.
        else if (!held)
            UpdatePoints(0, *card->costInPoints, card->id());
    }
}

std::string CharacterEditorTabOne::career() {
    // The title in the current language, so that a change of language relabels it too.
    const std::shared_ptr<Card>& work = CustomCharacterData::Work();
    return work ? work->title() : std::string();
}

// Replaces the job. It returns false only when the education picker has to answer first;
// OnEducationSelectViewClosed then unblocks the view.
bool CharacterEditorTabOne::OnCardSelected(const std::string& cardId, int32_t viewId) {
    (void)viewId;
    if (!settings_)
        return true;
    const std::shared_ptr<Card> next = WorkOfId(cardId);
    // A copy, because the old card is removed below while its hours and points are still needed
    // for the final exchange.
    const std::shared_ptr<Card> old = CustomCharacterData::Work();
    if (!next)
        return true;
    if (old) {
        for (const std::shared_ptr<Card>& card : CardInVars(old->need())) {
            // A need no longer held has nothing to refund.
            if (!CustomCharacterData::HasCard(card->id()))
                continue;
            Debug::Log("Удалим карту " + card->id());
            CustomCharacterData::RemoveCard(card);
            if (card->costInPoints)
                UpdatePoints(*card->costInPoints, 0, card->id());
            else
                Debug::LogError("Карта " + card->id() + " не имеет очков, но нужна для работы " + old->id());
        }
        CustomCharacterData::RemoveCard(old);
    }
    const auto namesHigher = [&](const std::string* give) {
        const std::shared_ptr<Card> education = GetEducationCard(*give);
        return education && HasCardInVars(next->need(), education->id());
    };
    // Counts how many of the three higher educations the new job names, from 0 to 3. With 1 or 2
    // named they are added like any other need; only 3 asks the player.
    const int32_t higherNamed = static_cast<int32_t>(namesHigher(&settings_->economicGive)) +
                                namesHigher(&settings_->technicalGive) + namesHigher(&settings_->humanitarianGive);
    // Must come before the needs are charged: a removed education that the new job names then
    // reads as not held and is charged anew, after its refund here.
    if (higherNamed > 0)
        for (const std::shared_ptr<Card>& removed : CustomCharacterData::RemoveEducationCards(excludeAddEducation_))
            UpdatePoints(PointsOf(removed), 0, removed->id());
    CustomCharacterData::AddCard(next);
    careerScore.SetMode(Mode);
    careerScore.FillData(PointsOf(next), next->time);
    UpdateTime(old ? old->time : 0, next->time, next->id());
    // One exchange covers both jobs: an old job of 3 points and a new one of 5 are reported as 3
    // to 5.
    UpdatePoints(PointsOf(old), PointsOf(next), next->id());
    UpdateCashFlow(CustomCharacterData::GetCashFlow());
    NotifyChanged();
    if (higherNamed == 3) {
        // The three educations are alternatives: the player says which. The other needs are held
        // and charged now, the educations once the picker answers.
        for (const std::shared_ptr<Card>& card : CardInVars(next->need())) {
            const bool isHigher = (GetEducationCard(settings_->economicGive) == card) ||
                                  (GetEducationCard(settings_->technicalGive) == card) ||
                                  (GetEducationCard(settings_->humanitarianGive) == card);
            if (isHigher)
                continue;
            const bool held = CustomCharacterData::HasCard(card->id());
            CustomCharacterData::AddCard(card);
            if (card->costInPoints && !held)
                UpdatePoints(0, *card->costInPoints, card->id());
        }
        if (ShowEducationSelect)
            ShowEducationSelect();
        return false;
    }
    ChargeNeeds(next);
    return true;
}

void CharacterEditorTabOne::OnEducationSelectViewClosed(const std::vector<std::string>& toggles) {
    // Comes before the settings check, so the view is released even when the answer can no longer
    // be used.
    UnblockEditorView();
    if (!settings_)
        return;
    for (const std::string& kind : toggles) {
        std::shared_ptr<Card> card;
        if (kind == "economic")
            card = GetEducationCard(settings_->economicGive);
        else if (kind == "technical")
            card = GetEducationCard(settings_->technicalGive);
        else if (kind == "humanitarian")
            card = GetEducationCard(settings_->humanitarianGive);
        // An unknown kind leaves the card null and is skipped, and an education already held is
        // not charged again.
        if (!card || CustomCharacterData::HasCard(card->id()))
            continue;
        CustomCharacterData::AddCard(card);
        UpdatePoints(0, PointsOf(card), card->id());
    }
    NotifyChanged();
}
