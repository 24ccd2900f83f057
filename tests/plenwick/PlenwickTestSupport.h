// Shared by the tutorial application's tests: the screen the application
// should show, composed here from the generated PNG files and the lesson file
// (independently of the module), and the platform's logs read back.
#pragma once
#include <string>
#include <vector>

namespace plenwick {

struct Image {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;  // rows top-down
};

Image LoadImage(const std::string& path);  // empty when missing
// Draws src over dst with its top-left corner at (x, y), blended by alpha.
void DrawOver(Image& dst, const Image& src, int x, int y);
Image Crop(const Image& img, int x, int y, int w, int h);

// The backdrop with both buttons released.
Image InterfaceScreen();
// The same with the pictures of frame 0 of the lesson file.
Image LessonFirstFrame(const std::string& lessonFile);
// A button's 32 x 32 square at (x, 18) as it shows released (up) or pressed
// over the released one.
Image ButtonSquare(int x, bool pressed);
const int kReplayX = 234, kQuitX = 269, kButtonY = 18, kButtonSize = 32;

// Frame data as the capture and the observer give it: 320 x 240 RGBA.
Image FromFrame(const std::vector<unsigned char>& rgba);
// How many pixels differ in colour (alpha ignored).
int Differences(const Image& a, const Image& b);

// The lesson file's clips of every frame, in frame order, and of its last frame.
std::vector<std::string> LessonClips(const std::string& lessonFile, bool lastFrameOnly = false);

// The sounds started, as the audio log gives them.
struct Started {
    long tick;
    std::string name;  // file name without its folder
};
std::vector<Started> StartedSounds(const std::string& audioLog);
// The same from a part of the log made of whole lines.
std::vector<Started> StartedSoundsIn(const std::string& lines);
// The learning log's records of the given types, as "tick type [name]".
std::vector<std::string> LogRecords(const std::string& log, const std::vector<std::string>& types);

// The file name of a path.
std::string BaseName(const std::string& path);

}  // namespace plenwick
