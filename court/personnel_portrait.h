// Official boxes: the office bar with the office title, the portrait and the
// statistics area, and the full box the report page shows.
#pragma once

void personnelDrawPortrait(int officialid, int x, int y);
void personnelDrawFull(int id, int x, int y);
void personnelDrawOfficeBar(int office, int x, int y);
void personnelDrawStatsArea(int id, int x, int y, int includename);
// Title shown on the office bar ("" for an office without one).
const char* personnelGetOfficeTitle(int office);
