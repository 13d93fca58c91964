// Defaults of the saved research records and their lists.
#include "empire/research_records.h"

#include "model/textcopy.h"

// ResearchField is indexed by field number, Research by technology id, and ResearchEffect is
// searched by each effect's research id.
std::vector<CResearchField> ResearchField;
std::vector<CResearch> Research;
std::vector<CResearchEffect> ResearchEffect;

CResearchField::CResearchField() {
    // Every byte is zeroed first, so the members that clear() leaves alone (name, desc, shares)
    // start at zero.
    memset((void*)this, 0, sizeof(*this));
    clear();
}

void CResearchField::clear() {
    focus = 0;
    respoints = 0;
    rank = 0;
    queuedlevel = 0;
    level = 0;
    // A cost modifier of 100 makes researchPrice charge the base cost unchanged.
    costmodifier = 100;
}

void CResearchField::setName(const char* s) { modelCopyText(name, sizeof(name), s); }
void CResearchField::setDesc(const char* s) { modelCopyText(desc, sizeof(desc), s); }

CResearch::CResearch() {
    // clear() leaves level, field, cost and name as they are, so only this memset zeroes them.
    memset((void*)this, 0, sizeof(*this));
    clear();
}

void CResearch::clear() {
    active = 0;
    available = 0;
    queue = 0;
    reserved1 = 0;
    reserved2 = 0;
    reserved3 = 0;
}

void CResearch::setName(const char* s) { modelCopyText(name, sizeof(name), s); }

CResearchEffect::CResearchEffect() {
    // A zeroed research id of 0 matches no listed technology, since researchFieldTechnologies
    // starts at id 1.
    memset((void*)this, 0, sizeof(*this));
    clear();
}

void CResearchEffect::clear() {
    active = 0;
    type = 0;
    icon = 0;
    research = 0;
}

void CResearchEffect::setName(const char* s) { modelCopyText(name, sizeof(name), s); }
void CResearchEffect::setDesc(const char* s) { modelCopyText(desc, sizeof(desc), s); }
