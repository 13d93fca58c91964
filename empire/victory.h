// Glorious achievements (victory points), the coronation ceremony and the
// win condition, and the empire perks they touch.
#pragma once

#include <string>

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

// Achievement ids (index of Game.victorypoint and VictoryPointKind).
enum enum_victorypoint {
    VICTORYPOINT_NULL = 0,
    VICTORYPOINT_PRESTIGE1 = 1,
    VICTORYPOINT_PRESTIGE2 = 2,
    VICTORYPOINT_PRESTIGE3 = 3,
    VICTORYPOINT_PLANETS1 = 4,
    VICTORYPOINT_PLANETS2 = 5,
    VICTORYPOINT_PLANETS3 = 6,
    VICTORYPOINT_TERRANPOP1 = 7,
    VICTORYPOINT_TERRANPOP2 = 8,
    VICTORYPOINT_TERRANPOP3 = 9,
    VICTORYPOINT_PLANETLOYALTY1 = 10,
    VICTORYPOINT_PLANETLOYALTY2 = 11,
    VICTORYPOINT_NOREBELWORLDS = 12,
    VICTORYPOINT_CRUSHREBELS = 13,
    VICTORYPOINT_GALAXYCIVILIZED = 19,
    VICTORYPOINT_SEALRIFTS = 20,
    VICTORYPOINT_CRUSHANNIHILATORS = 21,
    VICTORYPOINT_STORYLINE2 = 23,
};

class CVictoryPoint {
public:
    std::string name;
    std::string desc;
};

// Names and descriptions, rewritten by every check; never saved.
extern CVictoryPoint VictoryPointKind[100];

// Sets an achievement's texts and value (value non-zero also shows it).
void defineVictoryPoint(int id, int value, const char* name, const char* desc);
// Re-evaluates every achievement and the coronation; 1 when the game is won.
int empireCheckVictoryConditions();
// The victory step of the end of turn: the check, then a running ceremony advances.
void empireVictoryEndTurn();
// Rebuilds the achievement table and the coronation state after a new game or a load.
int empireVictoryNewGameOrReload();
