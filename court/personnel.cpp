// Officials: creation, statistics, training, removal and ageing. Every other
// part of the game refers to an official by its index in Personnel; removing
// one here clears every such reference.
#include "court/personnel.h"

#include "court/courtdepartments.h"
#include "economy/planetgovernor.h"
#include "empire/edict.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/namegen.h"
#include "military/military_records.h"
#include "model/globals.h"
#include "model/planet.h"
#include "model/report_records.h"

namespace {

// Every statistic is kept in 1..12.
int clampStat(int v) { return v < 1 ? 1 : (v > 12 ? 12 : v); }

// Offices from OFFICE_ADMIRAL to OFFICE_POLITICALOFFICER, by enum value, count as military for the
// creation bonuses.
bool isMilitary(int office) { return office >= OFFICE_ADMIRAL && office <= OFFICE_POLITICALOFFICER; }

// The modifiers of research, projects, perks and edicts a new official starts with.
void applyCreationModifiers(CPersonnel& p) {
    const int o = p.office;
    const bool gov = o == OFFICE_GOVERNOR, mil = isMilitary(o);
    if (Game.setup.perk[SETUPPERK_LOYALTY_ID]) p.loyalty++;
    if (Game.setup.perk[SETUPPERK_CORRUPTION_ID]) p.corruption--;
    if (Game.project[PROJECT_COLLEGEOFCIVILSERVICE] && gov) p.competence++;
    if (Game.project[PROJECT_WARCOLLEGE] && mil) p.competence++;
    if (Game.project[PERSONNEL_PROJECT_INTERNALREVENUESERVICE] && gov) p.corruption--;
    if (Game.project[PERSONNEL_PROJECT_POLITICALTRAINING] && mil && o != OFFICE_POLITICALOFFICER) p.loyalty++;
    if (Game.personneltraining[1] && gov) p.corruption--;
    if (Game.personneltraining[2] && mil) p.competence++;
    if (Game.personneltraining[3] && mil) p.loyalty++;
    // This training raises competence for about half of new officials, of any office.
    if (Game.personneltraining[4] && random(1, 100) <= 50) p.competence++;
    if (Game.personneltraining[5] && mil) p.loyalty++;
    if (Game.personneltraining[6] && o == OFFICE_COURTIER) p.corruption--;
    if (isEdict(PERSONNEL_EDICT_ADMINISTRATION2) && gov) p.competence++;
    if (isEdict(PERSONNEL_EDICT_ADMINISTRATION3) && gov) p.corruption--;
}

// An invalid fleet gives an empty name, so the report still formats.
const char* fleetName(int fleet) { return fleetIsValidId(fleet) ? Fleet[fleet].name : ""; }

void reportDeath(int id, int age) {
    const CPersonnel& p = Personnel[id];
    // An out-of-range planet falls back to planet 0 rather than indexing past Planet.
    const int planet = (p.planet >= 0 && p.planet <= PLANET_MAX) ? p.planet : 0;
    switch (p.office) {
    case OFFICE_GOVERNOR:
        addReportPlanetEx(REPORT_PERSONNELDEAD, planet, id, "Governor died out of old age",
                          "We sadly report than %s %s, the governor of %s died at the age of %d.", p.firstname,
                          p.lastname, Planet[planet].name, age);
        break;
    case OFFICE_COURTIER:
        addReportPlanetEx(REPORT_PERSONNELDEAD, planet, id, "Courtier died out of old age",
                          "We sadly report than imperial courtier %s %s died at the age of %d.", p.firstname,
                          p.lastname, age);
        break;
    case OFFICE_COMMODORE:
    case OFFICE_VICEADMIRAL:
    case OFFICE_POLITICALOFFICER:
        addReportPlanetEx(REPORT_PERSONNELDEAD, planet, id, "Officer died out of old age",
                          "We sadly report than officer %s %s serving in fleet #%d \"%s\" died at the age of %d.",
                          p.firstname, p.lastname, p.fleet, fleetName(p.fleet), age);
        break;
    case OFFICE_ADMIRAL:
        addReportPlanetEx(REPORT_PERSONNELDEAD, planet, id, "Admiral died out of old age",
                          "We sadly report than admiral %s %s leading fleet #%d \"%s\" died at the age of %d. A "
                          "military funeral with full honors will be held.",
                          p.firstname, p.lastname, p.fleet, fleetName(p.fleet), age);
        break;
    default:
        addReport(REPORT_PERSONNELDEAD, "Character died out of old age",
                  "We sadly report than an imperial official (%s %s) died at the age of %d due to natural causes.",
                  p.firstname, p.lastname, age);
        break;
    }
}

} // namespace

// Offices GOVERNOR through DIPLOMAT, by enum value, are ordinary (0) and every other office is
// special (1). personnelAgingEndTurn skips special officials.
int personnelIsSpecialOffice(int office) { return (office >= OFFICE_GOVERNOR && office <= OFFICE_DIPLOMAT) ? 0 : 1; }

int personnelCreateRandomOfficial(int office) {
    CPersonnel p;
    // Index 0 is a blank dummy added before the first official, so real ids start at 1 and 0 can
    // mean "nobody" in every post.
    if (Personnel.empty()) Personnel.push_back(CPersonnel());
    p.status = 1;
    p.sex = 0;
    if (office == OFFICE_GOVERNOR || office == OFFICE_COURTIER)
        if (random(1, 100) <= Gamerules.femaleofficialchance) p.sex = 1;
    p.look = random(0, 32767);
    // Born 20 to 50 turns before now, so a new official's age is already in that range.
    p.turnborn = Game.turn - random(20, 50);
    // The lifespan is drawn evenly from base ± variation. With base 100 and variation 20, the
    // official dies on the first checked turn on which his age exceeds a value between 80 and 120.
    p.expectedlifespan = random(Gamerules.personnellifespanbase - Gamerules.personnellifespanvariation,
                                Gamerules.personnellifespanbase + Gamerules.personnellifespanvariation);
    p.turnappointed = p.lastaudience = Game.turn;
    p.uniform = p.office = office;
    p.isspecial = (int8_t)personnelIsSpecialOffice(office);
    p.competence = random(2, 12);
    p.loyalty = random(2, 12);
    p.corruption = random(2, 12);
    // Political officers replace the general draw with low competence (1..5) and high loyalty
    // (10..12), before modifiers.
    if (office == OFFICE_POLITICALOFFICER) {
        p.competence = random(1, 5);
        p.loyalty = random(10, 12);
    }
    applyCreationModifiers(p);
    p.competence = clampStat(p.competence);
    p.loyalty = clampStat(p.loyalty);
    p.corruption = clampStat(p.corruption);
    // Only courtiers join a faction, 1..5 picked evenly.
    if (office == OFFICE_COURTIER) p.faction = (uint8_t)random(1, 5);
    p.setFirstName(NameGenerator.personFirstName(p.sex));
    p.setLastName(NameGenerator.personLastName(p.sex));
    Personnel.push_back(p);
    // The court's factions and departments are recomputed only when the new official has a
    // faction.
    if (p.faction) courtRecalculateFactionsAndDepartments();
    // The new record is last, so its id is the size minus one.
    return (int)Personnel.size() - 1;
}

int personnelCreateRandomGovernor(int planet) {
    const int id = personnelCreateRandomOfficial(OFFICE_GOVERNOR);
    Personnel[id].planet = planet;
    // The planet id is stored on the official as given, but the planet is linked only when the id
    // is within 0..PLANET_MAX.
    if (planet >= 0 && planet <= PLANET_MAX) Planet[planet].governorid = id;
    endturnPlanetGovernorChangeOrUpdate(planet);
    return id;
}

void personnelModifyStats(int id, int modcompetence, int modloyalty, int modcorruption) {
    if (!personnelIsValidId(id)) {
        Log.e("personnelModifyStats invalid id (out of range)\n");
        return;
    }
    CPersonnel& p = Personnel[id];
    // Changes are applied and then clamped, so +5 on a competence of 10 gives 12.
    p.competence = clampStat(p.competence + modcompetence);
    p.loyalty = clampStat(p.loyalty + modloyalty);
    p.corruption = clampStat(p.corruption + modcorruption);
}

// Training 2 raises the competence of offices ADMIRAL..COLONEL, 1 lowers governors' corruption and
// 6 lowers courtiers'; other codes change nothing. Here competence is capped at 12 and corruption
// at 0.
void personnelTrainPersonnel(int training) {
    for (CPersonnel& p : Personnel) {
        if (training == 2 && p.office >= OFFICE_ADMIRAL && p.office <= OFFICE_COLONEL) p.competence++;
        if (training == 1 && p.office == OFFICE_GOVERNOR) p.corruption--;
        if (training == 6 && p.office == OFFICE_COURTIER) p.corruption--;
        if (p.competence > 12) p.competence = 12;
        if (p.corruption < 0) p.corruption = 0;
    }
}

namespace {

// Calls `visit` on the militaries (fleets) that may name official `id`: the
// index's, or every one.
template <class F>
void forEachMilitaryNaming(int id, COfficialPosts* posts, F visit) {
    // Without an index every military is visited. The visitor itself tests the post, so both paths
    // clear the same posts.
    if (!posts) {
        for (CMilitary& m : Military) visit(m);
        return;
    }
    // With an index, only the militaries that named id when the index was built are visited; an id
    // outside the index gives a null range and no visits.
    const auto range = posts->militariesOf(id);
    for (const int* i = range.first; i != range.second; i++) visit(Military[(size_t)*i]);
}

template <class F>
void forEachFleetNaming(int id, COfficialPosts* posts, F visit) {
    if (!posts) {
        for (CFleet& f : Fleet) visit(f);
        return;
    }
    const auto range = posts->fleetsOf(id);
    for (const int* i = range.first; i != range.second; i++) visit(Fleet[(size_t)*i]);
}

// Lists record ids by the official each names, lowest first: `start` holds
// where each official's begin, one past the last official at the end.
template <class T, class Names>
void indexByOfficial(const std::vector<T>& list, Names names, std::vector<int>& start, std::vector<int>& ids) {
    // A counting sort in two passes: count each official's records, turn the counts into start
    // offsets, then place the record indices. With ids 0..3 and records naming 2, 2, 3, start
    // becomes {0,0,0,2,3}, so official 2 owns ids[0..2) and official 3 owns ids[2..3).
    const int n = (int)Personnel.size();
    start.assign((size_t)n + 1, 0);
    for (const T& r : list)
        names(r, [&](int id) {
            // Id 0 and ids outside Personnel are dropped, so free posts are never indexed.
            if (id > 0 && id < n) start[(size_t)id + 1]++;
        });
    for (size_t i = 1; i < start.size(); i++) start[i] += start[i - 1];
    ids.resize((size_t)start.back());
    // at is each official's next free slot, copied from start so that start stays intact.
    std::vector<int> at(start.begin(), start.end() - 1);
    // Records are scanned in order, so each official's list comes out in ascending record index.
    for (int i = 0; i < (int)list.size(); i++)
        names(list[(size_t)i], [&](int id) {
            if (id > 0 && id < n) ids[(size_t)at[(size_t)id]++] = i;
        });
}

} // namespace

void COfficialPosts::build() {
    // The index is built on the first query and never rebuilt, so it reflects Military, Fleet and
    // Personnel as they were then. Posts cleared later do no harm, because the visitors recheck
    // the id.
    if (built) return;
    built = true;
    indexByOfficial(
        Military, [](const CMilitary& m, auto add) { add(m.officerid); }, militarystart, militaries);
    // A fleet naming one official in two posts is listed twice: each post is
    // cleared on its own.
    indexByOfficial(
        Fleet,
        [](const CFleet& f, auto add) {
            add(f.admiralid);
            add(f.viceadmiralid);
            add(f.politicalofficerid);
        },
        fleetstart, fleets);
}

std::pair<const int*, const int*> COfficialPosts::militariesOf(int id) {
    build();
    // An official created after the build lies past the index and gets an empty range, as do 0 and
    // negative ids.
    if (id <= 0 || (size_t)id + 1 >= militarystart.size()) return {nullptr, nullptr};
    return {militaries.data() + militarystart[(size_t)id], militaries.data() + militarystart[(size_t)id + 1]};
}

std::pair<const int*, const int*> COfficialPosts::fleetsOf(int id) {
    build();
    if (id <= 0 || (size_t)id + 1 >= fleetstart.size()) return {nullptr, nullptr};
    return {fleets.data() + fleetstart[(size_t)id], fleets.data() + fleetstart[(size_t)id + 1]};
}

namespace {

int removeOfficial(int id, COfficialPosts* posts) {
    // Returns 0 only for an invalid id; id 0 and every real official return 1.
    if (!personnelIsValidId(id)) {
        Log.e("personnelRemoveOfficial invalid id (out of range)\n");
        return 0;
    }
    CPersonnel& p = Personnel[id];
    // The dummy is nobody: clearing "references to 0" would empty every free post.
    if (id == 0) return 1;
    switch (p.office) {
    case OFFICE_COMMODORE:
    case OFFICE_COLONEL:
        // Each case clears only the kind of post that matches the office.
        forEachMilitaryNaming(id, posts, [&](CMilitary& m) {
            if (m.officerid == id) m.officerid = 0;
        });
        break;
    case OFFICE_ADMIRAL:
        forEachFleetNaming(id, posts, [&](CFleet& f) {
            if (f.admiralid == id) f.admiralid = 0;
        });
        // The summoned admiral is cleared too, so the audience no longer refers to the removed
        // admiral.
        if (Game.audiencesummonadmiral == id) {
            Game.audiencesummonadmiral = 0;
            Log.i("personnelRemoveOfficial - Game.audiencesummonadmiral cleared because the admiral is nonexistant "
                  "(probably died in the meantime)\n");
        }
        break;
    case OFFICE_VICEADMIRAL:
        forEachFleetNaming(id, posts, [&](CFleet& f) {
            if (f.viceadmiralid == id) f.viceadmiralid = 0;
        });
        break;
    case OFFICE_POLITICALOFFICER:
        forEachFleetNaming(id, posts, [&](CFleet& f) {
            if (f.politicalofficerid == id) f.politicalofficerid = 0;
        });
        break;
    case OFFICE_GOVERNOR:
        // PLANET_MAX is the highest planet id in use, so it is included.
        for (int i = 0; i <= PLANET_MAX; i++)
            if (Planet[i].governorid == id) Planet[i].governorid = 0;
        break;
    case OFFICE_COURTIER:
        for (int d = 1; d <= 6; d++)
            for (int r = 1; r <= 3; r++) {
                // Both the current and the old seat matrix lose the courtier.
                if (Game.courtmatrix[d][r] == id) Game.courtmatrix[d][r] = 0;
                if (Game.courtmatrixold[d][r] == id) Game.courtmatrixold[d][r] = 0;
            }
        break;
    default: break;
    }
    // Office and planet are read before the record is cleared, since the governor update below
    // needs the old planet.
    const int wasgovernor = p.office == OFFICE_GOVERNOR;
    const int oldplanet = p.planet;
    p.status = 0;
    p.office = 0;
    p.planet = 0;
    if (wasgovernor) endturnPlanetGovernorChangeOrUpdate(oldplanet);
    // Recalculated on every removal, since factions and departments derive from the seated
    // courtiers.
    courtRecalculateFactionsAndDepartments();
    return 1;
}

} // namespace

int personnelRemoveOfficial(int id) { return removeOfficial(id, nullptr); }

int personnelRemoveOfficial(int id, COfficialPosts& posts) { return removeOfficial(id, &posts); }

void personnelAgingEndTurn() {
    // Ageing runs only on turns divisible by 3 (30, 33, ...), so a death can come up to two turns
    // after the lifespan is passed.
    if (Game.turn % 3 != 0) return;
    // Many may die in one turn: the posts each held are found once, not by a
    // search of every military or fleet for each.
    COfficialPosts posts;
    for (size_t i = 0; i < Personnel.size(); i++) {
        const CPersonnel& p = Personnel[i];
        // Removed records (status 0 or below) and special officials are skipped; removal sets
        // status 0, so nobody dies twice.
        if (p.status <= 0 || p.isspecial) continue;
        const int age = Game.turn - p.turnborn;
        // Strictly older than the lifespan: an official whose age equals it survives this check.
        if (age <= p.expectedlifespan) continue;
        // The report is made first, while office, fleet and planet are still set.
        reportDeath((int)i, age);
        personnelRemoveOfficial((int)i, posts);
    }
}
