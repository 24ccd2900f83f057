// The hero, Wembit, in his glove colours and the power gloves, and his
// sidekick, Dorvin, drawn facing right, standing on the picture's bottom row.
// The pose of each of the hero's frames comes from the move whose range of
// frames holds it.
#include <cmath>

#include "Creatures.h"
#include "platformer/HeroFrames.h"

namespace DataGen {
namespace Sprite {

namespace {

// ---- Wembit ------------------------------------------------------------------------------

// Ramps of the hero's palette.
enum { kHeroBody, kHeroFin, kHeroBelly, kHeroGlove, kHeroGold, kHeroWood, kHeroBoard, kHeroButton, kHeroBubble };

// Each value has its own case in DrawHero's switch, so an act added here needs both a row in
// kHeroRanges, to be found, and a case, to be posed; without the case its frames stand in
// HeroPose's default pose. The order of the values carries no meaning, as the search follows the
// table's order.
enum class HeroAct {
    Jab,
    Cross,
    Hook,
    Upper,
    Block,
    Blast,
    Charged,
    Exhale,
    Inhale,
    ChargedWalk,
    Call,
    Defeated,
    Hurt,
    GetUp,
    Idle,
    Bounce,
    Look,
    Juggle,
    Wave,
    Shadowbox,
    Jump,
    AbCharged,
    AbCharging,
    SmallKick,
    BigKick,
    AirKick,
    AirHurt,
    Collapse,
    Victory,
    Walk,
    KnockedDown,
    Stagger,
};

// One move and the frames it fills in each of the hero's two animations, the power gloves' and the
// other gloves'. Both ends of a range belong to it.
struct HeroRange {
    HeroAct act;
    anim::hero::Range frames;  // src/platformer/HeroFrames.h
};

// clang-format off
// Knocked down and stagger come before the victory: in the power gloves'
// animation the victory's range covers their frames too.
const HeroRange kHeroRanges[] = {
    {HeroAct::Jab, anim::hero::kCombo1},              {HeroAct::Cross, anim::hero::kCombo2},
    {HeroAct::Hook, anim::hero::kCombo3},             {HeroAct::Upper, anim::hero::kCombo4},
    {HeroAct::Block, anim::hero::kBlock},             {HeroAct::Blast, anim::hero::kBubbleBlast},
    {HeroAct::Charged, anim::hero::kCharged},         {HeroAct::Exhale, anim::hero::kExhale},
    {HeroAct::Inhale, anim::hero::kInhale},           {HeroAct::ChargedWalk, anim::hero::kChargedWalk},
    {HeroAct::Call, anim::hero::kSidekickCall},       {HeroAct::Defeated, anim::hero::kDefeated},
    {HeroAct::Hurt, anim::hero::kHurt},               {HeroAct::GetUp, anim::hero::kGetUp},
    {HeroAct::Idle, anim::hero::kIdle},               {HeroAct::Bounce, anim::hero::kIdleVariant1},
    {HeroAct::Look, anim::hero::kIdleVariant2},       {HeroAct::Juggle, anim::hero::kIdleVariantItem3},
    {HeroAct::Wave, anim::hero::kIdleVariantItem4},   {HeroAct::Shadowbox, anim::hero::kIdleVariantItem5},
    {HeroAct::Jump, anim::hero::kJump},               {HeroAct::AbCharged, anim::hero::kChargedAB},
    {HeroAct::AbCharging, anim::hero::kChargingAB},   {HeroAct::SmallKick, anim::hero::kSmallJumpKick},
    {HeroAct::BigKick, anim::hero::kBigJumpKick},     {HeroAct::AirKick, anim::hero::kAirKick},
    {HeroAct::AirHurt, anim::hero::kAirHurt},         {HeroAct::Collapse, anim::hero::kCollapse},
    {HeroAct::KnockedDown, anim::hero::kKnockedDown}, {HeroAct::Stagger, anim::hero::kStagger},
    {HeroAct::Victory, anim::hero::kVictory},         {HeroAct::Walk, anim::hero::kWalk},
};
// clang-format on

struct HeroPose {
    // Positions are pixels in the 32 by 48 picture, with y growing downwards. The defaults are the
    // standing pose, so a move sets only what differs. x and y are the body's centre; the gloves
    // and feet have their own places and do not follow when the body is moved.
    double x = 15, y = 27, tilt = 0, puff = 0;
    double frontX = 23, frontY = 31, backX = 6, backY = 31;
    double footBackX = 11, footBackY = 46, footFrontX = 19, footFrontY = 46;
    int eyes = 0;   // 0 open, 1 shut, 2 dazed
    int mouth = 0;  // 0 smile, 1 open, 2 round, 3 shut tight
    double lookX = 1, lookY = 0;
    bool aura = false, stars = false;
    int bubbles = 0;  // how far the blast has gone
    // The number in the whole animation, not within the move; it turns the aura and the stars.
    int frame = 0;
};

// Paints from back to front: the far glove and leg, the tail and top fin, the near leg, then the
// body, the face and the near arm. Changing the order changes what hides what. The tail, top fin
// and legs follow the body's centre but not its tilt, so tilts have to stay small or the parts
// come away from the body.
void DrawHeroBody(Art& a, const HeroPose& p) {
    const double x = p.x, y = p.y;
    a.Glove(p.backX, p.backY, 3.6, kHeroGlove);
    // A leg from the hip to the foot, the foot a flipper.
    auto leg = [&](double hipX, double footX, double footY) {
        // The hip hangs from the body and the foot is placed by the pose, so a body that rises or
        // sinks stretches or shortens the legs while the feet keep their ground.
        a.Limb(hipX, y + 9, footX, footY - 1, 1.8, kHeroFin);
        a.Ellipse(footX + 1, footY - 0.5, 3, 1.6, kHeroFin);
    };
    leg(x - 3, p.footBackX, p.footBackY);
    a.Poly({{x - 7, y + 1}, {x - 15, y - 7}, {x - 12, y + 4}, {x - 15, y + 14}, {x - 7, y + 8}}, kHeroFin);
    a.Poly({{x - 6, y - 9}, {x - 2, y - 19}, {x + 5, y - 10}}, kHeroFin);
    leg(x + 3, p.footFrontX, p.footFrontY);
    // Puff widens the body on both sides, so the face has to move with it: the eye goes forward by
    // half the puff and the mouth by all of it, which keeps the mouth 2.5 pixels inside the front
    // edge.
    a.Oval(x, y, 10.5 + p.puff, 12.5, p.tilt, kHeroBody);
    a.Oval(x + 3 + p.puff / 2, y + 4, 5.5 + p.puff / 2, 7, p.tilt, kHeroBelly, false);
    // A side fin and stripes of darker orange.
    a.Fin(x - 2, y + 1, x - 6, y + 6, 4, kHeroFin);
    const double ex = x + 5 + p.puff / 2, ey = y - 5;
    if (p.eyes == 0)
        a.Eye(ex, ey, 3.5, p.lookX, p.lookY);
    else if (p.eyes == 1)
        a.ShutEye(ex, ey, 3);
    else
        a.CrossEye(ex, ey, 2.5);
    const double mx = x + 8 + p.puff, my = y + 3;
    switch (p.mouth) {
    case 0:
        a.Line(mx - 3, my, mx, my, kInk);
        // One pixel above the line's inner end turns the corner of the mouth up, and makes the
        // smile differ from the mouth shut tight.
        a.Set(int(mx - 4), int(my - 1), kInk);
        break;
    case 1:
        a.FlatEllipse(mx - 1, my + 1, 2.2, 2.2, kPupil);
        break;
    case 2:
        a.FlatEllipse(mx, my, 1.6, 1.6, kPupil);
        break;
    default:
        a.Line(mx - 3, my + 1, mx, my, kInk);
        break;
    }
    // The front arm and glove over the body.
    a.Limb(x + 4, y + 4, p.frontX - 2, p.frontY, 1.4, kHeroBody);
    a.Glove(p.frontX, p.frontY, 4.3, kHeroGlove);
    if (p.bubbles > 0)
        for (int k = 0; k < 3; ++k) {
            // The three bubbles step away from the mouth and wrap after 6 pixels. In the default
            // pose the mouth is at 23, 30, so a count of 1 puts them at x 27, 29 and 31 and y 25,
            // 30 and 35; the third fails the edge test below and is left out.
            const double bx = mx + 3 + ((p.bubbles + 2 * k) % 6), by = my - 4 + 5 * k - (p.bubbles % 3);
            if (bx < a.W() - 1) {
                a.Ellipse(bx, by, 2.2, 2.2, kHeroBubble);
                a.Set(int(bx) - 1, int(by) - 1, kWhite);
            }
        }
    if (p.aura)
        for (int k = 0; k < 4; ++k) {
            // The aura circles the middle of the picture rather than the body, so it holds still
            // when a pose leans or jumps.
            const double ang = 2 * kPi * k / 4 + p.frame * 0.9;
            a.Sparkle(int(16 + std::cos(ang) * 13), int(24 + std::sin(ang) * 20), 1, Shade(kHeroGold, 7));
        }
    if (p.stars)
        for (int k = 0; k < 3; ++k) {
            // The stars do follow the body sideways, but their height is fixed near the top of the
            // picture, on a flat ring 14 pixels wide and 4 high.
            const double ang = 2 * kPi * k / 3 + p.frame * 1.1;
            a.Sparkle(int(x + std::cos(ang) * 7), int(6 + std::sin(ang) * 2), 1, Shade(kHeroGold, 6));
        }
}

// The hero lying on his back, and, when defeated, the sign over him. The
// sign stands low in the picture, just above him: the scenery strips some
// levels lay in front of the play line hide a sprite's top rows.
Art HeroLying(HeroPose p, bool sign) {
    // The pose is a copy, so changing it here leaves the caller's alone. Open eyes become dazed;
    // shut ones stay shut.
    p.eyes = p.eyes == 0 ? 2 : p.eyes;
    Art standing(32, 48);
    DrawHeroBody(standing, p);
    // He is drawn upright and then laid down by a quarter turn. The 0.7 is where the collapse's
    // own shrinking, 1 - 0.3 k, ends, so the last tipping frame and the lying one agree in size;
    // under the sign he is smaller still.
    Art lying = Turned(standing, -kPi / 2, sign ? 0.6 : 0.7);
    if (!sign)
        return lying;
    Art out(32, 48);
    // Flat colours: a shaded board's shade bands could themselves read as
    // letters.
    out.Flat([](double x, double y) { return x < 32 && y > 16 && y < 37; }, kInk);
    // Three boxes, each one pixel inside the last, leave an ink outline and a wooden rim round the
    // board.
    out.Flat([](double x, double y) { return x > 1 && x < 31 && y > 17 && y < 36; }, Shade(kHeroWood, 4));
    out.Flat([](double x, double y) { return x > 2 && x < 30 && y > 18 && y < 35; }, Shade(kHeroBoard, 5));
    SignText(out, "Press", 16, 18, kInk);
    SignText(out, "a", 16, 23, kInk);
    SignText(out, "button", 16, 29, kInk);
    // The hero goes on last and only from row 34 down, so he overlaps no more than the sign's
    // bottom edge and cannot cover its words. Clear pixels are skipped, or they would cut holes in
    // the sign.
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 32; ++x)
            if (lying.Get(x, y) != kClear && y >= 34)
                out.Set(x, y, lying.Get(x, y));
    return out;
}

}  // namespace

// The list must keep the order of the ramp enum above, because the drawing picks its colours by
// that index. Only the fourth entry, kHeroGlove, depends on the gloves; red is the starting value,
// which is why its case does nothing.
std::vector<Rgb> HeroRamps(Gloves gloves) {
    Rgb glove{220, 36, 40};
    switch (gloves) {
    case Gloves::Red:
        break;
    case Gloves::Green:
        glove = {60, 190, 60};
        break;
    case Gloves::Blue:
        glove = {50, 100, 235};
        break;
    case Gloves::Orange:
        glove = {255, 120, 10};
        break;
    case Gloves::Power:
        glove = {255, 215, 40};
        break;
    }
    return {{250, 140, 30}, {200, 80, 20},   {255, 216, 150}, glove,          {255, 230, 90},
            {150, 100, 55}, {245, 238, 215}, {230, 40, 40},   {150, 210, 255}};
}

// Finds the move that holds the frame, bends a standing pose into that move's pose and draws it
// once at the end. Moves that turn the finished drawing, or lay him down, return from inside the
// switch instead.
Art DrawHero(Gloves gloves, int frame) {
    const bool power = gloves == Gloves::Power;
    const HeroRange* range = nullptr;
    // The first range that holds the frame wins, so where ranges overlap the table's order
    // decides. The same frame number can belong to different moves in the two animations, hence
    // the choice of range by gloves.
    for (const HeroRange& r : kHeroRanges) {
        const anim::Frames f = power ? r.frames.power : r.frames.gloves;
        if (frame >= f.first && frame <= f.last) {
            range = &r;
            break;
        }
    }
    HeroPose p;
    p.frame = frame;
    // The power gloves flicker on every third frame of any move; a case below may still overrule
    // this.
    p.aura = power && frame % 3 == 0;
    Art a(32, 48);
    if (!range) {  // frames no sequence plays: standing
        DrawHeroBody(a, p);
        return a;
    }
    const anim::Frames f = power ? range->frames.power : range->frames.gloves;
    // t counts from 0 to n - 1 within the move, so the poses do not depend on where its range
    // starts.
    const int t = frame - f.first, n = f.last - f.first + 1;
    // Worked out for every move, though only the punches and flying kicks use it. In their
    // formulas a reach of 0 is the drawn-back pose and 1 the full blow: the jab's glove goes from
    // x 23 to 28.
    const Moment m{Act::Strike, Blow::Front, t, n, frame};
    const double reach = Reach(m);
    const double bob = Wave(frame, 6);
    // Phase 1 spreads the feet to x 7 and 23 and lifts the front one to 44; phase -1 brings both
    // to 15 and lifts the back one. Whichever is lifted, the other stays at 46. The gloves swing
    // against the feet.
    auto walkLegs = [&](double phase) {
        p.footBackX = 11 - 4 * phase;
        p.footFrontX = 19 + 4 * phase;
        p.footBackY = 46 - (phase < 0 ? 2 * -phase : 0);
        p.footFrontY = 46 - (phase > 0 ? 2 * phase : 0);
        p.backX = 6 + 3 * phase;
        p.frontX = 23 - 3 * phase;
    };
    // Jumping poses: legs tucked or stretched, the body higher in the picture.
    auto inAir = [&](double tuck) {
        // Sets both feet as well as the body, so a case that kicks must call this first and place
        // its kicking foot afterwards. A full tuck puts the feet at 39.
        p.y = 24;
        p.footBackY = 44 - 5 * tuck;
        p.footFrontY = 44 - 5 * tuck;
        p.footBackX = 9;
        p.footFrontX = 20;
    };
    switch (range->act) {
    case HeroAct::Jab:
        p.frontX = 23 + 5 * reach;
        p.frontY = 28 - 2 * reach;
        p.mouth = 3;
        break;
    case HeroAct::Cross:
        // The back glove is painted under the body, so it must travel past the body's front edge
        // at 25.5 to show; at full reach it is at 27.
        p.backX = 6 + 21 * reach;
        p.backY = 31 - 6 * reach;
        p.frontX = 21;
        p.frontY = 33;
        p.tilt = 0.1 * reach;
        p.mouth = 3;
        break;
    case HeroAct::Hook:
        p.frontX = 24 + 3 * reach;
        p.frontY = 34 - 12 * reach;
        p.tilt = 0.12 * reach;
        p.mouth = 3;
        break;
    case HeroAct::Upper:
        p.frontX = 22 + 5 * reach;
        p.frontY = 34 - 18 * reach;
        p.y = 27 - 2 * reach;
        p.tilt = -0.1 * reach;
        p.mouth = reach > 0.9 ? 1 : 3;
        break;
    case HeroAct::Block:
        p.frontX = 23;
        // The guard drops over the last three frames. With 8 frames, t of 5, 6 and 7 gives 23, 26
        // and 29, and every earlier frame 20.
        p.frontY = 20 + (t >= n - 3 ? 3 * (t - (n - 4)) : 0);
        p.backX = 20;
        p.backY = 28;
        p.eyes = 0;
        p.lookY = 0.3;
        p.mouth = 3;
        p.y = 28;
        break;
    case HeroAct::Blast:
        p.mouth = 1;
        p.bubbles = t + 1;
        p.frontY = 35;
        break;
    case HeroAct::Charged:
    case HeroAct::AbCharged:
        p.aura = true;
        p.frontX = 22;
        p.frontY = 26;
        p.backX = 12;
        p.backY = 24;
        p.mouth = 3;
        break;
    case HeroAct::AbCharging:
        p.aura = t % 2 == 0;
        p.y = 29;
        // Trembles 0.6 of a pixel to each side, with the aura lit on the even frames only.
        p.x = 15 + (t % 2 ? 1 : -1) * 0.6;
        p.footBackX = 9;
        p.footFrontX = 21;
        p.mouth = 3;
        break;
    case HeroAct::Exhale:
        p.mouth = 2;
        p.bubbles = t * 2 + 1;
        break;
    case HeroAct::Inhale:
        // The chest swells on the middle frame of every three: puff 3 there and 1.5 on the others.
        p.puff = 1.5 + 1.5 * (t % 3 == 1);
        p.mouth = 2;
        break;
    case HeroAct::ChargedWalk:
        p.aura = true;
        walkLegs(Wave(t, n));
        break;
    case HeroAct::Call:
        p.frontX = 21;
        p.frontY = 10 + 2 * (t % 2);
        p.mouth = 1;
        p.lookY = -0.6;
        break;
    case HeroAct::Defeated:
        p.eyes = 2;
        return HeroLying(p, true);
    case HeroAct::KnockedDown:
        p.eyes = 2;
        p.stars = true;
        return HeroLying(p, false);
    case HeroAct::Hurt:
    case HeroAct::AirHurt: {
        p.eyes = 1;
        p.mouth = 1;
        p.frontX = 20;
        p.frontY = 22;
        if (range->act == HeroAct::AirHurt)
            inAir(0.5);
        // The whole drawing leans back, not just the body's oval, so it has to be drawn before it
        // is turned; returning here keeps the upright pose from being drawn over it.
        DrawHeroBody(a, p);
        return Turned(a, -0.25, 1.0);
    }
    case HeroAct::Stagger:
        p.stars = true;
        p.eyes = 2;
        p.x = 15 + (t % 2 ? 1.5 : -1.5);
        p.tilt = t % 2 ? 0.12 : -0.12;
        break;
    case HeroAct::Collapse:
    case HeroAct::GetUp: {
        // Collapse tips back over and lies; getting up is the same turned round.
        const double k = range->act == HeroAct::Collapse ? double(t) / (n - 1) : 1 - double(t) / (n - 1);
        p.eyes = k > 0.3 ? 2 : 0;
        if (k > 0.85)
            return HeroLying(p, false);
        DrawHeroBody(a, p);
        return Turned(a, -kPi / 2 * k, 1 - 0.3 * k);
    }
    case HeroAct::Idle:
        // Body and front glove sink together by a pixel while the feet stay, which reads as
        // breathing.
        p.y = 27 + (bob > 0.5 ? 1 : 0);
        p.frontY = 31 + (bob > 0.5 ? 1 : 0);
        break;
    case HeroAct::Bounce:
        p.y = 26 + (t % 2);
        p.frontY = 29 + (t % 2);
        p.backY = 29 - (t % 2);
        break;
    case HeroAct::Look:
        p.lookX = t < n / 2 ? 1 : -1;
        break;
    case HeroAct::Juggle:
        // The gloves take the same wave with opposite signs, so one is up while the other is down.
        p.frontX = 22 + 2 * Wave(t, 6);
        p.frontY = 24 + 4 * Wave(t, 4);
        p.backX = 10;
        p.backY = 24 - 4 * Wave(t, 4);
        p.lookY = -0.5;
        break;
    case HeroAct::Wave:
        p.frontX = 22 + 2 * Wave(t, 3);
        p.frontY = 11;
        p.mouth = 1;
        break;
    case HeroAct::Shadowbox:
        // Even frames bring the back glove forward to 18, odd ones push the front glove to 26, so
        // the punches alternate.
        p.frontX = 23 + 3 * (t % 2);
        p.backX = 8 + 10 * ((t + 1) % 2);
        p.backY = 28;
        p.mouth = 3;
        break;
    case HeroAct::Jump:
        // Take-off, rising, the top, falling, then landing.
        if (t == 0 || t >= 6) {
            p.y = 30;
            p.footBackX = 9;
            p.footFrontX = 21;
        } else {
            // Frames 1 to 3 have the legs fully tucked, 4 and 5 let them down to 42.5; the first
            // frame and those from 6 on crouch instead.
            inAir(t <= 3 ? 1.0 : 0.3);
            p.frontY = t <= 3 ? 22 : 28;
        }
        break;
    case HeroAct::SmallKick:
    case HeroAct::BigKick:
        // A flying kick: the front foot out into the attack box.
        inAir(0.8);
        p.footFrontX = 20 + 8 * reach;
        p.footFrontY = 40 - 8 * reach;
        p.tilt = -0.15 * reach;
        p.mouth = 3;
        if (range->act == HeroAct::BigKick)
            p.aura = true;
        break;
    case HeroAct::AirKick:
        inAir(0.6);
        p.footFrontX = 26;
        p.footFrontY = 36;
        p.tilt = 0.2;
        p.mouth = 3;
        break;
    case HeroAct::Victory:
        p.frontX = 22;
        p.frontY = 9 + (t % 2);
        p.backX = 9;
        p.backY = 10 + ((t + 1) % 2);
        // He blinks on the last of every six frames and hops two pixels on the second of every
        // four, so the two rarely fall together.
        p.eyes = t % 6 == 5 ? 1 : 0;
        p.mouth = 1;
        p.y = 27 - (t % 4 == 1 ? 2 : 0);
        break;
    case HeroAct::Walk:
        walkLegs(Wave(t, n));
        p.y = 27 - (t % 4 == 1 || t % 4 == 3 ? 1 : 0);
        break;
    }
    DrawHeroBody(a, p);
    return a;
}

// ---- Dorvin --------------------------------------------------------------------------------------
//
// The sidekick: the light blue fish of the cut-scenes, diving in across the
// screen in a leap that rises and falls over the animation's ten frames.

std::vector<Rgb> DorvinRamps() { return {{90, 170, 230}, {40, 70, 120}, {210, 240, 255}, {255, 230, 90}}; }

// One turn of the sine and cosine takes ten frames, so frame 10 would equal frame 0. Frame 0 lies
// 5 pixels below the middle of the picture and frame 5 lies 5 above it.
Art DrawDorvin(int frame, int w, int h) {
    Art a(w, h);
    const double t = frame / 10.0;
    const double cx = w / 2.0, cy = h / 2.0 + 5 * std::cos(2 * kPi * t), tilt = 0.45 * std::sin(2 * kPi * t);
    const double c = std::cos(tilt), s = std::sin(tilt);
    // Turns an offset from the body's centre by the tilt, so that fins, eye and mouth stay in
    // place on the tilted body. Give new parts their place through this rather than from cx and
    // cy.
    auto at = [&](double dx, double dy) { return Pt{cx + dx * c - dy * s, cy + dx * s + dy * c}; };
    const Pt tail = at(-14, 0), t1 = at(-22, -8), t2 = at(-19, 0), t3 = at(-22, 8);
    // Tail and top fin go on before the body, which then covers their roots. The plain numbers are
    // places in DorvinRamps: 0 the body, 1 the fins, 2 the belly and the bubbles.
    a.Poly({tail, t1, t2, t3}, 1);
    const Pt d0 = at(-6, -7), d1 = at(0, -14), d2 = at(5, -7);
    a.Poly({d0, d1, d2}, 1);
    a.Oval(cx, cy, 15, 8.5, tilt, 0);
    const Pt belly = at(3, 3);
    a.Oval(belly.x, belly.y, 9, 4, tilt, 2, false);
    // The tip beats up to 2 pixels up and down at a pace of its own, apart from the leap.
    const Pt fin = at(-2, 2), finTip = at(-7, 7 + 2 * std::sin(frame * 1.3));
    a.Fin(fin.x, fin.y, finTip.x, finTip.y, 4, 1);
    const Pt eye = at(8, -2), mouth = at(13, 2);
    a.Eye(eye.x, eye.y, 3, 1, 0);
    a.Line(mouth.x - 3, mouth.y, mouth.x, mouth.y - 1, kInk);
    // A splash of bubbles behind.
    for (int k = 0; k < 2; ++k) {
        // The bubbles keep to x 3 to 10, behind him, and wrap after 8: frame 0 has them at 3 and
        // 8, frame 1 at 6 and 3. They rise and fall with the body but ignore its tilt.
        const int bx = int(3 + ((frame * 3 + 5 * k) % 8)), by = int(cy + 6 - 7 * k);
        a.Ellipse(bx, by, 1.8, 1.8, 2);
    }
    return a;
}

}  // namespace Sprite
}  // namespace DataGen
