// The planet list (L_MODE 6): the player's planets or every explored one,
// in planet-id order, a row each with type, name, crest, communication range,
// specialisation, Terran population, rare resource and rebellion mark. A
// name opens the planet screen and centres the map on the planet.
#include "economy/economy_pages.h"
#include "economy/planetactions.h"
#include "economy/planettype.h"
#include "engine/easydraw.h"
#include "engine/gui/gui.h"
#include "engine/gui/tooltip.h"
#include "engine/image.h"
#include "engine/text.h"
#include "interface/page.h"
#include "interface/screenmodes.h"
#include "interface/starmap.h"
#include "model/globals.h"
#include "model/pathfinding.h"
#include "model/planet.h"
#include "model/screenstate.h"

#include <cstdio>
#include <string>

namespace {
// Draws the planet list page. Two buttons set LS_MODE. A first pass over the planet ids counts the
// listed planets and measures the widest name, and a second pass draws only the rows inside the
// scroller's window. g_current holds the index, among listed planets, of the first visible row. It
// lasts between frames, is set from interfaceScroller each frame and is zeroed by planetListReset.
// Each row places its columns after the widest name, so names and crests line up whatever the
// filter shows.
int g_current = 0; // first visible row

void commRangeBadge(const CPlanet& p, int x, int y, int pid) {
    char buf[200];
    gSetColor(255, 255, 255, 255);
    gBlit("data/images/interface/commrange.bmp", x, y, 20, 20);
    // The mask is tinted with the named colour of the range band, e.g. "commrange2", so the badge
    // colour follows the band while the base image is drawn white.
    snprintf(buf, sizeof buf, "commrange%d", (int)p.commrange);
    gSetColor(buf);
    tSetColor(buf);
    gBlit("data/images/interface/commrangemask.bmp", x, y, 20, 20);
    tSetFontSize(12);
    snprintf(buf, sizeof buf, "%d", (int)p.commrange);
    // Centres the number in the 20-pixel badge by taking half the text width off the badge's
    // middle.
    tSetPosition(x + 10 - tStrlen(buf) / 2, y + 4);
    tPrint("%s", buf);
    gSetColor(255, 255, 255, 255);
    tSetColor(255, 255, 255);
    // The distance in the tooltip is measured from this planet to Planet[1].
    snprintf(buf, sizeof buf, "Imperial Communication Range %d\n\n Distance from the Imperial capital %d parsecs",
             (int)p.commrange, getDistance(p.x, p.y, Planet[1].x, Planet[1].y));
    addTooltip(x, y, 20, 20, buf);
    (void)pid;
}

void row(int pid, int y, int widest) {
    const CPlanet& p = Planet[pid];
    char buf[600];
    gSetColor(255, 255, 255, 255);
    snprintf(buf, sizeof buf, "data/images/planet/planet%d.png", (int)p.type);
    gBlit(buf, 27, y, 20, 20);
    tSetFontSize(14);
    // Clear of the page's own buttons (1, 2, close 100, help 101).
    const int id = PLANETLIST_BUTTONBASE + pid;
    // The button is as wide as the widest listed name plus padding, so the crest column of every
    // row starts at the same x.
    GUI.addButton(id, 49, y - 3, widest + 10, GUI_AUTO, p.name);
    // A click switches to the planet screen (L_MODE 1) on this planet and moves the map to it in
    // the same frame.
    if (GUI.checkEvent(id)) {
        L_MODE = 1;
        SELECTED_PLANET = pid;
        mapCenterOnPlanet(pid);
    }
    int x = 61 + widest;
    // Nobody's planet has no crest to show.
    if (p.owner >= 1 && p.owner <= OWNER_MAX) {
        const COwner& o = Owner[p.owner];
        // Crests with fixed colours are drawn untinted; the others take the owner's colour.
        if (o.crestfixedcolors)
            gSetColor(255, 255, 255, 255);
        else
            gSetColor(o.r, o.g, o.b, 255);
        gBlit(o.crestfilename32, x, y + 2, 16, 16);
        gSetColor(255, 255, 255, 255);
        addTooltip(x, y + 2, 16, 16, o.name);
    }
    x += 18;
    commRangeBadge(p, x, y, pid);
    x += 22;
    // Only ids 0 to 5 have an image. The tooltip is added anyway, and for other ids it reads the
    // unknown-name text.
    if (p.specialization >= 0 && p.specialization <= 5) {
        snprintf(buf, sizeof buf, "data/images/interface/planet-spec%d.png", (int)p.specialization);
        gBlit(buf, x, y - 2, 24, 24);
    }
    snprintf(buf, sizeof buf, "Specialization: %s", planetGetSpecString(p.specialization));
    addTooltip(x, y - 2, 24, 24, buf);
    x += 26;
    tSetFontSize(16);
    tSetPosition(x, y + 1);
    // The figure is the Terran (player-owner) population on the planet, whoever owns it.
    const int pop = PlanetOwner[pid][PLAYEROWNERID].pop;
    beginTooltip();
    tDrawImage("data/images/people.bmp", 16);
    tPrint("%dk ", pop);
    snprintf(buf, sizeof buf, "Population (Terran) %dk", pop);
    endTooltip(buf);
    // Resource 0 means none; only ids 1 to RESOURCE_NUM-1 are looked up.
    if (p.resource > 0 && p.resource < RESOURCE_NUM) {
        const CResource& r = Resource[p.resource];
        beginTooltip();
        tPrint(" ");
        gSetColor(r.r, r.g, r.b, 255);
        if (!r.image.empty()) tDrawImage(r.image.c_str(), 16);
        gSetColor(255, 255, 255, 255);
        tPrint(" ");
        endTooltip("Rare resource: " + r.name + "\n" + r.desc);
    }
    if (p.owner == REBELOWNERID) {
        tSetColor("red");
        tPrint(" REBELLION!");
        tSetColor(255, 255, 255);
    }
}
} // namespace

void planetListReset() { g_current = 0; }

void runPlanetList() {
    beginPageEx(0, 0, 0, 0, 5, 30, 1, 0);
    tSetFontSize(16);
    tPrint("List of Planets");
    tNewline();
    const int by = tGetY() + 4;
    GUI.addButton(11, 10, by, GUI_AUTO, GUI_AUTO, "Empire only");
    if (GUI.checkEvent(11)) LS_MODE = 1;
    GUI.addButton(12, GUI_AUTO, by, GUI_AUTO, GUI_AUTO, "All known");
    if (GUI.checkEvent(12)) LS_MODE = 2;
    tSetPosition(10, by);
    GUI.newline();

    int total = 0, widest = 0;
    // First pass: it counts rows for the scroller and measures the widest name, so the name column
    // and everything after it share one x.
    for (int pid = 1; pid < PLANET_NUM; pid++) {
        if (!planetListShows(pid, LS_MODE)) continue;
        total++;
        const int w = tStrlen(Planet[pid].name);
        if (w > widest) widest = w;
    }
    // 21 rows of 30 pixels fill the page down to the scroller's end at 756.
    const int top = by + GUISystem.prevobj_h + 7;
    g_current = interfaceScroller(10 - 3, top + 10, 756, g_current, 0, total, PLANETLIST_ROWS, 5, 1, 1, 0);
    int index = 0;
    for (int pid = 1; pid < PLANET_NUM; pid++) {
        if (!planetListShows(pid, LS_MODE)) continue;
        // Rows are laid out 30 pixels apart from the first visible one. For example, index 25 with
        // g_current 20 is drawn at top + 153.
        if (planetListRowVisible(index, g_current)) row(pid, top + 3 + (index - g_current) * 30, widest);
        index++;
        // Stops once the window's last row is drawn, since later planets cannot be visible.
        if (index >= g_current + PLANETLIST_ROWS) break;
    }
    tSetFontSize(16);
    endPage();
}
