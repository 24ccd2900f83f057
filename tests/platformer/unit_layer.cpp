// The platformer's layer, spawner and locks in process: the real frame hooks,
// the generated scenes, animations and levels, and small play-fields written
// here with autostart records of their own (in a data folder that links
// every generated file beside them). The hero is the real WembitObj; where
// only a camera target is needed, a plain sprite object whose screen position
// the test stores as an update would.
#include <dirent.h>
#include <unistd.h>
#include <algorithm>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "AmbrelGX.h"
#include "AmbrelSound.h"
#include "CommonSimpleObject.h"
#include "EngineFrame.h"
#include "GlobalUser.h"
#include "Input.h"
#include "PlatformerTestSupport.h"
#include "ResourcesFiles.h"
#include "RunConsole.h"
#include "VRamBank.h"
#include "platformer/EnemyAttackManager.h"
#include "platformer/PlatformerEnemies.h"
#include "platformer/PlatformerLayer.h"
#include "platformer/WembitObj.h"

using PlatformerGame::PlatformerEnemies;
using PlatformerGame::PlatformerLayer;

namespace {

typedef std::vector<u8> Bytes;

void Put16(Bytes& b, size_t at, int v) {
    b[at] = static_cast<u8>(v);
    b[at + 1] = static_cast<u8>(v >> 8);
}

unsigned NameIndex(const char* name) {
    for (unsigned i = 1; i < kResourcesFileCount; ++i)
        if (std::strcmp(ResourcesFiles[i], name) == 0)
            return i;
    ADD_FAILURE() << name << " is not a resource name";
    return 0;
}

struct Box {
    int left, top, right, bottom;
};
struct Record {
    u16 type;
    int x, y;
    const char* anim;
    u8 param1 = 0, param2 = 0;
    u16 flags = 0;
    unsigned animIndex = 0;  // overrides anim when set
};

// A LAYER file of w x h submaps all showing one empty block, from the
// format's layout: header, block numbers, unread words, autostarts, rooms,
// rects, cells.
Bytes MakeLayer(int w, int h, const std::vector<Box>& rooms, const std::vector<Box>& rects,
                const std::vector<Record>& records) {
    const size_t submaps = size_t(w) * h;
    const size_t autostartsAt = 20 + 6 * submaps;
    const size_t roomsAt = autostartsAt + 20 * records.size();
    const size_t rectsAt = roomsAt + 8 * rooms.size();
    const size_t cellsAt = rectsAt + 16 * rects.size();
    Bytes b(cellsAt + 512, 0);
    Put16(b, 0, 0x10);
    Put16(b, 2, w);
    Put16(b, 4, h);
    Put16(b, 6, 1);
    Put16(b, 8, int(records.size()));
    Put16(b, 10, int(rooms.size()));
    Put16(b, 12, int(rects.size()));
    Put16(b, 14, int(kResourcesTypeSet));
    Put16(b, 18, int(NameIndex("fuzmire_tiles.ts8")));
    for (size_t i = 0; i < records.size(); ++i) {
        const Record& r = records[i];
        const size_t at = autostartsAt + 20 * i;
        b[at + 1] = r.param1;
        b[at + 2] = r.param2;
        Put16(b, at + 6, r.flags);
        Put16(b, at + 12, int(r.animIndex ? r.animIndex : NameIndex(r.anim)));
        Put16(b, at + 14, r.type);
        Put16(b, at + 16, r.x);
        Put16(b, at + 18, r.y);
    }
    for (size_t i = 0; i < rooms.size(); ++i) {
        const Box& r = rooms[i];
        Put16(b, roomsAt + 8 * i, r.left), Put16(b, roomsAt + 8 * i + 2, r.top);
        Put16(b, roomsAt + 8 * i + 4, r.right), Put16(b, roomsAt + 8 * i + 6, r.bottom);
    }
    for (size_t i = 0; i < rects.size(); ++i) {
        const Box& r = rects[i];
        Put16(b, rectsAt + 16 * i, r.left), Put16(b, rectsAt + 16 * i + 2, r.top);
        Put16(b, rectsAt + 16 * i + 4, r.right), Put16(b, rectsAt + 16 * i + 6, r.bottom);
    }
    return b;
}

// Object types of the records.
enum : u16 { kAnchovy = 4, kCrate = 9, kCarp = 22, kEel = 28, kNoRow = 5, kLock = 38, kZiro = 50 };

Record Anchovy(int x, int y, u8 arena = 0) {
    Record r{kAnchovy, x, y, "anchovy_punk.anm"};
    r.param2 = arena;
    return r;
}
Record Lock(int x, int y, u8 kind, u8 axis) {
    Record r{kLock, x, y, "stop.an8"};
    r.param1 = kind;
    r.param2 = axis;
    return r;
}

const Box kWideRoom{0, 0, 2000, 240};
const Box kStartRect{32, 160, 95, 207};

class LayerTest : public platformertest::PlatformerTest {
protected:
    void SetUp() override {
        PlatformerTest::SetUp();
        bgBank_.reset(new VRamBank(GX_VRAM_BG_128_A));
        // Every generated file, plus the test's own layers beside them.
        dir_ = testsupport::MakeTempDir("layer") + "/";
        const std::string data = std::string(BRINEHOLD_TITLE_DIR) + "data/";
        if (DIR* d = opendir(data.c_str())) {
            while (dirent* e = readdir(d)) {
                if (e->d_name[0] != '.') {
                    ASSERT_EQ(symlink((data + e->d_name).c_str(), (dir_ + e->d_name).c_str()), 0);
                }
            }
            closedir(d);
        }
        std::snprintf(g_pathprefix, sizeof g_pathprefix, "%s", dir_.c_str());
        std::memset(&level_, 0, sizeof level_);
        level_.id = 6;
        std::strcpy(level_.scene, "LEVEL_1_1.SCN");
        std::strcpy(level_.layer0, "T_PF.LYR");
        std::strcpy(level_.layer1, "T_BG.LYR");
    }
    void TearDown() override {
        enemies_.reset();
        layer_.reset();
        hero_.reset();
        PlatformerTest::TearDown();
        bgBank_.reset();
    }

    void Write(const std::string& name, const Bytes& b) {
        std::ofstream(dir_ + name, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), b.size());
    }
    // A level on the test's own play-field (one room, or those given) and a
    // plain backdrop; the layer, the spawner and the hero set up as the
    // world sets them up.
    void Start(const std::vector<Record>& records, std::vector<Box> rooms = {kWideRoom}, int submapsWide = 8,
               int submapsHigh = 1) {
        Write("T_PF.LYR", MakeLayer(submapsWide, submapsHigh, rooms, {kStartRect}, records));
        Write("T_BG.LYR", MakeLayer(submapsWide, submapsHigh, rooms, {}, {}));
        Build();
    }
    void Build() {
        layer_.reset(new PlatformerLayer(&level_, FileManager::MakeRef<SCENE>(level_.scene)));
        hero_.reset(new WembitObj(nullptr, &gravity_, true));
        enemies_.reset(new PlatformerEnemies(nullptr, &gravity_));
        enemies_->SetLayer(layer_.get());
        enemies_->SetHero(hero_.get());
        layer_->SetEnemies(enemies_.get());
        Hero().SetXY(160, 120);
        Hero().SetScreenCoords(&scroll_);
    }
    CommonSimpleObject& Hero() { return *hero_->GetHeroObject(); }

    // One platformer frame in the world's order: the layer (camera and
    // autostarts), the pools, then the hero's screen position as its update
    // stores it.
    void Frame(bool drawOnly = false) {
        testsupport::RunEngineFrame([&] {
            if (held_)
                Input::g_padStateHeld = held_;
            layer_->Update(&scroll_, &Hero());
            enemies_->Update(&scroll_, layer_.get(), drawOnly);
            Hero().SetScreenCoords(&scroll_);
        });
    }
    // Gives an object the screen position its last update would have left at
    // (sx, sy) under the current scroll.
    void PlaceOnScreen(CommonSimpleObject* o, int sx, int sy) {
        o->SetXY(static_cast<s16>(sx - scroll_.x), static_cast<s16>(sy - scroll_.y));
        o->SetScreenCoords(&scroll_);
    }
    template <class T>
    static int Count(const PlatformerGame::EnemyList<T>& list) {
        int n = 0;
        for (T* o = list.head; o; o = o->m_next)
            ++n;
        return n;
    }
    // The audio log's calls of one kind.
    std::vector<nlohmann::json> AudioCalls(const std::string& call) const {
        std::vector<nlohmann::json> out;
        std::ifstream in(audioLog_);
        std::string line;
        while (std::getline(in, line)) {
            const nlohmann::json j = nlohmann::json::parse(line);
            if (j.value("call", "") == call)
                out.push_back(j);
        }
        return out;
    }

    std::unique_ptr<VRamBank> bgBank_;
    std::string dir_;
    GlobalUser::LEVEL_ID level_;
    s16 gravity_ = 0;
    Vec2D scroll_{0, 0};
    u32 held_ = 0;  // buttons held in every frame
    std::unique_ptr<PlatformerLayer> layer_;
    std::unique_ptr<WembitObj> hero_;
    std::unique_ptr<PlatformerEnemies> enemies_;
};

// ---- Arena locks ---------------------------------------------------------------

TEST_F(LayerTest, AnXLockHoldsTheCameraAtItsPlaceUntilReleasedThenEasesBack) {
    Start({Anchovy(200, 190), Lock(500, 0, 0, 0)});
    // Walk the hero right until the lock's point comes within the window.
    while (!enemies_->m_locks.head && Hero().GetX() < 1000) {
        Hero().SetX(static_cast<s16>(Hero().GetX() + 4));
        Frame();
    }
    ASSERT_NE(enemies_->m_locks.head, nullptr);
    EXPECT_EQ(enemies_->m_locks.head->GetObjectPtr()->GetX(), 468);
    EXPECT_EQ(gGlobalUser.m_xLockRight, 468);
    EXPECT_EQ(gGlobalUser.m_xLock, 1);
    // The anchovy on screen holds the lock; the camera stops at it.
    for (int i = 0; i < 30; ++i) {
        Hero().SetX(static_cast<s16>(Hero().GetX() + 4));
        Frame();
        EXPECT_EQ(layer_->GetPlayfield().GetLockedRoomEndX(), 468);
    }
    EXPECT_EQ(320 - scroll_.x, 468);
    ASSERT_NE(enemies_->m_anchovies.head, nullptr);
    enemies_->m_anchovies.head->m_remove = 1;
    Frame();  // the anchovy goes; nobody counted: the lock is released
    EXPECT_EQ(enemies_->m_locks.head, nullptr);
    EXPECT_EQ(gGlobalUser.m_xLock, 0);
    EXPECT_EQ(gGlobalUser.m_xRelease, 1);
    Frame();
    EXPECT_EQ(layer_->GetPlayfield().GetLockedRoomEndX(), 472);
    Frame();
    EXPECT_EQ(layer_->GetPlayfield().GetLockedRoomEndX(), 476);
}

TEST_F(LayerTest, ReleasedLimitsEaseFourPixelsAFrameToTheRoomsEdge) {
    Start({}, {{0, 100, 2000, 480}}, 8, 2);
    EXPECT_EQ(gGlobalUser.m_xReleaseTarget, 2000);
    EXPECT_EQ(gGlobalUser.m_yReleaseTarget, 100);
    layer_->GetPlayfield().SetLookedRoomEndX(1990);
    layer_->GetPlayfield().SetLockedRoomEndY(112);
    gGlobalUser.m_xRelease = gGlobalUser.m_yRelease = 1;
    const int rights[3] = {1994, 1998, 2000}, tops[3] = {108, 104, 100};
    for (int i = 0; i < 3; ++i) {
        Frame();
        EXPECT_EQ(layer_->GetPlayfield().GetLockedRoomEndX(), rights[i]) << i;
        EXPECT_EQ(layer_->GetPlayfield().GetLockedRoomTop(), tops[i]) << i;
        EXPECT_EQ(gGlobalUser.m_xRelease, i < 2 ? 1 : 0) << i;
        EXPECT_EQ(gGlobalUser.m_yRelease, i < 2 ? 1 : 0) << i;
    }
}

TEST_F(LayerTest, AYLockHoldsTheTopAtTheRecordsY) {
    Start({Anchovy(200, 300), Lock(300, 200, 0, 1)}, {{0, 0, 2000, 480}}, 8, 2);
    Hero().SetXY(160, 300);
    Frame();
    EXPECT_EQ(gGlobalUser.m_yLock, 1);
    EXPECT_EQ(gGlobalUser.m_yLockTop, 200);
    EXPECT_EQ(gGlobalUser.m_xLock, 0);
    // The camera cannot go above the lock, however high the hero goes.
    Hero().SetY(0);
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_EQ(scroll_.y, -200);
}

TEST_F(LayerTest, AFrameWithoutCountedEnemiesReleasesEveryLockTheLaterXLockWins) {
    Start({Lock(340, 0, 0, 0), Lock(350, 0, 0, 0)});
    Frame();
    // Both spawned in this frame and released in it; both counted.
    EXPECT_EQ(gGlobalUser.m_xLockRight, 318);
    EXPECT_EQ(Count(enemies_->m_locks), 0);
    EXPECT_EQ(enemies_->GetLockCount(), 2);
    EXPECT_EQ(gGlobalUser.m_xLock, 0);
    EXPECT_EQ(gGlobalUser.m_xRelease, 1);
}

TEST_F(LayerTest, ArenaEnemiesWaitForALockAndActOneFrameAfterItsRelease) {
    Start({Anchovy(200, 190, 1), Anchovy(250, 190), Lock(340, 0, 0, 0)});
    Frame();
    AnchovyPunkObj* arena = enemies_->m_anchovies.head;
    AnchovyPunkObj* free = arena->m_next;
    ASSERT_NE(free, nullptr);
    // Not run: it keeps the screen position of its construction, and counts.
    EXPECT_EQ(arena->m_object.GetScreenX(), 0);
    EXPECT_EQ(enemies_->GetActiveCount(), 2);
    EXPECT_EQ(enemies_->GetLockCount(), 1);
    Frame();
    EXPECT_EQ(arena->m_object.GetScreenX() / 4096, arena->m_object.GetX() + scroll_.x);  // it ran
    // Off screen to the right it is not counted; without the free one the
    // lock goes, and the arena anchovy still acts in the next frame only.
    PlaceOnScreen(&arena->m_object, 400, 190);
    free->m_remove = 1;
    Frame();
    EXPECT_EQ(enemies_->m_locks.head, nullptr);
    EXPECT_EQ(enemies_->GetLockCount(), 1);
    // Its state frames count its updates.
    const u32 before = arena->m_stateFrames;
    Frame();
    EXPECT_NE(arena->m_stateFrames, before);
    const u32 idle = arena->m_stateFrames;
    Frame();
    Frame();
    EXPECT_EQ(arena->m_stateFrames, idle);
}

TEST_F(LayerTest, ALevelEndLockCompletesTheLevelOnceNoEnemyIsCounted) {
    Start({Anchovy(200, 190), Lock(300, 0, 1, 1)});
    Frame();
    Frame();
    EXPECT_NE(Hero().m_codeState, 25);
    ASSERT_NE(enemies_->m_locks.head, nullptr);
    enemies_->m_anchovies.head->m_remove = 1;
    Frame();
    EXPECT_EQ(Hero().m_codeState, 25);
    EXPECT_EQ(enemies_->m_locks.head, nullptr);
    // A level end releases no arena limit.
    EXPECT_EQ(gGlobalUser.m_yRelease, 0);
}

// ---- Counting, range and depth ---------------------------------------------------

TEST_F(LayerTest, EnemiesCountFromScreenXZeroTo320) {
    Start({Anchovy(200, 190)});
    // Past its first state, so its state frames count every update.
    Frame();
    Frame();
    AnchovyPunkObj* a = enemies_->m_anchovies.head;
    ASSERT_NE(a, nullptr);
    const struct {
        int sx;
        int counted;
    } cases[] = {{-1, 0}, {0, 1}, {320, 1}, {321, 0}};
    for (const auto& c : cases) {
        PlaceOnScreen(&a->m_object, c.sx, 190);
        const u32 updates = a->m_stateFrames;
        testsupport::RunEngineFrame([&] { enemies_->Update(&scroll_, layer_.get(), false); });
        EXPECT_EQ(enemies_->GetActiveCount(), c.counted) << c.sx;
        ASSERT_EQ(enemies_->m_anchovies.head, a) << c.sx;
        EXPECT_NE(a->m_stateFrames, updates) << c.sx << ": updated all the same";
    }
}

TEST_F(LayerTest, ObjectsFarFromTheViewGoAndTheirRecordsArmAgain) {
    level_.id = 12;  // the camera may go back left
    Start({Anchovy(200, 190), {kCrate, 260, 200, "breakables.anm"}});
    Frame();
    AnchovyPunkObj* a = enemies_->m_anchovies.head;
    BreakableObj* crate = enemies_->m_breakables.head;
    ASSERT_NE(a, nullptr);
    ASSERT_NE(crate, nullptr);
    // 400 pixels left of the view it stays; a breakable at screen y 340 too.
    PlaceOnScreen(&a->m_object, -400, 190);
    PlaceOnScreen(crate->GetObjectPtr(), 100, 340);
    testsupport::RunEngineFrame([&] { enemies_->Update(&scroll_, layer_.get(), false); });
    EXPECT_EQ(Count(enemies_->m_anchovies), 1);
    EXPECT_EQ(Count(enemies_->m_breakables), 1);
    EXPECT_FALSE(layer_->GetAutoStartRestartState(0));
    // At 401 and at screen y 341 they go, and their records may start again.
    PlaceOnScreen(&a->m_object, -401, 190);
    PlaceOnScreen(crate->GetObjectPtr(), 100, 341);
    testsupport::RunEngineFrame([&] { enemies_->Update(&scroll_, layer_.get(), false); });
    EXPECT_EQ(Count(enemies_->m_anchovies), 0);
    EXPECT_EQ(Count(enemies_->m_breakables), 0);
    EXPECT_TRUE(layer_->GetAutoStartRestartState(0));
    EXPECT_TRUE(layer_->GetAutoStartRestartState(1));
    // The view leaves the records' points and comes back: they spawn anew.
    Hero().SetX(1200);
    Frame();
    EXPECT_EQ(Count(enemies_->m_anchovies), 0);
    Hero().SetX(160);
    Frame();
    EXPECT_EQ(Count(enemies_->m_anchovies), 1);
    EXPECT_EQ(Count(enemies_->m_breakables), 1);
}

TEST_F(LayerTest, LowerObjectsDrawInFrontAHiddenPickupOneStepBehindItsProp) {
    Record crate{kCrate, 260, 200, "breakables.anm"};
    crate.param1 = 1;  // small health inside
    crate.flags = 0x10;
    Record flipped = Anchovy(200, 150);
    flipped.flags = 0x30;
    Start({crate, flipped});
    Frame();
    Frame();  // the depth reads the screen position of the last update
    CollectibleObj* pickup = enemies_->m_pickups.head;
    BreakableObj* prop = enemies_->m_breakables.head;
    AnchovyPunkObj* a = enemies_->m_anchovies.head;
    ASSERT_TRUE(pickup && prop && a);
    EXPECT_EQ(pickup->GetObjectPtr()->GetObjID(), 26);
    EXPECT_TRUE(pickup->HasContainer());
    EXPECT_FALSE(pickup->GetObjectPtr()->GetVisible());
    const u32 propY = static_cast<u32>(prop->GetObjectPtr()->GetScreenY() / 4096);
    EXPECT_EQ(prop->GetObjectPtr()->GetSoftPriority(), 29 - propY / 8);
    EXPECT_EQ(pickup->GetObjectPtr()->GetSoftPriority(), 30 - propY / 8);
    EXPECT_EQ(prop->GetObjectPtr()->m_autoStartParam1, 1);
    // Props keep the record's flips off; enemies take them.
    EXPECT_FALSE(prop->GetObjectPtr()->GetFlipH());
    EXPECT_TRUE(a->m_object.GetFlipV());
    EXPECT_EQ(a->m_object.GetSoftPriority(), 29 - static_cast<u32>(a->m_object.GetScreenY() / 4096) / 8);
}

// ---- Records and restart bits ----------------------------------------------------

TEST_F(LayerTest, TypesWithoutARowCreateNothingAndABossRecordReplacesTheBoss) {
    Start({{kNoRow, 200, 190, "anchovy_punk.anm"}, {kZiro, 220, 190, "ziro.anm"}, {kZiro, 240, 190, "ziro.anm"}});
    Frame();
    EXPECT_FALSE(layer_->GetAutoStartRestartState(0));
    EXPECT_EQ(Count(enemies_->m_anchovies), 0);
    ASSERT_NE(enemies_->m_ziro, nullptr);
    EXPECT_EQ(enemies_->m_ziro->GetObjectPtr()->m_autoStartIndex, 2);
    EXPECT_EQ(enemies_->GetActiveCount(), 1);
}

TEST_F(LayerTest, LeavingTheLevelArmsTheRemainingObjectsThenEveryRecord) {
    Record crate{kCrate, 260, 200, "breakables.anm"};
    crate.param1 = 2;
    Start({{kNoRow, 200, 190, "anchovy_punk.anm"}, crate, Anchovy(240, 190)});
    Frame();
    for (u16 i = 0; i < 3; ++i)
        EXPECT_FALSE(layer_->GetAutoStartRestartState(i)) << i;
    enemies_.reset();
    // The listed objects' records; the pickup (no record of its own) arms
    // nothing, so record 0 stays forbidden.
    EXPECT_FALSE(layer_->GetAutoStartRestartState(0));
    EXPECT_TRUE(layer_->GetAutoStartRestartState(1));
    EXPECT_TRUE(layer_->GetAutoStartRestartState(2));
    layer_.reset();
    u8 bits[32];
    gGlobalUser.GetAutostartData(bits, sizeof bits);
    for (u8 b : bits)
        EXPECT_EQ(b, 0);
    // The player state's bits are what the next layer starts with.
    bits[0] = 0x05;
    gGlobalUser.SetAutostartData(bits, sizeof bits);
    Build();
    EXPECT_FALSE(layer_->GetAutoStartRestartState(0));
    EXPECT_TRUE(layer_->GetAutoStartRestartState(1));
    EXPECT_FALSE(layer_->GetAutoStartRestartState(2));
}

// ---- The zap sound ---------------------------------------------------------------

TEST_F(LayerTest, TheZapSoundLoopsOnceWhileAnEelZapsAndStopsWithoutAZap) {
    gGlobalUser.SetSFXVolume(77);
    Start({{kEel, 200, 190, "eel.anm"}});
    Frame();
    EelObj* eel = enemies_->m_eels.head;
    ASSERT_NE(eel, nullptr);
    for (int i = 0; i < 3; ++i) {
        eel->m_zap = 1;  // read before the eel's own update
        Frame();
    }
    const std::vector<nlohmann::json> starts = AudioCalls("StartAudio");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_NE(starts[0].value("file", "").find(PlatformerEnemies::kZapSound), std::string::npos);
    EXPECT_EQ(starts[0].value("flags", 0), 2);
    EXPECT_EQ(starts[0].value("priority", 0), 128);
    EXPECT_EQ(starts[0].value("pan", 1), 0);
    EXPECT_EQ(starts[0].value("volume", 0), 77);
    const long long id = starts[0].value("id", -1LL);
    EXPECT_TRUE(AmbrelSound::IsSoundPlaying(static_cast<u32>(id)));
    eel->m_zap = 0;
    Frame();
    EXPECT_FALSE(AmbrelSound::IsSoundPlaying(static_cast<u32>(id)));
    const std::vector<nlohmann::json> stops = AudioCalls("StopAudio");
    ASSERT_FALSE(stops.empty());
    EXPECT_EQ(stops.back().value("id", -2LL), id);
}

// Types 28, 43 and 52 come as the real eel, red snapper and yoush, with the
// hit points of the difficulty, in the lists the pools run.
TEST_F(LayerTest, TheSpawnerCreatesTheRealEelSnapperAndYoush) {
    for (u8 difficulty : {0, 1}) {
        gGlobalUser.SetDifficulty(difficulty);
        Start({{kEel, 200, 190, "eel.anm"}, {43, 240, 190, "red_snapper.anm"}, {52, 280, 190, "yoush.anm"}});
        Frame();
        const s16 hitPoints = difficulty ? 4 : 3;
        ASSERT_NE(enemies_->m_eels.head, nullptr);
        ASSERT_NE(enemies_->m_redSnappers.head, nullptr);
        ASSERT_NE(enemies_->m_youshes.head, nullptr);
        EXPECT_EQ(enemies_->m_eels.head->GetHitPoints(), hitPoints);
        EXPECT_EQ(enemies_->m_redSnappers.head->GetHitPoints(), hitPoints);
        EXPECT_EQ(enemies_->m_youshes.head->GetHitPoints(), hitPoints);
        // Each took its attack token in its first update.
        EXPECT_NE(enemies_->m_youshes.head->m_attackToken, 0);
        enemies_.reset();
        layer_.reset();
        hero_.reset();
    }
}

// Types 49 and 39 come as the real Tickler and Vozi with the difficulty's
// hit points, in the lists, and count for the locks wherever they stand.
TEST_F(LayerTest, TheSpawnerCreatesTheRealTicklerAndVozi) {
    for (u8 difficulty : {0, 1}) {
        gGlobalUser.SetDifficulty(difficulty);
        Start({{49, 200, 190, "tickler.anm"}, {39, 260, 190, "vozi.anm"}});
        Frame();
        ASSERT_NE(enemies_->m_ticklers.head, nullptr);
        ASSERT_NE(enemies_->m_vozis.head, nullptr);
        EXPECT_EQ(enemies_->m_ticklers.head->GetHitPoints(), difficulty ? 22 : 15);
        EXPECT_EQ(enemies_->m_vozis.head->GetHitPoints(), difficulty ? 24 : 16);
        EXPECT_EQ(enemies_->GetActiveCount(), 2);
        enemies_.reset();
        layer_.reset();
        hero_.reset();
    }
}

// A hurt eel lies zapping for 60 updates; the pools loop the sound from the
// first update they see its flag until the first they do not.
TEST_F(LayerTest, TheZapSoundPlaysWhileAHurtEelLiesZapping) {
    Start({{kEel, 220, 120, "eel.anm"}});
    Frame();
    EelObj* eel = enemies_->m_eels.head;
    ASSERT_NE(eel, nullptr);
    eel->m_attack.damage = 1;
    eel->m_attack.object = &Hero();
    eel->m_object.ChangeCodeState(EelObj::kCodeHurt);
    int zapFrames = 0, frames = 0;
    while (frames++ < 200) {
        Frame();
        if (eel->m_zap)
            ++zapFrames;
    }
    EXPECT_EQ(eel->GetHitPoints(), 2);
    EXPECT_EQ(zapFrames, EelObj::kZapFrames - 1);
    const std::vector<nlohmann::json> starts = AudioCalls("StartAudio");
    auto isZap = [](const nlohmann::json& j) {
        return j.value("file", "").find(PlatformerEnemies::kZapSound) != std::string::npos;
    };
    const auto zap = std::find_if(starts.begin(), starts.end(), isZap);
    ASSERT_NE(zap, starts.end());
    EXPECT_EQ(std::count_if(starts.begin(), starts.end(), isZap), 1);
    EXPECT_FALSE(AmbrelSound::IsSoundPlaying(static_cast<u32>(zap->value("id", -1LL))));
}

// A beaten enemy: knocked out by a hit of the hero (the cheat chord hits for
// 100, which the punk never dodges), it gives its attack slot back, falls,
// lies still and goes for good.
TEST_F(LayerTest, ABeatenEnemyGivesItsSlotBackAndStaysGone) {
    Start({Anchovy(200, 120)});
    Frame();
    Frame();
    AnchovyPunkObj* a = enemies_->m_anchovies.head;
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetHitPoints(), gGlobalUser.GetDifficulty() == 1 ? 3 : 2);
    EXPECT_EQ(enemies_->GetAttackManager()->GetSideCount(0) + enemies_->GetAttackManager()->GetSideCount(1), 1);
    gGlobalUser.SetCanCheat(true);
    held_ = PAD_KEY_UP | PAD_KEY_DOWN;
    Frame();
    held_ = 0;
    EXPECT_EQ(a->GetHitPoints(), 0);
    EXPECT_EQ(enemies_->GetAttackManager()->GetSideCount(0) + enemies_->GetAttackManager()->GetSideCount(1), 0);
    int frames = 0, lying = 0;
    while (enemies_->m_anchovies.head && frames++ < 100) {
        if (enemies_->m_anchovies.head->m_object.m_codeState == AnchovyPunkObj::kCodeLieStill)
            ++lying;
        Frame();
    }
    EXPECT_FALSE(enemies_->m_anchovies.head);
    EXPECT_EQ(lying, 31);
    EXPECT_FALSE(layer_->GetAutoStartRestartState(0));
}

// A ghost keeps its attack slot while off the view; when the spawner deletes
// it far from the view the slot comes free, and an enemy waiting for one gets
// it on its next update.
TEST_F(LayerTest, AnEnemyTheSpawnerDeletesGivesItsSlotBack) {
    level_.id = 12;  // the camera may go back left
    Start({{35, 200, 120, "jellyfish.anm"}, {35, 240, 120, "jellyfish.anm"}, {46, 280, 120, "skeleton_tuna.anm"}});
    Frame();
    Frame();
    JellyfishGhostObj* ghost = enemies_->m_jellyfish.head;
    SkeletonTunaObj* tuna = enemies_->m_skeletonTunas.head;
    ASSERT_NE(ghost, nullptr);
    ASSERT_NE(ghost->m_next, nullptr);
    ASSERT_NE(tuna, nullptr);
    const EnemyAttackManager& manager = *enemies_->GetAttackManager();
    EXPECT_EQ(manager.GetSideCount(0) + manager.GetSideCount(1), 2);
    EXPECT_EQ(tuna->m_attackReply, EnemyAttackManager::kWait);
    // Off the view, short of the spawner's reach, the ghost keeps its slot.
    PlaceOnScreen(&ghost->m_object, -300, 120);
    Frame();
    ASSERT_EQ(enemies_->m_jellyfish.head, ghost);
    EXPECT_EQ(tuna->m_attackReply, EnemyAttackManager::kWait);
    PlaceOnScreen(&ghost->m_object, -401, 120);
    Frame();
    ASSERT_EQ(Count(enemies_->m_jellyfish), 1);
    EXPECT_NE(tuna->m_attackReply, EnemyAttackManager::kWait);
    EXPECT_EQ(manager.GetSideCount(0) + manager.GetSideCount(1), 2);
}

// ---- The camera --------------------------------------------------------------------

TEST_F(LayerTest, TheLeftWallFollowsTheViewAtMostFourPixelsAFrameExceptInLevels12And22) {
    for (u8 id : {6, 12, 22}) {
        level_.id = id;
        Start({});
        const bool wall = id != 12 && id != 22;
        u16 last = layer_->GetPlayfield().GetLockedRoomStartX();
        for (int i = 0; i < 20; ++i) {
            Hero().SetX(static_cast<s16>(Hero().GetX() + 10));
            Frame();
            const u16 left = layer_->GetPlayfield().GetLockedRoomStartX();
            if (wall) {
                EXPECT_LE(left - last, 4) << int(id);
                EXPECT_GE(left, last) << int(id);
            } else {
                EXPECT_EQ(left, 0) << int(id);
            }
            last = left;
        }
        const s32 farthest = scroll_.x;
        Hero().SetX(160);
        for (int i = 0; i < 5; ++i)
            Frame();
        if (wall) {
            EXPECT_GT(layer_->GetPlayfield().GetLockedRoomStartX(), 0) << int(id);
            EXPECT_EQ(-scroll_.x, layer_->GetPlayfield().GetLockedRoomStartX()) << int(id);
            EXPECT_EQ(gGlobalUser.m_leftLimit, layer_->GetPlayfield().GetLockedRoomStartX()) << int(id);
        } else {
            EXPECT_EQ(scroll_.x, 0) << int(id) << " from " << farthest;
        }
        enemies_.reset();
        layer_.reset();
        hero_.reset();
        scroll_ = Vec2D{0, 0};
    }
}

TEST_F(LayerTest, TheHeroIsKeptTwentyPixelsInsideTheScreen) {
    Start({}, {{0, 0, 2000, 480}}, 8, 2);
    const struct {
        int sx, sy, dx, dy;
    } cases[] = {{10, 120, 10, 0}, {310, 120, -10, 0}, {160, 10, 0, 10}, {160, 230, 0, -10}, {20, 220, 0, 0}};
    for (const auto& c : cases) {
        scroll_ = Vec2D{-400, -100};
        PlaceOnScreen(&Hero(), c.sx, c.sy);
        const s16 x = Hero().GetX(), y = Hero().GetY();
        testsupport::RunEngineFrame([&] { layer_->Update(&scroll_, &Hero()); });
        EXPECT_EQ(Hero().GetX() - x, c.dx) << c.sx << "," << c.sy;
        EXPECT_EQ(Hero().GetY() - y, c.dy) << c.sx << "," << c.sy;
    }
}

TEST_F(LayerTest, TheBackdropFollowsAtTheScenesParallaxFactor) {
    // The generated scene moves the backdrop at half speed (2048).
    Write("T_PF.LYR", MakeLayer(8, 1, {{64, 0, 2000, 240}}, {kStartRect}, {}));
    Write("T_BG.LYR", MakeLayer(8, 1, {{32, 0, 2000, 240}}, {}, {}));
    Build();
    Hero().SetXY(160 + 64 + 200, 120);  // the play-field 200 pixels past its room's left
    const Vec2D settled{-264, 0};
    Hero().SetScreenCoords(&settled);
    Frame();
    EXPECT_EQ(scroll_.x, -264);
    EXPECT_EQ(layer_->GetBackdropScroll().x, -(32 + 100));
    EXPECT_EQ(layer_->GetBackdropScroll().y, 0);
}

// ---- Generated levels ------------------------------------------------------------

TEST_F(LayerTest, GeneratedLevelsStartOnTheirRectAndPreloadTheirCast) {
    const struct {
        u8 id;
        std::vector<PlatformerLayer::Preload> loaded;
    } cases[] = {
        {6,
         {PlatformerLayer::kPreloadStopSign, PlatformerLayer::kPreloadAnchovy, PlatformerLayer::kPreloadIkuzo,
          PlatformerLayer::kPreloadYoush, PlatformerLayer::kPreloadBreakables, PlatformerLayer::kPreloadPickups}},
        {9, {PlatformerLayer::kPreloadStopSign, PlatformerLayer::kPreloadTickler}},
        {19,
         {PlatformerLayer::kPreloadStopSign, PlatformerLayer::kPreloadZevovode, PlatformerLayer::kPreloadBossBubble}},
        {23,
         {PlatformerLayer::kPreloadStopSign, PlatformerLayer::kPreloadAnchovy, PlatformerLayer::kPreloadHook,
          PlatformerLayer::kPreloadYoush, PlatformerLayer::kPreloadBreakables, PlatformerLayer::kPreloadPickups}},
        {44, {PlatformerLayer::kPreloadStopSign}},
    };
    for (const auto& c : cases) {
        const GlobalUser::LEVEL_ID* level = GlobalUser::GetLevel(c.id);
        ASSERT_NE(level, nullptr);
        PlatformerLayer layer(level, FileManager::MakeRef<SCENE>(level->scene));
        layer.Load();
        for (int s = 0; s < PlatformerLayer::kPreloadCount; ++s) {
            bool want = false;
            for (PlatformerLayer::Preload p : c.loaded)
                want = want || p == s;
            EXPECT_EQ(layer.GetPreload(PlatformerLayer::Preload(s)).Get() != nullptr, want)
                << int(c.id) << " slot " << s;
        }
        // The start rect's middle, on its top.
        u16 l = 0, t = 0, r = 0, b = 0, d[4];
        layer.GetPlayfield().GetRectData(level->startRect, &l, &t, &r, &b, &d[0], &d[1], &d[2], &d[3]);
        s16 x = 0, y = 0;
        layer.GetHeroStart(&x, &y);
        EXPECT_EQ(x, l + (r - l) / 2) << int(c.id);
        EXPECT_EQ(y, t) << int(c.id);
    }
}

// A generated level played through: its cast spawns as the hero walks, and
// with every enemy beaten the level ends.
TEST_F(LayerTest, AGeneratedLevelsCastSpawnsAndItsLastLockEndsTheLevel) {
    const GlobalUser::LEVEL_ID* level = GlobalUser::GetLevel(6);
    level_ = *level;
    Build();
    s16 x, y;
    layer_->GetHeroStart(&x, &y);
    Hero().SetXY(x, y);
    Hero().SetScreenCoords(&scroll_);
    int frames = 0;
    bool arenaSeen = false;
    int props = 0, pickups = 0;  // the most alive at once; they go once left behind
    while (Hero().m_codeState != 25 && frames++ < 1000) {
        if (Hero().GetX() < 2560)
            Hero().SetX(static_cast<s16>(Hero().GetX() + 4));
        Frame();
        arenaSeen = arenaSeen || gGlobalUser.m_xLockRight != 0;
        props = std::max(props, Count(enemies_->m_breakables));
        pickups = std::max(pickups, Count(enemies_->m_pickups));
        // Beat whatever shows up.
        for (AnchovyPunkObj* a = enemies_->m_anchovies.head; a; a = a->m_next)
            a->m_remove = 1;
        for (IkuzoObj* a = enemies_->m_ikuzos.head; a; a = a->m_next)
            a->m_remove = 1;
        for (YoushObj* a = enemies_->m_youshes.head; a; a = a->m_next)
            a->m_remove = 1;
    }
    EXPECT_TRUE(arenaSeen);
    EXPECT_EQ(Hero().m_codeState, 25);
    EXPECT_GE(props, 1);
    EXPECT_GE(pickups, 1);
}

// ---- Bad data --------------------------------------------------------------------

TEST_F(LayerTest, LayersTheLevelCannotPlayOnStopNamingTheirFile) {
    const struct {
        const char* what;
        std::vector<Box> playfieldRooms, backdropRooms, rects;
        u8 startRoom, startRect;
        std::vector<Record> records;
        const char* message;
    } cases[] = {
        {"play-field without rooms", {}, {kWideRoom}, {kStartRect}, 0, 0, {}, "Layer \"T_PF.LYR\": no rooms"},
        {"backdrop without rooms", {kWideRoom}, {}, {kStartRect}, 0, 0, {}, "Layer \"T_BG.LYR\": no rooms"},
        {"no start room", {kWideRoom}, {kWideRoom}, {kStartRect}, 1, 0, {}, "Layer \"T_PF.LYR\": no start room 1"},
        {"no start rect", {kWideRoom}, {kWideRoom}, {kStartRect}, 0, 1, {}, "Layer \"T_PF.LYR\": no start rect 1"},
        {"name past the table",
         {kWideRoom},
         {kWideRoom},
         {kStartRect},
         0,
         0,
         {{kAnchovy, 200, 190, nullptr, 0, 0, 0, kResourcesFileCount}},
         "Layer \"T_PF.LYR\": autostart 0 names animation 246"},
    };
    for (const auto& c : cases) {
        Write("T_PF.LYR", MakeLayer(8, 1, c.playfieldRooms, c.rects, c.records));
        Write("T_BG.LYR", MakeLayer(8, 1, c.backdropRooms, {}, {}));
        level_.startRoom = c.startRoom;
        level_.startRect = c.startRect;
        EXPECT_DEATH(
            {
                Build();
                Frame();
            },
            c.message)
            << c.what;
    }
}

// ---- The arena's left edge in a one-screen room --------------------------------

// A room exactly one screen wide never moves the camera; the edge the bosses
// keep to must still be its left, not 0.
TEST_F(LayerTest, TheArenaEdgeOfARoomWhoseCameraNeverMovesIsItsLeft) {
    gGlobalUser.m_leftLimit = 999;
    Write("T_PF.LYR", MakeLayer(8, 1, {{320, 0, 640, 240}}, {{352, 160, 415, 207}}, {}));
    Write("T_BG.LYR", MakeLayer(8, 1, {{320, 0, 640, 240}}, {}, {}));
    Build();
    EXPECT_EQ(gGlobalUser.m_leftLimit, 320) << "from the lock's start";
    Hero().SetXY(480, 190);
    Hero().SetScreenCoords(&scroll_);
    for (int i = 0; i < 5; ++i) {
        Frame();
        Hero().SetX(static_cast<s16>(Hero().GetX() + (i % 2 ? 40 : -40)));
        Hero().SetScreenCoords(&scroll_);
    }
    EXPECT_EQ(scroll_.x, -320);
    EXPECT_EQ(gGlobalUser.m_leftLimit, 320);
}

// ---- The boss levels -------------------------------------------------------------

// Each generated boss level, fought with the strongest blow through the real
// spawner: the hero walks in until its boss comes, swings every other frame
// at it (the test keeps the two together), and the level ends only once the
// boss is gone.
TEST_F(LayerTest, AGeneratedBossLevelEndsOnceItsBossIsBeaten) {
    const struct {
        u8 level;
        int score;
    } cases[] = {{30, 1115}, {19, 1085}, {24, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << int(c.level));
        gGlobalUser.SetScoreMultiplier(4);
        gGlobalUser.m_maxLife = 10;
        level_ = *GlobalUser::GetLevel(c.level);
        Build();
        s16 x, y;
        layer_->GetHeroStart(&x, &y);
        Hero().SetXY(x, y);
        Hero().SetScreenCoords(&scroll_);
        Hero().m_codeState = Hero().m_prevCodeState = WembitObj::kCodeIdle;
        const u16 score = gGlobalUser.GetScore();
        bool met = false;
        int frames = 0;
        while (Hero().m_codeState != 25 && frames++ < 5000) {
            gGlobalUser.m_life = 10;
            hero_->m_attackActive = frames % 2;
            hero_->m_attackPower = 100;
            Hero().m_seqState = frames % 2 ? WembitObj::kSeqCombo : WembitObj::kSeqIdle;
            CommonBgCollideObject* boss = enemies_->m_ziro         ? enemies_->m_ziro->GetObjectPtr()
                                          : enemies_->m_zevovode   ? enemies_->m_zevovode->GetObjectPtr()
                                          : enemies_->m_duzodaZive ? enemies_->m_duzodaZive->GetObjectPtr()
                                                                   : nullptr;
            if (boss) {
                met = true;
                // Beside the boss, facing it: the Duzoda Zive keeps the hero at arm's length.
                const s16 gap = enemies_->m_duzodaZive ? 75 : 24;
                Hero().SetFlipH(false);
                Hero().SetXY(static_cast<s16>(boss->GetX() - gap), boss->GetY());
                Hero().m_codeState = Hero().m_prevCodeState = WembitObj::kCodeIdle;
            } else {
                Hero().SetX(static_cast<s16>(Hero().GetX() + 4));
            }
            Frame();
        }
        EXPECT_TRUE(met);
        EXPECT_EQ(Hero().m_codeState, 25) << "the level ends";
        EXPECT_TRUE(!enemies_->m_ziro && !enemies_->m_zevovode && !enemies_->m_duzodaZive)
            << "not before its boss went";
        EXPECT_EQ(gGlobalUser.GetScore() - score, c.score);
        enemies_.reset();
        layer_.reset();
        hero_.reset();
        scroll_ = Vec2D{0, 0};
    }
}

}  // namespace
