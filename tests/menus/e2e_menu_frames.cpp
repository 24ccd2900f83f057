// The menus built in this process over the engine's frame hooks and drawn
// through the real renderers on Mesa once their fade is over: each frame
// matches the software compositor of the emulated memory, told the colours in
// force at each upload (the background's tileset palette, each animation's
// own palette, the ramp each font was made from, the text tints), and the
// console's captured main menu is the same frame.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "AmbrelFS.h"
#include "EngineFrame.h"
#include "File.h"
#include "GfxRegs.h"
#include "GlobalUser.h"
#include "HwPalette.h"
#include "Input.h"
#include "MenuTestSupport.h"
#include "Oam.h"
#include "ObjFont.h"
#include "RenderFixture.h"
#include "SpBgLayer.h"
#include "SpBgTileset.h"
#include "SpObjAnim.h"
#include "Transition.h"
#include "VBlankDma.h"
#include "frontend/BadgesMenu.h"
#include "frontend/BonzelsMenu.h"
#include "frontend/InGameMenu.h"
#include "frontend/MMDifficultyMenu.h"
#include "frontend/MMMainMenu.h"
#include "frontend/PauseOptions.h"

using namespace rendertest;

namespace {

const int kFramesUntilFadedIn = 40;  // the fade from black takes 31

u16 Le16(const u8* p) { return u16(p[0] | p[1] << 8); }
u32 Le32(const u8* p) { return u32(Le16(p)) | u32(Le16(p + 2)) << 16; }

// BGR555 to the sprite palette's display form.
u16 Display(u16 c) { return u16((c & 31) << 11 | ((c >> 5) & 31) << 6 | ((c >> 10) & 31) << 1 | 1); }

std::string ReadData(const char* name) {
    std::string upper = name;
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return testsupport::ReadFile(std::string(BRINEHOLD_TITLE_DIR) + "data/" + upper);
}

struct FontUse {
    const menu::Font* font;
    const char* file;
    u32 text;  // the ramp's text colour it was made with
};

class MenuFrames : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        testsupport::StartScreenModules(BRINEHOLD_TITLE_DIR);
        gGlobalUser = GlobalUser();
    }
    void TearDown() override {
        Sp::ObjFrame::DropAllHolds();
        FileManager::Shutdown();
        RenderTest::TearDown();
    }

    // The glyphs of a font: its bitmaps tiled by the sprite width, shown
    // through the ramp the font was made from. The glyphs live in the other
    // engine's store, which the compositor cannot see, so their bytes are
    // copied for it into the top of the sprite memory, above every animation
    // frame (checked as the frames come).
    void DescribeGlyphs(const FontUse& use) {
        const std::string bytes = ReadData(use.file);
        RenderTest::DescribeGlyphs(
            reinterpret_cast<const u8*>(bytes.data()), FontRamp(use.text, menu::kFontShade),
            [&](u32 glyph) { return u32(use.font->Get()->GetSpriteName(glyph)); },
            [&](u32) { return glyphCopies_ -= 64; });
    }

    // Every resident animation frame not told yet: its characters through
    // its animation's palette.
    void DescribeNewFrames() {
        for (const auto& bucket : Sp::ObjFrame::s_hashTable)
            for (Sp::ObjFrame* f = bucket.head; f; f = f->next) {
                // A frame made where a freed one was is a new frame: known by
                // its place, its characters and its record together.
                if (!described_.insert(std::make_tuple(static_cast<const void*>(f), f->firstName, f->record)).second)
                    continue;
                const u8* file = f->anim->file.Bytes();
                std::array<u16, 256> pal;
                for (int i = 0; i < 256; ++i)
                    pal[i] = i == 0 ? 0 : Display(Le16(file + 2 * i));
                ref_.objPalettes.push_back(pal);
                const u32 bytes = Le32(f->record + 8);
                EXPECT_LE(f->firstName * 128 + bytes, glyphCopies_) << "a frame under the glyphs' copies";
                for (u32 k = 0; k * 128 < bytes; ++k) {
                    Reference::Strip& s = ref_.strips[0][f->firstName + k];
                    s.written = true;
                    s.vramOffset = (f->firstName + k) * 128;
                    s.palette = int(ref_.objPalettes.size()) - 1;
                }
            }
    }

    // Runs the menu until it has faded in and returns its frame, checked
    // against the compositor; the text shows in its palettes.
    Image Check(Screen& menu, const Sp::BgLayer* layer, const std::vector<FontUse>& fonts,
                const std::function<void()>& afterFirstFrame = nullptr, int minSpritePixels = 3000,
                const Sp::BgLayer* frontLayer = nullptr) {
        const Sp::BgTileset* ts = layer->GetTileset();
        EXPECT_NE(ts, nullptr);
        if (!ts)
            return Image();
        std::array<u16, 256> pal;
        for (int i = 0; i < 256; ++i)
            pal[i] = Le16(ts->file.Bytes() + 2 * i);
        ref_.palettes = {pal};
        ref_.tilePalette[0].fill(0);
        // A second layer in front, with its own tileset's colours.
        if (frontLayer && frontLayer->GetTileset()) {
            for (int i = 0; i < 256; ++i)
                pal[i] = Le16(frontLayer->GetTileset()->file.Bytes() + 2 * i);
            ref_.palettes.push_back(pal);
            ref_.tilePalette[1].fill(1);
        }
        for (const FontUse& f : fonts)
            DescribeGlyphs(f);
        const struct {
            int palette;
            u8 r, g, b;
        } tints[] = {{8, 0, 0, 0},    {9, 0xFC, 0xFC, 0x34}, {10, 0xFF, 0xFF, 0xFF}, {2, 0xFF, 0, 0},
                     {3, 0, 0xFF, 0}, {4, 0, 0, 0xFF},       {11, 0xFF, 0x80, 0},    {12, 0xD0, 0xD0, 0xD0}};
        for (const auto& t : tints) {
            ref_.tint[t.palette][0] = t.r;
            ref_.tint[t.palette][1] = t.g;
            ref_.tint[t.palette][2] = t.b;
        }
        for (int f = 0; f < kFramesUntilFadedIn; ++f) {
            testsupport::RunEngineFrame([&] {
                Transition::Update();
                menu.Update();
            });
            DescribeNewFrames();
            if (f == 0 && afterFirstFrame)
                afterFirstFrame();
        }
        EXPECT_EQ(Transition::g_type[0], Transition::kNone);
        const Image actual = Frame();
        // A ramp colour may round to the next 5-bit step, 8 or 9 apart in
        // 8 bits.
        const Difference d = Compare(Composite(ref_), actual, 9);
        EXPECT_EQ(d.pixelsOver, 0) << "against the compositor: " << Describe(d);

        // The sprites and the texts each change part of the picture.
        Reference noText = ref_, noSprites = ref_;
        noText.strips[1].fill(Reference::Strip());
        noSprites.strips[0].fill(Reference::Strip());
        noSprites.strips[1].fill(Reference::Strip());
        const Image withoutText = Composite(noText), background = Composite(noSprites), all = Composite(ref_);
        int textPixels = 0, spritePixels = 0;
        for (size_t i = 0; i < all.pixels.size(); ++i) {
            textPixels += withoutText.pixels[i] == all.pixels[i] ? 0 : 1;
            spritePixels += background.pixels[i] == withoutText.pixels[i] ? 0 : 1;
        }
        EXPECT_GT(textPixels, 300);
        EXPECT_GT(spritePixels, minSpritePixels);
        return actual;
    }

    std::set<std::tuple<const void*, u32, const u8*>> described_;
    u32 glyphCopies_ = HW_OBJ_VRAM_SIZE;  // the lowest byte of the copies
};

TEST_F(MenuFrames, MainMenuMatchesTheCompositorAndTheConsolesCapture) {
    std::unique_ptr<MainMenu> menu(new MainMenu());
    const Image actual = Check(*menu, menu->m_layer0, {{&menu->m_titleFont, "Splash20.dsfont", menu::kTitleColour}});

    // The console's main menu in a whole run, as long after it was built.
    const long tick = menutest::MainMenuTick() + kFramesUntilFadedIn - 1;
    const std::string shot = testsupport::MakeTempDir("menu-capture") + "/main.png";
    const menutest::MenuRun run =
        menutest::RunMenus(tick + 2, {}, {}, {"--capture", std::to_string(tick) + ":" + shot});
    const Image captured = ReadCapture(shot);
    ASSERT_FALSE(captured.pixels.empty()) << run.console.output;
    const Difference d = Compare(actual, captured, 0);
    EXPECT_EQ(d.pixelsOver, 0) << "the console's capture: " << Describe(d);
}

TEST_F(MenuFrames, TheNewGameQuestionMatchesTheCompositor) {
    std::unique_ptr<MainMenu> menu(new MainMenu());
    menu->StartDeleteMode();
    Check(*menu, menu->m_layer0,
          {{&menu->m_titleFont, "Splash20.dsfont", menu::kTitleColour},
           {&menu->m_textFont, "Splash14.dsfont", menu::kBodyColour}});
}

TEST_F(MenuFrames, DifficultyMenuMatchesTheCompositor) {
    std::unique_ptr<DifficultyMenu> menu(new DifficultyMenu());
    Check(*menu, menu->m_layer0,
          {{&menu->m_titleFont, "Splash20.dsfont", menu::kTitleColour},
           {&menu->m_textFont, "Splash14.dsfont", menu::kBodyColour}});
}

TEST_F(MenuFrames, LevelSelectMatchesTheCompositor) {
    gGlobalUser.SetDifficulty(0);
    std::unique_ptr<PlayGameMenu> menu(new PlayGameMenu());
    // Both fonts were made from the title colours.
    Check(*menu, menu->m_layer0,
          {{&menu->m_titleFont, "Splash20.dsfont", menu::kTitleColour},
           {&menu->m_textFont, "Splash14.dsfont", menu::kTitleColour}});
}

// A frozen level under a pause page: the standard background, the pause
// menu's fonts made by its controller, and one page run each frame.
class PausedLevel : public menu::BasicMenuScreen {
public:
    enum Page { kMenu, kControls, kBadges };
    explicit PausedLevel(Page page)
        : BasicMenuScreen("difficultymenu.scn", "standard_menu_bg.lyr", nullptr), m_ctrl(new InGameMenuCtrl()) {
        if (page == kControls)
            m_controls.reset(new ControlsMenu());
        else if (page == kBadges)
            m_badges.reset(new BadgesOverlay());
    }
    ~PausedLevel() override {
        m_controls.reset();
        m_badges.reset();
        m_ctrl.reset();
        InGameMenuCtrl::DeleteFonts();
    }
    bool Update() override {
        BasicMenuScreen::Update();
        // The menu button that opened the menu is still down in its first
        // frame.
        Input::g_padStateDown = m_frames++ == 0 ? u32(PAD_BUTTON_Y) : 0u;
        if (m_controls)
            m_controls->Update();
        else if (m_badges)
            m_badges->Update();
        else
            m_ctrl->Update();
        Input::g_padStateDown = 0;
        return false;
    }
    std::unique_ptr<InGameMenuCtrl> m_ctrl;
    std::unique_ptr<ControlsMenu> m_controls;
    std::unique_ptr<BadgesOverlay> m_badges;
    int m_frames = 0;
};

// The pause menu as it opens: "Badges" highlighted.
TEST_F(MenuFrames, ThePauseMenuOpensOnBadgesAndMatchesTheCompositor) {
    PausedLevel level(PausedLevel::kMenu);
    Check(level, level.m_layer0, {{InGameMenuCtrl::BigFontPtr, "Splash20.dsfont", menu::kTitleColour}});
    ASSERT_NE(level.m_ctrl->m_page, nullptr);
    EXPECT_EQ(level.m_ctrl->m_page->m_choice, InGameMenu::kBadges);
    auto* menu = dynamic_cast<InGameMenu*>(level.m_ctrl->m_page);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->m_items[1].ShownFrame(), 1);
    EXPECT_EQ(menu->m_items[0].ShownFrame(), 0);
}

// The controls page after a touch on the freeze button's highlight: drawn
// 8 pixels right of its place, with that control's one line.
TEST_F(MenuFrames, AControlTouchedOnTheControlsPageMatchesTheCompositor) {
    PausedLevel level(PausedLevel::kControls);
    ControlsMenu& page = *level.m_controls;
    const int x = page.m_highlights[1].m_x;
    Check(level, level.m_layer0, {{InGameMenuCtrl::LittleFontPtr, "Splash14.dsfont", menu::kBodyColour}},
          [&] { page.DoTouch(x, page.m_highlights[1].m_y); });
    EXPECT_EQ(page.m_choice, 1);
    EXPECT_EQ(page.m_highlights[1].m_x, x + 8);
}

// The badges menu on its first page with two badges earned.
TEST_F(MenuFrames, TheBadgesMenuMatchesTheCompositor) {
    gGlobalUser.SetSpecialBadge(0);
    gGlobalUser.SetSpecialBadge(2);
    std::unique_ptr<BadgesMenu> menu(new BadgesMenu());
    // Small sprites: the icons, the arrows and the back button.
    Check(*menu, menu->m_layer0, {{&menu->m_font, "Splash14.dsfont", menu::kBodyColour}}, nullptr, 1000);
}

// The pause menu's badges page on its second page.
TEST_F(MenuFrames, TheBadgesPageMatchesTheCompositor) {
    gGlobalUser.SetSpecialBadge(5);
    PausedLevel level(PausedLevel::kBadges);
    level.m_badges->DoDown();
    Check(level, level.m_layer0, {{InGameMenuCtrl::LittleFontPtr, "Splash14.dsfont", menu::kBodyColour}});
    EXPECT_EQ(level.m_badges->m_page, 2);
}

// The bonus menu with cheats (every item owned) on its toggle row, its
// front layer over the standard one.
TEST_F(MenuFrames, TheBonusMenuMatchesTheCompositor) {
    gGlobalUser.SetCanCheat(true);
    std::unique_ptr<BonzelsMenu> menu(new BonzelsMenu());
    menu->DoDown();
    menu->DoDown();
    menu->DoRight();
    Check(*menu, menu->m_layer0,
          {{&menu->m_titleFont, "Splash20.dsfont", menu::kTitleColour},
           {&menu->m_itemFont, "Splash14.dsfont", menu::kBodyColour}},
          nullptr, 500, menu->m_layer1);  // its one sprite the back button
}

}  // namespace
