// The empire's modifiers, rebuilt from their sources.
#pragma once

// The whole recomputation, then the hull unlocks, then research points.
void researchUpdateAll();
void researchUpdateEffect();
void researchUpdateUnlockHull();
void internal_researchEffectApply(int kind, int value);
