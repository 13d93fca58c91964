// Who owns what on the first turn: the player's capital, the special race,
// the major and minor races and the hive nests, placed by scored draws and
// grown through sixteen pregame turns; then the starting populations, the
// free exploration and the computer players' first look at the galaxy.
#pragma once

// Placement switches and counts read from the game mode.
struct CNewgamePlacement {
    int enablespecialraces = 1;
    int majorraces = 99;
    int minorraces = 99;
};

// Who a candidate homeworld is scored for.
enum enum_placementrace {
    PLACEMENT_SPECIAL = 0,
    PLACEMENT_MAJOR = 1,
    PLACEMENT_MINOR = 2,
    PLACEMENT_HIVE = 3,
};

// Score of a candidate at distance d from the capital; m is the margin (500
// when the player starts with more than 99 planets, else 0).
int newgamePlacementScore(int who, int d, int m);

// Places every race and runs the pregame turns (ends with setupmode 0, turn 1).
void newgamePlaceRaces(const CNewgamePlacement& cfg);
void newgameAllPregameEndTurn();
void newgamePregameEndTurn();
void newgameSetupPopulationAndExplorationAndClearAndAI();
