/*
 * Indexes the question tables by subject, level and sublevel, and maps a topic band to a range of
 * question indices. A lookup scans the set list for an exact match of the three keys, and the
 * range function relies on that lookup to reject unknown sets before it consults the geometry band
 * table. All the data is constant, so no setup call is needed.
 */
#include "curriculum/CurQuestions.h"

// Must agree with the set list below. Place value level 3 is at index 1 * 3 + 3 - 1 = 5, which
// gives 6, matching sets 3-1 to 3-6.
const u8 CUR_MAX_SUBLEVEL[9] = {
    2, 4, 4,  // fractions
    4, 5, 6,  // place value
    2, 2, 2,  // geometry
};

// The sizeof division works because the header declares each table with its size. The count
// describes the main table only, so a British table must have as many records, in matching order
// of use.
#define CUR_SET(subject, level, sublevel, table, british) \
    { subject, level, sublevel, table, sizeof(table) / sizeof(table[0]), british }
// clang-format off
const CUR_QUESTION_SET g_CurQuestionSets[31] = {
    CUR_SET(CUR_FRACTIONS, 1, 1, g_CurFractions_1_1, nullptr),
    CUR_SET(CUR_FRACTIONS, 1, 2, g_CurFractions_1_2, g_CurFractions_1_2_UK),
    CUR_SET(CUR_FRACTIONS, 2, 1, g_CurFractions_2_1, nullptr),
    CUR_SET(CUR_FRACTIONS, 2, 2, g_CurFractions_2_2, nullptr),
    CUR_SET(CUR_FRACTIONS, 2, 3, g_CurFractions_2_3, nullptr),
    CUR_SET(CUR_FRACTIONS, 2, 4, g_CurFractions_2_4, g_CurFractions_2_4_UK),
    CUR_SET(CUR_FRACTIONS, 3, 1, g_CurFractions_3_1, nullptr),
    CUR_SET(CUR_FRACTIONS, 3, 2, g_CurFractions_3_2, nullptr),
    CUR_SET(CUR_FRACTIONS, 3, 3, g_CurFractions_3_3, nullptr),
    CUR_SET(CUR_FRACTIONS, 3, 4, g_CurFractions_3_4, nullptr),
    CUR_SET(CUR_PLACE_VALUE, 1, 1, g_CurPlaceValue_1_1, nullptr),
    CUR_SET(CUR_PLACE_VALUE, 1, 2, g_CurPlaceValue_1_2, nullptr),
    CUR_SET(CUR_PLACE_VALUE, 1, 3, g_CurPlaceValue_1_3, nullptr),
    CUR_SET(CUR_PLACE_VALUE, 1, 4, g_CurPlaceValue_1_4, nullptr),
    CUR_SET(CUR_PLACE_VALUE, 2, 1, g_CurPlaceValue_2_1, nullptr),
    CUR_SET(CUR_PLACE_VALUE, 2, 2, g_CurPlaceValue_2_2, nullptr),
    CUR_SET(CUR_PLACE_VALUE, 2, 3, g_CurPlaceValue_2_3, nullptr),
    CUR_SET(CUR_PLACE_VALUE, 2, 4, g_CurPlaceValue_2_4, nullptr),
    CUR_SET(CUR_PLACE_VALUE, 2, 5, g_CurPlaceValue_2_5, nullptr),
    CUR_SET(CUR_PLACE_VALUE, 3, 1, g_CurPlaceValue_3_1, nullptr),
    CUR_SET(CUR_PLACE_VALUE, 3, 2, g_CurPlaceValue_3_2, nullptr),
    CUR_SET(CUR_PLACE_VALUE, 3, 3, g_CurPlaceValue_3_3, nullptr),
    CUR_SET(CUR_PLACE_VALUE, 3, 4, g_CurPlaceValue_3_4, nullptr),
    CUR_SET(CUR_PLACE_VALUE, 3, 5, g_CurPlaceValue_3_5, nullptr),
    CUR_SET(CUR_PLACE_VALUE, 3, 6, g_CurPlaceValue_3_6, nullptr),
    CUR_SET(CUR_GEOMETRY, 1, 1, g_CurGeomtry_1_1, nullptr),
    CUR_SET(CUR_GEOMETRY, 1, 2, g_CurGeomtry_1_2, g_CurGeomtry_1_2_UK),
    CUR_SET(CUR_GEOMETRY, 2, 1, g_CurGeomtry_2_1, nullptr),
    CUR_SET(CUR_GEOMETRY, 2, 2, g_CurGeomtry_2_2, g_CurGeomtry_2_2_UK),
    CUR_SET(CUR_GEOMETRY, 3, 1, g_CurGeomtry_3_1, nullptr),
    CUR_SET(CUR_GEOMETRY, 3, 2, g_CurGeomtry_3_2, g_CurGeomtry_3_2_UK),
};
// clang-format on
#undef CUR_SET

const CUR_QUESTION_SET* CurFindQuestionSet(u8 subject, u8 level, u8 sublevel) {
    // Iterates by reference because the address of the element is returned; a copy would leave the
    // caller with a dangling pointer.
    for (const CUR_QUESTION_SET& set : g_CurQuestionSets) {
        if (set.subject == subject && set.level == level && set.sublevel == sublevel)
            return &set;
    }
    return nullptr;
}

namespace {

// The topic bands of the geometry sets: runs of question indices on one
// topic, first and last index of bands 1, 2, ...
struct Band {
    u8 first, last;
};
struct GeometryBands {
    u8 level, sublevel, count;
    // Slots past count are zero-filled, so they must not be read as bands.
    Band bands[9];
};
// clang-format off
const GeometryBands kGeometryBands[] = {
    {1, 1, 5, {{0, 7}, {8, 15}, {16, 23}, {24, 31}, {32, 40}}},
    {1, 2, 4, {{0, 7}, {8, 17}, {18, 28}, {29, 39}}},
    {2, 1, 8, {{0, 12}, {13, 19}, {20, 24}, {25, 32}, {33, 39}, {40, 46}, {47, 53}, {54, 61}}},
    {2, 2, 8, {{0, 5}, {6, 10}, {11, 16}, {17, 23}, {24, 29}, {30, 35}, {36, 44}, {45, 49}}},
    {3, 1, 6, {{0, 6}, {7, 11}, {12, 16}, {17, 21}, {22, 31}, {32, 41}}},
    {3, 2, 9, {{0, 5}, {6, 11}, {12, 20}, {21, 28}, {29, 34}, {35, 46}, {47, 52}, {53, 60}, {61, 65}}},
};
// clang-format on

}  // namespace

void CurSubSubLevelRange(u8 subject, u8 level, u8 sublevel, u8 band, u8& first, u8& last) {
    const CUR_QUESTION_SET* set = CurFindQuestionSet(subject, level, sublevel);
    if (!set)
        return;
    // Handled before the subject check so that it works for every subject, and before band - 1 is
    // used as an index. For geometry 1-1 it gives 0 and 41, while band 5 gives 32 and 40.
    if (band == 0) {
        first = 0;
        last = set->count;
        return;
    }
    // The band rows hold no subject, so without this check fractions 1-1 would pick up the bands
    // of geometry 1-1.
    if (subject != CUR_GEOMETRY)
        return;
    for (const GeometryBands& g : kGeometryBands) {
        if (g.level == level && g.sublevel == sublevel) {
            if (band <= g.count) {
                first = g.bands[band - 1].first;
                last = g.bands[band - 1].last;
            }
            return;
        }
    }
}
