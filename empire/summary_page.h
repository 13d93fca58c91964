// The Summary page of the Empire screen: prestige, planets, the era, the
// rebels and the imperial projects. Drawn inside the Empire screen's frame.
#pragma once

void empireRunSummary();
// 1 when the page lists the stability line: it added to the rebels last turn
// or the stability is negative.
int empireSummaryShowsStability(float fromstability, int stability);
