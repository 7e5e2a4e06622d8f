/*
 * Plays the same two-character party twice on a fresh profile, first without a screen and then on
 * one, and checks which month cards come up and whether work events reach the log. The flow cards
 * get extra month cards spliced in as text before they are written as resources. A probe run
 * between frames collects the cards on offer, and the checks then read that set and the log lines
 * the pass added.
 */
#include "FlowCards.h"
#include "PartyFixture.h"

#include "cards/CardCategory.h"
#include "config/GameSettingsManager.h"
#include "engine/Random.h"
#include "tutorial/TutorialManager.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace {

constexpr const char* kCharacters = R"({
    "a": {"UID": 1, "title": {"ru": "Аня", "en": "Anya"}, "money": 150000, "avatar": "1", "cell": 0, "age": 30,
          "dream": "яхта", "gameDifficulty": "Medium", "cards": ["инженер"]},
    "b": {"UID": 2, "title": {"ru": "Боря", "en": "Borya"}, "money": 90000, "avatar": "2", "cell": 0, "age": 30,
          "dream": "яхта", "gameDifficulty": "Easy", "cards": ["повар"]}
})";

// The flow cards with the month cards of both kinds and the month action that shows them.
std::string CardsWithTutorialMonths() {
    std::string months;
    // Each month gives two cards, the plain name and the name with " tutorial" after it, so the id
    // alone tells which one was drawn. The raw strings open with the quote that closes the name.
    for (std::size_t i = 0; i < Helpers::months.size(); ++i) {
        const std::string name(Helpers::months[i]);
        months += std::string(i ? ", " : "") + "\"" + name +
                  R"(": {"description": {"ru": "Месяц"}, "duration": 0, "reject": true}, )" + "\"" + name +
                  R"( tutorial": {"description": {"ru": "Урок"}, "duration": 0, "reject": true})";
    }
    std::string cards = FlowCards();
    const std::string actions = R"("MonthAction": {)";
    // The matched text is put back behind the new Month section, so the new action becomes the
    // first entry of MonthAction. Without a match, find gives npos and replace throws
    // std::out_of_range.
    cards.replace(cards.find(actions), actions.size(),
                  R"("Month": {)" + months + "}, " + actions + R"("месяц": {"action": "месяц", "chance": 12}, )");
    return cards;
}

class OrdinaryPartyRulesFlowTest : public PartyFixture {};

// A new profile arms the tutorial's offer; a party started without it plays the real rules: its month
// cells draw month actions, which show the month's own card, and count the work events.
TEST_F(OrdinaryPartyRulesFlowTest, APartyOnAFreshProfileShowsTheMonthsOwnCardNotTheTutorialsAndCountsWorkEvents) {
    for (const bool onScreen : {false, true}) {
        SCOPED_TRACE(onScreen ? "on the game screen" : "headless");
        Scene::resetCurrent();
        screen.reset();
        std::filesystem::remove(GameSettings::GameSettingsManager::Path());
        // Settings held in memory would outlive the deleted file and carry over into the second
        // pass.
        GameSettings::GameSettingsManager::Unload();
        ASSERT_TRUE(GameSettings::GameSettingsManager::Settings().TutorialEnabled);
        screenSize = onScreen ? std::optional(QSize(1280, 720)) : std::nullopt;
        Random::Seed(5);
        WriteResources(CardsWithTutorialMonths(), kCharacters);
        StartParty({0, 1});
        EXPECT_FALSE(TutorialManager::TutorialEnabled);

        std::set<std::string> offered;
        // The journal runs on across both passes, so lines from the first must not satisfy the
        // second.
        const std::size_t logged = Diagnostics().size();
        Player* first = Seat(0);
        ASSERT_TRUE(StepUntil(
            [&] {
                // StepUntil calls this before each Step, so an offer is recorded before the script
                // answers it.
                if (ui->eventView->isOn() && ui->eventView->card)
                    offered.insert(std::string(CardCategoryName(ui->eventView->card->category)) + "/" +
                                   ui->eventView->card->id());
                // From cell 0, 30 cells lead past the month cells at 8, 16 and 24.
                return !game->IsInParty(first) || first->cellsPassed() >= 30;
            },
            40 * 60 * 20));
        // The slash keeps "MonthAction/" ids from matching.
        const bool monthCard = std::any_of(offered.begin(), offered.end(),
                                           [](const std::string& card) { return card.starts_with("Month/"); });
        const bool tutorialCard = std::any_of(offered.begin(), offered.end(),
                                              [](const std::string& card) { return card.ends_with(" tutorial"); });
        // A month card shows only through a drawn "месяц" action.
        EXPECT_TRUE(monthCard) << testing::PrintToString(offered);
        EXPECT_FALSE(tutorialCard);
        const bool workCounted =
            std::any_of(Diagnostics().begin() + static_cast<std::ptrdiff_t>(logged), Diagnostics().end(),
                        [](const std::string& line) { return line.starts_with("событие работы"); });
        EXPECT_TRUE(workCounted);
    }
}

}  // namespace
