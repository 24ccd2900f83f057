// Debug output and soft assertions: an assertion reports and the program goes on.
#pragma once
#include "TesselTypes.h"

namespace Corvane {
namespace Tessel {

class CDebugMPI {
public:
    explicit CDebugMPI(U32 moduleId = 0) : module_(moduleId) {}
    bool IsValid() const { return true; }
    void Assert(int condition, const char* format, ...) const __attribute__((format(printf, 3, 4)));
    void DebugOut(int level, const char* format, ...) const __attribute__((format(printf, 3, 4)));

private:
    // The id the module passed; no message shows it yet, but the member
    // stays: the modules are built against this layout.
    [[maybe_unused]] U32 module_;
};

}  // namespace Tessel
}  // namespace Corvane
