#include "cards/CardStateRecords.h"
#include "cards/CardsDeck.h"
#include "config/CsvReader.h"
#include "config/Localization.h"
#include "engine/Debug.h"
#include "engine/Scene.h"
#include "support/LargeCardDatabase.h"
#include "utils/UnicodeText.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QtGlobal>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The loaders take byte-level shortcuts for the texts they nearly always meet; the general path
// through QString is what they did before. Both must give the same load, byte for byte: the whole
// packaged database, the same scaled to 1,500 cards, and card files of awkward texts, each loaded
// both ways and compared card by card (every saved member of a card, through the saved-game
// encoding), with the characters and the text table.
namespace {

using Cards = std::vector<std::shared_ptr<Card>>;

struct LoadResult {
    // Category and id to the card's saved-game bytes, in load order.
    std::vector<std::pair<std::string, std::string>> cards;
    std::vector<std::string> characters;
    std::vector<std::string> pickLists;
    std::map<std::string, std::string> texts;
};

std::string CharacterText(const CharacterCard& character) {
    std::string text = std::to_string(character.UID) + "|" + character.avatarName + "|" +
                       std::to_string(character.money) + "|" + std::to_string(character.cellNumber) + "|" +
                       std::to_string(character.age) + "|" + character.dreamID + "|" +
                       std::to_string(static_cast<int>(character.Difficulty));
    for (const auto& [language, title] : character.GetTitleDict())
        text += "|" + language + "=" + title;
    for (const auto& [language, description] : character.GetDescriptionDict())
        text += "|" + language + "=" + description;
    for (const std::string& id : character.cardIDs)
        text += "|card " + id;
    for (const auto& [name, value] : character.variables)
        text += "|var " + name + "=" + std::to_string(value);
    return text;
}

class ShortcutsSetting {
public:
    explicit ShortcutsSetting(bool enabled) { UnicodeText::SetShortcutsEnabled(enabled); }
    ~ShortcutsSetting() { UnicodeText::SetShortcutsEnabled(true); }
};

LoadResult Load(const std::filesystem::path& resources, bool shortcuts) {
    const ShortcutsSetting setting(shortcuts);
    const QByteArray previous = qgetenv("LIFEGAME_RESOURCES");
    qputenv("LIFEGAME_RESOURCES", QByteArray::fromStdString(resources.string()));
    Scene::resetCurrent();
    Localization::UpdateLanguageForAllItems();
    CardsDeck* deck = Scene::current().createObject("Cards")->addComponent<CardsDeck>();
    deck->setEnabled(false);
    deck->LoadDatabase();

    LoadResult result;
    for (std::size_t i = 0; i < kCardCategoryCount; ++i) {
        for (const std::shared_ptr<Card>& card : deck->GetDeck(static_cast<CardCategory>(i)))
            result.cards.emplace_back(std::to_string(i) + " " + card->id(),
                                      StateFile::EncodeToBytes(Cards{card}).value_or("?"));
    }
    for (const CharacterCard& character : deck->characterCards)
        result.characters.push_back(CharacterText(character));
    for (const Cards* list :
         {&deck->workCards, &deck->seminarCards, &deck->badHabbitCards, &deck->othersCards, &deck->educationCards}) {
        for (const std::shared_ptr<Card>& card : *list)
            result.pickLists.push_back(card->id());
        result.pickLists.emplace_back("|");
    }
    const std::string table = LargeCardDatabase::Read(resources / "Database" / "newLocalization.csv");
    for (const CsvReader::Row& row : CsvReader::ReadRows(table)) {
        if (row.empty())
            continue;
        result.texts[row.front()] = Localization::StringForKey(row.front());
        for (const auto& [language, text] : Localization::DictionaryForKey(row.front()))
            result.texts[row.front()] += "|" + language + "=" + text;
    }
    Scene::resetCurrent();
    qputenv("LIFEGAME_RESOURCES", previous);
    Localization::UpdateLanguageForAllItems();
    return result;
}

void ExpectTheSameBothWays(const std::filesystem::path& resources, std::size_t leastCards) {
    Debug::Capture quiet;
    const LoadResult general = Load(resources, false);
    const LoadResult shortcuts = Load(resources, true);
    ASSERT_GE(general.cards.size(), leastCards);
    ASSERT_EQ(shortcuts.cards.size(), general.cards.size());
    for (std::size_t i = 0; i < general.cards.size(); ++i) {
        ASSERT_EQ(shortcuts.cards[i].first, general.cards[i].first) << "card " << i;
        EXPECT_EQ(shortcuts.cards[i].second, general.cards[i].second) << general.cards[i].first;
    }
    EXPECT_EQ(shortcuts.characters, general.characters);
    EXPECT_EQ(shortcuts.pickLists, general.pickLists);
    EXPECT_EQ(shortcuts.texts, general.texts);
    EXPECT_FALSE(general.characters.empty());
}

TEST(LoadIdentity, ThePackagedDatabaseLoadsTheSameWithAndWithoutTheShortcuts) {
    ExpectTheSameBothWays(LIFEGAME_SOURCE_DATA_DIR, 1);
}

TEST(LoadIdentity, AScaledDatabaseOf1500CardsLoadsTheSameWithAndWithoutTheShortcuts) {
    const QTemporaryDir folder;
    const std::size_t written = LargeCardDatabase::Write(LIFEGAME_SOURCE_DATA_DIR, folder.path().toStdString(), 1500);
    ASSERT_GE(written, 1500u);
    ExpectTheSameBothWays(folder.path().toStdString(), 1500);
}

TEST(LoadIdentity, AwkwardTextsLoadTheSameWithAndWithoutTheShortcuts) {
    const QTemporaryDir folder;
    const std::filesystem::path root = folder.path().toStdString();
    LargeCardDatabase::Write(LIFEGAME_SOURCE_DATA_DIR, root, 1);
    std::filesystem::remove_all(root / "Database" / "Cards");
    std::filesystem::copy(std::filesystem::path(LIFEGAME_TEST_FIXTURES_DIR) / "cards" / "awkward",
                          root / "Database" / "Cards");
    const LoadResult general = Load(root, false);
    // Every awkward card is read, the one with the invalid byte too.
    EXPECT_EQ(general.cards.size(), 4u);
    ExpectTheSameBothWays(root, 4);
}

}  // namespace
