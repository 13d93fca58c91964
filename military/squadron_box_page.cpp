// The squadron panel (L_MODE 3): the selected planet, the other forces there,
// one box per player squadron at the planet or bound for it, their totals and
// tonnage warnings, and the right-click move order of the selected squadrons.
// Also the squadron hover text and the details sub-page of the Fleet screen.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "court/personnel_portrait_draw.h"
#include "court/personnel_records.h"
#include "engine/cursor.h"
#include "engine/easydraw.h"
#include "engine/gui/gui.h"
#include "engine/gui/tooltip.h"
#include "engine/ini.h"
#include "engine/input.h"
#include "engine/nameddata.h"
#include "engine/text.h"
#include "interface/interface.h"
#include "interface/mapnofocus.h"
#include "interface/page.h"
#include "interface/screenmodes.h"
#include "interface/starmap.h"
#include "military/fleet_command.h"
#include "military/fleet_pages.h"
#include "military/flotillabox.h"
#include "military/military.h"
#include "military/military_draw.h"
#include "military/shipdesign.h"
#include "model/globals.h"
#include "model/planet.h"
#include "model/screenstate.h"

namespace {

const char* const IMG_WARNING = "data/images/warning.png";
const char* const IMG_TONNAGE = "data/images/tonnage.png";
const char* const IMG_MICROFRAME = "data/images/portrait/portraitmicroframe.png";
// Width of the squadron panel; the header, every box and the footer are drawn this wide, and the
// box list's scroller sits just right of it at x 420.
const int PANEL_W = 419;
// Height of the planet header; the first squadron box starts at top + 84.
const int PANEL_HEADER = 84;

int g_scroll = 0;        // first visible box
int g_showShips = 0;     // details sub-page: list the ships too
int g_listScroll = 0;    // details sub-page: first line of the list shown
// Holds id * 2 + g_showShips, so picking another squadron or toggling the ship list gives a new
// key and the list scrolls back to its first line.
int g_listOf = 0;        // the squadron and list the scroll position belongs to
std::string g_tooltip;   // the last squadron hover text
std::string g_refusal;   // why the last right-click ordered nothing
// The footnote is drawn only while the panel shows this planet, so a refusal does not follow the
// player to another planet's panel.
int g_refusalPlanet = 0; // the panel it was shown in

// Index 0 is rejected, and a planetdst of 0 elsewhere in this file means no movement order;
// planetName, in contrast, accepts 0 and bounds by PLANET_HARD_NUM, returning an empty string
// outside it.
int planetIsValid(int p) { return p > 0 && p < PLANET_NUM; }
const char* planetName(int p) { return (p >= 0 && p < PLANET_HARD_NUM) ? Planet[p].name : ""; }

void planetMapPicture(int p, int x, int y, int s) {
    char path[64];
    // An invalid planet falls back to the type-1 map picture, so the header always has an image to
    // blit.
    snprintf(path, sizeof path, "data/images/planet/planet%dmap.png", planetIsValid(p) ? (int)Planet[p].type : 1);
    gSetColor(255, 255, 255, 255);
    gBlit(path, x, y, s, s);
}

// Marker mode of a military seen from planet p.
int markerMode(const CMilitary& m, int p) {
    int mode = 0;
    if (m.intransit || m.planetdst == p) mode = 1;
    if (!m.intransit && m.planetsrc == p && m.planetdst != 0) mode = 2;
    return mode;
}

std::string militaryTitle(const CMilitary& m, int id) {
    std::string s = m.type == MILTYPE_SQUADRON ? "Squadron " : "Installation ";
    char num[32];
    // The name buffer is read with strnlen up to its size, so a name that fills the array without
    // a terminator is still cut at the array's end; an empty name falls back to the id.
    if (m.name[0]) {
        s += std::string(m.name, strnlen(m.name, sizeof m.name));
    } else {
        snprintf(num, sizeof num, " #%d", id);
        s += num;
    }
    return s;
}

const CShipDesign* designOf(int design) {
    // Index 0 and out-of-range designs give null, which every caller prints as "?".
    return (design > 0 && design < (int)ShipDesign.size()) ? &ShipDesign[(size_t)design] : nullptr;
}

// Lines per live stack of a military: name, optional size class, count, incoming.
std::string stackLines(int id, int sizeclass, const char* open, const char* close) {
    std::string s;
    const CMilitary& m = Military[(size_t)id];
    for (int st : militaryStackChain(m.firststack)) {
        const CMilitaryStack& k = MilitaryStack[(size_t)st];
        if (k.status <= 0 || k.squadron != id) continue;
        const CShipDesign* d = designOf(k.design);
        char line[160];
        // Lines are joined by newlines with none at the end, so callers can append the result
        // directly.
        if (!s.empty()) s += "\n";
        s += d ? d->name : "?";
        if (sizeclass && d) {
            snprintf(line, sizeof line, "%s%s%s", open, getShipDesignSizeclassName(d->sizeclass), close);
            s += line;
        }
        snprintf(line, sizeof line, " x%d", k.num);
        s += line;
        if (k.numplus) {
            snprintf(line, sizeof line, "  +%d incoming", k.numplus);
            s += line;
        }
    }
    return s;
}

std::string whereLine(const CMilitary& m) {
    char line[96];
    // The transit text has no trailing newline, unlike the planet line.
    if (m.intransit) return "In transit";
    snprintf(line, sizeof line, m.type == MILTYPE_SQUADRON ? "Orbiting: %s\n" : "Installed on: %s\n",
             planetName(m.planet));
    return line;
}

// The marker, ship count and tonnage row of a box or the details page.
void statsRow(const CMilitary& m, int id, int x, int y) {
    tSetFontSize(16);
    tSetColor(255, 255, 255);
    tSetPosition(x, y);
    tPrint("         ");
    // Each beginTooltip/endTooltip pair makes the text printed between them hoverable: the ship
    // count shows the per-design stack list, and the tonnage image plus number show the tonnage
    // rules.
    beginTooltip();
    tPrint("Ships %d", m.ships);
    endTooltip("Ships:\n" + stackLines(id, 1, " (", ")"));
    tPrint("  (");
    beginTooltip();
    gSetColor(255, 255, 255, 255);
    tDrawImage(IMG_TONNAGE, 0);
    tPrint("%d)", m.tonnage);
    endTooltip(std::string("Tonnage\n") + getShipDesignTonnageTooltip());
}

void orderFootnote(int p) {
    if (g_refusal.empty() || g_refusalPlanet != p) return;
    tSetFontSize(12);
    tSetColor("red");
    int y = tGetY();
    // Centred by subtracting half the measured text width from the panel's middle.
    tSetPosition(PANEL_W / 2 - tStrlen(g_refusal) / 2, y);
    tPrint("%s", g_refusal.c_str());
    tSetColor(255, 255, 255);
}

} // namespace

// Returns a pointer into one shared buffer that the next call clears and rebuilds, so each result
// must be used before the next call; an invalid id yields an empty string.
const char* squadronGetTooltip(int id) {
    g_tooltip.clear();
    if (!militaryIsValidId(id)) return g_tooltip.c_str();
    const CMilitary& m = Military[(size_t)id];
    // The owner prefix is added only for non-player owners within 1..OWNER_HARD_NUM-1.
    if (m.owner != PLAYEROWNERID && m.owner > 0 && m.owner < OWNER_HARD_NUM) {
        g_tooltip += Owner[m.owner].name;
        g_tooltip += " - ";
    }
    g_tooltip += militaryTitle(m, id) + "\n" + whereLine(m);
    // The AI purpose line is debug information shown only for foreign units when both tester
    // settings are on.
    if (Settings.testermode && Settings.devshowtooltipunitaidump && m.owner != PLAYEROWNERID) {
        char line[48];
        snprintf(line, sizeof line, "AI_purpose: %d\n", m.aiunitpurpose);
        g_tooltip += line;
    }
    g_tooltip += "\n" + stackLines(id, 1, " [", "]");
    return g_tooltip.c_str();
}

void squadronSwitchToDetailsMode(int id) {
    // SELECTED_SQUADRON is what squadronRunDetailsSubpage reads, so it must be set along with the
    // modes for the details page to show this squadron.
    SELECTED_SQUADRON = id;
    L_MODE = LMODE_FLEET;
    LS_MODE = 1;
    LSS_MODE = 1;
}

// One routine serves both passes: with process set it handles the right-click order and cursor,
// and with render set it draws the box. The selector runs the process pass for every box in the
// group, and the render pass only for visible boxes.
void runFlotillaBox(int x, int y, int w, int h, CMilitary* mp, int id, int index, int process, int render) {
    if (!mp) return;
    CMilitary& m = *mp;
    const int P = SELECTED_PLANET;
    const int here = m.planet == P;
    const int autonomous = fleetIsValidId(m.fleet) && Fleet[(size_t)m.fleet].aicontrol;
    std::vector<int>& group = FlotillaBoxInterface.group;

    if (process) {
        const int drag =
            mapClickWasDrag(MOUSEX, MOUSEY, MOUSECLICKEDSTARTX, MOUSECLICKEDSTARTY, Settings.mapdragsensitivity);
        const int target = MAPMOUSEOVERPLANET;
        // The order check runs only when the map has focus, a planet is under the mouse, and the
        // click was not a map drag; the cursor shows whether the hovered target would be accepted.
        if (MAPINFOCUS && target > 0 && !drag && !autonomous) {
            int code = squadronMoveOrderCheck(id, target, P);
            cursorSelect(squadronMoveOrderCursorAllowed(code) ? 2 : 3);
            if (MOUSECLICKED == 3) {
                // Every box of the group runs on the same right-click, so each squadron gets its
                // own order, and the footnote ends up as whatever the last box that changed it
                // wrote.
                code = squadronPanelOrder(id, target, P);
                if (code == MOVEORDER_ALLOWED || code == MOVEORDER_CANCEL) {
                    g_refusal.clear();
                } else if (code != MOVEORDER_ARRIVING || g_refusal.empty()) {
                    // The arriving ones are skipped quietly when others move.
                    g_refusal = std::string("Order refused: ") + squadronMoveOrderRefusal(code);
                    g_refusalPlanet = P;
                }
            }
        } else if (MAPINFOCUS && target > 0 && !drag && autonomous && MOUSECLICKED == 3) {
            g_refusal = std::string("Order refused: ") + squadronMoveOrderRefusal(MOVEORDER_AUTONOMOUS);
            g_refusalPlanet = P;
        }
    }
    // The process pass ends here, which is why it can be called with zero geometry.
    if (!render) return;

    // The big layout adds a 108 px portrait frame and moves the rest of the box 120 px right; the
    // selector uses 124 px boxes for it instead of 60.
    const int big = Settings.bigsquadroninfo != 0;
    GUI.setLayoutColor(here ? "GUIlayout-bg" : "GUIlayout-bgdark");
    GUI.drawLayoutBackground(x, y, x + w, y + h);
    GUI.drawLayoutExtrude(x + 2, y + 2, x + w - 2, y + h - 2);
    mapNoFocusZone(x, y, x + w, y + h);

    // Four button ids per box, taken from the group slot rather than the on-screen row, so ids
    // stay the same when the list scrolls; slot 0 uses 1000..1002.
    const int bid = 1000 + index * 4; // ids of this box's buttons
    tSetFontSize(12);
    const char* autotip =
        "This squadron is under fleet admiral's control. Issuing orders is not possible.\n\nIf you wish to take a "
        "direct control of all squadrons of this fleet go to Fleet/Orders.";
    auto autoLabel = [&](int ly) {
        tSetColor("empire");
        const char* s = "Autonomous";
        tSetPosition(x + w - 10 - tStrlen(s), ly);
        beginTooltip();
        tPrint("%s", s);
        endTooltip(autotip);
        tSetColor(255, 255, 255);
    };
    if (here && autonomous) {
        autoLabel(y + 6);
    } else if (here) {
        GUI.addButton(bid, x + w - 26, y + 5, 20, 20, "X");
        GUI.addTooltip(bid, "Remove this squadron from the selection");
        // The slot is zeroed rather than erased, so the other boxes keep their indices and button
        // ids; the selector skips zero slots.
        if (GUI.checkEvent(bid) && index >= 0 && index < (int)group.size()) group[(size_t)index] = 0;
        GUI.addButton(bid + 1, x + getVariable("unitselect_select:x"), y + 5, GUI_AUTO, 20, "Select");
        GUI.addTooltip(bid + 1, "Select only this squadron");
        if (GUI.checkEvent(bid + 1) && index >= 0 && index < (int)group.size()) {
            // Select zeroes every slot and then puts this id back in its own slot, leaving it as
            // the only selected squadron.
            for (int& g : group) g = 0;
            group[(size_t)index] = id;
        }
        GUI.addButton(bid + 2, x + getVariable("unitselect_details:x"), y + 5, GUI_AUTO, 20, "Details");
        if (GUI.checkEvent(bid + 2)) squadronSwitchToDetailsMode(id);
    } else {
        if (autonomous) autoLabel(y + 6);
        tSetColor("red");
        const char* s = "Incoming";
        // Incoming squadrons get no buttons; the label sits one row lower, and 50 px lower again
        // in the big layout so it clears the portrait.
        tSetPosition(x + w - 10 - tStrlen(s), y + 6 + 30 + (big ? 50 : 0));
        beginTooltip();
        tPrint("%s", s);
        endTooltip("This squadron is scheduled to arrive here.");
        tSetColor(255, 255, 255);
    }

    int ox = x;
    if (big) {
        gSetColor(255, 255, 255, 255);
        gBlit(IMG_MICROFRAME, x + 6, y + 8, 108, 108);
        int o = m.officerid;
        // A portrait is drawn only for an officer index inside Personnel whose status is 1;
        // anything else gets the vacancy tooltip instead.
        if (o > 0 && o < (int)Personnel.size() && Personnel[(size_t)o].status == 1) {
            const CPersonnel& c = Personnel[(size_t)o];
            personnelDrawPortrait(o, x + 12, y + 14);
            char tip[400];
            snprintf(tip, sizeof tip,
                     "Commanding officer of Squadron %s Fleet %d\n%s %s (age %d turns)\n\nCompetence: %d\nLoyalty: %d",
                     m.name, m.fleet, c.firstname, c.lastname, Game.turn - c.turnborn, c.competence, c.loyalty);
            addTooltip(x + 12, y + 14, 96, 96, tip);
        } else {
            addTooltip(x + 12, y + 14, 96, 96,
                       "No commanding officer\n\nThe military headquarters will fill this position with a promising "
                       "officer next turn.");
        }
        ox += 120;
    }

    militaryDraw(ox + 6, y + 14, 32, &m, markerMode(m, P));
    std::string tip;
    if (fleetIsValidId(m.fleet)) {
        char line[80];
        snprintf(line, sizeof line, "Fleet %d: %s\n", m.fleet, Fleet[(size_t)m.fleet].name);
        tip += line;
    }
    // The icon tooltip lists the stacks without size classes, unlike the stats row and the hover
    // text.
    tip += militaryTitle(m, id) + "\n" + whereLine(m) + "\n" + stackLines(id, 0, "", "");
    addTooltip(ox + 6, y + 14, 32, 32, tip);

    // Positions inside the box come from named layout variables, offset by ox so that they shift
    // with the big layout.
    statsRow(m, id, ox + getVariable("unitselect_stats:x"), y + getVariable("unitselect_stats:y"));
    tSetFontSize(12);
    tSetPosition(ox + getVariable("unitselect_name:x"), y + getVariable("unitselect_name:y"));
    tPrint("%s", militaryTitle(m, id).c_str());
    tSetFontSize(10);
    tSetPosition(ox + getVariable("unitselect_eta:x"), y + getVariable("unitselect_eta:y"));
    // The ETA is the number of turns left, e.g. eta 12 at turn 9 shows 3; with a destination set
    // but not yet in transit, only the pending order is shown.
    if (m.intransit)
        tPrint("In transit to planet %s ETA %d turns ", planetName(m.planetdst), m.eta - Game.turn);
    else if (m.planetdst)
        tPrint("Issued movement order to planet %s", planetName(m.planetdst));
}

// The process pass draws nothing, so it needs no geometry.
void processFlotillaBox(CMilitary* m, int id, int index) { runFlotillaBox(0, 0, 0, 0, m, id, index, 1, 0); }

void drawFlotillaBox(int x, int y, int w, int h, CMilitary* m, int id, int index) {
    runFlotillaBox(x, y, w, h, m, id, index, 0, 1);
}

void runFlotillaSelector() {
    const int P = SELECTED_PLANET;
    if (!planetIsValid(P)) return;
    CFlotillaBoxInterface& box = FlotillaBoxInterface;
    // The group is rebuilt when the planet changes or when the just-changed flag is raised; the
    // flag is consumed here, and the scroll goes back to the top because the old offset belongs to
    // another list.
    if (box.planet != P || INTERFACEPLANETORFLOTILLA_JUSTCHANGED) {
        INTERFACEPLANETORFLOTILLA_JUSTCHANGED = 0;
        box.planet = P;
        flotillaBuildSelection(P, box.group);
        g_scroll = 0;
    }

    int total = 0;
    // Counts non-zero slots, including ones the box loop may still skip as invalid or gone; this
    // count sizes the map cover and the scroller.
    for (int id : box.group) total += id != 0;
    const int top = 60;
    const int H = Config.screenheight;
    GUI.setLayoutColor("GUIlayout-bg");
    GUI.drawLayoutBackground(0, top, PANEL_W, top + PANEL_HEADER);
    GUI.drawLayoutExtrude(3, top + 3, PANEL_W - 3, top + PANEL_HEADER - 3);
    mapNoFocusZone(0, top, PANEL_W, top + PANEL_HEADER);
    // The map's no-zoom zone grows with the selection, at 60 px per box plus one for the header,
    // e.g. 3 squadrons cover 240 px, capped at the screen height less 50 and the top offset.
    int cover = (total + 1) * 60;
    if (cover > H - 50 - top) cover = H - 50 - top;
    mapNoFocusNoZoomZone(0, top, PANEL_W, top + cover);

    const CPlanet& pl = Planet[P];
    planetMapPicture(P, 8, top + 4, 52);
    tSetFontSize(10);
    GUI.addButton(990, 8, top + 58, 52, 20, "Planet");
    if (GUI.checkEvent(990)) {
        L_MODE = LMODE_PLANET;
        LS_MODE = 0;
    }
    tSetFontSize(16);
    tSetColor(255, 255, 255);
    tSetPosition(68, top + 8);
    tPrint("%s ", pl.name);
    // The crest and name are shown only for owners 1..OWNER_MAX.
    if (pl.owner > 0 && pl.owner <= OWNER_MAX) {
        tPrint("(");
        interfaceDrawOwnerCrest(pl.owner, 16);
        tPrint(" %s)", Owner[pl.owner].name);
    }

    // The row of other forces: the player's defences and everybody else's.
    int mx = 68;
    // Lists the player's installations and every other owner's units that are here or bound here;
    // player squadrons are left out because they have boxes of their own.
    for (int i = 1; i < (int)Military.size(); i++) {
        CMilitary& m = Military[(size_t)i];
        if (m.status <= 0 || (m.planet != P && m.planetdst != P)) continue;
        // A unit whose planet is P but which is in transit elsewhere has left, so it is not shown.
        if (m.intransit && m.planetdst != P) continue;
        if (m.owner == PLAYEROWNERID && m.type == MILTYPE_SQUADRON) continue;
        if (m.owner != PLAYEROWNERID && m.intransit && !Settings.devshowenemyintransit) continue;
        // Icons are 26 px apart from x 68 and stop once the next one would pass PANEL_W - 6, which
        // leaves room for 13 of them.
        if (mx + 24 > PANEL_W - 6) break;
        militaryDraw(mx, top + 38 + 12, 24, &m, markerMode(m, P));
        addTooltip(mx, top + 50, 24, 24, squadronGetTooltip(i));
        mx += 26;
    }

    const int boxh = Settings.bigsquadroninfo ? 124 : 60;
    const int firsty = top + PANEL_HEADER;
    // Whole boxes that fit above the footer, never fewer than 1; e.g. a 1080 px screen gives (1080
    // - 43 - 144) / 60 = 14 boxes, or 7 in the big layout.
    int visible = (H - 43 - firsty) / boxh;
    if (visible < 1) visible = 1;
    int listh;
    // When everything fits, the scroll is forced to 0; otherwise a scroller pages by half a screen
    // of boxes, at least 1.
    if (total < visible) {
        g_scroll = 0;
        listh = total * boxh;
    } else {
        listh = visible * boxh;
        g_scroll = interfaceScroller(420, firsty + 5, firsty + listh + 5, g_scroll, 0, total, visible,
                                     visible / 2 > 0 ? visible / 2 : 1, 1, 0, 0);
        mapNoFocusNoZoomZone(420, firsty, 435, firsty + listh);
    }

    // Ships and tonnage count only squadrons already at P and under player control, so incoming
    // and admiral-led squadrons do not add to the battle group's tonnage warning.
    int ships = 0, tonnage = 0, n = 0, y = firsty;
    for (int i = 0; i < (int)box.group.size(); i++) {
        int id = box.group[(size_t)i];
        if (id == 0 || !militaryIsValidId(id)) continue;
        CMilitary& m = Military[(size_t)id];
        if (m.status <= 0 || (m.planet != P && m.planetdst != P) || (m.intransit && m.planetdst != P)) continue;
        // Every listed box runs the process pass, including the ones scrolled off, so a
        // right-click orders the whole selection and not just the visible rows.
        processFlotillaBox(&m, id, i);
        int autonomous = fleetIsValidId(m.fleet) && Fleet[(size_t)m.fleet].aicontrol;
        if (m.planet == P && !autonomous) {
            ships += m.ships;
            tonnage += m.tonnage;
        }
        // n counts listed boxes and selects the window [g_scroll, g_scroll + visible - 1]; y
        // advances only for drawn boxes, so the footer sits right under the last visible one.
        if (n >= g_scroll && n <= g_scroll + visible - 1) {
            drawFlotillaBox(0, y, PANEL_W, boxh, &m, id, i);
            y += boxh;
        }
        n++;
    }

    // Footer: totals, warnings and the hint.
    GUI.setLayoutColor("GUIlayout-bg");
    // The footer grows 16 px while a refusal message exists, making room for the footnote printed
    // at its end.
    GUI.drawLayoutBackground(0, y, PANEL_W, y + 34 + (g_refusal.empty() ? 0 : 16));
    mapNoFocusZone(0, y, PANEL_W, y + 34 + (g_refusal.empty() ? 0 : 16));
    const int A = Gamerules.battletonnagepenaltyA, B = Gamerules.battletonnagepenaltyB,
              C = Gamerules.battletonnagepenaltyC;
    const int band = flotillaTonnageBand(tonnage, A, B, C);
    char totals[64];
    snprintf(totals, sizeof totals, "Ships %d  (", ships);
    tSetFontSize(14);
    char tons[24];
    snprintf(tons, sizeof tons, "%d)", tonnage);
    // The width is estimated up front to centre the row: both texts, 16 px for the tonnage image
    // and 18 px per warning icon; e.g. band 3 adds 54 px.
    int tw = tStrlen(totals) + 16 + tStrlen(tons) + (band ? (band == 3 ? 3 : 1) * 18 : 0);
    tSetPosition(PANEL_W / 2 - tw / 2, y + 3);
    tSetColor(255, 255, 255);
    beginTooltip();
    tPrint("%s", totals);
    gSetColor(255, 255, 255, 255);
    tDrawImage(IMG_TONNAGE, 14);
    tPrint("%s", tons);
    char tip[200];
    snprintf(tip, sizeof tip, "Total ships & tonnage of all selected squadrons.\n\nShips %d  Tonnage %d %s", ships,
             tonnage, tonnage > A ? "\nTonnage too high, expect a combat penalty." : "");
    endTooltip(tip);
    if (band) {
        char warn[300];
        // Band 1 warns at A with one yellow icon, band 2 at B with one red icon, and any other
        // non-zero band at C with three red icons.
        if (band == 1)
            snprintf(warn, sizeof warn,
                     "Any battle group above %d tonnage total (only ships without planetary installations) receives "
                     "a penalty in combat.",
                     A);
        else if (band == 2)
            snprintf(warn, sizeof warn,
                     "Any battle group above %d tonnage total (only ships without planetary installations) receives "
                     "a major penalty in combat.",
                     B);
        else
            snprintf(warn, sizeof warn,
                     "Any battle group above %d tonnage total (only ships without planetary installations) receives "
                     "an insanely high penalty in combat.\nIt's simply too much to handle in battle!",
                     C);
        colorSelect(band == 1 ? "yellow" : "red");
        gSetColor(colorGetR(), colorGetG(), colorGetB(), 255);
        beginTooltip();
        for (int k = 0; k < (band == 3 ? 3 : 1); k++) {
            tPrint(" ");
            tDrawImage(IMG_WARNING, 14);
        }
        endTooltip(warn);
        gSetColor(255, 255, 255, 255);
    }
    tSetFontSize(12);
    tSetColor("yellow");
    const char* hint = "Click 'Right Mouse Button' to move";
    // The hint is centred on the panel; after it, the newline moves the cursor down so the
    // footnote prints below.
    tSetPosition(PANEL_W / 2 - tStrlen(hint) / 2, y + 21 - 3);
    beginTooltip();
    tPrint("%s", hint);
    endTooltip("To move a squadron:\n - select/deselect squadrons (all you see above are selected)\n - move mouse "
               "over the target planet\n - click Right Mouse Button to issue a movement order\n\nYou will see the "
               "squadron icon changed, now it shows number of turns to arrive.\nWhile the number is green you can "
               "change the order,\nonce it's yellow the squadron is in warp and you can't change any orders.");
    tSetColor(255, 255, 255);
    tNewline();
    orderFootnote(P);
}

void squadronRunDetailsSubpage(int sx, int sy, int ex, int ey) {
    // Every return path below calls endSubpage, so begin and end stay paired.
    beginSubpage(sx, sy, ex, ey);
    const int id = SELECTED_SQUADRON;
    if (!militaryIsValidId(id)) {
        endSubpage();
        return;
    }
    CMilitary& m = Military[(size_t)id];
    tSetFontSize(16);
    tSetColor(255, 255, 255);
    tPrint("%s", militaryTitle(m, id).c_str());
    tNewline();
    tNewline();
    // Squadrons with status 0 or less are still shown, flagged by a red line.
    if (m.status <= 0) {
        tSetColor("red");
        tPrint("Special - dev test only\n");
        tNewline();
        tSetColor(255, 255, 255);
    }
    const int py = tGetY();
    miliaryDrawOfficerPortrait(m.type == MILTYPE_SQUADRON ? OFFICE_COMMODORE : OFFICE_COLONEL, m.fleet, id, m.officerid,
                               ex - 138, py);

    if (m.type == MILTYPE_SQUADRON) {
        const int autonomous = fleetIsValidId(m.fleet) && Fleet[(size_t)m.fleet].aicontrol;
        // Disbanding is blocked in battle, under the admiral, or at any status other than 1; the
        // button is greyed and its click ignored.
        const int inert = m.inbattle || autonomous || m.status != 1;
        tSetFontSize(12);
        if (inert) GUI.setButtonColorDisabled();
        GUI.addButton(340, ex - 142, py + 180, 130, GUI_AUTO, "Disband squadron");
        GUI.restoreDefaultButtonColor();
        if (m.inbattle)
            GUI.addTooltip(340, "Squadrons in battle can't be disbanded.");
        else if (autonomous)
            GUI.addTooltip(340, "Autonomous fleet, the Admiral disbands squadrons.");
        else
            GUI.addTooltip(340, "Disband this squadron: its ships return to the fleet reserve.");
        // The click only opens the confirmation box; the answer arrives on a later frame.
        if (GUI.checkEvent(340) && !inert) {
            CB_MODE = 1;
            CBTYPE = CBTYPE_DISBANDSQUADRON;
            CB_STRING = "Disband this squadron? Its ships return to the fleet reserve.";
        }
        // When the box reports CB_MODE -9 for this type, the mode is cleared first so the answer
        // is handled once. inert is checked again at that moment, so a squadron that entered
        // battle in the meantime is not disbanded. The sub-page then closes and returns without
        // drawing the rest.
        if (CB_MODE == -9 && CBTYPE == CBTYPE_DISBANDSQUADRON) {
            CB_MODE = 0;
            CBTYPE = 0;
            if (!inert) militaryDisband(id);
            mapInvalidateCache();
            LSS_MODE = 0;
            endSubpage();
            return;
        }
    }

    tSetPosition(sx + 10, py);
    tSetFontSize(10);
    if (Settings.testermode) {
        tPrint("[AI] planet:%d  \n unitpurpose:%d \n", m.aitarget, m.aiunitpurpose);
        tNewline();
        tPrint("Reinforce Pts: %d\n", m.aireinforcepts);
        tNewline();
    }
    int ry = tGetY();
    // The marker is taken as seen from the squadron's own planet.
    militaryDraw(sx + 10, ry, 32, &m, markerMode(m, m.planet));
    addTooltip(sx + 10, ry, 32, 32, squadronGetTooltip(id));
    statsRow(m, id, sx + 6, ry + 6);
    tSetPosition(sx + 10, ry + 42);
    tSetFontSize(14);
    tPrint("Planet %s \n", planetName(m.intransit ? 0 : m.planet));
    tNewline();
    tSetFontSize(10);
    tPrint("Planet(SRC) #%d Planet(DST) #%d  \n", m.planetsrc, m.planetdst);
    tNewline();
    // The ETA line also shows while eta is still ahead, even before departure.
    if (m.intransit || m.eta > Game.turn) {
        tPrint("ETA %d turns | inTransit %d\n", m.eta - Game.turn, m.intransit);
        tNewline();
    }
    beginTooltip();
    tPrint("Shipyard Travel Time %d turns", m.shipyardtraveltime);
    endTooltip("Time ships require to travel from/to shipyard.\nSquadrons in warp use the farthest "
               "(source/destination) planet's CommRange for the distance calculation.");
    tNewline();
    if (m.owner != PLAYEROWNERID) {
        tSetColor("red");
        tPrint("ERROR! owner=#%d\n", m.owner);
        tNewline();
        tSetColor(255, 255, 255);
    }
    tNewline();
    tSetFontSize(12);
    const int by = tGetY();
    GUI.addButton(341, sx + 10, by, GUI_AUTO, GUI_AUTO, "Find");
    GUI.addTooltip(341, "Show this squadron's planet on the map");
    // Find and Select act only when the squadron's planet is valid.
    if (GUI.checkEvent(341) && planetIsValid(m.planet)) {
        mapCenterOnPlanet(m.planet);
        HIGHLIGHTED_PLANET = m.planet;
    }
    GUI.addButton(342, GUI_AUTO, by, GUI_AUTO, GUI_AUTO, "Select");
    GUI.addTooltip(342, "Open this squadron's planet in the squadron panel to give it orders");
    if (GUI.checkEvent(342) && planetIsValid(m.planet)) {
        mapCenterOnPlanet(m.planet);
        SELECTED_PLANET = m.planet;
        // Raising the flag makes runFlotillaSelector rebuild the group, even when the planet was
        // already selected.
        INTERFACEPLANETORFLOTILLA_JUSTCHANGED = 1;
        L_MODE = LMODE_FLOTILLASELECTOR;
    }
    tSetPosition(sx + 10, by + 30);
    int incoming = 0;
    // Counts single ships ordered to join this squadron, as opposed to the numplus counts of the
    // stacks.
    for (const CShip& sh : Ship)
        if (sh.status > 0 && sh.squadron == id && sh.order == SHIPORDER_MOVETOSQUADRON) incoming++;
    tSetFontSize(10);
    if (incoming > 0) {
        tPrint("Ships in transit to this squadron +%d", incoming);
        tNewline();
    }
    tSetFontSize(12);
    GUI.addButton(343, sx + 10, tGetY(), GUI_AUTO, GUI_AUTO, g_showShips ? "Stacks" : "Ships");
    GUI.addTooltip(343, g_showShips ? "Hide the list of ships" : "List every ship of this squadron");
    if (GUI.checkEvent(343)) g_showShips = !g_showShips;
    std::vector<std::string> lines;
    char text[128];
    if (g_showShips) {
        lines.push_back("Ships:");
        for (const CShip& sh : Ship) {
            if (sh.status <= 0 || sh.squadron != id) continue;
            const CShipDesign* d = designOf(sh.design);
            // Each ship line shows the design and its order code; non-active ships get the
            // remaining turns appended, but only when the first part was not truncated, so the
            // append never starts past the buffer.
            int n = snprintf(text, sizeof text, "%s (%d)", d ? d->name : "?", sh.order);
            if (sh.order != SHIPORDER_ACTIVE && n > 0 && n < (int)sizeof text)
                snprintf(text + n, sizeof text - (size_t)n, " [eta:%d]", sh.eta - Game.turn);
            lines.push_back(text);
        }
    }
    lines.push_back("Stacks:");
    for (int st : militaryStackChain(m.firststack)) {
        const CMilitaryStack& k = MilitaryStack[(size_t)st];
        if (k.status <= 0 || k.squadron != id) continue;
        const CShipDesign* d = designOf(k.design);
        snprintf(text, sizeof text, "%s x%d", d ? d->name : "?", k.num);
        lines.push_back(text);
    }

    // The list scrolls inside the sub-page; its scroller runs down the right
    // edge below the Disband button.
    const int top = tGetY() + 26, bottom = ey - 10;
    tSetFontSize(10);
    tSetPosition(sx + 10, top);
    tNewline();
    // Line height is measured by printing one newline from top and reading how far the cursor
    // moved; both values are at least 1, so the division and the scroller never see zero.
    const int lineh = std::max(1, tGetY() - top), visible = std::max(1, (bottom - top) / lineh);
    // E.g. squadron 5 gives 11 with ships listed and 10 without, so each squadron and list kind
    // has its own key.
    const int list = id * 2 + g_showShips;
    if (g_listOf != list) g_listScroll = 0;
    g_listOf = list;
    if ((int)lines.size() > visible) {
        // The scroller starts at least 30 px below the Disband button's row, and the wheel applies
        // only while the mouse is over the list area of the sub-page.
        const int sy0 = std::max(top, py + 210) + 10;
        const int inside = MOUSEX >= sx && MOUSEX <= ex && MOUSEY >= top && MOUSEY <= ey;
        g_listScroll = interfaceScroller(ex - 26, sy0, ey - 5, g_listScroll, 0, (int)lines.size(), visible,
                                         std::max(1, visible / 2), inside, 0, 0);
    } else {
        g_listScroll = 0;
    }
    tSetFontSize(10);
    tSetColor(255, 255, 255);
    tSetPosition(sx + 10, top);
    // Prints only the window of lines from g_listScroll, at most visible of them.
    for (int r = g_listScroll; r < (int)lines.size() && r < g_listScroll + visible; r++) {
        tPrint("%s", lines[(size_t)r].c_str());
        tNewline();
    }
    endSubpage();
}

// Clears all of this file's state: scroll positions, the ship-list toggle, the cached hover text
// and the refusal footnote.
void squadronPagesReset() {
    g_scroll = g_showShips = g_listScroll = g_listOf = 0;
    g_tooltip.clear();
    g_refusal.clear();
    g_refusalPlanet = 0;
}
