// Context help: the built-in explanation of each game screen, opened by the
// help button of its page frame (H_MODE = the screen's help key, HS_MODE = 0).
// The texts are one const table; some keys have sub-pages reached by buttons
// and left by Back.
#include "frontend/help.h"

#include "engine/gui/gui.h"
#include "engine/text.h"
#include "frontend/frontend.h"
#include "interface/page.h"
#include "model/screenstate.h"

namespace {

// Kinds of table item, one per way an item is drawn; each value is its own letter, so a kind kept
// in a plain char field compares directly against these names.
enum enum_contextkind {
    // Handed to helpHowToPlay_text, the most common kind in the table.
    CH_TEXT = 'T',     // a wrapped paragraph
    CH_HEAD = 'H',     // a heading (highlight)
    // Only sub-page items use this kind; each sub-page in the table starts with one, and it
    // carries the page's title.
    CH_SUBTITLE = 'S', // the title of a sub-page
    // Only this kind reads the target field; the label is the text, and both go to
    // helpHowToPlay_button.
    CH_BUTTON = 'B',   // a button to a sub-page
};

// One entry of the help table: what to draw, how to draw it, and on which page. An item is shown
// when the page's help key lies in [key, keylast] and HS_MODE equals sub. Entries are never built
// at run time; the table below is their only source.
struct CContextHelpItem {
    // Inclusive range checked by itemOn: {1001, 1003} shows the item on keys 1001, 1002 and 1003.
    // A range with keylast below key matches no key, so such an item is never drawn.
    int key, keylast; // the help keys sharing the item
    // 0 is the main page of the key; any other value is the number a CH_BUTTON's target must hold
    // to lead to this page.
    int sub;          // HS_MODE of the page it is on
    // One of the enum_contextkind letters. helpContext draws nothing for any other value, because
    // its switch has no default.
    char kind;
    // Left 0 on every non-button item. On a button it must equal the sub of that sub-page's items,
    // e.g. 9 for the espionage page of key 1104.
    int target; // sub-page a button opens
    // A pointer to static text: a string literal, or one of the shared paragraph pointers above.
    // The item never owns or frees it.
    const char* text;
};

// Paragraphs that more than one page shows.
const char* CLAIMS_TEXT =
    "It represents who is the rightful owner of the planet (note that only civilized races recognize claims). If "
    "you have a higher claim to a planet than another race it angers them much less than if they had the stronger "
    "claim. Note that upon end of era all claims are strengthened and a new status quo is accepted.";
// Shared the same way as CLAIMS_TEXT: the main pages of keys 1501 and 1502 both begin with it, so
// editing it changes both pages at once.
const char* FLEET_INTRO_TEXT =
    "The Emperor does not lead single ships into battle. He gives orders to fleets and squadrons and sets the "
    "production quotas of the Imperial Shipyard; the admirals, commodores and the shipyard see to the rest.";

// Table order is display order: helpContext draws the matching items of a page in the order they
// appear here, so a button's position among the texts is where it shows on screen (key 1301 draws
// its button between the industry list and the "Planets" heading). Sub-page numbers need not be
// consecutive, e.g. 1, 2, 9 for key 1104, and the items of a page can sit anywhere in the table
// because every lookup scans all entries.
const CContextHelpItem CONTEXTHELP[] = {
    // --- Planets -----------------------------------------------------------
    {1001, 1003, 0, CH_TEXT, 0,
     "The Emperor rarely deals with planets one by one. He decides what each planet specializes in, and he deals "
     "with the governors who come to an audience; the governors run their worlds."},
    {1001, 1003, 0, CH_HEAD, 0, "Which planets to conquer/colonize?"},
    {1001, 1003, 0, CH_TEXT, 0,
     "Look at the shape of your borders (a shorter border is easier to hold), at the claims other races have to "
     "the planet, at the planet's quality, and at its distance to the nearest government seat (the Imperial "
     "Communication Range)."},
    {1001, 1003, 0, CH_HEAD, 0, "Specialization of planets"},
    {1001, 1003, 0, CH_TEXT, 0,
     "Every planet starts with a default specialization that suits its type. The specialization is a "
     "recommendation to the governor about what to build."},
    {1001, 1003, 0, CH_HEAD, 0, "Empire wide industrial priorities"},
    {1001, 1003, 0, CH_TEXT, 0,
     "Industrial priorities speak to all governors at once, and they stack with each planet's specialization."},
    {1001, 1003, 0, CH_HEAD, 0, "How buildings are constructed"},
    {1001, 1003, 0, CH_TEXT, 0,
     "Governors construct buildings basing their choice on the planet type, planet specialization and empire wide "
     "industrial priorities (Industry tab). When the planet's buildings slots are all filled the governor will "
     "replace a random buildings, so even fully developed planets will still adjust according to imperial "
     "directives. The rate of construction depends on a local planetary budget which is affected by taxes level and "
     "infrastructure budget."},
    {1001, 1003, 0, CH_HEAD, 0, "Subsidies"},
    {1001, 1003, 0, CH_TEXT, 0, "Subsidies are assigned per planet and last till end of era."},
    {1001, 1003, 0, CH_HEAD, 0, "Governor"},
    {1001, 1003, 0, CH_TEXT, 0,
     "Competence of the governor affects industry efficiency and security rating. Loyalty of the governor affects "
     "the loyalty of the planet."},
    {1001, 1003, 0, CH_HEAD, 0, "Claims to planets"},
    {1001, 1003, 0, CH_TEXT, 0, CLAIMS_TEXT},
    {1001, 1003, 0, CH_HEAD, 0, "Development level"},
    {1001, 1003, 0, CH_TEXT, 0,
     "A newly colonized planet start with a very low development level which increases over time to meet the "
     "maximum imperial development level. Development level increases output of all industries (each industrial "
     "facility on a level 3 planet produce x3 more than the same facility on a level 1 planet)."},

    // --- Audience ----------------------------------------------------------
    {1101, 1101, 0, CH_TEXT, 0,
     "An Audience occurs every few turns. Various personas seek an audience with the Emperor. All effects of the "
     "Audience will be applied the turn after the Audience, so it does not matter what order you make your "
     "decisions during an audience. You can also change your decision provided you change it before the end of the "
     "turn."},
    {1101, 1101, 0, CH_HEAD, 0, "Events, contracts, decisions, etc"},
    {1101, 1101, 0, CH_TEXT, 0,
     "What you decide at the first audience of an era holds for the whole era, so choose with care."},
    {1101, 1101, 0, CH_TEXT, 0,
     "Events are random. Some of them can be softened or prevented by technologies and perks: the Emperor was "
     "poisoned, for example, is far less likely with a food tester at court."},
    {1101, 1101, 0, CH_HEAD, 0, "Storylines"},
    {1101, 1101, 0, CH_TEXT, 0,
     "Several storylines, some always the same and some drawn at random, advance from one audience to the next."},
    {1101, 1101, 0, CH_HEAD, 0, "Visitors"},
    {1101, 1101, 0, CH_TEXT, 0,
     "Governors, courtiers and other officials come to see you. You can always fire a visitor, and for some of "
     "them an audience is the only chance to do so."},

    // --- Court -------------------------------------------------------------
    {1102, 1102, 0, CH_TEXT, 0, "Statistics of characters:"},
    {1102, 1102, 0, CH_TEXT, 0,
     "Courtiers and governors have 3 statistics (competence, loyalty, corruption), officers have 2 statistics "
     "(competence, loyalty)."},
    {1102, 1102, 0, CH_HEAD, 0, "Competence  (HIGH is good)"},
    {1102, 1102, 0, CH_TEXT, 0,
     "What competence does depends on the office: a courtier makes his department work better, a governor his "
     "planet, an officer his fleet or squadron."},
    {1102, 1102, 0, CH_HEAD, 0, "Loyalty  (HIGH is good)"},
    {1102, 1102, 0, CH_TEXT, 0,
     "Disloyal officials generate rebel points (see the Empire summary). The loyalty of high-ranking officials "
     "matters the most."},
    {1102, 1102, 0, CH_HEAD, 0, "Corruption  (LOW is good)"},
    {1102, 1102, 0, CH_TEXT, 0,
     "The corruption of all civilian officials makes the corruption of the Empire, weighted by rank: a head of "
     "department weighs far more than a governor. See the finances for what it costs you."},
    {1102, 1102, 0, CH_BUTTON, 1, "Departments"},
    {1102, 1102, 1, CH_SUBTITLE, 0, "Departments"},
    {1102, 1102, 1, CH_TEXT, 0,
     "There are 6 departments. Courtiers work in departments (3 per department). They have different ranks, the top "
     "one being the most important."},
    {1102, 1102, 1, CH_HEAD, 0, "Competence of courtiers"},
    {1102, 1102, 1, CH_TEXT, 0,
     "The competence of a department's courtiers sets how efficient the department is; the higher the rank, the "
     "more a courtier counts."},
    {1102, 1102, 1, CH_HEAD, 0, "Loyalty & Corruption of courtiers"},
    {1102, 1102, 1, CH_TEXT, 0, "Standard rules apply (high loyalty is good, low corruption is good)."},
    {1102, 1102, 1, CH_HEAD, 0, "Factions"},
    {1102, 1102, 1, CH_TEXT, 0,
     "Court is divided into 5 factions. Influence of a faction depends on influence of all its members. The ideal "
     "situation is when all factions have 20% influence."},
    {1102, 1102, 1, CH_HEAD, 0, "Effects of faction unbalance"},
    {1102, 1102, 1, CH_TEXT, 0,
     "Unbalance in faction causes stability drop. Low stability is bad, it generates rebel points (check "
     "Empire/Summary screen for details) and causes a financial penalty (check Finances/Tax screen for details)."},

    // --- Edicts ------------------------------------------------------------
    {1103, 1103, 0, CH_TEXT, 0,
     "There are 6 categories of edicts, you can have one edict per category active. Each edict provides a certain "
     "bonus."},
    {1103, 1103, 0, CH_HEAD, 0, "Cost of edicts"},
    {1103, 1103, 0, CH_TEXT, 0,
     "The first edict issued per era is free. Next ones cost credits and the price goes up fast. In practice you "
     "probably will want to limit yourself to 1-2 edicts per era."},

    // --- Intelligence ------------------------------------------------------
    {1104, 1104, 0, CH_TEXT, 0, "How to deal with alien races."},
    {1104, 1104, 0, CH_TEXT, 0,
     "Nobody likes the Empire. The best you can hope for is a temporary truce with the civilized races."},
    {1104, 1104, 0, CH_TEXT, 0, "Diplomacy is the art of turning their hatred towards somebody else."},
    {1104, 1104, 0, CH_BUTTON, 1, "Civilized & uncivilized races"},
    {1104, 1104, 0, CH_BUTTON, 2, "Threat, relations, claims, truces"},
    {1104, 1104, 0, CH_BUTTON, 9, "Espionage"},
    {1104, 1104, 1, CH_SUBTITLE, 0, "Civilized & uncivilized races"},
    {1104, 1104, 1, CH_TEXT, 0,
     "Civilized races are sentient, mostly humanoid, and able to conduct diplomacy. Uncivilized ones only want to "
     "eat people and are to be eradicated. Civilized races have some rights, even in the eyes of the Empire."},
    {1104, 1104, 1, CH_HEAD, 0, "Major and minor races"},
    {1104, 1104, 1, CH_TEXT, 0,
     "There are a few large major powers with big ambitions. They are easier to deal with and prefer the status "
     "quo while the Empire seems inferior to them. The many minor races are small, and many of them will not last."},
    {1104, 1104, 1, CH_HEAD, 0, "Rebels and pirates"},
    {1104, 1104, 1, CH_TEXT, 0,
     "There is no diplomacy with rebels. Pirates are hard to deal with, though a bribe may work."},
    {1104, 1104, 2, CH_SUBTITLE, 0, "Claims, threat, etc"},
    {1104, 1104, 2, CH_TEXT, 0, "The Empire has no friends, only neighbours who hate it more or less."},
    {1104, 1104, 2, CH_HEAD, 0, "Threat, relations, anger"},
    {1104, 1104, 2, CH_TEXT, 0,
     "It all boils down to threat level. The highest threat neighbor is considered the most hate one. Threat is "
     "anger modified by relations level."},
    {1104, 1104, 2, CH_HEAD, 0, "What increases anger"},
    {1104, 1104, 2, CH_TEXT, 0,
     "Taking their planets, holding planets with their population or with their claim, and a common border all "
     "raise their anger. Losing a planet to them lowers it."},
    {1104, 1104, 2, CH_HEAD, 0, "Permanent & temporary anger"},
    {1104, 1104, 2, CH_TEXT, 0,
     "Part of the anger is permanent (border length) while part is temporary (losing a planet). Temporary anger "
     "diminishes over time."},
    {1104, 1104, 2, CH_HEAD, 0, "Claims to planets"},
    {1104, 1104, 2, CH_TEXT, 0, CLAIMS_TEXT},
    {1104, 1104, 2, CH_HEAD, 0, "Truce"},
    {1104, 1104, 2, CH_TEXT, 0,
     "Truce means you both can't attack (move squadrons over each other planets) each other. You have an option to "
     "cancel truces upon new era also aliens tend to cancel those after a while."},
    {1104, 1104, 9, CH_SUBTITLE, 0, "Espionage"},
    {1104, 1104, 9, CH_TEXT, 0, "You can spy other civilized races for the glory of the Empire."},
    {1104, 1104, 9, CH_HEAD, 0, "Espionage event"},
    {1104, 1104, 9, CH_TEXT, 0,
     "The more spies you have, the likelier an espionage event at an audience. The espionage priority you set on "
     "the intelligence screen decides which race is spied on, and the event offers you the espionage options."},
    {1104, 1104, 9, CH_HEAD, 0, "Spies"},
    {1104, 1104, 9, CH_TEXT, 0,
     "More spies mean more espionage events and better ones. Technologies and competent courtiers in the Foreign "
     "Affairs department give you more spies."},

    // --- Summary -----------------------------------------------------------
    {1105, 1105, 0, CH_BUTTON, 1, "Prestige"},
    {1105, 1105, 0, CH_BUTTON, 2, "Eras"},
    {1105, 1105, 0, CH_BUTTON, 3, "Rebellion"},
    {1105, 1105, 1, CH_SUBTITLE, 0, "Prestige"},
    {1105, 1105, 1, CH_TEXT, 0,
     "Prestige is the standing of the Emperor. Should it ever fall to zero, the mob tears him apart and the court "
     "engineers a new Emperor in his place."},
    {1105, 1105, 1, CH_HEAD, 0, "How to gain prestige"},
    {1105, 1105, 1, CH_TEXT, 0,
     "* At the end of each era you get prestige points based on number of planets and size of the population."},
    {1105, 1105, 1, CH_TEXT, 0, "* Many audience events provide prestige points."},
    {1105, 1105, 1, CH_TEXT, 0,
     "* Crushing rebels and stopping trans dimensional aliens invasion grant you prestige as well."},
    {1105, 1105, 1, CH_HEAD, 0, "How to lose prestige"},
    {1105, 1105, 1, CH_TEXT, 0, "* Each time the imperial treasury is negative you get prestige hit."},
    {1105, 1105, 1, CH_TEXT, 0, "* Prolonged rebellion means prestige loss, those should be crushed swiftly."},
    {1105, 1105, 1, CH_TEXT, 0, "* Some audience events can cause prestige drop."},
    {1105, 1105, 2, CH_SUBTITLE, 0, "Eras"},
    {1105, 1105, 2, CH_HEAD, 0, "Eras, what's that?"},
    {1105, 1105, 2, CH_TEXT, 0,
     "Each era has its own flavour and its own challenges. Some audience decisions can be made only once per era, "
     "treaties and contracts expire when it ends, and a new era sets a new status quo of claims."},
    {1105, 1105, 2, CH_HEAD, 0, "What happens when era ends?"},
    {1105, 1105, 2, CH_TEXT, 0, "The major challenge of the galaxy changes."},
    {1105, 1105, 2, CH_TEXT, 0,
     "Aliens get more powerful (difficulty level increases). They might also get new ship types and perks."},
    {1105, 1105, 2, CH_TEXT, 0,
     "All contracts and truces expire. New pool of diplomatic & espionage points is generated."},
    {1105, 1105, 2, CH_TEXT, 0,
     "Claims to planets strengthened. The controller of a planet gets +1 claim while others lose half of the claim."},
    {1105, 1105, 2, CH_TEXT, 0, "Happiness recalculated. Generally, people tend to be less happy each era."},
    {1105, 1105, 2, CH_HEAD, 0, "Strategic tips"},
    {1105, 1105, 2, CH_TEXT, 0,
     "Hold as much territory as you can when an era ends. Every new era also lets you choose again whom to make a "
     "truce with and whom to fight as your main opponent."},
    {1105, 1105, 3, CH_SUBTITLE, 0, "Rebellion"},
    {1105, 1105, 3, CH_TEXT, 0, "Some of your subjects challenge the Emperor's right to the throne."},
    {1105, 1105, 3, CH_HEAD, 0, "Rebels readiness and power"},
    {1105, 1105, 3, CH_TEXT, 0,
     "When rebel readiness reaches 100% a rebellion will start. The power of rebels determine how strong the "
     "rebellion will be."},
    {1105, 1105, 3, CH_HEAD, 0, "What happens when rebellion starts"},
    {1105, 1105, 3, CH_TEXT, 0,
     "Planets do not rebel on their own, only when a rebellion starts some of those will join rebels."},
    {1105, 1105, 3, CH_TEXT, 0,
     "First some planets are taken over politically. Then rebel squadrons emerge from their secret bases and attack "
     "the imperial planets nearby. The rebels do not coordinate their attacks, and negotiating with them is not an "
     "option. A prolonged rebellion costs prestige and can bring down the Empire."},
    {1105, 1105, 3, CH_HEAD, 0, "How to reduce rebel points generation"},
    {1105, 1105, 3, CH_TEXT, 0,
     "Watch the loyalty of your officials, the security of your planets and the stability of the Empire."},
    {1105, 1105, 3, CH_TEXT, 0, "Every rebellion you crush makes the next one harder to organize."},
    {1105, 1105, 3, CH_TEXT, 0, "Some rebellions cannot be avoided; their damage can only be kept small."},

    // --- Victory -----------------------------------------------------------
    {1106, 1106, 0, CH_HEAD, 0, "Victory"},
    {1106, 1106, 0, CH_TEXT, 0,
     "1) Collect a certain number of \"Glorious achievements\" (like, prestige, number of planets, etc). You can "
     "choose which ones to pursue."},
    {1106, 1106, 0, CH_TEXT, 0,
     "2) During the nearest audience after you met the glorious achievements quota your chancellor will attend the "
     "audience and propose to start the coronation ceremony."},
    {1106, 1106, 0, CH_TEXT, 0,
     "3) Then you need to maintain all glorious achievements for several turns and you will be crowned the Emperor "
     "of all galaxy and win the game."},
    {1106, 1106, 0, CH_TEXT, 0,
     "Special scenarios may set other victory conditions; the Victory screen shows the ones of your game."},
    {1106, 1106, 0, CH_HEAD, 0, "Defeat"},
    {1106, 1106, 0, CH_TEXT, 0,
     "You will lose the game if prestige falls to zero or if the Imperial Capital \"Terra\" falls (losing control of "
     "it for even a single turn)."},

    // --- Finances ----------------------------------------------------------
    {1201, 1201, 0, CH_HEAD, 0, "Taxes"},
    {1201, 1201, 0, CH_TEXT, 0,
     "The tax level decides how much money is left to the governors for planetary investment, and it affects the "
     "happiness of the people."},
    {1201, 1201, 0, CH_HEAD, 0, "Corruption"},
    {1201, 1201, 0, CH_TEXT, 0,
     "The corruption of your officials decides how much of the money goes missing every turn."},
    {1202, 1202, 0, CH_TEXT, 0,
     "Budget points are distributed over the budget items; each item gives a bonus, or a penalty when it is "
     "starved."},
    {1202, 1202, 0, CH_HEAD, 0, "Exerting budget"},
    {1202, 1202, 0, CH_TEXT, 0,
     "You can spend more budget points than you have, in such case you will have a recurring credits cost."},
    {1202, 1202, 0, CH_HEAD, 0, "Changing budget (limit per era)"},
    {1202, 1202, 0, CH_TEXT, 0,
     "Budget can be changed several times per era (how many times exactly depends on difficulty level). Also, if "
     "you have negative money in treasury and exerted budget you are allowed to change budget, even if you used up "
     "all your budget changes quota this era."},
    {1203, 1203, 0, CH_TEXT, 0,
     "Upon audience various corporations can propose a contract. If you agree you will get the bonus and will have "
     "a one time and recurring cost. All contracts expire at the end of era."},

    // --- Industry ----------------------------------------------------------
    {1301, 1301, 0, CH_TEXT, 0,
     "The Emperor gives only general economic orders. The Empire grows by itself, planet by planet."},
    {1301, 1301, 0, CH_HEAD, 0, "Industries"},
    {1301, 1301, 0, CH_TEXT, 0, "There are five industries:"},
    {1301, 1301, 0, CH_TEXT, 0,
     "Agriculture (farms) produces food, which the population needs to grow and to be happy. Do not let the food "
     "coverage fall below 50% or you will face starvation."},
    {1301, 1301, 0, CH_TEXT, 0,
     "Mining (mines) produces minerals, from which the shipyard builds ships; how much of them can become ships is "
     "limited by your manufacturing capacity."},
    {1301, 1301, 0, CH_TEXT, 0,
     "Refining (refineries) produces gas, which your power plants burn for electricity; every 10% of electricity "
     "shortage a new negative effect is introduced."},
    {1301, 1301, 0, CH_TEXT, 0,
     "Manufacturing (factories) pays the upkeep of imperial ships for free and sets how many minerals per turn can "
     "be turned into ships."},
    {1301, 1301, 0, CH_TEXT, 0, "Services (offices) bring in extra money."},
    {1301, 1301, 0, CH_BUTTON, 1, "How to increase number & efficiency of industries"},
    {1301, 1301, 0, CH_HEAD, 0, "Planets"},
    {1301, 1301, 0, CH_TEXT, 0,
     "The governor of each planet decides what to build. The number of facilities is limited by the usable planet "
     "size which ranges between 10 and 200; a full planet replaces its old facilities with new ones. How fast it "
     "builds follows the local budget, which the imperial tax and the infrastructure budget set."},
    {1301, 1301, 1, CH_SUBTITLE, 0, "How to increase number & efficiency of industries"},
    {1301, 1301, 1, CH_HEAD, 0, "To increase the number of certain industries you can:"},
    {1301, 1301, 1, CH_TEXT, 0, "* Set the empire wide industrial priorities."},
    {1301, 1301, 1, CH_TEXT, 0, "* Change the specialization of a planet."},
    {1301, 1301, 1, CH_TEXT, 0,
     "* Take planets of suitable types: Terran worlds for food, Lava worlds often for minerals, Jungle worlds for "
     "gas."},
    {1301, 1301, 1, CH_HEAD, 0, "To increase efficiency of industries you can also:"},
    {1301, 1301, 1, CH_TEXT, 0, "* Research; the Construction science level also gives an Industrialization bonus."},
    {1301, 1301, 1, CH_TEXT, 0, "* Grant an \"Economic subsidy\" to a planet."},
    {1301, 1301, 1, CH_TEXT, 0, "* Grow a large population: a big workforce gives a bonus."},
    {1301, 1301, 1, CH_TEXT, 0, "* Raise the development level of your planets."},
    {1302, 1302, 0, CH_TEXT, 0,
     "Rare resources are located on some planets. You get access to that resource as long as you control the "
     "planet."},
    {1302, 1302, 0, CH_HEAD, 0, "Fuel & Energy resources"},
    {1302, 1302, 0, CH_TEXT, 0, "They give extra energy and a longer communication range."},
    {1302, 1302, 0, CH_HEAD, 0, "Industrial resources"},
    {1302, 1302, 0, CH_TEXT, 0,
     "They make your industries better. Note that you need only one source of each industrial resource, so excess "
     "is useless."},
    {1302, 1302, 0, CH_HEAD, 0, "Technological resources"},
    {1302, 1302, 0, CH_TEXT, 0,
     "Those provide various bonuses like damage bonuses vs certain enemy hulls, decrease of hull construction cost, "
     "etc."},
    {1302, 1302, 0, CH_HEAD, 0, "Luxury resources"},
    {1302, 1302, 0, CH_TEXT, 0,
     "They give luxury points, which keep your people happy; the first source of a luxury resource provides the "
     "most luxury points."},

    // --- Research ----------------------------------------------------------
    {1401, 1401, 0, CH_HEAD, 0, "Fields of science"},
    {1401, 1401, 0, CH_TEXT, 0,
     "Sciences are divided into 5 fields (Construction, Energy, Electronics, Bio-Chemistry, Sociology). Each field "
     "generates research points separately (you can set Primary & Secondary field, those will generate it faster). "
     "Then you can spend those research points on specific technologies that belong to that field."},
    {1401, 1401, 0, CH_HEAD, 0, "Technologies"},
    {1401, 1401, 0, CH_TEXT, 0, "To research a technology you need at least one technology of a higher level."},
    {1401, 1401, 0, CH_HEAD, 0, "Field of science bonus"},
    {1401, 1401, 0, CH_TEXT, 0,
     "The bonus of each field follows the highest level you have researched in it, so racing to the top level "
     "first pays off."},
    {1401, 1401, 0, CH_HEAD, 0, "Research points"},
    {1401, 1401, 0, CH_TEXT, 0,
     "Research points are generated based on population size, number of planets, research related technologies and "
     "science budget."},

    // --- Fleet: squadrons --------------------------------------------------
    {1501, 1501, 0, CH_TEXT, 0, FLEET_INTRO_TEXT},
    {1501, 1501, 0, CH_BUTTON, 1, "Difference between fleets & squadrons"},
    {1501, 1501, 0, CH_BUTTON, 2, "Creating & Moving squadrons"},
    {1501, 1501, 0, CH_BUTTON, 10, "Space combat"},
    {1501, 1501, 0, CH_BUTTON, 11, "Ground combat"},
    {1501, 1501, 1, CH_SUBTITLE, 0, "Hierarchical fleet"},
    {1501, 1501, 1, CH_HEAD, 0, "Fleets"},
    {1501, 1501, 1, CH_TEXT, 0,
     "You can have up to 9 fleets, each fleet is led by an admiral and has a pool of officers. You don't see fleets "
     "on the map because those are abstract entities. A fleet is composed of several squadrons, which are visible "
     "on the map and can be moved around."},
    {1501, 1501, 1, CH_HEAD, 0, "Squadrons"},
    {1501, 1501, 1, CH_TEXT, 0,
     "The squadrons of one fleet are ideally alike. Send several of them together when you need more firepower."},
    {1501, 1501, 1, CH_HEAD, 0, "Ships"},
    {1501, 1501, 1, CH_TEXT, 0,
     "Ships are automated. A ship belongs to one fleet for good, and the fleet headquarters sends ships to replace "
     "losses and to fill new squadrons."},
    {1501, 1501, 2, CH_SUBTITLE, 0, "Creating & Moving squadrons"},
    {1501, 1501, 2, CH_TEXT, 0, "Squadrons is a group of units which you can move around."},
    {1501, 1501, 2, CH_HEAD, 0, "Creating squadrons"},
    {1501, 1501, 2, CH_TEXT, 0,
     "Go to fleet screen, select a fleet and then click \"Create squadron\" button. A new squadron will be formed on "
     "Terra, it will be filled with ships over time."},
    {1501, 1501, 2, CH_HEAD, 0, "Moving squadrons"},
    {1501, 1501, 2, CH_TEXT, 0,
     "Select the squadron on the map, point at the destination planet and click the RIGHT MOUSE BUTTON."},
    {1501, 1501, 2, CH_HEAD, 0, "Illegal movement"},
    {1501, 1501, 2, CH_TEXT, 0,
     "You are not allowed to move squadrons to an unexplored planet or to a planet owned by a race you have a truce "
     "with."},
    {1501, 1501, 10, CH_SUBTITLE, 0, "Space Combat"},
    {1501, 1501, 10, CH_TEXT, 0,
     "When there are space forces of two or more races over a planet the battle starts (also if a planet has "
     "defensive installations it counts too). The battle is everyone vs everyone (no allies, each side targets all "
     "others sides). After 9 combat phases the combat ends. If there is one side standing that side gets control of "
     "the orbit and initiates a ground invasion."},
    {1501, 1501, 11, CH_SUBTITLE, 0, "Ground Combat"},
    {1501, 1501, 11, CH_TEXT, 0, "Army is a ground forces component of military to take over and defend planets."},
    {1501, 1501, 11, CH_HEAD, 0, "How important army is compared to space forces?"},
    {1501, 1501, 11, CH_TEXT, 0,
     "Space forces matter much more. A planet whose orbit you hold falls sooner or later, but with a weak army the "
     "invasion is very slow."},
    {1501, 1501, 11, CH_HEAD, 0, "Regular army & Stormtroopers"},
    {1501, 1501, 11, CH_TEXT, 0, "The regular army only defends; stormtroopers are the ones who take planets."},
    {1501, 1501, 11, CH_TEXT, 0, "The regular army is recruited on the planets, paid by the Defense budget."},
    {1501, 1501, 11, CH_HEAD, 0, "How to increase army"},
    {1501, 1501, 11, CH_TEXT, 0,
     "Regular army is auto recruited directly on planets, recruitment speed and amount is determined by the Defense "
     "budget (finances). Stormtroopers number depends on number of planets and prestige."},
    {1501, 1501, 11, CH_HEAD, 0, "Invasion"},
    {1501, 1501, 11, CH_TEXT, 0,
     "The progress of an invasion grows each turn with the difference in power between attacker and defender. "
     "Stormtroopers deploy by themselves once you hold the orbit; invading many planets at once spreads them thin."},
    {1501, 1501, 11, CH_HEAD, 0, "Ground combat"},
    {1501, 1501, 11, CH_TEXT, 0,
     "There is no such thing as combat casualties for ground forces. Ground forces are just deployed and after lost "
     "battle retreat. The number of ground troops combined with Ground Combat Bonus determine their power."},

    // --- Fleet: shipyard ---------------------------------------------------
    {1502, 1502, 0, CH_TEXT, 0, FLEET_INTRO_TEXT},
    {1502, 1502, 0, CH_BUTTON, 3, "Producing new ships & replacements"},
    {1502, 1502, 0, CH_BUTTON, 9, "Understanding Ships"},
    {1502, 1502, 0, CH_TEXT, 0,
     "There is only one Imperial Shipyard located on Terra. All ships are produced there and then send to "
     "squadrons. You can order new ships via Fleet tab, you do so by ordering how many ships of what kind should be "
     "in all squadrons in a given fleet, you can also set fleet reinforcements priorities. Based on priorities and "
     "quotas you set new ships will be ordered and constructed. Production of new ships costs minerals and also "
     "require manufacturing capacity of factories. Repairing ships is free."},
    {1502, 1502, 3, CH_SUBTITLE, 0, "Producing new ships & replacements"},
    {1502, 1502, 3, CH_HEAD, 0, "Who controls the ships?"},
    {1502, 1502, 3, CH_TEXT, 0, "Every ship belongs to the fleet that ordered it."},
    {1502, 1502, 3, CH_HEAD, 0, "How it works?"},
    {1502, 1502, 3, CH_TEXT, 0,
     "On the shipyard tab of a fleet choose a hull and how many ships of it each squadron should have. The shipyard "
     "builds them, sends them to the squadrons that are short of them and replaces the casualties."},
    {1502, 1502, 3, CH_HEAD, 0, "Production priorities"},
    {1502, 1502, 3, CH_TEXT, 0,
     "The shipyard serves the fleets with the largest shortages first; a fleet's reinforcement priority puts it "
     "ahead of the others."},
    {1502, 1502, 9, CH_SUBTITLE, 0, "Understanding ships"},
    {1502, 1502, 9, CH_TEXT, 0, "Reading this is optional: the fleets manage their ships by themselves."},
    {1502, 1502, 9, CH_HEAD, 0, "How ships move around?"},
    {1502, 1502, 9, CH_TEXT, 0,
     "A new ship goes to the squadron with the largest shortage of its type. Ships leave a squadron only when the "
     "fleet is reorganized. Damaged ships go to the shipyard and, once repaired, return to the neediest squadron of "
     "the same fleet."},
    {1502, 1502, 9, CH_HEAD, 0, "How long the travel takes?"},
    {1502, 1502, 9, CH_TEXT, 0,
     "It depends on the communication range of the squadron's planet, so fighting at the edge of the galaxy means "
     "long travel for reinforcements."},
    {1502, 1502, 9, CH_HEAD, 0, "Production and repairs"},
    {1502, 1502, 9, CH_TEXT, 0, "These take several turns. Click on the 'Time table' on the fleet screen for details."},

    // --- Fleet: officers and orders ----------------------------------------
    {1503, 1503, 0, CH_TEXT, 0, "Admirals and squadron commanders lead fleets."},
    {1503, 1503, 0, CH_HEAD, 0, "High and low rank officers"},
    {1503, 1503, 0, CH_TEXT, 0,
     "Admiral, Vice Admiral and optional political officer are considered high rank officials and they affect all "
     "squadrons. Commodores are low rank officers that affect only the squadron the lead."},
    {1503, 1503, 0, CH_HEAD, 0, "Competence"},
    {1503, 1503, 0, CH_TEXT, 0,
     "Competence of the squadron commander combined with competence of high rank officers determine squadron "
     "bonuses during combat."},
    {1503, 1503, 0, CH_HEAD, 0, "Loyalty"},
    {1503, 1503, 0, CH_TEXT, 0,
     "Average loyalty of officers determine how loyal military is to the Emperor. This affects generation of rebel "
     "points."},
    {1504, 1504, 0, CH_HEAD, 0, "Direct control and autonomous fleets"},
    {1504, 1504, 0, CH_TEXT, 0,
     "A fleet is either under direct imperial control or autonomous. An autonomous fleet protects the area assigned "
     "to it under its admiral's command. It acts faster (its ships travel shorter distances and its squadrons are "
     "formed on the spot), but you do not control it directly: it defends its borders passively and does not "
     "retake lost planets."},
};

// True when an item belongs on the page of help key mode and sub-page sub. The key test is an
// inclusive range and the sub-page test is exact. Example: mode 1002, sub 0 matches the planet
// items {1001, 1003, 0}; mode 1102, sub 0 skips the department items, whose sub is 1.
bool itemOn(const CContextHelpItem& it, int mode, int sub) {
    return mode >= it.key && mode <= it.keylast && sub == it.sub;
}
} // namespace

// Returns 1 if the page (mode, sub) has at least one item of any kind, else 0. It can tell whether
// a help key, or a button's target sub-page, has anything to show. Buttons count as content, so
// key 1105, whose main page holds only three buttons, still returns 1 for sub 0.
int helpContextHasContent(int mode, int sub) {
    // Returns at the first matching item; the answer depends only on whether one exists, not on
    // how many there are.
    for (const auto& it : CONTEXTHELP)
        if (itemOn(it, mode, sub)) return 1;
    // Reached for keys no item range covers, such as 1000, and for sub-pages with no items, such
    // as (1103, 1).
    return 0;
}

// Lists the targets of the buttons on the main page of a help key, in table order. Example: 1104
// gives {1, 2, 9}, 1501 gives {1, 2, 10, 11}, and 1001 gives an empty vector. Only buttons with
// sub 0 are collected, so a button placed on a sub-page would not appear here. Targets are pushed
// as found, without removing duplicates, and nothing checks that a target has items.
std::vector<int> helpContextSubpages(int mode) {
    std::vector<int> subs;
    // Same key and sub-page test as itemOn with sub fixed at 0, plus a filter on kind.
    for (const auto& it : CONTEXTHELP)
        if (mode >= it.key && mode <= it.keylast && it.sub == 0 && it.kind == CH_BUTTON) subs.push_back(it.target);
    // Returned by value; an empty vector means the key has no sub-pages, or no items at all.
    return subs;
}

// Draws the help column for help key mode at the current text cursor: a header, a Back button
// while a sub-page is open, then every item of the page (mode, HS_MODE) in table order. It is
// meant to run each frame: it adds the Back button and checks its event in the same call. The
// header prints the global H_MODE, while the items are chosen by the mode argument.
void helpContext(int mode) {
    // The column spans 790 pixels, from 6 left of the cursor to 784 right of it. Example: a cursor
    // at x 100 gives sx 94 and ex 884.
    Help.sx = tGetX() - 6;
    Help.ex = tGetX() + 784;
    // The width given to wrapped text, 8 pixels narrower than the column's span from sx to ex.
    Help.textareawidth = 782;
    // The header shows the numeric help key, e.g. "Context help: #1104".
    tPrint("Context help: #%d", H_MODE);
    tNewline();
    tNewline();
    // After the blank line, moves the cursor 5 pixels on y while keeping its x.
    tSetPosition(tGetX(), tGetY() - 5);

    // Only a sub-page gets a Back button; the main page, HS_MODE 0, has nowhere to go back to.
    if (HS_MODE != 0) {
        const char* back = "Back";
        // Puts the label's right end at 772 past the cursor, by subtracting tStrlen of the label.
        // With the cursor at x 100, the button starts at 872 minus that value.
        const int x = tGetX() + 772 - tStrlen(back);
        // Both sizes are GUI_AUTO, so the GUI sizes the button from its label.
        GUI.addButton(HELP_ID_BACK, x, tGetY(), GUI_AUTO, GUI_AUTO, back);
        // Either a click on Back or the frontend's back key leaves the sub-page by resetting
        // HS_MODE to 0. The check runs right after the button is added, in the same call.
        if (GUI.checkEvent(HELP_ID_BACK) || frontendBackKey()) HS_MODE = 0;
        tNewline();
        tNewline();
    }
    // Read after the Back handling on purpose: a Back pressed this frame already sets sub to 0, so
    // the main page is drawn at once, not the sub-page being left. Reading HS_MODE before the
    // check would draw the old sub-page for one more frame.
    const int sub = HS_MODE;
    // The column's text starts where the page's text does, 6 pixels inside its edge.
    tSetPosition(Help.sx + 6, tGetY());
    // Set once, before the first item, rather than per item.
    tSetFontSize(14);
    // Scans the whole table; only items for which itemOn holds are drawn, in table order. A key
    // with no items draws nothing below the header.
    for (const auto& it : CONTEXTHELP) {
        if (!itemOn(it, mode, sub)) continue;
        // Each kind goes to its own helper of the how-to-play help. An item whose kind matches
        // none of the four cases is skipped without any output.
        switch (it.kind) {
        case CH_TEXT: helpHowToPlay_text(it.text); break;
        case CH_HEAD: helpHowToPlay_highlight(it.text); break;
        case CH_SUBTITLE: helpHowToPlay_subtitle(it.text); break;
        // Passes the button's target sub-page number along with its label; the same number
        // identifies the page's items through their sub field.
        case CH_BUTTON: helpHowToPlay_button(it.target, it.text); break;
        }
    }
}
