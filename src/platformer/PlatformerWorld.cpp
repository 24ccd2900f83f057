#include "PlatformerWorld.h"

#include "AmbrelGlue.h"
#include "AmbrelSound.h"
#include "HwPalette.h"
#include "Math.h"
#include "PlatformerEnemies.h"
#include "PlatformerHUD.h"
#include "PlatformerLayer.h"
#include "WembitObj.h"
#include "frontend/Credits.h"

namespace PlatformerGame {

namespace {
const u8 kScorePalette = 1;
const u8 kMusicPriority = 240;
const u32 kMusicLooped = 2;
const u32 kRewardSpread = 11;  // each reward lands 0-10 pixels lower than its slot

enum : u16 { kPowerGloves = 23, kLargeHealth = 24, kSpecialEnergy = 25, kSmallHealth = 26 };

// One reward pickup: its kind and its place beside the hero.
struct Reward {
    u16 id;
    s16 dx, dy;
};
// clang-format off
const Reward kBestRegular[] = {
    {kLargeHealth, 80, 10}, {kLargeHealth, 50, -10},
    {kSmallHealth, 60, 10}, {kSmallHealth, 70, -10}, {kPowerGloves, 90, -10},
};
const Reward kBestBoss[] = {
    {kLargeHealth, 80, 10}, {kLargeHealth, 50, -10},
    {kSpecialEnergy, 60, 10}, {kSpecialEnergy, 70, -10}, {kLargeHealth, 90, -10},
};
const Reward kSecond[] = {{kLargeHealth, 50, -10}, {kSpecialEnergy, 70, 10}};
const Reward kThird[] = {{kSpecialEnergy, 50, -10}, {kSmallHealth, 70, 10}};
// clang-format on
}  // namespace

PlatformerWorld::LevelKind PlatformerWorld::KindOf(u8 levelId) {
    switch (levelId) {
    case 9:
    case 14:
    case 19:
    case 24:
    case 30:
        return kBossLevel;
    case 32:
        return kCreditsLevel;
    default:
        return kRegularLevel;
    }
}

PlatformerWorld::PlatformerWorld(FileRef<SCENE> scene)
    : m_scroll{0, 0},
      m_gravity(0),
      m_collision(),
      m_layer(nullptr),
      m_hero(nullptr),
      m_enemies(nullptr),
      m_hud(nullptr),
      m_level(),
      m_credits(nullptr) {
    gGlobalUser.GetCurrentLevelInfo(&m_level);
    SetFontColor(0, 0, 0, 0);
    SetFontColor(1, 240, 240, 240);
    SetFontColor(2, 255, 0, 0);
    HwPalette::CreateObjPalette16(0, 0, 0, 0xFFFFFF, 1);
    // The level's first layer is its play-field, whatever its file name.
    m_collision.Load(FileManager::MakeRef<LAYER>(m_level.layer0));
    m_enemies = new PlatformerEnemies(&m_collision, &m_gravity);
    m_layer = new PlatformerLayer(&m_level, scene);
    AmbrelSound::StopMusic();
}

PlatformerWorld::~PlatformerWorld() {
    AmbrelSound::StopMusic();
    if (m_credits) {
        // The credits have no destructor of their own: their owner gives
        // their font reference back.
        if (m_credits->m_font)
            m_credits->m_font->Release();
        m_credits->m_font = nullptr;
        delete m_credits;
        m_credits = nullptr;
    }
    // The spawner goes before the layer: its destructor marks its remaining
    // objects' autostarts as free to start again on the layer.
    delete m_enemies;
    m_enemies = nullptr;
    delete m_layer;
    m_layer = nullptr;
    delete m_hero;
    m_hero = nullptr;
    delete m_hud;
    m_hud = nullptr;
}

void PlatformerWorld::Load(FileRef<SCENE> scene) {
    (void)scene;
    const LevelKind kind = KindOf(m_level.id);
    if (kind == kCreditsLevel)
        m_credits = new Credits();
    else
        m_hud = new PlatformerHUD(kScorePalette);
    m_layer->Load();
    m_hero = new WembitObj(&m_collision, &m_gravity, kind != kRegularLevel);
    m_hero->SetFallsWithoutLife(true);
    m_layer->SetEnemies(m_enemies);
    m_enemies->SetLayer(m_layer);
    m_enemies->SetHero(m_hero);

    s16 x = 0, y = 0;
    m_layer->GetHeroStart(&x, &y);
    gGlobalUser.OverwriteHeroLoc(&x, &y);
    m_hero->GetHeroObject()->SetXY(x, y);
    m_layer->CenterOnObject(&m_scroll, m_hero->GetHeroObject());
    // Kept: the hero's screen position is set here, at the level's load,
    // which the plain load does not do. The layer's first update keeps the
    // hero inside the screen's margins by the screen position of its last
    // update; a hero that has never updated would be read at (0, 0) and
    // pushed 20 px right and down off its start. An adjustment that fits the
    // generated levels: the hero first stands on the start each level's
    // table gives, on its floor.
    m_hero->GetHeroObject()->SetScreenCoords(&m_scroll);
    SpawnRewards();
    AmbrelSound::PlayMusic(m_level.music, gGlobalUser.GetMusicVolume(), kMusicPriority, 0, kMusicLooped);
}

void PlatformerWorld::SpawnRewards() {
    auto spawn = [this](const Reward* rewards, size_t count) {
        for (size_t i = 0; i < count; ++i) {
            const s16 x = m_hero->GetHeroObject()->GetX(), y = m_hero->GetHeroObject()->GetY();
            const s16 r = static_cast<s16>(Math::Rand(kRewardSpread));
            SpawnObject(rewards[i].id, static_cast<s16>(x + rewards[i].dx), static_cast<s16>(y + rewards[i].dy + r));
        }
    };
    GlobalUser& user = gGlobalUser;
    if (user.m_gadgetRatingBest) {
        if (KindOf(m_level.id) == kRegularLevel)
            spawn(kBestRegular, sizeof kBestRegular / sizeof kBestRegular[0]);
        else
            spawn(kBestBoss, sizeof kBestBoss / sizeof kBestBoss[0]);
        user.m_gadgetRatingBest = 0;
    }
    if (user.m_gadgetRatingSecond) {
        spawn(kSecond, sizeof kSecond / sizeof kSecond[0]);
        user.m_gadgetRatingSecond = 0;
    }
    if (user.m_gadgetRatingThird) {
        spawn(kThird, sizeof kThird / sizeof kThird[0]);
        user.m_gadgetRatingThird = 0;
    }
    user.m_gadgetRatingLowest = 0;
}

void PlatformerWorld::SpawnObject(u16 objectID, s16 x, s16 y) {
    if (objectID < kPowerGloves || objectID > kSmallHealth)
        return;
    m_enemies->m_pickups.Append(new CollectibleObj(objectID, x, y, false));
}

void PlatformerWorld::Update(Reference<ObjFont>* font, bool paused) {
    (void)font;
    m_layer->Update(&m_scroll, m_hero->GetHeroObject());
    if (!paused) {
        m_enemies->Update(&m_scroll, m_layer, false);
        m_hero->Update(&m_scroll);
    } else {
        // Only the hero is drawn under the pause menu; the spawner's objects
        // are neither run nor drawn until the game resumes.
        m_hero->Draw(&m_scroll);
    }
    if (m_hud)
        m_hud->Update(true, paused);
    if (m_credits)
        m_credits->Update(paused);
}

}  // namespace PlatformerGame
