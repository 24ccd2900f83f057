// The application stack. Changes asked for during an application's callback
// take effect once that callback has returned, in the order they were asked.
#include "AppManager.h"
#include <dlfcn.h>
#include <cstdio>
#include <deque>
#include <memory>
#include <vector>
#include "HostInternal.h"

namespace {

struct RunningApp {
    std::string path;
    boost::shared_ptr<CAppInterface> app;
};

struct PendingOp {
    bool push;
    std::string path;
    bool hasArg;
    Glib::ustring arg;
};

std::vector<RunningApp> s_stack;
std::deque<PendingOp> s_pending;
int s_inCallback = 0;

struct CallbackScope {
    CallbackScope() { ++s_inCallback; }
    ~CallbackScope() { --s_inCallback; }
};

// Modules stay loaded until the process ends: an object a module left behind
// (a registered listener, an atexit destructor) must never point into
// unmapped code.
bool LoadApp(const std::string& path, const Glib::ustring* arg, RunningApp& out, std::string& error) {
    if (!Host::CheckModuleFile(path, error))
        return false;
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        error = "cannot load module " + path + ": " + (why ? why : "unknown error");
        return false;
    }
    auto create = reinterpret_cast<tCreateAppFn>(dlsym(handle, "CreateApp"));
    if (!create) {
        error = "module " + path + " has no CreateApp";
        return false;
    }
    Glib::ustring copy = arg ? *arg : Glib::ustring();
    boost::shared_ptr<CAppInterface> app;
    {
        CallbackScope scope;
        app = create(arg ? static_cast<void*>(&copy) : nullptr);
    }
    if (!app) {
        error = "module " + path + ": CreateApp returned no application";
        return false;
    }
    out.path = path;
    out.app = app;
    return true;
}

}  // namespace

CAppManager* CAppManager::Instance() {
    static CAppManager manager;
    return &manager;
}

void CAppManager::PushApp(const Glib::ustring& path, void* userData) {
    PendingOp op;
    op.push = true;
    op.path = path.raw();
    op.hasArg = userData != nullptr;
    if (userData)
        op.arg = *static_cast<const Glib::ustring*>(userData);
    s_pending.push_back(op);
    if (!s_inCallback)
        Host::StackApplyPending();
}

void CAppManager::PopApp() {
    PendingOp op;
    op.push = false;
    op.hasArg = false;
    s_pending.push_back(op);
    if (!s_inCallback)
        Host::StackApplyPending();
}

namespace Host {

bool StackLoadRoot(const std::string& path, std::string& error) {
    RunningApp root;
    if (!LoadApp(path, nullptr, root, error))
        return false;
    s_stack.push_back(root);
    {
        CallbackScope scope;
        root.app->Enter();
    }
    StackApplyPending();
    return true;
}

bool StackEmpty() { return s_stack.empty(); }
bool StackRunning() { return s_inCallback > 0; }

void StackUpdateTop() {
    if (s_stack.empty())
        return;
    boost::shared_ptr<CAppInterface> top = s_stack.back().app;
    {
        CallbackScope scope;
        top->Update();
    }
    top.reset();  // a popped application is destroyed right after its Exit
    StackApplyPending();
}

void StackApplyPending() {
    while (!s_pending.empty()) {
        PendingOp op = s_pending.front();
        s_pending.pop_front();
        if (!op.push) {
            if (s_stack.empty())
                continue;
            RunningApp leaving = s_stack.back();
            s_stack.pop_back();
            {
                CallbackScope scope;
                leaving.app->Exit();
                leaving.app.reset();
            }
            if (!s_stack.empty()) {
                CallbackScope scope;
                s_stack.back().app->Resume();
            }
            continue;
        }
        RunningApp next;
        std::string error;
        if (!LoadApp(op.path, op.hasArg ? &op.arg : nullptr, next, error)) {
            // The application below goes on as if nothing had been pushed.
            fprintf(stderr, "console: %s; the running application goes on\n", error.c_str());
            continue;
        }
        if (!s_stack.empty()) {
            CallbackScope scope;
            s_stack.back().app->Suspend();
        }
        s_stack.push_back(next);
        {
            CallbackScope scope;
            next.app->Enter();
        }
    }
}

void StackExitAll() {
    s_pending.clear();
    while (!s_stack.empty()) {
        RunningApp leaving = s_stack.back();
        s_stack.pop_back();
        CallbackScope scope;
        leaving.app->Exit();
        leaving.app.reset();
        // Changes asked for while leaving no longer matter: the run is over.
        s_pending.clear();
    }
}

}  // namespace Host
