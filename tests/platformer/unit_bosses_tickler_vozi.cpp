// The Tickler and Vozi against the real hero over their generated
// animations, in process with the audio log, the engine's frame hooks and a
// fixed random seed. The hero stands where the fixture puts it; a test sets
// its states, its swing and whether it can be hurt.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "EngineFrame.h"
#include "ExchangeFixture.h"
#include "enemies/TicklerObj.h"
#include "enemies/VoziObj.h"

using namespace platformertest;

namespace {

// Each test puts a boss at a set distance from the hero, forces its phase, hit points or state,
// and then steps it one engine frame at a time, watching its state code, counters and pay. The
// lengths expected are counts of updates, so an extra step anywhere shifts them. Tests that run
// many cases call TearDown and SetUp themselves between cases, because score, life and the random
// generator are global. Where a boss decides by chance, the test peeks at the coming draw and
// works out the outcome from it.
const char* const kChomp = "A_SX_VoziCerviceChomp_6.ogg";

class ListBosses : public FightTest<ListBosses> {
public:
    // One update, through the engine's frame hooks.
    template <class T>
    void Step(T& b) {
        testsupport::RunEngineFrame([&] { b.Update(&camera_, &Hero()); });
    }

protected:
    // Life is full enough to be a target, special energy starts at 0 so that gains can be read,
    // and the hero cannot be hurt until a test sets m_vulnerable.
    void SetUp() override {
        ExchangeTest::SetUp();
        gGlobalUser.SetScoreMultiplier(4);  // one point a point
        gGlobalUser.m_life = 10;
        gGlobalUser.m_special = 0;
        Hero().m_vulnerable = 0;
    }

    // The boss is first placed on the hero and then moved by dx, so dx counts from that placement
    // and not from the position given to the constructor. A dx of 0 leaves the two in touch.
    template <class T>
    std::unique_ptr<T> Make(s16 dx, s16 dy = 0) {
        const char* anim = T::kTraits.objectID == 49 ? "tickler.anm" : "vozi.anm";
        std::unique_ptr<T> b(new T(T::kTraits.objectID, anim, kHeroX, kHeroY, nullptr, &gravity_, 0));
        PlaceOnHero(b->m_object, 1, dy);
        b->m_object.SetX(static_cast<s16>(b->m_object.GetX() + dx));
        return b;
    }
    // Gives the number of updates taken. The tests take a result above 0 to mean that the code was
    // reached within the limit.
    template <class T>
    int StepUntil(T& b, u8 code, int limit = 400) {
        return RunUntilCode(b.m_object, {code}, limit, [&] { Step(b); });
    }
    // In code, its entry run, the sequence its entry chose started.
    template <class T>
    void Enter(T& b, u8 code) {
        b.m_object.ChangeCodeState(code);
        Step(b);
        ASSERT_EQ(b.m_object.m_codeState, code);
    }
    // The next draw of Math::Rand(bound), the generator left as it was.
    static u32 NextDraw(u32 bound) {
        const Math::RandContext saved = Math::s_randContext;
        const u32 r = Math::Rand(bound);
        Math::s_randContext = saved;
        return r;
    }
    // The ids the audio log stopped, and the flags a file was started with.
    std::vector<long long> StoppedIds() const {
        // The log holds one JSON object on each line. A stop without an id is kept as -1, which
        // matches no real sound.
        std::vector<long long> out;
        std::ifstream in(audioLog_);
        std::string line;
        while (std::getline(in, line)) {
            const nlohmann::json j = nlohmann::json::parse(line);
            if (j.value("call", "") == "StopAudio")
                out.push_back(j.value("id", -1LL));
        }
        return out;
    }

    Vec2D camera_{0, 0};
};

// ---- The Tickler -----------------------------------------------------------------

TEST_F(ListBosses, TicklerHitPointsPhasesAndScoresFollowTheHurt) {
    // The scores are written as sums. A hit pays 5 for each point taken, and the gloves double
    // that: 3 points with gloves pay 30, and the phase change adds 10. Damage beyond the hit
    // points left pays nothing, so 100 at 22 pays 22 * 5 = 110, then 5 and 25 for the knock-out. A
    // sidekick's knock-out stays at the plain rate with the gloves on: 2 * 5 + 5 + 25.
    const struct Case {
        const char* name;
        u8 phase;
        s16 hitPoints, damage;
        bool gloves, bySidekick;
        u8 codeAfter, phaseAfter;
        // A phase change sets the hit points anew: 9 less 1 leaves 8, but phase 18 begins with 10,
        // and phase 19 with 5.
        s16 hitPointsAfter;
        int score, special;
    } cases[] = {
        {"to 8 in phase 17", 17, 9, 1, false, false, TicklerObj::kCodePhaseChange, 18, 10, 5 + 10, 2},
        {"to 11 in phase 17", 17, 12, 1, false, false, TicklerObj::kCodeStand, 17, 11, 5, 0},
        {"to 4 in phase 18", 18, 7, 3, true, false, TicklerObj::kCodePhaseChange, 19, 5, 30 + 10, 2},
        {"sidekick in phase 18", 18, 9, 1, true, true, TicklerObj::kCodeStand, 18, 8, 10, 0},
        {"100 at 22", 17, 22, 100, false, false, TicklerObj::kCodeLying, 17, 0, 110 + 5 + 25, 2},
        {"100 at 22, gloves", 17, 22, 100, true, false, TicklerObj::kCodeLying, 17, 0, 220 + 10 + 25, 2},
        {"sidekick knock-out, gloves", 18, 2, 5, true, true, TicklerObj::kCodeLying, 18, 0, 10 + 5 + 25, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh fixture for each row. The order matters: the framework has already called SetUp
        // once and will call TearDown once after the test, so the pairs stay matched. The boss of
        // the last row is gone by now, being local to the loop body.
        TearDown();
        SetUp();
        // Hit tells the attackers apart by the object passed in, so a plain object with the
        // sidekick's id is enough here.
        CommonBgCollideObject sidekick(WembitObj::kObjIDSidekick, "dorvin_jumpin.anm", 0, 0, nullptr);
        auto t = Make<TicklerObj>(150);
        t->m_phase = c.phase;
        t->m_hitPoints = c.hitPoints;
        Hero().m_powerGlovesOn = c.gloves ? 1 : 0;
        Step(*t);
        // Read after the boss's first update and before the hit, so that the differences below
        // hold the pay of this hit alone.
        const u32 score = gGlobalUser.GetScore();
        const u8 special = gGlobalUser.GetSpecial();
        Hit(*t, c.damage, c.bySidekick ? &sidekick : &HeroObj());
        // A hit that takes the last points skips the hurt state and goes to the knocked-out one at
        // once, and from there to lying.
        const bool out = c.codeAfter == TicklerObj::kCodeLying;
        EXPECT_EQ(t->m_object.m_codeState, out ? TicklerObj::kCodeKnockedOut : TicklerObj::kCodeHurt);
        EXPECT_EQ(gGlobalUser.GetSpecial(), special) << "special energy comes one update later";
        EXPECT_EQ(StepUntil(*t, c.codeAfter, 60) > 0, true);
        EXPECT_EQ(t->m_phase, c.phaseAfter) << "a knock-out changes no phase";
        EXPECT_EQ(t->GetHitPoints(), c.hitPointsAfter);
        // The phase change's own entry pays in the update after.
        Step(*t);
        EXPECT_EQ(static_cast<int>(gGlobalUser.GetScore() - score), c.score);
        EXPECT_EQ(gGlobalUser.GetSpecial() - special, c.special);
        if (out) {
            // Starts at 1 for the update already made above, which was the first one lying.
            int updates = 1;
            while (!t->m_remove && updates < 200)
                Step(*t), ++updates;
            EXPECT_EQ(updates, 91) << "removed on the 91st update lying";
        }
    }
}

// Out of view the boss must stand still in every sense: no state entered, no frame counted, no
// random draw used up and no sprite drawn. Brought back to a distance of 150, it needs two updates
// to stand.
TEST_F(ListBosses, TicklerOffTheViewDoesNothingAndDrawsNothing) {
    auto t = Make<TicklerObj>(400);
    const Math::RandContext before = Math::s_randContext;
    for (int i = 0; i < 5; ++i)
        Step(*t);
    EXPECT_EQ(t->m_object.m_codeState, TicklerObj::kCodeStart);
    EXPECT_EQ(t->m_stateFrames, 0u);
    EXPECT_EQ(Math::s_randContext.x, before.x);
    EXPECT_TRUE(ArtSprites().empty());
    t->m_object.SetX(static_cast<s16>(t->m_object.GetX() - 250));
    Step(*t);
    Step(*t);
    EXPECT_EQ(t->m_object.m_codeState, TicklerObj::kCodeStand);
}

// The draw made for the hit test decides: above 3 blocks, except in phase 19.
TEST_F(ListBosses, TicklerBlocksALandedHitOnADrawAbove3OutsidePhase19) {
    int blocked = 0, hurt = 0;
    for (u8 phase : {17, 18, 19}) {
        for (int trial = 0; trial < 12; ++trial) {
            SCOPED_TRACE(std::to_string(phase) + " trial " + std::to_string(trial));
            TearDown();
            SetUp();
            // Each trial gets its own seed, set after SetUp; with the fixture's fixed seed all of
            // them would see the same draw. The three phases share the twelve seeds.
            Math::s_randContext.x = 777u + 31u * static_cast<u32>(trial);
            auto t = Make<TicklerObj>(0);
            t->m_phase = phase;
            t->m_hitPoints = 9;
            Enter(*t, TicklerObj::kCodeSlash1);
            const u32 score = gGlobalUser.GetScore();
            // Peeked after Enter, whose update may use draws of its own, and before the update in
            // which the hero's swing lands.
            const u32 draw = NextDraw(6);
            Swing(2);
            PlaceOnHero(t->m_object, 2);
            Step(*t);
            const bool blocks = draw > 3 && phase != 19;
            EXPECT_EQ(t->m_object.m_codeState, blocks ? TicklerObj::kCodeBlock : TicklerObj::kCodeHurt);
            EXPECT_EQ(t->m_hurtGuard, 1);
            Step(*t);
            // A swing of 2 takes 9 to 7 and pays 2 * 5 = 10. A block costs no points and pays
            // none.
            EXPECT_EQ(t->GetHitPoints(), blocks ? 9 : 7);
            EXPECT_EQ(gGlobalUser.GetScore() - score, blocks ? 0u : 10u);
            EXPECT_EQ(t->m_hurtGuard, blocks ? 0 : 1) << "the block's entry clears the hurt guard";
            (blocks ? blocked : hurt)++;
        }
    }
    EXPECT_GT(blocked, 0);
    // The 12 trials in phase 19 are all hurt, so more than 12 means that a hit also got through in
    // phase 17 or 18.
    EXPECT_GT(hurt, 12);
}

TEST_F(ListBosses, TicklerBlocksWhileTheHeroKeepsUpTheGroundComboThenCountersByPhase) {
    for (u8 phase : {17, 18}) {
        SCOPED_TRACE(phase);
        TearDown();
        SetUp();
        auto t = Make<TicklerObj>(120);
        t->m_phase = phase;
        Enter(*t, TicklerObj::kCodeBlock);
        // Set by hand, as the hero is not updated here. 200 updates are far more than the 37 after
        // which the block would otherwise have ended.
        HeroObj().m_codeState = WembitObj::kCodeCombo;
        for (int i = 0; i < 200; ++i)
            Step(*t);
        EXPECT_EQ(t->m_object.m_codeState, TicklerObj::kCodeBlock);
        HeroObj().m_codeState = WembitObj::kCodeIdle;
        const int n = StepUntil(*t, phase == 18 ? TicklerObj::kCodeKnockDown : TicklerObj::kCodeSlash2, 60);
        // The count passes 30 plus a draw of 0-5.
        EXPECT_GE(n, 32);
        EXPECT_LE(n, 37);
        // The counter-slash swings its own sequence after the unblock.
        if (phase == 17) {
            Step(*t);
            EXPECT_EQ(t->m_object.m_codeState, TicklerObj::kCodeSlash2);
        }
    }
}

TEST_F(ListBosses, TicklerInPhase19FreezesThenSpinsUnhittableForUpTo91Updates) {
    auto t = Make<TicklerObj>(0);
    t->m_phase = TicklerObj::kPhaseSpin;
    t->m_hitPoints = 5;
    Step(*t);
    Hit(*t, 1, &HeroObj());
    ASSERT_EQ(t->m_object.m_codeState, TicklerObj::kCodeHurt);
    // The freeze sets in partway through the hurt. Stepping to its first update gives the count of
    // 29 below a fixed start.
    while (t->m_freeze == 0)
        Step(*t);
    // The hero out of life: the chase never turns into a slash.
    gGlobalUser.m_life = 0;
    const int frozen = StepUntil(*t, TicklerObj::kCodeSpin, 60);
    EXPECT_EQ(frozen, 29);
    Swing(3);
    // The highest count is kept along the way, because the counter is back at 0 by the time the
    // spin is over.
    u16 most = 0;
    int spinning = 0;
    while (t->m_object.m_codeState == TicklerObj::kCodeSpin && spinning < 200) {
        // Not swinging at it when the spin ends, where it can be hit again.
        if (t->m_spinCounter >= 85)
            StopSwing();
        // The spinning boss moves, so it is put back in the swing's reach before each update.
        // Otherwise missing it would look the same as being unhittable.
        PlaceOnHero(t->m_object, 2);
        Step(*t);
        most = std::max(most, t->m_spinCounter);
        ++spinning;
    }
    // The 4 left is from the single hit before the freeze. One landed swing of 3 would have made
    // it 1.
    EXPECT_EQ(t->GetHitPoints(), 4) << "not hurt while spinning";
    EXPECT_EQ(most, 91);
    EXPECT_EQ(t->m_spinCounter, 0);
    EXPECT_EQ(t->m_object.m_codeState, TicklerObj::kCodeStand);
}

TEST_F(ListBosses, TicklerSpinThatLandsEndsTwoUpdatesLaterAndOneCutShortKeepsItsCount) {
    // Lands: the hero can be hurt but has no life left to be slashed.
    auto t = Make<TicklerObj>(0);
    t->m_phase = TicklerObj::kPhaseSpin;
    gGlobalUser.m_life = 0;
    Hero().m_vulnerable = 1;
    t->m_object.ChangeCodeState(TicklerObj::kCodeSpin);
    Step(*t);
    // A landed spin puts the count straight to 90 instead of running up to it. The update after
    // still spins and the next one stands, the same end as a spin that ran its full length.
    EXPECT_EQ(t->m_spinCounter, 90);
    Step(*t);
    EXPECT_EQ(t->m_object.m_codeState, TicklerObj::kCodeSpin);
    Step(*t);
    EXPECT_EQ(t->m_object.m_codeState, TicklerObj::kCodeStand);
    // Cut short: near and level with life, the first chase slashes.
    gGlobalUser.m_life = 10;
    Hero().m_vulnerable = 0;
    auto u = Make<TicklerObj>(40);
    u->m_phase = TicklerObj::kPhaseSpin;
    u->m_spinCounter = 20;
    u->m_object.ChangeCodeState(TicklerObj::kCodeSpin);
    Step(*u);
    // Which of the two slashes comes is left to chance, so either will do.
    EXPECT_TRUE(u->m_object.m_codeState == TicklerObj::kCodeSlash1 ||
                u->m_object.m_codeState == TicklerObj::kCodeSlash2);
    // The count went from 20 to 21 in the one update and was not cleared, unlike after a spin that
    // runs out.
    EXPECT_EQ(u->m_spinCounter, 21);
}

// Phase 18: a knock-down that floors the hero, then slashes of kinds 6, 6
// and 0, the first two 8 updates apart; the last one's delay holds the next
// knock-down back, and a chase that outlasts the delay rests.
TEST_F(ListBosses, TicklerComboAfterAKnockDownAndTheDelayAndRestAfterIt) {
    auto t = Make<TicklerObj>(60);
    t->m_phase = TicklerObj::kPhaseCombo;
    t->m_hitPoints = 10;
    // Indexes of updates: start is the first one in a slash and end the first one out of it, so
    // the next start less this end is the gap between them. An end of -1 means still slashing.
    struct Slash {
        int start, end;
        u8 kind;
    };
    std::vector<Slash> slashes;
    bool floored = false;
    int nextKnockDown = -1;
    // A value the test cannot mistake for the 0 it expects, should no second knock-down come.
    u16 delayThen = 0xFFFF;
    u8 prev = 0;
    for (int i = 0; i < 500 && nextKnockDown < 0; ++i) {
        // A hero that every landed update hurts, its life topped up.
        Hero().m_vulnerable = 1;
        gGlobalUser.m_life = 10;
        Step(*t);
        const u8 code = t->m_object.m_codeState;
        // Both slash codes count as one state, so passing from one to the other without a break
        // would be a single slash.
        const bool slash = code == TicklerObj::kCodeSlash1 || code == TicklerObj::kCodeSlash2;
        const bool wasSlash = prev == TicklerObj::kCodeSlash1 || prev == TicklerObj::kCodeSlash2;
        // Slashes are gathered only from here on; any made before the hero was on the floor do not
        // belong to the combo.
        if (code == TicklerObj::kCodeKnockDown && HeroObj().m_codeState == WembitObj::kCodeKnockedDown)
            floored = true;
        if (floored && slash && !wasSlash)
            slashes.push_back({i, -1, 0});
        // The kind is read from the second update of a slash onwards. On the first one only the
        // start is noted.
        if (slash && wasSlash)
            slashes.back().kind = t->m_attack.kind;
        if (wasSlash && !slash && !slashes.empty())
            slashes.back().end = i;
        // Waits for the third slash to be over and for a knock-down newly entered, so that the one
        // which opened the combo is not taken for it.
        if (slashes.size() == 3 && slashes.back().end >= 0 && code == TicklerObj::kCodeKnockDown && prev != code) {
            nextKnockDown = i;
            delayThen = t->m_attackDelay;
        }
        prev = code;
    }
    ASSERT_TRUE(floored);
    ASSERT_EQ(slashes.size(), 3u);
    EXPECT_EQ(slashes[0].kind, WembitObj::kAttackHitStayOpen);
    EXPECT_EQ(slashes[1].kind, WembitObj::kAttackHitStayOpen);
    EXPECT_EQ(slashes[2].kind, WembitObj::kAttackHit);
    EXPECT_EQ(slashes[1].start - slashes[0].end, 8);
    EXPECT_EQ(slashes[2].start - slashes[1].end, 8);
    EXPECT_EQ(nextKnockDown - slashes[2].end, 90) << "not while the last slash's delay runs";
    EXPECT_EQ(delayThen, 0);

    // A delay that outlasts the chase: 90 updates of chasing, then rest.
    auto u = Make<TicklerObj>(60);
    // A delay of 300 is still running when the chase has lasted its 90 updates, so no attack can
    // cut the chase short.
    u->m_phase = TicklerObj::kPhaseCombo;
    u->m_attackDelay = 300;
    ASSERT_GT(StepUntil(*u, TicklerObj::kCodeWalk, 5), 0);
    int chased = 0;
    while (u->m_object.m_codeState == TicklerObj::kCodeWalk && chased < 200)
        Step(*u), ++chased;
    EXPECT_EQ(chased, 90);
    EXPECT_EQ(u->m_object.m_codeState, TicklerObj::kCodeStand);
    EXPECT_EQ(u->m_restDelay, 90);
}

// ---- Vozi ------------------------------------------------------------------------

TEST_F(ListBosses, VoziModesByTheHitPointsBeforeAndAfterTheHurt) {
    // The mode moves one step at a time and brings its own hit points: 12 less 9 leaves 3, yet it
    // goes to mode 1 with 11, just as 13 less 4 does. In mode 1 a fall to 9 changes nothing and a
    // fall to 5 leads to mode 2. The modes following a chomp, 3 and 4, drop back to 2 when hurt,
    // without a mode change state or its pay.
    const struct Case {
        const char* name;
        u8 mode;
        s16 hitPoints, damage;
        u8 codeAfter, modeAfter;
        s16 hitPointsAfter;
        int score, special;
    } cases[] = {
        {"13 to 9", 0, 13, 4, VoziObj::kCodeModeChange, 1, 11, 20 + 10, 2},
        {"12 to 3", 0, 12, 9, VoziObj::kCodeModeChange, 1, 11, 45 + 10, 2},
        {"11 to 9", 1, 11, 2, VoziObj::kCodeStand, 1, 9, 10, 0},
        {"7 to 5", 1, 7, 2, VoziObj::kCodeModeChange, 2, 5, 10 + 10, 2},
        {"after a chomp's strike, 4 to 3", 3, 4, 1, VoziObj::kCodeStand, 2, 3, 5, 0},
        {"after a chomp's thrust, 4 to 3", 4, 4, 1, VoziObj::kCodeStand, 2, 3, 5, 0},
        {"100 at 24", 0, 24, 100, VoziObj::kCodeLying, 0, 0, 120 + 5 + 25, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        auto v = Make<VoziObj>(150);
        v->m_mode = c.mode;
        v->m_hitPoints = c.hitPoints;
        Step(*v);
        const u32 score = gGlobalUser.GetScore();
        const u8 special = gGlobalUser.GetSpecial();
        Hit(*v, c.damage, &HeroObj());
        EXPECT_GT(StepUntil(*v, c.codeAfter, 60), 0);
        // The entry of the mode change pays its 10 points and 2 special in this update. For a
        // knock-out it is the first update lying, which is why the count below starts at 1.
        Step(*v);
        EXPECT_EQ(v->m_mode, c.modeAfter);
        EXPECT_EQ(v->GetHitPoints(), c.hitPointsAfter);
        EXPECT_EQ(static_cast<int>(gGlobalUser.GetScore() - score), c.score);
        EXPECT_EQ(gGlobalUser.GetSpecial() - special, c.special);
        if (c.codeAfter == VoziObj::kCodeLying) {
            int updates = 1;
            while (!v->m_remove && updates < 200)
                Step(*v), ++updates;
            EXPECT_EQ(updates, 91);
        }
    }
    // With the gloves the knock-out pays double and the hero's bonus.
    TearDown();
    // The score is read straight after the hit with no update between, so the whole 24 * 5 * 2 +
    // 10 + 25 has to be paid by the knock-out itself.
    SetUp();
    Hero().m_powerGlovesOn = 1;
    auto v = Make<VoziObj>(150);
    v->m_hitPoints = 24;
    Step(*v);
    const u32 score = gGlobalUser.GetScore();
    Hit(*v, 100, &HeroObj());
    EXPECT_EQ(gGlobalUser.GetScore() - score, 240u + 10u + 25u);
    EXPECT_EQ(gGlobalUser.GetSpecial(), 2) << "paid with the knock-out";
}

TEST_F(ListBosses, VoziBlocksADrawOf1InModes0And1Only) {
    int blocked = 0;
    for (u8 mode : {0, 1, 3}) {
        for (int trial = 0; trial < 8; ++trial) {
            SCOPED_TRACE(std::to_string(mode) + " trial " + std::to_string(trial));
            TearDown();
            SetUp();
            Math::s_randContext.x = 4242u + 17u * static_cast<u32>(trial);
            auto v = Make<VoziObj>(0);
            v->m_mode = mode;
            v->m_hitPoints = 4;
            Enter(*v, VoziObj::kCodeStrike);
            const u32 score = gGlobalUser.GetScore();
            // Foretells the boss's draw, as in the Tickler's test: a 1 blocks, but in modes 0 and
            // 1 alone. Mode 3 is there to show the same draws being ignored.
            const u32 draw = NextDraw(2);
            Swing(1);
            PlaceOnHero(v->m_object, 2);
            Step(*v);
            const bool blocks = draw == 1 && mode <= 1;
            EXPECT_EQ(v->m_object.m_codeState, blocks ? VoziObj::kCodeBlock : VoziObj::kCodeHurt);
            Step(*v);
            // Read one update after the hit. Later on, a fall to 3 in mode 0 or 1 would bring a
            // mode change, and that sets the hit points anew.
            EXPECT_EQ(v->GetHitPoints(), blocks ? 4 : 3);
            EXPECT_EQ(gGlobalUser.GetScore() - score, blocks ? 0u : 5u);
            blocked += blocks;
        }
    }
    EXPECT_GT(blocked, 0);
}

TEST_F(ListBosses, VoziBlocksWhileTheHeroKeepsUpTheGroundComboThenThrusts) {
    auto v = Make<VoziObj>(200);
    Enter(*v, VoziObj::kCodeBlock);
    HeroObj().m_codeState = WembitObj::kCodeCombo;
    // Long past the 16 updates the block lasts once the combo stops, so it is the hero's state
    // that holds it.
    for (int i = 0; i < 200; ++i)
        Step(*v);
    EXPECT_EQ(v->m_object.m_codeState, VoziObj::kCodeBlock);
    HeroObj().m_codeState = WembitObj::kCodeIdle;
    // From a count of 1 the count passes 15 on the 16th update.
    EXPECT_EQ(StepUntil(*v, VoziObj::kCodeThrust, 60), 16);
}

TEST_F(ListBosses, VoziChompsUnhittableWithALoopItStopsAtTheEndAndWhenTheHeroIsOut) {
    auto v = Make<VoziObj>(150);
    v->m_mode = VoziObj::kModeChomps;
    v->m_hitPoints = 5;
    ASSERT_GT(StepUntil(*v, VoziObj::kCodeChomp, 10), 0);
    Step(*v);
    EXPECT_EQ(Count(kChomp), 1);
    // Kept now to be looked for in the log later. An id of 0 would mean that no sound was started.
    const u32 id = v->m_chompSound;
    EXPECT_NE(id, 0u);
    Swing(3);
    // Starts at 1 for the update made above to let the sound begin.
    int chomping = 1;
    while (v->m_object.m_codeState == VoziObj::kCodeChomp && chomping < 300) {
        // Not swinging at it when the chomp ends, where it can be hit again.
        if (chomping >= 140)
            StopSwing();
        // Keeps the boss within the swing for the whole chomp, so that the unchanged hit points
        // mean something.
        PlaceOnHero(v->m_object, 2);
        Step(*v);
        ++chomping;
    }
    EXPECT_EQ(v->GetHitPoints(), 5) << "not hurt while chomping";
    // 151 updates of chomping; the next one ends it.
    EXPECT_EQ(chomping, 152);
    const std::vector<long long> stopped = StoppedIds();
    // Exactly one stop: none would leave the loop playing, and two would mean that the end was
    // handled twice.
    EXPECT_EQ(std::count(stopped.begin(), stopped.end(), static_cast<long long>(id)), 1);
    // The chomp ends in a strike or a thrust by chance, and the mode has to fit the attack chosen.
    EXPECT_TRUE((v->m_object.m_codeState == VoziObj::kCodeStrike && v->m_mode == VoziObj::kModeStrikesAfter) ||
                (v->m_object.m_codeState == VoziObj::kCodeThrust && v->m_mode == VoziObj::kModeThrustsAfter));

    // The hero out of life mid-chomp: stopped in that very update.
    auto w = Make<VoziObj>(150);
    w->m_mode = VoziObj::kModeChomps;
    ASSERT_GT(StepUntil(*w, VoziObj::kCodeChomp, 10), 0);
    for (int i = 0; i < 10; ++i)
        Step(*w);
    gGlobalUser.m_life = 0;
    Step(*w);
    const std::vector<long long> now = StoppedIds();
    // Counted by this boss's own id, since the log still holds the stop of the first one.
    EXPECT_EQ(std::count(now.begin(), now.end(), static_cast<long long>(w->m_chompSound)), 1);
}

TEST_F(ListBosses, VoziRestsBeforeWalkingAgainAfterFiveThrustsFromWalking) {
    auto v = Make<VoziObj>(120);
    v->m_mode = VoziObj::kModeThrusts;
    v->m_hitPoints = 11;
    int thrusts = 0, restAt = -1, walkAgain = -1;
    u8 prev = 0;
    for (int i = 0; i < 1200 && walkAgain < 0; ++i) {
        // Keep it where it thrusts from.
        PlaceOnHero(v->m_object, 1);
        // Put back at 120 before each update, as its own walking and thrusting would change the
        // distance and with it the choice of attack.
        v->m_object.SetX(static_cast<s16>(v->m_object.GetX() + 120));
        Step(*v);
        const u8 code = v->m_object.m_codeState;
        // Counts entries into the thrust, not the updates spent in it.
        if (code == VoziObj::kCodeThrust && prev != code)
            ++thrusts;
        // The rest is caught on the update that sets it to 90, before it has counted down. The
        // five thrusts are used up by then and their counter is back at 0.
        if (restAt < 0 && v->m_restDelay == 90) {
            restAt = i;
            EXPECT_EQ(thrusts, 5);
            EXPECT_EQ(v->m_thrustCount, 0);
        }
        if (restAt >= 0 && code == VoziObj::kCodeWalk && prev != code)
            walkAgain = i;
        prev = code;
    }
    ASSERT_GE(restAt, 0);
    // The walk begins again exactly when the 90 updates of rest have passed.
    EXPECT_EQ(walkAgain - restAt, 90);
}

}  // namespace
