#pragma once

#include "support/RecordingScreen.h"
#include "support/TestBoard.h"

#include "cards/CardsDeck.h"
#include "config/Localization.h"
#include "config/SettingsManager.h"
#include "config/TemporaryResources.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "game/GameManager.h"
#include "player/CardDraws.h"
#include "player/Player.h"
#include "player/ScopedValue.h"
#include "tutorial/TutorialManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

// A party on a board of 96 cells (a month cell every 8), the managers the career events reach, a
// card database of the test's own, a text table of its own and a game screen that records what the
// events ask of it.
//
// The office ladder runs стажёр, менеджер, директор; the cook's jobs have no subcategory and share
// the fallback ladder повар, шеф. The директор post is shielded by a "штраф" above 0.
class CareerFixture : public testing::Test {
protected:
    static constexpr const char* kDatabase = R"({
        "Work": {
            "стажёр": {"title": {"ru": "Стажёр", "en": "Intern"}, "subcategory": {"ru": "офис", "en": "office"},
                       "description": {"ru": "Первая ступень.", "en": "The first rung."}, "income": 1000},
            "повар": {"title": {"ru": "Повар", "en": "Cook"}, "income": 1500},
            "менеджер": {"title": {"ru": "Менеджер", "en": "Manager"}, "subcategory": {"ru": "офис", "en": "office"},
                         "description": {"ru": "Вторая ступень.", "en": "The second rung."}, "income": 2000,
                         "give": "Офис, Опыт"},
            "шеф": {"title": {"ru": "Шеф", "en": "Chef"}, "income": 3000},
            "директор": {"title": {"ru": "Директор", "en": "Director"}, "subcategory": {"ru": "офис", "en": "office"},
                         "description": {"ru": "Вершина.", "en": "The top."}, "income": 5000,
                         "give": "Босс", "shield": "штраф>0"}
        },
        "Month": {
            "январь": {"title": {"ru": "Январь один"}},
            "январь tutorial": {"title": {"ru": "Январь обучение"}},
            "январь": {"title": {"ru": "Январь два"}},
            "февраль": {"title": {"ru": "Февраль"}}
        }
    })";

    static constexpr const char* kTexts =
        "Key,Ru,En\n"
        "emptyCardTitle,Пусто,Empty\n"
        "emptyCardDescription,Ничего,Nothing\n"
        "workOfferBeforeDescription,Работа @card,Job @card\n"
        "boostUpBeforeDescription,Выше: @card,Up: @card\n"
        "boostUpCardLogTaked,@player выше,@player up\n"
        "boostDownBeforeDescription,Ниже: @card,Down: @card\n"
        "boostDownCardLogTaked,@player ниже,@player down\n"
        "firedCardTitle,Уволен,Fired\n"
        "firedCardDescription,Прощай @card,Farewell @card\n";

    void SetUp() override {
        resources.write("Database/newLocalization.csv", kTexts);
        Localization::UpdateLanguageForAllItems();
        managers = Scene::current().createObject("Managers");
        game = managers->addComponent<GameManager>();
        ASSERT_TRUE(game->BuildBoard(TestBoard()));
        deck = managers->addComponent<CardsDeck>();
        // Only the test's cards: a disabled database never loads the packaged files.
        deck->setEnabled(false);
        ASSERT_TRUE(deck->InitCardsData(kDatabase));
        AddScreen();
        player = Seat("Human", false);
        game->SeatAsCurrent(player);
    }

    // The game screen the rules ask: one that only records; a test of the windows puts them there.
    virtual void AddScreen() { screen = managers->addComponent<RecordingScreen>(); }

    CardDraws draws() const { return CardDraws(*deck); }

    Player* Seat(const std::string& name, bool isBot) {
        Player* seat = Scene::current().createObject(name)->addComponent<Player>();
        seat->isBot = isBot;
        game->players.push_back(seat);
        return seat;
    }

    // Gives the player a copy of the database's job.
    std::shared_ptr<Card> Hire(Player& seat, const std::string& id) {
        std::shared_ptr<Card> job = deck->GetCardByID(id)->DeepCopy();
        seat.decks[CategoryIndex(CardCategory::Work)].Add(job);
        return job;
    }

    std::optional<std::string> JobOf(const Player& seat) const {
        const std::shared_ptr<Card> job = seat.GetWork();
        return job ? std::optional(job->id()) : std::nullopt;
    }
    // The id of the card the event window is asked to offer, none when it was not asked to show one.
    std::optional<std::string> Offered() const {
        return screen->offered ? std::optional(screen->offered->id()) : std::nullopt;
    }

    // The text table goes back to the packaged one for whatever runs next in this process.
    struct PackagedTextsAfterwards {
        ~PackagedTextsAfterwards() { Localization::UpdateLanguageForAllItems(); }
    } packagedTexts;
    TemporaryResources resources;
    ScopedValue<bool> tutorial{TutorialManager::TutorialEnabled, false};
    ScopedValue<int32_t> chanceWork{SettingsManager::chanceWork, 0};
    ScopedValue<int32_t> chanceUp{SettingsManager::chanceUp, 0};
    ScopedValue<int32_t> chanceDown{SettingsManager::chanceDown, 0};
    ScopedValue<int32_t> chanceFired{SettingsManager::chanceFired, 0};

    GameObject* managers = nullptr;
    GameManager* game = nullptr;
    CardsDeck* deck = nullptr;
    RecordingScreen* screen = nullptr;
    Player* player = nullptr;
};
