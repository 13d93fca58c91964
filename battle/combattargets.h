// The fire phase's index of the stacks that can still be hit, by owner.
#pragma once

#include <cstdint>
#include <vector>

#include "battle/combat.h"

// The stacks that can still be hit, as a tree of the owners present in each
// run of the list: a shooter's target is found in steps of the tree's depth.
// Where few targets are left, a walk round the list would go through most of
// it for each shooter, the stacks times the stacks. Defined here so that the
// calls made for each shot inline into the fire phase.
class CCombatTargets {
public:
    // Over CombatStack as it is; false where an owner does not fit a mask.
    bool build() {
        n = (int)CombatStack.size();
        size = 1;
        while (size < n) size <<= 1;
        tree.assign((size_t)size * 2, 0);
        for (int i = 0; i < n; i++) {
            const int owner = CombatStack[(size_t)i].owner;
            if (owner < 0 || owner >= 32) return false;
            tree[(size_t)(size + i)] = maskOf(i);
        }
        for (int i = size - 1; i >= 1; i--) tree[(size_t)i] = tree[(size_t)(2 * i)] | tree[(size_t)(2 * i + 1)];
        return true;
    }
    // Stack i's hit points changed.
    void update(int i) {
        int at = size + i;
        tree[(size_t)at] = maskOf(i);
        for (at /= 2; at >= 1; at /= 2) tree[(size_t)at] = tree[(size_t)(2 * at)] | tree[(size_t)(2 * at + 1)];
    }
    // The first stack round the list after `k` (0..n; n wraps as n-1 does)
    // of another owner with hit points; -1 when there is none.
    int pick(int owner, int k) const {
        const uint32_t want = ~(1u << owner);
        const int start = k + 1 >= n ? 0 : k + 1;
        const int found = first(1, 0, size, start, want);
        return found >= 0 ? found : first(1, 0, size, 0, want);
    }

private:
    int n = 0, size = 1;
    std::vector<uint32_t> tree;
    uint32_t maskOf(int i) const {
        const CCombatStack& cs = CombatStack[(size_t)i];
        return cs.totalhp > 0 ? 1u << cs.owner : 0u;
    }
    // The lowest stack from `from` on in node's run [lo, hi) holding an owner of `want`.
    int first(int node, int lo, int hi, int from, uint32_t want) const {
        if (hi <= from || (tree[(size_t)node] & want) == 0) return -1;
        if (hi - lo == 1) return lo;
        const int mid = (lo + hi) / 2;
        const int r = first(2 * node, lo, mid, from, want);
        return r >= 0 ? r : first(2 * node + 1, mid, hi, from, want);
    }
};
