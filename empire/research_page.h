// The research screen (L_MODE 40).
#pragma once

void runResearch();
// The technology list back at its first row (the screens' reset).
void researchPageReset();
