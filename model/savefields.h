// The numbers of a saved game's records and the ranges they must lie in.
//
// Every field of every record the saved game stores is listed with its kind
// (int, float, byte) and the values a game can hold there. The writer keeps
// every value it writes inside them, and the loader checks every record of a
// file against them before the running game changes; ids that depend on the
// file's own counts (owners, planets, list entries) are checked by the loader
// itself.
#pragma once

#include <cstddef>
#include <cstdint>

// The saved record types, in the order of the file.
enum enum_saverecord {
    SAVEREC_GAME,
    SAVEREC_RULES,
    SAVEREC_OWNER,
    SAVEREC_DIPLOMACY,
    SAVEREC_PLANET,
    SAVEREC_PLANETOWNER,
    SAVEREC_FLEET,
    SAVEREC_MILITARY,
    SAVEREC_STACK,
    SAVEREC_SHIP,
    SAVEREC_SHIPDESIGN,
    SAVEREC_FLEETSHIPDESIGN,
    SAVEREC_BATTLE,
    SAVEREC_BATTLESIDE,
    SAVEREC_BATTLERESULT,
    SAVEREC_RESEARCHFIELD,
    SAVEREC_RESEARCH,
    SAVEREC_PERSONNEL,
    SAVEREC_AUDIENCE,
    SAVEREC_STORYLINE,
    SAVEREC_NUM
};

enum enum_savefieldkind { SAVEFIELD_INT, SAVEFIELD_FLOAT, SAVEFIELD_BYTE, SAVEFIELD_UBYTE };

// Largest magnitude of an ordinary amount (money, population, points,
// tonnage...). Real games stay far below it; the turn code adds a few
// hundred such amounts together in 64 bits or with a guard.
const int32_t SAVE_AMOUNT_MAX = 100000000;
// A sum the turn made wide, stored back into an amount field: kept inside
// the range a saved game may hold, so the game saves and loads again.
inline int32_t clampAmount(long long v) {
    return v > SAVE_AMOUNT_MAX ? SAVE_AMOUNT_MAX : (v < -SAVE_AMOUNT_MAX ? -SAVE_AMOUNT_MAX : (int32_t)v);
}
// The same for a fractional amount; NaN, which no sum of real figures
// gives, becomes 0.
inline float clampAmountFloat(long double v) {
    if (v > SAVE_AMOUNT_MAX) return (float)SAVE_AMOUNT_MAX;
    if (v >= -SAVE_AMOUNT_MAX) return (float)v;
    return v != v ? 0.0f : (float)-SAVE_AMOUNT_MAX;
}
// A fractional amount truncated toward zero into an amount field (as
// clampAmount(truncToLong(v)), in one pass).
inline int32_t truncToAmount(long double v) {
    if (v >= SAVE_AMOUNT_MAX) return SAVE_AMOUNT_MAX;
    if (v > -SAVE_AMOUNT_MAX) return (int32_t)v;
    return v != v ? 0 : -SAVE_AMOUNT_MAX;
}
// Adds to a figure that may already sit at the top of the saved range: the
// sum saturates there, so the game still saves.
inline void addAmount(int32_t& figure, long long amount) { figure = clampAmount((long long)figure + amount); }
inline void addAmount(float& figure, float amount) { figure = clampAmountFloat((long double)figure + amount); }
// Percentages and rates (the budget's effects, the tax, relations): a game
// keeps them within a few hundred.
const int32_t SAVE_PERCENT_MAX = 10000;
// Largest turn a file may hold: a game of a turn a minute for a century.
const int32_t SAVE_TURN_MAX = 50000000;

class CSaveField {
public:
    const char* name;
    uint32_t offset;
    uint32_t count; // entries of an array field, 1 otherwise
    uint8_t kind;   // enum_savefieldkind
    uint8_t checked;
    int32_t lo, hi; // floats: the same bounds, and finite
    // Bytes of one entry: 4 for an int or a float, 1 for a byte.
    size_t entryBytes() const { return kind == SAVEFIELD_INT || kind == SAVEFIELD_FLOAT ? 4 : 1; }
};

class CSaveRecordFields {
public:
    const char* name;
    size_t size;
    const CSaveField* field;
    size_t num;
};

// The field table of one record type (enum_saverecord).
const CSaveRecordFields& saveRecordFields(int record);

// The first field of record `rec` (of type `record`) holding a value outside
// its range, with the array entry in *entry; nullptr when all are in range.
const CSaveField* saveFieldsCheck(int record, const unsigned char* rec, int* entry);

// Sets every number of record `rec` that lies outside its range to the
// nearest bound (a NaN to the bound nearest 0). Returns the values changed;
// *first (when given) is the first field changed.
int saveFieldsClamp(int record, unsigned char* rec, const CSaveField** first);

// Every record of the running game that a save stores, in the file's order:
// `visit` gets its type, its index among the records of that type (owners,
// planets, planet-owners row by row, list entries) and its bytes.
using SaveRecordVisitor = void (*)(int record, int index, unsigned char* rec, void* context);
void saveFieldsForEachRecord(SaveRecordVisitor visit, void* context);

// The first value of the running game that the loader would refuse: its
// field, with the record type, the record's index and the array entry;
// nullptr when a save of the game passes every range check.
const CSaveField* saveFieldsCheckGame(int* record, int* index, int* entry);
