// Fractions, level 2: equal parts, naming the orange part, parts of sets.
// Columns: kind, question, picture file, frame, reserved, reserved,
// wrong answers, narration clips, clip count, skill id, picture label,
// lesson id, right answer, wrong answers.
#include "curriculum/CurQuestions.h"

using namespace CurTableHelpers;

// Fractions 2-1.
// clang-format off
const CUR_QUESTION g_CurFractions_2_1[21] = {
    {4, "How many equal parts does this shape have?", SHAPES, 28, {0, 0}, 0, 2, {"A_NA_HwMnyEqlPrtsDsThsShpHv_4.ogg"}, 1, 8020100, "Circle 2 parts", "F.1.1.1", Number(2, "2"), {Number(3, "3"), Number(1, "1"), NoAnswer}},
    {4, "How many equal parts does this shape have?", SHAPES, 29, {0, 0}, 0, 2, {"A_NA_HwMnyEqlPrtsDsThsShpHv_4.ogg"}, 1, 8020100, "Bar 3 parts", "F.1.1.2", Number(3, "3"), {Number(2, "2"), Number(5, "5"), NoAnswer}},
    {4, "How many equal parts does this shape have?", SHAPES, 30, {0, 0}, 0, 2, {"A_NA_HwMnyEqlPrtsDsThsShpHv_4.ogg"}, 1, 8020100, "Square 4 parts", "F.1.1.3", Number(4, "4"), {Number(5, "5"), Number(3, "3"), NoAnswer}},
    {4, "How many equal parts does this shape have?", SHAPES, 31, {0, 0}, 0, 2, {"A_NA_HwMnyEqlPrtsDsThsShpHv_4.ogg"}, 1, 8020100, "Circle 5 parts", "F.2.1.4", Number(5, "5"), {Number(4, "4"), Number(7, "7"), NoAnswer}},
    {4, "How many equal parts does this shape have?", SHAPES, 32, {0, 0}, 0, 2, {"A_NA_HwMnyEqlPrtsDsThsShpHv_4.ogg"}, 1, 8020100, "Hexagon 6 parts", "F.2.1.5", Number(6, "6"), {Number(7, "7"), Number(5, "5"), NoAnswer}},
    {4, "How many equal parts does this shape have?", SHAPES, 33, {0, 0}, 0, 2, {"A_NA_HwMnyEqlPrtsDsThsShpHv_4.ogg"}, 1, 8020100, "Bar 6 parts", "F.2.1.5", Number(6, "6"), {Number(5, "5"), Number(8, "8"), NoAnswer}},
    {4, "How many equal parts does this shape have?", SHAPES, 34, {0, 0}, 0, 2, {"A_NA_HwMnyEqlPrtsDsThsShpHv_4.ogg"}, 1, 8020100, "Circle 8 parts", "F.2.1.6", Number(8, "8"), {Number(9, "9"), Number(7, "7"), NoAnswer}},
    {4, "How many equal parts does this shape have?", SHAPES, 35, {0, 0}, 0, 2, {"A_NA_HwMnyEqlPrtsDsThsShpHv_4.ogg"}, 1, 8020100, "Rect 8 parts", "F.2.1.6", Number(8, "8"), {Number(7, "7"), Number(10, "10"), NoAnswer}},
    {4, "How many equal parts does this shape have?", SHAPES, 36, {0, 0}, 0, 2, {"A_NA_HwMnyEqlPrtsDsThsShpHv_4.ogg"}, 1, 8020100, "Bar 10 parts", "F.2.1.7", Number(10, "10"), {Number(11, "11"), Number(9, "9"), NoAnswer}},
    {4, "How many equal parts does this shape have?", SHAPES, 37, {0, 0}, 0, 2, {"A_NA_HwMnyEqlPrtsDsThsShpHv_4.ogg"}, 1, 8020100, "Rect 12 parts", "F.2.1.8", Number(12, "12"), {Number(11, "11"), Number(14, "14"), NoAnswer}},
    {4, "This shape has 1 out of 4 parts shaded. What is the fraction?", SHAPES, 6, {0, 0}, 0, 2, {"A_NA_ThsShpHs_4.ogg", "A_NA_One_2.ogg", "A_NA_OtOfFourPrtsShdd_4.ogg", "A_NA_WhtIsThFrctn_4.ogg"}, 4, 9020100, "Circle 1/4", "F.1.1.3", Text("1/4"), {Text("3/4"), Text("1/5"), NoAnswer}},
    {4, "This shape has 1 out of 3 parts shaded. What is the fraction?", SHAPES, 7, {0, 0}, 0, 2, {"A_NA_ThsShpHs_4.ogg", "A_NA_One_2.ogg", "A_NA_OtOfThreePrtsShdd_4.ogg", "A_NA_WhtIsThFrctn_4.ogg"}, 4, 9020100, "Bar 1/3", "F.1.1.2", Text("1/3"), {Text("1/4"), Text("3/1"), NoAnswer}},
    {4, "This shape has 1 out of 2 parts shaded. What is the fraction?", SHAPES, 2, {0, 0}, 0, 2, {"A_NA_ThsShpHs_4.ogg", "A_NA_One_2.ogg", "A_NA_OtOfTwoPrtsShdd_4.ogg", "A_NA_WhtIsThFrctn_4.ogg"}, 4, 9020100, "Square 1/2", "F.1.1.1", Text("1/2"), {Text("1/3"), Text("2/1"), NoAnswer}},
    {4, "This shape has 2 out of 5 parts shaded. What is the fraction?", SHAPES, 38, {0, 0}, 0, 2, {"A_NA_ThsShpHs_4.ogg", "A_NA_Two_2.ogg", "A_NA_OtOfFivePrtsShdd_4.ogg", "A_NA_WhtIsThFrctn_4.ogg"}, 4, 9020100, "Circle 2/5", "F.2.1.4", Text("2/5"), {Text("2/6"), Text("5/2"), NoAnswer}},
    {4, "This shape has 3 out of 6 parts shaded. What is the fraction?", SHAPES, 39, {0, 0}, 0, 2, {"A_NA_ThsShpHs_4.ogg", "A_NA_Three_2.ogg", "A_NA_OtOfSixPrtsShdd_4.ogg", "A_NA_WhtIsThFrctn_4.ogg"}, 4, 9020100, "Hexagon 3/6", "F.2.1.5", Text("3/6"), {Text("3/7"), Text("6/3"), NoAnswer}},
    {4, "This shape has 3 out of 8 parts shaded. What is the fraction?", SHAPES, 40, {0, 0}, 0, 2, {"A_NA_ThsShpHs_4.ogg", "A_NA_Three_2.ogg", "A_NA_OtOfEightPrtsShdd_4.ogg", "A_NA_WhtIsThFrctn_4.ogg"}, 4, 9020100, "Bar 3/8", "F.2.1.6", Text("3/8"), {Text("3/9"), Text("8/3"), NoAnswer}},
    {4, "This shape has 5 out of 6 parts shaded. What is the fraction?", SHAPES, 41, {0, 0}, 0, 2, {"A_NA_ThsShpHs_4.ogg", "A_NA_Five_2.ogg", "A_NA_OtOfSixPrtsShdd_4.ogg", "A_NA_WhtIsThFrctn_4.ogg"}, 4, 9020100, "Rect 5/6", "F.2.1.5", Text("5/6"), {Text("1/6"), Text("5/7"), NoAnswer}},
    {4, "This shape has 3 out of 10 parts shaded. What is the fraction?", SHAPES, 42, {0, 0}, 0, 2, {"A_NA_ThsShpHs_4.ogg", "A_NA_Three_2.ogg", "A_NA_OtOfTenPrtsShdd_4.ogg", "A_NA_WhtIsThFrctn_4.ogg"}, 4, 9020100, "Circle 3/10", "F.2.1.7", Text("3/10"), {Text("3/11"), Text("10/3"), NoAnswer}},
    {4, "This shape has 7 out of 12 parts shaded. What is the fraction?", SHAPES, 43, {0, 0}, 0, 2, {"A_NA_ThsShpHs_4.ogg", "A_NA_Seven_2.ogg", "A_NA_OtOfTwelvePrtsShdd_4.ogg", "A_NA_WhtIsThFrctn_4.ogg"}, 4, 9020100, "Rect 7/12", "F.2.1.8", Text("7/12"), {Text("5/12"), Text("7/11"), NoAnswer}},
    {4, "This shape has 3 out of 4 parts shaded. What is the fraction?", SHAPES, 44, {0, 0}, 0, 2, {"A_NA_ThsShpHs_4.ogg", "A_NA_Three_2.ogg", "A_NA_OtOfFourPrtsShdd_4.ogg", "A_NA_WhtIsThFrctn_4.ogg"}, 4, 9020100, "Triangle 3/4", "F.2.1.3", Text("3/4"), {Text("3/5"), Text("4/3"), NoAnswer}},
    {4, "This shape has 4 out of 5 parts shaded. What is the fraction?", SHAPES, 45, {0, 0}, 0, 2, {"A_NA_ThsShpHs_4.ogg", "A_NA_Four_2.ogg", "A_NA_OtOfFivePrtsShdd_4.ogg", "A_NA_WhtIsThFrctn_4.ogg"}, 4, 9020100, "Bar 4/5", "F.2.1.4", Text("4/5"), {Text("1/5"), Text("4/6"), NoAnswer}},
};
// clang-format on

// Fractions 2-2.
// clang-format off
const CUR_QUESTION g_CurFractions_2_2[21] = {
    {4, "What part of this shape is orange?", SHAPES, 46, {0, 0}, 0, 2, {"A_NA_WhatPrtOfThsShpIsOrng_4.ogg"}, 1, 10020200, "Circle 2/3", "F.2.1.2", Text("2/3"), {Text("1/3"), Text("2/4"), NoAnswer}},
    {4, "What part of this shape is orange?", SHAPES, 47, {0, 0}, 0, 2, {"A_NA_WhatPrtOfThsShpIsOrng_4.ogg"}, 1, 10020200, "Square 3/4", "F.2.1.3", Text("3/4"), {Text("3/5"), Text("4/3"), NoAnswer}},
    {4, "What part of this shape is orange?", SHAPES, 48, {0, 0}, 0, 2, {"A_NA_WhatPrtOfThsShpIsOrng_4.ogg"}, 1, 10020200, "Bar 2/5", "F.2.1.4", Text("2/5"), {Text("3/5"), Text("2/6"), NoAnswer}},
    {4, "What part of this shape is orange?", SHAPES, 49, {0, 0}, 0, 2, {"A_NA_WhatPrtOfThsShpIsOrng_4.ogg"}, 1, 10020200, "Hexagon 5/6", "F.2.1.5", Text("5/6"), {Text("5/7"), Text("6/5"), NoAnswer}},
    {4, "What part of this shape is orange?", SHAPES, 50, {0, 0}, 0, 2, {"A_NA_WhatPrtOfThsShpIsOrng_4.ogg"}, 1, 10020200, "Circle 5/8", "F.2.1.6", Text("5/8"), {Text("3/8"), Text("5/9"), NoAnswer}},
    {4, "What part of this shape is orange?", SHAPES, 51, {0, 0}, 0, 2, {"A_NA_WhatPrtOfThsShpIsOrng_4.ogg"}, 1, 10020200, "Rect 3/8", "F.2.1.6", Text("3/8"), {Text("3/9"), Text("8/3"), NoAnswer}},
    {4, "What part of this shape is orange?", SHAPES, 52, {0, 0}, 0, 2, {"A_NA_WhatPrtOfThsShpIsOrng_4.ogg"}, 1, 10020200, "Bar 7/10", "F.2.1.7", Text("7/10"), {Text("3/10"), Text("7/11"), NoAnswer}},
    {4, "What part of this shape is orange?", SHAPES, 53, {0, 0}, 0, 2, {"A_NA_WhatPrtOfThsShpIsOrng_4.ogg"}, 1, 10020200, "Circle 3/5", "F.2.1.4", Text("3/5"), {Text("3/6"), Text("5/3"), NoAnswer}},
    {4, "What part of this shape is orange?", SHAPES, 54, {0, 0}, 0, 2, {"A_NA_WhatPrtOfThsShpIsOrng_4.ogg"}, 1, 10020200, "Rect 5/12", "F.2.1.8", Text("5/12"), {Text("7/12"), Text("5/11"), NoAnswer}},
    {4, "What part of this shape is orange?", SHAPES, 55, {0, 0}, 0, 2, {"A_NA_WhatPrtOfThsShpIsOrng_4.ogg"}, 1, 10020200, "Triangle 2/4", "F.2.1.3", Text("2/4"), {Text("2/5"), Text("4/2"), NoAnswer}},
    {4, "What part of this shape is orange?", SHAPES, 56, {0, 0}, 0, 2, {"A_NA_WhatPrtOfThsShpIsOrng_4.ogg"}, 1, 10020200, "Bar 4/6", "F.2.1.5", Text("4/6"), {Text("2/6"), Text("4/7"), NoAnswer}},
    {2, "Which shape has 1/2 orange?", 0, 0, {0, 0}, 0, 2, {"A_NA_WhchShpHs_4.ogg", "A_NA_OneHalf_2.ogg", "A_NA_Orng_4.ogg"}, 3, 11020200, "", "F.1.1.1", Picture(1, "Circle 1/2"), {Picture(7, "Bar 1/3"), Picture(10, "Square 1/4"), NoAnswer}},
    {2, "Which shape has 1/3 orange?", 0, 0, {0, 0}, 0, 2, {"A_NA_WhchShpHs_4.ogg", "A_NA_OneThird_2.ogg", "A_NA_Orng_4.ogg"}, 3, 11020200, "", "F.1.1.2", Picture(7, "Bar 1/3"), {Picture(1, "Circle 1/2"), Picture(6, "Circle 1/4"), NoAnswer}},
    {2, "Which shape has 1/4 orange?", 0, 0, {0, 0}, 0, 2, {"A_NA_WhchShpHs_4.ogg", "A_NA_OneFourth_2.ogg", "A_NA_Orng_4.ogg"}, 3, 11020200, "", "F.1.1.3", Picture(10, "Square 1/4"), {Picture(7, "Bar 1/3"), Picture(57, "Circle 1/5"), NoAnswer}},
    // Kept: marked as a picture question although only its answers are pictures: the kind is the curriculum's own and the rounds lay the question out by it; with picture resource 0 they draw no question picture.
    {4, "Which shape has 1/5 orange?", 0, 0, {0, 0}, 0, 2, {"A_NA_WhchShpHs_4.ogg", "A_NA_OneFifth_2.ogg", "A_NA_Orng_4.ogg"}, 3, 11020200, "", "F.2.1.4", Picture(57, "Circle 1/5"), {Picture(58, "Bar 1/6"), Picture(6, "Circle 1/4"), NoAnswer}},
    {2, "Which shape has 1/6 orange?", 0, 0, {0, 0}, 0, 2, {"A_NA_WhchShpHs_4.ogg", "A_NA_OneSixth_2.ogg", "A_NA_Orng_4.ogg"}, 3, 11020200, "", "F.2.1.5", Picture(59, "Hexagon 1/6"), {Picture(57, "Circle 1/5"), Picture(60, "Bar 1/8"), NoAnswer}},
    {2, "Which shape has 1/8 orange?", 0, 0, {0, 0}, 0, 2, {"A_NA_WhchShpHs_4.ogg", "A_NA_OneEighth_2.ogg", "A_NA_Orng_4.ogg"}, 3, 11020200, "", "F.2.1.6", Picture(61, "Circle 1/8"), {Picture(62, "Circle 1/6"), Picture(63, "Bar 1/10"), NoAnswer}},
    {2, "Which shape has 1/10 orange?", 0, 0, {0, 0}, 0, 2, {"A_NA_WhchShpHs_4.ogg", "A_NA_OneTenth_2.ogg", "A_NA_Orng_4.ogg"}, 3, 11020200, "", "F.2.1.7", Picture(63, "Bar 1/10"), {Picture(60, "Bar 1/8"), Picture(64, "Circle 1/12"), NoAnswer}},
    {2, "Which shape has 1/12 orange?", 0, 0, {0, 0}, 0, 2, {"A_NA_WhchShpHs_4.ogg", "A_NA_OneTwelfth_2.ogg", "A_NA_Orng_4.ogg"}, 3, 11020200, "", "F.2.1.8", Picture(65, "Rect 1/12"), {Picture(66, "Rect 1/8"), Picture(63, "Bar 1/10"), NoAnswer}},
    // Kept: marked as a picture question although only its answers are pictures: the kind is the curriculum's own and the rounds lay the question out by it; with picture resource 0 they draw no question picture.
    {4, "Which shape has 1/5 orange?", 0, 0, {0, 0}, 0, 2, {"A_NA_WhchShpHs_4.ogg", "A_NA_OneFifth_2.ogg", "A_NA_Orng_4.ogg"}, 3, 11020200, "", "F.2.1.4", Picture(67, "Bar 1/5"), {Picture(5, "Circle 1/3"), Picture(3, "Bar 1/2"), NoAnswer}},
    {2, "Which shape has 1/8 orange?", 0, 0, {0, 0}, 0, 2, {"A_NA_WhchShpHs_4.ogg", "A_NA_OneEighth_2.ogg", "A_NA_Orng_4.ogg"}, 3, 11020200, "", "F.2.1.6", Picture(66, "Rect 1/8"), {Picture(6, "Circle 1/4"), Picture(59, "Hexagon 1/6"), NoAnswer}},
};
// clang-format on

// Fractions 2-3.
// clang-format off
const CUR_QUESTION g_CurFractions_2_3[21] = {
    {4, "How much of this set is orange?", SHAPES, 13, {0, 0}, 0, 2, {"A_NA_HwMchOfThsStIsOrng_4.ogg"}, 1, 4020300, "Stars 1 of 2", "FS.1.1.1", Text("1/2"), {Text("1/3"), Text("2/1"), NoAnswer}},
    {4, "How much of this set is orange?", SHAPES, 14, {0, 0}, 0, 2, {"A_NA_HwMchOfThsStIsOrng_4.ogg"}, 1, 4020300, "Balls 1 of 3", "FS.1.1.2", Text("1/3"), {Text("1/4"), Text("3/1"), NoAnswer}},
    {4, "How much of this set is orange?", SHAPES, 68, {0, 0}, 0, 2, {"A_NA_HwMchOfThsStIsOrng_4.ogg"}, 1, 4020300, "Fish 2 of 3", "FS.2.1.2", Text("2/3"), {Text("1/3"), Text("2/4"), NoAnswer}},
    {4, "How much of this set is orange?", SHAPES, 69, {0, 0}, 0, 2, {"A_NA_HwMchOfThsStIsOrng_4.ogg"}, 1, 4020300, "Boxes 1 of 4", "FS.1.1.3", Text("1/4"), {Text("1/5"), Text("4/1"), NoAnswer}},
    {4, "How much of this set is orange?", SHAPES, 70, {0, 0}, 0, 2, {"A_NA_HwMchOfThsStIsOrng_4.ogg"}, 1, 4020300, "Shells 3 of 4", "FS.2.1.3", Text("3/4"), {Text("1/4"), Text("3/5"), NoAnswer}},
    {4, "How much of this set is orange?", SHAPES, 71, {0, 0}, 0, 2, {"A_NA_HwMchOfThsStIsOrng_4.ogg"}, 1, 4020300, "Stars 2 of 5", "FS.2.1.4", Text("2/5"), {Text("2/6"), Text("5/2"), NoAnswer}},
    {4, "How much of this set is orange?", SHAPES, 72, {0, 0}, 0, 2, {"A_NA_HwMchOfThsStIsOrng_4.ogg"}, 1, 4020300, "Balls 4 of 5", "FS.2.1.4", Text("4/5"), {Text("1/5"), Text("4/6"), NoAnswer}},
    {4, "How much of this set is orange?", SHAPES, 73, {0, 0}, 0, 2, {"A_NA_HwMchOfThsStIsOrng_4.ogg"}, 1, 4020300, "Fish 1 of 6", "FS.2.1.5", Text("1/6"), {Text("1/7"), Text("6/1"), NoAnswer}},
    {4, "How much of this set is orange?", SHAPES, 74, {0, 0}, 0, 2, {"A_NA_HwMchOfThsStIsOrng_4.ogg"}, 1, 4020300, "Boxes 5 of 6", "FS.2.1.5", Text("5/6"), {Text("1/6"), Text("5/7"), NoAnswer}},
    {4, "How much of this set is orange?", SHAPES, 75, {0, 0}, 0, 2, {"A_NA_HwMchOfThsStIsOrng_4.ogg"}, 1, 4020300, "Shells 3 of 8", "FS.2.1.6", Text("3/8"), {Text("3/9"), Text("8/3"), NoAnswer}},
    {4, "How much of this set is orange?", SHAPES, 76, {0, 0}, 0, 2, {"A_NA_HwMchOfThsStIsOrng_4.ogg"}, 1, 4020300, "Stars 5 of 8", "FS.2.1.6", Text("5/8"), {Text("3/8"), Text("5/9"), NoAnswer}},
    {4, "How much of this set is orange?", SHAPES, 77, {0, 0}, 0, 2, {"A_NA_HwMchOfThsStIsOrng_4.ogg"}, 1, 4020300, "Balls 7 of 8", "FS.2.1.6", Text("7/8"), {Text("7/9"), Text("8/7"), NoAnswer}},
    {4, "How much of this set is orange?", SHAPES, 78, {0, 0}, 0, 2, {"A_NA_HwMchOfThsStIsOrng_4.ogg"}, 1, 4020300, "Fish 3 of 10", "FS.2.1.7", Text("3/10"), {Text("7/10"), Text("3/11"), NoAnswer}},
    {4, "How much of this set is orange?", SHAPES, 79, {0, 0}, 0, 2, {"A_NA_HwMchOfThsStIsOrng_4.ogg"}, 1, 4020300, "Boxes 7 of 10", "FS.2.1.7", Text("7/10"), {Text("7/11"), Text("10/7"), NoAnswer}},
    {4, "How much of this set is orange?", SHAPES, 80, {0, 0}, 0, 2, {"A_NA_HwMchOfThsStIsOrng_4.ogg"}, 1, 4020300, "Shells 1 of 5", "FS.2.1.4", Text("1/5"), {Text("4/5"), Text("1/6"), NoAnswer}},
    {4, "How much of this set is orange?", SHAPES, 81, {0, 0}, 0, 2, {"A_NA_HwMchOfThsStIsOrng_4.ogg"}, 1, 4020300, "Stars 2 of 6", "FS.2.1.5", Text("2/6"), {Text("2/7"), Text("6/2"), NoAnswer}},
    {4, "How much of this set is orange?", SHAPES, 82, {0, 0}, 0, 2, {"A_NA_HwMchOfThsStIsOrng_4.ogg"}, 1, 4020300, "Balls 6 of 8", "FS.2.1.6", Text("6/8"), {Text("2/8"), Text("6/9"), NoAnswer}},
    {4, "How much of this set is orange?", SHAPES, 83, {0, 0}, 0, 2, {"A_NA_HwMchOfThsStIsOrng_4.ogg"}, 1, 4020300, "Fish 9 of 10", "FS.2.1.7", Text("9/10"), {Text("9/11"), Text("10/9"), NoAnswer}},
    {4, "How much of this set is orange?", SHAPES, 84, {0, 0}, 0, 2, {"A_NA_HwMchOfThsStIsOrng_4.ogg"}, 1, 4020300, "Boxes 5 of 12", "FS.2.1.8", Text("5/12"), {Text("7/12"), Text("5/11"), NoAnswer}},
    {4, "How much of this set is orange?", SHAPES, 85, {0, 0}, 0, 2, {"A_NA_HwMchOfThsStIsOrng_4.ogg"}, 1, 4020300, "Shells 7 of 12", "FS.2.1.8", Text("7/12"), {Text("7/11"), Text("12/7"), NoAnswer}},
    {4, "How much of this set is orange?", SHAPES, 86, {0, 0}, 0, 2, {"A_NA_HwMchOfThsStIsOrng_4.ogg"}, 1, 4020300, "Stars 11 of 12", "FS.2.1.8", Text("11/12"), {Text("1/12"), Text("11/11"), NoAnswer}},
};
// clang-format on

// Fractions 2-4.
// clang-format off
const CUR_QUESTION g_CurFractions_2_4[21] = {
    {4, "How many boxes are in 1/2 of this set?", SHAPES, 18, {0, 0}, 0, 2, {"A_NA_HwMnyBxsArIn_4.ogg", "A_NA_OneHalf_2.ogg", "A_NA_OfThsSt_4.ogg"}, 3, 12020400, "6 Boxes, 2 rows", "FS.1.1.1", Number(3, "3"), {Number(2, "2"), Number(6, "6"), NoAnswer}},
    {4, "How many boxes are in 1/3 of this set?", SHAPES, 22, {0, 0}, 0, 2, {"A_NA_HwMnyBxsArIn_4.ogg", "A_NA_OneThird_2.ogg", "A_NA_OfThsSt_4.ogg"}, 3, 12020400, "9 Boxes, 3 rows", "FS.1.1.2", Number(3, "3"), {Number(9, "9"), Number(4, "4"), NoAnswer}},
    {4, "How many boxes are in 1/4 of this set?", SHAPES, 26, {0, 0}, 0, 2, {"A_NA_HwMnyBxsArIn_4.ogg", "A_NA_OneFourth_2.ogg", "A_NA_OfThsSt_4.ogg"}, 3, 12020400, "8 Boxes, 4 rows", "FS.1.1.3", Number(2, "2"), {Number(4, "4"), Number(1, "1"), NoAnswer}},
    {4, "How many boxes are in 1/2 of this set?", SHAPES, 87, {0, 0}, 0, 2, {"A_NA_HwMnyBxsArIn_4.ogg", "A_NA_OneHalf_2.ogg", "A_NA_OfThsSt_4.ogg"}, 3, 12020400, "10 Boxes, 2 rows", "FS.1.1.1", Number(5, "5"), {Number(10, "10"), Number(6, "6"), NoAnswer}},
    {4, "This set is cut into fourths. How many boxes are in each part?", SHAPES, 91, {0, 0}, 0, 2, {"A_NA_ThsStIsCtIntFrths_4.ogg", "A_NA_HwMnyBxsArInEchPrt_4.ogg"}, 2, 12020400, "16 Boxes, 4 rows", "FS.1.1.3", Number(4, "4"), {Number(16, "16"), Number(5, "5"), NoAnswer}},
    {4, "How many boxes are in 1/5 of this set?", SHAPES, 88, {0, 0}, 0, 2, {"A_NA_HwMnyBxsArIn_4.ogg", "A_NA_OneFifth_2.ogg", "A_NA_OfThsSt_4.ogg"}, 3, 12020400, "10 Boxes, 5 rows", "FS.2.1.4", Number(2, "2"), {Number(5, "5"), Number(1, "1"), NoAnswer}},
    {4, "How many boxes are in 1/3 of this set?", SHAPES, 89, {0, 0}, 0, 2, {"A_NA_HwMnyBxsArIn_4.ogg", "A_NA_OneThird_2.ogg", "A_NA_OfThsSt_4.ogg"}, 3, 12020400, "12 Boxes, 3 rows", "FS.1.1.2", Number(4, "4"), {Number(12, "12"), Number(5, "5"), NoAnswer}},
    {4, "How many boxes are in 1/4 of this set?", SHAPES, 27, {0, 0}, 0, 2, {"A_NA_HwMnyBxsArIn_4.ogg", "A_NA_OneFourth_2.ogg", "A_NA_OfThsSt_4.ogg"}, 3, 12020400, "12 Boxes, 4 rows", "FS.1.1.3", Number(3, "3"), {Number(4, "4"), Number(2, "2"), NoAnswer}},
    {4, "How many boxes are in 1/6 of this set?", SHAPES, 90, {0, 0}, 0, 2, {"A_NA_HwMnyBxsArIn_4.ogg", "A_NA_OneSixth_2.ogg", "A_NA_OfThsSt_4.ogg"}, 3, 12020400, "12 Boxes, 6 rows", "FS.2.1.5", Number(2, "2"), {Number(12, "12"), Number(3, "3"), NoAnswer}},
    {4, "How many boxes are in 1/2 of this set?", SHAPES, 19, {0, 0}, 0, 2, {"A_NA_HwMnyBxsArIn_4.ogg", "A_NA_OneHalf_2.ogg", "A_NA_OfThsSt_4.ogg"}, 3, 12020400, "8 Boxes, 2 rows", "FS.1.1.1", Number(4, "4"), {Number(2, "2"), Number(3, "3"), NoAnswer}},
    {4, "How many boxes are in 1/3 of this set?", SHAPES, 21, {0, 0}, 0, 2, {"A_NA_HwMnyBxsArIn_4.ogg", "A_NA_OneThird_2.ogg", "A_NA_OfThsSt_4.ogg"}, 3, 12020400, "6 Boxes, 3 rows", "FS.1.1.2", Number(2, "2"), {Number(6, "6"), Number(3, "3"), NoAnswer}},
    {4, "Find the fraction of the set that is orange.", SHAPES, 92, {0, 0}, 0, 2, {"A_NA_FndThFrctnThtIsOrng_4.ogg"}, 1, 13020400, "Fish 2 of 5", "FS.2.1.4", Text("2/5"), {Text("3/5"), Text("2/6"), NoAnswer}},
    {4, "Find the fraction of the set that is orange.", SHAPES, 93, {0, 0}, 0, 2, {"A_NA_FndThFrctnThtIsOrng_4.ogg"}, 1, 13020400, "Stars 3 of 6", "FS.2.1.5", Text("3/6"), {Text("3/7"), Text("6/3"), NoAnswer}},
    {4, "Find the fraction of the set that is orange.", SHAPES, 94, {0, 0}, 0, 2, {"A_NA_FndThFrctnThtIsOrng_4.ogg"}, 1, 13020400, "Shells 5 of 8", "FS.2.1.6", Text("5/8"), {Text("3/8"), Text("5/9"), NoAnswer}},
    {4, "Find the fraction of the set that is orange.", SHAPES, 95, {0, 0}, 0, 2, {"A_NA_FndThFrctnThtIsOrng_4.ogg"}, 1, 13020400, "Balls 4 of 10", "FS.2.1.7", Text("4/10"), {Text("4/11"), Text("10/4"), NoAnswer}},
    {4, "Find the fraction of the set that is orange.", SHAPES, 96, {0, 0}, 0, 2, {"A_NA_FndThFrctnThtIsOrng_4.ogg"}, 1, 13020400, "Boxes 7 of 12", "FS.2.1.8", Text("7/12"), {Text("5/12"), Text("7/11"), NoAnswer}},
    {4, "Find the fraction of the set that is orange.", SHAPES, 97, {0, 0}, 0, 2, {"A_NA_FndThFrctnThtIsOrng_4.ogg"}, 1, 13020400, "Fish 2 of 4", "FS.2.1.3", Text("2/4"), {Text("2/5"), Text("4/2"), NoAnswer}},
    {4, "Find the fraction of the set that is orange.", SHAPES, 98, {0, 0}, 0, 2, {"A_NA_FndThFrctnThtIsOrng_4.ogg"}, 1, 13020400, "Stars 3 of 5", "FS.2.1.4", Text("3/5"), {Text("2/5"), Text("3/6"), NoAnswer}},
    {4, "Find the fraction of the set that is orange.", SHAPES, 99, {0, 0}, 0, 2, {"A_NA_FndThFrctnThtIsOrng_4.ogg"}, 1, 13020400, "Shells 1 of 8", "FS.2.1.6", Text("1/8"), {Text("1/9"), Text("8/1"), NoAnswer}},
    {4, "Find the fraction of the set that is orange.", SHAPES, 100, {0, 0}, 0, 2, {"A_NA_FndThFrctnThtIsOrng_4.ogg"}, 1, 13020400, "Balls 6 of 10", "FS.2.1.7", Text("6/10"), {Text("4/10"), Text("6/11"), NoAnswer}},
    {4, "Find the fraction of the set that is orange.", SHAPES, 101, {0, 0}, 0, 2, {"A_NA_FndThFrctnThtIsOrng_4.ogg"}, 1, 13020400, "Boxes 8 of 12", "FS.2.1.8", Text("8/12"), {Text("8/11"), Text("12/8"), NoAnswer}},
};
// clang-format on

// Fractions 2-4, British wording.
// clang-format off
const CUR_QUESTION g_CurFractions_2_4_UK[21] = {
    {4, "How many boxes are in 1/2 of this set?", SHAPES, 18, {0, 0}, 0, 2, {"A_NA_HwMnyBxsArIn_4.ogg", "A_NA_OneHalf_2.ogg", "A_NA_OfThsSt_4.ogg"}, 3, 12020400, "6 Boxes, 2 rows", "FS.1.1.1", Number(3, "3"), {Number(2, "2"), Number(6, "6"), NoAnswer}},
    {4, "How many boxes are in 1/3 of this set?", SHAPES, 22, {0, 0}, 0, 2, {"A_NA_HwMnyBxsArIn_4.ogg", "A_NA_OneThird_2.ogg", "A_NA_OfThsSt_4.ogg"}, 3, 12020400, "9 Boxes, 3 rows", "FS.1.1.2", Number(3, "3"), {Number(9, "9"), Number(4, "4"), NoAnswer}},
    {4, "How many boxes are in 1/4 of this set?", SHAPES, 26, {0, 0}, 0, 2, {"A_NA_HwMnyBxsArIn_4.ogg", "A_NA_OneFourth_2.ogg", "A_NA_OfThsSt_4.ogg"}, 3, 12020400, "8 Boxes, 4 rows", "FS.1.1.3", Number(2, "2"), {Number(4, "4"), Number(1, "1"), NoAnswer}},
    {4, "How many boxes are in 1/2 of this set?", SHAPES, 87, {0, 0}, 0, 2, {"A_NA_HwMnyBxsArIn_4.ogg", "A_NA_OneHalf_2.ogg", "A_NA_OfThsSt_4.ogg"}, 3, 12020400, "10 Boxes, 2 rows", "FS.1.1.1", Number(5, "5"), {Number(10, "10"), Number(6, "6"), NoAnswer}},
    {4, "This set is cut into quarters. How many boxes are in each part?", SHAPES, 91, {0, 0}, 0, 2, {"A_NA_ThsStIsCtIntQrtrs_4.ogg", "A_NA_HwMnyBxsArInEchPrt_4.ogg"}, 2, 12020400, "16 Boxes, 4 rows", "FS.1.1.3", Number(4, "4"), {Number(16, "16"), Number(5, "5"), NoAnswer}},
    {4, "How many boxes are in 1/5 of this set?", SHAPES, 88, {0, 0}, 0, 2, {"A_NA_HwMnyBxsArIn_4.ogg", "A_NA_OneFifth_2.ogg", "A_NA_OfThsSt_4.ogg"}, 3, 12020400, "10 Boxes, 5 rows", "FS.2.1.4", Number(2, "2"), {Number(5, "5"), Number(1, "1"), NoAnswer}},
    {4, "How many boxes are in 1/3 of this set?", SHAPES, 89, {0, 0}, 0, 2, {"A_NA_HwMnyBxsArIn_4.ogg", "A_NA_OneThird_2.ogg", "A_NA_OfThsSt_4.ogg"}, 3, 12020400, "12 Boxes, 3 rows", "FS.1.1.2", Number(4, "4"), {Number(12, "12"), Number(5, "5"), NoAnswer}},
    {4, "How many boxes are in 1/4 of this set?", SHAPES, 27, {0, 0}, 0, 2, {"A_NA_HwMnyBxsArIn_4.ogg", "A_NA_OneFourth_2.ogg", "A_NA_OfThsSt_4.ogg"}, 3, 12020400, "12 Boxes, 4 rows", "FS.1.1.3", Number(3, "3"), {Number(4, "4"), Number(2, "2"), NoAnswer}},
    {4, "How many boxes are in 1/6 of this set?", SHAPES, 90, {0, 0}, 0, 2, {"A_NA_HwMnyBxsArIn_4.ogg", "A_NA_OneSixth_2.ogg", "A_NA_OfThsSt_4.ogg"}, 3, 12020400, "12 Boxes, 6 rows", "FS.2.1.5", Number(2, "2"), {Number(12, "12"), Number(3, "3"), NoAnswer}},
    {4, "How many boxes are in 1/2 of this set?", SHAPES, 19, {0, 0}, 0, 2, {"A_NA_HwMnyBxsArIn_4.ogg", "A_NA_OneHalf_2.ogg", "A_NA_OfThsSt_4.ogg"}, 3, 12020400, "8 Boxes, 2 rows", "FS.1.1.1", Number(4, "4"), {Number(2, "2"), Number(3, "3"), NoAnswer}},
    {4, "How many boxes are in 1/3 of this set?", SHAPES, 21, {0, 0}, 0, 2, {"A_NA_HwMnyBxsArIn_4.ogg", "A_NA_OneThird_2.ogg", "A_NA_OfThsSt_4.ogg"}, 3, 12020400, "6 Boxes, 3 rows", "FS.1.1.2", Number(2, "2"), {Number(6, "6"), Number(3, "3"), NoAnswer}},
    {4, "Find the fraction of the set that is orange.", SHAPES, 92, {0, 0}, 0, 2, {"A_NA_FndThFrctnThtIsOrng_4.ogg"}, 1, 13020400, "Fish 2 of 5", "FS.2.1.4", Text("2/5"), {Text("3/5"), Text("2/6"), NoAnswer}},
    {4, "Find the fraction of the set that is orange.", SHAPES, 93, {0, 0}, 0, 2, {"A_NA_FndThFrctnThtIsOrng_4.ogg"}, 1, 13020400, "Stars 3 of 6", "FS.2.1.5", Text("3/6"), {Text("3/7"), Text("6/3"), NoAnswer}},
    {4, "Find the fraction of the set that is orange.", SHAPES, 94, {0, 0}, 0, 2, {"A_NA_FndThFrctnThtIsOrng_4.ogg"}, 1, 13020400, "Shells 5 of 8", "FS.2.1.6", Text("5/8"), {Text("3/8"), Text("5/9"), NoAnswer}},
    {4, "Find the fraction of the set that is orange.", SHAPES, 95, {0, 0}, 0, 2, {"A_NA_FndThFrctnThtIsOrng_4.ogg"}, 1, 13020400, "Balls 4 of 10", "FS.2.1.7", Text("4/10"), {Text("4/11"), Text("10/4"), NoAnswer}},
    {4, "Find the fraction of the set that is orange.", SHAPES, 96, {0, 0}, 0, 2, {"A_NA_FndThFrctnThtIsOrng_4.ogg"}, 1, 13020400, "Boxes 7 of 12", "FS.2.1.8", Text("7/12"), {Text("5/12"), Text("7/11"), NoAnswer}},
    {4, "Find the fraction of the set that is orange.", SHAPES, 97, {0, 0}, 0, 2, {"A_NA_FndThFrctnThtIsOrng_4.ogg"}, 1, 13020400, "Fish 2 of 4", "FS.2.1.3", Text("2/4"), {Text("2/5"), Text("4/2"), NoAnswer}},
    {4, "Find the fraction of the set that is orange.", SHAPES, 98, {0, 0}, 0, 2, {"A_NA_FndThFrctnThtIsOrng_4.ogg"}, 1, 13020400, "Stars 3 of 5", "FS.2.1.4", Text("3/5"), {Text("2/5"), Text("3/6"), NoAnswer}},
    {4, "Find the fraction of the set that is orange.", SHAPES, 99, {0, 0}, 0, 2, {"A_NA_FndThFrctnThtIsOrng_4.ogg"}, 1, 13020400, "Shells 1 of 8", "FS.2.1.6", Text("1/8"), {Text("1/9"), Text("8/1"), NoAnswer}},
    {4, "Find the fraction of the set that is orange.", SHAPES, 100, {0, 0}, 0, 2, {"A_NA_FndThFrctnThtIsOrng_4.ogg"}, 1, 13020400, "Balls 6 of 10", "FS.2.1.7", Text("6/10"), {Text("4/10"), Text("6/11"), NoAnswer}},
    {4, "Find the fraction of the set that is orange.", SHAPES, 101, {0, 0}, 0, 2, {"A_NA_FndThFrctnThtIsOrng_4.ogg"}, 1, 13020400, "Boxes 8 of 12", "FS.2.1.8", Text("8/12"), {Text("8/11"), Text("12/8"), NoAnswer}},
};
// clang-format on
