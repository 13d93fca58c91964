// Eras and random events: the era change with its effects, the player's base
// happiness, the three random events, the computer races' technology level
// per era, and the names, texts and pictures that show an era.
#pragma once

// Combat bonuses of the computer races from their era technology level.
void endturnUpdateAITechEraProgress();
// Chance in percent of the officials' events (event 2 halves it) after
// `sincelast` turns since the event last fired.
long double scenarioOfficialsEventChance(int sincelast);
// Prestige the player receives at an era's end: planets and population terms.
long double scenarioEraPrestigeFromPlanets();
long double scenarioEraPrestigeFromPopulation();
// Name and descriptions of an era effect; nullptr name for an unknown one.
const char* scenarioEraName(int effect);
const char* scenarioEraReportDescription(int effect);
const char* scenarioEraSummaryDescription(int effect);
// Picture file of an event picture id (under data/images/events/).
const char* scenarioGetEventImage(int id);

// The era step of the end of turn (nothing in the set-up turn).
void endTurnScenario();
