// The fleets' pages: the fleet screen and the squadron selector.
#pragma once

void runFleet();            // L_MODE 10
void runFlotillaSelector(); // L_MODE 3
