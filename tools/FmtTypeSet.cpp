/*
 * Builds a type set whose records are numbered from 0 and otherwise zero, and checks that a file
 * holds all the records it counts.
 */
#include "FmtTypeSet.h"

namespace DataGen {

namespace {

const size_t kRecordBytes = 72;

}  // namespace

Bytes BuildFlatTypeSet(uint32_t count) {
    Bytes b(4 + kRecordBytes * count, 0);
    Put32(b, 0, count);
    for (uint32_t t = 0; t < count; ++t)
        Put32(b, 4 + kRecordBytes * t, t);
    return b;
}

bool CheckTypeSet(const std::string& path, const Bytes& file, uint32_t minTypes, Report& report) {
    // The size test comes first because Get32 reads four bytes. Two records need 4 + 2 * 72 = 148
    // bytes.
    if (file.size() < 4 || file.size() < 4 + kRecordBytes * Get32(file, 0)) {
        report.Problem(path, "records run past the end");
        return false;
    }
    if (Get32(file, 0) < minTypes) {
        report.Problem(path, "fewer than " + std::to_string(minTypes) + " type records");
        return false;
    }
    return true;
}

}  // namespace DataGen
