// The tabs of the planet screen that change the planet: Administration,
// Strategic weapons and the developer tab.
#pragma once

class CPlanet;

void planetRunAdministration(CPlanet* p, int sx, int sy);
void planetRunStrategicWeapons(int pid, CPlanet* p, int sx, int sy);
void planetRunDev(int pid, CPlanet* p, int sx, int sy);
