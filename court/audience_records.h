// The audience record saved with the game (one queued audience with its
// recorded effects) and the audience list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

enum enum_audienceeffectaction {
    AUDIENCEEFFECTACTION_REMOVE = 2000,
    AUDIENCEEFFECTACTION_COMPETENCECHANGE = 2001,
    AUDIENCEEFFECTACTION_LOYALTYCHANGE = 2002,
    AUDIENCEEFFECTACTION_CORRUPTIONCHANGE = 2003,
};

// Filter and action of the "modify officials" effect in one option slot.
class CAudienceEffectEx {
public:
    int32_t cond[5];      // filter codes, 0 = none
    int32_t condparam[5]; // parameter of each filter
    int32_t action;       // enum_audienceeffectaction
    int32_t actionparam[2];

    void setme(int a, int ap1, int ap2, int c1, int cp1, int c2, int cp2, int c3, int cp3, int c4, int cp4, int c5,
               int cp5);
};

class CAudience {
public:
    int32_t status; // 1 queued, 0 the dummy at index 0
    int8_t pri;
    int8_t done;
    int32_t type;
    int32_t subtype;
    int32_t number;
    int32_t selectedoption;
    int32_t defaultoption;
    int32_t effect[3];
    int32_t effectparam[3][5];
    int32_t effectoption[3];
    int32_t effectoptionparam[3][5];
    int32_t officialid;
    int32_t look;
    int32_t UNUSEDportraitimage;
    int32_t owner;
    int8_t isalien;
    CAudienceEffectEx effectoptionex[3];
    int32_t aux1;
    int32_t aux2;
    int32_t aux3;
    int32_t aux4;
    int32_t aux5;
    int32_t reserved[56];

    CAudience();
};

static_assert(sizeof(CAudienceEffectEx) == 52);
static_assert(std::is_trivially_copyable<CAudienceEffectEx>::value);
static_assert(offsetof(CAudienceEffectEx, condparam) == 20);
static_assert(offsetof(CAudienceEffectEx, action) == 40);
static_assert(offsetof(CAudienceEffectEx, actionparam) == 44);
static_assert(sizeof(CAudience) == 592);
static_assert(std::is_trivially_copyable<CAudience>::value);
static_assert(offsetof(CAudience, pri) == 4);
static_assert(offsetof(CAudience, done) == 5);
static_assert(offsetof(CAudience, type) == 8);
static_assert(offsetof(CAudience, subtype) == 12);
static_assert(offsetof(CAudience, number) == 16);
static_assert(offsetof(CAudience, selectedoption) == 20);
static_assert(offsetof(CAudience, defaultoption) == 24);
static_assert(offsetof(CAudience, effect) == 28);
static_assert(offsetof(CAudience, effectparam) == 40);
static_assert(offsetof(CAudience, effectoption) == 100);
static_assert(offsetof(CAudience, effectoptionparam) == 112);
static_assert(offsetof(CAudience, officialid) == 172);
static_assert(offsetof(CAudience, look) == 176);
static_assert(offsetof(CAudience, UNUSEDportraitimage) == 180);
static_assert(offsetof(CAudience, owner) == 184);
static_assert(offsetof(CAudience, isalien) == 188);
static_assert(offsetof(CAudience, effectoptionex) == 192);
static_assert(offsetof(CAudience, aux1) == 348);
static_assert(offsetof(CAudience, aux5) == 364);
static_assert(offsetof(CAudience, reserved) == 368);

extern std::vector<CAudience> Audience; // index 0 the dummy
