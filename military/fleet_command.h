// What the player's orders on the fleet screens do and whether they are
// allowed: moving squadrons, building the squadron panel's selection,
// creating squadrons, quotas, decommissioning, the fleet's ship states and
// officers, and the admiral's summons. Headless: the pages draw these.
#pragma once

#include <string>
#include <vector>

// --- Move orders ------------------------------------------------------------
enum enum_moveorder {
    MOVEORDER_ALLOWED = 0,
    MOVEORDER_CANCEL = 1, // the squadron's own planet: cancels a pending order
    MOVEORDER_NOSQUADRON = 2,
    MOVEORDER_AUTONOMOUS = 3,
    MOVEORDER_UNEXPLORED = 4,
    MOVEORDER_INWARP = 5,
    MOVEORDER_TRUCE = 6,
    MOVEORDER_ARRIVING = 7,
    MOVEORDER_UNREACHABLE = 8,
};
// Judges a right-click on planet `target` for squadron `mid` listed in the
// squadron panel of planet `panelplanet`.
int squadronMoveOrderCheck(int mid, int target, int panelplanet);
// 1 when the cursor shows a move (the order itself may still be refused for
// an arriving squadron or a planet out of reach).
int squadronMoveOrderCursorAllowed(int code);
// The player's words for a refusal ("" for an allowed order).
const char* squadronMoveOrderRefusal(int code);
// Gives the order when allowed (through the turn's squadronGiveMoveOrder) and
// marks the map's marker lists of both planets stale; returns the check's code.
int squadronPanelOrder(int mid, int target, int panelplanet);

// --- The squadron panel's selection ------------------------------------------
// A player squadron at planet p or ordered to it, not in warp elsewhere.
int flotillaIsCandidate(int id, int p);
// The panel's selection for planet p: squadrons at p in id order, then the arriving ones.
void flotillaBuildSelection(int p, std::vector<int>& group);
// 0 up to limit a, 1 above a, 2 above b, 3 above c.
int flotillaTonnageBand(int tonnage, int a, int b, int c);

// --- Fleets -------------------------------------------------------------------
// The fleets the screens may show: 1..FLEET_MAX (fleet 0 is the unused dummy).
int fleetIsSelectable(int fleet);
// The fleet a details view shows: the fleet of a live player squadron, 0 when
// the squadron is gone or belongs to no imperial fleet.
int fleetOfSquadronForDetails(int mid);
// The fleet's live militaries in id order (reserve included).
void fleetMilitaries(int fleet, std::vector<int>& out);
int fleetSquadronCount(int fleet); // militaries with status above 0

const int FLEET_SQUADRONSLOTS = 22; // militaries a fleet page shows and may create

enum enum_createsquadron {
    CREATESQUADRON_OK = 0,
    CREATESQUADRON_AUTONOMOUS = 1,
    CREATESQUADRON_FULL = 2,
    CREATESQUADRON_DEBT = 3,
    CREATESQUADRON_NOHQ = 4,
    CREATESQUADRON_NOFLEET = 5,
};
int fleetCreateSquadronCheck(int fleet);
// Creates an empty squadron at the fleet's headquarters and names it; the
// new military's id, 0 when refused.
int fleetCreateSquadron(int fleet);

class CFleetShipStates {
public:
    int active = 0, tosquadron = 0, tosquadronnext = 0, toshipyard = 0, toshipyardnext = 0;
    int production = 0, productionnext = 0, repair = 0, repairnext = 0, reserve = 0;
    int inactive() const { return toshipyard + production + repair + reserve; }
    void clear() { *this = CFleetShipStates(); }
};
// The fleet's live ships by state; `turn` is the current turn.
CFleetShipStates fleetCountShipStates(int fleet, int turn);

// A colour component after a "-"/"+" click (Shift: 110), within 0..255.
int fleetColourStep(int value, int dir, int shift);
// The border-guard name proposed for a fleet.
std::string fleetBorderGuardName(int fleet);

// --- Shipyard -----------------------------------------------------------------
const int FLEET_DESIGNSLOTS = 256; // per-design tables of the shipyard page
// A design id that names a catalogue entry and fits the per-design tables.
int shipyardDesignIsListed(int design);
// A quota after a "-"/"+" click (Shift: 10), never below 0.
int fleetQuotaStep(int quota, int dir, int shift);
// The quota row of (fleet, design), appended with quota 0 when missing;
// -1 for an invalid fleet or design.
int fleetQuotaRowFindOrAdd(int fleet, int design);
// Half the base cost of every ship of the design in the fleet.
float fleetDecommissionRefund(int fleet, int design);
// Scraps every ship of the design in the fleet, pays the refund into the
// minerals and recounts; returns the refund.
float fleetDecommission(int fleet, int design);

class CFleetYardCounts {
public:
    int production = 0, productionnext = 0, repair = 0, repairnext = 0;
    int productionof[FLEET_DESIGNSLOTS] = {0};
    int repairof[FLEET_DESIGNSLOTS] = {0};
    void clear() { *this = CFleetYardCounts(); }
};
// Ships in production and under repair, in all and per design (ships whose
// design id lies outside the tables are counted in all only).
void fleetCountYard(int fleet, int turn, CFleetYardCounts& out);
// "None", "Low", "Mid", "High" or "MAX".
const char* fleetUpkeepWord(int tier);

// --- Officers -----------------------------------------------------------------
const int FLEET_OFFICERSPERPAGE = 10;
// The fleet's commodores (status 1, office commodore) in id order: the gallery.
void fleetCommodores(int fleet, std::vector<int>& out);
int fleetOfficerPageCount(int commodores);
// The gallery page kept within 1..pages (1 when there are none).
int fleetOfficerClampPage(int page, int pages);
// 1 when the fleet's admiral is the one summoned to the next audience.
int fleetAdmiralIsSummoned(int fleet);
// Summons the fleet's admiral (replacing any other); 0 when the fleet has no
// admiral or an audience is held this turn.
int fleetSummonAdmiral(int fleet);
int fleetCancelSummon(int fleet);
