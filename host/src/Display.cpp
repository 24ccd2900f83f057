// The screen: one EGL display, surface and OpenGL ES 1.1 context, shared by
// every configuration object. Headless runs draw into a 320 x 240 pbuffer on
// Mesa's surfaceless platform; window runs let SDL2 create the context through
// EGL, so the handles the game reads back are real EGL handles.
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES/gl.h>
#include <SDL.h>
#include <dlfcn.h>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>
#include "DisplayMPI.h"
#include "HostInternal.h"

namespace Host {

namespace {

// users counts the configuration objects sharing the context. A non-null window selects the SDL
// path when a context is opened, and a non-null sdlContext selects the SDL path when it is torn
// down.
struct Screen {
    int users = 0;
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLSurface surface = EGL_NO_SURFACE;
    EGLContext context = EGL_NO_CONTEXT;
    SDL_Window* window = nullptr;
    SDL_GLContext sdlContext = nullptr;
    int scale = 1;
};

Screen s_screen;
std::string s_capturePath;              // where this tick's last presented frame goes, if anywhere
std::vector<unsigned char> s_captured;  // that frame, top-down RGBA
unsigned long s_framesPresented = 0;
// DisplaySurfaceKeepsFrames' answer for the surface open now (-1: not asked).
int s_keepsFrames = -1;

bool OpenHeadless() {
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) {
        fprintf(stderr, "console: EGL has no eglGetPlatformDisplayEXT\n");
        return false;
    }
    EGLDisplay dpy = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (dpy == EGL_NO_DISPLAY || !eglInitialize(dpy, nullptr, nullptr)) {
        fprintf(stderr, "console: cannot open the surfaceless EGL display (0x%x)\n", eglGetError());
        return false;
    }
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint configAttribs[] = {EGL_SURFACE_TYPE,
                                    EGL_PBUFFER_BIT,
                                    EGL_RENDERABLE_TYPE,
                                    EGL_OPENGL_ES_BIT,
                                    EGL_RED_SIZE,
                                    8,
                                    EGL_GREEN_SIZE,
                                    8,
                                    EGL_BLUE_SIZE,
                                    8,
                                    EGL_ALPHA_SIZE,
                                    8,
                                    EGL_DEPTH_SIZE,
                                    24,
                                    EGL_NONE};
    EGLConfig config;
    EGLint count = 0;
    // eglChooseConfig can succeed with zero matches, so count is checked as well as the result.
    if (!eglChooseConfig(dpy, configAttribs, &config, 1, &count) || count < 1) {
        fprintf(stderr, "console: no EGL config for OpenGL ES 1.1 with a 24-bit depth buffer\n");
        eglTerminate(dpy);
        return false;
    }
    const EGLint surfAttribs[] = {EGL_WIDTH, Corvane::Tessel::kScreenWidth, EGL_HEIGHT, Corvane::Tessel::kScreenHeight,
                                  EGL_NONE};
    EGLSurface surf = eglCreatePbufferSurface(dpy, config, surfAttribs);
    const EGLint ctxAttribs[] = {EGL_CONTEXT_CLIENT_VERSION, 1, EGL_NONE};
    EGLContext ctx = eglCreateContext(dpy, config, EGL_NO_CONTEXT, ctxAttribs);
    // Both creations are checked together here, so the clean-up has to test which of the two
    // handles exists before destroying it.
    if (surf == EGL_NO_SURFACE || ctx == EGL_NO_CONTEXT || !eglMakeCurrent(dpy, surf, surf, ctx)) {
        fprintf(stderr, "console: cannot create the OpenGL ES 1.1 context (0x%x)\n", eglGetError());
        if (ctx != EGL_NO_CONTEXT)
            eglDestroyContext(dpy, ctx);
        if (surf != EGL_NO_SURFACE)
            eglDestroySurface(dpy, surf);
        eglTerminate(dpy);
        return false;
    }
    s_screen.display = dpy;
    s_screen.surface = surf;
    s_screen.context = ctx;
    s_screen.scale = 1;
    return true;
}

bool OpenWindowContext() {
    SDL_GLContext ctx = SDL_GL_CreateContext(s_screen.window);
    if (!ctx) {
        fprintf(stderr, "console: cannot create the OpenGL ES 1.1 context: %s\n", SDL_GetError());
        return false;
    }
    SDL_GL_MakeCurrent(s_screen.window, ctx);
    s_screen.sdlContext = ctx;
    // SDL owns these handles. They are read back so that swap queries and the configuration
    // objects work the same way in window and headless runs.
    s_screen.display = eglGetCurrentDisplay();
    s_screen.surface = eglGetCurrentSurface(EGL_DRAW);
    s_screen.context = eglGetCurrentContext();
    if (s_screen.display == EGL_NO_DISPLAY) {
        fprintf(stderr, "console: the window's context was not made through EGL\n");
        return false;
    }
    return true;
}

// The first user opens the context and later ones just raise the count: two objects give users 1,
// then 2, with one opening. A failed opening puts the count back to 0, so the next call tries
// again instead of sharing a context that does not exist.
bool Acquire() {
    if (s_screen.users++ > 0)
        return true;
    s_keepsFrames = -1;
    bool ok = s_screen.window ? OpenWindowContext() : OpenHeadless();
    if (!ok)
        s_screen.users = 0;
    return ok;
}

// Tears down by the path that made the context. With SDL, the EGL display belongs to SDL and is
// not terminated here, and the window stays, so a later Acquire can make a new context on it.
void ReleaseContext() {
    if (s_screen.sdlContext) {
        SDL_GL_MakeCurrent(s_screen.window, nullptr);
        SDL_GL_DeleteContext(s_screen.sdlContext);
        s_screen.sdlContext = nullptr;
    } else if (s_screen.display != EGL_NO_DISPLAY) {
        // Unbound first, because EGL puts off destroying a context or surface while it is current.
        eglMakeCurrent(s_screen.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(s_screen.display, s_screen.context);
        eglDestroySurface(s_screen.display, s_screen.surface);
        eglTerminate(s_screen.display);
    }
    s_screen.display = EGL_NO_DISPLAY;
    s_screen.surface = EGL_NO_SURFACE;
    s_screen.context = EGL_NO_CONTEXT;
    s_keepsFrames = -1;
}

// Works in three steps: accept a surface that already preserves its buffer, check that its config
// permits preserving, then switch it on. A true answer for a window may therefore come from having
// changed the surface.
bool AskSurfaceKeepsFrames() {
    if (s_screen.display == EGL_NO_DISPLAY || s_screen.surface == EGL_NO_SURFACE)
        return false;
    if (!s_screen.window)
        return true;  // a pbuffer: presenting it changes nothing
    EGLint behaviour = 0;
    if (eglQuerySurface(s_screen.display, s_screen.surface, EGL_SWAP_BEHAVIOR, &behaviour) &&
        behaviour == EGL_BUFFER_PRESERVED)
        return true;
    EGLint configId = 0, types = 0, count = 0;
    EGLConfig config;
    if (!eglQuerySurface(s_screen.display, s_screen.surface, EGL_CONFIG_ID, &configId))
        return false;
    // Turns the surface's config number back into an EGLConfig handle, since eglGetConfigAttrib
    // needs the handle. EGL ignores other attributes when a config ID is given, so at most one
    // config matches.
    const EGLint byId[] = {EGL_CONFIG_ID, configId, EGL_NONE};
    if (!eglChooseConfig(s_screen.display, byId, &config, 1, &count) || count < 1 ||
        !eglGetConfigAttrib(s_screen.display, config, EGL_SURFACE_TYPE, &types) ||
        !(types & EGL_SWAP_BEHAVIOR_PRESERVED_BIT))
        return false;
    // The setting is read back after the request, so success is reported from the surface's actual
    // state.
    return eglSurfaceAttrib(s_screen.display, s_screen.surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) &&
           eglQuerySurface(s_screen.display, s_screen.surface, EGL_SWAP_BEHAVIOR, &behaviour) &&
           behaviour == EGL_BUFFER_PRESERVED;
}

void Release() {
    // DisplayReleaseAll can zero the count while configuration objects still exist; their later
    // releases then stop here instead of driving it negative.
    if (s_screen.users <= 0)
        return;
    if (--s_screen.users == 0)
        ReleaseContext();
}

using SwapFn = EGLBoolean (*)(EGLDisplay, EGLSurface);

// This file defines eglSwapBuffers itself, so calling it by name would recurse. The library's own
// function is looked up through a libEGL handle instead and cached once found; a failed lookup is
// tried again on the next call.
SwapFn RealSwap() {
    static SwapFn fn = nullptr;
    if (!fn) {
        // RTLD_NOLOAD yields a handle to the copy already in the process; the plain dlopen is the
        // fallback when there is none.
        void* lib = dlopen("libEGL.so.1", RTLD_NOW | RTLD_NOLOAD);
        if (!lib)
            lib = dlopen("libEGL.so.1", RTLD_NOW);
        if (lib)
            fn = reinterpret_cast<SwapFn>(dlsym(lib, "eglSwapBuffers"));
    }
    return fn;
}

// Reads the frame about to be shown into out (320 x 240 RGBA, rows top-down).
bool ReadCurrentFrame(std::vector<unsigned char>& out) {
    if (s_screen.display == EGL_NO_DISPLAY)
        return false;
    const int w = Corvane::Tessel::kScreenWidth, h = Corvane::Tessel::kScreenHeight;
    int scale = s_screen.scale;
    int fw = w * scale, fh = h * scale;
    // The drawable's real pixel size replaces the computed one, as the two can differ on
    // high-density screens.
    if (s_screen.window)
        SDL_GL_GetDrawableSize(s_screen.window, &fw, &fh);
    std::vector<unsigned char> full(static_cast<size_t>(fw) * fh * 4);
    GLint oldAlign = 4;
    glGetIntegerv(GL_PACK_ALIGNMENT, &oldAlign);
    // Alignment 1 makes rows exactly fw * 4 bytes, as the indexing below assumes. The old value is
    // put back so the game's own GL state is unchanged.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, fw, fh, GL_RGBA, GL_UNSIGNED_BYTE, full.data());
    glPixelStorei(GL_PACK_ALIGNMENT, oldAlign);
    // GL rows come bottom-up; the PNG is top-down, sampled down to 320 x 240.
    out.assign(static_cast<size_t>(w) * h * 4, 0);
    for (int y = 0; y < h; ++y) {
        // Nearest-pixel sampling with a vertical flip. At 640 x 480, fh is 480: y = 0 reads GL row
        // 479 and y = 239 reads row 1, while x = 319 reads column 638.
        int sy = fh - 1 - (y * fh / h);
        for (int x = 0; x < w; ++x) {
            int sx = x * fw / w;
            const unsigned char* src = &full[(static_cast<size_t>(sy) * fw + sx) * 4];
            unsigned char* dst = &out[(static_cast<size_t>(y) * w + x) * 4];
            dst[0] = src[0];
            dst[1] = src[1];
            dst[2] = src[2];
            // Alpha is forced opaque, so whatever blending left in the framebuffer's alpha does
            // not make the picture transparent.
            dst[3] = 255;
        }
    }
    return true;
}

std::function<void(const std::vector<unsigned char>&)> s_frameObserver;

// Swapping replaces an earlier frame, so when a tick presents several times the last one is kept.
// A failed read leaves the previous frame in place.
void CaptureCurrentFrame() {
    std::vector<unsigned char> frame;
    if (ReadCurrentFrame(frame))
        s_captured.swap(frame);
}

}  // namespace

// Has to run before the first Acquire, which picks window or headless by whether the window
// exists. The GL attributes are set before SDL_CreateWindow because SDL uses them in choosing the
// window's pixel format.
bool DisplayOpenWindow(int scale) {
    // On X11, SDL may otherwise use GLX; eglGetCurrentDisplay would then return no display and
    // OpenWindowContext would fail.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    if (scale < 1)
        scale = 1;
    s_screen.window = SDL_CreateWindow("Brinehold", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       Corvane::Tessel::kScreenWidth * scale, Corvane::Tessel::kScreenHeight * scale,
                                       SDL_WINDOW_OPENGL);
    if (!s_screen.window) {
        fprintf(stderr, "console: cannot open a window: %s\n", SDL_GetError());
        return false;
    }
    s_screen.scale = scale;
    return true;
}

void DisplayCloseWindow() {
    // The context goes first, because it is bound to the window being destroyed.
    DisplayReleaseAll();
    if (s_screen.window) {
        SDL_DestroyWindow(s_screen.window);
        s_screen.window = nullptr;
    }
}

bool DisplayHasWindow() { return s_screen.window != nullptr; }

// Asked once per opened context and then cached as 0 or 1. Acquire and ReleaseContext reset the
// cache to -1, so a new surface is queried afresh.
bool DisplaySurfaceKeepsFrames() {
    if (s_keepsFrames < 0)
        s_keepsFrames = AskSurfaceKeepsFrames() ? 1 : 0;
    return s_keepsFrames == 1;
}

void DisplayCaptureInto(const std::string& path) {
    s_capturePath = path;
    // Drops a frame left from an earlier capture, so that an empty buffer at the finish means
    // nothing was presented since this call.
    s_captured.clear();
}

// Does nothing when no capture is pending. Otherwise the path and frame are cleared whether or not
// the write succeeded, so a failure is reported once and not retried.
void DisplayFinishCapture() {
    if (s_capturePath.empty())
        return;
    if (s_captured.empty()) {
        fprintf(stderr, "console: no frame was presented during the tick captured to %s\n", s_capturePath.c_str());
    } else {
        std::string error;
        if (!WritePng(s_capturePath, Corvane::Tessel::kScreenWidth, Corvane::Tessel::kScreenHeight, s_captured.data(),
                      error))
            fprintf(stderr, "console: cannot write capture %s: %s\n", s_capturePath.c_str(), error.c_str());
    }
    s_capturePath.clear();
    s_captured.clear();
}

void DisplayCancelCapture() {
    s_capturePath.clear();
    s_captured.clear();
}

// Closes the context however many users remain. Zeroing the count also lets a later Acquire open a
// new one.
void DisplayReleaseAll() {
    if (s_screen.users > 0) {
        s_screen.users = 0;
        ReleaseContext();
    }
}

}  // namespace Host

// The two size arguments are ignored. If opening fails, the handles stay at their EGL_NO_ values,
// which tells the destructor that this object holds no share to release.
TesselOpenGLConfig::TesselOpenGLConfig(int, int)
    : eglDisplay(EGL_NO_DISPLAY), eglSurface(EGL_NO_SURFACE), eglContext(EGL_NO_CONTEXT) {
    if (Host::Acquire()) {
        eglDisplay = Host::s_screen.display;
        eglSurface = Host::s_screen.surface;
        eglContext = Host::s_screen.context;
    }
}

TesselOpenGLConfig::~TesselOpenGLConfig() {
    if (eglDisplay != EGL_NO_DISPLAY)
        Host::Release();
}

// Capture and observer work independently, and with neither set no pixels are read back, which
// spares ordinary frames the cost of glReadPixels.
void Host::NotifyFrameSwap() {
    if (!s_capturePath.empty())
        CaptureCurrentFrame();
    if (s_frameObserver) {
        std::vector<unsigned char> frame;
        if (ReadCurrentFrame(frame))
            s_frameObserver(frame);
    }
}

void Host::SetFrameObserver(const std::function<void(const std::vector<unsigned char>&)>& observer) {
    s_frameObserver = observer;
}

// Every module's buffer swap passes through here, so the platform can keep the
// frames that --capture asks for. The platform library comes before libEGL in
// the application manager's link order, so this definition is the one the
// modules bind to.
extern "C" __attribute__((visibility("default"))) EGLBoolean eglSwapBuffers(EGLDisplay dpy, EGLSurface surface) {
    ++Host::s_framesPresented;
    // Done before the real swap, because the back buffer's contents are undefined afterwards
    // unless the surface preserves them.
    Host::NotifyFrameSwap();
    Host::SwapFn real = Host::RealSwap();
    if (!real)
        return EGL_FALSE;
    return real(dpy, surface);
}

// Counts calls to eglSwapBuffers, including those where the real swap fails or cannot be found.
extern "C" __attribute__((visibility("default"))) unsigned long TesselFramesPresented() {
    return Host::s_framesPresented;
}
