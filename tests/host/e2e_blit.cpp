// The 2D display buffers on the headless screen: what is blitted is what is
// shown, and the GL state the game set stays as it was.
#include <GLES/gl.h>
#include <gtest/gtest.h>
#include <png.h>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>
#include "BlitBuffer.h"
#include "DisplayMPI.h"
#include "HostRuntime.h"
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

}  // namespace
