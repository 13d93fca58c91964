// The Edicts page: the edicts of the six categories as buttons in three rows
// of two columns, the selection marked with the player's crest, and the issue
// button with this era's price.
#include "empire/edict_page.h"
#include "empire/edict.h"
#include "engine/easydraw.h"
#include "engine/gui/gui.h"
#include "engine/gui/tooltip.h"
#include "engine/text.h"
#include "interface/page.h"
#include "model/globals.h"

#include <cstdio>
#include <string>

namespace {
// Index into Edict of the edict picked for issuing. 0 means no selection, and the issue button
// treats any value outside 1..Edict.size()-1 the same way.
int g_selectededict = 0;
// Category slot of the picked edict. It is written on a click and cleared by edictPageReset, but
// the page's drawing never reads it.
int g_selectededictslot = 0;

// Draws one category: its name, with the category tooltip, 22 pixels above y, then one button per
// visible edict of that slot, stacked 22 apart. Status 0 or below is hidden, status 1 is drawn
// disabled and cannot be picked, and status 2 can be picked. An active edict keeps the default
// colour while an inactive one is dimmed.
void drawCategory(int slot, int x, int y) {
    tSetFontSize(14);
    tSetColor(255, 255, 255);
    tSetPosition(x, y - 22);
    beginTooltip();
    tPrint("   %s", EdictCategory[(size_t)slot].name);
    endTooltip(EdictCategory[(size_t)slot].desc);
    int by = y;
    for (int id = 0; id < (int)Edict.size(); id++) {
        const CEdict& e = Edict[(size_t)id];
        if (e.slot != slot || e.status <= 0) continue;
        if (e.status <= 1)
            GUI.setButtonColorDisabled();
        else if (!isEdict(id))
            GUI.setButtonColorUnselected();
        GUI.addButton(1, x, by, 230, 20, e.name); // 22 apart: a gap between buttons
        GUI.restoreDefaultButtonColor();
        // Only a status 2 edict becomes the selection, so a click on a disabled one leaves the
        // previous choice in place.
        if (GUI.checkEvent(1) && e.status == 2) {
            g_selectededict = id;
            g_selectededictslot = slot;
        }
        std::string tip = e.desc;
        if (e.status <= 1) tip += "\n\nTHIS EDICT CAN'T BE ACTIVATED (not researched yet)";
        addTooltip(x, by, 230, 22, tip);
        // The selection is marked with the player's crest in the player's colour. The tint is
        // reset to white afterwards so later blits are not coloured.
        if (g_selectededict == id) {
            const COwner& p = Owner[PLAYEROWNERID];
            gSetColor(p.r, p.g, p.b, 255);
            gBlit(p.crestfilename32, x + 1, by - 8, 32, 32);
            gSetColor(255, 255, 255, 255);
        }
        by += 22;
    }
}
} // namespace

void edictPageReset() { g_selectededict = g_selectededictslot = 0; }

void empireRunEdict() {
    const int top = tGetY();
    interfacePicture("screen_intelligence", 542, top + 5, 256, 512);
    GUI.setModeUniversalCoords(0);
    const int x = 30, y = top + 22;
    // Slots go two per row, 260 apart, with rows 150 apart; slot 3, for example, lands at x + 260,
    // y + 150. A table with fewer than six categories draws fewer boxes.
    for (int slot = 0; slot < 6 && slot < (int)EdictCategory.size(); slot++)
        drawCategory(slot, x + (slot % 2) * 260, y + (slot / 2) * 150);

    // Three lines below the last row of edicts.
    tSetFontSize(14);
    // The price depends on how many edicts were issued this era, so it is read fresh each frame.
    const int price = edictPrice(Game.numedictthisera);
    const int selected = g_selectededict > 0 && g_selectededict < (int)Edict.size() ? g_selectededict : 0;
    char label[128];
    if (!selected)
        snprintf(label, sizeof label, "No edict selected");
    else if (isEdict(selected))
        snprintf(label, sizeof label, "This edict is already active.");
    else
        snprintf(label, sizeof label, "Issue edict \"%s\" (cost %dcr)", Edict[(size_t)selected].name, price);
    // The third row of categories starts at y + 300, and 5 x 22 leaves room for five edict buttons
    // in it.
    const int by = y + 300 + 5 * 22 + 3 * FontEngine.fontheight;
    // The button is only dimmed, never disabled: a click still reaches edictIssue, and its result
    // decides whether the selection is cleared.
    if (Game.money < price || !selected || isEdict(selected)) GUI.setButtonColorUnselected();
    GUI.addButton(1, x + 25, by, 450, 40, label);
    GUI.restoreDefaultButtonColor();
    if (!selected) GUI.addTooltip(1, "Select an edict (above) you wish to activate.");
    if (GUI.checkEvent(1) && edictIssue(selected)) g_selectededict = 0;

    tSetFontSize(11);
    tSetPosition(x + 25, by + 45);
    beginTooltip();
    tPrint("Number of edicts issued this era %d", Game.numedictthisera);
    endTooltip("The cost of edicts increases depending on the number of edicts issued this era.");
    GUI.setModeUniversalCoords(1);
    showHelp("empire-edicts", 746, 10);
}
