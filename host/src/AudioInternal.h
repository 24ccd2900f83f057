// Between the audio service and its playback through SDL2_mixer (window runs).
#pragma once
#include <string>

namespace Host {
namespace AudioOut {

// Starts the file on a free mixer voice; the mixer and SDL's audio are opened
// on first use, on SDL's dummy driver when there is no sound device. Returns
// the voice, or -1 when nothing could be played (the caller's sound then goes
// on silently). chunk receives what Stop must release. volume runs from 0
// (silent) to 255 (the file as it is), pan from -128 (left) to 127 (right).
// fault receives what was wrong with the file when that is why nothing plays
// (it cannot be opened, its audio does not decode), for the caller to say
// once; it stays empty otherwise.
int Play(const std::string& path, bool looped, int volume, int pan, void*& chunk, std::string& fault);
void Stop(int voice, void* chunk);
void Pause(int voice);
void Resume(int voice);
// Stops every voice and closes the mixer.
void Close();

}  // namespace AudioOut
}  // namespace Host
