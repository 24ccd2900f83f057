// The spoken narration of the question tables ("A_NA_" clips), in the title's
// sound folder under the exact names the tables give.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "DataGen.h"

namespace DataGen {

// One clip to speak: its file name, its words and the espeak-ng voice
// arguments.
struct SpokenClip {
    std::string name;
    std::string words;
    std::vector<std::string> voice;
};

// Speaks every clip into folder as a deterministic Ogg file, through
// espeak-ng run with an argument vector (never a shell). A cache in the
// folder keeps clips whose words and voice did not change; files the cache
// lists that are no longer among the clips and that owned() claims are
// removed.
void SpeakClips(const std::string& folder, const std::vector<SpokenClip>& clips,
                const std::function<bool(const std::string&)>& owned, Report& report);

void WriteNarration(const Layout& layout, Report& report);
void CheckNarration(const Layout& layout, Report& report);

}  // namespace DataGen
