// A queue of sound clips and silences played one after another, for spoken
// instructions and for timed pauses between them. It reports that it no longer
// plays within a bounded time on the platform clock, however its clips fare: a
// clip that cannot be played takes no time at all.
#pragma once
#include <glibmm/ustring.h>
#include <string>
#include <vector>
#include "AudioMPI.h"
#include "TesselTypes.h"

class CSequencer {
public:
    CSequencer();
    // A clip still playing is left to finish on its own.
    ~CSequencer();

    // Adds a clip (a path as the audio service takes it) or a silence of that
    // many milliseconds at the end of the queue; while playing, it plays in
    // its turn.
    void Append(const Glib::ustring& path);
    void Append(int milliseconds);
    // Plays the queue from its first entry; each entry leaves the queue once
    // it has played. Starting while already playing changes nothing.
    void Start();
    // Stops the clip playing, if any, and empties the queue.
    void Stop();
    // Stop, Append(path) and Start in one.
    void StopAppendStart(const Glib::ustring& path);
    // Whether an entry is still playing, as of now on the clock.
    bool IsPlaying();

private:
    struct Entry {
        std::string path;  // empty for a silence
        U32 milliseconds;
    };

    void Advance();
    bool StartFront();

    std::vector<Entry> queue_;
    bool playing_;
    Corvane::Tessel::tAudioID current_;
    U64 silenceEndUs_;

    CSequencer(const CSequencer&) = delete;
    CSequencer& operator=(const CSequencer&) = delete;
};
