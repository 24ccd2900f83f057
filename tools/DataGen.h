// Shared plumbing of the sample-data generator: where the files go, how they
// are written, and how problems are reported. Each content unit (sounds,
// narration, animations, curriculum pictures, fonts, levels, start-up art:
// the folders audio/, art/, fonts/, levels/, lessons/) has a writer and a
// checker registered in datagen_main.cpp; the file formats they write are
// units of their own (formats/), so a new screen adds content and never
// format code.
#pragma once
#include <cstddef>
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

// Files the engine opens through its file functions live in data/ below the
// title folder under their upper-case names (the engine retries a failed open
// once in upper case); name is spelt as the game asks for it.
std::string DataPath(const Layout& layout, const std::string& name);
// Creates the data folder. False, with the problem reported, when it cannot.
bool MakeDataFolder(const Layout& layout, Report& report);
// Reads the data file the game opens as name. False, with "missing or
// unreadable" reported against its path, when it cannot be read.
bool ReadDataFile(const Layout& layout, const std::string& name, Bytes& out, Report& report);

// Little-endian fields at explicit byte offsets, the way every writer and
// checker here lays out and reads the game's formats.
inline void Put16(Bytes& b, size_t at, uint32_t v) {
    b[at] = static_cast<uint8_t>(v);
    b[at + 1] = static_cast<uint8_t>(v >> 8);
}
inline void Put32(Bytes& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}
inline uint32_t Get16(const Bytes& b, size_t at) { return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8; }
inline uint32_t Get32(const Bytes& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}
inline size_t RoundUp(size_t v, size_t to) { return (v + to - 1) / to * to; }

// FNV-1a of a string: stable seeds and stream serial numbers from names.
uint32_t HashName(const char* name);

}  // namespace DataGen
