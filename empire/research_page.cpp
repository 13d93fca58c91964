// The Research screen (L_MODE 40): the list of sciences with their points,
// levels, shares and focus buttons and a summary of the queues; a field's
// technologies level by level with the queue; and the bonuses page. The
// screen only changes focus and queue; research happens at the end of turn.
#include "empire/research_page.h"
#include "empire/research.h"
#include "empire/research_records.h"
#include "engine/easydraw.h"
#include "engine/gui/gui.h"
#include "engine/gui/tooltip.h"
#include "engine/log.h"
#include "engine/nameddata.h"
#include "engine/numeric.h"
#include "engine/text.h"
#include "interface/page.h"
#include "interface/screenmodes.h"
#include "model/globals.h"
#include "model/screenstate.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {
// Fixed images of the page; the effect icons are built per type by effectImage.
const char* const IMG_DOT = "data/images/interface/dot.png";
const char* const IMG_RESPTS = "data/images/respts.png";
const char* const IMG_EDUCATION = "data/images/education.png";
const char* const IMG_BAR = "data/images/interface/research-bar.png";
const char* const IMG_QUEUE = "data/images/interface/research-queue.png";

// Rows of the technology list: what a page shows at most, and the scroll step.
const int TECHLIST_ROWS = 11;
// Rows moved per scroll step; TECHLIST_ROWS caps the rows a page shows.
const int TECHLIST_STEP = 5;
const int TECHLIST_ROWHEIGHT = 47;

// runResearch sets g_current back to 0 whenever the page shown differs from g_currentOf.
int g_current = 0;   // first visible row of the technology list
int g_currentOf = 0; // the field that row belongs to; 0 none

void effectImage(int type, char* out, size_t n) {
    // Effect type 3 gives "research-effect3.png"; snprintf never writes more than n bytes.
    snprintf(out, n, "data/images/interface/research-effect%d.png", type);
}

// Drawing colour of a named colour, each component scaled by m.
void drawColor(const char* name, float m) {
    // colorSelect picks the named colour that colorGetR/G/B then read. Each component is
    // multiplied by m and passed through clampToByte, so a component of 60 at m 1.5 becomes 90.
    colorSelect(name);
    gSetColor(clampToByte(truncMul(colorGetR(), m)), clampToByte(truncMul(colorGetG(), m)),
              clampToByte(truncMul(colorGetB(), m)), 255);
}

void bonusLine(const char* text) {
    // The dot and the text form one tooltip region, and every bonus line shares the same
    // explanation.
    beginTooltip();
    gSetColor(255, 255, 255, 255);
    tDrawImage(IMG_DOT, 0);
    tPrint(" %s", text);
    endTooltip("Bonuses from technologies (research), edicts, budget, etc.");
    tNewline();
}

void bonusesPage() {
    GUI.setModeUniversalCoords(1);
    tSetFontSize(16);
    GUI.addButton(1, "Back");
    // Back sets LS_MODE to 0, so runResearch draws the list of sciences or the open field again.
    if (GUI.checkEvent(1)) LS_MODE = 0;
    tNewline();
    tNewline();
    tSetFontSize(20);
    tPrint("Bonuses");
    tNewline();
    tSetFontSize(16);
    const COwner& p = Owner[PLAYEROWNERID];
    char line[128];
    // %+d prints the sign, so 5 shows as "+5%" and -3 as "-3%".
    snprintf(line, sizeof line, "Accuracy: %+d%%", p.accuracybonus);
    bonusLine(line);
    snprintf(line, sizeof line, "Tractor Beam: %+d%%", p.tractorbeambonus);
    bonusLine(line);
    snprintf(line, sizeof line, "Maneuvering (vs Tractor Beam): %+d%%", p.maneuveringbonus);
    bonusLine(line);
    snprintf(line, sizeof line, "PD (Point Defense) weapons: %+d%%", p.pdbonus);
    bonusLine(line);
    snprintf(line, sizeof line, "Fighters PD (Point Defense) resistance: %+d%%", p.fighterpdresistancebonus);
    bonusLine(line);
    snprintf(line, sizeof line, "Fighters Bomb damage: %+d%%", p.fighterbombbonus);
    bonusLine(line);
    snprintf(line, sizeof line, "Ground combat bonus: %+d%%", p.groundcombatbonus);
    bonusLine(line);
    tNewline();
    tSetFontSize(12);
    tPrint("Bonuses from technologies, edicts, budget, etc.");
}

void sciencesPage(int y) {
    char text[200];
    tNewline();
    tSetFontSize(16);
    GUI.addButton(1, 541, y + 494, 250, 30, "Statistics");
    GUI.addTooltip(1, "Summary of bonuses from all technologies, edicts, budget, etc.");
    // Statistics sets LS_MODE to 2, which makes runResearch draw bonusesPage instead of this list.
    if (GUI.checkEvent(1)) LS_MODE = 2;

    for (int f = 1; f <= 5; f++) {
        const CResearchField& rf = ResearchField[(size_t)f];
        // 12 above the first line (not 18): the first card stays clear of the title strip.
        const int row = y - 12 + (f - 1) * 75;
        tSetFontSize(20);
        GUI.addButton(1, 10, row, 300, 60, rf.name);
        // Choosing a card sets SELECTED_RESEARCHFIELD, and runResearch then draws that field's
        // page.
        if (GUI.checkEvent(1)) SELECTED_RESEARCHFIELD = f;

        tSetFontSize(12);
        // Light on the button's dark face, so the figures stay readable.
        tSetColor(220, 230, 240);
        gSetColor(255, 255, 255, 255);
        tSetPosition(155, row + 43);
        beginTooltip();
        tDrawImage(IMG_RESPTS, 0);
        tPrint("%d", rf.respoints);
        snprintf(text, sizeof text, "Research points accumulated for this field of science (%s)", rf.name);
        endTooltip(text);
        char level[16];
        snprintf(level, sizeof level, "%d", rf.level);
        // Right-aligned, so the level always ends at x 289 whatever its number of digits.
        tSetPosition(289 - tStrlen(level), row + 43);
        beginTooltip();
        tDrawImage(IMG_EDUCATION, 0);
        tPrint("%s", level);
        snprintf(text, sizeof text, "Technological level (%s)", rf.name);
        endTooltip(text);

        tSetColor(255, 255, 255);
        tSetFontSize(14);
        tSetPosition(320, row);
        // Share and gain come from updateResearchField and change as soon as a focus button is
        // pressed.
        tPrint("(%d%%)  ", rf.respointspercent);
        tNewline();
        tSetFontSize(12);
        tPrint("(+%d", rf.respointsgain);
        tDrawImage(IMG_RESPTS, 0);
        tPrint(" per turn)  ");

        tSetFontSize(14);
        tSetPosition(325, row + 30);
        GUI.setModeUniversalCoords(1);
        // Primary (button 1) is drawn before Secondary (button 2). The focus the field does not
        // hold uses the unselected colour, and the default is restored at once so later buttons
        // keep it.
        for (int focus = 2; focus >= 1; focus--) {
            if (rf.focus != focus) GUI.setButtonColorUnselected();
            GUI.addButton(focus == 2 ? 1 : 2, focus == 2 ? "Primary" : "Secondary");
            GUI.restoreDefaultButtonColor();
            if (GUI.checkEvent(focus == 2 ? 1 : 2)) researchToggleFocus(f, focus);
        }
        GUI.setModeUniversalCoords(0);
    }

    // The queues at a glance.
    const int panely = y - 12 + 5 * 75 + 2;
    tSetFontSize(18);
    const int panelh = 5 * FontEngine.fontheight + 8;
    GUI.setModeUniversalCoords(1);
    interfaceImportantTextArea(20, panely, 500, panelh);
    for (int f = 1; f <= 5; f++) {
        tSetFontSize(18);
        tSetColor(255, 255, 255);
        tPrint("%s ", ResearchField[(size_t)f].name);
        tSetFontSize(16);
        const int head = researchQueueHead(f);
        // A field with a head shows its name. An empty one gets a Queue button that opens the
        // field, just as its card does.
        if (head) {
            tSetColor("yellow");
            tPrint("\"%s\"", Research[(size_t)head].name);
        } else {
            tSetColor("orange");
            tPrint("Nothing queued    ");
            tSetFontSize(10);
            GUI.addButton(1, "Queue");
            if (GUI.checkEvent(1)) SELECTED_RESEARCHFIELD = f;
        }
        tSetFontSize(18);
        tNewline();
    }
    tSetColor(255, 255, 255);
    showHelp("research1", 746, 10);
}

void fieldBonuses(int field, int y) {
    static const struct {
        int field, icon;
        const char *name, *desc;
    } BONUS[] = {
        {1, 10, "Industrialization",
         "+1% to all industries (agriculture, mining, refining, manufacturing, services) output per level of "
         "Construction"},
        {2, 1, "Firepower", "+5% damage to ship and planetary installation weapons per level of Energy"},
        {2, 1, "Tractor beam power", "+10% tractor beam power per level of Energy"},
        {4, 1, "Hull structure", "+5% to ships and planetary installations HP per level of Bio-Chemistry"},
        {3, 1, "Targeting", "+1% accuracy to ship and planetary installation weapons per level of Electronics"},
        {5, 20, "Research", "+1% Research points per turn per level of Sociology"},
        {4, 5, "Hand weapons", "+3% to ground combat per level of Bio-Chemistry"},
        {5, 12, "Happiness", "+1 Happiness per level of Sociology"},
        {2, 1, "Electricity", "+3 electricity (nuclear energy) per level of Energy"},
    };
    // The middle of the picture area from 541 to 796, that is 668. The titles and bonus names are
    // centred on it by subtracting half their width.
    const int cx = (541 + 796) / 2;
    tSetFontSize(16);
    tSetColor(255, 255, 255);
    tSetPosition(cx - tStrlen("Bonuses") / 2, y + 512);
    beginTooltip();
    tPrint("Bonuses");
    endTooltip("Each field of science provides certain bonuses based on the highest researched technology.\n"
               "Therefore it's important to unlock the highest possible technology.");
    tNewline();
    tSetFontSize(14);
    tSetColor("empire");
    char img[96];
    // Only the rows of this field are drawn: Construction and Electronics show one bonus each,
    // Bio-Chemistry and Sociology two, Energy three.
    for (const auto& b : BONUS) {
        if (b.field != field) continue;
        effectImage(b.icon, img, sizeof img);
        // The width counts the 16-pixel icon plus the name.
        const int w = 16 + tStrlen(b.name);
        tSetPosition(cx - w / 2, tGetY());
        beginTooltip();
        gSetColor(255, 255, 255, 255);
        tDrawImage(img, 16);
        tPrint("%s", b.name);
        endTooltip(b.desc);
        tNewline();
    }
    tSetColor(255, 255, 255);
}

// One technology row; 0 when the page must stop (a damaged field id).
int techRow(int id, int field, int row) {
    const CResearch& r = Research[(size_t)id];
    // A damaged record is logged and returns 0, which ends fieldPage before ResearchField is
    // indexed with a bad field.
    if (r.field < 1 || r.field > 5) {
        Log.e("Research - fatal error (wrong FIELD ID) %d\n", r.field);
        return 0;
    }
    const CResearchField& rf = ResearchField[(size_t)field];
    const int price = researchPrice(id);
    // Raised for each row, so the legality check counts the field's own level even after
    // queuedlevel was recomputed lower.
    researchRaiseQueuedLevel(field);
    const int illegal = researchIsIllegal(id);
    // Later checks override earlier ones: queued beats researched, and researched beats illegal.
    // Yellow is left for a legal technology not yet researched.
    const char* color = "yellow";
    if (illegal) color = "red";
    if (r.active) color = "green";
    if (r.queue > 0) color = "tech-queue";

    drawColor(color, 1.0f);
    gBlit(IMG_BAR, 35, row);
    if (r.queue > 0) {
        // The badge's offset inside the bar comes from layout variables.
        const int qx = getVariable("research-queue:x"), qy = getVariable("research-queue:y");
        drawColor("tech-queue", 1.3f);
        gBlit(IMG_QUEUE, 35 + qx, row + qy);
        tSetFontSize(16);
        tSetColor(255, 255, 255);
        char pos[16];
        snprintf(pos, sizeof pos, "%d", r.queue);
        // The centre of the position number, nudged 2 pixels left for position 1. With qx 0 this
        // is 51, or 49 for the head.
        const int centre = 51 + qx - (r.queue == 1 ? 2 : 0);
        tSetPosition(centre - tStrlen(pos) / 2, row + qy + 9);
        tPrint("%s", pos);
    }

    // One tooltip, shared by the level and the name, with the price and the names of every effect
    // of this technology.
    std::string tip = std::string(r.name) + "\n Level " + std::to_string(r.level) + " (" + rf.name + ")\n Cost " +
                      std::to_string(price) + " res.points\n\nEffects:";
    for (const CResearchEffect& e : ResearchEffect)
        if (e.research == id) tip += std::string("\n - ") + e.name;

    tSetFontSize(14);
    tSetColor(255, 255, 255);
    const int line = row + 6;
    char level[16];
    snprintf(level, sizeof level, "%d", r.level);
    // Centred around x 45 or 47 by subtracting half the text width.
    tSetPosition((r.level == 1 ? 45 : 47) - tStrlen(level) / 2, line);
    beginTooltip();
    tPrint("%s", level);
    endTooltip(tip);
    tSetPosition(67, line);
    beginTooltip();
    tPrint("%s", r.name);
    endTooltip(tip);

    tSetPosition(403, line);
    gSetColor(255, 255, 255, 255);
    // There are three cases: researched; illegal, which shows the price and names the level needed
    // (level 4 asks for level 3); or buyable, which shows the price and a queue button.
    if (r.active) {
        beginTooltip();
        tPrint("RESEARCHED");
        endTooltip("Technology researched.\n Your humble scientists ask if they could get a rise.");
    } else if (illegal) {
        beginTooltip();
        tDrawImage(IMG_RESPTS, 0);
        tPrint("%d ", price);
        char why[128];
        snprintf(why, sizeof why, "You need to research at least one technology\n of a tech level %d first.",
                 r.level - 1);
        endTooltip(why);
    } else {
        tDrawImage(IMG_RESPTS, 0);
        tPrint("%d ", price);
        // The queue button stands in the bar's bottom-right corner, inside its frame.
        tSetFontSize(10);
        const int bar = gGetImageIdFromFilename(IMG_BAR);
        const char* label = r.queue == 0 ? "Add to queue" : "Cancel";
        const int bw = tStrlen(label) + 10, bh = 16;
        // Example: a bar 500 wide and a label 60 wide give bw 70, so bx = 35 + 500 - 6 - 70 = 459.
        const int bx = 35 + gGetImageVariable(GRAPHICS_IMAGE_WIDTH, bar, 0, 0) - 6 - bw;
        const int by = row + gGetImageVariable(GRAPHICS_IMAGE_HEIGHT, bar, 0, 0) - 4 - bh;
        if (r.queue == 0) {
            // Add and Cancel use separate button ids, 1 and 2, and only one of them is drawn per
            // row.
            GUI.addButton(1, bx, by, bw, bh, label);
            if (GUI.checkEvent(1)) researchQueueAdd(id);
        } else {
            GUI.addButton(2, bx, by, bw, bh, label);
            if (GUI.checkEvent(2)) researchQueueCancel(id);
        }
    }

    // The effects, in the bar's colour made lighter.
    tSetFontSize(14);
    tSetPosition(77, line);
    tNewline();
    // The effects start on the line below the name, 5 pixels lower and indented to x 77.
    tSetPosition(77, tGetY() + 5);
    tSetFontSize(12);
    colorSelect(color);
    tSetSmartColor(color, 1.5f);
    char img[96];
    for (const CResearchEffect& e : ResearchEffect) {
        if (e.research != id) continue;
        effectImage(e.type, img, sizeof img);
        beginTooltip();
        // The icon is drawn in the bar's colour scaled by 3.2, much lighter than the bar itself.
        drawColor(color, 3.2f);
        const int x0 = tGetX(), y0 = tGetY();
        // The icon is drawn one pixel higher. The name then continues 2 pixels to its right on the
        // original line.
        tSetPosition(x0, y0 - 1);
        tDrawImage(img, 14);
        tSetPositionCurrentOnly(tGetX() + 2, y0);
        tPrint("%s", e.name);
        endTooltip(e.desc);
        tPrint("  ");
    }
    // Shadow and colours are reset, so the next row starts from white.
    tSetShadowMode(0);
    tSetColor(255, 255, 255);
    gSetColor(255, 255, 255, 255);
    return 1;
}

void fieldPage(int field, int x, int y) {
    fieldBonuses(field, y);

    tSetPosition(x, y);
    tSetColor(255, 255, 255);
    tSetFontSize(16);
    GUI.setModeUniversalCoords(1);
    GUI.addButton(1, "Back to list of sciences");
    if (GUI.checkEvent(1)) SELECTED_RESEARCHFIELD = 0;
    tNewline();
    tNewline();
    const CResearchField& rf = ResearchField[(size_t)field];
    tSetFontSize(20);
    beginTooltip();
    tPrint("%s", rf.name);
    endTooltip(rf.desc);
    tSetFontSize(16);
    tSetPosition(tGetX(), tGetY() + 5);
    beginTooltip();
    gSetColor(255, 255, 255, 255);
    tPrint(" ");
    tDrawImage(IMG_RESPTS, 0);
    tPrint("%d ", rf.respoints);
    endTooltip("Research points available for this field of science.");
    tNewline();
    tNewline();

    const std::vector<int> techs = researchFieldTechnologies(field);
    const int total = (int)techs.size();
    const int listy = tGetY();
    // The bottom of the list: a layout variable plus 756, shared by the scroller and the row fit.
    const int ey = getVariable("research-scroller:ey") + 756;
    // The page shows as many whole rows as fit above the mini help.
    const int fit = (ey - listy - 10) / TECHLIST_ROWHEIGHT;
    const int visible = std::max(1, std::min(TECHLIST_ROWS, fit));
    // The scroller gets the current first row, the total, the visible count and a step of 5, and
    // its result becomes the new first row.
    g_current = interfaceScroller(x - 3, listy + 2 + getVariable("research-scroller:sy"), ey, g_current, 0, total,
                                  visible, TECHLIST_STEP, 1, 1, 0);
    int row = listy + 5;
    for (int i = g_current; i < total && i < g_current + visible; i++) {
        // Stops the whole list at a damaged record instead of drawing the rows after it.
        if (!techRow(techs[(size_t)i], field, row)) return;
        row += TECHLIST_ROWHEIGHT;
    }
    tSetColor(255, 255, 255);
    showHelp("research2", 746, 10);
}
} // namespace

// With both at 0, the next field opened starts at its first row.
void researchPageReset() { g_current = g_currentOf = 0; }

void runResearch() {
    beginPage(1401, 0);
    tSetFontSize(16);
    tPrint("Research");
    tNewline();
    tNewline();
    GUI.setModeUniversalCoords(0);
    const int x = tGetX(), y = tGetY();
    interfacePicture("screen_research", 542, 95, 256, 512);
    // An out-of-range selection, or fields not yet built, falls back to 0, the list of sciences.
    if (SELECTED_RESEARCHFIELD < 0 || SELECTED_RESEARCHFIELD > 5 || (int)ResearchField.size() < 6)
        SELECTED_RESEARCHFIELD = 0;
    // A field opened anew (from the list of sciences, the bonuses or another
    // field) starts at its first row, not at the row the last one was left at.
    const int shown = LS_MODE == 2 ? 0 : SELECTED_RESEARCHFIELD;
    if (shown != g_currentOf) g_current = 0;
    g_currentOf = shown;
    // With fewer than six fields, only the title and the picture are drawn.
    if (LS_MODE == 2)
        bonusesPage();
    else if (SELECTED_RESEARCHFIELD == 0 && ResearchField.size() >= 6)
        sciencesPage(y);
    else if (ResearchField.size() >= 6)
        fieldPage(SELECTED_RESEARCHFIELD, x, y);
    GUI.setModeUniversalCoords(1);
    tSetColor(255, 255, 255);
    endPage();
}
