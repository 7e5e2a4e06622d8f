#include "utils/statefile/StateTextIds.h"

#include <algorithm>

// Room for the texts of a small save before the table first grows.
StateTextIds::StateTextIds() : slots_(1024) {
    bytes_.reserve(16384);
}

void StateTextIds::clear() {
    std::fill(slots_.begin(), slots_.end(), Slot{});
    count_ = 0;
    bytes_.clear();
}

void StateTextIds::add(Slot& slot, std::string_view text, std::uint64_t hash, std::int32_t id) {
    slot = Slot{hash, bytes_.size(), text.size(), id};
    bytes_ += text;
    // At most half full, so that probes stay short and always end at an empty slot.
    if (++count_ * 2 > slots_.size())
        grow();
}

void StateTextIds::grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.size() * 2, Slot{});
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.id == 0)
            continue;
        std::size_t at = static_cast<std::size_t>(slot.hash) & mask;
        while (slots_[at].id != 0)
            at = (at + 1) & mask;
        slots_[at] = slot;
    }
}
