// The Logs page of the battle screen: the lines of the combat log of the last
// phase, one row each with the owners' crests and a tooltip that explains the
// rule behind the numbers.
#include "battle/battle.h"
#include "battle/battle_pages.h"
#include "battle/battle_view.h"
#include "battle/combatlog.h"
#include "engine/easydraw.h"
#include "engine/gui/tooltip.h"
#include "engine/ini.h"
#include "engine/input.h"
#include "engine/text.h"
#include "interface/page.h"

#include <cstdio>

namespace {

int g_logScroll = 0;

// Prints the pieces of a row at the text cursor: crests inline, texts after them.
void printPieces(const std::vector<SBattleLogPiece>& pieces) {
    for (const SBattleLogPiece& p : pieces) {
        if (p.crestsize >= 0 && p.text.empty()) {
            if (p.crest > 0) {
                int si = p.crestsize > 0 ? p.crestsize : tGetFontSize();
                int x = tGetX(), y = tGetY();
                interfaceBlitOwnerCrest(p.crest, x, y, si);
                tSetPosition(x + si + 3, y);
            }
            continue;
        }
        tPrint("%s", p.text.c_str());
    }
}

} // namespace

void battleDisplayLogs() {
    const int H = Config.screenheight;
    char title[48];
    snprintf(title, sizeof title, "Logs - phase %d\n", BATTLE_PHASE);
    battleBeginSidePanel(title);

    const int rowh = 42, top = 45, bottom = H - 71;
    const int visible = (bottom - top) / rowh;
    const int inside = MOUSEX >= 0 && MOUSEX < 800 && MOUSEY < H - 60;
    g_logScroll =
        interfaceScroller(770, top + 10, bottom, g_logScroll, 0, (int)CombatLog.size(), visible, 1, inside, inside, 0);
    if (CombatLog.empty()) {
        tSetFontSize(16);
        tSetColor(255, 255, 255);
        tSetPosition(35, top + 12);
        tPrint("Nothing happened in this phase.");
        return;
    }
    for (int r = 0; r < visible && g_logScroll + r < (int)CombatLog.size(); r++) {
        const SBattleLogRow row = battlelogDescribe(CombatLog[(size_t)(g_logScroll + r)]);
        const int ox = 23, oy = top + r * rowh;
        tSetColor(255, 255, 255);
        tSetFontSize(16);
        tSetPosition(ox + 12, oy + 12 - 8);
        printPieces(row.head);
        tSetFontSize(row.detailsize);
        tSetPosition(ox + 12, tGetY() + 18);
        printPieces(row.detail);
        addTooltip(ox + 12, oy + 4, 750, tGetY() + 12 - oy - 4, row.tooltip);
    }
}
