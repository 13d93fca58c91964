// Officials: creation, ageing and removal.
#pragma once

void personnelAgingEndTurn();
// A new governor for a planet; returns the official's id, 0 when none was made.
int personnelCreateRandomGovernor(int planet);
// A new official of an office; returns its id, 0 when none was made.
int personnelCreateRandomOfficial(int office);
// Applies a research training kind (0..31) to every official already in service.
void personnelTrainPersonnel(int kind);
