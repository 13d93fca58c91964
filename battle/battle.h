// Battles: detection at the end of a turn, the space combat that every caller
// runs through executeSpaceBattle, and ground invasion.
#pragma once

// Detects the turn's battles and resolves those the player cannot watch.
void battleEndTurn();
void battleAutoRessolveNonPlayerAndOnesideonly();
// Runs one phase of a battle; the single entry point of combat.
int executeSpaceBattle(int battleid, int phase);
// Hands planet id to owner o (ground invasion won, or the developer tools).
void battleTakeoverPlanet(int id, int o);
