// Stand-ins for squadron travel. The map's hint counts lane hops, capped at 9.
#include "military/squadrontravel.h"

#include "engine/standin.h"
#include "engine/text.h"
#include "model/globals.h"
#include "model/pathfinding.h"

#include <cstdio>

STANDIN void squadronUpdateShipyardTravelTime(int id) { (void)id; }
STANDIN void fleetAutonomousEndTurn() {}
STANDIN void flotillaInterfaceEndTurn() {}

// Later checks overwrite the text of earlier ones, so a truce beats Unexplored, which beats
// [ERROR] and the ETA. The result sits in one static buffer that every call reuses. A same-planet
// move to an explored, truce-free planet returns an empty text and leaves the colour unchanged.
STANDIN const char* flotillaGetMapETAString(int from, int to) {
    static char text[64];
    text[0] = 0;
    // A `from` of 0 passes this check and is reported by the later [ERROR] rule; an out-of-range
    // planet returns at once without setting any colour.
    if (from < 0 || from >= PLANET_NUM || to < 1 || to >= PLANET_NUM) {
        snprintf(text, sizeof(text), "[ERROR]");
        return text;
    }
    if (from != to && from != 0) {
        pathfindingFloodFill(Planet[from].x, Planet[from].y);
        // A flood-fill mark of 4 gives ETA 3, while a mark of 0 and any mark above 10 both show 9.
        int eta = Planet[to].pathfinding > 0 ? Planet[to].pathfinding - 1 : 9;
        if (eta > 9) eta = 9;
        snprintf(text, sizeof(text), "ETA %d turns", eta);
        tSetColor(255, 200, 0);
    }
    if (from == 0) snprintf(text, sizeof(text), "[ERROR]");
    if (Planet[to].exploration < 1) {
        snprintf(text, sizeof(text), "Unexplored");
        tSetColor(255, 0, 0);
    }
    int owner = Planet[to].owner;
    if (owner >= 0 && owner < OWNER_HARD_NUM && Diplomacy[PLAYEROWNERID][owner].truce) {
        snprintf(text, sizeof(text), "Truce - movement not allowed");
        tSetColor(255, 0, 0);
    }
    return text;
}
