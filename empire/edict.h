// Edicts: the six categories and their edicts, the edicts in force, their
// price in the current era and issuing one.
#pragma once

#include <vector>

// Edict ids (index of Edict).
enum enum_edict {
    EDICT_NULL = 0,
    EDICT_COLONIZATION = 1,
    EDICT_EXPLORATION = 2,
    EDICT_COMMERCE = 3,
    EDICT_PASSENGERTRANSPORT = 4,
    EDICT_MILITARYTRANSPORT = 5,
    EDICT_ARMY1 = 11,
    EDICT_ARMY2 = 12,
    EDICT_ARMY3 = 13,
    EDICT_ARMY4 = 14,
    EDICT_ARMY5 = 15,
    EDICT_JUSTICE1 = 21,
    EDICT_JUSTICE2 = 22,
    EDICT_JUSTICE3 = 23,
    EDICT_JUSTICE4 = 24,
    EDICT_JUSTICE5 = 25,
    EDICT_ECONOMY1 = 31,
    EDICT_ECONOMY2 = 32,
    EDICT_ECONOMY3 = 33,
    EDICT_ECONOMY4 = 34,
    EDICT_ECONOMY5 = 35,
    EDICT_SCHOOLS1 = 41,
    EDICT_SCHOOLS2 = 42,
    EDICT_SCHOOLS3 = 43,
    EDICT_SCHOOLS4 = 44,
    EDICT_SCHOOLS5 = 45,
    EDICT_ADMINISTRATION1 = 51,
    EDICT_ADMINISTRATION2 = 52,
    EDICT_ADMINISTRATION3 = 53,
    EDICT_ADMINISTRATION4 = 54,
    EDICT_ADMINISTRATION5 = 55,
    EDICT_IGNOREME = 56,
};

class CEdictCategory {
public:
    char name[32];
    char desc[256];

    CEdictCategory();
    void setName(const char* s);
    void setDesc(const char* s);
};

class CEdict {
public:
    int status; // 0 not defined, 1 not available, 2 available, -1 availability code -1
    int slot;   // category 0..5, -1 for edict 0
    char name[32];
    char desc[256];

    CEdict();
    void setName(const char* s);
    void setDesc(const char* s);
};

extern std::vector<CEdictCategory> EdictCategory; // index = slot 0..5
extern std::vector<CEdict> Edict;                 // index = edict id

// 1 when edict `id` is one of the six in force.
int isEdict(int id);
void defineEdictCategory(const char* name, const char* desc);
void defineEdict(int id, int slot, int available, const char* name, const char* desc);
// Both tables and the six default edicts {1, 11, 21, 31, 41, 51}.
void newgameEdict();

// Price of the next edict after n issued in this era: 100, 1000, 10000, then 100000.
int edictPrice(int numedictthisera);
// 1 when edict `id` may be issued now: defined and available, not in force,
// and affordable.
int edictCanIssue(int id);
// Puts edict `id` in force in its slot and pays for it; 0 (nothing changes)
// when it cannot be issued.
int edictIssue(int id);
