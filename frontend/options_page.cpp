// The centred window that serves as Options (tabs Gameplay, Controls, Video,
// Audio), Load, Save and Credits, from the main menu and the quick menu.
// Gameplay, Controls and Audio changes take effect and reach config.ini at
// once; the Video tab collects its changes until Apply.
#include "engine/audio.h"
#include "engine/easydraw.h"
#include "engine/gui/gui.h"
#include "engine/gui/tooltip.h"
#include "engine/ini.h"
#include "engine/input.h"
#include "engine/text.h"
#include "frontend/frontend.h"
#include "frontend/options.h"
#include "interface/mapnofocus.h"
#include "interface/page.h"
#include "interface/screenmodes.h"
#include "model/globals.h"
#include "model/screenstate.h"

#include <cstdio>

namespace {
// The fixed size of the shared window; it is centred horizontally from Config.screenwidth and
// vertically by optionsWindowTop.
const int WINDOW_W = 600, WINDOW_H = 640;
const int ROW_H = 26;
const int BACK_ID = 90;

int g_modeScroll = 0; // the mode list's scroll position, kept for the run

// A check box with its label at (x, y); the label carries the tooltip.
// Returns 1 when it was clicked (the value is toggled).
int checkRow(int x, int y, int& value, const char* label, const char* tooltip) {
    tSetFontSize(16);
    tSetPosition(x, y); // a check box takes the text cursor's place
    // Every check box uses id 109, and its event is checked straight after the box is added.
    GUI.addCheckButton(109, value ? 1 : 0);
    int clicked = GUI.checkEvent(109);
    // The toggle happens here, so callers already see the new value when this returns 1.
    if (clicked) value = value ? 0 : 1;
    tSetColor(255, 255, 255);
    tSetPosition(x + 30, y + 3);
    beginTooltip();
    tPrint("%s", label);
    if (tooltip) endTooltip(tooltip);
    return clicked;
}

// The same row for Config's int8_t fields: the value passes through an int and is narrowed back,
// so after a click it is 0 or 1.
int checkRow8(int x, int y, int8_t& value, const char* label, const char* tooltip) {
    int v = value;
    int clicked = checkRow(x, y, v, label, tooltip);
    value = (int8_t)v;
    return clicked;
}

// A small grey caption; y moves down 14 so the caller's next row sits below it.
void heading(int x, int& y, const char* text) {
    tSetFontSize(10);
    tSetColor(200, 200, 200);
    tSetPosition(x, y);
    tPrint("%s", text);
    tSetColor(255, 255, 255);
    y += 14;
}

// Gameplay tab: every switch of the table and the autosave interval.
int gameplayTab(int x, int y) {
    // Any switch or autosave choice sets this, and one optionsWriteGameplay at the end writes all
    // twelve keys.
    int changed = 0;
    struct Row {
        int* field;
        const char* label;
        const char* tooltip;
    };
    // These are pointers into Settings, so checkRow toggles each setting in place.
    const Row interfaceRows[] = {
        {&Settings.showfps, "Show FPS counter", "Enable/Disable FPS (Frames Per Second) counter."},
        {&Settings.endturntriggersautobattle, "End turn triggers autobattle",
         "When you click the red 'Battle' button (the EndTurn switches to it if there is an unressolved battle)\nit "
         "will auto ressolve all battles."},
        {&Settings.audiencedonotclose, "Do not close audience window after choice",
         "Do not close the audience dialog window after you made your choice\nYou can also set it on audience screen."},
        {&Settings.showmaptonnage, "Show ships tonnage instead of number of ships",
         "Instead of number of ships show tonnage of the squadron (map and all other squadron icons)."},
        {&Settings.bigsquadroninfo, "Extended squadron info",
         "Bigger squadron list information (officer portraits).\nFewer squadrons will fit on the screen but it looks "
         "prettier."},
        {&Settings.quickexit, "Quick exit",
         "Disable confirmation for quitting the game and leaving to the main menu (Quick Menu)."},
    };
    heading(x, y, "Interface:");
    for (const Row& r : interfaceRows) {
        changed |= checkRow(x, y, *r.field, r.label, r.tooltip);
        y += ROW_H;
    }

    y += 6;
    heading(x, y, "Autosave:");
    tSetFontSize(16);
    tSetPosition(x, y + 4);
    tPrint("Autosave: ");
    tSetFontSize(12);
    const struct {
        int id, turns;
        const char* label;
    } choices[] = {
        {200, 0, "Never"}, {203, 3, "Every 3 turns"}, {205, 5, "Every 5 turns"}, {210, 10, "Every 10 turns"}};
    // tGetX is where "Autosave: " ended, so the buttons start just right of it. Each button is its
    // label's width plus 16, placed 6 pixels after the one before.
    int bx = tGetX() + 4;
    for (const auto& c : choices) {
        // Only the button that matches the current autosavefrequency keeps the default colour; the
        // colour is restored after each button so the next one starts from the default.
        if (Settings.autosavefrequency != c.turns) GUI.setButtonColorUnselected();
        const int w = tStrlen(c.label) + 16;
        GUI.addButton(c.id, bx, y, w, 24, c.label);
        GUI.restoreDefaultButtonColor();
        if (GUI.checkEvent(c.id)) {
            Settings.autosavefrequency = c.turns;
            changed = 1;
        }
        bx += w + 6;
    }
    y += 32;

    heading(x, y, "Reports:");
    changed |= checkRow(x, y, Settings.disableresearchemptyqueuewarning, "Disable research queue warning",
                        "Disable 'no research queued' notice.");
    y += ROW_H + 6;

    heading(x, y, "Modes:");
    changed |= checkRow(x, y, Settings.enableaudiencetip, "Enable Tip of The Day (audience)",
                        "Enable/disable if during an audience there should be a \"Tip of The Day\" visitor.");
    y += ROW_H;
    changed |= checkRow(x, y, Settings.enableexperimentalfeatures, "Enable experimental features",
                        "Enable/disable experimental features.\nExperimental features might or might not be present, "
                        "depending on the game version.\nOverall, those are unfinished or questionable features/game "
                        "modes that are not recommended to majority of players.");
    y += ROW_H;
    changed |= checkRow(x, y, Settings.testermode, "Enable tester mode",
                        "Shows various debug/dev/tester numbers and buttons.\nIt's unlikely you need it.");
    y += ROW_H;

    if (Settings.testermode) {
        y += 10;
        heading(x, y, "Testing:");
        // Not stored itself; a change still writes the other keys as they are.
        changed |= checkRow(x, y, Settings.devshowmapmousecircle, "Draw mouse marker (mouse problems)",
                            "Option for testers - it does not save, check it each time you run the game");
    }
    // config.ini is written only on a frame where something changed, not on every frame.
    if (changed) optionsWriteGameplay();
    return changed;
}

// A "-  label  +" row; returns -1, 0 or +1 for the button pressed.
int stepRow(int x, int y, int minusid, int plusid, const char* label) {
    tSetFontSize(16);
    GUI.addButton(minusid, x, y, 30, 24, " - ");
    int pressed = GUI.checkEvent(minusid) ? -1 : 0;
    tSetPosition(x + 40, y + 3);
    tPrint("%s", label);
    GUI.addButton(plusid, tGetX() + 10, y, 30, 24, " + ");
    // If both buttons fire in one frame, the + result replaces the -.
    if (GUI.checkEvent(plusid)) pressed = 1;
    return pressed;
}

int controlsTab(int x, int y) {
    int changed = 0;
    char label[80];
    // The stored value is a percentage: 150 shows as "x1.50 (150)". Each press steps by 10.
    snprintf(label, sizeof(label), "Zoom speed x%.2f (%d)", Config.zoomspeed / 100.0, Config.zoomspeed);
    if (int d = stepRow(x, y, 101, 102, label)) {
        // Zoom goes through the star map's clamp; scroll, below, uses config.ini's table limits.
        Config.zoomspeed = optionsStepZoomSpeed(Config.zoomspeed, 10 * d);
        changed = 1;
    }
    snprintf(label, sizeof(label), "Scroll speed x%.2f (%d)", Config.scrollspeed / 100.0, Config.scrollspeed);
    if (int d = stepRow(x, y + 30, 103, 104, label)) {
        Config.scrollspeed = optionsStepScrollSpeed(Config.scrollspeed, 10 * d);
        changed = 1;
    }
    changed |= checkRow8(x, y + 62, Config.invertmousewheel, "invert mouse wheel", nullptr);

    tSetFontSize(16);
    tSetPosition(x, y + 104);
    tPrint("HOT KEYS:\n");
    tSetFontSize(14);
    helpDisplayHotKeys();
    tSetFontSize(16);
    return changed;
}

// The three volume rows reuse ids 101 and 102, as the Controls tab's zoom row does.
int audioTab(int x, int y) {
    int changed = 0;
    const struct {
        const char* name;
        int8_t* value;
    } rows[] = {{"Master Volume ", &Config.mastervolume},
                {"Music Volume ", &Config.musicvolume},
                {"Effects Volume ", &Config.soundvolume}};
    for (const auto& r : rows) {
        char label[64];
        snprintf(label, sizeof(label), "%s%d%%", r.name, (int)*r.value);
        if (int d = stepRow(x, y, 101, 102, label)) {
            *r.value = (int8_t)optionsStepVolume(*r.value, 10 * d);
            changed = 1;
        }
        y += 30;
    }
    changed |= checkRow8(x, y, Config.mute, "MUTE", nullptr);
    return changed;
}

void optionsBody(int sx, int sy) {
    // Tabs along the top of the body.
    tSetFontSize(16);
    const char* tabs[] = {"Gameplay", "Controls", "Video", "Audio"};
    int tx = sx + 10;
    for (int i = 0; i < 4; i++) {
        // A tab is greyed unless it is the current page. QMS_MODE 0, which closing the window
        // sets, is drawn as Gameplay.
        if (QMS_MODE != i + 1 && !(QMS_MODE == 0 && i == 0)) GUI.setButtonColor("GUI-inactivetab");
        const int w = tStrlen(tabs[i]) + 24;
        GUI.addButton(i + 1, tx, sy + 30, w, 24, tabs[i]);
        GUI.restoreDefaultButtonColor();
        // Button ids 1..4 map directly to QMS_MODE 1..4.
        if (GUI.checkEvent(i + 1)) QMS_MODE = i + 1;
        tx += w + 4;
    }
    if (QMS_MODE == 0) QMS_MODE = 1;

    const int x = sx + 15, y = sy + 70;
    int changed = 0;
    // The Video tab gives no change flag: its settings reach config.ini only through
    // optionsApplyVideo.
    switch (QMS_MODE) {
    case 1: changed = gameplayTab(x, y); break;
    case 2: changed = controlsTab(x, y); break;
    case 3:
        tSetPosition(x, y);
        internal_runOptionsVideo();
        break;
    case 4: changed = audioTab(x, y); break;
    default: break;
    }
    // Any change, including a Gameplay one, pushes the audio settings to the sound system and
    // writes the audio and controls keys.
    if (changed) {
        audioUpdateFromConfigClass();
        optionsWriteAudioControls();
    }
}
} // namespace

// Draws at the current text cursor: ten rows of the modes at least Config.minscreenwidth by
// Config.minscreenheight, scrolled by g_modeScroll.
void displayListOfCompatibleVideoModes() {
    const int x = tGetX(), y0 = tGetY();
    const int rows = 10, rowh = 22;
    const int n = easydrawCountCompatibleVideoModes(Config.minscreenwidth, Config.minscreenheight, 0);
    // A negative count is treated as no modes at all.
    const int count = n > 0 ? n : 0;
    g_modeScroll = interfaceScroller(x, y0 + 8, y0 + rows * rowh + 8, g_modeScroll, 0, count, rows, 1, 1, 1, 0);

    tSetFontSize(12);
    for (int k = 0; k < rows; k++) {
        // An index into the full list; the loop stops at the list's end or at the first mode that
        // cannot be read.
        const int id = g_modeScroll + k;
        if (id >= count) break;
        int w = 0, h = 0, rr = 0;
        if (easydrawGetCompatibleVideoMode(id, Config.minscreenwidth, Config.minscreenheight, 0, w, h, rr) != 1) break;
        char label[96];
        snprintf(label, sizeof(label), "%i x %i   (%dHz) %s", w, h, rr, optionsAspectTag(w, h));
        // The row that matches the pending size is highlighted. A click changes only the pending
        // size, which Apply makes live.
        const int selected = w == Config.newscreenwidth && h == Config.newscreenheight;
        if (!selected) GUI.setButtonColorUnselected();
        // All rows share id 1, and each is checked straight after it is added.
        GUI.addButton(1, x + 25, y0 + k * rowh, 300, rowh - 2, label);
        GUI.restoreDefaultButtonColor();
        if (GUI.checkEvent(1)) {
            Config.newscreenwidth = w;
            Config.newscreenheight = h;
        }
    }
    if (count == 0) {
        tSetPosition(x + 25, y0 + 4);
        tPrint("No display modes reported; the current size stays.");
    }
    tSetFontSize(16);
    tSetPosition(x, y0 + rows * rowh + 10);
    // The live size, which differs from the highlighted row until an Apply succeeds.
    tPrint("Current: %d x %d   \n", Config.screenwidth, Config.screenheight);
}

void internal_runOptionsVideo() {
    const int x = tGetX();
    int y = tGetY();
    tSetFontSize(16);
    GUI.addButton(101, x, y, 34, 24, " < ");
    // The arrows cycle only the pending mode; the live one waits for Apply.
    if (GUI.checkEvent(101)) Config.newfullscreen = (int8_t)optionsFullscreenPrevious(Config.newfullscreen);
    const std::string name = optionsFullscreenName(Config.newfullscreen);
    // The name is centred in the 240-pixel gap between the two arrow buttons.
    tSetPosition(x + 40 + (240 - tStrlen(name)) / 2, y + 3);
    tPrint("%s", name.c_str());
    GUI.addButton(102, x + 40 + 240, y, 34, 24, " > ");
    if (GUI.checkEvent(102)) Config.newfullscreen = (int8_t)optionsFullscreenNext(Config.newfullscreen);
    y += 36;

    // Mode 1 (borderless) has no mode list; the desktop-resolution note takes its place.
    if (Config.newfullscreen == 1) {
        tSetPosition(x, y);
        tPrint("  Desktop resolution will be used\n\n");
        y += 40;
    } else {
        tSetPosition(x, y);
        tSetFontSize(10);
        displayListOfCompatibleVideoModes();
        // The list's height varies, so y picks up from wherever the list left the text cursor.
        y = tGetY() + 12;
    }

    checkRow8(x, y, Config.newvsync, "VSync",
              "Vertical synchronization\n\nEnable it if you experience any problems with visuals.\nDisable it for "
              "faster rendering.");
    y += ROW_H;
    checkRow8(x, y, Config.newconfinemousetowindow, "Lock mouse to screen (fullscreen only)",
              "Useful if you have two monitors, it locks the mouse to the game screen\nso you can't move mouse by "
              "accident to the second monitor.\n\nIgnored in windowed mode.");
    y += ROW_H;
    // A box that can be ticked can be unticked too.
    checkRow8(x, y, Config.newlowqualitymode, "Optimization: Low quality mode (use as the last resort!)",
              "If you have like 10 FPS or lower you might try it... otherwise ignore.");
    y += ROW_H;
    if (Settings.enableexperimentalfeatures) {
        // Unlike the rows above, this changes Settings.rescaledui140 at once; optionsApplyVideo
        // compares it with the screen scale when Apply is clicked.
        checkRow(x, y, Settings.rescaledui140, "Rescale UI by 140% (experimental feature!)",
                 "Experimental feature (option visible only if enabled ExperimentalFeatures).\n\n- Make sure your "
                 "screen is 1980x1080 or higher!\n- This setting is not saved (apply it each time you run the "
                 "game).\n- Wait after applying (it might take several seconds).\n- You can also click F8 to switch "
                 "this option (in game only, won't work on main menu).");
        y += ROW_H;
    }

    y += 8;
    tSetFontSize(16);
    GUI.addButton(111, x, y, tStrlen("Apply") + 40, 28, "Apply");
    // The click is read here, but the apply runs at the end, after the note and any message are
    // drawn.
    const int apply = GUI.checkEvent(111);
    tSetFontSize(14);
    tSetColor("orange");
    tSetPosition(x, y + 36);
    tPrint("Changes will take effect only after clicking 'Apply' button.");
    // A refused Apply's message stays on the tab until an Apply succeeds.
    if (!OPTIONS_VIDEOMESSAGE.empty()) {
        tSetColor("red");
        tSetPosition(x, y + 58);
        interfacePrintAutoNewline(OPTIONS_VIDEOMESSAGE.c_str(), WINDOW_W - 40, 0);
    }
    tSetColor(255, 255, 255);
    tSetFontSize(16);
    // The return value is not used; the outcome shows through OPTIONS_VIDEOMESSAGE on the next
    // frame.
    if (apply) optionsApplyVideo();
}

void internal_runOptionsLoadSave(int m) {
    // m picks the page: 1 Load, 2 Save, 7 Credits, 8 Options.
    const int sx = (Config.screenwidth - WINDOW_W) / 2, sy = optionsWindowTop();
    // Saved so that both exits from this function restore the freeze mode.
    const int oldFreeze = GUISystem.freezemode;
    // The click that opened the Load or Save window must not act inside it.
    if ((m == 1 || m == 2) && LOADSAVE_JUSTCALLED) GUI.setFreezeMode(1);

    mapNoFocusNoZoomZone(sx, sy, sx + WINDOW_W, sy + WINDOW_H);
    GUI.setLayoutColor("GUIlayout-bg");
    GUI.drawLayoutBackground(sx, sy, sx + WINDOW_W, sy + WINDOW_H);
    // Options leaves a taller header (50 instead of 30) for its tab row.
    const int t = m == 8 ? 50 : 30;
    GUI.drawLayoutExtrude(sx + 5, sy + 5 + t, sx + WINDOW_W - 5, sy + WINDOW_H - 5);

    tSetShadowMode(0);
    tSetColor(255, 255, 255);
    tSetFontSize(16);
    tSetPosition(sx + 10, sy + 10);
    const char* title = m == 1 ? "Load" : m == 2 ? "Save" : m == 7 ? "Credits" : m == 8 ? "Options" : "???";
    tPrint("%s", title);

    const char* back = "Back";
    // Its own id: the tabs and the list's scroller use the small ones.
    GUI.addButton(BACK_ID, sx + 580 - tStrlen(back) - 10, sy + 5, GUI_AUTO, GUI_AUTO, back);
    if (GUI.checkEvent(BACK_ID) || mainmenuEscapeBack()) {
        // Back returns the main menu and the quick menu to their first pages and resets the tab to
        // 0, so Options reopens on Gameplay.
        MM_MODE = 1;
        QM_MODE = 1;
        QMS_MODE = 0;
        // The page under the window comes back in this frame: the click is spent.
        MOUSECLICKED = 0;
        GUISystem.freezemode = oldFreeze;
        return;
    }

    tSetPosition(sx + 10, sy + 50);
    GUI.setPosition(sx + 10, sy + 50);
    // The Load or Save list is drawn only while B_MODE is 0.
    if ((m == 1 || m == 2) && B_MODE == 0) internal_LoadSave(m == 1 ? 'l' : 's', sx, sy, WINDOW_W, WINDOW_H);
    if (m == 7) internal_runCreditsText();
    if (m == 8) optionsBody(sx, sy);
    GUISystem.freezemode = oldFreeze;
}

int optionsWindowTop() { return (Config.screenheight - WINDOW_H) / 2; }

// Each entry point draws the one shared window with its page number.
void runOptions() { internal_runOptionsLoadSave(8); }
void runLoad() { internal_runOptionsLoadSave(1); }
void runSave() { internal_runOptionsLoadSave(2); }
void runCredits() { internal_runOptionsLoadSave(7); }
