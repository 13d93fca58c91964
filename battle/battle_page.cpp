// The battle screen: the planet with every combat group around it, one row
// of unit-class boxes per side, the phase counter, the phase controls and
// the Overview / Units / Logs / Summary tabs; plus the drawing pieces the
// other battle pages share (crest, bar, side panel).
#include "battle/battle.h"
#include "battle/battle_pages.h"
#include "battle/battle_view.h"
#include "battle/combat.h"
#include "battle/combatlog.h"
#include "engine/cursor.h"
#include "engine/easydraw.h"
#include "engine/engine.h"
#include "engine/gui/gui.h"
#include "engine/gui/tooltip.h"
#include "engine/ini.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/nameddata.h"
#include "engine/text.h"
#include "interface/mapnofocus.h"
#include "interface/page.h"
#include "interface/starmap.h"
#include "military/military.h"
#include "military/shipdesign.h"
#include "model/globals.h"
#include "model/planet.h"
#include "model/screenstate.h"

#include <SDL2/SDL_keycode.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

const char* const IMG_CLOSE = "data/images/interface/iclose.bmp";

// Button ids of the screen (the window tests find them by these).
enum {
    BID_NEXT = 3001,
    BID_AUTO = 3002,
    BID_TAB = 3010, // + page 0..3
    BID_CONTINUE = 3020,
    BID_LOGS = 3021,
    BID_CLOSEPANEL = 3022,
};

int g_unitScroll[2] = {0, 0};

// Widths the layout is built from: the Logs and Summary panel; the rows of
// side boxes reach SIDEROW_REACH either side of the centre (eight boxes);
// a group reaches 32 pixels from its point towards the planet (half its
// picture) and away from it half its picture, a gap and its name (at most
// GROUP_NAME wide).
const int SIDEPANEL_W = 800, SIDEROW_REACH = 370, GROUP_PICTURE = 32, GROUP_GAP = 3, GROUP_NAME = 100;

// Where the battle stands: the planet, the groups around it and the rows of
// side boxes take the part of the screen the open page leaves free, so that
// no panel hides them; the same rules at every window size.
struct SStage {
    int cx = 0;       // centre of the free part
    int spread = 200; // largest distance of the groups from the planet
    int panelw = 300; // width of each Units panel
    int panely = 0;   // top of the Units panels
    int shown = 1;    // 0: the free part is too narrow, the battle is not drawn
};

// Bottom of the rows of side boxes: the player's and the first other side's
// rows share the top line, every further side adds one.
int sideRowsBottom() {
    int others = 0;
    for (int sid : battleSidesOf(SELECTED_BATTLE))
        if (BattleSide[(size_t)sid].owner != PLAYEROWNERID) others++;
    return 1 + 48 * std::max(0, others - 1) + 46;
}

int ownerOk(int o) { return o >= 1 && o <= OWNER_MAX; }
int designOk(int d) { return d > 0 && d < (int)ShipDesign.size(); }

// How far a group reaches away from the planet with the battle's widest name
// (names are cut down to GROUP_NAME by a smaller size).
int groupOuterReach() {
    const int size = tGetFontSize();
    tSetFontSize(10);
    int widest = 0;
    for (const SBattleViewGroup& g : battleViewGroups(SELECTED_BATTLE))
        if (designOk(g.design)) widest = std::max(widest, tStrlen(ShipDesign[(size_t)g.design].name));
    tSetFontSize(size);
    return GROUP_PICTURE + GROUP_GAP + std::min(widest, GROUP_NAME);
}

SStage stage() {
    const int W = Config.screenwidth;
    SStage s;
    s.cx = W / 2;
    if (BS_MODE == 1) {
        s.panelw = std::min(300, W / 4);
        const int outer = groupOuterReach();
        s.spread = std::min({200, s.cx - s.panelw - outer - 4, W - s.panelw - outer - 4 - s.cx});
        if (s.cx - SIDEROW_REACH < s.panelw || s.cx + SIDEROW_REACH > W - s.panelw) s.panely = sideRowsBottom() + 4;
    } else if (BS_MODE == 2 || BS_MODE == 3) {
        s.cx = (SIDEPANEL_W + W) / 2;
        s.shown = W - SIDEPANEL_W >= 2 * SIDEROW_REACH + 8;
    }
    return s;
}

void namedTextColor(const char* name) { tSetColor(name); }

// The centred text of a line at y.
void printCentered(int cx, int y, const char* s) {
    tSetPosition(cx - tStrlen(s) / 2, y);
    tPrint("%s", s);
}

void drawImage(const char* file, int x, int y, int w, int h, int mirrored, int alpha) {
    gSetColor(255, 255, 255, alpha);
    if (mirrored) gSetMode(GRAPHICSMODE_FLIPHORIZONTAL, 1);
    gBlit(file, x, y, w, h);
    if (mirrored) gSetMode(GRAPHICSMODE_FLIPHORIZONTAL, 0);
    gSetColor(255, 255, 255, 255);
}

void bottomBar(int W, int H) {
    GUI.setLayoutColor("GUIlayout-bg");
    GUI.drawLayoutBackground(0, H - 60, W - 1, H - 1);
    GUI.drawLayoutExtrude(5, H - 55, W - 6, H - 6);
    mapNoFocusNoZoomZone(0, H - 60, W - 1, H - 1);
}

void phaseControls(int W, int H) {
    const int y = H - 50;
    tSetFontSize(16);
    tSetColor(255, 255, 255);
    tSetPosition(10, y);
    if (battleShowsNextPhase()) {
        GUI.addButton(BID_NEXT, 10, y, 200, 40, "Next phase [space]");
        if (GUI.checkEvent(BID_NEXT) || SIMPLEKEY == SDLK_SPACE) battleNextPhase();
        if (Settings.testermode && battleShowsNextPhase()) {
            GUI.addButton(BID_AUTO, 220, y, 80, 40, "Auto");
            if (GUI.checkEvent(BID_AUTO)) battleAutoRemainingPhases();
        }
    }
    static const char* const TABS[4] = {"Overview", "Units", "Logs", "Summary"};
    int x = W - getVariable("battlebuttons:x") - tStrlen("Overview") - 20;
    for (int t = 0; t < 4; t++) {
        if (BS_MODE != t) GUI.setButtonColorUnselected();
        int w = tStrlen(TABS[t]) + 24;
        GUI.addButton(BID_TAB + t, x, y, w, 40, TABS[t]);
        GUI.restoreDefaultButtonColor();
        if (GUI.checkEvent(BID_TAB + t)) BS_MODE = t;
        x += w + 4;
    }
}

void sideRows(int cx) {
    if (!battleSelectedIsValid()) return;
    int others = 0;
    tSetFontSize(12);
    ttSetShadowModeAndColor(2, 0, 0, 0);
    for (int sid : battleSidesOf(SELECTED_BATTLE)) {
        CBattleSide& bs = BattleSide[(size_t)sid];
        int player = bs.owner == PLAYEROWNERID;
        int boxes = battleSideBoxCount(SELECTED_BATTLE, bs);
        int y = player ? 1 : 1 + 48 * others;
        for (int k = 0; k < boxes; k++) {
            int x = player ? cx - 90 - 40 * k : cx + 50 + 40 * k;
            battleDrawSideUnitClassBox(&bs, k + 1, x, y, 38, 38);
        }
        if (!player) others++;
    }
    tSetShadowMode(0);
}

void phaseCounter(int cx) {
    tSetColor(255, 255, 255);
    tSetFontSize(18);
    printCentered(cx, 10, "Phase");
    tSetFontSize(55);
    char n[16];
    snprintf(n, sizeof n, "%d", BATTLE_PHASE);
    printCentered(cx, 30, n);
    addTooltip(cx - 40, 10, 80, 80, "Phase of the battle\nMaximum 9 phases.");
}

// Centred over the battle at y 180, or in the bottom bar when a panel leaves
// the battle no room.
void continueButton(const SStage& s) {
    if (!battleShowsContinue()) return;
    tSetFontSize(24);
    const char* label = "Continue [enter]";
    int w = tStrlen(label) + 40;
    if (s.shown)
        GUI.addButton(BID_CONTINUE, s.cx - w / 2, 180 - 25, w, 50, label);
    else
        GUI.addButton(BID_CONTINUE, 310, Config.screenheight - 50, w, 40, label);
    if (GUI.checkEvent(BID_CONTINUE) || SIMPLEKEY == SDLK_RETURN) B_MODE = 0;
}

void overviewExtras(int W, int H) {
    if (BATTLE_PHASE > 1) {
        tSetFontSize(16);
        char label[48];
        snprintf(label, sizeof label, "Combat logs (%d)", (int)CombatLog.size());
        int w = tStrlen(label) + 20;
        GUI.addButton(BID_LOGS, W / 2 - w / 2, H - 84 - 15, w, 30, label);
        if (GUI.checkEvent(BID_LOGS)) BS_MODE = 2;
    }
    int sid = battleSideOfOwner(SELECTED_BATTLE, PLAYEROWNERID);
    if (sid < 0) {
        // Nothing of the player's to watch: the phases run out so that Continue appears.
        Log.fe("battle - something went terribly wrong - ABORTED, EXIT BATTLE ATTEMPT\n");
        BATTLE_PHASE++;
        return;
    }
    const CBattleSide& bs = BattleSide[(size_t)sid];
    if (BATTLE_PHASE == 1 && bs.affectedbygravitongun) {
        tSetFontSize(20);
        namedTextColor("orange");
        const char* s = "Affected by graviton gun.";
        int w = tStrlen(s);
        printCentered(W / 2, H - 134, s);
        char tip[512];
        snprintf(tip, sizeof tip,
                 "Civilized races have graviton guns on their planets.\nIf you sent too big battle group against them "
                 "the graviton gun will cause some of them\nto crash with each other before the fight even "
                 "starts.\n\nYou suffered %d%% damage due to the graviton gun.",
                 bs.affectedbygravitongun);
        addTooltip(W / 2 - w / 2, H - 134, w, 24, tip);
        tSetColor(255, 255, 255);
    }
}

// The screen for a battle that does not exist (a start-in-battle game before
// any battle): a line saying so and the way out.
void noBattle(int W) {
    tSetFontSize(20);
    tSetColor(255, 255, 255);
    printCentered(W / 2, 100, "There is no battle to show.");
}

} // namespace

// --- Shared drawing ----------------------------------------------------------

void battleDrawBar(int x, int y, int w, int h, int num, int start) {
    ProgressBar.setColor(2, 50, 0, 0);
    ProgressBar.setColor(1, 200, 200, 100);
    ProgressBar.setColor(3, 0, 0, 0);
    float per = start > 0 ? 100.0f * (float)num / (float)start : 0;
    ProgressBar.render(per, x, y, w, h);
}

void battleBeginSidePanel(const char* title) {
    const int H = Config.screenheight;
    GUI.setLayoutColor("GUIlayout-bg");
    GUI.drawLayoutBackground(0, 0, 799, H - 61);
    GUI.drawLayoutExtrude(5, 35, 794, H - 66);
    mapNoFocusNoZoomZone(0, 0, 799, H - 61);
    GUI.addButtonImage(BID_CLOSEPANEL, 800 - 29, 6, 23, 23, gGetImageIdFromFilename(IMG_CLOSE));
    if (GUI.checkEvent(BID_CLOSEPANEL)) BS_MODE = 0;
    tSetColor(255, 255, 255);
    tSetFontSize(20);
    tSetPosition(12, 8);
    tPrint("%s", title);
    tSetPosition(12, 45);
}

// --- The screen --------------------------------------------------------------

void runBattle() {
    if (B_MODE) showBattle();
}

void showBattle() {
    const int W = Config.screenwidth, H = Config.screenheight;
    battlePrepareIfNeeded();
    drawStarmapBackground();
    bottomBar(W, H);
    if (!battleSelectedIsValid()) {
        noBattle(W);
        BATTLE_PHASE = 9;
        continueButton(SStage());
        return;
    }
    phaseControls(W, H);
    const SStage s = stage();
    if (s.shown) {
        const CBattle& b = Battle[(size_t)SELECTED_BATTLE];
        if (b.planet > 0 && b.planet < PLANET_NUM) battleDrawCentralArea(&Planet[b.planet]);
        sideRows(s.cx);
        phaseCounter(s.cx);
    }
    continueButton(s);
    switch (BS_MODE) {
    case 2: battleDisplayLogs(); break;
    case 3: battleDisplaySummary(); break;
    case 1:
        battleDisplayUnitBox(1);
        battleDisplayUnitBox(2);
        break;
    default: overviewExtras(W, H); break;
    }
}

void battleDrawCentralArea(CPlanet* p) {
    if (!p || !battleSelectedIsValid()) return;
    const SStage s = stage();
    const int cx = s.cx, cy = Config.screenheight / 2;
    const int overview = BS_MODE == 0 || BS_MODE == 9;
    auto spread = [&](int destroyed) {
        return std::min(s.spread, battleGroupSpread(overview, BATTLE_PHASE, destroyed));
    };

    char file[64];
    snprintf(file, sizeof file, "data/images/planet/planet%d.png", (int)p->type);
    drawImage(file, cx - 115, cy - 115, 230, 230, 0, 255);
    tSetFontSize(13);
    namedTextColor("yellow");
    printCentered(cx, cy + 70, "Planet");
    tSetFontSize(22);
    namedTextColor("orange");
    printCentered(cx, cy + 85, p->name);
    char tip[128];
    snprintf(tip, sizeof tip, "Planet owned by %s", ownerOk(p->owner) ? Owner[p->owner].name : Owner[0].name);
    addTooltip(cx - tStrlen(p->name) / 2, cy + 85, tStrlen(p->name), 26, tip);
    tSetColor(255, 255, 255);

    const std::vector<SBattleViewGroup> groups = battleViewGroups(SELECTED_BATTLE);
    const std::vector<int> sides = battleSidesOf(SELECTED_BATTLE);
    auto isInstallation = [](const SBattleViewGroup& g) {
        return designOk(g.design) && ShipDesign[(size_t)g.design].sizeclass == 6;
    };
    auto ownerOfSide = [](int sid) { return battleSideIsValid(sid) ? BattleSide[(size_t)sid].owner : -1; };

    // Installations of every side in a column over the planet.
    int y = cy;
    for (int sid : sides) {
        int any = 0;
        for (int g = 0; g < (int)groups.size(); g++) {
            if (groups[(size_t)g].side != sid || !isInstallation(groups[(size_t)g])) continue;
            battleDrawGroup(g, sid, cx, y, cx, cy, ownerOfSide(sid) != PLAYEROWNERID);
            y += 70;
            any = 1;
        }
        if (any) y += 25;
    }

    // The player's ships on the left, every other side's on the right.
    int playergroups = 0;
    for (const SBattleViewGroup& g : groups)
        if (ownerOfSide(g.side) == PLAYEROWNERID && !isInstallation(g)) playergroups++;
    // The columns start below the rows of side boxes on short screens.
    const int top = std::max(cy - 300, 48 * std::max(1, (int)sides.size() - 1) + 40);
    // A long column closes up so that its last group (bar 22 pixels below its
    // point) stays above the bottom bar; `gaps` sides add 25 pixels each.
    auto fitted = [&](int spacing, int count, int gaps) {
        const int room = Config.screenheight - 61 - 22 - top - 25 * gaps;
        return count > 1 && (count - 1) * spacing > room ? std::max(20, room / (count - 1)) : spacing;
    };
    const int spacing = fitted(battleGroupSpacing(playergroups), playergroups, 0);
    int othergroups = 0, othersides = 0;
    for (int sid : sides) {
        if (ownerOfSide(sid) == PLAYEROWNERID) continue;
        int n = 0;
        for (const SBattleViewGroup& g : groups) n += g.side == sid && !isInstallation(g);
        othergroups += n;
        othersides += n > 0;
    }
    const int otherspacing = fitted(70, othergroups, std::max(0, othersides - 1));
    y = top;
    for (int g = 0; g < (int)groups.size(); g++) {
        const SBattleViewGroup& v = groups[(size_t)g];
        if (ownerOfSide(v.side) != PLAYEROWNERID || isInstallation(v)) continue;
        battleDrawGroup(g, v.side, cx - spread(v.num <= 0), y, cx, cy, 0);
        y += spacing;
    }
    y = top;
    for (int sid : sides) {
        if (ownerOfSide(sid) == PLAYEROWNERID) continue;
        int any = 0;
        for (int g = 0; g < (int)groups.size(); g++) {
            const SBattleViewGroup& v = groups[(size_t)g];
            if (v.side != sid || isInstallation(v)) continue;
            battleDrawGroup(g, sid, cx + spread(v.num <= 0), y, cx, cy, 1);
            y += otherspacing;
            any = 1;
        }
        if (any) y += 25;
    }
}

void battleDrawGroup(int groupid, int side, int sx, int sy, int cx, int cy, int direction) {
    (void)side;
    (void)cx;
    (void)cy;
    const std::vector<SBattleViewGroup> groups = battleViewGroups(SELECTED_BATTLE);
    if (groupid < 0 || groupid >= (int)groups.size()) return;
    const SBattleViewGroup& g = groups[(size_t)groupid];
    if (!designOk(g.design)) return;
    const CShipDesign& d = ShipDesign[(size_t)g.design];
    drawImage(d.image, sx - 32, sy - 32, 64, 64, direction, 255);
    interfaceBlitOwnerCrest(g.owner, sx - 30, sy - 25, 24);

    tSetFontSize(14);
    namedTextColor(g.num > 0 ? "yellow" : "red");
    ttSetShadowModeAndColor(2, 0, 0, 0);
    tSetPosition(sx + 4, sy - 5);
    tPrint(" x%d", g.num);
    tSetShadowMode(0);

    battleDrawBar(sx - 32, sy + 14, 64, 8, g.num, g.startnum);
    char tip[700];
    snprintf(tip, sizeof tip, "%d/%d  %.0f%%", g.num, g.startnum, g.startnum > 0 ? 100.0 * g.num / g.startnum : 0.0);
    addTooltip(sx - 32, sy + 14, 64, 8, tip);

    // The name stands beside the ship's picture, on its outer side (away
    // from the planet), level with the crest: over the picture the hull and
    // the crest would hide its first letters.
    tSetFontSize(10);
    if (g.num > 0)
        tSetColor(255, 255, 255);
    else
        tSetColor("battle-destroyed");
    ttSetShadowModeAndColor(2, 0, 0, 0);
    if (tStrlen(d.name) > GROUP_NAME) tSetFontSize(9);
    if (tStrlen(d.name) > GROUP_NAME) tSetFontSize(8);
    const int namew = tStrlen(d.name);
    // Installations stand in a column over the planet with the sides'
    // columns close by: their names go above the picture instead.
    int nx = direction ? sx + GROUP_PICTURE + GROUP_GAP : sx - GROUP_PICTURE - GROUP_GAP - namew, ny = sy - 22;
    if (d.sizeclass == 6) {
        nx = sx - namew / 2;
        ny = sy - GROUP_PICTURE - 13;
    }
    tSetPosition(nx, ny);
    tPrint("%s", d.name);
    tSetShadowMode(0);
    snprintf(tip, sizeof tip, "Controller: %s (%d/%d)\n---\n%s", ownerOk(g.owner) ? Owner[g.owner].name : "", g.num,
             g.startnum, d.desc);
    addTooltip(nx, ny, namew, 12, tip);
    tSetColor(255, 255, 255);
}

void battleDrawSideUnitClassBox(CBattleSide* bs, int type, int x, int y, int w, int h) {
    if (!bs) return;
    const char* owner = ownerOk(bs->owner) ? Owner[bs->owner].name : "";
    if (type == 1) {
        interfaceBlitOwnerCrest(bs->owner, x, y + 2, 45 > w ? w : 45);
        addTooltip(x, y, w, h, owner);
        return;
    }
    const SBattleClassCount c = battleSideClassCount(SELECTED_BATTLE, *bs, type);
    gFillRect(x, y, w, h + 8, 100, 100, 100, 100);
    gRect(x, y, w, h + 8, 100, 100, 100, 100);
    drawImage(battleClassBoxImage(type), x + 7, y, w - 14, w - 14, bs->owner != PLAYEROWNERID, c.start > 0 ? 255 : 100);
    if (c.start > 0) {
        if (c.num == 0)
            namedTextColor("red");
        else if (c.num <= c.start / 2)
            namedTextColor("yellow");
        else
            tSetColor(255, 255, 255);
        char n[16];
        snprintf(n, sizeof n, "%d", c.num);
        printCentered(x + w / 2, y + 23, n);
        tSetColor(255, 255, 255);
        battleDrawBar(x + 1, y + h, w - 2, 7, c.num, c.start);
    }
    std::string tip = owner;
    tip += " - ";
    tip += battleClassBoxName(type);
    char line[128];
    snprintf(line, sizeof line, "\n%d units out of %d starting units", c.num, c.start);
    tip += line;
    if (type >= 3 && type <= 6) {
        snprintf(line, sizeof line, " in %d squadrons", c.stacks);
        tip += line;
    }
    addTooltip(x, y, w, h + 8, tip);
}

void battleDisplayUnitBox(int type) {
    if (type != 1 && type != 2) {
        Log.e("battledisplay - scroller box current instance requested is invalid - terminated\n");
        return;
    }
    const int W = Config.screenwidth, H = Config.screenheight;
    const SStage s = stage();
    const int x = type == 1 ? 0 : W - s.panelw, ex = x + s.panelw - 1, ey = H - 61, py = s.panely;
    GUI.setLayoutColor("GUIlayout-bg");
    GUI.drawLayoutBackground(x, py, ex, ey);
    GUI.drawLayoutExtrude(x + 5, py + 35, ex - 5, ey - 5);
    mapNoFocusNoZoomZone(x, py, ex, ey);
    tSetFontSize(16);
    tSetColor(255, 255, 255);
    tSetPosition(x + 12, py + 8);
    tPrint("%s", type == 1 ? "Your forces" : "Enemy forces");

    std::vector<int> rows;
    if (battleCombatIsPrepared(SELECTED_BATTLE))
        for (int s = 0; s < (int)CombatStack.size(); s++)
            if ((CombatStack[(size_t)s].owner == PLAYEROWNERID) == (type == 1)) rows.push_back(s);
    const int rowh = 34, top = py + 45, visible = (ey - 10 - top) / rowh;
    int& scroll = g_unitScroll[type - 1];
    const int inside = MOUSEX >= x && MOUSEX <= ex && MOUSEY >= py && MOUSEY <= ey;
    scroll = interfaceScroller(ex - 24, top + 10, ey - 5, scroll, 0, (int)rows.size(), visible, 1, inside, 0, 0);
    for (int r = 0; r < visible && scroll + r < (int)rows.size(); r++) {
        const CCombatStack& cs = CombatStack[(size_t)rows[(size_t)(scroll + r)]];
        if (!designOk(cs.design)) continue;
        const CShipDesign& d = ShipDesign[(size_t)cs.design];
        const int ry = top + r * rowh, rx = x + 12;
        interfaceBlitOwnerCrest(cs.owner, rx, ry + 4, 24);
        drawImage(d.image, rx + 28, ry, 32, 32, 0, 255);
        tSetFontSize(12);
        tSetColor(255, 255, 255);
        tSetPosition(rx + 64, ry + 1);
        tPrint("[%d] ", (int)d.sizeclass);
        tPrint("%s   ", d.name);
        tSetPosition(rx + 64, ry + 16);
        if (cs.num <= 0)
            namedTextColor("red");
        else if (cs.num < cs.startnum)
            namedTextColor("yellow");
        tPrint("Units: %d/%d ", cs.num, cs.startnum);
        tSetColor(255, 255, 255);
        char tip[256];
        const char* squadron = militaryIsValidId(cs.squadron) ? Military[(size_t)cs.squadron].name : "";
        snprintf(tip, sizeof tip,
                 "Squadron: %s (%s)\nShip: %s  (%s)\nHP of a single unit %d\nTotal HP left (whole stack) %d", squadron,
                 ownerOk(cs.owner) ? Owner[cs.owner].name : "", d.name, getShipDesignSizeclassName(d.sizeclass),
                 cs.unitmaxhp, cs.totalhp);
        addTooltip(rx, ry, ex - 26 - rx, rowh - 2, tip); // up to the scroller
    }
    if (rows.empty()) {
        tSetFontSize(12);
        tSetPosition(x + 12, top + 4);
        tPrint("%s", battleCombatIsPrepared(SELECTED_BATTLE) ? "No units." : "The battle is over.");
    }
}
