// Turn reports: the store the turn code adds to (folders by kind, the
// after-turn popup flag) and the report section of the saved game.
#include "model/report_records.h"

#include "engine/filerw.h"
#include "engine/log.h"
#include "model/globals.h"
#include "model/screenstate.h"

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

// The one store every add function and the save and load code use; report slots are numbered from
// 1, and neither add nor load fills slot 0.
CReportPage ReportPage;

namespace {
// Folder of every kind 0..30.
const int KIND_FOLDER[31] = {
    REPORTFOLDER_MISC,         REPORTFOLDER_MISC,         REPORTFOLDER_MISC,        REPORTFOLDER_EVENT,
    REPORTFOLDER_EVENT,        REPORTFOLDER_EVENT,        REPORTFOLDER_EXPLORATION, REPORTFOLDER_COLONIZATION,
    REPORTFOLDER_COLONIZATION, REPORTFOLDER_COLONIZATION, REPORTFOLDER_MOVEMENT,    REPORTFOLDER_BATTLE,
    REPORTFOLDER_COMBATMISC,   REPORTFOLDER_PLANETLOST,   REPORTFOLDER_PLANETWON,   REPORTFOLDER_MISC,
    REPORTFOLDER_MISC,         REPORTFOLDER_MISC,         REPORTFOLDER_MISC,        REPORTFOLDER_INTELLIGENCE,
    REPORTFOLDER_INTELLIGENCE, REPORTFOLDER_AUDIENCE,     REPORTFOLDER_MISC,        REPORTFOLDER_INDUSTRY,
    REPORTFOLDER_PERSONNEL,    REPORTFOLDER_PERSONNEL,    REPORTFOLDER_PIRATES,     REPORTFOLDER_REBELS,
    REPORTFOLDER_DISASTER,     REPORTFOLDER_RESEARCH,     REPORTFOLDER_SCIENCE,
};

// The buffer is static and shared by every call, and vsnprintf cuts text longer than
// REPORT_FORMAT_BUFFER − 1 characters; a null format drops the report without any log line.
void addFormatted(int type, int target, int target2, int image, const char* title, const char* fmt, va_list ap) {
    if (!fmt) return;
    static char buffer[REPORT_FORMAT_BUFFER];
    vsnprintf(buffer, sizeof buffer, fmt, ap);
    ReportPage.add(type, target, target2, title, buffer, image);
}

// Cut to what a saved game holds, so one long report never fails a save.
std::string bounded(const char* s) {
    // A null text becomes empty; anything past REPORT_STRING_MAX bytes is cut.
    std::string out = s ? s : "";
    if (out.size() > (size_t)REPORT_STRING_MAX) out.resize(REPORT_STRING_MAX);
    return out;
}

void put32(std::vector<unsigned char>& out, int v) {
    // Little-endian: 0x01020304 goes out as 04 03 02 01; negative values travel as their
    // two's-complement bits and come back through get32.
    const uint32_t u = (uint32_t)v;
    for (int k = 0; k < 4; k++) out.push_back((unsigned char)(u >> (8 * k)));
}

int get32(const unsigned char* p) {
    return (int)((uint32_t)p[0] | ((uint32_t)p[1] << 8) | ((uint32_t)p[2] << 16) | ((uint32_t)p[3] << 24));
}

const char* TOO_HIGH = "Report Load/Save numReports is too high - ABORTED - savefile corrupted\n";
const char* TOO_LONG = "Load/Save report - load/save failed (string too long)\n";
const char* SECTION_FAILED = "Load/Save error (reports)\n";
} // namespace

int reportFolderOfKind(int kind) {
    // Kinds outside 0..30, negative ones included, fall back to the misc folder instead of reading
    // past the table.
    if (kind < 0 || kind > 30) return REPORTFOLDER_MISC;
    return KIND_FOLDER[kind];
}

int reportIsPlanetKind(int kind) {
    switch (kind) {
    case 6:
    case 7:
    case 12:
    case 13:
    case 14:
    case 17:
    case 18:
    case 26: return 1;
    default: return 0;
    }
}

// --- The store ------------------------------------------------------------------

void CReportPage::defineFolder(int n, const char* title, int importance) {
    // Out-of-range folders are ignored; importance is narrowed to a char and a null title becomes
    // empty.
    if (n < 0 || n >= FOLDER_CAPACITY) return;
    repfolder[n].status = 0;
    repfolder[n].importance = (char)importance;
    repfolder[n].title = title ? title : "";
}

void CReportPage::init() {
    // Runs once per program: clear() leaves titles and importance in place and does not reset the
    // flag, so the folder names survive every clear.
    if (initialized) return;
    initialized = 1;
    const struct {
        int n;
        const char* title;
        int importance;
    } folders[] = {{0, "All", 0},           {1, "Summary", 0},      {2, "Events", 1},       {3, "Audience", 1},
                   {4, "Misc", 0},          {5, "Colonization", 0}, {6, "Movement", 0},     {7, "Battle", 0},
                   {8, "Ground Combat", 0}, {9, "Intelligence", 0}, {10, "Exploration", 0}, {11, "Archaeology", 1},
                   {12, "Personnel", 0},    {13, "Prestige", 1},    {14, "Planet Lost", 0}, {15, "Planet Won", 0},
                   {16, "Pirates", 0},      {17, "Rebels", 0},      {18, "Industry", 0},    {19, "Disaster", 0},
                   {20, "Research", 0},     {21, "Science", 0}};
    for (const auto& f : folders) defineFolder(f.n, f.title, f.importance);
}

int CReportPage::getAndUpdateFolder(int atype) {
    // init() comes first so the folder titles exist before the first report; the kind's folder is
    // then shown, unhidden and its count raised by one.
    init();
    const int f = reportFolderOfKind(atype);
    repfolder[f].status = 1;
    repfolder[f].hidden = 0;
    repfolder[f].num++;
    return f;
}

void CReportPage::add(int atype, int atarget, int atarget2, const char* atitle, const char* atext, int aeventimage) {
    // Slots run 1 .. REPORT_CAPACITY − 1: with numReport at REPORT_CAPACITY − 1 the store is full
    // and the report is logged and dropped. The capacity test comes before the developer filter,
    // so a full store logs even a report that filter would drop.
    if (numReport >= REPORT_CAPACITY - 1) {
        Log.e("ERROR - CReportPage: elements exceed %d\n", numReport);
        return;
    }
    if (atype == REPORT_DEV && !Settings.devshowdevreports) return;
    numReport++;
    // The subtype stays as the slot holds it: only the loader sets it.
    CReport& r = rep[numReport];
    r.type = atype;
    r.target = atarget;
    r.target2 = atarget2;
    r.title = bounded(atitle);
    r.text = bounded(atext);
    r.image = aeventimage;
    r.folder = getAndUpdateFolder(atype);
}

void CReportPage::clear() {
    numReport = 0;
    // −1 selects no single folder: countInFolder and indexInFolder treat it as all reports. The
    // slots keep their contents; only numReport hides them.
    selectedFolder = -1;
    selectedReportNumber = 1;
    for (CReportFolder& f : repfolder) {
        f.num = 0;
        f.status = 0;
        f.hidden = 0;
        f.autofindplanet = 0;
    }
}

int CReportPage::countInFolder(int folder) const {
    if (folder == -1) return numReport;
    int n = 0;
    for (int i = 1; i <= numReport; i++)
        if (rep[i].folder == folder) n++;
    return n;
}

// Position counts from 1 among the reports of the folder: if folder 3 holds slots 2 and 5,
// position 2 returns 5; a position past the end returns 0.
int CReportPage::indexInFolder(int folder, int position) const {
    int n = 0;
    for (int i = 1; i <= numReport; i++)
        if (folder == -1 || rep[i].folder == folder)
            if (++n == position) return i;
    return 0;
}

void reportsClearAll() { ReportPage.clear(); }

void reportsForgetGame() {
    ReportPage.clear();
    // The slots keep what the last game's reports (or its file) put there
    // until they are written again: none of it passes to the next game.
    for (CReportPage::CReport& r : ReportPage.rep) r = CReportPage::CReport();
}

void reportsPrepareAfterEndTurn() {
    // With no reports, L_MODE 4 or 5 falls back to 0 before the search; the rest runs only when an
    // event, new-era or important report exists.
    if ((L_MODE == 4 || L_MODE == 5) && ReportPage.numReport < 1) L_MODE = 0;
    int found = 0;
    for (int i = 1; i <= ReportPage.numReport; i++) {
        const int t = ReportPage.rep[i].type;
        if (t == REPORT_EVENT || t == REPORT_NEWERA || t == REPORT_IMPORTANT) {
            found = 1;
            break;
        }
    }
    if (!found) return;
    ReportPage.selectedFolder = REPORTFOLDER_EVENT;
    ReportPage.selectedReportNumber = 1;
    if (!Settings.silentreports) {
        L_MODE = 5;
        H_MODE = 0;
    }
}

// --- Adding ---------------------------------------------------------------------

void addReport(int type, const char* title, const char* str, ...) {
    // Each add wrapper fills the arguments it does not take with 0: no target, no second target,
    // no image.
    va_list ap;
    va_start(ap, str);
    addFormatted(type, 0, 0, 0, title, str, ap);
    va_end(ap);
}

void addReportImage(int type, int eventimage, const char* title, const char* str, ...) {
    va_list ap;
    va_start(ap, str);
    addFormatted(type, 0, 0, eventimage, title, str, ap);
    va_end(ap);
}

// Here the image comes before the targets, unlike addReportEx and addReportPlanetEx, which take no
// image.
void addReportImageEx(int type, int eventimage, int target, int target2, const char* title, const char* str, ...) {
    va_list ap;
    va_start(ap, str);
    addFormatted(type, target, target2, eventimage, title, str, ap);
    va_end(ap);
}

void addReportEx(int type, int target, int target2, const char* title, const char* str, ...) {
    va_list ap;
    va_start(ap, str);
    addFormatted(type, target, target2, 0, title, str, ap);
    va_end(ap);
}

void addReportPlanet(int type, int target, const char* title, const char* str, ...) {
    va_list ap;
    va_start(ap, str);
    addFormatted(type, target, 0, 0, title, str, ap);
    va_end(ap);
}

void addReportPlanetEx(int type, int target, int target2, const char* title, const char* str, ...) {
    va_list ap;
    va_start(ap, str);
    addFormatted(type, target, target2, 0, title, str, ap);
    va_end(ap);
}

// --- Saved-game section ---------------------------------------------------------------

int reportSaveToBuffer(std::vector<unsigned char>& out) {
    const CReportPage& p = ReportPage;
    Debug("GameSave - Report save only partially implemented\n");
    // The count is written before it is checked, so a rejected count still leaves four bytes in
    // out.
    put32(out, p.numReport);
    if (p.numReport >= CReportPage::REPORT_CAPACITY || p.numReport < 0) {
        Log.e("%s", TOO_HIGH);
        return -1;
    }
    int failed = 0;
    for (int i = 1; i <= p.numReport; i++) {
        const CReportPage::CReport& r = p.rep[i];
        // Record layout: six little-endian int32 (folder, type, subtype, target, target2, image),
        // then title and text each as a length, that many bytes and a zero byte.
        for (int v : {r.folder, r.type, r.subtype, r.target, r.target2, r.image}) put32(out, v);
        for (const std::string* s : {&r.title, &r.text}) {
            // strlen stops at the first zero byte, so a text holding one is saved only up to it.
            size_t len = strlen(s->c_str());
            if (len > (size_t)REPORT_STRING_MAX) {
                // The record stays well-formed (cut) so the rest of the file can be read.
                Log.e("%s", TOO_LONG);
                failed = 1;
                len = REPORT_STRING_MAX;
            }
            put32(out, (int)len);
            out.insert(out.end(), s->c_str(), s->c_str() + len);
            out.push_back(0);
        }
    }
    // Every record is still written when one was cut; the caller learns of it only through −1.
    if (failed) {
        Log.e("%s", SECTION_FAILED);
        return -1;
    }
    return 1;
}

int reportSave() {
    std::vector<unsigned char> buf;
    const int result = reportSaveToBuffer(buf);
    // Writes whatever reportSaveToBuffer produced, also when it returns −1.
    fWrite(buf.data(), (int)buf.size());
    return result;
}

namespace {
// One record from data[at..size): advances `at` past it and returns 0, or
// returns the log line of its fault (`at` is then meaningless).
const char* parseRecord(const unsigned char* data, size_t size, size_t& at, CReportPage::CReport& r) {
    // Each test subtracts at from size, which holds because at never passes size on the success
    // path; a record is 24 bytes of numbers, then per text 4 + len + 1 bytes.
    if (size - at < 24) return SECTION_FAILED;
    int v[6];
    for (int k = 0; k < 6; k++) v[k] = get32(data + at + 4 * k);
    at += 24;
    std::string strings[2];
    for (std::string& s : strings) {
        if (size - at < 4) return SECTION_FAILED;
        const int len = get32(data + at);
        at += 4;
        if (len < 0 || len > REPORT_STRING_MAX) return TOO_LONG;
        if (size - at < (size_t)len + 1) return SECTION_FAILED;
        const char* chars = (const char*)data + at;
        // strnlen keeps only the bytes before the first zero within len, and the zero byte after
        // the text is skipped without being checked here.
        s.assign(chars, strnlen(chars, (size_t)len));
        at += (size_t)len + 1;
    }
    // Fields are stored only after the whole record has parsed, so a fault leaves r as it was.
    r.folder = v[0];
    r.type = v[1];
    r.subtype = v[2];
    r.target = v[3];
    r.target2 = v[4];
    r.image = v[5];
    r.title = strings[0];
    r.text = strings[1];
    return nullptr;
}

// Whole means: every stored character is there up to the stored length,
// and the zero byte after it.
bool recordTextsWhole(const unsigned char* data, size_t from, size_t to, const CReportPage::CReport& r) {
    // Example: title "Ab" and an empty text take 24 + 4 + 2 + 1 + 4 + 0 + 1 = 36 bytes; a zero
    // inside the title makes the parsed title shorter than its stored length, so the sizes differ
    // and the record is not whole.
    const size_t stored = 24 + 4 + r.title.size() + 1 + 4 + r.text.size() + 1;
    return to - from == stored && data[from + 28 + r.title.size()] == 0 && data[to - 1] == 0;
}
} // namespace

int reportParseSection(const unsigned char* data, size_t size, CReportPage& into, size_t& consumed) {
    Debug("GameLoad - Report load only partially implemented\n");
    // into is cleared first and again on any fault, so a failed parse leaves it empty and consumed
    // at 0.
    into.clear();
    consumed = 0;
    size_t at = 0;
    auto fail = [&](const char* line) {
        Log.e("%s", line);
        into.clear();
        return -1;
    };
    if (!data || size < 4) return fail(SECTION_FAILED);
    const int count = get32(data);
    at = 4;
    if (count >= CReportPage::REPORT_CAPACITY || count < 0) return fail(TOO_HIGH);
    for (int i = 1; i <= count; i++) {
        if (const char* fault = parseRecord(data, size, at, into.rep[i])) return fail(fault);
        // numReport and the folder counts grow record by record, as add() would leave them, but
        // without add()'s capacity and developer-report filters.
        into.numReport = i;
        into.getAndUpdateFolder(into.rep[i].type);
    }
    into.selectedFolder = -1;
    into.selectedReportNumber = 1;
    consumed = at;
    return 1;
}

int reportParseFirst(const unsigned char* data, size_t size, int& count, CReportPage::CReport& first) {
    // count ends as −1 when the first four bytes are missing and as the stored count otherwise; 0
    // is returned for an empty, too large or damaged section.
    count = -1;
    if (!data || size < 4) return 0;
    count = get32(data);
    if (count < 1 || count >= CReportPage::REPORT_CAPACITY) return 0;
    size_t at = 4;
    if (parseRecord(data, size, at, first)) return 0;
    // Returns 1 only when the first record parses and both its texts are whole.
    return recordTextsWhole(data, 4, at, first) ? 1 : 0;
}

void reportCommit(const CReportPage& parsed) {
    // The live store is cleared and its titles set by init(); only the reports, folder counts and
    // flags come from parsed, and the selection is reset.
    ReportPage.clear();
    ReportPage.init();
    for (int i = 1; i <= parsed.numReport; i++) ReportPage.rep[i] = parsed.rep[i];
    ReportPage.numReport = parsed.numReport;
    for (int f = 0; f < CReportPage::FOLDER_CAPACITY; f++) {
        ReportPage.repfolder[f].status = parsed.repfolder[f].status;
        ReportPage.repfolder[f].num = parsed.repfolder[f].num;
        ReportPage.repfolder[f].hidden = parsed.repfolder[f].hidden;
    }
    ReportPage.selectedFolder = -1;
    ReportPage.selectedReportNumber = 1;
}

int reportLoad() {
    // Read the section from the file object piece by piece into memory, so the
    // parser sees exactly the bytes of the section and nothing past it.
    ReportPage.clear();
    // The 4-byte count is read first; each length is checked before the buffer grows, so a damaged
    // length cannot make it grow by more than REPORT_STRING_MAX + 1 bytes per text.
    std::vector<unsigned char> buf(4);
    fRead(buf.data(), 4);
    if (fFailed()) {
        Log.e("%s", SECTION_FAILED);
        return -1;
    }
    const int count = get32(buf.data());
    if (count >= CReportPage::REPORT_CAPACITY || count < 0) {
        Log.e("%s", TOO_HIGH);
        return -1;
    }
    // Reading stops at the first failed read, and the check after the loop reports it.
    for (int i = 0; i < count && !fFailed(); i++) {
        size_t at = buf.size();
        buf.resize(at + 24);
        fRead(buf.data() + at, 24);
        for (int s = 0; s < 2 && !fFailed(); s++) {
            at = buf.size();
            buf.resize(at + 4);
            fRead(buf.data() + at, 4);
            if (fFailed()) break;
            const int len = get32(buf.data() + at);
            if (len < 0 || len > REPORT_STRING_MAX) {
                Log.e("%s", TOO_LONG);
                Log.e("%s", SECTION_FAILED);
                return -1;
            }
            at = buf.size();
            buf.resize(at + (size_t)len + 1);
            fRead(buf.data() + at, len + 1);
        }
    }
    if (fFailed()) {
        Log.e("%s", SECTION_FAILED);
        return -1;
    }
    // Parsed into a separate page, so ReportPage receives reports only after the whole section has
    // checked out; on any failure it stays cleared.
    std::unique_ptr<CReportPage> parsed(new CReportPage());
    size_t consumed = 0;
    if (reportParseSection(buf.data(), buf.size(), *parsed, consumed) != 1) return -1;
    reportCommit(*parsed);
    return 1;
}
