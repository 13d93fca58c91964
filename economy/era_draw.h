// The era as the screens print it, at the text cursor.
#pragma once

// The body of a new-era report.
void scenarioShowReportNewEra();
// The era block of the Empire screen's summary.
void scenarioShowEra();
