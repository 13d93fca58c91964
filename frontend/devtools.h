// The developer tools behind the developer panel and the main loop's reload
// keys: reloads of data files, the panel's switches and the actions its
// buttons run (cheats, forced game states, events, map-generator calls). Each
// action calls the same functions the game itself uses. The reload functions
// devReloadMisc, devReloadOwner and devReloadGFX are declared in
// frontend/frontend.h with the other services the main loop calls.
#pragma once

#include "model/rules.h"

// Re-reads DEV_VAR1..8, DEV_COL*, DEV_SWITCH1..3 from data/dev_variable.ini
// (a missing key reads 0).
void devReloadDevVariables();

// --- Switches -------------------------------------------------------------------
enum enum_devswitchkind {
    DEVSWITCH_CHECKBOX = 0, // set from the box's state after the click
    DEVSWITCH_TOGGLE = 1,   // a button that inverts the value; "%d" in its label shows it
};
struct CDevSwitch {
    const char* label;
    int CSettings::*field;
    const char* key; // config.ini [gameplay] key written at once, nullptr for none
    int kind;
};
// The panel's switches in the order it shows them; count in n.
const CDevSwitch* devSwitchTable(int& n);
// Sets switch i of the table to value and writes its key; returns 0 for a bad index.
int devSetSwitch(int i, int value);

// --- The remembered tab -----------------------------------------------------------
// The tab (LS_MODE) the panel shows this frame: on the first frame of the run
// the one remembered in config.ini [dev] devtab, 0 shown as 1; a tab that
// differs from the remembered one is written back at once.
int devPanelTab(int lsmode);
// Forgets the remembered tab (the screens' reset).
void devPanelReset();

// --- Actions (one per button) ------------------------------------------------------
void devExploreAllNow();
// Ends `times` turns in a row through the game's own endTurn.
void devEndTurns(int times);
void devKill();
void devGameOver();
void devVictory();
void devAddTurns();
void devAddMinerals();
void devAddProjectPoints();
void devAddStrategicWeapons();
void devResearchAll();
void devInfluenceAll();
void devRiftsOn();
void devRiftsOff();
void devRebellionBegin();
void devSpawnPirates();
void devTestMilitaryCreateAndDisband();
void devPathfindingFromCapital();
void devProgressAllStorylines();
void devAudienceNextTurn();
void devAudienceEachTurn();
