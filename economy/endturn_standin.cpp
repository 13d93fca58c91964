// Stand-in for the end of turn, as much as a new game needs: the turn counter
// and the figures the new game's set-up turn refreshes.
#include "economy/diplomacy.h"
#include "economy/endturn.h"
#include "economy/ownerupdate.h"
#include "engine/numeric.h"
#include "engine/standin.h"
#include "interface/report_records.h"
#include "military/upkeep.h"
#include "model/globals.h"

STANDIN void updateAdministrationStatus() {}

STANDIN void newgameEndTurn() {
    updateCache();
    updateRecon();
    militaryUpdateSummary();
}

STANDIN void endTurn() {
    if (B_MODE) return;
    reportsClearAll();
    Game.turn++;
    updateCache();
    updateRecon();
    militaryUpdateSummary();
}

STANDIN void endturnUpdateScore() {
    // In extended precision: a float product would round 1000 x 0.715 up to 715.
    Game.score = truncMul(truncToInt((long double)Game.prestige + Game.prestigebonus), Game.scoremultiplier);
    if (Game.gameover) Game.score /= 2;
}

STANDIN void endturnAutoAssignPersonnelIfNeeded() {}
STANDIN void endTurnScenario() {}
STANDIN void updateSpaceOwnerAndInvasionOwnerAndColonizationEndTurnOrBattle() {}
STANDIN void updateOwnerStatsBasedOnPlanetsEndTurnOrBattle() {}
STANDIN void planetUseStrategicWeaponOnPlanet(int pid, int weapon, int owner) { (void)pid, (void)weapon, (void)owner; }
STANDIN void diplomacyUpdate() {}
