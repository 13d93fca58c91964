// The Empire screen (L_MODE 8 and its tabs 12..19): the page frame with the
// six tabs and the page of the selected tab.
#pragma once

void runThroneroom();
// The page frame and the tab bar; leaves the text cursor under the tabs.
void empireBeginPageAndMenu(const char* title);

// A line of the Empire screen's pages: the text as a tooltip area showing
// tip, led by the bullet image when dot is set, then a new line. Both are
// printed as given, never as formats.
void empireTipLine(const char* text, const char* tip, int dot);

// One tab of the Empire screen.
struct CEmpireTab {
    const char* label; // its number key is its place in the row, from 1
    int lmode;         // page it opens
    int help;          // mini-help id shown with it
};
const int EMPIRE_TAB_NUM = 6;
extern const CEmpireTab EMPIRE_TABS[EMPIRE_TAB_NUM];

// The tab chosen in a frame, -1 for none: the clicked tab (its L_MODE, 0 for
// no click) or the digit key pressed, the key only while no text is typed.
int empireTabChosen(int clickedlmode, int key, int textinput);
// Opens a tab: L_MODE and what the tab resets (the sub-page of the audience
// and court, the race of the intelligence page).
void empireTabOpen(int tab);
// The help id the frame shows from the next frame on: the chosen tab's, the
// first tab's on the very first frame (help 0), otherwise unchanged.
int empireHelpAfterFrame(int help, int chosentab);
// The help id kept between frames (tests).
int empireThroneroomHelp();
// Back at the first tab's help (the screens' reset).
void empireThroneroomReset();
