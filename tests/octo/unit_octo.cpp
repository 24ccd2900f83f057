// The number, pop-up and banner objects and the place-value screen in
// process over the build's generated data and the engine's frame hooks:
// digits and their places, the pop-up's timing, the banner's drawing, the
// world's states with fixed seeds against an independent replay of the random
// generator, the hit rules and the round to its end (audio log).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "AmbrelFS.h"
#include "EngineFrame.h"
#include "File.h"
#include "GlobalUser.h"
#include "Oam.h"
#include "ObjText.h"
#include "PadWords.h"
#include "PlatformPump.h"
#include "RunConsole.h"
#include "ScreenProcess.h"
#include "SpObjAnim.h"
#include "Transition.h"
#include "curriculum/CurDisplayObjs.h"
#include "octo/OctoGameScreen.h"

namespace {

using nlohmann::json;
typedef OctoGameWorld W;

// The generator replayed on its own: x = x * M + 0x269EC3 (mod 2^64); a
// bounded draw is the high word times the bound, shifted down 32.
struct Lcg {
    uint64_t x;
    uint32_t Next(uint32_t bound) {
        x = x * 0x5D588B656C078965ull + 0x269EC3ull;
        const uint32_t hi = static_cast<uint32_t>(x >> 32);
        return bound ? static_cast<uint32_t>((uint64_t(hi) * bound) >> 32) : hi;
    }
    // The target a play state's entry draws: a digit count, then a number
    // of that many digits.
    uint32_t Target() {
        const uint32_t d = Next(4) + 1;
        switch (d) {
        case 1:
            return Next(10);
        case 2:
            return Next(90) + 10;
        case 3:
            return Next(900) + 100;
        default:
            return Next(9000) + 1000;
        }
    }
};

const GlobalUser::LEVEL_ID& OctoLevel() {
    static GlobalUser::LEVEL_ID level = [] {
        GlobalUser::LEVEL_ID l{};
        std::strncpy(l.scene, "TEMP_OCTO.SCN", sizeof l.scene - 1);
        std::strncpy(l.layer0, "TEMP_OCTO.LYR", sizeof l.layer0 - 1);
        return l;
    }();
    return level;
}

// The sprite-table entries of the last finished frame of engine 0.
std::vector<GXOamAttr> Entries() {
    const GXOamAttr* t = Oam::GetScreenTable(Oam::GetRenderBufferIndex(), 0);
    std::vector<GXOamAttr> out;
    for (int n = 0; n < 128 && !(t[n].attr0 == 0x200 && t[n].attr2 == 0x200); ++n)
        out.push_back(t[n]);
    return out;
}
bool SameEntries(const std::vector<GXOamAttr>& a, const std::vector<GXOamAttr>& b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].attr0 != b[i].attr0 || a[i].attr1 != b[i].attr1 || a[i].attr2 != b[i].attr2)
            return false;
    return true;
}

class Octo : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = testsupport::MakeTempDir("octo");
        ASSERT_TRUE(process_.Start(dir_, BRINEHOLD_TITLE_DIR, BRINEHOLD_PLATFORM_DIR));
        gGlobalUser.m_currentLevel = &OctoLevel();
        testsupport::SetPadWord(0);
        testsupport::SetPadWord(0);
    }
    void TearDown() override {
        world_.reset();
        testsupport::RunEngineFrame([] {});
        testsupport::RunEngineFrame([] {});
        EXPECT_EQ(testsupport::CachedFrames(), 0u) << "every drawn frame released";
        process_.Stop();
    }

    // One frame in the game loop's order: the fades before the update.
    void Frame(const std::function<void()>& update) {
        PlatformPumpTick();
        testsupport::RunEngineFrame([&] {
            Transition::Update();
            update();
        });
    }

    // The world with the generator at a fixed seed.
    void MakeWorld(uint64_t seed) {
        Math::s_randContext.x = seed;
        world_.reset(new W());
    }
    CommonBgCollideObject* Hero() { return world_->m_hero->GetHeroObject(); }
    // One world frame. With punch the hero is held in its punching state
    // for the frame's hit test; without it, it stands.
    void Step(bool punch = false, u32 pad = 0) {
        const u8 code = punch ? WembitObj::kCodeCombo : WembitObj::kCodeIdle;
        Hero()->m_codeState = Hero()->m_prevCodeState = code;
        testsupport::SetPadWord(pad);
        Frame([&] { world_->Update(); });
    }
    // Steps until the play state's entry has run (a new target is drawn);
    // the number of steps, -1 when it does not come.
    int StepIntoPlay(int limit = 400) {
        for (int i = 1; i <= limit; ++i) {
            const bool entering = world_->m_state == W::kPlay && world_->m_prevState != W::kPlay;
            Step();
            if (entering)
                return i;
        }
        return -1;
    }
    void PlaceHero(s16 x, s16 y, bool facingLeft) {
        Hero()->SetXY(x, y);
        Hero()->SetFlipH(facingLeft);
    }
    std::vector<std::string> Sounds() const {
        std::vector<std::string> out;
        for (const std::string& line : testsupport::ReadLines(dir_ + "/audio.jsonl")) {
            const json e = line.empty() ? json() : json::parse(line);
            if (e.is_object() && e.value("call", "") == "StartAudio") {
                const std::string f = e.value("file", "");
                out.push_back(f.substr(f.find_last_of('/') + 1));
            }
        }
        return out;
    }

    std::string dir_;
    testsupport::ScreenProcess process_;
    std::unique_ptr<W> world_;
};

// ---- The display objects ----------------------------------------------------------

TEST_F(Octo, NumbersShowTheirDigitsCentredTenPixelsApart) {
    struct Case {
        const char* name;
        int before;  // -1: a new number
        u32 value;
        u16 shown;
        std::vector<u16> frames;
        std::vector<s16> xs;  // about the number's x
    };
    // clang-format off
    const Case cases[] = {
        {"zero", -1, 0, 0, {0}, {0}},
        {"305", -1, 305, 305, {3, 0, 5}, {-10, 0, 10}},
        {"9999", -1, 9999, 9999, {9, 9, 9, 9}, {-15, -5, 5, 15}},
        {"10000 after 305", 305, 10000, 305, {3, 0, 5}, {-10, 0, 10}},
        {"four digits to one", 4821, 7, 7, {7}, {0}},
        {"two digits", -1, 40, 40, {4, 0}, {-5, 5}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NumberObj n;
        n.SetXY(200, 100);
        if (c.before >= 0)
            n.SetValue(static_cast<u16>(c.before));
        n.SetValue(static_cast<u16>(c.value));
        Vec2D scroll{-20, 5};
        Frame([&] { n.Update(&scroll); });
        EXPECT_EQ(n.GetValue(), c.shown);
        EXPECT_EQ(Entries().size(), c.frames.size()) << "sprites drawn";
        for (size_t i = 0; i < NumberObj::kDigits; ++i) {
            const bool used = i < c.frames.size();
            EXPECT_EQ(n.m_digits[i].GetVisible(), used) << "digit " << i;
            if (!used)
                continue;
            EXPECT_EQ(n.m_digits[i].GetFrameNumber(), c.frames[i]) << "digit " << i;
            EXPECT_EQ(n.m_digits[i].GetX(), 200 + c.xs[i]) << "digit " << i;
            EXPECT_EQ(n.m_digits[i].GetY(), 100) << "digit " << i;
            EXPECT_EQ(n.m_digits[i].GetScreenX() >> 12, 180 + c.xs[i]) << "digit " << i;
            EXPECT_EQ(n.m_digits[i].GetScreenY() >> 12, 105) << "digit " << i;
        }
    }
    // Nothing shows before the first value.
    NumberObj fresh;
    Vec2D none{0, 0};
    Frame([&] { fresh.Update(&none); });
    EXPECT_TRUE(Entries().empty());
}

TEST_F(Octo, APopUpIsDrawnByTheNext202UpdatesAndRestartsWhenShownAgain) {
    Vec2D scroll{0, 0};
    MessageObj m;
    auto drawnUpdates = [&](int limit) {
        int n = 0;
        for (int i = 0; i < limit; ++i) {
            Frame([&] { m.Update(&scroll); });
            if (Entries().empty())
                break;
            ++n;
        }
        return n;
    };
    EXPECT_EQ(drawnUpdates(300), 0) << "a new pop-up stays hidden";
    m.ShowTryAgain();
    EXPECT_EQ(m.GetFrameNumber(), 1);
    EXPECT_EQ(drawnUpdates(300), 202);
    EXPECT_FALSE(m.GetVisible());
    // Shown again while up: the count starts over and the frame switches.
    m.ShowTryAgain();
    EXPECT_EQ(drawnUpdates(150), 150);
    m.ShowCorrect();
    EXPECT_EQ(m.GetFrameNumber(), 0);
    EXPECT_EQ(drawnUpdates(300), 202);
}

TEST_F(Octo, ABannerDrawsItsTextAndPictureAtTheirOffsetsAndHoldsOneReference) {
    const u32 framesBefore = testsupport::CachedFrames();
    {
        BannerObj banner;
        banner.SetXY(150, 60);
        Vec2D scroll{-10, 4};
        Frame([&] { banner.Update(&scroll); });
        EXPECT_TRUE(Entries().empty()) << "no text, no picture: nothing, not even the banner sprite";

        ObjText text;
        text.InitN("7 + 5", ObjText::kNoLimit, banner.m_font, 0, 0, 0x50, BannerObj::kTextPalette, 0);
        Sp::ObjAnim* anim = Sp::ObjAnim::Load(0, FileManager::MakeRef<ANIM>("cur_shapes.anm"));
        Sp::ObjFrame* picture = Sp::ObjFrame::Load(0, anim, 3);
        anim->Release();
        banner.SetQuestionText(&text);
        banner.SetQuestionImage(picture);
        banner.SetQuestionImage(picture);  // the same picture again keeps one reference
        EXPECT_EQ(picture->refCount, 2u);
        Frame([&] { banner.Update(&scroll); });
        const std::vector<GXOamAttr> drawn = Entries();
        ASSERT_FALSE(drawn.empty());
        // The same text and picture drawn directly where the banner should.
        Frame([&] {
            text.Draw(150 - 128 - 10, 60 + 4, 0);
            picture->Draw(Vec2D{(150 + 168 - 10) * FX32_ONE, (60 + 32 + 4) * FX32_ONE}, 0, 0, 0, 0);
        });
        EXPECT_TRUE(SameEntries(drawn, Entries()));
        picture->Release();
        // Drawn frames are held for two frame ends.
        testsupport::RunEngineFrame([] {});
        testsupport::RunEngineFrame([] {});
        EXPECT_EQ(picture->refCount, 1u) << "the banner's own reference";
    }
    testsupport::RunEngineFrame([] {});
    testsupport::RunEngineFrame([] {});
    EXPECT_EQ(testsupport::CachedFrames(), framesBefore) << "the banner let its picture go";
}

// ---- The world --------------------------------------------------------------------

TEST_F(Octo, TheFirstFrameGoesToPlayAndTheSecondDrawsTheTarget) {
    const uint64_t seeds[] = {1, 0x1234567890ABCDEFull, 977, 31337};
    for (uint64_t seed : seeds) {
        SCOPED_TRACE(seed);
        MakeWorld(seed);
        EXPECT_EQ(world_->m_scroll.x, -256);
        EXPECT_EQ(world_->m_scroll.y, -256);
        Step();
        EXPECT_EQ(world_->m_state, W::kPlay);
        EXPECT_EQ(world_->m_prevState, W::kStart);
        EXPECT_EQ(world_->GetTarget(), 0);
        EXPECT_EQ(Math::s_randContext.x, seed) << "nothing drawn in the first frame";
        Lcg replay{seed};
        const uint32_t want = replay.Target();
        Step();
        EXPECT_EQ(world_->m_prevState, W::kPlay);
        EXPECT_EQ(world_->GetTarget(), want);
        EXPECT_EQ(Math::s_randContext.x, replay.x) << "exactly the two draws";
        EXPECT_EQ(world_->m_sumBanner->m_number->GetValue(), 0);
        // The target scroll and sum banner stand where they were put, the
        // scroll offset never moves.
        EXPECT_EQ(world_->m_targetScroll->GetX(), 320);
        EXPECT_EQ(world_->m_sumBanner->GetX(), 512);
        EXPECT_EQ(world_->m_scroll.x, -256);
        world_.reset();
    }
}

TEST_F(Octo, ATargetOfZeroIsReachedInTheFrameAfterItIsSet) {
    // The first seed whose first target is 0, found by the replay alone.
    uint64_t seed = 1;
    for (;; ++seed) {
        Lcg l{seed};
        // Nothing draws in the first frame (checked above), so the entry's
        // two draws are the first.
        if (l.Target() == 0)
            break;
    }
    MakeWorld(seed);
    Step();
    Step();
    ASSERT_EQ(world_->GetTarget(), 0);
    ASSERT_EQ(world_->m_state, W::kPlay);
    Step();
    EXPECT_EQ(world_->m_state, W::kReached) << "reached without a punch";
    Step();
    EXPECT_EQ(world_->m_targetsReached, 1);
    EXPECT_EQ(world_->m_state, W::kPause);
    EXPECT_TRUE(world_->m_message->GetVisible());
    EXPECT_EQ(world_->m_message->GetFrameNumber(), 0) << "the correct-answer pop-up";
}

TEST_F(Octo, APunchCountsOnlyAtABlockInTheHerosRowThatItFaces) {
    struct Case {
        const char* name;
        s16 x, y;
        bool facingLeft;
        bool punching;
        u16 added;
    };
    // clang-format off
    const Case cases[] = {
        {"upper right, facing it", 430, 435, false, true, 10},
        {"upper right from the lower row", 430, 436, false, true, 0},
        {"upper right, not punching", 430, 435, false, false, 0},
        {"upper right, facing left from its right", 520, 420, true, true, 0},
        {"upper left, facing it", 400, 420, true, true, 100},
        {"lower left, facing it", 400, 444, true, true, 1000},
        {"lower right, facing it", 430, 444, false, true, 1},
        {"lower right, facing away", 430, 444, true, true, 0},
        {"between the columns, out of reach", 416, 444, false, true, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeWorld(5);
        Step();
        Step();
        world_->m_targetScroll->m_number->SetValue(9999);
        PlaceHero(c.x, c.y, c.facingLeft);
        Step(c.punching);
        EXPECT_EQ(world_->m_sum, c.added);
        EXPECT_EQ(world_->m_sumBanner->m_number->GetValue(), c.added);
        EXPECT_EQ(world_->m_hitPause, c.added ? 20 : 0);
        world_.reset();
    }
}

TEST_F(Octo, AHeldPunchCountsOnceIn20FramesAndEachHitMakesTheOctopusHop) {
    MakeWorld(5);
    Step();
    Step();
    world_->m_targetScroll->m_number->SetValue(9999);
    std::vector<int> hits;
    s16 highest = OctopusObj::kRestY;
    for (int f = 0; f < 45; ++f) {
        PlaceHero(430, 435, false);
        const u16 before = world_->m_sum;
        Step(true);
        if (world_->m_sum != before)
            hits.push_back(f);
        if (f == 0) {
            EXPECT_LT(world_->m_octopus->GetVelocityY(), 0) << "the hop starts";
        }
        highest = std::min(highest, world_->m_octopus->GetY());
    }
    EXPECT_EQ(hits, (std::vector<int>{0, 20, 40}));
    EXPECT_EQ(world_->m_sum, 30);
    EXPECT_LT(highest, OctopusObj::kRestY);
    for (int f = 0; f < 90; ++f)
        Step();
    EXPECT_EQ(world_->m_octopus->GetY(), OctopusObj::kRestY) << "back on its rest line";
}

TEST_F(Octo, ARealPunchBesideABlockReachesIt) {
    MakeWorld(5);
    Step();
    Step();
    world_->m_targetScroll->m_number->SetValue(9999);
    // Walk right from the start towards block 3, then tap B.
    for (int f = 0; f < 4; ++f) {
        testsupport::SetPadWord(PAD_KEY_RIGHT);
        Frame([&] { world_->Update(); });
    }
    s16 blockLeft, l, r, t, b;
    world_->m_blocks[3]->GetCollisionRect(1, &blockLeft, &r, &t, &b, true);
    Hero()->GetCollisionRect(1, &l, &r, &t, &b, true);
    EXPECT_LT(r, blockLeft) << "the hero stands beside the block, not in it (x " << Hero()->GetX() << ")";
    const u32 script[] = {0, PAD_BUTTON_B, 0};
    for (u32 pad : script) {
        testsupport::SetPadWord(pad);
        Frame([&] { world_->Update(); });
    }
    for (int f = 0; f < 20 && world_->m_sum == 0; ++f) {
        testsupport::SetPadWord(0);
        Frame([&] { world_->Update(); });
    }
    EXPECT_EQ(world_->m_sum, 1);
}

TEST_F(Octo, PassingATargetCostsATryAndTheFifthPassEndsTheRound) {
    MakeWorld(11);
    ASSERT_EQ(StepIntoPlay(), 2);
    for (int pass = 1; pass <= 5; ++pass) {
        SCOPED_TRACE(pass);
        // A one-digit target passed by one punch at the 10 block.
        world_->m_targetScroll->m_number->SetValue(5);
        PlaceHero(430, 435, false);
        Step(true);
        ASSERT_EQ(world_->m_state, W::kPassed);
        EXPECT_EQ(world_->m_octopus->GetVelocityY(), 0);
        Step();
        if (pass < 5) {
            EXPECT_EQ(world_->m_triesLeft, 4 - pass);
            EXPECT_EQ(world_->m_state, W::kPause);
            EXPECT_EQ(world_->m_message->m_displayCount, 1);
            EXPECT_EQ(world_->m_message->GetFrameNumber(), 1) << "try again";
            // The pause's entry, then 201 updates; the next frame draws anew.
            EXPECT_EQ(StepIntoPlay(), 203);
        } else {
            EXPECT_EQ(world_->m_triesLeft, 0);
            EXPECT_EQ(world_->m_state, W::kLost);
            EXPECT_GT(world_->m_message->m_displayCount, 200) << "no pop-up";
        }
    }
    // 201 end updates after the lost state's entry, then the fade.
    int frames = 0;
    while (world_->m_state != W::kLeave && frames < 400) {
        Step();
        ++frames;
    }
    EXPECT_EQ(frames, 202);
    EXPECT_EQ(Transition::g_type[Transition::kTopScreen], Transition::kBrightnessOut);
    EXPECT_EQ(Transition::g_type[Transition::kBottomScreen], Transition::kBrightnessOut);
    const std::string sound = "A_KROX_StartMenuSfx_6.ogg";
    int waited = 0;
    while (waited < 60 && Sounds().empty()) {
        Step();
        ++waited;
    }
    EXPECT_GE(waited, 30) << "the sound comes when the fade is over";
    EXPECT_LE(waited, 33);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{sound}));
}

TEST_F(Octo, TheFourthReachedTargetShowsTheCorrectPopUpAndWinsTheRound) {
    MakeWorld(3);
    for (int reached = 1; reached <= 4; ++reached) {
        SCOPED_TRACE(reached);
        ASSERT_GT(StepIntoPlay(), 0);
        // 10 reached by one punch at the 10 block.
        world_->m_targetScroll->m_number->SetValue(10);
        PlaceHero(430, 435, false);
        Step(true);
        ASSERT_EQ(world_->m_state, W::kReached);
        Step();
        EXPECT_EQ(world_->m_targetsReached, reached);
        EXPECT_EQ(world_->m_message->GetFrameNumber(), 0);
        EXPECT_EQ(world_->m_state, reached < 4 ? W::kPause : W::kWon);
    }
    EXPECT_EQ(world_->m_triesLeft, 4);
    int frames = 0;
    while (world_->m_state != W::kLeave && frames < 400) {
        Step();
        ++frames;
    }
    EXPECT_EQ(frames, 202);
}

// A sum that a 1000 carries past 9999 still counts as passing the target:
// the banner cannot show it, but the round must see it.
TEST_F(Octo, ASumPast9999PassesTheTarget) {
    MakeWorld(7);
    ASSERT_EQ(StepIntoPlay(), 2);
    world_->m_targetScroll->m_number->SetValue(9600);
    world_->m_sum = 9500;
    world_->m_sumBanner->m_number->SetValue(9500);
    PlaceHero(400, 444, true);
    Step(true);
    EXPECT_EQ(world_->m_sum, 10500);
    EXPECT_EQ(world_->m_sumBanner->m_number->GetValue(), 9500) << "the banner keeps what it can show";
    EXPECT_EQ(world_->m_state, W::kPassed);
}

// Every file the screen opens, missing, stops on the fatal error screen
// naming it: a data folder of links to the build's files but one.
TEST_F(Octo, AMissingFileStopsNamingIt) {
    struct Case {
        const char* file;  // as the game asks for it
        std::function<void()> build;
    };
    // clang-format off
    const Case cases[] = {
        {"temp_numbers.anm", [] { NumberObj n; }},
        {"temp_message.anm", [] { MessageObj m; }},
        {"large_banner.anm", [] { BannerObj b; }},
        {"ZupaPropBold18.dsfont", [] { BannerObj b; }},
        {"temp_block.anm", [] { W w; }},
        {"temp_bag.anm", [] { W w; }},
        {"temp_octopus.anm", [] { W w; }},
        {"TEMP_OCTO.LYR", [] { W w; }},
        {"TEMP_OCTO.SCN", [] { OctoGameScreen s; }},
    };
    // clang-format on
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    const std::string data = std::string(BRINEHOLD_TITLE_DIR) + "data/";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::string upper = c.file;
        for (char& ch : upper)
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        const std::string folder = testsupport::MakeTempDir("octo-data") + "/";
        for (const auto& e : std::filesystem::directory_iterator(data))
            if (e.path().filename() != upper)
                std::filesystem::create_symlink(e.path(), folder + e.path().filename().string());
        const std::string message = "Could not open file \"(" + std::string(c.file) + "|" + upper + ")\"";
        EXPECT_EXIT(
            {
                FileManager::Shutdown();
                std::snprintf(g_pathprefix, sizeof g_pathprefix, "%s", folder.c_str());
                FileManager::Init();
                c.build();
            },
            ::testing::ExitedWithCode(1), message);
    }
    // No current level: said so, not an empty file name.
    EXPECT_EXIT(
        {
            gGlobalUser.m_currentLevel = nullptr;
            OctoGameScreen s;
        },
        ::testing::ExitedWithCode(1), "The place-value screen was started with no level set");
}

}  // namespace
