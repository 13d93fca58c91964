// The storyline record saved with the game and the storyline list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

// One storyline as saved with the game, pinned by the asserts to 468 bytes with fixed offsets. Its
// constructor zeroes every byte and then sets the speed to 1.0.
class CStoryline {
public:
    int8_t status; // 1 active
    int32_t stage;
    // audiencestoryline_fillqueue copies stage here before it may advance. A difference between
    // the two means a new stage was reached on this audience day.
    int32_t oldstage;
    float progress;
    float progressspeed;
    int32_t variant;
    int32_t subvariant;
    // Redrawn with each new stage; storylineFindStage clamps it to 1..10 and uses it to choose
    // among rows of the same stage.
    int8_t stagebranch;
    int32_t variable[8];
    int32_t badeffect;
    int32_t reserved[100];

    CStoryline();
};

static_assert(sizeof(CStoryline) == 468);
static_assert(std::is_trivially_copyable<CStoryline>::value);
static_assert(offsetof(CStoryline, stage) == 4);
static_assert(offsetof(CStoryline, oldstage) == 8);
static_assert(offsetof(CStoryline, progress) == 12);
static_assert(offsetof(CStoryline, progressspeed) == 16);
static_assert(offsetof(CStoryline, variant) == 20);
static_assert(offsetof(CStoryline, subvariant) == 24);
static_assert(offsetof(CStoryline, stagebranch) == 28);
static_assert(offsetof(CStoryline, variable) == 32);
static_assert(offsetof(CStoryline, badeffect) == 64);
static_assert(offsetof(CStoryline, reserved) == 68);

extern std::vector<CStoryline> Storyline; // index = storyline id
