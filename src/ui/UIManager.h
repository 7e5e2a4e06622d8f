#pragma once

#include "editor/CharacterEditorViewMode.h"

#include "cards/Card.h"
#include "cards/CardCategory.h"
#include "engine/SceneInstance.h"
#include "engine/Subscription.h"
#include "party/ChoiceType.h"
#include "party/QueueItem.h"
#include "party/ScreenRequests.h"
#include "ui/AssetNames.h"
#include "ui/CursorState.h"
#include "ui/DialogYesNo.h"
#include "ui/ManagedWindow.h"
#include "ui/NameForCardsView.h"
#include "ui/ScreenLayers.h"
#include "ui/UIState.h"

#include <QPointer>
#include <QSize>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class AchievementsView;
class BalanceView;
class BankView;
class BaseView;
class BoardFieldsSelector;
class BookkeeperView;
class ButtonPressing;
class CardView;
class CardsSelectorView;
class CharacterView;
class ChoiceView;
class CreateCharacterView;
class EducationSelectView;
class CharacterCard;
struct DefaultCardsGroup;
class CurrencySetupView;
class DebugView;
class DialogCustom;
class EducationView;
class EventView;
class FadeInOut;
class FailView;
class GameOverView;
class HudPanel;
class LoadGameView;
class LogView;
class MarketView;
class MenuView;
class NotificationView;
class Player;
class PlayersCountView;
class QPixmap;
class QWidget;
class RateUsView;
class SettingsView;
class StockDebugView;
class StockView;
class TimeView;
class TurnMessageView;

// The game screen's window manager: the one instance of every window, the operations that open,
// close and place them, the heads-up display's buttons and the interface state that says whether
// the player may act. The rules reach it through the requests it answers (`ScreenRequests`).
class UIManager : public SceneInstance<UIManager, ScreenRequests> {
public:
    // How many names of windows asked to the front while off are kept for issue reports.
    static constexpr std::size_t kTempWindowsDataKept = 20;

    // The window layer over the board, with its fixed layers (`ScreenLayers`) made under it: every
    // window's root widget is made in one of them. Set before the game scene is built; null
    // (model-only runs) makes windows without faces.
    static void SetCanvas(QWidget* layer);
    static QWidget* canvas();
    // One of the fixed layers of the window layer; null without one.
    static QWidget* canvas(ScreenLayer layer);

    UIManager();
    ~UIManager() override;

    // 2 on a screen of 200 dpi or more, else 1; read from the build information at creation.
    static inline float scale = 1;
    static bool isHD() { return scale == 2; }
    static void UpdateScale();

    // Recomputed only by UpdateState.
    UIState state = UIState::Free;
    CursorState cursorState = CursorState::Default;

    // The heads-up display: the dice and the service and menu buttons.
    ButtonPressing* turnButton = nullptr;
    ButtonPressing* bankButton = nullptr;
    ButtonPressing* stockButton = nullptr;
    ButtonPressing* marketButton = nullptr;
    ButtonPressing* menuButton = nullptr;
    // The block layer behind the menu windows.
    FadeInOut* blockLayerFader = nullptr;
    // The dimming behind a notice or question of the menus, the editor or the turn engine, while
    // one is on.
    FadeInOut* noticeBlockFader = nullptr;

    // The windows, each on its own scene object, made with the manager; each face is made when its
    // window is first reached (`ManagedWindow`).
    ManagedWindow<MenuView> menuView;
    ManagedWindow<CreateCharacterView> createCharacterView;
    ManagedWindow<SettingsView> settingsView;
    ManagedWindow<LoadGameView> loadGameView;
    ManagedWindow<PlayersCountView> playersCountView;
    ManagedWindow<CharacterView> characterView;
    ManagedWindow<CardsSelectorView> cardsSelectorView;
    // The character editor's question which higher education a career gets.
    ManagedWindow<EducationSelectView> educationSelectView;
    ManagedWindow<BalanceView> balanceView;
    // The game log's panel (a fader panel of the game log, found when the manager first runs).
    LogView* logView = nullptr;
    ManagedWindow<CardView> cardView;
    ManagedWindow<EventView> eventView;
    ManagedWindow<ChoiceView> choiceView;
    ManagedWindow<EducationView> educationView;
    ManagedWindow<TimeView> timeView;
    ManagedWindow<BookkeeperView> bookKeeper;
    // The action queue's notifications; the notices of the menus and the editor; dividend notices.
    ManagedWindow<NotificationView> notificationView;
    ManagedWindow<NotificationView> newNotificationView;
    ManagedWindow<DialogYesNo> dialogYesNoView;
    ManagedWindow<DialogCustom> dialogCustom;
    ManagedWindow<BankView> bankView;
    ManagedWindow<StockView> stockView;
    ManagedWindow<MarketView> marketView;
    ManagedWindow<FailView> failView;
    ManagedWindow<GameOverView> gameOverView;
    TurnMessageView* turnMessageView = nullptr;
    ManagedWindow<NameForCardsView> nameForCardsView;
    ManagedWindow<RateUsView> rateUsView;
    ManagedWindow<NotificationView> dividendsNotificationView;
    ManagedWindow<CurrencySetupView> currencySetupView;
    ManagedWindow<BoardFieldsSelector> boardFieldsSelector;
    // The local games service's achievements screen.
    ManagedWindow<AchievementsView> achievementsView;
    StockDebugView* stockDebugView = nullptr;
    // The testers' overlay; its object is off outside a debug build.
    DebugView* debugView = nullptr;

    // The sprites of "Sprites/Dreams", "Sprites/Events" and "Sprites/UIKit", by resource path.
    std::vector<std::string> dreamImages;
    std::vector<std::string> eventImages;
    std::vector<std::string> uiKitImages;
    // The event picture shown when a card's own is missing.
    std::string eventDefaultImage = AssetNames::InFolder(AssetNames::kEventsFolder, AssetNames::kEventDefault);

    // Names of windows asked to come to the front while they were off, the newest last; kept for
    // issue reports.
    std::vector<std::string> tempWindowsData;

    // Turn windows.
    // Offers the card to the current player; none offers a new empty card.
    void ShowEvent(const std::shared_ptr<const Card>& card) override;
    void ShowChoice(ChoiceType type) override;
    // The time-management tree, for study (edit) or to look at a course.
    void ShowTime(bool edit, const std::shared_ptr<Card>& card) override;
    void ShowEducationDialog(CardCategory educationCategory) override;
    // The booking of a bookkeeping step; an opponent's step or one with nothing to book ends at once.
    void ShowBookkeeper(QueueItem action) override;
    // Closes the turn and service windows and shows the game-over screen, a win or a loss.
    void ShowGameOver(bool win) override;
    // An empty title shows no header. Only the action queue's notification step hands the queue
    // back when it closes (`queueStep`); a notice asked for while one is on waits for it.
    void ShowNotification(Wording title, Wording text, bool queueStep = false) override;
    void ShowNoticeOverMenu(Wording title, Wording text) override;
    // The notice of the menus and the editor; one already showing fades out first, and of the
    // requests made meanwhile the newest shows, with its own callback.
    void ShowNewNotification(Wording title, Wording text, std::function<void()> onClosed);
    void ShowDividendsNotification(Wording title, Wording text);
    void ShowTurnMessage(std::string title) override;

    // Service windows: they neither stop nor resume the action queue.
    // No card with the bank open closes it; otherwise the card (or the loan tab) in the bank. A
    // turn window's bank button passes its window: while it is on, the new loan is for its card.
    void ShowBank(const std::shared_ptr<Card>& card) override { ShowBank(card, nullptr); }
    void ShowBank(const std::shared_ptr<Card>& card, BaseView* source);
    // No card with the stock window open closes it; no card takes an offered stock card.
    void ShowStock(const std::shared_ptr<Card>& card) override;
    // Toggles the marketplace list.
    void ShowMarket() override;
    bool BankIsShowed() const override;

    // What the turn engine asks of the turn windows (UIManagerTurn.cpp).
    // The owned-card window on one of the current player's cards.
    void ShowCard(const std::shared_ptr<Card>& card) override;
    // The education catalogue of the card's category, with that card offered.
    void ShowEducation(const std::shared_ptr<Card>& card) override;
    // Starts a bankruptcy of the current player without showing it; then shows it, its figures fresh.
    void SetupFail() override;
    void ShowFail() override;
    bool FailIsShowed() const override;
    bool StockIsShowed() const override;
    bool MarketIsShowed() const override;
    bool BookkeeperIsShowed() const override;
    // The card the offer window or the education catalogue shows; null when neither is open.
    std::shared_ptr<Card> ShownCellEventCard() const override;
    // The marketplace list again after lots came or went.
    void UpdateMarket() override;
    // The balance sheet follows that player (null, or a player who has left: whoever is current).
    void SetBalancePlayer(const Player* player) override;
    void UpdateBalance() override;

    // Dialogs, each brought to the front.
    void ShowDialogYesNo(Wording title, Wording text, DialogYesNo::Callback callback) override;
    void ShowCustomDialog(Wording msg, Wording lBtnTxt, Wording rBtnTxt, std::function<void(bool)> callback);
    void ShowCustomYesNoDialog(Wording msg, std::function<void(bool)> callback);
    void ShowCustomChooseDialog(Wording msg, Wording cBtnTxt, std::function<void(int32_t)> callback);
    // Asks the current player, a computer opponent too, for that many names.
    void ShowNameForCards(int32_t namesFields, NamesCallback onClosed) override;
    void ShowDivDebug() override;
    // The rating dialog, unless the profile says never, or later and not yet three offers on.
    void ShowRateUs();
    // The menu, unless it is on; one fading out from a hide comes back.
    void ShowMenu();
    // The display currency's setup; `onClosed` runs once when it closes, by confirm or cancel.
    void ShowCurrencySetup(std::function<void()> onClosed);
    // The board looks to choose from; `onClosed` runs once when it closes, with or without a choice.
    void ShowBoardsSelector(std::function<void()> onClosed);
    // The achievements with their names, received marks and progress; closing it opens the menu.
    void ShowAchievements() override;
    // Before a new party: the board selector while the settings say to offer it, then `then`;
    // otherwise `then` at once.
    void OfferBoardsSelector(std::function<void()> then);

    // The character editor (UIManagerEditor.cpp): opened on a copy of the character, or on a new
    // one; nothing opens when its rules cannot be read (a notice says so).
    void ShowCreateCharacter(const CharacterCard* characterCard);
    // The card picker, in front of every window; its answer goes to onCardSelected or onCardSelectorClosed.
    void ShowCardsSelector(const std::vector<std::shared_ptr<Card>>& cards,
                           const std::vector<DefaultCardsGroup>& groups, const std::shared_ptr<Card>& selected,
                           int32_t viewId, CharacterEditorViewMode mode);
    std::function<void(const std::string& cardId, int32_t viewId)> onCardSelected;
    std::function<void()> onCardSelectorClosed;
    // The icon of a display mode of the editor's cost badges.
    static QPixmap GetCharacterEditorIcon(CharacterEditorViewMode mode);

    // Closing groups of windows with their fades (and no answer).
    void HideMenu() override;
    void HideDialogs() override;
    void HideServices() override;
    // The service windows off at once, without fades.
    void CloseGameWindow() override;
    // Answers every open turn dialog in its own way (nothing in the game calls it).
    void CancelDialogs();
    // The balance sheet and the game log.
    void ShowHUD() override;
    void HideHUD();
    // Moves every window back to the middle of the layer, undoing drags; the balance sheet, the
    // game log and the turn banner keep their places.
    void ResetPositions();
    // Brings an open window in front of the others of its layer (the balance sheet in front of
    // the other panels only); nothing while the tutorial runs. A window that is off is logged and
    // recorded instead.
    void ActivateView(BaseView& view);
    // The window the keys go to: of the windows on, the one in the frontmost layer, and in it the
    // one brought to the front last; null when none is on. The balance sheet is a panel of the
    // board, never in front.
    BaseView* FrontWindow() const;
    // The drag parent and bounds of every drag handle: the character window's own canvas (true)
    // or the window layer.
    void SetDraggableCanvas(bool isNew);
    // The balance sheet drawn in the menu layer, over the block layer and behind the game-over
    // screen, and back among the board's panels under the block layer.
    void BalanceViewToMenu();
    void BalanceViewFromMenu();
    bool balanceViewInMenu() const { return balanceInMenu_; }
    // The character window's own canvas, while it shows one.
    void SetNewCanvas(QWidget* canvas);

    // The interface state.
    void UpdateState() override;
    UIState GetStateForUI() const;
    bool InMenuState() const override { return state == UIState::Menu; }
    bool MenuIsOpened() const;
    // The menu window itself is on screen (not fading out).
    bool MenuIsOn() const override;
    // Any turn or service window is on.
    bool OpenWindow() const override;
    // The current player holds the flag that lets the education windows go back to the choice.
    bool ReturnToEducation() const;
    // A human's game-over screen is open: the rest of the turn waits for its answer.
    bool AwaitsGameOverAnswer() const override;
    // The open windows, one per line, for issue reports.
    std::string DebugGetOpenWindows() const;
    // The mouse cursor over the whole game screen, as one of the standard shapes.
    void SetCursorState(CursorState cursor);

    // The avatar sprites by id: the resource path, or none with a warning when it is missing.
    static std::optional<std::string> GetAvatar(const std::string& avaId);
    static std::optional<std::string> GetAvatarMini(const std::string& avaId);
    // The first sprite of the list with that name; a missing event picture falls back to the
    // default one, any other missing picture is none.
    std::optional<std::string> GetImageByName(const std::string& name, const std::vector<std::string>& images) const;
    // A sprite by resource path, loaded once; a null pixmap when the file is missing or unreadable,
    // which is logged once with the file's path.
    static QPixmap Sprite(const std::string& resourcePath);
    // The sprite fitted into its shown size, in device pixels at the screen's pixel ratio; null
    // when it is missing.
    static QPixmap SpriteShown(const std::string& resourcePath, QSize shown);
    // The named picture of the list (`GetImageByName`) fitted into its shown size. An event
    // picture that is missing or cannot be loaded is the default one; any other is null.
    QPixmap PictureByName(const std::string& name, const std::vector<std::string>& images, QSize shown) const;
    // Every window it owns, in the order it made them.
    const std::vector<BaseView*>& AllWindows() const { return windows_; }
    HudPanel* hud() const;

protected:
    void OnCreate() override;
    void OnFirstRun() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    template <class View>
    View* MakeWindow(const char* name, ScreenLayer layer);
    // A full-size dimming panel alone in its layer, with its fader.
    FadeInOut* MakeBlockLayer(const char* name, ScreenLayer layer, QPointer<QWidget>& widget);
    // The dimming of the notices follows whether one is on, that of the tutorial's guide whether
    // it shows anything behind a window of the menu layer.
    void FollowDimming();
    void MakeHud();
    void SwitchOffPartyButtons();
    static constexpr int kSpriteCacheKilobytes = 64 * 1024;
    Task WaitFreeState();
    bool FreeForTheDice() const;
    void ShowPendingNewNotification();
    // The balance sheet in its layer and its place there (`balanceViewInMenu`).
    void PlaceBalanceView();
    // The block layer covers the window layer, the windows are centred in it again and the
    // balance sheet docks along its edge.
    void FitToLayer();

    std::vector<GameObject*> windowObjects_;
    std::vector<BaseView*> windows_;
    bool waitingForFreeState_ = false;
    // The menu hidden by a queue notification, to come back when it closes.
    bool menuHiddenByNotification_ = false;
    bool balanceInMenu_ = false;
    struct NewNotice {
        Wording title;
        Wording text;
        std::function<void()> onClosed;
    };
    std::optional<NewNotice> pendingNewNotice_;
    QPointer<HudPanel> hud_;
    QPointer<QWidget> blockLayer_;
    QPointer<QWidget> noticeBlock_;
    bool noticeBlockUp_ = false;
    FadeInOut* guideBlockFader_ = nullptr;
    QPointer<QWidget> guideBlock_;
    bool guideBlockUp_ = false;
    QPointer<QWidget> newCanvas_;
    QPointer<QObject> layerWatcher_;
    Subscription languageChanged_;
    Subscription resolutionApplied_;
};
