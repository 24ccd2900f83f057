#include "PlatformerLayer.h"

#include <cstring>

#include "CommonSimpleObject.h"
#include "LevelPreloads.h"
#include "LevelTable.h"
#include "Panic.h"
#include "PlatformerEnemies.h"
#include "SpScene.h"

namespace PlatformerGame {

namespace {

s16 S16(int v) { return static_cast<s16>(v); }

// A layer the level cannot play on: no rooms to keep the camera in, or no
// record of the level's start room (or, on the play-field, start rect).
void CheckRooms(const CommonScrollLayer& layer, const char* file, u8 room) {
    if (layer.GetRoomCount() == 0)
        Panicf("Layer \"%s\": no rooms", file);
    if (room >= layer.GetRoomCount())
        Panicf("Layer \"%s\": no start room %u (it has %u)", file, room, layer.GetRoomCount());
}

// The screen position a sprite object's last update stored, in pixels.
s32 ScreenPixelsX(const CommonSimpleObject* o) { return o->GetScreenX() / 4096; }
s32 ScreenPixelsY(const CommonSimpleObject* o) { return o->GetScreenY() / 4096; }

// One axis of the backdrop: its room edge plus the play-field's distance
// past its own room edge, scaled by the parallax factor (4.12) in single
// precision and truncated.
s16 BackdropOffset(s32 factor, s16 scroll, u16 playfieldEdge, u16 backdropEdge) {
    const float f = static_cast<float>(factor) * (1.0f / 4096.0f);
    const float past = static_cast<float>(-static_cast<s32>(scroll) - static_cast<s32>(playfieldEdge));
    return S16(-(static_cast<s32>(backdropEdge) + S16(static_cast<s32>(f * past))));
}

// Which slot each preloaded file takes.
// clang-format off
const struct {
    const char* name;
    PlatformerLayer::Preload slot;
} kPreloadSlots[] = {
    {preload::kAnchovyPunk, PlatformerLayer::kPreloadAnchovy},
    {preload::kCarp, PlatformerLayer::kPreloadCarp},
    {preload::kDuzodaZive, PlatformerLayer::kPreloadDuzodaZive},
    {preload::kEel, PlatformerLayer::kPreloadEel},
    {preload::kHook, PlatformerLayer::kPreloadHook},
    {preload::kIkuzo, PlatformerLayer::kPreloadIkuzo},
    {preload::kJellyfish, PlatformerLayer::kPreloadJellyfish},
    {preload::kRedSnapper, PlatformerLayer::kPreloadRedSnapper},
    {preload::kSkeletonTuna, PlatformerLayer::kPreloadSkeletonTuna},
    {preload::kTickler, PlatformerLayer::kPreloadTickler},
    {preload::kVozi, PlatformerLayer::kPreloadVozi},
    {preload::kWillie, PlatformerLayer::kPreloadWillie},
    {preload::kYoush, PlatformerLayer::kPreloadYoush},
    {preload::kZevovode, PlatformerLayer::kPreloadZevovode},
    {preload::kZiro, PlatformerLayer::kPreloadZiro},
    {preload::kZevovodeBubble, PlatformerLayer::kPreloadBossBubble},
    {preload::kDuzodaZiveBubble, PlatformerLayer::kPreloadBossBubble},
};
// clang-format on

}  // namespace

int AutoStartCallback(const AUTOSTART* record, u16 index, void* user) {
    PlatformerEnemies* enemies = static_cast<PlatformerLayer*>(user)->GetEnemies();
    // Before the world hands the layer its spawner nothing can be created.
    return enemies && enemies->EnemyAutoStart(record, index) ? 1 : 0;
}

PlatformerLayer::PlatformerLayer(const GlobalUser::LEVEL_ID* level, FileRef<SCENE> scene)
    : m_enemies(nullptr), m_level(level), m_backdropScroll{0, 0}, m_backdropRoom{}, m_playfieldRoom{} {
    GlobalUser& user = gGlobalUser;
    user.m_xLockRight = user.m_yLockTop = user.m_leftLimit = user.m_lockedTop = 0;
    user.m_xLock = user.m_xRelease = user.m_yLock = user.m_yRelease = 0;
    user.m_arenaFlag = 1;

    m_playfield.LoadLayer(0, 0, level->layer0);
    CheckRooms(m_playfield, level->layer0, level->startRoom);
    // Without the start rect the hero would start at no place at all.
    if (level->startRect >= m_playfield.GetRectCount())
        Panicf("Layer \"%s\": no start rect %u (it has %u)", level->layer0, level->startRect,
               m_playfield.GetRectCount());
    m_playfield.SetPriority(Sp::GetSceneLayerPriority(scene.Get(), 0));
    m_playfield.SetActiveRoom(level->startRoom);
    m_playfield.CenterTopLeftActiveRoom(&m_backdropScroll, true);
    m_playfield.SetAutoStartOffset(32);
    m_playfield.SetAutoStartCallback(AutoStartCallback, this);
    // The scene's 16.16 factors, already shifted to 4.12 by the scene reader.
    m_playfieldFactorX = Sp::GetSceneScrollFactorX(scene.Get(), 0);
    m_playfieldFactorY = Sp::GetSceneScrollFactorY(scene.Get(), 0);

    m_backdrop.LoadLayer(0, 1, level->layer1);
    CheckRooms(m_backdrop, level->layer1, level->startRoom);
    m_backdrop.SetPriority(Sp::GetSceneLayerPriority(scene.Get(), 1));
    m_backdrop.SetActiveRoom(level->startRoom);
    m_backdrop.CenterTopLeftActiveRoom(&m_backdropScroll, true);
    m_backdropFactorX = Sp::GetSceneScrollFactorX(scene.Get(), 1);
    m_backdropFactorY = Sp::GetSceneScrollFactorY(scene.Get(), 1);

    m_backdrop.GetRoomData(m_backdrop.GetActiveRoom(), &m_backdropRoom);
    m_playfield.GetRoomData(m_playfield.GetActiveRoom(), &m_playfieldRoom);
    user.m_xReleaseTarget = m_playfield.GetRoomLength();
    user.m_yReleaseTarget = m_playfield.GetRoomTop();
    m_playfield.SetRoomLock(true);
    // Kept: the arena edge the bosses and the carp keep to starts at the
    // locked room's left, where the plain construction leaves it at 0 until
    // the first move of the camera's left wall. In a room whose camera never
    // moves it would stay 0, and a fight in a generated boss room that does
    // not start at the level's left would meet the arena's right edge at its
    // first move right. An adjustment that fits the generated levels: it
    // keeps their arenas on the room the fight is in.
    user.m_leftLimit = m_playfield.GetLockedRoomStartX();
    LoadLayerAutoStarts();
}

PlatformerLayer::~PlatformerLayer() {
    SaveLayerAutoStarts();
    for (FileRef<ANIM>& r : m_preloads)
        r.Reset();
}

void PlatformerLayer::LoadAnimation(FileRef<ANIM>& slot, const char* name) { slot = FileManager::MakeRef<ANIM>(name); }

void PlatformerLayer::PreloadCollectables() {
    LoadAnimation(m_preloads[kPreloadBreakables], preload::kBreakables);
    LoadAnimation(m_preloads[kPreloadPickups], "COLLECT.ANM");
}

void PlatformerLayer::Load() {
    LoadAnimation(m_preloads[kPreloadStopSign], preload::kStopSign);
    const LevelPreloads* l = PreloadsOf(m_level->id);
    if (!l)
        return;
    for (const char* name : l->anims) {
        if (!name)
            break;
        for (const auto& s : kPreloadSlots)
            if (std::strcmp(s.name, name) == 0)
                LoadAnimation(m_preloads[s.slot], name);
    }
    if (l->props)
        PreloadCollectables();
}

bool PlatformerLayer::hasScrollRestrictions() const { return !IsLevelWithoutLeftWall(m_level->id); }

void PlatformerLayer::Update(Vec2D* scroll, CommonSimpleObject* hero) {
    GlobalUser& user = gGlobalUser;
    if (user.m_arenaFlag) {
        if (user.m_xLock) {
            m_playfield.SetLookedRoomEndX(user.m_xLockRight);
        } else if (user.m_xRelease) {
            const int cur = m_playfield.GetLockedRoomEndX();
            if (cur >= user.m_xReleaseTarget - 4) {
                m_playfield.SetLookedRoomEndX(user.m_xReleaseTarget);
                user.m_xRelease = 0;
            } else {
                m_playfield.SetLookedRoomEndX(static_cast<u16>(cur + 4));
            }
        }
        if (user.m_yLock) {
            m_playfield.SetLockedRoomEndY(user.m_yLockTop);
        } else if (user.m_yRelease) {
            const int cur = m_playfield.GetLockedRoomTop();
            if (cur <= user.m_yReleaseTarget + 4) {
                m_playfield.SetLockedRoomEndY(user.m_yReleaseTarget);
                user.m_yRelease = 0;
            } else {
                m_playfield.SetLockedRoomEndY(static_cast<u16>(cur - 4));
            }
        }
        if (hasScrollRestrictions())
            UpdateRoomLeftXRestriction(scroll, hero);
        const s32 sx = ScreenPixelsX(hero), sy = ScreenPixelsY(hero);
        if (sx < 20)
            hero->SetX(S16(hero->GetX() + (20 - sx)));
        if (sx > 300)
            hero->SetX(S16(hero->GetX() - (sx - 300)));
        if (sy < 20)
            hero->SetY(S16(hero->GetY() + (20 - sy)));
        if (sy > 220)
            hero->SetY(S16(hero->GetY() - (sy - 220)));
    }
    m_playfield.CenterOnObject(scroll, hero, true, true);
    m_backdropScroll.x = BackdropOffset(m_backdropFactorX, S16(scroll->x), m_playfieldRoom.left, m_backdropRoom.left);
    m_backdropScroll.y = BackdropOffset(m_backdropFactorY, S16(scroll->y), m_playfieldRoom.top, m_backdropRoom.top);
    m_backdrop.Update(&m_backdropScroll, true, false, false);
}

void PlatformerLayer::UpdateRoomLeftXRestriction(Vec2D*, CommonSimpleObject* hero) {
    GlobalUser& user = gGlobalUser;
    const s16 viewLeft = S16(hero->GetX() - hero->GetScreenX() / 4096);
    const u16 cur = m_playfield.GetLockedRoomStartX();
    const s16 d = S16(viewLeft - cur);
    if (d >= 1) {
        const u16 left = d <= 4 ? static_cast<u16>(viewLeft) : static_cast<u16>(cur + 4);
        m_playfield.SetLockedRoomStartX(left);
        user.m_leftLimit = left;
    }
    user.m_lockedTop = m_playfield.GetLockedRoomTop();
}

void PlatformerLayer::CenterOnObject(Vec2D* scroll, CommonSimpleObject* obj) {
    m_playfield.CenterOnObject(scroll, obj, true, false);
}

void PlatformerLayer::GetHeroStart(s16* x, s16* y) const {
    // The constructor made sure the start rect exists.
    RECTDATA r{};
    m_playfield.GetRectData(m_level->startRect, &r);
    *x = S16(S16(r.left) + (S16(r.right) - S16(r.left)) / 2);
    *y = S16(r.top);
}

u8 PlatformerLayer::CollideWithRect(s16 l, s16 r, s16 t, s16 b, RECTDATA* out) const {
    const u8 n = m_playfield.GetCollisionRectNum(l, r, t, b);
    if (n != CommonScrollLayer::kNoRect)
        m_playfield.GetRectData(n, out);
    return n;
}

void PlatformerLayer::LoadLayerAutoStarts() {
    u8 bits[32];
    gGlobalUser.GetAutostartData(bits, sizeof bits);
    for (u16 i = 0; i < CommonScrollLayer::kTrackedAutoStarts; ++i)
        m_playfield.SetAutoStartRestartState(i, ((bits[i >> 3] >> (i & 7)) & 1) == 0);
}

void PlatformerLayer::SaveLayerAutoStarts() {
    u8 bits[32] = {};
    for (u16 i = 0; i < CommonScrollLayer::kTrackedAutoStarts; ++i) {
        m_playfield.SetAutoStartRestartState(i, true);
        if (!m_playfield.GetAutoStartRestartState(i))
            bits[i >> 3] = static_cast<u8>(bits[i >> 3] | 1u << (i & 7));
    }
    gGlobalUser.SetAutostartData(bits, sizeof bits);
}

}  // namespace PlatformerGame
