// Battles of the turn: detection at the end of turn, the automatic resolution
// and the single entry point through which every caller fights a battle phase
// by phase.
#pragma once

#include "battle/battle_records.h"

class CMilitary;
class CBattleIndex;

extern int BATTLE_PHASE;           // phase counter of the battle being fought (distance bonus)
extern int BATTLE_FORCEAUTOBATTLE; // End Turn asks the battle list to fight every battle automatically

// Adds a battle of `type` on `planet` unless one exists; planet 0 is refused.
void battleCreateNew(int type, int planet);
// Puts military `mid` into battle `battleid` (its owner's side, created when missing).
void battleAddSideToBattle(int battleid, int mid, CMilitary* m);
// Empties the three battle lists and clears every planet's battle mark.
void clearBattle();

void battleEndTurn();
void battleAutoRessolveNonPlayerAndOnesideonly();
// Runs phase `phase` of a battle: 0 prepares, 1 fights nothing, 2..9 fire;
// the battle is finished at phase 9 or as soon as it has a winner. The single
// entry point of combat; returns 1 when the battle is finished (now or before).
int executeSpaceBattle(int battleid, int phase);
// The same, finding the battle's sides and lines through `index`.
int executeSpaceBattle(int battleid, int phase, CBattleIndex& index);
// Fights a whole battle: phases 0 to 9 in a row.
void battleFightToTheEnd(int battleid);
void battleFightToTheEnd(int battleid, CBattleIndex& index);
