// The game's frame-sequence tables (durations in 60-Hz ticks), constant
// data borrowed by the objects that play them. The names are the ones the
// enemies, props and Gadgets refer to; a few keep their odd spelling
// (seqEelAtttack2, seqIkuzoAtttack2) because those callers use it.
#pragma once
#include "CommonSimpleObject.h"

extern const CommonSimpleObject::SEQUENCE seqPow[12];
extern const CommonSimpleObject::SEQUENCE seqLanternHigh[2];
extern const CommonSimpleObject::SEQUENCE seqLanternLow[2];
extern const CommonSimpleObject::SEQUENCE seqLanternHit[10];
extern const CommonSimpleObject::SEQUENCE seqEelWalkBackwards[9];
extern const CommonSimpleObject::SEQUENCE seqEelAtttack2[8];
extern const CommonSimpleObject::SEQUENCE seqFpBubbleBurp[8];
extern const CommonSimpleObject::SEQUENCE seqFpSuckAttack[11];
extern const CommonSimpleObject::SEQUENCE seqFpBelchAttack[11];
extern const CommonSimpleObject::SEQUENCE seqBBBubbleFloat[13];
extern const CommonSimpleObject::SEQUENCE seqBBBubbleExplode[7];
extern const CommonSimpleObject::SEQUENCE seqRedSnapperWalkBackwards[9];
extern const CommonSimpleObject::SEQUENCE seqYoushWalkBackwards[9];
extern const CommonSimpleObject::SEQUENCE seqYoushKnockdown[11];
extern const CommonSimpleObject::SEQUENCE seqYoushKO[7];
extern const CommonSimpleObject::SEQUENCE seqNumbers[2];
extern const CommonSimpleObject::SEQUENCE seqMessageCorrect[2];
extern const CommonSimpleObject::SEQUENCE seqMessageTryAgain[2];
extern const CommonSimpleObject::SEQUENCE seqWillieWalkBackwards[17];
extern const CommonSimpleObject::SEQUENCE seqWillieWalkBy[17];
extern const CommonSimpleObject::SEQUENCE seqWillieAttack1[8];
extern const CommonSimpleObject::SEQUENCE seqWillieAttack2[6];
extern const CommonSimpleObject::SEQUENCE seqBubbleSpit[13];
extern const CommonSimpleObject::SEQUENCE seqShurikenThrown[4];
extern const CommonSimpleObject::SEQUENCE seqShurikenStationary1[2];
extern const CommonSimpleObject::SEQUENCE seqShurikenStationary2[2];
extern const CommonSimpleObject::SEQUENCE seqShurikenStationary3[2];
extern const CommonSimpleObject::SEQUENCE seqShurikenSmoke[8];
extern const CommonSimpleObject::SEQUENCE seqOctopusIdle[2];
extern const CommonSimpleObject::SEQUENCE seqBlockIdle[2];
extern const CommonSimpleObject::SEQUENCE seqSmallBannerIdle[2];
extern const CommonSimpleObject::SEQUENCE seqScrollIdle[2];
extern const CommonSimpleObject::SEQUENCE seqBagIdle[2];
extern const CommonSimpleObject::SEQUENCE seqJellyfishGhostWalkBackwards[13];
extern const CommonSimpleObject::SEQUENCE seqJellyfishGhostAttack[19];
extern const CommonSimpleObject::SEQUENCE seqSkeletonTunaWalkBackwards[9];
extern const CommonSimpleObject::SEQUENCE seqTicklerBlock[3];
extern const CommonSimpleObject::SEQUENCE seqTicklerUnblock[3];
extern const CommonSimpleObject::SEQUENCE seqTicklerWalkBackwards[21];
extern const CommonSimpleObject::SEQUENCE seqTicklerSlash1[11];
extern const CommonSimpleObject::SEQUENCE seqTicklerSlash2[11];
extern const CommonSimpleObject::SEQUENCE seqCarpBlock[3];
extern const CommonSimpleObject::SEQUENCE seqCarpKnockdown[11];
extern const CommonSimpleObject::SEQUENCE seqCarpKnockout[7];
extern const CommonSimpleObject::SEQUENCE seqCarpKOLoop[7];
extern const CommonSimpleObject::SEQUENCE seqBlock[4];
extern const CommonSimpleObject::SEQUENCE seqUnblock[4];
extern const CommonSimpleObject::SEQUENCE seqVoziWalkBackwards[11];
extern const CommonSimpleObject::SEQUENCE seqSIZE_S[2];
extern const CommonSimpleObject::SEQUENCE seqSIZE_M[2];
extern const CommonSimpleObject::SEQUENCE seqSIZE_L[2];
extern const CommonSimpleObject::SEQUENCE seqSIZE_XL[2];
extern const CommonSimpleObject::SEQUENCE seqSIZE_XXL[2];
extern const CommonSimpleObject::SEQUENCE seqSIZE_XXXL[2];
extern const CommonSimpleObject::SEQUENCE seqIkuzoWalkBackwards[9];
extern const CommonSimpleObject::SEQUENCE seqIkuzoAtttack2[8];
extern const CommonSimpleObject::SEQUENCE seqIkuzoKO[7];
extern const CommonSimpleObject::SEQUENCE seqStudentIdle[7];
extern const CommonSimpleObject::SEQUENCE seqStudentPresentBoard[8];
extern const CommonSimpleObject::SEQUENCE seqStudentShowBoard[7];
extern const CommonSimpleObject::SEQUENCE seqStudentWithdrawBoard[6];
extern const CommonSimpleObject::SEQUENCE seqStudentReachForBoard[8];
extern const CommonSimpleObject::SEQUENCE seqStudentBlock[11];
extern const CommonSimpleObject::SEQUENCE seqStudentBreak[8];
extern const CommonSimpleObject::SEQUENCE seqKnockdown[13];
extern const CommonSimpleObject::SEQUENCE seqKO[10];
