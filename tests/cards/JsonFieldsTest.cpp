#include "cards/CardFileError.h"
#include "cards/JsonFields.h"
#include "utils/JsonReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Member names that share the name bit of "price", and one that does not.
std::vector<std::string> NamesOfTheBitOfPrice(std::size_t count) {
    std::vector<std::string> names;
    for (int i = 0; names.size() < count; ++i) {
        const std::string name = "x" + std::to_string(i);
        if (JsonKey::BitIndexOf(name) == JsonKey("price").bitIndex())
            names.push_back(name);
    }
    return names;
}

std::string NameOfAnotherBit() {
    for (int i = 0;; ++i) {
        const std::string name = "y" + std::to_string(i);
        if (JsonKey::BitIndexOf(name) != JsonKey("price").bitIndex())
            return name;
    }
}

}  // namespace

TEST(JsonFields, FindsTheFirstMemberNamedTheKeyWhateverSharesItsNameBit) {
    const std::vector<std::string> same = NamesOfTheBitOfPrice(2);
    const std::string other = NameOfAnotherBit();
    const struct {
        std::string object;
        std::optional<int32_t> price;
    } cases[] = {
        {R"({"price": 5})", 5},
        {"{\"" + same[0] + "\": 1, \"price\": 7}", 7},
        {"{\"" + same[0] + "\": 1, \"" + same[1] + "\": 2, \"price\": 9, \"price\": 3}", 9},
        {"{\"" + same[0] + "\": 1}", std::nullopt},
        {"{\"" + same[0] + "\": 1, \"" + same[1] + "\": 2}", std::nullopt},
        {"{\"" + other + "\": 1}", std::nullopt},
        {R"({"price": 4, "price": 8})", 4},
        {"{}", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.object);
        const JsonParseResult parsed = JsonReader::Parse(c.object);
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        const JsonFields fields(*parsed.value, [] { return std::string("card 'x'"); });
        EXPECT_EQ(fields.integer("price"), c.price);
        EXPECT_EQ(fields.find("price") != nullptr, c.price.has_value());
    }
}

TEST(JsonFields, AKeyPastThe255thMemberIsStillFound) {
    std::string object = "{";
    for (int i = 0; i < 300; ++i)
        object += "\"m" + std::to_string(i) + "\": " + std::to_string(i) + ",";
    object += R"("price": 42})";
    const JsonParseResult parsed = JsonReader::Parse(object);
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    const JsonFields fields(*parsed.value, [] { return std::string("card 'x'"); });
    EXPECT_EQ(fields.integer("price"), 42);
    EXPECT_EQ(fields.integer("time"), std::nullopt);
    EXPECT_THROW(fields.text("price"), CardFileError);
}
