// Officials: creation with their statistics, changes of statistics, research
// training, removal with every reference to the official, and old age.
#pragma once

#include "court/personnel_records.h"
#include "model/content.h"

#include <utility>
#include <vector>

// Set-up perks read here (index of Game.setup.perk).
const int SETUPPERK_LOYALTY_ID = 1;
const int SETUPPERK_CORRUPTION_ID = 2;
// Imperial projects read here beyond enum_project (index of Game.project).
const int PERSONNEL_PROJECT_INTERNALREVENUESERVICE = 14;
const int PERSONNEL_PROJECT_POLITICALTRAINING = 15;
// Edicts read here.
const int PERSONNEL_EDICT_ADMINISTRATION2 = 52;
const int PERSONNEL_EDICT_ADMINISTRATION3 = 53;

// Appends a new random official of `office` (personnel_office) and returns its id.
int personnelCreateRandomOfficial(int office);
// A new governor for `planet`, seated there; returns its id.
int personnelCreateRandomGovernor(int planet);
// Adds the changes, keeping each statistic within 1..12; bad ids are logged and ignored.
void personnelModifyStats(int id, int modcompetence, int modloyalty, int modcorruption);
// A research training kind applied to the officials already in service.
void personnelTrainPersonnel(int training);
// Removes an official and every reference to it; 1 done, 0 bad id.
int personnelRemoveOfficial(int id);
// The militaries and fleets that name each official, each list read once
// when first asked: for a pass that removes many officials, where a search
// of every military or fleet for each would cost their product. It holds
// while, between the removals given it, no official is given a post.
class COfficialPosts {
public:
    // The militaries (or fleets) naming official `id` when the index was
    // made, lowest first: [first, last).
    std::pair<const int*, const int*> militariesOf(int id);
    std::pair<const int*, const int*> fleetsOf(int id);

private:
    void build();
    bool built = false;
    std::vector<int> militarystart, militaries, fleetstart, fleets;
};
// The same, finding the records that name it through `posts`.
int personnelRemoveOfficial(int id, COfficialPosts& posts);
// Every third turn officials older than their lifespan die.
void personnelAgingEndTurn();

// 1 for offices that are never aged (everything outside 1..8).
int personnelIsSpecialOffice(int office);
// 1 when `id` names an entry of Personnel (the dummy 0 included).
inline int personnelIsValidId(int id) { return id >= 0 && id < (int)Personnel.size(); }
// 1 when `id` names a living official (never the dummy).
inline int personnelIsActive(int id) { return id > 0 && id < (int)Personnel.size() && Personnel[id].status > 0; }
