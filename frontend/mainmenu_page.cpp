// The screens outside a running game: the start-up logo, the intro, the main
// menu with its button column and pages, the game-over and victory screens,
// and the switches between them.
#include "engine/audio.h"
#include "engine/easydraw.h"
#include "engine/engine.h"
#include "engine/filerw.h"
#include "engine/gui/gui.h"
#include "engine/ini.h"
#include "engine/inikeys.h"
#include "engine/input.h"
#include "engine/log.h"

#include "engine/nameddata.h"
#include "engine/text.h"
#include "frontend/frontend.h"
#include "interface/inputowner.h"
#include "interface/interface.h"
#include "interface/page.h"
#include "interface/screenmodes.h"
#include "model/globals.h"
#include "model/screenstate.h"
#include "model/textcopy.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <string>

namespace {
const char* BACKGROUND_DIR = "data/images/background/";
const char* BACKGROUND_SET = "data/images/background/backgroundset.ini";
const char* TITLE_TEXT = "Velkaran";
const char* MAKER_NAME = "Orbemund";

unsigned int logoStartTick = 0, logoCurrentTick = 0;
int pageShown = 0; // the MM_MODE of the menu's last frame; 0 when none was shown
// The buttons' guard against the Escape that brought them, judged by what
// the player had seen: whether they have had their first frame since they
// appeared and that frame's number; once it was presented, the tick it was
// (settleFrom); whether an Escape down when they appeared is still held, and
// the tick of its release once it was let go.
int buttonsShown = 0;
unsigned int buttonsFirstFrame = 0;
int settleKnown = 0;
unsigned int settleFrom = 0;
int escapeHeldOver = 0, escapeLetGoKnown = 0;
unsigned int escapeLetGo = 0;
int menuInitDone = 0, menuBackgroundsRead = 0, gameoverBackgroundRead = 0, victoryBackgroundRead = 0;
char menuBackground[256] = {0}, titleBackground[256] = {0};
char gameoverBackground[256] = {0}, victoryBackground[256] = {0};

// Only a press over buttons the player had seen quits: not the Escape that
// closed a page or skipped the logo, held or pressed again at once, nor one
// that arrived while a slow frame was still drawing the buttons. The half
// second runs from the buttons' first presentation, or from the release of
// an Escape held since before, and ends by the press's arrival, never by
// when a frame got round to it. An early press is ignored but does not
// start the wait again, or a player pressing once a second on a slow
// machine would never quit.
void escapeGuard() {
    if (!buttonsShown) {
        buttonsShown = 1;
        buttonsFirstFrame = engineFramesPresented();
        settleKnown = escapeLetGoKnown = 0;
        escapeHeldOver = EngineKeyboard.checkKey(SDLK_ESCAPE);
        return; // drained before anything of the buttons was on screen
    }
    if (!settleKnown && engineFramesPresented() != buttonsFirstFrame) {
        // Read in the frame after the first: the latest presentation is the first's.
        settleKnown = 1;
        settleFrom = engineLastPresentedTick();
    }
    // A fresh press means the held one was let go before it.
    if (escapeHeldOver && (!EngineKeyboard.checkKey(SDLK_ESCAPE) || SIMPLEKEY == SDLK_ESCAPE)) {
        escapeHeldOver = 0;
        escapeLetGoKnown = 1;
        escapeLetGo = EngineKeyboard.letGoAt(SDLK_ESCAPE);
    }
    if (SIMPLEKEY != SDLK_ESCAPE || !settleKnown || escapeHeldOver) return;
    unsigned int from = settleFrom;
    if (escapeLetGoKnown && engineTicksBetween(from, escapeLetGo) > 0) from = escapeLetGo;
    if (engineTicksBetween(from, inputSimpleKeyTick()) >= MAINMENU_ESCAPE_SETTLE_MS) REQUEST_QUITAPP = 1;
}

void drawBackground(const char* name) {
    if (!name[0]) return; // no picture named: the screen stays dark
    char path[300];
    snprintf(path, sizeof(path), "%s%s", BACKGROUND_DIR, name);
    gSetColor(255, 255, 255, 255);
    gBlit(path, 0, 0, Config.screenwidth, Config.screenheight);
}

// The big title, centred at y; returns its left edge.
int drawTitle(int y) {
    tSetFontSize(85);
    tSetShadowMode(1);
    tSetShadowColor(255, 255, 255);
    tSetAlpha(200);
    tSetSmartColor(15, 188, 220, 1.0f);
    int tx = (Config.screenwidth - tStrlen(TITLE_TEXT)) / 2;
    tSetPosition(tx, y);
    tPrint("%s", TITLE_TEXT);
    return tx;
}

// The title's band: its line at font 85 from y 45.
const int TITLE_Y = 45, TITLE_BOTTOM = TITLE_Y + 85;

// 1 when the page of MM_MODE reaches up into the title's band on this
// screen: the title and the author's line would show only in pieces above
// its frame (the windows and the hall of fame on a 768-pixel screen, the
// documents on any).
int titleCovered() {
    switch (MM_MODE) {
    case 3:
    case 7:
    case 8: return optionsWindowTop() < TITLE_BOTTOM;
    case 10: return pageFrameRect(0, 1, 1, Config.screenwidth, Config.screenheight).y < TITLE_BOTTOM;
    case 100:
    case 101:
    case 199: return 1;
    default: return 0;
    }
}

void printCentered(const char* s, int y) {
    tSetPosition((Config.screenwidth - tStrlen(s)) / 2, y);
    tPrint("%s", s);
}

void blitTinted(const char* file, const char* colorname, int x, int y, int w, int h) {
    gSetColor(colorname);
    if (w > 0)
        gBlit(file, x, y, w, h);
    else
        gBlit(file, x, y);
    gSetColor(255, 255, 255, 255);
}

void drawBetaBox(int y) {
    const int w = 900, h = 3 * 16 + 20;
    const int x = (Config.screenwidth - w) / 2;
    gFillRect(x, y, w, h, 100, 0, 0, 100);
    gFillRect(x + 2, y + 2, w - 4, h - 4, 100, 0, 0, 255);
    gFillRect(x + 4, y + 4, w - 8, h - 8, 200, 0, 0, 255);
    tSetFontSize(16);
    tSetColor(255, 200, 200);
    tSetPosition(x + 10, y + 10);
    tPrint("v%s", GAMEVERSION.c_str());
    tNewline();
    tNewline();
    interfacePrintAutoNewline(
        "This is a BETA version. Limited playability, several features unfinished or not fully working.", 880, 0);
}

void drawFooter() {
    tSetFontSize(16);
    const int y = Config.screenheight - 20;
    char version[300];
    snprintf(version, sizeof(version), "Version: %s ", GAMEVERSION.c_str());
    tSetSmartColor(255, 40, 10, 1.0f);
    tSetPosition(Config.screenwidth - tStrlen(version), y);
    tPrint("%s", version);
    tSetPosition(0, y);
    tSetSmartColor(200, 100, 10, 1.0f);
    tPrint(" ");
    tSetSmartColor(200, 200, 200, 1.0f);
    tPrint("%s", MAKER_NAME);
    tSetSmartColor(200, 100, 10, 1.0f);
    tPrint(" ");
    tSetAlpha(255);
    tSetColor(255, 255, 255);
    tSetShadowColor(0, 0, 0);
}

void menuButtons() {
    const int step = 45;
    // The whole column stays on screen, whatever the layout file says.
    const int rows = Settings.testermode ? 10 : 8;
    int y = (int)iniKeyClamp("data/variable.ini", "menu-beginmenubox:y", "v", getVariable("menu-beginmenubox:y"), 0,
                             Config.screenheight - rows * step);
    mainmenuDrawButton(202, 0, y, "New Game");
    y += step;
    mainmenuDrawButton(203, 0, y, "Load");
    y += 2 * step; // one empty row
    mainmenuDrawButton(209, 0, y, "How to Play");
    y += step;
    mainmenuDrawButton(208, 0, y, "Options");
    y += step;
    mainmenuDrawButton(211, 0, y, "Credits");
    y += step;
    // The hall of fame has no other way in: it gets its own row.
    mainmenuDrawButton(212, 0, y, "Hall of Fame");
    if (Settings.testermode) {
        y += step;
        mainmenuDrawButton(210, 0, y, "[dev] Replay intro");
        y += step;
        mainmenuDrawButton(201, 0, y, "[dev] Resume game");
    }
    y += step;
    mainmenuDrawButton(230, 0, y, "Exit");

    if (Settings.testermode && GUI.checkEvent(201)) startGameMode();
    if (GUI.checkEvent(202)) MM_MODE = 2;
    if (GUI.checkEvent(203)) {
        MM_MODE = 3;
        LOADSAVE_JUSTCALLED = 1;
    }
    if (GUI.checkEvent(209)) {
        MM_MODE = 9;
        H_MODE = 900;
    }
    if (GUI.checkEvent(208)) MM_MODE = 8;
    if (GUI.checkEvent(211)) MM_MODE = 7;
    if (GUI.checkEvent(212)) MM_MODE = 10;
    if (GUI.checkEvent(210)) {
        MAIN_MODE = 1;
        MAINMODE_JUSTCHANGED = 1;
    }
    if (GUI.checkEvent(230)) REQUEST_QUITAPP = 1;
    escapeGuard();

    // Below the column, a small button sized to its text.
    y += 40 + 12;
    tSetFontSize(14);
    const char* changelog = "change log";
    int w = tStrlen(changelog) + 10;
    GUI.addButton(300, (Config.screenwidth - w) / 2, y, w, -1, changelog);
    if (GUI.checkEvent(300)) MM_MODE = 101;
    y += FontEngine.fontheight + 7;

    if (Game.version_major <= 0) drawBetaBox(y + 10);
    tSetFontSize(16);
}

// Shared frame of the game-over and victory screens above their buttons.
void drawEndStatistics(const char* headline, const char* note) {
    tSetShadowMode(1);
    tSetSmartColor(150, 150, 150, 1.0f);
    tSetFontSize(35);
    printCentered(headline, 10);
    tNewline();
    tSetFontSize(16);
    tNewline();
    tNewline();
    tSetPosition(10, tGetY());
    tSetFontSize(24);
    tPrint("Turn: %d\n", Game.turn);
    tPrint("Prestige: %.2f\n", Game.prestige + Game.prestigebonus);
    tPrint("Planets: %d\n", Owner[PLAYEROWNERID].numplanet);
    tNewline();
    tPrint("Score: %d\n", Game.score);
    tSetFontSize(16);
    tPrint("%s", note);
    tNewline();
    tNewline();
}

void enterEndScreen(int musicid) {
    if (!MAINMODE_JUSTCHANGED) return;
    MAINMODE_JUSTCHANGED = 0;
    Game.musictype = -1;
    music(musicid);
}
} // namespace

// Names come from a data file and may only name a picture inside the
// background folder; anything else leaves the screen without a picture.
void mainmenuReadBackgroundName(const char* key, char* out) {
    modelCopyText(out, 256, iniGetString(BACKGROUND_SET, "background", key, ""));
    // A missing key is no fault: it names no picture.
    if (out[0] && !fNameStaysInside(out)) {
        Log.e("[mainmenu] background '%s' is not a picture under %s; none drawn.\n", out, BACKGROUND_DIR);
        out[0] = 0;
    }
}

void runLogo() {
    if (MAINMODE_JUSTCHANGED) {
        MAINMODE_JUSTCHANGED = 0;
        logoStartTick = logoCurrentTick = engineClockTicks();
        Game.musictype = -1;
        music(MUSIC_INTRO);
        sound(SOUND_INTRO1);
    }
    const int sw = Config.screenwidth, sh = Config.screenheight;
    gFillRect(0, 0, sw, sh, 10, 10, 10, 255);
    blitTinted("data/images/crest/empire1024.png", "empire", sw / 2 - 512, -50, 1024, 1024);

    drawTitle(110);
    gSetColor(255, 255, 255, 255);
    gBlit("data/images/background/logo-Orbemund.png", 5, sh - 261);

    // The hint keeps the title's translucent outline style.
    tSetFontSize(25);
    tSetSmartColor(200, 200, 200, 1.0f);
    printCentered("PRESS SPACE/ESC TO SKIP", sh - 50);
    tSetAlpha(255);
    tSetFontSize(16);
    tSetShadowMode(0);
    tSetColor(255, 255, 255);

    logoCurrentTick = engineClockTicks();
    if (logoStartTick + 4000 < logoCurrentTick || SIMPLEKEY == SDLK_SPACE || SIMPLEKEY == SDLK_ESCAPE) {
        MAIN_MODE = 2;
        MAINMODE_JUSTCHANGED = 1;
    }
}

void runIntro() {
    MAIN_MODE = 3;
    MAINMODE_JUSTCHANGED = 1;
}

void startGameMode() {
    MM_MODE = 0;
    QM_MODE = 0;
    MAIN_MODE = 4;
    MAINMODE_JUSTCHANGED = 1;
}

void mainmenuDrawButton(int id, int sx, int sy, const char* text) {
    (void)sx;
    tSetFontSize(20);
    GUI.addButton(id, (Config.screenwidth - 300) / 2, sy, 300, 40, text);
}

void mainmenuShowNews(int mode) { helpDocs(1, mode); }

void mainmenuPrepareInit() {}

int mainmenuEscapeBack() {
    if (MAIN_MODE != 3 || SIMPLEKEY != SDLK_ESCAPE) return 0;
    SIMPLEKEY = 0;
    return 1;
}

int frontendBackKey() { return (SIMPLEKEY == SDLK_BACKSPACE && INTERFACE_INPUTTEXT_MODE == 0) || mainmenuEscapeBack(); }

void mainmenuPagesReset() {
    pageShown = 0;
    buttonsShown = 0;
    highscorePageReset();
}

void runMainMenu() {
    if (!menuInitDone) {
        menuInitDone = 1;
        mainmenuPrepareInit();
        mainmenuInitPerks();
    }
    if (MAINMODE_JUSTCHANGED) {
        MAINMODE_JUSTCHANGED = 0;
        Game.musictype = -1;
        music(MUSIC_MENU);
        buttonsShown = 0;
    }
    if (!menuBackgroundsRead) {
        menuBackgroundsRead = 1;
        mainmenuReadBackgroundName("menu", menuBackground);
        mainmenuReadBackgroundName("title", titleBackground);
    }
    drawBackground(menuBackground);

    if (MM_MODE != 9) {
        if (!titleCovered()) {
            int tx = drawTitle(TITLE_Y);
            const char* author = "data/images/background/author.png";
            gSetColor(46, 36, 4, 150);
            for (int dx = -1; dx <= 1; dx++)
                for (int dy = -1; dy <= 1; dy++) gBlit(author, tx + 310 + dx, 35 + dy, 390, 64);
            gSetColor(230, 180, 20, 255);
            gBlit(author, tx + 310, 35, 390, 64);
            gSetColor(255, 255, 255, 255);
        }
        blitTinted("data/images/crest/empire.png", "empire", Config.screenwidth / 2 + 340, -27, 0, 0);
    }
    drawFooter();

    // A question over the menu owns the frame's input.
    if (CB_MODE > 0) inputownerClaim(INPUTLAYER_QUESTION);

    // Another page than in the last frame is a page opened anew, whichever
    // way the last one was left (its Back, Backspace, Escape or its frame's
    // close): its list starts at the first row.
    if (MM_MODE != pageShown) {
        pageShown = MM_MODE;
        highscorePageReset();
    }

    switch (MM_MODE) {
    case 1: break;
    case 2: runNewGameSelect(); break;
    case 3: runLoad(); break;
    case 7: runCredits(); break;
    case 8: runOptions(); break;
    case 9: runHelp(1); break;
    case 10: runHighScore(); break;
    case 20:
    case 21: runNewGameCustomize(0); break;
    case 100:
    case 101:
    case 199: mainmenuShowNews(MM_MODE); break;
    default: MM_MODE = 1; break;
    }
    // A page without a Back (the help's hub) closes on Escape as its frame's
    // close button does; the buttons come back in the next frame.
    if (MM_MODE != 1 && mainmenuEscapeBack()) pageClose();
    if (MM_MODE == 1)
        menuButtons();
    else
        buttonsShown = 0;

    if (CB_MODE > 0) {
        inputownerEnter(INPUTLAYER_QUESTION);
        runConfirmationBox();
    }
    interfaceReset();
}

void runGameOver() {
    enterEndScreen(MUSIC_GAMEOVER);
    if (!gameoverBackgroundRead) {
        gameoverBackgroundRead = 1;
        mainmenuReadBackgroundName("gameover", gameoverBackground);
    }
    drawBackground(gameoverBackground);
    drawEndStatistics("GAME OVER",
                      "Note: if you lose all prestige or the imperial capital falls you instantly lose the game.");

    const char* label = "Game Over";
    GUI.addButton(1, tGetX(), tGetY(), tStrlen(label) + 30, 30, label);
    if (GUI.checkEvent(1)) {
        MAIN_MODE = 3;
        MAINMODE_JUSTCHANGED = 1;
    }
    if (Settings.testermode) {
        GUI.newline();
        GUI.addButton(1, "[Cheat] no, it's no GameOver (disable GameOver)");
        if (GUI.checkEvent(1)) {
            Settings.cheatdisablegameover = 1;
            MAIN_MODE = 4;
            MAINMODE_JUSTCHANGED = 1;
        }
    }
    interfaceReset();
}

void runOutro() {
    enterEndScreen(MUSIC_GAMEWON);
    if (!victoryBackgroundRead) {
        victoryBackgroundRead = 1;
        mainmenuReadBackgroundName("victory", victoryBackground);
    }
    drawBackground(victoryBackground);
    drawEndStatistics("CONGRATULATIONS", "You have won the game.");

    tSetFontSize(20);
    const char* label = "The End";
    GUI.addButton(1, tGetX(), tGetY(), tStrlen(label) + 150, 30, label);
    GUI.addTooltip(1, "Congratulations, you have won the game!\n\nGo back to the main menu.");
    if (GUI.checkEvent(1)) {
        MAIN_MODE = 3;
        MAINMODE_JUSTCHANGED = 1;
    }
    tSetFontSize(12);
    GUI.newline();
    GUI.addButton(1, "But I still want to play!");
    GUI.addTooltip(1,
                   "Ignore victory and continue the game.\n\nScore will not be further updated.\n Note that the game "
                   "is considered finished and some things might not work properly.");
    if (GUI.checkEvent(1)) {
        Game.continueaftervictory = 1;
        MAIN_MODE = 4;
        MAINMODE_JUSTCHANGED = 1;
    }
    tSetFontSize(16);
    interfaceReset();
}
