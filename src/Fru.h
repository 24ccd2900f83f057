// Frame-rate utilities: motion written in 60-Hz ticks turned into whole-pixel
// steps for the game's 30-Hz updates, two ticks to an update. The rounding
// remainder is carried from one call to the next so no distance is lost.
#pragma once

namespace fru {

// Rounds value - carry half away from zero; carry becomes the rounding error
// (result minus rounded amount), for the next call to take back.
int RoundFloatToInt(float value, float& carry);

// ticks * speed, rounded with the carry.
// Kept: the carry is taken off here and once more inside RoundFloatToInt; the
// game's motion, tuned with it, relies on it.
int CalcDistByTicks(float speed, float& carry, int ticks);

// The same for whole 30-Hz frames (two ticks each).
int CalcDistByFrames(float speed, float& carry, int frames);

// The number of 60-Hz ticks that fall in 30-Hz frame number frame: 0 for the
// first frame, 2 for every other.
int TicksInThisFrame(long frame);

}  // namespace fru
