// The empire's modifiers, rebuilt from their sources.
#pragma once

// The whole recomputation, then the hull unlocks, then research points.
// Returns 1 when a technology trained the officials for the first time
// (their statistics changed), else 0.
int researchUpdateAll();
void researchUpdateEffect();
void researchUpdateUnlockHull();
void internal_researchEffectApply(int kind, int value);
