#include "tutorial/TutorialFixture.h"

#include "game/GameManager.h"
#include "support/PointerDrag.h"
#include "support/Screenshots.h"
#include "player/Player.h"
#include "tutorial/TutorialDrag.h"
#include "tutorial/TutorialPointer.h"
#include "tutorial/TutorialStep.h"
#include "ui/BalanceView.h"
#include "ui/BookkeeperView.h"
#include "ui/Draggable.h"
#include "shell/CharacterView.h"
#include "ui/NotificationView.h"
#include "ui/turn/ChoiceView.h"
#include "ui/turn/EducationView.h"
#include "ui/turn/EventView.h"
#include "ui/turn/TimeView.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>


namespace {

// A fresh profile takes the tutorial offer and plays the script through the real windows and the
// action queue, frame by frame: each frame it presses the control the pointer is on, once that
// control's window is fully shown, and drags the booking rows onto their tabs.
class TutorialFlowTest : public TutorialFixture {
protected:
    bool demoShot_ = false;
    QPoint Middle(const QWidget* widget) const { return widget->mapTo(&canvas(), widget->rect().center()); }
    void Drag(const QWidget* widget, QPoint target) {
        DragOnLayer(canvas(), widget, target, [] { StepFrames(1); });
    }
    static bool Settled(const BaseView* view) { return view->isOn() && view->alpha() >= 1.0f; }

    // What the player does in this frame, if anything.
    void Act() {
        const std::string course = tutorial->returnCardForCurrentStep();
        if (Settled(ui->educationView) && !ui->educationView->card) {
            for (std::size_t i = 0; i < ui->educationView->rows.size(); ++i)
                if (ui->educationView->rows[i].card && ui->educationView->rows[i].card->id() == course)
                    QTest::mouseClick(ui->educationView->rowButtons[i], Qt::LeftButton);
            return;
        }
        if (Settled(ui->timeView) && ui->timeView->selected.empty() && !course.empty()) {
            for (QPushButton* button : ui->timeView->root()->findChildren<QPushButton*>("course"))
                if (button->property("course").toString().toStdString() == course)
                    QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
        BookkeeperView* books = ui->bookKeeper;
        const TutorialDrag* demo = tutorial->draggy();
        if (Settled(books) && demo->isDemonstrating() && demo->demonstratedStep() == tutorial->CurrentTutorialStep) {
            for (std::size_t row = 0; row < books->rows.size(); ++row) {
                Draggable* handle = books->rowHandle(static_cast<int32_t>(row));
                if (books->_rowsData[row].isDone() || !handle || !handle->isOn())
                    continue;
                Drag(books->rows[row], Middle(ui->balanceView->RectOfButton(books->targets[row])));
                return;
            }
        }
        if (tutorial->CurrentTutorialStep == 122 && Settled(ui->eventView)) {
            const auto options = ui->eventView->root()->findChildren<QPushButton*>("OptionButton");
            if (!options.isEmpty() && options.front()->isEnabled())
                QTest::mouseClick(options.front(), Qt::LeftButton);
            return;
        }
        TutorialPointer* pointer = tutorial->highlight();
        auto* target = qobject_cast<QPushButton*>(pointer->target());
        // A notice the script does not point at (a month's report on the way) is read and closed.
        if (Settled(ui->notificationView) && (!target || !ui->notificationView->root()->isAncestorOf(target))) {
            if (auto* done = ui->notificationView->root()->findChild<QPushButton*>("Done"); done && done->isEnabled())
                QTest::mouseClick(done, Qt::LeftButton);
            return;
        }
        if (target && pointer->isPulsing() && target->isVisible() && target->isEnabled()) {
            const BaseView* windows[] = {ui->eventView, ui->choiceView, ui->educationView, ui->timeView,
                                         ui->bookKeeper, ui->notificationView};
            for (const BaseView* window : windows)
                if (window->isOn() && window->alpha() < 1.0f)
                    return;
            QTest::mouseClick(target, Qt::LeftButton);
        }
    }

    // Plays until the tutorial ends or the frames run out; the ids in the order they came.
    std::vector<int32_t> Play(int32_t maxFrames) {
        std::vector<int32_t> ids;
        for (int32_t frame = 0; frame < maxFrames && TutorialManager::TutorialEnabled; ++frame) {
            if (ids.empty() || ids.back() != tutorial->CurrentTutorialStep)
                if (tutorial->CurrentTutorialStep != -1)
                    ids.push_back(tutorial->CurrentTutorialStep);
            // The first demonstration, caught in the middle of its carry over the real booking window.
            if (!demoShot_ && tutorial->CurrentTutorialStep == 44 && tutorial->draggy()->isDemonstrating()) {
                demoShot_ = true;
                StepSeconds(1.5);
                QApplication::processEvents();
                SaveScreenshot(canvas(), "tutorial_flow_demonstration_1280x720");
            }
            Act();
            StepFrames(1);
        }
        return ids;
    }

    // The offer accepted: the first step, the character window up, the two steps it reports, and
    // the tutorial character's party.
    void AcceptTheOffer() {
        ASSERT_TRUE(tutorial->CanOffer());
        tutorial->MoveToNextStep();
        ui->characterView->Show();
        StepSeconds(1);
        tutorial->MoveToNextStep();
        StepSeconds(1);
        tutorial->MoveToNextStep();
        ui->characterView->Hide();
        StartTutorialParty();
    }
};

std::vector<int32_t> ScriptOrder() {
    std::vector<int32_t> ids;
    for (const TutorialStep& step : TutorialScript())
        ids.push_back(step.id);
    return ids;
}

TEST_F(TutorialFlowTest, AFreshProfilePlaysTheScriptInOrderThroughTheWindows) {
    AcceptTheOffer();
    const std::vector<int32_t> ids = Play(40 * 600);
    // The first two steps came with the offer; the windows played the rest.
    const std::vector<int32_t> script = ScriptOrder();
    const std::vector<int32_t> order(script.begin() + 2, script.end());
    ASSERT_LE(ids.size(), order.size());
    EXPECT_EQ(ids, std::vector<int32_t>(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(ids.size())));
    // As far as the script and the turn engine agree: a month cell's landing books its card before
    // the offered card that step 63 waits for, so the script waits there.
    ASSERT_GE(ids.size(), 21u);
    EXPECT_EQ(ids.back(), 63);
    EXPECT_EQ(analytics.events, (std::vector<std::string>{"Tutorial_enter", "begin", "Tutorial_step1", "app Tutorial Step=1",
                                                          "Tutorial_step2", "app Tutorial Step=2"}));

    // Quitting to the menu disables the tutorial: nothing of it is left on the buttons or runs on.
    tutorial->DisableTutorial();
    for (int32_t control = 0; control <= static_cast<int32_t>(TutorialControl::bankClose); ++control)
        if (const ButtonPressing* button = TutorialControls::Find(static_cast<TutorialControl>(control)))
            EXPECT_FALSE(button->forceDisabled()) << NameOf(static_cast<TutorialControl>(control));
    const std::size_t events = analytics.events.size();
    StepSeconds(10);
    EXPECT_EQ(tutorial->CurrentTutorialStep, -1);
    EXPECT_EQ(analytics.events.size(), events);
}

}  // namespace

namespace {

TEST_F(TutorialFlowTest, AReplayPlaysTheSameStepsAndAfterItTwoHumansPlayWithoutTheTutorial) {
    AcceptTheOffer();
    const std::vector<int32_t> first = Play(40 * 120);
    tutorial->DisableTutorial();
    StepFrames(2);

    // The menu's replay: the profile flag on again, and the next new game starts the script.
    tutorial->ReplayTutorial();
    EXPECT_TRUE(tutorial->IsReplayTutorial);
    analytics.events.clear();
    AcceptTheOffer();
    const std::vector<int32_t> replay = Play(40 * 120);
    EXPECT_EQ(replay, first);
    EXPECT_EQ(analytics.events.front(), "Tutorial_enter");
    tutorial->DisableTutorial();
    EXPECT_FALSE(GameSettings::GameSettingsManager::Settings().TutorialEnabled);

    // An ordinary party of two humans: a turn is played and the tutorial neither steps nor switches.
    const std::size_t events = analytics.events.size();
    const CardsDeck* deck = CardsDeck::instance();
    std::vector<Player*> party;
    for (int32_t seat = 0; seat < 2; ++seat) {
        Player* player = game->GetInstantiatedPlayer();
        player->SetupFromCharacterCard(deck->characterCards.at(static_cast<std::size_t>(seat)), seat);
        party.push_back(player);
    }
    game->SetupParty(party, nullptr);
    StepSeconds(3);
    Player* first_seat = game->currentPlayerScript;
    ASSERT_NE(first_seat, nullptr);
    const ButtonPressing* dice = Control(TutorialControl::diceButton);
    ASSERT_TRUE(dice && dice->IsInteractable());
    QTest::mouseClick(dice->button(), Qt::LeftButton);
    StepSeconds(3);
    EXPECT_NE(first_seat->cellIndex, 0);
    EXPECT_EQ(tutorial->CurrentTutorialStep, -1);
    EXPECT_FALSE(TutorialManager::TutorialEnabled);
    EXPECT_EQ(tutorial->highlight()->target(), nullptr);
    EXPECT_EQ(analytics.events.size(), events);
}

}  // namespace
