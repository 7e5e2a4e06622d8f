/*
 * Tests the window where seats are set to empty, human or bot, and what it hands on. Pressing a
 * seat changes its entry in playerTypes and its label; Next then makes one Player for each seat
 * that isn't empty and passes them to the character window as playersObjects. The running game
 * isn't touched by this, so its state and players stay as they were. Tutorial flags have to be set
 * before Show, since showing the window is what raises the question or skips the seats.
 */
#include "shell/ShellFixture.h"

#include "config/BuildInfo.h"
#include "config/GameSettingsManager.h"
#include "config/Localization.h"
#include "engine/Debug.h"
#include "shell/CharacterView.h"
#include "shell/MenuView.h"
#include "shell/PlayersCountView.h"
#include "support/screens/Screenshots.h"
#include "tutorial/TutorialManager.h"
#include "ui/DialogYesNo.h"
#include "ui/NotificationView.h"

#include <set>

namespace {

using Choice = PlayersCountView::PlayerButtonChoice;

class PlayersCountViewTest : public ShellFixture {
protected:
    PlayersCountView& seats() const { return *ui->playersCountView; }
    CharacterView& characters() const { return *ui->characterView; }
    void Open() {
        seats().Show();
        StepSeconds(0.6);
    }
    // Gives the label as UTF-8, so it can be compared with the strings from Localization.
    std::string Label(std::size_t seat) const { return seats().playerButtons()[seat]->text().toStdString(); }
};

// The rules are static functions, so this runs without a scene. Seats 1 and 3 go from Empty to
// Human to Bot and back to Empty. Seat 0 has no step to Empty: it stays Human, or swaps Human and
// Bot in a debug build, which keeps at least one player in the party.
TEST(PlayersCountRulesTest, SeatsCycleEmptyHumanBotAndSeatZeroTogglesOnlyInADebugBuild) {
    const struct {
        std::size_t seat;
        Choice from;
        bool debug;
        Choice to;
    } cases[] = {
        {1, Choice::Empty, false, Choice::Human}, {1, Choice::Human, false, Choice::Bot},
        {1, Choice::Bot, false, Choice::Empty},   {3, Choice::Empty, true, Choice::Human},
        {0, Choice::Human, false, Choice::Human}, {0, Choice::Human, true, Choice::Bot},
        {0, Choice::Bot, true, Choice::Human},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlayersCountView::NextChoice(c.seat, c.from, c.debug), c.to)
            << c.seat << " " << static_cast<int>(c.from);
    EXPECT_STREQ(PlayersCountView::LabelKey(Choice::Human), "human");
    EXPECT_STREQ(PlayersCountView::LabelKey(Choice::Bot), "bot");
    EXPECT_STREQ(PlayersCountView::LabelKey(Choice::Empty), "");
}

TEST_F(PlayersCountViewTest, AFreshWindowSeatsOneHumanAndPressingASeatCyclesItsLabel) {
    Open();
    ASSERT_EQ(seats().playerButtons().size(), 4u);
    EXPECT_NE(Label(0).find(Localization::StringForKey("human")), std::string::npos);
    for (std::size_t seat = 1; seat < 4; ++seat) {
        EXPECT_EQ(seats().playerTypes[seat], Choice::Empty);
        // Labels count from one: the seat at index 1 reads "2." while it is empty.
        EXPECT_EQ(Label(seat), std::to_string(seat + 1) + ".") << "an empty seat shows its number and no text";
    }
    EXPECT_TRUE(SaveScreenshot(canvas(), "PlayersCountView_fresh"));
    // Three presses take the seat at index 2 once round the cycle, back to where it began.
    const Choice expected[] = {Choice::Human, Choice::Bot, Choice::Empty};
    for (const Choice choice : expected) {
        Click(seats().playerButtons()[2]);
        EXPECT_EQ(seats().playerTypes[2], choice);
        const char* key = PlayersCountView::LabelKey(choice);
        if (*key) {
            EXPECT_NE(Label(2).find(Localization::StringForKey(key)), std::string::npos) << Label(2);
        }
    }
    // Seat 0 stays human outside a debug build.
    BuildInfo info = BuildInfo::Current();
    // Forced off, so the result doesn't depend on how the tests themselves were built.
    info.debugBuild = false;
    BuildInfo::Set(info);
    Click(seats().playerButtons()[0]);
    EXPECT_EQ(seats().playerTypes[0], Choice::Human);
}

TEST_F(PlayersCountViewTest, NextSeatsHumanEmptyBotHumanAsAPartyOfThreeOnDifferentCharacters) {
    Open();
    // Two presses turn seat 2 from Empty through Human to Bot, and one press makes seat 3 Human.
    // Seat 1 is left empty on purpose.
    Click(seats().playerButtons()[2]);
    Click(seats().playerButtons()[2]);
    Click(seats().playerButtons()[3]);
    EXPECT_TRUE(SaveScreenshot(canvas(), "PlayersCountView_three"));
    Click(seats().nextButton());
    StepSeconds(0.6);
    EXPECT_FALSE(seats().isOn());
    ASSERT_TRUE(characters().isOn());
    ASSERT_EQ(characters().playersObjects.size(), 3u);
    std::set<uint32_t> uids;
    for (std::size_t i = 0; i < 3; ++i) {
        const Player* player = characters().playersObjects[i];
        // Empty seats leave no gap: seats 0, 2 and 3 become entries 0, 1 and 2, so the bot is at
        // index 1.
        EXPECT_EQ(player->isBot, i == 1) << i;
        // The players exist but are inactive and the game is still in NoGame, because characters
        // are chosen before the party starts.
        EXPECT_FALSE(player->gameObject()->isActive());
        uids.insert(player->UID);
    }
    EXPECT_EQ(uids.size(), 3u);
    EXPECT_EQ(game()->state, GameState::NoGame);
}

TEST_F(PlayersCountViewTest, FourSeatsOnTwoCharactersShareThemAndSayWhy) {
    // Leaves two cards for four seats, so characters have to be given twice.
    deck()->characterCards.resize(2);
    Open();
    for (std::size_t seat = 1; seat < 4; ++seat)
        Click(seats().playerButtons()[seat]);
    // Has to exist before the click, or the message logged during seating would be missed.
    Debug::Capture log;
    Click(seats().nextButton());
    StepSeconds(0.6);
    ASSERT_EQ(characters().playersObjects.size(), 4u);
    std::set<uint32_t> uids;
    for (const Player* player : characters().playersObjects)
        uids.insert(player->UID);
    // Exactly two different values: both characters are used before any is shared, and all four
    // seats still got one.
    EXPECT_EQ(uids.size(), 2u);
    EXPECT_TRUE(log.contains("every one of the 2 characters is given already"));
}

// With nothing to hand out, Next must stop before it makes a player. The seats stay open under a
// notice, and the scene holds no leftovers.
TEST_F(PlayersCountViewTest, WithNoCharacterNextSaysSoAndSeatsNobody) {
    deck()->characterCards.clear();
    Open();
    Click(seats().nextButton());
    StepSeconds(0.6);
    EXPECT_TRUE(seats().isOn());
    EXPECT_FALSE(characters().isOn());
    EXPECT_TRUE(ui->newNotificationView->isOn());
    EXPECT_TRUE(Scene::current().findAll<Player>().empty());
}

// Return, Return and the keypad's Enter arrive a frame apart, all before the 0.6 second wait. Only
// the first may act.
TEST_F(PlayersCountViewTest, ReturnSetsUpOnePartyEvenWhenPressedAgainDuringTheFadeOut) {
    Open();
    Key(Qt::Key_Return);
    StepFrames(1);
    Key(Qt::Key_Return);
    StepFrames(1);
    Key(Qt::Key_Enter);
    StepSeconds(0.6);
    EXPECT_EQ(characters().playersObjects.size(), 1u);
    // Counts the scene as well, since a second party made and then replaced in the list would show
    // up only here.
    EXPECT_EQ(Scene::current().findAll<Player>().size(), 1u);
}

TEST_F(PlayersCountViewTest, EscapeReturnsToTheMenuWithoutPlayers) {
    ui->ShowMenu();
    StepSeconds(0.6);
    // Puts the menu into StartGame and hides it, so the state found after Escape can be told from
    // a menu opened in Main.
    ui->menuView->OnStartGameBtnPressed();
    ui->HideMenu();
    StepSeconds(0.6);
    Open();
    Key(Qt::Key_Escape);
    StepSeconds(0.6);
    EXPECT_FALSE(seats().isOn());
    EXPECT_TRUE(ui->menuView->isOn());
    EXPECT_EQ(ui->menuView->currentState(), MenuView::MenuState::StartGame);
    EXPECT_TRUE(Scene::current().findAll<Player>().empty());
}

TEST_F(PlayersCountViewTest, TheTutorialIsOfferedAndYesSeatsOnePlayerOnTheTutorialCharacter) {
    ASSERT_TRUE(deck()->tutorialCharacterCard);
    TutorialManager::TutorialEnabled = true;
    // Shown without the long wait of Open, because the question is up after one frame and the
    // seats come later, if at all.
    seats().Show();
    StepFrames(1);
    ASSERT_TRUE(ui->dialogYesNoView->isOn());
    EXPECT_EQ(ui->dialogYesNoView->title, Localization::StringForKey("question_playTutorialTitle"));
    ui->dialogYesNoView->Yes();
    StepSeconds(0.6);
    ASSERT_EQ(characters().playersObjects.size(), 1u);
    EXPECT_EQ(characters().playersObjects[0]->UID, deck()->tutorialCharacterCard->UID);
    EXPECT_EQ(TutorialManager::instance()->CurrentTutorialStep, 11);
    EXPECT_TRUE(TutorialManager::instance()->TutorialInProcess);
}

// Two flags are told apart here. The running one is switched off because the tutorial can't start,
// while the stored setting stays on, so faulty data doesn't overwrite the player's choice.
TEST_F(PlayersCountViewTest, UnsoundTutorialDataAsksNothingAndShowsTheSeats) {
    // Without its character the tutorial cannot be played.
    deck()->tutorialCharacterCard.reset();
    TutorialManager::TutorialEnabled = true;
    GameSettings::GameSettingsManager::Settings().TutorialEnabled = true;
    seats().Show();
    StepSeconds(0.6);
    EXPECT_FALSE(ui->dialogYesNoView->isOn());
    EXPECT_TRUE(seats().isOn());
    EXPECT_FALSE(TutorialManager::TutorialEnabled);
    EXPECT_TRUE(GameSettings::GameSettingsManager::Settings().TutorialEnabled);
}

TEST_F(PlayersCountViewTest, NoToTheTutorialTurnsItOffAndShowsTheSeats) {
    TutorialManager::TutorialEnabled = true;
    seats().Show();
    StepFrames(1);
    ui->dialogYesNoView->No();
    StepSeconds(0.6);
    EXPECT_FALSE(TutorialManager::TutorialEnabled);
    EXPECT_TRUE(seats().isOn());
}

// Asking for a replay is already a yes, so Show skips both the question and the seats and goes
// straight to the characters with one player.
TEST_F(PlayersCountViewTest, AReplayedTutorialStartsWithoutTheQuestion) {
    TutorialManager::instance()->ReplayTutorial();
    seats().Show();
    StepSeconds(0.6);
    EXPECT_FALSE(ui->dialogYesNoView->isOn());
    EXPECT_TRUE(characters().isOn());
    EXPECT_EQ(characters().playersObjects.size(), 1u);
}

// The players made for the character window aren't added to the party in progress: the current
// player is the same object and the count stays at two.
TEST_F(PlayersCountViewTest, SeatingANewPartyOverARunningOneLeavesItsCurrentPlayer) {
    StartParty(2);
    Player* current = GameManager::CurrentPlayer();
    Open();
    Click(seats().nextButton());
    StepSeconds(0.6);
    EXPECT_EQ(GameManager::CurrentPlayer(), current);
    EXPECT_EQ(game()->players.size(), 2u);
}

}  // namespace
