// Page frames and the widgets every in-game page and the main-menu pages are
// drawn with: page and sub-page frames (title strip, close and help buttons),
// the vertical scroller, the one-line text input, word-wrapped printing, the
// mini-help strip, framed pictures, text areas and the inline owner crest.
#pragma once

#include <string>
#include <vector>

struct CTypedKey;

extern int INTERFACE_PAGE_WIDTH;    // width of the page opened last minus 30
extern int INTERFACE_PAGE_IN_FOCUS; // 1 while the mouse is inside that page
extern int INTERFACE_MINIHELP_HEIGHT;
extern int INTERFACE_INPUTTEXT_MODE; // 1 while a text input is shown: letter hot keys are off
extern int INTERFACE_INPUTTEXT_MODE_PREPARETOCLEAR;

// --- Page frames ---
void beginPageEx(int pageposition, int widemode, int helpmode, int settingsmode, int innersx, int innersy, int nozoom,
                 int centerposition);
// What the close button of a page frame does: a help page shown over an
// in-game page gives way to that page, any other in-game page closes, and a
// page of the main menu gives way to the menu's buttons.
void pageClose();
void beginPage(int helpmode, int settingsmode);
void beginPageCenter(int helpmode, int settingsmode);
void endPage();
// The tab (1..tabs) a key chooses on a page whose tabs answer the keys 1..9;
// 0 for any other key, and while a text input takes the keys.
int pageTabFromKey(int key, int textinput, int tabs);
// A row of tab buttons from (x, y), `height` pixels high, `gap` pixels apart,
// with ids firstid .. firstid + n - 1; the current tab (1..n) in the default
// colour and the others in the inactive-tab colour. Returns the tab (1..n)
// chosen this frame by a click or its number key, else 0.
int pageTabs(int x, int y, const char* const* labels, int n, int current, int height = 30, int firstid = 1,
             int gap = 4);
void beginSubpage(int sx, int sy, int ex, int ey);
void endSubpage();

// The frame of beginPageEx: position and size on a logical screen of sw x sh.
struct CPageRect {
    int x, y, w, h;
};
CPageRect pageFrameRect(int pageposition, int widemode, int centerposition, int sw, int sh);
// Width of the title strip for a page width and the two optional buttons.
int pageTitleStripWidth(int w, int helpmode, int settingsmode);

// --- Scroller ---
// The bar of a list of rows minimum .. maximum - 1 showing visibleperpage at a
// time, and the first row to show this frame: current moved by the arrows,
// wheel, keys or a drag, and always a valid first row, never below minimum
// nor past the first row of the last full page (minimum for a list no
// longer than a page).
int interfaceScroller(int sx, int sy, int ey, int current, int minimum, int maximum, int visibleperpage, int step,
                      int allowmousewhell, int allowkeyboard, int specialcontrolcode);
// Knob geometry of a scroller bar from sy to ey; a page of no visible rows
// shows the full-height knob instead of dividing by zero.
void interfaceScrollerKnob(int sy, int ey, int current, int minimum, int maximum, int visibleperpage, int& selectory,
                           int& selectorh);
// Per-instance drag memory (instances 0..9 are used).
struct CScrollerMemory {
    int clicked = 0, clickedonselector = 0, starty = 0;
};
CScrollerMemory& interfaceScrollerMemory(int instance);
// Every instance's memory forgotten (the screens' reset).
void interfaceScrollerReset();

// --- Text input ---
const int INPUTTEXT_BUFFERSIZE = 1024;
// -3 sets the maximum length (param), -1 empties, -2 sets the text; 0 edits
// and draws, in the current font or, with a fitwidth, in the largest size from
// the current one down to 10 at which the text and its caret fit in fitwidth
// pixels (a field of wide letters keeps inside its box); the font is left as it was.
const char* interfaceInputText(int controlcode, int param, const char* newtext, int fitwidth = 0);
// What one typed entry does to a field's text: a character of the game's
// text set (printable ASCII) is appended while the text is shorter than
// maxlength (and the buffer), Backspace removes the last one; other key-downs
// do nothing (their characters arrive as typed text).
enum { INPUTTEXT_IGNORED = 0, INPUTTEXT_KEPT, INPUTTEXT_NOTHELD, INPUTTEXT_PASTLENGTH };
int interfaceInputTextApply(char* text, const CTypedKey& k, int maxlength);
// Typed characters the field left out since it was last emptied or set:
// outside its character set (Dropped), and past its length (Cut).
int interfaceInputTextDropped();
int interfaceInputTextCut();
// What a text field left out of the typing, told right above the field until
// the field's owner clears it, or, for a name cut at the field's length, until
// the name fits again: `what` names the text ("save name") and `maxlength` is
// the field's length.
class CTypedNote {
public:
    std::string text;
    void clear();
    // The field's counts of left-out characters since it was last emptied or
    // set (interfaceInputTextDropped, interfaceInputTextCut): a count that
    // grew since the last call is told. `length` is the field's text now.
    void update(const char* what, int maxlength, int droppedcount, int cutcount, int length);
    // Small red text just above the field whose top is `fieldy`.
    void draw(int x, int fieldy) const;

private:
    int dropped = 0, cut = 0;
    int cutTold = 0; // the text tells of a name cut at the field's length
};

// --- Text in a given width ---
// The largest font size from `largest` down to `smallest` at which s is at
// most `width` pixels wide, or `smallest` when none is; the font is left at it.
int interfaceFitFontSize(const char* s, int width, int largest, int smallest);
// s in the current font, cut short with "..." until it is at most `width`
// pixels wide (or down to its first character and the dots).
std::string interfaceShortenToWidth(std::string s, int width);

// --- Word wrap and printing ---
struct CWrapLine {
    std::string text;
    int newlineonly = 0; // the line is a bare newline: it prints as one line break
};
// The lines a text breaks into at a width, measuring each character alone.
std::vector<CWrapLine> interfaceWrapText(const char* s, int textareawidth, int (*charwidth)(unsigned char));
void interfacePrintAutoNewline(const char* s, int textareawidth, int silentmode);
void myprint(const char* s, int silentmode, int devmode, int);

// --- Mini help ---
void showHelpString(const char* s, int pageheight, int startx);
void showHelp(const char* section, int pageheight, int startx);

// --- Pictures, text areas, crest, notes ---
// A rectangle in a named colour (colour file), each component scaled by m;
// the drawing colour stays as it was.
void interfaceFillNamed(const char* name, int x, int y, int w, int h, float m = 1.0f);
void interfacePicture(const char* name, int x, int y, int w, int h);
void interfaceImportantTextArea(int x, int y, int w, int h);
void interfaceTextArea(int x, int y, int w, int h);
void interfaceDrawOwnerCrest(int oid, int si);
// An owner's crest, size square at (x, y), tinted with the owner's colour
// unless its crest has fixed colours; the small picture up to 32 pixels.
void interfaceBlitOwnerCrest(int oid, int x, int y, int size);
// An owner's name, then "Civilized" and "Major race" where they hold, a line
// each from the current text position.
void interfacePrintOwnerLines(int oid);
void buttonDesignersNotes(int id);
void initInterface();

// --- The text field under a window on top ---
// 1: the text field's state is set aside and a field drawn now types into a
// copy of it (a page's field under the Save window leaves the Save field's
// text alone); 0: the field's own state comes back.
void interfaceInputTextHold(int hold);
