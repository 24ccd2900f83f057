// Fractions, level 3: naming fractions of shapes and sets, no narration.
// Columns: kind, question, picture file, frame, reserved, reserved,
// wrong answers, narration clips, clip count, skill id, picture label,
// lesson id, right answer, wrong answers.
#include "curriculum/CurQuestions.h"

using namespace CurTableHelpers;

// Fractions 3-1.
// clang-format off
const CUR_QUESTION g_CurFractions_3_1[21] = {
    {4, "What part of this shape is orange?", SHAPES, 2, {0, 0}, 0, 2, {}, 0, 10030100, "Square 1/2", "F.1.1.1", Text("1/2"), {Text("1/3"), Text("2/1"), NoAnswer}},
    {4, "What part of this shape is orange?", SHAPES, 50, {0, 0}, 0, 2, {}, 0, 10030100, "Circle 5/8", "F.3.1.1", Text("5/8"), {Text("3/8"), Text("5/9"), NoAnswer}},
    {4, "What part of this shape is orange?", SHAPES, 102, {0, 0}, 0, 2, {}, 0, 10030100, "Bar 7/12", "F.3.1.2", Text("7/12"), {Text("7/11"), Text("12/7"), NoAnswer}},
    {4, "What part of this shape is orange?", SHAPES, 103, {0, 0}, 0, 2, {}, 0, 10030100, "Rect 3/10", "F.3.1.3", Text("3/10"), {Text("7/10"), Text("3/11"), NoAnswer}},
    {4, "What part of this shape is orange?", SHAPES, 104, {0, 0}, 0, 2, {}, 0, 10030100, "Hexagon 4/6", "F.3.1.4", Text("4/6"), {Text("4/7"), Text("6/4"), NoAnswer}},
    {4, "What part of this shape is orange?", SHAPES, 105, {0, 0}, 0, 2, {}, 0, 10030100, "Bar 5/6", "F.3.1.5", Text("5/6"), {Text("1/6"), Text("5/7"), NoAnswer}},
    {4, "What part of this shape is orange?", SHAPES, 106, {0, 0}, 0, 2, {}, 0, 10030100, "Circle 7/8", "F.3.1.6", Text("7/8"), {Text("7/9"), Text("8/7"), NoAnswer}},
    {4, "What part of this shape is orange?", SHAPES, 107, {0, 0}, 0, 2, {}, 0, 10030100, "Bar 2/3", "F.3.1.7", Text("2/3"), {Text("1/3"), Text("2/4"), NoAnswer}},
    {4, "What part of this shape is orange?", SHAPES, 108, {0, 0}, 0, 2, {}, 0, 10030100, "Rect 9/10", "F.3.1.8", Text("9/10"), {Text("9/11"), Text("10/9"), NoAnswer}},
    {4, "What part of this shape is orange?", SHAPES, 109, {0, 0}, 0, 2, {}, 0, 10030100, "Circle 5/12", "F.3.1.9", Text("5/12"), {Text("7/12"), Text("5/11"), NoAnswer}},
    {4, "What part of this shape is orange?", SHAPES, 40, {0, 0}, 0, 2, {}, 0, 10030100, "Bar 3/8", "F.3.1.10", Text("3/8"), {Text("3/9"), Text("8/3"), NoAnswer}},
    {4, "What part of this shape is orange?", SHAPES, 110, {0, 0}, 0, 2, {}, 0, 10030100, "Circle 4/5", "F.3.1.11", Text("4/5"), {Text("1/5"), Text("4/6"), NoAnswer}},
    {4, "What part of this shape is orange?", SHAPES, 111, {0, 0}, 0, 2, {}, 0, 10030100, "Bar 11/12", "F.3.1.12", Text("11/12"), {Text("11/11"), Text("12/11"), NoAnswer}},
    {4, "What part of this shape is orange?", SHAPES, 112, {0, 0}, 0, 2, {}, 0, 10030100, "Rect 1/10", "F.3.1.13", Text("1/10"), {Text("9/10"), Text("1/11"), NoAnswer}},
    {4, "What part of this shape is orange?", SHAPES, 53, {0, 0}, 0, 2, {}, 0, 10030100, "Circle 3/5", "F.3.1.14", Text("3/5"), {Text("3/6"), Text("5/3"), NoAnswer}},
    {4, "What part of this shape is orange?", SHAPES, 113, {0, 0}, 0, 2, {}, 0, 10030100, "Bar 6/8", "F.3.1.15", Text("6/8"), {Text("2/8"), Text("6/9"), NoAnswer}},
    {4, "What part of this shape is orange?", SHAPES, 114, {0, 0}, 0, 2, {}, 0, 10030100, "Circle 8/10", "F.3.1.16", Text("8/10"), {Text("8/11"), Text("10/8"), NoAnswer}},
    {4, "What part of this shape is orange?", SHAPES, 115, {0, 0}, 0, 2, {}, 0, 10030100, "Bar 2/6", "F.3.1.17", Text("2/6"), {Text("4/6"), Text("2/7"), NoAnswer}},
    {4, "What part of this shape is orange?", SHAPES, 116, {0, 0}, 0, 2, {}, 0, 10030100, "Rect 10/12", "F.3.1.18", Text("10/12"), {Text("10/11"), Text("12/10"), NoAnswer}},
    {4, "What part of this shape is orange?", SHAPES, 117, {0, 0}, 0, 2, {}, 0, 10030100, "Circle 2/8", "F.3.1.19", Text("2/8"), {Text("6/8"), Text("2/9"), NoAnswer}},
    {4, "What part of this shape is orange?", SHAPES, 52, {0, 0}, 0, 2, {}, 0, 10030100, "Bar 7/10", "F.3.1.20", Text("7/10"), {Text("7/11"), Text("10/7"), NoAnswer}},
};
// clang-format on

// Fractions 3-2.
// clang-format off
const CUR_QUESTION g_CurFractions_3_2[21] = {
    {4, "This shape has 1 out of 3 parts orange. What is the fraction?", SHAPES, 5, {0, 0}, 0, 2, {}, 0, 9030200, "Circle 1/3", "F.1.1.2", Text("1/3"), {Text("2/3"), Text("1/4"), NoAnswer}},
    {4, "This shape has 3 out of 4 parts orange. What is the fraction?", SHAPES, 47, {0, 0}, 0, 2, {}, 0, 9030200, "Square 3/4", "F.3.1.21", Text("3/4"), {Text("1/4"), Text("3/5"), NoAnswer}},
    {4, "This shape has 2 out of 5 parts orange. What is the fraction?", SHAPES, 38, {0, 0}, 0, 2, {}, 0, 9030200, "Circle 2/5", "F.3.1.22", Text("2/5"), {Text("2/6"), Text("5/2"), NoAnswer}},
    {4, "This shape has 5 out of 6 parts orange. What is the fraction?", SHAPES, 105, {0, 0}, 0, 2, {}, 0, 9030200, "Bar 5/6", "F.3.1.23", Text("5/6"), {Text("1/6"), Text("5/7"), NoAnswer}},
    {4, "This shape has 3 out of 8 parts orange. What is the fraction?", SHAPES, 51, {0, 0}, 0, 2, {}, 0, 9030200, "Rect 3/8", "F.3.1.24", Text("3/8"), {Text("3/9"), Text("8/3"), NoAnswer}},
    {4, "This shape has 7 out of 10 parts orange. What is the fraction?", SHAPES, 118, {0, 0}, 0, 2, {}, 0, 9030200, "Circle 7/10", "F.3.1.25", Text("7/10"), {Text("3/10"), Text("7/11"), NoAnswer}},
    {4, "This shape has 5 out of 12 parts orange. What is the fraction?", SHAPES, 119, {0, 0}, 0, 2, {}, 0, 9030200, "Bar 5/12", "F.3.1.26", Text("5/12"), {Text("5/11"), Text("12/5"), NoAnswer}},
    {4, "This shape has 4 out of 6 parts orange. What is the fraction?", SHAPES, 120, {0, 0}, 0, 2, {}, 0, 9030200, "Circle 4/6", "F.3.1.27", Text("4/6"), {Text("2/6"), Text("4/7"), NoAnswer}},
    {4, "This shape has 1 out of 8 parts orange. What is the fraction?", SHAPES, 60, {0, 0}, 0, 2, {}, 0, 9030200, "Bar 1/8", "F.3.1.28", Text("1/8"), {Text("1/9"), Text("8/1"), NoAnswer}},
    {4, "This shape has 6 out of 10 parts orange. What is the fraction?", SHAPES, 121, {0, 0}, 0, 2, {}, 0, 9030200, "Rect 6/10", "F.3.1.29", Text("6/10"), {Text("4/10"), Text("6/11"), NoAnswer}},
    {4, "This shape has 9 out of 12 parts orange. What is the fraction?", SHAPES, 122, {0, 0}, 0, 2, {}, 0, 9030200, "Circle 9/12", "F.3.1.30", Text("9/12"), {Text("9/11"), Text("12/9"), NoAnswer}},
    {4, "This shape has 2 out of 3 parts orange. What is the fraction?", SHAPES, 107, {0, 0}, 0, 2, {}, 0, 9030200, "Bar 2/3", "F.3.1.31", Text("2/3"), {Text("1/3"), Text("2/4"), NoAnswer}},
    {4, "This shape has 4 out of 5 parts orange. What is the fraction?", SHAPES, 110, {0, 0}, 0, 2, {}, 0, 9030200, "Circle 4/5", "F.3.1.32", Text("4/5"), {Text("4/6"), Text("5/4"), NoAnswer}},
    {4, "This shape has 7 out of 8 parts orange. What is the fraction?", SHAPES, 123, {0, 0}, 0, 2, {}, 0, 9030200, "Bar 7/8", "F.3.1.33", Text("7/8"), {Text("1/8"), Text("7/9"), NoAnswer}},
    {4, "This shape has 3 out of 10 parts orange. What is the fraction?", SHAPES, 103, {0, 0}, 0, 2, {}, 0, 9030200, "Rect 3/10", "F.3.1.34", Text("3/10"), {Text("3/11"), Text("10/3"), NoAnswer}},
    {4, "This shape has 1 out of 12 parts orange. What is the fraction?", SHAPES, 64, {0, 0}, 0, 2, {}, 0, 9030200, "Circle 1/12", "F.3.1.35", Text("1/12"), {Text("11/12"), Text("1/11"), NoAnswer}},
    {4, "This shape has 1 out of 6 parts orange. What is the fraction?", SHAPES, 58, {0, 0}, 0, 2, {}, 0, 9030200, "Bar 1/6", "F.3.1.36", Text("1/6"), {Text("1/7"), Text("6/1"), NoAnswer}},
    {4, "This shape has 5 out of 8 parts orange. What is the fraction?", SHAPES, 50, {0, 0}, 0, 2, {}, 0, 9030200, "Circle 5/8", "F.3.1.37", Text("5/8"), {Text("3/8"), Text("5/9"), NoAnswer}},
    {4, "This shape has 9 out of 10 parts orange. What is the fraction?", SHAPES, 124, {0, 0}, 0, 2, {}, 0, 9030200, "Bar 9/10", "F.3.1.38", Text("9/10"), {Text("9/11"), Text("10/9"), NoAnswer}},
    {4, "This shape has 3 out of 5 parts orange. What is the fraction?", SHAPES, 53, {0, 0}, 0, 2, {}, 0, 9030200, "Circle 3/5", "F.3.1.39", Text("3/5"), {Text("2/5"), Text("3/6"), NoAnswer}},
    {4, "This shape has 11 out of 12 parts orange. What is the fraction?", SHAPES, 125, {0, 0}, 0, 2, {}, 0, 9030200, "Circle 11/12", "F.3.1.40", Text("11/12"), {Text("11/11"), Text("12/11"), NoAnswer}},
};
// clang-format on

// Fractions 3-3.
// clang-format off
const CUR_QUESTION g_CurFractions_3_3[21] = {
    {4, "What fraction of the set is orange?", SHAPES, 69, {0, 0}, 0, 2, {}, 0, 7030300, "Boxes 1 of 4", "FS.1.1.3", Text("1/4"), {Text("3/4"), Text("1/5"), NoAnswer}},
    {4, "What fraction of the set is orange?", SHAPES, 76, {0, 0}, 0, 2, {}, 0, 7030300, "Stars 5 of 8", "FS.3.1.1", Text("5/8"), {Text("3/8"), Text("5/9"), NoAnswer}},
    {4, "What fraction of the set is orange?", SHAPES, 126, {0, 0}, 0, 2, {}, 0, 7030300, "Balls 7 of 10", "FS.3.1.2", Text("7/10"), {Text("7/11"), Text("10/7"), NoAnswer}},
    {4, "What fraction of the set is orange?", SHAPES, 127, {0, 0}, 0, 2, {}, 0, 7030300, "Fish 5 of 12", "FS.3.1.3", Text("5/12"), {Text("7/12"), Text("5/11"), NoAnswer}},
    {4, "What fraction of the set is orange?", SHAPES, 128, {0, 0}, 0, 2, {}, 0, 7030300, "Boxes 3 of 5", "FS.3.1.4", Text("3/5"), {Text("3/6"), Text("5/3"), NoAnswer}},
    {4, "What fraction of the set is orange?", SHAPES, 129, {0, 0}, 0, 2, {}, 0, 7030300, "Shells 4 of 6", "FS.3.1.5", Text("4/6"), {Text("2/6"), Text("4/7"), NoAnswer}},
    {4, "What fraction of the set is orange?", SHAPES, 130, {0, 0}, 0, 2, {}, 0, 7030300, "Stars 2 of 8", "FS.3.1.6", Text("2/8"), {Text("2/9"), Text("8/2"), NoAnswer}},
    {4, "What fraction of the set is orange?", SHAPES, 131, {0, 0}, 0, 2, {}, 0, 7030300, "Balls 9 of 10", "FS.3.1.7", Text("9/10"), {Text("1/10"), Text("9/11"), NoAnswer}},
    {4, "What fraction of the set is orange?", SHAPES, 132, {0, 0}, 0, 2, {}, 0, 7030300, "Fish 7 of 12", "FS.3.1.8", Text("7/12"), {Text("7/11"), Text("12/7"), NoAnswer}},
    {4, "What fraction of the set is orange?", SHAPES, 133, {0, 0}, 0, 2, {}, 0, 7030300, "Boxes 2 of 3", "FS.3.1.9", Text("2/3"), {Text("1/3"), Text("2/4"), NoAnswer}},
    {4, "What fraction of the set is orange?", SHAPES, 134, {0, 0}, 0, 2, {}, 0, 7030300, "Shells 6 of 10", "FS.3.1.10", Text("6/10"), {Text("6/11"), Text("10/6"), NoAnswer}},
    {4, "What fraction of the set is orange?", SHAPES, 135, {0, 0}, 0, 2, {}, 0, 7030300, "Stars 3 of 8", "FS.3.1.11", Text("3/8"), {Text("5/8"), Text("3/9"), NoAnswer}},
    {4, "What fraction of the set is orange?", SHAPES, 136, {0, 0}, 0, 2, {}, 0, 7030300, "Balls 1 of 5", "FS.3.1.12", Text("1/5"), {Text("1/6"), Text("5/1"), NoAnswer}},
    {4, "What fraction of the set is orange?", SHAPES, 137, {0, 0}, 0, 2, {}, 0, 7030300, "Fish 11 of 12", "FS.3.1.13", Text("11/12"), {Text("1/12"), Text("11/11"), NoAnswer}},
    {4, "What fraction of the set is orange?", SHAPES, 74, {0, 0}, 0, 2, {}, 0, 7030300, "Boxes 5 of 6", "FS.3.1.14", Text("5/6"), {Text("5/7"), Text("6/5"), NoAnswer}},
    {4, "What fraction of the set is orange?", SHAPES, 138, {0, 0}, 0, 2, {}, 0, 7030300, "Shells 4 of 10", "FS.3.1.15", Text("4/10"), {Text("6/10"), Text("4/11"), NoAnswer}},
    {4, "What fraction of the set is orange?", SHAPES, 139, {0, 0}, 0, 2, {}, 0, 7030300, "Stars 7 of 8", "FS.3.1.16", Text("7/8"), {Text("7/9"), Text("8/7"), NoAnswer}},
    {4, "What fraction of the set is orange?", SHAPES, 140, {0, 0}, 0, 2, {}, 0, 7030300, "Balls 3 of 12", "FS.3.1.17", Text("3/12"), {Text("9/12"), Text("3/11"), NoAnswer}},
    {4, "What fraction of the set is orange?", SHAPES, 141, {0, 0}, 0, 2, {}, 0, 7030300, "Fish 4 of 5", "FS.3.1.18", Text("4/5"), {Text("4/6"), Text("5/4"), NoAnswer}},
    {4, "What fraction of the set is orange?", SHAPES, 142, {0, 0}, 0, 2, {}, 0, 7030300, "Boxes 1 of 10", "FS.3.1.19", Text("1/10"), {Text("9/10"), Text("1/11"), NoAnswer}},
    {4, "What fraction of the set is orange?", SHAPES, 143, {0, 0}, 0, 2, {}, 0, 7030300, "Shells 8 of 12", "FS.3.1.20", Text("8/12"), {Text("8/11"), Text("12/8"), NoAnswer}},
};
// clang-format on

// Fractions 3-4.
// clang-format off
const CUR_QUESTION g_CurFractions_3_4[21] = {
    {2, "Find the fraction: 7 of 12 shells are orange.", 0, 0, {0, 0}, 0, 2, {}, 0, 13030400, "", "FS.2.1.8", Text("7/12"), {Text("5/12"), Text("7/11"), NoAnswer}},
    {2, "Find the fraction: 5 of 12 fish are orange.", 0, 0, {0, 0}, 0, 2, {}, 0, 13030400, "", "FS.3.1.21", Text("5/12"), {Text("7/12"), Text("5/11"), NoAnswer}},
    {2, "Find the fraction: 3 of 8 stars are orange.", 0, 0, {0, 0}, 0, 2, {}, 0, 13030400, "", "FS.3.1.22", Text("3/8"), {Text("3/9"), Text("8/3"), NoAnswer}},
    {2, "Find the fraction: 7 of 10 shells are orange.", 0, 0, {0, 0}, 0, 2, {}, 0, 13030400, "", "FS.3.1.23", Text("7/10"), {Text("3/10"), Text("7/11"), NoAnswer}},
    {2, "Find the fraction: 2 of 5 balls are orange.", 0, 0, {0, 0}, 0, 2, {}, 0, 13030400, "", "FS.3.1.24", Text("2/5"), {Text("2/6"), Text("5/2"), NoAnswer}},
    {2, "Find the fraction: 4 of 9 boxes are orange.", 0, 0, {0, 0}, 0, 2, {}, 0, 13030400, "", "FS.3.1.25", Text("4/9"), {Text("5/9"), Text("4/10"), NoAnswer}},
    {2, "Find the fraction: 5 of 6 apples are orange.", 0, 0, {0, 0}, 0, 2, {}, 0, 13030400, "", "FS.3.1.26", Text("5/6"), {Text("5/7"), Text("6/5"), NoAnswer}},
    {2, "Find the fraction: 6 of 10 kites are orange.", 0, 0, {0, 0}, 0, 2, {}, 0, 13030400, "", "FS.3.1.27", Text("6/10"), {Text("4/10"), Text("6/11"), NoAnswer}},
    {2, "Find the fraction: 1 of 7 fish is orange.", 0, 0, {0, 0}, 0, 2, {}, 0, 13030400, "", "FS.3.1.28", Text("1/7"), {Text("1/8"), Text("7/1"), NoAnswer}},
    {2, "Find the fraction: 3 of 4 stars are orange.", 0, 0, {0, 0}, 0, 2, {}, 0, 13030400, "", "FS.3.1.29", Text("3/4"), {Text("1/4"), Text("3/5"), NoAnswer}},
    {2, "Find the fraction: 8 of 12 shells are orange.", 0, 0, {0, 0}, 0, 2, {}, 0, 13030400, "", "FS.3.1.30", Text("8/12"), {Text("8/11"), Text("12/8"), NoAnswer}},
    {2, "Find the fraction: 2 of 9 balls are orange.", 0, 0, {0, 0}, 0, 2, {}, 0, 13030400, "", "FS.3.1.31", Text("2/9"), {Text("7/9"), Text("2/10"), NoAnswer}},
    {2, "Find the fraction: 5 of 7 boxes are orange.", 0, 0, {0, 0}, 0, 2, {}, 0, 13030400, "", "FS.3.1.32", Text("5/7"), {Text("5/8"), Text("7/5"), NoAnswer}},
    {2, "Find the fraction: 9 of 10 apples are orange.", 0, 0, {0, 0}, 0, 2, {}, 0, 13030400, "", "FS.3.1.33", Text("9/10"), {Text("1/10"), Text("9/11"), NoAnswer}},
    {2, "Find the fraction: 3 of 6 kites are orange.", 0, 0, {0, 0}, 0, 2, {}, 0, 13030400, "", "FS.3.1.34", Text("3/6"), {Text("3/7"), Text("6/3"), NoAnswer}},
    {2, "Find the fraction: 4 of 5 fish are orange.", 0, 0, {0, 0}, 0, 2, {}, 0, 13030400, "", "FS.3.1.35", Text("4/5"), {Text("1/5"), Text("4/6"), NoAnswer}},
    {2, "Find the fraction: 7 of 9 stars are orange.", 0, 0, {0, 0}, 0, 2, {}, 0, 13030400, "", "FS.3.1.36", Text("7/9"), {Text("7/10"), Text("9/7"), NoAnswer}},
    {2, "Find the fraction: 1 of 3 shells is orange.", 0, 0, {0, 0}, 0, 2, {}, 0, 13030400, "", "FS.3.1.37", Text("1/3"), {Text("2/3"), Text("1/4"), NoAnswer}},
    {2, "Find the fraction: 6 of 8 balls are orange.", 0, 0, {0, 0}, 0, 2, {}, 0, 13030400, "", "FS.3.1.38", Text("6/8"), {Text("6/9"), Text("8/6"), NoAnswer}},
    {2, "Find the fraction: 2 of 10 boxes are orange.", 0, 0, {0, 0}, 0, 2, {}, 0, 13030400, "", "FS.3.1.39", Text("2/10"), {Text("8/10"), Text("2/11"), NoAnswer}},
    {2, "Find the fraction: 4 of 7 apples are orange.", 0, 0, {0, 0}, 0, 2, {}, 0, 13030400, "", "FS.3.1.40", Text("4/7"), {Text("4/8"), Text("7/4"), NoAnswer}},
};
// clang-format on
