// Front-end screens outside a running game (logo, intro, main menu with its
// pages, game over, victory), the front-end globals and the settings and
// developer reload services the rest of the game calls.
#pragma once

extern int LOADSAVE_JUSTCALLED; // the Load/Save window's first frame is still to come

// Top-level screens, one frame each.
void runLogo();
void runIntro();
void runMainMenu();
void runGameOver();
void runOutro();

void startGameMode();
void mainmenuDrawButton(int id, int sx, int sy, const char* text);
void mainmenuShowNews(int mode);
void mainmenuPrepareInit();
// A [background] name of backgroundset.ini into out (256 bytes); empty when
// missing or when it would leave data/images/background/.
void mainmenuReadBackgroundName(const char* key, char* out);

// Settings and developer services.
void mainmenuSwitchRescaleUI();
void devReloadMisc();
// The owners' crests and colours from data/owner.ini; nothing else of them changes.
void devReloadOwner();
int devReloadGFX();

// Pages of the main menu, the quick menu and the help.
void runNewGameSelect();
int runNewGameCustomize(int quickstart);
void mainmenuInitPerks();
void runHelp(int centerpage);
void helpDocs(int fullscreen, int v);
// The hot-key list at the text cursor (help pages and the Controls tab).
void helpDisplayHotKeys();

// The Options, Load, Save and Credits window (frontend/options_page.cpp): one
// frame of it; m is 1 Load, 2 Save, 7 Credits, 8 Options.
void internal_runOptionsLoadSave(int m);
void runLoad();
void runSave(); // the Save window of the quick menu (QM_MODE 3)
void runOptions();
void runCredits();
// Top of that window, centred on the current screen.
int optionsWindowTop();
// The Video tab's body and its list of display modes.
void internal_runOptionsVideo();
void displayListOfCompatibleVideoModes();
// The save browser inside the Load (mode 'l') and Save ('s') windows.
void internal_LoadSave(char mode, int sx, int sy, int pagew, int pageh);
// The credits at the text cursor (frontend/credits_page.cpp).
void internal_runCreditsText();
// One frame of the hall of fame, the main menu's page 10.
void runHighScore();
// The hall of fame's list back at its first row.
void highscorePageReset();
// Escape steps a page of the main menu back as the page's Back does (in a
// game Escape is the quick menu's): 1 when this frame's Escape does, and the
// key is then spent, so nothing later in the frame (the page frame's close,
// the menu's own Escape) takes the same press.
int mainmenuEscapeBack();
// A page's back key: Backspace outside a text field, or mainmenuEscapeBack.
int frontendBackKey();
// After a page closed or the menu appeared, Escape quits from the menu's
// buttons only when the press arrived this many milliseconds after they were
// first on screen, or after an Escape down since before was let go, at any
// frame rate: a double press that closed a page, or the press that skipped
// the logo, does not end the game.
const int MAINMENU_ESCAPE_SETTLE_MS = 500;
// The main menu's memory of its pages: no page shown yet, and the lists that
// start at their first row whenever a page is opened back there.
void mainmenuPagesReset();
// The developer panel (L_MODE 97).
void runDev();
