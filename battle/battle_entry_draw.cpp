// The battle entry the battle list and the report page share: the planet
// with its owner and orbit holder, the sides and the forces present, then
// Observe / Auto while the battle waits, or the winner with its casualties
// and the ground invasion once it is fought. Also the owner crest the
// battle pages draw.
#include "battle/battle_entry_draw.h"

#include "battle/battle.h"
#include "battle/battle_view.h"
#include "engine/easydraw.h"
#include "engine/gui/gui.h"
#include "engine/gui/tooltip.h"
#include "engine/log.h"
#include "engine/text.h"
#include "interface/page.h"
#include "interface/starmap.h"
#include "military/military_draw.h"
#include "military/military_records.h"
#include "model/globals.h"
#include "model/planet.h"

#include <cstdio>

namespace {

// Each battle b owns three ids from BID_ENTRY + 3 * b: Observe at +0, Auto at +1 and Find at +2.
// For example, battle 2 gets 3206, 3207 and 3208, so entries drawn on the same page never share a
// button.
enum {
    BID_ENTRY = 3200, // + 3 per battle: Observe, Auto, Find
};

// An owner outside 0..OWNER_NUM-1 gives an empty string, so the result can always go straight into
// a format.
const char* ownerName(int o) { return o >= 0 && o < OWNER_NUM ? Owner[o].name : ""; }

// Returns the first battle on the planet, as a linear walk of the list. Any further battle on that
// planet is never shown by this entry.
int battleOfPlanet(int pid) {
    for (int b = 0; b < (int)Battle.size(); b++)
        if (Battle[(size_t)b].planet == pid) return b;
    return -1;
}

// Owner 0 and owners above OWNER_MAX draw nothing and add no tooltip.
void crestWithTip(int owner, int x, int y, int si, const char* tip) {
    if (owner < 1 || owner > OWNER_MAX) return;
    interfaceBlitOwnerCrest(owner, x, y, si);
    addTooltip(x, y, si, si, tip);
}

} // namespace

void battleShowBattleOverPlanet(int pid) {
    const int x0 = tGetX(), y0 = tGetY();
    const int b = battleOfPlanet(pid);
    // The planet range is checked here so that Planet[pid] below is in bounds.
    if (b < 0 || pid < 1 || pid >= PLANET_NUM) {
        Log.e("battleShowBattleOverPlanet batle not found! ABORTED\n");
        tPrint("ERROR: bid");
        return;
    }
    const CBattle& bt = Battle[(size_t)b];
    const CPlanet& p = Planet[pid];
    char buf[256];

    snprintf(buf, sizeof buf, "data/images/planet/planet%d.png", (int)p.type);
    gSetColor(255, 255, 255, 255);
    gBlit(buf, x0, y0, 75, 75);
    snprintf(buf, sizeof buf, "Owner: %s", ownerName(p.owner));
    crestWithTip(p.owner, x0, y0, 32, buf);
    snprintf(buf, sizeof buf, "Orbit control: %s", ownerName(p.spaceowner));
    // 75 / 2 - 12 is 25, which centres the 24-pixel orbit crest over the 75-pixel planet picture.
    crestWithTip(p.spaceowner, x0 + 75 / 2 - 12, y0, 24, buf);

    const int tx = x0 + 78;
    tSetFontSize(16);
    // The title is white when the player takes part in the battle and black otherwise.
    if (bt.hasplayer)
        tSetColor(255, 255, 255);
    else
        tSetColor(0, 0, 0);
    tSetPosition(tx, y0);
    tPrint("Battle over %s ", p.name);
    tSetColor(255, 255, 255);
    tSetFontSize(12);
    GUI.addButton(BID_ENTRY + 3 * b + 2, tGetX(), y0, GUI_AUTO, GUI_AUTO, "Find");
    if (GUI.checkEvent(BID_ENTRY + 3 * b + 2)) mapCenterOnPlanet(pid);
    // The side crests start 8 pixels to the right of GUISystem.prevobj_ex and step 23 pixels
    // apart.
    int cx = GUISystem.prevobj_ex + 8;
    for (int sid : battleSidesOf(b)) {
        int o = BattleSide[(size_t)sid].owner;
        crestWithTip(o, cx, y0, 22, ownerName(o));
        cx += 23;
    }

    int mx = tx;
    // Each drawn military advances mx by 23. After k drawings mx is tx + 23k, and the loop stops
    // once that passes tx + 360, so at most 16 militaries are drawn.
    for (CMilitary& m : Military) {
        if (m.planet != pid || m.status <= 0 || m.intransit) continue;
        militaryDraw(mx, y0 + 26, 24, &m, 0);
        mx += 23;
        if (mx > tx + 360) break; // a crowded orbit keeps to the entry
    }
    gSetColor(255, 255, 255, 255);

    const int ry = y0 + 54;
    tSetFontSize(16);
    tSetPosition(tx, ry);
    // A status below 1 means the battle has been fought; executeSpaceBattle sets it to -1 when it
    // finishes.
    if (bt.status < 1) {
        beginTooltip();
        tPrint("Space battle winner: ");
        // The crest is drawn and the text shifted 19 pixels only when the winner is a real owner.
        const bool winner = bt.winner > 0 && bt.winner <= OWNER_MAX;
        if (winner) {
            interfaceBlitOwnerCrest(bt.winner, tGetX(), ry + 2, 16);
            tSetPosition(tGetX() + 19, ry);
        }
        // No side held the orbit (all fell, or the phases ran out).
        tPrint("%s ", winner && ownerName(bt.winner)[0] ? ownerName(bt.winner) : "none");
        endTooltip(battleCasualtiesTooltip(b));
        // Invasion progress is shown only once the battle has been fought and some owner is
        // invading.
        if (p.invasionowner > 0) {
            tSetPosition(tx, ry + 20);
            beginTooltip();
            tPrint("Ground invasion progress %d%% ", p.invasionprogress);
            endTooltip(
                "Ground forces invasion progress, when it reach 100% the planet is taken over\n * Increased each "
                "turn a bit due to orbital bombardment\n * Increased each turn significantly based on "
                "difference in ground troops\n * If an invader loses the control of the orbit the progress is "
                "reset\n(note that some races can take over a planet instantly)");
            crestWithTip(p.invasionowner, tGetX(), ry + 22, 16, ownerName(p.invasionowner));
        }
    } else {
        // Observe and Auto appear only while the battle still waits to be fought.
        GUI.addButton(BID_ENTRY + 3 * b, tx, ry, 100, 30, "Observe");
        if (GUI.checkEvent(BID_ENTRY + 3 * b)) battleObserve(b);
        GUI.addButton(BID_ENTRY + 3 * b + 1, tx + 108, ry, 100, 30, "Auto");
        if (GUI.checkEvent(BID_ENTRY + 3 * b + 1)) battleAutoResolve(b);
    }
    // The cursor ends BATTLE_ENTRY_H + 8 pixels below the top, so the next entry starts there.
    tSetPosition(x0, y0 + BATTLE_ENTRY_H + 8);
    battleUpdateUnresolvedFlag();
}
