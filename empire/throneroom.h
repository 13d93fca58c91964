// The Empire screen (L_MODE 8 and its tabs 12..19).
#pragma once

void runThroneroom();
