// Small deterministic synthesiser for the sample sounds: tones, sweeps, noise
// bursts and a fanfare (the songs are scores, Music.h), all computed from a
// seed, so every run gives the same samples.
#pragma once
#include <cstdint>
#include <vector>

namespace DataGen {

const long kSoundRate = 22050;

// A 32-bit linear congruential generator, for the effects' noise and the
// songs' tunes and drums: same seed, same sound.
class Rng {
public:
    explicit Rng(uint32_t seed) : x_(seed * 2654435761u + 12345u) {}
    // Evenly from -1 to 1.
    float Next() {
        x_ = x_ * 1664525u + 1013904223u;
        return static_cast<float>(static_cast<int32_t>(x_) / 2147483648.0);
    }
    // From 0 to bound - 1.
    uint32_t NextInt(uint32_t bound) {
        x_ = x_ * 1664525u + 1013904223u;
        return static_cast<uint32_t>((static_cast<uint64_t>(x_) * bound) >> 32);
    }

private:
    uint32_t x_;
};

// The kinds of sound the generator can make.
enum class Voice {
    Beep,     // short sine blip (clicks, menu moves)
    Rise,     // tone gliding up an octave (start, select, collect)
    Fall,     // tone gliding down (back, wrong answer, knocked down)
    Chime,    // three rising notes (correct answer, badge, tutorial start)
    Swish,    // noise swelling and fading, pitch sets its brightness (swings)
    Hit,      // thump at the pitch under a short noise burst (punches, hits, thuds)
    Crash,    // longer crackling noise with a falling thump (breaking things)
    Clank,    // a few inharmonic partials ringing out (metal, wood)
    Zap,      // buzzing square wave with vibrato
    Splash,   // noise that darkens as it fades
    Hum,      // steady loopable texture: noise and a low tone (wind, bubbles, rolling)
    Fanfare,  // a short rising tune that ends on a long note
    Song,     // music: a score of Music.h, rendered there
};

// Makes `samples` samples (mono, -1..1) at kSoundRate. pitch is in Hz (for a
// fanfare, its root); seed picks the noise. A Song gives silence here.
std::vector<float> Synthesise(Voice voice, long samples, int pitch, uint32_t seed);

}  // namespace DataGen
