// The game model: limits, fixed owner ids, the global tables and single
// records, the version text and the screen-mode variables declared beside
// them. Everything is defined in model/globals.cpp, in one translation unit,
// so the tables are built in a fixed order before the program starts.
#pragma once

#include "model/content.h"
#include "model/game.h"
#include "model/owner.h"
#include "model/planet.h"
#include "model/rules.h"

#include <string>
#include <vector>

// Capacities of the tables (never change).
const int OWNER_HARD_MAX = 30;
const int OWNER_HARD_NUM = 31;
const int PLANET_HARD_MAX = 700;
const int PLANET_HARD_NUM = 701;
const int PRODUCT_HARD_MAX = 63;
const int RESOURCE_MAX = 255;
const int RESOURCE_NUM = 256;
const int PROJECT_MAX = 255;
const int CONTRACT_MAX = 255;
const int INSTITUTION_MAX = 16;
const int PLANETSUBSIDY_MAX = 8;

// Limits of the running game: a new game and loading change them, and every
// loop runs to the current values, not to the capacities.
extern int OWNER_MAX;  // highest owner id in use (30)
extern int OWNER_NUM;  // OWNER_MAX + 1
extern int PLANET_MAX; // highest planet id in use (500 until a game exists)
extern int PLANET_NUM; // PLANET_MAX + 1
extern int ERA_MAX;    // highest era of the running game
extern int ERA_HARD_MAX;
extern int PRODUCT_MAX;

// Fixed owner ids; 0 means nobody.
const int PLAYEROWNERID = 1;
const int REBELOWNERID = 2;
const int PIRATEOWNERID = 3;
const int HIVEOWNERID = 5;
const int ANNIHILATORSOWNERID = 15;

extern CSettings Settings;
extern CGamerules Gamerules;
extern CGame Game;
extern COwner Owner[OWNER_HARD_NUM];
extern COwnerCache OwnerCache[OWNER_HARD_NUM];
extern CDiplomacy Diplomacy[OWNER_HARD_NUM][OWNER_HARD_NUM]; // [a][b]: attitude of a towards b
extern CPlanet Planet[PLANET_HARD_NUM];
extern CPlanetCache PlanetCache[PLANET_HARD_NUM];
// Marks every planet's list of squadrons shown on the star map stale; whoever
// creates, removes, moves or re-orders squadrons calls it.
void mapInvalidateCache();
extern CPlanetOwner PlanetOwner[PLANET_HARD_NUM][OWNER_HARD_NUM];
extern CPlanetOwnerCache PlanetOwnerCache[PLANET_HARD_NUM][OWNER_HARD_NUM];
extern CProduct Product[PRODUCT_HARD_MAX + 1];
extern CResource Resource[RESOURCE_NUM];
extern CBuildingKind BuildingKind[17];
extern CProjectKind ProjectKind[PROJECT_MAX + 1];
extern CContractKind ContractKind[CONTRACT_MAX + 1];
extern CInstitutionKind InstitutionKind[INSTITUTION_MAX + 1];
extern std::vector<CArtifact> Artifact;

extern const char* const GAMENAME;
extern std::string GAMEVERSION;

// Screen modes and selections of the interface and the front end; the model
// itself never reads them. The developer switches are in engine/devswitches.h.
extern int MAIN_MODE;            // 1 logo, 2 intro, 3 main menu, 4 game, 5 game over, 6 victory
extern int MAINMODE_JUSTCHANGED; // set by every writer of MAIN_MODE; the next screen clears it
extern int REQUEST_QUITAPP;      // non-zero ends the program after the current frame
extern int L_MODE, LS_MODE, LSS_MODE, H_MODE, HS_MODE, MAP_MODE;
extern int B_MODE, BS_MODE, BSS_MODE, MM_MODE, QM_MODE, QMS_MODE;
extern int CB_MODE, CBTYPE;
extern const char* CB_STRING;
extern int OWNERFOCUS_MODE, OWNERFOCUS_ID;
extern int INTERFACEPLANETORFLOTILLA_JUSTCHANGED;
extern int MAPINFOCUS, MAPNOSCROLL, MAPNOZOOM;
extern int SELECTED_PLANET, HIGHLIGHTED_PLANET, SELECTED_SQUADRON;
extern int SELECTED_OWNER;         // owner shown by the intelligence page
extern int SELECTED_RESEARCHFIELD; // science field shown by the Research page, 0 the list
extern int SELECTED_BATTLE;        // the battle shown on the battle screen
extern int SELECTED_AUDIENCE;      // the audience being shown, 0 none
extern int SELECTED_COURTIER;      // the courtier shown on the court page, 0 none

// Sets the version numbers of Game and builds GAMEVERSION from them.
void initGameVersion();
// The version text for a version number, as GAMEVERSION shows it.
std::string gameVersionText(int major, int minor, int patch);
// Start-up hook before initGame; nothing to load yet.
void initGameLoadImages();
