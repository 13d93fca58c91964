// The end of turn: one call advances the whole galaxy by a turn, every
// subsystem's per-turn work in one fixed order. The new game runs it once
// silently (Game.setupmode) after its consistency pass newgameEndTurn.
#include "economy/endturn.h"
#include "economy/vacantposts.h"

#include "ai/ai.h"
#include "ai/aimilitary.h"
#include "battle/battle.h"
#include "court/audience.h"
#include "court/audienceday.h"
#include "court/courtdepartments.h"
#include "court/personnel.h"
#include "economy/diplomacy.h"
#include "economy/economyhelpers.h"
#include "economy/era.h"
#include "economy/finances.h"
#include "economy/garrison.h"
#include "economy/governor.h"
#include "economy/ownerupdate.h"
#include "economy/population.h"
#include "economy/production.h"
#include "empire/edict.h"
#include "empire/modifiers.h"
#include "empire/research.h"
#include "empire/victory.h"
#include "engine/log.h"
#include "engine/numeric.h"
#include "military/military.h"
#include "military/movement.h"
#include "military/ship.h"
#include "military/shipyard.h"
#include "military/squadrontravel.h"
#include "military/upkeep.h"
#include "model/globals.h"
#include "model/halloffame_records.h"
#include "model/planet.h"
#include "model/report_records.h"
#include "model/savefields.h"
#include "model/savegame.h"
#include "model/screenstate.h"

const char* const ENDTURN_AUTOSAVE = "data/save/autosave.sav";

namespace {
std::vector<std::string>* RECORDER = nullptr;
void record(const char* name) {
    if (RECORDER) RECORDER->push_back(name);
}
} // namespace

// Records the call by its function's name, then makes it.
#define ENDTURN_CALL(f, ...) (record(#f), f(__VA_ARGS__))

// The list belongs to the caller and must outlive the recording. Until this is called with
// nullptr, every ENDTURN_CALL and the turn marker in endTurn append to it.
void endturnSetCallRecorder(std::vector<std::string>* calls) { RECORDER = calls; }

void updateAdministrationStatus() {}

// The court is recalculated before researchUpdateAll because the modifiers are derived from the
// factions and departments. A true result means officials were trained just now, so both passes
// run once more.
void endturnDeriveModifiers() {
    ENDTURN_CALL(courtRecalculateFactionsAndDepartments);
    // A technology trains the officials once, when it is first applied (a
    // file that lost the record of a training gets it at its load): the court
    // and the modifiers derived from it follow the trained officials at once,
    // as every later load derives them.
    if (ENDTURN_CALL(researchUpdateAll)) {
        ENDTURN_CALL(courtRecalculateFactionsAndDepartments);
        ENDTURN_CALL(researchUpdateAll);
    }
}

// truncToInt drops the fraction of prestige plus bonus, truncMul applies the multiplier, and the
// clamp keeps the product in the score's range. With prestige 1000 and multiplier 0.715 the score
// is 715.
void endturnUpdateScore() {
    // In extended precision: a float product would round 1000 x 0.715 up to 715.
    Game.score =
        clampAmount(truncMul(truncToInt((long double)Game.prestige + Game.prestigebonus), Game.scoremultiplier));
    // Halving happens after the clamp, so a game that is over scores half of the clamped value.
    if (Game.gameover) Game.score /= 2;
}

// The set-up turn's consistency pass brings the derived data in line with the fresh galaxy: caches
// and recon, space and invasion owners, the computer races' era bonuses, fleets, personnel and
// owner statistics. aiEndTurn runs here with 1, whereas the regular turn passes 0.
void newgameEndTurn() {
    ENDTURN_CALL(updateCache);
    ENDTURN_CALL(updateRecon);
    ENDTURN_CALL(updateSpaceOwnerAndInvasionOwnerAndColonizationEndTurnOrBattle);
    ENDTURN_CALL(endturnUpdateAITechEraProgress);
    ENDTURN_CALL(militaryFleetReassignEndTurn);
    ENDTURN_CALL(endturnAutoAssignPersonnelIfNeeded);
    ENDTURN_CALL(updateOwnerStatsBasedOnPlanetsEndTurnOrBattle);
    ENDTURN_CALL(aiEndTurn, 1);
    ENDTURN_CALL(militaryUpdateSummary);
}

void endturnAveragesPoolsAndTrade() {
    endturnLoyaltyAverages();
    garrisonArmyPools();
    // Owner 0 is skipped. A computer owner is switched off only when it is still active, has no
    // planets and cannot survive without them.
    for (int o = 1; o < OWNER_NUM; o++) {
        const COwner& ow = Owner[o];
        // The player's empire ends through the loss of its capital, not here.
        if (o == PLAYEROWNERID || !ow.isactive || ow.numplanet != 0 || ow.cansurvivewithoutplanets) continue;
        ENDTURN_CALL(aiDeactivateOwner, o);
    }
    // Trade is summed after the deactivations, over every owner.
    financesTradeEndTurn();
}

// A planet loses its exploration mark once it has been explored, and its colonisation mark once
// the player owns it.
void endturnClearMarks() {
    for (int p = 1; p < PLANET_NUM; p++) {
        CPlanet& pl = Planet[p];
        if (pl.exploration) pl.markexplore = 0;
        if (pl.owner == PLAYEROWNERID) pl.markcolonize = 0;
    }
}

// Each living squadron with a destination is put in transit and taken off its planet every turn.
// Once its eta has come, it lands on the destination and all travel fields are zeroed.
void endturnSquadronArrival() {
    for (size_t i = 0; i < Military.size(); i++) {
        CMilitary& m = Military[i];
        if (m.status <= 0) continue;
        if (m.planetdst != 0) {
            m.intransit = 1;
            m.planet = 0;
        }
        // A squadron with eta 12 lands in the end of turn that makes turn 12.
        if (m.eta <= Game.turn && m.intransit) {
            m.planet = m.planetdst;
            m.planetdst = m.planetsrc = m.intransit = m.eta = 0;
            // A destination outside the planet table still lands the squadron, but the report
            // prints an empty planet name.
            const bool validPlanet = m.planet > 0 && m.planet < PLANET_NUM;
            const char* planetName = validPlanet ? Planet[m.planet].name : "";
            if (m.owner == PLAYEROWNERID) {
                const char* fleetName = fleetIsValidId(m.fleet) ? Fleet[m.fleet].name : "";
                addReportPlanet(REPORT_MOVEMENT, m.planet, "Squadron arrived",
                                "Squadron %s (fleet #%d \"%s\") arrived on %s.", m.name, m.fleet, fleetName,
                                planetName);
            } else {
                // Squadrons of other owners get a development report naming the owner id instead
                // of a player report.
                addReportPlanet(REPORT_DEV, m.planet, "AI Squadron arrived",
                                "Squadron #%d (fleet %d) (owner %d) arrived on %s.", (int)i, m.fleet, m.owner,
                                planetName);
            }
        }
        // This runs for every living squadron, whether it landed this turn or not.
        squadronUpdateShipyardTravelTime((int)i);
    }
}

// Fleet 0 is skipped, and only the player's fleets have their designs recounted. The set-up turn
// leaves out ship optimisation.
void endturnFleets() {
    for (size_t f = 1; f < Fleet.size(); f++)
        if (Fleet[f].owner == PLAYEROWNERID) ENDTURN_CALL(updateShipDesignFleet, (int)f);
    if (!Game.setupmode) ENDTURN_CALL(optimizeShipEndTurn);
    ENDTURN_CALL(fleetAutonomousEndTurn);
    ENDTURN_CALL(mapInvalidateCache);
    ENDTURN_CALL(updateSpaceOwnerAndInvasionOwnerAndColonizationEndTurnOrBattle);
}

// Exploration always runs twice, a third time under the exploration edict, and a fourth on odd
// turns with the deep-space project. On turn 7 with both, it runs four times. Recon is updated
// once, after all passes.
void endturnExplorationStep() {
    ENDTURN_CALL(endturnExploration);
    ENDTURN_CALL(endturnExploration);
    if (isEdict(EDICT_EXPLORATION)) ENDTURN_CALL(endturnExploration);
    if (Game.project[PROJECT_DEEPSPACEEXPEDITIONS] && Game.turn % 2 != 0) ENDTURN_CALL(endturnExploration);
    ENDTURN_CALL(updateRecon);
    // Without the perk no rift is sealed. With it, every player planet whose rift is above 8 has
    // it set to 1 and gets a report.
    if (!Game.empireperk[EMPIREPERK_CANSEALRIFTS]) return;
    for (int p = 1; p < PLANET_NUM; p++) {
        CPlanet& pl = Planet[p];
        if (pl.owner != PLAYEROWNERID || pl.rift <= 8) continue;
        pl.rift = 1;
        addReportPlanet(REPORT_SCIENCE, p, "Rift sealed",
                        "Your scientists sealed transdimensional rift on %s. It no longer connects to another "
                        "dimension.",
                        pl.name);
    }
}

// audiencethisturn is cleared and the event upkeep runs every turn. The scheduled day fires once
// the turn reaches nextaudience.
void endturnAudienceDay() {
    Game.audiencethisturn = 0;
    ENDTURN_CALL(audienceEventEndTurn);
    if (Game.turn < Game.nextaudience) return;
    // The next audience day is scheduled audiencefrequency turns ahead: on turn 20 with frequency
    // 10, it is turn 30.
    Game.nextaudience = clampAmount((long long)Game.turn + Gamerules.audiencefrequency);
    Game.audiencethisturn = 1;
    ENDTURN_CALL(audienceScheduledEndTurn);
    // requestclearaudience makes the next endTurn call audienceRessolve early in its sequence,
    // before research, and then clear the flag.
    Game.unressolvedaudience = 1;
    Game.requestclearaudience = 1;
    addReport(REPORT_AUDIENCE, "Audience day!", "%s",
              "Hordes of annoying imperial officials, alien ambassadors, mad scientists, etc, etc are to invade "
              "your privacy.");
}

// Only a negative treasury costs prestige, one point a turn for as long as it stays negative.
void endturnTreasury() {
    if (Game.money >= 0) return;
    Game.prestige -= 1.0f;
    addReport(REPORT_MISC, "Prestige loss", "%s", "You lost 1 prestige due to negative treasury.");
    // The warning compares prestige after this turn's loss, bonus included, against 3.
    if ((long double)Game.prestige + Game.prestigebonus < 3.0)
        addReport(REPORT_PRESTIGE, "WARNIG!", "%s", "If your prestige falls to zero you will lose the game!");
}

// The mode is switched through MAIN_MODE, and the just-changed flag is set. endturnGameOver passes
// 5 and endturnVictory passes 6.
static void gameEnds(int mode) {
    MAIN_MODE = mode;
    MAINMODE_JUSTCHANGED = 1;
}

// The game-over cheat makes this return 0 with no check. Otherwise both checks run, so both
// reports can appear in one turn.
int endturnGameOver() {
    if (Settings.cheatdisablegameover) return 0;
    int ended = 0;
    if ((long double)Game.prestige + Game.prestigebonus <= 0) {
        addReport(REPORT_MISC, "GAME OVER", "%s", "The prestige of the empire has fallen to 0.");
        ended = 1;
    }
    const int capital = Game.capitalplanetid;
    // A capital id outside the planet table counts as a fallen capital.
    if (capital < 0 || capital >= PLANET_NUM || Planet[capital].owner != PLAYEROWNERID) {
        addReport(REPORT_MISC, "GAME OVER", "%s", "The capital of the Empire has fallen.");
        ended = 1;
    }
    if (ended) {
        gameEnds(5);
        Game.gameover = 1;
    }
    return ended;
}

// Victory upkeep runs every turn. The check itself is skipped in the set-up turn, and only a
// result of exactly 1 counts as a win.
int endturnVictory() {
    ENDTURN_CALL(empireVictoryEndTurn);
    if (Game.setupmode || ENDTURN_CALL(empireCheckVictoryConditions) != 1) return 0;
    addReport(REPORT_MISC, "CONGRATULATIONS", "%s", "You have achieved victory! Long live the Emperor!");
    // With continueaftervictory set, the report is still given and 1 is returned, but the game's
    // mode stays as it is.
    if (!Game.continueaftervictory) gameEnds(6);
    return 1;
}

void endturnScoreAndHallOfFame(int gameended) {
    // A game continued after victory keeps its score frozen and never enters the hall of fame
    // again.
    if (Game.continueaftervictory) return;
    ENDTURN_CALL(endturnUpdateScore);
    if (gameended) ENDTURN_CALL(highscoreAdd);
}

// A frequency of 0 turns autosave off. With 10, turns 10, 20 and 30 are saved. The set-up turn
// never saves.
void endturnAutosave() {
    const int every = Settings.autosavefrequency;
    if (every == 0 || Game.turn % every != 0 || Game.setupmode) return;
    const int status = ENDTURN_CALL(gameSave, ENDTURN_AUTOSAVE, SAVEGAME_AUTOSAVE);
    Debug("Autosave (status:%d)\n", status);
    if (status == SAVEGAME_OK) return;
    // The writer keeps the previous file when it fails and tells the player why.
    Log.e("Autosave failed (status:%d)\n", status);
    addReport(REPORT_MISC, "Autosave failed",
              "The game could not be saved to %s. The previous autosave, if any, is kept.", ENDTURN_AUTOSAVE);
}

void endTurn() {
    // While B_MODE is set the whole turn is skipped, counter included.
    if (B_MODE) return;                              // 1
    Debug("[endturn] Begin (turn %d)\n", Game.turn); // 2
    // The reports are cleared before the counter moves, so every report this call adds belongs to
    // the new turn.
    ENDTURN_CALL(reportsClearAll);
    // The counter is raised at the start, so every later step sees the new turn number.
    Game.turn += 1;                      // 3
    ENDTURN_CALL(financesBudgetEndTurn); // 4
    ENDTURN_CALL(endTurnScenario);       // 5
    if (Game.requestclearaudience) {     // 6
        ENDTURN_CALL(audienceRessolve);
        Game.requestclearaudience = 0;
    }
    if (!Game.setupmode) ENDTURN_CALL(researchEndTurn); // 7
    ENDTURN_CALL(updateCommRangeAndShipyardTravelTime); // 8
    ENDTURN_CALL(endturnStabilityBase);                 // 9
    ENDTURN_CALL(productionResetOwners);                // 10
    // The prestige bonus starts from 0 each turn, before the production and research steps that
    // follow.
    Game.prestigebonus = 0;                             // 11
    ENDTURN_CALL(garrisonRecruitBase);
    ENDTURN_CALL(endturnPlanetInfrastructureConstruction);       // 12
    ENDTURN_CALL(productionPlanetPass1);                         // 13
    ENDTURN_CALL(productionPhases);                              // 14
    ENDTURN_CALL(researchUpdateAll);                             // 15
    ENDTURN_CALL(productionFoodMineralsShipyards);               // 16
    ENDTURN_CALL(militaryFleetProduceEndTurn);                   // 17
    ENDTURN_CALL(productionLuxuryAndHappiness);                  // 18
    ENDTURN_CALL(endturnPlanetPass2);                            // 19
    ENDTURN_CALL(endturnAveragesPoolsAndTrade);                  // 20
    ENDTURN_CALL(updateOwnerStatsBasedOnPlanetsEndTurnOrBattle); // 21
    ENDTURN_CALL(endturnColonization);                           // 22
    ENDTURN_CALL(endturnCreateMissingGarrisons);                 // 23
    ENDTURN_CALL(personnelAgingEndTurn);                         // 24
    ENDTURN_CALL(endturnAutoAssignPersonnelIfNeeded);            // 25
    ENDTURN_CALL(endturnRebelPointsGeneration);                  // 26
    ENDTURN_CALL(endturnClearMarks);                             // 27
    // The computer races act with the previous turn number. The recorder logs that number, and the
    // counter is raised again straight after.
    Game.turn -= 1;                                              // 28
    if (RECORDER) RECORDER->push_back("Game.turn=" + std::to_string(Game.turn));
    if (!Game.setupmode) ENDTURN_CALL(aiEndTurn, 0);
    Game.turn += 1;
    ENDTURN_CALL(diplomacyEndTurn);                            // 29
    ENDTURN_CALL(endturnSquadronArrival);                      // 30
    ENDTURN_CALL(militaryShipMovementProductionRepairEndTurn); // 31
    ENDTURN_CALL(militaryFleetReassignEndTurn);
    ENDTURN_CALL(endturnConstructDefenceAndInfantry); // 32
    ENDTURN_CALL(endturnArmyReassignEndTurn);
    ENDTURN_CALL(militaryUpdateSummary);                    // 33
    ENDTURN_CALL(financesIncomeEndTurn);                    // 34
    // Battles run outside the set-up turn, or inside it when the development start-in-battle
    // setting is on. Non-player battles are auto-resolved only when that setting asks for it.
    if (!Game.setupmode || Settings.devstartinbattlemode) { // 35
        ENDTURN_CALL(battleEndTurn);
        if (Settings.endturnautoressolvenonplayerbattles) ENDTURN_CALL(battleAutoRessolveNonPlayerAndOnesideonly);
    }
    ENDTURN_CALL(endturnFleets); // 36
    if (!Game.setupmode) {
        ENDTURN_CALL(endturnExplorationStep); // 37
        ENDTURN_CALL(endturnAudienceDay);     // 38
    }
    ENDTURN_CALL(endturnTreasury);                                                                   // 39
    int gameended = ENDTURN_CALL(endturnGameOver);                                                   // 40
    // Either a game over or a victory marks the game as ended for the score and hall-of-fame step.
    if (ENDTURN_CALL(endturnVictory)) gameended = 1;                                                 // 41
    ENDTURN_CALL(endturnScoreAndHallOfFame, gameended);                                              // 42
    if (Settings.devEnableTestMilitaryStacksIntegrity) ENDTURN_CALL(devTestMilitaryStacksIntegrity); // 43
    ENDTURN_CALL(devENDTURNTestOwnerMilitaryIntegrity);
    // The turn's later steps (audiences, court, treasury) changed what the
    // modifiers are derived from: derive them again, so that the next turn
    // starts from the values a reloaded save derives too.
    endturnDeriveModifiers();
    // The counter stops at the last turn a saved game holds.
    if (Game.turn > SAVE_TURN_MAX) Game.turn = SAVE_TURN_MAX;
    // The autosave comes after the modifiers are derived again and the turn is capped, so the file
    // holds the same figures the running game goes on with.
    ENDTURN_CALL(endturnAutosave);          // 44
    ENDTURN_CALL(flotillaInterfaceEndTurn); // 45
    // The screen's highlighted planet and its courtier and audience selections are cleared, so
    // none carries into the new turn.
    HIGHLIGHTED_PLANET = 0;
    SELECTED_COURTIER = 0;
    SELECTED_AUDIENCE = 0;
    // The reports are prepared last, after every step has added its own.
    ENDTURN_CALL(reportsPrepareAfterEndTurn);
    Debug("[endturn] End\n");
}
