// The Empire screen: its page frame with the six tabs (Audience, Court,
// Edicts, Intelligence, Summary, Victory), chosen by click or digit key, and
// the dispatch to the page of the open tab.
#include "empire/throneroom_page.h"

#include "court/audience_page.h"
#include "court/court_page.h"
#include "empire/edict_page.h"
#include "empire/intelligence_page.h"
#include "empire/summary_page.h"
#include "empire/victory_page.h"
#include "engine/gui/gui.h"
#include "engine/gui/tooltip.h"
#include "engine/input.h"
#include "engine/text.h"
#include "interface/page.h"
#include "interface/screenmodes.h"
#include "model/screenstate.h"

const CEmpireTab EMPIRE_TABS[EMPIRE_TAB_NUM] = {
    {"Audience", 8, 1101},      {"Court", 18, 1102},   {"Edicts", 13, 1103},
    {"Intelligence", 12, 1104}, {"Summary", 14, 1105}, {"Victory", 15, 1106},
};

namespace {
int g_help = 0;
} // namespace

int empireTabChosen(int clickedlmode, int key, int textinput) {
    for (int t = 0; t < EMPIRE_TAB_NUM; t++)
        if (clickedlmode != 0 && clickedlmode == EMPIRE_TABS[t].lmode) return t;
    return pageTabFromKey(key, textinput, EMPIRE_TAB_NUM) - 1;
}

void empireTabOpen(int tab) {
    if (tab < 0 || tab >= EMPIRE_TAB_NUM) return;
    L_MODE = EMPIRE_TABS[tab].lmode;
    if (L_MODE == 8 || L_MODE == 18) LS_MODE = 0;
    if (L_MODE == 12) SELECTED_OWNER = 0;
}

int empireHelpAfterFrame(int help, int chosentab) {
    if (chosentab >= 0 && chosentab < EMPIRE_TAB_NUM) return EMPIRE_TABS[chosentab].help;
    return help == 0 ? EMPIRE_TABS[0].help : help;
}

void empireTipLine(const char* text, const char* tip, int dot) {
    beginTooltip();
    if (dot) tDrawImage("data/images/interface/dot.png", 0);
    tPrint("%s", text);
    endTooltip(tip);
    tNewline();
}

int empireThroneroomHelp() { return g_help; }
void empireThroneroomReset() { g_help = 0; }

void empireBeginPageAndMenu(const char* title) {
    beginPageEx(0, 1, g_help, 0, 5, 62, 1, 0);
    // The size the other pages' titles have: a larger one runs out of the title strip.
    tSetFontSize(16);
    tPrint("%s", title);
    tNewline();
    const int x = tGetX(), y = tGetY();

    // Tabs 30 high, each as wide as its label, placed one after the other.
    tSetFontSize(16);
    int chosen = -1;
    int tx = x - 10;
    for (int t = 0; t < EMPIRE_TAB_NUM; t++) {
        const CEmpireTab& tab = EMPIRE_TABS[t];
        if (L_MODE == tab.lmode)
            GUI.restoreDefaultButtonColor();
        else
            GUI.setButtonColor("GUI-inactivetab");
        const int w = tStrlen(tab.label) + 20;
        GUI.addButton(tab.lmode, tx, y + 5, w, 30, tab.label);
        tx += w + 4;
        if (GUI.checkEvent(tab.lmode)) chosen = t;
    }
    GUI.restoreDefaultButtonColor();
    if (chosen < 0) chosen = empireTabChosen(0, SIMPLEKEY, INTERFACE_INPUTTEXT_MODE);
    if (chosen >= 0) empireTabOpen(chosen);
    g_help = empireHelpAfterFrame(g_help, chosen);

    tSetPosition(x, y + 42);
    GUI.setButtonCoords(x, y + 42);
}

void runThroneroom() {
    empireBeginPageAndMenu("Empire");
    tSetFontSize(16);
    tSetColor(255, 255, 255);
    switch (L_MODE) {
    case 8: runAudience(); break;
    case 12: runIntelligence(); break;
    case 13: empireRunEdict(); break;
    case 14: empireRunSummary(); break;
    case 15: empireRunVictory(); break;
    case 18: runCourt(); break;
    default: break;
    }
    endPage();
}
