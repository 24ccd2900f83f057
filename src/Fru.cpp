// Frame-rate utilities. All arithmetic is single precision.
#include "Fru.h"

namespace fru {

int RoundFloatToInt(float value, float& carry) {
    const float a = value - carry;
    // The cast truncates toward zero, so the half is added on the side of the sign. From carry 0,
    // 2.3 gives 2 and carry -0.3; another 2.3 then becomes 2.6 and gives 3.
    const int r = a < 0.0f ? static_cast<int>(a - 0.5f) : static_cast<int>(a + 0.5f);
    carry = static_cast<float>(r) - a;
    return r;
}

int CalcDistByTicks(float speed, float& carry, int ticks) {
    return RoundFloatToInt(static_cast<float>(ticks) * speed - carry, carry);
}

int CalcDistByFrames(float speed, float& carry, int frames) {
    const float ticks = static_cast<float>(static_cast<double>(frames) * 60.0 / 30.0);
    return RoundFloatToInt(ticks * speed - carry, carry);
}

int TicksInThisFrame(long frame) {
    if (frame == 0)
        return 0;
    // Frame 1: 75 / 30 - 15 / 30 = 2 - 0 = 2.
    return static_cast<int>((60 * frame + 15) / 30 - (60 * (frame - 1) + 15) / 30);
}

}  // namespace fru
