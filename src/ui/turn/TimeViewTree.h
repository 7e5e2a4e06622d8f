#pragma once

#include <QPointF>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CardsDeck;

// The time-management tree as the window draws it: each course's button place on the tree's grid
// and the lines into it from the courses it needs, read from "Database/timeTree".
struct TimeViewTree {
    struct Line {
        std::string need;
        // Grid places the line passes between the needed course and this one.
        std::vector<QPointF> points;
    };
    struct Course {
        std::string id;
        QPointF place;
        std::vector<Line> lines;
    };

    std::vector<Course> courses;

    static constexpr std::string_view kResource = "Database/timeTree";

    // The packaged tree, checked against the card database; none (logged) when it is missing or
    // unsound: a course that is no time-management card, a need that is no course of the tree, a
    // course twice, or a cycle of needs.
    static std::optional<TimeViewTree> Load(const CardsDeck& deck);
    static std::optional<TimeViewTree> Parse(std::string_view text, const CardsDeck& deck);
};
