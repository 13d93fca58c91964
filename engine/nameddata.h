// Named data read from INI files under data/ and cached by name: colours,
// layout integers and texts; plus the thousands-separated number format.
#pragma once

#include <list>
#include <string>

class CColorEngine {
public:
    struct CCol {
        std::string name;
        int r = 0, g = 0, b = 0;
        int status = 0;
    };
    std::list<CCol> ColorList;
    const CCol* selectedEntry = nullptr;
    int selected = -1;
};

class CVariableEngine {
public:
    struct CVariable {
        std::string name;
        int value = 0;
        int status = 0;
    };
    std::list<CVariable> VariableList;
    const CVariable* selectedEntry = nullptr;
    int selected = -1;
};

class CTextLoaderEngine {
public:
    struct CText {
        std::string file, name, text;
    };
    // A list keeps every node in place, so returned texts stay valid until unload.
    std::list<CText> TextList;
    int selected = -1;
};

extern CColorEngine ColorEngine;
extern CVariableEngine VariableEngine;
extern CTextLoaderEngine TextLoaderEngine;

void colorSelect(const char* s);
int colorGetR();
int colorGetG();
int colorGetB();
void colorUnloadAll();
// How well one colour reads on the other: 1 (the same) to 21 (black and white),
// from the relative luminance of sRGB colours. Text wants 4.5 or more.
float colorContrastRatio(int r1, int g1, int b1, int r2, int g2, int b2);

int getVariable(const char* s);
void variableUnloadAll();

const char* textloaderSelect(const char* file, const char* s);
void textloaderUnloadAll();

void replaceAll(std::string& str, const std::string& from, const std::string& to);
const char* my_number_format(int n);
