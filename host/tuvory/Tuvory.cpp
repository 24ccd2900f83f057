// A stand-in for the platform's own tutorial application for fractions and
// place value, which is not part of this system. It shows the lesson id it
// was started with and removes itself from the application stack when the
// player presses any button, so that the game's hint path can be played
// through. The start-up text is "tutorialId=<id>" (a bare id works as well).
//
// It draws on the display the game shares, so it puts back every GL state it
// changes after each frame: the game sets its projection only once.
#include <GLES/gl.h>
#include <cstdio>
#include <string>
#include <vector>
#include "AppManager.h"
#include "DisplayMPI.h"
#include "EventMPI.h"
#include "KeyboardManager.h"

namespace {

using namespace Corvane::Tessel;

// 5 x 7 capitals, digits and the marks of lesson ids; one byte a row, the
// leftmost pixel in bit 4.
struct Glyph {
    char c;
    // The top row comes first, as LayOut moves down the screen with the index.
    unsigned char rows[7];
};
// clang-format off
const Glyph kGlyphs[] = {
    {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}}, {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}}, {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
    {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}}, {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
    {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}}, {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}}, {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
    {'A', {0x0E, 0x11, 0x11, 0x11, 0x1F, 0x11, 0x11}}, {'B', {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E}},
    {'C', {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}}, {'D', {0x1C, 0x12, 0x11, 0x11, 0x11, 0x12, 0x1C}},
    {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}}, {'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}},
    {'G', {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}}, {'H', {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'I', {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}}, {'J', {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C}},
    {'K', {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}}, {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}},
    {'M', {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}}, {'N', {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11}},
    {'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},
    {'Q', {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D}}, {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}},
    {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}}, {'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
    {'U', {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}},
    {'W', {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}}, {'X', {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11}},
    {'Y', {0x11, 0x11, 0x11, 0x0A, 0x04, 0x04, 0x04}}, {'Z', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F}},
    {'.', {0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x0C}}, {'-', {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00}},
    {'=', {0x00, 0x00, 0x1F, 0x00, 0x1F, 0x00, 0x00}}, {'_', {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x1F}},
    {':', {0x00, 0x0C, 0x0C, 0x00, 0x0C, 0x0C, 0x00}}, {'/', {0x01, 0x01, 0x02, 0x04, 0x08, 0x10, 0x10}},
    {' ', {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}}, {'?', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x00, 0x04}},
};
// clang-format on

const Glyph& GlyphFor(char c) {
    // Only ASCII letters are folded. Text is handled byte by byte, so a two-byte UTF-8 character
    // shows as two question marks.
    if (c >= 'a' && c <= 'z')
        c = static_cast<char>(c - 'a' + 'A');
    for (const Glyph& g : kGlyphs) {
        if (g.c == c)
            return g;
    }
    // Relies on '?' being the last entry of the table, so new glyphs must go before it.
    return kGlyphs[sizeof kGlyphs / sizeof kGlyphs[0] - 1];  // '?'
}

const size_t kMaxShown = 48;  // characters of one line; ids are far shorter

// Appends two triangles per lit pixel of text, centred on the screen at row y.
void LayOut(const std::string& text, int scale, int y, std::vector<GLshort>& out) {
    size_t n = text.size() < kMaxShown ? text.size() : kMaxShown;
    // Five pixel columns and a blank one between characters, all times the scale.
    int advance = 6 * scale;
    // The blank column after the last character is not counted, hence the added scale. "LESSON" at
    // scale 3 is 6 * 18 - 3 = 105 pixels wide.
    int x0 = (kScreenWidth - static_cast<int>(n) * advance + scale) / 2;
    for (size_t i = 0; i < n; ++i) {
        const Glyph& g = GlyphFor(text[i]);
        for (int row = 0; row < 7; ++row) {
            for (int col = 0; col < 5; ++col) {
                // Column 0 tests 0x10 and column 4 tests 0x01. Each lit pixel becomes a square
                // with sides of scale screen pixels.
                if (!(g.rows[row] & (0x10 >> col)))
                    continue;
                GLshort l = static_cast<GLshort>(x0 + static_cast<int>(i) * advance + col * scale);
                GLshort t = static_cast<GLshort>(y + row * scale);
                GLshort r = static_cast<GLshort>(l + scale), b = static_cast<GLshort>(t + scale);
                // Six corners of two values each, making the triangles top left, top right, bottom
                // left and top right, bottom right, bottom left.
                const GLshort quad[] = {l, t, r, t, l, b, r, t, r, b, l, b};
                out.insert(out.end(), quad, quad + 12);
            }
        }
    }
}

// The GL state this application changes, taken before it draws and put back
// afterwards.
class SavedGlState {
public:
    // Matrices are copied rather than pushed, so no room on GL's matrix stacks is needed.
    SavedGlState() {
        glGetIntegerv(GL_MATRIX_MODE, &matrixMode_);
        glGetFloatv(GL_PROJECTION_MATRIX, projection_);
        glGetFloatv(GL_MODELVIEW_MATRIX, modelView_);
        glGetIntegerv(GL_VIEWPORT, viewport_);
        glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColour_);
        glGetFloatv(GL_CURRENT_COLOR, colour_);
        glGetBooleanv(GL_COLOR_WRITEMASK, colourMask_);
        // Both active units must be read before the switch to unit 0 below, or the game's choice
        // would be lost.
        glGetIntegerv(GL_ACTIVE_TEXTURE, &activeTexture_);
        glGetIntegerv(GL_CLIENT_ACTIVE_TEXTURE, &clientActiveTexture_);
        glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer_);
        glGetIntegerv(GL_VERTEX_ARRAY_SIZE, &vertexSize_);
        glGetIntegerv(GL_VERTEX_ARRAY_TYPE, &vertexType_);
        glGetIntegerv(GL_VERTEX_ARRAY_STRIDE, &vertexStride_);
        glGetPointerv(GL_VERTEX_ARRAY_POINTER, &vertexPointer_);
        // The buffer the vertex pointer refers to is separate from the one bound now, so both are
        // kept.
        glGetIntegerv(GL_VERTEX_ARRAY_BUFFER_BINDING, &vertexBuffer_);
        // The texture enable and the texture coordinate array belong to the selected unit.
        // Constructor and destructor both select unit 0, so that the flags go back where they were
        // read.
        glActiveTexture(GL_TEXTURE0);
        glClientActiveTexture(GL_TEXTURE0);
        for (size_t i = 0; i < kEnables; ++i)
            enabled_[i] = glIsEnabled(kEnableCaps[i]);
        for (size_t i = 0; i < kArrays; ++i)
            arrays_[i] = glIsEnabled(kArrayCaps[i]);
    }
    ~SavedGlState() {
        glActiveTexture(GL_TEXTURE0);
        glClientActiveTexture(GL_TEXTURE0);
        for (size_t i = 0; i < kEnables; ++i)
            enabled_[i] ? glEnable(kEnableCaps[i]) : glDisable(kEnableCaps[i]);
        for (size_t i = 0; i < kArrays; ++i)
            arrays_[i] ? glEnableClientState(kArrayCaps[i]) : glDisableClientState(kArrayCaps[i]);
        // glVertexPointer ties the pointer to the buffer bound at the time of the call. The
        // pointer's own buffer is therefore bound first, and the game's current binding comes back
        // only after that.
        glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(vertexBuffer_));
        glVertexPointer(vertexSize_, static_cast<GLenum>(vertexType_), vertexStride_, vertexPointer_);
        glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(arrayBuffer_));
        // The game's units are selected again only now, since the flags above had to go to unit 0.
        glActiveTexture(static_cast<GLenum>(activeTexture_));
        glClientActiveTexture(static_cast<GLenum>(clientActiveTexture_));
        glColorMask(colourMask_[0], colourMask_[1], colourMask_[2], colourMask_[3]);
        glColor4f(colour_[0], colour_[1], colour_[2], colour_[3]);
        glClearColor(clearColour_[0], clearColour_[1], clearColour_[2], clearColour_[3]);
        glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
        // glLoadMatrixf writes to the matrix of the current mode, so the game's own mode is put
        // back last.
        glMatrixMode(GL_PROJECTION);
        glLoadMatrixf(projection_);
        glMatrixMode(GL_MODELVIEW);
        glLoadMatrixf(modelView_);
        glMatrixMode(static_cast<GLenum>(matrixMode_));
    }

    // Public because Draw switches off the same capabilities that are saved here. A capability
    // missing from these tables is neither switched off nor restored.
    static const GLenum kEnableCaps[];
    static const GLenum kArrayCaps[];
    // Must equal the number of entries in kEnableCaps, as kArrays must for kArrayCaps. Both size
    // the saved flags and bound the loops, so a table and its count change together.
    static const size_t kEnables = 11;
    static const size_t kArrays = 4;

private:
    GLint matrixMode_;
    GLfloat projection_[16], modelView_[16];
    GLint viewport_[4];
    GLfloat clearColour_[4], colour_[4];
    GLboolean colourMask_[4];
    GLint activeTexture_, clientActiveTexture_, arrayBuffer_;
    GLint vertexSize_, vertexType_, vertexStride_, vertexBuffer_;
    GLvoid* vertexPointer_;
    GLboolean enabled_[kEnables];
    GLboolean arrays_[kArrays];
};
const GLenum SavedGlState::kEnableCaps[] = {
    GL_TEXTURE_2D, GL_BLEND,        GL_DEPTH_TEST,   GL_ALPHA_TEST,     GL_CULL_FACE, GL_FOG,
    GL_LIGHTING,   GL_SCISSOR_TEST, GL_STENCIL_TEST, GL_COLOR_LOGIC_OP, GL_DITHER};
const GLenum SavedGlState::kArrayCaps[] = {GL_VERTEX_ARRAY, GL_COLOR_ARRAY, GL_NORMAL_ARRAY, GL_TEXTURE_COORD_ARRAY};

// Shows one lesson until a button is pressed. The constructor only reads the start-up text; keys_
// and config_ are null until Enter, and Update and Draw need them, so Enter must come first. Exit
// undoes the registration and frees the display configuration.
class Tuvory : public CAppInterface {
public:
    // userData must be null or point to a Glib::ustring. The text is copied, so the string is not
    // needed after the constructor.
    explicit Tuvory(void* userData) : keys_(nullptr), config_(nullptr), leaving_(false) {
        if (userData) {
            lesson_ = static_cast<Glib::ustring*>(userData)->raw();
            size_t eq = lesson_.find('=');
            // Only the exact key is cut off: "tutorialId=F12" has its '=' at position 10 and
            // leaves "F12", while "a=b" stays whole.
            if (eq != std::string::npos && lesson_.compare(0, eq, "tutorialId") == 0)
                lesson_ = lesson_.substr(eq + 1);
        }
        printf("Tuvory: lesson '%s'\n", lesson_.c_str());
        // Lets the line appear at once even when the output goes to a pipe or a file.
        fflush(stdout);
    }

    void Enter() override {
        // The manager is shared through this static pointer. One made here stays for later users,
        // so Exit does not delete it.
        if (!KeyboardManager::keyManager)
            KeyboardManager::keyManager = new KeyboardManager();
        keys_ = KeyboardManager::keyManager;
        CEventMPI().RegisterEventListener(keys_, 0);
        // The press that asked for the lesson must not also close it.
        keys_->clearButtonPressedMask(kButtonsAll);
        config_ = new TesselOpenGLConfig(5, 8);
        // Puts the lesson on the display without waiting for the first Update.
        Draw();
    }

    int Update() override {
        U32 pressed = keys_->getButtonPressedMask();
        // Clears just the bits that were read, so a handled press is not seen again at the next
        // update.
        keys_->clearButtonPressedMask(pressed);
        // leaving_ makes sure PopApp is asked for only once, even if further presses arrive in
        // later updates.
        if ((pressed & kButtonsAll) && !leaving_) {
            leaving_ = true;
            CAppManager::Instance()->PopApp();
        }
        Draw();
        return 0;
    }

    void Exit() override {
        // The listener is taken off because the shared manager was registered for this
        // application's stay; the manager itself lives on.
        CEventMPI().UnregisterEventListener(keys_);
        delete config_;
        config_ = nullptr;
    }
    void Suspend() override {}
    void Resume() override {}

private:
    void Draw() {
        std::vector<GLshort> title, lesson, hint;
        LayOut("LESSON", 3, 40, title);
        size_t n = lesson_.size() < kMaxShown ? lesson_.size() : kMaxShown;
        // Picks the largest scale from 1 to 4 that keeps the line within 300 pixels: 8 characters
        // allow 6, cut to 4; 20 give 300 / 120 = 2; 48 give 1. An empty id is handled apart, as it
        // would divide by zero.
        int scale = n == 0 ? 4 : static_cast<int>(300 / (6 * n));
        scale = scale > 4 ? 4 : (scale < 1 ? 1 : scale);
        // Centres the 7 rows on y = 120: at scale 4 the text is 28 pixels high and starts at 106.
        LayOut(lesson_, scale, 120 - 7 * scale / 2, lesson);
        LayOut("PRESS A BUTTON", 2, 190, hint);
        {
            // Lives until the end of this inner block, so the game's state is back before the
            // buffers are swapped.
            SavedGlState saved;
            // Whatever the game left on would alter the picture. An active scissor test, for one,
            // would limit even glClear to the game's rectangle.
            for (size_t i = 0; i < SavedGlState::kEnables; ++i)
                glDisable(SavedGlState::kEnableCaps[i]);
            for (size_t i = 0; i < SavedGlState::kArrays; ++i)
                glDisableClientState(SavedGlState::kArrayCaps[i]);
            // The colour mask also applies to glClear, so it is opened before the clear.
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            // With a buffer bound, GL would take the vertex pointer as an offset into it instead
            // of an address in memory.
            glBindBuffer(GL_ARRAY_BUFFER, 0);
            glViewport(0, 0, kScreenWidth, kScreenHeight);
            glMatrixMode(GL_PROJECTION);
            glLoadIdentity();
            // One unit is one pixel with y running down from the top, which is how LayOut places
            // its squares.
            glOrthof(0, kScreenWidth, kScreenHeight, 0, -1, 1);
            glMatrixMode(GL_MODELVIEW);
            glLoadIdentity();
            glClearColor(0.05f, 0.20f, 0.35f, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT);
            glEnableClientState(GL_VERTEX_ARRAY);
            DrawShapes(title, 255, 220, 120);
            DrawShapes(lesson, 255, 255, 255);
            DrawShapes(hint, 160, 200, 230);
        }
        eglSwapBuffers(config_->eglDisplay, config_->eglSurface);
    }

    // Expects the vertex array to be enabled and no array buffer bound, as Draw has arranged.
    static void DrawShapes(const std::vector<GLshort>& vertices, GLubyte r, GLubyte g, GLubyte b) {
        // An empty lesson id, or one of spaces only, leaves nothing to draw.
        if (vertices.empty())
            return;
        glColor4ub(r, g, b, 255);
        glVertexPointer(2, GL_SHORT, 0, vertices.data());
        // Two values make a vertex, so the count is half the size. GL reads the vector during this
        // call, so it need not outlive it.
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size() / 2));
    }

    std::string lesson_;
    // Shared and not owned, unlike config_, which Enter creates and Exit deletes.
    KeyboardManager* keys_;
    TesselOpenGLConfig* config_;
    bool leaving_;
};

}  // namespace

// userData goes straight to the constructor and must meet its rule on the type. The returned
// pointer owns the application and deletes it with its last copy.
TESSEL_APP_EXPORT boost::shared_ptr<CAppInterface> CreateApp(void* userData) {
    return boost::shared_ptr<CAppInterface>(new Tuvory(userData));
}

// Not for an object that a pointer from CreateApp still owns, which would then be deleted twice.
TESSEL_APP_EXPORT void DestroyApp(CAppInterface* app) { delete app; }
