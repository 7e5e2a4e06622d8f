// Every window a player must answer or read stands over the balance sheet, the game log and the
// heads-up buttons, with each of its buttons reached where it is drawn, at the game window's sizes
// and in both languages, after the player has pressed the sheet and the log as players do. Each
// window is opened by the operation the game opens it with, alone, and kept as a picture.
#include "support/screens/PartyScreen.h"
#include "support/screens/Screenshots.h"
#include "support/screens/WindowCoverChecks.h"
#include "support/screens/WindowFitChecks.h"

#include "cards/CardsDeck.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "game/GameManager.h"
#include "player/Bookkeeper.h"
#include "player/Player.h"
#include "shell/LoadGameView.h"
#include "shell/PlayersCountView.h"
#include "shell/RateUsView.h"
#include "shell/SettingsView.h"
#include "ui/BalanceView.h"
#include "ui/BaseView.h"
#include "ui/DebugView.h"
#include "ui/LogPanel.h"
#include "ui/LogView.h"
#include "ui/UIManager.h"
#include "ui/board/GameScreen.h"
#include "ui/turn/BankView.h"
#include "ui/turn/CardView.h"
#include "ui/turn/FailView.h"
#include "ui/turn/GameOverView.h"

#include <gtest/gtest.h>
#include <QCoreApplication>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>

namespace {

// One frame lasts 0.025 seconds; the test adds one to each fade so that the last step of it is
// surely past.
constexpr double kFrame = 1.0 / 40.0;

// Windows this test does not open, each with its reason.
const std::map<std::string, std::string> kLeftOut = {
    {"BalanceView", "the sheet is the panel the others must stand over"},
    {"CharacterView", "the new party's character choice covers the whole game window by design"},
    {"CreateCharacterView", "the character editor covers the whole game window by design"},
    {"CardsSelectorView", "the editor's card picker opens only over the editor"},
    {"EducationSelectView", "the editor's question opens only over the editor"},
};

// Each case makes its own game window and party for one pair of size and language. Three sizes by
// two languages give six cases, and within a case the windows are opened one after another on the
// same party, so what one opening does to the player is still there for the next.
class WindowOrderTest : public testing::TestWithParam<std::tuple<QSize, const char*>> {
protected:
    void SetUp() override {
        // Set before the game screen is made, so that the value already stands when the game
        // starts up.
        Prefs::SetInt("NeedGameUpdate", 0);
        const auto& [size, language] = GetParam();
        // The fixed number seeds the party, so the pictures and faults of one run can be compared
        // with those of the next.
        screen = MakePartyScreen(size, language, 20261218);
        // The singletons are asked for only once the screen is made, and at(0) throws if the party
        // has no player.
        game = GameManager::instance();
        ui = UIManager::instance();
        human = game->players.at(0);
    }
    void TearDown() override {
        // The scene is reset while the game screen still exists, and the screen goes after it.
        // Keep this order: `game`, `ui` and `human` are plain pointers and must not be used from
        // here on.
        Scene::resetCurrent();
        screen.reset();
    }

    static void StepSeconds(double seconds) { StepScreenSeconds(seconds); }

    // The player looks at the sheet's assets and presses the game log, where they lie.
    void PressThePanels() {
        // The cast gives both entries the one pointer type that a braced list in a range loop
        // needs.
        for (QWidget* panel : {ui->balanceView->RectOfButton(BalanceState::Active),
                               static_cast<QWidget*>(LogView::instance()->panel())}) {
            // A fatal check leaves only this method, not the test that called it, so the caller
            // still opens its window afterwards.
            ASSERT_NE(panel, nullptr);
            ASSERT_TRUE(panel->isVisible()) << panel->objectName().toStdString();
            ClickThroughWindow(*panel);
            StepSeconds(kFrame);
        }
    }

    // Answers null for an empty deck, otherwise the entry at its beginning. The card and
    // bookkeeper openings rely on the small business deck having a card.
    std::shared_ptr<Card> FirstCard(CardCategory category) const {
        const auto& deck = CardsDeck::instance()->GetDeck(category);
        return deck.empty() ? nullptr : *deck.begin();
    }

    // The operation each window is opened with in a party.
    std::map<std::string, std::function<void()>> Openings() {
        // The keys are the names of the windows' game objects, by which the test looks them up.
        // Building the map opens nothing: each function runs only when its window's turn comes. A
        // new window needs an entry here or in kLeftOut, or the test stops at it.
        return {
            {"MenuView", [this] { ui->ShowMenu(); }},
            {"SettingsView", [this] { ui->settingsView->Show(); }},
            {"LoadGameView", [this] { ui->loadGameView->Show(); }},
            {"PlayersCountView", [this] { ui->playersCountView->Show(); }},
            {"CardView",
             [this] {
                 human->TakeCard(*FirstCard(CardCategory::BusinessSmall), false);
                 // The window is given what the player holds under that id after taking the card,
                 // not the deck's entry itself.
                 ui->ShowCard(human->FindCard(FirstCard(CardCategory::BusinessSmall)->id()));
             }},
            {"EventView", [this] { ui->ShowEvent(FirstCard(CardCategory::RealtySmall)); }},
            {"ChoiceView", [this] { ui->ShowChoice(ChoiceType::Income); }},
            {"EducationView", [this] { ui->ShowEducationDialog(CardCategory::HighEducation); }},
            {"TimeView", [this] { ui->ShowTime(true, nullptr); }},
            {"BookkeeperView",
             [this] {
                 // With no booking to make, nothing is opened, and the test then reports that the
                 // window did not come up.
                 if (const auto step = Bookkeeper::BookTaking(FirstCard(CardCategory::BusinessSmall)))
                     ui->ShowBookkeeper(*step);
             }},
            {"NotificationView", [this] { ui->ShowNotification(Wording("Title"), Wording("Text")); }},
            {"NewNotificationView", [this] { ui->ShowNewNotification(Wording("Title"), Wording("Text"), [] {}); }},
            {"DialogYesNo", [this] { ui->ShowDialogYesNo(Wording("Title"), Wording("Text"), [](bool) {}); }},
            {"DialogCustom", [this] { ui->ShowCustomYesNoDialog(Wording("Text"), [](bool) {}); }},
            {"BankView", [this] { ui->ShowBank(nullptr); }},
            {"StockView", [this] { ui->ShowStock(nullptr); }},
            {"MarketView", [this] { ui->ShowMarket(); }},
            {"FailView",
             [this] {
                 // The amount is the difference from the present cash, so the debt comes out the
                 // same whatever earlier windows did: from 60,000 it is -310,000, which leaves
                 // -250,000. The debt is made before the window is set up and shown.
                 human->moneyOp(-250000 - human->money(), false);
                 ui->SetupFail();
                 ui->ShowFail();
             }},
            {"GameOverView", [this] { ui->ShowGameOver(false); }},
            {"NameForCardsView", [this] { ui->ShowNameForCards(2, [](const std::vector<std::string>&) {}); }},
            {"RateUsView", [this] { ui->ShowRateUs(); }},
            {"DividendsNotificationView", [this] { ui->ShowDividendsNotification(Wording("Title"), Wording("Text")); }},
            {"CurrencySetupView", [this] { ui->ShowCurrencySetup([] {}); }},
            {"BoardFieldsSelector", [this] { ui->ShowBoardsSelector([] {}); }},
            {"AchievementsView", [this] { ui->ShowAchievements(); }},
        };
    }

    // The only owner among these members; the three pointers below are borrowed and are filled in
    // SetUp.
    std::unique_ptr<GameScreen> screen;
    GameManager* game = nullptr;
    UIManager* ui = nullptr;
    Player* human = nullptr;
};

// Goes through the windows the manager lists, not through the openings, so a window added to the
// game cannot be missed. For each one it presses the panels, opens the window, waits out the fade,
// takes the picture, checks the cover and hides the window again.
TEST_P(WindowOrderTest, EveryWindowStandsOverTheSheetTheLogAndTheHudWithEachButtonReached) {
    const std::map<std::string, std::function<void()>> openings = Openings();
    for (BaseView* view : ui->AllWindows()) {
        const std::string name = view->gameObject()->name();
        if (kLeftOut.count(name))
            continue;
        const auto opening = openings.find(name);
        ASSERT_NE(opening, openings.end()) << name << " is neither opened here nor listed as left out";
        SCOPED_TRACE(name);
        // Pressed anew before each window, so that the sheet and the log are what the player
        // touched last when it opens.
        PressThePanels();
        opening->second();
        StepSeconds(BaseView::kFadeSeconds + kFrame);
        // Checked at full alpha, since a window still fading in would spoil both the picture and
        // the cover check.
        ASSERT_TRUE(view->isOn() && view->alpha() >= 1) << "did not come up";
        SaveScreenshot(
            *screen, "window_order/" + name + "_" + SizeText(std::get<0>(GetParam())) + "_" + std::get<1>(GetParam()));
        // Each fault is added without stopping, so one run lists the faults of all the windows it
        // reaches.
        for (const std::string& fault : WindowCoverFaults(*view->root()))
            ADD_FAILURE() << fault;
        // Hidden at once, so that the next window is opened and judged alone.
        view->ForceHide();
        // The block layer behind the menus goes with the last of them, as after their own closing.
        ui->UpdateState();
        StepSeconds(BaseView::kFadeSeconds + kFrame);
    }
    // The opposite check: a name in kLeftOut that no window bears any more fails too, so the list
    // cannot outlive a renamed or removed window.
    std::set<std::string> known;
    for (const BaseView* view : ui->AllWindows())
        known.insert(view->gameObject()->name());
    for (const auto& [name, reason] : kLeftOut)
        EXPECT_TRUE(known.count(name)) << name << " is listed as left out (" << reason << ") but is no window";
}

INSTANTIATE_TEST_SUITE_P(SizesAndLanguages, WindowOrderTest,
                         testing::Combine(testing::Values(QSize(1024, 600), QSize(1280, 720), QSize(1920, 1080)),
                                          testing::Values("en", "ru")),
                         [](const auto& info) {
                             // GoogleTest takes only letters, digits and underscores in a case
                             // name, and each name must be unique, so both the size and the
                             // language go into it.
                             return SizeText(std::get<0>(info.param)) + "_" + std::get<1>(info.param);
                         });

}  // namespace
