// The report page and the top menu's report folder buttons.
#include "interface/report.h"

#include "battle/battle_entry_draw.h"
#include "court/personnel_portrait_draw.h"
#include "court/personnel_records.h"
#include "economy/era.h"
#include "economy/era_draw.h"
#include "economy/planet_picture_draw.h"
#include "economy/planettype.h"
#include "empire/research.h"
#include "empire/research_records.h"
#include "engine/easydraw.h"
#include "engine/gui/gui.h"
#include "engine/gui/tooltip.h"
#include "engine/ini.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/text.h"
#include "interface/interface.h"
#include "interface/mapnofocus.h"
#include "interface/page.h"
#include "interface/screenmodes.h"
#include "interface/starmap.h"
#include "model/planet.h"
#include "model/screenstate.h"

#include <SDL2/SDL_keycode.h>

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

// Cleared at the start of each reportsShowIcons call and set while the mouse is on a folder button
// or its 2-pixel margin; reportsShowAllPage lets Page Up, Page Down and the wheel move through
// reports while this or INTERFACE_PAGE_IN_FOCUS is set.
int REPORTRIGHTZONEINFOCUS = 0;

namespace {
// Kept across frames: a negative wheel value adds 1 and a positive one subtracts 1, and a step
// back or forward is taken once the sum reaches +1 or -1. Each notch therefore moves exactly one
// report; it changes only while the page or a folder button has the mouse.
float g_wheelAccumulator = 0.0f;
} // namespace

// One wrap, not a modulo: a position past either end lands on the far end. With total 5, 0 gives
// 5, 6 or 7 gives 1, and 3 stays 3; with total 0, position 1 stays 1.
int reportWrapPosition(int position, int total) {
    if (position < 1) return total;
    if (position > total) return 1;
    return position;
}

// --- Top-menu buttons -------------------------------------------------------------

void reportsShowIcons(int sx, int sy, int ex, int ey) {
    // Folders 1 .. FOLDER_CAPACITY-1 that are active and not hidden are stacked upward from ey:
    // the k-th one shown is 30 pixels high at ey - 32k, which leaves a 2-pixel gap. Every button
    // shares id 1, so each click is read right after its button is added.
    CReportPage& rp = ReportPage;
    (void)sy;
    rp.init();
    REPORTRIGHTZONEINFOCUS = 0;
    int k = 0;
    char label[300];
    for (int f = 1; f < CReportPage::FOLDER_CAPACITY; f++) {
        CReportPage::CReportFolder& fo = rp.repfolder[f];
        if (!fo.status || fo.hidden) continue;
        k++;
        snprintf(label, sizeof label, "%s (%d)", fo.title.c_str(), fo.num);
        GUI.setButtonColor("reportbutton");
        tSetFontSize(10);
        // Labels wider than 90 pixels at size 10 drop to size 9; an important folder then
        // overrides both with size 12 and its own colour.
        if (tStrlen(label) > 90) tSetFontSize(9);
        if (fo.importance) {
            tSetFontSize(12);
            GUI.setButtonColor("reportbuttonimportant");
        }
        const int bx = sx, by = ey - 32 * k, bw = ex - sx, bh = 30;
        GUI.addButton(1, bx, by, bw, bh, label);
        if (GUI.checkEvent(1)) {
            // A click opens the report page (L_MODE 4) at the first report of this folder.
            L_MODE = 4;
            H_MODE = 0;
            rp.selectedFolder = f;
            rp.selectedReportNumber = 1;
        }
        const int over = MOUSEX >= bx && MOUSEX < bx + bw && MOUSEY >= by && MOUSEY < by + bh;
        // A right click over the button hides the folder, and this loop skips it from then on. The
        // hit test is half-open, while the focus box below includes its edges.
        if (over && MOUSECLICKED == 3) fo.hidden = 1;
        mapNoFocusNoZoomZone(bx - 2, by - 2, bx + bw + 2, by + bh + 2);
        if (MOUSEX >= bx - 2 && MOUSEX <= bx + bw + 2 && MOUSEY >= by - 2 && MOUSEY <= by + bh + 2)
            REPORTRIGHTZONEINFOCUS = 1;
    }
    // The last button may have left the important colour set, so the default is restored once,
    // after the loop.
    GUI.restoreDefaultButtonColor();
    tSetColor(255, 255, 255);
}

// --- The report page ----------------------------------------------------------------

namespace {
// Draws at the current text position: the background, then the event image over it, both in a 470
// x 200 box, framed by three rectangles one pixel inside each other with alpha 150, 100 and 50.
// Text then resumes 206 pixels below the top.
void drawEventPicture(int image) {
    const int x = tGetX(), y = tGetY();
    char path[255];
    gSetColor(255, 255, 255, 255);
    const int bg = gGetImageIdFromFilename("data/images/events/event-background.png");
    gBlitPart(bg, x, y, 470, 200, 5, 0, 473, 199);
    snprintf(path, sizeof path, "data/images/events/%s", scenarioGetEventImage(image));
    gBlitPart(gGetImageIdFromFilename(path), x, y, 470, 200, 5, 0, 473, 199);
    gRect(x, y, 470, 200, 0, 0, 0, 150);
    gRect(x + 1, y + 1, 468, 198, 0, 0, 0, 100);
    gRect(x + 2, y + 2, 466, 196, 0, 0, 0, 50);
    tSetPosition(x, y + 206);
}

// Also resets both sub-modes, so the target page opens on its first tab and sub-page rather than
// the ones last used.
void gotoPage(int lmode) {
    L_MODE = lmode;
    LS_MODE = 0;
    LSS_MODE = 0;
}

// Declared here so reportsShowAllPage can call it before its definition below.
int drawReportBody(const CReportPage::CReport& r, int sx);
} // namespace

void reportsShowAllPage() {
    CReportPage& rp = ReportPage;
    // Nothing is drawn, not even the help strip, while there are no reports.
    if (rp.numReport < 1) return;
    rp.init();
    const int sx = tGetX();
    // The page's content runs from sx to x = 488.
    const int pagew = 488 - sx;
    char label[300];

    tSetPosition(sx, tGetY() - 5);
    tSetFontSize(14);
    snprintf(label, sizeof label, "All (%d)", rp.numReport);
    GUI.addButton(1, sx - 5, tGetY(), 158, GUI_AUTO, label);
    if (GUI.checkEvent(1)) rp.selectedFolder = -1; // the position is kept (and wrapped below)
    // Column 0 of the first row holds the "All" button, so folders start at column 1. After column
    // 2 they wrap to column 0 of the next row: with four folders the first row is All, A, B, and C
    // and D begin the second.
    int column = 1;
    const int rowh = FontEngine.fontheight + 7 + 2;
    int rowy = tGetY();
    for (int f = 1; f < CReportPage::FOLDER_CAPACITY; f++) {
        if (rp.repfolder[f].status != 1) continue;
        if (column == 3) {
            column = 0;
            rowy += rowh;
        }
        snprintf(label, sizeof label, "%s (%d)", rp.repfolder[f].title.c_str(), rp.repfolder[f].num);
        // An empty folder is drawn in the inactive colour but can still be clicked.
        if (rp.repfolder[f].num == 0) GUI.setButtonColor("GUI-inactivebutton");
        GUI.addButton(1, sx - 5 + 160 * column, rowy, 158, GUI_AUTO, label);
        GUI.restoreDefaultButtonColor();
        if (GUI.checkEvent(1)) {
            rp.selectedFolder = f;
            rp.selectedReportNumber = 1;
        }
        column++;
    }
    tSetFontSize(16);
    tSetPosition(sx, rowy + rowh + 8);

    const int total = rp.countInFolder(rp.selectedFolder);
    const int hx = tGetX() - 2, hy = tGetY();
    interfaceImportantTextArea(hx, hy, pagew, 48);
    tSetFontSize(12);
    // Any selection outside 0 .. FOLDER_CAPACITY-1, such as the -1 of "All", shows folder 0's
    // title.
    const char* ftitle =
        rp.repfolder[rp.selectedFolder >= 0 && rp.selectedFolder < CReportPage::FOLDER_CAPACITY ? rp.selectedFolder : 0]
            .title.c_str();
    tSetPosition(hx + (pagew - tStrlen(ftitle)) / 2, hy + 3);
    tPrint("%s", ftitle);
    tSetFontSize(20);
    snprintf(label, sizeof label, "%d/%d", rp.selectedReportNumber, total);
    const int liney = hy + 3 + 15;
    tSetPosition(hx + (pagew - tStrlen(label)) / 2, liney);
    tPrint("%s", label);
    GUI.addButton(1, sx + 5, liney - 16, 36, 36, " < ");
    const int back = GUI.checkEvent(1);
    GUI.addButton(2, pagew - 24, liney - 16, 36, 36, " > ");
    const int forward = GUI.checkEvent(2);

    // Comma and period always page. Page Up, Page Down and the wheel page only while the page or a
    // folder button has the mouse. Several inputs in one frame add up before the single wrap.
    int pos = rp.selectedReportNumber;
    if (back || SIMPLEKEY == SDLK_COMMA) pos--;
    if (forward || SIMPLEKEY == SDLK_PERIOD) pos++;
    if (INTERFACE_PAGE_IN_FOCUS || REPORTRIGHTZONEINFOCUS) {
        if (SIMPLEKEY == SDLK_PAGEUP) pos--;
        if (SIMPLEKEY == SDLK_PAGEDOWN) pos++;
        if (MOUSEWHEEL < 0) g_wheelAccumulator += 1.0f;
        if (MOUSEWHEEL > 0) g_wheelAccumulator -= 1.0f;
        if (g_wheelAccumulator <= -1.0f) {
            g_wheelAccumulator += 1.0f;
            pos++;
        }
        if (g_wheelAccumulator >= 1.0f) {
            g_wheelAccumulator -= 1.0f;
            pos--;
        }
    }
    rp.selectedReportNumber = reportWrapPosition(pos, total);

    tSetFontSize(16);
    tSetPosition(sx, hy + 48 + 8);
    const int idx = rp.indexInFolder(rp.selectedFolder, rp.selectedReportNumber);
    // A report index below 1 draws no body but keeps the help strip; a body that returns 0 ends
    // the page before the help strip.
    if (idx >= 1 && !drawReportBody(rp.rep[idx], sx)) return;
    tSetColor(255, 255, 255);
    showHelp("report", 746, 10);
}

namespace {
// One report under the header; 0 when the page must end here (a planet id
// out of range), 1 otherwise.
int drawReportBody(const CReportPage::CReport& r, int sx) {
    char label[300];
    // The picture moves the text position below itself, so the title follows it.
    if (r.image) drawEventPicture(r.image);

    tSetFontSize(18);
    tSetColor(248, 227, 116);
    // Remembered so the Find button sits on the title's line and the text can return to that line
    // for the newline.
    const int titley = tGetY();
    tPrint("%s", r.title.c_str());
    const int planetKind = reportIsPlanetKind(r.type);
    // A target of 0 means no planet. Any other target must lie in 0 .. PLANET_MAX (PLANET_MAX
    // included) before it indexes Planet.
    if (planetKind && r.target != 0) {
        // A damaged save or a faulty caller must not index outside the planets.
        if (r.target < 0 || r.target > PLANET_MAX) {
            Log.e("[error] Report planet ID out of range %d.\n", r.target);
            tSetColor(255, 255, 255);
            return 0;
        }
        // In map mode 101 the map draws a marked planet's pathfinding value in red.
        Planet[r.target].pathfindingmark = 1;
        tSetFontSize(12);
        GUI.addButton(1, tGetX() + 16, titley - 3, GUI_AUTO, GUI_AUTO, "Find");
        // Space does the same as the button. It also triggers the Space action of any button drawn
        // later for this report.
        if (GUI.checkEvent(1) || SIMPLEKEY == SDLK_SPACE) mapCenterOnPlanet(r.target);
        tSetFontSize(18);
    }
    tSetPosition(sx, titley);
    tNewline();
    tSetPosition(sx, tGetY() + 5);
    tSetFontSize(16);
    tSetColor(239, 214, 114);
    interfacePrintAutoNewline(r.text.c_str(), 472, 0);
    tSetColor(255, 255, 255);

    // Index 0 is excluded, and so is any index past the end of Personnel.
    const int personnelOk = r.target2 > 0 && r.target2 < (int)Personnel.size();
    if (r.type == REPORT_PERSONNELADDED && personnelOk) {
        personnelDrawFull(r.target2, tGetX() + 192, tGetY() + 43);
    }
    if (r.type == REPORT_PERSONNELDEAD && personnelOk) {
        gSetColor(255, 255, 255, 255);
        // The portrait sits 13 pixels inside the mini frame on both axes (192 - 179).
        gBlit("data/images/portrait/portraitminiframe.png", tGetX() + 179, tGetY() + 30);
        personnelDrawPortrait(r.target2, tGetX() + 192, tGetY() + 43);
    }
    if (r.type == REPORT_BATTLE) {
        tSetFontSize(16);
        // The battle is shown only for a planet in 1 .. PLANET_MAX.
        if (r.target > 0 && r.target <= PLANET_MAX) battleShowBattleOverPlanet(r.target);
        GUI.addButton(3, "List of all battles");
        if (GUI.checkEvent(3) || SIMPLEKEY == SDLK_SPACE) gotoPage(20);
        tNewline();
    }
    if (r.type == REPORT_AUDIENCE) {
        GUI.addButton(3, "Audience");
        if (GUI.checkEvent(3) || SIMPLEKEY == SDLK_SPACE) gotoPage(8);
        tNewline();
    }
    if (r.type == REPORT_NEWERA) scenarioShowReportNewEra();
    if (r.type == REPORT_RESEARCH && r.target != 0) {
        tSetFontSize(16);
        // target is a research field and target2 a technology. Each is checked against its own
        // table with index 0 excluded: the technology's name needs both to be valid, the button
        // only the field.
        const int fieldOk = r.target > 0 && r.target < (int)ResearchField.size();
        const int techOk = r.target2 > 0 && r.target2 < (int)Research.size();
        if (fieldOk) {
            if (techOk) {
                tPrint("%s", Research[r.target2].name);
                tNewline();
            }
            snprintf(label, sizeof label, "Go to Research (%s)", ResearchField[r.target].name);
            GUI.addButton(3, label);
            if (GUI.checkEvent(3) || SIMPLEKEY == SDLK_SPACE) {
                // gotoPage leaves SELECTED_RESEARCHFIELD alone, so the field set after it
                // survives.
                gotoPage(40);
                SELECTED_RESEARCHFIELD = r.target;
            }
            tNewline();
            int next = 0;
            // Later matches overwrite earlier ones, so the queued technology with the highest
            // index in this field is named.
            for (int t = 1; t < (int)Research.size(); t++)
                if (Research[t].field == r.target && Research[t].queue == 1) next = t;
            if (next) {
                tPrint("Next queued: %s", Research[next].name);
                tNewline();
            }
        }
    }
    // target is already known to be at most PLANET_MAX here, because an out-of-range planet
    // returned earlier.
    if (planetKind && r.target > 0) {
        tNewline();
        tNewline();
        planetDrawPlanet(1, r.target, tGetX() + 117, tGetY());
    }
    tSetFontSize(16);
    tNewline();
    return 1;
}
} // namespace

void runReport() {
    // Opens the frame that endPage closes; the report page's contents go between the two calls.
    beginPageEx(0, 0, 0, 0, 5, 30, 1, 0);
    tPrint("Reports");
    tNewline();
    tNewline();
    reportsShowAllPage();
    endPage();
}

void runReportArea(int sy, int ey) {
    (void)sy;
    (void)ey;
}
