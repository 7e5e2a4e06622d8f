#pragma once

#include "utils/balnith/IRecyclable.h"

namespace BalnithEngine::ObjectPool {

// The usual base of pooled objects. Idle in its pool `ObjectAcquired` is false; handed out it is
// true; after its pool's Dispose it is unbound and its own Dispose finishes it.
class RecyclableObject : public IRecyclable {
public:
    // The bound pool's release operation; empty while not pooled.
    ReleaseInstanceDelegate Release;
    bool ObjectAcquired = false;

    void Recycle() override = 0;
    void Bind(ReleaseInstanceDelegate releaser) override;
    void OnAcquire() override;
    // Pooled and handed out: goes back to its pool and lives on there. Otherwise runs the disposing
    // hook with true.
    virtual void Dispose();

    bool IsPooled() const { return static_cast<bool>(Release); }
    // Pooled and handed out: goes back to its pool; otherwise nothing.
    void TryRelease();

protected:
    // Runs when the object is finished: with true from Dispose, with false when its last owner
    // drops it unpooled. A class that overrides it writes `using RecyclableObject::Dispose;` to
    // keep Dispose() callable.
    virtual void Dispose(bool disposing);

private:
    friend struct ReturnToPoolOrDelete;
    // Hands the object back when it is pooled and handed out; whether it was.
    bool HandBack();
};

}  // namespace BalnithEngine::ObjectPool
