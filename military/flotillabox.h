// The squadron panel's selection: the planet it shows and the squadrons
// selected there. The panel's page reads and fills it; the end of turn empties it.
#pragma once

#include <vector>

class CFlotillaBoxInterface {
public:
    int planet = 0;
    std::vector<int> group; // selected military ids

    void clear() {
        planet = 0;
        group.clear();
    }
};

extern CFlotillaBoxInterface FlotillaBoxInterface;
