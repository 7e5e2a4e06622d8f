/*
 * Shows the windows of the UI manager one at a time at three screen sizes, checks that each lies
 * wholly inside the canvas and that its buttons have a press behaviour, and saves a picture of it.
 * A window is shown through its entry in Showings(), or through the base Show() when it has none.
 * It is hidden again before the next, so each picture holds one window. A second test does the
 * same for the heads-up display, which must also touch the bottom edge.
 */
#include "cards/CardsDeck.h"
#include "editor/CharacterEditorSettings.h"
#include "support/screens/ScreenFixture.h"
#include "support/screens/Screenshots.h"

#include "ui/BaseView.h"
#include "ui/ButtonPressing.h"
#include "ui/HudPanel.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QWidget>

#include <functional>
#include <map>
#include <set>
#include <string>

namespace {

// The windows whose faces later work builds; each is answered through its operations until then.
// Remove a window from here when it gets its widget.
const std::set<std::string> kWithoutWidget = {};

// How a window with a face is shown for its screenshot: through the operation the game calls, with
// texts long enough to wrap. Any other window is shown by the base show.
const std::string kLongText =
    "Банк одобрил кредит на <color=#2E8B57>1 200 000</color> на 24 месяца. Ежемесячный платёж & проценты "
    "спишутся в начале месяца; досрочное погашение возможно без штрафа.";

const std::map<std::string, std::function<void(UIManager&)>>& Showings() {
    // Built once, on the first call, and the same map is answered every time, so an iterator from
    // one call may be compared with end() from another.
    static const std::map<std::string, std::function<void(UIManager&)>> showings = {
        {"DialogYesNo",
         [](UIManager& ui) { ui.ShowDialogYesNo(Wording("Исключить игрока?"), kLongText, [](bool) {}); }},
        {"TimeView", [](UIManager& ui) { ui.ShowTime(true, nullptr); }},
        {"DialogCustom", [](UIManager& ui) { ui.ShowCustomChooseDialog(kLongText, Wording("Позже"), [](int32_t) {}); }},
        {"NotificationView", [](UIManager& ui) { ui.ShowNotification(Wording("Новый месяц"), kLongText, true); }},
        {"NameForCardsView", [](UIManager& ui) { ui.ShowNameForCards(3, [](const std::vector<std::string>&) {}); }},
        {"NewNotificationView", [](UIManager& ui) { ui.ShowNewNotification(Wording(), kLongText, [] {}); }},
        {"BankView", [](UIManager& ui) { ui.ShowBank(nullptr); }},
        {"MarketView", [](UIManager& ui) { ui.ShowMarket(); }},
        {"DividendsNotificationView",
         [](UIManager& ui) { ui.ShowDividendsNotification(Wording("Дивиденды"), kLongText); }},
        {"CurrencySetupView", [](UIManager& ui) { ui.ShowCurrencySetup([] {}); }},
        {"CreateCharacterView", [](UIManager& ui) { ui.ShowCreateCharacter(nullptr); }},
        {"CardsSelectorView",
         [](UIManager& ui) {
             // The rules are copied into a local so that the default cards handed to the selector
             // live through the call. Load() must have found the settings, since its result is
             // dereferenced unchecked.
             const CharacterEditorSettings rules = *CharacterEditorSettings::Load();
             ui.ShowCardsSelector(CardsDeck::instance()->badHabbitCards, rules.defaultCards, nullptr, 2,
                                  CharacterEditorViewMode::Points);
         }},
        {"BoardFieldsSelector", [](UIManager& ui) { ui.ShowBoardsSelector([] {}); }},
        {"RateUsView", [](UIManager& ui) { ui.ShowRateUs(); }},
    };
    return showings;
}

// Every button of a face has the game's press behaviour.
void ExpectPressBehaviourOnEveryButton(const QWidget& face) {
    // The search goes through all descendants, so buttons inside nested panels and rows are
    // checked as well.
    for (const QAbstractButton* button : face.findChildren<QAbstractButton*>())
        EXPECT_NE(ButtonPressing::Of(button), nullptr) << button->objectName().toStdString();
}

// The size of the canvas in pixels, as the parameter of both tests below.
struct ScreenSize {
    int width;
    int height;
};

// The fixture already brings the GoogleTest base class, so only the parameter interface is added
// to it.
class WindowScreenshotsTest : public ScreenFixture, public testing::WithParamInterface<ScreenSize> {};

TEST_P(WindowScreenshotsTest, EveryWindowWithAFaceFitsTheLayerWhenShown) {
    const ScreenSize size = GetParam();
    // Set before any window is shown, so that each is laid out for this size from the start.
    SetScreenSize(size.width, size.height);
    for (BaseView* view : ui->AllWindows()) {
        const std::string name = view->gameObject()->name();
        SCOPED_TRACE(name);
        // The list is held to both ways: a window on it must have no face, and a window off it
        // must have one. While the list is empty, every window needs a face.
        if (kWithoutWidget.count(name)) {
            EXPECT_EQ(view->root(), nullptr) << "has a face now: take it off the list";
            continue;
        }
        ASSERT_NE(view->root(), nullptr) << "has no face: put it on the list";
        // The name of the window's game object is the key, so an entry under a misspelt name would
        // go unused and its window would come up by the base show, without the long text.
        const auto showing = Showings().find(name);
        if (showing != Showings().end())
            showing->second(*ui);
        else
            view->Show();
        view->BringToFront();
        ExpectPressBehaviourOnEveryButton(*view->root());
        // Time for the window to come up before its place is measured and its picture taken.
        StepSeconds(0.6);
        EXPECT_TRUE(view->root()->isVisible());
        // The whole face must be inside: on a canvas 1024 wide, a face at x = 100 may be 924 wide,
        // with its last column at 1023, but not 925.
        EXPECT_TRUE(canvas().rect().contains(view->root()->geometry()))
            << view->root()->geometry().width() << "x" << view->root()->geometry().height();
        EXPECT_TRUE(
            SaveScreenshot(canvas(), name + "_" + std::to_string(size.width) + "x" + std::to_string(size.height)));
        view->ForceHide();
        // No frame is stepped in between, so ForceHide() has to take effect at once and not fade.
        EXPECT_FALSE(view->root()->isVisible());
    }
}

TEST_P(WindowScreenshotsTest, TheHeadsUpDisplayFitsTheLayerAlongItsBottom) {
    const ScreenSize size = GetParam();
    SetScreenSize(size.width, size.height);
    const HudPanel* hud = ui->hud();
    ASSERT_NE(hud, nullptr);
    // None before a party: the title menu has nothing to roll or open.
    EXPECT_FALSE(hud->isVisible());
    ui->ShowHUD();
    EXPECT_TRUE(hud->isVisible());
    EXPECT_TRUE(canvas().rect().contains(hud->geometry()));
    // QRect counts its bottom as the last row inside, so on a canvas 600 high both sides must be
    // 599.
    EXPECT_EQ(hud->geometry().bottom(), canvas().rect().bottom());
    ExpectPressBehaviourOnEveryButton(*hud);
    EXPECT_TRUE(SaveScreenshot(canvas(), "HUD_" + std::to_string(size.width) + "x" + std::to_string(size.height)));
}

INSTANTIATE_TEST_SUITE_P(ScreenSizes, WindowScreenshotsTest,
                         testing::Values(ScreenSize{1024, 600}, ScreenSize{1280, 720}, ScreenSize{1920, 1080}),
                         [](const testing::TestParamInfo<ScreenSize>& info) {
                             // Gives names such as 1280x720, made only of the letters and digits
                             // that GoogleTest allows.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
