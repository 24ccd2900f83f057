// Images in memory and the 2D display buffers. A 2D application draws each
// frame into a display buffer on the CPU; showing it brings a texture up to
// date with the buffer and draws a full-screen quad from it on the shared GL
// ES 1.1 screen. Applications redraw their whole buffer every tick though
// most of it stays the same, so the buffer is compared with what the texture
// holds: only the tiles that changed are sent, only they are drawn when the
// surface still holds the frame shown last, and an unchanged frame is
// presented as it stands. The game underneath sets its projection
// and most of its GL state only once, so everything touched here is read
// first and put back afterwards.
#include "BlitBuffer.h"
#include <GLES/gl.h>
#include <png.h>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>
#include "DisplayMPI.h"
#include "HostInternal.h"
#include "HostRuntime.h"

struct CBlitBuffer::Pixels {
    int width = 0;
    int height = 0;
    std::vector<U8> rgba;
};

struct tDisplayBuffer {
    boost::shared_ptr<CBlitBuffer::Pixels> pixels;
};

namespace {

const int kMaxSide = 4096;
// The smallest power-of-two texture that holds the screen: GL ES 1.1 has no
// other sizes.
const int kTexWidth = 512;
const int kTexHeight = 256;

struct Manager {
    TesselOpenGLConfig* config = nullptr;
    std::vector<std::unique_ptr<tDisplayBuffer>> buffers;
    size_t next = 0;
    size_t handedOut = 0;  // the buffer getNextHandle gave last: the one drawn into
    GLuint texture = 0;
    int zOrder = 0;
    // What the texture holds, rows top-down: the pixels last sent, which are
    // those of the frame last shown. Empty while the texture holds nothing.
    std::vector<U8> sent;
    // The surface holds the frame last drawn from the texture while nobody
    // presented another since (the platform's count of presented frames has
    // moved by our own swaps only) and presenting keeps a surface's pixels.
    bool drawn = false;
    EGLSurface drawnOn = EGL_NO_SURFACE;
    unsigned long presentedAfter = 0;
    std::vector<U8> packed;  // a changed rectangle's rows, side by side, for sending
};

Manager s_manager;
Host::TwoDCounts s_counts;
bool s_wholeFrames = false;

boost::shared_ptr<CBlitBuffer::Pixels> NewPixels(int width, int height) {
    boost::shared_ptr<CBlitBuffer::Pixels> p(new CBlitBuffer::Pixels);
    p->width = width;
    p->height = height;
    p->rgba.assign(static_cast<size_t>(width) * height * 4, 0);
    return p;
}

// The first pixel from c on (before n) whose alpha is not a (0 or 255), or
// n; eight pixels are looked at together while they all have it.
int RunOfAlpha(const U8* rgba, int c, int n, unsigned a) {
    const uint64_t mask = 0xFF000000FF000000ull, want = a ? mask : 0;  // two pixels' alpha bytes
    for (; c + 8 <= n; c += 8) {
        uint64_t v[4];
        memcpy(v, rgba + 4 * c, sizeof v);
        if (((v[0] & mask) ^ want) | ((v[1] & mask) ^ want) | ((v[2] & mask) ^ want) | ((v[3] & mask) ^ want))
            break;
    }
    while (c < n && rgba[4 * c + 3] == a)
        ++c;
    return c;
}

}  // namespace

CBlitBuffer::CBlitBuffer() {}
CBlitBuffer::~CBlitBuffer() {}
CBlitBuffer::CBlitBuffer(const CBlitBuffer& other) : pixels_(other.pixels_) {}
CBlitBuffer& CBlitBuffer::operator=(const CBlitBuffer& other) {
    pixels_ = other.pixels_;
    return *this;
}

bool CBlitBuffer::createFromPng(const Glib::ustring& path) {
    pixels_.reset();
    png_image image;
    memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        fprintf(stderr, "console: cannot read image %s: %s\n", path.c_str(), image.message);
        return false;
    }
    if (image.width < 1 || image.height < 1 || image.width > kMaxSide || image.height > kMaxSide) {
        fprintf(stderr, "console: image %s is %u x %u, larger than %d x %d\n", path.c_str(), image.width, image.height,
                kMaxSide, kMaxSide);
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    boost::shared_ptr<Pixels> p = NewPixels(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, p->rgba.data(), 0, nullptr)) {
        fprintf(stderr, "console: cannot read image %s: %s\n", path.c_str(), image.message);
        png_image_free(&image);
        return false;
    }
    pixels_ = p;
    return true;
}

bool CBlitBuffer::createNew(int width, int height) {
    pixels_.reset();
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide)
        return false;
    pixels_ = NewPixels(width, height);
    return true;
}

bool CBlitBuffer::setFromDisplayHandle(tDisplayHandle handle) {
    pixels_.reset();
    for (auto& b : s_manager.buffers) {
        if (b.get() == handle && handle) {
            pixels_ = b->pixels;
            return true;
        }
    }
    return false;
}

int CBlitBuffer::getWidth() const { return pixels_ ? pixels_->width : 0; }
int CBlitBuffer::getHeight() const { return pixels_ ? pixels_->height : 0; }
bool CBlitBuffer::isEmpty() const { return !pixels_ || pixels_->width == 0; }
const U8* CBlitBuffer::getPixels() const { return isEmpty() ? nullptr : pixels_->rgba.data(); }

void CBlitBuffer::blitFromBuffer(const CBlitBuffer& source, const Corvane::Tessel::tRect& rect, int x, int y,
                                 bool alpha) {
    if (isEmpty() || source.isEmpty())
        return;
    const Pixels& src = *source.pixels_;
    Pixels& dst = *pixels_;
    // The part of the rectangle inside the source, then inside the target.
    int left = std::max<int>(rect.left, 0), top = std::max<int>(rect.top, 0);
    int right = std::min<int>(rect.right, src.width), bottom = std::min<int>(rect.bottom, src.height);
    int dx = x + (left - rect.left), dy = y + (top - rect.top);
    if (dx < 0) {
        left -= dx;
        dx = 0;
    }
    if (dy < 0) {
        top -= dy;
        dy = 0;
    }
    right = std::min(right, left + (dst.width - dx));
    bottom = std::min(bottom, top + (dst.height - dy));
    if (right <= left || bottom <= top)
        return;
    const size_t rowBytes = static_cast<size_t>(right - left) * 4;
    // A buffer blitted into itself reads the rectangle as it was before.
    std::vector<U8> copy;
    const U8* from = src.rgba.data();
    size_t fromStride = static_cast<size_t>(src.width) * 4;
    if (source.pixels_ == pixels_) {
        copy.resize(rowBytes * (bottom - top));
        for (int r = top; r < bottom; ++r)
            memcpy(&copy[rowBytes * (r - top)], &src.rgba[(static_cast<size_t>(r) * src.width + left) * 4], rowBytes);
        from = copy.data();
        fromStride = rowBytes;
        bottom -= top;
        top = 0;
        right -= left;
        left = 0;
    }
    for (int r = top; r < bottom; ++r) {
        const U8* s = from + static_cast<size_t>(r) * fromStride + static_cast<size_t>(left) * 4;
        U8* d = &dst.rgba[(static_cast<size_t>(dy + (r - top)) * dst.width + dx) * 4];
        if (!alpha) {
            memcpy(d, s, rowBytes);
            continue;
        }
        const int n = right - left;
        for (int c = 0; c < n;) {
            const unsigned a = s[4 * c + 3];
            // The blend below gives an opaque source pixel itself and leaves
            // the target as it is under a clear one, to the bit; runs of
            // either (most of every picture) are copied or passed over whole.
            if (a == 255u || a == 0u) {
                const int end = RunOfAlpha(s, c + 1, n, a);
                if (a == 255u)
                    memcpy(d + 4 * c, s + 4 * c, static_cast<size_t>(end - c) * 4);
                c = end;
                continue;
            }
            // Colour as glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            // coverage adds up as when laying one sheet over another.
            const unsigned na = 255u - a;
            U8* p = d + 4 * c;
            const U8* q = s + 4 * c;
            p[0] = static_cast<U8>((q[0] * a + p[0] * na + 127u) / 255u);
            p[1] = static_cast<U8>((q[1] * a + p[1] * na + 127u) / 255u);
            p[2] = static_cast<U8>((q[2] * a + p[2] * na + 127u) / 255u);
            p[3] = static_cast<U8>((a * 255u + p[3] * na + 127u) / 255u);
            ++c;
        }
    }
}

namespace {

// The GL state that drawing the quad changes, as it was before.
struct SavedGl {
    GLint matrixMode = GL_MODELVIEW;
    GLfloat projection[16], modelview[16], textureMatrix[16];
    GLint viewport[4], scissorBox[4];
    GLint activeTexture = GL_TEXTURE0, clientActiveTexture = GL_TEXTURE0;
    GLint textureBinding = 0, texEnvMode = GL_MODULATE;
    GLint arrayBuffer = 0;
    GLboolean colorMask[4];
    std::vector<std::pair<GLenum, GLboolean>> caps;
    std::vector<GLboolean> unitTexture2D, unitTexCoordArray;
    GLboolean vertexArray = GL_FALSE, colorArray = GL_FALSE, normalArray = GL_FALSE;
    struct Pointer {
        GLint size = 4, type = GL_FLOAT, stride = 0, buffer = 0;
        GLvoid* pointer = nullptr;
    } vertex, texCoord;
};

void ReadPointer(GLenum size, GLenum type, GLenum stride, GLenum buffer, GLenum pointer, SavedGl::Pointer& p) {
    glGetIntegerv(size, &p.size);
    glGetIntegerv(type, &p.type);
    glGetIntegerv(stride, &p.stride);
    glGetIntegerv(buffer, &p.buffer);
    glGetPointerv(pointer, &p.pointer);
}

void Save(SavedGl& s, GLint units) {
    glGetIntegerv(GL_MATRIX_MODE, &s.matrixMode);
    glGetFloatv(GL_PROJECTION_MATRIX, s.projection);
    glGetFloatv(GL_MODELVIEW_MATRIX, s.modelview);
    glGetIntegerv(GL_VIEWPORT, s.viewport);
    glGetIntegerv(GL_SCISSOR_BOX, s.scissorBox);
    glGetIntegerv(GL_ACTIVE_TEXTURE, &s.activeTexture);
    glGetIntegerv(GL_CLIENT_ACTIVE_TEXTURE, &s.clientActiveTexture);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &s.arrayBuffer);
    glGetBooleanv(GL_COLOR_WRITEMASK, s.colorMask);
    GLint clipPlanes = 0;
    glGetIntegerv(GL_MAX_CLIP_PLANES, &clipPlanes);
    std::vector<GLenum> caps = {
        GL_BLEND,          GL_DEPTH_TEST, GL_ALPHA_TEST, GL_STENCIL_TEST,   GL_SCISSOR_TEST,
        GL_CULL_FACE,      GL_LIGHTING,   GL_FOG,        GL_COLOR_LOGIC_OP, GL_SAMPLE_ALPHA_TO_COVERAGE,
        GL_SAMPLE_COVERAGE};
    for (GLint i = 0; i < clipPlanes; ++i)
        caps.push_back(static_cast<GLenum>(GL_CLIP_PLANE0 + i));
    for (GLenum c : caps)
        s.caps.emplace_back(c, glIsEnabled(c));
    s.unitTexture2D.resize(static_cast<size_t>(units));
    s.unitTexCoordArray.resize(static_cast<size_t>(units));
    for (GLint u = 0; u < units; ++u) {
        glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + u));
        glClientActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + u));
        s.unitTexture2D[u] = glIsEnabled(GL_TEXTURE_2D);
        s.unitTexCoordArray[u] = glIsEnabled(GL_TEXTURE_COORD_ARRAY);
    }
    glActiveTexture(GL_TEXTURE0);
    glClientActiveTexture(GL_TEXTURE0);
    glGetFloatv(GL_TEXTURE_MATRIX, s.textureMatrix);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &s.textureBinding);
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &s.texEnvMode);
    s.vertexArray = glIsEnabled(GL_VERTEX_ARRAY);
    s.colorArray = glIsEnabled(GL_COLOR_ARRAY);
    s.normalArray = glIsEnabled(GL_NORMAL_ARRAY);
    ReadPointer(GL_VERTEX_ARRAY_SIZE, GL_VERTEX_ARRAY_TYPE, GL_VERTEX_ARRAY_STRIDE, GL_VERTEX_ARRAY_BUFFER_BINDING,
                GL_VERTEX_ARRAY_POINTER, s.vertex);
    ReadPointer(GL_TEXTURE_COORD_ARRAY_SIZE, GL_TEXTURE_COORD_ARRAY_TYPE, GL_TEXTURE_COORD_ARRAY_STRIDE,
                GL_TEXTURE_COORD_ARRAY_BUFFER_BINDING, GL_TEXTURE_COORD_ARRAY_POINTER, s.texCoord);
}

void SetCap(GLenum cap, GLboolean on) {
    if (on)
        glEnable(cap);
    else
        glDisable(cap);
}

void SetArray(GLenum array, GLboolean on) {
    if (on)
        glEnableClientState(array);
    else
        glDisableClientState(array);
}

void Restore(const SavedGl& s, GLint units) {
    // Unit 0 first, then every unit's enables, then the active units.
    glActiveTexture(GL_TEXTURE0);
    glClientActiveTexture(GL_TEXTURE0);
    glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(s.texCoord.buffer));
    glTexCoordPointer(s.texCoord.size, static_cast<GLenum>(s.texCoord.type), s.texCoord.stride, s.texCoord.pointer);
    glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(s.vertex.buffer));
    glVertexPointer(s.vertex.size, static_cast<GLenum>(s.vertex.type), s.vertex.stride, s.vertex.pointer);
    glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(s.arrayBuffer));
    SetArray(GL_VERTEX_ARRAY, s.vertexArray);
    SetArray(GL_COLOR_ARRAY, s.colorArray);
    SetArray(GL_NORMAL_ARRAY, s.normalArray);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, s.texEnvMode);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(s.textureBinding));
    glMatrixMode(GL_TEXTURE);
    glLoadMatrixf(s.textureMatrix);
    for (GLint u = 0; u < units; ++u) {
        glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + u));
        glClientActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + u));
        SetCap(GL_TEXTURE_2D, s.unitTexture2D[u]);
        SetArray(GL_TEXTURE_COORD_ARRAY, s.unitTexCoordArray[u]);
    }
    glActiveTexture(static_cast<GLenum>(s.activeTexture));
    glClientActiveTexture(static_cast<GLenum>(s.clientActiveTexture));
    for (auto& c : s.caps)
        SetCap(c.first, c.second);
    glColorMask(s.colorMask[0], s.colorMask[1], s.colorMask[2], s.colorMask[3]);
    glViewport(s.viewport[0], s.viewport[1], s.viewport[2], s.viewport[3]);
    glScissor(s.scissorBox[0], s.scissorBox[1], s.scissorBox[2], s.scissorBox[3]);
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(s.projection);
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(s.modelview);
    glMatrixMode(static_cast<GLenum>(s.matrixMode));
}

// A rectangle of the screen, {left, top} inclusive, {right, bottom}
// exclusive, in buffer pixels.
struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// The screen in tiles of 16 x 16 pixels. A frame's change is the tiles in
// which now differs from before, as rectangles: each strip's runs of changed
// tiles, a run joined with the same run of the strip above it (a side of a
// shape, a line of text). More than kMaxRects of them (a change scattered
// everywhere) make one rectangle round all the changed tiles.
const int kTile = 16;
const int kTilesX = Corvane::Tessel::kScreenWidth / kTile, kTilesY = Corvane::Tessel::kScreenHeight / kTile;
static_assert(kTilesX * kTile == Corvane::Tessel::kScreenWidth && kTilesY * kTile == Corvane::Tessel::kScreenHeight,
              "the screen is made of whole tiles");
const int kMaxRects = 16;

// Fills out (room for kMaxRects) and returns how many rectangles it holds;
// 0 when now is before.
int ChangedRects(const U8* now, const U8* before, Rect* out) {
    const int w = Corvane::Tessel::kScreenWidth, h = Corvane::Tessel::kScreenHeight;
    const size_t rowBytes = static_cast<size_t>(w) * 4, tileBytes = kTile * 4;
    bool changed[kTilesY][kTilesX] = {};
    bool any = false;
    for (int y = 0; y < h; ++y) {
        const U8* a = now + rowBytes * y;
        const U8* b = before + rowBytes * y;
        if (memcmp(a, b, rowBytes) == 0)
            continue;
        any = true;
        bool* strip = changed[y / kTile];
        for (int tx = 0; tx < kTilesX; ++tx)
            if (!strip[tx] && memcmp(a + tileBytes * tx, b + tileBytes * tx, tileBytes) != 0)
                strip[tx] = true;
    }
    if (!any)
        return 0;
    int count = 0;
    bool tooMany = false;
    Rect round{w, h, 0, 0};
    // The runs of the strip above: their first and last tile and rectangle.
    struct Run {
        int first, end, rect;
    };
    Run above[kTilesX], here[kTilesX];
    int aboveCount = 0;
    for (int ty = 0; ty < kTilesY; ++ty) {
        int hereCount = 0;
        for (int tx = 0; tx < kTilesX;) {
            if (!changed[ty][tx]) {
                ++tx;
                continue;
            }
            const int first = tx;
            while (tx < kTilesX && changed[ty][tx])
                ++tx;
            round = Rect{std::min(round.left, first * kTile), std::min(round.top, ty * kTile),
                         std::max(round.right, tx * kTile), (ty + 1) * kTile};
            int rect = -1;
            for (int i = 0; i < aboveCount && rect < 0; ++i)
                if (above[i].first == first && above[i].end == tx)
                    rect = above[i].rect;
            if (rect >= 0) {
                out[rect].bottom = (ty + 1) * kTile;
            } else if (count < kMaxRects) {
                rect = count++;
                out[rect] = Rect{first * kTile, ty * kTile, tx * kTile, (ty + 1) * kTile};
            } else {
                tooMany = true;
            }
            here[hereCount++] = Run{first, tx, rect};
        }
        std::copy(here, here + hereCount, above);
        aboveCount = hereCount;
    }
    if (tooMany) {
        out[0] = round;
        return 1;
    }
    return count;
}

// Sends the rectangle r of the pixels into the texture (bound) and into
// what the manager remembers it holds.
void Send(const CBlitBuffer::Pixels& px, const Rect& r) {
    const int w = Corvane::Tessel::kScreenWidth;
    const size_t rowBytes = static_cast<size_t>(w) * 4, width = static_cast<size_t>(r.right - r.left) * 4;
    const U8* from = &px.rgba[rowBytes * r.top];
    if (r.left != 0 || r.right != w) {
        // GL ES 1.1 reads rows that follow each other: the rectangle's rows
        // are packed side by side first.
        s_manager.packed.resize(width * (r.bottom - r.top));
        for (int y = r.top; y < r.bottom; ++y)
            memcpy(&s_manager.packed[width * (y - r.top)], &px.rgba[rowBytes * y + 4 * r.left], width);
        from = s_manager.packed.data();
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, r.left, r.top, r.right - r.left, r.bottom - r.top, GL_RGBA, GL_UNSIGNED_BYTE,
                    from);
    for (int y = r.top; y < r.bottom; ++y)
        memcpy(&s_manager.sent[rowBytes * y + 4 * r.left], &px.rgba[rowBytes * y + 4 * r.left], width);
    s_counts.bytesSent += width * (r.bottom - r.top);
}

// Brings the texture up to date with px (sending the rectangles that
// changed) and draws the screen's quad from it: in them when the surface
// holds the frame drawn last (the rest of it shows what it showed), else
// the whole of it. Every pixel drawn comes from the same quad, so a pixel
// shows the same whether or not it was drawn in a rectangle.
void DrawScreen(const CBlitBuffer::Pixels& px, GLint units, const Rect* rects, int rectCount, bool whole) {
    const int w = Corvane::Tessel::kScreenWidth, h = Corvane::Tessel::kScreenHeight;
    EGLint surfaceW = w, surfaceH = h;
    if (s_manager.config && s_manager.config->eglDisplay != EGL_NO_DISPLAY) {
        eglQuerySurface(s_manager.config->eglDisplay, s_manager.config->eglSurface, EGL_WIDTH, &surfaceW);
        eglQuerySurface(s_manager.config->eglDisplay, s_manager.config->eglSurface, EGL_HEIGHT, &surfaceH);
    }
    for (auto& c : {GL_BLEND, GL_DEPTH_TEST, GL_ALPHA_TEST, GL_STENCIL_TEST, GL_SCISSOR_TEST, GL_CULL_FACE, GL_LIGHTING,
                    GL_FOG, GL_COLOR_LOGIC_OP, GL_SAMPLE_ALPHA_TO_COVERAGE, GL_SAMPLE_COVERAGE})
        glDisable(c);
    GLint clipPlanes = 0;
    glGetIntegerv(GL_MAX_CLIP_PLANES, &clipPlanes);
    for (GLint i = 0; i < clipPlanes; ++i)
        glDisable(static_cast<GLenum>(GL_CLIP_PLANE0 + i));
    for (GLint u = units - 1; u >= 0; --u) {
        glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + u));
        glClientActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + u));
        glDisable(GL_TEXTURE_2D);
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    }
    // Units are now 0.
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glViewport(0, 0, surfaceW, surfaceH);
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();

    if (s_manager.texture == 0) {
        glGenTextures(1, &s_manager.texture);
        glBindTexture(GL_TEXTURE_2D, s_manager.texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kTexWidth, kTexHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    } else {
        glBindTexture(GL_TEXTURE_2D, s_manager.texture);
    }
    GLint unpack = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &unpack);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    for (int i = 0; i < rectCount; ++i)
        Send(px, rects[i]);
    glPixelStorei(GL_UNPACK_ALIGNMENT, unpack);
    glEnable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);

    // Buffer row 0 is the top of the screen.
    const GLfloat sMax = static_cast<GLfloat>(w) / kTexWidth, tMax = static_cast<GLfloat>(h) / kTexHeight;
    const GLfloat vertices[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    const GLfloat texCoords[] = {0, tMax, sMax, tMax, 0, 0, sMax, 0};
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, vertices);
    glTexCoordPointer(2, GL_FLOAT, 0, texCoords);
    if (whole) {
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        return;
    }
    // Each rectangle in surface pixels, a pixel wider all round than the pixels
    // whose centres sample it, so that a scaled window rounding a texel
    // boundary either way is still covered.
    glEnable(GL_SCISSOR_TEST);
    for (int i = 0; i < rectCount; ++i) {
        const Rect& r = rects[i];
        const int x0 = std::max(0, r.left * surfaceW / w - 1);
        const int x1 = std::min<int>(surfaceW, (r.right * surfaceW + w - 1) / w + 1);
        const int y0 = std::max(0, r.top * surfaceH / h - 1);
        const int y1 = std::min<int>(surfaceH, (r.bottom * surfaceH + h - 1) / h + 1);
        glScissor(x0, surfaceH - y1, x1 - x0, y1 - y0);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }
}

}  // namespace

bool C2DBufferManager::init2D(int zOrder, int numBuffers) {
    if (s_manager.config)
        return true;
    static bool hooked = false;
    if (!hooked) {
        // The screen goes away with the run; the buffers go first.
        hooked = true;
        Host::AddShutdownHook(&C2DBufferManager::cleanup2D);
    }
    s_manager.config = new TesselOpenGLConfig();
    if (s_manager.config->eglDisplay == EGL_NO_DISPLAY) {
        fprintf(stderr, "console: no screen for 2D display buffers\n");
        delete s_manager.config;
        s_manager.config = nullptr;
        return false;
    }
    int n = std::min(std::max(numBuffers, 1), 4);
    s_manager.buffers.clear();
    for (int i = 0; i < n; ++i) {
        std::unique_ptr<tDisplayBuffer> b(new tDisplayBuffer);
        b->pixels = NewPixels(Corvane::Tessel::kScreenWidth, Corvane::Tessel::kScreenHeight);
        s_manager.buffers.push_back(std::move(b));
    }
    s_manager.next = 0;
    s_manager.handedOut = 0;
    s_manager.zOrder = zOrder;
    s_manager.sent.clear();
    s_manager.drawn = false;
    return true;
}

tDisplayHandle C2DBufferManager::getNextHandle() {
    if (s_manager.buffers.empty())
        return kInvalidDisplayHandle;
    s_manager.handedOut = s_manager.next;
    return s_manager.buffers[s_manager.next].get();
}

int C2DBufferManager::swapBuffers() {
    if (!s_manager.config || s_manager.buffers.empty())
        return -1;
    // An application that shows a frame in between (a pressed button taken
    // down) draws its next frame into the buffer it was handed last, so that
    // is the one shown, not whichever comes next in turn.
    const CBlitBuffer::Pixels& px = *s_manager.buffers[s_manager.handedOut]->pixels;
    const int w = Corvane::Tessel::kScreenWidth, h = Corvane::Tessel::kScreenHeight;
    const EGLDisplay display = s_manager.config->eglDisplay;
    const EGLSurface surface = s_manager.config->eglSurface;
    const unsigned long presented = TesselFramesPresented();
    const bool surfaceHoldsIt = !s_wholeFrames && s_manager.drawn && s_manager.drawnOn == surface &&
                                s_manager.presentedAfter == presented && Host::DisplaySurfaceKeepsFrames();
    Rect rects[kMaxRects];
    int rectCount = 0;
    if (s_manager.sent.empty() || s_wholeFrames) {
        s_manager.sent.resize(static_cast<size_t>(w) * h * 4);
        rects[rectCount++] = Rect{0, 0, w, h};
    } else {
        rectCount = ChangedRects(px.rgba.data(), s_manager.sent.data(), rects);
    }
    ++s_counts.shown;
    // A frame the surface already shows is presented as it stands: nothing
    // is sent or drawn, and the GL state is not touched.
    if (rectCount > 0 || !surfaceHoldsIt) {
        GLint units = 1;
        glGetIntegerv(GL_MAX_TEXTURE_UNITS, &units);
        units = std::max(1, std::min(units, 8));
        SavedGl saved;
        Save(saved, units);
        DrawScreen(px, units, rects, rectCount, !surfaceHoldsIt);
        Restore(saved, units);
        ++s_counts.drawn;
        s_counts.partial += surfaceHoldsIt;
        s_manager.drawn = true;
        s_manager.drawnOn = surface;
    }
    s_manager.next = (s_manager.handedOut + 1) % s_manager.buffers.size();
    const bool ok = eglSwapBuffers(display, surface) == EGL_TRUE;
    // Our swap counts one presented frame when it goes through the
    // platform's; otherwise nobody can tell whether another drawer showed a
    // frame in between, and every frame is drawn whole.
    const unsigned long after = TesselFramesPresented();
    s_manager.presentedAfter = after;
    if (!ok || after != presented + 1)
        s_manager.drawn = false;
    return ok ? 0 : -1;
}

void C2DBufferManager::cleanup2D() {
    if (!s_manager.config)
        return;
    if (s_manager.texture && eglGetCurrentContext() == s_manager.config->eglContext)
        glDeleteTextures(1, &s_manager.texture);
    s_manager.texture = 0;
    // The copies go with the buffers: a lesson left gives its memory back.
    std::vector<U8>().swap(s_manager.sent);
    std::vector<U8>().swap(s_manager.packed);
    s_manager.drawn = false;
    s_manager.buffers.clear();
    s_manager.next = 0;
    s_manager.handedOut = 0;
    delete s_manager.config;
    s_manager.config = nullptr;
}

Host::TwoDCounts Host::Get2DCounts() { return s_counts; }
void Host::Set2DWholeFrames(bool whole) { s_wholeFrames = whole; }
