// The tabs of the planet screen that change the planet: Administration
// (specialisation and subsidies), Strategic weapons (bombs on a planet whose
// orbit we hold) and the developer tab (position, AI data and cheats, only
// with the developer switch on).
#include "economy/planet_admin_tabs_page.h"

#include "battle/battle.h"
#include "battle/invasion.h"
#include "economy/planet_tabs_page.h"
#include "economy/planetactions.h"
#include "economy/planettype.h"
#include "engine/easydraw.h"
#include "engine/engine.h"
#include "engine/gui/gui.h"
#include "engine/gui/tooltip.h"
#include "engine/image.h"
#include "engine/text.h"
#include "interface/page.h"
#include "interface/screenmodes.h"
#include "military/military_records.h"
#include "model/globals.h"
#include "model/pathfinding.h"
#include "model/planet.h"
#include "model/report_records.h"
#include "model/screenstate.h"

#include <cstdio>

// Draws the specialisation tiles and the subsidy buttons. A click changes the planet in the same
// frame, so the next draw already shows the new state.
void planetRunAdministration(CPlanet* pp, int sx, int sy) {
    CPlanet& p = *pp;
    // The planet id is the pointer's offset from the start of Planet, so pp must point into that
    // array.
    const int pid = (int)(pp - Planet);
    char buf[512];
    tSetPosition(sx, sy);
    tSetFontSize(10);
    beginTooltip();
    tPrint("Specialization:");
    endTooltip("Planet's specialization affects what kind of industrial facilities the governor will build.");
    tNewline();
    const int top = tGetY();
    for (int spec = PLANETSPEC_NONE; spec <= PLANETSPEC_OFFICE; spec++) {
        // The tiles are laid out in two columns of three rows. For example, spec 4 lands at x 270
        // and y top + 65, and spec 1 at x 20 and y top + 65.
        const int x = spec < 3 ? 20 : 270, y = top + (spec % 3) * 65;
        gBlit("data/images/interface/planet-specbackground.png", x, y);
        snprintf(buf, sizeof buf, "data/images/interface/planet-spec%d.png", spec);
        gBlit(buf, x + 14, y + 2);
        snprintf(buf, sizeof buf, "Specialization: %s\n%s", planetGetSpecString(spec), planetGetSpecHintString(spec));
        addTooltip(x, y, 65, 45, buf);
        tSetFontSize(12);
        tSetPosition(x, y + 51);
        tPrint("%s", planetGetSpecString(spec));
        tSetFontSize(16);
        // For a specialisation that planetSpecLegal rejects, the code prints "impossible" and adds
        // no button, so it can never be chosen here.
        if (!planetSpecLegal(pid, spec)) {
            tSetPosition(x + 100, y + 20);
            tPrint("impossible");
            continue;
        }
        const bool active = p.specialization == spec;
        // Only the active tile keeps the normal button colour. The colour is restored after every
        // button so it does not leak into the next one.
        if (!active) GUI.setButtonColor("GUI-inactivebutton");
        GUI.addButton(10 + spec, x + 100, y + 14, GUI_AUTO, GUI_AUTO, active ? " Active " : "Change");
        GUI.restoreDefaultButtonColor();
        // Button ids are 10 + spec. Clicking the already active tile just writes the same value
        // again.
        if (GUI.checkEvent(10 + spec)) p.specialization = (int8_t)spec;
    }
    // The subsidy block starts below the three rows of tiles, each 65 px high.
    const int below = top + 3 * 65;
    tSetPosition(sx, below + 10);
    tSetFontSize(10);
    beginTooltip();
    tPrint("Subsidies:");
    endTooltip("Subsidies grant various boosts to the planet.\nAll subsidies expire at the end of era.");
    tNewline();
    tSetFontSize(14);
    int y = tGetY() + 2;
    // There are four subsidy buttons with ids 20 to 23, one per entry of PLANET_SUBSIDIES. Each
    // row moves down by the height of the last GUI object plus a 4 px gap.
    for (int i = 0; i < 4; i++) {
        const CPlanetSubsidy& s = PLANET_SUBSIDIES[i];
        const bool active = p.subsidy[s.entry] != 0;
        // The colour is only a hint. A greyed button still reports its click, and planetBuySubsidy
        // gets every click.
        if (active)
            GUI.setButtonColor("empire");
        else if (Game.money < s.cost || p.owner != PLAYEROWNERID)
            GUI.setButtonColor("GUI-inactivebutton");
        GUI.addButton(20 + i, sx, y, GUI_AUTO, GUI_AUTO, active ? s.activelabel : s.label);
        GUI.restoreDefaultButtonColor();
        GUI.addTooltip(20 + i, s.tooltip);
        if (GUI.checkEvent(20 + i)) planetBuySubsidy(pid, s);
        y += GUISystem.prevobj_h + 4;
    }
    tSetPosition(sx, y);
    tSetFontSize(16);
    showHelp("planet-administration", 746, 10);
}

// On the player's own planet this tab resets LS_MODE to 0 and draws nothing.
void planetRunStrategicWeapons(int pid, CPlanet* pp, int sx, int sy) {
    if (pp->owner == PLAYEROWNERID) {
        LS_MODE = 0;
        return;
    }
    tSetPosition(sx, sy);
    // planetWeaponRefusal returns a bit mask. Each set bit prints its own red reason line, so both
    // reasons can show at once.
    const int refusal = planetWeaponRefusal(pid);
    tSetFontSize(12);
    tSetColor("red");
    if (refusal & PLANETWEAPON_CIVILIZED) {
        tPrint("Can't use strategic weapons vs civilized races.");
        tNewline();
    }
    if (refusal & PLANETWEAPON_NOORBIT) {
        tPrint("You need to control the planet orbit to drop bombs.");
        tNewline();
    }
    tSetColor(255, 255, 255);
    tSetFontSize(16);
    tPrint("Use strategic weapons (drop bombs)");
    tNewline();
    tNewline();
    tSetFontSize(20);
    // Each weapon's button id is 30 + kind. Its label takes the player's stock of that kind.
    static const struct {
        int kind;
        const char* label;
        const char* tooltip;
    } WEAPONS[] = {
        {STRATEGICWEAPON_NUKE, "Nuke (%d available)",
         "Drop Nuclear bombs.\n\n- ownership instantly lost (no one controls the planet)\n- heavy radiation for 10 "
         "turns "
         "(no one can control this planet)\n- radiation for 100 turns (slow growth rate, slow development level "
         "increase)\n- development level devastated\n- half of industrial facilities destroyed\n- half of population "
         "is killed\n- half of ground troops is killed"},
        {STRATEGICWEAPON_CHEMICAL, "Chemical (%d available)",
         "Drop Chemical bombs.\n\n- half of population is killed\n- half of ground troops is killed"},
    };
    int y = tGetY();
    char buf[64];
    for (const auto& w : WEAPONS) {
        // "usable" only picks the disabled colour. The click still goes to planetDropWeapon, and
        // only a drop it reports as done switches to the overview tab.
        const int usable = planetWeaponUsable(pid, w.kind);
        snprintf(buf, sizeof buf, w.label, Owner[PLAYEROWNERID].strategicweapon[w.kind]);
        if (!usable) GUI.setButtonColor("GUI-disabledbutton");
        GUI.addButton(30 + w.kind, sx, y, GUI_AUTO, GUI_AUTO, buf);
        GUI.restoreDefaultButtonColor();
        GUI.addTooltip(30 + w.kind, w.tooltip);
        if (GUI.checkEvent(30 + w.kind) && planetDropWeapon(pid, w.kind)) LS_MODE = PLANETTAB_OVERVIEW;
        y += GUISystem.prevobj_h + 4;
    }
    tSetPosition(sx, y);
    tSetFontSize(16);
    showHelp("planet-strategicweapons", 746, 10);
}

// Developer view: position data, fleet guard flags, cheat buttons and the AI scores of one owner
// for this planet.
void planetRunDev(int pid, CPlanet* pp, int sx, int sy) {
    CPlanet& p = *pp;
    tSetPosition(sx, sy);
    tSetFontSize(12);
    // Distances go to four points on the map edges. The sector is 1 by default, or 2, 3 or 4 when
    // that point is strictly nearest. Ties keep 1; for example, a planet at (1900,1000) has de 100
    // and gets sector 2.
    const int dn = getDistance(p.x, p.y, 1000, 0), de = getDistance(p.x, p.y, 2000, 1000);
    const int ds = getDistance(p.x, p.y, 1000, 2000), dw = getDistance(p.x, p.y, 0, 1000);
    int sector = 1;
    if (de < dn && de < ds && de < dw) sector = 2;
    if (ds < dn && ds < de && ds < dw) sector = 3;
    if (dw < dn && dw < de && dw < ds) sector = 4;
    const int dir = PlanetCache[pid].dir;
    tPrint("x,y = (%d,%d) sector:%d", p.x, p.y, sector);
    tPrint("/%d", dir);
    tNewline();
    tPrint("distances (%d,%d,%d,%d)", dn, de, ds, dw);
    tNewline();
    tPrint("Fleet protect:");
    // Only fleets 1 to 9 that exist are listed, and only when dir can index aidirection (0 to 8).
    for (int f = 1; f <= 9 && f < (int)Fleet.size(); f++)
        if (dir >= 0 && dir < 9 && Fleet[f].aidirection[dir]) tPrint("%d,", f);
    tNewline();

    const int x = tGetX(), y = tGetY();
    tPrint("DEV.options (CHEATS):");
    static const char* const CHEATS[] = {"ChangeOwner-Empire",       "ChangeOwner-Aliens(OWNERFOCUS)",
                                         "ChangeOwner-Empty",        "Genocide",
                                         "DevelopmentLevel(random)", "Calculate route",
                                         "Spawn random pops",        "Add random claims"};
    // There are eight cheat buttons, ids 40 to 47, stacked 22 px apart below the header line.
    for (int i = 0; i < 8; i++) {
        GUI.addButton(40 + i, x, y + 22 * (i + 1), GUI_AUTO, GUI_AUTO, CHEATS[i]);
        if (!GUI.checkEvent(40 + i)) continue;
        switch (i) {
        case 0: p.owner = PLAYEROWNERID; break;
        case 1: p.owner = OWNERFOCUS_ID; break;
        // Making the planet empty also clears the orbit holder.
        case 2: p.owner = p.spaceowner = 0; break;
        case 3:
            for (int o = 0; o < OWNER_NUM; o++) PlanetOwner[pid][o].pop = 0;
            break;
        // For example, a draw of 250 sets the development level to 2.5.
        case 4: p.developmentlevel = random(10, 500) / 100.0f; break;
        case 5: pathfindingCalculateRoute(Planet[1].x, Planet[1].y, p.x, p.y); break;
        case 6:
            // Owner 0 is skipped, and so are rebels and owners with status 0. Each of the others
            // gets population with 50% odds.
            for (int o = 1; o < OWNER_NUM; o++)
                if (Owner[o].status != 0 && o != REBELOWNERID && random(0, 100) < 50)
                    PlanetOwner[pid][o].pop += random(1, 6);
            break;
        default:
            // Only civilized, active owners that have no claim yet are considered, each with 30%
            // odds.
            for (int o = 1; o < OWNER_NUM; o++)
                if (Owner[o].status != 0 && Owner[o].civilized && PlanetOwner[pid][o].claim == 0 && random(0, 100) < 30)
                    PlanetOwner[pid][o].claim = (float)(random(100, 300) / 100);
            break;
        }
    }
    const int rx = x + 240;
    tSetPosition(rx, y);
    tPrint("status: %d (owner)", Owner[p.owner].status);
    GUI.addButton(50, rx, y + 22, GUI_AUTO, GUI_AUTO, "SwitchFocusMode");
    if (GUI.checkEvent(50)) OWNERFOCUS_MODE = OWNERFOCUS_MODE ? 0 : 1;
    tSetFontSize(10); // the longest label must stay inside the narrow page
    GUI.addButton(51, rx, y + 44, GUI_AUTO, GUI_AUTO, "Set OwnerFocus(THIS) & Set FocusMode");
    tSetFontSize(12);
    if (GUI.checkEvent(51)) {
        OWNERFOCUS_ID = p.owner;
        OWNERFOCUS_MODE = 1;
    }
    // The focused owner's data is shown when focus mode is on and a focus id is set; otherwise the
    // planet owner's data is shown. Any id outside 0..OWNER_MAX falls back to the owner so that
    // PlanetOwner is not indexed out of range.
    int focus = OWNERFOCUS_MODE && OWNERFOCUS_ID != 0 ? OWNERFOCUS_ID : p.owner;
    if (focus < 0 || focus > OWNER_MAX) focus = p.owner;
    const CPlanetOwner& r = PlanetOwner[pid][focus];
    tSetPosition(rx, y + 72);
    // Red marks that the scores shown belong to someone other than the planet owner.
    if (focus != p.owner) tSetColor(200, 10, 10);
    tPrint("focus(owner): #%d", focus);
    tSetColor(255, 255, 255);
    tNewline();
    tPrint("claim: %.2f", (double)r.claim);
    tNewline();
    tPrint("historicaldesire: %d, desireScore: %d, ", r.historicaldesire, r.desirescore);
    tNewline();
    tPrint("dangerScore: %d, defenceScore: %d", r.dangerscore, r.defencescore);
    tNewline();
    tPrint("sourceofDanger: %d, sourceofSafety: %d", r.sourceofdanger, r.sourceofsafety);
    tNewline();
    tPrint("borderDistance: %d", r.borderdistance);
    tNewline();
    tPrint("HWDistance: %d", r.homeworlddistance);
    tNewline();
    // Takeover is offered only for an owner other than the current one. It files a report before
    // calling battleTakeoverPlanet.
    if (focus != p.owner) {
        GUI.addButton(66, rx, tGetY() + 4, GUI_AUTO, GUI_AUTO, "[dev]TakeoverPlanet (for current FOCUSOWNER)");
        GUI.addTooltip(66, "Switch ownership of the planet to the\ncurrent FOCUSOWNER (just like conquest)");
        if (GUI.checkEvent(66)) {
            addReport(0, "Planet Takeon Over", "Dev option has been used.");
            battleTakeoverPlanet(pid, focus);
        }
        // This moves the cursor past the takeover button so the Intelligence button does not
        // overlap it.
        tSetPosition(rx, tGetY() + 28);
    }
    GUI.addButton(67, rx, tGetY() + 6, GUI_AUTO, GUI_AUTO, "Intelligence");
    if (GUI.checkEvent(67)) {
        // This opens screen mode 12 with this planet's owner selected.
        SELECTED_OWNER = p.owner;
        L_MODE = 12;
    }
    // The importance line sits at row ten, below the eight cheat rows.
    tSetPosition(x, y + 22 * 10);
    tPrint("Importance: ");
    for (int o = 0; o < OWNER_NUM; o++)
        if (Owner[o].status != 0 && PlanetOwner[pid][o].importance != 0)
            tPrint("#%d(%d) ", o, PlanetOwner[pid][o].importance);
    tSetFontSize(16);
}
