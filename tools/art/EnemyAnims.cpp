// The regular enemies' and the bosses' animations: one table line a creature
// with the pose each range of its frames (src/enemies/EnemyFrames.h) is drawn
// in and where that range's blow strikes, drawn by Sprites.h.
//
// Each frame shows the pose of the sequences that play it. Unflipped, an
// enemy faces left (its class flips it when the hero is to its right). The
// feet are at the origin: rect 0 a feet box whose bottom is 0, rect 1 the
// body with its bottom on the hero's body bottom, so an enemy on the hero's
// line stands level with it; rect 2 the attack box on the frames an attack
// plays.
#include <string>
#include <vector>

#include "AnimArt.h"
#include "enemies/EnemyFrames.h"

namespace DataGen {

using namespace AnimArt;

namespace {

// WindUp: the frames before a blow, where the creature gathers itself for
// it (drawn as a striking creature whose blow is not out yet).
enum class Pose { Stand, Walk, WindUp, Punch, Hurt, Fall, Lie };
// Where rect 2 lies: nowhere to speak of, in front, far in front (a blade
// that strikes from a step away), under the body (a jump lands there),
// round the body (a zap reaches out of it), at the mouth (a bite or a grab;
// bubbles start there), or further in front (a long arm).
enum class Strike { None, Front, Long, Under, Around, Mouth, Reach };

// A range of frames (src/enemies/EnemyFrames.h) and the pose it is drawn in.
struct PoseRange {
    anim::Frames frames;
    Pose pose;
    Strike strike;
    // In front: how far ahead of the centre the box reaches; round the body:
    // how far past it. 0 for the usual short reach.
    // A class that strikes from a distance needs the box to reach the hero's
    // near side from the farthest body-centre gap its states attack from,
    // less the hero's half width (16): the punk from its waiting point 40
    // (+5) px off the hero's centre, the yoush from touch + 20, the snapper
    // from touch + 20, the eel from touch + 15, the ikuzo from touch + 30
    // (touch is both half widths, 30 to 35 px).
    int reach = 0;
    // The blow is out on every frame of the range, not swung out and back
    // across it: a range of the frames a blow lands on, its wind-up and
    // follow-through in the ranges beside it.
    bool out = false;
};

struct EnemyAnimDef {
    const char* name;
    const char* tag;
    int frames;
    int width, height;
    uint16_t colour;  // BGR555
    std::vector<PoseRange> ranges;
    int hover = 0;  // pixels the picture and the body float above the feet
    // The feet box 2 px wider than the body on each side, for a class that
    // keeps its feet box inside a room the size of the view (the carp): with
    // the usual half-width feet its body and picture would stand up to 11 px
    // past the view's edge, and the body's odd pixel and the flip want the
    // margin at the right.
    bool bodyWideFeet = false;
};
// A boss fights between its room's walls. The usual feet box reaches a
// pixel further right of the origin than left, so it moves a pixel when the
// creature turns; a boss that turned beside a wall had its feet a pixel
// inside it, and its next step up read the wall at the box's top edge and
// pushed it down into the floor, where it stood for the rest of the fight
// (the Tickler, pressed against the right wall by a masher). A boss's feet
// box reaches as far either way.
bool IsBoss(const char* file) {
    for (const char* boss :
         {anim::tickler::kFile, anim::vozi::kFile, anim::zevovode::kFile, anim::duzoda_zive::kFile, anim::ziro::kFile})
        if (std::string(file) == boss)
            return true;
    return false;
}

// clang-format off
const EnemyAnimDef kEnemyAnims[] = {
    {anim::eel::kFile, "EEL", anim::eel::kFrameCount, 48, 32, 0x0AA5, {
        {anim::eel::kHurt, Pose::Hurt, Strike::None},
        {anim::eel::kWait, Pose::Stand, Strike::None},
        {anim::eel::kPunch1, Pose::Punch, Strike::Front, 40},
        {anim::eel::kSpareStand, Pose::Stand, Strike::None},
        {anim::eel::kKnockedOutFall, Pose::Fall, Strike::None},
        {anim::eel::kLieStill, Pose::Lie, Strike::None},
        {anim::eel::kFall, Pose::Fall, Strike::None},
        {anim::eel::kSpareLie, Pose::Lie, Strike::None},
        {anim::eel::kGetUp, Pose::Hurt, Strike::None},
        {anim::eel::kLieElectrified, Pose::Lie, Strike::Around},
        {anim::eel::kPunch2, Pose::Punch, Strike::Front, 40},
        {anim::eel::kWalk, Pose::Walk, Strike::None},
    }, 0},
    {anim::red_snapper::kFile, "SNAP", anim::red_snapper::kFrameCount, 40, 40, 0x001A, {
        {anim::red_snapper::kSwipe, Pose::Punch, Strike::Front, 42},
        {anim::red_snapper::kJumpUp, Pose::Stand, Strike::None},
        {anim::red_snapper::kJumpFall, Pose::Punch, Strike::Under},
        {anim::red_snapper::kJumpLand, Pose::Stand, Strike::None},
        {anim::red_snapper::kHurt, Pose::Hurt, Strike::None},
        {anim::Join(anim::red_snapper::kWait, anim::red_snapper::kSpareStand), Pose::Stand, Strike::None},
        {anim::red_snapper::kKnockedOutFall, Pose::Fall, Strike::None},
        {anim::red_snapper::kLieStill, Pose::Lie, Strike::None},
        {anim::red_snapper::kWalk, Pose::Walk, Strike::None},
    }, 0},
    {anim::yoush::kFile, "YOUSH", anim::yoush::kFrameCount, 32, 48, 0x7E00, {
        {anim::Join(anim::yoush::kSwing1, anim::yoush::kSwing2), Pose::Punch, Strike::Front, 38},
        {anim::yoush::kHurt, Pose::Hurt, Strike::None},
        {anim::Join(anim::yoush::kWait, anim::yoush::kSpareStand), Pose::Stand, Strike::None},
        {anim::yoush::kKnockedOut, Pose::Fall, Strike::None},
        {anim::yoush::kLieStill, Pose::Lie, Strike::None},
        {anim::yoush::kWalk, Pose::Walk, Strike::None},
    }},
    // The bosses, larger. Ziro's body slam strikes as he lands (10-11); on
    // the rest of it (12-17) he lies where he fell, a hero beside him
    // unhurt, so one who stepped off his lane comes back to hit him.
    {anim::ziro::kFile, "ZIRO", anim::ziro::kFrameCount, 64, 64, 0x0010, {
        {anim::ziro::kPhaseChange2, Pose::Hurt, Strike::None},
        {anim::Join(anim::ziro::kLeap, anim::ziro::kDrop), Pose::Stand, Strike::None},
        {anim::ziro::kSlamStrike, Pose::Fall, Strike::Around},
        {anim::ziro::kSlamLie, Pose::Fall, Strike::None},
        {anim::ziro::kPhaseChange1, Pose::Hurt, Strike::None},
        {anim::ziro::kRest, Pose::Stand, Strike::None},
        {anim::Join(anim::ziro::kHurt, anim::ziro::kBallHurt), Pose::Hurt, Strike::None},
        {anim::Join(anim::ziro::kStand, anim::ziro::kHover), Pose::Stand, Strike::None},
        {anim::ziro::kSwing3, Pose::Punch, Strike::Front},
        {anim::ziro::kHurtLow, Pose::Hurt, Strike::None},
        {anim::ziro::kDefeated, Pose::Fall, Strike::None},
        {anim::ziro::kLyingDefeated, Pose::Lie, Strike::None},
        {anim::ziro::kDizzy, Pose::Stand, Strike::None},
        {anim::Join(anim::ziro::kSwing1, anim::ziro::kSwing2), Pose::Punch, Strike::Front},
        {anim::Join(anim::ziro::kRollSpare, anim::ziro::kRoll), Pose::Fall, Strike::Around},
        {anim::ziro::kSpareStand, Pose::Stand, Strike::None},
        {anim::Join(anim::ziro::kWalk, anim::ziro::kCharge), Pose::Walk, Strike::None},
    }},
    // Wide: its body reaches the hero it keeps 75 px away.
    {anim::duzoda_zive::kFile, "DUZODA", anim::duzoda_zive::kFrameCount, 112, 80, 0x4010, {
        {anim::Join(anim::duzoda_zive::kChange, anim::duzoda_zive::kSpareChange), Pose::Hurt, Strike::None},
        {anim::Join(anim::duzoda_zive::kWind, anim::duzoda_zive::kBelch), Pose::Stand, Strike::None},
        {anim::duzoda_zive::kBurp, Pose::Punch, Strike::Mouth},
        {anim::duzoda_zive::kGulpHurt, Pose::Hurt, Strike::None},
        {anim::duzoda_zive::kSwipeLow, Pose::Punch, Strike::Reach},
        {anim::duzoda_zive::kSpareStand, Pose::Stand, Strike::None},
        {anim::duzoda_zive::kSwipeHigh, Pose::Punch, Strike::Reach},
        {anim::duzoda_zive::kHurt, Pose::Hurt, Strike::None},
        {anim::duzoda_zive::kIdle, Pose::Stand, Strike::None},
        {anim::duzoda_zive::kDefeated, Pose::Fall, Strike::None},
        {anim::duzoda_zive::kLie, Pose::Lie, Strike::None},
        {anim::Join(anim::duzoda_zive::kRest, anim::duzoda_zive::kFall), Pose::Stand, Strike::None},
        {anim::duzoda_zive::kSlam, Pose::Fall, Strike::Around},
    }},
    {anim::zevovode::kFile, "ZEVO", anim::zevovode::kFrameCount, 64, 64, 0x3C0F, {
        {anim::Join(anim::zevovode::kPhaseChangeEnd, anim::zevovode::kPhaseChange), Pose::Hurt, Strike::None},
        {anim::Join(anim::zevovode::kBlowEnd, anim::zevovode::kBlow), Pose::Stand, Strike::None},
        {anim::Join(anim::zevovode::kSuckHold, anim::zevovode::kSpit), Pose::Punch, Strike::Mouth},
        {anim::Join(anim::zevovode::kChew, anim::zevovode::kSwallow), Pose::Stand, Strike::None},
        {anim::zevovode::kBite, Pose::Punch, Strike::Front},
        {anim::zevovode::kGape, Pose::Stand, Strike::None},
        {anim::zevovode::kHurt, Pose::Hurt, Strike::None},
        {anim::zevovode::kHover, Pose::Stand, Strike::None},
        {anim::zevovode::kHurtGetUp, Pose::Hurt, Strike::None},
        {anim::zevovode::kHurtFall, Pose::Fall, Strike::None},
        {anim::zevovode::kLyingDefeated, Pose::Lie, Strike::None},
        {anim::zevovode::kSpareStand, Pose::Stand, Strike::None},
        {anim::Join(anim::zevovode::kRebound, anim::zevovode::kCharge), Pose::Walk, Strike::Around},
        {anim::zevovode::kLaunch, Pose::Stand, Strike::None},
        {anim::Join(anim::zevovode::kSwim, anim::zevovode::kSpitOut), Pose::Walk, Strike::None},
    }},
    // Two bosses that fight from their body's whole width away: the slashes,
    // knock-down and spin reach the hero there; the lip thrust from 164 px.
    // Each slash strikes once, on the frame after its long wind-up (14 and
    // 24), and the knock-down on the middle of its swing: a box on every
    // frame of a slash would hit a hero left open by it again each update.
    {anim::tickler::kFile, "TICKLER", anim::tickler::kFrameCount, 64, 64, 0x025F, {
        {anim::tickler::kPhaseChange, Pose::Stand, Strike::None},
        {anim::tickler::kSlash1WindUp, Pose::WindUp, Strike::None},
        {anim::tickler::kSlash1Strike, Pose::Punch, Strike::Front, 72},
        {anim::tickler::kSlash1Follow, Pose::Punch, Strike::None},
        {anim::tickler::kSlash2WindUp, Pose::WindUp, Strike::None},
        {anim::tickler::kSlash2Strike, Pose::Punch, Strike::Front, 72},
        {anim::tickler::kSlash2Follow, Pose::Punch, Strike::None},
        {anim::tickler::kBlock, Pose::Stand, Strike::None},
        {anim::tickler::kHurt, Pose::Hurt, Strike::None},
        {anim::Join(anim::tickler::kStand, anim::tickler::kSpareStand), Pose::Stand, Strike::None},
        {anim::tickler::kKnockedOut, Pose::Fall, Strike::None},
        {anim::tickler::kLying, Pose::Lie, Strike::None},
        {anim::tickler::kWalk, Pose::Walk, Strike::None},
        {anim::tickler::kSpin, Pose::Punch, Strike::Around, 40},
        {anim::tickler::kKnockDownWindUp, Pose::WindUp, Strike::None},
        {anim::tickler::kKnockDownStrike, Pose::Punch, Strike::Front, 72, true},
        {anim::tickler::kKnockDownFollow, Pose::Punch, Strike::None},
    }},
    // The lip thrust strikes once it is out (52-55), the strike on its last
    // two frames, so a hero sees both coming.
    {anim::vozi::kFile, "VOZI", anim::vozi::kFrameCount, 64, 64, 0x1CE7, {
        {anim::Join(anim::vozi::kModeChange, anim::vozi::kBlock), Pose::Stand, Strike::None},
        {anim::vozi::kHurt, Pose::Hurt, Strike::None},
        {anim::Join(anim::vozi::kStand, anim::vozi::kSpareStand), Pose::Stand, Strike::None},
        {anim::vozi::kKnockedOut, Pose::Fall, Strike::None},
        {anim::vozi::kLying, Pose::Lie, Strike::None},
        {anim::vozi::kLipThrustWindUp, Pose::WindUp, Strike::None},
        {anim::vozi::kLipThrustOut, Pose::Punch, Strike::Front, 160, true},
        {anim::vozi::kStrikeWindUp, Pose::WindUp, Strike::None},
        {anim::vozi::kStrikeOut, Pose::Punch, Strike::Front, 0, true},
        {anim::vozi::kWalk, Pose::Walk, Strike::None},
        {anim::vozi::kChomp, Pose::Punch, Strike::Front},
    }},
    {anim::willie::kFile, "WILLIE", anim::willie::kFrameCount, 32, 48, 0x2E8B, {
        {anim::Join(anim::willie::kSwing1, anim::willie::kSwing2), Pose::Punch, Strike::Long},
        {anim::willie::kHurt, Pose::Hurt, Strike::None},
        {anim::Join(anim::willie::kWait, anim::willie::kSpareStand), Pose::Stand, Strike::None},
        {anim::willie::kKnockedOut, Pose::Fall, Strike::None},
        {anim::willie::kLying, Pose::Lie, Strike::None},
        {anim::willie::kWalk, Pose::Walk, Strike::None},
    }, 10},
    {anim::jellyfish::kFile, "JELLY", anim::jellyfish::kFrameCount, 40, 48, 0x7D7F, {
        {anim::jellyfish::kZap, Pose::Stand, Strike::Around},
        {anim::jellyfish::kHurt, Pose::Hurt, Strike::None},
        {anim::jellyfish::kHover, Pose::Stand, Strike::None},
        {anim::jellyfish::kKnockedOutFall, Pose::Fall, Strike::None},
        {anim::jellyfish::kKnockedOutLie, Pose::Lie, Strike::None},
        {anim::jellyfish::kWalk, Pose::Walk, Strike::None},
    }, 10},
    {anim::skeleton_tuna::kFile, "TUNA", anim::skeleton_tuna::kFrameCount, 40, 48, 0x6B5A, {
        {anim::Join(anim::skeleton_tuna::kSlash, anim::skeleton_tuna::kLunge), Pose::Punch, Strike::Long},
        {anim::skeleton_tuna::kHurt, Pose::Hurt, Strike::None},
        {anim::skeleton_tuna::kWait, Pose::Stand, Strike::None},
        {anim::skeleton_tuna::kKnockedOutFall, Pose::Fall, Strike::None},
        {anim::skeleton_tuna::kKnockedOutLie, Pose::Lie, Strike::None},
        {anim::skeleton_tuna::kWalk, Pose::Walk, Strike::None},
    }, 0},
    {anim::carp::kFile, "CARP", anim::carp::kFrameCount, 40, 40, 0x02BF, {
        {anim::carp::kCharge, Pose::Punch, Strike::Front},
        {anim::carp::kGuard, Pose::Stand, Strike::None},
        {anim::carp::kHurt, Pose::Hurt, Strike::None},
        {anim::carp::kIdle, Pose::Stand, Strike::None},
        {anim::Join(anim::carp::kFallOver, anim::carp::kKnockedOut), Pose::Fall, Strike::None},
        {anim::carp::kLie, Pose::Lie, Strike::None},
        {anim::carp::kWalk, Pose::Walk, Strike::None},
    }, 0, true},
    {anim::ikuzo::kFile, "IKUZO", anim::ikuzo::kFrameCount, 32, 48, 0x5C0F, {
        {anim::Join(anim::ikuzo::kPunch, anim::ikuzo::kDashPunch), Pose::Punch, Strike::Front, 48},
        {anim::ikuzo::kHurt, Pose::Hurt, Strike::None},
        {anim::Join(anim::ikuzo::kWait, anim::ikuzo::kSpareStand), Pose::Stand, Strike::None},
        {anim::ikuzo::kKnockedOut, Pose::Fall, Strike::None},
        {anim::ikuzo::kLieStill, Pose::Lie, Strike::None},
        {anim::ikuzo::kWalk, Pose::Walk, Strike::None},
    }},
    {anim::anchovy_punk::kFile, "PUNK", anim::anchovy_punk::kFrameCount, 32, 48, 0x4A52, {
        {anim::anchovy_punk::kDodge, Pose::Stand, Strike::None},
        {anim::anchovy_punk::kHurt, Pose::Hurt, Strike::None},
        {anim::anchovy_punk::kWait, Pose::Stand, Strike::None},
        {anim::anchovy_punk::kKick, Pose::Punch, Strike::Front, 34},
        {anim::anchovy_punk::kKnockedDown, Pose::Fall, Strike::None},
        {anim::anchovy_punk::kLie, Pose::Lie, Strike::None},
        {anim::anchovy_punk::kPunch, Pose::Punch, Strike::Front, 34},
        {anim::anchovy_punk::kWalk, Pose::Walk, Strike::None},
    }},
};
// clang-format on

const PoseRange* RangeOf(const EnemyAnimDef& def, int frame) {
    for (const PoseRange& r : def.ranges)
        if (frame >= r.frames.first && frame <= r.frames.last)
            return &r;
    return nullptr;
}

Picture DrawEnemyPose(const EnemyAnimDef& def, Pose pose, int frame) {
    const PoseRange* range = RangeOf(def, frame);
    Sprite::Moment m{Sprite::Act::Stand, Sprite::Blow::None, 0, 1, frame};
    switch (pose) {
    case Pose::Stand:
        m.act = Sprite::Act::Stand;
        break;
    case Pose::Walk:
        m.act = Sprite::Act::Walk;
        break;
    case Pose::WindUp:
        m.act = Sprite::Act::Strike;
        m.windUp = true;
        break;
    case Pose::Punch:
        m.act = Sprite::Act::Strike;
        break;
    case Pose::Hurt:
        m.act = Sprite::Act::Hurt;
        break;
    case Pose::Fall:
        m.act = Sprite::Act::Fall;
        break;
    case Pose::Lie:
        m.act = Sprite::Act::Lie;
        break;
    }
    // The blow is drawn where rect 2 lies (BuildEnemyFrame).
    switch (range ? range->strike : Strike::None) {
    case Strike::None:
        break;
    case Strike::Front:
    case Strike::Long:
        m.blow = Sprite::Blow::Front;
        break;
    case Strike::Under:
        m.blow = Sprite::Blow::Under;
        break;
    case Strike::Around:
        m.blow = Sprite::Blow::Around;
        break;
    case Strike::Mouth:
        m.blow = Sprite::Blow::Mouth;
        break;
    case Strike::Reach:
        m.blow = Sprite::Blow::Reach;
        break;
    }
    if (range && !range->out) {
        m.step = frame - range->frames.first;
        m.steps = range->frames.last - range->frames.first + 1;
    }
    Sprite::Art art(def.width, def.height);
    Sprite::DrawCreature(def.name, def.width, def.height, m, art);
    Picture p = FromArt(art);
    Tag(p, frame);
    return p;
}

AnimFrameBlock BuildEnemyFrame(const EnemyAnimDef& def, int frame) {
    const PoseRange* range = RangeOf(def, frame);
    const Pose pose = range ? range->pose : Pose::Stand;
    const Strike strike = range ? range->strike : Strike::None;
    const Picture p = DrawEnemyPose(def, pose, frame);
    const int16_t w = int16_t(def.width), h = int16_t(def.height);
    // A floating enemy's picture, body and attack lift off the feet line;
    // its feet box stays on it.
    const int16_t up = int16_t(def.hover);
    const AnimRect body{int16_t(-w / 2), int16_t(w / 2 - 1), int16_t(-h - up), int16_t(-1 - up)};
    AnimRect attack{0, 0, 0, 0};
    switch (strike) {
    case Strike::None:
        break;
    case Strike::Front:
        attack = {int16_t(-w / 2 - 7), int16_t(-w / 4), int16_t(-h * 3 / 4 - up), int16_t(-h / 4 - up)};
        break;
    case Strike::Long:
        attack = {int16_t(-w / 2 - 24), int16_t(-w / 4), int16_t(-h * 3 / 4 - up), int16_t(-h / 4 - up)};
        break;
    case Strike::Under:
        attack = {body.left, body.right, int16_t(-h / 2 - up), int16_t(-up)};
        break;
    case Strike::Around:
        attack = {int16_t(body.left - 4), int16_t(body.right + 4), int16_t(-h - 4 - up), int16_t(4 - up)};
        break;
    case Strike::Mouth:
        attack = {int16_t(-w / 2 - 8), int16_t(-w / 2 + 8), int16_t(-40 - up), int16_t(-24 - up)};
        break;
    case Strike::Reach:
        attack = {-90, int16_t(-w / 4), int16_t(-h * 3 / 4 - up), int16_t(-h / 4 - up)};
        break;
    }
    if (range && range->reach > 0) {
        if (strike == Strike::Front)
            attack.left = int16_t(-range->reach);
        else if (strike == Strike::Around)
            attack = {int16_t(body.left - range->reach), int16_t(body.right + range->reach), int16_t(-h - 4 - up),
                      int16_t(4 - up)};
    }
    const int16_t feetRight = int16_t(IsBoss(def.name) ? w / 4 : w / 4 - 1);
    const AnimRect feet = def.bodyWideFeet ? AnimRect{int16_t(body.left - 2), int16_t(body.right + 2), -6, 0}
                                           : AnimRect{int16_t(-w / 4), feetRight, -6, 0};
    const AnimRect rects[3] = {feet, body, attack};
    return CellBlock(p, Origin{-w / 2, -h - up}, rects);
}

Bytes BuildEnemyAnim(const EnemyAnimDef& def) {
    std::vector<AnimFrameBlock> blocks;
    std::vector<size_t> records;
    for (int f = 0; f < def.frames; ++f) {
        records.push_back(blocks.size());
        blocks.push_back(BuildEnemyFrame(def, f));
    }
    return AssembleAnim(Sprite::RampPalette(Sprite::CreatureRamps(def.name)), blocks, records);
}

}  // namespace

void WriteEnemyAnims(const Layout& layout, Report& report) {
    for (const EnemyAnimDef& def : kEnemyAnims)
        WriteFile(DataPath(layout, def.name), BuildEnemyAnim(def), report);
}

// Every frame their classes play, each standing on its feet.
void CheckEnemyAnims(const Layout& layout, Report& report) {
    for (const EnemyAnimDef& def : kEnemyAnims) {
        Bytes file;
        if (!ReadCheckedAnim(layout, def.name, size_t(def.frames), file, report))
            continue;
        for (int f = 0; f < def.frames; ++f) {
            AnimRect feet;
            if (!ReadAnimFrameRect(file, uint32_t(f), 0, feet) || feet.bottom != 0) {
                report.Problem(DataPath(layout, def.name),
                               "frame " + std::to_string(f) + ": the feet box does not end at the feet");
                break;
            }
        }
    }
}

}  // namespace DataGen
