// The fire phases of a space battle.
#pragma once

class CCombatStack;

// One fire phase and its three steps.
void executeSpaceBattleNextPhase(int battleid, int phase);
void battleSpecialEffectsAndTractorBeam();
void battleIterateFightersToFindTargetAndDropBombs();
void battleIterateUnitsToFindTargetAndDealDamage();
void battleNewSquadronAction(int combatmilitaryid);
// Applies damage to a stack; returns the ships it lost.
int battleDealDamageToCombatStack(CCombatStack* tcs, int totaldamage);
// Accuracy factor of a luck roll 1..6.
float battleLuckFactor(int luck);
// What capital ships suffer from a side's escort coverage below 100 %: extra
// critical-hit chance and extra bomb damage, in percent, never below 0.
float battleEscortCritPenalty(float escortcoverage);
float battleEscortBombPenalty(float escortcoverage);
