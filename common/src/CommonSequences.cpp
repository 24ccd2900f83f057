/*
 * Defines constant step tables for CommonSimpleObject, each a run of number pairs closed by a row
 * with kSeqHold or kSeqRestart in the first place. A table passed as a pointer carries no length,
 * so that closing row has to stay last.
 */
#include "CommonSequences.h"

namespace {

// Short local names keep each table on one line, and the unnamed namespace hides them from other
// source files.
typedef CommonSimpleObject S;
const s16 kSeqHold = S::kSeqHold;
const s16 kSeqRestart = S::kSeqRestart;
const s16 kSeqSetTrigger = S::kSeqSetTrigger;

}  // namespace

// clang-format off
// The hit spark.
const CommonSimpleObject::SEQUENCE seqPow[12] = {{4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 5}, {4, 6}, {4, 7}, {4, 8}, {4, 9}, {4, 10}, {kSeqHold, 0}};
// The shadows' sizes.
const CommonSimpleObject::SEQUENCE seqSIZE_S[2] = {{4, 0}, {kSeqRestart, 0}};
// The size tables differ only in the second number, 0 to 5.
const CommonSimpleObject::SEQUENCE seqSIZE_M[2] = {{4, 1}, {kSeqRestart, 0}};
const CommonSimpleObject::SEQUENCE seqSIZE_L[2] = {{4, 2}, {kSeqRestart, 0}};
const CommonSimpleObject::SEQUENCE seqSIZE_XL[2] = {{4, 3}, {kSeqRestart, 0}};
const CommonSimpleObject::SEQUENCE seqSIZE_XXL[2] = {{4, 4}, {kSeqRestart, 0}};
const CommonSimpleObject::SEQUENCE seqSIZE_XXXL[2] = {{4, 5}, {kSeqRestart, 0}};
// The throwing stars.
const CommonSimpleObject::SEQUENCE seqShurikenThrown[4] = {{4, 0}, {4, 1}, {4, 2}, {kSeqRestart, 0}};
const CommonSimpleObject::SEQUENCE seqShurikenStationary1[2] = {{4, 0}, {kSeqHold, 0}};
const CommonSimpleObject::SEQUENCE seqShurikenStationary2[2] = {{4, 1}, {kSeqHold, 0}};
const CommonSimpleObject::SEQUENCE seqShurikenStationary3[2] = {{4, 2}, {kSeqHold, 0}};
// Continues at 3, after the 0 to 2 used by the thrown and stationary tables.
const CommonSimpleObject::SEQUENCE seqShurikenSmoke[8] = {{4, 3}, {4, 4}, {4, 5}, {4, 6}, {4, 7}, {4, 8}, {4, 9}, {kSeqHold, 0}};
// Played by no object.
const CommonSimpleObject::SEQUENCE seqEelAtttack2[8] = {{8, 50}, {8, 51}, {4, 52}, {4, 53}, {4, 54}, {4, 55}, {4, 56}, {kSeqHold, 0}};
// The trigger row sits between 26 and 27 and counts towards the array size: nine steps, the
// trigger and the closing row make 11.
const CommonSimpleObject::SEQUENCE seqYoushKnockdown[11] = {{8, 24}, {8, 25}, {8, 26}, {kSeqSetTrigger, 0}, {8, 27}, {8, 28}, {8, 29}, {8, 30}, {8, 31}, {8, 32}, {kSeqHold, 0}};
const CommonSimpleObject::SEQUENCE seqCarpKOLoop[7] = {{4, 35}, {4, 36}, {4, 37}, {4, 38}, {4, 39}, {4, 40}, {kSeqRestart, 0}};
// clang-format on
