// Eras and their events: the era step's texts and pictures.
#pragma once

// Picture file of an event picture id (under data/images/events/).
const char* scenarioGetEventImage(int id);
// The body of a new-era report, at the text cursor.
void scenarioShowReportNewEra();
// The era block of the Empire screen's summary, at the text cursor.
void scenarioShowEra();
