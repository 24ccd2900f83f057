// The hero, his sidekick and every enemy and boss, each a short drawing over
// the sprite painter: the hero and his sidekick in Hero.cpp, the regular
// enemies in Enemies.cpp, the bosses in Bosses.cpp, the steps they share and
// the enemies' and bosses' table (kCreatures, a line of colours a creature)
// in Creatures.cpp. Every creature is drawn facing right, standing on the
// picture's bottom row (a floating one fills its picture, which its
// animation lifts); the enemies' pictures are then mirrored, as the enemies
// face left unflipped. A creature that leans, falls or lies is its standing
// picture turned.
#pragma once
#include "Sprites.h"

namespace DataGen {
namespace Sprite {

const double kPi = 3.14159265358979323846;

// ---- The steps the creatures share -------------------------------------------------------

// 0 at the ends of a sequence, 1 in its middle: how far a blow is thrown.
double Reach(const Moment& m);

// A small wave for idle motion and steps.
double Wave(int frame, int period);

// Dazed eyes on the frames a creature is hit, falls or lies.
bool Dazed(const Moment& m);

// An eye looking forward (and lookY down), or a dazed X of radius dazedR on
// the frames the creature is hit, falls or lies.
void EyeOrDazed(Art& a, const Moment& m, double x, double y, double r, double dazedR, double lookY = 0);

// How far a blow of that kind is thrown on this frame; 0 on a frame of
// another blow or none.
double BlowReach(const Moment& m, Blow blow);

// The swing of a walking step (-1..1 over the walk); 0 on a frame that does
// not walk.
double WalkStep(const Moment& m);

// Two walking legs, each a limb from its hip (at hipY) down to its foot (at
// footY), the back foot swing pixels behind where it stands and the front
// one as far ahead.
void WalkingLegs(Art& a, double backHip, double frontHip, double hipY, double backFoot, double frontFoot, double footY,
                 double swing, double radius, int ramp);

// Two feet (or fins standing for feet), ovals that swing as the legs do.
void Feet(Art& a, double backX, double frontX, double y, double swing, double rx, double ry, int ramp);

// A leg bent at the knee: its thigh and its shin, each a limb.
void BentLeg(Art& a, double hipX, double hipY, double kneeX, double kneeY, double footX, double footY, double thigh,
             double shin, int ramp);

// A forked tail fin: from its root on the body back to two tips at tipX
// (one at topY, one at bottomY), notched between them.
void TailFin(Art& a, Pt root, double tipX, double topY, double bottomY, Pt notch, int ramp);

// ---- Each enemy's and boss's drawing, named by its line in kCreatures -----------------------

// The regular enemies (Enemies.cpp).
void DrawEel(Art& a, const Moment& m);
void DrawSnapper(Art& a, const Moment& m);
void DrawYoush(Art& a, const Moment& m);
void DrawWillie(Art& a, const Moment& m);
void DrawJelly(Art& a, const Moment& m);
void DrawTuna(Art& a, const Moment& m);
void DrawCarp(Art& a, const Moment& m);
void DrawIkuzo(Art& a, const Moment& m);
void DrawPunk(Art& a, const Moment& m);

// The bosses (Bosses.cpp).
void DrawZiro(Art& a, const Moment& m);
void DrawDuzoda(Art& a, const Moment& m);
void DrawZevovode(Art& a, const Moment& m);
void DrawTickler(Art& a, const Moment& m);
void DrawVozi(Art& a, const Moment& m);

}  // namespace Sprite
}  // namespace DataGen
