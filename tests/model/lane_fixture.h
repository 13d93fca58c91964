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

} // namespace lanefixture
