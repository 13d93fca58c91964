// The end of turn: the set-up turn's consistency pass, the turn itself and
// the services the other subsystems call after they change the galaxy.
#pragma once

void newgameEndTurn();
void endTurn();
// Kept for the call sites; does nothing.
void updateAdministrationStatus();
// Recomputes Game.score.
void endturnUpdateScore();
// Fills vacant governorships, fleet posts and court seats.
void endturnAutoAssignPersonnelIfNeeded();
// The era step of the end of turn.
void endTurnScenario();
// Re-derives every planet's orbit holder, invasion owner and colonisation state.
void updateSpaceOwnerAndInvasionOwnerAndColonizationEndTurnOrBattle();
// Recounts each owner's planets and population.
void updateOwnerStatsBasedOnPlanetsEndTurnOrBattle();
// Weapon 0 is the nuke.
void planetUseStrategicWeaponOnPlanet(int pid, int weapon, int owner);
