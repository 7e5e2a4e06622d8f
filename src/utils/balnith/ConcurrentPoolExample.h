#pragma once

#include "utils/balnith/RecyclableObject.h"

#include <string>

namespace BalnithEngine::ObjectPool {

// How a pool is meant to be used, as running code.
class ConcurrentPoolExample {
public:
    class MyObject : public RecyclableObject {
    public:
        std::string Name;

        void Recycle() override { Name.clear(); }
    };

    // Acquires an object, disposes of it (it goes back to the pool, its name emptied), acquires
    // again (the same object comes back) and gives it back with TryRelease. Whether it did.
    static bool Example();
};

}  // namespace BalnithEngine::ObjectPool
