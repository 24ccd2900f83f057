// The geometry lessons: which lesson file each tutorial id names. No platform
// types here: the data generator compiles this too, so the files it writes
// are the ones the module opens.
#pragma once
#include <string>

struct tLessonRow {
    const char* id;    // the tutorial id the game starts the module with ("G.1.1.1")
    const char* name;  // the lesson's name ("Sides_Corners")
    bool hasUK;        // a second version in British English exists
};

extern const tLessonRow gLessonRows[];
extern const unsigned gLessonRowCount;

// The first row whose id equals id exactly (case-sensitive), or null.
const tLessonRow* FindLessonRow(const std::string& id);

// "TUT_GeometryHANDLES_ZADADU_GEO." + the id's numbers + "-" + name, with
// "_UK" on the name for the UK version (only when the row has one).
std::string LessonFolderName(const tLessonRow& row, bool uk);

// "/" + folder + "/" + folder + ".json", below the title's "Tutorials/Art".
std::string LessonRelativePath(const tLessonRow& row, bool uk);
