/*
 * Builds the pictures the tutorial screen should show and reads the platform's logs back, so tests
 * can compare both with what the application really did. Expected screens are layered with
 * DrawOver: InterfaceScreen lays the backdrop and released buttons, LessonFirstFrame adds a
 * lesson's opening pictures, and ButtonSquare cuts one button out. FromFrame wraps a captured
 * frame in the same Image form, and Differences then compares the two. On the sound side,
 * LessonClips gives the clip names a lesson asks for in the form StartedSounds reports them, both
 * passing through BaseName.
 */
#include "PlenwickTestSupport.h"

#include <nlohmann/json.hpp>

#include <sstream>

#include "RunConsole.h"

namespace plenwick {

namespace {

const std::string kArt = std::string(PLATFORM_DIR) + "Tutorials/Art/";

// Parses without exceptions: malformed text gives a discarded value instead of a throw.
nlohmann::json ReadJson(const std::string& path) {
    return nlohmann::json::parse(testsupport::ReadFile(path), nullptr, false);
}

}  // namespace

Image LoadImage(const std::string& path) {
    Image img;
    // Whatever a failed read left behind is dropped, so the result is 0 x 0 and DrawOver draws
    // nothing from it.
    if (!testsupport::ReadPng(path, img.width, img.height, img.rgba))
        img = Image();
    return img;
}

void DrawOver(Image& dst, const Image& src, int x, int y) {
    for (int sy = 0; sy < src.height; ++sy)
        for (int sx = 0; sx < src.width; ++sx) {
            const int dx = x + sx, dy = y + sy;
            // Parts of src that fall outside dst are clipped, so x and y may be negative.
            if (dx < 0 || dy < 0 || dx >= dst.width || dy >= dst.height)
                continue;
            const unsigned char* s = &src.rgba[(sy * src.width + sx) * 4];
            unsigned char* d = &dst.rgba[(dy * dst.width + dx) * 4];
            const int a = s[3];
            // Adding 127 rounds to the nearest value: 200 at alpha 1 over 0 gives 327 / 255 = 1,
            // where plain division would give 0.
            for (int c = 0; c < 3; ++c)
                d[c] = static_cast<unsigned char>((s[c] * a + d[c] * (255 - a) + 127) / 255);
            d[3] = 255;
        }
}

// The rectangle must lie wholly inside img; unlike DrawOver, nothing is clipped here.
Image Crop(const Image& img, int x, int y, int w, int h) {
    Image out;
    out.width = w;
    out.height = h;
    out.rgba.resize(static_cast<size_t>(w) * h * 4);
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c)
            for (int k = 0; k < 4; ++k)
                out.rgba[(r * w + c) * 4 + k] = img.rgba[((y + r) * img.width + x + c) * 4 + k];
    return out;
}

Image InterfaceScreen() {
    Image screen;
    screen.width = 320;
    screen.height = 240;
    screen.rgba.assign(320 * 240 * 4, 0);
    DrawOver(screen, LoadImage(kArt + "tutorials_bg.png"), 0, 0);
    DrawOver(screen, LoadImage(kArt + "tutorials_btn_quit_up.png"), kQuitX, kButtonY);
    DrawOver(screen, LoadImage(kArt + "tutorials_btn_replay_up.png"), kReplayX, kButtonY);
    return screen;
}

Image LessonFirstFrame(const std::string& lessonFile) {
    Image screen = InterfaceScreen();
    const nlohmann::json lesson = ReadJson(lessonFile);
    const std::string folder = lessonFile.substr(0, lessonFile.rfind('/') + 1);
    const int originX = lesson["Position"][0], originY = lesson["Position"][1];
    // Frame 0 brings every picture it shows; each lands with its
    // registration point on its position, y counted upwards from the origin.
    for (const nlohmann::json& child : lesson["Animation"][0]["Children"]) {
        const Image img = LoadImage(folder + child["URL"].get<std::string>());
        // With origin (160, 120), Position (10, 20), Reg (5, 5) and a picture 40 high, left is 165
        // and top is 120 - 60 + 5 = 65. The bottom edge is then at 105, and the registration
        // point, 5 up from it, lands at 100 = 120 - 20.
        const int left = originX + int(child["Position"][0]) - int(child["Reg"][0]);
        const int top = originY - (img.height + int(child["Position"][1])) + int(child["Reg"][1]);
        DrawOver(screen, img, left, top);
    }
    return screen;
}

Image ButtonSquare(int x, bool pressed) {
    Image square = Crop(InterfaceScreen(), x, kButtonY, kButtonSize, kButtonSize);
    if (pressed)
        DrawOver(square,
                 LoadImage(kArt + (x == kQuitX ? "tutorials_btn_quit_down.png" : "tutorials_btn_replay_down.png")), 0,
                 0);
    return square;
}

// Expects 320 * 240 * 4 = 307200 bytes; the size is not checked.
Image FromFrame(const std::vector<unsigned char>& rgba) {
    Image img;
    img.width = 320;
    img.height = 240;
    img.rgba = rgba;
    return img;
}

int Differences(const Image& a, const Image& b) {
    // One more than a's pixel count, so a size mismatch can't pass for a match.
    if (a.width != b.width || a.height != b.height)
        return a.width * a.height + 1;
    int n = 0;
    for (size_t i = 0; i + 3 < a.rgba.size(); i += 4)
        if (a.rgba[i] != b.rgba[i] || a.rgba[i + 1] != b.rgba[i + 1] || a.rgba[i + 2] != b.rgba[i + 2])
            ++n;
    return n;
}

std::vector<std::string> LessonClips(const std::string& lessonFile, bool lastFrameOnly) {
    const nlohmann::json lesson = ReadJson(lessonFile);
    std::vector<std::string> clips;
    const nlohmann::json& frames = lesson["Animation"];
    // With no frames, size() - 1 wraps to the largest size_t and the loop doesn't run, leaving the
    // list empty.
    for (size_t i = lastFrameOnly ? frames.size() - 1 : 0; i < frames.size(); ++i)
        for (const nlohmann::json& op : frames[i].value("Operations", nlohmann::json::array()))
            if (op.value("Opcode", 0) == 5)
                for (const nlohmann::json& clip : op.value("Oparg", nlohmann::json::array()))
                    clips.push_back(BaseName(clip.get<std::string>()) + ".ogg");
    return clips;
}

std::vector<Started> StartedSounds(const std::string& audioLog) {
    return StartedSoundsIn(testsupport::ReadFile(audioLog));
}

std::vector<Started> StartedSoundsIn(const std::string& lines) {
    std::vector<Started> out;
    std::istringstream text(lines);
    for (std::string line; std::getline(text, line);) {
        if (line.find("\"StartAudio\"") == std::string::npos)
            continue;  // most lines are polls of whether a sound still plays
        const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
        // The text search only spares parsing; the quoted word could stand in another field, so
        // the call itself decides.
        if (j.is_object() && j.value("call", "") == "StartAudio")
            out.push_back(Started{j.value("tick", -2L), BaseName(j.value("file", ""))});
    }
    return out;
}

// Records keep the log's order, whatever the order of types. A tick of -1 can be a real one, so a
// missing tick reads as -2.
std::vector<std::string> LogRecords(const std::string& log, const std::vector<std::string>& types) {
    std::vector<std::string> out;
    for (const std::string& line : testsupport::ReadLines(log)) {
        const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
        if (!j.is_object())
            continue;
        const std::string type = j.value("type", "");
        for (const std::string& t : types)
            if (t == type)
                out.push_back(std::to_string(j.value("tick", -2L)) + " " + type +
                              (j.contains("name") ? " " + j.value("name", "") : ""));
    }
    return out;
}

std::string BaseName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace plenwick
