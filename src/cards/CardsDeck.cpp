/*
 * Fills the card sets from the card files and the character list from the built-in and the
 * player's custom files, then answers lookups on them. LoadDatabase drives it: each card file
 * passes through InitCardsData, ParseCategory and ParseCard, and the characters follow. source_,
 * skipped_ and realtyFactor_ belong to the one card file being read; InitCardsData sets them up
 * and clears them. A card, category or character that cannot be read is logged and left out while
 * the rest loads. UIDs handed out during the load are written back to the characters' files.
 */
#include "cards/CardsDeck.h"

#include "cards/CardConditionCheck.h"
#include "cards/CardFileError.h"
#include "cards/CardFileParser.h"
#include "cards/CharacterFileParser.h"
#include "cards/CharacterUids.h"
#include "cards/PartyFigures.h"
#include "cards/RealtyIndex.h"
#include "config/Localization.h"
#include "engine/AtomicFileWriter.h"
#include "engine/DataFolder.h"
#include "engine/Debug.h"
#include "engine/FileRecord.h"
#include "engine/RegularFile.h"
#include "engine/Resources.h"
#include "utils/Helpers.h"
#include "utils/JsonReader.h"
#include "utils/QuotedText.h"

#include <algorithm>
#include <filesystem>
#include <utility>

namespace {

// Custom character files are outside input; a character file is a few hundred bytes.
constexpr std::size_t kMaxCustomFileSize = 1 << 20;

// A failed read is returned too, so that the caller can record what was wrong; bytes must be
// tested before use. The limit is 1 << 20, which is 1048576 bytes.
RegularFile::Read ReadCustomFile(const std::filesystem::path& path) {
    RegularFile::Read read = RegularFile::ReadWhole(path, kMaxCustomFileSize);
    if (!read.bytes)
        Debug::LogError("Custom character file " + path.filename().string() + " " + read.problem +
                        (read.kind == std::filesystem::file_type::symlink ? ", which the game does not follow" : "") +
                        "; skipped and left as it is");
    return read;
}

// The editor escapes the quotes and backslashes of the texts it writes into a custom file.
SharedLanguageTexts Unescaped(const LanguageTexts& texts) {
    LanguageTexts plain;
    for (const auto& [language, text] : texts)
        plain.insert_or_assign(language, QuotedText::Unescape(text));
    return NewLanguageTexts(std::move(plain));
}

// Each with its file, line and column when the text read is a file's.
void WarnOfUnknownKeys(const SourceText* source, const UnknownKeys& unknown) {
    for (const UnknownKey& key : unknown)
        Debug::LogWarning(source ? source->Where(key.key) + ": " + key.Warning() : key.Warning());
}

// Meant to run once per loaded character: a second pass would also take backslashes that belong to
// the text.
void UnescapeTexts(CharacterCard& character) {
    character.SetTitleDict(Unescaped(character.GetTitleDict()));
    character.SetDescriptionDict(Unescaped(character.GetDescriptionDict()));
}

// A UID given at start goes into the character's own file, so that every later start reads the
// same UID for it and a saved seat keeps its character whatever other files come.
void WriteGivenUid(const CharacterCard& character) {
    const std::filesystem::path path = DataFolder::Path() / character.fileName;
    std::error_code error;
    // symlink_status looks at the entry itself rather than at what a link points to. The
    // permissions serve twice, for the read-only test and for the file written at the end.
    const std::filesystem::perms permissions = std::filesystem::symlink_status(path, error).permissions();
    if (error) {
        Debug::LogError("Custom character file " + character.fileName + " cannot be looked at: " + error.message() +
                        "; its UID " + std::to_string(character.UID) + " is not written");
        return;
    }
    // A file its player made read-only is theirs to keep as it stands.
    if ((permissions & std::filesystem::perms::owner_write) == std::filesystem::perms::none) {
        Debug::LogWarning("Custom character file " + character.fileName +
                          " is read-only: it is left as it is, and its character \"" + character.title() +
                          "\" has the UID " + std::to_string(character.UID) + " only while the game runs");
        return;
    }
    // Read again rather than kept from the load, since another character of the same file may have
    // had its UID written in the meantime, and that text must not be lost.
    const RegularFile::Read read = ReadCustomFile(path);
    if (!read.bytes)
        return;
    // fileOffset was taken when the file was loaded and has to fit the bytes read now, which holds
    // as long as nothing before it in the file has changed length.
    const std::optional<std::string> withUid =
        CharacterUids::FileTextWithUid(character.fileName, *read.bytes, character.fileOffset, character.UID);
    // The file keeps the permissions its player gave it.
    if (withUid && AtomicFileWriter::Write(path, *withUid, permissions))
        Debug::Log("Custom character file " + character.fileName + " holds the UID " + std::to_string(character.UID) +
                   " of its character \"" + character.title() + "\" from now on");
}

std::vector<std::filesystem::path> CustomCharacterFiles() {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // Stepped with an error code, so that a listing failure is logged rather than thrown.
    for (std::filesystem::directory_iterator entry(DataFolder::Path(), error);
         !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        // Whatever stands under the name (a link, a pipe, a folder): the reading refuses what is no
        // plain file and says why.
        if (CardsDeck::IsCustomCharacterFile(entry->path()))
            files.push_back(entry->path());
    }
    // The files found before the failure are still returned and loaded.
    if (error)
        Debug::LogError("The data folder cannot be listed: " + error.message());
    // A directory is listed in no defined order. Sorting makes the load order, and with it the
    // order of characters with equal UIDs, the same at every start.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

// True for a ".json" file standing directly in the data folder. The file name is joined to the
// folder and compared with the given path as text, so "a.json" inside a subfolder does not match.
bool CardsDeck::IsCustomCharacterFile(const std::filesystem::path& file) {
    // Compared with case: "X.JSON" is not a character file.
    return file.extension() == ".json" &&
           (DataFolder::Path() / file.filename()).lexically_normal() == file.lexically_normal();
}

CardDecks CardsDeck::EmptyCardsDecks() {
    return CardDecks{};
}

void CardsDeck::LoadDatabase() {
    // A second load has to start from nothing: neither AddNew nor the pick lists test for
    // duplicates, so every card would be filed twice.
    decks_ = EmptyCardsDecks();
    for (auto* pickList : {&workCards, &seminarCards, &badHabbitCards, &othersCards, &educationCards})
        pickList->clear();
    for (const std::string& path : Resources::TextPathsIn(kCardsFolder)) {
        std::optional<Resources::TextAsset> asset = Resources::LoadTextAsset(path);
        if (!asset)
            continue;
        const SourceText source = SourceText::WithoutComments(std::move(asset->name), std::move(asset->text));
        if (!InitCardsData(source))
            Debug::LogError("Card file " + path + " skipped");
    }
    const PartyFigures* party = PartyFigures::instance();
    if (!party)
        Debug::LogError("CardsDeck: no GameManager in the scene, characters start on cell 0");
    LoadCharacters(party ? party->cellCount() : 0);
}

bool CardsDeck::InitCardsData(std::string_view jsonText) {
    // The temporary source lives until the call returns, which is as long as source_ points to it.
    return InitCardsData(SourceText::AsWritten("card text", std::string(jsonText)));
}

// False means that nothing was taken from the text, because it did not parse or its root is no
// object. Entries skipped inside a readable object still give true.
bool CardsDeck::InitCardsData(const SourceText& source) {
    JsonParseResult parsed = JsonReader::Parse(source, {.keepOutOfRangeNumbers = true});
    if (!parsed.ok())
        return false;
    if (!parsed.value->isObject()) {
        Debug::LogError(source.Where(parsed.value->offset()) + ": JSON: root data is not object");
        return false;
    }
    // The methods below find the place of an error through this pointer, so source must stay alive
    // until it is cleared. The factor is read once here, which gives all cards of the file the
    // same one.
    source_ = &source;
    skipped_.clear();
    realtyFactor_ = RealtyIndex::realtyFactor();
    for (const auto& [name, value] : parsed.value->members()) {
        const std::string key(name);
        if (key == "comment")
            continue;
        const std::optional<CardCategory> category = CardCategoryFromText(key);
        if (!category) {
            Debug::LogError("JSON parsing error for category '" + key + "'");
            Debug::LogError(Where(value.offset()) + "'" + key + "' names no card category");
            NoteSkipped("category '" + key + "' with " + std::to_string(value.members().size()) + " cards");
            continue;
        }
        ParseCategory(value, *category, key);
    }
    // One closing line sums up the file, such as "a.json: 2 entries skipped, the rest is loaded:
    // card 'x', category 'y'".
    if (!skipped_.empty()) {
        std::string list;
        for (const std::string& entry : skipped_)
            list += (list.empty() ? "" : ", ") + entry;
        Debug::LogError(source.name() + ": " + std::to_string(skipped_.size()) +
                        (skipped_.size() == 1 ? " entry" : " entries") + " skipped, the rest is loaded: " + list);
    }
    // The source belongs to the caller and may be gone after the return, so the pointer must not
    // stay set.
    source_ = nullptr;
    skipped_.clear();
    realtyFactor_.reset();
    return true;
}

// Empty when no file is being read, so a message can be joined to it without a test.
std::string CardsDeck::Where(std::size_t offset) const {
    return source_ ? source_->Where(offset) + ": " : std::string();
}

// Collects only while a file is read; InitCardsData reports the list at the end and empties it.
void CardsDeck::NoteSkipped(const std::string& entry) {
    if (source_)
        skipped_.push_back(entry);
}

void CardsDeck::ParseCategory(const JsonValue& categoryValue, CardCategory category, const std::string& categoryKey) {
    if (!categoryValue.isObject()) {
        Debug::LogError(Where(categoryValue.offset()) + "JSON: category is not object");
        NoteSkipped("category '" + categoryKey + "'");
        return;
    }
    for (const auto& [name, cardValue] : categoryValue.members()) {
        const std::string cardId(name);
        // Passed over before its type is looked at, so a "comment" may hold any value, and no card
        // can have that id. The same name is passed over among the categories.
        if (cardId == "comment")
            continue;
        if (!cardValue.isObject()) {
            Debug::LogError(Where(cardValue.offset()) + "JSON: card " + cardId + " is not object");
            NoteSkipped("card '" + cardId + "'");
            continue;
        }
        try {
            ParseCard(cardId, cardValue, category);
        } catch (const CardFileError& error) {
            // Only this card is lost; the rest of its category still loads.
            Debug::LogError("JSON parsing error for category '" + categoryKey + "'");
            // An error that knows no place of its own is reported at the start of the card's
            // value.
            const std::size_t at = error.offset() == CardFileError::kNoOffset ? cardValue.offset() : error.offset();
            Debug::LogError(Where(at) + error.what());
            NoteSkipped("card '" + cardId + "'");
        }
    }
}

void CardsDeck::ParseCard(const std::string& cardId, const JsonValue& cardValue, CardCategory category) {
    // Without a file in progress the factor is read for this card alone.
    const float realtyFactor = realtyFactor_ ? *realtyFactor_ : RealtyIndex::realtyFactor();
    UnknownKeys unknown;
    // A CardFileError leaves from here, before anything is filed, so a half-read card reaches
    // neither a set nor a pick list. Its unknown keys then go unreported as well.
    std::shared_ptr<Card> card = CardFileParser::ParseCard(cardId, cardValue, category, realtyFactor, unknown);
    WarnOfUnknownKeys(source_, unknown);
    if (!card)
        return;
    CardConditionCheck::WarnAboutTwoCharacterComparisons(*card);
    // The set and the pick lists share this one object, so a change to the card shows in both.
    decks_[CategoryIndex(category)].AddNew(card);
    AddToPickLists(card);
}

void CardsDeck::AddToPickLists(const std::shared_ptr<Card>& card) {
    // A cost of 0 keeps a card out of the pick lists, though it stays in its category's set.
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
        // Workshop cards go into two lists, so educationCards holds every card of seminarCards
        // along with those of higher education.
        case CardCategory::Workshop:
            seminarCards.push_back(card);
            educationCards.push_back(card);
            break;
        case CardCategory::HighEducation:
            educationCards.push_back(card);
            break;
        // A card of another category is in no pick list even with a cost.
        default:
            break;
    }
}

void CardsDeck::LoadCharacters(int32_t boardCellCount) {
    // The custom characters come first, so the indices below customCount are theirs. GiveFreeUids
    // is given that count, and the order of the two groups must stay in step with it.
    characterCards = LoadCustomCharacters(boardCellCount);
    const std::size_t customCount = characterCards.size();
    std::optional<Resources::TextAsset> builtIn = Resources::LoadTextAsset(kCharactersResource);
    if (builtIn) {
        const SourceText source = SourceText::WithoutComments(std::move(builtIn->name), std::move(builtIn->text));
        std::vector<CharacterCard> characters = LoadCharactersData(source, boardCellCount);
        if (characters.empty())
            Debug::LogError(source.name() + " gives no character: no built-in character is loaded");
        for (CharacterCard& character : characters)
            characterCards.push_back(std::move(character));
    } else {
        Debug::LogError("The built-in characters are missing");
    }
    // given holds indices into characterCards, so that list must be neither sorted nor shortened
    // before the last loop.
    std::vector<std::size_t> given = CharacterUids::GiveFreeUids(characterCards, customCount, tutorialCharacterCard);
    // A file's later characters first: a UID written into an earlier one moves the bytes after it.
    std::sort(given.begin(), given.end(), [this](std::size_t a, std::size_t b) {
        const CharacterCard& first = characterCards[a];
        const CharacterCard& second = characterCards[b];
        // Two characters at the offsets 40 and 900 of one file are written as 900, then 40, so the
        // offset 40 is still right when its turn comes.
        return first.fileName != second.fileName ? first.fileName < second.fileName
                                                 : first.fileOffset > second.fileOffset;
    });
    for (const std::size_t index : given)
        WriteGivenUid(characterCards[index]);
}

std::vector<CharacterCard> CardsDeck::LoadCustomCharacters(int32_t boardCellCount) {
    std::vector<CharacterCard> custom;
    for (const std::filesystem::path& path : CustomCharacterFiles()) {
        RegularFile::Read read = ReadCustomFile(path);
        if (!read.bytes) {
            // Left as it is, and told to the player once (FileNotices).
            FileRecord::Unreadable(path, read);
            continue;
        }
        // The editor writes these files without comment lines; they are read as they are.
        const SourceText source = SourceText::AsWritten(path.filename().string(), std::move(*read.bytes));
        std::vector<CharacterCard> characters = LoadCharactersData(source, boardCellCount);
        if (characters.empty())
            Debug::LogError("Custom character file " + path.filename().string() + " gives no character, skipped");
        for (CharacterCard& character : characters) {
            // Done for custom files only; the built-in characters keep their texts as parsed.
            UnescapeTexts(character);
            // WriteGivenUid finds the file by this bare name in the data folder, and the character
            // inside it by the fileOffset set during parsing.
            character.fileName = path.filename().string();
            custom.push_back(std::move(character));
        }
    }
    // Stable, so characters with equal UIDs stay in the order of their file names and, within one
    // file, in the order of its entries.
    std::stable_sort(custom.begin(), custom.end(),
                     [](const CharacterCard& a, const CharacterCard& b) { return a.UID < b.UID; });
    return custom;
}

std::vector<CharacterCard> CardsDeck::LoadCharactersData(std::string_view jsonText, int32_t boardCellCount) {
    return LoadCharactersData(SourceText::AsWritten("character text", std::string(jsonText)), boardCellCount);
}

// The result is empty for text that does not parse, for a root that is no object, when each entry
// was skipped, and also when the tutorial character is the only one, as that one goes to its own
// member.
std::vector<CharacterCard> CardsDeck::LoadCharactersData(const SourceText& source, int32_t boardCellCount) {
    const JsonParseResult parsed = JsonReader::Parse(source, {.keepOutOfRangeNumbers = true});
    if (!parsed.ok())
        return {};
    if (!parsed.value->isObject()) {
        Debug::LogError(source.Where(parsed.value->offset()) + ": JSON: root data is not object");
        return {};
    }
    std::vector<CharacterCard> characters;
    std::vector<std::string> skipped;
    for (const auto& [name, value] : parsed.value->members()) {
        const std::string key(name);
        if (!value.isObject()) {
            Debug::LogError(source.Where(value.offset()) + ": JSON: character " + key + " is not object");
            skipped.push_back(key);
            continue;
        }
        try {
            UnknownKeys unknown;
            CharacterCard character =
                CharacterFileParser::ParseCharacter(value, boardCellCount, source.name(), unknown);
            WarnOfUnknownKeys(&source, unknown);
            character.fileOffset = value.offset();
            // A later tutorial character replaces an earlier one. The built-in file is read after
            // the custom files, so its tutorial character is the one that stays.
            if (character.IsTutorialCharacter)
                tutorialCharacterCard = std::move(character);
            else
                characters.push_back(std::move(character));
        } catch (const CardFileError& error) {
            Debug::LogError("JSON parsing error for character '" + key + "'");
            const std::size_t at = error.offset() == CardFileError::kNoOffset ? value.offset() : error.offset();
            Debug::LogError(source.Where(at) + ": " + error.what());
            skipped.push_back(key);
        }
    }
    // The total counts all entries of the root, the tutorial character included: one bad entry
    // among twelve reads "1 of 12 characters skipped".
    if (!skipped.empty()) {
        std::string list;
        for (const std::string& key : skipped)
            list += (list.empty() ? "'" : ", '") + key + "'";
        Debug::LogError(source.name() + ": " + std::to_string(skipped.size()) + " of " +
                        std::to_string(parsed.value->members().size()) + " characters skipped: " + list);
    }
    return characters;
}

// Makes one action for the whole text, with a step for each item in the order written. The action
// also keeps the full text, which is what a saved game stores and hands back to this method. A
// text without items gives null.
std::shared_ptr<const ActionCard> CardsDeck::DelegateParse(const std::string& keywords) {
    const std::vector<std::string> items = Helpers::SeparateString(keywords);
    if (items.empty())
        return nullptr;
    std::vector<CardActionKind> steps;
    for (const std::string& item : items)
        steps.push_back(ActionCard::KindOf(item));
    return std::make_shared<const ActionCard>(keywords, std::move(steps));
}

// Splits first and makes an action for each item: three items give three actions here, where
// DelegateParse gives one action of three steps.
std::vector<std::shared_ptr<const ActionCard>> CardsDeck::DelegateParseToList(const std::string& keywords) {
    std::vector<std::shared_ptr<const ActionCard>> actions;
    for (const std::string& item : Helpers::SeparateString(keywords))
        actions.push_back(DelegateParse(item));
    return actions;
}

// The list is a copy, so removing from it leaves the set alone, but the cards in it are the set's
// own.
std::vector<std::shared_ptr<Card>> CardsDeck::GetDeck(CardCategory category) const {
    return BaseSet(category).cards();
}

// Makes a new card on each call and files it nowhere, so GetCardByID does not find it.
std::shared_ptr<Card> CardsDeck::GetEmptyCard() {
    auto card = std::make_shared<Card>();
    card->category = CardCategory::Other;
    card->SetTitleDict(Localization::SharedDictionaryForKey("emptyCardTitle"));
    card->SetDescriptionDict(Localization::SharedDictionaryForKey("emptyCardDescription"));
    card->duration = 0;
    return card;
}

// The search does not stop at a match: when several cards have the id, the last one wins, by
// category order and then by insertion order. Returning at the first match would pick a different
// card. Null when no card has the id.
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
