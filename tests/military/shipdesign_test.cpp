// The design catalogue: its worked values, the player's modifiers, hull
// levels by era, and the generated descriptions.
#include "tests/military/military_fixture.h"

#include <cstring>
#include <string>

namespace {

// Linear search by exact name. It returns the first matching index, or -1 when no entry matches.
int find(const char* name) {
    for (int i = 0; i < (int)ShipDesign.size(); i++)
        if (strcmp(ShipDesign[i].name, name) == 0) return i;
    return -1;
}

// A missing name is recorded as a failure, but entry 0 is still returned so the caller can read
// fields without indexing at -1.
const CShipDesign& design(const char* name) {
    int i = find(name);
    EXPECT_GE(i, 0) << name;
    return ShipDesign[i < 0 ? 0 : i];
}

// The catalogue is recomputed from the current era and the player's modifiers. Every case calls
// this after changing them, so the values checked are the new ones.
void rebuild() { updateShipDesignOnNewgameOrSaveFileConversionOrEndTurn(-2); }

} // namespace

TEST_F(MilitaryTest, CatalogueHasFiftyStableEntries) {
    ASSERT_EQ(ShipDesign.size(), 50u);
    EXPECT_STREQ(ShipDesign[0].name, "NULL");
    EXPECT_STREQ(ShipDesign[SHIPDESIGN_BASICFRIGATE].name, "Falcon");
    EXPECT_STREQ(ShipDesign[SHIPDESIGN_BASICDEFENCE].name, "Proton twin gun");
    EXPECT_STREQ(ShipDesign[49].name, "Merlin");
    // These three pairs pin down what shipdesignFind returns, including an argument of 51, past
    // the last index 49.
    EXPECT_EQ(shipdesignFind(-5, 20), 22);
    EXPECT_EQ(shipdesignFind(-2, 51), 49);
    EXPECT_EQ(shipdesignFind(-9, 9), 0);
    EXPECT_STREQ(ShipDesign[34].image, "data/images/unit/bioship1.png");
    EXPECT_STREQ(ShipDesign[3].image, "data/images/unit/ship5.png");
    EXPECT_STREQ(ShipDesign[4].image, "data/images/unit/gun1.png");
    // Size class 7 has no name and yields "error".
    EXPECT_STREQ(getShipDesignSizeclassName(7), "error");
    EXPECT_STREQ(getShipDesignSizeclassName(4), "Cruiser");
}

// Each case sets all five inputs before rebuilding, so values from an earlier case cannot carry
// into a later one. Worked example: a damage bonus of 10 scales Falcon's guns by 1.1, turning 6 to
// 12 into 6.6 to 13.2, which truncate to 6 to 13.
TEST_F(MilitaryTest, CatalogueWorkedValues) {
    struct Case {
        const char* name;
        int era, damagebonus, hpbonus, armourlevel, commandperk;
        int mindamage, maxdamage, hp, armor, shield, fighters, commandbridge;
    } cases[] = {
        // Falcon and Lance of Feri for a player without bonuses.
        {"Falcon", 1, 0, 0, 0, 0, 6, 12, 200, 2, 1, 0, 0},
        {"Lance of Feri", 1, 0, 0, 0, 0, 20, 40, 300, 4, 2, 0, 0},
        // 12 x 1.1 = 13.2: the bonus is fractional, not (10 + 100) / 100 = 1.
        {"Falcon", 1, 10, 0, 0, 0, 6, 13, 200, 2, 1, 0, 0},
        {"Pirate Frigate", 1, 10, 50, 0, 0, 6, 12, 200, 2, 1, 2, 0},
        // Era 3: pirates at hull level 1.2, aliens at 1.4. The level is a
        // single-precision value; 1.4f lies just below 1.4, so 30 x 1.4f is
        // 41.99999... and truncates to 41.
        {"Pirate Frigate", 3, 0, 0, 0, 0, 7, 14, 240, 2, 1, 2, 0},
        {"Hydra", 3, 0, 0, 0, 0, 41, 83, 979, 6, 5, 2, 0},
        // 700 x 0.6 as single precision is just above 420.
        {"Ariel", 1, 0, 0, 0, 0, 30, 60, 420, 7, 6, 4, 0},
        {"Thunderbird", 1, 0, 0, 0, 0, 30, 60, 500, 4, 20, 0, 20},
        // Armour component level 5: battleship +6, corvette +1, installation nothing.
        {"Prometheus", 1, 0, 0, 5, 0, 30, 60, 1000, 15, 0, 0, 100},
        {"Hornet", 1, 0, 0, 5, 0, 6, 12, 150, 1, 0, 0, 0},
        {"Proton twin gun", 1, 0, 0, 5, 0, 20, 40, 300, 3, 1, 0, 0},
        // The command-bridge perk lifts only designs that have a bridge.
        {"Prometheus", 1, 0, 0, 0, 1, 30, 60, 1000, 9, 0, 0, 150},
        {"Falcon", 1, 0, 0, 0, 1, 6, 12, 200, 2, 1, 0, 0},
        {"Pirate Cruiser", 1, 0, 0, 0, 1, 30, 60, 700, 5, 4, 6, 25},
    };
    for (const Case& c : cases) {
        Game.currentera = c.era;
        Owner[PLAYEROWNERID].damagebonus = c.damagebonus;
        Owner[PLAYEROWNERID].hpbonus = c.hpbonus;
        // Armour component level 5 adds different amounts by class: Prometheus rises from 9 to 15,
        // Hornet to 1, and the installation stays at 3.
        Owner[PLAYEROWNERID].shipcomponent[1] = (int8_t)c.armourlevel;
        Owner[PLAYEROWNERID].combatperk[COMBATPERK_COMMANDBRIDGEBONUS] = (int8_t)c.commandperk;
        rebuild();
        const CShipDesign& d = design(c.name);
        SCOPED_TRACE(std::string(c.name) + " era " + std::to_string(c.era));
        EXPECT_EQ(d.gun1mindamage, c.mindamage);
        EXPECT_EQ(d.gun1maxdamage, c.maxdamage);
        EXPECT_EQ(d.hp, c.hp);
        EXPECT_EQ(d.armor, c.armor);
        EXPECT_EQ(d.shield, c.shield);
        EXPECT_EQ(d.fighterquantity, c.fighters);
        // With the perk, Prometheus's bridge goes from 100 to 150, while Falcon, which has no
        // bridge, stays at 0.
        EXPECT_EQ(d.bonus[SHIPBONUS_COMMANDBRIDGE], c.commandbridge);
    }
}

TEST_F(MilitaryTest, FalconBasics) {
    const CShipDesign& d = ShipDesign[SHIPDESIGN_BASICFRIGATE];
    EXPECT_EQ(d.sizeclass, 2);
    EXPECT_EQ(d.type, SHIPTYPE_ESCORTSHIP);
    EXPECT_EQ(d.tonnage, 1);
    EXPECT_FLOAT_EQ(d.cost, 10.0f);
    // Production times are not fixed per design but taken from the game rules: the escort time for
    // Falcon and the capital time for the basic battleship.
    EXPECT_EQ(d.productiontime, Gamerules.escortshipproductiontime);
    EXPECT_EQ(d.gun1quantity, 6);
    EXPECT_EQ(d.pd, 2);
    EXPECT_EQ(d.gun1class, SHIPWEAPONCLASS_LASER);
    EXPECT_EQ(d.unlocked, 0);
    EXPECT_EQ(ShipDesign[SHIPDESIGN_BASICBATTLESHIP].productiontime, Gamerules.capitalshipproductiontime);
    EXPECT_EQ(ShipDesign[SHIPDESIGN_BASICDEFENCE].isstationary, 1);
}

// Full-text snapshots fix line order, the separator line "---", and number formatting. Hornet is
// checked only for its cost line, whose text carries a minus sign before the percentage.
TEST_F(MilitaryTest, DescriptionSnapshots) {
    EXPECT_STREQ(design("Proton twin gun").desc,
                 "Proton twin gun (Installation)\n * 4x Twin Laser Beam (20-40 damage)\n * 5x PD (Point Defense)"
                 "\n * HP 300 (ceramic hull), Armor (ignore 3 damage), Shields (ignore 1 damage)\n ---"
                 "\n * Immune to all immobilization effects (including tractor beam)");
    // A bonus line with a literal percent sign is copied, not formatted.
    EXPECT_STREQ(design("Phoenix").desc,
                 "Phoenix (Destroyer)\n * 6x Twin Laser Beam (20-40 damage)\n * 5x PD (Point Defense)"
                 "\n * HP 300 (ceramic hull), Armor (ignore 4 damage), Shields (ignore 3 damage)\n ---"
                 "\n * Protect Capital Ships (40%)"
                 "\n * When destroyed there is a 50% chance it will go to repair instead of scrapped");
    EXPECT_STREQ(design("Bio Cruiser").desc,
                 "Bio Cruiser (Cruiser)\n * 4x Plasma Cannon (40-50 damage)"
                 "\n * +5% damage vs capital ships (plasma weapons)\n * 12x PD (Point Defense)"
                 "\n * HP 700 (bio hull), Armor (ignore 5 damage), Shields (ignore 4 damage)"
                 "\n * Carries 6 fighters\n ---\n * Communication Array (50%)");
    std::string hornet = design("Hornet").desc;
    EXPECT_NE(hornet.find("\n * Cheaper (cost reduced by -10%)"), std::string::npos);
}

// The expected values show the definer's fix-ups: the new entry ends with tonnage 1 and
// gun1quantity 0.
TEST_F(MilitaryTest, DefinersRejectBadInput) {
    size_t n = ShipDesign.size();
    addShipDesign(9, "Odd", "", 1, -99, 1);
    ASSERT_EQ(ShipDesign.size(), n + 1);
    EXPECT_EQ(ShipDesign.back().tonnage, 1); // fixed up from 0
    EXPECT_EQ(ShipDesign.back().gun1quantity, 0);
    // A snapshot of the 100-entry bonus array is compared byte for byte after indices 100 and -1
    // are used. Neither may change any entry.
    int before[100];
    memcpy(before, ShipDesign.back().bonus, sizeof(before));
    defineShipBonus(100, 5);
    defineShipBonus(-1, 5);
    EXPECT_EQ(memcmp(before, ShipDesign.back().bonus, sizeof(before)), 0);
}
