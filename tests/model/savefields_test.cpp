// The field tables of the saved records: they describe every byte of each
// record (so a field added to a record cannot go unchecked), and the
// loader refuses a value just outside a field's range and accepts its bounds.
#include "model/savefields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

size_t entrySize(const CSaveField& f) { return f.kind == SAVEFIELD_INT || f.kind == SAVEFIELD_FLOAT ? 4 : 1; }

TEST(SaveFields, TablesCoverEveryByteOfEachRecord) {
    for (int r = 0; r < SAVEREC_NUM; r++) {
        const CSaveRecordFields& rec = saveRecordFields(r);
        std::vector<int> owner(rec.size, -1);
        for (size_t i = 0; i < rec.num; i++) {
            const CSaveField& f = rec.field[i];
            EXPECT_EQ(f.offset % entrySize(f), 0u) << f.name;
            EXPECT_LE(f.lo, f.hi) << f.name;
            for (size_t b = f.offset; b < f.offset + f.count * entrySize(f); b++) {
                ASSERT_LT(b, rec.size) << f.name;
                EXPECT_EQ(owner[b], -1) << f.name << " overlaps " << rec.field[owner[b]].name;
                owner[b] = (int)i;
            }
        }
        // What no field covers is padding: short runs before an aligned field.
        size_t run = 0;
        for (size_t b = 0; b <= rec.size; b++) {
            if (b < rec.size && owner[b] < 0) {
                run++;
                continue;
            }
            EXPECT_LT(run, 4u) << rec.name << ": " << run << " bytes before offset " << b << " belong to no field";
            run = 0;
        }
    }
}

TEST(SaveFields, BoundsAreInsideAndOneBeyondIsOut) {
    for (int r = 0; r < SAVEREC_NUM; r++) {
        const CSaveRecordFields& rec = saveRecordFields(r);
        std::vector<unsigned char> bytes(rec.size, 0);
        for (size_t i = 0; i < rec.num; i++) {
            const CSaveField& f = rec.field[i];
            if (!f.checked || f.lo > 0 || f.hi < 0) continue; // the zeroed record is valid for these
            const size_t at = f.offset + (f.count - 1) * entrySize(f);
            auto check = [&](long long v, bool ok) {
                if (f.kind == SAVEFIELD_INT) {
                    const int32_t x = (int32_t)v;
                    memcpy(&bytes[at], &x, 4);
                } else if (f.kind == SAVEFIELD_FLOAT) {
                    const float x = (float)v;
                    memcpy(&bytes[at], &x, 4);
                } else {
                    bytes[at] = (unsigned char)v;
                }
                int entry = -1;
                const CSaveField* bad = saveFieldsCheck(r, bytes.data(), &entry);
                EXPECT_EQ(bad, ok ? nullptr : &f) << f.name << " = " << v;
                if (!ok) {
                    EXPECT_EQ(entry, (int)f.count - 1) << f.name;
                }
                memset(&bytes[at], 0, entrySize(f));
            };
            check(f.lo, true);
            check(f.hi, true);
            // Floats near 1e8 are 8 apart: step past a bound by more than that.
            const long long step = f.kind == SAVEFIELD_FLOAT ? 1 + std::llabs((long long)f.hi) / 1000000 : 1;
            const long long typeMin = f.kind == SAVEFIELD_BYTE ? -128 : f.kind == SAVEFIELD_UBYTE ? 0 : INT32_MIN;
            const long long typeMax = f.kind == SAVEFIELD_BYTE ? 127 : f.kind == SAVEFIELD_UBYTE ? 255 : INT32_MAX;
            if (f.hi < typeMax) check((long long)f.hi + step, false);
            if (f.lo > typeMin) check((long long)f.lo - step, false);
            if (f.kind == SAVEFIELD_FLOAT)
                for (float x : {NAN, INFINITY, -INFINITY}) {
                    memcpy(&bytes[at], &x, 4);
                    EXPECT_EQ(saveFieldsCheck(r, bytes.data(), nullptr), &f) << f.name << " = " << x;
                    memset(&bytes[at], 0, 4);
                }
        }
    }
}

} // namespace
