#include "commands/DeclineChoice.h"

#include "config/Localization.h"

bool DeclineChoice::apply() {
    GameLog(
        Localization::StringForKey(type_ == ChoiceType::Education ? "logRejectedEducation" : "logRejectedOnChoice"));
    ResumeQueue();
    return true;
}
