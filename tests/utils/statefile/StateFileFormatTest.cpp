// Pins the bytes of a small settings record against the published record layouts, written out here
// record by record without the codec's encoder.
#include "utils/statefile/StateFile.h"

#include <gtest/gtest.h>

namespace {

struct Settings {
    float soundVolume = 0.5f;
    bool autoBalance = true;
    std::string currentLanguage = "ru";
    std::optional<std::string> currencySymbol;
    std::int32_t currencySymbolPosition = 3;
    std::vector<std::int16_t> history = {-2};
};

class Bytes {
public:
    Bytes& byte(int value) {
        text_.push_back(static_cast<char>(value));
        return *this;
    }
    Bytes& int32(std::int32_t value) {
        for (int i = 0; i < 4; ++i)
            byte((static_cast<std::uint32_t>(value) >> (8 * i)) & 0xFF);
        return *this;
    }
    // A length-prefixed string of fewer than 128 bytes.
    Bytes& string(const std::string& text) {
        byte(static_cast<int>(text.size()));
        text_ += text;
        return *this;
    }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

}  // namespace

template <>
struct StateRecordTraits<Settings> {
    static constexpr const char* name = "SavedSettings";
    static constexpr auto members = std::make_tuple(
        StateMember("soundVolume", &Settings::soundVolume), StateMember("autoBalance", &Settings::autoBalance),
        StateMember("currentLanguage", &Settings::currentLanguage),
        StateMember("currencySymbol", &Settings::currencySymbol),
        StateMember("currencySymbolPosition", &Settings::currencySymbolPosition),
        StateMember("history", &Settings::history));
};

TEST(StateFileFormat, ASettingsRecordIsWrittenRecordByRecord) {
    const std::string list = "System.Collections.Generic.List`1[[System.Int16, mscorlib]]";
    Bytes expected;
    // Serialization header: root 1, no headers, version 1.0.
    expected.byte(0).int32(1).int32(-1).int32(1).int32(0);
    // Binary library 2.
    expected.byte(12).int32(2).string("LifeGame");
    // The root: class with members and types, object 1 of library 2.
    expected.byte(5).int32(1).string("SavedSettings").int32(6);
    for (const char* member :
         {"soundVolume", "autoBalance", "currentLanguage", "currencySymbol", "currencySymbolPosition", "history"})
        expected.string(member);
    expected.byte(0).byte(0).byte(1).byte(1).byte(0).byte(3);  // Primitive x2, String x2, Primitive, SystemClass
    expected.byte(11).byte(1).byte(8).string(list);            // Single, Boolean, Int32, the list's class
    expected.int32(2);
    // Member values: 0.5f, true, a binary object string, a null object, 3, a member reference.
    expected.byte(0x00).byte(0x00).byte(0x00).byte(0x3F).byte(1);
    expected.byte(6).int32(3).string("ru");
    expected.byte(10);
    expected.int32(3);
    expected.byte(9).int32(4);
    // The list: a system class with its items array, size and version.
    expected.byte(4).int32(4).string(list).int32(3).string("_items").string("_size").string("_version");
    expected.byte(7).byte(0).byte(0).byte(7).byte(8).byte(8);  // PrimitiveArray of Int16, Int32, Int32
    expected.byte(9).int32(5).int32(1).int32(0);
    // Its items: a single primitive array of one Int16.
    expected.byte(15).int32(5).int32(1).byte(7).byte(0xFE).byte(0xFF);
    expected.byte(11);

    std::optional<std::string> bytes = StateFile::EncodeToBytes(Settings{});
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, expected.text());
    std::optional<Settings> read = StateFile::DecodeFromBytes<Settings>(expected.text());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->currentLanguage, "ru");
    EXPECT_FALSE(read->currencySymbol);
    EXPECT_EQ(read->history, std::vector<std::int16_t>{-2});
}

TEST(StateFileFormat, LongTextsHaveSevenBitLengthsAndRepeatedTextsAreReferences) {
    std::string longText(200, 'x');
    std::vector<std::string> texts = {longText, longText};
    std::optional<std::string> bytes = StateFile::EncodeToBytes(texts);
    ASSERT_TRUE(bytes);
    // The text array: two items, the first a binary object string whose length 200 takes two bytes
    // (0xC8 0x01), the second a member reference to it.
    Bytes items;
    items.byte(17).int32(3).int32(2).byte(6).int32(4).byte(0xC8).byte(0x01);
    std::size_t at = bytes->find(items.text());
    ASSERT_NE(at, std::string::npos);
    Bytes reference;
    reference.byte(9).int32(4).byte(11);
    EXPECT_EQ(bytes->substr(at + items.text().size() + 200), reference.text());
    EXPECT_EQ(StateFile::DecodeFromBytes<std::vector<std::string>>(*bytes), texts);
}

namespace {

struct TwoTexts {
    std::string first;
    std::string second;
};

}  // namespace

template <>
struct StateRecordTraits<TwoTexts> {
    static constexpr const char* name = "TwoTexts";
    static constexpr auto members =
        std::make_tuple(StateMember("first", &TwoTexts::first), StateMember("second", &TwoTexts::second));
};

TEST(StateFileFormat, ATextMayBeWrittenFromATemporary) {
    // A member type of its own may make the text it writes; the writer keeps its own copy for the
    // references that follow.
    auto writeRoot = [](StateWriter& writer, std::int32_t id, const void*) {
        writer.classHeader(id, StateType<TwoTexts>::layout());
        for (int i = 0; i < 2; ++i)
            writer.text(std::string(40, 'k') + "ey");
    };
    std::optional<std::string> bytes;
    std::string refusal;
    const auto use = [&](std::string_view stream) {
        bytes.emplace(stream);
        return true;
    };
    ASSERT_EQ(StateWriter::Write(nullptr, writeRoot, nullptr, use, refusal), StateWriter::Outcome::Used);
    std::optional<TwoTexts> read = StateFile::DecodeFromBytes<TwoTexts>(*bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->first, std::string(40, 'k') + "ey");
    EXPECT_EQ(read->second, read->first);
    EXPECT_EQ(bytes->find("key"), bytes->rfind("key"));
}
