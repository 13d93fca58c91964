// The Summary page: the empire's prestige and planets, the era, the rebels'
// readiness and power with where they came from last turn, and the imperial
// projects in force with the progress to the next one. It only reads.
#include "empire/summary_page.h"
#include "economy/era.h"
#include "economy/era_draw.h"
#include "empire/intelligence.h"
#include "empire/throneroom_page.h"
#include "engine/easydraw.h"
#include "engine/gui/tooltip.h"
#include "engine/text.h"
#include "interface/page.h"
#include "model/globals.h"

#include <cstdio>
#include <string>

namespace {
// Sets size 20 before drawing. The size stays in force, so each caller sets the body size again
// right after a heading.
void heading(const char* text, const char* tip) {
    tSetFontSize(20);
    empireTipLine(text, tip, 0);
}

// Draws downward from the current text position, reading only Owner[PLAYEROWNERID] and Game. Each
// line is a label with a hover tooltip built into fixed buffers of 160 and 1024 bytes, which
// snprintf truncates instead of overflowing.
void leftColumn() {
    char text[160], tip[1024];
    const COwner& p = Owner[PLAYEROWNERID];
    heading("Empire", "Empire is a genetic monarchy, lead by our beloved Emperor engineered by the Council of Royal "
                      "Genetics (CoRG).\nThe Emperor was carefully engineered using only the best Terran genes and "
                      "therefore has a legal right to rule all Terrans and the rest of the galaxy.\nLong live the "
                      "Emperor!");
    tSetFontSize(16);
    // The displayed prestige is the base plus the bonus. For example, 40.5 and 2.25 show as
    // "Prestige 42.75".
    snprintf(text, sizeof text, "Prestige %.2f", (double)(Game.prestige + Game.prestigebonus));
    empireTipLine(text,
                  "Prestige represents the respect of your people.\nIf it falls too low they will replace you with a "
                  "new and better Emperor.",
                  1);
    // The share is used as a percentage. The label cuts it to a whole number while the tooltip
    // prints six decimals, so 12.345 shows as "12%" beside "12.345000%".
    const float share = intelligenceGalaxyShare(p.numplanet);
    snprintf(text, sizeof text, "Planets %d (%d%%)", p.numplanet, (int)share);
    snprintf(tip, sizeof tip, "The Empire controls %d planets.\nWhich is %2f%% of planets in the galaxy.", p.numplanet,
             (double)share);
    empireTipLine(text, tip, 1);

    // The blank line separates the Empire block from the Era block.
    tNewline();
    heading("Era", "Each era has specific challenges and opportunities.\nFor example during Era of Pirates pirates are "
                   "more active and powerful.\nAt the end of era many important things happen:\n - claims to planets "
                   "are strengthened (it's vital to control as many planets as possible when an era ends)\n - all "
                   "contracts, planetary subsidies, etc expire\n - happiness and other stats are recalculated\n - "
                   "prestige is awarded\n - aliens progress their technology");
    tSetFontSize(16);
    // Draws the era section at the 16-point size set just above.
    scenarioShowEra();

    heading("Rebels", "Rebels are various organizations within the Empire (some can be funded by aliens) that want to "
                      "overthrow the Emperor.\nOnce rebels reach 100% readiness a big rebellion start.\nIt must be "
                      "crushed swiftly or you will face prestige penalties and eventually the Empire fails.\n"
                      "Negotiating with filthy rebels is not an option.");
    tSetFontSize(16);
    // The label truncates while the tooltip keeps two decimals. A readiness of 99.9 reads "99%" in
    // the label and "99.90%" in the tooltip, although the rebellion has not yet started.
    snprintf(text, sizeof text, "Rebel readiness %d%%", (int)Game.rebellionreadiness);
    snprintf(tip, sizeof tip,
             "Once it reaches 100%% a rebellion will start.\nCurrent rebel readiness %.2f%%\nPrevious turn rebel "
             "readiness increase %+.2f%% (does not include events)",
             (double)Game.rebellionreadiness, (double)Game.lastturnrebellionreadiness_total);
    empireTipLine(text, tip, 1);
    snprintf(text, sizeof text, "Rebel power %d", (int)Game.rebellionpower);
    snprintf(tip, sizeof tip,
             "The estimated power of the rebellion (resources the rebels will have at their disposal upon rebellion "
             "start).\nCurrent rebel power %.2f\nPrevious turn rebel power increase %+.2f (does not include events)",
             (double)Game.rebellionpower, (double)Game.lastturnrebellionpower_total);
    empireTipLine(text, tip, 1);
    // The tooltip prints the same reduction with a forced sign, e.g. 20 becomes "+20%".
    snprintf(text, sizeof text, "Rebel organization reduction %-d%%", Game.rebellionreduction);
    snprintf(tip, sizeof tip,
             "Each time you crush a rebellion future rebels gather power slower and slower. They are scared of your "
             "mighty power and stern will.\n\nRebellion was crushed %d times so far.\nRebel readiness and power "
             "increase is reduced by %+d%%.",
             Game.numrebellioncrushed, Game.rebellionreduction);
    empireTipLine(text, tip, 1);

    // The four source lines below use size 14 and a leading space, so they read as indented parts
    // of the Rebels block.
    tSetFontSize(14);
    snprintf(text, sizeof text, " Planets rebel support %.0f%%", (double)Game.avgplanetrebelsupport);
    snprintf(tip, sizeof tip,
             "Based on average planetary security (all planets).\n\nPrevious turn rebel readiness increase from "
             "planets %+.2f%%\nPrevious turn rebel power increase from planets %+.2f",
             (double)Game.lastturnrebellionreadiness_fromplanets, (double)Game.lastturnrebellionpower_fromplanets);
    empireTipLine(text, tip, 0);
    snprintf(text, sizeof text, " Court loyalty %.2f", (double)Game.avgcourtloyalty);
    snprintf(tip, sizeof tip,
             "Average loyalty of all courtiers. High rank courtiers affect it more.\n\nPrevious turn rebel readiness "
             "increase from court %+.2f%%\nPrevious turn rebel power increase from court %+.2f",
             (double)Game.lastturnrebellionreadiness_fromcourt, (double)Game.lastturnrebellionpower_fromcourt);
    empireTipLine(text, tip, 0);
    snprintf(text, sizeof text, " Fleet loyalty %.2f", (double)Game.avgmilitaryloyalty);
    snprintf(tip, sizeof tip,
             "Average loyalty of all officers in all fleets (depending on rank of the officer).\n\nPrevious turn "
             "rebel readiness increase from military %+.2f%%\nPrevious turn rebel power increase from military %+.2f",
             (double)Game.lastturnrebellionreadiness_frommilitary, (double)Game.lastturnrebellionpower_frommilitary);
    empireTipLine(text, tip, 0);
    // One value is shown as both the readiness and the power contribution from stability.
    const float fromstability = Game.lastturnrebellionreadinessandpower_fromstability;
    // The stability line appears only when stability moved the rebels last turn or is negative.
    // For example, contribution 0 with stability 5 hides it, while stability -2 shows it.
    if (empireSummaryShowsStability(fromstability, Game.stability)) {
        snprintf(text, sizeof text, " Stability %d", Game.stability);
        snprintf(tip, sizeof tip,
                 "Low stability (caused by court faction unbalance, successful sabotage, assassinations, etc) "
                 "increases rebel points generation.\nNote: the stability value is from the previous turn.\n\nPrevious "
                 "turn rebel readiness increase from stability %+.2f%%\nPrevious turn rebel power increase from "
                 "stability %+.2f",
                 (double)fromstability, (double)fromstability);
        empireTipLine(text, tip, 0);
    }
    // The yellow warning is drawn at size 18. The colour goes back to white afterwards so later
    // text on the page is not yellow.
    if (Game.rebellioninprogress) {
        tSetFontSize(18);
        tSetColor("yellow");
        snprintf(tip, sizeof tip,
                 "Rebellion in progress (turn %d)\nYou have to crush the rebellion, there is no negotiating with "
                 "rebels.\nIf you fail to deal with them in a timely manner you will start to lose prestige and the "
                 "Empire will eventually fall.",
                 Game.rebellionturn);
        empireTipLine("Rebellion in progress!", tip, 0);
        tSetColor(255, 255, 255);
    }
}

// Starts at x 450 and at the y where the left column began, so both columns share a top edge.
void rightColumn(int top) {
    char text[160];
    tSetPosition(450, top);
    heading("Imperial projects",
            "Imperial projects provide Empire wide bonuses.\nProject points are accumulated over time (based on "
            "Infrastructure budget) and when sufficient points are accumulated\nyou will be presented with a list of "
            "projects to approve during the nearest audience.");
    tSetFontSize(14);
    // Ids run from 1 to PROJECT_MAX inclusive, so ProjectKind and Game.project need at least
    // PROJECT_MAX + 1 entries. A kind is listed only if its status is nonzero and the game has it.
    for (int id = 1; id <= PROJECT_MAX; id++) {
        const CProjectKind& k = ProjectKind[id];
        if (k.status == 0 || !Game.project[id]) continue;
        std::string tip = "Imperial project (" + k.name + ")\n " + k.desc;
        // The tooltip is cut to at most 255 characters.
        if (tip.size() > 255) tip.resize(255);
        // Each row goes back to x 450 at the current y so the column stays aligned after every
        // newline.
        tSetPosition(450, tGetY());
        // The icon and name drawn between beginTooltip and endTooltip form the area that shows the
        // project's tooltip.
        beginTooltip();
        tDrawImage("data/images/morale.png", 0);
        tPrint(" %s", k.name.c_str());
        endTooltip(tip);
        tNewline();
    }
    tSetFontSize(16);
    tSetPosition(450, tGetY());
    // Accumulated points show with two decimals against a whole-number cost, e.g. "Next project
    // 37.50/120".
    snprintf(text, sizeof text, "Next project %.2f/%d", (double)Game.projectpts, Game.costofnextproject);
    empireTipLine(text,
                  "When you collect enough project points a new project will be presented to your approval during "
                  "the nearest audience.\nThe next project's cost increases each time you complete a project.\nYou "
                  "can speed it up by boosting Infrastructure budget (finances screen).",
                  0);
}
} // namespace

// Returns 1 or 0 so the page and any other caller apply the same test.
int empireSummaryShowsStability(float fromstability, int stability) {
    return fromstability != 0.0f || stability < 0 ? 1 : 0;
}

// The top y is taken before the left column moves the cursor down, and rightColumn uses it to
// start level with it. Text and graphics colours start white, and the help button is placed after
// both columns.
void empireRunSummary() {
    const int top = tGetY();
    tSetColor(255, 255, 255);
    gSetColor(255, 255, 255, 255);
    leftColumn();
    rightColumn(top);
    showHelp("empire-summary", 746, 10);
}
