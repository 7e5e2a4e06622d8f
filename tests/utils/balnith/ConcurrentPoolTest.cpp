/*
 * Drives a pool of reusable objects through acquiring, releasing, disposing and destruction, and
 * reads the effects from its counts and from a journal the objects write. An object leaves through
 * Acquire and comes back by Release, Dispose, TryRelease or the loss of its last shared_ptr, and
 * each way back runs Recycle. Dispose(true) is noted when Dispose is called on an idle or unpooled
 * object, Dispose(false) when the last owner drops an unpooled one. The fixture owns the journal,
 * so pools and objects are locals of the tests and end before it.
 */
#include "utils/balnith/ConcurrentPool.h"
#include "utils/balnith/ConcurrentPoolExample.h"
#include "utils/balnith/RecyclableObject.h"

#include "engine/Debug.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace BalnithEngine::ObjectPool;

// Counts what happens to it in a journal that outlives it.
class Tracked : public RecyclableObject {
public:
    // The journal is optional because a pool built from a capacity alone makes its objects without
    // arguments.
    explicit Tracked(std::vector<std::string>* journal = nullptr) : journal_(journal) {}
    using RecyclableObject::Dispose;
    void Recycle() override { note("recycle"); }

protected:
    // Declaring this overload hides the base class's Dispose(), which the tests call; the using
    // line above brings it back.
    void Dispose(bool disposing) override { note(disposing ? "dispose(true)" : "dispose(false)"); }

private:
    void note(const std::string& what) {
        if (journal_)
            journal_->push_back(what);
    }
    std::vector<std::string>* journal_;
};

class ConcurrentPoolTest : public testing::Test {
protected:
    // Gives the pool its way to make an object when none is idle. The lambda captures the fixture,
    // so a pool that uses it must not outlive the fixture.
    ConcurrentPool<Tracked>::CreateInstanceDelegate maker() {
        return [this](IRecycler<Tracked>&) { return std::make_unique<Tracked>(&journal); };
    }
    std::vector<std::string> journal;
};

TEST_F(ConcurrentPoolTest, AnEmptyPoolMakesAnInstanceAndTheNextAcquireReusesIt) {
    ConcurrentPool<Tracked> pool("pool", maker());
    EXPECT_TRUE(pool.IsEmpty());

    std::shared_ptr<Tracked> first = pool.Acquire();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->ObjectAcquired);
    EXPECT_TRUE(first->IsPooled());
    EXPECT_EQ(pool.InUseCount(), 1);
    EXPECT_EQ(pool.Count(), 1);

    // first goes on sharing the object after the release, which lets the next Acquire be compared
    // with it.
    pool.Release(*first);
    EXPECT_EQ(journal, std::vector<std::string>{"recycle"});
    EXPECT_EQ(pool.AvailableCount(), 1);
    EXPECT_EQ(pool.InUseCount(), 0);
    EXPECT_EQ(pool.Acquire(), first);
    EXPECT_EQ(pool.ToString(), "pool");
}

TEST_F(ConcurrentPoolTest, AnInitialCapacityIsMadeIdleAndHandedOutOldestFirst) {
    ConcurrentPool<Tracked> pool("pool", 3);
    EXPECT_EQ(pool.AvailableCount(), 3);
    EXPECT_EQ(pool.Count(), 3);
    // Call the idle objects x, y, z. a takes x and b takes y, and releasing a queues x behind z.
    // So c gets z, and the next Acquire gives x again without making a fourth.
    const std::shared_ptr<Tracked> a = pool.Acquire();
    const std::shared_ptr<Tracked> b = pool.Acquire();
    pool.Release(*a);
    const std::shared_ptr<Tracked> c = pool.Acquire();
    EXPECT_NE(c, a);
    EXPECT_NE(c, b);
    EXPECT_EQ(pool.Acquire(), a);
    EXPECT_EQ(pool.Count(), 3);
}

TEST_F(ConcurrentPoolTest, ReleasingTheSameInstanceTwiceIsRefused) {
    ConcurrentPool<Tracked> pool("twice", maker());
    std::shared_ptr<Tracked> instance = pool.Acquire();
    pool.Release(*instance);

    Debug::Capture capture;
    pool.Release(*instance);
    EXPECT_EQ(capture.count("released twice"), 1);
    EXPECT_EQ(pool.AvailableCount(), 1);
    EXPECT_EQ(pool.InUseCount(), 0);
    EXPECT_EQ(journal, std::vector<std::string>{"recycle"});
    // So it is never handed out to two owners.
    EXPECT_EQ(pool.Acquire(), instance);
    // Nothing is idle by now, so a new object is made. Had the second release queued the object
    // again, this call would hand out the same one.
    EXPECT_NE(pool.Acquire(), instance);
}

TEST_F(ConcurrentPoolTest, DisposingAnAcquiredObjectReturnsItAndAnUnpooledOneOnlyRunsTheHook) {
    ConcurrentPool<Tracked> pool("pool", maker());
    std::shared_ptr<Tracked> pooled = pool.Acquire();
    // On an acquired object Dispose means giving it back: the journal shows "recycle" and no
    // "dispose(true)".
    pooled->Dispose();
    EXPECT_FALSE(pooled->ObjectAcquired);
    EXPECT_EQ(pool.AvailableCount(), 1);
    EXPECT_EQ(journal, std::vector<std::string>{"recycle"});

    // Disposing it again while idle is not acquired: only the hook.
    pooled->Dispose();
    EXPECT_EQ(pool.AvailableCount(), 1);

    auto loose = std::make_shared<Tracked>(&journal);
    loose->Dispose();
    loose->TryRelease();
    EXPECT_EQ(journal, (std::vector<std::string>{"recycle", "dispose(true)", "dispose(true)"}));
}

TEST_F(ConcurrentPoolTest, TryReleaseGivesBackOnlyAnAcquiredObject) {
    ConcurrentPool<Tracked> pool("pool", maker());
    std::shared_ptr<Tracked> instance = pool.Acquire();
    instance->TryRelease();
    // The object is no longer acquired, so this call does nothing. Unlike a second pool Release,
    // it is an accepted way to give back an object that may be back already.
    instance->TryRelease();
    EXPECT_EQ(pool.AvailableCount(), 1);
    EXPECT_EQ(journal, std::vector<std::string>{"recycle"});
}

TEST_F(ConcurrentPoolTest, AnAcquiredObjectItsLastOwnerDropsGoesBackToThePool) {
    ConcurrentPool<Tracked> pool("pool", maker());
    // A plain address, because a second shared_ptr would keep the object from losing its last
    // owner at the end of the block.
    Tracked* address = nullptr;
    {
        std::shared_ptr<Tracked> instance = pool.Acquire();
        address = instance.get();
    }
    EXPECT_EQ(journal, std::vector<std::string>{"recycle"});
    EXPECT_EQ(pool.AvailableCount(), 1);
    EXPECT_EQ(pool.InUseCount(), 0);
    std::shared_ptr<Tracked> again = pool.Acquire();
    EXPECT_EQ(again.get(), address);
    // It goes back again the same way.
    again.reset();
    EXPECT_EQ(pool.AvailableCount(), 1);
}

TEST_F(ConcurrentPoolTest, AfterThePoolsDisposeIdleInstancesAreUnboundAndUsedOnesStillComeBack) {
    ConcurrentPool<Tracked> pool("pool", maker());
    std::shared_ptr<Tracked> idle = pool.Acquire();
    std::shared_ptr<Tracked> used = pool.Acquire();
    pool.Release(*idle);

    // Dispose lets go of the idle objects and unbinds them. An object in use keeps its tie to the
    // pool and can still return, which takes AvailableCount from 0 to 1 again.
    pool.Dispose();
    EXPECT_EQ(pool.AvailableCount(), 0);
    EXPECT_FALSE(idle->IsPooled());
    EXPECT_TRUE(used->IsPooled());

    used->TryRelease();
    EXPECT_EQ(pool.AvailableCount(), 1);
    // Unpooled, its last owner finishes it.
    idle.reset();
    EXPECT_EQ(journal.back(), "dispose(false)");
}

TEST_F(ConcurrentPoolTest, AnObjectThatOutlivesItsPoolIsFinishedByItsLastOwner) {
    std::shared_ptr<Tracked> survivor;
    {
        ConcurrentPool<Tracked> pool("gone", maker());
        survivor = pool.Acquire();
    }
    // With the pool gone, the release clears ObjectAcquired but recycles nothing, which is why the
    // journal ends with a single entry.
    survivor->TryRelease();
    EXPECT_FALSE(survivor->ObjectAcquired);
    survivor.reset();
    EXPECT_EQ(journal, std::vector<std::string>{"dispose(false)"});
}

class Other : public RecyclableObject {
public:
    void Recycle() override {}
};

TEST_F(ConcurrentPoolTest, TheUntypedReleaseIgnoresAnotherItemType) {
    ConcurrentPool<Tracked> pool("pool", maker());
    IRecycler<>& untyped = pool;
    auto other = std::make_shared<Other>();
    // The untyped interface accepts any recyclable, so the wrong type shows only at run time. The
    // pool does not take the object in, and AvailableCount stays 0.
    untyped.Release(*other);
    EXPECT_EQ(untyped.AvailableCount(), 0);

    std::shared_ptr<IRecyclable> acquired = untyped.AcquireRecyclable();
    EXPECT_NE(dynamic_cast<Tracked*>(acquired.get()), nullptr);
    EXPECT_EQ(untyped.InUseCount(), 1);
}

TEST(ConcurrentPoolExampleTest, TheExampleGetsTheSameObjectBackEmptied) {
    Debug::Capture capture;
    // The example reports through its return value and logs nothing on success.
    EXPECT_TRUE(ConcurrentPoolExample::Example());
    EXPECT_TRUE(capture.lines().empty());
}

}  // namespace
