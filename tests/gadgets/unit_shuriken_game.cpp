// Dereruva Verezede's world in process over the build's generated data: the
// throws (landing spots, timing, sounds), the band that takes a strike, the
// verdicts on the stars and the hero's area, judged by the world's own state
// and the audio log.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "AmbrelFS.h"
#include "AmbrelSound.h"
#include "EngineFrame.h"
#include "File.h"
#include "GadgetWorldTest.h"
#include "GfxRegs.h"
#include "GlobalUser.h"
#include "HostRuntime.h"
#include "Input.h"
#include "Math.h"
#include "PlatformPump.h"
#include "ResourcesFiles.h"
#include "RunConsole.h"
#include "VRamBank.h"
#include "gadgets/SSGameWorld.h"

namespace {

using gadgettest::ReadJsonLines;
using nlohmann::json;
using testsupport::SetPadWord;
typedef SSGameWorld W;

// The generator's own step, written out again, for the expected landing spots.
struct Lcg {
    u64 x;
    u32 Next(u32 bound) {
        x = x * 0x5D588B656C078965ull + 0x269EC3ull;
        return u32((u64(u32(x >> 32)) * bound) >> 32);
    }
};

class ShurikenWorldTest : public gadgettest::WorldTest<W> {
protected:
    void SetUp() override {
        StartHost("shuriken");
        if (HasFatalFailure())
            return;
        MakeWorld();
    }
    void Step(u32 pad = 0) {
        PlatformPumpTick();
        SetPadWord(pad);
        testsupport::RunEngineFrame([&] { world_->Update(false); });
        ++updates_;
    }
    void StepUntil(W::CodeState s, int limit = 400) {
        for (int i = 0; i < limit && world_->m_state != s; ++i)
            Step();
        ASSERT_EQ(world_->m_state, s);
    }
    void ToPlay() { StepUntil(W::kPlay); }
    // The nth slot whose answer still stands (the tables give three answers
    // to some questions: the fourth slot is out from the start).
    u8 Standing(int nth) const {
        int n = 0;
        for (u8 s = 0; s < 4; ++s)
            if (!world_->m_eliminated[s] && n++ == nth)
                return s;
        return 255;
    }
    CommonBgCollideObject* Hero() { return world_->m_hero->GetHeroObject(); }
    // The hero beside the star of `slot` (left of it, facing right), his
    // feet dy below its point, striking; the slot the world chose, or -1.
    int StrikeFrom(u8 slot, s16 dy, s16 dx = -20) {
        ShurikenObj* s = world_->m_shurikens[slot];
        Step(PAD_KEY_RIGHT);
        Step();
        Hero()->SetXY(static_cast<s16>(s->GetX() + dx), static_cast<s16>(s->GetY() + dy));
        Step(PAD_BUTTON_B);
        for (int i = 0; i < 12; ++i) {
            if (world_->m_state == W::kVerdict)
                return world_->m_chosenSlot;
            Hero()->SetXY(static_cast<s16>(s->GetX() + dx), static_cast<s16>(s->GetY() + dy));
            Step();
        }
        return world_->m_state == W::kVerdict ? world_->m_chosenSlot : -1;
    }
    std::vector<std::pair<int, std::string>> Sounds() const {
        std::vector<std::pair<int, std::string>> out;
        std::ifstream in(dir_ + "/audio.jsonl");
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty())
                continue;
            const json e = json::parse(line);
            if (e.value("call", "") != "StartAudio")
                continue;
            const std::string f = e.value("file", "");
            out.push_back({e.value("tick", -1), f.substr(f.find_last_of('/') + 1)});
        }
        return out;
    }

    int updates_ = 0;
};

}  // namespace

// A throw's landing spots follow the draws in slot order, the side first and
// then the spot; every star reaches its spot on the 12th update and all four
// stick in that update, with one thud.
TEST_F(ShurikenWorldTest, ThrowsLandWhereTheDrawsSayAllInOneUpdate) {
    StepUntil(W::kThrow);
    const u64 seed = 0x1234567ull;
    Math::s_randContext.x = seed;
    Lcg g{seed};
    const s16 hx = world_->m_heroStartX, hy = world_->m_heroStartY;
    s16 x[4], y[4], side[4];
    for (int i = 0; i < 4; ++i) {
        side[i] = static_cast<s16>(int(g.Next(3)) * 192 - 192);
        x[i] = static_cast<s16>(i == 1 ? hx + 110 : i == 3 ? hx - 115 : hx + int(g.Next(56)) - 28);
        y[i] = static_cast<s16>(i == 0 ? hy - 20 : i == 2 ? hy + 40 : hy + int(g.Next(44)) - 22);
    }
    Step();  // the throw
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(world_->m_landX[i], x[i]);
        EXPECT_EQ(world_->m_landY[i], y[i]);
        EXPECT_EQ(world_->m_shurikens[i]->GetVelocityX(), side[i] / 24 * 60);
        EXPECT_EQ(world_->m_shurikens[i]->GetVelocityY(), 480);
    }
    const int thrown = updates_;
    int stuck = -1;
    for (int i = 0; i < 20 && stuck < 0; ++i) {
        Step();
        int n = 0;
        for (ShurikenObj* s : world_->m_shurikens)
            n += s->m_codeState == ShurikenObj::kStuck;
        ASSERT_TRUE(n == 0 || n == 4) << n << " stuck";
        if (n == 4)
            stuck = updates_;
    }
    EXPECT_EQ(stuck - thrown, 12);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(world_->m_shurikens[i]->GetX(), x[i]);
        EXPECT_EQ(world_->m_shurikens[i]->GetY(), y[i]);
    }
    int flying = -1, thud = -1, thuds = 0;
    for (const auto& s : Sounds()) {
        if (s.second == "A_SX_Shuriken_flying.ogg")
            flying = s.first;
        if (s.second == "A_SX_SmallEnemyTrip_6.ogg") {
            thud = s.first;
            ++thuds;
        }
    }
    EXPECT_EQ(thuds, 1);
    EXPECT_EQ(thud - flying, 11);
}

// The band about the foot of the body takes a strike from beside the star
// with the hero's feet near its point, not from 20 above or below; the star
// is not pushed.
TEST_F(ShurikenWorldTest, TheBandTakesAStrikeOnlyNearTheGround) {
    const struct {
        s16 dy;
        bool hits;
    } cases[] = {{0, true}, {10, true}, {-10, true}, {20, false}, {-20, false}};
    ToPlay();
    const u8 slot = Standing(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dy);
        const s16 sx = world_->m_shurikens[slot]->GetX();
        const int got = StrikeFrom(slot, c.dy);
        EXPECT_EQ(got == slot, c.hits) << got;
        EXPECT_EQ(world_->m_shurikens[slot]->GetVelocityX(), 0);
        EXPECT_EQ(world_->m_shurikens[slot]->GetX(), sx);
        // Judged but not yet given: back to play for the next case, the
        // strike played out away from every star.
        world_->m_state = W::kPlay;
        world_->m_hero->m_moveDisableMask = W::kMaskPlay;
        for (int i = 0; i < 20; ++i) {
            Hero()->SetXY(world_->m_heroStartX, static_cast<s16>(world_->m_heroStartY + 60));
            Step();
        }
        ASSERT_EQ(world_->m_state, W::kPlay);
    }
}

// A strike that reaches two stars counts for the lower slot of those still
// standing; eliminated and hidden ones never count.
TEST_F(ShurikenWorldTest, TwoStarsStruckCountTheLowerStandingSlot) {
    ToPlay();
    // Two standing stars side by side, the higher slot nearer the hero.
    const u8 lo = Standing(0), hi = Standing(1);
    ShurikenObj* a = world_->m_shurikens[lo];
    world_->m_shurikens[hi]->SetXY(static_cast<s16>(a->GetX() - 4), a->GetY());
    EXPECT_EQ(StrikeFrom(lo, 0), lo);
}

TEST_F(ShurikenWorldTest, EliminatedAndHiddenStarsTakeNoStrike) {
    ToPlay();
    // The first standing star taken out, the second hidden beside it.
    const u8 out = Standing(0), hidden = Standing(1), last = Standing(2);
    world_->m_eliminated[out] = true;
    ShurikenObj* a = world_->m_shurikens[out];
    world_->m_shurikens[hidden]->SetXY(static_cast<s16>(a->GetX() + 4), a->GetY());
    world_->m_shurikens[hidden]->SetVisible(false);
    EXPECT_EQ(StrikeFrom(out, 0), -1);
    // A standing star beside them takes the strike.
    world_->m_shurikens[last]->SetXY(static_cast<s16>(a->GetX() + 4), a->GetY());
    EXPECT_EQ(StrikeFrom(out, 0), last);
}

// A right hit clanks and smokes the other three away; a wrong one breaks,
// smokes all four, takes its answer out and throws the same question again
// with that star flying hidden.
TEST_F(ShurikenWorldTest, RightAndWrongHitsSmokeTheStars) {
    ToPlay();
    const u8 right = world_->m_rightSlot;
    const u8 wrong = Standing(0) == right ? Standing(1) : Standing(0);
    const std::string question = world_->m_question.text;
    ASSERT_EQ(StrikeFrom(wrong, 0), wrong);
    Step();  // the verdict
    EXPECT_TRUE(world_->m_eliminated[wrong]);
    for (ShurikenObj* s : world_->m_shurikens)
        EXPECT_EQ(s->m_codeState, ShurikenObj::kVanishing);
    for (int i = 0; i < 40; ++i)
        Step();
    for (ShurikenObj* s : world_->m_shurikens) {
        EXPECT_EQ(s->m_codeState, ShurikenObj::kGone);
        EXPECT_FALSE(s->GetVisible());
    }
    StepUntil(W::kFlying);
    EXPECT_EQ(question, world_->m_question.text);
    EXPECT_EQ(world_->m_rightSlot, right);
    EXPECT_FALSE(world_->m_shurikens[wrong]->GetVisible());
    EXPECT_TRUE(world_->m_shurikens[right]->GetVisible());
    StepUntil(W::kPlay);
    ASSERT_EQ(StrikeFrom(right, 0), right);
    Step();
    for (u8 i = 0; i < 4; ++i)
        EXPECT_EQ(world_->m_shurikens[i]->m_codeState, i == right ? ShurikenObj::kStuck : ShurikenObj::kVanishing);
    std::vector<std::string> hits;
    for (const auto& s : Sounds())
        if (s.second == "A_SX_WoodOnWoodClank_6.ogg" || s.second == "A_SX_BreakWoodenObject_6.ogg")
            hits.push_back(s.second);
    EXPECT_EQ(hits, (std::vector<std::string>{"A_SX_BreakWoodenObject_6.ogg", "A_SX_WoodOnWoodClank_6.ogg"}));
    EXPECT_EQ(world_->m_afterMistake, 1);
    // Back to the start within 6 pixels, then the next throw.
    StepUntil(W::kThrow);
    EXPECT_LE(std::abs(Hero()->GetX() - world_->m_heroStartX), 6);
    EXPECT_LE(std::abs(Hero()->GetY() - world_->m_heroStartY), 6);
}

// A first hint press in play throws the same question again from above.
TEST_F(ShurikenWorldTest, AFirstHintThrowsAgain) {
    ToPlay();
    const u8 right = world_->m_rightSlot;
    gGlobalUser.m_hintRequested = 0;
    Step(PAD_BUTTON_SELECT);
    EXPECT_EQ(world_->m_state, W::kThrow);
    Step();
    EXPECT_EQ(world_->m_state, W::kPresent);
    EXPECT_EQ(world_->m_rightSlot, right);
    EXPECT_LT(world_->m_shurikens[0]->GetY(), world_->m_landY[0] - 100);
}

// The hero stays in his area about the start point, the walk stopped on
// the clamped axis.
TEST_F(ShurikenWorldTest, TheHeroKeepsToHisArea) {
    ToPlay();
    const struct {
        s16 dx, dy, wantX, wantY;
    } cases[] = {{-200, 0, -160, 0}, {200, 0, 130, 0}, {0, -100, 0, -55}, {0, 100, 0, 60}};
    for (const auto& c : cases) {
        Hero()->SetXY(static_cast<s16>(world_->m_heroStartX + c.dx), static_cast<s16>(world_->m_heroStartY + c.dy));
        world_->KeepWemOnScreen();
        EXPECT_EQ(Hero()->GetX() - world_->m_heroStartX, c.wantX);
        EXPECT_EQ(Hero()->GetY() - world_->m_heroStartY, c.wantY);
    }
}

// Six first-try answers in the story: the 50-point bonus is in the score
// before the next level starts, so the save that step writes holds it.
TEST_F(ShurikenWorldTest, TheBonusIsInTheSaveTheNextLevelWrites) {
    const u32 before = gGlobalUser.GetScore();
    world_->m_firstTry = 6;
    world_->m_state = W::kSummary;
    world_->m_timer = 1;
    Step();
    EXPECT_EQ(gGlobalUser.GetScore(), before + 50);
    ASSERT_GE(SavedFile().size(), 4u);
    EXPECT_EQ(SavedScore(), before + 50);
}
