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

    // A running party of humans on the first characters, as the turn engine sets it up.
    void StartParty(std::size_t seats) {
        std::vector<Player*> party;
        for (std::size_t i = 0; i < seats; ++i) {
            Player* player = game()->GetInstantiatedPlayer();
            player->SetupFromCharacterCard(deck()->characterCards[i], static_cast<int32_t>(i));
            party.push_back(player);
        }
        game()->SetupParty(party, nullptr);
        StepSeconds(0.6);
    }
};
