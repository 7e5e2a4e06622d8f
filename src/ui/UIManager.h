#pragma once

#include "cards/Card.h"
#include "cards/CardCategory.h"
#include "engine/SceneInstance.h"
#include "game/ChoiceType.h"
#include "game/QueueItem.h"
#include "ui/DialogYesNo.h"
#include "ui/NameForCardsView.h"
#include "ui/UIState.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class BalanceView;
class BankView;
class BaseView;
class BookkeeperView;
class CardView;
class ChoiceView;
class EducationView;
class EventView;
class FadeInOut;
class FailView;
class GameOverView;
class MarketView;
class NotificationView;
class StockDebugView;
class StockView;
class TimeView;
class TurnMessageView;

// The game screen's window manager: the one instance of every window, the operations that open,
// close and place them, and the interface state that says whether the player may act. The model
// reaches the windows only through these operations.
class UIManager : public SceneInstance<UIManager> {
public:
    using NamesCallback = NameForCardsView::NamesCallback;

    // Recomputed only by UpdateState.
    UIState state = UIState::Free;

    // The windows, each on its own scene object, made with the manager.
    BalanceView* balanceView = nullptr;
    CardView* cardView = nullptr;
    EventView* eventView = nullptr;
    ChoiceView* choiceView = nullptr;
    EducationView* educationView = nullptr;
    TimeView* timeView = nullptr;
    BookkeeperView* bookKeeper = nullptr;
    // The action queue's notifications; the notices of the menus and the editor; dividend notices.
    NotificationView* notificationView = nullptr;
    NotificationView* newNotificationView = nullptr;
    NotificationView* dividendsNotificationView = nullptr;
    DialogYesNo* dialogYesNoView = nullptr;
    BankView* bankView = nullptr;
    StockView* stockView = nullptr;
    MarketView* marketView = nullptr;
    FailView* failView = nullptr;
    GameOverView* gameOverView = nullptr;
    TurnMessageView* turnMessageView = nullptr;
    NameForCardsView* nameForCardsView = nullptr;
    StockDebugView* stockDebugView = nullptr;
    // The block layer behind the menu windows.
    FadeInOut* blockLayerFader = nullptr;

    // Whether the dice button and the three service buttons of the heads-up display take presses.
    bool turnButtonInteractable = false;
    bool bankButtonInteractable = false;
    bool stockButtonInteractable = false;
    bool marketButtonInteractable = false;

    // Names of windows asked to come to the front while they were off; kept for issue reports.
    std::vector<std::string> tempWindowsData;

    // Turn windows.
    // Offers the card to the current player; none offers a new empty card.
    void ShowEvent(const std::shared_ptr<const Card>& card);
    void ShowChoice(ChoiceType type);
    // The time-management tree, for study (edit) or to look at a course.
    void ShowTime(bool edit, const std::shared_ptr<Card>& card);
    void ShowEducationDialog(CardCategory educationCategory);
    // The booking of a bookkeeping step; an opponent's step or one with nothing to book ends at once.
    void ShowBookkeeper(QueueItem action);
    // Closes the turn and service windows and shows the game-over screen, a win or a loss.
    void ShowGameOver(bool win);
    // An empty title shows no header. Closing it gives the action queue back after its fade.
    void ShowNotification(std::string title, std::string text);
    // The notice of the menus and the editor; one already showing fades out first.
    void ShowNewNotification(std::string title, std::string text, std::function<void()> onClosed);
    void ShowTurnMessage(std::string title);

    // Service windows: they neither stop nor resume the action queue.
    // No card with the bank open closes it; otherwise the card (or the loan tab) in the bank.
    void ShowBank(const std::shared_ptr<Card>& card);
    // No card with the stock window open closes it; no card takes an offered stock card.
    void ShowStock(const std::shared_ptr<Card>& card);
    // Toggles the marketplace list.
    void ShowMarket();
    bool BankIsShowed() const;

    // Dialogs.
    void ShowDialogYesNo(std::string title, std::string text, DialogYesNo::Callback callback);
    // Asks the current player, a computer opponent too, for that many names.
    void ShowNameForCards(int32_t namesFields, NamesCallback onClosed);
    void ShowDivDebug();

    // Closing groups of windows with their fades (and no answer).
    void HideMenu();
    void HideDialogs();
    void HideServices();
    // The service windows off at once, without fades.
    void CloseGameWindow();
    // The balance sheet and the game log.
    void ShowHUD();
    void HideHUD();
    // Moves every window back to its origin, undoing drags; the balance sheet, the game log and the
    // turn banner keep their places.
    void ResetPositions();
    // Brings an open window in front of its siblings; nothing while the tutorial runs. A window
    // that is off is logged and recorded instead.
    void ActivateView(BaseView& view);

    // The interface state.
    void UpdateState();
    UIState GetStateForUI() const;
    bool MenuIsOpened() const;
    // Any turn or service window is on.
    bool OpenWindow() const;
    // The current player holds the flag that lets the education windows go back to the choice.
    bool ReturnToEducation() const;
    // A human's game-over screen is open: the rest of the turn waits for its answer.
    bool AwaitsGameOverAnswer() const;

    // The avatar sprites by id: the resource path, or none with a warning when it is missing.
    static std::optional<std::string> GetAvatar(const std::string& avaId);
    static std::optional<std::string> GetAvatarMini(const std::string& avaId);
    // Every window it owns.
    std::vector<BaseView*> AllWindows() const;

protected:
    void OnCreate() override;
    void OnFirstRun() override;
    void OnDestroy() override;

private:
    template <class View>
    View* MakeWindow(const char* name);
    Task WaitFreeState();

    std::vector<GameObject*> windowObjects_;
    bool waitingForFreeState_ = false;
};
