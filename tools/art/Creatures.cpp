// The creatures' shared drawing steps, and every enemy and boss drawn from
// its line in kCreatures: its picture turned for the way it leans, falls or
// lies, and mirrored.
#include <cmath>
#include <string>
#include <vector>

#include "Creatures.h"
#include "enemies/EnemyFrames.h"

namespace DataGen {
namespace Sprite {

double Reach(const Moment& m) {
    if (m.steps <= 1)
        return 1;
    const double t = double(m.step) / (m.steps - 1);
    return std::sin(t * kPi) > 0.5 ? 1.0 : std::sin(t * kPi) * 2;
}

double Wave(int frame, int period) { return std::sin(2 * kPi * frame / period); }

bool Dazed(const Moment& m) { return m.act == Act::Hurt || m.act == Act::Fall || m.act == Act::Lie; }

void EyeOrDazed(Art& a, const Moment& m, double x, double y, double r, double dazedR, double lookY) {
    if (Dazed(m))
        a.CrossEye(x, y, dazedR);
    else
        a.Eye(x, y, r, 1, lookY);
}

double BlowReach(const Moment& m, Blow blow) { return m.blow == blow ? Reach(m) : 0; }

double WalkStep(const Moment& m) { return m.act == Act::Walk ? Wave(m.step, m.steps) : 0; }

void WalkingLegs(Art& a, double backHip, double frontHip, double hipY, double backFoot, double frontFoot, double footY,
                 double swing, double radius, int ramp) {
    a.Limb(backHip, hipY, backFoot - swing, footY, radius, ramp);
    a.Limb(frontHip, hipY, frontFoot + swing, footY, radius, ramp);
}

void Feet(Art& a, double backX, double frontX, double y, double swing, double rx, double ry, int ramp) {
    a.Ellipse(backX - swing, y, rx, ry, ramp);
    a.Ellipse(frontX + swing, y, rx, ry, ramp);
}

void BentLeg(Art& a, double hipX, double hipY, double kneeX, double kneeY, double footX, double footY, double thigh,
             double shin, int ramp) {
    a.Limb(hipX, hipY, kneeX, kneeY, thigh, ramp);
    a.Limb(kneeX, kneeY, footX, footY, shin, ramp);
}

void TailFin(Art& a, Pt root, double tipX, double topY, double bottomY, Pt notch, int ramp) {
    a.Poly({root, {tipX, topY}, notch, {tipX, bottomY}}, ramp);
}

namespace {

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

// The ramps of every creature's palette: each drawing names them by number.
struct CreatureDef {
    const char* anim;
    std::vector<Rgb> ramps;
    void (*draw)(Art&, const Moment&);
};

// clang-format off
const CreatureDef kCreatures[] = {
    {anim::eel::kFile, {{70, 160, 70}, {230, 210, 80}, {40, 110, 60}, {245, 245, 235}}, DrawEel},
    {anim::red_snapper::kFile, {{215, 45, 45}, {150, 25, 35}, {255, 170, 150}}, DrawSnapper},
    {anim::yoush::kFile, {{70, 110, 230}, {40, 60, 160}, {120, 170, 255}, {170, 205, 255}}, DrawYoush},
    {anim::willie::kFile, {{225, 205, 60}, {160, 130, 40}, {245, 240, 220}, {255, 245, 190}}, DrawWillie},
    {anim::jellyfish::kFile, {{205, 160, 250}, {160, 110, 220}, {245, 230, 255}, {255, 250, 120}}, DrawJelly},
    {anim::skeleton_tuna::kFile, {{235, 230, 210}, {175, 150, 115}, {255, 60, 40}}, DrawTuna},
    {anim::carp::kFile, {{245, 242, 235}, {235, 85, 35}, {240, 150, 130}}, DrawCarp},
    {anim::ikuzo::kFile, {{150, 70, 175}, {215, 40, 45}, {150, 105, 60}, {210, 215, 225}}, DrawIkuzo},
    {anim::anchovy_punk::kFile, {{160, 180, 200}, {50, 50, 62}, {250, 60, 170}, {90, 70, 60}}, DrawPunk},
    {anim::ziro::kFile, {{205, 55, 40}, {140, 35, 35}, {250, 200, 160}, {255, 240, 120}}, DrawZiro},
    {anim::duzoda_zive::kFile, {{80, 150, 70}, {155, 180, 90}, {225, 210, 130}, {60, 110, 55}, {255, 240, 120}},
     DrawDuzoda},
    {anim::zevovode::kFile, {{120, 60, 150}, {75, 35, 100}, {190, 150, 210}, {255, 240, 120}, {120, 25, 40},
                            {170, 215, 255}},
     DrawZevovode},
    {anim::tickler::kFile, {{60, 110, 210}, {35, 60, 140}, {200, 220, 245}, {255, 120, 190}, {225, 230, 240}},
     DrawTickler},
    {anim::vozi::kFile, {{130, 140, 150}, {245, 245, 245}, {80, 88, 100}, {200, 40, 40}}, DrawVozi},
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
