// The court's pages inside the Empire screen: the audience hall (L_MODE 8)
// and the court with its departments (L_MODE 18).
#pragma once

void runAudience();
void runCourt();
