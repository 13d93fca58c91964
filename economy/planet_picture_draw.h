// The large picture of one planet with its badges.
#pragma once

// The picture of planet id with its top-left corner at (sx, sy);
// isreportmode 1 leaves out the "Center" button.
void planetDrawPlanet(int isreportmode, int id, int sx, int sy);
