// Every level's layout: what a regular level's walk holds (its props,
// hooks, arenas and free enemies), each boss level's boss room and the
// enemy test level, and the kinds each level preloads, read from the
// game's own rows.
#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "LevelPlan.h"
#include "LevelTable.h"
#include "ResourcesFiles.h"
#include "enemies/EnemyFrames.h"
#include "platformer/LevelPreloads.h"

namespace DataGen {

namespace {

struct TypeAnim {
    uint16_t type;
    const char* anim;
};
// clang-format off
const TypeAnim kTypeAnims[] = {
    {kTypeAnchovy,      anim::anchovy_punk::kFile},
    {kTypeCarp,         anim::carp::kFile},
    {kTypeEel,          anim::eel::kFile},
    {kTypeDuzodaZive,   anim::duzoda_zive::kFile},
    {kTypeHook,         AutoStartType::kHookFile},
    {kTypeHook2,        AutoStartType::kHookFile},
    {kTypeIkuzo,        anim::ikuzo::kFile},
    {kTypeJellyfish,    anim::jellyfish::kFile},
    {kTypeLock,         AutoStartType::kLockFile},
    {kTypeVozi,         anim::vozi::kFile},
    {kTypeZevovode,     anim::zevovode::kFile},
    {kTypeRedSnapper,   anim::red_snapper::kFile},
    {kTypeSkeletonTuna, anim::skeleton_tuna::kFile},
    {kTypeTickler,      anim::tickler::kFile},
    {kTypeZiro,         anim::ziro::kFile},
    {kTypeWillie,       anim::willie::kFile},
    {kTypeYoush,        anim::yoush::kFile},
};
// clang-format on

}  // namespace

bool IsEnemyType(uint16_t t) {
    return std::find(std::begin(kEnemyTypes), std::end(kEnemyTypes), t) != std::end(kEnemyTypes);
}
bool IsBossType(uint16_t t) {
    return std::find(std::begin(kBossTypes), std::end(kBossTypes), t) != std::end(kBossTypes);
}

unsigned AnimOf(uint16_t type) {
    for (const TypeAnim& t : kTypeAnims)
        if (t.type == type)
            return ResourceIndex(t.anim);
    return ResourceIndex(AutoStartType::kBreakablesFile);  // props 9-21
}

namespace {

AutoStart Record(uint16_t type, int x, int y) {
    AutoStart a;
    a.objectType = type;
    a.x = x;
    a.y = y;
    a.anim = AnimOf(type);
    return a;
}
AutoStart Enemy(uint16_t type, int x, int y, uint8_t arena) {
    AutoStart e = Record(type, x, y);
    e.param2 = arena;
    e.flags = AutoStartType::kFlipH;  // facing the hero, who comes from the left
    return e;
}
AutoStart Lock(int x, int y, bool levelEnd) {
    AutoStart l = Record(kTypeLock, x, y);
    l.param1 = levelEnd ? AutoStartType::kLockLevelEnd : AutoStartType::kLockArena;
    l.param2 = levelEnd ? AutoStartType::kAxisY : AutoStartType::kAxisX;
    return l;
}

// ---- Where things stand in a regular level's walk

// The depth lines the layouts place enemies and props on (feet), besides
// the start line the hero starts on.
const int kUpperLine = 150, kFrontLine = 190, kMiddleLine = 170;
const int kDepths[3] = {kUpperLine, kFrontLine, kMiddleLine};

// The left of the view arena a's lock holds.
int ArenaLeft(int a) { return kArenaLocks[a] - kArenaGap - kArenaWidth; }
// The lock of a level's opening fight: the view it holds is the first
// screen, the carps' room. An enemy is kept on the screen by its centre, so
// with the view 24 or 35 px further right a carp at the room's left edge
// stood with part of its body out of the view.
const int kOpeningLock = kArenaWidth + kArenaGap;

// One enemy (or hazard) of a level and where it stands: x from the left of
// its arena's view for an arena's enemy, in the room for any other; y its
// depth line.
struct Foe {
    uint16_t kind;
    int x, y;
};

// An arena's three places across its view, from its left: a third enemy
// waits in view at the right, in front of a hero coming in.
Foe Spot1(uint16_t kind) { return {kind, 150, kUpperLine}; }
Foe Spot2(uint16_t kind) { return {kind, 230, kFrontLine}; }
Foe Spot3(uint16_t kind) { return {kind, 290, kMiddleLine}; }
// The first level of each stage is a child's first go at its enemies:
// every enemy meets a hero walking right in front of him. An arena holds
// one enemy in view that waits for him on his way (one that keeps to the
// side he faces), and one that walks in from past the arena's right edge
// once the lock holds (an enemy coming from there takes the free side in
// front of him); the free enemies come one at a time.
// The waiting enemy stands near the view's right edge, where a willie
// backing off from the hero stays in front of him.
Foe Waiting(uint16_t kind) { return {kind, 250, kStartLine}; }
// The view a lock holds ends 32 px left of its record; an enemy 18 px past
// that edge is out of view when the lock comes, and in view a few steps
// later.
Foe WalkingIn(uint16_t kind) { return {kind, kArenaWidth + 18, kFrontLine}; }

// Free enemies: two places between the arenas and two after the second,
// about a screen apart (a floater that follows the hero waits after the
// second arena, so it does not join that arena's fight from behind), and a
// row of places 60 px apart from 100 px past the first arena's lock.
const int kFreeA = kArenaLocks[0] + 100, kFreeB = kArenaLocks[0] + 400, kFreeC = kArenaLocks[1] + 100,
          kFreeD = kArenaLocks[1] + 400;
int AfterFirstArena(int i) { return kArenaLocks[0] + 100 + 60 * i; }
// A carp waiting x px into its arena's view, left of where the hero stands
// when the lock comes: he has walked past it, so its charges come at his
// back, and one that misses runs on to the edge he stands at, not away
// from him. On the middle line every depth of the band is within the 39 px
// of its line it comes on to; one on the start line was never woken by a
// hero walking below it.
Foe CarpBehind(int x) { return {kTypeCarp, x, kMiddleLine}; }

// A prop, where it stands and what it hides.
struct Prop {
    uint16_t type;
    int x, y;
    uint8_t hides;
};
// Every regular level's props: the crate hiding small health on the start
// line just right of the start, then between the arenas the props hiding
// large health, special energy and the power gloves, and a standing prop.
const Prop kStartCrate{kTypeCrate, kStartX + 80, kStartLine, kHidesSmallHealth};
const Prop kBarrier{kTypeBarrier, kArenaLocks[0] + 420, 140, kHidesNothing};
// clang-format off
const std::vector<Prop> kPropsOnTheLines = {
    kStartCrate,
    {kTypeBarrel,     kArenaLocks[0] + 320, kUpperLine,  kHidesLargeHealth},
    {kTypeBarrel + 1, kArenaLocks[0] + 350, kFrontLine,  kHidesSpecialEnergy},
    {kTypeBarrel + 2, kArenaLocks[0] + 380, kMiddleLine, kHidesPowerGloves},
    kBarrier,
};
// A stage's first level: the props hiding large health and the power gloves
// stand on the start line, where a player who only walks right and presses
// B breaks them.
const std::vector<Prop> kPropsOnTheStartLine = {
    kStartCrate,
    {kTypeBarrel,     kArenaLocks[0] + 320, kStartLine, kHidesLargeHealth},
    {kTypeBarrel + 1, kArenaLocks[0] + 350, kFrontLine, kHidesSpecialEnergy},
    {kTypeBarrel + 2, kArenaLocks[0] + 380, kStartLine, kHidesPowerGloves},
    kBarrier,
};
// The large health in the first screen, on the upper line.
const std::vector<Prop> kPropsHealthFirst = {
    kStartCrate,
    {kTypeBarrel,     kStartX + 240,        kUpperLine,  kHidesLargeHealth},
    {kTypeBarrel + 1, kArenaLocks[0] + 350, kFrontLine,  kHidesSpecialEnergy},
    {kTypeBarrel + 2, kArenaLocks[0] + 380, kMiddleLine, kHidesPowerGloves},
    kBarrier,
};
// Level 6: the large health waits just past the second arena. Between the
// arenas a child took it after the ikuzo's blows, and the yoush and the
// anchovy of the second arena then cost him about a life a go.
const std::vector<Prop> kPropsHealthPastTheArenas = {
    kStartCrate,
    {kTypeBarrel,     kArenaLocks[1] + 100, kStartLine, kHidesLargeHealth},
    {kTypeBarrel + 1, kArenaLocks[0] + 350, kFrontLine, kHidesSpecialEnergy},
    {kTypeBarrel + 2, kArenaLocks[0] + 380, kStartLine, kHidesPowerGloves},
    kBarrier,
};
// clang-format on
// A level's props with the barrel hiding the power gloves at x. A gloved
// hero takes no blow for 450 updates: met just before a carp's arena, its
// charge ran through a masher who came in gloved on to the room's left edge,
// where it waited for good behind him at the view's right edge (level 21: 3
// of 5 runs of one masher; 1 of 15 with the gloves past that arena).
std::vector<Prop> WithGlovesAt(std::vector<Prop> props, int x) {
    for (Prop& p : props)
        if (p.hides == kHidesPowerGloves)
            p.x = x;
    return props;
}
// The two fish hooks, hanging 25 px below the start line.
const std::vector<Foe> kHooks = {{kTypeHook, kStartX + 400, kStartLine + 25},
                                 {kTypeHook2, kStartX + 470, kStartLine + 25}};

// A regular level's layout, one record a level, written field by field:
//   Opening                  the carps a lock holds the first screen for,
//                            in a level whose carps keep to the first
//                            screen (x in the room);
//   FirstArena, SecondArena  the enemies each arena's lock holds the view for
//                            (x from the arena's left);
//   Free                     the enemies that wait for no lock, anywhere on
//                            the walk (x in the room), in an arena's view too;
//   Props                    the props and the health and other pickups they
//                            hide;
//   Hooks                    the hazards over the walk (a level's hooks must
//                            be preloaded by it);
//   LeaveOut                 the blocks and platforms its walk leaves out.
// Every enemy kind a level places must be one its preload row loads.
struct RegularLevel {
    LevelId id;
    std::vector<Foe> opening;
    std::vector<Foe> arenas[2];
    std::vector<Foe> free;
    std::vector<Prop> props = kPropsOnTheLines;
    std::vector<Foe> hooks;
    unsigned leftOut = kKeepsEveryBlock;

    RegularLevel& Opening(std::vector<Foe> f) { return Set(opening, std::move(f)); }
    RegularLevel& FirstArena(std::vector<Foe> f) { return Set(arenas[0], std::move(f)); }
    RegularLevel& SecondArena(std::vector<Foe> f) { return Set(arenas[1], std::move(f)); }
    RegularLevel& Free(std::vector<Foe> f) { return Set(free, std::move(f)); }
    RegularLevel& Props(std::vector<Prop> p) { return Set(props, std::move(p)); }
    RegularLevel& Hooks(std::vector<Foe> h) { return Set(hooks, std::move(h)); }
    RegularLevel& LeaveOut(unsigned flags) {
        leftOut = flags;
        return *this;
    }

private:
    template <class T>
    RegularLevel& Set(std::vector<T>& field, std::vector<T> value) {
        field = std::move(value);
        return *this;
    }
};
RegularLevel Level(LevelId id) {
    RegularLevel r;
    r.id = id;
    return r;
}

// clang-format off
const RegularLevel kRegularLevels[] = {
    // The new game's record: the course goes on from it to the story, so no
    // one plays its walk, and its level preloads nothing; written as a
    // level's all the same.
    Level(kLevelNewGame)
        .FirstArena({Spot1(kTypeAnchovy), Spot2(kTypeYoush)})
        .SecondArena({Spot1(kTypeYoush), Spot2(kTypeAnchovy)})
        .Free({{kTypeAnchovy, AfterFirstArena(0), kUpperLine}, {kTypeYoush, AfterFirstArena(1), kFrontLine}}),

    // ---- The swamp

    // A stage's first level (6, 11). A yoush or a tuna on the hero's line
    // and 150 px or more away waits for him to come nearer, and one given
    // the side in front of a hero at a locked view's right edge goes round
    // him and sticks half out of the view: alone in an arena, or waiting in
    // the first one, it did one or the other to players who only walk right
    // in up to 3 of 5 runs. So the yoush waits in the second arena beside an
    // anchovy, and the tuna near the first arena's right edge, off the start
    // line, with the ghost walking in behind it. One walking in from past
    // the right edge stood just outside the view, where a child cannot reach
    // it, and beat him every time. The ikuzo waits free just before the
    // props between the arenas: met after the second arena it cost the
    // child a life a go.
    Level(kLevelFuzmire1)
        .FirstArena({Waiting(kTypeAnchovy)})
        .SecondArena({{kTypeYoush, 130, kStartLine}, Spot2(kTypeAnchovy)})
        .Free({{kTypeIkuzo, AfterFirstArena(2), kStartLine}})
        .Props(kPropsHealthPastTheArenas)
        .LeaveOut(kNoTopLineBlocks | kClearArenas),
    // The later levels of each stage a little harder than its first, and
    // each stage a little harder than the one before, as measured by a
    // child who reacts late and misses guards. Their yoush waits in the
    // second arena beside an anchovy, as in level 6. The free enemies wait
    // past the second arena: one met before it came into it from behind,
    // took an attack slot there, and left the yoush the side in front of a
    // hero at the view's right edge, where going round him it stuck half
    // out of the view (4 of 5 runs of a masher).
    Level(kLevelFuzmire2)
        .FirstArena({Spot1(kTypeAnchovy), Spot2(kTypeAnchovy), Spot3(kTypeAnchovy)})
        .SecondArena({{kTypeYoush, 130, kStartLine}, Spot2(kTypeAnchovy)})
        .Free({{kTypeAnchovy, kFreeC, kUpperLine}})
        .LeaveOut(kNoTopLineBlocks),
    Level(kLevelFuzmire3)
        .FirstArena({Spot1(kTypeAnchovy), Spot2(kTypeAnchovy), Spot3(kTypeAnchovy)})
        .SecondArena({{kTypeYoush, 130, kStartLine}, Spot1(kTypeAnchovy), Spot2(kTypeAnchovy)})
        .Free({{kTypeAnchovy, kFreeC, kUpperLine}, {kTypeAnchovy, kFreeD, kFrontLine}})
        .LeaveOut(kNoTopLineBlocks),

    // ---- The pirate ship

    // As in level 6. A free ghost after the second arena, floating after
    // the hero, cost the child two lives a go more in level 13.
    Level(kLevelPirateShip1)
        .FirstArena({{kTypeSkeletonTuna, 290, kMiddleLine}, WalkingIn(kTypeJellyfish)})
        .SecondArena({{kTypeYoush, 130, kStartLine}, Spot2(kTypeAnchovy)})
        .Free({{kTypeAnchovy, kFreeC, kUpperLine}})
        .Props(kPropsOnTheStartLine)
        .LeaveOut(kNoTopLineBlocks | kClearArenas),
    // The second arena holds two: a third, refused a slot, stood at the
    // right while a child who backed off drew the fight out of the view.
    Level(kLevelPirateShip2)
        .FirstArena({Spot1(kTypeAnchovy), {kTypeSkeletonTuna, 130, kStartLine}})
        .SecondArena({{kTypeYoush, 130, kStartLine}, WalkingIn(kTypeJellyfish)})
        .LeaveOut(kNoTopLineBlocks),
    Level(kLevelPirateShip3)
        .FirstArena({Spot1(kTypeJellyfish), Spot2(kTypeAnchovy)})
        .SecondArena({{kTypeYoush, 130, kStartLine}, Spot2(kTypeAnchovy), WalkingIn(kTypeJellyfish)})
        .Free({{kTypeAnchovy, kFreeC, kUpperLine}})
        .LeaveOut(kNoTopLineBlocks),

    // ---- The port town

    // The port town's first go at the yoush and the ikuzo: the yoush in the
    // first arena, the ikuzo in the second, each with one anchovy, each on
    // the start line 200 px into the view. A yoush 130 px in, left 150 px or
    // more behind a hero at the view's right edge on its line, waited there
    // for good (3 of 5 runs of a masher); an ikuzo 130 px in went round him
    // and stuck at the view's right edge, half out of it (3 of 5 runs). A
    // child lost 1.3 lives a run.
    Level(kLevelPortTown1)
        .FirstArena({{kTypeYoush, 200, kStartLine}, WalkingIn(kTypeAnchovy)})
        .SecondArena({{kTypeIkuzo, 200, kStartLine}, Waiting(kTypeAnchovy)})
        .Free({{kTypeAnchovy, kFreeA, kUpperLine}})
        .Props(kPropsOnTheStartLine)
        .LeaveOut(kNoFirstBlock | kClearArenas),
    // An eel met beside two others cost a child most of the gauge: 17 meets
    // its eel in the first arena beside a yoush at the far side, and the
    // free enemies are youshes met one at a time (1.6 lives a run). 18 meets
    // an anchovy in the middle of that arena too, which cost a child a life
    // more, and a second eel in its second arena beside a yoush; a second
    // eel met free cost a child 3 to 4 lives more (and a defeat in one seed
    // in five), so neither level meets one free (18: 3.6 lives a run).
    // No block on the top line: a player who wandered up there was stopped
    // by the third for good, the second arena's enemies waiting beyond it.
    Level(kLevelPortTown2)
        .FirstArena({Spot1(kTypeEel), Spot3(kTypeYoush)})
        .SecondArena({Spot1(kTypeYoush), Spot2(kTypeAnchovy), Spot3(kTypeYoush)})
        .Free({{kTypeYoush, kFreeA, kUpperLine}, {kTypeYoush, kFreeC, kMiddleLine}, {kTypeYoush, kFreeD, kFrontLine}})
        .LeaveOut(kNoTopLineBlocks),
    Level(kLevelPortTown3)
        .FirstArena({Spot1(kTypeEel), Spot2(kTypeAnchovy), Spot3(kTypeYoush)})
        .SecondArena({Spot1(kTypeYoush), Spot2(kTypeEel)})
        .Free({{kTypeAnchovy, kFreeA, kUpperLine}, {kTypeYoush, kFreeC, kMiddleLine}, {kTypeAnchovy, kFreeD, kUpperLine}})
        .LeaveOut(kNoTopLineBlocks),

    // ---- The kelp forest

    // The kelp forest's first carp waits alone behind the hero in the
    // second arena: this level's camera has a left wall, so the locked view
    // is the carp's room. Waiting at the view's right, its charge ran past
    // a blind child who stepped off its line and on to the room's left
    // edge, where it waited for good behind him at the right edge (3 of his
    // 5 runs; 1 from behind). One on the start line 200 px in charged a hero
    // coming in and cost a child 10 lives a run, with defeats, and so did a
    // ghost or an anchovy beside it in its arena. A ghost waits in the first
    // arena; a second, free after the carp's arena, cost a child a life more
    // beside the carp's charge at his back (2.0 lives a run without it). Its
    // power gloves wait past the carp's arena.
    Level(kLevelKelpForest1)
        .FirstArena({Waiting(kTypeJellyfish), WalkingIn(kTypeAnchovy)})
        .SecondArena({CarpBehind(60)})
        .Free({{kTypeAnchovy, kFreeA, kUpperLine}})
        .Props(WithGlovesAt(kPropsOnTheStartLine, kArenaLocks[1] + 60))
        .LeaveOut(kNoFirstBlock | kClearArenas),
    // This level's camera has no left wall, so its carp keeps to the first
    // 320 px: the opening's lock holds the view over it until it is beaten
    // (one walked past held the next lock for good). It waits at the right
    // of that view: 220 px in, it was left waiting at the view's left part
    // behind a blind child at its right edge in 3 of 5 runs. Ghosts
    // besides: one in the first arena (a second there zaps a hero the first
    // holds, and cost a child over a life more, with defeats), three in the
    // second (the third waits for an attack slot) and three free, the third
    // after the second arena: with two free this level cost a child less
    // than 21 (2.5 lives a run to 2.8), with three 3.5.
    Level(kLevelKelpForest2)
        .Opening({{kTypeCarp, 290, kMiddleLine}})
        .FirstArena({Spot1(kTypeJellyfish)})
        .SecondArena({Spot1(kTypeJellyfish), Spot2(kTypeJellyfish), Spot3(kTypeJellyfish)})
        .Free({{kTypeJellyfish, AfterFirstArena(1), kFrontLine}, {kTypeJellyfish, AfterFirstArena(2), kMiddleLine},
               {kTypeJellyfish, kFreeC, kUpperLine}})
        .LeaveOut(kNoFirstBlock),
    // No block on the top line: the autoplayer's hero and an anchovy stood
    // either side of one there, and he was beaten at it on every try. Its
    // large health waits in the first screen, before the hooks, not between
    // the arenas, where it made good most of the first arena's blows (moved
    // here it cost a child 1.7 lives more). Six free enemies: a seventh, an
    // anchovy after the last yoush, made it 3.1 lives a run and left stage
    // 4's mean less than 0.3 below stage 5's; 2.5 without.
    Level(kLevelKelpForest3)
        .FirstArena({Spot1(kTypeAnchovy), Spot2(kTypeYoush), Spot3(kTypeAnchovy)})
        .SecondArena({Spot1(kTypeYoush), Spot2(kTypeAnchovy), Spot3(kTypeYoush)})
        .Free({{kTypeAnchovy, AfterFirstArena(0), kUpperLine}, {kTypeYoush, AfterFirstArena(1), kFrontLine},
               {kTypeYoush, AfterFirstArena(2), kMiddleLine}, {kTypeAnchovy, AfterFirstArena(3), kUpperLine},
               {kTypeYoush, kFreeC, kMiddleLine}, {kTypeYoush, kFreeD, kFrontLine}})
        .Props(kPropsHealthFirst)
        .Hooks(kHooks)
        .LeaveOut(kNoTopLineBlocks),

    // ---- The ninja castle

    // Its willies are met in the arenas only, one an arena: a free one,
    // which floats after the hero, came at his back from behind, and of two
    // in an arena one beat a masher from behind. Its ikuzo waits free on the
    // start line past the first arena, where the view still moves: in an
    // arena it goes round the hero to the side he faces (given the first
    // attack slot, or swapping slots now and then), which at a locked view's
    // right edge it never reaches, and it stood there half out of the view,
    // whether it waited in the arena or walked in, beside a willie or alone.
    Level(kLevelNinjaCastle1)
        .FirstArena({Waiting(kTypeWillie)})
        .SecondArena({Waiting(kTypeWillie)})
        .Free({{kTypeIkuzo, kFreeA, kStartLine}})
        .Props(kPropsOnTheStartLine)
        .LeaveOut(kNoFirstBlock | kClearArenas),
    // A red snapper keeps to the hero's far side when it gets the first
    // attack slot, backs off 120 px after its blows and then waits while he
    // stands more than 149 px away on its line; given the other slot it
    // comes at the side he faces, and one that has to go round him to it
    // sticks at a locked view's right edge, half out of the view. A carp
    // comes on only to a hero within about 145 px and 39 px of its line, and
    // a charge that misses (a hero blinking after a hit, or one who stepped
    // off its line) runs on to its room's edge and waits there. Behind a
    // player who only walks right and stands at a locked view's right edge
    // one of them is left waiting in some of his runs, and no layout of
    // these kinds ends that for good.
    // So the carps wait behind the hero (CarpBehind), and the snapper walks
    // in from past the right edge beside a carp: the carp is on the screen
    // when the lock comes and takes the first slot before the snapper has
    // come into the view to ask, so the snapper comes at the hero's face and
    // a masher beats it there. A snapper walking in beside a willie waited
    // behind a masher in 4 of his 5 runs; a carp coming in from the right
    // ahead of the lock, beside a snapper, was left in the view's left part
    // behind him in 3 of 5, and the snapper going round stuck half out of the
    // view now and then; with the carp behind and the snapper in the first
    // arena, carps left there did the same to the blind child in 3 or 4 of 5.
    // A snapper free after the second arena waited behind a masher at the
    // level's end. 27 meets two willies, one waiting and one walking in, then
    // the carp and the snapper; 28 a carp alone, then a carp and the snapper:
    // standstills in at most 2 of a blind player's 5 runs. A child who
    // watches lost 5.1 and 2.4 lives a run, and met the carp and the snapper
    // together in the first arena lost 6.9; with one willie in 27's first
    // arena (3.9 a run) stage 5 cost him no more than stage 4, and a willie
    // free between the arenas 11.0, with defeats. Their large health waits in
    // the first screen alone: with crates of large health before the arenas
    // 27 and 28 cost a child less than 26.
    Level(kLevelNinjaCastle2)
        .FirstArena({Waiting(kTypeWillie), WalkingIn(kTypeWillie)})
        .SecondArena({CarpBehind(80), WalkingIn(kTypeRedSnapper)})
        .Props(kPropsHealthFirst)
        .LeaveOut(kNoFirstBlock | kClearArenas),
    Level(kLevelNinjaCastle3)
        .FirstArena({CarpBehind(30)})
        .SecondArena({CarpBehind(30), WalkingIn(kTypeRedSnapper)})
        .Props(kPropsHealthFirst)
        .LeaveOut(kNoFirstBlock | kClearArenas),
};
// clang-format on

const RegularLevel* RegularLevelOf(int id) {
    for (const RegularLevel& l : kRegularLevels)
        if (l.id == id)
            return &l;
    return nullptr;
}

}  // namespace

std::optional<unsigned> WalkLeavesOut(int id) {
    if (const RegularLevel* level = RegularLevelOf(id))
        return level->leftOut;
    return std::nullopt;
}

// ---- What each level preloads, read from the game's own rows

// A preloaded file's autostart type, by the animation its records name (the
// hook's, the first of its two); 0 for a file no record places (a boss's
// bubbles). The rows name their files as the game's layer asks for them.
uint16_t TypeOfPreload(const char* file) {
    const auto same = [](const char* a, const char* b) {
        for (; *a && *b; ++a, ++b)
            if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b)))
                return false;
        return *a == *b;
    };
    for (const TypeAnim& t : kTypeAnims)
        if (same(t.anim, file))
            return t.type;
    return 0;
}
// The types a level preloads, in its row's order.
std::vector<uint16_t> PreloadedTypes(int id) {
    std::vector<uint16_t> out;
    if (const PlatformerGame::LevelPreloads* row = PlatformerGame::PreloadsOf(id))
        for (const char* file : row->anims)
            if (file && TypeOfPreload(file))
                out.push_back(TypeOfPreload(file));
    return out;
}
bool Preloads(int id, uint16_t type) {
    const std::vector<uint16_t> types = PreloadedTypes(id);
    const uint16_t t = type == kTypeHook2 ? uint16_t(kTypeHook) : type;  // both hooks play one file
    return std::find(types.begin(), types.end(), t) != types.end();
}
// The boss a boss level preloads, or 0.
uint16_t BossOf(int id) {
    for (uint16_t t : PreloadedTypes(id))
        if (IsBossType(t))
            return t;
    return 0;
}

// A level whose camera has no left wall (IsLevelWithoutLeftWall) never moves
// the carps' room: they keep to the level's first 320 px wherever the view is
// (a carp further right is pulled back into them at its first step right).
// Such a level keeps its carps in the first screen (a carp there waits on
// the middle line at x 290, beyond the crate), and its
// first arena holds one enemy: a second ghost there zaps a hero held by the
// first.
bool CarpsFirstScreen(int id) { return IsLevelWithoutLeftWall(id) && Preloads(id, kTypeCarp); }

namespace {

// A prop's record, `left` px right of where its x counts from.
AutoStart PropRecord(const Prop& p, int left) {
    AutoStart prop = Record(p.type, left + p.x, p.y);
    prop.param1 = p.hides;
    return prop;
}

void AddRegular(const RegularLevel& level, std::vector<AutoStart>& out) {
    for (const Prop& p : level.props)
        out.push_back(PropRecord(p, 0));
    for (const Foe& h : level.hooks)
        out.push_back(Record(h.kind, h.x, h.y));
    for (const Foe& e : level.opening)
        out.push_back(Enemy(e.kind, e.x, e.y, kArenaEnemy));
    if (!level.opening.empty())
        out.push_back(Lock(kOpeningLock, kRooms[0].top, false));
    for (int a = 0; a < 2; ++a) {
        for (const Foe& e : level.arenas[a])
            out.push_back(Enemy(e.kind, ArenaLeft(a) + e.x, e.y, kArenaEnemy));
        out.push_back(Lock(kArenaLocks[a], kRooms[0].top, false));
    }
    for (const Foe& e : level.free)
        out.push_back(Enemy(e.kind, e.x, e.y, 0));
    out.push_back(Lock(kRooms[0].right - 64, kRooms[0].top, true));
}

// The enemy test level: the regular enemies 100 px apart, then each boss
// with a lock 100 px right of it, which holds the camera with the boss on
// screen until it is gone. A boss beaten while the screen moves on would lie
// off screen, where it is never removed, and hold the level end's lock.
void AddZoo(std::vector<AutoStart>& out) {
    int x = 300;
    for (size_t i = 0; i < std::size(kEnemyTypes); ++i, x += 100)
        out.push_back(Enemy(kEnemyTypes[i], x, kDepths[i % 3], 0));
    x = 1300;
    for (uint16_t t : kBossTypes) {
        out.push_back(Enemy(t, x, 170, 0));
        out.push_back(Lock(x + 100, kRooms[0].top, false));
        x += 250;
    }
    out.push_back(Lock(kRooms[0].right - 64, kRooms[0].top, true));
}

// A boss level's layout, one record a boss: where its boss (the kind its
// level preloads) stands in the boss room, and the props there, both from
// the room's left. The level end's lock stands 300 px into the room.
struct BossLevel {
    LevelId id;
    int x, y;
    std::vector<Prop> props;
};
// clang-format off
const BossLevel kBossLevels[] = {
    {kLevelFuzmireBoss,    220, 170, {}},
    {kLevelPirateShipBoss, 220, 170, {}},
    {kLevelPortTownBoss,   220, 170, {}},
    {kLevelKelpForestBoss, 220, 170, {}},
    // Where the last boss's arena hides large health: three crates out of
    // the fight's way, two behind the hero's start (front and middle lines)
    // and one at the room's right past Ziro, that a player who has lost
    // lives to the ball or a slam can go and break. With one the child who
    // watches won 8 of 10 seeds, with three 10 of 10 (9 of 10 on Super Hero).
    {kLevelZiroBoss,       220, 170, {{kTypeCrate, 40, 200, kHidesLargeHealth}, {kTypeCrate, 40, 170, kHidesLargeHealth}, {kTypeCrate, 280, 200, kHidesLargeHealth}}},
};
// clang-format on
const BossLevel* BossLevelOf(int id) {
    for (const BossLevel& l : kBossLevels)
        if (l.id == id)
            return &l;
    return nullptr;
}

void AddBoss(const BossLevel& level, std::vector<AutoStart>& out) {
    const Box& room = kRooms[1];
    for (const Prop& p : level.props)
        out.push_back(PropRecord(p, room.left));
    out.push_back(Enemy(BossOf(level.id), room.left + level.x, level.y, 0));
    out.push_back(Lock(room.left + 300, room.top, true));
}

}  // namespace

// What a level puts in its start room of its play-field; a level without
// its layout record is named.
void AddLevelCast(const std::string& file, int id, int room, std::vector<AutoStart>& out, Report& report) {
    if (id == kLevelCredits || IsGadgetLevel(id))
        return;  // the credits roll over an empty field; Gadgets bring their own
    if (id == kLevelEnemyZoo) {
        AddZoo(out);
    } else if (IsBossLevel(id) && room == 1) {
        const BossLevel* boss = BossLevelOf(id);
        if (!boss)
            report.Problem(file, "no boss level record for level " + std::to_string(id));
        else if (!BossOf(id))
            report.Problem(file, "level " + std::to_string(id) + " preloads no boss");
        else
            AddBoss(*boss, out);
    } else if (room == 0) {
        if (const RegularLevel* level = RegularLevelOf(id))
            AddRegular(*level, out);
        else
            report.Problem(file, "no level record for level " + std::to_string(id));
    }
}

}  // namespace DataGen
