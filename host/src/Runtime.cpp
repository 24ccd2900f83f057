// The application manager's run: options, the tick pump and the main loop.
#include <SDL.h>
#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>
#include "ButtonMPI.h"
#include "HostInternal.h"
#include "ServicesInternal.h"

namespace Host {

namespace {

Options s_options;
bool s_initialised = false;
int s_initFailure = 1;
long s_tick = -1;
long s_endAfterTick = -1;
bool s_runOver = false;
bool s_sdlVideo = false;
bool s_fatalLoop = false;
bool s_ticking = false;              // the title is loaded: from here on the run ends somewhere
std::vector<bool> s_captureReached;  // beside the options' captures: its tick has begun
volatile sig_atomic_t s_sigterm = 0;
std::vector<std::function<void()>> s_tickHooks;
std::vector<std::function<void()>> s_shutdownHooks;

const char kUsage[] =
    "usage: console [options] TITLE_DIR\n"
    "  --headless           no window: virtual clock, silent audio\n"
    "  --virtual-clock      a window on the headless run's clock, silent: it plays as a headless run\n"
    "  --scale N            window size as a multiple of 320 x 240 (default 2)\n"
    "  --frames N           end the run after N ticks\n"
    "  --power-off-at N     deliver the power-off notice at the start of tick N\n"
    "  --input FILE         scripted buttons and touch (\"-\": standard input, read as the run goes)\n"
    "  --input-ack FILE     with --input -: write the number of each tick that waits for input to FILE\n"
    "  --capture N:FILE     write the last frame presented in tick N as a PNG (repeatable)\n"
    "  --module FILE        the module to load from TITLE_DIR (default Brinehold.so)\n"
    "  --profile-dir DIR    where players, profiles and saves are kept\n"
    "  --player N           the current player (3 is the guest; default 1)\n"
    "  --grade G            the player's grade\n"
    "  --locale L           the locale, for example en-gb\n"
    "  --cheats             report cheats as enabled\n"
    "  --log FILE           also write the learning log to FILE\n"
    "  --audio-log FILE     write every audio call to FILE\n"
    "  --platform-dir DIR   the platform's own folder: tutorials, interface sounds, fonts\n";

bool ParseLong(const char* text, long& out) {
    if (!text || !*text)
        return false;
    char* end = nullptr;
    errno = 0;
    long v = strtol(text, &end, 10);
    if (errno != 0 || *end != '\0')
        return false;
    out = v;
    return true;
}

bool FileExists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Modules that a title starts as its lessons. Started on their own they have
// no lesson to show, so they are never taken for the title.
bool IsTutorialModule(const std::string& name) { return name == "Plenwick.so" || name == "Tuvory.so"; }

// The title's module: the one named, else Brinehold.so, else the folder's only
// shared object that is not a tutorial module.
bool FindModule(std::string& path, std::string& error) {
    const std::string& dir = s_options.titleDir;
    if (!s_options.module.empty()) {
        path = dir + s_options.module;
        return true;
    }
    if (FileExists(dir + "Brinehold.so")) {
        path = dir + "Brinehold.so";
        return true;
    }
    std::vector<std::string> found, tutorials;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d)) {
            std::string n = e->d_name;
            if (n.size() > 3 && n.compare(n.size() - 3, 3, ".so") == 0)
                (IsTutorialModule(n) ? tutorials : found).push_back(n);
        }
        closedir(d);
    } else {
        error = "cannot open title folder " + dir;
        return false;
    }
    if (found.size() != 1) {
        error = "no Brinehold.so in " + dir + " and " +
                (found.empty() ? std::string("no other title module") : std::string("more than one module")) +
                (tutorials.empty() ? std::string() : " (" + tutorials[0] + " is a tutorial module)") + "; use --module";
        return false;
    }
    path = dir + found[0];
    printf("console: no Brinehold.so in %s; loading its only module %s\n", dir.c_str(), found[0].c_str());
    fflush(stdout);
    return true;
}

void OnSigterm(int) { s_sigterm = 1; }

// A platform folder given on the command line must be there: a mistyped one
// would leave every interface sound and tutorial silently missing.
bool CheckPlatformFolder(std::string& error) {
    if (s_options.platformDir.empty() || Services::IsFolder(s_options.platformDir))
        return true;
    struct stat st;
    const bool missing = stat(s_options.platformDir.c_str(), &st) != 0 && errno == ENOENT;
    error = "the platform folder " + s_options.platformDir + " (--platform-dir) " +
            (missing ? "does not exist" : "is not a folder");
    return false;
}

// An absolute form of a folder, ending in "/"; empty stays empty.
std::string AbsoluteFolder(const std::string& dir) {
    if (dir.empty())
        return dir;
    std::string abs = dir;
    if (char* real = realpath(dir.c_str(), nullptr)) {
        abs = real;
        free(real);
    } else if (dir[0] != '/') {
        char cwd[4096];
        if (getcwd(cwd, sizeof cwd))
            abs = std::string(cwd) + "/" + dir;
    }
    if (abs.back() != '/')
        abs += '/';
    return abs;
}

void PollWindow() {
    using namespace Corvane::Tessel;
    if (!s_sdlVideo)
        return;
    // clang-format off
    static const std::pair<SDL_Keycode, U32> kKeys[] = {
        {SDLK_UP, kButtonUp},      {SDLK_DOWN, kButtonDown},         {SDLK_RIGHT, kButtonRight},
        {SDLK_LEFT, kButtonLeft},  {SDLK_x, kButtonA},               {SDLK_z, kButtonB},
        {SDLK_a, kButtonLeftShoulder}, {SDLK_s, kButtonRightShoulder}, {SDLK_p, kButtonPause},
        {SDLK_h, kButtonHint},     {SDLK_RETURN, kButtonMenu},
    };
    // clang-format on
    int scale = s_options.scale < 1 ? 1 : s_options.scale;
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        switch (ev.type) {
        case SDL_QUIT:
            s_sigterm = 1;  // closing the window is a power-off
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (ev.key.repeat)
                break;
            for (auto& k : kKeys) {
                if (k.first == ev.key.keysym.sym) {
                    U32 held = GetHeldButtons();
                    SetButtons(ev.type == SDL_KEYDOWN ? (held | k.second) : (held & ~k.second));
                }
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONUP: {
            int x = (ev.type == SDL_MOUSEMOTION ? ev.motion.x : ev.button.x) / scale;
            int y = (ev.type == SDL_MOUSEMOTION ? ev.motion.y : ev.button.y) / scale;
            x = x < 0 ? 0 : (x > 319 ? 319 : x);
            y = y < 0 ? 0 : (y > 239 ? 239 : y);
            if (ev.type == SDL_MOUSEBUTTONDOWN && ev.button.button == SDL_BUTTON_LEFT)
                TouchDown(x, y);
            else if (ev.type == SDL_MOUSEMOTION && (ev.motion.state & SDL_BUTTON_LMASK))
                TouchDown(x, y);
            else if (ev.type == SDL_MOUSEBUTTONUP && ev.button.button == SDL_BUTTON_LEFT)
                TouchUp();
            break;
        }
        default:
            break;
        }
    }
}

void BeginTick(long tick) {
    ClockWaitForTick(tick);
    ClockStartTick(tick);
    s_tick = tick;
    PollWindow();
    if (s_sigterm || s_options.powerOffAt == tick) {
        s_sigterm = 0;
        if (!s_fatalLoop)
            RequestPowerOff();
        if (s_endAfterTick < 0)
            s_endAfterTick = tick;
    }
    ApplyInputScript(tick);
    for (size_t i = 0; i < s_options.captures.size(); ++i) {
        if (s_options.captures[i].first == tick) {
            s_captureReached[i] = true;
            DisplayCaptureInto(s_options.captures[i].second);
        }
    }
    for (auto& hook : s_tickHooks)
        hook();
    if (s_fatalLoop)
        ClearEventQueue();  // a module on its fatal screen takes no more events
    else
        DeliverEvents();
}

// A capture asked for a tick the run never got to writes no file; a script
// that reads the file afterwards learns why here, not from its absence.
void SayCapturesNotReached() {
    for (size_t i = 0; i < s_options.captures.size(); ++i) {
        if (s_captureReached[i])
            continue;
        const auto& c = s_options.captures[i];
        if (s_tick < 0)
            fprintf(stderr, "console: no capture written to %s (tick %ld): the run ended before its first tick\n",
                    c.second.c_str(), c.first);
        else
            fprintf(stderr, "console: no capture written to %s (tick %ld): the run ended at tick %ld\n",
                    c.second.c_str(), c.first, s_tick);
    }
}

void EndTick(long tick) {
    DisplayFinishCapture();
    if (s_options.frames >= 0 && tick + 1 >= s_options.frames)
        s_runOver = true;
    if (s_endAfterTick >= 0 && tick >= s_endAfterTick)
        s_runOver = true;
}

}  // namespace

const char* UsageText() { return kUsage; }

bool ParseOptions(int argc, char** argv, Options& out, std::string& error) {
    out = Options();
    std::string title;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](const char*& v) -> bool {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            v = argv[++i];
            return true;
        };
        // Every number lands in a 32-bit field of the run, except the tick
        // counts: a larger one would wrap to some other value.
        auto number = [&](long& n, long min, long max = INT_MAX) -> bool {
            const char* v = nullptr;
            if (!value(v))
                return false;
            if (!ParseLong(v, n) || n < min || n > max) {
                error = a + " needs a whole number from " + std::to_string(min) + " to " + std::to_string(max) +
                        ", not '" + v + "'";
                return false;
            }
            return true;
        };
        const char* v = nullptr;
        long n = 0;
        if (a == "--headless") {
            out.headless = true;
        } else if (a == "--virtual-clock") {
            out.virtualClock = true;
        } else if (a == "--cheats") {
            out.cheats = true;
        } else if (a == "--scale") {
            if (!number(n, 1))
                return false;
            out.scale = static_cast<int>(n > 8 ? 8 : n);
        } else if (a == "--frames") {
            if (!number(out.frames, 0, LONG_MAX))
                return false;
        } else if (a == "--power-off-at") {
            if (!number(out.powerOffAt, 0, LONG_MAX))
                return false;
        } else if (a == "--player") {
            if (!number(n, 1))
                return false;
            out.player = static_cast<int>(n);
        } else if (a == "--grade") {
            // The platform keeps a player's grade in one byte.
            if (!number(n, 0, 255))
                return false;
            out.grade = static_cast<int>(n);
        } else if (a == "--input") {
            if (!value(v))
                return false;
            out.inputScript = v;
        } else if (a == "--input-ack") {
            if (!value(v))
                return false;
            out.inputAck = v;
        } else if (a == "--module") {
            if (!value(v))
                return false;
            out.module = v;
        } else if (a == "--profile-dir") {
            if (!value(v))
                return false;
            // An empty one (an unset variable in a script) would quietly
            // mean the default folder, and another player's saves.
            if (!*v) {
                error = "--profile-dir needs a folder, not an empty name";
                return false;
            }
            out.profileDir = v;
        } else if (a == "--locale") {
            if (!value(v))
                return false;
            out.locale = v;
        } else if (a == "--log") {
            if (!value(v))
                return false;
            out.logPath = v;
        } else if (a == "--audio-log") {
            if (!value(v))
                return false;
            out.audioLogPath = v;
        } else if (a == "--platform-dir") {
            if (!value(v))
                return false;
            out.platformDir = v;
        } else if (a == "--capture") {
            if (!value(v))
                return false;
            std::string s = v;
            size_t colon = s.find(':');
            long tick = -1;
            if (colon == std::string::npos || !ParseLong(s.substr(0, colon).c_str(), tick) || tick < 0 ||
                colon + 1 >= s.size()) {
                error = "--capture needs TICK:FILE.png, not '" + s + "'";
                return false;
            }
            out.captures.emplace_back(tick, s.substr(colon + 1));
        } else if (a == "--help" || a == "-h") {
            error = "";
            return false;
        } else if (!a.empty() && a[0] == '-') {
            error = "unknown option " + a;
            return false;
        } else if (title.empty()) {
            title = a;
        } else {
            error = "more than one title folder given";
            return false;
        }
    }
    if (title.empty()) {
        error = "no title folder given";
        return false;
    }
    if (!out.inputAck.empty() && out.inputScript != "-") {
        error = "--input-ack needs --input -";
        return false;
    }
    if (title.back() != '/')
        title += '/';
    out.titleDir = title;
    return true;
}

bool Init(const Options& options) {
    if (s_initialised)
        Shutdown();
    s_options = options;
    // Folders are handed to the modules, which join names to them and may
    // prefix them again (an audio resource path): keep them absolute.
    s_options.titleDir = AbsoluteFolder(s_options.titleDir);
    s_options.platformDir = AbsoluteFolder(s_options.platformDir);
    s_options.profileDir = AbsoluteFolder(s_options.profileDir);
    s_tick = -1;
    s_endAfterTick = -1;
    s_runOver = false;
    s_sigterm = 0;
    s_fatalLoop = false;
    s_ticking = false;
    s_captureReached.assign(s_options.captures.size(), false);
    s_initialised = true;
    s_initFailure = 1;
    ForgetFaults();
    // A file that may not grow any more (ulimit -f) is a write that fails,
    // said by whoever wrote, not a signal that ends the run with a save
    // half-made.
    signal(SIGXFSZ, SIG_IGN);
    // Mesa's software renderer (llvmpipe) as Debian 12 ships it has a race
    // between its rasteriser threads and the thread that draws: one was
    // caught signalling a condition variable in memory already freed, and
    // such writes into the heap ended some long runs with a crash inside
    // malloc or a hang. Drawn in the calling thread it has none, and a
    // 320 x 240 frame gains little from more threads. A count set in the
    // environment already wins; other drivers ignore it.
    setenv("LP_NUM_THREADS", "0", 0);
    ClockReset();
    {
        std::string error;
        const int status = OpenRunOutputs(error);
        if (status != 0) {
            fprintf(stderr, "console: %s\n", error.c_str());
            s_initFailure = status;
            Shutdown();
            return false;
        }
    }
    if (!s_options.headless) {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            fprintf(stderr, "console: no display for a window (%s); use --headless\n", SDL_GetError());
            CloseRunOutputs();
            s_initialised = false;
            return false;
        }
        s_sdlVideo = true;
        if (!DisplayOpenWindow(s_options.scale)) {
            SDL_Quit();
            s_sdlVideo = false;
            CloseRunOutputs();
            s_initialised = false;
            return false;
        }
    }
    if (!s_options.inputScript.empty()) {
        std::string error;
        if (!LoadInputScript(s_options.inputScript, error)) {
            fprintf(stderr, "console: %s\n", error.c_str());
            Shutdown();
            return false;
        }
    }
    struct sigaction sa;
    memset(&sa, 0, sizeof sa);
    sa.sa_handler = OnSigterm;
    sigaction(SIGTERM, &sa, nullptr);
    return true;
}

void Shutdown() {
    if (!s_initialised)
        return;
    // However the run ends: its last tick, a power-off, the fatal screen's
    // end, a bad input line. A console that never loaded its title has said
    // why already.
    if (s_ticking)
        SayCapturesNotReached();
    s_ticking = false;
    for (auto it = s_shutdownHooks.rbegin(); it != s_shutdownHooks.rend(); ++it)
        (*it)();
    Services::ReleaseProfileFolder();
    ClearEventQueue();
    CloseInputScript();
    CloseRunOutputs();
    DisplayCancelCapture();
    DisplayReleaseAll();
    if (s_sdlVideo) {
        DisplayCloseWindow();
        SDL_Quit();
        s_sdlVideo = false;
    }
    s_initialised = false;
}

bool IsInitialised() { return s_initialised; }
int InitFailureStatus() { return s_initFailure; }
bool InFatalLoop() { return s_fatalLoop; }
const Options& GetOptions() { return s_options; }
bool IsHeadless() { return !s_initialised || s_options.headless; }
bool UsesVirtualClock() { return IsHeadless() || s_options.virtualClock; }
long CurrentTick() { return s_tick; }

void AddTickHook(const std::function<void()>& hook) { s_tickHooks.push_back(hook); }
void AddShutdownHook(const std::function<void()>& hook) { s_shutdownHooks.push_back(hook); }

int RunTitle() {
    std::string path, error;
    // The title's saves live in folders named after its ProductId: a title
    // without one would start afresh in some other folder and hide them.
    U32 productId = 0;
    if (!FindModule(path, error) || !CheckModuleFile(path, error) ||
        !Services::ReadTitleProductId(s_options.titleDir, productId, error) || !CheckPlatformFolder(error) ||
        !Services::ClaimProfileFolder(error)) {
        fprintf(stderr, "console: %s\n", error.c_str());
        return 1;
    }
    // The folder is this run's: its outputs may start afresh now.
    EmptyRunOutputs();
    if (!StackLoadRoot(path, error)) {
        fprintf(stderr, "console: %s\n", error.c_str());
        return 1;
    }
    s_ticking = true;
    if (s_options.frames != 0 && !StackEmpty()) {
        BeginTick(0);
        while (!StackEmpty()) {
            StackUpdateTop();
            if (StackEmpty()) {
                EndTick(s_tick);
                break;
            }
            if (!PlatformPumpTick())
                break;
        }
    }
    StackExitAll();
    return 0;
}

}  // namespace Host

extern "C" bool PlatformEnterFatalLoop() {
    if (!Host::IsInitialised())
        return false;
    Host::s_fatalLoop = true;
    return true;
}

extern "C" bool PlatformPumpTick() {
    Host::EndTick(Host::s_tick);
    if (Host::s_runOver && Host::s_fatalLoop) {
        // The module cannot be asked to exit from its fatal screen: the run
        // ends here, with the platform's own clean-up only.
        Host::Shutdown();
        fflush(nullptr);
        std::_Exit(Host::kFatalExitStatus);
    }
    if (Host::s_runOver)
        return false;
    Host::BeginTick(Host::s_tick + 1);
    return true;
}
