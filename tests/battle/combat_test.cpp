// The combat engine's rules in isolation: the damage rule, the squadron roll,
// tractor beams, the far targets' tree, seeded battles as recorded, side
// bonuses, the graviton gun and the enemy bonuses.
#include "battle/combat.h"
#include "battle/combattargets.h"
#include "battle/firephases.h"

#include "battle/combatlog.h"
#include "engine/engine.h"
#include "engine/strformat.h"
#include "model/planet.h"
#include "model/savefields.h"
#include "model/screenstate.h"
#include "tests/battle/forces_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

class CombatTest : public ForcesTest {
protected:
    // A battle on planet 3 between the player's squadron and a pirate one,
    // prepared (phase 0).
    int preparedBattle() {
        battleEndTurn();
        EXPECT_EQ(Battle.size(), 1u);
        executeSpaceBattle(0, 0);
        return 0;
    }
    CBattleSide& sideOf(int owner) { return BattleSide[(size_t)Owner[owner].battlesideid]; }
    // The working set's two sides, of owners a (side 0) and b (side 1).
    static void twoSides(int a, int b) {
        BattleSide.assign(2, CBattleSide());
        CombatSystem.sidesnum = 2;
        CombatSystem.sideslist[0] = 0;
        CombatSystem.sideslist[1] = 1;
        BattleSide[0].owner = a;
        BattleSide[1].owner = b;
        Owner[a].battlesideid = 0;
        Owner[b].battlesideid = 1;
    }
};

TEST(CombatRules, DamageRuleKeepsPartiallyDamagedShips) {
    struct {
        int num, hp, damage, left, lost, totalhp;
    } cases[] = {
        {10, 100, 250, 8, 2, 750}, {10, 100, 0, 10, 0, 1000}, {10, 100, 99, 10, 0, 901},
        {10, 100, 5000, 0, 10, 0}, {1, 700, 699, 1, 0, 1},
    };
    for (const auto& c : cases) {
        CombatGroup.assign(1, CCombatGroup());
        CombatGroup[0].num = c.num;
        CCombatStack s;
        s.num = c.num;
        s.unitmaxhp = c.hp;
        s.totalhp = c.num * c.hp;
        EXPECT_EQ(battleDealDamageToCombatStack(&s, c.damage), c.lost) << c.damage;
        EXPECT_EQ(s.num, c.left);
        EXPECT_EQ(s.totalhp, c.totalhp);
        EXPECT_EQ(CombatGroup[0].num, c.left);
    }
    // Two dozen stacks at the top of the saved range in one group, whose
    // count saturated there: each lost whole, the group stops at the floor.
    CombatGroup.assign(1, CCombatGroup());
    CombatGroup[0].num = SAVE_AMOUNT_MAX;
    for (int k = 0; k < 24; k++) {
        CCombatStack s;
        s.num = s.totalhp = SAVE_AMOUNT_MAX;
        s.unitmaxhp = 1;
        EXPECT_EQ(battleDealDamageToCombatStack(&s, SAVE_AMOUNT_MAX), SAVE_AMOUNT_MAX);
    }
    EXPECT_EQ(CombatGroup[0].num, -SAVE_AMOUNT_MAX);
}

TEST_F(CombatTest, SquadronRollFollowsLuckOfficerAndClamps) {
    BattleSide.assign(1, CBattleSide());
    Owner[PIRATEOWNERID].battlesideid = 0;
    struct {
        int parts;
        float skill;
    } cases[] = {{30, 6}, {4, 6}, {80, 6}, {30, 9}, {30, 1}};
    for (const auto& c : cases) {
        BattleSide[0].accuracybonus_fromdistance = c.parts;
        bool seen[7] = {false};
        for (int seed = 1; seed < 200; seed++) {
            setRandomSeed(seed);
            CombatMilitary.assign(1, CCombatMilitary());
            CombatMilitary[0].owner = PIRATEOWNERID;
            CombatMilitary[0].officerskill = c.skill;
            battleNewSquadronAction(0);
            const CCombatMilitary& cm = CombatMilitary[0];
            ASSERT_GE(cm.luck, 1);
            ASSERT_LE(cm.luck, 6);
            seen[cm.luck] = true;
            float raw = (c.parts + (int)((c.skill - 6) * 3)) * battleLuckFactor(cm.luck);
            int want = raw > 100 ? 100 : (raw < 10 ? 10 : (int)raw);
            EXPECT_EQ(cm.accuracy, want) << "luck " << cm.luck;
            int crit = (int)((cm.luck > 3 ? cm.luck - 3 : 0) + (c.skill - 6) * 0.5f);
            EXPECT_EQ(cm.criticalhit, crit < 0 ? 0 : crit);
            if (c.parts == 30 && c.skill == 6 && cm.luck == 4) {
                EXPECT_EQ(cm.accuracy, 30);
            }
            if (c.parts == 30 && c.skill == 6 && cm.luck == 4) {
                EXPECT_EQ(cm.criticalhit, 1);
            }
            if (c.parts == 30 && c.skill == 6 && cm.luck == 1) {
                EXPECT_EQ(cm.accuracy, 15);
            }
        }
        for (int l = 1; l <= 6; l++) EXPECT_TRUE(seen[l]) << l;
    }
}

TEST_F(CombatTest, TractorBeamPenalty) {
    twoSides(PLAYEROWNERID, PIRATEOWNERID);
    struct {
        float power;
        int tonnage, penalty;
    } cases[] = {{30, 10, 20}, {15, 10, 15}, {100, 10, 20}, {5, 0, 20}, {0.5f, 10, 0}};
    for (const auto& c : cases) {
        BattleSide[0].tractorbeampower = c.power;
        BattleSide[1].tractorbeampower = 0;
        BattleSide[1].tonnageshipsvstractorbeam = c.tonnage;
        battleSpecialEffectsAndTractorBeam();
        EXPECT_EQ(BattleSide[1].evadepenalty_fromtractorbeam, c.penalty) << c.power;
        EXPECT_EQ(BattleSide[0].evadepenalty_fromtractorbeam, 0);
    }
}

// The player's fighters bomb a pirate stack. Stacks, point defence and
// bonuses at the ends of their saved ranges multiply past 64 bits: the
// point-defence fire and the bombs saturate, the damage stays an int.
TEST_F(CombatTest, FightersAndPointDefenceAtTheEndsOfTheSavedRanges) {
    const int M = SAVE_AMOUNT_MAX;
    const struct {
        int num, hp, pd, pdbonus, bombbonus;
        int fighters, lost; // after the pass
        const char* why;
    } cases[] = {
        {10, 100, 3, 0, 0, 70, 9, "point defence 30, 97 bombs of 10: 970 damage"},
        {M, 1, M, M, 0, 0, 0, "point defence past 64 bits: every fighter falls, no bomb lands"},
        {M, 1, M, M, M, 0, 0, "and bombs of ten million each below zero"},
        {M, 1, M, -M, 0, M, M, "point defence far below zero: fighters at the top, the stack gone"},
    };
    ShipDesign[22].type = SHIPTYPE_ESCORTSHIP;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        twoSides(PLAYEROWNERID, PIRATEOWNERID);
        BattleSide[0].fighters = 100;
        CombatGroup.assign(1, CCombatGroup());
        CombatGroup[0].owner = PIRATEOWNERID;
        CombatGroup[0].battlesideid = 1;
        CombatGroup[0].num = c.num;
        CCombatStack target;
        target.owner = PIRATEOWNERID;
        target.design = 22;
        target.num = c.num;
        target.unitmaxhp = c.hp;
        target.totalhp = c.num * c.hp;
        CombatStack.assign(1, target);
        ShipDesign[22].pd = c.pd;
        Owner[PIRATEOWNERID].pdbonus = c.pdbonus;
        Owner[PLAYEROWNERID].fighterbombbonus = c.bombbonus;
        battleIterateFightersToFindTargetAndDropBombs();
        EXPECT_EQ(BattleSide[0].fighters, c.fighters);
        EXPECT_EQ(CombatStack[0].loses, c.lost);
    }
}

// A race's stack fires at a pirate stack. Guns, hull bonuses, armour and
// resistances at the ends of their saved ranges: the damage per hit, the
// hits' total and the resistance's share pass 64 bits and saturate; the
// target takes all of it and is gone.
TEST_F(CombatTest, ShipFireAtTheEndsOfTheSavedRanges) {
    const int M = SAVE_AMOUNT_MAX;
    const struct {
        int hullbonus, salvo, damage, armor, resistance;
        const char* why;
    } cases[] = {
        {M, 1, M, -M, 0, "a hull bonus of a million times and armour far below zero: a hit past an int"},
        {0, M, M, -M, 0, "the hits' total past 64 bits"},
        {0, M, M, 0, 50, "half of a saturated total is taken off"},
    };
    const int A = 1, D = 22;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        twoSides(11, PIRATEOWNERID);
        CombatGroup.assign(2, CCombatGroup());
        CombatGroup[0].owner = 11;
        CombatGroup[1].owner = PIRATEOWNERID;
        CombatGroup[1].battlesideid = 1;
        CombatGroup[1].num = M;
        CombatMilitary.assign(1, CCombatMilitary());
        CombatMilitary[0].owner = 11;
        CombatMilitary[0].officerskill = 6;
        CCombatStack shooter, target;
        shooter.owner = 11;
        shooter.design = A;
        shooter.squadron = 1;
        shooter.activenum = shooter.num = M;
        shooter.unitmaxhp = 1;
        shooter.totalhp = M;
        target.owner = PIRATEOWNERID;
        target.design = D;
        target.combatgroupid = 1;
        target.num = M;
        target.unitmaxhp = 1;
        target.totalhp = M;
        CombatStack = {shooter, target};
        CShipDesign& a = ShipDesign[A];
        for (int& b : a.bonus) b = 0;
        a.isstationary = 0;
        a.gun1class = SHIPWEAPONCLASS_LASER;
        a.gun1quantity = c.salvo;
        a.gun1mindamage = a.gun1maxdamage = c.damage;
        CShipDesign& d = ShipDesign[D];
        for (int& b : d.bonus) b = 0;
        d.armor = c.armor;
        d.shield = 0;
        for (int& b : Owner[11].damagevshullbonus) b = c.hullbonus;
        Owner[PIRATEOWNERID].laserresistance = c.resistance;
        battleIterateUnitsToFindTargetAndDealDamage();
        EXPECT_EQ(CombatStack[1].num, 0);
        EXPECT_EQ(CombatStack[1].loses, M);
    }
}

namespace {

// A battle on planet 3 drawn from the generator: the player and two to four
// other owners, one of them a horde of many small squadrons whose stacks
// fill most of the list, the others a few squadrons of larger stacks
// scattered through it; designs of the catalogue with armour, shields and
// shots past them drawn anew. The horde's shooters often walk past a run of
// their own stacks longer than their short walk, and the few targets they
// then look up far away are worn down while the phase goes on.
void randomBattle() {
    static const int OTHERS[] = {PIRATEOWNERID, 7, 8, 9, 11, 12};
    std::vector<int> owners = {PLAYEROWNERID};
    const int others = random(2, 4);
    while ((int)owners.size() < 1 + others) {
        const int o = OTHERS[random(0, 5)];
        if (std::find(owners.begin(), owners.end(), o) == owners.end()) owners.push_back(o);
    }
    std::vector<int> designs;
    for (int d = 1; d < (int)ShipDesign.size(); d++) {
        CShipDesign& sd = ShipDesign[(size_t)d];
        if (sd.hp <= 0) continue;
        designs.push_back(d);
        sd.armor = random(0, 12);
        sd.shield = random(0, 8);
        sd.bonus[SHIPBONUS_BYPASSSHIELD] = random(0, 2) ? 0 : random(5, 60);
        sd.bonus[SHIPBONUS_BYPASSARMOR] = random(0, 3) ? 0 : random(5, 40);
        sd.bonus[SHIPBONUS_SHIELDSIMMUNITY] = random(0, 5) == 0;
    }
    const auto design = [&] { return designs[(size_t)random(0, (int)designs.size() - 1)]; };
    const int horde = owners[(size_t)random(0, (int)owners.size() - 1)];
    std::vector<int> order((size_t)random(40, 120), horde);
    for (int o : owners)
        if (o != horde)
            for (int k = random(1, 4); k > 0; k--) order.insert(order.begin() + random(0, (int)order.size()), o);
    int fleet = 0;
    for (int o : order) {
        const bool many = o != horde;
        const int id = forcesSquadron(o, 3, design(), many ? random(5, 40) : random(1, 4), 1 + fleet++ % 9);
        for (int k = random(0, 2); k > 0; k--)
            militaryAddForces(id, design(), many ? random(5, 40) : random(1, 4), SHIPORDER_ACTIVE);
    }
}

// The walk the tree stands for: the first stack round the list after `k` of
// another owner with hit points, -1 when there is none.
int walkRoundTheList(int owner, int k) {
    const int n = (int)CombatStack.size();
    for (int t = 0; t < n; t++) {
        k = k + 1 >= n ? 0 : k + 1;
        if (CombatStack[(size_t)k].owner != owner && CombatStack[(size_t)k].totalhp > 0) return k;
    }
    return -1;
}

// The battle of the seed fought to its end: each phase's log and every
// stack's ships and hit points, then the lines, the winner and the
// generator's next draws, in one digest (FNV-1a, eight bytes a figure).
unsigned long long foughtDigest(int seed) {
    forcesReset();
    setRandomSeed(seed);
    randomBattle();
    battleEndTurn();
    struct {
        unsigned long long h = 1469598103934665603ull;
        void add(long long v) {
            for (int b = 0; b < 8; b++) h = (h ^ (unsigned char)(v >> (8 * b))) * 1099511628211ull;
        }
    } d;
    if (Battle.size() != 1u) return 0;
    SELECTED_BATTLE = 0;
    for (int p = 0; p <= 9 && Battle[0].status > 0; p++) {
        if (p >= 2) BATTLE_PHASE = p;
        executeSpaceBattle(0, p);
        d.add(p);
        for (const CCombatLog& l : CombatLog)
            for (long long v : {(int)l.type, l.target1, l.target2, l.i[0], l.i[1]}) d.add(v);
        for (const CCombatStack& cs : CombatStack)
            for (long long v : {cs.owner, cs.num, cs.totalhp}) d.add(v);
    }
    for (const CBattleResult& r : BattleResult)
        for (long long v : {r.owner, r.design, r.num, r.startnum, r.destroyed, r.damaged}) d.add(v);
    d.add(Battle[0].winner);
    for (int k = 0; k < 3; k++) d.add(randomDraw());
    return d.h;
}

} // namespace

// Random stack lists of the shapes the tree's levels meet (one stack, two, a
// power of two and one past it, a few hundred), owners with gaps between
// them and at both ends of the mask, some stacks without hit points from the
// start: for every owner and every start the tree picks what the walk round
// the list picks, before the first hit and after each hit, which wounds a
// stack or takes it to zero, until no stack is left to hit.
TEST_F(CombatTest, TheTargetTreePicksWhatTheWalkRoundTheListPicks) {
    const struct {
        int n;
        std::vector<int> owners;
    } cases[] = {
        {1, {0}}, {2, {0, 31}}, {2, {7}}, {3, {31, 4}}, {64, {0, 9, 31}}, {65, {1, 2, 30}}, {300, {0, 3, 4, 17, 31}}};
    for (const auto& c : cases)
        for (int seed = 1; seed <= 3; seed++) {
            SCOPED_TRACE(strFormat("%d stacks, seed %d", c.n, seed));
            setRandomSeed(seed);
            const int owners = (int)c.owners.size();
            CombatStack.assign((size_t)c.n, CCombatStack());
            for (int i = 0; i < c.n; i++) {
                CombatStack[(size_t)i].owner = c.owners[(size_t)(i < owners ? i : random(0, owners - 1))];
                CombatStack[(size_t)i].totalhp = random(0, 4) == 0 ? 0 : random(1, 2);
            }
            CCombatTargets targets;
            ASSERT_TRUE(targets.build());
            for (int hits = 0;; hits++) {
                // random(0, n) gives n as well as 0..n-1.
                for (int o : c.owners)
                    for (int k = 0; k <= c.n; k++)
                        ASSERT_EQ(targets.pick(o, k), walkRoundTheList(o, k))
                            << "owner " << o << " after stack " << k << ", " << hits << " hits";
                // The first stack with hit points after a random one takes a hit.
                const int i = walkRoundTheList(-1, random(0, c.n));
                if (i < 0) break;
                CombatStack[(size_t)i].totalhp--;
                targets.update(i);
            }
        }
    // An owner past the mask's 32 bits: the fire phase walks instead.
    CombatStack.assign(2, CCombatStack());
    CombatStack[1].owner = 32;
    EXPECT_FALSE(CCombatTargets().build());
}

// Random battles whose horde's shooters look targets up in the tree, fought
// from their seeds, leave the figures recorded when the tree and the walk
// round the list were seen to fight them alike. A change of the battle's
// rules records them anew.
TEST_F(CombatTest, SeededBattlesWithTheTargetTreeEndAsRecorded) {
    const struct {
        int seed;
        unsigned long long digest;
    } RECORDED[] = {
        {1, 0xd1185e396d7580d2ull},  {2, 0x218e3e8ee3c1067aull},   {3, 0xdb22627d97859726ull},
        {5, 0xdbb4d0d654494495ull},  {8, 0x324cb8ec093b8652ull},   {13, 0x889f4eb737fc58b9ull},
        {21, 0x3f9ce02d1079af37ull}, {34, 0xddfc752da466726aull},  {55, 0x8d0ac0c47675bdbbull},
        {89, 0x48fd2537da6544ceull}, {144, 0x852f5982a078f0d9ull}, {233, 0xc0798c59fd0c1731ull},
    };
    for (const auto& r : RECORDED)
        EXPECT_EQ(strFormat("%016llx", foughtDigest(r.seed)), strFormat("%016llx", r.digest))
            << "the battle of seed " << r.seed << " changed its phases, lines, winner or draws";
}

TEST_F(CombatTest, SideBonusesAtPreparation) {
    // Twelve ships: one battleship giving +3 to 5 ships and +1 to 20, eleven frigates.
    CShipDesign& cap = ShipDesign[3];
    for (int& b : cap.bonus) b = 0;
    cap.bonus[SHIPBONUS_TACTICALBONUS3] = 5;
    cap.bonus[SHIPBONUS_TACTICALBONUS1] = 20;
    for (int& b : ShipDesign[1].bonus) b = 0;
    ShipDesign[1].bonus[SHIPBONUS_PROTECT] = 20;
    int sq = forcesSquadron(PLAYEROWNERID, 3, 3, 1);
    militaryAddForces(sq, 1, 11, SHIPORDER_ACTIVE);
    forcesSquadron(PIRATEOWNERID, 3, 22, 2);
    preparedBattle();
    const CBattleSide& p = sideOf(PLAYEROWNERID);
    EXPECT_EQ(p.units, 12);
    EXPECT_FLOAT_EQ(p.tacticalbonus, 22.0f / 12);
    EXPECT_EQ(p.accuracybonus_fromtacticalbonus, 18);
    EXPECT_EQ(p.accuracybonus_fromdistance, 20);
    EXPECT_EQ(p.accuracybonus_fromcommandbridge, -20);
    EXPECT_EQ(p.accuracybonus_fromcommunicationarray, -20);
    EXPECT_FLOAT_EQ(p.escortcoverage, 220); // 20 x 11 for one capital ship
    const CBattleSide& pirate = sideOf(PIRATEOWNERID);
    EXPECT_FLOAT_EQ(pirate.escortcoverage, 100); // no capital ships
    EXPECT_EQ(pirate.startfighters, 4);

    Owner[PLAYEROWNERID].combatperk[COMBATPERK_HALVEDPENALTYFORCOMMANDBRIDGEANDCOMMUNICATIONARRAYSHORTAGE] = 1;
    BATTLE_PHASE = 2;
    battleRecalculateBattleSideBonuses(0);
    EXPECT_EQ(p.accuracybonus_fromcommandbridge, -10);
    EXPECT_EQ(p.accuracybonus_fromdistance, 30);
    EXPECT_EQ(pirate.accuracybonus_fromcommandbridge, -20); // the perk is the player's only
}

TEST_F(CombatTest, GravitonGunStrikesOnlyLargeAttackers) {
    struct {
        int frigates, pct;
    } cases[] = {{249, 0}, {250, 5}, {299, 5}, {300, 10}, {500, 20}};
    for (const auto& c : cases) {
        forcesReset();
        Planet[3].owner = Planet[3].spaceowner = 7;
        Owner[7].civilized = 1;
        int def = forcesDefence(7, 3, 4, 10);
        int pir = forcesSquadron(PIRATEOWNERID, 3, 22, c.frigates);
        (void)pir;
        preparedBattle();
        const CBattleSide& side = sideOf(PIRATEOWNERID);
        EXPECT_EQ(side.affectedbygravitongun, c.pct) << c.frigates;
        int hp = ShipDesign[22].hp;
        for (const CCombatStack& cs : CombatStack) {
            if (cs.owner == PIRATEOWNERID) {
                EXPECT_EQ(cs.totalhp, c.frigates * hp - (int)((long double)hp * c.pct / 100 * c.frigates));
            }
            if (cs.squadron == def) {
                EXPECT_EQ(cs.totalhp, 10 * ShipDesign[4].hp);
            } // defenders never hit
        }
    }
    // A stack at the top of the saved range: the gun's damage passes the int
    // range and takes every ship.
    forcesReset();
    Planet[3].owner = Planet[3].spaceowner = 7;
    Owner[7].civilized = 1;
    forcesDefence(7, 3, 4, 10);
    ShipDesign[22].hp = SAVE_AMOUNT_MAX;
    forcesSquadron(PIRATEOWNERID, 3, 22, SAVE_AMOUNT_MAX);
    preparedBattle();
    EXPECT_EQ(sideOf(PIRATEOWNERID).affectedbygravitongun, 20);
    for (const CCombatStack& cs : CombatStack)
        if (cs.owner == PIRATEOWNERID) {
            EXPECT_EQ(cs.totalhp, 0);
            EXPECT_EQ(cs.num, 0);
        }

    // An uncivilised owner, or one without the orbit, has no gun.
    forcesReset();
    Planet[3].owner = 7;
    Planet[3].spaceowner = 0;
    Owner[7].civilized = 1;
    forcesDefence(7, 3, 4, 10);
    forcesSquadron(PIRATEOWNERID, 3, 22, 600);
    preparedBattle();
    EXPECT_EQ(sideOf(PIRATEOWNERID).affectedbygravitongun, 0);
}

TEST_F(CombatTest, FleetSpecialisationOnlyWhenItIsTheOnlyFleetPresent) {
    Fleet[1].vsowner[0] = PIRATEOWNERID;
    Fleet[1].vsvalue[0] = 15.5f;
    Fleet[1].vsowner[1] = 99; // out of the owner table (a damaged save): ignored
    Fleet[1].vsvalue[1] = 50;
    Game.primaryenemy = PIRATEOWNERID;
    forcesSquadron(PLAYEROWNERID, 3, 1, 2, 1);
    forcesSquadron(PIRATEOWNERID, 3, 22, 2);
    preparedBattle();
    EXPECT_EQ(sideOf(PLAYEROWNERID).bonusvsowner[PIRATEOWNERID], 10 + 15);

    forcesReset();
    Game.primaryenemy = 0;
    Fleet[1].vsowner[0] = PIRATEOWNERID;
    Fleet[1].vsvalue[0] = 15;
    forcesSquadron(PLAYEROWNERID, 3, 1, 2, 1);
    forcesSquadron(PLAYEROWNERID, 3, 1, 2, 2);
    forcesSquadron(PIRATEOWNERID, 3, 22, 2);
    preparedBattle();
    EXPECT_EQ(sideOf(PLAYEROWNERID).bonusvsowner[PIRATEOWNERID], 0);

    // A primary-enemy bonus and a fleet's bonus at the top of the saved
    // range: the side's bonus stays where the battle list saves it.
    forcesReset();
    Gamerules.primaryenemybonus = SAVE_AMOUNT_MAX;
    Game.primaryenemy = PIRATEOWNERID;
    Fleet[1].vsowner[0] = PIRATEOWNERID;
    Fleet[1].vsvalue[0] = (float)SAVE_AMOUNT_MAX;
    forcesSquadron(PLAYEROWNERID, 3, 1, 2, 1);
    forcesSquadron(PIRATEOWNERID, 3, 22, 2);
    preparedBattle();
    EXPECT_EQ(sideOf(PLAYEROWNERID).bonusvsowner[PIRATEOWNERID], SAVE_AMOUNT_MAX);
}

TEST_F(CombatTest, CombatLogIsDetailedOnlyForABattleOfThePlayer) {
    forcesSquadron(PLAYEROWNERID, 3, 1, 5);
    forcesSquadron(PIRATEOWNERID, 3, 22, 5);
    battleEndTurn();
    struct {
        int selected;
        bool detailed;
    } cases[] = {{0, true}, {5, false}, {-1, false}};
    for (const auto& c : cases) {
        SELECTED_BATTLE = c.selected;
        EXPECT_EQ(battlelogDetailedEnabled() != 0, c.detailed);
    }
    SELECTED_BATTLE = 0;
    Battle[0].hasplayer = 0;
    EXPECT_FALSE(battlelogDetailedEnabled());
    Battle[0].hasplayer = 1;
    CombatLog.clear();
    battlelogFighterDamage(PIRATEOWNERID, 4, 0, 0, 0, 0, 20, 0);
    ASSERT_EQ(CombatLog.size(), 1u);
    EXPECT_EQ(CombatLog[0].i[4], 0); // no bombs delivered: no damage per bomb
    SELECTED_BATTLE = 3;
    battlelogSpecial(0, 11, 0, 0, 0, 0); // always written
    battlelogStackDamage(1, 0, 0, 10, 1);
    EXPECT_EQ(CombatLog.size(), 2u);
}
