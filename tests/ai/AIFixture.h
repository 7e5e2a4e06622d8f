#pragma once

#include "../player/PlayerFixture.h"

#include "ai/AIDecision.h"
#include "ai/AIManager.h"
#include "engine/Random.h"

#include <string>
#include <vector>

// A computer opponent on the board, the rules' manager, and every finished trace collected.
class AIFixture : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        player->isBot = true;
        player->title = "Бот";
        game->SeatAsCurrent(player);
        ai = Scene::current().createObject("AI")->addComponent<AIManager>();
        previous_ = AIDecision::SetListener([this](const std::string& text) { traces.push_back(text); });
    }
    void TearDown() override { AIDecision::SetListener(previous_); }

    // Whether some finished trace holds the text.
    bool Traced(const std::string& fragment) const {
        for (const std::string& trace : traces)
            if (trace.find(fragment) != std::string::npos)
                return true;
        return false;
    }
    static std::string Plus(const std::string& text) { return AIDecision::markTrue + " " + text + "</color>"; }
    static std::string Minus(const std::string& text) { return AIDecision::markFalse + " " + text + "</color>"; }
    static std::string Then(const std::string& text) { return AIDecision::markConsequence + " " + text + "</color>"; }
    static std::string NoteOf(const std::string& text) { return AIDecision::markNote + text + "</color>"; }

    // How many draws the shared generator made since it was seeded with 1 (up to 200).
    static int DrawsSinceSeed() {
        const uint32_t next = Random::NextUInt();
        Random::Seed(1);
        for (int draws = 0; draws < 200; ++draws)
            if (Random::NextUInt() == next)
                return draws;
        return -1;
    }

    // The derived figures the rules read, set by hand (the next balance recomputation resets them).
    void Figures(int32_t income, int32_t expense, int32_t time) {
        player->income = income;
        player->expense = expense;
        player->time = time;
    }
    void Cash(int64_t money) { player->MoneyOpValue(money - player->money()); }

    AIManager* ai = nullptr;
    std::vector<std::string> traces;

private:
    AIDecision::Listener previous_;
};
