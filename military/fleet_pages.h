// The fleets' pages: the Fleet screen with its Squadrons, Shipyard, Officers,
// Orders and rename pages, and the squadron panel with the squadron details.
#pragma once

void runFleet();            // L_MODE 10
void runFlotillaSelector(); // L_MODE 3

// Fleet screen parts (military/fleet_page.cpp).
void drawFleetRightImage();
void drawFleetCrestBox(int sx, int sy, int ex);
void runFleetSquadrons(int sx, int sy);
void runFleetOrders(int sx, int sy);
void runFleetRename(int sx);
void runFleetShipyard(int sx, int sy);
void runFleetOfficers(int sx, int sy);

// The squadron panel and details (military/squadron_box_page.cpp).
class CMilitary;
void runFlotillaBox(int x, int y, int w, int h, CMilitary* m, int id, int index, int process, int render);
void processFlotillaBox(CMilitary* m, int id, int index);
void drawFlotillaBox(int x, int y, int w, int h, CMilitary* m, int id, int index);
// The squadron's hover text (a copy of the one remembered string).
const char* squadronGetTooltip(int id);
void squadronSwitchToDetailsMode(int id);
void squadronRunDetailsSubpage(int sx, int sy, int ex, int ey);

// Page state back to a fresh program's (the screens' reset).
void squadronPagesReset();
void fleetOfficersReset();
void fleetPageReset();
