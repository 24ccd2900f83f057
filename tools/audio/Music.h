// The game's songs as scores: each a list of notes in bars, composed from a
// plan (tempo, mode, instruments, a form of sections), then rendered to
// samples. The scores are kept apart from the samples so that tests can read
// what every song plays (`datagen --song-facts`).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace DataGen {

enum class Instrument : uint8_t {
    // Pitched.
    Sine,       // soft round tone (bass lines, held chords)
    Reed,       // soft square-like tone, the first three odd harmonics
    Pluck,      // bright plucked string, dies away (banjo)
    Koto,       // plucked string with a bend into the note
    Accordion,  // two reeds a little apart, held
    Marimba,    // struck bar, a woody knock on top
    Bell,       // struck metal, rings long
    Flute,      // breathy tone with a late vibrato
    Tuba,       // round low brass
    Buzz,       // dark saw-like tone
    Pad,        // slow swell
    // Drums: their pitch is not used.
    Kick,
    Snare,
    Hat,
    Tick,  // soft tick of noise
    Taiko,
    Block,  // wood block
};

bool IsDrum(Instrument instrument);

struct ScoreNote {
    int bar;    // from the song's start
    int step;   // inside the bar
    int steps;  // length
    int pitch;  // semitones from the song's root
    Instrument instrument;
    float gain;
};

struct Score {
    std::string name;  // the file name the game plays it under
    double rootHz = 0;
    long stepSamples = 0;  // one step (an eighth note) in samples
    int stepsPerBar = 8;
    int bars = 0;
    long totalSamples = 0;  // the clip's length; a looping song ends on its last bar line
    std::vector<ScoreNote> notes;
};

// Every song of the game, composed; empty when `name` is no song.
bool ComposeSong(const std::string& name, Score& out);

// The names of every song ComposeSong knows.
std::vector<std::string> SongNames();

// The score's samples (mono, -1..1) at kSoundRate, the mix brought down to the
// loudness the effects sit beside and its peak to 0.9 at most.
std::vector<float> RenderScore(const Score& score);

// Every song's bars as JSON: {"songs":[{"name", "rate", "samples", "rootHz", "stepSamples",
// "stepsPerBar", "bars":[[[step, steps, pitch, instrument], ...], ...]}]}.
std::string SongFacts();

}  // namespace DataGen
