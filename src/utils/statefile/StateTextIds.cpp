#include "utils/statefile/StateTextIds.h"

// The slot holding text, or the empty slot where it would go; the table is never full.
std::size_t StateTextIds::slotOf(std::string_view text, std::uint64_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = static_cast<std::size_t>(hash) & mask;; at = (at + 1) & mask) {
        const Slot& slot = slots_[at];
        if (slot.id == 0 ||
            (slot.hash == hash && std::string_view(bytes_).substr(slot.offset, slot.size) == text))
            return at;
    }
}

std::int32_t StateTextIds::find(std::string_view text, std::uint64_t hash) const {
    return slots_.empty() ? 0 : slots_[slotOf(text, hash)].id;
}

void StateTextIds::add(std::string_view text, std::uint64_t hash, std::int32_t id) {
    // At most half full, so that probes stay short.
    if ((count_ + 1) * 2 > slots_.size())
        grow();
    slots_[slotOf(text, hash)] = Slot{hash, bytes_.size(), text.size(), id};
    bytes_ += text;
    ++count_;
}

void StateTextIds::grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.empty() ? 256 : old.size() * 2, Slot{});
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
