#pragma once

#include "PartyRun.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class GameScreen;

// The party of PartyRun played on the game screen (under offscreen Qt as well), which is painted
// after every frame; each frame's model work and painting are timed. It needs a QApplication.
class ScreenPartyRun : public PartyRun {
public:
    // The game window's size the party plays at.
    static constexpr int kScreenWidth = 1280;
    static constexpr int kScreenHeight = 720;

    explicit ScreenPartyRun(uint32_t seed, std::string logFile = {}, bool audit = true);
    ~ScreenPartyRun() override;

protected:
    void ResetProcess() override;
    void BuildScene() override;
    // The frame, then the paints it asked for, each timed; then the offer window's card.
    void StepFrame() override;
    // The interface state and the windows that are on.
    std::string StallDetails() const override;
    void AddToReport(QJsonObject& line) const override;

private:
    std::unique_ptr<GameScreen> screen_;
    // Per frame, in microseconds: the scene's frame, and the painting after it.
    std::vector<int64_t> frameMicros_;
    std::vector<int64_t> paintMicros_;
    int64_t framesPainted_ = 0;
};
