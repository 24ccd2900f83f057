// The hero, his sidekick and every enemy and boss, each a short drawing over
// the sprite painter. Every creature is drawn facing right, standing on the
// picture's bottom row (a floating one fills its picture, which its
// animation lifts); the enemies' pictures are then mirrored, as the enemies
// face left unflipped. A creature that leans, falls or lies is its standing
// picture turned.
#include <cmath>

#include "Sprites.h"
#include "platformer/HeroFrames.h"

namespace DataGen {
namespace Sprite {

namespace {

const double kPi = 3.14159265358979323846;

// 0 at the ends of a sequence, 1 in its middle: how far a blow is thrown.
double Reach(const Moment& m) {
    if (m.steps <= 1)
        return 1;
    const double t = double(m.step) / (m.steps - 1);
    return std::sin(t * kPi) > 0.5 ? 1.0 : std::sin(t * kPi) * 2;
}
// A small wave for idle motion and steps.
double Wave(int frame, int period) { return std::sin(2 * kPi * frame / period); }

// Dazed eyes on the frames a creature is hit, falls or lies.
bool Dazed(const Moment& m) { return m.act == Act::Hurt || m.act == Act::Fall || m.act == Act::Lie; }

// The pose turns of hurt, falling and lying creatures (they tip backwards,
// away from the way they face). A creature longer than it is tall lies belly
// up, as a fish knocked out does; a tall one lies on its back.
Art TurnForAct(const Art& standing, Act act) {
    int x0, y0, x1, y1;
    if (!standing.Bounds(x0, y0, x1, y1))
        return standing;
    const double across = x1 - x0 + 1, tall = y1 - y0 + 1;
    const bool wide = across > tall * 1.15;
    switch (act) {
    case Act::Hurt:
        return Turned(standing, -0.22, 1.0);
    case Act::Fall:
        return Turned(standing, wide ? -0.35 : -0.85, 0.95);
    case Act::Lie: {
        if (wide) {
            Art a = standing;
            a.FlipVertical();
            return Turned(a, 0, 1.0);
        }
        const double room = standing.W() - 2;
        return Turned(standing, -kPi / 2, tall > room ? room / tall : 1.0);
    }
    default:
        return standing;
    }
}

// Sparks round the body: a zap or a spin.
void Zaps(Art& a, int frame, int ramp) {
    const int w = a.W(), h = a.H();
    for (int k = 0; k < 6; ++k) {
        const double ang = 2 * kPi * k / 6 + frame * 0.7;
        const int x = int(w / 2 + std::cos(ang) * (w / 2 - 3)), y = int(h / 2 + std::sin(ang) * (h / 2 - 3));
        a.Sparkle(x, y, 2, Shade(ramp, 7));
        a.Set(x, y, kWhite);
    }
}

// ---- Wembit ------------------------------------------------------------------------------

// Ramps of the hero's palette.
enum { kHeroBody, kHeroFin, kHeroBelly, kHeroGlove, kHeroGold, kHeroWood, kHeroBoard, kHeroButton, kHeroBubble };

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
    double x = 15, y = 27, tilt = 0, puff = 0;
    double frontX = 23, frontY = 31, backX = 6, backY = 31;
    double footBackX = 11, footBackY = 46, footFrontX = 19, footFrontY = 46;
    int eyes = 0;   // 0 open, 1 shut, 2 dazed
    int mouth = 0;  // 0 smile, 1 open, 2 round, 3 shut tight
    double lookX = 1, lookY = 0;
    bool aura = false, stars = false;
    int bubbles = 0;  // how far the blast has gone
    int frame = 0;
};

void DrawHeroBody(Art& a, const HeroPose& p) {
    const double x = p.x, y = p.y;
    a.Glove(p.backX, p.backY, 3.6, kHeroGlove);
    // A leg from the hip to the foot, the foot a flipper.
    auto leg = [&](double hipX, double footX, double footY) {
        a.Limb(hipX, y + 9, footX, footY - 1, 1.8, kHeroFin);
        a.Ellipse(footX + 1, footY - 0.5, 3, 1.6, kHeroFin);
    };
    leg(x - 3, p.footBackX, p.footBackY);
    a.Poly({{x - 7, y + 1}, {x - 15, y - 7}, {x - 12, y + 4}, {x - 15, y + 14}, {x - 7, y + 8}}, kHeroFin);
    a.Poly({{x - 6, y - 9}, {x - 2, y - 19}, {x + 5, y - 10}}, kHeroFin);
    leg(x + 3, p.footFrontX, p.footFrontY);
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
            const double bx = mx + 3 + ((p.bubbles + 2 * k) % 6), by = my - 4 + 5 * k - (p.bubbles % 3);
            if (bx < a.W() - 1) {
                a.Ellipse(bx, by, 2.2, 2.2, kHeroBubble);
                a.Set(int(bx) - 1, int(by) - 1, kWhite);
            }
        }
    if (p.aura)
        for (int k = 0; k < 4; ++k) {
            const double ang = 2 * kPi * k / 4 + p.frame * 0.9;
            a.Sparkle(int(16 + std::cos(ang) * 13), int(24 + std::sin(ang) * 20), 1, Shade(kHeroGold, 7));
        }
    if (p.stars)
        for (int k = 0; k < 3; ++k) {
            const double ang = 2 * kPi * k / 3 + p.frame * 1.1;
            a.Sparkle(int(x + std::cos(ang) * 7), int(6 + std::sin(ang) * 2), 1, Shade(kHeroGold, 6));
        }
}

// The hero lying on his back, and, when defeated, the sign over him. The
// sign stands low in the picture, just above him: the scenery strips some
// levels lay in front of the play line hide a sprite's top rows.
Art HeroLying(HeroPose p, bool sign) {
    p.eyes = p.eyes == 0 ? 2 : p.eyes;
    Art standing(32, 48);
    DrawHeroBody(standing, p);
    Art lying = Turned(standing, -kPi / 2, sign ? 0.6 : 0.7);
    if (!sign)
        return lying;
    Art out(32, 48);
    // Flat colours: a shaded board's shade bands could themselves read as
    // letters.
    out.Flat([](double x, double y) { return x < 32 && y > 16 && y < 37; }, kInk);
    out.Flat([](double x, double y) { return x > 1 && x < 31 && y > 17 && y < 36; }, Shade(kHeroWood, 4));
    out.Flat([](double x, double y) { return x > 2 && x < 30 && y > 18 && y < 35; }, Shade(kHeroBoard, 5));
    SignText(out, "Press", 16, 18, kInk);
    SignText(out, "a", 16, 23, kInk);
    SignText(out, "button", 16, 29, kInk);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 32; ++x)
            if (lying.Get(x, y) != kClear && y >= 34)
                out.Set(x, y, lying.Get(x, y));
    return out;
}

}  // namespace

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

Art DrawHero(Gloves gloves, int frame) {
    const bool power = gloves == Gloves::Power;
    const HeroRange* range = nullptr;
    for (const HeroRange& r : kHeroRanges) {
        const anim::Frames f = power ? r.frames.power : r.frames.gloves;
        if (frame >= f.first && frame <= f.last) {
            range = &r;
            break;
        }
    }
    HeroPose p;
    p.frame = frame;
    p.aura = power && frame % 3 == 0;
    Art a(32, 48);
    if (!range) {  // frames no sequence plays: standing
        DrawHeroBody(a, p);
        return a;
    }
    const anim::Frames f = power ? range->frames.power : range->frames.gloves;
    const int t = frame - f.first, n = f.last - f.first + 1;
    const Moment m{Act::Strike, Blow::Front, t, n, frame};
    const double reach = Reach(m);
    const double bob = Wave(frame, 6);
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

Art DrawDorvin(int frame, int w, int h) {
    Art a(w, h);
    const double t = frame / 10.0;
    const double cx = w / 2.0, cy = h / 2.0 + 5 * std::cos(2 * kPi * t), tilt = 0.45 * std::sin(2 * kPi * t);
    const double c = std::cos(tilt), s = std::sin(tilt);
    auto at = [&](double dx, double dy) { return Pt{cx + dx * c - dy * s, cy + dx * s + dy * c}; };
    const Pt tail = at(-14, 0), t1 = at(-22, -8), t2 = at(-19, 0), t3 = at(-22, 8);
    a.Poly({tail, t1, t2, t3}, 1);
    const Pt d0 = at(-6, -7), d1 = at(0, -14), d2 = at(5, -7);
    a.Poly({d0, d1, d2}, 1);
    a.Oval(cx, cy, 15, 8.5, tilt, 0);
    const Pt belly = at(3, 3);
    a.Oval(belly.x, belly.y, 9, 4, tilt, 2, false);
    const Pt fin = at(-2, 2), finTip = at(-7, 7 + 2 * std::sin(frame * 1.3));
    a.Fin(fin.x, fin.y, finTip.x, finTip.y, 4, 1);
    const Pt eye = at(8, -2), mouth = at(13, 2);
    a.Eye(eye.x, eye.y, 3, 1, 0);
    a.Line(mouth.x - 3, mouth.y, mouth.x, mouth.y - 1, kInk);
    // A splash of bubbles behind.
    for (int k = 0; k < 2; ++k) {
        const int bx = int(3 + ((frame * 3 + 5 * k) % 8)), by = int(cy + 6 - 7 * k);
        a.Ellipse(bx, by, 1.8, 1.8, 2);
    }
    return a;
}

// ---- Enemies and bosses ----------------------------------------------------------------------------

namespace {

// The ramps of every creature's palette: each drawing names them by number.
struct CreatureDef {
    const char* anim;
    std::vector<Rgb> ramps;
    void (*draw)(Art&, const Moment&);
};

// An eye looking forward (and lookY down), or a dazed X of radius dazedR on
// the frames the creature is hit, falls or lies.
void EyeOrDazed(Art& a, const Moment& m, double x, double y, double r, double dazedR, double lookY = 0) {
    if (Dazed(m))
        a.CrossEye(x, y, dazedR);
    else
        a.Eye(x, y, r, 1, lookY);
}

// How far a blow of that kind is thrown on this frame; 0 on a frame of
// another blow or none.
double BlowReach(const Moment& m, Blow blow) { return m.blow == blow ? Reach(m) : 0; }
// The swing of a walking step (-1..1 over the walk); 0 on a frame that does
// not walk.
double WalkStep(const Moment& m) { return m.act == Act::Walk ? Wave(m.step, m.steps) : 0; }

// Two walking legs, each a limb from its hip (at hipY) down to its foot (at
// footY), the back foot swing pixels behind where it stands and the front
// one as far ahead.
void WalkingLegs(Art& a, double backHip, double frontHip, double hipY, double backFoot, double frontFoot, double footY,
                 double swing, double radius, int ramp) {
    a.Limb(backHip, hipY, backFoot - swing, footY, radius, ramp);
    a.Limb(frontHip, hipY, frontFoot + swing, footY, radius, ramp);
}

// Two feet (or fins standing for feet), ovals that swing as the legs do.
void Feet(Art& a, double backX, double frontX, double y, double swing, double rx, double ry, int ramp) {
    a.Ellipse(backX - swing, y, rx, ry, ramp);
    a.Ellipse(frontX + swing, y, rx, ry, ramp);
}

// A leg bent at the knee: its thigh and its shin, each a limb.
void BentLeg(Art& a, double hipX, double hipY, double kneeX, double kneeY, double footX, double footY, double thigh,
             double shin, int ramp) {
    a.Limb(hipX, hipY, kneeX, kneeY, thigh, ramp);
    a.Limb(kneeX, kneeY, footX, footY, shin, ramp);
}

// A forked tail fin: from its root on the body back to two tips at tipX
// (one at topY, one at bottomY), notched between them.
void TailFin(Art& a, Pt root, double tipX, double topY, double bottomY, Pt notch, int ramp) {
    a.Poly({root, {tipX, topY}, notch, {tipX, bottomY}}, ramp);
}

// The eel: a long green body in waves, a yellow belly, a fin along its back;
// its bite lunges forward with the jaws open.
void DrawEel(Art& a, const Moment& m) {
    const int w = a.W(), h = a.H();
    const double lunge = BlowReach(m, Blow::Front);
    const double speed = m.act == Act::Walk ? 1.6 : 0.8;
    const double headX = w - 10 + 4 * lunge, headY = h * 0.55;
    for (int i = 0; i <= 14; ++i) {
        const double k = i / 14.0;
        const double x = 4 + k * (headX - 8), y = headY + 3 + 4 * std::sin(k * 2.5 * kPi + m.frame * speed) * (1 - k);
        a.Ellipse(x, y, 2.5 + 3.5 * k, 2.5 + 3.5 * k, 0);
        if (i % 3 == 1)
            a.Poly({{x - 2, y - 2 - 3 * k}, {x + 1, y - 5 - 4 * k}, {x + 3, y - 2 - 3 * k}}, 2);
    }
    a.Ellipse(headX - 1, headY + 1, 7.5, 6, 0);
    a.Oval(headX - 2, headY + 4, 5, 2, 0, 1, false);
    if (lunge > 0.5) {
        a.Poly({{headX + 2, headY}, {w - 1.0, headY - 4}, {w - 1.0, headY + 1}}, 3);
        a.Poly({{headX + 2, headY + 3}, {w - 1.0, headY + 7}, {w - 1.0, headY + 3}}, 3);
        a.Line(headX + 3, headY + 1, w - 2.0, headY + 5, kPupil);
    } else {
        a.Line(headX + 1, headY + 3, headX + 6, headY + 2, kInk);
    }
    EyeOrDazed(a, m, headX + 1, headY - 2, 2.6, 2);
}

// The red snapper: a deep red body, a big jaw full of teeth, fin feet.
void DrawSnapper(Art& a, const Moment& m) {
    const int h = a.H();
    const double snap = BlowReach(m, Blow::Front);
    const double low = 4 * BlowReach(m, Blow::Under);
    const double step = WalkStep(m);
    const double cx = 21, cy = 19 + low + (m.act == Act::Stand ? Wave(m.frame, 8) * 0.6 : 0);
    Feet(a, 16, 25, h - 3.0, 3 * step, 4, 2.2, 1);
    TailFin(a, {cx - 10, cy}, 1, cy - 10, cy + 10, {5, cy}, 1);
    a.Poly({{cx - 8, cy - 9}, {cx, cy - 18}, {cx + 8, cy - 10}}, 1);
    a.Ellipse(cx, cy, 12.5, 12.5, 0);
    a.Oval(cx + 2, cy + 6, 9, 4.5, 0, 2, false);
    // The jaw: open on a snap, its teeth white.
    const double jx = cx + 10 + 8 * snap, open = 2 + 5 * snap;
    a.Poly({{cx + 6, cy + 1}, {jx + 4, cy - open}, {jx + 4, cy - open + 3}, {cx + 8, cy + 2}}, 0);
    a.Poly({{cx + 6, cy + 3}, {jx + 4, cy + 3 + open}, {jx + 4, cy + open}, {cx + 8, cy + 2}}, 0);
    for (int k = 0; k < 3; ++k) {
        a.Set(int(cx + 10 + k * (jx - cx - 6) / 3), int(cy - open / 2 + 1), kWhite);
        a.Set(int(cx + 10 + k * (jx - cx - 6) / 3), int(cy + 3 + open / 2), kWhite);
    }
    a.Fin(cx - 1, cy + 3, cx - 6, cy + 9, 4, 1);
    EyeOrDazed(a, m, cx + 5, cy - 5, 3.2, 2.5);
    a.Line(cx + 2, cy - 9, cx + 8, cy - 8, kInk);  // a cross brow
}

// The yoush: a blue squid standing on its tentacles; a tentacle whips out.
void DrawYoush(Art& a, const Moment& m) {
    const int h = a.H();
    const double whip = BlowReach(m, Blow::Front);
    const double step = m.act == Act::Walk ? Wave(m.step, m.steps) : Wave(m.frame, 10) * 0.3;
    for (int k = 0; k < 4; ++k) {
        const double rx = 9 + 4.5 * k;
        a.Limb(rx, 30, rx + 3 * step * (k % 2 ? 1 : -1) - 2, h - 2.0, 1.8, 1);
    }
    a.Poly({{8, 10}, {16, 0}, {24, 10}}, 2);
    a.Ellipse(16, 17, 9, 14, 0);
    a.Oval(18, 22, 4, 6, 0, 3, false);
    if (whip > 0)
        a.Limb(20, 28, 20 + 11 * whip, 28 - 6 * whip, 1.9, 1);
    if (whip > 0.5)
        a.Ellipse(30, 22, 2, 2, 3);
    EyeOrDazed(a, m, 13, 24, 2.6, 2, 0.2);
    EyeOrDazed(a, m, 21, 24, 2.6, 2, 0.2);
}

// The willie: a round yellow pufferfish covered in spikes; it puffs up and
// jabs a spike forward.
void DrawWillie(Art& a, const Moment& m) {
    const int w = a.W(), h = a.H();
    const double puff = BlowReach(m, Blow::Front);
    const double cx = w / 2.0 - 1, cy = h / 2.0 + Wave(m.frame, 8), r = 10 + 2 * puff;
    for (int k = 0; k < 12; ++k) {
        const double ang = 2 * kPi * k / 12 + 0.13;
        a.Poly({{cx + std::cos(ang - 0.18) * r, cy + std::sin(ang - 0.18) * r},
                {cx + std::cos(ang) * (r + 4 + 2 * puff), cy + std::sin(ang) * (r + 4 + 2 * puff)},
                {cx + std::cos(ang + 0.18) * r, cy + std::sin(ang + 0.18) * r}},
               2);
    }
    a.Poly({{cx - r + 1, cy}, {1, cy - 6}, {1, cy + 6}}, 1);
    a.Ellipse(cx, cy, r, r, 0);
    a.Ellipse(cx + 2, cy + 4, r * 0.6, r * 0.45, 3, false);
    if (puff > 0.5)
        a.Poly({{cx + r - 1, cy - 2}, {w - 1.0, cy + 1}, {cx + r - 1, cy + 4}}, 2);
    EyeOrDazed(a, m, cx + 4, cy - 3, 3.4, 2.5);
    a.FlatEllipse(cx + r - 3, cy + 3, 1.5, 1.2 + puff, kPupil);
}

// The jellyfish ghost: a pale violet bell with a ghost's face and wavy
// tentacles; it zaps the water round it.
void DrawJelly(Art& a, const Moment& m) {
    const int w = a.W();
    const double cx = w / 2.0, by = 16;
    for (int k = 0; k < 5; ++k) {
        const double x0 = 8 + 6 * k;
        double px = x0, py = by + 8;
        for (int s = 1; s <= 5; ++s) {
            const double nx = x0 + 2.5 * std::sin(s * 1.3 + m.frame * 0.9 + k), ny = by + 8 + s * 4.5;
            a.Limb(px, py, nx, ny, 1.3, 1);
            px = nx, py = ny;
        }
    }
    a.Fill(
        [&](double x, double y) {
            const double u = (x - cx) / 17, v = (y - by) / 14;
            return (v <= 0 && u * u + v * v <= 1) || (v > 0 && v < 0.6 + 0.15 * std::sin(x * 1.2) && std::fabs(u) <= 1);
        },
        cx - 17, by - 14, cx + 17, by + 9, 0);
    a.Oval(cx - 6, by - 7, 4, 2.5, -0.5, 2, false);
    if (Dazed(m)) {
        a.CrossEye(cx - 5, by, 2.5);
        a.CrossEye(cx + 6, by, 2.5);
    } else {
        a.FlatEllipse(cx - 5, by, 3, 3.8, kPupil);
        a.FlatEllipse(cx + 6, by, 3, 3.8, kPupil);
        a.Set(int(cx - 6), int(by - 2), kWhite);
        a.Set(int(cx + 5), int(by - 2), kWhite);
    }
    a.Line(cx - 3, by + 6, cx + 4, by + 6, kPupil);
}

// The skeleton tuna: bones standing on bone legs, a skull with a red glint
// in its eye, swinging a bone club.
void DrawTuna(Art& a, const Moment& m) {
    const int w = a.W(), h = a.H();
    const double swing = BlowReach(m, Blow::Front);
    const double step = WalkStep(m);
    WalkingLegs(a, 17, 21, 34, 14, 24, h - 2.0, 3 * step, 1.5, 0);
    // Tail fin, spine and ribs.
    TailFin(a, {12, 34}, 4, 28, 44, {6, 36}, 0);
    a.Limb(13, 34, 25, 16, 1.4, 0);
    for (int k = 0; k < 4; ++k) {
        const double sx = 15 + 2.6 * k, sy = 31 - 4 * k;
        a.Limb(sx, sy, sx - 5, sy + 5, 0.9, 0);
        a.Limb(sx, sy, sx + 6, sy + 3, 0.9, 0);
    }
    // The skull, the club and the arm.
    a.Ellipse(27, 12, 9, 8, 0);
    a.Poly({{30, 16}, {w - 3.0, 14}, {33, 19}}, 0);
    a.FlatEllipse(29, 10, 3, 3, kPupil);
    if (!Dazed(m))
        a.Set(29, 10, Shade(2, 7));
    const double hx = 27 + 6 * swing, hy = 26 - 2 * swing;
    a.Limb(21, 22, hx, hy, 1.2, 0);
    const double ang = -1.2 + 1.3 * swing;
    a.Limb(hx, hy, hx + 10 * std::cos(ang), hy + 10 * std::sin(ang), 1.7, 1);
    a.Ellipse(hx + 11 * std::cos(ang), hy + 11 * std::sin(ang), 2.6, 2.6, 1);
}

// The carp: a white koi with red patches, whiskers and big lips, standing
// on two fins; its punch is a fin thrown forward.
void DrawCarp(Art& a, const Moment& m) {
    const int h = a.H();
    const double punch = BlowReach(m, Blow::Front);
    const double step = WalkStep(m);
    const double cx = 21, cy = 19 + (m.act == Act::Stand ? Wave(m.frame, 10) : 0);
    Feet(a, 16, 26, h - 3.0, 3 * step, 4, 2.2, 1);
    TailFin(a, {cx - 10, cy}, 0, cy - 11, cy + 11, {5, cy}, 1);
    a.Ellipse(cx, cy, 12.5, 11, 0);
    a.Ellipse(cx - 5, cy - 4, 5, 4, 1, false);
    a.Ellipse(cx + 3, cy + 5, 4, 3, 1, false);
    a.Ellipse(cx + 9, cy - 6, 3, 2.5, 1, false);
    a.Ellipse(cx + 13, cy + 2, 2.5, 2.5, 2);
    a.Line(cx + 12, cy + 4, cx + 15, cy + 10, kInk);
    a.Line(cx + 13, cy + 4, cx + 17, cy + 8, kInk);
    EyeOrDazed(a, m, cx + 7, cy - 3, 3, 2.2);
    a.Fin(cx + 2, cy + 4, cx + 8 + 12 * punch, cy + 6 - 2 * punch, 5, 1);
}

// The ikuzo: a purple octopus ninja in a red headband with a spear.
void DrawIkuzo(Art& a, const Moment& m) {
    const int w = a.W(), h = a.H();
    const double thrust = BlowReach(m, Blow::Front);
    const double step = m.act == Act::Walk ? Wave(m.step, m.steps) : Wave(m.frame, 12) * 0.4;
    for (int k = 0; k < 4; ++k) {
        const double x0 = 9 + 5 * k, s = step * (k % 2 ? 1 : -1);
        BentLeg(a, x0, 26, x0 - 2 + 3 * s, h - 6.0, x0 + 1 + 3 * s, h - 2.0, 1.9, 1.7, 0);
    }
    a.Ellipse(16, 15, 11, 12, 0);
    a.Box(5, 11, 27, 14, 1);
    a.Poly({{6, 12}, {1, 8}, {2, 15}}, 1);
    EyeOrDazed(a, m, 14, 19, 2.4, 2);
    EyeOrDazed(a, m, 21, 19, 2.4, 2);
    // The spear, held across; thrust forward its tip reaches the front.
    const double sx = 8 + 6 * thrust;
    a.Limb(sx, 30, sx + 19, 26, 1.0, 2);
    a.Poly({{sx + 18, 23.5}, {std::min(w - 1.0, sx + 25), 25.5}, {sx + 18, 28.5}}, 3);
    a.Ellipse(sx + 10, 28, 2.2, 2.2, 0);
}

// The anchovy punk: a small silver fish in a black jacket with a pink
// mohawk, fists up.
void DrawPunk(Art& a, const Moment& m) {
    const int h = a.H();
    const double punch = BlowReach(m, Blow::Front);
    const double step = WalkStep(m);
    WalkingLegs(a, 13, 19, 34, 11, 21, h - 3.0, 3 * step, 1.8, 1);
    Feet(a, 11, 22, h - 2.0, 3 * step, 3, 1.6, 3);
    for (int k = 0; k < 4; ++k)
        a.Poly({{9.0 + 3 * k, 8}, {7.0 + 3 * k, 0}, {12.0 + 3 * k, 7}}, 2);
    a.Poly({{8, 20}, {2, 14}, {3, 22}}, 0);
    a.Oval(16, 18, 8, 11, 0.15, 0);
    a.Box(9, 24, 23, 35, 1);
    a.Line(16, 25, 16, 35, Shade(0, 6));
    EyeOrDazed(a, m, 19, 14, 2.6, 2);
    a.Line(20, 19, 23, 19, kInk);
    a.Glove(9 + 2 * punch, 28, 2.8, 0);
    a.Limb(18, 27, 22 + 6 * punch, 26 - 2 * punch, 1.5, 1);
    a.Glove(24 + 5 * punch, 26 - 2 * punch, 3, 0);
}

// ---- The bosses ----------------------------------------------------------------------------------

// Ziro: a giant red crab with one huge claw that pinches forward.
void DrawZiro(Art& a, const Moment& m) {
    const int h = a.H();
    const double pinch = BlowReach(m, Blow::Front);
    const double step = m.act == Act::Walk ? Wave(m.step, 4) : 0;
    for (int k = 0; k < 3; ++k) {
        const double x0 = 18 + 10 * k, s = step * (k % 2 ? 2 : -2);
        BentLeg(a, x0, 40, x0 - 6 + s, 52, x0 - 4 + s, h - 2.0, 2, 1.8, 1);
    }
    a.Limb(16, 36, 10, 24, 2.5, 0);
    a.Ellipse(10, 20, 6, 6, 0);
    a.Ellipse(30, 36, 22, 13, 0);
    a.Ellipse(30, 42, 15, 5, 2, false);
    for (int k = 0; k < 2; ++k) {
        const double ex = 26 + 10 * k;
        a.Limb(ex, 26, ex, 16, 1.4, 0);
        EyeOrDazed(a, m, ex, 14, 3.4, 2.6);
    }
    a.Line(27, 33, 35, 33, kInk);
    // The big claw: its arm, then its two jaws apart while it pinches.
    const double cx = 48 + 8 * pinch, cy = 30 - 4 * pinch, open = 0.25 + 0.45 * pinch;
    a.Limb(44, 36, cx - 4, cy + 2, 3, 0);
    a.Oval(cx, cy - 3, 9, 4.5, -open, 0);
    a.Oval(cx, cy + 4, 9, 4, open, 0);
}

// The Duzoda Zive: a giant green sea turtle whose long neck shoots its
// beaked head forward.
void DrawDuzoda(Art& a, const Moment& m) {
    const int w = a.W(), h = a.H();
    const double bite = BlowReach(m, Blow::Mouth);
    const double lunge = BlowReach(m, Blow::Reach);
    const double step = m.act == Act::Walk || m.act == Act::Stand ? Wave(m.frame, 8) : 0;
    // Flippers for legs.
    a.Oval(28, h - 8.0, 12, 6, 0.3 + 0.1 * step, 1);
    a.Oval(70, h - 8.0, 12, 6, -0.3 - 0.1 * step, 1);
    a.Poly({{12, 50}, {2, 46}, {10, 56}}, 1);
    // The shell: dome, rim and plates.
    a.Fill(
        [&](double x, double y) {
            const double u = (x - 48) / 40, v = (y - 50) / 36;
            return v <= 0.25 && u * u + v * v <= 1;
        },
        8, 14, 88, 60, 0);
    a.Box(8, 55, 88, 62, 2);
    for (int k = 0; k < 3; ++k)
        a.Oval(30 + 18 * k, 34 - (k == 1 ? 6 : 0), 7, 6, 0, 3, false);
    // The neck and the head: forward on a lunge, the beak open on a bite.
    const double hx = 92 + 13 * lunge + 4 * bite, hy = 40 - 2 * bite;
    a.Limb(80, 50, hx - 6, hy + 4, 6, 1);
    a.Ellipse(hx, hy, 10, 8, 1);
    const double open = 1 + 5 * bite;
    a.Poly({{hx + 4, hy + 1}, {std::min(w - 1.0, hx + 15), hy + 2}, {hx + 4, hy + 2 + open}}, 2);
    a.Poly({{hx + 4, hy + 3 + open}, {std::min(w - 1.0, hx + 13), hy + 4 + open}, {hx + 4, hy + 7 + open}}, 2);
    EyeOrDazed(a, m, hx + 1, hy - 3, 3.4, 2.5);
    a.Line(hx - 5, hy - 7, hx + 3, hy - 5, kInk);
}

// The Zevovode: a purple anglerfish with a glowing lure on its head and a
// great mouth that blows bubbles.
void DrawZevovode(Art& a, const Moment& m) {
    const int h = a.H();
    const double blow = BlowReach(m, Blow::Mouth);
    const double bite = BlowReach(m, Blow::Front);
    const double step = WalkStep(m);
    Feet(a, 24, 40, h - 4.0, 4 * step, 7, 3, 1);
    TailFin(a, {14, 34}, 1, 22, 50, {5, 36}, 1);
    a.Oval(32, 36, 22, 22, 0, 0);
    a.Oval(35, 46, 14, 8, 0, 2, false);
    // The lure on its stalk.
    a.Limb(28, 15, 36, 4, 1.2, 1);
    a.Limb(36, 4, 46, 6, 1.2, 1);
    a.Ellipse(47, 9, 3 + (m.frame % 4 == 0), 3 + (m.frame % 4 == 0), 3);
    a.Set(46, 8, kWhite);
    // The mouth, open while it blows or bites, with teeth.
    const double open = 2 + 7 * std::max(blow, bite);
    a.Fill(
        [&](double x, double y) {
            const double u = (x - 50) / 10, v = (y - 34) / open;
            return u * u + v * v <= 1 && x > 41;
        },
        40, 34 - open, 60, 34 + open, 4);
    a.FlatEllipse(52, 34, 6, std::max(0.5, open - 2), kPupil);
    for (int k = 0; k < 4; ++k) {
        a.Set(45 + 3 * k, int(34 - open + 2), kWhite);
        a.Set(45 + 3 * k, int(34 + open - 2), kWhite);
    }
    if (blow > 0.5)
        for (int k = 0; k < 2; ++k)
            a.Ellipse(58 + 2 * k, 28 + 8 * k, 2.4, 2.4, 5);
    EyeOrDazed(a, m, 40, 22, 4, 3);
    a.Fin(28, 38, 20, 46, 6, 1);
}

// The Tickler: a blue swordfish standing tall, its long sword slashing
// forward and a feather on its tail.
void DrawTickler(Art& a, const Moment& m) {
    const int w = a.W(), h = a.H();
    const double slash = BlowReach(m, Blow::Front);
    const double step = WalkStep(m);
    WalkingLegs(a, 26, 36, 46, 22, 40, h - 3.0, 4 * step, 2.3, 1);
    Feet(a, 22, 41, h - 2.0, 4 * step, 5, 2, 1);
    TailFin(a, {18, 40}, 2, 30, 56, {8, 42}, 1);
    a.Poly({{4, 30}, {0, 22}, {8, 28}}, 3);  // the feather
    a.Poly({{22, 18}, {30, 2}, {40, 18}}, 1);
    a.Oval(31, 32, 15, 18, 0.1, 0);
    a.Oval(34, 38, 8, 11, 0.1, 2, false);
    for (int k = 0; k < 3; ++k)
        a.Line(24 + 4 * k, 22, 22 + 4 * k, 44, Shade(1, 3));
    // The sword: level when resting, swept up and forward on a slash, and
    // raised high over the head while it winds up, so the slash is seen
    // coming.
    const double ang = m.windUp ? -1.75 : -0.5 + 0.55 * slash, sx = 42, sy = 26;
    const double len = m.windUp ? 18 : 15 + 6 * slash;
    const double tx = std::min(w - 2.5, sx + len * std::cos(ang)), ty = sy + len * std::sin(ang);
    a.Limb(sx, sy, tx, ty, 2.2, 4);
    a.Line(sx + 1, sy - 1, tx - 1, ty - 1, kWhite);
    if (slash > 0.6)
        for (int k = 0; k < 3; ++k)
            a.Line(52, 18 + 6 * k, w - 2.0, 20 + 6 * k, kWhite);
    EyeOrDazed(a, m, 37, 22, 3.6, 2.6);
    if (m.windUp)
        a.Line(33, 17, 41, 19, kInk);  // a frown
    a.Line(36, 30, 41, 29, kInk);
}

// Vozi: a grey hammerhead shark in a pirate's striped shirt, who lunges
// headfirst and punches.
void DrawVozi(Art& a, const Moment& m) {
    const int w = a.W(), h = a.H();
    const double hit = BlowReach(m, Blow::Front);
    const double step = WalkStep(m);
    WalkingLegs(a, 26, 38, 46, 22, 42, h - 3.0, 4 * step, 3, 2);
    Feet(a, 21, 43, h - 2.0, 4 * step, 5, 2, 0);
    TailFin(a, {18, 30}, 4, 18, 44, {8, 32}, 0);
    a.Poly({{26, 12}, {30, 0}, {38, 12}}, 0);
    const double lean = 0.25 * hit;
    a.Oval(32 + 4 * hit, 30, 14, 18, lean, 0);
    // The striped shirt.
    a.Fill(
        [&](double x, double y) {
            const double u = (x - 32 - 4 * hit) / 14, v = (y - 34) / 14;
            return u * u + v * v <= 1 && y > 30;
        },
        18, 30, 46, 48, 1);
    for (int y = 34; y < 46; y += 4)
        a.Line(20 + 4 * hit, y, 44 + 4 * hit, y, Shade(3, 6));
    // The hammer head across the top of the body.
    const double hx = 40 + 10 * hit;
    a.Oval(hx, 14, 12, 4.5, 0, 0);
    EyeOrDazed(a, m, hx - 10, 13, 2.6, 2);
    EyeOrDazed(a, m, hx + 10, 13, 2.6, 2);
    a.Line(hx - 4, 22, hx + 4, 22, kInk);
    for (int k = 0; k < 3; ++k)
        a.Set(int(hx - 3 + 3 * k), 23, kWhite);
    if (m.windUp) {
        // Gathering itself: the fist drawn back up by the head, a frown.
        a.Limb(40, 30, 36, 22, 2.2, 0);
        a.Glove(36, 21, 4, 3);
        a.Line(hx - 13, 9, hx - 7, 10, kInk);
        a.Line(hx + 7, 10, hx + 13, 9, kInk);
        return;
    }
    a.Limb(40, 30, 46 + 8 * hit, 32 - 4 * hit, 2.2, 0);
    a.Glove(std::min(w - 4.0, 50 + 9 * hit), 31 - 4 * hit, 4, 3);
}

// clang-format off
const CreatureDef kCreatures[] = {
    {"eel.anm", {{70, 160, 70}, {230, 210, 80}, {40, 110, 60}, {245, 245, 235}}, DrawEel},
    {"red_snapper.anm", {{215, 45, 45}, {150, 25, 35}, {255, 170, 150}}, DrawSnapper},
    {"yoush.anm", {{70, 110, 230}, {40, 60, 160}, {120, 170, 255}, {170, 205, 255}}, DrawYoush},
    {"willie.anm", {{225, 205, 60}, {160, 130, 40}, {245, 240, 220}, {255, 245, 190}}, DrawWillie},
    {"jellyfish.anm", {{205, 160, 250}, {160, 110, 220}, {245, 230, 255}, {255, 250, 120}}, DrawJelly},
    {"skeleton_tuna.anm", {{235, 230, 210}, {175, 150, 115}, {255, 60, 40}}, DrawTuna},
    {"carp.anm", {{245, 242, 235}, {235, 85, 35}, {240, 150, 130}}, DrawCarp},
    {"ikuzo.anm", {{150, 70, 175}, {215, 40, 45}, {150, 105, 60}, {210, 215, 225}}, DrawIkuzo},
    {"anchovy_punk.anm", {{160, 180, 200}, {50, 50, 62}, {250, 60, 170}, {90, 70, 60}}, DrawPunk},
    {"ziro.anm", {{205, 55, 40}, {140, 35, 35}, {250, 200, 160}, {255, 240, 120}}, DrawZiro},
    {"duzoda_zive.anm", {{80, 150, 70}, {155, 180, 90}, {225, 210, 130}, {60, 110, 55}, {255, 240, 120}},
     DrawDuzoda},
    {"zevovode.anm", {{120, 60, 150}, {75, 35, 100}, {190, 150, 210}, {255, 240, 120}, {120, 25, 40},
                      {170, 215, 255}},
     DrawZevovode},
    {"tickler.anm", {{60, 110, 210}, {35, 60, 140}, {200, 220, 245}, {255, 120, 190}, {225, 230, 240}},
     DrawTickler},
    {"vozi.anm", {{130, 140, 150}, {245, 245, 245}, {80, 88, 100}, {200, 40, 40}}, DrawVozi},
};
// clang-format on

const CreatureDef* CreatureOf(const std::string& anim) {
    for (const CreatureDef& c : kCreatures)
        if (anim == c.anim)
            return &c;
    return nullptr;
}

}  // namespace

std::vector<Rgb> CreatureRamps(const std::string& anim) {
    const CreatureDef* c = CreatureOf(anim);
    return c ? c->ramps : std::vector<Rgb>{};
}

bool DrawCreature(const std::string& anim, int w, int h, const Moment& m, Art& out) {
    const CreatureDef* c = CreatureOf(anim);
    if (!c)
        return false;
    Art a(w, h);
    Moment standing = m;
    if (Dazed(m))
        standing.blow = m.blow == Blow::Around ? Blow::Around : Blow::None;
    c->draw(a, standing);
    a = TurnForAct(a, m.act);
    // A zap or a spin: glints all round the body, in the creature's last
    // (brightest) colour.
    if (m.blow == Blow::Around)
        Zaps(a, m.frame, int(c->ramps.size()) - 1);
    a.Mirror();
    out = a;
    return true;
}

}  // namespace Sprite
}  // namespace DataGen
