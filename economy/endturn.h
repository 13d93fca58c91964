// The end of turn: the set-up turn's consistency pass, the turn itself in its
// fixed order of steps, and the services the other subsystems call after they
// change the galaxy. Every step is a function of its own so that it can run
// alone.
#pragma once

#include <string>
#include <vector>

void newgameEndTurn();
void endTurn();
// Kept for the call sites; does nothing.
void updateAdministrationStatus();
// The court's factions and departments, then the empire's modifiers derived
// from them and from everything else they read: the turn's last step, and
// what a new game, a load and a save that kept a figure at its bound derive
// the running game with, so each goes on from the same figures.
void endturnDeriveModifiers();
// Game.score from prestige and the difficulty's multiplier, halved after a game over.
void endturnUpdateScore();

// Steps the sequence performs itself.
// Averages of loyalty and rebel support, army pools, owners without planets
// switched off, trade.
void endturnAveragesPoolsAndTrade();
// Exploration and colonisation marks that are done are cleared.
void endturnClearMarks();
// Squadrons move into warp and land when their time has come.
void endturnSquadronArrival();
// The fleets' turn after movement: designs recounted, ship list compacted,
// autonomous fleets, map cache, space owners and invasions.
void endturnFleets();
// Exploration two to four times, reconnaissance, rift sealing.
void endturnExplorationStep();
// Audience upkeep and the audience day.
void endturnAudienceDay();
// A negative treasury costs one prestige.
void endturnTreasury();
// Game over by prestige or by the fall of the capital; returns 1 when the
// game ended in this step.
int endturnGameOver();
// Victory step; returns 1 when the game was won this turn.
int endturnVictory();
// Score, and the hall of fame when the game ended this turn.
void endturnScoreAndHallOfFame(int gameended);
// Autosave on its schedule; a failure is logged and reported, never shown as success.
void endturnAutosave();
// Name of the autosave file.
extern const char* const ENDTURN_AUTOSAVE;

// Tests record the calls of the sequence (names of the steps' functions in
// call order) by giving a list here; nullptr stops recording.
void endturnSetCallRecorder(std::vector<std::string>* calls);
