// Values of a planet that depend on its governor.
#pragma once

void endturnPlanetGovernorChangeOrUpdate(int planet);
