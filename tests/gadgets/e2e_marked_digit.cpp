// A place-value question with a marked digit, in a Gadget round of the
// shipped module in the console, headless: the debug menu sets place value
// 1-2 (whose questions all ask the value of a marked digit) and starts the
// lanterns. The question's text comes from the learning log (a hint asked
// after the capture names it). The Gadgets write their questions in one
// colour, black: where the marked digit's glyph lies in the capture (every
// pixel it inks black), the plain digit's strong pixels must differ from that
// ink, so the digit's shape shows, not a solid block; and the columns either
// side of the box hold none of that ink, so it runs into no glyph beside it.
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
std::vector<Spot> FindGlyph(const Image& frame, const fonttest::FontFile& f, const DsFont::Character* s,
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

// BRINEHOLD_GADGET_SHOTS=DIR keeps the frame as DIR/NAME.png and the marked
// digit eight times its size as DIR/NAME_crop.png.
void KeepShot(const std::string& name, const Image& frame, const Spot& at, int w, int h) {
    const char* dir = std::getenv("BRINEHOLD_GADGET_SHOTS");
    if (!dir || !*dir)
        return;
    std::filesystem::create_directories(dir);
    testsupport::WritePng(std::string(dir) + "/" + name + ".png", frame.w, frame.h, frame.px);
    const int kScale = 8, kMargin = 12;
    const int x0 = std::max(0, at.x - kMargin), y0 = std::max(0, at.y - kMargin);
    const int cw = std::min(frame.w, at.x + w + kMargin) - x0, ch = std::min(frame.h, at.y + h + kMargin) - y0;
    std::vector<unsigned char> crop(size_t(cw * kScale) * ch * kScale * 4);
    for (int y = 0; y < ch * kScale; ++y)
        for (int x = 0; x < cw * kScale; ++x)
            std::memcpy(&crop[(size_t(y) * cw * kScale + x) * 4],
                        &frame.px[(size_t(y0 + y / kScale) * frame.w + x0 + x / kScale) * 4], 4);
    testsupport::WritePng(std::string(dir) + "/" + name + "_crop.png", cw * kScale, ch * kScale, crop);
}

// The question the lanterns ask first at place value 1-2, or the one a number
// of RIGHT presses on "Cur Ques Index" further on, captured and checked:
// its marked digit shows its shape, and the columns just left and right of
// its box hold none of the question's ink, so the box stands apart from the
// glyphs beside it. Returns the question as the learning log writes it.
std::string CheckMarkedDigit(int questionSteps, const std::string& shotName) {
    // "Cur Type" to place value, down past "Cur Level" (1) to "Cur SubLevel"
    // and on to 2, down to "Cur Ques Index" and on, back up to "Curriculum -
    // Lantern" and A.
    std::vector<std::string> steps = {"DOWN", "DOWN", "DOWN", "RIGHT", "DOWN", "DOWN", "RIGHT"};
    if (questionSteps > 0) {
        steps.push_back("DOWN");
        steps.insert(steps.end(), size_t(questionSteps), "RIGHT");
        steps.push_back("UP");
    }
    steps.insert(steps.end(), {"UP", "UP", "UP", "A"});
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
    EXPECT_EQ(hints.size(), 1u) << r.console.output;
    if (hints.size() != 1u)
        return "";
    EXPECT_GT(hints[0].value("tick", -1L), shot);
    const std::string question = hints[0].value("question", "");
    const int digit = MarkedDigit(question);
    EXPECT_GE(digit, 0) << "no marked digit in \"" << question << "\"";
    fonttest::FontFile f;
    EXPECT_TRUE(f.Load(kFontFile)) << kFontFile;
    Image frame;
    EXPECT_TRUE(frame.Load(png)) << r.console.output;
    if (digit < 0 || !f.font || frame.px.empty())
        return question;
    const DsFont::Character* s = f.font->GetCharacter(u8(kSubstitutes[digit]));
    const DsFont::Character* d = f.font->GetCharacter(u32('0' + digit));
    EXPECT_EQ(s->codePoint, u32(u8(kSubstitutes[digit])));

    const std::string what = "the marked " + std::to_string(digit) + " of \"" + question + "\"";
    const std::vector<Spot> spots = FindGlyph(frame, f, s, d);
    std::vector<Spot> shown;
    for (const Spot& p : spots)
        if (p.differ == p.strong)
            shown.push_back(p);
    std::string where;
    for (const Spot& p : spots)
        where += " (" + std::to_string(p.x) + "," + std::to_string(p.y) + "): " + std::to_string(p.differ) + " of " +
                 std::to_string(p.strong);
    EXPECT_EQ(shown.size(), 1u) << what << ": the glyph's box lies at" << where
                                << " (the digit's strong pixels that differ from the box's ink)";
    if (shown.size() != 1u)
        return question;
    const Spot& at = shown[0];
    KeepShot(shotName, frame, at, s->glyphWidth, s->glyphHeight);
    EXPECT_GT(at.strong, 20) << what;
    for (const int x : {at.x - 1, at.x + int(s->glyphWidth)}) {
        int ink = 0;
        for (int y = at.y; y < at.y + s->glyphHeight; ++y)
            ink += frame.Black(x, y) ? 1 : 0;
        EXPECT_EQ(ink, 0) << what << ": the column " << (x < at.x ? "left" : "right") << " of its box at (" << at.x
                          << "," << at.y << ") holds the question's ink";
    }
    return question;
}

TEST(GadgetQuestion, TheMarkedDigitShowsItsShapeInTheQuestionsInk) { CheckMarkedDigit(0, "marked_digit"); }

// A question whose marked digit follows a plain one, the next in the round's
// order ("8(" asks for the 9): the box keeps a see-through column from the
// digit before it.
TEST(GadgetQuestion, TheMarkedDigitAfterAPlainDigitStandsApartFromIt) {
    const std::string question = CheckMarkedDigit(1, "marked_digit_after_digit");
    const size_t at = question.find('[');
    EXPECT_TRUE(at != std::string::npos && at > 0 && question[at - 1] >= '0' && question[at - 1] <= '9')
        << "no plain digit before the marked one in \"" << question << "\"";
}

}  // namespace
