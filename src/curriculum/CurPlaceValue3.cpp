// Place value, level 3: four-digit numbers, expanded forms, comparing; no narration.
// Columns: kind, question, picture file, frame, reserved, reserved,
// wrong answers, narration clips, clip count, skill id, picture label,
// lesson id, right answer, wrong answers.
#include "curriculum/CurQuestions.h"

using namespace CurTableHelpers;

// Place value 3-1.
// clang-format off
const CUR_QUESTION g_CurPlaceValue_3_1[20] = {
    {2, "What digit is in the hundreds place of 4,527?", 0, 0, {0, 0}, 0, 2, {}, 0, 26030100, "", "", Number(5, "5"), {Number(4, "4"), Number(2, "2"), NoAnswer}},
    {2, "What digit is in the thousands place of 3,861?", 0, 0, {0, 0}, 0, 2, {}, 0, 27030100, "", "", Number(3, "3"), {Number(6, "6"), Number(1, "1"), NoAnswer}},
    {2, "What digit is in the tens place of 7,194?", 0, 0, {0, 0}, 0, 2, {}, 0, 25030100, "", "", Number(9, "9"), {Number(7, "7"), Number(1, "1"), NoAnswer}},
    {2, "What digit is in the thousands place of 2,658?", 0, 0, {0, 0}, 0, 2, {}, 0, 27030100, "", "", Number(2, "2"), {Number(5, "5"), Number(8, "8"), NoAnswer}},
    {2, "What digit is in the hundreds place of 9,306?", 0, 0, {0, 0}, 0, 2, {}, 0, 26030100, "", "", Number(3, "3"), {Number(9, "9"), Number(0, "0"), NoAnswer}},
    {2, "What digit is in the tens place of 5,742?", 0, 0, {0, 0}, 0, 2, {}, 0, 25030100, "", "", Number(4, "4"), {Number(7, "7"), Number(2, "2"), NoAnswer}},
    {2, "What digit is in the hundreds place of 1,389?", 0, 0, {0, 0}, 0, 2, {}, 0, 26030100, "", "", Number(3, "3"), {Number(1, "1"), Number(8, "8"), NoAnswer}},
    {2, "What digit is in the thousands place of 6,015?", 0, 0, {0, 0}, 0, 2, {}, 0, 27030100, "", "", Number(6, "6"), {Number(1, "1"), Number(5, "5"), NoAnswer}},
    {2, "What digit is in the tens place of 8,273?", 0, 0, {0, 0}, 0, 2, {}, 0, 25030100, "", "", Number(7, "7"), {Number(8, "8"), Number(2, "2"), NoAnswer}},
    {2, "What digit is in the thousands place of 4,950?", 0, 0, {0, 0}, 0, 2, {}, 0, 27030100, "", "", Number(4, "4"), {Number(5, "5"), Number(0, "0"), NoAnswer}},
    {2, "What digit is in the hundreds place of 3,617?", 0, 0, {0, 0}, 0, 2, {}, 0, 26030100, "", "", Number(6, "6"), {Number(3, "3"), Number(1, "1"), NoAnswer}},
    {2, "What digit is in the tens place of 7,482?", 0, 0, {0, 0}, 0, 2, {}, 0, 25030100, "", "", Number(8, "8"), {Number(4, "4"), Number(2, "2"), NoAnswer}},
    {2, "What digit is in the thousands place of 2,539?", 0, 0, {0, 0}, 0, 2, {}, 0, 27030100, "", "", Number(2, "2"), {Number(5, "5"), Number(3, "3"), NoAnswer}},
    {2, "What digit is in the hundreds place of 8,164?", 0, 0, {0, 0}, 0, 2, {}, 0, 26030100, "", "", Number(1, "1"), {Number(6, "6"), Number(4, "4"), NoAnswer}},
    {2, "What digit is in the tens place of 5,903?", 0, 0, {0, 0}, 0, 2, {}, 0, 25030100, "", "", Number(0, "0"), {Number(5, "5"), Number(9, "9"), NoAnswer}},
    {2, "What digit is in the thousands place of 6,278?", 0, 0, {0, 0}, 0, 2, {}, 0, 27030100, "", "", Number(6, "6"), {Number(7, "7"), Number(8, "8"), NoAnswer}},
    {2, "What digit is in the hundreds place of 9,451?", 0, 0, {0, 0}, 0, 2, {}, 0, 26030100, "", "", Number(4, "4"), {Number(9, "9"), Number(5, "5"), NoAnswer}},
    {2, "What digit is in the tens place of 1,726?", 0, 0, {0, 0}, 0, 2, {}, 0, 25030100, "", "", Number(2, "2"), {Number(7, "7"), Number(6, "6"), NoAnswer}},
    {2, "What digit is in the thousands place of 3,085?", 0, 0, {0, 0}, 0, 2, {}, 0, 27030100, "", "", Number(3, "3"), {Number(0, "0"), Number(8, "8"), NoAnswer}},
    {2, "What digit is in the hundreds place of 7,640?", 0, 0, {0, 0}, 0, 2, {}, 0, 26030100, "", "", Number(6, "6"), {Number(4, "4"), Number(0, "0"), NoAnswer}},
};
// clang-format on

// Place value 3-2.
// clang-format off
const CUR_QUESTION g_CurPlaceValue_3_2[20] = {
    {2, "How many thousands are in 6,318?", 0, 0, {0, 0}, 0, 2, {}, 0, 28030200, "", "", Number(6, "6"), {Number(3, "3"), Number(63, "63"), NoAnswer}},
    {2, "How many thousands are in 4,275?", 0, 0, {0, 0}, 0, 2, {}, 0, 28030200, "", "", Number(4, "4"), {Number(42, "42"), Number(2, "2"), NoAnswer}},
    {2, "How many thousands are in 9,136?", 0, 0, {0, 0}, 0, 2, {}, 0, 28030200, "", "", Number(9, "9"), {Number(1, "1"), Number(91, "91"), NoAnswer}},
    {2, "How many thousands are in 2,847?", 0, 0, {0, 0}, 0, 2, {}, 0, 28030200, "", "", Number(2, "2"), {Number(28, "28"), Number(8, "8"), NoAnswer}},
    {2, "How many thousands are in 7,502?", 0, 0, {0, 0}, 0, 2, {}, 0, 28030200, "", "", Number(7, "7"), {Number(5, "5"), Number(75, "75"), NoAnswer}},
    {2, "How many thousands are in 3,961?", 0, 0, {0, 0}, 0, 2, {}, 0, 28030200, "", "", Number(3, "3"), {Number(39, "39"), Number(9, "9"), NoAnswer}},
    {2, "How many thousands are in 8,420?", 0, 0, {0, 0}, 0, 2, {}, 0, 28030200, "", "", Number(8, "8"), {Number(4, "4"), Number(84, "84"), NoAnswer}},
    {2, "How many thousands are in 5,193?", 0, 0, {0, 0}, 0, 2, {}, 0, 28030200, "", "", Number(5, "5"), {Number(51, "51"), Number(1, "1"), NoAnswer}},
    {2, "How many thousands are in 1,684?", 0, 0, {0, 0}, 0, 2, {}, 0, 28030200, "", "", Number(1, "1"), {Number(6, "6"), Number(16, "16"), NoAnswer}},
    {2, "How many thousands are in 7,039?", 0, 0, {0, 0}, 0, 2, {}, 0, 28030200, "", "", Number(7, "7"), {Number(70, "70"), Number(0, "0"), NoAnswer}},
    {2, "How many thousands are in 2,516?", 0, 0, {0, 0}, 0, 2, {}, 0, 28030200, "", "", Number(2, "2"), {Number(5, "5"), Number(25, "25"), NoAnswer}},
    {2, "How many thousands are in 9,873?", 0, 0, {0, 0}, 0, 2, {}, 0, 28030200, "", "", Number(9, "9"), {Number(98, "98"), Number(8, "8"), NoAnswer}},
    {2, "How many thousands are in 4,608?", 0, 0, {0, 0}, 0, 2, {}, 0, 28030200, "", "", Number(4, "4"), {Number(6, "6"), Number(46, "46"), NoAnswer}},
    {2, "How many thousands are in 6,351?", 0, 0, {0, 0}, 0, 2, {}, 0, 28030200, "", "", Number(6, "6"), {Number(63, "63"), Number(3, "3"), NoAnswer}},
    {2, "How many thousands are in 3,729?", 0, 0, {0, 0}, 0, 2, {}, 0, 28030200, "", "", Number(3, "3"), {Number(7, "7"), Number(37, "37"), NoAnswer}},
    {2, "How many thousands are in 8,245?", 0, 0, {0, 0}, 0, 2, {}, 0, 28030200, "", "", Number(8, "8"), {Number(82, "82"), Number(2, "2"), NoAnswer}},
    {2, "How many thousands are in 1,907?", 0, 0, {0, 0}, 0, 2, {}, 0, 28030200, "", "", Number(1, "1"), {Number(9, "9"), Number(19, "19"), NoAnswer}},
    {2, "How many thousands are in 5,462?", 0, 0, {0, 0}, 0, 2, {}, 0, 28030200, "", "", Number(5, "5"), {Number(54, "54"), Number(4, "4"), NoAnswer}},
    {2, "How many thousands are in 7,184?", 0, 0, {0, 0}, 0, 2, {}, 0, 28030200, "", "", Number(7, "7"), {Number(1, "1"), Number(71, "71"), NoAnswer}},
    {2, "How many thousands are in 2,093?", 0, 0, {0, 0}, 0, 2, {}, 0, 28030200, "", "", Number(2, "2"), {Number(20, "20"), Number(0, "0"), NoAnswer}},
};
// clang-format on

// Place value 3-3.
// clang-format off
const CUR_QUESTION g_CurPlaceValue_3_3[20] = {
    {2, "2,000 + 100 + 1 =", 0, 0, {0, 0}, 0, 2, {}, 0, 29030300, "", "", Number(2101, "2,101"), {Number(2110, "2,110"), Number(211, "211"), NoAnswer}},
    {2, "4,000 + 300 + 50 + 2 =", 0, 0, {0, 0}, 0, 2, {}, 0, 29030300, "", "", Number(4352, "4,352"), {Number(4370, "4,370"), Number(2534, "2,534"), NoAnswer}},
    {2, "7,000 + 60 + 8 =", 0, 0, {0, 0}, 0, 2, {}, 0, 29030300, "", "", Number(7068, "7,068"), {Number(7140, "7,140"), Number(768, "768"), NoAnswer}},
    {2, "3,000 + 500 =", 0, 0, {0, 0}, 0, 2, {}, 0, 29030300, "", "", Number(3500, "3,500"), {Number(35, "35"), Number(8000, "8,000"), NoAnswer}},
    {2, "9,000 + 200 + 40 =", 0, 0, {0, 0}, 0, 2, {}, 0, 29030300, "", "", Number(9240, "9,240"), {Number(9600, "9,600"), Number(924, "924"), NoAnswer}},
    {2, "1,000 + 7 =", 0, 0, {0, 0}, 0, 2, {}, 0, 29030300, "", "", Number(1007, "1,007"), {Number(17, "17"), Number(1070, "1,070"), NoAnswer}},
    {2, "6,000 + 800 + 10 + 3 =", 0, 0, {0, 0}, 0, 2, {}, 0, 29030300, "", "", Number(6813, "6,813"), {Number(6840, "6,840"), Number(3186, "3,186"), NoAnswer}},
    {2, "5,000 + 90 + 2 =", 0, 0, {0, 0}, 0, 2, {}, 0, 29030300, "", "", Number(5092, "5,092"), {Number(592, "592"), Number(5110, "5,110"), NoAnswer}},
    {2, "8,000 + 400 + 6 =", 0, 0, {0, 0}, 0, 2, {}, 0, 29030300, "", "", Number(8406, "8,406"), {Number(8460, "8,460"), Number(846, "846"), NoAnswer}},
    {2, "2,000 + 700 + 30 =", 0, 0, {0, 0}, 0, 2, {}, 0, 29030300, "", "", Number(2730, "2,730"), {Number(273, "273"), Number(3000, "3,000"), NoAnswer}},
    {2, "4,000 + 5 =", 0, 0, {0, 0}, 0, 2, {}, 0, 29030300, "", "", Number(4005, "4,005"), {Number(4050, "4,050"), Number(45, "45"), NoAnswer}},
    {2, "7,000 + 600 + 20 + 9 =", 0, 0, {0, 0}, 0, 2, {}, 0, 29030300, "", "", Number(7629, "7,629"), {Number(7710, "7,710"), Number(9267, "9,267"), NoAnswer}},
    {2, "3,000 + 80 =", 0, 0, {0, 0}, 0, 2, {}, 0, 29030300, "", "", Number(3080, "3,080"), {Number(3800, "3,800"), Number(38, "38"), NoAnswer}},
    {2, "9,000 + 100 + 50 + 4 =", 0, 0, {0, 0}, 0, 2, {}, 0, 29030300, "", "", Number(9154, "9,154"), {Number(9190, "9,190"), Number(4519, "4,519"), NoAnswer}},
    {2, "1,000 + 900 + 8 =", 0, 0, {0, 0}, 0, 2, {}, 0, 29030300, "", "", Number(1908, "1,908"), {Number(1980, "1,980"), Number(198, "198"), NoAnswer}},
    {2, "6,000 + 200 + 70 =", 0, 0, {0, 0}, 0, 2, {}, 0, 29030300, "", "", Number(6270, "6,270"), {Number(627, "627"), Number(6900, "6,900"), NoAnswer}},
    {2, "5,000 + 300 + 10 + 1 =", 0, 0, {0, 0}, 0, 2, {}, 0, 29030300, "", "", Number(5311, "5,311"), {Number(5320, "5,320"), Number(1135, "1,135"), NoAnswer}},
    {2, "8,000 + 40 + 7 =", 0, 0, {0, 0}, 0, 2, {}, 0, 29030300, "", "", Number(8047, "8,047"), {Number(847, "847"), Number(8110, "8,110"), NoAnswer}},
    {2, "2,000 + 600 + 3 =", 0, 0, {0, 0}, 0, 2, {}, 0, 29030300, "", "", Number(2603, "2,603"), {Number(2630, "2,630"), Number(263, "263"), NoAnswer}},
    {2, "4,000 + 800 + 90 + 6 =", 0, 0, {0, 0}, 0, 2, {}, 0, 29030300, "", "", Number(4896, "4,896"), {Number(4950, "4,950"), Number(6984, "6,984"), NoAnswer}},
};
// clang-format on

// Place value 3-4.
// clang-format off
const CUR_QUESTION g_CurPlaceValue_3_4[20] = {
    {2, "4 thousands + 6 hundreds + 2 tens + 8 ones =", 0, 0, {0, 0}, 0, 2, {}, 0, 30030400, "", "", Number(4628, "4,628"), {Number(4268, "4,268"), Number(8264, "8,264"), NoAnswer}},
    {2, "7 thousands + 4 tens + 2 ones =", 0, 0, {0, 0}, 0, 2, {}, 0, 30030400, "", "", Number(7042, "7,042"), {Number(7402, "7,402"), Number(2407, "2,407"), NoAnswer}},
    {2, "3 thousands + 5 hundreds + 9 ones =", 0, 0, {0, 0}, 0, 2, {}, 0, 30030400, "", "", Number(3509, "3,509"), {Number(359, "359"), Number(3059, "3,059"), NoAnswer}},
    {2, "8 thousands + 1 hundred + 7 tens =", 0, 0, {0, 0}, 0, 2, {}, 0, 30030400, "", "", Number(8170, "8,170"), {Number(8710, "8,710"), Number(718, "718"), NoAnswer}},
    {2, "2 thousands + 9 hundreds + 3 tens + 6 ones =", 0, 0, {0, 0}, 0, 2, {}, 0, 30030400, "", "", Number(2936, "2,936"), {Number(2396, "2,396"), Number(6392, "6,392"), NoAnswer}},
    {2, "6 thousands + 4 ones =", 0, 0, {0, 0}, 0, 2, {}, 0, 30030400, "", "", Number(6004, "6,004"), {Number(4006, "4,006"), Number(64, "64"), NoAnswer}},
    {2, "5 thousands + 7 hundreds + 8 tens + 1 one =", 0, 0, {0, 0}, 0, 2, {}, 0, 30030400, "", "", Number(5781, "5,781"), {Number(5871, "5,871"), Number(1875, "1,875"), NoAnswer}},
    {2, "9 thousands + 3 hundreds + 5 ones =", 0, 0, {0, 0}, 0, 2, {}, 0, 30030400, "", "", Number(9305, "9,305"), {Number(9035, "9,035"), Number(5039, "5,039"), NoAnswer}},
    {2, "1 thousand + 8 hundreds + 6 tens =", 0, 0, {0, 0}, 0, 2, {}, 0, 30030400, "", "", Number(1860, "1,860"), {Number(186, "186"), Number(1680, "1,680"), NoAnswer}},
    {2, "4 thousands + 5 tens + 3 ones =", 0, 0, {0, 0}, 0, 2, {}, 0, 30030400, "", "", Number(4053, "4,053"), {Number(4503, "4,503"), Number(3504, "3,504"), NoAnswer}},
    {2, "7 thousands + 2 hundreds + 9 tens + 8 ones =", 0, 0, {0, 0}, 0, 2, {}, 0, 30030400, "", "", Number(7298, "7,298"), {Number(7928, "7,928"), Number(8927, "8,927"), NoAnswer}},
    {2, "3 thousands + 6 hundreds + 1 ten =", 0, 0, {0, 0}, 0, 2, {}, 0, 30030400, "", "", Number(3610, "3,610"), {Number(3160, "3,160"), Number(163, "163"), NoAnswer}},
    {2, "8 thousands + 3 tens + 7 ones =", 0, 0, {0, 0}, 0, 2, {}, 0, 30030400, "", "", Number(8037, "8,037"), {Number(837, "837"), Number(8307, "8,307"), NoAnswer}},
    {2, "2 thousands + 4 hundreds =", 0, 0, {0, 0}, 0, 2, {}, 0, 30030400, "", "", Number(2400, "2,400"), {Number(2040, "2,040"), Number(42, "42"), NoAnswer}},
    {2, "6 thousands + 9 hundreds + 5 tens + 2 ones =", 0, 0, {0, 0}, 0, 2, {}, 0, 30030400, "", "", Number(6952, "6,952"), {Number(6592, "6,592"), Number(2596, "2,596"), NoAnswer}},
    {2, "5 thousands + 1 hundred + 6 ones =", 0, 0, {0, 0}, 0, 2, {}, 0, 30030400, "", "", Number(5106, "5,106"), {Number(5016, "5,016"), Number(6015, "6,015"), NoAnswer}},
    {2, "9 thousands + 7 tens =", 0, 0, {0, 0}, 0, 2, {}, 0, 30030400, "", "", Number(9070, "9,070"), {Number(97, "97"), Number(9700, "9,700"), NoAnswer}},
    {2, "1 thousand + 5 hundreds + 2 tens + 4 ones =", 0, 0, {0, 0}, 0, 2, {}, 0, 30030400, "", "", Number(1524, "1,524"), {Number(1254, "1,254"), Number(4251, "4,251"), NoAnswer}},
    {2, "4 thousands + 3 hundreds + 8 tens + 9 ones =", 0, 0, {0, 0}, 0, 2, {}, 0, 30030400, "", "", Number(4389, "4,389"), {Number(4839, "4,839"), Number(9834, "9,834"), NoAnswer}},
    {2, "7 thousands + 8 hundreds + 1 one =", 0, 0, {0, 0}, 0, 2, {}, 0, 30030400, "", "", Number(7801, "7,801"), {Number(7081, "7,081"), Number(1087, "1,087"), NoAnswer}},
};
// clang-format on

// Place value 3-5.
// clang-format off
const CUR_QUESTION g_CurPlaceValue_3_5[20] = {
    {2, "Which symbol goes in the blank? 4,325 _ 4,352", 0, 0, {0, 0}, 0, 2, {}, 0, 32030500, "", "", Text("<"), {Text("="), Text(">"), NoAnswer}},
    {2, "Which symbol goes in the blank? 7,801 _ 7,081", 0, 0, {0, 0}, 0, 2, {}, 0, 31030500, "", "", Text(">"), {Text("<"), Text("="), NoAnswer}},
    {2, "Which symbol goes in the blank? 5,600 _ 5,600", 0, 0, {0, 0}, 0, 2, {}, 0, 33030500, "", "", Text("="), {Text(">"), Text("<"), NoAnswer}},
    {2, "Which symbol goes in the blank? 2,999 _ 3,001", 0, 0, {0, 0}, 0, 2, {}, 0, 32030500, "", "", Text("<"), {Text(">"), Text("="), NoAnswer}},
    {2, "Which symbol goes in the blank? 6,140 _ 6,104", 0, 0, {0, 0}, 0, 2, {}, 0, 31030500, "", "", Text(">"), {Text("="), Text("<"), NoAnswer}},
    {2, "Which symbol goes in the blank? 8,888 _ 8,888", 0, 0, {0, 0}, 0, 2, {}, 0, 33030500, "", "", Text("="), {Text(">"), Text("<"), NoAnswer}},
    {2, "Which symbol goes in the blank? 1,472 _ 1,427", 0, 0, {0, 0}, 0, 2, {}, 0, 31030500, "", "", Text(">"), {Text("="), Text("<"), NoAnswer}},
    {2, "Which symbol goes in the blank? 3,095 _ 3,509", 0, 0, {0, 0}, 0, 2, {}, 0, 32030500, "", "", Text("<"), {Text(">"), Text("="), NoAnswer}},
    {2, "Which symbol goes in the blank? 9,210 _ 9,210", 0, 0, {0, 0}, 0, 2, {}, 0, 33030500, "", "", Text("="), {Text(">"), Text("<"), NoAnswer}},
    {2, "Which symbol goes in the blank? 4,063 _ 4,630", 0, 0, {0, 0}, 0, 2, {}, 0, 32030500, "", "", Text("<"), {Text(">"), Text("="), NoAnswer}},
    {2, "Which symbol goes in the blank? 7,777 _ 7,770", 0, 0, {0, 0}, 0, 2, {}, 0, 31030500, "", "", Text(">"), {Text("="), Text("<"), NoAnswer}},
    {2, "Which symbol goes in the blank? 2,540 _ 2,540", 0, 0, {0, 0}, 0, 2, {}, 0, 33030500, "", "", Text("="), {Text(">"), Text("<"), NoAnswer}},
    {2, "Which symbol goes in the blank? 6,318 _ 6,381", 0, 0, {0, 0}, 0, 2, {}, 0, 32030500, "", "", Text("<"), {Text("="), Text(">"), NoAnswer}},
    {2, "Which symbol goes in the blank? 5,002 _ 5,020", 0, 0, {0, 0}, 0, 2, {}, 0, 32030500, "", "", Text("<"), {Text(">"), Text("="), NoAnswer}},
    {2, "Which symbol goes in the blank? 8,146 _ 8,146", 0, 0, {0, 0}, 0, 2, {}, 0, 33030500, "", "", Text("="), {Text(">"), Text("<"), NoAnswer}},
    {2, "Which symbol goes in the blank? 3,789 _ 3,798", 0, 0, {0, 0}, 0, 2, {}, 0, 32030500, "", "", Text("<"), {Text(">"), Text("="), NoAnswer}},
    {2, "Which symbol goes in the blank? 9,405 _ 9,045", 0, 0, {0, 0}, 0, 2, {}, 0, 31030500, "", "", Text(">"), {Text("="), Text("<"), NoAnswer}},
    {2, "Which symbol goes in the blank? 1,234 _ 1,234", 0, 0, {0, 0}, 0, 2, {}, 0, 33030500, "", "", Text("="), {Text(">"), Text("<"), NoAnswer}},
    {2, "Which symbol goes in the blank? 6,720 _ 6,702", 0, 0, {0, 0}, 0, 2, {}, 0, 31030500, "", "", Text(">"), {Text("="), Text("<"), NoAnswer}},
    {2, "Which symbol goes in the blank? 2,085 _ 2,850", 0, 0, {0, 0}, 0, 2, {}, 0, 32030500, "", "", Text("<"), {Text(">"), Text("="), NoAnswer}},
};
// clang-format on

// Place value 3-6.
// clang-format off
const CUR_QUESTION g_CurPlaceValue_3_6[20] = {
    {2, "Fill in the blank. 9 _ 3", 0, 0, {0, 0}, 0, 2, {}, 0, 34030600, "", "", Text(">"), {Text("<"), Text("="), NoAnswer}},
    {2, "Fill in the blank. 3,000 + 400 _ 3,040", 0, 0, {0, 0}, 0, 2, {}, 0, 34030600, "", "", Text(">"), {Text("<"), Text("="), NoAnswer}},
    {2, "Fill in the blank. 5,000 + 20 + 7 _ 5,027", 0, 0, {0, 0}, 0, 2, {}, 0, 34030600, "", "", Text("="), {Text("<"), Text(">"), NoAnswer}},
    {2, "Fill in the blank. 604 _ 640", 0, 0, {0, 0}, 0, 2, {}, 0, 34030600, "", "", Text("<"), {Text(">"), Text("="), NoAnswer}},
    {2, "Fill in the blank. 2,000 + 300 + 10 _ 2,301", 0, 0, {0, 0}, 0, 2, {}, 0, 34030600, "", "", Text(">"), {Text("<"), Text("="), NoAnswer}},
    {2, "Fill in the blank. 7,000 + 5 _ 7,005", 0, 0, {0, 0}, 0, 2, {}, 0, 34030600, "", "", Text("="), {Text(">"), Text("<"), NoAnswer}},
    {2, "Fill in the blank. 8 _ 8", 0, 0, {0, 0}, 0, 2, {}, 0, 34030600, "", "", Text("="), {Text("<"), Text(">"), NoAnswer}},
    {2, "Fill in the blank. 4,000 + 900 _ 4,090", 0, 0, {0, 0}, 0, 2, {}, 0, 34030600, "", "", Text(">"), {Text("<"), Text("="), NoAnswer}},
    {2, "Fill in the blank. 1,000 + 100 + 10 + 1 _ 1,111", 0, 0, {0, 0}, 0, 2, {}, 0, 34030600, "", "", Text("="), {Text("<"), Text(">"), NoAnswer}},
    {2, "Fill in the blank. 6,205 _ 6,250", 0, 0, {0, 0}, 0, 2, {}, 0, 34030600, "", "", Text("<"), {Text(">"), Text("="), NoAnswer}},
    {2, "Fill in the blank. 500 + 50 _ 505", 0, 0, {0, 0}, 0, 2, {}, 0, 34030600, "", "", Text(">"), {Text("<"), Text("="), NoAnswer}},
    {2, "Fill in the blank. 9,000 + 80 _ 9,008", 0, 0, {0, 0}, 0, 2, {}, 0, 34030600, "", "", Text(">"), {Text("<"), Text("="), NoAnswer}},
    {2, "Fill in the blank. 3,000 + 300 + 30 _ 3,330", 0, 0, {0, 0}, 0, 2, {}, 0, 34030600, "", "", Text("="), {Text("<"), Text(">"), NoAnswer}},
    {2, "Fill in the blank. 47 _ 74", 0, 0, {0, 0}, 0, 2, {}, 0, 34030600, "", "", Text("<"), {Text(">"), Text("="), NoAnswer}},
    {2, "Fill in the blank. 6,000 + 600 _ 6,006", 0, 0, {0, 0}, 0, 2, {}, 0, 34030600, "", "", Text(">"), {Text("<"), Text("="), NoAnswer}},
    {2, "Fill in the blank. 2,000 + 70 + 4 _ 2,074", 0, 0, {0, 0}, 0, 2, {}, 0, 34030600, "", "", Text("="), {Text(">"), Text("<"), NoAnswer}},
    {2, "Fill in the blank. 8,300 _ 8,030", 0, 0, {0, 0}, 0, 2, {}, 0, 34030600, "", "", Text(">"), {Text("<"), Text("="), NoAnswer}},
    {2, "Fill in the blank. 5,000 + 400 + 3 _ 5,430", 0, 0, {0, 0}, 0, 2, {}, 0, 34030600, "", "", Text("<"), {Text(">"), Text("="), NoAnswer}},
    {2, "Fill in the blank. 1,000 + 9 _ 1,090", 0, 0, {0, 0}, 0, 2, {}, 0, 34030600, "", "", Text("<"), {Text("="), Text(">"), NoAnswer}},
    {2, "Fill in the blank. 7,000 + 700 + 7 _ 7,707", 0, 0, {0, 0}, 0, 2, {}, 0, 34030600, "", "", Text("="), {Text(">"), Text("<"), NoAnswer}},
};
// clang-format on
