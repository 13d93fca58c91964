// The technology table: every technology of the five science fields with its
// effects, kept as constant data, and the definers that turn it into the
// Research and ResearchEffect lists.
#pragma once

// One effect row. A hull row (hullcat != 0) takes its description and its
// picture category from the design it unlocks.
struct STechEffectDef {
    int type; // picture category
    const char* name;
    const char* desc;
    int kind1, value1, kind2, value2;
    int hullcat, hullnum;
};

// One technology with up to two effects (name null: no effect).
struct STechDef {
    int field;
    int level;
    const char* name;
    STechEffectDef effect[2];
};

// The table in definition order, and its length.
extern const STechDef TECHTABLE[];
extern const int TECHTABLE_ROWS;

// First id of each run of fields: the table's rows take consecutive ids from it.
int techtableFirstId(int field);

extern int DEFINE_RESEARCH_LAST; // technology that defineTechEffect attaches to

void defineTechnology(int id, int field, int level, const char* name);
void defineTechEffect(int type, const char* name, const char* desc, int effecttype1, int effectvalue1, int effecttype2,
                      int effectvalue2, int unlockhull_cat, int unlockhull_number, int unlockfleetbonus);
// Unlocks the design with that category and number; the description and the
// picture category come from the design (the desc argument is not used).
void defineTechEffectHull(const char* name, const char* desc, int unlockhull_cat, int unlockhull_number);
// Defines technology 0 and every row of the table (Research is expected to
// hold its cleared entries, ResearchEffect to be empty).
void techtableDefineAll();
