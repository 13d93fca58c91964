// The computer players' first look at a new galaxy: long-standing desires and
// claims around their planets and homeworlds, then the influence maps.
#pragma once

void aiSetupPregame();
