// The audience hall: the throne room with the chancellor's button and the
// countdown to the next audience day, the day's visitors in pages of twelve,
// the decision dialog over the audience protocol of court/audience.cpp, and
// the chancellor's and palace guard's information dialogs.
#include "court/audience_page.h"

#include "court/audience.h"
#include "court/court.h"
#include "court/courtdepartments.h"
#include "court/personnel.h"
#include "court/personnel_portrait_draw.h"
#include "court/personnel_records.h"
#include "court/storyline.h"
#include "court/storyline_records.h"
#include "engine/easydraw.h"
#include "engine/gui/gui.h"
#include "engine/gui/tooltip.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/nameddata.h"
#include "engine/text.h"
#include "interface/page.h"
#include "interface/screenmodes.h"
#include "interface/starmap.h"
#include "model/globals.h"
#include "model/screenstate.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

// 1-based page of the visitor grid; runAudience clamps it to the current page count.
int g_page = 1;
// Set when a visitor is opened, so the dialog's buttons are frozen during the frame of the opening
// click.
int g_justchanged = 0;

// Option buttons use ids 1..12 and the scroll arrows 98 and 99, so these ids stay clear of both.
const int BUTTON_PREV = 20, BUTTON_NEXT = 21, BUTTON_NOCLOSE = 22, BUTTON_CLOSE = 100;

bool validOwner(int o) { return o >= 1 && o <= OWNER_MAX; }

// Two translucent black rectangles, each inset on one axis, round off the corners. A darker one
// follows, then the grey face inset by 2 px.
void panel(int x, int y, int w, int h, int grey) {
    gFillRect(x + 1, y, w - 2, h, 0, 0, 0, 100);
    gFillRect(x, y + 1, w, h - 2, 0, 0, 0, 100);
    gFillRect(x + 1, y + 1, w - 2, h - 2, 0, 0, 0, 200);
    gFillRect(x + 2, y + 2, w - 4, h - 4, grey, grey, grey, 255);
}

// The portrait frame, office bar and portrait of a special official (-1: none could be found).
void specialOfficialBox(int id, int x, int y) {
    gSetColor(255, 255, 255, 255);
    gBlit("data/images/portrait/portraitframe.png", x, y);
    // Id 0 and out-of-range ids, including -1, leave only the empty frame.
    if (id <= 0 || id >= (int)Personnel.size()) return;
    personnelDrawOfficeBar(Personnel[(size_t)id].office, x + 28, y - 3);
    personnelDrawPortrait(id, x + 13, y + 13);
}

const char* const CHANCELLOR_TOOLTIP =
    "Chancellor\n\n Imperial Palace Guard (unquestionable loyalty, eager to stop all assassination attempts)\n  "
    "Imperial Guards +%d%%  (protect from assassins)\n  Food Testers +%d%%  (resistance to \"Emperor was poisoned\" "
    "event)";

// Positive while the resistance lasts, because the effect holds the turn it ends on. Example:
// effect 25 on turn 20 leaves 5 turns.
int resistanceTurnsLeft() { return Game.empireeffect[EMPIREEFFECT_EMPERORWASPOISONEDRESISTANCE] - Game.turn; }

void drawDepartmentMarker(const CAudience& a, int x, int y) {
    // The department number counts from 1 at AUDIENCETYPE_DEPARTMENT1. A number of -1 marks an
    // event from the good pool, and the words are centred on x.
    const int d = a.type - AUDIENCETYPE_DEPARTMENT1 + 1;
    const bool good = a.number == -1;
    const char* colour = good ? "empire" : "red";
    tSetShadowMode(1);
    tSetFontSize(16);
    tSetSmartColor(colour, 1.0f);
    const char* word = good ? "GOOD" : "BAD";
    tSetPosition(x - tStrlen(word) / 2, y - 5);
    tPrint("%s", word);
    tSetFontSize(10);
    tSetSmartColor(colour, good ? 0.3f : 0.5f);
    tSetPosition(x - tStrlen("Event") / 2, y + 14);
    tPrint("Event");
    tSetShadowMode(0);
    const int goodchance = courtDepartmentGoodEventChance(d);
    char tip[700];
    // Competence is read only for departments 1..6 and shows 0.00 otherwise; the bad chance is the
    // complement, so good 70% reads Bad 30%.
    snprintf(tip, sizeof tip,
             "Department of %s event\nEach department has two types of events \"Good\" and \"Bad\".\nIf the event is "
             "from the good or the bad pool depends on the competence of the department (%.2f).\n\nDepartment of %s "
             "event chance: Good %d%%, Bad %d%%",
             courtGetDepartmentName(d), d >= 1 && d <= 6 ? Game.department[d].competence : 0.0f,
             courtGetDepartmentName(d), goodchance, 100 - goodchance);
    addTooltip(x - 30, y - 5, 60, 30, tip);
    tSetColor(255, 255, 255);
}

} // namespace

// The headline, when there is one, is printed at 18 pt and followed by a blank line. The text
// wraps at 600 px, and the cursor ends two lines below it, where callers continue via tGetY.
void audiencePrintHeadlineAndText(int x, int y) {
    tSetPosition(x, y);
    tSetColor(255, 255, 255);
    if (!AudienceTmp.headline.empty()) {
        tSetFontSize(18);
        tPrint("%s", AudienceTmp.headline.c_str());
        tNewline();
        tNewline();
    }
    tSetFontSize(12);
    tSetPosition(x, tGetY());
    interfacePrintAutoNewline(AudienceTmp.text.c_str(), 600, 0);
    tNewline();
    tNewline();
}

// --- Rules -----------------------------------------------------------------

std::vector<int> audienceListPending() {
    // Decided audiences stay in the list and are drawn faded. Visitors whose official is no longer
    // active drop out.
    std::vector<int> out;
    for (int i = 1; i < (int)Audience.size(); i++)
        if (Audience[(size_t)i].status > 0 && personnelIsActive(Audience[(size_t)i].officialid)) out.push_back(i);
    return out;
}

// Pages of twelve, rounded up, and never fewer than one: 13 visitors give 2 pages and 0 give 1.
int audiencePageCount(int count) { return count <= 0 ? 1 : (count + 11) / 12; }

// k is 1-based among the pending visitors, with six boxes per row 125 px apart and rows 190 px
// apart. Example: k 14 of 14 gives page 2, x 153, y sy. count is the total, so the centring below
// only applies when everything fits in one row. Three visitors are shifted right by 192 px.
void audienceGridPlace(int k, int count, int sy, int* page, int* x, int* y) {
    const int idx = (k - 1) % 12;
    *page = (k - 1) / 12 + 1;
    *x = 28 + (idx % 6) * 125;
    *y = sy + (idx / 6) * 190;
    if (count < 7) *y += 128; // one short row stands in the middle of the zone
    if (count < 6) *x += (6 - count) * 64;
}

const char* audienceTypeLabel(int type, int* r, int* g, int* b) {
    struct CLabel {
        int type;
        const char* text;
        int r, g, b;
    };
    static const CLabel LABELS[] = {
        {1, "Visiting", 150, 100, 0},
        {2, "Victory", 200, 0, 0},
        {5, "Storyline", 150, 200, 0},
        {6, "Event", 50, 200, 0},
        {9, "Project", 90, 200, 0},
        {10, "Contract", 30, 200, 0},
        {11, "New Era", 220, 60, 0},
        {12, "Diplomacy", 50, 100, 200},
        {13, "Espionage", 250, 100, 100},
        {14, "Summoned", 150, 100, 0},
        {15, "Management", 50, 100, 100},
        {16, "Defense", 250, 100, 0},
        {17, "Treasury", 250, 100, 0},
        {18, "Justice", 250, 100, 0},
        {19, "Internal affairs", 250, 100, 0},
        {20, "Foreign affairs", 250, 100, 0},
        {21, "Ambassador", 50, 100, 200},
        {22, "Tip of the Day", 150, 100, 80},
        {23, "Tip of the Day", 150, 100, 80},
        {24, "Archaeology", 50, 200, 200},
        {25, "Assassin", 200, 50, 50},
    };
    for (const CLabel& l : LABELS)
        if (l.type == type) {
            *r = l.r, *g = l.g, *b = l.b;
            return l.text;
        }
    *r = 150, *g = 100, *b = 0;
    return "???";
}

// A negative or too large selection is logged and closes the dialog.
void audienceValidateSelected() {
    // 0 is "no visitor opened", also while the audience list is still empty.
    if (SELECTED_AUDIENCE != 0 && (SELECTED_AUDIENCE < 0 || SELECTED_AUDIENCE >= (int)Audience.size())) {
        Log.e("Illegal audience id %d (SELECTED_AUDIENCE) - zeroed\n", SELECTED_AUDIENCE);
        SELECTED_AUDIENCE = 0;
    }
}

void audienceOpen(int aid) {
    SELECTED_AUDIENCE = aid;
    audienceValidateSelected();
    // The freeze is requested only when a valid visitor survives validation.
    g_justchanged = SELECTED_AUDIENCE > 0;
}

// Invalid selections and option numbers are ignored. With "Do not auto close" set, the dialog
// stays on the same record and shows the crest on the chosen option.
void audienceDecisionChoose(int option) {
    const int a = SELECTED_AUDIENCE;
    if (a <= 0 || a >= (int)Audience.size() || option < 1 || option > AUDIENCE_OPTION_MAX) return;
    audienceChooseOption(a, option);
    if (!Settings.audiencedonotclose) SELECTED_AUDIENCE = 0;
}

// When nothing else is pending this yields 0, which closes the dialog.
void audienceDecisionStep(int dir) { SELECTED_AUDIENCE = audienceFindNextPending(dir); }

void audiencePageReset() {
    g_page = 1;
    g_justchanged = 0;
}

// --- Drawing -----------------------------------------------------------------

void displayAudienceVisitorBox(int x, int y, int aid, int selected) {
    if (aid <= 0 || aid >= (int)Audience.size()) return;
    const CAudience& a = Audience[(size_t)aid];
    // Decided visitors are drawn slightly transparent.
    const int alpha = a.done ? 200 : 255;
    // The selected box gets a two-step white halo 2 px wider than the 122 by 190 box.
    if (selected) {
        gFillRect(x - 2, y - 2, 126, 194, 255, 255, 255, 100);
        gFillRect(x - 1, y - 1, 124, 192, 255, 255, 255, 200);
    }
    int r, g, b;
    const char* label = audienceTypeLabel(a.type, &r, &g, &b);
    gFillRect(x, y, 122, 20, r, g, b, alpha / 2);
    gFillRect(x + 2, y + 2, 118, 16, r, g, b, alpha);
    tSetFontSize(12);
    tSetColor(0, 0, 0);
    tSetAlpha(alpha);
    tSetPosition(x + 61 - tStrlen(label) / 2, y + 2);
    tPrint("%s", label);

    const int yy = y + 20;
    const int id = a.officialid;
    // A visitor without an official (none could be found) gets the frame only.
    const bool official = id > 0 && id < (int)Personnel.size();
    // Alien status needs a valid owner and takes precedence over the official for the office bar
    // and portrait.
    const bool alien = a.isalien && validOwner(a.owner);
    gSetColor(255, 255, 255, alpha);
    gBlit("data/images/portrait/portraitframe.png", x, yy);
    if (alien || official) personnelDrawOfficeBar(alien ? OFFICE_ALIEN : Personnel[(size_t)id].office, x + 28, yy - 3);
    gSetColor(255, 255, 255, alpha);
    if (alien)
        gBlit(Owner[a.owner].raceportrait, x + 13, yy + 13, 96, 96);
    else if (official)
        personnelDrawPortraitOLD(x + 13, yy + 13, Personnel[(size_t)id].look, Personnel[(size_t)id].uniform, id);
    gSetColor(255, 255, 255, 255);
    // A box without an official ends after the portrait, with the text alpha restored for the next
    // caller.
    if (!official) {
        tSetAlpha(255);
        return;
    }
    const CPersonnel& p = Personnel[(size_t)id];
    personnelDrawFactionCrest(p.faction, x + 91, yy + 15, "Faction affiliation (%s).\n(influence %d%%)");
    // Ordinary officials show their stats; special officials and aliens show the owner's crest
    // instead. The alien's crest is smaller and comes with the owner's name.
    if (!p.isspecial && !alien)
        personnelDrawStatsArea(id, x, yy, 1);
    else if (validOwner(a.owner)) {
        const int cx = getVariable("audiencecrest:x") + x + 13, cy = getVariable("audiencecrest:y") + yy;
        if (alien) {
            interfaceBlitOwnerCrest(a.owner, cx + 10, cy + 20, 44);
            const COwner& o = Owner[a.owner];
            char name[40];
            // The name is cut to 31 characters and shrinks to 10 pt, then 9 pt, while wider than
            // 110 px. It is printed twice: a black copy offset by 1 px, then the owner colour.
            snprintf(name, sizeof name, "%.31s", o.name);
            tSetFontSize(11);
            if (tStrlen(name) > 110) tSetFontSize(10);
            if (tStrlen(name) > 110) tSetFontSize(9);
            const int nx = x + 61 - tStrlen(name) / 2, ny = yy + 114;
            // Owner colours are made for the dark map: on the frame's light grey most of
            // them fade, so the name gets a black bar across the box.
            gFillRect(x + 8, yy + 116, 107, tGetFontSize() + 5, 0, 0, 0, 255);
            tSetColor(0, 0, 0);
            tSetPosition(nx + 1, ny + 1);
            tPrint("%s", name);
            tSetColor(o.r, o.g, o.b);
            tSetPosition(nx, ny);
            tPrint("%s", name);
        } else
            interfaceBlitOwnerCrest(a.owner, cx, cy, 64);
    }
    gSetColor(255, 255, 255, 255);
    tSetColor(0, 0, 0);
    tSetAlpha(255);
}

// One frame of the decision dialog. The visitor box and helper buttons come first, then a display
// run of the definition fills AudienceTmp. Options and footer follow, and at most one action is
// applied at the end.
void showAndProcessAudienceDecision() {
    const int a = SELECTED_AUDIENCE;
    if (a <= 0 || a >= (int)Audience.size()) return;
    panel(20, 320, 765, 410, 100); // the grey of the other dialogs: white words read on it
    displayAudienceVisitorBox(30, 330, a, 0);
    const CAudience& aud = Audience[(size_t)a];
    const int id = aud.officialid;
    const bool official = id > 0 && id < (int)Personnel.size();

    tSetFontSize(12);
    tSetColor(255, 255, 255);
    tSetPosition(30, 538);
    if (Settings.testermode) {
        tPrint("AUD[status:%d\ndone:%d]\n", aud.status, aud.done);
        tPrint("AudID:%d\n", a);
        tPrint("PersID:%d\n", id);
        if (official && Personnel[(size_t)id].isspecial) tPrint("isSpecial\n");
    }
    const int owner = aud.owner;
    // Only foreign owners get the Intelligence button.
    if (owner != 0 && owner != PLAYEROWNERID && validOwner(owner)) {
        GUI.addButton(1, 30, tGetY() + 4, 128, 24, "Intelligence");
        if (GUI.checkEvent(1)) {
            SELECTED_OWNER = owner;
            L_MODE = 12;
        }
        tSetPosition(30, tGetY() + 30);
    }
    if (official && Personnel[(size_t)id].planet > 0 && !Personnel[(size_t)id].isspecial) {
        GUI.addButton(1, 30, tGetY() + 4, 128, 24, "Find planet");
        if (GUI.checkEvent(1)) mapCenterOnPlanet(Personnel[(size_t)id].planet);
    }

    // The definition is run every frame, which clears AudienceTmp and leaves SELECTED_AUDIENCE on
    // this record.
    audienceDefineForDisplay(a);
    if (aud.type >= AUDIENCETYPE_DEPARTMENT1 && aud.type <= AUDIENCETYPE_DEPARTMENT5)
        drawDepartmentMarker(aud, 178 + 545, 330);
    audiencePrintHeadlineAndText(178, 330);
    int by = tGetY(), clicked = 0;
    const int bottom = 320 + getVariable("audiencedecisionbottombuttons:y");
    // The options and the note share the room above the footer line: many
    // options (eight imperial projects) stand closer together.
    int options = 0;
    for (int n = 1; n <= AUDIENCE_OPTION_MAX; n++) options += AudienceTmp.AudienceOption[n].status == 1;
    int noteh = 0;
    // The note is first printed in measuring mode (third argument 1) from y 0, so that tGetY gives
    // its height plus the margin.
    if (!AudienceTmp.note.empty()) {
        tSetFontSize(10);
        tSetPosition(178, 0);
        interfacePrintAutoNewline(AudienceTmp.note.c_str(), 600, 1);
        noteh = tGetY() + 4;
    }
    // The option pitch shrinks from 35 px only when the options do not fit, and never below 22.
    // Example: room 200 with 8 options gives pitch 25 and buttons 22 high; 3 options keep pitch 35
    // and height 32.
    const int room = bottom - 18 - 4 - noteh - by;
    const int pitch = options > 0 && options * 35 > room ? std::max(22, room / options) : 35;
    const int bh = std::min(32, pitch - 3);
    for (int n = 1; n <= AUDIENCE_OPTION_MAX; n++) {
        const CAudienceOption& o = AudienceTmp.AudienceOption[n];
        if (o.status != 1) continue;
        tSetFontSize(12);
        // Labels wider than 500 px drop to 11 pt, then 10 pt.
        if (tStrlen(o.text) > 500) tSetFontSize(11);
        if (tStrlen(o.text) > 500) tSetFontSize(10);
        GUI.addButton(n, 178, by, 550, bh, o.text.c_str());
        // The player's crest marks the current choice, including a default that scheduling
        // pre-selected.
        if (aud.selectedoption == n) interfaceBlitOwnerCrest(PLAYEROWNERID, 178 + 4, by, bh);
        if (!o.tooltip.empty()) addTooltip(178, by, 550, bh, o.tooltip);
        if (GUI.checkEvent(n)) clicked = n;
        by += pitch;
    }
    if (!AudienceTmp.note.empty()) {
        tSetFontSize(10);
        tSetColor(255, 255, 255);
        tSetPosition(178, by + 4);
        interfacePrintAutoNewline(AudienceTmp.note.c_str(), 600, 0);
    }

    tSetFontSize(10);
    tSetColor(255, 255, 255);
    tSetPosition(30, bottom - 18);
    tPrint("All audience effects & decisions will be applied the next turn.");
    tSetFontSize(14);
    GUI.addButton(BUTTON_PREV, 30, bottom, 70, 26, "Prev");
    const int prev = GUI.checkEvent(BUTTON_PREV);
    GUI.addButton(BUTTON_NEXT, 106, bottom, 70, 26, "Next");
    const int next = GUI.checkEvent(BUTTON_NEXT);
    tSetPosition(190, bottom + 1);
    GUI.addCheckButton(BUTTON_NOCLOSE, Settings.audiencedonotclose);
    // The check box writes the setting back every frame, so a click takes effect at once.
    Settings.audiencedonotclose = GUI.getButtonState(BUTTON_NOCLOSE) ? 1 : 0;
    addTooltip(190, bottom, 24, 24, "Do not auto close audience window after you have made a choice.");
    tSetPosition(220, bottom + 4);
    tPrint("Do not auto close");
    GUI.addButtonImage(BUTTON_CLOSE, 20 + 765 - 29, 320 + 6, 23, 23,
                       gGetImageIdFromFilename("data/images/interface/iclose.bmp"));
    const int close = GUI.checkEvent(BUTTON_CLOSE);

    // Only one action per frame: an option click beats Prev, Next and Close in that order.
    if (clicked)
        audienceDecisionChoose(clicked);
    else if (prev)
        audienceDecisionStep(-1);
    else if (next)
        audienceDecisionStep(1);
    else if (close)
        SELECTED_AUDIENCE = 0;
    else
        SELECTED_AUDIENCE = a; // the definition runs leave the record they defined selected
}

// Type 1 shows the Chancellor and any other value the Palace Guard. Finding the official can
// create one as a side effect of drawing.
void showAndProcessChancellorOrPalaceGuard(int type) {
    panel(15, 220, 781, 515, 100);
    const int id = audienceFindSpecialOfficial(type == 1 ? OFFICE_CHANCELLOR : OFFICE_GUARD);
    specialOfficialBox(id, 25, 230);
    interfaceBlitOwnerCrest(PLAYEROWNERID, 25 + 13 + getVariable("audiencecrest:x"),
                            230 + getVariable("audiencecrest:y"), 64);

    // The scratch record is cleared and the audience deselected, so this text cannot mix with a
    // visitor's definition.
    audienceClear();
    SELECTED_AUDIENCE = 0;
    audienceHeadline(type == 1 ? "Chancellor" : "Palace Guard");
    // Each addition keeps the text so far in front of it.
    char line[256];
    snprintf(line, sizeof line,
             "Palace Guard - unquestionable loyalty, eager to stop all assassination attempts.\n Imperial Guards "
             "+%d%%\n Food testers +%d%%\n",
             Game.imperialguardbonus, Game.imperialfoodtesterbonus);
    std::string text = line;
    if (resistanceTurnsLeft() > 0) {
        snprintf(line, sizeof line, "\n  30%% resistance to 'Emperor was poisoned' event for %d turns.\n",
                 resistanceTurnsLeft());
        text += line;
    }
    snprintf(line, sizeof line, "\nNext audience in %d turns.\n", Game.nextaudience - Game.turn);
    text += line;
    audienceText(text);

    const char* storytip =
        "Storylines progress over time on their own.\nFrequently you also have an option to progress those "
        "faster.\nIt's always beneficial to progress storylines (no negatives).\n\nEvery 100 progress a new "
        "\"stage\" (audience event related to the audience) is activated.\nEarly stages (1-3 first audience events "
        "related to the storyline) progress faster.";
    tSetColor(255, 255, 255);
    tSetFontSize(16);
    tSetPosition(35, 418);
    tPrint("Storylines");
    tNewline();
    // Only storylines with status 1 are listed, from index 1; the name and the stage line share
    // the same tooltip.
    for (int s = 1; s < (int)Storyline.size(); s++) {
        const CStoryline& st = Storyline[(size_t)s];
        if (st.status != 1) continue;
        tSetFontSize(14);
        tSetPosition(35, tGetY());
        beginTooltip();
        tPrint("%s", audienceGetStorylineName(s));
        endTooltip(storytip);
        tNewline();
        tSetFontSize(12);
        tSetPosition(35, tGetY());
        beginTooltip();
        tPrint("   Stage: %d progress: %.2f", st.stage, st.progress);
        endTooltip(storytip);
        tNewline();
    }
    audiencePrintHeadlineAndText(173, 230);
    GUI.addButtonImage(BUTTON_CLOSE, 15 + 781 - 29, 220 + 6, 23, 23,
                       gGetImageIdFromFilename("data/images/interface/iclose.bmp"));
    // Closing returns to the hall.
    if (GUI.checkEvent(BUTTON_CLOSE)) LS_MODE = 0;
}

// One frame of the hall. It draws the picture layers, then the chancellor button. A chancellor or
// guard dialog replaces the rest; otherwise come the countdown, the visitor grid when no visitor
// is open, and the decision dialog.
void runAudience() {
    const int sy = getVariable("audiencezone:sy"), ey = getVariable("audiencezone:ey");
    // The hall: of each picture the part from x 51, 850 wide, into the page area.
    gSetColor(255, 255, 255, 255);
    gBlitPart(gGetImageIdFromFilename("data/images/big/audience_bg.png"), 7, 124, 795, 629, 51, 0, 901, 630);
    const char* layers[4] = {"data/images/big/audience_throne.png", "data/images/big/audience_emperor.png",
                             "data/images/big/audience_chancellor.png", "data/images/big/audience_guard.png"};
    for (int i = 0; i < 4; i++) {
        if (i == 1 && !Game.audiencethisturn) continue; // the Emperor sits only on an audience day
        gBlitPart(gGetImageIdFromFilename(layers[i]), 7, 124, 795, 200, 51, 0, 901, 200);
    }

    const int cx = 28 + getVariable("audiencechancellor:x"), cy = sy + getVariable("audiencechancellor:y");
    GUI.addButtonImage(1, cx, cy, 52, 52, gGetImageIdFromFilename("data/images/big/audiencebutton_chancellor.png"));
    char line[512];
    snprintf(line, sizeof line, CHANCELLOR_TOOLTIP, Game.imperialguardbonus, Game.imperialfoodtesterbonus);
    std::string tip = line;
    if (resistanceTurnsLeft() > 0) {
        snprintf(line, sizeof line, "\n\n   30%% resistance to 'Emperor was poisoned' event for %d turns",
                 resistanceTurnsLeft());
        tip += line;
    }
    GUI.addTooltip(1, tip.c_str());
    if (GUI.checkEvent(1)) {
        // The chancellor dialog also closes any open visitor.
        LS_MODE = 1;
        SELECTED_AUDIENCE = 0;
    }

    // Modes 1 and 2 replace the grid and the decision dialog for this frame.
    if (LS_MODE == 1 || LS_MODE == 2) {
        showAndProcessChancellorOrPalaceGuard(LS_MODE);
        return;
    }

    if (!Game.audiencethisturn) {
        tSetShadowMode(1);
        tSetColor("audience-blue");
        tSetFontSize(22);
        const char* line = "Next audience in";
        // The countdown is centred on the hall, at x 404.
        const int mid = 7 + 795 / 2;
        tSetPosition(mid - tStrlen(line) / 2, sy + 120);
        tPrint("%s", line);
        tSetFontSize(30);
        char turns[32];
        snprintf(turns, sizeof turns, "%d turns", Game.nextaudience - Game.turn);
        tSetPosition(mid - tStrlen(turns) / 2, sy + 150);
        tPrint("%s", turns);
        tSetShadowMode(0);
        tSetColor(255, 255, 255);
    }

    audienceValidateSelected();
    if (SELECTED_AUDIENCE == 0) {
        const std::vector<int> pending = audienceListPending();
        const int count = (int)pending.size(), pages = audiencePageCount(count);
        // Clamped every frame, since the list can shrink after decisions.
        if (g_page > pages) g_page = pages;
        if (g_page < 1) g_page = 1;
        if (pages > 1) {
            const int h = getVariable("audiencescroll:h"), by = (sy + ey) / 2 - h / 2;
            tSetFontSize(14);
            if (g_page > 1) {
                GUI.addButton(98, getVariable("audiencescrollprev:x"), by, 10, h, "<");
                if (GUI.checkEvent(98)) g_page--;
            }
            if (g_page < pages) {
                GUI.addButton(99, getVariable("audiencescrollnext:x"), by, 10, h, ">");
                if (GUI.checkEvent(99)) g_page++;
            }
        }
        // The hovered box is found first so it can be drawn last, on top and 5 px up and left. Its
        // hit area is 125 by 188.
        int hover = 0, hx = 0, hy = 0;
        for (int k = 1; k <= count; k++) {
            int page, x, y;
            audienceGridPlace(k, count, sy, &page, &x, &y);
            if (page != g_page) continue;
            if (MOUSEX >= x && MOUSEX <= x + 125 && MOUSEY >= y && MOUSEY <= y + 188)
                hover = pending[(size_t)k - 1], hx = x, hy = y;
        }
        for (int k = 1; k <= count; k++) {
            int page, x, y;
            audienceGridPlace(k, count, sy, &page, &x, &y);
            if (page != g_page || pending[(size_t)k - 1] == hover) continue;
            displayAudienceVisitorBox(x, y, pending[(size_t)k - 1], 0);
        }
        if (hover) {
            displayAudienceVisitorBox(hx - 5, hy - 5, hover, 1);
            if (MOUSECLICKED == 1) audienceOpen(hover);
        }
    }
    // A visitor opened this frame shows his dialog at once, its buttons frozen
    // so the opening click presses none of them.
    if (SELECTED_AUDIENCE > 0) {
        if (g_justchanged) GUI.setFreezeMode(1);
        showAndProcessAudienceDecision();
        if (g_justchanged) GUI.setFreezeMode(0);
        g_justchanged = 0;
    }
    // Cleared on each frame the hall is drawn past the special dialogs.
    Game.unressolvedaudience = 0;
}
