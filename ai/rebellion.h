// The rebels of the Empire: outbreak when readiness is full, political
// takeovers of imperial planets, commissioning of rebel squadrons, roaming,
// the phase reports with growing prestige losses, and the end when crushed.
#pragma once

void aiProcessRebels();

// Prestige for crushing a rebellion after `rebellionturn` turns.
int aiRebellionCrushPrestige(int rebellionturn);
// Readiness reduction after the n-th rebellion crushed.
int aiRebellionReduction(int numcrushed);
// How many planets the first takeover turn marks.
int aiRebellionFirstTakeovers(int numplanets, int setupsize);
