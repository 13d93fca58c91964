// The List of Battles page (L_MODE 20): a scrolled list of the battle
// entries (battle/battle_entry_draw.cpp) and Auto ALL.
#include "battle/battle.h"
#include "battle/battle_entry_draw.h"
#include "battle/battle_pages.h"
#include "battle/battle_view.h"
#include "engine/easydraw.h"
#include "engine/gui/gui.h"
#include "engine/gui/tooltip.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/text.h"
#include "interface/page.h"
#include "interface/starmap.h"
#include "military/military_draw.h"
#include "military/military_records.h"
#include "model/globals.h"

#include <SDL2/SDL_keycode.h>

#include <cstdio>

namespace {

enum {
    BID_AUTOALL = 3150,
};

// Six battle entries fit between LIST_TOP and LIST_BOTTOM, the range the scroller covers.
const int LIST_ROWS = 6;
const int LIST_TOP = 105;
const int LIST_BOTTOM = 711;

// Index of the first shown entry, kept from frame to frame.
int g_listScroll = 0;

} // namespace

void runBattleList() {
    int unresolved = 0;
    const int listed = battleListCount(&unresolved);
    // With nothing listed, the flags are cleared and the function returns before beginPageEx, so
    // endPage is not called either.
    if (listed == 0) {
        Game.unressolvedbattle = 0;
        BATTLE_FORCEAUTOBATTLE = 0;
        return;
    }
    beginPageEx(0, 0, 0, 0, 5, 30, 1, 0);
    tSetFontSize(16);
    tSetColor(255, 255, 255);
    tPrint("List of Battles (%d battles)\n\n", listed);

    std::vector<int> shown;
    for (int b = 0; b < (int)Battle.size(); b++)
        if (battleIsListed(b)) shown.push_back(b);
    // The shown list is rebuilt each frame, so the scroller gets the current count and returns the
    // new first index.
    g_listScroll = interfaceScroller(7, LIST_TOP, LIST_BOTTOM, g_listScroll, 0, (int)shown.size(), LIST_ROWS, 1,
                                     INTERFACE_PAGE_IN_FOCUS, 0, 0);
    int y = LIST_TOP - 5;
    for (int k = 0; k < LIST_ROWS && g_listScroll + k < (int)shown.size(); k++) {
        const CBattle& bt = Battle[(size_t)shown[(size_t)(g_listScroll + k)]];
        tSetColor(255, 255, 255);
        tSetPosition(25, y);
        battleShowBattleOverPlanet(bt.planet);
        y += BATTLE_ENTRY_H + 13;
        // Separators go only between entries, never below the last one drawn.
        if (k < LIST_ROWS - 1 && g_listScroll + k + 1 < (int)shown.size())
            gFillRect(30, y - 9, 450, 5, 200, 200, 200, 255);
    }

    // BATTLE_FORCEAUTOBATTLE fights every battle without a click or a key, but only while
    // something is left to fight; otherwise it is dropped below.
    if (unresolved > 0 || Game.unressolvedbattle) {
        tSetFontSize(16);
        GUI.addButton(BID_AUTOALL, 10, 721, GUI_AUTO, 30, "Auto ALL battles [SPACE]");
        if (GUI.checkEvent(BID_AUTOALL) || SIMPLEKEY == SDLK_SPACE || BATTLE_FORCEAUTOBATTLE) battleAutoResolveAll();
    } else if (BATTLE_FORCEAUTOBATTLE) {
        BATTLE_FORCEAUTOBATTLE = 0;
    }
    endPage();
    battleUpdateUnresolvedFlag();
}
