/*
 * Checks how an object that lists its members in a MemberList is written as a readable dump and as
 * JSON. The sample record mixes kinds of members, some of which the two outputs leave out. The
 * dump is compared as text, while the JSON is also parsed again to check its values.
 */
#include "utils/Helpers.h"

#include <gtest/gtest.h>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>
#include <vector>

namespace {

enum class Kind { Plain = 0, Fancy = 1 };

// A sample with members of different types. The list and the enum are registered like the others
// but appear in neither output.
struct Record {
    // The dump turns each run of white space, the no-break space included, into one blank; the
    // JSON keeps the text unchanged.
    std::string title = "two\nlines \t and\u00A0more";
    bool active = true;
    int32_t count = -5;
    // Has to come out as 0.1, without the extra digits that widening a float to double would bring
    // in.
    float rate = 0.1f;
    // A small unsigned integer must be written as the number 200, while the char below is written
    // as a letter.
    uint8_t level = 200;
    char grade = 'A';
    std::vector<int> items{1, 2};
    Kind kind = Kind::Fancy;
    std::shared_ptr<Record> next;

    int32_t Doubled() const { return count * 2; }
    static const MemberList<Record>& Members();
};

const MemberList<Record>& Record::Members() {
    // Built on the first call and shared afterwards. The property is registered last, yet the dump
    // puts it before the fields.
    static const MemberList<Record> members = MemberList<Record>("Record")
                                                  .field("title", &Record::title)
                                                  .field("active", &Record::active)
                                                  .field("count", &Record::count)
                                                  .field("rate", &Record::rate)
                                                  .field("level", &Record::level)
                                                  .field("grade", &Record::grade)
                                                  .field("items", &Record::items)
                                                  .field("kind", &Record::kind)
                                                  .field("next", &Record::next)
                                                  .property("Doubled", &Record::Doubled);
    return members;
}

}  // namespace

TEST(HelpersDump, ListsPropertiesThenFieldsOfTheKindsItShows) {
    const Record record;
    EXPECT_EQ(Helpers::ToString(&record),
              "Record {\n"
              "\tDoubled: -10\n"
              "\ttitle: \"two lines and more\"\n"
              "\tactive: true\n"
              "\tcount: -5\n"
              "\trate: 0.1\n"
              "\tlevel: 200\n"
              "\tgrade: A\n"
              "\tnext: null\n"
              "}\n");
    // The type is spelled out because it cannot be deduced from nullptr.
    EXPECT_EQ(Helpers::ToString<Record>(nullptr), "null");
}

TEST(HelpersDump, ShowsTheCurrentValues) {
    Record record;
    // White space alone shrinks to one blank and is not trimmed away.
    record.title = "  ";
    record.active = false;
    record.rate = 1e20f;
    record.next = std::make_shared<Record>();
    const std::string dump = Helpers::ToString(&record);
    EXPECT_NE(dump.find("\ttitle: \" \"\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("\tactive: false\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("\trate: 1e+20\n"), std::string::npos) << dump;
    // An object member with a value is left out like a list.
    EXPECT_EQ(dump.find("next"), std::string::npos) << dump;
}

TEST(HelpersDump, WritesTheFieldsAsPrettyJson) {
    const Record record;
    const std::string json = Helpers::ToJSON(record);
    EXPECT_NE(json.find("\n    \"count\": -5"), std::string::npos) << json;
    EXPECT_NE(json.find("\"rate\": 0.1,"), std::string::npos) << json;

    QJsonParseError error;
    const QJsonObject object = QJsonDocument::fromJson(QByteArray::fromStdString(json), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError);
    // QJsonObject returns its keys sorted, so this checks which members are written, not their
    // order. The property, the list and the enum are absent, while the null pointer keeps its key.
    EXPECT_EQ(object.keys(), (QStringList{"active", "count", "grade", "level", "next", "rate", "title"}));
    EXPECT_EQ(object["title"].toString(), QString::fromStdString(record.title));
    EXPECT_EQ(object["active"].toBool(), true);
    EXPECT_EQ(object["level"].toInt(), 200);
    EXPECT_EQ(object["grade"].toString(), "A");
    EXPECT_TRUE(object["next"].isNull());
}
