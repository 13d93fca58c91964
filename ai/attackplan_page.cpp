// Tester views of the computer players, drawn at the text cursor by the
// Intelligence page and the developer panel: the attack plans with a button
// that finds the target on the map, and a race's budget and stocks.
#include "ai/attackplan_page.h"

#include "ai/attackplan.h"

#include "engine/gui/gui.h"
#include "engine/gui/tooltip.h"
#include "engine/text.h"
#include "interface/page.h"
#include "interface/starmap.h"
#include "model/globals.h"
#include "model/planet.h"

#include <cstdio>

namespace {

// Each plan row gets its own button id, the base plus the plan's index, so plan 3's Find button is
// 7003.
const int BUTTON_FIND_BASE = 7000; // + plan id

// An owner outside the table gives an empty name, so the tooltip never reads past the Owner array.
const char* ownerName(int o) { return (o >= 0 && o < OWNER_NUM) ? Owner[o].name : ""; }

void planLine(int id, int showowner) {
    const CAIplan& p = AIplan[id];
    const int o = p.owner;
    // A target outside the planet table falls back to planet 0, but only for the name lookup; Find
    // then does nothing, since it needs a target above 0.
    const int target = (p.planet >= 0 && p.planet < PLANET_NUM) ? p.planet : 0;
    tSetFontSize(12);
    beginTooltip();
    interfaceDrawOwnerCrest(o, 18);
    if (showowner) {
        tSetColor(Owner[o].r, Owner[o].g, Owner[o].b);
        tPrint("Owner: %d ", o);
        tSetColor(255, 255, 255);
    }
    // eta holds an absolute turn and is shown as turns left: eta 42 on turn 40 prints 2.
    tPrint("Type: %d (eta: %d) ", p.type, p.eta - Game.turn);
    tPrint("Target: #%d (%s)", p.planet, Planet[target].name);
    char tip[160];
    snprintf(tip, sizeof(tip), "%s vs %s\nPower:%d\nTired:%d", ownerName(o), ownerName(Planet[target].owner), p.power,
             p.tired);
    endTooltip(tip);
    tSetFontSize(8);
    // The button goes 8 pixels right of where the printed row ended, in the smaller font, and is
    // checked for a click at once in the same frame.
    GUI.addButton(BUTTON_FIND_BASE + id, tGetX() + 8, tGetY(), GUI_AUTO, GUI_AUTO, "Find");
    if (GUI.checkEvent(BUTTON_FIND_BASE + id) && target > 0) mapCenterOnPlanet(target);
    tSetFontSize(12);
    tPrint("\n");
}

} // namespace

void intelligenceAIPlanViewer(int oid) {
    tSetFontSize(12);
    tSetColor(255, 255, 255);
    tPrint("[dev] AIplan viewer ");
    if (oid <= 0)
        tPrint("(ALL)\n");
    else
        tPrint("(owner:%d)\n", oid);
    // Rows are grouped by race: owners outer, from 2 up, plans inner, from index 1. Only plans
    // with status 1 are listed.
    for (int o = 2; o < OWNER_NUM; o++) {
        if (oid > 0 && o != oid) continue;
        for (int i = 1; i < (int)AIplan.size(); i++)
            if (AIplan[i].status == 1 && AIplan[i].owner == o) planLine(i, oid <= 0);
    }
}

void intelligenceDevVariablesViewer(int oid) {
    // Owners outside the table draw nothing at all.
    if (oid <= 0 || oid >= OWNER_NUM) return;
    const COwner& w = Owner[oid];
    tPrint("Budget(shouldbezero): %f ", (double)w.aibudget);
    tPrint("Offensives stored %.2f\n", (double)w.airegularoffensive);
    tPrint("Offensives last turn +%.2f\n", (double)w.ailastplus_regularoffensive);
    tPrint("Offensives(Emergency) stored %.2f\n", (double)w.aiemergencyoffensive);
    tPrint("Offensives(Emergency) last turn +%.2f\n", (double)w.ailastplus_emergencyoffensive);
}
