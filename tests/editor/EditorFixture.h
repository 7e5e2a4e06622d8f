/*
 * Sets up a small game for the editor tests: a board, a card database and the UI manager, all fed
 * from the JSON texts below instead of the game's own data. SetUp writes the rules, adds the
 * components, runs one frame and then takes the editor from the UI manager. Time moves only when a
 * test steps the scene, so the helpers that close a dialog also run the frames it needs to fade
 * out. ExpectInvariant is the check shared by tests that follow the budget.
 */
#pragma once

#include "support/TestBoard.h"

#include "cards/CardsDeck.h"
#include "config/TemporaryResources.h"
#include "editor/CreateCharacterView.h"
#include "editor/CustomCharacterData.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "game/GameManager.h"
#include "ui/DialogCustom.h"
#include "ui/NotificationView.h"
#include "ui/UIManager.h"

#include <gtest/gtest.h>

#include <string>

// The editor on rules and cards of the test's own: the game manager on the test board, a card
// database holding only the cards below, and the windows without faces.
class EditorFixture : public testing::Test {
public:
    // The card ids named here must exist in kCards, so renaming a card means changing both texts.
    // The hours for children differ on purpose from those on the cards: two children take 45 here
    // while their cards add up to 60, so a total shows which source was used. Neighbouring cash
    // and age ranges share their border values, such as 100 and 30. The json delimiter is needed
    // in kCards, where a need ends with a bracket and a quote, which would close a plain raw
    // string.
    static constexpr const char* kRules = R"json({
        "defaultCash": 150,
        "cashSettings": [ { "min": 0, "max": 100, "step": 10, "points": -1 }, { "min": 100, "max": 500, "step": 50, "points": -2 } ],
        "difficulty_Easy": 300, "difficulty_Medium": 250, "difficulty_High": 150, "difficulty_Special": 0, "difficulty_HardCore": 0,
        "familyCardId": "супруг", "familyPoints": -5,
        "guardianshipCardId": "родители", "guardianshipPoints": 4,
        "childrenOneCardId": "ребёнок1", "childrenOnePoints": 3, "childrenOneTime": -20,
        "childrenTwoCardId": "ребёнок2", "childrenTwoPoints": 7, "childrenTwoTime": -45,
        "childrenThreeCardId": "ребёнок3", "childrenThreePoints": 12, "childrenThreeTime": -70,
        "defaultAge": 30,
        "ageIntervals": [ { "min": 18, "max": 30, "points": 0 }, { "min": 30, "max": 45, "points": -1 }, { "min": 45, "max": 70, "points": -2 } ],
        "noWorkCardId": "безработный", "defaultEducation": "аттестат",
        "economicGive": "экономическое", "technicalGive": "техническое", "humanitarianGive": "гуманитарное",
        "managerialGive": "управленческое", "marketingGive": "маркетинговое", "mbaGive": "mba",
        "hiddenCards": ["тайна"],
        "defaultCards": [ { "name": "g_sport", "cards": ["спорт", "бег"] }, { "name": "g_home", "cards": ["дом", "дача"] } ],
        "defaultWorkshopCards": ["аттестат"]
    })json";

    // A card file's points turn their sign at loading: a negative one here costs once loaded.
    static constexpr const char* kCards = R"json({
        "Work": {
            "безработный": {"title": {"ru": "Без работы"}, "costInPoints": 0},
            "курьер": {"title": {"ru": "Курьер"}, "income": 45000, "time": -160, "costInPoints": -10},
            "аналитик": {"title": {"ru": "Аналитик"}, "income": 80000, "time": -165, "need": "экономическое, семинар1", "costInPoints": -20},
            "инженер": {"title": {"ru": "Инженер"}, "income": 90000, "time": -170, "need": "(техническое/гуманитарное)", "costInPoints": -25},
            "учёный": {"title": {"ru": "Учёный"}, "income": 70000, "time": -150, "need": "экономическое/техническое/гуманитарное, семинар2", "costInPoints": -30},
            "бухгалтер": {"title": {"ru": "Бухгалтер"}, "income": 60000, "time": -160, "need": "экономическое", "costInPoints": -12},
            "сиделка": {"title": {"ru": "Сиделка"}, "income": 18000, "time": -120, "costInPoints": -1},
            "сторож": {"title": {"ru": "Сторож"}, "income": 30000, "time": -100}
        },
        "HighEducation": {
            "экономическое": {"title": {"ru": "Экономическое"}, "give": "экономическое, высшее", "time": -40, "income": -9000, "costInPoints": -30},
            "техническое": {"title": {"ru": "Техническое"}, "give": "техническое, высшее", "time": -45, "income": -9000, "costInPoints": -28},
            "гуманитарное": {"title": {"ru": "Гуманитарное"}, "give": "гуманитарное, высшее", "time": -35, "income": -7000, "costInPoints": -25},
            "управленческое": {"title": {"ru": "Управленческое"}, "give": "управленческое", "time": -30, "costInPoints": -15},
            "маркетинговое": {"title": {"ru": "Маркетинговое"}, "give": "маркетинговое", "time": -30, "costInPoints": -14},
            "mba": {"title": {"ru": "MBA"}, "give": "mba", "time": -40, "costInPoints": -40}
        },
        "Workshop": {
            "аттестат": {"title": {"ru": "Аттестат"}, "give": "школа", "time": -5, "costInPoints": 0},
            "семинар1": {"title": {"ru": "Семинар один"}, "give": "с1", "time": -8, "costInPoints": -6},
            "семинар2": {"title": {"ru": "Семинар два"}, "give": "с2", "time": -10, "costInPoints": -4}
        },
        "Habit": {
            "спорт": {"title": {"ru": "Спорт"}, "time": -12, "income": -3000, "costInPoints": -5},
            "бег": {"title": {"ru": "Бег"}, "time": -8, "costInPoints": -3},
            "курение": {"title": {"ru": "Курение"}, "time": -10, "income": -6000, "costInPoints": 8},
            "тайна": {"title": {"ru": "Тайна"}, "time": -1, "costInPoints": 2}
        },
        "Routine": {
            "дом": {"title": {"ru": "Дом"}, "time": -20, "income": -15000, "costInPoints": 0},
            "дача": {"title": {"ru": "Дача"}, "time": -30, "income": -9000, "costInPoints": -9},
            "машина": {"title": {"ru": "Машина"}, "time": 15, "income": -6000, "costInPoints": -20}
        },
        "Family": {
            "супруг": {"title": {"ru": "Супруг"}, "time": -20, "income": -8000},
            "родители": {"title": {"ru": "Родители"}, "time": -10, "income": -10000},
            "ребёнок1": {"title": {"ru": "Первый"}, "time": -30, "income": -15000},
            "ребёнок2": {"title": {"ru": "Второй"}, "time": -30, "income": -20000},
            "ребёнок3": {"title": {"ru": "Третий"}, "time": -30, "income": -12000}
        }
    })json";

    void SetUp() override {
        // The rules are in place before the components are added. rules() is virtual and is called
        // from SetUp, not from a constructor, so a derived fixture's override takes effect.
        resources.write("Database/customCharacter.json", rules());
        managers = Scene::current().createObject("Managers");
        game = managers->addComponent<GameManager>();
        ASSERT_TRUE(game->BuildBoard(TestBoard()));
        deck = managers->addComponent<CardsDeck>();
        // Switched off before the scene takes its first step. The tests call the deck's methods
        // directly, beginning with InitCardsData on the next line.
        deck->setEnabled(false);
        ASSERT_TRUE(deck->InitCardsData(kCards));
        ui = managers->addComponent<UIManager>();
        // One frame runs before the editor pointer is read. Keep this order: the pointer is copied
        // once and not refreshed later.
        Scene::current().step(1.0 / 40);
        editor = ui->createCharacterView;
    }

    // Override to run the editor on other rules; the text must still name cards that kCards holds.
    virtual std::string rules() const { return kRules; }

    std::shared_ptr<::Card> CardOf(const std::string& id) const { return deck->GetCardByID(id); }

    // Advances the scene by frames of a fortieth of a second, so 40 of them make one second.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            Scene::current().step(1.0 / 40);
    }
    // The custom dialog's answer, after its fade-out.
    void Answer(bool yes) {
        // A question that never came up fails here rather than passing unnoticed. The assertion
        // leaves only this helper, so the calling test goes on after such a failure.
        ASSERT_TRUE(ui->dialogCustom->isOn());
        if (yes)
            ui->dialogCustom->OnRigthBtnPressed();
        else
            ui->dialogCustom->OnLeftBtnPressed();
        // 25 frames are 0.625 seconds, enough for the dialog to fade out before the test looks at
        // the editor again.
        Step(25);
    }
    void CloseNotice() {
        // The notice must be showing, so calling this also proves that the player was told
        // something.
        ASSERT_TRUE(ui->newNotificationView->isOn());
        ui->newNotificationView->Done();
        Step(25);
    }

    // The running totals equal the budget recomputed from the record.
    void ExpectInvariant(const std::string& step) const {
        // Expectations rather than assertions: both totals are reported for a step, and the
        // sequence continues, so the step names show where a difference began and whether it
        // lasted.
        EXPECT_EQ(editor->pointsLeft(), editor->RecomputedPoints()) << "points after " << step;
        EXPECT_EQ(editor->hoursLeft(), editor->RecomputedHours()) << "hours after " << step;
    }

    // Declared first and so destroyed last among these members.
    TemporaryResources resources;
    // These pointers are borrowed from the scene and the components on the Managers object; the
    // fixture deletes none of them. They are null until SetUp has run.
    GameObject* managers = nullptr;
    GameManager* game = nullptr;
    CardsDeck* deck = nullptr;
    UIManager* ui = nullptr;
    CreateCharacterView* editor = nullptr;
};
