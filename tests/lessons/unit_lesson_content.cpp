// What the generated lessons teach, read as a teacher would: every flat shape
// a lesson names measured from the corners it is drawn from, every net held
// against its solid's faces, what each frame lights against what its sentence
// names, and every clip's words and pace. The generator reports its lessons
// with "datagen --lesson-facts"; the measures, the number words and the
// terms each lesson must teach are this file's own.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "DataGen.h"
#include "formats/FmtPng.h"

namespace {

using nlohmann::json;

struct Pt {
    double x, y;
};
using Poly = std::vector<Pt>;

const double kPi = 3.14159265358979323846;

// ---- Measures ------------------------------------------------------------------------

double Dist(Pt a, Pt b) { return std::hypot(b.x - a.x, b.y - a.y); }

std::vector<double> SidesOf(const Poly& p) {
    std::vector<double> s;
    for (size_t i = 0; i < p.size(); ++i)
        s.push_back(Dist(p[i], p[(i + 1) % p.size()]));
    return s;
}

// The inner angle at each corner, in degrees.
std::vector<double> AnglesOf(const Poly& p) {
    std::vector<double> a;
    for (size_t i = 0; i < p.size(); ++i) {
        const Pt prev = p[(i + p.size() - 1) % p.size()], cur = p[i], next = p[(i + 1) % p.size()];
        const double ux = prev.x - cur.x, uy = prev.y - cur.y, vx = next.x - cur.x, vy = next.y - cur.y;
        a.push_back(std::acos(std::clamp((ux * vx + uy * vy) / (std::hypot(ux, uy) * std::hypot(vx, vy)), -1.0, 1.0)) *
                    180 / kPi);
    }
    return a;
}

// The angle between the lines of sides i and j, 0 to 90 degrees.
double LineAngle(const Poly& p, size_t i, size_t j) {
    const size_t n = p.size();
    const double a = std::atan2(p[(i + 1) % n].y - p[i].y, p[(i + 1) % n].x - p[i].x);
    const double b = std::atan2(p[(j + 1) % n].y - p[j].y, p[(j + 1) % n].x - p[j].x);
    double d = std::fmod(std::fabs(a - b) * 180 / kPi, 180.0);
    return std::min(d, 180 - d);
}

bool Convex(const Poly& p) {
    int sign = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Pt a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
        const double cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        const int s = cross > 0 ? 1 : -1;
        if (sign && s != sign)
            return false;
        sign = s;
    }
    return true;
}

// Lengths a child sees as equal: within a pixel. Lengths a child sees as
// different: more than 15 % apart. Angles: a degree; "clearly not" ten.
bool Same(double a, double b) { return std::fabs(a - b) <= 1.0; }
bool Apart(double a, double b) { return std::max(a, b) > 1.15 * std::min(a, b); }
bool Right(double deg) { return std::fabs(deg - 90) <= 1.0; }
bool Parallel(const Poly& p, size_t i, size_t j) { return LineAngle(p, i, j) <= 1.0; }

// "" when p is what kind names, else what is wrong.
std::string Against(const std::string& kind, const Poly& p) {
    const std::vector<double> s = SidesOf(p), a = AnglesOf(p);
    const auto all = [](const std::vector<double>& v, auto pred) { return std::all_of(v.begin(), v.end(), pred); };
    const auto allSame = [&](const std::vector<double>& v) { return all(v, [&](double x) { return Same(x, v[0]); }); };
    const bool allRight = all(a, [](double x) { return Right(x); });
    if (kind.rfind("regular ", 0) == 0) {
        const size_t n = std::stoul(kind.substr(8));
        if (p.size() != n)
            return "has " + std::to_string(p.size()) + " corners";
        if (!allSame(s))
            return "sides differ";
        for (double x : a)
            if (std::fabs(x - 180.0 * (n - 2) / n) > 1.0)
                return "an angle is " + std::to_string(x);
        return Convex(p) ? "" : "not convex";
    }
    const size_t want = kind == "square" || kind == "rectangle" || kind == "rhombus" || kind == "parallelogram" ||
                                kind == "kite" || kind == "trapezoid"
                            ? 4
                            : 3;
    if (p.size() != want)
        return "has " + std::to_string(p.size()) + " corners";
    if (!Convex(p))
        return "not convex";
    if (kind == "square")
        return allSame(s) && allRight ? "" : "sides not equal or corners not square";
    if (kind == "rectangle") {
        if (!allRight || !Same(s[0], s[2]) || !Same(s[1], s[3]))
            return "corners not square or opposite sides differ";
        return Apart(s[0], s[1]) ? "" : "looks like a square";
    }
    if (kind == "rhombus") {
        if (!allSame(s))
            return "sides differ";
        return std::fabs(a[0] - 90) > 10 ? "" : "looks like a square";
    }
    if (kind == "parallelogram") {
        if (!Parallel(p, 0, 2) || !Parallel(p, 1, 3) || !Same(s[0], s[2]) || !Same(s[1], s[3]))
            return "opposite sides not equal and parallel";
        if (std::fabs(a[0] - 90) <= 10)
            return "looks like a rectangle";
        return Apart(s[0], s[1]) ? "" : "looks like a rhombus";
    }
    if (kind == "kite") {
        // Two pairs of equal sides next to each other, the pairs clearly different.
        for (size_t k = 0; k < 2; ++k) {
            const double a0 = s[k], a1 = s[(k + 1) % 4], b0 = s[(k + 2) % 4], b1 = s[(k + 3) % 4];
            if (Same(a0, b1) && Same(a1, b0) && Apart(a0, a1))
                return "";
        }
        return "not two pairs of equal neighbouring sides";
    }
    if (kind == "trapezoid") {
        const bool p02 = Parallel(p, 0, 2), p13 = Parallel(p, 1, 3);
        if (p02 == p13)
            return p02 ? "two pairs of parallel sides" : "no parallel sides";
        return LineAngle(p, p02 ? 1 : 0, p02 ? 3 : 2) > 5 ? "" : "its other sides look parallel";
    }
    // Triangles.
    for (double x : a)
        if (x < 15)
            return "too thin to see as a triangle";
    if (kind == "triangle")
        return "";
    if (kind == "equilateral")
        return allSame(s) ? "" : "sides differ";
    if (kind == "isosceles") {
        for (size_t k = 0; k < 3; ++k)
            if (Same(s[k], s[(k + 1) % 3]) && Apart(s[k], s[(k + 2) % 3]))
                return "";
        return "not exactly two equal sides";
    }
    if (kind == "scalene") {
        for (size_t k = 0; k < 3; ++k)
            if (!Apart(s[k], s[(k + 1) % 3]))
                return "two sides within 15 %";
        return "";
    }
    if (kind == "right triangle")
        return std::any_of(a.begin(), a.end(), Right) ? "" : "no right angle";
    return "no definition for this kind";
}

// ---- The generator's report ----------------------------------------------------------

std::string RunDatagen() {
    int fds[2];
    if (pipe(fds) != 0)
        return "";
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], 1);
        close(fds[0]);
        close(fds[1]);
        execl(DATAGEN_PATH, DATAGEN_PATH, "--lesson-facts", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    std::string out;
    char buf[4096];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;)
        out.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? out : "";
}

const json& Facts() {
    static const json facts = [] {
        const std::string text = RunDatagen();
        return text.empty() ? json::array() : json::parse(text);
    }();
    return facts;
}

Poly PolyOf(const json& pts) {
    Poly p;
    for (const json& pt : pts)
        p.push_back({pt[0].get<double>(), pt[1].get<double>()});
    return p;
}

std::string Lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// One frame of a generated lesson file as the player reads it: how long it
// lasts, the clip it says and the pictures it shows.
struct FileFrame {
    unsigned ms = 0;
    std::string clip;
    std::vector<std::string> urls;
};

std::vector<FileFrame> LessonFile(const std::string& folder) {
    DataGen::Bytes text;
    std::vector<FileFrame> out;
    if (!DataGen::ReadFile(std::string(BRINEHOLD_TITLE_DIR) + "Tutorials/Art/" + folder + "/" + folder + ".json", text))
        return out;
    const json j = json::parse(text.begin(), text.end());
    std::map<int, std::string> pool;
    for (const json& fr : j["Animation"]) {
        FileFrame f;
        f.ms = fr["Duration"];
        if (fr.contains("Operations"))
            for (const json& op : fr["Operations"])
                if (op["Opcode"] == 5 && !op["Oparg"].empty())
                    f.clip = op["Oparg"][0].get<std::string>() + ".ogg";
        for (const json& c : fr["Children"]) {
            const int id = c["ID"];
            if (c.contains("URL"))
                pool[id] = c["URL"];
            f.urls.push_back(pool[id]);
        }
        out.push_back(f);
    }
    return out;
}

// The words of a sentence, lower case, split at anything but letters and
// hyphens.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : text + " ") {
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '-') {
            cur += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else if (!cur.empty()) {
            out.push_back(cur);
            cur.clear();
        }
    }
    return out;
}

// Whether the sentence names what the label calls a group: each of the
// label's words (but "a", "an", "the") begins a word of the sentence, so
// "rhombus" is named by "rhombuses" and "net" by "nets", or is that word
// made plural ("faces" by "each face").
bool Names(const std::string& sentence, const std::string& label) {
    const std::vector<std::string> said = Words(sentence);
    for (const std::string& w : Words(label)) {
        if (w == "a" || w == "an" || w == "the")
            continue;
        const std::string one = w.size() > 3 && w.back() == 's' ? w.substr(0, w.size() - 1) : w;
        if (std::none_of(said.begin(), said.end(),
                         [&](const std::string& s) { return s.rfind(w, 0) == 0 || s == one; }))
            return false;
    }
    return true;
}

const char* const kNumberWords[] = {"zero",  "one",   "two",  "three", "four",   "five",  "six",
                                    "seven", "eight", "nine", "ten",   "eleven", "twelve"};

class LessonContent : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(Facts().size(), 42u) << "datagen --lesson-facts gave no 42 lessons"; }
};

// ---- Shapes --------------------------------------------------------------------------

// The measures themselves, on shapes that look right at a glance and are not.
TEST(ShapeDefinitions, TellTrueShapesFromNearMisses) {
    const double h = 25 * std::sqrt(3.0);
    const struct {
        const char* kind;
        Poly pts;
        bool ok;
    } cases[] = {
        {"rhombus", {{0, 50}, {50, 50}, {75, 50 - h}, {25, 50 - h}}, true},
        {"rhombus", {{180, 16}, {210, 16}, {200, 64}, {170, 64}}, false},  // sides 30, 49: a slanted parallelogram
        {"rhombus", {{0, 0}, {40, 0}, {40, 40}, {0, 40}}, false},          // a square
        {"scalene", {{20, 140}, {185, 140}, {79.8, 47.7}}, true},
        {"scalene", {{70, 16}, {196, 136}, {24, 116}}, false},  // two sides of 174.0 and 173.2
        {"isosceles", {{108, 10}, {158, 138}, {58, 138}}, true},
        {"isosceles", {{108, 10}, {161, 138}, {58, 138}}, false},  // sides more than a pixel apart
        {"square", {{0, 0}, {40, 0}, {40, 40}, {0, 40}}, true},
        {"rectangle", {{0, 0}, {40, 0}, {40, 40}, {0, 40}}, false},
        {"parallelogram", {{40, 14}, {110, 14}, {90, 62}, {20, 62}}, true},
        {"parallelogram", {{0, 0}, {70, 0}, {70, 40}, {0, 40}}, false},
        {"kite", {{56, 78}, {82, 98}, {56, 144}, {30, 98}}, true},
        {"kite", {{0, 20}, {20, 0}, {40, 20}, {20, 40}}, false},  // a turned square
        {"trapezoid", {{30, 86}, {70, 86}, {90, 136}, {10, 136}}, true},
        {"trapezoid", {{40, 14}, {110, 14}, {90, 62}, {20, 62}}, false},
        {"right triangle", {{150, 54}, {206, 54}, {150, 14}}, true},
        {"equilateral", {{0, 0}, {40, 0}, {20, 30}}, false},
        {"regular 6", {{0, 0}, {40, 0}, {60, 30}, {40, 60}, {0, 60}, {-20, 30}}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Against(c.kind, c.pts).empty(), c.ok) << c.kind << ": " << Against(c.kind, c.pts);
}

TEST_F(LessonContent, EveryNamedFlatShapeIsWhatItsNameSaysAndIsDrawn) {
    std::set<std::string> kinds;
    for (const json& l : Facts()) {
        const std::string folder = l["folder"];
        DataGen::RgbaImage base;
        DataGen::Bytes png;
        ASSERT_TRUE(DataGen::ReadFile(std::string(BRINEHOLD_TITLE_DIR) + "Tutorials/Art/" + folder + "/base.png", png));
        ASSERT_EQ(DataGen::DecodePng(png, base), "");
        for (const json& s : l["shapes"]) {
            const std::string kind = s["kind"];
            const Poly p = PolyOf(s["points"]);
            kinds.insert(kind.rfind("regular ", 0) == 0 ? "regular" : kind);
            EXPECT_EQ(Against(kind, p), "") << folder << ": the " << kind;
            // The shape measured is the one drawn: ink at each side's middle.
            for (size_t i = 0; i < p.size(); ++i) {
                const Pt m = {(p[i].x + p[(i + 1) % p.size()].x) / 2, (p[i].y + p[(i + 1) % p.size()].y) / 2};
                bool ink = false;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        ink |= base.Get(static_cast<int>(std::lround(m.x)) + dx,
                                        static_cast<int>(std::lround(m.y)) + dy) != 0xFFFFFFFF;
                EXPECT_TRUE(ink) << folder << ": the " << kind << "'s side " << i << " is not drawn";
            }
        }
    }
    for (const char* k : {"square", "rectangle", "rhombus", "parallelogram", "kite", "trapezoid", "equilateral",
                          "isosceles", "scalene", "right triangle", "regular"})
        EXPECT_EQ(kinds.count(k), 1u) << "no lesson names a " << k;
}

bool SameLengths(std::vector<double> a, std::vector<double> b) {
    if (a.size() != b.size())
        return false;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    for (size_t i = 0; i < a.size(); ++i)
        if (std::fabs(a[i] - b[i]) > 1.0)
            return false;
    return true;
}

// Whether two faces share a whole side (the fold line).
bool ShareSide(const Poly& a, const Poly& b) {
    const auto near = [](Pt p, Pt q) { return Dist(p, q) <= 0.5; };
    for (size_t i = 0; i < a.size(); ++i)
        for (size_t j = 0; j < b.size(); ++j) {
            const Pt a0 = a[i], a1 = a[(i + 1) % a.size()], b0 = b[j], b1 = b[(j + 1) % b.size()];
            if ((near(a0, b0) && near(a1, b1)) || (near(a0, b1) && near(a1, b0)))
                return true;
        }
    return false;
}

TEST_F(LessonContent, EveryNetHasItsSolidsFacesJoinedAlongTheirSides) {
    int nets = 0;
    for (const json& l : Facts()) {
        const std::string folder = l["folder"];
        for (const json& n : l["nets"]) {
            ++nets;
            const std::string solid = n["solid"];
            const double k = n["scale"], w = n["w"].get<double>() * k, h = n["h"].get<double>() * k,
                         d = n["d"].get<double>() * k;
            std::vector<Poly> faces;
            for (const json& f : n["faces"])
                faces.push_back(PolyOf(f));
            // What the solid's faces are, side lengths each.
            std::vector<std::vector<double>> want;
            if (solid == "cube" || solid == "cuboid") {
                want = {{w, h, w, h}, {w, h, w, h}, {w, d, w, d}, {w, d, w, d}, {h, d, h, d}, {h, d, h, d}};
            } else if (solid == "triangular prism") {
                const double slant = std::hypot(w / 2, h);
                want = {{w, slant, slant}, {w, slant, slant}, {w, d, w, d}, {slant, d, slant, d}, {slant, d, slant, d}};
            } else if (solid == "square pyramid") {
                // h is the apex's height over the base's centre: each sloping
                // edge runs from a base corner, half a diagonal from the centre.
                const double edge = std::hypot(h, w / std::sqrt(2.0));
                want = {{w, w, w, w}, {w, edge, edge}, {w, edge, edge}, {w, edge, edge}, {w, edge, edge}};
            } else {
                ADD_FAILURE() << folder << ": no faces known for a " << solid;
                continue;
            }
            // Each face matches one of the solid's, each used once.
            std::vector<bool> used(want.size(), false);
            ASSERT_EQ(faces.size(), want.size()) << folder << ": the " << solid << "'s net";
            for (size_t f = 0; f < faces.size(); ++f) {
                if (faces[f].size() == 4) {
                    for (double a : AnglesOf(faces[f]))
                        EXPECT_TRUE(Right(a)) << folder << ": face " << f << " is not a rectangle";
                }
                bool found = false;
                for (size_t i = 0; i < want.size() && !found; ++i)
                    if (!used[i] && SameLengths(SidesOf(faces[f]), want[i]))
                        used[i] = found = true;
                EXPECT_TRUE(found) << folder << ": the " << solid << "'s net face " << f << " is no face of it";
            }
            // One piece, each face joined to the rest along a whole side.
            std::vector<bool> joined(faces.size(), false);
            joined[0] = true;
            for (bool grew = true; grew;) {
                grew = false;
                for (size_t a = 0; a < faces.size(); ++a)
                    for (size_t b = 0; b < faces.size(); ++b)
                        if (joined[a] && !joined[b] && ShareSide(faces[a], faces[b]))
                            joined[b] = grew = true;
            }
            EXPECT_TRUE(std::all_of(joined.begin(), joined.end(), [](bool j) { return j; }))
                << folder << ": the " << solid << "'s net falls apart";
        }
        // A child is told what the net beside the solid is.
        if (!l["nets"].empty()) {
            std::string all;
            for (const json& c : l["clips"])
                all += " " + Lower(c["words"]);
            EXPECT_TRUE(std::regex_search(all, std::regex("\\bnets?\\b[^.]*opened out flat")))
                << folder << " never says what its net is";
        }
    }
    EXPECT_GE(nets, 10);
}

// A child told "cube" sees a cube: every cube drawn has its three measures
// equal within a pixel, and its net is six equal squares big enough to see.
// A lesson that speaks of a cube draws one, and a box that is no cube is
// called by its own name.
TEST_F(LessonContent, EveryCubeIsTrueAndItsNetSixEqualSquares) {
    int cubes = 0, cubeNets = 0;
    for (const json& l : Facts()) {
        const std::string folder = l["folder"];
        std::string all;
        for (const json& c : l["clips"])
            all += " " + Lower(c["words"]);
        std::vector<json> boxes;
        if (l.contains("solids"))
            for (const json& s : l["solids"])
                boxes.push_back(s);
        for (const json& n : l["nets"])
            boxes.push_back(n);
        bool cube = false;
        for (const json& b : boxes) {
            const std::string solid = b["solid"];
            const double w = b["w"], h = b["h"], d = b["d"];
            if (solid == "cube") {
                cube = true;
                ++cubes;
                EXPECT_TRUE(Same(w, h) && Same(h, d) && Same(w, d))
                    << folder << ": a cube of " << w << " x " << h << " x " << d;
            } else if (solid == "cuboid") {
                EXPECT_TRUE(all.find("rectangular prism") != std::string::npos ||
                            all.find("cuboid") != std::string::npos)
                    << folder << ": a " << w << " x " << h << " x " << d << " box that the lesson never calls a cuboid";
            }
            if (solid != "cube" || !b.contains("faces"))
                continue;
            ++cubeNets;
            ASSERT_EQ(b["faces"].size(), 6u) << folder;
            const std::vector<double> first = SidesOf(PolyOf(b["faces"][0]));
            for (const json& f : b["faces"]) {
                const Poly p = PolyOf(f);
                const std::vector<double> sides = SidesOf(p);
                EXPECT_EQ(Against("square", p), "") << folder << ": a face of the cube's net";
                EXPECT_GE(sides[0], 16.0) << folder << ": the cube's net has faces of " << sides[0] << " px";
                EXPECT_TRUE(Same(sides[0], first[0])) << folder << ": net faces of " << sides[0] << " and " << first[0];
            }
        }
        const bool saysCube = std::regex_search(all, std::regex("\\b(a|the) cube\\b"));
        EXPECT_TRUE(!saysCube || cube) << folder << " speaks of a cube but draws none";
    }
    EXPECT_GE(cubes, 8);
    EXPECT_GE(cubeNets, 5);
}

// A face counted on a net is lit on the solid too, where the solid shows
// it: of a lesson's face pictures, at least two for each net light orange
// away from all the nets (a box shows three faces, a pyramid and a prism
// two).
TEST_F(LessonContent, FacesCountedOnANetAreLitOnTheirSolidToo) {
    int lessons = 0;
    for (const json& l : Facts()) {
        const std::string folder = l["folder"];
        if (l["nets"].empty())
            continue;
        ++lessons;
        struct Bounds {
            double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
        };
        std::vector<Bounds> nets;
        for (const json& n : l["nets"]) {
            Bounds b;
            for (const json& f : n["faces"])
                for (const Pt& p : PolyOf(f)) {
                    b.left = std::min(b.left, p.x), b.right = std::max(b.right, p.x);
                    b.top = std::min(b.top, p.y), b.bottom = std::max(b.bottom, p.y);
                }
            nets.push_back(b);
        }
        const auto onANet = [&](int x, int y) {
            return std::any_of(nets.begin(), nets.end(), [&](const Bounds& b) {
                return x >= b.left - 3 && x <= b.right + 3 && y >= b.top - 3 && y <= b.bottom + 3;
            });
        };
        // Facts that name no pictures have them in the order of the runs.
        json pictures = l.contains("pictures") ? l["pictures"] : json::array();
        if (!l.contains("pictures")) {
            int part = 0;
            for (const json& run : l["runs"])
                for (int i = 0; i < run["parts"].get<int>(); ++i, ++part)
                    pictures.push_back({{"url", (part < 10 ? "part0" : "part") + std::to_string(part) + ".png"},
                                        {"label", run["heading"]}});
        }
        int onSolid = 0;
        for (const json& pic : pictures) {
            const std::string label = pic["label"];
            if (label.size() < 5 || label.compare(label.size() - 5, 5, "faces") != 0)
                continue;
            DataGen::Bytes png;
            DataGen::RgbaImage img;
            ASSERT_TRUE(DataGen::ReadFile(
                std::string(BRINEHOLD_TITLE_DIR) + "Tutorials/Art/" + folder + "/" + pic["url"].get<std::string>(),
                png));
            ASSERT_EQ(DataGen::DecodePng(png, img), "");
            int away = 0;
            for (int y = 0; y < img.height; ++y)
                for (int x = 0; x < img.width; ++x)
                    away += img.Get(x, y) == 0xFF8000FF && !onANet(x, y);
            onSolid += away > 50;
        }
        EXPECT_GE(onSolid, 2 * static_cast<int>(l["nets"].size())) << folder << ": its faces are lit on the net only";
    }
    EXPECT_GE(lessons, 16);
}

// What each frame lights, read from the lesson file the player plays, is
// what its sentence names: the facts give the labels each sentence names
// and the label of every picture, and the words must name each label lit.
// A count lights the parts counted so far, as many as its tally shows.
TEST_F(LessonContent, EachFrameLightsWhatItsSentenceNames) {
    int checked = 0;
    for (const json& l : Facts()) {
        const std::string folder = l["folder"];
        ASSERT_TRUE(l.contains("frames") && l.contains("pictures")) << folder << ": the facts say nothing of frames";
        const std::vector<FileFrame> file = LessonFile(folder);
        ASSERT_EQ(file.size(), l["frames"].size()) << folder;
        std::map<std::string, std::string> labelOf;
        for (const json& p : l["pictures"])
            labelOf[p["url"]] = p["label"];
        std::string heading;
        for (size_t i = 0; i < file.size(); ++i) {
            const json& fr = l["frames"][i];
            const std::string where = folder + " frame " + std::to_string(i);
            const std::string words = fr["words"];
            std::set<std::string> lit, litLabels, names;
            size_t tally = 0;
            for (const std::string& url : file[i].urls) {
                if (url == "tally.png")
                    ++tally;
                else if (url.rfind("part", 0) == 0) {
                    lit.insert(url);
                    ASSERT_EQ(labelOf.count(url), 1u) << where << ": " << url;
                    litLabels.insert(labelOf[url]);
                }
            }
            for (const json& n : fr["names"])
                names.insert(n.get<std::string>());
            std::set<std::string> factLit;
            for (const json& u : fr["lit"])
                factLit.insert(u.get<std::string>());
            EXPECT_EQ(lit, factLit) << where << ": the file lights other pictures than the facts say";
            EXPECT_EQ(file[i].clip, fr["clip"].get<std::string>()) << where;
            EXPECT_EQ(litLabels, names) << where << " \"" << words << "\": what is lit is not what is named";
            if (fr["section"] == "parts") {
                if (fr["tally"] == 1)
                    heading = words;
                EXPECT_EQ(tally, fr["tally"].get<size_t>()) << where;
                EXPECT_EQ(lit.size(), tally) << where << ": the tally and the parts lit differ";
                for (const std::string& n : names)
                    EXPECT_TRUE(Names(heading, n)) << where << ": \"" << heading << "\" does not name " << n;
            } else {
                EXPECT_EQ(tally, 0u) << where << ": a tally outside a count";
                for (const std::string& n : names)
                    EXPECT_TRUE(Names(words, n)) << where << ": \"" << words << "\" does not name " << n;
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 500);
}

// ---- Words ---------------------------------------------------------------------------

// Intro and rule clips are whole sentences, or end at a comma where the text
// marks a phrase boundary; together they say the whole text.
TEST_F(LessonContent, EveryClipIsAWholeSentenceOrEndsAtAMarkedPhrase) {
    for (const json& l : Facts()) {
        const std::string folder = l["folder"];
        for (const char* section : {"intro", "rule"}) {
            const std::string text = l[section];
            std::string said, plain;
            for (char c : text)
                if (c != '|')
                    plain += c;
            plain = std::regex_replace(plain, std::regex(" +"), " ");
            for (const json& c : l["clips"]) {
                if (c["section"] != section)
                    continue;
                const std::string words = c["words"];
                const char last = words.empty() ? ' ' : words.back();
                const bool sentenceEnd = last == '.' || last == '?' || last == '!';
                // A marked break comes after a comma: between two phrases,
                // never inside one.
                const bool marked = last == ',' && text.find(words + " |") != std::string::npos;
                EXPECT_TRUE(sentenceEnd || marked) << folder << ": \"" << words << "\" stops inside a sentence";
                said += (said.empty() ? "" : " ") + words;
            }
            if (!l["uk"].get<bool>()) {
                EXPECT_EQ(said, plain) << folder << ": the " << section << "'s clips do not say it all";
            }
        }
    }
}

TEST_F(LessonContent, EachCountedRunEndsOnTheNumberItsRuleSays) {
    for (const json& l : Facts()) {
        const std::string folder = l["folder"], rule = Lower(l["rule"]);
        std::vector<std::string> parts;
        for (const json& c : l["clips"])
            if (c["section"] == "parts")
                parts.push_back(c["words"]);
        size_t at = 0;
        for (const json& run : l["runs"]) {
            const std::string heading = run["heading"];
            const size_t n = run["parts"];
            ASSERT_LE(at + n, parts.size()) << folder;
            if (n > 1) {
                ASSERT_LT(n, sizeof kNumberWords / sizeof kNumberWords[0]);
                EXPECT_EQ(parts[at], heading + ", one") << folder;
                for (size_t i = 1; i < n; ++i)
                    EXPECT_EQ(parts[at + i], kNumberWords[i + 1]) << folder << ": " << heading;
                // The rule says the same number of the same thing.
                const std::string noun = Lower(heading.substr(heading.find_last_of(' ') + 1));
                const std::regex says("\\b" + std::string(kNumberWords[n]) + "\\b( [a-z-]+){0,3} " + noun + "\\b");
                EXPECT_TRUE(std::regex_search(rule, says))
                    << folder << ": counts " << n << " " << heading << " but the rule says \"" << rule << "\"";
            } else {
                EXPECT_EQ(parts[at], heading) << folder;
            }
            at += n;
        }
        EXPECT_EQ(at, parts.size()) << folder;
    }
}

// Children of about six need about a second for each number counted: in
// the first grade's lessons no counted number is said in less than 0.9 s.
TEST_F(LessonContent, GradeOneLessonsCountAtMostOneNumberInEachNinetyHundredths) {
    std::set<std::string> numbers(std::begin(kNumberWords), std::end(kNumberWords));
    int counted = 0;
    for (const json& l : Facts()) {
        const std::string folder = l["folder"];
        if (folder.find("GEO.1.") == std::string::npos)
            continue;
        std::map<std::string, std::string> wordsOf;
        for (const json& c : l["clips"])
            if (c["section"] == "parts")
                wordsOf[c["file"]] = c["words"];
        for (const FileFrame& f : LessonFile(folder)) {
            const auto it = wordsOf.find(f.clip);
            if (it == wordsOf.end())
                continue;
            const std::vector<std::string> w = Words(it->second);
            if (w.empty() || numbers.count(w.back()) == 0)
                continue;
            ++counted;
            EXPECT_GE(f.ms, 900u) << folder << ": \"" << it->second << "\" lasts " << f.ms << " ms";
        }
    }
    EXPECT_GT(counted, 40);
}

TEST_F(LessonContent, LessonsWithoutABritishVersionUseWordsRightInBoth) {
    for (const json& l : Facts()) {
        if (l["uk"].get<bool>())
            continue;
        std::string all = Lower(l["title"].get<std::string>() + " " + l["caption"].get<std::string>());
        for (const json& c : l["clips"])
            all += " " + Lower(c["words"]);
        for (const char* word : {"color", "colour", "trapezoid", "trapezium"})
            EXPECT_EQ(all.find(word), std::string::npos) << l["folder"].get<std::string>() << " says " << word;
    }
}

// What the questions that open each lesson ask, in the words the lesson
// must say for them (the British questions' "cuboid" for "rectangular
// prism").
TEST_F(LessonContent, EachLessonTeachesWhatItsQuestionsAsk) {
    // clang-format off
    const std::map<std::string, std::vector<std::string>> terms = {
        {"1.1.2-Circle", {"no corners", "oval has no straight sides"}},
        {"1.1.3-Square", {"flat", "turned"}},
        {"1.2.1-Faces", {"cube has six flat faces", "cylinder has two flat faces", "cone has one flat face",
                         "sphere has no flat faces", "pyramid has five flat faces", "base is a square",
                         "prism has five flat faces", "base is a triangle", "base is a circle",
                         "rectangular prism has six flat faces", "triangle for its base has four flat faces",
                         "six-sided base has eight flat faces", "five-sided base has seven",
                         "circle and a triangle are flat", "cylinder and a sphere are not flat"}},
        {"1.2.2-Sphere", {"roll", "no flat faces", "cylinder can roll"}},
        {"1.2.4-Rec_Prism", {"shoe box"}},
        {"2.1.3-Parallelogram", {"rhombus", "parallel", "kite is not a parallelogram"}},
        {"2.1.5-Hexagon", {"octagon"}},
        {"2.2.1-Shape", {"solid", "flat", "a cube", "a sphere", "a cone", "a cylinder"}},
        {"2.2.2-Cube", {"edges", "vertices"}},
        {"2.2.3-Rec_Prism", {"edges", "vertices"}},
        {"2.2.4-Cone", {"roll", "curved surface"}},
        {"2.2.5-Pyramid", {"square base", "triangle for its base", "five flat faces", "eight edges", "five corners", "vertices"}},
        {"2.2.6-Cylinder", {"roll", "flat circles", "a cone"}},
        {"3.1.1-Polygon", {"not a polygon"}},
        {"3.1.2-Equ_Triangle", {"angles are equal"}},
        {"3.1.4-Sca_Triangle", {"no two", "right angle"}},
        {"3.1.5-Quadrilateral", {"a rhombus", "one pair of parallel sides", "four straight sides"}},
        {"3.1.6-Parallelogram", {"rhombus", "rectangles", "squares", "one pair of parallel sides"}},
        {"3.2.1-2D_3D", {"two-dimensional", "three-dimensional"}},
        {"3.2.2-Shape", {"solid", "a hexagon", "an octagon", "a cone", "a cylinder", "a cube"}},
        {"3.2.3-Faces_Corners", {"triangular prism", "nine edges", "end faces", "vertices", "pentagonal prism has seven faces and ten vertices",
                                 "hexagonal prism has eight faces and eighteen edges", "cylinder has two flat faces"}},
        {"3.2.4-Sphere", {"no edges", "any direction", "circle is flat"}},
        {"3.2.6-Prism", {"five faces", "both ends", "rectangular prism is a prism", "twelve edges", "eight vertices", "hexagonal prism has eight faces"}},
        {"3.2.7-Cone", {"vertex", "flat circle", "stacks", "cylinder can roll, and it can stack"}},
        {"3.2.8-Pyramid", {"triangular pyramid", "vertices"}},
        {"3.2.9-Cylinder", {"two flat circles", "stack"}},
    };
    // clang-format on
    size_t seen = 0;
    for (const json& l : Facts()) {
        const std::string folder = l["folder"];
        const size_t dot = folder.find("GEO.");
        std::string key = folder.substr(dot + 4);
        if (key.size() > 3 && key.compare(key.size() - 3, 3, "_UK") == 0)
            key.resize(key.size() - 3);
        const auto it = terms.find(key);
        if (it == terms.end())
            continue;
        ++seen;
        std::string all;
        for (const json& c : l["clips"])
            all += " " + Lower(c["words"]);
        for (std::string t : it->second) {
            const size_t box = t.find("rectangular prism");
            if (l["uk"].get<bool>() && box != std::string::npos)
                t.replace(box, std::strlen("rectangular prism"), "cuboid");
            EXPECT_NE(all.find(t), std::string::npos) << folder << " never says \"" << t << "\"";
        }
        // The British questions call the triangular pyramid a tetrahedron.
        if (key == "3.2.8-Pyramid" && l["uk"].get<bool>()) {
            EXPECT_NE(all.find("tetrahedron"), std::string::npos) << folder;
        }
    }
    EXPECT_GE(seen, terms.size());
}

}  // namespace
