// SaveLoad: rebuilding a saved party and starting it.
#include "saves/SaveLoad.h"

#include "ai/AIDecision.h"
#include "cards/ConsumerBasketCard.h"
#include "cards/CardsDeck.h"
#include "cards/CharacterAvatars.h"
#include "config/Localization.h"
#include "engine/Debug.h"
#include "game/GameManager.h"
#include "game/ScreenRequests.h"
#include "market/StockManager.h"
#include "player/MarketLot.h"
#include "player/Player.h"
#include "saves/SavedCharacter.h"
#include "saves/SavedGameCheck.h"
#include "tutorial/TutorialManager.h"
#include "utils/Helpers.h"
#include "utils/LogManager.h"

#include <algorithm>

namespace {

// A picture name from a save becomes part of a sprite path: only a plain name, without folders,
// dots in front or control characters, is taken.
bool IsPlainResourceName(std::string_view name) {
    constexpr std::size_t kLongestName = 128;
    if (name.empty() || name.size() > kLongestName || name.front() == '.')
        return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return c == '/' || c == '\\' || c == ':' || byte < 0x20 || byte == 0x7F;
    });
}

std::shared_ptr<Card> LoadedCopy(const Card& saved) {
    std::shared_ptr<Card> copy = saved.DeepCopy();
    if (copy->image && !IsPlainResourceName(*copy->image)) {
        Debug::LogWarning("LoadGame: the card " + copy->id() + " names the picture '" + *copy->image +
                          "', which is no picture name; it shows none");
        copy->image.reset();
    }
    return copy;
}

// A share is priced from the market's stock of its base id: one whose stock left the card
// database has no price. The hidden card of pending dividend lifts is no market stock by design.
bool StockLeftTheGame(const Card& card, const CardsDeck* deck) {
    if (!card.isStock() || card.id() == StockManager::kDividendLiftCardId || !deck)
        return false;
    const std::optional<std::string> base = Helpers::idFromRandomString(card.id());
    return !deck->GetCardByID(base.value_or(card.id()));
}

void Refuse(const std::string& problem) {
    Debug::LogError("LoadGame: the save cannot be loaded: " + problem);
    if (ScreenRequests* ui = ScreenRequests::instance())
        ui->ShowNotification(Localization::StringForKey("loadGameFailed_Title"),
                             Localization::StringForKey("loadGameFailed_Text"));
}

}  // namespace

bool SaveLoad::LoadGame(const SavedGame& savedGame) {
    GameManager* game = GameManager::instance();
    if (!game) {
        Debug::LogError("LoadGame: there is no game screen to load into");
        return false;
    }
    // The list may change while the party starts; the save is loaded from a copy of its own. The
    // market plays on with the stock cards it is given: they are copies, so that the save in the
    // list loads the same market again.
    SavedGame save = savedGame;
    for (std::shared_ptr<Card>& stock : save.stocks)
        if (stock)
            stock = LoadedCopy(*stock);
    if (std::optional<std::string> problem = SavedGameCheck::Problem(save, game->cellCount())) {
        Refuse(*problem);
        return false;
    }
    std::vector<int32_t> characters;
    const CardsDeck* deck = CardsDeck::instance();
    for (const SavedPlayer& saved : save.players) {
        const std::optional<int32_t> index =
            deck ? SavedCharacter::IndexIn(*deck, saved.characterUID, saved.characterCardIndex)
                 : std::optional<int32_t>(saved.characterCardIndex);
        if (!index) {
            Refuse(saved.title + " plays the character " + std::to_string(saved.characterCardIndex) +
                   ", which is not in the game");
            return false;
        }
        characters.push_back(*index);
    }

    std::vector<Player*> party;
    for (std::size_t i = 0; i < save.players.size(); ++i) {
        Player* player = RebuildPlayer(save.players[i]);
        player->ChacaterCardIndx = characters[i];
        party.push_back(player);
    }
    if (TutorialManager* tutorial = TutorialManager::instance())
        tutorial->DisableTutorial();
    AIDecision::InstantiateNewGame();
    game->SetupParty(std::move(party), &save);
    if (LogManager* log = LogManager::instance()) {
        log->Clear();
        log->Message(Localization::StringForKey("logGameLoaded"));
    }
    return true;
}

Player* SaveLoad::RebuildPlayer(const SavedPlayer& saved) {
    Player* player = GameManager::instance()->GetInstantiatedPlayer();
    if (CharacterAvatars::IsKnown(saved.avatar)) {
        player->avatarName = saved.avatar;
    } else {
        Debug::LogWarning("LoadGame: " + saved.title + " has the avatar '" + saved.avatar + "', which is not one of the avatars; " +
                          CharacterAvatars::kDefault + " is shown");
        player->avatarName = CharacterAvatars::kDefault;
    }
    player->Age = saved.age;
    player->BirthdayCell = saved.birthdayCell;
    player->AgeInterval = saved.ageInterval;
    player->AgePassiveFine = saved.agePassiveFine;
    player->kLastActionWork = saved.kLastActionWork;
    player->title = saved.title;
    player->turnsPassed = saved.turnsPassed;
    player->setCellsPassed(saved.cellsPassed);
    player->dicesCache = saved.dicesCache;
    player->moneyOp(saved.money, false);
    player->animatedStringsQueue.clear();
    player->setMood(saved.mood);
    player->BaseMood = saved.baseMood;
    player->MoodCoeff = saved.moodCoeff;
    player->variables = saved.variables;
    player->isBot = saved.isBot;
    player->dreamPassedInThisYear = saved.dreamPassedInThisYear;
    player->cellIndex = saved.cellIndex;
    player->dream = saved.dream ? LoadedCopy(*saved.dream) : nullptr;
    player->history = saved.history.DeepCopy();
    for (CardSet& set : player->decks)
        set.clear();
    player->OwnVarsTimes = saved.ownVarsTimes;
    player->ChacaterCardIndx = saved.characterCardIndex;

    const CardsDeck* deck = CardsDeck::instance();
    for (std::size_t i = 0; i < saved.decks.size(); ++i) {
        for (const std::shared_ptr<Card>& card : saved.decks[i]) {
            if (StockLeftTheGame(*card, deck)) {
                Debug::Log("LoadGame: the share " + card->id() + " is dropped, its stock is no longer in the game");
                continue;
            }
            player->decks[i].Add(LoadedCopy(*card));
        }
    }
    std::shared_ptr<BasketCard> basket =
        std::dynamic_pointer_cast<BasketCard>(player->FindCard(ConsumerBasketCard::kId));
    if (!basket) {
        basket = ConsumerBasketCard::New();
        player->decks[CategoryIndex(CardCategory::Other)].Add(basket);
    }
    player->ConsumerBasket = basket;

    for (const SavedMarketLot& lot : saved.lots) {
        std::shared_ptr<Card> card;
        if (lot.lifetime >= 0)
            card = LoadedCopy(*lot.card);
        else
            card = player->FindCard(lot.card->id());
        if (!card) {
            Debug::Log("LoadGame: the lot of " + lot.card->id() + " is dropped, its card is no longer held");
            continue;
        }
        auto loaded = std::make_shared<MarketLot>(card, player, lot.price, lot.lifetime);
        loaded->onTransit = lot.onTransit;
        player->lots.push_back(std::move(loaded));
    }
    player->workaholic = saved.workaholic;
    player->investedInBusiness = saved.investedInBusiness;
    player->investedInRealEstate = saved.investedInRealEstate;
    player->investedInStocks = saved.investedInStocks;
    player->LoanCounter = saved.loanCounter;
    player->WorksCounter = saved.worksCounter;
    player->Difficulty = static_cast<GameDifficulty>(saved.difficulty);
    player->MovesCounter = saved.movesCounter;
    return player;
}
