#pragma once

#include "config/Wording.h"
#include "editor/BaseCharacterEditorTab.h"
#include "editor/ScoreInfoView.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The editor's second page: three higher educations (at most two held), three additional ones
// and the list of seminars. Removing the education the job depends on asks first.
class CharacterEditorTabTwo : public BaseCharacterEditorTab {
public:
    enum Kind { Economic, Technical, Humanitarian, Managerial, Marketing, Mba, KindCount };
    struct Education {
        std::shared_ptr<Card> card;
        bool higher = false;
        bool on = false;
        bool interactable = true;
        ScoreInfoView score;
        bool scoreShown = false;
    };

    void FillData(CharacterCard& character, CharacterEditorSettings& settings, PointsCalculator& calculator) override;
    void Clear() override;
    // A seminar picked.
    bool OnCardSelected(const std::string& cardId, int32_t viewId) override;

    // A toggle switched by the player.
    void OnToggleChanged(Kind kind, bool isOn);
    void AddSeminarBtnPressed();
    void RemoveSeminarBtnPressed();
    void OnSeminarSelected(const std::shared_ptr<Card>& card);
    // The answer to "question_RemoveWork".
    void OnDialogClosed(bool answer);

    // Asks a yes/no question (the window sets it to the window manager's dialog).
    std::function<void(Wording text, std::function<void(bool)> answer)> AskYesNo;

    const Education& education(Kind kind) const { return educations_[kind]; }
    const CardList& seminars() const { return seminarViews_; }
    const std::shared_ptr<Card>& selectedSeminar() const { return selectedSeminar_; }
    // Whether the seminar remove button acts: a seminar is selected and the rules do not keep it.
    bool CanRemoveSeminar() const;
    // The selected seminar is one the rules keep fixed: the button leaves it.
    bool SeminarKept() const;
    bool questionPending() const { return !removeCardId_.empty(); }

protected:
    void OnViewModeChanged() override;

private:
    void SetupEducationUI(Kind kind, const std::string& give);
    void RecordHigher(const std::shared_ptr<Card>& card);
    void AddEducation(const std::shared_ptr<Card>& card, bool higher);
    void RemoveEducation(const std::shared_ptr<Card>& card, bool higher);
    void SwitchThirdEducationToggle(const std::shared_ptr<Card>& card);
    void SwitchToggles(bool interactable);
    void AddSeminarRow(const std::shared_ptr<Card>& card);
    void RemoveSeminarRow(const std::shared_ptr<Card>& card);
    bool IsDefaultWorkshop(const std::string& id) const;

    std::array<Education, KindCount> educations_;
    std::string removeCardId_;
    bool removedCardIsHighEducation_ = false;
    int32_t lastToggle_ = -1;
    CardList seminarViews_;
    std::shared_ptr<Card> selectedSeminar_;
    std::shared_ptr<Card> defaultEducation_;
    std::shared_ptr<Card> firstHighEducation_, secondHighEducation_;
};
