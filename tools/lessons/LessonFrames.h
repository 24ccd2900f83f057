// The frame planner: a lesson's script turned into the frames of its lesson
// file, what each says and lights, where its pictures stand on the screen
// and how long it lasts.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "DataGen.h"
#include "LessonScript.h"
#include "formats/FmtLesson.h"

namespace DataGen {
namespace Lessons {

// ---- Where things go on the 320 x 240 screen ---------------------------------------
// The application draws its replay and quit buttons at x 234 to 300, rows 18
// to 49, under the lesson: no picture reaches that far right.
const int kPictureX = 10, kPictureY = 62, kPictureW = 216, kPictureH = 148;
const int kCaptionX = 10, kCaptionY = 6, kCaptionW = 216, kCaptionH = 50;
const int kTallyX = 12, kTallyY = 214, kTallySize = 6, kTallyStep = 8, kTallyPerRow = 26;
const int kOriginY = 240;

// A frame lasts as long as its sentence needs; a lesson stays short enough
// for a child to follow to its end.
const unsigned kFirstFrameMs = 1000, kMinFrameMs = 400, kMaxFrameMs = 9000, kMaxLessonMs = 60000;
const unsigned kClipGapMs = 150;

// The file of the i-th picture a frame may light, in drawing order.
std::string PartUrl(size_t i);
// The milliseconds a clip plays, or 0 when it does not decode.
unsigned ClipMs(const std::string& path);

// What one frame of a lesson says and lights.
struct Step {
    const Clip* clip = nullptr;  // null: the silent first frame
    std::string label;           // the frame's label in the lesson file
    std::string section;         // "intro", "parts" or "rule"
    std::vector<size_t> lit;     // the parts lit, in drawing order
    size_t tally = 0;            // the tally's marks
    bool number = false;         // says a number of a count of more than one
};

// The frames of a lesson in order: the silent first one, then one a clip.
std::vector<Step> Plan(const Lesson& l, const Script& s);
// The lesson file: the planned frames, each timed by its clip in
// audioFolder; a label that names nothing drawn, a clip missing or too long
// and a lesson too long are reported.
LessonFile Frames(const Lesson& l, const Script& s, const std::string& audioFolder, Report& report);

}  // namespace Lessons
}  // namespace DataGen
