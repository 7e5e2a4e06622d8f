#pragma once

#include <functional>
#include <memory>

namespace BalnithEngine::ObjectPool {

class IRecyclable;

// A pool's release operation, bound into every instance it hands out.
using ReleaseInstanceDelegate = std::function<void(IRecyclable&)>;

// An object a pool hands out. Pooled instances are held by shared pointers, so a pool can take an
// instance back from a plain reference to it.
class IRecyclable : public std::enable_shared_from_this<IRecyclable> {
public:
    virtual ~IRecyclable() = default;

    // Resets the object as it goes back into its pool.
    virtual void Recycle() = 0;
    // Gives it the pool's release operation; an empty one unbinds it.
    virtual void Bind(ReleaseInstanceDelegate releaser) = 0;
    // Marks it as handed out.
    virtual void OnAcquire() = 0;
};

// The deleter of every pooled instance: when the last owner of an instance that is pooled and
// handed out drops it, the instance goes back to its pool instead of being destroyed.
struct ReturnToPoolOrDelete {
    void operator()(IRecyclable* item) const;

    // For a pool taking back an instance no shared pointer holds any more: ownership of it when
    // it is the one being handed back by its last owner right now, else null.
    static std::shared_ptr<IRecyclable> ClaimHandedBack(IRecyclable& item);
};

}  // namespace BalnithEngine::ObjectPool
