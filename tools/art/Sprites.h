// What each sprite animation shows: the hero, the sidekick, every enemy and
// boss, the props, pickups and effects, and the Gadgets' objects, drawn with
// the sprite painter (SpriteArt.h) in the palettes given here.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "SpriteArt.h"

namespace DataGen {
namespace Sprite {

// ---- The hero and his sidekick ----------------------------------------------------

// The glove colour of each hero animation; Power is the power gloves'
// animation, whose frames are numbered by its own column of ranges.
enum class Gloves { Red, Green, Blue, Orange, Power };
std::vector<Rgb> HeroRamps(Gloves gloves);
// One 32 x 48 frame of the hero facing right, feet on the bottom row.
Art DrawHero(Gloves gloves, int frame);

std::vector<Rgb> DorvinRamps();
Art DrawDorvin(int frame, int w, int h);

// ---- Enemies and bosses ----------------------------------------------------------------

enum class Act { Stand, Walk, Strike, Hurt, Fall, Lie };
// What the blow of a striking frame is, and where its box lies in the
// picture (facing right): in front, under, round the body, at the mouth.
enum class Blow { None, Front, Under, Around, Mouth, Reach };

struct Moment {
    Act act;
    Blow blow;
    int step;   // the frame's place in its sequence
    int steps;  // the sequence's length
    int frame;  // the frame's number, for idle motion
    // Gathering itself for a blow that is not out yet: a painter that can
    // shows it (a sword raised, a fist drawn back), so a player sees the
    // blow coming; the others draw it as a strike with no blow.
    bool windUp = false;
};

std::vector<Rgb> CreatureRamps(const std::string& anim);
// One frame of the creature the animation shows, facing left as the enemies
// are drawn unflipped; false when the animation is no creature's.
bool DrawCreature(const std::string& anim, int w, int h, const Moment& m, Art& out);

// ---- Objects --------------------------------------------------------------------------

std::vector<Rgb> ObjectRamps(const std::string& anim);
// Picture `picture` of an object animation (props, pickups, hooks, bubbles,
// shadows, effects, the HUD's gauges, the Gadgets' objects), w x h with
// the object in its top-left fillW x fillH; false when the animation is none
// of these.
bool DrawObject(const std::string& anim, int picture, int pictures, int w, int h, int fillW, int fillH, Art& out);

}  // namespace Sprite
}  // namespace DataGen
