// Defaults of the saved official record and the list of officials.
#include "court/personnel_records.h"

#include "model/textcopy.h"

#include <iterator>

std::vector<CPersonnel> Personnel;

CPersonnel::CPersonnel() {
    // Fields that creation does not set stay 0 (embassy, hastitle, padding,
    // the rest of both names), so a new official saves byte for byte the same.
    memset((void*)this, 0, sizeof(*this));
    clear();
}

void CPersonnel::clear() {
    fire = 0;
    status = 0;
    sex = 0;
    isspecial = 0;
    firstname[0] = 0;
    lastname[0] = 0;
    squadron = 0;
    fleet = 0;
    planet = 0;
    office = 0;
    turnappointed = 0;
    turnborn = 0;
    faction = 0;
    lastaudience = 0;
    summoned = 0;
    for (size_t i = 0; i < std::size(doctrine); i++) doctrine[i] = 0;
    turntask = 0;
    task = 0;
    for (size_t i = 0; i < std::size(reserved); i++) reserved[i] = 0;
}

void CPersonnel::setFirstName(const char* s) { modelCopyText(firstname, sizeof(firstname), s); }
void CPersonnel::setLastName(const char* s) { modelCopyText(lastname, sizeof(lastname), s); }
