// Lesson files of the tutorial module: JSON with the frames of one lesson.
// The writer lays the text out in a fixed order, so the same lesson always
// gives the same bytes; the reader checks a file against the format and
// gives back what it holds.
#pragma once
#include <string>
#include <vector>

#include "DataGen.h"

namespace DataGen {

struct LessonChild {
    int elementType = 1;
    int id = 0;
    std::string url;  // empty: none (a repeated ID needs none)
    int regX = 0, regY = 0;
    int width = 0, height = 0;
    int posX = 0, posY = 0;  // from the lesson's origin, y up
};

struct LessonOperation {
    int opcode = 5;
    std::vector<std::string> clips;  // opcode 5
    int argument = 0;                // other opcodes
};

struct LessonFrame {
    std::string label;  // empty: none
    unsigned duration = 0;
    std::vector<LessonOperation> operations;
    std::vector<LessonChild> children;
};

struct LessonFile {
    int originX = 0, originY = 0;
    std::vector<LessonFrame> frames;
};

// The text as a JSON string: in quotes, a backslash before each quote and
// backslash it holds (the lessons' words hold no control characters).
std::string JsonQuoted(const std::string& text);

std::string WriteLessonJson(const LessonFile& lesson);
// Empty when the text is a lesson file that reads without a failed check,
// else the first problem.
std::string ReadLessonJson(const Bytes& text, LessonFile& out);

}  // namespace DataGen
