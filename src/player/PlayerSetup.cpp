// Player: making a player a character at party setup.
#include "player/Player.h"

#include "cards/CardsDeck.h"
#include "cards/ConsumerBasketCard.h"
#include "config/Localization.h"
#include "config/SettingsManager.h"
#include "engine/Debug.h"
#include "engine/Random.h"
#include "party/Party.h"
#include "player/CardDraws.h"
#include "player/TokenAnimation.h"
#include "utils/Helpers.h"
#include "utils/NumberText.h"

#include <algorithm>
#include <functional>

namespace {

const std::string kChildSetter = "child";

// The number a child card carries in its give text: the integer after the first "-", up to a
// second "-" or the end. Data files number the children of one character 1, 2 and so on.
std::optional<int32_t> ChildNumber(const Card& card) {
    const std::string& give = card.give();
    const std::size_t dash = give.find('-');
    if (dash == std::string::npos)
        return std::nullopt;
    // With "a-2-b" the digits between the dashes give 2; with "a-2" the rest of the text is read.
    // Text that is not a number leaves the result empty, just as a missing dash does.
    const std::size_t secondDash = give.find('-', dash + 1);
    return NumberText::ParseInt(std::string_view(give).substr(
        dash + 1, secondDash == std::string::npos ? std::string::npos : secondDash - dash - 1));
}

}  // namespace

// The order of the steps matters. SetupStats sets the cell that SetupDescription checks and fills
// the decks that the later steps walk through; SetupDescription sets the Age that limits the
// children's ages. CheckNamedCards only adds to namesForCards_, so the count is reset here first.
void Player::SetupFromCharacterCard(const CharacterCard& characterCopy, int32_t indx) {
    ChacaterCardIndx = indx;
    namesForCards_ = 0;
    // The player works on its own copy, so nothing it does reaches the template.
    CharacterCard character = characterCopy;
    SetupStats(character);
    SetupDescription(character);
    UpdateBalance();
    SetupOwnSetterForCards();
    SetupOwnSetterForCardVars();
    CheckNamedCards();
}

void Player::SetupStats(CharacterCard& character) {
    cellIndex = character.cellNumber;
    BirthdayCell = character.cellNumber;
    time = SettingsManager::timeFree;
    // The difference is booked, not the target: with 500 in hand and a character that starts with
    // 2000, the operation is +1500.
    MoneyOpValue(Helpers::SafeLongAddition(character.money, -money_));
    // Emptied after the money is set, so that sums queued up to this point are not played.
    animation_->animatedStringsQueue.clear();
    variables = std::move(character.variables);
    // A negative mood means the character names none and takes the default; 0 is a real starting
    // mood and is kept.
    const int32_t startMood = character.mood < 0 ? SettingsManager::moodBase : character.mood;
    BaseMood = startMood;
    setMood(startMood);
    MoodCoeff = 100;
    giveCache.clear();
    for (CardSet& set : decks)
        set.clear();

    for (const std::string& id : character.cardIDs) {
        std::shared_ptr<Card> card = StartCard(id);
        // Since C++17 the deck expression is evaluated before the argument, so the category is
        // read while card still holds its pointer.
        deck(card->category).Add(std::move(card));
    }

    // This has to follow both the start cards, which decide whether there is work, and the
    // takeover of the character's variables, which would overwrite it.
    if (deck(CardCategory::Work).empty())
        SetValueToVariableForKey(1, SettingsManager::kAfterFired);

    // The deck and ConsumerBasket share one object, so a change made through either is seen by
    // both.
    std::shared_ptr<BasketCard> basket = ConsumerBasketCard::New();
    deck(CardCategory::Other).Add(basket);
    ConsumerBasket = std::move(basket);
}

std::shared_ptr<Card> Player::StartCard(const std::string& id) {
    const CardsDeck* database = CardsDeck::instance();
    std::shared_ptr<Card> base = database ? database->GetCardByID(id) : nullptr;
    if (!base) {
        Debug::LogError("Player setup: start card '" + id +
                        "' is not in the card database; the empty card takes its place");
        base = CardsDeck::GetEmptyCard();
    }
    // The upgrades and outcomes below change the card, so they work on a deep copy and leave the
    // database card as it was.
    std::shared_ptr<Card> card = base->DeepCopy();
    // A start card is held with its outcome applied: a business already running, a course done.
    if (!card->delayed.empty()) {
        // Only the last delayed entry is applied; the ones before it are dropped with the list.
        card->UpdateForDelayed(card->delayed.back());
        card->delayed.clear();
    }
    // The flag cache is empty here, so flag terms of upgrade needs fail.
    for (const BusinessUpgrade& upgrade : card->upgrades) {
        // An unmet need skips just this upgrade, and later ones are still tried. If the first and
        // third of three are met, the level rises by 2.
        if (!ConditionStringToBool(upgrade.need(), true))
            continue;
        ++card->upgradeLevel;
        // Income and time are replaced, so the last upgrade met decides them, while the price
        // builds up: each upgrade computes it from the result of the one before. Realty carries
        // this in basePrice, other cards in price.
        card->setIncome(upgrade.income);
        card->time = upgrade.time;
        if (card->isRealty())
            card->basePrice = upgrade.GetPrice(card->basePrice);
        else
            card->setPrice(upgrade.GetPrice(card->price()));
        // These are added after the list was cleared above, so an upgrade's own delayed entries
        // are still pending on the start card.
        card->delayed.insert(card->delayed.end(), upgrade.delayed.begin(), upgrade.delayed.end());
    }
    return card;
}

// Switches the title and description to the current language, using the database character with
// this player's UID. Without a database or a matching character the texts stay as they are.
void Player::FollowLanguage() {
    const CardsDeck* database = CardsDeck::instance();
    if (!database)
        return;
    const auto& characters = database->characterCards;
    const auto character = std::find_if(characters.begin(), characters.end(),
                                        [this](const CharacterCard& card) { return card.UID == UID; });
    if (character == characters.end())
        return;
    // A text is replaced only if it equals one of the character's translations. A title that
    // matches none of them, such as one typed in by hand, is kept.
    const auto follow = [](std::string& text, const LanguageTexts& texts, const std::string& now) {
        if (std::any_of(texts.begin(), texts.end(), [&text](const auto& pair) { return pair.second == text; }))
            text = now;
    };
    follow(title, character->GetTitleDict(), character->title());
    follow(description, character->GetDescriptionDict(), character->description());
}

void Player::SetupDescription(const CharacterCard& character) {
    UID = character.UID;
    IsCustom = character.IsCustom;
    title = character.title();
    avatarName = character.avatarName;
    description = character.description();
    Age = character.age;
    Difficulty = character.Difficulty;

    const Party* party = Party::instance();
    const int32_t cellCount = party ? party->cellCount() : 0;
    // A cell outside 0 to cellCount - 1, such as -1, asks for a random start. BirthdayCell is set
    // again with it, because SetupStats had copied the old cell there.
    if (cellIndex < 0 || cellIndex >= cellCount) {
        cellIndex = Random::Range(0, cellCount);
        BirthdayCell = cellIndex;
    }

    const CardsDeck* database = CardsDeck::instance();
    if (character.dreamID.empty()) {
        dream = database ? CardDraws(*database).GetRandomCardInCategory(CardCategory::Dream, nullptr) : nullptr;
        if (!dream)
            Debug::LogError("Player setup: character '" + title + "' names no dream and none could be drawn for it");
    } else {
        // The dream can end up null here and in the branch above, so code that reads it has to
        // check.
        dream = database ? database->GetCardByID(character.dreamID) : nullptr;
    }
    CalculateAgeFine();
}

// The children are gathered in cards() order, which matters later: a child without a number of its
// own takes its place in this list.
void Player::SetupOwnSetterForCards() {
    std::vector<std::shared_ptr<Card>> children;
    for (const auto& card : cards())
        if (card->hasOwnCard && card->ownCardSetter == kChildSetter)
            children.push_back(card);
    SetChildStartAges(children, [](Card& child, int32_t months) { child.ownCardInMonths = months; });
}

void Player::SetupOwnSetterForCardVars() {
    std::vector<std::shared_ptr<Card>> children;
    // The pointer-like hasOwnVar is tested before it is read, and an empty name is left out
    // because the name becomes the key in OwnVarsTimes.
    for (const auto& card : cards())
        if (card->ownVarSetter == kChildSetter && card->hasOwnVar && !card->hasOwnVar->empty())
            children.push_back(card);
    SetChildStartAges(children, [this](Card& child, int32_t months) { OwnVarsTimes[*child.hasOwnVar] = months; });
}

// Draws one age per child, sorts them and hands them out by child number; setMonths decides where
// the result is stored. Each call makes its own draws.
void Player::SetChildStartAges(const std::vector<std::shared_ptr<Card>>& children,
                               const std::function<void(Card&, int32_t)>& setMonths) {
    // A parent aged 25 gives a span of 7 and one aged 40 gives 12. At 18 or below the span is 0.
    const int32_t span = std::clamp(Age - 18, 0, 12);
    std::vector<int32_t> ages;
    for (std::size_t i = 0; i < children.size(); ++i) {
        ages.push_back(Random::Range(0, span));
        Debug::Log("Случайный возраст добавлен: " + std::to_string(ages.back()) + "/" + std::to_string(span));
    }
    // The oldest child is child 1.
    std::sort(ages.begin(), ages.end(), std::greater<>());
    const int32_t count = static_cast<int32_t>(children.size());
    for (int32_t position = 1; position <= count; ++position) {
        Card& child = *children[static_cast<std::size_t>(position - 1)];
        int32_t number = position;
        if (const std::optional<int32_t> written = ChildNumber(child); !written) {
            Debug::LogWarning("Child card '" + child.id() + "' has no number in its give text; it takes number " +
                              std::to_string(position) + ", its place among the child cards");
        } else {
            // The clamp keeps the index into ages valid: number 5 among 3 children becomes 3.
            // Children that end up with the same number get the same age.
            number = std::clamp(*written, 1, count);
            if (number != *written)
                Debug::LogWarning("Child card '" + child.id() + "' has number " + std::to_string(*written) +
                                  " outside 1 to " + std::to_string(count) + "; it takes number " +
                                  std::to_string(number));
        }
        // With ages drawn as 3, 9 and 5, the sorted list is 9, 5, 3, so child 2 is 5 years old and
        // is stored as 60 months.
        const int32_t age = ages[static_cast<std::size_t>(number - 1)];
        Debug::Log("Стартовый возраст ребенка номер " + std::to_string(number) + " = " + std::to_string(age));
        setMonths(child, age * 12);
    }
}

// Counts the cards that need a name and have none yet, whether the name is absent or empty.
void Player::CheckNamedCards() {
    for (const auto& card : cards())
        if (card->isNamedCard && (!card->name || card->name->empty()))
            ++namesForCards_;
}
