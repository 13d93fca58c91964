// Our own private-profile layer: [section] headers and key=value lines,
// checked against the file on every call, written back in place keeping the
// file's order.
#include "engine/ini.h"

#include "engine/filerw.h"
#include "engine/log.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <unordered_map>
#include <vector>

CIniSystem IniSystem;
CConfig Config;

namespace {
const int INI_PATH_MAX = 256;
const int INI_READ_BUFFER = 999;  // a value read is at most 998 characters
const int INI_WRITE_BUFFER = 256; // a value written is at most 255 characters
const int INI_RING_SLOTS = 50;
const int INI_RING_SLOT_SIZE = 1000;

char g_ring[INI_RING_SLOTS][INI_RING_SLOT_SIZE];
int g_ringPos = 0;

// Appends the whole file to out without clearing it first and returns false only when the file
// cannot be opened; a read error part-way simply ends the loop with what was read so far.
bool readWholeFile(const char* path, std::string& out) {
    FILE* f = fopen(path, "rb");
    if (!f) return false;
    char chunk[4096];
    size_t n;
    while ((n = fread(chunk, 1, sizeof chunk, f)) > 0) out.append(chunk, n);
    fclose(f);
    // A leading UTF-8 byte order mark is dropped so that a first line such as "[main]" still
    // begins with '[' and is recognised as a section.
    if (out.size() >= 3 && (unsigned char)out[0] == 0xEF && (unsigned char)out[1] == 0xBB &&
        (unsigned char)out[2] == 0xBF)
        out.erase(0, 3);
    return true;
}

// Only spaces, tabs and carriage returns are trimmed, so other whitespace stays part of a key or
// value.
std::string trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r')) b++;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r')) e--;
    return s.substr(b, e - b);
}

bool equalsNoCase(const std::string& a, const char* b) {
    size_t n = strlen(b);
    if (a.size() != n) return false;
    for (size_t k = 0; k < n; k++) {
        unsigned char x = (unsigned char)a[k], y = (unsigned char)b[k];
        if (x >= 'A' && x <= 'Z') x = (unsigned char)(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = (unsigned char)(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// A final newline adds no empty last line, but blank lines inside are kept: "a\r\n\r\nb\n" gives
// "a", "", "b", and empty text gives no lines at all.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t nl = text.find('\n', start);
        if (nl == std::string::npos) nl = text.size();
        std::string line = text.substr(start, nl - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        start = nl + 1;
    }
    return lines;
}

bool isComment(const std::string& t) { return !t.empty() && (t[0] == ';' || t[0] == '#'); }

// "[name]" gives name, anything else an empty result and false.
bool sectionName(const std::string& t, std::string& name) {
    // Text after the first ']' is ignored, so "[main] ; note" names main; a '[' line with no ']'
    // falls through and may still be read as key=value.
    if (t.size() < 2 || t[0] != '[') return false;
    size_t close = t.find(']');
    if (close == std::string::npos) return false;
    name = trim(t.substr(1, close - 1));
    return true;
}

// Splits at the first '=', so a value may itself hold '='; one pair of matching outer quotes is
// removed, so name = "a b" gives a b, and a line with an empty key is rejected.
bool keyValue(const std::string& t, std::string& key, std::string& value) {
    size_t eq = t.find('=');
    if (eq == std::string::npos) return false;
    key = trim(t.substr(0, eq));
    value = trim(t.substr(eq + 1));
    if (value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0])
        value = value.substr(1, value.size() - 2);
    return !key.empty();
}

// Files are named relative to the working directory; a name that would not fit in 256 characters
// returns false, so a truncated path is never read or written.
bool buildPath(const char* filename, char* path) {
    if (!filename) return false;
    int n = snprintf(path, INI_PATH_MAX, "./%s", filename);
    return n > 0 && n < INI_PATH_MAX;
}
} // namespace

namespace {
// The parsed form of one INI file, kept only while the file on disk is
// unchanged: every read still consults the file (its identity, size and
// modification time), so an edit shows at once, but a data file read key by
// key (a thousand keys of owner.ini at a new game) is parsed only once.
struct CIniEntry {
    std::string section, key, value; // section and key lower-cased
};
struct CIniParsed {
    std::string path;
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    struct timespec mtime = {0, 0};
    std::vector<CIniEntry> entries;
    // indexKey(section, key) -> the first entry of that section and key.
    std::unordered_map<std::string, size_t> index;
};
// At most 16 files stay parsed; the front of g_parsed is the least recently used and is evicted
// first.
const size_t INI_CACHE_FILES = 16;
std::vector<CIniParsed> g_parsed; // most recently used last

std::string lowerCase(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = (char)(c - 'A' + 'a');
    return s;
}

// Section and key (both lower-cased) as one map key; neither holds a '\n'.
std::string indexKey(const std::string& section, const std::string& key) { return section + '\n' + key; }

// Key lines before any section header are dropped; section names and keys are lower-cased, values
// keep their case.
void parseInto(const std::string& text, std::vector<CIniEntry>& entries) {
    std::string current;
    bool inSection = false;
    for (const std::string& line : splitLines(text)) {
        std::string t = trim(line);
        if (t.empty() || isComment(t)) continue;
        std::string name;
        if (sectionName(t, name)) {
            current = lowerCase(name);
            inSection = true;
            continue;
        }
        std::string k, v;
        if (inSection && keyValue(t, k, v)) entries.push_back({current, lowerCase(k), v});
    }
}

// emplace keeps the first entry for a repeated key, even across two sections of the same name, so
// reads see the first occurrence, matching which line iniWriteValue replaces.
void buildIndex(CIniParsed& p) {
    for (size_t n = 0; n < p.entries.size(); n++)
        p.index.emplace(indexKey(p.entries[n].section, p.entries[n].key), n); // the first one stays
}

void forgetParsed(const char* path) {
    for (size_t n = 0; n < g_parsed.size(); n++)
        if (g_parsed[n].path == path) {
            g_parsed.erase(g_parsed.begin() + (long)n);
            return;
        }
}

// The parsed file, or nullptr when it cannot be read.
const CIniParsed* parsedFile(const char* path) {
    // A missing path or a directory drops any cached copy so a file that reappears is parsed anew.
    struct stat st;
    if (stat(path, &st) != 0 || !S_ISREG(st.st_mode)) {
        forgetParsed(path);
        return nullptr;
    }
    // File times are coarse (a few milliseconds): a file written moments ago
    // could be rewritten with the same size and time, so it is parsed afresh.
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    // A file modified less than two seconds ago never matches its cached copy: with mtime at 10 s
    // and now at 11 s it is reparsed on every read.
    const bool settled = now.tv_sec - st.st_mtim.tv_sec >= 2;
    for (size_t n = 0; n < g_parsed.size(); n++) {
        CIniParsed& p = g_parsed[n];
        if (p.path != path) continue;
        if (settled && p.dev == st.st_dev && p.ino == st.st_ino && p.size == st.st_size &&
            p.mtime.tv_sec == st.st_mtim.tv_sec && p.mtime.tv_nsec == st.st_mtim.tv_nsec) {
            // A matching copy is rotated to the back to mark it most recently used; the pointer
            // returned stays valid only until g_parsed next changes.
            if (n + 1 != g_parsed.size())
                std::rotate(g_parsed.begin() + (long)n, g_parsed.begin() + (long)n + 1, g_parsed.end());
            return &g_parsed.back();
        }
        // A stale copy is erased before the fresh parse so a file never has two entries.
        g_parsed.erase(g_parsed.begin() + (long)n);
        break;
    }
    std::string text;
    // If the file vanishes between stat and open, nothing is cached and the caller falls back to
    // its default.
    if (!readWholeFile(path, text)) return nullptr;
    if (g_parsed.size() >= INI_CACHE_FILES) g_parsed.erase(g_parsed.begin());
    CIniParsed p;
    p.path = path;
    p.dev = st.st_dev;
    p.ino = st.st_ino;
    p.size = st.st_size;
    p.mtime = st.st_mtim;
    parseInto(text, p.entries);
    buildIndex(p);
    g_parsed.push_back(std::move(p));
    return &g_parsed.back();
}
} // namespace

// A null section, key or path yields the default, and a null default yields an empty string; with
// outsize 999 a 1200-character value is cut to 998 characters plus the terminator.
int iniReadValue(const char* path, const char* section, const char* key, const char* def, char* out, int outsize) {
    if (!out || outsize <= 0) return 0;
    const char* value = def ? def : "";
    size_t length = strlen(value);
    if (section && key && path) {
        if (const CIniParsed* p = parsedFile(path)) {
            auto found = p->index.find(indexKey(lowerCase(section), lowerCase(key)));
            if (found != p->index.end()) {
                const CIniEntry& e = p->entries[found->second];
                value = e.value.c_str();
                length = e.value.size();
            }
        }
    }
    int n = (int)length;
    if (n > outsize - 1) n = outsize - 1;
    memcpy(out, value, (size_t)n);
    out[n] = 0;
    return n;
}

// A file that cannot be read is treated as empty, so writing to a missing file creates it holding
// just the section and key; the new line keeps the key's case as given.
int iniWriteValue(const char* path, const char* section, const char* key, const char* value) {
    if (!path || !section || !key) return -1;
    std::string text;
    readWholeFile(path, text);
    // The whole file is rewritten with CRLF endings if any CRLF appears in it, and every line, the
    // last included, ends with a newline.
    bool crlf = text.find("\r\n") != std::string::npos;
    std::vector<std::string> lines = splitLines(text);
    std::string newLine = std::string(key) + "=" + (value ? value : "");

    int sectionLine = -1, lastKeyLine = -1;
    bool replaced = false;
    bool inSection = false;
    for (int n = 0; n < (int)lines.size(); n++) {
        std::string t = trim(lines[n]);
        if (t.empty() || isComment(t)) continue;
        std::string name;
        if (sectionName(t, name)) {
            if (inSection) break; // only the first section of that name is written to
            inSection = equalsNoCase(name, section);
            // lastKeyLine starts at the header so a section without keys gets the new key directly
            // below its header.
            if (inSection) sectionLine = lastKeyLine = n;
            continue;
        }
        std::string k, v;
        if (inSection && keyValue(t, k, v)) {
            if (equalsNoCase(k, key)) {
                lines[n] = newLine;
                replaced = true;
                break;
            }
            lastKeyLine = n;
        }
    }
    if (!replaced) {
        if (sectionLine >= 0) {
            // Inserting after the section's last key keeps blank lines and comments that follow
            // the keys below the new line.
            lines.insert(lines.begin() + lastKeyLine + 1, newLine);
        } else {
            // A section not found anywhere is appended at the end of the file.
            lines.push_back("[" + std::string(section) + "]");
            lines.push_back(newLine);
        }
    }

    std::string out;
    for (const std::string& l : lines) {
        out += l;
        out += crlf ? "\r\n" : "\n";
    }
    // The cached parse is dropped before writing so the next read parses the new text even if size
    // and time happen to match; the result of fReplaceFile is returned as is.
    forgetParsed(path);
    return fReplaceFile(path, out.data(), out.size());
}

// Values longer than 998 characters are truncated; when the path cannot be built the read is made
// with no section or key so the default comes back.
const char* CIniSystem::getString(const char* filename, const char* section, const char* name,
                                  const char* defaultvalue) {
    char buffer[INI_READ_BUFFER];
    char path[INI_PATH_MAX];
    if (buildPath(filename, path))
        iniReadValue(path, section, name, defaultvalue, buffer, INI_READ_BUFFER);
    else
        iniReadValue("", nullptr, nullptr, defaultvalue, buffer, INI_READ_BUFFER);
    if (logme) Debug("[ini][read] %s %s %s = %s\n", filename, section, name, buffer);
    // The result lives in one of 50 ring slots, so a returned pointer stays valid only until 50
    // more getString calls have been made.
    g_ringPos++;
    if (g_ringPos >= INI_RING_SLOTS) g_ringPos = 0;
    char* slot = g_ring[g_ringPos];
    snprintf(slot, INI_RING_SLOT_SIZE, "%s", buffer);
    return slot;
}

// A too-long filename makes the write do nothing, with no log; values are cut to 255 characters.
void CIniSystem::saveString(const char* filename, const char* section, const char* name, const char* value) {
    char path[INI_PATH_MAX];
    if (!buildPath(filename, path)) return;
    char buffer[INI_WRITE_BUFFER];
    snprintf(buffer, sizeof buffer, "%s", value ? value : "");
    iniWriteValue(path, section, name, buffer);
    if (logme) Debug("[ini][write] %s %s %s = %s\n", filename, section, name, buffer);
}

const char* iniGetString(const char* filename, const char* section, const char* name, const char* defaultvalue) {
    return IniSystem.getString(filename, section, name, defaultvalue);
}

int iniGetInt(const char* filename, const char* section, const char* name, const char* defaultvalue) {
    // atoi gives 0 for text that is not a number and ignores anything after the leading digits, so
    // "12px" reads as 12.
    return atoi(IniSystem.getString(filename, section, name, defaultvalue));
}

float iniGetFloat(const char* filename, const char* section, const char* name, const char* defaultvalue) {
    return (float)atof(IniSystem.getString(filename, section, name, defaultvalue));
}

void iniSaveString(const char* filename, const char* section, const char* name, const char* value) {
    IniSystem.saveString(filename, section, name, value);
}

void iniSaveInt(const char* filename, const char* section, const char* name, int value) {
    char buf[32];
    snprintf(buf, sizeof buf, "%d", value);
    IniSystem.saveString(filename, section, name, buf);
}

void iniSaveFloat(const char* filename, const char* section, const char* name, float value) {
    char buf[64];
    // %f writes six decimals, so 0.5 is saved as 0.500000.
    snprintf(buf, sizeof buf, "%f", value);
    IniSystem.saveString(filename, section, name, buf);
}

// Nothing is buffered: each save has already rewritten its file, so flushing has no work to do.
void iniFlush() { IniSystem.flush(); }
