// A seeded 300-turn run of officials, court and audience days, every day
// resolved by its defaults, with every official and audience reference
// checked after each turn.
#include "court/audienceday.h"
#include "model/planet.h"
#include "tests/court/court_fixture.h"

namespace {

using CourtLongRunTest = CourtTest;

// The run gives the player the first six planets, and both fillPosts and checkReferences walk
// planets 1 to PLANETS, so all three places use the same six.
const int PLANETS = 6;

// The end of turn's filling of posts, as little of it as the run needs.
void fillPosts() {
    // Only player-owned planets with no governor (id 0) get a new one, so a governor lost to aging
    // is replaced on the same turn, before checkReferences looks at him.
    for (int p = 1; p <= PLANETS; p++)
        if (Planet[p].owner == PLAYEROWNERID && Planet[p].governorid == 0) personnelCreateRandomGovernor(p);
    // Fleets 1 to 3 are kept alive with tonnages 100, 200 and 300, and any empty post is refilled,
    // so the admiral summoned later in the turn always has a non-zero id.
    for (int f = 1; f <= 3; f++) {
        CFleet& fl = Fleet[f];
        fl.status = 1;
        fl.tonnage = 100 * f;
        if (!fl.admiralid) {
            fl.admiralid = personnelCreateRandomOfficial(OFFICE_ADMIRAL);
            // Only the admiral is linked back to his fleet; vice admirals and political officers
            // get no fleet number here.
            Personnel[fl.admiralid].fleet = f;
        }
        if (!fl.viceadmiralid) fl.viceadmiralid = personnelCreateRandomOfficial(OFFICE_VICEADMIRAL);
        if (!fl.politicalofficerid) fl.politicalofficerid = personnelCreateRandomOfficial(OFFICE_POLITICALOFFICER);
    }
    // A courtier marked to be fired leaves office (status 0) and his seat is emptied before the
    // seats are compacted.
    for (int d = 1; d <= 6; d++)
        for (int r = 1; r <= 3; r++) {
            const int id = Game.courtmatrix[d][r];
            if (id && Personnel[id].fire) {
                Personnel[id].status = 0;
                Game.courtmatrix[d][r] = 0;
            }
        }
    // Two passes of swapping each empty seat with the one below are enough for three ranks: a
    // department of [0, 0, X] becomes [0, X, 0] after the first pass and [X, 0, 0] after the
    // second.
    for (int pass = 0; pass < 2; pass++)
        for (int d = 1; d <= 6; d++)
            for (int r = 1; r <= 2; r++)
                if (!Game.courtmatrix[d][r]) std::swap(Game.courtmatrix[d][r], Game.courtmatrix[d][r + 1]);
    // After compacting, the empty seats are all at the bottom ranks, and filling them keeps all 18
    // seats held.
    for (int d = 1; d <= 6; d++)
        for (int r = 1; r <= 3; r++)
            if (!Game.courtmatrix[d][r]) Game.courtmatrix[d][r] = personnelCreateRandomOfficial(OFFICE_COURTIER);
    // Copying the seats and the move points gives a cancel of court moves this turn's state to go
    // back to.
    for (int d = 1; d <= 6; d++)
        for (int r = 1; r <= 3; r++) Game.courtmatrixold[d][r] = Game.courtmatrix[d][r];
    Game.courtmoveptsold = Game.courtmovepts;
    // Factions and departments are derived from the seats, so they are recomputed after the seats
    // change.
    courtRecalculateFactionsAndDepartments();
}

// An ASSERT failing here only returns from this helper; the run stops at the failure check at the
// end of the turn.
void expectAlive(int id, int office, const char* what) {
    ASSERT_TRUE(personnelIsActive(id)) << what << " " << id;
    EXPECT_EQ(Personnel[id].office, office) << what << " " << id;
}

// Current posts must name a living official of the right office. The old seat matrix, the
// audiences and the summoned admiral need only a valid id.
void checkReferences() {
    for (int p = 1; p <= PLANETS; p++)
        if (Planet[p].governorid) expectAlive(Planet[p].governorid, OFFICE_GOVERNOR, "governor");
    for (int f = 1; f <= 3; f++) {
        if (Fleet[f].admiralid) expectAlive(Fleet[f].admiralid, OFFICE_ADMIRAL, "admiral");
        if (Fleet[f].viceadmiralid) expectAlive(Fleet[f].viceadmiralid, OFFICE_VICEADMIRAL, "vice admiral");
    }
    for (int d = 1; d <= 6; d++)
        for (int r = 1; r <= 3; r++) {
            const int id = Game.courtmatrix[d][r];
            if (id) expectAlive(id, OFFICE_COURTIER, "courtier");
            EXPECT_TRUE(Game.courtmatrixold[d][r] == 0 || personnelIsValidId(Game.courtmatrixold[d][r]));
        }
    for (const CAudience& a : Audience) EXPECT_TRUE(personnelIsValidId(a.officialid));
    for (size_t i = 1; i < Personnel.size(); i++) {
        const CPersonnel& p = Personnel[i];
        if (p.status != 1) continue;
        // Every living official's three statistics must stay within 1 to 12, whatever aging and
        // audiences have done to them.
        for (int v : {p.competence, p.loyalty, p.corruption}) {
            EXPECT_GE(v, 1);
            EXPECT_LE(v, 12);
        }
    }
    if (Game.audiencesummonadmiral) {
        EXPECT_TRUE(personnelIsValidId(Game.audiencesummonadmiral));
    }
}

TEST_F(CourtLongRunTest, ThreeHundredTurnsOfDefaultsKeepEveryReferenceValid) {
    // ProjectKind and ContractKind are global tables that this test changes, so copies are kept
    // and written back at the end.
    const std::vector<CProjectKind> projects(ProjectKind, ProjectKind + PROJECT_MAX + 1);
    const std::vector<CContractKind> contracts(ContractKind, ContractKind + CONTRACT_MAX + 1);
    // Projects 1 to 12 are enabled, and contracts 0 to 11 are spread over companies 1 to 4
    // (contract 5 goes to company 2).
    for (int p = 1; p <= 12; p++) ProjectKind[p].status = 1;
    for (int c = 0; c < 12; c++) {
        ContractKind[c].status = 1;
        ContractKind[c].company = 1 + c % 4;
    }
    Settings.enableaudiencetip = 1;
    Owner[PLAYEROWNERID].spyattack = 100;
    // Owners 4 to 6 become civilized major powers and owners 7 to 9 uncivilized minor ones. Each
    // has border tension 3 with the player, asks to cancel a truce and invites an ambassador.
    for (int o = 4; o <= 9; o++) {
        Owner[o].status = Owner[o].isactive = 1;
        (o < 7 ? Owner[o].major : Owner[o].minor) = 1;
        Owner[o].civilized = o < 7;
        Owner[o].espionagepriority = 5;
        Owner[o].audienceinviteambassador = 1;
        Diplomacy[o][PLAYEROWNERID].bordertension = 3;
        Diplomacy[o][PLAYEROWNERID].requestcanceltruce = 1;
    }
    for (int p = 1; p <= PLANETS; p++) Planet[p].owner = PLAYEROWNERID;
    Game.courtmovepts = Game.courtmoveptsold = 8;
    Game.nextaudience = 3;
    Game.costofnextproject = 100;
    setRandomSeed(2024);
    int days = 0, audiences = 0;
    // A day's queue is resolved at the start of the following turn, through the request flag,
    // before aging and refilling posts.
    for (int t = 0; t < 300; t++) {
        Game.turn++;
        Game.projectpts += 10;
        if (Game.requestclearaudience) {
            audienceRessolve();
            Game.requestclearaudience = 0;
        }
        personnelAgingEndTurn();
        fillPosts();
        if (Game.turn % 60 == 0) Game.eraaudience = 0; // a new era
        // A summons happens at turns 40, 80 and so on up to 280; turn 40 picks fleet 2 (40 % 3 =
        // 1), turn 80 fleet 3 and turn 120 fleet 1.
        if (Game.turn % 40 == 0) Game.audiencesummonadmiral = Fleet[1 + Game.turn % 3].admiralid;
        audienceEventEndTurn();
        if (Game.turn >= Game.nextaudience) {
            Game.nextaudience = Game.turn + Gamerules.audiencefrequency;
            audienceScheduledEndTurn();
            Game.requestclearaudience = 1;
            days++;
            audiences += audienceCountQueued();
        }
        checkReferences();
        if (HasFatalFailure() || HasFailure()) break;
    }
    // Days fall at turn 3 and then every audiencefrequency turns. For 25 days to fit in 300 turns
    // that frequency must be 12: turns 3, 15, …, 291.
    EXPECT_EQ(days, 25);
    // That is more than five queued audiences per day on average.
    EXPECT_GT(audiences, 25 * 5);
    EXPECT_GT(Storyline[2].stage, 3);
    std::copy(projects.begin(), projects.end(), ProjectKind);
    std::copy(contracts.begin(), contracts.end(), ContractKind);
}

} // namespace
