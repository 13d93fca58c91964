// The writers of the combat log. Detailed lines (squadrons, fighters, ship
// fire, graviton gun) are kept only for a battle the player can look at;
// tractor beams and shield dampening are always recorded.
#include "battle/combatlog.h"

#include "battle/battle.h"
#include "battle/combat.h"
#include "model/planet.h"
#include "model/screenstate.h"

// Holds the lines of the current phase only: executeSpaceBattleNextPhase clears it before each
// phase's fire, and the Logs page reads what is left afterwards.
std::vector<CCombatLog> CombatLog;

namespace {

int stackIsValid(int s) { return s >= 0 && s < (int)CombatStack.size(); }

// Every line starts with status 1 and its type; all other fields keep the zero defaults of
// CCombatLog, so each writer sets only what its type shows.
CCombatLog newLine(char type) {
    CCombatLog l;
    l.status = 1;
    l.type = type;
    return l;
}

} // namespace

// Keyed on the battle selected on screen, not on CombatSystem.battleid: while that battle holds
// the player, detailed lines are written for whichever battle is being fought.
int battlelogDetailedEnabled() {
    return SELECTED_BATTLE >= 0 && SELECTED_BATTLE < (int)Battle.size() && Battle[SELECTED_BATTLE].hasplayer;
}

void battlelogNewSquadronAction(int combatmilitaryid) {
    if (!battlelogDetailedEnabled()) return;
    if (combatmilitaryid < 0 || combatmilitaryid >= (int)CombatMilitary.size()) return;
    const CCombatMilitary& cm = CombatMilitary[combatmilitaryid];
    CCombatLog l = newLine(COMBATLOG_SQUADRON);
    l.owner1 = cm.owner;
    // i[0..3] carry the squadron, luck, accuracy and critical hit exactly as
    // battleNewSquadronAction has just rolled them.
    l.i[0] = cm.squadron;
    l.i[1] = cm.luck;
    l.i[2] = cm.accuracy;
    l.i[3] = cm.criticalhit;
    l.officerskill = cm.officerskill;
    CombatLog.push_back(l);
}

void battlelogFighterDamage(int owner, int f, int hf, int dstack, int damage, int loses, int pdfire, int hits) {
    if (!battlelogDetailedEnabled()) return;
    CCombatLog l = newLine(COMBATLOG_FIGHTERS);
    l.owner1 = owner;
    l.fighters = f;
    l.heavyfighters = hf;
    l.target2 = dstack;
    // The damage never touches activenum, which is reset to num only after the phase, so this is
    // the target's count before this phase's losses.
    l.num2 = stackIsValid(dstack) ? CombatStack[(size_t)dstack].activenum : 0;
    l.i[0] = damage;
    l.i[1] = loses;
    l.i[2] = pdfire;
    l.i[3] = hits;
    // Average damage per hit, e.g. 500 damage over 50 hits gives 10; no hits gives 0 instead of a
    // division by zero.
    l.i[4] = hits > 0 ? damage / hits : 0;
    CombatLog.push_back(l);
}

void battlelogStackDamageEx(int type, int astack, int dstack, int totaldamage, int loses, int escortcoverage,
                            float accuracy, float criticalhitchance, int randomdamage, int mindamage, int maxdamage,
                            int normalhits, int normaldamage, int criticalhits, int criticaldamage, int armor,
                            int shield, int resistance, float debug1, float debug2, float debug3, float debug4) {
    if (!battlelogDetailedEnabled()) return;
    CCombatLog l = newLine((char)type);
    l.target1 = astack;
    l.target2 = dstack;
    l.num1 = stackIsValid(astack) ? CombatStack[(size_t)astack].activenum : 0;
    l.num2 = stackIsValid(dstack) ? CombatStack[(size_t)dstack].activenum : 0;
    if (type == COMBATLOG_GRAVITON && CombatStack.size() > 0) {
        // The graviton gun is the planet's: its owner is the attacker shown.
        int bid = CombatSystem.battleid;
        if (bid >= 0 && bid < (int)Battle.size()) {
            int p = Battle[(size_t)bid].planet;
            // Planet 0 and ids outside PLANET_NUM leave owner1 at 0.
            if (p > 0 && p < PLANET_NUM) l.owner1 = Planet[p].owner;
        }
    }
    l.i[0] = totaldamage;
    l.i[1] = loses;
    l.escortcoverage = escortcoverage;
    l.accuracy = accuracy;
    l.criticalhitchance = criticalhitchance;
    l.randomdamage = randomdamage;
    l.mindamage = mindamage;
    l.maxdamage = maxdamage;
    l.normalhits = normalhits;
    l.normaldamage = normaldamage;
    l.criticalhits = criticalhits;
    l.criticaldamage = criticaldamage;
    l.armor = armor;
    l.shield = shield;
    l.resistance = resistance;
    l.dev[0] = debug1;
    l.dev[1] = debug2;
    l.dev[2] = debug3;
    l.dev[3] = debug4;
    CombatLog.push_back(l);
}

void battlelogStackDamage(int type, int astack, int dstack, int damage, int loses) {
    // The short form shows an escort coverage of 100 and zero for every roll, protection and debug
    // field.
    battlelogStackDamageEx(type, astack, dstack, damage, loses, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
}

// Not gated on battlelogDetailedEnabled, so tractor beam and dampening lines appear for every
// battle. A side id outside BattleSide gives owner 0, and only a tractor beam line keeps the four
// figures.
void battlelogSpecial(int bsid, int type, float f1, float f2, float f3, float f4) {
    CCombatLog l = newLine((char)type);
    l.owner1 = battleSideIsValid(bsid) ? BattleSide[(size_t)bsid].owner : 0;
    if (type == COMBATLOG_TRACTORBEAM) {
        l.f[0] = f1;
        l.f[1] = f2;
        l.f[2] = f3;
        l.f[3] = f4;
    }
    CombatLog.push_back(l);
}
