/*
 * Keeps the members sorted by scene order, so joining and leaving find their place by binary
 * search, and corrects the index of a running visit.
 */
#include "engine/PhaseList.h"

#include "engine/Component.h"

#include <algorithm>

namespace {

bool Before(const Component* member, uint64_t order) {
    return member->sceneOrder() < order;
}

}  // namespace

void PhaseList::join(Component& component) {
    const auto place = std::lower_bound(members_.begin(), members_.end(), component.sceneOrder(), Before);
    if (place != members_.end() && *place == &component)
        return;
    const auto index = static_cast<std::size_t>(place - members_.begin());
    members_.insert(place, &component);
    // With next_ at 2, an insertion at 1 pushes the member being visited to 2; without this step
    // it would be visited twice.
    if (visiting_ && index < next_)
        ++next_;
}

void PhaseList::leave(Component& component) {
    const auto place = std::lower_bound(members_.begin(), members_.end(), component.sceneOrder(), Before);
    if (place == members_.end() || *place != &component)
        return;
    const auto index = static_cast<std::size_t>(place - members_.begin());
    members_.erase(place);
    // The member due next has moved down by one; without this step it would be skipped.
    if (visiting_ && index < next_)
        --next_;
}
