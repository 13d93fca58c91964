// The in-game frame: music, the keys that act everywhere in the game, the
// star map, top menu and the page of L_MODE, then the modal quick menu or
// confirmation box over a frozen screen.
#include "spine/ingame.h"

#include "battle/battle_pages.h"
#include "engine/audio.h"
#include "engine/cursor.h"
#include "engine/easydraw.h"
#include "engine/gui/gui.h"
#include "engine/ini.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/text.h"
#include "frontend/frontend.h"
#include "interface/inputowner.h"
#include "interface/interface.h"
#include "interface/mapnofocus.h"
#include "interface/page.h"
#include "interface/screenmodes.h"
#include "interface/starmap.h"
#include "interface/topmenu.h"
#include "model/globals.h"
#include "model/screenstate.h"
#include "newgame/newgame.h"
#include "spine/ingamepages.h"

#include <SDL2/SDL_keycode.h>

#include <string>

// A battle frame sets only battle, so the map, top menu, help and page are all off. Otherwise the
// map and top menu show only for modes up to LMODE_DEV. A later mode still gets its page, with
// neither the map nor the top menu. A nonzero hmode draws help in place of the page.
CFramePlan interfaceFramePlan(int lmode, int bmode, int hmode) {
    CFramePlan p;
    if (bmode) {
        p.battle = 1;
        return p;
    }
    p.map = lmode <= LMODE_DEV;
    p.topmenu = lmode <= LMODE_DEV;
    if (hmode)
        p.help = 1;
    else
        p.page = interfacePageOfMode(lmode);
    return p;
}

int interfaceFrameProcessesMap(int lmode, int bmode) { return lmode <= LMODE_DEV && !bmode; }

// Any other type gives 0, and chooseMusic then starts nothing.
int interfaceMusicOfType(int musictype) {
    switch (musictype) {
    case 0: return MUSIC_WORLD;
    case 1: return MUSIC_REBELLION;
    case 2: return MUSIC_INVASION;
    default: return 0;
    }
}

namespace {
// The type comes from the game's flags only in MAIN_MODE 4, and an invasion outranks a rebellion.
// On entry the type is forced to 0, so, for example, entering during an invasion plays world music
// first; the next frame sets the type back to 2, which differs from lastmusictype and starts the
// invasion music.
void chooseMusic() {
    if (MAIN_MODE == 4) {
        if (Game.riftinvasioninprogress)
            Game.musictype = 2;
        else if (Game.rebellioninprogress)
            Game.musictype = 1;
        else
            Game.musictype = 0;
    }
    if (MAINMODE_JUSTCHANGED) {
        // The flag is consumed here, so anything later in this frame reads 0.
        MAINMODE_JUSTCHANGED = 0;
        if (Game.continueaftervictory)
            music(MUSIC_GAMEWON);
        else {
            Game.musictype = 0;
            music(MUSIC_WORLD);
        }
    }
    if (Game.musictype != Game.lastmusictype) {
        Game.lastmusictype = Game.musictype;
        const int id = interfaceMusicOfType(Game.musictype);
        if (id) music(id);
    }
}
} // namespace

// The first frame with no player owner data (owner type 0) makes a new game before anything is
// drawn; if that fails, the next frame is the main menu, which sees MAINMODE_JUSTCHANGED and
// resets the game's screens.
void runGame() {
    cursorSelect(1);
    if (Owner[PLAYEROWNERID].type == 0) {
        Debug("runGame - no game data found - starting a new game\n");
        // Data that cannot make a game would start another one every frame.
        if (newGame() != NEWGAME_OK) {
            MAIN_MODE = 3;
            MAINMODE_JUSTCHANGED = 1;
            return;
        }
    }
    chooseMusic();
    // F8 flips the rescaled UI only when experimental features are on.
    if (SIMPLEKEY == SDLK_F8 && Settings.enableexperimentalfeatures) {
        Settings.rescaledui140 = Settings.rescaledui140 ? 0 : 1;
        mainmenuSwitchRescaleUI();
    }
    // Esc opens or closes the quick menu (and the window it opened); while a
    // question is up, Esc is the question's.
    if (SIMPLEKEY == SDLK_ESCAPE && CB_MODE <= 0) QM_MODE = QM_MODE == 0 ? 1 : 0;

    // The windows over the screen own the frame's input: the screen under
    // them is drawn, but none of it acts.
    if (QM_MODE != 0) inputownerClaim(INPUTLAYER_QUICKMENU);
    if (CB_MODE > 0) inputownerClaim(INPUTLAYER_QUESTION);

    // The plan is fixed from the modes as they stand at the frame's start, before any page changes
    // them.
    const CFramePlan plan = interfaceFramePlan(L_MODE, B_MODE, H_MODE);
    if (plan.battle) {
        runBattle();
    } else {
        mapNoFocusZoneNewFrame();
        if (plan.map) drawMap();
        MAPNOSCROLL = 0;
        if (plan.topmenu) drawInterface1();
        if (plan.help)
            runHelp(0);
        else if (plan.page)
            plan.page->run();
    }
    // This check runs after the page with the current L_MODE, so a page that changed L_MODE this
    // frame decides whether the map takes this frame's clicks.
    if (interfaceFrameProcessesMap(L_MODE, B_MODE)) processMap();

    // Each window enters its claimed layer only just before it runs. The question box runs after
    // the quick menu, so it is drawn over it.
    if (QM_MODE != 0) {
        inputownerEnter(INPUTLAYER_QUICKMENU);
        runQuickMenu();
    }
    if (CB_MODE > 0) {
        inputownerEnter(INPUTLAYER_QUESTION);
        runConfirmationBox();
    }
    // This runs last in every frame, battle or not, after any window.
    drawInterface2();
}

void runQuickMenu() {
    // The panel is 350 by 300 and centred; on a 1024 by 768 screen it starts at (337, 234). The
    // panel, title and version are drawn in every QM_MODE, behind the Load, Save or Options window
    // too.
    const int sx = (Config.screenwidth - 350) / 2, sy = (Config.screenheight - 300) / 2;
    tSetFontSize(16);
    tSetShadowMode(0);
    GUI.setLayoutColor("GUIlayout-bg");
    GUI.drawLayoutBackground(sx, sy, sx + 350, sy + 300);
    GUI.drawLayoutExtrude(sx + 5, sy + 5, sx + 345, sy + 295);
    tSetColor(255, 255, 255);
    const char* title = "QUICK MENU";
    tSetPosition(sx + 175 - tStrlen(title) / 2, sy + 10);
    tPrint("%s", title);
    tSetColor(0, 0, 0);
    tSetFontSize(12);
    tSetPosition(sx + 10, sy + 280);
    tPrint("version %s", GAMEVERSION.c_str());
    tSetColor(255, 255, 255);
    tSetFontSize(16);

    // Row k sits at sy+30+35k, so the seventh row spans sy+240 to sy+270, just above the version
    // line at sy+280.
    if (QM_MODE <= 1) {
        const struct {
            int id;
            const char* text;
            int needsNoBattle;
        } rows[] = {{1, "Return to Game", 0}, {2, "Load", 1},      {3, "Save", 1},     {10, "How to Play", 0},
                    {8, "Options", 0},        {7, "Main Menu", 0}, {9, "Quit Game", 0}};
        int k = 0;
        for (const auto& r : rows) {
            // The colour is restored after each row, so only Load and Save grey out in battle. The
            // B_MODE checks on their events below are what actually refuse them.
            if (r.needsNoBattle && B_MODE) GUI.setButtonColor("GUI-inactivebutton");
            GUI.addButton(r.id, sx + 50, sy + 30 + 35 * k, 250, 30, r.text);
            GUI.restoreDefaultButtonColor();
            k++;
        }
        if (GUI.checkEvent(1)) QM_MODE = 0;
        if (GUI.checkEvent(2) && B_MODE == 0) {
            QM_MODE = 2;
            LOADSAVE_JUSTCALLED = 1;
        }
        if (GUI.checkEvent(3) && B_MODE == 0) {
            QM_MODE = 3;
            LOADSAVE_JUSTCALLED = 1;
        }
        if (GUI.checkEvent(8)) {
            QM_MODE = 8;
            QMS_MODE = 1;
        }
        // Only a Yes to this menu's own question acts; quick exit gives the
        // Yes with the click, unasked. A No leaves nothing to act on later.
        if (GUI.checkEvent(7)) {
            CB_MODE = Settings.quickexit ? -9 : 1;
            CBTYPE = CBTYPE_MAINMENU;
        }
        // The check runs on every frame the menu is open, so a Yes left in a later frame is still
        // acted on. Clearing CBTYPE and CB_MODE makes it act only once.
        if (CBTYPE == CBTYPE_MAINMENU && CB_MODE == -9) {
            CBTYPE = 0;
            CB_MODE = 0;
            MAIN_MODE = 3;
            MAINMODE_JUSTCHANGED = 1;
            H_MODE = 0;
            LSS_MODE = 0;
            LS_MODE = 0;
        }
        if (GUI.checkEvent(9)) {
            CB_MODE = Settings.quickexit ? -9 : 1;
            CBTYPE = CBTYPE_QUIT;
        }
        // REQUEST_QUITAPP ends the main loop after this frame.
        if (CBTYPE == CBTYPE_QUIT && CB_MODE == -9) {
            CBTYPE = 0;
            CB_MODE = 0;
            REQUEST_QUITAPP = 1;
        }
        if (GUI.checkEvent(10)) {
            // Any nonzero H_MODE makes the next frame's plan draw help instead of the page.
            H_MODE = 900;
            QM_MODE = 0;
        }
    }
    // Like their buttons, Save and Load run only outside battle.
    if (QM_MODE == 3 && B_MODE == 0) runSave();
    if (QM_MODE == 2 && B_MODE == 0) runLoad();
    if (QM_MODE == 8) runOptions();
}
