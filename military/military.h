// The primitives that create, fill, hand over and disband militaries, and the
// consistency checks of the owners' lists. The records are in
// military/military_records.h.
#pragma once

#include "military/military_records.h"

extern int SELECTED_FLEET; // the fleet shown on the Fleet page

void internal_militaryAttachToOwner(int id);
void internal_militaryUnattachFromOwner(int id);
void internal_militaryAddForces(int id, int design, int num, int mode, int order);
void militaryAddForces(int id, int design, int num, int order);
int militaryCreate(int fleet, int planet, int owner);
int militaryCreateEx(int fleet, int planet, int status, int type, int owner);
void militaryTakeover(int id, int newowner);
void militaryDisband(int id);
// Forgets the free slots of Military and MilitaryStack: the lists were
// replaced, and the next creation reads them again from their records.
void militaryForgetFreeSlots();
void militaryUpdateAll();

// Consistency checks that only write to the log.
void devTestMilitaryStacksIntegrity();
void devENDTURNTestOwnerMilitaryIntegrity();
int devTestOwnerMilitaryIntegrity(int oid);
