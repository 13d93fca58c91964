// Border sectors of the planets for the player's autonomous fleets.
#pragma once

// Rebuilds every planet's sector (PlanetCache.dir: 1 north, 2 east, 3 south,
// 4 west, 0 the capital) and which fleets guard it (PlanetCache.fleetprotect).
void fleetUpdateAutonomousPlanetSector();
