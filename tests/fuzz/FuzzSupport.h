// Shared by the loader fuzz tests: a seeded mutator (bit flips, interesting
// bytes, length and count fields rewritten, truncations, splices), a runner
// that feeds each damaged file to a loader in a child process with a time
// limit, and the verdict on how the child ended.
//
// A loader passes a case when it either accepts the bytes (the child returns)
// or rejects them through its error path: a returned error, or the engine's
// fatal error, which ends the child with status 1 and a message naming the
// file. A signal, a sanitizer report, any other status or a hang is a fault.
//
// BRINEHOLD_FUZZ_CASES=N and BRINEHOLD_FUZZ_SEED=S run longer or other
// sequences (see HACKING.md); BRINEHOLD_FUZZ_KEEP=DIR keeps every faulting
// input there.
#pragma once
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace fuzztest {

typedef std::vector<uint8_t> Bytes;

// Text-format tokens the mutator splices into files it treats as text.
extern const std::vector<std::string> kTextTokens;

class Mutator {
public:
    explicit Mutator(uint32_t seed) : rng_(seed) {}
    // One to four edits of a copy of seed; what says which, for the report.
    Bytes Mutate(const Bytes& seed, bool text, std::string& what);
    uint32_t Below(uint32_t n) { return n ? static_cast<uint32_t>(rng_() % n) : 0; }

private:
    std::mt19937 rng_;
};

struct Verdict {
    bool ok = true;
    bool rejected = false;  // ended by the fatal error
    std::string why;        // for a fault: how the child ended and its last output
};

// Runs body in a forked child with its standard output discarded. mustName,
// when not empty, is a text a fatal error's message has to hold (the file's
// name), or several such texts separated by '|', any of which will do.
Verdict RunIsolated(const std::function<void()>& body, const std::string& mustName, unsigned timeoutSeconds = 20);

struct Target {
    const char* name;
    std::vector<Bytes> seeds;
    bool text = false;
    // Writes the case's bytes where the loader finds them and runs the
    // loader as the game or the platform uses the file. Runs in the child.
    std::function<void(const Bytes&)> run;
    // What a fatal message must hold (see RunIsolated).
    std::string fileName;
    // Run in a process that goes on after the engine's fatal error: puts
    // back what a load cut short by it can leave behind (the engine's
    // caches, the file cache), so that the next case starts clean.
    std::function<void()> afterFatal;
};

// Mutates the seeds case after case (BRINEHOLD_FUZZ_CASES, default cases)
// and runs each; returns the faults, each with its case number, its edits
// and the child's verdict. Every faulting input is written to
// BRINEHOLD_FUZZ_KEEP when set.
std::vector<std::string> FuzzTarget(const Target& target, unsigned cases, uint32_t seed);

// Every file of a folder whose name ends in one of the suffixes (any case),
// read whole, sorted by name; at most limit of them, spread over the list.
std::vector<Bytes> FilesEnding(const std::string& dir, const std::vector<std::string>& suffixes, size_t limit);

Bytes ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const Bytes& bytes);

}  // namespace fuzztest
