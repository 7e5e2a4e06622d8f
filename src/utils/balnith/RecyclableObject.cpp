/*
 * Carries a pooled object back to its pool, on request or when its last shared pointer drops it.
 * Both ways go through HandBack, which runs the bound release. In the deleter no shared pointer is
 * left, so the pool gets new ownership from ClaimHandedBack, and two thread-local variables tell
 * the deleter whether that happened.
 */
#include "utils/balnith/RecyclableObject.h"

#include <utility>

namespace BalnithEngine::ObjectPool {

namespace {

// The instance its last owner is handing back right now, and whether a pool took it.
thread_local IRecyclable* handingBack = nullptr;
thread_local bool handedBackTaken = false;

}  // namespace

void RecyclableObject::Bind(ReleaseInstanceDelegate releaser) {
    Release = std::move(releaser);
}

void RecyclableObject::OnAcquire() {
    ObjectAcquired = true;
}

void RecyclableObject::Dispose() {
    if (!HandBack())
        Dispose(true);
}

void RecyclableObject::TryRelease() {
    HandBack();
}

void RecyclableObject::Dispose(bool) {}

bool RecyclableObject::HandBack() {
    if (!IsPooled() || !ObjectAcquired)
        return false;
    // Cleared before the release runs, so handing back again before the next OnAcquire does
    // nothing.
    ObjectAcquired = false;
    // A copy: the pool may rebind the object while its operation runs.
    const ReleaseInstanceDelegate release = Release;
    release(*this);
    return true;
}

void ReturnToPoolOrDelete::operator()(IRecyclable* item) const {
    if (auto* object = dynamic_cast<RecyclableObject*>(item)) {
        // Saved and restored because a release may drop another pooled instance, which nests this
        // deleter on the same thread.
        IRecyclable* const outer = std::exchange(handingBack, item);
        const bool outerTaken = std::exchange(handedBackTaken, false);
        const bool pooled = object->HandBack();
        const bool taken = handedBackTaken;
        handingBack = outer;
        handedBackTaken = outerTaken;
        // Having run the release is not enough: when the pool is gone nothing claims the object,
        // and it is deleted below.
        if (pooled && taken)
            return;
        object->Dispose(false);
    }
    delete item;
}

std::shared_ptr<IRecyclable> ReturnToPoolOrDelete::ClaimHandedBack(IRecyclable& item) {
    if (handingBack != &item || handedBackTaken)
        return nullptr;
    handedBackTaken = true;
    return std::shared_ptr<IRecyclable>(&item, ReturnToPoolOrDelete{});
}

}  // namespace BalnithEngine::ObjectPool
