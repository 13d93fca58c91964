// Shared between the star map's own files only: the world-to-screen
// transform, the zoom of the main map while the minimap is drawn, the
// minimap's closing work and the image ids the drawing resolves once per
// file name.
#pragma once

// A world point (map units x 3, already truncated where the caller needs
// it) on the main map's screen; mapToScreenX/Y apply it to map units.
int internal_worldToScreenX(long double wx);
int internal_worldToScreenY(long double wy);
// MAPZOOM as it was when the current starmapDisplay call began.
float internal_starmapSavedZoom();
// Minimap drag and view rectangle (end of a minimap drawing).
void internal_minimapEpilogue();
// An image id kept by the map, with the state of the image registry it was
// resolved in.
struct CMapImage {
    int id = 0; // -1: the lookup failed
    unsigned int generation = 0;
};
// Image id of a file name, resolved on first use and then remembered in
// cache (a failed lookup as -1, giving 0) while the registry is unchanged:
// once it was emptied, gave a slot another file or retries its failed
// pictures (the developer's reload), the name is looked up again.
int internal_starmapImage(CMapImage& cache, const char* filename);
