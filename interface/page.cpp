// Page frames and widgets shared by every page: frames, scroller, text input,
// word wrap, mini help, pictures, text areas and the inline owner crest.
#include "interface/page.h"

#include "engine/audio.h"
#include "engine/easydraw.h"
#include "engine/gui/gui.h"
#include "engine/gui/tooltip.h"
#include "engine/ini.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/nameddata.h"
#include "engine/text.h"
#include "interface/mapnofocus.h"
#include "interface/screenmodes.h"
#include "model/globals.h"
#include "model/screenstate.h"

#include <SDL2/SDL_keycode.h>

#include <cstdio>
#include <cstring>

// Set by beginPageEx to the frame width less 30 (780 for a wide page, 470 for a narrow one);
// showHelpString derives its wrap width from it.
int INTERFACE_PAGE_WIDTH = 0;
// 1 while the mouse is inside the frame drawn by the latest beginPageEx call, else 0; it is
// recomputed at every call.
int INTERFACE_PAGE_IN_FOCUS = 0;
// Height of the mini help text last drawn by showHelpString; interfaceReset sets it back to 0 at
// each frame end.
int INTERFACE_MINIHELP_HEIGHT = 0;
// interfaceInputText sets this to 1 and clears the flag below; interfaceReset then clears the mode
// only if no field ran since the last frame end. So the mode lasts exactly as long as a field is
// drawn every frame, and pageTabs uses it to keep digit keys for typing.
int INTERFACE_INPUTTEXT_MODE = 0;
int INTERFACE_INPUTTEXT_MODE_PREPARETOCLEAR = 0;

namespace {
const char* IMG_TITLE_BEGIN = "data/images/interface/title-begin.bmp";
const char* IMG_TITLE_MID = "data/images/interface/title-mid.bmp";
const char* IMG_TITLE_END = "data/images/interface/title-end.bmp";
const char* IMG_CLOSE = "data/images/interface/iclose.bmp";
const char* IMG_HELP = "data/images/interface/ihelp.bmp";
const char* IMG_SCROLL_UP = "data/images/interface/scrollerarrow-up.bmp";
const char* IMG_SCROLL_DOWN = "data/images/interface/scrollerarrow-down.bmp";

// Scrollers allowed per frame. Each interfaceScroller call takes the next slot, so a scroller
// keeps its drag state only if scrollers are drawn in the same order every frame.
const int SCROLLER_MAX = 10;
// -1 before the first scroller of a frame; interfaceScroller with code 1024 (called by
// interfaceReset) sets it back.
int g_scrollerInstance = -1;
CScrollerMemory g_scroller[16];

// The single buffer behind whichever text field is drawn; all fields share it, so a field must be
// cleared or set (code -1 or -2) when it first appears.
char g_inputText[INPUTTEXT_BUFFERSIZE] = {0};
// Set through interfaceInputText code -3 and capped again by inputTextLimit at each key.
int g_inputMaxLength = 999;
// Typed characters the field left out since it was last emptied or set:
// outside its character set, and past its length.
int g_inputDropped = 0, g_inputCut = 0;
// The field's own state while a field under the window types into a copy of it.
char g_heldText[INPUTTEXT_BUFFERSIZE] = {0};
// Copies filled by interfaceInputTextHold(1) and written back by interfaceInputTextHold(0);
// g_textHeld also hides the caret.
int g_heldMaxLength = 999, g_heldDropped = 0, g_heldCut = 0, g_textHeld = 0;
} // namespace

// --- Page frames ------------------------------------------------------------

CPageRect pageFrameRect(int pageposition, int widemode, int centerposition, int sw, int sh) {
    // Fixed sizes: 810 or 500 wide, 700 high. Centred on a 1920x1080 screen, a wide page gets x
    // 960-405=555 and y 540-350=190. Otherwise it sits 60 down, at x 0, or at x 500 for position
    // 1.
    CPageRect r;
    r.w = widemode ? 810 : 500;
    r.h = 700;
    if (centerposition) {
        r.x = sw / 2 - r.w / 2;
        r.y = sh / 2 - 350;
    } else {
        r.y = 60;
        r.x = pageposition == 1 ? 500 : 0;
    }
    return r;
}

// Each optional icon (help, settings) takes its 23-pixel button plus a 1-pixel gap from the strip.
// Example: w 810 with help only gives 773-24=749.
int pageTitleStripWidth(int w, int helpmode, int settingsmode) {
    int t = w - 37;
    if (helpmode) t -= 24;
    if (settingsmode) t -= 24;
    return t;
}

// With a help page open (H_MODE not 0), the close button closes only the help and the page under
// it stays; with no help open it closes the page itself by clearing L_MODE.
void pageClose() {
    if (H_MODE == 0) L_MODE = 0;
    H_MODE = 0;
    MM_MODE = 0;
}

// Draws a page frame and its title strip, registers the frame as a no-focus zone for the star map,
// and leaves the text cursor inside the frame for the caller's content.
void beginPageEx(int pageposition, int widemode, int helpmode, int settingsmode, int innersx, int innersy, int nozoom,
                 int centerposition) {
    const CPageRect r = pageFrameRect(pageposition, widemode, centerposition, Config.screenwidth, Config.screenheight);
    const int x = r.x, y = r.y, w = r.w;
    // The content width the page's text may use; the mini help wraps to it.
    INTERFACE_PAGE_WIDTH = w - 30;
    const int ex = x + w - 1, ey = y + r.h - 1;
    GUI.setLayoutColor("GUIlayout-bg");
    GUI.drawLayoutBackground(x, y, ex, ey);
    GUI.drawLayoutExtrude(x + innersx, y + innersy, ex - 5, ey - 5);
    // The zone takes effect in the next frame, when mapNoFocusZoneNewFrame checks the mouse
    // against it; nozoom also blocks map zooming under the page.
    if (nozoom)
        mapNoFocusNoZoomZone(x, y, ex, ey);
    else
        mapNoFocusZone(x, y, ex, ey);
    INTERFACE_PAGE_IN_FOCUS = (MOUSEX >= x && MOUSEX <= ex && MOUSEY >= y && MOUSEY <= ey) ? 1 : 0;

    const int t = pageTitleStripWidth(w, helpmode, settingsmode);
    gSetColor(255, 255, 255, 255);
    gBlit(IMG_TITLE_BEGIN, x + 5, y + 4);
    // The middle piece stretches to t-52 pixels between the begin and end pieces, so the strip
    // ends before the close and help buttons.
    gBlit(IMG_TITLE_MID, x + 35, y + 4, t - 52, 23);
    gBlit(IMG_TITLE_END, x + t - 25, y + 4);

    // Button 100 is the close button; button 101 below opens the page's help at its first
    // subsection (HS_MODE 0).
    GUI.addButtonImage(100, x + w - 30, y + 4, 23, 23, gGetImageIdFromFilename(IMG_CLOSE));
    if (GUI.checkEvent(100)) pageClose();
    if (helpmode) {
        GUI.addButtonImage(101, x + w - 55, y + 4, 23, 23, gGetImageIdFromFilename(IMG_HELP));
        if (GUI.checkEvent(101)) {
            H_MODE = helpmode;
            HS_MODE = 0;
        }
    }
    tSetPosition(x + 15, y + 8);
}

// Wide page at the left, content inset 5 by 30 so it starts below the title strip, with map zoom
// blocked under it.
void beginPage(int helpmode, int settingsmode) { beginPageEx(0, 1, helpmode, settingsmode, 5, 30, 1, 0); }
void beginPageCenter(int helpmode, int settingsmode) { beginPageEx(0, 1, helpmode, settingsmode, 5, 30, 1, 1); }
void endPage() {}

// Keys 1 to 9 pick tabs 1 to 9. They are ignored while a text field is active, because the digit
// is being typed. Example: key '3' with only 2 tabs gives 0.
int pageTabFromKey(int key, int textinput, int tabs) {
    if (textinput || key < '1' || key > '9') return 0;
    const int tab = key - '0';
    return tab <= tabs ? tab : 0;
}

// Returns the tab chosen this frame, or 0 when none was. A click overrides a number key. Tabs are
// laid left to right, each starting gap pixels after the right edge of the previous button, with
// ids firstid..firstid+n-1.
int pageTabs(int x, int y, const char* const* labels, int n, int current, int height, int firstid, int gap) {
    int chosen = pageTabFromKey(SIMPLEKEY, INTERFACE_INPUTTEXT_MODE, n);
    for (int i = 1; i <= n; i++) {
        const int id = firstid + i - 1;
        // Only tabs other than current get the inactive colour; restoring the default after each
        // button keeps the colour from carrying over to the next tab.
        if (current != i) GUI.setButtonColor("GUI-inactivetab");
        GUI.addButton(id, x, y, GUI_AUTO, height, labels[i - 1]);
        GUI.restoreDefaultButtonColor();
        x = GUISystem.prevobj_ex + gap;
        if (GUI.checkEvent(id)) chosen = i;
    }
    return chosen;
}

void endSubpage() {}

// Subpage frame: the inset below the 28-pixel title area holds the content, and its close button
// (id 100) ends the subpage by clearing LSS_MODE.
void beginSubpage(int sx, int sy, int ex, int ey) {
    GUI.setLayoutColor("GUIlayout-bg");
    GUI.drawLayoutBackground(sx, sy, ex, ey);
    GUI.drawLayoutExtrude2(sx + 5, sy + 28, ex - 5, ey - 5);
    GUI.addButtonImage(100, ex - 29, sy + 3, 23, 23, gGetImageIdFromFilename(IMG_CLOSE));
    if (GUI.checkEvent(100)) LSS_MODE = 0;
    tSetPosition(sx + 10, sy + 10);
}

// --- Scroller ---------------------------------------------------------------

void interfaceScrollerKnob(int sy, int ey, int current, int minimum, int maximum, int visibleperpage, int& selectory,
                           int& selectorh) {
    // h is the track's height between the arrows and y0 its top. Example: sy 100 and ey 433 give h
    // 300 and y0 109. With diff 100 and 10 rows visible, fh is 300/10=30; current 45 then puts the
    // knob at 109+45*3=244, 30 pixels high.
    const int h = ey - sy - 33, y0 = sy + 9, diff = maximum - minimum;
    // No visible rows would divide by zero: such a bar shows one full knob.
    if (visibleperpage >= 1 && diff >= visibleperpage) {
        const float fh = (float)h / ((float)diff / (float)visibleperpage);
        selectory = (int)((float)y0 + (float)current * (fh / (float)visibleperpage));
        selectorh = (int)fh;
    } else {
        // A list that fits in one page gets a knob filling the whole track.
        selectorh = h;
        selectory = y0;
    }
}

// Any instance outside 0..15 falls back to slot 0.
CScrollerMemory& interfaceScrollerMemory(int instance) {
    if (instance < 0 || instance >= 16) instance = 0;
    return g_scroller[instance];
}

// Forgets every scroller's drag state and restarts the per-frame instance count.
void interfaceScrollerReset() {
    g_scrollerInstance = -1;
    for (CScrollerMemory& m : g_scroller) m = CScrollerMemory();
}

int interfaceScroller(int sx, int sy, int ey, int current, int minimum, int maximum, int visibleperpage, int step,
                      int allowmousewhell, int allowkeyboard, int specialcontrolcode) {
    tSetFontSize(12);
    // Code 1024 only restarts the instance count for the next frame; nothing is drawn and 0 is
    // returned.
    if (specialcontrolcode == 1024) {
        g_scrollerInstance = -1;
        return 0;
    }
    g_scrollerInstance++;
    if (g_scrollerInstance >= SCROLLER_MAX) {
        Log.e("interfaceScroller - scroller instance limit exceeded - terminated\n");
        return 0;
    }
    CScrollerMemory& mem = g_scroller[g_scrollerInstance];

    const int top = sy - 5, bottom = ey - 10;
    interfaceFillNamed("GUI-scroller", sx + 6, top, 7, bottom - top);
    gRect(sx + 5, top, 7, bottom - top, 0, 0, 0, 255);

    const int h = ey - sy - 33, y0 = sy + 9, diff = maximum - minimum;
    int selectory, selectorh;
    interfaceScrollerKnob(sy, ey, current, minimum, maximum, visibleperpage, selectory, selectorh);

    // Dragging counts only when the button went down inside the track, so a press that started
    // elsewhere and moves over the bar does not scroll it.
    if (MOUSECLICKEDSTARTX >= sx + 1 && MOUSECLICKEDSTARTX < sx + 16 && MOUSECLICKEDSTARTY >= y0 &&
        MOUSECLICKEDSTARTY < y0 + h) {
        if (MOUSEX >= sx + 1 && MOUSEX <= sx + 16 && MOUSEY >= y0 && MOUSEY <= y0 + h && MOUSEBUTTON == 1 &&
            !mem.clicked) {
            mem.clicked = 1;
            // A press on the knob remembers where in the knob it was grabbed, so the knob keeps
            // that offset under the pointer instead of jumping its top to it.
            if (MOUSEY >= selectory && MOUSEY <= selectory + selectorh) {
                mem.clickedonselector = 1;
                mem.starty = MOUSEY - selectory - 5;
            }
        }
        // The pointer's place in the track maps linearly onto 0..diff. Example: h 300, diff 100,
        // pointer 150 below y0 with no knob grab gives current 50.
        if (mem.clicked && MOUSEBUTTON == 1 && h > 0)
            current = (int)((float)diff * ((float)(MOUSEY - y0 - (mem.clickedonselector ? mem.starty : 0)) / (float)h));
        if (mem.clicked && MOUSEBUTTON != 1) {
            mem.clicked = 0;
            mem.clickedonselector = 0;
        }
    }

    // The first row of the last full page: a list no longer than a page has
    // only its first row to start from, so what comes back is always a row
    // the caller can start drawing at.
    const int last = maximum - visibleperpage > minimum ? maximum - visibleperpage : minimum;
    // Example: minimum 0, maximum 100, 10 visible gives last 90. With maximum 5 and 10 visible,
    // last is minimum 0.
    if (current < minimum) current = minimum;
    if (current > last) current = last;

    // The knob button (id 9) exists only when there is something to scroll; it plays no sound.
    if (diff > visibleperpage) {
        GUI.setButtonSound(0);
        GUI.addButton(9, sx + 4, selectory, 10, selectorh, "");
    }
    gSetColor(255, 255, 255, 255);
    GUI.setButtonSound(SOUND_BUTTONSCROLLERCLICK);
    // At the top the up arrow is greyed and plays the illegal-click sound. The down arrow below
    // does the same at last.
    if (current <= minimum) {
        GUI.setButtonColor("GUI-inactivebutton");
        GUI.setButtonSound(SOUND_BUTTONSCROLLERILLEGALCLICK);
    }
    GUI.addButtonImage(1, sx, sy - 10, 18, 18, gGetImageIdFromFilename(IMG_SCROLL_UP));
    GUI.restoreDefaultButtonColor();
    GUI.setButtonSound(SOUND_BUTTONSCROLLERCLICK);
    if (current >= last) {
        GUI.setButtonColor("GUI-inactivebutton");
        GUI.setButtonSound(SOUND_BUTTONSCROLLERILLEGALCLICK);
    }
    GUI.addButtonImage(2, sx, ey - 23, 18, 18, gGetImageIdFromFilename(IMG_SCROLL_DOWN));
    GUI.restoreDefaultButtonColor();
    if (GUI.checkEvent(1)) current -= step;
    if (GUI.checkEvent(2)) current += step;

    // Wheel and page keys act only when the mouse is over a panel rather than the star map, so the
    // map's zoom and the list never both take the wheel.
    if (allowmousewhell && MAPINFOCUS == 0) {
        if (MOUSEWHEEL > 0) current -= step;
        if (MOUSEWHEEL < 0) current += step;
    }
    if (allowkeyboard && MAPINFOCUS == 0) {
        if (SIMPLEKEY == SDLK_PAGEUP) current -= step;
        if (SIMPLEKEY == SDLK_PAGEDOWN) current += step;
        if (SIMPLEKEY == SDLK_HOME) current = minimum;
        // End jumps to maximum; the clamp below brings it back to last, the first row of the last
        // page.
        if (SIMPLEKEY == SDLK_END) current = maximum;
    }
    if (current < minimum) current = minimum;
    if (current > last) current = last;
    GUI.restoreDefaultButtonColor();
    GUI.restoreDefaultButtonSound();
    return current;
}

// --- Text input -------------------------------------------------------------

static int inputTextLimit(int maxlength) {
    // Keeps room in the buffer for the terminator and a margin whatever length a caller asks for.
    return maxlength > INPUTTEXT_BUFFERSIZE - 25 ? INPUTTEXT_BUFFERSIZE - 25 : maxlength; // 999 at most
}

// Applies one typed event to a NUL-terminated buffer and reports what happened. Backspace on an
// empty text, and other keys, give INPUTTEXT_IGNORED and change nothing.
int interfaceInputTextApply(char* text, const CTypedKey& k, int maxlength) {
    int len = (int)strlen(text);
    maxlength = inputTextLimit(maxlength);
    if (k.ch) {
        // The game's text set is printable ASCII: a file name and the fonts hold it.
        if (k.ch < 32 || k.ch > 126) return INPUTTEXT_NOTHELD;
        // Reported separately from a character outside the set, so the field can tell the player
        // why the text stopped growing.
        if (len >= maxlength) return INPUTTEXT_PASTLENGTH;
        text[len++] = (char)k.ch;
        text[len] = 0;
        return INPUTTEXT_KEPT;
    }
    if (k.key == SDLK_BACKSPACE && len > 0) {
        text[--len] = 0;
        return INPUTTEXT_KEPT;
    }
    // Other key-downs: their characters, if any, come as typed text.
    return INPUTTEXT_IGNORED;
}

// Codes -3 (set the length), -1 (clear) and -2 (set the text, null taken as empty) only change the
// field and return its text. Code 0 is the per-frame run that takes keys and draws the field with
// its caret at the text cursor.
const char* interfaceInputText(int controlcode, int param, const char* newtext, int fitwidth) {
    // Marks a field as live for this frame, so interfaceReset keeps the mode set and pageTabs
    // leaves digits to the field.
    INTERFACE_INPUTTEXT_MODE = 1;
    INTERFACE_INPUTTEXT_MODE_PREPARETOCLEAR = 0;
    if (controlcode == -3) g_inputMaxLength = param;
    if (controlcode == -1) {
        g_inputText[0] = 0;
        g_inputDropped = g_inputCut = 0;
    }
    if (controlcode == -2) {
        snprintf(g_inputText, 1000, "%s", newtext ? newtext : "");
        g_inputDropped = g_inputCut = 0;
    }
    if (controlcode != 0) return g_inputText;

    inputStartTextInput();
    // Everything typed in the frame, in order: typing outruns the frames.
    for (const CTypedKey& k : TYPEDKEYS) {
        const int r = interfaceInputTextApply(g_inputText, k, g_inputMaxLength);
        if (r == INPUTTEXT_NOTHELD) g_inputDropped++;
        if (r == INPUTTEXT_PASTLENGTH) g_inputCut++;
    }
    // The caret takes its 8 pixels and a gap after the text.
    const int caretw = 9, size = tGetFontSize();
    // The font shrinks one point at a time, down to 10, until the text and caret fit in fitwidth.
    // The caller's size is restored after printing.
    if (fitwidth > 0) interfaceFitFontSize(g_inputText, fitwidth - caretw, size, 10);
    tPrint("%s", g_inputText);
    // The caret marks the one field the keys go to: a field under a window
    // that has them shows its text alone.
    if (!g_textHeld) {
        const int fh = FontEngine.fontheight;
        // The caret starts one pixel after the printed text, one font line high.
        gFillRect(tGetX() + 1, tGetY(), caretw - 1, fh, 100, 100, 100, 255);
        gRect(tGetX() + 1, tGetY(), caretw - 1, fh, 200, 200, 200, 255);
    }
    tSetFontSize(size);
    return g_inputText;
}

int interfaceInputTextDropped() { return g_inputDropped; }
int interfaceInputTextCut() { return g_inputCut; }

// The counts stay: they follow the field's own, which telling again would repeat.
void CTypedNote::clear() {
    text.clear();
    cutTold = 0;
}

// The counts are the field's running totals; a rise since the last call means something new was
// left out. When both rise in one call, the character-set note wins because it is written last.
// Example: maxlength 20 and cut going from 0 to 1 shows the length note; a later length of 19
// removes it.
void CTypedNote::update(const char* what, int maxlength, int droppedcount, int cutcount, int length) {
    char s[200];
    if (cutcount > cut) {
        snprintf(s, sizeof s, "A %s has at most %d characters; the rest typed was left out.", what, maxlength);
        text = s;
        cutTold = 1;
    }
    if (droppedcount > dropped) {
        snprintf(s, sizeof s, "Typed characters a %s cannot hold were left out.", what);
        text = s;
        cutTold = 0;
    }
    dropped = droppedcount;
    cut = cutcount;
    // A name shorter than the field's length lost nothing to it: erased or
    // cleared and typed anew, the field would tell of a name it no longer holds.
    if (cutTold && length < maxlength) clear();
}

// Right above the field, where the player looks while typing.
void CTypedNote::draw(int x, int fieldy) const {
    if (text.empty()) return;
    const int x0 = tGetX(), y0 = tGetY();
    tSetFontSize(10);
    tSetColor("red");
    // The note goes one font line above fieldy. The cursor is put back afterwards, but the size
    // and colour end as 16 and white, not as they were before.
    tSetPosition(x, fieldy - FontEngine.fontheight - 1);
    tPrint("%s", text.c_str());
    tSetColor(255, 255, 255);
    tSetFontSize(16);
    tSetPosition(x0, y0);
}

// --- Text in a given width ------------------------------------------------------

int interfaceFitFontSize(const char* s, int width, int largest, int smallest) {
    // Leaves the font set to the size returned. Example: largest 16 and smallest 10, with text
    // that first fits at 13, returns 13; text that never fits returns 10.
    int size = largest;
    for (;; size--) {
        tSetFontSize(size);
        if (size <= smallest || tStrlen(s) <= width) break;
    }
    return size;
}

std::string interfaceShortenToWidth(std::string s, int width) {
    while (s.size() > 4 && tStrlen(s.c_str()) > width) s = s.substr(0, s.size() - 4) + "...";
    return s;
}

// --- Word wrap ----------------------------------------------------------------

std::vector<CWrapLine> interfaceWrapText(const char* s, int textareawidth, int (*charwidth)(unsigned char)) {
    std::vector<CWrapLine> out;
    if (!s) s = "";
    // LINEMAX breaks a line that reaches it even when the width has not been reached.
    const int LINEMAX = 1023; // the line buffer's 1024 bytes, terminator included
    std::string buf;
    int sum = 0;
    size_t i = 0;
    const size_t n = strlen(s);
    for (;;) {
        // The rest of the text always ends in one more line, so an empty text still gives one
        // empty line.
        if (i >= n) {
            CWrapLine l;
            l.text = buf;
            out.push_back(l);
            break;
        }
        const unsigned char c = (unsigned char)s[i];
        buf.push_back((char)c);
        sum += charwidth(c);
        i++;
        if (sum >= textareawidth || c == '\n' || (int)buf.size() >= LINEMAX) {
            const int k = (int)buf.size() - 1;
            int cut = -1;
            // Looks back for the last space or newline, except at index 0. Example: chars 10 wide,
            // width 50, "the cat": at "the c" the space at 3 is the cut, the line is "the", and
            // reading resumes at 'c'. With no break character the line is cut mid-word at the
            // width.
            for (int j = k; j >= 1; j--)
                if (buf[j] == ' ' || buf[j] == '\n') {
                    cut = j;
                    break;
                }
            CWrapLine l;
            if (cut >= 0) {
                i -= (size_t)(k - cut); // resume right after the dropped break character
                buf.resize(cut);
            }
            l.text = buf;
            // Set only for a line that starts with a newline, as the second of two newlines in a
            // row does.
            l.newlineonly = (!buf.empty() && buf[0] == '\n') ? 1 : 0;
            out.push_back(l);
            buf.clear();
            sum = 0;
        }
    }
    return out;
}

// In devmode a red bar marks where each printed piece ends, to show the wrap.
void myprint(const char* s, int silentmode, int devmode, int) {
    if (silentmode) return;
    tPrint("%s", s);
    if (devmode) {
        tSetColor("red");
        tPrint("|");
        tSetColor(255, 255, 255);
    }
}

// With silentmode set nothing is printed but the cursor still moves down line by line, so a caller
// can measure the text's height before drawing.
void interfacePrintAutoNewline(const char* s, int textareawidth, int silentmode) {
    const std::vector<CWrapLine> lines = interfaceWrapText(s, textareawidth, [](unsigned char c) {
        char one[2] = {(char)c, 0};
        return c == '\n' ? 0 : tStrlen(one);
    });
    for (const CWrapLine& l : lines) {
        if (l.newlineonly) {
            // A bare newline is the line break itself.
            if (silentmode)
                tNewline();
            else
                myprint(l.text.c_str(), 0, 0, 0);
            continue;
        }
        // Every line, the last included, ends with a newline, so the measured height counts full
        // lines.
        myprint(l.text.c_str(), silentmode, 0, 0);
        tNewline();
    }
}

// --- Mini help ----------------------------------------------------------------

void showHelpString(const char* s, int pageheight, int startx) {
    // Two passes: the silent one measures the text's height from the cursor's travel, then the box
    // is drawn up from pageheight and the text is printed inside it.
    if (!s) s = "";
    tSetFontSize(12);
    const int W = INTERFACE_PAGE_WIDTH - startx + 10;
    const int x0 = tGetX(), y0 = tGetY();
    tSetPosition(x0, y0);
    interfacePrintAutoNewline(s, W, 1);
    const int th = tGetY() - y0;
    INTERFACE_MINIHELP_HEIGHT = th;
    // A shadow box at 0.6 brightness, one pixel larger on each side, goes under the main box. With
    // th 42, the box's top is at pageheight-47.
    interfaceFillNamed("minihelp-bg", startx, pageheight - th - 5, W + 8, th + 8, 0.6f);
    interfaceFillNamed("minihelp-bg", startx + 1, pageheight - th - 4, W + 6, th + 6);
    tSetColor("minihelp-text");
    tSetPosition(startx + 4, pageheight - th - 1);
    interfacePrintAutoNewline(s, W, 0);
    tSetColor(255, 255, 255);
}

void showHelp(const char* section, int pageheight, int startx) {
    showHelpString(textloaderSelect("minihelp", section), pageheight, startx);
}

// --- Pictures, areas, crest ---------------------------------------------------

void interfaceFillNamed(const char* name, int x, int y, int w, int h, float m) {
    // m scales the named colour's brightness; 0.6 gives the darker shadow used by the mini help.
    colorSelect(name);
    gFillRect(x, y, w, h, (int)(colorGetR() * m), (int)(colorGetG() * m), (int)(colorGetB() * m), 255);
}

void interfacePicture(const char* name, int x, int y, int w, int h) {
    char path[255];
    // A null name gives an empty file name.
    snprintf(path, sizeof path, "data/images/big/%s.png", name ? name : "");
    gSetColor(255, 255, 255, 255);
    gBlit(path, x, y, w, h);
    gRect(x, y, w, h, 0, 0, 0, 150);
    gRect(x + 1, y + 1, w - 2, h - 2, 0, 0, 0, 100);
}

void interfaceImportantTextArea(int x, int y, int w, int h) {
    // Two rectangles, one a pixel shorter and one a pixel narrower, leave the four corner pixels
    // undrawn. The text cursor is then placed inside for the caller.
    gRect(x, y + 1, w, h - 2, 0, 0, 0, 255);
    gRect(x + 1, y, w - 2, h, 0, 0, 0, 255);
    interfaceFillNamed("interface-importanttextarea-bg", x + 2, y + 2, w - 4, h - 4);
    tSetPosition(x + 4, y + 3);
    gSetColor(255, 255, 255, 255);
    tSetColor(255, 255, 255);
}

void interfaceTextArea(int x, int y, int w, int h) {
    gRect(x, y + 1, w, h - 2, 0, 0, 0, 255);
    gRect(x + 1, y, w - 2, h, 0, 0, 0, 255);
    interfaceFillNamed("interface-textarea-bg", x + 1, y + 1, w - 2, h - 2);
    tSetPosition(x + 3, y + 2);
    gSetColor(255, 255, 255, 255);
    tSetColor(255, 255, 255);
}

namespace {
void setCrestColor(const COwner& o) {
    // Fixed-colour crests are drawn untinted; the others are tinted with the owner's colour.
    if (o.crestfixedcolors)
        gSetColor(255, 255, 255, 255);
    else
        gSetColor(o.r, o.g, o.b, 255);
}
// Sizes above 32 use the large crest file, others the 32-pixel one.
const char* crestFile(const COwner& o, int size) { return size > 32 ? o.crestfilename : o.crestfilename32; }
} // namespace

// Draws the crest inline in the text. A size of 0 takes the current font size, so the crest
// matches the text around it.
void interfaceDrawOwnerCrest(int oid, int si) {
    if (oid < 1 || oid > OWNER_MAX) {
        Log.e("interfaceDrawOwnerCrest owner ID out or range #%d  (si=%d)\n", oid, si);
        return;
    }
    const COwner& o = Owner[oid];
    if (si == 0) si = tGetFontSize();
    setCrestColor(o);
    tDrawImage(crestFile(o, si), si);
    // Resets the tint so later blits are not drawn in the owner's colour.
    gSetColor(255, 255, 255, 255);
}

void interfaceBlitOwnerCrest(int oid, int x, int y, int size) {
    if (oid < 1 || oid > OWNER_MAX) return;
    const COwner& o = Owner[oid];
    setCrestColor(o);
    gBlit(crestFile(o, size), x, y, size, size);
    gSetColor(255, 255, 255, 255);
}

void interfacePrintOwnerLines(int oid) {
    // Unlike the crest functions, owner 0 is accepted here.
    if (oid < 0 || oid > OWNER_MAX) return;
    const COwner& o = Owner[oid];
    tPrint("%s", o.name);
    tNewline();
    if (o.civilized) {
        tPrint("Civilized");
        tNewline();
    }
    if (o.major) {
        tPrint("Major race");
        tNewline();
    }
}

void buttonDesignersNotes(int id) {
    GUI.setButtonColor("designersnotes");
    GUI.addButton(1, "Designer's notes");
    GUI.restoreDefaultButtonColor();
    // Opens help mode 200 with the note id as its subsection.
    if (GUI.checkEvent(1)) {
        H_MODE = 200;
        HS_MODE = id;
    }
}

void initInterface() {}

// --- The text field under a window on top -----------------------------------

void interfaceInputTextHold(int hold) {
    hold = hold ? 1 : 0;
    if (hold == g_textHeld) return;
    if (hold) {
        memcpy(g_heldText, g_inputText, sizeof g_heldText);
        g_heldMaxLength = g_inputMaxLength;
        g_heldDropped = g_inputDropped;
        g_heldCut = g_inputCut;
    } else {
        memcpy(g_inputText, g_heldText, sizeof g_inputText);
        g_inputMaxLength = g_heldMaxLength;
        g_inputDropped = g_heldDropped;
        g_inputCut = g_heldCut;
    }
    g_textHeld = hold;
}
