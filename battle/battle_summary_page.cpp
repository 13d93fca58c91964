// The Summary page of the battle screen: one side's counts, mobility, core
// bonuses and accuracy parts, with the rule and the figures in each tooltip.
// The side is picked by its owner's crest and kept in BSS_MODE.
#include "battle/battle.h"
#include "battle/battle_pages.h"
#include "battle/battle_view.h"
#include "battle/combat.h"
#include "engine/easydraw.h"
#include "engine/gui/gui.h"
#include "engine/gui/tooltip.h"
#include "engine/text.h"
#include "interface/page.h"
#include "interface/screenmodes.h"
#include "model/globals.h"
#include "model/screenstate.h"

#include <cstdarg>
#include <cstdio>

namespace {

// k is the side's position in the list from battleSidesOf, so the crest buttons take ids 3100,
// 3101 and so on.
const int BID_SIDE = 3100; // + k

// A line of text with its tooltip over the printed width.
void line(const char* tip, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
// Text longer than 255 characters is cut by vsnprintf. The tooltip covers whatever is printed
// between beginTooltip and endTooltip. The format attribute lets the compiler check the arguments
// against fmt.
void line(const char* tip, const char* fmt, ...) {
    char buf[256];
    va_list ap;
    va_start(ap, fmt);
    vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    beginTooltip();
    tPrint("%s", buf);
    endTooltip(tip);
    tNewline();
}

// It ends by setting white at size 16, so every line after a header is 16 even if size 14 was set
// before the header.
void header(const char* s) {
    tSetFontSize(10);
    tSetColor("yellow");
    tPrint("%s", s);
    tSetColor(255, 255, 255);
    tSetFontSize(16);
}

} // namespace

void battleDisplaySummary() {
    // The panel is drawn before the validity check, so the title and close button still appear
    // when no battle is selected.
    battleBeginSidePanel("Summary\n");
    if (!battleSelectedIsValid()) return;
    // 0 means no side has been picked yet. BSS_MODE is not reset here when another battle is
    // chosen, so the last pick carries over.
    if (BSS_MODE == 0) BSS_MODE = PLAYEROWNERID;
    // Computed before the crest loop, so a click sets BSS_MODE but this frame still draws the old
    // owner. The change shows on the next frame.
    const int owner = battleSummaryOwner(BSS_MODE);

    int k = 0;
    // One 64-pixel button per side, 66 pixels apart from x = 10; the third side is at x = 142. Its
    // crest is inset 8 pixels at 48 pixels. Sides other than the shown one get the inactive
    // colour.
    for (int sid : battleSidesOf(SELECTED_BATTLE)) {
        const int o = BattleSide[(size_t)sid].owner;
        if (o != owner) GUI.setButtonColor("GUI-inactivebutton");
        GUI.addButton(BID_SIDE + k, 10 + 66 * k, 40, 64, 64, "");
        // The colour is restored after each button, so only the buttons of unselected sides are
        // greyed.
        GUI.restoreDefaultButtonColor();
        interfaceBlitOwnerCrest(o, 10 + 66 * k + 8, 48, 48);
        // Owner ids outside 0 to OWNER_NUM-1 get an empty tooltip instead of indexing Owner.
        addTooltip(10 + 66 * k, 40, 64, 64, (o >= 0 && o < OWNER_NUM) ? Owner[o].name : "");
        if (GUI.checkEvent(BID_SIDE + k)) BSS_MODE = o;
        k++;
    }

    tSetColor(255, 255, 255);
    tSetFontSize(20);
    tSetPosition(10, 120);
    // When the shown owner has no side in this battle, only the error line is drawn below the
    // crests. This happens with the player default in a battle without the player, until a crest
    // is clicked.
    const int sid = battleSideOfOwner(SELECTED_BATTLE, owner);
    if (sid < 0) {
        tPrint("ERROR! BattleSide not found");
        return;
    }
    const CBattleSide& bs = BattleSide[(size_t)sid];
    const COwner& o = Owner[owner];
    const SBattleSummaryFigures f = battleSummaryFigures(bs);
    // Each tooltip is limited to 1023 characters; snprintf cuts anything longer. The line helper
    // takes it as is, so its own 256-byte limit applies only to the visible line.
    char tip[1024];

    tPrint("%s\n", o.name);
    tSetFontSize(16);
    tPrint("Units %d\n", bs.units);
    tSetFontSize(14);
    line("Escort ships (Corvettes, Frigates, Destroyers).\n Smaller ships with lower firepower and quite fragile\n "
         "Their "
         "important role is to escort capital ships. Capital ships with insufficient escort are more prone to suffer "
         "critical hits from the enemy.",
         " Escort ships %d", bs.escortships);
    line("Capital ships (Cruisers and Battleships).\n Have a lot of firepower\n Provide various bonuses and abilities "
         "(Tactical Bonus, Command Bridge, Communication Array, etc) to other ships.",
         " Capital ships %d", bs.capitalships);
    // Installations are not counted directly. They are units minus escort and capital ships; for
    // example 12 − 5 − 3 = 4.
    line("Planetary installations.\nThose are commanded by the planetary governor.", " Planetary installations %d",
         f.installations);
    tSetFontSize(16);

    header("Mobility\n");
    snprintf(tip, sizeof tip,
             "Tonnage of ships, without planetary installations.\n Used to resist enemy tractor beams.\n Used for "
             "graviton gun.\n\n Tonnage %dk\n Maneuvering technology %+d%%\n Tonnage vs enemy tractor beams %dk",
             bs.tonnageships, o.maneuveringbonus, bs.tonnageshipsvstractorbeam);
    // Both figures are printed in thousands. The number in parentheses is the tonnage that counts
    // against enemy tractor beams.
    line(tip, "Tonnage of ships %dk  (%dk)", bs.tonnageships, bs.tonnageshipsvstractorbeam);
    snprintf(tip, sizeof tip,
             "Tractor beam power.\nCan slow down, and therefore make targeting easier, X tons of enemy "
             "ships.\nPlanetary installations and are immune.\n\n Tractor beam power (base) %dk\n Tractor beam "
             "technology %+d%%\n Tractor beam power %dk",
             (int)bs.tractorbeambasepower, o.tractorbeambonus, (int)bs.tractorbeampower);
    // The float power is truncated toward zero for display, so 12.7 shows as 12k.
    line(tip, "Tractor beam power %dk", (int)bs.tractorbeampower);

    header("Core Bonuses\n");
    snprintf(tip, sizeof tip,
             "Command Bridge is installed mostly on Battleships and is used to provide overall coordination of all "
             "ships.\nIf the ratio of Command Bridges to number of ships is too low there is a penalty.\n\nCommand "
             "Bridge coverage %d%%\n Penalty to accuracy %+d%%",
             (int)bs.commandbridgecoverage, bs.accuracybonus_fromcommandbridge);
    line(tip, "Command Bridge %d%%", (int)bs.commandbridgecoverage);
    snprintf(tip, sizeof tip,
             "Communication Array.\nIf the ratio of Communication Arrays to number of ships is too low there is a "
             "penalty.\n\nCommunication Array coverage %d%%\n Penalty to accuracy %+d%%",
             (int)bs.communicationarraycoverage, bs.accuracybonus_fromcommunicationarray);
    line(tip, "Communication Array %d%%", (int)bs.communicationarraycoverage);
    snprintf(tip, sizeof tip,
             "Protect Capital Ships (Escort ability) coverage.\nEscort ships have \"Protect Capital Ships\" ability "
             "which allows them to protect capital ships.\nIf the ratio of escort ships to capital ships is too low, "
             "capital ships will be more prone to suffer critical hits from enemy fire.\n\nEscort coverage %d%%\n "
             "Capital ships suffer additional %+d%% Critical Hit Chance from enemy fire due to lack of escort coverage "
             "of smaller ships.\n Capital ships suffer additional %+d%% damage from enemy fighter's bombs due to lack "
             "of escort coverage of smaller ships.",
             (int)bs.escortcoverage, f.critpenalty, f.bombpenalty);
    // The two penalties in this tooltip come from battleSummaryFigures, which derives them from
    // escortcoverage.
    line(tip, "Escort coverage %d%%", (int)bs.escortcoverage);

    header("\nTactical Bonus\n");
    snprintf(
        tip, sizeof tip,
        "Capital ships provide tactical bonus to a limited number of friendly ships. Each ship gets only one bonus "
        "(the highest grade bonus available).\nAverage tactical bonus is then calculated which grants bonus to "
        "accuracy to all squadrons.\n\nAverage Tactical bonus %.2f\n Bonus to accuracy %+d%%",
        bs.tacticalbonus, bs.accuracybonus_fromtacticalbonus);
    // Both tactical lines share the same tooltip. The counts come from bonustac indexes 1, 2 and
    // 3.
    line(tip, "Tactical bonus +1 for %d units, +2 for %d units and +3 for %d units", bs.bonustac[1], bs.bonustac[2],
         bs.bonustac[3]);
    line(tip, "Average Tactical bonus %.2f", bs.tacticalbonus);

    // The rule counts any coverage (half of it goes to accuracy), so the line
    // carries no threshold marker.
    if (bs.tacticalnetcoverage != 0) {
        header("\nTacticalNet\n");
        line("Percentage of ships with TacticalNet installed.\nIt works only if a sufficient number of ships have it "
             "installed.",
             "TacticalNet coverage %.0f%%", bs.tacticalnetcoverage);
        tNewline();
    }

    header("\nAccuracy modifiers\n");
    line(
        "Bonus to accuracy from distance.\nEach combat phase the accuracy bonus is increased since ships get closer to "
        "the enemy.",
        "Distance %+d%%", bs.accuracybonus_fromdistance);
    line("Bonus to accuracy from researched technologies.", "Technologies %+d%%", bs.accuracybonus_fromtechs);

    header("\nSummary\n");
    // The total is the plain sum of the six accuracy parts, including the TacticalNet part even
    // when its section is hidden. Distance +10, techs +5, tactical +3, net 0, bridge −5 and array
    // 0 give +13%.
    line("Bonus to accuracy based on all the factors above.\nOfficer's skill, luck, tractor beam effect not included.",
         "Total accuracy bonus %+.0f%%", f.totalaccuracy);
}
