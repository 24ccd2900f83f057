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
#include <iterator>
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

// The two copies of G.1.2.1, the flat-faces lesson (US and UK).
std::vector<const json*> FacesLessons() {
    std::vector<const json*> out;
    for (const json& l : Facts())
        if (l["folder"].get<std::string>().find("GEO.1.2.1-") != std::string::npos)
            out.push_back(&l);
    return out;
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

// A lesson folder's id and name, the British copy's as its plain one's:
// "1.2.1-Faces".
std::string LessonKey(const std::string& folder) {
    std::string key = folder.substr(folder.find("GEO.") + 4);
    if (key.size() > 3 && key.compare(key.size() - 3, 3, "_UK") == 0)
        key.resize(key.size() - 3);
    return key;
}

// A picture of a generated lesson, decoded; empty (no width) when it cannot
// be read.
DataGen::RgbaImage LessonPicture(const std::string& folder, const std::string& name) {
    DataGen::Bytes png;
    DataGen::RgbaImage img;
    if (!DataGen::ReadFile(std::string(BRINEHOLD_TITLE_DIR) + "Tutorials/Art/" + folder + "/" + name, png) ||
        !DataGen::DecodePng(png, img).empty())
        return DataGen::RgbaImage();
    return img;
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

// The whole sentence a frame's clip belongs to: a clip that ends at a comma
// goes on in the next one.
std::string SentenceOf(const json& frames, size_t i) {
    const auto goesOn = [&](size_t k) {
        const std::string w = frames[k]["words"];
        return !w.empty() && w.back() == ',';
    };
    size_t first = i, last = i;
    while (first > 1 && frames[first - 1]["section"] == frames[i]["section"] && goesOn(first - 1))
        --first;
    while (last + 1 < frames.size() && goesOn(last))
        ++last;
    std::string out;
    for (size_t k = first; k <= last; ++k)
        out += (out.empty() ? "" : " ") + frames[k]["words"].get<std::string>();
    return out;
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
        const DataGen::RgbaImage base = LessonPicture(folder, "base.png");
        ASSERT_GT(base.width, 0) << folder;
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
                            all.find("cuboid") != std::string::npos || all.find("box") != std::string::npos)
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
            const DataGen::RgbaImage img = LessonPicture(folder, pic["url"]);
            ASSERT_GT(img.width, 0) << folder << " " << pic["url"];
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
                // A phrase of a broken sentence may name what the sentence
                // spoke of before it ("A cube has six faces, | twelve edges").
                const std::string sentence = SentenceOf(l["frames"], i);
                for (const std::string& n : names)
                    EXPECT_TRUE(Names(sentence, n)) << where << ": \"" << sentence << "\" does not name " << n;
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 500);
}

// ---- What a frame names and lights -----------------------------------------------------

// The names this file reads shapes, solids and their parts by. A solid
// called two ways is read under one name; a part phrase or word gives its
// kind: faces (flat faces, bases, flat circles), the curved surface, edges
// (and a flat shape's sides), corners (vertices, points, angles) or a net.
// clang-format off
const std::pair<const char*, const char*> kSolidNames[] = {
    {"square-based pyramid", "pyramid"}, {"rectangular prism", "rectangular prism"}, {"cuboid", "rectangular prism"},
    {"box", "rectangular prism"}, {"triangular prism", "triangular prism"}, {"pentagonal prism", "pentagonal prism"},
    {"five-sided prism", "pentagonal prism"}, {"hexagonal prism", "hexagonal prism"}, {"six-sided prism", "hexagonal prism"},
    {"triangular pyramid", "triangular pyramid"}, {"triangle pyramid", "triangular pyramid"}, {"tetrahedron", "triangular pyramid"},
    {"prism", "prism"}, {"pyramid", "pyramid"}, {"cube", "cube"}, {"cylinder", "cylinder"}, {"cone", "cone"}, {"sphere", "sphere"},
};
const char* const kShapeNames[] = {
    "right-angled triangle", "triangle", "square", "rectangle", "circle", "oval", "pentagon", "hexagon", "heptagon",
    "octagon", "parallelogram", "rhombus", "kite", "quadrilateral", "polygon",
};
const std::pair<const char*, const char*> kPartPhrases[] = {
    {"curved surface", "curved surface"}, {"curved line", "edges"}, {"flat circle", "faces"}, {"flat face", "faces"},
    {"end face", "faces"}, {"side face", "faces"}, {"right angle", "corners"}, {"square corner", "corners"},
};
const std::pair<const char*, const char*> kPartWords[] = {
    {"face", "faces"}, {"base", "faces"}, {"end", "faces"}, {"surface", "curved surface"}, {"edge", "edges"},
    {"side", "edges"}, {"line", "edges"}, {"corner", "corners"}, {"vertex", "corners"}, {"point", "corners"},
    {"angle", "corners"}, {"net", "net"},
};
// clang-format on

std::string Singular(const std::string& w) {
    if (w == "vertices")
        return "vertex";
    if (w.size() > 4 && w.compare(w.size() - 4, 4, "uses") == 0)
        return w.substr(0, w.size() - 2);  // rhombuses
    if (w.size() > 3 && w.back() == 's' && w[w.size() - 2] != 's' && w[w.size() - 2] != 'u')
        return w.substr(0, w.size() - 1);
    return w;
}

// The words of a text, lower case, with a possessive "'s" as a word of its own.
std::vector<std::string> Tokens(const std::string& text) {
    std::vector<std::string> out;
    std::string cur;
    for (size_t i = 0; i <= text.size(); ++i) {
        const char c = i < text.size() ? static_cast<char>(std::tolower(static_cast<unsigned char>(text[i]))) : ' ';
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '-') {
            cur += c;
            continue;
        }
        if (!cur.empty())
            out.push_back(cur);
        cur.clear();
        if (c == '\'' && i + 1 < text.size() && text[i + 1] == 's') {
            out.push_back("'s");
            ++i;
        }
    }
    return out;
}

struct Term {
    enum Kind { Shape, Solid, Part } kind;
    std::string name;  // a solid's one name, a shape's, a part's word
    std::string part;  // a part's kind
    size_t at, words;  // where it stands among the text's tokens
};

std::vector<Term> TermsOf(const std::vector<std::string>& tokens) {
    std::vector<std::string> one;
    for (const std::string& t : tokens)
        one.push_back(Singular(t));
    const auto singular = [](const std::string& phrase) {
        std::string out;
        for (const std::string& w : Tokens(phrase))
            out += (out.empty() ? "" : " ") + Singular(w);
        return out;
    };
    std::vector<Term> out;
    for (size_t i = 0; i < tokens.size();) {
        bool found = false;
        for (size_t len = 3; len >= 1 && !found; --len) {
            if (i + len > tokens.size())
                continue;
            std::string phrase;
            for (size_t k = i; k < i + len; ++k)
                phrase += (k > i ? " " : "") + one[k];
            for (const auto& s : kSolidNames)
                if (!found && phrase == singular(s.first))
                    out.push_back({Term::Solid, s.second, "", i, len}), found = true;
            for (const char* s : kShapeNames)
                if (!found && phrase == singular(s))
                    out.push_back({Term::Shape, s, "", i, len}), found = true;
            for (const auto& p : kPartPhrases)
                if (!found && phrase == p.first)
                    out.push_back({Term::Part, p.first, p.second, i, len}), found = true;
            for (const auto& p : kPartWords)
                if (!found && len == 1 && phrase == p.first)
                    out.push_back({Term::Part, p.first, p.second, i, len}), found = true;
            if (found)
                i += len;
        }
        if (!found)
            ++i;
    }
    return out;
}

// What a frame's words name that its pictures must show: every shape, solid
// and part said, but a flat shape's sides (said in definitions, "a closed
// shape with straight sides"), what is said not to be there ("no edges",
// "not a circle", "neither is"), another name ("or cuboid"), a likeness
// ("like a shoe box"), whose part it is ("the cylinder's base", "the side of
// an end") and what a shape already named is called ("a rhombus is a
// parallelogram").
std::vector<Term> MustShow(const std::string& words) {
    const std::vector<std::string> t = Tokens(words);
    const std::vector<Term> terms = TermsOf(t);
    std::vector<Term> out;
    for (size_t n = 0; n < terms.size(); ++n) {
        const Term& term = terms[n];
        const std::vector<std::string> before(t.begin() + static_cast<long>(term.at < 3 ? 0 : term.at - 3),
                                              t.begin() + static_cast<long>(term.at));
        const auto has = [&](const char* w) { return std::find(before.begin(), before.end(), w) != before.end(); };
        const std::string last = before.empty() ? "" : before.back();
        const std::string second = before.size() < 2 ? "" : before[before.size() - 2];
        const bool negated = has("no") || has("not") || has("neither") || has("none") || has("nothing");
        const bool otherName = last == "or" || has("like") || (second == "of" && (last == "a" || last == "an"));
        const bool owner = term.at + term.words < t.size() && t[term.at + term.words] == "'s";
        const bool called = n > 0 && (last == "is" || last == "are" ||
                                      ((second == "is" || second == "are") && (last == "a" || last == "an")));
        if ((term.kind == Term::Part && term.name == "side") || negated || otherName || owner || called)
            continue;
        out.push_back(term);
    }
    return out;
}

// The kind of part a picture's label names, or "whole" for a shape or solid.
std::string KindOf(const std::string& label) {
    std::string kind = "whole";
    for (const Term& t : TermsOf(Tokens(label)))
        if (t.kind == Term::Part)
            kind = t.part;
    return kind;
}

// Whether the lit pictures show a term: a part by its word (corners, vertices,
// points and angles for each other), a shape or solid by its name, or a
// lesson's own parts, named by no shape, the shape of its title.
bool Shows(const Term& term, const std::set<std::string>& lit, const std::string& title) {
    const std::set<std::string> corner = {"corner", "vertex", "point", "angle"};
    const std::string head = Tokens(term.name).back();
    for (const std::string& label : lit) {
        const std::vector<std::string> tokens = Tokens(label);
        const std::vector<Term> terms = TermsOf(tokens);
        if (term.kind == Term::Part) {
            for (const std::string& w : tokens)
                if (Singular(w) == head || (corner.count(head) && corner.count(Singular(w))))
                    return true;
            continue;
        }
        std::vector<std::string> names;
        bool part = false;
        for (const Term& t : terms) {
            if (t.kind == Term::Part)
                part = true;
            else
                names.push_back(t.name);
        }
        if (names.empty() && part)
            for (const Term& t : TermsOf(Tokens(title)))
                if (t.kind != Term::Part)
                    names.push_back(t.name);
        for (const std::string& n : names)
            if (n.find(term.name) != std::string::npos)
                return true;
    }
    return false;
}

std::set<std::string> LitLabels(const json& lesson, const json& frame) {
    std::map<std::string, std::string> labelOf;
    for (const json& p : lesson["pictures"])
        labelOf[p["url"]] = p["label"];
    std::set<std::string> lit;
    for (const json& u : frame["lit"])
        lit.insert(labelOf[u.get<std::string>()]);
    return lit;
}

// The reading itself, on sentences whose lighting a teacher would and would
// not sign.
TEST(LessonReading, TellsWhatAFrameMustShow) {
    const struct {
        const char* title;
        const char* words;
        std::vector<std::string> lit;
        bool shown;
    } cases[] = {
        {"Cone", "This is a cone.", {}, false},
        {"Cone", "This is a cone.", {"cone"}, true},
        {"Cone", "A cone has one flat circle,", {"flat circle"}, true},
        {"Cone", "The point is called its vertex.", {"point"}, true},
        {"Faces", "A cylinder has two flat faces, and its base is a circle.", {"cylinder"}, false},
        {"Faces", "The cylinder's base is a circle.", {"circle base"}, true},
        {"Prism", "Two are triangles and three are rectangles.", {}, false},
        {"Prism", "Two are triangles,", {"triangles"}, true},
        {"Faces, edges, corners", "Every prism has two end faces,", {"end faces"}, false},
        {"Faces, edges, corners", "Every prism has two end faces,", {"prism end faces"}, true},
        {"Sphere", "It has no flat faces, no edges and no vertices.", {}, true},
        {"Parallelogram", "A rhombus is a parallelogram,", {"rhombus"}, true},
        {"Parallelogram", "A kite is not a parallelogram.", {"kite"}, true},
        {"Cuboid", "It looks like a shoe box.", {}, true},
        {"Polygons", "A polygon is a closed shape with straight sides.", {"polygon"}, true},
        {"Quadrilaterals", "A shape with three or five sides is not a quadrilateral.", {"three or five sides"}, true},
        {"Quadrilaterals", "so neither is a quadrilateral.", {"triangle", "pentagon"}, true},
        {"Pyramid", "A tetrahedron is a triangular pyramid,", {"triangular pyramid"}, true},
        {"Pyramid", "A tetrahedron is a triangular pyramid,", {"pyramid"}, false},
        {"Pyramid", "A tetrahedron is a triangular pyramid,", {"cube"}, false},
    };
    for (const auto& c : cases) {
        const std::set<std::string> lit(c.lit.begin(), c.lit.end());
        bool shown = true;
        for (const Term& t : MustShow(c.words))
            shown &= Shows(t, lit, c.title);
        EXPECT_EQ(shown, c.shown) << c.words;
    }
    EXPECT_EQ(KindOf("prism end faces"), "faces");
    EXPECT_EQ(KindOf("cone point"), "corners");
    EXPECT_EQ(KindOf("curved surface"), "curved surface");
    EXPECT_EQ(KindOf("a kite, not a parallelogram"), "whole");
}

// Lit together, faces hide the edges and corners on them and a lit edge
// hides its corner dots: a frame lights one kind of part, whosever parts they
// are, or whole shapes, never both.
TEST_F(LessonContent, NoFrameLightsTwoKindsOfPart) {
    int checked = 0;
    for (const json& l : Facts()) {
        const std::string folder = l["folder"];
        for (size_t i = 0; i < l["frames"].size(); ++i) {
            const std::set<std::string> lit = LitLabels(l, l["frames"][i]);
            std::map<std::string, std::string> kinds;
            for (const std::string& label : lit)
                kinds[KindOf(label)] = label;
            checked += !lit.empty();
            if (kinds.size() > 1)
                ADD_FAILURE() << folder << " frame " << i << " \"" << l["frames"][i]["words"].get<std::string>()
                              << "\" lights " << kinds.begin()->second << " with " << kinds.rbegin()->second;
        }
    }
    EXPECT_GT(checked, 400);
}

// While a sentence is said, every shape, solid and part it names is lit:
// "This is a cone." lights the cone, "its base is a square" the base.
TEST_F(LessonContent, EachFrameLightsEverythingItsWordsName) {
    int terms = 0;
    for (const json& l : Facts()) {
        const std::string folder = l["folder"], title = l["title"];
        for (size_t i = 0; i < l["frames"].size(); ++i) {
            const json& fr = l["frames"][i];
            // A count's numbers name nothing; its heading does.
            if (fr["section"] == "parts" && fr["tally"] != 1)
                continue;
            const std::set<std::string> lit = LitLabels(l, fr);
            for (const Term& t : MustShow(fr["words"])) {
                ++terms;
                EXPECT_TRUE(Shows(t, lit, title)) << folder << " frame " << i << " \"" << fr["words"].get<std::string>()
                                                  << "\": the " << t.name << " is not lit";
            }
        }
    }
    EXPECT_GT(terms, 300);
}

// A cylinder's curved surface in sight runs from the front of its bottom
// circle to the front of its top one: lit, it covers nothing inside the top
// circle, the upper of the two its "flat circles" light (a pixel whose
// neighbours within 3 px that circle lights too, clear of its outline).
TEST_F(LessonContent, ACylindersLitCurvedSurfaceLeavesItsTopCircleAlone) {
    int cylinders = 0;
    for (const json& l : Facts()) {
        const std::string folder = l["folder"];
        const auto load = [&](const json& picture) {
            const DataGen::RgbaImage img = LessonPicture(folder, picture["url"]);
            EXPECT_GT(img.width, 0) << folder << " " << picture["url"];
            return img;
        };
        const auto orange = [](const DataGen::RgbaImage& img, int x, int y) {
            return x >= 0 && y >= 0 && x < img.width && y < img.height && img.Get(x, y) == 0xFF8000FF;
        };
        DataGen::RgbaImage top;
        double topY = 1e9;
        std::vector<json> surfaces;
        for (const json& p : l["pictures"]) {
            if (p["label"] == "curved surface")
                surfaces.push_back(p);
            if (p["label"] != "flat circles")
                continue;
            const DataGen::RgbaImage img = load(p);
            double sumY = 0, n = 0;
            for (int y = 0; y < img.height; ++y)
                for (int x = 0; x < img.width; ++x)
                    if (orange(img, x, y))
                        sumY += y, ++n;
            if (n > 0 && sumY / n < topY)
                topY = sumY / n, top = img;
        }
        if (top.width == 0)
            continue;
        ++cylinders;
        for (const json& p : surfaces) {
            const DataGen::RgbaImage img = load(p);
            int inside = 0;
            for (int y = 0; y < img.height; ++y)
                for (int x = 0; x < img.width; ++x) {
                    bool deep = true;
                    for (int dy = -3; dy <= 3; ++dy)
                        for (int dx = -3; dx <= 3; ++dx)
                            deep &= orange(top, x + dx, y + dy);
                    inside += deep && orange(img, x, y);
                }
            EXPECT_EQ(inside, 0) << folder << ": the curved surface (" << p["url"].get<std::string>() << ") lights "
                                 << inside << " pixels inside the cylinder's top";
        }
    }
    EXPECT_GE(cylinders, 2);
}

// The shape a question asks the child to pick (its right answer, when that
// is a picture) is named and lit alone in some frame of the lesson the
// question opens: every picture that frame lights is called by the shape's
// name. The questions that open each lesson, by the lessons' bands.
TEST_F(LessonContent, EveryShapeAnOpeningQuestionAsksToPickIsLitAlone) {
    // clang-format off
    const std::map<std::string, std::vector<std::string>> picks = {
        {"1.1.1-Sides_Corners", {"pentagon", "triangle", "kite"}},                      // 2-1 [4], [8], [11]
        {"1.1.2-Circle", {"circle", "oval"}},                                           // 1-1 [8]-[14], 2-1 [13]-[19]
        {"1.1.3-Square", {"square", "cube"}},                                           // 1-1 [16]-[22]
        {"1.1.4-Rectangle", {"rectangle"}},                                             // 1-1 [24]-[31]
        {"1.1.5-Triangle", {"triangle"}},                                               // 1-1 [32]-[39], 2-1 [20]-[24]
        {"1.2.1-Faces", {"circle", "cylinder", "triangle", "sphere", "square"}},        // 1-2 [2]-[7], 2-2 [11], [13], [15]
        {"1.2.2-Sphere", {"sphere", "cylinder"}},                                       // 1-2 [8]-[17]
        {"1.2.3-Cube", {"cube", "square"}},                                             // 1-2 [18]-[28]
        {"1.2.4-Rec_Prism", {"rectangular prism"}},                                     // 1-2 [29]-[38]
        {"2.1.1-Square", {"square"}},                                                   // 2-1 [25]-[32]
        {"2.1.2-Rectangle", {"rectangle", "rectangular prism"}},                        // 2-1 [33]-[39]
        {"2.1.3-Parallelogram", {"parallelogram", "rhombus", "kite"}},                  // 2-1 [40]-[46]
        {"2.1.4-Pentagon", {"pentagon"}},                                               // 2-1 [47]-[53]
        {"2.1.5-Hexagon", {"hexagon", "octagon"}},                                      // 2-1 [54]-[61]
        {"2.2.1-Shape", {"cone", "sphere", "triangular prism"}},                        // 2-2 [7]-[10]
        {"2.2.2-Cube", {"cube"}},                                                       // 2-2 [17]-[23]
        {"2.2.3-Rec_Prism", {"rectangle"}},                                             // 2-2 [26], [29]
        {"2.2.4-Cone", {"cone", "circle"}},                                             // 2-2 [30]-[35]
        {"2.2.5-Pyramid", {"pyramid", "triangular pyramid", "square", "triangle"}},     // 2-2 [36]-[44]
        {"2.2.6-Cylinder", {"circle", "cylinder"}},                                     // 2-2 [47], [48]
        {"3.1.1-Polygon", {"pentagon", "octagon", "circle", "hexagon"}},                // 3-1 [0]-[6]
        {"3.1.2-Equ_Triangle", {"triangle"}},                                           // 3-1 [7]-[11]
        {"3.1.3-Iso_Triangle", {"triangle"}},                                           // 3-1 [12]-[15]
        {"3.1.4-Sca_Triangle", {"triangle", "right-angled triangle"}},                  // 3-1 [17]-[20]
        {"3.1.5-Quadrilateral", {"one pair", "kite", "square", "pentagon", "rectangle", "rhombus", "triangle"}},  // 3-1 [22]-[31]
        {"3.1.6-Parallelogram", {"parallelogram", "rhombus", "rectangle", "square", "one pair"}},                 // 3-1 [32]-[41]
        {"3.2.1-2D_3D", {"hexagon", "triangular prism", "circle", "cone", "rectangle", "hexagonal prism"}},      // 3-2 [0]-[5]
        {"3.2.2-Shape", {"triangle"}},                                                  // 3-2 [9]
        {"3.2.4-Sphere", {"sphere", "circle"}},                                         // 3-2 [21]-[28]
        {"3.2.5-Cube", {"cube"}},                                                       // 3-2 [29]-[34]
        {"3.2.6-Prism", {"triangular prism", "rectangular prism", "hexagonal prism", "pentagonal prism"}},       // 3-2 [35]-[45]
        {"3.2.7-Cone", {"cone", "cylinder"}},                                           // 3-2 [47]-[52]
        {"3.2.8-Pyramid", {"pyramid", "triangular pyramid"}},                           // 3-2 [53]-[59]
        {"3.2.9-Cylinder", {"cylinder"}},                                               // 3-2 [61]-[65]
    };
    // clang-format on
    size_t seen = 0;
    for (const json& l : Facts()) {
        const std::string folder = l["folder"];
        const auto it = picks.find(LessonKey(folder));
        if (it == picks.end())
            continue;
        ++seen;
        for (std::string shape : it->second) {
            // A box is a rectangular prism, a cuboid in the British lessons.
            std::vector<std::string> names = {shape};
            if (shape == "rectangular prism")
                names = {"rectangular prism", "cuboid", "box"};
            bool alone = false;
            for (const json& fr : l["frames"]) {
                const std::set<std::string> lit = LitLabels(l, fr);
                alone |= !lit.empty() && std::all_of(lit.begin(), lit.end(), [&](const std::string& label) {
                    return std::any_of(names.begin(), names.end(),
                                       [&](const std::string& n) { return label.find(n) != std::string::npos; });
                });
            }
            EXPECT_TRUE(alone) << folder << " never lights the " << shape << " alone";
        }
    }
    EXPECT_GE(seen, picks.size());
}

// The grade-one questions that open G.1.2.1 (1-2 [0]-[7]) ask how many flat
// faces a cube, a cylinder, a cone and a sphere have, and which shapes are
// flat and which not. The lesson says all of it in its first 25 s, before it
// names a prism or a pyramid (for the second grade's questions), and lasts
// at most 43 s, the cube's faces counted one a second among it.
TEST_F(LessonContent, TheFacesLessonSaysTheGradeOneFactsFirst) {
    const char* const facts[] = {
        "cube has six flat faces",         "cylinder has two flat faces",    "cone has one",
        "sphere has (none|no flat faces)", "circle and a triangle are flat", "cylinder and a sphere are not",
    };
    const std::vector<const json*> lessons = FacesLessons();
    EXPECT_EQ(lessons.size(), 2u);
    for (const json* lesson : lessons) {
        const json& l = *lesson;
        const std::string folder = l["folder"];
        std::map<std::string, std::string> wordsOf;
        for (const json& c : l["clips"])
            wordsOf[c["file"]] = Lower(c["words"]);
        // The words said by each moment: a clip's words count once it ends.
        std::vector<std::pair<unsigned, std::string>> saidBy;
        unsigned ms = 0, total = 0, firstSolidMs = 0;
        std::string said;
        for (const FileFrame& f : LessonFile(folder)) {
            total += f.ms;
            const std::string words = wordsOf[f.clip];
            if (!firstSolidMs && std::regex_search(words, std::regex("\\b(prisms?|pyramids?)\\b")))
                firstSolidMs = ms;
            ms += f.ms;
            said += " " + words;
            saidBy.push_back({ms, said});
        }
        ASSERT_GT(firstSolidMs, 0u) << folder << " names no prism or pyramid";
        for (const char* fact : facts) {
            unsigned by = 0;
            for (const auto& s : saidBy)
                if (!by && std::regex_search(s.second, std::regex(fact)))
                    by = s.first;
            EXPECT_GT(by, 0u) << folder << " never says \"" << fact << "\"";
            EXPECT_LE(by, 25000u) << folder << " says \"" << fact << "\" only by " << by << " ms";
            EXPECT_LE(by, firstSolidMs) << folder << " names a prism or a pyramid before \"" << fact << "\"";
        }
        EXPECT_LE(total, 43000u) << folder << " lasts " << total << " ms";
    }
}

// The first question that opens G.1.2.1 shows a cube and asks how many flat
// faces it has: the lesson answers it by counting them on the cube's net,
// where all six show. Each number, "one" to "six", is its own frame, a
// second or more after the last, and lights one face more: one of the net's
// faces not lit before, covered in orange, and no other; the three faces
// the cube shows light on the cube too.
TEST_F(LessonContent, TheFacesLessonCountsTheCubesSixFacesOnItsNet) {
    const std::vector<const json*> lessons = FacesLessons();
    EXPECT_EQ(lessons.size(), 2u);
    for (const json* lesson : lessons) {
        const json& l = *lesson;
        const std::string folder = l["folder"];
        std::vector<Poly> faces;
        for (const json& n : l["nets"])
            if (n["solid"] == "cube")
                for (const json& f : n["faces"])
                    faces.push_back(PolyOf(f));
        ASSERT_EQ(faces.size(), 6u) << folder << " draws no cube's net";
        // A face's inside, clear of its outline's stroke.
        struct Inside {
            int left, top, right, bottom;
        };
        std::vector<Inside> insides;
        double netLeft = 1e9, netTop = 1e9, netRight = -1e9, netBottom = -1e9;
        for (const Poly& f : faces) {
            double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
            for (const Pt& p : f) {
                left = std::min(left, p.x), right = std::max(right, p.x);
                top = std::min(top, p.y), bottom = std::max(bottom, p.y);
            }
            insides.push_back({static_cast<int>(left) + 3, static_cast<int>(top) + 3, static_cast<int>(right) - 3,
                               static_cast<int>(bottom) - 3});
            netLeft = std::min(netLeft, left), netRight = std::max(netRight, right);
            netTop = std::min(netTop, top), netBottom = std::max(netBottom, bottom);
        }
        std::map<std::string, std::string> countWords;
        for (const json& c : l["clips"])
            if (c["section"] == "parts")
                countWords[c["file"]] = c["words"];
        std::vector<std::string> numbers;
        std::set<std::string> litBefore;
        std::set<size_t> facesLit;
        unsigned ms = 0, lastCountMs = 0;
        int onCube = 0;
        for (const FileFrame& f : LessonFile(folder)) {
            const unsigned startMs = ms;
            ms += f.ms;
            const auto it = countWords.find(f.clip);
            if (it == countWords.end())
                continue;
            const std::vector<std::string> w = Words(it->second);
            const std::string where = folder + " \"" + it->second + "\"";
            numbers.push_back(w.empty() ? "" : w.back());
            if (numbers.size() > 1) {
                EXPECT_GE(startMs - lastCountMs, 1000u)
                    << where << " comes " << startMs - lastCountMs << " ms after the number before it";
            }
            lastCountMs = startMs;
            std::set<std::string> lit;
            for (const std::string& url : f.urls)
                if (url.rfind("part", 0) == 0)
                    lit.insert(url);
            std::vector<std::string> added;
            std::set_difference(lit.begin(), lit.end(), litBefore.begin(), litBefore.end(), std::back_inserter(added));
            EXPECT_TRUE(std::includes(lit.begin(), lit.end(), litBefore.begin(), litBefore.end()))
                << where << " puts out a face counted before";
            ASSERT_EQ(added.size(), 1u) << where << " lights " << added.size() << " new pictures";
            litBefore = lit;
            const DataGen::RgbaImage img = LessonPicture(folder, added[0]);
            ASSERT_GT(img.width, 0) << folder << " " << added[0];
            std::vector<size_t> covered;
            for (size_t k = 0; k < insides.size(); ++k) {
                const Inside& in = insides[k];
                int orange = 0, all = 0;
                for (int y = in.top; y <= in.bottom; ++y)
                    for (int x = in.left; x <= in.right; ++x, ++all)
                        orange += img.Get(x, y) == 0xFF8000FF;
                if (orange * 10 >= all * 9)
                    covered.push_back(k);
                else
                    EXPECT_LE(orange * 20, all) << where << " lights part of net face " << k;
            }
            ASSERT_EQ(covered.size(), 1u) << where << " lights " << covered.size() << " of the net's faces";
            EXPECT_TRUE(facesLit.insert(covered[0]).second) << where << " counts net face " << covered[0] << " again";
            int away = 0;
            for (int y = 0; y < img.height; ++y)
                for (int x = 0; x < img.width; ++x)
                    away += img.Get(x, y) == 0xFF8000FF &&
                            (x < netLeft - 3 || x > netRight + 3 || y < netTop - 3 || y > netBottom + 3);
            onCube += away > 50;
        }
        EXPECT_EQ(numbers, (std::vector<std::string>{"one", "two", "three", "four", "five", "six"})) << folder;
        EXPECT_EQ(facesLit.size(), 6u) << folder;
        EXPECT_EQ(onCube, 3) << folder << ": the faces the cube shows are not lit on it as they are counted";
    }
}

// Equal sides carry ticks and parallel sides arrowheads, which a sentence
// relies on: each kite carries ticks on its four sides, every mark has a
// stroke at least 3 px wide off its side, in the outline's ink, and no
// picture lit over it turns it orange.
TEST_F(LessonContent, EqualSideTicksAndParallelArrowsAreWideAndStayInk) {
    const uint32_t kInk = 0x202040FF;
    int kites = 0, marks = 0;
    for (const json& l : Facts()) {
        const std::string folder = l["folder"];
        const json none = json::array();
        const json& listed = l.contains("marks") ? l["marks"] : none;
        const auto markOn = [&](Pt a, Pt b) {
            return std::any_of(listed.begin(), listed.end(), [&](const json& m) {
                const Poly s = PolyOf(m["side"]);
                return m["kind"] == "ticks" &&
                       ((Dist(s[0], a) < 1 && Dist(s[1], b) < 1) || (Dist(s[0], b) < 1 && Dist(s[1], a) < 1));
            });
        };
        for (const json& s : l["shapes"]) {
            if (s["kind"] != "kite")
                continue;
            ++kites;
            const Poly k = PolyOf(s["points"]);
            for (size_t i = 0; i < k.size(); ++i)
                EXPECT_TRUE(markOn(k[i], k[(i + 1) % k.size()]))
                    << folder << ": the kite's side " << i << " has no ticks";
        }
        if (listed.empty())
            continue;
        const auto load = [&](const std::string& name) {
            const DataGen::RgbaImage img = LessonPicture(folder, name);
            EXPECT_GT(img.width, 0) << folder << " " << name;
            return img;
        };
        const DataGen::RgbaImage base = load("base.png");
        std::vector<DataGen::RgbaImage> parts;
        for (const json& p : l["pictures"])
            parts.push_back(load(p["url"]));
        for (const json& m : listed) {
            ++marks;
            const Poly side = PolyOf(m["side"]);
            const Pt mid = {(side[0].x + side[1].x) / 2, (side[0].y + side[1].y) / 2};
            const double len = Dist(side[0], side[1]);
            const Pt u = {(side[1].x - side[0].x) / len, (side[1].y - side[0].y) / len};
            // The mark's ink within 9 px of the side's middle, off the side's
            // own line (the outline is 3 px wide, 5 px lit).
            const auto offLine = [&](int x, int y) {
                const double dx = x + 0.5 - mid.x, dy = y + 0.5 - mid.y;
                const double along = std::fabs(dx * u.x + dy * u.y), across = std::fabs(-dx * u.y + dy * u.x);
                return along <= 9 && across > 2.5 && across <= 9;
            };
            // Away from the lit side's own 5 px stroke.
            const auto farOff = [&](int x, int y) {
                return std::fabs(-(x + 0.5 - mid.x) * u.y + (y + 0.5 - mid.y) * u.x) > 3.5;
            };
            bool wide = false;
            for (int y = 1; y + 1 < base.height; ++y)
                for (int x = 1; x + 1 < base.width; ++x) {
                    bool block = true;
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx)
                            block &= offLine(x + dx, y + dy) && base.Get(x + dx, y + dy) == kInk;
                    wide |= block;
                }
            EXPECT_TRUE(wide) << folder << ": the " << m["kind"].get<std::string>() << " on " << m["side"].dump()
                              << " is thinner than 3 px";
            for (size_t p = 0; p < parts.size(); ++p) {
                int orange = 0;
                for (int y = 0; y < base.height; ++y)
                    for (int x = 0; x < base.width; ++x)
                        orange +=
                            offLine(x, y) && farOff(x, y) && base.Get(x, y) == kInk && parts[p].Get(x, y) == 0xFF8000FF;
                EXPECT_EQ(orange, 0) << folder << ": " << l["pictures"][p]["url"].get<std::string>() << " turns "
                                     << orange << " pixels of the " << m["kind"].get<std::string>() << " on "
                                     << m["side"].dump() << " orange";
            }
        }
    }
    EXPECT_GE(kites, 4);
    EXPECT_GE(marks, 30);
}

// Nothing a lesson draws, lit or not, comes within 2 px of its picture's
// edge, where it would look cut off.
TEST_F(LessonContent, NothingIsDrawnWithinTwoPixelsOfThePicturesEdge) {
    for (const json& l : Facts()) {
        const std::string folder = l["folder"];
        std::vector<std::string> names = {"base.png"};
        for (const json& p : l["pictures"])
            names.push_back(p["url"]);
        for (const std::string& name : names) {
            const DataGen::RgbaImage img = LessonPicture(folder, name);
            ASSERT_GT(img.width, 0) << folder << " " << name;
            int near = 0;
            for (int y = 0; y < img.height; ++y)
                for (int x = 0; x < img.width; ++x) {
                    const bool edge = x < 2 || y < 2 || x >= img.width - 2 || y >= img.height - 2;
                    const uint32_t c = img.Get(x, y);
                    near += edge && (name == "base.png" ? c != 0xFFFFFFFF : (c & 0xFF) != 0);
                }
            EXPECT_EQ(near, 0) << folder << "/" << name << ": " << near << " pixels within 2 px of the edge";
        }
    }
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

// A child hears "six-sided" as six faces (a six-sided dice is a cube): a
// prism is named by its end ("a prism with a six-sided end") or as
// hexagonal, never as "a six-sided prism", in either locale.
TEST_F(LessonContent, NoLessonCallsAPrismByTheSidesOfItsEnd) {
    const std::regex sided("\\b[a-z]+-sided prisms?\\b");
    for (const json& l : Facts()) {
        std::vector<std::string> said = {l["title"], l["caption"]};
        for (const json& c : l["clips"])
            said.push_back(c["words"]);
        for (const std::string& words : said)
            EXPECT_FALSE(std::regex_search(Lower(words), sided))
                << l["folder"].get<std::string>() << " says \"" << words << "\"";
    }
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
        {"1.1.2-Circle", {"no corners", "oval has no straight sides", "round"}},
        {"1.1.3-Square", {"flat", "turned", "not flat"}},
        {"1.2.1-Faces", {"cube has six flat faces", "cylinder has two flat faces", "a cone has one",
                         "a sphere has none", "pyramid and the prism have five flat faces each",
                         "bases are a square", "and a triangle", "base is a circle",
                         "rectangular prism has six flat faces", "triangle pyramid has four flat faces",
                         "prism with a six-sided end has eight", "prism with a five-sided end has seven",
                         "circle and a triangle are flat", "cylinder and a sphere are not"}},
        {"1.2.2-Sphere", {"roll", "no flat faces", "cylinder can roll"}},
        {"1.2.4-Rec_Prism", {"shoe box"}},
        {"2.1.2-Rectangle", {"not flat"}},
        {"2.1.3-Parallelogram", {"rhombus", "parallel", "kite is not a parallelogram"}},
        {"2.1.5-Hexagon", {"octagon"}},
        {"2.2.1-Shape", {"solid", "flat", "a cube", "a sphere", "a cone", "a cylinder"}},
        {"2.2.2-Cube", {"edges", "vertices"}},
        {"2.2.3-Rec_Prism", {"edges", "vertices", "base"}},
        {"2.2.4-Cone", {"roll", "curved surface", "base"}},
        {"2.2.5-Pyramid", {"square base", "triangle for its base", "five flat faces", "eight edges", "five corners", "vertices"}},
        {"2.2.6-Cylinder", {"roll", "flat circles", "a cone"}},
        {"3.1.1-Polygon", {"not a polygon"}},
        {"3.1.2-Equ_Triangle", {"angles are equal"}},
        {"3.1.4-Sca_Triangle", {"no two", "right angle"}},
        {"3.1.5-Quadrilateral", {"a rhombus", "one pair of parallel sides", "four straight sides"}},
        {"3.1.6-Parallelogram", {"rhombus", "rectangles", "squares", "one pair of parallel sides"}},
        {"3.2.1-2D_3D", {"two-dimensional", "three-dimensional"}},
        {"3.2.2-Shape", {"solid", "a hexagon", "an octagon", "a cone", "a cylinder", "a cube"}},
        {"3.2.3-Faces_Corners", {"triangular prism", "nine edges", "end faces", "vertices", "pentagonal prism has seven faces",
                                 "ten vertices", "hexagonal prism has eight faces", "eighteen edges", "cylinder has two flat faces",
                                 "rectangular prism", "cuboid"}},
        {"3.2.4-Sphere", {"no edges", "any direction", "circle is flat", "vertices"}},
        {"3.2.6-Prism", {"five faces", "both ends", "rectangular prism is a prism", "twelve edges", "eight vertices", "hexagonal prism has eight faces"}},
        {"3.2.7-Cone", {"vertex", "flat circle", "stacks", "cylinder can roll, and it can stack"}},
        {"3.2.8-Pyramid", {"triangular pyramid", "vertices"}},
        {"3.2.9-Cylinder", {"two flat circles", "stack"}},
    };
    // clang-format on
    // 1-1 [22] and 2-1 [36].
    const std::set<std::string> notFlatOnASolid = {"1.1.3-Square", "2.1.2-Rectangle"};
    size_t seen = 0;
    for (const json& l : Facts()) {
        const std::string folder = l["folder"];
        const std::string key = LessonKey(folder);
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
        // "Which shape is not flat?" is answered with a solid: the lesson
        // says "not flat" while it lights one.
        if (notFlatOnASolid.count(key)) {
            bool shown = false;
            for (const json& fr : l["frames"]) {
                const std::set<std::string> lit = LitLabels(l, fr);
                shown |=
                    Lower(fr["words"]).find("not flat") != std::string::npos &&
                    std::any_of(lit.begin(), lit.end(), [](const std::string& label) {
                        const std::vector<Term> t = TermsOf(Tokens(label));
                        return std::any_of(t.begin(), t.end(), [](const Term& x) { return x.kind == Term::Solid; });
                    });
            }
            EXPECT_TRUE(shown) << folder << " never says \"not flat\" with a solid lit";
        }
    }
    EXPECT_GE(seen, terms.size());
}

}  // namespace
