// Official boxes: the office bar with the office title, the portrait and the
// statistics area. The portrait itself is a placeholder panel for now; the
// layered portraits come with the portrait tables.
#pragma once

void personnelDrawPortrait(int officialid, int x, int y);
void personnelDrawOfficeBar(int office, int x, int y);
void personnelDrawStatsArea(int id, int x, int y, int includename);
// Title shown on the office bar ("" for an office without one).
const char* personnelGetOfficeTitle(int office);
