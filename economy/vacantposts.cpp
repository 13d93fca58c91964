// Vacant posts filled at the end of turn: governors of the player's planets,
// fleet officers, squadron commodores and court seats; then the fleets'
// officer averages and the court's and the military's loyalty.
#include "economy/vacantposts.h"

#include <unordered_map>
#include <vector>

#include "court/courtdepartments.h"
#include "court/personnel.h"
#include "economy/economyhelpers.h"
#include "economy/endturn.h"
#include "economy/ownerupdate.h"
#include "engine/engine.h"
#include "military/military.h"
#include "model/planet.h"
#include "model/report_records.h"

namespace {

// Requires a non-zero index inside Personnel and a positive status, so an empty post (id 0) and a
// freed record both count as not alive.
bool alive(int id) { return id > 0 && id < (int)Personnel.size() && Personnel[id].status > 0; }

// Marks each planet held by a living governor, then gives each of the player's planets that has
// none a randomly created governor.
void fillGovernors() {
    // The array is sized for the hard planet limit, but only the first PLANET_NUM entries are
    // cleared and read on each call.
    static char governed[PLANET_HARD_NUM];
    for (int p = 0; p < PLANET_NUM; p++) governed[p] = 0;
    for (size_t i = 1; i < Personnel.size(); i++) {
        const CPersonnel& o = Personnel[i];
        // A dead governor leaves the post empty.
        if (o.status > 0 && o.office == OFFICE_GOVERNOR && o.planet > 0 && o.planet < PLANET_NUM)
            governed[o.planet] = 1;
    }
    // Planet 0 is skipped. A planet with more than one living governor is marked once and gets no
    // new one.
    for (int p = 1; p < PLANET_NUM; p++)
        if (Planet[p].owner == PLAYEROWNERID && !governed[p]) personnelCreateRandomGovernor(p);
}

// Sets the fleet only when the returned id indexes Personnel, and returns the id either way. The
// caller stores it in the post.
int newOfficer(int office, int fleet) {
    const int id = personnelCreateRandomOfficial(office);
    if (id > 0 && id < (int)Personnel.size()) Personnel[id].fleet = fleet;
    return id;
}

// The first pass clears dead officer ids in every fleet, including other owners' and inactive
// ones. This leaves the averages and later passes reading only living officers.
void fillFleetOfficers() {
    for (size_t f = 1; f < Fleet.size(); f++) {
        CFleet& fl = Fleet[f];
        if (!alive(fl.admiralid)) fl.admiralid = 0;
        if (!alive(fl.viceadmiralid)) fl.viceadmiralid = 0;
        if (!alive(fl.politicalofficerid)) fl.politicalofficerid = 0;
    }
    // Posts are refilled only in the player's active fleets.
    for (size_t f = 1; f < Fleet.size(); f++) {
        CFleet& fl = Fleet[f];
        if (fl.status == 0 || fl.owner != PLAYEROWNERID) continue;
        // A surviving vice admiral is promoted with a percent chance. With the rule at 30, a roll
        // of 1..30 of 100 promotes. The vice post then opens and is filled below in the same turn.
        if (fl.admiralid == 0 && fl.viceadmiralid != 0 && random(1, 100) <= Gamerules.chancetopromoteviceadmiral) {
            Personnel[fl.viceadmiralid].office = OFFICE_ADMIRAL;
            fl.admiralid = fl.viceadmiralid;
            fl.viceadmiralid = 0;
        }
        if (fl.admiralid == 0) fl.admiralid = newOfficer(OFFICE_ADMIRAL, (int)f);
        if (fl.viceadmiralid == 0) fl.viceadmiralid = newOfficer(OFFICE_VICEADMIRAL, (int)f);
        // A political officer is created only for a fleet flagged as having one.
        if (fl.politicalofficerid == 0 && fl.haspoliticalofficer)
            fl.politicalofficerid = newOfficer(OFFICE_POLITICALOFFICER, (int)f);
    }
}

// Gives a commodore to each of the player's active, non-defence squadrons that has no officer.
void fillCommodores() {
    // Each fleet's idle commodores, lowest first, gathered once when a
    // squadron first needs one: a search of every officer for each squadron
    // would cost their product. The last is the one taken; a taken one is no
    // longer idle, and a new one is given its post at once.
    std::unordered_map<int, std::vector<int>> idle;
    bool gathered = false;
    for (size_t i = 1; i < Military.size(); i++) {
        CMilitary& m = Military[i];
        if (m.owner != PLAYEROWNERID || m.officerid != 0 || m.status != 1 || m.type == MILTYPE_DEFENCE) continue;
        int id = 0;
        // In setup mode the idle pool is never gathered, so every squadron gets a newly created
        // commodore.
        if (!Game.setupmode) {
            if (!gathered) {
                gathered = true;
                for (size_t k = 1; k < Personnel.size(); k++) {
                    const CPersonnel& o = Personnel[k];
                    if (o.status == 1 && o.squadron == 0 && o.office == OFFICE_COMMODORE)
                        idle[o.fleet].push_back((int)k);
                }
            }
            // Example: fleet 2 has idle commodores {5, 9}. The first squadron takes 9, the next
            // takes 5, and a third gets a new one.
            const auto found = idle.find(m.fleet);
            if (found != idle.end() && !found->second.empty()) {
                id = found->second.back();
                found->second.pop_back();
            }
        }
        if (id == 0) id = personnelCreateRandomOfficial(OFFICE_COMMODORE);
        // A creation that returns an id outside Personnel leaves the squadron without an officer.
        if (id <= 0 || id >= (int)Personnel.size()) continue;
        Personnel[id].fleet = m.fleet;
        Personnel[id].squadron = (int)i;
        m.officerid = id;
    }
}

// The court matrix holds seats [1..6][1..3], department by seat. Dead holders are dropped, and
// fired ones lose both the seat and their living status.
void fillCourt() {
    for (int d = 1; d <= 6; d++)
        for (int s = 1; s <= 3; s++) {
            int32_t& seat = Game.courtmatrix[d][s];
            if (seat == 0) continue;
            if (!alive(seat)) {
                seat = 0; // a freed record holds no seat
            } else if (Personnel[seat].fire) {
                Personnel[seat].status = 0;
                seat = 0;
            }
        }
    // Shifts holders toward seat 1. Two passes are enough for three seats. Example: {0,0,7}
    // becomes {0,7,0} in pass one and {7,0,0} in pass two.
    for (int pass = 0; pass < 2; pass++)
        for (int d = 1; d <= 6; d++)
            for (int s = 2; s <= 3; s++)
                if (Game.courtmatrix[d][s - 1] == 0 && Game.courtmatrix[d][s] != 0) {
                    Game.courtmatrix[d][s - 1] = Game.courtmatrix[d][s];
                    Game.courtmatrix[d][s] = 0;
                }
    // Every seat still empty gets a newly created courtier and a report of its own.
    for (int d = 1; d <= 6; d++)
        for (int s = 1; s <= 3; s++) {
            if (Game.courtmatrix[d][s] != 0) continue;
            const int id = personnelCreateRandomOfficial(OFFICE_COURTIER);
            if (id <= 0 || id >= (int)Personnel.size()) continue;
            Game.courtmatrix[d][s] = id;
            addReportEx(REPORT_PERSONNELADDED, 0, id, "Courtier Appointed", "%s",
                        "A new courtier has been appointed to the imperial court.");
        }
    // Copies the whole 7 by 4 matrix, including the unused index-0 row and column. This happens
    // after all changes, so the old matrix matches the settled court.
    for (int d = 0; d < 7; d++)
        for (int s = 0; s < 4; s++) Game.courtmatrixold[d][s] = Game.courtmatrix[d][s];
    Game.courtmoveptsold = Game.courtmovepts;
    // Runs after the seats are final.
    courtRecalculateFactionsAndDepartments();
}

// High-officer averages are weighted: admiral 3, political officer 2 (only when the fleet has
// one), vice admiral 1. Example: admiral competence 8 and vice admiral 5 give (24 + 5) / 4 = 7.25.
// Commodores that hold a squadron are averaged plainly.
void fleetAverages() {
    struct Sums {
        long double hc, hl, hr, lc, ll, lr, weight;
        int commodores;
    };
    // Indexed by fleet id. It is reset to zero sums for every fleet on each call.
    static std::vector<Sums> sums;
    sums.assign(Fleet.size(), Sums{});
    for (size_t i = 1; i < Personnel.size(); i++) {
        const CPersonnel& o = Personnel[i];
        if (o.status != 1 || o.fleet <= 0 || o.fleet >= (int)Fleet.size()) continue;
        Sums& s = sums[o.fleet];
        int w = 0;
        if (o.office == OFFICE_ADMIRAL)
            w = 3;
        else if (o.office == OFFICE_VICEADMIRAL)
            w = 1;
        else if (o.office == OFFICE_POLITICALOFFICER && Fleet[o.fleet].haspoliticalofficer)
            w = 2;
        if (w) {
            s.hc += o.competence * w, s.hl += o.loyalty * w, s.hr += o.corruption * w;
            s.weight += w;
        } else if (o.office == OFFICE_COMMODORE && o.squadron != 0) {
            s.lc += o.competence, s.ll += o.loyalty, s.lr += o.corruption;
            s.commodores++;
        }
    }
    // Covers every fleet, including fleet 0 and other owners' fleets. Fleet 0 never gets sums, so
    // it ends with 0 high averages and 6.5 low ones.
    for (size_t f = 0; f < Fleet.size(); f++) {
        Sums& s = sums[f];
        CFleet& fl = Fleet[f];
        // A fleet with no weighted officers divides zero sums by 1, so its high averages become 0.
        if (s.weight == 0) s.weight = 1;
        fl.avghighofficercompetence = (float)(s.hc / s.weight);
        fl.avghighofficerloyalty = (float)(s.hl / s.weight);
        fl.avghighofficercorruption = (float)(s.hr / s.weight);
        if (s.commodores == 0) {
            // Without commodores the low averages take the fixed value 6.5.
            fl.avglowofficercompetence = fl.avglowofficerloyalty = fl.avglowofficercorruption = 6.5f;
        } else {
            fl.avglowofficercompetence = (float)(s.lc / s.commodores);
            fl.avglowofficerloyalty = (float)(s.ll / s.commodores);
            fl.avglowofficercorruption = (float)(s.lr / s.commodores);
        }
    }
}

// Court loyalty is always divided by 6 departments. Military loyalty is the mean over the player's
// active fleets of (low + high) / 2; for example, 6.5 and 7.25 give 6.875.
void loyaltyAverages() {
    long double court = 0;
    for (int d = 1; d <= 6; d++) court += Game.department[d].loyalty;
    Game.avgcourtloyalty = (float)(court / 6);
    long double sum = 0;
    int n = 0;
    for (size_t f = 1; f < Fleet.size(); f++) {
        const CFleet& fl = Fleet[f];
        if (fl.status == 0 || fl.owner != PLAYEROWNERID) continue;
        sum += ((long double)fl.avglowofficerloyalty + fl.avghighofficerloyalty) / 2;
        n++;
    }
    // With no such fleets the sum is divided by 1, giving 0.
    Game.avgmilitaryloyalty = (float)(sum / (n ? n : 1));
}

} // namespace

// Posts are filled before the averages so that new officers are counted. loyaltyAverages must
// follow fleetAverages, whose results it reads, and fillCourt's department recalculation.
void endturnAutoAssignPersonnelIfNeeded() {
    fillGovernors();
    fillFleetOfficers();
    fillCommodores();
    fillCourt();
    fleetAverages();
    loyaltyAverages();
}
