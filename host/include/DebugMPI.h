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
    U32 module_;
};

}  // namespace Tessel
}  // namespace Corvane
