#pragma once

#include "cards/Card.h"
#include "cards/CardCategory.h"

#include <memory>

#include <string>
#include <vector>

// The terms of a course as the education windows list them: price, running cost, hours and how
// long it takes, each a caption and a value text.
class Player;

struct CourseDetails {
    struct Row {
        std::string caption;
        std::string value;
    };

    static std::vector<Row> Of(const Card& course);
    // The hours a course changes: its own, or for a time-management course still to come, those
    // of its first delayed event.
    static int32_t Hours(const Card& course);

    // What both education windows do on an answer: pay for the course and log it, log a decline
    // and give the queue back, or go back to the education choice.
    static void PayAndLog(Player& player, const Card& course, const char* from);
    static void Decline(const char* from);
    static void BackToChoice();
    // A computer opponent's pick among the courses of the category it may take now, or null.
    static std::shared_ptr<Card> BotPick(CardCategory category, Player& player);
};
