// Owners' art slugs, colours and kinds; written by tools/owner_table.py.
#pragma once

// Each row of OWNERART below is one COwnerArt; since that table is static const, every source file
// that includes this header gets its own copy.
struct COwnerArt {
    // In every shown row, id equals the row's array index (0 through 30), so OWNERART[id] reaches
    // the matching row directly.
    int id;
    // Points at a string literal, so it lasts for the whole program and must not be freed or
    // written to.
    const char* slug;
    // Colour components; every value in the table lies between 0 and 255.
    int r, g, b;
    // Not unique: many owners share a value, for example rows 0 and 6 through 14 all hold 0.
    int type;
};

// One owner a row.
// clang-format off
static const COwnerArt OWNERART[] = {
    {0, "independent", 128, 128, 128, 0},
    {1, "terran", 214, 176, 64, 1},
    {2, "rebels", 200, 46, 46, 2},
    {3, "corsairs", 96, 104, 122, 3},
    {4, "vyrm", 150, 204, 44, 7},
    {5, "skarn", 206, 128, 34, 8},
    {6, "precursors", 220, 210, 150, 0},
    {7, "archivists", 120, 160, 200, 0},
    {8, "drifters", 170, 150, 120, 0},
    {9, "guild", 230, 200, 90, 0},
    {10, "voidmonks", 90, 90, 160, 0},
    {11, "starborn", 250, 240, 200, 0},
    {12, "exiles", 150, 110, 170, 0},
    {13, "remnant", 140, 170, 170, 0},
    {14, "lostcolony", 110, 160, 110, 0},
    {15, "annihilators", 156, 48, 214, 9},
    {16, "kethri", 64, 124, 232, 11},
    {17, "morvai", 40, 190, 172, 11},
    {18, "dravik", 232, 110, 36, 11},
    {19, "sollen", 168, 222, 244, 11},
    {20, "ukhar", 202, 70, 150, 11},
    {21, "pelagi", 60, 150, 220, 12},
    {22, "thuun", 150, 120, 80, 12},
    {23, "ixil", 210, 200, 60, 12},
    {24, "noor", 220, 160, 110, 12},
    {25, "varrak", 130, 130, 150, 12},
    {26, "quell", 240, 230, 120, 12},
    {27, "ossari", 230, 226, 210, 12},
    {28, "lumen", 100, 200, 90, 12},
    {29, "grell", 200, 140, 200, 12},
    {30, "tavorin", 70, 110, 170, 12},
};
// clang-format on
