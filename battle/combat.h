// The combat working set of the battle being fought (never saved): the sides
// in play, combat groups per owner and design, combat militaries with their
// officer skill and this phase's rolls, and combat stacks with hit points.
// Built by the preparation, worn down by the fire phases, written back when
// the battle finishes.
#pragma once

#include <vector>

#include "battle/battle_records.h"

class CCombatSystem {
public:
    int sideslist[40];
    int sidesnum;
    int phasedisplayed;
    int cinematicmode;
    int cinematicstage;
    float t;
    float cinematicspeed;
    int battleid; // the battle the working set belongs to

    CCombatSystem() { clear(); }
    void clear();
};

class CCombatGroup {
public:
    int owner = 0;
    int battlesideid = 0;
    int design = 0;
    int parentgroup = 0;
    int num = 0;
    int startnum = 0;
};

struct SBonus {
    int accuracy = 0;
    int criticalhit = 0;
};

class CCombatMilitary {
public:
    int owner = 0;
    int fleet = 0;
    int squadron = 0;
    int luck = 0;
    float officerskill = 0;
    SBonus bonusfromofficer;
    int accuracy = 0;
    int criticalhit = 0;
};

class CCombatStack {
public:
    int combatgroupid = 0;
    int combatmilitaryid = 0;
    int battleresultid = 0;
    int militarystackid = 0;
    int fleet = 0;
    int squadron = 0;
    int owner = 0;
    int design = 0;
    int activenum = 0;
    int startnum = 0;
    int num = 0;
    int tonnage = 0;
    int totalhp = 0;
    int unitmaxhp = 0;
    int loses = 0;
    int totalloses = 0;
    int losesdestroyed = 0; // this stack's own repair rolls when the battle is finished
    int losesdamaged = 0;
};

extern CCombatSystem CombatSystem;
extern std::vector<CCombatGroup> CombatGroup;
extern std::vector<CCombatMilitary> CombatMilitary;
extern std::vector<CCombatStack> CombatStack;

// 1 while the working set is that of battle `battleid`.
int battleCombatIsPrepared(int battleid);

// The sides and casualty lines of each battle and the militaries in battle
// at each planet, each read once when first asked: for a pass that fights
// many battles, where a search of these lists for each battle would cost
// their product. It holds while, between the battles given it, no side is
// made, no military joins a battle and no casualty line is added but by the
// preparation, which adds its own here too. Each list is lowest first.
class CBattleIndex {
public:
    const std::vector<int>& sidesOf(int battleid);
    const std::vector<int>& resultsOf(int battleid);
    const std::vector<int>& militariesAt(int planet);
    // Every military record standing at `planet`, whatever its state: read
    // once, and again after a military is made (militaryMadeCount), since in
    // a pass of battles nothing else moves one.
    struct CIds {
        const int *first, *last;
        const int* begin() const { return first; }
        const int* end() const { return last; }
        size_t size() const { return (size_t)(last - first); }
    };
    CIds stationedAt(int planet);
    void addResult(int battleid, int r);

private:
    void build();
    bool built = false, militariesbuilt = false, stationedbuilt = false;
    unsigned stationedmade = 0;
    std::vector<std::vector<int>> sides, results, militaries;
    // Each planet's militaries in one list, planet p's from stationedfrom[p]
    // to stationedfrom[p + 1]: two allocations, however many planets.
    std::vector<int> stationedfrom, stationed;
    const std::vector<int> none;
};

// Preparation (phase 0) and the side bonuses, recomputed after every phase.
void executeSpaceBattlePrepare(int battleid);
void executeSpaceBattlePrepare(int battleid, CBattleIndex& index);
void battleRecalculateBattleSideBonuses(int battleid);

// 1 when side id `sid` names a record of BattleSide.
inline int battleSideIsValid(int sid) { return sid >= 0 && sid < (int)BattleSide.size(); }

// Forgets the combat working set (a new turn's battles, a loaded game).
void battleCombatReset();
