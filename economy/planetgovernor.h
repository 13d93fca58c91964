// Values of a planet that depend on its governor.
#pragma once

// Loyalty and rebel support of a player or rebel planet from its governor,
// the communication range, happiness, projects, perks and edicts; other
// owners' planets are left alone. Run after a governor is created or removed.
void endturnPlanetGovernorChangeOrUpdate(int planet);

// The parts a player or rebel planet's loyalty is made of, and its security
// rating, as the governor (or the empty post: -3 competence and loyalty)
// and the empire make them. A governor in office for three turns or less
// counts with half his competence.
struct CPlanetLoyaltyParts {
    int competence = 0; // the governor's, halved while new
    int base = 20, governor = 0, happiness = 0, commrange = 0, projects = 0;
    int security = 0;
    int total() const { return base + governor + happiness + commrange + projects; }
};
CPlanetLoyaltyParts planetLoyaltyParts(int planet);
// Rebel supporters (percent) left by a loyalty and a security rating; never negative.
int planetRebelSupportEstimate(int loyalty, int security);
