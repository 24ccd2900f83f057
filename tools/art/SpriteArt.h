// Drawing helpers for the sprite pictures: a small painter over 256-colour
// pixels whose palette is a set of colour ramps (eight shades each, lit from
// the top left), with shapes that shade and outline themselves. Every
// creature, object and prop the animations show is drawn from these, so each
// drawing is a short list of shapes.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace DataGen {
namespace Sprite {

// Palette indexes: 0 is transparent; a few fixed inks; then the ramps.
enum : uint8_t {
    kClear = 0,
    kInk = 1,    // outlines
    kPupil = 2,  // eyes' pupils, mouths
    kShine = 3,  // the white glint in an eye
    kWhite = 4,  // pure white (the whites of eyes, signs)
    kRampFirst = 16,
};
const int kRampShades = 8;
const int kMaxRamps = 30;

// 0xRRGGBB colours.
struct Rgb {
    int r, g, b;
};

// The palette of a picture set: the fixed inks, then one ramp a colour (ramp
// k at kRampFirst + 8k, darkest first).
std::vector<uint16_t> RampPalette(const std::vector<Rgb>& ramps);

inline uint8_t Shade(int ramp, int shade) {
    const int s = shade < 0 ? 0 : shade >= kRampShades ? kRampShades - 1 : shade;
    return uint8_t(int(kRampFirst) + ramp * kRampShades + s);
}

struct Pt {
    double x, y;
};

class Art {
public:
    Art(int w, int h) : w_(w), h_(h), px_(size_t(w) * h, kClear) {}
    int W() const { return w_; }
    int H() const { return h_; }
    const std::vector<uint8_t>& Pixels() const { return px_; }
    uint8_t Get(int x, int y) const { return In(x, y) ? px_[size_t(y) * w_ + x] : uint8_t(kClear); }
    void Set(int x, int y, uint8_t c) {
        if (In(x, y))
            px_[size_t(y) * w_ + x] = c;
    }

    // Fills where inside(x, y) holds for the pixel centre, shading the ramp
    // over the box (x0, y0)-(x1, y1) lit from the top left; with outline, the
    // shape's own edge in ink, so a part drawn over another stands apart.
    void Fill(const std::function<bool(double, double)>& inside, double x0, double y0, double x1, double y1, int ramp,
              bool outline = true);
    // Fills with one palette index, no shading or outline.
    void Flat(const std::function<bool(double, double)>& inside, uint8_t colour);

    void Ellipse(double cx, double cy, double rx, double ry, int ramp, bool outline = true);
    // An ellipse turned by angle (radians, clockwise on screen).
    void Oval(double cx, double cy, double rx, double ry, double angle, int ramp, bool outline = true);
    void Poly(const std::vector<Pt>& points, int ramp, bool outline = true);
    void Box(double x0, double y0, double x1, double y1, int ramp, bool outline = true);
    // A thick line with round ends: limbs, tails, tentacles, blades.
    void Limb(double x0, double y0, double x1, double y1, double radius, int ramp, bool outline = true);
    void FlatEllipse(double cx, double cy, double rx, double ry, uint8_t colour);
    void Line(double x0, double y0, double x1, double y1, uint8_t colour);
    // An eye of radius r, its pupil looking dx, dy (-1..1); shut draws a
    // closed lid line, cross a dazed X.
    void Eye(double cx, double cy, double r, double dx, double dy);
    void ShutEye(double cx, double cy, double r);
    void CrossEye(double cx, double cy, double r);
    // A boxing glove centred at (cx, cy), its thumb on the top side.
    void Glove(double cx, double cy, double r, int ramp);
    // A fin: a fan from the root (x, y) towards the tip, half as wide as long.
    void Fin(double x, double y, double tipX, double tipY, double width, int ramp);
    // A little glint: a diamond in one colour, white at its heart.
    void Sparkle(int cx, int cy, int r, uint8_t colour);
    // Mirrors the picture left to right; turns it upside down.
    void Mirror();
    void FlipVertical();
    // The box of the pixels drawn; false when there are none.
    bool Bounds(int& x0, int& y0, int& x1, int& y1) const;
    // Rings the whole silhouette with ink where it meets the clear pixels.
    void Silhouette();

private:
    bool In(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }
    int w_, h_;
    std::vector<uint8_t> px_;
};

// The picture turned by angle (radians, clockwise on screen) about its
// centre and scaled, then set back standing on the picture's bottom row and
// centred: a creature leaning, falling or lying.
Art Turned(const Art& src, double angle, double scale);

// Text in the sign lettering (4 x 5 capitals and small letters, a column
// apart), centred at cx, its top at y.
void SignText(Art& a, const std::string& text, int cx, int y, uint8_t colour);
int SignTextWidth(const std::string& text);

}  // namespace Sprite
}  // namespace DataGen
