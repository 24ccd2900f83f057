// A small application used by the host tests. What it does is set by
// environment variables, and it writes every call it receives to a trace file:
//   TESTAPP_TRACE   the trace file (appended to)
//   TESTAPP         actions of the first application, "ACTION@UPDATE,..."
//   TESTAPP_CHILD   actions of a pushed application
//   TESTAPP_CLEAR   the mask of key-manager bits cleared after each update (hex)
//   TESTAPP_SOUND   the sound file the sound action plays
// Actions: push (push this module with the argument "child"), pop, sleep (wait
// with TaskSleep(1) until 1000 ms have passed), and at every update: keys,
// touch, draw (a blue screen with a red rectangle at x 10..109, y 20..69),
// sound (starts TESTAPP_SOUND again, as a title may start an effect).
#include <GLES/gl.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include "AppManager.h"
#include "AudioMPI.h"
#include "DisplayMPI.h"
#include "KernelMPI.h"
#include "KeyboardManager.h"
#include "TouchEventQueue.h"

namespace {

using namespace Corvane::Tessel;

std::string Env(const char* name) {
    const char* v = getenv(name);
    return v ? v : "";
}

class TestApp : public CAppInterface {
public:
    explicit TestApp(void* arg)
        : name_(arg ? static_cast<Glib::ustring*>(arg)->raw() : "root"), updates_(0), config_(nullptr) {
        std::string list = Env(name_ == "root" ? "TESTAPP" : "TESTAPP_CHILD");
        size_t pos = 0;
        while (pos < list.size()) {
            size_t comma = list.find(',', pos);
            std::string item = list.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos);
            size_t at = item.find('@');
            if (at == std::string::npos)
                everyUpdate_[item] = true;
            else
                actions_.emplace(atoi(item.c_str() + at + 1), item.substr(0, at));
            if (comma == std::string::npos)
                break;
            pos = comma + 1;
        }
        std::string clear = Env("TESTAPP_CLEAR");
        clearMask_ = clear.empty() ? 0xFFFFFFFFu : static_cast<U32>(strtoul(clear.c_str(), nullptr, 16));
        Trace("create");
    }
    ~TestApp() override { Trace("destroy"); }

    void Enter() override {
        Trace("enter");
        if (!KeyboardManager::keyManager)
            KeyboardManager::keyManager = new KeyboardManager();
        CEventMPI events;
        events.RegisterEventListener(KeyboardManager::keyManager, 0);
        events.RegisterEventListener(&touch_, 0);
        config_ = new TesselOpenGLConfig(5, 8);
    }

    int Update() override {
        CKernelMPI kernel;
        U32 start = kernel.GetElapsedTimeAsMSecs();
        Trace("update " + std::to_string(updates_) + " ms " + std::to_string(start));
        auto range = actions_.equal_range(updates_);
        for (auto it = range.first; it != range.second; ++it) {
            const std::string& a = it->second;
            if (a == "push") {
                Glib::ustring arg = "child";
                CAppManager::Instance()->PushApp(Env("TESTAPP_SELF"), &arg);
            } else if (a == "pushmissing") {
                Glib::ustring arg = "ghost";
                CAppManager::Instance()->PushApp("/nonexistent/Ghost.so", &arg);
            } else if (a == "pop") {
                CAppManager::Instance()->PopApp();
            } else if (a == "sleep") {
                while (kernel.GetElapsedTimeAsMSecs() - start < 1000)
                    kernel.TaskSleep(1);
                Trace("slept " + std::to_string(kernel.GetElapsedTimeAsMSecs() - start));
            }
        }
        if (everyUpdate_.count("keys")) {
            KeyboardManager* k = KeyboardManager::keyManager;
            char line[96];
            snprintf(line, sizeof line, "keys %x %x %x", k->getButtonState(), k->getButtonPressedMask(),
                     k->getButtonReleasedMask());
            Trace(line);
            k->clearButtonPressedMask(k->getButtonPressedMask() & clearMask_);
            k->clearButtonReleasedMask(k->getButtonReleasedMask() & clearMask_);
        }
        if (everyUpdate_.count("touch")) {
            for (const tTouchData& t : *touch_.GetQueue())
                Trace("touch " + std::to_string(t.touchState) + " " + std::to_string(t.x) + " " + std::to_string(t.y));
        }
        if (everyUpdate_.count("draw"))
            Draw();
        if (everyUpdate_.count("sound")) {
            CAudioMPI audio;
            audio.StartAudio(Env("TESTAPP_SOUND"), 255, 128, 0, nullptr, 0, 0);
        }
        ++updates_;
        return 0;
    }

    void Exit() override {
        Trace("exit");
        CEventMPI events;
        events.UnregisterEventListener(&touch_);
        events.UnregisterEventListener(KeyboardManager::keyManager);
        delete config_;
        config_ = nullptr;
    }
    void Suspend() override { Trace("suspend"); }
    void Resume() override { Trace("resume"); }

private:
    void Trace(const std::string& what) {
        std::string path = Env("TESTAPP_TRACE");
        if (path.empty())
            return;
        if (FILE* f = fopen(path.c_str(), "a")) {
            fprintf(f, "%s %s\n", name_.c_str(), what.c_str());
            fclose(f);
        }
    }

    void Draw() {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrthox(0, 320 << 16, 240 << 16, 0, -(10 << 16), 1 << 16);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glClearColor(0, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        const GLshort quad[] = {10, 20, 110, 20, 10, 70, 110, 70};
        glEnableClientState(GL_VERTEX_ARRAY);
        glVertexPointer(2, GL_SHORT, 0, quad);
        glColor4ub(255, 0, 0, 255);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        glDisableClientState(GL_VERTEX_ARRAY);
        eglSwapBuffers(config_->eglDisplay, config_->eglSurface);
    }

    std::string name_;
    int updates_;
    std::multimap<int, std::string> actions_;
    std::map<std::string, bool> everyUpdate_;
    U32 clearMask_;
    CTouchEventQueue touch_;
    TesselOpenGLConfig* config_;
};

}  // namespace

TESSEL_APP_EXPORT boost::shared_ptr<CAppInterface> CreateApp(void* arg) {
    return boost::shared_ptr<CAppInterface>(new TestApp(arg));
}
