// Name generator: loads the word lists through the single-file reader and
// hands out planet names in list order and random person names.
#include "engine/namegen.h"

#include "engine/engine.h"
#include "engine/filerw.h"
#include "engine/log.h"

#include <cstdio>
#include <cstring>

CNameGenerator NameGenerator;

namespace {

// Names longer than NAMEGEN_BUFFER are cut to fit.
void copyName(char* buffer, const char* text) { snprintf(buffer, NAMEGEN_BUFFER, "%s", text); }

} // namespace

// Bytes 32..127 form an entry, and any other byte ends the current one. In "Ab\r\nCd\n", the \r
// closes "Ab", the \n finds no open entry and is skipped, and the last \n closes "Cd". A run that
// is still open when the data ends is not kept.
std::vector<std::string> namegenParse(const unsigned char* data, int length, int logdetail) {
    std::vector<std::string> entries;
    int start = -1;
    for (int i = 0; data && i < length; i++) {
        bool text = data[i] >= 32 && data[i] <= 127;
        if (text) {
            if (start < 0) start = i;
            continue;
        }
        if (start < 0) continue;
        int len = i - start;
        // An entry longer than NAMEGEN_ENTRYMAX is dropped with a log line, and the bytes after it
        // start fresh.
        if (len <= NAMEGEN_ENTRYMAX) {
            entries.emplace_back((const char*)data + start, (size_t)len);
            if (logdetail) Debug("C %d-%d '%s' ", start, i - 1, entries.back().c_str());
        } else {
            Debug("CNameGenerator: error, string too long");
        }
        start = -1;
    }
    return entries;
}

void CNameGenerator::clear() {
    // With status back at 0, the next planet or person call runs init again.
    status = 0;
    for (int t = 0; t < NAMEGEN_TABLES; t++) {
        table[t].clear();
        tableisused[t].clear();
        emptyReported_[t] = false;
    }
    planetBuffer_[0] = 0;
    personBuffer_[0] = 0;
}

void CNameGenerator::init() {
    Debug("CNameGenerator - Initialize - begin\n");
    // Table 0 holds last names, 1 male first names, 2 female first names, and 3 and 4 the two
    // planet sets. Only the planet tables get usage flags.
    loadTable(0, "data/ng_lastname.txt", 0);
    loadTable(1, "data/ng_firstname_m.txt", 0);
    loadTable(2, "data/ng_firstname_f.txt", 0);
    loadTable(3, "data/ng_planet0.txt", 1);
    loadTable(4, "data/ng_planet1.txt", 1);
    Debug("CNameGenerator - Initialize - end\n");
    status = 1;
}

void CNameGenerator::loadTable(int t, const char* s, int modeunique) {
    if (t < 0 || t >= NAMEGEN_TABLES) {
        Log.fe("NameGenerator t out of range - ABORTED\n");
        return;
    }
    table[t].clear();
    if (modeunique) tableisused[t].clear();
    emptyReported_[t] = false;

    // A file that cannot be read gives an empty list, never a buffer that was
    // not filled from it.
    std::vector<unsigned char> buffer;
    // The buffer is filled only after a successful open and a positive length. Otherwise it stays
    // empty, so the parse below never sees unread bytes.
    fOpenRead(s);
    bool readable = !fFailed();
    int len = readable ? fGetLen() : 0;
    if (readable && len > 0) {
        buffer.resize((size_t)len);
        fRead(buffer.data(), len);
        readable = !fFailed();
    }
    fClose();
    Debug("CNameGenerator: load :  Table %d File %s Len %d \n", t, s ? s : "", len);
    if (!readable) {
        Log.e("CNameGenerator: cannot read %s, the list stays empty\n", s ? s : "");
        return;
    }
    table[t] = namegenParse(buffer.data(), (int)buffer.size(), logdetail);
    // There is one flag per entry, and each starts at 0.
    if (modeunique) tableisused[t].assign(table[t].size(), 0);
}

// The caller's buffer receives "ERROR", so the caller can always print the result.
const char* CNameGenerator::reportEmpty(int t, char* buffer) {
    // Once per list: a missing file would otherwise repeat this for every name.
    if (!emptyReported_[t]) {
        emptyReported_[t] = true;
        Debug("FATAL ERROR: CNameGenerator - name table empty\n");
    }
    copyName(buffer, "ERROR");
    return buffer;
}

const char* CNameGenerator::planet(int set, int num) {
    if (status == 0) init();
    if (set > 1) Log.w("NameGen something is wrong (planet set param)...\n");
    // Set 1 selects table 4, and every other value, negatives included, selects table 3.
    int t = (set == 1) ? 4 : 3;
    if (table[t].empty()) return reportEmpty(t, planetBuffer_);
    // num indexes in file order. The name is copied into planetBuffer_, which the next planet call
    // overwrites.
    if (num >= 0 && num < (int)table[t].size()) {
        copyName(planetBuffer_, table[t][(size_t)num].c_str());
        return planetBuffer_;
    }
    Log.e("NameGenerator (planet set:%d) num %d > size - ABORTED (returned string 'ERROR')\n", set, num);
    copyName(planetBuffer_, "ERROR");
    return planetBuffer_;
}

const char* CNameGenerator::personFirstName(int gender) { return internal_person(gender, 1); }

const char* CNameGenerator::personLastName(int gender) { return internal_person(gender, 2); }

const char* CNameGenerator::internal_person(int gender, int mode) {
    if (status == 0) init();
    int first = 0;
    // A gender other than 0 or 1 leaves first at 0, so the first name is drawn from the last-name
    // list.
    if (gender == 0)
        first = 1;
    else if (gender == 1)
        first = 2;
    else
        Log.e("nameGenerator - INVALID gender or something else went wrong!\n");
    if (table[0].empty()) return reportEmpty(0, personBuffer_);
    if (table[first].empty()) return reportEmpty(first, personBuffer_);

    // Always both draws, in this order, whatever the mode.
    int last = random(0, (int)table[0].size() - 1);
    // Each call consumes exactly two draws, so the random sequence seen by later callers does not
    // depend on which mode was asked for.
    int firstIndex = random(0, (int)table[first].size() - 1);
    const std::string& lastName = table[0][(size_t)last];
    const std::string& firstName = table[first][(size_t)firstIndex];
    switch (mode) {
    case 0:
        // Two long entries could exceed the buffer: the text is cut.
        snprintf(personBuffer_, NAMEGEN_BUFFER, "%s %s", firstName.c_str(), lastName.c_str());
        break;
    case 1: copyName(personBuffer_, firstName.c_str()); break;
    case 2: copyName(personBuffer_, lastName.c_str()); break;
    default: Log.e("nameGenerator - INVALID mode!\n"); break;
    }
    // Every person call shares personBuffer_, so a first name and a last name must be copied out
    // between calls.
    return personBuffer_;
}
