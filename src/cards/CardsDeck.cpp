#include "cards/CardsDeck.h"

#include "cards/CardFileError.h"
#include "cards/CardFileParser.h"
#include "cards/CharacterFileParser.h"
#include "engine/DataFolder.h"
#include "engine/Debug.h"
#include "engine/Resources.h"
#include "game/GameManager.h"
#include "player/CardConditionCheck.h"
#include "utils/Helpers.h"
#include "utils/JsonReader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Custom character files are outside input; a character file is a few hundred bytes.
constexpr std::uintmax_t kMaxCustomFileSize = 1 << 20;

std::optional<std::string> ReadCustomFile(const std::filesystem::path& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > kMaxCustomFileSize) {
        Debug::LogError("Custom character file " + path.filename().string() + " is unreadable or too large, skipped");
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    if (!file) {
        Debug::LogError("Custom character file " + path.filename().string() + " cannot be read, skipped");
        return std::nullopt;
    }
    return text.str();
}

std::vector<std::filesystem::path> CustomCharacterFiles() {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // Stepped with an error code, so that a listing failure is logged rather than thrown.
    for (std::filesystem::directory_iterator entry(DataFolder::Path(), error);
         !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        // An entry that cannot be looked at (a dangling link) is no character file, not a
        // failure of the listing.
        std::error_code entryError;
        // Compared with case: "X.JSON" is not a character file.
        if (entry->is_regular_file(entryError) && entry->path().extension() == ".json")
            files.push_back(entry->path());
    }
    if (error)
        Debug::LogError("The data folder cannot be listed: " + error.message());
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

CardDecks CardsDeck::EmptyCardsDecks() { return CardDecks{}; }

void CardsDeck::LoadDatabase() {
    decks_ = EmptyCardsDecks();
    for (auto* pickList : {&workCards, &seminarCards, &badHabbitCards, &othersCards, &educationCards})
        pickList->clear();
    for (const std::string& path : Resources::TextPathsIn(kCardsFolder)) {
        const std::optional<std::string> text = Resources::LoadText(path);
        if (text && !InitCardsData(Helpers::RemoveComments(*text)))
            Debug::LogError("Card file " + path + " skipped");
    }
    const GameManager* game = GameManager::instance();
    if (!game)
        Debug::LogError("CardsDeck: no GameManager in the scene, characters start on cell 0");
    LoadCharacters(game ? game->cellCount() : 0);
}

bool CardsDeck::InitCardsData(std::string_view jsonText) {
    const JsonParseResult parsed = JsonReader::Parse(jsonText);
    if (!parsed.ok())
        return false;
    if (!parsed.value->isObject()) {
        Debug::LogError("JSON: root data is not object");
        return false;
    }
    for (const auto& [key, value] : parsed.value->members()) {
        if (key == "comment")
            continue;
        const std::optional<CardCategory> category = CardCategoryFromText(key);
        if (!category) {
            Debug::LogError("JSON parsing error for category '" + key + "'");
            Debug::LogError("'" + key + "' names no card category");
            continue;
        }
        ParseCategory(value, *category, key);
    }
    return true;
}

void CardsDeck::ParseCategory(const JsonValue& categoryValue, CardCategory category, const std::string& categoryKey) {
    if (!categoryValue.isObject()) {
        Debug::LogError("JSON: category is not object");
        return;
    }
    for (const auto& [cardId, cardValue] : categoryValue.members()) {
        if (cardId == "comment")
            continue;
        try {
            ParseCard(cardId, cardValue, category);
        } catch (const CardFileError& error) {
            // Only this card is lost; the rest of its category still loads.
            Debug::LogError("JSON parsing error for category '" + categoryKey + "'");
            Debug::LogError(error.what());
        }
    }
}

void CardsDeck::ParseCard(const std::string& cardId, const JsonValue& cardValue, CardCategory category) {
    std::shared_ptr<Card> card = CardFileParser::ParseCard(cardId, cardValue, category);
    if (!card)
        return;
    CardConditionCheck::WarnAboutTwoCharacterComparisons(*card);
    decks_[CategoryIndex(category)].Add(card);
    AddToPickLists(card);
}

void CardsDeck::AddToPickLists(const std::shared_ptr<Card>& card) {
    if (!card->costInPoints)
        return;
    switch (card->category) {
    case CardCategory::Habit:
        badHabbitCards.push_back(card);
        break;
    case CardCategory::Work:
        workCards.push_back(card);
        break;
    case CardCategory::Routine:
        othersCards.push_back(card);
        break;
    case CardCategory::Workshop:
        seminarCards.push_back(card);
        educationCards.push_back(card);
        break;
    case CardCategory::HighEducation:
        educationCards.push_back(card);
        break;
    default:
        break;
    }
}

void CardsDeck::LoadCharacters(int32_t boardCellCount) {
    characterCards = LoadCustomCharacters(boardCellCount);
    const std::optional<std::string> builtIn = Resources::LoadText(kCharactersResource);
    if (!builtIn) {
        Debug::LogError("The built-in characters are missing");
        return;
    }
    for (CharacterCard& character : LoadCharactersData(Helpers::RemoveComments(*builtIn), boardCellCount))
        characterCards.push_back(std::move(character));
}

std::vector<CharacterCard> CardsDeck::LoadCustomCharacters(int32_t boardCellCount) {
    std::vector<CharacterCard> custom;
    for (const std::filesystem::path& path : CustomCharacterFiles()) {
        const std::optional<std::string> text = ReadCustomFile(path);
        if (!text)
            continue;
        // The editor writes these files without comment lines; they are read as they are.
        std::vector<CharacterCard> characters = LoadCharactersData(*text, boardCellCount);
        if (characters.empty())
            Debug::LogError("Custom character file " + path.filename().string() + " gives no character, skipped");
        for (CharacterCard& character : characters)
            custom.push_back(std::move(character));
    }
    std::stable_sort(custom.begin(), custom.end(),
                     [](const CharacterCard& a, const CharacterCard& b) { return a.UID < b.UID; });
    return custom;
}

std::vector<CharacterCard> CardsDeck::LoadCharactersData(std::string_view jsonText, int32_t boardCellCount) {
    const JsonParseResult parsed = JsonReader::Parse(jsonText);
    if (!parsed.ok())
        return {};
    if (!parsed.value->isObject()) {
        Debug::LogError("JSON: root data is not object");
        return {};
    }
    std::vector<CharacterCard> characters;
    for (const auto& [key, value] : parsed.value->members()) {
        if (!value.isObject()) {
            Debug::LogError("JSON: character " + key + " is not object");
            continue;
        }
        try {
            CharacterCard character = CharacterFileParser::ParseCharacter(value, boardCellCount);
            if (character.IsTutorialCharacter)
                tutorialCharacterCard = std::move(character);
            else
                characters.push_back(std::move(character));
        } catch (const CardFileError& error) {
            Debug::LogError("JSON parsing error for character '" + key + "'");
            Debug::LogError(error.what());
        }
    }
    return characters;
}

std::shared_ptr<const ActionCard> CardsDeck::DelegateParse(const std::string& keywords) {
    const std::vector<std::string> items = Helpers::SeparateString(keywords);
    if (items.empty())
        return nullptr;
    std::vector<CardActionKind> steps;
    for (const std::string& item : items)
        steps.push_back(ActionCard::KindOf(item));
    return std::make_shared<const ActionCard>(keywords, std::move(steps));
}

std::vector<std::shared_ptr<const ActionCard>> CardsDeck::DelegateParseToList(const std::string& keywords) {
    std::vector<std::shared_ptr<const ActionCard>> actions;
    for (const std::string& item : Helpers::SeparateString(keywords))
        actions.push_back(DelegateParse(item));
    return actions;
}

std::vector<std::shared_ptr<Card>> CardsDeck::GetDeck(CardCategory category) const {
    return decks_[CategoryIndex(category)].cards();
}

std::shared_ptr<Card> CardsDeck::GetCardByID(const std::string& searchID) const {
    std::shared_ptr<Card> found;
    for (const CardSet& set : decks_) {
        for (const std::shared_ptr<Card>& card : set) {
            if (card->id() == searchID)
                found = card;
        }
    }
    return found;
}
