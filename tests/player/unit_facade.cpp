// The facade's title services: bonus-content package names, milestones by
// exact name, number formatting, locale and name.
#include <climits>

#include "AmbrelBaseGlue.h"
#include "Milestones.h"
#include "PlayerTestSupport.h"

using namespace playertest;

// The installed packages the platform reports, when a test sets them (the
// link wraps QRN::CQelpaks::get; see CMakeLists.txt). Paths with a trailing
// "/" cannot come from a folder listing, so they are fed in here.
static std::vector<Glib::ustring>* g_packages = nullptr;
// With the linker's --wrap option, calls to the mangled symbol land in the __wrap_ function, while
// the __real_ name reaches the platform's own one. Both need extern "C", since a second mangling
// would break the match, and the "j" at the end encodes the unsigned parameter, so a changed
// signature needs new names here and in the link options.
extern "C" std::vector<Glib::ustring> __real__ZN3QRN8CQelpaks3getEj(U32 player);
extern "C" std::vector<Glib::ustring> __wrap__ZN3QRN8CQelpaks3getEj(U32 player) {
    // The player number plays no part once a list is set. The list is returned by value, so the
    // caller cannot alter the test's copy.
    if (g_packages)
        return *g_packages;
    return __real__ZN3QRN8CQelpaks3getEj(player);
}

namespace {

// The number follows five fixed zeros and is not padded to a width: 3 ends in "-000003", 10 in
// "-0000010".
std::string Name(const char* prefix, int number) {
    char name[64];
    snprintf(name, sizeof name, "%s-0x%08X-00000%d", prefix, static_cast<unsigned>(TITLE_PRODUCT_ID), number);
    return name;
}

class Facade : public PlayerTest {
protected:
    void SetUp() override { Start(2); }
    void TearDown() override {
        // The pointer refers to a vector local to the test that has just ended, so it must be
        // cleared before anything asks for packages again.
        g_packages = nullptr;
        PlayerTest::TearDown();
    }
};

}  // namespace

// Item n belongs to the package numbered n + 1, so "-000003" is item 2. The prefix counts in all
// capitals or all small letters, not mixed. With a one-digit number the name has 22 characters, so
// the 480-letter folder makes a path of 503, still found, and the 600-letter one 623, which is
// not.
TEST_F(Facade, BonusPackagesAreFoundByTheLastComponentOfTheirPath) {
    const std::string folder = "/console/player2/Qelpaks/";
    struct Case {
        std::string path;
        u32 item;
        bool present;
    };
    // clang-format off
    const Case cases[] = {
        {folder + Name("PWQ8", 3), 2, true},
        {folder + Name("PWQ8", 3), 1, false},
        {folder + Name("pwq8", 3), 2, true},
        {folder + Name("Pwq8", 3), 2, false},
        {folder + Name("PWQ8", 3) + "/", 2, false},
        {Name("pwq8", 1), 0, true},                 // no "/" at all
        {folder + Name("pwq8", 10), 9, true},       // item 9: "-0000010"
        {folder + Name("pwq8", 1) + "0", 0, false},  // a longer number
        {folder + "x" + Name("pwq8", 1), 0, false},
        {std::string(600, 'a') + "/" + Name("pwq8", 1), 0, false},  // too long a path
        {std::string(480, 'a') + "/" + Name("pwq8", 1), 0, true},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The unrelated package comes first, so a match requires the search to go on past an entry
        // that fails.
        std::vector<Glib::ustring> list = {"/elsewhere/other-package", c.path};
        g_packages = &list;
        EXPECT_EQ(gAmbrelBase.IsBonzelPresent(c.item), c.present) << c.path << " item " << c.item;
    }
    // An empty list is not the same as a null g_packages: it is handed out as it is, while null
    // would ask the platform.
    std::vector<Glib::ustring> none;
    g_packages = &none;
    EXPECT_FALSE(gAmbrelBase.IsBonzelPresent(0));
}

TEST_F(Facade, BonusPackagesOfThePlatformsFolder) {
    InstallPackage(Name("PWQ8", 3));
    EXPECT_TRUE(gAmbrelBase.IsBonzelPresent(2));
    EXPECT_FALSE(gAmbrelBase.IsBonzelPresent(3));
}

TEST_F(Facade, MilestonesByExactName) {
    EXPECT_FALSE(gAmbrelBase.GetMilestoneDone("FRAC_L2_S3"));
    gAmbrelBase.SetMilestoneDone("FRAC_L2_S3");
    gAmbrelBase.SetMilestoneDone("FRAC_L2_S3");
    EXPECT_TRUE(gAmbrelBase.GetMilestoneDone("FRAC_L2_S3"));
    EXPECT_FALSE(gAmbrelBase.GetMilestoneDone("Frac_L2_S3"));
    EXPECT_FALSE(gAmbrelBase.GetMilestoneDone("FRAC_L2_S"));
    EXPECT_FALSE(gAmbrelBase.GetMilestoneDone("FRAC_L2_S33"));
    EXPECT_EQ(CMilestones::Instance()->Get().size(), 1u);
}

// Only base 10 writes a sign; the other bases write the magnitude, so -1 in base 8 is "1". The
// magnitude of INT_MIN, 2147483648, does not fit an int and has to be formed unsigned. In base 7,
// 100 is 2*49 + 0*7 + 2, hence "202".
TEST(FacadeNumbers, ItoaWritesBases2To16) {
    struct Case {
        int value;
        int base;
        const char* text;
    };
    // clang-format off
    const Case cases[] = {
        {-255, 16, "ff"},
        {-255, 10, "-255"},
        {255, 1, ""},
        {255, 17, ""},
        {0, 10, "0"},
        {255, 2, "11111111"},
        {INT_MIN, 10, "-2147483648"},
        {INT_MIN, 16, "80000000"},
        {INT_MIN, 2, "10000000000000000000000000000000"},
        {INT_MAX, 10, "2147483647"},
        {-1, 8, "1"},
        {100, 7, "202"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The longest text is INT_MIN in base 2, 32 digits and the terminator. The 'z' filling
        // makes a missing terminator show.
        char buf[34];
        memset(buf, 'z', sizeof buf);
        EXPECT_EQ(AmbrelBaseGlue::itoa(c.value, buf, c.base), buf);
        EXPECT_STREQ(buf, c.text) << c.value << " base " << c.base;
    }
}

TEST_F(Facade, LocaleTwiceInARowAndTheName) {
    // Both pointers are kept before either is compared, so the second call must not spoil the text
    // the first one returned.
    const char* first = gAmbrelBase.GetLocale();
    const char* second = gAmbrelBase.GetLocale();
    EXPECT_STREQ(first, "en-us");
    EXPECT_STREQ(second, "en-us");
    EXPECT_STREQ(gAmbrelBase.GetUserName(), "Player 2");
    EXPECT_FALSE(gAmbrelBase.IsGuestUser());
    EXPECT_EQ(gAmbrelBase.GetGrade(), 1);
}

TEST_F(Facade, WithoutAParentMadeListEveryListCallFindsNone) {
    EXPECT_FALSE(gAmbrelBase.PYLLoadFile(PYL_TYPE_FRACTIONS));
    EXPECT_EQ(gAmbrelBase.PYLGetSize(), 0u);
    EXPECT_EQ(gAmbrelBase.PYLGetID(), nullptr);
    char text[128] = "unchanged";
    bool done = true;
    gAmbrelBase.PYLGetItem(0, text, &done);
    EXPECT_STREQ(text, "unchanged");
    gAmbrelBase.PYLReleaseFile();
}
