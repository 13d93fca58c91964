// The developer panel (L_MODE 97): five tabs of switches, cheats, forced game
// states, events, map-generator calls, data reloads, statistics and the
// computer players' attack plans, for the game's makers and testers. The
// actions themselves live in frontend/devtools.cpp.
#include "frontend/devtools.h"

#include "ai/attackplan_page.h"
#include "ai/specialfactions.h"
#include "court/storyline_records.h"
#include "engine/devswitches.h"
#include "engine/easydraw.h"
#include "engine/gui/gui.h"
#include "engine/image.h"
#include "engine/ini.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/nameddata.h"
#include "engine/text.h"
#include "frontend/frontend.h"
#include "interface/interface.h"
#include "interface/page.h"
#include "interface/screenmodes.h"
#include "military/military.h"
#include "military/shipdesign.h"
#include "model/globals.h"
#include "newgame/newgame.h"
#include "newgame/starmap.h"

#include <cstdio>

namespace {
// Rows start 148 pixels down and sit 24 pixels apart, so row n is at y = 148 + 24n; the fourth row
// (g_row 3) lands at y 220.
const int ROW_X = 20, ROW_Y = 148, ROW_H = 24;
// The next free row of the open tab; runDev sets it back to 0 each frame before the tab body, so
// the first control of every tab sits at ROW_Y.
int g_row = 0;

// The next control row.
void row() { tSetPosition(ROW_X, ROW_Y + ROW_H * g_row++); }

// Places a button on the next row and reports whether it was clicked this frame. Ids repeat from
// tab to tab because only one tab's body is drawn per frame.
int rowButton(int id, const char* text) {
    row();
    GUI.addButton(id, text);
    return GUI.checkEvent(id);
}

// Text beside the control just added.
void besideControl(const char* text) {
    // Starts six pixels right of the previous control's right edge and four below its top, so the
    // text lines up with that control.
    tSetPosition(GUISystem.prevobj_ex + 6, GUISystem.prevobj_sy + 4);
    tPrint("%s", text);
}

void rowText(const char* text) {
    row();
    tPrint("%s", text);
}

// The switches of the table from `first` to `last`, each on its own row.
void switchRows(int first, int last, int idbase) {
    int n = 0;
    const CDevSwitch* sw = devSwitchTable(n);
    // Indices past the end of the table are skipped, so a last larger than the table stops at its
    // final entry.
    for (int i = first; i <= last && i < n; i++) {
        // Switch i gets id idbase + i: with idbase 20 the ten entries take ids 20..29, clear of
        // the tab's other buttons (10..18 and 40..42).
        const int id = idbase + i;
        // Reads the setting through the entry's member pointer, so the table alone decides which
        // field of Settings each row shows.
        const int value = Settings.*sw[i].field;
        row();
        // A checkbox takes the box's state after the click, while a toggle button inverts the
        // value. The toggle's label is a format string: "CreateWithDefaultSeed (%d)" with value 1
        // shows "CreateWithDefaultSeed (1)".
        if (sw[i].kind == DEVSWITCH_CHECKBOX) {
            GUI.addCheckButton(id, value);
            besideControl(sw[i].label);
            if (GUI.checkEvent(id)) devSetSwitch(i, GUI.getButtonState(id));
        } else {
            char label[64];
            snprintf(label, sizeof label, sw[i].label, value);
            GUI.addButton(id, label);
            if (GUI.checkEvent(id)) devSetSwitch(i, !value);
        }
    }
}

// Finds a switch by the field it sets rather than by its place in the table, and returns -1 when
// no entry points at that field.
int switchIndex(int CSettings::*field) {
    int n = 0;
    const CDevSwitch* sw = devSwitchTable(n);
    for (int i = 0; i < n; i++)
        if (sw[i].field == field) return i;
    return -1;
}

void tabSettings() {
    if (rowButton(10, "ExploreALL - now")) devExploreAllNow();
    // The first eight switches of the table. The auto-press switch is drawn on its own below the
    // EndTurn button, so it sits next to the button it affects.
    switchRows(0, 7, 20);
    if (rowButton(11, "EndTurn(x10)")) devEndTurns(10);
    besideControl(" - will ignore some battles/mechanics!");
    const int autopress = switchIndex(&CSettings::autopressendturn);
    switchRows(autopress, autopress, 20);
    if (rowButton(12, "NewGame")) newGame();
    char buf[64];
    snprintf(buf, sizeof buf, "Game mode:%d", Game.gamemode);
    rowText(buf);
    rowText("Game states");
    if (rowButton(13, "Kill (prestige=0)")) devKill();
    if (rowButton(14, "GameOver")) devGameOver();
    if (rowButton(15, "VICTORY")) devVictory();
    if (rowButton(16, "+100 turns (counter only)")) devAddTurns();
    if (rowButton(17, "+10,000 minerals")) devAddMinerals();
    if (rowButton(18, "+2,000 project points")) devAddProjectPoints();
    if (rowButton(40, "Add strategic weapons")) devAddStrategicWeapons();
    if (rowButton(41, "Research all techs")) devResearchAll();
    if (rowButton(42, "Influence +50 with all races")) devInfluenceAll();
    snprintf(buf, sizeof buf, "Music Type: %d/%d", Game.musictype, Game.lastmusictype);
    rowText(buf);
}

void tabEvents() {
    rowText("Actions/Events");
    if (rowButton(10, "Activate Rifts (invasion)")) devRiftsOn();
    if (rowButton(11, "Deactivate Rifts (stop invasion)")) devRiftsOff();
    if (rowButton(12, "Rebellion begin (readiness 100%)")) devRebellionBegin();
    if (rowButton(13, "Spawn overmind")) aiSpawnOvermind();
    if (rowButton(14, "Spawn pirates")) devSpawnPirates();
    rowText("Tests");
    if (rowButton(15, "Test Military Integrity (random create & delete military)")) devTestMilitaryCreateAndDisband();
    rowText("Map generator");
    // The seed switch keeps the id 20 + its index, as it would on the Settings tab.
    const int seed = switchIndex(&CSettings::CreateWithDefaultSeed);
    switchRows(seed, seed, 20);
    if (rowButton(16, "Remove some connections between planets")) genStarmapRemoveSomeConnections();
    if (rowButton(17, "Add Random Wild connections between planets")) genStarmapAddWildConnections();
    if (rowButton(18, "Connections all orphaned planets")) genStarmapConnectOrphaned();
    if (rowButton(40, "Regenerate map (starmap only)")) genStarmap();
    if (rowButton(41, "test - Pathfinding(capital)")) devPathfindingFromCapital();
}

void tabReload() {
    if (rowButton(10, "Reload DEV_VARs .ini")) devReloadDevVariables();
    if (rowButton(11, "Reload all GFX")) easydrawUnloadAll();
    if (rowButton(12, "Reload fonts .ini")) {
        // The file is flushed before the font is read again, in the same order
        // devReloadDevVariables uses.
        iniFlush();
        tSetFont(iniGetString("data/fonts/fonts.ini", "default", "font", "DejaVuSans"),
                 iniGetInt("data/fonts/fonts.ini", "default", "size", "16"));
    }
    if (rowButton(13, "Reload GUI style .ini")) {
        iniFlush();
        GUI.init();
    }
    if (rowButton(14, "Reload owner (visuals only) .ini")) {
        Debug("Load Owner (visuals only) .ini\n");
        devReloadOwner();
    }
    if (rowButton(15, "Reload textloader (minihelp, etc) .ini")) textloaderUnloadAll();

    // Only the starting row is taken here; the variable list below runs on by its own newlines.
    row();
    tSetFontSize(10);
    if (SIMPLEKEY == 'a') DEV_VAR1 -= 0.1f;
    if (SIMPLEKEY == 's') DEV_VAR1 += 0.1f;
    // Copied into arrays so one loop prints each group. The copies are taken before this frame's
    // re-read further down.
    const float vars[8] = {DEV_VAR1, DEV_VAR2, DEV_VAR3, DEV_VAR4, DEV_VAR5, DEV_VAR6, DEV_VAR7, DEV_VAR8};
    for (int i = 0; i < 8; i++) tPrint("DEV_VAR%d: %f \n", i + 1, (double)vars[i]);
    const int switches[3] = {DEV_SWITCH1, DEV_SWITCH2, DEV_SWITCH3};
    for (int i = 0; i < 3; i++) tPrint("DEV_SWITCH%d: %d \n", i + 1, switches[i]);
    const float track[4] = {DEV_TRACK_FLOAT_1, DEV_TRACK_FLOAT_2, DEV_TRACK_FLOAT_3, DEV_TRACK_FLOAT_4};
    for (int i = 0; i < 4; i++) tPrint("DEV_TRACK_FLOAT%d: %f \n", i + 1, (double)track[i]);
    tSetFontSize(16);

    // Edits to dev_variable.ini and the colour file show while the tab is open.
    devReloadDevVariables();
    tSetFontSize(12);
    tPrint(" [DEV_VARs reladed][can also be done by pressing F12] \n");
    tSetFontSize(16);
    colorUnloadAll();
}

void tabPlans() {
    row();
    // Keeps the row's height but moves the plan viewer to x 12, left of the usual row start.
    tSetPosition(12, tGetY());
    intelligenceAIPlanViewer(0);
}

// Counts the entries whose status is not 0. The data stats show this count in brackets after the
// list size, for example "Military(size): 40 (35)".
template <typename T>
int liveCount(const std::vector<T>& list) {
    int n = 0;
    for (const T& r : list)
        if (r.status != 0) n++;
    return n;
}

void tabAudience() {
    row();
    tSetFontSize(16);
    tPrint("Data stats\n");
    tSetFontSize(14);
    tPrint("Planets: %d\n", PLANET_NUM);
    tPrint("Military(size): %d (%d)\n", (int)Military.size(), liveCount(Military));
    tPrint("MilitaryStack(size): %d (%d)\n", (int)MilitaryStack.size(), liveCount(MilitaryStack));
    tPrint("Ship(size): %d (%d)\n", (int)Ship.size(), liveCount(Ship));
    tPrint("ShipDesign(size): %d\n", (int)ShipDesign.size());
    tNewline();
    tSetFontSize(16);
    tPrint("Storylines\n");
    tSetFontSize(12);
    // Starts at entry 1, as devProgressAllStorylines does, so entry 0 is never listed.
    for (size_t i = 1; i < Storyline.size(); i++) {
        const CStoryline& s = Storyline[i];
        tPrint("#%d Stage: %d progress: %.2f (speed: +%.2f per turn)\n", (int)i, s.stage, (double)s.progress,
               (double)s.progressspeed);
    }
    tSetFontSize(14);
    // The buttons go below the storyline list at the measured cursor height, because the list's
    // length varies. They sit 4, 28 and 52 pixels further down.
    const int y = tGetY();
    tSetPosition(ROW_X, y + 4);
    GUI.addButton(60, "Progress all storylines");
    if (GUI.checkEvent(60)) devProgressAllStorylines();
    char buf[64];
    // The number shown is the turns left until the next audience; it is negative once that turn
    // has passed.
    snprintf(buf, sizeof buf, "Audience next turn (%d)", Game.nextaudience - Game.turn);
    tSetPosition(ROW_X, y + 4 + ROW_H);
    GUI.addButton(61, buf);
    if (GUI.checkEvent(61)) devAudienceNextTurn();
    tSetPosition(ROW_X, y + 4 + 2 * ROW_H);
    GUI.addButton(62, "Audience each turn (frequency=1)");
    if (GUI.checkEvent(62)) devAudienceEachTurn();
}

void logStatusIcon() {
    // Indexed by Log.status. Entry 0 is never used because only statuses 1..3 pass the check
    // below.
    static const char* const ICON[4] = {nullptr, "data/images/system/warning.bmp", "data/images/system/error.bmp",
                                        "data/images/system/fatalerror.bmp"};
    if (Log.status < 1 || Log.status > 3) return;
    gSetColor(255, 255, 255, 255);
    gBlit(ICON[Log.status], 470, 100);
    // The same icon also appears 40 pixels above the bottom of the screen.
    gBlit(ICON[Log.status], 470, Config.screenheight - 40);
}

void colourSwatch() {
    // A black 56×300 frame, then the colour named "test" filled one pixel inside it, so a
    // one-pixel black border remains.
    gFillRect(500, 100, 56, 300, 0, 0, 0, 255);
    colorSelect("test");
    gFillRect(501, 101, 54, 298, colorGetR(), colorGetG(), colorGetB(), 255);
    gSetColor(255, 255, 255, 255);
    tSetFontSize(12);
    tSetColor(0, 0, 0);
    tSetPosition(503, 105);
    tPrint("Color\n[test]");
    tSetColor(255, 255, 255);
    tSetFontSize(16);
}
} // namespace

void runDev() {
    beginPageEx(0, 0, 0, 0, 5, 30, 1, 0);
    tSetFontSize(16);
    tSetColor(255, 255, 255);
    tPrint("Dev.Panel\n\n");
    logStatusIcon();

    // The first call loads the remembered tab on the panel's first frame and keeps LS_MODE within
    // 1..5. The call after the tab buttons saves a tab picked this frame to config.ini at once.
    LS_MODE = devPanelTab(LS_MODE);
    tSetFontSize(12);
    static const struct {
        int id;
        const char* label;
    } TABS[] = {{1, "Settings"}, {5, "Audience"}, {2, "Events"}, {4, "AIplanViewer"}, {3, "Reload & vars"}};
    for (const auto& t : TABS) {
        // Only tabs other than the current one get the inactive colour. The default is restored
        // after every button, so the next one starts from it.
        if (LS_MODE != t.id) GUI.setButtonColor("GUI-inactivetab");
        GUI.addButton(t.id, t.label);
        GUI.restoreDefaultButtonColor();
        if (GUI.checkEvent(t.id)) LS_MODE = t.id;
    }
    GUI.newline();
    tSetFontSize(16);
    LS_MODE = devPanelTab(LS_MODE);

    tSetFontSize(14);
    g_row = 0;
    switch (LS_MODE) {
    case 1: tabSettings(); break;
    case 2: tabEvents(); break;
    case 3: tabReload(); break;
    case 4: tabPlans(); break;
    case 5: tabAudience(); break;
    }
    // The colour swatch and the page end are drawn whatever tab is open.
    colourSwatch();
    endPage();
}
