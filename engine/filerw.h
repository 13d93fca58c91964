// One global raw-byte file object (saved games, name lists, work files) and
// the directory helpers of the save browser.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

class CFileRW {
public:
    FILE* fp = nullptr;
    int openr = 0;
    int openw = 0;
    int len = 0;
    // Set by any failed open, short read, failed write or failed close since
    // the last successful open; the saved-game code checks it.
    int failed = 0;

    void OpenRead(const char* f);
    void OpenWrite(const char* f);
    void Read(void* ptr, int size);
    void Write(const void* ptr, int size);
    void Write(char c, int size);
    void Close();
    void error(const char* message, const char* detail);
};

extern CFileRW FILE_DEFAULT;
extern std::vector<std::string> CFILERW_DIRCACHE;

void fOpenRead(const char* f);
void fOpenWrite(const char* f);
void fRead(void* ptr, int size);
void fWrite(const void* ptr, int size);
void fWrite(char c, int size);
int fGetLen();
void fClose();
// 1 when any operation since the last open failed (open, short read, write, close).
int fFailed();

// 1 when a name read from a data file, appended to a folder, still names a
// file inside that folder: not empty, relative, no backslash, no "..", no
// control characters.
int fNameStaysInside(const char* name);

// Replaces `path` with `size` bytes through a temporary file beside it
// ("<path>.<process id>-<count>.tmp", never shared with another write, not
// even one of another process), flushed to disk before the rename: a failed
// or interrupted write never destroys the previous file; the folder is
// synced after the rename. Returns 0, or -1 with errno telling why (nothing
// replaced). Silent.
int fReplaceFile(const char* path, const void* data, size_t size);
// A temporary file this much older than now was left by a killed write; a
// younger one may still be written by another copy of the game.
const int FILERW_STALE_TEMP_SECONDS = 600;
// Removes the `*.tmp` files of a folder last written at least
// `olderthanseconds` ago; returns how many.
int fRemoveStaleTemps(const char* folder, int olderthanseconds);

int fGetDirList(const char* dirname);
int fExists(const char* f);
int fDelete(const char* f);
