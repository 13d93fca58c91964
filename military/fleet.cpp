// The player's nine imperial fleets at a new game and the numbering and
// default naming of the player's militaries.
#include "military/fleet.h"

#include <cstdio>
#include <cstring>

#include "engine/ini.h"
#include "engine/log.h"
#include "military/military.h"
#include "military/ship.h"
#include "military/shipdesign.h"
#include "model/globals.h"
#include "model/planet.h"

namespace {

// One row per fleet number: the default name, the per-squadron quotas for designs 1..3 and the
// political officer flag. A quota of -1 means no FleetShipDesign row is made for that design,
// while 0 makes a row with a quota of zero.
struct SFleetSetup {
    const char* name;
    int quota[3]; // designs 1, 2, 3; -1 = no row
    char haspoliticalofficer;
};

// Index = fleet number.
const SFleetSetup FLEETSETUP[FLEET_MAX + 1] = {
    {"", {-1, -1, -1}, 0},
    {"Imperial Armada", {30, 20, 10}, 0},
    {"Mobile Defense Force", {30, 20, 10}, 0},
    {"Border Guard Yellow", {20, 6, 4}, 1},
    {"Border Guard Green", {20, 6, 4}, 1},
    {"Border Guard Orange", {20, 6, 4}, 1},
    {"Border Guard Purple", {20, 6, 4}, 1},
    {"", {-1, -1, -1}, 0},
    {"", {-1, -1, -1}, 0},
    {"Terra Honor Guard", {0, 40, 20}, 0},
};

const char* FLEETCOLORFILE = "data/fleet_color.ini";

// Finds the (fleet, design) quota row, or appends one with status 1 and no ships, then overwrites
// its per-squadron quota. A second call for the same pair updates that row and adds no duplicate.
void setQuota(int fleet, int design, int quota) {
    int r = fleetShipDesignFind(fleet, design);
    if (r < 0) {
        CFleetShipDesign row;
        row.design = design;
        row.fleet = fleet;
        row.status = 1;
        row.num = 0;
        FleetShipDesign.push_back(row);
        r = (int)FleetShipDesign.size() - 1;
    }
    FleetShipDesign[r].reqpersquadron = quota;
}

} // namespace

// Resets the ship designs, then empties Military, MilitaryStack and Fleet and puts a placeholder
// in slot 0 of each (status -99 for the militaries). Real ids therefore start at 1, and the fleet
// built in loop pass n lands at index n.
void newgameMilitary1() {
    Debug("newgameMilitary() (Fleets, ShipDesign, etc) BEGIN\n");
    newgameShipDesign();

    Military.clear();
    CMilitary dummy;
    dummy.status = -99;
    dummy.owner = 0;
    dummy.planet = 0;
    Military.push_back(dummy);
    MilitaryStack.clear();
    CMilitaryStack dummystack;
    dummystack.status = -99;
    MilitaryStack.push_back(dummystack);
    militaryForgetFreeSlots();
    Fleet.clear();
    // Slot 0 of Fleet is a default CFleet. Fleet[n] below is read straight after its push_back,
    // and it is valid because slot 0 and fleets 1..n-1 come before it.
    Fleet.push_back(CFleet());
    // The owners' lists link into Military, which is empty now.
    for (int o = 0; o < OWNER_HARD_NUM; o++) {
        Owner[o].firstownermilitary = 0;
        Owner[o].lastownermilitary = 0;
    }

    for (int n = 1; n <= FLEET_MAX; n++) {
        char section[16];
        snprintf(section, sizeof(section), "fleet%d", n);
        CFleet f;
        // Each fleet's crest colour is read from section "fleetN" of the colour file; a missing
        // key gives 0.
        f.r = iniGetInt(FLEETCOLORFILE, section, "r", "0");
        f.g = iniGetInt(FLEETCOLORFILE, section, "g", "0");
        f.b = iniGetInt(FLEETCOLORFILE, section, "b", "0");
        f.hq = Game.capitalplanetid;
        f.owner = PLAYEROWNERID;
        Fleet.push_back(f);

        // Every fleet gets its own reserve squadron. fleetCountShipStates counts active ships in
        // that squadron as reserve, not active.
        int reserve = militaryCreateEx(n, 0, -1, MILTYPE_SQUADRON, PLAYEROWNERID);
        Fleet[n].reservemilitaryid = reserve;

        const SFleetSetup& setup = FLEETSETUP[n];
        // On a player empire of at most 100 planets, fleets 5 and 6 get no quota rows. For
        // example, with 80 planets only fleets 1-4 and 9 get quotas; with 101 planets all listed
        // rows are set.
        bool smallempire = Owner[PLAYEROWNERID].numplanet <= 100;
        if (!((n == 5 || n == 6) && smallempire)) {
            for (int d = 1; d <= 3; d++)
                if (setup.quota[d - 1] >= 0) setQuota(n, d, setup.quota[d - 1]);
        }
        Fleet[n].haspoliticalofficer = setup.haspoliticalofficer;
    }
    // Only fleets with a non-empty name in the table are named, so fleets 7 and 8 keep no name
    // here.
    for (int n = 1; n <= FLEET_MAX; n++)
        if (FLEETSETUP[n].name[0]) Fleet[n].setName(FLEETSETUP[n].name);
    Debug("newgameMilitary() (Fleets, ShipDesign, etc) END\n");
}

// Makes three walks over the player's owner list of militaries. The first marks the display orders
// already taken in each fleet, the second gives every live military with order 0 the lowest free
// number, and the third names every unnamed one. The steps counter stops each walk after
// Military.size()+1 links, so a looping chain cannot hang it.
void militaryUpdateDisplayorderAndRenameAllUnnamed() {
    // The table is indexed by fleet and display order; only orders 0..100 are ever written.
    static char used[FLEET_MAX + 1][102];
    memset(used, 0, sizeof(used));
    const int maxsteps = (int)Military.size() + 1;
    const int head = Owner[PLAYEROWNERID].firstownermilitary;

    int steps = 0;
    for (int k = head; militaryIsValidId(k) && steps++ < maxsteps; k = Military[k].nextownermilitary) {
        const CMilitary& m = Military[k];
        // Militaries with fleet 0 or a non-positive status reserve no number. Fleet 0 is also
        // never renumbered, because the second walk starts at fleet 1.
        if (!m.fleet || m.status <= 0) continue;
        if (m.owner != PLAYEROWNERID) {
            Log.w("militaryRenameAllUnnamed - impossible owner! something is broken\n");
        } else if (m.fleet < 0 || m.fleet > FLEET_MAX) {
            Log.e("militaryRenameAllUnnamed - invalid fleet id %d\n", m.fleet);
        } else if (m.displayorder > 100 || m.displayorder < 0) {
            // A number from a damaged save must not index the table.
            Log.e("militaryRenameAllUnnamed - invalid displayorder (out of range) %d\n", m.displayorder);
        } else if (m.displayorder) {
            used[m.fleet][m.displayorder] = 1;
        }
    }

    for (int f = 1; f <= FLEET_MAX; f++) {
        steps = 0;
        for (int k = head; militaryIsValidId(k) && steps++ < maxsteps; k = Military[k].nextownermilitary) {
            CMilitary& m = Military[k];
            if (m.fleet != f || m.status <= 0) continue;
            if (m.owner != PLAYEROWNERID) {
                Log.w("militaryRenameAllUnnamed (A) - impossible owner (#%d!=%d)! something is broken\n", m.owner,
                      PLAYEROWNERID);
                continue;
            }
            // A military that already has a number keeps it; only those at 0 are numbered.
            if (m.displayorder != 0) continue;
            int number = 0;
            // Takes the lowest unused order. For example, with 1, 2 and 4 taken, the new one gets
            // 3. If all 1..100 are taken, number stays 0, the military stays unnumbered and is
            // tried again on the next call. Taking the last slot, 100, is logged as well.
            for (int i = 1; i <= 100; i++) {
                if (!used[f][i]) {
                    number = i;
                    break;
                }
            }
            if (number == 100 || number == 0)
                Log.e("militaryRenameAllUnnamed - display order is too high/too low (%d)!\n", number);
            m.displayorder = number;
            used[f][number] = 1;
        }
    }

    steps = 0;
    for (int k = head; militaryIsValidId(k) && steps++ < maxsteps; k = Military[k].nextownermilitary) {
        CMilitary& m = Military[k];
        if (m.status <= 0) continue;
        if (m.owner != PLAYEROWNERID) {
            Log.w("militaryRenameAllUnnamed (B) - impossible owner (#%d!=%d)! something is broken (fleet: %d)\n",
                  m.owner, PLAYEROWNERID, m.fleet);
            continue;
        }
        if (m.fleet < 0 || m.fleet > FLEET_MAX) {
            Log.e("militaryRenameAllUnnamed - invalid fleet id %d\n", m.fleet);
            continue;
        }
        // Militaries that already have a name keep it; only empty names are filled.
        if (m.name[0]) continue;
        char text[256];
        if (m.type == MILTYPE_SQUADRON) {
            // The name is the fleet number, the two-digit order and a dot. Fleet 3 with order 7
            // gives "307.", and fleet 1 with order 12 gives "112.".
            snprintf(text, sizeof(text), "%d%02d.", m.fleet, m.displayorder);
        } else if (m.type == MILTYPE_DEFENCE) {
            const char* planetname = (m.planet >= 0 && m.planet < PLANET_HARD_NUM) ? Planet[m.planet].name : "";
            // A planet index outside the table gives just "DEF-". The precision caps the copy at
            // the size of the name field, even if the stored name has no terminator.
            snprintf(text, sizeof(text), "DEF-%.*s", (int)sizeof(Planet[0].name), planetname);
        } else {
            snprintf(text, sizeof(text), "???");
        }
        m.setName(text);
    }
}
