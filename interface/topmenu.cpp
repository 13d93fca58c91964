// The top menu (tabs, read-outs with their tooltips, minimap panel, map
// modes, hovered-planet card, side strip, report and era panels, End Turn,
// Home) and the overlays drawn after the page of every in-game frame.
#include "interface/topmenu.h"

#include "battle/battle.h"
#include "economy/endturn.h"
#include "economy/era.h"
#include "economy/finances.h"
#include "economy/production.h"
#include "empire/research.h"
#include "engine/audio.h"
#include "engine/cursor.h"
#include "engine/devswitches.h"
#include "engine/easydraw.h"
#include "engine/engine.h"
#include "engine/gui/gui.h"
#include "engine/gui/tooltip.h"
#include "engine/ini.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/nameddata.h"
#include "engine/numeric.h"
#include "engine/strformat.h"
#include "engine/text.h"
#include "interface/interface.h"
#include "interface/mapnofocus.h"
#include "interface/page.h"
#include "interface/report.h"
#include "interface/screenmodes.h"
#include "interface/starmap.h"
#include "military/fleet_command.h"
#include "military/military.h"
#include "military/military_draw.h"
#include "military/upkeep.h"
#include "model/globals.h"
#include "model/planet.h"
#include "model/screenstate.h"

#include <SDL2/SDL_keycode.h>

#include <cstdio>
#include <sstream>

// --- Rules ------------------------------------------------------------------

int topmenuEndTurnAction(int unresolvedbattle, int unresolvedaudience, int audienceblocks, int lmode,
                         int endturntriggersautobattle, int autopress) {
    // Priority is battle, then audience, then end of turn. A battle autoresolves only from the
    // battle list page (L_MODE 20) when the setting or autopress asks for it; otherwise the list
    // opens. An unresolved audience blocks the turn only when audienceblocks is set.
    if (unresolvedbattle)
        return (lmode == 20 && (endturntriggersautobattle || autopress)) ? ENDTURNACTION_AUTOBATTLE
                                                                         : ENDTURNACTION_BATTLELIST;
    if (unresolvedaudience && audienceblocks) return ENDTURNACTION_AUDIENCE;
    return ENDTURNACTION_END;
}

// The label follows the same priority as topmenuEndTurnAction, so the button names what a press
// will do.
const char* topmenuEndTurnLabel(int unresolvedbattle, int unresolvedaudience, int audienceblocks) {
    if (unresolvedbattle) return "Battle";
    if (unresolvedaudience && audienceblocks) return "Audience";
    return "End Turn";
}

// Returns 0 while a text field takes input, so typed letters never fire hotkeys. The tab function
// keys read SIMPLEKEY directly and still work then.
int topmenuLetterKey(int key, int textinput) { return textinput ? 0 : key; }

// The strip is hidden only on a window at most 1037 wide under a page wider than 699. For example,
// 1024 with a 700-pixel page hides it, while 1280 shows it.
int topmenuSideStripShown(int screenwidth, int previouspagewidth) {
    return !(screenwidth <= 1037 && previouspagewidth > 699);
}

// Both outputs are zeroed first, so a 0 return leaves them defined, and drawTopMenu then skips the
// era bar.
int topmenuEraTurnsLeft(int& turnsleft, float& percent) {
    turnsleft = 0;
    percent = 0;
    const int e = Game.currentera;
    // The era index comes from a saved game: read only a slot that exists.
    if (e < 0 || e >= (int)(sizeof(Game.era) / sizeof(Game.era[0]))) return 0;
    const CEra& era = Game.era[e];
    // The current turn counts as left: an era ending on turn 20 shows 1 on turn 20.
    turnsleft = era.endturn - Game.turn + 1;
    // When the era starts and ends on the same turn, percent stays 0 rather than dividing by zero.
    // Otherwise, start 10, end 20 and turn 15 give 50.
    if (era.endturn != era.startturn)
        percent = (float)((long double)(Game.turn - era.startturn) / (era.endturn - era.startturn) * 100);
    return 1;
}

int interfaceScreenshotKey(int key) { return key == SDLK_PRINTSCREEN || key == SDLK_F6; }

std::string interfaceScreenshotFileName() { return "data/velkaran_v" + GAMEVERSION + ".bmp"; }

// --- Tooltip texts -------------------------------------------------------------

namespace {
// The player's owner entry, used by every tooltip below.
const COwner& player() { return Owner[PLAYEROWNERID]; }

} // namespace

std::string topmenuPrestigeTooltip() {
    // The first figure is the same prestige plus bonus that the read-out shows, with two decimals
    // here.
    return strFormat(
        "Prestige %.2f\nIf reduced to 0 the Empire will instantly fall.\n\nEstimated prestige gain at the end "
        "of era:\n from planets +%.2f (per era)\n from Terran population +%.2f (per era)\nPrestige gain per "
        "turn:\n from palace budget (finances) +%.2f (per turn)",
        (double)(Game.prestige + Game.prestigebonus), (double)scenarioEraPrestigeFromPlanets(),
        (double)scenarioEraPrestigeFromPopulation(), (double)Game.budgetpalaceprestigegain);
}

std::string topmenuPopulationTooltip() {
    // Figures are in millions; the read-out shows their sum divided by 1000, so 2500 + 300 + 200
    // shows 3.
    std::string s = "Population\n ";
    s += my_number_format(player().pop);
    s += "m Terrans\n ";
    s += my_number_format(player().alienpop);
    s += "m Aliens\n ";
    s += my_number_format(player().nativepop);
    s += "m Natives";
    return s;
}

std::string topmenuHappinessTooltip() {
    const COwner& o = player();
    return strFormat("Happiness (affects planets loyalty)\n%d\n\nAffected by:\n * base happiness %d  (goes lower each "
                     "era)\n * from taxes %+d\n * from government %+d  (departments, edicts, court factions)\n * from "
                     "luxuries %+d\n * from food %+d\n * from other sources %+d  (technologies, sociology level, "
                     "electricity shortage)",
                     o.happiness, o.basehappiness, Game.happinessfromtax, Game.happinessfromgov,
                     Game.happinessfromluxury, Game.happinessfromfood, Game.happinessfromother);
}

std::string topmenuRebelsTooltip() {
    const CGame& g = Game;
    std::ostringstream s;
    s << "Rebels are various organizations within the Empire that want to destroy the Empire.\nOnce rebels reach 100% "
         "readiness a big rebellion start. Rebel power determines strength of the rebellion.\n\n";
    // Readiness and power are truncated to whole numbers. The stability lines print one shared
    // field for both readiness and power.
    s << "Rebel readiness " << (int)g.rebellionreadiness << "%\n";
    s << " Previous turn rebel readiness increase +" << g.lastturnrebellionreadiness_total
      << "% (does not include events)\n";
    s << "\n";
    s << "Rebel power " << (int)g.rebellionpower << "\n";
    s << " Previous turn rebel power increase +" << g.lastturnrebellionpower_total << " (does not include events)\n";
    s << "\n";
    s << "Source of rebel points:\n";
    s << " * Planets rebel support " << g.avgplanetrebelsupport << "%  (based on average planetary security).\n";
    s << "  - Previous turn rebel readiness increase from planets " << g.lastturnrebellionreadiness_fromplanets
      << "%\n";
    s << "  - Previous turn rebel power increase from planets " << g.lastturnrebellionpower_fromplanets << "\n";
    s << " * Court loyalty " << g.avgcourtloyalty
      << "  (average loyalty of all courtiers. High rank courtiers affect it more).\n";
    s << "  - Previous turn rebel readiness increase from court " << g.lastturnrebellionreadiness_fromcourt << "%\n";
    s << "  - Previous turn rebel power increase from court " << g.lastturnrebellionpower_fromcourt << "\n";
    s << " * Fleet loyalty " << g.avgmilitaryloyalty
      << "  (average loyalty of all officers in all fleets (depending on rank of the officer).\n";
    s << "  - Previous turn rebel readiness increase from military " << g.lastturnrebellionreadiness_frommilitary
      << "%\n";
    s << "  - Previous turn rebel power increase from military " << g.lastturnrebellionpower_frommilitary << "\n";
    s << " * Stability " << g.stability
      << "  (mostly court factions unbalance and events; Note: the stability value is from the previous turn).\n";
    s << "  - Previous turn rebel readiness increase from stability "
      << g.lastturnrebellionreadinessandpower_fromstability << "%\n";
    s << "  - Previous turn rebel power increase from stability " << g.lastturnrebellionreadinessandpower_fromstability
      << "\n";
    return s.str();
}

std::string topmenuCreditsTooltip() {
    std::string money = my_number_format(Game.money);
    // The treasury is formatted by my_number_format and passed as %s. The lost-income percentage
    // is computed now by financesCorruptionPenalty from the current corruption.
    return strFormat(
        "Credits - imperial currency\n Imperial Treasury %scr\n Previous turn balance %+dcr\n\nCorruption - "
        "high corruption means less money\n Average corruption in the Empire %.2f\n  Corruption of "
        "Courtiers %.2f\n  Corruption of Governors %.2f\n Income lost due to corruption %d%%",
        money.c_str(), Game.incomelastturn, (double)Game.corruption, (double)Game.avgcourtcorruption,
        (double)Game.avggovernorscorruption, financesCorruptionPenalty(Game.corruption));
}

std::string topmenuFoodTooltip() {
    const int c = player().foodcoverage;
    std::string pop = my_number_format(player().pop);
    // The happiness modifier is computed by productionHappinessFromFood for the current coverage
    // rather than read from a stored field.
    return strFormat(
        "Food coverage %d%%\n\n---\nFood is consumed by population (%sm Terrans).\n -1 happiness per every 2%% "
        "below 100%%\n +1 happiness per every 4%% above 100%%\n Current happiness modifier %+d\n Population "
        "growth slowed down if below 100%%\n Starvation if below 50%% (people start dying)",
        c, pop.c_str(), productionHappinessFromFood(c));
}

std::string topmenuElectricityTooltip() {
    const COwner& o = player();
    const long double gas = o.producttotal[PRODUCT_GAS];
    // Gas is converted by the current rate and truncated: 12.5 at rate 2 gives 25. Each uranium
    // unit counts as 10.
    const int fromgas = (int)(gas * Game.gasconversionrate);
    const int uranium = 10 * o.resource[RESOURCE_URANIUM];
    const int nuclear = (int)Game.electricitynuclear, geo = (int)Game.electricitygeothermal,
              solar = (int)Game.electricitysolar;
    // The total also adds electricityRESERVED, which has no line of its own, so the listed sources
    // add up to the total only when it is 0.
    const int total = (int)((long double)fromgas + uranium + Game.electricitynuclear + Game.electricitygeothermal +
                            Game.electricitysolar + Game.electricityRESERVED);
    const int planets = (int)(o.numplanet * (long double)Game.planetelectricityneed);
    const int cities = (int)(o.numcity * (long double)Game.cityelectricityneed);
    std::string s = strFormat(
        "Electricity coverage %d%%\n\n ENERGY SOURCES\n  Gas (%.2f) to electricity conversion x%.2f = %d\n  Nuclear "
        "energy = %d\n  Geothermal energy = %d\n  Solar energy = %d\n  Rare resources (uranium) = %d\n  Total "
        "production: %d\n\n ENERGY USAGE\n  Planets (%d) x%.2f = %d\n  Cities (%d) x%.2f = %d\n  Total usage: %d\n",
        Game.electricitycoverage, (double)gas, (double)Game.gasconversionrate, fromgas, nuclear, geo, solar, uranium,
        total, o.numplanet, (double)Game.planetelectricityneed, planets, o.numcity, (double)Game.cityelectricityneed,
        cities, planets + cities);
    s += "\nEFFECTS:\n* If 100% or more - all industries except refining +1% to output\n* If 90% or less - factories "
         "-10% to output\n* If 80% or less - ships require 1 turn more to be built or repaired\n* If 70% or less - "
         "mines -20% to output\n* If 60% or less - imperial communication range -20%\n* If 50% or less - imperial "
         "planetary defences deal half damage only\n* If 40% or less - happiness -10\n* If 30% or less - population "
         "on lava and ice planets start dying\n* If 20% or less - all industries except refining -50% to output\n* If "
         "10% or less - stability -2.";
    return s;
}

std::string topmenuMineralsTooltip() {
    return strFormat(
        "Minerals %.2f (+%.2f per turn)\nFactories can process %.2f minerals per turn into ships (3x "
        "manufacturing capacity)\nPrevious turn %.2f minerals were processed\n\nMinerals are used to make "
        "ships.\nHow many ships can be built per turn is limited by Factories, factories also provide free "
        "upkeep for ships.",
        (double)Game.minerals, (double)Game.mineralsplus, (double)Game.shipyardcapacity,
        (double)Game.lastturnmineralsuse);
}

std::string topmenuResearchTooltip() {
    // Half a point per planet, capped at 100: 150 planets give 75 and 250 give 100. The population
    // term is pop / 4000, so 8000m gives 2.
    long double planets = player().numplanet * 0.5L;
    if (planets > 100) planets = 100;
    return strFormat("Research points (per turn)\n +%d per turn\n\nBase %d\nPlanets +%d  (+0.5 per planet) max "
                     "+100\nPopulation +%d  (+0.25 per 1,000m Terrans)\nTechnologies, projects, perks +%d%%\nScience "
                     "budget %+d%%",
                     Game.resptsplus, 50, (int)planets, player().pop / 4000, Game.researchpointsmodifier,
                     Game.budgetresearchpointsmodifier);
}

std::string topmenuUpkeepTooltip() {
    std::ostringstream s;
    s << "Upkeep occurs if the total tonnage of all ships exceeds maintenance points.\n\n";
    s << " Maintenance points " << Game.maintenancepoints << "\n";
    // The base falls by 20 per difficulty level: difficulty 3 gives 440.
    s << " * Base " << (500 - 20 * Game.difficulty) << " points\n";
    s << " * Planets " << player().numplanet << " x" << 5 << " points\n";
    s << " * Factories output " << (int)player().producttotal[PRODUCT_MANUFACTURING] << " x" << 10 << " points\n";
    s << "\n Total tonnage of ships " << Game.totalshiptonnage << "\n";
    int tons[4], credits[4];
    // militaryUpkeepTiers fills the four tonnage tiers and their credits, which are listed in that
    // order and summed.
    militaryUpkeepTiers(Game.totalshiptonnage, Game.maintenancepoints, tons, credits);
    static const char* const name[4] = {" * Free ", " * Low  ", " * Mid   ", " * High "};
    static const char* const rate[4] = {" x0 (", " x0.1 (", " x0.2 (", " x0.5 ("};
    int sum = 0;
    for (int t = 0; t < 4; t++) {
        s << name[t] << tons[t] << rate[t] << credits[t] << " credits)\n";
        sum += credits[t];
    }
    s << "\n Upkeep " << sum << " credits";
    // The sum built here is checked against the stored upkeep, and a tester line is added when the
    // two differ.
    if (sum != Game.shipupkeep) s << "\n DEV: [error] inconsistent Upkeep " << Game.shipupkeep << " credits";
    return s.str();
}

std::string topmenuMoraleTooltip() {
    return strFormat(
        "Morale (ground forces) - willingness to die for the Emperor\n Base morale %d%%\n Modified morale "
        "%d%%\n\n If morale is below 100%% -25%% to ground combat bonus\n If morale is below 50%% -50%% to "
        "ground combat bonus",
        player().armybasemorale, player().armymorale);
}

std::string topmenuArmyTooltip() {
    // Worked case: difficulty 2, 30 planets and prestige 250 give 180 + 60 + 25 = 265 recruits.
    const int fromDifficulty = 200 - 10 * Game.difficulty;
    const int fromPlanets = 2 * player().numplanet;
    const int fromPrestige = (int)(((long double)Game.prestige + Game.prestigebonus) / 10);
    return strFormat("Storm troopers\n Elite forces used for invasions. They are auto deployed whenever you invade a "
                     "planet.\n After invasion they are slowly recalled and can be used again.\n\nTotal number of "
                     "stormtroopers recruits\n +%d recruits from difficulty level\n +%d recruits from planets (+2 per "
                     "planet)\n +%d recruits from prestige (+1 per 10 prestige)\n Total recruits %d\n Bonus "
                     "+%d%%\n\nTotal %d battalions\nReady %d battalions\nOn mission %d battalions",
                     fromDifficulty, fromPlanets, fromPrestige, fromDifficulty + fromPlanets + fromPrestige,
                     Game.recruits2bonus, Game.totalarmy2, Game.freearmy2, Game.totalarmy2 - Game.freearmy2);
}

// --- Drawing --------------------------------------------------------------------

namespace {

// Builds a tooltip's text on demand.
typedef std::string (*TooltipText)();

// The text of a tooltip area, built only when the mouse is inside it: the
// read-outs are drawn every frame, their long texts are seldom shown.
void endLazyTooltip(TooltipText tip) {
    // The area spans from the position remembered by beginTooltip to the current text cursor, one
    // font height tall. Starting at (10, 44) with the cursor now at x 60 and font 10, it is 50 x
    // 10.
    const int x = Tooltip.tmpx, y = Tooltip.tmpy;
    if (tooltipContainsMouse(x, y, tGetX() - x, tGetY() + tGetFontSize() - y)) endTooltip(tip());
}

// One read-out: icon and value under one tooltip.
void readout(const char* icon, const char* value, TooltipText tip, int iconsize = 14) {
    beginTooltip();
    // The value follows the icon with a 2-pixel gap, all inside one tooltip area.
    tDrawImage(icon, iconsize);
    tSetPosition(tGetX() + 2, tGetY());
    tPrint("%s", value);
    endLazyTooltip(tip);
}

// A top tab: its GUI button id, left edge, icon, function key, and the L_MODE page it opens.
struct CTab {
    const char* title;
    int id, x;
    const char* icon;
    int key, page;
};
// Tabs are 156 pixels wide at 161-pixel steps, so the fifth ends at 805, inside the 809-pixel bar.
const CTab kTabs[5] = {
    {"Empire", 8, 5, "data/images/interface/empire.png", SDLK_F1, 8},
    {"Finances", 7, 166, "data/images/interface/finances.png", SDLK_F2, 21},
    {"Industry", 9, 327, "data/images/interface/industry.png", SDLK_F3, 30},
    {"Research", 5, 488, "data/images/interface/research.png", SDLK_F4, 40},
    {"Fleet", 10, 649, "data/images/interface/fleet.png", SDLK_F5, 10},
};

// The tab index 0 to 4 chooses the read-outs; the buffer v is reused for each value.
void drawReadouts(int tab, int x, int y) {
    const COwner& o = player();
    char v[64];
    tSetFontSize(10);
    tSetColor("interface-top-text");
    tSetPosition(x + 4, y);
    switch (tab) {
    case 0: {
        snprintf(v, sizeof(v), "%d", (int)(Game.prestige + Game.prestigebonus));
        readout("data/images/prestige.png", v, topmenuPrestigeTooltip);
        tPrint(" ");
        snprintf(v, sizeof(v), "%d", (o.pop + o.alienpop + o.nativepop) / 1000);
        readout("data/images/pop.png", v, topmenuPopulationTooltip);
        tPrint(" ");
        // The face shows unhappy at 49 or less, happy above 100 and neutral between, so 75 is
        // neutral.
        const char* face = o.happiness <= 49   ? "data/images/unhappy.png"
                           : o.happiness > 100 ? "data/images/happy.png"
                                               : "data/images/neutral.png";
        snprintf(v, sizeof(v), "%d", o.happiness);
        readout(face, v, topmenuHappinessTooltip);
        tPrint(" ");
        beginTooltip();
        // The rebel crest is drawn only when REBELOWNERID is a valid owner index. The percentage
        // still prints beside where it would be.
        if (OWNER_MAX >= REBELOWNERID) interfaceDrawOwnerCrest(REBELOWNERID, 17);
        tSetPosition(tGetX() + 2, tGetY());
        tPrint("%d%%", (int)Game.rebellionreadiness);
        endLazyTooltip(topmenuRebelsTooltip);
        tSetColor("interface-top-text");
        break;
    }
    case 1: {
        readout("data/images/credits.png", my_number_format(Game.money), topmenuCreditsTooltip);
        break;
    }
    case 2: {
        snprintf(v, sizeof(v), "%d%% ", o.foodcoverage);
        // Coverage of 49% or less turns this one read-out red; the colour is restored right after.
        if (o.foodcoverage <= 49) tSetColor("red");
        readout("data/images/food.png", v, topmenuFoodTooltip);
        tSetColor("interface-top-text");
        tPrint(" ");
        snprintf(v, sizeof(v), "%d%% ", Game.electricitycoverage);
        readout("data/images/energy.png", v, topmenuElectricityTooltip);
        tPrint(" ");
        // From 10000 on, minerals show in thousands with truncation: 12345 shows 12k.
        if (Game.minerals < 10000)
            snprintf(v, sizeof(v), "%d", (int)Game.minerals);
        else
            snprintf(v, sizeof(v), "%dk", (int)(Game.minerals / 1000));
        readout("data/images/minerals.png", v, topmenuMineralsTooltip);
        break;
    }
    case 3: {
        // Research uses a fixed 35 x 14 area instead of endLazyTooltip; its text is still built
        // only under the mouse.
        const int ix = tGetX(), iy = tGetY();
        tDrawImage("data/images/respts.png", 14);
        tSetPosition(tGetX() + 2, tGetY());
        tPrint("+%d ", Game.resptsplus);
        if (tooltipContainsMouse(ix, iy, 35, 14)) addTooltip(ix, iy, 35, 14, topmenuResearchTooltip());
        break;
    }
    case 4: {
        // Tiers above 3 show in red.
        if (Game.shipupkeeptier > 3) tSetColor("red");
        readout("data/images/upkeep.png", fleetUpkeepWord(Game.shipupkeeptier), topmenuUpkeepTooltip);
        tSetColor("interface-top-text");
        tPrint(" ");
        snprintf(v, sizeof(v), "%d", o.armymorale);
        readout("data/images/morale.png", v, topmenuMoraleTooltip);
        tPrint(" ");
        snprintf(v, sizeof(v), "%d", Game.freearmy2);
        readout("data/images/army.png", v, topmenuArmyTooltip);
        break;
    }
    }
}

void tabAction(const CTab& t) {
    // The research tab counts as shown only on field 0, so from another research field it returns
    // to field 0 instead of closing. Either way, sub-pages and help are cleared.
    int shown = L_MODE == t.page;
    if (t.page == 40) shown = L_MODE == 40 && SELECTED_RESEARCHFIELD == 0;
    if (shown) {
        L_MODE = 0;
    } else {
        L_MODE = t.page;
        if (t.page == 40) SELECTED_RESEARCHFIELD = 0;
    }
    LS_MODE = 0;
    LSS_MODE = 0;
    H_MODE = 0;
}

void drawMapModes(int W, int letter) {
    // The map-mode bar is the 30-pixel strip under the minimap panel. It blocks map focus, and
    // edge scrolling while the mouse is on it.
    interfaceFillNamed("GUI-bg", W - 210, 210, 210, 30);
    mapNoFocusZone(W - 210, 210, W, 240);
    if (MOUSEX >= W - 210 && MOUSEX <= W && MOUSEY >= 210 && MOUSEY <= 240) MAPNOSCROLL = 1;
    // A mode of 0 becomes 1 before the buttons draw, so one button always shows as active.
    if (MAP_MODE == 0) MAP_MODE = 1;
    tSetFontSize(16);
    tSetPosition(W - 206, 212);
    struct CMode {
        const char* label;
        int mode, key;
        const char* tip;
    };
    // The developer modes' hints name an owner; they are built only when those buttons show.
    char dev[2][200] = {"", ""};
    // snprintf cuts an owner name that would overflow the 200-byte hint.
    if (Settings.testermode) {
        const char* owner = Owner[starmapFocusOwner()].name;
        snprintf(dev[0], sizeof(dev[0]), "[dev] Border distance for %s\nIt's a development option, ignore it", owner);
        snprintf(dev[1], sizeof(dev[1]), "[dev] Desire score for %s\nIt's a development option, ignore it", owner);
    }
    const CMode modes[7] = {
        {"P", 1, 'z', "Political\nHotkey: 'z'"},
        {"R", 4, 'x', "Rare resources, Ruins, Transdimensional rifts, Anomalies\nHotkey: 'x'"},
        {"C", 3, 'c', "Imperial communication range\nHotkey: 'c'"},
        {"S", 5, 'v', "Specialization of planets\nHotkey: 'v'"},
        {"1", 103, 0, dev[0]},
        {"2", 102, 0, dev[1]},
        {"3", 101, 0, "[dev] Path finding\nIt's a development option, ignore it"},
    };
    for (int i = 0; i < 7; i++) {
        const CMode& m = modes[i];
        // The last three modes are tester-only, so the loop stops at index 4 unless tester mode is
        // on.
        if (i >= 4 && !Settings.testermode) break;
        GUI.setButtonColor(MAP_MODE == m.mode ? "GUI-frontbutton" : "GUI-inactivebutton");
        GUI.addButton(m.mode, m.label);
        GUI.addTooltip(m.mode, m.tip);
        // A click or the mode's letter selects it. Dev modes have key 0, which the m.key test
        // keeps from matching the 0 that topmenuLetterKey returns while typing.
        if (GUI.checkEvent(m.mode) || (m.key && letter == m.key)) MAP_MODE = m.mode;
    }
    GUI.setButtonColor("GUI-frontbutton");
}

void drawPlanetCard(int W) {
    const int p = MAPMOUSEOVERPLANET;
    // The card shows only while the map has focus and the hovered id lies in 1..PLANET_NUM - 1.
    if (!MAPINFOCUS || p < 1 || p >= PLANET_NUM) return;
    const CPlanet& pl = Planet[p];
    // An owner outside 1..OWNER_MAX is shown as Uninhabited rather than indexing Owner with it.
    const int owner = (pl.owner > 0 && pl.owner <= OWNER_MAX) ? pl.owner : 0;
    const char* ownerName = owner ? Owner[owner].name : "Uninhabited";
    char planetName[sizeof(pl.name) + 1];
    // The name is copied through %.* with at most sizeof(pl.name) bytes, so an unterminated name
    // still prints terminated.
    snprintf(planetName, sizeof(planetName), "%.*s", (int)sizeof(pl.name), pl.name);
    const char* line2 = pl.exploration > 0 ? planetName : "Unexplored";
    // The card stands against the window's right edge: its lines and the
    // squadron flags under it keep CARD_PAD pixels off that edge.
    const int CARD_PAD = 6;
    tSetFontSize(12);
    const int w1 = tStrlen(ownerName) + 24 + CARD_PAD;
    tSetFontSize(14);
    const int w2 = tStrlen(line2) + 28 + CARD_PAD;
    int rows = 0;
    if (pl.exploration > 0)
        for (int o = 1; o <= OWNER_MAX; o++)
            if (PlanetOwner[p][o].pop > 0) rows++;
    if (pl.nativepop) rows++;
    // The width is the wider of the two lines. The height is 39 plus 12 per row: two populated
    // owners plus natives give 75.
    const int w = w1 > w2 ? w1 : w2, h = 39 + 12 * rows;
    const int x = W - w, y = 240;
    // No no-focus zone here: the card shows only while the map has the mouse,
    // and a zone under the mouse would hide it every other frame.
    interfaceFillNamed("GUI-bg", x, y, w, h);
    tSetShadowMode(1);
    tSetFontSize(12);
    // The crest is tinted with the owner's colour unless the owner keeps fixed crest colours.
    if (owner && !Owner[owner].crestfixedcolors)
        gSetColor(Owner[owner].r, Owner[owner].g, Owner[owner].b, 255);
    else
        gSetColor(255, 255, 255, 255);
    if (owner) gBlit(Owner[owner].crestfilename32, x + 4, y + 4, 16, 16);
    gSetColor(255, 255, 255, 255);
    tSetColor(255, 255, 255);
    tSetPosition(x + 22, y + 5);
    tPrint("%s", ownerName);
    tSetFontSize(14);
    if (pl.exploration > 0) {
        char icon[64];
        snprintf(icon, sizeof(icon), "data/images/planet/planet%dmap.png", (int)pl.type);
        gBlit(icon, x + 4, y + 21, 16, 16);
    }
    tSetPosition(x + 24, y + 20);
    tPrint("%s", line2);
    tSetFontSize(12);
    int ry = y + 38;
    if (pl.exploration > 0)
        for (int o = 1; o <= OWNER_MAX; o++) {
            if (PlanetOwner[p][o].pop <= 0) continue;
            if (Owner[o].raceicon[0]) gBlit(Owner[o].raceicon, x + 4, ry, 16, 16);
            tSetPosition(x + 24, ry);
            tPrint("%dm", PlanetOwner[p][o].pop);
            ry += 12;
        }
    if (pl.nativepop) {
        gBlit("data/images/natives.bmp", x + 4, ry, 16, 16);
        tSetPosition(x + 24, ry);
        tPrint("%dm", pl.nativepop);
    }
    // Squadrons at or bound for the planet, right to left under the card.
    const int my = y + h + 2;
    if (!starmapHasRecon(p)) {
        tSetPosition(W - tStrlen("No recon") - CARD_PAD, my);
        tPrint("No recon");
    } else {
        int mx = W - 24 - CARD_PAD;
        for (size_t i = 1; i < Military.size(); i++) {
            CMilitary& m = Military[i];
            // A listed squadron is alive, is a squadron, and is either at the planet or bound for
            // it. Foreign squadrons in transit are skipped.
            if (m.status <= 0 || m.type != MILTYPE_SQUADRON || (m.planet != p && m.planetdst != p)) continue;
            if (m.owner != PLAYEROWNERID && m.intransit) continue;
            int mode = 0;
            if (m.intransit || m.planetdst == p) mode = 1;
            // A squadron at the planet with any destination gets mode 2, even when that
            // destination is this planet.
            if (!m.intransit && m.planet == p && m.planetdst != 0) mode = 2;
            militaryDraw(mx, my, 24, &m, mode);
            // Flags step 23 pixels left from W - 30, so the break after the eighth flag caps the
            // strip at eight.
            mx -= 23;
            if (mx < W - 210) break; // the strip keeps to the width of the minimap
        }
    }
    tSetShadowMode(0);
}

void drawSideStrip(int W, int letter) {
    if (!topmenuSideStripShown(W, INTERFACE_PAGE_WIDTH)) return;
    // At 1024 wide the strip's x of 794 falls inside the 809-pixel top bar, so on narrow windows
    // it starts 60 pixels down.
    const int y0 = W <= 1037 ? 60 : 0;
    // The height holds five 23-pixel button steps, plus one more for the edit-only D button, which
    // pushes ? down.
    const int h = 120 + (EDIT_MODE ? 24 : 0);
    interfaceFillNamed("GUI-bg", W - 230, y0, 20, h);
    mapNoFocusZone(W - 230, y0, W - 210, y0 + h);
    tSetFontSize(13);
    const int x = W - 227;
    int k = 0;
    GUI.addButtonImage(81, x, y0 + 4 + 23 * k++, 18, 18,
                       gGetImageIdFromFilename("data/images/interface/menubutton.png"));
    if (GUI.checkEvent(81)) QM_MODE = 1;
    GUI.addButton(82, x, y0 + 4 + 23 * k++, 18, 18, "-");
    if (GUI.checkEvent(82)) mapZoomChangeByOneStep(-1);
    GUI.addButton(83, x, y0 + 4 + 23 * k++, 18, 18, "+");
    if (GUI.checkEvent(83)) mapZoomChangeByOneStep(1);
    GUI.addButton(84, x, y0 + 4 + 23 * k++, 18, 18, "P");
    if (GUI.checkEvent(84) || letter == 'p') {
        L_MODE = L_MODE == 6 ? 0 : 6;
        LS_MODE = LSS_MODE = H_MODE = 0;
    }
    if (EDIT_MODE) {
        GUI.addButton(87, x, y0 + 4 + 23 * k++, 18, 18, "D");
        if (GUI.checkEvent(87)) {
            L_MODE = L_MODE == 97 ? 0 : 97;
            LS_MODE = LSS_MODE = H_MODE = 0;
        }
    }
    GUI.addButton(85, x, y0 + 4 + 23 * k++, 18, 18, "?");
    if (GUI.checkEvent(85) || letter == 'h') {
        // The help key toggles: any help page in 900..999 closes, otherwise help opens on page 900
        // at section 0.
        if (H_MODE >= 900 && H_MODE <= 999) {
            H_MODE = 0;
        } else {
            H_MODE = 900;
            HS_MODE = 0;
        }
    }
}

void drawEndTurn(int W, int H, int letter) {
    tSetFontSize(16);
    tSetPosition(W - 130, H - 38);
    const int battle = Game.unressolvedbattle, audience = Game.unressolvedaudience;
    const char* label = topmenuEndTurnLabel(battle, audience, Settings.audienceblockendturn);
    if (battle)
        GUI.setButtonColor("GUI-endturn-battle");
    else if (audience && Settings.audienceblockendturn)
        GUI.setButtonColor("audience-blue");
    GUI.addButton(20, W - 130, H - 38, 100, GUI_AUTO, label);
    GUI.setButtonColor("GUI-frontbutton");
    // With autopress on, this branch runs every frame until drawInterface2 sees a key.
    if (GUI.checkEvent(20) || letter == SDLK_RETURN || Settings.autopressendturn) {
        switch (topmenuEndTurnAction(battle, audience, Settings.audienceblockendturn, L_MODE,
                                     Settings.endturntriggersautobattle, Settings.autopressendturn)) {
        // Autobattle sets the force flag and then opens the battle list like the plain battle
        // case.
        case ENDTURNACTION_AUTOBATTLE: BATTLE_FORCEAUTOBATTLE = 1; [[fallthrough]];
        case ENDTURNACTION_BATTLELIST:
            // Like the hall below, the list comes into view whatever help
            // covered the page: a list opened behind the help shows nothing
            // and leaves the turn where it was.
            L_MODE = 20;
            LS_MODE = LSS_MODE = H_MODE = 0;
            break;
        case ENDTURNACTION_AUDIENCE:
            // The hall comes into view whatever page or help was open: the
            // button keeps "Audience" until the hall has been drawn.
            L_MODE = 8;
            LS_MODE = LSS_MODE = H_MODE = 0;
            break;
        default:
            // Only the plain case ends the turn, so an unresolved battle or blocking audience
            // never skips to endTurn.
            sound(SOUND_ENDTURN);
            endTurn();
            break;
        }
    }
    // The turn under the button (which ends 15 pixels above the window's
    // foot), centred on it, in the era line's small size and clear of the
    // window's edge: the era line above the button has no room left for it
    // once the turn has three digits.
    tSetFontSize(10);
    tSetColor(255, 255, 255);
    char turn[32];
    snprintf(turn, sizeof(turn), "Turn %d", Game.turn);
    // The text is centred on x W - 80, the middle of the 100-pixel button starting at W - 130.
    tSetPosition(W - 80 - tStrlen(turn) / 2, H - 14);
    tPrint("%s", turn);
}

} // namespace

void drawTopMenu() {
    const int W = Config.screenwidth, H = Config.screenheight;
    // Letter hotkeys below use letter, so they are silenced while a text field is active.
    const int letter = topmenuLetterKey(SIMPLEKEY, INTERFACE_INPUTTEXT_MODE);
    tSetFontSize(16);
    tSetColor(255, 255, 255);
    tSetShadowMode(1);
    tSetShadowColor(0, 0, 0);
    GUI.setButtonColor("GUI-frontbutton");

    interfaceFillNamed("GUI-bg", 0, 0, 809, 60);
    // No-focus zones registered here shape the map's focus in the next frame, so each panel keeps
    // clicks off the map beneath it.
    mapNoFocusZone(0, 0, 809, 60);
    tSetShadowMode(0);

    for (int i = 0; i < 5; i++) {
        const CTab& t = kTabs[i];
        tSetFontSize(14);
        GUI.addButton(t.id, t.x, 2, 156, 40, "");
        gSetColor(255, 255, 255, 255);
        gBlit(t.icon, t.x + 2, 7);
        tSetColor(0, 0, 0);
        tSetPosition(t.x + (i == 0 ? 49 : 40), 7);
        tPrint("%s", t.title);
        drawReadouts(i, t.x, 7 + 37);
    }
    // Events are checked after all five tabs are drawn. A click and its function key both go
    // through tabAction, which toggles.
    for (const CTab& t : kTabs)
        if (GUI.checkEvent(t.id) || SIMPLEKEY == t.key) tabAction(t);

    interfaceFillNamed("GUI-bg", W - 210, 0, 210, 210);
    mapNoFocusZone(W - 210, 0, W, 210);
    // A black 200-pixel square sits under the minimap, matching the box that minimapDragStep and
    // the minimap transforms use.
    gFillRect(W - 205, 5, 200, 200, 0, 0, 0, 255);
    drawMiniMap();

    drawMapModes(W, letter);
    drawPlanetCard(W);
    drawSideStrip(W, letter);
    reportsShowIcons(W - 100, 240, W - 1, H - 95);

    // The era, End Turn and the turn, one above the other (60 pixels).
    interfaceFillNamed("GUI-bg", W - 150, H - 60, 150, 60);
    mapNoFocusZone(W - 150, H - 60, W, H);
    interfaceFillNamed("GUI-bg", W - 105, H - 90, 105, 90);
    mapNoFocusZone(W - 105, H - 90, W, H);
    tSetFontSize(12);
    tSetColor(255, 255, 255);
    tSetPosition(W - 84, H - 80);
    GUI.addButton(3, W - 84, H - 80, GUI_AUTO, GUI_AUTO, "Reports");
    // Alt also toggles the Reports page, L_MODE 4.
    if (GUI.checkEvent(3) || (letter && (letter == SDLK_LALT || letter == SDLK_RALT))) L_MODE = L_MODE == 4 ? 0 : 4;

    int left = 0;
    float percent = 0;
    if (topmenuEraTurnsLeft(left, percent)) {
        progressbarSetBackgroundColor(0, 20, 50);
        progressbarSetForegroundColor(36, 187, 214);
        progressbarSetMode(1, 1);
        progressbarRender(percent, W - 145, H - 58, 140, 5);
        // The label sits under the bar, inside the panel, so neither covers the other.
        tSetFontSize(10);
        tSetColor(255, 255, 255);
        tSetPosition(W - 145, H - 51);
        tPrint("Next era in %d turns", left);
    }

    drawEndTurn(W, H, letter);

    GUI.restoreDefaultButtonColor();
    tSetPosition(12, 65);
    tSetFontSize(16);
    // Home centres on the capital only while the map has focus; mapCenterOnPlanet logs and ignores
    // an out-of-range id.
    if (letter == SDLK_HOME && MAPINFOCUS) mapCenterOnPlanet(Game.capitalplanetid);
}

void drawInterface1() {
    tSetShadowColor(0, 0, 0);
    GUI.setModeUniversalCoords(1);
    drawTopMenu();
    tSetColor(255, 255, 255);
    // This runs after drawTopMenu, so the side strip read the width set since the previous call;
    // the rest of the frame starts from 0.
    INTERFACE_PAGE_WIDTH = 0;
}

// Overlays drawn after the page, ending with interfaceReset, which draws this frame's pending
// tooltip.
void drawInterface2() {
    const int W = Config.screenwidth, H = Config.screenheight;
    tSetShadowMode(1);
    if (!B_MODE) {
        tSetColor(250, 10, 10);
        if (Game.version_major <= 0) {
            tSetPosition(5, H - 40);
            tSetFontSize(35);
            tPrint("Beta");
            tSetFontSize(30);
            tPrint(" - temporary graphics, unfinished");
        }
        if (Config.screenscale != 1.0f) {
            tSetPosition(5, H - 15);
            tSetFontSize(12);
            tPrint("Experimental view mode");
            tPrint(" - possible visual glitches.");
        }
    }
    if (Settings.autopressendturn) {
        tSetColor(250, 110, 10);
        tSetFontSize(25);
        const char* s = "AutoEndTurn mode - press any key to stop";
        tSetPosition((W - tStrlen(s)) / 2, H / 2);
        tPrint("%s", s);
        // Any key stops autopress, which would otherwise press End Turn every frame.
        if (SIMPLEKEY != 0) Settings.autopressendturn = 0;
    }
    tSetColor(255, 255, 255);
    tSetFontSize(10);
    tSetPosition(W - 270, H - 10);
    if (Settings.showfps) {
        tPrint("%.0f FPS", (double)floatGetFPS());
        if (Config.vsync) tPrint(" vsync");
    }
    // Index 0 is never read: only Log.status 1 to 3 draws a mark.
    static const char* const icons[4] = {nullptr, "data/images/system/warning.bmp", "data/images/system/error.bmp",
                                         "data/images/system/fatalerror.bmp"};
    // Something logged in this run (a saved game refused, a file missing):
    // the mark stands whole above the window's foot and says what it means.
    static const char* const tips[4] = {
        nullptr, "A warning was written to logs.txt in this session.\nThe game goes on; logs.txt says what happened.",
        "An error was written to logs.txt in this session\n(for example a saved game that could not be loaded).\nThe "
        "game goes on; logs.txt says what happened.",
        "A serious error was written to logs.txt in this session.\nThe game may not work as it should; logs.txt says "
        "what happened."};
    if (Log.status >= 1 && Log.status <= 3) {
        // The mark follows the text cursor, so with FPS shown it sits after that text, and
        // otherwise at W - 270.
        const int ix = tGetX(), iy = H - 18;
        gSetColor(255, 255, 255, 255);
        gBlit(icons[Log.status], ix, iy);
        addTooltip(ix, iy, 16, 16, tips[Log.status]);
    }
    // Tester read-outs: the three tracked values, the mouse position and the page modes.
    if (Settings.testermode) {
        tSetFontSize(10);
        tSetColor(200, 200, 100);
        tSetShadowColor(0, 0, 0);
        tSetPosition(W - 450, H - 20);
        tPrint("DEV TrackF (1) %.2f, (2) %.2f, (3) %.2f", (double)DEV_TRACK_FLOAT_1, (double)DEV_TRACK_FLOAT_2,
               (double)DEV_TRACK_FLOAT_3);
        tSetPosition(W - 450, H - 10);
        tPrint("(%d,%d) ", MOUSEX, MOUSEY);
        tPrint("LM %d/%d/%d", L_MODE, LS_MODE, LSS_MODE);
        if (DEVMODE_AUTORELOAD) {
            tSetPosition(W - 750, H - 10);
            tSetColor("red");
            tPrint(" DEVar ");
        }
    }
    // Both screenshot keys (PrintScreen and F6) are served by interfaceReset.
    interfaceReset();
}
