// The answers of the question tables recomputed from the questions: fractions
// from the pictures' recorded parts, place value from the numbers in the
// text, geometry from the facts of each shape; every right answer apart from
// every wrong one; and each question's narration reading its text.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "QuestionTables.h"
#include "curriculum/CurPictures.h"
#include "curriculum/NarrationClips.h"

namespace {

using questiontest::AllTables;
using questiontest::TableRef;
using questiontest::Where;

// ---------------------------------------------------------------- helpers

struct Frac {
    // Numerator k over denominator n. The starting 0/0 is no fraction: ParseFrac refuses a zero
    // denominator, and SameValue finds 0/0 equal to whatever it is compared with.
    int k = 0, n = 0;
};
// The whole string has to be digits, a slash and digits, so "1/2?" is refused until its
// punctuation is gone. On a mismatch f keeps its old value; on a zero denominator such as "3/0" f
// is already overwritten when false comes back, so use f only after true.
bool ParseFrac(const std::string& s, Frac& f) {
    std::smatch m;
    static const std::regex re("([0-9]+)/([0-9]+)");
    if (!std::regex_match(s, m, re))
        return false;
    f.k = std::stoi(m[1]);
    f.n = std::stoi(m[2]);
    return f.n > 0;
}
// Cross-multiplies instead of dividing, so nothing is rounded: 2/4 and 1/2 give 2 * 2 and 1 * 4,
// which are equal.
bool SameValue(const Frac& a, const Frac& b) { return a.k * b.n == b.k * a.n; }
// Does not reduce: 2 and 4 give "2/4". The tests that compare this text therefore want the
// fraction exactly as the picture or the question counts it.
std::string FracText(int k, int n) { return std::to_string(k) + "/" + std::to_string(n); }

// "4,527" -> 4527; -1 when it is not a number.
long Number(const std::string& s) {
    // Groups of three need their commas, so "4527" and "45,27" both give -1, as does an empty
    // string. A question that writes a large number without commas is thus not read as a number at
    // all.
    static const std::regex re("[0-9]{1,3}(,[0-9]{3})*");
    if (!std::regex_match(s, re))
        return -1;
    // Commas are skipped and the digits shifted in from the left: "4,527" runs through 4, 45, 452
    // and 4527.
    long v = 0;
    for (char c : s) {
        if (c != ',')
            v = v * 10 + (c - '0');
    }
    return v;
}

// A frame without a picture gives one shared blank record in place of a null pointer, so callers
// can read kind and counts directly and let their own expectations fail. The blank is static,
// which keeps the returned reference valid after the call.
const CUR_PICTURE& Pic(unsigned frame) {
    static const CUR_PICTURE none{};
    const CUR_PICTURE* p = CurFindPicture(frame);
    return p ? *p : none;
}

// Gathers the filled slots only; a question may leave some of its wrong answers as
// CUR_ANSWER_NONE. The pointers lead into q itself, so they last no longer than the record does.
std::vector<const CUR_ANSWER*> Wrongs(const CUR_QUESTION& q) {
    std::vector<const CUR_ANSWER*> w;
    for (const CUR_ANSWER& a : q.wrong) {
        if (a.kind != CUR_ANSWER_NONE)
            w.push_back(&a);
    }
    return w;
}

// ---------------------------------------------------------------- distinct answers

TEST(QuestionContent, EveryRightAnswerDiffersFromEveryWrongOne) {
    // Compares each pair once, the wrong answers with each other as well as with the right one.
    // Text is compared for each pair, and then whatever the two kinds have in common: value,
    // picture frame or the worth of a fraction.
    for (const TableRef& t : AllTables()) {
        for (unsigned i = 0; i < t.count; ++i) {
            const CUR_QUESTION& q = t.records[i];
            std::vector<const CUR_ANSWER*> all = Wrongs(q);
            // The right answer goes first, so index 0 in a failure message is the right one and 1
            // upwards are the filled wrong slots in order.
            all.insert(all.begin(), &q.right);
            for (size_t a = 0; a < all.size(); ++a) {
                for (size_t b = a + 1; b < all.size(); ++b) {
                    const CUR_ANSWER& x = *all[a];
                    const CUR_ANSWER& y = *all[b];
                    std::string what = Where(t, i) + " answers " + std::to_string(a) + " and " + std::to_string(b);
                    EXPECT_STRNE(x.text, y.text) << what;
                    // Two numbers can differ as text and still be the same amount, which the
                    // string comparison above would let through.
                    if (x.kind == CUR_ANSWER_NUMBER && y.kind == CUR_ANSWER_NUMBER) {
                        EXPECT_NE(x.value, y.value) << what;
                    }
                    if (x.kind == CUR_ANSWER_PICTURE && y.kind == CUR_ANSWER_PICTURE) {
                        EXPECT_NE(x.pictureFrame, y.pictureFrame) << what;
                    }
                    // 2/4 is no wrong answer to a question whose answer is 1/2.
                    Frac fx, fy;
                    // Both texts have to parse as fractions before their values are compared; word
                    // answers fail ParseFrac and rest on the text comparison alone.
                    if (x.kind == CUR_ANSWER_TEXT && ParseFrac(x.text, fx) && ParseFrac(y.text, fy)) {
                        EXPECT_FALSE(SameValue(fx, fy)) << what << ": " << x.text << " = " << y.text;
                    }
                }
            }
        }
    }
}

// ---------------------------------------------------------------- fractions

TEST(QuestionContent, FractionAnswersFollowFromThePictures) {
    // These patterns are matched against the whole text, so one changed word or a lost full stop
    // makes a question unknown and fails the test. A new wording needs a pattern here and a branch
    // below that works out its answer.
    const std::regex outOf("This shape has ([0-9]+) out of ([0-9]+) parts (shaded|orange)\\. What is the fraction\\?");
    const std::regex whichHas("Which shape has ([0-9]+/[0-9]+) orange\\?");
    const std::regex boxesIn("How many boxes are in ([0-9]+/[0-9]+) of this set\\?");
    const std::regex cutInto("This set is cut into (fourths|quarters)\\. How many boxes are in each part\\?");
    const std::regex findOf("Find the fraction: ([0-9]+) of ([0-9]+) [a-z]+ (is|are) orange\\.");
    const std::set<std::string> orangeOfShape = {"What part of this shape is orange?"};
    const std::set<std::string> orangeOfSet = {"How much of this set is orange?", "What fraction of the set is orange?",
                                               "Find the fraction of the set that is orange."};
    for (const TableRef& t : AllTables()) {
        if (t.subject != CUR_FRACTIONS)
            continue;
        for (unsigned i = 0; i < t.count; ++i) {
            const CUR_QUESTION& q = t.records[i];
            const std::string text = q.text, where = Where(t, i) + " \"" + text + "\"";
            const CUR_PICTURE& p = Pic(q.pictureFrame);
            std::smatch m;
            std::string expected;  // the right answer's text, where it is a fraction
            // The wording decides which kind of picture has to be there, a single divided shape or
            // a set of things. The answer is then counted from the picture: 3 orange parts of 8
            // must be answered "3/8", and 2 of 4 must be "2/4", not "1/2".
            if (orangeOfShape.count(text) || orangeOfSet.count(text)) {
                EXPECT_EQ(p.kind, orangeOfShape.count(text) ? CurPictureKind::FractionShape : CurPictureKind::Set)
                    << where;
                EXPECT_GT(p.orange, 0) << where;
                expected = FracText(p.orange, p.parts);
            } else if (std::regex_match(text, m, outOf)) {
                EXPECT_EQ(p.kind, CurPictureKind::FractionShape) << where;
                // The counts stand both in the sentence and in the picture's record. They have to
                // agree, or a child who counts the parts would reach a different answer from one
                // who reads the words.
                EXPECT_EQ(std::stoi(m[1]), p.orange) << where << ": the text and the picture disagree";
                EXPECT_EQ(std::stoi(m[2]), p.parts) << where << ": the text and the picture disagree";
                expected = FracText(std::stoi(m[1]), std::stoi(m[2]));
            } else if (std::regex_match(text, m, findOf)) {
                // Here the numbers come from the sentence alone, and the picture is not consulted.
                // The first has to be smaller than the second, so the answer stays below one
                // whole.
                expected = FracText(std::stoi(m[1]), std::stoi(m[2]));
                EXPECT_LT(std::stoi(m[1]), std::stoi(m[2])) << where;
                // The verb has to follow the first number: "1 of 4 ... is" but "3 of 4 ... are".
                // The two comparisons must be both true or both false.
                EXPECT_EQ(m[3] == "is", m[1] == "1") << where << ": one fish is, two fish are";
            } else if (text == "How many equal parts does this shape have?") {
                EXPECT_EQ(p.kind, CurPictureKind::FractionShape) << where;
                EXPECT_EQ(q.right.value, p.parts) << where;
            } else if (std::regex_match(text, m, whichHas)) {
                Frac f;
                // The pattern already ensures the form, so this can fail only on a zero
                // denominator.
                ASSERT_TRUE(ParseFrac(m[1], f));
                const CUR_PICTURE& r = Pic(q.right.pictureFrame);
                EXPECT_EQ(r.kind, CurPictureKind::FractionShape) << where;
                // The right picture must show the very fraction asked for, part for part, while
                // the wrong ones below are judged by value. For 1/2 a picture with 2 of 4 parts
                // orange is therefore neither accepted as the right answer nor allowed as a wrong
                // one.
                EXPECT_EQ(FracText(r.orange, r.parts), m[1].str()) << where << ": the right picture";
                for (const CUR_ANSWER* w : Wrongs(q)) {
                    const CUR_PICTURE& x = Pic(w->pictureFrame);
                    EXPECT_FALSE(SameValue(Frac{x.orange, x.parts}, f)) << where << ": wrong picture " << x.label;
                }
            } else if (std::regex_match(text, m, boxesIn) || std::regex_match(text, m, cutInto)) {
                // One quarter stands for the "fourths" and "quarters" wording, which names no
                // number. Both patterns have a single group, so the slash in it tells them apart:
                // "3/4" replaces the default, "fourths" leaves it.
                Frac f{1, 4};
                if (m.size() == 2 && m[1].str().find('/') != std::string::npos) {
                    ASSERT_TRUE(ParseFrac(m[1], f));
                }
                EXPECT_EQ(p.kind, CurPictureKind::Set) << where;
                EXPECT_STREQ(p.shape, "box") << where;
                // The count below divides before it multiplies, which is exact only if the set
                // splits evenly. With 12 boxes and 3/4, 12 / 4 * 3 gives 9; with "fourths" the
                // same set gives 3 in each part.
                EXPECT_EQ(p.parts % f.n, 0) << where << ": the set does not split evenly";
                EXPECT_EQ(p.rows, f.n) << where << ": the rows show the parts";
                EXPECT_EQ(q.right.value, p.parts / f.n * f.k) << where;
            } else {
                // Unknown wording counts as a failure, so a question cannot slip past unchecked;
                // the loop goes on and reports the others too.
                ADD_FAILURE() << where << ": a question this check does not know";
                continue;
            }
            // Still empty for the branches whose answer is a number or a picture; those have
            // compared it themselves.
            if (!expected.empty()) {
                EXPECT_EQ(q.right.kind, CUR_ANSWER_TEXT) << where;
                EXPECT_EQ(std::string(q.right.text), expected) << where;
            }
        }
    }
}

// ---------------------------------------------------------------- place value

const char kSubstitutes[] = ")~@#$%^}*(";  // the characters for 0 to 9

// Turns a unit word into its worth and checks the grammar on the way: exactly a count of 1 takes
// the singular, so "1 ten" and "4 tens" pass while "1 tens" and "0 ten" fail. An unknown unit
// records a failure and counts as 0, which lets the caller finish its sum.
int UnitValue(const std::string& unit, long count, const std::string& where) {
    static const std::map<std::string, int> units = {{"one", 1},         {"ones", 1},        {"ten", 10},
                                                     {"tens", 10},       {"hundred", 100},   {"hundreds", 100},
                                                     {"thousand", 1000}, {"thousands", 1000}};
    auto it = units.find(unit);
    if (it == units.end()) {
        ADD_FAILURE() << where << ": unit \"" << unit << "\"";
        return 0;
    }
    EXPECT_EQ(count == 1, unit.back() != 's') << where << ": \"" << count << " " << unit << "\"";
    return it->second;
}

// "300 + 4 tens + 5" -> 345; -1 when a term is not understood.
long SumOf(const std::string& expr, const std::string& where) {
    // Each term is a number alone or a number with a unit, so a plain "4,527" is a sum of one
    // term. The running total for "300 + 4 tens + 5" is 300, then 340, then 345.
    long total = 0;
    size_t pos = 0;
    // The test is <= so that an expression ending in " + " gets one more round with an empty term.
    // Number refuses that term and the result is -1; with < the dangling plus would go unnoticed.
    // An empty expression ends the same way.
    while (pos <= expr.size()) {
        size_t end = expr.find(" + ", pos);
        std::string term = expr.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
        std::istringstream in(term);
        std::string num, unit, extra;
        in >> num >> unit >> extra;
        long n = Number(num);
        // A third word in a term lands in extra, so anything beyond a number and its unit is
        // refused rather than ignored.
        if (n < 0 || !extra.empty())
            return -1;
        total += unit.empty() ? n : n * UnitValue(unit, n, where);
        if (end == std::string::npos)
            break;
        // Steps over the three characters of " + ", spaces included. A plus sign without its
        // spaces does not split the terms.
        pos = end + 3;
    }
    return total;
}

// Each branch works out the expected number from the question's text and leaves it in right, which
// is compared with the stored answer after the chain. Comparisons with a symbol for an answer are
// checked inside their own branch and skip that end. The starting -1 means nothing could be worked
// out.
TEST(QuestionContent, PlaceValueAnswersFollowFromTheNumbers) {
    const std::regex digitIn("What digit is in the (ones|tens|hundreds|thousands) place of ([0-9,]+)\\?");
    // The question asks for the marked digit's value, so the whole number
    // is a fair wrong answer.
    const std::regex valueOf("What's the value of the marked digit\\? (\\S+)");
    // The loosest of the patterns, taking whatever stands before a closing " =". It is tried last,
    // after the more exact ones.
    const std::regex sum("(.+) =");
    const std::regex whichHas("Which number has (.+)\\?");
    const std::regex howMany("How many (hundreds|thousands) are in ([0-9,]+)\\?");
    // The two openings share a group that captures nothing, so m[1] and m[2] are the left and
    // right sides of the blank.
    const std::regex compare("(?:Which symbol goes in the blank\\?|Fill in the blank\\.) (.+) _ (.+)");
    const std::map<std::string, int> places = {{"ones", 1}, {"tens", 10}, {"hundreds", 100}, {"thousands", 1000}};
    for (const TableRef& t : AllTables()) {
        if (t.subject != CUR_PLACE_VALUE)
            continue;
        for (unsigned i = 0; i < t.count; ++i) {
            const CUR_QUESTION& q = t.records[i];
            const std::string text = q.text, where = Where(t, i) + " \"" + text + "\"";
            std::smatch m;
            long right = -1;
            if (std::regex_match(text, m, digitIn)) {
                long n = Number(m[2]);
                // Shifts the wanted place down to the ones and keeps that digit: for the tens of
                // 4,527, 4527 / 10 is 452 and 452 % 10 is 2.
                right = n / places.at(m[1]) % 10;
                // Asking for the hundreds of 45 would give a digit 0 the child cannot see. The
                // same line catches a badly grouped number, which the pattern lets through and
                // Number turns into -1.
                EXPECT_GE(n, places.at(m[1])) << where << ": the number has no such place";
                for (const CUR_ANSWER* w : Wrongs(q))
                    EXPECT_TRUE(w->value >= 0 && w->value <= 9) << where << ": " << w->text << " is no digit";
            } else if (std::regex_match(text, m, valueOf)) {
                // One character of the number is replaced by its substitute, and the index of that
                // character in kSubstitutes is the digit. The digit's value is the index times ten
                // for each character to its right: in "3@7", '@' has index 2 with one character
                // after it, so the value is 20.
                const std::string shown = m[1];
                int marked = 0;
                long value = 0;
                for (size_t c = 0; c < shown.size(); ++c) {
                    const char* s = std::strchr(kSubstitutes, shown[c]);
                    // strchr also finds the terminating zero of the table, so a match has to point
                    // at a real character to count as a digit.
                    if (s && *s) {
                        ++marked;
                        long place = 1;
                        for (size_t r = c + 1; r < shown.size(); ++r)
                            place *= 10;
                        value = (s - kSubstitutes) * place;
                    } else {
                        // The rest must be plain digits. A comma is not allowed, because the loop
                        // above counts each character to the right as one more place.
                        EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(shown[c]))) << where;
                    }
                }
                // With two marked digits the last would silently decide the value, and with none
                // the value would stay 0, so the count is checked apart from the answer.
                EXPECT_EQ(marked, 1) << where << ": one digit is singled out";
                right = value;
            } else if (std::regex_match(text, m, howMany)) {
                // Asks for the whole count, not the digit: 4,527 holds 45 hundreds, though its
                // hundreds digit is 5. Hence no % 10 as in the digit branch.
                right = Number(m[2]) / places.at(m[1]);
            } else if (std::regex_match(text, m, whichHas)) {
                // "3 hundreds, 4 tens and 5 ones", "6 tens and no ones"
                std::string parts = std::regex_replace(m[1].str(), std::regex(", | and "), "|");
                // The list has been cut at its commas and "and"s, so "3 hundreds, 4 tens and 5
                // ones" is read here as three parts adding 300, 40 and 5 to reach 345.
                std::istringstream in(parts);
                std::string part;
                right = 0;
                std::vector<int> seen;
                while (std::getline(in, part, '|')) {
                    std::istringstream p(part);
                    std::string count, unit;
                    p >> count >> unit;
                    // "no" is the word for a zero count; another word that is not a number gives
                    // -1 and ends the test at the next line.
                    long c = count == "no" ? 0 : Number(count);
                    ASSERT_GE(c, 0) << where;
                    // More than 9 of one unit would spill into the next place, and the digits
                    // could no longer be read straight from the words.
                    EXPECT_LE(c, 9) << where;
                    // UnitValue gets 2 for "no" so that it expects the plural, as in "no ones".
                    int u = UnitValue(unit, count == "no" ? 2 : c, where);
                    // Strictly smaller each time, so a unit named twice fails as well as one out
                    // of order.
                    if (!seen.empty()) {
                        EXPECT_LT(u, seen.back()) << where << ": places from the largest down";
                    }
                    seen.push_back(u);
                    right += c * u;
                }
            } else if (std::regex_match(text, m, compare)) {
                // Either side may be a plain number or a sum with units, so "3 tens _ 25" compares
                // 30 with 25 and expects ">". A side that SumOf cannot read is -1 and has to be
                // stopped here, or it would compare as a small number.
                long a = SumOf(m[1], where), b = SumOf(m[2], where);
                ASSERT_GE(a, 0) << where;
                ASSERT_GE(b, 0) << where;
                const char* symbol = a > b ? ">" : a < b ? "<" : "=";
                EXPECT_STREQ(q.right.text, symbol) << where;
                // The wrong answers are the other two symbols.
                std::set<std::string> all = {q.right.text, q.wrong[0].text, q.wrong[1].text};
                // Three answers forming a set of three symbols means that none is repeated and
                // none is something else.
                EXPECT_EQ(all, (std::set<std::string>{">", "<", "="})) << where;
                // The leading digits of the id, with its last six cut off, are the skill number.
                const unsigned skill = q.skillId / 1000000;
                // In sublevel 5 the skill depends on the answer: 31 for ">", 32 for "<" and 33 for
                // "=". Changing the numbers in such a question can change its symbol, and then its
                // skill id has to change too.
                if (t.sublevel == 5) {
                    EXPECT_EQ(skill, std::string(symbol) == ">"   ? 31u
                                     : std::string(symbol) == "<" ? 32u
                                                                  : 33u)
                        << where;
                }
                // The answer here is a symbol, so the numeric checks after the chain do not apply.
                continue;
            } else if (std::regex_match(text, m, sum)) {
                right = SumOf(m[1], where);
                // Something has to be added: "345 =" would match the pattern and merely repeat its
                // own answer.
                EXPECT_NE(m[1].str().find(" + "), std::string::npos) << where;
            } else {
                ADD_FAILURE() << where << ": a question this check does not know";
                continue;
            }
            // Stops at text that could not be worked out, before the -1 is compared with the
            // stored answer.
            ASSERT_GE(right, 0) << where;
            EXPECT_EQ(q.right.kind, CUR_ANSWER_NUMBER) << where;
            EXPECT_EQ(q.right.value, right) << where;
            // A digit's place is asked with the skill of that place.
            if (std::regex_match(text, m, digitIn)) {
                // The digit question is matched again because this point is reached from several
                // branches; the new match also makes sure m[1] is the place name.
                const unsigned skill = q.skillId / 1000000;
                const int place = places.at(m[1]);
                // Each level has its own run of skills, ones first and then one more for each
                // larger place. The hundreds at level 2 are 19 + 2, skill 21.
                const unsigned base = t.level == 1 ? 14 : t.level == 2 ? 19 : 24;
                EXPECT_EQ(skill, base + (place == 1 ? 0 : place == 10 ? 1 : place == 100 ? 2 : 3)) << where;
            }
        }
    }
}

// ---------------------------------------------------------------- geometry

struct Facts {
    // Decides which of the other fields mean something: sides and corners for a flat shape, the
    // rest for a solid. The fields of the other sort stay 0 or null in the table.
    bool flat;
    int sides, corners;          // flat shapes
    int faces, edges, vertices;  // solids (flat faces)
    const char* base;            // solids with a base
};
// The keys are the lower-case names the pictures use as their shape. Other names have to pass
// through Canonical before a lookup. Only flat faces are counted for solids, so a cylinder has 2
// and a sphere 0. A new shape needs a row here, and a new solid one in FaceShapes too if a base or
// face question uses it.
const std::map<std::string, Facts>& ShapeFacts() {
    // clang-format off
    static const std::map<std::string, Facts> facts = {
        {"circle", {true, 0, 0, 0, 0, 0, nullptr}},
        {"oval", {true, 0, 0, 0, 0, 0, nullptr}},
        {"triangle", {true, 3, 3, 0, 0, 0, nullptr}},
        {"equilateral triangle", {true, 3, 3, 0, 0, 0, nullptr}},
        {"isosceles triangle", {true, 3, 3, 0, 0, 0, nullptr}},
        {"scalene triangle", {true, 3, 3, 0, 0, 0, nullptr}},
        {"right triangle", {true, 3, 3, 0, 0, 0, nullptr}},
        {"quadrilateral", {true, 4, 4, 0, 0, 0, nullptr}},
        {"square", {true, 4, 4, 0, 0, 0, nullptr}},
        {"rectangle", {true, 4, 4, 0, 0, 0, nullptr}},
        {"rhombus", {true, 4, 4, 0, 0, 0, nullptr}},
        {"trapezoid", {true, 4, 4, 0, 0, 0, nullptr}},
        {"parallelogram", {true, 4, 4, 0, 0, 0, nullptr}},
        {"kite", {true, 4, 4, 0, 0, 0, nullptr}},
        {"pentagon", {true, 5, 5, 0, 0, 0, nullptr}},
        {"hexagon", {true, 6, 6, 0, 0, 0, nullptr}},
        {"heptagon", {true, 7, 7, 0, 0, 0, nullptr}},
        {"octagon", {true, 8, 8, 0, 0, 0, nullptr}},
        {"cube", {false, 0, 0, 6, 12, 8, "square"}},
        {"rectangular prism", {false, 0, 0, 6, 12, 8, "rectangle"}},
        {"sphere", {false, 0, 0, 0, 0, 0, nullptr}},
        {"cylinder", {false, 0, 0, 2, 0, 0, "circle"}},
        {"cone", {false, 0, 0, 1, 0, 1, "circle"}},
        {"square pyramid", {false, 0, 0, 5, 8, 5, "square"}},
        {"triangular pyramid", {false, 0, 0, 4, 6, 4, "triangle"}},
        {"triangular prism", {false, 0, 0, 5, 9, 6, "triangle"}},
        {"pentagonal prism", {false, 0, 0, 7, 15, 10, "pentagon"}},
        {"hexagonal prism", {false, 0, 0, 8, 18, 12, "hexagon"}},
    };
    // clang-format on
    return facts;
}

// Brings a name from a question or an answer to the form of the ShapeFacts keys: lower case first,
// then the other names for the same solid, so "Cuboid" becomes "rectangular prism". A name it does
// not know comes back in lower case only.
std::string Canonical(std::string name) {
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (name == "cuboid")
        return "rectangular prism";
    if (name == "tetrahedron")
        return "triangular pyramid";
    if (name == "square-based pyramid")
        return "square pyramid";
    return name;
}

// The length is tested first because the subtraction is unsigned: with a tail longer than the
// string it would wrap to a huge position and compare would throw.
bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Whether a shape of this name is also a `name` (a square is a rectangle, a
// cube a rectangular prism).
bool IsA(const std::string& shape, const std::string& rawName) {
    // The relation runs one way: a square is a rectangle, but a rectangle is no square. Only
    // rawName is brought to its canonical form; shape is taken to be a picture's own name already.
    // A right answer must satisfy this and a wrong one must not, so widening a rule here can turn
    // existing wrong answers into failures.
    const std::string name = Canonical(rawName);
    if (shape == name)
        return true;
    auto in = [&](std::initializer_list<const char*> kinds) {
        for (const char* k : kinds) {
            if (shape == k)
                return true;
        }
        return false;
    };
    // Goes by the ending, so the equilateral, isosceles, scalene and right triangles all count.
    if (name == "triangle")
        return EndsWith(shape, "triangle");
    // An isosceles triangle has at least two equal sides, so one with three is isosceles too. The
    // question about exactly two equal sides compares the name itself instead.
    if (name == "isosceles triangle")
        return shape == "equilateral triangle";
    if (name == "scalene triangle")
        return shape == "right triangle";  // the right triangle is drawn with three different sides
    // The square belongs to all three families; the rhombus is let in for the kite alone, since it
    // too has two pairs of equal neighbouring sides.
    if (name == "rectangle" || name == "rhombus" || name == "kite")
        return shape == "square" || (name == "kite" && shape == "rhombus");
    if (name == "parallelogram")
        return in({"square", "rectangle", "rhombus"});
    // Read inclusively (at least one pair of parallel sides) every
    // parallelogram is a trapezoid too; a question that means only one pair
    // has to say so.
    if (name == "trapezoid")
        return in({"square", "rectangle", "rhombus", "parallelogram"});
    if (name == "quadrilateral")
        return in({"square", "rectangle", "rhombus", "trapezoid", "parallelogram", "kite"});
    if (name == "polygon") {
        // Asks the facts rather than a list: flat with at least one straight side. Circle and oval
        // have 0 sides and drop out, and solids are not flat.
        auto it = ShapeFacts().find(shape);
        return it != ShapeFacts().end() && it->second.flat && it->second.sides > 0;
    }
    if (name == "pyramid")
        return EndsWith(shape, "pyramid");
    // The cube is named apart because its name does not end in "prism".
    if (name == "prism")
        return EndsWith(shape, "prism") || shape == "cube";
    if (name == "rectangular prism")
        return shape == "cube";
    // Names without a rule above stand for themselves alone, such as circle or hexagon.
    return false;
}

// Tells whether a picture fits a question. The geometry test wants it true for the right answer
// and false for each wrong one.
typedef std::function<bool(const CUR_PICTURE&)> Predicate;
bool Flat(const CUR_PICTURE& p) { return p.kind == CurPictureKind::FlatShape; }
bool Solid(const CUR_PICTURE& p) { return p.kind == CurPictureKind::Solid; }
// The lambda keeps the pointer, not a copy of the text, so name has to outlive the predicate. The
// string literals in FixedQuestions do; pass no text from a temporary string.
Predicate Named(const char* name) {
    return [name](const CUR_PICTURE& p) { return IsA(p.shape, name); };
}
// Only turns the answer round and does not ask for a flat shape: a cube fits "not a polygon" just
// as a circle does, and so cannot stand among the wrong answers there.
Predicate Not(Predicate f) {
    return [f](const CUR_PICTURE& p) { return !f(p); };
}

// Questions whose wording holds no number or shape name to extract, looked up by their exact text.
// Some compare the shape's name directly because IsA would be too generous: a cube is a
// rectangular prism but no shoe box, an equilateral triangle has more than two equal sides, and a
// square has more than one pair of parallel sides.
const std::map<std::string, Predicate>& FixedQuestions() {
    // clang-format off
    static const std::map<std::string, Predicate> q = {
        {"Which shape is round?", [](const CUR_PICTURE& p) { return Flat(p) && ShapeFacts().at(p.shape).sides == 0; }},
        {"Which shape has no corners?", [](const CUR_PICTURE& p) { return Flat(p) && ShapeFacts().at(p.shape).corners == 0; }},
        {"Which shape has no straight sides?", [](const CUR_PICTURE& p) { return Flat(p) && ShapeFacts().at(p.shape).sides == 0; }},
        {"Which shape is flat?", Flat},
        {"Which shape is two-dimensional?", Flat},
        {"Which shape is not flat?", Solid},
        {"Which shape is three-dimensional?", Solid},
        {"Which shape is a solid shape?", Solid},
        {"Which shape can roll?", [](const CUR_PICTURE& p) { return Solid(p) && p.curved; }},
        {"Which shape has a curved surface?", [](const CUR_PICTURE& p) { return Solid(p) && p.curved; }},
        {"Which shape has no flat faces?", Named("sphere")},
        {"Which shape has only a curved surface?", Named("sphere")},
        {"Which shape will roll in any direction?", Named("sphere")},
        {"Which shape has no edges and no vertices?", Named("sphere")},
        {"Which shape can both roll and stack?", Named("cylinder")},
        {"Which solid has six square faces?", Named("cube")},
        {"Which solid has one circular face and one vertex?", Named("cone")},
        {"Which solid has two circular faces and a curved surface?", Named("cylinder")},
        {"Which shape looks like a shoe box?", [](const CUR_PICTURE& p) { return std::string(p.shape) == "rectangular prism"; }},
        {"What shape is each face of a cube?", Named("square")},
        {"Which flat shape is on every face of a cube?", Named("square")},
        {"Which shape is not a polygon?", Not(Named("polygon"))},
        {"Which shape is not a quadrilateral?", Not(Named("quadrilateral"))},
        {"Which shape is not a parallelogram?", Not(Named("parallelogram"))},
        {"Which quadrilateral is a square?", Named("square")},
        {"Which quadrilateral is a rectangle?", Named("rectangle")},
        {"Which parallelogram has four square corners?", Named("rectangle")},
        {"Which parallelogram has four equal sides and square corners?", Named("square")},
        {"Which quadrilateral has only one pair of parallel sides?",
         [](const CUR_PICTURE& p) { return std::string(p.shape) == "trapezoid"; }},
        {"Which triangle has three equal sides?", Named("equilateral triangle")},
        {"Which triangle has three equal angles?", Named("equilateral triangle")},
        {"Which triangle has exactly two equal sides?", [](const CUR_PICTURE& p) { return std::string(p.shape) == "isosceles triangle"; }},
        {"Which triangle has no equal sides?", Named("scalene triangle")},
        {"Which triangle has a right angle?", Named("right triangle")},
    };
    // clang-format on
    return q;
}

// The words are the ones that the two counting patterns of the geometry test let through. A word
// added to those patterns needs a case here, or it ends in the failure below.
int Count(const Facts& f, const std::string& what, const std::string& where) {
    if (what == "sides")
        return f.sides;
    if (what == "corners")
        return f.corners;
    if (what == "flat faces" || what == "faces")
        return f.faces;
    if (what == "edges")
        return f.edges;
    if (what == "vertices")
        return f.vertices;
    ADD_FAILURE() << where << ": counting " << what;
    return -1;
}

// Ties the counts recorded with the pictures to the ShapeFacts table, since the geometry test
// draws on both: it counts from the table but picks by the picture's own sides and curved fields.
TEST(QuestionContent, ThePicturesOfShapesMatchTheirShapesFacts) {
    // Frames are numbered from 1, so the last one equals the count and the comparison is <=.
    for (unsigned f = 1; f <= g_CurPictureCount; ++f) {
        const CUR_PICTURE& p = Pic(f);
        if (p.kind != CurPictureKind::FlatShape && p.kind != CurPictureKind::Solid)
            continue;
        SCOPED_TRACE(p.label);
        auto it = ShapeFacts().find(p.shape);
        // Must stop here for an unknown shape, since the lines below read through the iterator.
        ASSERT_NE(it, ShapeFacts().end()) << p.shape;
        EXPECT_EQ(it->second.flat, p.kind == CurPictureKind::FlatShape);
        if (it->second.flat) {
            EXPECT_EQ(p.sides, it->second.sides);
            EXPECT_EQ(p.corners, it->second.corners);
            // For a flat shape, curved means that it has no straight side at all: circle and oval.
            EXPECT_EQ(p.curved, it->second.sides == 0);
        } else {
            EXPECT_EQ(p.faces, it->second.faces);
            const std::string s = p.shape;
            EXPECT_EQ(p.curved != 0, s == "sphere" || s == "cylinder" || s == "cone");
            // Edges and vertices are compared only for solids with flat faces throughout. For the
            // sphere, cylinder and cone the table's numbers are not held against the picture.
            if (!p.curved) {
                EXPECT_EQ(p.edges, it->second.edges);
                EXPECT_EQ(p.vertices, it->second.vertices);
                // Euler: every polyhedron drawn is a real one.
                EXPECT_EQ(p.vertices - p.edges + p.faces, 2);
            }
        }
    }
}

// Each question is turned either into a number or into a predicate over pictures, and the end of
// the loop checks the answers against whichever was set. Questions for a shape's name have text
// answers and are settled in their own branch.
TEST(QuestionContent, GeometryAnswersFollowFromTheShapes) {
    const std::regex countThis("How many (sides|corners|flat faces|faces|edges|vertices) does this shape have\\?");
    const std::regex countNamed("How many (sides|corners|flat faces|faces|edges|vertices) does an? (.+) have\\?");
    const std::regex equalSides("How many equal sides does an? (.+) triangle have\\?");
    const std::regex hasSides("Which shape has ([0-9]+) sides\\?");
    const std::regex whichIs("Which shape is an? (.+)\\?");
    const std::regex nameOf("What is the name of this (shape|solid)\\?");
    const std::map<std::string, int> equal = {{"equilateral", 3}, {"isosceles", 2}, {"scalene", 0}};
    for (const TableRef& t : AllTables()) {
        if (t.subject != CUR_GEOMETRY)
            continue;
        for (unsigned i = 0; i < t.count; ++i) {
            const CUR_QUESTION& q = t.records[i];
            const std::string text = q.text, where = Where(t, i) + " \"" + text + "\"";
            const CUR_PICTURE& p = Pic(q.pictureFrame);
            std::smatch m;
            // -1 means that the question asks for no number. It cannot be 0, which is a real
            // answer, as for the corners of a circle.
            long number = -1;
            Predicate pick;
            if (std::regex_match(text, m, countThis)) {
                // "This shape" needs a picture to point at, and frame 0 stands for none.
                ASSERT_NE(q.pictureFrame, 0) << where;
                number = Count(ShapeFacts().at(p.shape), m[1], where);
            } else if (std::regex_match(text, m, equalSides)) {
                number = equal.at(m[1]);
            } else if (text == "How many pairs of parallel sides does a parallelogram have?") {
                number = 2;
            } else if (std::regex_match(text, m, countNamed)) {
                // Canonical lets the question say "cuboid" and still find the rectangular prism.
                auto it = ShapeFacts().find(Canonical(m[2]));
                ASSERT_NE(it, ShapeFacts().end()) << where;
                number = Count(it->second, m[1], where);
            } else if (std::regex_match(text, m, hasSides)) {
                const int n = std::stoi(m[1]);
                // n is copied into the lambda, because the predicate is called after this branch
                // and its variables are gone.
                pick = [n](const CUR_PICTURE& x) { return Flat(x) && x.sides == n; };
            } else if (text == "What shape is the base of this solid?") {
                auto it = ShapeFacts().find(p.shape);
                // A sphere has no base, so its null is stopped here before a string is made from
                // it.
                ASSERT_TRUE(it != ShapeFacts().end() && it->second.base) << where;
                const std::string base = it->second.base;
                // Compares names exactly, not through IsA: for a base that is a rectangle, the
                // right answer has to be the rectangle and not a square.
                pick = [base](const CUR_PICTURE& x) { return std::string(x.shape) == base; };
            } else if (std::regex_match(text, m, nameOf)) {
                EXPECT_EQ(m[1] == "solid", Solid(p)) << where;
                EXPECT_EQ(q.right.kind, CUR_ANSWER_TEXT) << where;
                // The right name may be wider than the picture's own, since a square may be called
                // a rectangle. By the same rule no wrong name may hold: with a square shown,
                // "rhombus" among the wrong answers fails.
                EXPECT_TRUE(IsA(p.shape, q.right.text)) << where << ": " << p.shape << " is no " << q.right.text;
                for (const CUR_ANSWER* w : Wrongs(q))
                    EXPECT_FALSE(IsA(p.shape, w->text)) << where << ": " << p.shape << " is also " << w->text;
                // Neither a number nor a picture is the answer here, so the checks at the end of
                // the loop are passed over.
                continue;
            } else if (FixedQuestions().count(text)) {
                // Looked up before the general "Which shape is a ..." pattern, which would also
                // match "Which shape is a solid shape?" and then reject "solid shape" as no known
                // name.
                pick = FixedQuestions().at(text);
            } else if (std::regex_match(text, m, whichIs)) {
                // Pyramid, prism and polygon are families that IsA knows but the table has no row
                // for, so they are let in by name. The terms add up to 0 only for a name known to
                // neither.
                EXPECT_NE(ShapeFacts().count(Canonical(m[1])) + (Canonical(m[1]) == "pyramid") +
                              (Canonical(m[1]) == "prism") + (Canonical(m[1]) == "polygon"),
                          0u)
                    << where;
                // Takes its own copy of the name, so the predicate does not depend on the match m
                // that the branches share.
                pick = [name = m[1].str()](const CUR_PICTURE& x) { return IsA(x.shape, name); };
            } else {
                ADD_FAILURE() << where << ": a question this check does not know";
                continue;
            }
            if (number >= 0) {
                EXPECT_EQ(q.right.kind, CUR_ANSWER_NUMBER) << where;
                EXPECT_EQ(q.right.value, number) << where;
                continue;
            }
            ASSERT_EQ(q.right.kind, CUR_ANSWER_PICTURE) << where;
            EXPECT_TRUE(pick(Pic(q.right.pictureFrame))) << where << ": the right answer " << q.right.text;
            // A wrong picture that also fits would mark a child wrong for a true answer, so this
            // matters as much as the right one fitting.
            for (const CUR_ANSWER* w : Wrongs(q)) {
                ASSERT_EQ(w->kind, CUR_ANSWER_PICTURE) << where;
                EXPECT_FALSE(pick(Pic(w->pictureFrame))) << where << ": the wrong answer " << w->text << " fits too";
            }
        }
    }
}

// The shapes of the flat faces of each solid the pictures show; a prism's
// rectangles may be drawn square.
const std::map<std::string, std::vector<std::string>>& FaceShapes() {
    // clang-format off
    static const std::map<std::string, std::vector<std::string>> faces = {
        {"cube", {"square"}},
        {"rectangular prism", {"rectangle", "square"}},
        {"sphere", {}},
        {"cylinder", {"circle"}},
        {"cone", {"circle"}},
        {"square pyramid", {"square", "triangle"}},
        {"triangular pyramid", {"triangle"}},
        {"triangular prism", {"triangle", "rectangle", "square"}},
        {"pentagonal prism", {"pentagon", "rectangle", "square"}},
        {"hexagonal prism", {"hexagon", "rectangle", "square"}},
    };
    // clang-format on
    return faces;
}

// Looks beyond the stored answer: for a triangular prism the base is the triangle, yet a rectangle
// or square among the wrong pictures fails, because the solid has rectangular faces that it can
// stand on.
TEST(QuestionContent, NoBaseOrFaceQuestionOffersAFaceOfItsSolidAsWrong) {
    // A child who takes "base" for the face the solid stands on, or who knows
    // a square is a rectangle, must not be marked wrong.
    const std::regex eachFace(
        "What shape is each face of an? (.+)\\?|Which flat shape is on every face of an? (.+)\\?");
    // Counts the questions really examined. Without the check at the end, a change of wording
    // could leave the loop with nothing to do and the test would still pass.
    int checked = 0;
    for (const TableRef& t : AllTables()) {
        if (t.subject != CUR_GEOMETRY)
            continue;
        for (unsigned i = 0; i < t.count; ++i) {
            const CUR_QUESTION& q = t.records[i];
            const std::string text = q.text, where = Where(t, i) + " \"" + text + "\"";
            std::smatch m;
            std::string solid;
            if (text == "What shape is the base of this solid?")
                solid = Pic(q.pictureFrame).shape;
            else if (std::regex_match(text, m, eachFace))
                solid = Canonical(m[1].matched ? m[1].str() : m[2].str());
            else
                continue;
            auto faces = FaceShapes().find(solid);
            // A solid without a row in FaceShapes stops the test here, so a new one cannot go
            // through with its faces unchecked.
            ASSERT_NE(faces, FaceShapes().end()) << where << ": " << solid;
            for (const CUR_ANSWER* w : Wrongs(q)) {
                const std::string shape = Pic(w->pictureFrame).shape;
                // IsA is asked both ways, as either name may be the wider. With a cube, the wrong
                // answer "rectangle" is no square, but a square is a rectangle, so it is refused.
                for (const std::string& f : faces->second)
                    EXPECT_FALSE(IsA(shape, f) || IsA(f, shape))
                        << where << ": the wrong answer " << w->text << " is a face of the " << solid;
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 20);
}

TEST(QuestionContent, GeometryTwoOneNeverSaysTrapezoid) {
    // Played in British English too, where the word names a shape with no
    // parallel sides: neither a question, its narration nor an answer (the
    // labels of picture answers included) uses it.
    auto has = [](const char* s) {
        // Works on a lower-case copy and searches for the word anywhere, so "Trapezoids" is found
        // too.
        std::string low = s;
        for (char& c : low)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return low.find("trapezoid") != std::string::npos;
    };
    for (const TableRef& t : AllTables()) {
        if (!(t.subject == CUR_GEOMETRY && t.level == 2 && t.sublevel == 1))
            continue;
        for (unsigned i = 0; i < t.count; ++i) {
            const CUR_QUESTION& q = t.records[i];
            EXPECT_FALSE(has(q.text)) << Where(t, i);
            for (unsigned c = 0; c < q.clipCount; ++c) {
                const NARRATION_CLIP* clip = FindNarrationClip(q.clips[c]);
                // A clip that is not in the table passes here; the narration test is the one that
                // insists on finding it.
                EXPECT_FALSE(clip && has(clip->words)) << Where(t, i) << ": " << q.clips[c];
            }
            // Takes the slots directly rather than through Wrongs, so the text of an unused slot
            // is looked at as well.
            const CUR_ANSWER* answers[] = {&q.right, &q.wrong[0], &q.wrong[1], &q.wrong[2]};
            for (const CUR_ANSWER* a : answers)
                EXPECT_FALSE(has(a->text)) << Where(t, i) << ": " << a->text;
        }
    }
}

// ---------------------------------------------------------------- narration

const char* const kOnes[] = {"zero",     "one",     "two",     "three",     "four",     "five",    "six",
                             "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
                             "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
// Indexed by the tens digit. The first two entries only fill the places of 0 and 1, since numbers
// below 20 come from kOnes.
const char* const kTens[] = {"", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};

// Splits off the thousands, then the hundreds, and says each part by calling itself: 4527 becomes
// "four thousand five hundred twenty seven". A remainder of 0 is left out, so 800 is "eight
// hundred" and "zero" is said only for 0 itself. There is no "and" and no hyphen, and clip words
// have to match that. n must not be negative.
std::string SayNumber(long n) {
    if (n >= 1000)
        return SayNumber(n / 1000) + " thousand" + (n % 1000 ? " " + SayNumber(n % 1000) : "");
    if (n >= 100)
        return SayNumber(n / 100) + " hundred" + (n % 100 ? " " + SayNumber(n % 100) : "");
    if (n >= 20)
        return std::string(kTens[n / 10]) + (n % 10 ? std::string(" ") + kOnes[n % 10] : "");
    return kOnes[n];
}

// The numerator is said as a number and chooses the singular or plural: 1/4 is "one fourth", 3/4
// "three fourths". A denominator without an entry, such as 11, makes at() throw, so a new one has
// to be added here first.
std::string SayFraction(const Frac& f) {
    static const std::map<int, std::pair<const char*, const char*>> names = {
        {2, {"half", "halves"}},   {3, {"third", "thirds"}},     {4, {"fourth", "fourths"}}, {5, {"fifth", "fifths"}},
        {6, {"sixth", "sixths"}},  {7, {"seventh", "sevenths"}}, {8, {"eighth", "eighths"}}, {9, {"ninth", "ninths"}},
        {10, {"tenth", "tenths"}}, {12, {"twelfth", "twelfths"}}};
    const auto& n = names.at(f.n);
    return SayNumber(f.k) + " " + (f.k == 1 ? n.first : n.second);
}

// The words a text says: numbers, fractions and signs spelled out, without
// punctuation or case; a number with a singled-out digit is shown, not read.
std::string Spoken(const std::string& text) {
    // Works word by word, and both the question and its clips go through it, so they may differ in
    // capitals, punctuation, or digits against words and still agree. For example, "What's 3/4?"
    // and "whats three fourths" both come out as "whats three fourths".
    std::istringstream in(text);
    std::string token, out;
    while (in >> token) {
        // One substitute character is enough to drop the whole token. Brackets, percent signs and
        // asterisks are among them, so a word carrying one of these goes unread too.
        if (token.find_first_of(kSubstitutes) != std::string::npos)
            continue;
        // Done before the token is tried as a fraction or number, since both need a full match:
        // "4,527?" becomes "4,527". Only the end is trimmed, so the comma inside stays.
        while (!token.empty() && std::strchr("?.,!:", token.back()))
            token.pop_back();
        Frac f;
        std::string said;
        if (ParseFrac(token, f))
            said = SayFraction(f);
        else if (Number(token) >= 0)
            said = SayNumber(Number(token));
        else if (token == "+")
            said = "plus";
        else if (token == "=")
            said = "equals";
        else {
            // A hyphen becomes a space and an apostrophe vanishes: "two-dimensional" matches "two
            // dimensional", and "What's" becomes "whats".
            for (char c : token) {
                if (c == '-')
                    said += ' ';
                else if (c != '\'')
                    said += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            }
        }
        // A token that was nothing but punctuation leaves said empty and must not add a stray
        // space, which would spoil the comparison.
        if (!said.empty())
            out += (out.empty() ? "" : " ") + said;
    }
    return out;
}

// A question is often read by several clips in a row, so their words are joined in playing order
// and compared with the text as a whole. A missing, repeated or misplaced clip shows up as a
// difference. Questions without clips are not narrated and are skipped.
TEST(Narration, EachQuestionsClipsReadItsText) {
    for (const TableRef& t : AllTables()) {
        for (unsigned i = 0; i < t.count; ++i) {
            const CUR_QUESTION& q = t.records[i];
            if (q.clipCount == 0)
                continue;
            std::string words;
            for (unsigned c = 0; c < q.clipCount; ++c) {
                const NARRATION_CLIP* clip = FindNarrationClip(q.clips[c]);
                // Has to end the test, because the next line reads the clip's words through this
                // pointer.
                ASSERT_NE(clip, nullptr) << Where(t, i) << ": " << q.clips[c];
                words += std::string(words.empty() ? "" : " ") + clip->words;
            }
            EXPECT_EQ(Spoken(words), Spoken(q.text)) << Where(t, i) << ": \"" << q.text << "\"";
        }
    }
    // A number clip says its number.
    const std::pair<const char*, const char*> numbers[] = {{"A_NA_Six_2.ogg", "6"},
                                                           {"A_NA_FiftyTwo_2.ogg", "52"},
                                                           {"A_NA_EightHundred_2.ogg", "800"},
                                                           {"A_NA_OneFourth_2.ogg", "1/4"}};
    for (const auto& n : numbers) {
        const NARRATION_CLIP* clip = FindNarrationClip(n.first);
        ASSERT_NE(clip, nullptr) << n.first;
        // Both sides are spelled out first, so the clip may hold digits or words: "52" is compared
        // as "fifty two" and "1/4" as "one fourth".
        EXPECT_EQ(Spoken(clip->words), Spoken(n.second)) << n.first;
    }
}

}  // namespace
