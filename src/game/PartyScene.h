#pragma once

// The scene a party is played in, without a screen: every manager of the rules, created in one go
// so that none relies on another's creation order, only on all of them being there before any
// first runs. The game screen builds it and adds its own pieces to it.
class PartyScene {
public:
    PartyScene() = delete;
    static void Build();
};
