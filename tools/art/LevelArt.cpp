// Colour index layout shared by every stage palette:
//   1-8 sky, top to bottom       9-11 far shapes (dark, mid, light)
//   12-14 near shapes            16-17 ground surface (main, light)
//   18-20 ground (main, dark, speck)
//   21-23 platform (main, light, dark)
//   24-26 block (face, light, dark)
//   27-28 props                  29 outline   30 white   31 sun, moon, stars
#include "LevelArt.h"

#include <cmath>
#include <cstdlib>

namespace DataGen {

namespace {

struct Rgb {
    int r, g, b;  // 0-31
};

struct Scheme {
    Rgb skyTop, skyBottom, far, nearShape, groundTop, ground, platform, block, propA, propB, accent;
};

// clang-format off
const Scheme kSchemes[] = {
    // Fuzmire: an olive swamp sky, green hills, mossy mud, a boardwalk.
    {{18, 24, 14}, {26, 28, 18}, {8, 14, 8}, {12, 18, 10}, {10, 22, 6}, {12, 8, 4}, {18, 12, 6}, {15, 16, 14},
     {6, 14, 4}, {16, 8, 4}, {30, 28, 16}},
    // Pirate Ship: a blue sky over the sea, white sails, a wooden deck.
    {{10, 18, 30}, {22, 26, 31}, {4, 8, 20}, {28, 28, 26}, {20, 12, 6}, {14, 8, 4}, {22, 18, 10}, {15, 15, 16},
     {12, 6, 2}, {26, 4, 4}, {31, 31, 24}},
    // Port Town: a dusk sky, purple houses with lit windows, cobbles, awnings.
    {{24, 10, 8}, {31, 22, 10}, {10, 6, 12}, {16, 8, 8}, {18, 18, 18}, {12, 12, 13}, {26, 6, 6}, {17, 15, 15},
     {6, 6, 8}, {31, 28, 12}, {31, 30, 20}},
    // Kelp Forest: deep teal water, kelp stalks, sand, coral ledges.
    {{2, 10, 16}, {6, 20, 22}, {2, 14, 8}, {4, 20, 10}, {28, 26, 16}, {22, 18, 10}, {30, 14, 18}, {16, 16, 18},
     {30, 20, 6}, {26, 10, 20}, {20, 30, 31}},
    // Ninja Castle: a night sky with a moon, pagodas, stone, red lacquer.
    {{2, 2, 8}, {8, 6, 16}, {3, 3, 6}, {6, 5, 10}, {14, 14, 16}, {9, 9, 11}, {22, 4, 4}, {12, 12, 14},
     {10, 10, 12}, {31, 24, 8}, {30, 30, 24}},
    // Credits: a starry purple night, a golden floor.
    {{6, 2, 10}, {12, 4, 18}, {10, 6, 20}, {14, 8, 24}, {30, 24, 6}, {20, 14, 4}, {30, 30, 30}, {26, 20, 6},
     {30, 26, 8}, {31, 31, 31}, {31, 31, 20}},
    // Enemy test level: a grey test grid.
    {{20, 20, 22}, {26, 26, 28}, {14, 14, 16}, {16, 16, 18}, {8, 20, 8}, {12, 12, 12}, {20, 20, 8}, {18, 8, 8},
     {8, 8, 18}, {28, 28, 8}, {31, 31, 31}},
};
// clang-format on

int Clamp(int v) { return v < 0 ? 0 : v > 31 ? 31 : v; }
uint16_t Bgr(const Rgb& c) { return static_cast<uint16_t>(Clamp(c.r) | Clamp(c.g) << 5 | Clamp(c.b) << 10); }
Rgb Scale(const Rgb& c, int num, int den) { return {c.r * num / den, c.g * num / den, c.b * num / den}; }
Rgb Lighter(const Rgb& c) { return {c.r + (31 - c.r) / 3, c.g + (31 - c.g) / 3, c.b + (31 - c.b) / 3}; }
Rgb Mix(const Rgb& a, const Rgb& b, int t, int n) {
    return {a.r + (b.r - a.r) * t / n, a.g + (b.g - a.g) * t / n, a.b + (b.b - a.b) * t / n};
}

const double kPi = 3.14159265358979323846;
// A whole number of pixels, so the same picture comes out on every machine.
int Wave(int x, int period, int amplitude, double phase = 0) {
    return static_cast<int>(std::lround(amplitude * std::sin(2 * kPi * x / period + phase)));
}

bool InCircle(int x, int y, int cx, int cy, int r) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; }

uint8_t GroundTexture(Stage stage, int col, int row, int x, int y) {
    switch (stage) {
    case Stage::Fuzmire:
        return ((x * 7 + y * 3 + col * 5 + row * 11) % 13 == 0) ? 19 : 18;
    case Stage::PirateShip:
        if (x % 8 == 0)
            return 19;
        return (x % 8 == 3 && y % 8 == 4) ? 20 : 18;
    case Stage::PortTown: {
        const int offset = ((y / 8) % 2) * 4;
        return (y % 8 == 0 || (x + offset) % 8 == 0) ? 19 : 18;
    }
    case Stage::KelpForest:
        return ((y + (x / 4) % 2) % 6 == 0) ? 20 : 18;
    case Stage::NinjaCastle:
        return (y % 8 == 0 || (x + ((y / 8) % 2) * 8) % 16 == 0) ? 19 : 18;
    case Stage::Credits:
        return ((x / 4 + y / 4) % 2) ? 18 : 20;
    case Stage::EnemyZoo:
        return (x % 8 == 0 || y % 8 == 0) ? 19 : 18;
    }
    return 18;
}

// Props stand two cells high: py runs from 0 (top) to 31 (bottom).
uint8_t PropPixel(Stage stage, int x, int py) {
    switch (stage) {
    case Stage::Fuzmire:  // a cattail
        if (x >= 5 && x < 11 && py >= 2 && py < 12)
            return 28;
        return (x >= 7 && x < 9 && py >= 8) ? 27 : 0;
    case Stage::PirateShip:  // a barrel
        if (x >= 2 && x < 14 && py >= 8)
            return (py % 8 == 0) ? 27 : 28;
        return 0;
    case Stage::PortTown:  // a street lamp
        if (x >= 4 && x < 12 && py < 8)
            return (x == 4 || x == 11 || py == 0 || py == 7) ? 27 : 28;
        return (x >= 7 && x < 9 && py >= 8) ? 27 : 0;
    case Stage::KelpForest:  // coral
        if (py >= 28 && x >= 4 && x < 12)
            return 27;
        if ((x >= 7 && x < 9 && py >= 12) || (x >= 3 && x < 5 && py >= 6 && py < 22) ||
            (x >= 11 && x < 13 && py >= 2 && py < 20) || (py >= 20 && py < 22 && x >= 3 && x < 9) ||
            (py >= 18 && py < 20 && x >= 7 && x < 13))
            return 28;
        return 0;
    case Stage::NinjaCastle:  // a stone lantern
        if (x >= 4 && x < 12 && py >= 26)
            return 27;
        if (x >= 6 && x < 10 && py >= 16 && py < 26)
            return 27;
        if (x >= 3 && x < 13 && py >= 8 && py < 16)
            return (x == 3 || x == 12) ? 27 : 28;
        if (x >= 1 && x < 15 && py >= 4 && py < 8)
            return 27;
        return (x >= 6 && x < 10 && py < 4) ? 27 : 0;
    case Stage::Credits:  // a star on a stick
        if (std::abs(2 * x - 15) + std::abs(2 * py - 14) < 12)
            return 28;
        return (x >= 7 && x < 9 && py >= 14) ? 27 : 0;
    case Stage::EnemyZoo:  // a sign post
        if (x >= 1 && x < 15 && py >= 2 && py < 12)
            return (x == 1 || x == 14 || py == 2 || py == 11) ? 29 : 28;
        return (x >= 7 && x < 9 && py >= 12) ? 27 : 0;
    }
    return 0;
}

}  // namespace

void StagePalette(Stage stage, uint16_t out[256]) {
    const Scheme& s = kSchemes[static_cast<int>(stage)];
    for (int i = 0; i < 256; ++i)
        out[i] = Bgr({(i & 31), (i & 31), (i & 31)});  // unused entries: a grey ramp
    out[0] = 0;
    for (int i = 0; i < 8; ++i)
        out[1 + i] = Bgr(Mix(s.skyTop, s.skyBottom, i, 7));
    out[9] = Bgr(Scale(s.far, 2, 3));
    out[10] = Bgr(s.far);
    out[11] = Bgr(Lighter(s.far));
    out[12] = Bgr(Scale(s.nearShape, 2, 3));
    out[13] = Bgr(s.nearShape);
    out[14] = Bgr(Lighter(s.nearShape));
    out[16] = Bgr(s.groundTop);
    out[17] = Bgr(Lighter(s.groundTop));
    out[18] = Bgr(s.ground);
    out[19] = Bgr(Scale(s.ground, 2, 3));
    out[20] = Bgr(Lighter(s.ground));
    out[21] = Bgr(s.platform);
    out[22] = Bgr(Lighter(s.platform));
    out[23] = Bgr(Scale(s.platform, 2, 3));
    out[24] = Bgr(s.block);
    out[25] = Bgr(Lighter(s.block));
    out[26] = Bgr(Scale(s.block, 1, 2));
    out[27] = Bgr(s.propA);
    out[28] = Bgr(s.propB);
    out[29] = Bgr({2, 2, 2});
    out[30] = Bgr({31, 31, 31});
    out[31] = Bgr(s.accent);
}

uint8_t CellPixel(Stage stage, CellKind kind, int col, int row, int x, int y) {
    switch (kind) {
    case CellKind::Empty:
        return 0;
    case CellKind::GroundTop:
        if (y < 2)
            return 17;
        if (y < 5)
            return 16;
        return GroundTexture(stage, col, row, x, y);
    case CellKind::Ground:
        return GroundTexture(stage, col, row, x, y);
    case CellKind::PlatformLeft:
    case CellKind::Platform:
    case CellKind::PlatformRight: {
        if (y >= 8)
            return 0;
        const bool leftEnd = kind == CellKind::PlatformLeft, rightEnd = kind == CellKind::PlatformRight;
        if ((leftEnd && x == 0 && (y == 0 || y == 7)) || (rightEnd && x == 15 && (y == 0 || y == 7)))
            return 0;  // rounded ends
        if ((leftEnd && x < 2) || (rightEnd && x > 13) || y == 7)
            return 23;
        return y < 2 ? 22 : 21;
    }
    case CellKind::Block:
        // Stone in every look: a block stops the hero and no blow breaks it,
        // so it must not look like the wooden crates he can break (planks
        // and a cross). Two courses of bricks a cell, the joints staggered.
        if (stage == Stage::KelpForest || stage == Stage::NinjaCastle) {
            if (x == 0 || y == 0)
                return 25;
            if (x == 15 || y == 15)
                return 26;
            return y == 8 ? 26 : 24;
        }
        if (y == 7 || y == 15)
            return 26;  // mortar between the courses
        if (y == 0 || y == 8)
            return 25;  // each brick's lit top
        if ((y < 7 && (x == 4 || x == 12)) || (y > 8 && (x == 0 || x == 8)))
            return 26;  // the joints, a half brick apart from course to course
        return 24;
    case CellKind::PropTop:
        return PropPixel(stage, x, y);
    case CellKind::PropBottom:
        return PropPixel(stage, x, y + 16);
    }
    return 0;
}

uint8_t BackdropPixel(Stage stage, int x, int y) {
    const uint8_t sky = static_cast<uint8_t>(1 + (y / 32 < 7 ? y / 32 : 7));
    const int px = x % 320;  // every backdrop repeats every 320 pixels
    switch (stage) {
    case Stage::Fuzmire:
    case Stage::EnemyZoo: {
        if (x < 320 && InCircle(x, y, 220, 48, 20))
            return 31;
        const int nearTop = 200 + Wave(px, 160, 8, 1.0);
        if (y >= nearTop)
            return y < nearTop + 2 ? 14 : 13;
        const int farTop = 136 - Wave(px, 320, 24);
        if (y >= farTop)
            return y < farTop + 2 ? 11 : 10;
        return sky;
    }
    case Stage::PirateShip: {
        const int seaTop = 190 + Wave(px, 64, 4);
        if (y >= seaTop)
            return y < seaTop + 2 ? 11 : ((y / 8) % 3 == 0 ? 9 : 10);
        const int half = 45 - (y - 60) / 3;  // sails narrow towards the top
        if (y >= 60 && y < 120 && px >= 155 - half && px < 155 + half)
            return (y == 60 || y == 119) ? 13 : 14;
        if (px >= 152 && px < 158 && y >= 40)
            return 12;
        if (x < 320 && InCircle(x, y, 60, 40, 16))
            return 31;
        return sky;
    }
    case Stage::PortTown: {
        static const int kHeights[5] = {90, 130, 70, 110, 150};
        const int house = px / 64, hx = px % 64;
        const int top = 256 - kHeights[house];
        if (y >= top) {
            const int fromTop = y - top;
            if ((hx >= 16 && hx < 24) || (hx >= 40 && hx < 48))
                if (fromTop % 32 >= 10 && fromTop % 32 < 18)
                    return 31;  // lit windows
            return hx < 2 ? 9 : 10;
        }
        // A roof: a triangle over the house.
        const int peak = top - 24;
        const int dx = hx < 32 ? hx : 63 - hx;
        if (y >= peak + (24 - 24 * dx / 32) && y < top)
            return 12;
        return sky;
    }
    case Stage::KelpForest: {
        const int duneTop = 220 + Wave(px, 160, 6);
        if (y >= duneTop)
            return y < duneTop + 2 ? 14 : 13;
        const int stalk = px / 80;
        const int centre = stalk * 80 + 40 + Wave(y, 64, 6, stalk);
        if (y > 40 + 20 * (stalk % 3) && std::abs(px - centre) < 5)
            return std::abs(px - centre) < 2 ? 11 : 10;
        return sky;
    }
    case Stage::NinjaCastle: {
        if (x < 320 && InCircle(x, y, 250, 56, 24))
            return 31;
        if (y >= 232)
            return 12;
        struct Tier {
            int top, bottom, half;
        };
        static const Tier kTiers[] = {{200, 256, 60}, {185, 200, 75}, {140, 185, 45}, {128, 140, 60},
                                      {95, 128, 30},  {85, 95, 45},   {60, 85, 3}};
        for (const Tier& t : kTiers)
            if (y >= t.top && y < t.bottom && std::abs(px - 160) < t.half)
                return (t.bottom - t.top) <= 15 ? 9 : 10;
        return sky;
    }
    case Stage::Credits: {
        const int farTop = 176 - Wave(px, 320, 16);
        if (y >= farTop)
            return y < farTop + 2 ? 11 : 10;
        // Stars only in the screen's outer columns: the names scroll
        // up its middle.
        const int cx = x / 16, cy = y / 16, lx = x % 16, ly = y % 16;
        const bool outer = px < 48 || px >= 272;
        if (outer && (cx * 7 + cy * 13) % 3 == 0 &&
            ((lx == 8 && std::abs(ly - 8) < 3) || (ly == 8 && std::abs(lx - 8) < 3)))
            return 31;
        return sky;
    }
    }
    return sky;
}

}  // namespace DataGen
