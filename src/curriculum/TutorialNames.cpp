#include "curriculum/TutorialNames.h"

#include <cstdio>

#include "GlobalUser.h"
#include "curriculum/CurManager.h"

namespace {

// Place value: one lesson for each pair of sublevels.
struct PlaceValueLessons {
    const char* sublevels[6];  // sublevel 1 to 6; null where the level has none
};
// clang-format off
const PlaceValueLessons kPlaceValueLessons[3] = {
    {{"PV.1.1.1", "PV.1.1.1", "PV.1.1.2", "PV.1.1.2", nullptr, nullptr}},
    {{"PV.2.1.1", "PV.2.1.1", "PV.2.1.2", "PV.2.1.2", "PV.2.1.2", nullptr}},
    {{"PV.3.1.1", "PV.3.1.1", "PV.3.1.2", "PV.3.1.2", "PV.3.1.3", "PV.3.1.3"}},
};
// clang-format on

// Geometry: runs of question indices (first and last, inclusive) that share
// a lesson. These are the lessons' own bands, not the sets' topic bands:
// in set 1-1, index 7 belongs to the lesson of indices 16 to 23, and the
// sets of level 2 open with lessons of level 1. The British tables keep the
// same order of topics, so they share these bands.
struct GeometryLesson {
    u8 first, last;
    const char* id;
};
struct GeometryLessons {
    u8 level, sublevel, count;
    GeometryLesson lessons[9];
};
// clang-format off
const GeometryLessons kGeometryLessons[] = {
    {1, 1, 6,
     {{0, 6, "G.1.1.1"}, {7, 7, "G.1.1.3"}, {8, 15, "G.1.1.2"}, {16, 23, "G.1.1.3"}, {24, 31, "G.1.1.4"},
      {32, 40, "G.1.1.5"}}},
    {1, 2, 4, {{0, 7, "G.1.2.1"}, {8, 17, "G.1.2.2"}, {18, 28, "G.1.2.3"}, {29, 39, "G.1.2.4"}}},
    {2, 1, 8,
     {{0, 12, "G.1.1.1"}, {13, 19, "G.1.1.2"}, {20, 24, "G.1.1.5"}, {25, 32, "G.2.1.1"}, {33, 39, "G.2.1.2"},
      {40, 46, "G.2.1.3"}, {47, 53, "G.2.1.4"}, {54, 61, "G.2.1.5"}}},
    {2, 2, 8,
     {{0, 5, "G.1.2.1"}, {6, 10, "G.2.2.1"}, {11, 16, "G.1.2.1"}, {17, 23, "G.2.2.2"}, {24, 29, "G.2.2.3"},
      {30, 35, "G.2.2.4"}, {36, 44, "G.2.2.5"}, {45, 49, "G.2.2.6"}}},
    {3, 1, 6,
     {{0, 6, "G.3.1.1"}, {7, 11, "G.3.1.2"}, {12, 16, "G.3.1.3"}, {17, 21, "G.3.1.4"}, {22, 31, "G.3.1.5"},
      {32, 41, "G.3.1.6"}}},
    {3, 2, 9,
     {{0, 5, "G.3.2.1"}, {6, 11, "G.3.2.2"}, {12, 20, "G.3.2.3"}, {21, 28, "G.3.2.4"}, {29, 34, "G.3.2.5"},
      {35, 46, "G.3.2.6"}, {47, 52, "G.3.2.7"}, {53, 60, "G.3.2.8"}, {61, 65, "G.3.2.9"}}},
};
// clang-format on

const char* GeometryName(u8 level, u8 sublevel, u8 index) {
    for (const GeometryLessons& set : kGeometryLessons) {
        if (set.level != level || set.sublevel != sublevel)
            continue;
        for (u8 i = 0; i < set.count; ++i) {
            if (index >= set.lessons[i].first && index <= set.lessons[i].last)
                return set.lessons[i].id;
        }
        return "";
    }
    return "";
}

const char* PlaceValueName(u8 level, u8 sublevel) {
    if (level < 1 || level > 3 || sublevel < 1 || sublevel > 6)
        return "";
    const char* id = kPlaceValueLessons[level - 1].sublevels[sublevel - 1];
    return id ? id : "";
}

}  // namespace

const char* TutorialNameFor(u8 subject, u8 level, u8 sublevel, u8 index, const CUR_QUESTION* question) {
    switch (subject) {
    case CUR_FRACTIONS:
        return question && question->lessonId ? question->lessonId : "";
    case CUR_PLACE_VALUE:
        return PlaceValueName(level, sublevel);
    case CUR_GEOMETRY:
        return GeometryName(level, sublevel, index);
    default:
        return "";
    }
}

void CurManager::CreateTutorialName(char* out) {
    u8 index = gGlobalUser.m_diagIndex;
    printf("Index %i\n", index);
    u8 subject = GetCurType();
    const char* name = "";
    // No subject, or a subject without a question yet, names no lesson: the
    // caller gets the empty text, which no list holds.
    if (subject < CUR_SUBJECT_COUNT)
        name = TutorialNameFor(subject, GetLevel(subject), GetSubLevel(subject), index, GetCurrentQuestion(subject));
    printf("Calling tutorial: '%s'\n", name);
    snprintf(out, 64, "%s", name);
}
