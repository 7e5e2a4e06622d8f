#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class Component;

// The components that have work in one phase of the frame, in the order their objects and they
// were created, so a frame visits only those instead of the whole scene. Components join and
// leave while a visit runs, as the original walk over every component would have seen them: one
// that joins after the component being visited is visited in the same pass, one that joins before
// it waits for the next, and one that leaves is not visited again.
class PhaseList {
public:
    // Nothing happens when it is already in, or already out.
    void join(Component& component);
    void leave(Component& component);

    template <class Visit>
    void visit(Visit&& visit) {
        visiting_ = true;
        for (next_ = 0; next_ < members_.size();) {
            Component& component = *members_[next_++];
            visit(component);
        }
        visiting_ = false;
    }

    std::size_t size() const { return members_.size(); }

private:
    std::vector<Component*> members_;
    // While a visit runs: the index of the member it visits next.
    std::size_t next_ = 0;
    bool visiting_ = false;
};
