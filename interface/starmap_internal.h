// Shared between the star map's own files only: the zoom of the main map
// while the minimap is drawn, the minimap's closing work and the image ids
// the drawing resolves once per file name.
#pragma once

// MAPZOOM as it was when the current starmapDisplay call began.
float internal_starmapSavedZoom();
// Minimap drag and view rectangle (end of a minimap drawing).
void internal_minimapEpilogue();
// Image id of a file name, resolved on first use and then remembered in
// cache (a failed load is remembered as -1 and gives 0).
int internal_starmapImage(int& cache, const char* filename);
// The committed hover planet of the drawing under way (0 none).
int internal_starmapHoverPlanet();

// Move hint text for a squadron move from planet `from` to planet `to`; sets
// the text colour. Returns a static text overwritten by the next call.
const char* flotillaGetMapETAString(int from, int to);
