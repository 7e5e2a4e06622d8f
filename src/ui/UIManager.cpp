#include "ui/UIManager.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "game/GameManager.h"
#include "market/StockDebugView.h"
#include "market/StockManager.h"
#include "player/Player.h"
#include "tutorial/TutorialManager.h"
#include "ui/BalanceView.h"
#include "ui/BookkeeperView.h"
#include "ui/FadeInOut.h"
#include "ui/LogManager.h"
#include "ui/NotificationView.h"
#include "ui/SoundManager.h"
#include "ui/TurnMessageView.h"
#include "ui/turn/BankView.h"
#include "ui/turn/CardView.h"
#include "ui/turn/ChoiceView.h"
#include "ui/turn/EducationView.h"
#include "ui/turn/EventView.h"
#include "ui/turn/FailView.h"
#include "ui/turn/GameOverView.h"
#include "ui/turn/MarketView.h"
#include "ui/turn/StockView.h"
#include "ui/turn/TimeView.h"

#include <utility>

namespace {

std::optional<std::string> Sprite(const std::string& folder, const std::string& id, const char* warning) {
    const std::string path = folder + id;
    if (Resources::Exists(path))
        return path;
    Debug::LogWarning(warning + id);
    return std::nullopt;
}

}  // namespace

template <class View>
View* UIManager::MakeWindow(const char* name) {
    GameObject* object = scene().createObject(name);
    // Every window starts off; its show switches its object on.
    object->setActive(false);
    windowObjects_.push_back(object);
    return object->addComponent<View>();
}

void UIManager::OnCreate() {
    balanceView = MakeWindow<BalanceView>("BalanceView");
    cardView = MakeWindow<CardView>("CardView");
    eventView = MakeWindow<EventView>("EventView");
    choiceView = MakeWindow<ChoiceView>("ChoiceView");
    educationView = MakeWindow<EducationView>("EducationView");
    timeView = MakeWindow<TimeView>("TimeView");
    bookKeeper = MakeWindow<BookkeeperView>("BookkeeperView");
    notificationView = MakeWindow<NotificationView>("NotificationView");
    newNotificationView = MakeWindow<NotificationView>("NewNotificationView");
    dialogYesNoView = MakeWindow<DialogYesNo>("DialogYesNo");
    bankView = MakeWindow<BankView>("BankView");
    stockView = MakeWindow<StockView>("StockView");
    marketView = MakeWindow<MarketView>("MarketView");
    failView = MakeWindow<FailView>("FailView");
    gameOverView = MakeWindow<GameOverView>("GameOverView");
    nameForCardsView = MakeWindow<NameForCardsView>("NameForCardsView");
    dividendsNotificationView = MakeWindow<NotificationView>("DividendsNotificationView");

    GameObject* banner = scene().createObject("TurnMessageView");
    windowObjects_.push_back(banner);
    turnMessageView = banner->addComponent<TurnMessageView>();
    banner->setActive(false);

    GameObject* blockLayer = scene().createObject("BlockLayer");
    windowObjects_.push_back(blockLayer);
    blockLayerFader = blockLayer->addComponent<FadeInOut>();
    blockLayer->setActive(false);

    GameObject* debug = scene().createObject("StockDebugView");
    windowObjects_.push_back(debug);
    stockDebugView = debug->addComponent<StockDebugView>();
    debug->setActive(false);
}

void UIManager::OnFirstRun() {
    // The windows were made off; one opened or closing since then keeps its state and its fade.
    ResetPositions();
}

void UIManager::OnDestroy() {
    for (GameObject* object : windowObjects_)
        if (!object->isDestroyed())
            object->destroy();
    windowObjects_.clear();
}

std::vector<BaseView*> UIManager::AllWindows() const {
    return {balanceView, cardView,      eventView,        choiceView,      educationView,
            timeView,    bookKeeper,    notificationView, newNotificationView, dialogYesNoView,
            bankView,    stockView,     marketView,       failView,        gameOverView,
            nameForCardsView, dividendsNotificationView};
}

void UIManager::ShowEvent(const std::shared_ptr<const Card>& card) {
    eventView->ShowWithCard(card);
    UpdateState();
}

void UIManager::ShowChoice(ChoiceType type) { choiceView->Show(type); }

void UIManager::ShowTime(bool edit, const std::shared_ptr<Card>& card) {
    timeView->ShowTime(edit, card);
    UpdateState();
}

void UIManager::ShowEducationDialog(CardCategory educationCategory) {
    educationView->ShowWithCategory(educationCategory);
    UpdateState();
}

void UIManager::ShowBookkeeper(QueueItem action) { bookKeeper->Show(std::move(action)); }

void UIManager::ShowGameOver(bool win) {
    HideDialogs();
    HideServices();
    // Whatever resumes the queue meanwhile (a cell's delay, a closed window), the rest of the turn
    // waits for the player to leave the screen.
    if (GameManager* game = GameManager::instance())
        game->checkQueue = false;
    gameOverView->Show(win);
    UpdateState();
}

void UIManager::ShowNotification(std::string title, std::string text) {
    notificationView->Show(std::move(title), std::move(text), [] {});
    notificationView->BringToFront();
}

void UIManager::ShowNewNotification(std::string title, std::string text, std::function<void()> onClosed) {
    if (!newNotificationView->isOn()) {
        newNotificationView->Show(std::move(title), std::move(text), std::move(onClosed));
        return;
    }
    NotificationView* view = newNotificationView;
    view->WaitAndHide([view, title = std::move(title), text = std::move(text), onClosed = std::move(onClosed)] {
        view->Show(title, text, onClosed);
    });
}

void UIManager::ShowTurnMessage(std::string title) { turnMessageView->Show(std::move(title)); }

void UIManager::ShowBank(const std::shared_ptr<Card>& card) {
    if (TutorialManager::TutorialEnabled)
        if (TutorialManager* tutorial = TutorialManager::instance())
            tutorial->handleButtonClicks(-1);
    if (!card && bankView->isOn()) {
        bankView->Hide();
        return;
    }
    if (card)
        bankView->SelectCard(card);
    else
        bankView->SelectTab(BankView::BankTab::Loan);
    stockView->Hide();
    marketView->Hide();
    bankView->Show();
}

void UIManager::ShowStock(const std::shared_ptr<Card>& card) {
    if (!card && stockView->isOn()) {
        stockView->Hide();
        return;
    }
    std::shared_ptr<Card> stock = card;
    if (!stock && eventView->isOn() && eventView->card && eventView->card->isStock())
        stock = eventView->card;
    if (!stockView->isOn())
        HideServices();
    stockView->Show(stock);
}

void UIManager::ShowMarket() {
    if (marketView->isOn()) {
        marketView->Hide();
        return;
    }
    HideServices();
    marketView->Show();
}

bool UIManager::BankIsShowed() const { return bankView->isOn(); }

void UIManager::ShowDialogYesNo(std::string title, std::string text, DialogYesNo::Callback callback) {
    dialogYesNoView->Show(std::move(title), std::move(text), std::move(callback));
    dialogYesNoView->BringToFront();
}

void UIManager::ShowNameForCards(int32_t namesFields, NamesCallback onClosed) {
    nameForCardsView->Request(namesFields, std::move(onClosed));
}

void UIManager::ShowDivDebug() {
    stockDebugView->stockManager = StockManager::instance();
    stockDebugView->gameObject()->setActive(true);
}

void UIManager::HideMenu() {
    dialogYesNoView->Hide();
    gameOverView->Hide();
    if (SoundManager* sounds = SoundManager::instance())
        sounds->PlayEnvironment();
}

void UIManager::HideDialogs() {
    for (BaseView* view : std::initializer_list<BaseView*>{choiceView, eventView, educationView, notificationView,
                                                           newNotificationView, dividendsNotificationView, cardView,
                                                           timeView, bookKeeper, failView})
        view->Hide();
}

void UIManager::HideServices() {
    bankView->Hide();
    stockView->Hide();
    marketView->Hide();
}

void UIManager::CloseGameWindow() {
    bankView->ForceHide();
    stockView->ForceHide();
    marketView->ForceHide();
}

void UIManager::ShowHUD() {
    balanceView->Show();
    if (LogManager* log = LogManager::instance())
        log->Show();
}

void UIManager::HideHUD() {
    balanceView->Hide();
    if (LogManager* log = LogManager::instance())
        log->Hide();
    nameForCardsView->Hide();
}

void UIManager::ResetPositions() {
    for (BaseView* view : AllWindows())
        if (view != balanceView)
            view->MoveToOrigin();
}

void UIManager::ActivateView(BaseView& view) {
    if (TutorialManager::TutorialEnabled)
        return;
    if (view.gameObject()->isActive()) {
        view.BringToFront();
        return;
    }
    Debug::Log("Trying to activate window that not visible: " + view.gameObject()->name());
    tempWindowsData.push_back(view.gameObject()->name());
}

bool UIManager::MenuIsOpened() const { return gameOverView->isOn(); }

UIState UIManager::GetStateForUI() const {
    if (bookKeeper->isOn() || notificationView->isOn() || newNotificationView->isOn() || choiceView->isOn() ||
        dividendsNotificationView->isOn())
        return UIState::Blocked;
    const GameManager* game = GameManager::instance();
    if (game && game->state == GameState::Moving)
        return UIState::Blocked;
    if (game && game->currentPlayerScript && game->currentPlayerScript->isBot)
        return UIState::Blocked;
    return UIState::Free;
}

void UIManager::UpdateState() {
    if (MenuIsOpened()) {
        blockLayerFader->FadeIn();
        state = UIState::Menu;
        return;
    }
    const GameManager* game = GameManager::instance();
    if (!game || !game->currentPlayerScript)
        return;
    blockLayerFader->FadeOut();
    state = GetStateForUI();
    if (state == UIState::Blocked || game->state != GameState::Waiting) {
        turnButtonInteractable = false;
        // One wait is enough: every later call while it runs would only add a copy of it.
        if (!waitingForFreeState_) {
            waitingForFreeState_ = true;
            startTask(WaitFreeState());
        }
    } else {
        turnButtonInteractable = true;
    }
    if (!TutorialManager::TutorialEnabled) {
        bankButtonInteractable = state == UIState::Free;
        stockButtonInteractable = state == UIState::Free;
        marketButtonInteractable = state == UIState::Free;
    }
    if (timeView->isOn())
        bankButtonInteractable = false;
}

Task UIManager::WaitFreeState() {
    while (MenuIsOpened())
        co_await nextFrame();
    while (GameManager::instance() && GameManager::instance()->state != GameState::Waiting)
        co_await nextFrame();
    while (GetStateForUI() != UIState::Free)
        co_await nextFrame();
    waitingForFreeState_ = false;
    if (!turnButtonInteractable) {
        blockLayerFader->FadeOut();
        turnButtonInteractable = true;
    }
}

bool UIManager::OpenWindow() const {
    for (const BaseView* view : std::initializer_list<const BaseView*>{
             bankView, educationView, choiceView, eventView, failView, notificationView, dividendsNotificationView,
             marketView, stockView, cardView, bookKeeper, timeView})
        if (view->isOn())
            return true;
    return false;
}

bool UIManager::ReturnToEducation() const {
    const Player* player = BaseView::CurrentPlayer();
    return player && player->haveVarCache("returntoeducation");
}

bool UIManager::AwaitsGameOverAnswer() const { return gameOverView->isOn(); }

std::optional<std::string> UIManager::GetAvatar(const std::string& avaId) {
    return Sprite("Sprites/Avatars/", avaId, "Не найден аватар с id ");
}

std::optional<std::string> UIManager::GetAvatarMini(const std::string& avaId) {
    return Sprite("Sprites/AvatarsMini/", avaId, "Не найден мини-аватар с id ");
}
