#include "utils/statefile/StateAddressIds.h"

void StateAddressIds::add(const void* address, const void* kind, std::int32_t id) {
    // At most half full, so that probes stay short.
    if ((count_ + 1) * 2 > slots_.size())
        grow();
    slots_[slotOf(Key(address), Key(kind))] = Slot{Key(address), Key(kind), id};
    ++count_;
}

void StateAddressIds::grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.empty() ? 64 : old.size() * 2, Slot{});
    for (const Slot& slot : old)
        if (slot.id != 0)
            slots_[slotOf(slot.address, slot.kind)] = slot;
}
