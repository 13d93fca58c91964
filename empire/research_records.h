// Research records saved with the game (science fields and technologies),
// their lists, and the effect kinds that technologies, imperial projects and
// corporate contracts share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

// Science fields, the index of ResearchField.
enum resfield {
    // Zero means no field. ResearchField leaves entry 0 unused, and technology 0 ("Default") is
    // defined with field 0.
    RESEARCHFIELD_NONE = 0,
    RESEARCHFIELD_CONSTRUCTION = 1,
    RESEARCHFIELD_ENERGY = 2,
    RESEARCHFIELD_ELECTRONICS = 3,
    RESEARCHFIELD_BIOCHEMISTRY = 4,
    RESEARCHFIELD_SOCIOLOGY = 5,
};

// Effect kinds of technologies, projects and contracts (0 = none).
enum reseffect_enum {
    // Zero marks an empty slot in CResearchEffect::effecttype. "Theory of Energy" and every hull
    // unlock carry 0 in both slots.
    TECHEFFECT_NONE = 0,
    TECHEFFECT_RESEARCHCOST = 1,
    TECHEFFECT_PERSONNEL = 2,
    TECHEFFECT_EMPIREPERK = 3,
    TECHEFFECT_RESEARCHPOINTS = 4,
    TECHEFFECT_HAPPINESS = 5,
    TECHEFFECT_HAPPINESSFROMGOV = 6,
    TECHEFFECT_LUXURY = 7,
    TECHEFFECT_LUXURYPERELECTRONICS = 8,
    TECHEFFECT_CITYCAPACITY = 9,
    TECHEFFECT_TAXBONUS = 10,
    TECHEFFECT_FOODUSAGE = 11,
    TECHEFFECT_MAXDEVELOPMENTLEVEL = 12,
    TECHEFFECT_NUCLEARENERGY = 13,
    TECHEFFECT_INDUSTRYBONUSFARM = 14,
    TECHEFFECT_INDUSTRYBONUSMINE = 15,
    TECHEFFECT_INDUSTRYBONUSREFINERY = 16,
    TECHEFFECT_INDUSTRYBONUSFACTORY = 17,
    TECHEFFECT_INDUSTRYBONUSOFFICE = 18,
    TECHEFFECT_INDUSTRYBONUSPERELECTRONICS = 19,
    TECHEFFECT_IMPERIALGUARD = 20,
    TECHEFFECT_IMPERIALFOODTESTER = 21,
    TECHEFFECT_SPYPERCONSTRUCTION = 22,
    TECHEFFECT_SPY = 23,
    TECHEFFECT_COMMRANGE = 24,
    TECHEFFECT_COMMRANGETAXPENALTYHALVED = 25,
    TECHEFFECT_QUICKERSHIPREPAIRCHANCE = 26,
    TECHEFFECT_QUICKERSHIPPRODUCTIONCHANCE = 27,
    TECHEFFECT_GROUNDCOMBAT = 28,
    TECHEFFECT_MORALE = 29,
    TECHEFFECT_HP = 30,
    TECHEFFECT_HPIFTRITANIUM = 31,
    TECHEFFECT_HPIFBRAXIUM = 32,
    TECHEFFECT_PD = 33,
    TECHEFFECT_COMBATPERK = 34,
    TECHEFFECT_TRACTORBEAM = 35,
    TECHEFFECT_MANEUVERING = 36,
    TECHEFFECT_ACCURACY = 37,
    TECHEFFECT_DAMAGE = 38,
    TECHEFFECT_FIGHTERBOMBDAMAGE = 39,
    TECHEFFECT_FIGHTERPDRESISTANCE = 40,
    TECHEFFECT_LASERRESISTANCE = 41,
    TECHEFFECT_IONRESISTANCE = 42,
    TECHEFFECT_PLASMARESISTANCE = 43,
    TECHEFFECT_DAMAGEVSHULL_CERAMIC = 44,
    TECHEFFECT_DAMAGEVSHULL_BIO = 45,
    TECHEFFECT_DAMAGEVSHULL_2 = 46,
    TECHEFFECT_DAMAGEVSHULL_3 = 47,
    TECHEFFECT_DAMAGEVSHULL_4 = 48,
    TECHEFFECT_DAMAGEVSHULL_5 = 49,
    TECHEFFECT_DAMAGEVSHULL_6 = 50,
    TECHEFFECT_DAMAGEVSHULL_7 = 51,
    TECHEFFECT_DAMAGEVSHULL_8 = 52,
    TECHEFFECT_DAMAGEVSHULL_9 = 53,
    TECHEFFECT_DAMAGEVSHULL_10 = 54,
    TECHEFFECT_DAMAGEVSHULL_11 = 55,
    // Values 56 to 63 are the ship component kinds. The technology table stores the component's
    // tier, 1 to 5, as the effect value, and its descriptions say only the best component of each
    // type is used.
    TECHEFFECT_SHIPCOMPONENT_unused0 = 56,
    TECHEFFECT_SHIPCOMPONENT_ARMOR = 57,
    TECHEFFECT_SHIPCOMPONENT_SHIELD = 58,
    TECHEFFECT_SHIPCOMPONENT_ACCURACY = 59,
    TECHEFFECT_SHIPCOMPONENT_POWERGRID = 60,
    TECHEFFECT_SHIPCOMPONENT_TURRETS = 61,
    TECHEFFECT_SHIPCOMPONENT_THRUSTERS = 62,
    TECHEFFECT_SHIPCOMPONENT_unused7 = 63,
    TECHEFFECT_ARCHAEOLOGY = 64,
    TECHEFFECT_STRATEGICWEAPONPERERA_NUKE = 65,
    TECHEFFECT_STRATEGICWEAPONPERERA_CHEMICAL = 66,
    TECHEFFECT_STRATEGICWEAPONPERERA_ROCKET = 67,
    TECHEFFECT_STORMTROOPERS = 68,
};

// Saved record of one science field. The static_asserts below fix its size and every offset, so an
// added member or a resized array breaks the build instead of shifting the saved bytes.
class CResearchField {
public:
    char name[40];
    char desc[512];
    int32_t respoints;
    // The accelerated start raises this to the highest level among the field's technologies that
    // it activates. It never lowers it.
    int32_t level;
    int32_t queuedlevel;
    int32_t rank;
    // A new game sets this to 1 on exactly one field, drawn from 1 to 5. The other fields are left
    // as constructed.
    int32_t focus;
    int32_t respointspercent;
    int32_t respointsgain;
    int32_t costmodifier;

    CResearchField();
    void clear();
    void setName(const char* s);
    void setDesc(const char* s);
};

// One technology. Its index in Research is its id, and the technology table hands out ids in runs:
// Construction and Energy from 1, Electronics from 200, Sociology from 400.
class CResearch {
public:
    char name[40];
    int32_t field;
    // Tier within the field, 1 to 12 in the technology table.
    int32_t level;
    // Set to 1 once researched. defineTechnology clears it, so technology 0 must have it set again
    // after being defined.
    int32_t active;
    // defineTechnology sets this to 1 for each id it defines. Ids in the gaps between runs keep
    // their constructed value.
    int32_t available;
    int32_t queue;
    int32_t cost;
    // These keep the record at the 76 bytes the asserts below require.
    int32_t reserved1;
    int32_t reserved2;
    int32_t reserved3;

    CResearch();
    void clear();
    void setName(const char* s);
};

// 584 = 40 name bytes + 512 description bytes + 8 fields of 4 bytes. Being trivially copyable lets
// the record be copied byte for byte.
static_assert(sizeof(CResearchField) == 584);
static_assert(std::is_trivially_copyable<CResearchField>::value);
static_assert(offsetof(CResearchField, desc) == 40);
static_assert(offsetof(CResearchField, respoints) == 552);
static_assert(offsetof(CResearchField, level) == 556);
static_assert(offsetof(CResearchField, queuedlevel) == 560);
static_assert(offsetof(CResearchField, rank) == 564);
static_assert(offsetof(CResearchField, focus) == 568);
static_assert(offsetof(CResearchField, respointspercent) == 572);
static_assert(offsetof(CResearchField, respointsgain) == 576);
static_assert(offsetof(CResearchField, costmodifier) == 580);
// 76 = 40 name bytes + 9 fields of 4 bytes.
static_assert(sizeof(CResearch) == 76);
static_assert(std::is_trivially_copyable<CResearch>::value);
static_assert(offsetof(CResearch, field) == 40);
static_assert(offsetof(CResearch, level) == 44);
static_assert(offsetof(CResearch, active) == 48);
static_assert(offsetof(CResearch, available) == 52);
static_assert(offsetof(CResearch, queue) == 56);
static_assert(offsetof(CResearch, cost) == 60);
static_assert(offsetof(CResearch, reserved1) == 64);
static_assert(offsetof(CResearch, reserved3) == 72);

// One effect of a technology: up to two effect kinds, or a hull it unlocks.
// Rebuilt from the technology table for every game, never saved.
class CResearchEffect {
public:
    char name[40];
    char desc[512];
    int research; // technology carrying it
    int type;     // picture category: research-effect<type>.png
    char active;  // 1 while its technology is researched
    // defineTechEffect sets this equal to type.
    int icon;
    // Each slot pairs with effectvalue at the same index. "Strong hulls" fills both: TECHEFFECT_HP
    // 5 and TECHEFFECT_HPIFTRITANIUM 5.
    int effecttype[2]; // reseffect_enum, 0 none
    int effectvalue[2];
    // Nonzero only for hull effects. It matches a ShipDesign's unlock_cat and unlock_number, and
    // the same pair decides whether type is 30 or 31.
    int unlockhull_cat;
    int unlockhull_number;
    int unlockfleetbonus;

    CResearchEffect();
    void clear();
    void setName(const char* s);
    void setDesc(const char* s);
};

extern std::vector<CResearchField> ResearchField;   // index = resfield, entry 0 unused
// defineTechnology only grows this, so the ids skipped between runs (49 to 199 after Energy, for
// example) hold default-constructed records.
extern std::vector<CResearch> Research;             // index = technology id
// Effects follow their technologies in definition order. Entry 6 onward belongs to technology 1
// and later.
extern std::vector<CResearchEffect> ResearchEffect; // first six reserved for technology 0
