// The headless screen: an OpenGL ES 1.1 context whose depth buffer can tell
// apart the close depths that layers and sprites are ordered by.
#include <GLES/gl.h>
#include <gtest/gtest.h>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include "DisplayMPI.h"
#include "HostRuntime.h"

namespace {

class HeadlessScreen : public ::testing::Test {
protected:
    void SetUp() override {
        Host::Options o;
        o.headless = true;
        ASSERT_TRUE(Host::Init(o));
        config_ = new TesselOpenGLConfig(5, 8);
        ASSERT_NE(config_->eglDisplay, EGL_NO_DISPLAY);
    }
    void TearDown() override {
        delete config_;
        Host::Shutdown();
    }
    TesselOpenGLConfig* config_ = nullptr;
};

// The game's projection: 320 x 240, y down, depth -10 to 1, in 16.16 units.
void GameProjection() {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrthox(0, 320 << 16, 240 << 16, 0, -(10 << 16), 1 << 16);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void Quad(GLfixed z, GLubyte r, GLubyte g, GLubyte b) {
    const GLfixed v[] = {
        0, 0, z, 100 << 16, 0, z, 0, 100 << 16, z, 100 << 16, 100 << 16, z,
    };
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FIXED, 0, v);
    glColor4ub(r, g, b, 255);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glDisableClientState(GL_VERTEX_ARRAY);
}

unsigned Pixel(int x, int y) {
    GLubyte p[4];
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    return (p[0] << 16) | (p[1] << 8) | p[2];
}

TEST_F(HeadlessScreen, IsOpenGlEsCommonProfile11WithDeepDepthBuffer) {
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(strncmp(version, "OpenGL ES-CM 1.1", 16), 0) << version;
    GLint depthBits = 0;
    glGetIntegerv(GL_DEPTH_BITS, &depthBits);
    EXPECT_GE(depthBits, 24);
    EGLint w = 0, h = 0;
    eglQuerySurface(config_->eglDisplay, config_->eglSurface, EGL_WIDTH, &w);
    eglQuerySurface(config_->eglDisplay, config_->eglSurface, EGL_HEIGHT, &h);
    EXPECT_EQ(w, 320);
    EXPECT_EQ(h, 240);
}

TEST_F(HeadlessScreen, QuadsTenUnitsApartNear20480AreOrderedByDepth) {
    GameProjection();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    const GLfixed nearer = 20480 + 10, farther = 20480;  // larger z is nearer the viewer
    for (int order = 0; order < 2; ++order) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        if (order == 0) {
            Quad(farther, 255, 0, 0);
            Quad(nearer, 0, 255, 0);
        } else {
            Quad(nearer, 0, 255, 0);
            Quad(farther, 255, 0, 0);
        }
        glFinish();
        EXPECT_EQ(Pixel(50, 180), 0x00FF00u) << "draw order " << order;
    }
}

TEST_F(HeadlessScreen, ConfigurationsShareOneContext) {
    TesselOpenGLConfig second(5, 8);
    EXPECT_EQ(second.eglDisplay, config_->eglDisplay);
    EXPECT_EQ(second.eglContext, config_->eglContext);
    EXPECT_EQ(eglGetCurrentContext(), config_->eglContext);
}

// The names of this process's threads that are Mesa's software
// rasteriser's ("llvmpipe-0", ...).
std::vector<std::string> RasteriserThreads() {
    std::vector<std::string> names;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        if (std::getline(comm, name) && name.rfind("llvmpipe", 0) == 0)
            names.push_back(name);
    }
    return names;
}

// Debian 12's llvmpipe races its rasteriser threads against the drawing
// thread: the console has it draw in the calling thread unless the
// environment asks for threads (the benchmarks measure other counts).
TEST(SoftwareRenderer, DrawsInTheCallingThreadUnlessTheEnvironmentAsksForThreads) {
    const char* const before = std::getenv("LP_NUM_THREADS");
    const std::string kept = before ? before : "";
    struct Case {
        const char* set;  // nullptr: not set
        const char* seen;
        size_t threads;
    };
    for (const Case& c : {Case{nullptr, "0", 0}, Case{"2", "2", 2}}) {
        if (c.set)
            setenv("LP_NUM_THREADS", c.set, 1);
        else
            unsetenv("LP_NUM_THREADS");
        Host::Options o;
        o.headless = true;
        ASSERT_TRUE(Host::Init(o));
        {
            TesselOpenGLConfig config(5, 8);
            ASSERT_NE(config.eglDisplay, EGL_NO_DISPLAY);
            GameProjection();
            Quad(0, 255, 255, 255);
            glFinish();
            const char* seen = std::getenv("LP_NUM_THREADS");
            EXPECT_STREQ(seen ? seen : "(unset)", c.seen);
            EXPECT_EQ(RasteriserThreads().size(), c.threads) << (c.set ? c.set : "unset");
        }
        Host::Shutdown();
    }
    if (before)
        setenv("LP_NUM_THREADS", kept.c_str(), 1);
    else
        unsetenv("LP_NUM_THREADS");
}

}  // namespace
