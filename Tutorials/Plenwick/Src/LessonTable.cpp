/*
 * Maps tutorial ids to lesson files. A row is found by its id, its numbers and name form a folder
 * name, and that name is used twice in the path, for the folder and for the JSON file in it. Names
 * such as "Square" occur under several ids, so the numbers are what keeps the folders apart.
 */
#include "LessonTable.h"

// clang-format off
const tLessonRow gLessonRows[] = {
    {"G.1.1.1", "Sides_Corners", false},
    {"G.1.1.2", "Circle", false},
    {"G.1.1.3", "Square", false},
    {"G.1.1.4", "Rectangle", false},
    {"G.1.1.5", "Triangle", false},
    {"G.1.2.1", "Faces", true},
    {"G.1.2.2", "Sphere", false},
    {"G.1.2.3", "Cube", false},
    {"G.1.2.4", "Rec_Prism", true},
    {"G.2.1.1", "Square", false},
    {"G.2.1.2", "Rectangle", false},
    {"G.2.1.3", "Parallelogram", true},
    {"G.2.1.4", "Pentagon", false},
    {"G.2.1.5", "Hexagon", false},
    {"G.2.2.1", "Shape", false},
    {"G.2.2.2", "Cube", false},
    {"G.2.2.3", "Rec_Prism", true},
    {"G.2.2.4", "Cone", false},
    {"G.2.2.5", "Pyramid", true},
    {"G.2.2.6", "Cylinder", false},
    {"G.3.1.1", "Polygon", false},
    {"G.3.1.2", "Equ_Triangle", false},
    {"G.3.1.3", "Iso_Triangle", false},
    {"G.3.1.4", "Sca_Triangle", false},
    {"G.3.1.5", "Quadrilateral", false},
    {"G.3.1.6", "Parallelogram", false},
    {"G.3.2.1", "2D_3D", false},
    {"G.3.2.2", "Shape", false},
    {"G.3.2.3", "Faces_Corners", false},
    {"G.3.2.4", "Sphere", false},
    {"G.3.2.5", "Cube", false},
    {"G.3.2.6", "Prism", true},
    {"G.3.2.7", "Cone", false},
    {"G.3.2.8", "Pyramid", true},
    {"G.3.2.9", "Cylinder", false},
};
// clang-format on
const unsigned gLessonRowCount = sizeof(gLessonRows) / sizeof(gLessonRows[0]);

const tLessonRow* FindLessonRow(const std::string& id) {
    for (unsigned i = 0; i < gLessonRowCount; ++i) {
        if (id == gLessonRows[i].id)
            return &gLessonRows[i];
    }
    return nullptr;
}

std::string LessonFolderName(const tLessonRow& row, bool uk) {
    // Every id starts with "G."; the folder carries the numbers after it.
    std::string numbers = std::string(row.id).substr(2);
    std::string folder = "TUT_GeometryHANDLES_ZADADU_GEO." + numbers + "-" + row.name;
    // A row without a UK version falls back to the plain folder even when uk is set. For G.1.2.1
    // with uk the result is "TUT_GeometryHANDLES_ZADADU_GEO.1.2.1-Faces_UK"; for G.1.1.2 it ends
    // in "1.1.2-Circle".
    if (uk && row.hasUK)
        folder += "_UK";
    return folder;
}

std::string LessonRelativePath(const tLessonRow& row, bool uk) {
    const std::string folder = LessonFolderName(row, uk);
    return "/" + folder + "/" + folder + ".json";
}
