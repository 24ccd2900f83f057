// The engine's fatal error in the libFuzzer programs: instead of ending the
// process it unwinds back to the target's entry, carrying its message, so
// that a bad file the loader rejects is one handled input among many.
#pragma once
#include <string>

namespace fuzztest {

struct FatalStopped {
    std::string message;
};

}  // namespace fuzztest
