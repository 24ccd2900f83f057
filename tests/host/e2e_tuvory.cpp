// The stand-in for the platform's tutorial application: pushed by a title, it
// shows the lesson id it was given, leaves on a button press and hands the
// display and the buttons back as it found them.
#include <GLES/gl.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "AppInterface.h"
#include "DisplayMPI.h"
#include "HostRuntime.h"
#include "RunConsole.h"

using namespace testsupport;

namespace {

// The path is joined without a separator, so BRINEHOLD_BINARY_DIR has to end in a slash. The
// console run and the in-process tests both load the module from here.
const std::string kTuvory = std::string(BRINEHOLD_BINARY_DIR) + "platform/Tutorials/Tuvory.so";

// Cuts each trace line at " ms ", so that "root update 3 ms 40" becomes "root update 3" and
// timings cannot upset the comparison. A line without " ms " is kept whole, because substr with
// npos runs to the end. The prefix is tested after the cut.
std::vector<std::string> Without(const std::vector<std::string>& lines, const std::string& dropPrefix) {
    std::vector<std::string> out;
    for (const std::string& l : lines) {
        std::string call = l.substr(0, l.find(" ms "));
        if (call.compare(0, dropPrefix.size(), dropPrefix) != 0)
            out.push_back(call);
    }
    return out;
}

TEST(Tuvory, PushedByATitleItRunsOnTopAndAButtonReturnsToTheTitle) {
    std::string dir = MakeTempDir("tuvory");
    WriteFile(dir + "/input.txt", "tick 6 press B\ntick 7 release B\ntick 10 press A\n");
    // Twelve frames are ticks 0 to 11. The capture at tick 4 falls while the lesson is on top,
    // before B is pressed at tick 6.
    ConsoleRun run = RunConsole({"--headless", "--frames", "12", "--input", dir + "/input.txt", "--capture",
                                 "4:" + dir + "/lesson.png", TEST_TITLE_DIR},
                                {{"TESTAPP", "push@1,keys"},
                                 {"TESTAPP_SELF", kTuvory},
                                 {"TESTAPP_CLEAR", "7ff"},
                                 {"TESTAPP_TRACE", dir + "/trace.txt"}});
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    EXPECT_NE(run.output.find("Tuvory: lesson 'child'"), std::string::npos) << run.output;
    std::vector<std::string> calls = Without(ReadLines(dir + "/trace.txt"), "root keys");
    // The number after "root update" counts the title's own updates, not ticks: 0 and 1 are ticks
    // 0 and 1, then the lesson takes ticks 2 to 6, and updates 2 to 6 are ticks 7 to 11.
    std::vector<std::string> expected = {"root create",   "root enter",    "root update 0", "root update 1",
                                         "root suspend",  "root resume",   "root update 2", "root update 3",
                                         "root update 4", "root update 5", "root update 6", "root exit",
                                         "root destroy"};
    EXPECT_EQ(calls, expected) << "Tuvory runs ticks 2 to 6 and leaves on the press of tick 6";
    // The title's buttons work after the lesson: A pressed at tick 10 reaches it.
    std::vector<std::string> keys;
    for (const std::string& l : ReadLines(dir + "/trace.txt"))
        if (l.compare(0, 9, "root keys") == 0)
            keys.push_back(l);
    // One key line per title update: 12 ticks less the lesson's 5. From index 2 on, the tick is
    // the index plus 5, so keys[2] is tick 7 and keys[5] is tick 10.
    ASSERT_EQ(keys.size(), 7u);
    // Tick 7: the press of B that closed the lesson is not passed on; its
    // release, which happened with the title on top, is.
    EXPECT_EQ(keys[2], "root keys 0 0 20");
    EXPECT_EQ(keys[5], "root keys 10 10 0");
    int w = 0, h = 0;
    std::vector<unsigned char> rgba;
    ASSERT_TRUE(ReadPng(dir + "/lesson.png", w, h, rgba));
    EXPECT_EQ(w, 320);
    EXPECT_EQ(h, 240);
    // Not the title's blue-and-red screen: the lesson's own background.
    EXPECT_FALSE(rgba[0] == 0 && rgba[1] == 0 && rgba[2] == 255);
}

// Runs the module in this process with a start-up text and returns the frame
// it presents in its second tick.
class InProcess : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so create_ is not null wherever a
    // test uses it. The handle is never closed, which keeps the module's code mapped while an app
    // made by it lives.
    void SetUp() override {
        void* handle = dlopen(kTuvory.c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle, nullptr) << dlerror();
        create_ = reinterpret_cast<tCreateAppFn>(dlsym(handle, "CreateApp"));
        ASSERT_NE(create_, nullptr);
    }

    // Brings the host up and down again on every call, so one test can take several frames in a
    // row. A null startUp reaches the module as a null pointer, not as an empty text.
    std::vector<unsigned char> Frame(const char* startUp) {
        std::string png = MakeTempDir("tuvory-frame") + "/frame.png";
        Host::Options o;
        o.headless = true;
        o.profileDir = MakeTempDir("tuvory-profile");
        o.captures.emplace_back(1, png);
        EXPECT_TRUE(Host::Init(o));
        Glib::ustring arg = startUp ? startUp : "";
        boost::shared_ptr<CAppInterface> app = create_(startUp ? &arg : nullptr);
        app->Enter();
        for (int tick = 0; tick < 2; ++tick) {
            // The pump comes before the update: the pump of the second round ends tick 0, and what
            // is drawn after it belongs to tick 1, the one captured.
            PlatformPumpTick();
            app->Update();
        }
        PlatformPumpTick();  // ends tick 1: the capture is written
        app->Exit();
        // The app goes before the host is shut down, and while arg, whose address it was given,
        // still exists.
        app.reset();
        Host::Shutdown();
        int w = 0, h = 0;
        std::vector<unsigned char> rgba;
        // EXPECT and not ASSERT, since gtest's ASSERT macros can only return from a function that
        // returns void.
        EXPECT_TRUE(ReadPng(png, w, h, rgba)) << png;
        return rgba;
    }

    tCreateAppFn create_ = nullptr;
};

// Pixels of the band where the lesson id is drawn that differ from the
// background.
int InkInIdBand(const std::vector<unsigned char>& rgba) {
    int ink = 0;
    for (int y = 100; y < 140; ++y)
        for (int x = 0; x < 320; ++x) {
            const unsigned char* p = &rgba[(y * 320 + x) * 4];
            // The top left pixel stands for the background, so nothing but background may be drawn
            // there. Alpha is not compared.
            const unsigned char* bg = &rgba[0];
            if (p[0] != bg[0] || p[1] != bg[1] || p[2] != bg[2])
                ++ink;
        }
    return ink;
}

TEST_F(InProcess, ShowsTheLessonIdItWasGiven) {
    std::vector<unsigned char> tagged = Frame("tutorialId=F.2.1.5");
    std::vector<unsigned char> bare = Frame("F.2.1.5");
    std::vector<unsigned char> other = Frame("tutorialId=PV.3.1.2");
    std::vector<unsigned char> none = Frame(nullptr);
    // Stops the test before InkInIdBand indexes into a frame that could not be read; a full one
    // has 307200 bytes.
    ASSERT_EQ(tagged.size(), 320u * 240u * 4u);
    EXPECT_EQ(tagged, bare) << "\"tutorialId=\" and the bare id name the same lesson";
    EXPECT_NE(tagged, other);
    EXPECT_GT(InkInIdBand(tagged), 100);
    EXPECT_EQ(InkInIdBand(none), 0) << "no start-up text: no id";
}

// The GL state a title relies on across a lesson. A new field must be added both to operator== and
// to Snapshot, or it is not checked.
struct GlSnapshot {
    GLint matrixMode;
    GLfloat projection[16], modelView[16];
    GLint viewport[4];
    GLfloat clear[4], colour[4];
    GLboolean depth, texture, blend, vertexArray, texCoordArray, colourArray;
    bool operator==(const GlSnapshot& o) const {
        // Arrays are compared bit for bit, with no tolerance: the state has to come back exactly.
        // Comparing the whole struct this way would also take in padding bytes, which hold no set
        // value.
        auto same = [](const void* a, const void* b, size_t n) { return memcmp(a, b, n) == 0; };
        return matrixMode == o.matrixMode && same(projection, o.projection, sizeof projection) &&
               same(modelView, o.modelView, sizeof modelView) && same(viewport, o.viewport, sizeof viewport) &&
               same(clear, o.clear, sizeof clear) && same(colour, o.colour, sizeof colour) && depth == o.depth &&
               texture == o.texture && blend == o.blend && vertexArray == o.vertexArray &&
               texCoordArray == o.texCoordArray && colourArray == o.colourArray;
    }
};

GlSnapshot Snapshot() {
    GlSnapshot s;
    glGetIntegerv(GL_MATRIX_MODE, &s.matrixMode);
    glGetFloatv(GL_PROJECTION_MATRIX, s.projection);
    glGetFloatv(GL_MODELVIEW_MATRIX, s.modelView);
    glGetIntegerv(GL_VIEWPORT, s.viewport);
    glGetFloatv(GL_COLOR_CLEAR_VALUE, s.clear);
    glGetFloatv(GL_CURRENT_COLOR, s.colour);
    s.depth = glIsEnabled(GL_DEPTH_TEST);
    s.texture = glIsEnabled(GL_TEXTURE_2D);
    s.blend = glIsEnabled(GL_BLEND);
    s.vertexArray = glIsEnabled(GL_VERTEX_ARRAY);
    s.texCoordArray = glIsEnabled(GL_TEXTURE_COORD_ARRAY);
    s.colourArray = glIsEnabled(GL_COLOR_ARRAY);
    return s;
}

TEST_F(InProcess, HandsTheGlStateBackAsTheTitleLeftIt) {
    Host::Options o;
    o.headless = true;
    o.profileDir = MakeTempDir("tuvory-gl");
    ASSERT_TRUE(Host::Init(o));
    {
        // Lives in an inner block so that it, and the app created after it, are destroyed before
        // Host::Shutdown.
        TesselOpenGLConfig title(5, 8);
        // What a title sets once at its start and relies on afterwards.
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // Fixed point with 16 fraction bits: 320 << 16 is 320.0 and -(10 << 16) is -10.0.
        glOrthox(0, 320 << 16, 240 << 16, 0, -(10 << 16), 1 << 16);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        // A matrix other than the identity, like the quarter-size viewport below, shows up a
        // module that resets state to defaults instead of restoring it.
        glTranslatef(3, 4, 0);
        glViewport(0, 0, 160, 120);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_TEXTURE_2D);
        glEnable(GL_BLEND);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glEnableClientState(GL_COLOR_ARRAY);
        glClearColor(0.25f, 0.5f, 0.75f, 1.0f);
        glColor4f(0.5f, 0.25f, 1.0f, 0.5f);
        // Left on the texture matrix, so a module that finishes in projection or model-view mode
        // is noticed.
        glMatrixMode(GL_TEXTURE);
        GlSnapshot before = Snapshot();
        ASSERT_EQ(before.matrixMode, GL_TEXTURE);

        Glib::ustring arg = "tutorialId=FS.3.1.40";
        boost::shared_ptr<CAppInterface> app = create_(&arg);
        app->Enter();
        // Compared after every step, so a failure tells which of Enter, Update and Exit left
        // something changed.
        EXPECT_TRUE(Snapshot() == before) << "after Enter";
        PlatformPumpTick();
        app->Update();
        EXPECT_TRUE(Snapshot() == before) << "after Update";
        app->Exit();
        EXPECT_TRUE(Snapshot() == before) << "after Exit";
        // GL keeps an error until it is asked for, so this one call also catches an error raised
        // in an earlier step.
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
    Host::Shutdown();
}

}  // namespace
