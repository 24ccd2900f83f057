// The test-only unit of the autoplayer's copy of the module: the real
// platformer screen (game state 7), played by a plain player. Before each
// update the player looks at the live world (the hero, every enemy, boss and
// pickup as they stand now: no cheat, no refill, no look-ahead) and writes
// the pad words the hero reads, by fixed simple rules:
//   - defeated: press a button (the game's own way on);
//   - an enemy winding up for a blow within its reach on the hero's lane:
//     turn to it and block (L), or for a charge, drop, grab or roll, step
//     off the lane;
//   - a pickup on screen while hurt: walk to it;
//   - else walk to the nearest enemy's lane, a short step from it, turn to
//     it and tap B through the combo;
//   - nothing to fight: walk right.
// A few enemies have rules of their own, what a child learns by watching
// them fight: the carp and the red snapper, the Tickler and the Vozi
// Cervice, whose blows land too soon after their wind-up to be guarded once
// they start, the Duzoda Zive and Ziro. The rules live in autoplayer/, one
// unit by whom they fight (autoplayer/Rules.h); Decide here asks them in
// turn.
// With AUTOPLAY_CHILD the same rules play as a child of seven to nine does:
// they read the screen as it was 12 updates (0.4 s) before
// (AUTOPLAY_CHILD_DELAY), so nothing is answered on the update it starts;
// one guard in 4 (AUTOPLAY_CHILD_MISS) is not raised and each combo stops
// after a random 1-4 blows, drawn from the child's own seeded numbers.
// With AUTOPLAY_CHILD_SELF_LATE=1 the child sees its own hero as late as
// the rest, as a child sees himself on the screen; the hand still presses
// on the update it is in.
// Or, as the masher, RIGHT held with B tapped every AUTOPLAY_MASH updates;
// or with AUTOPLAY_CHEAT_WALK the cheat walk, RIGHT with UP and DOWN held.
// The engine's random generator is seeded from AUTOPLAY_SEED as the level
// starts, so a run is reproducible and five seeds are five different fights
// (AUTOPLAY_KEEP_SEED=1 leaves it as the game seeded it, for a run recorded
// as a script: AUTOPLAY_FROM, AUTOPLAY_GUARDS, AUTOPLAY_PAD_LINES,
// tests/world/level_recorder.cpp).
// It writes "AutoPlay:" lines: the start, every 30th update, a defeat, a
// standstill (the blind players' judge's rule, playerkit::Standstill), the
// level's completion with the life left.
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "PlayerKit.h"
#include "autoplayer/Rules.h"
#include "enemies/DuzodaZiveObj.h"
#include "enemies/TicklerObj.h"
#include "enemies/VoziObj.h"
#include "enemies/ZevovodeObj.h"
#include "enemies/ZiroObj.h"
#include "platformer/PlatformerScreen.h"

namespace {

using namespace autoplay;
using playerkit::EnvNumber;

// The level's tries so far in this run of the console.
long s_tries = 0;

class AutoPlayerState : public SimpleGameState<PlatformerGame::PlatformerScreen> {
public:
    AutoPlayerState() : m_seed(EnvNumber("AUTOPLAY_SEED", 1)), m_mash(EnvNumber("AUTOPLAY_MASH", 0)) {
        // Each try of the level (the game builds the screen again after a
        // defeat) draws the child's numbers afresh.
        ++s_tries;
        m_hand.Seed((u64(m_seed) * 0xD1B54A32D192ED03ull) ^ (u64(s_tries) * 0x9E3779B97F4A7C15ull) ^
                    0x5851F42D4C957F2Dull);
    }

    void Update() override {
        PlatformerGame::PlatformerWorld* world = Get().GetWorld();
        const bool ready = world && world->GetEnemies() && world->GetHero();
        if (ready && !m_seeded) {
            // A run recorded for a script keeps the generator as the game
            // seeded it, so the script replayed in a copy that does not seed
            // it plays the same run.
            if (!m_keepSeed)
                playerkit::SeedEngine(m_seed);
            m_seeded = true;
            printf("AutoPlay: start seed %ld mash %ld child %d try %ld max %d\n", m_seed, m_mash, int(m_child), s_tries,
                   int(gGlobalUser.GetMaxLife()));
        }
        // Before AUTOPLAY_FROM the console's input script plays the hero;
        // in the updates AUTOPLAY_GUARDS names he holds L.
        if (ready && m_frame >= m_from)
            m_pad.Write(Guarding(m_frame + 1) ? u32(PAD_BUTTON_L) : Decide(*world));
        SimpleGameState<PlatformerGame::PlatformerScreen>::Update();
        ++m_frame;
        if (ready)
            Report(*world);
    }

private:
    // AUTOPLAY_GUARDS' ranges of updates, "FIRST-LAST FIRST-LAST ..."
    // (counted as the lines count them).
    static std::vector<std::pair<long, long>> GuardRanges() {
        std::vector<std::pair<long, long>> out;
        const char* g = std::getenv("AUTOPLAY_GUARDS");
        long first = 0, last = 0;
        int used = 0;
        while (g && std::sscanf(g, " %ld-%ld%n", &first, &last, &used) == 2) {
            out.push_back({first, last});
            g += used;
        }
        return out;
    }
    bool Guarding(long frame) const {
        for (const auto& r : m_guards)
            if (frame >= r.first && frame <= r.second)
                return true;
        return false;
    }

    // The pad word of this update: the masher's and the cheat walk's, or the
    // rules' in turn, each boss's own first, then the rules for everyone.
    u32 Decide(const PlatformerGame::PlatformerWorld& world) {
        if (world.GetHero()->GetHeroObject()->m_codeState == Hero::kCodeDefeated)
            return (m_frame & 1) ? 0u : u32(PAD_BUTTON_A);
        if (m_mash > 0)
            return PAD_KEY_RIGHT | (m_frame % m_mash == 0 ? u32(PAD_BUTTON_B) : 0u);
        if (m_cheatWalk)
            return PAD_KEY_RIGHT | PAD_KEY_UP | PAD_KEY_DOWN;

        // What the player goes by: the screen as it stood the child's delay
        // ago, and the hero's own place and state as they are (the hand
        // knows where it steers him), or for the child who sees himself on
        // the screen, as late as the rest but for where his presses since
        // have taken him.
        const Sight& e = m_eyes.See(world);
        m_hand.At(m_frame);
        const HeroObject h = m_selfLate ? m_hand.Reckoned(e.hero) : m_eyes.Now().hero;
        u32 mask = 0;
        if (m_duzoda.Move(m_hand, m_aim, e, h, mask) || m_tickler.Move(m_hand, e, h, mask) ||
            m_vozi.Move(m_hand, e, h, mask))
            return mask;
        bool dodge = false;
        const Seen* threat = EveryoneRules::Threat(e, h, m_carps.Kept(), dodge);
        if (m_ziro.Move(m_hand, e, h, mask) || m_everyone.Answer(m_hand, threat, dodge, h, mask) ||
            m_everyone.FetchHealth(m_hand, e, h, mask))
            return mask;
        const Seen* target = EveryoneRules::Nearest(e, h, m_carps.Kept());
        if (!target) {
            m_carps.Forget();
            return m_everyone.WalkOn(m_aim, e, h);
        }
        if (m_carps.KeepTo(*target))
            return m_carps.Move(m_hand, m_aim, h, *target);
        return m_everyone.GoAfter(m_hand, m_aim, *target, h);
    }

    void Report(const PlatformerGame::PlatformerWorld& world) {
        const CommonBgCollideObject& h = *world.GetHero()->GetHeroObject();
        if (m_bossLines)
            BossLine(*world.GetEnemies(), h);
        const int life = int(gGlobalUser.GetLife());
        if (h.m_codeState == Hero::kCodeDefeated && m_lastCode != Hero::kCodeDefeated)
            printf("AutoPlay: defeated frame %ld\n", m_frame);
        if (!m_complete && playerkit::LevelComplete(h)) {
            m_complete = true;
            printf("AutoPlay: complete frame %ld life %d\n", m_frame, life);
        }
        // Standstills by the blind players' judge's rule, with what waits.
        const Vec2D scroll = world.GetScroll();
        if (!m_complete &&
            m_standstill.Update(m_frame, life, gGlobalUser.GetScore(), scroll, h.m_codeState == Hero::kCodeDefeated))
            playerkit::PrintStill("AutoPlay:", m_frame, m_standstill.Since(), h, life, scroll, *world.GetEnemies());
        if (life < m_lastLife)
            printf("AutoPlay: hurt frame %ld life %d hero code %u near %d code %d pad %x\n", m_frame, life,
                   unsigned(h.m_codeState), m_aim.info / 10000, m_aim.info / 100 % 100, unsigned(m_pad.Last()));
        m_lastLife = life;
        // What the hero read this update and where it left him, for a
        // recording replayed as a script (tests/world/level_recorder.cpp).
        if (m_padLines)
            printf("AutoPlay: pad frame %ld mask %x hero %d %d code %u life %d\n", m_frame, unsigned(Input::g_padState),
                   int(h.GetX()), int(h.GetY()), unsigned(h.m_codeState), life);
        if (m_frame % 30 == 0 || (m_frame >= m_traceFrom && m_frame < m_traceFrom + 60))
            printf("AutoPlay: frame %ld hero %d %d code %u life %d feet %d target %d %d (%d) pad %x locks %u left %d\n",
                   m_frame, int(h.GetX()), int(h.GetY()), unsigned(h.m_codeState), life, m_aim.heroFeet, m_aim.x,
                   m_aim.feet, m_aim.info, unsigned(m_pad.Last()), unsigned(world.GetEnemies()->GetLockCount()),
                   int(gGlobalUser.m_leftLimit));
        if (m_verbose && m_frame % 30 == 0) {
            const PlatformerGame::PlatformerEnemies& e = *world.GetEnemies();
            using playerkit::List;
            printf("AutoPlay: objects");
            playerkit::ListRegularEnemies(e);
            List(e.m_breakables, "prop");
            List(e.m_pickups, "pickup");
            List(e.m_locks, "lock");
            printf("\n");
        }
        m_lastCode = h.m_codeState;
        fflush(stdout);
    }

    // The boss probe's line (tests/testmodule/BossProbe.cpp), so a fight the
    // autoplayer plays is followed as a scripted one is.
    void BossLine(const PlatformerGame::PlatformerEnemies& e, const CommonBgCollideObject& hero) {
        const char* name = "none";
        const EnemyObj* boss = nullptr;
        int phase = -1;
        if (e.m_ticklers.head) {
            name = "tickler", boss = e.m_ticklers.head, phase = e.m_ticklers.head->m_phase;
        } else if (e.m_vozis.head) {
            name = "vozi", boss = e.m_vozis.head, phase = e.m_vozis.head->m_mode;
        } else if (e.m_zevovode) {
            name = "zevovode", boss = e.m_zevovode, phase = e.m_zevovode->m_phase;
        } else if (e.m_duzodaZive) {
            name = "duzoda", boss = e.m_duzodaZive, phase = e.m_duzodaZive->m_phase;
        } else if (e.m_ziro) {
            name = "ziro", boss = e.m_ziro, phase = e.m_ziro->m_phase;
        }
        printf("BossProbe: frame %ld boss %s", m_frame, name);
        if (boss) {
            const CommonBgCollideObject& o = *boss->GetObjectPtr();
            printf(" code %u seq %u frame %u phase %d hp %d x %d y %d", unsigned(o.m_codeState), unsigned(o.m_seqState),
                   unsigned(o.GetFrameNumber()), phase, int(boss->GetHitPoints()), int(o.GetX()), int(o.GetY()));
        }
        printf(" hero %d %d code %u life %d score %u left %d\n", int(hero.GetX()), int(hero.GetY()),
               unsigned(hero.m_codeState), int(gGlobalUser.GetLife()), unsigned(gGlobalUser.GetScore()),
               int(gGlobalUser.m_leftLimit));
    }

    long m_seed, m_mash;
    // The child: what it reads is AUTOPLAY_CHILD_DELAY updates old, one guard in
    // AUTOPLAY_CHILD_MISS is not raised, a combo is cut after a random 1-4
    // blows; its own random numbers, never the engine's.
    // With AUTOPLAY_CHILD_SELF_LATE it sees its own hero that late too.
    bool m_child = EnvNumber("AUTOPLAY_CHILD", 0) != 0;
    long m_delay = m_child ? EnvNumber("AUTOPLAY_CHILD_DELAY", 12) : 0;
    bool m_selfLate = m_child && EnvNumber("AUTOPLAY_CHILD_SELF_LATE", 0) != 0;
    Eyes m_eyes{m_delay};
    playerkit::Pad m_pad;
    Hand m_hand{m_child, EnvNumber("AUTOPLAY_CHILD_MISS", 4), m_selfLate ? m_delay : 0, m_pad};
    Aim m_aim;
    playerkit::Standstill m_standstill;
    EveryoneRules m_everyone;
    CarpRules m_carps;
    TicklerRules m_tickler;
    VoziRules m_vozi;
    DuzodaRules m_duzoda;
    ZiroRules m_ziro;
    bool m_bossLines = EnvNumber("AUTOPLAY_BOSS_LINES", 0) != 0;
    bool m_verbose = EnvNumber("AUTOPLAY_VERBOSE", 0) != 0;
    long m_traceFrom = EnvNumber("AUTOPLAY_TRACE", -100);  // every update's line for 60 from it
    bool m_cheatWalk = EnvNumber("AUTOPLAY_CHEAT_WALK", 0) != 0;
    // A recording for a script: the engine's generator left as the game
    // seeded it, the input script's own presses up to update AUTOPLAY_FROM,
    // L held in the updates of AUTOPLAY_GUARDS, and every update's pad word
    // and hero.
    bool m_keepSeed = EnvNumber("AUTOPLAY_KEEP_SEED", 0) != 0;
    long m_from = EnvNumber("AUTOPLAY_FROM", 0);
    std::vector<std::pair<long, long>> m_guards = GuardRanges();
    bool m_padLines = EnvNumber("AUTOPLAY_PAD_LINES", 0) != 0;
    long m_frame = 0;
    bool m_seeded = false, m_complete = false;
    u8 m_lastCode = 0;
    int m_lastLife = 100;
};

// AUTOPLAY_LEVEL plays that level in place of the one the menus chose.
playerkit::Registration<AutoPlayerState> s_registration("AUTOPLAY_LEVEL");

}  // namespace
