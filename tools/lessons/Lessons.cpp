// The geometry lessons' plumbing: their spoken clips, pictures and lesson
// files written where the platform and the tutorial module look for them,
// and every file checked the way the player reads it.
#include "Lessons.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "LessonFrames.h"
#include "LessonPictures.h"
#include "LessonScript.h"
#include "audio/Narration.h"
#include "audio/Synth.h"
#include "formats/FmtLesson.h"
#include "formats/FmtPng.h"
#include "formats/OggVorbis.h"

namespace DataGen {
namespace Lessons {

namespace {

// Joined straight on to platformDir, which therefore has to end in a slash.
const char* const kAudioFolder = "Tutorials/Audio/";

// Options for espeak-ng: voice, speed in words a minute, pitch and loudness. The British list
// differs only in the voice.
const std::vector<std::string> kPlainVoice = {"-v", "en-us", "-s", "150", "-p", "50", "-a", "100"};
const std::vector<std::string> kBritishVoice = {"-v", "en-gb", "-s", "150", "-p", "50", "-a", "100"};

std::string AudioFolder(const Layout& layout) { return layout.platformDir + kAudioFolder; }
std::string ArtFolder(const Layout& layout, const Lesson& l) {
    return layout.titleDir + kArtFolder + FolderOf(l) + "/";
}

// Full stops, commas and spaces at the end are dropped before the last word is compared, so "This
// is a." counts and "area" does not. Empty words give false.
bool EndsOnA(const std::string& words) {
    std::string w = words;
    while (!w.empty() && (w.back() == '.' || w.back() == ',' || w.back() == ' '))
        w.pop_back();
    const size_t sp = w.find_last_of(' ');
    const std::string last = sp == std::string::npos ? w : w.substr(sp + 1);
    return last == "a" || last == "A";
}

}  // namespace

}  // namespace Lessons

// Goes over the lessons twice: first to gather and speak all the clips, then to write each
// lesson's pictures and JSON. The order matters, because Frames is given the folder the clips are
// spoken into. Problems with the words are reported but do not keep a clip from being spoken.
void WriteLessons(const Layout& layout, Report& report) {
    using namespace Lessons;
    const std::vector<Lesson> lessons = AllLessons();
    std::vector<SpokenClip> clips;
    for (const Lesson& l : lessons) {
        const Script script = ScriptOf(l);
        for (const Clip& c : ClipsOf(script)) {
            if (EndsOnA(c.words))
                report.Problem(AudioFolder(layout) + c.file, "the words end on \"a\"");
            clips.push_back(SpokenClip{c.file, c.words, l.uk ? kBritishVoice : kPlainVoice});
        }
        // A sentence breaks only between phrases: a marked break follows a comma.
        for (const std::vector<Clip>* spoken : {&script.intro, &script.rule})
            for (const Clip& c : *spoken) {
                // Empty words stand as a space, which fails the test below and is reported; back()
                // on an empty string would be undefined.
                const char last = c.words.empty() ? ' ' : c.words.back();
                if (last != '.' && last != '?' && last != '!' && last != ',')
                    report.Problem(AudioFolder(layout) + c.file, "breaks inside a phrase: \"" + c.words + "\"");
            }
    }
    // With start position 0, rfind matches only at the beginning of the name, so this picks out
    // names that start with the lessons' prefix.
    SpeakClips(
        AudioFolder(layout), clips, [](const std::string& name) { return name.rfind(kClipPrefix, 0) == 0; }, report);

    FT_Library ft = nullptr;
    // The clips are already done by now; without FreeType no picture or JSON file is written.
    if (FT_Init_FreeType(&ft) != 0) {
        report.Problem("lessons", "FreeType cannot start");
        return;
    }
    for (const Lesson& l : lessons) {
        const std::string folder = ArtFolder(layout, l);
        if (!MakeDirs(folder)) {
            report.Problem(folder, "folder cannot be created");
            continue;
        }
        const Pictures pics = DrawPictures(l, ft, report);
        // Holds pointers into pics, so pics must stay alive and its parts unchanged until the
        // files are written.
        std::vector<std::pair<std::string, const RgbaImage*>> files = {
            {"base.png", &pics.base}, {"caption.png", &pics.caption}, {"tally.png", &pics.tally}};
        for (size_t i = 0; i < pics.parts.size(); ++i)
            files.push_back({PartUrl(i), &pics.parts[i]});
        for (const auto& file : files) {
            Bytes png;
            // One failed picture is skipped, and the lesson's other pictures and its JSON are
            // still written.
            if (!EncodePng(*file.second, png)) {
                report.Problem(folder + file.first, "the PNG encoder failed");
                continue;
            }
            WriteFile(folder + file.first, png, report);
        }
        // Parts an earlier build drew beyond this lesson's count go.
        for (size_t i = pics.parts.size(); std::remove((folder + PartUrl(i)).c_str()) == 0; ++i) {}
        const std::string json = WriteLessonJson(Frames(l, ScriptOf(l), AudioFolder(layout), report));
        WriteFile(folder + FolderOf(l) + ".json", Bytes(json.begin(), json.end()), report);
    }
    // Reached after any lesson's failure too, since the loop above leaves a lesson with continue
    // and not return.
    FT_Done_FreeType(ft);
}

// Reads everything back from disk and replays each lesson's frames in order. A file that cannot be
// read or parsed ends the check of that lesson alone; later faults are reported and the check goes
// on, so one run lists as many as it can.
void CheckLessons(const Layout& layout, Report& report) {
    using namespace Lessons;
    const std::string audio = AudioFolder(layout);
    for (const Lesson& l : AllLessons()) {
        const std::string folder = ArtFolder(layout, l);
        const std::string path = folder + FolderOf(l) + ".json";
        Bytes text;
        LessonFile f;
        if (!ReadFile(path, text)) {
            report.Problem(path, "missing or unreadable");
            continue;
        }
        // An empty string means the file was read; f is used only after that.
        const std::string problem = ReadLessonJson(text, f);
        if (!problem.empty()) {
            report.Problem(path, problem);
            continue;
        }
        if (f.originX != 0 || f.originY != kOriginY)
            report.Problem(path, "the origin is not [0, 240]");
        if (f.frames.empty() || !f.frames[0].label.empty() || !f.frames[0].operations.empty())
            report.Problem(path, "the first frame must have no label and no operations");
        // The pictures met so far in this lesson, carried from frame to frame. A child whose id is
        // below the pool's size repeats one of them and is not loaded or checked again.
        std::vector<LessonChild> pool;
        unsigned total = 0;
        std::vector<std::string> labels;
        for (size_t i = 0; i < f.frames.size(); ++i) {
            const LessonFrame& fr = f.frames[i];
            const std::string where = path + " frame " + std::to_string(i);
            total += fr.duration;
            if (!fr.label.empty())
                labels.push_back(fr.label);
            // The first frame is free of the duration limits, though its time still counts towards
            // the total.
            if (i > 0 && (fr.duration < kMinFrameMs || fr.duration > kMaxFrameMs))
                report.Problem(where, "duration " + std::to_string(fr.duration) + " ms out of range");
            for (const LessonOperation& op : fr.operations) {
                if (op.opcode != 5) {
                    report.Problem(where, "operation " + std::to_string(op.opcode) + " is not narration");
                    continue;
                }
                for (const std::string& clip : op.clips) {
                    // The lesson file names its clips without the extension.
                    const std::string clipPath = audio + clip + ".ogg";
                    OggVorbisInfo info;
                    if (!InspectMonoClip(clipPath, kSoundRate, report, info))
                        continue;
                    const unsigned ms = ClipMs(clipPath);
                    // A length of 0 is a problem as well, even when the clip would fit its frame.
                    if (ms == 0 || ms > fr.duration)
                        report.Problem(clipPath, "plays " + std::to_string(ms) + " ms, longer than its frame");
                }
            }
            if (fr.children.empty() || fr.children[0].id != 0)
                report.Problem(where, "the base picture is not the first child");
            for (const LessonChild& c : fr.children) {
                if (c.id >= 0 && static_cast<size_t>(c.id) < pool.size())
                    continue;
                if (c.url.empty()) {
                    report.Problem(where, "a new child has no picture");
                    continue;
                }
                Bytes png;
                RgbaImage img;
                // Stays empty while the picture is good; the size is compared only once it has
                // been decoded.
                std::string bad = ReadFile(folder + c.url, png) ? DecodePng(png, img) : "missing or unreadable";
                if (bad.empty() && (img.width != c.width || img.height != c.height))
                    bad = "its size is not the one the lesson gives";
                // The pool keeps its place even for a bad picture, so later
                // repeats of it are not blamed as well.
                pool.push_back(c);
                if (!bad.empty()) {
                    report.Problem(folder + c.url, bad);
                    continue;
                }
                // Nothing lands on the application's buttons.
                const int left = f.originX + c.posX - c.regX, top = f.originY - (c.height + c.posY) + c.regY;
                for (int y = 0; y < img.height; ++y)
                    for (int x = 0; x < img.width; ++x) {
                        // Screen position with y counted down from the top, while posY counts up
                        // from the origin to the picture's bottom. With origin 240, height 40,
                        // posY 20 and regY 0, top is 180 and the rows are 180 to 219.
                        const int sx = left + x, sy = top + y;
                        // Pixels whose low byte, the alpha, is 0 may lie over the strip; its
                        // bounds are inclusive.
                        if ((img.Get(x, y) & 0xFF) && sx >= 234 && sx <= 300 && sy >= 18 && sy <= 49) {
                            report.Problem(folder + c.url, "drawn over the button strip");
                            // Ends the outer loop too, so a picture is reported once and not for
                            // each pixel.
                            y = img.height;
                            break;
                        }
                    }
            }
        }
        // Compares the whole list, so a label that is missing, repeated or out of order fails.
        if (labels != std::vector<std::string>{"intro", "parts", "summary"})
            report.Problem(path, "the labels are not intro, parts, summary");
        if (total > kMaxLessonMs)
            report.Problem(
                path, "runs " + std::to_string(total) + " ms, more than " + std::to_string(kMaxLessonMs / 1000) + " s");
    }
}

}  // namespace DataGen
