#include "CommonSequences.h"

namespace {

typedef CommonSimpleObject S;
const s16 kSeqHold = S::kSeqHold;
const s16 kSeqRestart = S::kSeqRestart;
const s16 kSeqSetTrigger = S::kSeqSetTrigger;

}  // namespace

// clang-format off
const CommonSimpleObject::SEQUENCE seqPow[12] = {{4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 5}, {4, 6}, {4, 7}, {4, 8}, {4, 9}, {4, 10}, {kSeqHold, 0}};
const CommonSimpleObject::SEQUENCE seqLanternHigh[2] = {{4, 5}, {kSeqHold, 0}};
const CommonSimpleObject::SEQUENCE seqLanternLow[2] = {{4, 9}, {kSeqHold, 0}};
const CommonSimpleObject::SEQUENCE seqLanternHit[10] = {{4, 10}, {4, 11}, {4, 12}, {4, 10}, {4, 11}, {4, 12}, {4, 10}, {4, 11}, {4, 12}, {kSeqHold, 0}};
const CommonSimpleObject::SEQUENCE seqEelWalkBackwards[9] = {{4, 64}, {4, 63}, {4, 62}, {4, 61}, {4, 60}, {4, 59}, {4, 58}, {4, 57}, {kSeqRestart, 0}};
const CommonSimpleObject::SEQUENCE seqEelAtttack2[8] = {{8, 50}, {8, 51}, {4, 52}, {4, 53}, {4, 54}, {4, 55}, {4, 56}, {kSeqHold, 0}};
const CommonSimpleObject::SEQUENCE seqFpBubbleBurp[8] = {{4, 24}, {4, 25}, {4, 26}, {kSeqSetTrigger, 0}, {4, 27}, {4, 28}, {4, 29}, {kSeqHold, 0}};
const CommonSimpleObject::SEQUENCE seqFpSuckAttack[11] = {{8, 9}, {8, 10}, {8, 11}, {8, 12}, {8, 13}, {8, 14}, {8, 15}, {8, 16}, {8, 17}, {8, 18}, {kSeqHold, 0}};
const CommonSimpleObject::SEQUENCE seqFpBelchAttack[11] = {{4, 20}, {4, 21}, {4, 22}, {4, 21}, {4, 22}, {4, 21}, {4, 22}, {4, 21}, {4, 22}, {4, 23}, {kSeqHold, 0}};
const CommonSimpleObject::SEQUENCE seqBBBubbleFloat[13] = {{36, 0}, {36, 1}, {36, 2}, {36, 3}, {54, 0}, {60, 1}, {48, 2}, {42, 3}, {60, 0}, {42, 1}, {36, 2}, {24, 3}, {kSeqRestart, 0}};
const CommonSimpleObject::SEQUENCE seqBBBubbleExplode[7] = {{4, 4}, {4, 5}, {4, 6}, {4, 7}, {8, 8}, {8, 9}, {kSeqHold, 0}};
const CommonSimpleObject::SEQUENCE seqRedSnapperWalkBackwards[9] = {{4, 53}, {4, 52}, {4, 51}, {4, 50}, {4, 49}, {4, 48}, {4, 47}, {4, 46}, {kSeqRestart, 0}};
const CommonSimpleObject::SEQUENCE seqYoushWalkBackwards[9] = {{8, 51}, {8, 50}, {8, 49}, {8, 48}, {8, 47}, {8, 46}, {8, 45}, {8, 44}, {kSeqRestart, 0}};
const CommonSimpleObject::SEQUENCE seqYoushKnockdown[11] = {{8, 24}, {8, 25}, {8, 26}, {kSeqSetTrigger, 0}, {8, 27}, {8, 28}, {8, 29}, {8, 30}, {8, 31}, {8, 32}, {kSeqHold, 0}};
const CommonSimpleObject::SEQUENCE seqYoushKO[7] = {{8, 33}, {8, 34}, {8, 35}, {kSeqSetTrigger, 0}, {8, 36}, {8, 37}, {kSeqHold, 0}};
const CommonSimpleObject::SEQUENCE seqNumbers[2] = {{4, 0}, {kSeqHold, 0}};
const CommonSimpleObject::SEQUENCE seqMessageCorrect[2] = {{4, 0}, {kSeqHold, 0}};
const CommonSimpleObject::SEQUENCE seqMessageTryAgain[2] = {{4, 1}, {kSeqHold, 0}};
const CommonSimpleObject::SEQUENCE seqWillieWalkBackwards[17] = {{4, 51}, {4, 50}, {4, 49}, {4, 48}, {4, 47}, {4, 46}, {4, 45}, {4, 44}, {4, 51}, {4, 50}, {4, 49}, {4, 48}, {4, 47}, {4, 46}, {4, 45}, {4, 44}, {kSeqHold, 0}};
const CommonSimpleObject::SEQUENCE seqWillieWalkBy[17] = {{4, 44}, {4, 45}, {4, 46}, {4, 47}, {4, 48}, {4, 49}, {4, 50}, {4, 51}, {4, 44}, {4, 45}, {4, 46}, {4, 47}, {4, 48}, {4, 49}, {4, 50}, {4, 51}, {kSeqHold, 0}};
const CommonSimpleObject::SEQUENCE seqWillieAttack1[8] = {{4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 5}, {4, 6}, {kSeqHold, 0}};
const CommonSimpleObject::SEQUENCE seqWillieAttack2[6] = {{4, 7}, {4, 8}, {4, 9}, {4, 10}, {4, 11}, {kSeqHold, 0}};
const CommonSimpleObject::SEQUENCE seqBubbleSpit[13] = {{4, 30}, {4, 31}, {4, 32}, {1, 33}, {kSeqSetTrigger, 0}, {3, 33}, {4, 33}, {4, 34}, {4, 35}, {4, 36}, {4, 37}, {4, 38}, {kSeqHold, 0}};
const CommonSimpleObject::SEQUENCE seqShurikenThrown[4] = {{4, 0}, {4, 1}, {4, 2}, {kSeqRestart, 0}};
const CommonSimpleObject::SEQUENCE seqShurikenStationary1[2] = {{4, 0}, {kSeqHold, 0}};
const CommonSimpleObject::SEQUENCE seqShurikenStationary2[2] = {{4, 1}, {kSeqHold, 0}};
const CommonSimpleObject::SEQUENCE seqShurikenStationary3[2] = {{4, 2}, {kSeqHold, 0}};
const CommonSimpleObject::SEQUENCE seqShurikenSmoke[8] = {{4, 3}, {4, 4}, {4, 5}, {4, 6}, {4, 7}, {4, 8}, {4, 9}, {kSeqHold, 0}};
const CommonSimpleObject::SEQUENCE seqOctopusIdle[2] = {{4, 0}, {kSeqHold, 0}};
const CommonSimpleObject::SEQUENCE seqBlockIdle[2] = {{4, 0}, {kSeqHold, 0}};
const CommonSimpleObject::SEQUENCE seqSmallBannerIdle[2] = {{4, 0}, {kSeqHold, 0}};
const CommonSimpleObject::SEQUENCE seqScrollIdle[2] = {{4, 0}, {kSeqHold, 0}};
const CommonSimpleObject::SEQUENCE seqBagIdle[2] = {{4, 0}, {kSeqHold, 0}};
const CommonSimpleObject::SEQUENCE seqJellyfishGhostWalkBackwards[13] = {{4, 34}, {4, 33}, {4, 32}, {4, 31}, {4, 30}, {4, 29}, {4, 34}, {4, 33}, {4, 32}, {4, 31}, {4, 30}, {4, 29}, {kSeqHold, 0}};
const CommonSimpleObject::SEQUENCE seqJellyfishGhostAttack[19] = {{4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 5}, {4, 6}, {4, 7}, {4, 8}, {4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 5}, {4, 6}, {4, 7}, {4, 8}, {kSeqHold, 0}};
const CommonSimpleObject::SEQUENCE seqSkeletonTunaWalkBackwards[9] = {{4, 47}, {4, 46}, {4, 45}, {4, 44}, {4, 43}, {4, 42}, {4, 41}, {4, 40}, {kSeqRestart, 0}};
const CommonSimpleObject::SEQUENCE seqTicklerBlock[3] = {{4, 32}, {4, 31}, {kSeqHold, 0}};
const CommonSimpleObject::SEQUENCE seqTicklerUnblock[3] = {{4, 31}, {4, 32}, {kSeqHold, 0}};
const CommonSimpleObject::SEQUENCE seqTicklerWalkBackwards[21] = {{4, 81}, {4, 80}, {4, 79}, {4, 78}, {4, 77}, {4, 76}, {4, 75}, {4, 74}, {4, 73}, {4, 72}, {4, 81}, {4, 80}, {4, 79}, {4, 78}, {4, 77}, {4, 76}, {4, 75}, {4, 74}, {4, 73}, {4, 72}, {kSeqHold, 0}};
const CommonSimpleObject::SEQUENCE seqTicklerSlash1[11] = {{4, 11}, {4, 12}, {12, 13}, {4, 14}, {4, 15}, {4, 16}, {4, 17}, {4, 18}, {4, 19}, {4, 20}, {kSeqHold, 0}};
const CommonSimpleObject::SEQUENCE seqTicklerSlash2[11] = {{4, 21}, {4, 22}, {12, 23}, {4, 24}, {4, 25}, {4, 26}, {4, 27}, {4, 28}, {4, 29}, {4, 30}, {kSeqHold, 0}};
const CommonSimpleObject::SEQUENCE seqCarpBlock[3] = {{4, 8}, {4, 9}, {kSeqRestart, 0}};
const CommonSimpleObject::SEQUENCE seqCarpKnockdown[11] = {{4, 21}, {4, 22}, {4, 23}, {kSeqSetTrigger, 0}, {4, 24}, {4, 25}, {4, 26}, {4, 27}, {4, 28}, {4, 29}, {kSeqHold, 0}};
const CommonSimpleObject::SEQUENCE seqCarpKnockout[7] = {{4, 30}, {4, 31}, {4, 32}, {kSeqSetTrigger, 0}, {4, 33}, {4, 34}, {kSeqHold, 0}};
const CommonSimpleObject::SEQUENCE seqCarpKOLoop[7] = {{4, 35}, {4, 36}, {4, 37}, {4, 38}, {4, 39}, {4, 40}, {kSeqRestart, 0}};
const CommonSimpleObject::SEQUENCE seqBlock[4] = {{4, 13}, {4, 12}, {4, 11}, {kSeqHold, 0}};
const CommonSimpleObject::SEQUENCE seqUnblock[4] = {{4, 11}, {4, 12}, {4, 13}, {kSeqHold, 0}};
const CommonSimpleObject::SEQUENCE seqVoziWalkBackwards[11] = {{4, 69}, {4, 68}, {4, 67}, {4, 66}, {4, 65}, {4, 64}, {4, 63}, {4, 62}, {4, 61}, {4, 60}, {kSeqRestart, 0}};
const CommonSimpleObject::SEQUENCE seqSIZE_S[2] = {{4, 0}, {kSeqRestart, 0}};
const CommonSimpleObject::SEQUENCE seqSIZE_M[2] = {{4, 1}, {kSeqRestart, 0}};
const CommonSimpleObject::SEQUENCE seqSIZE_L[2] = {{4, 2}, {kSeqRestart, 0}};
const CommonSimpleObject::SEQUENCE seqSIZE_XL[2] = {{4, 3}, {kSeqRestart, 0}};
const CommonSimpleObject::SEQUENCE seqSIZE_XXL[2] = {{4, 4}, {kSeqRestart, 0}};
const CommonSimpleObject::SEQUENCE seqSIZE_XXXL[2] = {{4, 5}, {kSeqRestart, 0}};
const CommonSimpleObject::SEQUENCE seqIkuzoWalkBackwards[9] = {{4, 50}, {4, 49}, {4, 48}, {4, 47}, {4, 46}, {4, 45}, {4, 44}, {4, 43}, {kSeqRestart, 0}};
const CommonSimpleObject::SEQUENCE seqIkuzoAtttack2[8] = {{8, 4}, {8, 5}, {4, 6}, {4, 7}, {4, 8}, {4, 9}, {4, 10}, {kSeqHold, 0}};
const CommonSimpleObject::SEQUENCE seqIkuzoKO[7] = {{4, 32}, {4, 33}, {4, 34}, {kSeqSetTrigger, 0}, {4, 35}, {4, 36}, {kSeqHold, 0}};
const CommonSimpleObject::SEQUENCE seqStudentIdle[7] = {{4, 25}, {4, 26}, {4, 27}, {4, 28}, {4, 29}, {4, 30}, {kSeqRestart, 0}};
const CommonSimpleObject::SEQUENCE seqStudentPresentBoard[8] = {{4, 6}, {4, 7}, {4, 8}, {4, 9}, {4, 10}, {4, 11}, {4, 12}, {kSeqHold, 0}};
const CommonSimpleObject::SEQUENCE seqStudentShowBoard[7] = {{4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 5}, {kSeqRestart, 0}};
const CommonSimpleObject::SEQUENCE seqStudentWithdrawBoard[6] = {{4, 20}, {4, 21}, {4, 22}, {4, 23}, {4, 24}, {kSeqHold, 0}};
const CommonSimpleObject::SEQUENCE seqStudentReachForBoard[8] = {{4, 6}, {4, 7}, {4, 8}, {4, 9}, {4, 10}, {4, 11}, {4, 12}, {kSeqHold, 0}};
const CommonSimpleObject::SEQUENCE seqStudentBlock[11] = {{4, 31}, {4, 32}, {4, 33}, {4, 34}, {4, 35}, {4, 36}, {4, 37}, {4, 38}, {4, 39}, {4, 40}, {kSeqHold, 0}};
const CommonSimpleObject::SEQUENCE seqStudentBreak[8] = {{4, 13}, {4, 14}, {4, 15}, {4, 16}, {4, 17}, {4, 18}, {4, 19}, {kSeqHold, 0}};
const CommonSimpleObject::SEQUENCE seqKnockdown[13] = {{4, 27}, {4, 28}, {4, 29}, {4, 30}, {kSeqSetTrigger, 0}, {4, 31}, {4, 32}, {4, 33}, {4, 34}, {4, 35}, {4, 36}, {4, 37}, {kSeqHold, 0}};
const CommonSimpleObject::SEQUENCE seqKO[10] = {{4, 27}, {4, 28}, {4, 29}, {4, 30}, {kSeqSetTrigger, 0}, {4, 31}, {4, 32}, {4, 33}, {4, 34}, {kSeqHold, 0}};
// clang-format on
