// Definitions of every model global. They live in this one file because
// C++ orders static construction only within a translation unit, and the
// tables must be built in exactly this order (the version text first).
#include "model/globals.h"
#include "model/planet.h"

#include <cstdio>

std::string GAMEVERSION = "MAJOR.MINOR.PATCH [SUFFIX1+2]";
CSettings Settings;
CGamerules Gamerules;
CGame Game;
COwner Owner[OWNER_HARD_NUM];
COwnerCache OwnerCache[OWNER_HARD_NUM];
CDiplomacy Diplomacy[OWNER_HARD_NUM][OWNER_HARD_NUM];
CPlanet Planet[PLANET_HARD_NUM];
CPlanetCache PlanetCache[PLANET_HARD_NUM];
CPlanetOwner PlanetOwner[PLANET_HARD_NUM][OWNER_HARD_NUM];
CPlanetOwnerCache PlanetOwnerCache[PLANET_HARD_NUM][OWNER_HARD_NUM];
CProduct Product[PRODUCT_HARD_MAX + 1];
CResource Resource[RESOURCE_NUM];
CBuildingKind BuildingKind[17];
CProjectKind ProjectKind[PROJECT_MAX + 1];
CContractKind ContractKind[CONTRACT_MAX + 1];
CInstitutionKind InstitutionKind[INSTITUTION_MAX + 1];
std::vector<CArtifact> Artifact;

int OWNER_MAX = 30;
int OWNER_NUM = 31;
int PLANET_MAX = 500;
int PLANET_NUM = 501;
int ERA_MAX = 32;
int ERA_HARD_MAX = 32;
int PRODUCT_MAX = 63;

const char* const GAMENAME = "Velkaran";

int MAIN_MODE = 1;
int MAINMODE_JUSTCHANGED = 0;
int REQUEST_QUITAPP = 0;
int L_MODE = 0, LS_MODE = 0, LSS_MODE = 0, H_MODE = 0, HS_MODE = 0, MAP_MODE = 0;
int B_MODE = 0, BS_MODE = 0, BSS_MODE = 0, MM_MODE = 0, QM_MODE = 0, QMS_MODE = 0;
int CB_MODE = 0, CBTYPE = 0;
const char* CB_STRING = "";
int OWNERFOCUS_MODE = 0, OWNERFOCUS_ID = 0;
int INTERFACEPLANETORFLOTILLA_JUSTCHANGED = 0;
int MAPINFOCUS = 0, MAPNOSCROLL = 0, MAPNOZOOM = 0;
int SELECTED_PLANET = 0, HIGHLIGHTED_PLANET = 0, SELECTED_SQUADRON = 0;
int SELECTED_OWNER = 0, SELECTED_RESEARCHFIELD = 0, SELECTED_BATTLE = 0, SELECTED_AUDIENCE = 0;
int SELECTED_COURTIER = 0;

std::string gameVersionText(int major, int minor, int patch) {
    char buf[64];
    if (minor <= 9)
        snprintf(buf, sizeof(buf), "%d.0%d.%d%s%s", major, minor, patch, "", "");
    else
        snprintf(buf, sizeof(buf), "%d.%d.%d%s%s", major, minor, patch, "", "");
    return buf;
}

void initGameVersion() {
    Game.version_major = 1;
    Game.version_minor = 4;
    Game.version_patch = 0;
    GAMEVERSION = gameVersionText(Game.version_major, Game.version_minor, Game.version_patch);
}

void initGameLoadImages() {}

void mapInvalidateCache() {
    for (int p = 1; p < PLANET_NUM && p < PLANET_HARD_NUM; p++) PlanetCache[p].statusmapmilitarycache = 0;
}
