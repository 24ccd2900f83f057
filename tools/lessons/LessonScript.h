// What each geometry lesson says and lights: its words (title, intro, rule,
// the British ones where they differ), the picture it is drawn with, and
// its spoken clips in order, each with the groups its words light.
#pragma once
#include <string>
#include <vector>

#include "LessonModel.h"
#include "LessonTable.h"

namespace DataGen {
namespace Lessons {

// Every clip a lesson speaks is named with this prefix.
const char* const kClipPrefix = "TUT_GEO.";

struct LessonText {
    std::string title;  // the caption's first line
    std::string intro;  // spoken first
    std::string rule;   // spoken last, in short clips
};

struct Lesson {
    const tLessonRow* row;
    bool uk;
    LessonText text;
    Model model;
};

// Every lesson file of the lesson table that has a line in the script, in
// the table's order, the British version after the plain one.
std::vector<Lesson> AllLessons();
// The lesson file's folder, and the name of its file in it.
std::string FolderOf(const Lesson& l);

struct Clip {
    std::string file;  // with ".ogg"
    std::string words;
    std::vector<std::string> names;  // the groups the words name, lit while they are said
};

// What is spoken in a lesson, in order: the intro's sentences, one clip a
// counted part, the rule's sentences.
struct Script {
    std::vector<Clip> intro;
    std::vector<Clip> parts;
    std::vector<Clip> rule;
};

Script ScriptOf(const Lesson& l);
std::vector<Clip> ClipsOf(const Script& s);
// The text without its "{...}" labels and "|" marks: what is said.
std::string Spoken(const std::string& text);

}  // namespace Lessons
}  // namespace DataGen
