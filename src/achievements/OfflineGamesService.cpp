/*
 * Answers each request with a failure or an empty list, queued so that the callback runs in
 * DeliverAnswers and not inside the caller's own call.
 */
#include "achievements/OfflineGamesService.h"

#include <utility>

void OfflineGamesService::SignIn(SignInAnswer answer) {
    answers_.Post([answer = std::move(answer)] { answer(std::nullopt); });
}

void OfflineGamesService::ListAchievements(ListAnswer answer) {
    answers_.Post([answer = std::move(answer)] { answer({}); });
}

void OfflineGamesService::ReportProgress(const std::string&, double, ReportAnswer answer) {
    answers_.Post([answer = std::move(answer)] { answer(false); });
}
