// The 2D display buffers on the headless screen: what is blitted is what is
// shown, and the GL state the game set stays as it was; frames that change a
// little, much or nothing show what a whole frame would, headless and in
// windows of two scales.
#include <GLES/gl.h>
#include <gtest/gtest.h>
#include <png.h>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "BlitBuffer.h"
#include "DisplayMPI.h"
#include "HostRuntime.h"
#include "PrivateXServer.h"
#include "RunConsole.h"

using Corvane::Tessel::tRect;

namespace {

const int W = 320, H = 240;

struct Image {
    int w = 0, h = 0;
    std::vector<unsigned char> rgba;
    unsigned char* at(int x, int y) { return &rgba[(static_cast<size_t>(y) * w + x) * 4]; }
};

bool WritePng(const std::string& path, const Image& img) {
    png_image p;
    memset(&p, 0, sizeof p);
    p.version = PNG_IMAGE_VERSION;
    p.width = static_cast<png_uint_32>(img.w);
    p.height = static_cast<png_uint_32>(img.h);
    p.format = PNG_FORMAT_RGBA;
    return png_image_write_to_file(&p, path.c_str(), 0, img.rgba.data(), 0, nullptr) != 0;
}

// The expected screen, composed pixel by pixel: the source over the target by
// its alpha (colour only), or copied.
void Compose(Image& screen, Image& src, int x, int y, bool alpha) {
    for (int sy = 0; sy < src.h; ++sy) {
        for (int sx = 0; sx < src.w; ++sx) {
            int dx = x + sx, dy = y + sy;
            if (dx < 0 || dy < 0 || dx >= screen.w || dy >= screen.h)
                continue;
            unsigned char* s = src.at(sx, sy);
            unsigned char* d = screen.at(dx, dy);
            double a = alpha ? s[3] / 255.0 : 1.0;
            for (int c = 0; c < 3; ++c)
                d[c] = static_cast<unsigned char>(std::lround(s[c] * a + d[c] * (1.0 - a)));
        }
    }
}

class BlitScreen : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = testsupport::MakeTempDir("blit");
        Host::Options o;
        o.headless = true;
        ASSERT_TRUE(Host::Init(o));
        game_ = new TesselOpenGLConfig(5, 8);  // the game's own screen, opened first
        ASSERT_NE(game_->eglDisplay, EGL_NO_DISPLAY);
        ASSERT_TRUE(C2DBufferManager::init2D(1, 2));
    }
    void TearDown() override {
        C2DBufferManager::cleanup2D();
        delete game_;
        Host::Shutdown();
    }

    // The frame as the screen shows it, rows top-down.
    Image ReadScreen() {
        Image img;
        img.w = W;
        img.h = H;
        std::vector<unsigned char> gl(static_cast<size_t>(W) * H * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glReadPixels(0, 0, W, H, GL_RGBA, GL_UNSIGNED_BYTE, gl.data());
        img.rgba.resize(gl.size());
        for (int y = 0; y < H; ++y)
            memcpy(img.at(0, y), &gl[static_cast<size_t>(H - 1 - y) * W * 4], static_cast<size_t>(W) * 4);
        return img;
    }

    std::string dir_;
    TesselOpenGLConfig* game_ = nullptr;
};

Image Filled(int w, int h, unsigned char r, unsigned char g, unsigned char b, unsigned char a) {
    Image img;
    img.w = w;
    img.h = h;
    for (int i = 0; i < w * h; ++i)
        img.rgba.insert(img.rgba.end(), {r, g, b, a});
    return img;
}

// The state the game leaves behind: its projection, set once, and the rest.
struct GameState {
    GLint matrixMode, viewport[4], texture, envMode, arrayBuffer;
    GLfloat projection[16], modelview[16], texMatrix[16];
    GLboolean caps[8], arrays[4], colorMask[4];
    GLvoid* vertexPointer;
    GLint vertexSize, vertexStride;
};

const GLenum kCaps[8] = {GL_BLEND,        GL_DEPTH_TEST, GL_ALPHA_TEST, GL_CULL_FACE,
                         GL_SCISSOR_TEST, GL_TEXTURE_2D, GL_LIGHTING,   GL_FOG};
const GLenum kArrays[4] = {GL_VERTEX_ARRAY, GL_COLOR_ARRAY, GL_TEXTURE_COORD_ARRAY, GL_NORMAL_ARRAY};

GameState ReadState() {
    GameState s;
    glGetIntegerv(GL_MATRIX_MODE, &s.matrixMode);
    glGetIntegerv(GL_VIEWPORT, s.viewport);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &s.texture);
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &s.envMode);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &s.arrayBuffer);
    glGetFloatv(GL_PROJECTION_MATRIX, s.projection);
    glGetFloatv(GL_MODELVIEW_MATRIX, s.modelview);
    glGetFloatv(GL_TEXTURE_MATRIX, s.texMatrix);
    for (int i = 0; i < 8; ++i)
        s.caps[i] = glIsEnabled(kCaps[i]);
    for (int i = 0; i < 4; ++i)
        s.arrays[i] = glIsEnabled(kArrays[i]);
    glGetBooleanv(GL_COLOR_WRITEMASK, s.colorMask);
    glGetPointerv(GL_VERTEX_ARRAY_POINTER, &s.vertexPointer);
    glGetIntegerv(GL_VERTEX_ARRAY_SIZE, &s.vertexSize);
    glGetIntegerv(GL_VERTEX_ARRAY_STRIDE, &s.vertexStride);
    return s;
}

GLuint s_gameTexture = 0;
const GLshort s_gameVertices[] = {0, 0, 0, 10, 0, 0, 0, 10, 0};

// Everything here would spoil a plain full-screen draw if it were left on.
void SetHostileGameState() {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrthox(0, 320 << 16, 240 << 16, 0, -(10 << 16), 1 << 16);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(3.0f, 4.0f, -1.0f);
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    glScalef(2.0f, 2.0f, 1.0f);
    glMatrixMode(GL_PROJECTION);  // left in an unusual mode on purpose
    glViewport(10, 20, 100, 50);
    glGenTextures(1, &s_gameTexture);
    glBindTexture(GL_TEXTURE_2D, s_gameTexture);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_ADD);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ZERO, GL_ONE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_NEVER);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_NEVER, 0);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT_AND_BACK);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
    glDisable(GL_TEXTURE_2D);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_SHORT, 6, s_gameVertices);
    glEnableClientState(GL_COLOR_ARRAY);
    glColorMask(GL_TRUE, GL_FALSE, GL_TRUE, GL_TRUE);
}

void ExpectSameState(const GameState& a, const GameState& b) {
    EXPECT_EQ(a.matrixMode, b.matrixMode);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(a.viewport[i], b.viewport[i]) << "viewport " << i;
    EXPECT_EQ(a.texture, b.texture);
    EXPECT_EQ(a.envMode, b.envMode);
    EXPECT_EQ(a.arrayBuffer, b.arrayBuffer);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(a.projection[i], b.projection[i]) << "projection " << i;
        EXPECT_EQ(a.modelview[i], b.modelview[i]) << "modelview " << i;
        EXPECT_EQ(a.texMatrix[i], b.texMatrix[i]) << "texture matrix " << i;
    }
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(a.caps[i], b.caps[i]) << "capability 0x" << std::hex << kCaps[i];
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(a.arrays[i], b.arrays[i]) << "array 0x" << std::hex << kArrays[i];
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(a.colorMask[i], b.colorMask[i]) << "colour mask " << i;
    EXPECT_EQ(a.vertexPointer, b.vertexPointer);
    EXPECT_EQ(a.vertexSize, b.vertexSize);
    EXPECT_EQ(a.vertexStride, b.vertexStride);
}

TEST_F(BlitScreen, WhatIsBlittedIsShownAndTheGamesStateIsKept) {
    Image bg = Filled(W, H, 10, 20, 200, 255);
    for (int x = 0; x < W; ++x)
        bg.at(x, 0)[0] = 250;  // the top row marks which way up the screen is
    Image sprite = Filled(4, 3, 255, 0, 0, 255);
    const unsigned char kinds[][4] = {{255, 0, 0, 255}, {255, 0, 0, 0}, {200, 100, 50, 51}, {0, 255, 0, 128}};
    for (int i = 0; i < 12; ++i)
        memcpy(&sprite.rgba[i * 4], kinds[i % 4], 4);
    ASSERT_TRUE(WritePng(dir_ + "/bg.png", bg));
    ASSERT_TRUE(WritePng(dir_ + "/sprite.png", sprite));

    CBlitBuffer bgBuf, spriteBuf, screen;
    ASSERT_TRUE(bgBuf.createFromPng(dir_ + "/bg.png"));
    ASSERT_TRUE(spriteBuf.createFromPng(dir_ + "/sprite.png"));
    ASSERT_TRUE(screen.setFromDisplayHandle(C2DBufferManager::getNextHandle()));
    EXPECT_EQ(screen.getWidth(), W);
    EXPECT_EQ(screen.getHeight(), H);
    const tRect whole = {0, 4, 0, 3};  // left, right, top, bottom
    struct Blit {
        int x, y;
        bool alpha;
    } blits[] = {{100, 50, true}, {200, 50, false}, {-2, -1, true}, {318, 238, true}, {150, 238, false}};
    screen.blitFromBuffer(bgBuf, {0, W, 0, H}, 0, 0, true);
    Image expected = bg;
    for (const Blit& b : blits) {
        screen.blitFromBuffer(spriteBuf, whole, b.x, b.y, b.alpha);
        Compose(expected, sprite, b.x, b.y, b.alpha);
    }

    SetHostileGameState();
    GameState before = ReadState();
    ASSERT_EQ(C2DBufferManager::swapBuffers(), 0);
    GameState after = ReadState();
    ExpectSameState(before, after);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    Image shown = ReadScreen();
    int wrong = 0;
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            const unsigned char* s = shown.at(x, y);
            const unsigned char* e = expected.at(x, y);
            if (memcmp(s, e, 3) != 0 && ++wrong <= 5)
                ADD_FAILURE() << "at (" << x << ", " << y << ") shown " << int(s[0]) << "," << int(s[1]) << ","
                              << int(s[2]) << " expected " << int(e[0]) << "," << int(e[1]) << "," << int(e[2]);
        }
    }
    EXPECT_EQ(wrong, 0);
    glDeleteTextures(1, &s_gameTexture);
}

TEST_F(BlitScreen, BuffersAlternateAndStayValidAfterCleanup) {
    tDisplayHandle first = C2DBufferManager::getNextHandle();
    ASSERT_NE(first, kInvalidDisplayHandle);
    EXPECT_EQ(C2DBufferManager::getNextHandle(), first) << "the same buffer until it is shown";
    CBlitBuffer a, b;
    ASSERT_TRUE(a.setFromDisplayHandle(first));
    CBlitBuffer red;
    ASSERT_TRUE(red.createNew(W, H));
    Image redImg = Filled(W, H, 255, 0, 0, 255);
    ASSERT_TRUE(WritePng(dir_ + "/red.png", redImg));
    ASSERT_TRUE(red.createFromPng(dir_ + "/red.png"));
    a.blitFromBuffer(red, {0, W, 0, H}, 0, 0, false);
    ASSERT_EQ(C2DBufferManager::swapBuffers(), 0);
    tDisplayHandle second = C2DBufferManager::getNextHandle();
    EXPECT_NE(second, first);
    ASSERT_TRUE(b.setFromDisplayHandle(second));
    ASSERT_EQ(C2DBufferManager::swapBuffers(), 0);  // the second buffer is still black
    Image shown = ReadScreen();
    EXPECT_EQ(shown.at(5, 5)[0], 0);
    EXPECT_EQ(C2DBufferManager::getNextHandle(), first);
    // A second swap without a new handle shows the buffer handed out last
    // (the first, red) again, and the next handle is the one after it.
    ASSERT_EQ(C2DBufferManager::swapBuffers(), 0);
    EXPECT_EQ(ReadScreen().at(5, 5)[0], 255);
    ASSERT_EQ(C2DBufferManager::swapBuffers(), 0);
    EXPECT_EQ(ReadScreen().at(5, 5)[0], 255);
    EXPECT_EQ(C2DBufferManager::getNextHandle(), second);

    C2DBufferManager::cleanup2D();
    EXPECT_EQ(C2DBufferManager::getNextHandle(), kInvalidDisplayHandle);
    EXPECT_EQ(C2DBufferManager::swapBuffers(), -1);
    CBlitBuffer c;
    EXPECT_FALSE(c.setFromDisplayHandle(first)) << "a released buffer is no display buffer";
    a.blitFromBuffer(red, {0, W, 0, H}, 0, 0, false);  // still its own pixels
    EXPECT_EQ(a.getPixels()[0], 255);
}

// How the screen under the 2D buffers is opened: headless (a pbuffer) or a
// window at a scale, on a private X server.
struct ScreenKind {
    const char* name;
    int scale;  // 0: headless
};

std::ostream& operator<<(std::ostream& out, const ScreenKind& k) { return out << k.name; }

// One frame: what is drawn over the picture the frames start from, and what
// the buffers may send and draw for it.
struct Change {
    const char* name;
    std::vector<std::pair<int, int>> dots;    // a 1 x 1 picture at each (x, y)
    std::vector<std::pair<int, int>> blocks;  // a 37 x 23 picture at each
    bool negative = false;                    // the whole screen in other colours first
    bool foreignFrame = false;                // another drawer presents a frame before it
    bool sameHandle = false;                  // shown without a new handle: nothing drawn into
    bool drawn = true;                        // (headless) the frame draws
    bool partial = true;                      // (headless) only where it changed
    unsigned long long maxBytes = 0;          // the texture bytes it may send
};

class ChangedFrames : public ::testing::TestWithParam<ScreenKind> {
protected:
    void SetUp() override {
        dir_ = testsupport::MakeTempDir("changed-frames");
        Host::Options o;
        o.headless = GetParam().scale == 0;
        o.scale = GetParam().scale;
        if (!o.headless) {
            x_.reset(new testsupport::PrivateXServer);
            if (!x_->ok())
                GTEST_SKIP() << "Xvfb is not available";
            setenv("DISPLAY", x_->display().c_str(), 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
        }
        ASSERT_TRUE(Host::Init(o));
        screen_ = new TesselOpenGLConfig(5, 8);
        ASSERT_NE(screen_->eglDisplay, EGL_NO_DISPLAY);
        ASSERT_TRUE(C2DBufferManager::init2D(1, 2));
        // Each presented frame read back whole, at the surface's own size.
        Host::SetFrameObserver([this](const std::vector<unsigned char>&) {
            EGLint w = 0, h = 0;
            eglQuerySurface(screen_->eglDisplay, screen_->eglSurface, EGL_WIDTH, &w);
            eglQuerySurface(screen_->eglDisplay, screen_->eglSurface, EGL_HEIGHT, &h);
            shownW_ = w;
            shownH_ = h;
            shown_.assign(static_cast<size_t>(w) * h * 4, 0);
            glPixelStorei(GL_PACK_ALIGNMENT, 4);
            glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, shown_.data());
        });
    }
    void TearDown() override {
        Host::SetFrameObserver(nullptr);
        Host::Set2DWholeFrames(false);
        C2DBufferManager::cleanup2D();
        delete screen_;
        screen_ = nullptr;
        if (Host::IsInitialised())
            Host::Shutdown();
        unsetenv("DISPLAY");
    }

    // Pixels of the surface that do not show the buffer's pixel under them
    // (nearest sampling at a whole scale), the first few named.
    int WrongPixels(const CBlitBuffer& buffer, std::string& where) {
        const U8* px = buffer.getPixels();
        int wrong = 0;
        for (int y = 0; y < shownH_; ++y)
            for (int x = 0; x < shownW_; ++x) {
                const unsigned char* s = &shown_[(static_cast<size_t>(shownH_ - 1 - y) * shownW_ + x) * 4];
                const int bx = x * W / shownW_, by = y * H / shownH_;
                const U8* e = px + (static_cast<size_t>(by) * W + bx) * 4;
                if (memcmp(s, e, 3) != 0 && ++wrong <= 3)
                    where += " (" + std::to_string(x) + ", " + std::to_string(y) + ") shows " + std::to_string(s[0]) +
                             "," + std::to_string(s[1]) + "," + std::to_string(s[2]) + " for " + std::to_string(e[0]) +
                             "," + std::to_string(e[1]) + "," + std::to_string(e[2]) + ";";
            }
        return wrong;
    }

    std::string dir_;
    std::unique_ptr<testsupport::PrivateXServer> x_;
    TesselOpenGLConfig* screen_ = nullptr;
    std::vector<unsigned char> shown_;
    int shownW_ = 0, shownH_ = 0;
};

TEST_P(ChangedFrames, ShowWhatAWholeFrameShows) {
    // A picture whose every pixel differs from its neighbours, its
    // negative, a dot and a block.
    Image noise = Filled(W, H, 0, 0, 0, 255), negative = noise;
    unsigned v = 12345;
    for (size_t i = 0; i < noise.rgba.size(); i += 4)
        for (int c = 0; c < 3; ++c) {
            v = v * 1103515245u + 12345u;
            noise.rgba[i + c] = static_cast<unsigned char>(v >> 16);
            negative.rgba[i + c] = static_cast<unsigned char>(255 - noise.rgba[i + c]);
        }
    Image dot = Filled(1, 1, 255, 255, 255, 255), block = Filled(37, 23, 0, 255, 0, 255);
    for (int i = 0; i < 37 * 23; i += 5)
        block.rgba[i * 4] = static_cast<unsigned char>(i);
    const char* names[4] = {"noise.png", "negative.png", "dot.png", "block.png"};
    const Image* images[4] = {&noise, &negative, &dot, &block};
    CBlitBuffer pictures[4];
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(WritePng(dir_ + "/" + names[i], *images[i]));
        ASSERT_TRUE(pictures[i].createFromPng(dir_ + "/" + names[i]));
    }
    // What may be sent: tiles of 16 x 16 pixels round what changed.
    const unsigned long long kWhole = W * H * 4, kTile = 16 * 16 * 4;

    // Each frame is drawn afresh from the noise into the buffer handed
    // out, the way an application redraws its screen every tick.
    const std::vector<Change> changes = {
        {"the first frame", {}, {}, false, false, false, true, false, kWhole},
        {"the same frame in the other buffer", {}, {}, false, false, false, false, false, 0},
        {"the same frame again", {}, {}, false, false, false, false, false, 0},
        {"a dot in the top left corner", {{0, 0}}, {}, false, false, false, true, true, kTile},
        {"the dot moved to the bottom right corner", {{319, 239}}, {}, false, false, false, true, true, 2 * kTile},
        {"dots in the other two corners", {{319, 0}, {0, 239}}, {}, false, false, false, true, true, 3 * kTile},
        {"a block in the middle", {}, {{140, 100}}, false, false, false, true, true, 10 * kTile},
        {"blocks at the top and bottom edges", {}, {{0, 0}, {283, 217}}, false, false, false, true, true, 20 * kTile},
        {"blocks cut by the left and right edges",
         {},
         {{-20, 60}, {300, 61}},
         false,
         false,
         false,
         true,
         true,
         24 * kTile},
        {"a dot on every tenth row",
         {{5, 0},     {15, 10},   {25, 20},   {35, 30},   {45, 40},   {55, 50},   {65, 60},   {75, 70},
          {85, 80},   {95, 90},   {105, 100}, {115, 110}, {125, 120}, {135, 130}, {145, 140}, {155, 150},
          {165, 160}, {175, 170}, {185, 180}, {195, 190}, {205, 200}, {215, 210}, {225, 220}, {235, 230}},
         {},
         false,
         false,
         false,
         true,
         true,
         kWhole},
        {"every pixel", {}, {}, true, false, false, true, true, kWhole},
        {"back to the noise after another drawer's frame", {}, {}, false, true, false, true, false, kWhole},
        {"no change after another drawer's frame", {}, {}, false, true, false, true, false, 0},
        {"shown again without a new handle", {}, {}, false, false, true, false, false, 0},
        {"a dot after all that", {{160, 120}}, {}, false, false, false, true, true, kTile},
    };
    CBlitBuffer target;
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        if (!c.sameHandle) {
            ASSERT_TRUE(target.setFromDisplayHandle(C2DBufferManager::getNextHandle()));
            target.blitFromBuffer(pictures[c.negative ? 1 : 0], {0, W, 0, H}, 0, 0, false);
            for (auto d : c.dots)
                target.blitFromBuffer(pictures[2], {0, 1, 0, 1}, d.first, d.second, false);
            for (auto b : c.blocks)
                target.blitFromBuffer(pictures[3], {0, 37, 0, 23}, b.first, b.second, false);
        }
        if (c.foreignFrame) {
            // The game's renderers show a frame of their own.
            glClearColor(1, 0, 1, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            eglSwapBuffers(screen_->eglDisplay, screen_->eglSurface);
        }
        glScissor(3, 5, 7, 11);  // the game's own box, which the rectangles' must not leave behind
        const Host::TwoDCounts before = Host::Get2DCounts();
        shown_.clear();
        ASSERT_EQ(C2DBufferManager::swapBuffers(), 0);
        ASSERT_FALSE(shown_.empty()) << "no frame was presented";
        const Host::TwoDCounts after = Host::Get2DCounts();
        std::string where;
        EXPECT_EQ(WrongPixels(target, where), 0) << where;
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        GLint box[4];
        glGetIntegerv(GL_SCISSOR_BOX, box);
        EXPECT_EQ(std::vector<GLint>(box, box + 4), std::vector<GLint>({3, 5, 7, 11}));
        EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
        EXPECT_EQ(after.shown - before.shown, 1u);
        EXPECT_LE(after.bytesSent - before.bytesSent, c.maxBytes);
        if (GetParam().scale == 0) {
            EXPECT_EQ(after.drawn - before.drawn, c.drawn ? 1u : 0u);
            EXPECT_EQ(after.partial - before.partial, c.partial ? 1u : 0u);
        }
    }
    // Whole frames, the reference the others are held against, send and
    // draw everything even when nothing changed.
    Host::Set2DWholeFrames(true);
    const Host::TwoDCounts before = Host::Get2DCounts();
    ASSERT_EQ(C2DBufferManager::swapBuffers(), 0);
    const Host::TwoDCounts after = Host::Get2DCounts();
    EXPECT_EQ(after.drawn - before.drawn, 1u);
    EXPECT_EQ(after.partial - before.partial, 0u);
    EXPECT_EQ(after.bytesSent - before.bytesSent, kWhole);
    std::string where;
    EXPECT_EQ(WrongPixels(target, where), 0) << where;
}

INSTANTIATE_TEST_SUITE_P(Screens, ChangedFrames,
                         ::testing::Values(ScreenKind{"Headless", 0}, ScreenKind{"WindowAtTwice", 2},
                                           ScreenKind{"WindowAtThreeTimes", 3}),
                         [](const ::testing::TestParamInfo<ScreenKind>& i) { return std::string(i.param.name); });

}  // namespace
