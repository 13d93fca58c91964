// The era as the screens print it: the body of the new-era report and the
// era lines of the Empire summary, each line with its explaining tooltip.
#include "economy/era_draw.h"

#include "economy/era.h"

#include <cstdio>
#include <iterator>

#include "engine/gui/tooltip.h"
#include "engine/text.h"
#include "model/globals.h"

namespace {
// An era number outside Game.era gives effect 0, whose name is nullptr.
int currentEraEffect() {
    const int e = Game.currentera;
    return e >= 0 && e < (int)std::size(Game.era) ? Game.era[e].effect : 0;
}

// Prints the text as a tooltip's anchor with the tip attached, then moves to a new line.
void tooltipLine(const char* text, const char* tip) {
    beginTooltip();
    tPrint("%s", text);
    endTooltip(tip);
    tNewline();
}
} // namespace

void scenarioShowReportNewEra() {
    const int effect = currentEraEffect();
    const char* name = scenarioEraName(effect);
    tSetFontSize(16);
    tNewline();
    beginTooltip();
    tPrint("Era of %s", name ? name : "");
    endTooltip(scenarioEraReportDescription(effect));
    tNewline();
    tooltipLine("* Aliens power increase",
                "At the end of each era all aliens get their technology updated\nThis increase depends on the "
                "difficulty level");
    tooltipLine("* Claims to planets strengthened",
                "At the end of each era all civilized races\n get +1 claim on planets they control\n lose half claims "
                "on planets they don't control");
    tooltipLine("* Contracts expired", "At the end of each era all contracts with corporations expire");
    tooltipLine("* Subsidies expired", "At the end of each era all planetary subsidies expire");
    tooltipLine("* Happiness recalculated",
                "Each era happiness is recalculated\nTypically population become less happy over time but it might "
                "also depend on other factors.");
    // snprintf cuts a prestige line longer than 63 characters rather than overrunning the buffer.
    char line[64];
    snprintf(line, sizeof line, "* Prestige from planets +%.2f", (double)scenarioEraPrestigeFromPlanets());
    tooltipLine(line, "Each era prestige is awarded.");
    snprintf(line, sizeof line, "* Prestige from population +%.2f", (double)scenarioEraPrestigeFromPopulation());
    tooltipLine(line, "Each era prestige is awarded.");
}

void scenarioShowEra() {
    const int effect = currentEraEffect();
    const char* name = scenarioEraName(effect);
    tSetFontSize(16);
    beginTooltip();
    tPrint("Era of %s", name ? name : "???");
    endTooltip(scenarioEraSummaryDescription(effect));
    tNewline();
    tSetFontSize(14);
    const int e = Game.currentera;
    // The count includes the current turn: an era ending at turn 40 shows 3 on turn 38. The end of
    // turn that makes turn 41 changes the era. An out-of-range era shows 0.
    const int left = e >= 0 && e < (int)std::size(Game.era) ? Game.era[e].endturn - Game.turn + 1 : 0;
    tPrint("This era ends in %d turns.", left);
    tNewline();
}
