/*
 * Runs one instance twice through a pool and checks that both ways of handing it back leave it
 * idle there.
 */
#include "utils/balnith/ConcurrentPoolExample.h"

#include "utils/balnith/ConcurrentPool.h"

namespace BalnithEngine::ObjectPool {

bool ConcurrentPoolExample::Example() {
    ConcurrentPool<MyObject> pool("Pool of MyObject");
    std::shared_ptr<MyObject> first = pool.Acquire();
    first->Name = "first";
    first->Dispose();
    // The local pointer still shares ownership of the idle instance, so its name can be read.
    const bool backEmptied = pool.AvailableCount() == 1 && first->Name.empty();

    std::shared_ptr<MyObject> again = pool.Acquire();
    const bool same = again == first;
    again->TryRelease();
    return backEmptied && same && pool.AvailableCount() == 1 && pool.InUseCount() == 0;
}

}  // namespace BalnithEngine::ObjectPool
