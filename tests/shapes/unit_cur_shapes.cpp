// The generated curriculum pictures ("cur_shapes.anm"): every frame that a
// question or an answer names loads through the engine, and the pixels of
// every frame, read back here straight from the file's layout, show what the
// picture table says: the parts and orange parts of a fraction shape, the
// objects, orange objects and rows of a set, the sides of a flat shape, the
// faces of a solid. A contact sheet of all frames is written to the build
// folder for people to look at.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "AmbrelFS.h"
#include "AnimTestSupport.h"
#include "File.h"
#include "Math.h"
#include "SpObjAnim.h"
#include "curriculum/CurPictures.h"
#include "curriculum/CurQuestions.h"

using namespace animtest;

namespace {

// The macro and "data/" are string literals joined at compile time, so the macro has to end in a
// path separator.
const char* const kDataDir = BRINEHOLD_TITLE_DIR "data/";

std::string FilePath() { return std::string(kDataDir) + "CUR_SHAPES.ANM"; }

// ---- Reading the file -------------------------------------------------------------

struct Rgb {
    int r, g, b;  // 5 bits each
};

// One frame decoded onto a canvas with the frame's origin in the middle.
struct Image {
    // The frame's origin falls on pixel (64, 64). Decode drops anything that would land outside
    // the canvas.
    static const int kW = 128, kH = 128;
    // Index 0 means "nothing drawn here": Decode never writes it, and the measuring helpers count
    // a pixel only when it is non-zero.
    std::vector<int> px = std::vector<int>(kW * kH, 0);  // palette indexes
    // Outside the canvas reads as undrawn, so callers may sample a few rows in from a box edge
    // without checking the range first.
    int at(int x, int y) const { return x < 0 || y < 0 || x >= kW || y >= kH ? 0 : px[y * kW + x]; }
};

// problem stays empty when the whole file was decoded. Otherwise frames holds only those read
// before the failure, which is why each test asserts on problem before it indexes frames.
struct Anim {
    std::vector<Rgb> palette;
    std::vector<Image> frames;
    std::string problem;
};

// Low byte first. The range is not checked here, so the caller has to know that at + 1 lies inside
// the file.
u32 Get16(const Bytes& b, size_t at) { return b[at] | b[at + 1] << 8; }

// Walks the file by fixed offsets: 256 two-byte colours, the frame count at 518, the start of the
// character data at 520, then one 12-byte record per frame from 528. It returns at the first thing
// that does not fit, with the reason in problem.
Anim Decode(const Bytes& file) {
    // Cell sizes indexed by four times bits 10-11 plus bits 12-13 of a cell's word: four squares,
    // then four wide cells, then four tall ones. Bits 1 and 2 give entry 6, a cell of 32 x 16.
    static const int kW[12] = {8, 16, 32, 64, 16, 32, 32, 64, 8, 8, 16, 32};
    static const int kH[12] = {8, 16, 32, 64, 8, 8, 16, 32, 16, 32, 32, 64};
    Anim a;
    if (file.size() < 528) {
        a.problem = "short header";
        return a;
    }
    for (int i = 0; i < 256; ++i) {
        const u32 c = Get16(file, 2 * i);
        // Red sits in the lowest five bits, then green, then blue: 0x03FF becomes r 31, g 31, b 0.
        a.palette.push_back({int(c & 31), int(c >> 5 & 31), int(c >> 10 & 31)});
    }
    const u32 frames = Get16(file, 518), charData = Get32(file, 520);
    for (u32 f = 0; f < frames; ++f) {
        const size_t rec = 528 + 12 * f;
        if (rec + 12 > file.size()) {
            a.problem = "records past the end";
            return a;
        }
        // The first field counts from the start of the file, the second from the start of the
        // character data. The third is the length of the frame's characters in bytes, the unit the
        // cell check below compares against.
        const u32 data = Get32(file, rec), chars = charData + Get32(file, rec + 4), count = Get32(file, rec + 8);
        // Proving here that the frame's whole character range lies in the file lets the pixel loop
        // rely on the check against count alone.
        if (data + 34 > file.size() || size_t(chars) + count > file.size()) {
            a.problem = "frame " + std::to_string(f) + " past the end";
            return a;
        }
        const u32 n = file[data + 32];
        Image img;
        for (u32 i = 0; i < n; ++i) {
            // The cells are stored as three arrays in turn: all x, all y, then all words. With n =
            // 3 they start at data + 34, + 40 and + 46. The cast to int16_t restores the sign,
            // since cells left of or above the origin have negative positions: 0xFFE0 is -32.
            const int x = int16_t(Get16(file, data + 34 + 2 * i)), y = int16_t(Get16(file, data + 34 + 2 * n + 2 * i));
            const u32 word = Get16(file, data + 34 + 4 * n + 2 * i);
            const int dim = 4 * (word >> 10 & 3) + (word >> 12 & 3);
            // The 256-colour flag is taken from the frame's first word for every cell. A dim of 12
            // or more, from both of bits 10-11 being set, would index past the size tables.
            if (!(Get16(file, data + 34 + 4 * n) & 0x8000) || dim >= 12) {
                a.problem = "frame " + std::to_string(f) + " is not 256-colour cells";
                return a;
            }
            const int w = kW[dim], h = kH[dim];
            // The low ten bits count in steps of 32 bytes although a 256-colour character takes
            // 64, so number 2 is the second whole character.
            const u32 first = (word & 0x3FF) * 32;
            if (first + u32(w * h) > count) {
                a.problem = "frame " + std::to_string(f) + " cell past its characters";
                return a;
            }
            // Characters of 8 x 8 bytes, row by row through the cell.
            for (int cy = 0; cy < h; ++cy)
                for (int cx = 0; cx < w; ++cx) {
                    // Characters run left to right, then down, within the cell. In a 32-wide cell
                    // the pixel cx 17, cy 9 is in character 1 * 4 + 2 = 6, at byte 6 * 64 + 1 * 8
                    // + 1 = 393.
                    const u32 ch = (cy / 8) * (w / 8) + cx / 8;
                    const int v = file[chars + first + ch * 64 + (cy % 8) * 8 + cx % 8];
                    const int ix = Image::kW / 2 + x + cx, iy = Image::kH / 2 + y + cy;
                    // Zero pixels are skipped rather than written, so the empty part of one cell
                    // cannot wipe out what an earlier overlapping cell drew.
                    if (v && ix >= 0 && iy >= 0 && ix < Image::kW && iy < Image::kH)
                        img.px[iy * Image::kW + ix] = v;
                }
        }
        a.frames.push_back(img);
    }
    return a;
}

// A file that cannot be opened gives an empty result, which Decode then reports as a short header,
// so a missing file shows up as a failed assertion on problem.
Bytes ReadAll(const std::string& path) {
    Bytes b;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        unsigned char buf[65536];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
            b.insert(b.end(), buf, buf + n);
        std::fclose(f);
    }
    return b;
}

// The file is read and decoded on the first call only; the tests share that one result and must
// treat it as read-only.
const Anim& Generated() {
    static const Anim anim = Decode(ReadAll(FilePath()));
    return anim;
}

// ---- Looking at pixels ----------------------------------------------------------------------

bool IsOrange(const Rgb& c) { return c.r >= 24 && c.g >= 8 && c.g <= 22 && c.b <= 6; }
// Judges the brightest channel, so a strongly coloured pixel is not dark even when its other two
// channels are 0.
bool IsDark(const Rgb& c) { return std::max({c.r, c.g, c.b}) <= 10; }
// The colour tests cannot overlap: blue allows red up to 14 while orange needs at least 24, and
// the cut's red allows green up to 6 while orange needs at least 8.
bool IsBlue(const Rgb& c) { return c.b >= 24 && c.r <= 14 && c.g <= 24; }
// The dashed lines that show where a set is cut into parts.
bool IsCut(const Rgb& c) { return c.r >= 24 && c.g <= 6 && c.b <= 6; }

// colours holds palette indexes, not colour values, so two entries with the same colour would
// count as two shades. cx and cy are the mean position of the pixels, not the middle of the box.
struct Blob {
    std::vector<int> at;  // its pixels
    int pixels = 0, orange = 0;
    double cx = 0, cy = 0;
    std::set<int> colours;
};

// Connected pixels that pass keep(index), 4- or 8-connected.
template <typename Keep>
std::vector<Blob> Blobs(const Image& img, bool eight, Keep keep, const std::vector<Rgb>& pal) {
    // A flood fill with its own stack. keep is also asked about index 0, so a caller that wants
    // drawn pixels only has to reject 0 itself. Blobs come out in the order in which a scan by
    // rows meets their first pixel.
    std::vector<int> seen(img.px.size(), 0);
    std::vector<Blob> blobs;
    for (int start = 0; start < int(img.px.size()); ++start) {
        if (seen[start] || !keep(img.px[start]))
            continue;
        Blob b;
        std::vector<int> todo{start};
        seen[start] = 1;
        while (!todo.empty()) {
            const int p = todo.back();
            todo.pop_back();
            const int x = p % Image::kW, y = p / Image::kW;
            ++b.pixels;
            b.at.push_back(p);
            b.orange += IsOrange(pal[img.px[p]]);
            // Only sums at this point; they become the mean once the blob is complete.
            b.cx += x, b.cy += y;
            b.colours.insert(img.px[p]);
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    // With 4-connection two areas that meet only at pixel corners stay apart, so a
                    // thin slanting line still separates the parts of a fraction or the faces of a
                    // solid. Sets use 8-connection, so that an object joined only by a diagonal
                    // step counts once.
                    if ((!dx && !dy) || (!eight && dx && dy))
                        continue;
                    const int nx = x + dx, ny = y + dy;
                    // Checked on x and y before the index is formed, because x = -1 would
                    // otherwise become the last pixel of the row above.
                    if (nx < 0 || ny < 0 || nx >= Image::kW || ny >= Image::kH)
                        continue;
                    const int q = ny * Image::kW + nx;
                    if (!seen[q] && keep(img.px[q])) {
                        // Marked when pushed, not when popped; otherwise a pixel with several
                        // neighbours in the blob would be pushed and counted more than once.
                        seen[q] = 1;
                        todo.push_back(q);
                    }
                }
        }
        b.cx /= b.pixels, b.cy /= b.pixels;
        blobs.push_back(b);
    }
    return blobs;
}

struct P {
    double x, y;
};
// Twice the signed area of the triangle o, a, b. The sign tells which way the path turns at a, and
// 0 means that the three points lie on one line.
double Cross(P o, P a, P b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }
double Dist(P a, P b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The convex hull of the drawn pixels' corners, counter-clockwise.
std::vector<P> Hull(const Image& img) {
    // Builds the hull in two sweeps over sorted points. Each pixel adds its four corners instead
    // of its middle, so a bar ten pixels wide measures 10 across and not 9.
    std::vector<P> pts;
    for (int y = 0; y < Image::kH; ++y)
        for (int x = 0; x < Image::kW; ++x)
            if (img.at(x, y)) {
                for (int c = 0; c < 4; ++c)
                    pts.push_back({double(x + c % 2), double(y + c / 2)});
            }
    // Both the sweeps and the removal of duplicates below depend on this order: unique drops equal
    // points only when they are neighbours, and adjoining pixels share corners.
    std::sort(pts.begin(), pts.end(), [](P a, P b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    pts.erase(std::unique(pts.begin(), pts.end(), [](P a, P b) { return a.x == b.x && a.y == b.y; }), pts.end());
    if (pts.size() < 3)
        return pts;
    std::vector<P> h(2 * pts.size());
    size_t k = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        // Drops the last point while it does not make a strict turn. Because 0 counts as no turn,
        // points along a straight edge vanish and only real corners remain.
        while (k >= 2 && Cross(h[k - 2], h[k - 1], pts[i]) <= 0)
            --k;
        h[k++] = pts[i];
    }
    // The way back for the other side of the hull. t lies beyond the finished first chain, so the
    // popping cannot eat into it.
    for (size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && Cross(h[k - 2], h[k - 1], pts[i - 1]) <= 0)
            --k;
        h[k++] = pts[i - 1];
    }
    // The second sweep ends on the point the first began with, so the last entry is a repeat and
    // is cut off.
    h.resize(k - 1);
    return h;
}

// The outline's corners: the hull simplified until no corner lies within
// tolerance of the line between its neighbours.
std::vector<P> Corners(const Image& img, double tolerance) {
    // Two passes: the first removes the flattest corner again and again, the second merges corners
    // that lie too close together. Neither goes below three corners.
    std::vector<P> c = Hull(img);
    for (bool removed = true; removed && c.size() > 3;) {
        removed = false;
        size_t best = 0;
        double bestD = 1e9;
        for (size_t i = 0; i < c.size(); ++i) {
            const P a = c[(i + c.size() - 1) % c.size()], b = c[(i + 1) % c.size()];
            // The cross product divided by the base gives the height of the corner above the line
            // through its neighbours. For neighbours (0,0) and (10,0) and a corner at (5,1) that
            // is 10 / 10 = 1, which a tolerance of 1.6 removes.
            const double d = std::fabs(Cross(a, b, c[i])) / Dist(a, b);
            if (d < bestD)
                bestD = d, best = i;
        }
        // Only the flattest corner goes in each round, since removing it changes the distances of
        // both its neighbours. Removing all that lie under the tolerance at once could flatten a
        // gently rounded corner completely.
        if (bestD < tolerance) {
            c.erase(c.begin() + best);
            removed = true;
        }
    }
    // A sharp corner's pixel steps leave two corners close together: keep
    // the sharper one.
    auto turn = [&](size_t i) {
        // The result is the sine of the angle by which the outline turns at this corner: 0 going
        // straight on, 1 at a right angle.
        const P a = c[(i + c.size() - 1) % c.size()], b = c[(i + 1) % c.size()];
        return std::fabs(Cross(a, c[i], b)) / Dist(a, c[i]) / Dist(c[i], b);
    };
    for (bool merged = true; merged && c.size() > 3;) {
        merged = false;
        for (size_t i = 0; i < c.size() && !merged; ++i) {
            const size_t j = (i + 1) % c.size();
            // Six pixels is also the shortest side that can survive while there are more than
            // three corners. The scan starts again after each merge because erasing shifts the
            // indexes.
            if (Dist(c[i], c[j]) < 6) {
                c.erase(c.begin() + (turn(i) < turn(j) ? i : j));
                merged = true;
            }
        }
    }
    return c;
}

// The starting values lie outside the canvas, so the first pixel sets all four edges. The edges
// are inclusive, hence the + 1. W and H mean nothing while area is 0.
struct Box {
    int minX = 1 << 20, maxX = -1, minY = 1 << 20, maxY = -1, area = 0;
    int W() const { return maxX - minX + 1; }
    int H() const { return maxY - minY + 1; }
};
// area counts the drawn pixels, not width times height, so comparing it with W * H shows how much
// of its box a picture fills.
Box Bounds(const Image& img) {
    Box b;
    for (int y = 0; y < Image::kH; ++y)
        for (int x = 0; x < Image::kW; ++x)
            if (img.at(x, y)) {
                b.minX = std::min(b.minX, x), b.maxX = std::max(b.maxX, x);
                b.minY = std::min(b.minY, y), b.maxY = std::max(b.maxY, y);
                ++b.area;
            }
    return b;
}
// Counts drawn pixels, so gaps inside the outline are left out. A row outside the canvas gives 0.
int RowWidth(const Image& img, int y) {
    int n = 0;
    for (int x = 0; x < Image::kW; ++x)
        n += img.at(x, y) != 0;
    return n;
}

std::string Name(const CUR_PICTURE& p) { return "frame " + std::to_string(p.frame) + " \"" + p.label + "\""; }

// Matches only unturned pictures and returns the first, or null if there is none. The size tests
// pass size 0 to get the medium picture they compare with.
const CUR_PICTURE* Find(CurPictureKind kind, const char* shape, int size) {
    for (unsigned i = 0; i < g_CurPictureCount; ++i)
        if (g_CurPictures[i].kind == kind && std::strcmp(g_CurPictures[i].shape, shape) == 0 &&
            g_CurPictures[i].size == size && g_CurPictures[i].turn == 0)
            return &g_CurPictures[i];
    return nullptr;
}

// ---- The frames the tables name ---------------------------------------------------------------

std::map<unsigned, std::string> NamedFrames() {
    // Keyed by frame, so a frame used by many questions is loaded once. emplace keeps the text of
    // the first question that named it, which is enough to find it from a failure message.
    std::map<unsigned, std::string> named;
    auto add = [&](u16 resource, u16 frame, const char* where) {
        if (resource == CUR_SHAPES_RESOURCE)
            named.emplace(frame, where);
    };
    for (const CUR_QUESTION_SET& set : g_CurQuestionSets)
        for (const CUR_QUESTION* table : {set.table, set.britishTable}) {
            if (!table)
                continue;
            // Both tables of a set are walked with the same count, so they must have the same
            // length.
            for (unsigned i = 0; i < set.count; ++i) {
                const CUR_QUESTION& q = table[i];
                add(q.pictureResource, q.pictureFrame, q.text);
                add(q.right.pictureResource, q.right.pictureFrame, q.text);
                for (const CUR_ANSWER& w : q.wrong)
                    add(w.pictureResource, w.pictureFrame, q.text);
            }
        }
    return named;
}

TEST(CurShapes, EveryNamedFrameLoadsThroughTheEngineUnderTheGamesName) {
    const std::map<unsigned, std::string> named = NamedFrames();
    // Guards against an empty or shrunken question table, with which the loop below would pass
    // without testing much.
    ASSERT_GT(named.size(), 100u);
    Machine machine;
    std::snprintf(g_pathprefix, sizeof g_pathprefix, "%s", kDataDir);
    // The game asks for the lower-case name; the file is stored upper case.
    FileRef<ANIM> file = FileManager::MakeRef<ANIM>("cur_shapes.anm");
    Sp::ObjAnim* anim = Sp::ObjAnim::Load(0, file);
    // One more frame than the picture table has entries, because frame 0 is the blank one.
    ASSERT_EQ(anim->FrameCount(), g_CurPictureCount + 1);
    const Anim& decoded = Generated();
    ASSERT_EQ(decoded.problem, "");
    for (const auto& entry : named) {
        const unsigned frame = entry.first;
        const std::string where = "frame " + std::to_string(frame) + " of \"" + entry.second + "\"";
        // Frame 0 exists and would load, but it is blank, so a question that names it is a
        // mistake.
        ASSERT_GE(frame, 1u) << where;
        ASSERT_LT(frame, anim->FrameCount()) << where;
        EXPECT_NE(CurFindPicture(frame), nullptr) << where;
        Sp::ObjFrame* f = Sp::ObjFrame::Load(0, anim, frame);
        EXPECT_EQ(f->is256, 1u) << where;
        EXPECT_GT(f->CellCount(), 0u) << where;
        // Drawn where the Gadgets draw question pictures, every cell is on screen.
        RunFrame([&] { f->Draw(Vec2D{258 << 12, 190 << 12}, 0, 0, 0, 0); });
        // Each frame is given back before the next is loaded; one left unreleased could show up in
        // the final count of cached frames.
        f->Release();
        EXPECT_GT(Bounds(decoded.frames[frame]).area, 40) << where << " is empty";
    }
    anim->Release();
    // Two empty frames run between the last release and the count, so that the count is taken
    // after the engine has moved on from the drawing above.
    RunFrame([] {});
    RunFrame([] {});
    EXPECT_EQ(CachedFrames(), 0u);
}

// ---- What each frame shows --------------------------------------------------------------------

TEST(CurShapes, FractionShapesHaveTheirPartsAndOrangeParts) {
    const Anim& a = Generated();
    ASSERT_EQ(a.problem, "");
    int checked = 0;
    for (unsigned i = 0; i < g_CurPictureCount; ++i) {
        const CUR_PICTURE& p = g_CurPictures[i];
        if (p.kind != CurPictureKind::FractionShape)
            continue;
        // The parts are the areas the dark lines cut the shape into.
        std::vector<Blob> parts = Blobs(
            a.frames[p.frame], false, [&](int v) { return v && !IsDark(a.palette[v]); }, a.palette);
        int orange = 0, smallest = 1 << 20, largest = 0;
        for (const Blob& b : parts) {
            // A part counts as orange when more than half of it is. The next check is stricter and
            // asks for all or nothing, so a badly filled part gets its own message besides any
            // wrong count.
            orange += b.orange * 2 > b.pixels;
            EXPECT_TRUE(b.orange == 0 || b.orange == b.pixels) << Name(p) << ": a part is partly orange";
            smallest = std::min(smallest, b.pixels), largest = std::max(largest, b.pixels);
        }
        EXPECT_EQ(int(parts.size()), p.parts) << Name(p);
        EXPECT_EQ(orange, p.orange) << Name(p);
        // Equal parts: no part much bigger than another (a line's width apart).
        EXPECT_LE(largest, smallest * 3 / 2 + 4) << Name(p) << ": parts are not equal";
        ++checked;
    }
    // Without this the test would pass if no table entry were of this kind any more.
    EXPECT_GT(checked, 50);
}

TEST(CurShapes, SetsHaveTheirObjectsOrangeObjectsAndRows) {
    const Anim& a = Generated();
    ASSERT_EQ(a.problem, "");
    for (unsigned i = 0; i < g_CurPictureCount; ++i) {
        const CUR_PICTURE& p = g_CurPictures[i];
        if (p.kind != CurPictureKind::Set)
            continue;
        std::vector<Blob> objects = Blobs(
            a.frames[p.frame], true, [&](int v) { return v != 0 && !IsCut(a.palette[v]); }, a.palette);
        int orange = 0;
        for (const Blob& b : objects)
            orange += b.orange > 0;
        EXPECT_EQ(int(objects.size()), p.parts) << Name(p);
        EXPECT_EQ(orange, p.orange) << Name(p);
        // Rows: objects whose middles stand at one height.
        std::vector<double> ys;
        for (const Blob& b : objects)
            ys.push_back(b.cy);
        std::sort(ys.begin(), ys.end());
        // The first object opens the first row, so counting starts at 1. For heights 20, 20.4 and
        // 40 the list goes {1}, {2}, {2, 1}: two rows, of two objects and one.
        std::vector<int> perRow{ys.empty() ? 0 : 1};
        for (size_t k = 1; k < ys.size(); ++k) {
            // Each height is compared with the one before it, not with the first of its row, so
            // small differences are tolerated along a row.
            if (ys[k] - ys[k - 1] > 3)
                perRow.push_back(0);
            ++perRow.back();
        }
        EXPECT_EQ(int(perRow.size()), p.rows) << Name(p);
        // Equal rows are required only where they are possible: seven objects in two rows have to
        // differ. The table must give every set a row count other than 0.
        if (p.parts % p.rows == 0) {
            for (int n : perRow)
                EXPECT_EQ(n, p.parts / p.rows) << Name(p) << ": rows are not equal";
        }
        // All objects of a set look alike: the same size.
        for (const Blob& b : objects)
            EXPECT_NEAR(b.pixels, objects[0].pixels, objects[0].pixels / 5 + 2) << Name(p);
    }
}

// The box of a blob's pixels on the decoding canvas.
Box BlobBox(const Blob& b) {
    // The same measurement as Bounds, but for one blob, working back from each pixel's index to
    // its column and row.
    Box box;
    for (int at : b.at) {
        const int x = at % Image::kW, y = at / Image::kW;
        box.minX = std::min(box.minX, x), box.maxX = std::max(box.maxX, x);
        box.minY = std::min(box.minY, y), box.maxY = std::max(box.maxY, y);
    }
    box.area = b.pixels;
    return box;
}

TEST(CurShapes, SetObjectsAreLargeEnoughToCountAndShowTheirColour) {
    // Objects a child counts: no dashes or blobs, each mostly its orange or
    // blue, and a fish in one set about as large as a fish in another.
    const Anim& a = Generated();
    ASSERT_EQ(a.problem, "");
    // The largest object of a kind may be at most this many times the smallest, over all sets: if
    // the smallest fish is 12 pixels long, none may exceed 18.
    const double kSizeFactor = 1.5;
    std::map<std::string, std::pair<int, int>> sizes;  // kind: smallest and largest
    for (unsigned i = 0; i < g_CurPictureCount; ++i) {
        const CUR_PICTURE& p = g_CurPictures[i];
        if (p.kind != CurPictureKind::Set)
            continue;
        std::vector<Blob> objects = Blobs(
            a.frames[p.frame], true, [&](int v) { return v != 0 && !IsCut(a.palette[v]); }, a.palette);
        ASSERT_EQ(int(objects.size()), p.parts) << Name(p);
        // emplace adds the starting range only the first time a kind is met and otherwise returns
        // the one already there, so the range keeps growing over all sets of that kind.
        auto& range = sizes.emplace(p.shape, std::make_pair(1 << 20, 0)).first->second;
        for (const Blob& b : objects) {
            const Box box = BlobBox(b);
            EXPECT_GE(box.W(), 10) << Name(p) << ": an object " << box.W() << " pixels across";
            EXPECT_GE(box.H(), 8) << Name(p) << ": an object " << box.H() << " pixels high";
            int fill = 0;
            // Counts the pixels in either object colour. Comparing this with the orange count
            // further down shows a mix, since the two are equal only when no pixel is blue.
            for (int at : b.at)
                fill += IsOrange(a.palette[a.frames[p.frame].px[at]]) || IsBlue(a.palette[a.frames[p.frame].px[at]]);
            EXPECT_GT(fill * 2, b.pixels)
                << Name(p) << ": an object mostly outline (" << fill << " of " << b.pixels << ")";
            // Orange and blue objects, never a mix.
            EXPECT_TRUE(b.orange == 0 || b.orange == fill) << Name(p);
            // The longer side, so that wide and tall objects are measured on one scale.
            const int size = std::max(box.W(), box.H());
            range.first = std::min(range.first, size), range.second = std::max(range.second, size);
        }
        // A set cut into its rows shows the cut: a dashed line across each
        // gap between two rows, touching no object.
        std::set<int> cutRows;
        const Image& img = a.frames[p.frame];
        for (int at = 0; at < int(img.px.size()); ++at)
            if (img.px[at] && IsCut(a.palette[img.px[at]]))
                cutRows.insert(at / Image::kW);
        // Only sets without orange objects, in two to four rows, carry cut lines; any other set
        // must have none. As cutRows holds pixel rows, a line two pixels high would count as two
        // cuts and fail.
        if (p.orange == 0 && p.rows > 1 && p.rows <= 4) {
            EXPECT_EQ(int(cutRows.size()), p.rows - 1) << Name(p);
            for (int y : cutRows) {
                int above = 0, below = 0;
                for (const Blob& b : objects) {
                    const Box box = BlobBox(b);
                    // Leaves at least one clear row on each side: with the cut at 40, an object
                    // has to end at 38 or higher up, or begin at 42 or lower down.
                    EXPECT_TRUE(box.maxY < y - 1 || box.minY > y + 1)
                        << Name(p) << ": the cut at " << y << " touches an object";
                    above += box.maxY<y, below += box.minY> y;
                }
                // A cut must leave whole rows above it. With 12 objects in 3 rows, 4 or 8 above
                // are right and 6 would mean a row was split.
                EXPECT_EQ(above % (p.parts / p.rows), 0) << Name(p) << ": the cut at " << y << " splits a row";
                EXPECT_GT(above, 0) << Name(p);
                EXPECT_GT(below, 0) << Name(p);
            }
        } else {
            EXPECT_TRUE(cutRows.empty()) << Name(p) << ": a cut in a set that is not cut";
        }
    }
    for (const auto& k : sizes) {
        SCOPED_TRACE(k.first);
        EXPECT_LE(k.second.second, k.second.first * kSizeFactor)
            << "from " << k.second.first << " to " << k.second.second;
    }
}

TEST(CurShapes, FlatShapesHaveTheirSidesAndProportions) {
    const Anim& a = Generated();
    ASSERT_EQ(a.problem, "");
    for (unsigned i = 0; i < g_CurPictureCount; ++i) {
        const CUR_PICTURE& p = g_CurPictures[i];
        if (p.kind != CurPictureKind::FlatShape)
            continue;
        const Image& img = a.frames[p.frame];
        const Box box = Bounds(img);
        const std::string shape = p.shape;
        ASSERT_GT(box.area, 0) << Name(p);
        if (p.curved) {
            // Round: fills its box as an ellipse does.
            EXPECT_NEAR(double(box.area) / (box.W() * box.H()), 3.14159 / 4, 0.05) << Name(p);
            if (shape == "oval") {
                EXPECT_GT(box.W(), box.H() * 13 / 10) << Name(p);
            } else {
                EXPECT_EQ(box.W(), box.H()) << Name(p);
            }
        } else {
            // From here on the shape is judged by its simplified outline, so side lengths and
            // angles are those of the hull's corners and not of single pixel steps.
            const std::vector<P> c = Corners(img, 1.6);
            EXPECT_EQ(int(c.size()), p.sides) << Name(p);
            std::vector<double> sides;
            // Side k runs from corner k to the next, wrapping round at the end. With four corners,
            // sides 0 and 2 therefore face each other, as do 1 and 3.
            for (size_t k = 0; k < c.size(); ++k)
                sides.push_back(Dist(c[k], c[(k + 1) % c.size()]));
            std::vector<double> angles;  // inner angles in degrees
            for (size_t k = 0; k < c.size(); ++k) {
                const P prev = c[(k + c.size() - 1) % c.size()], next = c[(k + 1) % c.size()];
                // The dot product of the two sides leaving the corner, divided by both lengths, is
                // the cosine of the inner angle: 0 gives 90 degrees.
                const double dot = (prev.x - c[k].x) * (next.x - c[k].x) + (prev.y - c[k].y) * (next.y - c[k].y);
                angles.push_back(std::acos(dot / Dist(prev, c[k]) / Dist(next, c[k])) * 180 / 3.14159265);
            }
            const double longest = *std::max_element(sides.begin(), sides.end());
            const double shortest = *std::min_element(sides.begin(), sides.end());
            auto rightCorners = [&] {
                int n = 0;
                // Allows less than 8 degrees either way, as corners can sit only on whole pixels.
                for (double g : angles)
                    n += std::fabs(g - 90) < 8;
                return n;
            };
            // A plain triangle is held to equal sides except in its small size.
            const bool regular = shape == "pentagon" || shape == "hexagon" || shape == "heptagon" ||
                                 shape == "octagon" || shape == "equilateral triangle" ||
                                 (shape == "triangle" && p.size != 1) || shape == "square";
            if (regular || shape == "rhombus") {
                // The small size gets the wider limit, because one pixel is a larger share of a
                // short side.
                EXPECT_LT(longest / shortest, p.size == 1 ? 1.35 : 1.2) << Name(p) << ": sides are not equal";
            }
            if (shape == "square") {
                EXPECT_EQ(rightCorners(), 4) << Name(p);
            }
            if (shape == "rectangle") {
                EXPECT_EQ(rightCorners(), 4) << Name(p);
                if (p.turn == 90) {
                    EXPECT_GT(box.H(), box.W() * 13 / 10) << Name(p) << " does not stand upright";
                } else {
                    // A rectangle of size 2 must be more than three times as wide as high, the
                    // others more than 1.3 times: at a height of 20 that means over 60 or over 26.
                    EXPECT_GT(box.W(), box.H() * (p.size == 2 ? 3 : 13) / (p.size == 2 ? 1 : 10)) << Name(p);
                }
            }
            if (shape == "rhombus") {
                EXPECT_EQ(rightCorners(), 0) << Name(p);
            }
            if (shape == "right triangle") {
                EXPECT_EQ(rightCorners(), 1) << Name(p);
                EXPECT_GT(longest - shortest, 6) << Name(p);
            }
            if (shape == "isosceles triangle" || shape == "scalene triangle") {
                // After sorting, two nearly equal sides must be neighbours, so two comparisons
                // find them. Sides 30, 40 and 41 give 40 < 31.5 false and 41 < 42 true: one equal
                // pair, an isosceles triangle.
                std::sort(sides.begin(), sides.end());
                const int equalPairs = (sides[1] < sides[0] * 1.05) + (sides[2] < sides[1] * 1.05);
                EXPECT_EQ(equalPairs, shape == "isosceles triangle" ? 1 : 0) << Name(p);
                EXPECT_EQ(rightCorners(), 0) << Name(p);
            }
            if (shape == "parallelogram") {
                EXPECT_NEAR(sides[0], sides[2], 2.5) << Name(p);
                EXPECT_NEAR(sides[1], sides[3], 2.5) << Name(p);
                EXPECT_EQ(rightCorners(), 0) << Name(p);
            }
            if (shape == "trapezoid") {
                // Measured two rows in from the top and the bottom, where the outline's stepped
                // edge no longer distorts the width.
                EXPECT_GT(RowWidth(img, box.maxY - 2), RowWidth(img, box.minY + 2) + 10) << Name(p);
            }
            // A square on its corner is widest across its middle; a triangle
            // on its point is widest at the top.
            if (shape == "square" && p.turn == 45) {
                EXPECT_LT(RowWidth(img, box.minY + 2), box.W() / 4) << Name(p);
            }
            if (shape == "triangle" && p.turn == 180) {
                EXPECT_GT(RowWidth(img, box.minY + 3), RowWidth(img, box.maxY - 3) * 3) << Name(p);
            }
            if (shape == "triangle" && p.turn == 0) {
                EXPECT_LT(RowWidth(img, box.minY + 3), RowWidth(img, box.maxY - 3) / 3) << Name(p);
            }
        }
        if (p.size == 1) {
            // The medium picture is looked up unturned. Area does not depend on the turn, apart
            // from pixel rounding, so a turned small picture can still be compared with it.
            const CUR_PICTURE* medium = Find(p.kind, p.shape, 0);
            ASSERT_NE(medium, nullptr) << Name(p);
            EXPECT_LT(box.area * 2, Bounds(a.frames[medium->frame]).area) << Name(p) << " is not small";
        }
    }
}

TEST(CurShapes, SolidsShowTheirFacesOrACurvedSurface) {
    const Anim& a = Generated();
    ASSERT_EQ(a.problem, "");
    // What a person sees of each solid from the front right and above: the
    // corners of each face that shows, the end face of a prism first.
    // clang-format off
    const std::map<std::string, std::vector<int>> kFaces = {
        {"cube", {4, 4, 4}},          {"rectangular prism", {4, 4, 4}}, {"triangular prism", {3, 4}},
        {"pentagonal prism", {5, 4, 4}}, {"hexagonal prism", {6, 4, 4, 4}}, {"square pyramid", {3, 3}},
        {"triangular pyramid", {3, 3}},
    };
    // clang-format on
    for (unsigned i = 0; i < g_CurPictureCount; ++i) {
        const CUR_PICTURE& p = g_CurPictures[i];
        if (p.kind != CurPictureKind::Solid)
            continue;
        const Image& img = a.frames[p.frame];
        std::vector<Blob> areas = Blobs(
            img, false, [&](int v) { return v && !IsDark(a.palette[v]); }, a.palette);
        // Specks of fewer than ten pixels, such as bits cut off where dark edges meet, would
        // otherwise be counted as faces.
        areas.erase(std::remove_if(areas.begin(), areas.end(), [](const Blob& b) { return b.pixels < 10; }),
                    areas.end());
        if (p.curved) {
            // Shaded smoothly: one area of many shades (two for a cylinder's
            // top and side).
            EXPECT_EQ(int(areas.size()), std::string(p.shape) == "cylinder" ? 2 : 1) << Name(p);
            // Takes the most shades found in any single area, so a cylinder passes on its shaded
            // side even if its top is flat.
            size_t shades = 0;
            for (const Blob& b : areas)
                shades = std::max(shades, b.colours.size());
            EXPECT_GE(shades, 6u) << Name(p);
        } else {
            // Stops the test for a solid without an entry, because the lookup with at() further
            // down would throw.
            ASSERT_EQ(kFaces.count(p.shape), 1u) << Name(p);
            // Each face flat, in one shade, and no two alike.
            std::set<int> shades;
            std::vector<int> corners;
            for (const Blob& b : areas) {
                EXPECT_EQ(b.colours.size(), 1u) << Name(p);
                shades.insert(*b.colours.begin());
                // The face is drawn alone on an empty canvas, so that Bounds and Corners see
                // nothing of the faces next to it.
                Image face;
                for (int at : b.at)
                    face.px[at] = 1;
                // Too thin a face (a strip a few pixels across) has no
                // corners to count.
                const Box fb = Bounds(face);
                // Thin also covers slanting strips whose box is wide enough: 200 pixels in a box
                // 40 x 12 are fewer than 6 * 40 = 240, an average thickness below six.
                const bool thin = std::min(fb.W(), fb.H()) < 10 || b.pixels < 6 * std::max(fb.W(), fb.H());
                // 0 marks a face that is too thin to judge. It still counts towards the number of
                // faces but is not matched against the expected corners.
                corners.push_back(thin ? 0 : int(Corners(face, 1.2).size()));
            }
            EXPECT_EQ(shades.size(), areas.size()) << Name(p) << ": two faces in one shade";
            // A copy, from which each match is struck off, so an expected face can be used only
            // once: a fourth face with four corners on a hexagonal prism would find nothing left
            // to match.
            std::vector<int> expected = kFaces.at(p.shape);
            EXPECT_EQ(corners.size(), expected.size()) << Name(p);
            for (int n : corners) {
                if (n == 0)
                    continue;
                const auto match = std::find(expected.begin(), expected.end(), n);
                EXPECT_TRUE(match != expected.end()) << Name(p) << ": a face with " << n << " corners";
                if (match != expected.end())
                    expected.erase(match);
            }
        }
        const Box box = Bounds(img);
        // Size 1 is the small picture, with less than half the medium's area. Any other non-zero
        // size means large for a cube, over 5/4 of the medium's area, and long for the other
        // solids, over twice as wide as high.
        if (p.size != 0) {
            const CUR_PICTURE* medium = Find(p.kind, p.shape, 0);
            ASSERT_NE(medium, nullptr) << Name(p);
            const int mediumArea = Bounds(a.frames[medium->frame]).area;
            if (p.size == 1) {
                EXPECT_LT(box.area * 2, mediumArea) << Name(p) << " is not small";
            } else if (std::string(p.shape) == "cube")
                EXPECT_GT(box.area, mediumArea * 5 / 4) << Name(p) << " is not large";
            else {
                EXPECT_GT(box.W(), box.H() * 2) << Name(p) << " is not long";
            }
        }
    }
}

TEST(CurShapes, FrameZeroIsBlankAndNothingLeavesThePicturesSquare) {
    const Anim& a = Generated();
    ASSERT_EQ(a.problem, "");
    // The frames follow the picture table with a blank one in front, so adding a picture to the
    // table without generating the file again fails here.
    ASSERT_EQ(a.frames.size(), g_CurPictureCount + 1);
    EXPECT_EQ(Bounds(a.frames[0]).area, 0);
    for (size_t f = 1; f < a.frames.size(); ++f) {
        // The 64 x 64 square covers canvas pixels 32 to 95, and the limits below allow 33 to 94,
        // which leaves one clear pixel on every side.
        const Box b = Bounds(a.frames[f]);
        // Within 64 x 64 about the origin, with a clear margin round it.
        EXPECT_GE(b.minX, Image::kW / 2 - 31) << "frame " << f;
        EXPECT_LE(b.maxX, Image::kW / 2 + 30) << "frame " << f;
        EXPECT_GE(b.minY, Image::kH / 2 - 31) << "frame " << f;
        EXPECT_LE(b.maxY, Image::kH / 2 + 30) << "frame " << f;
        for (int v : a.frames[f].px)
            if (v) {
                // An assertion rather than an expectation, so the test ends at the first such
                // pixel instead of printing a line for each one.
                ASSERT_FALSE(a.palette[v].r == 31 && a.palette[v].g == 0 && a.palette[v].b == 31)
                    << "frame " << f << " uses an unset colour " << v;
            }
    }
}

// ---- A contact sheet for people ------------------------------------------------------------------

TEST(CurShapes, WritesAContactSheet) {
    const Anim& a = Generated();
    ASSERT_EQ(a.problem, "");
    // A cell is four pixels wider and higher than the pictures' square, which leaves a gap between
    // neighbours. Every pixel is then drawn as a 2 x 2 block.
    const int cols = 16, cell = 68, scale = 2;
    // Rounds up so that a last row that is only partly filled still gets its place: 100 frames
    // need 7 rows of 16.
    const int rows = int(a.frames.size() + cols - 1) / cols;
    const int w = cols * cell * scale, h = rows * cell * scale;
    // Starts fully transparent, so the cells left over after the last frame stay clear.
    std::vector<unsigned char> rgba(size_t(w) * h * 4, 0);
    for (size_t f = 0; f < a.frames.size(); ++f)
        for (int y = 0; y < cell; ++y)
            for (int x = 0; x < cell; ++x) {
                const int v = a.frames[f].at(Image::kW / 2 - cell / 2 + x, Image::kH / 2 - cell / 2 + y);
                // Undrawn pixels show a grey check of 4 x 4 squares, so that they cannot be
                // mistaken for a grey or white that belongs to the picture.
                const bool check = ((x / 4) + (y / 4)) % 2;
                // Stretches five bits to eight, 31 to 255 and 16 to 131.
                const int r = v ? a.palette[v].r * 255 / 31 : (check ? 150 : 170);
                const int g = v ? a.palette[v].g * 255 / 31 : (check ? 150 : 170);
                const int b = v ? a.palette[v].b * 255 / 31 : (check ? 150 : 170);
                for (int sy = 0; sy < scale; ++sy)
                    for (int sx = 0; sx < scale; ++sx) {
                        // Frame 17 stands in the second row and second column, so its top left
                        // pixel is at row 136 and column 136 of a sheet 2176 wide: 136 * 2176 +
                        // 136 = 296072.
                        const size_t px =
                            ((f / cols * cell + y) * scale + sy) * size_t(w) + (f % cols * cell + x) * scale + sx;
                        rgba[px * 4 + 0] = static_cast<unsigned char>(r);
                        rgba[px * 4 + 1] = static_cast<unsigned char>(g);
                        rgba[px * 4 + 2] = static_cast<unsigned char>(b);
                        rgba[px * 4 + 3] = 255;
                    }
            }
    png_image image;
    // libpng needs the structure cleared before use, its opaque pointer above all, with the
    // version set afterwards.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = w;
    image.height = h;
    image.format = PNG_FORMAT_RGBA;
    const std::string path = std::string(BRINEHOLD_BINARY_DIR) + "cur_shapes_sheet.png";
    // The zero stride tells libpng that the rows follow each other without padding, as they do in
    // rgba. A return of 0 means the sheet could not be written, for example because the build
    // folder is missing.
    EXPECT_NE(png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr), 0) << path;
}

}  // namespace
