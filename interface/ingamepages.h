// The pages and services of other subsystems that the in-game frame and the
// report page call. Each is declared here under its own name until its
// subsystem brings its header; interface/ingame_standins.cpp holds weak
// stand-ins (a plain page with its close button) that the real ones override.
#pragma once

// Pages of L_MODE, drawn by runGame.
void runPlanet();           // 1
void runFlotillaSelector(); // 3
void runPlanetList();       // 6
void runThroneroom();       // 8, 12..19
void runFleet();            // 10
void runBattleList();       // 20
void runFinances();         // 21
void runIndustry();         // 30
void runResearch();         // 40
void runDev();              // 97
// The battle screen, drawn alone while B_MODE is set.
void runBattle();
// The Save window of the quick menu (QM_MODE 3).
void runSave();

// Report bodies of other subsystems.
void personnelDrawFull(int id, int x, int y);
void battleShowBattleOverPlanet(int pid);
void scenarioShowReportNewEra();
