/*
 * Builds, queries and checks type sets: a u32 record count, then one 72-byte record per collision
 * type. Each record starts with its own number, followed by the hill kinds and two rows of 16
 * column heights. The query functions do no range checks, so CheckTypeSet should pass first and
 * the type must be below the count.
 */
#include "FmtTypeSet.h"

namespace DataGen {

namespace {

const size_t kRecordBytes = 72;
const size_t kKindsAt = 4, kHeightsAt = 8, kSecondAt = 40;

// Skips the count word: record 2 starts at 4 + 72 * 2 = 148.
size_t RecordAt(uint32_t type) { return 4 + kRecordBytes * type; }

}  // namespace

Bytes BuildTypeSet(uint32_t count, const std::vector<HillType>& hills) {
    Bytes b(4 + kRecordBytes * count, 0);
    Put32(b, 0, count);
    for (uint32_t t = 0; t < count; ++t)
        Put32(b, RecordAt(t), t);
    for (const HillType& h : hills) {
        // Hills beyond the table are dropped silently; if two name the same type, the later one
        // overwrites the earlier.
        if (h.type >= count)
            continue;
        const size_t at = RecordAt(h.type);
        Put32(b, at + kKindsAt, h.kinds << kHillKindShift);
        for (int c = 0; c < 16; ++c) {
            b[at + kHeightsAt + c] = h.heights[c];
            b[at + kSecondAt + c] = h.second[c];
        }
    }
    return b;
}

Bytes BuildFlatTypeSet(uint32_t count) { return BuildTypeSet(count, {}); }

uint32_t TypeSetKinds(const Bytes& file, uint32_t type) {
    return Get32(file, RecordAt(type) + kKindsAt) >> kHillKindShift;
}

int TypeSetHeight(const Bytes& file, uint32_t type, int column) {
    const size_t at = RecordAt(type);
    const int h = file[at + kHeightsAt + column];
    // A zero in the first row means the second row decides, so the result is 0 only when both are
    // zero.
    return h != 0 ? h : file[at + kSecondAt + column];
}

bool CheckTypeSet(const std::string& path, const Bytes& file, uint32_t minTypes, Report& report) {
    // The length test comes first so that the count is read only when its four bytes exist. Extra
    // bytes after the records are accepted.
    if (file.size() < 4 || file.size() < 4 + kRecordBytes * Get32(file, 0)) {
        report.Problem(path, "records run past the end");
        return false;
    }
    if (Get32(file, 0) < minTypes) {
        report.Problem(path, "fewer than " + std::to_string(minTypes) + " type records");
        return false;
    }
    bool ok = true;
    for (uint32_t t = 0; t < Get32(file, 0); ++t) {
        const uint32_t word = Get32(file, RecordAt(t) + kKindsAt);
        const uint32_t kinds = word >> kHillKindShift;
        // The bits below the shift must be zero, and the kinds must be none or exactly one of the
        // two known values.
        if ((word & ((1u << kHillKindShift) - 1)) != 0 || (kinds != 0 && kinds != kHillSurface && kinds != kHillBody)) {
            report.Problem(path, "type " + std::to_string(t) + " has unknown hill bits");
            ok = false;
            continue;
        }
        // Only surface hills have their heights checked, and one bad column is reported per type.
        if (kinds != kHillSurface)
            continue;
        for (int c = 0; c < 16; ++c)
            if (TypeSetHeight(file, t, c) > 15) {
                report.Problem(path, "hill type " + std::to_string(t) + " column " + std::to_string(c) +
                                         " has its surface below the cell");
                ok = false;
                break;
            }
    }
    return ok;
}

}  // namespace DataGen
