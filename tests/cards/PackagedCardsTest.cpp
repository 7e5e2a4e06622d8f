// Checks of the packaged card database as a whole: the cards tie together (every id, flag and
// prerequisite a card, a character, the tutorial or an opponent rule names is there), every card
// speaks both languages, the job ladders can be climbed from no job, and there are enough cards of
// every kind for a year of play not to repeat itself.
#include "cards/CardsDeck.h"
#include "config/SettingsManager.h"
#include "engine/Scene.h"
#include "game/GameManager.h"
#include "player/Player.h"
#include "utils/CustomExtentions.h"
#include "utils/Helpers.h"
#include "utils/Others.h"
#include "utils/RandomNames.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

const std::vector<std::string> kLanguages = {"ru", "en"};

// Flags and card-value terms of a condition text, without the operators: "(a/b), !c, x>2, k.owntime>3"
// gives the flags a, b, c and the card id k; comparisons of variables are no flags.
struct ConditionNames {
    std::set<std::string> flags;
    std::set<std::string> cardIds;
};

ConditionNames NamesIn(const std::string& condition) {
    ConditionNames names;
    std::string term;
    const auto finish = [&] {
        std::string trimmed = Helpers::SeparateString(term).empty() ? "" : Helpers::SeparateString(term).front();
        term.clear();
        if (trimmed.empty())
            return;
        if (trimmed.front() == '!')
            trimmed.erase(0, 1);
        if (const std::size_t dot = trimmed.find('.'); dot != std::string::npos)
            names.cardIds.insert(trimmed.substr(0, dot));
        else if (trimmed.find_first_of("<>=") == std::string::npos)
            names.flags.insert(trimmed);
    };
    for (const char c : condition) {
        if (c == ',' || c == '/' || c == '(' || c == ')')
            finish();
        else
            term += c;
    }
    finish();
    return names;
}

std::vector<std::string> FlagsGiven(const std::string& give) {
    std::vector<std::string> flags;
    for (const std::string& item : Helpers::SeparateString(give))
        if (item.find('=') == std::string::npos)
            flags.push_back(item);
    return flags;
}

class PackagedCardsTest : public testing::Test {
protected:
    void SetUp() override {
        Scene::resetCurrent();
        GameObject* managers = Scene::current().createObject("Managers");
        managers->addComponent<SettingsManager>();
        game_ = managers->addComponent<GameManager>();
        game_->boardCells.resize(96);
        deck_ = Scene::current().createObject("Cards")->addComponent<CardsDeck>();
        deck_->LoadDatabase();
        for (std::size_t i = 0; i < kCardCategoryCount; ++i)
            for (const std::shared_ptr<Card>& card : deck_->GetDeck(static_cast<CardCategory>(i)))
                all_.push_back(card);
    }
    void TearDown() override { Scene::resetCurrent(); }

    std::vector<std::shared_ptr<Card>> Deck(CardCategory category) const { return deck_->GetDeck(category); }

    // Every condition text of a card with where it stands: the card's, its options', upgrades' and
    // delayed events'.
    static std::vector<std::pair<std::string, std::string>> Conditions(const Card& card) {
        std::vector<std::pair<std::string, std::string>> conditions = {{"need", card.need()},
                                                                       {"shield", card.shield()}};
        for (const CardOption& option : card.options) {
            conditions.emplace_back("option need", option.need());
            conditions.emplace_back("option shield", option.shield());
        }
        for (const BusinessUpgrade& upgrade : card.upgrades) {
            conditions.emplace_back("upgrade need", upgrade.need());
            for (const DelayedEvent& event : upgrade.delayed) {
                conditions.emplace_back("upgrade event need", event.need());
                conditions.emplace_back("upgrade event shield", event.shield());
            }
        }
        for (const DelayedEvent& event : card.delayed) {
            conditions.emplace_back("event need", event.need());
            conditions.emplace_back("event shield", event.shield());
        }
        return conditions;
    }

    // Every flag some card gives: by itself, through an option or when one of its events is raised.
    std::set<std::string> FlagsOfAllCards() const {
        std::set<std::string> flags;
        for (const auto& card : all_) {
            for (const std::string& flag : FlagsGiven(card->give()))
                flags.insert(flag);
            for (const CardOption& option : card->options)
                for (const std::string& flag : FlagsGiven(option.give()))
                    flags.insert(flag);
            for (const DelayedEvent& event : card->delayed)
                for (const std::string& flag : FlagsGiven(event.give()))
                    flags.insert(flag);
        }
        return flags;
    }

    // A player with no job who holds, completed, every course and card of the given categories
    // that does not ask for a job itself.
    Player* JoblessGraduate() {
        Player* player = Scene::current().createObject("Graduate")->addComponent<Player>();
        game_->players.push_back(player);
        player->Difficulty = GameDifficulty::Medium;
        for (const CardCategory category :
             {CardCategory::HighEducation, CardCategory::Workshop, CardCategory::TimeManagement}) {
            // Courses that need another course come after it, so a few rounds reach the whole tree.
            for (int round = 0; round < 4; ++round)
                for (const auto& card : Deck(category)) {
                    if (player->HasCard(card->id()) || NamesIn(card->need()).flags.count("работа") ||
                        !player->canGetACard(*card))
                        continue;
                    std::shared_ptr<Card> done = card->DeepCopy();
                    done->delayed.clear();
                    player->decks[static_cast<std::size_t>(category)].Add(done);
                    player->UpdateBalance();
                }
        }
        return player;
    }

    GameManager* game_ = nullptr;
    CardsDeck* deck_ = nullptr;
    std::vector<std::shared_ptr<Card>> all_;
};

TEST_F(PackagedCardsTest, ThereAreEnoughCardsOfEveryKind) {
    EXPECT_GE(all_.size(), 250u);
    const std::map<CardCategory, std::size_t> least = {
        {CardCategory::Weekend, 16},      {CardCategory::Routine, 16},       {CardCategory::News, 16},
        {CardCategory::Happening, 16},    {CardCategory::Dream, 8},          {CardCategory::People, 8},
        {CardCategory::Habit, 8},         {CardCategory::Family, 4},         {CardCategory::Stock, 8},
        {CardCategory::BusinessSmall, 6}, {CardCategory::BusinessMedium, 4}, {CardCategory::BusinessBig, 3},
        {CardCategory::RealtySmall, 4},   {CardCategory::RealtyMedium, 3},   {CardCategory::RealtyBig, 3},
        {CardCategory::HighEducation, 6}, {CardCategory::Workshop, 10},      {CardCategory::TimeManagement, 6}};
    for (const auto& [category, count] : least)
        EXPECT_GE(Deck(category).size(), count) << CardCategoryName(category);
}

TEST_F(PackagedCardsTest, EveryCardSpeaksBothLanguages) {
    for (const auto& card : all_) {
        const LanguageTexts titles = card->GetTitleDict();
        const LanguageTexts subtitles = card->GetSubtitleDict();
        const LanguageTexts descriptions = card->GetDescriptionDict();
        // A month action without a description runs its action without a window.
        const bool windowless = card->category == CardCategory::MonthAction && descriptions.size() == 0;
        for (const std::string& language : kLanguages) {
            const std::string* title = titles.find(language);
            const std::string* subtitle = subtitles.find(language);
            EXPECT_TRUE((title && !title->empty()) || (subtitle && !subtitle->empty()))
                << card->id() << " " << language;
            if (windowless)
                continue;
            const std::string* description = descriptions.find(language);
            EXPECT_TRUE(description && !description->empty()) << card->id() << " " << language;
        }
    }
}

TEST_F(PackagedCardsTest, NoTwoCoursesOfOneCatalogueShareATitle) {
    // The education catalogue lists a kind's courses by title: two of one title could not be told apart.
    for (CardCategory category : {CardCategory::HighEducation, CardCategory::Workshop, CardCategory::TimeManagement})
        for (const std::string& language : kLanguages) {
            std::map<std::string, std::string> idOfTitle;
            for (const auto& card : Deck(category)) {
                const auto titles = card->GetTitleDict();
                const std::string* title = titles.find(language);
                if (!title || title->empty())
                    continue;
                const auto [at, fresh] = idOfTitle.emplace(*title, card->id());
                EXPECT_TRUE(fresh) << CardCategoryName(category) << " " << language << ": \"" << *title << "\" is both "
                                   << at->second << " and " << card->id();
            }
        }
}

TEST_F(PackagedCardsTest, EveryFlagAConditionNamesIsGivenBySomeCardOrIsADifficultyOrAMonth) {
    std::set<std::string> known = FlagsOfAllCards();
    for (const GameDifficulty difficulty :
         {GameDifficulty::Easy, GameDifficulty::Medium, GameDifficulty::High, GameDifficulty::HardCore})
        known.insert(Others::GetVarNameByDifficulty(difficulty));
    for (std::string_view month : Helpers::months)
        known.insert(std::string(month));
    known.insert(SettingsManager::businessPlanVar);
    for (const auto& card : all_)
        for (const auto& [where, condition] : Conditions(*card))
            for (const std::string& flag : NamesIn(condition).flags)
                EXPECT_TRUE(known.count(flag))
                    << card->id() << " " << where << " names the flag '" << flag << "', which no card gives";
}

TEST_F(PackagedCardsTest, EveryIdACardNamesIsACard) {
    for (const auto& card : all_) {
        for (const auto& [where, condition] : Conditions(*card))
            for (const std::string& id : NamesIn(condition).cardIds)
                EXPECT_NE(deck_->GetCardByID(id), nullptr) << card->id() << " " << where << " names " << id;
        std::vector<std::string> targets = Helpers::SeparateString(card->targets());
        for (const DelayedEvent& event : card->delayed)
            for (const std::string& target : Helpers::SeparateString(event.targets()))
                targets.push_back(target);
        for (const std::string& target : targets) {
            const auto stock = deck_->GetCardByID(target);
            EXPECT_TRUE(stock && stock->isStock()) << card->id() << " targets " << target << ", which is no stock";
        }
    }
}

TEST_F(PackagedCardsTest, TheCardsTheTutorialForcesAreThere) {
    const std::map<std::string, CardCategory> forced = {{"купили обновку", CardCategory::Routine},
                                                        {"подготовка руководителя туториал", CardCategory::Workshop},
                                                        {"антивирус туториал", CardCategory::Routine},
                                                        {"репетиторство", CardCategory::BusinessSmall},
                                                        {"сверхурочная работа 2", CardCategory::Routine},
                                                        {"нейл-сервис", CardCategory::BusinessSmall},
                                                        {"целеполагание", CardCategory::TimeManagement},
                                                        {"деревенский дом", CardCategory::RealtySmall},
                                                        {"quest[3]", CardCategory::News}};
    for (const auto& [id, category] : forced) {
        const auto card = deck_->GetCardByID(id);
        ASSERT_NE(card, nullptr) << id;
        EXPECT_EQ(card->category, category) << id;
    }
    EXPECT_FALSE(deck_->GetCardByID("quest[3]")->options.empty()) << "step 122 is answered by an option";
    for (std::string_view month : Helpers::months) {
        const auto card = deck_->GetCardByID(std::string(month) + " tutorial");
        ASSERT_NE(card, nullptr) << month;
        EXPECT_EQ(card->category, CardCategory::Month) << month;
    }
    ASSERT_TRUE(deck_->tutorialCharacterCard.has_value());
    EXPECT_EQ(deck_->tutorialCharacterCard->Difficulty, GameDifficulty::Tutorial);
}

TEST_F(PackagedCardsTest, TheCardsTheOpponentRulesLookForAreThere) {
    for (const char* id : {"золото", "серебро", "пиф"})
        EXPECT_TRUE(deck_->GetCardByID(id) && deck_->GetCardByID(id)->isStock()) << id;
    const auto realty = deck_->GetCardByID(SettingsManager::realtyCardID);
    ASSERT_TRUE(realty && realty->isStock());
    EXPECT_EQ(realty->chance, 0.0f);
    EXPECT_EQ(SettingsManager::mutualFundCardID, "пиф");

    std::set<std::string> degreeTitles, workshopGroups, smallTitles;
    for (const auto& card : Deck(CardCategory::HighEducation))
        degreeTitles.insert(card->titleInvariant());
    for (const auto& card : Deck(CardCategory::Workshop))
        workshopGroups.insert(card->subcategoryInvariant());
    for (const auto& card : Deck(CardCategory::BusinessSmall))
        smallTitles.insert(card->titleInvariant());
    for (const char* title : {"Управленческое со скидкой", "Маркетинговое со скидкой", "MBA со скидкой",
                              "Маркетинговое", "Управленческое", "MBA", "Экономическое"})
        EXPECT_TRUE(degreeTitles.count(title)) << title;
    for (const char* group :
         {"Личностный рост", "Работа", "Сетевой маркетинг", "Семинары по управлению", "Семинары по маркетингу",
          "Семинары по управлению MBA", "Семинары по маркетингу MBA", "Семинары по бизнесу", "Семинары по недвижимости",
          "Развитие вашего бизнеса", "Менеджмент в Искусстве"})
        EXPECT_TRUE(workshopGroups.count(group)) << group;
    EXPECT_TRUE(smallTitles.count("Сетевой маркетинг"));

    // The first degrees each give one of the three kinds the opponents look for; communication
    // skills come in levels, and level 3 is what a big business asks.
    std::set<std::string> degreeFlags;
    for (const auto& card : Deck(CardCategory::HighEducation))
        for (const std::string& flag : FlagsGiven(card->give()))
            degreeFlags.insert(flag);
    for (const char* flag : {"экономическое", "техническое", "гуманитарное"})
        EXPECT_TRUE(degreeFlags.count(flag)) << flag;
    const std::set<std::string> given = FlagsOfAllCards();
    for (const char* flag : {"общение-1", "общение-2", "общение-3"})
        EXPECT_TRUE(given.count(flag)) << flag;
}

TEST_F(PackagedCardsTest, TheTimeManagementCoursesNeedOnlyCoursesBeforeThemAndGiveTheirOwnId) {
    const std::vector<std::shared_ptr<Card>> courses = Deck(CardCategory::TimeManagement);
    std::map<std::string, std::set<std::string>> needs;
    for (const auto& course : courses) {
        const std::vector<std::string> flags = FlagsGiven(course->give());
        EXPECT_NE(std::find(flags.begin(), flags.end(), course->id()), flags.end()) << course->id();
        needs[course->id()] = NamesIn(course->need()).flags;
        // Only "," joins prerequisites: the tree's lines all have to be studied.
        EXPECT_EQ(course->need().find('/'), std::string::npos) << course->id();
    }
    std::size_t roots = 0;
    for (const auto& [id, prerequisites] : needs) {
        roots += prerequisites.empty();
        for (const std::string& prerequisite : prerequisites)
            EXPECT_TRUE(needs.count(prerequisite)) << id << " needs " << prerequisite << ", which is no course";
    }
    EXPECT_GE(roots, 1u);
    // No cycle: every course is reached by walking down to the roots.
    std::set<std::string> placed;
    for (std::size_t round = 0; round < needs.size(); ++round)
        for (const auto& [id, prerequisites] : needs)
            if (std::all_of(prerequisites.begin(), prerequisites.end(),
                            [&](const std::string& p) { return placed.count(p); }))
                placed.insert(id);
    EXPECT_EQ(placed.size(), needs.size()) << "the course prerequisites form a cycle";
}

TEST_F(PackagedCardsTest, EveryJobLadderStartsWithAJobAnyoneWithoutOneMayGetAndClimbsByPromotion) {
    std::map<std::string, std::vector<std::shared_ptr<Card>>> ladders;
    for (const auto& job : Deck(CardCategory::Work))
        ladders[job->subcategoryInvariant()].push_back(job);
    std::size_t tall = 0;
    Player* graduate = JoblessGraduate();
    ASSERT_TRUE(graduate->decks[static_cast<std::size_t>(CardCategory::Work)].empty());
    for (const auto& [name, rungs] : ladders) {
        tall += rungs.size() >= 3;
        EXPECT_TRUE(graduate->canGetACard(*rungs.front())) << name << ": its first rung is out of reach without a job";
        for (std::size_t rung = 1; rung < rungs.size(); ++rung)
            EXPECT_FALSE(graduate->canGetACard(*rungs[rung]))
                << name << ": " << rungs[rung]->id() << " is offered to someone without a job";
    }
    EXPECT_GE(tall, 4u) << "job ladders of three rungs or more";
    EXPECT_GE(ladders.size(), tall + 4) << "single jobs of a subcategory of their own";

    // Some jobs need nothing at all, so a jobless newcomer is always offered one.
    Player* newcomer = Scene::current().createObject("Newcomer")->addComponent<Player>();
    game_->players.push_back(newcomer);
    newcomer->UpdateBalance();
    EXPECT_TRUE(std::any_of(ladders.begin(), ladders.end(),
                            [&](const auto& ladder) { return newcomer->canGetACard(*ladder.second.front()); }));
}

TEST_F(PackagedCardsTest, TheMonthsHaveTheirCardsAndActions) {
    for (std::string_view month : Helpers::months) {
        std::size_t cards = 0;
        for (const auto& card : Deck(CardCategory::Month))
            cards += card->id() == month;
        // The month draw never takes a month's last card, so two are the least for a choice.
        EXPECT_GE(cards, 3u) << month;
    }
    bool showsTheMonth = false;
    for (const auto& card : Deck(CardCategory::MonthAction))
        showsTheMonth |= card->action && card->action->keywords() == "месяц" &&
                         card->GetDescriptionDict().size() == 0 && card->chance > 0;
    EXPECT_TRUE(showsTheMonth);
}

TEST_F(PackagedCardsTest, EveryCharacterHasADreamStartCardsAndADifficulty) {
    EXPECT_GE(deck_->characterCards.size(), 8u);
    std::set<GameDifficulty> difficulties;
    std::set<uint32_t> uids;
    for (const CharacterCard& character : deck_->characterCards) {
        EXPECT_FALSE(character.dreamID.empty()) << character.title();
        EXPECT_FALSE(character.cardIDs.empty()) << character.title();
        EXPECT_TRUE(uids.insert(character.UID).second) << character.title();
        difficulties.insert(character.Difficulty);
        for (const std::string& language : kLanguages) {
            EXPECT_TRUE(character.GetTitleDict().contains(language)) << character.UID;
            EXPECT_TRUE(character.GetDescriptionDict().contains(language)) << character.UID;
        }
    }
    EXPECT_GE(difficulties.size(), 4u);
}

TEST_F(PackagedCardsTest, TheChildNameListsHaveDistinctNamesInBothLanguages) {
    const std::optional<RandomNames> names = RandomNames::Load();
    ASSERT_TRUE(names.has_value());
    for (const std::vector<std::string>* list : {&names->namesRu, &names->namesEn}) {
        EXPECT_GE(list->size(), 10u);
        EXPECT_EQ(std::set<std::string>(list->begin(), list->end()).size(), list->size());
    }
}

}  // namespace
