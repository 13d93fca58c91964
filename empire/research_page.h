// The research screen (L_MODE 40).
#pragma once

void runResearch();
