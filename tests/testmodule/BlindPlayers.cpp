// The test-only unit of the blind players' copy of the module: the real
// platformer screen (game state 7) played by players who look at nothing.
// Their pad words come from a seed and the level's update count alone, the
// way a small child plays who holds a direction and taps what is under the
// thumb (BLIND_PLAYER, BLIND_SEED):
//   - mashN: RIGHT held, B tapped every N updates; the seed chooses the
//     phase of the taps (seeds 1-5 start them a fifth of N apart);
//   - child: walks right, punches in bursts, now and then a jump, a block,
//     a step up or down, a moment of standing;
//   - turner: the child, who also turns round and walks left a while;
//   - idle: presses nothing (the judge's lines read back by the tests).
// Any press after a defeat replays the level (the game's own rule), and
// every player presses often.
//
// A judge beside them reads the game (the hero's code and life, the score,
// the view's scroll) and writes "Blind:" lines: the start, a defeat, the
// level's completion, a standstill (3000 updates with no hurt, no blow that
// scored on an enemy or a prop, and no scroll of the view: the rule of
// playerkit::Standstill), with a "waiting" line for each enemy standing
// then, a hero standing with no life left, and every 300th update where the
// hero stands. Thirty
// updates after the completion it ends the console's run (SIGTERM, the
// platform's power-off) unless BLIND_STOP_AT_END=0.
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "PlayerKit.h"
#include "enemies/AnchovyPunkObj.h"
#include "enemies/CarpObj.h"
#include "enemies/EelObj.h"
#include "enemies/IkuzoObj.h"
#include "enemies/JellyfishGhostObj.h"
#include "enemies/RedSnapperObj.h"
#include "enemies/SkeletonTunaObj.h"
#include "enemies/TicklerObj.h"
#include "enemies/VoziObj.h"
#include "enemies/WillieObj.h"
#include "enemies/YoushObj.h"
#include "platformer/PlatformerScreen.h"
#include "platformer/PlatformerWorld.h"

namespace {

using playerkit::EnvNumber;
using playerkit::Hero;

// A hero with no life who is neither falling nor down this long stands.
const long kNoLifeUpdates = 200;

// A fixed mix of two numbers (splitmix64's finaliser).
uint64_t Mix(uint64_t a, uint64_t b) {
    uint64_t z = a * 0x9E3779B97F4A7C15ull + b + 0x632BE59BD9B4E019ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

enum class Kind { Mash, Child, Turner, Idle };

struct Player {
    Kind kind = Kind::Mash;
    long every = 14;  // the masher's rhythm
    long seed = 1;
};

Player ParsePlayer() {
    Player p;
    p.seed = EnvNumber("BLIND_SEED", 1);
    const char* v = std::getenv("BLIND_PLAYER");
    const std::string name = v ? v : "mash14";
    if (name == "child") {
        p.kind = Kind::Child;
    } else if (name == "turner") {
        p.kind = Kind::Turner;
    } else if (name == "idle") {
        p.kind = Kind::Idle;
    } else {
        p.kind = Kind::Mash;
        p.every = name.size() > 4 ? std::strtol(name.c_str() + 4, nullptr, 10) : 14;
        if (p.every < 2)
            p.every = 2;
    }
    return p;
}

// The masher's first tap: seeds 1-5 a fifth of the rhythm apart (for B
// every 17: updates 0, 3, 7, 10, 14), other seeds anywhere in it.
long MashPhase(const Player& p) {
    if (p.seed >= 1 && p.seed <= 5)
        return (2 * (p.seed - 1) * p.every + 5) / 10;
    return long(Mix(uint64_t(p.seed), 17) % uint64_t(p.every));
}

const long kSegment = 24;

// The child's pad word at update t: a second or so of one thing, chosen by
// the seed and the segment's number.
u32 ChildPad(const Player& p, long t) {
    const long segment = t / kSegment, at = t % kSegment;
    const uint64_t h = Mix(uint64_t(p.seed) * 7919u + 1, uint64_t(segment));
    const unsigned what = unsigned(h % 100);
    u32 dir = PAD_KEY_RIGHT;
    // The turner walks left for one segment in six.
    if (p.kind == Kind::Turner && (h >> 12) % 6 == 0)
        dir = PAD_KEY_LEFT;
    const bool burst = ((h >> 8) & 3) != 0;
    const u32 tapB = (at % 6 == 1 && burst) ? u32(PAD_BUTTON_B) : 0u;
    if (what < 45)  // walk on, punching now and then
        return dir | tapB;
    if (what < 62)  // stand and punch
        return (at % 6 == 1) ? u32(PAD_BUTTON_B) : 0u;
    if (what < 70)  // a step up
        return dir | (at < 10 ? u32(PAD_KEY_UP) : 0u) | tapB;
    if (what < 78)  // a step down
        return dir | (at < 10 ? u32(PAD_KEY_DOWN) : 0u) | tapB;
    if (what < 86)  // a jump
        return dir | (at == 2 ? u32(PAD_BUTTON_A) : 0u);
    if (what < 94)  // a block
        return at < 18 ? u32(PAD_BUTTON_L) : 0u;
    return 0;  // a moment of standing
}

u32 PadFor(const Player& p, long t) {
    if (p.kind == Kind::Idle)
        return 0;
    if (p.kind == Kind::Mash) {
        const long phase = MashPhase(p);
        const bool tap = t >= phase && (t - phase) % p.every == 0;
        return PAD_KEY_RIGHT | (tap ? u32(PAD_BUTTON_B) : 0u);
    }
    return ChildPad(p, t);
}

class BlindPlayerState : public SimpleGameState<PlatformerGame::PlatformerScreen> {
public:
    BlindPlayerState() : m_player(ParsePlayer()) {}

    void Update() override {
        PlatformerGame::PlatformerWorld* world = Get().GetWorld();
        const bool ready = world && world->GetEnemies() && world->GetHero();
        if (ready && !m_started) {
            // Seeded at the run's first level start only: a replay after a
            // defeat goes on with the numbers as they are, as a child's next
            // go is not the same fight again.
            static bool s_seeded = false;
            if (!s_seeded)
                playerkit::SeedEngine(m_player.seed);
            s_seeded = true;
            m_started = true;
            printf("Blind: start level %u seed %ld\n", unsigned(gGlobalUser.GetCurrentLevel()), m_player.seed);
        }
        if (ready)
            m_pad.Write(PadFor(m_player, m_frame));
        SimpleGameState<PlatformerGame::PlatformerScreen>::Update();
        if (ready)
            Judge(*world);
        ++m_frame;
        fflush(stdout);
    }

private:
    void Judge(const PlatformerGame::PlatformerWorld& world) {
        const Hero& hero = *world.GetHero();
        const CommonBgCollideObject& h = *hero.GetHeroObject();
        const u8 code = h.m_codeState;
        const int life = int(gGlobalUser.GetLife());
        const u32 score = gGlobalUser.GetScore();
        const Vec2D scroll = world.GetScroll();
        if (m_complete) {
            // The run is judged: the console powers off, as on SIGTERM.
            if (m_stopAtEnd && m_frame == m_completeAt + 30)
                std::raise(SIGTERM);
            return;
        }
        if (playerkit::LevelComplete(h)) {
            m_complete = true;
            m_completeAt = m_frame;
            printf("Blind: complete frame %ld life %d\n", m_frame, life);
            return;
        }
        if (code == Hero::kCodeDefeated && m_lastCode != Hero::kCodeDefeated)
            printf("Blind: defeated frame %ld\n", m_frame);
        m_lastCode = code;

        if (m_standstill.Update(m_frame, life, score, scroll, code == Hero::kCodeDefeated))
            playerkit::PrintStill("Blind:", m_frame, m_standstill.Since(), h, life, scroll, *world.GetEnemies());

        // Falling, down, or a reaction still under way that ends in the fall.
        const bool falls = code == Hero::kCodeCollapse || code == Hero::kCodeDefeated || code == Hero::kCodeHurt ||
                           code == Hero::kCodeStagger || code == Hero::kCodeReleased || code == Hero::kCodeHeld ||
                           h.m_seqState == Hero::kSeqStagger || h.m_seqState == Hero::kSeqAirHurt;
        m_noLife = life == 0 && !falls ? m_noLife + 1 : 0;
        if (m_noLife == kNoLifeUpdates)
            printf("Blind: nolife frame %ld hero code %u seq %u\n", m_frame, unsigned(code), unsigned(h.m_seqState));

        if (m_frame % 300 == 0) {
            printf("Blind: frame %ld hero %d %d code %u life %d scroll %d", m_frame, int(h.GetX()), int(h.GetY()),
                   unsigned(code), life, int(scroll.x));
            playerkit::ListStillObjects(*world.GetEnemies());
            printf("\n");
        }
    }

    Player m_player;
    long m_frame = 0, m_noLife = 0, m_completeAt = 0;
    bool m_stopAtEnd = EnvNumber("BLIND_STOP_AT_END", 1) != 0;
    bool m_started = false, m_complete = false;
    playerkit::Pad m_pad;
    playerkit::Standstill m_standstill;
    u8 m_lastCode = 0;
};

// BLIND_LEVEL plays that level in place of the one the menus chose.
playerkit::Registration<BlindPlayerState> s_registration("BLIND_LEVEL");

}  // namespace
