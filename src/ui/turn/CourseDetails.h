#pragma once

#include "cards/Card.h"

#include <string>
#include <vector>

// The terms of a course as the education windows list them: price, running cost, hours and how
// long it takes, each a caption and a value text.
struct CourseDetails {
    struct Row {
        std::string caption;
        std::string value;
    };

    static std::vector<Row> Of(const Card& course);
    // The hours a course changes: its own, or for a time-management course still to come, those
    // of its first delayed event.
    static int32_t Hours(const Card& course);

    // Both education windows' way back to the education choice.
    static void BackToChoice();
};
