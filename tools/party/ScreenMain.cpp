// The party of lifegame_party played on the game screen at 1280 by 720, painted after every frame:
//   lifegame_party_screen SEED [--log FILE] [--no-audit] [--frames N]
// Its line adds the percentiles of each frame's model work and painting in microseconds, the
// frames that painted anything and the pixels painted a frame.
#include <QApplication>

#include "PartyCommand.h"
#include "ScreenPartyRun.h"

int main(int argc, char** argv) {
    return PlayPartyCommand<QApplication, ScreenPartyRun>(argc, argv, "lifegame_party_screen");
}
