// The empire's modifiers: every derived bonus of the player's empire rebuilt
// from its base value and the sources in force (set-up perks, electricity,
// edicts, technologies, projects, contracts, the court, field levels, budget,
// ship components, rare resources, army morale), and the hull unlocks.
// Nothing adds to a modifier in place anywhere else, so running the
// recomputation any number of times gives the same empire.
#include "empire/modifiers.h"

#include "court/personnel.h"
#include "empire/edict.h"
#include "empire/research.h"
#include "empire/research_records.h"
#include "engine/log.h"
#include "engine/numeric.h"
#include "military/shipdesign.h"
#include "model/globals.h"
#include "model/savefields.h"

#include <algorithm>

namespace {

// Set when the recomputation under way trains the officials.
int OFFICIALS_TRAINED = 0;

// Fields outside 1 to size()-1 count as level 0, so field 0 and any missing field never add a
// bonus.
int fieldLevel(int f) { return f >= 1 && f < (int)ResearchField.size() ? ResearchField[(size_t)f].level : 0; }

// Every whole-number modifier the recomputation derives, with the value it
// starts from: the one list both the reset and the final saturation walk.
template <class Visit>
void eachModifier(Visit visit) {
    // Each call passes a modifier by reference and the value it restarts from; the reset writes
    // the base and the final pass clamps the sum, so a modifier added to the recomputation must be
    // listed here or it is neither reset nor kept in range.
    COwner& p = Owner[PLAYEROWNERID];
    visit(Game.researchpointsmodifier, 0);
    visit(p.citycapacity, 100);
    visit(Game.crimebonus, 0);
    visit(Game.rebellionsupportbonus, 0);
    visit(p.foodusagemultiplier, 100);
    visit(p.mineralusagemultiplier, 100);
    visit(p.gasusagemultiplier, 100);
    // Lower tax gives more happiness: poptax 7 starts it at 30, poptax 12 at -20.
    visit(Game.happinessfromtax, (10LL - Game.poptax) * 10);
    visit(p.luxuryfromtechnology, 0);
    visit(p.spydefence, 100);
    visit(p.spyattack, 100);
    visit(p.crewusagemultiplier, 100);
    visit(p.crewperpop, 100);
    visit(Game.quickershipproductionchance, 0);
    visit(Game.quickershiprepairchance, 0);
    visit(Game.commrangebonus, 0);
    visit(Game.commrangetaxpenalty, 8);
    // The two bases are summed as long long so the sum cannot overflow before clampAmount brings
    // it into range.
    visit(Game.imperialguardbonus, (long long)Game.perma_imperialguardbonus + Game.budgetimperialguardmodifier);
    visit(Game.imperialfoodtesterbonus, Game.perma_imperialfoodtesterbonus);
    visit(Game.imperialRESERVED, Game.perma_imperialRESERVED);
    visit(Game.taxbonus, 0);
    visit(Game.archaeologybonus, 0);
    visit(p.armymorale, p.armybasemorale);
    visit(p.groundcombatbonus, 0);
    visit(p.tractorbeambonus, 0);
    visit(p.maneuveringbonus, 0);
    visit(p.accuracybonus, 0);
    visit(p.damagebonus, 0);
    visit(p.hpbonus, 0);
    visit(p.pdbonus, 0);
    visit(p.missileevadecapitalbonus, 0);
    visit(p.missileevadeescortbonus, 0);
    visit(p.ecmbonus, 0);
    visit(p.shieldsresistancebonus, 0);
    visit(p.fighterpdresistancebonus, 0);
    visit(p.fighterbombbonus, 0);
    visit(Game.recruits2bonus, 0);
    // Every slot of these arrays restarts from 0.
    for (int32_t& m : p.strategicweaponperera) visit(m, 0);
    for (int32_t& m : p.industrybonus) visit(m, 0);
    for (int32_t& m : p.damagevshullbonus) visit(m, 0);
    visit(p.laserresistance, 0);
    visit(p.ionresistance, 0);
    visit(p.plasmaresistance, 0);
    visit(Game.happinessfromgov, 0);
    visit(Game.happinessfromother, 0);
}

void resetToBase() {
    // The base goes through clampAmount too, since a loaded game's bases may already sit at the
    // edge of the range.
    eachModifier([](int32_t& m, long long base) { m = clampAmount(base); });
    // The two float modifiers sit outside eachModifier and are reset by hand here and clamped by
    // hand in keepModifiersInRange.
    Owner[PLAYEROWNERID].maxdevelopmentlevel = 3.0f;
    Game.electricitynuclear = 0.0f;
    // Each TECHEFFECT_RESEARCHCOST effect lowers a field from this 100 by 5, so two such effects
    // on one field leave 90.
    for (int f = 1; f <= 5 && f < (int)ResearchField.size(); f++) ResearchField[(size_t)f].costmodifier = 100;
}

void applySetupPerks() {
    const int32_t* perk = Game.setup.perk;
    COwner& p = Owner[PLAYEROWNERID];
    if (perk[SETUPPERK_EDUCATION]) Game.researchpointsmodifier += 3;
    if (perk[SETUPPERK_GROUNDFORCES]) {
        p.armymorale += 25;
        p.groundcombatbonus += 10;
    }
    if (perk[SETUPPERK_IMPERIALCOMMUNICATIONRANGE]) Game.commrangebonus += 10;
    // These two perks go through the same effect switch as technologies, so they follow its rules
    // for those kinds.
    if (perk[SETUPPERK_TAX]) internal_researchEffectApply(TECHEFFECT_TAXBONUS, 5);
    if (perk[SETUPPERK_SPACEFORCES]) internal_researchEffectApply(TECHEFFECT_DAMAGE, 5);
}

void applyEdicts() {
    COwner& p = Owner[PLAYEROWNERID];
    if (isEdict(EDICT_PASSENGERTRANSPORT)) Game.commrangebonus += 10;
    if (isEdict(EDICT_ARMY1)) p.groundcombatbonus += 5;
    if (isEdict(EDICT_ARMY2)) p.armymorale += 10;
    if (isEdict(EDICT_ARMY4)) Game.imperialguardbonus += 5;
    if (isEdict(EDICT_JUSTICE3)) Game.happinessfromgov += 10;
    if (isEdict(EDICT_JUSTICE5)) p.armymorale += 10;
    // EDICT_ECONOMY1 to EDICT_ECONOMY1+4 are taken as consecutive ids, edict k raising industry
    // slot k by 25.
    for (int k = 0; k < 5; k++)
        if (isEdict(EDICT_ECONOMY1 + k)) p.industrybonus[k] += 25;
    if (isEdict(EDICT_SCHOOLS1)) Game.happinessfromgov += 5;
    if (isEdict(EDICT_SCHOOLS2)) Game.researchpointsmodifier += 3;
    if (isEdict(EDICT_SCHOOLS3)) p.pdbonus += 10;
    if (isEdict(EDICT_SCHOOLS4)) {
        p.groundcombatbonus += 5;
        p.armymorale += 2;
    }
    if (isEdict(EDICT_ADMINISTRATION4)) Game.happinessfromgov += 10;
    if (isEdict(EDICT_ADMINISTRATION5)) Game.commrangebonus += 10;
}

void applyTechnologies() {
    // Effects are grouped by technology in ascending ids, so one pass in list
    // order applies technologies from id 0 upwards, each in its effect order.
    for (const CResearchEffect& e : ResearchEffect) {
        // e.active was set by researchUpdateEffect just before this runs; an id out of range is
        // skipped so Research is never indexed past its end.
        if (!e.active || e.research < 0 || e.research >= (int)Research.size() || !Research[(size_t)e.research].active)
            continue;
        // Each effect row carries two kind/value pairs, and both are applied.
        internal_researchEffectApply(e.effecttype[0], e.effectvalue[0]);
        internal_researchEffectApply(e.effecttype[1], e.effectvalue[1]);
    }
}

void applyProjectsAndContracts() {
    // The bounds are inclusive, so ProjectKind and Game.project need PROJECT_MAX+1 entries, and
    // the contract arrays CONTRACT_MAX+1.
    for (int id = 0; id <= PROJECT_MAX; id++) {
        const CProjectKind& k = ProjectKind[id];
        if (!k.status || !Game.project[id]) continue;
        internal_researchEffectApply(k.effecttype[0], k.effectvalue[0]);
        internal_researchEffectApply(k.effecttype[1], k.effectvalue[1]);
    }
    for (int id = 0; id <= CONTRACT_MAX; id++) {
        const CContractKind& k = ContractKind[id];
        if (!k.status || !Game.contract[id]) continue;
        internal_researchEffectApply(k.effecttype[0], k.effectvalue[0]);
        internal_researchEffectApply(k.effecttype[1], k.effectvalue[1]);
    }
}

void applyCourt() {
    // The last of factions 1 to 5 with rank 1 wins a tie; with none at rank 1, top stays 0 and the
    // switch adds nothing.
    int top = 0;
    for (int f = 1; f <= 5; f++)
        if (Game.factionrank[f] == 1) top = f;
    switch (top) {
    case 1:
        internal_researchEffectApply(TECHEFFECT_MORALE, 25);
        internal_researchEffectApply(TECHEFFECT_HP, 5);
        break;
    case 2: internal_researchEffectApply(TECHEFFECT_TAXBONUS, 10); break;
    case 3:
        internal_researchEffectApply(TECHEFFECT_MORALE, 10);
        internal_researchEffectApply(TECHEFFECT_HAPPINESSFROMGOV, 5);
        break;
    case 4:
        internal_researchEffectApply(TECHEFFECT_TAXBONUS, 5);
        internal_researchEffectApply(TECHEFFECT_COMMRANGE, 5);
        break;
    // The food usage multiplier falls from its base of 100 to 90.
    case 5: internal_researchEffectApply(TECHEFFECT_FOODUSAGE, -10); break;
    default: break;
    }
    // Indexed by department 1 to 5; entry 0 is never read.
    static const struct {
        int kind, factor;
    } DEPARTMENT[6] = {{0, 0},
                       {TECHEFFECT_MORALE, 4},
                       {TECHEFFECT_TAXBONUS, 2},
                       {TECHEFFECT_HAPPINESSFROMGOV, 1},
                       {TECHEFFECT_HAPPINESSFROMGOV, 1},
                       {TECHEFFECT_SPY, 5}};
    for (int d = 1; d <= 5; d++) {
        const long double c = Game.department[d].competence;
        // Competence 6 is neutral: a department 1 at competence 8 adds (8-6)*4 = 8 morale, and
        // department 5 at competence 4 takes (4-6)*5 = -10 from spy attack and defence.
        internal_researchEffectApply(DEPARTMENT[d].kind, truncToInt((c - 6) * DEPARTMENT[d].factor));
    }
}

void applyFieldLevelsBudgetAndComponents() {
    COwner& p = Owner[PLAYEROWNERID];
    // Each field level is read once here and then scaled for its own modifiers.
    const int l1 = fieldLevel(1), l2 = fieldLevel(2), l3 = fieldLevel(3), l4 = fieldLevel(4), l5 = fieldLevel(5);
    // Field 1 adds its level to every industry slot.
    for (int& b : p.industrybonus) b += l1;
    p.damagebonus += 5 * l2;
    p.tractorbeambonus += 10 * l2;
    Game.electricitynuclear += 3 * l2;
    p.accuracybonus += l3;
    p.hpbonus += 5 * l4;
    p.groundcombatbonus += 3 * l4;
    // Field levels at the top of the saved range: the modifiers saturate.
    addAmount(Game.researchpointsmodifier, l5);
    Game.happinessfromother += l5;

    // Budget choices add to the accuracy and maneuvering bonuses as flat amounts.
    p.accuracybonus += Game.budgetshipaccuracymodifier;
    p.maneuveringbonus += Game.budgetshipmaneuveringmodifier;

    // The component levels are raised by the ship-component effect kinds, so this must run after
    // technologies and projects; shipcomponent[6] at 2 adds 40 maneuvering.
    p.accuracybonus += 5 * p.shipcomponent[3];
    p.damagebonus += 5 * p.shipcomponent[4] + 5 * p.shipcomponent[5];
    p.maneuveringbonus += 20 * p.shipcomponent[6];
}

void applyRareResources() {
    COwner& p = Owner[PLAYEROWNERID];
    // Two per unit of hydrogen, capped at 25: 10 units give 20, 13 units give 25 rather than 26.
    Game.commrangebonus += std::min(2 * p.resource[RESOURCE_HYDROGEN], 25);
    // Braxium, Tritanium and Copperium each promise +5% factory output: a
    // percentage bonus rebuilt from base with the other modifiers, so the
    // output is the same however often the modifiers are recomputed.
    for (int r : {RESOURCE_BRAXIUM, RESOURCE_TRITANIUM, RESOURCE_COPPERIUM})
        if (p.resource[r]) p.industrybonus[3] += 5;
    // Three per unit, capped at 25: 9 units give 25, not 27.
    p.damagevshullbonus[1] += std::min(3 * p.resource[RESOURCE_BONUSVSORGANIC], 25);
    p.damagevshullbonus[11] += std::min(5 * p.resource[RESOURCE_BONUSVSANNIHILATORS], 25);
}
// Every source at the top of the saved range (a loaded game's bases, levels
// and budget) would carry a modifier past it: the sums saturate there.
void keepModifiersInRange() {
    // Running last, this clamps each sum once, whatever order the sources were added in.
    eachModifier([](int32_t& m, long long) { m = clampAmount(m); });
    Owner[PLAYEROWNERID].maxdevelopmentlevel = clampAmountFloat(Owner[PLAYEROWNERID].maxdevelopmentlevel);
    Game.electricitynuclear = clampAmountFloat(Game.electricitynuclear);
}
} // namespace

// Applies one effect kind and value to the player's empire; setup perks, technologies, projects,
// contracts and the court all pass through here, so a kind behaves alike from every source.
void internal_researchEffectApply(int kind, int value) {
    COwner& p = Owner[PLAYEROWNERID];
    switch (kind) {
    case TECHEFFECT_RESEARCHCOST:
        // The value names the field (1 to 5) rather than an amount; each application takes a fixed
        // 5 off its cost modifier.
        if (value >= 1 && value <= 5 && value < (int)ResearchField.size())
            ResearchField[(size_t)value].costmodifier -= 5;
        break;
    case TECHEFFECT_PERSONNEL:
        // Personnel indices outside 0 to 31 are logged and skipped.
        if (value < 0 || value > 31) {
            Log.fe("Research: TECHEFFFCT_PERSONNEL invalid value (%d) - ABORTED, CTD PROTECT\n", value);
            break;
        }
        // The training flag is not reset by resetToBase, so each person is trained only the first
        // time the effect is seen, and OFFICIALS_TRAINED reports that to researchUpdateAll.
        if (!Game.personneltraining[value]) {
            personnelTrainPersonnel(value);
            OFFICIALS_TRAINED = 1;
        }
        Game.personneltraining[value] = 1;
        break;
    // Perk flags are set here and never cleared in the recomputation.
    case TECHEFFECT_EMPIREPERK:
        if (value < 0 || value > 255)
            Log.fe("Research: TECHEFFFCT_EMPIRE invalid value (%d) - ABORTED, CTD PROTECT\n", value);
        else
            Game.empireperk[value] = 1;
        break;
    case TECHEFFECT_RESEARCHPOINTS: addAmount(Game.researchpointsmodifier, value); break;
    case TECHEFFECT_HAPPINESS: Game.happinessfromother += value; break;
    case TECHEFFECT_HAPPINESSFROMGOV: Game.happinessfromgov += value; break;
    case TECHEFFECT_LUXURY: p.luxuryfromtechnology += value; break;
    // The value is ignored: electronics level 3 adds 2*(3+5) = 16 luxury.
    case TECHEFFECT_LUXURYPERELECTRONICS: p.luxuryfromtechnology += 2 * (fieldLevel(3) + 5); break;
    case TECHEFFECT_CITYCAPACITY: p.citycapacity += value; break;
    case TECHEFFECT_TAXBONUS: Game.taxbonus += value; break;
    case TECHEFFECT_FOODUSAGE: p.foodusagemultiplier += value; break;
    // The value is in hundredths of a level: 50 adds 0.5.
    case TECHEFFECT_MAXDEVELOPMENTLEVEL: p.maxdevelopmentlevel += (float)(value / 100.0); break;
    case TECHEFFECT_NUCLEARENERGY: Game.electricitynuclear += (float)value; break;
    case TECHEFFECT_INDUSTRYBONUSFARM:
    case TECHEFFECT_INDUSTRYBONUSMINE:
    case TECHEFFECT_INDUSTRYBONUSREFINERY:
    case TECHEFFECT_INDUSTRYBONUSFACTORY:
    // The five kinds are consecutive, farm mapping to slot 0 through office to slot 4.
    case TECHEFFECT_INDUSTRYBONUSOFFICE: p.industrybonus[kind - TECHEFFECT_INDUSTRYBONUSFARM] += value; break;
    case TECHEFFECT_INDUSTRYBONUSPERELECTRONICS:
        // The value is ignored: electronics level 4 adds 8 to every slot, and level 12 or more
        // adds the cap of 20.
        for (int& b : p.industrybonus) b += std::min(2 * fieldLevel(3), 20);
        break;
    case TECHEFFECT_IMPERIALGUARD: Game.imperialguardbonus += value; break;
    case TECHEFFECT_IMPERIALFOODTESTER: Game.imperialfoodtesterbonus += value; break;
    case TECHEFFECT_SPYPERCONSTRUCTION:
        // The value is ignored; the level of field 1 goes to both spy attack and defence.
        addAmount(p.spyattack, fieldLevel(1));
        addAmount(p.spydefence, fieldLevel(1));
        break;
    case TECHEFFECT_SPY:
        addAmount(p.spyattack, value);
        addAmount(p.spydefence, value);
        break;
    case TECHEFFECT_COMMRANGE: Game.commrangebonus += value; break;
    // Integer halving from the base of 8: one such effect leaves 4, two leave 2.
    case TECHEFFECT_COMMRANGETAXPENALTYHALVED: Game.commrangetaxpenalty /= 2; break;
    case TECHEFFECT_QUICKERSHIPREPAIRCHANCE: Game.quickershiprepairchance += value; break;
    case TECHEFFECT_QUICKERSHIPPRODUCTIONCHANCE: Game.quickershipproductionchance += value; break;
    case TECHEFFECT_GROUNDCOMBAT: p.groundcombatbonus += value; break;
    case TECHEFFECT_MORALE: p.armymorale += value; break;
    case TECHEFFECT_HP: p.hpbonus += value; break;
    case TECHEFFECT_HPIFTRITANIUM:
        // Checks the resource as held at the time of the call, so the bonus follows the current
        // resources on each recomputation.
        if (p.resource[RESOURCE_TRITANIUM] > 0) p.hpbonus += value;
        break;
    case TECHEFFECT_HPIFBRAXIUM:
        if (p.resource[RESOURCE_BRAXIUM] > 0) p.hpbonus += value;
        break;
    case TECHEFFECT_PD: p.pdbonus += value; break;
    case TECHEFFECT_COMBATPERK:
        if (value < 0 || value > 255)
            Log.fe("Research: TECHEFFFCT_COMBATPERK invalid value (%d) - ABORTED, CTD PROTECT\n", value);
        else
            p.combatperk[value] = 1;
        break;
    case TECHEFFECT_TRACTORBEAM: p.tractorbeambonus += value; break;
    case TECHEFFECT_MANEUVERING: p.maneuveringbonus += value; break;
    case TECHEFFECT_ACCURACY: p.accuracybonus += value; break;
    case TECHEFFECT_DAMAGE: p.damagebonus += value; break;
    case TECHEFFECT_FIGHTERBOMBDAMAGE: p.fighterbombbonus += value; break;
    case TECHEFFECT_FIGHTERPDRESISTANCE: p.fighterpdresistancebonus += value; break;
    case TECHEFFECT_LASERRESISTANCE: p.laserresistance += value; break;
    case TECHEFFECT_IONRESISTANCE: p.ionresistance += value; break;
    case TECHEFFECT_PLASMARESISTANCE: p.plasmaresistance += value; break;
    case TECHEFFECT_ARCHAEOLOGY: Game.archaeologybonus += value; break;
    // Only slots 0, 1 and 4 of strategicweaponperera are raised by an effect kind.
    case TECHEFFECT_STRATEGICWEAPONPERERA_NUKE: p.strategicweaponperera[0] += value; break;
    case TECHEFFECT_STRATEGICWEAPONPERERA_CHEMICAL: p.strategicweaponperera[1] += value; break;
    case TECHEFFECT_STRATEGICWEAPONPERERA_ROCKET: p.strategicweaponperera[4] += value; break;
    case TECHEFFECT_STORMTROOPERS: Game.recruits2bonus += value; break;
    default:
        // The vs-hull kinds map in order onto damagevshullbonus slots from 0.
        if (kind >= TECHEFFECT_DAMAGEVSHULL_CERAMIC && kind <= TECHEFFECT_DAMAGEVSHULL_11)
            p.damagevshullbonus[kind - TECHEFFECT_DAMAGEVSHULL_CERAMIC] += value;
        else if (kind >= TECHEFFECT_SHIPCOMPONENT_unused0 && kind <= TECHEFFECT_SHIPCOMPONENT_unused7) {
            // A component level only rises to the highest value seen, capped at 127 to fit int8_t;
            // a lower value leaves it as it is.
            int8_t& level = p.shipcomponent[kind - TECHEFFECT_SHIPCOMPONENT_unused0];
            if (value > level) level = (int8_t)std::min(value, 127);
        }
        break;
    }
}

void researchUpdateEffect() {
    // Every flag is cleared first, so an effect whose technology is no longer active stops
    // counting.
    for (CResearchEffect& e : ResearchEffect) e.active = 0;
    for (CResearchEffect& e : ResearchEffect)
        if (e.research >= 0 && e.research < (int)Research.size() && Research[(size_t)e.research].active) e.active = 1;

    resetToBase();
    applySetupPerks();
    COwner& p = Owner[PLAYEROWNERID];
    // Electricity penalties are subtracted before the other sources add; the final clamp treats
    // the whole sum alike.
    if (Game.electricityeffect[ELECTRICITYEFFECT_60_ICM]) Game.commrangebonus -= 20;
    if (Game.electricityeffect[ELECTRICITYEFFECT_40]) Game.happinessfromother -= 10;
    applyEdicts();
    applyTechnologies();
    applyProjectsAndContracts();
    applyCourt();
    applyFieldLevelsBudgetAndComponents();
    applyRareResources();
    // Compared after every morale source has counted.
    if (p.armymorale <= 49)
        p.groundcombatbonus -= 50;
    else if (p.armymorale <= 99)
        p.groundcombatbonus -= 25;
    // Morale must be settled first, because the ground combat penalty above is itself clamped
    // here.
    keepModifiersInRange();

    // Ship designs and field ranks are refreshed only after every modifier has its final value.
    updateShipDesignOnNewgameOrSaveFileConversionOrEndTurn(-2);
    researchRecalculateFieldRankAndInventionLevel();
}

void researchUpdateUnlockHull() {
    // Hulls with unlock category 0 are always available; every other hull starts locked until an
    // active effect names both its category and its number.
    for (CShipDesign& d : ShipDesign) d.unlocked = d.unlock_cat == 0 ? 1 : 0;
    for (const CResearchEffect& e : ResearchEffect) {
        if (!e.active || !e.unlockhull_cat) continue;
        for (CShipDesign& d : ShipDesign)
            if (d.unlock_cat == e.unlockhull_cat && d.unlock_number == e.unlockhull_number) d.unlocked = 1;
    }
    // The developer setting unlocks every hull whose category is not negative; hulls with a
    // negative category stay locked.
    if (Settings.devunlockallhulls)
        for (CShipDesign& d : ShipDesign)
            if (d.unlock_cat >= 0) d.unlocked = 1;
}

int researchUpdateAll() {
    // Cleared before the recomputation so the return value is 1 only when this call trained a new
    // official.
    OFFICIALS_TRAINED = 0;
    researchUpdateEffect();
    researchUpdateUnlockHull();
    // Runs last, after modifiers and hull unlocks are rebuilt.
    updateResearchField();
    return OFFICIALS_TRAINED;
}
