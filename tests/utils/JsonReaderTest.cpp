/*
 * Checks the JSON parser through its result, which holds either a value tree or an error with a
 * byte position. The accepted dialect is looser than standard JSON in its trailing commas and
 * letter case of booleans, and it leaves escapes undecoded. The accessors are checked too: they
 * give zero values on the wrong kind instead of failing. Later tests cover the depth limit, the
 * ownership of parsed text, large lists, and the mark that a text is known to be valid UTF-8.
 */
#include "utils/JsonReader.h"
#include "utils/SourceText.h"

#include "engine/Debug.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>

namespace {

// Flattens an object to "name=value;" pairs in stored order, so one string comparison covers
// order, duplicates and values. Values are cut to whole numbers, so it suits integer members.
std::string MemberNames(const JsonValue& object) {
    std::string names;
    for (const auto& [name, value] : object.members())
        names += std::string(name) + "=" + std::to_string(static_cast<int>(value.asNumber())) + ";";
    return names;
}

// Builds lists inside one another: a depth of 2 gives "[[]]".
std::string Nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

}  // namespace

TEST(JsonReader, ObjectKeepsDocumentOrderDuplicatesAndFindsTheFirst) {
    const JsonParseResult result = JsonReader::Parse(R"({"b": 1, "a": 2, "b": 3})");
    ASSERT_TRUE(result.ok()) << result.error;
    const JsonValue& root = *result.value;
    EXPECT_EQ(MemberNames(root), "b=1;a=2;b=3;");
    // Stops the test here when the member is absent, since the next line dereferences the pointer.
    ASSERT_NE(root.find("b"), nullptr);
    EXPECT_EQ(root.find("b")->asNumber(), 1.0f);
    // Names are matched with their letter case, and a missing name gives a null pointer.
    EXPECT_EQ(root.find("B"), nullptr);
    EXPECT_EQ(root.find("c"), nullptr);
    // Searching a number for a member gives null as well, so lookups need no kind check first.
    EXPECT_EQ(root.find("b")->find("b"), nullptr);
}

// 16,777,217 is 2^24 + 1, which a float cannot hold, and reads as 16,777,216. 16,777,219 lies
// midway between two floats and goes to the even one, 16,777,220.
TEST(JsonReader, NumbersAreSinglePrecisionFloats) {
    const struct {
        const char* text;
        float expected;
    } cases[] = {
        {"16777217", 16777216.0f},
        {"16777219", 16777220.0f},
        {"0.1", 0.1f},
        {"-5", -5.0f},
        {"1e3", 1000.0f},
        {"2.5E-1", 0.25f},
        {"1e+2", 100.0f},
        {"-2.5", -2.5f},
        {"0", 0.0f},
        {"3.9", 3.9f},
        // Integers of up to seven digits, read without a decimal conversion, and the first past them.
        {"9999999", 9999999.0f},
        {"-1234567", -1234567.0f},
        {"12345678", 12345678.0f},
        {"-0", -0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const JsonParseResult result = JsonReader::Parse(c.text);
        ASSERT_TRUE(result.ok()) << result.error;
        ASSERT_TRUE(result.value->isNumber());
        EXPECT_EQ(result.value->asNumber(), c.expected);
        // 0 and -0 compare equal, so the sign kept for "-0" needs a check of its own.
        EXPECT_EQ(std::signbit(result.value->asNumber()), std::signbit(c.expected));
    }
}

TEST(JsonReader, StringsAreTakenAsWrittenBetweenTheirQuotes) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {R"("a\"b")", R"(a\"b)"},
        {R"("line\nbreak")", R"(line\nbreak)"},
        {R"("\\")", R"(\\)"},
        {R"("\u0041")", R"(\u0041)"},
        {R"("")", ""},
        {"\"недвижимость\"", "недвижимость"},
        {"\"^gзелёный^w\"", "^gзелёный^w"},
        // Long strings, whose closing quote is searched for past their first bytes.
        {R"("a text long enough to pass the first bytes, with \"a quote\" inside")",
         R"(a text long enough to pass the first bytes, with \"a quote\" inside)"},
        {R"("a text long enough to pass the first bytes and end in \\")",
         R"(a text long enough to pass the first bytes and end in \\)"},
        {R"("0123456789012345678901\"3")", R"(0123456789012345678901\"3)"},
        {R"("01234567890123456789012\"4")", R"(01234567890123456789012\"4)"},
        {R"("012345678901234567890123\"5")", R"(012345678901234567890123\"5)"},
        // Escapes on both sides of where sixteen bytes end, and a closing quote past the last sixteen.
        {R"("01234567890123\"6")", R"(01234567890123\"6)"},
        {R"("012345678901234\"7")", R"(012345678901234\"7)"},
        {R"("0123456789012345\\")", R"(0123456789012345\\)"},
        {R"("0123456789012345678901234567890\"")", R"(0123456789012345678901234567890\")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const JsonParseResult result = JsonReader::Parse(c.text);
        ASSERT_TRUE(result.ok()) << result.error;
        ASSERT_TRUE(result.value->isString());
        EXPECT_EQ(result.value->asString(), c.expected);
    }
    const JsonParseResult key = JsonReader::Parse(R"({"a\"b": 1})");
    ASSERT_TRUE(key.ok()) << key.error;
    // Member names are kept undecoded too, so a lookup must include the backslash.
    EXPECT_NE(key.value->find(R"(a\"b)"), nullptr);
}

// Letter case is free for true and false but not for null: "NULL" is an unknown word in the table
// of malformed texts.
TEST(JsonReader, BooleansInAnyLetterCaseAndNull) {
    const struct {
        const char* text;
        JsonValue::Type type;
        bool expected;
    } cases[] = {
        {"true", JsonValue::Type::Bool, true},   {"TRUE", JsonValue::Type::Bool, true},
        {"tRuE", JsonValue::Type::Bool, true},   {"False", JsonValue::Type::Bool, false},
        {"FALSE", JsonValue::Type::Bool, false}, {"null", JsonValue::Type::Null, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const JsonParseResult result = JsonReader::Parse(c.text);
        ASSERT_TRUE(result.ok()) << result.error;
        EXPECT_EQ(result.value->type(), c.type);
        // Null reads as false here, which makes the type check above necessary to tell it from a
        // parsed false.
        EXPECT_EQ(result.value->asBool(), c.expected);
    }
}

// One comma may follow the last item or member and adds no null entry, so [{},] holds one item. A
// comma without a value before it is still an error, as "[,]" shows in the malformed texts.
TEST(JsonReader, TrailingCommaAddsNothing) {
    const JsonParseResult result = JsonReader::Parse(R"({"cards": ["a", "b",], "empty": [{},], "x": 1,})");
    ASSERT_TRUE(result.ok()) << result.error;
    const JsonValue& root = *result.value;
    ASSERT_EQ(root.members().size(), 3u);
    ASSERT_EQ(root.find("cards")->items().size(), 2u);
    EXPECT_EQ(root.find("cards")->items()[1].asString(), "b");
    ASSERT_EQ(root.find("empty")->items().size(), 1u);
    EXPECT_TRUE(root.find("empty")->items()[0].isObject());
}

TEST(JsonReader, NestedCardOnOneLineAcrossLinesAndAfterAByteOrderMark) {
    // The same card in three layouts: on one line, spread over lines with mixed line ends, and
    // behind a byte order mark, which must be skipped rather than read as a value.
    for (const std::string_view text : {
             std::string_view(R"({"Work":{"job":{"price":-5,"options":[{"income":2},{"income":3}],"holy":true}}})"),
             std::string_view("{\r\n \"Work\" : {\n\t\"job\": {\"price\": -5, \"options\": [{\"income\": 2},\n"
                              "{\"income\": 3}], \"holy\": true}\r\n}\r\n}\r\n"),
             // A byte order mark, as text editors may write it.
             std::string_view(
                 "\xEF\xBB\xBF{\"Work\":{\"job\":{\"price\":-5,\"options\":[{},{\"income\":3}],\"holy\":TRUE}}}"),
         }) {
        SCOPED_TRACE(text);
        const JsonParseResult result = JsonReader::Parse(text);
        ASSERT_TRUE(result.ok()) << result.error;
        const JsonValue* job = result.value->find("Work")->find("job");
        ASSERT_NE(job, nullptr);
        EXPECT_EQ(job->find("price")->asNumber(), -5.0f);
        EXPECT_TRUE(job->find("holy")->asBool());
        const auto& options = job->find("options")->items();
        ASSERT_EQ(options.size(), 2u);
        // Only the second option is compared, because the third layout leaves the first one empty.
        EXPECT_EQ(options[1].find("income")->asNumber(), 3.0f);
    }
}

// Accessors do not convert: the text "5" reads as the number 0, and the number 1 reads as false.
// Lists and members of the wrong kind read as empty, so loops over them do nothing.
TEST(JsonReader, WrongKindReadsAsTheZeroValue) {
    const JsonParseResult result = JsonReader::Parse(R"({"text": "5", "number": 1})");
    ASSERT_TRUE(result.ok()) << result.error;
    const JsonValue& text = *result.value->find("text");
    const JsonValue& number = *result.value->find("number");
    EXPECT_EQ(text.asNumber(), 0.0f);
    EXPECT_FALSE(number.asBool());
    EXPECT_EQ(number.asString(), "");
    EXPECT_TRUE(result.value->items().empty());
    EXPECT_TRUE(number.members().empty());
}

// Positions count bytes from 0. An unterminated string is reported at its opening quote and a
// malformed number at its first character, while a missing separator is reported where the
// unexpected text starts. In "01" the 0 is a complete number, so the error is the text left over
// at byte 1.
TEST(JsonReader, MalformedTextGivesTheErrorAndItsBytePosition) {
    const struct {
        std::string text;
        std::size_t position;
        const char* error;
    } cases[] = {
        {"", 0, "empty document"},
        {"  \n", 3, "empty document"},
        {R"({"a": "abc)", 6, "unterminated string"},
        {R"("ends in a backslash\)", 0, "unterminated string"},
        {R"(["sixteen bytes and more, then a backslash\)", 1, "unterminated string"},
        {R"(["0123456789012345\")", 1, "unterminated string"},
        {R"({"a" 1})", 5, "expected ':' after the member name"},
        {R"({a: 1})", 1, "expected a member name in quotes"},
        {R"({"a": 1} x)", 9, "unexpected text after the value"},
        {"1 2", 2, "unexpected text after the value"},
        {",", 0, "expected a value"},
        {"[,]", 1, "expected a value"},
        {"[1,,2]", 3, "expected a value"},
        {"[1 2]", 3, "expected ',' or ']'"},
        {R"({"a": 1 "b": 2})", 8, "expected ',' or '}'"},
        {"[1,", 3, "unexpected end of text: expected a value"},
        {"truex", 0, "unknown word 'truex'"},
        {"NULL", 0, "unknown word 'NULL'"},
        {"[.5]", 1, "expected a value"},
        {"-", 0, "malformed number"},
        {"1.", 0, "malformed number"},
        {"[1e]", 1, "malformed number"},
        {"01", 1, "unexpected text after the value"},
        {"1e39", 0, "number outside the single-precision range"},
        {"[-1e39]", 1, "number outside the single-precision range"},
        {"1e-50", 0, "number outside the single-precision range"},
        {"1e99999999999999999999", 0, "number outside the single-precision range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A fresh capture per case keeps a warning logged for an earlier text from satisfying the
        // check below.
        Debug::Capture log;
        const JsonParseResult result = JsonReader::Parse(c.text);
        EXPECT_FALSE(result.ok());
        EXPECT_EQ(result.error, c.error);
        EXPECT_EQ(result.errorPosition, c.position);
        // A failure is logged as well as returned, with the same error and position in the
        // message.
        EXPECT_TRUE(log.containsAt(Debug::Level::Warning,
                                   "JSON: " + std::string(c.error) + " at byte " + std::to_string(c.position)));
    }
}

TEST(JsonReader, RefusesNestingDeeperThan256Levels) {
    // Opens one object fewer than the limit, 255, so that the list placed inside is level 256 and
    // still allowed. Objects and lists thus count toward the same depth.
    std::string deepObject;
    for (int level = 1; level < JsonReader::kMaxDepth; ++level)
        deepObject += R"({"a":)";
    const std::string closeObject(JsonReader::kMaxDepth - 1, '}');
    EXPECT_TRUE(JsonReader::Parse(Nested(JsonReader::kMaxDepth)).ok());
    EXPECT_TRUE(JsonReader::Parse(deepObject + "[]" + closeObject).ok());

    // The position is that of the bracket opening level 257, which is byte 256 when there are
    // brackets alone. A million open brackets fail at that same byte, so the limit applies before
    // the missing ends are noticed.
    const struct {
        std::string text;
        std::size_t position;
    } cases[] = {
        {Nested(JsonReader::kMaxDepth + 1), 256},
        {deepObject + "[[]]" + closeObject, deepObject.size() + 1},
        {std::string(1000000, '['), 256},
    };
    for (const auto& c : cases) {
        // Traces the position instead of the text, which can be a million characters long.
        SCOPED_TRACE(c.position);
        const JsonParseResult result = JsonReader::Parse(c.text);
        EXPECT_FALSE(result.ok());
        EXPECT_EQ(result.error, "nesting deeper than 256 levels");
        EXPECT_EQ(result.errorPosition, c.position);
    }
}

// The result must own its text: neither the end of the source string nor the reset of the result
// it was copied from may affect the copy.
TEST(JsonReader, ADocumentKeepsItsValuesWhenTheTextReadIsGone) {
    JsonParseResult result;
    {
        std::string text = R"({"title": {"ru": "недвижимость", "en": "realty"}, "list": [1, "два"]})";
        result = JsonReader::Parse(text);
        // Overwrites the characters before the string is destroyed, so that a value still pointing
        // into it would read as x's instead of seeming intact.
        text.assign(text.size(), 'x');
    }
    ASSERT_TRUE(result.ok()) << result.error;
    const JsonParseResult copy = result;
    // Drops the original result, leaving the copy alone to keep the values alive.
    result = JsonParseResult();
    const JsonValue* title = copy.value->find("title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->find("ru")->asString(), "недвижимость");
    EXPECT_EQ(copy.value->members()[0].first, "title");
    ASSERT_EQ(copy.value->find("list")->items().size(), 2u);
    EXPECT_EQ(copy.value->find("list")->items()[1].asString(), "два");
}

TEST(JsonReader, ListsLargerThanAStorageBlockAndTheListsAfterThemReadBackWhole) {
    // Long lists and many small ones, so that lists fill, overflow and outgrow the storage blocks.
    std::string text = "{";
    constexpr int kLists = 40;
    for (int list = 0; list < kLists; ++list) {
        // Every fifth list is long, which puts small lists both before and after large ones: 8
        // lists of 5,000 items among 32 of 3.
        const int length = list % 5 == 0 ? 5000 : 3;
        text += (list ? ",\"" : "\"") + std::to_string(list) + "\": [";
        for (int i = 0; i < length; ++i)
            text += (i ? "," : "") + std::to_string(list * 10000 + i);
        text += "]";
    }
    text += "}";
    const JsonParseResult result = JsonReader::Parse(text);
    ASSERT_TRUE(result.ok()) << result.error;
    ASSERT_EQ(result.value->members().size(), static_cast<std::size_t>(kLists));
    for (int list = 0; list < kLists; ++list) {
        const auto items = result.value->members()[static_cast<std::size_t>(list)].second.items();
        ASSERT_EQ(items.size(), list % 5 == 0 ? 5000u : 3u) << list;
        // Numbers are distinct across the document, as list 5 starts at 50,000 and list 6 at
        // 60,000, so an item from the wrong list or slot shows up. The largest, 390,002, is below
        // 2^24 and exact as a float.
        for (std::size_t i = 0; i < items.size(); ++i)
            ASSERT_EQ(items[i].asNumber(), static_cast<float>(list * 10000 + static_cast<int>(i))) << list << " " << i;
    }
}

TEST(JsonReader, TextsOfACommentFreeSourceAreKnownValidUtf8AndOthersAreNot) {
    // The \xFF byte cannot occur in valid UTF-8, while the Cyrillic text beside it is valid.
    const std::string file = "// comment\n{\"a\": \"ёж\", \"b\": \"bad \xFF byte\", \"n\": 1}\n";
    const JsonParseResult source = JsonReader::Parse(SourceText::WithoutComments("cards.json", file));
    ASSERT_TRUE(source.ok()) << source.error;
    EXPECT_TRUE(source.value->find("a")->isKnownValidUtf8());
    // The invalid byte was read as U+FFFD, so that text is valid too.
    EXPECT_TRUE(source.value->find("b")->isKnownValidUtf8());
    EXPECT_EQ(source.value->find("b")->asString(), "bad \xEF\xBF\xBD byte");
    // The mark belongs to texts, so a number does not have it even in a checked source.
    EXPECT_FALSE(source.value->find("n")->isKnownValidUtf8());

    const JsonParseResult plain = JsonReader::Parse(R"({"a": "ёж"})");
    ASSERT_TRUE(plain.ok()) << plain.error;
    // False means unknown, not invalid: the same Cyrillic text is valid here too, but neither a
    // plain string nor a source taken as written carries the mark.
    EXPECT_FALSE(plain.value->find("a")->isKnownValidUtf8());
    const JsonParseResult asWritten = JsonReader::Parse(SourceText::AsWritten("custom.json", R"({"a": "ёж"})"));
    ASSERT_TRUE(asWritten.ok()) << asWritten.error;
    EXPECT_FALSE(asWritten.value->find("a")->isKnownValidUtf8());
}
