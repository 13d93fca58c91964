// The new-game setup pages: game mode, difficulty and galaxy size, then the
// Emperor's perks bought with genetic points and the coarse rule sliders,
// and the start of the game with the bonuses the perk page promises.
#include "frontend/newgamesetup_page.h"

#include "economy/endturn.h"
#include "engine/configkeys.h"
#include "engine/easydraw.h"
#include "engine/gui/gui.h"
#include "engine/gui/tooltip.h"
#include "engine/ini.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/nameddata.h"
#include "engine/text.h"
#include "frontend/frontend.h"
#include "interface/page.h"
#include "interface/screenmodes.h"
#include "model/globals.h"
#include "model/newgamekeys.h"
#include "newgame/newgame.h"

#include <cstdio>
#include <cstring>

// The perk table. mainmenuInitPerks fills it, and both the point tally and the customisation page
// read it.
CMainMenuSetupCustomize MainMenuSetupCustomize;

// Recomputes Game.score (end of turn; declared here until its header has it).

namespace {
// Game mode n (1 to 9) is the section named by its number in this file.
const char* GAMEMODE_FILE = "data/gamemode.ini";
// A nonzero g_gamemode means config.ini has been read. newgameSetupReset sets both values back to
// 0, so the next selection page reads it again.
int g_gamemode = 0, g_difficulty = 0; // 0 until read from config.ini
// Prestige added when the game starts: 5 per unspent point on the perk page, or the whole pool's
// worth on Quick Start.
int g_bonusprestige = 0;

// Appended to every difficulty button's tooltip.
const char* DIFFICULTY_AFFECTS =
    "\n\nDifficulty affects:\n - power, economy and technological progress of aliens\n - how far away some vicious "
    "aliens start\n - allowed budget changes per era\n - starting genetic points pool\n - other (number of "
    "stormtroopers, free ship upkeep, etc)";

// Text keys of mode n are read straight from the file; def is returned when the key is absent.
std::string modeKey(int n, const char* key, const char* def) {
    char section[8];
    snprintf(section, sizeof section, "%d", n);
    return iniGetString(GAMEMODE_FILE, section, key, def);
}
// Numbers of a mode come through the game-mode key table (default and range).
int modeInt(int n, const char* key, const char*) {
    char section[8];
    snprintf(section, sizeof section, "%d", n);
    return iniKeyGetInt(GAMEMODE_KEYS, key, section);
}

// A mode is offered only when its planet count is nonzero. A mode tagged test is offered only with
// experimental features enabled.
int modeOffered(int n) {
    if (modeInt(n, "planets", "0") == 0) return 0;
    return modeInt(n, "tag_test", "0") == 0 || Settings.enableexperimentalfeatures;
}

// The clamp makes g_gamemode at least 1, so after the first call later frames return at once. The
// player's clicks on the page are therefore not overwritten by config.ini.
void readChoicesOnce() {
    if (g_gamemode != 0) return;
    g_gamemode = newgameSetupClampLevel(configGetInt("gameplay", "gamemode"));
    g_difficulty = newgameSetupClampLevel(configGetInt("gameplay", "difficulty"));
    Game.gamemode = g_gamemode;
    Game.difficulty = g_difficulty;
}

// Top of a page: the layout variable, raised when the page would not fit
// above the menu's footer line.
int pageTop(int height) {
    // Example on a 768-pixel screen with a page 600 high and the variable at 200: 200 + 600
    // exceeds 742, so y becomes 142. A page taller than the screen minus the footer would give a
    // negative y, which becomes 0.
    const int footer = 26;
    int y = getVariable("menu-beginmenubox:y");
    if (y + height > Config.screenheight - footer) y = Config.screenheight - footer - height;
    return y < 0 ? 0 : y;
}

// The chosen button keeps the default colour and the others take the inactive colour. Callers
// restore the default after each button.
void selectedColor(int chosen) {
    if (chosen)
        GUI.restoreDefaultButtonColor();
    else
        GUI.setButtonColor("GUI-inactivebutton");
}

void printTip(const char* text, const char* tip) {
    beginTooltip();
    tPrint("%s", text);
    endTooltip(tip);
}

// Runs the wrapping with its last argument 1, records how far the pen moved down, then puts the
// pen back where it was. The caller can size a panel before drawing its text.
int printedHeight(const char* s, int width) {
    const int x = tGetX(), y = tGetY();
    interfacePrintAutoNewline(s, width, 1);
    const int h = tGetY() - y;
    tSetPosition(x, y);
    return h;
}
} // namespace

// Keeps a level within 1 to 9: 0 gives 1 and 12 gives 9.
int newgameSetupClampLevel(int v) { return v < 1 ? 1 : (v > 9 ? 9 : v); }

void newgameSetupReset() {
    g_gamemode = g_difficulty = 0;
    g_bonusprestige = 0;
}

// Fills the next slot from 1 upward. Definitions past the last slot are dropped without notice,
// and a null text becomes an empty string.
void mainmenuDefinePerk(int cost, int perkid, const char* name, const char* desc, const char* tooltip, int, int) {
    CMainMenuSetupCustomize& m = MainMenuSetupCustomize;
    if (m.lastdefinedid + 1 >= CMainMenuSetupCustomize::PERK_SLOTS) return;
    const int id = ++m.lastdefinedid;
    m.status[id] = 1;
    m.perkid[id] = perkid;
    m.name[id] = name ? name : "";
    m.desc[id] = desc ? desc : "";
    m.tooltip[id] = tooltip ? tooltip : "";
    m.cost[id] = cost;
}

void mainmenuInitPerks() {
    // The count restarts at 0, so each call redefines the same slots in the same order, from
    // Charismatic in slot 1 to Financier in slot 11.
    MainMenuSetupCustomize.lastdefinedid = 0;
    mainmenuDefinePerk(4, SETUPPERK_LOYALTY, "Charismatic", "All imperial officials start with loyalty +1",
                       "Higher loyalty means less internal problems.", 0, 0);
    mainmenuDefinePerk(4, SETUPPERK_CORRUPTION, "Law bringer", "All imperial officials start with corruption -1",
                       "Lower corruption means less money is siphoned by imperial officials.", 0, 0);
    mainmenuDefinePerk(2, SETUPPERK_EDUCATION, "Researcher", "+3% research points per turn",
                       "Research points are used to discover new technologies.", 0, 0);
    mainmenuDefinePerk(5, SETUPPERK_FREESOCIOLOGYTECHNOLOGIES, "Sociologist",
                       "All Sociology technologies level 1-3 researched",
                       "You start will all level 1,2,3 technologies from the Sociology field.\nSociology field is the "
                       "most generic field with various technologies.",
                       0, 0);
    mainmenuDefinePerk(3, SETUPPERK_TAX, "Tax collector", "+5% tax bonus",
                       "The tax bonus works identical to the Department of Treasury bonus.", 0, 0);
    mainmenuDefinePerk(3, SETUPPERK_SPACEFORCES, "Grand admiral", "Ships deal +5% damage during space combat",
                       "Affects all types of hulls and the ship weapons only (no fighters).", 0, 0);
    mainmenuDefinePerk(3, SETUPPERK_GROUNDFORCES, "Inspiring leader", "+25% army morale and +10% to ground combat",
                       "If morales is below 100% you face ground combat penalties.\nGround combat bonus affects "
                       "invasion speed.",
                       0, 0);
    mainmenuDefinePerk(2, SETUPPERK_DIPLOMAT, "Diplomat", "+20% to relations with all civilized races",
                       "All civilized races like Empire more. It means they perceive us as a lower threat and tend "
                       "to attack us less.\nRelations do not affect treaties and the like, just the chance for an "
                       "attack.",
                       0, 0);
    mainmenuDefinePerk(2, SETUPPERK_IMPERIALCOMMUNICATIONRANGE, "Administrator", "+10% Imperial Communication Range",
                       "There are 5 levels of Imperial Communication Range depending on distance of a planet from "
                       "the nearest government seat.\nDepending on this range planets are more loyal and tax "
                       "collection is easier.\n---\nWith this bonus all planets are considered a bit less distant.",
                       0, 0);
    mainmenuDefinePerk(1, SETUPPERK_IMMUNITY, "Immune", "Reduced effect of the \"Emperor was poisoned\" event",
                       "Reduces the negative effect of the event.\nInstead of 20 turns the stability drop is for 10 "
                       "turns only when the Emperor is poisoned.",
                       0, 0);
    mainmenuDefinePerk(1, SETUPPERK_STARTMONEY, "Financier", "Start with additional 10,000cr in the treasury",
                       "Instant money upon game start.", 0, 0);
}

// The pool is 20 minus the difficulty, less the cost of every checked perk. Example: difficulty 4
// with Charismatic (4) and Researcher (2) checked gives 16 - 6 = 10.
int mainmenuPerkPoints(int difficulty, int researchlevel) {
    const CMainMenuSetupCustomize& m = MainMenuSetupCustomize;
    int pts = 20 - difficulty;
    for (int cost = 9; cost >= 1; cost--)
        for (int id = 1; id < CMainMenuSetupCustomize::PERK_SLOTS; id++) {
            if (!m.status[id] || m.cost[id] != cost) continue;
            const int pid = m.perkid[id];
            if (pid < 0 || pid >= 100) continue;
            // Above research level 2, Sociologist is unchecked in Game.setup and never charged, so
            // this tally also changes the setup.
            if (researchlevel > 2 && pid == SETUPPERK_FREESOCIOLOGYTECHNOLOGIES) {
                Game.setup.perk[pid] = 0;
                continue;
            }
            if (Game.setup.perk[pid]) pts -= cost;
        }
    return pts;
}

// For example, 10 unspent points give 50 prestige; a zero or negative pool gives none.
int mainmenuBonusPrestige(int pts) { return pts > 0 ? pts * 5 : 0; }

// Button index to stored rule value: three buttons give -1, 0 and 1, and five give -2 to 2, so the
// middle button is always 0.
int mainmenuAdvButtonValue(int numbuttons, int k) { return numbuttons == 3 ? k - 1 : k - 2; }

void mainmenuStartNewGame(int quickstart, int bonusprestige) {
    Debug(quickstart ? "Menu newGame (QuickStart) game mode #%d\n" : "Menu newGame game mode #%d\n", Game.gamemode);
    // The menu stays up (with the reason on screen) when the data cannot make a game.
    if (newGame() != NEWGAME_OK) return;
    startGameMode();
    Game.prestige += bonusprestige;
    if (!quickstart && Game.setup.perk[SETUPPERK_STARTMONEY]) Game.money += 10000;
    endturnUpdateScore();
}

// --- Selection page ---------------------------------------------------------

void runNewGameSelect() {
    readChoicesOnce();
    // Each mode's section is read once a frame: the count sizes the page, the list draws it.
    int offered[10] = {0}, numoffered = 0;
    // Index 0 stays unused. numoffered counts the modes shown and sets the page height as 20, plus
    // 65 per mode, plus 60 for Back.
    for (int n = 1; n <= 9; n++) numoffered += offered[n] = modeOffered(n);
    const int x = Config.screenwidth / 2 - 425;
    const int y = pageTop(20 + numoffered * 65 + 60);

    tSetShadowMode(1);
    tSetShadowColor(0, 0, 0);
    tSetColor(255, 255, 255);
    tSetFontSize(16);
    tSetPosition(x, y);
    tPrint("Game mode:\n");
    const int listy = tGetY();
    int by = listy;
    char label[200];
    for (int n = 1; n <= 9; n++) {
        if (!offered[n]) continue;
        snprintf(label, sizeof label, "#%d %s", n, modeKey(n, "name", "").c_str());
        selectedColor(Game.gamemode == n);
        tSetFontSize(16);
        GUI.addButton(n, x, by, 350, 60, label);
        // The tags are written inside the button's bottom 15 pixels, in its label colour.
        GUI.setTextColorForButtonLabel(); // the tags below are written on this button
        GUI.restoreDefaultButtonColor();
        // A click stores the mode both in Game and in the remembered choice.
        if (GUI.checkEvent(n)) Game.gamemode = g_gamemode = n;
        tSetFontSize(10);
        tSetShadowMode(0);
        tSetPosition(x + 5, by + 45);
        if (modeInt(n, "tag_recommended", "0")) {
            printTip("Recommended", "Recommended for new players.");
            tPrint("  ");
        }
        if (modeInt(n, "tag_test", "0")) {
            printTip("Test",
                     "Primarily for testing, might be unfinished and extra unbalanced.\nVisible only if enabled "
                     "experimental features.\nNot recommended.");
            tPrint("  ");
        }
        tSetColor(255, 255, 255);
        tSetShadowMode(1);
        by += 65;
    }
    tSetFontSize(16);
    GUI.addButton(998, x, by + 5, 350, 40, "Back");
    // Back or Escape returns to the menu's button column.
    if (GUI.checkEvent(998) || mainmenuEscapeBack()) MM_MODE = 1;

    // Right column: the chosen mode's description.
    const int rx = x + 360;
    int ry = listy;
    const int mode = Game.gamemode;
    const std::string desc = modeKey(mode, "desc", "");
    const int test = modeInt(mode, "tag_test", "0");
    tSetShadowMode(0);
    tSetFontSize(16);
    tSetPosition(rx + 5, ry);
    // The description is measured first, so the translucent panel is drawn beneath it at the right
    // size. panelh adds 26 for the title line and 5 as margin.
    int dh = printedHeight(desc.c_str(), 500);
    if (test) dh += printedHeight("Test game mode - not recommended", 500);
    const int panelh = dh + 26 + 5;
    gFillRect(rx, ry, 510, panelh, 255, 255, 255, 100);
    tSetColor(0, 0, 0);
    tSetFontSize(20);
    tSetPosition(rx + 5, ry + 5);
    tPrint("#%d  %s\n", mode, modeKey(mode, "name", "").c_str());
    tSetFontSize(16);
    tSetPosition(rx + 5, tGetY());
    interfacePrintAutoNewline(desc.c_str(), 500, 0);
    if (test) {
        tSetColor("red");
        interfacePrintAutoNewline("Test game mode - not recommended", 500, 0);
    }
    tSetColor(255, 255, 255);
    ry += panelh + 14;

    // Difficulty.
    tSetFontSize(14);
    const int fh = FontEngine.fontheight;
    interfaceImportantTextArea(rx, ry, 231, 2 * fh + 12);
    tSetFontSize(12);
    printTip("Difficulty", "2-3 is recommended to new players, 4 is a normal difficulty");
    tSetFontSize(14);
    // The buttons sit 19 pixels below the box top, under its 12-point heading.
    const int dby = ry + 3 + 16;
    for (int d = 1; d <= 9; d++) {
        // Labels by level: 1 is Very Easy, 2 to 3 Easy, 4 Normal and recommended, 5 to 6 Normal, 7
        // to 9 Hard. Each tooltip adds the effects list and that level's score multiplier.
        const char* kind = d == 1   ? "Very Easy%s\n\nScore x%.1f"
                           : d <= 3 ? "Easy%s\n\nScore x%.1f"
                           : d == 4 ? "Normal\nRECOMMENDED%s\n\nScore x%.1f"
                           : d <= 6 ? "Normal%s\n\nScore x%.1f"
                                    : "Hard%s\n\nScore x%.1f";
        char tip[600];
        snprintf(tip, sizeof tip, kind, DIFFICULTY_AFFECTS, Settings.scoremultiplier[d]);
        snprintf(label, sizeof label, "%d", d);
        selectedColor(Game.difficulty == d);
        // Nine 22-pixel buttons 25 apart: level 1 starts at rx + 4 and level 9 at rx + 204, inside
        // the 231-wide box.
        GUI.addButton(1000 + d, rx + 4 + 25 * (d - 1), dby, 22, GUI_AUTO, label);
        GUI.restoreDefaultButtonColor();
        GUI.addTooltip(1000 + d, tip);
        if (GUI.checkEvent(1000 + d)) Game.difficulty = g_difficulty = d;
    }
    ry += 2 * fh + 12 + 14;

    // Galaxy size.
    const char* sizes[] = {"", "Tiny", "Small", "Normal", "Big", "Huge"};
    const char* sizetips[] = {"",
                              "Tiny (300 planets)",
                              "Small (400 planets)",
                              "Normal (500 planets)",
                              "Big (600 planets)",
                              "Huge (700 planets)"};
    interfaceImportantTextArea(rx, ry, 5 * 70 + 20, 2 * fh + 12);
    tSetFontSize(12);
    printTip("Galaxy size", "...");
    tSetFontSize(14);
    // Five 70-pixel buttons 73 apart: the last ends at rx + 366, inside the 370-wide box.
    for (int s = 1; s <= 5; s++) {
        selectedColor(Settings.setup_galaxysize == s);
        GUI.addButton(1000 + s, rx + 4 + 73 * (s - 1), ry + 3 + 16, 70, GUI_AUTO, sizes[s]);
        GUI.restoreDefaultButtonColor();
        GUI.addTooltip(1000 + s, sizetips[s]);
        if (GUI.checkEvent(1000 + s)) Settings.setup_galaxysize = s;
    }
    ry += 2 * fh + 12 + 14;

    tSetFontSize(20);
    GUI.addButton(997, rx, ry, 200, 50, "Create Empire");
    // Opens the customisation page on its perk list, with both sub-modes reset.
    if (GUI.checkEvent(997)) {
        MM_MODE = 20;
        LSS_MODE = 0;
        LS_MODE = 0;
    }
    GUI.addButton(999, rx + 210, ry, 200, 50, "Quick Start");
    tSetFontSize(16);
    tSetShadowMode(0);
    // Quick Start skips the perk page and starts the game in this frame.
    if (GUI.checkEvent(999)) runNewGameCustomize(1);
}

// --- Customisation page -------------------------------------------------------

void mainmenuAdvCustomization(int index, const char* name, const char* tooltip, int numbuttons, const char* b1,
                              const char* b2, const char* b3, const char* b4, const char* b5) {
    // Any count other than 3 or 5 prints an error and falls back to 5 buttons and five labels.
    if (numbuttons != 3 && numbuttons != 5) {
        tPrint("ERROR: It supports exactly 3 or 5 buttons only.");
        numbuttons = 5;
    }
    const char* labels[5] = {b1, b2, b3, b4, b5};
    tSetFontSize(20);
    printTip(name ? name : "", tooltip ? tooltip : "");
    tNewline();
    tSetPosition(tGetX(), tGetY() + 4); // clear of the name's descenders
    tSetFontSize(14);
    GUI.setPosition(tGetX(), tGetY());
    // The index is masked to its low five bits, so index 33 would reach rule 1.
    const int8_t current = Gamerules.setup[index & 31];
    for (int k = 0; k < numbuttons; k++) {
        const int value = mainmenuAdvButtonValue(numbuttons, k);
        selectedColor(current == value);
        GUI.addButton(1001 + k, GUI_AUTO, tGetY(), GUI_AUTO, GUI_AUTO, labels[k] ? labels[k] : "");
        GUI.restoreDefaultButtonColor();
        // A click stores the value its button stands for, and the matching button is highlighted
        // from the next frame.
        if (GUI.checkEvent(1001 + k)) Gamerules.setup[index & 31] = (int8_t)value;
    }
    tSetFontSize(16);
    tSetColor(255, 255, 255);
    tNewline();
    tNewline();
}

int runNewGameCustomize(int quickstart) {
    // Quick Start unchecks perks 1 to 99 and grants the full pool as prestige. For example,
    // difficulty 4 gives (20 - 4) * 5 = 80.
    if (quickstart) {
        for (int i = 1; i < 100; i++) Game.setup.perk[i] = 0;
        g_bonusprestige = (20 - Game.difficulty) * 5;
        mainmenuStartNewGame(1, g_bonusprestige);
        return 0;
    }
    const int pw = 800, ph = 600;
    // An 800 by 600 page, centred horizontally, with its top from pageTop.
    const int x = Config.screenwidth / 2 - 400, y = pageTop(ph);
    const int right = x + pw, bottom = y + ph;
    GUI.setLayoutColor("GUIlayout-bg");
    GUI.drawLayoutBackground(x, y, right, bottom);
    GUI.drawLayoutExtrude(x + 5, y + 40, right - 5, bottom - 5);
    tSetShadowMode(0);
    tSetColor(255, 255, 255);
    tSetFontSize(16);
    tSetPosition(x + 10, y + 10);

    if (LS_MODE == 0) {
        GUI.addButton(998, x + 10, y + 8, GUI_AUTO, GUI_AUTO, "Back");
        // Back or Escape returns to the mode selection page.
        if (GUI.checkEvent(998) || mainmenuEscapeBack()) MM_MODE = 2;
        const char* adv = "Advanced customization";
        const int aw = tStrlen(adv) + 10;
        GUI.addButton(997, right - 20 - aw, y + 8, aw, GUI_AUTO, adv);
        if (GUI.checkEvent(997)) LS_MODE = 2;
    } else if (LS_MODE == 2) {
        const char* back = "Back";
        const int bw = tStrlen(back) + 10;
        GUI.addButton(997, right - 20 - bw, y + 8, bw, GUI_AUTO, back);
        if (GUI.checkEvent(997) || mainmenuEscapeBack()) LS_MODE = 0;
    } else {
        // Any other sub-mode shows its number and no page content.
        tPrint("LS_MODE:%d", LS_MODE);
    }

    if (LS_MODE == 0) {
        interfacePicture("screen_research", right - 266, y + 45, 256, 512);
        const int researchlevel = modeInt(Game.gamemode, "researchlevel", "0");
        // Recomputed each frame from the current checks, so toggling a perk updates the pool at
        // once.
        const int pts = mainmenuPerkPoints(Game.difficulty, researchlevel);
        MainMenuSetupCustomize.pts = pts;
        tSetPosition(x + 15, y + 50);
        tPrint("Genetic pool pts: ");
        if (pts > 0)
            tSetColor("green");
        else if (pts < 0)
            tSetColor("red");
        tPrint("%d", pts);
        tSetColor(255, 255, 255);
        tNewline();
        tSetPosition(x + 15, tGetY() + 6);
        const CMainMenuSetupCustomize& m = MainMenuSetupCustomize;
        // Listed by cost from 9 down, in the same order as the tally. Sociologist is hidden above
        // research level 2, as the tally also unchecks it.
        for (int cost = 9; cost >= 1; cost--)
            for (int id = 1; id < CMainMenuSetupCustomize::PERK_SLOTS; id++) {
                if (!m.status[id] || m.cost[id] != cost) continue;
                const int pid = m.perkid[id];
                if (pid < 0 || pid >= 100) continue;
                if (researchlevel > 2 && pid == SETUPPERK_FREESOCIOLOGYTECHNOLOGIES) continue;
                tSetFontSize(16);
                const int rowy = tGetY();
                GUI.setPosition(tGetX(), rowy);
                GUI.addCheckButton(1, Game.setup.perk[pid] ? 1 : 0);
                // A click toggles the perk between 0 and 1.
                if (GUI.checkEvent(1)) Game.setup.perk[pid] = Game.setup.perk[pid] ? 0 : 1;
                tSetPosition(x + 15 + 24, rowy + 2);
                beginTooltip();
                tPrint(" %s", m.name[id].c_str());
                tSetColor("yellow");
                tPrint("  (%d pts)", cost);
                tSetColor(255, 255, 255);
                endTooltip(m.tooltip[id]);
                tSetPosition(x + 15, rowy + 24);
                tSetFontSize(12);
                beginTooltip();
                tPrint("      %s", m.desc[id].c_str());
                endTooltip(m.tooltip[id]);
                tSetPosition(x + 15, tGetY() + FontEngine.fontheight + 6);
            }
        g_bonusprestige = mainmenuBonusPrestige(pts);
        tSetFontSize(12);
        tSetColor("empire");
        tSetPosition(x + 15, tGetY() + 6);
        tPrint("Bonus starting prestige from unused genetic points +%d prestige.", g_bonusprestige);
        tSetColor(255, 255, 255);

        tSetFontSize(18);
        const char* clone = "Clone a new Emperor";
        const int tw = tStrlen(clone);
        // A negative pool greys the button, and the pts >= 0 test below ignores its click.
        if (pts < 0) GUI.setButtonColor("GUI-inactivebutton");
        GUI.addButton(999, right - tw - 35, bottom - 40, tw + 20, 25, clone);
        GUI.restoreDefaultButtonColor();
        GUI.addTooltip(999, pts < 0 ? "You have spent too many genetic pool points.\nUnfortunatelly our technology "
                                      "does not allow creation of such marvelous Emperor."
                                    : "We are ready to clone a new Emperor to rule us all.\nAll of our race pledge an "
                                      "undying loyalty to the new Emperor!");
        tSetFontSize(16);
        if (GUI.checkEvent(999) && pts >= 0) mainmenuStartNewGame(0, g_bonusprestige);
    }
    if (LS_MODE == 2) {
        tSetPosition(x + 15, y + 50);
        // Five rules at setup indices 0 to 4, each with three buttons storing -1, 0 or 1.
        mainmenuAdvCustomization(0, "Audience frequency",
                                 "How frequent audience will occur.\nNote that it affects the gameplay a lot since "
                                 "some events trigger upon audience.",
                                 3, "Lower", "Normal", "Higher", nullptr, nullptr);
        mainmenuAdvCustomization(1, "Era length", "How long an era will last.", 3, "Shorter", "Normal", "Longer",
                                 nullptr, nullptr);
        mainmenuAdvCustomization(2, "Rebellion frequency",
                                 "How fast rebellion readiness and power points will generate.", 3, "Lower", "Normal",
                                 "Higher", nullptr, nullptr);
        mainmenuAdvCustomization(3, "Rebellion size & power",
                                 "How big (planets taken over politically) the rebellion will be.\nAlso how powerful "
                                 "the rebel squadrons will be.",
                                 3, "Lower", "Normal", "Higher", nullptr, nullptr);
        mainmenuAdvCustomization(4, "Pirates", "How powerful pirates attacks are.", 3, "Weaker", "Normal", "Stronger",
                                 nullptr, nullptr);
        tSetFontSize(12);
        tSetColor("yellow");
        interfacePrintAutoNewline("Note: The game was tested & balanced for \"normal\".\nChanging the options above "
                                  "might significantly change the pace and difficulty of the game.",
                                  760, 0);
        tSetColor(255, 255, 255);
        tSetFontSize(16);
    }
    return 0;
}
