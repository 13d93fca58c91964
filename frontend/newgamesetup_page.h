// The new-game setup pages of the main menu: game mode, difficulty and
// galaxy size (MM_MODE 2), the Emperor's perks and the rule sliders (MM_MODE
// 20/21), and the start of the game from them.
#pragma once

#include "model/game.h"

#include <string>

class CMainMenuSetupCustomize {
public:
    static const int PERK_SLOTS = 100;
    int lastdefinedid = 0;
    int pts = 0;
    int status[PERK_SLOTS] = {0};
    int cost[PERK_SLOTS] = {0};
    int perkid[PERK_SLOTS] = {0};
    std::string name[PERK_SLOTS];
    std::string desc[PERK_SLOTS];
    std::string tooltip[PERK_SLOTS];
};

extern CMainMenuSetupCustomize MainMenuSetupCustomize;

void mainmenuDefinePerk(int cost, int perkid, const char* name, const char* desc, const char* tooltip, int, int);
void mainmenuAdvCustomization(int index, const char* name, const char* tooltip, int numbuttons, const char* b1,
                              const char* b2, const char* b3, const char* b4, const char* b5);

// A game mode or difficulty read from config.ini, kept to 1..9 (both index tables of ten).
int newgameSetupClampLevel(int v);
// The genetic points left for the chosen perks at a difficulty; withdraws
// (clears) the Sociologist when the mode's research level is above 2.
int mainmenuPerkPoints(int difficulty, int researchlevel);
// Starting prestige bought by unspent points.
int mainmenuBonusPrestige(int pts);
// The value a slider button stands for (k from 0): -1..1 for three buttons, -2..2 for five.
int mainmenuAdvButtonValue(int numbuttons, int k);
// Builds the game from the choices and adds the perk page's starting bonuses.
void mainmenuStartNewGame(int quickstart, int bonusprestige);
// The selection page's remembered game mode and difficulty, forgotten (the
// screens' reset).
void newgameSetupReset();
