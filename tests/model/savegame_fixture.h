// A small saved-game model for the saved-game tests and the loader's fuzz
// target: every saved record filled with deterministic noise, then every id
// set to a valid entry and every text terminated, so the loader accepts it.
#pragma once

#include "tests/support/model_fixture.h"

#include "battle/battle_records.h"
#include "court/audience_records.h"
#include "court/personnel_records.h"
#include "court/storyline_records.h"
#include "empire/research_records.h"
#include "interface/report.h"
#include "military/military.h"
#include "military/ship.h"
#include "military/shipdesign.h"
#include "model/globals.h"
#include "model/planet.h"
#include "model/reset.h"
#include "model/savefields.h"
#include "model/savegame.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace savefixture {

// Advances the shared state `s` by one linear congruential step per byte and keeps only its top
// byte, because the low bits of a generator modulo 2^32 repeat with short periods. `s` is passed
// by reference, so consecutive calls continue one stream, and the bytes each record gets depend on
// the order of the calls in fill.
inline void noise(void* p, size_t n, uint32_t& s) {
    unsigned char* b = (unsigned char*)p;
    for (size_t i = 0; i < n; i++) {
        s = s * 1664525u + 1013904223u;
        b[i] = (unsigned char)(s >> 24);
    }
}

// Brings every number of a record into the range a saved game allows
// (noise is folded, not replaced, so the bytes stay varied).
inline void foldIntoRange(int record, void* rec) {
    // Only fields marked checked are folded. Unchecked fields keep their noise as it is.
    const CSaveRecordFields& r = saveRecordFields(record);
    unsigned char* b = (unsigned char*)rec;
    for (size_t i = 0; i < r.num; i++) {
        const CSaveField& f = r.field[i];
        if (!f.checked) continue;
        // The span is computed in long long because hi - lo + 1 can exceed an int32. For lo =
        // INT_MIN and hi = INT_MAX it is 2^32.
        const long long span = (long long)f.hi - f.lo + 1;
        for (uint32_t k = 0; k < f.count; k++) {
            if (f.kind == SAVEFIELD_INT) {
                int32_t v;
                memcpy(&v, b + f.offset + 4 * k, 4);
                // The second `+ span) % span` lifts the negative remainders that C++ division
                // gives back into 0..span-1. For lo = -5 and hi = 10 the span is 16. The value 100
                // becomes -5 + 105 % 16 = 4, and -20 becomes -5 + ((-15 % 16) + 16) % 16 = -4. A
                // value already in range maps to itself.
                v = (int32_t)(f.lo + (((long long)v - f.lo) % span + span) % span);
                memcpy(b + f.offset + 4 * k, &v, 4);
            } else if (f.kind == SAVEFIELD_FLOAT) {
                float v;
                memcpy(&v, b + f.offset + 4 * k, 4);
                // Floats already in range are kept. A NaN fails both comparisons, and since `v ==
                // v` is false it becomes lo. For lo = 0 and hi = 100, a finite 250.5 or -250.5
                // folds to fmodf(250.5, 100) = 50.5.
                if (!(v >= (float)f.lo && v <= (float)f.hi))
                    v = (float)f.lo + (v == v ? fmodf(fabsf(v), (float)(span - 1)) : 0.0f);
                memcpy(b + f.offset + 4 * k, &v, 4);
            } else {
                // Byte fields of kind SAVEFIELD_BYTE are read as signed, so 0xff is -1. The other
                // byte kind reads it as 255. Either way the result goes through the same fold as
                // the integers.
                int v = f.kind == SAVEFIELD_BYTE ? (int)(signed char)b[f.offset + k] : (int)b[f.offset + k];
                b[f.offset + k] = (unsigned char)(f.lo + ((v - f.lo) % span + span) % span);
            }
        }
    }
}

// Folds every element of a list as a record of kind `record`.
template <class T>
inline void foldList(int record, std::vector<T>& v) {
    for (T& t : v) foldIntoRange(record, &t);
}

template <class T>
inline void noiseList(std::vector<T>& v, size_t n, uint32_t& s, bool noisy) {
    // The list is resized to exactly `n` default records. When noisy, every byte of them is
    // overwritten, padding included, and `s` is advanced by n * sizeof(T) steps.
    v.assign(n, T());
    if (noisy) noise((void*)v.data(), n * sizeof(T), s);
}

template <size_t N>
inline void text(char (&field)[N], const char* value) {
    // snprintf cuts a value that is longer than the field and always writes the terminator, so a
    // text never runs past the field.
    snprintf(field, N, "%s", value);
}

// Fills the model with a game of planets 0..planetMax. Lists get small
// sizes; `seed` changes every byte. Not noisy: records keep their defaults
// apart from the ids and texts.
inline void fill(int planetMax, uint32_t seed = 12345, bool noisy = true) {
    uint32_t s = seed;
    // The owner limits are set to their hard values, so every owner slot counts as live.
    OWNER_MAX = OWNER_HARD_MAX;
    OWNER_NUM = OWNER_HARD_NUM;
    PLANET_MAX = planetMax;
    PLANET_NUM = planetMax + 1;
    ERA_MAX = 24;
    // P counts planet 0 as well, so it equals PLANET_NUM.
    const int P = planetMax + 1, O = OWNER_NUM;

    // Both branches cover the whole hard-sized arrays, not just the P planets and O owners in use.
    // The noisy branch randomises them and the other restores their defaults.
    if (noisy) {
        noise((void*)&Game, sizeof(Game), s);
        noise((void*)&Gamerules, sizeof(Gamerules), s);
        noise((void*)Owner, sizeof(Owner), s);
        noise((void*)Diplomacy, sizeof(Diplomacy), s);
        noise((void*)Planet, sizeof(Planet), s);
        noise((void*)PlanetOwner, sizeof(PlanetOwner), s);
    } else {
        Game = CGame();
        Gamerules = CGamerules();
        for (int o = 0; o < OWNER_HARD_NUM; o++) {
            Owner[o] = COwner();
            for (int b = 0; b < OWNER_HARD_NUM; b++) Diplomacy[o][b] = CDiplomacy();
        }
        for (int p = 0; p < PLANET_HARD_NUM; p++) {
            Planet[p] = CPlanet();
            for (int o = 0; o < OWNER_HARD_NUM; o++) PlanetOwner[p][o] = CPlanetOwner();
        }
    }
    // Every list gets a nonzero size. The `% nFleet`, `% nPers` and similar expressions below rely
    // on this, so a size of 0 would divide by zero.
    noiseList(Fleet, 10, s, noisy);
    noiseList(Military, 40, s, noisy);
    noiseList(MilitaryStack, 60, s, noisy);
    noiseList(Ship, 90, s, noisy);
    noiseList(ShipDesign, 12, s, noisy);
    noiseList(FleetShipDesign, 25, s, noisy);
    noiseList(Battle, 3, s, noisy);
    noiseList(BattleSide, 6, s, noisy);
    noiseList(BattleResult, 8, s, noisy);
    noiseList(ResearchField, 6, s, noisy);
    noiseList(Research, 30, s, noisy);
    noiseList(Personnel, 50, s, noisy);
    noiseList(Audience, 5, s, noisy);
    noiseList(Storyline, 4, s, noisy);
    // Folding follows all the noise, so the ids and texts set below overwrite folded values, and
    // the reference fields end up pointing at existing entries.
    if (noisy) {
        foldIntoRange(SAVEREC_GAME, &Game);
        foldIntoRange(SAVEREC_RULES, &Gamerules);
        for (int o = 0; o < OWNER_HARD_NUM; o++) {
            foldIntoRange(SAVEREC_OWNER, &Owner[o]);
            for (int b = 0; b < OWNER_HARD_NUM; b++) foldIntoRange(SAVEREC_DIPLOMACY, &Diplomacy[o][b]);
        }
        // Planet and planet-owner records are folded only for the P planets in use.
        for (int p = 0; p < P; p++) {
            foldIntoRange(SAVEREC_PLANET, &Planet[p]);
            for (int o = 0; o < O; o++) foldIntoRange(SAVEREC_PLANETOWNER, &PlanetOwner[p][o]);
        }
        foldList(SAVEREC_FLEET, Fleet);
        foldList(SAVEREC_MILITARY, Military);
        foldList(SAVEREC_STACK, MilitaryStack);
        foldList(SAVEREC_SHIP, Ship);
        foldList(SAVEREC_SHIPDESIGN, ShipDesign);
        foldList(SAVEREC_FLEETSHIPDESIGN, FleetShipDesign);
        foldList(SAVEREC_BATTLE, Battle);
        foldList(SAVEREC_BATTLESIDE, BattleSide);
        foldList(SAVEREC_BATTLERESULT, BattleResult);
        foldList(SAVEREC_RESEARCHFIELD, ResearchField);
        foldList(SAVEREC_RESEARCH, Research);
        foldList(SAVEREC_PERSONNEL, Personnel);
        foldList(SAVEREC_AUDIENCE, Audience);
        foldList(SAVEREC_STORYLINE, Storyline);
    }
    // The counts are taken after the lists have been sized, so every id below stays below its
    // list's length.
    const int nFleet = (int)Fleet.size(), nMil = (int)Military.size(), nStack = (int)MilitaryStack.size();
    const int nDesign = (int)ShipDesign.size(), nBattle = (int)Battle.size(), nField = (int)ResearchField.size();
    const int nPers = (int)Personnel.size();
    char buf[256];

    Game.currentera = 3;
    Game.difficulty = 5;
    for (int i = 0; i < 6; i++) {
        Game.edict[i] = (int8_t)(1 + 10 * i);
        Game.plannededict[i] = (int8_t)(2 + 10 * i);
    }
    for (int d = 0; d < 7; d++)
        for (int k = 0; k < 4; k++) {
            // The court matrix holds indices into Personnel. For d = 6 and k = 3 the entry is 27 %
            // 50 = 27, and the old matrix holds 28.
            Game.courtmatrix[d][k] = (d * 4 + k) % nPers;
            Game.courtmatrixold[d][k] = (d * 4 + k + 1) % nPers;
        }
    // Taking the value modulo P keeps each planet id valid even with planetMax = 0, where every
    // one becomes 0.
    Game.capitalplanetid = 1 % P;
    Game.secondcapitalplanetid = 2 % P;
    Game.explorationcenterplanetid = 3 % P;
    Game.primaryenemy = 4;
    Game.primaryfriend = 5;

    for (int o = 0; o < O; o++) {
        COwner& w = Owner[o];
        snprintf(buf, sizeof buf, "data/images/crest/crest%02d.png", o);
        text(w.crestfilename, buf);
        text(w.crestfilename32, buf);
        snprintf(buf, sizeof buf, "Owner %d", o);
        text(w.name, buf);
        text(w.racename, "Velari");
        text(w.racenamepl, "Velarians");
        text(w.raceicon, "data/images/civaliens.bmp");
        text(w.raceportrait, "data/images/portrait/alien/alien-default.png");
        w.homeworld = o % P;
        w.firstownermilitary = o % nMil;
        // The first and last military of each owner mirror the chain that nextownermilitary builds
        // below, which steps by O.
        w.lastownermilitary = o + O < nMil ? o + O : o;
        w.defencedesign = o % nDesign;
        w.shipdesign1 = (o + 1) % nDesign;
        w.shipdesign2 = (o + 2) % nDesign;
        w.shipdesign3 = (o + 3) % nDesign;
        w.shipdesign4 = (o + 4) % nDesign;
        w.shipdesign5 = (o + 5) % nDesign;
    }
    for (int p = 0; p < P; p++) {
        CPlanet& q = Planet[p];
        // connectnum stays within 0..CONNECT_NUM. All CONNECT_NUM slots hold valid planet ids,
        // even those past connectnum. For p = 5 they are 6, 7, … modulo P.
        q.connectnum = p % (CONNECT_NUM + 1);
        for (int c = 0; c < CONNECT_NUM; c++) q.connect[c] = (p + c + 1) % P;
        snprintf(buf, sizeof buf, "Planet %d", p);
        text(q.name, buf);
        // The owners are offset by one and two from each other, so each planet's three owners
        // differ whenever O > 2.
        q.owner = p % O;
        q.spaceowner = (p + 1) % O;
        q.invasionowner = (p + 2) % O;
        q.governorid = p % nPers;
        q.officerid = (p + 1) % nPers;
        q.resource = p % RESOURCE_NUM;
    }
    for (int i = 0; i < nFleet; i++) {
        CFleet& f = Fleet[i];
        text(f.name, "Home Fleet");
        f.owner = i % O;
        f.hq = i % P;
        f.reservemilitaryid = i % nMil;
        f.selected_shipdesign = i % nDesign;
        f.admiralid = i % nPers;
        f.viceadmiralid = (i + 1) % nPers;
        f.politicalofficerid = (i + 2) % nPers;
    }
    for (int i = 0; i < nMil; i++) {
        CMilitary& m = Military[i];
        text(m.name, "Squadron");
        // Links as the game makes them: each live stack in its military's
        // chain and each live military in its owner's list, some of two.
        if (m.status == 0) m.status = 1;
        m.firststack = i % nStack;
        // This matches the stack chain at nextstack, which steps by nMil. With 40 militaries and
        // 60 stacks, military 5 runs through stacks 5 and 45, and since 85 ≥ 60 stack 45 ends the
        // chain, making 45 the last. Military 25 has the single stack 25.
        m.laststack = i == 0 ? 0 : (i + nMil < nStack ? i + nMil : i);
        // A next of 0 ends an owner's chain.
        m.nextownermilitary = i + O < nMil ? i + O : 0;
        m.owner = i % O;
        m.fleet = i % nFleet;
        m.officerid = i % nPers;
        m.planet = i % P;
        m.planetsrc = (i + 1) % P;
        m.planetdst = (i + 2) % P;
        // Ship records only where the game keeps them: the player's squadrons.
        m.hasphysicalships = m.owner == PLAYEROWNERID && m.type == MILTYPE_SQUADRON;
    }
    for (int i = 0; i < nStack; i++) {
        CMilitaryStack& k = MilitaryStack[i];
        if (k.status == 0) k.status = 1;
        // A stack whose i + nMil reaches past the list gets 0, which ends its military's chain.
        k.nextstack = i + nMil < nStack ? i + nMil : 0;
        k.owner = i % O;
        k.fleet = i % nFleet;
        k.squadron = i % nMil;
        k.design = i % nDesign;
    }
    // Ships point at a design, fleet and squadron by the same modulo scheme as the other lists.
    for (size_t i = 0; i < Ship.size(); i++) {
        Ship[i].design = (int)i % nDesign;
        Ship[i].fleet = (int)i % nFleet;
        Ship[i].squadron = (int)i % nMil;
    }
    for (int i = 0; i < nDesign; i++) {
        text(ShipDesign[i].name, "Frigate");
        text(ShipDesign[i].desc, "A small escort.");
        text(ShipDesign[i].descbonus, "");
        text(ShipDesign[i].image, "data/images/ships/frigate.png");
    }
    // These pair designs with fleets modulo the list lengths.
    for (size_t i = 0; i < FleetShipDesign.size(); i++) {
        FleetShipDesign[i].design = (int)i % nDesign;
        FleetShipDesign[i].fleet = (int)i % nFleet;
    }
    for (int i = 0; i < nBattle; i++) {
        Battle[i].planet = i % P;
        Battle[i].invasionowner = i % O;
    }
    for (size_t i = 0; i < BattleSide.size(); i++) {
        // Each side and result refers to one of the nBattle battles.
        BattleSide[i].battle = (int)i % nBattle;
        BattleSide[i].owner = (int)i % O;
    }
    for (size_t i = 0; i < BattleResult.size(); i++) {
        BattleResult[i].battle = (int)i % nBattle;
        BattleResult[i].owner = (int)i % O;
        BattleResult[i].design = (int)i % nDesign;
    }
    for (int i = 0; i < nField; i++) {
        text(ResearchField[i].name, "Energy");
        text(ResearchField[i].desc, "Power for the empire.");
    }
    for (size_t i = 0; i < Research.size(); i++) {
        text(Research[i].name, "Fusion");
        Research[i].field = (int)i % nField;
        // A queue as the game keeps one: only a technology of the five fields
        // not yet known is queued, each at a place of its own in its field's.
        const CResearch& r = Research[i];
        // Only a queue place left positive by the fold is kept or reset. The place is i / nField +
        // 1, and since a field's technologies are nField apart, the places within one field are
        // distinct. With 6 fields, field 2 holds entries 2, 8, 14, 20 and 26, at places 1 to 5.
        if (r.queue > 0)
            Research[i].queue = r.active || !r.available || r.field < 1 || r.field > 5 ? 0 : (int)i / nField + 1;
    }
    for (int i = 0; i < nPers; i++) {
        CPersonnel& p = Personnel[i];
        text(p.firstname, "Aren");
        text(p.lastname, "Tovald");
        p.planet = i % P;
        p.fleet = i % nFleet;
        p.squadron = i % nMil;
        p.embassy = i % O;
    }
    for (size_t i = 0; i < Audience.size(); i++) {
        // Audiences point at valid personnel and owners.
        Audience[i].officialid = (int)i % nPers;
        Audience[i].owner = (int)i % O;
    }

    // The report store is emptied and then refilled through the game's own report functions, one
    // report per function. The 2 % P keeps the colonized planet valid on a one-planet model.
    reportsClearAll();
    addReportPlanet(REPORT_COLONIZATION, 2 % P, "Planet Colonized", "Planet %s has been colonized.", "Planet 2");
    addReportEx(REPORT_PERSONNELADDED, 0, 3, "Courtier Appointed", "A new courtier has been appointed.");
    addReportImageEx(REPORT_RESEARCH, 100, 2, 5, "Research", "Fusion is ready.");
    addReportImage(REPORT_NEWERA, 300, "New era", "Era %d has started.", 4);
}

// Back to the start-up model, so later tests in the same process see no noise.
inline void reset() {
    // Military and MilitaryStack are cleared here by name, and the limits go back to these fixed
    // values.
    modelfixture::reset();
    Game = CGame();
    PLANET_MAX = 500;
    PLANET_NUM = 501;
    ERA_MAX = 32;
    Military.clear();
    MilitaryStack.clear();
}

// The fourteen saved lists as a file holds them: count, then the records.
template <class F>
inline void forEachList(F put) {
    // Each list is written as an int count followed by its raw records. The order follows
    // LIST_RECORD, and the damage test compares these bytes against the file's list section.
    auto putList = [&](const auto& v) {
        const int n = (int)v.size();
        put(&n, sizeof n);
        put(v.data(), v.size() * sizeof(v[0]));
    };
    putList(Fleet);
    putList(Military);
    putList(MilitaryStack);
    putList(Ship);
    putList(ShipDesign);
    putList(FleetShipDesign);
    putList(Battle);
    putList(BattleSide);
    putList(BattleResult);
    putList(ResearchField);
    putList(Research);
    putList(Personnel);
    putList(Audience);
    putList(Storyline);
}

// Every byte of the saved model (records, limits, lists, reports and the
// header the save browser shows), block by block: equal bytes mean an
// unchanged game.
template <class F>
inline void forEachModelBlock(F put) {
    // The value is copied into the parameter, so `put` receives the address of a local that lives
    // until the lambda returns.
    auto putInt = [&](int v) { put(&v, sizeof v); };
    put(&SaveFileHeader, sizeof SaveFileHeader);
    putInt(ERA_MAX);
    putInt(OWNER_MAX);
    putInt(OWNER_NUM);
    putInt(PLANET_MAX);
    putInt(PLANET_NUM);
    put(&Game, sizeof Game);
    put(&Gamerules, sizeof Gamerules);
    put(Owner, sizeof Owner);
    put(Diplomacy, sizeof Diplomacy);
    put(Planet, sizeof Planet);
    put(PlanetOwner, sizeof PlanetOwner);
    forEachList(put);
    // Reports start at index 1, which matches the saved count. The bound REPORT_CAPACITY keeps a
    // count that is too large from reading past `rep`.
    putInt(ReportPage.numReport);
    for (int i = 1; i <= ReportPage.numReport && i < CReportPage::REPORT_CAPACITY; i++) {
        const CReportPage::CReport& r = ReportPage.rep[i];
        for (int v : {r.folder, r.type, r.subtype, r.target, r.target2, r.image}) putInt(v);
        put(r.title.data(), r.title.size());
        put(r.text.data(), r.text.size());
    }
}

// The model's bytes in one vector; this form reuses `out`'s memory (for
// loops over many files).
inline void modelBytes(std::vector<unsigned char>& out) {
    // clear() keeps the vector's capacity, so repeated snapshots of the same model do not
    // reallocate.
    out.clear();
    forEachModelBlock(
        [&](const void* p, size_t n) { out.insert(out.end(), (const unsigned char*)p, (const unsigned char*)p + n); });
}

// The model equals `bytes` taken by modelBytes, compared in place.
inline bool modelEquals(const std::vector<unsigned char>& bytes) {
    // This walks the same blocks as modelBytes without building a second vector. `at` keeps
    // counting after a mismatch, so the final check still holds.
    size_t at = 0;
    bool same = true;
    forEachModelBlock([&](const void* p, size_t n) {
        if (!same) return;
        // The test at + n <= size catches a model that has grown past the snapshot.
        same = at + n <= bytes.size() && memcmp(bytes.data() + at, p, n) == 0;
        at += n;
    });
    // The test at == size catches a model that is shorter than the snapshot.
    return same && at == bytes.size();
}

// A copy-returning convenience form of the function above.
inline std::vector<unsigned char> modelBytes() {
    std::vector<unsigned char> out;
    modelBytes(out);
    return out;
}

// Where each section of a saved file starts, walked from the sizes in the
// file (the format's own numbers, not the records' sizeof).
struct Layout {
    // Each field holds the byte offset at which its section begins in the file.
    size_t game, rules, eramax, ownermax, owners, diplomacy, planetmax, planets, planetowners;
    size_t list[14]; // offset of each list's count
    size_t reports;
};

// The record kind of each list, in the file's order (Layout::list).
// clang-format off
const int LIST_RECORD[14] = {
    SAVEREC_FLEET, SAVEREC_MILITARY, SAVEREC_STACK, SAVEREC_SHIP, SAVEREC_SHIPDESIGN, SAVEREC_FLEETSHIPDESIGN,
    SAVEREC_BATTLE, SAVEREC_BATTLESIDE, SAVEREC_BATTLERESULT, SAVEREC_RESEARCHFIELD, SAVEREC_RESEARCH,
    SAVEREC_PERSONNEL, SAVEREC_AUDIENCE, SAVEREC_STORYLINE};
// clang-format on

inline Layout walk(const std::vector<unsigned char>& b) {
    // These are the on-file byte sizes of one record of each list, in LIST_RECORD order. The count
    // of each list is multiplied by them.
    static const size_t LIST_SIZES[14] = {808, 556, 80, 28, 2216, 628, 236, 496, 228, 584, 76, 252, 592, 468};
    auto getInt = [&b](size_t at) {
        int32_t v;
        memcpy(&v, b.data() + at, 4);
        return v;
    };
    Layout L;
    // The sections before the owners sit at fixed offsets. From the owners on, sizes depend on the
    // limits read from the file itself.
    L.game = 216;
    L.rules = L.game + 12080;
    L.eramax = L.rules + 1104;
    L.ownermax = L.eramax + 4;
    L.owners = L.ownermax + 4;
    // The owner count is OWNER_MAX from the file plus one. A file holding 30 gives 31 owner
    // records.
    size_t O = (size_t)getInt(L.ownermax) + 1;
    L.diplomacy = L.owners + O * 4884;
    // The diplomacy section always holds 31 * 31 records, whatever O is.
    L.planetmax = L.diplomacy + 31 * 31 * 1064;
    L.planets = L.planetmax + 4;
    size_t P = (size_t)getInt(L.planetmax) + 1;
    L.planetowners = L.planets + P * 672;
    // There is one planet-owner record for each planet and owner pair, P * O in all.
    size_t at = L.planetowners + P * O * 216;
    for (int i = 0; i < 14; i++) {
        L.list[i] = at;
        // Each list is a 4-byte count followed by its records. A Fleet count of 10 at offset x
        // puts the Military count at x + 4 + 10 * 808.
        at += 4 + (size_t)getInt(at) * LIST_SIZES[i];
    }
    // The report section follows the last list.
    L.reports = at;
    return L;
}

} // namespace savefixture
