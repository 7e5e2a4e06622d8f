#pragma once

#include "ui/BaseView.h"

#include <cstdint>
#include <set>
#include <vector>

class Player;
class QPushButton;
class ShellPanel;

// The first window of a new party: one button per seat, each empty, human or a computer
// opponent. Next makes one player per occupied seat, each on a character the party has not given
// yet, and hands the list to the character choice. With the tutorial on it offers the tutorial,
// which skips the seats.
class PlayersCountView : public BaseView {
public:
    enum class PlayerButtonChoice { Empty = 0, Human = 1, Bot = 2 };

    // The seat label's localization key ("" for an empty seat).
    static const char* LabelKey(PlayerButtonChoice choice);
    // A seat's next choice when pressed: seat 0 toggles Human and Bot in a debug build only.
    static PlayerButtonChoice NextChoice(std::size_t seat, PlayerButtonChoice current, bool debugBuild);

    void Show() override;
    using BaseView::Hide;
    void ClickOnPlayerButton(std::size_t seat);
    void ClickOnNextButton();
    void Back();
    // A character index whose UID this party has not given yet, marked given; when every
    // character is given, one of all (logged). -1 when there is no character.
    int32_t GetRandomCharacterIndx();
    void onTutorialDialogCallback(bool yes);
    void SkipPlayersSelection();

    // The seats' choices, kept from party to party.
    std::vector<PlayerButtonChoice> playerTypes;
    const std::vector<QPushButton*>& playerButtons() const { return playerButtons_; }
    QPushButton* nextButton() const { return next_; }
    QPushButton* backButton() const { return back_; }
    // The UIDs of the characters given to this party's seats so far.
    std::set<uint32_t> usedCharacterUids;

protected:
    QWidget* MakeWidget(QWidget* canvas) override;
    void OnCreate() override;
    bool AnswerKeys() override;

private:
    void PrepareButtons();
    void UpdateLabels();
    // Hands the party to the character choice, which owns it from now on.
    void HandOver(std::vector<Player*> party);

    ShellPanel* face_ = nullptr;
    std::vector<QPushButton*> playerButtons_;
    QPushButton* next_ = nullptr;
    QPushButton* back_ = nullptr;
};
