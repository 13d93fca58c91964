// The Overview and Economy tabs of the planet screen. Overview: rejoin,
// colonise or claim, population and growth, radiation, ground forces,
// defences, rifts, ruins, the capital mark and the squadrons there. Economy:
// the planetary budget, industries with their multipliers, the cost of the
// next facility, development and the bonuses, support structures. Every
// figure comes from the turn's own functions.
#include "economy/planet_tabs_page.h"
#include "battle/combat.h"
#include "battle/invasion.h"
#include "economy/economyhelpers.h"
#include "economy/governor.h"
#include "economy/planetactions.h"
#include "economy/planettype.h"
#include "economy/population.h"
#include "economy/production.h"
#include "engine/cursor.h"
#include "engine/easydraw.h"
#include "engine/gui/gui.h"
#include "engine/gui/tooltip.h"
#include "engine/image.h"
#include "engine/nameddata.h"
#include "engine/text.h"
#include "interface/page.h"
#include "interface/screenmodes.h"
#include "military/fleet_pages.h"
#include "military/military_draw.h"
#include "military/military_records.h"
#include "model/globals.h"
#include "model/planet.h"
#include "model/screenstate.h"

#include <cstdio>
#include <string>

namespace {
// Shared by the tooltip on the colonise/claim cost line and the in-progress line, so both explain
// the same rule about neighbouring planets.
const char* const COLONIZE_TIP =
    "There is a one time payment upon start of colonization.\nYou also immediately get a claim to the planet.\nIt "
    "takes several turns to colonize.\nOnly planets next to your planets progress colonization\n(you can start "
    "colonization of non neighbor planets but these won't progress until neighboring your planets).";
// Shown on the Rejoin and Colonize buttons under heavy radiation. The buttons are only recoloured;
// the click still reaches planetRejoin or planetStartColonization, which refuse it themselves.
const char* const RADIATION_BLOCKS = "Planets under heavy radiation can not be colonized/rejoined.";

// Draws a 16-pixel crest at the text cursor with the owner's name as its tooltip. Ids outside
// 1..OWNER_MAX draw nothing, so an invasion owner of 0 leaves no crest.
void smallCrest(int oid) {
    if (oid < 1 || oid > OWNER_MAX) return;
    // The cursor is read before drawing so the tooltip box is anchored on the crest's top-left
    // corner.
    const int x = tGetX(), y = tGetY();
    interfaceDrawOwnerCrest(oid, 16);
    addTooltip(x, y, 16, 16, Owner[oid].name);
}

// Draws at most one action block, chosen by planetOffer: a rejoin button, a colonise or claim
// button with its cost line, or the colonisation progress line. Any other offer value draws
// nothing.
void offers(int pid, CPlanet& p, int sx, int sy) {
    const int offer = planetOffer(pid);
    char buf[200];
    if (offer == PLANETOFFER_REJOIN) {
        tSetFontSize(16);
        if (p.heavyradiation > 0) GUI.setButtonColor("GUI-disabledbutton");
        // Button id 4 is shared by the rejoin and colonise branches. Only one branch runs per
        // call, so the id never clashes.
        GUI.addButton(4, sx, sy, GUI_AUTO, GUI_AUTO, "Rejoin (300 credits)");
        GUI.restoreDefaultButtonColor();
        if (p.heavyradiation > 0) GUI.addTooltip(4, RADIATION_BLOCKS);
        // The click is passed on even when the button looks disabled. planetRejoin checks
        // radiation and money again and returns 0 if either blocks it.
        if (GUI.checkEvent(4)) planetRejoin(pid);
        // The cursor goes back to the block origin so that GUI.newline steps below the button,
        // then a 6-pixel gap is added.
        tSetPosition(sx, sy);
        GUI.newline();
        tSetPosition(sx, tGetY() + 6);
    } else if (offer == PLANETOFFER_COLONIZE || offer == PLANETOFFER_CLAIM) {
        // The cost comes from planetColonizationCost, so the edict discount shows both on the
        // button and in the line below it.
        const int cost = planetColonizationCost();
        tSetFontSize(18);
        snprintf(buf, sizeof buf,
                 offer == PLANETOFFER_COLONIZE ? "Colonize (%s credits)" : "Make a claim to the planet (%s credits)",
                 my_number_format(cost));
        if (p.heavyradiation > 0) GUI.setButtonColor("GUI-disabledbutton");
        GUI.addButton(4, sx, sy, GUI_AUTO, GUI_AUTO, buf);
        GUI.restoreDefaultButtonColor();
        if (p.heavyradiation > 0) GUI.addTooltip(4, RADIATION_BLOCKS);
        if (GUI.checkEvent(4)) planetStartColonization(pid);
        tSetPosition(sx, sy);
        GUI.newline();
        tSetFontSize(12);
        tSetPosition(sx, tGetY() + 4);
        beginTooltip();
        tPrint("It will take several turns and cost %d credits to colonize.", cost);
        endTooltip(COLONIZE_TIP);
        tNewline();
        // Only the claim offer adds the red warning, because colonisation progresses only next to
        // a player planet. The cost line above is shown for both offers.
        if (offer == PLANETOFFER_CLAIM) {
            tSetColor("red");
            beginTooltip();
            tPrint("Planet outside of colonization range!");
            endTooltip("You can still start the colonization (and get the claim to the planet) but the colonization "
                       "won't progress until\nthis planet neighbours an imperial planet.");
            tSetColor(255, 255, 255);
            tNewline();
        }
    } else if (offer == PLANETOFFER_COLONIZING) {
        tSetFontSize(12);
        beginTooltip();
        tPrint("Colonization progress %d%%", p.colonizationprogress);
        endTooltip(COLONIZE_TIP);
        tNewline();
    }
}

// The player's population is printed on its own. Other owners are summed into civilised and wild
// totals by Owner[o].civilized, and natives come from the planet itself. The tooltip lists every
// owner with a non-zero population, the player included.
void population(int pid, const CPlanet& p) {
    int civ = 0, wild = 0;
    std::string tip = "Population";
    char line[128];
    // This loop starts at owner 0, unlike the ground-force loops, so owner 0's population is
    // listed and summed as well.
    for (int o = 0; o < OWNER_NUM; o++) {
        const int pop = PlanetOwner[pid][o].pop;
        if (pop == 0) continue;
        snprintf(line, sizeof line, "\n %sm %s", my_number_format(pop), Owner[o].racenamepl);
        tip += line;
        // The player is listed in the tooltip but kept out of the sums, since its figure is
        // printed first on its own.
        if (o == PLAYEROWNERID) continue;
        if (Owner[o].civilized)
            civ += pop;
        else
            wild += pop;
    }
    // Natives are not stored in PlanetOwner, so they are appended separately. A count of zero adds
    // nothing.
    if (p.nativepop) {
        snprintf(line, sizeof line, "\n %dm %s", p.nativepop, "Natives");
        tip += line;
    }
    tSetFontSize(16);
    beginTooltip();
    tPrint("Population ");
    tDrawImage("data/images/people.bmp", 16);
    tPrint("%sm", my_number_format(PlanetOwner[pid][PLAYEROWNERID].pop));
    // Each extra group is drawn only when it is non-zero. For example, player 40, civilised 0 and
    // wild 12 print "Population 40m + 12m", with the wild icon before the second figure.
    if (civ) {
        tPrint(" + ");
        tDrawImage("data/images/civaliens.bmp", 16);
        tPrint("%sm", my_number_format(civ));
    }
    if (wild) {
        tPrint(" + ");
        tDrawImage("data/images/viciousaliens.bmp", 16);
        tPrint("%sm", my_number_format(wild));
    }
    if (p.nativepop) {
        tPrint(" + ");
        tDrawImage("data/images/natives.bmp", 16);
        tPrint("%dm", p.nativepop);
    }
    endTooltip(tip);
    tNewline();
}

// The race name and birth multiplier come from the planet's owner, not from the player.
void growth(int pid, const CPlanet& p) {
    const int o = p.owner;
    const CGrowthModifiers m = populationGrowthModifiers(pid);
    char tip[1024];
    // Base growth is derived from the life rating as qualitylife*2+3, so a rating of 4 gives 11.
    // The modifiers are whole percentages printed with an explicit sign.
    snprintf(tip, sizeof tip,
             "Population growth (%s) last turn %+.2fm\n\nBase growth: %d\nRace multiplier x%.2f\n\nGrowth modifiers:\n "
             "Food %+d%%\n Cities %+d%%\n Subsidy %+d%%\n Radiation %+d%%\n Overcrowding %+d%%\n\nDisasters note:\n In "
             "case of starvation, heavy radiation, plague, etc\n the growth is halted and population starts dying.",
             Owner[o].racenamepl, (double)p.growthlastturn, p.qualitylife * 2 + 3,
             (double)Owner[o].racebirthratemultiplier, m.food, m.cities, m.subsidy, m.radiation, m.overcrowding);
    tSetFontSize(11);
    beginTooltip();
    tPrint(" Growth %+.2fm", (double)p.growthlastturn);
    endTooltip(tip);
    tNewline();
}

// Both radiation kinds can be active at once, and each gets its own line. One extra blank line
// follows only when either was drawn.
void radiation(const CPlanet& p) {
    tSetFontSize(16);
    tNewline();
    if (p.heavyradiation > 0) {
        beginTooltip();
        tDrawImage("data/images/icon/radiation2.png", 18);
        tPrint(" Heavy radiation: %d turns", p.heavyradiation);
        endTooltip("Heavy radiation prevents the planet from being owned by any race.\n\n - colonization "
                   "impossible/halted\n - taking over impossible");
        tNewline();
    }
    if (p.radiation > 0) {
        beginTooltip();
        tDrawImage("data/images/icon/radiation1.png", 18);
        tPrint(" Radiation: %d turns", p.radiation);
        endTooltip("Radiation slows down growth rate and planetary development level increase.");
        tNewline();
    }
    if (p.heavyradiation > 0 || p.radiation > 0) tNewline();
}

// Draws the heading, then the invasion bar if an invasion is under way, then a power line for each
// owner with any ground power, then a line for each owner and unit kind with a positive count.
void groundForces(int pid, const CPlanet& p) {
    char tip[1024];
    tSetFontSize(10);
    beginTooltip();
    tPrint("Ground forces:");
    endTooltip(
        "Garrison - all units of the owner.\nRetreating/Recalled - units of the former owner or any enemy that is "
        "not attacking the planet or recalled\nInvasion forces - units of the invader");
    tNewline();
    tSetFontSize(16);
    // The block shows when either the progress or the invading owner is set. A progress of 0 with
    // an invader still draws the bar.
    if (p.invasionprogress != 0 || p.invasionowner != 0) {
        beginTooltip();
        tPrint("Invasion progress %d%% ", p.invasionprogress);
        endTooltip("Ground forces invasion progress, when it reach 100% the planet is taken over\n * Increased each "
                   "turn a bit due to orbital bombardment\n * Increased each turn significantly based on difference in "
                   "ground troops power\n * If an invader loses the control of the orbit the progress is reset\n(note "
                   "that some races can take over a planet instantly)");
        smallCrest(p.invasionowner);
        tNewline();
        const int x = tGetX(), y = tGetY();
        progressbarSetBorderColor(0, 0, 0);
        progressbarSetBackgroundColor(50, 0, 0);
        progressbarSetForegroundColor(200, 100, 100);
        progressbarRender((float)p.invasionprogress, x, y, 215, 8);
        snprintf(tip, sizeof tip, "Ground invasion progress %.0f%%", (double)p.invasionprogress);
        addTooltip(x, y, 215, 8, tip);
        // Moves the cursor 13 pixels below the bar's top so the next line clears the 8-pixel bar.
        tSetPosition(x, y + 13);
    }
    for (int o = 1; o <= OWNER_MAX; o++) {
        // Owners with zero raw power are skipped. The tooltip shows the raw figure, the owner's
        // ground combat bonus and the final figure from battleGroundPower.
        const float raw = battleGroundPowerRaw(pid, o);
        if (raw == 0) continue;
        const COwner& ow = Owner[o];
        snprintf(tip, sizeof tip, "Total power of all ground forces (%s)\n%.2f +%d%% = %.2f\n\n%s", ow.name,
                 (double)raw, ow.groundcombatbonus, (double)battleGroundPower(pid, o),
                 textloaderSelect("tooltip", "planet-groundpower"));
        beginTooltip();
        tPrint("Ground power ");
        smallCrest(o);
        tPrint(" %.2f", (double)raw);
        // The line shows the raw power; the bonus is appended only when it is non-zero.
        if (ow.groundcombatbonus != 0) tPrint(" (%+d%%)", ow.groundcombatbonus);
        endTooltip(tip);
        tNewline();
    }
    // Index k of unit[] and armypower[] maps to these names in this order, and the loop below runs
    // k from 0 to 2.
    static const char* const KINDS[3] = {"militia", "regular infantry", "stormtroopers"};
    for (int o = 1; o <= OWNER_MAX; o++) {
        for (int k = 0; k < 3; k++) {
            const int n = PlanetOwner[pid][o].unit[k];
            if (n <= 0) continue;
            beginTooltip();
            // The test order matters. The player's stormtroopers on a player planet with no deploy
            // order are labelled Recalled before the Garrison test, so they never show as
            // garrison. Then come the owner, the orbit controller, and finally everyone else as
            // retreating.
            if (o == PLAYEROWNERID && k == 2 && p.owner == PLAYEROWNERID && p.markdeployarmy == 0) {
                tPrint(" Recalled ");
                endTooltip("Stormtroopers were recalled from the planet.\nThey will slowly return to the stormtroopers "
                           "pool.\nStormtroopers are always recalled immediatelly after they finish their job,\nthe "
                           "planet protection duty will be taken over by the regular infantry.\nIf you want them to "
                           "stay issue \"Deploy stormtroopers\" order.");
            } else if (o == p.owner) {
                tPrint(" Garrison ");
                endTooltip("Forces of the planet owner. These defend the planet.");
            } else if (o == p.spaceowner) {
                tPrint(" Invasion forces ");
                endTooltip("Forces of the space orbit controller. These try to take over the planet.");
            } else {
                tPrint(" Retreating ");
                endTooltip("Inactive forces of the previous planet owner.\nBeing disbanded or retreating.");
            }
            smallCrest(o);
            const float power = Owner[o].armypower[k];
            // Per-unit power times the count, e.g. power 1.5 with 4 units reads "Power 1.5 x4 =
            // 6".
            snprintf(tip, sizeof tip, "Power %f x%d = %f", (double)power, n, (double)(power * n));
            beginTooltip();
            tPrint(" %d %s", n, KINDS[k]);
            endTooltip(tip);
            tNewline();
        }
    }
}

// The two limits are always drawn. The subsidy marker, warning, rift, ruins and capital lines are
// drawn only when they apply.
void defences(int pid, const CPlanet& p) {
    tSetFontSize(10);
    beginTooltip();
    tPrint("Local defenses:");
    endTooltip("Defensive installations help during a space battle.\nInfantry helps during ground combat.");
    tNewline();
    tSetFontSize(16);
    beginTooltip();
    tPrint("Max defensive installations %d", p.maxdefence);
    endTooltip("Maximum defensive installations on the planet.\nDepends on race, planet importance, defense budget, "
               "etc.\nThese will be gradually auto built to meet this value (typically +5%/+10% per turn).");
    tNewline();
    beginTooltip();
    tPrint("Max infantry %d", p.maxinfantry);
    endTooltip(
        "Maximum regular infantry on the planet.\nDepends on race, planet importance, defense budget, etc.\nThese "
        "will be gradually recruited to meet this value.");
    tNewline();
    // The marker uses the small font and then restores size 16, so the later lines keep the body
    // size.
    if (p.subsidy[SUBSIDY_DEFENCE]) {
        tSetFontSize(10);
        tSetColor("empire");
        beginTooltip();
        tPrint("Active defense subsidy");
        endTooltip("Affects the Empire (boosts max infantry, max defensive installations and reinforcements "
                   "speed).\nWorks only if you control the planet.");
        tSetColor(255, 255, 255);
        tNewline();
        tSetFontSize(16);
    }
    if (p.warning) {
        tSetColor("red");
        tSetPosition(10, tGetY());
        tNewline();
        tPrint("WARNING! %d", (int)p.warning);
        tNewline();
        tSetColor(255, 255, 255);
    }
    if (p.rift) {
        beginTooltip();
        // Any non-zero rift value is drawn. Values of 9 and above read as active, lower ones as
        // sealed.
        tPrint(p.rift >= 9 ? "Active transdimensional rift" : "Sealed transdimensional rift");
        endTooltip("Rifts are places via which annihilators from another dimension enters (late game).\nIt's strongly "
                   "advised to seal these if possible.");
        tNewline();
    }
    if (p.ruins) {
        char img[64];
        // The ruins value picks the image file, e.g. a value of 2 loads ruins2.png.
        snprintf(img, sizeof img, "data/images/ruins%d.png", (int)p.ruins);
        beginTooltip();
        tDrawImage(img, 16);
        tPrint(" Ruins");
        endTooltip("Ancient ruins.\nThe more ruins you control the higher chance for an archaeology event.");
        tNewline();
    }
    // The capital is detected by the owner's importance on this planet being 10. PlanetOwner is
    // indexed with p.owner, which is 0 for an unowned planet.
    if (PlanetOwner[pid][p.owner].importance == 10) {
        beginTooltip();
        tDrawImage("data/images/adm9.png", 20);
        tPrint("Capital");
        endTooltip("Capital of the race");
        tNewline();
    }
}

// Without recon, and without the developer override, only a "No recon" label is drawn at a fixed
// spot and the buttons are skipped. Otherwise squadrons at, leaving or heading to the planet are
// laid out four per row from the right, with the buttons below them.
void squadrons(int pid, const CPlanet& p) {
    if (p.recon <= 0 && !Settings.devinfiniterecon) {
        tSetFontSize(16);
        addTooltip(355, 329, tStrlen("No recon"), 18, "No recon - unable to see military units.");
        tSetPosition(355, 329);
        tPrint("No recon");
        return;
    }
    // A defence's figure hangs below its shield: rows are far enough apart
    // for it to clear the marker under it.
    const int ROW = 32;
    int n = 0;
    // Index 0 of Military is skipped, and entries with a status of 0 or less are left out.
    for (size_t i = 1; i < Military.size(); i++) {
        CMilitary& m = Military[i];
        if (m.status <= 0) continue;
        if (m.planet != pid && m.planetsrc != pid && m.planetdst != pid) continue;
        // A squadron in transit appears only at its destination, never at its source. Other
        // owners' squadrons in transit also need devshowenemyintransit.
        const bool heading = m.intransit && m.planetdst == pid;
        if (m.intransit && !heading) continue;
        if (!(m.owner == PLAYEROWNERID || !m.intransit || Settings.devshowenemyintransit)) continue;
        // Mode 1 marks arriving squadrons, mode 2 marks squadrons parked here with a destination
        // elsewhere, and mode 0 covers the rest.
        const int mode = heading ? 1 : (!m.intransit && m.planetdst != 0 && m.planetdst != pid ? 2 : 0);
        // Columns step 27 pixels leftwards from x 463 and wrap after four. For example, the fifth
        // squadron (n 4) lands at x 463, y 361.
        const int x = 463 - 27 * (n % 4), y = 329 + ROW * (n / 4);
        militaryDraw(x, y, 26, &m, mode);
        addTooltip(x, y, 27, 28, squadronGetTooltip((int)i));
        n++;
    }
    // The row count is rounded up: 5 squadrons give 2 rows, so the button sits at y 397. With no
    // squadrons it sits at y 333.
    const int below = 329 + ROW * ((n + 3) / 4);
    tSetFontSize(10);
    const int w = tStrlen("Squadrons") + 10;
    GUI.addButton(5, 431 - w / 2, below + 4, w, GUI_AUTO, "Squadrons");
    if (GUI.checkEvent(5)) L_MODE = 3;
    if (Settings.testermode) {
        GUI.addButton(6, 370, below + 30, GUI_AUTO, GUI_AUTO, "[dev] View military");
        if (GUI.checkEvent(6)) {
            // The selected owner is set to the planet's owner before the modes change, so the
            // military view opens on that owner.
            SELECTED_OWNER = p.owner;
            L_MODE = 12;
            LS_MODE = 2;
        }
    }
}
} // namespace

// The helpers are called in a fixed order. Each one draws at the running text cursor and leaves it
// below its block, so the blocks stack downward from (sx, sy).
void planetRunOverview(int pid, CPlanet* pp, CPlanetOwner*, int sx, int sy) {
    CPlanet& p = *pp;
    tSetPosition(sx, sy);
    offers(pid, p, sx, sy);
    population(pid, p);
    growth(pid, p);
    radiation(p);
    // The bombardment button appears only on planets the player doesn't own. p.owner is
    // bounds-checked before Owner is indexed, and civilised owners get the disabled colour.
    if (p.owner != PLAYEROWNERID) {
        tSetFontSize(12);
        if (p.owner >= 0 && p.owner <= OWNER_MAX && Owner[p.owner].civilized) GUI.setButtonColor("GUI-disabledbutton");
        GUI.addButton(7, tGetX(), tGetY(), GUI_AUTO, GUI_AUTO, "Strategic bombardment");
        GUI.restoreDefaultButtonColor();
        // The weapons tab explains why it refuses; the click always opens it.
        if (GUI.checkEvent(7)) LS_MODE = PLANETTAB_WEAPONS;
        tSetPosition(sx, tGetY());
        GUI.newline();
        tSetPosition(sx, tGetY() + 4);
    }
    groundForces(pid, p);
    defences(pid, p);
    // The no-recon help shows only for explored planets; squadrons draws its own label.
    if (p.exploration > 0 && p.recon <= 0) showHelp("planet-norecon", 746, 10);
    squadrons(pid, p);
}

// --- Economy tab -------------------------------------------------------------

void planetRunEconomy(CPlanet* pp, CPlanetOwner*, int sx, int sy) {
    const CPlanet& p = *pp;
    // The planet id is recovered from the pointer's offset into Planet, so pp must point into that
    // array.
    const int pid = (int)(pp - Planet);
    char tip[512];
    tSetPosition(sx, sy);
    tSetFontSize(12);
    beginTooltip();
    tPrint("Planetary budget: +%d cr per turn (%d cr in planetary treasury)", p.localincome, p.localmoney);
    endTooltip("Local planetary budget\nA local tax, used by the governor to buy infrastructure (cities, factories, "
               "etc.)\nUnused funds are saved for later.\n\nHigh imperial taxes means less is left for planets.");
    tNewline();
    tNewline();

    int industries = 0;
    // Only kinds BUILD_FARM through BUILD_OFFICE count as industries. Support kinds are excluded
    // from the cost and from the workers ratio.
    for (int k = BUILD_FARM; k <= BUILD_OFFICE; k++) industries += p.build[k].quantity;
    // The cost percentage depends on the industry count and the usable land. It is reused in the
    // tooltip and in the line after the rows.
    const int cost = governorIndustryCostPercent(industries, p.land);
    const CPlanetBonus bonus = productionPlanetBonus(pid);
    long double em[5];
    // em is filled once and indexed with k-1 for each industry kind below.
    productionElectricityMultipliers(Game.electricityeffect, em);

    tSetFontSize(10);
    snprintf(tip, sizeof tip,
             "Industries. These extract/process/provide goods or services and require workers.\nEach planet can have a "
             "limited number of these based on the usable planet's size.\nThe more industrial facilities there are "
             "the higher the cost of new industries is.\nBuilt by the governor taking into account planet's natural "
             "conditions, planet's specialization and imperial industrial priorities.\n\nCurrent number of "
             "industries: %d\nPlanet size (usable): %d\nCurrent cost of the next industry: %d%%",
             industries, p.land, cost);
    beginTooltip();
    tPrint("Industries:");
    endTooltip(tip);
    tNewline();

    // Draws the icon, count and name on one 24-pixel row, then moves the cursor 26 pixels down. It
    // returns the row's top so the caller can cover the row with a 440-wide tooltip. Kinds with an
    // empty image name get no icon.
    auto buildingRow = [&](int k) {
        const CPlanet::CBuild& b = p.build[k];
        const int y = tGetY();
        if (BuildingKind[k].image[0]) gBlit(BuildingKind[k].image, sx, y, 24, 24);
        tSetPosition(sx + 24, y + 2);
        tPrint("   x%d ", b.quantity);
        if (b.pillaged) tPrint(" (pillaged x%d)", b.pillaged);
        tSetPosition(sx + 75 + 10, y + 2);
        tPrint("%s", BuildingKind[k].name.c_str());
        if (b.pillaged) tPrint(" (pillaged x%d) ", b.pillaged);
        tSetPosition(sx, y + 26);
        return y;
    };
    tSetFontSize(16);
    for (int k = BUILD_FARM; k <= BUILD_OFFICE; k++) {
        const CPlanet::CBuild& b = p.build[k];
        // Kinds with neither built nor pillaged facilities are hidden.
        if (b.quantity <= 0 && b.pillaged <= 0) continue;
        const int y = buildingRow(k);
        // Pillaged facilities are subtracted from the count. The bonus multiplier is
        // (bonus.total+100)/100 times the electricity multiplier, e.g. a total of 25 with a
        // multiplier of 1.2 gives x1.50.
        snprintf(
            tip, sizeof tip,
            "Industry sector: %s\n\nFacilities x%d\nDevelopment level %.2f\nBonuses: x%.2f\n\nPrevious turn output "
            "%.2f",
            planetGetSpecString(k), b.quantity - b.pillaged, (double)p.developmentlevel,
            (double)((long double)(bonus.total + 100) / 100 * em[k - 1]), (double)p.industry[k - 1]);
        addTooltip(sx, y, 440, 24, tip);
    }
    tSetFontSize(12);
    beginTooltip();
    tPrint("Cost of next industry: %d%%", cost);
    endTooltip("Industrial facilities are built by the governor using local planetary funds.\n\nCost of the next "
               "industry facility depends on the usable size of the planet and\ntotal number of industries already "
               "built.");
    tNewline();
    tNewline();

    tSetFontSize(16);
    // The colour compares this planet's level with the player's maximum, while the tooltip also
    // shows the planet owner's maximum.
    const float pmax = Owner[PLAYEROWNERID].maxdevelopmentlevel;
    snprintf(tip, sizeof tip,
             "Development level of all industries (agriculture, mining, refining, manufacturing, services)\nOn this "
             "planet %.2f Maximum %.2f (Empire maximum %.2f)\n\nDevelopment level affects output of all "
             "industries.\nIt's increased/decreased each turn to meet the maximum development level.",
             (double)p.developmentlevel, (double)Owner[p.owner].maxdevelopmentlevel, (double)pmax);
    beginTooltip();
    tPrint("Development level:");
    tSetColor(planetDevelopmentColor(p.developmentlevel, pmax));
    tPrint(" %.2f", (double)p.developmentlevel);
    tSetColor(255, 255, 255);
    endTooltip(tip);
    tNewline();

    beginTooltip();
    tPrint("Governor's competence: ");
    // The competence figure turns red when the bonus is halved, and the colour is reset right
    // after.
    if (bonus.halved) tSetColor("red");
    tPrint("%d", bonus.competence);
    tSetColor(255, 255, 255);
    tPrint("  (bonus %+.2f%%)", (double)bonus.governor);
    endTooltip("Competence of the governor. Affects output of all industries.\nFresh governors have competence halved "
               "during the first 3 turns in the office.");
    tNewline();

    const int workers = planetWorkers(pid).pop; // the rebels govern Terrans
    // With no industries the ratio would divide by zero, so 999 is shown. For example, 500 workers
    // over 4 industries give 125.00.
    const double avail = industries == 0 ? 999.0 : (double)workers / industries;
    snprintf(tip, sizeof tip,
             "Workers availability affects the output of industries.\n\nWorkers: %d\nIndustries: %d\nWorkers "
             "availability (per industry facility): %.2f\nBonus from workers %+.2f%%",
             workers, industries, avail, (double)bonus.workers);
    beginTooltip();
    tPrint("Workers availability: %.2f  (bonus %+.2f%%)", avail, (double)bonus.workers);
    endTooltip(tip);
    tNewline();
    beginTooltip();
    tPrint("Life rating: %d  (bonus %+.2f%%)", p.qualitylife, (double)bonus.life);
    endTooltip("Life rating of the planet. Affects output of all industries.");
    tNewline();
    tNewline();

    tSetFontSize(10);
    beginTooltip();
    tPrint("Support:");
    endTooltip("Various structures. There is no limit and no workers required.");
    tNewline();
    tSetFontSize(16);
    // The support loop runs from BUILD_CITY to BUILD_MAX inclusive. Only cities get a specific
    // tooltip.
    for (int k = BUILD_CITY; k <= BUILD_MAX; k++) {
        const CPlanet::CBuild& b = p.build[k];
        if (b.quantity <= 0 && b.pillaged <= 0) continue;
        const int y = buildingRow(k);
        addTooltip(sx, y, 440, 24,
                   k == BUILD_CITY ? "Cities house population. Require electricity.\nIf there is a shortage of cities "
                                     "population growth suffers.\nBuilt by the governor using local planetary funds."
                                   : "Support structure");
    }
    showHelp("planet-economy", 746, 10);
}
