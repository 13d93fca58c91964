// Markers that stand for militaries and move orders on the star map, the
// squadron panel and the battle pages, and the fleet officer box.
#pragma once

class CMilitary;

void militaryDraw(int x, int y, int s, CMilitary* m, int mode);
void militaryDrawMultiple(int x, int y, int s, CMilitary* m, int num, int fleet, int mode);
void militaryDrawMoveMarker(int x, int y, int s, int oid, int time, int intransit, int mode);
void miliaryDrawOfficerPortrait(int office, int fleet, int flotilla, int officerid, int x, int y);

// The tint of an owner's markers: the owner's colour, brightened by 1.3 for
// everybody but the player (components may exceed 255; drawing clamps them).
void militaryGetOwnerMarkerColor(int oid, int& r, int& g, int& b);
