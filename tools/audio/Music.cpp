#include "Music.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "Synth.h"

namespace DataGen {

namespace {

const double kTwoPi = 6.283185307179586;
// The loudest a song's mix may be, as a root mean square.
const double kLoudness = 0.11;

void AddNote(Score& sc, int bar, int step, int steps, int pitch, Instrument in, float gain) {
    sc.notes.push_back(ScoreNote{bar, step, steps, pitch, in, gain});
}

// ---------------------------------------------------------------------------
// The title's song: sections of eight bars (two seconds each at 120 beats a
// minute), each over its own chord progression with its own melody, bass
// figure and accompaniment. The verse comes back varied (an octave up, a new
// ending, a different accompaniment) between a chorus, an interlude and a
// bridge in another key, so no bar is heard again for half a minute.
void ComposeTitle(Score& sc) {
    const uint32_t seed = 1;
    sc.rootHz = 262;
    sc.stepSamples = kSoundRate / 4;  // an eighth note
    sc.stepsPerBar = 8;
    sc.totalSamples = kSoundRate * 160;  // the title plays it once; its last chord rings to the end
    const long bar = 8 * sc.stepSamples;
    sc.bars = static_cast<int>(sc.totalSamples / bar);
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
    for (int b = 0; b < sc.bars; ++b) {
        const int sectionIndex = (b / 8) % kFormLength;
        const Section& sec = kForm[sectionIndex];
        const int inSection = b % 8;
        const int pass = b / (8 * kFormLength);
        const int key = sec.transpose;
        const int chord = kProgressions[sec.progression][inSection / 2];
        const int chordRoot = kChordRoot[chord];
        const int third = chordRoot + (kMinor[chord] ? 3 : 4), fifth = chordRoot + 7;
        // The melody: its notes from the section's own seed, chord tones on
        // the beats and scale steps between; the last two bars of a section
        // come from the section's place in the form, so a returning verse
        // ends another way.
        static const int kMajor[] = {0, 2, 4, 5, 7, 9, 11, 12, 14, 16, 17, 19};
        Rng phrase(uint32_t(seed * 131 + sec.melodySeed * 977 + inSection * 31 +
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
            AddNote(sc, b, k, rhythm[k], key + semis + sec.octave, Instrument::Reed, 0.22f);
        }
        // The bass: the chord's root an octave down, in the section's figure.
        const int bass = key - 12 + (chordRoot > 6 ? chordRoot - 12 : chordRoot);
        if (sec.accompaniment % 2 == 0) {  // half notes, root and fifth
            AddNote(sc, b, 0, 4, bass, Instrument::Sine, 0.2f);
            AddNote(sc, b, 4, 4, bass + 7, Instrument::Sine, 0.18f);
        } else {  // a walking line of quarter notes
            static const int kWalk[] = {0, 7, 12, 7};
            for (int q = 0; q < 4; ++q)
                AddNote(sc, b, 2 * q, 2, bass + kWalk[q], Instrument::Sine, 0.18f);
        }
        // The accompaniment: none, held chord, or a rising arpeggio.
        const int tones[4] = {chordRoot, third, fifth, chordRoot + 12};
        if (sec.accompaniment == 2) {
            for (int t = 0; t < 3; ++t)
                AddNote(sc, b, 0, 8, key + tones[t], Instrument::Sine, 0.06f);
        } else if (sec.accompaniment == 3) {
            for (int k = 0; k < 8; ++k)
                AddNote(sc, b, k, 1, key + tones[k % 4], Instrument::Sine, 0.07f);
        }
        if (sec.ticks)
            for (int k = 1; k < 8; k += 2)
                AddNote(sc, b, k, 1, 0, Instrument::Tick, 0.12f);
    }
    // The coda's last chord rings out to the end.
    AddNote(sc, sc.bars, 0, 1, 0, Instrument::Sine, 0.2f);
}

// ---------------------------------------------------------------------------
// The level songs: one plan each, a form of sections over a mode.

enum class Bass : uint8_t {
    Half,     // root and fifth, half a bar each
    Walk,     // root, fifth, octave, fifth in quarters
    OomPah,   // root and fifth on the two beats of a 6/8 bar
    Calypso,  // root, root, fifth on three-three-two
    Drive,    // eighths on the root, the octave on the off-beats
    Drone,    // root and fifth held through the bar
};

enum class Accomp : uint8_t {
    None,
    Held,     // the chord held through the bar
    Arp,      // the chord broken in eighths
    Offbeat,  // short chords between the beats
};

// A section of a song's form, written by its named parts, a section a line:
// Part().Chords(1).Key(5).Tune(3).Octave(0).Lead(1).BassLine(B::Walk)...
struct Section {
    int progression = 0;  // into the plan's progressions
    int transpose = 0;    // semitones: a change of key
    int melodySeed = 0;   // a returning section keeps its rhythms and seeds
    int octave = 0;       // the melody's octave, semitones
    int lead = 0;         // which of the plan's two lead instruments
    Bass bass = Bass::Half;
    Accomp accomp = Accomp::None;
    int drums = 0;  // 0 none, 1 the light pattern, 2 the full one

    Section Chords(int v) const { return With(&Section::progression, v); }
    Section Key(int v) const { return With(&Section::transpose, v); }
    Section Tune(int v) const { return With(&Section::melodySeed, v); }
    Section Octave(int v) const { return With(&Section::octave, v); }
    Section Lead(int v) const { return With(&Section::lead, v); }
    Section BassLine(Bass v) const { return With(&Section::bass, v); }
    Section Backing(Accomp v) const { return With(&Section::accomp, v); }
    Section Drums(int v) const { return With(&Section::drums, v); }

private:
    template <class T>
    Section With(T Section::*field, T v) const {
        Section s = *this;
        s.*field = v;
        return s;
    }
};
Section Part() { return Section(); }

struct Plan {
    const char* name;
    double rootHz;
    long stepSamples;
    int stepsPerBar;   // 8 (four beats of two eighths) or 6 (two beats of three)
    int sectionBars;   // every section's length
    int scale[7];      // the mode, semitones above the root
    int scaleLength;   // 7, or 5 for a five-note mode
    int melodyOctave;  // where the tune sits above the root
    Instrument lead[2], bass, chords;
    const char* drums[2];  // a character a step: K kick, S snare, h hat, t tick, T taiko, B block, x K+h, o S+h
    int progressions[4][4];
    std::vector<Section> form;
    uint32_t seed;
};

using I = Instrument;
using B = Bass;
using A = Accomp;

// clang-format off
const Plan kPlans[] = {
    // The swamp: lazy and bouncy, a banjo and a harmonica over a tuba, a wood
    // block croaking on the off-beats; D dorian.
    {
        "A_SX_FuzmireSong_6.ogg",                                  // file
        294,                                                       // root, Hz
        6000,                                                      // an eighth note, samples
        8,                                                         // eighths a bar: 8, or 6 for two beats of three
        8,                                                         // bars a section
        {0, 2, 3, 5, 7, 9, 10},                                    // the mode, semitones above the root
        7,                                                         // notes in the mode
        0,                                                         // the tune's place above the root, semitones
        {I::Pluck, I::Reed},                                       // the two leads
        I::Tuba,                                                   // bass
        I::Marimba,                                                // chords
        {"K.B.K.Bt", "x.BoK.Bo"},                                  // drums: the light pattern, the full one
        {{0, 3, 0, 6}, {3, 0, 4, 0}, {2, 3, 6, 4}, {0, 6, 3, 0}},  // chord progressions, degrees of the mode
        {  // the form, a section a line
            Part().Chords(0).Key(0).Tune(1).Octave(0).Lead(0).BassLine(B::Half).Backing(A::Offbeat).Drums(1),
            Part().Chords(1).Key(0).Tune(2).Octave(0).Lead(1).BassLine(B::Walk).Backing(A::Held).Drums(2),
            Part().Chords(2).Key(5).Tune(3).Octave(0).Lead(0).BassLine(B::Half).Backing(A::Arp).Drums(1),
            Part().Chords(3).Key(0).Tune(4).Octave(0).Lead(1).BassLine(B::Walk).Backing(A::Offbeat).Drums(2),
            Part().Chords(1).Key(0).Tune(2).Octave(12).Lead(0).BassLine(B::Walk).Backing(A::Offbeat).Drums(2),
        },
        11,                                                        // seed
    },

    // The pirate ship: a jig in 6/8 on the accordion, a fife for the
    // bridge a fourth up, oom-pah bass; A mixolydian.
    {
        "A_SX_PirateShipSong_6.ogg",                               // file
        220,                                                       // root, Hz
        3969,                                                      // an eighth note, samples
        6,                                                         // eighths a bar: 8, or 6 for two beats of three
        8,                                                         // bars a section
        {0, 2, 4, 5, 7, 9, 10},                                    // the mode, semitones above the root
        7,                                                         // notes in the mode
        12,                                                        // the tune's place above the root, semitones
        {I::Accordion, I::Flute},                                  // the two leads
        I::Tuba,                                                   // bass
        I::Accordion,                                              // chords
        {"K..S..", "x.hoh."},                                      // drums: the light pattern, the full one
        {{0, 6, 0, 4}, {3, 0, 6, 0}, {0, 3, 4, 0}, {5, 3, 6, 4}},  // chord progressions, degrees of the mode
        {  // the form, a section a line
            Part().Chords(0).Key(0).Tune(1).Octave(0).Lead(0).BassLine(B::OomPah).Backing(A::Offbeat).Drums(1),
            Part().Chords(0).Key(0).Tune(2).Octave(0).Lead(0).BassLine(B::OomPah).Backing(A::Offbeat).Drums(2),
            Part().Chords(1).Key(0).Tune(3).Octave(0).Lead(0).BassLine(B::OomPah).Backing(A::Held).Drums(2),
            Part().Chords(1).Key(0).Tune(4).Octave(12).Lead(0).BassLine(B::OomPah).Backing(A::Offbeat).Drums(2),
            Part().Chords(2).Key(5).Tune(5).Octave(0).Lead(1).BassLine(B::OomPah).Backing(A::Held).Drums(1),
            Part().Chords(3).Key(5).Tune(6).Octave(0).Lead(1).BassLine(B::OomPah).Backing(A::Offbeat).Drums(2),
            Part().Chords(0).Key(0).Tune(1).Octave(12).Lead(0).BassLine(B::OomPah).Backing(A::Offbeat).Drums(2),
            Part().Chords(1).Key(0).Tune(7).Octave(0).Lead(1).BassLine(B::OomPah).Backing(A::Held).Drums(2),
        },
        12,                                                        // seed
    },

    // The port town: bright and busy, marimba and bells, a calypso bass;
    // E major, up a tone for the bridge.
    {
        "A_SX_PortTownSong_6.ogg",                                 // file
        330,                                                       // root, Hz
        5700,                                                      // an eighth note, samples
        8,                                                         // eighths a bar: 8, or 6 for two beats of three
        8,                                                         // bars a section
        {0, 2, 4, 5, 7, 9, 11},                                    // the mode, semitones above the root
        7,                                                         // notes in the mode
        0,                                                         // the tune's place above the root, semitones
        {I::Marimba, I::Bell},                                     // the two leads
        I::Sine,                                                   // bass
        I::Marimba,                                                // chords
        {"K.tKt.t.", "x.hxo.h."},                                  // drums: the light pattern, the full one
        {{0, 3, 4, 0}, {5, 1, 4, 0}, {0, 5, 1, 4}, {3, 4, 2, 5}},  // chord progressions, degrees of the mode
        {  // the form, a section a line
            Part().Chords(0).Key(0).Tune(1).Octave(0).Lead(0).BassLine(B::Calypso).Backing(A::Offbeat).Drums(1),
            Part().Chords(1).Key(0).Tune(2).Octave(0).Lead(1).BassLine(B::Walk).Backing(A::Held).Drums(2),
            Part().Chords(2).Key(2).Tune(3).Octave(0).Lead(0).BassLine(B::Calypso).Backing(A::Arp).Drums(2),
            Part().Chords(1).Key(0).Tune(2).Octave(12).Lead(1).BassLine(B::Walk).Backing(A::Offbeat).Drums(2),
        },
        13,                                                        // seed
    },

    // The kelp forest: slow and floating, a flute and bells over broken
    // chords; B lydian, down a minor third for the middle.
    {
        "A_SX_KelpForestSong_6.ogg",                               // file
        247,                                                       // root, Hz
        7350,                                                      // an eighth note, samples
        8,                                                         // eighths a bar: 8, or 6 for two beats of three
        8,                                                         // bars a section
        {0, 2, 4, 6, 7, 9, 11},                                    // the mode, semitones above the root
        7,                                                         // notes in the mode
        0,                                                         // the tune's place above the root, semitones
        {I::Flute, I::Bell},                                       // the two leads
        I::Sine,                                                   // bass
        I::Bell,                                                   // chords
        {"t...t...", "K.t.t.t."},                                  // drums: the light pattern, the full one
        {{0, 1, 0, 4}, {5, 1, 3, 0}, {0, 4, 5, 1}, {3, 1, 0, 0}},  // chord progressions, degrees of the mode
        {  // the form, a section a line
            Part().Chords(0).Key(0).Tune(1).Octave(0).Lead(0).BassLine(B::Drone).Backing(A::Arp).Drums(0),
            Part().Chords(1).Key(0).Tune(2).Octave(0).Lead(1).BassLine(B::Half).Backing(A::Held).Drums(1),
            Part().Chords(2).Key(-3).Tune(3).Octave(0).Lead(0).BassLine(B::Drone).Backing(A::Arp).Drums(1),
            Part().Chords(1).Key(0).Tune(2).Octave(12).Lead(1).BassLine(B::Half).Backing(A::Arp).Drums(2),
        },
        14,                                                        // seed
    },

    // The ninja castle: a koto and a bamboo flute over taiko drums, in a
    // five-note Japanese mode on G.
    {
        "A_SX_NinjaCastleSong_6.ogg",                              // file
        196,                                                       // root, Hz
        5250,                                                      // an eighth note, samples
        8,                                                         // eighths a bar: 8, or 6 for two beats of three
        8,                                                         // bars a section
        {0, 1, 5, 7, 8, 0, 0},                                     // the mode, semitones above the root
        5,                                                         // notes in the mode
        12,                                                        // the tune's place above the root, semitones
        {I::Koto, I::Flute},                                       // the two leads
        I::Sine,                                                   // bass
        I::Koto,                                                   // chords
        {"T...B...", "T.BTT.Bt"},                                  // drums: the light pattern, the full one
        {{0, 0, 3, 2}, {3, 2, 0, 4}, {0, 4, 3, 0}, {2, 3, 4, 0}},  // chord progressions, degrees of the mode
        {  // the form, a section a line
            Part().Chords(0).Key(0).Tune(1).Octave(0).Lead(0).BassLine(B::Drone).Backing(A::None).Drums(1),
            Part().Chords(1).Key(0).Tune(2).Octave(0).Lead(1).BassLine(B::Half).Backing(A::Held).Drums(2),
            Part().Chords(2).Key(5).Tune(3).Octave(0).Lead(0).BassLine(B::Drone).Backing(A::Arp).Drums(2),
            Part().Chords(0).Key(0).Tune(1).Octave(12).Lead(0).BassLine(B::Half).Backing(A::Arp).Drums(2),
            Part().Chords(3).Key(0).Tune(4).Octave(0).Lead(1).BassLine(B::Drone).Backing(A::Held).Drums(1),
        },
        15,                                                        // seed
    },

    // The boss fights: faster than their stage, in minor modes, low and
    // driving. The Tickler's swamp: D minor.
    {
        "A_SX_FuzmireBossBattleSong_6.ogg",                        // file
        147,                                                       // root, Hz
        4900,                                                      // an eighth note, samples
        8,                                                         // eighths a bar: 8, or 6 for two beats of three
        8,                                                         // bars a section
        {0, 2, 3, 5, 7, 8, 10},                                    // the mode, semitones above the root
        7,                                                         // notes in the mode
        12,                                                        // the tune's place above the root, semitones
        {I::Buzz, I::Pluck},                                       // the two leads
        I::Tuba,                                                   // bass
        I::Buzz,                                                   // chords
        {"K.hSK.hS", "xhoxxhoh"},                                  // drums: the light pattern, the full one
        {{0, 5, 6, 0}, {0, 3, 4, 0}, {5, 3, 0, 4}, {0, 6, 5, 4}},  // chord progressions, degrees of the mode
        {  // the form, a section a line
            Part().Chords(0).Key(0).Tune(1).Octave(0).Lead(0).BassLine(B::Drive).Backing(A::None).Drums(1),
            Part().Chords(1).Key(0).Tune(2).Octave(0).Lead(1).BassLine(B::Drive).Backing(A::Offbeat).Drums(2),
            Part().Chords(2).Key(3).Tune(3).Octave(0).Lead(0).BassLine(B::Walk).Backing(A::Held).Drums(2),
            Part().Chords(0).Key(0).Tune(1).Octave(12).Lead(1).BassLine(B::Drive).Backing(A::Offbeat).Drums(2),
            Part().Chords(3).Key(0).Tune(4).Octave(0).Lead(0).BassLine(B::Drive).Backing(A::Held).Drums(2),
        },
        21,                                                        // seed
    },

    // The Vozi Cervice on the ship: a fast jig in E harmonic minor.
    {
        "A_SX_PirateBossBattleSong_6.ogg",                         // file
        165,                                                       // root, Hz
        3150,                                                      // an eighth note, samples
        6,                                                         // eighths a bar: 8, or 6 for two beats of three
        12,                                                        // bars a section
        {0, 2, 3, 5, 7, 8, 11},                                    // the mode, semitones above the root
        7,                                                         // notes in the mode
        12,                                                        // the tune's place above the root, semitones
        {I::Accordion, I::Buzz},                                   // the two leads
        I::Tuba,                                                   // bass
        I::Buzz,                                                   // chords
        {"K.hS.h", "xhhoxh"},                                      // drums: the light pattern, the full one
        {{0, 5, 4, 0}, {3, 0, 4, 4}, {5, 3, 4, 0}, {0, 6, 5, 4}},  // chord progressions, degrees of the mode
        {  // the form, a section a line
            Part().Chords(0).Key(0).Tune(1).Octave(0).Lead(0).BassLine(B::OomPah).Backing(A::Offbeat).Drums(1),
            Part().Chords(1).Key(0).Tune(2).Octave(0).Lead(1).BassLine(B::OomPah).Backing(A::Offbeat).Drums(2),
            Part().Chords(2).Key(5).Tune(3).Octave(0).Lead(0).BassLine(B::OomPah).Backing(A::Held).Drums(2),
            Part().Chords(0).Key(0).Tune(1).Octave(12).Lead(1).BassLine(B::OomPah).Backing(A::Offbeat).Drums(2),
            Part().Chords(3).Key(0).Tune(4).Octave(0).Lead(0).BassLine(B::OomPah).Backing(A::Held).Drums(2),
            Part().Chords(1).Key(0).Tune(2).Octave(-12).Lead(0).BassLine(B::OomPah).Backing(A::Offbeat).Drums(2),
        },
        22,                                                        // seed
    },

    // The Zevovode in the port: F phrygian, hard and quick.
    {
        "A_SX_PortTownBossBattleSong_6.ogg",                       // file
        175,                                                       // root, Hz
        4410,                                                      // an eighth note, samples
        8,                                                         // eighths a bar: 8, or 6 for two beats of three
        8,                                                         // bars a section
        {0, 1, 3, 5, 7, 8, 10},                                    // the mode, semitones above the root
        7,                                                         // notes in the mode
        12,                                                        // the tune's place above the root, semitones
        {I::Buzz, I::Marimba},                                     // the two leads
        I::Buzz,                                                   // bass
        I::Reed,                                                   // chords
        {"K.hSK.hS", "xhoxxhoh"},                                  // drums: the light pattern, the full one
        {{0, 1, 0, 6}, {0, 6, 5, 1}, {3, 1, 0, 0}, {5, 6, 0, 1}},  // chord progressions, degrees of the mode
        {  // the form, a section a line
            Part().Chords(0).Key(0).Tune(1).Octave(0).Lead(0).BassLine(B::Drive).Backing(A::Offbeat).Drums(1),
            Part().Chords(1).Key(0).Tune(2).Octave(0).Lead(1).BassLine(B::Drive).Backing(A::Held).Drums(2),
            Part().Chords(2).Key(2).Tune(3).Octave(0).Lead(0).BassLine(B::Calypso).Backing(A::Arp).Drums(2),
            Part().Chords(0).Key(0).Tune(1).Octave(12).Lead(1).BassLine(B::Drive).Backing(A::Offbeat).Drums(2),
            Part().Chords(3).Key(0).Tune(4).Octave(0).Lead(0).BassLine(B::Drive).Backing(A::Held).Drums(2),
        },
        23,                                                        // seed
    },

    // The Duzoda Zive in the kelp: E-flat harmonic minor, bells over a
    // dark buzz (the credits play it too).
    {
        "A_SX_KelpForestBossBattleSong_6.ogg",                     // file
        156,                                                       // root, Hz
        5000,                                                      // an eighth note, samples
        8,                                                         // eighths a bar: 8, or 6 for two beats of three
        8,                                                         // bars a section
        {0, 2, 3, 5, 7, 8, 11},                                    // the mode, semitones above the root
        7,                                                         // notes in the mode
        12,                                                        // the tune's place above the root, semitones
        {I::Bell, I::Buzz},                                        // the two leads
        I::Tuba,                                                   // bass
        I::Buzz,                                                   // chords
        {"K.t.S.t.", "xhoxKhoh"},                                  // drums: the light pattern, the full one
        {{0, 5, 4, 0}, {3, 0, 4, 0}, {5, 3, 1, 4}, {0, 6, 5, 4}},  // chord progressions, degrees of the mode
        {  // the form, a section a line
            Part().Chords(0).Key(0).Tune(1).Octave(0).Lead(0).BassLine(B::Drone).Backing(A::Arp).Drums(1),
            Part().Chords(1).Key(0).Tune(2).Octave(0).Lead(1).BassLine(B::Drive).Backing(A::Held).Drums(2),
            Part().Chords(2).Key(-3).Tune(3).Octave(0).Lead(0).BassLine(B::Walk).Backing(A::Arp).Drums(2),
            Part().Chords(1).Key(0).Tune(2).Octave(12).Lead(0).BassLine(B::Drive).Backing(A::Arp).Drums(2),
            Part().Chords(3).Key(0).Tune(4).Octave(0).Lead(1).BassLine(B::Drive).Backing(A::Held).Drums(2),
        },
        24,                                                        // seed
    },

    // Ziro, the last fight: its own song, C-sharp in a dark five-note mode,
    // the quickest of all, koto and buzz over taiko and kick.
    {
        "A_SX_ZiroBossBattleSong_6.ogg",                           // file
        139,                                                       // root, Hz
        4200,                                                      // an eighth note, samples
        8,                                                         // eighths a bar: 8, or 6 for two beats of three
        8,                                                         // bars a section
        {0, 2, 3, 7, 8, 0, 0},                                     // the mode, semitones above the root
        5,                                                         // notes in the mode
        12,                                                        // the tune's place above the root, semitones
        {I::Koto, I::Buzz},                                        // the two leads
        I::Buzz,                                                   // bass
        I::Reed,                                                   // chords
        {"T.hST.hS", "xhoTxToh"},                                  // drums: the light pattern, the full one
        {{0, 3, 4, 0}, {0, 4, 3, 2}, {3, 2, 4, 0}, {4, 3, 2, 1}},  // chord progressions, degrees of the mode
        {  // the form, a section a line
            Part().Chords(0).Key(0).Tune(1).Octave(0).Lead(0).BassLine(B::Drive).Backing(A::None).Drums(1),
            Part().Chords(1).Key(0).Tune(2).Octave(0).Lead(1).BassLine(B::Drive).Backing(A::Offbeat).Drums(2),
            Part().Chords(2).Key(1).Tune(3).Octave(0).Lead(0).BassLine(B::Drone).Backing(A::Arp).Drums(2),
            Part().Chords(0).Key(0).Tune(1).Octave(12).Lead(1).BassLine(B::Drive).Backing(A::Held).Drums(2),
            Part().Chords(3).Key(3).Tune(4).Octave(0).Lead(0).BassLine(B::Walk).Backing(A::Offbeat).Drums(2),
            Part().Chords(1).Key(0).Tune(2).Octave(12).Lead(0).BassLine(B::Drive).Backing(A::Arp).Drums(2),
        },
        25,                                                        // seed
    },
};
// clang-format on

// A degree of the mode as semitones above the root; degrees past the mode's
// length climb by octaves.
int Degree(const Plan& p, int d) {
    const int n = p.scaleLength;
    const int octave = d >= 0 ? d / n : -((-d + n - 1) / n);
    return p.scale[d - octave * n] + 12 * octave;
}

// Melody rhythms: a note's length at the step it starts, 0 inside a note.
const int kRhythms8[][8] = {
    {2, 0, 1, 1, 2, 0, 2, 0}, {1, 1, 1, 1, 2, 0, 2, 0}, {3, 0, 0, 1, 2, 0, 1, 1}, {2, 0, 2, 0, 1, 1, 2, 0},
    {1, 1, 2, 0, 1, 1, 2, 0}, {4, 0, 0, 0, 2, 0, 2, 0}, {2, 0, 1, 1, 1, 1, 2, 0}, {1, 1, 1, 1, 1, 1, 2, 0},
};
const int kRhythms6[][6] = {
    {2, 0, 1, 2, 0, 1}, {1, 1, 1, 2, 0, 1}, {3, 0, 0, 2, 0, 1}, {2, 0, 1, 1, 1, 1},
    {1, 1, 1, 3, 0, 0}, {2, 0, 1, 3, 0, 0}, {1, 1, 1, 1, 1, 1}, {3, 0, 0, 1, 1, 1},
};

// Two bars' tunes with the same notes at the same places.
bool SameTune(const std::vector<ScoreNote>& a, const std::vector<ScoreNote>& b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].step != b[i].step || a[i].steps != b[i].steps || a[i].pitch != b[i].pitch)
            return false;
    return true;
}

// Steps of a beat: two eighths, or three in a bar of two beats.
int BeatSteps(const Plan& p) { return p.stepsPerBar == 6 ? 3 : 2; }

// One bar of a plan's song: its place in the form, its chord and the
// chord's tones.
struct Bar {
    int index;         // from the song's start
    int sectionIndex;  // into the plan's form
    const Section* sec;
    int inSection;  // the bar's place in its section
    bool last;      // the section's last bar
    int chord;      // the degree of the mode the chord stands on
    int key;        // the section's change of key, semitones
    int tones[3];   // the chord's root, third and fifth above the song's root
};

Bar BarAt(const Plan& p, int b) {
    // Chords change every two bars of four beats, every bar of two.
    const int chordBars = p.stepsPerBar == 6 ? 1 : 2;
    Bar bar;
    bar.index = b;
    bar.sectionIndex = b / p.sectionBars;
    bar.sec = &p.form[static_cast<size_t>(bar.sectionIndex)];
    bar.inSection = b % p.sectionBars;
    bar.last = bar.inSection == p.sectionBars - 1;
    bar.chord = p.progressions[bar.sec->progression][(bar.inSection / chordBars) % 4];
    bar.key = bar.sec->transpose;
    bar.tones[0] = Degree(p, bar.chord);
    bar.tones[1] = Degree(p, bar.chord + 2);
    bar.tones[2] = Degree(p, bar.chord + 4);
    return bar;
}

// The bar's rhythm, a note's length at the step it starts: a section keeps
// two figures of its own (the same when it returns), A B A and a free bar,
// over and over, so its tune hangs together while its notes move on with
// the chords; a retried bar and the free one take the figure drawn; a
// section's last bar comes to rest on one long note.
void Rhythm(const Plan& p, const Bar& bar, uint32_t salt, Rng& phrase, int steps[8]) {
    const Section& sec = *bar.sec;
    const uint32_t pick = phrase.NextInt(8);
    const uint32_t figureA = (p.seed * 5 + static_cast<uint32_t>(sec.melodySeed) * 3) % 8,
                   figureB = (p.seed * 3 + static_cast<uint32_t>(sec.melodySeed) * 7 + 5) % 8;
    const uint32_t figure = bar.inSection % 4 == 1 ? figureB : bar.inSection % 4 == 3 || salt ? pick : figureA;
    if (bar.last) {
        steps[0] = p.stepsPerBar;
        return;
    }
    const int* r = p.stepsPerBar == 6 ? kRhythms6[figure] : kRhythms8[figure];
    for (int k = 0; k < p.stepsPerBar; ++k)
        steps[k] = r[k];
}

// On a beat, a tone of the chord near the last note (the nearest or the
// next nearest), so the tune moves by small steps and leaps only now and
// then.
int BeatDegree(const Plan& p, int chord, int degree, Rng& phrase) {
    const int n = p.scaleLength;
    int best = -1, second = -1;
    for (int o = 0; o <= 2; ++o)
        for (int j = 0; j < 3; ++j) {
            const int c = chord + 2 * j + n * o;
            if (c < 2 || c > 2 * n + 2)
                continue;
            if (best < 0 || std::abs(c - degree) < std::abs(best - degree)) {
                second = best;
                best = c;
            } else if (second < 0 || std::abs(c - degree) < std::abs(second - degree)) {
                second = c;
            }
        }
    return phrase.NextInt(3) == 0 && second >= 0 ? second : best;
}

// One try at the bar's tune, going on from degree, which it leaves at the
// tune's last note: the section's own seed for each bar (a section's last
// two bars from its place in the form, so a returning section ends another
// way, and salt for a retried bar), chord tones on the beats and steps of
// the mode between.
std::vector<ScoreNote> TryTune(const Plan& p, const Bar& bar, uint32_t salt, int& degree) {
    const Section& sec = *bar.sec;
    const int n = p.scaleLength;
    const int beat = BeatSteps(p);
    const int lead = bar.key + p.melodyOctave + sec.octave;
    const Instrument leadIn = p.lead[sec.lead];
    Rng phrase(uint32_t(p.seed * 131 + sec.melodySeed * 977 + bar.inSection * 31 +
                        (bar.inSection >= p.sectionBars - 2 ? bar.sectionIndex * 7919 : 0) + salt * 104729));
    int steps[8] = {};
    Rhythm(p, bar, salt, phrase, steps);
    std::vector<ScoreNote> tune;
    for (int k = 0; k < p.stepsPerBar; ++k) {
        if (!steps[k])
            continue;
        if (k % beat == 0)
            degree = BeatDegree(p, bar.chord, degree, phrase);
        else
            degree += static_cast<int>(phrase.NextInt(3)) - 1;
        degree = degree < 2 ? 2 : degree > 2 * n + 2 ? 2 * n + 2 : degree;
        tune.push_back(ScoreNote{bar.index, k, steps[k], lead + Degree(p, degree), leadIn, 0.22f});
    }
    return tune;
}

// The bar's tune, made again with another salt while it comes out as one of
// the recent bars' tunes (those within half a minute); lastDegree moves on
// to its last note.
std::vector<ScoreNote> ComposeTune(const Plan& p, const Bar& bar, const std::vector<std::vector<ScoreNote>>& tunes,
                                   int recent, int& lastDegree) {
    const int b = bar.index;
    std::vector<ScoreNote> tune;
    for (uint32_t salt = 0; salt < 16; ++salt) {
        int degree = lastDegree;
        tune = TryTune(p, bar, salt, degree);
        bool heard = false;
        for (int e = b - 1; e >= 0 && e >= b - recent && !heard; --e)
            heard = SameTune(tunes[static_cast<size_t>(e)], tune);
        if (!heard) {
            lastDegree = degree;
            break;
        }
    }
    return tune;
}

// The bass, an octave below the chord's root, in the section's figure.
void AddBass(const Plan& p, const Bar& bar, Score& sc) {
    int root = Degree(p, bar.chord);
    if (root > 6)
        root -= 12;
    const int b = bar.index;
    const int bass = bar.key - 12 + root;
    const int fifth = bass + bar.tones[2] - bar.tones[0];
    const int steps = p.stepsPerBar;
    switch (bar.sec->bass) {
    case Bass::Half:
        AddNote(sc, b, 0, steps / 2, bass, p.bass, 0.22f);
        AddNote(sc, b, steps / 2, steps / 2, fifth, p.bass, 0.2f);
        break;
    case Bass::Walk: {
        const int walk[4] = {bass, fifth, bass + 12, fifth};
        for (int q = 0; q < steps / 2; ++q)
            AddNote(sc, b, 2 * q, 2, walk[q % 4], p.bass, 0.2f);
        break;
    }
    case Bass::OomPah:
        AddNote(sc, b, 0, 2, bass, p.bass, 0.24f);
        AddNote(sc, b, 3, 2, fifth, p.bass, 0.2f);
        break;
    case Bass::Calypso:
        AddNote(sc, b, 0, 3, bass, p.bass, 0.22f);
        AddNote(sc, b, 3, 3, bass, p.bass, 0.2f);
        AddNote(sc, b, 6, 2, fifth, p.bass, 0.2f);
        break;
    case Bass::Drive:
        for (int k = 0; k < steps; ++k)
            AddNote(sc, b, k, 1, k % 2 ? bass + 12 : bass, p.bass, 0.18f);
        break;
    case Bass::Drone:
        AddNote(sc, b, 0, steps, bass, p.bass, 0.18f);
        AddNote(sc, b, 0, steps, fifth, p.bass, 0.12f);
        break;
    }
}

// The accompaniment, around the root.
void AddBacking(const Plan& p, const Bar& bar, Score& sc) {
    const int b = bar.index, key = bar.key, steps = p.stepsPerBar, beat = BeatSteps(p);
    const int* tones = bar.tones;
    switch (bar.sec->accomp) {
    case Accomp::None:
        break;
    case Accomp::Held:
        for (int t = 0; t < 3; ++t)
            AddNote(sc, b, 0, steps, key + tones[t], p.chords, 0.05f);
        break;
    case Accomp::Arp:
        for (int k = 0; k < steps; ++k)
            AddNote(sc, b, k, 1, key + (k % 4 == 3 ? tones[0] + 12 : tones[k % 4]), p.chords, 0.07f);
        break;
    case Accomp::Offbeat:
        // Between the beats: the "pah" of a 6/8 bar, or every off-beat eighth.
        for (int at = beat - 1; at < steps; at += beat)
            for (int t = 0; t < 3; ++t)
                AddNote(sc, b, at, 1, key + tones[t], p.chords, 0.05f);
        break;
    }
}

// The drums; a section's last bar takes the full pattern as a fill.
void AddDrums(const Plan& p, const Bar& bar, Score& sc) {
    const Section& sec = *bar.sec;
    if (!sec.drums)
        return;
    const int b = bar.index;
    const char* pattern = p.drums[sec.drums == 2 || bar.last ? 1 : 0];
    for (int k = 0; k < p.stepsPerBar && pattern[k]; ++k) {
        switch (pattern[k]) {
        case 'K':
            AddNote(sc, b, k, 1, 0, I::Kick, 0.4f);
            break;
        case 'S':
            AddNote(sc, b, k, 1, 0, I::Snare, 0.2f);
            break;
        case 'h':
            AddNote(sc, b, k, 1, 0, I::Hat, 0.1f);
            break;
        case 't':
            AddNote(sc, b, k, 1, 0, I::Tick, 0.12f);
            break;
        case 'T':
            AddNote(sc, b, k, 1, 0, I::Taiko, 0.45f);
            break;
        case 'B':
            AddNote(sc, b, k, 1, 0, I::Block, 0.14f);
            break;
        case 'x':
            AddNote(sc, b, k, 1, 0, I::Kick, 0.4f);
            AddNote(sc, b, k, 1, 0, I::Hat, 0.1f);
            break;
        case 'o':
            AddNote(sc, b, k, 1, 0, I::Snare, 0.2f);
            AddNote(sc, b, k, 1, 0, I::Hat, 0.1f);
            break;
        default:
            break;
        }
    }
}

// A plan's song, bar by bar: the tune, the bass, the accompaniment and the
// drums.
void ComposePlan(const Plan& p, Score& sc) {
    sc.rootHz = p.rootHz;
    sc.stepSamples = p.stepSamples;
    sc.stepsPerBar = p.stepsPerBar;
    sc.bars = static_cast<int>(p.form.size()) * p.sectionBars;
    sc.totalSamples = static_cast<long>(sc.bars) * p.stepsPerBar * p.stepSamples;
    // Bars within half a minute, and each bar's tune so far.
    const double barSeconds = static_cast<double>(p.stepsPerBar * p.stepSamples) / kSoundRate;
    const int recent = static_cast<int>(std::ceil(30.0 / barSeconds));
    std::vector<std::vector<ScoreNote>> tunes;
    int lastDegree = p.scaleLength + p.scaleLength / 2;
    for (int b = 0; b < sc.bars; ++b) {
        const Bar bar = BarAt(p, b);
        tunes.push_back(ComposeTune(p, bar, tunes, recent, lastDegree));
        sc.notes.insert(sc.notes.end(), tunes.back().begin(), tunes.back().end());
        AddBass(p, bar, sc);
        AddBacking(p, bar, sc);
        AddDrums(p, bar, sc);
    }
}

// ---------------------------------------------------------------------------
// Rendering.

float Env(double t, double attack, double decay) {
    if (t < attack)
        return static_cast<float>(t / attack);
    return static_cast<float>(std::exp(-(t - attack) / decay));
}

float Reed(double phase) {
    return static_cast<float>(std::sin(phase) + std::sin(3 * phase) / 3 + std::sin(5 * phase) / 5) * 0.8f;
}

// One pitched note into s from sample at, len samples long.
void RenderPitched(std::vector<float>& s, long at, long len, double hz, Instrument in, float gain) {
    const long n = static_cast<long>(s.size());
    const double secs = static_cast<double>(len) / kSoundRate;
    const double held = 0.3 * secs + 0.05;  // a held note's decay
    for (long i = 0; i < len && at + i < n; ++i) {
        const double t = static_cast<double>(i) / kSoundRate;
        const double ph = kTwoPi * hz * t;
        float v = 0.0f;
        switch (in) {
        case I::Sine:
            v = Env(t, 0.01, held) * static_cast<float>(std::sin(ph));
            break;
        case I::Reed:
            v = Env(t, 0.01, held) * Reed(ph);
            break;
        case I::Pluck:
            v = Env(t, 0.003, 0.35) * static_cast<float>(std::sin(ph) + 0.5 * std::sin(2 * ph) * std::exp(-t * 6) +
                                                         0.3 * std::sin(3 * ph) * std::exp(-t * 10) +
                                                         0.2 * std::sin(4 * ph) * std::exp(-t * 14));
            break;
        case I::Koto: {
            // A bend up into the note over its first 40 ms (the phase of a
            // frequency rising from 0.97 of the note's).
            const double p = kTwoPi * hz * (t < 0.04 ? t * (0.97 + 0.015 * t / 0.04) : t - 0.0006);
            v = Env(t, 0.004, 0.6) * static_cast<float>(std::sin(p) + 0.4 * std::sin(2 * p) * std::exp(-t * 4) +
                                                        0.25 * std::sin(3 * p) * std::exp(-t * 8));
            break;
        }
        case I::Accordion:
            v = Env(t, 0.02, held + 0.2) * 0.6f * (Reed(ph) + Reed(ph * 1.004));
            break;
        case I::Marimba:
            v = Env(t, 0.002, 0.3) * static_cast<float>(std::sin(ph) + 0.35 * std::sin(4 * ph) * std::exp(-t * 25));
            break;
        case I::Bell:
            v = Env(t, 0.002, 0.9) * static_cast<float>(std::sin(ph) + 0.4 * std::sin(2.76 * ph) * std::exp(-t * 3) +
                                                        0.2 * std::sin(5.4 * ph) * std::exp(-t * 6));
            break;
        case I::Flute: {
            const double vib = t > 0.15 ? 0.004 * std::sin(kTwoPi * 5 * t) : 0.0;
            const double p = ph * (1.0 + vib);
            v = Env(t, 0.04, held + 0.1) * static_cast<float>(std::sin(p) + 0.12 * std::sin(2 * p));
            break;
        }
        case I::Tuba:
            v = Env(t, 0.03, held) *
                static_cast<float>(std::sin(ph) + 0.3 * std::sin(2 * ph) + 0.15 * std::sin(3 * ph));
            break;
        case I::Buzz: {
            float saw = 0.0f;
            for (int k = 1; k <= 6; ++k)
                saw += static_cast<float>(std::sin(k * ph) / k);
            v = Env(t, 0.005, held) * 0.7f * saw;
            break;
        }
        case I::Pad:
            v = Env(t, 0.2, held + 0.3) * static_cast<float>(std::sin(ph) + 0.3 * std::sin(2 * ph));
            break;
        default:
            break;
        }
        // Ends at silence, so a note never clicks into the next.
        const float tail = static_cast<float>(len - i) / static_cast<float>(len);
        if (tail < 0.1f)
            v *= tail * 10.0f;
        s[at + i] += gain * v;
    }
}

void RenderDrum(std::vector<float>& s, long at, Instrument in, float gain) {
    const long n = static_cast<long>(s.size());
    Rng noise(static_cast<uint32_t>(at) * 7u + static_cast<uint32_t>(in));
    long len = kSoundRate / 4;
    if (in == I::Hat || in == I::Tick || in == I::Block)
        len = kSoundRate / 25;
    if (in == I::Taiko)
        len = kSoundRate / 2;
    float lp = 0.0f;
    for (long i = 0; i < len && at + i < n; ++i) {
        const double t = static_cast<double>(i) / kSoundRate;
        float v = 0.0f;
        const float white = noise.Next();
        switch (in) {
        case I::Kick: {
            // 120 Hz falling to 45 Hz.
            const double p = kTwoPi * (45 * t + 75 * 0.03 * (1 - std::exp(-t / 0.03)));
            v = Env(t, 0.002, 0.12) * static_cast<float>(std::sin(p));
            break;
        }
        case I::Snare:
            lp += 0.6f * (white - lp);
            v = Env(t, 0.001, 0.06) * lp + 0.5f * Env(t, 0.001, 0.04) * static_cast<float>(std::sin(kTwoPi * 190 * t));
            break;
        case I::Hat:
            lp += 0.5f * (white - lp);
            v = Env(t, 0.001, 0.015) * (white - lp);
            break;
        case I::Tick:
            lp += 0.7f * (white - lp);
            v = Env(t, 0.001, 0.008) * lp;
            break;
        case I::Taiko: {
            const double p = kTwoPi * (50 * t + 40 * 0.05 * (1 - std::exp(-t / 0.05)));
            lp += 0.2f * (white - lp);
            v = Env(t, 0.003, 0.3) * static_cast<float>(std::sin(p)) + 0.3f * Env(t, 0.001, 0.03) * lp;
            break;
        }
        case I::Block:
            v = Env(t, 0.001, 0.02) *
                static_cast<float>(std::sin(kTwoPi * 880 * t) + 0.5 * std::sin(kTwoPi * 1390 * t));
            break;
        default:
            break;
        }
        const float tail = static_cast<float>(len - i) / static_cast<float>(len);
        if (tail < 0.1f)
            v *= tail * 10.0f;
        s[at + i] += gain * v;
    }
}

const char* InstrumentName(Instrument in) {
    static const char* const kNames[] = {"sine",  "reed",  "pluck", "koto",  "accordion", "marimba",
                                         "bell",  "flute", "tuba",  "buzz",  "pad",       "kick",
                                         "snare", "hat",   "tick",  "taiko", "block"};
    return kNames[static_cast<int>(in)];
}

}  // namespace

bool IsDrum(Instrument instrument) { return instrument >= Instrument::Kick; }

std::vector<std::string> SongNames() {
    std::vector<std::string> names = {"A_SX_MenuSong1_6.ogg"};
    for (const Plan& p : kPlans)
        names.push_back(p.name);
    return names;
}

bool ComposeSong(const std::string& name, Score& out) {
    out = Score();
    out.name = name;
    if (name == "A_SX_MenuSong1_6.ogg") {
        ComposeTitle(out);
        return true;
    }
    for (const Plan& p : kPlans)
        if (name == p.name) {
            ComposePlan(p, out);
            return true;
        }
    return false;
}

std::vector<float> RenderScore(const Score& sc) {
    std::vector<float> s(static_cast<size_t>(sc.totalSamples), 0.0f);
    for (const ScoreNote& note : sc.notes) {
        const long at = (static_cast<long>(note.bar) * sc.stepsPerBar + note.step) * sc.stepSamples;
        if (at >= sc.totalSamples)
            continue;
        if (IsDrum(note.instrument)) {
            RenderDrum(s, at, note.instrument, note.gain);
        } else {
            const long len = std::min(static_cast<long>(note.steps) * sc.stepSamples, sc.totalSamples - at);
            RenderPitched(s, at, len, sc.rootHz * std::pow(2.0, note.pitch / 12.0), note.instrument, note.gain);
        }
    }
    // No louder than the effects were made to sit beside (a mix's root mean
    // square of about 0.11), and never past 0.9.
    double sum = 0.0;
    float peak = 0.0f;
    for (float x : s) {
        peak = std::max(peak, std::fabs(x));
        sum += static_cast<double>(x) * x;
    }
    const double rms = s.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(s.size()));
    float gain = 1.0f;
    if (rms > kLoudness)
        gain = static_cast<float>(kLoudness / rms);
    if (peak * gain > 0.9f)
        gain = 0.9f / peak;
    if (gain < 1.0f)
        for (float& x : s)
            x *= gain;
    // Short fades at both ends, so neither the start nor a loop clicks.
    const long fade = std::min<long>(kSoundRate / 200, static_cast<long>(s.size()) / 2);
    const long n = static_cast<long>(s.size());
    for (long i = 0; i < fade; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(fade);
        s[i] *= g;
        s[n - 1 - i] *= g;
    }
    return s;
}

std::string SongFacts() {
    std::string out = "{\"songs\":[";
    bool firstSong = true;
    for (const std::string& name : SongNames()) {
        Score sc;
        ComposeSong(name, sc);
        char head[256];
        std::snprintf(head, sizeof head,
                      "%s\n{\"name\":\"%s\",\"rate\":%ld,\"samples\":%ld,\"rootHz\":%.2f,\"stepSamples\":%ld,"
                      "\"stepsPerBar\":%d,\"bars\":[",
                      firstSong ? "" : ",", name.c_str(), kSoundRate, sc.totalSamples, sc.rootHz, sc.stepSamples,
                      sc.stepsPerBar);
        out += head;
        firstSong = false;
        std::vector<std::string> bars(static_cast<size_t>(sc.bars));
        for (const ScoreNote& note : sc.notes) {
            if (note.bar >= sc.bars)
                continue;  // the title's last chord, after its last bar
            char buf[96];
            std::snprintf(buf, sizeof buf, "%s[%d,%d,%d,\"%s\"]", bars[note.bar].empty() ? "" : ",", note.step,
                          note.steps, IsDrum(note.instrument) ? 0 : note.pitch, InstrumentName(note.instrument));
            bars[note.bar] += buf;
        }
        for (size_t b = 0; b < bars.size(); ++b)
            out += (b ? ",[" : "[") + bars[b] + "]";
        out += "]}";
    }
    out += "\n]}\n";
    return out;
}

}  // namespace DataGen
