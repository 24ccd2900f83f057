// The question tables against their inventory: sizes, kinds, clips, skill
// ids, lesson ids, text lengths; the set list and band ranges; the British
// tables against their partners; the pictures the records name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "QuestionTables.h"
#include "curriculum/CurPictures.h"
#include "curriculum/NarrationClips.h"

namespace {

using questiontest::AllTables;
using questiontest::TableRef;
using questiontest::Where;

// One row of expectations for one question table. EveryTableMatchesItsInventory pairs a row with a
// table by position and then checks each record of that table against it.
struct Inventory {
    const char* name;
    unsigned count;
    // The letters are those KindLetter gives. The match runs both ways: a kind used but not listed
    // fails, and so does a kind listed but not used.
    const char* answerKinds;  // T text, N number, P picture: exactly these are used
    // Inclusive bounds on a record's clipCount. They are limits only, so no record has to reach
    // either end.
    unsigned clipMin, clipMax;
    // The skill numbers a record may carry, meaning the part of skillId above its last six digits.
    std::vector<int> skills;
};

// Both ends are included and more is appended as given. Range(4, 7, {12}) gives 4, 5, 6, 7, 12,
// and Range(35, 43, Range(51, 55)) skips 44 to 50.
std::vector<int> Range(int from, int to, std::vector<int> more = {}) {
    std::vector<int> v;
    for (int i = from; i <= to; ++i)
        v.push_back(i);
    v.insert(v.end(), more.begin(), more.end());
    return v;
}

// Rows stand in the same order as AllTables(), with the British tables last. A table added,
// removed or moved there needs the same change here, because the test walks both lists with one
// index. The list is built on the first call and then shared by reference.
const std::vector<Inventory>& Expected() {
    // clang-format off
    static const std::vector<Inventory> inv = {
        {"g_CurFractions_1_1", 21, "TP", 1, 3, Range(1, 3)},
        {"g_CurFractions_1_2", 15, "TN", 1, 3, Range(4, 7, {12})},
        {"g_CurFractions_2_1", 21, "TN", 1, 4, Range(8, 9)},
        {"g_CurFractions_2_2", 21, "TP", 1, 3, Range(10, 11)},
        {"g_CurFractions_2_3", 21, "T", 1, 1, {4}},
        {"g_CurFractions_2_4", 21, "TN", 1, 3, Range(12, 13)},
        {"g_CurFractions_3_1", 21, "T", 0, 0, {10}},
        {"g_CurFractions_3_2", 21, "T", 0, 0, {9}},
        {"g_CurFractions_3_3", 21, "T", 0, 0, {7}},
        {"g_CurFractions_3_4", 21, "T", 0, 0, {13}},
        {"g_CurPlaceValue_1_1", 20, "N", 1, 1, Range(14, 15)},
        {"g_CurPlaceValue_1_2", 20, "N", 1, 1, {16}},
        {"g_CurPlaceValue_1_3", 20, "N", 4, 4, {17}},
        {"g_CurPlaceValue_1_4", 20, "N", 4, 5, {18}},
        {"g_CurPlaceValue_2_1", 20, "N", 1, 1, Range(19, 21)},
        {"g_CurPlaceValue_2_2", 20, "N", 1, 1, {16}},
        {"g_CurPlaceValue_2_3", 20, "N", 4, 6, {17, 22}},
        {"g_CurPlaceValue_2_4", 10, "N", 3, 3, {23}},
        {"g_CurPlaceValue_2_5", 10, "N", 6, 7, {24}},
        {"g_CurPlaceValue_3_1", 20, "N", 0, 0, Range(25, 27)},
        {"g_CurPlaceValue_3_2", 20, "N", 0, 0, {28}},
        {"g_CurPlaceValue_3_3", 20, "N", 0, 0, {29}},
        {"g_CurPlaceValue_3_4", 20, "N", 0, 0, {30}},
        {"g_CurPlaceValue_3_5", 20, "T", 0, 0, Range(31, 33)},
        {"g_CurPlaceValue_3_6", 20, "T", 0, 0, {34}},
        {"g_CurGeomtry_1_1", 41, "NP", 1, 2, Range(35, 43)},
        {"g_CurGeomtry_1_2", 40, "NP", 1, 2, {37, 38, 44, 45, 46, 48, 49}},
        {"g_CurGeomtry_2_1", 62, "TNP", 1, 2, Range(35, 43, Range(51, 55))},
        {"g_CurGeomtry_2_2", 50, "TNP", 1, 2, {38, 44, 45, 48, 49, 54, 56, 57, 59, 60, 62}},
        {"g_CurGeomtry_3_1", 42, "NP", 0, 0, {35, 36, 37, 38, 40, 41, 42, 43, 63, 64}},
        {"g_CurGeomtry_3_2", 66, "TNP", 0, 0,
         {37, 38, 40, 41, 44, 45, 47, 48, 49, 54, 56, 57, 59, 60, 61, 65, 66, 67}},
        {"g_CurFractions_1_2_UK", 15, "TN", 1, 3, Range(4, 7, {12})},
        {"g_CurFractions_2_4_UK", 21, "TN", 1, 3, Range(12, 13)},
        {"g_CurGeomtry_1_2_UK", 40, "NP", 1, 2, {37, 38, 44, 45, 46, 48, 49}},
        {"g_CurGeomtry_2_2_UK", 50, "TNP", 1, 2, {38, 44, 45, 48, 49, 54, 56, 57, 59, 60, 62}},
        {"g_CurGeomtry_3_2_UK", 66, "TNP", 0, 0,
         {37, 38, 40, 41, 44, 45, 47, 48, 49, 54, 56, 57, 59, 60, 61, 65, 66, 67}},
    };
    // clang-format on
    return inv;
}

// The geometry bands: first and last question index of bands 1, 2, ...
const std::map<std::pair<int, int>, std::vector<std::pair<int, int>>>& Bands() {
    // clang-format off
    static const std::map<std::pair<int, int>, std::vector<std::pair<int, int>>> bands = {
        {{1, 1}, {{0, 7}, {8, 15}, {16, 23}, {24, 31}, {32, 40}}},
        {{1, 2}, {{0, 7}, {8, 17}, {18, 28}, {29, 39}}},
        {{2, 1}, {{0, 12}, {13, 19}, {20, 24}, {25, 32}, {33, 39}, {40, 46}, {47, 53}, {54, 61}}},
        {{2, 2}, {{0, 5}, {6, 10}, {11, 16}, {17, 23}, {24, 29}, {30, 35}, {36, 44}, {45, 49}}},
        {{3, 1}, {{0, 6}, {7, 11}, {12, 16}, {17, 21}, {22, 31}, {32, 41}}},
        {{3, 2}, {{0, 5}, {6, 11}, {12, 20}, {21, 28}, {29, 34}, {35, 46}, {47, 52}, {53, 60}, {61, 65}}},
    };
    // clang-format on
    return bands;
}

// Turns a record index into its 1-based geometry band. For level 1, sublevel 2, index 20 lies in
// 18 to 28 and gives band 3. The level pair must be a key of Bands(), since at() throws for one
// that is not, so callers ask for geometry sets only.
int BandOf(int level, int sublevel, unsigned index) {
    const auto& bands = Bands().at({level, sublevel});
    for (size_t b = 0; b < bands.size(); ++b) {
        if (static_cast<int>(index) >= bands[b].first && static_cast<int>(index) <= bands[b].second)
            return static_cast<int>(b) + 1;
    }
    // An index past the last band. Real bands start at 1, so this cannot pass for one.
    return -1;
}

// Whether id is prefix.level.1.n with n in from..to.
bool IdIn(const std::string& id, const char* prefix, int level, int from, int to) {
    // The whole string is compared, so "F" does not accept an "FS" id and extra digits do not slip
    // through. IdIn(id, "FS", 2, 1, 8) accepts FS.2.1.1 up to FS.2.1.8.
    for (int n = from; n <= to; ++n) {
        if (id == std::string(prefix) + "." + std::to_string(level) + ".1." + std::to_string(n))
            return true;
    }
    return false;
}

// Writes v with a comma before each group of three digits counted from the right. For 12345 there
// are five digits, and at i = 2 three remain, so the result is "12,345". The i > 0 test keeps a
// number such as 123 from starting with a comma. CheckAnswer passes the value on even after
// reporting it as negative.
std::string Grouped(int v) {
    std::string digits = std::to_string(v), out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return out;
}

// An unknown kind becomes '?', which no inventory row lists, so it also breaks the comparison of
// used kinds.
char KindLetter(u8 kind) { return kind == 2 ? 'T' : kind == 3 ? 'N' : kind == 4 ? 'P' : '?'; }

// Looks a table up by its name. A miss fails the running test but still has to return a reference,
// so the caller goes on with the first table, and later failures in that test may only be echoes
// of this one.
const TableRef& Table(const std::string& name) {
    for (const TableRef& t : AllTables()) {
        if (name == t.name)
            return t;
    }
    ADD_FAILURE() << "no table " << name;
    return AllTables().front();
}

// Checks that an answer fills just the fields of its own kind and leaves the others zero. It is
// used for right and wrong answers alike.
void CheckAnswer(const CUR_ANSWER& a, const std::string& where) {
    // ASSERT leaves only this function, which keeps strlen off a null pointer. The calling test
    // carries on with its next step.
    ASSERT_NE(a.text, nullptr) << where;
    EXPECT_LE(std::strlen(a.text), 19u) << where;
    switch (a.kind) {
    case CUR_ANSWER_TEXT:
        EXPECT_GT(std::strlen(a.text), 0u) << where;
        EXPECT_EQ(a.value, 0) << where;
        EXPECT_EQ(a.pictureResource, 0) << where;
        EXPECT_EQ(a.pictureFrame, 0) << where;
        break;
    case CUR_ANSWER_NUMBER:
        // Four or more digits carry a comma between thousands in the text only.
        EXPECT_GE(a.value, 0) << where;
        // The text has to be the exact grouped form of the value, so 1250 must read "1,250". Stray
        // spaces, signs or leading zeros fail too.
        EXPECT_EQ(std::string(a.text), Grouped(a.value)) << where;
        EXPECT_EQ(a.pictureResource, 0) << where;
        EXPECT_EQ(a.pictureFrame, 0) << where;
        break;
    case CUR_ANSWER_PICTURE:
        EXPECT_EQ(a.value, 0) << where;
        EXPECT_EQ(a.pictureResource, CUR_SHAPES_RESOURCE) << where;
        // Frames count from 1, and 0 stands for no picture.
        EXPECT_GE(a.pictureFrame, 1) << where;
        EXPECT_GT(std::strlen(a.text), 0u) << where << ": a picture answer carries its label";
        break;
    default:
        ADD_FAILURE() << where << ": answer kind " << int(a.kind);
    }
}

TEST(QuestionTables, EveryTableMatchesItsInventory) {
    // The loop indexes both lists with ti, so unequal sizes must stop the test before it starts.
    ASSERT_EQ(AllTables().size(), Expected().size());
    // These add up records, not tables: the main tables in one sum and the British ones in the
    // other.
    unsigned sets = 0, british = 0;
    // regex_match has to cover the whole name, so nothing may come before A_NA_ or after .ogg, and
    // a number must precede the extension.
    const std::regex clipName("A_NA_.+_[0-9]+\\.ogg");
    for (size_t ti = 0; ti < AllTables().size(); ++ti) {
        const TableRef& t = AllTables()[ti];
        const Inventory& inv = Expected()[ti];
        SCOPED_TRACE(t.name);
        // Fatal, because with the lists out of step each later check would hold a table against
        // another table's row.
        ASSERT_STREQ(t.name, inv.name);
        EXPECT_EQ(t.count, inv.count);
        (t.british ? british : sets) += t.count;
        const bool geometry = t.subject == CUR_GEOMETRY;
        std::set<char> kindsUsed;
        // Counts picture questions that name no picture of their own. The total is compared after
        // the loop, since one set is allowed two of them.
        unsigned noPictureKind4 = 0;
        for (unsigned i = 0; i < t.count; ++i) {
            const CUR_QUESTION& q = t.records[i];
            const std::string where = Where(t, i);
            ASSERT_NE(q.text, nullptr) << where;
            EXPECT_GT(std::strlen(q.text), 0u) << where;
            EXPECT_LE(std::strlen(q.text), 64u) << where;
            EXPECT_TRUE(q.kind == CUR_QUESTION_TEXT || q.kind == CUR_QUESTION_TEXT_PICTURE) << where;
            EXPECT_EQ(q.reserved[0], 0) << where;
            EXPECT_EQ(q.reserved[1], 0) << where;
            EXPECT_EQ(q.reservedByte, 0) << where;
            // Geometry questions offer four choices and the other subjects three, counting the
            // right answer.
            EXPECT_EQ(q.wrongCount, geometry ? 3 : 2) << where;

            // Pictures: resource 158 and a frame together, on picture questions only.
            if (q.kind == CUR_QUESTION_TEXT) {
                EXPECT_EQ(q.pictureResource, 0) << where;
            } else if (q.pictureResource == 0) {
                ++noPictureKind4;
            } else {
                EXPECT_EQ(q.pictureResource, CUR_SHAPES_RESOURCE) << where;
            }
            // Resource and frame are set together or not at all. With the label check below, a
            // record has all three or none.
            EXPECT_EQ(q.pictureResource != 0, q.pictureFrame != 0) << where;
            ASSERT_NE(q.pictureLabel, nullptr) << where;
            EXPECT_LE(std::strlen(q.pictureLabel), 17u) << where;
            EXPECT_EQ(q.pictureFrame != 0, std::strlen(q.pictureLabel) > 0) << where << ": a picture has its label";

            // Narration.
            EXPECT_GE(q.clipCount, inv.clipMin) << where;
            EXPECT_LE(q.clipCount, inv.clipMax) << where;
            // Level 3 is not narrated. This holds on its own, even if an inventory row for that
            // level were given other clip bounds.
            if (t.level == 3) {
                EXPECT_EQ(q.clipCount, 0u) << where;
            }
            // A clipCount above the bounds is reported by a check that does not stop the test, so
            // the limit of 7 keeps the loop from reading further entries on the strength of a bad
            // count.
            for (unsigned c = 0; c < q.clipCount && c < 7; ++c) {
                ASSERT_NE(q.clips[c], nullptr) << where << " clip " << c;
                EXPECT_TRUE(std::regex_match(q.clips[c], clipName)) << where << ": " << q.clips[c];
                EXPECT_LE(std::strlen(q.clips[c]), 35u) << where << ": " << q.clips[c];
            }

            // Skill id: skill, level, sublevel, band.
            const int skill = static_cast<int>(q.skillId / 1000000);
            EXPECT_NE(std::find(inv.skills.begin(), inv.skills.end(), skill), inv.skills.end())
                << where << ": skill " << skill;
            EXPECT_EQ(q.skillId / 10000 % 100, t.level) << where;
            EXPECT_EQ(q.skillId / 100 % 100, t.sublevel) << where;
            // Only geometry is split into bands, so the last two digits are 0 elsewhere. The band
            // follows from the record's position, so inserting or moving a geometry record shifts
            // those behind it and can put them in a different band.
            EXPECT_EQ(static_cast<int>(q.skillId % 100), geometry ? BandOf(t.level, t.sublevel, i) : 0) << where;

            // Lesson ids belong to fractions; their groups are checked below.
            ASSERT_NE(q.lessonId, nullptr) << where;
            EXPECT_LE(std::strlen(q.lessonId), 9u) << where;
            if (t.subject != CUR_FRACTIONS) {
                EXPECT_STREQ(q.lessonId, "") << where;
            }

            // Answers: the right one and the wrong ones of this subject.
            CheckAnswer(q.right, where + " right");
            kindsUsed.insert(KindLetter(q.right.kind));
            for (int w = 0; w < 3; ++w) {
                const CUR_ANSWER& a = q.wrong[w];
                std::string wn = where + " wrong " + std::to_string(w);
                // Outside geometry the third wrong slot is unused. It must be wholly blank, but
                // with an empty string rather than a null text. The continue keeps its kind out of
                // kindsUsed.
                if (w == 2 && !geometry) {
                    EXPECT_EQ(a.kind, CUR_ANSWER_NONE) << wn;
                    ASSERT_NE(a.text, nullptr) << wn;
                    EXPECT_STREQ(a.text, "") << wn;
                    EXPECT_EQ(a.value, 0) << wn;
                    EXPECT_EQ(a.pictureResource, 0) << wn;
                    EXPECT_EQ(a.pictureFrame, 0) << wn;
                    continue;
                }
                CheckAnswer(a, wn);
                kindsUsed.insert(KindLetter(a.kind));
            }
        }
        // Both sides are sets, so the order of letters in answerKinds does not matter.
        EXPECT_EQ(kindsUsed, std::set<char>(inv.answerKinds, inv.answerKinds + std::strlen(inv.answerKinds)));
        // Two records of fractions 2-2 are picture questions whose only
        // pictures are their answers.
        bool quirkSet = t.subject == CUR_FRACTIONS && t.level == 2 && t.sublevel == 2;
        EXPECT_EQ(noPictureKind4, quirkSet ? 2u : 0u);
    }
    // Totals over the whole inventory. Changing the size of a table means changing its row and one
    // of these sums.
    EXPECT_EQ(sets, 785u);
    EXPECT_EQ(british, 192u);
}

TEST(QuestionTables, FractionsLessonIdsComeFromTheirSetsGroups) {
    for (const TableRef& t : AllTables()) {
        if (t.subject != CUR_FRACTIONS)
            continue;
        SCOPED_TRACE(t.name);
        // Sets of shapes use "F", sets of objects "FS".
        const bool sets = (t.level == 1 && t.sublevel == 2) || (t.level >= 2 && t.sublevel >= 3);
        const char* p = sets ? "FS" : "F";
        unsigned basic = 0;
        // A set, so a lesson id used twice counts once and the size check at the end reveals the
        // repeat.
        std::set<std::string> level3;
        for (unsigned i = 0; i < t.count; ++i) {
            const std::string id = t.records[i].lessonId;
            const std::string where = Where(t, i) + " " + id;
            if (t.level == 1) {
                EXPECT_TRUE(IdIn(id, p, 1, 1, 3)) << where;
            } else if (t.level == 2) {
                // Level 2 may also point back to the three level 1 lessons.
                EXPECT_TRUE(IdIn(id, p, 1, 1, 3) || IdIn(id, p, 2, 1, 8)) << where;
            } else {
                // In a level 3 table one record may refer to a lesson of an earlier level, and
                // which ids qualify depends on the prefix. The other records need level 3 lessons.
                const bool first = sets ? (id == "FS.1.1.3" || id == "FS.2.1.8") : (id == "F.1.1.1" || id == "F.1.1.2");
                if (first)
                    ++basic;
                else if (IdIn(id, p, 3, 1, 66))
                    level3.insert(id);
                else
                    ADD_FAILURE() << where;
            }
        }
        // Each level 3 fractions table has 21 records: one with an earlier lesson and 20 whose
        // level 3 lessons are all different.
        if (t.level == 3) {
            EXPECT_EQ(basic, 1u);
            EXPECT_EQ(level3.size(), 20u) << "twenty different level-3 lessons";
        }
    }
}

TEST(QuestionTables, TheSetListNamesEveryTableInOrder) {
    ASSERT_EQ(CUR_QUESTION_SET_COUNT, 31u);
    // Three entries per subject, one for each level, found at subject * 3 + level - 1. Subject 1,
    // level 3 is entry 5, which allows 6 sublevels. The nine entries add up to the 31 sets.
    const u8 maxSub[9] = {2, 4, 4, 4, 5, 6, 2, 2, 2};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(CUR_MAX_SUBLEVEL[i], maxSub[i]) << i;
    unsigned s = 0;
    for (const TableRef& t : AllTables()) {
        if (t.british)
            continue;
        SCOPED_TRACE(t.name);
        // Guards the index into g_CurQuestionSets on the next line, which also moves s on.
        ASSERT_LT(s, 31u);
        const CUR_QUESTION_SET& set = g_CurQuestionSets[s++];
        EXPECT_EQ(set.subject, t.subject);
        EXPECT_EQ(set.level, t.level);
        EXPECT_EQ(set.sublevel, t.sublevel);
        // Compares addresses, so the set must point at this very table and not at an equal copy.
        EXPECT_EQ(set.table, t.records);
        EXPECT_EQ(set.count, t.count);
        EXPECT_LE(set.sublevel, CUR_MAX_SUBLEVEL[set.subject * 3 + set.level - 1]);
        EXPECT_EQ(CurFindQuestionSet(t.subject, t.level, t.sublevel), &set);
        // Stays null when no British table shares the subject, level and sublevel, and the set
        // must then hold null as well.
        const CUR_QUESTION* uk = nullptr;
        for (const TableRef& b : AllTables()) {
            if (b.british && b.subject == t.subject && b.level == t.level && b.sublevel == t.sublevel)
                uk = b.records;
        }
        EXPECT_EQ(set.britishTable, uk);
    }
    EXPECT_EQ(s, 31u);
    // Lookups that must miss: a sublevel past the last one of its level, an unknown subject, and
    // level 0.
    EXPECT_EQ(CurFindQuestionSet(0, 1, 3), nullptr);
    EXPECT_EQ(CurFindQuestionSet(1, 1, 5), nullptr);
    EXPECT_EQ(CurFindQuestionSet(3, 1, 1), nullptr);
    EXPECT_EQ(CurFindQuestionSet(2, 0, 1), nullptr);
}

TEST(SubSubLevelRange, GivesWholeSetsAndGeometryBandsAndLeavesTheRestAlone) {
    // One call of CurSubSubLevelRange and its outcome. With writes false the call must leave both
    // outputs alone, and first and last here are not used.
    struct Case {
        // Band 0 asks for the whole set, and last is then the record count: 15 for the 15 records
        // of fractions 1-2. For bands 1 and up last is the index of the band's final record, as in
        // 0 to 5 for band 1 of geometry 2-2. Code that loops over the range has to tell the two
        // apart.
        u8 subject, level, sublevel, band;
        bool writes;
        u8 first, last;
    };
    // clang-format off
    std::vector<Case> cases = {
        {2, 2, 2, 1, true, 0, 5},       // the examples
        {0, 1, 2, 0, true, 0, 15},
        {2, 1, 1, 6, false, 0, 0},
        {2, 3, 2, 0, true, 0, 66},
        {1, 2, 4, 0, true, 0, 10},
        {0, 1, 1, 1, false, 0, 0},      // no bands outside geometry
        {1, 3, 6, 2, false, 0, 0},
        {2, 3, 2, 10, false, 0, 0},
        {2, 1, 3, 0, false, 0, 0},      // no such set
        {0, 1, 3, 0, false, 0, 0},
        {1, 3, 7, 0, false, 0, 0},
        {3, 1, 1, 0, false, 0, 0},
        {0, 4, 1, 0, false, 0, 0},
        {0, 0, 1, 0, false, 0, 0},
        {2, 1, 1, 255, false, 0, 0},
    };
    // clang-format on
    for (const auto& b : Bands()) {
        // Bands() counts from 0 and the function's bands from 1, hence i + 1.
        for (size_t i = 0; i < b.second.size(); ++i)
            cases.push_back({2, static_cast<u8>(b.first.first), static_cast<u8>(b.first.second), static_cast<u8>(i + 1),
                             true, static_cast<u8>(b.second[i].first), static_cast<u8>(b.second[i].second)});
    }
    // The British tables are left out because they share subject, level and sublevel with their
    // partners and would only repeat the same calls.
    for (const TableRef& t : AllTables()) {
        if (!t.british)
            cases.push_back({t.subject, t.level, t.sublevel, 0, true, 0, static_cast<u8>(t.count)});
    }
    for (const Case& c : cases) {
        // Markers that lie above every expected index and count, the largest being 66, so a write
        // to either output shows up.
        u8 first = 77, last = 99;
        CurSubSubLevelRange(c.subject, c.level, c.sublevel, c.band, first, last);
        std::string what = std::to_string(c.subject) + " " + std::to_string(c.level) + "-" +
                           std::to_string(c.sublevel) + " band " + std::to_string(c.band);
        EXPECT_EQ(first, c.writes ? c.first : 77) << what;
        EXPECT_EQ(last, c.writes ? c.last : 99) << what;
    }
    // The bands of each geometry set cover it exactly.
    for (const auto& b : Bands()) {
        // Each band must start right after the one before, which rules out gaps and overlaps.
        // Geometry 1-2 ends at 39, so next finishes at 40, the size of that set.
        int next = 0;
        for (const auto& r : b.second) {
            EXPECT_EQ(r.first, next);
            next = r.second + 1;
        }
        EXPECT_EQ(static_cast<unsigned>(next), CurFindQuestionSet(2, b.first.first, b.first.second)->count);
    }
}

// Compares texts by content, not by address. Both must be non-null, which
// EveryTableMatchesItsInventory checks separately.
bool SameAnswer(const CUR_ANSWER& a, const CUR_ANSWER& b) {
    return a.kind == b.kind && a.value == b.value && std::strcmp(a.text, b.text) == 0 &&
           a.pictureResource == b.pictureResource && a.pictureFrame == b.pictureFrame;
}

bool SameClips(const CUR_QUESTION& a, const CUR_QUESTION& b) {
    // Equal counts come first so that the loop bound is valid for both records.
    if (a.clipCount != b.clipCount)
        return false;
    for (unsigned c = 0; c < a.clipCount; ++c) {
        if (std::strcmp(a.clips[c], b.clips[c]) != 0)
            return false;
    }
    return true;
}

// The search is case-sensitive, so a word capitalised at the start of a sentence does not match
// its lower-case form.
bool Contains(const char* text, const char* word) { return std::strstr(text, word) != nullptr; }

TEST(BritishTables, EqualTheirPartnersButForTheRewordedRecords) {
    // A British table, its partner, the number of records that may differ, and the word swaps that
    // explain a changed question text.
    struct Pair {
        const char* british;
        const char* partner;
        unsigned reworded;
        std::vector<std::pair<const char*, const char*>> words;  // partner's word, British word
    };
    // clang-format off
    const Pair pairs[] = {
        {"g_CurFractions_1_2_UK", "g_CurFractions_1_2", 1, {{"fourths", "quarters"}}},
        {"g_CurFractions_2_4_UK", "g_CurFractions_2_4", 1, {{"fourths", "quarters"}}},
        {"g_CurGeomtry_1_2_UK", "g_CurGeomtry_1_2", 9, {{"rectangular prism", "cuboid"}}},
        {"g_CurGeomtry_2_2_UK", "g_CurGeomtry_2_2", 5,
         {{"rectangular prism", "cuboid"}, {"square pyramid", "square-based pyramid"}}},
        {"g_CurGeomtry_3_2_UK", "g_CurGeomtry_3_2", 11,
         {{"rectangular prism", "cuboid"}, {"triangular pyramid", "tetrahedron"}}},
    };
    // clang-format on
    unsigned labels = 0, answerTexts = 0;
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.british);
        const TableRef& uk = Table(p.british);
        const TableRef& us = Table(p.partner);
        // Records are compared index by index, so both tables must be equally long and in the same
        // order.
        ASSERT_EQ(uk.count, us.count);
        unsigned differing = 0;
        for (unsigned i = 0; i < uk.count; ++i) {
            const CUR_QUESTION& a = uk.records[i];
            const CUR_QUESTION& b = us.records[i];
            const std::string where = Where(uk, i);
            // Never reworded.
            EXPECT_EQ(a.kind, b.kind) << where;
            EXPECT_EQ(a.pictureResource, b.pictureResource) << where;
            EXPECT_EQ(a.pictureFrame, b.pictureFrame) << where;
            EXPECT_EQ(a.wrongCount, b.wrongCount) << where;
            EXPECT_EQ(a.skillId, b.skillId) << where;
            EXPECT_STREQ(a.lessonId, b.lessonId) << where;
            for (int w = 0; w < 3; ++w)
                EXPECT_TRUE(SameAnswer(a.wrong[w], b.wrong[w])) << where << " wrong " << w;
            EXPECT_EQ(a.right.kind, b.right.kind) << where;
            EXPECT_EQ(a.right.value, b.right.value) << where;
            EXPECT_EQ(a.right.pictureFrame, b.right.pictureFrame) << where;

            // Four things may differ between partners: the question text, the clips, the picture
            // label and the text of the right answer.
            const bool text = std::strcmp(a.text, b.text) != 0;
            const bool clips = !SameClips(a, b);
            const bool label = std::strcmp(a.pictureLabel, b.pictureLabel) != 0;
            const bool answer = std::strcmp(a.right.text, b.right.text) != 0;
            // A bool adds 0 or 1, so these count differing records across the five pairs.
            labels += label;
            answerTexts += answer;
            if (!(text || clips || label || answer))
                continue;
            // Counts the record once, however many of its four parts differ.
            ++differing;
            // A reworded question says the British word where its partner says
            // the other one, and is narrated in the new words.
            if (b.clipCount > 0) {
                // Where the partner is narrated, new text needs new clips and unchanged text must
                // keep the old ones. Where it is silent, the British record must be silent too.
                EXPECT_EQ(text, clips) << where << ": the narration follows the wording";
            } else {
                EXPECT_FALSE(clips) << where;
            }
            if (text) {
                // One matching pair is enough. The partner's word must also be gone from the
                // British text, so adding the new word beside the old one fails.
                bool swapped = false;
                for (const auto& w : p.words)
                    swapped |= Contains(b.text, w.first) && Contains(a.text, w.second) && !Contains(a.text, w.first);
                EXPECT_TRUE(swapped) << where << ": \"" << b.text << "\" -> \"" << a.text << "\"";
            }
            if (answer) {
                EXPECT_STREQ(a.right.text, "Cuboid") << where;
            }
        }
        EXPECT_EQ(differing, p.reworded);
    }
    // Across the British tables one picture label and one text answer differ.
    EXPECT_EQ(labels, 1u);
    EXPECT_EQ(answerTexts, 1u);
}

TEST(QuestionTables, EveryPictureANamedFrameOfThePictureTable) {
    ASSERT_GT(g_CurPictureCount, 0u);
    EXPECT_LE(g_CurPictureCount, 273u);
    // Entry f holds frame f + 1, so a picture inserted in the middle renumbers those after it and
    // the records that name them. The lookup must return the table's own entry.
    for (unsigned f = 0; f < g_CurPictureCount; ++f) {
        EXPECT_EQ(g_CurPictures[f].frame, f + 1) << "frames are numbered in order";
        EXPECT_EQ(CurFindPicture(f + 1), &g_CurPictures[f]);
    }
    // Just outside both ends: 0 means no picture, and count + 1 is the first frame past the table.
    EXPECT_EQ(CurFindPicture(0), nullptr);
    EXPECT_EQ(CurFindPicture(g_CurPictureCount + 1), nullptr);
    std::set<unsigned> used;
    for (const TableRef& t : AllTables()) {
        for (unsigned i = 0; i < t.count; ++i) {
            const CUR_QUESTION& q = t.records[i];
            const std::string where = Where(t, i);
            if (q.pictureFrame) {
                const CUR_PICTURE* p = CurFindPicture(q.pictureFrame);
                ASSERT_NE(p, nullptr) << where << " frame " << q.pictureFrame;
                used.insert(q.pictureFrame);
                // The one British relabelling aside, a record's label is its frame's.
                if (!(t.british && std::strcmp(q.pictureLabel, "Cuboid") == 0)) {
                    EXPECT_STREQ(q.pictureLabel, p->label) << where;
                }
            }
            // All three wrong slots are visited in every subject. The blank third slot outside
            // geometry is passed over by the kind test below.
            const CUR_ANSWER* answers[] = {&q.right, &q.wrong[0], &q.wrong[1], &q.wrong[2]};
            for (const CUR_ANSWER* a : answers) {
                if (a->kind != CUR_ANSWER_PICTURE)
                    continue;
                const CUR_PICTURE* p = CurFindPicture(a->pictureFrame);
                ASSERT_NE(p, nullptr) << where << " answer frame " << a->pictureFrame;
                // A picture answer's text must be the label of the frame it shows, in British
                // tables as well.
                EXPECT_STREQ(a->text, p->label) << where;
                used.insert(a->pictureFrame);
            }
        }
    }
    // No frame is drawn for nothing, and no two frames share a label.
    EXPECT_EQ(used.size(), g_CurPictureCount);
    // Equal labels are caught through insert, whose second is false when the label is already
    // there.
    std::set<std::string> labels;
    for (unsigned f = 0; f < g_CurPictureCount; ++f)
        EXPECT_TRUE(labels.insert(g_CurPictures[f].label).second) << g_CurPictures[f].label;
}

TEST(QuestionTables, EveryNarrationClipIsInTheClipTable) {
    // The distinct clip names used by the records. Several records may share a clip.
    std::set<std::string> named;
    for (const TableRef& t : AllTables()) {
        for (unsigned i = 0; i < t.count; ++i) {
            const CUR_QUESTION& q = t.records[i];
            for (unsigned c = 0; c < q.clipCount; ++c) {
                const NARRATION_CLIP* clip = FindNarrationClip(q.clips[c]);
                ASSERT_NE(clip, nullptr) << Where(t, i) << ": " << q.clips[c];
                // A listed clip must also carry the words it speaks.
                EXPECT_GT(std::strlen(clip->words), 0u) << q.clips[c];
                named.insert(q.clips[c]);
            }
        }
    }
    // The table holds no clip that nothing names, and each clip once.
    std::set<std::string> listed;
    // The set alone would hide a clip listed twice, so the result of each insert is checked.
    for (unsigned i = 0; i < g_NarrationClipCount; ++i)
        EXPECT_TRUE(listed.insert(g_NarrationClips[i].name).second) << g_NarrationClips[i].name;
    // Works in both directions: a clip that is listed but never named fails here, so removing the
    // last question that uses a clip means removing its entry too.
    EXPECT_EQ(listed, named);
    // This name fits the pattern of a clip name but is not listed, so the lookup must give null
    // and not a near match.
    EXPECT_EQ(FindNarrationClip("A_NA_NoSuchClip_4.ogg"), nullptr);
}

}  // namespace
