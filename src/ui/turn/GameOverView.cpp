/*
 * Shows how a human's game ended and takes the player out of it. Show stores the result and runs
 * Setup, which composes the texts, copies the player's history into six series, makes a row button
 * for each and reports the result. Pressing a row sends its series to the graph through
 * ListItemSelected. The row index is shared by listData, listTitles and rows_, so their orders
 * must agree. Leaving goes through Leave or, after a confirmed question, RestartGameResponse; both
 * undo the balance sheet's move made in Show.
 */
#include "ui/turn/GameOverView.h"
#include "ui/KeyedText.h"

#include "cards/Card.h"
#include "cards/CardsDeck.h"
#include "config/GameSettingsManager.h"
#include "config/Localization.h"
#include "engine/FrameClock.h"
#include "engine/Scene.h"
#include "game/GameManager.h"
#include "player/Player.h"
#include "player/TemplateText.h"
#include "shell/LoadGameView.h"
#include "ui/ButtonPressing.h"
#include "ui/DialogKeys.h"
#include "ui/GraphView.h"
#include "ui/RichText.h"
#include "ui/SoundManager.h"
#include "ui/UIManager.h"
#include "ui/WindowStyle.h"
#include "utils/EventAnalytics.h"
#include "utils/GameDifficulty.h"
#include "utils/Helpers.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <string_view>

namespace {

// Index of the time series in listData and of its title in ComposeTexts. Moving that series means
// changing this number too, since the graph is told by it which row to draw differently.
constexpr int kFreeTimeRow = 5;

// The money history is already 64-bit; widening the others lets all six share one list type and
// one graph call.
std::vector<int64_t> Widened(const std::vector<int32_t>& values) {
    return {values.begin(), values.end()};
}

// The search resumes behind the inserted text, so a replacement that itself contains the pattern
// is not replaced again and cannot loop. The pattern must not be empty, as an empty one matches at
// every position.
std::string ReplaceAll(std::string text, std::string_view what, const std::string& with) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

QLabel* MakeLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}

// Without a caption key the caller sets the text, as Setup does for the series rows, whose titles
// are already localized strings.
QPushButton* MakeButton(QWidget* parent, const char* name, const char* captionKey = nullptr) {
    auto* button = new QPushButton(parent);
    if (captionKey)
        KeyedText::Set(button, captionKey);
    button->setObjectName(name);
    button->setMinimumHeight(40);
    ButtonPressing::Attach(button);
    return button;
}

}  // namespace

QWidget* GameOverView::MakeWidget(QWidget* canvas) {
    auto* face = new QFrame(canvas);
    face->setObjectName("GameOverView");
    face->setAutoFillBackground(true);
    face->setStyleSheet(WindowStyle::Sheet(StyleRole::GameOver));
    auto* layout = new QVBoxLayout(face);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(10);
    titleLabel_ = MakeLabel(face, "Title");
    titleLabel_->setAlignment(Qt::AlignCenter);
    descriptionLabel_ = MakeLabel(face, "Description");
    layout->addWidget(titleLabel_);
    layout->addWidget(descriptionLabel_);

    auto* body = new QHBoxLayout;
    listContent_ = new QVBoxLayout;
    listContent_->setSpacing(6);
    auto* list = new QWidget(face);
    // Installing the layout on this widget makes it the layout's parent widget, which Setup uses
    // as the parent of the row buttons.
    list->setLayout(listContent_);
    list->setFixedWidth(190);
    body->addWidget(list, 0, Qt::AlignTop);
    auto* chart = new QVBoxLayout;
    graphTitleLabel_ = MakeLabel(face, "GraphTitle");
    graph_ = new GraphView(face);
    chart->addWidget(graphTitleLabel_);
    chart->addWidget(graph_, 1);
    body->addLayout(chart, 1);
    layout->addLayout(body, 1);

    auto* buttons = new QHBoxLayout;
    menuButton_ = MakeButton(face, "Menu", "gameover_menu");
    loadButton_ = MakeButton(face, "Load", "gameover_load");
    restartButton_ = MakeButton(face, "Restart", "gameover_restart");
    for (QPushButton* button : {menuButton_, loadButton_, restartButton_})
        buttons->addWidget(button);
    layout->addLayout(buttons);
    QObject::connect(menuButton_, &QPushButton::clicked, [this] { GoToMenu(); });
    QObject::connect(loadButton_, &QPushButton::clicked, [this] { LoadGame(); });
    QObject::connect(restartButton_, &QPushButton::clicked, [this] { OnRestartGameBtnPressed(); });

    // As large as the layer allows, up to a comfortable reading size.
    face->resize(std::min(900, canvas->width() - 40), std::min(600, canvas->height() - 20));
    return face;
}

void GameOverView::Show(bool win) {
    // Kept beyond this call because Relabel composes the texts from it again and Leave chooses its
    // way out by it.
    wasWin = win;
    Setup(win);
    BaseView::Show();
    UIManager* ui = UIManager::instance();
    // Each way off this screen has to pair this with BalanceViewFromMenu, as Leave and
    // RestartGameResponse do.
    if (ui)
        ui->BalanceViewToMenu();
    if (SoundManager* sounds = SoundManager::instance())
        sounds->StopEnvironment();
    // The win is written to the settings at once, so it does not depend on how the player leaves
    // the screen.
    if (win) {
        GameSettings::GameSettingsManager::Settings().IsWasWin = true;
        GameSettings::GameSettingsManager::Save();
    }
}

// Redoes only the wording. Running Setup again would take another history snapshot, start the
// music over and report the result a second time.
void GameOverView::Relabel() {
    BaseView::Relabel();
    if (!isOn())
        return;
    const Player* player = GameManager::CurrentPlayer();
    if (!player)
        return;
    ComposeTexts(*player, wasWin);
    // The row buttons are kept and only renamed, so their connections and the selection survive.
    // The double bound covers a screen whose rows were not made.
    for (std::size_t i = 0; i < rows_.size() && i < listTitles.size(); ++i)
        rows_[i]->setText(RichText::Caption(listTitles[i]));
    ShowTexts();
    // Selecting the same row again redraws the graph title in the new language. The index is -1
    // when nothing was ever selected.
    if (selectedRow >= 0)
        ListItemSelected(selectedRow);
}

// Deleting a button also takes it out of its layout and its parent. The list is emptied afterwards
// so that no dangling pointer is left for ListItemSelected.
void GameOverView::Clear() {
    for (QPushButton* row : rows_)
        delete row;
    rows_.clear();
}

void GameOverView::Setup(bool win) {
    Clear();
    Player* player = GameManager::CurrentPlayer();
    // The old data is dropped before the player check, so a call without a current player leaves
    // an empty screen, not the previous game's charts.
    listData.clear();
    listTitles.clear();
    selectedRow = -1;
    restartShown = !win;
    if (restartButton_)
        restartButton_->setVisible(restartShown);
    if (!player)
        return;
    ComposeTexts(*player, win);
    // The snapshot comes before the history is read, so what it records is part of the charts.
    player->MakeSnapForHistory();
    const BalanceHistory& history = player->history;
    // The order must match the titles in ComposeTexts and kFreeTimeRow. These are copies, so the
    // charts stay as they are if the player later leaves the party.
    listData = {history.money,           Widened(history.income),  Widened(Helpers::InvertedIntList(history.expense)),
                Widened(history.active), Widened(history.passive), Widened(history.time)};
    if (listContent_) {
        for (std::size_t i = 0; i < listTitles.size(); ++i) {
            QPushButton* row = MakeButton(listContent_->parentWidget(), "SeriesRow");
            row->setProperty("seriesRow", true);
            row->setText(RichText::Caption(listTitles[i]));
            // Captured by value, so each button keeps its own row number after the loop has moved
            // on.
            const int32_t index = static_cast<int32_t>(i);
            QObject::connect(row, &QPushButton::clicked, [this, index] { ListItemSelected(index); });
            listContent_->addWidget(row);
            rows_.push_back(row);
        }
    }
    ShowTexts();
    // Opens on the money series. This has to follow the filling of listData, because an index
    // outside it is ignored.
    ListItemSelected(0);
    if (SoundManager* sounds = SoundManager::instance())
        win ? sounds->PlayWinMusic() : sounds->PlayFailMusic();
    ReportResult(win);
}

// Writes only the strings, not the labels, so Setup and Relabel can share it; ShowTexts puts them
// on the face.
void GameOverView::ComposeTexts(const Player& player, bool win) {
    const std::string difficulty =
        Localization::StringForKey("dLevel_" + std::string(GameDifficultyName(player.Difficulty)));
    OrderedMap<std::string, std::string> vars;
    vars.insert_or_assign("dream", player.dream ? player.dream->title() : std::string());
    vars.insert_or_assign("time", player.yearsPassedToString());
    // The difficulty name is put into the result phrase first, so the phrase is complete when it
    // is inserted as a variable.
    vars.insert_or_assign("result", ReplaceAll(Localization::StringForKey(win ? "gameover_win" : "gameover_fail"),
                                               "@difficulty", difficulty));

    title = Helpers::StringWithVars(Localization::StringForKey(win ? "gameover_winTitle" : "gameover_failTitle"));
    description.clear();
    // The two checks are independent: both lines can stand above the closing text, or neither.
    if (player.isWinnerMoney())
        description += Localization::StringForKey("gameover_money") + "\n";
    if (player.FailByAge())
        description += Localization::StringForKey("gameover_byAge") + "\n";
    if (win)
        description += Helpers::StringWithVars(
            ReplaceAll(Localization::StringForKey("gameoverWin_text"), "@difficulty", difficulty), vars);
    else
        description += ReplaceAll(Helpers::StringWithVars(Localization::StringForKey("gameoverDefeat_text"), vars),
                                  "@difficulty", difficulty);
    listTitles.clear();
    for (const char* key : {"balance_moneyShort", "balance_income", "balance_expense", "balance_active",
                            "balance_passive", "balance_time"})
        listTitles.push_back(Localization::StringForKey(key));
}

void GameOverView::ShowTexts() {
    if (!titleLabel_)
        return;
    RichText::SetOn(titleLabel_, RichText::FromModel(title));
    RichText::SetOn(descriptionLabel_, RichText::FromModel(description));
}

// Needs a current player, which Setup has checked before calling. It runs once for each Setup.
void GameOverView::ReportResult(bool win) const {
    const Player* player = GameManager::CurrentPlayer();
    const CardsDeck* deck = CardsDeck::instance();
    bool custom = false;
    // A custom character is reported under one common label instead of its UID. Without a deck, or
    // without a matching card, the UID is sent.
    if (deck)
        for (const CharacterCard& character : deck->characterCards)
            if (character.UID == player->UID)
                custom = character.IsCustom;
    EventAnalytics::Parameters parameters = {
        {"персонаж", custom ? std::string("Custom") : std::to_string(player->UID)},
        {"длительность", int64_t{player->yearsPassed()}},
        {"возраст", int64_t{player->Age}},
        {"сложность", std::string(GameDifficultyName(player->Difficulty))},
        {"мечта", player->dream ? player->dream->id() : std::string()},
        {"активы", int64_t{player->active}},
        {"доходы", int64_t{player->income}},
        {"расходы", int64_t{player->expense}},
    };
    // The player's variables are added under their own names. The one singled out here is sent as
    // 1 whatever its value, so its presence is reported and not its amount.
    for (const auto& [key, value] : player->variables)
        parameters.emplace_back(key, key == "депрессия" ? int64_t{1} : int64_t{value});
    EventAnalytics::LogEvent(win ? "Win" : "Loss", parameters);
}

void GameOverView::ListItemSelected(int32_t index) {
    // Also covers the screen without a player, where listData is empty and even row 0 is refused.
    if (index < 0 || index >= static_cast<int32_t>(listData.size()))
        return;
    selectedRow = index;
    graphTitle = listTitles[static_cast<std::size_t>(index)];
    if (graph_) {
        const std::vector<int64_t>& series = listData[static_cast<std::size_t>(index)];
        graph_->Setup(series, false, static_cast<int>(series.size()), 10, index == kFreeTimeRow);
        RichText::SetOn(graphTitleLabel_, RichText::FromModel(graphTitle));
    }
    // The selected row opaque white, the others transparent.
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        rows_[i]->setProperty("selected", static_cast<int32_t>(i) == index);
        // Qt does not reapply a style sheet when a dynamic property changes. Unpolishing and
        // polishing makes the button pick up the rule for its new selected value.
        rows_[i]->style()->unpolish(rows_[i]);
        rows_[i]->style()->polish(rows_[i]);
    }
}

void GameOverView::GoToMenu() {
    Leave(false);
}

void GameOverView::LoadGame() {
    Leave(true);
}

// Common way out for the menu and load buttons. The screen must be on, so a late press cannot
// remove a player or end the party from a closed window.
void GameOverView::Leave(bool toSavedGames) {
    if (!isOn())
        return;
    // After a win the rating window waits for the Hide callback, so it does not open over this
    // screen while it is closing.
    if (wasWin)
        Hide([] {
            if (UIManager* ui = UIManager::instance())
                ui->ShowRateUs();
        });
    else
        Hide();
    UIManager* ui = UIManager::instance();
    // Both ways out put the balance sheet back under the game log's layer.
    if (ui)
        ui->BalanceViewFromMenu();
    GameManager* game = GameManager::instance();
    // With another human left, only the current player is removed and the party continues, so
    // toSavedGames has no effect. Otherwise the party is reset, the HUD is hidden, and the flag
    // picks the saved-games list or the menu.
    if (game && game->nextRealPlayer()) {
        game->KickPlayer(GameManager::CurrentPlayer());
    } else {
        if (game)
            game->ResetParty();
        if (ui) {
            ui->HideHUD();
            if (toSavedGames)
                ui->loadGameView->Show();
            else
                ui->ShowMenu();
        }
    }
    // A new song starts only while the game-over music is still on; music already changed by the
    // steps above is left alone.
    if (SoundManager* sounds = SoundManager::instance(); sounds && sounds->gameOverMusic())
        sounds->PlayRandomSong();
}

// Either key leaves for the menu, and true reports the key as used. While the restart question is
// pending the keys are declined, so one press cannot answer the question and leave the screen as
// well.
bool GameOverView::AnswerKeys() {
    // A question still waiting for another to be answered is not yet in front.
    if (askingRestart_ || !(DialogKeys::Back() || DialogKeys::Confirm()))
        return false;
    DialogKeys::Click();
    GoToMenu();
    return true;
}

void GameOverView::OnRestartGameBtnPressed() {
    UIManager* ui = UIManager::instance();
    if (!ui)
        return;
    // Set only once there is a UI to ask through, since the answer is what clears it; set earlier,
    // a missing UI would leave the keys blocked.
    askingRestart_ = true;
    ui->ShowDialogYesNo(Wording::Key("question_restartGameTitle"), Wording::Key("question_restartGameText"),
                        [this](bool response) { RestartGameResponse(response); });
}

// The flag is cleared for both answers. A no leaves the screen as it was, with its keys working
// again; a yes closes it and restarts the game without passing through Leave.
void GameOverView::RestartGameResponse(bool response) {
    askingRestart_ = false;
    if (!response)
        return;
    Hide();
    if (GameManager* game = GameManager::instance())
        game->RestartGame();
    if (UIManager* ui = UIManager::instance())
        ui->BalanceViewFromMenu();
    if (SoundManager* sounds = SoundManager::instance())
        sounds->StopPlayGameOverMusic();
}
