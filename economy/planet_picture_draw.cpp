// The large picture of one planet with its crests, rare resource, qualities,
// size and life, specialisation, communication range and frontier badges.
#include "economy/planet_picture_draw.h"

#include "economy/planettype.h"
#include "engine/cursor.h"
#include "engine/easydraw.h"
#include "engine/gui/gui.h"
#include "engine/gui/tooltip.h"
#include "engine/nameddata.h"
#include "engine/text.h"
#include "interface/page.h"
#include "interface/starmap.h"
#include "model/globals.h"
#include "model/pathfinding.h"
#include "model/planet.h"

#include <cstdio>
#include <string>

// Nothing is drawn for an id outside 1..PLANET_NUM-1. A nonzero isreportmode leaves out the Center
// button, so the picture can be drawn outside the planet page.
void planetDrawPlanet(int isreportmode, int id, int sx, int sy) {
    if (id < 1 || id >= PLANET_NUM) return;
    const CPlanet& p = Planet[id];
    char buf[1024];

    tSetPosition(sx, sy);
    snprintf(buf, sizeof(buf), "data/images/planet/planet%d.png", (int)p.type);
    gBlit(buf, sx, sy, 230, 230);

    // The owner crest is drawn at the text cursor, which was just set to the picture's corner.
    if (starmapValidOwner(p.owner)) {
        interfaceDrawOwnerCrest(p.owner, 64);
        snprintf(buf, sizeof(buf), "Planet owned by %s", Owner[p.owner].name);
        addTooltip(sx, sy + 16, 64, 64, buf);
    }
    if (p.spaceowner != 0 && starmapValidOwner(p.spaceowner)) {
        const int cx = tGetX(), cy = tGetY();
        interfaceDrawOwnerCrest(p.spaceowner, 32);
        // When the orbit holder differs from the planet owner, the tooltip adds what that split
        // allows.
        if (p.spaceowner == p.owner)
            snprintf(buf, sizeof(buf), "Orbit controlled by %s", Owner[p.spaceowner].name);
        else
            snprintf(buf, sizeof(buf),
                     "Orbit controlled by %s\n* Ground invasion possible\n* Planet owner will not get any ground "
                     "reinforcements (some races are an exception)",
                     Owner[p.spaceowner].name);
        addTooltip(cx, cy, 32, 32, buf);
    }
    if (!isreportmode) {
        tSetFontSize(10);
        GUI.addButton(1, sx + 8, sy, GUI_AUTO, GUI_AUTO, "Center");
        if (GUI.checkEvent(1)) mapCenterOnPlanet(id);
    }
    // The resource index comes from saved data: only a defined kind is shown.
    if (p.resource > 0 && p.resource < RESOURCE_NUM) {
        const CResource& r = Resource[p.resource];
        gSetColor(255, 255, 255, 255);
        gBlit("data/images/interface/bgres.png", sx + 155, sy + 194);
        gSetColor(r.r, r.g, r.b, 255);
        if (!r.image.empty()) gBlit(r.image.c_str(), sx + 161, sy + 200, 20, 20);
        gSetColor(255, 255, 255, 255);
        // The tooltip joins the resource's name and description with a blank line between.
        addTooltip(sx + 161, sy + 200, 20, 20, r.name + "\n\n" + r.desc);
    }

    // Quality column: label and a row of icons per quality.
    const int colx = sx - 20, colw = 256;
    tSetPosition(colx, sy + 60);
    tSetShadowMode(1);
    tSetFontSize(13);
    struct CQuality {
        int value;
        const char* label;
        const char* icon;
        int iconw;
        const char* tip;
    };
    const CQuality q[3] = {
        {p.qualityfood, "Food  x%d", "data/images/food.png", 12,
         "Food/Fertility affects efficiency of Farms (Food).\nFood is eaten by the population."},
        {p.qualitymineral, "Minerals  x%d", "data/images/minerals.png", 12,
         "Minerals deposits affect efficiency of Mines (Minerals).\nMinerals are used to construct ships."},
        {p.qualitygas, "Gas  x%d", "data/images/gas.png", 14,
         "Gas deposits affects efficiency of Refineries (Gas).\nGas is converted to electricity."},
    };
    // Each quality uses three text lines whether it is present or not, so the three rows keep
    // fixed positions.
    for (const CQuality& e : q) {
        if (e.value > 0) {
            const int top = tGetY();
            snprintf(buf, sizeof(buf), e.label, e.value);
            tSetPosition(colx + (colw - tStrlen(buf)) / 2, top);
            tPrint("%s", buf);
            tSetPosition(colx, top);
            tNewline();
            // A corrupt quality must not run the icon row off the column.
            int n = e.value > 20 ? 20 : e.value;
            // The icon row is centred on the column. For example, value 5 with 12 px icons starts
            // 30 px left of colx + 128.
            int x = colx + colw / 2 - e.iconw * n / 2;
            const int iy = tGetY();
            const int icon = gGetImageIdFromFilename(e.icon); // one lookup for the whole row
            for (int i = 0; i < n; i++) gBlit(icon, x + i * e.iconw, iy, e.iconw, e.iconw);
            // The tooltip covers the label and the icon row below it.
            addTooltip(colx, top, colw, iy + e.iconw - top, e.tip);
        } else {
            tNewline();
        }
        tNewline();
        tNewline();
    }
    tSetFontSize(16);
    tSetShadowMode(0);

    // Size and life.
    int x = sx + getVariable("planet-size:x"), y = sy + getVariable("planet-size:y");
    progressbarSetBackgroundColor("yellow");
    progressbarSetForegroundColor("green");
    progressbarRenderGraphicalTmp(p.qualitylife, x + 7, y + 20, 4, 9);
    gBlit("data/images/interface/planetsize.bmp", x, y);
    tSetFontSize(12);
    tSetColor("orange");
    snprintf(buf, sizeof(buf), "%d", p.land);
    tSetPosition(x + 16 - tStrlen(buf) / 2, y + 4);
    tPrint("%s", buf);
    tSetColor(255, 255, 255);
    tSetFontSize(16);
    // The figures come from land and life. For example, land 10 and life 6 give 10 facilities,
    // 200m Terrans, growth 15 and +10% efficiency.
    snprintf(buf, sizeof(buf),
             "%s\n\nUsable size of the planet: %d\n Hostile planets have lower usable land.\n Maximum number of "
             "industrial facilities %d.\n Maximum Terran population %dm.\n\nLife rating %d/9\n Base population growth "
             "%d.\n Efficiency of all industries %+.2f%%.",
             planetGetPlanetTypeName(p.type), p.land, p.land, p.land * 20, p.qualitylife, p.qualitylife * 2 + 3,
             (double)((p.qualitylife - 4) * 5));
    addTooltip(x, y, 32, 32, buf);

    // Specialisation badge.
    x = sx + getVariable("planet-spec:x");
    y = sy + getVariable("planet-spec:y");
    gBlit("data/images/interface/planet-specbackground.png", x, y);
    // The specialisation image is drawn only for values 0 to 5; the background and tooltip are
    // always drawn.
    if (p.specialization >= 0 && p.specialization <= 5) {
        snprintf(buf, sizeof(buf), "data/images/interface/planet-spec%d.png", (int)p.specialization);
        gBlit(buf, x + 14, y + 2);
    }
    snprintf(buf, sizeof(buf), "Specialization: %s", planetGetSpecString(p.specialization));
    addTooltip(x, y, 65, 45, buf);

    // Communication range badge.
    x = sx + getVariable("planet-commrange:x");
    y = sy + getVariable("planet-commrange:y");
    gBlit("data/images/interface/commrange.bmp", x, y);
    // The badge's tint and digit colour come from the named colour "commrange" plus the band
    // number.
    snprintf(buf, sizeof(buf), "commrange%d", (int)p.commrange);
    gSetColor(buf);
    tSetColor(buf);
    gBlit("data/images/interface/commrangemask.bmp", x, y);
    tSetFontSize(22);
    snprintf(buf, sizeof(buf), "%d", (int)p.commrange);
    tSetPosition(x + 16 - tStrlen(buf) / 2, y + 6);
    tPrint("%s", buf);
    tSetFontSize(16);
    tSetColor(255, 255, 255);
    gSetColor(255, 255, 255, 255);
    // Band 1 costs no tax, and each further band adds Game.commrangetaxpenalty. For example, a
    // penalty of 5 on band 3 gives -10%. The shipyard travel time printed is the band number
    // itself.
    snprintf(buf, sizeof(buf),
             "Imperial Communication Range: %d\nDistance from the imperial capital\n* Shipyard distance (ships travel "
             "time) %d turns\n* Tax collected -%d%%\n* Loyalty bonus +%d%%",
             (int)p.commrange, (int)p.commrange, Game.commrangetaxpenalty * (p.commrange - 1),
             planetCommRangeLoyaltyBonus(p.commrange));
    addTooltip(x, y, 32, 32, buf);

    // The frontier badge appears only when planetIsFrontier reports the planet as frontier.
    if (planetIsFrontier(id)) {
        x = sx + getVariable("planet-frontier:x");
        y = sy + getVariable("planet-frontier:y");
        gBlit("data/images/interface/frontierplanet.png", x, y);
        addTooltip(x, y, 32, 32,
                   "Frontier world\nCan be targeted by pirates.\nIt's highly recommended to station here a squadron at "
                   "all times.\n(rebel worlds count as imperial worlds for the purpose of frontier calculation)");
    }
}
