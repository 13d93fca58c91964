// The report page and the top menu's report folder buttons; the store they
// show is in model/report_records.h.
#pragma once

#include "model/report_records.h"

extern int REPORTRIGHTZONEINFOCUS;

// Paging of the report page: a position moved by delta wraps within 1..total.
int reportWrapPosition(int position, int total);

void reportsShowIcons(int sx, int sy, int ex, int ey);
void reportsShowAllPage();
void runReport();
void runReportArea(int sy, int ey);
