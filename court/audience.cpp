// The audience queue and the recording interface through which a definition
// announces an event. A definition runs three times in an audience's life
// (scheduling, display, resolution); texts go to AudienceTmp, effects into the
// record SELECTED_AUDIENCE.
#include "court/audience.h"
#include "court/audienceevents.h"

#include "court/personnel.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "model/globals.h"
#include "model/reset.h"

CAudienceTmp AudienceTmp;
// Scratch record shared by the three definition runs; every recording call writes its texts and
// option data here first.
int SELECTED_AUDIENCE = 0;

CAudienceOption::CAudienceOption() { clear(); }

// Resets an option so it stays hidden until a definition announces it again; the text is left as
// it was.
void CAudienceOption::clear() {
    status = 0;
    tooltip.clear();
    effect = effectparam1 = effectparam2 = effectparam3 = effectparam4 = effectparam5 = 0;
}

CAudienceTmp::CAudienceTmp() { clear(); }

// The text starts as "-NULL-", so a definition that announces no text shows that marker instead of
// an empty page. The loop starts at 1 because option ids are 1..12.
void CAudienceTmp::clear() {
    lasteffectoptionslot = lasteffectslot = lastaddedoptionid = defaultoption = 0;
    headline = "";
    note = "";
    text = "-NULL-";
    for (int i = 1; i <= AUDIENCE_OPTION_MAX; i++) AudienceOption[i].clear();
}

namespace {

// The record the recording interface writes to, or null when there is none.
CAudience* recordingTarget() {
    // Index 0 is the dummy record that the queue inserts first, so only 1..size-1 are real targets
    // and a value of 0 means none.
    if (SELECTED_AUDIENCE <= 0 || SELECTED_AUDIENCE >= (int)Audience.size()) return nullptr;
    return &Audience[SELECTED_AUDIENCE];
}

// The record takes option effects only while its selected option is the one being announced.
CAudience* optionRecordingTarget() {
    CAudience* a = recordingTarget();
    // audienceChooseOption sets selectedoption before running the definition, so only the effects
    // announced under the chosen option reach the record; the other options' effects are dropped.
    if (!a || AudienceTmp.lastaddedoptionid != a->selectedoption) return nullptr;
    return a;
}

} // namespace

void audienceAddToQueueExOwner(int type, int subtype, int number, int officialid, int owner, int isalien, int aux1,
                               int aux2, int aux3, int aux4, int aux5) {
    // 0 is accepted and means a visitor without an official.
    if (officialid < 0) {
        Log.e("audienceAddToQueue officialid illegal (%d) - CTD PROTECTION, ABORTED\n", officialid);
        return;
    }
    // Slot 0 is reserved for a dummy with status 0 and done 1, so it never counts as queued or
    // pending, and real records start at index 1.
    if (Audience.empty()) {
        CAudience dummy;
        dummy.officialid = 0;
        dummy.done = 1;
        dummy.status = 0;
        Audience.push_back(dummy);
    }
    CAudience a;
    a.type = type;
    a.subtype = subtype;
    a.number = number;
    a.officialid = officialid;
    a.owner = owner;
    a.isalien = (int8_t)isalien;
    a.aux1 = aux1;
    a.aux2 = aux2;
    a.aux3 = aux3;
    a.aux4 = aux4;
    a.aux5 = aux5;
    // A visitor without an official gets a random look in 1..9999999.
    if (officialid == 0) a.look = random(1, 9999999);
    Audience.push_back(a);
}

void audienceAddToQueueEx(int type, int subtype, int number, int officialid, int aux1, int aux2, int aux3, int aux4,
                          int aux5) {
    audienceAddToQueueExOwner(type, subtype, number, officialid, PLAYEROWNERID, 0, aux1, aux2, aux3, aux4, aux5);
}

void audienceAddToQueue(int type, int subtype, int number, int officialid) {
    audienceAddToQueueEx(type, subtype, number, officialid, 0, 0, 0, 0, 0);
}

int audienceFindSpecialOfficial(int office) {
    // The first pass searches and, failing that, creates an official for the office. The second
    // pass searches again and gives -1 if that still finds none. Searching from the end returns
    // the highest index that matches.
    for (int pass = 0; pass < 2; pass++) {
        // A removed official keeps his slot but not his office (nor his status):
        // only a living one may receive visitors, else the audience could never be opened.
        for (int i = (int)Personnel.size() - 1; i >= 0; i--)
            if (Personnel[i].office == office && Personnel[i].status > 0) return i;
        if (pass == 0) personnelCreateRandomOfficial(office);
    }
    return -1;
}

// Walks the queue in a ring and skips slot 0. Example: size 5, SELECTED_AUDIENCE 3, dir 1 checks
// 4, 1, 2, then 3, which is skipped; dir -1 checks 2, 1, 4, 3.
int audienceFindNextPending(int dir) {
    const int size = (int)Audience.size();
    int n = SELECTED_AUDIENCE;
    for (int step = 0; step < size; step++) {
        if (dir >= 0) {
            n++;
            if (n >= size) n = 1;
        } else {
            n--;
            if (n <= 0) n = size - 1;
        }
        // This only happens when the queue holds just the dummy (size 1): the wrap lands on 1 or
        // 0, either of which is out of range. An empty queue never enters the loop and gives 0.
        if (n < 1 || n >= size) {
            Log.e("audienceFindNextPending - Illegal audience id %d  (%d,%d)- zeroed\n", n, SELECTED_AUDIENCE, size);
            n = 0;
            continue;
        }
        // The audience being shown is never "next": 0 means nothing else is pending.
        if (n == SELECTED_AUDIENCE) continue;
        const CAudience& a = Audience[n];
        // Pending means queued (status above 0), not yet decided, and with an official that is
        // still active.
        if (a.status > 0 && !a.done && personnelIsActive(a.officialid)) return n;
    }
    return 0;
}

void audienceClear() { AudienceTmp.clear(); }

// Registered at static initialisation, so every game reset empties the scratch record and
// deselects the audience.
[[maybe_unused]] static const int AUDIENCE_RESET = resetGameStateAdd([] {
    audienceClear();
    SELECTED_AUDIENCE = 0;
});

// Decided audiences count too; the dummy in slot 0 has status 0, so it never does.
int audienceCountQueued() {
    int n = 0;
    for (const CAudience& a : Audience)
        if (a.status > 0) n++;
    return n;
}

// A null string is stored as empty in all three setters.
void audienceHeadline(const char* s) { AudienceTmp.headline = s ? s : ""; }
void audienceText(const char* s) { AudienceTmp.text = s ? s : ""; }
void audienceText(const std::string& s) { AudienceTmp.text = s; }
void audienceNote(const char* s) { AudienceTmp.note = s ? s : ""; }

// Each new option restarts its own three option-effect slots. An invalid id still resets that
// counter but leaves lastaddedoptionid unchanged, so later tooltip and effect calls attach to the
// option added before it.
void audienceAddOption(int id, const char* s, int isdefault) {
    AudienceTmp.lasteffectoptionslot = 0;
    if (id < 1 || id > AUDIENCE_OPTION_MAX) {
        Log.e("audienceAddOption(%d,%s) invalid id\n", id, s ? s : "");
        return;
    }
    CAudienceOption& o = AudienceTmp.AudienceOption[id];
    o.text = s ? s : "";
    o.status = 1;
    // When several options are announced as the default, the last one wins.
    if (isdefault) AudienceTmp.defaultoption = id;
    AudienceTmp.lastaddedoptionid = id;
}

void audienceOptionTooltip(const char* s) {
    const int id = AudienceTmp.lastaddedoptionid;
    if (id >= 1 && id <= AUDIENCE_OPTION_MAX) AudienceTmp.AudienceOption[id].tooltip = s ? s : "";
}

void audienceAddEffect(int e, int p1, int p2, int p3, int p4, int p5) {
    // The counter advances even when the call is refused or has no record, and only clear() resets
    // it, so only the first three effects after a clear are stored.
    const int slot = AudienceTmp.lasteffectslot++;
    if (slot < 0 || slot > 2) {
        Log.e("[audience] audienceAddEffect(%d) effect option slot out of range [%d] %d\n", SELECTED_AUDIENCE, slot, e);
        return;
    }
    // Definitions also run for the court dialog, with no record to write to.
    CAudience* a = recordingTarget();
    if (!a) return;
    a->effect[slot] = e;
    const int p[5] = {p1, p2, p3, p4, p5};
    for (int i = 0; i < 5; i++) a->effectparam[slot][i] = p[i];
}

// The scratch option always keeps the effect for the page. The record takes it only while the
// selected option is being announced, and only then does the option slot counter advance.
void audienceOptionEffect(int e, int p1, int p2, int p3, int p4, int p5) {
    const int id = AudienceTmp.lastaddedoptionid;
    if (id >= 1 && id <= AUDIENCE_OPTION_MAX) {
        CAudienceOption& o = AudienceTmp.AudienceOption[id];
        o.effect = e;
        o.effectparam1 = p1;
        o.effectparam2 = p2;
        o.effectparam3 = p3;
        o.effectparam4 = p4;
        o.effectparam5 = p5;
    }
    CAudience* a = optionRecordingTarget();
    if (!a) return;
    const int slot = AudienceTmp.lasteffectoptionslot++;
    if (slot < 0 || slot > 2) {
        Log.e("[audience] audienceOptionEffect(%d) effect option slot out of range [%d] %d\n", SELECTED_AUDIENCE, slot,
              e);
        return;
    }
    a->effectoption[slot] = e;
    const int p[5] = {p1, p2, p3, p4, p5};
    for (int i = 0; i < 5; i++) a->effectoptionparam[slot][i] = p[i];
}

// The five plain parameters are zeroed, and the extended data goes through setme with 0 as its
// third argument.
void audienceOptionEffectEx(int e, int act, int ap1, int c1, int cp1, int c2, int cp2, int c3, int cp3, int c4, int cp4,
                            int c5, int cp5) {
    CAudience* a = optionRecordingTarget();
    if (!a) return;
    const int slot = AudienceTmp.lasteffectoptionslot++;
    if (slot < 0 || slot > 2) {
        Log.e("[audience] audienceOptionEffectEx(%d) effect option slot out of range [%d] %d\n", SELECTED_AUDIENCE,
              slot, e);
        return;
    }
    a->effectoption[slot] = e;
    for (int i = 0; i < 5; i++) a->effectoptionparam[slot][i] = 0;
    a->effectoptionex[slot].setme(act, ap1, 0, c1, cp1, c2, cp2, c3, cp3, c4, cp4, c5, cp5);
}

void audienceOptionEffectModifyOfficials(int act, int ap1, int c1, int cp1, int c2, int cp2, int c3, int cp3, int c4,
                                         int cp4, int c5, int cp5) {
    audienceOptionEffectEx(AUDIENCEEFFECTEX_MODIFYOFFICIALS, act, ap1, c1, cp1, c2, cp2, c3, cp3, c4, cp4, c5, cp5);
}

// defaultoption is zeroed first so a value left by an earlier definition is not taken. The default
// moves into selectedoption only while the player has chosen nothing. Example: default 2 with
// selectedoption 0 gives selectedoption 2 and defaultoption 0; with selectedoption 3,
// defaultoption stays 2.
void audienceDefineForScheduling(int id) {
    if (id < 0 || id >= (int)Audience.size()) return;
    SELECTED_AUDIENCE = id;
    AudienceTmp.defaultoption = 0;
    audiencedefine_all(Audience[id]);
    CAudience& a = Audience[id];
    a.defaultoption = AudienceTmp.defaultoption;
    if (a.defaultoption != 0 && a.selectedoption == 0) {
        a.selectedoption = a.defaultoption;
        a.defaultoption = 0;
    }
    SELECTED_AUDIENCE = 0;
}

void audienceDefineForDisplay(int id) {
    // The scratch record is cleared first so options from the previously shown record do not
    // linger. SELECTED_AUDIENCE stays on id afterwards.
    audienceClear();
    if (id < 0 || id >= (int)Audience.size()) return;
    SELECTED_AUDIENCE = id;
    audiencedefine_all(Audience[id]);
}

void audienceChooseOption(int id, int option) {
    if (id <= 0 || id >= (int)Audience.size()) return;
    CAudience& a = Audience[id];
    // Marking the record done and wiping its option effects before the run means only the chosen
    // option's effects are recorded again. The selection is set beforehand so
    // optionRecordingTarget matches it.
    a.done = 1;
    for (int i = 0; i < 3; i++) a.effectoption[i] = 0;
    a.selectedoption = option;
    SELECTED_AUDIENCE = id;
    audiencedefine_all(a);
}
