// The planet screen (L_MODE 1): the page frame and its tabs, the header every
// tab shares (picture, loyalty and security, claims, development level,
// governor or race portrait) and the reduced page of an unexplored planet.
// The tabs themselves are in planet_tabs_page.cpp and planet_admin_tabs_page.cpp.
#include "court/court.h"
#include "court/personnel.h"
#include "court/personnel_portrait_draw.h"
#include "court/personnel_records.h"
#include "economy/economy_pages.h"
#include "economy/planet_admin_tabs_page.h"
#include "economy/planet_picture_draw.h"
#include "economy/planet_tabs_page.h"
#include "economy/planetactions.h"
#include "economy/planetgovernor.h"
#include "engine/cursor.h"
#include "engine/devswitches.h"
#include "engine/easydraw.h"
#include "engine/gui/gui.h"
#include "engine/gui/tooltip.h"
#include "engine/image.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/nameddata.h"
#include "engine/text.h"
#include "interface/page.h"
#include "interface/screenmodes.h"
#include "interface/starmap.h"
#include "model/globals.h"
#include "model/planet.h"
#include "model/screenstate.h"

#include <cstdio>
#include <string>

namespace {
// planetPageReset sets this to 0. runPlanet then fills in the overview help on its next frame.
int g_help = 0; // help page of the frame, set by the tab buttons

// Owner ids that index the owner table.
bool knownOwner(int o) { return o >= 1 && o <= OWNER_MAX; }

// Draws the Overview, Economy and Administration tabs in a row, plus "D" in edit mode. The weapons
// tab has no button here; it is reached only by setting LS_MODE elsewhere.
void tabButtons() {
    static const struct {
        int id;
        const char* name;
    } TABS[] = {
        {PLANETTAB_OVERVIEW, "Overview"}, {PLANETTAB_ECONOMY, "Economy"}, {PLANETTAB_ADMINISTRATION, "Administration"}};
    tSetFontSize(16);
    int x = tGetX() - 10;
    const int y = tGetY() + 5;
    for (const auto& t : TABS) {
        if (LS_MODE != t.id) GUI.setButtonColor("GUI-inactivetab");
        GUI.addButton(t.id, x, y, GUI_AUTO, 30, t.name);
        GUI.restoreDefaultButtonColor();
        // Each tab starts 4 px after the right edge of the previous button. If the GUI reports a
        // zero height for the last object, x is not advanced.
        x += GUISystem.prevobj_h > 0 ? (GUISystem.prevobj_ex - x) + 4 : 0;
        if (GUI.checkEvent(t.id)) {
            LS_MODE = t.id;
            g_help = planetHelpOfTab(t.id);
        }
    }
    if (EDIT_MODE) {
        if (LS_MODE != PLANETTAB_DEV) GUI.setButtonColor("GUI-inactivetab");
        GUI.addButton(PLANETTAB_DEV, x, y, GUI_AUTO, 30, "D");
        GUI.restoreDefaultButtonColor();
        // The "D" tab leaves g_help unchanged, so the frame keeps the previous tab's help.
        if (GUI.checkEvent(PLANETTAB_DEV)) LS_MODE = PLANETTAB_DEV;
    }
    // The weapons help is applied every frame while that tab is open, because no button here sets
    // it.
    if (LS_MODE == PLANETTAB_WEAPONS) g_help = planetHelpOfTab(PLANETTAB_WEAPONS);
}

// Shown for a planet not yet explored: the picture with an "UNEXPLORED" label, the owner crest if
// known, a Center button and the priority-exploration toggle.
void unexploredPage(CPlanet& p, int ox, int oy) {
    char buf[300];
    snprintf(buf, sizeof buf, "data/images/planet/planet%d.png", (int)p.type);
    gBlit(buf, ox, oy, 230, 230);
    tSetFontSize(22);
    tSetShadowMode(1);
    // The label is centred on the 230 px picture: half its width left of x + 115, and half a font
    // height above y + 115.
    tSetPosition(ox + 115 - tStrlen("UNEXPLORED") / 2, oy + 115 - FontEngine.fontheight / 2);
    tPrint("UNEXPLORED");
    tSetShadowMode(0);
    if (knownOwner(p.owner)) {
        interfaceBlitOwnerCrest(p.owner, ox, oy, 64);
        addTooltip(ox, oy, 64, 64, Owner[p.owner].name);
    }
    tSetFontSize(10);
    GUI.addButton(1, ox + 8, oy, GUI_AUTO, GUI_AUTO, "Center");
    if (GUI.checkEvent(1)) mapCenterOnPlanet(SELECTED_PLANET);

    tSetFontSize(16);
    tSetPosition(ox, oy + 256);
    // While a text field takes typing, no key is passed on, so typing "e" or "x" there does not
    // toggle the mark.
    const int key = INTERFACE_INPUTTEXT_MODE ? 0 : SIMPLEKEY;
    if (p.markexplore == 0) {
        GUI.addButton(2, ox, oy + 256, GUI_AUTO, 30, "Priority exploration [e]");
        GUI.addTooltip(2, "Exploration is done automatically each turn.\nYou can set a priority (to as many planets as "
                          "you wish), those planets will be selected for exploration first (if possible).");
    } else {
        GUI.addButton(2, ox, oy + 256, GUI_AUTO, 30, "Cancel priority exploration [x]");
    }
    // planetExploreMark gets the current mark, the click and the key, and returns the new mark.
    // The button label above reflects the mark from before this frame's change.
    p.markexplore = (int8_t)planetExploreMark(p.markexplore, GUI.checkEvent(2), key);
    tSetPosition(ox, oy + 256);
    GUI.newline();
    tNewline();
    showHelp("planet-noexploration", 746, 10);
}

// Loyalty and security bars with their explanations.
void loyaltyAndSecurity(const CPlanet& p, int x, int& y) {
    // runPlanet passes Planet[SELECTED_PLANET] as p, so these parts belong to the same planet.
    const CPlanetLoyaltyParts lp = planetLoyaltyParts(SELECTED_PLANET);
    char tip[1024];
    const char* foreign = nullptr;
    // "foreign" is set for an uncolonised planet (owner 0) and for any owner other than the player
    // and the rebels. It stays null for both of those.
    if (p.owner == 0)
        foreign = "Not colonized";
    else if (p.owner != PLAYEROWNERID && p.owner != REBELOWNERID)
        foreign = "Under alien control";

    tSetFontSize(10);
    tSetPosition(x, y);
    tPrint("Loyalty");
    y += FontEngine.fontheight + 2;
    // Two-value mode stays on for both bars and is switched off only after the security bar.
    progressbarSetMode(PROGRESSBAR_TWOVALUES, 1);
    progressbarSetBorderColor(0, 0, 0);
    progressbarSetForegroundColor(110, 220, 255);
    progressbarSetBackgroundColor(200, 0, 0);
    progressbarRender((float)p.loyalty, x, y, 100, 10);
    snprintf(
        tip, sizeof tip,
        "Loyalty\n %d%% loyal to The Empire\n %d%% dissidents\n---\n Base loyalty %d%%\n From governor's loyalty "
        "%d%%\n From happiness %d%%\n From imperial communication range %d%%\n From imperial projects & edicts %d%%",
        p.loyalty, 100 - p.loyalty, lp.base, lp.governor, lp.happiness, lp.commrange, lp.projects);
    // The detailed loyalty breakdown is built first. Rebel and foreign planets then replace it
    // with a single message.
    if (p.owner == REBELOWNERID)
        snprintf(
            tip, sizeof tip, "%s",
            "Under rebels control (population might still be loyal to the Empire).\nExterminate rebels to liberate "
            "the planet.");
    else if (foreign)
        snprintf(tip, sizeof tip, "%s", foreign);
    // The occupation note is appended through a string and cut to 255 characters before going back
    // into the buffer.
    if (planetRecentlyOccupied(p, Game.turn)) {
        std::string t = std::string(tip) + "\n\nMilitary rule (recently occupied)\npolitical takeover not possible.";
        if (t.size() > 255) t.resize(255);
        snprintf(tip, sizeof tip, "%s", t.c_str());
    }
    // The tooltip area starts 12 px above the bar so it also covers the label line.
    addTooltip(x, y - 12, 100, 22, tip);
    y += 16;

    tSetPosition(x, y);
    tPrint("Security");
    y += FontEngine.fontheight + 2;
    progressbarSetForegroundColor(250, 220, 30);
    progressbarSetBackgroundColor(200, 50, 0);
    // The bar shows the share that is not rebel support. For example, rebelsupport 15 fills it to
    // 85.
    progressbarRender((float)(100 - p.rebelsupport), x, y, 100, 10);
    progressbarSetMode(PROGRESSBAR_TWOVALUES, 0);
    if (foreign) {
        snprintf(tip, sizeof tip, "%s", foreign);
    } else {
        snprintf(
            tip, sizeof tip,
            "Security\n %d%% loyal or suppressed\n %d%% bloody rebel supporters\n---\n Loyal %d%%  Disloyal %d%%\n "
            "Security rating %d  (Suppressed %d%%)\n Rebel supporters %d%%\n\n Average rebel supporters (all "
            "planets) %.2f%%",
            100 - p.rebelsupport, p.rebelsupport, p.loyalty, 100 - p.loyalty, lp.security,
            100 - p.loyalty - p.rebelsupport, planetRebelSupportEstimate(p.loyalty, lp.security),
            (double)Game.avgplanetrebelsupport);
    }
    addTooltip(x, y - 12, 100, 22, tip);
    y += 18;
}

// Draws one 30 px crest per owner with a nonzero claim, in owner order. The claim is truncated to
// an integer on screen; the tooltip shows two decimals.
void claims(int x, int& y) {
    tSetFontSize(10);
    tSetPosition(x, y);
    beginTooltip();
    tPrint("Claims");
    endTooltip("Claims to the planet (increased over time to planet's controller, decreased to all others).\nCivilized "
               "races that have a higher claim to a planet than the current planet owner get angry on them and "
               "therefore are more likely to attack them.\nPrimitive races disregard claims.");
    y += FontEngine.fontheight + 2;
    tSetFontSize(12);
    int cx = x;
    for (int o = 1; o < OWNER_NUM; o++) {
        const float c = PlanetOwner[SELECTED_PLANET][o].claim;
        if (c == 0) continue;
        if (cx + 30 > x + 128) break; // the column holds four; the rest would run into the portrait
        interfaceBlitOwnerCrest(o, cx, y, 21);
        tSetPosition(cx + 21, y + 4);
        tPrint("%d", (int)c);
        char tip[300];
        snprintf(tip, sizeof tip,
                 "%s\nClaim: %.2f\nIf another race has a higher claim to a planet we control it makes them angry "
                 "(threat).",
                 Owner[o].name, (double)c);
        addTooltip(cx, y, 30, 21, tip);
        cx += 30;
    }
    // The row always takes 26 px, even when no owner has a claim.
    y += 26;
}

// The box is 92 px wide, and each text line is centred as (w - width) / 2. The value's colour
// comes from comparing it with the player's maximum development level.
void developmentBox(const CPlanet& p, int x, int y) {
    const float pmax = Owner[PLAYEROWNERID].maxdevelopmentlevel;
    const int w = 92;
    gBlit("data/images/interface/planet-defence.png", x, y, w, 56);
    char tip[512];
    // The tooltip sets the planet owner's maximum against the player's maximum and gives the
    // change since last turn. For example, 2.40 after 2.25 shows +0.15.
    snprintf(tip, sizeof tip,
             "Development level of the planet %.2f.\n\nCurrent %.2f/%.2f (Empire maximum %.2f)\nPrevious turn "
             "development level change %+.2f\nIt's increased/decreased each turn to meet the race's maximum "
             "development level.\n\nEffects:\n * bonus to output of all industries (agriculture, mining, refining, "
             "manufacturing, services)\n * some technologies might grant bonuses to planets of certain development "
             "level only",
             (double)p.developmentlevel, (double)p.developmentlevel, (double)Owner[p.owner].maxdevelopmentlevel,
             (double)pmax, (double)(p.developmentlevel - p.lastturndevelopmentlevel));
    tSetFontSize(10);
    tSetColor(0, 0, 0);
    tSetPosition(x + (w - tStrlen("Development")) / 2, y + 3);
    tPrint("Development");
    tSetPosition(x + (w - tStrlen("level")) / 2, y + 3 + FontEngine.fontheight);
    tPrint("level");
    char v[32];
    snprintf(v, sizeof v, "%.2f", (double)p.developmentlevel);
    tSetFontSize(20);
    tSetShadowMode(1);
    tSetColor(planetDevelopmentColor(p.developmentlevel, pmax));
    tSetPosition(x + (w - tStrlen(v)) / 2, y + 28);
    tPrint("%s", v);
    tSetShadowMode(0);
    tSetColor(255, 255, 255);
    addTooltip(x, y, w, 56, tip);
}

// Governor or race portrait with the crest, the recent-appointment mark and
// the governor's faction; the owner's summary below.
void portraitBlock(const CPlanet& p, int x, int y) {
    // This picks the last active personnel entry sitting on this planet as governor; if none
    // matches it stays 0. Only this search picks the portrait, while the stats and marks below use
    // p.governorid.
    const int pid = SELECTED_PLANET;
    int governor = 0;
    for (int i = 1; i < (int)Personnel.size(); i++)
        if (Personnel[i].status > 0 && Personnel[i].planet == pid && Personnel[i].office == OFFICE_GOVERNOR)
            governor = i;
    const bool mine = p.owner == PLAYEROWNERID;
    char tip[512];
    // An uncolonised planet gets no frame, portrait or crest.
    if (p.owner != 0) {
        gBlit("data/images/portrait/portraitframe.png", x, y);
        personnelDrawOfficeBar(mine ? OFFICE_GOVERNOR : (p.owner == REBELOWNERID ? OFFICE_REBEL : OFFICE_ALIEN), x + 28,
                               y - 3);
        // Owners above 2 show their race portrait, if the name is not empty. Owners 1 and 2 show
        // the governor's portrait, if one was found.
        if (p.owner > 2) {
            if (Owner[p.owner].raceportrait[0]) gBlit(Owner[p.owner].raceportrait, x + 13, y + 13, 96, 96);
        } else if (governor) {
            personnelDrawPortrait(governor, x + 13, y + 13);
        }
        if (mine) {
            if (governor) {
                const CPersonnel& g = Personnel[governor];
                snprintf(tip, sizeof tip,
                         "Governor\n%s %s (age %d turns)\n\nCompetence: %d\nLoyalty: %d\nCorruption: %d", g.firstname,
                         g.lastname, Game.turn - g.turnborn, g.competence, g.loyalty, g.corruption);
                addTooltip(x + 13, y + 13, 96, 96, tip);
            } else {
                addTooltip(x + 13, y + 13, 96, 96,
                           "Vacant position\n\nImperial court will assign a new governor next turn.");
            }
        }
        if (knownOwner(p.owner)) {
            // Crests of other owners are shifted 4 px right and down from the configured position.
            const int shift = mine ? 0 : 4;
            const int cx = x + getVariable("officialracecrest:x") + shift,
                      cy = y + getVariable("officialracecrest:y") + shift;
            interfaceBlitOwnerCrest(p.owner, cx, cy, 30);
            addTooltip(cx, cy, 30, 30, Owner[p.owner].name);
        }
    }
    const CPersonnel* g = personnelIsActive(p.governorid) ? &Personnel[p.governorid] : nullptr;
    // The mark shows for the appointment turn and the three turns after it. For example, a
    // governor appointed on turn 10 is marked through turn 13.
    if (mine && g && Game.turn <= g->turnappointed + 3) {
        const int ix = x + getVariable("officialyoungicon:x"), iy = y + getVariable("officialyoungicon:y");
        gBlit("data/images/youngofficial.png", ix, iy, 14, 14);
        snprintf(tip, sizeof tip,
                 "Recently appointed (penalty).\nAppointed %d turns ago\nGovernors that were appointed recently (less "
                 "than 3 turns ago) have competence halved",
                 Game.turn - g->turnappointed);
        addTooltip(ix, iy, 14, 14, tip);
    }
    // Only faction ids 1 to 5 are drawn, and factionpower is indexed only for them.
    if (mine && g && g->faction >= 1 && g->faction <= 5) {
        const int fx = x + getVariable("governorfactioncrest:x") + 15,
                  fy = y + getVariable("governorfactioncrest:y") + 15;
        char img[64];
        snprintf(img, sizeof img, "data/images/faction%d.png", (int)g->faction);
        gBlit(img, fx, fy, 16, 16);
        // Under the badge, on the portrait: light with an outline so it reads on any face.
        char pct[16];
        snprintf(pct, sizeof pct, "%d%%", Game.factionpower[g->faction]);
        tSetFontSize(10);
        tSetShadowMode(1);
        tSetPosition(fx + 8 - tStrlen(pct) / 2, fy + 17);
        tPrint("%s", pct);
        tSetShadowMode(0);
        snprintf(
            tip, sizeof tip,
            "Faction affiliation - %s.\n(faction's influence %d%%)\n\nTip: ideally all court factions should be of "
            "similar influence (around 20%%)",
            courtGetFactionName(g->faction), Game.factionpower[g->faction]);
        addTooltip(fx, fy, 16, 30, tip);
    }

    tSetFontSize(10);
    tSetColor(0, 0, 0);
    tSetPosition(x + 13, y + 122);
    if (mine) {
        if (g) {
            personnelDrawStatsArea(p.governorid, x, y, 1);
            addTooltip(x + 13, y + 122, 100, 42, textloaderSelect("tooltip", "governor"));
        }
    } else if (knownOwner(p.owner)) {
        interfacePrintOwnerLines(p.owner);
        tSetColor(255, 255, 255);
        GUI.addButton(3, x + 13, tGetY() + 2, GUI_AUTO, GUI_AUTO, "Intelligence");
        if (GUI.checkEvent(3)) {
            SELECTED_OWNER = p.owner;
            L_MODE = 12;
            LS_MODE = 0;
        }
    }
    tSetColor(255, 255, 255);
}
} // namespace

// Makes the next runPlanet start with the overview help.
void planetPageReset() { g_help = 0; }

// Draws the whole planet screen for SELECTED_PLANET each frame: header, tab row, then either the
// unexplored page or the shared header and the chosen tab.
void runPlanet() {
    if (g_help == 0) g_help = planetHelpOfTab(PLANETTAB_OVERVIEW);
    tSetColor(255, 255, 255);
    beginPageEx(0, 0, g_help, 0, 5, 62, 1, 0);
    // A highlight on any planet other than the selected one is cleared.
    if (HIGHLIGHTED_PLANET != SELECTED_PLANET) HIGHLIGHTED_PLANET = 0;
    const int pid = SELECTED_PLANET;
    // Id 0 and ids from PLANET_NUM up are rejected before Planet is indexed.
    if (pid <= 0 || pid >= PLANET_NUM) {
        Log.e("[Planet] Planet id (%d) out of range.\n", pid);
        return;
    }
    CPlanet& p = Planet[pid];
    // The owner is checked before it indexes PlanetOwner and Owner below.
    if (p.owner < 0 || p.owner > OWNER_MAX) {
        Log.e("[Planet] Planet owner id (%d) out of range.\n", p.owner);
        return;
    }
    tSetFontSize(16);
    tPrint("Planet - %s", p.name);
    tNewline();
    // planetTabOfMode maps LS_MODE to a valid tab for the current edit mode before the tab row
    // reads it.
    LS_MODE = planetTabOfMode(LS_MODE, EDIT_MODE);
    tabButtons();
    tNewline();
    tNewline();
    const int ox = 10, oy = tGetY() + 8;

    // An unexplored planet gets the reduced page and closes the page early, skipping the header
    // and tabs.
    if (p.exploration <= 0) {
        unexploredPage(p, ox, oy);
        endPage();
        return;
    }

    planetDrawPlanet(0, pid, ox, oy);
    // y is passed by reference through the loyalty and claims blocks, so the development box lands
    // directly below them.
    int y = oy;
    const int cx = ox + 230;
    loyaltyAndSecurity(p, cx, y);
    claims(cx, y);
    developmentBox(p, cx, y);
    portraitBlock(p, 360, oy + 3);

    tSetColor(255, 255, 255);
    tSetFontSize(16);
    const int sx = 10, sy = oy + 256;
    tSetPosition(sx, sy);
    GUI.setPosition(sx, sy);
    // Row 0 of PlanetOwner serves an uncolonised planet; the owner range check above keeps this
    // index valid.
    CPlanetOwner* po = &PlanetOwner[pid][p.owner];
    // Any tab value other than the four named ones falls to the developer tab.
    switch (planetTabOfMode(LS_MODE, EDIT_MODE)) {
    case PLANETTAB_OVERVIEW: planetRunOverview(pid, &p, po, sx, sy); break;
    case PLANETTAB_ECONOMY: planetRunEconomy(&p, po, sx, sy); break;
    case PLANETTAB_ADMINISTRATION: planetRunAdministration(&p, sx, sy); break;
    case PLANETTAB_WEAPONS: planetRunStrategicWeapons(pid, &p, sx, sy); break;
    default: planetRunDev(pid, &p, sx, sy); break;
    }
    endPage();
}
