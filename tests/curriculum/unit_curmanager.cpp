// The curriculum manager: question order and choice, the caller's copies,
// answer counting, automatic levelling, milestones and curriculum badges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "CurPlatform.h"
#include "Math.h"
#include "curriculum/CurManager.h"

using curtest::Platform;

namespace {

// Set sizes in the order the manager keeps its orders: fractions 1-1, 1-2,
// 2-1 to 2-4, 3-1 to 3-4; place value 1-1 to 1-4, 2-1 to 2-5, 3-1 to 3-6;
// geometry 1-1, 1-2, 2-1, 2-2, 3-1, 3-2.
const int kSetSizes[31] = {21, 15, 21, 21, 21, 21, 21, 21, 21, 21, 20, 20, 20, 20, 20, 20,
                           20, 10, 10, 20, 20, 20, 20, 20, 20, 41, 40, 62, 50, 42, 66};
// Ten fractions sets (0 to 9) and fifteen place value sets (10 to 24) come first, so geometry 1-1,
// with its 41 questions, is set 25.
const int kSetGeometry_1_1 = 25;

// The game's generator, written out: x = x * M + A modulo 2^64, and a bounded
// draw is (high 32 bits * n) >> 32.
struct Lcg {
    unsigned long long x;
    unsigned Draw(unsigned n) {
        // Unsigned arithmetic wraps by itself, which gives the modulo as long as the type is 64
        // bits wide.
        x = x * 0x5D588B656C078965ull + 0x269EC3ull;
        // The shifted state is below 2^32, so its product with n fits in 64 bits and the result is
        // below n. With n = 20, a high half of 0x80000000 gives 10.
        return unsigned(((x >> 32) * n) >> 32);
    }
};

// An order of n indices: each slot draws from 0..n-1 and draws again until it
// hits an index not yet taken.
std::vector<int> DrawOrder(Lcg& g, int n) {
    // The generator comes in by reference and redraws use it up too, so the number of draws for
    // one order depends on the collisions. To predict a later set, a test has to draw all the sets
    // before it first.
    std::vector<bool> taken(n, false);
    std::vector<int> order;
    while (int(order.size()) < n) {
        unsigned r = g.Draw(unsigned(n));
        if (!taken[r]) {
            taken[r] = true;
            order.push_back(int(r));
        }
    }
    return order;
}

// Copies the order out, so a later shuffle in the manager does not change a result a test already
// holds. The set must be 0 to 30.
std::vector<int> OrderOf(const CurManager& m, int set) {
    const u8* o = m.GetOrder(set);
    return std::vector<int>(o, o + kSetSizes[set]);
}

// The index of the subject's current question in its table, -1 for none or
// one from another table.
int AskedIndex(const CurManager& m, u8 subject, const CUR_QUESTION* table, int size) {
    const CUR_QUESTION* q = m.GetCurrentQuestion(subject);
    // The question is identified by its address, not its text, so an equal question in another
    // table still gives -1. The result is a place in the table, not a position in the shuffled
    // order.
    if (!q || q < table || q >= table + size)
        return -1;
    return int(q - table);
}

// A manager as the game module has it when it is loaded.
std::unique_ptr<CurManager> Fresh() { return std::unique_ptr<CurManager>(new CurManager()); }

// Puts the manager on subject, level and sublevel with fresh counters.
void Place(CurManager& m, u8 subject, u8 level, u8 sublevel) {
    // The order matters. The setters set up the question of the current subject, so the subject is
    // chosen first. The level comes before the sublevel because SetSubLevel checks against the
    // largest sublevel of the level in force: place value 3-6 asked for while still on level 1
    // would be cut to 4. The reset comes last, so that the pending milestone is worked out for the
    // final place.
    m.SetCurType(subject);
    m.SetLevel(subject, level);
    m.SetSubLevel(subject, sublevel);
    m.ResetAutoLevelingVars(subject);
}

std::string Capture(const std::function<void()>& f) {
    // Only one stdout capture can be active at a time, so f must not call Capture itself.
    testing::internal::CaptureStdout();
    f();
    return testing::internal::GetCapturedStdout();
}

}  // namespace

// ---- Question orders -------------------------------------------------------------

TEST(CurShuffle, SetupDrawsEverySetInMemberOrderWithRedrawsOnTakenSlots) {
    Platform p;
    ASSERT_TRUE(p.ok());
    auto m = Fresh();
    const unsigned long long kSeed = 0x00000000075BCD15ull;
    // Seeded after the platform and the manager exist, so that draws made while they start could
    // not shift the sequence Setup uses.
    Math::s_randContext.x = kSeed;
    m->Setup();

    Lcg g{kSeed};
    // One generator runs through all the sets, so a set drawn out of turn or with a different
    // number of redraws would also upset the orders after it.
    for (int set = 0; set < 31; ++set)
        EXPECT_EQ(OrderOf(*m, set), DrawOrder(g, kSetSizes[set])) << "set " << set;
    EXPECT_EQ(Math::s_randContext.x, g.x) << "no other draws were made";
}

// Runs a copy of the generator beside the manager to predict both the first order of one set and
// the order it gets when the pass ends.
TEST(CurShuffle, APassAsksEachQuestionOnceThenFollowsAFreshOrder) {
    Platform p;
    auto m = Fresh();
    const unsigned long long kSeed = 424242;
    Math::s_randContext.x = kSeed;
    m->Setup();
    m->SetAutoLevel(false);  // the answers below must not move the player
    Place(*m, CurManager::kGeometry, 1, 1);

    Lcg g{kSeed};
    std::vector<int> expected;
    // Each round overwrites expected, so the order of set 25 is what remains. The earlier orders
    // are still drawn to bring the generator to the right state.
    for (int set = 0; set <= kSetGeometry_1_1; ++set)
        expected = DrawOrder(g, kSetSizes[set]);
    // These orders are thrown away. Drawing them leaves g where the manager's generator stands
    // after Setup, which the prediction of the reshuffle below relies on.
    for (int set = kSetGeometry_1_1 + 1; set < 31; ++set)
        DrawOrder(g, kSetSizes[set]);

    const int n = kSetSizes[kSetGeometry_1_1];
    std::vector<int> asked;
    // The question is read before NextQuestion moves on. The 41st NextQuestion runs off the end of
    // the order and triggers the reshuffle.
    for (int i = 0; i < n; ++i) {
        asked.push_back(AskedIndex(*m, CurManager::kGeometry, g_CurGeomtry_1_1, n));
        m->AnsweredRight();
        m->NextQuestion(false);
    }
    EXPECT_EQ(asked, expected);
    EXPECT_EQ(std::set<int>(asked.begin(), asked.end()).size(), size_t(n)) << "every index once";

    // This matches only if nothing drew from the generator between Setup and the end of the pass,
    // so it also shows that setters, answers and ordinary steps make no draws.
    std::vector<int> next = DrawOrder(g, n);
    EXPECT_EQ(OrderOf(*m, kSetGeometry_1_1), next) << "the set was shuffled again at the end of the pass";
    EXPECT_EQ(m->GetCurIndex(CurManager::kGeometry), 0);
    EXPECT_EQ(AskedIndex(*m, CurManager::kGeometry, g_CurGeomtry_1_1, n), next[0]);
}

TEST(CurShuffle, WithRandomOrderOffEverySetIsAskedInTableOrderAndWraps) {
    Platform p;
    auto m = Fresh();
    m->Setup();
    // Setup has already shuffled every set, so switching the random order off has to put the table
    // order back in all of them, not just stop later shuffles.
    m->SetRandomCur(false);
    for (int set = 0; set < 31; ++set) {
        std::vector<int> identity(kSetSizes[set]);
        for (int i = 0; i < kSetSizes[set]; ++i)
            identity[i] = i;
        EXPECT_EQ(OrderOf(*m, set), identity) << "set " << set;
    }
    m->SetAutoLevel(false);
    Place(*m, CurManager::kPlaceValue, 2, 4);  // 10 questions
    std::vector<int> asked;
    // Twelve questions from a set of ten: positions 0 to 9, then the wrap to 0 and 1 without a
    // shuffle.
    for (int i = 0; i < 12; ++i) {
        asked.push_back(AskedIndex(*m, CurManager::kPlaceValue, g_CurPlaceValue_2_4, 10));
        m->NextQuestion(false);
    }
    EXPECT_EQ(asked, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1}));
}

TEST(CurShuffle, OrdersLieBackToBackAndMatchTheSetSizes) {
    // No Platform is needed here, because sizes and addresses are fixed once the manager is
    // constructed, before any Setup.
    auto m = Fresh();
    for (int set = 0; set < 31; ++set) {
        EXPECT_EQ(CurManager::SetSize(set), kSetSizes[set]) << "set " << set;
        if (set > 0) {
            EXPECT_EQ(m->GetOrder(set), m->GetOrder(set - 1) + kSetSizes[set - 1]) << "set " << set;
        }
    }
    // The fractions sets hold 204 entries, place value 280 and geometry 301, 785 in all, so the
    // end of the last set of 66 must lie 785 entries after the start of the first.
    EXPECT_EQ(m->GetOrder(30) + 66, m->GetOrder(0) + 785);
}

TEST(CurShuffle, AnOversizedCountLeavesTheOrderAndPrintsWhy) {
    auto m = Fresh();
    // The largest set has 66 questions, so 67 is the first count to be refused. The buffer is
    // longer than that, so a shuffle that went ahead by mistake would stay inside it and show up
    // as changed bytes.
    u8 order[80];
    memset(order, 7, sizeof order);
    std::string out = Capture([&] { m->ShuffleTheIndex(order, 67); });
    EXPECT_EQ(out, "CurManager::CUR_SUBLEVEL_SIZE is too small. 66 should be 67\n");
    for (u8 v : order)
        EXPECT_EQ(v, 7);
}

// ---- Table choice ------------------------------------------------------------------

TEST(CurTables, OnlyExactlyEnGbSelectsTheBritishGeometryTables) {
    // The table is compared by address through AskedIndex, so a row fails if the manager picks the
    // other locale's table, even where both have the same size.
    struct Case {
        const char* locale;
        u8 subject, level, sublevel;
        const CUR_QUESTION* table;
        int size;
    };
    // clang-format off
    const Case cases[] = {
        {"en-gb", 2, 1, 2, g_CurGeomtry_1_2_UK, 40},
        {"en-gb", 2, 2, 2, g_CurGeomtry_2_2_UK, 50},
        {"en-gb", 2, 3, 2, g_CurGeomtry_3_2_UK, 66},
        {"en-gb", 2, 1, 1, g_CurGeomtry_1_1, 41},  // no British table
        {"en-gb", 0, 1, 2, g_CurFractions_1_2, 15},  // fractions never use theirs
        {"en-gb", 0, 2, 4, g_CurFractions_2_4, 21},
        {"EN-GB", 2, 1, 2, g_CurGeomtry_1_2, 40},
        {"EN-GB", 2, 3, 2, g_CurGeomtry_3_2, 66},
        {"en-us", 2, 2, 2, g_CurGeomtry_2_2, 50},
        {"en-us", 0, 1, 2, g_CurFractions_1_2, 15},
    };
    // clang-format on
    for (const Case& c : cases) {
        Platform p(c.locale);
        ASSERT_TRUE(p.ok());
        auto m = Fresh();
        m->Setup();
        Place(*m, c.subject, c.level, c.sublevel);
        // The order is random, so any index inside the expected table will do; -1 means that the
        // question came from elsewhere.
        EXPECT_GE(AskedIndex(*m, c.subject, c.table, c.size), 0)
            << c.locale << " " << int(c.subject) << " " << int(c.level) << "-" << int(c.sublevel);
    }
}

// ---- Copies, answers, setters ---------------------------------------------------------

TEST(CurCopies, TheCopiesHoldTheCurrentQuestionAndAreClearedFirst) {
    Platform p;
    auto m = Fresh();
    m->Setup();
    Place(*m, CurManager::kFractions, 1, 1);
    const CUR_QUESTION* q = m->GetCurrentQuestion(CurManager::kFractions);
    ASSERT_NE(q, nullptr);

    CurManager::QUESTION_DATA qd;
    // Filling with a non-zero pattern first makes any byte that GetQuestion leaves untouched show
    // up in the checks below.
    memset(&qd, 0xAB, sizeof qd);
    ASSERT_TRUE(m->GetQuestion(&qd));
    EXPECT_EQ(qd.kind, q->kind);
    EXPECT_STREQ(qd.text, q->text);
    EXPECT_EQ(qd.pictureResource, q->pictureResource);
    EXPECT_EQ(qd.pictureFrame, q->pictureFrame);
    EXPECT_EQ(qd.wrongAnswerCount, q->wrongCount);
    EXPECT_EQ(qd.clipCount, q->clipCount);
    EXPECT_EQ(qd.skillId, q->skillId);
    EXPECT_STREQ(qd.pictureLabel, q->pictureLabel);
    EXPECT_STREQ(qd.lessonId, q->lessonId);
    for (u32 i = 0; i < 7; ++i) {
        if (i < q->clipCount) {
            EXPECT_STREQ(qd.clips[i], q->clips[i]) << i;
        } else {
            for (char ch : qd.clips[i])
                ASSERT_EQ(ch, 0) << "clip " << i << " beyond the count is cleared";
        }
    }
    // The bytes after each text's terminator are cleared too.
    for (size_t i = strlen(qd.text); i < sizeof qd.text; ++i)
        ASSERT_EQ(qd.text[i], 0) << i;

    CurManager::ANSWER_DATA a;
    memset(&a, 0xAB, sizeof a);
    ASSERT_TRUE(m->GetRightAnswer(&a));
    EXPECT_EQ(a.kind, q->right.kind);
    EXPECT_EQ(a.value, q->right.value);
    EXPECT_STREQ(a.text, q->right.text);
    EXPECT_EQ(a.pictureFrame, q->right.pictureFrame);
    // All three slots are read whatever the question's wrongCount is. The call still succeeds for
    // a slot without text, and its null text arrives as an empty string.
    for (u8 slot = 0; slot < 3; ++slot) {
        memset(&a, 0xAB, sizeof a);
        ASSERT_TRUE(m->GetWrongAnswer(slot, &a));
        EXPECT_EQ(a.kind, q->wrong[slot].kind) << int(slot);
        EXPECT_STREQ(a.text, q->wrong[slot].text ? q->wrong[slot].text : "") << int(slot);
    }
}

TEST(CurCopies, WithoutACurrentQuestionTheCopiesComeBackEmptyAndQuiet) {
    Platform p;
    auto m = Fresh();  // no question set up yet in any subject
    // Place value 3-6, then level 1, which has no sixth sublevel; the
    // setters set up fractions, so place value has never had a question.
    m->SetLevel(CurManager::kPlaceValue, 3);
    // Sublevel 6 is accepted because level 3 is already set. The later drop to level 1 does not
    // check it again, which leaves the pair 1-6 that names no set.
    m->SetSubLevel(CurManager::kPlaceValue, 6);
    m->SetLevel(CurManager::kPlaceValue, 1);
    ASSERT_EQ(m->GetSubLevel(CurManager::kPlaceValue), 6) << "SetLevel leaves the sublevel as it was";
    ASSERT_EQ(m->GetCurrentQuestion(CurManager::kPlaceValue), nullptr);
    // Making place value current tries to set up its question. No set is found, so the pointer
    // stays null, and the calls below run with a valid subject but no question.
    m->SetCurType(CurManager::kPlaceValue);
    ASSERT_EQ(m->GetCurrentQuestion(CurManager::kPlaceValue), nullptr);

    CurManager::QUESTION_DATA qd;
    CurManager::ANSWER_DATA a;
    // An ASSERT inside the lambda returns only from the lambda, so the capture is still closed and
    // the check on the output still runs.
    std::string out = Capture([&] {
        memset(&qd, 0xAB, sizeof qd);
        EXPECT_FALSE(m->GetQuestion(&qd));
        for (size_t i = 0; i < sizeof qd; ++i)
            ASSERT_EQ(reinterpret_cast<const u8*>(&qd)[i], 0) << i;
        memset(&a, 0xAB, sizeof a);
        EXPECT_FALSE(m->GetRightAnswer(&a));
        for (size_t i = 0; i < sizeof a; ++i)
            ASSERT_EQ(reinterpret_cast<const u8*>(&a)[i], 0) << i;
        for (u8 slot = 0; slot < 3; ++slot) {
            memset(&a, 0xAB, sizeof a);
            EXPECT_FALSE(m->GetWrongAnswer(slot, &a));
            EXPECT_EQ(a.kind, 0);
            EXPECT_EQ(a.text[0], 0);
        }
    });
    EXPECT_EQ(out, "");

    // Moving on and answering on the missing set changes nothing and does
    // not crash.
    m->AnsweredRight();
    m->NextQuestion(false);
    EXPECT_EQ(m->GetCurrentQuestion(CurManager::kPlaceValue), nullptr);
    EXPECT_EQ(m->GetCurIndex(CurManager::kPlaceValue), 0);
}

TEST(CurCopies, ASetlessPairKeepsThePreviousQuestionAndPosition) {
    Platform p;
    auto m = Fresh();
    m->Setup();
    m->SetAutoLevel(false);
    Place(*m, CurManager::kPlaceValue, 3, 6);
    // One step forward puts 3-6 at position 1, so a position that was lost and reset to 0 would be
    // noticed at the end.
    m->NextQuestion(false);
    const CUR_QUESTION* before = m->GetCurrentQuestion(CurManager::kPlaceValue);
    ASSERT_NE(before, nullptr);
    m->SetLevel(CurManager::kPlaceValue, 1);  // place value 1-6 names no set
    EXPECT_EQ(m->GetCurrentQuestion(CurManager::kPlaceValue), before);
    // With no set for 1-6 there is nothing to step through, so this must neither change the
    // question nor advance the position that 3-6 shows again below.
    m->NextQuestion(false);
    EXPECT_EQ(m->GetCurrentQuestion(CurManager::kPlaceValue), before);
    m->SetLevel(CurManager::kPlaceValue, 3);
    EXPECT_EQ(m->GetCurIndex(CurManager::kPlaceValue), 1) << "3-6 kept its position";
    CurManager::QUESTION_DATA qd;
    EXPECT_TRUE(m->GetQuestion(&qd));
}

TEST(CurAnswers, OnlyTheFirstAnswerOfAQuestionCounts) {
    Platform p;
    auto m = Fresh();
    m->Setup();
    Place(*m, CurManager::kPlaceValue, 2, 2);
    // Holds a reference to the live record, so the checks below see each later answer without
    // fetching it again.
    const auto& r = m->GetSubjectRecord(CurManager::kPlaceValue);

    m->AnsweredWrong();
    m->AnsweredWrong();
    m->AnsweredWrong();
    // The first wrong answer closed the question. The two repeats and this right answer are
    // ignored, which leaves one answer in all and a wrong streak of 1.
    m->AnsweredRight();
    EXPECT_EQ(r.rightInARow, 0);
    EXPECT_EQ(r.wrongInARow, 1);
    EXPECT_EQ(r.rightTotal, 0);
    EXPECT_EQ(r.wrongTotal, 1);
    EXPECT_EQ(r.answered, 1);

    // The next question opens counting again. Its right answer ends the wrong streak, while the
    // wrong total keeps its 1.
    m->NextQuestion(false);
    m->AnsweredRight();
    m->AnsweredWrong();
    EXPECT_EQ(r.rightInARow, 1);
    EXPECT_EQ(r.wrongInARow, 0);
    EXPECT_EQ(r.rightTotal, 1);
    EXPECT_EQ(r.wrongTotal, 1);
    EXPECT_EQ(r.answered, 2);

    // Setting up the same question again (a setter) opens it for counting.
    m->SetCurType(CurManager::kPlaceValue);
    m->AnsweredWrong();
    EXPECT_EQ(r.answered, 3);
}

TEST(CurSetters, SetSubLevelOutOfRangePrintsAndTakesTheLevelsLargest) {
    struct Case {
        u8 subject, level, sublevel;
        // What the manager should hold afterwards. A sublevel of 0 also goes to the largest, not
        // to 1: place value level 1 has four sublevels, so asking for 0 stores 4.
        u8 stored;
        // The numbers in the message are the sublevel asked for and the subject: "level 3 in 2" is
        // sublevel 3 in geometry. Null means that no complaint may be printed.
        const char* message;
    };
    // clang-format off
    const Case cases[] = {
        {2, 1, 3, 2, "OH NOES, level 3 in 2 doesn't exist\n"},
        {1, 1, 0, 4, "OH NOES, level 0 in 1 doesn't exist\n"},
        {1, 3, 7, 6, "OH NOES, level 7 in 1 doesn't exist\n"},
        {0, 2, 4, 4, nullptr},
        {1, 2, 1, 1, nullptr},
    };
    // clang-format on
    for (const Case& c : cases) {
        Platform p;
        auto m = Fresh();
        // Set first, because the level decides which sublevels exist. It also stays outside the
        // capture, so only SetSubLevel's output is examined.
        m->SetLevel(c.subject, c.level);
        std::string out = Capture([&] { m->SetSubLevel(c.subject, c.sublevel); });
        EXPECT_EQ(m->GetSubLevel(c.subject), c.stored) << int(c.subject) << " " << int(c.sublevel);
        bool printed = out.find("OH NOES") != std::string::npos;
        if (c.message)
            EXPECT_NE(out.find(c.message), std::string::npos) << out;
        else
            EXPECT_FALSE(printed) << out;
    }
}

// The new level and sublevel of another subject are stored at once, but its question is not set up
// while that subject is not current. Here geometry moves to 2-2 and still has no question, while
// fractions keeps its own.
TEST(CurSetters, SettersSetUpTheCurrentSubjectNotTheOneSet) {
    Platform p;
    auto m = Fresh();
    m->Setup();  // fractions 1-1 is current
    m->SetLevel(CurManager::kGeometry, 2);
    m->SetSubLevel(CurManager::kGeometry, 2);
    EXPECT_EQ(m->GetCurrentQuestion(CurManager::kGeometry), nullptr);
    EXPECT_GE(AskedIndex(*m, CurManager::kFractions, g_CurFractions_1_1, 21), 0);
    // A bad level is ignored.
    m->SetLevel(CurManager::kGeometry, 4);
    // Levels run from 1 to 3. A bad level leaves the old value standing, unlike a bad sublevel,
    // which is replaced by the largest.
    m->SetLevel(CurManager::kGeometry, 0);
    EXPECT_EQ(m->GetLevel(CurManager::kGeometry), 2);
}

TEST(CurSetters, SetCurIndexNeedsAPositionInsideBothBounds) {
    Platform p;
    auto m = Fresh();
    m->Setup();
    // In table order position and table index are the same, so position 9 can be checked as
    // question 9.
    m->SetRandomCur(false);
    Place(*m, CurManager::kPlaceValue, 2, 4);  // 10 questions, debug bound 20
    EXPECT_EQ(m->GetCurIndexMax(CurManager::kPlaceValue), 20);
    // 15 is below the debug bound of 20 but beyond the ten questions of the set, so it is refused;
    // 9 passes both tests.
    m->SetCurIndex(CurManager::kPlaceValue, 15);
    EXPECT_EQ(m->GetCurIndex(CurManager::kPlaceValue), 0);
    m->SetCurIndex(CurManager::kPlaceValue, 9);
    EXPECT_EQ(m->GetCurIndex(CurManager::kPlaceValue), 9);
    EXPECT_EQ(AskedIndex(*m, CurManager::kPlaceValue, g_CurPlaceValue_2_4, 10), 9);

    Place(*m, CurManager::kGeometry, 3, 2);  // geometry level 3: bound 0
    EXPECT_EQ(m->GetCurIndexMax(CurManager::kGeometry), 0);
    // Position 1 lies well inside the 66 questions of 3-2, but the bound of 0 refuses it.
    m->SetCurIndex(CurManager::kGeometry, 1);
    EXPECT_EQ(m->GetCurIndex(CurManager::kGeometry), 0);
}

TEST(CurSubjects, RotationAndLetters) {
    Platform p;
    auto m = Fresh();
    m->Setup();
    const char letters[] = {'F', 'P', 'G'};
    const TutorialCurriculumType glue[] = {kTutorialFractions, kTutorialPlaceValue, kTutorialGeometry};
    // Setup starts on fractions, so four steps visit 1, 2, 0 and 1, which covers the wrap from
    // geometry back to fractions. Each step must also set up a question for the subject it
    // reaches.
    for (int i = 1; i <= 4; ++i) {
        m->NextLessonType();
        u8 s = u8(i % 3);
        EXPECT_EQ(m->GetCurType(), s);
        EXPECT_EQ(m->GetCurTypeChar(0), letters[s]);
        EXPECT_EQ(m->GetCurTypeGlue(), glue[s]);
        EXPECT_NE(m->GetCurrentQuestion(s), nullptr);
    }
    // With changes locked, NextLessonType stays on place value, where the loop ended.
    m->CanChangeQuestionType(false);
    m->NextLessonType();
    EXPECT_EQ(m->GetCurType(), 1);
    // A subject out of range is stored as no subject. The letter then falls back to F, while the
    // glue type becomes none, so the letter alone cannot tell this state from fractions.
    m->SetCurType(7);
    EXPECT_EQ(m->GetCurType(), CurManager::kNoSubject);
    EXPECT_EQ(m->GetCurTypeChar(2), 'F');
    EXPECT_EQ(m->GetCurTypeGlue(), kTutorialNone);
    CurManager::QUESTION_DATA qd;
    EXPECT_FALSE(m->GetQuestion(&qd));
    m->AnsweredRight();  // with no subject nothing is counted, nothing moves
    m->NextQuestion(false);
    m->CanChangeQuestionType(true);
    // From no subject the rotation starts again at fractions.
    m->NextLessonType();
    EXPECT_EQ(m->GetCurType(), 0);
}

// ---- Automatic levelling ---------------------------------------------------------------

TEST(CurLevelling, AnswerSequencesMoveThePlayer) {
    // The rows pin these rules. Five right in a row with no earlier wrong answer in the run move
    // up, and four wrong in a row move down. Otherwise the tenth answer decides: eight right go
    // up, seven stay, five go down, and the count starts again. While a milestone is pending, a
    // streak does not lift the player; eight right out of ten do.
    struct Case {
        const char* name;
        u8 subject, level, sublevel;
        std::vector<std::string> milestonesDone;
        // The table is built around near misses: WRRRRRR ends with six right in a row and still
        // stays, because of the first wrong answer.
        const char* answers;  // R right, W wrong; one question each
        u8 level2, sublevel2;
        // Log lines in the order written, badges before the level change. The two geometry 1-1
        // rows separate the badges: 31 comes with leaving the sublevel, and 28 appears only when
        // the milestone is passed in play.
        std::vector<std::string> records;
        std::vector<int> badges;
        std::vector<std::string> milestonesAfter;
        // 0 after a move or a completed ten, otherwise the answers since the last reset. At the
        // floor a step down is still logged as F1.1 and resets the count; at the top five right
        // log nothing and leave it at 5.
        u8 answeredAfter;
    };
    // clang-format off
    const Case cases[] = {
        {"five right in a row", 0, 2, 1, {}, "RRRRR", 2, 2, {"LevelUp F2.2"}, {}, {}, 0},
        {"five right leaving fractions 1-1", 0, 1, 1, {}, "RRRRR", 1, 2, {"AchievementEarned 30", "LevelUp F1.2"}, {29}, {}, 0},
        {"a streak after a wrong answer does not count", 1, 2, 2, {}, "WRRRRRR", 2, 2, {}, {}, {}, 7},
        {"four wrong in a row", 1, 2, 3, {}, "RRWWWW", 2, 2, {"LevelDown P2.2"}, {}, {}, 0},
        {"tenth answer, seven right: stay", 1, 2, 2, {}, "WRRRRRRRWW", 2, 2, {}, {}, {}, 0},
        {"tenth answer, five right: down", 1, 2, 2, {}, "WRRRRWWWRW", 2, 1, {"LevelDown P2.1"}, {}, {}, 0},
        {"tenth answer, eight right: up", 1, 2, 2, {}, "WRRRRRRRWR", 2, 3, {"LevelUp P2.3"}, {}, {}, 0},
        {"pending milestone passed with eight of ten", 2, 1, 1, {}, "RRRRRRRRWW", 1, 2,
         {"AchievementEarned 28", "AchievementEarned 31", "LevelUp G1.2"},
         {27, 30}, {"M_NEW_MATH(2238)"}, 0},
        {"pending milestone is not left by a streak", 0, 3, 2, {}, "RRRRRRRRR", 3, 2, {}, {}, {}, 9},
        {"pending milestone passed with ten right", 0, 3, 2, {}, "RRRRRRRRRR", 3, 3, {"AchievementEarned 27", "LevelUp F3.3"}, {26},
         {"M_NEW_MATH(1995)"}, 0},
        {"pending milestone, seven right: stay", 0, 1, 2, {}, "RRRRRRRWWW", 1, 2, {}, {}, {}, 0},
        {"milestone done: the streak counts", 2, 1, 1, {"M_NEW_MATH(2238)"}, "RRRRR", 1, 2,
         {"AchievementEarned 31", "LevelUp G1.2"},
         {30}, {"M_NEW_MATH(2238)"}, 0},
        {"place value 1-2 milestone", 1, 1, 2, {}, "WRRRRRRRRR", 1, 3, {"AchievementEarned 29", "LevelUp P1.3"}, {28},
         {"M_NEW_MATH(2016)"}, 0},
        {"up across a level", 2, 1, 2, {}, "RRRRR", 2, 1, {"LevelUp G2.1"}, {}, {}, 0},
        {"up from geometry 2-1", 2, 2, 1, {}, "RRRRR", 2, 2, {"AchievementEarned 32", "LevelUp G2.2"}, {31}, {}, 0},
        {"up from place value 2-5", 1, 2, 5, {}, "RRRRR", 3, 1, {"AchievementEarned 33", "LevelUp P3.1"}, {32}, {}, 0},
        {"down across a level to its last sublevel", 0, 2, 1, {}, "WWWW", 1, 2, {"LevelDown F1.2"}, {}, {}, 0},
        {"down from place value 3-1", 1, 3, 1, {}, "WWWW", 2, 5, {"LevelDown P2.5"}, {}, {}, 0},
        {"two steps down", 1, 2, 2, {}, "WWWWWWWW", 1, 4, {"LevelDown P2.1", "LevelDown P1.4"}, {}, {}, 0},
        {"floor", 0, 1, 1, {}, "WWWW", 1, 1, {"LevelDown F1.1"}, {}, {}, 0},
        {"top: nothing written, nothing reset", 1, 3, 6, {}, "RRRRR", 3, 6, {}, {}, {}, 5},
        {"top, then four wrong", 1, 3, 6, {}, "RRRRRRWWWW", 3, 5, {"LevelDown P3.5"}, {}, {}, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new platform for each row, so badges, milestones and log records of one row cannot
        // leak into the next.
        Platform p;
        ASSERT_TRUE(p.ok());
        // Added before Place, whose reset works out whether the milestone of the starting sublevel
        // is still pending.
        for (const std::string& name : c.milestonesDone)
            p.AddMilestone(name);
        auto m = Fresh();
        m->Setup();
        Place(*m, c.subject, c.level, c.sublevel);
        for (const char* a = c.answers; *a; ++a) {
            if (*a == 'R')
                m->AnsweredRight();
            else
                m->AnsweredWrong();
            // The answer calls only count; the level check runs here, so a move shows after this
            // call. Eight wrong from place value 2-2 therefore make two moves: the fourth leads to
            // 2-1 with fresh counters, the eighth to 1-4.
            m->NextQuestion(false);
        }
        EXPECT_EQ(m->GetLevel(c.subject), c.level2);
        EXPECT_EQ(m->GetSubLevel(c.subject), c.sublevel2);
        EXPECT_EQ(p.LogRecords(), c.records);
        EXPECT_EQ(p.Badges(), c.badges);
        EXPECT_EQ(p.Milestones(), c.milestonesAfter);
        EXPECT_EQ(m->GetSubjectRecord(c.subject).answered, c.answeredAfter);
        // The next question already comes from the set the player is in.
        int set = CurManager::SetIndex(c.subject, c.level2, c.sublevel2);
        const CUR_QUESTION* table = CurManager::SetTable(set, false);
        // Gives -1 if the current question still belongs to the set the player has just left.
        EXPECT_GE(AskedIndex(*m, c.subject, table, CurManager::SetSize(set)), 0);
    }
}

TEST(CurLevelling, SwitchedOffItOnlyCountsAndSwitchingResetsEverySubject) {
    Platform p;
    auto m = Fresh();
    m->Setup();
    Place(*m, CurManager::kFractions, 2, 1);
    m->SetAutoLevel(false);
    // Six right answers are one more than the streak that would lift fractions 2-1 to 2-2 if
    // levelling were on.
    for (int i = 0; i < 6; ++i) {
        m->AnsweredRight();
        std::string out = Capture([&] { m->NextQuestion(false); });
        EXPECT_NE(out.find("CurManager::CheckForSubLevelChange() AutoLeveling is disabled!\n"), std::string::npos);
    }
    EXPECT_EQ(m->GetSubLevel(CurManager::kFractions), 1);
    EXPECT_EQ(m->GetSubjectRecord(CurManager::kFractions).answered, 6);
    EXPECT_TRUE(p.LogRecords().empty());
    // The reset matters here: without it the six answers counted so far could move the player on
    // the next question.
    m->SetAutoLevel(true);
    EXPECT_EQ(m->GetSubjectRecord(CurManager::kFractions).answered, 0);
    EXPECT_EQ(m->GetSubjectRecord(CurManager::kFractions).rightInARow, 0);
}

TEST(CurLevelling, ResetRecomputesThePendingMilestoneAndOpensCounting) {
    Platform p;
    auto m = Fresh();
    m->Setup();
    // Geometry 1-1 is itself a milestone sublevel, so a new player has it pending from the start.
    Place(*m, CurManager::kGeometry, 1, 1);
    EXPECT_TRUE(m->IsMilestonePending(CurManager::kGeometry));
    m->AnsweredRight();
    EXPECT_FALSE(m->IsAnswerNotYetCounted());
    p.AddMilestone("M_NEW_MATH(2238)");
    // Two effects are checked: the milestone added above is now found done, and the question
    // already answered may be counted again.
    m->ResetAutoLevelingVars(CurManager::kGeometry);
    EXPECT_FALSE(m->IsMilestonePending(CurManager::kGeometry));
    EXPECT_TRUE(m->IsAnswerNotYetCounted());
    EXPECT_EQ(m->GetSubjectRecord(CurManager::kGeometry).answered, 0);

    // Only kind 0 asks about milestones; a row of another subject never matches.
    EXPECT_FALSE(m->IsLevelSublevelAMilestone(CurManager::kFractions, 1, 2, 1));
    EXPECT_TRUE(m->IsLevelSublevelAMilestone(CurManager::kFractions, 1, 2, 0));
    // 1-1 is a milestone in geometry, while place value has its own at 1-2, so a lookup that
    // ignored the subject would wrongly match here.
    EXPECT_FALSE(m->IsLevelSublevelAMilestone(CurManager::kPlaceValue, 1, 1, 0));
}

// ---- Milestones at load ----------------------------------------------------------------

TEST(CurMilestones, AdjustLevelByMilestoneDoneRaisesToTheDoneMilestones) {
    // Done milestones can raise the starting place but not lower it. A higher level takes the
    // milestone's sublevel with it: 1-1 becomes 3-2. On the same level the larger sublevel wins:
    // 3-1 becomes 3-2 and 3-4 stays. A player at 2-1 stays there with 1-2 done, although 1 is less
    // than 2. The order in which the milestones were added makes no difference.
    struct Case {
        std::vector<std::string> done;
        u8 subject, level, sublevel;
        u8 level2, sublevel2;
    };
    // clang-format off
    const Case cases[] = {
        {{"M_NEW_MATH(1993)"}, 0, 1, 1, 1, 2},
        {{"M_NEW_MATH(1993)", "M_NEW_MATH(1995)"}, 0, 1, 1, 3, 2},
        {{"M_NEW_MATH(1995)", "M_NEW_MATH(1993)"}, 0, 1, 1, 3, 2},
        {{"M_NEW_MATH(1993)"}, 0, 2, 1, 2, 1},   // already past it
        {{"M_NEW_MATH(1995)"}, 0, 3, 1, 3, 2},   // same level: sublevel only
        {{"M_NEW_MATH(1995)"}, 0, 3, 4, 3, 4},
        {{"M_NEW_MATH(2016)"}, 1, 1, 1, 1, 2},
        {{"M_NEW_MATH(2016)"}, 0, 1, 1, 1, 1},   // another subject's milestone
        {{"M_NEW_MATH(2238)"}, 2, 1, 1, 1, 1},
        {{"m_new_math(1993)"}, 0, 1, 1, 1, 1},   // names compare exactly
        {{}, 1, 2, 3, 2, 3},
    };
    // clang-format on
    for (const Case& c : cases) {
        Platform p;
        for (const std::string& name : c.done)
            p.AddMilestone(name);
        auto m = Fresh();
        // The call changes its level and sublevel arguments in place, so the row's values are
        // copied and stay available for the failure message.
        u8 level = c.level, sublevel = c.sublevel;
        m->AdjustLevelByMilestoneDone(c.subject, level, sublevel);
        EXPECT_EQ(level, c.level2) << int(c.subject) << " " << int(c.level) << "-" << int(c.sublevel);
        EXPECT_EQ(sublevel, c.sublevel2) << int(c.subject) << " " << int(c.level) << "-" << int(c.sublevel);
    }
}
