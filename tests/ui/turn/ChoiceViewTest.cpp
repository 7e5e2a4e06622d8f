/*
 * Checks the dialog that offers three kinds of card, from its pictures and captions to what a pick
 * or a refusal sets off. A pick at the top level leads to a catalogue, to a second dialog of sizes
 * or to an offered card, and what follows a closing dialog waits until it has faded. The tests
 * therefore advance frames before looking for the next window or for the game's queue to run. For
 * a computer opponent the same choice is settled at once, without a window.
 */
#include "game/EngineFixture.h"
#include "ui/OnWindows.h"
#include "ui/tutorial/TutorialGuide.h"

#include "ai/AIManager.h"
#include "commands/ChoiceOffer.h"
#include "config/Localization.h"
#include "config/SettingsManager.h"
#include "engine/Random.h"
#include "player/TemplateText.h"
#include "tutorial/TutorialManager.h"
#include "ui/turn/ChoiceView.h"
#include "ui/turn/EducationView.h"
#include "ui/turn/EventView.h"
#include "ui/turn/TimeView.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Uses its own small card database, so each draw below has a known set of possible results.
class ChoiceViewTest : public OnWindows<EngineFixture> {
protected:
    // The gaps matter as much as the cards: TimeManagement is empty and BusinessBig is absent,
    // while RealtyMedium has two cards so that a random draw can be told from a fixed one.
    std::string database() const override {
        return R"({
            "HighEducation": {"вуз": {"title": {"ru": "Вуз"}, "price": -1000, "time": -10, "duration": 3}},
            "Workshop": {"семинар": {"title": {"ru": "Семинар"}, "price": -500, "duration": 2}},
            "TimeManagement": {},
            "BusinessSmall": {"ларёк": {"title": {"ru": "Ларёк"}, "price": -1000, "income": 100}},
            "BusinessMedium": {"кафе": {"title": {"ru": "Кафе"}, "price": -5000, "income": 300}},
            "RealtyMedium": {
                "дача": {"title": {"ru": "Дача"}, "price": -9000, "income": 200},
                "квартира": {"title": {"ru": "Квартира"}, "price": -9000, "income": 200}
            },
            "Stock": {"газ": {"title": {"ru": "Газ"}, "price": -100}},
            "News": {"репетиторство": {"title": {"ru": "Урок"}}}
        })";
    }
    // The base set-up runs first because the lines after it already use the managers, the game and
    // the seats.
    void SetUp() override {
        OnWindows::SetUp();
        managers->addComponent<SettingsManager>();
        managers->addComponent<AIManager>();
        anna = Seat("Анна");
        anna->moneyOp(100000, false);
        game->state = GameState::Event;
    }
    ChoiceView& Choice() const { return *ui->choiceView; }
    // An empty string means that no offer is open, which lets a test check that nothing has
    // appeared yet.
    std::string Offered() const {
        return ui->eventView->isOn() && ui->eventView->card ? ui->eventView->card->id() : "";
    }
    // Puts a copy of the course into the player's deck for its category, which is what makes the
    // dialog treat that kind as being studied.
    void Study(const std::string& id) {
        anna->decks[CategoryIndex(deck->GetCardByID(id)->category)].Add(deck->GetCardByID(id)->DeepCopy());
    }
    Player* anna = nullptr;
};

// What one mode of the dialog must show; pictures and captions are matched to the options by
// position.
struct ModeCase {
    ChoiceType type;
    const char* title;
    std::array<CardCategory, 3> pictures;
    std::array<const char*, 3> captions;
    // True for the two size dialogs, which are reached from the income dialog and so decline by
    // going back to it.
    bool back;
};

TEST_F(ChoiceViewTest, EachModeShowsItsTitlePicturesCaptionsAndDeclinePicture) {
    const ModeCase cases[] = {
        {ChoiceType::Education,
         "choice_education",
         {CardCategory::HighEducation, CardCategory::Workshop, CardCategory::TimeManagement},
         {"choice_highEducation", "choice_workshop", "choice_timeManagement"},
         false},
        {ChoiceType::Income,
         "choice_opportunity",
         {CardCategory::BusinessBig, CardCategory::RealtyBig, CardCategory::Stock},
         {"choice_business", "choice_realty", "choice_stock"},
         false},
        {ChoiceType::Business,
         "choice_business",
         {CardCategory::BusinessSmall, CardCategory::BusinessMedium, CardCategory::BusinessBig},
         {"choice_businessS", "choice_businessM", "choice_businessL"},
         true},
        {ChoiceType::Realty,
         "choice_realty",
         {CardCategory::RealtySmall, CardCategory::RealtyMedium, CardCategory::RealtyBig},
         {"choice_realtyS", "choice_realtyM", "choice_realtyL"},
         true},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.title);
        // The modes are shown one after another without closing the dialog, so anything left over
        // from the previous mode would show up here.
        ui->ShowChoice(c.type);
        EXPECT_TRUE(Choice().isOn());
        EXPECT_EQ(Choice().DialogChoiceType(), c.type);
        EXPECT_EQ(Choice().title, Localization::StringForKey(c.title));
        EXPECT_EQ(Choice().backPicture, c.back);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(Choice().options[i].picture, c.pictures[i]);
            EXPECT_EQ(Choice().options[i].title, Localization::StringForKey(c.captions[i]));
        }
    }
}

TEST_F(ChoiceViewTest, AKindBeingStudiedIsLockedAndAKindWithoutCardsCannotBePicked) {
    Study("вуз");
    ui->ShowChoice(ChoiceType::Education);
    // Both the first and the last option are off, but for different reasons, and only the one
    // being studied carries the lock.
    EXPECT_FALSE(Choice().options[0].interactable);
    EXPECT_TRUE(Choice().options[0].locked);
    EXPECT_TRUE(Choice().options[1].interactable);
    EXPECT_FALSE(Choice().options[1].locked);
    // No time-management card is allowed: off, but no lock.
    EXPECT_FALSE(Choice().options[2].interactable);
    EXPECT_FALSE(Choice().options[2].locked);
    // Picking a disabled option must do nothing, so the dialog is still on afterwards.
    Choice().Choose(0);
    EXPECT_TRUE(Choice().isOn());
}

TEST_F(ChoiceViewTest, AnEducationPickOpensTheCatalogueOnceTheDialogHasFaded) {
    ui->ShowChoice(ChoiceType::Education);
    Choice().Choose(1);
    // The second pick comes while the dialog is fading and must be ignored: the catalogue below
    // still opens for Workshop, not HighEducation.
    Choice().Choose(0);
    EXPECT_FALSE(ui->educationView->isOn());
    Frames(20);
    EXPECT_TRUE(ui->educationView->isOn());
    EXPECT_EQ(ui->educationView->category, CardCategory::Workshop);
}

TEST_F(ChoiceViewTest, IncomeThenBusinessThenBackThenDeclineLogsTheRefusalAfterTheFade) {
    ui->ShowChoice(ChoiceType::Income);
    // Business is not a final pick, so the dialog stays on and changes to the sizes without
    // fading.
    Choice().Choose(0);
    EXPECT_TRUE(Choice().isOn());
    EXPECT_EQ(Choice().DialogChoiceType(), ChoiceType::Business);
    // Cancelling in the size dialog is only a step back, so the log must still be empty after it.
    Choice().Cancel();
    EXPECT_TRUE(Choice().isOn());
    EXPECT_EQ(Choice().DialogChoiceType(), ChoiceType::Income);
    EXPECT_EQ(log->text(), "");
    // With the queue paused, its running again shows the exact moment at which the refusal takes
    // effect.
    game->PauseQueue();
    Choice().Cancel();
    // A repeated cancel during the fade must not log a second refusal or let the queue go early.
    Choice().Cancel();
    // The fade lasts 20 frames: after 19 the queue still waits, and the next one releases it. This
    // is why other tests advance 20.
    Frames(19);
    EXPECT_FALSE(game->QueueRuns());
    Frames(1);
    EXPECT_TRUE(game->QueueRuns());
    const std::string refusal = Helpers::StringWithVars(Localization::StringForKey("logRejectedOnChoice"));
    const std::size_t first = log->text().find(refusal);
    EXPECT_NE(first, std::string::npos);
    // The second search starts behind the first match, so finding nothing proves that the refusal
    // was logged exactly once.
    EXPECT_EQ(log->text().find(refusal, first + refusal.size()), std::string::npos);
}

TEST_F(ChoiceViewTest, RealtyMediumOffersACardOfRealtyMediumOnceTheDialogHasFaded) {
    std::set<std::string> offered;
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        // Fixed seeds make the draws repeatable, and six of them are enough here for both cards to
        // come up.
        Random::Seed(seed);
        ui->ShowChoice(ChoiceType::Income);
        // The first pick opens the realty sizes and the second, with the same index, takes the
        // medium one.
        Choice().Choose(1);
        Choice().Choose(1);
        EXPECT_EQ(Offered(), "");
        Frames(20);
        const std::string id = Offered();
        EXPECT_TRUE(id == "дача" || id == "квартира") << id;
        offered.insert(id);
        // The offer is closed so that the check for an empty offer holds again with the next seed.
        ui->eventView->ForceHide();
    }
    // The draw is the database's own, not always the first card.
    EXPECT_EQ(offered.size(), 2u);
}

TEST_F(ChoiceViewTest, TheStockPickOffersAStock) {
    ui->ShowChoice(ChoiceType::Income);
    Choice().Choose(2);
    Frames(20);
    EXPECT_EQ(Offered(), "газ");
}

TEST_F(ChoiceViewTest, ASizeWithNothingToDrawOffersTheEmptyCard) {
    ui->ShowChoice(ChoiceType::Business);
    // The third size is BusinessBig, for which the database has no card. An offer still appears,
    // with a card of category Other in its place.
    Choice().Choose(2);
    Frames(20);
    ASSERT_TRUE(ui->eventView->isOn());
    EXPECT_EQ(ui->eventView->card->category, CardCategory::Other);
}

TEST_F(ChoiceViewTest, DuringTheTutorialTheSizeChoiceOffersTheCardOfTheStepItAdvancesTo) {
    TutorialManager* tutorial = managers->addComponent<TutorialManager>();
    managers->addComponent<TutorialGuide>();
    Frames(1);
    TutorialManager::TutorialEnabled = true;
    // The size choice of the step whose next step offers this card.
    tutorial->CurrentTutorialStep = 53;
    ui->ShowChoice(ChoiceType::Business);
    Choice().Choose(0);
    EXPECT_EQ(tutorial->lastClick, 0);
    EXPECT_EQ(tutorial->CurrentTutorialStep, 54);
    Frames(20);
    EXPECT_EQ(Offered(), "репетиторство");
    // The flag is static, so leaving it on would carry the tutorial into later tests.
    TutorialManager::TutorialEnabled = false;
}

TEST_F(ChoiceViewTest, AnOpponentsChoiceAndOfferShowNoWindowAndTheQueueRunsOnAtOnce) {
    anna->isBot = true;
    for (const ChoiceType type :
         {ChoiceType::Education, ChoiceType::Income, ChoiceType::Business, ChoiceType::Realty}) {
        SCOPED_TRACE(static_cast<int>(type));
        // The queue is paused again for each type, since the previous choice has already set it
        // running.
        game->PauseQueue();
        ChoiceOffer::ToCurrentSeat(type);
        EXPECT_FALSE(Choice().isOn());
        EXPECT_FALSE(ui->eventView->isOn());
        EXPECT_FALSE(ui->educationView->isOn());
        EXPECT_FALSE(ui->timeView->isOn());
        // No frames are advanced before this, so the opponent's choice must finish inside the call
        // itself.
        EXPECT_TRUE(game->QueueRuns());
    }
}

TEST_F(ChoiceViewTest, AnOpponentStudyingEveryKindDeclinesThroughTheCatalogue) {
    anna->isBot = true;
    Study("вуз");
    Study("семинар");
    // The database has no time-management course, so a copy of the workshop stands in for one.
    // Changing the category on a copy leaves the database's own card as it was.
    auto course = deck->GetCardByID("семинар")->DeepCopy();
    course->category = CardCategory::TimeManagement;
    anna->decks[CategoryIndex(CardCategory::TimeManagement)].Add(course);
    game->PauseQueue();
    ChoiceOffer::ToCurrentSeat(ChoiceType::Education);
    EXPECT_TRUE(game->QueueRuns());
    // The refusal text is the catalogue's, a different one from the text logged when the dialog
    // itself is declined.
    EXPECT_NE(log->text().find(Helpers::StringWithVars(Localization::StringForKey("logRejectedEducation"))),
              std::string::npos);
}

}  // namespace
