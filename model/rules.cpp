// Defaults of the game rules.
#include "model/rules.h"

#include "engine/configkeys.h"
#include "engine/ini.h"
#include "model/globals.h"

#include <cstring>
#include <iterator>

// Zeroes the whole record first, padding and arrays included, so every field not set below starts
// at 0: rebelliontimeline, setup and reserved among them, and UNUSED until clear() runs. A raw
// memset over this works because the header asserts the class is trivially copyable. Both
// modelResetGamerules and resetNewGameChoices build one of these as the start-up value, so the
// zero setup bytes are what a fresh program's sliders hold.
CGamerules::CGamerules() {
    memset((void*)this, 0, sizeof(*this));
    victoryconditiontype = 0;
    victorypointsreq = 8;
    victoryceremonyduration = 15;
    enablerebellion = 1;
    rebellionstartturn = 0;
    rebellioncooldown = 0;
    rebellioncrushprestigebonus = 1.0f;
    enablepirates = 1;
    piratesspacepower = 1.0f;
    insectsspacepower = 1.0f;
    parasitesspacepower = 1.0f;
    annihilatorsspawnpower = 5;
    annihilatorsspawnlimit = 120;
    annihilatorsstartturn = 500;
    farmoutputmultiplier = 1.0f;
    mineoutputmultiplier = 1.0f;
    refineryoutputmultiplier = 1.0f;
    factoryoutputmultiplier = 1.0f;
    officeoutputmultiplier = 1.0f;
    colonizationcost = 3000;
    colonizationcivicbonus = 25;
    commerceedictbonus = 5;
    researchcostmultiplier = 10.0f;
    escortshipproductiontime = 2;
    capitalshipproductiontime = 3;
    maxbattalionsperplanet = 300;
    personnellifespanbase = 50;
    personnellifespanvariation = 20;
    aibudgetmultiplier = 1.0f;
    aisetupbudgetmultiplier = 1.0f;
    tradevaluemultiplier = 1.0f;
    baseincome = 250;
    battletonnagepenaltyA = 250;
    battletonnagepenaltyB = 300;
    battletonnagepenaltyC = 500;
    maxdeployarmy = 3;
    setupfreeexploration = 20;
    setuperalength = 50;
    audiencefrequency = 12;
    primaryenemybonus = 10;
    femaleofficialchance = 25;
    defencesubsidymaxdefencemultiplier = 2.0f;
    defencesubsidymaxinfantrymultiplier = 3.0f;
    chancetopromoteviceadmiral = 100;
    projectspeedmultiplier = 1.0f;
    rebelsentiment = 1.0f;
    rebellionmilitarypower = 1.0f;
    storylinespeed = 5;
    battleCapitalshipsSufferCriticalHitPerMissingEscort = 0.5f;
    battleCapitalshipsSufferBombDamagePerMissingEscort = 2.0f;
    shipcostmultiplier = 1.0f;
    prestigepereramultiplier = 1.0f;
    prestigeperplaneteramultiplier = 0.25f;
    prestigeperpopulationeramultiplier = 0.0001f;
    costofnextprojectincrease = 25;
    // Runs last, so wherever it overlaps the defaults above, its values win. It is the only step
    // that turns UNUSED to 1.
    clear();
}

// Resets only the fields below; every other rule, such as victorypointsreq or baseincome, keeps
// its value. It also zeroes setup, so calling it on the live Gamerules drops the player's sliders.
// modelResetGamerules instead copies setup out and back around a fresh record.
void CGamerules::clear() {
    enablerebellion = 1;
    enablepirates = 1;
    // std::size gives the element count, 3 here, so these loops follow the array sizes in rules.h
    // if those change.
    for (size_t i = 0; i < std::size(UNUSED); i++) UNUSED[i] = 1;
    for (size_t i = 0; i < std::size(rebelliontimeline); i++) rebelliontimeline[i] = 0;
    farmoutputmultiplier = 1.0f;
    mineoutputmultiplier = 1.0f;
    refineryoutputmultiplier = 1.0f;
    factoryoutputmultiplier = 1.0f;
    officeoutputmultiplier = 1.0f;
    for (size_t i = 0; i < std::size(setup); i++) setup[i] = 0;
    for (size_t i = 0; i < std::size(reserved); i++) reserved[i] = 0;
    costofnextprojectincrease = 25;
}

// The [gameplay] switches of config.ini.
void mainReloadSettings() {
    // Reads sixteen keys of the [gameplay] section, each into a Settings field of the same or a
    // similar name. The rest of Settings, mapdragsensitivity and the difficulty tables among them,
    // is left as it is.
    Settings.devignorebattle = configGetInt("gameplay", "devignorebattle");
    Settings.devshowdevreports = configGetInt("gameplay", "devshowdevreports");
    Settings.devinfiniterecon = configGetInt("gameplay", "devinfiniterecon");
    Settings.devexploreall = configGetInt("gameplay", "devexploreall");
    Settings.showfps = configGetInt("gameplay", "showfps");
    Settings.endturntriggersautobattle = configGetInt("gameplay", "endturntriggersautobattle");
    Settings.audiencedonotclose = configGetInt("gameplay", "audiencedonotclose");
    Settings.showmaptonnage = configGetInt("gameplay", "showmaptonnage");
    Settings.bigsquadroninfo = configGetInt("gameplay", "bigsquadroninfo");
    Settings.testermode = configGetInt("gameplay", "testermode");
    Settings.disableresearchemptyqueuewarning = configGetInt("gameplay", "disableresearchemptyqueuewarning");
    Settings.enableaudiencetip = configGetInt("gameplay", "enableaudiencetip");
    Settings.enabletutorial = configGetInt("gameplay", "enabletutorial");
    Settings.enableexperimentalfeatures = configGetInt("gameplay", "enableexperimentalfeatures");
    Settings.quickexit = configGetInt("gameplay", "quickexit");
    // The key is named autosave while the field is autosavefrequency, whose member default is 5.
    Settings.autosavefrequency = configGetInt("gameplay", "autosave");
}
