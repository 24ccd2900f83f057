// Each Gadget's screen built in this process over the build's generated data,
// run through the engine's frame hooks until its answer objects stand in play
// with their answers, and drawn through the real renderers on Mesa: the frame
// equals the software compositor of the emulated memory, told the colours of
// each upload. On that frame the answers are white strokes with the black
// outline only round them, and the answer objects stand over their shadows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "GadgetScreenTest.h"
#include "TitleTestSupport.h"
#include "gadgets/BBGameScreen.h"
#include "gadgets/LanternGameScreen.h"
#include "gadgets/PPGameScreen.h"
#include "gadgets/SFGameScreen.h"
#include "gadgets/SSGameScreen.h"

using namespace rendertest;

namespace {

// Stand-ins told only to the text-only composite, so that outline and fill
// pixels can be told apart from each other and from nothing drawn.
const Rgb kOutlineMark{0, 0, 255}, kFillMark{255, 0, 0};

bool IsOutline(const Rgb& c) { return c.r == 0 && c.g == 0 && c.b > 0; }
bool IsFill(const Rgb& c) { return c.g == 0 && c.b == 0 && c.r > 0; }

// What a case's screen shows once ready.
struct Ready {
    bool ready = false;
    const GadgetRound* round = nullptr;
    GadgetLayer* layer = nullptr;
    int objects = 0;  // answer objects standing on screen
};

struct Case {
    const char* name;
    u8 level;  // the Gadget record, and so its arena
    std::function<Screen*()> make;
    std::function<Ready(Screen&)> ready;
    bool shadows;  // the answer objects cast shadows
};

template <class W>
Ready Shown(W* w, bool ready, int objects) {
    Ready r;
    r.ready = ready;
    r.round = w;
    r.layer = w->m_layer;
    r.objects = objects;
    return r;
}

// Lanterns: the first one lowered all the way.
Ready LanternsReady(Screen& s) {
    LanternGameWorld* w = static_cast<LanternGameScreen&>(s).GetWorld();
    int n = 0;
    bool down = false;
    for (const LanternObj* l : w->m_lanterns)
        if (l->GetVisible()) {
            ++n;
            down = down || l->GetFrameNumber() == 9;
        }
    const bool play = w->m_state == LanternGameWorld::kPlay && w->m_prevState == LanternGameWorld::kPlay;
    return Shown(w, play && down, n);
}

// Bubbles: every one sunk low enough for its answer to show.
Ready BubblesReady(Screen& s) {
    BBGameWorld* w = static_cast<BBGameScreen&>(s).GetWorld();
    bool low = w->m_state == BBGameWorld::kPlay;
    int n = 0;
    for (const BubbleObj* b : w->m_bubbles)
        if (b->GetVisible()) {
            ++n;
            low = low && b->m_heightPixels > -90;
        }
    return Shown(w, low && n > 0, n);
}

// Students: every one holding up his board, the question waiting.
Ready StudentsReady(Screen& s) {
    PPGameWorld* w = static_cast<PPGameScreen&>(s).GetWorld();
    bool shown = w->m_state == PPGameWorld::kWaiting;
    int n = 0;
    for (u8 i = 0; i < Gadget::kSlots; ++i)
        if (!w->m_eliminated[i]) {
            ++n;
            shown = shown && w->m_students[i]->m_codeState == StudentObj::kShow;
        }
    return Shown(w, shown, n);
}

// Throwing stars: all stuck in the ground, play under way.
Ready StarsReady(Screen& s) {
    SSGameWorld* w = static_cast<SSGameScreen&>(s).GetWorld();
    bool stuck = w->m_state == SSGameWorld::kPlay;
    int n = 0;
    for (u8 i = 0; i < Gadget::kSlots; ++i)
        if (!w->m_eliminated[i]) {
            ++n;
            stuck = stuck && w->m_shurikens[i]->m_codeState == ShurikenObj::kStuck;
        }
    return Shown(w, stuck, n);
}

// Scallops: hopped in and hovering 80 px above their shadows.
Ready ScallopsReady(Screen& s) {
    SFGameWorld* w = static_cast<SFGameScreen&>(s).GetWorld();
    bool hovering = w->m_state == SFGameWorld::kChoose;
    int n = 0;
    for (u8 i = 0; i < Gadget::kSlots; ++i)
        if (!w->m_eliminated[i]) {
            ++n;
            hovering = hovering && w->m_scallops[i]->m_heightPx == -80;
        }
    return Shown(w, hovering, n);
}

// clang-format off
const Case kCases[] = {
    {"Lanterns",  39, [] { return static_cast<Screen*>(new LanternGameScreen()); }, LanternsReady, true},
    {"Bubbles",   40, [] { return static_cast<Screen*>(new BBGameScreen()); },      BubblesReady,  true},
    {"Students",  41, [] { return static_cast<Screen*>(new PPGameScreen()); },      StudentsReady, true},
    {"Shurikens", 42, [] { return static_cast<Screen*>(new SSGameScreen()); },      StarsReady,    false},
    {"Scallops",  43, [] { return static_cast<Screen*>(new SFGameScreen()); },      ScallopsReady, true},
};
// clang-format on

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// BRINEHOLD_GADGET_SHOTS=DIR keeps each case's frame as DIR/<case>.png, to
// look at after changing the Gadgets' art.
void WriteShot(const Image& frame, const std::string& name) {
    const char* dir = std::getenv("BRINEHOLD_GADGET_SHOTS");
    if (!dir || !*dir)
        return;
    gadgettest::WriteImage(frame, std::string(dir) + "/" + name + ".png");
}

class GadgetFrame : public gadgettest::GadgetScreenTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        GadgetScreenTest::SetUp();
        // BRINEHOLD_GADGET_SUBJECT=0, 1 or 2 (fractions, place value,
        // geometry) for captures of another subject's answers.
        if (const char* subject = std::getenv("BRINEHOLD_GADGET_SUBJECT"))
            if (*subject >= '0' && *subject <= '2')
                gCurManager.SetCurType(static_cast<u8>(*subject - '0'));
    }
    // Starts the case's Gadget on its level and runs it until it stands in
    // play (at most 600 updates).
    Ready StartInPlay(const Case& c) {
        gGlobalUser.SetCurrentLevel(c.level);
        screen_.reset(c.make());
        Ready r;
        for (int u = 0; u < 600 && !r.ready; ++u) {
            testsupport::RunEngineFrame([&] { screen_->Update(); });
            r = c.ready(*screen_);
        }
        return r;
    }
    void NoteShown(const Ready& r) { GadgetScreenTest::NoteShown(*r.round, *r.layer); }
};

TEST_P(GadgetFrame, InPlayMatchesTheCompositorWithOutlinedAnswersAndShadows) {
    const Case& c = GetParam();
    const Ready r = StartInPlay(c);
    ASSERT_TRUE(r.ready) << c.name << " never stood in play";
    ASSERT_GT(r.objects, 1);
    // The bubbles' screen keeps a text it never lays out, so never draws.
    if (const BBGameScreen* bubbles = dynamic_cast<const BBGameScreen*>(screen_.get())) {
        EXPECT_EQ(bubbles->GetExtraText().GetUsed(), 0u);
    }
    NoteShown(r);

    const Shown shown = ExpectFrameMatches(0);
    EXPECT_GT(shown.layerPixels, 320 * 200);
    const Image frame = Composite(ref_);
    WriteShot(frame, c.name);

    // Only the texts, outlines and fills told apart, over nothing.
    Reference texts = ref_;
    for (auto& t : texts.tilePalette)
        t.fill(-1);
    texts.strips[0].fill(Reference::Strip());
    texts.tint[0][0] = u8(kOutlineMark.r), texts.tint[0][1] = u8(kOutlineMark.g), texts.tint[0][2] = u8(kOutlineMark.b);
    texts.tint[1][0] = u8(kFillMark.r), texts.tint[1][1] = u8(kFillMark.g), texts.tint[1][2] = u8(kFillMark.b);
    const Image marks = Composite(texts);
    // The question panel's texts are black on the panel: left out.
    const CommonSimpleObject& panel = *r.round->m_leftBanner;
    const int panelTop = panel.GetY(), panelBottom = panel.GetY() + 80;
    auto inPanel = [&](int x, int y) { return x >= 1 && x <= 251 && y >= panelTop && y < panelBottom; };
    int solid = 0, strayOutline = 0, hidden = 0, onPanel = 0;
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) {
            const Rgb m = marks.at(x, y);
            if (inPanel(x, y)) {
                // Answers stay off the question panel (the upper students'
                // below it); the score, where it shows, is 0 here.
                onPanel += IsFill(m) ? 1 : 0;
                continue;
            }
            if (IsFill(m) && m.r == 255) {
                ++solid;
                // A fill's full strokes are white in the frame: in front of
                // the outline and of the objects they stand on.
                hidden += frame.at(x, y) == Rgb{255, 255, 255} ? 0 : 1;
            } else if (IsOutline(m)) {
                bool near = false;
                for (int dy = -2; dy <= 2 && !near; ++dy)
                    for (int dx = -2; dx <= 2 && !near; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        near = nx >= 0 && nx < 320 && ny >= 0 && ny < 240 && IsFill(marks.at(nx, ny));
                    }
                strayOutline += near ? 0 : 1;
            }
        }
    // A one-figure answer in the answers' narrow bold figures has some 30
    // pixels of full stroke.
    EXPECT_GT(solid, 25 * r.objects) << c.name;
    EXPECT_EQ(hidden, 0) << c.name;
    EXPECT_EQ(strayOutline, 0) << c.name;
    EXPECT_EQ(onPanel, 0) << c.name;

    // The shadows: the frames of the shadow animation alone over the layers.
    Reference layersOnly = ref_, shadowsOnly = ref_;
    for (auto& t : layersOnly.strips)
        t.fill(Reference::Strip());
    shadowsOnly.strips[1].fill(Reference::Strip());
    shadowsOnly.strips[0].fill(Reference::Strip());
    for (const auto& bucket : Sp::ObjFrame::s_hashTable)
        for (const Sp::ObjFrame* f = bucket.head; f; f = f->next)
            if (gadgettest::NameHas(f->anim->file.Name(), "shadows.anm"))
                for (u32 k = 0; k * 128 < gadgettest::FrameBytes(f); ++k)
                    shadowsOnly.strips[0][(f->firstName + k) & 1023] = ref_.strips[0][(f->firstName + k) & 1023];
    const Image bare = Composite(layersOnly), shaded = Composite(shadowsOnly);
    int shadowPixels = 0;
    for (size_t i = 0; i < bare.pixels.size(); ++i)
        shadowPixels += bare.pixels[i] == shaded.pixels[i] ? 0 : 1;
    // The hero's own shadow, and one for every standing answer object.
    const int heroShadow = 40;
    if (c.shadows)
        EXPECT_GT(shadowPixels, heroShadow * (1 + r.objects)) << c.name;
    else
        EXPECT_GT(shadowPixels, 0) << c.name;
}

typedef GadgetFrame ConsoleGadgetFrame;

// Ruzidad Avedir in the console, headless, started by the story's test copy
// of the module, which draws from a fixed seed: its capture in play equals
// the compositor's frame of the same screen built here after the same steps
// (a new player's curriculum, the progression step past level 6, the seed,
// the curriculum's start of play) and run for as many updates.
TEST_F(ConsoleGadgetFrame, LanternsInPlayInTheConsoleMatchTheCompositor) {
    // The screen is built in the tick after the probe's and updated in that
    // tick too; the first play update comes 93 updates later.
    const long built = titletest::ExpectedBoot().licensor + 1;
    const long shot = built + 93 + 30;
    const std::string dir = testsupport::MakeTempDir("gadget-console-frame");
    const std::string png = dir + "/play.png";
    const titletest::TitleRun run = titletest::RunTitle(
        shot + 2, {}, {"--player", "1", "--capture", std::to_string(shot) + ":" + png}, {}, STORY_TITLE_DIR);
    const auto songs = titletest::StartsOf(run, "A_SX_FuzmireSong_6.ogg");
    ASSERT_FALSE(songs.empty()) << run.console.output;
    ASSERT_EQ(songs.front().value("tick", -1L), built);
    const Image console = ReadCapture(png);
    ASSERT_FALSE(console.pixels.empty()) << run.console.output;
    ASSERT_EQ(console.width, 320);
    ASSERT_EQ(console.height, 240);

    gCurManager = CurManager();
    gGlobalUser = GlobalUser();
    gGlobalUser.FirstSaveGame();
    gGlobalUser.SetCurrentLevel(6);
    gGlobalUser.StartNextLevel();
    Math::s_randContext.x = 4242;
    gCurManager.Setup();
    screen_.reset(new LanternGameScreen());
    for (long t = built; t <= shot; ++t)
        testsupport::RunEngineFrame([&] { screen_->Update(); });
    const Ready r = LanternsReady(*screen_);
    ASSERT_TRUE(r.ready);
    // The seed's first question has one empty wrong answer: three lanterns.
    EXPECT_EQ(r.objects, 3);
    NoteShown(r);
    const Shown shown = ExpectFrameMatches(0);
    EXPECT_GT(shown.spritePixels, 1000);
    const Difference d = Compare(Composite(ref_), console, 0);
    EXPECT_EQ(d.pixelsOver, 0) << Describe(d);
}

INSTANTIATE_TEST_SUITE_P(FiveGadgets, GadgetFrame, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

}  // namespace
