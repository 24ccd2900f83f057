// Each start-up screen built in this process over the engine's frame hooks and
// drawn through the real renderers on Mesa, once its fade from black is over:
// the frame matches the software compositor of the emulated memory and the
// generated picture decoded here from its layer and tileset files, and the
// console's captured frame of the same screen in a whole run is the same.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "AmbrelFS.h"
#include "EngineFrame.h"
#include "File.h"
#include "Game.h"
#include "GfxRegs.h"
#include "HwPalette.h"
#include "Input.h"
#include "Oam.h"
#include "Playthrough.h"
#include "RenderFixture.h"
#include "RunConsole.h"
#include "SpBgLayer.h"
#include "SpBgTileset.h"
#include "SpObjAnim.h"
#include "TitleTestSupport.h"
#include "Transition.h"
#include "VBlankDma.h"
#include "VRamBank.h"
#include "frontend/LegalScreen.h"
#include "frontend/LogoScreen.h"
#include "frontend/TitleScreen.h"

using namespace rendertest;

namespace {

const int kFramesUntilFadedIn = 40;  // the fade from black takes 31

std::string DataPath(const char* name) {
    std::string upper = name;
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return std::string(BRINEHOLD_TITLE_DIR) + "data/" + upper;
}

u32 Le16(const std::string& b, size_t at) { return u8(b[at]) | u8(b[at + 1]) << 8; }
u32 Le32(const std::string& b, size_t at) { return Le16(b, at) | Le16(b, at + 2) << 16; }

// The page as its files describe it: the layer's cells at scroll (0, 0),
// each a matrix of four 8 x 8 characters of 8-bit colour indexes, shown in
// the tileset's BGR555 colours.
Image DecodePage(const char* layerFile, const char* tilesetFile) {
    const std::string layer = testsupport::ReadFile(DataPath(layerFile));
    const std::string tiles = testsupport::ReadFile(DataPath(tilesetFile));
    Image img;
    EXPECT_GE(layer.size(), 20u) << layerFile;
    EXPECT_GE(tiles.size(), 520u) << tilesetFile;
    if (layer.size() < 20 || tiles.size() < 520)
        return img;
    const u32 width = Le16(layer, 2), height = Le16(layer, 4);
    const size_t submaps = size_t(width) * height;
    const size_t cellsAt = 20 + 6 * submaps + 20 * Le16(layer, 8) + 8 * Le16(layer, 10) + 16 * Le16(layer, 12);
    const u32 matrices = Le16(tiles, 514), chars = Le16(tiles, 516);
    const size_t charsAt = 520 + 16 * size_t(matrices);
    EXPECT_GE(tiles.size(), charsAt + 64 * size_t(chars)) << tilesetFile;
    img.width = 320;
    img.height = 240;
    img.pixels.resize(320 * 240);
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) {
            const u32 submap = (y / 256) * width + x / 256;
            const u32 block = Le16(layer, 20 + 2 * submap);
            const u32 cell = 256 * block + ((y % 256) / 16) * 16 + (x % 256) / 16;
            const u32 matrix = Le16(layer, cellsAt + 2 * cell) & 0x7FF;
            const u32 quarter = ((y % 16) / 8) * 2 + (x % 16) / 8;
            const u32 ch = Le32(tiles, 520 + 16 * matrix + 4 * quarter);
            if (matrix >= matrices || ch >= chars) {
                ADD_FAILURE() << layerFile << ": cell at " << x << "," << y << " outside its tileset";
                return img;
            }
            const u32 index = u8(tiles[charsAt + 64 * ch + 8 * (y % 8) + x % 8]);
            const u32 c = Le16(tiles, 2 * index);
            img.pixels[size_t(y) * 320 + x] = Rgb{Expand5(c & 31), Expand5((c >> 5) & 31), Expand5((c >> 10) & 31)};
        }
    return img;
}

// One console run from launch with a capture of each page once it is faded
// in; shared by the tests.
struct BootCaptures {
    std::map<int, std::string> byState;
    std::string output;
};
const BootCaptures& Captures() {
    static BootCaptures* captures = nullptr;
    if (!captures) {
        captures = new BootCaptures;
        const titletest::BootTicks boot = titletest::ExpectedBoot();
        const std::string dir = testsupport::MakeTempDir("boot-captures");
        const std::pair<int, long> shots[] = {{2, boot.legal + kFramesUntilFadedIn},
                                              {3, boot.licensor + kFramesUntilFadedIn},
                                              {4, boot.developer + kFramesUntilFadedIn},
                                              {5, boot.title + kFramesUntilFadedIn}};
        std::vector<std::string> args = {"--headless", "--frames", std::to_string(boot.title + kFramesUntilFadedIn + 2),
                                         "--profile-dir", dir + "/profiles"};
        for (const auto& s : shots) {
            captures->byState[s.first] = dir + "/state" + std::to_string(s.first) + ".png";
            args.push_back("--capture");
            args.push_back(std::to_string(s.second) + ":" + captures->byState[s.first]);
        }
        args.push_back(BRINEHOLD_TITLE_DIR);
        const testsupport::ConsoleRun run = testsupport::RunConsole(args);
        captures->output = run.output;
        EXPECT_EQ(run.exitStatus, 0) << run.output;
    }
    return *captures;
}

class StartupFrames : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        testsupport::StartScreenModules(BRINEHOLD_TITLE_DIR);
    }
    void TearDown() override {
        FileManager::Shutdown();
        RenderTest::TearDown();
    }

    // The loop runs the fades between the frame-begin hooks and the state.
    void EngineFrame(const std::function<void()>& update) {
        testsupport::RunEngineFrame([&] {
            Transition::Update();
            update();
        });
    }

    // The screen's frames until its fade is over, then the drawn frame
    // against the compositor, the page's files and the console's capture.
    template <class S>
    void Check(S& screen, int state, const char* layerFile, const char* tilesetFile) {
        // Every tile was converted through the page's tileset palette.
        const Sp::BgTileset* ts = screen.m_layer.GetTileset();
        ASSERT_NE(ts, nullptr);
        std::array<u16, 256> pal;
        for (int i = 0; i < 256; ++i)
            pal[i] = static_cast<u16>(ts->file.Bytes()[2 * i] | ts->file.Bytes()[2 * i + 1] << 8);
        ref_.palettes = {pal};
        ref_.tilePalette[0].fill(0);
        for (int f = 0; f < kFramesUntilFadedIn; ++f)
            EngineFrame([&] { screen.Update(); });
        EXPECT_EQ(Transition::g_type[0], Transition::kNone);
        const Image actual = Frame();

        Difference d = Compare(Composite(ref_), actual, 0);
        EXPECT_EQ(d.pixelsOver, 0) << "against the compositor: " << Describe(d);
        d = Compare(DecodePage(layerFile, tilesetFile), actual, 0);
        EXPECT_EQ(d.pixelsOver, 0) << "against the page's files: " << Describe(d);
        // A picture, not a flat screen.
        std::set<std::vector<int>> colours;
        for (const Rgb& c : actual.pixels)
            colours.insert({c.r, c.g, c.b});
        EXPECT_GE(colours.size(), 3u);

        const Image captured = ReadCapture(Captures().byState.at(state));
        ASSERT_EQ(captured.width, 320) << Captures().output;
        ASSERT_EQ(captured.height, 240);
        d = Compare(actual, captured, 0);
        EXPECT_EQ(d.pixelsOver, 0) << "the console's capture: " << Describe(d);
    }
};

TEST_F(StartupFrames, LegalPage) {
    LegalPage page;
    page.m_frames = 2;  // past the frame that loads the save game
    Check(page, 2, "legaltext_bg.lyr", "legaltext.ts8");
}

TEST_F(StartupFrames, LicensorLogo) {
    TelvLogo page;
    Check(page, 3, "kvt_logo_bg.lyr", "kvt_logo.ts8");
}

TEST_F(StartupFrames, DeveloperLogo) {
    QvtLogo page;
    Check(page, 4, "qvtlogo_bg.lyr", "quorvantlogo.ts8");
}

TEST_F(StartupFrames, Title) {
    VMZTitle title;
    Check(title, 5, "wemvmz_title_bg.lyr", "wemvmz_title.ts8");
}

// Files under a folder, at any depth.
int FilesUnder(const std::string& dir) {
    int n = 0;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        n += it->is_regular_file(ec) ? 1 : 0;
    return n;
}

// The playthrough driver's console draws with Mesa's per-pixel work left
// out, and Mesa's on-disk shader cache does not tell such a shader from the
// full one. Run first on an empty cache, the driver's console must leave it
// as it found it, so that the screens drawn after it on the same cache (the
// game a person starts next, every frame test) still match the compositor.
class StartupFramesAfterTheDriver : public StartupFrames {
protected:
    // A few hundred ticks: the start-up pages, the title and the main menu,
    // every draw the title makes.
    static constexpr long kDriverTicks = 400;

    static void SetUpTestSuite() {
        cache_ = new std::string(testsupport::MakeTempDir("shader-cache") + "/cache");
        std::filesystem::create_directories(*cache_);
        // This process, the driver's console and the console of the captures
        // all on the one fresh cache, which they use.
        setenv("MESA_SHADER_CACHE_DIR", cache_->c_str(), 1);
        unsetenv("MESA_SHADER_CACHE_DISABLE");
        playthrough::Options options;
        options.console = CONSOLE_PATH;
        options.title = BRINEHOLD_TITLE_DIR;
        options.work = testsupport::MakeTempDir("shader-cache-driver");
        options.tickLimit = kDriverTicks;
        driver_ = new playthrough::Outcome(playthrough::Play(options));
        filesAfterDriver_ = FilesUnder(*cache_);
    }
    static void TearDownTestSuite() {
        delete cache_;
        delete driver_;
    }

    static std::string* cache_;
    static playthrough::Outcome* driver_;
    static int filesAfterDriver_;
};
std::string* StartupFramesAfterTheDriver::cache_ = nullptr;
playthrough::Outcome* StartupFramesAfterTheDriver::driver_ = nullptr;
int StartupFramesAfterTheDriver::filesAfterDriver_ = 0;

TEST_F(StartupFramesAfterTheDriver, Title) {
    // The driver played on past the title (it stops at its limit).
    ASSERT_GE(driver_->ticks, kDriverTicks) << driver_->failure;
    EXPECT_EQ(filesAfterDriver_, 0) << "the driver's console wrote to the shader cache " << *cache_;
    VMZTitle title;
    Check(title, 5, "wemvmz_title_bg.lyr", "wemvmz_title.ts8");
    // The frames were drawn with the cache in use: a stripped shader in a
    // cache no one reads could not be seen.
    EXPECT_GT(FilesUnder(*cache_), 0) << *cache_;
}

TEST(StartupPages, EachScreenShowsADifferentPicture) {
    std::set<std::vector<int>> seen;
    for (int state = 2; state <= 5; ++state) {
        const Image img = ReadCapture(Captures().byState.at(state));
        ASSERT_EQ(img.width, 320) << state;
        std::vector<int> samples;
        for (int y = 0; y < 240; y += 24)
            for (int x = 0; x < 320; x += 32)
                samples.insert(samples.end(), {img.at(x, y).r, img.at(x, y).g, img.at(x, y).b});
        EXPECT_TRUE(seen.insert(samples).second) << "state " << state;
    }
}

}  // namespace
