/*
 * Drives the choice commands against the fixture's model and checks three results: what the
 * recording screen was asked to open, what was logged, and whether the game queue runs again. The
 * fixture pauses the queue before each test, so a running queue afterwards shows that the command
 * resumed it. A choice that opens a further window leaves the queue paused, while a declined
 * choice, a taken course or an opponent's answer resumes it.
 */
#include "commands/CommandsFixture.h"

#include "ai/AIManager.h"
#include "commands/ChoiceOffer.h"
#include "commands/ChooseCourse.h"
#include "commands/ChooseOption.h"
#include "commands/DeclineChoice.h"
#include "config/Localization.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace {

using ChoiceCommandsTest = CommandsFixture;

TEST_F(ChoiceCommandsTest, OnlyTheThreeOptionsOfAChoiceCanBeChosen) {
    // The indices straddle both ends of the valid range 0 to 2: -1 and 3 must be refused, 0 and 2
    // accepted.
    for (const int32_t index : {-1, 0, 2, 3}) {
        SCOPED_TRACE(index);
        const bool exists = index >= 0 && index <= 2;
        EXPECT_EQ(Reason(ChooseOption(anna, ChoiceType::Income, index).check()),
                  Reason(exists ? std::nullopt : std::optional(CommandRefusal::NoSuchOption)));
    }
    EXPECT_FALSE(ChooseOption(anna, ChoiceType::Income, 3).run());
    // A refused run must stop before it reaches the screen.
    EXPECT_TRUE(screen->asked.empty());
}

TEST_F(ChoiceCommandsTest, EachOptionOpensWhatFollowsIt) {
    struct Case {
        ChoiceType type;
        int32_t index;
        std::string opened;
    };
    // The fixture's database has a single Stock card and a single BusinessMedium card, so the two
    // event rows can name the exact card expected.
    const Case cases[] = {
        {ChoiceType::Education, 0, "education HighEducation"},
        {ChoiceType::Education, 1, "education Workshop"},
        {ChoiceType::Education, 2, "time"},
        {ChoiceType::Income, 0, "choice " + std::to_string(static_cast<int>(ChoiceType::Business))},
        {ChoiceType::Income, 1, "choice " + std::to_string(static_cast<int>(ChoiceType::Realty))},
        {ChoiceType::Income, 2, "event газ"},
        {ChoiceType::Business, 1, "event стартап"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opened);
        // The screen keeps appending to one list, so without this the second case would also see
        // the first case's entry and fail the one-element comparison.
        screen->asked.clear();
        ASSERT_TRUE(ChooseOption(anna, c.type, c.index).run());
        EXPECT_EQ(screen->asked, std::vector<std::string>{c.opened});
    }
    // The queue is still paused from the fixture's setup, because every option above handed the
    // turn to another window or event.
    EXPECT_FALSE(game->QueueRuns());
}

TEST_F(ChoiceCommandsTest, AnOpponentAnswersEveryChoiceAndCourseCatalogueWithoutAskingTheScreen) {
    managers->addComponent<AIManager>();
    anna->isBot = true;
    // 500000 is more than the 200000 that the fixture's only business costs.
    GiveMoney(*anna, 500000);
    for (const ChoiceType type : {ChoiceType::Income, ChoiceType::Business, ChoiceType::Realty}) {
        SCOPED_TRACE(static_cast<int>(type));
        // Each pass has to pause again, since the previous answer left the queue running and would
        // make the check below pass by itself.
        game->PauseQueue();
        EXPECT_TRUE(ChoiceOffer::ToCurrentSeat(type));
        EXPECT_TRUE(game->QueueRuns());
    }
    // Without a free hour the opponent studies nothing: each education answer is its refusal.
    const std::pair<const char*, std::function<bool()>> answers[] = {
        {"education", [] { return ChoiceOffer::ToCurrentSeat(ChoiceType::Education); }},
        {"high education", [] { return ChoiceOffer::CoursesToCurrentSeat(CardCategory::HighEducation); }},
        {"workshop", [] { return ChoiceOffer::CoursesToCurrentSeat(CardCategory::Workshop); }},
        {"time management", [] { return ChoiceOffer::CoursesToCurrentSeat(CardCategory::TimeManagement); }},
    };
    for (const auto& [name, answer] : answers) {
        SCOPED_TRACE(name);
        game->PauseQueue();
        // ExpectOneLineFrom demands exactly one line in the log, so lines from the previous answer
        // must go first.
        logLines.clear();
        EXPECT_TRUE(answer());
        ExpectOneLineFrom("logRejectedEducation");
        EXPECT_TRUE(game->QueueRuns());
    }
    // The streamed message is evaluated only when the expectation fails, and then the list has an
    // entry, so front() is never called on an empty list.
    EXPECT_TRUE(screen->asked.empty()) << screen->asked.front();
}

TEST_F(ChoiceCommandsTest, DecliningAChoiceLogsWhatWasDeclinedAndGivesTheQueueBack) {
    for (const ChoiceType type : {ChoiceType::Education, ChoiceType::Income}) {
        SCOPED_TRACE(static_cast<int>(type));
        game->PauseQueue();
        logLines.clear();
        ASSERT_TRUE(DeclineChoice(anna, type).run());
        ExpectOneLineFrom(type == ChoiceType::Education ? "logRejectedEducation" : "logRejectedOnChoice");
        EXPECT_TRUE(game->QueueRuns());
    }
}

TEST_F(ChoiceCommandsTest, ACourseIsTakenPaidLoggedAndTheQueueGoesOn) {
    const auto course = deck->GetCardByID("курсы");
    EXPECT_EQ(Reason(ChooseCourse(nullptr, course).check()), Reason(CommandRefusal::NoSeat));
    EXPECT_EQ(Reason(ChooseCourse(anna, nullptr).check()), Reason(CommandRefusal::NoCard));
    GiveMoney(*anna, 10000);
    ASSERT_TRUE(ChooseCourse(anna, course).run());
    EXPECT_TRUE(anna->HasCard("курсы"));
    // The course costs 3000, so 10000 becomes 7000.
    EXPECT_EQ(anna->money(), 7000);
    ExpectOneLineFrom("logTakedEducation");
    EXPECT_TRUE(game->QueueRuns());
}

}  // namespace
