// The help page: one page frame whose content H_MODE chooses (the How-to-Play
// hub, a help book's chapter, a context-help page, a document, or one of the
// built-in pages: hot keys, galaxy map, fleet time table, hull details), and
// the text routines the hub and the context help write with.
#include "frontend/help.h"

#include "court/audience.h"
#include "court/personnel_portrait_draw.h"
#include "court/personnel_records.h"
#include "engine/easydraw.h"
#include "engine/gui/gui.h"
#include "engine/image.h"
#include "engine/ini.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/nameddata.h"
#include "engine/text.h"
#include "frontend/frontend.h"
#include "interface/interface.h"
#include "interface/page.h"
#include "interface/screenmodes.h"
#include "military/shipdesign.h"
#include "model/globals.h"
#include "model/planet.h"
#include "model/screenstate.h"

#include <SDL2/SDL_keycode.h>

#include <algorithm>
#include <string>

namespace {
const int KEY_COMMA = 44, KEY_FULLSTOP = 46;
// Button ids: each button of a help page has its own, so none replaces
// another (or a scroller's arrows, 1 and 2) within a frame.
const int ID_PREVIOUS = 5, ID_NEXT = 6, ID_FONTUP = 10, ID_FONTDOWN = 11, ID_HOTKEYS = 20, ID_GALAXYMAP = 21;
// A chapter button's id is 300 + book * 100 + chapter, so chapter 3 of book 2 gets 503, and no two
// books share an id while each has fewer than 100 chapters.
const int ID_CHAPTER = 300; // + book * 100 + chapter

// State that lives for the whole run.
int g_bookFontSize = 16;
// Documents keep their own size, so enlarging a book's text leaves documents as they were.
// helpReset sets both sizes back, and otherwise only fontButtons moves them, keeping them within
// 12 to 20.
int g_docFontSize = 14;
// Scroll of the open chapter in 10-pixel steps. displayPage sets it back to 0 on a frame where
// INTERFACE_PING is set, as a chapter button on the hub does.
int g_bookScroll = 0;
// Scroll of the open document, set back to 0 each time a different document is read.
int g_docScroll = 0;
// g_docPath and g_docText hold the last document read. helpDocs reads the file again only when the
// chosen path differs or g_docLoaded is still 0.
std::string g_docPath;
std::string g_docText;
int g_docLoaded = 0;

// The height of a text wrapped at `width` in the current font, measured
// without drawing.
int measureText(const char* s, int width) {
    // Prints with the cursor past the right edge of the screen and at y 0, so nothing shows and
    // the y the cursor reaches is the wrapped height. The cursor is then put back where the caller
    // had it.
    const int x = tGetX(), y = tGetY();
    tSetPosition(Config.screenwidth + 100, 0);
    interfacePrintAutoNewline(s, width, 1);
    const int h = tGetY();
    tSetPosition(x, y);
    return h;
}

// The page's font-size buttons: "-" (id 11) and "+" (id 10) left of `backx`.
void fontButtons(int backx, int y, int h, int minusOffset, int plusOffset, int& size) {
    GUI.addButton(ID_FONTDOWN, backx - minusOffset, y, 20, h, "-");
    GUI.addTooltip(ID_FONTDOWN, "Decrease font size.");
    if (GUI.checkEvent(ID_FONTDOWN)) size = helpClampFontSize(size - 1);
    GUI.addButton(ID_FONTUP, backx - plusOffset, y, 20, h, "+");
    GUI.addTooltip(ID_FONTUP, "Increase font size.");
    if (GUI.checkEvent(ID_FONTUP)) size = helpClampFontSize(size + 1);
}

// One hub section listing the chapters of a book as buttons; returns its height.
int hubBookSection(int x, int y, int w, const char* heading, int book, int buttonw, int buttonh, int rowh,
                   int headingfont, int titlefont, int extra) {
    CHelpManual& m = HelpManual[book];
    const int n = m.getNumPages();
    // The Lore section gets one row more than it has chapters. For example, 8 manual chapters with
    // rowh 26 and extra 51 give 8 * 26 + 51 = 259 pixels, while 5 lore chapters with rowh 21 and
    // extra 25 give 6 * 21 + 25 = 151.
    const int h = book == HELPBOOK_LORE ? rowh * (n + 1) + extra : n * rowh + extra;
    helpDrawSectionArea(x, y, w, h);
    tSetFontSize(headingfont);
    tSetColor(255, 255, 255);
    // Centres the heading across the section's width.
    tSetPosition(x + (w - tStrlen(heading)) / 2, y + 8);
    tPrint("%s", heading);
    // The first button sits below the heading: 12 pixels plus the heading's font size.
    int by = y + 12 + headingfont;
    for (int k = 1; k <= n; k++) {
        const char* title = m.getPageTitle(k);
        interfaceFitFontSize(title, buttonw - 10, titlefont, 10); // 5 pixels clear at each end
        const int id = ID_CHAPTER + book * 100 + k;
        GUI.addButton(id, x + 10, by, buttonw, buttonh, title);
        if (GUI.checkEvent(id)) {
            // A click opens that book at chapter k once runHelp runs again. INTERFACE_PING lets
            // displayPage start the chapter scrolled to the top.
            H_MODE = HELPMODE_HUB + book;
            HS_MODE = k;
            INTERFACE_PING = 1;
        }
        by += rowh;
    }
    // Leaves the body size of 14 for whatever is drawn after the section.
    tSetFontSize(14);
    return h;
}

// Draws the advisor's frame and office bar, the portrait only when audienceFindSpecialOfficial
// gives an id above 0, and the empire crest tinted in the empire colour at the offsets in the
// audiencecrest:x and audiencecrest:y variables. The last gSetColor keeps the tint out of later
// blits.
void hubAdvisor(int x, int y) {
    gSetColor(255, 255, 255, 255);
    gBlit("data/images/portrait/portraitframe.png", x, y);
    personnelDrawOfficeBar(OFFICE_ADVISOR, x + 28, y - 3);
    const int id = audienceFindSpecialOfficial(OFFICE_ADVISOR);
    if (id > 0) personnelDrawPortrait(id, x + 13, y + 13);
    colorSelect("empire");
    gSetColor(colorGetR(), colorGetG(), colorGetB(), 255);
    gBlit("data/images/crest/empire.png", getVariable("audiencecrest:x") + x + 13, getVariable("audiencecrest:y") + y,
          64, 64);
    gSetColor(255, 255, 255, 255);
}

void hub(int ix, int iy) {
    // The left column, 440 wide, holds How to Play, then Tips placed below it by the first
    // section's returned height plus a 32-pixel gap.
    const int h1 = hubBookSection(ix, iy, 440, "How to Play", HELPBOOK_MANUAL, 420, 25, 26, 20, 16, 51);
    hubBookSection(ix, iy + h1 + 2 * 16, 440, "Tips", HELPBOOK_TIPS, 420, 25, 26, 20, 16, 51);

    // The advisor sits right of the 195-wide Interface column, which starts 450 pixels in.
    hubAdvisor(ix + 655, iy);

    const int cx = ix + 450;
    // The Interface box is 85 tall. Its two buttons switch H_MODE to a built-in page that runHelp
    // draws through its switch.
    helpDrawSectionArea(cx, iy, 195, 85);
    tSetFontSize(20);
    tSetColor(255, 255, 255);
    tSetPosition(cx + (195 - tStrlen("Interface")) / 2, iy + 8);
    tPrint("Interface");
    tSetFontSize(14);
    GUI.addButton(ID_HOTKEYS, cx + 10, iy + 36, 175, 20, "Hot Keys");
    if (GUI.checkEvent(ID_HOTKEYS)) H_MODE = HELPMODE_HOTKEYS;
    GUI.addButton(ID_GALAXYMAP, cx + 10, iy + 58, 175, 20, "Galaxy map");
    if (GUI.checkEvent(ID_GALAXYMAP)) H_MODE = HELPMODE_GALAXYMAP;

    // Lore goes under the Interface box with the same 32-pixel gap, in narrower 21-pixel rows.
    hubBookSection(cx, iy + 85 + 2 * 16, 195, "Lore", HELPBOOK_LORE, 175, 20, 21, 20, 14, 25);
}

void drawDocument(const char* text, int x, int y, int w, int h, int scroll, int fontsize) {
    tSetFontSize(fontsize);
    tSetColor(255, 255, 255);
    gClipping(x, y, w, h);
    gSetMode(4, 1);
    tSetPosition(x, y - 10 * scroll);
    interfacePrintAutoNewline(text, w, 0);
    gSetMode(4, 0);
}
} // namespace

void helpReset() {
    // Books are cleared so their tables of contents and chapters are read again on next use; the
    // cached document is dropped the same way.
    for (CHelpManual& m : HelpManual) m.clear();
    g_bookFontSize = 16;
    g_docFontSize = 14;
    g_bookScroll = g_docScroll = 0;
    g_docPath.clear();
    g_docText.clear();
    g_docLoaded = 0;
}

// Any nonzero `document` asks for the documents' size.
int helpGetFontSize(int document) { return document ? g_docFontSize : g_bookFontSize; }

// --- Text routines ------------------------------------------------------------

void helpHowToPlay_subtitle(const char* s) {
    // Help.sx and Help.ex must already hold the column set by helpHowToPlay. The plate runs from 4
    // pixels inside each edge, starts 2 pixels above the cursor and is 4 pixels taller than the
    // 20-pixel font.
    tSetFontSize(20);
    // The dark blue title sits on a light plate across the column: on the
    // page's own dark panel it could not be read.
    gFillRect(Help.sx + 4, tGetY() - 2, Help.ex - Help.sx - 8, FontEngine.fontheight + 4, 176, 186, 204, 255);
    gSetColor(255, 255, 255, 255);
    tSetColor(0, 0, 50);
    // The title is centred between Help.sx and Help.ex. The cursor then returns to the x the line
    // started at, so the following text keeps its left margin.
    const int linestart = tGetX();
    tSetPosition((Help.sx + Help.ex) / 2 - tStrlen(s) / 2, tGetY());
    tPrint("%s", s);
    tSetPosition(linestart, tGetY());
    tNewline();
    tSetPosition(linestart, tGetY() + 8); // clear of the plate
    // Back to the white 14-pixel body text the other routines expect.
    tSetFontSize(14);
    tSetColor(255, 255, 255);
}

void helpHowToPlay_highlight(const char* s) {
    // A green 18-pixel line, after which the body style is restored.
    tSetFontSize(18);
    tSetColor("green");
    tPrint("%s", s);
    tNewline();
    tSetFontSize(14);
    tSetColor(255, 255, 255);
}

void helpHowToPlay_text(const char* s) {
    // Wraps at Help.textareawidth (782 after helpHowToPlay), then moves to a new line.
    interfacePrintAutoNewline(s, Help.textareawidth, 0);
    tNewline();
}

void helpHowToPlay_button(int v, const char* s) {
    // A button leaves the text cursor after its label: the next line starts where this one did.
    const int x = tGetX(), y = tGetY();
    // Each sub-page button has its own id, HELP_ID_SUBPAGE + v. A click makes v the shown sub-page
    // through HS_MODE, and the 420 by 30 button moves the cursor 30 pixels down.
    const int id = HELP_ID_SUBPAGE + v;
    GUI.addButton(id, x, y, 420, 30, s);
    if (GUI.checkEvent(id)) HS_MODE = v;
    tSetPositionCurrentOnly(x, y + 30);
}

// Two 1-pixel black outlines around a grey fill. The cursor is left 10 pixels in from the top
// left, in size 14, for the section's content.
void helpDrawSectionArea(int x, int y, int w, int h) {
    gRect(x, y, w, h, 0, 0, 0, 255);
    gRect(x + 1, y + 1, w - 2, h - 2, 0, 0, 0, 255);
    gFillRect(x + 2, y + 2, w - 4, h - 4, 130, 130, 130, 255);
    gSetColor(255, 255, 255, 255);
    tSetFontSize(14);
    tSetPosition(x + 10, y + 10);
}

void helpInterfaceDrawBackButton() {
    const char* back = "Back";
    // The button's right edge lands 775 pixels right of the cursor, whatever the label's width.
    const int w = tStrlen(back) + 10;
    const int x = tGetX(), y = tGetY();
    GUI.addButton(HELP_ID_BACK, x + 775 - w, y - 4, w, GUI_AUTO, back);
    // The Back key counts as a click. Either one also sets MM_MODE to 1 and returns help to the
    // hub.
    if (GUI.checkEvent(HELP_ID_BACK) || frontendBackKey()) {
        MM_MODE = 1;
        H_MODE = HELPMODE_HUB;
    }
    tSetPositionCurrentOnly(x, y - 5);
}

// --- The page -----------------------------------------------------------------

void runHelp(int centerpage) {
    // helpDefineBooks only stores file names, so calling it on every run of the page does not
    // reload any book.
    helpDefineBooks();
    if (centerpage)
        beginPageCenter(0, 0);
    else
        beginPage(0, 0);
    tSetColor(255, 255, 255);
    tSetFontSize(16);

    // The ranges are tested in this order, so a mode in the hub range is never handled as a
    // context or document mode. Only a mode outside all three reaches the built-in pages below.
    if (H_MODE >= HELPMODE_HUB && H_MODE <= 999) {
        helpHowToPlay(H_MODE);
    } else if (H_MODE >= HELPMODE_CONTEXTFIRST && H_MODE <= HELPMODE_CONTEXTLAST) {
        helpContext(H_MODE);
    } else if (H_MODE >= HELPMODE_DOCUMENTFIRST) {
        helpDocs(0, H_MODE);
    } else {
        tPrint("Help");
        tNewline();
        tNewline();
        tSetFontSize(14);
        tSetColor("help-text");
        switch (H_MODE) {
        case HELPMODE_TIMETABLE:
            helpInterfaceDrawBackButton();
            helpTimeTable();
            break;
        case HELPMODE_HULLDETAILS:
            helpInterfaceDrawBackButton();
            helpHullDetails(HS_MODE);
            break;
        case HELPMODE_HOTKEYS:
            helpInterfaceDrawBackButton();
            tSetFontSize(20);
            tPrint("HOT KEYS");
            tNewline(); // at the heading's size, so the list starts below it
            tSetFontSize(16);
            helpDisplayHotKeys();
            break;
        case HELPMODE_GALAXYMAP:
            helpInterfaceDrawBackButton();
            tSetFontSize(20);
            tPrint("Galaxy map");
            tNewline();
            tSetFontSize(16);
            helpDisplayGalaxyMap();
            break;
        // An unknown mode shows only the "Help" heading.
        default: break;
        }
        // The built-in pages leave their own colour and size; these are reset before endPage.
        tSetColor(255, 255, 255);
        tSetFontSize(16);
    }
    endPage();
}

void helpHowToPlay(int mode) {
    tPrint("Help");
    tNewline();
    tNewline();
    tSetPosition(tGetX(), tGetY() - 5);
    // The panel starts 6 pixels left of the cursor. Its edges and text width are stored in Help
    // for the text routines, so those must run after this.
    const int x0 = tGetX() - 6, y0 = tGetY();
    gFillRect(x0, y0, 790, 655, 50, 50, 50, 50);
    gSetColor(255, 255, 255, 255);
    Help.sx = x0;
    Help.ex = x0 + 790;
    Help.textareawidth = 782;

    if (mode > HELPMODE_HUB) {
        tSetPosition(tGetX(), tGetY() - 24);
        // Books 1 to 9 fit the 10 entries of HelpManual. An out-of-range number is logged and
        // nothing more is drawn.
        const int book = mode - HELPMODE_HUB;
        if (book < 1 || book > 9) {
            Log.e("[Help] manual id out of range (%d) - ABORTED\n", book);
            return;
        }
        HelpManual[book].displayPage(book, HS_MODE);
        return;
    }
    hub(x0 + 8, y0 + 9);
}

void CHelpManual::displayPage(int manual, int page) {
    (void)manual;
    const char* title = getPageTitle(page);
    const char* content = getPageContent(page);
    const int n = getNumPages();
    // The chapter area is 780 by 660, starting 8 pixels right of and 20 below the cursor.
    const int ax = tGetX() + 8, ay = tGetY() + 20, aw = 780, ah = 660;

    tSetFontSize(18);
    tSetColor("green");
    // The title is centred within the first 650 pixels, left of the Back and font buttons.
    tSetPosition(ax + (650 - tStrlen(title)) / 2, ay + 10);
    tPrint("%s", title);
    tSetColor(255, 255, 255);

    // Only the colour is disabled: a click still arrives, and helpPageFlip keeps the page at 1.
    if (page <= 1) GUI.setButtonColorDisabled();
    GUI.addButton(ID_PREVIOUS, ax, ay + 5, GUI_AUTO, 30, " < ");
    GUI.restoreDefaultButtonColor();
    int delta = 0;
    // The comma key acts as "<". If both arrows fire on one frame, the later "next" wins.
    if (GUI.checkEvent(ID_PREVIOUS) || SIMPLEKEY == KEY_COMMA) delta = -1;
    // Right of the title, left of the font-size buttons whatever the font's widths.
    tSetFontSize(16);
    const char* back = "Back";
    const int bw = tStrlen(back) + 10;
    const int backx = ax + aw - 20 - bw;
    tSetFontSize(18);
    // For example, a Back label measuring 30 (bw 40) gives backx = ax + 720. With " > " measuring
    // 20, the second bound is ax + 720 - 56 - 30 = ax + 634, so the button goes at ax + 626. The
    // 50 keeps it clear of the "-" font button.
    const int nextx = std::min(ax + 626, backx - 50 - 6 - (tStrlen(" > ") + 10));
    if (page >= n) GUI.setButtonColorDisabled();
    GUI.addButton(ID_NEXT, nextx, ay + 5, GUI_AUTO, 30, " > ");
    GUI.restoreDefaultButtonColor();
    if (GUI.checkEvent(ID_NEXT) || SIMPLEKEY == KEY_FULLSTOP) delta = 1;
    // The page changes only through helpPageFlip, which keeps it within 1 to n.
    HS_MODE = helpPageFlip(HS_MODE, delta, n);

    tSetFontSize(16);
    GUI.addButton(HELP_ID_BACK, backx, ay + 5, bw, 30, back);
    // Unlike helpInterfaceDrawBackButton, this leaves MM_MODE untouched.
    if (GUI.checkEvent(HELP_ID_BACK) || frontendBackKey()) H_MODE = HELPMODE_HUB;
    fontButtons(backx, ay + 5, 30, 50, 25, g_bookFontSize);

    // The text keeps the same 18-pixel margin on both sides of the area.
    const int tw = aw - 36;
    tSetFontSize(g_bookFontSize);
    // The text is measured at 744 pixels wide in the chosen size. The scroller appears only when
    // the text is taller than 660, with height / 10 steps: 1500 pixels give 150.
    const int height = measureText(content, tw);
    if (INTERFACE_PING) g_bookScroll = 0;
    if (height > ah) {
        g_bookScroll = interfaceScroller(ax - 10, ay + 45, ay + ah, g_bookScroll, 0, height / 10, ah / g_bookFontSize,
                                         10, 1, 1, 0);
    }
    // When the text fits, 0 is passed so a leftover g_bookScroll cannot shift it. The visible part
    // is clipped to 610 pixels.
    drawDocument(content, ax + 18, ay + 40, tw, 610, height > ah ? g_bookScroll : 0, g_bookFontSize);
    tSetFontSize(16);
}

void helpDocs(int fullscreen, int v) {
    std::string title, path;
    helpDocsSelect(v, title, path);
    // The file is read again only when the number selects another path. A failed read leaves an
    // empty text, which is cached like any other.
    if (!g_docLoaded || path != g_docPath) {
        g_docLoaded = 1;
        g_docPath = path;
        helpReadTextFile(path.c_str(), g_docText);
        g_docScroll = 0;
    }

    int ax, ay, aw, ah;
    // Full screen fills the screen less its margins: with a width of 1280, aw is 1280 - 18 - 18 =
    // 1244. Otherwise the area matches a chapter's 780 by 660.
    if (fullscreen) {
        ax = 18;
        ay = 10;
        aw = Config.screenwidth - 18 - ax;
        ah = Config.screenheight - 28 - ay;
        GUI.setLayoutColor("GUIlayout-bg");
        GUI.drawLayoutBackground(ax, ay, ax + aw, ay + ah);
        GUI.drawLayoutExtrude(ax + 5, ay + 35, ax + aw - 5, ay + ah - 5);
    } else {
        ax = 18;
        ay = tGetY() + 20;
        aw = 780;
        ah = 660;
    }
    tSetFontSize(16);
    tSetColor(255, 255, 255);
    tSetPosition(ax + 10, ay + 10);
    tPrint("%s", title.c_str());

    const char* back = "Back";
    const int bw = tStrlen(back) + 10;
    const int backx = ax + aw - 20 - bw;
    // The buttons take the height of the 16-pixel font plus 7.
    const int bh = FontEngine.fontheight + 7;
    // Button 1, as on every page of the main menu; the scroller that reuses the
    // id is drawn after it has been checked.
    GUI.addButton(1, backx, ay + 6, bw, bh, back);
    if (GUI.checkEvent(1) || frontendBackKey()) {
        MM_MODE = 1;
        H_MODE = HELPMODE_HUB;
    }
    // Offsets 60 and 30 put the "-" 60 and the "+" 30 pixels left of Back, leaving 10-pixel gaps.
    fontButtons(backx, ay + 6, bh, 60, 30, g_docFontSize);

    tSetFontSize(g_docFontSize);
    const int tw = aw - 36; // the same 18-pixel margin on both sides
    const int height = measureText(g_docText.c_str(), tw);
    // A full-screen document never scrolls; only its top, clipped to ah - 50, is shown.
    int scroll = 0;
    if (!fullscreen && height > ah) {
        g_docScroll =
            interfaceScroller(ax - 10, ay + 45, ay + ah, g_docScroll, 0, height / 10, ah / g_docFontSize, 10, 1, 1, 0);
        scroll = g_docScroll;
    }
    // ah - 50 gives 610 pixels in the framed layout, the same as a chapter.
    drawDocument(g_docText.c_str(), ax + 18, ay + 40, tw, ah - 50, scroll, g_docFontSize);
    tSetFontSize(16);
}

// --- Built-in pages -------------------------------------------------------------

void helpDisplayHotKeyItem(const char* key, const char* keyplus, const char* desc) {
    // The key appears in the empire colour inside dimmer brackets, then an optional white
    // qualifier such as "{map}", then the description after two spaces. The shadow colour is set
    // to black before the line ends.
    tSetSmartColor("empire", 0.8f);
    tPrint(" [");
    tSetColor("empire");
    tPrint("%s", key);
    tSetSmartColor("empire", 0.8f);
    tPrint("]");
    if (keyplus && keyplus[0]) {
        tSetColor(255, 255, 255);
        tPrint(" %s", keyplus);
    }
    tSetColor(255, 255, 255);
    tPrint("  %s", desc);
    tSetShadowColor(0, 0, 0);
    tNewline();
}

void helpDisplayHotKeys() {
    static const struct {
        const char *key, *plus, *desc;
    } ITEMS[] = {
        {"ESC", "", "quick menu (load/save/quit)"},
        {"F1-F5", "", "top menu access"},
        {"1-6", "", "top menu sub tab access"},
        {"z,x,c,v", "", "map mode"},
        {"h", "", "help"},
        {"p", "", "list of planets"},
        {"CTRL", "{press and hold}", "hide some information on the map"},
        {"ALT", "", "open/close reports"},
        {"SPACE", "", "auto trigger all battles"},
        {"ENTER", "", "end turn"},
        {"HOME", "{map}", "go to Terra"},
        {"PAGE UP/+", "{map}", "zoom map"},
        {"PAGE DOWN/-", "{map}", "zoom map"},
        {"PAGE UP/PAGE DOWN/HOME/END", "{scroller}", "move scroller"},
        {"BACKSPACE", "", "'Back' button (for example on help screen)"},
        {"</>", "", "Previous/next (help and report screens)"},
        {"PrtScn", "", "take screenshot"},
    };
    tNewline();
    int n = 0;
    for (const auto& it : ITEMS) {
        helpDisplayHotKeyItem(it.key, it.plus, it.desc);
        // A blank line after the tenth of the 17 entries splits the list into 10 and 7.
        if (++n == 10) tNewline();
    }
}

// The hub's text routines wrap at Help.textareawidth and centre on Help.sx and Help.ex, which
// helpHowToPlay sets; this page does not set them.
void helpDisplayGalaxyMap() {
    tNewline();
    helpHowToPlay_highlight("Navigating galaxy map");
    helpHowToPlay_text("Zooming map: -/+, PAGE UP/PAGE DOWN, mouse wheel zoom in and out the map.");
    helpHowToPlay_text("Moving map: use arrow keys or WASD keys to move the map around. You can also click and hold "
                       "LEFT MOUSE BUTTON to drag the map around.");
    helpHowToPlay_text("Minimap: alternatively you can click on the top right minimap to center the galaxy map.");
    helpHowToPlay_highlight("Moving squadrons");
    helpHowToPlay_text("Click LEFT MOUSE BUTTON to select a squadron icon on the map, you will see a list of "
                       "squadrons, unselect those you don't want to move.");
    helpHowToPlay_text("When you have those selected move mouse to the destination planet and click RIGHT MOUSE "
                       "BUTTON to issue movement order. The icon will change and show time to arrival.");
    helpHowToPlay_text("Squadrons will enter warp at the end of turn, at this point you can't change their orders.");
}

void helpTimeTable() {
    // Section label: two line breaks, then a 10-pixel caption, with the size returned to 16.
    auto heading = [](const char* s) {
        tNewline();
        tNewline();
        tSetFontSize(10);
        tPrint("%s", s);
        tSetFontSize(16);
    };
    auto line = [](const char* s) {
        tPrint("%s", s);
        tNewline();
    };
    char buf[256];
    tSetFontSize(16);
    line("Imperial shipyards and headquarters are located on the imperial capital world.");
    const int cap = Game.capitalplanetid;
    // The capital id is checked against Planet's range; outside it, the name is left empty.
    snprintf(buf, sizeof buf, "Losing that world (%s) means an immediate fall of the Empire.",
             cap >= 0 && cap < PLANET_NUM ? Planet[cap].name : "");
    line(buf);

    heading("Ships travel:\n");
    // The turn ranges here and below are fixed numbers. The production times and bonus chances
    // come from Gamerules and Game.
    snprintf(buf, sizeof buf, "Ships travel time between shipyard and squadron %d-%d turns (CommRange)", 1, 5);
    line(buf);

    heading("Ships repair & production:\n");
    snprintf(buf, sizeof buf, "Damaged ships are repaired in %d-%d turns", 1, 3);
    line(buf);
    // "%%" prints one percent sign.
    snprintf(buf, sizeof buf, "Repair bonus %d%% chance that repair will take 1 turn less (1 turn minimum)",
             Game.quickershiprepairchance);
    line(buf);
    snprintf(buf, sizeof buf, "Escort ships are constructed in %d turns", Gamerules.escortshipproductiontime);
    line(buf);
    snprintf(buf, sizeof buf, "Capital ships are constructed in %d turns", Gamerules.capitalshipproductiontime);
    line(buf);
    snprintf(buf, sizeof buf, "Construction bonus %d%% chance that production will take 1 turn less (1 turn minimum)",
             Game.quickershipproductionchance);
    line(buf);

    heading("Squadrons travel:\n");
    tPrint("Squadrons use 1 turn per system traveled (starlane). \n");
    tPrint("If the travel time exceeds 9 turns the DeepJump is used \n(9 turns to move anywhere in the galaxy)");
    tNewline();
    tPrint("Once in warp there is no communication with squadrons \n(can't change the destination, but ships can "
           "still join the squadron).");
    tNewline();
    tPrint("Note that individual ships usually travel faster than squadrons.");
    tNewline();
}

void helpHullDetails(int design) {
    // Design 0 is refused, like any id past the end of ShipDesign.
    if (design < 1 || design >= (int)ShipDesign.size()) {
        Log.e("Help: design ID invalid!\n");
        return;
    }
    const CShipDesign& d = ShipDesign[design];
    tSetFontSize(20);
    tPrint("Class");
    tNewline();
    tSetFontSize(16);
    tPrint("%s", getShipDesignSizeclassName(d.sizeclass));
    tNewline();
    tDrawImage("data/images/tonnage.png", tGetFontSize());
    tPrint("Tonnage %d", d.tonnage);
    tNewline();
    tPrint("HP %d", d.hp);
    tNewline();
    tPrint("Production time %d turns", d.productiontime);
    tNewline();
    tSetFontSize(10);
    tPrint("All hulls belonging to a class share several characteristics (like tonnage, HP, size, maneuverability, "
           "fuel consumption, crew needed).");
    tSetFontSize(16);
    tNewline();
    tNewline();
    // The hull image is drawn 10 pixels up, and the cursor is moved back down by 10 after it.
    tSetPosition(tGetX(), tGetY() - 10);
    tDrawImage(d.image, 0);
    tSetPosition(tGetX(), tGetY() + 10);
    tSetFontSize(20);
    tPrint("%s", d.name);
    tNewline();
    tSetFontSize(16);
    // The design's description wraps at 760 pixels.
    interfacePrintAutoNewline(d.desc, 760, 0);
}
