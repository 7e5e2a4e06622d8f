/*
 * Runs the career events of CardDraws against the fixture's small job ladders and checks what they
 * leave behind: the card recorded by the screen, the player's job and the counter kLastActionWork.
 * ActionWork rolls and picks an event, BoostOnWork and FireFromWork carry it out, and GetBoostCard
 * builds the card for the neighbouring rung. The fixture starts with the tutorial off and the four
 * chances at 0, so a test raises those it needs before it calls. Table tests reuse one player and
 * one screen, so state that a case can leave behind has to be reset at the top of the loop.
 */
#include "CareerFixture.h"
#include "engine/Debug.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Texts = LanguageTexts;

class CardDrawsWorkTest : public CareerFixture {};

// The first roll, 5, must lie below chanceWork for anything to happen. One second roll, 6, is then
// held against the promotion, demotion and firing thresholds in that order, and the first one
// strictly above it wins. With 6, 7 and 0 the promotion fails on 6 > 6 and the demotion succeeds
// on 7 > 6.
TEST_F(CardDrawsWorkTest, TheTutorialRollsOfFiveAndSixMeetTheWorkThresholdsInTurn) {
    struct Case {
        const char* name;
        int32_t work, up, down, fired;
        std::optional<std::string> offered;
        // Empty after a promotion or demotion, because the old job goes as soon as the new one is
        // offered. A firing leaves it in place until its card is taken.
        std::optional<std::string> jobAfter;
    };
    const std::vector<Case> cases{
        {"6 > 5 and 7 > 6 promote", 6, 7, 0, 0, "директор", std::nullopt},
        {"the demotion threshold comes next", 6, 6, 7, 0, "стажёр", std::nullopt},
        {"the firing threshold comes last", 6, 6, 6, 7, "@fired", "менеджер"},
        {"a demotion threshold not above the promotion one never demotes", 6, 7, 7, 0, "директор", std::nullopt},
        {"a roll of 6 meets none of 6, 6 and 6", 6, 6, 6, 6, std::nullopt, "менеджер"},
        {"a work chance of 5 is not above the roll of 5", 5, 100, 100, 100, std::nullopt, "менеджер"},
    };
    TutorialManager::TutorialEnabled = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Firing and the cases without an event leave the job in the deck, so without this the
        // next Hire would add a second one.
        player->decks[CategoryIndex(CardCategory::Work)].clear();
        Hire(*player, "менеджер");
        // The screen keeps its last offer. Without the reset, the case that meets no threshold
        // would still see the директор offered just before it.
        screen->offered.reset();
        SettingsManager::chanceWork = c.work;
        SettingsManager::chanceUp = c.up;
        SettingsManager::chanceDown = c.down;
        SettingsManager::chanceFired = c.fired;
        draws().ActionWork(*player, false);
        EXPECT_EQ(Offered(), c.offered);
        EXPECT_EQ(JobOf(*player), c.jobAfter);
    }
}

// The month cell's call sets the counter to 0 once a card is shown. A call from a card leaves it
// alone, and so does an event that comes to nothing, such as promoting a директор, who has no
// higher rung.
TEST_F(CardDrawsWorkTest, AMonthCellsWorkEventRestartsTheCounterOnlyWhenItShowsACard) {
    TutorialManager::TutorialEnabled = true;
    // Just above the tutorial's first roll of 5, so each case gets through to the second roll of
    // 6.
    SettingsManager::chanceWork = 6;
    struct Case {
        const char* name;
        std::string job;
        int32_t up, fired;
        bool callMonth;
        int32_t counterAfter;
    };
    const std::vector<Case> cases{
        {"a promotion called by the month cell", "менеджер", 7, 0, true, 0},
        {"a firing called by the month cell", "менеджер", 0, 7, true, 0},
        {"a promotion called by a card", "менеджер", 7, 0, false, 5},
        {"a promotion past the top rung shows nothing", "директор", 7, 0, true, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player->decks[CategoryIndex(CardCategory::Work)].clear();
        Hire(*player, c.job);
        // A value other than 0, so that a restarted counter can be told from an untouched one.
        player->kLastActionWork = 5;
        SettingsManager::chanceUp = c.up;
        SettingsManager::chanceFired = c.fired;
        draws().ActionWork(*player, c.callMonth);
        EXPECT_EQ(player->kLastActionWork, c.counterAfter);
    }
}

// The work roll still takes place and is logged for a player without a job, but the logged
// promotion chance is 0 although chanceUp is 100, and no event follows.
TEST_F(CardDrawsWorkTest, AJoblessWorkEventRollsAndLogsButOffersNothing) {
    SettingsManager::chanceWork = 100;
    SettingsManager::chanceUp = 100;
    Debug::Capture capture;
    draws().ActionWork(*player, true);
    EXPECT_EQ(Offered(), std::nullopt);
    EXPECT_TRUE(capture.contains("шанс на выпадение работы = 100 > "));
    EXPECT_TRUE(capture.contains("-шанс 0-повышение 0-понижение 0-увольнение "));
    EXPECT_FALSE(capture.contains("событие работы вызвано"));
    EXPECT_FALSE(capture.containsAt(Debug::Level::Error, ""));
}

// A ladder is made of the jobs that share a subcategory, and the result is null when there is no
// rung in the wanted direction. The bot rule concerns the lowest rung alone: a bot менеджер cannot
// drop to стажёр, yet a bot директор can drop to менеджер.
TEST_F(CardDrawsWorkTest, TheNextRungStopsAtTheLadderEndsAndKeepsBotsOffTheLowest) {
    struct Case {
        const char* name;
        std::string job;
        bool isBot;
        bool boostUp;
        std::optional<std::string> rung;
    };
    const std::vector<Case> cases{
        {"up the office ladder", "стажёр", false, true, "менеджер"},
        {"up to the top", "менеджер", true, true, "директор"},
        {"past the top", "директор", false, true, std::nullopt},
        {"a human down to the lowest rung", "менеджер", false, false, "стажёр"},
        {"a bot never down to the lowest rung", "менеджер", true, false, std::nullopt},
        {"a bot down from the top", "директор", true, false, "менеджер"},
        {"below the lowest rung", "стажёр", false, false, std::nullopt},
        {"jobs without a subcategory share a ladder", "повар", false, true, "шеф"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player->isBot = c.isBot;
        const std::shared_ptr<Card> rung = draws().GetBoostCard(*deck->GetCardByID(c.job), c.boostUp, *player);
        EXPECT_EQ(rung ? std::optional(rung->id()) : std::nullopt, c.rung);
    }
    // A job the ladder does not hold counts as its lowest rung.
    Card stranger("чужак");
    // The Russian subcategory is enough to place the card on the office ladder. Counted as rung 0,
    // it moves up to rung 1, which is менеджер.
    stranger.SetSubcategoryDict(NewLanguageTexts({{"ru", "офис"}}));
    EXPECT_EQ(draws().GetBoostCard(stranger, true, *player)->id(), "менеджер");
}

TEST_F(CardDrawsWorkTest, APromotionCardKeepsTheRungsFlagsAndAddsTheMood) {
    const std::shared_ptr<Card> rung = deck->GetCardByID("менеджер");
    const std::shared_ptr<Card> card = draws().GetBoostCard(*deck->GetCardByID("стажёр"), true, *player);
    ASSERT_NE(card, nullptr);
    // The offer must be a separate card, since its flags, image and texts are changed and the
    // database's card serves later draws too.
    EXPECT_NE(card, rung);
    EXPECT_FALSE(card->reject);
    EXPECT_EQ(card->image, "BoostUpWork");
    // The rung's own flags come first, in lower case although the database writes "Офис, Опыт",
    // and the mood change is appended to them.
    EXPECT_EQ(card->give(), "офис, опыт, mood=" + std::to_string(SettingsManager::moodBoostUp));
    // The offer text stands before the rung's own description in each language. The title put in
    // for @card is the Russian one in both, so the English text reads "Up: Менеджер" and not "Up:
    // Manager".
    EXPECT_EQ(card->GetDescriptionDict(),
              (Texts{{"ru", "Выше: Менеджер\n\nВторая ступень."}, {"en", "Up: Менеджер\n\nThe second rung."}}));
    EXPECT_EQ(card->GetLogTakedDict(), (Texts{{"ru", "@player выше"}, {"en", "@player up"}}));
    // The database's card is left as it was.
    EXPECT_TRUE(rung->reject);
    EXPECT_EQ(rung->give(), "офис, опыт");
}

// Unlike a promotion, a step down drops the rung's "офис, опыт", so taking the card grants no
// flags and changes just the mood.
TEST_F(CardDrawsWorkTest, ADemotionCardGivesOnlyTheMood) {
    const std::shared_ptr<Card> card = draws().GetBoostCard(*deck->GetCardByID("директор"), false, *player);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->id(), "менеджер");
    EXPECT_FALSE(card->reject);
    EXPECT_EQ(card->image, "BoostDownWork");
    EXPECT_EQ(card->give(), "mood=" + std::to_string(SettingsManager::moodBoostDown));
    EXPECT_FALSE(card->GiveFlags());
    EXPECT_EQ(card->GetDescriptionDict(),
              (Texts{{"ru", "Ниже: Менеджер\n\nВторая ступень."}, {"en", "Down: Менеджер\n\nThe second rung."}}));
    EXPECT_EQ(card->GetLogTakedDict(), (Texts{{"ru", "@player ниже"}, {"en", "@player down"}}));
}

TEST_F(CardDrawsWorkTest, APromotionReplacesTheJobWithTheOfferOfTheNextRung) {
    Hire(*player, "стажёр");
    // With another player as the current one, the event has to work on the player passed in, not
    // on whoever has the turn.
    game->SeatAsCurrent(Seat("Other", false));
    EXPECT_TRUE(draws().BoostOnWork(*player, true, false));
    // The old job is removed when the offer is made, without waiting for the player to accept it.
    EXPECT_EQ(JobOf(*player), std::nullopt);
    EXPECT_EQ(Offered(), "менеджер");
    EXPECT_EQ(screen->offered->image, "BoostUpWork");
}

// A refused promotion or demotion must return false before it touches anything: the very same job
// object stays in the deck and no card is shown.
TEST_F(CardDrawsWorkTest, APromotionThatFindsNoRungOrOneThePlayerMayNotGetLeavesTheJob) {
    struct Case {
        const char* name;
        std::string job;
        bool boostUp;
        // Written to the variable "штраф". The director's shield is "штраф>0", so a value of 1
        // bars the step from менеджер to директор.
        int32_t penalty;
    };
    const std::vector<Case> cases{
        {"past the top rung", "директор", true, 0},
        {"below the lowest rung", "стажёр", false, 0},
        {"onto a shielded rung", "менеджер", true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player->decks[CategoryIndex(CardCategory::Work)].clear();
        const std::shared_ptr<Card> job = Hire(*player, c.job);
        player->variables["штраф"] = c.penalty;
        EXPECT_FALSE(draws().BoostOnWork(*player, c.boostUp, true));
        EXPECT_EQ(player->GetWork(), job);
        EXPECT_EQ(Offered(), std::nullopt);
    }
    // With no job at all there is no rung to start from, so the call fails as well.
    player->decks[CategoryIndex(CardCategory::Work)].clear();
    EXPECT_FALSE(draws().BoostOnWork(*player, true, true));
}

// The event window has to be found before the job is removed or the counter restarted. Otherwise
// the player would lose the job without getting an offer in return.
TEST_F(CardDrawsWorkTest, APromotionWithoutAnEventWindowKeepsTheJob) {
    const std::shared_ptr<Card> job = Hire(*player, "стажёр");
    player->kLastActionWork = 3;
    screen->destroy();
    // Gives the scene a step in which to complete the destruction. From here on Offered() must not
    // be called, as it reads through the screen pointer.
    Scene::current().step(0.025);
    Debug::Capture capture;
    EXPECT_FALSE(draws().BoostOnWork(*player, true, true));
    EXPECT_FALSE(draws().FireFromWork(*player, true));
    EXPECT_EQ(player->GetWork(), job);
    EXPECT_EQ(player->kLastActionWork, 3);
    EXPECT_TRUE(capture.containsAt(Debug::Level::Error, "no UIManager"));
}

TEST_F(CardDrawsWorkTest, FiringOffersTheCardThatRemovesTheJobAndLowersTheMood) {
    const std::shared_ptr<Card> job = Hire(*player, "менеджер");
    // A player without a job cannot be fired, and nothing reaches the screen.
    EXPECT_FALSE(draws().FireFromWork(*Seat("Jobless", false), true));
    EXPECT_EQ(Offered(), std::nullopt);

    player->kLastActionWork = 4;
    EXPECT_TRUE(draws().FireFromWork(*player, true));
    EXPECT_EQ(player->kLastActionWork, 0);
    // The job goes only when the card is taken.
    EXPECT_EQ(player->GetWork(), job);
    const Card& card = *screen->offered;
    // This card is built for the occasion and is not one of the database's. It carries the job's
    // id in remove(), so taking it is what ends the job.
    EXPECT_EQ(card.id(), "@fired");
    EXPECT_EQ(card.category, CardCategory::Notification);
    EXPECT_EQ(card.image, "FiredFromWork");
    EXPECT_EQ(card.duration, 0);
    EXPECT_EQ(card.remove(), "менеджер");
    EXPECT_EQ(card.give(), "mood=" + std::to_string(SettingsManager::moodFired));
    EXPECT_EQ(card.GetTitleDict(), (Texts{{"ru", "Уволен"}, {"en", "Fired"}}));
    EXPECT_EQ(card.GetDescriptionDict(), (Texts{{"ru", "Прощай Менеджер"}, {"en", "Farewell Менеджер"}}));
}

TEST_F(CardDrawsWorkTest, AJobOfferIsACopyWithTheOfferTextBeforeItsDescription) {
    // The offered job can differ from call to call, so several draws are checked, each against the
    // base card of the id it returned.
    for (int i = 0; i < 20; ++i) {
        const std::shared_ptr<Card> offer = draws().GetWorkInvitation(player);
        ASSERT_NE(offer, nullptr);
        const std::shared_ptr<Card> base = deck->GetCardByID(offer->id());
        EXPECT_NE(offer, base);
        const LanguageTexts own = base->GetDescriptionDict();
        const std::string title = base->title();
        Texts expected{{"ru", "Работа " + title}, {"en", "Job " + title}};
        // The cook's jobs have no description, so their offer stays at "Работа Повар" with no
        // blank line after it. An office job gets its own text after one.
        for (auto& [language, text] : expected)
            if (const std::string* description = own.find(language))
                text += "\n\n" + *description;
        EXPECT_EQ(offer->GetDescriptionDict(), expected) << offer->id();
    }
}

TEST_F(CardDrawsWorkTest, APlayerWhoMayGetNoJobIsOfferedNone) {
    // Hire adds copies to the player's deck, so the database deck being walked here does not
    // change. Holding all five jobs leaves none to offer.
    for (const std::shared_ptr<Card>& job : deck->GetDeck(CardCategory::Work))
        Hire(*player, job->id());
    EXPECT_EQ(draws().GetWorkInvitation(player), nullptr);
}

}  // namespace
