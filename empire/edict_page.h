// The Edicts page of the Empire screen: the six categories, the selection and
// the issue button. Drawn inside the Empire screen's frame.
#pragma once

void empireRunEdict();
// Forgets the page's selection (the screens' reset).
void edictPageReset();
