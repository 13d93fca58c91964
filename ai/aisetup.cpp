// Pre-game seeding of the computer players' desires and claims.
#include "ai/aisetup.h"

#include "ai/influence.h"
#include "model/globals.h"
#include "model/pathfinding.h"
#include "model/planet.h"

// Seeds each owner's historical desire and claims on its own planets, then around its first
// homeworld, before the influence maps read them.
void aiSetupPregame() {
    for (int n = 1; n < PLANET_NUM; n++)
        for (int o = 1; o <= OWNER_MAX; o++) {
            CPlanetOwner& po = PlanetOwner[n][o];
            po.historicaldesire = 0;
            if (Planet[n].owner != o) continue;
            // Importance above 9 adds 110, otherwise 10. Importance 10 gives 120 and importance 5
            // gives 15.
            po.historicaldesire = po.importance + (po.importance > 9 ? 110 : 10);
            if (Owner[o].civilized) po.claim = po.importance > 9 ? 5.0f : 2.0f;
        }
    for (int o = 1; o <= OWNER_MAX; o++) {
        int home = 0;
        for (int n = 1; n < PLANET_NUM && home == 0; n++)
            if (Planet[n].status != 0 && Planet[n].owner == o && PlanetOwner[n][o].importance == 10) home = n;
        if (home == 0) continue;
        pathfindingFloodFill(Planet[home].x, Planet[home].y);
        for (int n = 1; n < PLANET_NUM; n++) {
            int v = Planet[n].pathfinding;
            if (Planet[n].status == 0 || v == 0) continue;
            CPlanetOwner& po = PlanetOwner[n][o];
            // Planets within 29 steps of the homeworld add 30 minus the mark, so a mark of 1 adds
            // 29. Mark 0, meaning unreached, adds nothing.
            if (v <= 29) po.historicaldesire += 30 - v;
            if (Owner[o].civilized) {
                // Claims near the homeworld are only ever raised: to 3 within mark 2 and to 1
                // within mark 3.
                if (v <= 2 && po.claim < 3.0f) po.claim = 3.0f;
                if (v <= 3 && po.claim < 1.0f) po.claim = 1.0f;
            }
        }
    }
    aiRecalculateInfluenceMaps();
}
