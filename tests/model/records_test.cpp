// Record defaults and what each clear keeps: records are filled with the byte
// 0xAB, cleared, and every field the clear must leave alone is compared.
#include "battle/battle_records.h"
#include "court/audience_records.h"
#include "court/personnel_records.h"
#include "court/storyline_records.h"
#include "empire/research_records.h"
#include "engine/log.h"
#include "model/globals.h"
#include "model/planet.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <type_traits>

namespace {

// Heap-allocates a T and overwrites every byte with 0xAB, so the constructor's values are gone. A
// field a clear leaves alone still reads as all 0xAB, while a field the clear writes almost always
// differs.
template <class T>
std::unique_ptr<T> filledAB() {
    // memset over the object is well-defined only for trivially copyable types. A record with a
    // string or other managed member fails to compile here rather than being corrupted at run
    // time.
    static_assert(std::is_trivially_copyable<T>::value, "raw records must be trivially copyable");
    auto p = std::make_unique<T>();
    memset((void*)p.get(), 0xAB, sizeof(T));
    return p;
}

// True only when each of the n bytes is 0xAB. With n = 0 the loop never runs, so it returns true.
bool allAB(const void* p, size_t n) {
    const unsigned char* b = (const unsigned char*)p;
    for (size_t i = 0; i < n; i++)
        if (b[i] != 0xAB) return false;
    return true;
}

// Checks the field's bytes, not its value. A clear that wrote a value whose bytes all happen to be
// 0xAB would still pass. #field names the expression in the failure, e.g. "summary.explored was
// changed".
#define EXPECT_KEPT(obj, field) EXPECT_TRUE(allAB(&(obj).field, sizeof((obj).field))) << #field " was changed"

} // namespace

// clearPartial resets the game's running state but must keep identity, setup and difficulty
// fields. Each EXPECT_EQ below is a field it writes, and each EXPECT_KEPT one it skips.
TEST(ModelGame, ClearPartialWritesItsListAndKeepsTheRest) {
    auto g = filledAB<CGame>();
    g->clearPartial();

    // Expected budget for both budget and oldbudget: index 1 is 3, indexes 2 to 7 are 1, index 0
    // and 8 to 12 are 0.
    const int8_t budget[13] = {0, 3, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0};
    for (int i = 0; i < 13; i++) {
        EXPECT_EQ(g->budget[i], budget[i]) << i;
        EXPECT_EQ(g->oldbudget[i], budget[i]) << i;
    }
    EXPECT_EQ(g->researchpointsmodifier, 28);
    EXPECT_EQ(g->poptax, 10);
    EXPECT_FLOAT_EQ(g->minerals, 600.0f);
    EXPECT_FLOAT_EQ(g->_UNUSEDmineralsmax, 20000.0f);
    EXPECT_EQ(g->lastrebellion, -99);
    EXPECT_EQ(g->setupmode, 1);
    EXPECT_EQ(g->nextaudience, 2);
    EXPECT_EQ(g->lastaudience_managementgovernor, -30);
    EXPECT_FLOAT_EQ(g->cityelectricityneed, 0.03f);
    EXPECT_EQ(g->costofnextproject, 100);
    EXPECT_EQ(g->score, 0);
    EXPECT_EQ(g->turn, 0);
    EXPECT_EQ(g->summary.numexplored, 0);
    // The checks on victorypoint[VICTORYPOINT_MAX], era[33], empireeffect[255] and reserved[1020]
    // probe high indexes, so a clear that stopped part-way through an array would leave 0xAB there
    // and fail.
    EXPECT_EQ(g->victorypoint[VICTORYPOINT_MAX].value, 1);
    EXPECT_EQ(g->victorypoint[0].done, 0);
    EXPECT_EQ(g->era[33].endturn, 0);
    EXPECT_EQ(g->empireeffect[255], 0);
    EXPECT_EQ(g->courtmatrix[6][3], 0);
    EXPECT_EQ(g->factionpower[5], 20);
    EXPECT_EQ(g->factionrank[1], 0);
    EXPECT_FLOAT_EQ(g->department[6].competence, 0.0f);
    EXPECT_EQ(g->reserved[1020], 0);

    EXPECT_KEPT(*g, version_major);
    EXPECT_KEPT(*g, version_minor);
    EXPECT_KEPT(*g, version_patch);
    EXPECT_KEPT(*g, seed);
    EXPECT_KEPT(*g, setup);
    EXPECT_KEPT(*g, summary.explored);
    EXPECT_KEPT(*g, summary.reserved);
    EXPECT_KEPT(*g, difficulty);
    EXPECT_KEPT(*g, gamemode);
    EXPECT_KEPT(*g, relativedifficulty);
    EXPECT_KEPT(*g, audiencethisturn);
    EXPECT_KEPT(*g, requestclearaudience);
    EXPECT_KEPT(*g, _RESERVEDbudget);
    EXPECT_KEPT(*g, budgetresearchpointsmodifier);
    EXPECT_KEPT(*g, budgetdefencereinforcespeed);
    EXPECT_KEPT(*g, budgetpalaceprestigegain);
    EXPECT_KEPT(*g, _RESERVEDbudgetmodifier);
    EXPECT_KEPT(*g, courtfactionunbalance);
    EXPECT_KEPT(*g, stabilitypenaltyfromcourtfactionunbalance);
    EXPECT_KEPT(*g, rebellionturn);
    EXPECT_KEPT(*g, scoremultiplier);
    EXPECT_KEPT(*g, gameover);
    EXPECT_KEPT(*g, factionpower[0]);
    EXPECT_KEPT(*g, factionrank[0]);
    EXPECT_KEPT(*g, department[0]);
}

TEST(ModelGame, ConstructorDefaults) {
    CGame g;
    // A fresh game starts at difficulty 4 with both multipliers at 1.
    EXPECT_EQ(g.difficulty, 4);
    EXPECT_EQ(g.gamemode, 0);
    EXPECT_FLOAT_EQ(g.relativedifficulty, 1.0f);
    EXPECT_FLOAT_EQ(g.scoremultiplier, 1.0f);
    EXPECT_EQ(g.setup.perk[99], 0);
    EXPECT_EQ(g.gameover, 0);
}

TEST(ModelGame, AddEmpireEffectOnlyExtends) {
    TempWorkDir dir; // the refusal is logged
    struct Case {
        int id, turn, expect;
    } cases[] = {{1, 50, 50}, {1, 40, 50}, {1, 50, 50}, {1, 60, 60}, {255, 7, 7}};
    CGame g;
    for (const Case& c : cases) {
        g.addEmpireEffect(c.id, c.turn);
        EXPECT_EQ(g.empireeffect[c.id], c.expect) << c.id << " " << c.turn;
    }
    // Out-of-range ids are refused with an error line and change nothing.
    CGame before = g;
    // Log.status is global. It is saved and restored so the error level raised here does not carry
    // into later tests.
    int status = Log.status;
    g.addEmpireEffect(-1, 99);
    g.addEmpireEffect(256, 99);
    EXPECT_EQ(memcmp(&before, &g, sizeof(CGame)), 0);
    EXPECT_GE(Log.status, 2);
    Log.status = status;
}

TEST(ModelOwner, ClearKeepsIdentityTreatiesAndCounts) {
    auto o = filledAB<COwner>();
    o->clear();
    EXPECT_KEPT(*o, r);
    EXPECT_KEPT(*o, crestfilename);
    EXPECT_KEPT(*o, crestfilename32);
    EXPECT_KEPT(*o, name);
    EXPECT_KEPT(*o, raceportrait);
    EXPECT_KEPT(*o, hasdiplomaticrelations);
    EXPECT_KEPT(*o, battlesideid);
    EXPECT_KEPT(*o, numship);
    EXPECT_KEPT(*o, shiptonnage);
    EXPECT_KEPT(*o, numdefence);
    EXPECT_KEPT(*o, resource);
    EXPECT_KEPT(*o, treatyembargo);
    EXPECT_KEPT(*o, treatysupportmilitary);
    EXPECT_KEPT(*o, treatytruce);
    EXPECT_KEPT(*o, reservedTREATY1);
    EXPECT_KEPT(*o, reservedTREATY2);
    EXPECT_KEPT(*o, _REMOVEME);
    EXPECT_KEPT(*o, industry);
    EXPECT_KEPT(*o, maxdevelopmentlevel);
    EXPECT_KEPT(*o, aiexpansionism);
    EXPECT_KEPT(*o, aipacifism);
    EXPECT_KEPT(*o, aispecialvar1);
    EXPECT_KEPT(*o, aispecialvar2);

    // Index 0 is 0.5, index 2 is 2.0 and the rest 1.0. Both the current and base army power get
    // the same table.
    const float army[10] = {0.5f, 1.0f, 2.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    for (int i = 0; i < 10; i++) {
        EXPECT_FLOAT_EQ(o->armypower[i], army[i]);
        EXPECT_FLOAT_EQ(o->armybasepower[i], army[i]);
    }
    EXPECT_EQ(o->hasreinforcements, 1);
    EXPECT_EQ(o->lastespionage, -99);
    EXPECT_EQ(o->ailastoffensive, -3);
    EXPECT_EQ(o->invasiondropunit, 2);
    EXPECT_EQ(o->maxhomeworldinfantry, 300);
    EXPECT_FLOAT_EQ(o->aiemergencyoffensive, 3.0f);
    EXPECT_EQ(o->combatperk[255], 0);
    EXPECT_EQ(o->reserved[94], 0);
}

TEST(ModelOwner, TreatyTable) {
    struct Case {
        int embargo, support, minor;
        int relations, trade, military;
        float cost;
    } cases[] = {
        {0, 0, 0, 0, 100, 0, 0.0f},    {1, 0, 0, -30, 50, -5, 0.0f},  {1, 0, 1, -30, 50, -10, 0.0f},
        {0, 1, 0, 10, 100, 25, 10.0f}, {1, 1, 1, -20, 50, 15, 10.0f},
    };
    for (const Case& c : cases) {
        COwner o;
        o.treatyembargo = c.embargo;
        o.treatysupportmilitary = c.support;
        o.minor = c.minor;
        o.updateTreaty();
        SCOPED_TRACE(testing::Message() << c.embargo << c.support << c.minor);
        EXPECT_EQ(o.treatyrelations, c.relations);
        EXPECT_EQ(o.treatytrade, c.trade);
        EXPECT_EQ(o.treatyeffectmilitary, c.military);
        EXPECT_FLOAT_EQ(o.treatytotalcost, c.cost);
    }
}

TEST(ModelOwner, TextSettersAreBounded) {
    COwner o;
    // The 40-character name keeps its first 31 characters.
    o.setName("0123456789012345678901234567890123456789");
    EXPECT_STREQ(o.name, "0123456789012345678901234567890");
    std::string longpath(300, 'x');
    // setCrestfilename caps at 255 characters and also copies into crestfilename32, as the next
    // check shows. setCrestfilename32 then replaces only the 32 variant.
    o.setCrestfilename(longpath.c_str());
    EXPECT_EQ(strlen(o.crestfilename), 255u);
    EXPECT_STREQ(o.crestfilename32, o.crestfilename);
    o.setCrestfilename32("data/crest32.png");
    EXPECT_STREQ(o.crestfilename32, "data/crest32.png");
}

TEST(ModelPlanet, ClearKeepsPositionTypeResourceAndMarks) {
    auto p = filledAB<CPlanet>();
    p->clear();
    EXPECT_KEPT(*p, x);
    EXPECT_KEPT(*p, y);
    EXPECT_KEPT(*p, pathfinding);
    EXPECT_KEPT(*p, pathfindingmark);
    EXPECT_KEPT(*p, markdeployspecial);
    EXPECT_KEPT(*p, markfocus);
    EXPECT_KEPT(*p, type);
    EXPECT_KEPT(*p, resource);
    EXPECT_KEPT(*p, industry);
    EXPECT_KEPT(*p, loyalty);
    EXPECT_KEPT(*p, rebelsupport);

    EXPECT_EQ(p->status, 0);
    // The slot count is reset to CONNECT_NUM even though every slot is emptied to 0.
    EXPECT_EQ(p->connectnum, CONNECT_NUM);
    for (int i = 0; i < CONNECT_NUM; i++) {
        EXPECT_EQ(p->connect[i], 0);
        EXPECT_EQ(p->connectstrength[i], 0);
    }
    // setName never writes the last byte, which the fill left at 0xAB.
    EXPECT_EQ(memcmp(p->name, "NoName", 7), 0);
    EXPECT_EQ(p->owner, 0);
    EXPECT_EQ(p->defence, 10);
    EXPECT_EQ(p->maxdefence, 10);
    EXPECT_EQ(p->maxinfantry, 100);
    EXPECT_EQ(p->qualityfood, 9);
    EXPECT_EQ(p->qualitylife, 9);
    EXPECT_FLOAT_EQ(p->developmentlevel, 0.1f);
    EXPECT_EQ(p->agriculturetype, 1);
    EXPECT_EQ(p->manufacturetype, 4);
    EXPECT_EQ(p->servicetype, 5);
    EXPECT_EQ(p->lastoccupation, -99);
    EXPECT_EQ(p->commrange, 5);
    EXPECT_EQ(p->build[16].quantity, 0);
    EXPECT_EQ(p->reserved[49], 0);
}

TEST(ModelPlanet, PlanetOwnerClearKeepsScores) {
    auto po = filledAB<CPlanetOwner>();
    po->clear();
    // Units, population, claim and tiredness reset; the distance and desire scores survive the
    // clear.
    EXPECT_EQ(po->unit[9], 0);
    EXPECT_EQ(po->pop, 0);
    EXPECT_FLOAT_EQ(po->claim, 0.0f);
    EXPECT_EQ(po->tired, 0);
    EXPECT_KEPT(*po, historicaldesire);
    EXPECT_KEPT(*po, defencescore);
    EXPECT_KEPT(*po, borderdistance);
    EXPECT_KEPT(*po, homeworlddistance);
    EXPECT_KEPT(*po, reserved);
}

TEST(ModelDiplomacy, UpdateTable) {
    struct Case {
        int baseanger, recentanger, relations, bordertension, truce;
        int anger, threat, valid;
    } cases[] = {
        {30, 10, 50, 0, 0, 40, 20, 0}, {30, 10, -50, 1, 0, 40, 60, 1}, {-40, 0, 50, 1, 1, -40, -60, 0},
        {30, 10, 100, 0, 0, 40, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0},       {7, 0, 33, 2, 0, 7, 4, 1},
    };
    for (const Case& c : cases) {
        CDiplomacy d;
        d.baseanger = c.baseanger;
        d.recentanger = c.recentanger;
        d.relations = c.relations;
        d.bordertension = c.bordertension;
        d.truce = c.truce;
        d.update();
        SCOPED_TRACE(testing::Message() << c.baseanger << "/" << c.recentanger << "/" << c.relations);
        EXPECT_EQ(d.anger, c.anger);
        EXPECT_EQ(d.threat, c.threat);
        EXPECT_EQ(d.validconquesttarget, c.valid);
    }
}

TEST(ModelDiplomacy, EndturnAndTruce) {
    CDiplomacy d;
    d.basefear = 2;
    d.recentfear = 3;
    d.baseanger = 5;
    // With no recent anger, anger equals baseanger 5. fear comes out 4, below the sum basefear +
    // recentfear = 5.
    d.endturn();
    EXPECT_EQ(d.anger, 5);
    EXPECT_EQ(d.fear, 4);

    // Game.turn is global and restored at the end. Opening a truce stamps the current turn, 17.
    // Closing it at turn 30 leaves that start turn in place.
    int turn = Game.turn;
    Game.turn = 17;
    d.changetrucestatus(1);
    EXPECT_EQ(d.truce, 1);
    EXPECT_EQ(d.trucestartturn, 17);
    Game.turn = 30;
    d.changetrucestatus(0);
    EXPECT_EQ(d.truce, 0);
    EXPECT_EQ(d.trucestartturn, 17);
    Game.turn = turn;

    // The clear zeroes relations and the reserved block but keeps R1.
    auto f = filledAB<CDiplomacy>();
    f->clear();
    EXPECT_KEPT(*f, R1);
    EXPECT_EQ(f->relations, 0);
    EXPECT_EQ(f->reserved[250], 0);
}

TEST(ModelRules, GamerulesDefaultsAndClear) {
    CGamerules r;
    EXPECT_EQ(r.colonizationcost, 3000);
    EXPECT_FLOAT_EQ(r.researchcostmultiplier, 10.0f);
    EXPECT_EQ(r.baseincome, 250);
    EXPECT_EQ(r.setuperalength, 50);
    EXPECT_EQ(r.audiencefrequency, 12);
    EXPECT_EQ(r.annihilatorsstartturn, 500);
    EXPECT_FLOAT_EQ(r.prestigeperpopulationeramultiplier, 0.0001f);
    EXPECT_EQ(r.UNUSED[2], 1);

    // Unlike construction, clear writes only part of the rules. enablerebellion, setup and
    // costofnextprojectincrease are set, while colonizationcost and victoryceremonyduration keep
    // the fill.
    auto f = filledAB<CGamerules>();
    f->clear();
    EXPECT_EQ(f->enablerebellion, 1);
    EXPECT_EQ(f->setup[31], 0);
    EXPECT_EQ(f->costofnextprojectincrease, 25);
    EXPECT_KEPT(*f, colonizationcost);
    EXPECT_KEPT(*f, victoryceremonyduration);
}

TEST(ModelGlobals, VersionText) {
    struct Case {
        int major, minor, patch;
        const char* text;
    } cases[] = {{1, 4, 0, "1.04.0"}, {1, 10, 0, "1.10.0"}, {2, 9, 3, "2.09.3"}, {1, 0, 7, "1.00.7"}};
    for (const Case& c : cases) EXPECT_EQ(gameVersionText(c.major, c.minor, c.patch), c.text);

    // initGameVersion sets both the global text and the three version fields of Game to 1.04.0.
    initGameVersion();
    EXPECT_EQ(GAMEVERSION, "1.04.0");
    EXPECT_EQ(Game.version_major, 1);
    EXPECT_EQ(Game.version_minor, 4);
    EXPECT_EQ(Game.version_patch, 0);
}

TEST(ModelSubsystemRecords, ConstructedDefaults) {
    CPersonnel official;
    EXPECT_EQ(official.status, 0);
    // The 26-letter first name keeps its first 20 characters.
    official.setFirstName("Abcdefghijklmnopqrstuvwxyz");
    EXPECT_STREQ(official.firstname, "Abcdefghijklmnopqrst");
    EXPECT_EQ(official.embassy, 0);

    CAudience a;
    EXPECT_EQ(a.status, 1);
    EXPECT_EQ(a.done, 0);
    EXPECT_EQ(a.effectoptionex[2].action, 0);
    // The checks below show setme's argument order: the second argument lands in actionparam[0],
    // the fourth in cond[0], and the last in condparam[4].
    a.effectoptionex[1].setme(2001, 1, 0, 5, 6, 0, 0, 0, 0, 0, 0, 7, 8);
    EXPECT_EQ(a.effectoptionex[1].cond[0], 5);
    EXPECT_EQ(a.effectoptionex[1].condparam[4], 8);
    EXPECT_EQ(a.effectoptionex[1].actionparam[0], 1);

    CStoryline s;
    EXPECT_FLOAT_EQ(s.progressspeed, 1.0f);
    EXPECT_EQ(s.stage, 0);

    CBattle b;
    EXPECT_EQ(b.status, 1);
    EXPECT_EQ(b.winner, 0);

    // A battle side's clear zeroes the per-owner bonuses and fleets but keeps tacticalbonus.
    auto side = filledAB<CBattleSide>();
    side->clear();
    EXPECT_EQ(side->bonusvsowner[30], 0);
    EXPECT_EQ(side->fleet[9], 0);
    EXPECT_KEPT(*side, tacticalbonus);

    CResearchField f;
    EXPECT_EQ(f.costmodifier, 100);
    CResearch r;
    EXPECT_EQ(r.available, 0);
}
