/*
 * Checks how PoolObjects fills its pools over time and which widget a request gets. Each frame
 * adds at most one widget, pool by pool in list order, until every pool has its size; GetObject
 * may come at any point in between. A hidden widget is free and a shown one is in use, so callers
 * give a widget back by hiding it. The tests read poolDict directly to see what is registered.
 */
#include "engine/Debug.h"
#include "engine/Scene.h"
#include "ui/PoolObjects.h"

#include <gtest/gtest.h>
#include <QWidget>

#include <memory>

namespace {

class PoolObjectsTest : public testing::Test {
protected:
    // The factory makes bare widgets, since only their number, parent and hidden state matter
    // here.
    static Pool MakePool(const std::string& name, int32_t size) {
        return {name, [](QWidget* parent) { return new QWidget(parent); }, size};
    }
    PoolObjects* Make(std::vector<Pool> pools) {
        return Scene::current().createObject("Pools")->addComponent<PoolObjects>(PoolSettings{std::move(pools)});
    }
    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            Scene::current().step(0.025);
    }
    // A missing pool and an empty one both count 0, so tests that must tell them apart also ask
    // poolDict.contains.
    static std::size_t Count(PoolObjects& pools, const std::string& name) {
        const auto* objects = pools.poolDict.find(name);
        return objects ? objects->size() : 0;
    }
};

TEST_F(PoolObjectsTest, ThePoolsFillOneWidgetAFrameInListOrder) {
    PoolObjects* pools = Make({MakePool("headerView", 2), MakePool("elementView", 1)});
    EXPECT_FALSE(pools->poolDict.contains("headerView"));
    Step();
    EXPECT_EQ(Count(*pools, "headerView"), 1u);
    EXPECT_FALSE(pools->poolDict.contains("elementView"));
    Step();
    EXPECT_EQ(Count(*pools, "headerView"), 2u);
    Step();
    EXPECT_EQ(Count(*pools, "elementView"), 1u);
    // Frames beyond the three needed must add nothing.
    Step(3);
    EXPECT_EQ(Count(*pools, "headerView"), 2u);
    EXPECT_EQ(Count(*pools, "elementView"), 1u);
    for (const auto& widget : *pools->poolDict.find("headerView"))
        EXPECT_TRUE(widget->isHidden());
}

TEST_F(PoolObjectsTest, APoolOfSizeZeroIsRegisteredEmptyAndItsFirstRequestMakesOne) {
    PoolObjects* pools = Make({MakePool("empty", 0)});
    Step();
    ASSERT_TRUE(pools->poolDict.contains("empty"));
    EXPECT_EQ(Count(*pools, "empty"), 0u);
    QWidget* widget = pools->GetObject("empty");
    ASSERT_NE(widget, nullptr);
    // isHidden tells whether the widget itself is hidden; isVisible would also depend on its
    // parents being on screen.
    EXPECT_FALSE(widget->isHidden());
    EXPECT_EQ(Count(*pools, "empty"), 1u);
}

TEST_F(PoolObjectsTest, ARequestWhenAllAreInUseAddsExactlyOneAndAFreedOneIsHandedOutAgain) {
    PoolObjects* pools = Make({MakePool("rows", 2)});
    Step(3);
    QWidget* first = pools->GetObject("rows");
    QWidget* second = pools->GetObject("rows");
    EXPECT_NE(first, second);
    // Both widgets are shown by now, so the pool has to grow from 2 to 3.
    QWidget* third = pools->GetObject("rows");
    EXPECT_EQ(Count(*pools, "rows"), 3u);
    EXPECT_FALSE(third->isHidden());
    second->hide();
    EXPECT_EQ(pools->GetObject("rows"), second);
    EXPECT_EQ(Count(*pools, "rows"), 3u);
}

TEST_F(PoolObjectsTest, AReparentedFreeWidgetIsHandedOutWhereItIsAsItsParentsLastChild) {
    PoolObjects* pools = Make({MakePool("rows", 1)});
    Step(2);
    QWidget list;
    QWidget* row = pools->GetObject("rows");
    row->setParent(&list);
    // Made after the row moved in, so the children start as row, later. The request must turn that
    // into later, row.
    auto* later = new QWidget(&list);
    row->hide();
    ASSERT_EQ(list.children().front(), row);
    EXPECT_EQ(pools->GetObject("rows"), row);
    EXPECT_EQ(row->parentWidget(), &list);
    EXPECT_FALSE(row->isHidden());
    EXPECT_EQ(list.children().back(), row);
    EXPECT_EQ(list.children().front(), later);
}

TEST_F(PoolObjectsTest, ARequestForAListedPoolNotYetReachedRegistersItAndTheFillingTopsItUp) {
    PoolObjects* pools = Make({MakePool("first", 2), MakePool("late", 2)});
    Step();
    ASSERT_FALSE(pools->poolDict.contains("late"));
    // After one frame the filling is still busy with "first", so this request has to register
    // "late" itself.
    QWidget* early = pools->GetObject("late");
    ASSERT_NE(early, nullptr);
    EXPECT_EQ(Count(*pools, "late"), 1u);
    Step(4);
    // The early widget counts towards the size of 2: the filling adds one, not two.
    EXPECT_EQ(Count(*pools, "late"), 2u);
    EXPECT_EQ(pools->poolDict.find("late")->front(), early);
}

TEST_F(PoolObjectsTest, AnUnknownNameGivesNoneAndMakesNoPool) {
    PoolObjects* pools = Make({MakePool("rows", 1)});
    Step(2);
    EXPECT_EQ(pools->GetObject("nothing"), nullptr);
    // AddObject is asked as well, since it could register a pool without GetObject.
    EXPECT_EQ(pools->AddObject("nothing"), nullptr);
    EXPECT_FALSE(pools->poolDict.contains("nothing"));
}

TEST_F(PoolObjectsTest, AWidgetDestroyedWithItsParentIsNeverHandedOut) {
    PoolObjects* pools = Make({MakePool("rows", 1)});
    Step(2);
    auto list = std::make_unique<QWidget>();
    QWidget* row = pools->GetObject("rows");
    row->setParent(list.get());
    // Deletes the row along with its parent, as Qt does with children. The pool still had it on
    // its list and must drop it before handing out the next; the count stays 1 because the new
    // widget takes its place.
    list.reset();
    QWidget* next = pools->GetObject("rows");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(Count(*pools, "rows"), 1u);
    EXPECT_EQ(pools->poolDict.find("rows")->front(), next);
}

TEST_F(PoolObjectsTest, ADuplicatePoolNameIsLoggedAndSkipped) {
    // Capturing starts before the pools are made, so the error is caught whenever it is logged.
    Debug::Capture log;
    PoolObjects* pools = Make({MakePool("rows", 1), MakePool("rows", 3)});
    // Six frames would be enough for all four widgets, so a count of 1 shows that the second entry
    // was skipped and not merely late.
    Step(6);
    EXPECT_EQ(Count(*pools, "rows"), 1u);
    EXPECT_TRUE(log.containsAt(Debug::Level::Error, "a second pool named \"rows\""));
}

}  // namespace
