// Scenes: both palettes into the shadows, fields at their offsets.
#include "HwPalette.h"
#include "ResourceTestSupport.h"
#include "SpScene.h"

using namespace restest;

namespace {

// Each test writes a scene file built by Golden, loads it through the file cache and reads it back
// through the scene functions. The palette loaders are checked by what reaches the palette shadow,
// the layer settings by the values returned. Golden's two colour runs never agree at the same
// index, so a copy from or into the wrong half shows up.
class Scene : public ResourceTest {
protected:
    // 1064 bytes: background colour i = i * 3, sprite colour i = 0x7FFF - i;
    // priorities 2 and 3; scroll factors 1.0, -0.5, 0.25, 2.0 (16.16).
    Bytes Golden() {
        Bytes b(1064, 0);
        for (int i = 0; i < 256; ++i) {
            Put16(b, 2 * i, i * 3);
            Put16(b, 512 + 2 * i, 0x7FFF - i);
        }
        b[1028] = 2;
        b[1029] = 3;
        Put32(b, 1040, 65536);
        // Minus one half in 16.16; the reader returns it with 12 fraction bits, so -32768 / 16
        // gives the -2048 expected below.
        Put32(b, 1044, static_cast<u32>(-32768));
        Put32(b, 1056, 16384);
        Put32(b, 1060, 131072);
        return b;
    }
};

TEST_F(Scene, PalettesGoToTheirOwnHalfOfTheShadow) {
    WriteData("s.scn", Golden());
    FileRef<SCENE> scene = FileManager::MakeRef<SCENE>("s.scn");
    const u16* shadow = HwPalette::GetShadow(0);
    const u16 objBefore = shadow[256 + 17];
    Sp::LoadSceneBgPalette(0, scene.Get());
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(shadow[i], i * 3) << i;
    EXPECT_EQ(shadow[256 + 17], objBefore);
    Sp::LoadSceneObjPalette(0, scene.Get());
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(shadow[256 + i], 0x7FFF - i) << i;
    // One 16-colour bank: scene bank 2 into palette bank 5.
    HwPalette::Init();
    // Bank 2 of the scene begins at colour 2 * 16 = 32 and bank 5 of the shadow at entry 80, so
    // entry 80 must hold 32 * 3 = 96.
    Sp::LoadSceneBgPalette16(0, scene.Get(), 2, 5);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(shadow[80 + i], (32 + i) * 3) << i;
    Sp::LoadSceneObjPalette16(0, scene.Get(), 1, 0);
    EXPECT_EQ(shadow[256], 0x7FFF - 16);
}

TEST_F(Scene, LayerSettingsAreReadAtTheirOffsets) {
    WriteData("s.scn", Golden());
    FileRef<SCENE> scene = FileManager::MakeRef<SCENE>("s.scn");
    EXPECT_EQ(Sp::GetSceneLayerPriority(scene.Get(), 0), 2);
    EXPECT_EQ(Sp::GetSceneLayerPriority(scene.Get(), 1), 3);
    EXPECT_EQ(Sp::GetSceneScrollFactorX(scene.Get(), 0), 4096);
    EXPECT_EQ(Sp::GetSceneScrollFactorX(scene.Get(), 1), -2048);
    EXPECT_EQ(Sp::GetSceneScrollFactorY(scene.Get(), 0), 1024);
    EXPECT_EQ(Sp::GetSceneScrollFactorY(scene.Get(), 1), 8192);
}

TEST_F(Scene, AScenePaletteFileNeedsOnlyItsPalettes) {
    Bytes b = Golden();
    // 1024 bytes hold exactly two palettes of 256 two-byte colours, so the priorities at 1028 lie
    // past the end.
    b.resize(1024);
    WriteData("pal.scn", b);
    FileRef<SCENE> scene = FileManager::MakeRef<SCENE>("pal.scn");
    Sp::LoadSceneBgPalette(0, scene.Get());
    EXPECT_EQ(HwPalette::GetShadow(0)[255], 255 * 3);
    EXPECT_EXIT(Sp::GetSceneLayerPriority(scene.Get(), 0), ::testing::ExitedWithCode(1),
                "Scene \"pal.scn\" is 1024 bytes long, too short for its layer priorities");
}

}  // namespace
