/*
 * Keeps calls in the order they were armed and hands out due ones singly, so the caller repeats
 * takeNextDue until it returns none.
 */
#include "engine/NamedTimers.h"

#include "engine/FrameClock.h"

#include <algorithm>
#include <utility>

void NamedTimers::cancel(std::string_view name) {
    std::erase_if(pending_, [name](const Call& call) { return call.name == name; });
}

bool NamedTimers::isPending(std::string_view name) const {
    return std::any_of(pending_.begin(), pending_.end(), [name](const Call& call) { return call.name == name; });
}

std::optional<NamedTimers::Call> NamedTimers::takeNextDue(const FrameClock& clock) {
    auto next = pending_.end();
    for (auto call = pending_.begin(); call != pending_.end(); ++call) {
        const bool due = call->armedFrame < clock.frameCount() && call->dueMicros <= clock.timeMicros();
        // The strict comparison lets the call armed first win when due times are equal.
        if (due && (next == pending_.end() || call->dueMicros < next->dueMicros))
            next = call;
    }
    if (next == pending_.end())
        return std::nullopt;
    // Removed before the caller runs it, so its operation can change the list freely.
    Call taken = std::move(*next);
    pending_.erase(next);
    return taken;
}
