// The official record saved with the game and the list of all officials.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

// Values stored in CPersonnel::office. OFFICE_NONE is 0, so an office of 0 means the official
// holds no office. The storyline queue uses OFFICE_SCIENTIST and OFFICE_GUARD to pick the official
// who presents a stage.
enum personnel_office {
    OFFICE_NONE = 0,
    OFFICE_GOVERNOR = 1,
    OFFICE_ADMIRAL = 2,
    OFFICE_COMMODORE = 3,
    OFFICE_VICEADMIRAL = 4,
    OFFICE_COLONEL = 5,
    OFFICE_POLITICALOFFICER = 6,
    OFFICE_COURTIER = 7,
    OFFICE_DIPLOMAT = 8,
    OFFICE_UNASSSIGNEDCOMMODORE = 9,
    OFFICE_SCIENTIST = 10,
    OFFICE_ARCHEOLOGIST = 11,
    OFFICE_GUARD = 12,
    OFFICE_CHANCELLOR = 13,
    OFFICE_CORPORATION1 = 14,
    OFFICE_CORPORATION2 = 15,
    OFFICE_CORPORATION3 = 16,
    OFFICE_CORPORATION4 = 17,
    OFFICE_DESIGNER = 18,
    OFFICE_ALIEN = 19,
    OFFICE_REBEL = 20,
    OFFICE_ADVISOR = 21,
    OFFICE_CHAMBERLAIN = 22,
    OFFICE_MARSHAL = 23,
};

// One official as saved with the game. The asserts below fix its size at 252 bytes and fix every
// field's offset. Reordering, resizing or adding a field breaks the build rather than silently
// changing the saved layout.
class CPersonnel {
public:
    // lastname starts right at offset 21 with no padding. Each name therefore holds at most 20
    // characters plus its terminator.
    char firstname[21];
    char lastname[21];
    int32_t status; // 1 active, 0 removed or the dummy
    // fire and sex take one byte each, at offsets 48 and 49. Two padding bytes follow before look,
    // which sits at 52.
    int8_t fire;
    int8_t sex;
    int32_t look;
    int32_t uniform;
    int32_t competence;
    int32_t loyalty;
    int32_t corruption;
    uint8_t faction;
    // The three doctrine bytes fill offsets 73 to 75, directly after faction, so task lands on 76
    // without padding.
    uint8_t doctrine[3];
    int32_t task;
    int32_t turntask;
    int32_t office; // personnel_office
    // isspecial is a single byte at 88. Three padding bytes follow it before planet, which sits at
    // 92.
    int8_t isspecial;
    int32_t planet;
    int32_t fleet;
    int32_t squadron;
    int32_t embassy;
    int32_t turnborn;
    int32_t expectedlifespan;
    int32_t turnappointed;
    int8_t hastitle;
    int32_t lastaudience;
    int8_t summoned;
    // 30 ints starting at offset 132 take 120 bytes, which brings the record to exactly 252.
    int32_t reserved[30];

    CPersonnel();
    void clear();
    void setFirstName(const char* s);
    void setLastName(const char* s);
};

// The trivially-copyable check together with the offsets lets the record be copied as raw bytes at
// this exact layout.
static_assert(sizeof(CPersonnel) == 252);
static_assert(std::is_trivially_copyable<CPersonnel>::value);
static_assert(offsetof(CPersonnel, lastname) == 21);
static_assert(offsetof(CPersonnel, status) == 44);
static_assert(offsetof(CPersonnel, fire) == 48);
static_assert(offsetof(CPersonnel, sex) == 49);
static_assert(offsetof(CPersonnel, look) == 52);
static_assert(offsetof(CPersonnel, uniform) == 56);
static_assert(offsetof(CPersonnel, competence) == 60);
static_assert(offsetof(CPersonnel, loyalty) == 64);
static_assert(offsetof(CPersonnel, corruption) == 68);
static_assert(offsetof(CPersonnel, faction) == 72);
static_assert(offsetof(CPersonnel, doctrine) == 73);
static_assert(offsetof(CPersonnel, task) == 76);
static_assert(offsetof(CPersonnel, turntask) == 80);
static_assert(offsetof(CPersonnel, office) == 84);
static_assert(offsetof(CPersonnel, isspecial) == 88);
static_assert(offsetof(CPersonnel, planet) == 92);
static_assert(offsetof(CPersonnel, fleet) == 96);
static_assert(offsetof(CPersonnel, squadron) == 100);
static_assert(offsetof(CPersonnel, embassy) == 104);
static_assert(offsetof(CPersonnel, turnborn) == 108);
static_assert(offsetof(CPersonnel, expectedlifespan) == 112);
static_assert(offsetof(CPersonnel, turnappointed) == 116);
static_assert(offsetof(CPersonnel, hastitle) == 120);
static_assert(offsetof(CPersonnel, lastaudience) == 124);
static_assert(offsetof(CPersonnel, summoned) == 128);
static_assert(offsetof(CPersonnel, reserved) == 132);

extern std::vector<CPersonnel> Personnel; // index = official id, 0 a dummy
