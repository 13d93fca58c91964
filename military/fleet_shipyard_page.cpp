// The Shipyard page of the Fleet screen: reinforcement priority, the selected
// hull's quota and its decommissioning, minerals, tonnage and upkeep, ships
// in production and under repair, and the grid of hulls the shipyards build.
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/easydraw.h"
#include "engine/gui/gui.h"
#include "engine/gui/tooltip.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/nameddata.h"
#include "engine/text.h"
#include "interface/page.h"
#include "interface/screenmodes.h"
#include "military/fleet_command.h"
#include "military/fleet_pages.h"
#include "military/military.h"
#include "military/ship.h"
#include "military/shipdesign.h"
#include "military/shipyard.h"
#include "military/upkeep.h"
#include "model/globals.h"
#include "model/screenstate.h"

#include <SDL2/SDL_keycode.h>

namespace {

const char* const IMG_MINERALS = "data/images/minerals.png";
const char* const IMG_TONNAGE = "data/images/tonnage.png";
const char* const IMG_UPKEEP = "data/images/upkeep.png";
const char* const IMG_PRODUCTION = "data/images/icon/production.png";
const char* const IMG_REPAIR = "data/images/icon/repair.png";

// Shared by the quota number in hullArea and by every quota number in the hull grid, where each
// cell appends its own counts line.
const char* const QUOTATIP = "Requested ships of that type per squadron.\nImperial shipyards will try to build these "
                             "each turn to fill this quota (taking into account combat casualties).";

// Either Shift key counts, as does a Shift bit in SIMPLEKEYMOD; the result is the flag that
// fleetQuotaStep receives, which the quota tooltip describes as requesting 10 at once.
int shiftHeld() { return checkKey(SDLK_LSHIFT) || checkKey(SDLK_RSHIFT) || (SIMPLEKEYMOD & KMOD_SHIFT) != 0; }

void colour(const char* name) { tSetColor(name); }

void designImage(const CShipDesign& d, int x, int y, int s) {
    // Nothing is drawn when the image name is empty or when it fills the whole field with no
    // terminating zero, so gBlit is only ever given a terminated string.
    if (!d.image[0] || memchr(d.image, 0, sizeof d.image) == nullptr) return;
    gSetColor(255, 255, 255, 255);
    gBlit(d.image, x, y, s, s);
}

// Six buttons, ids 1001 to 1006, each set the fleet priority to its position plus one (1 to 6).
// Only the button matching f.priority keeps the default colour; a fleet at the cleared value 3
// shows "Average" highlighted. The area is 36 pixels high, which the caller adds to its y step.
void priorityArea(CFleet& f, int x, int y) {
    tSetFontSize(12);
    const int h = 2 * 12 + 12;
    interfaceImportantTextArea(x, y, 410, h + 6);
    tSetPosition(x + 4, y + 2);
    tSetColor(255, 255, 255);
    beginTooltip();
    tPrint("Fleet reinforcements priority");
    endTooltip(
        "Ships are auto built each turn depending on the 'requested ships per squadron'.\nPriority affects which "
        "fleet is likely to get new ships first.\nAlso how many ships a fleet has compared to requested ships "
        "(each hull separately) is a factor.");
    static const char* const names[] = {"Very low", "Low", "Average", "High", "Very high", "Max"};
    tSetFontSize(14);
    int bx = x + 4;
    for (int i = 0; i < 6; i++) {
        if (f.priority != i + 1) GUI.setButtonColorUnselected();
        GUI.addButton(1001 + i, bx, y + 18, GUI_AUTO, GUI_AUTO, names[i]);
        // Restored after every button so the unselected colour does not carry over to the next
        // one.
        GUI.restoreDefaultButtonColor();
        // Each label starts 14 pixels after the previous label's text width, so the row adapts to
        // the font size.
        bx += tStrlen(names[i]) + 14;
        if (GUI.checkEvent(1001 + i)) f.priority = i + 1;
    }
}

// Returns 0 when the rest of the page must not be drawn this frame.
int hullArea(CFleet& f, int x, int y, int& height) {
    // While the decommission panel is open (LSS_MODE 2), the area grows from 55 to 119 pixels; the
    // caller places everything below it from the height returned here.
    const int open = LSS_MODE == 2;
    height = open ? 119 : 55;
    interfaceImportantTextArea(x, y, 410, height);
    tSetFontSize(12);
    tSetColor(255, 255, 255);
    tSetPosition(x + 6, y + 6);
    const int design = f.selected_shipdesign;
    // Design 0 means no hull is selected: only the prompt is drawn and the page goes on.
    if (design == 0) {
        tPrint("Select hull to construct (below)");
        return 1;
    }
    if (!shipyardDesignIsListed(design)) {
        // A design id from a damaged save names no hull.
        f.selected_shipdesign = 0;
        tPrint("Select hull to construct (below)");
        return 1;
    }
    // The fleet's quota row for this hull is found or created; a negative result stops the whole
    // page for this frame.
    const int r = fleetQuotaRowFindOrAdd(SELECTED_FLEET, design);
    if (r < 0) {
        Log.fe("fleet.cpp sdfid invalid! CTD PROTECT - ABORTED\n");
        return 0;
    }
    const CShipDesign& d = ShipDesign[(size_t)design];
    designImage(d, x + 6, y + 4, 24);
    tSetPosition(x + 34, y + 8);
    // The precision limits printing to the name field's size, so a name without a terminator is
    // not read past its end.
    tPrint("%.*s ", (int)sizeof d.name, d.name);
    gSetColor(255, 255, 255, 255);
    tDrawImage(IMG_MINERALS, 12);
    tPrint("%.2f", shipyardShipCost(design));

    CFleetShipDesign& row = FleetShipDesign[(size_t)r];
    const int qy = y + 28;
    tSetFontSize(14);
    GUI.addButton(1010, x + 6, qy, 24, 22, "-");
    if (GUI.checkEvent(1010)) {
        row.reqpersquadron = fleetQuotaStep(row.reqpersquadron, -1, shiftHeld());
        // Tonnage is recomputed straight after the step, so the projected tonnage in the readouts
        // below already reflects the new quota in the same frame.
        militaryUpdateFleetTonnage();
    }
    char num[16];
    snprintf(num, sizeof num, "%d", row.reqpersquadron);
    tSetFontSize(18);
    colour("yellow");
    // Centres the number in the 30 pixels between the two buttons: starting at x+49 minus half the
    // text width.
    tSetPosition(x + 34 + 15 - tStrlen(num) / 2, qy);
    beginTooltip();
    tPrint("%s", num);
    endTooltip(std::string(QUOTATIP) + "\n\nTip: Hold SHIFT while clicking -/+ to request 10 at once");
    tSetColor(255, 255, 255);
    tSetFontSize(14);
    GUI.addButton(1011, x + 67, qy, 24, 22, "+");
    if (GUI.checkEvent(1011)) {
        row.reqpersquadron = fleetQuotaStep(row.reqpersquadron, 1, shiftHeld());
        militaryUpdateFleetTonnage();
    }
    tSetPosition(x + 98, qy + 3);
    tSetFontSize(12);
    tPrint("requested per squadron");

    tSetFontSize(10);
    // Right edge of the buttons, 10 pixels inside the 410-wide area; each button is placed by
    // subtracting its own width.
    const int rx = x + 410 - 10;
    const int dw = tStrlen("Details") + 10;
    GUI.addButton(1012, rx - dw, y + 5, dw, GUI_AUTO, "Details");
    GUI.addTooltip(1012, "Details of this hull");
    if (GUI.checkEvent(1012)) {
        H_MODE = 105;
        HS_MODE = design;
    }
    tSetFontSize(12);
    const int cw = tStrlen("Decommission") + 10;
    GUI.addButton(1013, rx - cw, y + 25, cw, GUI_AUTO, "Decommission");
    GUI.addTooltip(1013, "Get rid of excessive ships\nClicking this will open a confirmation panel.\nMake sure to also "
                         "adjust the requested ships per squadron or these might be rebuilt next turn!");
    // Toggles the panel using the value read at the top, so the area height for this frame was
    // already fixed; the new height applies from the next frame.
    if (GUI.checkEvent(1013)) LSS_MODE = open ? 0 : 2;

    if (LSS_MODE == 2) {
        // The refund is recomputed on every frame while the panel is open, so it follows changes
        // in the fleet's ships.
        const float refund = fleetDecommissionRefund(SELECTED_FLEET, design);
        tSetFontSize(13);
        tSetPosition(x + 6, y + 52);
        tPrint("Decommission '%.*s'", (int)sizeof d.name, d.name);
        tNewline();
        tSetFontSize(11);
        tPrint("Scrap ALL ships of that type in this fleet.");
        tNewline();
        tPrint("%d%% of minerals will be regained", 50);
        char label[96];
        snprintf(label, sizeof label, "Scrap ships (regain %.2f minerals)", refund);
        tSetFontSize(12);
        GUI.addButton(1014, x + 6, y + 96, GUI_AUTO, GUI_AUTO, label);
        GUI.addTooltip(1014, "All ships of that type in this fleet will be immediately scrapped.");
        // Scraps every ship of this hull in the selected fleet at once; the quota row is left
        // unchanged, which is why the tooltip above warns about rebuilding.
        if (GUI.checkEvent(1014)) fleetDecommission(SELECTED_FLEET, design);
    }
    return 1;
}

void readouts(const CFleet& f, int x, int y) {
    tSetFontSize(14);
    tSetPosition(x + 4, y);
    gSetColor(255, 255, 255, 255);
    colour("green");
    beginTooltip();
    tDrawImage(IMG_MINERALS, 14);
    tPrint(" %s", my_number_format((int)Game.minerals));
    endTooltip("Minerals are used to build ships.");
    tPrint("    ");
    // Totals cover indices 0 through FLEET_MAX, bounded by the fleet list's size in case the list
    // is shorter.
    int tall = 0, pall = 0;
    for (int i = 0; i <= FLEET_MAX && i < (int)Fleet.size(); i++) {
        tall += Fleet[(size_t)i].tonnage;
        pall += Fleet[(size_t)i].projectedtonnage;
    }
    // The same buffer serves both the tonnage and the upkeep tooltip; snprintf truncates anything
    // over 700 characters.
    char tip[700];
    snprintf(tip, sizeof tip,
             "THIS FLEET (%d)\nCurrent tonnage of this fleet (in production and under repair included) %d\nProjected "
             "tonnage of this fleet (if all planned ships are built) %d\n\nALL FLEETS\nCurrent tonnage of all fleets "
             "(in production and under repair included) %d\nProjected tonnage of all fleets (if all planned ships are "
             "built) %d\n\nFree upkeep for %d tonnage, current total tonnage of all fleets %d.",
             SELECTED_FLEET, f.tonnage, f.projectedtonnage, tall, pall, Game.maintenancepoints, tall);
    beginTooltip();
    tDrawImage(IMG_TONNAGE, 14);
    tPrint(" %d/%d", f.tonnage, f.projectedtonnage);
    endTooltip(tip);
    tPrint("    ");
    snprintf(tip, sizeof tip,
             "Upkeep occurs if the total tonnage of all ships exceeds maintenance points.\n Maintenance points %d\n "
             "Total tonnage of ships %d\n Upkeep %d credits",
             Game.maintenancepoints, Game.totalshiptonnage, Game.shipupkeep);
    beginTooltip();
    tDrawImage(IMG_UPKEEP, 14);
    tSetColor(255, 255, 255);
    tPrint(" Upkeep: ");
    // Upkeep tiers 4 and above are shown in red, lower tiers in green.
    colour(Game.shipupkeeptier >= 4 ? "red" : "green");
    tPrint("%s", fleetUpkeepWord(Game.shipupkeeptier));
    endTooltip(tip);
    tSetColor(255, 255, 255);
}

void yardArea(int x, int y) {
    CFleetYardCounts c;
    // Production and repair counts for the selected fleet, worked out against the current turn,
    // which decides what counts as ready next turn.
    fleetCountYard(SELECTED_FLEET, Game.turn, c);
    tSetFontSize(12);
    interfaceImportantTextArea(x, y, 410, 2 * 16 + 8);
    tSetPosition(x + 4, y + 4);
    tSetColor(255, 255, 255);
    std::string tip = "PRODUCTION\n Total " + std::to_string(c.production) + " in production " +
                      std::to_string(c.productionnext) + " of which will be ready next turn";
    // Appends one line for each hull with a nonzero count, checking only indices below both
    // FLEET_DESIGNSLOTS and the design list's size.
    auto perDesign = [&](const int* of) {
        for (int d = 0; d < FLEET_DESIGNSLOTS && d < (int)ShipDesign.size(); d++)
            if (of[d]) tip += "\n  * " + std::string(ShipDesign[(size_t)d].name) + " x" + std::to_string(of[d]);
    };
    perDesign(c.productionof);
    tip += "\n\nREPAIR\n Total " + std::to_string(c.repair) + " in repair " + std::to_string(c.repairnext) +
           " of which will be operational next turn";
    perDesign(c.repairof);
    // One tooltip covers the whole 410 by 40 area instead of each line separately.
    addTooltip(x, y, 410, 2 * 16 + 8, tip);
    gSetColor(255, 255, 255, 255);
    tDrawImage(IMG_PRODUCTION, 16);
    tPrint(" %d ships in production", c.production);
    tNewline();
    tDrawImage(IMG_REPAIR, 16);
    tPrint(" %d ships under repair ", c.repair);
}

int hullGrid(CFleet& f, int x, int y) {
    // Clamped to at least 1 so the per-squadron average below never divides by zero.
    int squadrons = fleetSquadronCount(SELECTED_FLEET);
    if (squadrons < 1) squadrons = 1;
    int n = 0;
    // Cells are ordered by size class 1 to 6 and then by design id; design 0, stationary hulls and
    // locked hulls get no cell.
    for (int sc = 1; sc <= 6; sc++) {
        for (int d = 1; d < (int)ShipDesign.size() && d < FLEET_DESIGNSLOTS; d++) {
            const CShipDesign& sd = ShipDesign[(size_t)d];
            if (sd.sizeclass != sc || sd.isstationary || !sd.unlocked) continue;
            // Three columns 140 pixels apart and rows 60 pixels apart: the seventh cell (n 6)
            // lands in column 0, row 2, at x+5, y+120.
            const int cx = x + 5 + (n % 3) * 140, cy = y + (n / 3) * 60;
            const int r = fleetShipDesignFind(SELECTED_FLEET, d);
            const int req = r >= 0 ? FleetShipDesign[(size_t)r].reqpersquadron : 0;
            const int num = r >= 0 ? FleetShipDesign[(size_t)r].num : 0;
            // Integer average: 7 ships over 3 squadrons shows 2.
            const int avg = num / squadrons;
            // The selected hull keeps the default colour. A hull with a quota or with ships gets
            // the unselected colour, and any other hull looks disabled, though it can still be
            // clicked.
            if (f.selected_shipdesign == d) {
                GUI.restoreDefaultButtonColor();
            } else if (req || avg) {
                GUI.setButtonColorUnselected();
            } else {
                GUI.setButtonColorDisabled();
            }
            // Button ids are 1100 plus the design id, so each hull has its own id for the whole
            // grid.
            GUI.addButton(1100 + d, cx, cy, 130, 50, "");
            GUI.restoreDefaultButtonColor();
            GUI.addTooltip(1100 + d, sd.desc);
            if (GUI.checkEvent(1100 + d)) f.selected_shipdesign = d;

            // Shadow is off for the black hull name on the button face and back on for the quota
            // and average numbers.
            tSetShadowMode(0);
            tSetColor(0, 0, 0);
            tSetFontSize(12);
            tSetPosition(cx + 65 - tStrlen(sd.name) / 2, cy + 3);
            tPrint("%.*s", (int)sizeof sd.name, sd.name);
            designImage(sd, cx + 4, cy + 18, 28);
            tSetFontSize(10);
            tSetPosition(cx + 34, cy + 22);
            tPrint(" %s", getShipDesignSizeclassName(sd.sizeclass));
            const float cost = shipyardShipCost(d);
            if (cost != 0) {
                tSetPosition(cx + 34, cy + 35);
                gSetColor(255, 255, 255, 255);
                tDrawImage(IMG_MINERALS, 10);
                tPrint("%.2f ", cost);
            }
            char tip[600];
            const char* const counts = "\n\nThis fleet has %d squadrons and %d ships of this type.\nOn average there "
                                       "are %d ships of that type per squadron.\nRequested %d ships per squadron "
                                       "(imperial shipyards will try to meet this quota).";
            char countline[300];
            // The text uses the stored f.numsquadron, whereas the average divides by
            // fleetSquadronCount clamped to 1, so the two figures can differ.
            snprintf(countline, sizeof countline, counts, f.numsquadron, num, avg, req);
            tSetShadowMode(1);
            tSetFontSize(12);
            colour(req ? "yellow" : "grey");
            char v[16];
            snprintf(v, sizeof v, "%d", req);
            // Both numbers are right-aligned at cx+126: the quota 32 pixels above the cell's
            // bottom and the average 18 pixels above it.
            tSetPosition(cx + 126 - tStrlen(v), cy + 50 - 32);
            beginTooltip();
            tPrint("%s", v);
            snprintf(tip, sizeof tip, "%s%s", QUOTATIP, countline);
            endTooltip(tip);
            tSetFontSize(16);
            if (avg)
                tSetColor(255, 255, 255);
            else
                colour("grey");
            snprintf(v, sizeof v, "%d", avg);
            tSetPosition(cx + 126 - tStrlen(v), cy + 50 - 18);
            beginTooltip();
            tPrint("%s", v);
            snprintf(tip, sizeof tip,
                     "Average number of ships per squadron.\nTakes into account ships in production & repair.%s",
                     countline);
            endTooltip(tip);
            tSetShadowMode(0);
            tSetColor(255, 255, 255);
            n++;
        }
    }
    // The cell count tells the caller how much of the page the grid fills.
    return n;
}

} // namespace

void runFleetShipyard(int sx, int sy) {
    drawFleetRightImage();
    // SELECTED_FLEET indexes the fleet list directly with no bounds check.
    CFleet& f = Fleet[(size_t)SELECTED_FLEET];
    tSetFontSize(12);
    const int tw = tStrlen("Time Table") + 10;
    GUI.addButton(1000, 665 - tw / 2, 665, tw, GUI_AUTO, "Time Table");
    GUI.addTooltip(1000, "How long the shipyards take to build each hull");
    if (GUI.checkEvent(1000)) {
        H_MODE = 101;
        HS_MODE = 0;
    }
    int y = sy;
    priorityArea(f, sx, y);
    // The priority area's 36 pixels plus a 14-pixel gap.
    y += 2 * 12 + 12 + 14;
    int h = 0;
    // Nothing below the hull area is drawn when hullArea fails to get a quota row.
    if (!hullArea(f, sx, y, h)) return;
    y += h + 8;
    readouts(f, sx, y);
    y += 26;
    yardArea(sx, y);
    y += 2 * 16 + 8 + 14;
    int hulls = hullGrid(f, sx, y);
    // Help is shown only when the grid has 18 cells or fewer, that is, at most six rows of three.
    if (hulls <= 18) showHelp("fleet-shipyard", 746, sx);
}
