/*
 * Checks that cards survive being encoded to state file bytes and decoded again. FullCard builds a
 * richly filled card, RoundTrip sends a list through both directions, and the first test compares
 * what comes back, including the concrete type, null entries and the action. The second test
 * damages the bytes of one category and expects the whole read to fail with a message naming the
 * member.
 */
#include "cards/CardStateRecords.h"
#include "cards/CardsDeck.h"
#include "engine/Debug.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Cards = std::vector<std::shared_ptr<Card>>;

// Fills nested events, options and upgrades besides the card's own members, mostly with values
// that differ from the defaults, so a member dropped by the file shows up as a mismatch.
std::shared_ptr<Card> FullCard() {
    auto card = std::make_shared<Card>("Кофейня");
    card->category = CardCategory::BusinessSmall;
    card->image = "Cafe";
    card->SetTitleDict(NewLanguageTexts({{"ru", "Кофейня"}, {"en", "Coffee shop"}}));
    card->setPrice(-300000);
    card->setIncome(25000);
    card->time = -40;
    card->setGive("кофе, опыт=1");
    card->setTargets("акция");
    card->action = CardsDeck::DelegateParse("работа, налоговая");
    card->costInPoints = -12;
    card->name = "Моя";
    card->stockTrend = StockTrend::UpSmooth;
    // setPrice records a history only for stocks, so this business card holds just these three
    // entries.
    card->stockHistory = {-1, -2, -3};
    DelayedEvent event;
    event.delay = 3;
    event.trend = StockTrend::DownSharp;
    event.setGive("готово");
    event.SetLogDict(NewLanguageTexts({{"ru", "лог"}}));
    card->delayed.push_back(event);
    CardOption option;
    option.price = -10;
    option.setNeed("условие");
    option.delayed.push_back(event);
    card->options.push_back(option);
    BusinessUpgrade upgrade;
    upgrade.pricePercent = 20;
    upgrade.setNeed("рост");
    card->upgrades.push_back(upgrade);
    return card;
}

// A failed step is reported here and yields an empty list, so a caller must assert the size before
// it indexes the result.
Cards RoundTrip(const Cards& cards) {
    const auto bytes = StateFile::EncodeToBytes(cards);
    EXPECT_TRUE(bytes.has_value());
    auto read = bytes ? StateFile::DecodeFromBytes<Cards>(*bytes) : std::nullopt;
    EXPECT_TRUE(read.has_value());
    return read ? *read : Cards{};
}

TEST(CardStateFileTest, ASavedCardComesBackWholeWithItsAction) {
    const auto card = FullCard();
    const auto copy = card->DeepCopy();
    auto basket = std::make_shared<BasketCard>("@basket");
    basket->bonusBasket = 0.23f;
    // The copy equals the card in content but must come back as a separate object, and the null
    // must keep its place in the list.
    const Cards read = RoundTrip({card, copy, basket, nullptr});
    ASSERT_EQ(read.size(), 4u);

    const Card& back = *read[0];
    EXPECT_EQ(back.category, CardCategory::BusinessSmall);
    EXPECT_EQ(back.id(), "кофейня");
    EXPECT_EQ(back.image, "Cafe");
    EXPECT_EQ(back.GetTitleDict(), card->GetTitleDict());
    EXPECT_EQ(back.price(), -300000);
    EXPECT_EQ(back.RealIncome(), 25000);
    EXPECT_EQ(back.give(), "кофе, опыт=1");
    EXPECT_EQ(back.targets(), "акция");
    EXPECT_EQ(back.costInPoints, -12);
    EXPECT_EQ(back.name, "Моя");
    // An unset optional must stay unset and not turn into an empty string.
    EXPECT_FALSE(back.rejectGive.has_value());
    EXPECT_EQ(back.stockTrend, StockTrend::UpSmooth);
    EXPECT_EQ(back.stockHistory, card->stockHistory);
    ASSERT_EQ(back.delayed.size(), 1u);
    EXPECT_EQ(back.delayed[0].trend, StockTrend::DownSharp);
    EXPECT_EQ(back.delayed[0].give(), "готово");
    EXPECT_EQ(back.delayed[0].log(), "лог");
    ASSERT_EQ(back.options.size(), 1u);
    EXPECT_EQ(back.options[0].need(), "условие");
    EXPECT_EQ(back.options[0].delayed.size(), 1u);
    ASSERT_EQ(back.upgrades.size(), 1u);
    EXPECT_EQ(back.upgrades[0].need(), "рост");
    // Twenty percent on top of -500 is -600, which shows that pricePercent was read back.
    EXPECT_EQ(back.upgrades[0].GetPrice(-500), -600);

    // The action is rebuilt from its keywords.
    ASSERT_NE(back.action, nullptr);
    EXPECT_EQ(back.action->keywords(), "работа, налоговая");
    EXPECT_EQ(back.action->steps(), (std::vector<CardActionKind>{CardActionKind::Work, CardActionKind::TaxOffice}));
    EXPECT_NE(read[1], read[0]);
    EXPECT_EQ(read[1]->id(), "кофейня");

    // The list holds pointers to Card, so this cast works only if the concrete type was restored
    // too.
    ASSERT_NE(dynamic_cast<BasketCard*>(read[2].get()), nullptr);
    EXPECT_EQ(read[2]->bonusBasket, 0.23f);
    EXPECT_EQ(read[3], nullptr);
}

TEST(CardStateFileTest, ACategoryOutsideTheCardSetsFailsTheRead) {
    auto card = std::make_shared<Card>("x");
    card->category = CardCategory::Family;
    auto bytes = StateFile::EncodeToBytes(Cards{card});
    ASSERT_TRUE(bytes.has_value());
    // The category is the first member of the first card: 24 written as Int32 in little-endian.
    const std::string family("\x18\x00\x00\x00", 4);
    // The search takes the first match, so it relies on no equal four bytes standing before the
    // category. Changing the low byte to 0x63 turns 24 into 99, which is no category.
    const std::size_t at = bytes->find(family);
    ASSERT_NE(at, std::string::npos);
    (*bytes)[at] = '\x63';
    // The capture has to exist before the decode, or the message would be missed.
    Debug::Capture capture;
    EXPECT_FALSE(StateFile::DecodeFromBytes<Cards>(*bytes).has_value());
    EXPECT_TRUE(capture.contains("out of range for its type (at _items[0].category)"));
}

}  // namespace
