// Fractions, level 1: halves, thirds and fourths of shapes and of sets.
// Columns: kind, question, picture file, frame, reserved, reserved,
// wrong answers, narration clips, clip count, skill id, picture label,
// lesson id, right answer, wrong answers.
#include "curriculum/CurQuestions.h"

using namespace CurTableHelpers;

// Fractions 1-1.
// clang-format off
const CUR_QUESTION g_CurFractions_1_1[21] = {
    {4, "What part of this shape is orange?", SHAPES, 1, {0, 0}, 0, 2, {"A_NA_WhatPrtOfThsShpIsOrng_4.ogg"}, 1, 1010100, "Circle 1/2", "F.1.1.1", Text("1/2"), {Text("1/3"), Text("1/4"), NoAnswer}},
    {4, "What part of this shape is orange?", SHAPES, 2, {0, 0}, 0, 2, {"A_NA_WhatPrtOfThsShpIsOrng_4.ogg"}, 1, 1010100, "Square 1/2", "F.1.1.1", Text("1/2"), {Text("1/3"), Text("1/4"), NoAnswer}},
    {4, "What part of this shape is orange?", SHAPES, 3, {0, 0}, 0, 2, {"A_NA_WhatPrtOfThsShpIsOrng_4.ogg"}, 1, 1010100, "Bar 1/2", "F.1.1.1", Text("1/2"), {Text("1/3"), Text("1/4"), NoAnswer}},
    {4, "What part of this shape is orange?", SHAPES, 4, {0, 0}, 0, 2, {"A_NA_WhatPrtOfThsShpIsOrng_4.ogg"}, 1, 1010100, "Triangle 1/2", "F.1.1.1", Text("1/2"), {Text("1/3"), Text("1/4"), NoAnswer}},
    {2, "Which shape has 1/2 orange?", 0, 0, {0, 0}, 0, 2, {"A_NA_WhchShpHs_4.ogg", "A_NA_OneHalf_2.ogg", "A_NA_Orng_4.ogg"}, 3, 1010100, "", "F.1.1.1", Picture(1, "Circle 1/2"), {Picture(5, "Circle 1/3"), Picture(6, "Circle 1/4"), NoAnswer}},
    {2, "Which shape has 1/2 orange?", 0, 0, {0, 0}, 0, 2, {"A_NA_WhchShpHs_4.ogg", "A_NA_OneHalf_2.ogg", "A_NA_Orng_4.ogg"}, 3, 1010100, "", "F.1.1.1", Picture(3, "Bar 1/2"), {Picture(7, "Bar 1/3"), Picture(8, "Triangle 1/4"), NoAnswer}},
    {2, "Which shape has 1/2 orange?", 0, 0, {0, 0}, 0, 2, {"A_NA_WhchShpHs_4.ogg", "A_NA_OneHalf_2.ogg", "A_NA_Orng_4.ogg"}, 3, 1010100, "", "F.1.1.1", Picture(2, "Square 1/2"), {Picture(9, "Square 1/3"), Picture(10, "Square 1/4"), NoAnswer}},
    {4, "What part of this shape is orange?", SHAPES, 5, {0, 0}, 0, 2, {"A_NA_WhatPrtOfThsShpIsOrng_4.ogg"}, 1, 2010100, "Circle 1/3", "F.1.1.2", Text("1/3"), {Text("1/2"), Text("1/4"), NoAnswer}},
    {4, "What part of this shape is orange?", SHAPES, 7, {0, 0}, 0, 2, {"A_NA_WhatPrtOfThsShpIsOrng_4.ogg"}, 1, 2010100, "Bar 1/3", "F.1.1.2", Text("1/3"), {Text("1/2"), Text("1/4"), NoAnswer}},
    {4, "What part of this shape is orange?", SHAPES, 11, {0, 0}, 0, 2, {"A_NA_WhatPrtOfThsShpIsOrng_4.ogg"}, 1, 2010100, "Triangle 1/3", "F.1.1.2", Text("1/3"), {Text("1/2"), Text("1/4"), NoAnswer}},
    {4, "What part of this shape is orange?", SHAPES, 9, {0, 0}, 0, 2, {"A_NA_WhatPrtOfThsShpIsOrng_4.ogg"}, 1, 2010100, "Square 1/3", "F.1.1.2", Text("1/3"), {Text("1/2"), Text("1/4"), NoAnswer}},
    {2, "Which shape has 1/3 orange?", 0, 0, {0, 0}, 0, 2, {"A_NA_WhchShpHs_4.ogg", "A_NA_OneThird_2.ogg", "A_NA_Orng_4.ogg"}, 3, 2010100, "", "F.1.1.2", Picture(5, "Circle 1/3"), {Picture(1, "Circle 1/2"), Picture(6, "Circle 1/4"), NoAnswer}},
    {2, "Which shape has 1/3 orange?", 0, 0, {0, 0}, 0, 2, {"A_NA_WhchShpHs_4.ogg", "A_NA_OneThird_2.ogg", "A_NA_Orng_4.ogg"}, 3, 2010100, "", "F.1.1.2", Picture(7, "Bar 1/3"), {Picture(3, "Bar 1/2"), Picture(8, "Triangle 1/4"), NoAnswer}},
    {2, "Which shape has 1/3 orange?", 0, 0, {0, 0}, 0, 2, {"A_NA_WhchShpHs_4.ogg", "A_NA_OneThird_2.ogg", "A_NA_Orng_4.ogg"}, 3, 2010100, "", "F.1.1.2", Picture(9, "Square 1/3"), {Picture(2, "Square 1/2"), Picture(10, "Square 1/4"), NoAnswer}},
    {4, "What part of this shape is orange?", SHAPES, 6, {0, 0}, 0, 2, {"A_NA_WhatPrtOfThsShpIsOrng_4.ogg"}, 1, 3010100, "Circle 1/4", "F.1.1.3", Text("1/4"), {Text("1/2"), Text("1/3"), NoAnswer}},
    {4, "What part of this shape is orange?", SHAPES, 10, {0, 0}, 0, 2, {"A_NA_WhatPrtOfThsShpIsOrng_4.ogg"}, 1, 3010100, "Square 1/4", "F.1.1.3", Text("1/4"), {Text("1/2"), Text("1/3"), NoAnswer}},
    {4, "What part of this shape is orange?", SHAPES, 12, {0, 0}, 0, 2, {"A_NA_WhatPrtOfThsShpIsOrng_4.ogg"}, 1, 3010100, "Bar 1/4", "F.1.1.3", Text("1/4"), {Text("1/2"), Text("1/3"), NoAnswer}},
    {4, "What part of this shape is orange?", SHAPES, 8, {0, 0}, 0, 2, {"A_NA_WhatPrtOfThsShpIsOrng_4.ogg"}, 1, 3010100, "Triangle 1/4", "F.1.1.3", Text("1/4"), {Text("1/2"), Text("1/3"), NoAnswer}},
    {2, "Which shape has 1/4 orange?", 0, 0, {0, 0}, 0, 2, {"A_NA_WhchShpHs_4.ogg", "A_NA_OneFourth_2.ogg", "A_NA_Orng_4.ogg"}, 3, 3010100, "", "F.1.1.3", Picture(6, "Circle 1/4"), {Picture(1, "Circle 1/2"), Picture(5, "Circle 1/3"), NoAnswer}},
    {2, "Which shape has 1/4 orange?", 0, 0, {0, 0}, 0, 2, {"A_NA_WhchShpHs_4.ogg", "A_NA_OneFourth_2.ogg", "A_NA_Orng_4.ogg"}, 3, 3010100, "", "F.1.1.3", Picture(12, "Bar 1/4"), {Picture(3, "Bar 1/2"), Picture(11, "Triangle 1/3"), NoAnswer}},
    {2, "Which shape has 1/4 orange?", 0, 0, {0, 0}, 0, 2, {"A_NA_WhchShpHs_4.ogg", "A_NA_OneFourth_2.ogg", "A_NA_Orng_4.ogg"}, 3, 3010100, "", "F.1.1.3", Picture(10, "Square 1/4"), {Picture(2, "Square 1/2"), Picture(9, "Square 1/3"), NoAnswer}},
};
// clang-format on

// Fractions 1-2.
// clang-format off
const CUR_QUESTION g_CurFractions_1_2[15] = {
    {4, "How much of this set is orange?", SHAPES, 13, {0, 0}, 0, 2, {"A_NA_HwMchOfThsStIsOrng_4.ogg"}, 1, 4010200, "Stars 1 of 2", "FS.1.1.1", Text("1/2"), {Text("1/3"), Text("1/4"), NoAnswer}},
    {4, "How much of this set is orange?", SHAPES, 14, {0, 0}, 0, 2, {"A_NA_HwMchOfThsStIsOrng_4.ogg"}, 1, 4010200, "Balls 1 of 3", "FS.1.1.2", Text("1/3"), {Text("1/2"), Text("1/4"), NoAnswer}},
    {4, "How much of this set is orange?", SHAPES, 15, {0, 0}, 0, 2, {"A_NA_HwMchOfThsStIsOrng_4.ogg"}, 1, 4010200, "Fish 1 of 4", "FS.1.1.3", Text("1/4"), {Text("1/2"), Text("1/3"), NoAnswer}},
    {4, "How much of this set is orange?", SHAPES, 16, {0, 0}, 0, 2, {"A_NA_HwMchOfThsStIsOrng_4.ogg"}, 1, 4010200, "Shells 1 of 2", "FS.1.1.1", Text("1/2"), {Text("1/3"), Text("1/4"), NoAnswer}},
    {4, "How many boxes are in 1/2 of this set?", SHAPES, 17, {0, 0}, 0, 2, {"A_NA_HwMnyBxsArIn_4.ogg", "A_NA_OneHalf_2.ogg", "A_NA_OfThsSt_4.ogg"}, 3, 5010200, "4 Boxes, 2 rows", "FS.1.1.1", Number(2, "2"), {Number(4, "4"), Number(3, "3"), NoAnswer}},
    {4, "How many boxes are in 1/2 of this set?", SHAPES, 18, {0, 0}, 0, 2, {"A_NA_HwMnyBxsArIn_4.ogg", "A_NA_OneHalf_2.ogg", "A_NA_OfThsSt_4.ogg"}, 3, 5010200, "6 Boxes, 2 rows", "FS.1.1.1", Number(3, "3"), {Number(6, "6"), Number(4, "4"), NoAnswer}},
    {4, "How many boxes are in 1/2 of this set?", SHAPES, 19, {0, 0}, 0, 2, {"A_NA_HwMnyBxsArIn_4.ogg", "A_NA_OneHalf_2.ogg", "A_NA_OfThsSt_4.ogg"}, 3, 5010200, "8 Boxes, 2 rows", "FS.1.1.1", Number(4, "4"), {Number(8, "8"), Number(5, "5"), NoAnswer}},
    {4, "How many boxes are in 1/3 of this set?", SHAPES, 20, {0, 0}, 0, 2, {"A_NA_HwMnyBxsArIn_4.ogg", "A_NA_OneThird_2.ogg", "A_NA_OfThsSt_4.ogg"}, 3, 6010200, "3 Boxes, 3 rows", "FS.1.1.2", Number(1, "1"), {Number(3, "3"), Number(2, "2"), NoAnswer}},
    {4, "How many boxes are in 1/3 of this set?", SHAPES, 21, {0, 0}, 0, 2, {"A_NA_HwMnyBxsArIn_4.ogg", "A_NA_OneThird_2.ogg", "A_NA_OfThsSt_4.ogg"}, 3, 6010200, "6 Boxes, 3 rows", "FS.1.1.2", Number(2, "2"), {Number(6, "6"), Number(3, "3"), NoAnswer}},
    {4, "How many boxes are in 1/3 of this set?", SHAPES, 22, {0, 0}, 0, 2, {"A_NA_HwMnyBxsArIn_4.ogg", "A_NA_OneThird_2.ogg", "A_NA_OfThsSt_4.ogg"}, 3, 6010200, "9 Boxes, 3 rows", "FS.1.1.2", Number(3, "3"), {Number(9, "9"), Number(4, "4"), NoAnswer}},
    {4, "What fraction of the set is orange?", SHAPES, 23, {0, 0}, 0, 2, {"A_NA_WhtFrctnOfThStIsOrng_4.ogg"}, 1, 7010200, "Stars 2 of 3", "FS.1.1.2", Text("2/3"), {Text("1/3"), Text("2/4"), NoAnswer}},
    {4, "What fraction of the set is orange?", SHAPES, 24, {0, 0}, 0, 2, {"A_NA_WhtFrctnOfThStIsOrng_4.ogg"}, 1, 7010200, "Balls 3 of 4", "FS.1.1.3", Text("3/4"), {Text("1/4"), Text("3/5"), NoAnswer}},
    {4, "How many boxes are in 1/4 of this set?", SHAPES, 25, {0, 0}, 0, 2, {"A_NA_HwMnyBxsArIn_4.ogg", "A_NA_OneFourth_2.ogg", "A_NA_OfThsSt_4.ogg"}, 3, 12010200, "4 Boxes, 4 rows", "FS.1.1.3", Number(1, "1"), {Number(4, "4"), Number(2, "2"), NoAnswer}},
    {4, "This set is cut into fourths. How many boxes are in each part?", SHAPES, 26, {0, 0}, 0, 2, {"A_NA_ThsStIsCtIntFrths_4.ogg", "A_NA_HwMnyBxsArInEchPrt_4.ogg"}, 2, 12010200, "8 Boxes, 4 rows", "FS.1.1.3", Number(2, "2"), {Number(8, "8"), Number(3, "3"), NoAnswer}},
    {4, "How many boxes are in 1/4 of this set?", SHAPES, 27, {0, 0}, 0, 2, {"A_NA_HwMnyBxsArIn_4.ogg", "A_NA_OneFourth_2.ogg", "A_NA_OfThsSt_4.ogg"}, 3, 12010200, "12 Boxes, 4 rows", "FS.1.1.3", Number(3, "3"), {Number(12, "12"), Number(4, "4"), NoAnswer}},
};
// clang-format on

// Fractions 1-2, British wording.
// clang-format off
const CUR_QUESTION g_CurFractions_1_2_UK[15] = {
    {4, "How much of this set is orange?", SHAPES, 13, {0, 0}, 0, 2, {"A_NA_HwMchOfThsStIsOrng_4.ogg"}, 1, 4010200, "Stars 1 of 2", "FS.1.1.1", Text("1/2"), {Text("1/3"), Text("1/4"), NoAnswer}},
    {4, "How much of this set is orange?", SHAPES, 14, {0, 0}, 0, 2, {"A_NA_HwMchOfThsStIsOrng_4.ogg"}, 1, 4010200, "Balls 1 of 3", "FS.1.1.2", Text("1/3"), {Text("1/2"), Text("1/4"), NoAnswer}},
    {4, "How much of this set is orange?", SHAPES, 15, {0, 0}, 0, 2, {"A_NA_HwMchOfThsStIsOrng_4.ogg"}, 1, 4010200, "Fish 1 of 4", "FS.1.1.3", Text("1/4"), {Text("1/2"), Text("1/3"), NoAnswer}},
    {4, "How much of this set is orange?", SHAPES, 16, {0, 0}, 0, 2, {"A_NA_HwMchOfThsStIsOrng_4.ogg"}, 1, 4010200, "Shells 1 of 2", "FS.1.1.1", Text("1/2"), {Text("1/3"), Text("1/4"), NoAnswer}},
    {4, "How many boxes are in 1/2 of this set?", SHAPES, 17, {0, 0}, 0, 2, {"A_NA_HwMnyBxsArIn_4.ogg", "A_NA_OneHalf_2.ogg", "A_NA_OfThsSt_4.ogg"}, 3, 5010200, "4 Boxes, 2 rows", "FS.1.1.1", Number(2, "2"), {Number(4, "4"), Number(3, "3"), NoAnswer}},
    {4, "How many boxes are in 1/2 of this set?", SHAPES, 18, {0, 0}, 0, 2, {"A_NA_HwMnyBxsArIn_4.ogg", "A_NA_OneHalf_2.ogg", "A_NA_OfThsSt_4.ogg"}, 3, 5010200, "6 Boxes, 2 rows", "FS.1.1.1", Number(3, "3"), {Number(6, "6"), Number(4, "4"), NoAnswer}},
    {4, "How many boxes are in 1/2 of this set?", SHAPES, 19, {0, 0}, 0, 2, {"A_NA_HwMnyBxsArIn_4.ogg", "A_NA_OneHalf_2.ogg", "A_NA_OfThsSt_4.ogg"}, 3, 5010200, "8 Boxes, 2 rows", "FS.1.1.1", Number(4, "4"), {Number(8, "8"), Number(5, "5"), NoAnswer}},
    {4, "How many boxes are in 1/3 of this set?", SHAPES, 20, {0, 0}, 0, 2, {"A_NA_HwMnyBxsArIn_4.ogg", "A_NA_OneThird_2.ogg", "A_NA_OfThsSt_4.ogg"}, 3, 6010200, "3 Boxes, 3 rows", "FS.1.1.2", Number(1, "1"), {Number(3, "3"), Number(2, "2"), NoAnswer}},
    {4, "How many boxes are in 1/3 of this set?", SHAPES, 21, {0, 0}, 0, 2, {"A_NA_HwMnyBxsArIn_4.ogg", "A_NA_OneThird_2.ogg", "A_NA_OfThsSt_4.ogg"}, 3, 6010200, "6 Boxes, 3 rows", "FS.1.1.2", Number(2, "2"), {Number(6, "6"), Number(3, "3"), NoAnswer}},
    {4, "How many boxes are in 1/3 of this set?", SHAPES, 22, {0, 0}, 0, 2, {"A_NA_HwMnyBxsArIn_4.ogg", "A_NA_OneThird_2.ogg", "A_NA_OfThsSt_4.ogg"}, 3, 6010200, "9 Boxes, 3 rows", "FS.1.1.2", Number(3, "3"), {Number(9, "9"), Number(4, "4"), NoAnswer}},
    {4, "What fraction of the set is orange?", SHAPES, 23, {0, 0}, 0, 2, {"A_NA_WhtFrctnOfThStIsOrng_4.ogg"}, 1, 7010200, "Stars 2 of 3", "FS.1.1.2", Text("2/3"), {Text("1/3"), Text("2/4"), NoAnswer}},
    {4, "What fraction of the set is orange?", SHAPES, 24, {0, 0}, 0, 2, {"A_NA_WhtFrctnOfThStIsOrng_4.ogg"}, 1, 7010200, "Balls 3 of 4", "FS.1.1.3", Text("3/4"), {Text("1/4"), Text("3/5"), NoAnswer}},
    {4, "How many boxes are in 1/4 of this set?", SHAPES, 25, {0, 0}, 0, 2, {"A_NA_HwMnyBxsArIn_4.ogg", "A_NA_OneFourth_2.ogg", "A_NA_OfThsSt_4.ogg"}, 3, 12010200, "4 Boxes, 4 rows", "FS.1.1.3", Number(1, "1"), {Number(4, "4"), Number(2, "2"), NoAnswer}},
    {4, "This set is cut into quarters. How many boxes are in each part?", SHAPES, 26, {0, 0}, 0, 2, {"A_NA_ThsStIsCtIntQrtrs_4.ogg", "A_NA_HwMnyBxsArInEchPrt_4.ogg"}, 2, 12010200, "8 Boxes, 4 rows", "FS.1.1.3", Number(2, "2"), {Number(8, "8"), Number(3, "3"), NoAnswer}},
    {4, "How many boxes are in 1/4 of this set?", SHAPES, 27, {0, 0}, 0, 2, {"A_NA_HwMnyBxsArIn_4.ogg", "A_NA_OneFourth_2.ogg", "A_NA_OfThsSt_4.ogg"}, 3, 12010200, "12 Boxes, 4 rows", "FS.1.1.3", Number(3, "3"), {Number(12, "12"), Number(4, "4"), NoAnswer}},
};
// clang-format on
