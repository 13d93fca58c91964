// Stand-in for the end of turn, as much as a new game needs: the turn counter
// and the figures the new game's set-up turn refreshes. The real end of turn
// adds eras, audiences, research, the planetary economy, production, the
// computer players, movement, battles, exploration, victory and autosave.
// Definitions are weak: the real module replaces them when it is linked in.
#include "economy/endturn.h"

#include "economy/ownerupdate.h"
#include "interface/report.h"
#include "interface/starmap.h"
#include "military/upkeep.h"
#include "model/globals.h"

__attribute__((weak)) void updateAdministrationStatus() {}

__attribute__((weak)) void newgameEndTurn() {
    updateCache();
    updateRecon();
    militaryUpdateSummary();
}

__attribute__((weak)) void endTurn() {
    if (B_MODE) return;
    reportsClearAll();
    Game.turn++;
    mapInvalidateCache(); // squadron lists on the map are rebuilt for the new turn
    updateCache();
    updateRecon();
    militaryUpdateSummary();
}
