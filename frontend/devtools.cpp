// The developer tools: reloads of the data files (F12, F11, F10 and the
// panel's Reload tab), the developer panel's switches and remembered tab, and
// the actions behind its buttons. Every action goes through the functions the
// game itself uses, so a tester sees what a player would.
#include "frontend/devtools.h"

#include "ai/aimilitary.h"
#include "ai/specialfactions.h"
#include "court/storyline_records.h"
#include "economy/endturn.h"
#include "empire/research.h"
#include "engine/audio.h"
#include "engine/devswitches.h"
#include "engine/easydraw.h"
#include "engine/engine.h"
#include "engine/ini.h"
#include "engine/log.h"
#include "engine/nameddata.h"
#include "frontend/frontend.h"
#include "interface/starmap.h"
#include "military/military.h"
#include "model/globals.h"
#include "model/newgamekeys.h"
#include "model/owner.h"
#include "model/pathfinding.h"
#include "model/planet.h"
#include "model/screenstate.h"

#include <cstdio>
#include <iterator>
#include <vector>

namespace {
const char* CONFIG_FILE = "config.ini";

const CDevSwitch SWITCHES[] = {
    {"ExploreALL - upon start/always", &CSettings::devexploreall, "devexploreall", DEVSWITCH_CHECKBOX},
    {"Infinite recon", &CSettings::devinfiniterecon, "devinfiniterecon", DEVSWITCH_CHECKBOX},
    {"Show enemy in transit", &CSettings::devshowenemyintransit, "devshowenemyintransit", DEVSWITCH_CHECKBOX},
    {"Show all battles (enemy)", &CSettings::showallbattles, "showallbattles", DEVSWITCH_CHECKBOX},
    {"Ignore Battles", &CSettings::devignorebattle, "devignorebattle", DEVSWITCH_CHECKBOX},
    {"EndTurn triggers auto battle all", &CSettings::endturntriggersautobattle, "endturntriggersautobattle",
     DEVSWITCH_CHECKBOX},
    {"[dev]Show dev reports (%d)", &CSettings::devshowdevreports, "devshowdevreports", DEVSWITCH_TOGGLE},
    {"[dev]ShowTooltipBoundBox (%d)", &CSettings::devshowtooltipboundbox, nullptr, DEVSWITCH_TOGGLE},
    {"Auto press EndTurn", &CSettings::autopressendturn, nullptr, DEVSWITCH_CHECKBOX},
    {"CreateWithDefaultSeed (%d)", &CSettings::CreateWithDefaultSeed, "CreateWithDefaultSeed", DEVSWITCH_TOGGLE},
};

int g_defaulttab = 0;
} // namespace

// --- Reloads --------------------------------------------------------------------

void devReloadDevVariables() {
    iniFlush();
    mainReadDevVariables();
}

void devReloadOwner() {
    const char* f = "data/owner.ini";
    // OWNER_MAX is a run-time value; the table has a fixed size.
    const int last = OWNER_MAX < OWNER_HARD_MAX ? OWNER_MAX : OWNER_HARD_MAX;
    for (int id = 0; id <= last; id++) {
        char section[16];
        snprintf(section, sizeof(section), "%d", id);
        COwner& o = Owner[id];
        o.setCrestfilename(iniGetString(f, section, "crest", ""));
        o.crestfixedcolors = (int8_t)iniKeyGetInt(OWNER_KEYS, "crestfixedcolors", section);
        o.r = iniKeyGetInt(OWNER_KEYS, "r", section);
        o.g = iniKeyGetInt(OWNER_KEYS, "g", section);
        o.b = iniKeyGetInt(OWNER_KEYS, "b", section);
    }
}

// The owners' colours and crests are records of the running game (a loaded
// game keeps its own): a reload of the data files leaves them alone. The
// developer panel's owner button reloads them on purpose.
void devReloadMisc() {
    devReloadDevVariables();
    colorUnloadAll();
    variableUnloadAll();
    textloaderUnloadAll();
}

int devReloadGFX() {
    Debug("devReloadGFX() - Reload all GFX.\n");
    sound(SOUND_DEV_NOTICE);
    return easydrawUnloadAll();
}

// --- Switches and tab ---------------------------------------------------------------

const CDevSwitch* devSwitchTable(int& n) {
    n = (int)std::size(SWITCHES);
    return SWITCHES;
}

int devSetSwitch(int i, int value) {
    if (i < 0 || i >= (int)std::size(SWITCHES)) return 0;
    const CDevSwitch& s = SWITCHES[i];
    Settings.*s.field = value ? 1 : 0;
    if (s.key) iniSaveInt(CONFIG_FILE, "gameplay", s.key, Settings.*s.field);
    return 1;
}

int devPanelTab(int lsmode) {
    if (g_defaulttab == 0) {
        g_defaulttab = iniGetInt(CONFIG_FILE, "dev", "devtab", nullptr);
        lsmode = g_defaulttab;
    }
    if (lsmode < 1 || lsmode > 5) lsmode = 1;
    if (lsmode != g_defaulttab) {
        g_defaulttab = lsmode;
        iniSaveInt(CONFIG_FILE, "dev", "devtab", g_defaulttab);
    }
    return lsmode;
}

void devPanelReset() { g_defaulttab = 0; }

// --- Settings tab -----------------------------------------------------------------

void devExploreAllNow() {
    for (int p = 1; p < PLANET_NUM && p < PLANET_HARD_NUM; p++) Planet[p].exploration = 1;
}

void devEndTurns(int times) {
    for (int i = 0; i < times; i++) endTurn();
}

void devKill() {
    Game.prestige = 0;
    Game.prestigebonus = 0;
}

void devGameOver() {
    MAIN_MODE = 5;
    MAINMODE_JUSTCHANGED = 1;
}

void devVictory() {
    MAIN_MODE = 6;
    MAINMODE_JUSTCHANGED = 1;
}

void devAddTurns() { Game.turn += 100; }
void devAddMinerals() { Game.minerals += 10000; }
void devAddProjectPoints() { Game.projectpts += 2000; }

void devAddStrategicWeapons() {
    for (int32_t& w : Owner[PLAYEROWNERID].strategicweapon) w += 10;
}

void devResearchAll() {
    researchAcceleratedStart(99);
    researchEndTurn();
}

void devInfluenceAll() {
    // Every race: owner 0 is nobody, and the last owner is a race like the others.
    const int last = OWNER_MAX < OWNER_HARD_MAX ? OWNER_MAX : OWNER_HARD_MAX;
    for (int o = 1; o <= last; o++) Owner[o].diplomaticinfluence += 50;
}

// --- Events tab -------------------------------------------------------------------

void devRiftsOn() {
    Game.riftinvasioninprogress = 1;
    Game.riftinvasionturn = 0;
}

void devRiftsOff() { Game.riftinvasioninprogress = 0; }

void devRebellionBegin() {
    Game.rebellionreadiness = 100.0f;
    Game.rebellionpower = 100.0f;
}

void devSpawnPirates() {
    for (int i = 0; i < 20; i++) {
        const float power = (float)random(10, 50) / 10.0f;
        const int planet = random(2, PLANET_MAX);
        const int id = aiCreateMilitary(PIRATEOWNERID, planet, power);
        if (id > 0 && id < (int)Military.size()) Military[id].aiunitpurpose = 1;
    }
    mapInvalidateCache();
}

void devTestMilitaryCreateAndDisband() {
    // Only the test's own squadrons are disbanded: picking from the whole list
    // would take away real units of every owner.
    std::vector<int> created;
    for (int i = 0; i < 30; i++) {
        const int id = militaryCreate(1, 1, PLAYEROWNERID);
        if (id > 0) created.push_back(id);
    }
    for (int id : created)
        if (random(1, 100) < 50) militaryDisband(id);
}

void devPathfindingFromCapital() { pathfindingFloodFill(Planet[1].x, Planet[1].y); }

// --- Audience tab -----------------------------------------------------------------

void devProgressAllStorylines() {
    for (size_t i = 1; i < Storyline.size(); i++) Storyline[i].progress += 10000;
}

void devAudienceNextTurn() { Game.nextaudience = Game.turn + 1; }

void devAudienceEachTurn() {
    devAudienceNextTurn();
    Gamerules.audiencefrequency = 1;
}
