// The technology table of the five science fields and the definers that
// build the Research and ResearchEffect lists from it. The table is the
// game's research content; every game builds it identically.
#include "empire/techtable.h"

#include "empire/research_records.h"
#include "engine/log.h"
#include "military/shipdesign.h"

// Id of the technology defined most recently. defineTechEffect attaches every new effect to it, so
// a technology's effects must be defined right after the technology and before the next one.
int DEFINE_RESEARCH_LAST = 0;

namespace {
// Builds one table effect. type is the picture category, k1/v1 and k2/v2 are the two effect kind
// and value pairs, and the hull numbers stay 0. Omitted pairs default to 0, so E(20, "Theory",
// text) has no effect kind at all.
constexpr STechEffectDef E(int type, const char* name, const char* desc, int k1 = 0, int v1 = 0, int k2 = 0,
                           int v2 = 0) {
    return STechEffectDef{type, name, desc, k1, v1, k2, v2, 0, 0};
}
// A hull entry has type 0 and an empty description because techtableDefineAll sends any entry with
// a nonzero category to defineTechEffectHull. That function takes both the type and the text from
// the matching ship design.
constexpr STechEffectDef HULL(int cat, int num, const char* name) {
    return STechEffectDef{0, name, "", 0, 0, 0, 0, cat, num};
}

// Name and description are joined from string literals at compile time, so n and pct must be
// literals. TURRETS("II", "10", 2) gives "Turrets II", "+10% damage", kind SHIPCOMPONENT_TURRETS
// and value 2, with picture category 4.
#define TURRETS(n, pct, lv)                                                                                            \
    E(4, "Turrets " n,                                                                                                 \
      "Ship component: Turrets\n +" pct "% damage to ship and planetary installation weapons\n\n"                      \
      "Only the best component of each type is used.",                                                                 \
      TECHEFFECT_SHIPCOMPONENT_TURRETS, lv)
// Same pattern as TURRETS, with the POWERGRID kind and the same damage wording.
#define POWERGRID(n, pct, lv)                                                                                          \
    E(4, "Powergrid " n,                                                                                               \
      "Ship component: Powergrid\n +" pct "% damage to ship and planetary installation weapons\n\n"                    \
      "Only the best component of each type is used.",                                                                 \
      TECHEFFECT_SHIPCOMPONENT_POWERGRID, lv)
// The scanner component is stored under the ACCURACY kind, with the tier as its value.
#define SCANNERS(n, pct, lv)                                                                                           \
    E(4, "Scanners " n,                                                                                                \
      "Ship component: Scanners\n +" pct "% accuracy to ship and planetary installation weapons\n\n"                   \
      "Only the best component of each type is used.",                                                                 \
      TECHEFFECT_SHIPCOMPONENT_ACCURACY, lv)
// Here pct is the extra weight for tractor beam calculations. THRUSTERS("V", "100", 5) reads
// "+100% heavier" with value 5.
#define THRUSTERS(n, pct, lv)                                                                                          \
    E(4, "Thrusters " n,                                                                                               \
      "Ship component: Thrusters\n Ships are considered +" pct "% heavier for the purpose of tractor beam "            \
      "calculations\n\nOnly the best component of each type is used.",                                                 \
      TECHEFFECT_SHIPCOMPONENT_THRUSTERS, lv)
// Appended by literal concatenation to the shield and armor descriptions, which do not use the
// component macros.
#define BEST "\n\nOnly the best component of each type is used."

// Description strings shared by several rows of the table.
const char* const HP5 = "+5% to all ships and planetary installations HP";
const char* const DEVLEVEL = "Maximum planetary development level +0.25";
const char* const GUARDS10 = "+10% to imperial guards (they protect the Emperor)";
} // namespace

// clang-format off
const STechDef TECHTABLE[] = {
    // Construction (ids from 1)
    {1, 1, "Advanced hulls", {HULL(1, 1, "Guardian hull"), HULL(1, 2, "Space Templar hull")}},
    {1, 1, "Maneuvering boosters",
     {E(1, "Maneuvering boosters", "Ships are considered +10% heavier for the purpose of tractor beam calculations",
        TECHEFFECT_MANEUVERING, 10),
      E(1, "Fast fighters", "Fighters +25% resistance to PD (Point Defense) fire", TECHEFFECT_FIGHTERPDRESISTANCE,
        25)}},
    {1, 2, "Industrial plan",
     {E(10, "Modernized factories", "Factories output +10%", TECHEFFECT_INDUSTRYBONUSFACTORY, 10),
      E(10, "Deep mines", "Mines output +10%", TECHEFFECT_INDUSTRYBONUSMINE, 10)}},
    {1, 2, "Turrets construction", {TURRETS("I", "5", 1)}},
    {1, 3, "Tritanium metallurgy",
     {E(1, "Strong hulls", "All ships +5% HP, additional +5% if you have access to Tritanium", TECHEFFECT_HP, 5,
        TECHEFFECT_HPIFTRITANIUM, 5),
      HULL(1, 3, "Firebird hull")}},
    {1, 3, "Communication systems miniaturization", {HULL(1, 4, "Raptor hull")}},
    {1, 4, "Automatization",
     {E(1, "Thinking machines",
        "+2% to all industries output (agriculture, mining, refining, manufacturing, services) per level of "
        "Electronics\nMaximum +20%",
        TECHEFFECT_INDUSTRYBONUSPERELECTRONICS, 0),
      HULL(1, 5, "Quorish Spirit hull")}},
    {1, 4, "Flexible escort ships", {HULL(1, 6, "Zephyr hull"), HULL(1, 7, "Skirmisher hull")}},
    {1, 5, "Advanced turrets construction", {TURRETS("II", "10", 2)}},
    {1, 5, "Heavy battlesuits", {E(5, "Infantry armor", "+5% to ground combat", TECHEFFECT_GROUNDCOMBAT, 5)}},
    {1, 5, "Heavy hulls", {HULL(1, 8, "Quorish Princess hull")}},
    {1, 6, "High command orders",
     {HULL(1, 10, "Fortitude hull"),
      E(1, "Communication array", " all Communication Arrays +50% more efficient", TECHEFFECT_COMBATPERK, 2)}},
    {1, 6, "Heat collectors",
     {E(13, "Geothermal energy", "+5 electricity per Lava planet of development level 3.00 or higher",
        TECHEFFECT_EMPIREPERK, 7),
      E(1, "Heat sinks", "+4% damage to ships and planetary installation weapons", TECHEFFECT_DAMAGE, 4)}},
    {1, 6, "Heavy turrets", {TURRETS("III", "15", 3)}},
    {1, 7, "Flagships",
     {HULL(1, 9, "Star of Augon hull"),
      E(1, "Command bridge", " all Command Bridges +50% more efficient", TECHEFFECT_COMBATPERK, 1)}},
    {1, 7, "Structural integrity", {E(1, "Weak points reduction", HP5, TECHEFFECT_HP, 5)}},
    {1, 8, "Planetary constructions",
     {E(14, "Planetary development", DEVLEVEL, TECHEFFECT_MAXDEVELOPMENTLEVEL, 25)}},
    {1, 8, "Super heavy turrets", {TURRETS("IV", "20", 4)}},
    {1, 9, "Mobile shelters",
     {E(20, "Archaeo outposts", "Archaeology +10% (ruins exploration)", TECHEFFECT_ARCHAEOLOGY, 10)}},
    {1, 9, "Advanced maneuvering boosters",
     {E(1, "Maneuvering boosters", "Ships are considered +10% heavier for the purpose of tractor beam calculations",
        TECHEFFECT_MANEUVERING, 10),
      E(1, "Very Fast fighters", "Fighters +30% resistance to PD (Point Defense) fire",
        TECHEFFECT_FIGHTERPDRESISTANCE, 30)}},
    {1, 10, "Ultra heavy battlesuits", {E(5, "Infantry armor", "+8% to ground combat", TECHEFFECT_GROUNDCOMBAT, 8)}},
    {1, 10, "Precise metallurgy",
     {E(1, "Gun stabilizers", "+2% damage to ships and planetary installation weapons", TECHEFFECT_DAMAGE, 2)}},
    {1, 11, "Monumental buildings",
     {E(1, "Imperial gardens", "Double prestige gain from imperial palace budget (finances)", TECHEFFECT_EMPIREPERK,
        11)}},
    {1, 11, "Second industrial plan",
     {E(10, "Automated factories", "Factories output +10%", TECHEFFECT_INDUSTRYBONUSFACTORY, 10)}},
    {1, 12, "Ultimate turrets", {TURRETS("V", "25", 5)}},

    // Energy (ids continue)
    {2, 1, "Theory of Energy",
     {E(20, "Theory", "It grants nothing... Unfortunately, we need to get it to proceed further.")}},
    {2, 2, "Point defense lasers recharger",
     {E(1, "Advanced PD", "+30% to PD (Point Defense) weapons", TECHEFFECT_PD, 30)}},
    {2, 2, "Advanced Shields",
     {E(4, "Shields I",
        "Ship component: Shields\n Frigates and Destroyers +1 shields\n Cruisers and Battleships +2 shields" BEST,
        TECHEFFECT_SHIPCOMPONENT_SHIELD, 1),
      HULL(2, 1, "Banshee hull")}},
    {2, 3, "Energy Distribution", {POWERGRID("I", "5", 1)}},
    {2, 3, "Cheap power",
     {E(13, "Nuclear power plants", "+20 electricity (nuclear energy)", TECHEFFECT_NUCLEARENERGY, 20)}},
    {2, 4, "Theory of High energies",
     {E(20, "Theory", "All Energy technologies require 5% less research points", TECHEFFECT_RESEARCHCOST, 2)}},
    {2, 5, "Super power ships", {HULL(2, 2, "Thunderbird hull")}},
    {2, 5, "Dampening field",
     {E(4, "Shields II",
        "Ship component: Shields\n Corvettes and Frigates +1 shields\n Destroyers and Cruisers +2 shields\n "
        "Battleships +3 shields" BEST,
        TECHEFFECT_SHIPCOMPONENT_SHIELD, 2),
      E(1, "Shield dampening emitters",
        "25% chance to halve enemy shields for the reminder of the combat phase (checked each phase)",
        TECHEFFECT_COMBATPERK, 4)}},
    {2, 6, "Power tools", {E(10, "High energy drills", "Mines output +10%", TECHEFFECT_INDUSTRYBONUSMINE, 10)}},
    {2, 6, "Force fields",
     {E(4, "Shields III",
        "Ship component: Shields\n Corvettes and Frigates +1 shields\n Destroyers +2 shields\n Cruisers +3 "
        "shields\n Battleships +4 shields" BEST,
        TECHEFFECT_SHIPCOMPONENT_SHIELD, 3),
      E(1, "Hull integrity field", "+10% to all ships and planetary installations HP", TECHEFFECT_HP, 10)}},
    {2, 7, "High temperature chambers",
     {E(10, "Refining booster", "Refineries output +10%", TECHEFFECT_INDUSTRYBONUSREFINERY, 10),
      E(1, "Braxium plating", "+5% to all ships and planetary installations HP if access to Braxium",
        TECHEFFECT_HPIFBRAXIUM, 5)}},
    {2, 7, "Solar panels",
     {E(13, "Solar energy",
        "+2 electricity per Desert planet of development level 2.00 or higher\n+0.5 electricity per any other "
        "planet of development level 3.00 or higher except Ice, Tundra and Barren",
        TECHEFFECT_EMPIREPERK, 8)}},
    {2, 7, "Improved powergrids", {POWERGRID("II", "10", 2)}},
    {2, 8, "Theory of Extreme energies",
     {E(20, "Theory", "All Energy technologies require 5% less research points", TECHEFFECT_RESEARCHCOST, 2),
      POWERGRID("III", "15", 3)}},
    {2, 9, "Planetary energy storage",
     {E(14, "Planetary development", DEVLEVEL, TECHEFFECT_MAXDEVELOPMENTLEVEL, 25),
      E(13, "Transformators", "+10 electricity (nuclear energy)", TECHEFFECT_NUCLEARENERGY, 10)}},
    {2, 9, "Reactors manufacturing",
     {E(13, "Advanced nuclear reactors", "+30 electricity (nuclear energy)", TECHEFFECT_NUCLEARENERGY, 30)}},
    {2, 10, "Shields focus",
     {E(4, "Shields IV",
        "Ship component: Shields\n Corvettes +1 shields\n Frigates +2 shields\n Destroyers +3 shields\n Cruisers "
        "+3 shields\n Battleships +5 shields" BEST,
        TECHEFFECT_SHIPCOMPONENT_SHIELD, 4)}},
    {2, 10, "Powergrid focus", {POWERGRID("IV", "20", 4)}},
    {2, 11, "Point defense lasers matrix",
     {E(1, "PD matrix", "+20% to PD (Point Defense) weapons", TECHEFFECT_PD, 20)}},
    {2, 11, "Personal forcefields",
     {E(5, "Combat forcefields", "+5% to ground combat", TECHEFFECT_GROUNDCOMBAT, 5),
      E(0, "Heavy Bodyguards", GUARDS10, TECHEFFECT_IMPERIALGUARD, 10)}},
    {2, 11, "Camouflage field", {E(0, "Portable camouflage device", "+3 to spying", TECHEFFECT_SPY, 3)}},
    {2, 12, "Ultimate shields",
     {E(4, "Shields V",
        "Ship component: Shields\n Corvettes +1 shields\n Frigates +2 shields\n Destroyers +3 shields\n Cruisers "
        "+4 shields\n Battleships +6 shields" BEST,
        TECHEFFECT_SHIPCOMPONENT_SHIELD, 5)}},
    {2, 12, "Ultimate powergrids", {POWERGRID("V", "25", 5)}},

    // Electronics (ids from 200)
    {3, 1, "Basic scanners", {SCANNERS("I", "5", 1)}},
    {3, 2, "Tactical coordination",
     {E(1, "PD fire coordination", "+5% to PD (Point Defense) weapons", TECHEFFECT_PD, 5),
      E(1, "Concentrated fire", "+3% damage to ship and planetary installation weapons", TECHEFFECT_DAMAGE, 3)}},
    {3, 2, "Cyber brain",
     {E(20, "Electro scholar", "+5% research points per turn", TECHEFFECT_RESEARCHPOINTS, 5),
      E(5, "Combat processing unit", "+5% to ground combat", TECHEFFECT_GROUNDCOMBAT, 5)}},
    {3, 2, "Armor structural analyzer", {HULL(3, 1, "Cerberus hull")}},
    {3, 3, "Nanobots control",
     {HULL(3, 2, "Phoenix hull"),
      E(0, "Spy nanobots", "+1 to spying per level of Construction", TECHEFFECT_SPYPERCONSTRUCTION, 1)}},
    {3, 3, "Autonomous decisions",
     {E(1, "Tactical adjustment", "Halved penalty for insufficient Command Bridge or Communication array",
        TECHEFFECT_COMBATPERK, 3)}},
    {3, 4, "Electro governor",
     {E(9, "Accounting", "All governors (old and new) -1 corruption", TECHEFFECT_PERSONNEL, 1),
      E(10, "City planning", "Cities can hold 10% more population", TECHEFFECT_CITYCAPACITY, 10)}},
    {3, 4, "Electro officer",
     {E(9, "Cyber Adjutant", "All officers (old and new) +1 competence", TECHEFFECT_PERSONNEL, 2)}},
    {3, 5, "Targeting systems", {SCANNERS("II", "10", 2)}},
    {3, 5, "Cyber animals",
     {E(12, "Electro pets", "Happiness +5 (everyone loves pets and those can be kept even on a starship!)",
        TECHEFFECT_HAPPINESS, 5),
      E(0, "Guard dogs", GUARDS10, TECHEFFECT_IMPERIALGUARD, 10)}},
    {3, 5, "Subspace waves",
     {E(0, "Communication boosters", "Imperial Communication Range increased by 10%", TECHEFFECT_COMMRANGE, 10)}},
    {3, 6, "Large size computers",
     {E(10, "City planning supercomputer", "Cities can hold 10% more population", TECHEFFECT_CITYCAPACITY, 10),
      E(1, "Combat AI", "+3% accuracy", TECHEFFECT_ACCURACY, 3)}},
    {3, 6, "Mini size computers",
     {E(1, "Fighters guidance system", "Fighters bombs deal +30% more damage", TECHEFFECT_FIGHTERBOMBDAMAGE, 30),
      E(1, "PD turret control", "+10% to PD (Point Defense) weapons", TECHEFFECT_PD, 10)}},
    {3, 7, "Brain chips",
     {E(9, "Loyalty chip", "All new officers +1 loyalty", TECHEFFECT_PERSONNEL, 5),
      E(20, "Scholar chip", "+2% research points per turn", TECHEFFECT_RESEARCHPOINTS, 2)}},
    {3, 8, "Android farmer", {E(10, "Farming droid", "Farms output +10%", TECHEFFECT_INDUSTRYBONUSFARM, 10)}},
    {3, 8, "Android worker",
     {E(10, "Assembling droid", "Factories output +10%", TECHEFFECT_INDUSTRYBONUSFACTORY, 10)}},
    {3, 8, "Android miner", {E(10, "Mining droid", "Mines output +10%", TECHEFFECT_INDUSTRYBONUSMINE, 10)}},
    {3, 9, "Planetary information network",
     {E(14, "Planetary development", DEVLEVEL, TECHEFFECT_MAXDEVELOPMENTLEVEL, 25)}},
    {3, 10, "Cyber architect",
     {E(10, "Advanced city planning", "Cities can hold 10% more population", TECHEFFECT_CITYCAPACITY, 10)}},
    {3, 11, "Micro chips",
     {E(1, "Advanced fighters guidance system", "Fighters bombs deal +30% more damage",
        TECHEFFECT_FIGHTERBOMBDAMAGE, 30)}},
    {3, 11, "Nano detectors",
     {SCANNERS("III", "15", 3), E(0, "Spying equipment", "+1 to spying", TECHEFFECT_SPY, 1)}},
    {3, 12, "Planetary size computers",
     {E(20, "Science supercomputer", "+5% research points per turn", TECHEFFECT_RESEARCHPOINTS, 5)}},

    // Bio-Chemistry (ids continue)
    {4, 1, "Cloning",
     {E(5, "Combat medics", "+10% to ground combat", TECHEFFECT_GROUNDCOMBAT, 10),
      E(20, "Brain transfer", "+3% research points per turn", TECHEFFECT_RESEARCHPOINTS, 3)}},
    {4, 1, "Early thrusters & armor",
     {THRUSTERS("I", "20", 1),
      E(4, "Armor I",
        "Ship component: Armor\n Frigates and Destroyers +1 armor\n Cruisers and Battleships +2 armor" BEST,
        TECHEFFECT_SHIPCOMPONENT_ARMOR, 1)}},
    {4, 2, "Waste disposal system",
     {E(10, "Clean water", "Cities can hold 10% more population", TECHEFFECT_CITYCAPACITY, 10)}},
    {4, 2, "Absorbing materials", {E(1, "Absorbing hulls", HP5, TECHEFFECT_HP, 5)}},
    {4, 2, "Agrochemistry", {E(10, "Fertilizers", "Farms output +50%", TECHEFFECT_INDUSTRYBONUSFARM, 50)}},
    {4, 3, "Armor production",
     {E(4, "Armor II",
        "Ship component: Armor\n Corvettes and Frigates +1 armor\n Destroyers and Cruisers +2 armor\n Battleships "
        "+3 armor" BEST,
        TECHEFFECT_SHIPCOMPONENT_ARMOR, 2)}},
    {4, 3, "Anti radiation materials",
     {E(1, "Antiriad hulls", "+5% to all ships and planetary installations HP\n10% resistance to ion weapons",
        TECHEFFECT_HP, 5, TECHEFFECT_IONRESISTANCE, 10)}},
    {4, 3, "Loyalty bioscanner",
     {E(9, "Loyalty checks", "All new officers +1 to loyalty", TECHEFFECT_PERSONNEL, 3)}},
    {4, 4, "Brain enhancers",
     {E(20, "Learning drugs", "+5% research points per turn", TECHEFFECT_RESEARCHPOINTS, 5),
      E(5, "Combat drugs", "+10% to ground combat", TECHEFFECT_GROUNDCOMBAT, 10)}},
    {4, 4, "Food enhancers",
     {E(0, "Hunger stopper enzyme", "Food consumption -5%", TECHEFFECT_FOODUSAGE, -5),
      E(12, "Taste enhancers", "+1 to happiness", TECHEFFECT_HAPPINESS, 1)}},
    {4, 5, "Advanced thrusters", {THRUSTERS("II", "40", 2)}},
    {4, 5, "Flexible materials",
     {E(11, "Quick repair", "40% chance that ship repair will take 1 turn less",
        TECHEFFECT_QUICKERSHIPREPAIRCHANCE, 40),
      E(11, "Quick production", "30% chance that ship construction will take 1 turn less",
        TECHEFFECT_QUICKERSHIPPRODUCTIONCHANCE, 30)}},
    {4, 6, "Controlled explosion",
     {THRUSTERS("III", "60", 3),
      E(1, "Heavy bombs", "Fighters bombs deal +20% more damage", TECHEFFECT_FIGHTERBOMBDAMAGE, 20)}},
    {4, 6, "Smart materials",
     {E(1, "Self repairing materials", HP5, TECHEFFECT_HP, 5),
      E(4, "Armor III",
        "Ship component: Armor\n Corvettes and Frigates +1 armor\n Destroyers +2 armor\n Cruisers +3 armor\n "
        "Battleships +4 armor" BEST,
        TECHEFFECT_SHIPCOMPONENT_ARMOR, 3)}},
    {4, 7, "Reflective materials", {E(1, "Reflective hulls", HP5, TECHEFFECT_HP, 5)}},
    {4, 7, "Musculature bioengineering",
     {E(5, "Bionic arms", "+10% to ground combat", TECHEFFECT_GROUNDCOMBAT, 10),
      E(0, "Imperial enhanced guards", GUARDS10, TECHEFFECT_IMPERIALGUARD, 10)}},
    {4, 8, "Gas refining",
     {E(10, "Advanced refineries", "Refineries output +10%", TECHEFFECT_INDUSTRYBONUSREFINERY, 10)}},
    {4, 8, "Superior materials",
     {E(1, "Resistant hulls", "+10% to all ships and planetary installations HP", TECHEFFECT_HP, 10)}},
    {4, 9, "Explosives mass production",
     {E(1, "Very heavy bombs", "Fighters bombs deal +25% more damage", TECHEFFECT_FIGHTERBOMBDAMAGE, 25),
      E(5, "Hand grenades", "+3% to ground combat", TECHEFFECT_GROUNDCOMBAT, 3)}},
    {4, 9, "Powerful Thrusters", {THRUSTERS("IV", "80", 4)}},
    {4, 10, "Planetary bioengineering",
     {E(14, "Planetary development", DEVLEVEL, TECHEFFECT_MAXDEVELOPMENTLEVEL, 25)}},
    {4, 10, "Strong armor",
     {E(4, "Armor IV",
        "Ship component: Armor\n Corvettes +1 armor\n Frigates +2 armor\n Destroyers +3 armor\n Cruisers +3 "
        "armor\n Battleships +5 armor" BEST,
        TECHEFFECT_SHIPCOMPONENT_ARMOR, 4)}},
    {4, 11, "Ultimate thrusters", {THRUSTERS("V", "100", 5)}},
    {4, 11, "Anti matter creation",
     {E(1, "Anti matter bombs", "Fighters bombs deal +50% more damage", TECHEFFECT_FIGHTERBOMBDAMAGE, 50)}},
    {4, 12, "Hull structure planning",
     {E(1, "Integrated hulls", "+15% to all ships and planetary installations HP", TECHEFFECT_HP, 15)}},
    {4, 12, "Ultimate armor",
     {E(4, "Armor V",
        "Ship component: Armor\n Corvettes +1 armor\n Frigates +2 armor\n Destroyers +3 armor\n Cruisers +4 "
        "armor\n Battleships +6 armor" BEST,
        TECHEFFECT_SHIPCOMPONENT_ARMOR, 5)}},

    // Sociology (ids from 400)
    {5, 1, "Theory of population control",
     {E(12, "Soap opera broadcasting", "+10 to luxury, additional +2 to luxury per level of Electronics",
        TECHEFFECT_LUXURYPERELECTRONICS, 0),
      E(0, "Police stations", "All planets get +15 to security rating", TECHEFFECT_EMPIREPERK, 2)}},
    {5, 1, "Diplomacy",
     {E(0, "Ambassadors", "Higher chance for a diplomatic opportunity audience event", TECHEFFECT_EMPIREPERK, 4)}},
    {5, 2, "Intelligence gathering", {E(0, "Agents recruitment", "+3 to spying", TECHEFFECT_SPY, 3)}},
    {5, 2, "Cult of education",
     {E(20, "Education propaganda", "+5% research points per turn", TECHEFFECT_RESEARCHPOINTS, 5),
      E(9, "Officials tests",
        "50% chance that a new imperial official (military & civil branch) will have +1 competence",
        TECHEFFECT_PERSONNEL, 4)}},
    {5, 3, "Happiness control", {E(12, "Propaganda of success", "+5 to happiness", TECHEFFECT_HAPPINESS, 5)}},
    {5, 3, "Colonial Diplomacy",
     {E(0, "Colonial influence", "Doubled influence per turn gain over minor races", TECHEFFECT_EMPIREPERK, 6)}},
    {5, 4, "Youth military training",
     {E(1, "Video games in kindergartens", "+10% to PD (Point Defense) weapons", TECHEFFECT_PD, 10),
      E(5, "Toy soldiers", "+3% to ground combat", TECHEFFECT_GROUNDCOMBAT, 3)}},
    {5, 4, "Martial arts clubs",
     {E(5, "Alien-Fu", "+12% to ground combat", TECHEFFECT_GROUNDCOMBAT, 12),
      E(0, "Imperial Bodyguards", "+20% to imperial guards (they protect the Emperor)", TECHEFFECT_IMPERIALGUARD,
        20)}},
    {5, 5, "Orbital restaurants",
     {E(0, "Delicious food", "+20 luxury points", TECHEFFECT_LUXURY, 20),
      E(0, "Imperial food testers", "+50% protection against 'Emperor was poisoned' event",
        TECHEFFECT_IMPERIALFOODTESTER, 50)}},
    {5, 5, "Ongoing crew training", {E(1, "Precise shooting", "Accuracy +3%", TECHEFFECT_ACCURACY, 3)}},
    {5, 6, "Legislature", {E(12, "Universal justice", "Happiness +5", TECHEFFECT_HAPPINESS, 5)}},
    {5, 6, "Courier ships system",
     {E(0, "Couriers", "Imperial Communication Range increased by 30%", TECHEFFECT_COMMRANGE, 30),
      E(0, "Imperial Inspectors", "Tax penalty from Communication Range halved",
        TECHEFFECT_COMMRANGETAXPENALTYHALVED, 0)}},
    {5, 7, "Conscription", {E(6, "Oath", "Army morale +10", TECHEFFECT_MORALE, 10)}},
    {5, 7, "Aristocracy",
     {E(9, "Court ceremony", "All imperial courtiers (old & new) -1 corruption", TECHEFFECT_PERSONNEL, 6),
      E(0, "Nobiliary obligations", "Cost of capital ships (cruisers, battleships) reduced by 5%",
        TECHEFFECT_EMPIREPERK, 1)}},
    {5, 8, "Lead by example",
     {HULL(5, 1, "Emperor's Will hull"), E(6, "General's presence", "Army morale +15", TECHEFFECT_MORALE, 15)}},
    {5, 9, "Development equality",
     {E(14, "Development catchup",
        "Doubles the speed of development level increase\nfor planets that are below max development level",
        TECHEFFECT_EMPIREPERK, 3)}},
    {5, 9, "Universities",
     {E(20, "Archaeology institute", "Archaeology +30% (ruins exploration)", TECHEFFECT_ARCHAEOLOGY, 30)}},
    {5, 10, "Improved education",
     {E(20, "Science teachers", "+1% research points per turn", TECHEFFECT_RESEARCHPOINTS, 1),
      E(20, "Archaeology teachers", "Archaeology +10% (ruins exploration)", TECHEFFECT_ARCHAEOLOGY, 10)}},
    {5, 10, "Olympics",
     {E(1, "Targeting competition", "Accuracy +3%", TECHEFFECT_ACCURACY, 3),
      E(1, "PD mastery", "+5% to PD (Point Defense) weapons", TECHEFFECT_PD, 5)}},
    {5, 11, "Advanced administration",
     {E(0, "Imperial secretary", "Tax +3%", TECHEFFECT_TAXBONUS, 3),
      E(0, "Standardized procedures", "Imperial communication range +5%", TECHEFFECT_COMMRANGE, 5)}},
    {5, 11, "Imperial war council", {E(6, "Army inspiration", "Army morale +15", TECHEFFECT_MORALE, 15)}},
    {5, 12, "Galactic information agency",
     {E(0, "Spies in high places", "+25 to spying", TECHEFFECT_SPY, 25)}},
};
// clang-format on

const int TECHTABLE_ROWS = (int)(sizeof(TECHTABLE) / sizeof(TECHTABLE[0]));

// Only Electronics and Sociology start at fixed ids. Returning 1 tells techtableDefineAll to keep
// counting from where the previous field stopped, since only a value above 1 resets the counter.
int techtableFirstId(int field) {
    if (field == RESEARCHFIELD_ELECTRONICS) return 200;
    if (field == RESEARCHFIELD_SOCIOLOGY) return 400;
    return 1;
}

// A negative id is ignored. The list grows to hold id, and each call overwrites whatever was at
// that id, setting available to 1 and active to 0. It then records id so that following effects
// attach to it. Two calls with the same id leave the second name.
void defineTechnology(int id, int field, int level, const char* name) {
    if (id < 0) return;
    if ((int)Research.size() < id + 1) Research.resize((size_t)id + 1);
    CResearch& r = Research[(size_t)id];
    r.setName(name);
    r.field = field;
    r.level = level;
    r.available = 1;
    r.active = 0;
    DEFINE_RESEARCH_LAST = id;
}

// Appends one effect tied to DEFINE_RESEARCH_LAST. The appended position, not the arguments, gives
// the effect its index in ResearchEffect.
void defineTechEffect(int type, const char* name, const char* desc, int effecttype1, int effectvalue1, int effecttype2,
                      int effectvalue2, int unlockhull_cat, int unlockhull_number, int unlockfleetbonus) {
    CResearchEffect e;
    e.research = DEFINE_RESEARCH_LAST;
    e.setName(name);
    e.setDesc(desc);
    const int last = DEFINE_RESEARCH_LAST;
    // The active flag is copied from the technology at definition time and yields 0 if the
    // recorded id is out of range. Right after defineTechnology it is 0, except for technology 0,
    // which techtableDefineAll marks active before adding its six reserved effects.
    e.active = (last >= 0 && last < (int)Research.size() && Research[(size_t)last].active) ? 1 : 0;
    e.type = type;
    // The icon always repeats the picture category.
    e.icon = type;
    e.effecttype[0] = effecttype1;
    e.effecttype[1] = effecttype2;
    e.effectvalue[0] = effectvalue1;
    e.effectvalue[1] = effectvalue2;
    e.unlockhull_cat = unlockhull_cat;
    e.unlockhull_number = unlockhull_number;
    e.unlockfleetbonus = unlockfleetbonus;
    ResearchEffect.push_back(e);
}

// The table's description is not used. The first ship design with the same unlock category and
// number supplies the text, and its sizeclass picks the picture category: 3 or below gives 30,
// above gives 31. ShipDesign must already be filled, or every hull gets an empty description and
// category 30.
void defineTechEffectHull(const char* name, const char* desc, int unlockhull_cat, int unlockhull_number) {
    (void)desc;
    const char* designdesc = "";
    int type = 30;
    for (const CShipDesign& d : ShipDesign) {
        if (d.unlock_cat == unlockhull_cat && d.unlock_number == unlockhull_number) {
            designdesc = d.desc;
            type = d.sizeclass <= 3 ? 30 : 31;
            break;
        }
    }
    // A hull effect carries no effect kinds, only the unlock pair.
    defineTechEffect(type, name, designdesc, 0, 0, 0, 0, unlockhull_cat, unlockhull_number, 0);
}

// Builds both lists from TECHTABLE. Research only grows and ResearchEffect is only appended to, so
// ResearchEffect must be empty on entry for the six reserved effects to land at indexes 0 to 5.
void techtableDefineAll() {
    // The first call creates slot 0, and the second overwrites it with the name "Default".
    defineTechnology(0, 0, 0, "");
    defineTechnology(0, 0, 0, "Default");
    // This must come after defineTechnology, which clears active, and before the reserved effects,
    // so they copy active as 1.
    Research[0].active = 1;
    // Six placeholder effects attached to technology 0 fill indexes 0 to 5.
    for (int i = 0; i < 6; i++) defineTechEffect(0, "Reserved", "...", 0, 0, 0, 0, 0, 0, 0);

    // id counts technology ids across rows. lastfield starts at 0 so the first row always enters
    // the field-change branch. For Construction that branch returns 1, so the counter stays at 1.
    int id = 1;
    int lastfield = 0;
    for (int row = 0; row < TECHTABLE_ROWS; row++) {
        const STechDef& t = TECHTABLE[row];
        if (t.field != lastfield) {
            const int first = techtableFirstId(t.field);
            // A run that starts over at a fixed id must not overlap the one before it.
            if (first > 1 && id > first - 1) Log.e("newgameResearch: that's impossible...\n");
            if (first > 1) id = first;
            lastfield = t.field;
        }
        // Rows within a field get consecutive ids in table order. Electronics runs 200 to 221 and
        // Biochemistry continues 222 to 247 before Sociology restarts at 400.
        defineTechnology(id, t.field, t.level, t.name);
        // The effect array has a fixed length. Slots a row leaves out are zero-initialized, so a
        // null name marks an unused slot and stops nothing else.
        for (const STechEffectDef& e : t.effect) {
            if (!e.name) continue;
            // Every hull category in the table is nonzero, so this test alone separates hull
            // unlocks from ordinary effects. The type carried by HULL entries is never read.
            if (e.hullcat)
                defineTechEffectHull(e.name, e.desc, e.hullcat, e.hullnum);
            else
                defineTechEffect(e.type, e.name, e.desc, e.kind1, e.value1, e.kind2, e.value2, 0, 0, 0);
        }
        // The counter advances once per row, whether or not the row has effects.
        id++;
    }
}
