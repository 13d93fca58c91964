// Test helper: lanes written straight into the planet records, open or cut
// (strength 0), without the star-map generator's rules.
#pragma once

#include "model/globals.h"
#include "model/planet.h"

namespace lanefixture {

// a lists b in its first free slot; false when a has no free slot.
inline bool laneOneWay(int a, int b, int strength = 1) {
    for (int s = 0; s < CONNECT_NUM; s++)
        if (Planet[a].connect[s] == 0) {
            Planet[a].connect[s] = b;
            Planet[a].connectstrength[s] = strength;
            return true;
        }
    return false;
}

// The lane a-b on both sides; false when either side is full.
inline bool lane(int a, int b, int strength = 1) {
    const bool there = laneOneWay(a, b, strength);
    return laneOneWay(b, a, strength) && there;
}

// The benchmarks' full-size galaxy: cols x rows planets on a jittered grid,
// each joined to its right and lower neighbours and some diagonals (about 3
// lanes a planet, one in twenty right-hand lanes cut), the shape the star-map
// generator makes. The same seed gives the same galaxy.
inline void gridGalaxy(int cols = 28, int rows = 25, unsigned seed = 12345) {
    PLANET_MAX = cols * rows;
    PLANET_NUM = PLANET_MAX + 1;
    auto next = [&seed]() {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7fff;
    };
    for (int i = 0; i < PLANET_HARD_NUM; i++) Planet[i] = CPlanet();
    for (int r = 0; r < rows; r++)
        for (int c = 0; c < cols; c++) {
            int id = r * cols + c + 1;
            Planet[id].status = 1;
            Planet[id].x = 40 + c * 70 + (int)(next() % 30);
            Planet[id].y = 40 + r * 78 + (int)(next() % 30);
        }
    for (int r = 0; r < rows; r++)
        for (int c = 0; c < cols; c++) {
            int id = r * cols + c + 1;
            int strength = (next() % 20 == 0) ? 0 : 1;
            if (c + 1 < cols) lane(id, id + 1, strength);
            if (r + 1 < rows) lane(id, id + cols, 1);
            if (c + 1 < cols && r + 1 < rows && next() % 3 == 0) lane(id, id + cols + 1, 1);
        }
}

} // namespace lanefixture
