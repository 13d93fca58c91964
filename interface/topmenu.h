// The top menu and the interface bracket around every in-game page: the top
// bar with its tabs and the empire's read-outs, the minimap panel with the
// map modes, the card of the hovered planet, the side strip, the report and
// era panels, End Turn, and the overlays drawn after the page.
#pragma once

#include <string>

void drawInterface1();
void drawTopMenu();
void drawInterface2();

// --- Rules behind the controls (plain functions for the tests) -----------

// What End Turn does this frame.
enum enum_endturnaction {
    ENDTURNACTION_END = 0,        // sound 12 and endTurn()
    ENDTURNACTION_BATTLELIST = 1, // open the battle list
    ENDTURNACTION_AUTOBATTLE = 2, // the battle list is open: fight all battles
    ENDTURNACTION_AUDIENCE = 3,   // open the audience page
};
int topmenuEndTurnAction(int unresolvedbattle, int unresolvedaudience, int audienceblocks, int lmode,
                         int endturntriggersautobattle, int autopress);
// Label of the End Turn button for the same state.
const char* topmenuEndTurnLabel(int unresolvedbattle, int unresolvedaudience, int audienceblocks);
// The key as the letter-key rule lets it through: 0 while text is typed.
int topmenuLetterKey(int key, int textinput);
// 1 when the side strip is shown: hidden on narrow screens beside a wide page.
int topmenuSideStripShown(int screenwidth, int previouspagewidth);
// 1 and the turns left when the current era can be read, 0 otherwise.
int topmenuEraTurnsLeft(int& turnsleft, float& percent);

// Tooltip texts of the read-outs, from the game record and the player.
std::string topmenuPrestigeTooltip();
std::string topmenuPopulationTooltip();
std::string topmenuHappinessTooltip();
std::string topmenuRebelsTooltip();
std::string topmenuCreditsTooltip();
std::string topmenuFoodTooltip();
std::string topmenuElectricityTooltip();
std::string topmenuMineralsTooltip();
std::string topmenuResearchTooltip();
std::string topmenuUpkeepTooltip();
std::string topmenuMoraleTooltip();
std::string topmenuArmyTooltip();

// Screenshot keys: PrintScreen, and F6, which desktops leave to the game
// (many grab PrintScreen for themselves).
int interfaceScreenshotKey(int key);
// "data/velkaran_v" + the version text + ".bmp"; the version text is ours,
// never read from a file.
std::string interfaceScreenshotFileName();
