// Turn reports as the turn code sees them: the report kinds and folders, the
// store of the current turn's reports, the add functions, and the report
// section of the saved game. The report page draws them (interface/report.h).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

enum enum_report {
    REPORT_MISC = 0,
    REPORT_SUMMARY = 1,
    REPORT_DEV = 2, // kept only while Settings.devshowdevreports is set
    REPORT_IMPORTANT = 3,
    REPORT_NEWERA = 4,
    REPORT_EVENT = 5,
    REPORT_EXPLORATION = 6,
    REPORT_COLONIZATION = 7,
    REPORT_COLONIZATIONPROBLEM = 8,
    REPORT_NOFUNDSTOCOLONIZE = 9,
    REPORT_MOVEMENT = 10,
    REPORT_BATTLE = 11,
    REPORT_GROUNDBATTLE = 12,
    REPORT_PLANETLOST = 13,
    REPORT_PLANETWON = 14,
    REPORT_ORBITLOST = 15,
    REPORT_ORBITWON = 16,
    REPORT_BATTLEWON = 17,
    REPORT_BATTLELOST = 18,
    REPORT_INTELLIGENCEATTACK = 19,
    REPORT_INTELLIGENCE = 20,
    REPORT_AUDIENCE = 21,
    REPORT_PRESTIGE = 22,
    REPORT_INDUSTRY = 23,
    REPORT_PERSONNELDEAD = 24,
    REPORT_PERSONNELADDED = 25,
    REPORT_PIRATES = 26,
    REPORT_REBELS = 27,
    REPORT_DISASTER = 28,
    REPORT_RESEARCH = 29,
    REPORT_SCIENCE = 30,
};

enum enum_reportfolder {
    REPORTFOLDER_ALL = 0,
    REPORTFOLDER_SUMMARY = 1,
    REPORTFOLDER_EVENT = 2,
    REPORTFOLDER_AUDIENCE = 3,
    REPORTFOLDER_MISC = 4,
    REPORTFOLDER_COLONIZATION = 5,
    REPORTFOLDER_MOVEMENT = 6,
    REPORTFOLDER_BATTLE = 7,
    REPORTFOLDER_COMBATMISC = 8,
    REPORTFOLDER_INTELLIGENCE = 9,
    REPORTFOLDER_EXPLORATION = 10,
    REPORTFOLDER_ARCHEOLOGY = 11,
    REPORTFOLDER_PERSONNEL = 12,
    REPORTFOLDER_PRESTIGE = 13,
    REPORTFOLDER_PLANETLOST = 14,
    REPORTFOLDER_PLANETWON = 15,
    REPORTFOLDER_PIRATES = 16,
    REPORTFOLDER_REBELS = 17,
    REPORTFOLDER_INDUSTRY = 18,
    REPORTFOLDER_DISASTER = 19,
    REPORTFOLDER_RESEARCH = 20,
    REPORTFOLDER_SCIENCE = 21,
};

// Longest title or text a saved game holds; longer ones are cut when added.
const int REPORT_STRING_MAX = 1023;
// Size of the formatting buffer of the add functions (text beyond it is cut).
const int REPORT_FORMAT_BUFFER = 5120;

class CReportPage {
public:
    class CReport {
    public:
        int folder = 0;
        int type = 0;
        int subtype = 0;
        std::string title;
        std::string text;
        int image = 0;
        int target = 0;
        int target2 = 0;
    };
    class CReportFolder {
    public:
        int status = 0;
        char hidden = 0;
        int num = 0;
        std::string title;
        char importance = 0;
        char autofindplanet = 0;
    };
    static const int REPORT_CAPACITY = 512; // entries 1..511
    static const int FOLDER_CAPACITY = 256;

    CReport rep[REPORT_CAPACITY];
    CReportFolder repfolder[FOLDER_CAPACITY];
    int numReport = 0;
    int selectedFolder = -1;
    int selectedReportNumber = 1;
    int initialized = 0;

    void init();
    void defineFolder(int n, const char* title, int importance);
    int getAndUpdateFolder(int atype);
    void add(int atype, int atarget, int atarget2, const char* atitle, const char* atext, int aeventimage);
    void clear();
    // Number of reports in a folder (-1: all) and the store index of the
    // position-th (1-based) of them, 0 when there is none.
    int countInFolder(int folder) const;
    int indexInFolder(int folder, int position) const;
};

extern CReportPage ReportPage;

// Folder of a report kind (kinds outside 0..30 go to Misc).
int reportFolderOfKind(int kind);
// 1 for the kinds shown with a planet (Find button and planet picture).
int reportIsPlanetKind(int kind);

void reportsClearAll();
// The turn's reports cleared and every slot back as constructed: a new game or a load.
void reportsForgetGame();
// Last step of the end of turn: opens the report popup when an important
// report is among the turn's.
void reportsPrepareAfterEndTurn();

void addReport(int type, const char* title, const char* str, ...) __attribute__((format(printf, 3, 4)));
void addReportImage(int type, int eventimage, const char* title, const char* str, ...)
    __attribute__((format(printf, 4, 5)));
void addReportImageEx(int type, int eventimage, int target, int target2, const char* title, const char* str, ...)
    __attribute__((format(printf, 6, 7)));
void addReportEx(int type, int target, int target2, const char* title, const char* str, ...)
    __attribute__((format(printf, 5, 6)));
void addReportPlanet(int type, int target, const char* title, const char* str, ...)
    __attribute__((format(printf, 4, 5)));
void addReportPlanetEx(int type, int target, int target2, const char* title, const char* str, ...)
    __attribute__((format(printf, 5, 6)));

// --- The report section of the saved game ----------------------------------
// Layout (little-endian int32): count, then per report folder, type, subtype,
// target, target2, image, title length L1, L1 characters and a zero byte,
// text length L2, L2 characters and a zero byte. Counts of 512 or more and
// lengths outside 0..1023 are refused.
//
// reportSave()/reportLoad() work on the global file object (engine/filerw.h)
// at its current position; both return 1 on success, -1 on failure.
// reportLoad() empties the store first and leaves it empty on a bad count.
int reportSave();
int reportLoad();
// The same section in memory, for a loader that checks the whole file before
// changing the running game:
//   reportSaveToBuffer appends the section to out (1, or -1 as reportSave);
//   reportParseSection reads one section from data[0..size) into `into`
//   (emptied first), checking the count, every length and every byte against
//   size; on success returns 1 and sets consumed to the bytes read; on any
//   fault logs, leaves `into` empty and returns -1. Nothing global changes:
//   copy the result into ReportPage (reportCommit) once the whole file passed.
int reportSaveToBuffer(std::vector<unsigned char>& out);
int reportParseSection(const unsigned char* data, size_t size, CReportPage& into, size_t& consumed);
void reportCommit(const CReportPage& parsed);
// Reads only the count and the first report of a section, silently: 1 when
// the count is 1 to 511 and the first report is whole (no zero byte inside
// its texts); `count` is the count read, -1 when there is none.
int reportParseFirst(const unsigned char* data, size_t size, int& count, CReportPage::CReport& first);
