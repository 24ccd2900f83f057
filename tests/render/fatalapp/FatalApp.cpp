// A module that sets up the display as the application object does and then
// stops on the fatal error screen. Environment:
//   FATALAPP_TRACE  file that receives "create", "enter", "update N", "panic",
//                   "exit" and "destroy" lines
//   FATALAPP_AT     the update that fails (default 1)
#include <GLES/gl.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "AmbrelGX.h"
#include "AmbrelGlue.h"
#include "AppInterface.h"
#include "DisplayMPI.h"
#include "Panic.h"

namespace {

void Trace(const std::string& line) {
    const char* path = getenv("FATALAPP_TRACE");
    if (!path)
        return;
    if (FILE* f = fopen(path, "a")) {
        fprintf(f, "%s\n", line.c_str());
        fclose(f);
    }
}

class FatalApp : public CAppInterface {
public:
    FatalApp() { Trace("create"); }
    ~FatalApp() override { Trace("destroy"); }
    void Enter() override {
        Trace("enter");
        config_ = new TesselOpenGLConfig(5, 8);
        glesDisplay = config_->eglDisplay;
        glesSurface = config_->eglSurface;
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrthox(0, 320 << 16, 240 << 16, 0, -(10 << 16), 1 << 16);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        GX_Init();
        const char* at = getenv("FATALAPP_AT");
        failAt_ = at ? atoi(at) : 1;
    }
    int Update() override {
        Trace("update " + std::to_string(updates_));
        if (updates_++ == failAt_) {
            Trace("panic");
            Panicf("%s, %d: %s\n%s", "kresh/src/File", 81, "m_bIsOpen && a long tail", "Second line.");
        }
        return 0;
    }
    void Exit() override {
        Trace("exit");
        killARenderers();
        delete config_;
        config_ = nullptr;
    }
    void Suspend() override {}
    void Resume() override {}

private:
    TesselOpenGLConfig* config_ = nullptr;
    int updates_ = 0;
    int failAt_ = 1;
};

}  // namespace

TESSEL_APP_EXPORT boost::shared_ptr<CAppInterface> CreateApp(void*) {
    return boost::shared_ptr<CAppInterface>(new FatalApp());
}
