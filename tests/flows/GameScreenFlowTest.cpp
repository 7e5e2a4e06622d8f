// The real game screen under offscreen Qt: two humans of the packaged characters play a year
// through the real queue, frame by frame, as a player sees it.
#include "ScriptedAnswers.h"

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "game/GameManager.h"
#include "game/PartyAudit.h"
#include "player/Player.h"
#include "support/screens/GameScreenSetup.h"
#include "support/screens/Screenshots.h"
#include "ui/BookkeeperView.h"
#include "ui/ButtonPressing.h"
#include "ui/CameraMovement.h"
#include "ui/DialogYesNo.h"
#include "ui/HudPanel.h"
#include "ui/NameForCardsView.h"
#include "ui/NotificationView.h"
#include "ui/UIManager.h"
#include "ui/board/BoardView.h"
#include "ui/board/GameScreen.h"
#include "ui/board/TokenItem.h"
#include "ui/turn/ChoiceView.h"
#include "ui/turn/EducationView.h"
#include "ui/turn/EventView.h"
#include "ui/turn/FailView.h"
#include "ui/turn/GameOverView.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include <memory>
#include <set>

namespace {

constexpr double kFrame = 1.0 / 40.0;
constexpr int32_t kYearFrames = 60000;

class GameScreenFlowTest : public testing::Test {
protected:
    void SetUp() override {
        Prefs::SetInt("NeedGameUpdate", 0);
        screen = MakeGameScreen(1280, 720);
        screen->StartHumanParty(2);
        // The first frame loads the cards and sets the party up at its end; the next shows it.
        Scene::current().step(kFrame);
        Scene::current().step(kFrame);
        game = GameManager::instance();
        ui = UIManager::instance();
        audit = std::make_unique<PartyAudit>(*game);
    }
    void TearDown() override {
        Scene::resetCurrent();
        screen.reset();
    }

    // The first frame of each kind of step is kept as a picture, under the build folder.
    void Screenshot(const std::string& kind) {
        if (shot.insert(kind).second)
            SaveScreenshot(*screen, "flow_" + kind);
    }
    // A player's click on a control of the screen: the press and release Qt delivers.
    static void Click(QWidget* control) {
        ASSERT_NE(control, nullptr);
        ASSERT_TRUE(control->isVisible());
        QTest::mouseClick(control, Qt::LeftButton);
    }
    void Key(int key) { QTest::keyClick(screen.get(), static_cast<Qt::Key>(key)); }

    void Step() {
        Scene::current().step(kFrame);
        for (const std::string& fault : audit->Check())
            ADD_FAILURE() << fault;
    }

    std::unique_ptr<GameScreen> screen;
    GameManager* game = nullptr;
    UIManager* ui = nullptr;
    std::unique_ptr<PartyAudit> audit;
    ScriptedAnswers script;
    std::set<std::string> shot;
};

TEST_F(GameScreenFlowTest, TwoHumansPlayAYearOnTheGameScreen) {
    ASSERT_EQ(game->players.size(), 2u);
    Player* first = game->players[0];
    Player* second = game->players[1];
    BoardView& board = *screen->boardView();
    const CameraMovement* camera = game->gameObject()->getComponent<CameraMovement>();
    ASSERT_EQ(board.tokenCount(), 2u);
    Screenshot("start");
    script.throwDice = false;
    script.closeNotices = false;
    script.answerQuestions = false;
    script.waitForFadeIn = true;

    int32_t clickedThrows = 0;
    int32_t spaceThrows = 0;
    bool spacePressed = false;
    int32_t clickedNotices = 0;
    int32_t returnedNotices = 0;
    int32_t tokenMoves = 0;
    int32_t viewMoves = 0;
    int32_t questions = 0;
    bool kicked = false;
    QPointF lastToken = board.tokenOf(first)->pos();
    QPointF lastCentre = board.viewCentre();
    // A character starts with the cells of its age behind it, and again when it plays anew.
    int32_t passedBefore = 0;
    int32_t startCells = first->cellsPassed();
    const auto passed = [&] { return passedBefore + first->cellsPassed() - startCells; };
    int32_t frame = 0;
    for (; frame < kYearFrames; ++frame) {
        if (passed() >= 96 && game->state == GameState::Waiting)
            break;
        ASSERT_NE(game->state, GameState::NoGame) << "the party ended at frame " << frame;
        // Half way through the year the second human fails and is asked whether it plays again.
        if (!kicked && passed() >= 48 && GameManager::CurrentPlayer() == second && game->state == GameState::Waiting &&
            !ui->OpenWindow()) {
            kicked = true;
            game->KickPlayer(second);
        }
        if (ui->dialogYesNoView->isOn() && ui->dialogYesNoView->alpha() >= 1) {
            Screenshot("question");
            passedBefore = passed();
            // Every failed human plays its character again: the party stays two.
            Click(ui->dialogYesNoView->yesButton());
            ASSERT_FALSE(ui->dialogYesNoView->isOn());
            ++questions;
            startCells = first->cellsPassed();
            // A character set up anew has the character's cash, not a money operation's.
            audit = std::make_unique<PartyAudit>(*game);
        }
        for (NotificationView* notice : {ui->notificationView, ui->newNotificationView, ui->dividendsNotificationView})
            if (notice->isOn() && notice->alpha() >= 1) {
                Screenshot("notification");
                // By turns a click on its button and the Return key.
                if ((clickedNotices + returnedNotices) % 2 == 0) {
                    Click(notice->doneButton());
                    ++clickedNotices;
                    ASSERT_FALSE(notice->isOn());
                } else {
                    Key(Qt::Key_Return);
                    ++returnedNotices;
                }
            }
        // Each kind of window once it has faded in, before it is answered.
        for (const auto& [kind, view] :
             std::initializer_list<std::pair<const char*, const BaseView*>>{{"offer", ui->eventView},
                                                                            {"choice", ui->choiceView},
                                                                            {"booking", ui->bookKeeper},
                                                                            {"education", ui->educationView},
                                                                            {"names", ui->nameForCardsView},
                                                                            {"bankruptcy", ui->failView},
                                                                            {"gameOver", ui->gameOverView}})
            if (view->isOn() && view->alpha() >= 1)
                Screenshot(kind);
        // The player throws once the board has come to rest on the token.
        if (ui->turnButton->IsInteractable() && game->state == GameState::Waiting && !game->DicesThrown() &&
            !camera->autoMoving) {
            Screenshot("dice");
            // By turns the dice button's click and the Space key.
            if ((clickedThrows + spaceThrows) % 2 == 0) {
                Click(ui->hud()->turnButton());
                ++clickedThrows;
                EXPECT_TRUE(game->DicesThrown());
            } else {
                Key(Qt::Key_Space);
                ++spaceThrows;
                spacePressed = true;
            }
        }
        script.Answer(*game, *ui);
        Step();
        // Space gave the dice button its whole press: the dice were thrown in that frame.
        if (spacePressed) {
            EXPECT_TRUE(game->DicesThrown() || game->state != GameState::Waiting) << "frame " << frame;
        }
        spacePressed = false;
        if (game->state == GameState::Moving)
            Screenshot("moving");
        if (CameraMovement::super)
            Screenshot("handover");
        if (const TokenItem* token = board.tokenOf(first); token && token->pos() != lastToken) {
            ++tokenMoves;
            lastToken = token->pos();
        }
        if (board.viewCentre() != lastCentre) {
            ++viewMoves;
            lastCentre = board.viewCentre();
        }
    }
    ASSERT_LT(frame, kYearFrames) << "the first human passed " << passed() << " cells";
    Screenshot("yearEnd");

    EXPECT_GT(clickedThrows, 10);
    EXPECT_GT(spaceThrows, 10);
    EXPECT_GT(clickedNotices, 0);
    EXPECT_GT(returnedNotices, 0);
    EXPECT_GE(questions, 1);
    EXPECT_EQ(game->players.size(), 2u);
    EXPECT_GT(tokenMoves, 100);
    EXPECT_GT(viewMoves, 20);
    EXPECT_GT(script.answered["booking"] + script.answered["offerTaken"], 0);
}

}  // namespace
