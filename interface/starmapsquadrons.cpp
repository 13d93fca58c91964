// Squadrons on the star map: each planet's cached list of the squadrons that
// stand at it or are bound for it, their grouping into individual markers,
// move markers and per-owner stacks, the marker under the mouse, and the
// drawing of phase 4 of the main map.
#include "interface/starmap.h"

#include "engine/easydraw.h"
#include "engine/ini.h"
#include "engine/input.h"
#include "interface/starmap_internal.h"
#include "military/military.h"
#include "military/military_draw.h"
#include "model/globals.h"
#include "model/planet.h"

#include <climits>

// Draws the squadrons of one planet on the star map and records which marker is under the mouse.
// Each planet caches indices into Military of active squadrons standing at it or bound for it,
// rebuilt after a turn change or cache invalidation. mapCountSquadrons totals the stationary
// visible ones into player figures and per-owner foreign slots in TmpMapUnit. starmapDrawSquadrons
// then draws single markers and move markers, fans or piles foreign stacks, and stacks the
// player's squadrons when there are two or more.
SMapUnit TmpMapUnit[MAPUNIT_NUM];

namespace {
int shownCount(const CMilitary& m) { return Settings.showmaptonnage ? m.tonnage : m.ships; }

int activeSquadron(const CMilitary& m) { return m.status > 0 && m.type == MILTYPE_SQUADRON; }

// Foreign squadrons in transit stay hidden unless the developer shows them.
int visibleInTransit(const CMilitary& m) {
    return m.owner == PLAYEROWNERID || !m.intransit || Settings.devshowenemyintransit;
}

// Top-left corner of a square of side f centred on a screen point.
int corner(int c, long double f) { return (int)(c - f / 2); }
} // namespace

void mapBuildMilitaryList(int p) {
    if (p < 1 || p >= PLANET_HARD_NUM) return;
    // A new turn moves squadrons everywhere without telling the map.
    static int listsTurn = INT_MIN;
    // INT_MIN as the start value forces an invalidation on the first call.
    if (Game.turn != listsTurn) {
        listsTurn = Game.turn;
        mapInvalidateCache();
    }
    CPlanetCache& c = PlanetCache[p];
    if (c.statusmapmilitarycache) return;
    // The list holds indices, so readers bounds-check them against Military before use.
    c.mapMilitaryIndex.clear();
    for (size_t n = 0; n < Military.size(); n++) {
        const CMilitary& m = Military[n];
        if ((m.planet == p || m.planetdst == p) && activeSquadron(m)) c.mapMilitaryIndex.push_back((int)n);
    }
    c.statusmapmilitarycache = 1;
}

void mapCountSquadrons(int p, CMapSquadronGroups& g) {
    g.clear();
    // Every slot is reset first, so TmpMapUnit describes only the planet of the latest call.
    for (SMapUnit& u : TmpMapUnit) {
        u.status = 0;
        u.sum = 0;
    }
    mapBuildMilitaryList(p);
    if (p < 1 || p >= PLANET_HARD_NUM) return;
    for (int idx : PlanetCache[p].mapMilitaryIndex) {
        if (idx < 0 || idx >= (int)Military.size()) continue;
        CMilitary& m = Military[idx];
        // Squadrons with any destination are left out here because they are drawn as move markers
        // instead.
        if (m.planet != p || m.planetdst != 0 || !activeSquadron(m) || !visibleInTransit(m)) continue;
        if (m.owner == PLAYEROWNERID) {
            g.countP++;
            g.playerrep = &m;
            g.sumP += shownCount(m);
            // Squadrons with fleet 0 leave this alone; fleets 3 and 3 give 3, while 3 and 4 give
            // -1, which becomes 0 below.
            if (m.fleet != 0) g.playerfleet = (g.playerfleet == 0 || g.playerfleet == m.fleet) ? m.fleet : -1;
        } else {
            g.countE++;
            // Owners outside the stack table (corrupt data) are counted but
            // never stacked, and they must not widen the range the stacks are
            // drawn from.
            if (m.owner < 0 || m.owner >= MAPUNIT_NUM) continue;
            SMapUnit& u = TmpMapUnit[m.owner];
            u.status = 1;
            u.basef = &m;
            u.sum += shownCount(m);
            // Strict comparison: on equal sums the owner that reached the sum first stays in
            // front.
            if (u.sum > g.bestsum) {
                g.bestsum = u.sum;
                g.frontowner = m.owner;
            }
        }
        if (m.owner < g.lowest) g.lowest = m.owner;
        if (m.owner > g.highest) g.highest = m.owner;
    }
    if (g.playerfleet == -1) g.playerfleet = 0;
}

int mapSquadronGroup(int p, int idx) {
    if (idx < 0 || idx >= (int)Military.size() || p < 1 || p >= PLANET_NUM) return MAPGROUP_NONE;
    const CMilitary& m = Military[idx];
    // Matches both standing and incoming squadrons, unlike the counting above.
    if ((m.planet != p && m.planetdst != p) || !activeSquadron(m) || !visibleInTransit(m)) return MAPGROUP_NONE;
    if (!starmapHasRecon(p) && m.owner != PLAYEROWNERID) return MAPGROUP_NONE;
    int group = MAPGROUP_NONE;
    if (m.owner == PLAYEROWNERID && m.planetdst == 0) group = MAPGROUP_PLAYER;
    if (m.planetdst != 0) group = MAPGROUP_MOVEMARKER;
    // Later assignments take precedence: a moving foreign squadron is FOREIGN, a moving player
    // squadron is MOVEMARKER.
    if (m.owner != PLAYEROWNERID) group = MAPGROUP_FOREIGN;
    return group;
}

int mapSquadronMarkerMode(int p, int idx) {
    if (idx < 0 || idx >= (int)Military.size()) return 0;
    const CMilitary& m = Military[idx];
    int mode = 0;
    if (m.intransit || m.planetdst == p) mode = 1;
    // A squadron that is not in transit and whose source is p gets mode 2 even if its destination
    // is also p.
    if (!m.intransit && m.planetsrc == p) mode = 2;
    return mode;
}

void starmapDrawSquadrons(int p) {
    if (p < 1 || p >= PLANET_NUM) return;
    const long double zoom = MAPZOOM;
    // Side is the larger of 30*zoom and 10*zoom+20: zoom 1 gives 30, zoom 0.5 gives 25, so markers
    // never drop below 20; f is then 27 at zoom 1.
    const int S = (int)(zoom * 30 > zoom * 10 + 20 ? zoom * 30 : zoom * 10 + 20);
    const long double f = S * 0.9L;
    const int X = Planet[p].x, Y = Planet[p].y;

    CMapSquadronGroups g;
    mapCountSquadrons(p, g);

    const int prevHover = MAPPREVMOUSEOVERPLANET == p && MAPPREVMOUSEOVERFLOTILLA != 0;
    int hitgroup = 0, hit = 0, outlined = 0;
    static CMapImage outlineImg, outlineMoveImg;
    for (int idx : PlanetCache[p].mapMilitaryIndex) {
        int group = mapSquadronGroup(p, idx);
        if (group == MAPGROUP_NONE) continue;
        CMilitary& m = Military[idx];
        // Player markers sit 5 map units left of the planet, move markers centred, foreign markers
        // 5 right, all 5 above.
        const int dx = group == MAPGROUP_PLAYER ? -5 : (group == MAPGROUP_MOVEMARKER ? 0 : 5);
        const int cx = mapToScreenX((float)(X + dx)), cy = mapToScreenY((float)(Y - 5));
        const int left = corner(cx, f), top = corner(cy, f);
        // The first marker in list order that contains the mouse wins; hover is only set here,
        // never cleared.
        if (!hit && MOUSEX >= left && MOUSEY >= top && MOUSEX <= left + f && MOUSEY <= top + f) {
            MAPMOUSEOVERFLOTILLA = idx;
            MAPMOUSEOVERPLANET = p;
            hitgroup = group;
            hit = 1;
        }
        long double side = f;
        // Enlarging needs last frame's hover on this planet and a marker of the same group already
        // hit earlier in this frame's list; the outline is drawn once, behind the first of them.
        if (prevHover && group == hitgroup) {
            if (!outlined) {
                // Equals f * 1.5, so 40 pixels when S is 30.
                long double o = S * 0.9L * 1.2L * 1.25L;
                int img = group == MAPGROUP_MOVEMARKER
                              ? internal_starmapImage(outlineMoveImg, "data/images/flotilla-movemarker-outline.png")
                              : internal_starmapImage(outlineImg, "data/images/flotilla-outline.png");
                gSetColor(255, 255, 255, 255);
                if (img) gBlit(img, corner(cx, o), corner(cy, o), (int)o, (int)o);
                outlined = 1;
            }
            side = f * 1.2L;
        }
        const int mode = mapSquadronMarkerMode(p, idx);
        // Foreign squadrons get no single marker; they only take part in hit testing and are drawn
        // as stacks below.
        if (group == MAPGROUP_MOVEMARKER)
            militaryDrawMoveMarker(corner(cx, side), corner(cy, side), (int)side, m.owner, m.eta - Game.turn,
                                   m.intransit, mode);
        else if (group == MAPGROUP_PLAYER && g.countP < 2)
            militaryDraw(corner(cx, side), corner(cy, side), (int)side, &m, mode);
    }

    if (g.countE > 0 && starmapHasRecon(p)) {
        const long double side = prevHover ? f * 1.2L : f;
        const int fan = p == MAPMOUSEOVERPLANET;
        // Stacks start at the foreign marker position and step 30 right while the mouse is on this
        // planet, otherwise 8 right and 1 down so they pile up.
        long double wx = 3.0L * (X + 5), wy = 3.0L * (Y - 5);
        // Clamps the range to the TmpMapUnit table.
        int lo = g.lowest < 0 ? 0 : g.lowest, hi = g.highest >= MAPUNIT_NUM ? MAPUNIT_NUM - 1 : g.highest;
        for (int pass = 0; pass < 2; pass++) {
            for (int o = lo; o <= hi; o++) {
                if (!TmpMapUnit[o].status || !TmpMapUnit[o].basef) continue;
                // Pass 0 draws every owner but the front one and pass 1 only the front one, so the
                // largest stack is drawn last, on top.
                if ((pass == 0) == (o == g.frontowner)) continue;
                const int cx = internal_worldToScreenX(wx), cy = internal_worldToScreenY(wy);
                militaryDrawMultiple(corner(cx, side), corner(cy, side), (int)side, TmpMapUnit[o].basef,
                                     TmpMapUnit[o].sum, 0, 0);
                wx += fan ? 30 : 8;
                wy += fan ? 0 : 1;
            }
        }
    }

    // With two or more player squadrons one stack replaces the single markers, labelled with the
    // shared fleet id or 0.
    if (g.countP > 1 && g.playerrep) {
        const long double side = prevHover ? f * 1.2L : f;
        const int cx = mapToScreenX((float)(X - 5)), cy = mapToScreenY((float)(Y - 5));
        militaryDrawMultiple(corner(cx, side), corner(cy, side), (int)side, g.playerrep, g.sumP, g.playerfleet, 0);
    }
}
