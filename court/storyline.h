// Storylines: the long-running story threads that the audiences advance.
#pragma once

// Six fresh storylines; 2 always active, 1 when the invaders come at all.
void audienceStorylineNewGame();
