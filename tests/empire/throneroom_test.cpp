// The Empire screen's tabs without a window: which tab a click or a digit key
// chooses (never a key typed into a text field), what opening a tab resets,
// the help id the frame latches, and when the summary lists the stability.
#include "empire/summary_page.h"
#include "empire/throneroom_page.h"
#include "interface/screenmodes.h"
#include "model/screenstate.h"

#include <SDL2/SDL_keycode.h>
#include <gtest/gtest.h>

namespace {

TEST(EmpireTabs, ClickOrDigitKeyChoosesATabButNotWhileTyping) {
    const struct {
        int click, key, textinput, tab;
    } cases[] = {
        {12, 0, 0, 3},      {8, 0, 0, 0},       {18, 0, 0, 1},     {15, 0, 1, 5}, // clicks, also while typing
        {0, SDLK_4, 0, 3},  {0, SDLK_1, 0, 0},  {0, SDLK_6, 0, 5}, {0, SDLK_4, 1, -1},
        {0, SDLK_7, 0, -1}, {0, SDLK_0, 0, -1}, {0, 'a', 0, -1},   {0, 0, 0, -1},
        {16, 0, 0, -1},     {13, SDLK_1, 0, 2}, // the click wins over a key in the same frame
    };
    for (const auto& c : cases)
        EXPECT_EQ(empireTabChosen(c.click, c.key, c.textinput), c.tab) << c.click << " " << c.key << " " << c.textinput;
}

TEST(EmpireTabs, OpeningATabResetsWhatItShowsAnew) {
    const struct {
        int tab, lmode, lsmode, owner;
    } cases[] = {
        {0, 8, 0, 7}, {1, 18, 0, 7}, {2, 13, 5, 7}, {3, 12, 5, 0}, {4, 14, 5, 7}, {5, 15, 5, 7}, {6, 16, 5, 7},
    };
    for (const auto& c : cases) {
        L_MODE = 16;
        LS_MODE = 5;
        SELECTED_OWNER = 7;
        empireTabOpen(c.tab);
        EXPECT_EQ(L_MODE, c.lmode) << c.tab;
        EXPECT_EQ(LS_MODE, c.lsmode) << c.tab;
        EXPECT_EQ(SELECTED_OWNER, c.owner) << c.tab;
    }
    L_MODE = LS_MODE = SELECTED_OWNER = 0;
}

TEST(EmpireTabs, HelpLatchesTheChosenTabOrTheFirstOnTheFirstFrame) {
    const struct {
        int help, chosen, next;
    } cases[] = {
        {0, -1, 1101}, {1101, -1, 1101}, {1104, -1, 1104}, {1101, 4, 1105},
        {0, 3, 1104},  {1106, 0, 1101},  {1103, 5, 1106},  {1102, 9, 1102},
    };
    for (const auto& c : cases) EXPECT_EQ(empireHelpAfterFrame(c.help, c.chosen), c.next) << c.help << " " << c.chosen;
}

TEST(EmpireSummary, StabilityLineOnlyWhenItWorkedOnTheRebels) {
    const struct {
        float from;
        int stability, shown;
    } cases[] = {{0.0f, 0, 0}, {0.0f, 12, 0}, {0.0f, -1, 1}, {0.25f, 4, 1}, {-0.5f, 0, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(empireSummaryShowsStability(c.from, c.stability), c.shown) << c.from << " " << c.stability;
}

} // namespace
