// The empire's modifiers: the whole recomputation is idempotent, each effect
// kind writes its modifier, and the sources (perks, electricity, edicts,
// court, field levels, budget, components, resources, morale) add up.
#include "empire/modifiers.h"
#include "tests/empire/empire_fixture.h"

#include <cstring>
#include <functional>
#include <vector>

namespace {

using ModifiersTest = EmpireTest;

// Everything the recomputation may write, as bytes.
std::vector<unsigned char> modelBytes() {
    // Concatenates the raw bytes of Game, the player's owner record, both research arrays, and the
    // active and unlocked flags. Any value a later recomputation changes therefore shows up as a
    // byte difference.
    std::vector<unsigned char> out;
    auto add = [&](const void* p, size_t n) {
        const unsigned char* b = (const unsigned char*)p;
        out.insert(out.end(), b, b + n);
    };
    add(&Game, sizeof Game);
    add(&Owner[PLAYEROWNERID], sizeof(COwner));
    add(ResearchField.data(), ResearchField.size() * sizeof(CResearchField));
    add(Research.data(), Research.size() * sizeof(CResearch));
    for (const CResearchEffect& e : ResearchEffect) out.push_back((unsigned char)e.active);
    for (const CShipDesign& d : ShipDesign) out.push_back((unsigned char)d.unlocked);
    return out;
}

TEST_F(ModifiersTest, RunningTheRecomputationTwiceChangesNothing) {
    // Every kind of source at once.
    researchAcceleratedStart(99);
    // Perks, electricity effects, edicts, a project, a contract, a faction rank, court competence,
    // a budget modifier and resources are all switched on. One run therefore passes through every
    // kind of source.
    Game.setup.perk[SETUPPERK_EDUCATION] = Game.setup.perk[SETUPPERK_GROUNDFORCES] = 1;
    Game.setup.perk[SETUPPERK_TAX] = Game.setup.perk[SETUPPERK_SPACEFORCES] = 1;
    Game.setup.perk[SETUPPERK_IMPERIALCOMMUNICATIONRANGE] = 1;
    Game.electricityeffect[4] = Game.electricityeffect[6] = 1;
    Game.edict[0] = EDICT_PASSENGERTRANSPORT;
    Game.edict[3] = EDICT_ECONOMY4;
    ProjectKind[3] = CProjectKind();
    ProjectKind[3].status = 1;
    // A project or contract counts only when its kind has a nonzero status and the game marks it
    // as held. Both are set here.
    ProjectKind[3].effecttype[0] = TECHEFFECT_COMMRANGETAXPENALTYHALVED;
    Game.project[3] = 1;
    ContractKind[5] = CContractKind();
    ContractKind[5].status = 1;
    ContractKind[5].effecttype[0] = TECHEFFECT_TAXBONUS;
    ContractKind[5].effectvalue[0] = 4;
    Game.contract[5] = 1;
    Game.factionrank[1] = 1;
    for (int d = 1; d <= 6; d++) Game.department[d].competence = 7.5f;
    Game.budgetshipaccuracymodifier = 3;
    COwner& p = Owner[PLAYEROWNERID];
    p.resource[RESOURCE_HYDROGEN] = 4;
    p.resource[RESOURCE_BRAXIUM] = p.resource[RESOURCE_TRITANIUM] = p.resource[RESOURCE_COPPERIUM] = 1;
    p.resource[RESOURCE_BONUSVSORGANIC] = 20;
    // Factory output is set by hand so that the last check can see whether the recomputation
    // writes it.
    p.industry[3] = 1000.0f;

    // The first run brings the model to its result. Two more runs must leave every byte unchanged,
    // so no source may add on top of what the previous run wrote.
    researchUpdateAll();
    const std::vector<unsigned char> first = modelBytes();
    researchUpdateAll();
    researchUpdateAll();
    EXPECT_TRUE(first == modelBytes());
    EXPECT_EQ(Game.commrangetaxpenalty, 2); // Imperial Inspectors and the project: halved twice per run, not more
    EXPECT_EQ(p.ionresistance, 10);
    // The rare metals raise the factory bonus, never the turn's output.
    EXPECT_FLOAT_EQ(p.industry[3], 1000.0f);
}

// With every edict off and the court at competence 6, each modifier sits at its base value. The
// imperial guard bonus is the permanent 7 plus the budget's 2.
TEST_F(ModifiersTest, BaseValuesWithoutAnySource) {
    Game.edict[0] = Game.edict[1] = Game.edict[2] = Game.edict[3] = Game.edict[4] = Game.edict[5] = 0;
    for (int d = 1; d <= 5; d++) Game.department[d].competence = 6.0f;
    Game.poptax = 3;
    Game.perma_imperialguardbonus = 7;
    Game.budgetimperialguardmodifier = 2;
    researchUpdateAll();
    const COwner& p = Owner[PLAYEROWNERID];
    EXPECT_FLOAT_EQ(p.maxdevelopmentlevel, 3.0f);
    EXPECT_EQ(p.citycapacity, 100);
    EXPECT_EQ(p.foodusagemultiplier, 100);
    EXPECT_EQ(p.spyattack, 100);
    EXPECT_EQ(Game.happinessfromtax, 70);
    EXPECT_EQ(Game.commrangetaxpenalty, 8);
    EXPECT_EQ(Game.imperialguardbonus, 9);
    EXPECT_EQ(p.armymorale, 100);
    EXPECT_EQ(p.groundcombatbonus, 0);
    for (int k = 0; k < 5; k++) EXPECT_EQ(p.industrybonus[k], 0);
    EXPECT_EQ(Game.taxbonus, 0);
    EXPECT_FLOAT_EQ(Game.electricitynuclear, 0.0f);
}

// One row per effect kind: what it writes when applied once to a clean base.
TEST_F(ModifiersTest, EachEffectKindWritesItsModifier) {
    COwner& p = Owner[PLAYEROWNERID];
    using Get = std::function<long long()>;
    // A row applies one effect kind with one value, then reads back, through get, the single
    // modifier it should change. Get returns long long so that integer, float and flag fields all
    // compare the same way.
    struct Row {
        int kind, value;
        Get get;
        long long expected;
    };
    // These levels feed the per-level effects: field 1 at level 4 and field 3 at level 7. The
    // spy-per-construction row therefore expects 4 more on both attack and defence than its base
    // 100 each.
    ResearchField[1].level = 4;
    ResearchField[3].level = 7;
    // A research-cost value of 6 leaves field 5 at its base 100. The two rows conditioned on
    // tritanium and braxium expect no hit points in this fixture, and kinds 69 and −3 write
    // nothing.
    const std::vector<Row> rows = {
        {TECHEFFECT_RESEARCHCOST, 2, [] { return ResearchField[2].costmodifier; }, 95},
        {TECHEFFECT_RESEARCHCOST, 6, [] { return ResearchField[5].costmodifier; }, 100},
        {TECHEFFECT_EMPIREPERK, 7, [] { return Game.empireperk[7]; }, 1},
        {TECHEFFECT_RESEARCHPOINTS, 5, [] { return Game.researchpointsmodifier; }, 5},
        {TECHEFFECT_HAPPINESS, 5, [] { return Game.happinessfromother; }, 5},
        {TECHEFFECT_HAPPINESSFROMGOV, 4, [] { return Game.happinessfromgov; }, 4},
        {TECHEFFECT_LUXURY, 20, [&] { return p.luxuryfromtechnology; }, 20},
        {TECHEFFECT_LUXURYPERELECTRONICS, 0, [&] { return p.luxuryfromtechnology; }, 24}, // 2 * (7 + 5)
        {TECHEFFECT_CITYCAPACITY, 10, [&] { return p.citycapacity; }, 110},
        {TECHEFFECT_TAXBONUS, 3, [] { return Game.taxbonus; }, 3},
        {TECHEFFECT_FOODUSAGE, -5, [&] { return p.foodusagemultiplier; }, 95},
        {TECHEFFECT_MAXDEVELOPMENTLEVEL, 25, [&] { return (long long)(p.maxdevelopmentlevel * 100 + 0.5f); }, 325},
        {TECHEFFECT_NUCLEARENERGY, 20, [] { return (long long)Game.electricitynuclear; }, 20},
        {TECHEFFECT_INDUSTRYBONUSFARM, 50, [&] { return p.industrybonus[0]; }, 50},
        {TECHEFFECT_INDUSTRYBONUSMINE, 10, [&] { return p.industrybonus[1]; }, 10},
        {TECHEFFECT_INDUSTRYBONUSREFINERY, 10, [&] { return p.industrybonus[2]; }, 10},
        {TECHEFFECT_INDUSTRYBONUSFACTORY, 10, [&] { return p.industrybonus[3]; }, 10},
        {TECHEFFECT_INDUSTRYBONUSOFFICE, 10, [&] { return p.industrybonus[4]; }, 10},
        {TECHEFFECT_INDUSTRYBONUSPERELECTRONICS, 0, [&] { return p.industrybonus[2]; }, 14},
        {TECHEFFECT_IMPERIALGUARD, 10, [] { return Game.imperialguardbonus; }, 10},
        {TECHEFFECT_IMPERIALFOODTESTER, 50, [] { return Game.imperialfoodtesterbonus; }, 50},
        {TECHEFFECT_SPYPERCONSTRUCTION, 1, [&] { return p.spyattack + p.spydefence; }, 208}, // + level 4 each
        {TECHEFFECT_SPY, 3, [&] { return p.spyattack + p.spydefence; }, 206},
        {TECHEFFECT_COMMRANGE, 30, [] { return Game.commrangebonus; }, 30},
        {TECHEFFECT_COMMRANGETAXPENALTYHALVED, 0, [] { return Game.commrangetaxpenalty; }, 4},
        {TECHEFFECT_QUICKERSHIPREPAIRCHANCE, 40, [] { return Game.quickershiprepairchance; }, 40},
        {TECHEFFECT_QUICKERSHIPPRODUCTIONCHANCE, 30, [] { return Game.quickershipproductionchance; }, 30},
        {TECHEFFECT_GROUNDCOMBAT, 12, [&] { return p.groundcombatbonus; }, 12},
        {TECHEFFECT_MORALE, 15, [&] { return p.armymorale; }, 115},
        {TECHEFFECT_HP, 5, [&] { return p.hpbonus; }, 5},
        {TECHEFFECT_HPIFTRITANIUM, 5, [&] { return p.hpbonus; }, 0},
        {TECHEFFECT_HPIFBRAXIUM, 5, [&] { return p.hpbonus; }, 0},
        {TECHEFFECT_PD, 30, [&] { return p.pdbonus; }, 30},
        {TECHEFFECT_COMBATPERK, 4, [&] { return p.combatperk[4]; }, 1},
        {TECHEFFECT_TRACTORBEAM, 10, [&] { return p.tractorbeambonus; }, 10},
        {TECHEFFECT_MANEUVERING, 10, [&] { return p.maneuveringbonus; }, 10},
        {TECHEFFECT_ACCURACY, 3, [&] { return p.accuracybonus; }, 3},
        {TECHEFFECT_DAMAGE, 4, [&] { return p.damagebonus; }, 4},
        {TECHEFFECT_FIGHTERBOMBDAMAGE, 30, [&] { return p.fighterbombbonus; }, 30},
        {TECHEFFECT_FIGHTERPDRESISTANCE, 25, [&] { return p.fighterpdresistancebonus; }, 25},
        {TECHEFFECT_LASERRESISTANCE, 7, [&] { return p.laserresistance; }, 7},
        {TECHEFFECT_IONRESISTANCE, 10, [&] { return p.ionresistance; }, 10},
        {TECHEFFECT_PLASMARESISTANCE, 9, [&] { return p.plasmaresistance; }, 9},
        {TECHEFFECT_DAMAGEVSHULL_CERAMIC, 6, [&] { return p.damagevshullbonus[0]; }, 6},
        {TECHEFFECT_DAMAGEVSHULL_11, 8, [&] { return p.damagevshullbonus[11]; }, 8},
        {TECHEFFECT_SHIPCOMPONENT_TURRETS, 3, [&] { return p.shipcomponent[5]; }, 3},
        {TECHEFFECT_ARCHAEOLOGY, 30, [] { return Game.archaeologybonus; }, 30},
        {TECHEFFECT_STRATEGICWEAPONPERERA_NUKE, 1, [&] { return p.strategicweaponperera[0]; }, 1},
        {TECHEFFECT_STRATEGICWEAPONPERERA_CHEMICAL, 2, [&] { return p.strategicweaponperera[1]; }, 2},
        {TECHEFFECT_STRATEGICWEAPONPERERA_ROCKET, 3, [&] { return p.strategicweaponperera[4]; }, 3},
        {TECHEFFECT_STORMTROOPERS, 5, [] { return Game.recruits2bonus; }, 5},
        {69, 5, [&] { return p.hpbonus; }, 0},
        {-3, 5, [&] { return p.hpbonus; }, 0},
    };
    // Each row starts from a freshly reset base, so an earlier row's effect cannot show up in the
    // next row's reading.
    for (const Row& r : rows) {
        // A clean base: no edicts, neutral court, the field levels above.
        Game.edict[0] = Game.edict[1] = Game.edict[2] = Game.edict[3] = Game.edict[4] = Game.edict[5] = 0;
        for (int d = 1; d <= 5; d++) Game.department[d].competence = 6.0f;
        // Perk and component arrays are cleared by hand. Otherwise a flag one row sets could
        // satisfy a later row's check.
        std::memset(p.combatperk, 0, sizeof p.combatperk);
        std::memset(p.shipcomponent, 0, sizeof p.shipcomponent);
        std::memset(Game.empireperk, 0, sizeof Game.empireperk);
        // The levels are zeroed only around the reset and restored before the effect is applied.
        // The base then carries no field-level bonus, while the applied effect still reads 4 and
        // 7.
        const int l1 = ResearchField[1].level, l3 = ResearchField[3].level;
        ResearchField[1].level = 0;
        ResearchField[3].level = 0;
        researchUpdateEffect(); // resets to base without field-level bonuses
        ResearchField[1].level = l1;
        ResearchField[3].level = l3;
        internal_researchEffectApply(r.kind, r.value);
        EXPECT_EQ(r.get(), r.expected) << "kind " << r.kind;
    }
}

// Applying a lower component value after a higher one keeps 3. The out-of-range values 256 for
// empire perk, −1 for combat perk and 32 for personnel apply nothing, while personnel index 31 is
// accepted.
TEST_F(ModifiersTest, ShipComponentsOnlyEverRise) {
    internal_researchEffectApply(TECHEFFECT_SHIPCOMPONENT_ARMOR, 3);
    internal_researchEffectApply(TECHEFFECT_SHIPCOMPONENT_ARMOR, 2);
    EXPECT_EQ(Owner[PLAYEROWNERID].shipcomponent[1], 3);
    // Invalid perk values apply nothing.
    internal_researchEffectApply(TECHEFFECT_EMPIREPERK, 256);
    internal_researchEffectApply(TECHEFFECT_COMBATPERK, -1);
    internal_researchEffectApply(TECHEFFECT_PERSONNEL, 32);
    EXPECT_EQ(Game.personneltraining[31], 0);
    internal_researchEffectApply(TECHEFFECT_PERSONNEL, 31);
    EXPECT_EQ(Game.personneltraining[31], 1);
}

// The rows show the thresholds: morale below 50 costs 50 ground combat, 50 to 99 costs 25, and 100
// or more costs nothing.
TEST_F(ModifiersTest, MoraleBelowOneHundredCostsGroundCombat) {
    struct {
        int morale, ground;
    } cases[] = {{49, -50}, {50, -25}, {99, -25}, {100, 0}, {0, -50}, {150, 0}};
    Game.edict[1] = EDICT_ARMY3; // no morale from the army slot
    for (const auto& c : cases) {
        Owner[PLAYEROWNERID].armybasemorale = c.morale;
        researchUpdateAll();
        EXPECT_EQ(Owner[PLAYEROWNERID].groundcombatbonus, c.ground) << c.morale;
    }
    // Compared after every source: 90 + Military Court's 10 reaches 100.
    Owner[PLAYEROWNERID].armybasemorale = 90;
    // This edict adds 10 morale. The penalty is judged on the final morale, so 90 plus 10 escapes
    // it.
    Game.edict[2] = EDICT_JUSTICE5;
    researchUpdateAll();
    EXPECT_EQ(Owner[PLAYEROWNERID].armymorale, 100);
    EXPECT_EQ(Owner[PLAYEROWNERID].groundcombatbonus, 0);
}

// The rows fit 4 morale, 2 tax and 5 spy points per competence point away from 6. At 5.5, spy is 5
// × −0.5 = −2.5, which truncation makes −2 where flooring would give −3. At 6.9, tax is 1.8,
// truncated to 1.
TEST_F(ModifiersTest, DepartmentsTruncateTowardZero) {
    struct {
        float competence;
        int morale, tax, happiness, spy;
    } cases[] = {{5.5f, -2, -1, 0, -2}, {6.9f, 3, 1, 0, 4}, {12.0f, 24, 12, 12, 30}, {1.0f, -20, -10, -10, -25}};
    Game.edict[4] = EDICT_SCHOOLS2; // no happiness from the schools slot
    for (const auto& c : cases) {
        for (int d = 1; d <= 6; d++) Game.department[d].competence = c.competence;
        // A base morale of 200 keeps the ground combat penalty out, so only the court's share
        // moves morale.
        Owner[PLAYEROWNERID].armybasemorale = 200; // no morale penalty
        researchUpdateAll();
        EXPECT_EQ(Owner[PLAYEROWNERID].armymorale, 200 + c.morale) << c.competence;
        EXPECT_EQ(Game.taxbonus, c.tax) << c.competence;
        EXPECT_EQ(Game.happinessfromgov, c.happiness) << c.competence;
        EXPECT_EQ(Owner[PLAYEROWNERID].spyattack, 100 + c.spy) << c.competence;
    }
}

TEST_F(ModifiersTest, LeadingFactionAndEdicts) {
    for (int d = 1; d <= 6; d++) Game.department[d].competence = 6.0f;
    Game.factionrank[2] = 1;
    // Factions 2 and 4 tie on rank, and the higher-numbered faction is the one whose bonus
    // applies.
    Game.factionrank[4] = 1; // ties: the higher faction leads
    Game.edict[0] = EDICT_PASSENGERTRANSPORT;
    Game.edict[1] = EDICT_ARMY3; // acts elsewhere
    Game.edict[2] = EDICT_JUSTICE3;
    Game.edict[3] = EDICT_ECONOMY5;
    Game.edict[4] = EDICT_SCHOOLS4;
    Game.edict[5] = EDICT_ADMINISTRATION5;
    // Morale starts exactly at 100. The expected 102 and ground bonus 5 therefore come from the
    // edicts and faction, not from a penalty.
    Owner[PLAYEROWNERID].armybasemorale = 100;
    researchUpdateAll();
    const COwner& p = Owner[PLAYEROWNERID];
    EXPECT_EQ(Game.taxbonus, 5);
    EXPECT_EQ(Game.commrangebonus, 10 + 10 + 5);
    EXPECT_EQ(Game.happinessfromgov, 10);
    EXPECT_EQ(p.industrybonus[4], 25);
    EXPECT_EQ(p.industrybonus[0], 0);
    EXPECT_EQ(p.groundcombatbonus, 5);
    EXPECT_EQ(p.armymorale, 102);
}

// Field levels, ship components, a budget modifier, resources and two electricity effects are set
// at once. Each expectation below is written as a sum of its parts, so a change in one source
// shows up as one term.
TEST_F(ModifiersTest, FieldLevelsBudgetComponentsResourcesAndElectricity) {
    Game.edict[0] = Game.edict[1] = Game.edict[2] = Game.edict[3] = Game.edict[4] = Game.edict[5] = 0;
    for (int d = 1; d <= 6; d++) Game.department[d].competence = 6.0f;
    const int levels[6] = {0, 2, 3, 4, 5, 6};
    // Fields 1 to 5 get levels 2 to 6; index 0 of the array is unused.
    for (int f = 1; f <= 5; f++) ResearchField[(size_t)f].level = levels[f];
    COwner& p = Owner[PLAYEROWNERID];
    p.shipcomponent[3] = 2;
    p.shipcomponent[4] = 1;
    p.shipcomponent[5] = 3;
    p.shipcomponent[6] = 1;
    Game.budgetshipmaneuveringmodifier = 4;
    p.resource[RESOURCE_HYDROGEN] = 20;
    p.resource[RESOURCE_TRITANIUM] = 2;
    p.resource[RESOURCE_BONUSVSANNIHILATORS] = 3;
    Game.electricityeffect[4] = 1;
    Game.electricityeffect[6] = 1;
    researchUpdateAll();
    EXPECT_EQ(p.industrybonus[0], 2);
    EXPECT_EQ(p.industrybonus[3], 2 + 5);
    EXPECT_EQ(p.damagebonus, 15 + 5 + 15);
    EXPECT_EQ(p.tractorbeambonus, 30);
    EXPECT_FLOAT_EQ(Game.electricitynuclear, 9.0f);
    EXPECT_EQ(p.accuracybonus, 4 + 10);
    EXPECT_EQ(p.hpbonus, 25);
    EXPECT_EQ(p.groundcombatbonus, 15);
    EXPECT_EQ(Game.researchpointsmodifier, 6);
    EXPECT_EQ(Game.happinessfromother, 6 - 10);
    EXPECT_EQ(p.maneuveringbonus, 4 + 20);
    EXPECT_EQ(Game.commrangebonus, 25 - 20);
    EXPECT_EQ(p.damagevshullbonus[11], 15);
}

// The technologies read the field levels when the recomputation runs. With field 1 at 6 and field
// 3 at 12, spy attack is 100 + 6 and luxury is 10 + 2 × 12 = 34.
TEST_F(ModifiersTest, TechnologiesReadFieldLevelsAtTheTimeOfTheCall) {
    Game.edict[3] = 0;
    Research[204].active = 1; // Spy nanobots: + Construction level, not its value 1
    Research[400].active = 1; // Soap opera broadcasting: 10 + 2 x Electronics level
    Research[7].active = 1;   // Thinking machines: at most +20
    ResearchField[1].level = 6;
    ResearchField[3].level = 12;
    for (int d = 1; d <= 6; d++) Game.department[d].competence = 6.0f;
    researchUpdateAll();
    const COwner& p = Owner[PLAYEROWNERID];
    EXPECT_EQ(p.spyattack, 106);
    EXPECT_EQ(p.luxuryfromtechnology, 34);
    EXPECT_EQ(p.industrybonus[1], 20 + 6);
}

// The project is held and defines a tax bonus of 7, but adds nothing while its kind has status 0.
// Once the status is set, the same recomputation yields 7.
TEST_F(ModifiersTest, ProjectsAndContractsCountOnlyWhenDefined) {
    ProjectKind[9] = CProjectKind();
    ProjectKind[9].effecttype[0] = TECHEFFECT_TAXBONUS;
    ProjectKind[9].effectvalue[0] = 7;
    Game.project[9] = 1;
    for (int d = 1; d <= 6; d++) Game.department[d].competence = 6.0f;
    researchUpdateAll();
    EXPECT_EQ(Game.taxbonus, 0);
    ProjectKind[9].status = 1;
    researchUpdateAll();
    EXPECT_EQ(Game.taxbonus, 7);
}

// With no technology researched, only designs of unlock category 0 are unlocked. The developer
// setting unlocks every design whose category is non-negative. A design of category −5 stays
// locked even then.
TEST_F(ModifiersTest, HullUnlocks) {
    researchUpdateAll();
    for (const CShipDesign& d : ShipDesign) EXPECT_EQ(d.unlocked, d.unlock_cat == 0 ? 1 : 0) << d.name;
    Settings.devunlockallhulls = 1;
    const int foreign = shipdesignFind(-5, 20);
    ASSERT_GT(foreign, 0);
    researchUpdateAll();
    for (const CShipDesign& d : ShipDesign) EXPECT_EQ(d.unlocked, d.unlock_cat >= 0 ? 1 : 0) << d.name;
    EXPECT_EQ(ShipDesign[(size_t)foreign].unlocked, 0);
}

} // namespace
