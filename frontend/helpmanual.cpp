// The help books and documents as data: tables of contents and chapters read
// lazily from data/docs/, the document chosen by its number, and the rules of
// paging and font sizes the help pages follow. Nothing here draws.
#include "frontend/help.h"

#include "engine/filerw.h"
#include "engine/ini.h"
#include "engine/log.h"
#include "military/shipdesign.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>

// Indexed by book number; the help pages accept books 1 to 9 of these 10 entries.
CHelpManual HelpManual[10];
CHelp Help;

namespace {
const char* DOCS_FOLDER = "data/docs/";
const char* DOCS_INI = "data/docs/docs.ini";
const size_t DOC_PATH_MAX = 256; // the document path keeps at most 255 characters

// Gives each book its table-of-contents file and chapter prefix. Chapter k is read from the prefix
// plus k and ".txt", for example data/docs/tips_chapter3.txt.
const struct {
    int book;
    const char* toc;
    const char* chapter;
} BOOKS[] = {
    {HELPBOOK_TIPS, "data/docs/tips_tableofcontent.ini", "data/docs/tips_chapter"},
    {HELPBOOK_MANUAL, "data/docs/manual_tableofcontent.ini", "data/docs/manual_chapter"},
    {HELPBOOK_MANUALADVANCED, "data/docs/manualadv_tableofcontent.ini", "data/docs/manualadv_chapter"},
    {HELPBOOK_LORE, "data/docs/lore_tableofcontent.ini", "data/docs/lore_chapter"},
};
} // namespace

// --- Files ------------------------------------------------------------------

int helpReadTextFile(const char* path, std::string& out) {
    // Cleared first, so a caller gets an empty text whenever 0 is returned.
    out.clear();
    struct stat st;
    // A missing docs.ini key leaves the folder itself as the path: opening a
    // folder succeeds on Linux, reading it does not.
    if (!path || !path[0] || stat(path, &st) != 0 || !S_ISREG(st.st_mode)) return 0;
    FILE* f = fopen(path, "rb");
    if (!f) return 0;
    char buf[4096];
    size_t n;
    // Every '\r' is dropped, so CRLF and LF files wrap the same.
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) {
        for (size_t i = 0; i < n; i++)
            if (buf[i] != '\r') out.push_back(buf[i]);
    }
    fclose(f);
    return 1;
}

// --- Books ------------------------------------------------------------------

void CHelpManual::CPage::loadcontent(const char* filename) {
    helpReadTextFile(filename, content);
    // Marked loaded even when the read failed, so a missing chapter is not tried again and shows
    // as empty text.
    status = 1;
}

void CHelpManual::clear() {
    // status 0 makes the next access read the table of contents again.
    status = 0;
    filename_tableofcontent.clear();
    filename_pagetemplate.clear();
    numpages = 0;
    Page.clear();
}

void CHelpManual::define(const char* tableofcontent, const char* pagetemplate) {
    // Only names are stored and loaded pages stay, so define may run on every frame.
    filename_tableofcontent = tableofcontent;
    filename_pagetemplate = pagetemplate;
}

void CHelpManual::load() {
    status = 1;
    const char* toc = filename_tableofcontent.c_str();
    // The count comes from [manual] chapters. For example, 4 makes Page hold 5 entries, with
    // titles from chapter1 to chapter4 and entry 0 unused, so chapters count from 1.
    numpages = iniGetInt(toc, "manual", "chapters", nullptr);
    // A hand-edited count must not make the chapter list absurd.
    if (numpages < 0) numpages = 0;
    if (numpages > 999) numpages = 999;
    Page.assign(numpages + 1, CPage());
    char key[32];
    for (int k = 1; k <= numpages; k++) {
        snprintf(key, sizeof key, "chapter%d", k);
        Page[k].title = iniGetString(toc, "manual", key, "");
    }
    Log.i("[CHelpManual] Loaded \"%s\" %d pages.\n", toc, numpages);
}

int CHelpManual::getNumPages() {
    if (!status) load();
    // After load this equals numpages.
    return (int)Page.size() - 1;
}

const char* CHelpManual::getPageTitle(int page) {
    if (!status) load();
    if (page < 1 || page >= (int)Page.size()) {
        Log.e("[CHelpManual] page out of range (%d/%d) - Aborted\n", page, (int)Page.size() - 1);
        return "ERROR";
    }
    return Page[page].title.c_str();
}

const char* CHelpManual::getPageContent(int page) {
    if (!status) load();
    if (page < 1 || page >= (int)Page.size()) {
        Log.e("[CHelpManual] page out of range (%d/%d) - Aborted\n", page, (int)Page.size() - 1);
        return "ERROR";
    }
    CPage& p = Page[page];
    // A chapter's text is read the first time it is asked for, from the page template plus its
    // number.
    if (!p.status) {
        char file[512];
        snprintf(file, sizeof file, "%s%d.txt", filename_pagetemplate.c_str(), page);
        p.loadcontent(file);
    }
    return p.content.c_str();
}

void helpDefineBooks() {
    for (const auto& b : BOOKS) HelpManual[b.book].define(b.toc, b.chapter);
}

// --- Documents --------------------------------------------------------------

int helpDocsSelect(int v, std::string& title, std::string& path) {
    const char* key = nullptr;
    switch (v) {
    // 100 and 101 both give the change log. Any other number clears title and path and returns 0.
    case 100:
    case 101:
        title = "Change log";
        key = "lastchangelog";
        break;
    case 2000:
        title = "Manual (Basic)";
        key = "manual";
        break;
    case 2001:
        title = "Manual (Advanced)";
        key = "manual_advanced";
        break;
    default:
        title.clear();
        path.clear();
        return 0;
    }
    const char* name = iniGetString(DOCS_INI, "docs", key, "");
    path = DOCS_FOLDER;
    if (!name[0]) return 1; // the folder itself: an empty text
    // "data/docs/" is 10 characters, so names of up to 245 characters pass the length test. A
    // refused name clears the path but still returns 1, so the page shows its title over an empty
    // text.
    if (!fNameStaysInside(name) || path.size() + strlen(name) >= DOC_PATH_MAX) {
        Log.e("[Help] document name \"%.64s\" refused - ABORTED\n", name);
        path.clear();
        return 1;
    }
    path += name;
    return 1;
}

// --- Rules ------------------------------------------------------------------

int helpPageFlip(int current, int delta, int numpages) {
    // For example, page 3 of 3 with delta 1 stays 3. With no pages the result is 0, since the
    // upper bound is applied last.
    int p = current + delta;
    if (p < 1) p = 1;
    if (p > numpages) p = numpages;
    return p;
}

// For example, 21 becomes 20 and 11 becomes 12.
int helpClampFontSize(int size) { return size < 12 ? 12 : size > 20 ? 20 : size; }

int helpTopicExists(int mode, int sub) {
    // The built-in pages and the hub always count as existing.
    if (mode == HELPMODE_TIMETABLE || mode == HELPMODE_HOTKEYS || mode == HELPMODE_GALAXYMAP || mode == HELPMODE_HUB)
        return 1;
    if (mode == HELPMODE_HULLDETAILS) return sub >= 1 && sub < (int)ShipDesign.size();
    if (mode > HELPMODE_HUB && mode < 1000) {
        const int book = mode - HELPMODE_HUB;
        if (book < 1 || book > 9) return 0;
        // Books are defined here too, so the check works before runHelp has run.
        helpDefineBooks();
        CHelpManual& m = HelpManual[book];
        if (m.filename_tableofcontent.empty()) return 0;
        const int n = m.getNumPages();
        // sub 0 asks whether the book has any chapter. A chapter counts only if its text is not
        // empty, which reads its file.
        if (sub == 0) return n > 0;
        if (sub < 1 || sub > n) return 0;
        return m.getPageContent(sub)[0] != 0;
    }
    if (mode >= HELPMODE_CONTEXTFIRST && mode <= HELPMODE_CONTEXTLAST) return helpContextHasContent(mode, sub);
    if (mode >= HELPMODE_DOCUMENTFIRST) {
        std::string title, path, text;
        if (!helpDocsSelect(mode, title, path)) return 0;
        // A document counts only when its file reads and is not empty.
        return helpReadTextFile(path.c_str(), text) && !text.empty();
    }
    return 0;
}
