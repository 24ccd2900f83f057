// The built-in question tables: one per subject, level and sublevel (a
// question set), and five worded in British English. Every question the
// player answers is a record of one of them.
#pragma once
#include "AmbrelTypes.h"

// One answer slot of a question record.
struct CUR_ANSWER {
    u8 kind;              // CUR_ANSWER_NONE, _TEXT, _NUMBER or _PICTURE
    s16 value;            // number answers: the number; 0 otherwise
    const char* text;     // text answers: the text; numbers: as shown ("1,111"); pictures: the label
    u16 pictureResource;  // picture answers: CUR_SHAPES_RESOURCE; 0 otherwise
    u16 pictureFrame;     // picture answers: the frame; 0 otherwise
};

enum {
    CUR_ANSWER_NONE = 0,
    CUR_ANSWER_TEXT = 2,
    CUR_ANSWER_NUMBER = 3,
    CUR_ANSWER_PICTURE = 4,
};

enum {
    CUR_QUESTION_TEXT = 2,          // a text question
    CUR_QUESTION_TEXT_PICTURE = 4,  // a text question with a picture
};

// One question record.
struct CUR_QUESTION {
    u8 kind;                   // CUR_QUESTION_TEXT or CUR_QUESTION_TEXT_PICTURE
    const char* text;          // as shown on screen
    u16 pictureResource;       // resource table index of the picture's animation, 0 for none
    u16 pictureFrame;          // the picture's frame, 0 for none
    s16 reserved[2];           // copied, never read
    u8 reservedByte;           // copied, never read
    u8 wrongCount;             // 2 in fractions and place value, 3 in geometry
    const char* clips[7];      // narration clip file names, played in order
    u32 clipCount;             // 0 to 7
    u32 skillId;               // skill * 1,000,000 + level * 10,000 + sublevel * 100 + band
    const char* pictureLabel;  // short name of the question picture, empty without one
    const char* lessonId;      // fractions: the tutorial lesson; empty otherwise
    CUR_ANSWER right;
    CUR_ANSWER wrong[3];  // the third is empty (kind 0) in fractions and place value
};

// Subjects.
enum { CUR_FRACTIONS = 0, CUR_PLACE_VALUE = 1, CUR_GEOMETRY = 2 };

// Index of "cur_shapes.anm", the animation whose frames are the pictures, in
// the engine's resource file-name table.
const u16 CUR_SHAPES_RESOURCE = 158;

// Sublevels of each level, indexed by subject * 3 + level - 1.
extern const u8 CUR_MAX_SUBLEVEL[9];

// One question set and, for five of them, its British table.
struct CUR_QUESTION_SET {
    u8 subject;
    u8 level;
    u8 sublevel;
    const CUR_QUESTION* table;
    u8 count;
    const CUR_QUESTION* britishTable;  // null when the set has none
};

// The 31 sets, in the order fractions 1-1 ... 3-4, place value 1-1 ... 3-6,
// geometry 1-1 ... 3-2.
extern const CUR_QUESTION_SET g_CurQuestionSets[31];
const unsigned CUR_QUESTION_SET_COUNT = 31;

// The set of a subject, level and sublevel, or null when there is none.
const CUR_QUESTION_SET* CurFindQuestionSet(u8 subject, u8 level, u8 sublevel);

// The question indices of one band of a set. Band 0 is the whole set: first
// 0 and, as second output, the set's size (one past its last index). A band
// of a geometry set gives its first and last index, both inclusive. A band
// the set does not have, or a subject, level or sublevel without a set,
// writes nothing, so the caller's preset values stand.
void CurSubSubLevelRange(u8 subject, u8 level, u8 sublevel, u8 band, u8& first, u8& last);

#define CUR_DECLARE_TABLE(name, size) extern const CUR_QUESTION name[size]
CUR_DECLARE_TABLE(g_CurFractions_1_1, 21);
CUR_DECLARE_TABLE(g_CurFractions_1_2, 15);
CUR_DECLARE_TABLE(g_CurFractions_2_1, 21);
CUR_DECLARE_TABLE(g_CurFractions_2_2, 21);
CUR_DECLARE_TABLE(g_CurFractions_2_3, 21);
CUR_DECLARE_TABLE(g_CurFractions_2_4, 21);
CUR_DECLARE_TABLE(g_CurFractions_3_1, 21);
CUR_DECLARE_TABLE(g_CurFractions_3_2, 21);
CUR_DECLARE_TABLE(g_CurFractions_3_3, 21);
CUR_DECLARE_TABLE(g_CurFractions_3_4, 21);
CUR_DECLARE_TABLE(g_CurPlaceValue_1_1, 20);
CUR_DECLARE_TABLE(g_CurPlaceValue_1_2, 20);
CUR_DECLARE_TABLE(g_CurPlaceValue_1_3, 20);
CUR_DECLARE_TABLE(g_CurPlaceValue_1_4, 20);
CUR_DECLARE_TABLE(g_CurPlaceValue_2_1, 20);
CUR_DECLARE_TABLE(g_CurPlaceValue_2_2, 20);
CUR_DECLARE_TABLE(g_CurPlaceValue_2_3, 20);
CUR_DECLARE_TABLE(g_CurPlaceValue_2_4, 10);
CUR_DECLARE_TABLE(g_CurPlaceValue_2_5, 10);
CUR_DECLARE_TABLE(g_CurPlaceValue_3_1, 20);
CUR_DECLARE_TABLE(g_CurPlaceValue_3_2, 20);
CUR_DECLARE_TABLE(g_CurPlaceValue_3_3, 20);
CUR_DECLARE_TABLE(g_CurPlaceValue_3_4, 20);
CUR_DECLARE_TABLE(g_CurPlaceValue_3_5, 20);
CUR_DECLARE_TABLE(g_CurPlaceValue_3_6, 20);
CUR_DECLARE_TABLE(g_CurGeomtry_1_1, 41);
CUR_DECLARE_TABLE(g_CurGeomtry_1_2, 40);
CUR_DECLARE_TABLE(g_CurGeomtry_2_1, 62);
CUR_DECLARE_TABLE(g_CurGeomtry_2_2, 50);
CUR_DECLARE_TABLE(g_CurGeomtry_3_1, 42);
CUR_DECLARE_TABLE(g_CurGeomtry_3_2, 66);
CUR_DECLARE_TABLE(g_CurFractions_1_2_UK, 15);
CUR_DECLARE_TABLE(g_CurFractions_2_4_UK, 21);
CUR_DECLARE_TABLE(g_CurGeomtry_1_2_UK, 40);
CUR_DECLARE_TABLE(g_CurGeomtry_2_2_UK, 50);
CUR_DECLARE_TABLE(g_CurGeomtry_3_2_UK, 66);
#undef CUR_DECLARE_TABLE

// Shorthands for the table sources, so that each record fits one line.
namespace CurTableHelpers {
const u16 SHAPES = CUR_SHAPES_RESOURCE;
constexpr CUR_ANSWER Text(const char* text) { return CUR_ANSWER{CUR_ANSWER_TEXT, 0, text, 0, 0}; }
constexpr CUR_ANSWER Number(s16 value, const char* shown) { return CUR_ANSWER{CUR_ANSWER_NUMBER, value, shown, 0, 0}; }
constexpr CUR_ANSWER Picture(u16 frame, const char* label) {
    return CUR_ANSWER{CUR_ANSWER_PICTURE, 0, label, CUR_SHAPES_RESOURCE, frame};
}
constexpr CUR_ANSWER NoAnswer{CUR_ANSWER_NONE, 0, "", 0, 0};
}  // namespace CurTableHelpers
