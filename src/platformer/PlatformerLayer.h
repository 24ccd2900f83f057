// A platformer level's two scrolling layers: the play-field on background 0,
// whose autostart records the enemy spawner brings to life, and the backdrop
// on background 1 that follows it at the scene's parallax factors. Each frame
// it applies the arena limits of the player state, the no-backtracking wall
// and the hero's screen margin, centres the camera on the hero and places the
// backdrop. It also keeps the level's enemy animations referenced so that
// spawning never waits for a file, and hands the restart bits of the
// autostarts to the player state when the level ends.
#pragma once
#include "CommonScrollLayer.h"
#include "GlobalUser.h"

struct ANIM;
struct SCENE;
class CommonSimpleObject;

namespace PlatformerGame {

class PlatformerEnemies;

// The play-field's autostart callback; user is the PlatformerLayer.
int AutoStartCallback(const AUTOSTART* record, u16 index, void* user);

class PlatformerLayer {
public:
    // Preload slots, in the order the layer keeps them.
    enum Preload : u8 {
        kPreloadDuzodaZive,
        kPreloadVozi,
        kPreloadZevovode,
        kPreloadTickler,
        kPreloadZiro,
        kPreloadBreakables,
        kPreloadPickups,
        kPreloadAnchovy,
        kPreloadCarp,
        kPreloadEel,
        kPreloadHook,
        kPreloadIkuzo,
        kPreloadJellyfish,
        kPreloadRedSnapper,
        kPreloadSkeletonTuna,
        kPreloadWillie,
        kPreloadYoush,
        kPreloadStopSign,
        kPreloadBossBubble,
        kPreloadCount
    };

    // Shows both layers in the record's start room and resets the arena
    // fields of the player state. A layer without rooms, without the start
    // room, or a play-field without the start rect, ends on the fatal screen
    // naming the file.
    PlatformerLayer(const GlobalUser::LEVEL_ID* level, FileRef<SCENE> scene);
    ~PlatformerLayer();
    PlatformerLayer(const PlatformerLayer&) = delete;
    PlatformerLayer& operator=(const PlatformerLayer&) = delete;

    // The level's enemy animations, by level id; the stop sign always first.
    void Load();
    void LoadAnimation(FileRef<ANIM>& slot, const char* name);
    void PreloadCollectables();

    // One frame: arena limits, wall, hero margin, camera (which triggers the
    // autostarts), then the backdrop.
    void Update(Vec2D* scroll, CommonSimpleObject* hero);
    bool hasScrollRestrictions() const;
    void UpdateRoomLeftXRestriction(Vec2D* scroll, CommonSimpleObject* hero);
    void CenterOnObject(Vec2D* scroll, CommonSimpleObject* obj);

    void GetHeroStart(s16* x, s16* y) const;
    // The number of the first play-field rect meeting the box, with its
    // record; 255 when none.
    u8 CollideWithRect(s16 l, s16 r, s16 t, s16 b, RECTDATA* out) const;

    void SetAutoStartRestartState(u16 index, bool allowed) { m_playfield.SetAutoStartRestartState(index, allowed); }
    bool GetAutoStartRestartState(u16 index) const { return m_playfield.GetAutoStartRestartState(index); }
    void LoadLayerAutoStarts();
    // Allows every autostart again, then stores the bits in the player state.
    void SaveLayerAutoStarts();

    void SetEnemies(PlatformerEnemies* enemies) { m_enemies = enemies; }
    PlatformerEnemies* GetEnemies() const { return m_enemies; }
    const GlobalUser::LEVEL_ID* GetLevel() const { return m_level; }
    // The file of the play-field, for messages about its records.
    const char* GetPlayfieldName() const { return m_level->layer0; }
    CommonScrollLayer& GetPlayfield() { return m_playfield; }
    CommonScrollLayer& GetBackdrop() { return m_backdrop; }
    const Vec2D& GetBackdropScroll() const { return m_backdropScroll; }
    const FileRef<ANIM>& GetPreload(Preload slot) const { return m_preloads[slot]; }

private:
    // Reached first by the autostart callback.
    PlatformerEnemies* m_enemies;
    const GlobalUser::LEVEL_ID* m_level;
    CommonScrollLayer m_backdrop;
    CommonScrollLayer m_playfield;
    Vec2D m_backdropScroll;
    ROOMDATA m_backdropRoom;
    ROOMDATA m_playfieldRoom;
    s32 m_playfieldFactorX, m_playfieldFactorY;
    s32 m_backdropFactorX, m_backdropFactorY;
    FileRef<ANIM> m_preloads[kPreloadCount];
};

}  // namespace PlatformerGame
