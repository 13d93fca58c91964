// The Officers page of the Fleet screen: the fleet's officer averages, its
// admiral, vice admiral and political officer, the admiral's summons to the
// court, and the paged gallery of its commodores.
#include <cstdio>
#include <vector>

#include "court/personnel_records.h"
#include "engine/cursor.h"
#include "engine/easydraw.h"
#include "engine/gui/gui.h"
#include "engine/gui/tooltip.h"
#include "engine/nameddata.h"
#include "engine/text.h"
#include "interface/page.h"
#include "military/fleet_command.h"
#include "military/fleet_pages.h"
#include "military/military.h"
#include "military/military_draw.h"
#include "model/globals.h"

namespace {

// The gallery page is 1-based. It is kept between frames and between fleets and is clamped against
// the current commodore count each frame, so a page past the end, left by a larger fleet, falls
// back to the last one. fleetOfficersReset sets it back to 1.
int g_page = 1; // commodore gallery page, kept between frames and fleets

// Draws one officer average as a label, a number and a bar, centred on x 180. The number is the
// mean of the high and low rank averages, and the tooltip gives both. The bar counts 12 as full:
// high 8 and low 6 show 7.00 and a bar of about 58%.
void averageColumn(const char* label, float high, float low, const char* format, int y) {
    char tip[300];
    // The format takes two floats, high rank first and then low rank, in that order.
    snprintf(tip, sizeof tip, format, high, low);
    const float v = (high + low) / 2;
    tSetFontSize(12);
    tSetColor(255, 255, 255);
    tSetPosition(120 + 60 - tStrlen(label) / 2, y);
    beginTooltip();
    tPrint("%s", label);
    endTooltip(tip);
    char num[24];
    snprintf(num, sizeof num, "%.2f", v);
    tSetFontSize(16);
    tSetPosition(120 + 60 - tStrlen(num) / 2, y + 14);
    beginTooltip();
    tPrint("%s", num);
    endTooltip(tip);
    progressbarRender(v / 12 * 100, 155, y + 34, 50, 5);
}

} // namespace

void fleetOfficersReset() { g_page = 1; }

void runFleetOfficers(int sx, int sy) {
    (void)sy;
    // SELECTED_FLEET is used without a bounds check here; runFleet checks it with
    // fleetIsSelectable before it calls this page. sy is unused.
    CFleet& f = Fleet[(size_t)SELECTED_FLEET];
    const int y0 = tGetY() + 20;
    const COwner& p = Owner[PLAYEROWNERID];
    // The crest is drawn only when the player has a crest file. A crest with fixed colours is
    // drawn untinted (white); any other crest takes the player's colour.
    if (p.crestfilename[0]) {
        if (p.crestfixedcolors)
            gSetColor(255, 255, 255, 255);
        else
            gSetColor(p.r, p.g, p.b, 255);
        // Right of the vice admiral, clear of the three portraits.
        gBlit(p.crestfilename, 668, y0 + 10, 128, 128);
        // The colour is reset so that later blits are not tinted.
        gSetColor(255, 255, 255, 255);
    }

    averageColumn("Competence", f.avghighofficercompetence, f.avglowofficercompetence,
                  "Average competence of all high rank officers (admiral, vice admiral, political officer) in this "
                  "fleet %.2f\nAverage competence of all low rank officers (commodores) in this fleet %.2f",
                  y0 + 50);
    // This column sits 51 pixels below the competence column.
    averageColumn("Loyalty", f.avghighofficerloyalty, f.avglowofficerloyalty,
                  "Average loyalty of all high rank officers (admiral, vice admiral, political officer) in this fleet "
                  "%.2f\nAverage loyalty of all low rank officers (commodores) in this fleet %.2f",
                  y0 + 50 + 40 + 11);

    miliaryDrawOfficerPortrait(OFFICE_ADMIRAL, SELECTED_FLEET, 0, f.admiralid, 395, 150);
    // The political officer's portrait appears only when the fleet has one. The admiral and the
    // vice admiral are drawn in every case.
    if (f.haspoliticalofficer)
        miliaryDrawOfficerPortrait(OFFICE_POLITICALOFFICER, SELECTED_FLEET, 0, f.politicalofficerid, 255, 170);
    miliaryDrawOfficerPortrait(OFFICE_VICEADMIRAL, SELECTED_FLEET, 0, f.viceadmiralid, 535, 170);

    // The summons state switches the button's label and shrinks its font for the longer "Cancel"
    // text.
    const int summoned = fleetAdmiralIsSummoned(SELECTED_FLEET);
    const int audience = Game.audiencethisturn != 0;
    tSetFontSize(summoned ? 9 : 11);
    // During an audience the button only looks disabled. The click is still caught, and the
    // `!audience` test below ignores it.
    if (audience) GUI.setButtonColorDisabled();
    GUI.addButton(330, 385, y0 + 170, 142, GUI_AUTO, summoned ? "Cancel summon to the court" : "Summon to the court");
    GUI.restoreDefaultButtonColor();
    if (audience)
        GUI.addTooltip(330, "Audience already in progress.\nYou will be able to summon an admiral the next turn.");
    else if (summoned)
        GUI.addTooltip(330, "Cancel summon to the court request.");
    else
        GUI.addTooltip(330, "Request the presence of the Admiral upon the nearest audience.\nOnly one admiral can be "
                            "summoned per audience (other summon requests will be canceled).");
    // The result of the summons or cancel call is not used. A refusal, such as a fleet with no
    // admiral, leaves the button unchanged on the next frame.
    if (GUI.checkEvent(330) && !audience) {
        if (summoned)
            fleetCancelSummon(SELECTED_FLEET);
        else
            fleetSummonAdmiral(SELECTED_FLEET);
    }

    // The gallery pages count the commodores it numbers, so none falls past the last page.
    std::vector<int> commodores;
    // The list is rebuilt every frame, so commodores who join or leave show up at once.
    fleetCommodores(SELECTED_FLEET, commodores);
    const int pages = fleetOfficerPageCount((int)commodores.size());
    // The page is clamped before the arrows are placed, so "<" appears only when an earlier page
    // exists and ">" only when a later one does.
    g_page = fleetOfficerClampPage(g_page, pages);
    // The arrows are 10 pixels wide. They are as tall as the skin's audience scroll height and
    // centred on y 530.
    const int ah = getVariable("audiencescroll:h");
    tSetFontSize(12);
    if (g_page > 1) {
        GUI.addButton(398, getVariable("officersscrollprev:x"), 530 - ah / 2, 10, ah, "<");
        GUI.addTooltip(398, "Previous page of commodores");
        if (GUI.checkEvent(398)) g_page--;
    }
    if (g_page < pages) {
        GUI.addButton(399, getVariable("officersscrollnext:x"), 530 - ah / 2, 10, ah, ">");
        GUI.addTooltip(399, "Next page of commodores");
        if (GUI.checkEvent(399)) g_page++;
    }
    // A second clamp keeps a click from this frame within 1..pages before the portraits are
    // chosen.
    g_page = fleetOfficerClampPage(g_page, pages);
    // This is the index of the page's first commodore. Page 3 shows indices 20 to 29.
    const int first = (g_page - 1) * FLEET_OFFICERSPERPAGE;
    for (int k = first; k < first + FLEET_OFFICERSPERPAGE && k < (int)commodores.size(); k++) {
        const int id = commodores[(size_t)k];
        // Each page holds two rows of five. The eighth portrait of a page (k - first = 7) falls in
        // column 2, row 1, at x 395, y 535.
        const int c = (k - first) % 5, r = (k - first) / 5;
        const CPersonnel& o = Personnel[(size_t)id];
        // A commodore with no squadron is drawn with the unassigned commodore's office.
        const int office = o.squadron ? OFFICE_COMMODORE : OFFICE_UNASSSIGNEDCOMMODORE;
        miliaryDrawOfficerPortrait(office, SELECTED_FLEET, o.squadron, id, 145 + c * 125, 360 + r * 175);
    }
    // This message is only shown when the fleet has no commodores at all, so no page is ever empty
    // while commodores exist.
    if (commodores.empty()) {
        tSetFontSize(14);
        tSetColor(200, 200, 200);
        tSetPosition(145, 380);
        tPrint("No commodores serve in this fleet yet.");
        tSetColor(255, 255, 255);
    }
    tSetPosition(sx, 700);
    showHelp("fleet-officers", 746, sx);
}
