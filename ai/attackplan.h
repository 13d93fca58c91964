// Attack plans of the computer races: a target owner drawn by threat, a border
// planet of that owner chosen by desire, an attack force created in its orbit;
// the plans also drive the "attack imminent" reports and the planet warnings.
#pragma once

#include <vector>

// CAIplan.type
enum enum_aiplantype {
    AIPLANTYPE_CONQUEST = 1,
    AIPLANTYPE_RAID = 2,
    AIPLANTYPE_IGNORE = 3,
    AIPLANTYPE_SENDFORCES = 4,
};

class CAIplan {
public:
    int status = 0; // 1 live
    int owner = 0;
    int known = 0; // announced
    int type = 0;
    int eta = 0; // turn of the attack
    int planet = 0;
    int tired = 0;
    int power = 0;

    CAIplan() { clear(); }
    void clear() { status = known = tired = 0; }
};

// Entry 0 is reserved, so a unit's aiplan of 0 means "no plan". Not saved.
extern std::vector<CAIplan> AIplan;

// Makes at most one plan for race `oid`.
void aiMakePlan(int oid);
// Ends plans whose turn has passed, announces those due next turn, refreshes
// the planet warnings.
void aiPlanExecute();
void intelligenceUpdatePlanetWarning();
// A new plan's id: the lowest free entry from 1, or a new one.
int aiPlanAllocate();
// Forgets every plan (a new game or a loaded one starts without plans).
void aiPlanClearAll();

// The threat draw: the candidates' windows [sum before, sum before + weight]
// are walked in order and the first holding `rnd` wins; 0 when none does.
int aiPickByThreatWindow(const std::vector<int>& ids, const std::vector<int>& weights, int rnd);
