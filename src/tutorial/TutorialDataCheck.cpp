/*
 * Checks the packaged data against the tutorial script before the tutorial may start. Problems
 * walks the script once, testing forced cards and collecting popup numbers, then tests the
 * character, the month cards, the house's loan terms and the popup texts. CheckBoard finally
 * replays the forced rolls from the start cell, each landing building on the one before. Findings
 * are gathered in one list, so a single run reports several faults.
 */
#include "tutorial/TutorialDataCheck.h"

#include "cards/CardCategory.h"
#include "cards/CardsDeck.h"
#include "config/Localization.h"
#include "tutorial/TutorialStep.h"

#include <algorithm>
#include <set>

namespace {

// The problem text in Problems spells out 50000 and 7 again, so a change here needs the same
// change there.
constexpr int32_t kHouseLoanSum = 50000;
constexpr int32_t kHouseLoanYears = 7;
constexpr const char* kHouse = "деревенский дом";
// The leading space is part of the match: an id must end in a separate word.
constexpr const char* kMonthSuffix = " tutorial";
constexpr std::size_t kMonths = 12;

// The cell kinds the landing after each dice step's press must be.
struct Landing {
    int32_t pressedAt;
    // Must not be empty: the problem text names the first kind as the expected one.
    std::vector<std::string> kinds;
};

const std::vector<Landing>& Landings() {
    // Entries follow the order of play and cover each dice step of the script. Leaving one out
    // would drop its roll from the sum and shift all later cells.
    static const std::vector<Landing> landings = {
        {13, {"Routine", "News"}}, {23, {"Education"}},       {41, {"Routine", "News"}},  {51, {"Income"}},
        {61, {"Month"}},           {71, {"Routine", "News"}}, {81, {"Income"}},           {91, {"Education"}},
        {101, {"Month"}},          {111, {"Income"}},         {121, {"Routine", "News"}}, {131, {"Month"}}};
    return landings;
}

// The roll the press at a dice step is given: the roll is read after the report, so a press that
// advances at once gets the next step's.
int32_t RollOfPress(const TutorialStep& step) {
    // The press at 23 leaves at once, so its roll is the 6 of step 31; the press at 13 leaves
    // after a delay, so step 13's own 4 counts.
    if (step.leave.kind == TutorialLeave::Kind::AtOnce)
        if (const TutorialStep* next = TutorialStepAfter(step.id))
            return next->roll;
    return step.roll;
}

void CheckBoard(const CardsDeck& deck, const std::vector<BoardCellDefinition>& board,
                std::vector<std::string>& problems) {
    // Problems reports a missing character itself, so this only keeps its cell from being read.
    if (!deck.tutorialCharacterCard || board.empty())
        return;
    const auto cells = static_cast<int32_t>(board.size());
    int32_t cell = deck.tutorialCharacterCard->cellNumber;
    if (cell < 0 || cell >= cells) {
        problems.push_back("Tutorial: the tutorial character starts on no cell of the board");
        return;
    }
    for (const Landing& landing : Landings()) {
        const TutorialStep* step = TutorialStepOf(landing.pressedAt);
        const int32_t roll = step ? RollOfPress(*step) : -1;
        // Covers both an unknown step and one without a roll. The walk stops here because later
        // cells cannot be worked out without this roll.
        if (roll <= 0) {
            problems.push_back("Tutorial: step " + std::to_string(landing.pressedAt) + " forces no roll");
            return;
        }
        // The position wraps round the board: with 24 cells and a start at 0, the first five rolls
        // 4, 6, 4, 4, 6 land on 4, 10, 14, 18 and 0.
        cell = (cell + roll) % cells;
        const std::string& kind = board[static_cast<std::size_t>(cell)].event;
        if (std::find(landing.kinds.begin(), landing.kinds.end(), kind) == landing.kinds.end())
            problems.push_back("Tutorial: the press at step " + std::to_string(landing.pressedAt) + " lands on cell " +
                               std::to_string(cell) + " (" + kind + "), not on " + landing.kinds.front());
    }
}

bool EndsWith(const std::string& text, const std::string& end) {
    // The length is compared first, since the unsigned subtraction would wrap for a text shorter
    // than the ending.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

std::vector<std::string> TutorialDataCheck::Problems(const CardsDeck& deck,
                                                     const std::vector<BoardCellDefinition>& board) {
    std::vector<std::string> problems;
    // A set, so a popup used by several steps has its texts checked once.
    std::set<int32_t> popups;
    for (const TutorialStep& step : TutorialScript()) {
        if (!step.card.empty() && !deck.GetCardByID(std::string(step.card)))
            problems.push_back("Tutorial: no card \"" + std::string(step.card) + "\" for step " +
                               std::to_string(step.id));
        for (const auto* actions : {&step.atOnce, &step.whenReady, &step.staging})
            for (const TutorialAction& action : *actions)
                if (action.kind == TutorialAction::Kind::Popup)
                    popups.insert(action.number);
    }
    if (!deck.tutorialCharacterCard)
        problems.emplace_back("Tutorial: no tutorial character");
    const auto months = deck.GetDeck(CardCategory::Month);
    const auto tutorialMonths = std::count_if(
        months.begin(), months.end(), [](const auto& card) { return card && EndsWith(card->id(), kMonthSuffix); });
    if (static_cast<std::size_t>(tutorialMonths) < kMonths)
        problems.push_back("Tutorial: " + std::to_string(tutorialMonths) + " tutorial month cards of 12");
    // A missing house is not reported here, because step 114 forces the same card and the loop
    // above reports it. The 7 years must lie within the card's range: terms of 8 to 20 years fail
    // although the maximum is long enough.
    if (const auto house = deck.GetCardByID(kHouse);
        house && (house->loanSumMax() < kHouseLoanSum || house->loanYearsMax < kHouseLoanYears ||
                  house->loanYearsMin > kHouseLoanYears))
        problems.push_back(std::string("Tutorial: \"") + kHouse + "\" allows no loan of 50000 over 7 years");
    for (const int32_t key : popups) {
        const auto texts = Localization::DictionaryForKey("tutorial" + std::to_string(key));
        for (const char* language : {"ru", "en"}) {
            const auto* text = texts.find(language);
            if (!text || text->empty())
                problems.push_back("Tutorial: no text \"tutorial" + std::to_string(key) + "\" in " + language);
        }
    }
    CheckBoard(deck, board, problems);
    return problems;
}
