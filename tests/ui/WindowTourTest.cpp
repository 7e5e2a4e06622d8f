// Every window and panel of the game screen, brought to a real state of a seeded party on the
// packaged data and texts, at five window sizes in both languages: each must fit as a player
// needs it to, and each is kept as a picture with an index page for a person to look through.
// A second tour switches the language with each of them open.
#include "support/screens/WindowFitChecks.h"
#include "ui/tutorial/TutorialGuide.h"

#include "support/PackagedParty.h"
#include "support/screens/GameScreenSetup.h"
#include "support/screens/LanguageChecks.h"
#include "support/screens/Screenshots.h"

#include "cards/CardsDeck.h"
#include "config/BuildInfo.h"
#include "config/GameSettingsManager.h"
#include "config/Localization.h"
#include "config/SettingsManager.h"
#include "editor/CharacterEditorSettings.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "game/GameManager.h"
#include "market/StockDebugView.h"
#include "player/Bookkeeper.h"
#include "player/LogManager.h"
#include "player/MarketLot.h"
#include "player/Player.h"
#include "player/TemplateText.h"
#include "shell/CharacterView.h"
#include "shell/PlayersCountView.h"
#include "tutorial/TutorialManager.h"
#include "ui/BalanceView.h"
#include "ui/BaseView.h"
#include "ui/BookkeeperView.h"
#include "ui/ButtonPressing.h"
#include "ui/CameraMovement.h"
#include "ui/DebugView.h"
#include "ui/HintBubble.h"
#include "ui/HudPanel.h"
#include "ui/LogPanel.h"
#include "ui/LogView.h"
#include "ui/NotificationView.h"
#include "ui/PlayerInfoView.h"
#include "ui/StockDebugPanel.h"
#include "ui/TurnMessageView.h"
#include "ui/UIManager.h"
#include "ui/board/BoardView.h"
#include "ui/board/GameScreen.h"
#include "ui/board/PlayerPanelItem.h"
#include "ui/board/TokenOverlay.h"
#include "ui/board/WindowLayer.h"
#include "ui/turn/BankView.h"
#include "ui/turn/CardView.h"
#include "ui/turn/FailView.h"
#include "ui/turn/GameOverView.h"
#include "ui/tutorial/TutorialPointer.h"
#include "ui/tutorial/TutorialPopup.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace {

constexpr double kFrame = 1.0 / 40.0;

// Windows and panels the tour does not open, each with its reason. Anything neither toured nor
// listed here fails the tour, so nothing is skipped unseen.
const std::map<std::string, std::string> kLeftOut = {
    {"TutorialDrag",
     "the booking demonstration runs only in a tutorial party, on its script's step; the tutorial's "
     "own screenshots show it mid-drag"},
};

// Windows that show the texts their caller composed when it asked, and keep them through a change
// of language: the next one asked comes in the new language.
const std::map<std::string, std::string> kCallersTexts = {
    {"TurnMessageView", "the banner is the caller's text and fades in a moment"},
};

// The panels of the game screen that are no window of the window manager.
const std::vector<std::string> kPanels = {"HudPanel",    "LogPanel",        "TurnMessageView", "HintBubble",
                                          "PlayerPanel", "TutorialPointer", "TutorialPopup",   "TutorialDrag",
                                          "DebugView",   "StockDebugView"};

struct TourCase {
    int width;
    int height;
    const char* language;
};

std::string CaseName(const TourCase& tour) {
    return std::to_string(tour.width) + "x" + std::to_string(tour.height) + "_" + tour.language;
}

// A long question of the game's kind, for the dialogs whose text their caller writes.
std::string LongQuestion() {
    return "Банк одобрил кредит на <color=#2E8B57>1 200 000</color> на 24 месяца. Ежемесячный платёж и проценты "
           "спишутся в начале месяца; досрочное погашение возможно без штрафа.";
}

class WindowTourTest : public testing::TestWithParam<TourCase> {
protected:
    void SetUp() override {
        Prefs::SetInt("NeedGameUpdate", 0);
        // The testers' overlay has a face in a debug build only: the tour sees it in any build.
        BuildInfo debug = BuildInfo::Current();
        debug.debugBuild = true;
        BuildInfo::Set(debug);
        const TourCase tour = GetParam();
        screen = MakeGameScreen(tour.width, tour.height, tour.language);
        Scene::current().step(kFrame);
        game = GameManager::instance();
        ui = UIManager::instance();
        // The testers' overlay stays off, as a player's build has it, until its own turn.
        ui->debugView->gameObject()->setActive(false);
        StartParty();
    }
    void TearDown() override {
        Scene::resetCurrent();
        screen.reset();
    }

    // A human and a computer opponent of the first two packaged characters; the human moves first.
    void StartParty() {
        Random::Seed(20261218);
        StartPackagedParty({false, true});
        StepSeconds(1.0);
        human = game->players.at(0);
    }

    static void StepSeconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i)
            Scene::current().step(kFrame);
    }

    // The first card of the category that satisfies the test.
    std::shared_ptr<Card> FirstCard(CardCategory category, const std::function<bool(const Card&)>& test = {}) const {
        for (const auto& card : CardsDeck::instance()->GetDeck(category))
            if (!test || test(*card))
                return card;
        return nullptr;
    }
    // The first card of the database with options to choose from.
    static std::shared_ptr<Card> CardWithOptions() {
        for (std::size_t category = 0; category < kCardCategoryCount; ++category)
            for (const auto& card : CardsDeck::instance()->GetDeck(static_cast<CardCategory>(category)))
                if (card->options.size() >= 2)
                    return card;
        return nullptr;
    }
    // The human holds a few cards of each kind the balance sheet lists.
    void GiveHoldings() {
        for (CardCategory category : {CardCategory::Work, CardCategory::BusinessSmall, CardCategory::RealtySmall,
                                      CardCategory::RealtyMedium, CardCategory::BusinessMedium})
            if (const auto card = FirstCard(category))
                human->TakeCard(*card, false);
        human->UpdateBalance();
    }
    // A year of history for the charts: the cash changes month by month.
    void MakeHistory() {
        // From a cash of its own: the windows before may have left the player in debt.
        human->moneyOp(60000 - human->money(), false);
        for (int month = 0; month < 12; ++month) {
            human->moneyOp(month % 3 == 0 ? -5000 : 20000, false);
            human->MakeSnapForHistory();
        }
    }

    // The bookings the actions asked for, answered as the player books them.
    void BookEverything() {
        for (int frame = 0; frame < 400; ++frame) {
            if (ui->bookKeeper->isOn() && ui->bookKeeper->alpha() >= 1) {
                for (std::size_t row = 0; row < ui->bookKeeper->_rowsData.size(); ++row)
                    ui->bookKeeper->BookRow(static_cast<int32_t>(row));
                ui->bookKeeper->Done();
            }
            StepSeconds(kFrame);
        }
    }

    // Brings the window to a state of the party through the operation the game calls.
    void Open(const std::string& name, BaseView& view) {
        if (name == "EventView")
            ui->ShowEvent(CardWithOptions());
        else if (name == "ChoiceView")
            ui->ShowChoice(ChoiceType::Income);
        else if (name == "BookkeeperView") {
            GiveHoldings();
            if (const auto step = Bookkeeper::BookTaking(FirstCard(CardCategory::BusinessSmall)))
                ui->ShowBookkeeper(*step);
        } else if (name == "BankView") {
            // Two loans and both kinds of deposit, booked as a player books them.
            human->moneyOp(500000, false);
            human->TakeLoan(120000, 3, nullptr);
            human->TakeLoan(40000, 1, nullptr);
            human->ShortDepositOperation(25000);
            human->OpenLongDeposit(50000);
            BookEverything();
            ui->ShowBank(nullptr);
        } else if (name == "CardView") {
            // An owned business with its sale panel open.
            GiveHoldings();
            if (const auto business = human->FindCard(FirstCard(CardCategory::BusinessSmall)->id())) {
                ui->cardView->Show(business);
                ui->cardView->OpenSellPanel();
            }
        } else if (name == "MarketView") {
            GiveHoldings();
            for (CardCategory category : {CardCategory::BusinessSmall, CardCategory::RealtySmall})
                if (const auto asset = human->FindCard(FirstCard(category)->id()))
                    human->AddLotToMarket(std::make_shared<MarketLot>(asset, human, -asset->price(), -1));
            ui->ShowMarket();
        } else if (name == "StockView")
            ui->ShowStock(FirstCard(CardCategory::Stock));
        else if (name == "FailView") {
            GiveHoldings();
            human->moneyOp(-250000 - human->money(), false);
            ui->failView->Setup();
            ui->failView->Show();
        } else if (name == "GameOverView") {
            MakeHistory();
            ui->ShowGameOver(true);
        } else if (name == "BalanceView") {
            // Long figures: a full sheet and a deep debt.
            GiveHoldings();
            human->moneyOp(-1250000 - human->money(), false);
            human->UpdateBalance();
        } else if (name == "TurnMessageView")
            ui->ShowTurnMessage(Helpers::StringWithVars(Localization::StringForKey("turnMessage")));
        else if (name == "DialogYesNo")
            ui->ShowDialogYesNo(Wording::Key("userNotSignedIn_Title"), question, [](bool) {});
        else if (name == "DialogCustom")
            ui->ShowCustomChooseDialog(question, Wording::Key("hud_bank"), [](int32_t) {});
        else if (name == "NotificationView")
            ui->ShowNotification(Wording::Key("userNotSignedIn_Title"), question);
        else if (name == "NewNotificationView")
            ui->ShowNewNotification(Wording(), question, [] {});
        else if (name == "DividendsNotificationView")
            ui->ShowDividendsNotification(Wording::Key("hud_stock"), question);
        else if (name == "EducationView")
            ui->ShowEducationDialog(CardCategory::HighEducation);
        else if (name == "TimeView")
            ui->ShowTime(false, FirstCard(CardCategory::TimeManagement));
        else if (name == "BoardFieldsSelector")
            ui->ShowBoardsSelector([] {});
        else if (name == "CurrencySetupView")
            ui->ShowCurrencySetup([] {});
        else if (name == "CharacterView") {
            // The first seat of a new party, as the seats window hands it over.
            ui->playersCountView->Show();
            StepSeconds(0.6);
            Click(ui->playersCountView->nextButton());
        } else if (name == "CreateCharacterView")
            ui->ShowCreateCharacter(&CardsDeck::instance()->characterCards.at(0));
        else if (name == "CardsSelectorView") {
            const std::optional<CharacterEditorSettings> rules = CharacterEditorSettings::Load();
            ASSERT_TRUE(rules.has_value());
            ui->ShowCardsSelector(CardsDeck::instance()->badHabbitCards, rules->defaultCards, nullptr, 2,
                                  CharacterEditorViewMode::Points);
        } else if (name == "NameForCardsView")
            ui->ShowNameForCards(3, [](const std::vector<std::string>&) {});
        else if (name == "AchievementsView")
            ui->ShowAchievements();
        else
            view.Show();
        view.BringToFront();
    }

    // The window's further states a player reaches through its own controls, each checked and
    // kept as a picture under the window's name and the state's.
    void TourFurther(const std::string& name, BaseView& view) {
        if (name == "CharacterView") {
            // A profile that has won at every difficulty is asked nothing before the dream.
            GameSettings::GameSettings& profile = GameSettings::GameSettingsManager::Settings();
            profile.IsEasyDone = profile.IsMediumDone = profile.IsHighDone = true;
            Click(ui->characterView->button("ConfirmButton"));
            ASSERT_TRUE(ui->characterView->dreamOpen());
            look(name + "Dream", *view.root());
        } else if (name == "CreateCharacterView")
            for (const char* page : {"Page2", "Page3"}) {
                Click(view.root()->findChild<QPushButton*>("NextButton"));
                look(name + page, *view.root());
            }
    }

    // Brings the panel up through its own show operation and answers the widget to check, or
    // null for the player panel, which the board draws.
    QWidget* OpenPanel(const std::string& name) {
        if (name == "HudPanel")
            return ui->hud();
        if (name == "LogPanel") {
            LogManager* log = LogManager::instance();
            for (int i = 0; i < 12; ++i)
                log->Message(LongQuestion());
            StepSeconds(0.1);
            return LogView::instance()->panel();
        }
        if (name == "TurnMessageView") {
            ui->ShowTurnMessage(Helpers::StringWithVars(Localization::StringForKey("turnMessage")));
            StepSeconds(0.3);
            return ui->turnMessageView->label();
        }
        if (name == "HintBubble") {
            // The pointer rests on the bank's checkout until its hint shows.
            ui->ShowBank(nullptr);
            StepSeconds(0.6);
            auto* hint = ui->bankView->gameObject()->getComponent<HintBubble>();
            QWidget* element = hint ? hint->element() : nullptr;
            if (!element)
                return nullptr;
            const QPointF centre = QRectF(element->rect()).center();
            QEnterEvent enter(centre, element->mapTo(element->window(), centre), element->mapToGlobal(centre));
            QCoreApplication::sendEvent(element, &enter);
            StepSeconds(HintBubble::delay + 0.5);
            return HintBubble::bubble();
        }
        if (name == "PlayerPanel") {
            // The pointer rests mid-board, off the edge zones, while the camera glides to the
            // token as at the start of the player's turn. The rest is sent, not moved to: the
            // platform's cursor may stand there already from an earlier case.
            const QPointF centre = QRectF(screen->rect()).center();
            QMouseEvent rest(QEvent::MouseMove, centre, screen->mapToGlobal(centre), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QCoreApplication::sendEvent(screen.get(), &rest);
            if (const Transform* token = human->token())
                game->gameObject()->getComponent<CameraMovement>()->MoveTo(token->localPosition);
            StepSeconds(3);
            if (TokenOverlay* overlay = screen->boardView()->overlayOf(human); overlay && overlay->view())
                overlay->view()->Show();
            StepSeconds(0.6);
            return nullptr;
        }
        if (name == "TutorialPointer") {
            TutorialGuide::instance()->highlight()->SetPointerPosition(ui->turnButton);
            StepSeconds(0.6);
            return TutorialGuide::instance()->highlight()->widget();
        }
        if (name == "TutorialPopup") {
            TutorialGuide::instance()->popup()->setupPopup(13);
            StepSeconds(0.8);
            return TutorialGuide::instance()->popup()->widget();
        }
        if (name == "DebugView") {
            ui->debugView->gameObject()->setActive(true);
            StepSeconds(0.1);
            return ui->debugView->panel();
        }
        if (name == "StockDebugView") {
            ui->ShowDivDebug();
            StepSeconds(0.1);
            return ui->stockDebugView->gameObject()->getComponent<StockDebugPanel>()->label();
        }
        ADD_FAILURE() << name << " has no way to open it";
        return nullptr;
    }

    void ClosePanel(const std::string& name) {
        if (name == "HintBubble") {
            if (auto* hint = ui->bankView->gameObject()->getComponent<HintBubble>())
                hint->OnPointerExit();
            ui->bankView->ForceHide();
        } else if (name == "PlayerPanel") {
            if (TokenOverlay* overlay = screen->boardView()->overlayOf(human); overlay && overlay->view())
                overlay->view()->Hide();
        } else if (name == "TutorialPointer")
            TutorialGuide::instance()->highlight()->HidePointer();
        else if (name == "TutorialPopup")
            TutorialGuide::instance()->popup()->minimize();
        else if (name == "StockDebugView")
            ui->stockDebugView->gameObject()->setActive(false);
        else if (name == "DebugView")
            ui->debugView->gameObject()->setActive(false);
        StepSeconds(0.6);
    }

    // The player panel is drawn on the board over its token: it must lie inside the game window.
    void CheckPlayerPanel() {
        SCOPED_TRACE("PlayerPanel");
        ShowAsTheAppDoes();
        TokenOverlay* overlay = screen->boardView()->overlayOf(human);
        ASSERT_NE(overlay, nullptr);
        ASSERT_TRUE(overlay->view()->panelOn()) << "not shown";
        BoardView& board = *screen->boardView();
        const QRect onBoard = board.mapFromScene(overlay->panel()->sceneBoundingRect()).boundingRect();
        const QRect onScreen(board.viewport()->mapTo(screen.get(), onBoard.topLeft()), onBoard.size());
        EXPECT_TRUE(SaveScreenshot(*screen, "tour/PlayerPanel_" + CaseName(GetParam())));
        EXPECT_TRUE(screen->rect().contains(onScreen))
            << "the panel at " << onScreen.x() << "," << onScreen.y() << " " << onScreen.width() << "x"
            << onScreen.height() << " lies outside the game window";
    }

    void Click(QWidget* widget) {
        ASSERT_NE(widget, nullptr);
        ASSERT_TRUE(widget->isVisible()) << widget->objectName().toStdString() << " is not shown";
        QTest::mouseClick(widget, Qt::LeftButton);
        StepSeconds(0.6);
    }

    // What the player sees: between frames the app runs the events a frame posted (the layouts
    // of rows put out in it), and the next frame follows the camera again.
    static void ShowAsTheAppDoes() {
        QCoreApplication::processEvents();
        Scene::current().step(kFrame);
        QCoreApplication::processEvents();
    }

    // The language switched while the window or panel is open, and back again: after each switch
    // not a text of the language left reads on it. The game log keeps its lines as they were
    // written, in the language of their time.
    void CheckLanguageSwitch(const std::string& name, QWidget& widget) {
        if (name == "LogPanel" || kCallersTexts.count(name))
            return;
        SCOPED_TRACE(name + " after a change of language");
        const std::string shown = GetParam().language;
        const std::string other = shown == "ru" ? "en" : "ru";
        for (const std::string& to : {other, shown}) {
            const std::string from = Localization::currentLanguage();
            if (!oldTexts.count(from))
                oldTexts[from] = TextsOnlyIn(from);
            ASSERT_TRUE(oldTexts.at(from).valid());
            SettingsManager::instance()->SetLanguage(to);
            ShowAsTheAppDoes();
            for (const std::string& fault : OldLanguageTexts(widget, oldTexts.at(from)))
                ADD_FAILURE() << "from " << from << " to " << to << ": " << fault;
        }
    }

    void Check(const std::string& name, QWidget& widget) {
        SCOPED_TRACE(name);
        ShowAsTheAppDoes();
        EXPECT_TRUE(widget.isVisible()) << "not shown";
        // The picture first: the checks scroll the lists.
        EXPECT_TRUE(SaveScreenshot(*screen, "tour/" + name + "_" + CaseName(GetParam())));
        for (const std::string& fault : WindowFitFaults(widget, *screen))
            ADD_FAILURE() << fault;
        // The window layer paints only inside its mask.
        const WindowLayer& layer = *screen->windowLayer();
        const QRect onLayer(widget.mapTo(&layer, QPoint(0, 0)), widget.size());
        EXPECT_TRUE(layer.mask().isEmpty() || (QRegion(onLayer) - layer.mask()).isEmpty())
            << "the window layer leaves part of it unpainted";
    }

    // Opens every window and panel in turn, in a state of the party, and hands each state to
    // `look`. The player panel, which the board draws, is checked for its place when `fit`.
    void Tour(bool fit) {
        std::set<std::string> known;
        std::set<std::string> toured;
        for (BaseView* view : ui->AllWindows()) {
            const std::string name = view->gameObject()->name();
            known.insert(name);
            if (kLeftOut.count(name))
                continue;
            ASSERT_NE(view->root(), nullptr) << name << " has no face and is not listed as left out";
            Open(name, *view);
            StepSeconds(0.6);
            look(name, *view->root());
            TourFurther(name, *view);
            toured.insert(name);
            if (name != "BalanceView")
                view->ForceHide();
            // The block layer behind the menus goes with the last of them, as after their own closing.
            ui->UpdateState();
            StepSeconds(0.1);
        }
        for (const std::string& name : kPanels) {
            known.insert(name);
            if (kLeftOut.count(name))
                continue;
            QWidget* panel = OpenPanel(name);
            if (name == "PlayerPanel") {
                if (fit)
                    CheckPlayerPanel();
            } else if (panel)
                look(name, *panel);
            else
                ADD_FAILURE() << name << " did not show";
            if (name == "DebugView")
                look("DebugViewButtons", *ui->debugView->buttonRow());
            toured.insert(name);
            ClosePanel(name);
        }
        for (const std::string& name : known)
            EXPECT_TRUE(toured.count(name) || kLeftOut.count(name))
                << name << " was neither toured nor listed as left out";
        for (const auto& [name, reason] : kLeftOut)
            EXPECT_TRUE(known.count(name))
                << name << " is listed as left out (" << reason << ") but is no window or panel";
    }

    // What the tour does with each window and panel in each of its states.
    std::function<void(const std::string&, QWidget&)> look = [this](const std::string& name, QWidget& widget) {
        Check(name, widget);
    };

    // The text of the dialogs whose text their caller writes.
    Wording question = LongQuestion();
    std::unique_ptr<GameScreen> screen;
    GameManager* game = nullptr;
    UIManager* ui = nullptr;
    Player* human = nullptr;
    std::map<std::string, TextsOfLanguage> oldTexts;
};

TEST_P(WindowTourTest, EveryWindowAndPanelFitsTheGameWindow) {
    Tour(true);
    WriteTourIndexPage();
}

INSTANTIATE_TEST_SUITE_P(SizesAndLanguages, WindowTourTest,
                         testing::Values(TourCase{1024, 600, "ru"}, TourCase{1024, 600, "en"},
                                         TourCase{1280, 720, "ru"}, TourCase{1280, 720, "en"},
                                         TourCase{1920, 1080, "ru"}, TourCase{1920, 1080, "en"},
                                         TourCase{1024, 768, "ru"}, TourCase{1024, 768, "en"},
                                         TourCase{768, 1024, "ru"}, TourCase{768, 1024, "en"}),
                         [](const testing::TestParamInfo<TourCase>& info) { return CaseName(info.param); });

// The same tour with the language switched while each window and panel is open, and back: after
// each switch not a text of the language left reads on it. At the three sizes, from either language.
class WindowLanguageTourTest : public WindowTourTest {};

TEST_P(WindowLanguageTourTest, EveryWindowAndPanelReadsWhollyInTheNewLanguageAfterASwitchWhileItIsOpen) {
    look = [this](const std::string& name, QWidget& widget) { CheckLanguageSwitch(name, widget); };
    // A long text of the table: the dialogs compose it again in the new language.
    question = Wording::Key("fileUnreadable_Text");
    Tour(false);
}

INSTANTIATE_TEST_SUITE_P(SizesAndLanguages, WindowLanguageTourTest,
                         testing::Values(TourCase{1024, 600, "ru"}, TourCase{1280, 720, "en"},
                                         TourCase{1920, 1080, "ru"}),
                         [](const testing::TestParamInfo<TourCase>& info) { return CaseName(info.param); });

}  // namespace
