#pragma once

#include "editor/BaseCharacterEditorTab.h"
#include "editor/ScoreInfoView.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The editor's first page: avatar, starting cash, career, family, guardianship and children.
// Its face binds the controls to these operations and draws the state below.
class CharacterEditorTabOne : public BaseCharacterEditorTab {
public:
    void FillData(CharacterCard& character, CharacterEditorSettings& settings, PointsCalculator& calculator) override;
    void Clear() override;
    bool OnCardSelected(const std::string& cardId, int32_t viewId) override;
    void ChangeAgeInterval(int32_t ageInterval) override;

    void NextAvatar() { ChangeAvatar(false); }
    void PrevAvatar() { ChangeAvatar(true); }
    void CashDropDownPrev(int32_t i);
    void CashDropDownNext(int32_t i);
    // The cash list's choice.
    void OnMoneyChanged(int32_t cashIndex);
    void OnCareerBtnDown();
    void OnFamilyToggleChanged(bool isOn);
    void OnGuardianshipToggleChanged(bool isOn);
    void OnChildrenToggleChanged(bool isOn);
    void OnChildBtnPressed(int32_t childCount);
    // The answer of the education kind picker: "economic", "technical", "humanitarian".
    void OnEducationSelectViewClosed(const std::vector<std::string>& toggles);

    // Opens the education kind picker (the window sets it); the answer comes back through
    // OnEducationSelectViewClosed.
    std::function<void()> ShowEducationSelect;

    // The state the face draws.
    const std::vector<int64_t>& cashValues() const { return realCash_; }
    int32_t cashIndex() const { return cashIndex_; }
    static std::string career();
    bool family() const { return family_; }
    bool guardianship() const { return guardianship_; }
    bool children() const { return children_; }
    int32_t childCount() const { return lastChildCount_ < 0 ? 0 : lastChildCount_; }
    bool filled() const { return settings_ != nullptr; }
    ScoreInfoView cashScore, careerScore, familyScore, childrenScore, guardianshipScore;
    bool familyScoreShown = false, guardianshipScoreShown = false, childrenScoreShown = false;

protected:
    void OnViewModeChanged() override;

private:
    void ChangeAvatar(bool prev);
    void SetCashIndex(int32_t index);
    void ToggleRuleCard(bool isOn, const std::shared_ptr<Card>& card, int32_t points, ScoreInfoView& score,
                        bool& scoreShown);
    void ChargeNeeds(const std::shared_ptr<Card>& work);

    std::shared_ptr<Card> familyCard_, guardianshipCard_;
    int32_t lastChildCount_ = -1;
    std::vector<std::string> excludeAddEducation_;
    std::vector<int64_t> realCash_;
    int32_t cashIndex_ = -1;
    bool family_ = false, guardianship_ = false, children_ = false;
};
