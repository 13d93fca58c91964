// Saved games: the header, the writer (temporary file, checked writes,
// rename) and the reader (whole file in memory, bounds-checked parse, every
// id checked before the running game changes, then copy, migrate, rebuild).
#include "model/savegame.h"

#include "battle/battle_records.h"
#include "court/audience_records.h"
#include "court/personnel_records.h"
#include "court/storyline_records.h"
#include "empire/research_records.h"
#include "engine/audio.h"
#include "engine/filerw.h"
#include "engine/log.h"
#include "engine/notice.h"
#include "military/military_records.h"
#include "model/folders.h"
#include "model/globals.h"
#include "model/planet.h"
#include "model/report_records.h"
#include "model/reset.h"
#include "model/savefields.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

CSaveGlobal SaveGlobal;
CSaveFileHeader SaveFileHeader;
// Installed by the new game, which owns what they rebuild; none until then.
void (*SAVEGAME_CLEARHOOK)() = nullptr;
void (*SAVEGAME_UPDATEHOOK)() = nullptr;
void (*SAVEGAME_DERIVEHOOK)() = nullptr;

static const char SAVE_SIGNATURE[6] = {'V', 'K', 'R', 'S', 'A', 'V'};

// The biggest real game is a few megabytes plus its lists; the limit keeps a
// device or a huge file out of memory, and the whole file is read in one call.
size_t SAVEGAME_FILESIZE_LIMIT = SAVEGAME_MAX_FILESIZE;
static_assert(SAVEGAME_MAX_FILESIZE <= (size_t)INT32_MAX, "a saved game is read in one call of an int size");

// Highest edict id (ids 1-5, 11-15, ... 51-55; 0 none).
static const int SAVE_EDICT_MAX = 55;
// Difficulty indexes the per-difficulty tables of Settings (10 entries).
static const int SAVE_DIFFICULTY_MAX = 9;

void CSaveGlobal::clear() {
    minimumsaveversion = 100;
    maximumsaveversion = 103;
    currentsaveversion = 103;
}

// The header shows prestige as a whole number. A loaded file can hold any
// float there, and converting one outside the int range is undefined.
static int32_t saveTruncPrestige(float p) {
    if (p != p) return 0;
    if (p >= 2147483648.0f) return INT32_MAX;
    if (p <= -2147483648.0f) return INT32_MIN;
    return (int32_t)p; // truncates toward zero
}

void CSaveFileHeader::clear() {
    memset((void*)this, 0, sizeof(*this));
    memcpy(signature, SAVE_SIGNATURE, sizeof(signature));
    saveversion = SaveGlobal.currentsaveversion;
    logstatus = (int8_t)Log.status;
    gamemode = Game.gamemode;
    difficulty = Game.difficulty;
    turn = Game.turn;
    numplanet = Owner[PLAYEROWNERID].numplanet;
    prestige = saveTruncPrestige(Game.prestige);
    updateDateAndTime();
}

void CSaveFileHeader::setVersion(int amajor, int aminor, int apatch) {
    major = amajor;
    minor = aminor;
    path = apatch;
}

int CSaveFileHeader::validate() const { return memcmp(signature, SAVE_SIGNATURE, sizeof(signature)) == 0 ? 1 : 0; }

void CSaveFileHeader::updateDateAndTime() {
    time_t now = time(nullptr);
    struct tm t;
    memset(&t, 0, sizeof(t));
    localtime_r(&now, &t);
    year = t.tm_year + 1900;
    month = t.tm_mon + 1;
    day = t.tm_mday;
    hour = t.tm_hour;
    minute = t.tm_min;
    second = t.tm_sec;
}

// ---------------------------------------------------------------------------
// Padding. The writer writes 0 into every byte that belongs to no field, so
// a file never carries leftover memory and equal games give equal files.

struct CPadRange {
    size_t from, to; // [from, to)
};

#define SAVE_PAD_AFTER(T, field, next)                                                                                 \
    CPadRange { offsetof(T, field) + sizeof(((T*)nullptr)->field), offsetof(T, next) }
#define SAVE_PAD_TAIL(T, field)                                                                                        \
    CPadRange { offsetof(T, field) + sizeof(((T*)nullptr)->field), sizeof(T) }

static const CPadRange PAD_GAME[] = {
    SAVE_PAD_AFTER(CGame, audiencethisturn, victorypointsdone),
    SAVE_PAD_AFTER(CGame, budgetisillegal, numbudgetchangethisera),
    SAVE_PAD_AFTER(CGame, plannededict, numedictthisera),
    SAVE_PAD_AFTER(CGame, electricityeffect, planetelectricityneed),
    SAVE_PAD_AFTER(CGame, productinvestmentpriority, primaryenemy),
};
static const CPadRange PAD_OWNER[] = {
    SAVE_PAD_AFTER(COwner, raceportrait, race),
    SAVE_PAD_AFTER(COwner, reservedTREATY1, treatyeffectmilitary),
    SAVE_PAD_AFTER(COwner, invasiondropunit, invasiondropmin),
};
static const CPadRange PAD_DIPLOMACY[] = {SAVE_PAD_AFTER(CDiplomacy, R3, trucestartturn)};
static const CPadRange PAD_PLANET[] = {
    SAVE_PAD_AFTER(CPlanet, battleinprogress, maxdefence),
    SAVE_PAD_AFTER(CPlanet, type, land),
    SAVE_PAD_AFTER(CPlanet, ruins, ruinsRESERVE1),
    SAVE_PAD_AFTER(CPlanet, subsidy, culture),
};
static const CPadRange PAD_MILITARY[] = {
    SAVE_PAD_AFTER(CMilitary, hasphysicalships, status), SAVE_PAD_AFTER(CMilitary, unitsize, aireinforcepts),
    SAVE_PAD_AFTER(CMilitary, inbattle, shipyardtraveltime), SAVE_PAD_AFTER(CMilitary, aiunitpurpose, reserved)};
static const CPadRange PAD_FLEET[] = {SAVE_PAD_AFTER(CFleet, haspoliticalofficer, avghighofficercompetence)};
static const CPadRange PAD_SHIP[] = {SAVE_PAD_AFTER(CShip, status, design), SAVE_PAD_TAIL(CShip, damaged)};
static const CPadRange PAD_SHIPDESIGN[] = {SAVE_PAD_AFTER(CShipDesign, isstationary, type),
                                           SAVE_PAD_AFTER(CShipDesign, sizeclass, tonnage),
                                           SAVE_PAD_AFTER(CShipDesign, unlocked, unlock_cat)};
static const CPadRange PAD_BATTLE[] = {SAVE_PAD_AFTER(CBattle, reported, numside)};
static const CPadRange PAD_BATTLESIDE[] = {
    SAVE_PAD_AFTER(CBattleSide, isnonempty, winner),
    SAVE_PAD_AFTER(CBattleSide, affectedbyshielddampeningemitters, highestsufferedtractorbeam)};
static const CPadRange PAD_PERSONNEL[] = {
    SAVE_PAD_AFTER(CPersonnel, lastname, status), SAVE_PAD_AFTER(CPersonnel, sex, look),
    SAVE_PAD_AFTER(CPersonnel, isspecial, planet), SAVE_PAD_AFTER(CPersonnel, hastitle, lastaudience),
    SAVE_PAD_AFTER(CPersonnel, summoned, reserved)};
static const CPadRange PAD_AUDIENCE[] = {SAVE_PAD_AFTER(CAudience, done, type),
                                         SAVE_PAD_AFTER(CAudience, isalien, effectoptionex)};
static const CPadRange PAD_STORYLINE[] = {SAVE_PAD_AFTER(CStoryline, status, stage),
                                          SAVE_PAD_AFTER(CStoryline, stagebranch, variable)};

template <size_t N>
static void zeroPadding(unsigned char* rec, const CPadRange (&pads)[N]) {
    for (const CPadRange& r : pads)
        if (r.to > r.from) memset(rec + r.from, 0, r.to - r.from);
}
static void zeroPadding(unsigned char*, std::nullptr_t) {}

// ---------------------------------------------------------------------------
// Writer. The file is built in memory and written in one block, then the
// report section; every step is checked before the rename.

class CSaveBuffer {
public:
    std::vector<unsigned char> bytes;
    int kept = 0; // values written at a bound of their saved range

    void putInt(int32_t v) { put(&v, 4); }
    void put(const void* p, size_t n) {
        const unsigned char* b = (const unsigned char*)p;
        bytes.insert(bytes.end(), b, b + n);
    }
    // Records of saved type `record` (enum_saverecord), each checked against
    // the loader's ranges as it is written.
    template <class T, class Pads>
    void putRecords(int record, T* recs, size_t n, const Pads& pads) {
        size_t at = bytes.size();
        put(recs, n * sizeof(T));
        for (size_t i = 0; i < n; i++) {
            unsigned char* written = bytes.data() + at + i * sizeof(T);
            zeroPadding(written, pads);
            keepInRange(record, (int)i, written, (unsigned char*)&recs[i]);
        }
    }
    template <class T, class Pads>
    void putList(int record, std::vector<T>& list, const Pads& pads) {
        putInt((int32_t)list.size());
        putRecords(record, list.data(), list.size(), pads);
    }

private:
    // A figure outside the range the loader accepts is written at its bound,
    // and the running game takes the same value: the file always loads, and
    // the game and a reload of it go on from the same figures.
    void keepInRange(int record, int index, unsigned char* written, unsigned char* live) {
        const CSaveField* first = nullptr;
        const int n = saveFieldsClamp(record, written, &first);
        if (n == 0) return;
        saveFieldsClamp(record, live, nullptr);
        // A runaway figure can touch every record: name the first few.
        if (kept < 20)
            Log.w("[saverange] %s of record %d was out of the saved range: %d value(s) kept at the bound\n",
                  first->name, index, n);
        kept += n;
    }
};

static void saveBuildFile(CSaveBuffer& b) {
    b.bytes.reserve(16u * 1024u * 1024u);
    b.bytes.assign(sizeof(CSaveFileHeader), 0); // filled last, from the records as written
    b.putRecords(SAVEREC_GAME, &Game, 1, PAD_GAME);
    b.putRecords(SAVEREC_RULES, &Gamerules, 1, nullptr);
    b.putInt(ERA_MAX);
    b.putInt(OWNER_MAX);
    b.putRecords(SAVEREC_OWNER, Owner, (size_t)OWNER_MAX + 1, PAD_OWNER);
    b.putRecords(SAVEREC_DIPLOMACY, &Diplomacy[0][0], (size_t)OWNER_HARD_NUM * OWNER_HARD_NUM, PAD_DIPLOMACY);
    b.putInt(PLANET_MAX);
    b.putRecords(SAVEREC_PLANET, Planet, (size_t)PLANET_MAX + 1, PAD_PLANET);
    b.putRecords(SAVEREC_PLANETOWNER, &PlanetOwner[0][0], ((size_t)PLANET_MAX + 1) * ((size_t)OWNER_MAX + 1), nullptr);
    b.putList(SAVEREC_FLEET, Fleet, PAD_FLEET);
    b.putList(SAVEREC_MILITARY, Military, PAD_MILITARY);
    b.putList(SAVEREC_STACK, MilitaryStack, nullptr);
    b.putList(SAVEREC_SHIP, Ship, PAD_SHIP);
    b.putList(SAVEREC_SHIPDESIGN, ShipDesign, PAD_SHIPDESIGN);
    b.putList(SAVEREC_FLEETSHIPDESIGN, FleetShipDesign, nullptr);
    b.putList(SAVEREC_BATTLE, Battle, PAD_BATTLE);
    b.putList(SAVEREC_BATTLESIDE, BattleSide, PAD_BATTLESIDE);
    b.putList(SAVEREC_BATTLERESULT, BattleResult, nullptr);
    b.putList(SAVEREC_RESEARCHFIELD, ResearchField, nullptr);
    b.putList(SAVEREC_RESEARCH, Research, nullptr);
    b.putList(SAVEREC_PERSONNEL, Personnel, PAD_PERSONNEL);
    b.putList(SAVEREC_AUDIENCE, Audience, PAD_AUDIENCE);
    b.putList(SAVEREC_STORYLINE, Storyline, PAD_STORYLINE);
    if (b.kept > 0)
        Log.w("[gameSave] %d figure(s) outside the saved ranges kept at their bounds (turn %d)\n", b.kept, Game.turn);
}

// The file's own name, without its folder, as the player knows it.
static std::string saveShownName(const char* path) {
    const char* slash = strrchr(path, '/');
    return slash ? slash + 1 : path;
}

std::string gameSaveFailureText(const char* filename, int err, int autosave) {
    const std::string path = filename ? filename : "";
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
    // The reason, after a colon, where the system's error names one the
    // player can act on; any other error sends the player to the log.
    std::string why;
    int inTheWay = 0; // something else has the name: there is no earlier save to keep
    if (err == ENOSPC || err == EDQUOT)
        why = ": the disk is full";
    else if (err == SAVEGAME_ERR_TOOLARGE)
        why = ": the game has grown larger than a saved game may be (" +
              std::to_string(SAVEGAME_FILESIZE_LIMIT / (1024 * 1024)) + " MB)";
    else if (err == EFBIG)
        why = ": the file would be larger than the system allows";
    else if (err == EACCES || err == EPERM || err == EROFS)
        why = ": the folder " + folder + " cannot be written";
    else if (err == EISDIR)
        why = ": a folder has that name", inTheWay = 1;
    else if (err == ENOTDIR || err == EEXIST) // EEXIST: the folder could not be made over a file
        why = ": a file is where its folder should be", inTheWay = 1;
    else
        why = "; logs.txt says why";
    const std::string name = saveShownName(path.c_str());
    if (!autosave)
        return "\"" + name + "\" could not be saved" + why +
               (inTheWay ? "." : ". Any file saved before under that name is kept.");
    const int every = Settings.autosavefrequency;
    const std::string when = every <= 1 ? "next turn" : "in " + std::to_string(every) + " turns";
    // A failed write never replaces the file: one there now is the earlier
    // autosave. Without one there is nothing to keep, and the box says no more.
    struct stat st;
    const int earlier = !inTheWay && stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    return "The autosave \"" + name + "\" could not be written" + why +
           (earlier ? ". The previous autosave is kept, and autosaving" : ". Autosaving") + " will try again " + when +
           ".";
}

// The log keeps the step and the system's words; the player reads a sentence.
static int saveTellFailure(const char* filename, int autosave, const char* step, int err = errno) {
    Log.e("[gameSave] %s Failed - %s (%s)\n", filename, step,
          err == SAVEGAME_ERR_TOOLARGE ? "past the saved games' size limit" : strerror(err));
    noticeShow(autosave ? "Autosave failed" : "The game could not be saved",
               gameSaveFailureText(filename, err, autosave).c_str());
    return SAVEGAME_WRITEFAILED;
}

int gameSave(const char* filename, int autosave) {
    Debug("[gameSave] %s\n", filename ? filename : "");
    if (!filename || !filename[0]) return SAVEGAME_WRITEFAILED;
    std::string target = filename;

    // The limits size every block below; never write past the tables.
    if (OWNER_MAX < 0 || OWNER_MAX > OWNER_HARD_MAX || PLANET_MAX < 0 || PLANET_MAX > PLANET_HARD_MAX) {
        Log.e("[gameSave] %s Failed - limits out of range (%d owners, %d planets)\n", filename, OWNER_MAX, PLANET_MAX);
        return SAVEGAME_WRITEFAILED;
    }
    if (!folderMakeParents(target.c_str())) return saveTellFailure(filename, autosave, "cannot create the folder");
    // A save killed midway left its temporary file; it is never read again.
    // Only old ones go: a young one may be another copy's save in progress.
    const size_t slash = target.rfind('/');
    fRemoveStaleTemps(slash == std::string::npos ? "." : target.substr(0, slash).c_str(), FILERW_STALE_TEMP_SECONDS);

    CSaveBuffer b;
    saveBuildFile(b);
    // A figure kept at its bound may be one others are derived from: the
    // running game derives them again as a load of the file would, and the
    // file is written from the result, so the game and its reload agree.
    if (b.kept > 0 && SAVEGAME_DERIVEHOOK) {
        SAVEGAME_DERIVEHOOK();
        b = CSaveBuffer();
        saveBuildFile(b);
    }
    // The header repeats figures of the records (the turn, the prestige): it
    // is taken from them as written, a figure kept at its bound included, so
    // the file and a save of its reload agree.
    SaveFileHeader.clear();
    // The program's own version, not the one the loaded game was created with.
    SaveFileHeader.setVersion(SAVEGAME_PROGRAM_MAJOR, SAVEGAME_PROGRAM_MINOR, SAVEGAME_PROGRAM_PATCH);
    memcpy(b.bytes.data(), &SaveFileHeader, sizeof(SaveFileHeader));
    int result = SAVEGAME_OK;
    // A failed report section is still written whole (long texts are cut).
    if (reportSaveToBuffer(b.bytes) != 1) result = SAVEGAME_REPORTFAILED;
    // The loader would refuse it: the earlier file stays, and the player is told.
    if (b.bytes.size() > SAVEGAME_FILESIZE_LIMIT)
        return saveTellFailure(filename, autosave, "the file would be larger than the loader reads",
                               SAVEGAME_ERR_TOOLARGE);

    if (fReplaceFile(target.c_str(), b.bytes.data(), b.bytes.size()) != 0)
        return saveTellFailure(filename, autosave, "the file could not be written");
    return result;
}

// ---------------------------------------------------------------------------
// Reader, pass 1: the layout. Every size and count is checked against the
// bytes that are there, nothing is copied.

struct CSaveList {
    size_t offset;
    int32_t count;
};

enum {
    LIST_FLEET,
    LIST_MILITARY,
    LIST_STACK,
    LIST_SHIP,
    LIST_SHIPDESIGN,
    LIST_FLEETSHIPDESIGN,
    LIST_BATTLE,
    LIST_BATTLESIDE,
    LIST_BATTLERESULT,
    LIST_RESEARCHFIELD,
    LIST_RESEARCH,
    LIST_PERSONNEL,
    LIST_AUDIENCE,
    LIST_STORYLINE,
    LIST_NUM
};

static const size_t LIST_RECSIZE[LIST_NUM] = {
    sizeof(CFleet),           sizeof(CMilitary),  sizeof(CMilitaryStack), sizeof(CShip),         sizeof(CShipDesign),
    sizeof(CFleetShipDesign), sizeof(CBattle),    sizeof(CBattleSide),    sizeof(CBattleResult), sizeof(CResearchField),
    sizeof(CResearch),        sizeof(CPersonnel), sizeof(CAudience),      sizeof(CStoryline)};

struct CSaveLayout {
    const unsigned char* data = nullptr;
    size_t size = 0;
    CSaveFileHeader header;
    size_t offGame = 0, offRules = 0, offOwners = 0, offDiplomacy = 0, offPlanets = 0, offPlanetOwners = 0;
    int32_t eraMax = 0, ownerMax = 0, planetMax = 0;
    CSaveList list[LIST_NUM];
    std::unique_ptr<CReportPage> reports{new CReportPage()};
    size_t offReports = 0;
    int reportsDropped = 0; // the report section was damaged: the game loads without it
};

class CSaveCursor {
public:
    const unsigned char* data;
    size_t size;
    size_t at = 0;

    CSaveCursor(const unsigned char* d, size_t s) : data(d), size(s) {}
    size_t left() const { return size - at; }
    int skip(size_t n) {
        if (n > left()) return 0;
        at += n;
        return 1;
    }
    int readInt(int32_t* v) {
        if (left() < 4) return 0;
        memcpy(v, data + at, 4);
        at += 4;
        return 1;
    }
};

// The player's nine fleets are all the fleets there are: the game makes them
// with the game, and never another. A turn walks every military and ship for
// each fleet, so a file with more would cost their product.
static const char* saveCheckFleetCount(const CSaveLayout& L) {
    return L.list[LIST_FLEET].count > FLEET_MAX + 1 ? "more fleets than the player's nine" : nullptr;
}

static const char* saveParseLayout(CSaveLayout& L) {
    CSaveCursor c(L.data, L.size);
    c.skip(sizeof(CSaveFileHeader)); // checked by the caller
    L.offGame = c.at;
    if (!c.skip(sizeof(CGame))) return "truncated game record";
    L.offRules = c.at;
    if (!c.skip(sizeof(CGamerules))) return "truncated rules";
    if (!c.readInt(&L.eraMax)) return "truncated ERA_MAX";
    if (L.eraMax < 0) return "ERA_MAX below 0";
    if (!c.readInt(&L.ownerMax)) return "truncated OWNER_MAX";
    // Section 10 stores the flat prefix of the planet-owner table, which is
    // whole planet rows only when every owner is stored; every game this
    // program makes has all 31 owners, so nothing else is accepted.
    if (L.ownerMax != OWNER_HARD_MAX) return "OWNER_MAX is not 30";
    L.offOwners = c.at;
    if (!c.skip(((size_t)L.ownerMax + 1) * sizeof(COwner))) return "truncated owners";
    L.offDiplomacy = c.at;
    if (!c.skip((size_t)OWNER_HARD_NUM * OWNER_HARD_NUM * sizeof(CDiplomacy))) return "truncated diplomacy";
    if (!c.readInt(&L.planetMax)) return "truncated PLANET_MAX";
    if (L.planetMax < 0 || L.planetMax > PLANET_HARD_MAX) return "PLANET_MAX out of range";
    L.offPlanets = c.at;
    if (!c.skip(((size_t)L.planetMax + 1) * sizeof(CPlanet))) return "truncated planets";
    L.offPlanetOwners = c.at;
    if (!c.skip(((size_t)L.planetMax + 1) * ((size_t)L.ownerMax + 1) * sizeof(CPlanetOwner)))
        return "truncated planet owners";
    for (int i = 0; i < LIST_NUM; i++) {
        int32_t n;
        if (!c.readInt(&n)) return "truncated list count";
        if (n < 0 || (size_t)n > c.left() / LIST_RECSIZE[i]) return "list count out of range";
        L.list[i].count = n;
        L.list[i].offset = c.at;
        c.skip((size_t)n * LIST_RECSIZE[i]);
    }
    if (const char* why = saveCheckFleetCount(L)) return why;
    // The turn's reports are the last section; damage there costs the
    // reports, not the game, once pass 2 has found the section's start
    // where the lists say it is (saveCheckDamagedReports).
    L.offReports = c.at;
    size_t consumed = 0;
    if (reportParseSection(L.data + c.at, c.left(), *L.reports, consumed) != 1 || consumed != c.left()) {
        L.reports->clear();
        L.reportsDropped = 1;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------
// Reader, pass 2: the ids. Every id that later code uses as an index must
// name an entry of its table (0 always means none), and every text must end
// inside its field; file names that become image paths must stay relative
// and inside the game's folders.

template <class T>
static T saveRecord(const CSaveLayout& L, size_t offset, size_t index) {
    T t;
    memcpy((void*)&t, L.data + offset + index * sizeof(T), sizeof(T));
    return t;
}

class CSaveCheck {
public:
    const CSaveLayout& L;
    const char* failure = nullptr;
    int failIndex = 0;
    // The game record says the audience queue is the last day's, to be
    // cleared before the next (Game.requestclearaudience).
    bool dayToClear = false;

    explicit CSaveCheck(const CSaveLayout& l) : L(l) {}

    int count(int list) const { return L.list[list].count; }
    void fail(const char* what, int index) {
        if (!failure) {
            failure = what;
            failIndex = index;
        }
    }
    // 0 (none) or an entry of a table of n entries.
    void id(int32_t v, int n, const char* what, int index) {
        if (v != 0 && (v < 0 || v >= n)) fail(what, index);
    }
    void owner(int32_t v, const char* what, int index) { id(v, L.ownerMax + 1, what, index); }
    void planet(int32_t v, const char* what, int index) { id(v, L.planetMax + 1, what, index); }
    void listId(int32_t v, int list, const char* what, int index) { id(v, count(list), what, index); }
    // A design the game will still have: the load rebuilds the catalogue, so
    // a design the file holds beyond it is gone once the game runs, and the
    // file's own list bounds what the rebuild's preparations read.
    void design(int32_t v, const char* what, int index) {
        id(v, std::min(count(LIST_SHIPDESIGN), SHIPDESIGN_CATALOGUE_NUM), what, index);
    }
    void text(const char* s, size_t n, const char* what, int index) {
        if (!memchr(s, 0, n)) fail(what, index);
    }
    // A file name the game will open: terminated, printable, relative, no "..".
    void path(const char* s, size_t n, const char* what, int index) {
        if (!memchr(s, 0, n)) return fail(what, index);
        if (s[0] == '/' || strstr(s, "..")) return fail(what, index);
        for (const unsigned char* p = (const unsigned char*)s; *p; p++)
            if (*p < 32 || *p == 127 || *p == '\\') return fail(what, index);
    }
};

static void saveCheckGame(CSaveCheck& k) {
    CGame g = saveRecord<CGame>(k.L, k.L.offGame, 0);
    k.dayToClear = g.requestclearaudience != 0;
    int eraMax = k.L.eraMax > ERA_HARD_MAX ? ERA_HARD_MAX : k.L.eraMax;
    if (g.currentera < 0 || g.currentera > eraMax) k.fail("Game.currentera", 0);
    if (g.difficulty < 0 || g.difficulty > SAVE_DIFFICULTY_MAX) k.fail("Game.difficulty", 0);
    for (int i = 0; i < 6; i++) {
        if (g.edict[i] < 0 || g.edict[i] > SAVE_EDICT_MAX) k.fail("Game.edict", i);
        if (g.plannededict[i] < 0 || g.plannededict[i] > SAVE_EDICT_MAX) k.fail("Game.plannededict", i);
    }
    for (int d = 0; d < 7; d++)
        for (int s = 0; s < 4; s++) {
            k.listId(g.courtmatrix[d][s], LIST_PERSONNEL, "Game.courtmatrix", d * 4 + s);
            k.listId(g.courtmatrixold[d][s], LIST_PERSONNEL, "Game.courtmatrixold", d * 4 + s);
        }
    k.planet(g.capitalplanetid, "Game.capitalplanetid", 0);
    k.planet(g.secondcapitalplanetid, "Game.secondcapitalplanetid", 0);
    k.planet(g.explorationcenterplanetid, "Game.explorationcenterplanetid", 0);
    k.owner(g.primaryenemy, "Game.primaryenemy", 0);
    k.owner(g.primaryfriend, "Game.primaryfriend", 0);
}

static void saveCheckOwners(CSaveCheck& k) {
    for (int i = 0; i <= k.L.ownerMax; i++) {
        COwner o = saveRecord<COwner>(k.L, k.L.offOwners, (size_t)i);
        k.path(o.crestfilename, sizeof(o.crestfilename), "Owner.crestfilename", i);
        k.path(o.crestfilename32, sizeof(o.crestfilename32), "Owner.crestfilename32", i);
        k.text(o.name, sizeof(o.name), "Owner.name", i);
        k.text(o.racename, sizeof(o.racename), "Owner.racename", i);
        k.text(o.racenamepl, sizeof(o.racenamepl), "Owner.racenamepl", i);
        k.path(o.raceicon, sizeof(o.raceicon), "Owner.raceicon", i);
        k.path(o.raceportrait, sizeof(o.raceportrait), "Owner.raceportrait", i);
        k.planet(o.homeworld, "Owner.homeworld", i);
        k.listId(o.firstownermilitary, LIST_MILITARY, "Owner.firstownermilitary", i);
        k.listId(o.lastownermilitary, LIST_MILITARY, "Owner.lastownermilitary", i);
        const int32_t designs[6] = {o.defencedesign, o.shipdesign1, o.shipdesign2,
                                    o.shipdesign3,   o.shipdesign4, o.shipdesign5};
        for (int32_t d : designs) k.design(d, "Owner.shipdesign", i);
    }
}

static void saveCheckPlanets(CSaveCheck& k) {
    for (int i = 0; i <= k.L.planetMax; i++) {
        CPlanet p = saveRecord<CPlanet>(k.L, k.L.offPlanets, (size_t)i);
        if (p.connectnum < 0 || p.connectnum > CONNECT_NUM) k.fail("Planet.connectnum", i);
        for (int c = 0; c < CONNECT_NUM; c++) k.planet(p.connect[c], "Planet.connect", i);
        k.text(p.name, sizeof(p.name), "Planet.name", i);
        k.owner(p.owner, "Planet.owner", i);
        k.owner(p.spaceowner, "Planet.spaceowner", i);
        k.owner(p.invasionowner, "Planet.invasionowner", i);
        k.listId(p.governorid, LIST_PERSONNEL, "Planet.governorid", i);
        k.listId(p.officerid, LIST_PERSONNEL, "Planet.officerid", i);
        if (p.resource < 0 || p.resource > RESOURCE_MAX) k.fail("Planet.resource", i);
    }
}

template <class T, class F>
static void saveForEach(CSaveCheck& k, int list, F f) {
    const CSaveList& l = k.L.list[list];
    for (int i = 0; i < l.count && !k.failure; i++) f(saveRecord<T>(k.L, l.offset, (size_t)i), i);
}

static void saveCheckLists(CSaveCheck& k) {
    saveForEach<CFleet>(k, LIST_FLEET, [&](const CFleet& f, int i) {
        k.text(f.name, sizeof(f.name), "Fleet.name", i);
        k.owner(f.owner, "Fleet.owner", i);
        k.planet(f.hq, "Fleet.hq", i);
        k.listId(f.reservemilitaryid, LIST_MILITARY, "Fleet.reservemilitaryid", i);
        k.design(f.selected_shipdesign, "Fleet.selected_shipdesign", i);
        k.listId(f.admiralid, LIST_PERSONNEL, "Fleet.admiralid", i);
        k.listId(f.viceadmiralid, LIST_PERSONNEL, "Fleet.viceadmiralid", i);
        k.listId(f.politicalofficerid, LIST_PERSONNEL, "Fleet.politicalofficerid", i);
    });
    saveForEach<CMilitary>(k, LIST_MILITARY, [&](const CMilitary& m, int i) {
        k.text(m.name, sizeof(m.name), "Military.name", i);
        k.listId(m.firststack, LIST_STACK, "Military.firststack", i);
        k.listId(m.laststack, LIST_STACK, "Military.laststack", i);
        k.listId(m.nextownermilitary, LIST_MILITARY, "Military.nextownermilitary", i);
        k.owner(m.owner, "Military.owner", i);
        k.listId(m.fleet, LIST_FLEET, "Military.fleet", i);
        k.listId(m.officerid, LIST_PERSONNEL, "Military.officerid", i);
        k.planet(m.planet, "Military.planet", i);
        k.planet(m.planetsrc, "Military.planetsrc", i);
        k.planet(m.planetdst, "Military.planetdst", i);
        // Ship records belong to the player's squadrons alone (record 0, the
        // "none" every reference may name, takes no forces): flagged anywhere
        // else, a computer player's reinforcements or a planet's defences would
        // be made one record a ship, millions of them.
        if (i > 0 && m.hasphysicalships && m.status != 0 && (m.owner != PLAYEROWNERID || m.type != MILTYPE_SQUADRON))
            k.fail("Military.hasphysicalships", i);
    });
    saveForEach<CMilitaryStack>(k, LIST_STACK, [&](const CMilitaryStack& s, int i) {
        k.listId(s.nextstack, LIST_STACK, "MilitaryStack.nextstack", i);
        k.owner(s.owner, "MilitaryStack.owner", i);
        k.listId(s.fleet, LIST_FLEET, "MilitaryStack.fleet", i);
        k.listId(s.squadron, LIST_MILITARY, "MilitaryStack.squadron", i);
        k.design(s.design, "MilitaryStack.design", i);
    });
    saveForEach<CShip>(k, LIST_SHIP, [&](const CShip& s, int i) {
        k.design(s.design, "Ship.design", i);
        k.listId(s.fleet, LIST_FLEET, "Ship.fleet", i);
        k.listId(s.squadron, LIST_MILITARY, "Ship.squadron", i);
    });
    saveForEach<CShipDesign>(k, LIST_SHIPDESIGN, [&](const CShipDesign& d, int i) {
        k.text(d.name, sizeof(d.name), "ShipDesign.name", i);
        k.text(d.desc, sizeof(d.desc), "ShipDesign.desc", i);
        k.text(d.descbonus, sizeof(d.descbonus), "ShipDesign.descbonus", i);
        k.path(d.image, sizeof(d.image), "ShipDesign.image", i);
    });
    saveForEach<CFleetShipDesign>(k, LIST_FLEETSHIPDESIGN, [&](const CFleetShipDesign& d, int i) {
        k.design(d.design, "FleetShipDesign.design", i);
        k.listId(d.fleet, LIST_FLEET, "FleetShipDesign.fleet", i);
    });
    saveForEach<CBattle>(k, LIST_BATTLE, [&](const CBattle& b, int i) {
        k.planet(b.planet, "Battle.planet", i);
        k.owner(b.invasionowner, "Battle.invasionowner", i);
    });
    saveForEach<CBattleSide>(k, LIST_BATTLESIDE, [&](const CBattleSide& s, int i) {
        k.listId(s.battle, LIST_BATTLE, "BattleSide.battle", i);
        k.owner(s.owner, "BattleSide.owner", i);
    });
    saveForEach<CBattleResult>(k, LIST_BATTLERESULT, [&](const CBattleResult& r, int i) {
        k.listId(r.battle, LIST_BATTLE, "BattleResult.battle", i);
        k.owner(r.owner, "BattleResult.owner", i);
        k.design(r.design, "BattleResult.design", i);
    });
    saveForEach<CResearchField>(k, LIST_RESEARCHFIELD, [&](const CResearchField& f, int i) {
        k.text(f.name, sizeof(f.name), "ResearchField.name", i);
        k.text(f.desc, sizeof(f.desc), "ResearchField.desc", i);
    });
    saveForEach<CResearch>(k, LIST_RESEARCH, [&](const CResearch& r, int i) {
        k.text(r.name, sizeof(r.name), "Research.name", i);
        k.listId(r.field, LIST_RESEARCHFIELD, "Research.field", i);
    });
    saveForEach<CPersonnel>(k, LIST_PERSONNEL, [&](const CPersonnel& p, int i) {
        k.text(p.firstname, sizeof(p.firstname), "Personnel.firstname", i);
        k.text(p.lastname, sizeof(p.lastname), "Personnel.lastname", i);
        k.planet(p.planet, "Personnel.planet", i);
        k.listId(p.fleet, LIST_FLEET, "Personnel.fleet", i);
        k.listId(p.squadron, LIST_MILITARY, "Personnel.squadron", i);
        k.owner(p.embassy, "Personnel.embassy", i);
    });
    const int queueMax = k.dayToClear ? AUDIENCE_QUEUE_MAX : AUDIENCE_QUEUE_MAX - AUDIENCE_DAY_MOST;
    if (k.count(LIST_AUDIENCE) > queueMax) k.fail("Audience queue", queueMax);
    saveForEach<CAudience>(k, LIST_AUDIENCE, [&](const CAudience& a, int i) {
        k.listId(a.officialid, LIST_PERSONNEL, "Audience.officialid", i);
        k.owner(a.owner, "Audience.owner", i);
    });
}

// The links the turn walks: a military's chain of stacks and an owner's list
// of militaries. The game links a live stack into its own military's chain
// and a live military into its own owner's list, once, and unlinks them
// before they are freed, so every walk ends within its own records. A file
// whose links cross, loop or hold a free or another's record (ids each
// inside their tables) would make walks, once a ship, as long as the whole
// list, and a freed record taken again would join two chains into one.
// Runs after the ids are checked: every link names a record of its list.
template <class T>
static int32_t saveRecordInt(const CSaveLayout& L, size_t offset, int index, size_t field) {
    int32_t v;
    memcpy(&v, L.data + offset + (size_t)index * sizeof(T) + field, 4);
    return v;
}
template <class T>
static int32_t saveListInt(const CSaveLayout& L, int list, int index, size_t field) {
    return saveRecordInt<T>(L, L.list[list].offset, index, field);
}

// Walks the records of `list` linked from `first` through their `next`
// field: the last one (0 for none), or -1 when one is free, names another
// holder than `holder` in its `holderField`, or the walk passes the length
// of the list (a loop). A record names one holder, so links that hold only
// their holder's records cannot cross.
template <class T>
static int saveWalkLinks(const CSaveLayout& L, int list, int first, size_t next, size_t holderField, int holder) {
    int last = 0, steps = 0;
    for (int r = first; r > 0; r = saveListInt<T>(L, list, r, next)) {
        if (++steps > L.list[list].count || saveListInt<T>(L, list, r, holderField) != holder ||
            saveListInt<T>(L, list, r, offsetof(T, status)) == 0)
            return -1;
        last = r;
    }
    return last;
}

static void saveCheckLinks(CSaveCheck& k) {
    if (k.failure) return;
    for (int i = 0; i < k.count(LIST_MILITARY); i++) {
        const int last = saveWalkLinks<CMilitaryStack>(
            k.L, LIST_STACK, saveListInt<CMilitary>(k.L, LIST_MILITARY, i, offsetof(CMilitary, firststack)),
            offsetof(CMilitaryStack, nextstack), offsetof(CMilitaryStack, squadron), i);
        if (last < 0) return k.fail("Military.firststack", i);
        // The next stack goes after the last one.
        if (saveListInt<CMilitary>(k.L, LIST_MILITARY, i, offsetof(CMilitary, laststack)) != last)
            return k.fail("Military.laststack", i);
    }
    for (int o = 0; o <= k.L.ownerMax; o++) {
        const auto owner = [&](size_t field) { return saveRecordInt<COwner>(k.L, k.L.offOwners, o, field); };
        const int first = owner(offsetof(COwner, firstownermilitary));
        // Owner 0 is no one: the game links none of its records, and a
        // takeover, which cannot unlink one from there, would leave it in two
        // lists.
        if (o == 0 && first != 0) return k.fail("Owner.firstownermilitary", o);
        const int last = saveWalkLinks<CMilitary>(k.L, LIST_MILITARY, first, offsetof(CMilitary, nextownermilitary),
                                                  offsetof(CMilitary, owner), o);
        if (last < 0) return k.fail("Owner.firstownermilitary", o);
        if (last != 0 && owner(offsetof(COwner, lastownermilitary)) != last)
            return k.fail("Owner.lastownermilitary", o);
    }
}

// A research queue as the game keeps one: a technology of the five fields is
// queued at a place of its field's queue, once, and leaves it when
// researched, so a queued technology is never a known one and no two of a
// field share a place. A file's queue is no longer than the game's own: the
// turn's research takes its head and moves the rest up, never a known
// technology to drop (nor one of a field the turn never looks at, which the
// developers' research of everything would leave queued and known).
static void saveCheckResearchQueues(CSaveCheck& k) {
    if (k.failure) return;
    struct CPlace {
        int32_t field, place, id;
        bool operator<(const CPlace& o) const {
            return field != o.field ? field < o.field : place != o.place ? place < o.place : id < o.id;
        }
    };
    std::vector<CPlace> places; // of every queued technology
    for (int i = 0; i < k.count(LIST_RESEARCH); i++) {
        const int32_t queue = saveListInt<CResearch>(k.L, LIST_RESEARCH, i, offsetof(CResearch, queue));
        if (queue <= 0) continue;
        if (saveListInt<CResearch>(k.L, LIST_RESEARCH, i, offsetof(CResearch, active)) != 0)
            return k.fail("Research.queue of a known technology", i);
        const int32_t field = saveListInt<CResearch>(k.L, LIST_RESEARCH, i, offsetof(CResearch, field));
        if (field < RESEARCHFIELD_CONSTRUCTION || field > RESEARCHFIELD_SOCIOLOGY ||
            saveListInt<CResearch>(k.L, LIST_RESEARCH, i, offsetof(CResearch, available)) == 0)
            return k.fail("Research.queue of no technology", i);
        places.push_back({field, queue, i});
    }
    std::sort(places.begin(), places.end());
    for (size_t i = 1; i < places.size(); i++)
        if (places[i].field == places[i - 1].field && places[i].place == places[i - 1].place)
            return k.fail("Research.queue place held twice", places[i].id);
}

// The battles of a turn as the game makes them: one a planet, one side an
// owner in each, one casualty line an owner and a design in each. Past
// that, a file's battles would be as many as its records, and each
// preparation would read a list as long as the whole file. Runs after the
// ids are checked: every battle, owner and design names an entry.
static void saveCheckBattles(CSaveCheck& k) {
    if (k.failure) return;
    const CSaveLayout& L = k.L;
    const int battles = k.count(LIST_BATTLE), owners = L.ownerMax + 1;
    const int designs = std::max(1, std::min(k.count(LIST_SHIPDESIGN), SHIPDESIGN_CATALOGUE_NUM));
    std::vector<char> fought((size_t)L.planetMax + 1, 0);
    for (int i = 0; i < battles; i++) {
        char& seen = fought[(size_t)saveListInt<CBattle>(L, LIST_BATTLE, i, offsetof(CBattle, planet))];
        if (seen) return k.fail("Battle.planet", i);
        seen = 1;
    }
    // A battle named by a side or a line where the file holds none (0 is an
    // id any list takes) is no battle's.
    std::vector<char> side((size_t)battles * (size_t)owners, 0);
    for (int i = 0; i < k.count(LIST_BATTLESIDE); i++) {
        const int b = saveListInt<CBattleSide>(L, LIST_BATTLESIDE, i, offsetof(CBattleSide, battle));
        if (b >= battles) continue;
        char& seen = side[(size_t)b * (size_t)owners +
                          (size_t)saveListInt<CBattleSide>(L, LIST_BATTLESIDE, i, offsetof(CBattleSide, owner))];
        if (seen) return k.fail("BattleSide.owner", i);
        seen = 1;
    }
    // The lines gathered by battle (a count, then a pass), then each battle's
    // marked on one owner-by-design board that is cleared after it: a line
    // marked twice is the second of its kind.
    const auto lineField = [&](int i, size_t f) { return saveListInt<CBattleResult>(L, LIST_BATTLERESULT, i, f); };
    std::vector<int> from((size_t)battles + 1, 0);
    for (int i = 0; i < k.count(LIST_BATTLERESULT); i++) {
        const int b = lineField(i, offsetof(CBattleResult, battle));
        if (b < battles) from[(size_t)b + 1]++;
    }
    for (int b = 0; b < battles; b++) from[(size_t)b + 1] += from[(size_t)b];
    std::vector<int> order((size_t)from[(size_t)battles]), next(from.begin(), from.end() - 1);
    for (int i = 0; i < k.count(LIST_BATTLERESULT); i++) {
        const int b = lineField(i, offsetof(CBattleResult, battle));
        if (b < battles) order[(size_t)next[(size_t)b]++] = i;
    }
    std::vector<char> board((size_t)owners * (size_t)designs, 0);
    const auto square = [&](int i) {
        return (size_t)lineField(i, offsetof(CBattleResult, owner)) * (size_t)designs +
               (size_t)lineField(i, offsetof(CBattleResult, design));
    };
    for (int b = 0; b < battles; b++) {
        const int first = from[(size_t)b], last = from[(size_t)b + 1];
        for (int j = first; j < last; j++) {
            char& seen = board[square(order[(size_t)j])];
            if (seen) return k.fail("BattleResult.design", order[(size_t)j]);
            seen = 1;
        }
        for (int j = first; j < last; j++) board[square(order[(size_t)j])] = 0;
    }
}

// Every number of every stored record against its range (model/savefields):
// a value no game reaches (a turn of two billion, a NaN, an amount near the
// int limits) would overflow the turn code that adds it up.
static void saveCheckRecords(CSaveCheck& k, int record, size_t offset, size_t n) {
    const size_t size = saveRecordFields(record).size;
    for (size_t i = 0; i < n && !k.failure; i++)
        if (const CSaveField* f = saveFieldsCheck(record, k.L.data + offset + i * size, nullptr))
            k.fail(f->name, (int)i);
}

static void saveCheckValues(CSaveCheck& k) {
    const CSaveLayout& L = k.L;
    saveCheckRecords(k, SAVEREC_GAME, L.offGame, 1);
    saveCheckRecords(k, SAVEREC_RULES, L.offRules, 1);
    saveCheckRecords(k, SAVEREC_OWNER, L.offOwners, (size_t)L.ownerMax + 1);
    saveCheckRecords(k, SAVEREC_DIPLOMACY, L.offDiplomacy, (size_t)OWNER_HARD_NUM * OWNER_HARD_NUM);
    saveCheckRecords(k, SAVEREC_PLANET, L.offPlanets, (size_t)L.planetMax + 1);
    saveCheckRecords(k, SAVEREC_PLANETOWNER, L.offPlanetOwners, ((size_t)L.planetMax + 1) * ((size_t)L.ownerMax + 1));
    static const int LIST_RECORD[LIST_NUM] = {
        SAVEREC_FLEET,           SAVEREC_MILITARY,  SAVEREC_STACK,      SAVEREC_SHIP,         SAVEREC_SHIPDESIGN,
        SAVEREC_FLEETSHIPDESIGN, SAVEREC_BATTLE,    SAVEREC_BATTLESIDE, SAVEREC_BATTLERESULT, SAVEREC_RESEARCHFIELD,
        SAVEREC_RESEARCH,        SAVEREC_PERSONNEL, SAVEREC_AUDIENCE,   SAVEREC_STORYLINE};
    for (int i = 0; i < LIST_NUM; i++) saveCheckRecords(k, LIST_RECORD[i], L.list[i].offset, (size_t)L.list[i].count);
}

// Report kinds whose targets the report page uses as indexes.
static void saveCheckReportTargets(CSaveCheck& k, const CReportPage::CReport& r, int i) {
    if (r.folder < 0 || r.folder > 255) k.fail("report folder", i);
    if (reportIsPlanetKind(r.type) || r.type == REPORT_BATTLE) k.planet(r.target, "report planet", i);
    if (r.type == REPORT_PERSONNELDEAD || r.type == REPORT_PERSONNELADDED)
        k.listId(r.target2, LIST_PERSONNEL, "report official", i);
    if (r.type == REPORT_RESEARCH) {
        k.listId(r.target, LIST_RESEARCHFIELD, "report research field", i);
        k.listId(r.target2, LIST_RESEARCH, "report technology", i);
    }
}

// Report texts hold printed characters and line breaks, never other control bytes.
static int saveReportTextPlain(const std::string& s) {
    for (unsigned char ch : s)
        if ((ch < 32 && ch != '\n' && ch != '\t') || ch == 127) return 0;
    return 1;
}

// A damaged report section may cost only the reports when the lists before
// it are whole. A list count one too many or too few moves the section's
// start into the records around it, where its reading fails too; so the
// section must start exactly as the game writes one: a count of two or more
// (a single report leaves nothing to tell a damaged one by) and a whole
// first report of a kind, in that kind's folder, with no subtype, a title,
// plain texts and targets inside their tables. Otherwise the file is refused.
static const char* saveCheckDamagedReports(const CSaveLayout& L) {
    if (!L.reportsDropped) return nullptr;
    int count = 0;
    CReportPage::CReport first;
    if (!reportParseFirst(L.data + L.offReports, L.size - L.offReports, count, first))
        return "report section unreadable from its start";
    if (count < 2) return "report section of one report damaged";
    if (first.type < 0 || first.type > REPORT_SCIENCE || first.folder != reportFolderOfKind(first.type) ||
        first.subtype != 0 || first.image < 0 || first.title.empty() || !saveReportTextPlain(first.title) ||
        !saveReportTextPlain(first.text))
        return "first report not as the game writes one";
    CSaveCheck k(L);
    saveCheckReportTargets(k, first, 1);
    return k.failure ? "first report target out of range" : nullptr;
}

// A report with a bad target drops the whole section, like a damaged one.
static void saveCheckReports(CSaveLayout& L) {
    CSaveCheck k(L);
    for (int i = 1; i <= k.L.reports->numReport; i++) saveCheckReportTargets(k, k.L.reports->rep[i], i);
    if (k.failure) {
        Debug("[gameLoad] report section dropped - %s out of range (entry %d)\n", k.failure, k.failIndex);
        L.reports->clear();
        L.reportsDropped = 1;
    }
}

// ---------------------------------------------------------------------------
// Reader, pass 3: the copy. Only a file that passed both checks gets here.

template <class T>
static void saveCopyList(std::vector<T>& list, const CSaveLayout& L, int which) {
    const CSaveList& l = L.list[which];
    list.clear();
    list.resize((size_t)l.count); // every record's constructor runs first
    if (l.count > 0) memcpy((void*)list.data(), L.data + l.offset, (size_t)l.count * sizeof(T));
}

static int saveApply(const CSaveLayout& L) {
    const int version = L.header.saveversion;
    SaveFileHeader = L.header;
    int musictype = Game.musictype;

    // Nothing of the game left behind stays: the file's game starts from a
    // clean one, as it would in a fresh program.
    resetGameState();
    if (SAVEGAME_CLEARHOOK) SAVEGAME_CLEARHOOK();

    memcpy((void*)&Game, L.data + L.offGame, sizeof(CGame));
    memcpy((void*)&Gamerules, L.data + L.offRules, sizeof(CGamerules));
    ERA_MAX = L.eraMax;
    if (ERA_MAX > ERA_HARD_MAX) {
        Log.fe("[gameLoad] Era max is too high %d/%d - CRASH PROTECTION - DIRTY FIX APPLIED!\n", ERA_MAX, ERA_HARD_MAX);
        ERA_MAX = ERA_HARD_MAX;
    }
    // The layout pass accepts only files with every owner: all of them are replaced.
    OWNER_MAX = L.ownerMax;
    OWNER_NUM = OWNER_MAX + 1;
    memcpy((void*)Owner, L.data + L.offOwners, (size_t)OWNER_NUM * sizeof(COwner));
    memcpy((void*)Diplomacy, L.data + L.offDiplomacy, sizeof(Diplomacy));
    PLANET_MAX = L.planetMax;
    PLANET_NUM = PLANET_MAX + 1;
    memcpy((void*)Planet, L.data + L.offPlanets, (size_t)PLANET_NUM * sizeof(CPlanet));
    memcpy((void*)PlanetOwner, L.data + L.offPlanetOwners,
           (size_t)PLANET_NUM * (size_t)OWNER_NUM * sizeof(CPlanetOwner));

    saveCopyList(Fleet, L, LIST_FLEET);
    saveCopyList(Military, L, LIST_MILITARY);
    saveCopyList(MilitaryStack, L, LIST_STACK);
    saveCopyList(Ship, L, LIST_SHIP);
    saveCopyList(ShipDesign, L, LIST_SHIPDESIGN);
    saveCopyList(FleetShipDesign, L, LIST_FLEETSHIPDESIGN);
    saveCopyList(Battle, L, LIST_BATTLE);
    saveCopyList(BattleSide, L, LIST_BATTLESIDE);
    saveCopyList(BattleResult, L, LIST_BATTLERESULT);
    saveCopyList(ResearchField, L, LIST_RESEARCHFIELD);
    saveCopyList(Research, L, LIST_RESEARCH);
    saveCopyList(Personnel, L, LIST_PERSONNEL);
    saveCopyList(Audience, L, LIST_AUDIENCE);
    saveCopyList(Storyline, L, LIST_STORYLINE);

    // The section was parsed and checked with the rest of the file.
    reportCommit(*L.reports);

    // Older files: the score multiplier came in with version 101, the
    // offensive accumulators of the computer players with 103.
    if (version <= 100 && Game.scoremultiplier == 0.0f) Game.scoremultiplier = 1.0f;
    if (version <= 102)
        for (int o = 2; o <= OWNER_MAX; o++)
            if (Owner[o].major || Owner[o].minor) {
                Owner[o].airegularoffensive = 3.0f;
                Owner[o].aiemergencyoffensive = 12.0f;
            }

    Game.lastmusictype = musictype;
    if (SAVEGAME_UPDATEHOOK) SAVEGAME_UPDATEHOOK();
    if (L.reportsDropped) {
        Log.w("[gameLoad] the turn reports of the saved game were damaged; the game is loaded without them\n");
        noticeShow("Turn reports left out",
                   "The game was loaded, but the turn reports stored with it were damaged. They have been left "
                   "out; everything else is as it was saved.");
        return SAVEGAME_REPORTFAILED;
    }
    return SAVEGAME_OK;
}

// The player reads why in a sentence (`sentence` with the file's name); the
// log keeps the check that failed.
static int saveTellRefusal(const char* name, const char* why, const char* sentence, int code) {
    Log.e("[gameLoad] %s Failed - %s\n", name, why);
    char text[400];
    snprintf(text, sizeof text, sentence, saveShownName(name).c_str());
    noticeShow("The game could not be loaded", text);
    sound(SOUND_ERROR);
    return code;
}

static int saveRefuse(const char* name, const char* why, int code) {
    if (code == SAVEGAME_TOOOLD || code == SAVEGAME_TOONEW)
        return saveTellRefusal(name, why, "\"%s\" was saved by another version of the game and cannot be loaded.",
                               code);
    return saveTellRefusal(name, why, "\"%s\" is damaged or is not a saved game of Velkaran.", code);
}

int gameLoadFromMemory(const unsigned char* data, size_t size, const char* name) {
    if (!name) name = "";
    if (!data || size < sizeof(CSaveFileHeader)) return saveRefuse(name, "file too short", SAVEGAME_MALFORMED);
    if (size > SAVEGAME_FILESIZE_LIMIT) return saveRefuse(name, "file too large", SAVEGAME_MALFORMED);

    CSaveLayout L;
    L.data = data;
    L.size = size;
    memcpy((void*)&L.header, data, sizeof(CSaveFileHeader));
    if (!L.header.validate()) return saveRefuse(name, "ValidationFailed", SAVEGAME_BADSIGNATURE);
    if (L.header.saveversion < SaveGlobal.minimumsaveversion)
        return saveRefuse(name, "minimumsaveversion", SAVEGAME_TOOOLD);
    if (L.header.saveversion > SaveGlobal.maximumsaveversion)
        return saveRefuse(name, "maximumsaveversion", SAVEGAME_TOONEW);

    if (const char* why = saveParseLayout(L)) return saveRefuse(name, why, SAVEGAME_MALFORMED);

    CSaveCheck k(L);
    saveCheckGame(k);
    saveCheckOwners(k);
    saveCheckPlanets(k);
    saveCheckLists(k);
    saveCheckResearchQueues(k);
    saveCheckLinks(k);
    saveCheckBattles(k);
    saveCheckValues(k);
    if (k.failure) {
        char why[160];
        snprintf(why, sizeof(why), "%s out of range (entry %d)", k.failure, k.failIndex);
        return saveRefuse(name, why, SAVEGAME_MALFORMED);
    }
    if (const char* why = saveCheckDamagedReports(L)) return saveRefuse(name, why, SAVEGAME_MALFORMED);
    saveCheckReports(L);
    return saveApply(L);
}

// Reads a whole file into `out` (sized to the file, not cleared first: every
// byte is read over); 0 when it is missing, unreadable or empty, -1 when it
// is larger than a saved game may be (none of the game's own saves is).
static int saveReadFile(const char* filename, std::unique_ptr<unsigned char[]>& out, size_t& size) {
    out.reset();
    size = 0;
    struct stat st;
    if (!filename || stat(filename, &st) != 0 || !S_ISREG(st.st_mode)) return 0;
    if (st.st_size <= 0) return 0;
    if ((unsigned long long)st.st_size > SAVEGAME_FILESIZE_LIMIT) return -1;
    fOpenRead(filename);
    if (fFailed()) return 0;
    size_t n = (size_t)fGetLen();
    if (n == 0 || n > SAVEGAME_FILESIZE_LIMIT) {
        fClose();
        return n == 0 ? 0 : -1;
    }
    out.reset(new unsigned char[n]);
    fRead(out.get(), (int)n);
    fClose();
    if (fFailed()) {
        out.reset();
        return 0;
    }
    size = n;
    return 1;
}

int gameLoad(const char* filename) {
    Debug("[gameLoad] %s\n", filename ? filename : "");
    std::unique_ptr<unsigned char[]> bytes;
    size_t size = 0;
    const int read = saveReadFile(filename, bytes, size);
    if (read < 0) return saveRefuse(filename, "file too large", SAVEGAME_MALFORMED);
    if (read == 0)
        return saveTellRefusal(filename ? filename : "", "cannot read the file",
                               "\"%s\" could not be read: the file is missing, empty or cannot be opened.",
                               SAVEGAME_MALFORMED);
    return gameLoadFromMemory(bytes.get(), size, filename);
}

// gameLoadHeader: no header could be read.
static const int HEADER_NOTHINGREAD = -9;

int gameLoadHeader(const char* filename) {
    SaveFileHeader.clear();
    SaveFileHeader.saveversion = 0;
    struct stat st;
    if (!filename || stat(filename, &st) != 0 || !S_ISREG(st.st_mode)) return HEADER_NOTHINGREAD;
    fOpenRead(filename);
    if (fFailed()) return HEADER_NOTHINGREAD;
    CSaveFileHeader h;
    fRead(&h, (int)sizeof(h));
    int complete = !fFailed();
    fClose();
    // A short file leaves the cleared header (version 0), never a mix.
    if (!complete) return HEADER_NOTHINGREAD;
    SaveFileHeader = h;
    if (SaveFileHeader.saveversion == 0) return HEADER_NOTHINGREAD;
    if (!SaveFileHeader.validate()) return SAVEGAME_BADSIGNATURE;
    if (SaveFileHeader.saveversion < SaveGlobal.minimumsaveversion) return SAVEGAME_TOOOLD;
    if (SaveFileHeader.saveversion > SaveGlobal.maximumsaveversion) return SAVEGAME_TOONEW;
    return 1;
}
