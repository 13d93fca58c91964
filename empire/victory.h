// Victory points, the coronation and the empire perks they touch.
#pragma once

// Index of Game.empireperk.
enum enum_empireperk {
    EMPIREPERK_COSTREDUCTIONCAPITALSHIPS = 1,
    EMPIREPERK_POLICESTATIONS = 2,
    EMPIREPERK_DEVELOPMENTCATCHUP = 3,
    EMPIREPERK_AMBASSADORS = 4,
    EMPIREPERK_COLONIALDIPLOMACY = 6,
    EMPIREPERK_GEOTHERMALENERGY = 7,
    EMPIREPERK_SOLARENERGY = 8,
    EMPIREPERK_CANSEALRIFTS = 9,
    EMPIREPERK_DOUBLEPRESTIGEFROMPALACE = 11,
    EMPIREPERK_ARCHAEOLOGISTSCANPROGRESSSTORYLINE = 12,
};

// Rebuilds the achievement table and the coronation state after a new game or a load.
void empireVictoryNewGameOrReload();
// Victory points of the turn.
void empireVictoryEndTurn();
// 1 when the game is won in this turn.
int empireCheckVictoryConditions();
