// Tester views of the computer players, drawn by the Intelligence page and
// the developer panel.
#pragma once

// Tester views drawn at the text cursor (screens): the live plans of race
// `oid` (all races when oid <= 0) and the budget and offensive stocks of `oid`.
void intelligenceAIPlanViewer(int oid);
void intelligenceDevVariablesViewer(int oid);
