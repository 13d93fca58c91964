// Marks a stand-in: the least of a function whose module is not built yet,
// so that its callers build and run. A stand-in lives in its owner's folder,
// in a file named <module>_standin.cpp, declared in the header the real module
// keeps. The game is linked from objects, so the real definition replaces the
// weak one; landing a module deletes its stand-in file.
// `git grep -n STANDIN` lists every stand-in left.
#pragma once

#define STANDIN __attribute__((weak))
