// The game model: the global tables and single records (the planet tables
// are declared with their records in model/planet.h, the limits in
// model/limits.h) and the version text. The screen modes are in
// model/screenstate.h and interface/screenmodes.h.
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

// Sets the version numbers of Game and builds GAMEVERSION from them.
void initGameVersion();
// The version text for a version number, as GAMEVERSION shows it.
std::string gameVersionText(int major, int minor, int patch);
// Start-up hook before initGame; nothing to load yet.
void initGameLoadImages();
