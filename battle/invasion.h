// Ground invasion after a won orbit and the takeover of a planet.
#pragma once

// Ground invasion after a won orbit.
void battleGroundInvasion(int pid, int oid, int battleid);
void battleGroundInvasionUpdate(int pid);
// Ground power of an owner's units on a planet before its combat bonus and morale.
float battleGroundPowerRaw(int pid, int oid);
float battleGroundPower(int pid, int oid);

// Gives planet `id` to owner `o` as after a conquest.
void battleTakeoverPlanet(int id, int o);
