/*
 * Checks reading an object's members by name and sorting the values by kind. A type lists its
 * members once in a MemberList, and GetPropValue looks a name up there and returns a MemberValue.
 * The kind checks then work on such values, without knowing the C++ type they came from.
 */
#include "utils/ReflectionUtils.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

enum class Mood { Calm = 0 };

// Sample type whose properties cover a computed number, an owning pointer that may be null, and a
// list.
struct Account {
    std::string owner = "Анна";
    int64_t money = 1500;
    std::vector<int> history{1, 2};
    std::unique_ptr<Account> partner;

    int64_t Doubled() const { return money * 2; }
    static const MemberList<Account>& Members();
};

const MemberList<Account>& Account::Members() {
    // Built on the first call and shared by later ones. The same list holds fields and properties,
    // but they are registered separately and a property lookup ignores fields.
    static const MemberList<Account> members = MemberList<Account>("Account")
                                                   .field("owner", &Account::owner)
                                                   .field("money", &Account::money)
                                                   .property("Doubled", &Account::Doubled)
                                                   .property("Partner", &Account::partner)
                                                   .property("History", &Account::history);
    return members;
}

}  // namespace

TEST(ReflectionUtils, ReadsPropertiesByName) {
    Account account;
    EXPECT_EQ(ReflectionUtils::GetPropValue(&account, "Doubled"), MemberValue(int64_t{3000}));
    EXPECT_EQ(ReflectionUtils::GetPropValue(&account, "Partner"), MemberValue(NullValue{}));
    // A list has no value form of its own, so it reads as OtherValue, as does a pointer once it is
    // set. A null pointer reads as NullValue.
    EXPECT_EQ(ReflectionUtils::GetPropValue(&account, "History"), MemberValue(OtherValue{}));
    account.partner = std::make_unique<Account>();
    EXPECT_EQ(ReflectionUtils::GetPropValue(&account, "Partner"), MemberValue(OtherValue{}));

    Debug::Capture capture;
    // Fields are not properties.
    EXPECT_EQ(ReflectionUtils::GetPropValue(&account, "money"), MemberValue(NullValue{}));
    EXPECT_EQ(ReflectionUtils::GetPropValue(&account, "missing"), MemberValue(NullValue{}));
    EXPECT_TRUE(capture.containsAt(Debug::Level::Warning, "GetPropValue: Account has no property 'missing'"));
    // The type must be spelled out because it cannot be deduced from nullptr. A null object gives
    // NullValue, like an unknown name.
    EXPECT_EQ(ReflectionUtils::GetPropValue<Account>(nullptr, "Doubled"), MemberValue(NullValue{}));
}

TEST(ReflectionUtils, ClassifiesValueKinds) {
    struct Case {
        MemberValue value;
        bool numeric, floating, logic;
    };
    // IsNonFloatNumericType is true for float and double as well, so the first two rows set both
    // columns. Characters, enums and numeric strings are not numbers, and an optional counts as
    // the value it holds or as none.
    const Case cases[] = {
        {MemberValues::Of(1.5f), true, true, false},
        {MemberValues::Of(2.5), true, true, false},
        {MemberValues::Of(int8_t{-1}), true, false, false},
        {MemberValues::Of(uint8_t{1}), true, false, false},
        {MemberValues::Of(short{1}), true, false, false},
        {MemberValues::Of(uint16_t{1}), true, false, false},
        {MemberValues::Of(7), true, false, false},
        {MemberValues::Of(7u), true, false, false},
        {MemberValues::Of(7LL), true, false, false},
        {MemberValues::Of(7ULL), true, false, false},
        {MemberValues::Of('x'), false, false, false},
        {MemberValues::Of(true), false, false, true},
        {MemberValues::Of(std::string("7")), false, false, false},
        {MemberValues::Of(Mood::Calm), false, false, false},
        {MemberValues::Of(std::optional<int>{}), false, false, false},
        {MemberValues::Of(std::optional<int>{3}), true, false, false},
        {MemberValue(NullValue{}), false, false, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ReflectionUtils::IsNonFloatNumericType(cases[i].value), cases[i].numeric);
        EXPECT_EQ(ReflectionUtils::IsFloatNumericType(cases[i].value), cases[i].floating);
        EXPECT_EQ(ReflectionUtils::IsLogicType(cases[i].value), cases[i].logic);
    }
}
