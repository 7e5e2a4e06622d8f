#pragma once

#include "cards/Card.h"
#include "cards/CharacterCard.h"
#include "editor/CharacterEditorSettings.h"
#include "editor/CharacterEditorViewMode.h"
#include "editor/PointsCalculator.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The base of the editor's three pages. A page edits the working record (CustomCharacterData)
// directly and tells the editor window everything else through six events, which the window
// subscribes while the page is shown; an event without a subscriber goes nowhere. The base also
// holds the card look-ups the pages share.
class BaseCharacterEditorTab {
public:
    using CardList = std::vector<std::shared_ptr<Card>>;

    virtual ~BaseCharacterEditorTab() = default;

    std::function<void(const CardList& cards, const std::shared_ptr<Card>& selected, int32_t viewId)> ShowCardSelector;
    std::function<void(int32_t oldPoints, int32_t newPoints, const std::string& debug)> PointsUpdated;
    std::function<void(int32_t cashflow)> CashFlowUpdated;
    std::function<void(int32_t oldTime, int32_t newTime, const std::string& debug)> TimeUpdated;
    std::function<void()> BlockView;
    std::function<void()> UnblockView;
    CharacterEditorViewMode Mode = CharacterEditorViewMode::Points;

    // The window calls it each time the page becomes the shown one; the page keeps the rules and
    // the calculator (both outlive it until Clear).
    virtual void FillData(CharacterCard& character, CharacterEditorSettings& settings, PointsCalculator& calculator);
    virtual void Clear() {}
    // The picker's answer; false when the page opened a question of its own and will unblock the
    // window itself.
    virtual bool OnCardSelected(const std::string& cardId, int32_t viewId);
    virtual void ChangeAgeInterval(int32_t ageInterval) { (void)ageInterval; }

    // The page's badges follow the mode.
    void ChangeViewMode(CharacterEditorViewMode mode);
    // Forgets the rules and the calculator of the last fill (the window hides).
    void Detach() {
        settings_ = nullptr;
        calculator_ = nullptr;
    }
    // Subscribers of the page's state (its face) hear of every change.
    std::function<void()> Changed;

    // The database card of the id, or none with a warning (not for the school certificate).
    static std::shared_ptr<Card> GetCard(const std::string& cardId);
    // The first education card whose give text contains the value, else the seminar of that id,
    // else none with an error line.
    static std::shared_ptr<Card> GetEducationCard(const std::string& give);
    // The same look-up, silent.
    static std::shared_ptr<Card> FindEducationCard(const std::string& give);
    // The cards a need text names, alternatives included, in order of mention.
    static CardList CardInVars(const std::string& vars);
    // Whether the need text names that card id.
    static bool HasCardInVars(const std::string& vars, const std::string& card);
    // The card ids a need text names, alternatives included: each item is an id, "a/b" or "(a/b)".
    static std::vector<std::vector<std::string>> NeedItems(const std::string& vars);

protected:
    void CardSelector(const CardList& cards, const std::shared_ptr<Card>& card, int32_t viewId);
    void UpdatePoints(int32_t oldPoints, int32_t newPoints, const std::string& debug);
    void UpdateCashFlow(int32_t value);
    void UpdateTime(int32_t oldTime, int32_t newTime, const std::string& debug);
    void BlockEditorView();
    void UnblockEditorView();
    void NotifyChanged();
    virtual void OnViewModeChanged() {}
    // A card's cost in points; a card without one counts 0.
    static int32_t PointsOf(const std::shared_ptr<Card>& card);

    CharacterEditorSettings* settings_ = nullptr;
    PointsCalculator* calculator_ = nullptr;
};
