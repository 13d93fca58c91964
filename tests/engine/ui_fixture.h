// Test helper for screens without a window: the recording renderer, text
// from the fixture font folder, and fresh colour, input and button state,
// set up before a test and released after it.
#pragma once

#include "engine/gui/gui.h"
#include "engine/input.h"
#include "engine/nameddata.h"
#include "engine/text.h"
#include "tests/engine/render_fixtures.h"

namespace uifixture {

// Call after the font folder exists in the test's working directory.
inline void startFakeFrame() {
    colorUnloadAll();
    ttResetForTests();
    renderfake::install();
    tInit();
    inputReset();
    GUISystem.clear();
}

// The counterpart for TearDown: nothing of the frame reaches the next test.
inline void endFakeFrame() {
    GUI.clearAll();
    GUISystem.clear();
    ttQuit();
    renderfake::uninstall();
    colorUnloadAll();
    inputReset();
}

} // namespace uifixture
