// Officials: creation (draw order, modifiers, bounds), removal of every
// reference, research training and death of old age.
#include "tests/court/court_fixture.h"

#include "interface/report.h"
#include "military/military.h"
#include "model/planet.h"
#include "tests/support/childrun.h"

namespace {

using PersonnelTest = CourtTest;

// Replays, from the same seed 11, the draws creation is expected to make and in the same order:
// sex, look, age, lifespan, then competence, loyalty and corruption. Any draw that creation adds
// before these, or any reordering, shifts every later value and fails the comparisons. The list
// begins with a dummy at index 0 whose status is 0, so the first real official gets id 1 and the
// list holds two entries.
TEST_F(PersonnelTest, CreationDrawsInItsFixedOrderAndStartsTheListWithTheDummy) {
    Game.turn = 40;
    setRandomSeed(11);
    const int id = personnelCreateRandomOfficial(OFFICE_GOVERNOR);
    ASSERT_EQ(id, 1);
    ASSERT_EQ(Personnel.size(), 2u);
    EXPECT_EQ(Personnel[0].status, 0);

    setRandomSeed(11);
    // A draw of 1 to 25 out of 1 to 100 gives sex 1, so about a quarter of new governors are
    // women.
    const int sex = random(1, 100) <= 25 ? 1 : 0;
    const int look = random(0, 32767);
    // The age is drawn as years before the current turn. For example, a draw of 30 at turn 40
    // gives turnborn 10.
    const int born = 40 - random(20, 50);
    const int life = random(30, 70);
    const int c = random(2, 12), l = random(2, 12), k = random(2, 12);
    const CPersonnel& p = Personnel[1];
    EXPECT_EQ(p.status, 1);
    EXPECT_EQ(p.sex, sex);
    EXPECT_EQ(p.look, look);
    EXPECT_EQ(p.turnborn, born);
    EXPECT_EQ(p.expectedlifespan, life);
    EXPECT_EQ(p.competence, c);
    EXPECT_EQ(p.loyalty, l);
    EXPECT_EQ(p.corruption, k);
    EXPECT_EQ(p.turnappointed, 40);
    EXPECT_EQ(p.lastaudience, 40);
    EXPECT_EQ(p.office, OFFICE_GOVERNOR);
    EXPECT_EQ(p.uniform, OFFICE_GOVERNOR);
    EXPECT_EQ(p.isspecial, 0);
    EXPECT_EQ(p.faction, 0);
    EXPECT_NE(p.firstname[0], 0);
    EXPECT_NE(p.lastname[0], 0);
}

// Only offices 1 to 8 are not special, only a courtier gets a faction, and every office except
// governor and courtier creates men. Political officers have their own ranges: over 40 creations,
// competence stays in 1 to 5 and loyalty is at least 10.
TEST_F(PersonnelTest, OfficesSetSpecialFactionAndTheirOwnRanges) {
    for (int office = 1; office <= 23; office++) {
        const int id = personnelCreateRandomOfficial(office);
        const CPersonnel& p = Personnel[id];
        EXPECT_EQ(p.isspecial, office <= 8 ? 0 : 1) << office;
        EXPECT_EQ(p.faction != 0, office == OFFICE_COURTIER) << office;
        if (office != OFFICE_GOVERNOR && office != OFFICE_COURTIER) {
            EXPECT_EQ(p.sex, 0) << office;
        }
    }
    for (int i = 0; i < 40; i++) {
        const CPersonnel& p = Personnel[personnelCreateRandomOfficial(OFFICE_POLITICALOFFICER)];
        EXPECT_GE(p.competence, 1);
        EXPECT_LE(p.competence, 5);
        EXPECT_GE(p.loyalty, 10);
    }
}

// Each modifier of creation, alone, against the same draws without it.
TEST_F(PersonnelTest, CreationModifiersTable) {
    // dc, dl and dk are the expected changes to competence, loyalty and corruption when only this
    // row's setting is active.
    struct Row {
        const char* name;
        int office;
        void (*set)();
        int dc, dl, dk;
    } rows[] = {
        {"perk loyalty", OFFICE_COURTIER, [] { Game.setup.perk[1] = 1; }, 0, 1, 0},
        {"perk corruption", OFFICE_ADMIRAL, [] { Game.setup.perk[2] = 1; }, 0, 0, -1},
        {"civil service college", OFFICE_GOVERNOR, [] { Game.project[1] = 1; }, 1, 0, 0},
        {"civil service college, not military", OFFICE_ADMIRAL, [] { Game.project[1] = 1; }, 0, 0, 0},
        {"war college", OFFICE_COMMODORE, [] { Game.project[2] = 1; }, 1, 0, 0},
        {"revenue service", OFFICE_GOVERNOR, [] { Game.project[14] = 1; }, 0, 0, -1},
        {"political training", OFFICE_VICEADMIRAL, [] { Game.project[15] = 1; }, 0, 1, 0},
        {"training 1", OFFICE_GOVERNOR, [] { Game.personneltraining[1] = 1; }, 0, 0, -1},
        {"training 2", OFFICE_COLONEL, [] { Game.personneltraining[2] = 1; }, 1, 0, 0},
        {"training 3", OFFICE_ADMIRAL, [] { Game.personneltraining[3] = 1; }, 0, 1, 0},
        {"training 5", OFFICE_ADMIRAL, [] { Game.personneltraining[5] = 1; }, 0, 1, 0},
        {"training 6", OFFICE_COURTIER, [] { Game.personneltraining[6] = 1; }, 0, 0, -1},
        {"edict 52", OFFICE_GOVERNOR, [] { Game.edict[0] = 52; }, 1, 0, 0},
        {"edict 53", OFFICE_GOVERNOR, [] { Game.edict[0] = 53; }, 0, 0, -1},
    };
    // Each row runs two passes, from the same reset model and the same seed 3, and only the second
    // pass applies the modifier. Any difference between the passes therefore comes from that
    // modifier alone.
    for (const Row& r : rows) {
        // Statistics of 6 leave room either way, so the clamp never hides a modifier.
        int base[3], with[3];
        for (int pass = 0; pass < 2; pass++) {
            // The reset runs before every pass so that a perk, project, training or edict set by
            // an earlier row cannot leak into this row's baseline.
            courtResetModel();
            if (pass) r.set();
            setRandomSeed(3);
            const int id = personnelCreateRandomOfficial(r.office);
            int* out = pass ? with : base;
            out[0] = Personnel[id].competence;
            out[1] = Personnel[id].loyalty;
            out[2] = Personnel[id].corruption;
        }
        // The expected value is the baseline plus the change, held to 1 to 12. For example, a
        // baseline of 12 with +1 stays 12, and a baseline of 1 with -1 stays 1.
        auto expect = [](int b, int d) { return std::min(12, std::max(1, b + d)); };
        EXPECT_EQ(with[0], expect(base[0], r.dc)) << r.name;
        EXPECT_EQ(with[1], expect(base[1], r.dl)) << r.name;
        EXPECT_EQ(with[2], expect(base[2], r.dk)) << r.name;
    }
}

// With every perk, training and project switched on together, 300 creations across offices 1 to 8
// still keep all three statistics inside 1 to 12.
TEST_F(PersonnelTest, StatisticsStayWithinOneToTwelve) {
    Game.setup.perk[1] = Game.setup.perk[2] = 1;
    for (int i = 1; i <= 6; i++) Game.personneltraining[i] = 1;
    Game.project[1] = Game.project[2] = Game.project[14] = Game.project[15] = 1;
    for (int i = 0; i < 300; i++) {
        const CPersonnel& p = Personnel[personnelCreateRandomOfficial(1 + i % 8)];
        for (int v : {p.competence, p.loyalty, p.corruption}) {
            EXPECT_GE(v, 1);
            EXPECT_LE(v, 12);
        }
    }
    // The arguments must be competence 2, loyalty 11 and corruption 6, since the clamps checked
    // below depend on them: 2 - 5 = -3 is held at 1, and 11 + 5 = 16 is held at 12.
    const int id = courtTestOfficial(OFFICE_GOVERNOR, 2, 11, 6);
    personnelModifyStats(id, -5, +5, 0);
    EXPECT_EQ(Personnel[id].competence, 1);
    EXPECT_EQ(Personnel[id].loyalty, 12);
    personnelModifyStats(99999, 1, 1, 1); // logged, nothing changes
    personnelModifyStats(-1, 1, 1, 1);
}

// Training 2 raises the commodore from 5 to 6, leaves the admiral at the upper bound of 12 and
// does not touch the political officer. Training 6 lowers the courtier's corruption from 1 to 0
// with no clamp. A later personnelModifyStats call with zero changes applies the clamp and brings
// corruption back to 1.
TEST_F(PersonnelTest, TrainingActsOnServingOfficialsAndMayLeaveCorruptionZero) {
    const int admiral = courtTestOfficial(OFFICE_ADMIRAL, 12, 6, 6);
    const int commodore = courtTestOfficial(OFFICE_COMMODORE, 5, 6, 6);
    const int political = courtTestOfficial(OFFICE_POLITICALOFFICER, 5, 6, 6);
    const int courtier = courtTestOfficial(OFFICE_COURTIER, 5, 6, 1);
    personnelTrainPersonnel(2);
    EXPECT_EQ(Personnel[admiral].competence, 12);
    EXPECT_EQ(Personnel[commodore].competence, 6);
    EXPECT_EQ(Personnel[political].competence, 5);
    personnelTrainPersonnel(6);
    EXPECT_EQ(Personnel[courtier].corruption, 0);
    personnelModifyStats(courtier, 0, 0, 0);
    EXPECT_EQ(Personnel[courtier].corruption, 1);
}

// The governor sits on planet PLANET_MAX, so the clearing must include the last planet index. Each
// office has its own posts to clear: the planet's governor, the three fleet posts, the audience
// summons, a military's officer, and both the current and old court matrix.
TEST_F(PersonnelTest, RemovalClearsEveryReferenceByOffice) {
    PLANET_MAX = 20;
    // Governor of the highest planet in use: that planet is cleared too.
    const int gov = personnelCreateRandomGovernor(PLANET_MAX);
    EXPECT_EQ(Planet[PLANET_MAX].governorid, gov);
    EXPECT_EQ(Personnel[gov].planet, PLANET_MAX);
    const int admiral = courtTestOfficial(OFFICE_ADMIRAL);
    const int vice = courtTestOfficial(OFFICE_VICEADMIRAL);
    const int political = courtTestOfficial(OFFICE_POLITICALOFFICER);
    const int commodore = courtTestOfficial(OFFICE_COMMODORE);
    const int courtier = courtTestCourtier(3, 2, 1);
    Fleet[2].admiralid = admiral;
    Fleet[2].viceadmiralid = vice;
    Fleet[2].politicalofficerid = political;
    Game.audiencesummonadmiral = admiral;
    // The ASSERT guarantees a valid military index before the test writes the commodore into it.
    const int m = militaryCreate(2, 1, PLAYEROWNERID);
    ASSERT_GT(m, 0);
    Military[m].officerid = commodore;

    // Every removal of a listed official returns 1. Ids at the end of the list or below zero
    // return 0 and change nothing.
    for (int id : {gov, admiral, vice, political, commodore, courtier}) EXPECT_EQ(personnelRemoveOfficial(id), 1);
    EXPECT_EQ(Planet[PLANET_MAX].governorid, 0);
    EXPECT_EQ(Fleet[2].admiralid, 0);
    EXPECT_EQ(Fleet[2].viceadmiralid, 0);
    EXPECT_EQ(Fleet[2].politicalofficerid, 0);
    EXPECT_EQ(Game.audiencesummonadmiral, 0);
    EXPECT_EQ(Military[m].officerid, 0);
    EXPECT_EQ(Game.courtmatrix[3][2], 0);
    EXPECT_EQ(Game.courtmatrixold[3][2], 0);
    for (int id : {gov, admiral, vice, political, commodore, courtier}) {
        EXPECT_EQ(Personnel[id].status, 0);
        EXPECT_EQ(Personnel[id].office, 0);
        EXPECT_EQ(Personnel[id].planet, 0);
    }
    EXPECT_EQ(personnelRemoveOfficial((int)Personnel.size()), 0);
    EXPECT_EQ(personnelRemoveOfficial(-1), 0);
}

// Empty posts hold 0, which is also the dummy's id. Removing id 0 is the case where matching posts
// by id would hit every empty post, such as fleet 1's empty admiral post. The removal still
// returns 1 and leaves the dummy zeroed.
TEST_F(PersonnelTest, RemovingTheDummyTouchesNoEmptyPost) {
    courtTestOfficial(OFFICE_GOVERNOR);
    Fleet[1].admiralid = 0;
    EXPECT_EQ(personnelRemoveOfficial(0), 1);
    EXPECT_EQ(Personnel[0].status, 0);
    EXPECT_EQ(Personnel[0].competence, 0);
}

// Officials die of old age only on turns that are multiples of 3, and only when their age exceeds
// their lifespan. Born at turn -20, all four are 23 at turn 3, so lifespan 22 dies and lifespan 23
// lives. The special chancellor survives even with lifespan 1.
TEST_F(PersonnelTest, AgeingBoundaryAndSpecialsNeverDie) {
    reportsClearAll();
    const int dies = courtTestOfficial(OFFICE_COLONEL);
    const int lives = courtTestOfficial(OFFICE_COLONEL);
    const int special = courtTestOfficial(OFFICE_CHANCELLOR);
    const int gov = personnelCreateRandomGovernor(4);
    for (int id : {dies, lives, special, gov}) Personnel[id].turnborn = -20;
    Personnel[dies].expectedlifespan = 22;
    Personnel[lives].expectedlifespan = 23;
    Personnel[special].expectedlifespan = 1;
    Personnel[gov].expectedlifespan = 0;

    Game.turn = 4; // not a multiple of 3: nobody dies
    personnelAgingEndTurn();
    // At turn 4 the governor is 24, well past lifespan 0, yet still alive because the turn is not
    // a multiple of 3.
    EXPECT_EQ(Personnel[gov].status, 1);

    Game.turn = 3;
    personnelAgingEndTurn();
    EXPECT_EQ(Personnel[dies].status, 0);
    EXPECT_EQ(Personnel[lives].status, 1);
    EXPECT_EQ(Personnel[special].status, 1);
    EXPECT_EQ(Personnel[gov].status, 0);
    // The dead governor's planet loses its governor id along with the death.
    EXPECT_EQ(Planet[4].governorid, 0);
    int deaths = 0;
    // Reports are indexed from 1 to numReport. Exactly two deaths are expected, the colonel and
    // the governor, because the special official is never reported.
    for (int i = 1; i <= ReportPage.numReport; i++)
        if (ReportPage.rep[i].type == REPORT_PERSONNELDEAD) deaths++;
    EXPECT_EQ(deaths, 2);
}

// Deaths of old age clear the post each official's office holds, and only
// that one: a fleet naming the dead admiral in another post keeps it there,
// and the posts of the living stay.
TEST_F(PersonnelTest, DeathsOfOldAgeClearOnlyThePostsOfTheirOffices) {
    // Lifespan 0 dies at turn 3, when the age is 23. Lifespan 1000 never dies in this test.
    auto official = [](int office, bool dies) {
        const int id = courtTestOfficial(office);
        Personnel[id].turnborn = -20;
        Personnel[id].expectedlifespan = dies ? 0 : 1000;
        return id;
    };
    const int admiral = official(OFFICE_ADMIRAL, true), vice = official(OFFICE_VICEADMIRAL, true),
              political = official(OFFICE_POLITICALOFFICER, true), commodore = official(OFFICE_COMMODORE, true),
              colonel = official(OFFICE_COLONEL, true), living = official(OFFICE_COMMODORE, false),
              livingadmiral = official(OFFICE_ADMIRAL, false);
    // Fleet 1 names the dead admiral in two posts. Only the admiral post, which matches his
    // office, is cleared; the vice admiral post keeps his id.
    Fleet[1].admiralid = admiral, Fleet[1].viceadmiralid = admiral, Fleet[1].politicalofficerid = political;
    Fleet[2].admiralid = livingadmiral, Fleet[2].viceadmiralid = vice, Fleet[2].politicalofficerid = vice;
    Fleet[3].admiralid = admiral, Fleet[3].viceadmiralid = livingadmiral;
    const int m1 = militaryCreate(1, 1, PLAYEROWNERID), m2 = militaryCreate(1, 1, PLAYEROWNERID),
              m3 = militaryCreate(2, 1, PLAYEROWNERID), m4 = militaryCreate(2, 1, PLAYEROWNERID);
    ASSERT_GT(m4, 0);
    // The commodore holds two militaries, and both must be cleared. The colonel's death also
    // clears a military officer post.
    Military[m1].officerid = commodore, Military[m2].officerid = living, Military[m3].officerid = colonel;
    Military[m4].officerid = commodore;
    Game.turn = 3;
    personnelAgingEndTurn();
    // The rows copy the post values when they are built, which is after the ageing call, so each
    // row compares the state after the deaths.
    const struct {
        const char* post;
        int now, expect;
    } rows[] = {
        {"fleet 1 admiral", Fleet[1].admiralid, 0},
        {"fleet 1 vice admiral (the dead admiral)", Fleet[1].viceadmiralid, admiral},
        {"fleet 1 political officer", Fleet[1].politicalofficerid, 0},
        {"fleet 2 admiral (alive)", Fleet[2].admiralid, livingadmiral},
        {"fleet 2 vice admiral", Fleet[2].viceadmiralid, 0},
        {"fleet 2 political officer (the dead vice admiral)", Fleet[2].politicalofficerid, vice},
        {"fleet 3 admiral", Fleet[3].admiralid, 0},
        {"fleet 3 vice admiral (the living admiral)", Fleet[3].viceadmiralid, livingadmiral},
        {"squadron 1 (commodore)", Military[m1].officerid, 0},
        {"squadron 2 (alive)", Military[m2].officerid, living},
        {"squadron 3 (colonel)", Military[m3].officerid, 0},
        {"squadron 4 (the same commodore)", Military[m4].officerid, 0},
    };
    for (const auto& r : rows) EXPECT_EQ(r.now, r.expect) << r.post;
    for (int id : {admiral, vice, political, commodore, colonel}) EXPECT_EQ(Personnel[id].status, 0) << id;
}

// Many officials dying in one turn, each named by some of many records: the
// posts each held are found without a search of every military or fleet
// for each death, so the turn costs the records plus the deaths, not their
// product (minutes here, in the child that stops it within seconds).
TEST_F(PersonnelTest, ManyDeathsClearTheirPostsAtTheCostOfTheRecords) {
    // With per-death searches, 20000 deaths over 200000 records would take 4 billion comparisons.
    // Clearing in one pass over the records keeps the cost near their sum.
    const int DEATHS = 20000;
    const struct {
        const char* name;
        int office, records;
    } cases[] = {{"commodores, militaries", OFFICE_COMMODORE, 200000}, {"admirals, fleets", OFFICE_ADMIRAL, 50000}};
    expectInChild(
        [&] {
            int step = 0;
            for (const auto& c : cases) {
                SCOPED_TRACE(c.name);
                childStep(step++);
                courtResetModel();
                CPersonnel o;
                // A template official who dies at turn 3. DEATHS copies of it are appended,
                // followed by one copy with lifespan 1000 as the only survivor.
                o.status = 1, o.office = c.office, o.turnborn = -20, o.expectedlifespan = 0;
                const int first = (int)Personnel.size();
                Personnel.insert(Personnel.end(), (size_t)DEATHS, o);
                o.expectedlifespan = 1000;
                const int living = (int)Personnel.size();
                Personnel.push_back(o);
                // Record i names dead official i % DEATHS; every tenth names the living one.
                auto named = [&](int i) { return i % 10 == 0 ? living : first + i % DEATHS; };
                // courtRecordsNaming fills c.records fleets or militaries, depending on the
                // office, and each one names the official chosen by named.
                courtRecordsNaming(c.office, c.records, named);
                Game.turn = 3;
                personnelAgingEndTurn();
                // After the ageing, no record may name anyone other than the living official, so
                // every post held by the dead has been cleared.
                EXPECT_EQ(courtRecordsNamingOthersThan(c.office, c.records, named, living), 0);
                // The last appended dead official is checked to confirm the whole range was
                // processed, while the living one stays in office.
                EXPECT_EQ(Personnel[(size_t)first + DEATHS - 1].status, 0);
                EXPECT_EQ(Personnel[(size_t)living].status, 1);
            }
        },
        {10, (size_t)512 << 20, 600, "child"});
}

} // namespace
