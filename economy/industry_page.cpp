// The Industry screen (L_MODE 30): the Industries tab with the empire's
// investment priorities (the governors read them when they build), the
// products table and the food and electricity coverage; the Rare resources
// tab with every resource kind, who holds it and the luxury it gives. The
// figures are those the end of turn computed; the luxury happiness is
// recomputed with the turn's own formula.
#include "economy/industry_page.h"

#include "economy/economy_pages.h"
#include "economy/planettype.h"
#include "economy/production.h"
#include "engine/easydraw.h"
#include "engine/gui/gui.h"
#include "engine/gui/tooltip.h"
#include "engine/text.h"
#include "interface/page.h"
#include "interface/screenmodes.h"
#include "interface/topmenu.h"
#include "model/globals.h"
#include "model/planet.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {
// Context-help page handed to beginPageEx; runIndustry sets it to 1300 plus the chosen tab (1301
// Industries, 1302 Rare resources), and industryPageReset puts it back to 1301.
int g_help = 1301; // context-help page of the tab chosen last

// Indexed by priority + 2, so priority -2 ("Very low") is button id 198 and +2 ("Very high") is id
// 202.
const char* const PRIORITY_LABELS[5] = {"Very low", "Low", "Average", "High", "Very high"};
// Indexed by industry - 1 for industries 1..5; each hint begins with a space and is placed on its
// own line in the priority tooltip.
const struct {
    const char *word, *hint;
} INDUSTRY_WORDS[5] = {
    {"Farms", " Farms produce food which is consumed by population."},
    {"Mines", " Mines extract minerals which are used to produce ships."},
    {"Gas Refineries", " Gas Refineries extract gas which is converted to electricity."},
    {"Factories", " Factories provide maintenance points which are used to support ships.\n It's vital to have "
                  "sufficient factories or ships' upkeep will skyrocket."},
    {"Offices", " Offices provide services which generate income."},
};

// Centres s on the x coordinate centre and keeps the current line; integer halving can put
// odd-width text one pixel left.
void printCentred(const char* s, int centre) {
    tSetPositionCurrentOnly(centre - tStrlen(s) / 2, tGetY());
    tPrint("%s", s);
}

// Draws one row per industry 1..5: the specialization badge, the centred name, the five priority
// buttons and the building count on the right. A click is stored at once through
// industrySetPriority, so the same frame already draws the new selection.
void industryRunEdict(int sx) {
    tSetFontSize(20);
    tSetColor(255, 255, 255);
    const char* title = "Industry investment priorities";
    tSetPositionCurrentOnly(sx + 250 - tStrlen(title) / 2, tGetY());
    beginTooltip();
    tPrint("%s", title);
    endTooltip("The edict tells planetary governors on what industry investment to focus.\nThe effect stacks with "
               "specialization.\nNote that idiotic choices (like agriculture on lava planets) will not be done by the "
               "governors regardless of edicts.");
    tNewline();
    tSetFontSize(16);
    tSetPosition(sx, tGetY() + 6);
    char text[512];
    for (int industry = 1; industry <= 5; industry++) {
        const int top = tGetY();
        const char* word = INDUSTRY_WORDS[industry - 1].word;
        const char* name = planetGetSpecString(industry);
        // The text buffer first holds the badge image path and is then reused for the row's
        // tooltip.
        snprintf(text, sizeof text, "data/images/interface/planet-spec%d.png", industry);
        gSetColor(255, 255, 255, 255);
        gBlit(text, sx + 10, top);

        tSetFontSize(16);
        tSetColor(255, 255, 255);
        char label[64];
        snprintf(label, sizeof label, " %s ", name);
        tSetPositionCurrentOnly(252 - tStrlen(label) / 2, top);
        beginTooltip();
        tPrint("%s", label);
        snprintf(text, sizeof text,
                 "Priority of %s investment.\n%s\n\nPlanetary governors will tend to focus on high priority "
                 "industries, but will take into account planetary specialization as well.\nAlso they will never make "
                 "idiotic choices (like farms on a desert planet).",
                 name, INDUSTRY_WORDS[industry - 1].hint);
        endTooltip(text);

        // The building count stands right of the buttons, as the badge stands left.
        const int count = productionFacilityCount(industry);
        // The industry word in small type sits at the top of the right column, and the count goes
        // on the next line, both centred on sx + 480.
        tSetFontSize(10);
        tSetPosition(sx, top + 2);
        printCentred(word, sx + 480);
        tNewline();
        tSetFontSize(16);
        char num[32];
        snprintf(num, sizeof num, "x%d", count);
        tSetPositionCurrentOnly(sx + 480 - tStrlen(num) / 2, tGetY());
        beginTooltip();
        tPrint("%s", num);
        snprintf(text, sizeof text, "x%d %s total", count, word);
        endTooltip(text);

        tSetFontSize(14);
        tSetPosition(sx + 68, top + 20);
        GUI.setModeUniversalCoords(1);
        const int current = Game.industryinvestmentpriority[industry - 1];
        // Buttons carry ids 200 + v, which is 198..202. Each one except the current priority is
        // drawn unselected, so the chosen level stands out. The default colour is restored after
        // every button so that the next one starts plain. Each button is placed 4 pixels right of
        // the previous one's right edge.
        for (int v = -2; v <= 2; v++) {
            if (v != current) GUI.setButtonColorUnselected();
            GUI.addButton(200 + v, PRIORITY_LABELS[v + 2]);
            GUI.restoreDefaultButtonColor();
            tSetPositionCurrentOnly(GUISystem.prevobj_ex + 4, tGetY());
        }
        // Every id the priority rows answer to is polled; industrySetPriority ignores any id
        // outside that range.
        for (int id = 195; id <= 205; id++)
            if (GUI.checkEvent(id)) industrySetPriority(industry, id);
        tSetFontSize(16);
        // The next row starts at least 44 pixels below this row's top, or lower if the buttons
        // ended further down, with 8 pixels of gap.
        tSetPosition(sx, std::max(top + 44, GUISystem.prevobj_sy + GUISystem.prevobj_h) + 8);
    }
}

// Tooltip shared by every cell of a product row: name, description, then production, trade and
// total to two decimals. snprintf cuts anything past 512 bytes.
std::string productTip(int id) {
    const COwner& pw = Owner[PLAYEROWNERID];
    char buf[512];
    snprintf(buf, sizeof buf, "%s\n%s\n\nProduced: %.2f \nTrade: %.2f \nTotal: %.2f ", Product[id].name.c_str(),
             Product[id].desc.c_str(), (double)pw.productbase[id], (double)pw.producttrade[id],
             (double)pw.producttotal[id]);
    return buf;
}

// A value cell right-aligned to end at x, carrying the row's tooltip.
void productCell(const char* s, int x, int y, const std::string& tip) {
    // Starting at x minus the text width makes the text end exactly at x.
    tSetPositionCurrentOnly(x - tStrlen(s), y);
    beginTooltip();
    tPrint("%s", s);
    endTooltip(tip);
}

void industryRunProducts(int sx) {
    const COwner& pw = Owner[PLAYEROWNERID];
    tSetFontSize(20);
    tSetColor(255, 255, 255);
    tSetPositionCurrentOnly(sx + 250 - tStrlen("Products") / 2, tGetY());
    tPrint("Products");
    tNewline();
    tSetFontSize(12);
    const int hy = tGetY();
    productCell("Production", sx + 240, hy, "How much is produced in the Empire");
    productCell("Trade", sx + 340, hy, "How much is imported/exported");
    productCell("Total", sx + 440, hy, "Total available (consumed per turn)\ntakes into account trade & production");
    tNewline();
    // Product ids start at 1. The last id is capped by the owner's array size as well as by
    // PRODUCT_MAX, so the indexing stays inside productbase, producttrade and producttotal.
    const int last = std::min(PRODUCT_MAX, (int)std::size(pw.productbase) - 1);
    char cell[64];
    for (int id = 1; id <= last; id++) {
        if (Product[id].status <= 0) continue;
        const std::string tip = productTip(id);
        const int y = tGetY();
        tSetFontSize(12);
        tSetColor(255, 255, 255);
        snprintf(cell, sizeof cell, " %s", Product[id].name.c_str());
        // The name ends 18 pixels left of sx + 150, leaving room for the 16-pixel icon drawn at sx
        // + 134. It is lowered 3 pixels because its font is smaller than the row's.
        productCell(cell, sx + 150 - 18, y + 3, tip);
        gSetColor(255, 255, 255, 255);
        tSetPositionCurrentOnly(sx + 150 - 16, y);
        beginTooltip();
        tDrawImage(Product[id].image.c_str(), 16);
        endTooltip(tip);
        tSetFontSize(16);
        snprintf(cell, sizeof cell, "%.2f ", (double)pw.productbase[id]);
        productCell(cell, sx + 250, y, tip);
        const float trade = pw.producttrade[id];
        // Negative trade is drawn red, positive green and zero in the text colour. The colour is
        // reset before the total.
        tSetColor(trade < 0 ? "red" : (trade > 0 ? "green" : "text"));
        snprintf(cell, sizeof cell, "%+.2f ", (double)trade);
        productCell(cell, sx + 350, y, tip);
        tSetColor("text");
        snprintf(cell, sizeof cell, "%.2f ", (double)pw.producttotal[id]);
        productCell(cell, sx + 450, y, tip);
        // Returning to the row's start before the newline makes each row advance from sx, wherever
        // the last cell left the cursor.
        tSetPosition(sx, y);
        tNewline();
    }

    tNewline();
    gSetColor(255, 255, 255, 255);
    tSetPositionCurrentOnly(200, tGetY());
    beginTooltip();
    tDrawImage("data/images/food.png", 0);
    tSetFontSize(16);
    tPrint("%d%% ", pw.foodcoverage);
    tSetFontSize(12);
    tPrint("Food coverage ");
    endTooltip(topmenuFoodTooltip());
    tSetFontSize(16);
    tNewline();
    tNewline();
    gSetColor(255, 255, 255, 255);
    tSetPositionCurrentOnly(200, tGetY());
    beginTooltip();
    tDrawImage("data/images/energy.png", 0);
    // Electricity coverage is read from Game, while food coverage comes from the player's owner
    // record.
    tPrint("%d%% ", Game.electricitycoverage);
    tSetFontSize(12);
    tPrint("Electricity coverage ");
    endTooltip(topmenuElectricityTooltip());
    tSetFontSize(16);
    tSetPosition(sx, tGetY());
}

// Both sections are laid out from the same left edge, captured before the edict section moves the
// cursor.
void industryRunOverview() {
    const int sx = tGetX();
    industryRunEdict(sx);
    industryRunProducts(sx);
    showHelp("industry-overview", 746, 10);
}

// Lays resources out in two columns. The types before 4 run down the left column from x0. The
// first type-4 resource jumps back to the top at x0 + 250, and the later types continue below it.
// lowest keeps the deepest y reached, so the luxury summary lands under the longer column.
void industryRunRareResources() {
    const int x0 = tGetX(), top = tGetY();
    int x = x0, lowest = top, previoustype = -1;
    char text[1024];
    tSetPosition(x, top);
    for (int id = 1; id <= RESOURCE_MAX; id++) {
        const CResource& r = Resource[id];
        if (r.status == 0) continue;
        // A heading is printed each time the type differs from the previously shown resource, so a
        // type gets one heading per unbroken run in id order.
        if (r.type != previoustype) {
            if (r.type == 4) {
                x = x0 + 250;
                tSetPosition(x, top);
            } else if (previoustype != -1) {
                tNewline();
            }
            tSetFontSize(12);
            tSetColor("yellow");
            tPrint("%s", industryResourceTypeHeading(r.type));
            tNewline();
            tSetFontSize(16);
            previoustype = r.type;
        }
        const CResourceCount c = industryResourceCount(id);
        const int have = Owner[PLAYEROWNERID].resource[id];
        const int y = tGetY();
        // The grey or white choice follows the count of player-owned planets carrying the
        // resource, not the owner's stock in have.
        if (c.owned == 0)
            tSetColor(150, 150, 150);
        else
            tSetColor(255, 255, 255);
        beginTooltip();
        char count[16];
        snprintf(count, sizeof count, "%dx", have);
        // The stock count is right-aligned to end 4 pixels before the icon at x + 40.
        tSetPositionCurrentOnly(x + 40 - 4 - tStrlen(count), y);
        tPrint("%s", count);
        tSetPositionCurrentOnly(x + 40, y);
        // The icon is tinted with the resource's colour; the colour is reset to white so the name
        // prints untinted.
        gSetColor(r.r, r.g, r.b, 255);
        tDrawImage(r.image.c_str(), 20);
        gSetColor(255, 255, 255, 255);
        tPrint(" %s", r.name.c_str());
        snprintf(text, sizeof text,
                 "%s\n\n%s\n\nOur scientists estimate that there are:\n %d sources of this resource in the entire "
                 "galaxy.\n %d sources of this resource on explored planets.\n %d sources of this resource we "
                 "control.",
                 r.name.c_str(), r.desc.c_str(), c.total, c.explored, c.owned);
        endTooltip(text);
        tNewline();
        tSetPosition(x, tGetY() + 4);
        lowest = std::max(lowest, tGetY());
    }
    tSetColor(255, 255, 255);
    const COwner& pw = Owner[PLAYEROWNERID];
    const int points = productionLuxuryPoints(PLAYEROWNERID);
    tSetPosition(x0, lowest + 20);
    beginTooltip();
    tPrint("Luxury points: %d", points);
    snprintf(text, sizeof text,
             "Luxury points from resources %d\nLuxury points from technologies %d\nLuxury points from other sources "
             "%d\n\nTotal luxury points %d",
             pw.luxuryfromresource, pw.luxuryfromtechnology, pw._luxuryfromtradeUNUSED, points);
    endTooltip(text);
    tNewline();
    // This writes Game.happinessfromluxury itself, so merely opening the tab refreshes the stored
    // value before it is printed.
    industryUpdateLuxuryHappiness();
    beginTooltip();
    tPrint("Happiness from luxuries: %+d", Game.happinessfromluxury);
    snprintf(text, sizeof text,
             "Luxury points %d (from resources, technologies, etc)\nRequired luxury points %d (increases each "
             "era)\n\nBonus to happiness %+d",
             points, productionLuxuryRequired(Game.currentera), Game.happinessfromluxury);
    endTooltip(text);
    tNewline();
    showHelp("industry-rareresources", 746, 10);
}
} // namespace

// Accepts ids 195..205, which map to priorities -5..+5 through id - 200. The rows draw only
// 198..202.
int industryIsPriorityButton(int id) { return id >= 195 && id <= 205; }
int industryPriorityOfButton(int id) { return id - 200; }

// Industries outside 1..5 and ids outside the accepted range change nothing. The stored value fits
// int8_t because it lies in -5..+5.
void industrySetPriority(int industry, int id) {
    if (industry < 1 || industry > 5 || !industryIsPriorityButton(id)) return;
    Game.industryinvestmentpriority[industry - 1] = (int8_t)industryPriorityOfButton(id);
}

// Every planet whose resource equals the id counts toward total, whatever its status. A planet
// counts as explored when exploration is nonzero and as owned when the player holds it.
CResourceCount industryResourceCount(int resource) {
    CResourceCount c;
    for (int p = 0; p < PLANET_NUM; p++) {
        const CPlanet& pl = Planet[p];
        if (pl.resource != resource) continue;
        c.total++;
        if (pl.exploration) c.explored++;
        if (pl.owner == PLAYEROWNERID) c.owned++;
    }
    return c;
}

// Types 1..5 have headings; any other value shows "---".
const char* industryResourceTypeHeading(int type) {
    switch (type) {
    case 1: return "Fuel and Energy resources";
    case 2: return "Industrial resources";
    case 3: return "Technological resources";
    case 4: return "Luxury resources";
    case 5: return "Unique luxury resources";
    default: return "---";
    }
}

void industryUpdateLuxuryHappiness() {
    Game.happinessfromluxury = productionHappinessFromLuxury(productionLuxuryPoints(PLAYEROWNERID), Game.currentera);
}

void industryPageReset() { g_help = 1301; }

// An LS_MODE outside 1..2 falls back to the Industries tab. pageTabs returns a nonzero tab only
// when one is chosen, and the help page follows that tab. The tabs use coordinate mode 0 and the
// page content mode 1.
void runIndustry() {
    if (LS_MODE < 1 || LS_MODE > 2) LS_MODE = 1;
    beginPageEx(0, 1, g_help, 0, 5, 62, 1, 0);
    tSetFontSize(16);
    tSetColor(255, 255, 255);
    tPrint("Industry");
    tNewline();
    const int sx = tGetX(), sy = tGetY();
    static const char* const TABS[2] = {"Industries", "Rare resources"};
    GUI.setModeUniversalCoords(0);
    const int tab = pageTabs(sx - 10, sy + 5, TABS, 2, LS_MODE);
    if (tab) {
        LS_MODE = tab;
        g_help = 1300 + tab;
    }
    GUI.setModeUniversalCoords(1);
    interfacePicture("screen_production", 542, 127, 256, 512);
    // The tab content starts 42 pixels below the tab row's origin.
    tSetPosition(sx, sy + 42);
    if (LS_MODE == 1)
        industryRunOverview();
    else if (LS_MODE == 2)
        industryRunRareResources();
    GUI.setModeUniversalCoords(1);
    tSetColor(255, 255, 255);
    tSetFontSize(16);
    endPage();
}
