#include "ui/UIManager.h"

#include "config/BuildInfo.h"
#include "config/GameSettingsManager.h"
#include "config/SettingsManager.h"
#include "editor/CardsSelectorView.h"
#include "editor/CreateCharacterView.h"
#include "editor/EducationSelectView.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Notices.h"
#include "engine/NotificationHub.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "game/CameraGlide.h"
#include "game/GameManager.h"
#include "market/StockDebugView.h"
#include "market/StockManager.h"
#include "player/Player.h"
#include "shell/AchievementsView.h"
#include "shell/BoardFieldsSelector.h"
#include "shell/CharacterView.h"
#include "shell/CurrencySetupView.h"
#include "shell/LoadGameView.h"
#include "shell/MenuView.h"
#include "shell/PlayersCountView.h"
#include "shell/RateUsView.h"
#include "shell/SettingsView.h"
#include "tutorial/TutorialManager.h"
#include "ui/BalanceView.h"
#include "ui/BaseView.h"
#include "ui/BookkeeperView.h"
#include "ui/ButtonPressing.h"
#include "ui/DebugView.h"
#include "ui/DialogCustom.h"
#include "ui/Draggable.h"
#include "ui/EventWatcher.h"
#include "ui/FadeInOut.h"
#include "ui/HintBubble.h"
#include "ui/HudPanel.h"
#include "ui/InputRecord.h"
#include "ui/KeyedText.h"
#include "ui/LogView.h"
#include "ui/NotificationView.h"
#include "ui/SoundManager.h"
#include "ui/StockDebugPanel.h"
#include "ui/TurnMessageView.h"
#include "ui/WindowStyle.h"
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

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPixmap>
#include <QPixmapCache>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <algorithm>
#include <set>
#include <string_view>
#include <utility>

namespace {

// The layer belongs to the game screen; a screen torn down first leaves no dangling pointer.
QPointer<QWidget>& Canvas() {
    static QPointer<QWidget> layer;
    return layer;
}

std::optional<std::string> SpriteIn(const std::string& folder, const std::string& id, const char* warning) {
    const std::string path = folder + id;
    if (Resources::Exists(path))
        return path;
    Debug::LogWarning(warning + id);
    return std::nullopt;
}

}  // namespace

void UIManager::SetCanvas(QWidget* layer) {
    Canvas() = layer;
    if (layer)
        ScreenLayers::MakeUnder(*layer);
}

QWidget* UIManager::canvas() {
    return Canvas().data();
}

QWidget* UIManager::canvas(ScreenLayer layer) {
    return ScreenLayers::Of(canvas(), layer);
}

template <class View>
View* UIManager::MakeWindow(const char* name, ScreenLayer layer) {
    GameObject* object = scene().createObject(name);
    // Every window starts off; its show switches its object on.
    object->setActive(false);
    windowObjects_.push_back(object);
    // Every window but the balance sheet, which stays docked beside the board, can be dragged.
    if (std::string_view(name) != "BalanceView")
        object->addComponent<Draggable>();
    View* view = object->addComponent<View>();
    view->PlaceIn(layer);
    windows_.push_back(view);
    return view;
}

FadeInOut* UIManager::MakeBlockLayer(const char* name, ScreenLayer layer, QPointer<QWidget>& widget) {
    GameObject* object = scene().createObject(name);
    windowObjects_.push_back(object);
    auto* fader = object->addComponent<FadeInOut>();
    object->setActive(false);
    if (QWidget* place = canvas(layer)) {
        widget = new QWidget(place);
        widget->setObjectName(name);
        widget->setAttribute(Qt::WA_StyledBackground);
        widget->setStyleSheet(WindowStyle::Sheet(StyleRole::BlockLayer));
        widget->setGeometry(place->rect());
        fader->SetWidget(widget);
    }
    return fader;
}

UIManager::UIManager() = default;

UIManager::~UIManager() {
    delete layerWatcher_.data();
    delete hud_.data();
    delete blockLayer_.data();
    delete guideBlock_.data();
    delete noticeBlock_.data();
}

void UIManager::UpdateScale() {
    scale = BuildInfo::Current().dpi >= 200 ? 2.0f : 1.0f;
}

void UIManager::OnCreate() {
    UpdateScale();
    SetCursorState(CursorState::Default);
    dreamImages = Resources::SpritePathsIn(AssetNames::kDreamsFolder);
    eventImages = Resources::SpritePathsIn(AssetNames::kEventsFolder);
    uiKitImages = Resources::SpritePathsIn(AssetNames::kUiKitFolder);
    // A picture is decoded when it is first drawn, not here: the title menu shows few of them, and
    // decoding the whole art took half of the start. Once decoded it stays: the default cache is
    // smaller than the art.
    QPixmapCache::setCacheLimit(std::max(QPixmapCache::cacheLimit(), kSpriteCacheKilobytes));
    Draggable::SetCanvas(canvas());
    if (QWidget* layer = canvas())
        layer->setStyleSheet(WindowStyle::Sheet(StyleRole::ScrollBars));

    // Each window in its layer: the board's panels at the back, the turn and service windows over
    // them, then the block layer, the menus, the notices' dimming and the notices in front.
    MakeHud();
    balanceView = MakeWindow<BalanceView>("BalanceView", ScreenLayer::Panels);
    blockLayerFader = MakeBlockLayer("BlockLayer", ScreenLayer::MenuBlock, blockLayer_);
    guideBlockFader_ = MakeBlockLayer("GuideBlock", ScreenLayer::GuideBlock, guideBlock_);
    noticeBlockFader = MakeBlockLayer("NoticeBlock", ScreenLayer::NoticeBlock, noticeBlock_);

    menuView = MakeWindow<MenuView>("MenuView", ScreenLayer::Menu);
    createCharacterView = MakeWindow<CreateCharacterView>("CreateCharacterView", ScreenLayer::SetUp);
    settingsView = MakeWindow<SettingsView>("SettingsView", ScreenLayer::Menu);
    loadGameView = MakeWindow<LoadGameView>("LoadGameView", ScreenLayer::Menu);
    playersCountView = MakeWindow<PlayersCountView>("PlayersCountView", ScreenLayer::Menu);
    characterView = MakeWindow<CharacterView>("CharacterView", ScreenLayer::SetUp);
    cardsSelectorView = MakeWindow<CardsSelectorView>("CardsSelectorView", ScreenLayer::SetUp);
    educationSelectView = MakeWindow<EducationSelectView>("EducationSelectView", ScreenLayer::SetUp);
    cardView = MakeWindow<CardView>("CardView", ScreenLayer::Windows);
    eventView = MakeWindow<EventView>("EventView", ScreenLayer::Windows);
    choiceView = MakeWindow<ChoiceView>("ChoiceView", ScreenLayer::Windows);
    educationView = MakeWindow<EducationView>("EducationView", ScreenLayer::Windows);
    timeView = MakeWindow<TimeView>("TimeView", ScreenLayer::Windows);
    bookKeeper = MakeWindow<BookkeeperView>("BookkeeperView", ScreenLayer::Windows);
    // The action queue's notices are steps of the turn, under the menu that Escape opens over them.
    notificationView = MakeWindow<NotificationView>("NotificationView", ScreenLayer::Windows);
    newNotificationView = MakeWindow<NotificationView>("NewNotificationView", ScreenLayer::Notices);
    dialogYesNoView = MakeWindow<DialogYesNo>("DialogYesNo", ScreenLayer::Notices);
    dialogCustom = MakeWindow<DialogCustom>("DialogCustom", ScreenLayer::Notices);
    bankView = MakeWindow<BankView>("BankView", ScreenLayer::Windows);
    stockView = MakeWindow<StockView>("StockView", ScreenLayer::Windows);
    marketView = MakeWindow<MarketView>("MarketView", ScreenLayer::Windows);
    failView = MakeWindow<FailView>("FailView", ScreenLayer::Windows);
    gameOverView = MakeWindow<GameOverView>("GameOverView", ScreenLayer::Menu);
    nameForCardsView = MakeWindow<NameForCardsView>("NameForCardsView", ScreenLayer::Windows);
    rateUsView = MakeWindow<RateUsView>("RateUsView", ScreenLayer::Menu);
    dividendsNotificationView = MakeWindow<NotificationView>("DividendsNotificationView", ScreenLayer::Windows);
    currencySetupView = MakeWindow<CurrencySetupView>("CurrencySetupView", ScreenLayer::Menu);
    boardFieldsSelector = MakeWindow<BoardFieldsSelector>("BoardFieldsSelector", ScreenLayer::Menu);
    achievementsView = MakeWindow<AchievementsView>("AchievementsView", ScreenLayer::Menu);

    GameObject* banner = scene().createObject("TurnMessageView");
    windowObjects_.push_back(banner);
    turnMessageView = banner->addComponent<TurnMessageView>();
    banner->setActive(false);

    GameObject* debug = scene().createObject("StockDebugView");
    windowObjects_.push_back(debug);
    stockDebugView = debug->addComponent<StockDebugView>();
    debug->addComponent<StockDebugPanel>(*stockDebugView);
    debug->setActive(false);
    // The testers' overlay switches itself off outside a debug build.
    GameObject* overlay = scene().createObject("DebugView");
    windowObjects_.push_back(overlay);
    debugView = overlay->addComponent<DebugView>();
    // The one hover bubble of every hinted widget.
    HintBubble::MakeBubble(scene(), canvas(ScreenLayer::Hints));

    // Faces made in the old language take the new one, the open ones at once.
    // The players' names have followed already: the game manager heard it first.
    languageChanged_ = NotificationHub::Global().Subscribe<LanguageChanged>([this](const LanguageChanged&) {
        if (hud_)
            hud_->UpdateTexts();
        // The testers' overlay is no window; its buttons are keyed all the same.
        if (debugView && debugView->buttonRow()) {
            KeyedText::RelabelUnder(debugView->buttonRow());
            debugView->buttonRow()->adjustSize();
        }
        // A face not made yet is made in the language of its making.
        for (BaseView* view : AllWindows())
            if (view->hasFace())
                view->Relabel();
        // Last: the windows above give their hints the new texts.
        HintBubble::Relabel();
    });
    resolutionApplied_ =
        NotificationHub::Global().Subscribe<ResolutionApplied>([this](const ResolutionApplied&) { FitToLayer(); });
    // The game window resized by hand is a new resolution too. Watched on the front layer, the last
    // to take the window layer's new size.
    if (QWidget* layer = canvas(ScreenLayer::Hints))
        layerWatcher_ = new EventWatcher(layer, [this](QEvent& event) {
            if (event.type() == QEvent::Resize)
                FitToLayer();
        });
}

void UIManager::FitToLayer() {
    for (QWidget* block : {blockLayer_.data(), guideBlock_.data(), noticeBlock_.data()})
        if (block && block->parentWidget())
            block->setGeometry(block->parentWidget()->rect());
    ResetPositions();
    // The sheet keeps its place, but its place is docked along the layer's edge, at the layer's
    // height: left as it was, a smaller game window would cut it off (its own placing, reached as
    // any window's). A sheet without its face yet is placed when the face is made.
    if (BaseView* sheet = balanceView.get(); sheet->hasFace())
        sheet->MoveToOrigin();
    // So is the log's, along the bottom: the safe area keeps it on the screen, but only its own
    // placing brings it back after a smaller size pushed it up.
    if (LogView* log = LogView::instance())
        log->UpdateWindowSize();
}

void UIManager::MakeHud() {
    // Model-only runs keep the buttons and their states all the same, on a panel never shown.
    hud_ = new HudPanel(canvas(ScreenLayer::Panels));
    turnButton = ButtonPressing::Of(hud_->turnButton());
    bankButton = ButtonPressing::Of(hud_->bankButton());
    stockButton = ButtonPressing::Of(hud_->stockButton());
    marketButton = ButtonPressing::Of(hud_->marketButton());
    menuButton = ButtonPressing::Of(hud_->menuButton());
    SwitchOffPartyButtons();
}

void UIManager::SwitchOffPartyButtons() {
    // Until a party runs there is nothing to roll or to look at.
    for (ButtonPressing* button : {turnButton, bankButton, stockButton, marketButton})
        button->toggleInteractable(false);
}

HudPanel* UIManager::hud() const {
    return hud_;
}

void UIManager::OnFirstRun() {
    logView = LogView::instance();
    // The windows were made off; one opened or closing since then keeps its state and its fade.
    ResetPositions();
    QObject::connect(hud_->turnButton(), &QPushButton::clicked, [] {
        if (GameManager* game = GameManager::instance())
            game->MakeTurn();
    });
    QObject::connect(hud_->bankButton(), &QPushButton::clicked, [this] { ShowBank(nullptr); });
    QObject::connect(hud_->stockButton(), &QPushButton::clicked, [this] { ShowStock(nullptr); });
    QObject::connect(hud_->marketButton(), &QPushButton::clicked, [this] { ShowMarket(); });
    QObject::connect(hud_->menuButton(), &QPushButton::clicked, [this] { ShowMenu(); });
}

void UIManager::OnUpdate() {
    // Only a window asked through the manager has a show waiting, and that made its face.
    dialogYesNoView.get()->ShowNextWaiting();
    for (NotificationView* view : {notificationView.get(), newNotificationView.get(), dividendsNotificationView.get()})
        view->ShowNextWaiting();
    const InputRecord& input = InputRecord::Current();
    if (input.GetMouseButtonDown(0))
        SetCursorState(CursorState::Click);
    else if (input.GetMouseButtonUp(0))
        SetCursorState(CursorState::Default);
    // The keys go to the front window alone; an Escape it does not answer opens the menu.
    BaseView* front = FrontWindow();
    const bool answered = front && front->TakesKeys() && front->AnswerKeys();
    if (!answered && input.GetKeyDown(Qt::Key_Escape) && state != UIState::Menu)
        ShowMenu();
    FollowDimming();
    // The sheet leaves the menus with the game-over screen, however that closes (a group hide too).
    if (balanceInMenu_ && !gameOverView.get()->isOn())
        BalanceViewFromMenu();
    // A full press and release, as a click gives it: the sound, the look and the roll.
    if (input.GetKeyDown(Qt::Key_Space) && turnButton->IsInteractable()) {
        turnButton->OnPointerDown();
        turnButton->OnPointerUp();
        hud_->turnButton()->click();
    }
}

void UIManager::OnDestroy() {
    delete layerWatcher_.data();
    for (GameObject* object : windowObjects_)
        if (!object->isDestroyed())
            object->destroy();
    windowObjects_.clear();
    windows_.clear();
    delete hud_.data();
    delete blockLayer_.data();
    delete guideBlock_.data();
    delete noticeBlock_.data();
}

void UIManager::FollowDimming() {
    const auto follow = [](FadeInOut& fader, bool& up, bool wanted) {
        if (wanted == std::exchange(up, wanted))
            return;
        if (wanted)
            fader.FadeIn();
        else
            fader.FadeOut();
    };
    follow(*noticeBlockFader, noticeBlockUp_,
           newNotificationView.get()->isOn() || dialogYesNoView.get()->isOn() || dialogCustom.get()->isOn());
    // The guide speaks over the set-up windows, and is dimmed with the rest behind the menu.
    bool menuOn = false;
    for (const BaseView* view : AllWindows())
        menuOn = menuOn || (view->layer() == ScreenLayer::Menu && view->isOn());
    bool guideShows = false;
    if (const QWidget* guide = canvas(ScreenLayer::Guide))
        for (const QWidget* part : guide->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            guideShows = guideShows || part->isVisible();
    follow(*guideBlockFader_, guideBlockUp_, menuOn && guideShows);
}

BaseView* UIManager::FrontWindow() const {
    BaseView* front = nullptr;
    for (BaseView* view : AllWindows())
        if (view->isOn() && view->layer() > ScreenLayer::Banner &&
            (!front || std::pair(view->layer(), view->frontStamp()) > std::pair(front->layer(), front->frontStamp())))
            front = view;
    return front;
}

void UIManager::ShowEvent(const std::shared_ptr<const Card>& card) {
    eventView->ShowWithCard(card);
    UpdateState();
}

void UIManager::ShowChoice(ChoiceType type) {
    choiceView->Show(type);
}

void UIManager::ShowTime(bool edit, const std::shared_ptr<Card>& card) {
    timeView->ShowTime(edit, card);
    UpdateState();
}

void UIManager::ShowEducationDialog(CardCategory educationCategory) {
    educationView->ShowWithCategory(educationCategory);
    UpdateState();
}

void UIManager::ShowBookkeeper(QueueItem action) {
    bookKeeper->Show(std::move(action));
}

void UIManager::ShowGameOver(bool win) {
    HideDialogs();
    HideServices();
    // Whatever resumes the queue meanwhile (a cell's delay, a closed window), the rest of the turn
    // waits for the player to leave the screen.
    if (GameManager* game = GameManager::instance())
        game->PauseQueue();
    gameOverView->Show(win);
    // In front of a menu window still fading out, as a dialog comes, the tutorial or not.
    gameOverView->BringToFront();
    UpdateState();
}

void UIManager::ShowNotification(Wording title, Wording text, bool queueStep) {
    if (menuView->isOn()) {
        menuView->Hide();
        blockLayerFader->FadeOut();
        menuHiddenByNotification_ = true;
    }
    notificationView->Show(
        std::move(title), std::move(text),
        [this] {
            if (std::exchange(menuHiddenByNotification_, false))
                ShowMenu();
        },
        queueStep);
    notificationView->BringToFront();
}

void UIManager::ShowNoticeOverMenu(Wording title, Wording text) {
    notificationView->Show(std::move(title), std::move(text), [] {});
    notificationView->BringToFront();
}

void UIManager::ShowNewNotification(Wording title, Wording text, std::function<void()> onClosed) {
    if (!newNotificationView->isOn() && !pendingNewNotice_) {
        newNotificationView->Show(std::move(title), std::move(text), std::move(onClosed));
        return;
    }
    // The newest request wins, with its own callback; the one on screen fades out once.
    const bool fadeUnderWay = pendingNewNotice_.has_value();
    pendingNewNotice_ = NewNotice{std::move(title), std::move(text), std::move(onClosed)};
    if (!fadeUnderWay)
        newNotificationView->WaitAndHide([this] { ShowPendingNewNotification(); });
}

void UIManager::ShowPendingNewNotification() {
    if (!pendingNewNotice_)
        return;
    NewNotice notice = std::move(*pendingNewNotice_);
    pendingNewNotice_.reset();
    newNotificationView->Show(std::move(notice.title), std::move(notice.text), std::move(notice.onClosed));
}

void UIManager::ShowDividendsNotification(Wording title, Wording text) {
    // Not a step of the queue: closing it gives nothing back, so a turn never passes under a
    // window that still waits for its answer.
    dividendsNotificationView->Show(std::move(title), std::move(text), [] {});
    dividendsNotificationView->BringToFront();
}

void UIManager::ShowTurnMessage(std::string title) {
    turnMessageView->Show(std::move(title));
}

void UIManager::ShowBank(const std::shared_ptr<Card>& card, BaseView* source) {
    if (TutorialManager::TutorialEnabled)
        if (TutorialManager* tutorial = TutorialManager::instance())
            tutorial->handleButtonClicks(-1);
    if (!card && bankView->isOn()) {
        bankView->Hide();
        return;
    }
    bankView->source = source;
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

bool UIManager::BankIsShowed() const {
    return bankView->isOn();
}

void UIManager::ShowDialogYesNo(Wording title, Wording text, DialogYesNo::Callback callback) {
    const bool waits = dialogYesNoView->isOn();
    dialogYesNoView->Show(std::move(title), std::move(text), std::move(callback));
    if (!waits)
        dialogYesNoView->BringToFront();
}

void UIManager::ShowCustomDialog(Wording msg, Wording lBtnTxt, Wording rBtnTxt, std::function<void(bool)> callback) {
    dialogCustom->ShowText(std::move(msg), std::move(lBtnTxt), std::move(rBtnTxt), std::move(callback));
    dialogCustom->BringToFront();
}

void UIManager::ShowCustomYesNoDialog(Wording msg, std::function<void(bool)> callback) {
    dialogCustom->ShowYesNo(std::move(msg), std::move(callback));
    dialogCustom->BringToFront();
}

void UIManager::ShowCustomChooseDialog(Wording msg, Wording cBtnTxt, std::function<void(int32_t)> callback) {
    dialogCustom->ShowChoose(std::move(msg), std::move(cBtnTxt), std::move(callback));
    dialogCustom->BringToFront();
}

void UIManager::ShowNameForCards(int32_t namesFields, NamesCallback onClosed) {
    nameForCardsView->Request(namesFields, std::move(onClosed));
}

void UIManager::ShowDivDebug() {
    stockDebugView->stockManager = StockManager::instance();
    stockDebugView->gameObject()->setActive(true);
}

void UIManager::ShowMenu() {
    // A menu whose hide still fades out comes back: an answer given within the fade (a quick
    // "no" to a question the menu asked) would otherwise leave no menu at all.
    if (menuView->isOn())
        return;
    menuView->Show();
    UpdateState();
}

void UIManager::ShowCurrencySetup(std::function<void()> onClosed) {
    currencySetupView->Show(std::move(onClosed));
}

void UIManager::ShowBoardsSelector(std::function<void()> onClosed) {
    boardFieldsSelector->Show(std::move(onClosed));
}

void UIManager::ShowAchievements() {
    achievementsView->Show();
    achievementsView->BringToFront();
}

void UIManager::OfferBoardsSelector(std::function<void()> then) {
    const SettingsManager* settings = SettingsManager::instance();
    if (settings && settings->showBoardsSelector)
        ShowBoardsSelector(std::move(then));
    else if (then)
        then();
}

void UIManager::HideMenu() {
    for (BaseView* view : std::initializer_list<BaseView*>{menuView, settingsView, loadGameView, playersCountView,
                                                           dialogYesNoView, dialogCustom, characterView, gameOverView})
        view->Hide();
    if (SoundManager* sounds = SoundManager::instance())
        sounds->PlayEnvironment();
}

void UIManager::HideDialogs() {
    for (BaseView* view :
         std::initializer_list<BaseView*>{choiceView, eventView, educationView, notificationView, newNotificationView,
                                          dividendsNotificationView, cardView, timeView, bookKeeper, failView})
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

void UIManager::CancelDialogs() {
    if (choiceView->isOn())
        choiceView->Cancel();
    if (eventView->isOn()) {
        if (eventView->CanBeCanceled())
            eventView->Cancel();
        else if (eventView->CanBeApplied())
            eventView->Ok();
        else
            eventView->SelectRandomOption();
    }
    if (educationView->isOn())
        educationView->Cancel();
    if (timeView->isOn())
        timeView->Cancel();
    for (NotificationView* view : {notificationView, newNotificationView, dividendsNotificationView})
        if (view->isOn())
            view->Done();
    if (cardView->isOn())
        cardView->Hide();
    if (failView->isOn())
        failView->GameOver();
    if (bookKeeper->isOn())
        bookKeeper->Done();
}

void UIManager::ShowHUD() {
    if (hud_ && hud_->parentWidget())
        hud_->show();
    balanceView->Show();
    if (LogView* log = LogView::instance())
        log->Show();
}

void UIManager::HideHUD() {
    // No party, nothing to roll or open: the title menu shows no buttons of one.
    if (hud_)
        hud_->hide();
    balanceView->Hide();
    if (LogView* log = LogView::instance())
        log->Hide();
    nameForCardsView->Hide();
    rateUsView->Hide();
    currencySetupView->Hide();
}

void UIManager::ResetPositions() {
    for (BaseView* view : AllWindows())
        if (view != balanceView.get())
            view->MoveToOrigin();
}

void UIManager::ShowRateUs() {
    GameSettings::GameSettings& profile = GameSettings::GameSettingsManager::Settings();
    if (profile.RateUsState == 2) {
        Debug::Log("Игрок просил не напомниать про RateUs");
        return;
    }
    if (profile.RateUsState == 1) {
        Debug::Log("Игрок просил напомнить посже про RateUs");
        if (profile.RateUsHintCounter < 3) {
            Debug::Log("Пока рано напомнить про RateUs");
            ++profile.RateUsHintCounter;
            return;
        }
        Debug::Log("Пора напомнить про RateUs");
    }
    rateUsView->Show();
    ActivateView(*rateUsView);
}

void UIManager::BalanceViewToMenu() {
    balanceInMenu_ = true;
    PlaceBalanceView();
}

void UIManager::BalanceViewFromMenu() {
    balanceInMenu_ = false;
    PlaceBalanceView();
}

void UIManager::PlaceBalanceView() {
    QWidget* sheet = balanceView->root();
    QWidget* place = canvas(balanceInMenu_ ? ScreenLayer::Menu : ScreenLayer::Panels);
    if (!sheet || !place)
        return;
    if (sheet->parentWidget() != place) {
        sheet->setParent(place);
        sheet->setVisible(balanceView->gameObject()->isActive());
    }
    // Behind the game-over screen in the menus; in front of the other panels among them.
    if (balanceInMenu_)
        sheet->lower();
    else
        sheet->raise();
}

void UIManager::SetNewCanvas(QWidget* canvas) {
    newCanvas_ = canvas;
}

void UIManager::SetDraggableCanvas(bool isNew) {
    Draggable::SetCanvas(isNew ? newCanvas_.data() : canvas());
}

void UIManager::ActivateView(BaseView& view) {
    if (TutorialManager::TutorialEnabled)
        return;
    if (view.gameObject()->isActive()) {
        if (&view == balanceView.get())
            PlaceBalanceView();
        else
            view.BringToFront();
        return;
    }
    Debug::Log("Trying to activate window that not visible: " + view.gameObject()->name());
    tempWindowsData.push_back(view.gameObject()->name());
    // Kept for issue reports only: the newest are what a report needs.
    if (tempWindowsData.size() > kTempWindowsDataKept)
        tempWindowsData.erase(tempWindowsData.begin(),
                              tempWindowsData.end() - static_cast<std::ptrdiff_t>(kTempWindowsDataKept));
}

bool UIManager::MenuIsOn() const {
    return menuView && menuView->isOn();
}

bool UIManager::MenuIsOpened() const {
    return menuView->isOn() || settingsView->isOn() || loadGameView->isOn() || playersCountView->isOn() ||
           characterView->isOn() || gameOverView->isOn();
}

UIState UIManager::GetStateForUI() const {
    if (bookKeeper->isOn() || notificationView->isOn() || newNotificationView->isOn() || choiceView->isOn() ||
        dividendsNotificationView->isOn())
        return UIState::Blocked;
    const GameManager* game = GameManager::instance();
    if (game && game->state == GameState::Moving)
        return UIState::Blocked;
    if (const Player* current = GameManager::CurrentPlayer(); current && current->isBot)
        return UIState::Blocked;
    return UIState::Free;
}

void UIManager::UpdateState() {
    const GameManager* game = GameManager::instance();
    const bool partyRuns = game && GameManager::CurrentPlayer();
    // The tutorial gives its buttons back when it is declined, before any party.
    if (!partyRuns)
        SwitchOffPartyButtons();
    if (MenuIsOpened()) {
        blockLayerFader->FadeIn();
        state = UIState::Menu;
        return;
    }
    if (!partyRuns)
        return;
    blockLayerFader->FadeOut();
    state = GetStateForUI();
    if (!FreeForTheDice()) {
        turnButton->toggleInteractable(false);
        // One wait is enough: every later call while it runs would only add a copy of it.
        if (!waitingForFreeState_) {
            waitingForFreeState_ = true;
            startTask(WaitFreeState());
        }
    } else {
        turnButton->toggleInteractable(true);
    }
    if (!TutorialManager::TutorialEnabled)
        for (ButtonPressing* service : {bankButton, stockButton, marketButton})
            service->toggleInteractable(state == UIState::Free);
    if (timeView->isOn())
        bankButton->toggleInteractable(false);
}

bool UIManager::FreeForTheDice() const {
    const GameManager* game = GameManager::instance();
    // The dice wait for the view to reach the new player too: the player rolls seeing the token.
    return !MenuIsOpened() && (!game || game->state == GameState::Waiting) && GetStateForUI() == UIState::Free &&
           !CameraGlide::super;
}

Task UIManager::WaitFreeState() {
    // All three at once: a menu opened while the turn was still blocked must hold the dice too,
    // and the block layer must not drop from behind it.
    while (!FreeForTheDice())
        co_await nextFrame();
    waitingForFreeState_ = false;
    if (!turnButton->IsInteractable()) {
        blockLayerFader->FadeOut();
        turnButton->toggleInteractable(true);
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
    const Player* player = GameManager::CurrentPlayer();
    return player && player->haveVarCache("returntoeducation");
}

bool UIManager::AwaitsGameOverAnswer() const {
    return gameOverView->isOn();
}

std::string UIManager::DebugGetOpenWindows() const {
    std::string text;
    const auto line = [&text](const BaseView* view, const std::string& info) {
        if (view->isOn())
            text += view->gameObject()->name() + info + "\n";
    };
    line(bankView, bankView->GetDebugInfo());
    line(educationView, "");
    line(choiceView, "");
    line(eventView, eventView->GetDebugInfo());
    line(failView, "");
    line(notificationView, "");
    line(marketView, "");
    line(stockView, "");
    line(cardView, cardView->GetDebugInfo());
    line(bookKeeper, bookKeeper->GetDebugInfo());
    line(timeView, "");
    line(dividendsNotificationView, "");
    if (!tempWindowsData.empty()) {
        text += "--- WindowsData ---\n";
        for (const std::string& name : tempWindowsData)
            text += name + "\n";
    }
    return text;
}

void UIManager::SetCursorState(CursorState cursor) {
    cursorState = cursor;
    QWidget* layer = canvas();
    if (!layer)
        return;
    static constexpr Qt::CursorShape kShapes[] = {Qt::ArrowCursor, Qt::PointingHandCursor, Qt::OpenHandCursor,
                                                  Qt::ClosedHandCursor, Qt::IBeamCursor};
    layer->window()->setCursor(kShapes[static_cast<int32_t>(cursor)]);
}

std::optional<std::string> UIManager::GetImageByName(const std::string& name,
                                                     const std::vector<std::string>& images) const {
    for (const std::string& path : images)
        if (path.substr(path.rfind('/') + 1) == name)
            return path;
    if (&images == &eventImages)
        return eventDefaultImage;
    return std::nullopt;
}

QPixmap UIManager::Sprite(const std::string& resourcePath) {
    QPixmap pixmap;
    // Pictures need a screen application; a run without one draws nothing.
    if (!qGuiApp)
        return pixmap;
    const std::optional<std::filesystem::path> file = Resources::Find(resourcePath);
    // A picture that cannot be had is told once, not at every window that asks for it again.
    static std::set<std::string> failed;
    const std::string told = file ? file->string() : resourcePath;
    if (failed.count(told))
        return pixmap;
    // By file: another resources folder (a test's) holds other pictures of the same names.
    const QString key = QString::fromStdString(told);
    if (file && (QPixmapCache::find(key, &pixmap) || pixmap.load(key))) {
        QPixmapCache::insert(key, pixmap);
        return pixmap;
    }
    failed.insert(told);
    if (file)
        Debug::LogWarning("Resources: '" + told + "' is not a readable picture, it is left out");
    else
        Debug::LogWarning("Resources: no picture '" + resourcePath + "'");
    return QPixmap();
}

QPixmap UIManager::SpriteShown(const std::string& resourcePath, QSize shown) {
    const QPixmap sprite = Sprite(resourcePath);
    if (sprite.isNull() || shown.isEmpty())
        return QPixmap();
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap fitted = sprite.scaled(shown * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    fitted.setDevicePixelRatio(ratio);
    return fitted;
}

QPixmap UIManager::PictureByName(const std::string& name, const std::vector<std::string>& images, QSize shown) const {
    const std::optional<std::string> path = GetImageByName(name, images);
    QPixmap picture = path ? SpriteShown(*path, shown) : QPixmap();
    // A damaged file counts as a missing one.
    if (picture.isNull() && &images == &eventImages && path != eventDefaultImage)
        picture = SpriteShown(eventDefaultImage, shown);
    return picture;
}

std::optional<std::string> UIManager::GetAvatar(const std::string& avaId) {
    return SpriteIn(std::string(AssetNames::kAvatarsFolder), avaId, "Не найден аватар с id ");
}

std::optional<std::string> UIManager::GetAvatarMini(const std::string& avaId) {
    return SpriteIn(std::string(AssetNames::kAvatarsMiniFolder), avaId, "Не найден мини-аватар с id ");
}
