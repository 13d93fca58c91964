// The help system: the How-to-Play hub, the help books read from data/docs/
// (tips, manual, advanced manual, lore), whole documents such as the change
// log, the built-in pages (hot keys, galaxy map, fleet time table, hull
// details) and the context help of every game screen. runHelp itself is
// declared with the other front-end pages in frontend/frontend.h.
#pragma once

#include <string>
#include <vector>

// One help book: a table of contents (INI, section [manual]) and one text
// file per chapter, both read on first use and kept for the whole run.
class CHelpManual {
public:
    class CPage {
    public:
        std::string title;
        std::string content;
        int status = 0; // 1 once the content was read

        // Reads the whole file; a missing file gives an empty text, still marked read.
        void loadcontent(const char* filename);
    };

    int status = 0; // 1 once the table of contents was read
    std::string filename_tableofcontent;
    std::string filename_pagetemplate; // chapter k is this prefix, k and ".txt"
    int numpages = 0;
    std::vector<CPage> Page; // entry k is chapter k; entry 0 is never used

    void clear();
    // Sets the two file names; what was loaded stays.
    void define(const char* tableofcontent, const char* pagetemplate);
    void load();
    int getNumPages();
    // For 1 <= page <= numpages the title or the text, else "ERROR" (logged).
    const char* getPageTitle(int page);
    const char* getPageContent(int page);
    // One frame of chapter `page` of book `manual`.
    void displayPage(int manual, int page);
};

extern CHelpManual HelpManual[10]; // books 1..4; never saved

// The text column of the hub and the context help.
class CHelp {
public:
    int sx = 0, ex = 0;
    int textareawidth = 782;
};
extern CHelp Help;

// Books of HelpManual.
enum enum_helpbook {
    HELPBOOK_TIPS = 1,
    HELPBOOK_MANUAL = 2,
    HELPBOOK_MANUALADVANCED = 3,
    HELPBOOK_LORE = 4,
};

// Help pages of H_MODE.
enum enum_helpmode {
    HELPMODE_TIMETABLE = 101,
    HELPMODE_HULLDETAILS = 105,
    HELPMODE_HOTKEYS = 800,
    HELPMODE_GALAXYMAP = 801,
    HELPMODE_HUB = 900,
    HELPMODE_CONTEXTFIRST = 1000,
    HELPMODE_CONTEXTLAST = 1999,
    HELPMODE_DOCUMENTFIRST = 2000,
};

// Points books 1..4 at their files under data/docs/ (every frame of runHelp).
void helpDefineBooks();
// Forgets every loaded book and document, the font sizes and the scroll
// positions (the screens' reset; the game never reloads).
void helpReset();
// The font size of book pages (0) or documents (1).
int helpGetFontSize(int document);

// --- Pages ---
void helpHowToPlay(int mode);
void helpDocs(int fullscreen, int v);
void helpDisplayHotKeys();
void helpDisplayHotKeyItem(const char* key, const char* keyplus, const char* desc);
void helpDisplayGalaxyMap();
void helpTimeTable();
void helpHullDetails(int design);
void helpInterfaceDrawBackButton();
void helpContext(int mode);

// Button ids shared by the help pages: Back, and the sub-page buttons (+ sub-page).
const int HELP_ID_BACK = 7;
const int HELP_ID_SUBPAGE = 40;

// --- Text routines on the column of Help ---
void helpHowToPlay_subtitle(const char* s);
void helpHowToPlay_highlight(const char* s);
void helpHowToPlay_text(const char* s);
void helpHowToPlay_button(int v, const char* s);
void helpDrawSectionArea(int x, int y, int w, int h);

// --- Rules the pages follow, without drawing ---
// The chapter after paging by delta (-1, 0, +1): raised to 1, then lowered to numpages.
int helpPageFlip(int current, int delta, int numpages);
// A page's font size after a step, kept within 12..20.
int helpClampFontSize(int size);
// Title and file of document v (100/101 change log, 2000 manual, 2001
// advanced manual) from data/docs/docs.ini; any other v, or a file name that
// would leave data/docs/, gives an empty path. Returns 1 when v is a document.
int helpDocsSelect(int v, std::string& title, std::string& path);
// A whole text file with Windows line endings made plain; empty when the path
// is not a readable regular file. Returns 1 when the file was read.
int helpReadTextFile(const char* path, std::string& out);
// 1 when the context help has content for key `mode`, sub-page `sub`.
int helpContextHasContent(int mode, int sub);
// The sub-pages that key `mode` offers (0 first), for navigation and tests.
std::vector<int> helpContextSubpages(int mode);
// 1 when runHelp shows a page with content for H_MODE `mode` and HS_MODE `sub`
// (a book chapter, a context-help page, a document, a built-in page).
int helpTopicExists(int mode, int sub);
