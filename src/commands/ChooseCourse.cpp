/*
 * Ends the decision, gives the seat the course, then books its price, writes the log line and
 * releases the queue.
 */
#include "commands/ChooseCourse.h"

#include "cards/CardVars.h"
#include "config/Localization.h"
#include "player/Player.h"

std::optional<CommandRefusal> ChooseCourse::check() const {
    return SeatAndCard(course_ != nullptr);
}

bool ChooseCourse::apply() {
    AnswerDecision();
    seat_->TakeCard(*course_, true);
    seat_->moneyOp(course_->price(), true);
    const std::string log = course_->logTaked();
    // The card's own text wins; an empty one falls back to the general education line.
    GameLog(log.empty() ? Localization::StringForKey("logTakedEducation") : log, Helpers::VarsDictWithCard(*course_));
    ResumeQueue();
    return true;
}
