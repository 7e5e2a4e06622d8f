// The whole app from its loader under offscreen Qt, on the packaged data: the title menu, a party
// set up through the menu's windows, turns played through the real queue frame by frame, the
// pause menu, saving, quitting to the title menu, loading and deleting a save.
#include "ScriptedAnswers.h"

#include "config/FakeDisplay.h"
#include "config/GameSettingsManager.h"
#include "config/SettingsManager.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "game/GameManager.h"
#include "game/PartyAudit.h"
#include "player/Player.h"
#include "saves/SaveLoad.h"
#include "shell/AppStart.h"
#include "shell/BoardFieldsSelector.h"
#include "shell/CharacterView.h"
#include "shell/CurrencySetupView.h"
#include "shell/LoadGameView.h"
#include "shell/LoaderScreen.h"
#include "shell/MenuView.h"
#include "shell/PlayersCountView.h"
#include "shell/SceneLoader.h"
#include "shell/ShellServices.h"
#include "support/screens/GameScreenSetup.h"
#include "support/screens/Screenshots.h"
#include "support/screens/Typing.h"
#include "ui/DialogCustom.h"
#include "ui/DialogYesNo.h"
#include "ui/InputRecord.h"
#include "ui/UIManager.h"
#include "ui/board/GameScreen.h"

#include <gtest/gtest.h>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <QCoreApplication>
#include <functional>

#include <memory>

namespace {

// One frame is 0.025 s of scene time, so the 22 frames run after a click or key are 0.55 s and the
// 80 allowed for loading are 2 s.
constexpr double kFrame = 1.0 / 40.0;
using Button = MenuView::Button;

// The helpers build on each other: ReachTitleMenu fills game and ui, which are null before it, so
// it has to come before any helper that touches a window or the party. Once audit is set, each
// Step also checks the running party.
class ShellFlowTest : public testing::Test {
protected:
    void SetUp() override {
        screen = MakeUnbuiltGameScreen(1280, 720);
        loader = AppStart::OpenLoader(*screen);
        loaderFace = loader->screen;
    }
    // The scene is reset while the screen still exists; the screen is destroyed last.
    void TearDown() override {
        Scene::resetCurrent();
        ShellServices::Reset();
        screen.reset();
    }

    void Step() {
        // As the app's event loop does between frames: paints among them.
        QCoreApplication::processEvents();
        // The scene moves on before the audit looks, so a fault is reported in the frame that
        // caused it. The failure is not fatal: the run goes on, and a lasting fault is reported
        // again each frame.
        Scene::current().step(kFrame);
        if (audit)
            for (const std::string& fault : audit->Check())
                ADD_FAILURE() << fault;
    }
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i)
            Step();
    }
    // The condition is tested before each step and once more after the last, so one that already
    // holds costs no frame and one met by the last frame still counts. It is evaluated again for
    // the result, so it must have no side effects.
    bool StepUntil(const std::function<bool()>& condition, int frames) {
        for (int i = 0; i < frames && !condition(); ++i)
            Step();
        return condition();
    }
    // A player's click, then the frames of the fades it starts.
    void Click(QPushButton* button) {
        // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible()) << button->objectName().toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
        Steps(22);
    }
    void Key(int key) {
        // Press and release are both recorded before the next frame is stepped, so that frame has
        // to notice a key that is already up again.
        InputRecord::Current().KeyPressed(key);
        InputRecord::Current().KeyReleased(key);
        Steps(22);
    }
    MenuView& menu() const { return *ui->menuView; }

    // From the loader to the title menu.
    void ReachTitleMenu() {
        Step();
        ASSERT_TRUE(loaderFace);
        EXPECT_TRUE(loaderFace->isVisible());
        SaveScreenshot(*screen, "flow_loader");
        // The UI manager may not exist yet while this is polled, hence the null check before
        // MenuIsOn.
        ASSERT_TRUE(StepUntil([] { return UIManager::instance() && UIManager::instance()->MenuIsOn(); }, 80));
        game = GameManager::instance();
        ui = UIManager::instance();
        // The scene no longer holds the loader by now, so the loader pointer must not be used from
        // here on.
        EXPECT_EQ(Scene::current().find<SceneLoader>(), nullptr);
        Steps(22);
        SaveScreenshot(*screen, "flow_titleMenu");
    }

    // A new game offers the board looks first: the shown one is taken.
    void TakeTheOfferedBoard() {
        ASSERT_TRUE(ui->boardFieldsSelector->isOn());
        Click(ui->boardFieldsSelector->root()->findChild<QPushButton*>("Done"));
    }

    // Confirms the seat's character and its dream, answering a difficulty warning with yes.
    void ConfirmSeat() {
        CharacterView& characters = *ui->characterView;
        Click(characters.button("ConfirmButton"));
        // The warning depends on the character offered, so it is answered only if it came up; the
        // dream page must be open either way.
        if (ui->dialogCustom->isOn())
            Click(ui->dialogCustom->yesIconButton());
        ASSERT_TRUE(characters.dreamOpen());
        Click(characters.button("DreamConfirmButton"));
    }

    // New game from the title menu: a human named by typing and a computer opponent.
    void SetUpHumanAndBot(const QString& typedName) {
        Click(menu().button(Button::StartGame));
        Click(menu().button(Button::NewGame));
        // The currency window is optional here: one test starts with the currency not set up, the
        // other with it already done.
        if (ui->currencySetupView->isOn())
            Click(ui->currencySetupView->root()->findChild<QPushButton*>("Done"));
        TakeTheOfferedBoard();
        PlayersCountView& seats = *ui->playersCountView;
        ASSERT_TRUE(seats.isOn());
        // Two clicks on the second seat's button bring it to a computer opponent; the tests check
        // this through isBot of the second player.
        Click(seats.playerButtons()[1]);
        Click(seats.playerButtons()[1]);
        Click(seats.nextButton());
        CharacterView& characters = *ui->characterView;
        ASSERT_TRUE(characters.isOn());
        QLineEdit* name = characters.nameField();
        // The field is emptied first so that the title comes from the typed text alone.
        name->clear();
        TypeText(name, typedName);
        // One confirmation for each of the two seats, the human's first, which is why the name is
        // typed before it.
        ConfirmSeat();
        ConfirmSeat();
    }

    // Turns through the real queue until the first player has played `turns` of them.
    void PlayTurns(int32_t turns) {
        // The turns asked for are a total since the party began, not a number to add, so callers
        // wanting one more pass turnsPassed + 1. The dice are switched on again because
        // UntilFreeToRoll leaves them off. The limit of 24000 frames is ten minutes of game time.
        script.answerQuestions = true;
        script.throwDice = true;
        Player* first = game->players.at(0);
        for (int frame = 0; frame < 40 * 600 && first->turnsPassed < turns; ++frame) {
            script.Answer(*game, *ui);
            Step();
        }
        EXPECT_GE(first->turnsPassed, turns);
    }
    // Plays on until the human may throw the dice, with no window open.
    void UntilFreeToRoll() {
        for (int frame = 0; frame < 40 * 120; ++frame) {
            // The current player is looked up only once the game is waiting. The test comes before
            // any answer, so a human who is already free to roll is left untouched.
            if (game->state == GameState::Waiting && ui->state == UIState::Free && !GameManager::CurrentPlayer()->isBot)
                return;
            // With the dice held back, the human's turn stays open for the caller to press Escape
            // in.
            script.throwDice = false;
            script.Answer(*game, *ui);
            Step();
        }
        ADD_FAILURE() << "the human never got the dice";
    }

    std::unique_ptr<GameScreen> screen;
    SceneLoader* loader = nullptr;
    // Turns null by itself if the loader's widget is deleted, unlike the plain pointers around it.
    QPointer<LoaderScreen> loaderFace;
    GameManager* game = nullptr;
    UIManager* ui = nullptr;
    ScriptedAnswers script;
    std::unique_ptr<PartyAudit> audit;
};

TEST_F(ShellFlowTest, AFreshProfilePlaysAPartySavesQuitsToTheMenuLoadsItAndDeletesASave) {
    GameSettings::GameSettingsManager::Settings().CurrencySetuped = false;
    ReachTitleMenu();
    // The default of -1 tells a key that was never written from a stored 0.
    EXPECT_EQ(Prefs::GetInt("NeedGameUpdate", -1), 0);
    EXPECT_EQ(Prefs::GetInt("NeedUpdateGPS", -1), 0);
    EXPECT_EQ(menu().currentState(), MenuView::MenuState::Main);

    // The spaces around the name are deliberate: the title is expected without them.
    SetUpHumanAndBot("  Ольга  ");
    ASSERT_EQ(game->players.size(), 2u);
    EXPECT_EQ(game->players[0]->title, "Ольга");
    EXPECT_FALSE(game->players[0]->isBot);
    EXPECT_TRUE(game->players[1]->isBot);
    EXPECT_NE(game->players[0]->UID, game->players[1]->UID);
    EXPECT_TRUE(game->players[0]->dream && game->players[1]->dream);
    EXPECT_TRUE(GameSettings::GameSettingsManager::Settings().CurrencySetuped);
    audit = std::make_unique<PartyAudit>(*game);
    SaveScreenshot(*screen, "flow_partyFromMenu");
    PlayTurns(3);

    // Escape, save, continue.
    UntilFreeToRoll();
    const std::string gameId = game->gameId;
    // Copied by value, as the players are gone from the scene after quitting and the loaded ones
    // are compared with this.
    const int32_t turns = game->players[0]->turnsPassed;
    Key(Qt::Key_Escape);
    ASSERT_TRUE(menu().isOn());
    EXPECT_EQ(menu().currentState(), MenuView::MenuState::InGame);
    SaveScreenshot(*screen, "flow_pauseMenu");
    Click(menu().button(Button::SaveGame));
    EXPECT_FALSE(menu().isOn());
    // Automatic saves are skipped, so one of the same party cannot pass for the save just made by
    // hand.
    const auto manual = std::find_if(SaveLoad::savedGames.begin(), SaveLoad::savedGames.end(),
                                     [&](const SavedGame& save) { return !save.isAuto && save.gameId == gameId; });
    ASSERT_NE(manual, SaveLoad::savedGames.end());

    // Quit to the menu: no party, no players, nothing queued.
    Key(Qt::Key_Escape);
    Click(menu().button(Button::QuitInMenu));
    ASSERT_TRUE(ui->dialogYesNoView->isOn());
    Click(ui->dialogYesNoView->yesButton());
    // The audit has followed the party through the frames of that click; the loaded party gets a
    // new one.
    audit.reset();
    Steps(2);
    EXPECT_EQ(game->state, GameState::NoGame);
    EXPECT_TRUE(game->players.empty());
    EXPECT_TRUE(game->actionsQueue.empty());
    // Searches the whole scene, so a player dropped from the list but left in the scene is found
    // too.
    EXPECT_TRUE(Scene::current().findAll<Player>().empty());
    EXPECT_TRUE(menu().isOn());
    EXPECT_EQ(menu().currentState(), MenuView::MenuState::Main);

    // Load the manual save: the same players on the same turn.
    Click(menu().button(Button::StartGame));
    Click(menu().button(Button::LoadGame));
    LoadGameView& list = *ui->loadGameView;
    ASSERT_TRUE(list.isOn());
    SaveScreenshot(*screen, "flow_savedGames");
    std::size_t row = 0;
    for (; row < SaveLoad::savedGames.size(); ++row)
        if (!SaveLoad::savedGames[row].isAuto && SaveLoad::savedGames[row].gameId == gameId)
            break;
    // Rows are taken to stand in the order of savedGames. If no save matched, row equals the
    // number of saves: with 3 saves and 3 buttons, 3 < 3 fails here instead of indexing past the
    // end.
    ASSERT_LT(row, list.rowButtons().size());
    Click(list.rowButtons()[row]);
    ASSERT_EQ(game->state, GameState::Waiting);
    EXPECT_EQ(game->gameId, gameId);
    ASSERT_EQ(game->players.size(), 2u);
    EXPECT_EQ(game->players[0]->title, "Ольга");
    EXPECT_TRUE(game->players[1]->isBot);
    EXPECT_EQ(game->players[0]->turnsPassed, turns);
    audit = std::make_unique<PartyAudit>(*game);
    PlayTurns(turns + 1);

    // Delete a save from the list.
    UntilFreeToRoll();
    Key(Qt::Key_Escape);
    Click(menu().button(Button::LoadGame));
    // Counted just before the deletion, so saves made during play do not upset the comparison.
    const std::size_t before = SaveLoad::savedGames.size();
    ASSERT_FALSE(list.deleteButtons().empty());
    Click(list.deleteButtons().back());
    ASSERT_TRUE(ui->dialogYesNoView->isOn());
    Click(ui->dialogYesNoView->yesButton());
    EXPECT_EQ(SaveLoad::savedGames.size(), before - 1);
    EXPECT_EQ(list.rowButtons().size(), before - 1);
}

TEST_F(ShellFlowTest, ANewGameAbandonedOverARunningPartyLeavesItPlaying) {
    GameSettings::GameSettingsManager::Settings().CurrencySetuped = true;
    ReachTitleMenu();
    SetUpHumanAndBot("Пётр");
    ASSERT_EQ(game->players.size(), 2u);
    // A copy of the pointers, so the later comparison asks for the very same player objects in the
    // same order, not merely equal ones.
    const std::vector<Player*> party = game->players;
    const std::string gameId = game->gameId;
    audit = std::make_unique<PartyAudit>(*game);
    PlayTurns(1);
    UntilFreeToRoll();
    Player* current = GameManager::CurrentPlayer();

    Key(Qt::Key_Escape);
    menu().NewGame();
    // NewGame is called directly, without Click, so the frames of the fade are stepped by hand.
    Steps(22);
    ASSERT_TRUE(ui->dialogYesNoView->isOn());
    Click(ui->dialogYesNoView->yesButton());
    TakeTheOfferedBoard();
    PlayersCountView& seats = *ui->playersCountView;
    ASSERT_TRUE(seats.isOn());
    Click(seats.nextButton());
    ASSERT_TRUE(ui->characterView->isOn());
    // Choosing characters for the new party must not yet replace the player whose turn it is in
    // the running one.
    EXPECT_EQ(GameManager::CurrentPlayer(), current);
    Click(ui->characterView->button("BackButton"));
    ASSERT_TRUE(seats.isOn());
    Click(seats.backButton());
    ASSERT_TRUE(menu().isOn());
    Click(menu().button(Button::Continue));

    EXPECT_EQ(game->players, party);
    EXPECT_EQ(game->gameId, gameId);
    EXPECT_EQ(GameManager::CurrentPlayer(), current);
    // Two players in the whole scene means the abandoned setup left none of its own behind.
    EXPECT_EQ(Scene::current().findAll<Player>().size(), 2u);
    PlayTurns(party[0]->turnsPassed + 1);
}

}  // namespace
