// Squadron travel times along the lanes, the move order, each military's
// shipyard travel time, the map's move hint, and the admirals of the
// autonomous fleets guarding the empire's border sectors.
#pragma once

// Lane jumps from one planet to another, at most 9; 0 for the same planet,
// -1 when no route exists. Overwrites the planets' path-finding marks.
int squadronCalculateETA(int from, int to);

// The move hint's text for a move from `from` to `to`, with its colour in
// rgb[3]. The travel time is computed last and only when the text shows it.
const char* squadronMapETAText(int from, int to, int rgb[3]);

// Orders squadron `mid` to planet `to`: 1 when given, 0 when refused
// (unexplored or truce-held destination, no route, a squadron already in
// warp or of an autonomous fleet). An order to the squadron's own planet
// cancels its move.
int squadronGiveMoveOrder(int mid, int to);

void squadronUpdateShipyardTravelTime(int id);
void fleetAutonomousEndTurn();
void flotillaInterfaceEndTurn();
