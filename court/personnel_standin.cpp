// Stand-ins for the officials: nobody ages and no official is made.
#include "court/personnel.h"
#include "engine/standin.h"

STANDIN void personnelAgingEndTurn() {}
STANDIN int personnelCreateRandomGovernor(int planet) {
    (void)planet;
    return 0;
}
STANDIN int personnelCreateRandomOfficial(int office) {
    (void)office;
    return 0;
}
STANDIN void personnelTrainPersonnel(int kind) { (void)kind; }
