#include "Synth.h"

#include <cmath>

namespace DataGen {

namespace {

const double kTwoPi = 6.283185307179586;

// A 32-bit linear congruential generator: same seed, same noise.
class Noise {
public:
    explicit Noise(uint32_t seed) : x_(seed * 2654435761u + 12345u) {}
    float Next() {
        x_ = x_ * 1664525u + 1013904223u;
        return static_cast<float>(static_cast<int32_t>(x_) / 2147483648.0);
    }
    uint32_t NextInt(uint32_t bound) {
        x_ = x_ * 1664525u + 1013904223u;
        return static_cast<uint32_t>((static_cast<uint64_t>(x_) * bound) >> 32);
    }

private:
    uint32_t x_;
};

// One-pole low-pass filter; k near 1 passes everything, near 0 very little.
class LowPass {
public:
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

void MakeTune(std::vector<float>& s, int root, uint32_t seed, bool fanfare) {
    // Major pentatonic degrees over two octaves: cheerful, and never a wrong note.
    static const int kScale[] = {0, 2, 4, 7, 9, 12, 14, 16, 19, 21};
    Noise rnd(seed);
    // A step is an eighth note at 120 beats a minute; the fanfare runs twice as fast.
    const long step = fanfare ? kSoundRate / 8 : kSoundRate / 4;
    long steps = static_cast<long>(s.size()) / step;
    if (fanfare) {
        // Up the scale, then the last note held to the end.
        for (long k = 0; k + 1 < steps; ++k)
            AddNote(s, k * step, step, NoteHz(root, kScale[k % 6]), 0.35f, true);
        long last = (steps - 1) * step;
        AddNote(s, last, static_cast<long>(s.size()) - last, NoteHz(root, 12), 0.4f, true);
        return;
    }
    // A two-bar phrase (16 steps) played twice with a varied end, then again
    // an octave lower in the bass: enough to tell the stages apart.
    int phrase[16];
    int degree = 2 + static_cast<int>(rnd.NextInt(3));
    for (int k = 0; k < 16; ++k) {
        int move = static_cast<int>(rnd.NextInt(5)) - 2;
        degree += move;
        if (degree < 0)
            degree = 1;
        if (degree > 9)
            degree = 8;
        phrase[k] = degree;
    }
    phrase[15] = 0;  // every phrase comes home to the root
    static const int kBass[] = {0, 0, 7, 7, 9, 9, 7, 7};
    for (long k = 0; k < steps; ++k) {
        int idx = static_cast<int>(k % 16);
        bool rest = idx % 4 == 3 && rnd.NextInt(3) == 0;
        if (!rest)
            AddNote(s, k * step, step, NoteHz(root, kScale[phrase[idx]]), 0.28f, true);
        if (k % 2 == 0)
            AddNote(s, k * step, step * 2, NoteHz(root / 2.0, kBass[(k / 2) % 8]), 0.22f, false);
    }
}

// A soft tick of noise for the off-beats.
void AddTick(std::vector<float>& s, long at, float gain, Noise& noise) {
    const long len = kSoundRate / 40;
    LowPass lp;
    for (long i = 0; i < len && at + i < static_cast<long>(s.size()); ++i)
        s[at + i] += gain * Pluck(static_cast<double>(i) / kSoundRate, 0.001, 0.008) * lp.Run(noise.Next(), 0.7f);
}

// A long song: sections of eight bars (two seconds each at 120 beats a
// minute), each over its own chord progression with its own melody, bass
// figure and accompaniment. The verse comes back varied (an octave up, a new
// ending, a different accompaniment) between a chorus, an interlude and a
// bridge in another key, so no bar is heard again for half a minute.
void MakeSong(std::vector<float>& s, int root, uint32_t seed) {
    Noise rnd(seed);
    const long step = kSoundRate / 4;  // an eighth note
    const long bar = 8 * step;
    const long bars = static_cast<long>(s.size()) / bar;
    // Chords as scale steps of the major key: I, ii, iii, IV, V, vi.
    static const int kChordRoot[] = {0, 2, 4, 5, 7, 9};
    static const bool kMinor[] = {false, true, true, false, false, true};
    static const int kProgressions[][4] = {
        {0, 5, 3, 4}, {3, 4, 0, 5}, {0, 3, 1, 4}, {5, 3, 0, 4}, {0, 2, 3, 4}, {3, 0, 4, 5},
    };
    struct Section {
        int progression, transpose, melodySeed, octave, accompaniment;
        bool ticks;
    };
    // Verse, chorus, verse, interlude, chorus, bridge (up a tone), verse,
    // chorus, coda: the melody seeds of a returning section are the same, its
    // last two bars new.
    // clang-format off
    static const Section kForm[] = {
        {0, 0, 1, 0, 0, false}, {1, 0, 2, 0, 1, true}, {0, 0, 1, 12, 2, true}, {2, 0, 3, 0, 3, false},
        {1, 0, 2, 0, 2, true},  {3, 2, 4, 0, 1, true}, {4, 2, 5, 0, 3, true},  {0, 0, 1, 0, 1, true},
        {1, 0, 2, 12, 2, true}, {5, 0, 6, 0, 0, false},
    };
    // clang-format on
    const int kFormLength = static_cast<int>(sizeof kForm / sizeof kForm[0]);
    for (long b = 0; b < bars; ++b) {
        const int sectionIndex = static_cast<int>(b / 8) % kFormLength;
        const Section& sec = kForm[sectionIndex];
        const int inSection = static_cast<int>(b % 8);
        const int pass = static_cast<int>(b / (8 * kFormLength));
        const double key = NoteHz(root, sec.transpose);
        const int chord = kProgressions[sec.progression][inSection / 2];
        const int chordRoot = kChordRoot[chord];
        const int third = chordRoot + (kMinor[chord] ? 3 : 4), fifth = chordRoot + 7;
        const long at = b * bar;
        // The melody: its notes from the section's own seed, chord tones on
        // the beats and scale steps between; the last two bars of a section
        // come from the section's place in the form, so a returning verse
        // ends another way.
        static const int kMajor[] = {0, 2, 4, 5, 7, 9, 11, 12, 14, 16, 17, 19};
        Noise phrase(uint32_t(seed * 131 + sec.melodySeed * 977 + inSection * 31 +
                              (inSection >= 6 ? sectionIndex * 7919 + pass * 104729 : 0)));
        static const int kRhythms[][8] = {
            {2, 0, 1, 1, 2, 0, 2, 0}, {1, 1, 1, 1, 2, 0, 2, 0}, {3, 0, 0, 1, 2, 0, 1, 1}, {2, 0, 2, 0, 1, 1, 2, 0},
            {1, 1, 2, 0, 1, 1, 2, 0}, {4, 0, 0, 0, 2, 0, 2, 0}, {2, 0, 1, 1, 1, 1, 2, 0}, {8, 0, 0, 0, 0, 0, 0, 0},
        };
        const int* rhythm = kRhythms[inSection == 7 ? 7 : phrase.NextInt(7)];
        int degree = 4 + static_cast<int>(phrase.NextInt(4));
        for (int k = 0; k < 8; ++k) {
            if (!rhythm[k])
                continue;
            int semis;
            if (k % 2 == 0) {
                const int tones[3] = {chordRoot, third, fifth};
                semis = tones[phrase.NextInt(3)];
                if (semis < 5 && phrase.NextInt(2))
                    semis += 12;
            } else {
                degree += static_cast<int>(phrase.NextInt(3)) - 1;
                degree = degree < 1 ? 1 : degree > 10 ? 10 : degree;
                semis = kMajor[degree];
            }
            AddNote(s, at + k * step, rhythm[k] * step, NoteHz(key, semis + sec.octave), 0.22f, true);
        }
        // The bass: the chord's root an octave down, in the section's figure.
        const double bassHz = NoteHz(key / 2, chordRoot > 6 ? chordRoot - 12 : chordRoot);
        switch (sec.accompaniment % 2) {
        case 0:  // half notes, root and fifth
            AddNote(s, at, 4 * step, bassHz, 0.2f, false);
            AddNote(s, at + 4 * step, 4 * step, bassHz * 1.5, 0.18f, false);
            break;
        default:  // a walking line of quarter notes
            for (int q = 0; q < 4; ++q) {
                static const int kWalk[] = {0, 7, 12, 7};
                AddNote(s, at + 2 * q * step, 2 * step, NoteHz(bassHz, kWalk[q]), 0.18f, false);
            }
            break;
        }
        // The accompaniment: none, held chord, or a rising arpeggio.
        if (sec.accompaniment >= 2) {
            const int tones[4] = {chordRoot, third, fifth, chordRoot + 12};
            if (sec.accompaniment == 2) {
                for (int t = 0; t < 3; ++t)
                    AddNote(s, at, bar, NoteHz(key, tones[t]), 0.06f, false);
            } else {
                for (int k = 0; k < 8; ++k)
                    AddNote(s, at + k * step, step, NoteHz(key, tones[k % 4]), 0.07f, false);
            }
        }
        if (sec.ticks)
            for (int k = 1; k < 8; k += 2)
                AddTick(s, at + k * step, 0.12f, rnd);
    }
    // The coda's last chord rings out to the end.
    const long tailAt = bars * bar;
    if (tailAt < static_cast<long>(s.size()))
        AddNote(s, tailAt, static_cast<long>(s.size()) - tailAt, root, 0.2f, false);
}

}  // namespace

std::vector<float> Synthesise(Voice voice, long samples, int pitch, uint32_t seed) {
    std::vector<float> s(static_cast<size_t>(samples), 0.0f);
    const double len = static_cast<double>(samples) / kSoundRate;
    Noise noise(seed);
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
            float k = static_cast<float>(0.8 * (1.0 - u) + 0.05);
            v = 0.6f * Pluck(t, 0.01, len / 3) * lp2.Run(lp.Run(noise.Next(), k), k);
            break;
        }
        case Voice::Hum: {
            // Steady from start to end, so a looped clip has no audible seam
            // beyond the short fades at its edges.
            phase += kTwoPi * pitch / kSoundRate;
            double swell = 0.75 + 0.25 * std::sin(kTwoPi * 2.0 * u);  // whole cycles per clip
            v = static_cast<float>(swell) * (0.3f * lp2.Run(lp.Run(noise.Next(), 0.15f), 0.3f) * 2.0f +
                                             0.15f * static_cast<float>(std::sin(phase)));
            break;
        }
        case Voice::Fanfare:
        case Voice::Tune:
        case Voice::Song:
            break;  // notes added below
        }
        s[i] = v;
    }
    if (voice == Voice::Chime) {
        long third = samples / 3;
        AddNote(s, 0, third, pitch, 0.4f, false);
        AddNote(s, third, third, NoteHz(pitch, 4), 0.4f, false);
        AddNote(s, 2 * third, samples - 2 * third, NoteHz(pitch, 7), 0.4f, false);
    } else if (voice == Voice::Fanfare || voice == Voice::Tune) {
        MakeTune(s, pitch, seed, voice == Voice::Fanfare);
    } else if (voice == Voice::Song) {
        MakeSong(s, pitch, seed);
    }
    for (float& x : s) {
        if (x > 0.95f)
            x = 0.95f;
        if (x < -0.95f)
            x = -0.95f;
    }
    Edges(s, kSoundRate / 200);
    return s;
}

}  // namespace DataGen
