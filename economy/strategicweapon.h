// Strategic weapons used on a planet.
#pragma once

// One strategic weapon of kind `weapon` (STRATEGICWEAPON_*: 0 the nuke, 1 the
// chemical bomb) on planet `pid`; `owner`, the user, is not needed. The
// caller takes the weapon from its stock and writes any report.
void planetUseStrategicWeaponOnPlanet(int pid, int weapon, int owner);
