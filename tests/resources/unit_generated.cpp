// The generated sample levels load in the engine: every record's scene, both
// layers with their tilesets and the collision layer, with floors under the
// start rects; and the generator's check mode names damaged files.
#include <cstdio>
#include <cstring>

#include "GeneratedLevels.h"
#include "HwPalette.h"
#include "ResourceTestSupport.h"
#include "ResourcesFiles.h"
#include "RunConsole.h"
#include "SpBgLayer.h"
#include "SpCollisionLayer.h"
#include "SpScene.h"
#include "VRamBank.h"

using namespace restest;

namespace {

class GeneratedLevels : public ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        std::snprintf(g_pathprefix, sizeof g_pathprefix, "%s", GeneratedDataDir().c_str());
        SetVostixFilenames(ResourcesFiles);
    }
};

// The play-fields whose room 1 is a Gadget's field (records 39-43).
bool IsGadgetPlayfield(const char* layer) {
    for (int i = 0; i < kZadaduLevelCount; ++i)
        if (Zadadu_Level_List[i].id >= 39 && Zadadu_Level_List[i].id <= 43 &&
            std::strcmp(Zadadu_Level_List[i].layer0, layer) == 0)
            return true;
    return false;
}

u16 Read16(const u8* p) { return static_cast<u16>(p[0] | p[1] << 8); }

TEST_F(GeneratedLevels, EveryLevelLoadsWithFloorsUnderItsStartRects) {
    const auto levels = LevelsWithFiles();
    ASSERT_EQ(levels.size(), 28u);
    for (const ZadaduLevelRecord* r : levels) {
        SCOPED_TRACE(::testing::Message() << "level " << int(r->id) << " " << r->layer0);
        {
            FileRef<SCENE> scene = FileManager::MakeRef<SCENE>(r->scene);
            EXPECT_EQ(scene.Size(), 1064u);
            Sp::LoadSceneBgPalette(0, scene.Get());
            Sp::LoadSceneObjPalette(0, scene.Get());
            EXPECT_EQ(Sp::GetSceneScrollFactorX(scene.Get(), 0), 4096);
            EXPECT_LE(Sp::GetSceneLayerPriority(scene.Get(), 1), 3);

            Sp::BgLayer playfield(0, 0, r->layer0, 0, 1024);
            Sp::BgLayer backdrop(0, 1, r->layer1, 0, 1024);
            Sp::CollisionLayer collision(playfield.GetFile());
            EXPECT_GE(collision.GetTypeCount(), 11u);
            EXPECT_STREQ(collision.GetTypeSet().Name(), "types.typ");

            // Every layer has two rooms; the play-field's rects stand on a
            // solid or one-way floor, rect 1 inside room 1.
            for (const Sp::BgLayer* l : {&playfield, &backdrop}) {
                const Sp::LayerInfo& info = l->GetInfo();
                ASSERT_GE(info.rooms, 2);
            }
            const Sp::LayerInfo& info = playfield.GetInfo();
            ASSERT_GE(info.rects, 2);
            const u8* d = playfield.GetFile().Bytes();
            for (int i = 0; i < 2; ++i) {
                const u8* rect = d + info.rectsAt + 16 * i;
                const int left = Read16(rect), right = Read16(rect + 4), bottom = Read16(rect + 6);
                bool floor = false;
                for (int x = left; x <= right; ++x) {
                    const int t = collision.GetTypeID(x, bottom + 1);
                    floor = floor || t == Sp::kCollisionSolid || t == Sp::kCollisionOneWay;
                }
                // A Gadget's rect 1 stands in its open field, not on a floor.
                if (i == 0 || !IsGadgetPlayfield(r->layer0)) {
                    EXPECT_TRUE(floor) << "rect " << i;
                }
                if (i == 1) {
                    const u8* room = d + info.roomsAt + 8;
                    EXPECT_GE(left, Read16(room));
                    EXPECT_LE(right, Read16(room + 4));
                }
            }
            const Vec2D start = {-(Read16(d + info.rectsAt) - 32) * 4096, 0};
            playfield.SetTransform(MtxFx22{4096, 0, 0, 4096}, start, 0);
            backdrop.SetTransform(MtxFx22{4096, 0, 0, 4096}, Vec2D{start.x / 2, 0}, 0);
            Sp::BgLayer::EndEngineFrame();
        }
        EXPECT_EQ(BgVram::GetUsedCharSlots(0), 0u);
        FileManager::PurgePreloads();
        EXPECT_EQ(FileManager::GetCachedFileCount(), 0u);
    }
}

TEST(GeneratedData, CheckModeAcceptsTheBuildsDataAndNamesDamagedFiles) {
    const std::string datagen = std::string(BRINEHOLD_BINARY_DIR) + "bin/datagen";
    const std::string title = std::string(BRINEHOLD_TITLE_DIR);
    // Only the levels' files are copied: the check of the other kinds then
    // reports their files missing, which is not what is looked at here.
    const std::string copy = testsupport::MakeTempDir("levels-check");
    ASSERT_EQ(std::system(("mkdir -p " + copy + "/data && cp " + title + "data/*.LYR " + title + "data/*.SCN " + title +
                           "data/*.TS8 " + title + "data/TYPES.TYP " + copy + "/data/")
                              .c_str()),
              0);
    auto check = [&]() {
        const std::string out = copy + "/out.txt";
        std::system((datagen + " --check " + copy + " > " + out + " 2>&1").c_str());
        return testsupport::ReadFile(out);
    };
    const std::string clean = check();
    EXPECT_EQ(clean.find("LYR"), std::string::npos) << clean;
    EXPECT_EQ(clean.find("TS8"), std::string::npos) << clean;

    // A layer cut short and a tileset whose matrix names a missing character.
    std::system(("truncate -s 100 " + copy + "/data/LEVEL_2_1_FG.LYR").c_str());
    std::FILE* f = std::fopen((copy + "/data/KELPFOREST_TILES_B.TS8").c_str(), "r+b");
    ASSERT_NE(f, nullptr);
    std::fseek(f, 520 + 16 + 4, SEEK_SET);
    const unsigned char big[4] = {0xFF, 0x03, 0, 0};
    std::fwrite(big, 1, 4, f);
    std::fclose(f);
    std::remove((copy + "/data/TYPES.TYP").c_str());
    const std::string damaged = check();
    EXPECT_NE(damaged.find("LEVEL_2_1_FG.LYR: tables run past the end"), std::string::npos) << damaged;
    EXPECT_NE(damaged.find("KELPFOREST_TILES_B.TS8: matrix 1 names a missing character"), std::string::npos) << damaged;
    EXPECT_NE(damaged.find("TYPES.TYP: missing or unreadable"), std::string::npos) << damaged;
}

}  // namespace
