// What the player can do to one planet from the planet screen, and the small
// rules its tabs and the planet list go by: which tab a sub-mode shows, the
// exploration key latch, the development colour, specialisation legality,
// subsidies, rejoining and colonising, strategic weapons, the list filter.
// Headless: the pages call these and draw the result.
#pragma once

// Tabs of the planet screen, by the sub-mode that selects them.
enum enum_planettab {
    PLANETTAB_OVERVIEW = 1,
    PLANETTAB_ECONOMY = 2,
    PLANETTAB_ADMINISTRATION = 3,
    PLANETTAB_WEAPONS = 8,
    PLANETTAB_DEV = 9,
};
// The tab a sub-mode shows. 0 (just opened) and any value the screen does not
// know show the Overview; the developer tab only with the developer switch on.
int planetTabOfMode(int lsmode, int editmode);
// Help page id of a tab.
inline int planetHelpOfTab(int tab) { return 1000 + tab; }

// The priority-exploration mark after one frame: a click on the toggle or
// the key 'e' sets it, a click or 'x' clears it.
int planetExploreMark(int markexplore, int clicked, int key);

// Named colour of a development level against the player's maximum.
const char* planetDevelopmentColor(float level, float playermax);

// 1 when planet pid may take specialisation spec (the capital only Services,
// farming, mining and refining only with food, minerals or gas).
int planetSpecLegal(int pid, int spec);

// The four subsidies in the order the Administration tab offers them.
struct CPlanetSubsidy {
    int entry; // SUBSIDY_*
    int cost;  // credits
    const char* label;
    const char* activelabel;
    const char* tooltip;
};
extern const CPlanetSubsidy PLANET_SUBSIDIES[4];
// 1 when a subsidy of the table can be bought now: inactive, the player's
// planet, and enough money.
int planetSubsidyBuyable(int pid, const CPlanetSubsidy& s);
// Buys it (the defence subsidy also raises the garrison maxima); 1 when bought.
int planetBuySubsidy(int pid, const CPlanetSubsidy& s);

// What the Overview offers on planet pid.
enum enum_planetoffer {
    PLANETOFFER_NONE = 0,       // owned by somebody
    PLANETOFFER_REJOIN = 1,     // ownerless, our people still there, orbit free or ours
    PLANETOFFER_COLONIZE = 2,   // ownerless, next to our planets
    PLANETOFFER_CLAIM = 3,      // ownerless, out of range
    PLANETOFFER_COLONIZING = 4, // colonisation under way
};
int planetOffer(int pid);
const int PLANET_REJOINCOST = 300;
// Colonisation cost with the colonisation edict's discount.
int planetColonizationCost();
// Rejoin and colonisation for the player; 1 when done (heavy radiation and
// too little money do nothing).
int planetRejoin(int pid);
int planetStartColonization(int pid);

// Strategic weapons on planet pid: why they may not be used (bits), whether
// one of a kind can be dropped, and dropping it (takes it from the player's
// stock; 1 when dropped).
enum { PLANETWEAPON_CIVILIZED = 1, PLANETWEAPON_NOORBIT = 2 };
int planetWeaponRefusal(int pid);
int planetWeaponUsable(int pid, int kind);
int planetDropWeapon(int pid, int kind);

// The planet list: whether a planet is listed under a filter (0 and 1 the
// player's and the rebels' planets, anything else every explored one), and
// the rows a page shows.
const int PLANETLIST_ROWS = 21;
const int PLANETLIST_BUTTONBASE = 1000; // button id of a row: this + planet id
int planetListShows(int pid, int lsmode);
inline int planetListRowVisible(int index, int current) {
    return index >= current && index < current + PLANETLIST_ROWS;
}
