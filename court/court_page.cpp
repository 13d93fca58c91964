// The court page: the courtiers of the six departments in three ranks, the
// factions' influence and their unbalance, the departments view with the
// bonuses the court's competence gives, and the courtier management dialog
// over the court moves of court/court.cpp.
#include "court/court_page.h"

#include "court/audience.h"
#include "court/audience_page.h"
#include "court/court.h"
#include "court/courtdepartments.h"
#include "court/personnel_portrait_draw.h"
#include "court/personnel_records.h"
#include "engine/audio.h"
#include "engine/easydraw.h"
#include "engine/gui/gui.h"
#include "engine/gui/tooltip.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/nameddata.h"
#include "engine/text.h"
#include "interface/page.h"
#include "interface/screenmodes.h"
#include "model/globals.h"

#include <cstdio>
#include <string>

namespace {

// Set to 1 by runCourt on the frame a grid box is clicked. While it is set, runCourt freezes the
// GUI around that frame's dialog, and it is cleared after the dialog is drawn; courtPageReset also
// clears it.
int g_justchanged = 0;

// Shared by the page's points counter and the dialog's "political points left" line, so both give
// the same explanation.
const char* const POLITICAL_TOOLTIP =
    "Political points\nYou are limited to make certain number of court changes.\nThese points replenish after each "
    "audience.";

// The official in a seat, 0 for an empty seat or a saved value that names no official.
int seatOfficial(int d, int r) {
    const int id = Game.courtmatrix[d][r];
    // Id 0 and any id at or past the end of Personnel both read as an empty seat. With 10 records
    // (ids 0..9), a saved 10 gives 0, so callers can index Personnel with any nonzero result.
    return id > 0 && id < (int)Personnel.size() ? id : 0;
}

void printPoliticalPoints(int x, int y) {
    tSetFontSize(18);
    tSetPosition(x, y);
    beginTooltip();
    tSetColor(255, 255, 255);
    tPrint("Political pts");
    // Red once no points remain (0 or below), yellow while any are left.
    if (Game.courtmovepts <= 0)
        tSetColor("red");
    else
        tSetColor("yellow");
    tPrint(" %d ", Game.courtmovepts);
    endTooltip(POLITICAL_TOOLTIP);
    tSetColor(255, 255, 255);
}

void drawFactionRow(int x, int y) {
    tSetFontSize(18);
    tSetPosition(x, y);
    // Lists the factions by rank rather than by id: for rank k it takes the lowest faction id
    // whose factionrank is k. If two factions share a rank, only the lower id is shown and a rank
    // nobody holds is skipped, so fewer than five crests can appear.
    for (int k = 1; k <= 5; k++) {
        int f = 0;
        for (int i = 1; i <= 5 && !f; i++)
            if (Game.factionrank[i] == k) f = i;
        if (!f) continue; // a saved rank table without this rank
        const int power = Game.factionpower[f];
        char tip[1024];
        // snprintf cuts the tooltip at 1023 characters when the two faction texts are long,
        // instead of writing past tip.
        snprintf(tip, sizeof tip, "%s faction\nInfluence %d%%\n\n%s\n---\n%s", courtGetFactionName(f), power,
                 CourtFaction[f].descorigin.c_str(), CourtFaction[f].desc.c_str());
        beginTooltip();
        gSetColor(255, 255, 255, 255);
        tDrawImage(personnelFactionCrest(f), 22);
        tSetColor(255, 255, 255);
        tPrint("%d%%", power);
        endTooltip(tip);
        tPrint(" ");
    }
}

void drawUnbalanceLine(int x, int y) {
    tSetFontSize(10);
    tSetPosition(x, y);
    beginTooltip();
    tSetColor(255, 255, 255);
    tPrint("Unbalance between factions: %d (", Game.courtfactionunbalance);
    // A penalty of 0 shows a green OK, 1..4 a yellow "Stability -n" and 5 or more a red one.
    const int penalty = courtStabilityPenalty(Game.courtfactionunbalance);
    if (penalty > 0) {
        tSetColor(penalty > 4 ? "red" : "yellow");
        tPrint("Stability -%d", penalty);
    } else {
        tSetColor("green");
        tPrint("OK");
    }
    tSetColor(255, 255, 255);
    tPrint(")");
    endTooltip("You don't want a single faction to become too influential, it's dangerous.\nThe ideal influence of "
               "each faction is 20%.\n\nIf there is a too high unbalance between factions the Stability of the "
               "Empire suffers.\nLow Stability causes generation of additional rebel points (some factions might "
               "think they might try to run the Empire without the Emperor).");
}

// The dialog's right side: headline, words, option buttons and note, as the
// audience definition protocol left them in AudienceTmp. Returns the option
// clicked this frame, 0 none.
int printDialogText(int x, int y) {
    audiencePrintHeadlineAndText(x, y);
    // by starts under the headline and text. Each shown option takes a 32 px button plus a 3 px
    // gap, so three options end 105 px lower.
    int clicked = 0, by = tGetY();
    for (int n = 1; n <= AUDIENCE_OPTION_MAX; n++) {
        const CAudienceOption& o = AudienceTmp.AudienceOption[n];
        // Options without status 1 are left out but keep their slot number, so button ids stay
        // equal to option numbers even with gaps.
        if (o.status != 1) continue;
        tSetFontSize(12);
        if (tStrlen(o.text) > 500) tSetFontSize(11);
        if (tStrlen(o.text) > 500) tSetFontSize(10);
        GUI.addButton(n, x, by, 550, 32, o.text.c_str());
        if (!o.tooltip.empty()) addTooltip(x, by, 550, 32, o.tooltip);
        // The GUI id is the option number itself, which is what the caller hands to
        // courtProcessDecision.
        if (GUI.checkEvent(n)) clicked = n;
        by += 35;
    }
    // The note sits 4 px under the last button and wraps at 600 px; the caller places the points
    // line relative to where this leaves the cursor.
    tSetPosition(x, by + 4);
    if (!AudienceTmp.note.empty()) {
        tSetFontSize(10);
        interfacePrintAutoNewline(AudienceTmp.note.c_str(), 600, 0);
        tNewline();
    }
    return clicked;
}

} // namespace

void courtPageReset() { g_justchanged = 0; }

// Departments sit in 130 px columns, from x 20 for department 1 to 670 for department 6. Ranks are
// 175 px apart below a 20 px header, so rank 3 of any department starts at sy + 370.
void courtSeatBoxPosition(int department, int rank, int sy, int* x, int* y) {
    *x = 130 * department - 110;
    *y = sy + 20 + (rank - 1) * 175;
}

void displayCourtierBox(int x, int y, int id, int selected) {
    // An empty seat or a bad id draws nothing, so callers need not check first.
    if (id <= 0 || id >= (int)Personnel.size()) return;
    const CPersonnel& p = Personnel[(size_t)id];
    // The selected box gets a two-step translucent white halo, 2 px and 1 px wider than the box on
    // each side.
    if (selected) {
        gFillRect(x - 2, y - 2, 126, 174, 255, 255, 255, 100);
        gFillRect(x - 1, y - 1, 124, 172, 255, 255, 255, 200);
    }
    gSetColor(255, 255, 255, 255);
    gBlit("data/images/portrait/portraitframe.png", x, y);
    personnelDrawOfficeBar(p.office, x + 28, y - 3);
    personnelDrawPortrait(id, x + 13, y + 13);
    if (p.fire) gBlit("data/images/portrait/fire.png", x + 13, y + 13, 96, 96);
    personnelDrawFactionCrest(p.faction, x + 15, y + 15, "Faction affiliation - %s.\n(faction's influence %d%%)");
    personnelDrawStatsArea(id, x, y, 1);
    // Restores white drawing, black text and full alpha after the portrait and stats helpers, so
    // the next box or text starts from the same state.
    gSetColor(255, 255, 255, 255);
    tSetColor(0, 0, 0);
    tSetAlpha(255);
}

void showAndProcessCourtDecision() {
    // Four overlapping rectangles: two translucent black ones a pixel apart as a soft edge, an
    // opaque dark one, then the grey panel.
    gFillRect(16, 220, 779, 515, 0, 0, 0, 100);
    gFillRect(15, 221, 781, 513, 0, 0, 0, 100);
    gFillRect(16, 221, 779, 513, 0, 0, 0, 200);
    gFillRect(17, 222, 777, 511, 100, 100, 100, 255);
    const int id = SELECTED_COURTIER;
    int d, r;
    courtFindSeat(id, &d, &r);
    displayCourtierBox(25, 230, id, 0);

    tSetShadowMode(1);
    tSetFontSize(14);
    tSetPosition(25, 408);
    const char* influencetip =
        "Influence in the imperial court depends on character's rank.\nIt determines the multiplier (x2, x3 or x5) "
        "of competence/loyalty/corruption affecting the statistics of the department.\nAlso it determines how many "
        "influence points the courtier's faction gets.";
    beginTooltip();
    tSetColor(255, 255, 255);
    tPrint("Influence:");
    tSetFontSize(18);
    tSetColor("empire");
    tPrint(" x%d", courtRankWeight(r));
    endTooltip(influencetip);
    const char* depttip = "Each courtier belong to one department.\nCourtier's statistics (competence, loyalty, "
                          "corruption) determine how efficient the department is run.";
    const int lineh = 22;
    tSetFontSize(12);
    tSetColor(255, 255, 255);
    const char* of = "Department of";
    // Centres the label on the 128 px column under the portrait: 25 + 64 is its middle, minus half
    // the text width.
    tSetPosition(25 + 64 - tStrlen(of) / 2, 408 + 2 * lineh);
    beginTooltip();
    tPrint("%s", of);
    endTooltip(depttip);
    tSetFontSize(14);
    const char* dname = courtGetDepartmentName(d);
    tSetPosition(25 + 64 - tStrlen(dname) / 2, 408 + 3 * lineh);
    beginTooltip();
    tPrint("%s", dname);
    endTooltip(depttip);

    // Must run before printDialogText, which draws what this writes into AudienceTmp; it runs on
    // every frame the dialog is open.
    courtDefineDecision();
    const int option = printDialogText(173, 230);
    tSetFontSize(14);
    tSetPosition(173, tGetY() + 10);
    beginTooltip();
    tSetColor(255, 255, 255);
    tPrint("You have");
    if (Game.courtmovepts < 1)
        tSetColor("red");
    else
        tSetColor("yellow");
    tPrint(" %d ", Game.courtmovepts);
    tSetColor(255, 255, 255);
    tPrint("political points left");
    endTooltip(POLITICAL_TOOLTIP);
    tSetShadowMode(0);

    GUI.addButtonImage(100, 767, 226, 23, 23, gGetImageIdFromFilename("data/images/interface/iclose.bmp"));
    // Closing clears SELECTED_COURTIER, so runCourt shows the plain grid again from the next frame
    // on.
    if (GUI.checkEvent(100)) SELECTED_COURTIER = 0;
    // The option is carried out after the dialog is drawn. A refusal for lack of points (0) plays
    // sound 20, while done (1) and no such option (-1) stay silent.
    if (option && courtProcessDecision(option) == 0) audioPlaySound(20);
}

void courtRunDepartments() {
    const char* competencetip =
        "Average competence of all courtiers that work in this department.\nHigh rank courtiers affect it more.";
    const char* bonustip = "The bonus/penalty depends on the competence of the courtiers working in this "
                           "department.\n\nNote that bonuses will be applied the turn after competence changed.";
    const char* eventtip = "Upon audience department related events can arise.\nThe competence of the department "
                           "affects the chance of the event being good or bad.";
    const char* protocoltip =
        "Protocol department has no effect on the Empire therefore the competence of courtiers working there is "
        "irrelevant.\nNote that loyalty and corruption in this department still has an effect.\n\nIt's best to use "
        "this department to keep the people you want to keep for political reasons.";
    // Indexed by department - 1; department 6 never reads them, as it prints "No bonus".
    static const char* const LABEL[6] = {"Army morale", "Tax", "Happiness", "Happiness", "Spies", ""};
    static const char* const UNIT[6] = {"%", "%", "", "", "", ""};
    const int top = tGetY() + 6;
    for (int d = 1; d <= 6; d++) {
        // Two columns of three departments.
        const int x = 20 + ((d - 1) / 3) * 395, y = top + ((d - 1) % 3) * 170;
        const float v = Game.department[d].competence;
        const bool protocol = d == 6;
        tSetShadowMode(1);
        tSetFontSize(24);
        tSetColor(255, 255, 255);
        tSetPosition(x, y);
        tPrint("Department of %s", courtGetDepartmentName(d));
        tSetFontSize(14);
        tSetPosition(x, y + 40);
        beginTooltip();
        tPrint("Competence");
        if (protocol)
            tPrint(" irrelevant");
        else {
            // Thresholds are inclusive: 5.00 is red, 7.00 green, 6.50 yellow.
            tSetColor(v <= 5 ? "red" : v >= 7 ? "green" : "yellow");
            tPrint(" %.2f", v);
        }
        endTooltip(protocol ? protocoltip : competencetip);
        tSetColor(255, 255, 255);
        tSetPosition(x, y + 64);
        beginTooltip();
        float second = 0;
        // second is filled on every call but printed only for department 5, whose block then grows
        // by one 24 px line.
        const int bonus = courtDepartmentBonus(d, &second);
        if (protocol)
            tPrint(" No bonus");
        else
            tPrint(" Bonus %s %+d%s", LABEL[d - 1], bonus, UNIT[d - 1]);
        endTooltip(protocol ? protocoltip : bonustip);
        int ly = y + 88;
        if (d == 5) {
            tSetPosition(x, ly);
            beginTooltip();
            tPrint(" Bonus %s %+.2f", "Diplomatic Influence per turn", second);
            endTooltip(bonustip);
            ly += 24;
        }
        tSetPosition(x, ly);
        beginTooltip();
        if (protocol)
            tPrint(" No event");
        else {
            const int good = courtDepartmentGoodEventChance(d);
            // The bad chance is the rest of 100, so a good chance of 65 shows Bad 35%.
            tPrint(" %s event chance: Good %d%%, Bad %d%%", courtGetDepartmentName(d), good, 100 - good);
        }
        endTooltip(protocol ? protocoltip : eventtip);
        tSetShadowMode(0);
    }
    showHelp("imperialcourtdepartments", 746, 10);
}

void runCourt() {
    const int ty = tGetY(), tx = tGetX();
    (void)tx;
    // LS_MODE 1 is the departments view; any other value shows the courtiers' grid and the points
    // counter.
    const int departments = LS_MODE == 1;
    if (!departments) printPoliticalPoints(480, ty + 6);

    tSetFontSize(14);
    const char* toggle = departments ? "Courtiers" : "Departments";
    // The width is measured from the longer label in both modes, so the button keeps its size when
    // it toggles.
    GUI.addButton(1, 643, ty, tStrlen("Departments") + 20, 30, toggle);
    if (GUI.checkEvent(1)) {
        // Switching views drops any selection, so no dialog is carried into or out of the
        // departments view.
        LS_MODE = departments ? 0 : 1;
        SELECTED_COURTIER = 0;
    }

    drawFactionRow(10, ty + 6);
    drawUnbalanceLine(10, ty + 30);
    tSetColor(255, 255, 255);
    tSetPosition(10, ty + 54);
    if (departments) {
        courtRunDepartments();
        return;
    }

    const int sy = ty + COURT_GRID_TOP;
    // A negative id or one past Personnel is logged and dropped before the dialog can index
    // Personnel with it.
    if (SELECTED_COURTIER != 0 && (SELECTED_COURTIER < 0 || SELECTED_COURTIER >= (int)Personnel.size())) {
        Log.e("Illegal courtier id %d (SELECTED_COURTIER) - zeroed\n", SELECTED_COURTIER);
        SELECTED_COURTIER = 0;
    }
    // While a dialog is open, the grid is drawn with no hover effect and clicks on boxes are
    // ignored.
    const int dialog = SELECTED_COURTIER > 0;
    for (int d = 1; d <= 6; d++) {
        const int x = 130 * d - 110;
        // Each column gets its own shade: red grows by 10 per department, from 110 for department
        // 1 to 160 for department 6.
        const int r = 10 * d + 100, g = 200, b = 0;
        gFillRect(x, sy, 122, 20, r, g, b, 255);
        gFillRect(x + 10, sy, 102, 543, r, g, b, 255);
        tSetFontSize(12);
        tSetColor(0, 0, 0);
        const char* name = courtGetDepartmentName(d);
        tSetPosition(x + 61 - tStrlen(name) / 2, sy + 3);
        tPrint("%s", name);
    }
    // First pass: the box under the mouse (the last match wins).
    int hoverd = 0, hoverr = 0;
    // The hit area is 120 by 188 px while ranks are 175 apart, so two boxes of a column overlap by
    // 13 px. In the overlap the box lower on the page wins, because it is checked later.
    for (int d = 1; d <= 6; d++)
        for (int r = 1; r <= 3; r++) {
            if (!seatOfficial(d, r)) continue;
            int x, y;
            courtSeatBoxPosition(d, r, sy, &x, &y);
            if (MOUSEX >= x && MOUSEX <= x + 120 && MOUSEY >= y && MOUSEY <= y + 188) hoverd = d, hoverr = r;
        }
    for (int d = 1; d <= 6; d++)
        for (int r = 1; r <= 3; r++) {
            const int id = seatOfficial(d, r);
            // The hovered box is skipped here so it can be drawn last, on top of its neighbours.
            if (!id || (!dialog && d == hoverd && r == hoverr)) continue;
            int x, y;
            courtSeatBoxPosition(d, r, sy, &x, &y);
            displayCourtierBox(x, y, id, 0);
        }
    if (!dialog) {
        if (hoverd) {
            int x, y;
            courtSeatBoxPosition(hoverd, hoverr, sy, &x, &y);
            // Drawn 5 px up and to the left of its seat with the highlight, so it stands out from
            // the grid.
            displayCourtierBox(x - 5, y - 5, seatOfficial(hoverd, hoverr), 1);
            if (MOUSECLICKED == 1) {
                SELECTED_COURTIER = seatOfficial(hoverd, hoverr);
                g_justchanged = 1;
            }
        }
        // With no selection the page ends with its help. A courtier picked on an earlier frame
        // falls through to his dialog.
        if (SELECTED_COURTIER <= 0) {
            tSetColor(255, 255, 255);
            showHelp("imperialcourt", 746, 10);
            return;
        }
    }
    // A courtier clicked this frame gets his dialog at once, its buttons frozen.
    if (g_justchanged) GUI.setFreezeMode(1);
    showAndProcessCourtDecision();
    if (g_justchanged) GUI.setFreezeMode(0);
    // Cleared here so that only the frame of the click is frozen.
    g_justchanged = 0;
}
