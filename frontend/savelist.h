// The saved games in data/save/ as the load and save browser shows them: a
// listing of our own (regular files named *.sav, read through their headers
// only), the rules a typed save name must pass, and the questions the browser
// asks before it overwrites or deletes a file. No drawing here.
#pragma once

#include "model/savegame.h"

#include <string>
#include <vector>

// Longest name the player may type (extension not counted).
const int SAVELIST_TYPEDNAME_MAX = 32;

class CSaveListEntry {
public:
    std::string name;    // file name with ".sav"
    std::string display; // the name without ".sav"
    int status = 0;      // gameLoadHeader's result: 1 loadable, anything else damaged or foreign
    CSaveFileHeader header;
    long long size = 0;
    long long mtime = 0; // nanoseconds; with size, tells an unchanged file
};

// 1 when a directory entry name counts as a saved game: ends in ".sav"
// (case-sensitive) with at least one character before it, and is a plain
// name a save could have been written under (no hidden or control names).
int savelistIsSaveName(const char* name);

// Lists the regular files of `folder` that are saved games, newest first
// (equal times by name). Headers of files unchanged since `previous` was made
// are taken from it; every other header is read with gameLoadHeader, never
// the whole file. A folder that cannot be opened gives an empty list.
// SaveFileHeader is left as the caller had it.
std::vector<CSaveListEntry> savelistScan(const char* folder, const std::vector<CSaveListEntry>* previous = nullptr);

// Modification stamp of a folder (0 when it cannot be read): the browser
// lists again only when it changes.
long long savelistFolderStamp(const char* folder);

// nullptr when the player may save under `name`, otherwise the reason to show:
// empty or blank, too long, or a character other than letters, digits, space,
// '-' and '_' (so no "/", "..", absolute names or control characters).
const char* savelistCheckTypedName(const char* name);

// The name a typed text saves under: spaces at either end left out (a file
// name ending in a space is one the player cannot tell from the list).
std::string savelistTrimName(const char* typed);
