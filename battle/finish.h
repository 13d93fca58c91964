// Finishing a space battle.
#pragma once

class CBattleIndex;

// Books the losses, writes the counts back, hands the orbit to the winner.
void executeSpaceBattleFinish(int battleid);
// The same, where a pass of many battles finds the militaries at each planet
// through one index instead of a search of every military for each battle.
void executeSpaceBattleFinish(int battleid, CBattleIndex& index);
