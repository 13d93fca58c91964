// The hall of fame page of the main menu (MM_MODE 10): the games finished in
// this run, best score first.
#include "engine/easydraw.h"
#include "engine/engine.h"
#include "engine/gui/gui.h"
#include "engine/nameddata.h"
#include "engine/text.h"
#include "frontend/frontend.h"
#include "interface/page.h"
#include "interface/screenmodes.h"
#include "model/globals.h"
#include "model/halloffame_records.h"

#include <cstdio>
#include <string>

namespace {
int g_loaded = 0;
int g_scroll = 0;
const int ROWS = 13;
const int ROW_H = 28; // one line a game, so a page of 13 fits a 768-pixel screen
const int ID_BACK = 998;
} // namespace

// Opened again, the list starts with the best game: the main menu calls
// this when it opens a page anew, whichever way the last one was left.
void highscorePageReset() { g_scroll = 0; }

void runHighScore() {
    if (!g_loaded) {
        g_loaded = 1;
        highscoreLoad();
    }
    tSetColor(255, 255, 255);
    tSetFontSize(16);
    beginPageCenter(0, 0);
    tPrint("Hall of Fame");
    tNewline();
    tNewline();
    // Back (or Backspace) returns to the menu's buttons, as from the other
    // windows: at the right end of the first line under the title strip.
    const int lx = tGetX(), ly = tGetY();
    const char* back = "Back";
    const int bw = tStrlen(back) + 10;
    GUI.addButton(ID_BACK, lx + 775 - bw, ly - 4, bw, GUI_AUTO, back);
    tSetPosition(lx, ly);
    if (GUI.checkEvent(ID_BACK) || frontendBackKey()) {
        MM_MODE = 1;
        return;
    }
    const int count = (int)HighScore.size();
    // Tools for testers; a player's list holds only finished games.
    if (Settings.testermode) {
        GUI.setPosition(tGetX(), tGetY());
        GUI.addButton(1, "Add (test)");
        if (GUI.checkEvent(1)) highscoreAdd();
        GUI.addButton(2, "Randomize score (test)");
        if (GUI.checkEvent(2)) {
            for (auto& h : HighScore) h.score = random(1, 10000);
            highscoreSave();
        }
        GUI.newline();
    }
    tPrint("number of entries %d", count);
    tNewline();

    const std::vector<int> order = highscoreRanking();
    const int x = tGetX(), y = tGetY();
    if (count == 0) {
        tSetPosition(x + 25, y + 20);
        tSetColor(200, 200, 200);
        tPrint("No finished games yet in this session: a game lost or won is listed here.");
        tSetColor(255, 255, 255);
        return;
    }
    g_scroll = interfaceScroller(x - 3, y + 10, y + 10 + ROWS * ROW_H, g_scroll, 0, count, ROWS, 1, 1, 1, 0);
    for (int k = g_scroll; k < g_scroll + ROWS && k < count; k++) {
        const CHighScore& h = HighScore[(size_t)order[(size_t)k]];
        // Columns, so that scores and names line up whatever their widths.
        const int ry = y + 10 + (k - g_scroll) * ROW_H;
        tSetPosition(x + 25, ry);
        tSetFontSize(20);
        tSetColor("empire");
        tPrint("#%d ", k + 1);
        tSetFontSize(16);
        tSetColor("yellow");
        tSetPosition(x + 85, ry + 3);
        tPrint("Score %s ", my_number_format(h.score));
        tSetColor("empire");
        tSetPosition(x + 235, ry + 3);
        char mode[96];
        snprintf(mode, sizeof(mode), "%s #%d", h.gamemodename, h.gamemode);
        // A long mode name must not run into the date.
        tPrint("%s", interfaceShortenToWidth(mode, 275).c_str());
        tSetFontSize(14);
        tSetColor("orange");
        tSetPosition(x + 520, ry + 4);
        tPrint("%d-%d-%d ", h.year, h.month, h.day);
        tSetFontSize(16);
        tSetColor(220, 220, 220);
        tSetPosition(x + 620, ry + 3);
        tPrint(" Turn %d", h.turn);
    }
    tSetColor(255, 255, 255);
}
