// Audiences: the queue of one audience day and the recording interface through
// which an event announces its texts, options and effects.
#pragma once

#include "court/audience_records.h"
#include "court/audienceevent_table.h"
#include "empire/victory.h"
#include "model/game.h"

#include <string>

// One option of the event being defined or shown.
class CAudienceOption {
public:
    std::string text;
    std::string tooltip;
    int status; // 1 when announced by the current definition
    // The last effect announced for this option, selected or not.
    int effect, effectparam1, effectparam2, effectparam3, effectparam4, effectparam5;

    CAudienceOption();
    void clear(); // keeps the text
};

// Scratch record of the event being defined or shown; never saved.
class CAudienceTmp {
public:
    CAudienceOption AudienceOption[13]; // ids 1..12
    int defaultoption;
    int lastaddedoptionid;
    int lasteffectslot;
    int lasteffectoptionslot;
    std::string headline, text, note;

    CAudienceTmp();
    void clear();
};

const int AUDIENCE_OPTION_MAX = 12;

extern CAudienceTmp AudienceTmp;
extern int SELECTED_AUDIENCE; // the record being defined, shown or resolved; 0 none

// Queue. A negative official is refused (logged).
void audienceAddToQueueExOwner(int type, int subtype, int number, int officialid, int owner, int isalien, int aux1,
                               int aux2, int aux3, int aux4, int aux5);
void audienceAddToQueueEx(int type, int subtype, int number, int officialid, int aux1, int aux2, int aux3, int aux4,
                          int aux5);
void audienceAddToQueue(int type, int subtype, int number, int officialid);
// The last official of `office`, creating one when there is none; -1 when that fails.
int audienceFindSpecialOfficial(int office);
// The next pending audience after (dir >= 0) or before (dir < 0) SELECTED_AUDIENCE; 0 none.
int audienceFindNextPending(int dir);
void audienceClear();
// Number of queued audiences with status above 0.
int audienceCountQueued();

// Recording interface of a definition.
void audienceHeadline(const char* s);
void audienceText(const char* s);
void audienceText(const std::string& s);
void audienceNote(const char* s);
void audienceAddOption(int id, const char* s, int isdefault);
void audienceOptionTooltip(const char* s);
void audienceAddEffect(int e, int p1, int p2, int p3, int p4, int p5);
void audienceOptionEffect(int e, int p1, int p2, int p3, int p4, int p5);
void audienceOptionEffectEx(int e, int a, int ap1, int c1, int cp1, int c2, int cp2, int c3, int cp3, int c4, int cp4,
                            int c5, int cp5);
void audienceOptionEffectModifyOfficials(int a, int ap1, int c1, int cp1, int c2, int cp2, int c3, int cp3, int c4,
                                         int cp4, int c5, int cp5);

// The three runs of a definition on record `id`.
void audienceDefineForScheduling(int id);      // pre-selects the default option
void audienceDefineForDisplay(int id);         // fills AudienceTmp for the page
void audienceChooseOption(int id, int option); // the player's click
