// The numbers of a saved game's records and the ranges they must lie in.
//
// Every field of every record the saved game stores is listed with its kind
// (int, float, byte) and the values a game can hold there. The loader checks
// every record of a file against these tables before the running game
// changes; ids that depend on the file's own counts (owners, planets, list
// entries) are checked by the loader itself.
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
