// Ship designs: the definers that build a design with the player's modifiers applied, and the
// fixed catalogue (built in code so a design's index is stable in every game).
#pragma once

#include "military/military_records.h"

extern int SHIPDEFINE_HULLSTRUCTURETYPE;
extern float SHIPDEFINE_HULLTECHLEVEL;

void setShipDesignHullType(int hullstructuretype);
void setShipDesignHullLevel(float level);
void addShipDesignEx(int sizeclass, const char* name, const char* image, int weapontype, int idcat, int idnumber,
                     int tonnage, float cost);
void addShipDesign(int sizeclass, const char* name, const char* image, int weapontype, int idcat, int idnumber);
void addDefenceDesign(const char* name, const char* image, int weapontype, int idcat, int idnumber);
void defineShipArmorModifier(float hpmod, float amod, float smod);
void defineShipCarrier(int fighters, int heavyfighters, int drones);
void defineShipBonus(int v, int n);
void defineShipDescriptionBonus(const char* descbonus);
void defineShipFinish();
void internal_defineShipGuns(int q1, int t1, int pd);
void internal_defineShipMissile(int missiletube, int missileammo);
void internal_defineShipArmor(int hp, int a1, int s);

void updateAllShipDesignDescription();
void updateShipDesignOnNewgameOrSaveFileConversionOrEndTurn(int calledby);

int shipdesignFind(int idcat, int idnumber);
const char* getShipDesignSizeclassName(int sizeclass);
const char* getShipDesignTonnageTooltip();
// Name of a weapon type as the descriptions show it.
const char* getShipDesignWeaponName(int weapontype);
