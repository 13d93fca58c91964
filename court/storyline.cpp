// Storylines: the records of a new game, progress every turn, the stages
// queued on audience days, and the events of "Threat from another dimension".
#include "court/storyline.h"

#include "court/audience.h"
#include "court/audienceevents.h"
#include "court/personnel.h"
#include "court/storyline_records.h"
#include "court/storyline_table.h"
#include "engine/engine.h"
#include "model/globals.h"

#include <cstdio>
#include <string>

namespace {

// Storyline index used by everything in this file. It indexes Storyline and is the argument of the
// progress and end-of-storyline effects, so every row of the table acts on storyline 1.
const int SL = 1; // this file's storyline
// Shared progress effect placed in the options whose tooltip reads "Progress this storyline
// faster", so they all add the same amount to storyline SL.
const CEventEffect FASTER = FX(AUDIENCEEFFECT_STORYLINEPROGRESS, SL, 25);
// Options list both entries one after another, so major and minor races lose relations together.
const CEventEffect RELATIONS_MINUS5[2] = {FX(AUDIENCEEFFECT_RELATIONS_EMPIRE_ALLMAJORRACES, -5),
                                          FX(AUDIENCEEFFECT_RELATIONS_EMPIRE_ALLMINORRACES, -5)};
// The effect that matches NEXUS_TIP, added by every option that shows that tooltip.
const CEventEffect NEXUS10 = FX(AUDIENCEEFFECT_STORYLINE1_NEXUSFIELDNEGATION, 10);
// Tooltip strings shared by many options, so one edit changes every option that uses them.
const char* const STANDARD_PACE = "No effect. The storyline will progress at the standard pace.";
const char* const NOEFFECT = "No effect.";
const char* const NEXUS_TIP = "Negate 10% of transdimensional aliens' nexus field.";
// Stages 16 to 19 give what their tooltip promises.
const int RECTOR_RESEARCH = 200;

// clang-format off
const CStoryStage THREAT[] = {
    {1, 1, 1, 5, STAGECOND_NONE,
     "My liege, we found a disturbing data pod in our imperial archives. It's an ancient text that says our galaxy is "
     "invaded once every 10,000 turns by some unknown aliens. Those brutes, as the text claims, don't desire to "
     "conquer us but to eradicate from the existence! All of us, all sentient beings. We made initial calculations "
     "and it adds up... I urge you my liege to pursue this matter further.",
     FX(0),
     {OPT(1, 1, "Check it, but don't allocate any additional resources to this.", STANDARD_PACE),
      OPT(2, 0, "Assign more archivists to examine this (1,000cr).", "Progress this storyline faster.\nCost 1,000cr",
          FASTER, FX(AUDIENCEEFFECT_MONEY, -1000))}},
    {1, 1, 6, 10, STAGECOND_NONE,
     "My liege, by visiting an alien museum one of our ambassadors found out a disturbing data. It's an ancient text "
     "that says our galaxy is invaded once every 10,000 turns by some unknown aliens. Those brutes, as the text "
     "claims, don't desire to conquer us but to eradicate from the existence! All of us, all sentient beings. We made "
     "initial calculations and it adds up... I urge you my liege to pursue this matter further.",
     FX(0),
     {OPT(1, 1, "Check it, but without haste.", STANDARD_PACE),
      OPT(2, 0, "Steal those archives.",
          "Progress this storyline faster.\nRelations -5% with all civilized races till end of this era.", FASTER,
          RELATIONS_MINUS5[0], RELATIONS_MINUS5[1]),
      OPT(3, 0, "Negotiate to buy those archives (3,000cr).", "Progress this storyline faster.\nCost 3,000cr",
          FASTER, FX(AUDIENCEEFFECT_MONEY, -3000))}},
    {2, 2, 1, 10, STAGECOND_NONE,
     "Our archivists did more digging and I'm afraid there is enough evidence to take this unknown aliens thing "
     "seriously. It might be true my liege.",
     FX(0),
     {OPT(1, 1, "I see... Pursue the matter then and keep me informed.",
          "From now on archaeologists excavating ruins will present an option to progress the storyline.\n"
          "Archaeologists will visit you during an audience when they found something of interest.",
          FX(AUDIENCEEFFECT_EMPIREPERK, EMPIREPERK_ARCHAEOLOGISTSCANPROGRESSSTORYLINE))}},
    {3, 3, 1, 5, STAGECOND_NONE,
     "My liege, Captain Orvan Deslaque, the famous independent explorer whose charts cover half of the known "
     "galaxy, has heard of our interest in the ancient aliens. He offers to search the forgotten corners of the "
     "galaxy for their traces, though his price is high. We could instead announce to all citizens that the Empire "
     "seeks help in this matter.",
     FX(0),
     {OPT(1, 0, "Hire an independent space explorer (8,000cr).", "Progress this storyline faster.\nCost 8,000cr",
          FASTER, FX(AUDIENCEEFFECT_MONEY, -8000)),
      OPT(2, 0, "Announce we seek for help (3 prestige).", "Progress this storyline faster.\nPrestige -3", FASTER,
          FX(AUDIENCEEFFECT_PRESTIGE, -3)),
      OPT(3, 1, "Carry on but without haste.", NOEFFECT)}},
    {3, 3, 6, 10, STAGECOND_NONE,
     "Department of defense said they have some spare ships that they could send around the galaxy to search for "
     "clues about those ancient aliens.",
     FX(0),
     {OPT(1, 1, "Do, it.", "Progress this storyline faster.", FASTER),
      OPT(2, 0, "No, track rebel bases instead.", "Rebel power -5.", FX(AUDIENCEEFFECT_REBELPOWER, -5)),
      OPT(3, 0, "No, let's make a military parade instead.", "Prestige +1.", FX(AUDIENCEEFFECT_PRESTIGE, 1))}},
    {4, 4, 1, 10, STAGECOND_NONE,
     "Further investigation indicates there are some sort of transdimensional aliens. Somehow they enter our galaxy, "
     "once per 10,000 turns, and cleanse it of all life. Since they visited us previously it might be prudent to "
     "send an expedition to a distant edge of the galaxy to look for evidence or ask other races for assistance.",
     FX(0),
     {OPT(1, 0, "Send an expedition (5,000cr).", "Progress this storyline faster.\nCost 5,000cr", FASTER,
          FX(AUDIENCEEFFECT_MONEY, -5000)),
      OPT(2, 0, "Ask other civilized races for assistance (1 influence).",
          "Progress this storyline faster.\nLose 1 influence over all civilized races.", FASTER,
          FX(AUDIENCEEFFECT_DIPLOMATICINFLUENCE_ALLMAJORRACES, -1),
          FX(AUDIENCEEFFECT_DIPLOMATICINFLUENCE_ALLMINORRACES, -1)),
      OPT(3, 1, "Carry on but without haste.", NOEFFECT)}},
    {5, 5, 1, 10, STAGECOND_NONE,
     "We found out they enter via transdimensional rifts. Our scientists promise they can seal those. Not all of the "
     "rifts, but still those within our reach.",
     FX(0),
     {OPT(1, 1, "Carry on.", NOEFFECT),
      OPT(2, 0, "Make an extraordinary effort (25,000cr).", "Progress this storyline faster.\nCost 25,000cr", FASTER,
          FX(AUDIENCEEFFECT_MONEY, -25000))}},
    {6, 6, 1, 10, STAGECOND_NONE,
     "We have found out a way to close those transdimensional rifts! The sad thing is we can do so only with rifts in "
     "our territory since it requires bulky equipment and those dumb aliens don't trust us and will without a doubt "
     "say we want to create wormhole on their territory or something. Oh well, at least those ancient aliens will "
     "not pop up over our planets.",
     FX(0),
     {OPT(1, 1, "Excellent, order scientists to proceed with haste.",
          "From now on our scientists are able to seal transdimensional rifts within our borders (it's automatic).",
          FX(AUDIENCEEFFECT_EMPIREPERK, EMPIREPERK_CANSEALRIFTS))}},
    {7, 7, 1, 10, STAGECOND_NONE,
     "Some imperial scientists proposed a side project, in their spare time, to analyze frequency of the rifts. Their "
     "supervisors say they should instead focus on their job. What do you think my liege?",
     FX(0),
     {OPT(1, 1, "Proceed with the side project.", "Progress this storyline faster.", FASTER),
      OPT(2, 0, "Focus on conventional research.", "Gain +100 research points in a random field of science.",
          FX(AUDIENCEEFFECT_RESEARCHPOINTSRANDOMFIELD, 100)),
      OPT(3, 0, "Why don't they invent something useful instead, like a mechanical palace guard?",
          "+10% to imperial guards (they protect the Emperor).", FX(AUDIENCEEFFECT_BONUS_IMPERIALGUARD, 10))}},
    {8, 8, 1, 10, STAGECOND_NONE,
     "Remains of a very old alien vessel have been found. Our scientists agree it must by one of the transdimensional "
     "aliens ships. It possesses an almost impenetrable, so called Nexus field.",
     FX(0),
     {OPT(1, 1, "Find a way to counter this Nexus field.", NEXUS_TIP, NEXUS10),
      OPT(2, 0, "Share this finding with other civilized races.",
          "Relations with other civilized races +50% until end of era.", FASTER,
          FX(AUDIENCEEFFECT_RELATIONS_EMPIRE_ALLMAJORRACES, 50), FX(AUDIENCEEFFECT_RELATIONS_EMPIRE_ALLMINORRACES, 50)),
      OPT(3, 0, "Sell it on the market. The Empire needs money.", "Gain +25,000cr.",
          FX(AUDIENCEEFFECT_MONEY, 25000))}},
    {9, 9, 1, 10, STAGECOND_NONE,
     "Out brave space explorers found an ancient alien object orbiting an empty planet. Just when they were about to "
     "tow it for studying we got a protest from an angry alien representative. It seems to be some sort of monument "
     "worshiped by some races.",
     FX(0),
     {OPT(1, 0, "Ignore their complains and study the alien object.",
          "Progress this storyline faster.\n-5% to relations with all civilized races till end of era.", FASTER,
          RELATIONS_MINUS5[0], RELATIONS_MINUS5[1]),
      OPT(2, 1, "Leave it, respect aliens believes.", NOEFFECT)}},
    {10, 10, 1, 10, STAGECOND_NONE,
     "We found another alien vessel. Or part of it to be precise. Our scientists disagree how we should study it.",
     FX(0),
     {OPT(1, 1, "Find a way to counter the Nexus field.", NEXUS_TIP, NEXUS10),
      OPT(2, 0, "Find some usable technology.", "Gain +200 research points in a random field of science.",
          FX(AUDIENCEEFFECT_RESEARCHPOINTSRANDOMFIELD, 200))}},
    // Both options ask to be the default; the second, announced last, is.
    {11, 11, 1, 10, STAGECOND_NONE,
     "We got an opportunity to buy a piece of an ancient alien ship for an alien trade. How do we proceed?", FX(0),
     {OPT(1, 1, "Buy it (10,000cr).", "Negate 10% of transdimensional aliens' nexus field.\nCost 10,000cr.", NEXUS10,
          FX(AUDIENCEEFFECT_MONEY, -10000)),
      OPT(2, 1, "No, it's too expensive.", NOEFFECT)}},
    {12, 12, 1, 10, STAGECOND_NONE,
     "While traveling one of our courtiers brought an alien object that is related to those pesky aliens from "
     "another dimension. He is offering it to you my liege. But... there is a slight problem, this courtier is "
     "involved in our investigation regarding malversation of funds. Accepting the gift would send a bad signal to "
     "other courtiers.",
     FX(0),
     {OPT(1, 1, "Accept the gift.", "Progress this storyline faster.\nAll courtiers have 50% chance for +1 Corruption.",
          FASTER, MOD(AUDIENCEEFFECTACTION_CORRUPTIONCHANGE, 1, AUDIENCEEFFECTCOND_COURTIER, 0,
                      AUDIENCEEFFECTCOND_RANDOMCHANCE, 50)),
      OPT(2, 0, "I don't accept gifts from personas of such low posture.", NOEFFECT),
      OPT(3, 0, "I can't accept it, but the treasury department can acquire it (12,000cr).",
          "Progress this storyline faster.\nAll courtiers have 10% chance for +1 Corruption.\nCost 12,000cr.", FASTER,
          MOD(AUDIENCEEFFECTACTION_CORRUPTIONCHANGE, 1, AUDIENCEEFFECTCOND_COURTIER, 0,
              AUDIENCEEFFECTCOND_RANDOMCHANCE, 10),
          FX(AUDIENCEEFFECT_MONEY, -12000))}},
    {13, 13, 1, 10, STAGECOND_NONE,
     "You won't believe it my liege, but one of our head researchers was able to buy a functional backup generator "
     "of ancient aliens on aliens flea market! What a luck!",
     FX(0),
     {OPT(1, 1, "Use it to find a way to counter the Nexus field.", NEXUS_TIP, NEXUS10),
      OPT(2, 0, "Use it for a massive research boost.", "Gain +1,000 research points in a random field of science.",
          FX(AUDIENCEEFFECT_RESEARCHPOINTSRANDOMFIELD, 1000))}},
    {14, 14, 1, 10, STAGECOND_NONE,
     "We got assembled a particle scanner. It's bulky and our scientists were able to make only one. Now, scientists "
     "and our defense department disagrees how to utilize this device.",
     FX(0),
     {OPT(1, 1, "Scientist should use it to study Nexus field.", NEXUS_TIP, NEXUS10),
      OPT(2, 0, "Military should use it to scan for rebel bases.", "Rebel power -5.\nRebel readiness -5%.",
          FX(AUDIENCEEFFECT_REBELPOWER, -5), FX(AUDIENCEEFFECT_REBELREADINESS, -5)),
      OPT(3, 0, "I have a better idea, install it in the palace to scan for poison.",
          "+10% to food testers (protection vs 'Emperor was poisoned' event).",
          FX(AUDIENCEEFFECT_BONUS_FOODTESTER, 10))}},
    {15, 15, 1, 10, STAGECOND_NONE,
     "Our scientists have a plan to build a certain big and ugly machinery on Terra to observe the rifts. But, oh, "
     "it's so ugly my liege... Our beautiful Terra should not hold such a construction. I told them they should built "
     "in on some distant planet but they used their technical mumbo jumbo to claim it's impossible.",
     FX(0),
     {OPT(1, 0, "Allow it.", "Progress this storyline faster.\nPrestige -2.", FASTER, FX(AUDIENCEEFFECT_PRESTIGE, -2)),
      OPT(2, 1, "No, I don't want such an ugly thing built in our capital.", NOEFFECT)}},
    {16, 19, 1, 10, STAGECOND_NONE,
     "Rector of Terra University asks you humbly what your majesty desire to be an assignment for the students this "
     "semester. He said he will come ask this again during the next audience as well.",
     FX(0),
     {OPT(1, 1, "Focus on finding a way to counter the Nexus field.", NEXUS_TIP, NEXUS10),
      OPT(2, 0, "Focus on conventional research.", "Gain +200 research points in a random field of science.",
          FX(AUDIENCEEFFECT_RESEARCHPOINTSRANDOMFIELD, RECTOR_RESEARCH))}},
    {STAGE_ANY_LO, STAGE_ANY_HI, INT_MIN, INT_MAX, STAGECOND_NONE,
     "Our scientists claim they do whatever they can to prepare for those transdimensional invasion. The rest is in "
     "the hands of the military.",
     FX(AUDIENCEEFFECT_STORYLINEEND, SL),
     {OPT(1, 1, "End this storyline.", "No more audience events of this storyline will appear.")}},
};
// clang-format on

} // namespace

// Scans the rows in order and returns the first one whose stage range and branch range contain the
// given values and whose cond is either STAGECOND_NONE or equal to cond. In THREAT, stage 3 with
// branch 7 skips the 1–5 row and matches the 6–10 row. Any stage with no row of its own, for
// example 20, falls to the last row, whose ranges span INT_MIN to INT_MAX. A catch-all placed
// earlier would hide every row after it.
const CStoryStage* storylineFindStage(const CStoryStage* rows, int count, int stage, int branch, int cond) {
    // A stage reached through the audience day always has its branch drawn; one that
    // was set otherwise (a victory-condition start, an old save) reads as the nearest.
    if (branch < 1) branch = 1;
    // Clamping keeps a never-drawn branch usable: a zeroed record's branch 0 reads as 1, and
    // anything above 10 reads as 10.
    if (branch > 10) branch = 10;
    for (int i = 0; i < count; i++) {
        const CStoryStage& r = rows[i];
        if (stage < r.stagelo || stage > r.stagehi || branch < r.branchlo || branch > r.branchhi) continue;
        // A row with a condition matches only that exact state; rows without one match whatever
        // cond is passed.
        if (r.cond != STAGECOND_NONE && r.cond != cond) continue;
        return &r;
    }
    // Nothing fits; the caller then announces nothing.
    return nullptr;
}

// Announces the row's unconditional effect first, when its code is nonzero (FX(0) rows skip this
// step), then the text, then the options.
void storylineAnnounceStage(const CStoryStage& row, const CAudience& aud) {
    if (row.uncond.code) audienceAnnounceEffect(row.uncond, 1);
    audienceText(row.text);
    // Options are counted up to the first zero id, with at most 5. Aggregate initialisation
    // zero-fills the option slots a row leaves out, so options must be packed from opt[0] with no
    // gaps.
    int n = 0;
    while (n < 5 && row.opt[n].id) n++;
    audienceAnnounceOptions(row.opt, n, aud);
}

// Builds records 0 to 5 and activates only 1 and 2. Storyline 1 is switched off again when
// annihilatorsstartturn is 0. With storylinespeed 2, storylines 1 and 2 get speed 1.0 and the
// others get 2.0.
void audienceStorylineNewGame() {
    Storyline.assign(6, CStoryline());
    Storyline[1].status = 1;
    Storyline[2].status = 1;
    // This must follow the activation above so that it can override storyline 1's status.
    if (Gamerules.annihilatorsstartturn == 0) Storyline[1].status = 0;
    for (CStoryline& s : Storyline) s.progressspeed = (float)Gamerules.storylinespeed;
    Storyline[1].progressspeed /= 2;
    Storyline[2].progressspeed /= 2;
}

// Any id other than 1 or 2 gets the placeholder name.
const char* audienceGetStorylineName(int id) {
    if (id == 1) return "Threat from another dimension";
    if (id == 2) return "Conspiracy to overthrow the Emperor";
    return "???UNKNOWN???";
}

// Runs for every record, active or not. Each turn adds speed, then further fractions while
// progress stays below 100, 200 and 300, checked one after another against the already-updated
// value. With speed 1 at progress 50, the steps are 51, 51.5, 51.8 and 52.0, so a turn adds
// 2×speed below 100, 1.5× from 100, 1.2× from 200 and 1× from 300, apart from turns that cross a
// threshold. The sum is formed in double and stored as float.
void audienceStorylineProgressEndTurn() {
    for (CStoryline& s : Storyline) {
        const double speed = s.progressspeed;
        s.progress = (float)((double)s.progress + speed);
        if (s.progress < 100) s.progress = (float)((double)s.progress + speed * 0.5);
        if (s.progress < 200) s.progress = (float)((double)s.progress + speed * 0.3);
        if (s.progress < 300) s.progress = (float)((double)s.progress + speed * 0.2);
    }
}

// Called on audience days. Every record first saves its stage in oldstage. An active storyline
// then advances by at most one stage per call once progress reaches 100 × its current stage. Stage
// 0 advances on the first call, stage 2 needs progress 200, and stage 3 needs 300. Each advance
// draws a new branch, which picks between the rows of that stage.
void audiencestoryline_fillqueue() {
    for (CStoryline& s : Storyline) {
        s.oldstage = s.stage;
        if (s.status && s.progress >= 100.0f * s.stage) {
            s.stage++;
            s.stagebranch = (int8_t)random(1, 10);
        }
    }
    // Indexed by storyline id: storyline 1 is presented by the special scientist and storyline 2
    // by the special guard. Slot 0 is unused.
    static const int OFFICE[3] = {0, OFFICE_SCIENTIST, OFFICE_GUARD};
    for (int id = 1; id <= 2; id++) {
        // Only storylines 1 and 2 are ever queued here; the other records advance their stage but
        // never reach an audience.
        const int official = audienceFindSpecialOfficial(OFFICE[id]);
        if (id >= (int)Storyline.size()) continue;
        const CStoryline& s = Storyline[id];
        // Queued only when the stage moved in this call. The new stage is passed along and comes
        // back as aud.number in audiencestoryline1.
        if (s.status && s.stage != s.oldstage) audienceAddToQueue(AUDIENCETYPE_STORYLINE, id, s.stage, official);
    }
}

// Shows storyline 1's headline and a status note, then the stage row for the queued stage and the
// record's current branch. A stage past the table's numbered rows gets the final row, whose
// unconditional end-of-storyline effect is announced before its single option.
void audiencestoryline1(CAudience& aud) {
    if (Storyline.size() <= (size_t)SL) return;
    const CStoryline& s = Storyline[SL];
    audienceHeadline("Storyline \"Threat from another dimension\"");
    char note[256];
    // With annihilatorsstartturn 500 at turn 380, the note reads "in 120 turn".
    int len = snprintf(note, sizeof(note), "Estimated arrival of transdimensional aliens in %d turn. ",
                       Gamerules.annihilatorsstartturn - Game.turn);
    const int negation = Owner[PLAYEROWNERID].nexusfieldnegation;
    // snprintf returns the length it wanted to write. Appending happens only when that length fit
    // inside note, so note + len never points past the buffer.
    if (negation != 0 && len > 0 && len < (int)sizeof(note))
        snprintf(note + len, sizeof(note) - len, "Alien's nexus field negation %d%%. ", negation);
    audienceNote(note);
    // aud.number is used rather than s.stage, so the row shown is the stage that was queued, even
    // if the record has moved on since.
    const CStoryStage* row = storylineFindStage(THREAT, (int)(sizeof(THREAT) / sizeof(THREAT[0])), aud.number,
                                                s.stagebranch, STAGECOND_NONE);
    if (row) storylineAnnounceStage(*row, aud);
}
