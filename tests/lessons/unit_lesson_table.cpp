// The lesson table: every tutorial id the game knows to its lesson file, the
// UK versions by locale, and ids the table does not hold.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "LessonFixtures.h"
#include "LessonLookup.h"
#include "LessonTable.h"

namespace {

// Looks lessons up by id and locale and compares the paths with a hand-written list, so that a
// slip in the real table is not copied into what is expected of it. The list stands in the same
// order as the table's rows, and one test walks both side by side: a lesson added to one must be
// added to the other at the same place. The remaining tests cover the locale text, ids that must
// be refused, and lessons that share a name.
const char* const kPrefix = "TUT_GeometryHANDLES_ZADADU_GEO.";

// Folder and file have the same name, so Path("A") is "/A/A.json".
std::string Path(const std::string& folder) { return "/" + folder + "/" + folder + ".json"; }

// Written out by hand, not built from the table.
struct Expected {
    const char* id;
    const char* folderTail;  // after the prefix
    const char* ukTail;      // null: the same file in every locale
};
// clang-format off
const Expected kExpected[] = {
    {"G.1.1.1", "1.1.1-Sides_Corners", nullptr}, {"G.1.1.2", "1.1.2-Circle", nullptr},
    {"G.1.1.3", "1.1.3-Square", nullptr},        {"G.1.1.4", "1.1.4-Rectangle", nullptr},
    {"G.1.1.5", "1.1.5-Triangle", nullptr},      {"G.1.2.1", "1.2.1-Faces", "1.2.1-Faces_UK"},
    {"G.1.2.2", "1.2.2-Sphere", nullptr},        {"G.1.2.3", "1.2.3-Cube", nullptr},
    {"G.1.2.4", "1.2.4-Rec_Prism", "1.2.4-Rec_Prism_UK"},
    {"G.2.1.1", "2.1.1-Square", nullptr},        {"G.2.1.2", "2.1.2-Rectangle", nullptr},
    {"G.2.1.3", "2.1.3-Parallelogram", "2.1.3-Parallelogram_UK"},
    {"G.2.1.4", "2.1.4-Pentagon", nullptr},      {"G.2.1.5", "2.1.5-Hexagon", nullptr},
    {"G.2.2.1", "2.2.1-Shape", nullptr},         {"G.2.2.2", "2.2.2-Cube", nullptr},
    {"G.2.2.3", "2.2.3-Rec_Prism", "2.2.3-Rec_Prism_UK"},
    {"G.2.2.4", "2.2.4-Cone", nullptr},          {"G.2.2.5", "2.2.5-Pyramid", "2.2.5-Pyramid_UK"},
    {"G.2.2.6", "2.2.6-Cylinder", nullptr},      {"G.3.1.1", "3.1.1-Polygon", nullptr},
    {"G.3.1.2", "3.1.2-Equ_Triangle", nullptr},  {"G.3.1.3", "3.1.3-Iso_Triangle", nullptr},
    {"G.3.1.4", "3.1.4-Sca_Triangle", nullptr},  {"G.3.1.5", "3.1.5-Quadrilateral", nullptr},
    {"G.3.1.6", "3.1.6-Parallelogram", nullptr}, {"G.3.2.1", "3.2.1-2D_3D", nullptr},
    {"G.3.2.2", "3.2.2-Shape", nullptr},         {"G.3.2.3", "3.2.3-Faces_Corners", nullptr},
    {"G.3.2.4", "3.2.4-Sphere", nullptr},        {"G.3.2.5", "3.2.5-Cube", nullptr},
    {"G.3.2.6", "3.2.6-Prism", "3.2.6-Prism_UK"},
    {"G.3.2.7", "3.2.7-Cone", nullptr},          {"G.3.2.8", "3.2.8-Pyramid", "3.2.8-Pyramid_UK"},
    {"G.3.2.9", "3.2.9-Cylinder", nullptr},
};
// clang-format on

TEST(LessonTable, EveryIdGivesItsFileInBothLocales) {
    // Fatal on purpose: the loop below runs to the table's count but also indexes kExpected, and
    // would read past its end if the table were longer.
    ASSERT_EQ(gLessonRowCount, sizeof(kExpected) / sizeof(kExpected[0]));
    std::set<std::string> files;
    for (unsigned i = 0; i < gLessonRowCount; ++i) {
        const Expected& e = kExpected[i];
        EXPECT_STREQ(gLessonRows[i].id, e.id) << "row " << i << " in lookup order";
        const std::string plain = Path(kPrefix + std::string(e.folderTail));
        // The null must be replaced before the string is made, as a std::string cannot be built
        // from a null pointer.
        const std::string uk = Path(kPrefix + std::string(e.ukTail ? e.ukTail : e.folderTail));
        // The lookups run inside the capture, so a path that is right but came with a failed check
        // is still caught.
        std::vector<lessons::FailedCheck> checks = lessons::CaptureChecks([&] {
            EXPECT_EQ(PlenwickLessonPath(e.id, false).raw(), plain) << e.id;
            EXPECT_EQ(PlenwickLessonPath(e.id, true).raw(), uk) << e.id;
        });
        EXPECT_TRUE(checks.empty()) << e.id;
        // For an id without a UK version both inserts are the same path and count once.
        files.insert(plain);
        files.insert(uk);
    }
    // 35 + 7 = 42; two rows sharing a path by mistake would make the set smaller.
    EXPECT_EQ(files.size(), 42u) << "35 lessons and 7 UK versions, all different files";
}

TEST(LessonTable, OnlyTheExactLocaleEnGbPicksTheUKVersion) {
    struct Case {
        const char* locale;
        bool uk;
    } cases[] = {{"en-gb", true}, {"EN-GB", false}, {"", false}, {"en-us", false}, {"en-gb ", false}, {"en_GB", false}};
    // Upper case, a trailing space and an underscore each turn the match off.
    for (const Case& c : cases) {
        const bool uk = PlenwickIsUKLocale(c.locale);
        EXPECT_EQ(uk, c.uk) << '"' << c.locale << '"';
        // This id has a UK version, so its path shows which way the locale was read; G.1.1.1 below
        // has none and must give the same path either way.
        const std::string faces = PlenwickLessonPath("G.1.2.1", uk).raw();
        EXPECT_EQ(faces.find("_UK") != std::string::npos, c.uk) << faces;
        EXPECT_EQ(PlenwickLessonPath("G.1.1.1", uk).raw(),
                  "/TUT_GeometryHANDLES_ZADADU_GEO.1.1.1-Sides_Corners/TUT_GeometryHANDLES_ZADADU_GEO.1.1.1-"
                  "Sides_Corners.json");
    }
}

TEST(LessonTable, AnIdNotInTheTableIsReportedAndGivesTheEmptyPath) {
    // Near misses: lower case, a trailing space, numbers and a letter the table lacks, no text at
    // all, and the mere beginning of real ids, so neither loose nor partial matching can pass.
    for (const char* id : {"g.1.1.1", "G.1.1.1 ", "G.4.1.1", "F.1.1.1", "", "G.1.1"}) {
        for (bool uk : {false, true}) {
            // A value no lookup returns, so an empty path afterwards must have come from the call.
            std::string path = "unset";
            std::vector<lessons::FailedCheck> checks =
                lessons::CaptureChecks([&] { path = PlenwickLessonPath(id, uk).raw(); });
            EXPECT_EQ(path, "") << '"' << id << '"';
            // Exactly one report for each lookup, in both locales; it also has to hold before the
            // first entry is read.
            ASSERT_EQ(checks.size(), 1u) << '"' << id << '"';
            EXPECT_EQ(checks[0].path, "Tutorials/Plenwick/Src/Plenwick");
            EXPECT_EQ(checks[0].line, 229);
            EXPECT_EQ(checks[0].message, "Requested tutorial does not exist.");
        }
    }
}

TEST(LessonTable, EqualNamesUnderDifferentIdsAreDifferentFiles) {
    // Both end in Square, and the pair below in Pyramid_UK; only the number before the name keeps
    // the paths apart.
    EXPECT_NE(PlenwickLessonPath("G.1.1.3", false), PlenwickLessonPath("G.2.1.1", false));
    EXPECT_NE(PlenwickLessonPath("G.2.2.5", true), PlenwickLessonPath("G.3.2.8", true));
}

}  // namespace
