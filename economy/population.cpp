// Population and loyalty: the second planet pass of the end of turn
// (claims, radiation, growth, other populations, natives, desertion,
// development, loyalty), stability, colonisation and rebellion points.
#include "economy/population.h"

#include <algorithm>

#include "economy/economyhelpers.h"
#include "economy/finances.h"
#include "economy/garrison.h"
#include "economy/planetgovernor.h"
#include "economy/planettype.h"
#include "empire/edict.h"
#include "empire/victory.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/numeric.h"
#include "model/pathfinding.h"
#include "model/planet.h"
#include "model/report_records.h"
#include "model/savefields.h"

namespace {
// Wide: governors at the ends of their ranges give planets loyalties of
// hundreds of millions, hundreds of planets add them up.
long long LOYALTYSUM = 0, REBELSUPPORTSUM = 0;
// Runs the end-of-turn population steps. Pass 2 visits every active planet with a valid owner and
// updates claims, radiation, growth, other races' people, natives, desertion, development and
// loyalty, adding each player planet's loyalty, rebel support and tax to running sums.
// endturnLoyaltyAverages turns those sums into Game averages, which endturnRebelPointsGeneration
// then reads, so pass 2 must run first. LOYALTYCOUNT counts the player planets added to the sums
// and divides both averages; pass 2 zeroes all three at its start.
int LOYALTYCOUNT = 0;
} // namespace

// Overwrites Game.stability rather than adding to it, so any later step that lowers stability must
// come after it. A timed effect counts while the current turn is at or before its stored turn.
void endturnStabilityBase() {
    Game.stability = -Game.stabilitypenaltyfromcourtfactionunbalance;
    if (Game.turn <= Game.empireeffect[EMPIREEFFECT_EMPERORWASPOISONED]) Game.stability -= 3;
    if (Game.turn <= Game.empireeffect[EMPIREEFFECT_PALACEWASBOMBED]) Game.stability -= 1;
}

static void claims(int p, int o) {
    CPlanetOwner& r = PlanetOwner[p][o];
    // Only civilized owners gain claim, and only below 5. The cap afterwards catches any
    // overshoot, e.g. 4.98 + 0.04 = 5.02 becomes 5.
    if (r.claim < 5.0f && Owner[o].civilized) {
        float speed = 0.04f;
        if (o == PLAYEROWNERID) {
            speed = Game.budgetclaimgenerationspeed;
            if (Planet[p].subsidy[SUBSIDY_CLAIM]) speed *= 2;
        }
        r.claim += speed;
    }
    if (r.claim > 5.0f) r.claim = 5.0f;
    // Owner 0 leaves other claims alone. Any real owner wears every other owner's claim down by
    // 0.02 a turn, never below 0.
    if (o == 0) return;
    for (int k = 1; k < OWNER_NUM; k++) {
        if (k == o) continue;
        float& c = PlanetOwner[p][k].claim;
        c = std::max(0.0f, c - 0.02f);
    }
}

CGrowthModifiers populationGrowthModifiers(int p) {
    const CPlanet& pl = Planet[p];
    const int o = pl.owner;
    const COwner& ow = Owner[o];
    const int pop = planetWorkers(p).pop;
    const int limit = pl.land * 20;
    CGrowthModifiers m;
    m.food = ow.foodcoverage - 100;
    if (ow.civilized) {
        // Room for people is city capacity times cities times 10%. With capacity 100 and 3 cities
        // the room is 30, so 40 people cost -10 and 70 people (more than twice the room) cost -20.
        const long double capacity = (long double)ow.citycapacity * planetCities(pl) * 10 / 100;
        if (capacity < pop) {
            m.cities -= 10;
            if (capacity < pop / 2) m.cities -= 10;
        }
    }
    if (o == PLAYEROWNERID && pl.subsidy[SUBSIDY_POPULATION]) m.subsidy = 50;
    if (pl.radiation != 0) m.radiation = -50;
    // The limit is 20 people per unit of land. Reaching half of it costs 50 points, and reaching
    // all of it costs a further 1000.
    if (pop >= limit / 2) m.overcrowding -= 50;
    if (pop >= limit) m.overcrowding -= 1000;
    return m;
}

long double populationGrowth(int p, bool report) {
    const CPlanet& pl = Planet[p];
    const int o = pl.owner;
    const COwner& ow = Owner[o];
    const int pop = planetWorkers(p).pop;
    const int m = populationGrowthModifiers(p).total();
    // Modifiers scale the base rate. With m = 0, qualitylife 4, birth rate multiplier 100 and pop
    // multiplier 1, growth is 100 × 11 × 100 / 100 = 1100. A negative result is floored at 0
    // before the penalties below.
    long double g =
        (long double)(m + 100) * (pl.qualitylife * 2 + 3) * ow.racebirthratemultiplier / 100 * ow.racepopmultiplier;
    if (g < 0) g = 0;
    if (o == PLAYEROWNERID) {
        const int food = Owner[PLAYEROWNERID].foodcoverage;
        // Below 50% food coverage any positive growth is dropped and the planet loses pop × (50 -
        // food) / 100. For example, 1000 people at 30% lose 200.
        if (food < 50) g = std::min(g, 0.0L) - (long double)pop * (50 - food) * 0.01;
        if ((pl.type == PLANETTYPE_LAVA || pl.type == PLANETTYPE_ICE) && Game.electricityeffect[ELECTRICITYEFFECT_30]) {
            g -= pop / 5;
            if (report)
                addReportPlanet(REPORT_DISASTER, p, "Population dying (electricity)",
                                "Population is dying on '%s' due to lack of electricity on a harsh condition planet "
                                "(Lava or Ice). It happens when electricity coverage falls to 30%% or less.",
                                pl.name);
        }
    }
    // Heavy radiation overrides every rule above: a quarter of the people die, e.g. -250 of 1000.
    if (pl.heavyradiation > 0) g = (long double)-pop * 0.25;
    return g;
}

static void otherPopulations(int p, int o) {
    const CPlanet& pl = Planet[p];
    const bool civ = Owner[o].civilized;
    for (int k = 1; k <= OWNER_MAX; k++) {
        if (k == o) continue;
        int32_t& pop = PlanetOwner[p][k].pop;
        if (pop == 0) continue;
        // Other owners' people shrink by 10% when either side is uncivilized. Between civilized
        // owners, only numbers above a quarter of the land limit shrink, and by 5%. Each shrink
        // takes one more person, e.g. 100 becomes 90, then 89. Owner 0's people are not touched.
        if (!civ || !Owner[k].civilized) {
            pop = truncMul(pop, 0.9);
        } else {
            if (pop <= (pl.land * 20) / 4) continue;
            pop = truncMul(pop, 0.95);
        }
        if (pop > 0) pop -= 1;
    }
}

void populationDevelopment(int p, int o) {
    CPlanet& pl = Planet[p];
    pl.lastturndevelopmentlevel = pl.developmentlevel;
    const float max = Owner[o].maxdevelopmentlevel;
    const float level = pl.developmentlevel;
    // Uncivilized owners move twice as fast. A gap of more than double in either direction doubles
    // the step again, so a civilized level 1 heading for maximum 3 moves 0.5. Heavy radiation
    // slows only the rise, to a tenth, and the step never passes the maximum.
    float s = Owner[o].civilized ? 0.25f : 0.5f;
    if (max > 2 * level) s *= 2;
    if (max < level / 2) s *= 2;
    if (o == PLAYEROWNERID && level < max && Game.empireperk[EMPIREPERK_DEVELOPMENTCATCHUP]) s *= 2;
    if (pl.heavyradiation > 0 && level < max) s /= 10;
    if (level < max)
        pl.developmentlevel = std::min(level + s, max);
    else if (level > max)
        pl.developmentlevel = std::max(level - s, max);
    if (pl.developmentlevel > 9.0f || pl.developmentlevel < 0.1f)
        Log.e("[endturn] Impossible development level %f!\n", pl.developmentlevel);
}

void endturnPlanetPass2() {
    LOYALTYSUM = REBELSUPPORTSUM = LOYALTYCOUNT = 0;
    financesResetTurnTax();
    for (int p = 1; p < PLANET_NUM; p++) {
        CPlanet& pl = Planet[p];
        if (pl.status < 0) continue;
        const int o = pl.owner;
        if (!economyValidOwner(o)) {
            Debug("Planet owner id (%d) out of range.\n", o);
            continue;
        }
        garrisonPlanetMaxima(p);
        claims(p, o);
        // Heavy radiation only wears off while ordinary radiation is still counting down.
        if (pl.radiation > 0) {
            pl.radiation--;
            if (pl.heavyradiation > 0) pl.heavyradiation--;
        }
        CPlanetOwner& pw = planetWorkers(p);
        // A player or rebel planet with no workers does not grow, while planets of other owners
        // run the growth rule even when empty.
        if (pw.pop != 0 || (o != PLAYEROWNERID && o != REBELOWNERID)) {
            const long double g = populationGrowth(p, true);
            pw.pop = truncToAmount(pw.pop + g);
            pl.growthlastturn = clampAmountFloat(g);
        }
        otherPopulations(p, o);
        // Natives from 1 to 29 gain one with a 10% chance each turn, so this never raises them
        // past 30; 0 natives stay at 0.
        if (pl.nativepop >= 1 && pl.nativepop <= 29 && random(1, 100) <= 10) pl.nativepop++;
        // Desertion sets owner 0, but the development step below still uses the old owner o for
        // this turn.
        if (o == PLAYEROWNERID && pw.pop < 1) {
            addReportPlanet(REPORT_PLANETLOST, p, "Planet deserted",
                            "You have lost control of planet %s because all Terran population has died out.", pl.name);
            pl.owner = 0;
        }
        populationDevelopment(p, o);
        // Loyalty is zeroed first because the update writes only player and rebel planets; all
        // other planets end the turn with 0.
        pl.loyalty = pl.rebelsupport = 0;
        endturnPlanetGovernorChangeOrUpdate(p);
        // The owner is checked again after desertion, so a deserted planet adds no loyalty or tax.
        if (pl.owner == PLAYEROWNERID) {
            LOYALTYSUM += pl.loyalty;
            REBELSUPPORTSUM += pl.rebelsupport;
            LOYALTYCOUNT++;
            financesAddPlanetTax(p);
        }
    }
}

// Support is the part of disloyalty that security does not stop: loyalty 40 and security 20 give
// 0.8 × 60 = 48. Security above 100 with loyalty below 100 makes the product negative, and that
// becomes 0.
int planetRebelSupportEstimate(int loyalty, int security) {
    // A governor at the end of his range multiplies past the int range: the
    // estimate is kept to a figure the save holds.
    const int support = truncToAmount((100.0 - security) / 100.0 * (100.0 - loyalty));
    return support < 0 ? 0 : support;
}

CPlanetLoyaltyParts planetLoyaltyParts(int planet) {
    const CPlanet& pl = Planet[planet];
    CPlanetLoyaltyParts r;
    int c = -3, l = -3;
    if (const CPersonnel* gov = planetGovernor(pl)) {
        c = gov->competence;
        l = gov->loyalty;
        // Competence is halved, with integer division, for three turns after appointment, so 8
        // becomes 4; loyalty is never halved.
        if (Game.turn <= gov->turnappointed + 3) c /= 2;
    }
    r.competence = c;
    r.governor = 3 * l;
    r.happiness = Owner[PLAYEROWNERID].happiness / 3;
    r.commrange = planetCommRangeLoyaltyBonus(pl.commrange);
    if (Game.project[PROJECT_PROPAGANDABROADCASTTOWERS]) r.projects += 5;
    if (isEdict(EDICT_JUSTICE4)) r.projects += 5;
    if (isEdict(EDICT_SCHOOLS1)) r.projects += 2;
    // Security is eight times the possibly halved competence, so competence 4 gives 32 before the
    // perk, project and edict bonuses, and the empty post gives -24.
    r.security = 8 * c;
    if (Game.empireperk[EMPIREPERK_POLICESTATIONS]) r.security += 15;
    if (Game.project[PROJECT_LAWENFORCEMENTAGENCY]) r.security += 10;
    if (isEdict(EDICT_ARMY5)) r.security += 10;
    return r;
}

void endturnPlanetGovernorChangeOrUpdate(int planet) {
    if (planet <= 0 || planet >= PLANET_NUM) return;
    CPlanet& pl = Planet[planet];
    if (pl.owner != PLAYEROWNERID && pl.owner != REBELOWNERID) return;
    const CPlanetLoyaltyParts r = planetLoyaltyParts(planet);
    // The total is only capped at 100, so a negative total stays negative.
    pl.loyalty = std::min(100, r.total());
    pl.rebelsupport = planetRebelSupportEstimate(pl.loyalty, r.security);
    // Rebel planets discard the governor figures. With communication range band 1 they get loyalty
    // 60 and rebel support 70.
    if (pl.owner == REBELOWNERID) {
        pl.loyalty = r.commrange + 50;
        pl.rebelsupport = 100 - pl.loyalty / 2;
    }
}

void endturnLoyaltyAverages() {
    // With no player planets both averages are 0 rather than a division by zero.
    Game.avgplanetrebelsupport = LOYALTYCOUNT ? (float)((long double)REBELSUPPORTSUM / LOYALTYCOUNT) : 0.0f;
    Game.avgplanetloyalty = LOYALTYCOUNT ? (float)((long double)LOYALTYSUM / LOYALTYCOUNT) : 0.0f;
}

int populationNextToPlayer(int p) {
    const CPlanet& pl = Planet[p];
    for (int s = 0; s < CONNECT_NUM; s++) {
        const int n = planetLaneTarget(pl, s);
        if (n != 0 && Planet[n].owner == PLAYEROWNERID) return 1;
    }
    return 0;
}

void endturnColonization() {
    for (int p = 1; p < PLANET_NUM; p++) {
        CPlanet& pl = Planet[p];
        if (pl.status < 0) continue;
        if (!economyValidOwner(pl.owner)) {
            Debug("Planet owner id (%d) out of range.\n", pl.owner);
            continue;
        }
        // Only free planets are colonised: a mark left on one of the player's
        // own planets (it is cleared later this turn) must not reset its people.
        if (!pl.markcolonize || pl.owner != 0 || pl.heavyradiation > 0) continue;
        // A marked planet with no player neighbour keeps its progress but gains none, and the
        // problem is reported every turn.
        if (!populationNextToPlayer(p)) {
            addReportPlanet(REPORT_COLONIZATIONPROBLEM, p, "Colonization impossible",
                            "Progress of planet's %s #%d colonization was halted due to lack of direct route to a "
                            "neighbouring imperial planet (you can only colonize adjacent planets).",
                            pl.name, p);
            continue;
        }
        // Four turns of 25 points complete a colonisation; heavy radiation skips the turn without
        // losing progress.
        pl.colonizationprogress += 25;
        if (pl.colonizationprogress < 100) continue;
        // Spent: a planet lost later starts its next colonisation from nothing.
        pl.colonizationprogress = 0;
        // The new colony starts with 20 Terran people and one more city, and its orbit also goes
        // to the player.
        pl.owner = pl.spaceowner = PLAYEROWNERID;
        PlanetOwner[p][PLAYEROWNERID].pop = 20;
        pl.build[BUILD_CITY].quantity += 1;
        addReportPlanet(REPORT_COLONIZATION, p, "Planet Colonized", "Planet %s has been colonized by the Empire.",
                        pl.name);
    }
}

void endturnRebelPointsGeneration() {
    Game.lastturnrebellionreadiness_total = Game.lastturnrebellionpower_total = 0;
    Game.lastturnrebellionreadiness_fromcourt = Game.lastturnrebellionpower_fromcourt = 0;
    Game.lastturnrebellionreadiness_frommilitary = Game.lastturnrebellionpower_frommilitary = 0;
    Game.lastturnrebellionreadiness_fromplanets = Game.lastturnrebellionpower_fromplanets = 0;
    Game.lastturnrebellionreadinessandpower_fromstability = 0;
    // The last-turn figures are zeroed before this return, so during a rebellion they read 0 and
    // the totals do not grow.
    if (Game.rebellioninprogress) return;
    // s is the base scale: sentiment 10 with no reduction gives 5. An average rebel support of 40
    // then adds 5 × 40 × 0.05 = 10 to both readiness and power.
    const long double s = (long double)Gamerules.rebelsentiment * 0.5 * (100 - Game.rebellionreduction) / 100;
    const long double planets = s * truncToInt(Game.avgplanetrebelsupport) * 0.05;
    // Loyalty below 12 feeds the rebels, and an average above 12 makes the part negative and takes
    // points away. The court weighs more on readiness (0.2 against 0.1), and the military more on
    // power.
    const int court = 12 - truncToInt(Game.avgcourtloyalty);
    const int military = 12 - truncToInt(Game.avgmilitaryloyalty);
    // Only negative stability counts; stability -3 with s 5 adds 3 to both readiness and power.
    const long double stab = Game.stability < 0 ? s * -Game.stability * 0.2 : 0.0L;
    Game.lastturnrebellionreadiness_fromplanets = Game.lastturnrebellionpower_fromplanets = (float)planets;
    Game.lastturnrebellionreadiness_fromcourt = (float)(s * court * 0.2);
    Game.lastturnrebellionpower_fromcourt = (float)(s * court * 0.1);
    Game.lastturnrebellionreadiness_frommilitary = (float)(s * military * 0.1);
    Game.lastturnrebellionpower_frommilitary = (float)(s * military * 0.2);
    Game.lastturnrebellionreadinessandpower_fromstability = (float)stab;
    const float readiness = Game.lastturnrebellionreadiness_fromplanets + Game.lastturnrebellionreadiness_fromcourt +
                            Game.lastturnrebellionreadiness_frommilitary +
                            Game.lastturnrebellionreadinessandpower_fromstability;
    const float power = Game.lastturnrebellionpower_fromplanets + Game.lastturnrebellionpower_fromcourt +
                        Game.lastturnrebellionpower_frommilitary +
                        Game.lastturnrebellionreadinessandpower_fromstability;
    Game.rebellionreadiness += readiness;
    Game.rebellionpower += power;
    Game.lastturnrebellionreadiness_total = readiness;
    Game.lastturnrebellionpower_total = power;
}
