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

// The voice every clip is spoken in, as espeak-ng arguments: one fixed voice,
// speed, pitch and loudness, so the same words give the same samples on every
// run. The tests ask the synthesiser how it reads the words in this voice.
extern const char* const g_NarrationVoiceArgs[];
extern const unsigned g_NarrationVoiceArgCount;

// The clip of a file name, or null.
const NARRATION_CLIP* FindNarrationClip(const char* name);
