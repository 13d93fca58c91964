// The game model: the global tables and single records (the planet tables
// are declared with their records in model/planet.h, the limits in
// model/limits.h), the version text and the screen-mode variables.
// Everything is defined in model/globals.cpp, in one translation unit, so
// the tables are built in a fixed order before the program starts.
#pragma once

#include "model/content.h"
#include "model/game.h"
#include "model/limits.h"
#include "model/owner.h"
#include "model/rules.h"

#include <string>
#include <vector>

extern CSettings Settings;
extern CGamerules Gamerules;
extern CGame Game;
extern COwner Owner[OWNER_HARD_NUM];
extern COwnerCache OwnerCache[OWNER_HARD_NUM];
// Marks every planet's list of squadrons shown on the star map stale; whoever
// creates, removes, moves or re-orders squadrons calls it.
void mapInvalidateCache();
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
