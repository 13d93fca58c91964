// The computer players' turn: one pass over every owner but the player that
// turns the influence maps into tensions and anger, keeps protect squadrons on
// exposed planets, rolls for offensives, moves path-attack squadrons, runs the
// special factions and spends the budgets on reinforcements.
#pragma once

// CMilitary.aiunitpurpose
enum enum_aiunitpurpose {
    AIUNITPURPOSE_NONE = 0,
    AIUNITPURPOSE_PROTECT = 1,
    AIUNITPURPOSE_MOBILEPROTECT = 2,
    AIUNITPURPOSE_OFFENCE = 5,
    AIUNITPURPOSE_PATHATTACK = 6,
    AIUNITPURPOSE_ROAMINGATTACK = 7,
};

// The pass; setupmode 1 in the new game's silent set-up turn. Runs with
// Game.turn one below the turn being ended.
void aiEndTurn(int setupmode);
// Passes run since the program started (tester figures, game drivers).
int aiPassCount();

// Steps of the pass, exposed so each can be checked on its own.
void aiUpdateTensions();
void aiDisbandStrayEmptyUnits();
void aiAddProtectSquadrons();
void aiOffenceUnitUpkeep(int o);
void aiOffensiveRoll(int o, int setupmode);
// The number of offensives a successful roll launches (draws as it goes).
int aiDrawNumberOfOffensives(int o);
void aiMovePathAttackSquadrons();
