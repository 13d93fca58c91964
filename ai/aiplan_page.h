// The testers' view of the computer players' attack plans.
#pragma once

// Lists the live plans of owner `oid`, or of all owners when oid <= 0.
void intelligenceAIPlanViewer(int oid);
