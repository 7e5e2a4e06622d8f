#pragma once

#include "engine/Debug.h"
#include "utils/balnith/IRecycler.h"

#include <algorithm>
#include <atomic>
#include <concepts>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

namespace BalnithEngine::ObjectPool {

// A pool of recyclable objects of one type. Idle instances wait in a first-in first-out queue;
// handed-out ones are counted. Instances are held by shared pointers: one whose last owner drops
// it while it is handed out comes back to the pool (see RecyclableObject).
// Safe to use from several threads: the queue is guarded by a lock and the in-use count is atomic;
// Count adds two numbers read one after the other and is not a consistent snapshot.
template <class T>
requires std::derived_from<T, IRecyclable>
class ConcurrentPool : public IRecycler<T> {
public:
    // Makes a new instance for the pool; an empty one means T's default constructor.
    using CreateInstanceDelegate = std::function<std::unique_ptr<T>(IRecycler<T>& pool)>;

    explicit ConcurrentPool(std::string name) : ConcurrentPool(std::move(name), CreateInstanceDelegate{}, 0) {}
    ConcurrentPool(std::string name, CreateInstanceDelegate constructor)
        : ConcurrentPool(std::move(name), std::move(constructor), 0) {}
    ConcurrentPool(std::string name, int32_t initialCapacity)
        : ConcurrentPool(std::move(name), CreateInstanceDelegate{}, initialCapacity) {}
    ConcurrentPool(std::string name, CreateInstanceDelegate constructor, int32_t initialCapacity)
        : Name(std::move(name)), Constructor(std::move(constructor)) {
        Releaser = [this, alive = std::weak_ptr<void>(alive_)](IRecyclable& instance) {
            // An instance that outlives its pool has nowhere to go back to.
            if (!alive.expired())
                Release(instance);
        };
        for (int32_t i = 0; i < initialCapacity; ++i)
            if (std::shared_ptr<T> instance = CreateInstance()) {
                const std::lock_guard guard(lock_);
                Instances.push_back(std::move(instance));
            }
    }

    ConcurrentPool(const ConcurrentPool&) = delete;
    ConcurrentPool& operator=(const ConcurrentPool&) = delete;
    ~ConcurrentPool() override { DisposeIdle(); }

    std::string Name;
    CreateInstanceDelegate Constructor;
    // This pool's untyped release, bound into every instance it makes.
    ReleaseInstanceDelegate Releaser;

    // The oldest idle instance, or a new one when none is idle; marked as handed out.
    std::shared_ptr<T> Acquire() override {
        ++InstancesInUseCount;
        std::shared_ptr<T> instance;
        {
            const std::lock_guard guard(lock_);
            if (!Instances.empty()) {
                instance = std::move(Instances.front());
                Instances.pop_front();
            }
        }
        if (!instance)
            instance = CreateInstance();
        if (!instance) {
            --InstancesInUseCount;
            return nullptr;
        }
        instance->OnAcquire();
        return instance;
    }

    void Release(T& instance) override { Release(static_cast<IRecyclable&>(instance)); }

    // Recycles the instance and queues it as idle. Where it came from is not checked, but one
    // already idle here is refused with a log line, so it can never be handed out twice; so is an
    // instance of another type, silently.
    void Release(IRecyclable& instance) override {
        auto* typed = dynamic_cast<T*>(&instance);
        if (!typed)
            return;
        std::shared_ptr<IRecyclable> owner = instance.weak_from_this().lock();
        if (!owner)
            owner = ReturnToPoolOrDelete::ClaimHandedBack(instance);
        if (!owner) {
            Debug::LogError("ConcurrentPool '" + Name + "': an instance not held by a shared pointer cannot be pooled");
            return;
        }
        const std::lock_guard guard(lock_);
        if (std::ranges::any_of(Instances, [typed](const std::shared_ptr<T>& idle) { return idle.get() == typed; })) {
            Debug::LogWarning("ConcurrentPool '" + Name +
                              "': an instance released twice, the second release is ignored");
            return;
        }
        typed->Recycle();
        Instances.push_back(std::shared_ptr<T>(owner, typed));
        --InstancesInUseCount;
    }

    std::shared_ptr<IRecyclable> AcquireRecyclable() override { return Acquire(); }

    int32_t Count() const override { return InstancesInUseCount.load() + AvailableCount(); }
    int32_t AvailableCount() const override {
        const std::lock_guard guard(lock_);
        return static_cast<int32_t>(Instances.size());
    }
    int32_t InUseCount() const override { return InstancesInUseCount.load(); }
    bool IsEmpty() const { return AvailableCount() == 0; }

    // Lets every idle instance go, unbound; instances in use stay bound and still come back.
    virtual void Dispose() { Dispose(true); }

    // A new instance bound to this pool, made by the constructor.
    virtual std::shared_ptr<T> CreateInstance() {
        if (!Constructor) {
            if constexpr (std::default_initializable<T>) {
                Constructor = [](IRecycler<T>&) { return std::make_unique<T>(); };
            } else {
                Debug::LogError("ConcurrentPool '" + Name + "': no constructor for an instance");
                return nullptr;
            }
        }
        std::unique_ptr<T> made = Constructor(*this);
        if (!made) {
            Debug::LogError("ConcurrentPool '" + Name + "': the constructor made no instance");
            return nullptr;
        }
        std::shared_ptr<T> instance(made.release(), ReturnToPoolOrDelete{});
        instance->Bind(Releaser);
        return instance;
    }

    std::string ToString() const { return Name; }

protected:
    virtual void Dispose(bool) { DisposeIdle(); }

    std::atomic<int32_t> InstancesInUseCount{0};
    std::deque<std::shared_ptr<T>> Instances;

private:
    void DisposeIdle() {
        std::deque<std::shared_ptr<T>> idle;
        {
            const std::lock_guard guard(lock_);
            idle.swap(Instances);
        }
        for (const std::shared_ptr<T>& instance : idle)
            instance->Bind({});
        // The idle instances nobody else holds are destroyed here, outside the lock.
    }

    mutable std::recursive_mutex lock_;
    // Expires with the pool, so that an instance released later finds no pool to go back to.
    std::shared_ptr<void> alive_ = std::make_shared<int>(0);
};

}  // namespace BalnithEngine::ObjectPool
