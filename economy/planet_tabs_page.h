// The tabs of the planet screen, each drawn from the tab origin (sx, sy)
// below the header.
#pragma once

class CPlanet;
class CPlanetOwner;

void planetRunOverview(int pid, CPlanet* p, CPlanetOwner* po, int sx, int sy);
void planetRunEconomy(CPlanet* p, CPlanetOwner* po, int sx, int sy);
void planetRunAdministration(CPlanet* p, int sx, int sy);
void planetRunStrategicWeapons(int pid, CPlanet* p, int sx, int sy);
void planetRunDev(int pid, CPlanet* p, int sx, int sy);
