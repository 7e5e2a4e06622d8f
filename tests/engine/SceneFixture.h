#pragma once

#include "engine/Component.h"
#include "engine/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Every case starts and ends with a fresh scene; frames are stepped by hand at 40 frames a second.
// The journal outlives the scene, so teardown callbacks can still write to it.
class SceneFixture : public testing::Test {
protected:
    static constexpr double FrameSeconds = 1.0 / 40.0;

    void SetUp() override { Scene::resetCurrent(); }
    void TearDown() override { Scene::resetCurrent(); }
    // For cases that run a table: a fresh scene and an empty journal.
    void restart() {
        Scene::resetCurrent();
        journal.clear();
    }

    static Scene& scene() { return Scene::current(); }
    static void stepFrames(int frames, double seconds = FrameSeconds) {
        for (int i = 0; i < frames; ++i)
            scene().step(seconds);
    }

    std::vector<std::string> journal;
};

// Writes every callback it gets, as "<name>.<callback>", into a shared journal.
class JournalComponent : public Component {
public:
    JournalComponent(std::vector<std::string>& journal, std::string name) : journal_(journal), name_(std::move(name)) {}

protected:
    void note(const std::string& what) { journal_.push_back(name_ + "." + what); }
    void OnCreate() override { note("create"); }
    void OnEnable() override { note("enable"); }
    void OnFirstRun() override { note("firstRun"); }
    void OnUpdate() override { note("update"); }
    void OnDisable() override { note("disable"); }
    void OnDestroy() override { note("destroy"); }

    std::vector<std::string>& journal_;
    std::string name_;
};
