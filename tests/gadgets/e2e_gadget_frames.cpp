// Each Gadget's screen built in this process over the build's generated data,
// run through the engine's frame hooks until its answer objects stand in play
// with their answers, and drawn through the real renderers on Mesa: the frame
// equals the software compositor of the emulated memory, told the colours of
// each upload. On that frame the answers are white strokes with the black
// outline only round them, and the answer objects stand over their shadows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "AmbrelSound.h"
#include "AudioMPI.h"
#include "EngineFrame.h"
#include "EngineRenderTest.h"
#include "File.h"
#include "FontReference.h"
#include "GlobalUser.h"
#include "Math.h"
#include "ObjFont.h"
#include "RunConsole.h"
#include "SpBgTileset.h"
#include "SpObjAnim.h"
#include "TitleTestSupport.h"
#include "curriculum/CurManager.h"
#include "gadgets/BBGameScreen.h"
#include "gadgets/LanternGameScreen.h"
#include "gadgets/PPGameScreen.h"
#include "gadgets/SFGameScreen.h"
#include "gadgets/SSGameScreen.h"

using namespace rendertest;

namespace {

// The text tints every Gadget sets: black outlines, white fills.
const u8 kTints[3][3] = {{0, 0, 0}, {255, 255, 255}, {255, 0, 255}};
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

bool NameHas(const char* name, const char* part) {
    std::string a = name ? name : "", b = part;
    for (char& c : a)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (char& c : b)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return a.find(b) != std::string::npos;
}

// BRINEHOLD_GADGET_SHOTS=DIR keeps each case's frame as DIR/<case>.png, to
// look at after changing the Gadgets' art.
void WriteShot(const Image& frame, const std::string& name) {
    const char* dir = std::getenv("BRINEHOLD_GADGET_SHOTS");
    if (!dir || !*dir)
        return;
    std::vector<unsigned char> rgba;
    for (const Rgb& p : frame.pixels)
        rgba.insert(rgba.end(), {u8(p.r), u8(p.g), u8(p.b), 255});
    testsupport::WritePng(std::string(dir) + "/" + name + ".png", frame.width, frame.height, rgba);
}

class GadgetFrame : public EngineRenderTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        EngineRenderTest::SetUp();
        AmbrelSound::Init();
        // The title's sounds: a Gadget whose music is not playing starts its
        // question again every update.
        Corvane::Tessel::CAudioMPI().SetAudioResourcePath(BRINEHOLD_TITLE_DIR);
        // The screen takes its own banks.
        objBank_.reset();
        bgBank_.reset();
        gGlobalUser = GlobalUser();
        gGlobalUser.FirstSaveGame();  // a new player's curriculum, nothing written
        gGlobalUser.m_playMode = GlobalUser::kPlayModeStory;
        gGlobalUser.m_returnLevel = 6;
        // Place value: answers in words and figures, not pictures.
        gCurManager.SetCurType(CurManager::kPlaceValue);
        // BRINEHOLD_GADGET_SUBJECT=0, 1 or 2 (fractions, place value,
        // geometry) for captures of another subject's answers.
        if (const char* subject = std::getenv("BRINEHOLD_GADGET_SUBJECT"))
            if (*subject >= '0' && *subject <= '2')
                gCurManager.SetCurType(static_cast<u8>(*subject - '0'));
        gCurManager.CanChangeQuestionType(false);
        // The same questions and places every run.
        Math::s_randContext.x = 4242;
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
    void TearDown() override {
        screen_.reset();
        // Drawn frames are held for two frame ends: let them go before the files.
        testsupport::RunEngineFrame([] {});
        testsupport::RunEngineFrame([] {});
        AmbrelSound::StopAllAudio();
        AmbrelSound::Shutdown();
        EngineRenderTest::TearDown();
    }

    // The bytes of an animation frame's characters.
    static u32 FrameBytes(const Sp::ObjFrame* f) {
        return u32(f->record[8] | f->record[9] << 8 | f->record[10] << 16 | u32(f->record[11]) << 24);
    }
    // The end of the sprite memory the resident animation frames use.
    static u32 ArtTop() {
        u32 top = 0;
        for (const auto& bucket : Sp::ObjFrame::s_hashTable)
            for (const Sp::ObjFrame* f = bucket.head; f; f = f->next)
                top = std::max(top, f->firstName * 128 + FrameBytes(f));
        return top;
    }

    // The glyphs of the round's font and of the score's font, copied for the
    // compositor into the sprite memory above every animation frame.
    void NoteFonts(const ObjFont* roundFont) {
        FileRef<DsFont> answers = FileManager::MakeRef<DsFont>("ZupaPropBold18.dsfont");
        FileRef<DsFont> score = FileManager::MakeRef<DsFont>("Splash14.dsfont");
        ObjFont* scoreFont = ObjFont::Load(0, score);
        const struct {
            const ObjFont* font;
            const u8* file;
        } fonts[] = {{roundFont, answers.Bytes()}, {scoreFont, score.Bytes()}};
        auto le32 = [](const u8* p) { return u32(p[0] | p[1] << 8 | p[2] << 16 | u32(p[3]) << 24); };
        u32 low = ~0u, high = 0;
        for (const auto& f : fonts) {
            const u32 count = le32(f.file + 8), table = le32(f.file + 12);
            for (u32 i = 0; i < count; ++i) {
                const u8* r = f.file + table + 40 * i;
                if (r[8] == 0)
                    continue;
                low = std::min(low, u32(f.font->GetSpriteName(i)));
                high = std::max(high, u32(f.font->GetSpriteName(i)) + r[15]);
            }
        }
        const u32 top = ArtTop();
        ASSERT_LE(top + (high - low) * 64, u32(HW_OBJ_VRAM_SIZE)) << "no room above the art for the glyphs";
        for (const auto& f : fonts)
            NoteFontGlyphs(ref_, f.font, f.file, top - low * 64);
        scoreFont->Release();
    }

    // Tells the compositor what the screen's frame shows: both layers'
    // tiles, the resident animation frames, the fonts and the text tints.
    void NoteShown(const Ready& r) {
        GadgetLayer& field = *r.layer;
        ASSERT_FALSE(field.m_playfield.GetBgLayer().GetTileset()->IsDynamicallyLoading());
        ASSERT_FALSE(field.m_backdrop.GetBgLayer().GetTileset()->IsDynamicallyLoading());
        NoteLayerTiles(0, field.m_playfield.GetBgLayer().GetTileset());
        NoteLayerTiles(1, field.m_backdrop.GetBgLayer().GetTileset());
        NoteResidentFrames();
        NoteFonts(r.round->m_font);
        for (int p = 0; p < 3; ++p)
            for (int k = 0; k < 3; ++k)
                ref_.tint[p][k] = kTints[p][k];
    }

    std::unique_ptr<Screen> screen_;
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
    EXPECT_GT(solid, 40 * r.objects) << c.name;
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
            if (NameHas(f->anim->file.Name(), "shadows.anm"))
                for (u32 k = 0; k * 128 < FrameBytes(f); ++k)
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

// Where the frames of the animations a test names draw, over nothing else:
// one mask a frame (pixels the frame's sprites change over the layers).
std::vector<std::vector<bool>> FrameMasks(const Reference& ref, const char* anim) {
    Reference layersOnly = ref;
    for (auto& t : layersOnly.strips)
        t.fill(Reference::Strip());
    const Image bare = Composite(layersOnly);
    std::vector<std::vector<bool>> out;
    for (const auto& bucket : Sp::ObjFrame::s_hashTable)
        for (const Sp::ObjFrame* f = bucket.head; f; f = f->next) {
            if (!NameHas(f->anim->file.Name(), anim))
                continue;
            Reference one = layersOnly;
            const u32 bytes = u32(f->record[8] | f->record[9] << 8 | f->record[10] << 16 | u32(f->record[11]) << 24);
            for (u32 k = 0; k * 128 < bytes; ++k)
                for (int t = 0; t < 2; ++t)
                    one.strips[t][(f->firstName + k) & 1023] = ref.strips[t][(f->firstName + k) & 1023];
            const Image shown = Composite(one);
            std::vector<bool> mask(bare.pixels.size());
            bool any = false;
            for (size_t i = 0; i < mask.size(); ++i) {
                mask[i] = !(bare.pixels[i] == shown.pixels[i]);
                any = any || mask[i];
            }
            if (any)
                out.push_back(mask);
        }
    return out;
}

// A round of each Gadget played on while a child reads and answers: every
// tenth update of two seconds from the moment its answers stand in play,
// in geometry and fractions (the answers are pictures of shapes and of parts)
// and in place value (numbers), from three seeds each. No two answer
// pictures touch, and on the scallops every number's strokes lie on its
// shell.
TEST_P(GadgetFrame, AnswersStandClearOfEachOtherWhileAChildAnswers) {
    const Case& c = GetParam();
    const char* const kSubjects[] = {"fractions", "place value", "geometry"};
    for (const u8 type : {u8(CurManager::kGeometry), u8(CurManager::kPlaceValue), u8(CurManager::kFractions)})
        for (const u32 seed : {4242u, 7u, 99u}) {
            SCOPED_TRACE(std::string(kSubjects[type]) + ", seed " + std::to_string(seed));
            screen_.reset();
            testsupport::RunEngineFrame([] {});
            testsupport::RunEngineFrame([] {});
            gCurManager.SetCurType(type);
            Math::s_randContext.x = seed;
            const Ready r = StartInPlay(c);
            ASSERT_TRUE(r.ready) << c.name << " never stood in play";
            int pictures = 0, numbers = 0;
            for (int u = 0; u <= 60; ++u) {
                if (u > 0)
                    testsupport::RunEngineFrame([&] { screen_->Update(); });
                if (u % 10)
                    continue;
                NoteShown(r);
                ExpectFrameMatches(u);
                const std::vector<std::vector<bool>> shapes = FrameMasks(ref_, "cur_shapes");
                pictures = std::max(pictures, static_cast<int>(shapes.size()));
                for (size_t a = 0; a < shapes.size(); ++a)
                    for (size_t b = 0; b < a; ++b) {
                        int both = 0;
                        for (size_t i = 0; i < shapes[a].size(); ++i)
                            both += shapes[a][i] && shapes[b][i] ? 1 : 0;
                        EXPECT_EQ(both, 0) << c.name << ", update " << u << ": two answer pictures meet";
                    }
                if (std::string(c.name) != "Scallops" || type != CurManager::kPlaceValue)
                    continue;
                // The numbers' fills over nothing, against the shells.
                Reference texts = ref_;
                for (auto& t : texts.tilePalette)
                    t.fill(-1);
                texts.strips[0].fill(Reference::Strip());
                texts.tint[1][0] = u8(kFillMark.r), texts.tint[1][1] = u8(kFillMark.g),
                texts.tint[1][2] = u8(kFillMark.b);
                const Image marks = Composite(texts);
                std::vector<bool> shells(marks.pixels.size(), false);
                for (const std::vector<bool>& m : FrameMasks(ref_, "scallop.anm"))
                    for (size_t i = 0; i < m.size(); ++i)
                        shells[i] = shells[i] || m[i];
                const CommonSimpleObject& panel = *r.round->m_leftBanner;
                int off = 0, on = 0;
                for (int y = 0; y < 240; ++y)
                    for (int x = 0; x < 320; ++x) {
                        if (y >= panel.GetY() && y < panel.GetY() + 80)
                            continue;
                        if (!IsFill(marks.at(x, y)))
                            continue;
                        (shells[size_t(y) * 320 + x] ? on : off) += 1;
                    }
                numbers += on;
                EXPECT_EQ(off, 0) << "update " << u << ": " << off << " pixels of the numbers off their shells";
            }
            // (The lanterns show an answer only under a lowered lantern.)
            if (type == CurManager::kGeometry) {
                EXPECT_GT(pictures, 0) << "no answer pictures shown";
            }
            if (std::string(c.name) == "Scallops" && type == CurManager::kPlaceValue) {
                EXPECT_GT(numbers, 100) << "no numbers shown";
            }
        }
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
