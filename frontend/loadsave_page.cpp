// The body of the Load and Save windows: the list of saved games with a
// preview of each header, the name field, and the Load or Save and Delete
// buttons. What it does lives in frontend/loadsave.cpp.
#include "engine/easydraw.h"
#include "engine/gui/gui.h"
#include "engine/gui/tooltip.h"
#include "engine/input.h"
#include "engine/text.h"
#include "frontend/frontend.h"
#include "frontend/loadsave.h"
#include "interface/interface.h"
#include "interface/page.h"
#include "interface/screenmodes.h"
#include "model/savename.h"
#include "model/screenstate.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {
// Eight rows show at once. Each row button is 60 pixels high and rows start 64 apart, so the
// 2-pixel frame drawn around the highlighted row fits in the 4-pixel gap.
const int ROWS = 8, ROW_W = 545, ROW_H = 60, ROW_STEP = 64;

// Shown on an unloadable row and on the Load button when such a row is highlighted, in the load
// window only.
const char* CANNOT_LOAD =
    "You can't load this savegame, possible cause:\n- the file is from an incompatible version of the game (during "
    "Early Access there is no files compatibility)\n- it's not a Velkaran .sav file";

// Draws one listed save as a button labelled with its file name in parentheses, with header
// details below. Status 1 marks a save that can be loaded; any other status is drawn red. A click
// highlights the row and sets justselected, which the save window uses to copy that save's name
// into the field on that frame.
void drawRow(const CSaveListEntry& e, int x, int y, char mode, CLoadSaveBrowser& b, int& justselected) {
    const int valid = e.status == 1;
    if (e.name != b.selected) GUI.setButtonColorUnselected();
    if (!valid) GUI.setButtonColor("red");
    tSetFontSize(16);
    char label[300];
    snprintf(label, sizeof(label), "(%s)", e.name.c_str());
    GUI.addButton(999, x, y, ROW_W, ROW_H, label);
    GUI.restoreDefaultButtonColor();
    if (GUI.checkEvent(999)) {
        b.select(e.name);
        justselected = 1;
    }
    if (mode == 'l' && !valid) GUI.addTooltip(999, CANNOT_LOAD);
    // A damaged row is red whether highlighted or not: the frame tells them apart.
    if (e.name == b.selected) gRect(x - 2, y - 2, ROW_W + 4, ROW_H + 4, 240, 200, 90, 255);

    tSetFontSize(12);
    tSetColor(0, 0, 0);
    const CSaveFileHeader& h = e.header;
    // A loadable save shows its date, time, scenario and turn at the bottom left. Its version is
    // measured so that it ends 5 pixels before the row's right edge.
    if (valid) {
        tSetPosition(x + 5, y + 44);
        tPrint("Date: %d.%d.%d  (%d:%02d)  ", h.year, h.month, h.day, h.hour, h.minute);
        tPrint("Scenario:%d Turn:%d ", h.gamemode, h.turn);
        char version[80];
        snprintf(version, sizeof(version), "version:%d.%d.%d  (SV:%d)", h.major, h.minor, h.path, h.saveversion);
        tSetPosition(x + ROW_W - 5 - tStrlen(version), y + 5);
        tPrint("%s", version);
    } else {
        tSetPosition(x + 5, y + 44);
        // Any status other than the two version codes is shown as damaged.
        tPrint("%s", e.status == SAVEGAME_TOONEW   ? "Saved by a newer version of the game"
                     : e.status == SAVEGAME_TOOOLD ? "Saved by a version too old to load"
                                                   : "Damaged, or not a Velkaran saved game");
    }
    tSetColor(255, 255, 255);
}

// Under the title: the result of the last action, or why a typed name is refused.
void drawStatus(int sx, int sy, int pagew, const std::string& text, int error) {
    // An empty text draws nothing, so a cleared message leaves the line blank.
    if (text.empty()) return;
    tSetFontSize(14);
    tSetColor(error ? "red" : "green");
    // The text starts 70 pixels in and keeps 100 free on the right, so 170 of the page width is
    // taken off.
    const std::string s = interfaceShortenToWidth(text, pagew - 170);
    tSetPosition(sx + 70, sy + 12);
    tPrint("%s", s.c_str());
    tSetColor(255, 255, 255);
}

// The working directory plus SAVE_FOLDER, shown in the footer tooltip. When getcwd fails, for
// example on a path longer than 1024 bytes, only the relative folder is shown.
std::string saveFolderShown() {
    char cwd[1024];
    std::string base = getcwd(cwd, sizeof(cwd)) ? std::string(cwd) + "/" : std::string();
    return base + SAVE_FOLDER;
}
} // namespace

// One frame of the window. Mode 'l' is the load window; otherwise it is the save window, and only
// mode 's' checks typed names. Each frame first resets on opening, then lists the folder again,
// then takes the box's answer, and only then draws rows, field, status and buttons.
void internal_LoadSave(char mode, int sx, int sy, int pagew, int pageh) {
    CLoadSaveBrowser& b = LoadSaveBrowser;
    // The opening frame empties the field and clears the message, the open question and the typing
    // note. It also forces a full listing through refresh.
    const int fresh = LOADSAVE_JUSTCALLED;
    if (fresh) {
        interfaceInputText(-1, 0, nullptr);
        GUI.setFreezeMode(1); // the click that opened the window selects nothing
        LOADSAVE_JUSTCALLED = 0;
        b.message.clear();
        b.askedtype = 0;
        b.typednote.clear();
    }
    interfaceInputText(-3, SAVELIST_TYPEDNAME_MAX, nullptr);
    b.refresh(fresh);
    b.answer();

    const int count = (int)b.entries.size();
    const int top = tGetY();
    // scroll is the index of the first row shown. For example, with 12 saves and scroll 4, entries
    // 4 to 11 fill the eight rows.
    b.scroll = interfaceScroller(sx + 10, top + 8, top + ROWS * ROW_STEP, b.scroll, 0, count, ROWS, 1, 1, 1, 0);

    int justselected = 0;
    for (int k = 0; k < ROWS; k++) {
        const int i = b.scroll + k;
        // A short list stops here and leaves the lower rows empty.
        if (i >= count) break;
        drawRow(b.entries[(size_t)i], sx + 40, top + k * ROW_STEP, mode, b, justselected);
    }
    if (count == 0) {
        tSetFontSize(16);
        tSetColor(200, 200, 200);
        tSetPosition(sx + 40, top + 10);
        tPrint("%s", mode == 'l' ? "There are no saved games yet." : "No saved games yet: type a name below.");
        tSetColor(255, 255, 255);
    }

    // Looked up by name after the rows are drawn, so a click in this frame already counts for the
    // field and buttons.
    const CSaveListEntry* sel = b.selectedEntry();
    const int selectedValid = sel && sel->status == 1;

    // Name field.
    const int ny = sy + pageh - 70;
    tSetFontSize(16);
    interfaceImportantTextArea(sx + 12, ny, pagew - 20, 30);
    tSetPosition(sx + 17, ny + 5);
    const char* typed = "";
    if (mode == 'l') {
        if (sel) tPrint("%s", sel->display.c_str());
    } else {
        // Only on the frame a row was clicked does the field take that save's shown name; typing
        // after that is kept.
        if (justselected && sel) interfaceInputText(-2, 0, sel->display.c_str());
        typed = interfaceInputText(0, 0, nullptr);
        b.typednote.update("save name", SAVELIST_TYPEDNAME_MAX, interfaceInputTextDropped(), interfaceInputTextCut(),
                           (int)strlen(typed));
        b.typednote.draw(sx + 17, ny);
    }
    // Spaces at the ends are trimmed before checking. Names are checked only in the save window
    // and only when something was typed, so an empty field shows the last message instead of a
    // refusal.
    const std::string name = savelistTrimName(typed);
    const char* refusal = mode == 's' && typed[0] ? savelistCheckTypedName(name.c_str()) : nullptr;
    if (refusal)
        drawStatus(sx, sy, pagew, refusal, 1);
    else
        drawStatus(sx, sy, pagew, b.message, b.messageerror);

    // Buttons.
    const int by = ny + 32;
    tSetFontSize(20);
    if (mode == 'l') {
        if (!selectedValid) GUI.setButtonColorUnselected();
        GUI.addButton(999, sx + 10, by, GUI_AUTO, GUI_AUTO, " Load ");
        GUI.restoreDefaultButtonColor();
        if (sel && !selectedValid) GUI.addTooltip(999, CANNOT_LOAD);
        // Pressed on a damaged save, it says why that save cannot be loaded.
        if (GUI.checkEvent(999) && sel && b.load() == SAVEGAME_OK) {
            // After a successful load, both menus' pages are closed and the main mode change is
            // flagged.
            QM_MODE = 0;
            MM_MODE = 0; // leaving the game later shows the menu's buttons
            MAINMODE_JUSTCHANGED = 1;
        }
    } else {
        // With an empty field or a refused name, Save is greyed and its click is ignored.
        const int canSave = typed[0] && !refusal;
        if (!canSave) GUI.setButtonColorUnselected();
        GUI.addButton(999, sx + 10, by, GUI_AUTO, GUI_AUTO, " Save ");
        GUI.restoreDefaultButtonColor();
        if (GUI.checkEvent(999) && canSave) {
            // Writes under the trimmed name, not the raw typing.
            b.save(name.c_str());
            // The field shows the name the file took.
            if (name != typed) interfaceInputText(-2, 0, name.c_str());
        }
    }
    const char* del = " Delete ";
    if (!sel) GUI.setButtonColorUnselected();
    // Right-aligned: its left edge is the page's right edge minus 20, minus the label width, minus
    // 10.
    GUI.addButton(998, sx + pagew - 20 - tStrlen(del) - 10, by, GUI_AUTO, GUI_AUTO, del);
    GUI.restoreDefaultButtonColor();
    // This only asks. The file is removed in answer() once the box is confirmed, and askDelete
    // does nothing when no row is highlighted.
    if (GUI.checkEvent(998)) b.askDelete();

    // Footer.
    tSetFontSize(12);
    const char* where = "Where savefiles are located?";
    tSetPosition(sx + (pagew - tStrlen(where)) / 2, by + 6);
    beginTooltip();
    tPrint("%s", where);
    endTooltip("Save files located at: \n" + saveFolderShown());
    GUI.restoreDefaultButtonColor();
    // Restores the usual font size for whatever is drawn after the page.
    tSetFontSize(16);
}
