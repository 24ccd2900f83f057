// The console's display and its OpenGL ES configuration.
#pragma once
#include <EGL/egl.h>
#include "TesselTypes.h"

namespace Corvane {
namespace Tessel {

const int kScreenWidth = 320;
const int kScreenHeight = 240;

class CDisplayMPI {
public:
    CDisplayMPI() {}
    bool IsValid() const { return true; }
    U16 GetWidth() const { return kScreenWidth; }
    U16 GetHeight() const { return kScreenHeight; }
};

}  // namespace Tessel
}  // namespace Corvane

// Creates (or shares) the EGL display, a 320 x 240 surface and an OpenGL ES 1.1
// context with a depth buffer of at least 24 bits, and makes them current. The
// handles stay valid while any configuration object lives.
class TesselOpenGLConfig {
public:
    TesselOpenGLConfig(int arg1 = 0, int arg2 = 0);
    ~TesselOpenGLConfig();

    EGLDisplay eglDisplay;
    EGLSurface eglSurface;
    EGLContext eglContext;

private:
    TesselOpenGLConfig(const TesselOpenGLConfig&) = delete;
    TesselOpenGLConfig& operator=(const TesselOpenGLConfig&) = delete;
};

// How many frames have been presented on the screen so far: every
// eglSwapBuffers of every drawer (the modules' renderers, the 2D display
// buffers, the start-up frames) counts one. A renderer that leaves its last
// frame on the surface reads it to learn whether anyone else presented a
// frame since its own.
extern "C" unsigned long TesselFramesPresented();
