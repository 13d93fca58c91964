// The Victory page: coronation progress, the glorious achievements with their
// state, the victory and defeat conditions of the game mode, and the score.
#include "empire/victory_page.h"
#include "empire/victory.h"
#include "engine/easydraw.h"
#include "engine/gui/tooltip.h"
#include "engine/nameddata.h"
#include "engine/text.h"
#include "interface/page.h"
#include "model/globals.h"
#include "model/planet.h"

#include <cstdio>
#include <string>

namespace {
void heading(const char* image, const char* text) {
    // The drawing colour is reset to opaque white before the picture, so a colour left over from
    // earlier drawing does not tint it.
    tSetFontSize(20);
    gSetColor(255, 255, 255, 255);
    tDrawImage(image, 20); // the line's height: the picture is larger and would reach into the next line
    tPrint(" %s", text);
    tNewline();
}

void defeatConditions() {
    heading("data/images/interface/failureconditions.png", "DEFEAT CONDITIONS:");
    tSetFontSize(16);
    beginTooltip();
    tPrint(" * Prestige falls to 0 or below");
    endTooltip("Prestige represents the respect of your people.\nIf it falls too low they will replace you with a new "
               "and better Emperor.");
    tNewline();
    const int cap = Game.capitalplanetid;
    // A capital id outside 1..PLANET_MAX prints an empty name instead of reading past the planet
    // table.
    const char* capital = cap > 0 && cap <= PLANET_MAX ? Planet[cap].name : "";
    beginTooltip();
    tPrint(" * Lost control of \"%s\", the capital of the Empire", capital);
    endTooltip("Imperial capital is the heart of the Empire. Losing it, even for one turn, is unthinkable.\nSuch "
               "dreadful event would surely lead to an instant fall of the Empire since people would lose all faith "
               "in the Empire to protect them.");
    tNewline();
}

void achievements(int x, int y) {
    // The list starts 90 below the page's first line, just under the 88-high crest drawn at y-2,
    // whatever the cursor position.
    tSetPosition(x, y + 90);
    tSetFontSize(18);
    beginTooltip();
    tPrint("Glorious achievements");
    endTooltip("Glorious achievements, required to start the ceremony and win the game.");
    tNewline();
    tSetFontSize(14);
    for (int id = 0; id <= VICTORYPOINT_MAX; id++) {
        const CVictory& v = Game.victorypoint[id];
        // Only unlocked points are listed. Id 0 is always locked again by the rebuild, so it never
        // shows.
        if (!v.unlocked) continue;
        if (v.done)
            tSetColor("yellow");
        else
            tSetColor(155, 155, 155);
        gSetColor(255, 255, 255, 255);
        beginTooltip();
        tDrawImage(v.done ? "data/images/interface/achievementyes.png" : "data/images/interface/achievementno.png", 14);
        tPrint(" %s", VictoryPointKind[id].name.c_str());
        // The tooltip reads as the name, the completion state in parentheses, then the description
        // on the next line.
        const std::string tip = VictoryPointKind[id].name + " (" +
                                (v.done ? "Achievement completed." : "Achievement not completed.") + ")\n" +
                                VictoryPointKind[id].desc;
        endTooltip(tip);
        tNewline();
    }
    // Leaves white for the lines that follow the list.
    tSetColor(255, 255, 255);
}
} // namespace

void empireRunVictory() {
    // The origin is the cursor the frame left under the tab row; later placement is relative to
    // it.
    const int x = tGetX(), y = tGetY();
    char text[256];
    tSetColor(255, 255, 255);
    // Rule type 1 shows the coronation layout, type 10 the rebellion layout, and any other type a
    // single notice.
    if (Gamerules.victoryconditiontype == 1) {
        // Scaled to the column left of the progress, below the tab row and
        // above the achievements.
        gSetColor("empire");
        gBlit("data/images/crest/empire.png", x - 10, y - 2, 88, 88);
        gSetColor(255, 255, 255, 255);
        // The progress column starts 120 right of the origin, clear of the crest's 88-pixel width
        // drawn from x-10.
        tSetPosition(x + 120, y);
        tSetFontSize(14);
        beginTooltip();
        tPrint("Coronation progress");
        snprintf(text, sizeof text,
                 "Claim %d glorious achievements and then prepare a ceremony\nto be crowned the Ruler of the Whole "
                 "Galaxy.",
                 Gamerules.victorypointsreq);
        endTooltip(text);
        tNewline();
        tNewline();
        // Each progress line resets x to the column, because a new line would otherwise return to
        // the page margin.
        tSetPosition(x + 120, tGetY());
        tSetFontSize(20);
        beginTooltip();
        tPrint("%d/%d turns", Game.victoryceremonyprogress, Gamerules.victoryceremonyduration);
        endTooltip("Once finished you will be crowned the Ruler of the Galaxy and win the game.\nIf conditions are not "
                   "met in the meantime the ceremony will be canceled.");
        tNewline();
        // The notice appears only while the sum of done points meets the requirement, as kept by
        // the check.
        if (Game.victoryceremonyavailable) {
            tSetPosition(x + 120, tGetY());
            tSetFontSize(14);
            tSetColor("empire");
            tPrint("Coronation possible! The option will be available during the nearest audience.");
            tSetColor(255, 255, 255);
            tNewline();
        }
        // The achievement list repositions itself, and the lines after it continue under it.
        achievements(x, y);
        tSetFontSize(16);
        beginTooltip();
        tPrint("Required achievements %d/%d", Game.victorypointsdone, Gamerules.victorypointsreq);
        endTooltip("Number of glorious achievements needed to start a coronation ceremony.\nOnce you collected the "
                   "required amount a coronation option will appear during the nearest audience.");
        tNewline();
        tNewline();
        heading("data/images/interface/victoryconditions.png", "VICTORY CONDITIONS:");
        tSetFontSize(16);
        beginTooltip();
        tPrint(" * Fulfill %d glorious achievements", Gamerules.victorypointsreq);
        endTooltip("Glorious achievements are basically various victory types. You need to fulfill several of those "
                   "but you can choose which ones.");
        tNewline();
        beginTooltip();
        tPrint(" * Crown yourself the Ruler of the Galaxy");
        endTooltip("This option will appear once you fulfill required number of glorious achievements. Complete this "
                   "one to win the game.");
        tNewline();
        tSetFontSize(12);
        tPrint("You will win the game when all conditions above are met.");
        tNewline();
        tNewline();
        defeatConditions();
        tSetFontSize(12);
        tPrint("You will lose the game if any of the conditions above is met.");
    } else if (Gamerules.victoryconditiontype == 10) {
        heading("data/images/interface/victoryconditions.png", "VICTORY CONDITIONS:");
        tSetFontSize(16);
        beginTooltip();
        tPrint(" * Crush the rebellion");
        endTooltip("The rebellion will start at the beginning, it will be a big rebellion, you need to crush it.");
        tNewline();
        tSetFontSize(12);
        tPrint("You will win the game when all conditions above are met.");
        tNewline();
        tNewline();
        defeatConditions();
        // Printed at the size 16 that the defeat list leaves set.
        beginTooltip();
        tPrint(" Note that prolonged rebellion causes prestige loss");
        endTooltip(
            "Rebellion should be crushed swiftly and no single planet can stay rebel.\nEmpire does not negotiate "
            "with rebels.");
        tNewline();
        tSetFontSize(12);
        tPrint("You will lose the game if any of the conditions above is met.");
    } else {
        tSetFontSize(16);
        interfacePrintAutoNewline("This game mode has no victory conditions.\n(for testing OR experimental game mode)",
                                  INTERFACE_PAGE_WIDTH, 0);
    }

    // The score, right-aligned at the page's right edge on the row of the
    // tabs (which ends 37 pixels above the page's first line): the title
    // strip above belongs to the frame and its buttons.
    tSetFontSize(20);
    snprintf(text, sizeof text, "Score %s", my_number_format(Game.score));
    // Right-aligned so that the text ends at x 789. The text is measured at font size 20, the size
    // it is printed in.
    tSetPosition(789 - tStrlen(text), y - 32);
    beginTooltip();
    tPrint("%s", text);
    // The buffer is reused for the tooltip only after the score has been printed.
    snprintf(text, sizeof text,
             "Prestige (%.2f) is the base of the score.\nIf you fail the game the score is halved.\n\nScore "
             "multiplier from difficulty x%.1f",
             (double)(Game.prestige + Game.prestigebonus), (double)Game.scoremultiplier);
    endTooltip(text);
    tSetColor(255, 255, 255);
    // The help button for this page is placed at a fixed spot in the title strip.
    showHelp("empire-victory", 746, 10);
}
