// The Intelligence page of the Empire screen: the list of the galaxy's races
// and factions, and a race's own page with its descriptors, planets and
// trade, the player's diplomacy and espionage towards it, its relations, and
// the sub-pages of its military, its history and the testers' views.
#include "empire/intelligence_page.h"
#include "empire/intelligence.h"
#include "empire/throneroom_page.h"

#include "ai/attackplan_page.h"
#include "court/personnel_portrait_draw.h"
#include "court/personnel_records.h"
#include "engine/easydraw.h"
#include "engine/engine.h"
#include "engine/gui/gui.h"
#include "engine/gui/tooltip.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/text.h"
#include "interface/page.h"
#include "interface/screenmodes.h"
#include "interface/starmap.h"
#include "military/military_records.h"
#include "military/shipdesign.h"
#include "model/globals.h"
#include "model/planet.h"
#include "model/screenstate.h"

#include <cstdio>
#include <string>

namespace {
// The lowest y the page uses: the help button, the relation list, the galaxy list's room and the
// unit list all stop relative to it.
const int PAGE_BOTTOM = 746;

// Button ids of the page (the frame's own are 100 and 101, the tabs 8..18).
enum {
    // Sub-page and tester-view buttons take 201..206.
    ID_HISTORY = 201,
    ID_MILITARY,
    ID_OVERVIEW,
    ID_DEVPANEL,
    ID_DEVMILITARY,
    ID_DEFAULTVIEW,
    // The diplomacy buttons take 211..216, one per enum_diplomacyaction value.
    ID_ACTION = 210,    // + enum_diplomacyaction
    // The espionage priority buttons take 221..223, one per priority.
    ID_ESPIONAGE = 220, // + priority
    ID_RANDOMCOLOR = 230,
    ID_ISACTIVEOFF,
    ID_ISACTIVEON,
    ID_OWNERFOCUS,
    // One selection button per race in the galaxy list.
    ID_RACE = 300,  // + owner id
    // Each listed unit gets two Find buttons, 1000 + 2i for its planet and 1000 + 2i + 1 for its
    // target, so no two units share an id.
    ID_FIND = 1000, // + 2 x unit index (+1 for the target)
};

// The message of a refused action, shown on the page of the race it was for.
std::string g_refusal;
// Owner the stored refusal belongs to. The message is drawn only on that owner's page, and is
// cleared by the next action that is not refused or by intelligencePageReset.
int g_refusalowner = 0;

// Planet ids are 1-based. 0 and ids above PLANET_MAX mean none, and the page never uses them to
// index Planet.
int validPlanet(int id) { return id >= 1 && id <= PLANET_MAX; }

// --- Galaxy list ---

void raceKindText(int oid) {
    // Prints the race's kind and, for a major or minor race, its rank, each with its descriptor
    // tooltip. A race that is neither prints only the kind.
    const COwner& o = Owner[oid];
    const int kind = o.civilized ? RACEDESC_CIVILIZED : RACEDESC_PRIMITIVE;
    beginTooltip();
    tPrint("%s", intelligenceRaceDescriptor(kind).text);
    endTooltip(intelligenceRaceDescriptor(kind).tooltip);
    const int rank = o.major ? RACEDESC_MAJOR : (o.minor ? RACEDESC_MINOR : -1);
    if (rank >= 0) {
        tPrint(", ");
        beginTooltip();
        tPrint("%s", intelligenceRaceDescriptor(rank).text);
        endTooltip(intelligenceRaceDescriptor(rank).tooltip);
    }
}

// Draws one galaxy-list row: the crest and a selection button, then the planet count beside a
// homeworld-type icon, then the neighbour crest and the race kind. Major races get a larger crest,
// font and button; other rows are inset a few pixels to line up with them.
void galaxyRow(int oid, int x, int y) {
    const COwner& o = Owner[oid];
    const int major = o.major != 0;
    const int crest = major ? 32 : 24;
    const int bw = major ? 220 : 170;
    const int by = major ? y : y + 2;
    interfaceBlitOwnerCrest(oid, major ? x : x + 4, major ? y : y + 3, crest);
    tSetFontSize(major ? 16 : 12);
    GUI.addButton(ID_RACE + oid, x + 40, by + 2, bw, major ? 28 : 24, o.name);
    // Choosing a race opens its page on the overview sub-page.
    if (GUI.checkEvent(ID_RACE + oid)) {
        SELECTED_OWNER = oid;
        LS_MODE = 0;
    }

    tSetFontSize(10);
    int cx = x + 40 + bw + 8;
    const int hw = o.homeworld;
    // Without a valid homeworld the icon falls back to planet type 1.
    const int type = validPlanet(hw) ? Planet[hw].type : 1;
    char image[64];
    snprintf(image, sizeof image, "data/images/planet/planet%dmap.png", type);
    char tip[512];
    const int n = snprintf(tip, sizeof tip, "%d planets under %s control\n%.2f%% of galaxy under this race control",
                           o.numplanet, o.name, (double)intelligenceGalaxyShare(o.numplanet));
    // The homeworld line is appended only when the first text fit. n at or above sizeof tip means
    // it was truncated, and appending at tip + n would start beyond the buffer.
    if (validPlanet(hw) && n > 0 && n < (int)sizeof tip)
        snprintf(tip + n, sizeof tip - (size_t)n, "\nHomeworld \"%s\"", Planet[hw].name);
    tSetPosition(cx, y + 8);
    beginTooltip();
    gBlit(image, cx, y + 6, 16, 16);
    tSetPosition(cx + 20, y + 8);
    tPrint("%d", o.numplanet);
    endTooltip(tip);

    cx += 60;
    // The player's own row always counts as a neighbour; another race counts only when it has
    // border tension with the player.
    const int neighbour = oid == PLAYEROWNERID || Diplomacy[oid][PLAYEROWNERID].bordertension != 0;
    const COwner& p = Owner[PLAYEROWNERID];
    if (neighbour) {
        interfaceBlitOwnerCrest(PLAYEROWNERID, cx, y + 4, 20);
        addTooltip(cx, y + 4, 20, 20, "Neighbor of the Empire");
    } else {
        // A non-neighbour gets the player's crest greyed by the tint and drawn slightly smaller
        // than the neighbour crest.
        gSetColor(100, 100, 100, 255);
        gBlit(p.crestfilename32, cx + 1, y + 5, 18, 18);
        gSetColor(255, 255, 255, 255);
        addTooltip(cx, y + 4, 20, 20, "No direct route to the Empire");
    }
    tSetPosition(cx + 28, y + 8);
    raceKindText(oid);
}

// Draws the side picture, every owner with non-zero status as a row, then the spy count and the
// help button.
void galaxyList(int top) {
    interfacePicture("screen_intelligence", 542, top + 5, 256, 512);
    // Two passes: the major and minor races, then everybody else.
    std::vector<int> rows;
    // The first pass takes major and minor races and the second everyone else, so the other
    // factions follow the civilized races. Within a pass, rows keep owner id order.
    for (int pass = 0; pass < 2; pass++)
        for (int oid = 1; oid <= OWNER_MAX; oid++) {
            const COwner& o = Owner[oid];
            if (o.status == 0) continue;
            if ((pass == 0) == (o.major || o.minor)) rows.push_back(oid);
        }
    // Rows are 28 apart; a galaxy of many factions closes them up so the list
    // stays above the foot of the page.
    const int x = 20, room = PAGE_BOTTOM - 80 - top - 18;
    // The spacing shrinks when rows would overrun. With top 100, room is 746 - 80 - 100 - 18 =
    // 548. 25 rows at 28 need 700, so the pitch becomes 548 / 25 = 21, and it never goes below 20.
    int pitch = 28;
    if (!rows.empty() && (int)rows.size() * pitch > room) pitch = std::max(20, room / (int)rows.size());
    int y = top;
    int gap = 0;
    GUI.setModeUniversalCoords(0);
    for (int oid : rows) {
        // A single 18-pixel gap goes before the first minor race met; the room calculation above
        // already subtracts it.
        if (!gap && Owner[oid].minor) {
            y += 18;
            gap = 1;
        }
        galaxyRow(oid, x, y);
        y += pitch;
    }
    GUI.setModeUniversalCoords(1);

    tSetFontSize(16);
    char text[64];
    snprintf(text, sizeof text, "Spies: %d", Owner[PLAYEROWNERID].spyattack);
    // Centres the text on x 670 by subtracting half its width.
    tSetPosition(670 - tStrlen(text) / 2, 650);
    beginTooltip();
    tPrint("%s", text);
    endTooltip("Number of spies affects the chance of an espionage event.");
    showHelp("empire-intelligence", PAGE_BOTTOM, 10);
}

// --- Race page: right area ---

void subpageButton(int id, int x, int& y, const char* label, int mode) {
    // Advances y through the reference, so consecutive calls stack the buttons 26 apart.
    GUI.addButton(id, x, y, 114, 22, label);
    if (GUI.checkEvent(id)) LS_MODE = mode;
    y += 26;
}

// Draws the race's portrait and, under it, the buttons that switch LS_MODE: 8 military, 9 history,
// 0 overview, and in tester mode 10 and 11. Called both from the race page and through
// intelligenceDisplayRightArea.
void rightArea(int oid, int sy) {
    intelligenceDrawAlienOrDiplomatPortrait(675, sy + 5, oid, 0);
    tSetFontSize(12);
    int y = sy + 5 + 180;
    GUI.setModeUniversalCoords(0);
    // The overview offers History and Military; any other mode offers a single Overview button
    // back to mode 0.
    if (LS_MODE == 0) {
        subpageButton(ID_HISTORY, 679, y, "History", 9);
        subpageButton(ID_MILITARY, 679, y, "Military", 8);
    } else {
        subpageButton(ID_OVERVIEW, 679, y, "Overview", 0);
    }
    if (Settings.testermode) {
        subpageButton(ID_DEVPANEL, 679, y, "[Test] Dev panel", 10);
        GUI.addTooltip(ID_DEVPANEL, "For testers only, ignore.");
        subpageButton(ID_DEVMILITARY, 679, y, "[Test] View Military", 11);
    }
    GUI.setModeUniversalCoords(1);
}

// --- Race page: overview ---

void diplomacyActionButton(int oid, int action, const char* label, const char* tip, int greyed, int x, int& y) {
    // Draws one action button with its status icon and takes the action on a click. The icon is
    // the "yes" one only for the cancellation buttons, which appear only while their treaty is in
    // force.
    const int id = ID_ACTION + action;
    // The greyed colour is only a look: the button still fires, and the action's own treasury
    // check produces the refusal text.
    if (greyed) GUI.setButtonColor("GUI-inactivebutton");
    GUI.addButton(id, x + 20, y, 230, 20, label);
    GUI.restoreDefaultButtonColor();
    GUI.addTooltip(id, tip);
    const int inforce = action == DIPLOMACYACTION_CANCELEMBARGO || action == DIPLOMACYACTION_CANCELWEAPONS;
    gBlit(inforce ? "data/images/interface/diplomacyyes.png" : "data/images/interface/diplomacyno.png", x, y + 2, 16,
          16);
    if (GUI.checkEvent(id)) {
        // The price is read before the action because a successful bribe or invitation raises the
        // race's price for the next time.
        const int price = intelligenceActionPrice(oid, action);
        // Only a failed payment stores a message. A done or not-offered result clears any earlier
        // refusal.
        if (intelligenceDiplomacyAction(oid, action) == DIPLOMACYRESULT_CANNOTPAY) {
            char text[128];
            snprintf(text, sizeof text, "The treasury cannot pay %d cr (it holds %d cr).", price, Game.money);
            g_refusal = text;
            g_refusalowner = oid;
        } else {
            g_refusal.clear();
        }
    }
    y += 24;
}

// Draws the influence box, the treaty buttons offered now, the bribe and ambassador lines, the
// truce note and any refusal for this race. The caller's y is advanced past each line.
void diplomacyBlock(int oid, int x, int& y) {
    const COwner& o = Owner[oid];
    char text[160], tip[1024];
    tSetFontSize(14);
    gRect(x, y, 156, 20, 100, 100, 200, 255);
    interfaceFillNamed("blue", x + 1, y + 1, 154, 18);
    tSetPosition(x + 6, y + 2);
    snprintf(text, sizeof text, "Influence  %.2f", (double)o.diplomaticinfluence);
    empireTipLine(
        text,
        "Diplomatic influence we have over this race.\nInfluence points can be used on various "
        "actions/treaties/deals, invite the alien ambassador to do so.\n\nInfluence is generated per turn "
        "depending on the competence of the Foreign Affairs Department.\nYou only get influence over races that "
        "neighbor the Empire.",
        0);
    y += 26;
    tSetPosition(x, y);
    tSetFontSize(16);
    tPrint("Treaties");
    y += 22;

    tSetFontSize(12);
    GUI.setModeUniversalCoords(0);
    // Through intelligenceActionOffered, a treaty and its cancellation never show together, so at
    // most one button of each pair appears.
    if (intelligenceActionOffered(oid, DIPLOMACYACTION_EMBARGO)) {
        snprintf(text, sizeof text, "Embargo (%d cr)", DIPLOMACY_EMBARGO_PRICE);
        snprintf(tip, sizeof tip,
                 "Embargo\n one time payment of %d cr\n trade income -50%%\n decreases their military budget by %d%%\n "
                 "decreases relations with us by %d%%\nCan be canceled anytime",
                 DIPLOMACY_EMBARGO_PRICE, o.major ? -5 : -10, -30);
        diplomacyActionButton(oid, DIPLOMACYACTION_EMBARGO, text, tip, 0, x, y);
    }
    if (intelligenceActionOffered(oid, DIPLOMACYACTION_CANCELEMBARGO))
        diplomacyActionButton(oid, DIPLOMACYACTION_CANCELEMBARGO, "Cancel embargo", "Cancel embargo", 0, x, y);
    if (intelligenceActionOffered(oid, DIPLOMACYACTION_WEAPONS)) {
        snprintf(text, sizeof text, "Give weapons (%d cr)", DIPLOMACY_WEAPONS_PRICE);
        snprintf(tip, sizeof tip,
                 "Sell weapons\n one time payment of %d cr\n recurring cost of %d cr per turn\n increases their "
                 "military budget by %d%%\n increases relations with us by %d%%\nCan be canceled anytime",
                 DIPLOMACY_WEAPONS_PRICE, 10, 25, 10);
        diplomacyActionButton(oid, DIPLOMACYACTION_WEAPONS, text, tip, 0, x, y);
    }
    if (intelligenceActionOffered(oid, DIPLOMACYACTION_CANCELWEAPONS))
        diplomacyActionButton(oid, DIPLOMACYACTION_CANCELWEAPONS, "Cancel give weapons", "Cancel treaty", 0, x, y);

    // The bribe button is always drawn because bribing is always offered once the race has
    // diplomacy. It is greyed while the treasury holds less than the price.
    const int bribe = intelligenceActionPrice(oid, DIPLOMACYACTION_BRIBEMEDIA);
    snprintf(text, sizeof text, "Bribe alien media (%d cr)", bribe);
    snprintf(tip, sizeof tip,
             "Bribe alien media to make them spread pro Empire propaganda which will increase relations\n one time "
             "payment of %d cr, the cost increases each time you use this option\n increases relations with us by "
             "%d%%\n\nExpires at the end of era",
             bribe, 10);
    diplomacyActionButton(oid, DIPLOMACYACTION_BRIBEMEDIA, text, tip, bribe > Game.money, x, y);

    // Not offered here means an invitation is already pending, since diplomacyBlock is only
    // reached for a race with diplomacy.
    if (intelligenceActionOffered(oid, DIPLOMACYACTION_INVITEAMBASSADOR)) {
        const int price = intelligenceActionPrice(oid, DIPLOMACYACTION_INVITEAMBASSADOR);
        snprintf(text, sizeof text, "Invite alien ambassador (%d cr)", price);
        snprintf(tip, sizeof tip,
                 "The alien ambassador will attend the next audience.\nIt will cost %d cr. The cost of inviting an "
                 "ambassador depends on how many times the ambassador was invited this era.\n\nThis ambassador was "
                 "already invited %d times this era.",
                 price, o.numaudienceinviteambassadorthisera);
        diplomacyActionButton(oid, DIPLOMACYACTION_INVITEAMBASSADOR, text, tip, price > Game.money, x, y);
    } else {
        tSetPosition(x + 20, y + 2);
        empireTipLine("Alien ambassador invited", "The alien ambassador was invited to attend the next audience.", 0);
        y += 24;
    }
    GUI.setModeUniversalCoords(1);
    if (Diplomacy[oid][PLAYEROWNERID].truce) {
        tSetPosition(x, y);
        tSetFontSize(14);
        empireTipLine(
            "Truce",
            "Both sides are not able to move military units vs each other planets,\nfighting over neutral planets "
            "is still allowed.\nEventually expires, you also have an option to cancel all truces at the beginning "
            "of an era.",
            0);
        y += 20;
    }
    // The refusal is kept per owner, so switching to another race hides it without clearing it.
    if (g_refusalowner == oid && !g_refusal.empty()) {
        tSetPosition(x, y);
        tSetFontSize(12);
        tSetColor("red");
        tPrint("%s", g_refusal.c_str());
        tSetColor(255, 255, 255);
        y += 18;
    }
}

// Draws the three priority buttons, with the current one in normal colour, then the four effect
// lines, yellow when active and grey when not. Leaves y at the text cursor below them.
void espionageBlock(int oid, int x, int& y) {
    const COwner& o = Owner[oid];
    y += 6;
    tSetPosition(x, y);
    tSetFontSize(14);
    tPrint("Espionage focus:");
    y += 20;
    static const char* const labels[3] = {"Normal", "Higher", "Highest"};
    const char* tip =
        "Espionage priority, chance for that race to be targeted by our spies (checked each audience).\n\n "
        "* Only neighboring and non exterminated civilized races will be espionaged.\n * Major races "
        "priority counts as x3.\n * If that race was recently successfully espionaged they will have "
        "much lower chance to be espionaged.";
    tSetFontSize(12);
    GUI.setModeUniversalCoords(0);
    int bx = x;
    // Button p sets priority p, matching the 1..3 range that intelligenceSetEspionagePriority
    // accepts.
    for (int p = 1; p <= 3; p++) {
        if (o.espionagepriority != p) GUI.setButtonColor("GUI-inactivebutton");
        GUI.addButton(ID_ESPIONAGE + p, bx, y, 76, 20, labels[p - 1]);
        GUI.restoreDefaultButtonColor();
        GUI.addTooltip(ID_ESPIONAGE + p, tip);
        if (GUI.checkEvent(ID_ESPIONAGE + p)) intelligenceSetEspionagePriority(oid, p);
        bx += 80;
    }
    GUI.setModeUniversalCoords(1);
    y += 26;
    tSetPosition(x, y);
    tSetFontSize(14);
    empireTipLine(
        "Espionage effects:",
        "Espionage effects can be activated upon espionage audience event.\nIncrease espionage priority for a "
        "better chance for this race to get this event.\nNumber of spies affect the frequency of the espionage "
        "event.",
        0);
    tSetFontSize(12);
    // Effect ids 1..4 index both espionageeffect and the effect texts; id 0 is the unknown
    // fallback and is not listed.
    for (int id = 1; id <= 4; id++) {
        const int active = o.espionageeffect[id] != 0;
        if (active)
            tSetColor("yellow");
        else
            tSetColor(150, 150, 150);
        const std::string t =
            std::string(active ? "Active" : "Inactive (can be activated upon espionage audience event)") + "\n" +
            intelligenceGetEspionageEffectDesc(id) + "\n\nExpires at the end of era.";
        const std::string line = std::string("* ") + intelligenceGetEspionageEffectName(id);
        tSetPosition(x, tGetY());
        empireTipLine(line.c_str(), t.c_str(), 0);
    }
    tSetColor(255, 255, 255);
    // The effect lines move the text cursor, so the caller's y is synced to it for whatever
    // follows.
    y = tGetY();
}

// Prints one relation row at the text cursor: the other owner's crest and coloured name, then
// relations and threat when this race is major or minor, or a no-relations note otherwise.
void relationLine(int oid, int m) {
    const COwner& race = Owner[oid];
    const COwner& other = Owner[m];
    const CDiplomacy& d = Diplomacy[oid][m];
    char tip[1536];
    const int x = tGetX(), y = tGetY();
    // Owner 0 has no crest drawn, but its name is still printed.
    if (m >= 1) interfaceBlitOwnerCrest(m, x, y, 32);
    tSetFontSize(14);
    tSetShadowMode(1);
    tSetShadowColor(0, 0, 0);
    tSetColor(other.r, other.g, other.b);
    tSetPosition(x + 36, y + 6);
    snprintf(tip, sizeof tip, "Diplomatic relations between %s and %s\nRelations: %+d%%  Threat: %d", race.name,
             other.name, d.relations, d.threat);
    beginTooltip();
    tPrint("%s", other.name);
    endTooltip(tip);
    tSetShadowMode(0);
    tSetColor(255, 255, 255);
    tSetFontSize(12);
    tSetPosition(x + 32, y + 32);
    if (race.major || race.minor) {
        // Base relations are shown as the total minus the era bonus: relations of 25 with a bonus
        // of 10 show a base of 15.
        snprintf(tip, sizeof tip,
                 "%s - %s\nAffects threat.\n\n Diplomatic relations:%+d%%\n * Base relations %+d%%  relations from "
                 "treaties, diplomatic budget, perks, era type, etc\n * Bonus relations %+d%%  relations from events, "
                 "audience, bribing alien media (expire at the end of era)",
                 race.name, other.name, d.relations, d.relations - d.relationsbonus, d.relationsbonus);
        beginTooltip();
        tPrint("Relations: %+d%%  ", d.relations);
        endTooltip(tip);
        snprintf(tip, sizeof tip,
                 "%s - %s\nOverall likelihood of taking a military action. Only if borders the other race.\n\nBase "
                 "Anger:%d\n * Border tension %d (x3)\n * Desire planets tension %.2f\n * Claims tension %.2f\n\n"
                 "Recent Anger:%d\n Losing a planet increases recent anger gaining one reduces it.\n\nRelations "
                 "%+d%%\n\nThreat: %d ((base anger + recent anger) * relations) \n\n---\n%s",
                 race.name, other.name, d.baseanger, d.bordertension, (double)d.desiretension, (double)d.claimtension,
                 d.recentanger, d.relations, d.threat,
                 "Border tension is a number of neighbor planet connections with that race. If a planet neighbors 2 "
                 "planets it counts twice.\nDesire tension is how desperately they desire planets controlled by the "
                 "other race.\nClaim tension is based on planets they have a higher claim to than the current planet "
                 "controller (difference in claims strength).");
        beginTooltip();
        tPrint("Threat: %d  ", d.threat);
        endTooltip(tip);
    } else {
        beginTooltip();
        tPrint("No diplomatic relations");
        endTooltip("Only minor and major civilized races use relations and threat system.\nPrimitive races and special "
                   "ones (pirates, rebels, etc) disregard diplomacy and have their specific attack rules and "
                   "patterns.");
    }
    // Leaves the cursor 50 pixels below where the row began, so the next row stacks beneath it and
    // relations() can test the space left.
    tSetPosition(x, y + 50);
}

// Lists the owners this race has border tension or anger with, plus the player, who is always
// listed. Stops with "..." before a row would reach the foot of the page.
void relations(int oid, int x, int y) {
    tSetPosition(x, y);
    for (int m = 0; m <= OWNER_MAX; m++) {
        if (m == oid || Owner[m].status == 0) continue;
        const CDiplomacy& d = Diplomacy[oid][m];
        if (!(d.bordertension || d.anger || d.baseanger || m == PLAYEROWNERID)) continue;
        // With the cursor at 660, 660 + 50 = 710 is past 746 - 40 = 706, so the list ends there.
        if (tGetY() + 50 > PAGE_BOTTOM - 40) {
            tSetFontSize(12);
            tPrint("...");
            break;
        }
        relationLine(oid, m);
    }
}

// Relations go in the left column from top + 48. The right column at x 420 holds the description,
// planets and trade, and then diplomacy and espionage, but only for races that have diplomacy.
void overview(int oid, int top) {
    const COwner& o = Owner[oid];
    char text[160], tip[512];
    const int x = 420;
    tSetPosition(x, 133);
    tSetFontSize(16);
    snprintf(tip, sizeof tip, "Information about the race (%s).", o.name);
    empireTipLine("Description:", tip, 0);
    tSetFontSize(16);
    for (int id : intelligenceRaceDescriptors(oid)) {
        const CRaceDescriptor& d = intelligenceRaceDescriptor(id);
        // The development descriptor is printed with the race's maximum development level after
        // its text.
        if (id == RACEDESC_DEVELOPMENT) {
            snprintf(text, sizeof text, "%s %0.2f", d.text, (double)o.maxdevelopmentlevel);
            intelligencePrintRaceDesc(text, d.tooltip);
        } else {
            intelligencePrintRaceDesc(d.text, d.tooltip);
        }
    }
    tSetFontSize(16);
    // The share is truncated to whole percent here, while the galaxy-list tooltip shows two
    // decimals.
    snprintf(text, sizeof text, "Planets: %d (%d%%)", o.numplanet, (int)intelligenceGalaxyShare(o.numplanet));
    empireTipLine(text, "Number of planets controlled and percentage of galaxy controlled.", 1);
    // Trade scales the base value by the agreement percentage: a base of 40 at 50 percent gives 20
    // cr per turn.
    const long double trade = (long double)o.tradevalue * o.treatytrade / 100.0L;
    snprintf(text, sizeof text, "Trade: %dcr", (int)trade);
    snprintf(tip, sizeof tip, "Base trade value %.2fcr\nTrade agreement %d%%\nTotal +%.2fcr per turn",
             (double)o.tradevalue, o.treatytrade, (double)trade);
    empireTipLine(text, tip, 1);

    // The blocks start 8 pixels below the last line, and diplomacyBlock then espionageBlock each
    // advance y.
    int y = tGetY() + 8;
    if (intelligenceHasDiplomacy(oid)) {
        diplomacyBlock(oid, x, y);
        espionageBlock(oid, x, y);
    }
    relations(oid, 10, top + 48);
    // The help button shows the race's own description text.
    showHelpString(OwnerCache[oid].desc.c_str(), PAGE_BOTTOM, 10);
}

// --- Race page: military and history ---

void militaryPage(int oid, int top) {
    // The economy section appears only for civilized races other than the player. Military and
    // technology appear for every race, and ship designs for non-player races in a second column
    // at x 420.
    const COwner& o = Owner[oid];
    char text[160];
    tSetPosition(20, top + 48);
    // Leaves the font at 16 for the lines that follow each heading.
    auto heading = [](const char* s) {
        tSetFontSize(20);
        tPrint("%s", s);
        tNewline();
        tSetFontSize(16);
    };
    if (o.civilized && oid != PLAYEROWNERID) {
        heading("Economy");
        snprintf(text, sizeof text, "Economy Rating: %d", o.aieconomy);
        empireTipLine(text, "Overall rating of this race's economy.\nDetermines military budget.", 1);
        snprintf(text, sizeof text, "Military defense budget: %.2f", (double)o.ailastbudget);
        empireTipLine(
            text,
            "Number of military production cycles per turn (for defensive squadrons).\nNote that only civilized "
            "races (and not all of them) have military budget (some just spawn/breed units).",
            1);
        snprintf(text, sizeof text, "Military offensives available: %.2f", (double)o.airegularoffensive);
        empireTipLine(
            text,
            "Number of military offensives which can be used to launch attacks.\nNote that only civilized races "
            "(and not all of them) have military offensives (some just spawn/breed units).",
            1);
        snprintf(text, sizeof text, "Military reserves available: %.2f", (double)o.aiemergencyoffensive);
        empireTipLine(
            text,
            "Number of military offensives which can be used to launch attacks only if the situation of this "
            "race is grim.\nNote that only civilized races (and not all of them) have military offensives (some "
            "just spawn/breed units).",
            1);
    }
    heading("Military");
    snprintf(text, sizeof text, "Ships:%d  (%dk tons)", o.numship, o.shiptonnage);
    empireTipLine(text, "Total ships and tonnage.", 1);
    snprintf(text, sizeof text, "Installations:%d", o.numdefence);
    empireTipLine(text, "Total defensive planetary installations.", 1);

    heading("Technology");
    const char* techtip = oid == PLAYEROWNERID
                              ? "Bonuses from technologies (research), edicts, budget, etc."
                              : "Alien technologies increase each era.\nRate of increase depends on game's difficulty "
                                "level and type of an alien race.";
    // Pairs each format with its value so one loop prints every bonus with the same tooltip.
    const struct {
        const char* format;
        int value;
    } bonuses[] = {
        {"Accuracy: %+d%%", o.accuracybonus},
        {"Tractor Beam: %+d%%", o.tractorbeambonus},
        {"Maneuvering (vs Tractor Beam): %+d%%", o.maneuveringbonus},
        {"PD (Point Defense) weapons: +%d%%", o.pdbonus},
        {"Fighters PD (Point Defense) resistance: +%d%%", o.fighterpdresistancebonus},
        {"Fighters Bomb damage: +%d%%", o.fighterbombbonus},
        {"Ground combat bonus: +%d%%", o.groundcombatbonus},
    };
    for (const auto& b : bonuses) {
        snprintf(text, sizeof text, b.format, b.value);
        empireTipLine(text, techtip, 1);
    }

    if (oid == PLAYEROWNERID) return;
    // The slots hold indices into ShipDesign; 0 or an out-of-range value is an empty slot and is
    // skipped.
    const int designs[5] = {o.shipdesign1, o.shipdesign2, o.shipdesign3, o.shipdesign4, o.shipdesign5};
    int any = 0;
    for (int d : designs) any |= d > 0 && d < (int)ShipDesign.size();
    // The heading is drawn only when at least one slot is valid, so a race without designs leaves
    // the column empty.
    if (!any) return;
    tSetPosition(420, top + 48);
    tSetFontSize(20);
    tPrint("Ship designs");
    int y = top + 48 + 30;
    for (int d : designs) {
        if (d <= 0 || d >= (int)ShipDesign.size()) continue;
        const CShipDesign& s = ShipDesign[(size_t)d];
        tSetPosition(420, y + 6);
        interfaceDrawOwnerCrest(oid, 20);
        gBlit(s.image, 446, y - 3, 32, 32);
        tSetPosition(484, y - 2);
        tSetFontSize(14);
        tPrint("%s", getShipDesignSizeclassName(s.sizeclass));
        tSetPosition(484, y + 13);
        tSetFontSize(12);
        tSetColor(150, 150, 150);
        tPrint("%s", s.name);
        tSetColor(255, 255, 255);
        addTooltip(420, y - 3, 240, 32, s.desc);
        y += 36;
    }
}

// Prints the name and the general description, then each of the four sections that has text.
// Headings sit at x 20 and the body is indented to x 30 and wrapped at 630.
void historyPage(int oid, int top) {
    const COwner& o = Owner[oid];
    const COwnerCache& c = OwnerCache[oid];
    tSetPosition(20, top + 48);
    tSetFontSize(20);
    tPrint("%s", o.name);
    tNewline();
    tSetFontSize(14);
    interfacePrintAutoNewline(c.desc.c_str(), 640, 0);
    tNewline();
    // The entries refer to the cache's strings rather than copying them; empty sections are
    // skipped.
    const struct {
        const char* heading;
        const std::string& text;
    } parts[] = {{"Biology:", c.desc_biology},
                 {"Society:", c.desc_society},
                 {"History:", c.desc_history},
                 {"Technology:", c.desc_technology}};
    for (const auto& p : parts) {
        if (p.text.empty()) continue;
        tSetPosition(20, tGetY());
        tSetFontSize(18);
        tPrint("%s", p.heading);
        tNewline();
        tSetFontSize(14);
        tSetPosition(30, tGetY());
        interfacePrintAutoNewline(p.text.c_str(), 630, 0);
        tNewline();
    }
}

// --- Race page: testers' views ---

void defaultViewButton(int x, int y) {
    GUI.setModeUniversalCoords(0);
    tSetFontSize(12);
    GUI.addButton(ID_DEFAULTVIEW, x, y, 114, 22, "Default view");
    // Mode 1 falls into racePage's default case, so this returns to the overview while rightArea
    // still shows the Overview button.
    if (GUI.checkEvent(ID_DEFAULTVIEW)) LS_MODE = 1;
    GUI.setModeUniversalCoords(1);
}

// Shows the race's AI values and lets a tester recolour the race, switch its isactive flag and
// focus the galaxy view on it. Then prints unit totals and the AI plan.
void testerPanel(int oid, int top) {
    COwner& o = Owner[oid];
    defaultViewButton(20, top + 48);
    tSetPosition(20, top + 78);
    tSetFontSize(12);
    tPrint("Expansionism: %d\n", o.aiexpansionism);
    tPrint("Pacifism: %d\n", o.aipacifism);
    tPrint("Industry: %d\n", o.aieconomy);
    tPrint("Industry (base): %d\n", o.aieconomybase);
    tPrint("Industry (per planet): %d x%d\n", o.aieconomyperplanet, o.numplanet);
    beginTooltip();
    tPrint("Luxury ratio %d%%", o.ailuxurypercentage);
    endTooltip("What percentage of industry is wasted on luxury\nand other useless hedonistic stuff.");
    tNewline();
    tSetPosition(tGetX(), tGetY() + 4); // buttons stand taller than a line
    GUI.addButton(ID_RANDOMCOLOR, "Owner(random color)");
    if (GUI.checkEvent(ID_RANDOMCOLOR)) {
        // Each colour channel is drawn independently from random(1, 255).
        o.r = random(1, 255);
        o.g = random(1, 255);
        o.b = random(1, 255);
    }
    tPrint(" (%d, %d, %d)", o.r, o.g, o.b);
    tNewline();
    tNewline();
    GUI.addButton(ID_ISACTIVEOFF, "isActive OFF(0)");
    if (GUI.checkEvent(ID_ISACTIVEOFF)) o.isactive = 0;
    GUI.addButton(ID_ISACTIVEON, "isActive ON(1)");
    if (GUI.checkEvent(ID_ISACTIVEON)) o.isactive = 1;
    tNewline();
    tNewline();
    tPrint("isActive: %d (owner)\n", o.isactive);
    intelligenceDevVariablesViewer(oid);
    tNewline();
    GUI.addButton(ID_OWNERFOCUS, "Set OwnerFocus(THIS) & Set FocusMode");
    if (GUI.checkEvent(ID_OWNERFOCUS)) {
        // The focus owner and the focus mode are set together by one click.
        OWNERFOCUS_ID = oid;
        OWNERFOCUS_MODE = 1;
    }
    tNewline();
    tNewline();
    if (OWNERFOCUS_ID == oid) {
        tPrint("OwnerFocus set to this owner. ");
        tNewline();
        tPrint("Galaxy is viewed from the point of view of this owner.");
        tNewline();
    }
    // Recounts totals from the Military list: defence units add to installations, all others to
    // ships and tonnage. The two lines below print these beside the owner's stored totals so the
    // two can be compared.
    int ships = 0, tonnage = 0, defences = 0;
    for (const CMilitary& m : Military) {
        if (m.status <= 0 || m.owner != oid) continue;
        if (m.type == MILTYPE_DEFENCE) {
            defences += m.ships + m.shipsplus;
        } else {
            ships += m.ships + m.shipsplus;
            tonnage += m.tonnage;
        }
    }
    tPrint("Ships:%d (%dk tons)  Installations:%d\n", ships, tonnage, defences);
    tPrint("Ships:%d (%dk tons)  Installations:%d\n", o.numship, o.shiptonnage, o.numdefence);
    intelligenceAIPlanViewer(oid);
}

// Prints a planet id in its holder's colour and, for a valid planet, a small Find button that
// centres the map on it. An invalid id prints in white with no button.
void planetWithFind(const char* format, int planet, int findid) {
    const int holder = validPlanet(planet) ? Planet[planet].owner : 0;
    if (holder >= 1 && holder <= OWNER_MAX) tSetColor(Owner[holder].r, Owner[holder].g, Owner[holder].b);
    tPrint(format, planet);
    tSetColor(255, 255, 255);
    if (!validPlanet(planet)) return;
    tSetFontSize(8);
    GUI.addButton(findid, "Find");
    if (GUI.checkEvent(findid)) mapCenterOnPlanet(planet);
    tSetFontSize(12);
}

void testerUnitList(int oid, int top) {
    defaultViewButton(20, top + 48);
    tSetPosition(20, top + 78);
    tSetFontSize(12);
    tPrint("\nList military (no DEFENCE):\n");
    for (int i = 1; i < (int)Military.size(); i++) {
        const CMilitary& m = Military[(size_t)i];
        if (m.status <= 0 || m.owner != oid || m.type == MILTYPE_DEFENCE) continue;
        // Stops with "..." once the cursor is within 30 pixels of the foot of the page.
        if (tGetY() > PAGE_BOTTOM - 30) {
            tPrint("...");
            break;
        }
        char tip[128];
        snprintf(tip, sizeof tip, "Reinforce pts:%d\nStatus:%d\nInTransit:%d\n", m.aireinforcepts, m.status,
                 m.intransit);
        beginTooltip();
        tPrint("[%d] ships:%d purpose:%d ", i, m.ships, (int)m.aiunitpurpose);
        endTooltip(tip);
        planetWithFind("planet:%d ", m.planet, ID_FIND + 2 * i);
        planetWithFind(" target:%d ", m.aitarget, ID_FIND + 2 * i + 1);
        if (m.intransit) tPrint("INTRANSIT eta:%d from #%d to #%d ", m.eta, m.planetsrc, m.planetdst);
        // Shows the turns remaining: a timer of 40 on turn 35 prints 5.
        if (m.aimissiontimer) tPrint(" MissionTimer:%d ", m.aimissiontimer - Game.turn);
        tNewline();
    }
}

// Draws the crest and name at the top, then the right area, then the sub-page chosen by LS_MODE.
// Any mode other than 8..11, including 0 and 1, shows the overview.
void racePage(int oid, int top) {
    const COwner& o = Owner[oid];
    interfaceBlitOwnerCrest(oid, 20, top, 32);
    tSetPosition(60, top + 2);
    tSetFontSize(25);
    tPrint("%s", o.name);
    rightArea(oid, top);
    tSetFontSize(16);
    switch (LS_MODE) {
    case 8: militaryPage(oid, top); break;
    case 9: historyPage(oid, top); break;
    case 10: testerPanel(oid, top); break;
    case 11: testerUnitList(oid, top); break;
    default: overview(oid, top); break;
    }
}
} // namespace

// Draws the race's portrait inside the frame, with an office bar chosen by owner kind, a crest for
// non-minor races and the owner lines beneath. Draws nothing when isdiplomat is set or the owner
// id is outside 1..OWNER_MAX.
void intelligenceDrawAlienOrDiplomatPortrait(int x, int y, int oid, int isdiplomat) {
    if (isdiplomat || oid < 1 || oid > OWNER_MAX) return;
    const COwner& o = Owner[oid];
    gSetColor(255, 255, 255, 255);
    gBlit("data/images/portrait/portraitframe.png", x, y);
    // The player gets the diplomat bar, the rebel owner the rebel bar, and every other race the
    // alien bar.
    const int office = oid == PLAYEROWNERID ? OFFICE_DIPLOMAT : (oid == REBELOWNERID ? OFFICE_REBEL : OFFICE_ALIEN);
    personnelDrawOfficeBar(office, x + 28, y - 3);
    gSetColor(255, 255, 255, 255);
    gBlit(o.raceportrait, x + 13, y + 13, 96, 96);
    if (!o.minor) {
        // A few pixels above the frame's name plate, so it never covers the name.
        interfaceBlitOwnerCrest(oid, x + 5, y + 91, 30);
        addTooltip(x + 5, y + 91, 30, 30, o.name);
    }
    tSetColor(0, 0, 0);
    tSetFontSize(10);
    tSetPosition(x + 13, y + 122);
    interfacePrintOwnerLines(oid);
    tSetColor(255, 255, 255);
}

// Prints one descriptor as a " * " bullet with its tooltip and ends the line. The font is left at
// 16 for the caller's next line.
void intelligencePrintRaceDesc(const char* txt, const char* tooltip) {
    tSetFontSize(14);
    beginTooltip();
    tPrint(" * %s", txt);
    endTooltip(tooltip);
    tNewline();
    tSetFontSize(16);
}

// Only a valid selected race gets the right area; the galaxy list, owner 0, gets none.
void intelligenceDisplayRightArea(int sy) {
    if (SELECTED_OWNER >= 1 && SELECTED_OWNER <= OWNER_MAX) rightArea(SELECTED_OWNER, sy);
}

// Clears the stored refusal so it does not reappear on the next visit to the race's page.
void intelligencePageReset() {
    g_refusal.clear();
    g_refusalowner = 0;
}

// The pointer stays valid until g_refusal next changes, and is empty when there is no refusal.
const char* intelligencePageRefusal() { return g_refusal.c_str(); }

// Owner 0 shows the galaxy list and 1..OWNER_MAX the race page; any other value is logged and
// nothing is drawn.
void runIntelligence() {
    if (SELECTED_OWNER < 0 || SELECTED_OWNER > OWNER_MAX) {
        Log.fe("runIntelligence invalid owner ID %d\n", SELECTED_OWNER);
        return;
    }
    // Both views lay out relative to the text cursor's y on entry.
    const int top = tGetY();
    tSetColor(255, 255, 255);
    gSetColor(255, 255, 255, 255);
    if (SELECTED_OWNER == 0)
        galaxyList(top);
    else
        racePage(SELECTED_OWNER, top);
}
