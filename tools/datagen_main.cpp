// datagen: writes the sample data folder that the game and the platform read,
// or checks one that it wrote.
//
//   datagen [--platform-dir DIR] TITLE_DIR           write
//   datagen --check [--platform-dir DIR] TITLE_DIR   check, list every problem
//   datagen --lesson-facts                           what each lesson says and draws (JSON)
//   datagen --song-facts                             every song's notes, bar by bar (JSON)
//   datagen --tagged [--platform-dir DIR] TITLE_DIR  write, every sprite frame
//                                                    numbered (for tests only)
//   datagen --sheet DIR [TITLE_DIR]                   contact sheets of the
//       animations of TITLE_DIR, or of freshly drawn ones written to DIR/.sprites/
//   datagen --lesson-sheets DIR TITLE_DIR [PART]      one contact sheet a lesson
//       of TITLE_DIR: its frames as the player shows them (PART: only the
//       lessons whose folder names hold it)
//
// The platform folder defaults to "platform/" beside the title folder, where
// the console looks for it when it runs from the build.
#include <cstdio>
#include <cstring>
#include <string>

#include "DataGen.h"
#include "art/AnimSheet.h"
#include "art/Anims.h"
#include "art/CurShapes.h"
#include "art/FrontEndArt.h"
#include "audio/Music.h"
#include "audio/Narration.h"
#include "audio/Sounds.h"
#include "fonts/Fonts.h"
#include "lessons/Lessons.h"
#include "levels/Levels.h"
// The tutorial module's interface pictures.
#include "art/TutorialArt.h"
// The place-value screen's art.
#include "art/OctoArt.h"

namespace {

// Every file kind the generator makes: one line each.
struct Unit {
    const char* name;
    void (*write)(const DataGen::Layout&, DataGen::Report&);
    void (*check)(const DataGen::Layout&, DataGen::Report&);
};
// clang-format off
const Unit kUnits[] = {
    {"sounds", DataGen::WriteSounds, DataGen::CheckSounds},
    {"narration", DataGen::WriteNarration, DataGen::CheckNarration},
    {"anims", DataGen::WriteAnims, DataGen::CheckAnims},
    {"cur_shapes", DataGen::WriteCurShapes, DataGen::CheckCurShapes},
    {"fonts", DataGen::WriteFonts, DataGen::CheckFonts},
    {"levels", DataGen::WriteLevels, DataGen::CheckLevels},
    // The place-value screen's art; its layer names the levels' type set.
    {"octo art", DataGen::WriteOctoArt, DataGen::CheckOctoArt},
    {"front end", DataGen::WriteFrontEndArt, DataGen::CheckFrontEndArt},
    {"lessons", DataGen::WriteLessons, DataGen::CheckLessons},
    // The tutorial module's interface pictures.
    {"tutorial art", DataGen::WriteTutorialArt, DataGen::CheckTutorialArt},
    {"cut scenes", DataGen::WriteCutSceneArt, DataGen::CheckCutSceneArt},
};
// clang-format on

const char kUsage[] =
    "usage: datagen [--check | --tagged] [--platform-dir DIR] TITLE_DIR\n"
    "       datagen --sheet DIR [TITLE_DIR]\n"
    "       datagen --lesson-sheets DIR TITLE_DIR [PART]\n"
    "       datagen --lesson-facts\n"
    "       datagen --song-facts\n"
    "  writes the sample data into TITLE_DIR (and the platform's sounds into DIR,\n"
    "  by default TITLE_DIR/../platform/); with --check, validates them instead;\n"
    "  with --tagged, writes them with every sprite frame numbered, for tests;\n"
    "  with --sheet, writes a contact sheet of every animation into DIR;\n"
    "  with --lesson-sheets, one of every lesson's frames into DIR\n";

std::string WithSlash(std::string dir) {
    if (dir.empty() || dir.back() != '/')
        dir += '/';
    return dir;
}

// "a/b/title/" -> "a/b/platform/"; a bare "title/" -> "platform/".
std::string DefaultPlatformDir(const std::string& titleDir) {
    std::string t = titleDir.substr(0, titleDir.size() - 1);
    size_t slash = t.find_last_of('/');
    return (slash == std::string::npos ? std::string() : t.substr(0, slash + 1)) + "platform/";
}

}  // namespace

int main(int argc, char** argv) {
    bool check = false, tagged = false;
    std::string titleDir, platformDir, sheetDir;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--check") == 0) {
            check = true;
        } else if (std::strcmp(argv[i], "--tagged") == 0) {
            tagged = true;
        } else if (std::strcmp(argv[i], "--sheet") == 0 && i + 1 < argc) {
            sheetDir = WithSlash(argv[++i]);
        } else if (std::strcmp(argv[i], "--lesson-sheets") == 0 && i + 2 < argc) {
            const std::string only = i + 3 < argc ? argv[i + 3] : "";
            return DataGen::WriteLessonSheets(WithSlash(argv[i + 2]), WithSlash(argv[i + 1]), only);
        } else if (std::strcmp(argv[i], "--platform-dir") == 0 && i + 1 < argc) {
            platformDir = argv[++i];
        } else if (std::strcmp(argv[i], "--lesson-facts") == 0) {
            std::fputs(DataGen::LessonFacts().c_str(), stdout);
            return 0;
        } else if (std::strcmp(argv[i], "--song-facts") == 0) {
            std::fputs(DataGen::SongFacts().c_str(), stdout);
            return 0;
        } else if (std::strcmp(argv[i], "--help") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (argv[i][0] == '-' || !titleDir.empty()) {
            std::fprintf(stderr, "datagen: unexpected argument \"%s\"\n%s", argv[i], kUsage);
            return 2;
        } else {
            titleDir = argv[i];
        }
    }
    if (!sheetDir.empty()) {
        if (titleDir.empty()) {
            // Only the units that write animations.
            DataGen::Layout layout;
            layout.titleDir = sheetDir + ".sprites/";
            layout.platformDir = sheetDir + ".sprites/platform/";
            DataGen::Report report;
            DataGen::WriteAnims(layout, report);
            DataGen::WriteOctoArt(layout, report);
            for (const std::string& problem : report.Problems())
                std::fprintf(stderr, "datagen: %s\n", problem.c_str());
            if (!report.Ok())
                return 1;
            titleDir = layout.titleDir;
        }
        return DataGen::WriteAnimSheets(WithSlash(titleDir), sheetDir);
    }
    if (titleDir.empty() || (check && tagged)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    DataGen::SetAnimTags(tagged);
    DataGen::Layout layout;
    layout.titleDir = WithSlash(titleDir);
    layout.platformDir = platformDir.empty() ? DefaultPlatformDir(layout.titleDir) : WithSlash(platformDir);

    DataGen::Report report;
    for (const Unit& unit : kUnits)
        (check ? unit.check : unit.write)(layout, report);
    for (const std::string& problem : report.Problems())
        std::fprintf(stderr, "datagen: %s\n", problem.c_str());
    if (!report.Ok()) {
        std::fprintf(stderr, "datagen: %zu problem(s)%s\n", report.Problems().size(),
                     check ? " found" : " while writing");
        return 1;
    }
    if (check)
        std::printf("datagen: %s and %s are complete and valid\n", layout.titleDir.c_str(), layout.platformDir.c_str());
    return 0;
}
