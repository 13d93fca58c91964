// Range-checked reads of numbers through a per-file key table.
#include "engine/inikeys.h"

#include "engine/ini.h"
#include "engine/log.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

namespace {
std::set<std::string> g_warned;
const long long SATURATE = 1LL << 40; // far beyond any int, far from overflowing

const char* sectionOf(const CIniKey& k, const char* section) {
    return k.section ? k.section : (section ? section : "");
}

// A row with a fixed section matches only that section when the caller names one.
const CIniKey* findOrNull(const CIniKeyTable& t, const char* name, const char* section) {
    if (!name) return nullptr;
    for (size_t i = 0; i < t.count; i++) {
        const CIniKey& k = t.keys[i];
        // Most rows differ in their first letter: no call is made for them.
        if (k.name[0] != name[0] || strcmp(k.name, name) != 0) continue;
        if (k.section && section && strcmp(k.section, section) != 0) continue;
        return &k;
    }
    return nullptr;
}
} // namespace

const CIniKey* iniKeyFind(const CIniKeyTable& t, const char* name, const char* section) {
    const CIniKey* k = findOrNull(t, name, section);
    if (!k) Log.e("[ini] %s [%s] %s has no row in the key table\n", t.file, section ? section : "", name ? name : "");
    return k;
}

long long iniParseInteger(const char* s) {
    if (!s) return 0;
    while (isspace((unsigned char)*s)) s++;
    int neg = 0;
    if (*s == '+' || *s == '-') neg = *s++ == '-';
    long long v = 0;
    for (; isdigit((unsigned char)*s); s++) {
        v = v * 10 + (*s - '0');
        if (v > SATURATE) v = SATURATE;
    }
    return neg ? -v : v;
}

// Screens read some keys every frame: each bad value is reported once a run.
static int firstWarning(const char* file, const char* section, const char* name, const char* value) {
    std::string id = std::string(file ? file : "") + '\n' + (section ? section : "") + '\n' + (name ? name : "") +
                     '\n' + (value ? value : "");
    return g_warned.insert(id).second ? 1 : 0;
}

void iniKeyForgetWarnings() { g_warned.clear(); }

long long iniKeyClamp(const char* file, const char* section, const char* name, long long v, double lo, double hi) {
    long long c = v;
    if ((double)v < lo) c = (long long)std::ceil(lo);
    if ((double)v > hi) c = (long long)std::floor(hi);
    if (c != v && firstWarning(file, section, name, std::to_string(v).c_str()))
        Log.w("[ini] %s [%s] %s=%lld is out of range %.0f..%.0f; using %lld\n", file ? file : "",
              section ? section : "", name ? name : "", v, lo, hi, c);
    return c;
}

int iniKeyGetInt(const CIniKeyTable& t, const char* name, const char* section) {
    const CIniKey* k = iniKeyFind(t, name, section);
    if (!k) return 0;
    const char* sec = sectionOf(*k, section);
    long long v = iniParseInteger(iniGetString(t.file, sec, k->name, k->def));
    // The table's ranges lie within int; so does the clamped value.
    const double lo = k->lo < INT_MIN ? INT_MIN : k->lo, hi = k->hi > INT_MAX ? INT_MAX : k->hi;
    return (int)iniKeyClamp(t.file, sec, k->name, v, lo, hi);
}

float iniKeyGetFloat(const CIniKeyTable& t, const char* name, const char* section) {
    const CIniKey* k = iniKeyFind(t, name, section);
    if (!k) return 0.0f;
    const char* sec = sectionOf(*k, section);
    const char* text = iniGetString(t.file, sec, k->name, k->def);
    double v = atof(text);
    double used = v;
    if (!std::isfinite(v)) used = atof(k->def);
    if (used < k->lo) used = k->lo;
    if (used > k->hi) used = k->hi;
    if (used != v && firstWarning(t.file, sec, k->name, text))
        Log.w("[ini] %s [%s] %s=%s is out of range %g..%g; using %g\n", t.file, sec, k->name, text, k->lo, k->hi, used);
    return (float)used;
}
