// Shared plumbing of the sample-data generator: where the files go, how they
// are written, and how problems are reported. Every file kind (sounds, and
// later scenes, layers, animations, fonts) is a unit with a writer and a
// checker registered in datagen.cpp; units share nothing else.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace DataGen {

// The folders the generator fills. Both end in "/".
struct Layout {
    std::string titleDir;     // the title's install folder (data/ lives below it)
    std::string platformDir;  // the platform's own folder (its interface sounds)
};

// Collects problems found while writing or checking; each names its file.
class Report {
public:
    void Problem(const std::string& file, const std::string& what);
    bool Ok() const { return problems_.empty(); }
    const std::vector<std::string>& Problems() const { return problems_; }

private:
    std::vector<std::string> problems_;
};

typedef std::vector<uint8_t> Bytes;

// Creates dir and its parents. False when that fails.
bool MakeDirs(const std::string& dir);
// Writes bytes to path unless the file already holds exactly those bytes, so
// repeated builds leave unchanged files (and their times) alone. The folder
// must exist. Problems go to report.
void WriteFile(const std::string& path, const Bytes& bytes, Report& report);
// Reads a whole file. False when it cannot be read.
bool ReadFile(const std::string& path, Bytes& out);

// FNV-1a of a string: stable seeds and stream serial numbers from names.
uint32_t HashName(const char* name);

}  // namespace DataGen
