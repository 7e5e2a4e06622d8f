/*
 * Builds a debug overlay on the banner layer, refreshes its text each frame, and offers buttons
 * and Shift with a digit to act on the current player, the market and the saves. OnCreate makes
 * the widgets hidden, OnEnable and OnDisable show and hide them, and OnDestroy deletes them.
 * Outside a debug build OnCreate stops before making them, which is why other methods test the
 * widget pointers. A forced roll goes from OnUpdate through DigitDown to MakeTurn, which puts it
 * in the player's dice cache and asks the game for a normal turn.
 */
#include "ui/DebugView.h"

#include "config/BuildInfo.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "game/GameManager.h"
#include "market/StockManager.h"
#include "player/Player.h"
#include "reports/IssueReporter.h"
#include "saves/SaveLoad.h"
#include "ui/BaseView.h"
#include "ui/ButtonPressing.h"
#include "ui/CameraMovement.h"
#include "ui/InputRecord.h"
#include "ui/KeyedText.h"
#include "ui/UIManager.h"
#include "ui/WindowStyle.h"
#include "ui/turn/StockView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <array>

namespace {

constexpr int64_t kGoldStep = 30000;

// The signs Shift gives the digit row on a common keyboard: Qt reports those, not the digits.
constexpr std::array<int, 9> kShiftedDigits = {Qt::Key_Exclam,    Qt::Key_At,       Qt::Key_NumberSign,
                                               Qt::Key_Dollar,    Qt::Key_Percent,  Qt::Key_AsciiCircum,
                                               Qt::Key_Ampersand, Qt::Key_Asterisk, Qt::Key_ParenLeft};

}  // namespace

void DebugView::OnCreate() {
    if (!BuildInfo::Current().debugBuild) {
        gameObject()->setActive(false);
        return;
    }
    // Over the board's panels, under every window.
    MakePanel(UIManager::canvas(ScreenLayer::Banner));
}

void DebugView::MakePanel(QWidget* canvas) {
    if (!canvas)
        return;
    const QString style = WindowStyle::Sheet(StyleRole::Debug);
    bar_ = new QWidget(canvas);
    bar_->setObjectName("DebugButtons");
    bar_->setAttribute(Qt::WA_StyledBackground);
    bar_->setStyleSheet(style);
    auto* buttons = new QHBoxLayout(bar_);
    buttons->setContentsMargins(6, 4, 6, 4);
    const struct {
        const char* name;
        const char* key;
        void (DebugView::*act)();
    } kButtons[] = {{"MoreGold", "debug_moreGold", &DebugView::MakeMoreGold},
                    {"LessGold", "debug_lessGold", &DebugView::MakeLessGold},
                    {"ResetSaves", "debug_resetSaves", &DebugView::ResetSaves},
                    {"PokeStock", "debug_pokeStock", &DebugView::PokeStock}};
    for (const auto& entry : kButtons) {
        auto* button = new QPushButton(bar_);
        button->setObjectName(entry.name);
        KeyedText::Set(button, entry.key);
        ButtonPressing::Attach(button);
        // The member pointer is copied into the handler because kButtons ends with this method,
        // long before a click comes.
        QObject::connect(button, &QPushButton::clicked, [this, act = entry.act] { (this->*act)(); });
        buttons->addWidget(button);
    }
    for (const int method : {1, 2}) {
        auto* button = new QPushButton(bar_);
        button->setObjectName(QStringLiteral("DebugMethod%1").arg(method));
        KeyedText::Set(button, method == 1 ? "debug_methodOne" : "debug_methodTwo");
        ButtonPressing::Attach(button);
        QObject::connect(button, &QPushButton::clicked, [this, method] { DebugMethod(method); });
        buttons->addWidget(button);
    }
    // The row is sized before the text panel is placed by its bottom edge: a row 30 pixels high at
    // y 8 has its bottom at 37, so the panel starts at 43.
    bar_->adjustSize();
    bar_->move(8, 8);
    bar_->hide();

    panel_ = new QWidget(canvas);
    panel_->setObjectName("DebugView");
    panel_->setAttribute(Qt::WA_StyledBackground);
    panel_->setAttribute(Qt::WA_TransparentForMouseEvents);
    panel_->setStyleSheet(style);
    auto* layout = new QVBoxLayout(panel_);
    layout->setContentsMargins(8, 8, 8, 8);
    text_ = new QLabel(panel_);
    text_->setObjectName("DebugText");
    // Plain text, so that angle brackets in the report are shown and not read as markup.
    text_->setTextFormat(Qt::PlainText);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text_->setMaximumWidth(360);
    text_->setWordWrap(true);
    layout->addWidget(text_);
    panel_->move(8, bar_->geometry().bottom() + 6);
    panel_->hide();
}

QPushButton* DebugView::button(const char* name) const {
    return bar_ ? bar_->findChild<QPushButton*>(name) : nullptr;
}

void DebugView::OnEnable() {
    for (QWidget* widget : {panel_.data(), bar_.data()})
        if (widget)
            widget->show();
}

void DebugView::OnDisable() {
    for (QWidget* widget : {panel_.data(), bar_.data()})
        if (widget)
            widget->hide();
}

void DebugView::OnDestroy() {
    // The canvas is the parent of both widgets, so they would outlive this component, and the
    // buttons' click handlers hold its pointer. If the canvas went first, the QPointers are null
    // and deleting them does nothing.
    delete panel_.data();
    delete bar_.data();
}

int DebugView::DigitDown() {
    const InputRecord& input = InputRecord::Current();
    for (int digit = 1; digit <= 9; ++digit)
        if (input.GetKeyDown(Qt::Key_0 + digit) ||
            input.GetKeyDown(kShiftedDigits[static_cast<std::size_t>(digit - 1)]))
            return digit;
    return 0;
}

void DebugView::OnUpdate() {
    // Comes before the shortcut test, so the text stays fresh in states where no roll can be
    // forced.
    UpdateView();
    const InputRecord& input = InputRecord::Current();
    const UIManager* ui = UIManager::instance();
    if (!(input.GetKey(Qt::Key_Shift)) || !ui || ui->state != UIState::Free)
        return;
    if (const int digit = DigitDown())
        MakeTurn(digit);
}

void DebugView::UpdateView() {
    const UIManager* ui = UIManager::instance();
    const GameManager* game = GameManager::instance();
    std::string text;
    // Without the managers the text falls back to Free and NoGame.
    text += std::string("UIState = ") + UIStateName(ui ? ui->state : UIState::Free) + "\n";
    text += std::string("GameState = ") + GameStateName(game ? game->state : GameState::NoGame) + "\n";
    text += std::string("Camera.super = ") + (CameraMovement::super ? "True" : "False") + "\n";
    if (const Player* player = GameManager::CurrentPlayer()) {
        // Unset means the cards are still being prepared; set but empty means that none fits.
        if (!player->cardPerTurn)
            text += "Подготовка карт - в процессе\n";
        else if (player->cardPerTurn->size() > 0)
            text += "Подготовка карт - подходящих карт " + std::to_string(player->cardPerTurn->size()) + "\n";
        else
            text += "Подготовка карт - нет подходящих карт\n";
    }
    text += IssueReporter::GetDebugForPlayer();
    debugText = text;
    if (text_)
        text_->setText(QString::fromStdString(debugText));
    // The number of lines changes with the state, so the panel is fitted again after each new
    // text.
    if (panel_)
        panel_->adjustSize();
}

void DebugView::MakeTurn(int dicesResult) {
    GameManager* game = GameManager::instance();
    Player* player = GameManager::CurrentPlayer();
    const UIManager* ui = UIManager::instance();
    // Only where the dice button itself would roll: otherwise the forced value would wait in the
    // cache for a later roll.
    if (!game || !player || !ui || game->state != GameState::Waiting || ui->state != UIState::Free ||
        ui->GetStateForUI() != UIState::Free)
        return;
    if (player->dicesCache.empty()) {
        Debug::LogError("DebugView: the current player has no dice cache to force a roll in");
        return;
    }
    // Kept so that a refused turn can put the player's own next roll back.
    const int32_t previous = player->dicesCache.front();
    player->dicesCache.front() = dicesResult;
    game->MakeTurn();
    // A turn the game refused (names still to enter, dice already thrown) keeps no forced value.
    if (game->state != GameState::Moving && !player->dicesCache.empty() && player->dicesCache.front() == dicesResult)
        player->dicesCache.front() = previous;
}

void DebugView::MakeMoreGold() {
    if (Player* player = GameManager::CurrentPlayer())
        player->moneyOp(kGoldStep, true);
}

void DebugView::MakeLessGold() {
    if (Player* player = GameManager::CurrentPlayer())
        player->moneyOp(-kGoldStep, true);
}

void DebugView::ResetSaves() {
    SaveLoad::ResetSaves();
}

void DebugView::PokeStock() {
    // The market steps first, so that the stock view and the balance are refreshed after the
    // change. Both refreshes still run when there is no market.
    if (StockManager* market = StockManager::instance())
        market->MonthlyUpdate();
    else
        Debug::LogWarning("DebugView: no stock market to step");
    // A closed stock view is skipped; an open one is updated for the card it has selected.
    if (const UIManager* ui = UIManager::instance(); ui && ui->stockView && ui->stockView->gameObject()->isActive())
        ui->stockView->UpdateForStockCard(ui->stockView->selectedCard);
    if (Player* player = GameManager::CurrentPlayer())
        player->UpdateBalance();
}

void DebugView::DebugMethod(int method) {
    Player* player = GameManager::CurrentPlayer();
    if (!player)
        return;
    if (method == 1)
        player->DebugMethodOne();
    else if (method == 2)
        player->DebugMethodTwo();
    else
        Debug::LogWarning("DebugView: no debug method " + std::to_string(method));
}
