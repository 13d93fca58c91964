// Saved games: the file header, the writer and the validating reader.
//
// A saved game is the header followed by raw images of the model's records in
// a fixed order (Game, Gamerules, ERA_MAX, OWNER_MAX, owners, Diplomacy,
// PLANET_MAX, planets, planet-owners, fourteen counted lists, the turn
// reports). The reader takes the whole file into memory and checks every
// size, count, id and text before the running game changes; a file it
// refuses leaves the game exactly as it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

// Results of gameSave / gameLoad / gameLoadHeader.
const int SAVEGAME_OK = 0;
const int SAVEGAME_BADSIGNATURE = -1;
const int SAVEGAME_TOOOLD = -2;
const int SAVEGAME_TOONEW = -3;
// Missing, empty, truncated or out-of-range file: nothing was changed.
const int SAVEGAME_MALFORMED = -4;
// The file could not be written (folder, open, write, flush, close or rename
// failed); any previous file of that name is untouched.
const int SAVEGAME_WRITEFAILED = -5;
// gameSave: the report section failed; the rest is written all the same.
const int SAVEGAME_REPORTFAILED = -9;

class CSaveGlobal {
public:
    int minimumsaveversion;
    int maximumsaveversion;
    int currentsaveversion;

    CSaveGlobal() { clear(); }
    void clear();
};

class CSaveFileHeader {
public:
    char signature[6];
    char pad6[2];
    int32_t major;
    int32_t minor;
    int32_t path; // the patch number
    int32_t saveversion;
    char expansion[16];
    int8_t logstatus;
    char pad41[3];
    int32_t reserved[32];
    int32_t year;
    int32_t month;
    int32_t day;
    int32_t hour;
    int32_t minute;
    int32_t second;
    int32_t gamemode;
    int32_t difficulty;
    int32_t turn;
    int32_t numplanet;
    int32_t prestige;

    CSaveFileHeader() { clear(); }
    // Fills the header for writing from the running game and the clock.
    void clear();
    void setVersion(int major, int minor, int patch);
    // 1 when the signature is right.
    int validate() const;
    void updateDateAndTime();
};

static_assert(sizeof(CSaveFileHeader) == 216);
static_assert(std::is_trivially_copyable<CSaveFileHeader>::value);
static_assert(offsetof(CSaveFileHeader, major) == 8);
static_assert(offsetof(CSaveFileHeader, saveversion) == 20);
static_assert(offsetof(CSaveFileHeader, expansion) == 24);
static_assert(offsetof(CSaveFileHeader, logstatus) == 40);
static_assert(offsetof(CSaveFileHeader, reserved) == 44);
static_assert(offsetof(CSaveFileHeader, year) == 172);
static_assert(offsetof(CSaveFileHeader, second) == 192);
static_assert(offsetof(CSaveFileHeader, gamemode) == 196);
static_assert(offsetof(CSaveFileHeader, numplanet) == 208);
static_assert(offsetof(CSaveFileHeader, prestige) == 212);

extern CSaveGlobal SaveGlobal;
// Header of the last file written or read (the save browser shows it).
extern CSaveFileHeader SaveFileHeader;

// The version this program writes into every header, whatever version the
// loaded game was created with.
const int SAVEGAME_PROGRAM_MAJOR = 1;
const int SAVEGAME_PROGRAM_MINOR = 4;
const int SAVEGAME_PROGRAM_PATCH = 0;

// The new-game hooks a load runs around its copy (newgameClearOnGameLoad,
// newgameUpdateOnGameLoad), and the derivation of the figures a save runs
// after it kept one at its bound (newgameDeriveFigures). Tests that
// compare the raw records swap them out.
extern void (*SAVEGAME_CLEARHOOK)();
extern void (*SAVEGAME_UPDATEHOOK)();
extern void (*SAVEGAME_DERIVEHOOK)();

// The largest saved game, one limit for the writer and the loader: the loader
// reads no larger file, and the writer writes none, telling the player (the
// earlier file kept) instead, so every save the game writes loads again.
// The game's lists have no bound of their own (officials appointed are added,
// never reused), so a turn of a file near the limit may make a save past it:
// that save is refused as it is written, never found unreadable later.
const size_t SAVEGAME_MAX_FILESIZE = 256u * 1024u * 1024u;
// The limit in force, SAVEGAME_MAX_FILESIZE; tests lower it to put a small
// game at the edge.
extern size_t SAVEGAME_FILESIZE_LIMIT;
// gameSaveFailureText's `err` for a save past SAVEGAME_FILESIZE_LIMIT (errno
// values are positive).
const int SAVEGAME_ERR_TOOLARGE = -1;

// gameSave's `autosave`: the end of turn's own save, which tries again later.
const int SAVEGAME_AUTOSAVE = 1;

// Writes the running game to `filename` through a temporary file in the same
// folder (created when missing) that replaces the target only when every
// write succeeded. 0, -9 (report section failed, file written) or -5: the
// player is told why in a notice (gameSaveFailureText), the log keeps the
// system's error. A figure outside the range the loader accepts is written
// at its bound and logged, and the running game keeps that value too; when
// it kept one, the running game derives its figures again as a load does
// (SAVEGAME_DERIVEHOOK) and the file is written from the result, so the
// game and a reload of the file go on from the same figures.
int gameSave(const char* filename, int autosave = 0);

// The notice's sentence when saving `filename` failed with errno `err`: the
// save's name and the reason in words (the disk is full, the file would be
// too large for the system or for a saved game, the folder cannot be
// written, a folder has that name; for any
// other error, that logs.txt says why); an autosave adds that the earlier
// autosave is kept (only when there is one) and when it tries again.
std::string gameSaveFailureText(const char* filename, int err, int autosave);

// Loads `filename`: 0, or -1 (signature), -2 (too old), -3 (too new), -4
// (anything else wrong); on failure sound 20 plays, the player is told in a
// notice and nothing of the running game changed. -9: the game was loaded
// without its damaged turn reports (the player is told); only a file whose
// report section starts where and as the game writes one gets this far, so
// that every list before it is known whole.
int gameLoad(const char* filename);

// The same for a file already in memory (the fuzz target and the tests use it).
int gameLoadFromMemory(const unsigned char* data, size_t size, const char* name);

// Reads only the header into SaveFileHeader: 1 readable and accepted, -9
// nothing read (missing, empty or short file; version 0), -1, -2, -3.
int gameLoadHeader(const char* filename);
