// A frame of each stage's first level drawn by the engine's layers through the
// real renderers, against the software compositor of the emulated memory.
#include <cstdio>
#include <set>

#include "AmbrelGX.h"
#include "EngineFrame.h"
#include "File.h"
#include "Game.h"
#include "GeneratedLevels.h"
#include "GfxRegs.h"
#include "HwPalette.h"
#include "Oam.h"
#include "RenderFixture.h"
#include "ResourcesFiles.h"
#include "SpBgLayer.h"
#include "SpBgTileset.h"
#include "SpScene.h"
#include "VRamBank.h"

// The game module supplies the state table and its log records.
Game::State* GameState::Create(GameStateId) { return nullptr; }
void Ambrel_LogStateChange(GameStateId, GameStateId) {}
char g_pathprefix[512];

namespace {

using namespace rendertest;

// The palette is the first 512 bytes of the tileset file, low byte first: bytes 0x1F, 0x7C make
// 0x7C1F.
std::array<u16, 256> PaletteOf(const Sp::BgTileset* t) {
    std::array<u16, 256> p;
    for (int i = 0; i < 256; ++i)
        p[i] = static_cast<u16>(t->file.Bytes()[2 * i] | t->file.Bytes()[2 * i + 1] << 8);
    return p;
}

class GeneratedFrames : public RenderTest {};

TEST_F(GeneratedFrames, EachStagesFirstLevelMatchesTheCompositorAndShowsItsScenery) {
    const int firstLevels[] = {6, 11, 16, 21, 26};
    std::set<std::vector<int>> looks;
    for (int id : firstLevels) {
        const ZadaduLevelRecord* r = nullptr;
        // The first record with the id wins. The pointer stays valid after the returned vector is
        // gone, because it points into the level table.
        for (const ZadaduLevelRecord* l : restest::LevelsWithFiles())
            if (l->id == id && !r)
                r = l;
        ASSERT_NE(r, nullptr) << id;
        SCOPED_TRACE(::testing::Message() << "level " << id << " " << r->layer0);
        // Every level starts from reset hardware and a newly started file manager, so nothing
        // drawn for the previous stage can help this one match.
        ResetHardware();
        std::snprintf(g_pathprefix, sizeof g_pathprefix, "%s", restest::GeneratedDataDir().c_str());
        BgVram::Init(0, 128 * 1024);
        FileManager::Init();
        GfxRegs::Init();
        HwPalette::Init();
        Oam::Init();
        SetVostixFilenames(ResourcesFiles);
        {
            // The scene reference and both layers live in this inner block, so they are destroyed
            // before FileManager::Shutdown below.
            FileRef<SCENE> scene = FileManager::MakeRef<SCENE>(r->scene);
            Sp::BgLayer playfield(0, 0, r->layer0, 0, 1024);
            Sp::BgLayer backdrop(0, 1, r->layer1, 0, 1024);
            // What the tiles were converted through: each layer's tileset palette.
            ref_.palettes = {PaletteOf(playfield.GetTileset()), PaletteOf(backdrop.GetTileset())};
            // These are indices into the palettes list above, so they must follow its order:
            // playfield 0, backdrop 1.
            ref_.tilePalette[0].fill(0);
            ref_.tilePalette[1].fill(1);
            // The picture is taken after the second pass, when whatever the first pass queued has
            // been through the end-of-frame hooks and the vertical blank.
            for (int frame = 0; frame < 2; ++frame) {
                // Values have 12 fraction bits, so 4096 is a scale of 1. A shift of -40 * 4096
                // puts map pixel 40 at the left edge of the screen; the backdrop moves half as far
                // across.
                playfield.SetTransform(MtxFx22{4096, 0, 0, 4096}, Vec2D{-40 * 4096, -8 * 4096}, 0);
                backdrop.SetTransform(MtxFx22{4096, 0, 0, 4096}, Vec2D{-20 * 4096, -8 * 4096}, 0);
                playfield.Draw(Sp::GetSceneLayerPriority(scene.Get(), 0));
                backdrop.Draw(Sp::GetSceneLayerPriority(scene.Get(), 1));
                Game::EndFrameHooks();
                testsupport::CommitVBlank();
            }
            const Image actual = Frame();
            const Image expected = Composite(ref_);
            const Difference d = Compare(expected, actual, 0);
            // The tolerance is 0, so a single pixel that differs at all fails the level.
            EXPECT_EQ(d.pixelsOver, 0) << Describe(d);

            // Not blank: the backdrop covers the screen, in several colours.
            std::set<std::vector<int>> colours;
            int white = 0;
            // Gathers the distinct colours and counts pixels equal to a default Rgb; one such
            // pixel fails the check below.
            for (const Rgb& c : actual.pixels) {
                colours.insert({c.r, c.g, c.b});
                white += c == Rgb();
            }
            EXPECT_GE(colours.size(), 8u);
            EXPECT_EQ(white, 0);
            // Each stage looks different at the same place.
            const Rgb floor = actual.at(160, 230), sky = actual.at(160, 4);
            // insert reports false when an earlier stage gave the same six values, so a look is
            // just these two pixels, one low and one high on the screen.
            EXPECT_TRUE(looks.insert({floor.r, floor.g, floor.b, sky.r, sky.g, sky.b}).second);
        }
        FileManager::Shutdown();
        VRamBank::ResetAll();
    }
}

}  // namespace
