// Per-fleet production rows (CFleetShipDesign), the player's ship records
// (creation and end-of-turn compaction), the new-game reset of designs and
// ships, and the computer players' design templates.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

const int FLEETSHIPDESIGN_UPGRADENUM = 200;

class CFleetShipDesign {
public:
    int32_t design;
    int32_t fleet; // 1..9; 0 for the catalogue rows
    int32_t status;
    int32_t num; // ships of the design in the fleet, present or on their way
    int32_t UNUSEDpenalty;
    char UNUSEDupgrade[FLEETSHIPDESIGN_UPGRADENUM];
    int32_t reqpersquadron; // quota per squadron
    int32_t planproduction;
    int32_t reserved[100];

    CFleetShipDesign() { clear(); }
    void clear();
};

static_assert(sizeof(CFleetShipDesign) == 628, "CFleetShipDesign layout");
static_assert(offsetof(CFleetShipDesign, UNUSEDupgrade) == 20 && offsetof(CFleetShipDesign, reqpersquadron) == 220 &&
                  offsetof(CFleetShipDesign, planproduction) == 224 && offsetof(CFleetShipDesign, reserved) == 228,
              "CFleetShipDesign offsets");

extern std::vector<CFleetShipDesign> FleetShipDesign;

void newgameShipDesign();
void newgameShipPrepareFleetShipDesign();
void updateShipDesignFleet(int fleet);
void internal_shipAddShip(int num, int design, int owner, int fleet, int squadron, int order);
void optimizeShipEndTurn();
void shipUpdateAIDesignTemplate();

// Index of the row of (fleet, design), or -1 when there is none.
int fleetShipDesignFind(int fleet, int design);
