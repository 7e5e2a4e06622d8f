/*
 * Builds a game from resource files written for the test, seats a party in it and drives it frame
 * by frame. SetUp writes the fixed files, and the cards and characters must follow before
 * BuildScreen, whose first frame loads them; SeatParty then takes its characters from the loaded
 * deck. From there each Step lets the script act, advances the scene, moves captured log lines
 * into the journal and audits the game, while StepUntil repeats this and prints the game's state
 * when it runs out of frames.
 */
#include "PartyFixture.h"

#include "cards/CardsDeck.h"
#include "config/GameSettingsManager.h"
#include "support/screens/GameScreenSetup.h"
#include "ui/BaseView.h"
#include "ui/CameraMovement.h"

#include <algorithm>
#include <iostream>

namespace {

// The design constants these parties play with.
constexpr const char* kSettings = R"({
    "dicesSides": 6, "dicesCacheSize": 3, "autosaveCells": [0, 47], "cellDelay": 0.1, "dividendDay": 60,
    "RedCellInterval": {"Tutorial": 16, "Easy": 16, "Medium": 12, "High": 8, "Special": 10, "HardCore": 6},
    "timeFree": 200, "timeMin": -100, "moneyForWin": 5000000, "totalMoneyForWin": 10000000,
    "ageForRetirement": 60, "maxCharacterAge": 99,
    "AgeIntervals": {"0": "30, 40, 1", "1": "40, 50, 2", "2": "50, 60, 3"},
    "successCashflow": [5000, 20000], "successMoney": [100000, 500000],
    "attempsBackToWork": 3, "actionInterval": 6, "chanceWork": 35, "chanceUp": 40, "chanceDown": 20, "chanceFired": 10,
    "moodBase": 50, "moodMonthlyStep": 10,
    "moodTimeBonuses": {"0": -20, "40": 0, "70": 10},
    "defaultFieldByLang": {"ru": "Default", "en": "Default"}
})";

// The Id has to match the board that defaultFieldByLang in the settings names for both languages.
constexpr const char* kLooks = R"({"Boards": [{"Id": "Default", "NameKey": "n", "DescriptionKey": "d", "Cells": {}}]})";

// Twelve months of eight cells, each opening with its month cell.
std::string BoardText() {
    static const char* const kMonth[] = {"Routine", "Income", "News", "Weekend", "Education", "Happening", "Routine"};
    std::string cells;
    for (int month = 1; month <= 12; ++month) {
        // Month m opens at cell (m - 1) * 8, so month 1 is at cell 0 and month 12 at cell 88 of
        // 96. The autosave cell 47 in the settings is thus the last cell of month 6.
        cells += std::string(month > 1 ? ", " : "") + R"({"event": "Month", "month": )" + std::to_string(month) + "}";
        for (const char* kind : kMonth)
            cells += std::string(", \"") + kind + "\"";
    }
    return R"({"cells": [)" + cells + "]}";
}

}  // namespace

void PartyFixture::SetUp() {
    resources.write("Database/settings.json", kSettings);
    resources.write("Database/board.json", BoardText());
    resources.write("Database/boards.json", kLooks);
    // Start-up waits for the version check, which has nothing to say here.
    Prefs::SetInt("NeedGameUpdate", 0);
    capture_ = std::make_unique<Debug::Capture>();
}

void PartyFixture::WriteResources(const std::string& cards, const std::string& characters) {
    resources.write("Database/Cards/cards.json", cards);
    resources.write("Database/characters.json", characters);
}

void PartyFixture::StartParty(const std::vector<int32_t>& characters, const std::vector<bool>& bots) {
    BuildScreen();
    SeatParty(characters, bots);
}

void PartyFixture::BuildScreen() {
    // A screen size takes precedence: onModelAlone is read only when none is set.
    if (screenSize) {
        screen = MakeGameScreen(screenSize->width(), screenSize->height(), language, onWindowDisplay);
    } else {
        GameObject* settings = Scene::current().createObject("SettingsManager");
        settings->setSurvivesScreenChange(true);
        settings->addComponent<SettingsManager>(
            std::make_unique<FakeDisplay>(std::vector<ScreenResolution>{{1280, 720}}, ScreenResolution{1280, 720}));
        if (onModelAlone)
            PartyScene::Build();
        else
            GameScene::Build();
    }
    // Fetched anew on each build, so a test that resets the scene has to build again before it
    // calls Step.
    game = GameManager::instance();
    ui = UIManager::instance();
    // The first frame: the card database loads, the windows close.
    Scene::current().step(kFrame);

    // The first frame above steps the scene directly, so neither the script nor the audit takes
    // part in it.
    audit_ = std::make_unique<PartyAudit>(*game);
}

void PartyFixture::SeatParty(const std::vector<int32_t>& characters, const std::vector<bool>& bots) {
    std::vector<Player*> party;
    const CardsDeck* deck = CardsDeck::instance();
    for (std::size_t i = 0; i < characters.size(); ++i) {
        Player* player = game->GetInstantiatedPlayer();
        // The number picks a character from the deck, while i is the place in the party: {0, 2}
        // puts character 2 in the second place. An index outside the deck, negative ones included,
        // makes at() throw.
        const auto index = static_cast<std::size_t>(characters[i]);
        player->SetupFromCharacterCard(deck->characterCards.at(index), characters[i]);
        // A list of bots shorter than the party leaves the remaining players human.
        player->isBot = i < bots.size() && bots[i];
        party.push_back(player);
    }
    game->SetupParty(party, nullptr);
}

bool PartyFixture::Logged(const std::string& fragment) const {
    return std::any_of(journal_.begin(), journal_.end(),
                       [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
}

void PartyFixture::Step() {
    if (game && ui)
        script.Answer(*game, *ui);
    Scene::current().step(kFrame);
    // Lines are collected only here, so a message logged after the last Step is not yet visible to
    // Logged or Diagnostics.
    for (const Debug::Line& line : capture_->lines())
        journal_.push_back(line.text);
    capture_->clear();
    CheckInvariants();
}

bool PartyFixture::StepUntil(const std::function<bool()>& condition, int32_t maxFrames) {
    for (int32_t frame = 0; frame < maxFrames; ++frame) {
        // A condition that already holds costs no frame. The extra check after the loop covers the
        // last Step, so a limit of 3 means up to three steps and four checks.
        if (condition())
            return true;
        Step();
    }
    if (condition())
        return true;
    // Only the last 25 lines are printed: 40 lines start at index 15. The comparison comes first
    // because the unsigned subtraction would wrap on a shorter journal.
    for (std::size_t i = journal_.size() > 25 ? journal_.size() - 25 : 0; i < journal_.size(); ++i)
        std::cerr << "  log " << journal_[i] << "\n";
    std::cerr << "stalled: state " << static_cast<int>(game->state) << " checkQueue " << game->QueueRuns() << " super "
              << CameraMovement::super << " ui " << (ui ? static_cast<int>(ui->state) : -1) << " current "
              << (GameManager::CurrentPlayer() ? GameManager::CurrentPlayer()->title : "-") << "\n";
    for (const auto& step : game->actionsQueue) {
        const Player* player = step ? GameManager::PlayerInSeat(step->seat) : nullptr;
        std::cerr << "  step " << (step ? static_cast<int>(step->type) : -1) << " " << (player ? player->title : "-")
                  << "\n";
    }
    if (ui)
        for (BaseView* view : ui->AllWindows())
            if (view->isOn())
                std::cerr << "  open " << view->gameObject()->name() << "\n";
    return false;
}

void PartyFixture::CheckInvariants() {
    if (audit_)
        for (const std::string& fault : audit_->Check())
            ADD_FAILURE() << fault;
}
