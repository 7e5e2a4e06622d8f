#include "ui/turn/GameOverView.h"

#include "cards/Card.h"
#include "config/Localization.h"
#include "game/GameManager.h"
#include "ui/UIManager.h"
#include "player/Player.h"
#include "saves/GameSettingsManager.h"
#include "utils/GameDifficulty.h"
#include "utils/Helpers.h"

#include <string_view>

namespace {

std::vector<int64_t> Widened(const std::vector<int32_t>& values) { return {values.begin(), values.end()}; }

std::string ReplaceAll(std::string text, std::string_view what, const std::string& with) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

}  // namespace

void GameOverView::Show(bool win) {
    wasWin = win;
    Setup(win);
    BaseView::Show();
    if (win)
        GameSettings::GameSettingsManager::Settings().IsWasWin = true;
}

void GameOverView::Setup(bool win) {
    Player* player = CurrentPlayer();
    listData.clear();
    listTitles.clear();
    selectedRow = -1;
    restartShown = !win;
    if (!player)
        return;

    const std::string difficulty =
        Localization::StringForKey("dLevel_" + std::string(GameDifficultyName(player->Difficulty)));
    OrderedMap<std::string, std::string> vars;
    vars.insert_or_assign("dream", player->dream ? player->dream->title() : std::string());
    vars.insert_or_assign("time", player->yearsPassedToString());
    vars.insert_or_assign("result",
                          ReplaceAll(Localization::StringForKey(win ? "gameover_win" : "gameover_fail"), "@difficulty", difficulty));

    title = Helpers::StringWithVars(Localization::StringForKey(win ? "gameover_winTitle" : "gameover_failTitle"));
    description.clear();
    if (player->isWinnerMoney())
        description += Localization::StringForKey("gameover_money") + "\n";
    if (player->FailByAge())
        description += Localization::StringForKey("gameover_byAge") + "\n";
    if (win)
        description += Helpers::StringWithVars(
            ReplaceAll(Localization::StringForKey("gameoverWin_text"), "@difficulty", difficulty), vars);
    else
        description += ReplaceAll(Helpers::StringWithVars(Localization::StringForKey("gameoverDefeat_text"), vars),
                                  "@difficulty", difficulty);

    player->MakeSnapForHistory();
    const BalanceHistory& history = player->history;
    listData = {history.money,
                Widened(history.income),
                Widened(Helpers::InvertedIntList(history.expense)),
                Widened(history.active),
                Widened(history.passive),
                Widened(history.time)};
    for (const char* key : {"balance_moneyShort", "balance_income", "balance_expense", "balance_active",
                            "balance_passive", "balance_time"})
        listTitles.push_back(Localization::StringForKey(key));
    ListItemSelected(0);
}

void GameOverView::ListItemSelected(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(listData.size()))
        return;
    selectedRow = index;
    graphTitle = listTitles[index];
}

void GameOverView::GoToMenu() {
    Hide();
    GameManager* game = GameManager::instance();
    if (!game)
        return;
    if (game->nextRealPlayer()) {
        game->KickPlayer(game->currentPlayerScript);
        return;
    }
    game->ResetParty();
    if (UIManager* ui = UIManager::instance())
        ui->HideHUD();
}

void GameOverView::OnRestartGameBtnPressed() {
    if (UIManager* ui = UIManager::instance())
        ui->ShowDialogYesNo(Localization::StringForKey("question_restartGameTitle"),
                            Localization::StringForKey("question_restartGameText"),
                            [this](bool response) { RestartGameResponse(response); });
}

void GameOverView::RestartGameResponse(bool response) {
    if (!response)
        return;
    Hide();
    if (GameManager* game = GameManager::instance())
        game->RestartGame();
}
