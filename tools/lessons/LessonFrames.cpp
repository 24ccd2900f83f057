/*
 * Turns a lesson's script into timed frames. Plan first settles what each frame says and lights;
 * Frames then walks those steps, times each by the length of its Ogg clip and places the pictures.
 * Part numbers join the two: they run through the groups in order, and PartUrl makes file names of
 * them. Steps point into the script they were planned from, so it must outlive them. Problems go
 * to the report, and the lesson file is still built to its end.
 */
#include "LessonFrames.h"

#include <algorithm>
#include <map>

#include "formats/OggVorbis.h"

namespace DataGen {
namespace Lessons {

namespace {

// Places an image with its top-left corner at screen (x, y).
LessonChild Place(const std::string& url, int x, int y, int w, int h) {
    LessonChild c;
    c.url = url;
    c.width = w;
    c.height = h;
    c.posX = x;
    // posY is the height of the image's bottom edge above screen row 240, while y counts down from
    // the top. The base picture, 148 high at row 62, gets 240 - 148 - 62 = 30.
    c.posY = kOriginY - h - y;
    return c;
}

// Adds the pause after a clip and rounds up to 10 ms: 1234 + 150 = 1384 becomes 1390. A clip of 0
// ms comes to 150 and is raised to the 400 ms minimum.
unsigned FrameMs(unsigned clipMs) {
    unsigned ms = (clipMs + kClipGapMs + 9) / 10 * 10;
    return std::max(ms, kMinFrameMs);
}

// The youngest children need about a second for each number counted.
const unsigned kYoungCountMs = 1000;
// Goes by the third character of the row's id, so spelling the ids another way would change these
// lessons' timing.
bool ForYoungest(const Lesson& l) { return l.row->id[2] == '1'; }

}  // namespace

// Pads to two digits: 7 gives part07.png, 12 gives part12.png.
std::string PartUrl(size_t i) { return std::string(i < 10 ? "part0" : "part") + std::to_string(i) + ".png"; }

unsigned ClipMs(const std::string& path) {
    Bytes ogg;
    if (!ReadFile(path, ogg))
        return 0;
    OggVorbisInfo info = InspectOggVorbis(ogg);
    if (!info.error.empty() || info.rate <= 0)
        return 0;
    // Rounds up, so that the last part of a millisecond is not lost: 44101 samples at 44100 a
    // second give 1001.
    return static_cast<unsigned>((info.decodedSamples * 1000 + info.rate - 1) / info.rate);
}

// Intro and rule clips light the groups they name. The parts' clips are matched by position
// instead: the first belongs to the first part of the first counted group, and so on, so the
// script must keep the order of the groups.
std::vector<Step> Plan(const Lesson& l, const Script& s) {
    const std::vector<Group>& groups = l.model.groups;
    std::vector<size_t> start;  // each group's first part
    size_t n = 0;
    for (const Group& g : groups) {
        start.push_back(n);
        n += g.parts.size();
    }
    // Walks the groups, not the clip's names, so the parts come out in drawing order and none
    // twice, however the sentence orders its words. Groups that share a label light together.
    auto named = [&](const Clip& c) {
        std::vector<size_t> lit;
        for (size_t g = 0; g < groups.size(); ++g)
            if (std::find(c.names.begin(), c.names.end(), LabelOf(groups[g])) != c.names.end())
                for (size_t k = 0; k < groups[g].parts.size(); ++k)
                    lit.push_back(start[g] + k);
        return lit;
    };
    std::vector<Step> steps(1);
    for (size_t i = 0; i < s.intro.size(); ++i)
        steps.push_back({&s.intro[i], i == 0 ? "intro" : "", "intro", named(s.intro[i]), 0, false});
    size_t clip = 0;
    for (size_t g = 0; g < groups.size(); ++g) {
        if (!groups[g].counted)
            continue;
        // i starts again with each group while clip runs on; the loop also ends when the clips run
        // out.
        for (size_t i = 0; i < groups[g].parts.size() && clip < s.parts.size(); ++i, ++clip) {
            // In a group starting at part 4, its second part gives a tally of 2 and lights parts 4
            // and 5. Only a section's first step carries a label.
            Step st{&s.parts[clip], clip == 0 ? "parts" : "", "parts", {}, i + 1, groups[g].parts.size() > 1};
            for (size_t k = 0; k <= i; ++k)
                st.lit.push_back(start[g] + k);
            steps.push_back(st);
        }
    }
    for (size_t r = 0; r < s.rule.size(); ++r)
        steps.push_back({&s.rule[r], r == 0 ? "summary" : "", "rule", named(s.rule[r]), 0, false});
    return steps;
}

LessonFile Frames(const Lesson& l, const Script& s, const std::string& audioFolder, Report& report) {
    LessonFile f;
    f.originX = 0;
    f.originY = kOriginY;
    // Pool IDs in order of first appearance; a repeat carries only its ID.
    std::map<std::string, int> ids;
    // The key, not the file, tells children apart: the tally's marks share one file but each needs
    // an ID for its own place.
    auto child = [&](const std::string& key, const LessonChild& c) {
        auto it = ids.find(key);
        if (it != ids.end()) {
            LessonChild repeat;
            repeat.id = it->second;
            return repeat;
        }
        LessonChild fresh = c;
        // Taken before the key is stored, so IDs run 0, 1, 2 without a gap.
        fresh.id = static_cast<int>(ids.size());
        ids[key] = fresh.id;
        return fresh;
    };
    auto common = [&]() {
        return std::vector<LessonChild>{
            child("base", Place("base.png", kPictureX, kPictureY, kPictureW, kPictureH)),
            child("caption", Place("caption.png", kCaptionX, kCaptionY, kCaptionW, kCaptionH))};
    };
    for (const Clip& c : ClipsOf(s))
        for (const std::string& name : c.names) {
            // A name that matches no label would light nothing without a word, so it is reported
            // here.
            bool found = false;
            for (const Group& g : l.model.groups)
                found |= LabelOf(g) == name;
            if (!found)
                report.Problem(FolderOf(l), "\"" + name + "\" names nothing drawn (" + c.file + ")");
        }
    for (const Step& st : Plan(l, s)) {
        LessonFrame fr;
        fr.label = st.label;
        fr.children = common();
        if (!st.clip) {
            fr.duration = kFirstFrameMs;
            f.frames.push_back(fr);
            continue;
        }
        const Clip& clip = *st.clip;
        const unsigned ms = ClipMs(audioFolder + clip.file);
        // The frame is still made, at the minimum length.
        if (ms == 0)
            report.Problem(audioFolder + clip.file, "narration clip missing or broken");
        fr.duration = FrameMs(ms);
        if (st.number && ForYoungest(l))
            fr.duration = std::max(fr.duration, kYoungCountMs);
        if (fr.duration > kMaxFrameMs)
            report.Problem(audioFolder + clip.file, "clip too long for one frame (" + std::to_string(ms) + " ms)");
        LessonOperation op;
        // Drops the last four characters, the ending: "side.ogg" becomes "side".
        op.clips = {clip.file.substr(0, clip.file.size() - 4)};
        fr.operations = {op};
        // The tally counts this group's parts only, as the voice does.
        for (size_t k = 0; k < st.tally; ++k) {
            const int x = kTallyX + static_cast<int>(k % kTallyPerRow) * kTallyStep;
            const int y = kTallyY + static_cast<int>(k / kTallyPerRow) * kTallyStep;
            fr.children.push_back(child("tally" + std::to_string(k), Place("tally.png", x, y, kTallySize, kTallySize)));
        }
        // Each part's picture is as large as the base, so it goes to the same place and lines up
        // with it.
        for (size_t k : st.lit)
            fr.children.push_back(child(PartUrl(k), Place(PartUrl(k), kPictureX, kPictureY, kPictureW, kPictureH)));
        f.frames.push_back(fr);
    }
    unsigned total = 0;
    for (const LessonFrame& fr : f.frames)
        total += fr.duration;
    if (total > kMaxLessonMs)
        report.Problem(FolderOf(l), "lesson runs " + std::to_string(total) + " ms");
    return f;
}

}  // namespace Lessons
}  // namespace DataGen
