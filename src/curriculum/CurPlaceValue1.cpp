// Place value, level 1: ones and tens of two-digit numbers.
// Columns: kind, question, picture file, frame, reserved, reserved,
// wrong answers, narration clips, clip count, skill id, picture label,
// lesson id, right answer, wrong answers.
#include "curriculum/CurQuestions.h"

using namespace CurTableHelpers;

// Place value 1-1.
// clang-format off
const CUR_QUESTION g_CurPlaceValue_1_1[20] = {
    {2, "What digit is in the ones place of 47?", 0, 0, {0, 0}, 0, 2, {"A_NA_OnesPlcOf47_4.ogg"}, 1, 14010100, "", "", Number(7, "7"), {Number(4, "4"), Number(8, "8"), NoAnswer}},
    {2, "What digit is in the tens place of 63?", 0, 0, {0, 0}, 0, 2, {"A_NA_TensPlcOf63_4.ogg"}, 1, 15010100, "", "", Number(6, "6"), {Number(7, "7"), Number(5, "5"), NoAnswer}},
    {2, "What digit is in the ones place of 25?", 0, 0, {0, 0}, 0, 2, {"A_NA_OnesPlcOf25_4.ogg"}, 1, 14010100, "", "", Number(5, "5"), {Number(2, "2"), Number(6, "6"), NoAnswer}},
    {2, "What digit is in the tens place of 81?", 0, 0, {0, 0}, 0, 2, {"A_NA_TensPlcOf81_4.ogg"}, 1, 15010100, "", "", Number(8, "8"), {Number(9, "9"), Number(7, "7"), NoAnswer}},
    {2, "What digit is in the ones place of 39?", 0, 0, {0, 0}, 0, 2, {"A_NA_OnesPlcOf39_4.ogg"}, 1, 14010100, "", "", Number(9, "9"), {Number(3, "3"), Number(4, "4"), NoAnswer}},
    {2, "What digit is in the tens place of 52?", 0, 0, {0, 0}, 0, 2, {"A_NA_TensPlcOf52_4.ogg"}, 1, 15010100, "", "", Number(5, "5"), {Number(6, "6"), Number(4, "4"), NoAnswer}},
    {2, "What digit is in the ones place of 74?", 0, 0, {0, 0}, 0, 2, {"A_NA_OnesPlcOf74_4.ogg"}, 1, 14010100, "", "", Number(4, "4"), {Number(7, "7"), Number(5, "5"), NoAnswer}},
    {2, "What digit is in the tens place of 16?", 0, 0, {0, 0}, 0, 2, {"A_NA_TensPlcOf16_4.ogg"}, 1, 15010100, "", "", Number(1, "1"), {Number(2, "2"), Number(0, "0"), NoAnswer}},
    {2, "What digit is in the ones place of 98?", 0, 0, {0, 0}, 0, 2, {"A_NA_OnesPlcOf98_4.ogg"}, 1, 14010100, "", "", Number(8, "8"), {Number(9, "9"), Number(7, "7"), NoAnswer}},
    {2, "What digit is in the tens place of 40?", 0, 0, {0, 0}, 0, 2, {"A_NA_TensPlcOf40_4.ogg"}, 1, 15010100, "", "", Number(4, "4"), {Number(5, "5"), Number(3, "3"), NoAnswer}},
    {2, "What digit is in the ones place of 31?", 0, 0, {0, 0}, 0, 2, {"A_NA_OnesPlcOf31_4.ogg"}, 1, 14010100, "", "", Number(1, "1"), {Number(3, "3"), Number(2, "2"), NoAnswer}},
    {2, "What digit is in the tens place of 67?", 0, 0, {0, 0}, 0, 2, {"A_NA_TensPlcOf67_4.ogg"}, 1, 15010100, "", "", Number(6, "6"), {Number(7, "7"), Number(5, "5"), NoAnswer}},
    {2, "What digit is in the ones place of 85?", 0, 0, {0, 0}, 0, 2, {"A_NA_OnesPlcOf85_4.ogg"}, 1, 14010100, "", "", Number(5, "5"), {Number(8, "8"), Number(6, "6"), NoAnswer}},
    {2, "What digit is in the tens place of 23?", 0, 0, {0, 0}, 0, 2, {"A_NA_TensPlcOf23_4.ogg"}, 1, 15010100, "", "", Number(2, "2"), {Number(3, "3"), Number(1, "1"), NoAnswer}},
    {2, "What digit is in the ones place of 56?", 0, 0, {0, 0}, 0, 2, {"A_NA_OnesPlcOf56_4.ogg"}, 1, 14010100, "", "", Number(6, "6"), {Number(5, "5"), Number(7, "7"), NoAnswer}},
    {2, "What digit is in the tens place of 94?", 0, 0, {0, 0}, 0, 2, {"A_NA_TensPlcOf94_4.ogg"}, 1, 15010100, "", "", Number(9, "9"), {Number(4, "4"), Number(8, "8"), NoAnswer}},
    {2, "What digit is in the ones place of 12?", 0, 0, {0, 0}, 0, 2, {"A_NA_OnesPlcOf12_4.ogg"}, 1, 14010100, "", "", Number(2, "2"), {Number(1, "1"), Number(3, "3"), NoAnswer}},
    {2, "What digit is in the tens place of 78?", 0, 0, {0, 0}, 0, 2, {"A_NA_TensPlcOf78_4.ogg"}, 1, 15010100, "", "", Number(7, "7"), {Number(8, "8"), Number(6, "6"), NoAnswer}},
    {2, "What digit is in the ones place of 60?", 0, 0, {0, 0}, 0, 2, {"A_NA_OnesPlcOf60_4.ogg"}, 1, 14010100, "", "", Number(0, "0"), {Number(6, "6"), Number(1, "1"), NoAnswer}},
    {2, "What digit is in the tens place of 45?", 0, 0, {0, 0}, 0, 2, {"A_NA_TensPlcOf45_4.ogg"}, 1, 15010100, "", "", Number(4, "4"), {Number(5, "5"), Number(3, "3"), NoAnswer}},
};
// clang-format on

// Place value 1-2.
// clang-format off
const CUR_QUESTION g_CurPlaceValue_1_2[20] = {
    {2, "What's the value of the marked digit? 4}", 0, 0, {0, 0}, 0, 2, {"A_NA_WhtsThVlOfThMrkdDgt_4.ogg"}, 1, 16010200, "", "", Number(7, "7"), {Number(70, "70"), Number(47, "47"), NoAnswer}},
    {2, "What's the value of the marked digit? }3", 0, 0, {0, 0}, 0, 2, {"A_NA_WhtsThVlOfThMrkdDgt_4.ogg"}, 1, 16010200, "", "", Number(70, "70"), {Number(73, "73"), Number(7, "7"), NoAnswer}},
    {2, "What's the value of the marked digit? %8", 0, 0, {0, 0}, 0, 2, {"A_NA_WhtsThVlOfThMrkdDgt_4.ogg"}, 1, 16010200, "", "", Number(50, "50"), {Number(5, "5"), Number(58, "58"), NoAnswer}},
    {2, "What's the value of the marked digit? 2^", 0, 0, {0, 0}, 0, 2, {"A_NA_WhtsThVlOfThMrkdDgt_4.ogg"}, 1, 16010200, "", "", Number(6, "6"), {Number(26, "26"), Number(60, "60"), NoAnswer}},
    {2, "What's the value of the marked digit? (1", 0, 0, {0, 0}, 0, 2, {"A_NA_WhtsThVlOfThMrkdDgt_4.ogg"}, 1, 16010200, "", "", Number(90, "90"), {Number(9, "9"), Number(91, "91"), NoAnswer}},
    {2, "What's the value of the marked digit? 3$", 0, 0, {0, 0}, 0, 2, {"A_NA_WhtsThVlOfThMrkdDgt_4.ogg"}, 1, 16010200, "", "", Number(4, "4"), {Number(34, "34"), Number(40, "40"), NoAnswer}},
    {2, "What's the value of the marked digit? ^5", 0, 0, {0, 0}, 0, 2, {"A_NA_WhtsThVlOfThMrkdDgt_4.ogg"}, 1, 16010200, "", "", Number(60, "60"), {Number(6, "6"), Number(65, "65"), NoAnswer}},
    {2, "What's the value of the marked digit? 8(", 0, 0, {0, 0}, 0, 2, {"A_NA_WhtsThVlOfThMrkdDgt_4.ogg"}, 1, 16010200, "", "", Number(9, "9"), {Number(89, "89"), Number(90, "90"), NoAnswer}},
    {2, "What's the value of the marked digit? ~2", 0, 0, {0, 0}, 0, 2, {"A_NA_WhtsThVlOfThMrkdDgt_4.ogg"}, 1, 16010200, "", "", Number(10, "10"), {Number(1, "1"), Number(12, "12"), NoAnswer}},
    {2, "What's the value of the marked digit? 4#", 0, 0, {0, 0}, 0, 2, {"A_NA_WhtsThVlOfThMrkdDgt_4.ogg"}, 1, 16010200, "", "", Number(3, "3"), {Number(43, "43"), Number(30, "30"), NoAnswer}},
    {2, "What's the value of the marked digit? @7", 0, 0, {0, 0}, 0, 2, {"A_NA_WhtsThVlOfThMrkdDgt_4.ogg"}, 1, 16010200, "", "", Number(20, "20"), {Number(2, "2"), Number(27, "27"), NoAnswer}},
    {2, "What's the value of the marked digit? 5^", 0, 0, {0, 0}, 0, 2, {"A_NA_WhtsThVlOfThMrkdDgt_4.ogg"}, 1, 16010200, "", "", Number(6, "6"), {Number(56, "56"), Number(60, "60"), NoAnswer}},
    {2, "What's the value of the marked digit? *4", 0, 0, {0, 0}, 0, 2, {"A_NA_WhtsThVlOfThMrkdDgt_4.ogg"}, 1, 16010200, "", "", Number(80, "80"), {Number(8, "8"), Number(84, "84"), NoAnswer}},
    {2, "What's the value of the marked digit? 1(", 0, 0, {0, 0}, 0, 2, {"A_NA_WhtsThVlOfThMrkdDgt_4.ogg"}, 1, 16010200, "", "", Number(9, "9"), {Number(19, "19"), Number(90, "90"), NoAnswer}},
    {2, "What's the value of the marked digit? #8", 0, 0, {0, 0}, 0, 2, {"A_NA_WhtsThVlOfThMrkdDgt_4.ogg"}, 1, 16010200, "", "", Number(30, "30"), {Number(3, "3"), Number(38, "38"), NoAnswer}},
    {2, "What's the value of the marked digit? 7@", 0, 0, {0, 0}, 0, 2, {"A_NA_WhtsThVlOfThMrkdDgt_4.ogg"}, 1, 16010200, "", "", Number(2, "2"), {Number(72, "72"), Number(20, "20"), NoAnswer}},
    {2, "What's the value of the marked digit? $5", 0, 0, {0, 0}, 0, 2, {"A_NA_WhtsThVlOfThMrkdDgt_4.ogg"}, 1, 16010200, "", "", Number(40, "40"), {Number(4, "4"), Number(45, "45"), NoAnswer}},
    {2, "What's the value of the marked digit? 6~", 0, 0, {0, 0}, 0, 2, {"A_NA_WhtsThVlOfThMrkdDgt_4.ogg"}, 1, 16010200, "", "", Number(1, "1"), {Number(61, "61"), Number(10, "10"), NoAnswer}},
    {2, "What's the value of the marked digit? (3", 0, 0, {0, 0}, 0, 2, {"A_NA_WhtsThVlOfThMrkdDgt_4.ogg"}, 1, 16010200, "", "", Number(90, "90"), {Number(9, "9"), Number(93, "93"), NoAnswer}},
    {2, "What's the value of the marked digit? 2*", 0, 0, {0, 0}, 0, 2, {"A_NA_WhtsThVlOfThMrkdDgt_4.ogg"}, 1, 16010200, "", "", Number(8, "8"), {Number(28, "28"), Number(80, "80"), NoAnswer}},
};
// clang-format on

// Place value 1-3.
// clang-format off
const CUR_QUESTION g_CurPlaceValue_1_3[20] = {
    {2, "6 tens + 3 ones =", 0, 0, {0, 0}, 0, 2, {"A_NA_Six_2.ogg", "A_NA_TensPlus_4.ogg", "A_NA_Three_2.ogg", "A_NA_OnesEquals_4.ogg"}, 4, 17010300, "", "", Number(63, "63"), {Number(36, "36"), Number(9, "9"), NoAnswer}},
    {2, "4 tens + 7 ones =", 0, 0, {0, 0}, 0, 2, {"A_NA_Four_2.ogg", "A_NA_TensPlus_4.ogg", "A_NA_Seven_2.ogg", "A_NA_OnesEquals_4.ogg"}, 4, 17010300, "", "", Number(47, "47"), {Number(11, "11"), Number(74, "74"), NoAnswer}},
    {2, "2 tens + 5 ones =", 0, 0, {0, 0}, 0, 2, {"A_NA_Two_2.ogg", "A_NA_TensPlus_4.ogg", "A_NA_Five_2.ogg", "A_NA_OnesEquals_4.ogg"}, 4, 17010300, "", "", Number(25, "25"), {Number(52, "52"), Number(7, "7"), NoAnswer}},
    {2, "8 tens + 1 one =", 0, 0, {0, 0}, 0, 2, {"A_NA_Eight_2.ogg", "A_NA_TensPlus_4.ogg", "A_NA_One_2.ogg", "A_NA_OneEquals_4.ogg"}, 4, 17010300, "", "", Number(81, "81"), {Number(9, "9"), Number(18, "18"), NoAnswer}},
    {2, "3 tens + 9 ones =", 0, 0, {0, 0}, 0, 2, {"A_NA_Three_2.ogg", "A_NA_TensPlus_4.ogg", "A_NA_Nine_2.ogg", "A_NA_OnesEquals_4.ogg"}, 4, 17010300, "", "", Number(39, "39"), {Number(93, "93"), Number(12, "12"), NoAnswer}},
    {2, "5 tens + 0 ones =", 0, 0, {0, 0}, 0, 2, {"A_NA_Five_2.ogg", "A_NA_TensPlus_4.ogg", "A_NA_Zero_2.ogg", "A_NA_OnesEquals_4.ogg"}, 4, 17010300, "", "", Number(50, "50"), {Number(5, "5"), Number(500, "500"), NoAnswer}},
    {2, "7 tens + 4 ones =", 0, 0, {0, 0}, 0, 2, {"A_NA_Seven_2.ogg", "A_NA_TensPlus_4.ogg", "A_NA_Four_2.ogg", "A_NA_OnesEquals_4.ogg"}, 4, 17010300, "", "", Number(74, "74"), {Number(47, "47"), Number(11, "11"), NoAnswer}},
    {2, "1 ten + 6 ones =", 0, 0, {0, 0}, 0, 2, {"A_NA_One_2.ogg", "A_NA_TenPlus_4.ogg", "A_NA_Six_2.ogg", "A_NA_OnesEquals_4.ogg"}, 4, 17010300, "", "", Number(16, "16"), {Number(7, "7"), Number(61, "61"), NoAnswer}},
    {2, "9 tens + 2 ones =", 0, 0, {0, 0}, 0, 2, {"A_NA_Nine_2.ogg", "A_NA_TensPlus_4.ogg", "A_NA_Two_2.ogg", "A_NA_OnesEquals_4.ogg"}, 4, 17010300, "", "", Number(92, "92"), {Number(29, "29"), Number(11, "11"), NoAnswer}},
    {2, "2 tens + 8 ones =", 0, 0, {0, 0}, 0, 2, {"A_NA_Two_2.ogg", "A_NA_TensPlus_4.ogg", "A_NA_Eight_2.ogg", "A_NA_OnesEquals_4.ogg"}, 4, 17010300, "", "", Number(28, "28"), {Number(10, "10"), Number(82, "82"), NoAnswer}},
    {2, "5 tens + 5 ones =", 0, 0, {0, 0}, 0, 2, {"A_NA_Five_2.ogg", "A_NA_TensPlus_4.ogg", "A_NA_Five_2.ogg", "A_NA_OnesEquals_4.ogg"}, 4, 17010300, "", "", Number(55, "55"), {Number(10, "10"), Number(65, "65"), NoAnswer}},
    {2, "3 tens + 1 one =", 0, 0, {0, 0}, 0, 2, {"A_NA_Three_2.ogg", "A_NA_TensPlus_4.ogg", "A_NA_One_2.ogg", "A_NA_OneEquals_4.ogg"}, 4, 17010300, "", "", Number(31, "31"), {Number(4, "4"), Number(13, "13"), NoAnswer}},
    {2, "8 tens + 6 ones =", 0, 0, {0, 0}, 0, 2, {"A_NA_Eight_2.ogg", "A_NA_TensPlus_4.ogg", "A_NA_Six_2.ogg", "A_NA_OnesEquals_4.ogg"}, 4, 17010300, "", "", Number(86, "86"), {Number(68, "68"), Number(14, "14"), NoAnswer}},
    {2, "1 ten + 0 ones =", 0, 0, {0, 0}, 0, 2, {"A_NA_One_2.ogg", "A_NA_TenPlus_4.ogg", "A_NA_Zero_2.ogg", "A_NA_OnesEquals_4.ogg"}, 4, 17010300, "", "", Number(10, "10"), {Number(1, "1"), Number(100, "100"), NoAnswer}},
    {2, "6 tens + 9 ones =", 0, 0, {0, 0}, 0, 2, {"A_NA_Six_2.ogg", "A_NA_TensPlus_4.ogg", "A_NA_Nine_2.ogg", "A_NA_OnesEquals_4.ogg"}, 4, 17010300, "", "", Number(69, "69"), {Number(96, "96"), Number(15, "15"), NoAnswer}},
    {2, "4 tens + 2 ones =", 0, 0, {0, 0}, 0, 2, {"A_NA_Four_2.ogg", "A_NA_TensPlus_4.ogg", "A_NA_Two_2.ogg", "A_NA_OnesEquals_4.ogg"}, 4, 17010300, "", "", Number(42, "42"), {Number(6, "6"), Number(24, "24"), NoAnswer}},
    {2, "7 tens + 7 ones =", 0, 0, {0, 0}, 0, 2, {"A_NA_Seven_2.ogg", "A_NA_TensPlus_4.ogg", "A_NA_Seven_2.ogg", "A_NA_OnesEquals_4.ogg"}, 4, 17010300, "", "", Number(77, "77"), {Number(14, "14"), Number(87, "87"), NoAnswer}},
    {2, "9 tens + 5 ones =", 0, 0, {0, 0}, 0, 2, {"A_NA_Nine_2.ogg", "A_NA_TensPlus_4.ogg", "A_NA_Five_2.ogg", "A_NA_OnesEquals_4.ogg"}, 4, 17010300, "", "", Number(95, "95"), {Number(14, "14"), Number(59, "59"), NoAnswer}},
    {2, "2 tens + 3 ones =", 0, 0, {0, 0}, 0, 2, {"A_NA_Two_2.ogg", "A_NA_TensPlus_4.ogg", "A_NA_Three_2.ogg", "A_NA_OnesEquals_4.ogg"}, 4, 17010300, "", "", Number(23, "23"), {Number(32, "32"), Number(5, "5"), NoAnswer}},
    {2, "5 tens + 8 ones =", 0, 0, {0, 0}, 0, 2, {"A_NA_Five_2.ogg", "A_NA_TensPlus_4.ogg", "A_NA_Eight_2.ogg", "A_NA_OnesEquals_4.ogg"}, 4, 17010300, "", "", Number(58, "58"), {Number(13, "13"), Number(85, "85"), NoAnswer}},
};
// clang-format on

// Place value 1-4.
// clang-format off
const CUR_QUESTION g_CurPlaceValue_1_4[20] = {
    {2, "Which number has 4 tens and 7 ones?", 0, 0, {0, 0}, 0, 2, {"A_NA_WhchNmbrHs_4.ogg", "A_NA_Four_2.ogg", "A_NA_TensAnd_4.ogg", "A_NA_Seven_2.ogg", "A_NA_OnesQ_4.ogg"}, 5, 18010400, "", "", Number(47, "47"), {Number(74, "74"), Number(11, "11"), NoAnswer}},
    {2, "Which number has 6 tens and 2 ones?", 0, 0, {0, 0}, 0, 2, {"A_NA_WhchNmbrHs_4.ogg", "A_NA_Six_2.ogg", "A_NA_TensAnd_4.ogg", "A_NA_Two_2.ogg", "A_NA_OnesQ_4.ogg"}, 5, 18010400, "", "", Number(62, "62"), {Number(8, "8"), Number(26, "26"), NoAnswer}},
    {2, "Which number has 3 tens and 8 ones?", 0, 0, {0, 0}, 0, 2, {"A_NA_WhchNmbrHs_4.ogg", "A_NA_Three_2.ogg", "A_NA_TensAnd_4.ogg", "A_NA_Eight_2.ogg", "A_NA_OnesQ_4.ogg"}, 5, 18010400, "", "", Number(38, "38"), {Number(83, "83"), Number(11, "11"), NoAnswer}},
    {2, "Which number has 9 tens and 1 one?", 0, 0, {0, 0}, 0, 2, {"A_NA_WhchNmbrHs_4.ogg", "A_NA_Nine_2.ogg", "A_NA_TensAnd_4.ogg", "A_NA_One_2.ogg", "A_NA_OneQ_4.ogg"}, 5, 18010400, "", "", Number(91, "91"), {Number(10, "10"), Number(19, "19"), NoAnswer}},
    {2, "Which number has 2 tens and no ones?", 0, 0, {0, 0}, 0, 2, {"A_NA_WhchNmbrHs_4.ogg", "A_NA_Two_2.ogg", "A_NA_TensAnd_4.ogg", "A_NA_NoOnes_4.ogg"}, 4, 18010400, "", "", Number(20, "20"), {Number(2, "2"), Number(22, "22"), NoAnswer}},
    {2, "Which number has 5 tens and 6 ones?", 0, 0, {0, 0}, 0, 2, {"A_NA_WhchNmbrHs_4.ogg", "A_NA_Five_2.ogg", "A_NA_TensAnd_4.ogg", "A_NA_Six_2.ogg", "A_NA_OnesQ_4.ogg"}, 5, 18010400, "", "", Number(56, "56"), {Number(11, "11"), Number(65, "65"), NoAnswer}},
    {2, "Which number has 1 ten and 4 ones?", 0, 0, {0, 0}, 0, 2, {"A_NA_WhchNmbrHs_4.ogg", "A_NA_One_2.ogg", "A_NA_TenAnd_4.ogg", "A_NA_Four_2.ogg", "A_NA_OnesQ_4.ogg"}, 5, 18010400, "", "", Number(14, "14"), {Number(41, "41"), Number(5, "5"), NoAnswer}},
    {2, "Which number has 8 tens and 3 ones?", 0, 0, {0, 0}, 0, 2, {"A_NA_WhchNmbrHs_4.ogg", "A_NA_Eight_2.ogg", "A_NA_TensAnd_4.ogg", "A_NA_Three_2.ogg", "A_NA_OnesQ_4.ogg"}, 5, 18010400, "", "", Number(83, "83"), {Number(11, "11"), Number(38, "38"), NoAnswer}},
    {2, "Which number has 7 tens and no ones?", 0, 0, {0, 0}, 0, 2, {"A_NA_WhchNmbrHs_4.ogg", "A_NA_Seven_2.ogg", "A_NA_TensAnd_4.ogg", "A_NA_NoOnes_4.ogg"}, 4, 18010400, "", "", Number(70, "70"), {Number(7, "7"), Number(77, "77"), NoAnswer}},
    {2, "Which number has 2 tens and 9 ones?", 0, 0, {0, 0}, 0, 2, {"A_NA_WhchNmbrHs_4.ogg", "A_NA_Two_2.ogg", "A_NA_TensAnd_4.ogg", "A_NA_Nine_2.ogg", "A_NA_OnesQ_4.ogg"}, 5, 18010400, "", "", Number(29, "29"), {Number(11, "11"), Number(92, "92"), NoAnswer}},
    {2, "Which number has 6 tens and 5 ones?", 0, 0, {0, 0}, 0, 2, {"A_NA_WhchNmbrHs_4.ogg", "A_NA_Six_2.ogg", "A_NA_TensAnd_4.ogg", "A_NA_Five_2.ogg", "A_NA_OnesQ_4.ogg"}, 5, 18010400, "", "", Number(65, "65"), {Number(56, "56"), Number(11, "11"), NoAnswer}},
    {2, "Which number has 3 tens and 3 ones?", 0, 0, {0, 0}, 0, 2, {"A_NA_WhchNmbrHs_4.ogg", "A_NA_Three_2.ogg", "A_NA_TensAnd_4.ogg", "A_NA_Three_2.ogg", "A_NA_OnesQ_4.ogg"}, 5, 18010400, "", "", Number(33, "33"), {Number(6, "6"), Number(303, "303"), NoAnswer}},
    {2, "Which number has 1 ten and no ones?", 0, 0, {0, 0}, 0, 2, {"A_NA_WhchNmbrHs_4.ogg", "A_NA_One_2.ogg", "A_NA_TenAnd_4.ogg", "A_NA_NoOnes_4.ogg"}, 4, 18010400, "", "", Number(10, "10"), {Number(1, "1"), Number(11, "11"), NoAnswer}},
    {2, "Which number has 8 tens and 7 ones?", 0, 0, {0, 0}, 0, 2, {"A_NA_WhchNmbrHs_4.ogg", "A_NA_Eight_2.ogg", "A_NA_TensAnd_4.ogg", "A_NA_Seven_2.ogg", "A_NA_OnesQ_4.ogg"}, 5, 18010400, "", "", Number(87, "87"), {Number(15, "15"), Number(78, "78"), NoAnswer}},
    {2, "Which number has 4 tens and 1 one?", 0, 0, {0, 0}, 0, 2, {"A_NA_WhchNmbrHs_4.ogg", "A_NA_Four_2.ogg", "A_NA_TensAnd_4.ogg", "A_NA_One_2.ogg", "A_NA_OneQ_4.ogg"}, 5, 18010400, "", "", Number(41, "41"), {Number(14, "14"), Number(5, "5"), NoAnswer}},
    {2, "Which number has 9 tens and 6 ones?", 0, 0, {0, 0}, 0, 2, {"A_NA_WhchNmbrHs_4.ogg", "A_NA_Nine_2.ogg", "A_NA_TensAnd_4.ogg", "A_NA_Six_2.ogg", "A_NA_OnesQ_4.ogg"}, 5, 18010400, "", "", Number(96, "96"), {Number(15, "15"), Number(69, "69"), NoAnswer}},
    {2, "Which number has 5 tens and no ones?", 0, 0, {0, 0}, 0, 2, {"A_NA_WhchNmbrHs_4.ogg", "A_NA_Five_2.ogg", "A_NA_TensAnd_4.ogg", "A_NA_NoOnes_4.ogg"}, 4, 18010400, "", "", Number(50, "50"), {Number(5, "5"), Number(55, "55"), NoAnswer}},
    {2, "Which number has 7 tens and 2 ones?", 0, 0, {0, 0}, 0, 2, {"A_NA_WhchNmbrHs_4.ogg", "A_NA_Seven_2.ogg", "A_NA_TensAnd_4.ogg", "A_NA_Two_2.ogg", "A_NA_OnesQ_4.ogg"}, 5, 18010400, "", "", Number(72, "72"), {Number(9, "9"), Number(27, "27"), NoAnswer}},
    {2, "Which number has 2 tens and 4 ones?", 0, 0, {0, 0}, 0, 2, {"A_NA_WhchNmbrHs_4.ogg", "A_NA_Two_2.ogg", "A_NA_TensAnd_4.ogg", "A_NA_Four_2.ogg", "A_NA_OnesQ_4.ogg"}, 5, 18010400, "", "", Number(24, "24"), {Number(42, "42"), Number(6, "6"), NoAnswer}},
    {2, "Which number has 6 tens and 8 ones?", 0, 0, {0, 0}, 0, 2, {"A_NA_WhchNmbrHs_4.ogg", "A_NA_Six_2.ogg", "A_NA_TensAnd_4.ogg", "A_NA_Eight_2.ogg", "A_NA_OnesQ_4.ogg"}, 5, 18010400, "", "", Number(68, "68"), {Number(14, "14"), Number(86, "86"), NoAnswer}},
};
// clang-format on
