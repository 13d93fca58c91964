// The planet screen's rules and the player's actions on a planet: tabs,
// key latch, development colour, specialisation, subsidies, rejoining and
// colonisation, strategic weapons and the planet list's filter.
#include "economy/planetactions.h"

#include "economy/endturn.h"
#include "economy/population.h"
#include "economy/strategicweapon.h"
#include "empire/edict.h"
#include "model/globals.h"
#include "model/planet.h"

// The four known tabs pass through unchanged. Any other non-zero value opens the developer tab
// only when editmode is set; everything else falls back to the overview.
int planetTabOfMode(int lsmode, int editmode) {
    switch (lsmode) {
    case PLANETTAB_OVERVIEW:
    case PLANETTAB_ECONOMY:
    case PLANETTAB_ADMINISTRATION:
    case PLANETTAB_WEAPONS: return lsmode;
    default: break;
    }
    // Other pages leave their own sub-mode behind; without the developer
    // switch that must never open the cheats.
    if (editmode && lsmode != 0) return PLANETTAB_DEV;
    return PLANETTAB_OVERVIEW;
}

// Works as a latch. When unmarked, a click or 'e' sets it to 1; when marked, a click or 'x' clears
// it, otherwise the current value is kept. So a marked planet ignores 'e' and an unmarked one
// ignores 'x'.
int planetExploreMark(int markexplore, int clicked, int key) {
    if (markexplore == 0) return (clicked || key == 'e') ? 1 : 0;
    return (clicked || key == 'x') ? 0 : markexplore;
}

// Below the player's maximum the colour is red under 1.0 and yellow otherwise, and above it the
// colour is green. The exact float comparison means only an equal level gets "empire".
const char* planetDevelopmentColor(float level, float playermax) {
    if (level < playermax) return level < 1.0f ? "red" : "yellow";
    if (level > playermax) return "green";
    return "empire";
}

// Out-of-range ids are rejected. The capital accepts only office. Farm, mine and refinery need
// positive food, mineral or gas quality, and the final range check rejects unknown spec values.
int planetSpecLegal(int pid, int spec) {
    if (pid <= 0 || pid >= PLANET_NUM) return 0;
    const CPlanet& p = Planet[pid];
    if (Game.capitalplanetid == pid && spec != PLANETSPEC_OFFICE) return 0;
    if (spec == PLANETSPEC_FARM && p.qualityfood <= 0) return 0;
    if (spec == PLANETSPEC_MINE && p.qualitymineral <= 0) return 0;
    if (spec == PLANETSPEC_REFINERY && p.qualitygas <= 0) return 0;
    return spec >= PLANETSPEC_NONE && spec <= PLANETSPEC_OFFICE;
}

const CPlanetSubsidy PLANET_SUBSIDIES[4] = {
    {SUBSIDY_DEFENCE, 800, "Subsidy defence (800cr)", "Subsidy defence (ACTIVE)",
     "Subsidy defenses on this planet.\nIt will boost maximum defensive installations by +100% and maximum infantry "
     "by +200% and double reinforcements speed.\n\nSubsidies expire upon end of an era."},
    {SUBSIDY_ECONOMY, 600, "Subsidy economy (600cr)", "Subsidy economy (ACTIVE)",
     "Subsidy economy on this planet.\nIt will double the local budget on this planet therefore the governor will be "
     "able to construct more facilities and cities.\n\nSubsidies expire upon end of an era."},
    {SUBSIDY_POPULATION, 500, "Subsidy settlement (500cr)", "Subsidy settlement (ACTIVE)",
     "Subsidy population settlement.\n+50% to Terran population growth (only if you control the planet).\n\n"
     "Subsidies expire upon end of an era."},
    {SUBSIDY_CLAIM, 1000, "Subsidy claims (1000cr)", "Subsidy claims (ACTIVE)",
     "Subsidy claims to this planet.\nClaims generation is twice faster (only if you control the planet).\nClaims "
     "make other civilized races recognize this planet as yours (they see you as a lower threat if you control "
     "planets you have claims to).\n\nSubsidies expire upon end of an era."},
};

int planetSubsidyBuyable(int pid, const CPlanetSubsidy& s) {
    if (pid <= 0 || pid >= PLANET_NUM) return 0;
    const CPlanet& p = Planet[pid];
    // A subsidy can be bought only once per planet, only on a player planet, and only when the
    // treasury covers the full cost.
    return !p.subsidy[s.entry] && p.owner == PLAYEROWNERID && Game.money >= s.cost;
}

// Only the defence subsidy changes the planet at purchase time. Its caps are scaled once by the
// game-rule multipliers and truncated, e.g. 40 defences times 2.0 gives 80.
int planetBuySubsidy(int pid, const CPlanetSubsidy& s) {
    if (!planetSubsidyBuyable(pid, s)) return 0;
    CPlanet& p = Planet[pid];
    p.subsidy[s.entry] = 1;
    Game.money -= s.cost;
    if (s.entry == SUBSIDY_DEFENCE) {
        p.maxdefence = (int)(p.maxdefence * Gamerules.defencesubsidymaxdefencemultiplier);
        p.maxinfantry = (int)(p.maxinfantry * Gamerules.defencesubsidymaxinfantrymultiplier);
    }
    return 1;
}

// Offers exist only for unowned planets (owner 0). Rejoin wins when the player still has
// population there and nobody else holds the orbit. Next comes an active colonisation mark, then
// colonise if the planet neighbours a player planet, else claim.
int planetOffer(int pid) {
    if (pid <= 0 || pid >= PLANET_NUM) return PLANETOFFER_NONE;
    const CPlanet& p = Planet[pid];
    if (p.owner != 0) return PLANETOFFER_NONE;
    if ((p.spaceowner == 0 || p.spaceowner == PLAYEROWNERID) && PlanetOwner[pid][PLAYEROWNERID].pop > 0)
        return PLANETOFFER_REJOIN;
    if (p.markcolonize) return PLANETOFFER_COLONIZING;
    return populationNextToPlayer(pid) ? PLANETOFFER_COLONIZE : PLANETOFFER_CLAIM;
}

int planetColonizationCost() {
    int cost = Gamerules.colonizationcost;
    // The discount uses integer arithmetic and truncates, e.g. a cost of 1000 with a bonus of 20
    // gives 800.
    if (isEdict(EDICT_COLONIZATION)) cost = cost * (100 - Gamerules.colonizationcivicbonus) / 100;
    return cost;
}

int planetRejoin(int pid) {
    if (planetOffer(pid) != PLANETOFFER_REJOIN) return 0;
    CPlanet& p = Planet[pid];
    // Radiation and money are checked again here, because the screen only recolours the button.
    if (p.heavyradiation > 0 || Game.money < PLANET_REJOINCOST) return 0;
    Game.money -= PLANET_REJOINCOST;
    // Both the orbit and the planet pass to the player at once.
    p.spaceowner = p.owner = PLAYEROWNERID;
    // A colonisation started before the rejoin is over: the planet is ours.
    p.markcolonize = 0;
    p.colonizationprogress = 0;
    return 1;
}

int planetStartColonization(int pid) {
    const int offer = planetOffer(pid);
    if (offer != PLANETOFFER_COLONIZE && offer != PLANETOFFER_CLAIM) return 0;
    CPlanet& p = Planet[pid];
    const int cost = planetColonizationCost();
    if (p.heavyradiation > 0 || Game.money < cost) return 0;
    Game.money -= cost;
    p.markcolonize = 1;
    // Progress starts moving at once, and the player's claim is set to 2.0 immediately, as the
    // colonise tooltip promises.
    p.colonizationprogress += 1;
    PlanetOwner[pid][PLAYEROWNERID].claim = 2.0f;
    return 1;
}

int planetWeaponRefusal(int pid) {
    // Invalid ids get both refusal bits, so callers treat them as refused.
    if (pid <= 0 || pid >= PLANET_NUM) return PLANETWEAPON_CIVILIZED | PLANETWEAPON_NOORBIT;
    const CPlanet& p = Planet[pid];
    int r = 0;
    if (p.owner >= 0 && p.owner <= OWNER_MAX && Owner[p.owner].civilized) r |= PLANETWEAPON_CIVILIZED;
    if (p.spaceowner != PLAYEROWNERID) r |= PLANETWEAPON_NOORBIT;
    return r;
}

int planetWeaponUsable(int pid, int kind) {
    // Only the nuke and chemical kinds apply. The player's own planets are never targets, and the
    // weapon also needs no refusal bits and at least one in stock.
    if (kind != STRATEGICWEAPON_NUKE && kind != STRATEGICWEAPON_CHEMICAL) return 0;
    if (pid <= 0 || pid >= PLANET_NUM || Planet[pid].owner == PLAYEROWNERID) return 0;
    return planetWeaponRefusal(pid) == 0 && Owner[PLAYEROWNERID].strategicweapon[kind] >= 1;
}

int planetDropWeapon(int pid, int kind) {
    if (!planetWeaponUsable(pid, kind)) return 0;
    // The stock is decremented before the effect is applied to the planet.
    Owner[PLAYEROWNERID].strategicweapon[kind] -= 1;
    planetUseStrategicWeaponOnPlanet(pid, kind, PLAYEROWNERID);
    return 1;
}

int planetListShows(int pid, int lsmode) {
    if (pid <= 0 || pid >= PLANET_NUM) return 0;
    const CPlanet& p = Planet[pid];
    // List modes 0 and 1 show player and rebel planets; any other mode shows every explored
    // planet.
    if (lsmode == 0 || lsmode == 1) return p.owner == PLAYEROWNERID || p.owner == REBELOWNERID;
    return p.exploration != 0;
}
