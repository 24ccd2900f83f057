#include "PlatformerTestSupport.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "AmbrelFS.h"
#include "AmbrelGX.h"
#include "AmbrelSound.h"
#include "EngineFrame.h"
#include "File.h"
#include "GfxRegs.h"
#include "GlobalUser.h"
#include "HeadlessHost.h"
#include "HostRuntime.h"
#include "HwPalette.h"
#include "Oam.h"
#include "ResourcesFiles.h"
#include "RunConsole.h"
#include "VBlankDma.h"

namespace platformertest {

namespace {

u16 Le16(const u8* p) { return u16(p[0] | p[1] << 8); }

// Width and height by shape (rows) and size (columns).
const int kW[3][4] = {{8, 16, 32, 64}, {16, 32, 32, 64}, {8, 8, 16, 32}};
const int kH[3][4] = {{8, 16, 32, 64}, {8, 8, 16, 32}, {16, 32, 32, 64}};

}  // namespace

std::vector<Sprite> CommittedSprites() {
    std::vector<Sprite> out;
    for (int i = 0; i < 128; ++i) {
        const u8* e = HW_OAM + 8 * i;
        const u16 a0 = Le16(e), a1 = Le16(e + 2), a2 = Le16(e + 4);
        if ((a0 & 0x300) == 0x200)
            continue;
        const int shape = a0 >> 14, size = a1 >> 14;
        Sprite s;
        // The port's reach beyond the handheld's screen: x above 384 and y
        // with attribute 0's bit 12 lie before the screen's edge.
        s.y = (a0 & 0xFF) - ((a0 & 0x1000) ? 256 : 0);
        s.x = a1 & 0x1FF;
        if (s.x > 384)
            s.x -= 512;
        s.width = kW[shape][size];
        s.height = kH[shape][size];
        s.flipH = (a1 & 0x1000) != 0;
        s.is256 = (a0 & 0x2000) != 0;
        s.palette = s.is256 ? -1 : a2 >> 12;
        out.push_back(s);
    }
    return out;
}

std::vector<Sprite> TextSprites(int palette) {
    std::vector<Sprite> out;
    for (const Sprite& s : CommittedSprites())
        if (!s.is256 && s.palette == palette)
            out.push_back(s);
    return out;
}

std::vector<Sprite> ArtSprites() {
    std::vector<Sprite> out;
    for (const Sprite& s : CommittedSprites())
        if (s.is256)
            out.push_back(s);
    return out;
}

void PlatformerTest::SetUp() {
    audioLog_ = testsupport::MakeTempDir("platformer") + "/audio.jsonl";
    ASSERT_TRUE(testsupport::StartHeadlessHost(BRINEHOLD_TITLE_DIR, BRINEHOLD_PLATFORM_DIR, audioLog_));
    AmbrelSound::Init();

    testsupport::ResetMachine();
    GfxRegs::Init();
    // Start-up leaves both engines blanked in both buffers; two finished
    // frames later nothing is.
    GfxRegs::EndFrame();
    GfxRegs::EndFrame();
    Oam::Init();
    HwPalette::Init();
    VBlankDma::Init();
    objBank_.reset(new VRamBank(GX_VRAM_OBJ_128_B));
    std::snprintf(g_pathprefix, sizeof g_pathprefix, "%sdata/", BRINEHOLD_TITLE_DIR);
    FS_Init(3);
    FileManager::Init();
    SetVostixFilenames(ResourcesFiles);
    gGlobalUser = GlobalUser();
}

void PlatformerTest::TearDown() {
    // Drawn frames are held for two frame ends: let them go before the files.
    testsupport::RunEngineFrame([] {});
    testsupport::RunEngineFrame([] {});
    FileManager::Shutdown();
    SetVostixFilenames(nullptr, 0);
    objBank_.reset();
    AmbrelSound::StopAllAudio();
    AmbrelSound::Shutdown();
    Host::Shutdown();
}

std::vector<std::string> PlatformerTest::PlayedSounds() const {
    std::vector<std::string> out;
    std::ifstream in(audioLog_);
    std::string line;
    while (std::getline(in, line)) {
        const nlohmann::json j = nlohmann::json::parse(line);
        if (j.value("call", "") == "StartAudio") {
            // The platform logs the path it found; the name is what was asked for.
            const std::string file = j.value("file", "");
            out.push_back(file.substr(file.find_last_of('/') + 1));
        }
    }
    return out;
}

int PlatformerTest::Count(const std::string& file) const {
    const std::vector<std::string> played = PlayedSounds();
    return static_cast<int>(std::count(played.begin(), played.end(), file));
}

}  // namespace platformertest
