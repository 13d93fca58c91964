// Save names: which names may become a file in data/save/ and the path
// they become. Used for the name typed in the save window and for the
// [config] load key read at start-up.
#pragma once

#include <cstddef>

// The folder of all saved games.
extern const char* const SAVE_FOLDER; // "data/save/"

// Longest accepted name, extension included: room for the writer's
// temporary suffix (".<process id>-<count>.tmp") within the 255 bytes of a
// file name.
const int SAVENAME_MAX = 200;

// 1 when `name` is a plain file name: not empty, at most SAVENAME_MAX bytes,
// no '/' or '\\', no "..", not starting with '.', no control characters.
int savenameIsValid(const char* name);

// Builds SAVE_FOLDER + name + extension ("" or ".sav") into out. 1 on
// success; 0 (out empty) when the name is not valid or out is too small.
int savenameMakePath(const char* name, const char* extension, char* out, size_t outsize);
