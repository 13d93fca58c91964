// The star map's move hint: the travel text of squadrontravel in its colour.
#include "military/squadron_maplabel_draw.h"

#include "engine/text.h"
#include "military/squadrontravel.h"

const char* flotillaGetMapETAString(int from, int to) {
    int rgb[3];
    const char* text = squadronMapETAText(from, to, rgb);
    tSetColor(rgb[0], rgb[1], rgb[2]);
    return text;
}
