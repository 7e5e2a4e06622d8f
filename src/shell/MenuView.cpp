/*
 * Runs one window as both the title menu and the pause menu. _currentState picks the page,
 * VisibleButtons says which buttons it has, and SetupMenuView applies that to buttons that are all
 * made once. Setup derives the state from the running party each time the menu is shown. Most
 * actions hide the menu and pass on to another window or a question, whose refusal has to bring
 * the menu or the game's state back. isShowing_ stays set until the fade has ended.
 */
#include "shell/MenuView.h"

#include "achievements/AchievementsManager.h"
#include "ai/AIDecision.h"
#include "config/GameSettingsManager.h"
#include "config/Localization.h"
#include "engine/Debug.h"
#include "game/AppServices.h"
#include "game/GameManager.h"
#include "game/LinkOpener.h"
#include "reports/IssueReporter.h"
#include "saves/SaveLoad.h"
#include "shell/LoadGameView.h"
#include "shell/PlayersCountView.h"
#include "shell/SettingsView.h"
#include "shell/ShellPanel.h"
#include "tutorial/TutorialManager.h"
#include "ui/ButtonPressing.h"
#include "ui/DialogKeys.h"
#include "ui/UIManager.h"

#include <QPushButton>

#include <algorithm>

namespace {

// One button to be made. `button` is also the index of the made button and of its operation, while
// the place in kFaces decides only where it stands in the column.
struct ButtonFace {
    MenuView::Button button;
    const char* objectName;
    const char* captionKey;
};

// Column order: the title menu's buttons first, then the pause menu's.
constexpr std::array<ButtonFace, MenuView::kButtonCount> kFaces = {{
    {MenuView::Button::Continue, "ContinueButton", "menu_continue"},
    {MenuView::Button::StartGame, "StartGameButton", "menu_startGame"},
    {MenuView::Button::NewGame, "NewGameButton", "menu_newGame"},
    {MenuView::Button::LoadGame, "LoadGameButton", "menu_loadGame"},
    {MenuView::Button::ReplayTutorial, "ReplayTutorialButton", "menu_replayTutorial"},
    {MenuView::Button::SaveGame, "SaveGameButton", "menu_saveGame"},
    {MenuView::Button::RestartGame, "RestartGameButton", "menu_restartGame"},
    {MenuView::Button::Settings, "SettingsButton", "menu_settings"},
    {MenuView::Button::Wiki, "WikiButton", "menu_wiki"},
    {MenuView::Button::Achievements, "AchievementsButton", "menu_achievements"},
    {MenuView::Button::SendReport, "SendReportButton", "menu_sendReport"},
    {MenuView::Button::Back, "BackButton", "menu_back"},
    {MenuView::Button::QuitInMenu, "QuitInMenuButton", "menu_quitToMenu"},
    {MenuView::Button::Quit, "QuitButton", "menu_quit"},
}};

UIManager* Windows() {
    return UIManager::instance();
}

}  // namespace

// Only membership counts here, not order. In a party SaveGame is listed before LoadGame, yet
// LoadGame stands higher in the column, because kFaces has it first.
std::vector<MenuView::Button> MenuView::VisibleButtons(MenuState state) {
    std::vector<Button> buttons;
    switch (state) {
        case MenuState::Main:
            buttons = {Button::StartGame, Button::Settings, Button::Wiki, Button::Achievements, Button::Quit};
            break;
        case MenuState::StartGame:
            buttons = {Button::NewGame, Button::LoadGame, Button::ReplayTutorial, Button::Back};
            break;
        case MenuState::InGame:
            buttons = {Button::Continue, Button::SaveGame, Button::LoadGame,   Button::RestartGame,
                       Button::Settings, Button::Wiki,     Button::SendReport, Button::QuitInMenu};
            break;
        case MenuState::InTutorial:
            buttons = {Button::Continue, Button::Settings, Button::Wiki, Button::SendReport, Button::QuitInMenu};
            break;
    }
    return buttons;
}

QWidget* MenuView::MakeWidget(QWidget* canvas) {
    face_ = new ShellPanel(canvas, "MenuView");
    face_->SetTitle("menu_title");
    // Indexed by the Button value, so this order must follow the enumeration and not kFaces. A new
    // button needs its entry at the matching place in this array, or clicks run another button's
    // operation.
    const std::array<void (MenuView::*)(), kButtonCount> operations = {&MenuView::OnStartGameBtnPressed,
                                                                       &MenuView::OnBackBtnPressed,
                                                                       &MenuView::ContinueGame,
                                                                       &MenuView::NewGame,
                                                                       &MenuView::OnTutorialBtnPressed,
                                                                       &MenuView::SaveGame,
                                                                       &MenuView::LoadGame,
                                                                       &MenuView::OnRestartGameBtnPressed,
                                                                       &MenuView::Settings,
                                                                       &MenuView::Wikipedia,
                                                                       &MenuView::SendReport,
                                                                       &MenuView::QuitGame,
                                                                       &MenuView::QuitToMenu,
                                                                       &MenuView::ShowAchievements};
    for (const ButtonFace& face : kFaces) {
        QPushButton* made = face_->AddButton(face.objectName, face.captionKey);
        buttons_[static_cast<std::size_t>(face.button)] = made;
        if (const auto operation = operations[static_cast<std::size_t>(face.button)])
            QObject::connect(made, &QPushButton::clicked, [this, operation] { (this->*operation)(); });
    }
    // Gives the new buttons the visibility of the present state, which an earlier call could not
    // do while they did not exist.
    SetupMenuView();
    return face_;
}

// A missing game manager counts as no party.
bool MenuView::PartyRunning() {
    const GameManager* game = GameManager::instance();
    return game && game->state != GameState::NoGame;
}

void MenuView::Show() {
    isShowing_ = true;
    // Before the base Show, so that the window comes up with the right buttons and size.
    Setup();
    BaseView::Show();
    // In front in the tutorial too, as a dialog is: the pause menu opens over the script's windows.
    BringToFront();
}

void MenuView::Hide() {
    // With no function given, the end of the fade updates the UI manager's state.
    HideThen({});
}

// Runs `afterFade` in place of the UI manager's UpdateState, not in addition to it. A caller that
// passes a function must therefore see to the state itself where it is needed, as the refused
// restart does. If the menu is shown again before the fade ends, neither runs.
void MenuView::HideThen(std::function<void()> afterFade) {
    BaseView::Hide([this, afterFade = std::move(afterFade)] {
        // Shown again meanwhile: still showing.
        if (isOn())
            return;
        isShowing_ = false;
        if (afterFade)
            afterFade();
        else if (UIManager* ui = Windows())
            ui->UpdateState();
    });
}

// A running party decides the page by itself: the tutorial's when it is enabled and in process,
// else the pause menu. Without a party the StartGame page is kept, so that coming back from one of
// its windows does not drop the player to the first page; a state left over from a party becomes
// Main.
void MenuView::Setup() {
    if (PartyRunning())
        _currentState = TutorialManager::TutorialEnabled && TutorialManager::instance() &&
                                TutorialManager::instance()->TutorialInProcess
                            ? MenuState::InTutorial
                            : MenuState::InGame;
    else if (_currentState != MenuState::StartGame)
        _currentState = MenuState::Main;
    SetupMenuView();
}

void MenuView::SetupMenuView() {
    const std::vector<Button> shown = VisibleButtons(_currentState);
    for (const ButtonFace& face : kFaces)
        if (QPushButton* made = button(face.button))
            made->setVisible(std::find(shown.begin(), shown.end(), face.button) != shown.end());
    FollowGameState();
    if (face_) {
        // The number of visible buttons has changed, so the panel is fitted again and put back in
        // its place.
        face_->Fit();
        MoveToOrigin();
    }
}

// Saving is offered only while the game waits. This runs on each update as well as on each set-up,
// so the button follows a state that changes while the menu is open.
void MenuView::FollowGameState() {
    QPushButton* save = button(Button::SaveGame);
    if (!save)
        return;
    const GameManager* game = GameManager::instance();
    const bool waiting = game && game->state == GameState::Waiting;
    // The pressing effect is told only of a change, not on each frame. The comparison reads the
    // button's old state, so it has to come before setEnabled.
    if (save->isEnabled() != waiting)
        if (ButtonPressing* pressing = ButtonPressing::Of(save))
            pressing->toggleInteractable(waiting);
    save->setEnabled(waiting);
}

void MenuView::OnUpdate() {
    FollowGameState();
}

bool MenuView::AnswerKeys() {
    // The back key acts as Continue: it closes the pause menu, steps from the StartGame page to
    // Main, and does nothing on Main.
    return DialogKeys::OnBack([this] { ContinueGame(); });
}

void MenuView::OnStartGameBtnPressed() {
    _currentState = MenuState::StartGame;
    SetupMenuView();
}

void MenuView::OnBackBtnPressed() {
    // ContinueGame calls this from whichever title page is open, so the other pages must be left
    // alone.
    if (_currentState != MenuState::StartGame)
        return;
    _currentState = MenuState::Main;
    SetupMenuView();
}

void MenuView::ContinueGame() {
    if (PartyRunning()) {
        if (UIManager* ui = Windows())
            ui->HideMenu();
    } else
        OnBackBtnPressed();
}

// The currency window comes first if the currency has not been set up. The new game then goes on
// from its callback, otherwise directly.
void MenuView::NewGame() {
    Hide();
    UIManager* ui = Windows();
    if (!GameSettings::GameSettingsManager::Settings().CurrencySetuped && ui)
        ui->ShowCurrencySetup([this] { OnNewGame(); });
    else
        OnNewGame();
}

void MenuView::OnNewGame() {
    AIDecision::InstantiateNewGame();
    UIManager* ui = Windows();
    if (!ui)
        return;
    // A new game offers the board looks first, while the player has not switched that off.
    const auto setUpParty = [ui] { ui->OfferBoardsSelector([ui] { ui->playersCountView->Show(); }); };
    // Only a running party would be lost, so only then is the player asked. NewGame has already
    // hidden the menu, hence the ShowMenu on a refusal.
    if (!PartyRunning()) {
        setUpParty();
        return;
    }
    ui->ShowDialogYesNo(Wording::Key("question_newGameTitle"), Wording::Key("question_newGameText"),
                        [ui, setUpParty](bool yes) {
                            if (yes)
                                setUpParty();
                            else
                                ui->ShowMenu();
                        });
}

void MenuView::OnTutorialBtnPressed() {
    // Told before NewGame, so that the replay is asked for before the party's set-up windows open.
    if (TutorialManager* tutorial = TutorialManager::instance())
        tutorial->ReplayTutorial();
    NewGame();
}

void MenuView::SaveGame() {
    const GameManager* game = GameManager::instance();
    // The same condition that enables the button, checked again because the state may have changed
    // since the last update.
    if (!game || game->state != GameState::Waiting)
        return;
    // A failed save is reported, and the menu still closes as after a successful one.
    if (!SaveLoad::SaveGame())
        if (UIManager* ui = Windows())
            ui->ShowNewNotification(Wording::Key("notification_saveFailedTitle"),
                                    Wording::Key("notification_saveFailedText"), {});
    ContinueGame();
}

void MenuView::LoadGame() {
    UIManager* ui = Windows();
    if (!ui)
        return;
    // The turn's open windows stay under the list: a save loaded closes them with the old party,
    // and the list left without a load leaves the question the turn waits on still open.
    Hide();
    ui->loadGameView->Show();
}

void MenuView::OnRestartGameBtnPressed() {
    // The question waits for the end of the fade. Since HideThen leaves out UpdateState when it is
    // given a function, a refusal calls it here.
    HideThen([] {
        UIManager* ui = Windows();
        if (!ui)
            return;
        ui->ShowDialogYesNo(Wording::Key("question_restartGameTitle"), Wording::Key("question_restartGameText"),
                            [ui](bool yes) {
                                if (!yes) {
                                    ui->UpdateState();
                                    return;
                                }
                                if (GameManager* game = GameManager::instance())
                                    game->RestartGame();
                            });
    });
}

void MenuView::Settings() {
    UIManager* ui = Windows();
    if (!ui)
        return;
    Hide();
    ui->settingsView->Show();
}

void MenuView::SendReport() {
    UIManager* ui = Windows();
    if (!ui)
        return;
    // The menu closes as Continue closes it: whatever the answer, the game goes on.
    ui->HideMenu();
    ui->ShowDialogYesNo(Wording::Key("question_sendReportTitle"), Wording::Key("question_sendReportText"),
                        [](bool yes) {
                            if (yes)
                                IssueReporter::SendReport();
                        });
}

// The menu stays open whether or not the link opens.
void MenuView::Wikipedia() {
    if (LinkOpener::Open(Localization::StringForKey("wikiLink")))
        return;
    // The opener has logged why; the player is told that nothing will come up.
    if (UIManager* ui = Windows())
        ui->ShowNewNotification(Wording(), Wording::Key("wikiNotOpened"), nullptr);
}

void MenuView::ShowAchievements() {
    UIManager* ui = Windows();
    AchievementsManager* achievements = AchievementsManager::instance();
    if (!ui)
        return;
    // Checked before Hide, so that a player who is not signed in is told so with the menu still
    // there.
    if (!achievements || !achievements->signedIn()) {
        Debug::LogWarning("MenuView: no games service signed in; the achievements cannot be shown");
        AchievementsManager::TellNotSignedIn();
        return;
    }
    Hide();
    achievements->ShowAchievementsUI();
}

void MenuView::QuitGame() {
    Hide();
    UIManager* ui = Windows();
    if (!ui)
        return;
    // The loss is told of only where there is one: right after a save nothing is lost.
    const bool unsaved = PartyRunning() && SaveLoad::PartyChangedSinceSave();
    ui->ShowDialogYesNo(Wording::Key("question_quitTitle"),
                        Wording::Key(unsaved ? "question_quitTextInGame" : "question_quitText"), [ui](bool yes) {
                            if (yes)
                                AppServices::Quit();
                            else
                                ui->ShowMenu();
                        });
}

// Offered only on the two pages of a running party, so the wording depends on unsaved changes
// alone.
void MenuView::QuitToMenu() {
    Hide();
    if (UIManager* ui = Windows())
        ui->ShowDialogYesNo(Wording::Key("question_quitToMenuTitle"),
                            Wording::Key(SaveLoad::PartyChangedSinceSave() ? "question_quitToMenuText"
                                                                           : "question_quitToMenuTextSaved"),
                            [this](bool yes) { OnQuitToMenuAnswer(yes); });
}

void MenuView::OnQuitToMenuAnswer(bool yes) {
    UIManager* ui = Windows();
    if (!ui)
        return;
    if (!yes) {
        ui->ShowMenu();
        return;
    }
    if (TutorialManager* tutorial = TutorialManager::instance())
        tutorial->DisableTutorial();
    AIDecision::InstantiateNewGame();
    // The whole party ends: queue, pending hand-over and lit cells with it, not only the players.
    if (GameManager* game = GameManager::instance())
        game->ResetParty();
    // Set outright, because Setup would keep a StartGame page.
    _currentState = MenuState::Main;
    ui->ShowMenu();
    ui->HideHUD();
    ui->HideDialogs();
    ui->HideServices();
}
