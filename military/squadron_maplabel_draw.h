// The star map's move hint.
#pragma once

// The move hint's text for the star map (squadronMapETAText); also sets the
// text colour.
const char* flotillaGetMapETAString(int from, int to);
