// One seeded party of four computer opponents on the packaged data, played on the model alone as
// fast as the machine allows until every seat has left, and told as one JSON line on standard
// output:
//   lifegame_party SEED [--log FILE] [--no-audit] [--frames N]
// The data folder is a temporary one, so no save or preference of the user is touched. The
// diagnostics log goes to FILE when given; on a stall or a broken invariant its last lines go to
// standard error. --no-audit plays without the invariant checks (to profile the game alone).
// --frames N stops after N frames (result "cut"). lifegame_party_screen plays it on the game
// screen. Exit status: 0 for a party that ended cleanly, 2 for a stall, an unfinished party or a
// broken invariant, 1 for bad arguments or a party that could not start.
#include <QGuiApplication>

#include "PartyCommand.h"
#include "PartyRun.h"

int main(int argc, char** argv) {
    return PlayPartyCommand<QGuiApplication, PartyRun>(argc, argv, "lifegame_party");
}
