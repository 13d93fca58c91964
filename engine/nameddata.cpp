// Name-keyed caches over data/color.ini, data/variable.ini and text files.
// A miss is cached too, so a file is read at most once per name until unload.
#include "engine/nameddata.h"

#include "engine/ini.h"
#include "engine/inikeys.h"
#include "engine/log.h"

#include <cmath>
#include <cstdio>
#include <cstring>

// Each cache is filled on demand by name, and a name that the file lacks is cached as well. The
// entries live in std::list nodes, so a pointer to an entry stays valid through later insertions
// until the matching UnloadAll clears the list.
CColorEngine ColorEngine;
CVariableEngine VariableEngine;
CTextLoaderEngine TextLoaderEngine;

namespace {
const char* COLOR_FILE = "data/color.ini";
// One section per layout variable. A value beyond the smallest window in
// either direction cannot place anything on screen. (Colour components keep
// their low byte where they are used, so any number there is a colour.)
const CIniKey VARIABLE_KEYS[] = {
    {nullptr, "v", "", -1024, 1024},
};
// A null section in the row means each lookup passes the variable's name as the section, so one
// row covers every variable in the file.
const CIniKeyTable VARIABLE_TABLE = iniKeyTable("data/variable.ini", VARIABLE_KEYS);
} // namespace

// Looks the name up first and only reads the file on a miss, so r, g and b are each read from
// data/color.ini once per name until colorUnloadAll. On both paths, selected and selectedEntry end
// up on the entry, which is where colorGetR, colorGetG and colorGetB read from.
void colorSelect(const char* s) {
    if (!s) return;
    int index = 0;
    for (const auto& c : ColorEngine.ColorList) {
        if (c.name == s) {
            ColorEngine.selected = index;
            ColorEngine.selectedEntry = &c;
            return;
        }
        index++;
    }
    // The three components are stored as iniGetInt returns them, without clamping.
    CColorEngine::CCol c;
    c.name = s;
    c.r = iniGetInt(COLOR_FILE, s, "r", nullptr);
    c.g = iniGetInt(COLOR_FILE, s, "g", nullptr);
    c.b = iniGetInt(COLOR_FILE, s, "b", nullptr);
    ColorEngine.ColorList.push_back(c);
    ColorEngine.selected = index;
    ColorEngine.selectedEntry = &ColorEngine.ColorList.back();
}

// Before any colorSelect, or after colorUnloadAll, selectedEntry is null and the getters give 0.
int colorGetR() { return ColorEngine.selectedEntry ? ColorEngine.selectedEntry->r : 0; }
int colorGetG() { return ColorEngine.selectedEntry ? ColorEngine.selectedEntry->g : 0; }
int colorGetB() { return ColorEngine.selectedEntry ? ColorEngine.selectedEntry->b : 0; }

void colorUnloadAll() {
    ColorEngine.ColorList.clear();
    ColorEngine.selected = -1;
    ColorEngine.selectedEntry = nullptr;
}

namespace {
// Only the low byte of each component counts, so 256 reads as 0 and 511 reads as 255. Each byte is
// scaled to 0..1 and linearised by the sRGB curve, then weighted, so white gives 1.0 and black
// gives 0.
float relativeLuminance(int r, int g, int b) {
    auto channel = [](int c) {
        const float v = (float)(c & 0xFF) / 255.0f;
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * channel(r) + 0.7152f * channel(g) + 0.0722f * channel(b);
}
} // namespace

float colorContrastRatio(int r1, int g1, int b1, int r2, int g2, int b2) {
    const float a = relativeLuminance(r1, g1, b1), b = relativeLuminance(r2, g2, b2);
    // The brighter luminance always goes on top, so the argument order does not matter. For
    // example, black on white gives (1.0+0.05)/(0+0.05) = 21.
    return (std::fmax(a, b) + 0.05f) / (std::fmin(a, b) + 0.05f);
}

// Reads key v in the section named by s, through the key table, so the value is clamped to
// -1024..1024 with a warning if it falls outside. The result is cached in the same way as colours.
int getVariable(const char* s) {
    if (!s) return 0;
    int index = 0;
    for (const auto& v : VariableEngine.VariableList) {
        if (v.name == s) {
            VariableEngine.selected = index;
            VariableEngine.selectedEntry = &v;
            return v.value;
        }
        index++;
    }
    CVariableEngine::CVariable v;
    v.name = s;
    v.value = iniKeyGetInt(VARIABLE_TABLE, "v", s);
    VariableEngine.VariableList.push_back(v);
    VariableEngine.selected = index;
    VariableEngine.selectedEntry = &VariableEngine.VariableList.back();
    return v.value;
}

void variableUnloadAll() {
    VariableEngine.VariableList.clear();
    VariableEngine.selected = -1;
    VariableEngine.selectedEntry = nullptr;
}

// A cached text matches only when both the file and the name match, so the same name in two files
// gives two entries.
const char* textloaderSelect(const char* file, const char* s) {
    if (!file || !s) return "";
    int index = 0;
    for (const auto& t : TextLoaderEngine.TextList) {
        if (t.file == file && t.name == s) {
            TextLoaderEngine.selected = index;
            return t.text.c_str();
        }
        index++;
    }
    char path[256];
    snprintf(path, sizeof path, "data/%s.ini", file);
    CTextLoaderEngine::CText t;
    t.file = file;
    t.name = s;
    t.text = iniGetString(path, s, "text", nullptr);
    // A backslash followed by n in the file becomes a real line break.
    replaceAll(t.text, "\\n", "\n");
    TextLoaderEngine.TextList.push_back(t);
    TextLoaderEngine.selected = index;
    Debug("[notice][textloader] \"%s\" '%s' - '%s' #%d loaded.\n", path, file, s, index);
    return TextLoaderEngine.TextList.back().text.c_str();
}

void textloaderUnloadAll() {
    TextLoaderEngine.TextList.clear();
    TextLoaderEngine.selected = -1;
}

void replaceAll(std::string& str, const std::string& from, const std::string& to) {
    // An empty pattern would match at the same position forever.
    if (from.empty()) return;
    size_t pos = 0;
    while ((pos = str.find(from, pos)) != std::string::npos) {
        str.replace(pos, from.size(), to);
        // Skipping past the inserted text keeps it from being scanned again. Replacing "a" with
        // "aa" in "a" gives "aa" and stops.
        pos += to.size();
    }
}

const char* my_number_format(int n) {
    // The function cycles through 128 static buffers, so a returned string stays unchanged for the
    // next 127 calls. The first call uses buffer 1, and buffer 0 is only used after the cursor
    // wraps.
    static char buffers[128][64];
    static int cursor = 0;
    cursor++;
    if (cursor > 127) cursor = 0;
    char* b = buffers[cursor];
    // %03d pads each lower group, so 1005 gives "1,005" and 1234567 gives "1,234,567". Values
    // below 1000, negatives included, are printed plain.
    if (n >= 1000000)
        snprintf(b, 64, "%d,%03d,%03d", n / 1000000, (n % 1000000) / 1000, n % 1000);
    else if (n >= 1000)
        snprintf(b, 64, "%d,%03d", n / 1000, n % 1000);
    else
        snprintf(b, 64, "%d", n);
    return b;
}
