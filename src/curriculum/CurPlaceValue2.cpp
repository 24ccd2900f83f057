// Place value, level 2: hundreds, tens and ones.
// Columns: kind, question, picture file, frame, reserved, reserved,
// wrong answers, narration clips, clip count, skill id, picture label,
// lesson id, right answer, wrong answers.
#include "curriculum/CurQuestions.h"

using namespace CurTableHelpers;

// Place value 2-1.
// clang-format off
const CUR_QUESTION g_CurPlaceValue_2_1[20] = {
    {2, "What digit is in the tens place of 352?", 0, 0, {0, 0}, 0, 2, {"A_NA_TensPlcOf352_4.ogg"}, 1, 20020100, "", "", Number(5, "5"), {Number(3, "3"), Number(2, "2"), NoAnswer}},
    {2, "What digit is in the hundreds place of 417?", 0, 0, {0, 0}, 0, 2, {"A_NA_HundredsPlcOf417_4.ogg"}, 1, 21020100, "", "", Number(4, "4"), {Number(7, "7"), Number(5, "5"), NoAnswer}},
    {2, "What digit is in the ones place of 680?", 0, 0, {0, 0}, 0, 2, {"A_NA_OnesPlcOf680_4.ogg"}, 1, 19020100, "", "", Number(0, "0"), {Number(6, "6"), Number(8, "8"), NoAnswer}},
    {2, "What digit is in the tens place of 295?", 0, 0, {0, 0}, 0, 2, {"A_NA_TensPlcOf295_4.ogg"}, 1, 20020100, "", "", Number(9, "9"), {Number(5, "5"), Number(2, "2"), NoAnswer}},
    {2, "What digit is in the hundreds place of 734?", 0, 0, {0, 0}, 0, 2, {"A_NA_HundredsPlcOf734_4.ogg"}, 1, 21020100, "", "", Number(7, "7"), {Number(3, "3"), Number(4, "4"), NoAnswer}},
    {2, "What digit is in the ones place of 168?", 0, 0, {0, 0}, 0, 2, {"A_NA_OnesPlcOf168_4.ogg"}, 1, 19020100, "", "", Number(8, "8"), {Number(6, "6"), Number(9, "9"), NoAnswer}},
    {2, "What digit is in the hundreds place of 509?", 0, 0, {0, 0}, 0, 2, {"A_NA_HundredsPlcOf509_4.ogg"}, 1, 21020100, "", "", Number(5, "5"), {Number(0, "0"), Number(9, "9"), NoAnswer}},
    {2, "What digit is in the tens place of 823?", 0, 0, {0, 0}, 0, 2, {"A_NA_TensPlcOf823_4.ogg"}, 1, 20020100, "", "", Number(2, "2"), {Number(3, "3"), Number(1, "1"), NoAnswer}},
    {2, "What digit is in the ones place of 946?", 0, 0, {0, 0}, 0, 2, {"A_NA_OnesPlcOf946_4.ogg"}, 1, 19020100, "", "", Number(6, "6"), {Number(9, "9"), Number(4, "4"), NoAnswer}},
    {2, "What digit is in the hundreds place of 271?", 0, 0, {0, 0}, 0, 2, {"A_NA_HundredsPlcOf271_4.ogg"}, 1, 21020100, "", "", Number(2, "2"), {Number(1, "1"), Number(3, "3"), NoAnswer}},
    {2, "What digit is in the ones place of 635?", 0, 0, {0, 0}, 0, 2, {"A_NA_OnesPlcOf635_4.ogg"}, 1, 19020100, "", "", Number(5, "5"), {Number(6, "6"), Number(3, "3"), NoAnswer}},
    {2, "What digit is in the tens place of 183?", 0, 0, {0, 0}, 0, 2, {"A_NA_TensPlcOf183_4.ogg"}, 1, 20020100, "", "", Number(8, "8"), {Number(3, "3"), Number(9, "9"), NoAnswer}},
    {2, "What digit is in the hundreds place of 490?", 0, 0, {0, 0}, 0, 2, {"A_NA_HundredsPlcOf490_4.ogg"}, 1, 21020100, "", "", Number(4, "4"), {Number(9, "9"), Number(0, "0"), NoAnswer}},
    {2, "What digit is in the tens place of 762?", 0, 0, {0, 0}, 0, 2, {"A_NA_TensPlcOf762_4.ogg"}, 1, 20020100, "", "", Number(6, "6"), {Number(2, "2"), Number(7, "7"), NoAnswer}},
    {2, "What digit is in the ones place of 358?", 0, 0, {0, 0}, 0, 2, {"A_NA_OnesPlcOf358_4.ogg"}, 1, 19020100, "", "", Number(8, "8"), {Number(3, "3"), Number(5, "5"), NoAnswer}},
    {2, "What digit is in the hundreds place of 924?", 0, 0, {0, 0}, 0, 2, {"A_NA_HundredsPlcOf924_4.ogg"}, 1, 21020100, "", "", Number(9, "9"), {Number(4, "4"), Number(2, "2"), NoAnswer}},
    {2, "What digit is in the tens place of 615?", 0, 0, {0, 0}, 0, 2, {"A_NA_TensPlcOf615_4.ogg"}, 1, 20020100, "", "", Number(1, "1"), {Number(6, "6"), Number(5, "5"), NoAnswer}},
    {2, "What digit is in the ones place of 847?", 0, 0, {0, 0}, 0, 2, {"A_NA_OnesPlcOf847_4.ogg"}, 1, 19020100, "", "", Number(7, "7"), {Number(4, "4"), Number(8, "8"), NoAnswer}},
    {2, "What digit is in the tens place of 306?", 0, 0, {0, 0}, 0, 2, {"A_NA_TensPlcOf306_4.ogg"}, 1, 20020100, "", "", Number(0, "0"), {Number(3, "3"), Number(6, "6"), NoAnswer}},
    {2, "What digit is in the hundreds place of 572?", 0, 0, {0, 0}, 0, 2, {"A_NA_HundredsPlcOf572_4.ogg"}, 1, 21020100, "", "", Number(5, "5"), {Number(2, "2"), Number(6, "6"), NoAnswer}},
};
// clang-format on

// Place value 2-2.
// clang-format off
const CUR_QUESTION g_CurPlaceValue_2_2[20] = {
    {2, "What's the value of the marked digit? 3^2", 0, 0, {0, 0}, 0, 2, {"A_NA_WhtsThVlOfThMrkdDgt_4.ogg"}, 1, 16020200, "", "", Number(60, "60"), {Number(6, "6"), Number(600, "600"), NoAnswer}},
    {2, "What's the value of the marked digit? $58", 0, 0, {0, 0}, 0, 2, {"A_NA_WhtsThVlOfThMrkdDgt_4.ogg"}, 1, 16020200, "", "", Number(400, "400"), {Number(458, "458"), Number(4, "4"), NoAnswer}},
    {2, "What's the value of the marked digit? }3", 0, 0, {0, 0}, 0, 2, {"A_NA_WhtsThVlOfThMrkdDgt_4.ogg"}, 1, 16020200, "", "", Number(70, "70"), {Number(7, "7"), Number(73, "73"), NoAnswer}},
    {2, "What's the value of the marked digit? 91%", 0, 0, {0, 0}, 0, 2, {"A_NA_WhtsThVlOfThMrkdDgt_4.ogg"}, 1, 16020200, "", "", Number(5, "5"), {Number(915, "915"), Number(50, "50"), NoAnswer}},
    {2, "What's the value of the marked digit? ^27", 0, 0, {0, 0}, 0, 2, {"A_NA_WhtsThVlOfThMrkdDgt_4.ogg"}, 1, 16020200, "", "", Number(600, "600"), {Number(6, "6"), Number(60, "60"), NoAnswer}},
    {2, "What's the value of the marked digit? 2*4", 0, 0, {0, 0}, 0, 2, {"A_NA_WhtsThVlOfThMrkdDgt_4.ogg"}, 1, 16020200, "", "", Number(80, "80"), {Number(284, "284"), Number(8, "8"), NoAnswer}},
    {2, "What's the value of the marked digit? 4^", 0, 0, {0, 0}, 0, 2, {"A_NA_WhtsThVlOfThMrkdDgt_4.ogg"}, 1, 16020200, "", "", Number(6, "6"), {Number(60, "60"), Number(46, "46"), NoAnswer}},
    {2, "What's the value of the marked digit? %39", 0, 0, {0, 0}, 0, 2, {"A_NA_WhtsThVlOfThMrkdDgt_4.ogg"}, 1, 16020200, "", "", Number(500, "500"), {Number(539, "539"), Number(5, "5"), NoAnswer}},
    {2, "What's the value of the marked digit? 87~", 0, 0, {0, 0}, 0, 2, {"A_NA_WhtsThVlOfThMrkdDgt_4.ogg"}, 1, 16020200, "", "", Number(1, "1"), {Number(10, "10"), Number(100, "100"), NoAnswer}},
    {2, "What's the value of the marked digit? 1(3", 0, 0, {0, 0}, 0, 2, {"A_NA_WhtsThVlOfThMrkdDgt_4.ogg"}, 1, 16020200, "", "", Number(90, "90"), {Number(193, "193"), Number(9, "9"), NoAnswer}},
    {2, "What's the value of the marked digit? }45", 0, 0, {0, 0}, 0, 2, {"A_NA_WhtsThVlOfThMrkdDgt_4.ogg"}, 1, 16020200, "", "", Number(700, "700"), {Number(7, "7"), Number(70, "70"), NoAnswer}},
    {2, "What's the value of the marked digit? 31*", 0, 0, {0, 0}, 0, 2, {"A_NA_WhtsThVlOfThMrkdDgt_4.ogg"}, 1, 16020200, "", "", Number(8, "8"), {Number(318, "318"), Number(80, "80"), NoAnswer}},
    {2, "What's the value of the marked digit? (2", 0, 0, {0, 0}, 0, 2, {"A_NA_WhtsThVlOfThMrkdDgt_4.ogg"}, 1, 16020200, "", "", Number(90, "90"), {Number(9, "9"), Number(92, "92"), NoAnswer}},
    {2, "What's the value of the marked digit? 6%4", 0, 0, {0, 0}, 0, 2, {"A_NA_WhtsThVlOfThMrkdDgt_4.ogg"}, 1, 16020200, "", "", Number(50, "50"), {Number(654, "654"), Number(5, "5"), NoAnswer}},
    {2, "What's the value of the marked digit? @37", 0, 0, {0, 0}, 0, 2, {"A_NA_WhtsThVlOfThMrkdDgt_4.ogg"}, 1, 16020200, "", "", Number(200, "200"), {Number(2, "2"), Number(20, "20"), NoAnswer}},
    {2, "What's the value of the marked digit? 58(", 0, 0, {0, 0}, 0, 2, {"A_NA_WhtsThVlOfThMrkdDgt_4.ogg"}, 1, 16020200, "", "", Number(9, "9"), {Number(589, "589"), Number(90, "90"), NoAnswer}},
    {2, "What's the value of the marked digit? 4~6", 0, 0, {0, 0}, 0, 2, {"A_NA_WhtsThVlOfThMrkdDgt_4.ogg"}, 1, 16020200, "", "", Number(10, "10"), {Number(1, "1"), Number(100, "100"), NoAnswer}},
    {2, "What's the value of the marked digit? (63", 0, 0, {0, 0}, 0, 2, {"A_NA_WhtsThVlOfThMrkdDgt_4.ogg"}, 1, 16020200, "", "", Number(900, "900"), {Number(963, "963"), Number(9, "9"), NoAnswer}},
    {2, "What's the value of the marked digit? 5}", 0, 0, {0, 0}, 0, 2, {"A_NA_WhtsThVlOfThMrkdDgt_4.ogg"}, 1, 16020200, "", "", Number(7, "7"), {Number(70, "70"), Number(57, "57"), NoAnswer}},
    {2, "What's the value of the marked digit? 8@6", 0, 0, {0, 0}, 0, 2, {"A_NA_WhtsThVlOfThMrkdDgt_4.ogg"}, 1, 16020200, "", "", Number(20, "20"), {Number(826, "826"), Number(2, "2"), NoAnswer}},
};
// clang-format on

// Place value 2-3.
// clang-format off
const CUR_QUESTION g_CurPlaceValue_2_3[20] = {
    {2, "50 + 8 =", 0, 0, {0, 0}, 0, 2, {"A_NA_Fifty_2.ogg", "A_NA_Plus_4.ogg", "A_NA_Eight_2.ogg", "A_NA_Equals_4.ogg"}, 4, 17020300, "", "", Number(58, "58"), {Number(85, "85"), Number(508, "508"), NoAnswer}},
    {2, "300 + 40 + 5 =", 0, 0, {0, 0}, 0, 2, {"A_NA_ThreeHundred_2.ogg", "A_NA_Plus_4.ogg", "A_NA_Forty_2.ogg", "A_NA_Plus_4.ogg", "A_NA_Five_2.ogg", "A_NA_Equals_4.ogg"}, 6, 22020300, "", "", Number(345, "345"), {Number(543, "543"), Number(354, "354"), NoAnswer}},
    {2, "30 + 6 =", 0, 0, {0, 0}, 0, 2, {"A_NA_Thirty_2.ogg", "A_NA_Plus_4.ogg", "A_NA_Six_2.ogg", "A_NA_Equals_4.ogg"}, 4, 17020300, "", "", Number(36, "36"), {Number(63, "63"), Number(306, "306"), NoAnswer}},
    {2, "600 + 7 =", 0, 0, {0, 0}, 0, 2, {"A_NA_SixHundred_2.ogg", "A_NA_Plus_4.ogg", "A_NA_Seven_2.ogg", "A_NA_Equals_4.ogg"}, 4, 22020300, "", "", Number(607, "607"), {Number(67, "67"), Number(706, "706"), NoAnswer}},
    {2, "4 hundreds + 2 tens + 8 ones =", 0, 0, {0, 0}, 0, 2, {"A_NA_Four_2.ogg", "A_NA_HundredsPlus_4.ogg", "A_NA_Two_2.ogg", "A_NA_TensPlus_4.ogg", "A_NA_Eight_2.ogg", "A_NA_OnesEquals_4.ogg"}, 6, 22020300, "", "", Number(428, "428"), {Number(824, "824"), Number(482, "482"), NoAnswer}},
    {2, "90 + 4 =", 0, 0, {0, 0}, 0, 2, {"A_NA_Ninety_2.ogg", "A_NA_Plus_4.ogg", "A_NA_Four_2.ogg", "A_NA_Equals_4.ogg"}, 4, 17020300, "", "", Number(94, "94"), {Number(49, "49"), Number(904, "904"), NoAnswer}},
    {2, "200 + 80 + 1 =", 0, 0, {0, 0}, 0, 2, {"A_NA_TwoHundred_2.ogg", "A_NA_Plus_4.ogg", "A_NA_Eighty_2.ogg", "A_NA_Plus_4.ogg", "A_NA_One_2.ogg", "A_NA_Equals_4.ogg"}, 6, 22020300, "", "", Number(281, "281"), {Number(182, "182"), Number(218, "218"), NoAnswer}},
    {2, "70 + 1 =", 0, 0, {0, 0}, 0, 2, {"A_NA_Seventy_2.ogg", "A_NA_Plus_4.ogg", "A_NA_One_2.ogg", "A_NA_Equals_4.ogg"}, 4, 17020300, "", "", Number(71, "71"), {Number(17, "17"), Number(701, "701"), NoAnswer}},
    {2, "700 + 50 =", 0, 0, {0, 0}, 0, 2, {"A_NA_SevenHundred_2.ogg", "A_NA_Plus_4.ogg", "A_NA_Fifty_2.ogg", "A_NA_Equals_4.ogg"}, 4, 22020300, "", "", Number(750, "750"), {Number(75, "75"), Number(57, "57"), NoAnswer}},
    {2, "1 hundred + 6 tens + 3 ones =", 0, 0, {0, 0}, 0, 2, {"A_NA_One_2.ogg", "A_NA_HundredPlus_4.ogg", "A_NA_Six_2.ogg", "A_NA_TensPlus_4.ogg", "A_NA_Three_2.ogg", "A_NA_OnesEquals_4.ogg"}, 6, 22020300, "", "", Number(163, "163"), {Number(361, "361"), Number(136, "136"), NoAnswer}},
    {2, "4 tens + 9 ones =", 0, 0, {0, 0}, 0, 2, {"A_NA_Four_2.ogg", "A_NA_TensPlus_4.ogg", "A_NA_Nine_2.ogg", "A_NA_OnesEquals_4.ogg"}, 4, 17020300, "", "", Number(49, "49"), {Number(94, "94"), Number(13, "13"), NoAnswer}},
    {2, "500 + 10 + 9 =", 0, 0, {0, 0}, 0, 2, {"A_NA_FiveHundred_2.ogg", "A_NA_Plus_4.ogg", "A_NA_Ten_2.ogg", "A_NA_Plus_4.ogg", "A_NA_Nine_2.ogg", "A_NA_Equals_4.ogg"}, 6, 22020300, "", "", Number(519, "519"), {Number(915, "915"), Number(591, "591"), NoAnswer}},
    {2, "8 tens + 2 ones =", 0, 0, {0, 0}, 0, 2, {"A_NA_Eight_2.ogg", "A_NA_TensPlus_4.ogg", "A_NA_Two_2.ogg", "A_NA_OnesEquals_4.ogg"}, 4, 17020300, "", "", Number(82, "82"), {Number(28, "28"), Number(10, "10"), NoAnswer}},
    {2, "8 hundreds + 7 tens + 4 ones =", 0, 0, {0, 0}, 0, 2, {"A_NA_Eight_2.ogg", "A_NA_HundredsPlus_4.ogg", "A_NA_Seven_2.ogg", "A_NA_TensPlus_4.ogg", "A_NA_Four_2.ogg", "A_NA_OnesEquals_4.ogg"}, 6, 22020300, "", "", Number(874, "874"), {Number(478, "478"), Number(847, "847"), NoAnswer}},
    {2, "2 tens + 7 ones =", 0, 0, {0, 0}, 0, 2, {"A_NA_Two_2.ogg", "A_NA_TensPlus_4.ogg", "A_NA_Seven_2.ogg", "A_NA_OnesEquals_4.ogg"}, 4, 17020300, "", "", Number(27, "27"), {Number(72, "72"), Number(9, "9"), NoAnswer}},
    {2, "900 + 30 + 6 =", 0, 0, {0, 0}, 0, 2, {"A_NA_NineHundred_2.ogg", "A_NA_Plus_4.ogg", "A_NA_Thirty_2.ogg", "A_NA_Plus_4.ogg", "A_NA_Six_2.ogg", "A_NA_Equals_4.ogg"}, 6, 22020300, "", "", Number(936, "936"), {Number(639, "639"), Number(963, "963"), NoAnswer}},
    {2, "2 hundreds + 5 tens + 9 ones =", 0, 0, {0, 0}, 0, 2, {"A_NA_Two_2.ogg", "A_NA_HundredsPlus_4.ogg", "A_NA_Five_2.ogg", "A_NA_TensPlus_4.ogg", "A_NA_Nine_2.ogg", "A_NA_OnesEquals_4.ogg"}, 6, 22020300, "", "", Number(259, "259"), {Number(952, "952"), Number(295, "295"), NoAnswer}},
    {2, "6 tens + 5 ones =", 0, 0, {0, 0}, 0, 2, {"A_NA_Six_2.ogg", "A_NA_TensPlus_4.ogg", "A_NA_Five_2.ogg", "A_NA_OnesEquals_4.ogg"}, 4, 17020300, "", "", Number(65, "65"), {Number(56, "56"), Number(11, "11"), NoAnswer}},
    {2, "6 hundreds + 3 tens + 1 one =", 0, 0, {0, 0}, 0, 2, {"A_NA_Six_2.ogg", "A_NA_HundredsPlus_4.ogg", "A_NA_Three_2.ogg", "A_NA_TensPlus_4.ogg", "A_NA_One_2.ogg", "A_NA_OneEquals_4.ogg"}, 6, 22020300, "", "", Number(631, "631"), {Number(136, "136"), Number(613, "613"), NoAnswer}},
    {2, "3 hundreds + 9 tens + 2 ones =", 0, 0, {0, 0}, 0, 2, {"A_NA_Three_2.ogg", "A_NA_HundredsPlus_4.ogg", "A_NA_Nine_2.ogg", "A_NA_TensPlus_4.ogg", "A_NA_Two_2.ogg", "A_NA_OnesEquals_4.ogg"}, 6, 22020300, "", "", Number(392, "392"), {Number(293, "293"), Number(329, "329"), NoAnswer}},
};
// clang-format on

// Place value 2-4.
// clang-format off
const CUR_QUESTION g_CurPlaceValue_2_4[10] = {
    {2, "How many hundreds are in 452?", 0, 0, {0, 0}, 0, 2, {"A_NA_HwMnyHndrdsArIn_4.ogg", "A_NA_FourHundred_2.ogg", "A_NA_FiftyTwo_2.ogg"}, 3, 23020400, "", "", Number(4, "4"), {Number(5, "5"), Number(2, "2"), NoAnswer}},
    {2, "How many hundreds are in 618?", 0, 0, {0, 0}, 0, 2, {"A_NA_HwMnyHndrdsArIn_4.ogg", "A_NA_SixHundred_2.ogg", "A_NA_Eighteen_2.ogg"}, 3, 23020400, "", "", Number(6, "6"), {Number(61, "61"), Number(1, "1"), NoAnswer}},
    {2, "How many hundreds are in 937?", 0, 0, {0, 0}, 0, 2, {"A_NA_HwMnyHndrdsArIn_4.ogg", "A_NA_NineHundred_2.ogg", "A_NA_ThirtySeven_2.ogg"}, 3, 23020400, "", "", Number(9, "9"), {Number(3, "3"), Number(7, "7"), NoAnswer}},
    {2, "How many hundreds are in 275?", 0, 0, {0, 0}, 0, 2, {"A_NA_HwMnyHndrdsArIn_4.ogg", "A_NA_TwoHundred_2.ogg", "A_NA_SeventyFive_2.ogg"}, 3, 23020400, "", "", Number(2, "2"), {Number(27, "27"), Number(7, "7"), NoAnswer}},
    {2, "How many hundreds are in 806?", 0, 0, {0, 0}, 0, 2, {"A_NA_HwMnyHndrdsArIn_4.ogg", "A_NA_EightHundred_2.ogg", "A_NA_Six_2.ogg"}, 3, 23020400, "", "", Number(8, "8"), {Number(0, "0"), Number(6, "6"), NoAnswer}},
    {2, "How many hundreds are in 341?", 0, 0, {0, 0}, 0, 2, {"A_NA_HwMnyHndrdsArIn_4.ogg", "A_NA_ThreeHundred_2.ogg", "A_NA_FortyOne_2.ogg"}, 3, 23020400, "", "", Number(3, "3"), {Number(34, "34"), Number(4, "4"), NoAnswer}},
    {2, "How many hundreds are in 593?", 0, 0, {0, 0}, 0, 2, {"A_NA_HwMnyHndrdsArIn_4.ogg", "A_NA_FiveHundred_2.ogg", "A_NA_NinetyThree_2.ogg"}, 3, 23020400, "", "", Number(5, "5"), {Number(9, "9"), Number(3, "3"), NoAnswer}},
    {2, "How many hundreds are in 729?", 0, 0, {0, 0}, 0, 2, {"A_NA_HwMnyHndrdsArIn_4.ogg", "A_NA_SevenHundred_2.ogg", "A_NA_TwentyNine_2.ogg"}, 3, 23020400, "", "", Number(7, "7"), {Number(72, "72"), Number(2, "2"), NoAnswer}},
    {2, "How many hundreds are in 164?", 0, 0, {0, 0}, 0, 2, {"A_NA_HwMnyHndrdsArIn_4.ogg", "A_NA_OneHundred_2.ogg", "A_NA_SixtyFour_2.ogg"}, 3, 23020400, "", "", Number(1, "1"), {Number(6, "6"), Number(4, "4"), NoAnswer}},
    {2, "How many hundreds are in 380?", 0, 0, {0, 0}, 0, 2, {"A_NA_HwMnyHndrdsArIn_4.ogg", "A_NA_ThreeHundred_2.ogg", "A_NA_Eighty_2.ogg"}, 3, 23020400, "", "", Number(3, "3"), {Number(38, "38"), Number(8, "8"), NoAnswer}},
};
// clang-format on

// Place value 2-5.
// clang-format off
const CUR_QUESTION g_CurPlaceValue_2_5[10] = {
    {2, "Which number has 3 hundreds, 4 tens and 5 ones?", 0, 0, {0, 0}, 0, 2, {"A_NA_WhchNmbrHs_4.ogg", "A_NA_Three_2.ogg", "A_NA_Hundreds_4.ogg", "A_NA_Four_2.ogg", "A_NA_TensAnd_4.ogg", "A_NA_Five_2.ogg", "A_NA_OnesQ_4.ogg"}, 7, 24020500, "", "", Number(345, "345"), {Number(543, "543"), Number(354, "354"), NoAnswer}},
    {2, "Which number has 2 hundreds, 5 tens and no ones?", 0, 0, {0, 0}, 0, 2, {"A_NA_WhchNmbrHs_4.ogg", "A_NA_Two_2.ogg", "A_NA_Hundreds_4.ogg", "A_NA_Five_2.ogg", "A_NA_TensAnd_4.ogg", "A_NA_NoOnes_4.ogg"}, 6, 24020500, "", "", Number(250, "250"), {Number(205, "205"), Number(520, "520"), NoAnswer}},
    {2, "Which number has 7 hundreds, 1 ten and 6 ones?", 0, 0, {0, 0}, 0, 2, {"A_NA_WhchNmbrHs_4.ogg", "A_NA_Seven_2.ogg", "A_NA_Hundreds_4.ogg", "A_NA_One_2.ogg", "A_NA_TenAnd_4.ogg", "A_NA_Six_2.ogg", "A_NA_OnesQ_4.ogg"}, 7, 24020500, "", "", Number(716, "716"), {Number(617, "617"), Number(761, "761"), NoAnswer}},
    {2, "Which number has 4 hundreds, 8 tens and 2 ones?", 0, 0, {0, 0}, 0, 2, {"A_NA_WhchNmbrHs_4.ogg", "A_NA_Four_2.ogg", "A_NA_Hundreds_4.ogg", "A_NA_Eight_2.ogg", "A_NA_TensAnd_4.ogg", "A_NA_Two_2.ogg", "A_NA_OnesQ_4.ogg"}, 7, 24020500, "", "", Number(482, "482"), {Number(428, "428"), Number(842, "842"), NoAnswer}},
    {2, "Which number has 6 hundreds, 3 tens and no ones?", 0, 0, {0, 0}, 0, 2, {"A_NA_WhchNmbrHs_4.ogg", "A_NA_Six_2.ogg", "A_NA_Hundreds_4.ogg", "A_NA_Three_2.ogg", "A_NA_TensAnd_4.ogg", "A_NA_NoOnes_4.ogg"}, 6, 24020500, "", "", Number(630, "630"), {Number(36, "36"), Number(603, "603"), NoAnswer}},
    {2, "Which number has 1 hundred, 9 tens and 7 ones?", 0, 0, {0, 0}, 0, 2, {"A_NA_WhchNmbrHs_4.ogg", "A_NA_One_2.ogg", "A_NA_Hundred_4.ogg", "A_NA_Nine_2.ogg", "A_NA_TensAnd_4.ogg", "A_NA_Seven_2.ogg", "A_NA_OnesQ_4.ogg"}, 7, 24020500, "", "", Number(197, "197"), {Number(179, "179"), Number(917, "917"), NoAnswer}},
    {2, "Which number has 8 hundreds, 2 tens and 4 ones?", 0, 0, {0, 0}, 0, 2, {"A_NA_WhchNmbrHs_4.ogg", "A_NA_Eight_2.ogg", "A_NA_Hundreds_4.ogg", "A_NA_Two_2.ogg", "A_NA_TensAnd_4.ogg", "A_NA_Four_2.ogg", "A_NA_OnesQ_4.ogg"}, 7, 24020500, "", "", Number(824, "824"), {Number(428, "428"), Number(842, "842"), NoAnswer}},
    {2, "Which number has 5 hundreds, 6 tens and no ones?", 0, 0, {0, 0}, 0, 2, {"A_NA_WhchNmbrHs_4.ogg", "A_NA_Five_2.ogg", "A_NA_Hundreds_4.ogg", "A_NA_Six_2.ogg", "A_NA_TensAnd_4.ogg", "A_NA_NoOnes_4.ogg"}, 6, 24020500, "", "", Number(560, "560"), {Number(506, "506"), Number(650, "650"), NoAnswer}},
    {2, "Which number has 9 hundreds, 7 tens and 3 ones?", 0, 0, {0, 0}, 0, 2, {"A_NA_WhchNmbrHs_4.ogg", "A_NA_Nine_2.ogg", "A_NA_Hundreds_4.ogg", "A_NA_Seven_2.ogg", "A_NA_TensAnd_4.ogg", "A_NA_Three_2.ogg", "A_NA_OnesQ_4.ogg"}, 7, 24020500, "", "", Number(973, "973"), {Number(379, "379"), Number(937, "937"), NoAnswer}},
    {2, "Which number has 2 hundreds, 4 tens and 8 ones?", 0, 0, {0, 0}, 0, 2, {"A_NA_WhchNmbrHs_4.ogg", "A_NA_Two_2.ogg", "A_NA_Hundreds_4.ogg", "A_NA_Four_2.ogg", "A_NA_TensAnd_4.ogg", "A_NA_Eight_2.ogg", "A_NA_OnesQ_4.ogg"}, 7, 24020500, "", "", Number(248, "248"), {Number(284, "284"), Number(428, "428"), NoAnswer}},
};
// clang-format on
