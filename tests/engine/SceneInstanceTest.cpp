/*
 * Checks how scene-wide managers are looked up by type. A SceneInstance is placed by the caller
 * and instance() gives null while there is none; a SceneSingleton makes its own object on first
 * use and outlives screen changes. The cases follow the lookup through deferred and immediate
 * destruction, late addition and a full scene reset, where a stale cached pointer would show.
 */
#include "SceneFixture.h"

#include "engine/SceneInstance.h"
#include "engine/SceneSingleton.h"

namespace {

// Each class passes itself to the template, so the lookup of one manager type is separate from
// that of another.
class DeckManager : public SceneInstance<DeckManager> {};
class StockDesk : public SceneInstance<StockDesk> {};
class SoundDesk : public SceneInstance<SoundDesk> {
public:
    // Managers reach each other at first run, whatever their creation order.
    bool foundDeck = false;

protected:
    void OnFirstRun() override { foundDeck = DeckManager::instance() != nullptr; }
};
class Trophies : public SceneSingleton<Trophies> {};

using SceneInstanceTest = SceneFixture;

TEST_F(SceneInstanceTest, InstanceIsFoundOnFirstUseAndCachedUntilDestroyed) {
    EXPECT_EQ(DeckManager::instance(), nullptr);
    auto* deck = scene().createObject("deck")->addComponent<DeckManager>();
    EXPECT_EQ(DeckManager::instance(), deck);

    deck->gameObject()->destroy();
    EXPECT_EQ(DeckManager::instance(), deck);  // until the end of the frame
    stepFrames(1);
    EXPECT_EQ(DeckManager::instance(), nullptr);

    auto* replacement = scene().createObject("deck")->addComponent<DeckManager>();
    EXPECT_EQ(DeckManager::instance(), replacement);
    // Unlike destroy(), this takes effect at once, so the lookup must be empty without a frame
    // being stepped.
    replacement->gameObject()->destroyNow();
    EXPECT_EQ(DeckManager::instance(), nullptr);
}

TEST_F(SceneInstanceTest, AManagerMissingAtFirstIsFoundOnceAddedEvenToAnOlderObject) {
    GameObject* holder = scene().createObject("holder");
    // Asked twice so that a remembered miss would show: the manager added below must still be
    // found.
    EXPECT_EQ(StockDesk::instance(), nullptr);
    EXPECT_EQ(StockDesk::instance(), nullptr);
    auto* desk = holder->addComponent<StockDesk>();
    EXPECT_EQ(StockDesk::instance(), desk);
}

TEST_F(SceneInstanceTest, AFreshSceneOfManagersIsBuiltAndTornDown) {
    // The second round runs in a scene built after a reset, so a pointer kept from the first round
    // would fail the comparisons.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        GameObject* managers = scene().createObject("Managers");
        // Added before the deck manager on purpose. Looking for the deck at creation would find
        // nothing, while first run comes only after both exist.
        auto* sound = managers->addComponent<SoundDesk>();
        auto* deck = managers->addComponent<DeckManager>();
        auto* stock = scene().createObject("Stock")->addComponent<StockDesk>();
        stepFrames(1);
        EXPECT_TRUE(sound->foundDeck);
        EXPECT_EQ(DeckManager::instance(), deck);
        EXPECT_EQ(StockDesk::instance(), stock);
        EXPECT_EQ(SoundDesk::instance(), sound);
        Scene::resetCurrent();
        EXPECT_EQ(DeckManager::instance(), nullptr);
        EXPECT_EQ(StockDesk::instance(), nullptr);
    }
}

TEST_F(SceneInstanceTest, SceneSingletonIsCreatedOnceAndSurvivesScreenChanges) {
    Trophies* trophies = Trophies::instance();
    ASSERT_NE(trophies, nullptr);
    // The object is named after its type, with the namespace included.
    EXPECT_EQ(trophies->gameObject()->name(), "(anonymous namespace)::Trophies");
    EXPECT_TRUE(trophies->gameObject()->survivesScreenChange());
    EXPECT_EQ(Trophies::instance(), trophies);
    scene().changeScreen();
    stepFrames(1);
    EXPECT_EQ(Trophies::instance(), trophies);
    EXPECT_EQ(scene().findAll<Trophies>().size(), 1u);
}

}  // namespace

namespace {

TEST_F(SceneInstanceTest, SceneSingletonAddedToAnOrdinaryObjectRegistersAndSurvivesFromItsCreation) {
    // Here the component is placed by hand before instance() is called, so the lookup must return
    // this one and not create a second. Being added also marks its ordinary object as a survivor.
    Trophies* placed = scene().createObject("Shelf")->addComponent<Trophies>();
    EXPECT_TRUE(placed->gameObject()->survivesScreenChange());
    EXPECT_EQ(Trophies::instance(), placed);
    scene().changeScreen();
    stepFrames(2);
    EXPECT_EQ(Trophies::instance(), placed);
    EXPECT_FALSE(placed->isDestroyed());
}

}  // namespace
