#pragma once

#include "cards/CardCategory.h"
#include "config/Wording.h"
#include "engine/SceneInstance.h"
#include "party/ChoiceType.h"
#include "party/QueueItem.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class Card;
class Player;

// What the rules ask of the game screen they are played on: open the window of the decision that
// follows for the current player (which answers at once for a computer opponent), ask whether one
// is open, and keep what the screen shows in step with the party. The screen's window manager
// answers; a scene without a screen (a headless party) has none, and each caller says what
// happens then.
class ScreenRequests : public SceneInstance<ScreenRequests> {
public:
    using NamesCallback = std::function<void(const std::vector<std::string>&)>;

    // The decisions of a turn.
    // Offers the card to the current player; none offers a new empty card.
    virtual void ShowEvent(const std::shared_ptr<const Card>& card) = 0;
    virtual void ShowChoice(ChoiceType type) = 0;
    // The time-management tree, for study (edit) or to look at a course.
    virtual void ShowTime(bool edit, const std::shared_ptr<Card>& card) = 0;
    virtual void ShowEducationDialog(CardCategory educationCategory) = 0;
    // The education catalogue of the card's category, with that card offered.
    virtual void ShowEducation(const std::shared_ptr<Card>& card) = 0;
    // The owned-card window on one of the current player's cards.
    virtual void ShowCard(const std::shared_ptr<Card>& card) = 0;
    // The booking of a bookkeeping step; an opponent's step or one with nothing to book ends at once.
    virtual void ShowBookkeeper(QueueItem action) = 0;
    // Asks the current player, a computer opponent too, for that many names.
    virtual void ShowNameForCards(int32_t namesFields, NamesCallback onClosed) = 0;
    virtual void ShowDialogYesNo(Wording title, Wording text, std::function<void(bool response)> callback) = 0;

    // The services, which neither stop nor resume the action queue. No card with the bank (or the
    // stock window) open closes it; otherwise the card in it. The marketplace list toggles.
    virtual void ShowBank(const std::shared_ptr<Card>& card) = 0;
    virtual void ShowStock(const std::shared_ptr<Card>& card) = 0;
    virtual void ShowMarket() = 0;
    // The marketplace list again after lots came or went.
    virtual void UpdateMarket() = 0;

    // Notices. An empty title shows no header. Only the action queue's notification step hands the
    // queue back when it closes (`queueStep`). The dialogs' texts follow a change of language.
    virtual void ShowNotification(Wording title, Wording text, bool queueStep = false) = 0;
    // A notice that leaves the title or pause menu on under it, where ShowNotification takes the
    // menu away until it closes; it waits for a notice on screen as those do.
    virtual void ShowNoticeOverMenu(Wording title, Wording text) = 0;
    virtual void ShowTurnMessage(std::string title) = 0;
    virtual void ShowDivDebug() = 0;
    // The achievements with their names, received marks and progress.
    virtual void ShowAchievements() = 0;

    // The end of a party for the current player: the game-over screen, a win or a loss; a
    // bankruptcy started without showing it, then shown with its figures fresh.
    virtual void ShowGameOver(bool win) = 0;
    virtual void SetupFail() = 0;
    virtual void ShowFail() = 0;

    // The windows of a party: the balance sheet and the game log on, the menu, the dialogs and the
    // services closed (with their fades, or the services at once).
    virtual void ShowHUD() = 0;
    virtual void HideMenu() = 0;
    virtual void HideDialogs() = 0;
    virtual void HideServices() = 0;
    virtual void CloseGameWindow() = 0;
    // The balance sheet follows that player (null, or a player who has left: whoever is current).
    virtual void SetBalancePlayer(const Player* player) = 0;
    virtual void UpdateBalance() = 0;
    // The interface state follows the party.
    virtual void UpdateState() = 0;

    // What is on the screen.
    // Any turn or service window is on.
    virtual bool OpenWindow() const = 0;
    virtual bool BookkeeperIsShowed() const = 0;
    virtual bool FailIsShowed() const = 0;
    virtual bool BankIsShowed() const = 0;
    virtual bool StockIsShowed() const = 0;
    virtual bool MarketIsShowed() const = 0;
    // The card the offer window or the education catalogue shows; null when neither is open.
    virtual std::shared_ptr<Card> ShownCellEventCard() const = 0;
    // A human's game-over screen is open: the rest of the turn waits for its answer.
    virtual bool AwaitsGameOverAnswer() const = 0;
    // The menu window itself is on screen (not fading out).
    virtual bool MenuIsOn() const = 0;
    // The interface is in its menu state (as last recomputed): the tokens stand still meanwhile.
    virtual bool InMenuState() const = 0;
};
