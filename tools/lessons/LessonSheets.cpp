// Contact sheets of the lessons: every frame of a lesson file composed as
// the player shows it, to look at after changing a lesson.
#include "Lessons.h"

#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "LessonFrames.h"
#include "LessonPictures.h"
#include "LessonScript.h"
#include "LessonShapes.h"
#include "formats/FmtLesson.h"
#include "formats/FmtPng.h"

namespace DataGen {
namespace Lessons {

namespace {

// Where a lesson file's child lands on the screen, top-left corner.
void Compose(RgbaImage& screen, const RgbaImage& img, int left, int top) {
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const uint32_t c = img.Get(x, y);
            const double a = (c & 0xFF) / 255.0;
            const int sx = left + x, sy = top + y;
            // Skips clear pixels and those off the screen, so a picture may hang over an edge or
            // have a negative position.
            if (a == 0 || sx < 0 || sy < 0 || sx >= screen.width || sy >= screen.height)
                continue;
            // Weights the picture by its alpha over what is already there; the result is opaque,
            // so later pictures can be laid on top in the same way.
            screen.Set(sx, sy, Mix(screen.Get(sx, sy), c | 0xFF, a));
        }
}

// Words broken into lines of at most width pixels.
std::vector<std::string> Wrapped(Font& font, const std::string& text, int width) {
    // Starts with one empty line so that lines.back() is valid from the first word; empty text
    // comes back as that single line.
    std::vector<std::string> lines(1);
    std::istringstream words(text);
    for (std::string w; words >> w;) {
        const std::string longer = lines.back().empty() ? w : lines.back() + " " + w;
        // A word wider than the limit gets a line to itself and is not cut.
        if (font.Width(longer) > width && !lines.back().empty())
            lines.push_back(w);
        else
            lines.back() = longer;
    }
    return lines;
}

}  // namespace

}  // namespace Lessons

// Writes one PNG a lesson and returns 0, or 1 if anything failed. A lesson that fails is counted
// and the rest still run. A non-empty only keeps the lessons whose folder name contains it.
int WriteLessonSheets(const std::string& titleDir, const std::string& outDir, const std::string& only) {
    using namespace Lessons;
    // Each frame shows the lesson's side of the screen, left of the buttons,
    // with its number, its time and its words under it.
    const int cellW = kPictureX + kPictureW + 8, screenH = 240, textH = 44, pad = 6, columns = 5;
    FT_Library ft = nullptr;
    if (FT_Init_FreeType(&ft) != 0) {
        std::fprintf(stderr, "datagen: FreeType cannot start\n");
        return 1;
    }
    int failures = 0;
    {
        Font font(ft, kSans, 10);
        if (!font.Ok() || !MakeDirs(outDir)) {
            std::fprintf(stderr, "datagen: %s cannot be written\n", outDir.c_str());
            FT_Done_FreeType(ft);
            return 1;
        }
        for (const Lesson& l : AllLessons()) {
            const std::string folder = FolderOf(l);
            if (!only.empty() && folder.find(only) == std::string::npos)
                continue;
            const std::string dir = titleDir + kArtFolder + folder + "/";
            Bytes text;
            LessonFile f;
            // ReadLessonJson gives back an empty text on success, so a non-empty one counts as a
            // failure, like a file that cannot be read.
            if (!ReadFile(dir + folder + ".json", text) || !ReadLessonJson(text, f).empty()) {
                std::fprintf(stderr, "datagen: %s%s.json cannot be read\n", dir.c_str(), folder.c_str());
                ++failures;
                continue;
            }
            std::map<std::string, std::string> wordsOf;
            // The keys drop the four characters of ".ogg", since the lesson file's operations are
            // looked up by clip name without it.
            for (const Clip& c : ClipsOf(ScriptOf(l)))
                wordsOf[c.file.substr(0, c.file.size() - 4)] = c.words;
            // Rounds up, so 11 frames in 5 columns take 3 rows.
            const int rows = (static_cast<int>(f.frames.size()) + columns - 1) / columns;
            RgbaImage sheet(columns * (cellW + pad) + pad, rows * (screenH + textH + pad) + pad, 0xD0D4DCFF);
            // Remembers children by id from frame to frame, because a later frame may name one by
            // its id alone.
            std::map<int, LessonChild> pool;
            // Keeps each decoded picture by its url, so one used in many frames is read once a
            // lesson.
            std::map<std::string, RgbaImage> pictures;
            unsigned ms = 0;
            for (size_t i = 0; i < f.frames.size(); ++i) {
                const LessonFrame& fr = f.frames[i];
                RgbaImage screen(cellW, screenH, 0xF4F4F4FF);
                for (const LessonChild& c : fr.children) {
                    // A child with a url replaces the stored one; without a url it is drawn with
                    // the picture and place it had before.
                    if (!c.url.empty())
                        pool[c.id] = c;
                    const LessonChild& placed = pool[c.id];
                    auto it = pictures.find(placed.url);
                    if (it == pictures.end()) {
                        Bytes png;
                        RgbaImage img;
                        // The entry is stored even after a failure, so a bad picture counts once
                        // and not again in each frame that uses it.
                        if (!ReadFile(dir + placed.url, png) || !DecodePng(png, img).empty())
                            ++failures;
                        it = pictures.emplace(placed.url, img).first;
                    }
                    // The file measures y upwards from its origin, while the image counts down, so
                    // height and posY are subtracted. With originY 200, posY 40, height 50 and
                    // regY 0, the top is at 110.
                    Compose(screen, it->second, f.originX + placed.posX - placed.regX,
                            f.originY - (placed.height + placed.posY) + placed.regY);
                }
                // Frames run left to right, then down: frame 7 goes to column 2 of row 1, both
                // counted from 0.
                const int x0 = pad + static_cast<int>(i % columns) * (cellW + pad);
                const int y0 = pad + static_cast<int>(i / columns) * (screenH + textH + pad);
                Compose(sheet, screen, x0, y0);
                std::string words;
                for (const LessonOperation& op : fr.operations)
                    for (const std::string& clip : op.clips)
                        words += wordsOf[clip];
                char head[48];
                // Shows when the frame starts, as its own duration is added to ms only after the
                // caption is written.
                std::snprintf(head, sizeof head, "%zu  %.1f s:", i, ms / 1000.0);
                int line = 0;
                // At most four lines are written, 11 pixels apart, which fits textH; longer words
                // are cut off there.
                for (const std::string& s : Wrapped(font, std::string(head) + " " + words, cellW - 4))
                    if (line < 4)
                        font.Write(sheet, s, x0 + 2, y0 + screenH + 11 + 11 * line++, kInk);
                ms += fr.duration;
            }
            Bytes png;
            Report report;
            if (!EncodePng(sheet, png)) {
                ++failures;
                continue;
            }
            // The sheet is named by what follows "GEO." in the folder name, so the plain and
            // British lessons are told apart by that ending.
            WriteFile(outDir + folder.substr(folder.find("GEO.") + 4) + ".png", png, report);
            failures += report.Ok() ? 0 : 1;
        }
    }
    FT_Done_FreeType(ft);
    return failures ? 1 : 0;
}

}  // namespace DataGen
