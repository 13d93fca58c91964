// What the battle pages show and the actions behind their buttons, kept
// apart from the drawing so the rules are the same with or without a
// window: which battles the list shows, observing and resolving battles,
// stepping phases, the groups around the planet and their spacing, the
// side boxes' counts, the summary's figures, the casualties tooltip and
// the combat log's lines as text.
#pragma once

#include <string>
#include <vector>

class CBattleSide;
class CCombatLog;

// --- The list and its actions ---
// 1 when the battle list shows battle `b`: not empty, and over a planet of
// the player, with the player, or every battle when showallbattles is set.
int battleIsListed(int b);
// Listed battles; `unresolved` (when given) gets those still to be fought.
int battleListCount(int* unresolved);
// 1 while some battle of the turn is still to be fought.
int battleAnyUnresolved();
// Clears Game.unressolvedbattle once no battle is left to fight.
void battleUpdateUnresolvedFlag();
// "Observe": the battle screen opens on battle `b` at its preparation.
void battleObserve(int b);
// "Auto": battle `b` fought to the end at once.
void battleAutoResolve(int b);
// "Auto ALL battles": every battle of the turn fought to the end, in order.
void battleAutoResolveAll();

// --- The battle screen's phase controls ---
// 1 when SELECTED_BATTLE names a battle of the turn.
int battleSelectedIsValid();
// 1 while "Next phase [space]" is offered: the battle is still to be fought.
int battleShowsNextPhase();
// 1 when "Continue [enter]" is offered: the phases are over or the battle is.
int battleShowsContinue();
// "Next phase": the next phase of the selected battle is fought.
void battleNextPhase();
// "Auto" (tester mode): the phases after the current one fought in a row.
void battleAutoRemainingPhases();
// The first frame of the screen prepares the battle (phase 0).
void battlePrepareIfNeeded();

// --- The central picture ---
// One group of ships of an owner and design around the planet.
struct SBattleViewGroup {
    int owner = 0;
    int side = -1; // BattleSide index
    int design = 0;
    int num = 0;
    int startnum = 0;
};
// The battle's groups: the combat working set while it belongs to the
// battle, otherwise the battle's casualty lines (a finished battle whose
// working set has moved on to another battle).
std::vector<SBattleViewGroup> battleViewGroups(int battleid);
// The battle's sides in list order.
std::vector<int> battleSidesOf(int battleid);
// Side of owner `owner` in battle `battleid`, -1 when it has none.
int battleSideOfOwner(int battleid, int owner);
// Vertical distance between the groups of a column: 70, 56 with more than
// 8 groups, 35 with more than 12.
int battleGroupSpacing(int groups);
// Horizontal distance of the groups from the planet: they close in as the
// phases pass on the overview; destroyed ones stay back.
int battleGroupSpread(int overview, int phase, int destroyed);

// --- The side boxes ---
// Box kinds: 1 crest, 2 fighters, 3..7 size classes 1..5, 8 installations.
struct SBattleClassCount {
    int stacks = 0;
    int start = 0;
    int num = 0;
};
SBattleClassCount battleSideClassCount(int battleid, const CBattleSide& bs, int type);
// 8 boxes for the side owning the planet, 7 for the others.
int battleSideBoxCount(int battleid, const CBattleSide& bs);
const char* battleClassBoxName(int type);
const char* battleClassBoxImage(int type);

// --- The summary ---
struct SBattleSummaryFigures {
    int installations = 0;
    int critpenalty = 0; // capital ships' extra critical-hit chance taken, percent
    int bombpenalty = 0; // capital ships' extra bomb damage taken, percent
    float totalaccuracy = 0;
};
SBattleSummaryFigures battleSummaryFigures(const CBattleSide& bs);
// The owner the summary shows for BSS_MODE: 0 and values outside 0..30 are the player.
int battleSummaryOwner(int bssmode);

// --- The battle entry ---
// "Casualties" tooltip of a finished battle.
std::string battleCasualtiesTooltip(int battleid);

// --- The combat log ---
// One piece of a log row: an owner's crest (crest > 0) or a text.
struct SBattleLogPiece {
    int crest = 0;
    int crestsize = 0;
    std::string text;
};
struct SBattleLogRow {
    std::vector<SBattleLogPiece> head;   // first line, font 16
    std::vector<SBattleLogPiece> detail; // after a new line
    int detailsize = 16;
    std::string tooltip;
};
SBattleLogRow battlelogDescribe(const CCombatLog& l);
