/*
 * Closes the decision, logs education refusals separately from other choices, and releases the
 * queue.
 */
#include "commands/DeclineChoice.h"

#include "config/Localization.h"

bool DeclineChoice::apply() {
    AnswerDecision();
    GameLog(
        Localization::StringForKey(type_ == ChoiceType::Education ? "logRejectedEducation" : "logRejectedOnChoice"));
    ResumeQueue();
    return true;
}
