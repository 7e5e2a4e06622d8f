/*
 * Turns the packaged text into a checked course tree, or into nothing with the reason logged. Load
 * fetches the text and Parse does the rest: it reads each course, matches it with the card
 * database, then checks the needs and looks for cycles across the whole list. One bad course
 * refuses the whole tree, so the window can walk the needs without meeting an unknown course or a
 * loop.
 */
#include "ui/turn/TimeViewTree.h"

#include "cards/CardCategory.h"
#include "cards/CardsDeck.h"
#include "engine/Debug.h"
#include "engine/Resources.h"
#include "utils/Helpers.h"
#include "utils/JsonReader.h"
#include "utils/UnicodeText.h"

#include <functional>
#include <map>
#include <set>

namespace {

// A point is a list of exactly two numbers; anything else gives none.
std::optional<QPointF> PointOf(const JsonValue& value) {
    if (!value.isArray() || value.items().size() != 2 || !value.items()[0].isNumber() || !value.items()[1].isNumber())
        return std::nullopt;
    return QPointF(value.items()[0].asNumber(), value.items()[1].asNumber());
}

// Returns false so that a reader can log and fail in one statement.
bool Refuse(const std::string& why) {
    Debug::LogError("TimeView: the tree is refused: " + why);
    return false;
}

bool ReadCourse(const JsonValue& entry, TimeViewTree::Course& course) {
    const JsonValue* id = entry.find("id");
    const JsonValue* place = entry.find("place");
    const JsonValue* needs = entry.find("needs");
    if (!entry.isObject() || !id || !id->isString() || !place || !PointOf(*place))
        return Refuse("a course without an id or a place");
    // Ids and needs are both lowered, so they match whatever the case in the file.
    course.id = UnicodeText::ToLower(id->asString());
    course.place = *PointOf(*place);
    // A course without "needs" is a root and is complete here.
    if (!needs)
        return true;
    if (!needs->isArray())
        return Refuse("\"needs\" of " + course.id + " is no list");
    for (const JsonValue& line : needs->items()) {
        const JsonValue* need = line.find("need");
        if (!line.isObject() || !need || !need->isString())
            return Refuse("a line of " + course.id + " names no course");
        TimeViewTree::Line read{UnicodeText::ToLower(need->asString()), {}};
        // The points only shape the line, so a malformed one is left out and the course still
        // stands.
        if (const JsonValue* points = line.find("points"); points && points->isArray())
            for (const JsonValue& point : points->items())
                if (const auto at = PointOf(point))
                    read.points.push_back(*at);
        course.lines.push_back(std::move(read));
    }
    return true;
}

// Walks the needs depth first; meeting a course that is still on the walk means a loop. If A needs
// B and B needs A, A and B are both marked 1 and the step back to A finds the 1. Finished courses
// are marked 2 and not walked again. Each need must already be known to name a listed course,
// since byId.at throws otherwise.
bool HasCycle(const std::vector<TimeViewTree::Course>& courses) {
    std::map<std::string, const TimeViewTree::Course*> byId;
    for (const auto& course : courses)
        byId[course.id] = &course;
    // 0 unseen, 1 on the walk, 2 done.
    std::map<std::string, int> mark;
    std::function<bool(const std::string&)> walk = [&](const std::string& id) {
        int& state = mark[id];
        if (state == 1)
            return true;
        if (state == 2)
            return false;
        state = 1;
        for (const auto& line : byId.at(id)->lines)
            if (walk(line.need))
                return true;
        mark[id] = 2;
        return false;
    };
    for (const auto& course : courses)
        if (walk(course.id))
            return true;
    return false;
}

}  // namespace

std::optional<TimeViewTree> TimeViewTree::Load(const CardsDeck& deck) {
    const std::optional<std::string> text = Resources::LoadText(kResource);
    if (!text) {
        Debug::LogError("TimeView: no tree file " + std::string(kResource));
        return std::nullopt;
    }
    return Parse(*text, deck);
}

std::optional<TimeViewTree> TimeViewTree::Parse(std::string_view text, const CardsDeck& deck) {
    // Comments are taken out first, because the file may carry them and plain JSON does not.
    const JsonParseResult parsed = JsonReader::Parse(Helpers::RemoveComments(std::string(text)));
    const JsonValue* list = parsed.ok() ? parsed.value->find("courses") : nullptr;
    if (!list || !list->isArray()) {
        Refuse(parsed.ok() ? "no \"courses\" list" : parsed.error);
        return std::nullopt;
    }
    TimeViewTree tree;
    std::set<std::string> ids;
    for (const JsonValue& entry : list->items()) {
        Course course;
        if (!ReadCourse(entry, course))
            return std::nullopt;
        const auto card = deck.GetCardByID(course.id);
        if (!card || card->category != CardCategory::TimeManagement) {
            Refuse(course.id + " is no time-management card");
            return std::nullopt;
        }
        if (!ids.insert(course.id).second) {
            Refuse(course.id + " is in the tree twice");
            return std::nullopt;
        }
        tree.courses.push_back(std::move(course));
    }
    // Checked after the whole list is read, so a course may need one that stands later in the
    // file.
    for (const Course& course : tree.courses)
        for (const Line& line : course.lines)
            if (!ids.count(line.need)) {
                Refuse(course.id + " needs " + line.need + ", which is no course of the tree");
                return std::nullopt;
            }
    if (HasCycle(tree.courses)) {
        Refuse("its needs form a cycle");
        return std::nullopt;
    }
    return tree;
}
