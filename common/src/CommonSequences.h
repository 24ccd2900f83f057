// Frame-sequence tables (durations in 60-Hz ticks) kept here rather than
// beside one class: constant data borrowed by the objects that play them.
// Every other table of the game is defined once, in the file of the object
// that plays it (an enemy's beside the frame ranges it asserts it stays in).
#pragma once
#include "CommonSimpleObject.h"

// The hit spark (KapowEffectObj).
extern const CommonSimpleObject::SEQUENCE seqPow[12];
// The shadows' six sizes (ShadowObj), one frame each.
extern const CommonSimpleObject::SEQUENCE seqSIZE_S[2];
extern const CommonSimpleObject::SEQUENCE seqSIZE_M[2];
extern const CommonSimpleObject::SEQUENCE seqSIZE_L[2];
extern const CommonSimpleObject::SEQUENCE seqSIZE_XL[2];
extern const CommonSimpleObject::SEQUENCE seqSIZE_XXL[2];
extern const CommonSimpleObject::SEQUENCE seqSIZE_XXXL[2];
// The throwing stars (ShurikenObj): in flight, stuck in one of three looks,
// and vanishing in smoke.
extern const CommonSimpleObject::SEQUENCE seqShurikenThrown[4];
extern const CommonSimpleObject::SEQUENCE seqShurikenStationary1[2];
extern const CommonSimpleObject::SEQUENCE seqShurikenStationary2[2];
extern const CommonSimpleObject::SEQUENCE seqShurikenStationary3[2];
extern const CommonSimpleObject::SEQUENCE seqShurikenSmoke[8];
// Three tables of the game's design that no object plays: the eel's second
// attack (the name keeps its spelling), the yoush's knock-down and the
// carp's knock-out loop.
extern const CommonSimpleObject::SEQUENCE seqEelAtttack2[8];
extern const CommonSimpleObject::SEQUENCE seqYoushKnockdown[11];
extern const CommonSimpleObject::SEQUENCE seqCarpKOLoop[7];
