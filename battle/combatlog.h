// The combat log: what happened in the last phase of a battle, one line per
// event, written by the combat engine and read by the battle screen's Logs page.
#pragma once

#include <vector>

enum enum_combatlogtype {
    COMBATLOG_SHIPFIRE = 1,
    COMBATLOG_GRAVITON = 2,
    COMBATLOG_SQUADRON = 3,
    COMBATLOG_FIGHTERS = 4,
    COMBATLOG_TRACTORBEAM = 10,
    COMBATLOG_DAMPENING = 11,
};

class CCombatLog {
public:
    int status = 0;
    char type = 0;
    int target1 = 0;
    int target2 = 0;
    int owner1 = 0;
    int num1 = 0;
    int num2 = 0;
    int fighters = 0;
    int heavyfighters = 0;
    int i[11] = {0};
    float f[11] = {0};
    float officerskill = 0;
    int randomdamage = 0;
    int mindamage = 0;
    int maxdamage = 0;
    float accuracy = 0;
    float criticalhitchance = 0;
    int normalhits = 0;
    int normaldamage = 0;
    int criticalhits = 0;
    int criticaldamage = 0;
    int escortcoverage = 0;
    int armor = 0;
    int shield = 0;
    int resistance = 0;
    float dev[4] = {0};
};

extern std::vector<CCombatLog> CombatLog;

// 1 while the detailed writers record: SELECTED_BATTLE names a battle with the player.
int battlelogDetailedEnabled();

void battlelogNewSquadronAction(int combatmilitaryid);
void battlelogFighterDamage(int owner, int f, int hf, int dstack, int damage, int loses, int pdfire, int hits);
void battlelogStackDamageEx(int type, int astack, int dstack, int totaldamage, int loses, int escortcoverage,
                            float accuracy, float criticalhitchance, int randomdamage, int mindamage, int maxdamage,
                            int normalhits, int normaldamage, int criticalhits, int criticaldamage, int armor,
                            int shield, int resistance, float debug1, float debug2, float debug3, float debug4);
void battlelogStackDamage(int type, int astack, int dstack, int damage, int loses);
void battlelogSpecial(int bsid, int type, float f1, float f2, float f3, float f4);
