// Clock and task sleep. In a window the clock is the real monotonic clock; in
// headless runs it is a virtual clock that only ticks and sleeps advance.
#pragma once
#include "TesselTypes.h"

namespace Corvane {
namespace Tessel {

class CKernelMPI {
public:
    CKernelMPI() {}
    bool IsValid() const { return true; }
    U32 GetElapsedTimeAsMSecs() const;
    void GetElapsedAsSec(U32& seconds) const;
    void GetHRTAsUsec(U32& microSeconds) const;
    void TaskSleep(U32 milliseconds) const;
};

}  // namespace Tessel
}  // namespace Corvane
