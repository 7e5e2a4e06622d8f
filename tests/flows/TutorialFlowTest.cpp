#include "ui/tutorial/TutorialFixture.h"
#include "ui/tutorial/TutorialGuide.h"

#include "cards/CardsDeck.h"
#include "config/Localization.h"
#include "game/GameManager.h"
#include "player/Player.h"
#include "shell/BoardFieldsSelector.h"
#include "shell/CharacterView.h"
#include "shell/CurrencySetupView.h"
#include "shell/MenuView.h"
#include "shell/PlayersCountView.h"
#include "support/screens/PointerDrag.h"
#include "support/screens/Screenshots.h"
#include "tutorial/TutorialStep.h"
#include "ui/BalanceView.h"
#include "ui/BookkeeperView.h"
#include "ui/DialogYesNo.h"
#include "ui/Draggable.h"
#include "ui/NotificationView.h"
#include "ui/turn/BankView.h"
#include "ui/turn/ChoiceView.h"
#include "ui/turn/EducationView.h"
#include "ui/turn/EventView.h"
#include "ui/turn/LoanNewView.h"
#include "ui/turn/TimeView.h"
#include "ui/tutorial/TutorialDrag.h"
#include "ui/tutorial/TutorialPointer.h"
#include "ui/tutorial/TutorialPopup.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <map>
#include <set>

namespace {

constexpr int kTutorialYears = 7;
constexpr int kTutorialSum = 50000;

// A fresh profile takes the tutorial offer and plays the script through the real windows and the
// action queue, frame by frame: each frame it presses the control the pointer is on, once that
// control's window is fully shown, drags the demonstrated booking rows onto their tabs and moves
// the loan's sliders where the marks point.
class TutorialFlowTest : public TutorialFixture {
protected:
    void SetUp() override {
        TutorialFixture::SetUp();
        // A profile made new: it offers the tutorial.
        GameSettings::GameSettingsManager::Settings() = GameSettings::GameSettings{};
        tutorial->ApplyProfileFlag();
        game = GameManager::instance();
    }

    QPoint Middle(const QWidget* widget) const { return widget->mapTo(&canvas(), widget->rect().center()); }
    void Drag(const QWidget* widget, QPoint target) {
        DragOnLayer(canvas(), widget, target, [] { StepFrames(1); });
    }
    static bool Settled(const BaseView* view) { return view->isOn() && view->alpha() >= 1.0f; }
    void Click(QPushButton* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible()) << button->objectName().toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
        StepSeconds(0.6);
    }

    // Whether every window that is on has finished fading in.
    bool WindowsSettled() const {
        const BaseView* windows[] = {ui->eventView,  ui->choiceView,       ui->educationView, ui->timeView,
                                     ui->bookKeeper, ui->notificationView, ui->bankView,      ui->characterView};
        for (const BaseView* window : windows)
            if (window->isOn() && window->alpha() < 1.0f)
                return false;
        return true;
    }

    // The catalogue's and the tree's course of the step is chosen before their OK is pointed at.
    // The player reads the step's text first: it is what tells which course opens Accept.
    bool ChooseTheCourse() {
        const std::string course = tutorial->returnCardForCurrentStep();
        const TutorialPopup* popup = TutorialGuide::instance()->popup();
        const auto read = [&](const std::string& title, bool okOn) {
            courseHints[tutorial->CurrentTutorialStep] = {popup->text(), title, okOn};
        };
        if (Settled(ui->educationView) && !ui->educationView->card) {
            if (popup->alpha() < 1.0f)
                return true;
            for (std::size_t i = 0; i < ui->educationView->rows.size(); ++i)
                if (ui->educationView->rows[i].card && ui->educationView->rows[i].card->id() == course) {
                    read(ui->educationView->rows[i].text, ui->educationView->okInteractable);
                    QTest::mouseClick(ui->educationView->rowButtons[i], Qt::LeftButton);
                }
            return true;
        }
        if (Settled(ui->timeView) && ui->timeView->selected.empty() && !course.empty()) {
            if (popup->alpha() < 1.0f)
                return true;
            for (QPushButton* button : ui->timeView->root()->findChildren<QPushButton*>("course"))
                if (button->property("course").toString().toStdString() == course) {
                    read(CardsDeck::instance()->GetCardByID(course)->title(), ui->timeView->okInteractable);
                    QTest::mouseClick(button, Qt::LeftButton);
                }
            return true;
        }
        return false;
    }

    // A demonstrated row is dragged onto its tab.
    bool DragTheDemonstratedRow() {
        BookkeeperView* books = ui->bookKeeper;
        const TutorialDrag* demo = TutorialGuide::instance()->draggy();
        if (!Settled(books) || !demo->isDemonstrating() || demo->demonstratedStep() != tutorial->CurrentTutorialStep)
            return false;
        for (std::size_t row = 0; row < books->rows.size(); ++row) {
            Draggable* handle = books->rowHandle(static_cast<int32_t>(row));
            if (books->_rowsData[row].isDone() || !handle || !handle->isOn())
                continue;
            Drag(books->rows[row], Middle(ui->balanceView->RectOfButton(books->targets[row])));
            return true;
        }
        return false;
    }

    // A loan mark on a slider: one key press toward what the tutorial's loan needs.
    bool FollowTheLoanMark(QWidget* target) {
        auto* slider = qobject_cast<QSlider*>(target);
        if (!slider || !Settled(ui->bankView))
            return false;
        if (!loanMarks.count(slider->objectName().toStdString()))
            loanMarks[slider->objectName().toStdString()] = tutorial->CurrentTutorialStep;
        // The term goes to seven years; the sum up from too little, else down to what the term allows.
        const bool years = slider->objectName() == "bankYearsCredit";
        const bool down =
            years ? slider->value() > kTutorialYears : ui->bankView->loanNewView()->sumValue() >= kTutorialSum;
        QTest::keyClick(slider, down ? Qt::Key_Left : Qt::Key_Right);
        return true;
    }

    // What the player does in this frame, if anything.
    void Act() {
        if (ChooseTheCourse() || DragTheDemonstratedRow())
            return;
        if (tutorial->CurrentTutorialStep == 122 && Settled(ui->eventView)) {
            // The step shows no pointer: the player picks an option of the card.
            const auto options = ui->eventView->root()->findChildren<QPushButton*>("OptionButton");
            if (!options.isEmpty() && options.front()->isEnabled())
                QTest::mouseClick(options.front(), Qt::LeftButton);
            return;
        }
        TutorialPointer* pointer = TutorialGuide::instance()->highlight();
        if (FollowTheLoanMark(pointer->target()))
            return;
        auto* target = qobject_cast<QPushButton*>(pointer->target());
        // A notice the script does not point at (a month's report on the way) is read and closed.
        if (Settled(ui->notificationView) && (!target || !ui->notificationView->root()->isAncestorOf(target))) {
            if (auto* done = ui->notificationView->root()->findChild<QPushButton*>("Done"); done && done->isEnabled())
                QTest::mouseClick(done, Qt::LeftButton);
            return;
        }
        if (target && pointer->isPulsing() && target->isVisible() && target->isEnabled() && WindowsSettled()) {
            if (target->objectName() == "bankTakeCredit")
                loanMarks["bankTakeCredit"] = tutorial->CurrentTutorialStep;
            QTest::mouseClick(target, Qt::LeftButton);
        }
    }

    // Plays until the tutorial ends or the frames run out; the ids in the order they came.
    std::vector<int32_t> Play(int32_t maxFrames) {
        std::vector<int32_t> ids;
        for (int32_t frame = 0; frame < maxFrames && TutorialManager::TutorialEnabled; ++frame) {
            if (tutorial->CurrentTutorialStep != -1 && (ids.empty() || ids.back() != tutorial->CurrentTutorialStep))
                ids.push_back(tutorial->CurrentTutorialStep);
            Picture();
            Act();
            StepFrames(1);
        }
        return ids;
    }

    // Pictures of the real screen, once each: the pointer on the dice with its popup, the first
    // demonstration mid-carry over the booking window, the loan panel's first mark.
    void Picture() {
        const int32_t step = tutorial->CurrentTutorialStep;
        const TutorialPointer* pointer = TutorialGuide::instance()->highlight();
        const auto take = [this](const char* name) { return pictured.insert(name).second; };
        const auto save = [this](const char* name) {
            QApplication::processEvents();
            SaveScreenshot(canvas(), std::string("tutorial_flow_") + name + "_1280x720");
        };
        if (step == 13 && pointer->isPulsing() && take("dice")) {
            StepSeconds(0.5);
            save("dice");
        } else if (step == 44 && TutorialGuide::instance()->draggy()->isDemonstrating() && take("demonstration")) {
            StepSeconds(1.5);
            save("demonstration");
        } else if (step == 115 && qobject_cast<QSlider*>(pointer->target()) && pointer->isPulsing() &&
                   WindowsSettled() && take("loanMark")) {
            StepSeconds(0.5);
            save("loanMark");
        }
    }

    // The offer of a new game's seats is answered yes.
    void AcceptTheOffer() {
        ASSERT_TRUE(ui->dialogYesNoView->isOn());
        EXPECT_EQ(ui->dialogYesNoView->title, Localization::StringForKey("question_playTutorialTitle"));
        Click(ui->dialogYesNoView->yesButton());
    }

    // The enabled state of the game screen's own controls the tutorial switches: the dice, the
    // balance tabs and the service buttons (the windows set theirs again at each showing).
    static std::map<std::string, bool> ScreenControlStates() {
        std::map<std::string, bool> states;
        for (auto control = static_cast<int32_t>(TutorialControl::diceButton);
             control <= static_cast<int32_t>(TutorialControl::logSales); ++control)
            if (const ButtonPressing* button = TutorialControls::Find(static_cast<TutorialControl>(control)))
                states[std::string(NameOf(static_cast<TutorialControl>(control)))] = button->IsInteractable();
        return states;
    }

    std::map<std::string, int32_t> loanMarks;
    std::set<std::string> pictured;
    // At each step that waits for a course: the step's text, the course's title as its window
    // lists it, and whether Accept was on before the course was picked.
    struct CourseHint {
        std::string text;
        std::string course;
        bool acceptOn = false;
    };
    std::map<int32_t, CourseHint> courseHints;
};

std::vector<int32_t> ScriptOrder() {
    std::vector<int32_t> ids;
    for (const TutorialStep& step : TutorialScript())
        ids.push_back(step.id);
    return ids;
}

const std::vector<std::string> kScriptEvents = {"Tutorial_enter",      "begin",          "Tutorial_step1",
                                                "app Tutorial Step=1", "Tutorial_step2", "app Tutorial Step=2",
                                                "Tutorial_done",       "complete"};

TEST_F(TutorialFlowTest, AFreshProfilePlaysTheWholeScriptThroughTheWindowsAndAReplayFromTheMenuPlaysItAgain) {
    ASSERT_TRUE(TutorialManager::TutorialEnabled);
    ui->playersCountView->Show();
    StepFrames(2);
    AcceptTheOffer();
    const std::vector<int32_t> ids = Play(40 * 900);
    EXPECT_EQ(ids, ScriptOrder());
    EXPECT_EQ(analytics.events, kScriptEvents);
    // The loan was set as its marks asked: the sum or the term, then the checkout, all at step 115.
    EXPECT_EQ(loanMarks["bankTakeCredit"], 115);
    for (const auto& [mark, step] : loanMarks)
        EXPECT_EQ(step, 115) << mark;
    // The catalogue's course, the tree's course and the cottage bought with the loan are the learner's.
    const Player* learner = game->players.at(0);
    for (const char* card : {"подготовка руководителя туториал", "целеполагание", "деревенский дом"})
        EXPECT_TRUE(learner->HasCard(card)) << card;
    // Accept waits for one course in the catalogue and in the tree: the step's text names it.
    ASSERT_EQ(courseHints.size(), 2u);
    for (const auto& [step, hint] : courseHints) {
        EXPECT_FALSE(hint.acceptOn) << step;
        EXPECT_NE(hint.text.find(hint.course), std::string::npos) << step << ": " << hint.text;
        EXPECT_EQ(hint.text.find('@'), std::string::npos) << step << ": " << hint.text;
    }

    // The end gives every button back: once the party waits for the dice, each is on, as in any party.
    EXPECT_FALSE(TutorialManager::TutorialEnabled);
    EXPECT_EQ(tutorial->CurrentTutorialStep, -1);
    EXPECT_FALSE(GameSettings::GameSettingsManager::Settings().TutorialEnabled);
    // What the month cell still raises after the script (a work event's card) is accepted.
    for (int32_t frame = 0; frame < 40 * 10 && !Enabled(TutorialControl::diceButton); ++frame) {
        if (auto* ok = ui->eventView->root()->findChild<QPushButton*>("okButton");
            Settled(ui->eventView) && ok && ok->isVisible() && ok->isEnabled())
            QTest::mouseClick(ok, Qt::LeftButton);
        Act();
        StepFrames(1);
    }
    for (const auto& [control, on] : ScreenControlStates())
        EXPECT_TRUE(on) << control;
    for (int32_t control = 0; control <= static_cast<int32_t>(TutorialControl::bankClose); ++control)
        if (const ButtonPressing* button = TutorialControls::Find(static_cast<TutorialControl>(control))) {
            EXPECT_FALSE(button->forceDisabled()) << NameOf(static_cast<TutorialControl>(control));
        }

    // The replay from the pause menu: quit to the title menu, then its replay button.
    ui->ShowMenu();
    StepSeconds(0.6);
    Click(ui->menuView->button(MenuView::Button::QuitInMenu));
    Click(ui->dialogYesNoView->yesButton());
    Click(ui->menuView->button(MenuView::Button::StartGame));
    analytics.events.clear();
    Click(ui->menuView->button(MenuView::Button::ReplayTutorial));
    if (ui->currencySetupView->isOn())
        Click(ui->currencySetupView->root()->findChild<QPushButton*>("Done"));
    if (ui->boardFieldsSelector->isOn())
        Click(ui->boardFieldsSelector->root()->findChild<QPushButton*>("Done"));
    // A replay asks nothing.
    EXPECT_FALSE(ui->dialogYesNoView->isOn());
    EXPECT_EQ(Play(40 * 900), ids);
    EXPECT_EQ(analytics.events, kScriptEvents);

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
    Player* firstSeat = GameManager::CurrentPlayer();
    ASSERT_NE(firstSeat, nullptr);
    const ButtonPressing* dice = Control(TutorialControl::diceButton);
    ASSERT_TRUE(dice && dice->IsInteractable());
    QTest::mouseClick(dice->button(), Qt::LeftButton);
    StepSeconds(3);
    EXPECT_NE(firstSeat->cellIndex, 0);
    EXPECT_EQ(tutorial->CurrentTutorialStep, -1);
    EXPECT_FALSE(TutorialManager::TutorialEnabled);
    EXPECT_EQ(TutorialGuide::instance()->highlight()->target(), nullptr);
    EXPECT_EQ(analytics.events.size(), events);
}

}  // namespace
