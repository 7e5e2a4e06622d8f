#pragma once

#include "game/EngineFixture.h"

#include <optional>
#include <string>
#include <vector>

using Steps = std::vector<std::optional<QueueItemType>>;

// Anna seated and current, the queue open; the card database holds one job.
class QueueStepsFixture : public EngineFixture {
protected:
    std::string database() const override {
        return R"({"Work": {"повар": {"title": {"ru": "Повар"}, "description": {"ru": "Кухня."}, "income": 1500}}})";
    }
    void SetUp() override {
        EngineFixture::SetUp();
        anna = Seat("Анна");
        game->ResumeQueue();
    }
    Player* anna = nullptr;
};
