/*
 * Turns a list of seat choices into a party of players. Presses step the entries of playerTypes,
 * and the button labels are rewritten from that list. Confirming walks the list, gets a player
 * from the game manager for each occupied seat, sets it up on a character card while it is briefly
 * the current player, and passes the party to the character window. The tutorial path builds a
 * party of one and joins the same handover. The seat list must exist before the face is made,
 * because its size decides how many buttons there are.
 */
#include "shell/PlayersCountView.h"

#include "cards/CardsDeck.h"
#include "config/BuildInfo.h"
#include "config/Localization.h"
#include "config/SettingsManager.h"
#include "engine/Debug.h"
#include "engine/Random.h"
#include "game/GameManager.h"
#include "player/Player.h"
#include "shell/CharacterView.h"
#include "shell/ShellPanel.h"
#include "tutorial/TutorialManager.h"
#include "ui/DialogKeys.h"
#include "ui/RichText.h"
#include "ui/SoundManager.h"
#include "ui/UIManager.h"

#include <QPushButton>

#include <algorithm>

const char* PlayersCountView::LabelKey(PlayerButtonChoice choice) {
    switch (choice) {
        case PlayerButtonChoice::Human:
            return "human";
        case PlayerButtonChoice::Bot:
            return "bot";
        case PlayerButtonChoice::Empty:
            break;
    }
    return "";
}

// Seats after the first cycle Empty, Human, Bot and back to Empty. No press turns seat 0 from
// Human or Bot to Empty, so a party made from the presses has at least one player.
PlayersCountView::PlayerButtonChoice PlayersCountView::NextChoice(std::size_t seat, PlayerButtonChoice current,
                                                                  bool debugBuild) {
    if (seat == 0) {
        if (!debugBuild)
            return current;
        return current == PlayerButtonChoice::Human ? PlayerButtonChoice::Bot : PlayerButtonChoice::Human;
    }
    switch (current) {
        case PlayerButtonChoice::Empty:
            return PlayerButtonChoice::Human;
        case PlayerButtonChoice::Human:
            return PlayerButtonChoice::Bot;
        case PlayerButtonChoice::Bot:
            break;
    }
    return PlayerButtonChoice::Empty;
}

void PlayersCountView::OnCreate() {
    // The seats before the face: the face's buttons follow them.
    PrepareButtons();
    BaseView::OnCreate();
}

void PlayersCountView::PrepareButtons() {
    // At least one seat even when maxPlayers is 0 or less, because seat 0 is written
    // unconditionally below.
    const auto seats = static_cast<std::size_t>(std::max(SettingsManager::maxPlayers, 1));
    playerTypes.assign(seats, PlayerButtonChoice::Empty);
    playerTypes[0] = PlayerButtonChoice::Human;
}

QWidget* PlayersCountView::MakeWidget(QWidget* canvas) {
    face_ = new ShellPanel(canvas, "PlayersCountView");
    face_->SetTitle("playersCount_title");
    for (std::size_t seat = 0; seat < playerTypes.size(); ++seat) {
        QPushButton* button = face_->AddButton("SeatButton" + std::to_string(seat), "");
        button->setMinimumHeight(44);
        // The seat is captured by value, so each button keeps its own number after the loop moves
        // on.
        QObject::connect(button, &QPushButton::clicked, [this, seat] { ClickOnPlayerButton(seat); });
        playerButtons_.push_back(button);
    }
    next_ = face_->AddButton("NextButton", "playersCount_next");
    QObject::connect(next_, &QPushButton::clicked, [this] { ClickOnNextButton(); });
    back_ = face_->AddButton("BackButton", "playersCount_back");
    QObject::connect(back_, &QPushButton::clicked, [this] { Back(); });
    UpdateLabels();
    return face_;
}

void PlayersCountView::UpdateLabels() {
    for (std::size_t seat = 0; seat < playerButtons_.size() && seat < playerTypes.size(); ++seat) {
        // The seat's number, then what sits there: an empty seat has no text of its own.
        const char* key = LabelKey(playerTypes[seat]);
        // Seats count from 0 but read from 1: an empty seat 1 shows "2." alone, an occupied one
        // "2. " and the localized word.
        const std::string number = std::to_string(seat + 1) + ".";
        playerButtons_[seat]->setText(
            RichText::Caption(*key ? number + " " + Localization::StringForKey(key) : number));
    }
}

// While the tutorial can be offered the window itself stays closed: a replay goes straight to the
// tutorial party, otherwise the yes or no answer decides through onTutorialDialogCallback.
void PlayersCountView::Show() {
    TutorialManager* tutorial = TutorialManager::instance();
    if (!tutorial || !tutorial->CanOffer()) {
        BaseView::Show();
        ActivateView();
        UpdateLabels();
        return;
    }
    if (tutorial->IsReplayTutorial) {
        onTutorialDialogCallback(true);
        return;
    }
    if (UIManager* ui = UIManager::instance())
        ui->ShowDialogYesNo(Wording::Key("question_playTutorialTitle"), Wording::Key("question_playTutorialText"),
                            [this](bool yes) { onTutorialDialogCallback(yes); });
}

void PlayersCountView::onTutorialDialogCallback(bool yes) {
    TutorialManager* tutorial = TutorialManager::instance();
    if (yes) {
        SkipPlayersSelection();
        if (tutorial)
            tutorial->MoveToNextStep();
        return;
    }
    // Disabling comes before the second Show, which asks CanOffer again and would otherwise repeat
    // the question.
    if (tutorial)
        tutorial->DisableTutorial();
    Show();
}

// Builds the one-player tutorial party without reading playerTypes. The card is checked before a
// player is requested, so a deck without it leaves no half-made player behind.
void PlayersCountView::SkipPlayersSelection() {
    GameManager* game = GameManager::instance();
    const CardsDeck* deck = CardsDeck::instance();
    if (!game || !deck || !deck->tutorialCharacterCard) {
        Debug::LogError("PlayersCountView: no tutorial character; the tutorial party cannot start");
        return;
    }
    Player* player = game->GetInstantiatedPlayer();
    player->gameObject()->setActive(false);
    // The current player is remembered and put back around the setup, so a running party keeps its
    // turn.
    Player* previous = GameManager::CurrentPlayer();
    game->SeatAsCurrent(player);
    player->SetupFromCharacterCard(*deck->tutorialCharacterCard, 0);
    game->SeatAsCurrent(previous);
    HandOver({player});
}

void PlayersCountView::ClickOnPlayerButton(std::size_t seat) {
    if (seat >= playerTypes.size())
        return;
    playerTypes[seat] = NextChoice(seat, playerTypes[seat], BuildInfo::Current().debugBuild);
    UpdateLabels();
}

int32_t PlayersCountView::GetRandomCharacterIndx() {
    const CardsDeck* deck = CardsDeck::instance();
    if (!deck || deck->characterCards.empty())
        return -1;
    const std::vector<CharacterCard>& characters = deck->characterCards;
    // The draw is made among the positions still free, not among the cards, so it needs no
    // retries. With UIDs 10, 20 and 30 and 20 already given, free holds 0 and 2, and drawing its
    // entry 1 yields card index 2.
    std::vector<int32_t> free;
    for (std::size_t i = 0; i < characters.size(); ++i)
        if (!usedCharacterUids.count(characters[i].UID))
            free.push_back(static_cast<int32_t>(i));
    int32_t index = 0;
    if (free.empty()) {
        Debug::LogWarning("PlayersCountView: every one of the " + std::to_string(characters.size()) +
                          " characters is given already; a seat shares one");
        index = Random::Range(0, static_cast<int32_t>(characters.size()));
    } else
        index = free[static_cast<std::size_t>(Random::Range(0, static_cast<int32_t>(free.size())))];
    usedCharacterUids.insert(characters[static_cast<std::size_t>(index)].UID);
    return index;
}

// Does nothing unless the window is on, so a repeated press during closing cannot build a second
// party. An empty deck is refused before the loop, which is why the index drawn there is never -1.
void PlayersCountView::ClickOnNextButton() {
    if (!isOn())
        return;
    GameManager* game = GameManager::instance();
    const CardsDeck* deck = CardsDeck::instance();
    if (!game || !deck)
        return;
    if (deck->characterCards.empty()) {
        Debug::LogError("PlayersCountView: no characters to seat");
        if (UIManager* ui = UIManager::instance())
            ui->ShowNewNotification(Wording::Key("notification_noCharactersTitle"),
                                    Wording::Key("notification_noCharactersText"), {});
        return;
    }
    // Uniqueness holds within one party only: characters given to an earlier party are free again.
    usedCharacterUids.clear();
    std::vector<Player*> party;
    // Each seat is set up as the current player; the running party's current player comes back.
    Player* previous = GameManager::CurrentPlayer();
    for (const PlayerButtonChoice choice : playerTypes) {
        if (choice == PlayerButtonChoice::Empty)
            continue;
        Player* player = game->GetInstantiatedPlayer();
        player->gameObject()->setActive(false);
        party.push_back(player);
        // Drawn even when the tutorial card is used instead, so the drawn character still counts
        // as given.
        const int32_t index = GetRandomCharacterIndx();
        game->SeatAsCurrent(player);
        if (TutorialManager::TutorialEnabled && deck->tutorialCharacterCard)
            player->SetupFromCharacterCard(*deck->tutorialCharacterCard, 0);
        else
            player->SetupFromCharacterCard(deck->characterCards[static_cast<std::size_t>(index)], index);
        // Written after the card setup, so the seat's choice has the last word on who plays.
        player->isBot = choice == PlayerButtonChoice::Bot;
    }
    game->SeatAsCurrent(previous);
    Hide();
    HandOver(std::move(party));
}

// The character window gets its way back to this view and the party before Setup and Show run, so
// both find the new players in place.
void PlayersCountView::HandOver(std::vector<Player*> party) {
    UIManager* ui = UIManager::instance();
    if (!ui)
        return;
    CharacterView& characters = *ui->characterView;
    characters.playersCountView = this;
    characters.TakeParty(std::move(party));
    characters.Setup();
    characters.Show();
    if (SoundManager* sounds = SoundManager::instance())
        sounds->StopEnvironment();
}

void PlayersCountView::Back() {
    if (!isOn())
        return;
    Hide();
    if (UIManager* ui = UIManager::instance())
        ui->ShowMenu();
}

// Confirm is looked at only when back was not answered, so one call cannot both leave and go on.
bool PlayersCountView::AnswerKeys() {
    return DialogKeys::OnBack([this] { Back(); }) || DialogKeys::OnConfirm([this] { ClickOnNextButton(); });
}
