// TEMPORARY STAND-IN for the geometry tutorial module. The lesson player
// replaces this whole file; until then this lets the hint's tutorial be played
// through: it shows the lesson id it was started with and leaves the
// application stack when any button is pressed. Nothing else of the module's
// behaviour is here.
//
// It shares the display with the game, which sets its GL state once, so it
// draws with scissored clears only and puts back the few states that touches.
#include <GLES/gl.h>

#include <cstdio>
#include <string>

#include "AppManager.h"
#include "DisplayMPI.h"
#include "EventMPI.h"
#include "KeyboardManager.h"

namespace {

using namespace Corvane::Tessel;

// 5 x 7 glyphs, one byte a row, the leftmost pixel in bit 4: what a lesson id
// and the caption need; anything else is drawn as '?'.
struct Glyph {
    char c;
    unsigned char rows[7];
};
const Glyph kGlyphs[] = {
    {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}}, {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'2', {0x0E, 0x11, 0x01, 0x06, 0x08, 0x10, 0x1F}}, {'3', {0x1E, 0x01, 0x01, 0x0E, 0x01, 0x01, 0x1E}},
    {'4', {0x11, 0x11, 0x11, 0x1F, 0x01, 0x01, 0x01}}, {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
    {'6', {0x0E, 0x10, 0x10, 0x1E, 0x11, 0x11, 0x0E}}, {'7', {0x1F, 0x01, 0x02, 0x04, 0x04, 0x04, 0x04}},
    {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}}, {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x01, 0x0E}},
    {'.', {0x00, 0x00, 0x00, 0x00, 0x00, 0x06, 0x06}}, {' ', {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {'G', {0x0F, 0x10, 0x10, 0x13, 0x11, 0x11, 0x0F}}, {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},
    {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}}, {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}},
    {'N', {0x11, 0x19, 0x19, 0x15, 0x13, 0x13, 0x11}}, {'W', {0x11, 0x11, 0x11, 0x15, 0x15, 0x1B, 0x11}},
    {'I', {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}}, {'C', {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}},
    {'K', {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}}, {'?', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x00, 0x04}},
};

const Glyph& GlyphFor(char c) {
    for (const Glyph& g : kGlyphs)
        if (g.c == c)
            return g;
    return kGlyphs[sizeof kGlyphs / sizeof kGlyphs[0] - 1];
}

const size_t kMaxShown = 40;  // characters of a line; lesson ids are far shorter

// Fills one screen rectangle (y downwards) with a colour.
void Fill(int x, int y, int w, int h, float r, float g, float b) {
    glScissor(x, kScreenHeight - y - h, w, h);
    glClearColor(r, g, b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Draws text centred on row y, each glyph pixel a square of scale pixels.
void Text(const std::string& text, int scale, int y, float r, float g, float b) {
    size_t n = text.size() < kMaxShown ? text.size() : kMaxShown;
    int advance = 6 * scale;
    int x0 = (kScreenWidth - static_cast<int>(n) * advance + scale) / 2;
    for (size_t i = 0; i < n; ++i) {
        const Glyph& glyph = GlyphFor(text[i]);
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 5; ++col)
                if (glyph.rows[row] & (0x10 >> col))
                    Fill(x0 + static_cast<int>(i) * advance + col * scale, y + row * scale, scale, scale, r, g, b);
    }
}

class PlenwickStandIn : public CAppInterface {
public:
    explicit PlenwickStandIn(void* userData) : keys_(nullptr), config_(nullptr), leaving_(false) {
        if (userData)
            lesson_ = static_cast<Glib::ustring*>(userData)->raw();
        printf("Plenwick: lesson '%s'\n", lesson_.c_str());
        fflush(stdout);
    }

    void Enter() override {
        if (!KeyboardManager::keyManager)
            KeyboardManager::keyManager = new KeyboardManager();
        keys_ = KeyboardManager::keyManager;
        CEventMPI().RegisterEventListener(keys_, 0);
        // The press that asked for the lesson must not also close it.
        keys_->clearButtonPressedMask(kButtonsAll);
        config_ = new TesselOpenGLConfig(5, 8);
        Draw();
    }

    int Update() override {
        U32 pressed = keys_->getButtonPressedMask();
        keys_->clearButtonPressedMask(pressed);
        if ((pressed & kButtonsAll) && !leaving_) {
            leaving_ = true;
            printf("Plenwick: leaving\n");
            CAppManager::Instance()->PopApp();
        } else {
            printf("Plenwick: update\n");
        }
        fflush(stdout);
        Draw();
        return 0;
    }

    void Exit() override {
        CEventMPI().UnregisterEventListener(keys_);
        delete config_;
        config_ = nullptr;
    }
    void Suspend() override {}
    void Resume() override {}

private:
    void Draw() {
        GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
        GLint box[4];
        GLfloat clear[4];
        GLboolean mask[4];
        glGetIntegerv(GL_SCISSOR_BOX, box);
        glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
        glGetBooleanv(GL_COLOR_WRITEMASK, mask);

        glEnable(GL_SCISSOR_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        Fill(0, 0, kScreenWidth, kScreenHeight, 0.10f, 0.30f, 0.15f);
        Text("PLENWICK", 3, 40, 1.0f, 0.85f, 0.45f);
        Text(lesson_, 4, 106, 1.0f, 1.0f, 1.0f);

        glColorMask(mask[0], mask[1], mask[2], mask[3]);
        glClearColor(clear[0], clear[1], clear[2], clear[3]);
        glScissor(box[0], box[1], box[2], box[3]);
        if (!scissor)
            glDisable(GL_SCISSOR_TEST);
        eglSwapBuffers(config_->eglDisplay, config_->eglSurface);
    }

    std::string lesson_;
    KeyboardManager* keys_;
    TesselOpenGLConfig* config_;
    bool leaving_;
};

}  // namespace

TESSEL_APP_EXPORT boost::shared_ptr<CAppInterface> CreateApp(void* userData) {
    return boost::shared_ptr<CAppInterface>(new PlenwickStandIn(userData));
}

TESSEL_APP_EXPORT void DestroyApp(CAppInterface* app) { delete app; }
