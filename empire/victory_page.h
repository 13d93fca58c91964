// The Victory page of the Empire screen: coronation progress, the glorious
// achievements, the victory and defeat conditions and the score. Drawn inside
// the Empire screen's frame.
#pragma once

void empireRunVictory();
