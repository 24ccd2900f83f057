/*
 * Turns a voice, length, pitch and seed into finished mono samples. One loop computes the clip
 * sample by sample from a running phase, seeded noise and filters; chimes and fanfares stay silent
 * there and have whole notes mixed in afterwards. The result is then limited and its edges faded.
 * Noise, filters and phase are local to the call, so equal arguments give equal samples and calls
 * on several threads do not disturb one another.
 */
#include "Synth.h"

#include <cmath>

namespace DataGen {

namespace {

const double kTwoPi = 6.283185307179586;

// One-pole low-pass filter; k near 1 passes everything, near 0 very little.
class LowPass {
public:
    // Each output builds on the one before, so samples must arrive in order and each stream needs
    // its own filter. From 0, an input of 1 with k 0.5 gives 0.5, then 0.75.
    float Run(float in, float k) {
        y_ += k * (in - y_);
        return y_;
    }

private:
    float y_ = 0.0f;
};

// Attack-then-exponential-decay envelope, t and the times in seconds.
float Pluck(double t, double attack, double decay) {
    if (t < attack)
        return static_cast<float>(t / attack);
    return static_cast<float>(std::exp(-(t - attack) / decay));
}

// Fades the first and last few milliseconds so no clip starts or ends with a click.
void Edges(std::vector<float>& s, long fade) {
    long n = static_cast<long>(s.size());
    // A clip too short for both fades gives half to each; with 0 or 1 samples the fade is 0 and
    // the dividing loop never runs.
    if (fade * 2 > n)
        fade = n / 2;
    for (long i = 0; i < fade; ++i) {
        float g = static_cast<float>(i) / static_cast<float>(fade);
        s[i] *= g;
        s[n - 1 - i] *= g;
    }
}

double NoteHz(double root, int semitones) { return root * std::pow(2.0, semitones / 12.0); }

// A soft square-like tone: the first three odd harmonics.
float Reed(double phase) {
    return static_cast<float>(std::sin(phase) + std::sin(3 * phase) / 3 + std::sin(5 * phase) / 5) * 0.8f;
}

// Adds one note starting at sample `at`, lasting `len` samples.
void AddNote(std::vector<float>& s, long at, long len, double hz, float gain, bool reed) {
    // The decay grows with the note: 2756 samples (0.125 s) give 0.0375 + 0.05 = 0.0875 s. A note
    // running past the buffer's end is cut; its start must not be negative.
    double release = 0.3 * len / kSoundRate;
    for (long i = 0; i < len && at + i < static_cast<long>(s.size()); ++i) {
        double t = static_cast<double>(i) / kSoundRate;
        double phase = kTwoPi * hz * t;
        float env = Pluck(t, 0.01, release + 0.05);
        // Ends at silence, so a note never clicks into the next.
        float tail = static_cast<float>(len - i) / static_cast<float>(len);
        if (tail < 0.1f)
            env *= tail * 10.0f;
        s[at + i] += gain * env * (reed ? Reed(phase) : static_cast<float>(std::sin(phase)));
    }
}

// Up the major pentatonic scale, then the last note held to the end.
void MakeFanfare(std::vector<float>& s, int root) {
    static const int kScale[] = {0, 2, 4, 7, 9, 12};
    const long step = kSoundRate / 8;
    // For 55125 samples and a step of 2756 this is 20: 19 short notes cycle through the scale, and
    // the final one starts at 52364 and takes the 2761 samples left.
    long steps = static_cast<long>(s.size()) / step;
    for (long k = 0; k + 1 < steps; ++k)
        AddNote(s, k * step, step, NoteHz(root, kScale[k % 6]), 0.35f, true);
    long last = (steps - 1) * step;
    AddNote(s, last, static_cast<long>(s.size()) - last, NoteHz(root, 12), 0.4f, true);
}

}  // namespace

std::vector<float> Synthesise(Voice voice, long samples, int pitch, uint32_t seed) {
    std::vector<float> s(static_cast<size_t>(samples), 0.0f);
    const double len = static_cast<double>(samples) / kSoundRate;
    Rng noise(seed);
    LowPass lp, lp2;
    double phase = 0.0;
    for (long i = 0; i < samples; ++i) {
        const double t = static_cast<double>(i) / kSoundRate;
        const double u = t / len;  // 0..1 through the clip
        float v = 0.0f;
        switch (voice) {
        case Voice::Beep:
            phase += kTwoPi * pitch / kSoundRate;
            v = 0.5f * Pluck(t, 0.005, len / 3) * static_cast<float>(std::sin(phase));
            break;
        case Voice::Rise:
            // The phase is summed because the frequency moves: the gliding frequency times t would
            // end at three times the pitch, not twice.
            phase += kTwoPi * pitch * (1.0 + u) / kSoundRate;
            v = 0.45f * Pluck(t, 0.01, len / 2) * Reed(phase);
            break;
        case Voice::Fall:
            phase += kTwoPi * pitch * (1.0 - 0.5 * u) / kSoundRate;
            v = 0.45f * Pluck(t, 0.01, len / 2) * Reed(phase);
            break;
        case Voice::Chime:
            break;  // notes added below
        case Voice::Swish: {
            float env = static_cast<float>(std::sin(3.14159265 * u));
            // The pitch only sets the filter's k, 1800 giving 0.45; above 4000, k would pass 1 and
            // overshoot.
            v = 0.6f * env * env * lp.Run(noise.Next(), static_cast<float>(pitch) / 4000.0f);
            break;
        }
        case Voice::Hit:
            phase += kTwoPi * pitch * (1.0 - 0.4 * u) / kSoundRate;
            v = 0.6f * Pluck(t, 0.002, 0.06) * static_cast<float>(std::sin(phase)) +
                0.4f * Pluck(t, 0.001, 0.025) * lp.Run(noise.Next(), 0.5f);
            break;
        case Voice::Crash: {
            phase += kTwoPi * pitch * (1.0 - 0.5 * u) / kSoundRate;
            // Both draws share one generator, so adding, dropping or reordering one changes the
            // rest of the clip.
            float crackle = noise.Next();
            if (noise.NextInt(8) == 0)
                crackle *= 2.0f;
            v = 0.35f * Pluck(t, 0.002, len / 4) * lp.Run(crackle, 0.6f) +
                0.4f * Pluck(t, 0.002, 0.08) * static_cast<float>(std::sin(phase));
            break;
        }
        case Voice::Clank: {
            static const double kPartials[] = {1.0, 2.76, 5.40, 8.93};
            float sum = 0.0f;
            for (int p = 0; p < 4; ++p)
                sum += static_cast<float>(std::sin(kTwoPi * pitch * kPartials[p] * t) *
                                          std::exp(-t * (6.0 + 6.0 * p) / len)) /
                       (p + 1);
            // The partials already decay on their own, the higher the faster, so this adds little
            // but the 1 ms attack.
            v = 0.4f * sum * Pluck(t, 0.001, 10.0);
            break;
        }
        case Voice::Zap: {
            double wobble = 1.0 + 0.05 * std::sin(kTwoPi * 12.0 * t);
            phase += kTwoPi * pitch * wobble / kSoundRate;
            float square = std::sin(phase) >= 0.0 ? 1.0f : -1.0f;
            v = 0.25f * lp.Run(square, 0.3f) * Pluck(t, 0.005, len);
            break;
        }
        case Voice::Splash: {
            // Falls from 0.85 to 0.05 through the clip, closing both filters together.
            float k = static_cast<float>(0.8 * (1.0 - u) + 0.05);
            v = 0.6f * Pluck(t, 0.01, len / 3) * lp2.Run(lp.Run(noise.Next(), k), k);
            break;
        }
        case Voice::Hum: {
            // Steady from start to end, so a looped clip has no audible seam
            // beyond the short fades at its edges.
            phase += kTwoPi * pitch / kSoundRate;
            // Starts and ends at 0.75, ranging from 0.5 to 1.
            double swell = 0.75 + 0.25 * std::sin(kTwoPi * 2.0 * u);  // whole cycles per clip
            v = static_cast<float>(swell) * (0.3f * lp2.Run(lp.Run(noise.Next(), 0.15f), 0.3f) * 2.0f +
                                             0.15f * static_cast<float>(std::sin(phase)));
            break;
        }
        case Voice::Fanfare:
        case Voice::Song:
            break;  // notes added below, or none
        }
        s[i] = v;
    }
    if (voice == Voice::Chime) {
        long third = samples / 3;
        AddNote(s, 0, third, pitch, 0.4f, false);
        AddNote(s, third, third, NoteHz(pitch, 4), 0.4f, false);
        // The last note also takes the samples left over when the length does not divide by three.
        AddNote(s, 2 * third, samples - 2 * third, NoteHz(pitch, 7), 0.4f, false);
    } else if (voice == Voice::Fanfare) {
        MakeFanfare(s, pitch);
    }
    for (float& x : s) {
        if (x > 0.95f)
            x = 0.95f;
        if (x < -0.95f)
            x = -0.95f;
    }
    // 110 samples, about 5 ms, at each end; it runs last so that the added notes are faded too.
    Edges(s, kSoundRate / 200);
    return s;
}

}  // namespace DataGen
