#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class FrameClock;

// A component's pending calls by name. Arming a name again adds another call; cancelling a name
// removes every call of it.
class NamedTimers {
public:
    struct Call {
        std::string name;
        int64_t dueMicros = 0;
        int64_t armedFrame = 0;
        std::function<void()> operation;
    };

    void arm(Call call) { pending_.push_back(std::move(call)); }
    void cancel(std::string_view name);
    bool isPending(std::string_view name) const;
    // Takes out the earliest call that is due in the clock's frame; a call is never due in the
    // frame that armed it. Taken one at a time, so a call can still cancel the ones after it.
    std::optional<Call> takeNextDue(const FrameClock& clock);
    void clear() { pending_.clear(); }
    bool empty() const { return pending_.empty(); }

private:
    std::vector<Call> pending_;
};
