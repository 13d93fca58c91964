// The content kinds defined in code and the settings read with them at start-up.
#include "model/content.h"

#include "empire/research_records.h"
#include "engine/ini.h"
#include "engine/log.h"
#include "model/balancekeys.h"
#include "model/globals.h"
#include "model/planet.h"
#include "model/textcopy.h"

#include <cstdio>

// Copies through modelCopyText into the fixed 256-byte image array, bounded by its size, unlike
// the std::string fields of the other kinds.
void CBuildingKind::setImage(const char* s) { modelCopyText(image, sizeof(image), s); }

// The last two arguments are ignored. Only the name and image of slot `id` are set, and building
// kinds have no status field to mark.
void buildingDefine(int id, const char* name, const char* image, int, int) {
    BuildingKind[id].name = name;
    BuildingKind[id].setImage(image);
}

// Marks the slot defined and builds the picture path under data/images/res/ from the bare file
// name given, such as resT1.png; snprintf cuts a path longer than 511 characters. Every resource
// gets white as its colour.
void resourceDefine(int id, const char* image, const char* name, int type, int rarity, const char* desc) {
    CResource& r = Resource[id];
    r.status = 1;
    r.name = name;
    r.desc = desc;
    r.rarity = rarity;
    r.type = type;
    char path[512];
    snprintf(path, sizeof(path), "data/images/res/%s", image);
    r.image = path;
    r.r = 255;
    r.g = 255;
    r.b = 255;
}

// The picture path comes from `id`, not `industry`: product 3 gets
// data/images/product/product3.png. The 64-byte buffer holds the path for any int id.
void productDefine(int industry, int id, const char* name, const char* desc) {
    CProduct& p = Product[id];
    p.status = 1;
    p.name = name;
    p.desc = desc;
    p.industry = industry;
    char path[64];
    snprintf(path, sizeof(path), "data/images/product/product%d.png", id);
    p.image = path;
}

// Fills the two effect slots in order, kind1 and value1 first. Many projects below pass 0 for both
// kinds, which leaves both slots empty.
void projectDefine(int id, const char* name, const char* desc, int kind1, int value1, int kind2, int value2) {
    CProjectKind& p = ProjectKind[id];
    p.status = 1;
    p.name = name;
    p.desc = desc;
    p.effecttype[0] = kind1;
    p.effectvalue[0] = value1;
    p.effecttype[1] = kind2;
    p.effectvalue[1] = value2;
}

// Works like projectDefine but also stores the offering company and a cost multiplier; every
// contract defined here passes 1.0f.
void contractDefine(int id, int company, float costmultiplier, const char* name, const char* desc, int kind1,
                    int value1, int kind2, int value2) {
    CContractKind& c = ContractKind[id];
    c.status = 1;
    c.costmultiplier = costmultiplier;
    c.name = name;
    c.desc = desc;
    c.effecttype[0] = kind1;
    c.effectvalue[0] = value1;
    c.effecttype[1] = kind2;
    c.effectvalue[1] = value2;
    c.company = company;
}

// Besides the kind's name, this sets the game's current level of institution `id` to startlevel,
// cast to int8_t. Calling it again resets that level.
void institutionDefine(int id, const char* name, const char* desc, int startlevel) {
    InstitutionKind[id].status = 1;
    InstitutionKind[id].name = name;
    InstitutionKind[id].desc = desc;
    Game.institution[id] = (int8_t)startlevel;
}

// Shared by the six common luxuries of type 4, while the second text serves the three unique
// luxuries of type 5.
static const char* const LUXURY1_TEXT =
    "Luxury resource\n1st source gives +15 luxury pts\n2nd source gives +10 luxury pts\neach additional source "
    "gives +5 luxury pts";
static const char* const LUXURY2_TEXT =
    "Unique luxury resource.\nGives +15 luxury pts\nThere is only one source of this luxury in the entire galaxy.";

// Four kinds share the city picture; the two trailing zeros are the ignored arguments.
static void initGameBuildings() {
    buildingDefine(BUILD_FARM, "Farm", "data/images/building/farm.png", 0, 0);
    buildingDefine(BUILD_FACTORY, "Factory", "data/images/building/factory.png", 0, 0);
    buildingDefine(BUILD_OFFICE, "Office", "data/images/building/office.png", 0, 0);
    buildingDefine(BUILD_MINE, "Mine", "data/images/building/mine.png", 0, 0);
    buildingDefine(BUILD_REFINERY, "Refinery", "data/images/building/refinery.png", 0, 0);
    buildingDefine(BUILD_CITY, "City", "data/images/building/city.png", 0, 0);
    buildingDefine(BUILD_CITYALIEN, "City (alien design)", "data/images/building/city.png", 0, 0);
    buildingDefine(BUILD_INSECTOIDTUNNEL, "Insectoid tunnel", "data/images/building/city.png", 0, 0);
    buildingDefine(BUILD_RIFTALIENSBASE, "Rift aliens base", "data/images/building/city.png", 0, 0);
}

// Every resource gets rarity 1. RESOURCE_LITHOCITE, RESOURCE_SULPHANIT and RESOURCE_KREONIT share
// their values with the bonus aliases in the header, so these calls fill those slots too. The
// luxury ids are bare literals and must stay in step with the 20..25 and 30..32 ranges the header
// names.
static void initGameResources() {
    resourceDefine(RESOURCE_HYDROGEN, "resT1.png", "Hydrogen", 1, 1,
                   "Increases imperial communication range by +2% (up to +25%).");
    resourceDefine(RESOURCE_URANIUM, "resT1.png", "Uranium", 1, 1, "Generates +10 electricity/turn");
    resourceDefine(RESOURCE_BRAXIUM, "resT2.png", "Braxium", 2, 1,
                   "If you control at least one source of Braxium your factories output increases by +5%.\n"
                   "You need only one source of this resource.");
    resourceDefine(RESOURCE_TRITANIUM, "resT2.png", "Tritanium", 2, 1,
                   "If you control at least one source of Tritanium your factories output increases by +5%.\n"
                   "You need only one source of this resource.");
    resourceDefine(RESOURCE_COPPERIUM, "resT2.png", "Copperium", 2, 1,
                   "If you control at least one source of Copperium your factories output increases by +5%.\n"
                   "You need only one source of this resource.");
    resourceDefine(RESOURCE_LITHOCITE, "resT3.png", "Lithocite", 3, 1,
                   "Decreases ships production cost by -2% (up to -10%).");
    resourceDefine(RESOURCE_SULPHANIT, "resT3.png", "Sulphanit", 3, 1,
                   "Increases damage vs bio hulls by +3% (maximum +25%).");
    resourceDefine(RESOURCE_KREONIT, "resT3.png", "Kreonit", 3, 1,
                   "Increases damage vs transdimensional alien's hulls by +5% (maximum +25%).");
    // Ids 26..29 are skipped, so the two luxury groups keep the header's separate ranges.
    resourceDefine(20, "resL1.png", "Halix Roots", 4, 1, LUXURY1_TEXT);
    resourceDefine(21, "resL1.png", "Urd Nuts", 4, 1, LUXURY1_TEXT);
    resourceDefine(22, "resL1.png", "Mazram's Shard", 4, 1, LUXURY1_TEXT);
    resourceDefine(23, "resL1.png", "Silkoid", 4, 1, LUXURY1_TEXT);
    resourceDefine(24, "resL1.png", "Dex Essence", 4, 1, LUXURY1_TEXT);
    resourceDefine(25, "resL1.png", "Ghar's fur", 4, 1, LUXURY1_TEXT);
    resourceDefine(30, "resL2.png", "Life drug", 5, 1, LUXURY2_TEXT);
    resourceDefine(31, "resL2.png", "Mono Amber", 5, 1, LUXURY2_TEXT);
    resourceDefine(32, "resL2.png", "Nanocrystals", 5, 1, LUXURY2_TEXT);
}

static void initGameProducts() {
    // Each product is passed as its own industry: Food is product 1 and industry 1, matching the
    // header's rule that 1..5 double as industry ids.
    productDefine(PRODUCT_FOOD, PRODUCT_FOOD, "Food", "Consumed by the population");
    productDefine(PRODUCT_MINERAL, PRODUCT_MINERAL, "Minerals", "Used to make ships");
    productDefine(PRODUCT_GAS, PRODUCT_GAS, "Gas", "Source of electricity");
    productDefine(PRODUCT_MANUFACTURING, PRODUCT_MANUFACTURING, "Manufacturing", "Provide maintenance for ships");
    productDefine(PRODUCT_SERVICES, PRODUCT_SERVICES, "Services", "Generate income");
}

// Call order does not matter, since each call writes only its own slot; project 5 is defined
// before 4. Entries with kind 0 carry their effect only in the description text.
static void initGameProjects() {
    projectDefine(1, "College of Civil Service", "all new governors start with Competence +1", 0, 0, 0, 0);
    projectDefine(2, "War College", "all new officers start with Competence +1", 0, 0, 0, 0);
    projectDefine(3, "Deep Space Expeditions", "an additional exploration attempt every second turn", 0, 0, 0, 0);
    projectDefine(5, "Propaganda Broadcast Towers", "+5 loyalty on all planets", 0, 0, 0, 0);
    projectDefine(4, "Imperial Granaries", "food consumption -10%", TECHEFFECT_FOODUSAGE, -10, 0, 0);
    projectDefine(6, "Imperial Post Office", "imperial communication range +10%", TECHEFFECT_COMMRANGE, 10, 0, 0);
    projectDefine(7, "Imperial University", "+10% research points per turn", TECHEFFECT_RESEARCHPOINTS, 10, 0, 0);
    projectDefine(8, "Law Enforcement Agency", "+10 to security rating on all planets", 0, 0, 0, 0);
    projectDefine(9, "Budget Council", "+1 budget point to spend", 0, 0, 0, 0);
    projectDefine(10, "Creative Budget Accounting",
                  "credits penalty for exerting budget (spending more budget points than you have) is halved", 0, 0, 0,
                  0);
    projectDefine(11, "Xeno Archaeology Institute", "Archaeology +25%", TECHEFFECT_ARCHAEOLOGY, 25, 0, 0);
    projectDefine(12, "Secret Spies Academy", "+10 spies", TECHEFFECT_SPY, 10, 0, 0);
    projectDefine(16, "Stormtroopers Cloning Chambers", "+25% Stormtroopers", TECHEFFECT_STORMTROOPERS, 25, 0, 0);
    projectDefine(17, "Nuclear Weaponry Conglomerate", "+1 nuclear bomb per era (gained during the audience)",
                  TECHEFFECT_STRATEGICWEAPONPERERA_NUKE, 1, 0, 0);
    projectDefine(14, "Internal Revenue Service", "all new governors start with Corruption -1", 0, 0, 0, 0);
    projectDefine(15, "Political Training School", "all new officers (except political officers) start with Loyalty +1",
                  0, 0, 0, 0);
    projectDefine(18, "Galactic Stock Exchange", "Efficiency of services +25% (increased income).",
                  TECHEFFECT_INDUSTRYBONUSOFFICE, 25, 0, 0);
}

// Ids come from id++ in call order, 1 to 6, so moving or inserting a line renumbers every contract
// after it. Contracts 1 to 3 belong to company 1 and 4 to 6 to company 2.
static void initGameContracts() {
    int id = 1;
    contractDefine(id++, 1, 1.0f, "Heavy machine guns", "ground combat +10%", TECHEFFECT_GROUNDCOMBAT, 10, 0, 0);
    contractDefine(id++, 1, 1.0f, "Mobile fleet workshops", "30% chance that ship repair will take 1 turn less",
                   TECHEFFECT_QUICKERSHIPREPAIRCHANCE, 30, 0, 0);
    contractDefine(id++, 1, 1.0f, "Hulls assembly line", "30% chance that ship construction will take 1 turn less",
                   TECHEFFECT_QUICKERSHIPPRODUCTIONCHANCE, 30, 0, 0);
    contractDefine(id++, 2, 1.0f, "Food scanners", "+10% protection against 'Emperor was poisoned' event",
                   TECHEFFECT_IMPERIALFOODTESTER, 10, 0, 0);
    contractDefine(id++, 2, 1.0f, "Surveillance equipment", "+3 to spying", TECHEFFECT_SPY, 3, 0, 0);
    contractDefine(id++, 2, 1.0f, "Nano repair bots", "+5% to all ships HP", TECHEFFECT_HP, 5, 0, 0);
}

void initGameContent() {
    Debug("GameVersion: %s\n", GAMEVERSION.c_str());
    mainReloadSettings();

    // The 32-byte buffer holds the longest key, scoremultiplier9, with room to spare. The names
    // built here must match keys in BALANCE_KEYS.
    char key[32];
    // Only slots 1 to 9 are filled, and index 0 of both arrays is never written here.
    for (int k = 1; k <= 9; k++) {
        snprintf(key, sizeof(key), "difficulty%d", k);
        Settings.relativedifficulty[k] = iniKeyGetFloat(BALANCE_KEYS, key);
    }
    for (int k = 1; k <= 9; k++) {
        snprintf(key, sizeof(key), "scoremultiplier%d", k);
        Settings.scoremultiplier[k] = iniKeyGetFloat(BALANCE_KEYS, key);
    }

    // The content kinds are defined after the balance values are read. None of these five steps
    // reads another's tables, so their order among themselves is free.
    initGameBuildings();
    initGameResources();
    initGameProducts();
    initGameProjects();
    initGameContracts();
}
