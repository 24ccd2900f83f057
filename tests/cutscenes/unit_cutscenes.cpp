// The cut-scene page layout over a fixed-width fixture font, the compiled-in
// cut-scene records against an independent list of what each scene shows,
// every page measured with the generated fonts at the widths the player lays
// them out at, and the credit lines' layout.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "DsFont.h"
#include "EngineFrame.h"
#include "File.h"
#include "FontTestSupport.h"
#include "GlobalUser.h"
#include "Input.h"
#include "ObjFont.h"
#include "RunConsole.h"
#include "ShellTrace.h"
#include "Unicode.h"
#include "VRamBank.h"
#include "curriculum/CurManager.h"
#include "frontend/Credits.h"
#include "frontend/CutScenes.h"
#include "frontend/ScreenMenu.h"

namespace {

std::vector<std::string> Layout(const std::string& text, const DsFont* font, u32 width) {
    char lines[CutSceneManager::kMaxLines][CutSceneManager::kLineBytes];
    const u32 n = CutSceneManager::LayoutPage(text.c_str(), font, width, lines);
    return std::vector<std::string>(lines, lines + n);
}

typedef std::vector<std::string> Lines;

}  // namespace

// The fixture's letters are 6 pixels wide and a space 4, so "abc def" is
// exactly 40 pixels.
TEST(CutScenePageLayout, BreaksAsTheLayoutRulesSay) {
    const fonttest::Bytes file = fonttest::WriteFont(fonttest::MonoFont());
    const DsFont* font = reinterpret_cast<const DsFont*>(file.data());
    ASSERT_EQ(TextWidthN("abc def", 7, font), 40);
    struct Case {
        const char* name;
        const char* text;
        u32 width;
        Lines expected;
    };
    // clang-format off
    const Case cases[] = {
        {"fits", "ab cd", 40, {"ab cd"}},
        {"width reached at a space keeps the word", "abc def ghi", 40, {"abc def", "ghi"}},
        {"width reached at the end keeps the word", "abc def", 40, {"abc def"}},
        {"width reached inside a word moves it down", "abc defg", 40, {"abc", "defg"}},
        {"a caret breaks and is not drawn", "ab^cd", 40, {"ab", "cd"}},
        {"a space at a line start is skipped", "ab^ cd", 40, {"ab", "cd"}},
        {"a word wider than the width leaves empty lines", "abcdefgh ab", 40, {"", "", "", "", ""}},
        {"a sixth line is not shown", "a^b^c^d^e^f", 40, {"a", "b", "c", "d", "e"}},
        {"an empty page", "", 40, {""}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Layout(c.text, font, c.width), c.expected);
    }
}

// What each scene shows, written out from the scene list on its own: the
// layer of each record in order and its page count.
TEST(CutSceneTable, HoldsEveryRecordInSceneOrder) {
    struct Expected {
        int scene;
        const char* layer;
        int pages;
    };
    // clang-format off
    const Expected expected[] = {
        {1, "WEM_SC1_1.LYR", 1}, {1, "WEM_SC1_2.LYR", 1}, {1, "WEM_SC1_3.LYR", 2}, {1, "WEM_SC1_4.LYR", 1},
        {1, "WEM_SC1_5.LYR", 1}, {1, "WEM_SC1_7.LYR", 3}, {1, "WEM_SC1_8.LYR", 1}, {1, "WEM_SC1_9.LYR", 1},
        {1, "WEM_SC1_8.LYR", 3}, {1, "WEM_SC1_9.LYR", 1},
        {2, "WEM_SC2_1.LYR", 2}, {2, "WEM_SC2_2.LYR", 0}, {2, "WEM_SC2_3.LYR", 1},
        {3, "WEM_SC3_1.LYR", 3}, {3, "WEM_SC3_2.LYR", 0},
        {4, "WEM_SC4_1.LYR", 1}, {4, "WEM_SC4_2.LYR", 1}, {4, "WEM_SC4_3.LYR", 1}, {4, "WEM_SC4_4.LYR", 1},
        {4, "WEM_SC4_5.LYR", 3}, {4, "WEM_SC4_6.LYR", 1},
        {5, "WEM_SC5_1.LYR", 1}, {5, "WEM_SC5_2.LYR", 1}, {5, "WEM_SC5_3.LYR", 1}, {5, "WEM_SC5_4.LYR", 2},
        {6, "WEM_SC6_1.LYR", 1}, {6, "WEM_SC6_2.LYR", 3}, {6, "WEM_SC6_2.LYR", 3},
        {7, "WEM_SC7_1.LYR", 3}, {7, "WEM_SC7_1.LYR", 3}, {7, "WEM_SC7_1.LYR", 1}, {7, "WEM_SC7_2.LYR", 3},
        {7, "WEM_SC7_2.LYR", 2},
        {8, "PP_INTRO.LYR", 1}, {9, "BB_INTRO.LYR", 1}, {10, "SF_INTRO.LYR", 1}, {11, "LK_INTRO.LYR", 1},
        {12, "SS_INTRO.LYR", 1}, {13, "TITLE.LYR", 0},
    };
    // clang-format on
    static_assert(sizeof(CutSceneManager::CUTSCENE_DATA) == 798, "the record's size");
    ASSERT_EQ(sizeof expected / sizeof expected[0], size_t(kCutSceneRecordCount));
    for (int i = 0; i < kCutSceneRecordCount; ++i) {
        SCOPED_TRACE("record " + std::to_string(i));
        const CutSceneRecord& r = WemCutSceneData[i];
        EXPECT_EQ(r.scene, expected[i].scene);
        EXPECT_STREQ(r.layer, expected[i].layer);
        EXPECT_EQ(CutScenePageCount(r), expected[i].pages);
        // Each field ends in its NUL, and the pages after the last are empty.
        EXPECT_EQ(r.layer[sizeof r.layer - 1], '\0');
        for (int p = 0; p < kCutScenePages; ++p) {
            EXPECT_EQ(r.page[p][sizeof r.page[p] - 1], '\0');
            if (p >= expected[i].pages) {
                EXPECT_EQ(r.page[p][0], '\0');
            }
        }
    }
}

// Every page in its form, measured with the font it is drawn in: a story
// page is a speaker line and at most two lines more, within 288 pixels; a
// tutorial page one instruction of at most two lines within 278; no word is
// wider than the width, and every line lies on the screen.
TEST(CutSceneTable, EveryPageFitsItsLinesAndWidth) {
    struct Form {
        const char* font;
        u32 width;
        u32 maxLines;
        int firstLineY, lineHeight;
    };
    const Form story = {"SPLASH14.DSFONT", 288, 3, 192, 15};
    const Form tutorial = {"ZUPAPROPBOLD18.DSFONT", 278, 2, 198, 17};
    const std::string dataDir = std::string(BRINEHOLD_TITLE_DIR) + "data/";
    const std::string storyFile = testsupport::ReadFile(dataDir + story.font);
    const std::string tutorialFile = testsupport::ReadFile(dataDir + tutorial.font);
    ASSERT_FALSE(storyFile.empty());
    ASSERT_FALSE(tutorialFile.empty());
    for (const CutSceneRecord& r : WemCutSceneData) {
        const bool isTutorial = r.scene > kLastStoryScene;
        const Form& form = isTutorial ? tutorial : story;
        const DsFont* font = reinterpret_cast<const DsFont*>((isTutorial ? tutorialFile : storyFile).data());
        for (int p = 0; p < CutScenePageCount(r); ++p) {
            const std::string text = r.page[p];
            SCOPED_TRACE(text);
            EXPECT_LT(text.size(), 255u);
            if (isTutorial) {
                EXPECT_EQ(text.find('^'), std::string::npos);
            } else {
                // "NAME:^", the name in capitals, and at most one more break.
                const size_t colon = text.find(":^");
                ASSERT_NE(colon, std::string::npos);
                for (size_t i = 0; i < colon; ++i)
                    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(text[i])) || text[i] == ' ');
                EXPECT_LE(std::count(text.begin(), text.end(), '^'), 2);
            }
            std::string word;
            for (char c : text + " ") {
                if (c == ' ' || c == '^') {
                    EXPECT_LT(u32(TextWidthN(word.c_str(), u32(word.size()), font)), form.width) << word;
                    word.clear();
                } else {
                    word += c;
                }
            }
            const std::vector<std::string> lines = Layout(text, font, form.width);
            EXPECT_LE(lines.size(), form.maxLines);
            for (const std::string& line : lines)
                EXPECT_FALSE(line.empty());
            const int lastCentre = form.firstLineY + int(lines.size() - 1) * form.lineHeight;
            EXPECT_LE(lastCentre + int(font->lineHeight) / 2, 240);
        }
    }
}

// 300 lines and a null entry: 15 empty lines, then groups of a role line and
// at least one name line with one empty line between groups, 90 empty and
// 210 text lines in all, none longer than 40 characters, the last "END OF
// CREDITS".
TEST(CreditLines, KeepTheirLayout) {
    const char* const* lines = PlatformerGame::Credits::m_credits;
    EXPECT_EQ(lines[300], nullptr);
    int empty = 0, text = 0;
    for (int i = 0; i < 300; ++i) {
        SCOPED_TRACE("line " + std::to_string(i));
        ASSERT_NE(lines[i], nullptr);
        EXPECT_LE(std::strlen(lines[i]), 40u);
        (lines[i][0] ? text : empty) += 1;
        if (i < 15) {
            EXPECT_STREQ(lines[i], "");
        } else if (i < 299 && lines[i][0] && !lines[i - 1][0]) {
            EXPECT_TRUE(lines[i + 1][0]) << "a role line without names";
        } else if (!lines[i][0]) {
            EXPECT_TRUE(lines[i - 1][0] && lines[i + 1][0]) << "groups are one empty line apart";
        }
    }
    EXPECT_EQ(empty, 90);
    EXPECT_EQ(text, 210);
    EXPECT_STREQ(lines[299], "END OF CREDITS");
}

namespace {

// The engine's modules on the generated data and a fresh player.
class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::StartScreenModules(BRINEHOLD_TITLE_DIR);
        gGlobalUser = GlobalUser();
    }
    void TearDown() override {
        Game::KillState();
        FileManager::Shutdown();
    }
};

std::string Row(const ScreenMenu& menu, int row) {
    char text[64];
    menu.FormatRow(row, text, sizeof text);
    return text;
}

}  // namespace

// The value rows show the curriculum as it stands when they are drawn: the
// question position one-based and then zero-based in brackets, and after a
// change of subject on row 3 the new subject's level, sublevel and position
// in the same frame.
TEST_F(ScreenTest, DebugMenuRowsShowTheCurriculumAsItStands) {
    gCurManager.SetCurType(0);
    gCurManager.SetLevel(0, 1);
    gCurManager.SetSubLevel(0, 1);
    gCurManager.SetCurIndex(0, 2);
    gCurManager.SetLevel(1, 2);
    gCurManager.SetSubLevel(1, 3);
    ScreenMenu menu;
    EXPECT_EQ(Row(menu, 3), "Cur Type - Fractions");
    EXPECT_EQ(Row(menu, 6), " Cur Ques Index - 3 (2)");

    menu.m_cursor = 3;
    Input::g_padStateDown = PAD_KEY_RIGHT;
    testsupport::RunEngineFrame([&] { menu.Update(); });
    Input::g_padStateDown = 0;
    EXPECT_EQ(gCurManager.GetCurType(), 1);
    EXPECT_EQ(Row(menu, 3), "Cur Type - Place Value");
    EXPECT_EQ(Row(menu, 4), " Cur Level - 2");
    EXPECT_EQ(Row(menu, 5), " Cur SubLevel - 3");
    EXPECT_EQ(Row(menu, 6), " Cur Ques Index - " + std::to_string(gCurManager.GetCurIndex(1) + 1) + " (" +
                                std::to_string(gCurManager.GetCurIndex(1)) + ")");
    // The subject row wraps: twice more to the right is the first subject.
    menu.m_cursor = 3;
    for (int i = 0; i < 2; ++i) {
        Input::g_padStateDown = PAD_KEY_RIGHT;
        testsupport::RunEngineFrame([&] { menu.Update(); });
    }
    Input::g_padStateDown = 0;
    EXPECT_EQ(Row(menu, 3), "Cur Type - Fractions");
}

// The whole scroll in this process (under the sanitizers in the unit run):
// every frame draws only lines of the table, and level progression is asked
// for once, in frame 4500, when no line is left.
TEST_F(ScreenTest, CreditsReadOnlyTheirLinesAndHandOnOnce) {
    gGlobalUser.SetCurrentLevel(32);
    // The sprite memory the platformer screen gives the credits' font.
    VRamBank bank(GX_VRAM_OBJ_128_A);
    PlatformerGame::Credits credits;
    std::vector<std::string> steps;
    ShellTrace::SetRecorder(&steps);
    for (u32 frame = 1; frame <= 4500; ++frame) {
        testsupport::RunEngineFrame([&] { credits.Update(false); });
        if (frame == 4499) {
            EXPECT_TRUE(steps.empty());
        }
    }
    ShellTrace::SetRecorder(nullptr);
    EXPECT_EQ(credits.m_topLine, 300);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].substr(steps[0].rfind(", ")), ", 6)");
    credits.m_font->Release();
}
