// Definitions of the model globals that globals.h and limits.h declare. They
// live in this one file because C++ orders static construction only within a
// translation unit, and the tables must be built in exactly this order (the
// version text first).
#include "model/globals.h"
#include "model/planet.h"

#include <cstdio>

std::string GAMEVERSION = "MAJOR.MINOR.PATCH [SUFFIX1+2]";
CSettings Settings;
CGamerules Gamerules;
CGame Game;
COwner Owner[OWNER_HARD_NUM];
COwnerCache OwnerCache[OWNER_HARD_NUM];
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
