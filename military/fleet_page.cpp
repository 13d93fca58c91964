// The Fleet screen (L_MODE 10): the nine fleet tabs, the page tabs, the crest
// box, and the Squadrons, Orders and rename pages. The Shipyard and Officers
// pages have their own files; the orders themselves are in fleet_command.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "court/personnel_records.h"
#include "engine/easydraw.h"
#include "engine/gui/gui.h"
#include "engine/gui/tooltip.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/nameddata.h"
#include "engine/text.h"
#include "interface/page.h"
#include "interface/screenmodes.h"
#include "interface/starmap.h"
#include "military/fleet_command.h"
#include "military/fleet_pages.h"
#include "military/fleetsector.h"
#include "military/military.h"
#include "military/military_draw.h"
#include "military/shipyard.h"
#include "model/globals.h"
#include "model/planet.h"
#include "model/screenstate.h"

#include <SDL2/SDL_keycode.h>

namespace {

const char* const IMG_FLAG = "data/images/flotilla-flag.bmp";
const char* const IMG_BASE = "data/images/flotilla-base.bmp";
const char* const IMG_ACTIVE = "data/images/icon/active.png";
const char* const IMG_MOVETO = "data/images/icon/moveto.png";
const char* const IMG_INACTIVE = "data/images/icon/inactive.png";
const char* const IMG_OUTLINE = "data/images/outline_planet.png";
const char* const IMG_INBATTLE = "data/images/inbattle.bmp";

// This is the help page id passed to beginPageEx. 0 means no page tab has been clicked yet, and
// runFleet then uses 1501 (Squadrons). Clicking a page tab sets it to that tab's id.
int g_help = 0; // help page of the frame's help button

// PICTURE_X also bounds the rename page's title, which must end 10 pixels left of it.
const int PICTURE_X = 537; // left edge of the pages' picture
const int FIELD_W = 350;   // the rename field's width

// The rename tab's field: the fleet it names and the text typed so far, kept
// here rather than in the shared field (which the Save window may hold), the
// fleet's name when the field started from it, the fleet's name as the field
// last left it, and what the field left out.
const int FLEET_NAME_TYPED_MAX = 30;
// A single field serves every fleet. It is started again from the fleet's name whenever `fleet` or
// `named` no longer match the selected fleet.
struct CRenameField {
    int fleet = 0;
    std::string text, started, named;
    CTypedNote note;
} g_rename;

// The tabs answer the digit keys in their order.
struct SPageTab {
    const char* label;
    int page;
    int help;
};
// `page` is the LS_MODE value that runFleet dispatches on, and `help` becomes g_help. The rename
// page (LS_MODE 10) has no tab and is reached from the crest box.
const SPageTab PAGETABS[] = {
    {"Squadrons", 1, 1501},
    {"Shipyard", 2, 1502},
    {"Officers", 4, 1503},
    {"Orders", 7, 1504},
};

// These ten fixed names follow the fleet's border-guard name on the rename page, as buttons 361 to
// 370.
const char* const PROPOSEDNAMES[] = {
    "Imperial Armada", "Mobile Defense Force", "Honor Space Force", "Cobra Space Force", "Nova Corps",
    "Royal Armada",    "Emergency Forces",     "Terra Honor Guard", "Emperor's Finest",  "Peace Keepers"};

// There is no bounds check here; callers run only after runFleet has checked SELECTED_FLEET.
CFleet& selectedFleet() { return Fleet[(size_t)SELECTED_FLEET]; }

// The tint is reset to white after the blit, so a tinted image never colours what follows.
void tintBlit(const char* img, int x, int y, int s, int r, int g, int b) {
    gSetColor(r, g, b, 255);
    gBlit(img, x, y, s, s);
    gSetColor(255, 255, 255, 255);
}

// The loop stops at FLEET_MAX or at the end of Fleet, whichever comes first, so it never indexes
// past the array. Tabs are 69 pixels apart and use button ids 301 and up. The selected tab is
// drawn one pixel higher and two pixels taller than the others.
void fleetTabs(int y0) {
    for (int f = 1; f <= FLEET_MAX && f < (int)Fleet.size(); f++) {
        const int y = y0 + (f - 1) * 69;
        const int sel = f == SELECTED_FLEET;
        if (!sel) GUI.setButtonColor("GUI-inactivetab");
        GUI.addButton(300 + f, 5, sel ? y - 1 : y, 95, sel ? 62 : 60, "");
        GUI.restoreDefaultButtonColor();
        if (GUI.checkEvent(300 + f)) {
            SELECTED_FLEET = f;
            // Changing fleet closes the squadron details subpage.
            LSS_MODE = 0;
        }
        const CFleet& fl = Fleet[(size_t)f];
        tintBlit(IMG_FLAG, 10, y + 4, 32, fl.r, fl.g, fl.b);
        tSetShadowMode(0);
        // Light on the tab's dark face, so the label stays readable.
        tSetColor(225, 232, 240);
        tSetFontSize(14);
        tSetPosition(44, y + 10);
        tPrint("Fleet %d", f);
        tSetFontSize(10);
        tSetPosition(10, y + 40);
        tPrint("squadrons: %d", fleetSquadronCount(f));
        tSetColor(255, 255, 255);
        char tip[80];
        snprintf(tip, sizeof tip, "Fleet %d\n%s", f, fl.name);
        addTooltip(5, y, 95, 60, tip);
    }
}

void fleetPageTabs(int y) {
    const int n = (int)std::size(PAGETABS);
    const char* labels[std::size(PAGETABS)];
    // `current` is the 1-based position of the tab that matches LS_MODE. It stays 0 on the rename
    // page, so no tab is highlighted there.
    int current = 0;
    for (int i = 0; i < n; i++) {
        labels[i] = PAGETABS[i].label;
        if (LS_MODE == PAGETABS[i].page) current = i + 1;
    }
    tSetFontSize(16);
    const int tab = pageTabs(110, y, labels, n, current, 40, 311, 6);
    // pageTabs returns the clicked tab's 1-based position, or 0 when no tab was clicked.
    if (tab) {
        LS_MODE = PAGETABS[tab - 1].page;
        LSS_MODE = 0;
        g_help = PAGETABS[tab - 1].help;
    }
}

// `text` is a printf format holding one %d, filled in with `n`.
void statusIconLine(const char* img, const char* text, int n) {
    gSetColor(255, 255, 255, 255);
    tDrawImage(img, 16);
    tPrint(" ");
    tPrint(text, n);
    tNewline();
}

// The three section headings are always present, while each count's line appears only when that
// count is nonzero. A fleet with no ships thus gets only the headings.
std::string stateTooltip(const CFleetShipStates& s) {
    std::string t = "ACTIVE\n";
    char line[160];
    if (s.active) {
        snprintf(line, sizeof line, "%d ships in active duty (in squadrons)\n", s.active);
        t += line;
    }
    t += "\nIN TRANSFER\n";
    if (s.tosquadron) {
        snprintf(line, sizeof line, "%d ships en route to squadrons (%d will arrive next turn)\n", s.tosquadron,
                 s.tosquadronnext);
        t += line;
    }
    t += "\nINACTIVE\n";
    if (s.toshipyard) {
        snprintf(line, sizeof line,
                 "%d ships en route to shipyard (for repairs or reorganization) (%d will arrive next turn)\n",
                 s.toshipyard, s.toshipyardnext);
        t += line;
    }
    if (s.production) {
        snprintf(line, sizeof line, "%d ships in production (%d will be ready next turn)\n", s.production,
                 s.productionnext);
        t += line;
    }
    if (s.repair) {
        snprintf(line, sizeof line, "%d ships under repair (%d will be ready next turn)\n", s.repair, s.repairnext);
        t += line;
    }
    if (s.reserve) {
        snprintf(line, sizeof line, "%d ships in reserve (no orders)\n", s.reserve);
        t += line;
    }
    return t;
}

// The tooltip leaves the planet name empty when the planet id is out of range. It shows the
// commodore only when the officer id is valid and that officer has status 1. It then lists only
// the stacks of this squadron that have a positive status, using "?" for an unknown design.
std::string cellTooltip(int id) {
    const CMilitary& m = Military[(size_t)id];
    std::string t;
    char line[160];
    snprintf(line, sizeof line, "Orbiting: %s\n", (m.planet > 0 && m.planet < PLANET_NUM) ? Planet[m.planet].name : "");
    t += line;
    int o = m.officerid;
    if (o > 0 && o < (int)Personnel.size() && Personnel[(size_t)o].status == 1) {
        const CPersonnel& c = Personnel[(size_t)o];
        snprintf(line, sizeof line, "Commodore: %d/%d/%d\n", c.competence, c.loyalty, c.corruption);
        t += line;
    }
    t += "\n";
    int first = 1;
    for (int st : militaryStackChain(m.firststack)) {
        const CMilitaryStack& k = MilitaryStack[(size_t)st];
        // The chain can reach stacks whose status is not positive or that belong to another
        // squadron; these are skipped.
        if (k.status <= 0 || k.squadron != id) continue;
        if (!first) t += "\n";
        first = 0;
        t += (k.design > 0 && k.design < (int)ShipDesign.size()) ? ShipDesign[(size_t)k.design].name : "?";
        snprintf(line, sizeof line, " x%d", k.num);
        t += line;
        if (k.numplus) {
            snprintf(line, sizeof line, "  +%d incoming", k.numplus);
            t += line;
        }
    }
    return t;
}

// Each cell uses buttons 400 + 2·slot and the one after it. The 22 slots thus take ids 400 to 443,
// clear of the create button (322) and of the rename page's ids.
void squadronCell(int id, int x, int y, int w, int h, int slot) {
    CMilitary& m = Military[(size_t)id];
    gFillRect(x, y, w, h, 0, 0, 0, 255);
    interfaceFillNamed("interface-textarea-bg", x + 1, y + 1, w - 2, h - 2);
    tSetFontSize(10);
    tSetColor(255, 255, 255);
    tSetPosition(x + 4, y + 4);
    // A reserve (status 0 or below) shows only its ship counts. It gets no planet picture and no
    // buttons.
    if (m.status <= 0) {
        tPrint("Reserve ");
        tNewline();
        tPrint(" %d ships", m.ships);
        if (m.shipsplus) tPrint(" +%d incoming", m.shipsplus);
        addTooltip(x, y, w, h, cellTooltip(id));
        return;
    }
    if (m.planet > 0 && m.planet < PLANET_NUM) {
        const int po = Planet[m.planet].owner;
        // The planet's outline takes its owner's colour when the owner id is below OWNER_HARD_NUM,
        // and grey otherwise.
        if (po > 0 && po < OWNER_HARD_NUM)
            tintBlit(IMG_OUTLINE, x + 100, y + 2, 28, Owner[po].r, Owner[po].g, Owner[po].b);
        else
            tintBlit(IMG_OUTLINE, x + 100, y + 2, 28, 200, 200, 200);
        char path[64];
        snprintf(path, sizeof path, "data/images/planet/planet%dmap.png", (int)Planet[m.planet].type);
        gBlit(path, x + 102, y + 4, 24, 24);
    }
    if (m.inbattle) gBlit(IMG_INBATTLE, x - 2, y + 5, 16, 16);
    // The name array may fill up without a terminating zero, so the print is capped at the array's
    // size.
    if (m.name[0])
        tPrint("Squadron %.*s", (int)sizeof m.name, m.name);
    else
        tPrint("Squadron  #%d", id);
    // A unit size of 0 or 1 is not shown.
    if (m.unitsize != 1 && m.unitsize != 0) tPrint(" x%d", m.unitsize);
    tNewline();
    tPrint(" %d ships", m.ships);
    if (m.shipsplus) tPrint(" +%d incoming", m.shipsplus);
    addTooltip(x, y, w, h, cellTooltip(id));
    const int bid = 400 + slot * 2;
    GUI.addButton(bid, x + 4, y + h - 17, GUI_AUTO, 15, "Find");
    GUI.addTooltip(bid, "Show this squadron's planet on the map");
    // Find acts only when the squadron's planet id is valid. Otherwise the click does nothing.
    if (GUI.checkEvent(bid) && m.planet > 0 && m.planet < PLANET_NUM) {
        mapCenterOnPlanet(m.planet);
        HIGHLIGHTED_PLANET = m.planet;
    }
    GUI.addButton(bid + 1, GUI_AUTO, y + h - 17, GUI_AUTO, 15, "Details");
    GUI.addTooltip(bid + 1, "Open this squadron's details");
    // Details opens even without a valid planet; the map is simply not centred first.
    if (GUI.checkEvent(bid + 1)) {
        if (m.planet > 0 && m.planet < PLANET_NUM) mapCenterOnPlanet(m.planet);
        squadronSwitchToDetailsMode(id);
    }
}

} // namespace

// Clears the help choice and the rename field, so the next rename starts from the fleet's current
// name.
void fleetPageReset() {
    g_help = 0;
    g_rename = CRenameField();
}

// Draws a translucent box 40 pixels tall from sx to ex, with the crest at its right end. Three
// images are layered: the base in the player's colour, the player's small crest, and the flag in
// the fleet's colour on top.
void drawFleetCrestBox(int sx, int sy, int ex) {
    gFillRect(sx, sy, ex - sx, 40, 0, 0, 0, 100);
    const COwner& p = Owner[PLAYEROWNERID];
    const CFleet& f = selectedFleet();
    const int cx = ex - 3 - getVariable("fleet-crest:x"), cy = sy + 3;
    tintBlit(IMG_BASE, cx, cy, 32, p.r, p.g, p.b);
    if (p.crestfilename32[0]) {
        if (p.crestfixedcolors)
            gSetColor(255, 255, 255, 255);
        else
            gSetColor(p.r, p.g, p.b, 255);
        gBlit(p.crestfilename32, cx + 5, cy - 2, 22, 22);
        gSetColor(255, 255, 255, 255);
    }
    tintBlit(IMG_FLAG, cx, cy, 32, f.r, f.g, f.b);
    // Rename and the fleet's number share the top row, so that the name has
    // the box's width below them: a long one gets a smaller font, and one of
    // wide letters is cut short.
    tSetFontSize(10);
    GUI.addButton(320, sx + 3, sy + 2, GUI_AUTO, GUI_AUTO, "Rename");
    GUI.addTooltip(320, "Rename this fleet and change its colour");
    if (GUI.checkEvent(320)) {
        LS_MODE = 10;
        LSS_MODE = 0;
        // Zeroing the field's fleet forces runFleetRename to start the field from the fleet's
        // name.
        g_rename.fleet = 0; // the field starts again from the fleet's name
    }
    // The name line goes at sy + 20 or just under the Rename button, whichever is lower.
    const int namey = std::max(sy + 20, GUISystem.prevobj_sy + GUISystem.prevobj_h + 1);
    tSetColor(255, 255, 255);
    char text[64];
    snprintf(text, sizeof text, "Fleet: %d ", SELECTED_FLEET);
    tSetFontSize(16);
    // The fleet's number is right-aligned to the crest's left edge.
    tSetPosition(cx - tStrlen(text), sy + 2);
    tPrint("%s", text);
    const std::string name(f.name, strnlen(f.name, sizeof f.name));
    tSetFontSize(14);
    // The name may use the width from the Rename button's left edge to the crest, less one space.
    const int room = cx - (sx + 3) - tStrlen(" ");
    interfaceFitFontSize(name.c_str(), room, 14, 10);
    const std::string shown = interfaceShortenToWidth(name, room) + " ";
    tSetPosition(cx - tStrlen(shown), namey);
    tPrint("%s", shown.c_str());
}

// Restores the text position afterwards, so the page's own text starts where it would have without
// the picture.
void drawFleetRightImage() {
    const int x = tGetX(), y = tGetY();
    interfacePicture("screen_production", PICTURE_X, y + 5, 256, 512);
    drawFleetCrestBox(getVariable("fleet-crestandname:x"), getVariable("fleet-crestandname:y"), 785);
    tSetPosition(x, y);
}

void runFleetSquadrons(int sx, int sy) {
    drawFleetRightImage();
    CFleet& f = selectedFleet();
    tSetFontSize(22);
    // For an autonomous fleet, Reorganize looks disabled and its click is ignored.
    const int autonomous = f.aicontrol != 0;
    const int rw = tStrlen("Reorganize") + 10;
    if (autonomous) GUI.setButtonColorDisabled();
    GUI.addButton(321, 665 - rw / 2, 665, rw, GUI_AUTO, "Reorganize");
    GUI.restoreDefaultButtonColor();
    if (autonomous)
        GUI.addTooltip(321, "Autonomous fleet, squadrons will be reorganized by the Admiral.");
    else
        GUI.addTooltip(321, textloaderSelect("tooltip", "fleet-reorganize"));
    if (GUI.checkEvent(321) && !autonomous) {
        militaryFleetReorganize(SELECTED_FLEET);
        // The map's cache is invalidated because reorganizing changes the squadrons the map shows.
        mapInvalidateCache();
    }

    // LSS_MODE 1 is the squadron details subpage. SELECTED_FLEET follows the squadron's fleet, so
    // the fleet tabs highlight that fleet.
    if (LSS_MODE == 1) {
        // A squadron disbanded since (or never a fleet's) has no fleet to show.
        int fleet = fleetOfSquadronForDetails(SELECTED_SQUADRON);
        if (fleet) {
            SELECTED_FLEET = fleet;
            squadronRunDetailsSubpage(sx, sy, sx + 420, sy + 520);
            showHelp("fleet-squadrons", 746, sx);
            return;
        }
        // With no fleet to show, the page falls back to the squadron grid in the same frame.
        LSS_MODE = 0;
    }

    miliaryDrawOfficerPortrait(OFFICE_ADMIRAL, SELECTED_FLEET, 0, f.admiralid, 115, sy + 10);

    // The counts are recomputed every frame for the current turn.
    const CFleetShipStates s = fleetCountShipStates(SELECTED_FLEET, Game.turn);
    const int ax = sx + 130 + getVariable("fleetsquadron-summaryarea:x"), ay = sy + getVariable("fleetsquadron:starty");
    const int aw = getVariable("fleetsquadron-summaryarea:w");
    tSetFontSize(14);
    const int ah = 3 * 19 + 8; // three lines of 16-pixel icons and font 14
    interfaceImportantTextArea(ax, ay, aw, ah);
    addTooltip(ax, ay, aw, ah, stateTooltip(s));
    tSetColor(255, 255, 255);
    tSetPosition(ax + 4, ay + 3);
    statusIconLine(IMG_ACTIVE, "%d ships in active duty\n", s.active);
    statusIconLine(IMG_MOVETO, "%d ships en route to squadrons\n", s.tosquadron);
    statusIconLine(IMG_INACTIVE, "%d ships inactive\n", s.inactive());

    std::vector<int> list;
    fleetMilitaries(SELECTED_FLEET, list);
    const int cw = getVariable("fleetsquadron:w"), ch = getVariable("fleetsquadron:h");
    const int gap = getVariable("fleetsquadron:space");
    // The grid starts 20 pixels below the summary area.
    const int gx = 110 + getVariable("fleetsquadron:x"), gy = ay + ah + 20;
    // Rows 0 and 1 leave column 0 to the admiral's portrait: 22 cells in all.
    std::vector<std::pair<int, int>> cells;
    // The cells are filled row by row, left to right. Squadron k of the list goes into cell k.
    for (int row = 0; row < 8; row++)
        for (int col = row < 2 ? 1 : 0; col < 3; col++) cells.push_back({col, row});
    int left = 0, lastrow = -1;
    for (size_t k = 0; k < list.size(); k++) {
        // Squadrons past the 22 cells are only counted, for the notice below.
        if (k >= cells.size()) {
            left++;
            continue;
        }
        squadronCell(list[k], gx + cells[k].first * (cw + gap), gy + cells[k].second * (ch + gap), cw, ch, (int)k);
        lastrow = cells[k].second;
    }
    // Content continues below the last row in use. With no squadrons, lastrow is -1 and y is the
    // grid's top.
    int y = gy + (lastrow + 1) * (ch + gap);
    if (left) {
        tSetFontSize(14);
        tSetColor(255, 255, 255);
        tSetPosition(sx, y);
        tPrint("Not all squadrons displayed (additional %d squadrons)", left);
        y += 20;
    }
    // The create button appears only while the fleet has fewer than 22 militaries, reserve
    // included.
    if ((int)list.size() < FLEET_SQUADRONSLOTS) {
        const int check = fleetCreateSquadronCheck(SELECTED_FLEET);
        char label[96];
        const int hq = f.hq;
        snprintf(label, sizeof label, "Create squadron (%s) [%d/%d]",
                 (hq > 0 && hq < PLANET_NUM) ? Planet[hq].name : "", (int)list.size(), FLEET_SQUADRONSLOTS);
        tSetFontSize(14);
        if (check != CREATESQUADRON_OK) GUI.setButtonColorDisabled();
        // The button is never placed above y 337. Below the grid, it sits 4 pixels under the
        // content.
        GUI.addButton(322, 115, y > 337 ? y + 4 : 337, GUI_AUTO, GUI_AUTO, label);
        GUI.restoreDefaultButtonColor();
        if (check == CREATESQUADRON_AUTONOMOUS)
            GUI.addTooltip(322, "Autonomous fleet, squadrons will be created and disbanded by the Admiral.");
        else if (check == CREATESQUADRON_DEBT)
            GUI.addTooltip(322, "The treasury is in debt: no squadron can be created until it is paid.");
        else if (check == CREATESQUADRON_NOHQ)
            GUI.addTooltip(322, "This fleet has no headquarters planet to create a squadron at.");
        else
            GUI.addTooltip(322, "Create a new squadron at the fleet's headquarters.\nThe shipyards fill it from the "
                                "fleet reserve at the following turns.");
        // The click is not checked against `check` here; fleetCreateSquadron runs its own check
        // and returns 0 when refused.
        if (GUI.checkEvent(322)) fleetCreateSquadron(SELECTED_FLEET);
    }
    showHelp("fleet-squadrons", 746, sx);
}

void runFleetOrders(int sx, int sy) {
    CFleet& f = selectedFleet();
    tSetColor(255, 255, 255);
    tSetPosition(sx, sy);
    // Each bullet list is printed at font 14, one entry per line.
    auto lines = [](const std::vector<const char*>& ls) {
        tSetFontSize(14);
        for (const char* l : ls) {
            tPrint("%s", l);
            tNewline();
        }
    };
    tSetFontSize(20);
    if (f.aicontrol) {
        tPrint("Autonomous fleet (auto)");
        tNewline();
        lines(
            {"- You give a generic order (which border to protect)", "- Admiral decides where each squadrons shall be",
             "- Admiral can create, disband and reorganize squadrons",
             "- Travel time of ships is always 1 (no need to confirm orders with Terra Command)",
             "- Squadrons can be created on any planet", "- Fleet will try to cover (defend) the border you specified",
             "- Fleet will not attempt taking over lost planets"});
    } else {
        tPrint("Fleet under a direct imperial control (manual)");
        tNewline();
        lines({"- You decide where to move squadrons",
               "- You are responsible of creating, disbanding and reorganizing squadrons",
               "- Travel time of ships depends on planetary imperial communication range (1-5 turns)"});
    }
    tNewline();
    tSetFontSize(16);
    if (f.aicontrol) {
        GUI.addButton(350, sx, tGetY(), GUI_AUTO, GUI_AUTO, "Take a direct control of this fleet");
        GUI.addTooltip(350, "Take back a direct control of this fleet.\nYou will move squadrons manually.");
    } else {
        GUI.addButton(350, sx, tGetY(), GUI_AUTO, GUI_AUTO, "Make autonomous");
        GUI.addTooltip(350, "Make this fleet autonomous.\nYou won't be able to move or create squadrons instead the "
                            "Admiral will do it.\nThe fleet will try to protect a border you specified.\n\nAutonomous "
                            "fleets do not need to confirm orders with Terra Command so ships are transferred much "
                            "faster.\nAlso the Admiral will be able to create squadrons directly on distant planets "
                            "not just on Terra.");
    }
    // Each click flips between autonomous and direct control.
    if (GUI.checkEvent(350)) f.aicontrol = f.aicontrol ? 0 : 1;
    tNewline();
    tNewline();
    tNewline();
    int any = 0;
    // Border directions use indices 1 to 4 (N, E, S, W); this page never touches index 0.
    for (int d = 1; d <= 4; d++) any |= f.aidirection[d] != 0;
    // The warning appears only for an autonomous fleet that has no border chosen; a manual fleet
    // ignores the choice.
    if (f.aicontrol && !any) {
        tSetFontSize(16);
        tSetColor("red");
        beginTooltip();
        tPrint("NO ORDERS!");
        tSetFontSize(14);
        tPrint(" Autonomous fleet without border to guard selected.");
        endTooltip("Autonomous fleets protect specific borders (N,E,S,W).\nYou need to tell them which one, otherwise "
                   "the fleet will be idle.");
        tSetColor(255, 255, 255);
        tNewline();
        tNewline();
    }
    tSetFontSize(16);
    beginTooltip();
    tPrint("Border to guard:");
    endTooltip("Autonomous fleets protect borders.");
    tPrint("  ");
    static const char* const dirs[] = {"N", "E", "S", "W"};
    const int by = tGetY();
    int x = tGetX();
    for (int d = 1; d <= 4; d++) {
        // Unchosen borders get the unselected button look. The buttons use ids 351 to 354 and are
        // spaced 38 pixels apart.
        if (!f.aidirection[d]) GUI.setButtonColorUnselected();
        GUI.addButton(350 + d, x, by - 4, 32, GUI_AUTO, dirs[d - 1]);
        GUI.restoreDefaultButtonColor();
        GUI.addTooltip(350 + d,
                       "This fleet will guard (defend) this border of the Empire.\nOnly if under autonomous mode.");
        if (GUI.checkEvent(350 + d)) {
            f.aidirection[d] = f.aidirection[d] ? 0 : 1;
            // After any border change, the planets assigned to autonomous fleets' sectors are
            // recomputed.
            fleetUpdateAutonomousPlanetSector();
        }
        x += 38;
    }
    showHelp("fleet-orders", 746, sx);
}

void runFleetRename(int sx) {
    CFleet& f = selectedFleet();
    const int y0 = tGetY();
    interfacePicture("screen_fleet", PICTURE_X, y0 + 5, 256, 512);
    tSetPosition(sx, y0);
    tSetFontSize(16);
    tSetColor(255, 255, 255);
    // The title keeps off the picture: a name of wide letters is cut short.
    char title[32];
    // The title with empty quotes measures only its fixed part. The name may then use the rest of
    // the width up to 10 pixels before the picture.
    snprintf(title, sizeof title, "Fleet #%d \"\"", SELECTED_FLEET);
    const std::string name(f.name, strnlen(f.name, sizeof f.name));
    const std::string shown = interfaceShortenToWidth(name, PICTURE_X - 10 - sx - tStrlen(title));
    tPrint("Fleet #%d \"%s\"", SELECTED_FLEET, shown.c_str());
    tNewline();
    tNewline();
    tSetFontSize(10);
    const int labely = tGetY();
    tNewline();
    const int fy = tGetY() + 2;
    gFillRect(sx, fy, FIELD_W, 23, 160, 160, 160, 255);
    tSetFontSize(16);
    tSetColor(0, 0, 0);
    tSetPosition(sx + 4, fy + 2);
    // Another fleet, or a name given elsewhere (a proposed name, a loaded
    // game): the field starts from the fleet's name.
    if (g_rename.fleet != SELECTED_FLEET || g_rename.named != f.name) {
        g_rename.fleet = SELECTED_FLEET;
        g_rename.text = g_rename.started = g_rename.named = f.name;
        g_rename.note.clear();
    }
    // The field is set up again every frame from g_rename.text, with its 30-character limit,
    // before the call that runs it at the field's width.
    interfaceInputText(-3, FLEET_NAME_TYPED_MAX, nullptr);
    interfaceInputText(-2, 0, g_rename.text.c_str());
    g_rename.text = interfaceInputText(0, 0, nullptr, FIELD_W - 4);
    // The field was set this frame, so its counts are this frame's typing.
    g_rename.note.update("fleet name", FLEET_NAME_TYPED_MAX, interfaceInputTextDropped(), interfaceInputTextCut(),
                         (int)g_rename.text.size());
    // The name follows the field as it is typed. A fleet always has a name: while
    // the field is empty (or blank) the fleet has the name the field started
    // from, not the last letters erased on the way there, so the player can
    // leave the page from an empty field in any way and the fleet is unchanged.
    const int blank = g_rename.text.find_first_not_of(' ') == std::string::npos;
    f.setName(blank ? g_rename.started.c_str() : g_rename.text.c_str());
    // `named` is read back from f.name, not from the text, so any shortening by setName still
    // matches on the next frame and the field is not restarted.
    g_rename.named = f.name;
    tSetColor(255, 255, 255);
    // What the field left out takes the label's place, right above the field.
    if (g_rename.note.text.empty()) {
        tSetFontSize(10);
        tSetPosition(sx, labely);
        tPrint("Enter new fleet name:");
    } else {
        // The note about what the field left out is drawn at the field's position, in place of the
        // label.
        g_rename.note.draw(sx, fy);
    }
    tSetPosition(sx, fy + 34);
    tSetFontSize(14);
    tPrint("Proposed names:");
    tNewline();
    std::vector<std::string> names;
    // The border-guard name comes first, as button 360, followed by the ten fixed names.
    names.push_back(fleetBorderGuardName(SELECTED_FLEET));
    for (const char* n : PROPOSEDNAMES) names.push_back(n);
    int y = tGetY();
    tSetFontSize(12);
    for (size_t i = 0; i < names.size(); i++) {
        GUI.addButton(360 + (int)i, sx, y, 300, 20, names[i].c_str());
        // Choosing a proposed name changes f.name. On the next frame `named` no longer matches, so
        // the field restarts from the chosen name.
        if (GUI.checkEvent(360 + (int)i)) f.setName(names[i].c_str());
        y += 22;
    }
    y += 12;
    tSetFontSize(10);
    tSetPosition(sx, y);
    tPrint("Color of the fleet's crest:");
    y += 18;
    const int rowy = y;
    // Pointers to the fleet's three colour components let one loop handle them. Their buttons are
    // 380 to 385, with "-" on the even ids.
    int32_t* comp[3] = {&f.r, &f.g, &f.b};
    static const char* const labels[] = {"Red: %d", "Green: %d", "Blue: %d"};
    // Either Shift key, or the Shift modifier, selects the large step.
    const int shift = checkKey(SDLK_LSHIFT) || checkKey(SDLK_RSHIFT) || (SIMPLEKEYMOD & KMOD_SHIFT);
    for (int c = 0; c < 3; c++) {
        tSetFontSize(14);
        tSetPosition(sx, y + 2);
        tPrint(labels[c], (int)*comp[c]);
        GUI.addButton(380 + c * 2, sx + 120, y, 24, 22, "-");
        GUI.addButton(381 + c * 2, sx + 148, y, 24, 22, "+");
        // fleetColourStep keeps the component within 0..255. With Shift held, 200 plus 110 gives
        // 255.
        if (GUI.checkEvent(380 + c * 2)) *comp[c] = fleetColourStep(*comp[c], -1, shift);
        if (GUI.checkEvent(381 + c * 2)) *comp[c] = fleetColourStep(*comp[c], 1, shift);
        y += 26;
    }
    // A large flag in the chosen colour previews the result beside the sliders.
    tintBlit(IMG_FLAG, sx + 165 + 20, rowy - 5, 62, f.r, f.g, f.b);
}

void runFleet() {
    if (g_help == 0) g_help = 1501;
    // The page's help button opens g_help, the page last chosen from the tabs.
    beginPageEx(0, 1, g_help, 0, 105, 75, 1, 0);
    tSetFontSize(16);
    tSetColor(255, 255, 255);
    tPrint("Fleet");
    tNewline();
    tNewline();
    // Nothing chosen yet (a fresh program or a loaded game): the first fleet.
    if (SELECTED_FLEET == 0) SELECTED_FLEET = 1;
    const int tabsy = tGetY() - 10;
    // The tabs are drawn before the check below, so a click in them can change SELECTED_FLEET
    // within this frame.
    fleetTabs(tabsy + 40);
    // Only the nine imperial fleets: fleet 0 is the unused dummy.
    if (!fleetIsSelectable(SELECTED_FLEET)) {
        Log.fe("runFleet() invalid fleet ID (%d). ABORTED (CTD protection).\n", SELECTED_FLEET);
        endPage();
        return;
    }
    // LS_MODE 0 (no page chosen yet) opens the Squadrons page.
    if (LS_MODE == 0) LS_MODE = 1;
    fleetPageTabs(tabsy);
    const int sy = tabsy + 50;
    tSetPosition(110, sy);
    switch (LS_MODE) {
    case 1: runFleetSquadrons(110, sy); break;
    case 2: runFleetShipyard(110, sy); break;
    case 4: runFleetOfficers(110, sy); break;
    case 7: runFleetOrders(110, sy); break;
    case 10: runFleetRename(110); break;
    // Any other mode draws only the tabs.
    default: break;
    }
    endPage();
}
