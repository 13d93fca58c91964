// The court's five factions and their texts (the seat matrix and its
// derived values are in court/courtdepartments.h).
#pragma once

#include <string>

class CCourtFaction {
public:
    std::string name;
    std::string desc;       // effect while the faction is the most influential
    std::string descorigin; // who they are
};

extern CCourtFaction CourtFaction[6]; // factions 1..5, entry 0 unused

// Defines the five factions; the last step of initGame.
void initCourt();
void courtDefineFaction(int n, const char* name, const char* descorigin, const char* desc);
// Name of faction 1..5; "ERROR" (logged) for any other id.
const char* courtGetFactionName(int n);
