#pragma once

#include "support/RecordingScreen.h"
#include "support/StockHolding.h"
#include "support/TestBoard.h"

#include "cards/CardsDeck.h"
#include "commands/CommandRefusal.h"
#include "config/Localization.h"
#include "config/SettingsManager.h"
#include "engine/GameObject.h"
#include "engine/Notices.h"
#include "engine/NotificationHub.h"
#include "engine/Scene.h"
#include "engine/Subscription.h"
#include "game/GameManager.h"
#include "player/LogManager.h"
#include "player/Player.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

// The seat commands on the model alone: the game manager on a test board, a card database of the
// test's cards, and a game screen that only records what the rules ask of it. No window exists.
class CommandsFixture : public testing::Test {
protected:
    void SetUp() override {
        managers = Scene::current().createObject("Managers");
        managers->addComponent<SettingsManager>();
        game = managers->addComponent<GameManager>();
        ASSERT_TRUE(game->BuildBoard(TestBoard()));
        deck = managers->addComponent<CardsDeck>();
        // Only the test's cards: a disabled database never loads the packaged files.
        deck->setEnabled(false);
        ASSERT_TRUE(deck->InitCardsData(kCards));
        screen = managers->addComponent<RecordingScreen>();
        managers->addComponent<LogManager>();
        // The game log's lines as written, without their time of day.
        logWritten = NotificationHub::Global().Subscribe<GameLogWritten>([this](const GameLogWritten& notice) {
            const std::string::size_type text = notice.line.find("\u00A0");
            logLines.push_back(text == std::string::npos ? notice.line : notice.line.substr(text + 2));
        });
        anna = Seat("Анна");
        game->SeatAsCurrent(anna);
        game->PauseQueue();
    }

    Player* Seat(const std::string& name) {
        Player* seat = game->GetInstantiatedPlayer();
        seat->title = name;
        game->players.push_back(seat);
        return seat;
    }
    static void GiveMoney(Player& seat, int64_t money) { seat.moneyOp(money - seat.money(), false); }
    // A copy of a database card, as a window offers it.
    std::shared_ptr<Card> Offered(const std::string& id) const { return deck->GetCardByID(id)->DeepCopy(); }

    // The game log holds exactly one line, written from the text table's template of that key: its
    // words as they stand, each "@" variable filled with some text.
    void ExpectOneLineFrom(const std::string& key) const {
        ASSERT_EQ(logLines.size(), 1u);
        std::string pattern;
        const std::string text = Localization::StringForKey(key);
        for (std::size_t at = 0; at < text.size();) {
            if (text[at] == '@') {
                pattern += "(.+)";
                at = text.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_0123456789", at + 1);
                at = at == std::string::npos ? text.size() : at;
            } else {
                if (std::string_view(R"(.^$|()[]{}*+?\)").find(text[at]) != std::string_view::npos)
                    pattern += '\\';
                pattern += text[at];
                ++at;
            }
        }
        EXPECT_TRUE(std::regex_match(logLines.front(), std::regex(pattern)))
            << logLines.front() << " is not from " << text;
        EXPECT_EQ(logLines.front().find('@'), std::string::npos) << logLines.front();
    }

    static std::string Reason(const std::optional<CommandRefusal>& refusal) {
        return refusal ? std::string(RefusalText(*refusal)) : std::string("runs");
    }

    static constexpr const char* kCards = R"({
        "Habit": {"подписка": {"book": false, "title": {"ru": "Подписка"}, "price": -1000, "forAll": true, "duration": 12, "log": {"ru": "подписка взята", "en": "подписка взята"}}},
        "Happening": {"ремонт": {"book": false, "title": {"ru": "Ремонт"}, "price": -50000, "loanSumMax": 50000}},
        "Work": {
            "инженер": {"book": false, "title": {"ru": "Инженер"}, "income": 60000, "time": -160, "reject": true},
            "сторож": {"book": false, "title": {"ru": "Сторож"}, "income": 30000, "time": -100, "reject": true}
        },
        "BusinessMedium": {"стартап": {"book": false, "title": {"ru": "Стартап"}, "price": -200000, "income": 10000, "reject": true}},
        "Stock": {"газ": {"book": false, "title": {"ru": "Газ"}, "price": -100, "reject": true, "shortPosition": true}},
        "Workshop": {"курсы": {"book": false, "title": {"ru": "Курсы"}, "price": -3000, "time": -10}}
    })";

    GameObject* managers = nullptr;
    GameManager* game = nullptr;
    CardsDeck* deck = nullptr;
    RecordingScreen* screen = nullptr;
    std::vector<std::string> logLines;
    Subscription logWritten;
    Player* anna = nullptr;
};
