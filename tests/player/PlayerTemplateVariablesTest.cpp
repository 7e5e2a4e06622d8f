/*
 * Checks the named values that replace @words in game texts. Helpers builds an ordered list of
 * them from a player, a card or a market lot, and StringWithVars puts them into a template,
 * looking first in the caller's list and then in that of the current player. The tests compare the
 * order of the names as well as the formatted texts.
 */
#include "PlayerFixture.h"
#include "cards/CardVars.h"
#include "config/Localization.h"
#include "player/MarketLot.h"
#include "player/PlayerVars.h"
#include "player/TemplateText.h"

#include <vector>

namespace {

// The no-break space keeps a number and its unit on one line; an ordinary space in the expected
// texts would not match.
const std::string kNbsp = "\u00A0";

std::vector<std::string> Names(const OrderedMap<std::string, std::string>& vars) {
    std::vector<std::string> names;
    for (const auto& [name, text] : vars)
        names.push_back(name);
    return names;
}

class PlayerTemplateVariablesTest : public PlayerFixture {
protected:
    // The base set-up comes first because it provides the player that the lines below fill in.
    void SetUp() override {
        PlayerFixture::SetUp();
        Localization::LoadLocalization();
        player->title = "Анна";
        player->income = 30000;
        player->expense = -10000;
        player->active = 5000;
        player->passive = 700;
        player->time = 45;
        player->Age = 21;
        player->AgePassiveFine = 5;
        player->setCellsPassed(96 * 2);
    }
};

TEST_F(PlayerTemplateVariablesTest, APlayerHasElevenVariablesInTheirFixedOrder) {
    using units = Localization::units;
    const OrderedMap<std::string, std::string> vars = Helpers::VarsDictWithPlayer(*player);
    EXPECT_EQ(Names(vars),
              (std::vector<std::string>{"player", "cashflow", "balanceIncome", "balanceExpense", "balanceActive",
                                        "balancePassive", "balanceTime", "year", "hourPrice", "age", "fineByAge"}));
    EXPECT_EQ(*vars.find("player"), "Анна");
    EXPECT_EQ(*vars.find("cashflow"), units::CurrencyFormat(20000));
    EXPECT_EQ(*vars.find("balanceExpense"), units::CurrencyFormat(-10000));
    EXPECT_EQ(*vars.find("balanceTime"), "45" + kNbsp + units::time());
    // The unit is looked up with the same number because the Russian word for year changes with
    // it: 2 takes another form than 21.
    EXPECT_EQ(*vars.find("year"), "2" + kNbsp + units::yearForValue(2));
    EXPECT_EQ(*vars.find("age"), "21" + kNbsp + units::yearForValue(21));
    EXPECT_EQ(*vars.find("fineByAge"), "5" + kNbsp + units::time());
    EXPECT_EQ(*vars.find("hourPrice"), units::CurrencyPerHourFormat(0));
}

TEST_F(PlayerTemplateVariablesTest, TemplatesTakeTheCurrentPlayersVariablesUnderTheCallersOwn) {
    // Nobody is seated yet, so there is no current player to supply @player and both words stay as
    // written.
    EXPECT_EQ(Helpers::StringWithVars("@player: @card"), "@player: @card");
    game->SeatAsCurrent(player);
    EXPECT_EQ(Helpers::StringWithVars("@player: @card", {{"card", "Кафе"}}), "Анна: Кафе");
    // A card's hour price takes the player's place; an unknown word stays.
    const auto job = MakeCard(CardCategory::Work, "инженер", 16000, -160);
    // The card gives 16000 / -160 = -100 per hour, which hides the current player's own hourPrice.
    EXPECT_EQ(Helpers::StringWithVars("@hourPrice @nothing", Helpers::VarsDictWithCard(*job)),
              Localization::units::CurrencyPerHourFormat(-100) + " @nothing");
    EXPECT_EQ(Helpers::StringWithVars("@player", {{"player", "Борис"}}), "Борис");
}

TEST_F(PlayerTemplateVariablesTest, ALotAddsItsKindItsCardItsSellerAndItsPriceToTheCardVariables) {
    const auto cafe = MakeCard(CardCategory::BusinessSmall, "кафе", 0, 0, -300);
    cafe->SetTitleDict(NewLanguageTexts({{"ru", "Кафе"}, {"en", "Cafe"}}));
    const MarketLot lot(cafe, player, 15, 2);
    const OrderedMap<std::string, std::string> vars = Helpers::VarsDictWithLot(lot);
    std::vector<std::string> expected = Names(Helpers::VarsDictWithCard(*cafe));
    ASSERT_EQ(expected.size(), 34u);
    // The card list already holds a price at index 14. The lot overwrites that value, -300 giving
    // way to 15, without moving the name, and only its three new names go to the end.
    ASSERT_EQ(expected[14], "price");
    expected.insert(expected.end(), {"lotType", "lot", "seller"});
    EXPECT_EQ(Names(vars), expected);
    EXPECT_EQ(*vars.find("price"), Localization::units::CurrencyFormat(15));
    EXPECT_EQ(*vars.find("lotType"), "Возможность");
    EXPECT_EQ(*vars.find("lot"), "Кафе");
    EXPECT_EQ(*vars.find("seller"), "Анна");
    EXPECT_EQ(Helpers::StringWithVars("@lotType @lot", vars), "Возможность Кафе");
}

}  // namespace
