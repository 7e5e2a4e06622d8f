#pragma once

#include "ui/BaseView.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Card;
class CharacterCard;
class Player;
class PlayersCountView;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedLayout;
class QVBoxLayout;
class QWidget;

// The character choice of each seat in turn: browse or draw a character, name the player, pick a
// dream; the last seat's dream starts the party. Characters are told apart by their UID, so a
// custom character replaced or deleted on one seat leaves every other seat on its own character.
class CharacterView : public BaseView {
public:
    // The seat label's localization key, seats 0 to 3.
    static const char* SeatKey(std::size_t seat);
    // The localization key of the warning before a character's dream, "" for none: the
    // difficulty against the games won so far.
    static std::string DifficultyWarningKey(int32_t difficulty, bool easyDone, bool mediumDone, bool highDone);
    // A typed name as the player keeps it: cleaned, or "Player N" (N from 1) when nothing is left.
    static std::string NameForSeat(const std::string& typed, std::size_t seat);

    // Takes the party being set up (inactive players in seat order) and starts at its first seat.
    void TakeParty(std::vector<Player*> party);
    void Show() override;
    void Hide() override;
    using BaseView::Hide;
    // The captions, and on a shown page its texts made from keys, follow a change of language.
    void Relabel() override;
    void Setup();
    void SetupCardsList();
    void UpdateUI();

    void ChangeCharacter(bool prev);
    void RandomizeCharacter();
    void UpdatePlayerName();
    void ShowDream();
    void OnDifficultWarningClosed(bool yes);
    void UpdateDreamUI();
    void ChangeDream(bool prev);
    void DreamSelected(bool selected);
    void NextCharacter();
    void PrevCharacter();
    void Close();
    void DeleteCurrentCustomCharacter();
    // The create button: a player who has neither won nor tried the editor before is warned
    // first, then offered a new character or one started from the seat's.
    void CreateCharacter();
    void OnCreateCharacterWarningClosed(bool yes);
    // The right answer makes a new character, the left one starts from the seat's.
    void OnCreateCharacterDialogClosed(bool right);
    // The character editor on a new character, or on (a copy of) the seat's own; the choice comes
    // back when the editor closes.
    void OpenEditor(bool editSeatCharacter);
    // Both take their own copy: the card given may be an entry of the very list they change.
    // The character editor saved a character: it joins the list (an edited one replaces its
    // old version) and takes the seat.
    void SetupCustomCharacter(CharacterCard card);
    // A custom character was deleted: it leaves the list and the seat gets another character.
    void DeleteCharacter(CharacterCard card);

    std::vector<Player*> playersObjects;
    std::size_t playerIndex = 0;
    Player* _character = nullptr;
    int32_t characterIndexInDeck = -1;
    bool _blocked = false;
    PlayersCountView* playersCountView = nullptr;

    bool dreamOpen() const { return dreamOpen_; }
    // The texts shown, for the party's setup and its tests.
    std::string seatText() const { return seatText_; }
    std::string difficultyText() const { return difficultyText_; }
    // The card list: each row's title and value, headers with an empty value.
    struct ListRow {
        std::string title;
        std::string value;
        bool header = false;
    };
    const std::vector<ListRow>& listRows() const { return listRows_; }
    QLineEdit* nameField() const { return nameField_; }
    QPushButton* button(const char* objectName) const;

protected:
    QWidget* MakeWidget(QWidget* canvas) override;
    bool AnswerKeys() override;

private:
    Player* SeatPlayer() const;
    // Sets the player up from a character while it is the current player, keeping its bot mark.
    static void SetupFrom(Player& player, const CharacterCard& card, int32_t index);
    // A new inactive player on the character, in the seat's place; the old one goes.
    void ReplaceSeatPlayer(int32_t index);
    // Every other seat's character index follows its character's UID after the list changed.
    void FollowCharacterIndexes();
    // The seat's character in the character list, or -1 (or null) when it is not there.
    int32_t SeatCharacterIndex() const;
    const CharacterCard* SeatCharacterCard() const;
    void AddRow(const std::string& title, const std::string& value, bool header);
    void OpenDreamPanel();
    void CloseDreamPanel();

    std::string seatText_;
    std::string difficultyText_;
    std::vector<ListRow> listRows_;
    bool dreamOpen_ = false;

    QWidget* face_ = nullptr;
    QStackedLayout* pages_ = nullptr;
    QWidget* page_ = nullptr;
    QLabel* seatLabel_ = nullptr;
    QLineEdit* nameField_ = nullptr;
    QLabel* avatar_ = nullptr;
    QLabel* description_ = nullptr;
    QLabel* difficulty_ = nullptr;
    QVBoxLayout* list_ = nullptr;
    QWidget* listContent_ = nullptr;
    QWidget* dreamPanel_ = nullptr;
    QLabel* dreamHeader_ = nullptr;
    QLabel* dreamImage_ = nullptr;
    QLabel* dreamTitle_ = nullptr;
    QLabel* dreamPrice_ = nullptr;
    QLabel* dreamDescription_ = nullptr;
};
