#pragma once

#include "support/screens/ScreenFixture.h"

#include "cards/CardsDeck.h"
#include "config/GameSettingsManager.h"
#include "game/GameManager.h"
#include "player/Player.h"
#include "shell/ShellServices.h"
#include "ui/InputRecord.h"

#include <gtest/gtest.h>
#include <QPushButton>
#include <QTest>

#include <string>
#include <vector>

// The shell's windows on the game screen's layer, driven as a player drives them.
class ShellFixture : public ScreenFixture {
protected:
    void TearDown() override {
        ShellServices::Reset();
        ScreenFixture::TearDown();
    }

    static void Key(int key) {
        InputRecord::Current().KeyPressed(key);
        InputRecord::Current().KeyReleased(key);
    }
    // A click, then the frame that reads it.
    static void Click(QPushButton* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible()) << button->objectName().toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }
    GameManager* game() const { return GameManager::instance(); }
    CardsDeck* deck() const { return CardsDeck::instance(); }

    struct Seat {
        std::size_t character = 0;
        std::string name;
    };
    // A running party of humans, each on its character with its typed name, as the turn engine
    // sets it up.
    void StartParty(const std::vector<Seat>& seats) {
        std::vector<Player*> party;
        for (const Seat& seat : seats) {
            Player* player = game()->GetInstantiatedPlayer();
            player->SetupFromCharacterCard(deck()->characterCards[seat.character],
                                           static_cast<int32_t>(seat.character));
            player->title = seat.name;
            party.push_back(player);
        }
        game()->SetupParty(party, nullptr);
        StepSeconds(0.6);
    }
    // On the first characters, without names.
    void StartParty(std::size_t seats) {
        std::vector<Seat> party;
        for (std::size_t i = 0; i < seats; ++i)
            party.push_back({i, {}});
        StartParty(party);
    }
};
