// Numbers read from hand-edited files, each with its default and the range
// the game can honour, kept in one table per file beside the code that owns
// the file. A value outside its range (or a number that does not fit) is
// clamped, with one warning line naming the file, key and value used.
#pragma once

#include <cstddef>

struct CIniKey {
    const char* section; // nullptr: the caller names the section (one per game mode, owner, ...)
    const char* name;
    const char* def; // as the file would hold it
    double lo, hi;   // inclusive; integers up to 2^31 are exact in a double
};

struct CIniKeyTable {
    const char* file;
    const CIniKey* keys;
    size_t count;
};

template <size_t N>
constexpr CIniKeyTable iniKeyTable(const char* file, const CIniKey (&keys)[N]) {
    return CIniKeyTable{file, keys, N};
}

// The row of a key; nullptr (and an error line) for a key the table lacks.
const CIniKey* iniKeyFind(const CIniKeyTable& t, const char* name, const char* section = nullptr);

// Integer keys: leading blanks and a sign, digits up to the first other
// character (as the plain reader); too many digits saturate before clamping.
int iniKeyGetInt(const CIniKeyTable& t, const char* name, const char* section = nullptr);
// Decimal keys: a value that is not a finite number takes the default.
float iniKeyGetFloat(const CIniKeyTable& t, const char* name, const char* section = nullptr);

// The clamp itself, for values that do not come straight from a key (a
// derived value, a cached entry). Logs the warning when it changes v.
long long iniKeyClamp(const char* file, const char* section, const char* name, long long v, double lo, double hi);

// Saturating form of atoi: what the plain reader means, without overflow.
long long iniParseInteger(const char* s);

// Each out-of-range value is reported once a run; tests start a new "run".
void iniKeyForgetWarnings();
