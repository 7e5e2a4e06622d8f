/*
 * Gathers a character from single picks in static fields and turns them into a CharacterCard, into
 * figures for display or into a file. Create starts a record and looks up the no-work card;
 * AddCard and RemoveCard then keep the held list, the work and the education flag in step, and the
 * Get methods compute from them. To save, CreateCustomCharacterCard fills a card and Save writes
 * it. The same record must still be held at that point, because FileText takes the card ids from
 * the record and not from the card it is given.
 */
#include "editor/CustomCharacterData.h"

#include "cards/CardsDeck.h"
#include "cards/CharacterUids.h"
#include "config/AgeIntervalUtils.h"
#include "config/Localization.h"
#include "config/SettingsManager.h"
#include "engine/AtomicFileWriter.h"
#include "engine/DataFolder.h"
#include "engine/Debug.h"
#include "player/CharacterStart.h"
#include "utils/Helpers.h"
#include "utils/QuotedText.h"

#include <QDate>
#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string>
#include <system_error>

namespace {

constexpr std::string_view kFilePrefix = CharacterUids::kFilePrefix;
constexpr std::string_view kFileSuffix = CharacterUids::kFileSuffix;

bool Listed(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Compares pointers, not ids: a card counts only when it is the very object the list holds.
bool IsEducation(const std::shared_ptr<Card>& card, const std::vector<std::shared_ptr<Card>>& list) {
    return std::find(list.begin(), list.end(), card) != list.end();
}

// The UID in a custom character file's name, or none for any other name.
std::optional<uint32_t> UidOfFileName(const std::string& name) {
    // The length test comes first: it keeps the two offsets below from crossing and refuses a name
    // with nothing between prefix and suffix.
    if (name.size() <= kFilePrefix.size() + kFileSuffix.size() ||
        name.compare(0, kFilePrefix.size(), kFilePrefix) != 0 ||
        name.compare(name.size() - kFileSuffix.size(), kFileSuffix.size(), kFileSuffix) != 0)
        return std::nullopt;
    const char* first = name.data() + kFilePrefix.size();
    const char* last = name.data() + name.size() - kFileSuffix.size();
    uint32_t uid = 0;
    const auto [end, error] = std::from_chars(first, last, uid);
    // The number must fill the whole middle part. "customCharacter_12.json" gives 12;
    // "customCharacter_12a.json" stops at the a, and a number too large for 32 bits sets the
    // error, so both give none.
    if (error != std::errc() || end != last)
        return std::nullopt;
    return uid;
}

std::string LongDateToday() {
    // A default-constructed QLocale follows the application's default locale, so the order and
    // language of the date do too.
    const QLocale locale;
    return locale.toString(QDate::currentDate(), QLocale::LongFormat).toStdString();
}

}  // namespace

void CustomCharacterData::Create(const std::string& noWorkCardId) {
    Clear();
    cards_.reserve(30);
    const CardsDeck* deck = CardsDeck::instance();
    // Clear leaves both card pointers alone, so they are set here. Without a deck both become
    // null, and then no card is filtered out as the no-work card later.
    noWorkCard_ = deck ? deck->GetCardByID(noWorkCardId) : nullptr;
    work_ = noWorkCard_;
}

void CustomCharacterData::Clear() {
    cards_.clear();
    // Set outright and not through RefreshNoEducationCards, which gives true for an empty list.
    // The next card added or removed computes the flag anew.
    noEducationCards_ = false;
    Name.clear();
    AvatarId.clear();
    AgeInterval = -1;
    Age = 0;
    Money = -1;
    Difficult = -1;
}

void CustomCharacterData::Reset() {
    Clear();
    work_.reset();
    noWorkCard_.reset();
}

bool CustomCharacterData::HasCard(const std::string& cardId) {
    return std::any_of(cards_.begin(), cards_.end(),
                       [&](const std::shared_ptr<Card>& card) { return card->id() == cardId; });
}

void CustomCharacterData::AddCard(const std::shared_ptr<Card>& card) {
    if (!card) {
        Debug::LogError("CustomCharacterData: AddCard, card is null");
        return;
    }
    // Finds the same object only, unlike HasCard, which compares ids. Since null was refused above
    // and cards are added nowhere else, the loops over cards_ dereference without a check.
    if (std::find(cards_.begin(), cards_.end(), card) != cards_.end())
        return;
    if (card->isWork())
        work_ = card;
    cards_.push_back(card);
    RefreshNoEducationCards();
}

void CustomCharacterData::RemoveCard(const std::shared_ptr<Card>& card) {
    const auto held = std::find(cards_.begin(), cards_.end(), card);
    if (!card || held == cards_.end())
        return;
    cards_.erase(held);
    if (card->isWork())
        work_ = noWorkCard_;
    RefreshNoEducationCards();
}

std::vector<std::shared_ptr<Card>> CustomCharacterData::RemoveEducationCards(
    const std::vector<std::string>& excludeIds) {
    std::vector<std::shared_ptr<Card>> removed;
    const CardsDeck* deck = CardsDeck::instance();
    if (!deck)
        return removed;
    // Collects first and erases afterwards, because erasing from cards_ while looping over it
    // would invalidate the iterators.
    for (const std::shared_ptr<Card>& card : cards_)
        if (IsEducation(card, deck->educationCards) && !IsEducation(card, deck->seminarCards) &&
            !Listed(excludeIds, card->id()))
            removed.push_back(card);
    for (const std::shared_ptr<Card>& card : removed)
        std::erase(cards_, card);
    return removed;
}

void CustomCharacterData::RefreshNoEducationCards() {
    noEducationCards_ = std::none_of(cards_.begin(), cards_.end(),
                                     [](const std::shared_ptr<Card>& card) { return card->isEducational(); });
}

int32_t CustomCharacterData::GetCashFlow() {
    // Custom already, so it keeps its UID and no data-folder file is read for a new one.
    CharacterCard character;
    character.IsCustom = true;
    // The filled card is a throwaway: filling it only reads the record, and the returned reference
    // stays valid because the local lives until the function ends.
    return CharacterStart::Cashflow(CreateCustomCharacterCard(character));
}

int32_t CustomCharacterData::GetTime(const std::vector<std::string>& excludeCardIds) {
    int32_t hours = SettingsManager::timeFree;
    for (const std::shared_ptr<Card>& card : cards_)
        if (!card->isEducational() && !Listed(excludeCardIds, card->id()))
            hours = Helpers::SafeIntAddition(hours, card->time);
    // Widened to 64 bits before the sign is turned, since negating the lowest 32-bit value would
    // overflow.
    return Helpers::SafeIntAddition(hours, -int64_t{AgeIntervalUtils::CalculateAgeFine(Age)});
}

int32_t CustomCharacterData::GetPoints(const std::vector<std::string>& excludeCardIds) {
    int32_t total = 0;
    for (const std::shared_ptr<Card>& card : cards_) {
        if (!card->costInPoints || Listed(excludeCardIds, card->id()))
            continue;
        // A positive cost spends points and a negative one gives them, so the sign is turned:
        // costs of -3 and 5 take the total from 0 to 3 and then to -2. Both branches add alike and
        // differ only in the log text; a cost of 0 is logged as giving 0.
        const int32_t value = *card->costInPoints;
        if (value <= 0) {
            total = Helpers::SafeIntAddition(total, -int64_t{value});
            Debug::Log("Карта " + card->id() + ": дает " + std::to_string(-int64_t{value}) +
                       " очков, итог: " + std::to_string(total));
        } else {
            total = Helpers::SafeIntAddition(total, -int64_t{value});
            Debug::Log("Карта " + card->id() + ": отнимает " + std::to_string(value) +
                       " очков, итог: " + std::to_string(total));
        }
    }
    return total;
}

// The files count besides the loaded characters, so that a new character does not take the name of
// a file that is present but was not loaded. With loaded UIDs 4 and 9 and a file numbered 12 the
// result is 13; with neither characters nor files it is 1.
uint32_t CustomCharacterData::NextUID() {
    uint32_t largest = 0;
    if (const CardsDeck* deck = CardsDeck::instance())
        for (const CharacterCard& character : deck->characterCards)
            largest = std::max(largest, character.UID);
    std::error_code error;
    // The error_code overloads report a missing or unreadable folder without throwing: the loop
    // ends and the largest UID found so far counts.
    for (std::filesystem::directory_iterator entry(DataFolder::Path(), error);
         !error && entry != std::filesystem::directory_iterator(); entry.increment(error))
        if (const std::optional<uint32_t> uid = UidOfFileName(entry->path().filename().string()))
            largest = std::max(largest, *uid);
    return largest + 1;
}

CharacterCard& CustomCharacterData::CreateCustomCharacterCard(CharacterCard& characterCard) {
    // Must be tested before IsCustom is set below. Once set, the flag makes a second call on the
    // same card keep its UID.
    if (!characterCard.IsCustom)
        characterCard.UID = NextUID();
    characterCard.age = Age;
    characterCard.SetTitleDict(NewLanguageTexts(LanguageTexts{{"ru", Name}, {"en", Name}}));
    characterCard.money = Money;
    characterCard.avatarName = AvatarId;
    characterCard.IsCustom = true;
    characterCard.Difficulty = static_cast<GameDifficulty>(Difficult);
    // Emptied before the loop, so filling the same card again does not double its ids.
    characterCard.cardIDs.clear();
    for (const std::shared_ptr<Card>& card : cards_)
        if (!noWorkCard_ || card->id() != noWorkCard_->id())
            characterCard.cardIDs.push_back(card->id());
    // Made again at each call, so the description carries the date of the latest fill.
    const std::string description =
        Helpers::ReplaceAll(Localization::StringForKey("txt_CharacterDescription"), "@date", LongDateToday());
    characterCard.SetDescriptionDict(NewLanguageTexts(LanguageTexts{{"ru", description}, {"en", description}}));
    characterCard.dreamID.clear();
    // Read from a fresh card, so the default mood stays defined in CharacterCard alone.
    characterCard.mood = CharacterCard().mood;
    characterCard.variables = {};
    return characterCard;
}

std::string CustomCharacterData::FileText(const CharacterCard& characterCard) {
    // One title and one description serve both languages, matching how CreateCustomCharacterCard
    // fills them.
    const std::string title = QuotedText::Escape(characterCard.title());
    const std::string description = QuotedText::Escape(characterCard.description());
    std::string text;
    text += "{\n";
    text += "\t\"CustomChar\": {\n";
    text += "\t\"UID\": " + std::to_string(characterCard.UID) + ",\n";
    text += "\t\"title\": { \"ru\": \"" + title + "\", \"en\": \"" + title + "\"},\n";
    text += "\t\"description\": { \"ru\": \"" + description + "\", \"en\": \"" + description + "\"},\n";
    text += "\t\"money\": " + std::to_string(characterCard.money) + ",\n";
    text += "\t\"avatar\": \"" + QuotedText::Escape(characterCard.avatarName) + "\",\n";
    text += "\t\"cell\": " + std::to_string(characterCard.cellNumber) + ",\n";
    text += "\t\"age\": " + std::to_string(characterCard.age) + ",\n";
    text += "\t\"gameDifficulty\": \"" + std::to_string(static_cast<int32_t>(characterCard.Difficulty)) + "\",\n";
    text += "\t\"customCharacter\": true,\n";
    text += "\t\"cards\": [\n";
    // The same filter as in CreateCustomCharacterCard. The two must change together, or the file
    // and the card in memory would list different cards.
    for (const std::shared_ptr<Card>& card : cards_)
        if (!noWorkCard_ || card->id() != noWorkCard_->id())
            text += "\t\t\"" + QuotedText::Escape(card->id()) + "\",\n";
    text += "\t]\n";
    text += "\t}\n";
    text += "}\n";
    return text;
}

bool CustomCharacterData::Save(const CharacterCard& characterCard) {
    std::error_code error;
    // A failure here is not reported on its own; the result of the write below decides.
    std::filesystem::create_directories(DataFolder::Path(), error);
    const std::filesystem::path path = FilePath(characterCard);
    if (!AtomicFileWriter::Write(path, FileText(characterCard)))
        return false;
    // A character whose UID was given anew at loading leaves the file it came from: at the next
    // start it would come back as a second character.
    if (!characterCard.fileName.empty() && characterCard.fileName != path.filename().string()) {
        // A character read from customCharacter_3.json that now has UID 7 has just been written to
        // customCharacter_7.json, so the file numbered 3 goes. Equal names must not get here, as
        // the removal would hit the new file.
        const std::filesystem::path old = DataFolder::Path() / characterCard.fileName;
        // A false result without an error means the file was already gone, which is not logged. A
        // real failure still lets Save return true, because the new file is in place.
        if (!std::filesystem::remove(old, error) && error)
            Debug::LogError("CustomCharacterData: could not delete " + old.string() + ": " + error.message());
    }
    return true;
}

std::filesystem::path CustomCharacterData::FilePath(const CharacterCard& characterCard) {
    return DataFolder::Path() / CharacterUids::FileNameOf(characterCard.UID);
}

void CustomCharacterData::Delete(const CharacterCard& characterCard) {
    // The name it was read from goes first, since its number can differ from the UID.
    const std::filesystem::path path =
        characterCard.fileName.empty() ? FilePath(characterCard) : DataFolder::Path() / characterCard.fileName;
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        return;
    if (!std::filesystem::remove(path, error) || error)
        Debug::LogError("CustomCharacterData: could not delete " + path.string() + ": " + error.message());
}

void CustomCharacterData::Log() {
    std::string text = "CustomCharacterData Cards:";
    for (const std::shared_ptr<Card>& card : cards_)
        text += "\n" + card->id();
    Debug::Log(text);
}
