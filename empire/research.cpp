// Research of the player's empire: the science fields and technologies of a
// new game, points and shares, costs, the research step of the end of turn,
// the field ranking, the accelerated start and the queue and focus rules.
#include "empire/research.h"
#include "empire/modifiers.h"

#include "empire/research_records.h"
#include "empire/techtable.h"
#include "engine/engine.h"
#include "engine/numeric.h"
#include "model/globals.h"
#include "model/report_records.h"
#include "model/savefields.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {
// Indexed by field number; slot 0 is never read, since newgameResearch names only fields 1 to 5.
const char* const FIELDNAME[6] = {"", "Construction", "Energy", "Electronics", "Bio-Chemistry", "Sociology"};
const char* const FIELDDESC[6] = {
    "",
    "Construction focuses on mechanical stuff\nThere is a lot of ship hulls and buildings.",
    "Energy focuses on shields, weapons, power plants\nAll hulls from here have decent shields and High Energy "
    "Capacitors.",
    "Electronic brings you better computers, scanners, etc\nAll hulls from here have Tactical net and frequently "
    "good electronics warfare capabilities.",
    "Bio-Chemistry focuses on better materials and bio upgrades\nCyberimplants, better armor for ships, can have "
    "also other weird stuff.",
    "Sociology is a bit of everything.\nMostly dealing with population, morale and diplomacy, but not only.",
};

// A field number is usable only when it is one of the five sciences and the field list already
// holds it, so callers may index ResearchField directly after this check. Before newgameResearch
// fills the list, every field fails.
int fieldOk(int f) { return f >= 1 && f <= 5 && f < (int)ResearchField.size(); }

// Highest level among the queued technologies of a field, 0 when none.
void recomputeQueuedLevel(int field) {
    // Recomputed from scratch rather than raised, so it can fall: queued levels 2 and 4 give 4,
    // and cancelling the 4 leaves 2. With nothing queued it drops to 0, below the field's own
    // level, which is why researchRaiseQueuedLevel runs before each legality check.
    int q = 0;
    for (const CResearch& r : Research)
        if (r.field == field && r.queue > 0 && r.level > q) q = r.level;
    ResearchField[(size_t)field].queuedlevel = q;
}

// A technology researched while still queued (the accelerated start, a free
// perk) leaves the queue without being paid for again; the entries after it
// move up, and a queue without a head keeps its gap. Each entry moves up by
// the researched ones before it, counted from their places gathered once: a
// drop at a time would walk the list for each of them.
void dropResearchedFromQueue(int field) {
    // Queue positions of the field's queued technologies that are already researched; they are
    // cleared in this same pass.
    std::vector<int32_t> dropped;
    for (CResearch& r : Research)
        if (r.field == field && r.queue > 0 && r.active) {
            dropped.push_back(r.queue);
            r.queue = 0;
        }
    if (dropped.empty()) return;
    // Sorted so that lower_bound counts, for any position, how many dropped places lie before it.
    std::sort(dropped.begin(), dropped.end());
    for (CResearch& o : Research)
        if (o.field == field && o.queue > 0)
            o.queue -= (int32_t)(std::lower_bound(dropped.begin(), dropped.end(), o.queue) - dropped.begin());
}
} // namespace

void newgameResearch() {
    // Reset before the table is defined, so the free-technology loop below is bounded by whatever
    // count techtableDefineAll leaves.
    DEFINE_RESEARCH_LAST = 0;
    ResearchField.clear();
    // Placeholder at index 0, so the sciences sit at indices 1 to 5 and match the field numbers
    // used everywhere else.
    ResearchField.push_back(CResearchField());
    for (int f = 1; f <= 5; f++) {
        CResearchField rf;
        rf.setName(FIELDNAME[f]);
        rf.setDesc(FIELDDESC[f]);
        ResearchField.push_back(rf);
    }
    // The only random draw: one of the five fields starts with the primary focus, which
    // updateResearchField below turns into its 50% share.
    ResearchField[(size_t)random(1, 5)].focus = 2;

    // 400 blank records. Ids the table does not define keep available at 0, so
    // researchIsTechnology and researchFieldTechnologies skip them.
    Research.assign(400, CResearch());
    ResearchEffect.clear();
    techtableDefineAll();

    // The perk marks the Sociology technologies of levels 1 to 3 researched and lifts the field's
    // level to the highest of them, without queuing or paying for them.
    if (Game.setup.perk[SETUPPERK_FREESOCIOLOGYTECHNOLOGIES]) {
        for (int id = 1; id <= DEFINE_RESEARCH_LAST && id < (int)Research.size(); id++) {
            CResearch& r = Research[(size_t)id];
            if (!r.available || r.field != RESEARCHFIELD_SOCIOLOGY || r.level > 3) continue;
            r.active = 1;
            if (ResearchField[RESEARCHFIELD_SOCIOLOGY].level < r.level)
                ResearchField[RESEARCHFIELD_SOCIOLOGY].level = r.level;
        }
    }
    // Shares depend on the focus drawn above, so points and costs are computed last.
    updateResearchField();
    updateResearchCost();
}

void researchAcceleratedStart(int levelresearchall) {
    // Every technology at or below the given level becomes researched, and each valid field's
    // level rises to the highest one marked. Queue entries are left as they are;
    // dropResearchedFromQueue removes them at the next end of turn.
    for (int id = 1; id < (int)Research.size(); id++) {
        CResearch& r = Research[(size_t)id];
        if (!r.available || r.level > levelresearchall) continue;
        r.active = 1;
        if (fieldOk(r.field) && ResearchField[(size_t)r.field].level < r.level)
            ResearchField[(size_t)r.field].level = r.level;
    }
}

void updateResearchCost() {
    // Example: a level 3 technology costs (30 + 40) times the multiplier, so 70 at a multiplier of
    // 1. The field's cost modifier is applied later, in researchPrice.
    for (CResearch& r : Research) r.cost = truncToAmount((10.0L * r.level + 40) * Gamerules.researchcostmultiplier);
}

int researchPointsFor(int numplanet, int pop, int modifier, int budgetmodifier) {
    // Half a point per planet, capped at 100, so planets beyond 200 add nothing.
    long double x = 0.5L * numplanet;
    if (x > 100) x = 100;
    int base = truncToInt(50 + x);
    // One more point per 4000 population, in integer division, so 12000 adds 3.
    base += pop / 4000;
    // An extreme game must not overflow: the points stay inside the saved range.
    const long double pts = (long double)base * ((long double)modifier + 100 + budgetmodifier) / 100.0L;
    return truncToAmount(pts);
}

void updateResearchField() {
    const COwner& p = Owner[PLAYEROWNERID];
    const int pts =
        researchPointsFor(p.numplanet, p.pop, Game.researchpointsmodifier, Game.budgetresearchpointsmodifier);
    Game.respts = pts;
    Game.resptsplus = pts;
    // Before the fields exist, only the empire totals are set.
    if (ResearchField.size() < 6) return;
    int primary = 0, secondary = 0;
    for (int f = 1; f <= 5; f++) {
        if (ResearchField[(size_t)f].focus == 2) primary = 1;
        if (ResearchField[(size_t)f].focus == 1) secondary = 1;
    }
    // Fields without focus share what the focused ones leave. No focus gives 100 / 5 = 20 each,
    // and a primary alone gives 50 / 4 = 12. A primary and a secondary give 25 / 3 = 8, so integer
    // division can leave the shares summing below 100 (50 + 25 + 3 * 8 = 99).
    int rest = 100, count = 5;
    if (primary) rest -= 50, count--;
    if (secondary) rest -= 25, count--;
    for (int f = 1; f <= 5; f++) {
        CResearchField& rf = ResearchField[(size_t)f];
        rf.respointspercent = rest / count;
        if (rf.focus == 2) rf.respointspercent = 50;
        if (rf.focus == 1) rf.respointspercent = 25;
        // Widened so that a large point total times the percent cannot overflow int. The gain is
        // truncated: 63 points at 12% give 7.
        rf.respointsgain = (int)((long long)pts * rf.respointspercent / 100);
    }
}

void researchRecalculateFieldRankAndInventionLevel() {
    if (ResearchField.size() < 6) return;
    // Selection ranking: each pass takes the unranked field with the highest level, and the strict
    // comparison keeps the lower field number on a tie. For example, levels 3,5,5,1,2 give ranks
    // 3,1,2,5,4.
    for (int f = 1; f <= 5; f++) ResearchField[(size_t)f].rank = 0;
    for (int rank = 1; rank <= 5; rank++) {
        int best = 0;
        for (int f = 1; f <= 5; f++) {
            if (ResearchField[(size_t)f].rank) continue;
            if (!best || ResearchField[(size_t)f].level > ResearchField[(size_t)best].level) best = f;
        }
        ResearchField[(size_t)best].rank = rank;
    }
}

int researchPrice(int id) {
    // Out-of-range ids cost 0, and a technology with a bad field pays its base cost (modifier
    // 100).
    if (id < 0 || id >= (int)Research.size()) return 0;
    const CResearch& r = Research[(size_t)id];
    const int modifier = fieldOk(r.field) ? ResearchField[(size_t)r.field].costmodifier : 100;
    // Example: cost 70 with a field cost modifier of 80 gives 70 * 80 / 100 = 56.
    return (int)((long long)r.cost * modifier / 100);
}

void researchEndTurn() {
    // Points and costs are refreshed first, so this turn's gains and prices follow the current
    // planets, population and cost multiplier.
    updateResearchField();
    updateResearchCost();
    if (ResearchField.size() < 6) return;
    // Set to 1 for each field that had anything queued when its step ran, including a head
    // completed this turn.
    int queued[6] = {0};
    for (int f = 1; f <= 5; f++) {
        const long long sum = (long long)ResearchField[(size_t)f].respoints + ResearchField[(size_t)f].respointsgain;
        // Capped at two billion, so the accumulated points stay inside int.
        ResearchField[(size_t)f].respoints = (int)std::min(sum, 2000000000LL);
        // Technologies researched by other means leave the queue first, so the head checked below
        // is one still to be paid for.
        dropResearchedFromQueue(f);
        for (int id = 0; id < (int)Research.size(); id++) {
            CResearch& r = Research[(size_t)id];
            if (r.field != f || r.queue == 0) continue;
            queued[f] = 1;
            // Only position 1 may complete; the other entries just mark the field as queued. A
            // head that costs more than the field holds leaves the points to carry over.
            if (r.queue != 1) continue;
            const int price = researchPrice(id);
            if (ResearchField[(size_t)f].respoints < price) continue;
            ResearchField[(size_t)f].respoints -= price;
            if (ResearchField[(size_t)f].level < r.level) ResearchField[(size_t)f].level = r.level;
            r.active = 1;
            // Runs at each completion, so the modifiers are rebuilt with this technology in place
            // before the next field's step.
            researchUpdateAll();
            addReportImageEx(REPORT_RESEARCH, 100, f, id, "Research",
                             "New technology '%s' from the %s field has been researched.", r.name,
                             ResearchField[(size_t)f].name);
            for (CResearch& o : Research)
                if (o.field == f && o.queue > 0) o.queue--;
            break;
        }
    }
    int anyEmpty = 0;
    for (int f = 1; f <= 5; f++)
        if (!queued[f]) anyEmpty = 1;
    // The notice lists each field that had nothing queued; Settings can switch it off.
    if (anyEmpty && !Settings.disableresearchemptyqueuewarning) {
        std::string text = "No research queued in fields:";
        for (int f = 1; f <= 5; f++)
            if (!queued[f]) text += std::string(" ") + ResearchField[(size_t)f].name;
        text += ". You can disable this notice in options.";
        addReport(REPORT_RESEARCH, "No research queued", "%s", text.c_str());
    }
    // The whole recomputation, hull unlocks included: the catalogue rebuilt
    // alone would leave every hull locked until the next one.
    researchUpdateAll();
}

// --- Queue and focus rules ---------------------------------------------------------------

int researchIsTechnology(int id) {
    // Id 0 is never a technology, and neither is an undefined record or one with a field outside
    // 1..5.
    return id > 0 && id < (int)Research.size() && Research[(size_t)id].available && fieldOk(Research[(size_t)id].field);
}

std::vector<int> researchFieldTechnologies(int field) {
    std::vector<int> ids;
    for (int id = 1; id < (int)Research.size(); id++)
        if (Research[(size_t)id].available && Research[(size_t)id].field == field) ids.push_back(id);
    // stable_sort keeps ascending id order among technologies of the same level.
    std::stable_sort(ids.begin(), ids.end(),
                     [](int a, int b) { return Research[(size_t)a].level < Research[(size_t)b].level; });
    return ids;
}

int researchQueueHead(int field) {
    // Returns the lowest id at position 1, or 0 when the field has none.
    for (int id = 0; id < (int)Research.size(); id++)
        if (Research[(size_t)id].field == field && Research[(size_t)id].queue == 1) return id;
    return 0;
}

void researchRaiseQueuedLevel(int field) {
    if (!fieldOk(field)) return;
    CResearchField& rf = ResearchField[(size_t)field];
    // Only raises, so a queuedlevel already above the field's level, from queued technologies, is
    // kept.
    if (rf.queuedlevel < rf.level) rf.queuedlevel = rf.level;
}

int researchIsIllegal(int id) {
    if (!researchIsTechnology(id)) return 1;
    const CResearch& r = Research[(size_t)id];
    // Example: a field at level 2 with nothing queued above it has queuedlevel 2, so levels up to
    // 3 are legal and level 4 is illegal (3 < 4).
    return ResearchField[(size_t)r.field].queuedlevel + 1 < r.level;
}

int researchQueueAdd(int id) {
    if (!researchIsTechnology(id)) return 0;
    CResearch& r = Research[(size_t)id];
    // Raised before the legality check, because recomputeQueuedLevel may have left it below the
    // field's level.
    researchRaiseQueuedLevel(r.field);
    if (r.active || r.queue > 0 || researchIsIllegal(id)) return 0;
    // The new entry goes after the largest position in the field, so a gap is kept: positions 2
    // and 3 make the next entry 4.
    int last = 0;
    for (const CResearch& o : Research)
        if (o.field == r.field && o.queue > last) last = o.queue;
    r.queue = last + 1;
    // Queuing a level 3 technology sets queuedlevel to 3, which makes level 4 legal next.
    recomputeQueuedLevel(r.field);
    return 1;
}

int researchQueueCancel(int id) {
    if (!researchIsTechnology(id) || Research[(size_t)id].queue <= 0) return 0;
    const int field = Research[(size_t)id].field;
    const int p = Research[(size_t)id].queue;
    // Cancelling position 2 of 1..4 empties positions 2, 3 and 4 and leaves the head. Cancelling
    // the head empties the whole queue.
    for (CResearch& o : Research)
        if (o.field == field && o.queue >= p) o.queue = 0;
    recomputeQueuedLevel(field);
    return 1;
}

void researchToggleFocus(int field, int focus) {
    if (!fieldOk(field) || (focus != 1 && focus != 2)) return;
    CResearchField& rf = ResearchField[(size_t)field];
    // Clicking the focus a field already holds takes it away. Otherwise every other field holding
    // that focus loses it first, so at most one field holds each focus. A field moving from
    // primary to secondary loses the primary, since it holds a single focus value.
    if (rf.focus == focus)
        rf.focus = 0;
    else {
        for (int f = 1; f <= 5; f++)
            if (ResearchField[(size_t)f].focus == focus) ResearchField[(size_t)f].focus = 0;
        rf.focus = focus;
    }
    // Shares follow the new focus at once, so the screen shows them before the end of turn.
    updateResearchField();
}
