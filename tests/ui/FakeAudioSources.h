#pragma once

#include "support/FakeAudioSource.h"

#include "ui/SoundManager.h"

#include <cstddef>
#include <memory>
#include <vector>

// Makes fake sources for a SoundManager and keeps them reachable: the music source first, then the
// ambience source, then the effect sources in the order they were made.
class FakeAudioSources {
public:
    SoundManager::SourceMaker maker() {
        return [this] {
            auto source = std::make_unique<FakeAudioSource>();
            made.push_back(source.get());
            return source;
        };
    }
    FakeAudioSource& music() const { return *made.at(0); }
    FakeAudioSource& environment() const { return *made.at(1); }
    FakeAudioSource& effect(std::size_t index) const { return *made.at(2 + index); }
    std::size_t effectCount() const { return made.size() - 2; }

    std::vector<FakeAudioSource*> made;
};
