// Values of a planet that depend on its governor.
#pragma once

// Loyalty and rebel support of a player or rebel planet from its governor,
// the communication range, happiness, projects, perks and edicts; other
// owners' planets are left alone. Run after a governor is created or removed.
void endturnPlanetGovernorChangeOrUpdate(int planet);
