// One libFuzzer program a loader target (BRINEHOLD_FUZZ_TARGET names it in
// the table of the group linked in, FuzzLoaders.h). An input the loader
// accepts or rejects through a returned error is fine; the engine's fatal
// error comes back here (FuzzFatalStop.cpp) and is a handled outcome when its
// message names the file, and a crash otherwise, as are sanitizer reports,
// signals, hangs and running out of memory, which libFuzzer reports itself.
//
// BRINEHOLD_FUZZ_SEEDS=DIR: before fuzzing, the target's own seeds (the
// small records the tests build, besides the generated files) are written
// to DIR, for the corpus.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "FuzzFatalStop.h"
#include "FuzzLoaders.h"

using namespace fuzztest;

namespace {

const Target& TheTarget() {
    static const Target& target = LoaderTarget(BRINEHOLD_FUZZ_TARGET);
    return target;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const Target& t = TheTarget();
    if (const char* dir = std::getenv("BRINEHOLD_FUZZ_SEEDS"))
        for (size_t i = 0; i < t.seeds.size(); ++i)
            WriteBytes(std::string(dir) + "/seed-" + std::to_string(i), t.seeds[i]);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Target& t = TheTarget();
    const Bytes input(data, data + size);
    try {
        t.run(input);
    } catch (const FatalStopped& stop) {
        if (t.fileName.empty() || !FatalNamesFile(stop.message, t.fileName)) {
            std::fprintf(stderr, "\n%s: a fatal error that does not name the file (%s): %s\n", t.name,
                         t.fileName.empty() ? "this loader has none" : t.fileName.c_str(), stop.message.c_str());
            std::abort();
        }
        if (t.afterFatal)
            t.afterFatal();
    }
    return 0;
}
