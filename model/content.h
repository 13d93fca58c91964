// Content kinds defined in code at start-up (buildings, resources, products,
// imperial projects, corporate contracts, institutions, artifacts) and the
// start-up step that defines them.
#pragma once

#include <string>

// Product ids; 1..5 are also the industry ids.
enum enum_products {
    PRODUCT_NONE = 0,
    PRODUCT_FOOD = 1,
    PRODUCT_MINERAL = 2,
    PRODUCT_GAS = 3,
    PRODUCT_MANUFACTURING = 4,
    PRODUCT_SERVICES = 5,
};

// Rare resource ids (luxuries are 20..25 and 30..32).
enum enum_rareresources {
    RESOURCE_NONE = 0,
    RESOURCE_HYDROGEN = 1,
    RESOURCE_URANIUM = 2,
    RESOURCE_unused = 3,
    RESOURCE_BRAXIUM = 4,
    RESOURCE_TRITANIUM = 5,
    RESOURCE_COPPERIUM = 6,
    RESOURCE_LITHOCITE = 7,
    RESOURCE_SHIPCONSTRUCTIONBONUS = 7,
    RESOURCE_SULPHANIT = 8,
    RESOURCE_BONUSVSORGANIC = 8,
    RESOURCE_KREONIT = 9,
    RESOURCE_BONUSVSANNIHILATORS = 9,
};

// Imperial projects (index of CGame.project and ProjectKind).
enum enum_project {
    PROJECT_COLLEGEOFCIVILSERVICE = 1,
    PROJECT_WARCOLLEGE = 2,
    PROJECT_DEEPSPACEEXPEDITIONS = 3,
    PROJECT_IMPERIALGRANARIES = 4,
    PROJECT_PROPAGANDABROADCASTTOWERS = 5,
    PROJECT_IMPERIALPOSTOFFICE = 6,
    PROJECT_IMPERIALUNIVERSITY = 7,
    PROJECT_LAWENFORCEMENTAGENCY = 8,
    PROJECT_BUDGETIMPROVED = 9,
    PROJECT_BUDGETFLEXIBILITY = 10,
};

class CBuildingKind {
public:
    std::string name;
    char image[256] = {0};

    void setImage(const char* s);
};

class CResource {
public:
    std::string name, desc, image;
    int r = 0, g = 0, b = 0;
    int type = 0; // 1..3 rare tiers, 4 common luxury, 5 unique luxury
    int rarity = 0;
    int status = 0; // 1 once defined
};

class CProduct {
public:
    std::string name, desc, image;
    int status = 0;
    int industry = 0;
};

class CProjectKind {
public:
    int status = 0;
    std::string name, desc;
    int effecttype[2] = {0, 0}; // reseffect_enum, 0 none
    int effectvalue[2] = {0, 0};
};

class CContractKind {
public:
    int status = 0;
    std::string name, desc;
    int company = 0;
    float costmultiplier = 1.0f;
    int effecttype[2] = {0, 0};
    int effectvalue[2] = {0, 0};
};

class CInstitutionKind {
public:
    int status = 0;
    std::string name, desc;
};

class CArtifact {
public:
    int planet = 0;
    int status = 0;
    int owner = 0;
};

// The ids are fixed in code; none of the defines checks them.
void buildingDefine(int id, const char* name, const char* image, int unused1, int unused2);
void resourceDefine(int id, const char* image, const char* name, int type, int rarity, const char* desc);
void productDefine(int industry, int id, const char* name, const char* desc);
void projectDefine(int id, const char* name, const char* desc, int kind1, int value1, int kind2, int value2);
void contractDefine(int id, int company, float costmultiplier, const char* name, const char* desc, int kind1,
                    int value1, int kind2, int value2);
void institutionDefine(int id, const char* name, const char* desc, int startlevel);

// Start-up: settings, difficulty tables and the content kinds (initGame in
// spine/gameinit.h adds what needs pictures and the court).
void initGameContent();
