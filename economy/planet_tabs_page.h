// The Overview and Economy tabs of the planet screen, each drawn from the tab
// origin (sx, sy) below the header.
#pragma once

class CPlanet;
class CPlanetOwner;

void planetRunOverview(int pid, CPlanet* p, CPlanetOwner* po, int sx, int sy);
void planetRunEconomy(CPlanet* p, CPlanetOwner* po, int sx, int sy);
