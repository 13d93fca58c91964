// The computer races' economy: reserves mobilised when a race shrinks, the
// budget and the two stocks of offensives it feeds, and the reinforcement
// cycles that spend the budget on protect squadrons.
#pragma once

// Planets below which a race mobilises its reserves.
int aiMinDesirePlanets(int o);
// Mobilises or demobilises the reserves of race `o`.
void aiReservesCheck(int o);
// Budgets and offensive stocks of every computer owner.
void aiBudgetEndTurn(int setupmode);
// Reinforcement points and the ten reinforcement cycles.
void aiReinforceEndTurn(int setupmode);
// Budget of owner `o` before spending (what aiBudgetEndTurn sets), for the
// tester views; also the figure the budget step uses.
float aiComputeBudget(int o, int setupmode, float* upkeep);
