#pragma once

#include "utils/balnith/IRecyclable.h"

#include <cstdint>
#include <memory>

namespace BalnithEngine::ObjectPool {

// A pool: `IRecycler<>` hands out and takes back any recyclable; `IRecycler<T>` adds the typed
// operations. (The untyped acquire has a name of its own: C++ cannot overload on the result.)
template <class T = void>
class IRecycler;

template <>
class IRecycler<void> {
public:
    virtual ~IRecycler() = default;

    virtual std::shared_ptr<IRecyclable> AcquireRecyclable() = 0;
    virtual void Release(IRecyclable& instance) = 0;
    // Instances in use and idle.
    virtual int32_t Count() const = 0;
    // Idle instances.
    virtual int32_t AvailableCount() const = 0;
    virtual int32_t InUseCount() const = 0;
};

template <class T>
class IRecycler : public IRecycler<void> {
public:
    using IRecycler<void>::Release;

    virtual std::shared_ptr<T> Acquire() = 0;
    virtual void Release(T& instance) = 0;
};

}  // namespace BalnithEngine::ObjectPool
