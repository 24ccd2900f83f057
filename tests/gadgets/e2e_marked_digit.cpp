// A place-value question with a marked digit, in a Gadget round of the
// shipped module in the console, headless: the debug menu sets place value
// 1-2 (whose questions all ask the value of a marked digit) and starts the
// lanterns. The question's text comes from the learning log (a hint asked
// after the capture names it). The Gadgets write their questions in one
// colour, black: where the marked digit's glyph lies in the capture (every
// pixel it inks black), the plain digit's strong pixels must differ from that
// ink, so the digit's shape shows, not a solid block.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "../fonts/FontTestSupport.h"
#include "DebugMenuScript.h"
#include "DsFont.h"
#include "GadgetRunSupport.h"
#include "MenuTestSupport.h"

using gadgettest::Image;

namespace {

const char kFontFile[] = BRINEHOLD_TITLE_DIR "data/ZUPAPROPBOLD18.DSFONT";  // the questions' font
const char kSubstitutes[] = ")~@#$%^}*(";                                   // the characters of 0 to 9

// A font file read whole, its glyphs' shades.
struct FontFile {
    std::vector<u32> words;  // the file, aligned as the engine reads it
    const DsFont* font = nullptr;
    bool Load(const std::string& path) {
        const std::string bytes = testsupport::ReadFile(path);
        words.assign((bytes.size() + 3) / 4, 0);
        std::memcpy(words.data(), bytes.data(), bytes.size());
        char why[160] = "";
        font = reinterpret_cast<const DsFont*>(words.data());
        return !bytes.empty() && DsFont::Check(font, u32(bytes.size()), why, sizeof why);
    }
    u32 Shade(const DsFont::Character* c, int x, int y) const { return fonttest::GlyphShade(font, c, u32(x), u32(y)); }
};

// The marked digit of a question as the learning log writes it ("[7]3").
int MarkedDigit(const std::string& question) {
    const size_t at = question.find('[');
    if (at == std::string::npos || at + 2 >= question.size() || question[at + 2] != ']')
        return -1;
    const char d = question[at + 1];
    return d >= '0' && d <= '9' ? d - '0' : -1;
}

// Where the substitute's glyph stands in the frame, and what it shows there.
struct Spot {
    int x = 0, y = 0;
    int strong = 0;  // the plain digit's strong pixels (most of the pixel covered)
    int differ = 0;  // those of them that differ from the box's ink
};

// Every place where each pixel the substitute inks is the question's ink
// (black) in the frame, with the plain digit's strong pixels counted there.
std::vector<Spot> FindGlyph(const Image& frame, const FontFile& f, const DsFont::Character* s,
                            const DsFont::Character* d) {
    const int kStrong = 12;
    std::vector<Spot> out;
    for (int y = 0; y + s->glyphHeight <= frame.h; ++y)
        for (int x = 0; x + s->glyphWidth <= frame.w; ++x) {
            bool inked = true;
            for (int gy = 0; gy < s->glyphHeight && inked; ++gy)
                for (int gx = 0; gx < s->glyphWidth && inked; ++gx)
                    inked = !f.Shade(s, gx, gy) || frame.Black(x + gx, y + gy);
            if (!inked)
                continue;
            Spot spot{x, y};
            // The digit stands one pixel in from the substitute's corner.
            for (int gy = 0; gy < d->glyphHeight; ++gy)
                for (int gx = 0; gx < d->glyphWidth; ++gx)
                    if (int(f.Shade(d, gx, gy)) >= kStrong) {
                        ++spot.strong;
                        spot.differ += frame.Black(x + 1 + gx, y + 1 + gy) ? 0 : 1;
                    }
            out.push_back(spot);
        }
    return out;
}

// BRINEHOLD_GADGET_SHOTS=DIR keeps the frame as DIR/marked_digit.png and the
// marked digit eight times its size as DIR/marked_digit_crop.png.
void KeepShot(const Image& frame, const Spot& at, int w, int h) {
    const char* dir = std::getenv("BRINEHOLD_GADGET_SHOTS");
    if (!dir || !*dir)
        return;
    std::filesystem::create_directories(dir);
    testsupport::WritePng(std::string(dir) + "/marked_digit.png", frame.w, frame.h, frame.px);
    const int kScale = 8, kMargin = 12;
    const int x0 = std::max(0, at.x - kMargin), y0 = std::max(0, at.y - kMargin);
    const int cw = std::min(frame.w, at.x + w + kMargin) - x0, ch = std::min(frame.h, at.y + h + kMargin) - y0;
    std::vector<unsigned char> crop(size_t(cw * kScale) * ch * kScale * 4);
    for (int y = 0; y < ch * kScale; ++y)
        for (int x = 0; x < cw * kScale; ++x)
            std::memcpy(&crop[(size_t(y) * cw * kScale + x) * 4],
                        &frame.px[(size_t(y0 + y / kScale) * frame.w + x0 + x / kScale) * 4], 4);
    testsupport::WritePng(std::string(dir) + "/marked_digit_crop.png", cw * kScale, ch * kScale, crop);
}

TEST(GadgetQuestion, TheMarkedDigitShowsItsShapeInTheQuestionsInk) {
    // "Cur Type" to place value, down past "Cur Level" (1) to "Cur SubLevel"
    // and on to 2, back up to "Curriculum - Lantern" and A.
    const std::vector<std::string> steps = {"DOWN",  "DOWN", "DOWN", "RIGHT", "DOWN", "DOWN",
                                            "RIGHT", "UP",   "UP",   "UP",    "A"};
    const long m = menutest::MainMenuTick();
    const long built = testsupport::DebugMenuBuiltTick(m, steps.size() - 1);
    // The round's title shows for 90 updates; then the question, which stays
    // until it is answered. Two hints after the capture log it.
    const long shot = built + 130, hint = shot + 2;
    const std::string dir = testsupport::MakeTempDir("marked-digit");
    const std::string png = dir + "/question.png";
    const menutest::MenuRun r =
        menutest::RunMenus(hint + 10,
                           menutest::Steps({testsupport::DebugMenuScript(m, steps), menutest::Press(hint, "HINT"),
                                            menutest::Press(hint + 4, "HINT")}),
                           {}, {testsupport::DebugMenuOption(), "--capture", std::to_string(shot) + ":" + png});
    const auto hints = titletest::RecordsOf(r, "CHintRequest");
    ASSERT_EQ(hints.size(), 1u) << r.console.output;
    EXPECT_GT(hints[0].value("tick", -1L), shot);
    const std::string question = hints[0].value("question", "");
    const int digit = MarkedDigit(question);
    ASSERT_GE(digit, 0) << "no marked digit in \"" << question << "\"";

    FontFile f;
    ASSERT_TRUE(f.Load(kFontFile)) << kFontFile;
    const DsFont::Character* s = f.font->GetCharacter(u8(kSubstitutes[digit]));
    const DsFont::Character* d = f.font->GetCharacter(u32('0' + digit));
    ASSERT_EQ(s->codePoint, u32(u8(kSubstitutes[digit])));
    Image frame;
    ASSERT_TRUE(frame.Load(png)) << r.console.output;

    const std::string what = "the marked " + std::to_string(digit) + " of \"" + question + "\"";
    const std::vector<Spot> spots = FindGlyph(frame, f, s, d);
    ASSERT_FALSE(spots.empty()) << what << ": its box is nowhere in the frame";
    std::vector<Spot> shown;
    for (const Spot& p : spots)
        if (p.differ == p.strong)
            shown.push_back(p);
    std::string where;
    for (const Spot& p : spots)
        where += " (" + std::to_string(p.x) + "," + std::to_string(p.y) + "): " + std::to_string(p.differ) + " of " +
                 std::to_string(p.strong);
    ASSERT_EQ(shown.size(), 1u) << what << ": the glyph's box lies at" << where
                                << " (the digit's strong pixels that differ from the box's ink)";
    KeepShot(frame, shown[0], s->glyphWidth, s->glyphHeight);
    EXPECT_GT(shown[0].strong, 20) << what;
}

}  // namespace
