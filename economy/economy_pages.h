// The economy's pages: the planet screen, the planet list, finances and industry.
#pragma once

void runPlanet();     // L_MODE 1
void runPlanetList(); // L_MODE 6
void runFinances();   // L_MODE 21
void runIndustry();   // L_MODE 30

// Forget the pages' remembered state (the screens' reset).
void planetPageReset();
void planetListReset();
