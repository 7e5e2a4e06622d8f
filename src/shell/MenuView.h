#pragma once

#include "ui/BaseView.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class QPushButton;
class ShellPanel;

// The title menu before a party and the pause menu during one: one window in four states, each
// showing its own buttons. From it a party is started, loaded, saved or restarted, the wiki page
// opened, the achievements looked at, the party left for the title menu and the app quit.
class MenuView : public BaseView {
public:
    enum class MenuState { Main = 0, StartGame = 1, InGame = 2, InTutorial = 3 };
    enum class Button {
        StartGame,
        Back,
        Continue,
        NewGame,
        ReplayTutorial,
        SaveGame,
        LoadGame,
        RestartGame,
        Settings,
        Wiki,
        SendReport,
        Quit,
        QuitInMenu,
        Achievements,
    };
    static constexpr std::size_t kButtonCount = 14;

    // The buttons of a state, in the order of the column.
    static std::vector<Button> VisibleButtons(MenuState state);

    // True from Show until a hide of the menu has faded out.
    bool IsShowing() const { return isShowing_; }
    MenuState currentState() const { return _currentState; }
    QPushButton* button(Button which) const { return buttons_[static_cast<std::size_t>(which)]; }

    void Show() override;
    // Once the fade-out has ended the menu no longer counts as showing and the interface state is
    // recomputed.
    void Hide() override;
    using BaseView::Hide;
    void Setup();
    void SetupMenuView();

    void OnStartGameBtnPressed();
    void OnBackBtnPressed();
    void ContinueGame();
    void NewGame();
    void OnNewGame();
    void OnTutorialBtnPressed();
    void SaveGame();
    void LoadGame();
    void OnRestartGameBtnPressed();
    void Settings();
    // Asks first, then mails an issue report through the link opener.
    void SendReport();
    void Wikipedia();
    // The games service's achievements screen, in place of the title menu; a player the service
    // has not signed in is told so and the menu stays.
    void ShowAchievements();
    void QuitGame();
    void QuitToMenu();

protected:
    QWidget* MakeWidget(QWidget* canvas) override;
    void OnUpdate() override;
    bool AnswerKeys() override;

private:
    static bool PartyRunning();
    // The hide of the menu with the work that follows its fade-out.
    void HideThen(std::function<void()> afterFade);
    void OnQuitToMenuAnswer(bool yes);
    // Save game only while the party waits for the dice.
    void FollowGameState();

    bool isShowing_ = false;
    MenuState _currentState = MenuState::Main;
    ShellPanel* face_ = nullptr;
    std::array<QPushButton*, kButtonCount> buttons_{};
};
