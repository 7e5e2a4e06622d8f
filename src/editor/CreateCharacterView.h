#pragma once

#include "cards/CharacterCard.h"
#include "editor/CharacterEditorSettings.h"
#include "editor/CharacterEditorTabOne.h"
#include "editor/CharacterEditorTabThree.h"
#include "editor/CharacterEditorTabTwo.h"
#include "editor/CharacterEditorViewMode.h"
#include "editor/PointsCalculator.h"
#include "editor/ScoreInfoView.h"
#include "ui/BaseView.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

class EducationSelectView;
class FadeInOut;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class NumberFieldButtons;

// The character editor: three pages (avatar, cash, career and family; education; other cards and
// habits), the name, age and difficulty shared by them, and the budget of points and free hours
// with the monthly cash flow. Done checks the budget, writes the character's file and hands the
// character to the character choice.
class CreateCharacterView : public BaseView {
public:
    static constexpr int32_t kPageCount = 3;

    CreateCharacterView();
    ~CreateCharacterView() override;

    // Prepares the window for a copy of the character, or for a new one; false (logged, with a
    // notice) when the rules cannot be read or fail their check: the editor does not open.
    bool FillData(const CharacterCard* characterCard);
    void Hide() override;
    // Every keyed text and the texts made from the record follow a change of language at once.
    void Relabel() override;
    using BaseView::Hide;

    // The character choice's part, set by it: the saved character for the list and the seat, the
    // deleted one, and the way back on cancel.
    std::function<void(const CharacterCard&)> onCharacterSaved;
    std::function<void(const CharacterCard&)> onCharacterDeleted;
    std::function<void()> onCancelled;

    // The controls' operations.
    void NextTab();
    void PrevTab();
    void Done();
    void Cancel();
    void Delete();
    void SwitchViewMode();
    void OnNameChanged(const std::string& value);
    void OnAgeChanged(int64_t age);
    // The difficulty list's entry: 0 Easy, 1 Medium, 2 High.
    void OnDifficultSelected(int32_t index);
    void OnCardSelected(const std::string& cardId, int32_t viewId);
    void OnCardSelectorClosed();

    // The state the face draws and tests read.
    int32_t currentPage() const { return currentPageIndx_; }
    BaseCharacterEditorTab& page(int32_t index);
    CharacterEditorTabOne& pageOne() { return pageOne_; }
    CharacterEditorTabTwo& pageTwo() { return pageTwo_; }
    CharacterEditorTabThree& pageThree() { return pageThree_; }
    int32_t pointsLeft() const { return calculator_.score(); }
    int32_t hoursLeft() const { return calculator_.time(); }
    int32_t cashFlow() const { return cashFlow_; }
    std::string cashFlowText() const;
    CharacterEditorViewMode viewMode() const { return editorViewMode_; }
    bool blocked() const { return blocked_; }
    bool isCustom() const { return customCharacter_ && customCharacter_->IsCustom; }
    int32_t difficultyIndex() const;
    const std::optional<CharacterCard>& customCharacter() const { return customCharacter_; }
    const std::optional<CharacterEditorSettings>& settings() const { return settings_; }
    ScoreInfoView ageIntervalScore, difficultScore;
    // The budget recomputed from the record, for comparison with the running totals.
    int32_t RecomputedPoints() const;
    int32_t RecomputedHours() const;
    // The children count the record holds (0 to 3).
    int32_t HeldChildren() const;

protected:
    QWidget* MakeWidget(QWidget* canvas) override;
    void OnFirstRun() override;

private:
    CharacterCard CreateDefault() const;
    void PrepareShared();
    void SubscribePicker();
    void SwitchPages();
    void SubscribePage(BaseCharacterEditorTab& tab, bool subscribe);
    void OnPointsUpdated(int32_t oldScore, int32_t newScore);
    void OnTimeUpdated(int32_t oldTime, int32_t newTime);
    void OnCashFlowUpdated(int32_t cashflow);
    void OnShowCardSelector(const BaseCharacterEditorTab::CardList& cards, const std::shared_ptr<Card>& selected,
                            int32_t viewId);
    void OnClosedDialog(bool done);
    void Blocked();
    void Unblocked();
    void SetViewMode();
    void ShowEducationSelect();
    void Refresh();

    CharacterEditorTabOne pageOne_;
    CharacterEditorTabTwo pageTwo_;
    CharacterEditorTabThree pageThree_;
    int32_t currentPageIndx_ = 0;
    std::optional<CharacterCard> customCharacter_;
    std::optional<CharacterEditorSettings> settings_;
    PointsCalculator calculator_;
    int32_t oldAge_ = -1;
    int32_t cashFlow_ = 0;
    int32_t currentDifficultSelected_ = 1;
    CharacterEditorViewMode editorViewMode_ = CharacterEditorViewMode::Points;
    bool blocked_ = false;
    bool open_ = false;

    struct Face;
    Face* face_ = nullptr;
};
