// The narration clips of the question tables: each clip's file name and the
// words it speaks. A question's clips, played in order, read its text aloud.
// No engine types here: the data generator compiles this too.
#pragma once

struct NARRATION_CLIP {
    const char* name;   // the file name the tables name ("A_NA_Six_2.ogg")
    const char* words;  // what it says
};

extern const NARRATION_CLIP g_NarrationClips[];
extern const unsigned g_NarrationClipCount;

// The clip of a file name, or null.
const NARRATION_CLIP* FindNarrationClip(const char* name);
