// The model's capacities, the limits of the running game and the fixed
// owner ids: what every record header may size its arrays with.
#pragma once

// Capacities of the tables (never change).
const int OWNER_HARD_MAX = 30;
const int OWNER_HARD_NUM = 31;
const int PLANET_HARD_MAX = 700;
const int PLANET_HARD_NUM = 701;
const int PRODUCT_HARD_MAX = 63;
const int RESOURCE_MAX = 255;
const int RESOURCE_NUM = 256;
const int PROJECT_MAX = 255;
const int CONTRACT_MAX = 255;
const int INSTITUTION_MAX = 16;
const int PLANETSUBSIDY_MAX = 8;

// Limits of the running game: a new game and loading change them, and every
// loop runs to the current values, not to the capacities.
extern int OWNER_MAX;  // highest owner id in use (30)
extern int OWNER_NUM;  // OWNER_MAX + 1
extern int PLANET_MAX; // highest planet id in use (500 until a game exists)
extern int PLANET_NUM; // PLANET_MAX + 1
extern int ERA_MAX;    // highest era of the running game
extern int ERA_HARD_MAX;
extern int PRODUCT_MAX;

// Fixed owner ids; 0 means nobody.
const int PLAYEROWNERID = 1;
const int REBELOWNERID = 2;
const int PIRATEOWNERID = 3;
const int HIVEOWNERID = 5;
const int ANNIHILATORSOWNERID = 15;
