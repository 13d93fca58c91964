// Save names: a name from the player or from config.ini only ever names a
// file directly inside data/save/.
#include "model/savename.h"

#include <cstdio>
#include <cstring>

const char* const SAVE_FOLDER = "data/save/";

int savenameIsValid(const char* name) {
    if (!name || !name[0]) return 0;
    size_t n = strnlen(name, (size_t)SAVENAME_MAX + 1);
    if (n > (size_t)SAVENAME_MAX) return 0;
    // A leading dot would allow "." and ".." and hidden files.
    if (name[0] == '.' || strstr(name, "..")) return 0;
    // The writer's temporary files end so; a later save removes old ones.
    if (n >= 4 && strcmp(name + n - 4, ".tmp") == 0) return 0;
    for (size_t i = 0; i < n; i++) {
        unsigned char c = (unsigned char)name[i];
        if (c < 32 || c == 127 || c == '/' || c == '\\') return 0;
    }
    return 1;
}

int savenameMakePath(const char* name, const char* extension, char* out, size_t outsize) {
    if (!out || outsize == 0) return 0;
    out[0] = 0;
    if (!savenameIsValid(name)) return 0;
    int n = snprintf(out, outsize, "%s%s%s", SAVE_FOLDER, name, extension ? extension : "");
    if (n < 0 || (size_t)n >= outsize) {
        out[0] = 0;
        return 0;
    }
    return 1;
}
