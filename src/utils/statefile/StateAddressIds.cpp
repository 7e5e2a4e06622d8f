/*
 * Empties or doubles the slot table; growing places each pair afresh, since its slot depends on
 * the table's size.
 */
#include "utils/statefile/StateAddressIds.h"

#include <algorithm>

void StateAddressIds::clear() {
    std::fill(slots_.begin(), slots_.end(), Slot{});
    count_ = 0;
}

void StateAddressIds::grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.size() * 2, Slot{});
    for (const Slot& slot : old)
        if (slot.id != 0)
            slots_[slotOf(slot.address, slot.kind)] = slot;
}
