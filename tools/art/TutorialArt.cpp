#include "TutorialArt.h"

#include <cmath>
#include <string>
#include <vector>

#include "formats/FmtPng.h"

namespace DataGen {

namespace {

const char* const kArtFolder = "Tutorials/Art/";
const int kScreenW = 320, kScreenH = 240;
const int kButtonSize = 32;
// The application draws its buttons at (234, 18) and (269, 18): the strip
// behind them is darker so that they stand out.
const int kStripX = 228, kStripY = 12, kStripW = 79, kStripH = 44;
// Where the lessons draw their pictures, kept plain.
const int kLessonX = 4, kLessonY = 2, kLessonW = 226, kLessonH = 236;

uint32_t Rgba(int r, int g, int b, int a = 255) {
    return uint32_t(r) << 24 | uint32_t(g) << 16 | uint32_t(b) << 8 | uint32_t(a);
}

// Whether (x, y) lies inside the triangle a, b, c.
bool InTriangle(double x, double y, const double (&t)[6]) {
    const auto side = [&](int i, int j) { return (t[j] - t[i]) * (y - t[i + 1]) - (t[j + 1] - t[i + 1]) * (x - t[i]); };
    const double d1 = side(0, 2), d2 = side(2, 4), d3 = side(4, 0);
    return !((d1 < 0 || d2 < 0 || d3 < 0) && (d1 > 0 || d2 > 0 || d3 > 0));
}

// Under the buttons, where no lesson draws: a little garden built of
// shapes (a sun, a house of a square and a triangle, a round tree, a ball)
// on a strip of grass, so the side of the screen is a picture, not a field.
void ShapeGarden(RgbaImage& img) {
    const int left = kLessonX + kLessonW + 2, top = kStripY + kStripH + 6;
    const uint32_t sky = Rgba(178, 222, 244), grass = Rgba(92, 170, 74), grassDark = Rgba(70, 140, 58);
    const uint32_t outline = Rgba(40, 48, 70);
    for (int y = top; y < kScreenH - 2; ++y)
        for (int x = left; x < kScreenW - 2; ++x)
            img.Set(x, y, y >= 206 ? ((x / 5 + y / 3) % 2 ? grass : grassDark) : sky);
    const auto disc = [&](double cx, double cy, double r, uint32_t c) {
        for (int y = static_cast<int>(cy - r - 1); y <= cy + r + 1; ++y)
            for (int x = static_cast<int>(cx - r - 1); x <= cx + r + 1; ++x) {
                const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
                if (d <= r)
                    img.Set(x, y, d > r - 1.2 ? outline : c);
            }
    };
    const auto box = [&](int x0, int y0, int x1, int y1, uint32_t c) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                img.Set(x, y, x == x0 || x == x1 || y == y0 || y == y1 ? outline : c);
    };
    // The sun and its rays.
    const double sunX = 296, sunY = top + 18;
    for (int ray = 0; ray < 8; ++ray) {
        const double a = ray * 3.14159265358979 / 4;
        for (double r = 13; r <= 18; r += 0.5)
            img.Set(static_cast<int>(sunX + r * std::cos(a)), static_cast<int>(sunY + r * std::sin(a)),
                    Rgba(250, 190, 40));
    }
    disc(sunX, sunY, 10, Rgba(255, 214, 60));
    // A cloud of three circles.
    disc(248, top + 30, 7, Rgba(250, 250, 252));
    disc(258, top + 26, 9, Rgba(250, 250, 252));
    disc(268, top + 31, 6, Rgba(250, 250, 252));
    // The house: a square with a triangle roof, a door and a window.
    const double roof[6] = {240, 160, 290, 160, 265, 132};
    for (int y = 130; y <= 161; ++y)
        for (int x = 238; x <= 292; ++x)
            if (InTriangle(x + 0.5, y + 0.5, roof))
                img.Set(x, y, Rgba(70, 110, 210));
    box(245, 160, 285, 206, Rgba(236, 110, 90));
    box(258, 184, 270, 206, Rgba(150, 90, 50));
    box(249, 166, 257, 174, Rgba(255, 246, 170));
    box(273, 166, 281, 174, Rgba(255, 246, 170));
    // A round tree on a rectangle trunk.
    box(301, 180, 306, 206, Rgba(150, 100, 60));
    disc(303.5, 168, 12, Rgba(60, 160, 80));
    // A striped ball in the grass.
    disc(250, 220, 7, Rgba(250, 80, 120));
    for (int x = 244; x <= 256; ++x)
        img.Set(x, 220, Rgba(255, 255, 255));
}

RgbaImage Backdrop() {
    RgbaImage img(kScreenW, kScreenH, 0);
    for (int y = 0; y < kScreenH; ++y)
        for (int x = 0; x < kScreenW; ++x) {
            // A calm sea-green wash, lighter towards the top, with faint
            // diagonal ripples.
            const int ripple = ((x + 2 * y) / 12) % 2 ? 6 : 0;
            img.Set(x, y, Rgba(70 + ripple - y / 12, 140 + ripple - y / 8, 150 + ripple - y / 10));
        }
    for (int y = kLessonY; y < kLessonY + kLessonH; ++y)
        for (int x = kLessonX; x < kLessonX + kLessonW; ++x)
            img.Set(x, y, Rgba(214, 234, 236));
    for (int y = kStripY; y < kStripY + kStripH; ++y)
        for (int x = kStripX; x < kStripX + kStripW; ++x)
            img.Set(x, y, Rgba(24, 52, 64));
    ShapeGarden(img);
    return img;
}

// A round-cornered button face with its mark; pressed ones are darker and
// drawn 2 pixels lower and to the right.
template <typename Mark>
RgbaImage Button(bool pressed, uint32_t face, Mark mark) {
    RgbaImage img(kButtonSize, kButtonSize, 0);
    const int shift = pressed ? 2 : 0;
    const double dim = pressed ? 0.6 : 1.0;
    const auto scale = [dim](uint32_t c) {
        const int r = static_cast<int>((c >> 24) * dim), g = static_cast<int>(((c >> 16) & 0xFF) * dim),
                  b = static_cast<int>(((c >> 8) & 0xFF) * dim);
        return Rgba(r, g, b);
    };
    const int size = kButtonSize - 2;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const int cx = x < 5 ? 5 - x : (x > size - 6 ? x - (size - 6) : 0);
            const int cy = y < 5 ? 5 - y : (y > size - 6 ? y - (size - 6) : 0);
            if (cx * cx + cy * cy > 25)
                continue;
            const bool rim = x == 0 || y == 0 || x == size - 1 || y == size - 1 || cx * cx + cy * cy > 16;
            img.Set(x + shift, y + shift, scale(rim ? Rgba(250, 250, 250) : face));
        }
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (mark(x - size / 2.0 + 0.5, y - size / 2.0 + 0.5))
                img.Set(x + shift, y + shift, scale(Rgba(255, 255, 255)));
    return img;
}

// Three quarters of a ring, open at the top right, with an arrow head at its
// end pointing on round the circle.
bool ReplayMark(double x, double y) {
    const double r = std::sqrt(x * x + y * y);
    const double a = std::atan2(-y, x) * 180.0 / 3.14159265358979;  // 0 right, 90 up
    if (r >= 6.5 && r <= 10.0 && !(a > 10 && a < 80))
        return true;
    // The head: a triangle at the top of the ring, pointing right.
    const double hx = x - 1.0, hy = y + 8.25;
    return hx >= -1 && hx <= 6 && std::fabs(hy) <= (6 - hx) * 0.75;
}

bool QuitMark(double x, double y) {
    if (std::fabs(x) > 9 || std::fabs(y) > 9)
        return false;
    return std::fabs(x - y) <= 2.2 || std::fabs(x + y) <= 2.2;
}

struct ArtFile {
    const char* name;
    RgbaImage image;
};

std::vector<ArtFile> AllArt() {
    const uint32_t replay = Rgba(40, 150, 70), quit = Rgba(200, 60, 50);
    return {
        {"tutorials_bg.png", Backdrop()},
        {"tutorials_btn_replay_up.png", Button(false, replay, ReplayMark)},
        {"tutorials_btn_replay_down.png", Button(true, replay, ReplayMark)},
        {"tutorials_btn_quit_up.png", Button(false, quit, QuitMark)},
        {"tutorials_btn_quit_down.png", Button(true, quit, QuitMark)},
    };
}

std::string Folder(const Layout& layout) { return layout.platformDir + kArtFolder; }

// The sum of red, green and blue over the opaque pixels.
long Brightness(const RgbaImage& img) {
    long sum = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const uint32_t c = img.Get(x, y);
            if (c & 0xFF)
                sum += (c >> 24) + ((c >> 16) & 0xFF) + ((c >> 8) & 0xFF);
        }
    return sum;
}

}  // namespace

void WriteTutorialArt(const Layout& layout, Report& report) {
    const std::string folder = Folder(layout);
    if (!MakeDirs(folder)) {
        report.Problem(folder, "folder cannot be created");
        return;
    }
    for (const ArtFile& f : AllArt()) {
        Bytes png;
        if (!EncodePng(f.image, png)) {
            report.Problem(folder + f.name, "the PNG encoder failed");
            continue;
        }
        WriteFile(folder + f.name, png, report);
    }
}

void CheckTutorialArt(const Layout& layout, Report& report) {
    const std::string folder = Folder(layout);
    std::vector<RgbaImage> read;
    for (const ArtFile& f : AllArt()) {
        const std::string path = folder + f.name;
        Bytes png;
        RgbaImage img;
        std::string bad = ReadFile(path, png) ? DecodePng(png, img) : "missing or unreadable";
        if (bad.empty() && (img.width != f.image.width || img.height != f.image.height))
            bad = "is " + std::to_string(img.width) + " x " + std::to_string(img.height) + ", not " +
                  std::to_string(f.image.width) + " x " + std::to_string(f.image.height);
        if (!bad.empty())
            report.Problem(path, bad);
        read.push_back(bad.empty() ? img : RgbaImage());
    }
    // A pressed button is darker than its released one (files 2 and 4).
    const std::vector<ArtFile> art = AllArt();
    for (size_t up = 1; up + 1 < read.size(); up += 2) {
        if (read[up].width && read[up + 1].width && Brightness(read[up + 1]) >= Brightness(read[up]))
            report.Problem(folder + art[up + 1].name, "is not darker than " + std::string(art[up].name));
    }
}

}  // namespace DataGen
