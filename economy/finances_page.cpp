// The Finances screen (L_MODE 21): the Taxes tab lays the turn's income out
// line by line, the Budget tab sets the seven budget lines, the Contracts tab
// lists the contracts in force. Every figure comes from the finance functions
// the end of turn uses, recomputed from the planets as they stand, so a new
// tax rate or budget shows its effect before the turn ends.
#include "economy/finances_page.h"

#include "economy/economy_pages.h"
#include "economy/finances.h"
#include "economy/ownerupdate.h"
#include "empire/edict.h"
#include "empire/victory.h"
#include "engine/easydraw.h"
#include "engine/gui/gui.h"
#include "engine/gui/tooltip.h"
#include "engine/nameddata.h"
#include "engine/strformat.h"
#include "engine/text.h"
#include "interface/page.h"
#include "interface/screenmodes.h"
#include "model/globals.h"

#include <cstdio>

// Stays 0 until the Budget tab has run once; the budget rows read it both to colour their buttons
// and to decide whether a click is applied.
char FINANCESBUDGET_ALLOWCHANGE = 0;

namespace {
// Holds 1200 plus the tab number, so 1201 is the Taxes tab; runFinances passes it to the page
// frame and financesPageReset puts it back here.
int g_help = 1201; // context-help page of the tab chosen last

// --- Taxes ------------------------------------------------------------------

int g_linex = 0;           // left edge of the Taxes lines
// A value right-aligns on this column, so numbers of different widths end at the same x.
const int VALUE_END = 370; // numbers end here, measured from the line's left edge

// One line of the Taxes tab: label, a number right-aligned on the value
// column in its colour, then a suffix; the whole line carries the tooltip.
void taxLine(const char* label, const std::string& value, const char* colour, const char* suffix,
             const std::string& tooltip) {
    tSetColor(255, 255, 255);
    // The tooltip region opens before the label and closes after the suffix, so hovering anywhere
    // on the line shows it.
    beginTooltip();
    tPrint("%s", label);
    // Moves to the value column: left edge plus 370 minus the value's width. A 40-pixel-wide
    // "+125" starting at g_linex 20 begins at x 350 and ends at 390.
    tSetPositionCurrentOnly(g_linex + VALUE_END - tStrlen(value), tGetY());
    // A null colour leaves the value white.
    if (colour) tSetColor(colour);
    tPrint("%s", value.c_str());
    // Back to white so the suffix and the next line do not inherit the value's colour.
    tSetColor(255, 255, 255);
    tPrint("%s", suffix);
    endTooltip(tooltip);
    tNewline();
}

void taxButtons() {
    static const char* const LABELS[5] = {"Very low", "Low", "Average", "High", "Very high"};
    // The buttons start 4 pixels below the current line so they do not overlap the text above.
    const int y = tGetY() + 4; // clear of the line above
    tSetColor(255, 255, 255);
    tSetPositionCurrentOnly(g_linex, y + 4); // the label sits level with the button captions
    tPrint("Set taxes: ");
    int x = tGetX();
    for (int i = 1; i <= 5; i++) {
        // The button whose number plus 7 equals Game.poptax keeps the default colour as the
        // current rate; every other button is drawn unselected.
        if (i != Game.poptax - 7) GUI.setButtonColorUnselected();
        GUI.addButton(1000 + i, x, y, GUI_AUTO, GUI_AUTO, LABELS[i - 1]);
        // Restored after each button so the unselected colour applies only to the button just
        // added.
        GUI.restoreDefaultButtonColor();
        GUI.addTooltip(1000 + i, financesTaxButtonTooltip(i).c_str());
        // The next button starts 4 pixels past the right edge of the one just placed, so captions
        // of different widths pack side by side.
        x = GUISystem.prevobj_ex + 4;
        // A click sets the rate at once; the tax figures were computed before this call, so they
        // show the new rate on the next frame.
        if (GUI.checkEvent(1000 + i)) Game.poptax = financesTaxLevelOfButton(i);
    }
    // Moves the cursor below the row of buttons: their height plus 6 pixels under the row's top.
    tSetPosition(g_linex, y + GUISystem.prevobj_h + 6);
}

void runFinancesTaxes() {
    int planets = 0, population = 0;
    // Recomputed from the planets every frame, so a change of tax rate shows up here before the
    // turn ends.
    const float taxsum = financesPlayerTaxSum(&planets, &population);
    const CFinancesIncome in = financesIncomeParts(taxsum);
    // The lines start wherever the page left the cursor.
    g_linex = tGetX();
    tSetFontSize(16);
    tSetColor(255, 255, 255);
    tPrint("Planets %d, Population %dm.\n", planets, population);
    tNewline();
    taxLine("Imperial tax ", strFormat("+%d", in.imperialtax), "green", " credits.",
            "Fixed income, depends on difficulty level, events, etc.\nAlso +5 credits per planet.");
    taxLine("Corporate tax ", strFormat("+%d", in.corporatetax), "green", " credits.",
            "Services provide additional income.");
    taxLine("Population tax ", strFormat("+%d", in.poptax), "green", " credits.",
            "Each person pays taxes\n (Terrans only, aliens and natives pay no taxes)");
    // The tax buttons sit right under the population tax line they change.
    taxButtons();
    taxLine("Tax lost due to bureaucracy", strFormat(" -%d", in.bureaucracy), "red", "",
            "Bureaucracy increases with population of the Empire.\nWhile it's always better, tax wise, to have a "
            "larger population the bureaucracy can eat up even 90% of the gain.");
    // The edict lines appear only while the edict is in force; otherwise their parts are 0 and the
    // line is hidden.
    if (isEdict(EDICT_COMMERCE))
        taxLine("Commerce edict ", strFormat("+%d", in.commerce), "green", "",
                "Commerce edict grants income depending on number of planets.\nNote it's not affected by "
                "bureaucracy.");
    if (isEdict(EDICT_JUSTICE2))
        taxLine("Magistrate edict ", strFormat("+%d", in.magistrate), "green", "",
                "Magistrate edict grants income depending on number of planets.\nNote it's not affected by "
                "bureaucracy.");
    taxLine("Trade ", strFormat("+%d", in.trade), "green", "", "Trade with other civilized races.");
    // gross leaves trade out, so trade is added back here to match the lines listed above.
    taxLine("Effective tax ", strFormat("+%d", in.gross + in.trade), "green", "",
            "Effective tax = Tax - Bureaucracy + other edicts.");
    tNewline();
    // The label is kept in a named string so its c_str() stays valid for the whole taxLine call.
    const std::string corruption = strFormat("Lost due to Corruption (%.2f)", (double)Game.corruption);
    // The penalty is 0 or negative, so it is printed with its own sign and no "+".
    taxLine(corruption.c_str(), strFormat(" %d%%", in.corruptionpenalty), "red", "",
            strFormat(
                "Average corruption in the Empire %.2f\nThe corruption of governors and imperial courtiers. Note that "
                "high rank officials contribute more.\n\nAverage governors corruption %.2f\nAverage court corruption "
                "%.2f",
                (double)Game.corruption, (double)Game.avggovernorscorruption, (double)Game.avgcourtcorruption));
    // The stability penalty line is shown only while stability is below zero.
    if (Game.stability < 0) {
        const std::string stability = strFormat("Lost due to low Stability (%d)", Game.stability);
        taxLine(stability.c_str(), strFormat(" %d%%", in.stabilitypenalty), "red", "",
                "Stability of the Empire is low\nThe high rank imperial officials focus on keeping it all from falling "
                "apart rather than collect taxes");
    }
    if (in.taxbonus != 0)
        taxLine("Tax bonus ", strFormat(" %+d%%", in.taxbonus), in.taxbonus > 0 ? "green" : "red", "",
                "Tax bonus\nCourt factions, departments, etc can affect this.");
    tNewline();
    taxLine("Fleet upkeep ", strFormat("%d", in.shipupkeep), "red", " credits per turn.",
            strFormat(
                "Upkeep occurs if the total tonnage of all ships exceeds maintenance points.\n Maintenance points %d\n "
                "Total tonnage of ships %d\n Upkeep %d credits",
                Game.maintenancepoints, Game.totalshiptonnage, Game.shipupkeep));
    // Shown only when the budget points in use exceed those available, since the cost is 0
    // otherwise.
    if (in.budgetupkeep != 0)
        taxLine("Budget exerted ", strFormat("%d", in.budgetupkeep), "red", " credits per turn.",
                "Cost per turn of excess budget points. Remove some budget positions to reduce this cost.");
    taxLine("Contracts ", strFormat("%d", in.contracts), "red", " credits per turn.",
            "Cost per turn of all contracts. These expire at the end of era.");
    taxLine("Treaties cost ", strFormat("%d", in.treaties), "red", " credits per turn.",
            "Some treaties have a recurring cost per turn");
    tNewline();
    tNewline();
    // A non-negative balance gets an explicit "+"; a negative one already carries its minus sign.
    taxLine("Balance ", in.balance >= 0 ? strFormat("+%d", in.balance) : strFormat("%d", in.balance),
            in.balance >= 0 ? "green" : "red", " credits per turn.",
            "And finally, after all bureaucracy, corruption, custs, etc, that's how much money you get per turn.");
    showHelp("finances-taxes", 746, 10);
}

// --- Budget -----------------------------------------------------------------

struct CBudgetRow {
    // Index of the budget line in Game.budget and in the finance functions.
    int line;
    const char *title, *tooltip;
};
// The rows of the Budget tab, drawn top to bottom in this order.
const CBudgetRow BUDGET_ROWS[] = {
    {BUDGET_DEFENCE, "Defense",
     "Defense budget\nAffects planetary installations and ground forces stationed on planets."},
    {BUDGET_FLEET, "Fleet", "Fleet budget\nAffects ships and invasion troops"},
    {BUDGET_ADMINISTRATION, "Administration", "Administration budget\nAffects Imperial Communication Range."},
    {BUDGET_DIPLOMACY, "Diplomacy", "Diplomacy budget\nAffects diplomacy with civilized races."},
    {BUDGET_SCIENCE, "Science", "Science budget\nAffects research."},
    {BUDGET_INFRASTRUCTURE, "Infrastructure",
     "Infrastructure budget\nAffects local planetary budgets and imperial projects."},
    {BUDGET_PALACE, "Imperial Palace",
     "Imperial Palace budget\nAffects imperial court, imperial guards, prestige, etc."},
};

// Indexed by level. financesBudgetLevelTooltip indexes these tables with any level below
// financesBudgetLevels(line), so each must hold at least that many entries.
const char* const DEFENCE_TIPS[5] = {
    "Maximum defensive installations on planets 30\nMaximum infantry on planets 50\nHalved installations & infantry "
    "reinforcement speed",
    "Maximum defensive installations on planets 50\nMaximum infantry on planets 80",
    "Maximum defensive installations on planets 60\nMaximum infantry on planets 100",
    "Maximum defensive installations on planets 70\nMaximum infantry on planets 120",
    "Maximum defensive installations on planets 80\nMaximum infantry on planets 150\nDoubled installations & infantry "
    "reinforcement speed",
};
const char* const FLEET_TIPS[4] = {
    "-10% accuracy\n-15% maneuvering (vs Tractor Beam)",
    "No effect",
    "+10% accuracy\n+15% maneuvering (vs Tractor Beam)",
    "+20% accuracy\n+30% maneuvering (vs Tractor Beam)",
};
const char* const DIPLOMACY_TIPS[4] = {
    "Claims to planets generation speed +0.02 per turn\n-5% to relations with civilized races",
    "Claims to planets generation speed +0.04 per turn",
    "Claims to planets generation speed +0.05 per turn\n+5% to relations with civilized races",
    "Claims to planets generation speed +0.10 per turn\n+10% to relations with civilized races",
};
const char* const SCIENCE_TIPS[4] = {
    "-30% research points generation",
    "No effect",
    "+10% research points generation",
    "+20% research points generation",
};

// -1 means no click. It is reset when each row opens and again when it closes, so a click never
// carries over into another row.
int g_rowclicked = -1; // level clicked in the row being drawn

void budgetHeader() {
    const int used = financesBudgetPointsUsed(), available = financesBudgetPointsAvailable();
    const int cost = financesBudgetOverspendCost(used, available);
    tSetFontSize(16);
    tSetColor(255, 255, 255);
    beginTooltip();
    tPrint("Unallocated budget points ");
    tSetColor("yellow");
    // Goes negative when more points are in use than are available.
    tPrint("%d", available - used);
    tSetColor(255, 255, 255);
    // The overspend cost is printed only when there is one, in a slightly smaller font.
    if (cost != 0) {
        tSetFontSize(15);
        tPrint(" (cost %scr per turn)", my_number_format(cost));
        tSetFontSize(16);
    }
    endTooltip(
        strFormat("Available budget points %d\nUsed budget points %d\nUnallocated budget points %d\n\nYou can use "
                  "more budget points than you have but you will need to spend credits per turn.",
                  available, used, available - used));
    tNewline();
    tSetFontSize(12);
    // Changes still allowed this era, for example 3 allowed minus 1 made gives 2.
    const int left = Game.maxbudgetchangeperera - Game.numbudgetchangethisera;
    beginTooltip();
    tPrint("Number of budget changes this era left %d", left);
    endTooltip(
        strFormat("You are allowed %d budget changes per era.\nYou can still change budget %d times this era.\nYou "
                  "can always adjust budget if you have negative treasury.",
                  Game.maxbudgetchangeperera, left));
    tNewline();
    tNewline();
}

void runFinancesBudget() {
    // Computed before any row is drawn, because each row's buttons and click handling read it.
    FINANCESBUDGET_ALLOWCHANGE = financesBudgetChangeAllowed() ? 1 : 0;
    budgetHeader();
    for (const CBudgetRow& r : BUDGET_ROWS) {
        const int levels = financesBudgetLevels(r.line);
        finacesBeginBudget(r.title, r.tooltip);
        for (int level = 0; level < levels; level++)
            finacesAddBudgetItem(r.line, levels, level, financesBudgetLineWeight(r.line) * level,
                                 financesBudgetLevelTooltip(r.line, level).c_str());
        finacesEndBudget(r.line, levels);
    }
    // What the player set is what the turn charges and counts as a change.
    Game.budgetjustchanged = (int8_t)financesBudgetDiffersFromLastTurn();
    // Computed after the rows have applied this frame's clicks, so the stored cost matches the
    // levels now set; the header above was drawn with the earlier figures.
    Game.budgetupkeep = financesBudgetOverspendCost(financesBudgetPointsUsed(), financesBudgetPointsAvailable());
    showHelp("finances-budget", 746, 10);
}

// --- Contracts --------------------------------------------------------------

void runFinancesContracts() {
    tSetFontSize(20);
    tSetColor(255, 255, 255);
    tPrint("CONTRACTS");
    tNewline();
    tSetFontSize(16);
    int shown = 0;
    // The bound is inclusive, so contract CONTRACT_MAX is listed too.
    for (int i = 0; i <= CONTRACT_MAX; i++) {
        if (!Game.contract[i]) continue;
        const CContractKind& k = ContractKind[i];
        beginTooltip();
        // The stored upkeep is truncated to whole credits for display.
        tPrint(" * %s   %d cr per turn", k.name.c_str(), (int)Game.contractupkeep[i]);
        endTooltip(k.desc);
        tNewline();
        shown++;
    }
    // If no contract is in force the tab shows a grey note instead of an empty list.
    if (!shown) {
        tSetColor("grey");
        tPrint(" No contracts in force.");
        tSetColor(255, 255, 255);
    }
    showHelp("finances-contracts", 746, 10);
}
} // namespace

// --- Budget rows --------------------------------------------------------------

int financesBudgetButtonX(int level, int levels) { return (int)(276 + 65 * level - 32.5 * levels); }

std::string financesBudgetLevelTooltip(int line, int level) {
    // Out-of-range levels return an empty string, so the tables below are never indexed past the
    // line's level count.
    if (level < 0 || level >= financesBudgetLevels(line)) return "";
    switch (line) {
    case BUDGET_DEFENCE: return DEFENCE_TIPS[level];
    case BUDGET_FLEET: return FLEET_TIPS[level];
    case BUDGET_ADMINISTRATION:
        return strFormat("Imperial Communication Range %d parsecs (from the imperial capital)",
                         ownerCommRangeBase(level));
    case BUDGET_DIPLOMACY: return DIPLOMACY_TIPS[level];
    case BUDGET_SCIENCE: return SCIENCE_TIPS[level];
    case BUDGET_INFRASTRUCTURE: {
        // One entry per level. Level 1 adds nothing, the base rate; every other level appends its
        // line about the local planetary budget.
        static const char* const LOCAL[6] = {"\n-5% to local planetary budget (governors spend it on improvements)",
                                             "",
                                             "\n+5% to local planetary budget (governors spend it on improvements)",
                                             "\n+10% to local planetary budget (governors spend it on improvements)",
                                             "\n+15% to local planetary budget (governors spend it on improvements)",
                                             "\n+20% to local planetary budget (governors spend it on improvements)"};
        // Project points are the multiplier times (1.5 + 0.5 per level). With a multiplier of 1,
        // level 2 gives +2.50 per turn.
        return strFormat("%+.2f Imperial projects points per turn (%d required for the next project)%s",
                         (double)Gamerules.projectspeedmultiplier * (1.5 + 0.5 * level), Game.costofnextproject,
                         LOCAL[level]);
    }
    case BUDGET_PALACE: {
        if (level == 0) return "No effect";
        // Prestige is 0.1 per level, or 0.2 per level with the palace perk, so level 3 gives 0.30
        // or 0.60.
        const double prestige = (Game.empireperk[EMPIREPERK_DOUBLEPRESTIGEFROMPALACE] ? 0.2 : 0.1) * level;
        // Guards gain 2% per level, so level 3 shows +6%.
        return strFormat("+%d%% to imperial guards\n+%.2f prestige per turn", 2 * level, prestige);
    }
    }
    // A line outside the seven cases gets no tooltip.
    return "";
}

int financesBudgetPick(int current, int clicked, int levels, int allowed) {
    // Any refusal keeps the current level: changes disallowed, no click (-1), or a level past the
    // row. With current 2, clicked 0 and 4 levels, the result is 0 when allowed and 2 when not.
    if (!allowed || clicked < 0 || clicked >= levels) return current;
    return clicked;
}

void finacesBeginBudget(const char* title, const char* tooltip) {
    tSetFontSize(16);
    tSetColor(255, 255, 255);
    // Centres the title on x 280, 2 pixels below the previous row.
    tSetPositionCurrentOnly(280 - tStrlen(title) / 2, tGetY() + 2);
    beginTooltip();
    tPrint("%s", title);
    endTooltip(tooltip);
    tNewline();
    // Clears any click left over, so only this row's buttons can set its level.
    g_rowclicked = -1;
}

void finacesAddBudgetItem(int line, int levels, int level, int points, const char* tooltip) {
    tSetFontSize(20);
    // Every row reuses IDs 1000 plus level. Each event is checked right after its button is added,
    // so rows do not confuse one another.
    const int id = 1000 + level;
    // The current level keeps the default colour. Other levels look unselected while changes are
    // allowed, and disabled otherwise.
    if (level != Game.budget[line]) {
        if (FINANCESBUDGET_ALLOWCHANGE)
            GUI.setButtonColorUnselected();
        else
            GUI.setButtonColorDisabled();
    }
    char label[16];
    snprintf(label, sizeof label, "%d", points);
    // Buttons are 60 wide on a 65-pixel pitch. For 4 levels, level 0 starts at 146 and level 3 at
    // 341, so the row is centred near x 274, under the titles.
    GUI.addButton(id, financesBudgetButtonX(level, levels), tGetY(), 60, 25, label);
    GUI.restoreDefaultButtonColor();
    GUI.addTooltip(id, tooltip);
    // Only recorded here; finacesEndBudget decides whether the click takes effect.
    if (GUI.checkEvent(id)) g_rowclicked = level;
}

void finacesEndBudget(int line, int levels) {
    // The level clicked in this row is applied only if changes are allowed and it exists;
    // otherwise the stored level stays.
    Game.budget[line] = (int8_t)financesBudgetPick(Game.budget[line], g_rowclicked, levels, FINANCESBUDGET_ALLOWCHANGE);
    g_rowclicked = -1;
    tSetFontSize(16);
    tSetColor(255, 255, 255);
    GUI.restoreDefaultButtonColor();
    // Below the row of buttons, which stand taller than a line of text.
    tSetPosition(tGetX(), tGetY() + 34);
}

std::string financesTaxButtonTooltip(int i) {
    // Button i charges 0.07 + 0.01·i per million. Happiness changes by (3 − i)·10 and the local
    // budget by (3 − i)·15%. Button 1 gives 0.08, +20 and +30%; button 3 gives 0.10, 0 and 0%;
    // button 5 gives 0.12, −20 and −30%.
    return strFormat(
        "Pop tax: %.2f credits per 1m population.\nHappiness modifier: %+d happiness.\nLocal planetary budget "
        "(governors spend it on infrastructure) %+d%%.",
        0.07 + 0.01 * i, (3 - i) * 10, (3 - i) * 15);
}

void financesPageReset() {
    g_help = 1201;
    g_rowclicked = -1;
}

void runFinances() {
    // Any tab value outside 1..3 falls back to Taxes.
    if (LS_MODE < 1 || LS_MODE > 3) LS_MODE = 1;
    beginPageEx(0, 1, g_help, 0, 5, 62, 1, 0);
    tSetFontSize(16);
    tSetColor(255, 255, 255);
    tPrint("Finances");
    tNewline();
    const int sx = tGetX(), sy = tGetY();
    static const char* const TABS[3] = {"Taxes", "Budget", "Contracts"};
    // The tabs are placed with universal coordinates off; the mode is turned back on before the
    // page content is drawn.
    GUI.setModeUniversalCoords(0);
    const int tab = pageTabs(sx - 10, sy + 5, TABS, 3, LS_MODE);
    // A nonzero result is the tab just chosen. It becomes the current tab and picks that tab's
    // help page.
    if (tab) {
        LS_MODE = tab;
        g_help = 1200 + tab;
    }
    GUI.setModeUniversalCoords(1);
    interfacePicture("screen_finances", 542, 127, 256, 512);
    // The tab content starts 42 pixels below the heading, clear of the tab strip.
    tSetPosition(sx, sy + 42);
    switch (LS_MODE) {
    case 1: runFinancesTaxes(); break;
    case 2: runFinancesBudget(); break;
    case 3: runFinancesContracts(); break;
    }
    // Restored in case a tab's drawing changed the mode, colour or font size before the page
    // closes.
    GUI.setModeUniversalCoords(1);
    tSetColor(255, 255, 255);
    tSetFontSize(16);
    endPage();
}
