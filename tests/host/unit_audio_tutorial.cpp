// The tutorial side of the platform without a screen: blits at and past the
// edges of their buffers, image loading failures, the font service and soft
// assertions.
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <vector>
#include "BaseUtils.h"
#include "BlitBuffer.h"
#include "FontMPI.h"
#include "RunConsole.h"

using Corvane::Tessel::tRect;

namespace {

// A w x h image whose pixel (x, y) is (x, y, 7, 255): every pixel tells where
// it came from.
std::string WriteCoordinatePng(const std::string& path, int w, int h) {
    // Pixels go in row by row with four bytes each. A coordinate has to fit into one byte, so
    // width and height may be at most 256. The path is returned so that the call can stand
    // directly inside createFromPng or ReadFile.
    std::vector<unsigned char> px;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px.insert(px.end(), {static_cast<unsigned char>(x), static_cast<unsigned char>(y), 7, 255});
    testsupport::WritePng(path, w, h, px);
    return path;
}

TEST(BlitBuffer, BlitsAreClippedToBothBuffers) {
    std::string dir = testsupport::MakeTempDir("blit-clip");
    CBlitBuffer src;
    ASSERT_TRUE(src.createFromPng(WriteCoordinatePng(dir + "/src.png", 6, 5)));
    ASSERT_EQ(src.getWidth(), 6);
    ASSERT_EQ(src.getHeight(), 5);
    struct Case {
        const char* name;
        // Right and bottom are exclusive: {0, 6, 0, 5} is the whole 6 x 5 source.
        tRect rect;  // left, right, top, bottom
        // Where the rectangle's top-left corner lands in the target, even if that corner lies
        // outside the source. With {-2, 40, -1, 30} at (0, 0), source pixel (0, 0) lands at (2,
        // 1), and the image fills columns 2 to 7 and rows 1 to 5.
        int x, y;
    } cases[] = {
        {"inside", {0, 6, 0, 5}, 1, 1},
        {"past the top-left corner", {0, 6, 0, 5}, -3, -2},
        {"past the bottom-right corner", {0, 6, 0, 5}, 7, 6},
        {"rectangle larger than the source", {-2, 40, -1, 30}, 0, 0},
        {"part of the source", {2, 4, 1, 3}, 3, 0},
        {"entirely outside", {0, 6, 0, 5}, 20, 20},
        {"empty rectangle", {4, 2, 0, 5}, 0, 0},
        {"far outside, both signs", {0, 6, 0, 5}, -30000, 30000},
    };
    for (const Case& c : cases) {
        CBlitBuffer dst;
        // A new buffer has to start with all bytes 0, as the comparison expects that wherever
        // nothing was drawn.
        ASSERT_TRUE(dst.createNew(10, 8));
        dst.blitFromBuffer(src, c.rect, c.x, c.y, false);
        // Expected: each target pixel whose source point lies inside both the
        // rectangle and the source holds that source pixel; the rest stay 0.
        const unsigned char* px = dst.getPixels();
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 10; ++x) {
                // Works backwards from the target pixel to its source point. For the blit to (-3,
                // -2), target (0, 0) comes from source (3, 2).
                int sx = c.rect.left + (x - c.x), sy = c.rect.top + (y - c.y);
                bool from = sx >= c.rect.left && sx < c.rect.right && sy >= c.rect.top && sy < c.rect.bottom &&
                            sx >= 0 && sx < 6 && sy >= 0 && sy < 5;
                // The rows follow each other without padding, 10 pixels of 4 bytes each.
                const unsigned char* p = px + (y * 10 + x) * 4;
                unsigned char want[4] = {0, 0, 0, 0};
                if (from) {
                    want[0] = static_cast<unsigned char>(sx);
                    want[1] = static_cast<unsigned char>(sy);
                    want[2] = 7;
                    want[3] = 255;
                }
                ASSERT_EQ(memcmp(p, want, 4), 0) << c.name << " at (" << x << ", " << y << ")";
            }
        }
    }
}

TEST(BlitBuffer, ABufferBlittedIntoItselfReadsTheOldPixels) {
    std::string dir = testsupport::MakeTempDir("blit-self");
    CBlitBuffer b;
    ASSERT_TRUE(b.createFromPng(WriteCoordinatePng(dir + "/b.png", 8, 4)));
    CBlitBuffer same = b;  // copies share pixels
    // Source and target overlap, shifted by two columns. Copying from left to right in place would
    // read column 2 after it had been overwritten, and column 4 would get 0 instead of 2.
    b.blitFromBuffer(same, {0, 6, 0, 4}, 2, 0, false);
    for (int x = 2; x < 8; ++x)
        EXPECT_EQ(same.getPixels()[x * 4], x - 2) << "column " << x;
}

TEST(BlitBuffer, ImagesThatCannotBeLoadedLeaveTheBufferEmpty) {
    std::string dir = testsupport::MakeTempDir("blit-bad");
    std::string good = testsupport::ReadFile(WriteCoordinatePng(dir + "/good.png", 4, 4));
    testsupport::WriteFile(dir + "/cut.png", good.substr(0, good.size() / 2));
    testsupport::WriteFile(dir + "/text.png", "hello");
    const std::string paths[] = {dir + "/missing.png", dir + "/cut.png", dir + "/text.png", dir};
    for (const std::string& p : paths) {
        CBlitBuffer b;
        // The buffer holds valid pixels first, so a failed load has to discard them and not just
        // leave an empty buffer empty.
        ASSERT_TRUE(b.createNew(4, 4));
        EXPECT_FALSE(b.createFromPng(p)) << p;
        EXPECT_TRUE(b.isEmpty()) << p;
        CBlitBuffer target;
        ASSERT_TRUE(target.createNew(4, 4));
        target.blitFromBuffer(b, {0, 4, 0, 4}, 0, 0, true);  // an empty source draws nothing
        // Byte 3 is the alpha of the first pixel; any opaque pixel drawn there would make it
        // non-zero.
        EXPECT_EQ(target.getPixels()[3], 0) << p;
    }
    CBlitBuffer b;
    EXPECT_FALSE(b.createNew(0, 240));
    EXPECT_FALSE(b.createNew(320, -1));
    EXPECT_TRUE(b.createNew(320, 240));
    // Runs on the 320 x 240 buffer just created, so this failure too has to empty a buffer that
    // was in use.
    EXPECT_FALSE(b.setFromDisplayHandle(kInvalidDisplayHandle));
    EXPECT_TRUE(b.isEmpty());
}

TEST(FontService, LoadsARealFontAndRefusesAnythingElse) {
    // A system font at a fixed path; the test is skipped where it cannot be read.
    const std::string font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    if (testsupport::ReadFile(font).empty())
        GTEST_SKIP() << font << " is not installed";
    std::string dir = testsupport::MakeTempDir("font");
    testsupport::WriteFile(dir + "/fake.ttf", "not a font");
    Corvane::Tessel::CFontMPI fonts;
    EXPECT_EQ(fonts.LoadFont(dir + "/missing.ttf", 28), Corvane::Tessel::kInvalidFontHndl);
    EXPECT_EQ(fonts.LoadFont(dir + "/fake.ttf", 28), Corvane::Tessel::kInvalidFontHndl);
    // The font file is good here, so the size of 0 alone must cause the refusal.
    EXPECT_EQ(fonts.LoadFont(font, 0), Corvane::Tessel::kInvalidFontHndl);
    Corvane::Tessel::tFontHndl h = fonts.LoadFont(font, 28);
    EXPECT_NE(h, Corvane::Tessel::kInvalidFontHndl);
    // A successful load also makes the font the current one, without a separate call to select it.
    EXPECT_EQ(fonts.GetCurrentFont(), h);
    EXPECT_TRUE(fonts.SetFontColor(0xFF102030u));
    EXPECT_EQ(fonts.GetFontColor(), 0xFF102030u);
}

TEST(BaseUtils, AFailedAssertReportsAndGoesOn) {
    testing::internal::CaptureStderr();
    // A condition that holds must print nothing. Both calls share one capture, so the text "fine"
    // must be missing from it.
    BaseUtils::Assert(true, "Tutorials/Plenwick/Src/Plenwick", 1, "fine");
    BaseUtils::Assert(false, "Tutorials/Plenwick/Src/Plenwick", 229, "Requested tutorial does not exist.");
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.find("fine"), std::string::npos);
    // The report joins the file name and the line number with a colon. Reaching this check at all
    // shows that the failed assertion returned to its caller.
    EXPECT_NE(err.find("Tutorials/Plenwick/Src/Plenwick:229"), std::string::npos) << err;
    EXPECT_NE(err.find("Requested tutorial does not exist."), std::string::npos) << err;
}

}  // namespace
