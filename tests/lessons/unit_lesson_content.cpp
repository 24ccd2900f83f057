// What the generated lessons teach, read as a teacher would: every flat shape
// a lesson names measured from the corners it is drawn from, every net held
// against its solid's faces, and every clip's words. The generator reports
// its lessons with "datagen --lesson-facts"; the measures, the number words
// and the terms each lesson must teach are this file's own.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "DataGen.h"
#include "FmtPng.h"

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
    }
    EXPECT_GE(nets, 10);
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
// must say for them.
TEST_F(LessonContent, EachLessonTeachesWhatItsQuestionsAsk) {
    // clang-format off
    const std::map<std::string, std::vector<std::string>> terms = {
        {"1.1.2-Circle", {"no corners", "oval"}},
        {"1.1.3-Square", {"flat", "turned"}},
        {"1.2.1-Faces", {"flat faces", "cylinder", "cone", "sphere"}},
        {"1.2.2-Sphere", {"roll", "no flat faces"}},
        {"1.2.4-Rec_Prism", {"shoe box"}},
        {"2.1.3-Parallelogram", {"rhombus", "kite", "parallel"}},
        {"2.1.5-Hexagon", {"octagon"}},
        {"2.2.1-Shape", {"solid", "flat", "a cube", "a sphere", "a cone", "a cylinder"}},
        {"2.2.2-Cube", {"edges", "vertices"}},
        {"2.2.3-Rec_Prism", {"edges", "vertices"}},
        {"2.2.4-Cone", {"roll", "curved surface"}},
        {"2.2.5-Pyramid", {"square base", "triangle for their base"}},
        {"2.2.6-Cylinder", {"roll", "flat circles"}},
        {"3.1.1-Polygon", {"not a polygon"}},
        {"3.1.2-Equ_Triangle", {"angles are equal"}},
        {"3.1.4-Sca_Triangle", {"no two", "right angle"}},
        {"3.1.5-Quadrilateral", {"a rhombus", "one pair of parallel sides", "four straight sides"}},
        {"3.1.6-Parallelogram", {"rhombus", "rectangles", "squares", "one pair of parallel sides"}},
        {"3.2.1-2D_3D", {"two-dimensional", "three-dimensional"}},
        {"3.2.2-Shape", {"solid", "a hexagon", "an octagon", "a cone", "a cylinder", "a cube"}},
        {"3.2.3-Faces_Corners", {"triangular prism", "nine edges", "end faces", "vertices"}},
        {"3.2.4-Sphere", {"no edges", "any direction", "circle is flat"}},
        {"3.2.6-Prism", {"five faces", "both ends"}},
        {"3.2.7-Cone", {"vertex", "flat circle", "stacks"}},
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
        for (const std::string& t : it->second)
            EXPECT_NE(all.find(t), std::string::npos) << folder << " never says \"" << t << "\"";
        // The British questions call the triangular pyramid a tetrahedron.
        if (key == "3.2.8-Pyramid" && l["uk"].get<bool>()) {
            EXPECT_NE(all.find("tetrahedron"), std::string::npos) << folder;
        }
    }
    EXPECT_GE(seen, terms.size());
}

}  // namespace
