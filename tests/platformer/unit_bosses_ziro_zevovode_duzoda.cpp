// The bosses against the real hero over their generated animations, in
// process with the audio log, the engine's frame hooks and a fixed random
// seed. The hero stands still where the fixture puts it; its attacks are set
// by hand and go through the real exchange.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "EngineFrame.h"
#include "ExchangeFixture.h"
#include "Fru.h"
#include "SpCollisionLayer.h"
#include "enemies/DuzodaZiveObj.h"
#include "enemies/ZevovodeObj.h"
#include "enemies/ZiroObj.h"
#include "platformer/FP_BubbleObj.h"
#include "platformer/ZevovodeBubbleObj.h"

using namespace platformertest;

namespace {

// One record of the audio log as AudioCalls() reads it. The file is kept without its directory, so
// tests compare bare names.
struct AudioCall {
    std::string call, file;
    // Is -1 when the record carries no id. The roll test pairs a StopAudio with its StartAudio by
    // this number.
    long long id;
    unsigned flags;
};

// The derived class is handed to the base as its own template argument. The helpers below share
// one pattern: set the hero and the boss by hand, then run exactly one update through Step, so a
// test can look at the state between any two updates.
class Bosses : public FightTest<Bosses> {
public:
    // One update, through the engine's frame hooks.
    template <class T>
    void Step(T& boss) {
        testsupport::RunEngineFrame([&] { boss.Update(&camera_, &Hero()); });
    }
    // This boss's Update takes a third argument, null here. For a DuzodaZiveObj the compiler
    // prefers this plain overload to the template, so the templated helpers below reach it without
    // knowing the difference.
    void Step(DuzodaZiveObj& boss) {
        testsupport::RunEngineFrame([&] { boss.Update(&camera_, &Hero(), nullptr); });
    }

protected:
    // The values come after the base's SetUp so that nothing it sets can replace them. The score
    // totals the tests expect hold for these values. Difficulty is not set here, so a test that
    // depends on it sets it after this has run.
    void SetUp() override {
        ExchangeTest::SetUp();
        gGlobalUser.SetScoreMultiplier(4);
        gGlobalUser.m_life = 10;
        gGlobalUser.m_leftLimit = 0;
    }

    // The null argument is the place of the collision layer: these bosses move without a
    // play-field. The wall test needs one and builds its Ziro itself.
    std::unique_ptr<ZiroObj> MakeZiro(s16 x, s16 y) {
        return std::unique_ptr<ZiroObj>(new ZiroObj(50, "ziro.anm", x, y, nullptr, &gravity_, 0));
    }
    std::unique_ptr<ZevovodeObj> MakeZevovode(s16 x, s16 y) {
        return std::unique_ptr<ZevovodeObj>(new ZevovodeObj(40, "zevovode.anm", x, y, nullptr, &gravity_, 0));
    }
    std::unique_ptr<DuzodaZiveObj> MakeDuzoda(s16 x, s16 y) {
        return std::unique_ptr<DuzodaZiveObj>(new DuzodaZiveObj(29, "duzoda_zive.anm", x, y, nullptr, &gravity_, 0));
    }
    // Enters code with the next update.
    template <class T>
    void Enter(T& boss, u8 code) {
        // The code is only set here and acts in the update that follows. When Enter returns, the
        // boss has had one full update of it and may have moved or even left the code.
        boss.m_object.ChangeCodeState(code);
        Step(boss);
    }
    // Callers take a result above 0 as the number of updates it took to reach the code. The limit
    // keeps a boss that never gets there from hanging the test.
    template <class T>
    int StepUntil(T& boss, u8 code, int limit = 600) {
        return RunUntilCode(boss.m_object, {code}, limit, [&] { Step(boss); });
    }
    // Fights with the hero's strongest blow: every other update a swing of
    // 100 lands wherever the boss is, the hero never tires. The updates
    // until the boss goes, or -1.
    template <class T>
    int FightToTheEnd(T& boss, int limit) {
        // Counting from 1 makes the result the number of updates run, the last one included, and
        // lets the first update be a swing.
        for (int i = 1; i <= limit; ++i) {
            gGlobalUser.m_life = 10;
            // Both the current and the previous code are put back to idle, so whatever the boss
            // did to the hero in the last update does not carry into this one.
            HeroObj().m_codeState = HeroObj().m_prevCodeState = WembitObj::kCodeIdle;
            // Odd updates swing and even ones do not, so each blow is a new swing and not one held
            // on.
            if (i % 2)
                Swing(100);
            else
                StopSwing();
            // Repeated before each update because the boss moves by itself and would otherwise
            // drift out of the blow's reach.
            PlaceOnHero(boss.m_object, 2);
            Step(boss);
            if (boss.m_remove)
                return i;
        }
        return -1;
    }
    // The hero swinging (or not) in one update, its life kept up.
    template <class T>
    void Swung(T& boss, bool swinging, u8 power = 100) {
        gGlobalUser.m_life = 10;
        HeroObj().m_codeState = HeroObj().m_prevCodeState = WembitObj::kCodeIdle;
        if (swinging)
            Swing(power);
        else
            StopSwing();
        Step(boss);
    }
    // Reads the log from its beginning on each call. A test that looks for a later sound therefore
    // sees the earlier ones again and has to tell them apart by id or by order.
    std::vector<AudioCall> AudioCalls() const {
        std::vector<AudioCall> out;
        std::ifstream in(audioLog_);
        std::string line;
        while (std::getline(in, line)) {
            // The log holds one JSON object a line. A line that does not parse throws, which fails
            // the test.
            const nlohmann::json j = nlohmann::json::parse(line);
            // A key the record lacks gets the default given here, so calls without a file or flags
            // can still be listed.
            AudioCall c{j.value("call", ""), j.value("file", ""), j.value("id", -1LL), j.value("flags", 0u)};
            // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the name stays
            // whole. With "a/b.ogg" the slash is at 1 and the rest from 2 is "b.ogg".
            c.file = c.file.substr(c.file.find_last_of('/') + 1);
            out.push_back(c);
        }
        return out;
    }

    // Passed by address to each boss update. It stays at 0, 0 unless a test moves it to go with a
    // boss placed far along the field.
    Vec2D camera_{0, 0};
};

// ---- Ziro ---------------------------------------------------------------------

TEST_F(Bosses, ZiroStartsUnseenAndShowsWithItsFirstSequence) {
    // Checked right after construction, before any update has run: the boss exists but is not
    // drawn. Two updates later it stands and is visible.
    auto ziro = MakeZiro(kHeroX + 100, kHeroY);
    EXPECT_FALSE(ziro->m_object.GetVisible());
    Step(*ziro);
    Step(*ziro);
    EXPECT_EQ(ziro->m_object.m_codeState, ZiroObj::kCodeStand);
    EXPECT_TRUE(ziro->m_object.GetVisible());
}

TEST_F(Bosses, ZirosPhaseChangesSetSevenAndAStrongHitOnlyEndsThePhase) {
    // Each pair of rows differs in one thing only: the difficulty decides the starting hit points,
    // 7 or 10, and the gloves double the score of the hit, 500 to 1000.
    const struct Case {
        u8 difficulty;
        bool gloves;
        s16 hitPoints;
        int scoreOfHit;
    } cases[] = {{0, false, 7, 500}, {1, false, 10, 500}, {0, true, 7, 1000}, {1, true, 10, 1000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "difficulty " << int(c.difficulty) << " gloves " << c.gloves);
        // Run by hand so that each case starts with a fresh hero and score. The calls stay paired,
        // since the framework's own SetUp came before the body and its TearDown comes after. The
        // boss is declared inside the loop and is gone before the next TearDown.
        TearDown();
        SetUp();
        // Has to come before MakeZiro: the hit points are already those of the difficulty when the
        // constructor returns.
        gGlobalUser.SetDifficulty(c.difficulty);
        Hero().m_powerGlovesOn = c.gloves ? 1 : 0;
        auto ziro = MakeZiro(kHeroX + 100, kHeroY);
        EXPECT_EQ(ziro->GetHitPoints(), c.hitPoints);
        Step(*ziro);
        u16 score = gGlobalUser.GetScore();
        Hit(*ziro, 100, &HeroObj(), ZiroObj::kCodeHurt0);
        EXPECT_EQ(gGlobalUser.GetScore() - score, c.scoreOfHit);
        // Hit points are signed and not held at zero: 7 - 100 leaves -93. What is left over does
        // not reach into the next phase, which starts at 7 again.
        EXPECT_EQ(ziro->GetHitPoints(), c.hitPoints - 100);
        ASSERT_GT(StepUntil(*ziro, ZiroObj::kCodeSpringAway), 0);
        EXPECT_EQ(ziro->m_phase, 1);
        EXPECT_EQ(ziro->GetHitPoints(), 7) << "whatever the hit left";
        EXPECT_EQ(ziro->m_remove, 0);

        // A light hit leaves 6; the change to the third phase sets 7 again.
        Hit(*ziro, 1, &HeroObj(), ZiroObj::kCodeHurt1);
        EXPECT_EQ(ziro->GetHitPoints(), 6);
        // Waits until the boss has left its hurt code, so that the next hit meets it outside the
        // first one. The 100 only bounds the wait.
        for (int i = 0; i < 100 && ziro->m_object.m_codeState == ZiroObj::kCodeHurt1; ++i)
            Step(*ziro);
        // Set just above zero so that a blow of 3 ends the phase: 1 - 3 is -2, and the change
        // still sets 7.
        ziro->m_hitPoints = 1;
        Hit(*ziro, 3, &HeroObj(), ZiroObj::kCodeHurt1);
        EXPECT_EQ(ziro->GetHitPoints(), -2);
        ASSERT_GT(StepUntil(*ziro, ZiroObj::kCodeLeap), 0);
        EXPECT_EQ(ziro->m_phase, 2);
        EXPECT_EQ(ziro->GetHitPoints(), 7);
    }
}

TEST_F(Bosses, ZiroFoughtWithTheStrongestBlowScores1115OnEitherDifficulty) {
    for (u8 difficulty : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "difficulty " << int(difficulty));
        TearDown();
        SetUp();
        gGlobalUser.SetDifficulty(difficulty);
        auto ziro = MakeZiro(kHeroX + 40, kHeroY);
        const u16 score = gGlobalUser.GetScore();
        EXPECT_GT(FightToTheEnd(*ziro, 4000), 0);
        // The terms add up to 1115. The difficulty makes no difference, because one blow of 100 is
        // more than the 7 or 10 hit points the boss starts with and more than the 7 each change
        // sets.
        EXPECT_EQ(gGlobalUser.GetScore() - score, 500 + 10 + 500 + 5 + 10 + 35 + 5 + 50);
    }
}

TEST_F(Bosses, ZirosRollStopsAtTheArenaEdgeAndItsLoopStopsWithIt) {
    // Right of the hero rolling left, on the arena's left edge.
    auto ziro = MakeZiro(250, kHeroY);
    // The boss stands at 250, only 20 px right of the limit, so its roll to the left meets the
    // edge at once.
    gGlobalUser.m_leftLimit = 230;
    Step(*ziro);
    Enter(*ziro, ZiroObj::kCodeRoll);
    EXPECT_LT(ziro->m_vx, 0.0f);
    const s16 x = ziro->m_object.GetX();
    // Enter has already used the first update of the roll. The result of 1 means that the very
    // next update ends it, and the unchanged x shows that this update did not move the boss.
    EXPECT_EQ(StepUntil(*ziro, ZiroObj::kCodeRest1, 2), 1) << "no ball roll past the edge";
    EXPECT_EQ(ziro->m_object.GetX(), x);
    Step(*ziro);
    // The log is walked in order: a start notes its id, and only a stop with that same id counts.
    // A stop without an id would match the -1 set here, which is why the id itself is checked as
    // well.
    long long loop = -1;
    bool stopped = false;
    for (const AudioCall& c : AudioCalls()) {
        if (c.call == "StartAudio" && c.file == "A_SX_LargeRollingObjectLoop_6.ogg") {
            EXPECT_EQ(c.flags, 2u);
            loop = c.id;
        }
        if (c.call == "StopAudio" && c.id == loop)
            stopped = true;
    }
    EXPECT_NE(loop, -1);
    EXPECT_TRUE(stopped);

    // Removed while rolling, it stops its loop too.
    Enter(*ziro, ZiroObj::kCodeRoll);
    // The boss is destroyed in the middle of its roll, so the stop that is looked for below has to
    // come from its destruction.
    ziro.reset();
    long long last = -1;
    for (const AudioCall& c : AudioCalls()) {
        // Each start clears the flag, so the stop of the first roll cannot count for the second.
        // The flag ends true only if a stop follows the last start, and the id must differ from
        // the first roll's.
        if (c.call == "StartAudio" && c.file == "A_SX_LargeRollingObjectLoop_6.ogg")
            last = c.id, stopped = false;
        if (c.call == "StopAudio" && c.id == last)
            stopped = true;
    }
    EXPECT_NE(last, loop);
    EXPECT_TRUE(stopped);
}

// The ball against a solid block of a generated play-field: touching it on
// its right only, a charge to the right turns back 4 px out of it.
TEST_F(Bosses, ZirosBallTurnsBackFromAWallCell) {
    Sp::CollisionLayer field("FUZMIRE_PF_1_1.LYR");
    auto ziro = std::unique_ptr<ZiroObj>(new ZiroObj(50, "ziro.anm", 0, 0, &field, &gravity_, 0));
    ziro->m_phase = 1;
    CommonBgCollideObject& o = ziro->m_object;
    auto wallOnRightOnly = [&] {
        // On the right side bit 0x400 is masked out, so a touch that reports nothing else does not
        // count. On the other three sides any bit at all rules the place out.
        return (o.TouchRight(0) & ~0x400) && !o.TouchLeft(0) && !o.TouchTop(0) && !o.TouchBottom(0);
    };
    bool found = false;
    // Searches row by row, y from 120 to 238 in steps of 2 and x from 16 to 1499, and stops at the
    // first place that fits. Nothing about the generated field's layout has to be known
    // beforehand.
    for (s16 y = 120; y < 240 && !found; y += 2)
        for (s16 x = 16; x < 1500 && !found; ++x) {
            o.SetXY(x, y);
            found = wallOnRightOnly();
        }
    ASSERT_TRUE(found) << "the play-field has a block";
    // Read back from the object, which still stands where the search stopped; the loop counters
    // are out of scope here.
    const s16 x = o.GetX(), y = o.GetY();
    // Chosen so that x + camera_.x is 160 wherever along the field the block was found.
    camera_.x = static_cast<s32>(160 - x);
    HeroObj().SetXY(static_cast<s16>(x + 200), y);  // to the right, beyond the block
    Enter(*ziro, ZiroObj::kCodeCharge);
    EXPECT_LT(ziro->m_vx, 0.0f) << "reversed";
    EXPECT_LE(o.GetX(), x - 4) << "out of the wall and moving away";
}

TEST_F(Bosses, ZiroHoveringAboveTheHerosFeetSlowsByTwoPercentATick) {
    auto ziro = MakeZiro(kHeroX, kHeroY);
    PlaceOnHero(ziro->m_object, 1);
    ziro->m_phase = 2;
    ziro->m_duration = 1000;
    Step(*ziro);
    Enter(*ziro, ZiroObj::kCodeHome);
    // Slowing needs both conditions: the hero's centre within half the boss's width and its feet
    // within 10 px. They are asserted first, since otherwise the boss would speed up towards the
    // hero and the numbers below would mean nothing.
    ASSERT_LE(std::abs(ziro->m_heroXOffset), ziro->m_ownHalfWidth);
    ASSERT_LE(std::abs(ziro->m_heroFootOffset), 10);
    ziro->m_vx = 1.5f;
    ziro->m_vy = -0.5f;
    Step(*ziro);
    // An update is two ticks, hence the factor twice: 1.5 becomes about 1.4406 and -0.5 about
    // -0.4802. The comparison is exact, so the expected value is multiplied in single precision,
    // one factor after the other.
    EXPECT_EQ(ziro->m_vx, 1.5f * 0.98f * 0.98f);
    EXPECT_EQ(ziro->m_vy, -0.5f * 0.98f * 0.98f);
}

// The homing path, step by step against the same rules computed here in
// single precision from the two objects' rects.
TEST_F(Bosses, ZirosHomingPathFollowsTheSinglePrecisionRules) {
    auto ziro = MakeZiro(40, kHeroY - 40);
    ziro->m_phase = 2;
    ziro->m_duration = 1000;
    Step(*ziro);
    // Its entry stops it; the first homing runs in the same update.
    ziro->m_object.ChangeCodeState(ZiroObj::kCodeHome);
    // The model's own velocity and movement remainders. They are declared outside the loop because
    // they have to last from one update to the next, as the boss's do.
    float vx = 0.0f, vy = 0.0f, rx = 0.0f, ry = 0.0f;
    // The signed share of a in |a| + |b|. With dx 30 and dy -10 the shares are 0.75 and -0.25, so
    // the two always add up to 1 in size. When both are 0 the result is 0 and nothing is divided
    // by zero.
    auto fraction = [](int a, int b) {
        const int sum = std::abs(a) + std::abs(b);
        return sum ? static_cast<float>(a) / static_cast<float>(sum) : 0.0f;
    };
    for (int update = 0; update < 120; ++update) {
        SCOPED_TRACE(update);
        // Taken before Step, because the boss steers by where the two stand when the update
        // begins. The distances then hold for both ticks of that update.
        const Box own = RectOf(ziro->m_object, 1), hero = RectOf(HeroObj(), 1);
        const int dx = (hero.left + hero.right) / 2 - (own.left + own.right) / 2;
        const int dy = hero.bottom - own.bottom;
        const int half = (own.right - own.left) / 2;
        const float fx = fraction(dx, dy), fy = fraction(dy, dx);
        for (int tick = 0; tick < 2; ++tick) {
            // Close enough in both directions the boss only brakes, and the continue skips the
            // pull and the speed limit for this tick.
            if (std::abs(dx) <= half && std::abs(dy) <= 10) {
                vx *= 0.98f, vy *= 0.98f;
                continue;
            }
            vx += 0.12f * fx, vy += 0.12f * fy;
            // The limit is 2 px a tick, compared as a square. Only an axis above twice its share
            // is braked. With shares 0.75 and 0.25 and a velocity of 1.9 and 1.0 the square is
            // 4.61; 1.9 is over 1.5 and becomes 1.786, 1.0 is over 0.5 and becomes 0.94.
            if (vx * vx + vy * vy > 4.0f) {
                if (std::fabs(vx) > 2.0f * std::fabs(fx))
                    vx *= 0.94f;
                if (std::fabs(vy) > 2.0f * std::fabs(fy))
                    vy *= 0.94f;
            }
        }
        // Worked out before Step, while GetX and GetY still give the old position.
        const s16 x = static_cast<s16>(ziro->m_object.GetX() + fru::CalcDistByTicks(vx, rx, 2));
        const s16 y = static_cast<s16>(ziro->m_object.GetY() + fru::CalcDistByTicks(vy, ry, 2));
        Step(*ziro);
        // Exact equality and ASSERT on purpose: after the first difference each later update would
        // differ too, so the test ends at the one that went wrong.
        ASSERT_EQ(ziro->m_vx, vx);
        ASSERT_EQ(ziro->m_vy, vy);
        ASSERT_EQ(ziro->m_object.GetX(), x);
        ASSERT_EQ(ziro->m_object.GetY(), y);
    }
    const Box own = RectOf(ziro->m_object, 1), hero = RectOf(HeroObj(), 1);
    EXPECT_LT(std::abs((hero.left + hero.right) / 2 - (own.left + own.right) / 2), 40) << "over the hero by now";
}

TEST_F(Bosses, ZiroGoesOnThe46thUpdateOfItsDefeat) {
    auto ziro = MakeZiro(kHeroX + 100, kHeroY);
    Step(*ziro);
    ziro->m_object.ChangeCodeState(ZiroObj::kCodeDefeated);
    int updates = 0;
    // The update that enters the defeat counts as the first. A boss that never goes would end the
    // loop at 100 and fail the count, not hang.
    while (!ziro->m_remove && updates < 100) {
        Step(*ziro);
        ++updates;
    }
    EXPECT_EQ(updates, 46);
}

// ---- The Zevovode -----------------------------------------------------------

TEST_F(Bosses, TheZevovodeFoughtWithTheStrongestBlowScores1085OnEitherDifficulty) {
    for (u8 difficulty : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "difficulty " << int(difficulty));
        TearDown();
        SetUp();
        gGlobalUser.SetDifficulty(difficulty);
        auto zevovode = MakeZevovode(kHeroX + 40, kHeroY);
        EXPECT_EQ(zevovode->GetHitPoints(), difficulty ? 7 : 5);
        const u16 score = gGlobalUser.GetScore();
        EXPECT_GT(FightToTheEnd(*zevovode, 4000), 0);
        // The terms add up to 1085. The 5 or 7 hit points it starts with make no difference to a
        // blow of 100.
        EXPECT_EQ(gGlobalUser.GetScore() - score, 505 + 10 + 505 + 10 + 30 + 25);
    }
}

TEST_F(Bosses, BothZevovodePhaseChangesRefillFive) {
    // No TearDown and SetUp between the rounds here: only the phase and the hit points are
    // checked, and both belong to a boss made anew in each round.
    for (u8 difficulty : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "difficulty " << int(difficulty));
        gGlobalUser.SetDifficulty(difficulty);
        auto zevovode = MakeZevovode(kHeroX + 100, kHeroY);
        Step(*zevovode);
        Hit(*zevovode, 100, &HeroObj(), ZevovodeObj::kCodeHurt0);
        ASSERT_GT(StepUntil(*zevovode, ZevovodeObj::kCodeSwimToEdge), 0);
        EXPECT_EQ(zevovode->m_phase, 1);
        // Five on either difficulty, although on difficulty 1 the boss starts with 7.
        EXPECT_EQ(zevovode->GetHitPoints(), 5);
        Hit(*zevovode, 2, &HeroObj(), ZevovodeObj::kCodeHurt1);
        EXPECT_EQ(zevovode->GetHitPoints(), 3);
        for (int i = 0; i < 100 && zevovode->m_object.m_codeState == ZevovodeObj::kCodeHurt1; ++i)
            Step(*zevovode);
        // 3 - 9 is below zero, and again nothing of it is carried over: the third phase starts at
        // 5.
        Hit(*zevovode, 9, &HeroObj(), ZevovodeObj::kCodeHurt1);
        ASSERT_GT(StepUntil(*zevovode, ZevovodeObj::kCodeInhale), 0);
        EXPECT_EQ(zevovode->m_phase, 2);
        EXPECT_EQ(zevovode->GetHitPoints(), 5);
    }
}

TEST_F(Bosses, AHeroMoreThan40PixelsAwayIsNeverSpatAt) {
    auto zevovode = MakeZevovode(kHeroX + 110, kHeroY);
    // The hero is moved before each update, since the boss swims about and the distance would not
    // hold by itself. The slots are checked too, so a bubble made outside the spit code would also
    // be noticed.
    for (int i = 0; i < 1500; ++i) {
        // The hero keeps its distance.
        HeroObj().SetX(static_cast<s16>(zevovode->m_object.GetX() - 110));
        Step(*zevovode);
        ASSERT_NE(zevovode->m_object.m_codeState, ZevovodeObj::kCodeSpit) << "update " << i;
        for (ZevovodeBubbleObj* b : zevovode->m_bubbles)
            ASSERT_EQ(b, nullptr);
    }
}

TEST_F(Bosses, TheZevovodeSpitsABubbleFromItsMouthOnlyIntoAFreeSlot) {
    auto zevovode = MakeZevovode(kHeroX + 80, kHeroY);
    Step(*zevovode);
    // Fills slots 0 and 2 by hand, each bubble built with the number of its slot, so that only the
    // middle one is free and the boss has to find it.
    auto* first = new ZevovodeBubbleObj(2, "lf_bubble.anm", 0, 0, nullptr, 0, zevovode.get());
    auto* third = new ZevovodeBubbleObj(2, "lf_bubble.anm", 0, 0, nullptr, 2, zevovode.get());
    zevovode->m_bubbles[0] = first;
    zevovode->m_bubbles[2] = third;
    Enter(*zevovode, ZevovodeObj::kCodeSpit);
    Box mouth{};
    for (int i = 0; i < 30 && !zevovode->m_bubbles[1]; ++i) {
        // Taken before each update, so after the loop it is the box the boss had going into the
        // update that spat.
        mouth = RectOf(zevovode->m_object, 2);
        Step(*zevovode);
    }
    ASSERT_NE(zevovode->m_bubbles[1], nullptr);
    EXPECT_EQ(zevovode->m_bubbles[0], first);
    EXPECT_EQ(zevovode->m_bubbles[2], third);
    EXPECT_EQ(zevovode->m_bubbles[1]->m_slot, 1);
    EXPECT_NE(mouth.left, mouth.right) << "spat from the open mouth";
    EXPECT_EQ(zevovode->m_bubbles[1]->m_owner, zevovode.get());
    EXPECT_NEAR(RectOf(*zevovode->m_bubbles[1]->GetObjectPtr(), 0).bottom, RectOf(zevovode->m_object, 0).bottom, 1)
        << "flies on its boss's ground line";

    // All three out: the next spit makes none.
    ZevovodeBubbleObj* const held[3] = {zevovode->m_bubbles[0], zevovode->m_bubbles[1], zevovode->m_bubbles[2]};
    // Lets the first spit run out before the next is entered, so that the second one is complete
    // and separate.
    ASSERT_GT(StepUntil(*zevovode, ZevovodeObj::kCodeSwimOff0, 60), 0);
    Enter(*zevovode, ZevovodeObj::kCodeSpit);
    ASSERT_GT(StepUntil(*zevovode, ZevovodeObj::kCodeSwimOff0, 60), 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(zevovode->m_bubbles[i], held[i]);
    const std::vector<std::string> played = PlayedSounds();
    // One belch for each spit: the second is heard although it makes no bubble.
    EXPECT_EQ(std::count(played.begin(), played.end(), "A_SX_GrossBelchAttack_6.ogg"), 2);
}

TEST_F(Bosses, TheZevovodesWindPullsHarderTheCloserTheHero) {
    auto zevovode = MakeZevovode(kHeroX, kHeroY);
    PlaceOnHero(zevovode->m_object, 0);
    Step(*zevovode);
    // Kept before the offsets are overwritten below; it is the offset the boss itself measured
    // while placed on the hero.
    const s16 atContact = zevovode->m_heroXOffset;
    zevovode->m_heroXOffset = 0;
    zevovode->m_heroFootOffset = 0;
    EXPECT_EQ(zevovode->CalcSuckFactor(), 1.0f) << "3.6 px a tick";
    // Only the sideways offset changes, so the pull at 280 px is exactly half of that at 0.
    zevovode->m_heroXOffset = 280;
    EXPECT_EQ(zevovode->CalcSuckFactor(), 0.5f) << "1.8 px a tick";
    // Its feet box is centred on it, its body half a pixel left of it.
    EXPECT_LE(std::abs(atContact), 1);

    // From 280 px on the same line: about 1.8 px a tick, 3.6 an update.
    zevovode->m_object.SetX(static_cast<s16>(kHeroX + 280));
    gGlobalUser.m_leftLimit = kHeroX;
    camera_.x = -kHeroX;
    Enter(*zevovode, ZevovodeObj::kCodeSuck);
    const s16 start = HeroObj().GetX();
    for (int i = 0; i < 10; ++i)
        Step(*zevovode);
    // Ten updates of two ticks at about 1.8 px make 36. The pull grows a little as the hero comes
    // nearer, hence the margin of 4. The check after it makes sure that the wind was still
    // blowing.
    EXPECT_NEAR(HeroObj().GetX() - start, 36, 4);
    EXPECT_EQ(zevovode->m_object.m_codeState, ZevovodeObj::kCodeSuck);
}

TEST_F(Bosses, AZevovodeChargeThatLandsGoesOnInANewRandomDirection) {
    auto zevovode = MakeZevovode(kHeroX, kHeroY);
    zevovode->m_phase = 2;
    Step(*zevovode);
    int turns = 0;
    // Three rounds, because a random direction can come out like the old one. It is enough that
    // one of them changes the sideways speed.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        gGlobalUser.m_life = 10;
        Hero().m_vulnerable = 1;
        HeroObj().m_codeState = HeroObj().m_prevCodeState = WembitObj::kCodeIdle;
        PlaceOnHero(zevovode->m_object, 1);
        zevovode->m_vx = 2.0f;
        zevovode->m_vy = 2.0f;
        // The run is set back to its start with all 480 ticks ahead, so that the charge cannot end
        // by time during the round.
        zevovode->m_runFrames = 0;
        zevovode->m_runDuration = 480;
        zevovode->m_attackLanded = 0;
        Enter(*zevovode, ZevovodeObj::kCodeCharge);
        ASSERT_EQ(zevovode->m_attackLanded, 1);
        Step(*zevovode);
        // The speed is the sum of the two sizes, not the length of the vector: 2 and 2 may turn
        // into 3 and 1, but the sum stays 4.
        EXPECT_FLOAT_EQ(std::fabs(zevovode->m_vx) + std::fabs(zevovode->m_vy), 4.0f) << "the charge's speed";
        if (zevovode->m_vx != 2.0f)
            ++turns;
    }
    EXPECT_GT(turns, 0);
}

TEST_F(Bosses, AfterItsRunTheZevovodeGlidesOnAtItsSpeedWhileItTurns) {
    auto zevovode = MakeZevovode(100, kHeroY);
    zevovode->m_phase = 2;
    Step(*zevovode);
    // The hero cannot be hurt and stands to the left while the boss flies right, so no landed
    // attack gives it a new direction.
    Hero().m_vulnerable = 0;
    HeroObj().SetX(10);
    // 2 px a tick to the right and 1 up, the 480-tick run just over.
    zevovode->m_vx = 2.0f;
    zevovode->m_vy = -1.0f;
    // The counter goes by updates and the duration by ticks: 240 updates of two ticks are the 480.
    zevovode->m_runFrames = 240;
    zevovode->m_runDuration = 480;
    zevovode->m_attackLanded = 0;
    Enter(*zevovode, ZevovodeObj::kCodeCharge);
    ASSERT_EQ(zevovode->m_object.m_seqState, 22) << "it turns";
    const s16 x0 = zevovode->m_object.GetX(), y0 = zevovode->m_object.GetY();
    int updates = 0;
    while (zevovode->m_object.m_codeState == ZevovodeObj::kCodeCharge && updates < 100) {
        Step(*zevovode);
        ++updates;
    }
    EXPECT_EQ(zevovode->m_object.m_codeState, ZevovodeObj::kCodeHuntStart);
    // Makes sure that the turn takes several updates; otherwise the distances below would hold
    // with hardly any movement to measure.
    EXPECT_GT(updates, 5);
    // Two ticks an update, also in the update it leaves the charge.
    EXPECT_EQ(zevovode->m_object.GetX() - x0, 4 * updates);
    EXPECT_EQ(zevovode->m_object.GetY() - y0, -2 * updates);
}

// ---- The Duzoda Zive --------------------------------------------------------

// The hero faces right, the boss kept 75 px to its right.
class DuzodaTest : public Bosses {
protected:
    void SetUp() override {
        Bosses::SetUp();
        boss_ = MakeDuzoda(kHeroX + DuzodaZiveObj::kKeepAway, kHeroY);
        Step(*boss_);
        Step(*boss_);
        Hero().m_vulnerable = 1;
    }
    void TearDown() override {
        // The boss has to go before the base cleans up what it was built on. Left to the fixture's
        // destructor, it would outlive the base's TearDown.
        boss_.reset();
        Bosses::TearDown();
    }
    // Brings the boss into a code with one quiet update. The long decision delay, far above the 39
    // it gives itself after a hurt, keeps an idle boss from choosing an attack while the test is
    // at work.
    void Put(u8 code) {
        StopSwing();
        boss_->m_object.ChangeCodeState(code);
        boss_->m_decisionDelay = 200;
        Swung(*boss_, false);
    }
    // Counts over the whole test so far, so a caller compares it with a count taken earlier.
    int Trips() const {
        const std::vector<std::string> played = PlayedSounds();
        return static_cast<int>(std::count(played.begin(), played.end(), "A_SX_SmallEnemyTrip_6.ogg"));
    }
    std::unique_ptr<DuzodaZiveObj> boss_;
};

TEST_F(Bosses, TheDuzodaZiveFoughtWithTheStrongestBlowScores100OrOnSuperHero135) {
    for (u8 difficulty : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "difficulty " << int(difficulty));
        TearDown();
        SetUp();
        gGlobalUser.SetDifficulty(difficulty);
        // Made here and not by DuzodaTest, whose SetUp would build the boss before the test could
        // choose the difficulty.
        auto boss = MakeDuzoda(kHeroX + DuzodaZiveObj::kKeepAway, kHeroY);
        const u16 score = gGlobalUser.GetScore();
        int i = 1;
        for (; i < 3000 && !boss->m_remove; ++i)
            Swung(*boss, i % 2);
        EXPECT_EQ(boss->m_remove, 1);
        // 5 * 15 + 25 is 100 and 5 * 22 + 25 is 135.
        EXPECT_EQ(gGlobalUser.GetScore() - score, difficulty ? 5 * 22 + 25 : 5 * 15 + 25);
        EXPECT_EQ(boss->m_phase, 1) << "beaten at one blow, no phase change";
    }
}

TEST_F(DuzodaTest, ABusyBossOnlyTripsAndTheNextSwingHitsOnceItIdlesOrRests) {
    const u8 busy[] = {DuzodaZiveObj::kCodeSwipeLow, DuzodaZiveObj::kCodeSwipeHigh, DuzodaZiveObj::kCodeBurp,
                       DuzodaZiveObj::kCodeWind,     DuzodaZiveObj::kCodeBelch,     DuzodaZiveObj::kCodeCrouch,
                       DuzodaZiveObj::kCodeSlam};
    for (u8 code : busy) {
        SCOPED_TRACE(testing::Message() << "code " << int(code));
        const s16 near = static_cast<s16>(boss_->m_object.GetX() - DuzodaZiveObj::kKeepAway);
        if (code == DuzodaZiveObj::kCodeBurp) {
            // A hero in reach of its first frame is swiped at instead: come
            // close after it.
            HeroObj().SetX(static_cast<s16>(near - 100));
            Put(code);
            Swung(*boss_, false);
            Swung(*boss_, false);
        } else {
            Put(code);
        }
        HeroObj().SetX(near);
        ASSERT_EQ(boss_->m_object.m_codeState, code);
        const int trips = Trips();
        const s16 hitPoints = boss_->GetHitPoints();
        const u16 score = gGlobalUser.GetScore();
        // The swing is heard as a trip and does nothing else. The hurt guard stays 0 as well, so
        // the blocked swing does not keep the next one from hitting.
        Swung(*boss_, true);
        EXPECT_EQ(Trips(), trips + 1);
        EXPECT_EQ(boss_->GetHitPoints(), hitPoints);
        EXPECT_EQ(gGlobalUser.GetScore(), score);
        EXPECT_NE(boss_->m_object.m_codeState, DuzodaZiveObj::kCodeHurt);
        EXPECT_EQ(boss_->m_hurtGuard, 0);
    }
    for (u8 code : {DuzodaZiveObj::kCodeIdle, DuzodaZiveObj::kCodeRestLong, DuzodaZiveObj::kCodeRestShort}) {
        SCOPED_TRACE(testing::Message() << "code " << int(code));
        Put(code);
        // Set again for each code, so that the hits of the earlier rounds do not add up.
        boss_->m_hitPoints = 15;
        Swung(*boss_, true, 1);
        EXPECT_EQ(boss_->m_object.m_codeState, DuzodaZiveObj::kCodeHurt);
        // Small blows: the real hero's power.
        EXPECT_LT(boss_->GetHitPoints(), 15);
    }
}

TEST_F(DuzodaTest, AHeroPushedAgainstItStays75AwayUnlessTheSlamPinnedIt) {
    Put(DuzodaZiveObj::kCodeIdle);
    HeroObj().SetX(static_cast<s16>(boss_->m_object.GetX() - 20));
    Swung(*boss_, false);
    EXPECT_EQ(HeroObj().GetX(), boss_->m_object.GetX() - 75);

    // Slammed right beside it.
    Put(DuzodaZiveObj::kCodeSlam);
    PlaceOnHero(boss_->m_object, 1);
    const s16 bossX = boss_->m_object.GetX();
    for (int i = 0; i < 40 && boss_->m_object.m_codeState == DuzodaZiveObj::kCodeSlam; ++i)
        Swung(*boss_, false);
    ASSERT_EQ(boss_->m_pinned, 1);
    ASSERT_EQ(boss_->m_object.m_codeState, DuzodaZiveObj::kCodeIdle);
    Swung(*boss_, false);
    EXPECT_LT(std::abs(HeroObj().GetX() - bossX), 75) << "pinned, it may stand close";
    // One pixel beyond the 75 is enough to end the pin. After that the hero is pushed out again,
    // this time to the right, since it now stands on that side.
    HeroObj().SetX(static_cast<s16>(bossX + 76));
    Swung(*boss_, false);
    EXPECT_EQ(boss_->m_pinned, 0);
    HeroObj().SetX(static_cast<s16>(bossX + 30));
    Swung(*boss_, false);
    EXPECT_EQ(HeroObj().GetX(), bossX + 75);
}

TEST_F(DuzodaTest, PhasesChangeAt10And5AnnouncedOnceAndNeverRefill) {
    // The rows run in order on the same boss: 10 and 5 are the thresholds, 11 and 6 lie just above
    // them, and the last row raises the hit points to 12 to show that a phase is never taken back.
    const struct Step_ {
        s16 hitPoints;
        u8 phase;
        bool announced;
    } steps[] = {{11, 1, false}, {10, 2, true}, {9, 2, false}, {6, 2, false},
                 {5, 3, true},   {4, 3, false}, {12, 3, false}};
    const u8 special = gGlobalUser.GetSpecial();
    int announcements = 0;
    for (const Step_& c : steps) {
        SCOPED_TRACE(testing::Message() << "to " << c.hitPoints);
        Put(DuzodaZiveObj::kCodeIdle);
        // As a counted hit leaves it.
        boss_->m_hitPoints = c.hitPoints;
        boss_->m_object.ChangeCodeState(DuzodaZiveObj::kCodeHurt);
        int updates = 0;
        bool changed = false;
        while (boss_->m_object.m_codeState != DuzodaZiveObj::kCodeIdle && updates < 200) {
            Swung(*boss_, false);
            // Collected over all the updates, because the change comes between the hurt and the
            // idle code and is over when the loop ends.
            changed |= boss_->m_object.m_codeState == DuzodaZiveObj::kCodeChange;
            ++updates;
        }
        EXPECT_EQ(boss_->m_phase, c.phase);
        EXPECT_EQ(changed, c.announced);
        EXPECT_EQ(boss_->GetHitPoints(), c.hitPoints) << "never refilled";
        EXPECT_EQ(boss_->m_decisionDelay, 38) << "39, one update counted";
        announcements += changed;
    }
    EXPECT_EQ(announcements, 2);
    // The two changes bring 4 together, and the total stops at 10: starting from 8, only 2 are
    // added.
    EXPECT_EQ(gGlobalUser.GetSpecial() - special, std::min(4, 10 - special));
}

TEST_F(DuzodaTest, AHurtPopsEveryBubbleAndADefeatedBossIgnoresHits) {
    boss_->m_bubbles[0] = new FP_BubbleObj(1, "fp_bubble.anm", kHeroX + 40, kHeroY - 40, nullptr, 0, boss_.get());
    boss_->m_bubbles[1] = new FP_BubbleObj(1, "fp_bubble.anm", kHeroX + 40, kHeroY - 40, nullptr, 1, boss_.get());
    Put(DuzodaZiveObj::kCodeIdle);
    Swung(*boss_, true, 1);
    Swung(*boss_, false);
    ASSERT_EQ(boss_->m_object.m_prevCodeState, DuzodaZiveObj::kCodeHurt);
    for (FP_BubbleObj* b : boss_->m_bubbles) {
        // A slot may already be empty, which counts as popped.
        if (b) {
            EXPECT_EQ(b->GetObjectPtr()->m_codeState, FP_BubbleObj::kCodePop);
        }
    }

    for (u8 code : {DuzodaZiveObj::kCodeDefeated, DuzodaZiveObj::kCodeLie}) {
        Put(code);
        const s16 hitPoints = boss_->GetHitPoints();
        const u16 score = gGlobalUser.GetScore();
        const size_t sounds = PlayedSounds().size();
        // A quiet update comes before the swing, so that both an untouched and a struck boss are
        // covered by the same counts.
        Swung(*boss_, false);
        Swung(*boss_, true);
        EXPECT_EQ(boss_->GetHitPoints(), hitPoints);
        EXPECT_EQ(gGlobalUser.GetScore(), score);
        EXPECT_LE(PlayedSounds().size(), sounds + 1) << "at most its own fall";
        EXPECT_EQ(Trips(), 0);
    }
}

TEST_F(DuzodaTest, ABurpThrowsABubbleOnlyIntoAFreeSlotFromItsMouth) {
    auto* held = new FP_BubbleObj(1, "fp_bubble.anm", kHeroX, 20, nullptr, 0, boss_.get());
    boss_->m_bubbles[0] = held;
    HeroObj().SetX(static_cast<s16>(boss_->m_object.GetX() - 200));  // out of reach of a swipe
    Put(DuzodaZiveObj::kCodeBurp);
    Box mouth{};
    for (int i = 0; i < 20 && !boss_->m_bubbles[1]; ++i) {
        // Taken before each update, so it keeps the box of the update that threw the bubble. The
        // second burp does not touch it, and it is checked at the end.
        mouth = RectOf(boss_->m_object, 2);
        Swung(*boss_, false);
    }
    ASSERT_NE(boss_->m_bubbles[1], nullptr);
    EXPECT_EQ(boss_->m_bubbles[0], held);
    EXPECT_EQ(boss_->m_bubbles[1]->m_arc, 1) << "its slot is its arc";
    EXPECT_NEAR(RectOf(*boss_->m_bubbles[1]->GetObjectPtr(), 0).bottom, RectOf(boss_->m_object, 0).bottom, 1)
        << "flies on its boss's ground line";
    EXPECT_EQ(boss_->m_volley, 1);

    // Both taken: the next burp throws none and the volley stays as it is.
    Put(DuzodaZiveObj::kCodeBurp);
    FP_BubbleObj* const thrown = boss_->m_bubbles[1];
    for (int i = 0; i < 20 && boss_->m_object.m_codeState == DuzodaZiveObj::kCodeBurp; ++i)
        Swung(*boss_, false);
    EXPECT_EQ(boss_->m_bubbles[0], held);
    EXPECT_EQ(boss_->m_bubbles[1], thrown);
    // The volley counts bubbles really thrown, not burps: it is 1 after the first burp and still 1
    // after the second, which found no free slot.
    EXPECT_EQ(boss_->m_volley, 1);
    EXPECT_NE(mouth.left, mouth.right) << "thrown from the open mouth";
}

}  // namespace
