// The court's seat matrix: departments, factions and the court moves of the
// management dialog (political points, promote, demote, move, banish, cancel).
#pragma once

extern int SELECTED_COURTIER; // the courtier whose management dialog is open, 0 none (court/court.cpp)

// Department competence, loyalty and corruption, faction power and rank, the
// unbalance and its stability penalty, all from the seated courtiers.
void courtRecalculateFactionsAndDepartments();
// Stability lost to an unbalance between the factions (sum of |power - 20|).
int courtStabilityPenalty(int unbalance);
// "Defense" .. "Protocol" for 1..6, "???" otherwise.
const char* courtGetDepartmentName(int n);
// Influence weight of a seat: 5, 3 and 2 for ranks 1..3, 0 otherwise.
int courtRankWeight(int rank);
// The seat of official `id`; both 0 when he sits nowhere.
void courtFindSeat(int id, int* department, int* rank);
// Chance in percent that a department's audience event is a good one.
int courtDepartmentGoodEventChance(int department);
// The bonus a department's competence gives, as the departments view shows it:
// morale, tax, happiness, happiness and spies for departments 1..5, 0 for
// Protocol; `second` (may be null) gets Foreign affairs' influence per turn.
int courtDepartmentBonus(int department, float* second);

// Court moves, as the options of the management dialog.
enum enum_courtmove {
    COURTMOVE_PROMOTE = 1,
    COURTMOVE_DEMOTE = 2,
    COURTMOVE_MOVE = 3,
    COURTMOVE_BANISH = 4,
    COURTMOVE_CANCEL = 10,
};
// Announces the dialog of SELECTED_COURTIER into AudienceTmp (headline, words,
// options with their move, parameter and cost). Never writes an audience record.
void courtDefineDecision();
// Carries out option `option` of the dialog last defined. 1 done; 0 refused for
// want of political points (the page plays the refusal sound); -1 no such option.
int courtProcessDecision(int option);
