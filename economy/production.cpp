// The player's planets produce: each turn the owners' product totals are
// rebuilt from the planets' buildings, then electricity, food, minerals,
// shipyard capacity, luxury and happiness follow from them.
#include "economy/production.h"

#include <algorithm>

#include "economy/economyhelpers.h"
#include "empire/victory.h"
#include "engine/log.h"
#include "engine/numeric.h"
#include "model/planet.h"
#include "model/report_records.h"
#include "model/savefields.h"

// Rebuilds each owner's product tables every turn and derives the player's economy from them.
// productionResetOwners zeroes the tables and recounts planets and cities. productionPlanetPass1
// adds food need, rare resources, and solar and geothermal power. productionPhases produces gas,
// sets electricity coverage and its effect flags from it, then produces the other goods under
// those effects. The food, minerals, shipyard, luxury and fuel steps read producttotal and
// productneed, so they belong after these three. Planet output is credited to Owner[PLAYEROWNERID]
// alone.
void productionResetOwners() {
    for (int o = 0; o < OWNER_NUM; o++) {
        COwner& ow = Owner[o];
        ow.numplanet = ow.numcity = 0;
        std::fill(std::begin(ow.resource), std::end(ow.resource), 0);
        std::fill(std::begin(ow.industry), std::end(ow.industry), 0.0f);
        for (int k = 0; k <= PRODUCT_MAX && k < 64; k++)
            ow.productbase[k] = ow.producttrade[k] = ow.producttotal[k] = ow.productneed[k] = 0;
    }
    // Wide: cities at the top of the saved range on many planets pass an int.
    long long cities[OWNER_HARD_NUM] = {};
    for (int p = 1; p < PLANET_NUM; p++) {
        const CPlanet& pl = Planet[p];
        // Planets with status 0 are left out of the counts here, while the other passes skip only
        // negative status.
        if (pl.status <= 0 || !economyValidOwner(pl.owner)) continue;
        Owner[pl.owner].numplanet += 1;
        cities[pl.owner] += planetCities(pl);
    }
    for (int o = 0; o < OWNER_NUM; o++) Owner[o].numcity = clampAmount(cities[o]);
}

// 1 for a planet pass 1 and the phases may use: owner and resource ids in range.
static bool planetUsable(int p, bool log) {
    const CPlanet& pl = Planet[p];
    if (pl.owner < 0) {
        if (log) Debug("[fatal error][endTurn] owner negative! Skipped. #%d %d\n", p, pl.owner);
        return false;
    }
    if (pl.owner > OWNER_MAX) {
        if (log) Debug("Planet owner id (%d) out of range.\n", pl.owner);
        return false;
    }
    if (pl.resource < 0 || pl.resource > RESOURCE_MAX) {
        // A bad id skips this planet alone: the rest of the turn goes on.
        if (log) Log.e("endTurn: resource ID out of range - planet #%d skipped (CRASH PROTECTION)\n", p);
        return false;
    }
    return true;
}

void productionPlanetPass1() {
    Game.electricitysolar = Game.electricitygeothermal = 0;
    for (int p = 1; p < PLANET_NUM; p++) {
        CPlanet& pl = Planet[p];
        // Pass 1 logs unusable planets, while the phases call planetUsable quietly, so each
        // problem is logged once a turn.
        if (pl.status < 0 || !planetUsable(p, true)) continue;
        COwner& ow = Owner[pl.owner];
        const int pop = planetWorkers(p).pop;
        // Food need uses integer arithmetic: 1250 people with a 20% usage multiplier need (12 ×
        // 120) / 100 = 14.
        addAmount(ow.productneed[PRODUCT_FOOD], (float)(((pop / 100) * (ow.foodusagemultiplier + 100LL)) / 100));
        // Every owner's planets are counted here, with resource 0 meaning none; the perk power
        // below goes to the player alone.
        if (pl.resource != 0) ow.resource[pl.resource] += 1;
        if (pl.owner != PLAYEROWNERID) continue;
        if (Game.empireperk[EMPIREPERK_GEOTHERMALENERGY] && pl.type == PLANETTYPE_LAVA && pl.developmentlevel >= 3.0f)
            Game.electricitygeothermal += 5.0f;
        // A lava planet at development 3 can earn both geothermal 5 and solar 0.5. Deserts earn 2
        // from development 2, and ice, tundra and barren planets never earn solar.
        if (Game.empireperk[EMPIREPERK_SOLARENERGY]) {
            if (pl.type == PLANETTYPE_DESERT) {
                if (pl.developmentlevel >= 2.0f) Game.electricitysolar += 2.0f;
            } else if (pl.type != PLANETTYPE_ICE && pl.type != PLANETTYPE_TUNDRA && pl.type != PLANETTYPE_BARREN &&
                       pl.developmentlevel >= 3.0f) {
                Game.electricitysolar += 0.5f;
            }
        }
    }
}

long double productionWorkersBonus(int workers, int buildings) {
    // Bonus in percent from workers per building: 10 per building gives 0, 15 gives +10 and 5
    // gives -10, capped at ±50. A planet without buildings gets +50.
    const long double r = buildings == 0 ? 999.0L : (long double)workers / buildings;
    return std::clamp((r / 10 - 1) * 20, -50.0L, 50.0L);
}

CPlanetBonus productionPlanetBonus(int planet) {
    const CPlanet& pl = Planet[planet];
    CPlanetBonus r;
    r.workers = productionWorkersBonus(planetWorkers(planet).pop, planetSlotBuildings(pl));
    // Quality of life 4 is neutral, and each step away from it is worth 5%.
    r.life = (pl.qualitylife - 4) * 5;
    // Without a governor, competence counts as 6, which makes the governor part 0.
    r.competence = 6;
    if (const CPersonnel* gov = planetGovernor(pl)) {
        r.competence = gov->competence;
        // a new governor still learns the planet
        if (Game.turn - gov->turnappointed <= 3) r.competence /= 2, r.halved = 1;
    }
    r.governor = (r.competence - 6) * 5;
    r.total = truncToInt(r.workers + r.life + r.governor);
    return r;
}

long double productionPlanetEfficiency(int planet) {
    const int pct = productionPlanetBonus(planet).total;
    // Development 5 with a 20% bonus gives an efficiency of 5 × 1.2 × 0.1 = 0.6.
    return (long double)Planet[planet].developmentlevel * (pct + 100) / 100 * 0.1;
}

// Slots follow the industry index: farms, mines, refineries, factories, offices. Slot 2 is never
// changed here, and refineries produce before these effects exist. Effects stack: at 20% coverage
// the 90, 70 and 20 flags are all set, so farms get 0.5, mines 0.3, factories 0.4 and offices 0.5.
void productionElectricityMultipliers(const int8_t* fx, long double m[5]) {
    for (int i = 0; i < 5; i++) m[i] = 1.0L;
    if (fx[ELECTRICITYEFFECT_100]) m[0] = m[1] = m[3] = m[4] = (long double)1.01;
    if (fx[ELECTRICITYEFFECT_90]) m[3] -= 0.1;
    if (fx[ELECTRICITYEFFECT_70]) m[1] -= 0.2;
    if (fx[ELECTRICITYEFFECT_20]) m[0] -= 0.5, m[1] -= 0.5, m[3] -= 0.5, m[4] -= 0.5;
}

static long double industryFactor(int k) { return (Owner[PLAYEROWNERID].industrybonus[k] + 100) / 100.0L; }

// Output of the player's planets is added to the owner's accumulators and to
// one product; a product id outside the owner's tables is logged and dropped.
static void addOutput(int p, int industry, int product, long double v) {
    COwner& ow = Owner[PLAYEROWNERID];
    // Buildings and qualities at the top of the saved range produce beyond
    // it: every output and total is kept inside.
    const float out = clampAmountFloat(v);
    // The planet's slot is overwritten each turn while the owner's sums accumulate. A product that
    // is not recognised still counts in the industry sums.
    Planet[p].industry[industry] = out;
    addAmount(ow.industry[industry], out);
    if (product < 0 || product > PRODUCT_MAX || product >= 64) {
        Debug("[endturn] planet #%d produces unknown product %d\n", p, product);
        return;
    }
    addAmount(ow.productbase[product], out);
}

// Totals are reset to the base for owners 1 to OWNER_MAX, so trade is not part of producttotal.
// Running this after phase 1 lets electricity read this turn's gas.
static void totalsFromBase() {
    for (int o = 1; o <= OWNER_MAX; o++)
        for (int k = 0; k <= PRODUCT_MAX && k < 64; k++) Owner[o].producttotal[k] = Owner[o].productbase[k];
}

int productionElectricityCoverage(long double production, long double need) {
    // No need means full coverage, and a negative result becomes 0.
    if (need == 0) return 100;
    const int c = truncToAmount((double)production / (double)need * 100.0);
    return c < 0 ? 0 : c;
}

void productionSetElectricityEffects(int coverage, int8_t* flags) {
    for (int i = 0; i < 21; i++) flags[i] = 0;
    if (coverage >= 100) flags[ELECTRICITYEFFECT_100] = 1;
    static const struct {
        int flag, limit;
    } GRADES[] = {
        {ELECTRICITYEFFECT_90, 90},
        {ELECTRICITYEFFECT_80_SHIPCONSTRUCTION, 80},
        {ELECTRICITYEFFECT_70, 70},
        {ELECTRICITYEFFECT_60_ICM, 60},
        {ELECTRICITYEFFECT_50_PLANETDEFHALVED, 50},
        {ELECTRICITYEFFECT_40, 40},
        {ELECTRICITYEFFECT_30, 30},
        {ELECTRICITYEFFECT_20, 20},
        {ELECTRICITYEFFECT_10, 10},
    };
    // Grades are cumulative: every limit at or above the coverage sets its flag. So 45% sets the
    // 90 down to 50 flags, and exactly 90% already sets the 90 flag. Only 100% or more sets the
    // 100 flag.
    for (const auto& g : GRADES)
        if (coverage <= g.limit) flags[g.flag] = 1;
}

static void electricity() {
    const COwner& pw = Owner[PLAYEROWNERID];
    const long double gas = (long double)Game.gasconversionrate * pw.producttotal[PRODUCT_GAS];
    // Each uranium deposit gives 10, and gas gives the conversion rate times this turn's gas
    // total, truncated.
    const int production =
        truncToInt((long double)Game.electricityRESERVED + Game.electricitysolar + Game.electricitygeothermal +
                   Game.electricitynuclear + ((long double)pw.resource[RESOURCE_URANIUM] * 10 + truncToLong(gas)));
    // Need grows with both the player's cities and planets, as counted by productionResetOwners.
    const int need = truncToInt((long double)Game.cityelectricityneed * pw.numcity +
                                (long double)Game.planetelectricityneed * pw.numplanet);
    Game.electricitycoverage = productionElectricityCoverage(production, need);
    productionSetElectricityEffects(Game.electricitycoverage, Game.electricityeffect);
    Debug("[endturn] Electricity  Game.electricitycoverage=%d%% Prod:%d Need:%d (planets %d)\n",
          Game.electricitycoverage, production, need, pw.numplanet);
}

void productionPhases() {
    // Phase 1: refineries, whose gas feeds the power plants.
    for (int p = 1; p < PLANET_NUM; p++) {
        const CPlanet& pl = Planet[p];
        if (pl.status < 0 || pl.owner != PLAYEROWNERID || !planetUsable(p, false)) continue;
        const long double e = productionPlanetEfficiency(p);
        addOutput(p, 2, PRODUCT_GAS,
                  industryFactor(2) * Gamerules.refineryoutputmultiplier *
                      ((long double)pl.qualitygas * pl.build[BUILD_REFINERY].quantity) * e);
    }
    totalsFromBase();
    electricity();

    // Phase 2: the rest, under this turn's electricity.
    const int8_t* fx = Game.electricityeffect;
    long double em[5];
    productionElectricityMultipliers(fx, em);
    const long double mfarm = em[0], mmine = em[1], mfactory = em[3], moffice = em[4];
    for (int p = 1; p < PLANET_NUM; p++) {
        const CPlanet& pl = Planet[p];
        if (pl.status < 0 || pl.owner != PLAYEROWNERID || !planetUsable(p, false)) continue;
        const long double e = productionPlanetEfficiency(p);
        // Food quality is halved with integer division before use, so qualities 5 and 4 produce
        // alike.
        addOutput(p, 0, PRODUCT_FOOD,
                  industryFactor(0) * Gamerules.farmoutputmultiplier *
                      ((long double)(pl.qualityfood / 2) * pl.build[BUILD_FARM].quantity) * e * mfarm);
        addOutput(p, 1, PRODUCT_MINERAL,
                  industryFactor(1) * Gamerules.mineoutputmultiplier *
                      ((long double)pl.qualitymineral * pl.build[BUILD_MINE].quantity) * e * mmine);
        // Factories and offices produce the planet's own manufacture and service product ids,
        // which addOutput checks against the tables.
        addOutput(p, 3, pl.manufacturetype,
                  industryFactor(3) * Gamerules.factoryoutputmultiplier * pl.build[BUILD_FACTORY].quantity * e *
                      mfactory);
        addOutput(p, 4, pl.servicetype,
                  industryFactor(4) * Gamerules.officeoutputmultiplier * pl.build[BUILD_OFFICE].quantity * e * moffice);
    }
    totalsFromBase();
    // Coverage of 10% or less costs 2 stability; endturnStabilityBase would overwrite this if it
    // ran later.
    if (fx[ELECTRICITYEFFECT_10]) Game.stability -= 2;
}

// A shortfall counts half and a surplus a quarter, truncated toward zero: 60% gives -20, 140%
// gives +10 and 101% gives 0.
int productionHappinessFromFood(int c) { return c < 100 ? (c - 100) / 2 : (c - 100) / 4; }

void productionFoodMineralsShipyards() {
    COwner& pw = Owner[PLAYEROWNERID];
    const float need = pw.productneed[PRODUCT_FOOD];
    int c = 100;
    if (need != 0) c = truncToAmount((long double)pw.producttotal[PRODUCT_FOOD] / need * 100);
    pw.foodcoverage = c < 0 ? 0 : c;
    Game.happinessfromfood = productionHappinessFromFood(pw.foodcoverage);
    // Other owners are always treated as fully fed.
    for (int o = 1; o <= OWNER_MAX; o++)
        if (o != PLAYEROWNERID) Owner[o].foodcoverage = 100;
    // Traded and produced minerals both go into the stockpile, and shipyard capacity is three per
    // unit of manufacturing.
    Game.mineralsplus =
        clampAmountFloat((long double)pw.producttrade[PRODUCT_MINERAL] + pw.producttotal[PRODUCT_MINERAL]);
    addAmount(Game.minerals, Game.mineralsplus);
    Game.shipyardcapacity = clampAmountFloat((long double)pw.producttotal[PRODUCT_MANUFACTURING] * 3.0L);
}

int productionLuxuryFromResources(int owner) {
    int lux = 0;
    for (int id = 1; id <= RESOURCE_MAX; id++) {
        // Only resource types 4 and 5 count. One deposit gives 15, two give 25, three give 30, and
        // each further one adds 5.
        if (Resource[id].type != 4 && Resource[id].type != 5) continue;
        const int n = Owner[owner].resource[id];
        if (n >= 1) lux += 10;
        if (n >= 2) lux += 5;
        lux += 5 * n;
    }
    return lux;
}

int productionLuxuryPoints(int owner) {
    const COwner& o = Owner[owner];
    return o.luxuryfromresource + o.luxuryfromtechnology + o._luxuryfromtradeUNUSED;
}

// Era 1 needs 30 points, and each later era needs 5 more.
int productionLuxuryRequired(int era) { return (era - 1) * 5 + 30; }

int productionHappinessFromLuxury(int points, int era) {
    const int denominator = productionLuxuryRequired(era);
    const long double ratio = denominator == 0 ? 0.0L : (long double)points / denominator;
    // Points equal to the requirement give 5, so 60 points in era 1 give 10; the result is capped
    // at 100.
    return ratio * 5 > 100 ? 100 : truncToInt(ratio * 5);
}

int productionFacilityCount(int industry) {
    // Only industry ids 1 to 5 count, and pillaged buildings are subtracted from the quantity on
    // each active player planet.
    if (industry < 1 || industry > 5) return 0;
    long long n = 0; // facilities at the top of the saved range on many planets
    for (int p = 1; p < PLANET_NUM; p++) {
        const CPlanet& pl = Planet[p];
        if (pl.status > 0 && pl.owner == PLAYEROWNERID)
            n += (long long)pl.build[industry].quantity - pl.build[industry].pillaged;
    }
    return clampAmount(n);
}

void productionLuxuryAndHappiness() {
    COwner& pw = Owner[PLAYEROWNERID];
    pw.luxuryfromresource = productionLuxuryFromResources(PLAYEROWNERID);
    Game.happinessfromluxury = productionHappinessFromLuxury(productionLuxuryPoints(PLAYEROWNERID), Game.currentera);
    // The food and luxury parts come from this turn's figures only if
    // productionFoodMineralsShipyards and the luxury line above have already run.
    pw.happiness = clampAmount((long long)pw.basehappiness + Game.happinessfromother + Game.happinessfromtax +
                               Game.happinessfromgov + Game.happinessfromluxury + Game.happinessfromfood);
    Debug("[endturn] Happiness  HB=%d HfT=%d HfG=%d HfL=%d HfF=%d HfO=%d  H:%d\n", pw.basehappiness,
          Game.happinessfromtax, Game.happinessfromgov, Game.happinessfromluxury, Game.happinessfromfood,
          Game.happinessfromother, pw.happiness);
}

// Takes a snapshot of the gas total before upkeep; productionGasCoverageAfterUpkeep later compares
// that total with Game.totalfuelneed.
void productionFuelBeforeUpkeep() { Game.totalfuel = Owner[PLAYEROWNERID].producttotal[PRODUCT_GAS]; }

void productionGasCoverageAfterUpkeep() {
    COwner& pw = Owner[PLAYEROWNERID];
    // Gas need is replaced by the turn's fuel need rather than added to it, and zero need reads as
    // full coverage.
    pw.productneed[PRODUCT_GAS] = Game.totalfuelneed;
    const float need = pw.productneed[PRODUCT_GAS];
    int c = 100;
    if (need != 0) c = truncToAmount((long double)pw.producttotal[PRODUCT_GAS] / need * 100);
    pw.gascoverage = c < 0 ? 0 : c;
}
