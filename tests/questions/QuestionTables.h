// Every question table by name, as the tests walk them.
#pragma once
#include <string>
#include <vector>

#include "curriculum/CurQuestions.h"

namespace questiontest {

// Lists the curriculum question arrays with their place in the curriculum, so that a test can loop
// over all rows instead of naming each array. The QT_TABLE macro fills a row from the array
// itself, and AllTables hands out the one shared list. Where turns a row and a record index into a
// label for messages. A new array is seen by the tests only once it has a row here.
struct TableRef {
    const char* name;
    const CUR_QUESTION* records;
    unsigned count;
    u8 subject, level, sublevel;
    bool british;
};

// The count comes from sizeof, so it follows the array when records are added. That needs a real
// array whose size is visible here; a pointer would compile and give a wrong count.
#define QT_TABLE(name, subject, level, sublevel, british) \
    TableRef { #name, name, sizeof(name) / sizeof(name[0]), subject, level, sublevel, british }
// The list is built on the first call and shared afterwards, so references to its rows stay valid.
// A UK row repeats the subject, level and sublevel of a regular row, so those three identify a
// table only together with british.
inline const std::vector<TableRef>& AllTables() {
    // clang-format off
    static const std::vector<TableRef> tables = {
        QT_TABLE(g_CurFractions_1_1, 0, 1, 1, false),   QT_TABLE(g_CurFractions_1_2, 0, 1, 2, false),
        QT_TABLE(g_CurFractions_2_1, 0, 2, 1, false),   QT_TABLE(g_CurFractions_2_2, 0, 2, 2, false),
        QT_TABLE(g_CurFractions_2_3, 0, 2, 3, false),   QT_TABLE(g_CurFractions_2_4, 0, 2, 4, false),
        QT_TABLE(g_CurFractions_3_1, 0, 3, 1, false),   QT_TABLE(g_CurFractions_3_2, 0, 3, 2, false),
        QT_TABLE(g_CurFractions_3_3, 0, 3, 3, false),   QT_TABLE(g_CurFractions_3_4, 0, 3, 4, false),
        QT_TABLE(g_CurPlaceValue_1_1, 1, 1, 1, false),  QT_TABLE(g_CurPlaceValue_1_2, 1, 1, 2, false),
        QT_TABLE(g_CurPlaceValue_1_3, 1, 1, 3, false),  QT_TABLE(g_CurPlaceValue_1_4, 1, 1, 4, false),
        QT_TABLE(g_CurPlaceValue_2_1, 1, 2, 1, false),  QT_TABLE(g_CurPlaceValue_2_2, 1, 2, 2, false),
        QT_TABLE(g_CurPlaceValue_2_3, 1, 2, 3, false),  QT_TABLE(g_CurPlaceValue_2_4, 1, 2, 4, false),
        QT_TABLE(g_CurPlaceValue_2_5, 1, 2, 5, false),  QT_TABLE(g_CurPlaceValue_3_1, 1, 3, 1, false),
        QT_TABLE(g_CurPlaceValue_3_2, 1, 3, 2, false),  QT_TABLE(g_CurPlaceValue_3_3, 1, 3, 3, false),
        QT_TABLE(g_CurPlaceValue_3_4, 1, 3, 4, false),  QT_TABLE(g_CurPlaceValue_3_5, 1, 3, 5, false),
        QT_TABLE(g_CurPlaceValue_3_6, 1, 3, 6, false),  QT_TABLE(g_CurGeomtry_1_1, 2, 1, 1, false),
        QT_TABLE(g_CurGeomtry_1_2, 2, 1, 2, false),     QT_TABLE(g_CurGeomtry_2_1, 2, 2, 1, false),
        QT_TABLE(g_CurGeomtry_2_2, 2, 2, 2, false),     QT_TABLE(g_CurGeomtry_3_1, 2, 3, 1, false),
        QT_TABLE(g_CurGeomtry_3_2, 2, 3, 2, false),     QT_TABLE(g_CurFractions_1_2_UK, 0, 1, 2, true),
        QT_TABLE(g_CurFractions_2_4_UK, 0, 2, 4, true), QT_TABLE(g_CurGeomtry_1_2_UK, 2, 1, 2, true),
        QT_TABLE(g_CurGeomtry_2_2_UK, 2, 2, 2, true),   QT_TABLE(g_CurGeomtry_3_2_UK, 2, 3, 2, true),
    };
    // clang-format on
    return tables;
}
#undef QT_TABLE

inline std::string Where(const TableRef& t, unsigned index) {
    // Gives for example g_CurFractions_1_1[3]. The index is only printed, not checked against
    // count.
    return std::string(t.name) + "[" + std::to_string(index) + "]";
}

}  // namespace questiontest
