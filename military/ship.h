// The player's ship records (creation and end-of-turn compaction), the
// per-fleet production rows, the new-game reset of designs and
// ships, and the computer players' design templates.
#pragma once

#include "military/military_records.h"

void newgameShipDesign();
void newgameShipPrepareFleetShipDesign();
void updateShipDesignFleet(int fleet);
void internal_shipAddShip(int num, int design, int owner, int fleet, int squadron, int order);
void optimizeShipEndTurn();
void shipUpdateAIDesignTemplate();

// Index of the row of (fleet, design), or -1 when there is none.
int fleetShipDesignFind(int fleet, int design);
