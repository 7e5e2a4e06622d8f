/*
 * Manages the second page: six education toggles and a list of seminars, all stored as cards in
 * CustomCharacterData. Toggles and seminar picks share AddEducation and RemoveEducation, which
 * move the card, its points and the default education that stands in while no other is held.
 * Removing an education the current job depends on is put off: RemoveEducation stores the card's
 * id and asks, and OnDialogClosed either restores the toggle or drops the job together with the
 * card. At most two of the three higher educations can be switched on, which RecordHigher and
 * SwitchThirdEducationToggle track in two slots.
 */
#include "editor/CharacterEditorTabTwo.h"

#include "cards/CardsDeck.h"
#include "config/Localization.h"
#include "editor/CustomCharacterData.h"
#include "utils/Helpers.h"

#include <algorithm>

void CharacterEditorTabTwo::FillData(CharacterCard& character, CharacterEditorSettings& settings,
                                     PointsCalculator& calculator) {
    // The higher education slots must be empty before the set-up below records into them, or cards
    // of an earlier fill would still occupy them and lock toggles.
    Clear();
    BaseCharacterEditorTab::FillData(character, settings, calculator);
    SetupEducationUI(Economic, settings.economicGive);
    SetupEducationUI(Technical, settings.technicalGive);
    SetupEducationUI(Humanitarian, settings.humanitarianGive);
    SetupEducationUI(Managerial, settings.managerialGive);
    SetupEducationUI(Marketing, settings.marketingGive);
    SetupEducationUI(Mba, settings.mbaGive);
    seminarViews_.clear();
    selectedSeminar_.reset();
    if (const CardsDeck* deck = CardsDeck::instance())
        for (const std::shared_ptr<Card>& card : deck->seminarCards)
            if (CustomCharacterData::HasCard(card->id()))
                AddSeminarRow(card);
    defaultEducation_ = GetCard(settings.defaultEducation);
    // The default education is added without a charge. AddEducation takes it away without a
    // refund, and RemoveEducation puts it back once no education is left.
    if (CustomCharacterData::NoEducationCards())
        CustomCharacterData::AddCard(defaultEducation_);
    NotifyChanged();
}

void CharacterEditorTabTwo::Clear() {
    lastToggle_ = -1;
    removeCardId_.clear();
    seminarViews_.clear();
    selectedSeminar_.reset();
    defaultEducation_.reset();
    firstHighEducation_.reset();
    secondHighEducation_.reset();
    for (Education& education : educations_) {
        education.on = false;
        education.interactable = true;
        education.score.FillData(0, 0);
        education.scoreShown = false;
    }
    NotifyChanged();
}

void CharacterEditorTabTwo::OnViewModeChanged() {
    for (Education& education : educations_)
        education.score.SetMode(Mode);
}

void CharacterEditorTabTwo::SetupEducationUI(Kind kind, const std::string& give) {
    Education& education = educations_[kind];
    education.card = GetEducationCard(give);
    // Relies on the order of Kind: the three higher educations come first, up to Humanitarian. The
    // locking loops count on the same order.
    education.higher = kind <= Humanitarian;
    education.score.SetMode(Mode);
    if (!education.score.HasPoints())
        education.score.FillData(PointsOf(education.card), 0);
    // Set before RecordHigher, which locks the higher educations that are off. With technical and
    // humanitarian held, the second one recorded locks economic.
    education.on = education.card && CustomCharacterData::HasCard(education.card->id());
    if (education.on && education.higher)
        RecordHigher(education.card);
    education.scoreShown = education.on;
}

// Fills the first free slot. Once both are taken, a further card is not recorded.
void CharacterEditorTabTwo::RecordHigher(const std::shared_ptr<Card>& card) {
    if (!firstHighEducation_) {
        firstHighEducation_ = card;
        return;
    }
    if (secondHighEducation_)
        return;
    secondHighEducation_ = card;
    // At most two higher educations: the one that is off is locked.
    for (int32_t k = Economic; k <= Humanitarian; ++k)
        if (!educations_[k].on)
            educations_[k].interactable = false;
}

void CharacterEditorTabTwo::OnToggleChanged(Kind kind, bool isOn) {
    Education& education = educations_[kind];
    // A locked toggle refuses only to be turned on; turning off is always let through to the
    // removal.
    if (!settings_ || education.on == isOn || (isOn && !education.interactable) || !education.card)
        return;
    // Has to precede AddEducation: RecordHigher locks whichever higher education is still off,
    // which would include this one.
    education.on = isOn;
    education.score.SetMode(Mode);
    education.scoreShown = isOn;
    // Remembered so that answering no in OnDialogClosed can switch this toggle back on.
    lastToggle_ = kind;
    if (isOn)
        AddEducation(education.card, education.higher);
    else
        RemoveEducation(education.card, education.higher);
    NotifyChanged();
}

void CharacterEditorTabTwo::AddEducation(const std::shared_ptr<Card>& card, bool higher) {
    if (higher)
        RecordHigher(card);
    CustomCharacterData::RemoveCard(defaultEducation_);
    RemoveSeminarRow(defaultEducation_);
    CustomCharacterData::AddCard(card);
    UpdatePoints(0, PointsOf(card), card->id());
}

// Reads settings_ unchecked, so it needs a filled page.
bool CharacterEditorTabTwo::IsDefaultWorkshop(const std::string& id) const {
    const std::vector<std::string>& ids = settings_->defaultWorkshopCards;
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Either removes the card now or, when the job would lose its last education, only asks and
// changes nothing yet.
void CharacterEditorTabTwo::RemoveEducation(const std::shared_ptr<Card>& card, bool higher) {
    const std::shared_ptr<Card>& work = CustomCharacterData::Work();
    const CardList needs = work ? CardInVars(work->need()) : CardList();
    if (std::find(needs.begin(), needs.end(), card) != needs.end()) {
        // The job's needs count as alternatives here, and default workshops do not satisfy it. If
        // it needs economic, technical and a workshop, dropping economic passes while technical is
        // held, but asks when only the workshop remains.
        const bool otherHeld = std::any_of(needs.begin(), needs.end(), [&](const std::shared_ptr<Card>& need) {
            return need != card && !IsDefaultWorkshop(need->id()) && CustomCharacterData::HasCard(need->id());
        });
        if (!otherHeld) {
            // Paired with UnblockEditorView in OnDialogClosed.
            BlockEditorView();
            removeCardId_ = card->id();
            removedCardIsHighEducation_ = higher;
            // The card and the job are captured by value, so the question can be worded again
            // later, in the language then set, whatever has happened to them.
            const Wording text([card, work] {
                return Helpers::ReplaceAll(
                    Helpers::ReplaceAll(Localization::StringForKey("question_RemoveWork"), "@eduction", card->title()),
                    "@work", work->title());
            });
            if (AskYesNo)
                AskYesNo(text, [this](bool answer) { OnDialogClosed(answer); });
            return;
        }
    }
    CustomCharacterData::RemoveCard(card);
    if (higher)
        SwitchThirdEducationToggle(card);
    UpdatePoints(PointsOf(card), 0, card->id());
    // Checked after the removal, so taking away the last education brings the default back. It
    // gets a row only if it is one of the seminars.
    if (CustomCharacterData::NoEducationCards() && defaultEducation_) {
        CustomCharacterData::AddCard(defaultEducation_);
        const CardsDeck* deck = CardsDeck::instance();
        if (deck && std::find(deck->seminarCards.begin(), deck->seminarCards.end(), defaultEducation_) !=
                        deck->seminarCards.end())
            AddSeminarRow(defaultEducation_);
    }
}

// Frees the slot of a removed higher education and unlocks the third toggle. With economic first,
// technical second and humanitarian locked, dropping economic moves technical to the first slot
// and leaves humanitarian open. A card in neither slot changes nothing.
void CharacterEditorTabTwo::SwitchThirdEducationToggle(const std::shared_ptr<Card>& card) {
    if (!card)
        return;
    if (firstHighEducation_ && firstHighEducation_->id() == card->id()) {
        firstHighEducation_ = secondHighEducation_;
        secondHighEducation_.reset();
        SwitchToggles(true);
    } else if (secondHighEducation_ && secondHighEducation_->id() == card->id()) {
        secondHighEducation_.reset();
        SwitchToggles(true);
    }
}

void CharacterEditorTabTwo::SwitchToggles(bool interactable) {
    for (int32_t k = Economic; k <= Humanitarian; ++k)
        if (!educations_[k].interactable)
            educations_[k].interactable = interactable;
}

void CharacterEditorTabTwo::OnDialogClosed(bool answer) {
    UnblockEditorView();
    // An empty id means no removal is waiting, so an answer without a question only releases the
    // view.
    if (removeCardId_.empty())
        return;
    if (!answer) {
        // Only the toggle needs restoring, as the card was never removed. For a seminar
        // lastToggle_ is -1 and no toggle is touched.
        if (lastToggle_ >= 0) {
            educations_[lastToggle_].on = true;
            educations_[lastToggle_].score.SetMode(Mode);
            educations_[lastToggle_].scoreShown = true;
        }
        lastToggle_ = -1;
        removeCardId_.clear();
        NotifyChanged();
        return;
    }
    const std::shared_ptr<Card> work = CustomCharacterData::Work();
    if (work) {
        // The job's default workshops leave with it, as the remove button refuses them.
        for (const std::shared_ptr<Card>& need : CardInVars(work->need()))
            if (need->id() != removeCardId_ && IsDefaultWorkshop(need->id()) &&
                std::find(seminarViews_.begin(), seminarViews_.end(), need) != seminarViews_.end()) {
                RemoveSeminarRow(need);
                // Runs while the questioned education is still held. RemoveEducation finds it
                // among the job's needs and goes ahead; with that card gone first, it would ask
                // again and overwrite removeCardId_.
                RemoveEducation(need, false);
            }
        UpdateTime(work->time, 0, work->id());
        UpdatePoints(PointsOf(work), 0, work->id());
        CustomCharacterData::RemoveCard(work);
    }
    const CardList& held = CustomCharacterData::Cards();
    const auto education = std::find_if(held.begin(), held.end(),
                                        [&](const std::shared_ptr<Card>& card) { return card->id() == removeCardId_; });
    if (education != held.end()) {
        // Copied out because RemoveCard changes the list that the iterator points into.
        const std::shared_ptr<Card> card = *education;
        if (removedCardIsHighEducation_)
            SwitchThirdEducationToggle(card);
        CustomCharacterData::RemoveCard(card);
        // Educations charge no hours, so none are refunded.
        UpdatePoints(PointsOf(card), 0, card->id());
        RemoveSeminarRow(card);
    }
    removeCardId_.clear();
    // The job went: so did its income.
    UpdateCashFlow(CustomCharacterData::GetCashFlow());
    NotifyChanged();
}

void CharacterEditorTabTwo::AddSeminarBtnPressed() {
    if (const CardsDeck* deck = CardsDeck::instance())
        CardSelector(deck->seminarCards, nullptr, 0);
}

// Accepts only cards from the deck's seminars; any other id is ignored.
bool CharacterEditorTabTwo::OnCardSelected(const std::string& cardId, int32_t viewId) {
    (void)viewId;
    const CardsDeck* deck = CardsDeck::instance();
    if (!deck || !settings_)
        return true;
    const auto found = std::find_if(deck->seminarCards.begin(), deck->seminarCards.end(),
                                    [&](const std::shared_ptr<Card>& card) { return card->id() == cardId; });
    if (found == deck->seminarCards.end())
        return true;
    selectedSeminar_ = *found;
    AddSeminarRow(*found);
    AddEducation(*found, false);
    UpdateCashFlow(CustomCharacterData::GetCashFlow());
    NotifyChanged();
    return true;
}

void CharacterEditorTabTwo::AddSeminarRow(const std::shared_ptr<Card>& card) {
    if (std::find(seminarViews_.begin(), seminarViews_.end(), card) == seminarViews_.end())
        seminarViews_.push_back(card);
}

// Drops the selection along with the row, so the remove button cannot act on a seminar no longer
// listed.
void CharacterEditorTabTwo::RemoveSeminarRow(const std::shared_ptr<Card>& card) {
    std::erase(seminarViews_, card);
    if (selectedSeminar_ == card)
        selectedSeminar_.reset();
}

void CharacterEditorTabTwo::OnSeminarSelected(const std::shared_ptr<Card>& card) {
    selectedSeminar_ = card;
    NotifyChanged();
}

// A default workshop cannot be removed by the button; it goes when the job that needs it is given
// up.
bool CharacterEditorTabTwo::SeminarKept() const {
    return selectedSeminar_ && settings_ && IsDefaultWorkshop(selectedSeminar_->id());
}

bool CharacterEditorTabTwo::CanRemoveSeminar() const {
    return selectedSeminar_ && settings_ && !SeminarKept();
}

void CharacterEditorTabTwo::RemoveSeminarBtnPressed() {
    if (!CanRemoveSeminar())
        return;
    // Cleared so that answering no about this seminar does not switch on an education toggled
    // earlier.
    lastToggle_ = -1;
    // A copy, since an answer of yes clears selectedSeminar_ through RemoveSeminarRow, while the
    // card is still read below.
    const std::shared_ptr<Card> card = selectedSeminar_;
    RemoveEducation(card, false);
    // A row goes only with its card: a pending question keeps both until it is answered yes.
    if (!CustomCharacterData::HasCard(card->id()))
        RemoveSeminarRow(card);
    NotifyChanged();
}
