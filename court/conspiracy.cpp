// The conspiracy storyline ("Conspiracy to overthrow the Emperor"): the palace
// guard's stage events, in which the player uncovers the traitors. Thirteen
// uncovered traitors end it with the arrest.
#include "court/conspiracy.h"

#include "court/audience.h"
#include "court/audienceevents.h"
#include "court/storyline.h"
#include "court/storyline_records.h"
#include "court/storyline_table.h"
#include "engine/engine.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <string>

namespace {

// Index of this storyline in Storyline, and the storyline argument of its progress, set-variable,
// end and victory-point effects. audiencestoryline2 returns early when Storyline has no entry at
// this index.
const int SL = 2;
// Shared by every option whose tooltip promises faster progress: one storyline-progress effect on
// storyline SL with the value 25.
const CEventEffect FASTER = FX(AUDIENCEEFFECT_STORYLINEPROGRESS, SL, 25);
const int A_LOY = AUDIENCEEFFECTACTION_LOYALTYCHANGE;
const int A_CORR = AUDIENCEEFFECTACTION_CORRUPTIONCHANGE;
const int F_COURT = AUDIENCEEFFECTCOND_COURTIER;
const int F_GOV = AUDIENCEEFFECTCOND_GOVERNOR;
const int F_CHANCE = AUDIENCEEFFECTCOND_RANDOMCHANCE;
// Courtier modifiers reused across stages. The action and amount come first, then each condition
// with its parameter. These two add a random-chance condition of 50 to match tooltips promising
// each courtier a 50% chance; the +1 one below has the courtier condition alone.
const CEventEffect COURTIERS_LOY_MINUS1_HALF = MOD(A_LOY, -1, F_COURT, 0, F_CHANCE, 50);
const CEventEffect COURTIERS_LOY_MINUS3_HALF = MOD(A_LOY, -3, F_COURT, 0, F_CHANCE, 50);
const CEventEffect COURTIERS_LOY_PLUS1 = MOD(A_LOY, 1, F_COURT, 0);
const char* const NOEFFECT = "No effect.";
// Tooltip texts shared by several options. Options that add a second effect spell the same
// sentence out with the extra line appended instead of using these.
const char* const ONE = "+1 Traitor uncovered. When we track all traitors we will arrest them all at once.";
const char* const TWO = "+2 Traitors uncovered. When we track all traitors we will arrest them all at once.";
// Stage-4 tooltips open with this sentence because the stage-4 choice takes effect only at stage
// 5, through the variable[5] value each option stores.
const char* const INVESTIGATION =
    "The effect of investigation, if CoRG is found involved in this scheme, depends on the option chosen.";
// Opening sentence of the guilty verdict. That verdict has no row text of its own and is assembled
// in audiencestoryline2 with this as its prefix.
const char* const CORG_DONE = "The investigation of Council of Royal Genetics (CoRG) is complete. ";

// clang-format off
const CStoryStage ARREST = {
    STAGE_ANY_LO, STAGE_ANY_HI, INT_MIN, INT_MAX, STAGECOND_NONE,
    "My liege, I'm pleased to inform you that we have tracked and arrested all traitors involved in the conspiracy "
    "to overthrow you. The public will surely enjoy the grand execution the Department of Justice plans. You can "
    "sleep well now my liege.",
    FX(0),
    {OPT(1, 1, "End this storyline",
         "No more audience events of this storyline will appear.\nEarned glorious achievement 'End Conspiracy to "
         "overthrow the Emperor storyline'.\nGained +50 prestige.",
         FX(AUDIENCEEFFECT_STORYLINEEND, SL), FX(AUDIENCEEFFECT_VICTORYPOINTDONE, AUDIENCE_VICTORYPOINT_STORYLINE2),
         FX(AUDIENCEEFFECT_PRESTIGE, 50))}};

// storylineFindStage matches each row on three keys: the audience number against the first pair of
// bounds, the storyline's stage branch against the second pair, and the investigation outcome
// against the condition. Stage 5 has six rows told apart only by condition. Stages 10 to 16 share
// one span and split by branch into 1–2, 3, 4, 5–7 and 8–10, so each branch value from 1 to 10
// fits exactly one row. The last row's bounds take any number and branch.
const CStoryStage CONSPIRACY[] = {
    {1, 1, 1, 10, STAGECOND_NONE,
     "We found something suspicious in the royal cloning tanks. The Council of Royal Genetics (CoRG) seems to be "
     "unaware.",
     FX(0),
     {OPT(1, 0, "Investigate on your own.", "No effect. The storyline will progress at the standard pace."),
      OPT(2, 1, "Inform CoRG.", "Progress this storyline faster.\nBut if CoRG is involved...", FASTER,
          FX(AUDIENCEEFFECT_STORYLINESETVARIABLE, SL, 4, 1))}},
    {2, 2, 1, 10, STAGECOND_NONE,
     "Grave news my liege, we investigated the royal cloning tanks and indeed someone used those illegally! We "
     "suspect a clone was made using your genetic makeup with an intent to replace you.",
     FX(0),
     {OPT(1, 1, "Interrogate cloning technicians.", ONE, TRAITORS(1)),
      OPT(2, 0, "Interrogate everyone involved (prestige loss).",
          "+2 Traitors uncovered. When we track all traitors we will arrest them all at once.\nPrestige -3.",
          TRAITORS(2), FX(AUDIENCEEFFECT_PRESTIGE, -3))}},
    {3, 3, 1, 10, STAGECOND_NONE,
     "After investigating this further we came to a conclusion that some unknown organization conspire to overthrow "
     "you my liege. Their plan seem to be to make an illegal royal clone, altered to be a puppet of those "
     "individuals, and then to assassinate you and replace with this poor clone.",
     FX(0),
     {OPT(1, 1, "Increase palace guards at once!", "+10% to imperial guards (they protect the Emperor).",
          FX(AUDIENCEEFFECT_BONUS_IMPERIALGUARD, 10)),
      OPT(2, 0, "Find me those involved now!", "Progress this storyline faster.", FASTER)}},
    {4, 4, 1, 10, STAGECOND_NONE, "It's time to find out if Council of Royal Genetics (CoRG) was involved in all this.",
     FX(0),
     {OPT(1, 1, "Partial investigation.", INVESTIGATION, FX(AUDIENCEEFFECT_STORYLINESETVARIABLE, SL, 5, 1)),
      OPT(2, 0, "Full investigation (loyalty loss).",
          "The effect of investigation, if CoRG is found involved in this scheme, depends on the option chosen.\nEach "
          "courtier has a 50% chance for Loyalty -1.",
          FX(AUDIENCEEFFECT_STORYLINESETVARIABLE, SL, 5, 2), COURTIERS_LOY_MINUS1_HALF),
      OPT(3, 0, "Full, public investigation (prestige loss).",
          "The effect of investigation, if CoRG is found involved in this scheme, depends on the option "
          "chosen.\nPrestige -4.",
          FX(AUDIENCEEFFECT_STORYLINESETVARIABLE, SL, 5, 3), FX(AUDIENCEEFFECT_PRESTIGE, -4))}},
    {5, 5, 1, 10, STAGECOND_INNOCENT_INFORMED,
     "The investigation of Council of Royal Genetics (CoRG) is complete. They were found innocent. I'm glad we "
     "trusted them and informed quickly about the incident with cloning tanks.",
     FX(0), {OPT(1, 1, "Indeed.", "Progress this storyline faster.\nPrestige +10.", FASTER, FX(AUDIENCEEFFECT_PRESTIGE, 10))}},
    {5, 5, 1, 10, STAGECOND_INNOCENT_UNINFORMED,
     "The investigation of Council of Royal Genetics (CoRG) is complete. They were found innocent. It's sad that we "
     "have not informed them from the beginning...",
     FX(0), {OPT(1, 1, "I see...", NOEFFECT)}},
    {5, 5, 1, 10, STAGECOND_GUILTY_PARTIAL, nullptr, FX(0),
     {OPT(1, 1, "Excellent.", "Progress this storyline faster.", FASTER)}},
    {5, 5, 1, 10, STAGECOND_GUILTY_FULL, nullptr, FX(0), {OPT(1, 1, "Excellent.", ONE, TRAITORS(1))}},
    {5, 5, 1, 10, STAGECOND_GUILTY_PUBLIC, nullptr, FX(0), {OPT(1, 1, "Excellent.", TWO, TRAITORS(2))}},
    {5, 5, 1, 10, STAGECOND_GUILTY_NOINVESTIGATION, nullptr, FX(0), {}},
    {6, 6, 1, 10, STAGECOND_NONE,
     "One of palace maids were found in possession of 'Young poisoner's set'. Without a doubt she was trying to poison "
     "you.",
     FX(0),
     {OPT(1, 1, "It's so sad you can't trust even the lowest rank servants...", ONE, TRAITORS(1)),
      OPT(2, 0, "I bet she was inspired by someone higher.",
          "+2 Traitors uncovered. When we track all traitors we will arrest them all at once.\nAll courtiers Loyalty "
          "-2.",
          TRAITORS(2), MOD(A_LOY, -2, F_COURT, 0))}},
    {7, 7, 1, 10, STAGECOND_NONE,
     "My liege, Aurelio Vantis, the famous detective who solved the Kessen vault robbery, has somehow found out about "
     "our secret investigation and offers his help. He guarantees to uncover some of the traitors; how many depends "
     "on the salary we pay him. He says he won't do it for the glory of the Empire alone, which I find a bit "
     "outrageous.",
     FX(0),
     {OPT(1, 1, "Send him away, my loyal servants can do it alone.", "Each courtier has a 50% chance for Loyalty +1.",
          MOD(A_LOY, 1, F_COURT, 0, F_CHANCE, 50)),
      OPT(2, 0, "Very well, pay him (2,000cr).",
          "+1 Traitor uncovered. When we track all traitors we will arrest them all at once.\nCost 2,000cr.",
          TRAITORS(1), FX(AUDIENCEEFFECT_MONEY, -2000)),
      OPT(3, 0, "Very well, reward him generously (8,000cr).",
          "+2 Traitors uncovered. When we track all traitors we will arrest them all at once.\nCost 8,000cr.",
          TRAITORS(2), FX(AUDIENCEEFFECT_MONEY, -8000)),
      OPT(4, 0, "Ask him to work day and night, I don't care about the costs (25,000cr).",
          "+3 Traitors uncovered. When we track all traitors we will arrest them all at once.\nCost 25,000cr.",
          TRAITORS(3), FX(AUDIENCEEFFECT_MONEY, -25000))}},
    {8, 8, 1, 10, STAGECOND_NONE,
     "A traveling merchant visited us offering some exotic goods and alien machines for sale. I think some of those "
     "can help you survive. Unfortunately, his guild regulations allow him to sell only one item per Emperor...",
     FX(0),
     {OPT(1, 1, "I buy imperial goods only!", "All Governors Loyalty +1.", MOD(A_LOY, 1, F_GOV, 0),
          COURTIERS_LOY_PLUS1),
      OPT(2, 0, "Buy portable traitors detector (10,000cr).",
          "+1 Traitor uncovered. When we track all traitors we will arrest them all at once.\nCost 10,000cr",
          TRAITORS(1), FX(AUDIENCEEFFECT_MONEY, -10000)),
      OPT(3, 0, "Buy fashionable silk robes for courtiers (10,000cr).", "All Courtiers Loyalty +1.\nCost 10,000cr.",
          COURTIERS_LOY_PLUS1, FX(AUDIENCEEFFECT_MONEY, -10000)),
      OPT(4, 0, "Buy food testing machine (2,000cr).", "Food testers +10%.\nCost 2,000cr.",
          FX(AUDIENCEEFFECT_BONUS_FOODTESTER, 10), FX(AUDIENCEEFFECT_MONEY, -2000))}},
    {9, 9, 1, 10, STAGECOND_NONE,
     "Our investigation leads us to the imperial court. Someone there must be involved for sure. How should we "
     "approach this?",
     FX(0),
     {OPT(1, 0, "You are naive captain. Courtiers love me.", "All Courtiers Loyalty +1.", COURTIERS_LOY_PLUS1),
      OPT(2, 0, "Interrogate suspicious courtiers.",
          "+1 Traitor uncovered. When we track all traitors we will arrest them all at once.\nEach courtiers has a "
          "50% chance for Loyalty -1.",
          TRAITORS(1), COURTIERS_LOY_MINUS1_HALF),
      OPT(3, 0, "Interrogate all courtiers.",
          "+2 Traitors uncovered. When we track all traitors we will arrest them all at once.\nEach courtiers has a "
          "50% chance for Loyalty -3.",
          TRAITORS(2), COURTIERS_LOY_MINUS3_HALF),
      OPT(4, 0, "Bribe courtiers (5,000cr).",
          "+1 Traitor uncovered. When we track all traitors we will arrest them all at once.\nAll Courtiers "
          "Corruption +1.\nCost 5,000cr.",
          TRAITORS(1), MOD(A_CORR, 1, F_COURT, 0), FX(AUDIENCEEFFECT_MONEY, -5000))}},
    {10, 16, 1, 2, STAGECOND_NONE,
     "My liege, someone sent me a letter asking for a modest sum in exchange for providing some useful information. "
     "Do you agree to pay for it?",
     FX(0),
     {OPT(1, 0, "Yes, pay for the information (5,000cr).",
          "+1 Traitor uncovered. When we track all traitors we will arrest them all at once.\nCost 5,000cr.",
          TRAITORS(1), FX(AUDIENCEEFFECT_MONEY, -5000)),
      OPT(2, 1, "No.", NOEFFECT)}},
    {10, 16, 3, 3, STAGECOND_NONE,
     "My liege, a maid said she heard that one other maid heard that some other maid heard that someone is plotting "
     "against you. To get to the details means bribing several people. Do you agree to pay for it?",
     FX(0),
     {OPT(1, 0, "Yes, pay for the information (5,000cr).",
          "+1 Traitor uncovered. When we track all traitors we will arrest them all at once.\nCost 5,000cr.",
          TRAITORS(1), FX(AUDIENCEEFFECT_MONEY, -5000)),
      OPT(2, 1, "No.", NOEFFECT)}},
    {10, 16, 4, 4, STAGECOND_NONE,
     "My liege, an alien ambassadors who made a lot of debts in our casino offered to give use some tips who the "
     "traitors might be. Do you agree to pay for it?",
     FX(0),
     {OPT(1, 0, "Yes, pay for the information (5,000cr).",
          "+1 Traitor uncovered. When we track all traitors we will arrest them all at once.\nCost 5,000cr.",
          TRAITORS(1), FX(AUDIENCEEFFECT_MONEY, -5000)),
      OPT(2, 1, "No.", NOEFFECT)}},
    {10, 16, 5, 7, STAGECOND_NONE, "My liege, an independent investigator offered us to help. Do you agree?", FX(0),
     {OPT(1, 0, "Yes (1,000cr).", "Progress this storyline faster.\nCost 1,000cr.", FASTER,
          FX(AUDIENCEEFFECT_MONEY, -1000)),
      OPT(2, 1, "No.", NOEFFECT)}},
    {10, 16, 8, 10, STAGECOND_NONE,
     "My liege, we found some evidence that one courtier is involved. We ask for your permission to interrogate.",
     FX(0),
     {OPT(1, 0, "No.", NOEFFECT),
      OPT(2, 0, "Interrogate the courtier.",
          "+1 Traitor uncovered. When we track all traitors we will arrest them all at once.\nEach courtiers has a "
          "50% chance for Loyalty -1.",
          TRAITORS(1), COURTIERS_LOY_MINUS1_HALF),
      OPT(3, 0, "Interrogate all courtiers.",
          "+2 Traitors uncovered. When we track all traitors we will arrest them all at once.\nEach courtiers has a "
          "50% chance for Loyalty -3.",
          TRAITORS(2), COURTIERS_LOY_MINUS3_HALF)}},
    {STAGE_ANY_LO, STAGE_ANY_HI, INT_MIN, INT_MAX, STAGECOND_NONE,
     "My liege, even through we were unable to track all the traitors we blocked their devious plot! You can sleep "
     "well now my liege!",
     FX(0),
     {OPT(1, 1, "End this storyline",
          "No more audience events of this storyline will appear.\nEarned glorious achievement 'End Conspiracy to "
          "overthrow the Emperor storyline'.\nGained +25 prestige.",
          FX(AUDIENCEEFFECT_STORYLINEEND, SL), FX(AUDIENCEEFFECT_VICTORYPOINTDONE, AUDIENCE_VICTORYPOINT_STORYLINE2),
          FX(AUDIENCEEFFECT_PRESTIGE, 25))}},
};
// clang-format on

// Which stage-5 outcome the investigation has.
int investigationOutcome(const CStoryline& s) {
    // Only the variant decides innocence, and variant 1 means innocent. The informed text needs
    // variable[4] to be 1, which only the stage-1 option "Inform CoRG." sets.
    if (s.variant == 1) return s.variable[4] == 1 ? STAGECOND_INNOCENT_INFORMED : STAGECOND_INNOCENT_UNINFORMED;
    // For the guilty variant, variable[5] holds the stage-4 choice: 1 partial, 2 full, 3 public. A
    // 0, which no stage-4 option stores, or any other value falls to the no-investigation row,
    // which lists no options.
    switch (s.variable[5]) {
    case 1: return STAGECOND_GUILTY_PARTIAL;
    case 2: return STAGECOND_GUILTY_FULL;
    case 3: return STAGECOND_GUILTY_PUBLIC;
    default: return STAGECOND_GUILTY_NOINVESTIGATION;
    }
}

} // namespace

// Announces the stage event of aud in a fixed order: the headline and traitor note first, then one
// of three outcomes. These are the arrest, a table row exactly as written, or the composed guilty
// verdict with its row's options.
void audiencestoryline2(CAudience& aud) {
    // Without an entry at index SL nothing at all is announced, not even the headline.
    if (Storyline.size() <= (size_t)SL) return;
    CStoryline& s = Storyline[SL];
    audienceHeadline("Storyline \"Conspiracy to overthrow the Emperor\"");
    char note[64];
    // The count in variable[1] is clamped for display only. An overshoot, such as a +2 option
    // taken one traitor short of the total, still reads total/total. The unclamped value drives
    // the arrest check below.
    snprintf(note, sizeof(note), "Traitors uncovered %d/%d.", std::min(s.variable[1], CONSPIRACY_TRAITORS),
             CONSPIRACY_TRAITORS);
    audienceNote(note);
    // This must run before the lookup, because investigationOutcome reads the variant. A 0 marks
    // it as not yet drawn, and this line never redraws it once it is nonzero.
    if (s.variant == 0) s.variant = random(1, 2); // drawn once, at the first definition of any of its events
    // Reaching the total ends the storyline with the arrest whatever stage number or branch is
    // due. That is why this check precedes the table lookup.
    if (s.variable[1] >= CONSPIRACY_TRAITORS) {
        storylineAnnounceStage(ARREST, aud);
        return;
    }
    // The row count comes from the array itself, so added rows are included. The outcome is
    // computed for every stage, although only the stage-5 rows carry a condition other than
    // STAGECOND_NONE.
    const CStoryStage* row = storylineFindStage(CONSPIRACY, (int)(sizeof(CONSPIRACY) / sizeof(CONSPIRACY[0])),
                                                aud.number, s.stagebranch, investigationOutcome(s));
    // With no matching row, the audience keeps only the headline and the note.
    if (!row) return;
    // A row with text is announced whole, options included. Only the guilty stage-5 rows have no
    // text and fall through to the composed verdict.
    if (row->text) {
        storylineAnnounceStage(*row, aud);
        return;
    }
    // Some of the Council are traitors: one text, the option follows the investigation chosen.
    audienceText(std::string(CORG_DONE) +
                 "Some of them were found to be traitors! Nevertheless, most of them are innocent and there is some "
                 "other organization behind all this.");
    // Counts the row's options by stopping at the first entry whose id is 0, the value that
    // unlisted entries get from the brace initialisers; the count is capped at 5. The
    // no-investigation row lists none, so n is 0 and the verdict appears with no options.
    int n = 0;
    while (n < 5 && row->opt[n].id) n++;
    // The header describes this call as announcing only the options that the record's aux values
    // select, not all n of them.
    audienceAnnounceOptions(row->opt, n, aud);
}
